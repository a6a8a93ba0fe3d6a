// Features of I and U sections in the Tekla part engine: the small tests of
// the flange views, the part-level phases that write notches, pieces,
// narrowing and UNP widths into the outlines, pattern symbols of patterned
// plates, and a sheet of sections read end to end.
#include "readers/tekla/tekla_stroj_prierezy.h"

#include "check/samokontrola.h"
#include "core/cisla.h"
#include "loading/dxf_poistka.h"
#include "readers/tekla/tekla_spracuj.h"
#include "ui/ui_preklad.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using rezy::Zarez;
using tekla_test::Stavba;
using tekla_test::diel;

namespace {

Zarez zarez(double x1, double x2, int okraj, double d, double y1 = 0.0, double y2 = 0.0)
{
    return Zarez{x1, x2, okraj, d, y1, y2};
}

QString vsetko(const Vysledok &r)
{
    return (r.kontrola + r.varovania + r.info).join(QStringLiteral(" | "));
}

bool ma_bod(const dxf_diery::Obrys &o, double x, double y)
{
    return std::any_of(o.begin(), o.end(),
                       [&](const dxf_diery::Bod &b) { return std::abs(b.x - x) < 0.05 && std::abs(b.y - y) < 0.05; });
}

std::pair<double, double> rozsah_y(const dxf_diery::Obrys &o)
{
    double a = 1e300, c = -1e300;
    for (const dxf_diery::Bod &b : o) {
        a = std::min(a, b.y);
        c = std::max(c, b.y);
    }
    return {a, c};
}

} // namespace

// ------------------------------------------------------------------ small tests

TEST(PrierezyTesty, CrosswisePiecesJoinPerTenthOfAMillimetre)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<SegR> vstup, vystup;
    };
    const std::vector<Pripad> pripady{
        {"empty", {}, {}},
        {"touching within 0.05 at one key", {{100.02, 0, 100.02, 10}, {100.04, 20.0, 100.04, 10.04}}, {{100.0, 0, 100.0, 20.0}}},
        {"0.06 apart stay two", {{100.02, 0, 100.02, 10}, {100.04, 20.0, 100.04, 10.06}},
         {{100.0, 0, 100.0, 10}, {100.0, 10.06, 100.0, 20.0}}},
        {"inner piece swallowed, drawn downwards", {{5, 10, 5, 0}, {5, 2, 5, 5}}, {{5, 0, 5, 10}}},
        {"other segments first, unchanged", {{7, 1, 7, 3}, {0, 5, 100, 5}, {3, 3, 3, 3}, {0, 0, 0.2, 9}},
         {{0, 5, 100, 5}, {3, 3, 3, 3}, {0, 0, 0.2, 9}, {7, 1, 7, 3}}},
        {"100.04 and 100.06 fall under two keys", {{100.04, 0, 100.04, 10}, {100.06, 10, 100.06, 20}},
         {{100.0, 0, 100.0, 10}, {100.1, 10, 100.1, 20}}},
    };
    for (const Pripad &p : pripady) {
        const auto v = _spoj_zvisle(p.vstup);
        ASSERT_EQ(v.size(), p.vystup.size()) << p.nazov;
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i].x1, p.vystup[i].x1, 1e-9) << p.nazov;
            EXPECT_NEAR(v[i].y1, p.vystup[i].y1, 1e-9) << p.nazov;
            EXPECT_NEAR(v[i].x2, p.vystup[i].x2, 1e-9) << p.nazov;
            EXPECT_NEAR(v[i].y2, p.vystup[i].y2, 1e-9) << p.nazov;
        }
    }
}

TEST(PrierezyTesty, TangentLinesNotchSidesAndNotchBottoms)
{
    // a lengthwise line over half the part length
    EXPECT_TRUE(_ciara_dotyku({{0, 40, 2000, 40}, {3000, 40, 4000, 40}}, 40, 6000));
    EXPECT_FALSE(_ciara_dotyku({{0, 40, 2000, 40}, {3000, 40, 3999.9, 40}}, 40, 6000));
    EXPECT_TRUE(_ciara_dotyku({{0, 40.09, 3000, 40.09}}, 40, 6000));
    EXPECT_FALSE(_ciara_dotyku({{0, 40.11, 3000, 40.11}}, 40, 6000));
    EXPECT_FALSE(_ciara_dotyku({{0, 40, 3000, 40.06}}, 40, 6000));
    EXPECT_TRUE(_ciara_dotyku({{0, 40, 2000, 40}, {0, 40, 2000, 40}}, 40, 4000)); // copies count twice
    EXPECT_FALSE(_ciara_dotyku({}, 40, 6000));

    // a hidden crosswise edge at the side of a near-flange notch, within its band
    const std::vector<Zarez> vid{zarez(500, 560, 0, 30)};
    EXPECT_TRUE(_zo_zarezu({{500.3, 0, 500.3, 30.5}}, vid, 200, 500.3));
    EXPECT_FALSE(_zo_zarezu({{500.3, 0, 500.3, 30.7}}, vid, 200, 500.3));
    EXPECT_FALSE(_zo_zarezu({{500.7, 0, 500.7, 30}}, vid, 200, 500.7));
    EXPECT_FALSE(_zo_zarezu({}, vid, 200, 500.0));
    EXPECT_TRUE(_zo_zarezu({{560, 169.5, 560, 200}}, {zarez(500, 560, 1, 30)}, 200, 560));
    EXPECT_FALSE(_zo_zarezu({{560, 169.3, 560, 200}}, {zarez(500, 560, 1, 30)}, 200, 560));

    // the bottom of an edge notch, the edges of an end notch
    EXPECT_TRUE(_dno(vid, 200, {499.5, 30.4, 560.5, 30.4}));
    EXPECT_FALSE(_dno(vid, 200, {499.3, 30.4, 560.5, 30.4}));
    EXPECT_FALSE(_dno(vid, 200, {499.5, 30.7, 560.5, 30.7}));
    EXPECT_TRUE(_dno({zarez(500, 560, 1, 30)}, 200, {500, 170, 560, 170}));
    const std::vector<Zarez> cel{zarez(5950, 6000, 2, 50, 40, 80)};
    EXPECT_TRUE(_dno(cel, 200, {5949.4, 40, 6000.6, 40}));
    EXPECT_TRUE(_dno(cel, 200, {5960, 80, 6000, 80}));
    EXPECT_FALSE(_dno(cel, 200, {5960, 60, 6000, 60}));
    EXPECT_FALSE(_dno({}, 200, {0, 10, 100, 10}));
}

