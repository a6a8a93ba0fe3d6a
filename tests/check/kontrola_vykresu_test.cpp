// Self-check against the drawing: holes of the record against the circles of
// its views (check 4), dimensions of the views against the NC1 features
// (check 5), and both joined into the whole self-check.
#include "check/kontrola_vykresu.h"
#include "check/samokontrola.h"
#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace samokontrola;
using dxf_diery::Diera;
using dxf_diery::MapaPohladu;
using Zaznam = dxf_diery::Vysledok;

namespace {

// A plate 500 x 200 x 10 with its outline and no holes.
Zaznam plech(double L = 500)
{
    Zaznam p("P2", 1, "PL10*200", L);
    p.kod = "B";
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.ak["v"] = {{0, 0}, {L, 0}, {L, 200}, {0, 200}};
    return p;
}

// A view drawn at scale 1:s from drawn x 0 and drawn y 0 (real y upwards),
// one unbroken piece.
MapaPohladu pohlad(const QString &plocha, double s = 1)
{
    MapaPohladu m;
    m.segs = {{0, 100000, 0}};
    m.X0 = 0;
    m.s = s;
    m.Y0 = 0;
    m.Y1 = 1000;
    m.plocha = plocha;
    m.ref = "dole";
    return m;
}

dxf_diery::KruhMapy kruh(double x, double y, double r)
{
    return {x, y, r};
}

MapaPohladu s_kruhmi(const QString &plocha, double s, std::vector<dxf_diery::KruhMapy> kruhy)
{
    MapaPohladu m = pohlad(plocha, s);
    m.kruhy = std::move(kruhy);
    return m;
}

dxf_diery::KotaMapy kota(double hodnota, bool vodorovna, double a, double b)
{
    return {hodnota, vodorovna, a, b};
}

MapaPohladu s_kotami(const QString &plocha, double s, std::vector<dxf_diery::KotaMapy> koty)
{
    MapaPohladu m = pohlad(plocha, s);
    m.koty = std::move(koty);
    return m;
}

// ------------------------------------------------------------------ check 4

TEST(KontrolaVykresu, NoViewsWithCirclesChecksNothing)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 100, 22)};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    r.mapa = {pohlad("v")}; // no circles: the reader handed none over
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // An empty list of circles takes part: nothing is drawn where the hole is.
    r.mapa = {s_kruhmi("v", 1, {})};
    EXPECT_EQ(skontroluj_vykres(r).chyby,
              QStringList{"diera v x=100 y=100 Ø22: vo výkrese na tom mieste nie je"});
    // A view without a usable scale cannot place the hole: passed over.
    r.mapa.front().s = 0.0;
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
}

TEST(KontrolaVykresu, HoleMatchesCircleOfItsDiameter)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 50, 18)};
    // Ø18 allows 16.2 to 19.8; Ø8 allows 7 to 9.
    struct Pripad
    {
        double d;
        double polomer;
        bool najdena;
    } pripady[] = {{18, 9.0, true},   {18, 8.15, true}, {18, 9.85, true}, {18, 8.05, false},
                   {18, 9.95, false}, {8, 3.55, true},  {8, 4.45, true},  {8, 3.45, false}};
    for (const auto &p : pripady) {
        r.diery.front().d = p.d;
        r.mapa = {s_kruhmi("v", 1, {kruh(100, 50, p.polomer)})};
        const Vysledok v = skontroluj_vykres(r);
        SCOPED_TRACE(p.polomer);
        if (p.najdena) {
            EXPECT_EQ(v, Vysledok{});
        } else {
            // The wrong circle leaves the hole unfound and is itself a circle without a hole.
            EXPECT_EQ(v.chyby, QStringList{"diera v x=100 y=50 Ø" + QString::number(p.d) +
                                           ": vo výkrese na tom mieste nie je"});
            EXPECT_EQ(v.pozor, QStringList{"kružnica Ø" + QString::number(2 * p.polomer, 'f', 1) +
                                           " vo výkrese pri x≈100 nemá dieru v NC1"});
        }
    }
}

