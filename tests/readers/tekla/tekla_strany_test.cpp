#include "readers/tekla/tekla_strany.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::Stavba;

namespace {

// A usable view of the engine's list at scale 10 (drawn units are cm).
PouzityPohlad pohlad(const Stavba &s, const QString &plocha, std::optional<QString> ref)
{
    PouzityPohlad e;
    e.tv = s.ptr();
    e.p = std::make_shared<Pohlad11>(s.ptr(), 10.0);
    e.plocha = plocha;
    e.ref = std::move(ref);
    return e;
}

} // namespace

TEST(StranaPohladu, ChannelFromLineTypesAndFlangeViews)
{
    // UPE200-like: H 200 (drawn 20), tf 11 (1.1 drawn); flange view 8 high below or above
    struct Pripad
    {
        const char *nazov;
        QString typ_pasnic;                          // line type of the inner flange edges; "-" none
        std::optional<std::pair<bool, QString>> pas; // flange view: below?, its ref
        std::optional<bool> od_chrbta;
        bool rozpor;
    };
    const QString H = tekla_test::SKRYTA;
    const std::vector<Pripad> pripady{
        {"full inner edges: open side", QString(), std::nullopt, false, false},
        {"hidden inner edges: back", H, std::nullopt, true, false},
        {"flange view below, web line at its top edge: open side", QStringLiteral("-"),
         std::make_pair(true, QStringLiteral("hore")), false, false},
        {"flange view above, web line at its top edge: back", QStringLiteral("-"),
         std::make_pair(false, QStringLiteral("hore")), true, false},
        {"front view and flange view disagree", H, std::make_pair(true, QStringLiteral("hore")), std::nullopt,
         true},
        {"no sign at all", QStringLiteral("-"), std::nullopt, std::nullopt, false},
    };
    for (const Pripad &p : pripady) {
        Stavba cel(QStringLiteral("1"));
        cel.obdlznik(0, 0, 100, 20);
        if (p.typ_pasnic != QLatin1String("-"))
            cel.ciara(0, 1.1, 100, 1.1, p.typ_pasnic).ciara(0, 18.9, 100, 18.9, p.typ_pasnic);
        std::vector<PouzityPohlad> pp{pohlad(cel, QStringLiteral("v"), QStringLiteral("dole"))};
        if (p.pas) {
            Stavba pas(QStringLiteral("2"));
            const double y0 = p.pas->first ? -20.0 : 30.0;
            pas.obdlznik(0, y0, 100, y0 + 8);
            pp.push_back(pohlad(pas, QStringLiteral("p"), p.pas->second));
        }
        const auto s = _strana_pohladu(QStringLiteral("U"), pp, 11.0, 6.0);
        ASSERT_TRUE(s.has_value()) << p.nazov;
        EXPECT_EQ(s->od_chrbta, p.od_chrbta) << p.nazov;
        EXPECT_EQ(s->rozpor, p.rozpor) << p.nazov;
    }
    Stavba cel(QStringLiteral("1"));
    cel.obdlznik(0, 0, 100, 20);
    EXPECT_FALSE(_strana_pohladu(QStringLiteral("I"),
                                 {pohlad(cel, QStringLiteral("v"), QStringLiteral("dole"))}, 11, 6));
    EXPECT_FALSE(_strana_pohladu(QStringLiteral("U"),
                                 {pohlad(cel, QStringLiteral("p"), QStringLiteral("dole"))}, 11, 6));
}