// ------------------------------------------------------------------ part-level phases

TEST(PrierezyObrysy, WebNotchMustGoOnThroughTheFlange)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Zarez> pasnica_u;
        std::vector<std::pair<double, double>> medzery_u;
        bool veta;
    };
    const std::vector<Pripad> pripady{
        {"a matching flange notch", {zarez(100.5, 149.5, 0, 60)}, {}, false},
        {"a matching flange gap", {}, {{100.2, 150.3}}, false},
        {"a flange notch too long", {zarez(100, 150.7, 0, 60)}, {}, true},
        {"neither", {}, {}, true},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("I"), 1000, 200, 100, 6, 10);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.zarezy_st = {zarez(100, 150, 0, 40), zarez(100, 150, 0, 40), zarez(600, 700, 1, 40)};
        if (!p.pasnica_u.empty())
            st.zarezy_pl[QStringLiteral("u")] = p.pasnica_u;
        if (!p.medzery_u.empty())
            st.medzery_pl[QStringLiteral("u")] = p.medzery_u;
        faza_zarezy(st);
        const QString veta = QStringLiteral("zárez z okraja stojiny x 100–150 prerezáva pásnicu u — pásnica na viac "
                                            "kusov (viac obrysov AK), ručne");
        if (p.veta) {
            // one sentence, the first unmatched notch only
            EXPECT_EQ(r.kontrola, QStringList{veta}) << p.nazov;
        } else {
            // the next notch (at flange o) has no match: its sentence instead
            EXPECT_EQ(r.kontrola.size(), 1) << p.nazov << ": " << vsetko(r).toStdString();
            EXPECT_TRUE(r.kontrola.value(0).contains(QStringLiteral("x 600–700 prerezáva pásnicu o"))) << p.nazov;
        }
        // a part to finish by hand gets no web notch in its outlines
        EXPECT_FALSE(r.ak.count(QStringLiteral("v"))) << p.nazov;
    }
}

TEST(PrierezyObrysy, NotchesWebCutOutsThroughAFlangeAndFlangePieces)
{
    // I: b 200, tw 10 -> web band 95..105 across the flange
    struct Pripad
    {
        const char *nazov;
        Zarez pasnica;
        bool zarez_stojiny;
    };
    const std::vector<Pripad> pripady{
        {"reaches the band from edge 0", zarez(300.4, 399.5, 0, 104.4), true},
        {"stops short of the band", zarez(300.4, 399.5, 0, 104.3), false},
        {"reaches it from edge 1", zarez(300, 400, 1, 105.6), true},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("I"), 1000, 300, 200, 10, 15);
        r.ik[QStringLiteral("v")] = {{{300, 15, 0}, {400, 15, 0}, {400, 60, 0}, {300, 60, 0}}};
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.zarezy_pl[QStringLiteral("u")] = {p.pasnica};
        faza_zarezy(st);
        ASSERT_TRUE(r.kontrola.isEmpty()) << p.nazov << ": " << vsetko(r).toStdString();
        // the flange notch is cut into the full rectangle of the flange
        ASSERT_TRUE(r.ak.count(QStringLiteral("u"))) << p.nazov;
        EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("u")), p.pasnica.x1, p.pasnica.okraj == 0 ? p.pasnica.d : 200 - p.pasnica.d))
            << p.nazov;
        if (p.zarez_stojiny) {
            EXPECT_FALSE(r.ik.count(QStringLiteral("v"))) << p.nazov;
            ASSERT_TRUE(r.ak.count(QStringLiteral("v"))) << p.nazov;
            EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("v")), 300, 60)) << p.nazov;
            EXPECT_TRUE(r.info.contains(
                QStringLiteral("výrez v stojine + zárez pásnice cez stojinu → zárez od okraja v AK v (1×)")))
                << p.nazov;
        } else {
            EXPECT_EQ(r.ik.at(QStringLiteral("v")).size(), 1u) << p.nazov;
            EXPECT_FALSE(r.ak.count(QStringLiteral("v"))) << p.nazov;
        }
    }

    // a flange interrupted over its whole width falls into pieces
    for (const auto &[medzera, kusy] : {std::pair{std::pair{1200.0, 1300.0}, 2}, std::pair{std::pair{0.0, 100.0}, 1}}) {
        Vysledok r = diel(QStringLiteral("I"), 3000, 300, 150, 7.1, 10.7);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.medzery_pl[QStringLiteral("u")] = {medzera};
        faza_zarezy(st);
        ASSERT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
        EXPECT_TRUE(r.info.contains(QStringLiteral("pásnica u prerušená cez celú šírku (x %1–%2) — %3 kusy, každý "
                                                   "vlastný obrys AK")
                                        .arg(cisla::g(medzera.first), cisla::g(medzera.second))
                                        .arg(kusy)))
            << vsetko(r).toStdString();
        ASSERT_TRUE(r.ak.count(QStringLiteral("u")));
        if (kusy == 2) {
            EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("u")), 1200, 150));
            ASSERT_EQ(r.ak_dalsie.at(QStringLiteral("u")).size(), 1u);
            EXPECT_TRUE(ma_bod(r.ak_dalsie.at(QStringLiteral("u")).front(), 3000, 0));
        } else {
            EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("u")), 100, 0));
            EXPECT_FALSE(r.ak_dalsie.count(QStringLiteral("u")));
        }
    }
}

