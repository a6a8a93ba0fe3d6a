#include "readers/tekla/tekla_stroj.h"

#include "loading/dxf_poistka.h"
#include "readers/tekla/tekla_spracuj.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <iostream>
#include <stdexcept>

using namespace tekla_dxf;
using dxf_diery::Diera;
using dxf_diery::Vysledok;
using tekla_test::Stavba;
using tekla_test::diel;

namespace {

// A 100 wide, 10 thick plate at 1:10: drawn dlzka_kresby long and 10 high,
// dimensioned with `kota` over the whole length.
TPohladPtr plech(double dlzka_kresby, double kota, const QString &vid = QStringLiteral("1"), double y0 = 0.0)
{
    Stavba s(vid);
    s.obdlznik(0, y0, dlzka_kresby, y0 + 10).kota_h(0, dlzka_kresby, kota, y0);
    return s.ptr();
}

bool ma_dieru(const Vysledok &r, const QString &f, double x, double y, double d)
{
    return std::any_of(r.diery.begin(), r.diery.end(), [&](const Diera &q) {
        return q.plocha == f && std::abs(q.x - x) <= 0.1 && std::abs(q.y - y) <= 0.1 && q.d == d;
    });
}

QString vsetko(const Vysledok &r)
{
    return (r.kontrola + r.varovania + r.info).join(QStringLiteral(" | "));
}

} // namespace

TEST(StrojDlzka, DrawnLengthAgainstTheList)
{
    struct Pripad
    {
        const char *nazov;
        double zoznam;
        std::vector<double> kresby; // drawn lengths at 1:10, one view each
        double dlzka;
        QStringList info;
        QStringList kontrola;
    };
    const std::vector<Pripad> pripady{
        {"0.3 longer: the drawn length",
         1500,
         {150.03},
         1500.3,
         {QStringLiteral("dĺžka z kresby 1500.3 (popis/kusovník 1500)")},
         {}},
        {"1 mm longer than a whole list length: a contradiction",
         1500,
         {150.1},
         1501,
         {},
         {QStringLiteral(
             "dĺžka z kresby 1501 nesedí s kusovníkom 1500 — výkres si protirečí (detail z iného stavu "
             "dielu?), NC1 má dĺžku z kresby 1501, ručne")}},
        {"a list length with decimals is never a contradiction",
         1500.5,
         {150.2},
         1502,
         {QStringLiteral("dĺžka z kresby 1502 (popis/kusovník 1500.5)")},
         {}},
        {"below 0.05 nothing changes", 1500, {150.004}, 1500, {}, {}},
        {"views that disagree change nothing", 1500, {150.0, 150.04}, 1500, {}, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("B"), p.zoznam, 100, 10, 10, 10);
        std::vector<TPohladPtr> vs;
        for (double k : p.kresby)
            vs.push_back(plech(k, p.zoznam, QString::number(vs.size() + 1), 100.0 * double(vs.size())));
        Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        faza_dlzka_sirka(st);
        EXPECT_DOUBLE_EQ(r.dlzka, p.dlzka) << p.nazov;
        EXPECT_EQ(r.info, p.info) << p.nazov;
        EXPECT_EQ(r.kontrola, p.kontrola) << p.nazov;
    }
}

TEST(StrojDiery, DuplicatesMergeByDistanceOnOneFace)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Diera> diery;
        std::size_t ostava;
    };
    const QString v = QStringLiteral("v"), o = QStringLiteral("o");
    const std::vector<Pripad> pripady{
        {"one hole seen twice across a millimetre boundary", {{v, 100.45, 50, 22}, {v, 100.55, 50, 22}}, 1},
        {"two holes 0.8 mm apart stay", {{v, 100.0, 50, 22}, {v, 100.8, 50, 22}}, 2},
        {"same place on two faces stays", {{v, 100.0, 50, 22}, {o, 100.0, 50, 22}}, 2},
        {"0.6 mm apart is not a duplicate", {{v, 100.0, 50, 22}, {v, 100.0, 50.6, 22}}, 2},
    };
    for (const Pripad &p : pripady) {
        Vysledok r;
        Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
        for (const Diera &d : p.diery)
            st.pridaj_dieru(d);
        faza_duplicity(st);
        EXPECT_EQ(r.diery.size(), p.ostava) << p.nazov;
        EXPECT_EQ(st.povod_dier.size(), r.diery.size()) << p.nazov;
    }
    // a slotted record beats a round one at the same place, whatever the order
    Vysledok r;
    Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
    Diera ovl(v, 200.2, 50, 18);
    ovl.slot = 30;
    st.pridaj_dieru(Diera(v, 200.0, 50, 18));
    st.pridaj_dieru(ovl);
    faza_duplicity(st);
    ASSERT_EQ(r.diery.size(), 1u);
    EXPECT_EQ(r.diery[0].slot, 30.0);
}