TEST(StranaPohladu, AngleHeelAndOtherLeg)
{
    // L100x10: leg view 100 high (drawn 10), thickness line 1 drawn from the heel edge
    struct Pripad
    {
        const char *nazov;
        QString ref;
        std::vector<std::pair<double, QString>> ciary; // drawn heights and line types
        std::optional<bool> zrkadlit_x;
        std::optional<QString> rameno;
    };
    const QString H = tekla_test::SKRYTA;
    const std::vector<Pripad> pripady{
        {"heel down, leg towards the viewer",
         QStringLiteral("dole"),
         {{1.0, {}}},
         false,
         QStringLiteral("k pozorovateľovi")},
        {"heel up, leg towards the viewer",
         QStringLiteral("hore"),
         {{9.0, {}}},
         true,
         QStringLiteral("k pozorovateľovi")},
        {"heel down, leg away", QStringLiteral("dole"), {{1.0, H}}, true, QStringLiteral("od pozorovateľa")},
        {"one full and one hidden: towards",
         QStringLiteral("dole"),
         {{1.0, {}}, {1.0, H}},
         false,
         QStringLiteral("k pozorovateľovi")},
        {"no line near the thickness line", QStringLiteral("dole"), {{1.07, {}}}, std::nullopt, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 150, 10);
        for (const auto &[y, typ] : p.ciary)
            s.ciara(0, y, 150, y, typ);
        const auto st =
            _strana_pohladu(QStringLiteral("L"), {pohlad(s, QStringLiteral("v"), p.ref)}, 10.0, 10.0);
        ASSERT_TRUE(st.has_value()) << p.nazov;
        EXPECT_EQ(st->pata, p.ref) << p.nazov;
        EXPECT_EQ(st->zrkadlit_x, p.zrkadlit_x) << p.nazov;
        EXPECT_EQ(st->rameno, p.rameno) << p.nazov;
    }
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 150, 10);
    EXPECT_FALSE(
        _strana_pohladu(QStringLiteral("L"), {pohlad(s, QStringLiteral("v"), std::nullopt)}, 10.0, 10.0));
}