TEST(PrierezyObrysy, NarrowedFlangesAndUnpWidths)
{
    const QString O = QStringLiteral("o");
    auto kandidat = [](double y, bool plne, double od = 0.0, double po = 6000.0) {
        return ZuzenieKandidat{y, {{od, po}}, plne, QStringLiteral("2")};
    };
    struct Pripad
    {
        const char *nazov;
        QString kod;
        std::vector<ZuzenieKandidat> kand;
        bool zarezy;
        std::optional<std::pair<double, double>> pas; // narrowed band, or none
        QString veta;                                 // a sentence expected somewhere
    };
    const std::vector<Pripad> pripady{
        {"I: hidden edges at 20 and 180", "I", {kandidat(20, false), kandidat(180, false)}, false, std::pair{20.0, 180.0},
         "pásnica o zúžená po celej dĺžke na y 20…180 (pozdĺžne hrany v pohľade na pásnicu) — obrys AK"},
        {"U: both edges lower hi", "U", {kandidat(20, false), kandidat(180, false)}, false, std::pair{0.0, 20.0},
         "pásnica o zúžená po celej dĺžke na y 0…20 (pozdĺžne hrany v pohľade na pásnicu) — obrys AK"},
        {"I: an edge at exactly b/2 lowers hi", "I", {kandidat(100, false)}, false, std::pair{0.0, 100.0}, {}},
        {"an edge 0.7 short of the end is ignored", "I", {kandidat(20, false, 0.0, 5999.3)}, false, std::nullopt, {}},
        {"an edge 0.5 short still counts", "I", {kandidat(20, false, 0.5, 6000.0)}, false, std::pair{20.0, 200.0}, {}},
        {"a full edge: by hand", "I", {kandidat(20, false), kandidat(30, true)}, false, std::nullopt,
         "pohľad 2: plná pozdĺžna hrana cez celú dĺžku pásnice o (y 30) — pásnica užšia? ručne"},
        {"narrowed and notched: by hand", "I", {kandidat(20, false)}, true, std::nullopt,
         "pásnica o zúžená na y 20…200 a zároveň tvarovaná (zárezy, kusy, oblúk) — ručne"},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(p.kod, 6000, 400, 200, 10, 15);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.zuzenie_pl[O] = p.kand;
        if (p.zarezy)
            st.zarezy_pl[O] = {zarez(100, 200, 1, 20)};
        faza_zuzenie(st);
        if (!p.veta.isEmpty()) {
            EXPECT_TRUE((r.kontrola + r.info).contains(p.veta)) << p.nazov << ": " << vsetko(r).toStdString();
        }
        if (p.pas) {
            ASSERT_TRUE(r.ak.count(O)) << p.nazov;
            EXPECT_EQ(rozsah_y(r.ak.at(O)), *p.pas) << p.nazov;
            EXPECT_TRUE(r.kontrola.isEmpty()) << p.nazov;
        } else {
            EXPECT_FALSE(r.ak.count(O)) << p.nazov << ": " << vsetko(r).toStdString();
        }
    }

    struct Unp
    {
        std::vector<double> sirky;
        std::optional<double> sirka;
        QString veta;
    };
    const std::vector<Unp> unp{
        {{80.2, 80.4}, 80.3, "UNP: pásnica o zúžená na šírku 80.3 (z čiar sklonu 8 % v čelnom pohľade)"},
        {{84.4}, std::nullopt, {}},
        {{80.0, 80.4}, std::nullopt, "UNP: šírka pásnice o zo sklonu nejednoznačná ([80.0, 80.4]) — ručne"},
        {{86.5}, std::nullopt, "UNP: šírka pásnice o zo sklonu nejednoznačná ([86.5]) — ručne"},
    };
    for (const Unp &u : unp) {
        Vysledok r = diel(QStringLiteral("U"), 1000, 200, 85, 8.5, 11.5);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.sirky_unp[O] = u.sirky;
        faza_zuzenie(st);
        if (!u.veta.isEmpty()) {
            EXPECT_TRUE((r.kontrola + r.info).contains(u.veta)) << vsetko(r).toStdString();
        } else {
            EXPECT_TRUE(r.kontrola.isEmpty() && r.info.isEmpty()) << vsetko(r).toStdString();
        }
        if (u.sirka) {
            ASSERT_TRUE(r.ak.count(O));
            EXPECT_TRUE(ma_bod(r.ak.at(O), 1000, *u.sirka)) << dxf_diery::text(r).toStdString();
        } else {
            EXPECT_FALSE(r.ak.count(O));
        }
    }
    // an already notched UNP flange is not made a strip
    Vysledok r = diel(QStringLiteral("U"), 1000, 200, 85, 8.5, 11.5);
    r.ak[O] = {{0, 0, 0}, {1000, 0, 0}, {1000, 85, 0}, {600, 85, 0}, {600, 60, 0}, {500, 60, 0}, {500, 85, 0}, {0, 85, 0}};
    Stroj st(r, {}, 10.0, std::nullopt, 1.0);
    st.sirky_unp[O] = {80.2};
    faza_zuzenie(st);
    EXPECT_EQ(r.kontrola, QStringList{QStringLiteral("UNP: pásnica o zúžená na 80.2 a zároveň tvarovaná — ručne")});
}