TEST(Stroj, PlateWithASkewEndAndAHole)
{
    // 1000 x 200 plate at 1:5: the right end runs from (200, 0) to (190, 40)
    Vysledok r = diel(QStringLiteral("B"), 1000, 200, 10, 10, 10);
    Stavba s(QStringLiteral("1"));
    s.ciara(0, 0, 200, 0).ciara(200, 0, 190, 40).ciara(190, 40, 0, 40).ciara(0, 40, 0, 0);
    s.kota_h(0, 200, 1000).kota_h(0, 190, 950, 40, 50).kota_h(0, 20, 100, 20, -20).kota_v(0, 20, 100);
    s.skupina({{20, 20, 2.2, {}}});
    std::vector<TPohladPtr> vs{s.ptr()};
    _spracuj_diel(r, vs, 5.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_DOUBLE_EQ(r.dlzka, 1000.0);
    ASSERT_EQ(r.diery.size(), 1u) << vsetko(r).toStdString();
    EXPECT_TRUE(ma_dieru(r, QStringLiteral("v"), 100, 100, 22));
    ASSERT_TRUE(r.ak.count(QStringLiteral("v")));
    const auto &ak = r.ak.at(QStringLiteral("v"));
    auto bod = [&](double x, double y) {
        return std::any_of(ak.begin(), ak.end(), [&](const dxf_diery::Bod &b) {
            return std::abs(b.x - x) < 0.05 && std::abs(b.y - y) < 0.05;
        });
    };
    EXPECT_TRUE(bod(0, 0) && bod(1000, 0) && bod(950, 200) && bod(0, 200))
        << dxf_diery::text(r).toStdString();
    ASSERT_EQ(r.mapa.size(), 1u);
    EXPECT_EQ(r.mapa[0].plocha, QStringLiteral("v"));
}

TEST(Stroj, BeamWithHolesInTheWebAndTheFlanges)
{
    // IPE200 2000 long at 1:10: web view (20 high, flange lines 0.85 inside)
    // and, below it, the top view (10 high) with a visible and a hidden circle
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 5.6, 8.5);
    r.r = 12;
    Stavba web(QStringLiteral("1")), pas(QStringLiteral("2"));
    web.nosnik(0, 0, 200, 20, 0.85).kota_h(0, 200, 2000).kota_h(0, 30, 300, 10, -20).kota_v(0, 10, 100);
    web.skupina({{30, 10, 1.1, {}}});
    pas.obdlznik(0, -40, 200, -30)
        .ciara(0, -35.28, 200, -35.28, tekla_test::SKRYTA)
        .ciara(0, -34.72, 200, -34.72, tekla_test::SKRYTA)
        .kota_h(0, 200, 2000, -40, -50)
        .kota_h(0, 50, 500, -37.5, -55)
        .kota_h(0, 150, 1500, -32.5, -60);
    pas.skupina({{50, -37.5, 0.9, {}}, {150, -32.5, 0.9, tekla_test::SKRYTA}});
    std::vector<TPohladPtr> vs{web.ptr(), pas.ptr()};
    _spracuj_diel(r, vs, 10.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_DOUBLE_EQ(r.dlzka, 2000.0);
    EXPECT_EQ(r.diery.size(), 3u) << dxf_diery::text(r).toStdString();
    EXPECT_TRUE(ma_dieru(r, QStringLiteral("v"), 300, 100, 22)) << dxf_diery::text(r).toStdString();
    // seen from above: the visible circle is the top flange, the hidden one the bottom flange
    EXPECT_TRUE(ma_dieru(r, QStringLiteral("o"), 500, 75, 18)) << dxf_diery::text(r).toStdString();
    EXPECT_TRUE(ma_dieru(r, QStringLiteral("u"), 1500, 25, 18)) << dxf_diery::text(r).toStdString();
    // no web view tells which flange the top view shows yet: the assumption is said
    EXPECT_TRUE(r.varovania.contains(
        QStringLiteral("pásnica: bočný pohľad nepotvrdil, ktorá — predpoklad pohľad zhora")));
}

TEST(Stroj, PlateDrawnUprightIsTurned)
{
    // 1000 x 200 plate at 1:5 drawn upright: 40 wide, 200 high, a Ø22 hole
    // 100 from the bottom end and 60 from the left edge
    Vysledok r = diel(QStringLiteral("B"), 1000, 200, 10, 10, 10);
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 40, 200).kota_v(0, 200, 1000).kota_v(0, 20, 100, 12, -20).kota_h(0, 12, 60, 20, -10);
    s.skupina({{12, 20, 2.2, {}}});
    std::vector<TPohladPtr> vs{s.ptr()};
    _spracuj_diel(r, vs, 5.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_TRUE(r.info.contains(QStringLiteral("diel kreslený zvislo — pohľady otočené o 90°")));
    EXPECT_DOUBLE_EQ(r.dlzka, 1000.0);
    ASSERT_EQ(r.diery.size(), 1u) << dxf_diery::text(r).toStdString();
    // turned clockwise: the left edge becomes the top edge
    EXPECT_TRUE(ma_dieru(r, QStringLiteral("v"), 100, 140, 22)) << dxf_diery::text(r).toStdString();
}

TEST(Stroj, FailuresStayInThePart)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<TPohladPtr> vs;
        QString veta;
    };
    Stavba bez_mierky(QStringLiteral("4"));
    // 7 high fits neither 100 nor 10 at any standard scale
    bez_mierky.obdlznik(0, 0, 150, 7).ciara(0, 5, 150, 5, tekla_test::SKRYTA);
    Stavba dlhy(QStringLiteral("5"));
    dlhy.obdlznik(0, 0, 180, 10).kota_h(0, 20, 200).kota_h(20, 180, 1600);
    const std::vector<Pripad> pripady{
        {"no views", {}, QStringLiteral("žiadny použiteľný pohľad")},
        {"a view without a scale", {bez_mierky.ptr()}, QStringLiteral("pohľad 4: nezistená mierka")},
        {"a view of another length", {dlhy.ptr()}, QStringLiteral("pohľad 5: dĺžka v mierke 1800.0 ≠ 1500")},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("B"), 1500, 100, 10, 10, 10);
        auto vs = p.vs;
        _spracuj_diel(r, vs, std::nullopt);
        EXPECT_TRUE(r.kontrola.contains(p.veta)) << p.nazov << ": " << vsetko(r).toStdString();
    }
}