TEST(KontrolaVykresu, PositionWindowIsWiderAcross)
{
    // Scale 1:10: 0.6 mm along, 1.2 mm across.
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 50, 18)};
    struct Pripad
    {
        double dx, dy; // circle off the hole, mm
        bool najdena;
    } pripady[] = {{0.5, 0, true}, {0.7, 0, false}, {0, 1.0, true}, {0, 1.3, false}, {-0.5, -1.1, true}};
    for (const auto &p : pripady) {
        r.mapa = {s_kruhmi("v", 10, {kruh((100 + p.dx) / 10, (50 + p.dy) / 10, 0.9)})};
        SCOPED_TRACE(testing::Message() << p.dx << " " << p.dy);
        EXPECT_EQ(skontroluj_vykres(r).chyby.isEmpty(), p.najdena);
    }
    // At 1:50 the window is 0.02 drawn units: 1 mm along, 2 mm across.
    r.diery = {Diera("o", 100, 50, 18)};
    r.mapa = {s_kruhmi("p", 50, {kruh(100.9 / 50, 51.9 / 50, 0.18)})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
}

TEST(KontrolaVykresu, CircleWithoutHole)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 50, 18)};
    MapaPohladu m = s_kruhmi("v", 10, {kruh(10, 5, 0.9), kruh(25, 5, 0.65)});
    m.segs = {{0, 300, 0}};
    r.mapa = {m};
    EXPECT_EQ(skontroluj_vykres(r), (Vysledok{{}, {"kružnica Ø13.0 vo výkrese pri x≈250 nemá dieru v NC1"}}));
    // 1.0 mm beyond the drawn piece still counts as on the part, 1.5 mm does not.
    MapaPohladu m1 = s_kruhmi("v", 1, {kruh(100, 50, 9), kruh(301, 50, 6.5), kruh(301.5, 50, 6.5)});
    m1.segs = {{0, 300, 0}};
    r.mapa = {m1};
    EXPECT_EQ(skontroluj_vykres(r), (Vysledok{{}, {"kružnica Ø13.0 vo výkrese pri x≈301 nemá dieru v NC1"}}));
    // A view only for the end cuts never reports its circles.
    m.plocha = "x";
    r.mapa = {m};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // NC1 turned end for end against the drawing.
    MapaPohladu obrat = s_kruhmi("v", 1, {kruh(100, 50, 5)});
    obrat.obrat_x = 6000;
    r.diery.clear();
    r.mapa = {obrat};
    EXPECT_EQ(skontroluj_vykres(r).pozor,
              QStringList{"kružnica Ø10.0 vo výkrese pri x≈5900 nemá dieru v NC1"});
}