TEST(PrierezyObrysy, EdgesAtNotchEndsAndUnderFlangeGapsLeaveTheCutRecords)
{
    struct Pripad
    {
        const char *nazov;
        QString plocha;
        double x, y_hore;
        bool ostava;
    };
    // tf 10: an edge within 10.6 of the bottom lies in the bottom flange
    const std::vector<Pripad> pripady{
        {"front view, in the flange", "v", 500.0, 10.6, false},
        {"front view, into the web", "v", 500.0, 10.7, true},
        {"top view 0.5 from the notch end", "p", 499.9, 0.0, false},
        {"top view 0.7 from the notch end", "p", 499.7, 0.0, true},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("I"), 1000, 200, 100, 6, 10);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        st.zarezy_pl[QStringLiteral("u")] = {zarez(500.4, 620, 0, 20)};
        dxf_diery::Zaznam z;
        z.plocha = p.plocha;
        z.H = 200;
        z.hrany = {p.x, 800.0};
        if (p.plocha == QLatin1String("v"))
            z.hrany_y = std::map<double, std::pair<double, double>>{{cisla::zaokruhli(p.x, 1), {0.0, p.y_hore}}};
        st.zaznamy = {z};
        faza_cistenie(st);
        EXPECT_EQ(st.zaznamy[0].hrany.size(), p.ostava ? 2u : 1u) << p.nazov;
    }
    // a web notch and a 4-point web cut-out under gaps of the bottom flange
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 6, 10);
    r.ik[QStringLiteral("v")] = {{{1000, 10.5, 0}, {1100, 10.5, 0}, {1100, 50, 0}, {1000, 50, 0}},
                                 {{1500, 10, 0}, {1600, 10, 0}, {1600, 50, 5}, {1500, 50, 0}}};
    Stroj st(r, {}, 10.0, std::nullopt, 1.0);
    st.zarezy_st = {zarez(300, 400, 0, 40), zarez(300, 400, 0, 40)};
    st.prerusenia_pl[QStringLiteral("u")] = {300.2, 399.8, 1000.5, 1099.5, 1500, 1600};
    dxf_diery::Zaznam z;
    z.plocha = QStringLiteral("v");
    z.hrany = {300.0, 1000.3, 1500.0, 1800.0};
    st.zaznamy = {z};
    faza_cistenie(st);
    const std::vector<std::pair<double, double>> medzery{{300, 400}, {1000, 1100}};
    EXPECT_EQ(st.medzery_pl[QStringLiteral("u")], medzery); // the notch once; the arc cut-out stays
    ASSERT_EQ(st.ik_na_zarez.size(), 1u);
    EXPECT_EQ(st.ik_na_zarez[0].ik, std::optional<std::size_t>(0));
    EXPECT_EQ(st.ik_na_zarez[0].zarez, zarez(1000, 1100, 0, 50));
    EXPECT_EQ(st.zaznamy[0].hrany, (std::vector<double>{1500.0, 1800.0}));
    // after the cut evaluation: the cut-out becomes a web notch, the flange two... three pieces
    faza_zarezy(st);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_EQ(r.ik.at(QStringLiteral("v")).size(), 1u);
    EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("v")), 1000, 50));
    EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("v")), 300, 40));
    EXPECT_EQ(r.ak_dalsie.at(QStringLiteral("u")).size(), 2u);
}