namespace {

std::vector<Vysledok> citaj_so_strojom(const char *meno, const StrojDielov &s)
{
    auto doc = nacitaj_vykres(meno);
    dxf_poistka::Rozpocet rozpocet(QString::fromUtf8(meno));
    return spracuj_dokument(*doc, s, rozpocet);
}

const Vysledok &pozicia(const std::vector<Vysledok> &out, const QString &poz)
{
    for (const Vysledok &r : out)
        if (r.pozicia == poz)
            return r;
    throw std::runtime_error("position missing");
}

} // namespace

TEST(StrojVykres, PartsOfTheSheetAgainstTheirModels)
{
    const auto out = citaj_so_strojom("tekla_stroj.dxf", stroj());
    struct Model
    {
        const char *poz;
        double dlzka;
        std::vector<Diera> diery;
    };
    const QString v = QStringLiteral("v"), o = QStringLiteral("o"), u = QStringLiteral("u");
    const std::vector<Model> modely{
        {"E1", 3000, {{v, 100, 100, 22}, {v, 2900, 100, 22}, {o, 300, 75, 18}, {u, 2700, 25, 18}}},
        {"E2", 1000, {{v, 100, 100, 22}}},
        {"E3", 1500, {{v, 200, 50, 18}}},
        {"E4", 1200, {{v, 300, 100, 22}}},
        {"E5", 1000, {{v, 250, 70, 18}}},
    };
    for (const Model &m : modely) {
        const Vysledok &r = pozicia(out, QString::fromUtf8(m.poz));
        EXPECT_TRUE(r.kontrola.isEmpty()) << m.poz << ": " << r.kontrola.join('|').toStdString();
        EXPECT_DOUBLE_EQ(r.dlzka, m.dlzka) << m.poz;
        EXPECT_EQ(r.diery.size(), m.diery.size()) << m.poz << ": " << dxf_diery::text(r).toStdString();
        for (const Diera &d : m.diery)
            EXPECT_TRUE(std::any_of(r.diery.begin(), r.diery.end(),
                                    [&](const Diera &q) {
                                        return q.plocha == d.plocha && std::abs(q.x - d.x) <= 0.1 &&
                                               std::abs(q.y - d.y) <= 0.1 && q.d == d.d;
                                    }))
                << m.poz << " " << dxf_diery::text(d).toStdString() << "\n"
                << dxf_diery::text(r).toStdString();
    }
    // the drawn sides: the channel seen from its back, the angle's heel up
    // with the other leg towards the viewer (turned end for end into the
    // machine position)
    const Vysledok &e4 = pozicia(out, QStringLiteral("E4"));
    ASSERT_TRUE(e4.strana.has_value());
    EXPECT_EQ(e4.strana->od_chrbta, true);
    const Vysledok &e5 = pozicia(out, QStringLiteral("E5"));
    ASSERT_TRUE(e5.strana.has_value());
    EXPECT_EQ(e5.strana->pata, QStringLiteral("hore"));
    EXPECT_EQ(e5.strana->zrkadlit_x, true);
    // the skew end of the plate: 50 mm shorter at the top over 200 mm width
    const Vysledok &e2 = pozicia(out, QStringLiteral("E2"));
    ASSERT_TRUE(e2.ak.count(v));
    const auto &ak = e2.ak.at(v);
    EXPECT_TRUE(std::any_of(ak.begin(), ak.end(), [](const dxf_diery::Bod &b) {
        return std::abs(b.x - 950) < 0.05 && std::abs(b.y - 200) < 0.05;
    })) << dxf_diery::text(e2).toStdString();
}