TEST(KontrolaVykresu, HolesWithoutDrawnCircleAreSkipped)
{
    Zaznam r = plech();
    Diera bez("v", 100, 50, 18);
    bez.bez_kruhu = true;
    r.diery = {bez};
    r.mapa = {s_kruhmi("v", 1, {})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // A circle that it does explain is still used.
    r.mapa = {s_kruhmi("v", 1, {kruh(100, 50, 9)})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // Explicitly false is an ordinary hole.
    r.diery.front().bez_kruhu = false;
    r.mapa = {s_kruhmi("v", 1, {})};
    EXPECT_EQ(skontroluj_vykres(r).chyby.size(), 1);
}

TEST(KontrolaVykresu, OvalHolesMatchByPositionAlone)
{
    Zaznam r = plech();
    Diera o("v", 100, 50, 18);
    o.slot = 30;
    r.diery = {o};
    // 1:10: 0.06 + 1.5 drawn units either side along; the end circles of any size are used.
    r.mapa = {s_kruhmi("v", 10, {kruh(8.5, 5, 0.9), kruh(11.55, 5, 0.3), kruh(11.7, 5, 0.9)})};
    EXPECT_EQ(skontroluj_vykres(r), (Vysledok{{}, {"kružnica Ø18.0 vo výkrese pri x≈117 nemá dieru v NC1"}}));
    // Never an error, even with nothing drawn.
    r.mapa = {s_kruhmi("v", 10, {})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // Across, half of slot_y widens the window.
    r.diery.front().slot = 0;
    r.diery.front().slot_y = 20;
    r.mapa = {s_kruhmi("v", 10, {kruh(10, 6.1, 0.9)})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
}

TEST(KontrolaVykresu, ViewsOfTheFaceAndRepeats)
{
    Zaznam r = plech();
    r.diery = {Diera("o", 100, 50, 18), Diera("o", 100, 50, 18)};
    // A web view does not show flange holes: no candidate, no finding.
    r.mapa = {s_kruhmi("v", 1, {})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // Two identical holes without circles: one error.
    r.mapa = {s_kruhmi("p", 1, {})};
    EXPECT_EQ(skontroluj_vykres(r).chyby,
              QStringList{"diera o x=100 y=50 Ø18: vo výkrese na tom mieste nie je"});
    // Both explain the same circle.
    r.mapa = {s_kruhmi("p", 1, {kruh(100, 50, 9)})};
    EXPECT_EQ(skontroluj_vykres(r), Vysledok{});
    // Explained in one of two views: no error, the other view's circle is still reported.
    r.mapa = {s_kruhmi("o", 1, {kruh(300, 20, 5)}), s_kruhmi("p", 1, {kruh(100, 50, 9)})};
    EXPECT_EQ(skontroluj_vykres(r), (Vysledok{{}, {"kružnica Ø10.0 vo výkrese pri x≈300 nemá dieru v NC1"}}));
}

TEST(KontrolaVykresu, HoleBehindABreak)
{
    // Drawn 0..200 shows real 0..200, drawn 210..300 shows real 1010..1100.
    Zaznam r = plech(1100);
    r.diery = {Diera("v", 1050, 50, 18), Diera("v", 600, 50, 18)};
    MapaPohladu m = s_kruhmi("v", 1, {kruh(250, 50, 9)});
    m.segs = {{0, 200, 0}, {210, 300, 800}};
    r.mapa = {m};
    // The hole in the left-out stretch is not drawn anywhere: an error.
    EXPECT_EQ(skontroluj_vykres(r),
              (Vysledok{{"diera v x=600 y=50 Ø18: vo výkrese na tom mieste nie je"}, {}}));
    r.mapa.front().kruhy = std::vector<dxf_diery::KruhMapy>{kruh(255, 50, 9)};
    EXPECT_EQ(skontroluj_vykres(r).pozor,
              QStringList{"kružnica Ø18.0 vo výkrese pri x≈1055 nemá dieru v NC1"});
}

// ----------------------------------------------------- features under feet

std::vector<double> zaokruhlene(std::vector<double> v)
{
    for (double &x : v)
        x = std::round(x * 1000) / 1000;
    return v;
}

TEST(PrvkyKot, AlongThePart)
{
    Zaznam i("N1", 1, "IPE200", 1000);
    i.kod = "I";
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6;
    i.uhly = {30, 0, 0, 0};
    const MapaPohladu v = pohlad("v");
    EXPECT_EQ(zaokruhlene(detail::prvky(i, v, true)), (std::vector<double>{0, 1000, 115.47}));
    // Tiny angles are no cuts.
    i.uhly = {1e-6, 2e-6, 0, 0};
    EXPECT_EQ(detail::prvky(i, v, true).size(), 3u);
    // A slot adds its centre, the centres of its ends and its ends, whatever its face.
    i.uhly = {0, 0, 0, 0};
    Diera s("o", 100, 20, 18);
    s.slot = 40;
    i.diery = {s};
    EXPECT_EQ(detail::prvky(i, v, true), (std::vector<double>{0, 1000, 100, 80, 120, 71, 129}));
    // With an outline the header angles add nothing; an arc adds its x extent
    // after the corners of its face.
    i.diery.clear();
    i.uhly = {30, 0, 0, 0};
    i.ak["v"] = {{0, 0}, {1000, 0}, {1000, 200}, {50, 200, 50}, {0, 150}};
    EXPECT_EQ(zaokruhlene(detail::prvky(i, v, true)),
              (std::vector<double>{0, 1000, 0, 1000, 1000, 50, 0, 0, 50}));
    i.ak["v"][3].r = 1e-9;
    EXPECT_EQ(detail::prvky(i, v, true).size(), 7u);
}

TEST(PrvkyKot, SlantedFlangeCutSeenInTheWebView)
{
    Zaznam i("N1", 1, "IPE200", 1000);
    i.kod = "I";
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6;
    i.ak["v"] = {{0, 0}, {1000, 0}, {1000, 200}, {0, 200}};
    i.ak["o"] = {{50, 0}, {1000, 0}, {1000, 100}, {0, 100}};
    const std::vector<double> v = detail::prvky(i, pohlad("v"), true);
    // Corners 0, 1000, 1000, 0 of face v, then 50, 1000, 1000, 0 of face o (map
    // order h, o, u, v puts o first), then the shifted web corners at the start.
    const std::vector<double> koniec(v.end() - 4, v.end());
    EXPECT_EQ(zaokruhlene(koniec), (std::vector<double>{-2.8, 2.8, -2.8, 2.8}));
    EXPECT_EQ(detail::prvky(i, pohlad("p"), true).size(), 10u); // not in a flange view
}

TEST(PrvkyKot, AcrossThePart)
{
    Zaznam i("N1", 1, "IPE200", 1000);
    i.kod = "I";
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6;
    i.diery = {Diera("o", 100, 25, 18), Diera("v", 100, 60, 18)};
    EXPECT_EQ(detail::prvky(i, pohlad("p"), false), (std::vector<double>{0, 100, 25, 47.2, 52.8, 50}));
    EXPECT_EQ(detail::prvky(i, pohlad("o"), false), (std::vector<double>{0, 100, 25, 47.2, 52.8, 50}));
    EXPECT_EQ(detail::prvky(i, pohlad("v"), false), (std::vector<double>{0, 200, 60, 8.5, 191.5}));
    Zaznam l("L1", 1, "L80*60*8", 1000);
    l.kod = "L";
    l.h = 80, l.b = 60, l.tf = 8, l.tw = 8;
    EXPECT_EQ(detail::prvky(l, pohlad("v"), false), (std::vector<double>{0, 80, 8, 8, 72}));
    Zaznam b = plech();
    EXPECT_EQ(detail::prvky(b, pohlad("v"), false), (std::vector<double>{0, 200, 0, 0, 200, 200}));
}

TEST(PrvkyKot, Tubes)
{
    EXPECT_EQ(zaokruhlene(detail::vrcholy_rury(60.3)),
              (std::vector<double>{0, 2.295, 8.831, 18.612, 30.15, 41.688, 51.469, 58.005, 60.3}));
    EXPECT_NEAR(detail::vrcholy_rury(76.1)[5], 52.611, 5e-4);

    const double U = std::numbers::pi * 100;
    Zaznam t("R1", 1, "RO100*4", 600);
    t.kod = "RO";
    t.h = 100, t.b = 100, t.tw = 4;
    t.ak["v"] = {{0, 0}, {500, 0}, {600, U}, {0, U}};
    const std::vector<double> krivka = detail::x_krivky_rury(t);
    ASSERT_EQ(krivka.size(), 17u);
    for (int k = 0; k <= 16; ++k)
        EXPECT_NEAR(krivka[static_cast<std::size_t>(k)], 500 + 6.25 * k, 1e-9);
    // The side view: the axis, the longitudinal edges at their heights, the
    // axis again as the wall's middle and the nine polygon heights of a shaped end.
    const std::vector<double> bok = detail::prvky(t, pohlad("v"), false);
    ASSERT_EQ(bok.size(), 2u + 1 + 2 + 1 + 9);
    EXPECT_NEAR(bok[3], 50, 1e-9);      // edge at u = 0
    EXPECT_NEAR(bok[4], 50, 1e-9);      // edge at u = U
    EXPECT_EQ(bok[5], 50);              // w / 2
    EXPECT_NEAR(bok.back(), 100, 1e-9); // the last polygon height
    t.ak["v"] = {{0, 0}, {600, 0}, {600, U / 4}, {0, U / 4}};
    const std::vector<double> bok2 = detail::prvky(t, pohlad("v"), false);
    EXPECT_NEAR(bok2[3], 50, 1e-9);
    EXPECT_NEAR(bok2[4], 4.0, 1e-9); // R - ri at a quarter of the circumference
    EXPECT_EQ(bok2.size(), 6u);      // straight ends, no angles: no polygon heights
    // An edge with |dy| of exactly 0.01 or |dx| of exactly 1.0 is not longitudinal.
    t.ak["v"] = {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.51}};
    EXPECT_EQ(detail::prvky(t, pohlad("v"), false).size(), 4u);
}

// ------------------------------------------------------------------ check 5

// Plate with holes at x = 100 and at x = 100 + vzd on the web, mid-height.
Zaznam dve_diery(double vzd)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 100, 18), Diera("v", 100 + vzd, 100, 18)};
    return r;
}

TEST(KontrolaKot, ValueAgainstTheDistanceOfTheFeatures)
{
    struct Pripad
    {
        double hodnota, vzd, neistota;
        QStringList chyby, info;
    } pripady[] = {
        {100, 100.5, 0, {}, {}},
        {100,
         101,
         0,
         {},
         {"kóta 100 (pozdĺž) ≠ NC1 101.00 (medzi x=100 a 201) — v tolerancii výroby ±1 mm "
          "(výkres: kóty sa nesčítajú s dĺžkou)"}},
        {100,
         102,
         0,
         {"kóta 100 (pozdĺž) ≠ NC1 102.00 (medzi x=100 a 202) — nad toleranciu výroby ±1 mm"},
         {}},
        {100, 98, 0, {"kóta 100 (pozdĺž) ≠ NC1 98.00 (medzi x=100 a 198) — nad toleranciu výroby ±1 mm"}, {}},
        // The view's uncertainty moves both limits.
        {100,
         100.7,
         0,
         {},
         {"kóta 100 (pozdĺž) ≠ NC1 100.70 (medzi x=100 a 200.7) — v tolerancii výroby ±1 mm "
          "(výkres: kóty sa nesčítajú s dĺžkou)"}},
        {100, 100.7, 0.2, {}, {}},
        {100,
         101.6,
         0,
         {"kóta 100 (pozdĺž) ≠ NC1 101.60 (medzi x=100 a 201.6) — nad toleranciu výroby ±1 mm"},
         {}},
        {100,
         101.6,
         0.2,
         {},
         {"kóta 100 (pozdĺž) ≠ NC1 101.60 (medzi x=100 a 201.6) — v tolerancii výroby ±1 mm "
          "(výkres: kóty sa nesčítajú s dĺžkou)"}},
        // One decimal: rounding 0.06 mm.
        {101.5, 101.6, 0, {}, {}},
        {101.5,
         101.62,
         0,
         {},
         {"kóta 101.5 (pozdĺž) ≠ NC1 101.62 (medzi x=100 a 201.62) — v tolerancii výroby "
          "±1 mm (výkres: kóty sa nesčítajú s dĺžkou)"}},
    };
    for (const auto &p : pripady) {
        Zaznam r = dve_diery(p.vzd);
        MapaPohladu m = s_kotami("v", 1, {kota(p.hodnota, true, 100, 100 + p.vzd)});
        if (p.neistota != 0)
            m.neistota = p.neistota;
        r.mapa = {m};
        SCOPED_TRACE(testing::Message() << p.hodnota << " / " << p.vzd << " / " << p.neistota);
        EXPECT_EQ(skontroluj_koty(r, 1.0), (VysledokKot{p.chyby, {}, p.info}));
    }
}

TEST(KontrolaKot, ProductionToleranceIsReadAtEachCall)
{
    Zaznam r = dve_diery(102);
    r.mapa = {s_kotami("v", 1, {kota(100, true, 100, 202)})};
    EXPECT_EQ(skontroluj_koty(r, 2.0).info,
              QStringList{"kóta 100 (pozdĺž) ≠ NC1 102.00 (medzi x=100 a 202) — v tolerancii výroby ±2 mm "
                          "(výkres: kóty sa nesčítajú s dĺžkou)"});
    const VysledokKot v = skontroluj_koty(r, 1.4);
    EXPECT_EQ(
        v.chyby,
        QStringList{"kóta 100 (pozdĺž) ≠ NC1 102.00 (medzi x=100 a 202) — nad toleranciu výroby ±1.4 mm"});
}

TEST(KontrolaKot, AcrossThePart)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 40, 18), Diera("v", 100, 160, 18)};
    r.mapa = {
        s_kotami("v", 1, {kota(120, false, 40, 160), kota(40, false, 0, 40), kota(38, false, 160, 200)})};
    EXPECT_EQ(
        skontroluj_koty(r, 1.0),
        (VysledokKot{
            {"kóta 38 (naprieč) ≠ NC1 40.00 (medzi y=160 a 200) — nad toleranciu výroby ±1 mm"}, {}, {}}));
    // Measured downwards from the upper edge.
    r.mapa.front().ref = "hore";
    r.mapa.front().koty = std::vector<dxf_diery::KotaMapy>{kota(120, false, 960, 840)};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
}