TEST(PrierezyVzor, PatternSymbolsOfPatternedPlatesLeaveTheViews)
{
    auto pohlad = [](bool koty) {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 100, 40);
        // a diamond inside, a rectangular window, a chamfer at the corner
        s.ciara(20, 20, 25, 25).ciara(25, 25, 30, 20).ciara(30, 20, 25, 15).ciara(25, 15, 20, 20);
        s.obdlznik(50, 10, 60, 20);
        s.ciara(70, 30, 72, 32, tekla_test::SKRYTA);
        if (koty)
            s.kota_h(0, 100, 1000);
        return s.ptr();
    };
    struct Pripad
    {
        const char *nazov;
        QString kod, akost;
        bool koty;
        std::size_t segs;
    };
    const std::vector<Pripad> pripady{
        {"riff in lower case", "B", "S235 riff 5/7", true, 9},
        {"checker inside a longer word", "B", "CHECKERPLATE", true, 9},
        {"a plain grade", "B", "S235JR", true, 13},
        {"a beam", "I", "TEARDROP", true, 13},
        {"a view without dimensions", "B", "SLZ", false, 13},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(p.kod, 1000, 400, 10, 10, 10);
        r.akost = p.akost;
        const TPohladPtr v = pohlad(p.koty);
        Stroj st(r, {v}, 10.0, std::nullopt, 1.0);
        faza_vzor(st);
        ASSERT_EQ(st.vs.size(), 1u);
        EXPECT_EQ(st.vs[0]->segs.size(), p.segs) << p.nazov;
        EXPECT_EQ(v->segs.size(), 13u) << p.nazov; // the view read stays as it was
        EXPECT_EQ(r.info.contains(QStringLiteral("pohľad 1: symbol slzičkového vzoru — nie je výrez")), p.segs == 9)
            << p.nazov;
    }
    // a slanted figure touching the outline box stays; the lone oblique line inside goes
    Vysledok r = diel(QStringLiteral("B"), 1000, 400, 10, 10, 10);
    r.akost = QStringLiteral("TEARDROP");
    Stavba s(QStringLiteral("2"));
    s.ciara(0, 0, 95, 0).ciara(95, 0, 100, 5).ciara(100, 5, 100, 40).ciara(100, 40, 0, 40).ciara(0, 40, 0, 0);
    s.ciara(40, 10, 45, 12).kota_h(0, 100, 1000);
    Stroj st(r, {s.ptr()}, 10.0, std::nullopt, 1.0);
    faza_vzor(st);
    EXPECT_EQ(st.vs[0]->segs.size(), 5u);
}

// ------------------------------------------------------------------ one view through the engine

TEST(PrierezyStroj, WebNotchThroughTheBottomFlangeSplitsIt)
{
    // IPE200 2000 long at 1:10: the bottom flange and 50 mm of the web cut
    // away at x 1200..1300 (drawn 120..130); the flange's outer line has the
    // gap, both sides cut through it
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 5.6, 8.5);
    r.r = 12;
    Stavba web(QStringLiteral("1"));
    web.ciara(0, 0, 120, 0).ciara(130, 0, 200, 0).ciara(200, 0, 200, 20).ciara(200, 20, 0, 20).ciara(0, 20, 0, 0);
    web.ciara(0, 0.85, 120, 0.85).ciara(130, 0.85, 200, 0.85).ciara(0, 19.15, 200, 19.15);
    web.ciara(120, 0, 120, 5).ciara(120, 5, 130, 5).ciara(130, 5, 130, 0);
    web.kota_h(0, 200, 2000).kota_h(0, 120, 1200, 0, -20).kota_h(120, 130, 100, 0, -20);
    std::vector<TPohladPtr> vs{web.ptr()};
    _spracuj_diel(r, vs, 10.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_TRUE(r.info.contains(QStringLiteral("zárezy z okraja stojiny: x 1200–1300 hĺbka 50")))
        << vsetko(r).toStdString();
    ASSERT_TRUE(r.ak.count(QStringLiteral("v")));
    EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("v")), 1200, 50)) << dxf_diery::text(r).toStdString();
    EXPECT_TRUE(r.info.contains(
        QStringLiteral("pásnica u prerušená cez celú šírku (x 1200–1300) — 2 kusy, každý vlastný obrys AK")))
        << vsetko(r).toStdString();
    ASSERT_EQ(r.ak_dalsie[QStringLiteral("u")].size(), 1u);
    EXPECT_TRUE(ma_bod(r.ak.at(QStringLiteral("u")), 1200, 100)) << dxf_diery::text(r).toStdString();
    // the NC1 with the second piece of the flange passes the self-check
    const auto k = samokontrola::skontroluj(r);
    EXPECT_TRUE(k.chyby.isEmpty()) << k.chyby.join('|').toStdString();
}