TEST(StranaPohladu, BackAndHeelFromTheNeighbourView)
{
    struct Pripad
    {
        const char *nazov;
        QString kod;
        QString typ; // line type of the neighbour's flange edges or thickness line
        bool pod;    // the view lies below its neighbour
        std::optional<QString> ref;
    };
    const QString U = QStringLiteral("U"), L = QStringLiteral("L"), H = tekla_test::SKRYTA;
    const QString HORE = QStringLiteral("hore"), DOLE = QStringLiteral("dole");
    const std::vector<Pripad> pripady{
        {"U below a front view with full flange edges", U, QString(), true, HORE},
        {"U below a front view drawn from the back", U, H, true, DOLE},
        {"U above a front view drawn from the back", U, H, false, HORE},
        {"L below a leg view with a full thickness line", L, QString(), true, HORE},
        {"L below a leg view with a hidden thickness line", L, H, true, DOLE},
        {"L above a leg view with a full thickness line", L, QString(), false, DOLE},
        {"neighbour without the lines", L, QStringLiteral("-"), true, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        // neighbour: a U front view 200 high (drawn 20, flange edges 1.1
        // inside) or an L leg view 100 high (thickness line 1.0 above its bottom)
        Stavba sused(QStringLiteral("1"));
        const double vyska = p.kod == U ? 20.0 : 10.0;
        sused.obdlznik(0, 0, 100, vyska);
        if (p.typ != QLatin1String("-")) {
            if (p.kod == U)
                sused.ciara(0, 1.1, 100, 1.1, p.typ).ciara(0, 18.9, 100, 18.9, p.typ);
            else
                sused.ciara(0, 1.0, 100, 1.0, p.typ);
        }
        Stavba pohlad(QStringLiteral("2"));
        const double y0 = p.pod ? -30.0 : 40.0;
        pohlad.obdlznik(0, y0, 100, y0 + (p.kod == U ? 8.0 : 10.0));
        const Pohlad11 pm(pohlad.ptr(), 10.0);
        const std::vector<TPohladPtr> vs{sused.ptr(), pohlad.ptr()};
        const std::vector<std::optional<double>> mierky{10.0, 10.0};
        const auto ref = p.kod == U ? _chrbat_z_polohy(pm, vs, mierky, 200.0, 11.0)
                                    : _pata_z_polohy(pm, vs, mierky, 100.0, 100.0, 10.0);
        EXPECT_EQ(ref, p.ref) << p.nazov;
    }
}

TEST(StranaPohladu, SquareISectionWebOrFlangeView)
{
    // HEB300-like, h = b = 300 (drawn 30), tf 19, tw 11: one view with its
    // flange faces drawn (a web view), one with its web faces drawn (a flange
    // view) and a bare rectangle
    Vysledok r;
    Stavba stojina(QStringLiteral("1")), pasnica(QStringLiteral("2")), holy(QStringLiteral("3"));
    stojina.obdlznik(0, 0, 100, 30).ciara(0, 1.9, 100, 1.9).ciara(0, 28.1, 100, 28.1);
    pasnica.obdlznik(0, -50, 100, -20)
        .ciara(0, -35.55, 100, -35.55, tekla_test::SKRYTA)
        .ciara(0, -34.45, 100, -34.45, tekla_test::SKRYTA);
    holy.obdlznik(0, 50, 100, 80);
    std::vector<PouzityPohlad> pp{pohlad(stojina, QStringLiteral("v"), QStringLiteral("dole")),
                                  pohlad(pasnica, QStringLiteral("v"), QStringLiteral("dole")),
                                  pohlad(holy, QStringLiteral("v"), QStringLiteral("dole"))};
    _stojina_pasnica_heb(r, pp, 19.0, 11.0);
    EXPECT_EQ(pp[0].plocha, QStringLiteral("v"));
    EXPECT_EQ(pp[1].plocha, QStringLiteral("p"));
    EXPECT_EQ(pp[1].ref, std::nullopt);
    EXPECT_EQ(pp[2].plocha, QStringLiteral("p")); // bare, beside a web view
    EXPECT_EQ(
        r.info.first(),
        QStringLiteral("pohľad 2: h = b — pohľad na pásnicu (čiary stojiny 1000 mm, čiary pásníc 0 mm)"));
}

TEST(StranaPohladu, SteppedEndAsOnePlane)
{
    // a view 0..100 x 0..20 at 1:10; ends given as drawn bottom-to-top points
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 100, 20);
    const Pohlad11 p(s.ptr(), 10.0);
    auto lomeny = [](rezy::Obrys body) {
        rezy::Koniec k;
        k.typ = QStringLiteral("lomeny");
        k.x_dole = body.front().x;
        k.x_hore = body.back().x;
        k.body = std::move(body);
        return std::optional<rezy::Koniec>(k);
    };
    struct Pripad
    {
        const char *nazov;
        rezy::Obrys body;
        QString typ;
    };
    const std::vector<Pripad> pripady{
        {"a step of 0.05 mm on a slanted end",
         {{100, 0, 0, {}}, {99.005, 10, 0, {}}, {98, 20, 0, {}}},
         "sikmy"},
        {"a step of 0.05 mm on a square end",
         {{100, 0, 0, {}}, {100.005, 10, 0, {}}, {100, 20, 0, {}}},
         "rovny"},
        {"a step of 0.2 mm stays shaped", {{100, 0, 0, {}}, {99.02, 10, 0, {}}, {98, 20, 0, {}}}, "lomeny"},
        {"an arc stays shaped", {{100, 0, 0, {}}, {99, 10, 5, {}}, {98, 20, 0, {}}}, "lomeny"},
        {"an end short of the top edge stays shaped",
         {{100, 0, 0, {}}, {99, 10, 0, {}}, {98, 19, 0, {}}},
         "lomeny"},
    };
    for (const Pripad &c : pripady) {
        const auto k = _lomeny_ako_sikmy(lomeny(c.body), p);
        ASSERT_TRUE(k && k->typ) << c.nazov;
        EXPECT_EQ(*k->typ, c.typ) << c.nazov;
        if (c.typ == QLatin1String("sikmy")) {
            EXPECT_DOUBLE_EQ(k->sklon, -0.1) << c.nazov;
            EXPECT_EQ(k->body->size(), 2u) << c.nazov;
        }
    }
    EXPECT_EQ(_lomeny_ako_sikmy(std::nullopt, p), std::nullopt);
}