TEST(KontrolaKot, OverallDimension)
{
    struct Pripad
    {
        double L;
        QStringList pozor, info;
    } pripady[] = {
        {6000.4, {}, {}},
        {6000.9, {}, {"celková kóta 6000 ≠ dĺžka 6000.9 v NC1 (o 0.9 mm, v tolerancii výroby ±1 mm)"}},
        {6001.5, {"celková kóta 6000 ≠ dĺžka 6001.5 v NC1 (o 1.5 mm) — overiť, ktorá platí"}, {}},
    };
    for (const auto &p : pripady) {
        Zaznam r = plech(p.L);
        r.mapa = {s_kotami("v", 1, {kota(6000, true, 0, 6000)})};
        SCOPED_TRACE(p.L);
        EXPECT_EQ(skontroluj_koty(r, 1.0), (VysledokKot{{}, p.pozor, p.info}));
    }
    // Feet on other features within the window: compared as any dimension.
    Zaznam r = plech(6001.5);
    r.ak["v"] = {{0, 0}, {6000, 0}, {6001.5, 100}, {6001.5, 200}, {0, 200}};
    r.mapa = {s_kotami("v", 1, {kota(6000, true, 0, 6000)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
    r.mapa = {s_kotami("v", 1, {kota(5998, true, 0, 6000)})};
    EXPECT_EQ(
        skontroluj_koty(r, 1.0).chyby,
        QStringList{"kóta 5998 (pozdĺž) ≠ NC1 6000.00 (medzi x=0 a 6000) — nad toleranciu výroby ±1 mm"});
    // Drawn across, it is never an overall dimension.
    r = plech(6001.5);
    r.h = 6001.5;
    r.mapa = {s_kotami("v", 1, {kota(6000, false, 0, 6000)})};
    EXPECT_TRUE(skontroluj_koty(r, 1.0).pozor.front().startsWith("kóta 6000 (naprieč): päta pri y≈6000"));
}

TEST(KontrolaKot, HoleFromThePartEndHasNoMinusTolerance)
{
    struct Pripad
    {
        double x;
        QStringList chyby, info;
    } pripady[] = {
        {49.6, {}, {}},
        {49.3,
         {},
         {"diera 49.30 od konca dielu (presná kresba = model), kóta 50 zaokrúhlená — EN 1090-2: od konca bez "
          "mínusovej tolerancie"}},
        {48.0, {"diera 48.00 od konca dielu, kóta 50 — bližšie ku koncu nad toleranciu výroby ±1 mm"}, {}},
        {50.7,
         {},
         {"kóta 50 (pozdĺž) ≠ NC1 50.70 (medzi x=0 a 50.7) — v tolerancii výroby ±1 mm (výkres: kóty sa "
          "nesčítajú s dĺžkou)"}},
    };
    for (const auto &p : pripady) {
        Zaznam r = plech();
        r.diery = {Diera("v", p.x, 100, 18)};
        r.mapa = {s_kotami("v", 1, {kota(50, true, 0, p.x)})};
        SCOPED_TRACE(p.x);
        EXPECT_EQ(skontroluj_koty(r, 1.0), (VysledokKot{p.chyby, {}, p.info}));
    }
    // From the far end too.
    Zaznam r = plech();
    r.diery = {Diera("v", 452, 100, 18)};
    r.mapa = {s_kotami("v", 1, {kota(50, true, 452, 500)})};
    EXPECT_EQ(
        skontroluj_koty(r, 1.0).chyby,
        QStringList{"diera 48.00 od konca dielu, kóta 50 — bližšie ku koncu nad toleranciu výroby ±1 mm"});
}

TEST(KontrolaKot, FootWindowAndFootsWithoutFeature)
{
    // 1:10: 0.06 drawn units (0.6 mm). A foot 0.8 mm from its feature is a note.
    Zaznam r = dve_diery(100);
    r.mapa = {s_kotami("v", 10, {kota(100, true, 10, 20.05)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
    r.mapa = {s_kotami("v", 10, {kota(100, true, 10, 20.08)})};
    EXPECT_EQ(
        skontroluj_koty(r, 1.0),
        (VysledokKot{
            {}, {}, {"kóta 100 (pozdĺž): päta pri x≈201 je 0.8 mm od prvku NC1 (v tolerancii výroby)"}}));
    // 1:100: 0.02 drawn units, 2 mm.
    r.mapa = {s_kotami("v", 100, {kota(100, true, 1.0, 2.019)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
    r.mapa = {s_kotami("v", 100, {kota(100, true, 1.0, 2.021)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor,
              QStringList{"kóta 100 (pozdĺž): päta pri x≈202 nemá prvok v NC1"});
    // Both feet off: both named, a first.
    r.mapa = {s_kotami("v", 1, {kota(100, true, 97, 204)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor,
              QStringList{"kóta 100 (pozdĺž): päta pri x≈97, x≈204 nemá prvok v NC1"});
    // A view without any feature (every place behind a break) never gives a note.
    r.mapa = {s_kotami("v", 1, {kota(100, true, 100, 200.5)})};
    r.mapa.front().segs = {{5000, 6000, 0}};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor,
              QStringList{"kóta 100 (pozdĺž): päta pri x≈100, x≈200 nemá prvok v NC1"});
}

TEST(KontrolaKot, NC1FeatureTwoMillimetresFromItsDimension)
{
    // The drawing dimensions the second hole 100 from the first and draws it
    // there, but the NC1 has it 2 mm further on.
    Zaznam r = dve_diery(102);
    r.mapa = {s_kotami("v", 1, {kota(100, true, 100, 200)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0),
              (VysledokKot{{}, {"kóta 100 (pozdĺž): päta pri x≈200 nemá prvok v NC1"}, {}}));
    // With the view's lines known, the empty foot is explained by the hole beside it.
    r.mapa.front().ine["ciary_x"] = QVariantList{0.0, 500.0};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor,
              QStringList{
                  "kóta 100 (pozdĺž): päta pri x≈200 nemá prvok v NC1 — 2.0 mm vedľa diery Ø18 (x=202): kóta "
                  "a nakreslená diera si protirečia, NC1 podľa nakreslenej diery"});
    // A foot on a drawn line is no empty foot.
    r.mapa.front().ine["ciary_x"] = QVariantList{0.0, 200.0, 500.0};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor,
              QStringList{"kóta 100 (pozdĺž): päta pri x≈200 nemá prvok v NC1"});
}

TEST(KontrolaKot, DrawnHolesAndBoltMarks)
{
    Zaznam r = dve_diery(100); // holes at 100 and 200
    const std::vector<dxf_diery::KotaMapy> koty{kota(150, true, 50, 300)};
    struct Pripad
    {
        QVariantList diery_x, skrutky_x;
        VysledokKot ocakavane;
    } pripady[] = {
        {{},
         {50.0, 300.0},
         {{},
          {},
          {"kóta 150 (pozdĺž): päta pri x≈50, x≈300 nemá prvok v NC1 — značka skrutky, "
           "ktorá dielom neprechádza (diera nie je)"}}},
        // Every failing foot at a bolt mark wins even over a drawn hole there.
        {{300.0},
         {50.0, 300.0},
         {{},
          {},
          {"kóta 150 (pozdĺž): päta pri x≈50, x≈300 nemá prvok v NC1 — značka "
           "skrutky, ktorá dielom neprechádza (diera nie je)"}}},
        // One foot at a bolt mark, the other at a drawn hole: the missing hole.
        {{300.0},
         {50.0},
         {{"kóta 150 (pozdĺž): päta pri x≈50, x≈300 nemá prvok v NC1 — je tam nakreslená diera, "
           "v NC1 chýba"},
          {},
          {}}},
        {{}, {50.0}, {{}, {"kóta 150 (pozdĺž): päta pri x≈50, x≈300 nemá prvok v NC1"}, {}}},
    };
    for (const auto &p : pripady) {
        MapaPohladu m = s_kotami("v", 1, koty);
        m.ine["diery_x"] = p.diery_x;
        m.ine["skrutky_x"] = p.skrutky_x;
        r.mapa = {m};
        EXPECT_EQ(skontroluj_koty(r, 1.0), p.ocakavane);
    }
}

TEST(KontrolaKot, HoleBesideAFoot)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 100, 50, 18), Diera("o", 300, 5, 10)};
    const MapaPohladu v = pohlad("v");
    EXPECT_EQ(detail::diera_vedla(r, v, true, {101.3}),
              " — 1.3 mm vedľa diery Ø18 (x=100): kóta a nakreslená diera si protirečia, NC1 podľa "
              "nakreslenej diery");
    EXPECT_EQ(detail::diera_vedla(r, v, true, {120}), "");
    EXPECT_EQ(detail::diera_vedla(r, v, true, {}), "");
    // Along, every hole counts; the nearest over all feet wins.
    EXPECT_EQ(detail::diera_vedla(r, v, true, {110, 297}),
              " — 3.0 mm vedľa diery Ø10 (x=300): kóta a nakreslená diera si protirečia, NC1 podľa "
              "nakreslenej diery");
    // Across, only holes of the faces the view shows.
    EXPECT_EQ(detail::diera_vedla(r, v, false, {7}), "");
    EXPECT_EQ(detail::diera_vedla(r, pohlad("p"), false, {7}),
              " — 2.0 mm vedľa diery Ø10 (y=5): kóta a nakreslená diera si protirečia, NC1 podľa nakreslenej "
              "diery");
    EXPECT_EQ(detail::diera_vedla(r, pohlad("o"), false, {7}).isEmpty(), false);
}

TEST(KontrolaKot, ViewsThatTakePartAndBreaks)
{
    Zaznam r = dve_diery(102);
    // No dimensions, a cut-only view, or an empty list: nothing.
    r.mapa = {pohlad("v"), s_kotami("x", 1, {kota(100, true, 100, 200)}), s_kotami("v", 1, {})};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
    // Two dimensions with the same finding give it once.
    r.mapa = {s_kotami("v", 1, {kota(100, true, 100, 202), kota(100, true, 100, 202)})};
    EXPECT_EQ(skontroluj_koty(r, 1.0).chyby.size(), 1);
    // A broken view: drawn 0..300 is real 0..300, drawn 310..400 is real 1410..1500.
    Zaznam b = plech(1500);
    b.diery = {Diera("v", 200, 100, 18), Diera("v", 1450, 100, 18)};
    MapaPohladu m = s_kotami("v", 1, {kota(1250, true, 200, 350), kota(1248, true, 200, 350)});
    m.segs = {{0, 300, 0}, {310, 400, 1100}};
    b.mapa = {m};
    EXPECT_EQ(
        skontroluj_koty(b, 1.0).chyby,
        QStringList{"kóta 1248 (pozdĺž) ≠ NC1 1250.00 (medzi x=200 a 1450) — nad toleranciu výroby ±1 mm"});
    b.mapa.front().koty = std::vector<dxf_diery::KotaMapy>{kota(1250, true, 200, 354)};
    EXPECT_EQ(skontroluj_koty(b, 1.0).pozor,
              QStringList{"kóta 1250 (pozdĺž): päta pri x≈1454 nemá prvok v NC1"});
}

TEST(KontrolaKot, BendLinesAreFeatures)
{
    Zaznam r = plech();
    MapaPohladu m = s_kotami("v", 1, {kota(150, true, 0, 150), kota(80, false, 0, 80)});
    r.mapa = {m};
    EXPECT_EQ(skontroluj_koty(r, 1.0).pozor.size(), 2);
    m.ine["ciary_ohybu"] = QVariantList{QVariantList{80.0}, QVariantList{150.0}};
    r.mapa = {m};
    EXPECT_EQ(skontroluj_koty(r, 1.0), VysledokKot{});
}

// ------------------------------------------------------ the whole self-check

TEST(SamokontrolaVykresu, DriverJoinsChecksInOrder)
{
    Zaznam r = dve_diery(102);
    const Vysledok bez_pohladov = skontroluj(r);
    ASSERT_EQ(bez_pohladov, Vysledok{}) << bez_pohladov.chyby.join('|').toStdString();

    // The drawing shows the second hole at 200 and dimensions it so; the NC1 has 202.
    MapaPohladu m = s_kruhmi("v", 1, {kruh(100, 100, 9), kruh(200, 100, 9)});
    m.koty = std::vector<dxf_diery::KotaMapy>{kota(100, true, 100, 200), kota(101, true, 100, 202),
                                              kota(200, false, 0, 200)};
    r.mapa = {m};
    QStringList info{"skôr"};
    const Vysledok v = skontroluj(r, std::nullopt, &info);
    EXPECT_EQ(v.chyby, QStringList{"diera v x=202 y=100 Ø18: vo výkrese na tom mieste nie je"});
    EXPECT_EQ(v.pozor, (QStringList{"kružnica Ø18.0 vo výkrese pri x≈200 nemá dieru v NC1",
                                    "kóta 100 (pozdĺž): päta pri x≈200 nemá prvok v NC1"}));
    EXPECT_EQ(info,
              (QStringList{"skôr", "kóta 101 (pozdĺž) ≠ NC1 102.00 (medzi x=100 a 202) — v tolerancii výroby "
                                   "±1 mm (výkres: kóty sa nesčítajú s dĺžkou)"}));
    // Without an info list the notes are dropped; the other lists stay.
    EXPECT_EQ(skontroluj(r), v);
    // Errors of checks 1 to 3 come first, then check 4's, then check 5's; an
    // empty NC1 text does not stop checks 4 and 5.
    r.mapa.front().koty = std::vector<dxf_diery::KotaMapy>{kota(98, true, 100, 202)};
    const Vysledok w = skontroluj(r, QString(""));
    const QStringList nc1 = skontroluj_nc1(r, "").chyby;
    ASSERT_FALSE(nc1.isEmpty());
    const QStringList ocakavane =
        nc1 + QStringList{"diera v x=202 y=100 Ø18: vo výkrese na tom mieste nie je",
                          "kóta 98 (pozdĺž) ≠ NC1 102.00 (medzi x=100 a 202) — nad "
                          "toleranciu výroby ±1 mm"};
    EXPECT_EQ(w.chyby, ocakavane);
}

} // namespace