TEST(PrierezyStroj, WebCutOutWithRoundedCorners)
{
    // IPE200 2000 long at 1:10: a cut-out 200 x 50 under the top flange at
    // x 800..1000 whose lower corners are rounded R10
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 5.6, 8.5);
    Stavba web(QStringLiteral("1"));
    web.nosnik(0, 0, 200, 20, 0.85);
    web.ciara(80, 19.15, 80, 15.15).ciara(81, 14.15, 99, 14.15).ciara(100, 15.15, 100, 19.15);
    auto v = web.ptr();
    std::const_pointer_cast<TPohlad>(v)->arcs = {{81, 15.15, 1, 180, 270}, {99, 15.15, 1, 270, 360}};
    web.kota_h(0, 200, 2000).kota_h(0, 80, 800, 19.15, 30).kota_h(80, 100, 200, 19.15, 30);
    std::vector<TPohladPtr> vs{v};
    _spracuj_diel(r, vs, 10.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    EXPECT_TRUE(r.info.contains(QStringLiteral("výrez v stojine x 800–1000, y 141.5–191.5 (oblúky R10) — IK v")))
        << vsetko(r).toStdString();
    ASSERT_EQ(r.ik[QStringLiteral("v")].size(), 1u);
    const auto &o = r.ik[QStringLiteral("v")].front();
    EXPECT_EQ(std::count_if(o.begin(), o.end(), [](const dxf_diery::Bod &b) { return b.r && std::abs(*b.r) == 10.0; }),
              2)
        << dxf_diery::text(r).toStdString();
}

TEST(PrierezyStroj, UnpFlangeWidthFromTheSlopeLines)
{
    // UNP200 (b 75, tw 8.5, tf 11.5) 1000 long at 1:10, drawn from the open
    // side: in each flange two full-length lines 0.4 and 0.8 from the outer
    // edge (4 and 8 mm): width 8.5 + 4 / 0.08 = 58.5
    Vysledok r = diel(QStringLiteral("U"), 1000, 200, 75, 8.5, 11.5);
    r.profil = QStringLiteral(" unp200");
    Stavba web(QStringLiteral("1"));
    web.obdlznik(0, 0, 100, 20);
    for (double y : {0.4, 0.8, 19.2, 19.6})
        web.ciara(0, y, 100, y);
    web.kota_h(0, 100, 1000);
    std::vector<TPohladPtr> vs{web.ptr()};
    _spracuj_diel(r, vs, 10.0);
    EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
    for (const char *f : {"o", "u"}) {
        EXPECT_TRUE(r.info.contains(QStringLiteral("UNP: pásnica %1 zúžená na šírku 58.5 (z čiar sklonu 8 % v čelnom "
                                                   "pohľade)")
                                        .arg(QLatin1String(f))))
            << vsetko(r).toStdString();
        ASSERT_TRUE(r.ak.count(QString::fromLatin1(f)));
        EXPECT_EQ(rozsah_y(r.ak.at(QString::fromLatin1(f))), std::pair(0.0, 58.5));
    }
}

// ------------------------------------------------------------------ stretches without dimension

TEST(PrierezyTesty, RangeOfAPointInAStretchWithoutDimension)
{
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 6, 10);
    Stroj st(r, {}, 1.0, std::nullopt, 1.0);
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 400, 10);
    Pohlad11 p(s.ptr(), 1.0);
    p.useky = {{0, 100}, {110, 200}, {210, 300}, {310, 400}};
    struct Pripad
    {
        const char *nazov;
        std::vector<std::optional<double>> posuny;
        double x;
        int i;
        std::optional<std::pair<double, double>> rozsah;
    };
    const std::vector<Pripad> pripady{
        {"placed neighbours", {0.0, std::nullopt, 500.0, 500.0}, 150, 1, std::pair{140.0, 660.0}},
        {"two unplaced segments between", {0.0, std::nullopt, std::nullopt, 900.0}, 150, 1, std::pair{140.0, 1070.0}},
        {"nothing placed to the left", {std::nullopt, 0.0, 500.0, 500.0}, 50, 0, std::nullopt},
        {"nothing placed to the right", {0.0, 0.0, 500.0, std::nullopt}, 350, 3, std::nullopt},
    };
    for (const Pripad &q : pripady) {
        const Posuny pos = q.posuny;
        EXPECT_EQ(st.rozsah_bez_koty(p, pos, q.x, q.i), q.rozsah) << q.nazov;
    }
    EXPECT_EQ(st.rozsah_bez_koty(p, std::nullopt, 150, 1), std::nullopt);
    EXPECT_EQ(st.rozsah_bez_koty(p, Posuny(std::vector<std::optional<double>>{}), 150, 1), std::nullopt);
}