TEST(StrojVykres, TwentyPartsInGenerousTime)
{
    auto doc = nacitaj_vykres("tekla_20.dxf");
    auto cas = [&](const StrojDielov &s, std::vector<Vysledok> &out) {
        dxf_poistka::Rozpocet rozpocet(QStringLiteral("tekla_20"));
        QElapsedTimer t;
        t.start();
        out = spracuj_dokument(*doc, s, rozpocet);
        return double(t.nsecsElapsed()) / 1e6;
    };
    std::vector<Vysledok> bez, so;
    cas({}, bez); // warms the document's caches
    const double t_bez = cas({}, bez);
    const double t_so = cas(stroj(), so);
    ASSERT_EQ(so.size(), 20u);
    for (const Vysledok &r : so) {
        EXPECT_TRUE(r.kontrola.isEmpty())
            << r.pozicia.toStdString() << ": " << r.kontrola.join('|').toStdString();
        EXPECT_EQ(r.diery.size(), 2u) << r.pozicia.toStdString();
    }
    const double na_diel = (t_so - t_bez) / 20.0;
    std::cout << "engine: " << na_diel << " ms per part (sheet " << t_so << " ms, without engine " << t_bez
              << " ms)\n";
    EXPECT_LT(na_diel, 500.0); // generous: the goal is 20 ms
}