TEST(PrierezyStroj, FarFlangeOfAnotherShapeAtAShapedEnd)
{
    // IPE200 (b 100) 2000 long at 1:10 seen from above: the near flange's
    // right end is cut back 100 mm over the upper half (a step); the far
    // flange's hidden end lines follow the step (good) or run straight (bad)
    for (const bool zhodny : {true, false}) {
        Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 5.6, 8.5);
        Stavba pas(QStringLiteral("2"));
        pas.ciara(0, 0, 200, 0).ciara(200, 0, 200, 5).ciara(200, 5, 190, 5).ciara(190, 5, 190, 10);
        pas.ciara(190, 10, 0, 10).ciara(0, 10, 0, 0);
        pas.ciara(0, 4.72, 200, 4.72, tekla_test::SKRYTA).ciara(0, 5.28, 190, 5.28, tekla_test::SKRYTA);
        if (zhodny)
            pas.ciara(190, 5.5, 190, 9, tekla_test::SKRYTA);
        else
            pas.ciara(197, 6, 197, 9, tekla_test::SKRYTA);
        pas.kota_h(0, 200, 2000).kota_h(0, 190, 1900, 10, 20);
        const TPohladPtr v = pas.ptr();
        PouzityPohlad e;
        e.tv = v;
        e.p = std::make_shared<Pohlad11>(v, 10.0);
        e.plocha = QStringLiteral("p");
        e.ref = QStringLiteral("dole");
        Stroj st(r, {v}, 10.0, std::nullopt, 1.0);
        KoniecR k;
        k.typ = QStringLiteral("lomeny");
        k.body = rezy::Obrys{{2000, 0, 0, {}}, {2000, 50, 0, {}}, {1900, 50, 0, {}}, {1900, 100, 0, {}}};
        std::array<KoniecR, 2> konce{KoniecR{}, k};
        druha_pasnica_konca(st, e, konce);
        if (zhodny)
            EXPECT_TRUE(r.kontrola.isEmpty()) << vsetko(r).toStdString();
        else
            EXPECT_EQ(r.kontrola, QStringList{QStringLiteral(
                                      "pohľad 2: druhá pásnica má na konci iný tvar (skryté hrany x≈1970) — ručne")})
                << vsetko(r).toStdString();
    }
}

// ------------------------------------------------------------------ end to end

TEST(PrierezyVykres, SectionsWithCutOutsNotchesAndANarrowedFlange)
{
    auto doc = nacitaj_vykres("tekla_prierezy.dxf");
    dxf_poistka::Rozpocet rozpocet(QStringLiteral("tekla_prierezy"));
    const auto out = spracuj_dokument(*doc, stroj(), rozpocet);
    auto pozicia = [&](const char *poz) -> const Vysledok & {
        for (const Vysledok &r : out)
            if (r.pozicia == QLatin1String(poz))
                return r;
        throw std::runtime_error("position missing");
    };
    const QString v = QStringLiteral("v"), o = QStringLiteral("o"), u = QStringLiteral("u");
    const Vysledok &f1 = pozicia("F1");
    EXPECT_TRUE(f1.kontrola.isEmpty()) << vsetko(f1).toStdString();
    EXPECT_DOUBLE_EQ(f1.dlzka, 2000.0);
    ASSERT_EQ(f1.ik.count(v), 1u);
    ASSERT_EQ(f1.ik.at(v).size(), 1u);
    const auto &vyrez = f1.ik.at(v).front();
    EXPECT_EQ(vyrez.size(), 4u);
    for (const auto &[x, y] : {std::pair{800.0, 141.5}, {1000.0, 141.5}, {1000.0, 191.5}, {800.0, 191.5}})
        EXPECT_TRUE(ma_bod(vyrez, x, y)) << x << " " << y << "\n" << dxf_diery::text(f1).toStdString();
    ASSERT_TRUE(f1.ak.count(u));
    for (const auto &[x, y] : {std::pair{500.0, 0.0}, {500.0, 20.0}, {600.0, 20.0}, {600.0, 0.0}})
        EXPECT_TRUE(ma_bod(f1.ak.at(u), x, y)) << x << " " << y << "\n" << dxf_diery::text(f1).toStdString();
    ASSERT_TRUE(f1.ak.count(o));
    EXPECT_EQ(rozsah_y(f1.ak.at(o)), std::pair(10.0, 90.0)) << dxf_diery::text(f1).toStdString();
    EXPECT_EQ(f1.ak.at(o).size(), 4u);

    const Vysledok &f2 = pozicia("F2");
    EXPECT_TRUE(f2.kontrola.isEmpty()) << vsetko(f2).toStdString();
    EXPECT_DOUBLE_EQ(f2.dlzka, 1500.0);
    ASSERT_TRUE(f2.ak.count(o));
    for (const auto &[x, y] : {std::pair{700.0, 80.0}, {700.0, 50.0}, {800.0, 50.0}, {800.0, 80.0}})
        EXPECT_TRUE(ma_bod(f2.ak.at(o), x, y)) << x << " " << y << "\n" << dxf_diery::text(f2).toStdString();
    // the other flange and the web keep their plain outlines
    EXPECT_FALSE(f2.ak.count(u) && f2.ak.at(u).size() != 4u) << dxf_diery::text(f2).toStdString();
    EXPECT_FALSE(f2.ak.count(v) && f2.ak.at(v).size() != 4u) << dxf_diery::text(f2).toStdString();

    // both NC1 pass the self-check against their drawing
    for (const Vysledok *r : {&f1, &f2}) {
        const auto k = samokontrola::skontroluj(*r);
        EXPECT_TRUE(k.chyby.isEmpty()) << r->pozicia.toStdString() << ": " << k.chyby.join('|').toStdString();
    }
}

TEST(PrierezyVykres, EverySentenceOfTheSectionFeaturesIsTranslated)
{
    QStringList vety;
    auto zbieraj = [&vety](const Vysledok &r) { vety << r.kontrola << r.varovania << r.info; };
    {
        auto doc = nacitaj_vykres("tekla_prierezy.dxf");
        dxf_poistka::Rozpocet rozpocet(QStringLiteral("tekla_prierezy"));
        for (const Vysledok &r : spracuj_dokument(*doc, stroj(), rozpocet))
            zbieraj(r);
    }
    {
        // a web notch through the bottom flange, and a cut-out with rounded corners
        Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 5.6, 8.5);
        Stavba web(QStringLiteral("1"));
        web.ciara(0, 0, 120, 0).ciara(130, 0, 200, 0).ciara(200, 0, 200, 20).ciara(200, 20, 0, 20).ciara(0, 20, 0, 0);
        web.ciara(0, 0.85, 120, 0.85).ciara(130, 0.85, 200, 0.85).ciara(0, 19.15, 200, 19.15);
        web.ciara(120, 0, 120, 5).ciara(120, 5, 130, 5).ciara(130, 5, 130, 0);
        web.ciara(80, 19.15, 80, 15.15).ciara(81, 14.15, 99, 14.15).ciara(100, 15.15, 100, 19.15);
        std::const_pointer_cast<TPohlad>(web.ptr())->arcs = {{81, 15.15, 1, 180, 270}, {99, 15.15, 1, 270, 360}};
        web.kota_h(0, 200, 2000).kota_h(0, 120, 1200, 0, -20).kota_h(120, 130, 100, 0, -20);
        web.kota_h(0, 80, 800, 19.15, 30).kota_h(80, 100, 200, 19.15, 30);
        std::vector<TPohladPtr> vs{web.ptr()};
        _spracuj_diel(r, vs, 10.0);
        zbieraj(r);
    }
    // the outline phases' sentences
    for (int i = 0; i < 5; ++i) {
        Vysledok r = diel(QStringLiteral("U"), 6000, 200, 85, 8.5, 11.5);
        Stroj st(r, {}, 10.0, std::nullopt, 1.0);
        const QString O = QStringLiteral("o");
        if (i == 0)
            st.zarezy_st = {zarez(100, 150, 0, 40)};
        if (i == 1)
            st.zuzenie_pl[O] = {ZuzenieKandidat{20, {{0, 6000}}, true, QStringLiteral("2")}};
        if (i == 2) {
            st.zuzenie_pl[O] = {ZuzenieKandidat{20, {{0, 6000}}, false, QStringLiteral("2")}};
            st.zarezy_pl[O] = {zarez(100, 200, 1, 20)};
        }
        if (i == 3)
            st.sirky_unp[O] = {80.0, 80.4};
        if (i == 4) {
            st.sirky_unp[O] = {80.2};
            r.ak[O] = {{0, 0, 0}, {6000, 0, 0}, {6000, 85, 0}, {600, 85, 0}, {600, 60, 0}, {0, 60, 0}};
        }
        faza_zarezy(st);
        faza_zuzenie(st);
        zbieraj(r);
    }
    {
        Vysledok r = diel(QStringLiteral("B"), 1000, 400, 10, 10, 10);
        r.akost = QStringLiteral("RIFF");
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 100, 40).ciara(20, 20, 25, 25).kota_h(0, 100, 1000);
        Stroj st(r, {s.ptr()}, 10.0, std::nullopt, 1.0);
        faza_vzor(st);
        zbieraj(r);
    }
    for (const char *veta : {"výrez v stojine x", "zárezy z okraja stojiny", "zárezy v okraji pásnice", "zúžená po celej",
                             "prerušená cez celú šírku (x", "prerezáva pásnicu", "plná pozdĺžna hrana",
                             "a zároveň tvarovaná (zárezy", "nejednoznačná", "UNP: pásnica o zúžená na 80.2",
                             "symbol slzičkového vzoru"})
        EXPECT_TRUE(std::any_of(vety.begin(), vety.end(), [&](const QString &v) { return v.contains(QString::fromUtf8(veta)); }))
            << veta << ": " << vety.join(QStringLiteral(" | ")).toStdString();
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    for (const auto &[kod, meno] : ui_preklad::JAZYKY) {
        if (kod == u"sk")
            continue;
        ASSERT_EQ(ui_preklad::nacitaj(kod), kod);
        for (const QString &v : vety) {
            const QString t = ui_preklad::preloz_hlasenie(v);
            EXPECT_NE(t, v) << kod.toStdString() << ": " << v.toStdString();
            // the notch lists are translated item by item
            EXPECT_FALSE(t.contains(QStringLiteral("hĺbka"))) << kod.toStdString() << ": " << t.toStdString();
        }
    }
    ui_preklad::nacitaj(QStringLiteral("en"));
    EXPECT_EQ(ui_preklad::preloz_hlasenie(
                  QStringLiteral("zárezy v okraji pásnice o: x 1–2 hĺbka 3, x 4–5 hĺbka 6, x 7–8 hĺbka 9, x 10–11 hĺbka 12 …")),
              QStringLiteral("notches in the edge of flange o: x 1–2 depth 3, x 4–5 depth 6, x 7–8 depth 9, x 10–11 depth 12 …"));
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
}
