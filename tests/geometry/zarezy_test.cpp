// Notch insertion, clipping and splitting of face outlines, missing flange holes.
#include "pomocne.h"

using namespace test_pomoc;

namespace {

const Obrys OBD{B(0, 0), B(1000, 0), B(1000, 200), B(0, 200)};

Zarez hrana(double x1, double x2, int okraj, double d)
{
    return Zarez{x1, x2, okraj, d, 0.0, 0.0};
}
Zarez koniec(double x1, double x2, int strana, double y1, double y2)
{
    return Zarez{x1, x2, strana, 0.0, y1, y2};
}

} // namespace

TEST(NotchInsertion, MidEdgeNotchAddsExactlyFourPoints)
{
    EXPECT_TRUE(rovnake_obrysy(
        vloz_zarezy(OBD, {hrana(100, 150, 0, 20)}, 200),
        {B(0, 0), B(100, 0), B(100, 20), B(150, 20), B(150, 0), B(1000, 0), B(1000, 200), B(0, 200)}));
    const Obrys dva = vloz_zarezy(OBD, {hrana(100, 150, 0, 20), hrana(600, 700, 1, 30)}, 200);
    EXPECT_EQ(dva.size(), OBD.size() + 8);
}

TEST(NotchInsertion, NotchNearCornerReplacesTheCorner)
{
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {hrana(0.4, 50, 0, 20)}, 200),
                               {B(0, 20), B(50, 20), B(50, 0), B(1000, 0), B(1000, 200), B(0, 200)}));
    // Standing out by up to 0.6 also snaps to the corner.
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {hrana(-0.5, 50, 0, 20)}, 200),
                               {B(0, 20), B(50, 20), B(50, 0), B(1000, 0), B(1000, 200), B(0, 200)}));
}

TEST(NotchInsertion, NotchesThatDoNotBelongToAnEdgeAreLeftOut)
{
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {hrana(900, 1200, 0, 20)}, 200), OBD));
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {hrana(100, 100.6, 0, 20)}, 200), OBD)); // 0.6 long
    // A bottom edge split by an extra point: a notch spanning it fits neither piece.
    const Obrys delene{B(0, 0), B(500, 0), B(1000, 0), B(1000, 200), B(0, 200)};
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(delene, {hrana(400, 600, 0, 20)}, 200), delene));
}

TEST(NotchInsertion, EdgeOrderAlongTravel)
{
    const Obrys o = vloz_zarezy(OBD, {hrana(600, 700, 1, 30), hrana(100, 200, 1, 30)}, 200);
    // Top edge runs from right to left: the notch at 600..700 comes first.
    ASSERT_EQ(o.size(), 12u);
    EXPECT_EQ(o[3].x, 700);
    EXPECT_EQ(o[7].x, 200);
}

TEST(NotchInsertion, EndNotches)
{
    const Obrys o = vloz_zarezy(OBD, {koniec(970.0, 1000.0, 2, 80.0, 130.0)}, 200);
    EXPECT_TRUE(rovnake_obrysy(o, {B(0, 0), B(1000, 0), B(1000, 80), B(970, 80), B(970, 130), B(1000, 130),
                                   B(1000, 200), B(0, 200)}));
    // Touching the corner of its edge: not inserted.
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {koniec(970.0, 1000.0, 2, 0.0, 130.0)}, 200), OBD));
    // A right-end notch never lands on the left end.
    EXPECT_TRUE(rovnake_obrysy(vloz_zarezy(OBD, {koniec(0.0, 30.0, 2, 80.0, 130.0)}, 200), OBD));
    const Obrys lava = vloz_zarezy(OBD, {koniec(0.0, 30.0, 3, 80.0, 130.0)}, 200);
    EXPECT_TRUE(rovnake_obrysy(
        lava, {B(0, 0), B(1000, 0), B(1000, 200), B(0, 200), B(0, 130), B(30, 130), B(30, 80), B(0, 80)}));
    // An arc end edge gets none.
    const Obrys obl{B(0, 0), B(1000, 0, 150), B(1000, 200), B(0, 200)};
    EXPECT_EQ(vloz_zarezy(obl, {koniec(970.0, 1000.0, 2, 80.0, 130.0)}, 200).size(), 4u);
}

TEST(NotchInsertion, KeepsBevelOfInputPoints)
{
    const Obrys o{BU(0, 0, 0, 30), B(1000, 0), B(1000, 200), B(0, 200)};
    const Obrys v = vloz_zarezy(o, {hrana(100, 150, 0, 20)}, 200);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].ukos, 30.0);
    EXPECT_FALSE(v[1].ukos);
}

TEST(Clipping, BandOfX)
{
    const Obrys R{B(0, 0), B(100, 0), B(100, 20), B(0, 20)};
    EXPECT_TRUE(rovnake_obrysy(*_orez_x(R, 30, 60), {B(30, 0), B(60, 0), B(60, 20), B(30, 20)}));
    EXPECT_TRUE(rovnake_obrysy(*_orez_x(R, 0, 100), R));
    EXPECT_TRUE(rovnake_obrysy(*_orez_x(R, -5, 200), R));
    const auto prazdny = _orez_x(R, 150, 200);
    ASSERT_TRUE(prazdny);
    EXPECT_TRUE(prazdny->empty());
    const auto bez_ukosu = _orez_x({BU(0, 0, 0, 45), B(100, 0), B(100, 20), B(0, 20)}, 0, 100);
    ASSERT_TRUE(bez_ukosu);
    for (const BodObrysu &p : *bez_ukosu)
        EXPECT_FALSE(p.ukos);
}

TEST(Clipping, ThroughAnArcReturnsNoValue)
{
    const Obrys oblukDole{B(0, 0, 60), B(100, 0), B(100, 20), B(0, 20)};
    EXPECT_FALSE(_orez_x(oblukDole, 30, 60));
    const auto cely = _orez_x(oblukDole, 0, 100);
    ASSERT_TRUE(cely);
    EXPECT_EQ(cely->front().r, 60.0);
    // From a point on the clip line to a point outside the band.
    EXPECT_FALSE(_orez_x({B(0, 0), B(50, 0, 30), B(100, 10), B(0, 20)}, 0, 50));
    const Obrys obPravy{B(0, 0), B(100, 0, 15), B(100, 20), B(0, 20)};
    EXPECT_FALSE(orez_y(obPravy, 5, 15));
    EXPECT_FALSE(rozdel_obrys(oblukDole, {{40, 50}}));
}

TEST(Clipping, BandOfY)
{
    const Obrys R{B(0, 0), B(100, 0), B(100, 20), B(0, 20)};
    // Same sense of travel, y not shifted; the clipping starts where its passes start.
    EXPECT_TRUE(rovnake_obrysy(*orez_y(R, 5, 15), {B(100, 5), B(100, 15), B(0, 15), B(0, 5)}));
    EXPECT_TRUE(orez_y(R, 30, 40)->empty());
}

TEST(Splitting, PiecesBetweenGaps)
{
    const Obrys u{B(0, 0), B(1078.98, 0), B(1078.98, 64), B(0, 64)};
    const auto kusy = rozdel_obrys(u, {{676.35, 806.35}});
    ASSERT_TRUE(kusy);
    ASSERT_EQ(kusy->size(), 2u);
    EXPECT_TRUE(rovnake_obrysy((*kusy)[0], {B(0, 0), B(676.35, 0), B(676.35, 64), B(0, 64)}));
    EXPECT_TRUE(rovnake_obrysy((*kusy)[1], {B(806.35, 0), B(1078.98, 0), B(1078.98, 64), B(806.35, 64)}));

    const Obrys R{B(0, 0), B(100, 0), B(100, 20), B(0, 20)};
    auto rozsahy = [&](std::vector<std::pair<double, double>> m) {
        std::vector<std::pair<double, double>> out;
        const auto casti = rozdel_obrys(R, m);
        for (const Obrys &k : *casti) {
            double lo = 1e9, hi = -1e9;
            for (const auto &p : k) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
            out.emplace_back(lo, hi);
        }
        return out;
    };
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(rozsahy({}), (V{{0, 100}}));
    EXPECT_EQ(rozsahy({{60, 70}, {20, 30}}), (V{{0, 20}, {30, 60}, {70, 100}}));
    EXPECT_EQ(rozsahy({{-10, 20}}), (V{{20, 100}}));
    EXPECT_EQ(rozsahy({{10, 30}, {20, 40}}), (V{{0, 10}, {40, 100}}));
}

TEST(RangeAtHeight, Crossings)
{
    using P = std::pair<double, double>;
    const Obrys R{B(0, 0), B(100, 0), B(100, 20), B(0, 20)};
    EXPECT_EQ(rozsah_na_vyske(R, 0), (P{0, 100}));
    EXPECT_EQ(rozsah_na_vyske(R, 10), (P{0, 100}));
    EXPECT_FALSE(rozsah_na_vyske(R, 20));
    EXPECT_FALSE(rozsah_na_vyske(R, 25));
    const Obrys n{B(0, 0), B(40, 0), B(40, 10), B(60, 10), B(60, 0), B(100, 0), B(100, 20), B(0, 20)};
    EXPECT_FALSE(rozsah_na_vyske(n, 5));
    EXPECT_EQ(rozsah_na_vyske(n, 10), (P{0, 100}));
    EXPECT_EQ(rozsah_na_vyske(n, 12), (P{0, 100}));
    const Obrys k{B(0, 0), B(100, 0), B(100, 5), B(70, 5), B(70, 15), B(100, 15), B(100, 20), B(0, 20)};
    EXPECT_EQ(rozsah_na_vyske(k, 5), (P{0, 70}));
    EXPECT_EQ(rozsah_na_vyske(k, 10), (P{0, 70}));
    EXPECT_EQ(rozsah_na_vyske(k, 15), (P{0, 100}));
    EXPECT_FALSE(rozsah_na_vyske({}, 0));
}

TEST(MissingHoles, EdgeTable)
{
    using V = std::vector<double>;
    using D = std::vector<std::pair<double, double>>;
    struct Pripad
    {
        V hrany;
        D diery;
        V ocak;
    };
    const Pripad tab[] = {
        {{}, {{100, 22}}, {}},
        {{89, 111}, {{100, 22}}, {}},
        {{89, 111, 289, 311}, {{100, 22}}, {300.0}},
        {{289.0, 289.25, 311.0}, {}, {300.0}},
        {{289.0, 289.5, 311.0}, {}, {300.25}},
        {{500, 506}, {}, {503.0}},
        {{500, 545}, {}, {522.5}},
        {{500, 505}, {}, {500.0, 505.0}},
        {{500, 545.5}, {}, {500.0, 545.5}},
        {{500}, {}, {500.0}},
        {{87.5}, {{100, 22}}, {}},
        {{87.25}, {{100, 22}}, {87.25}},
        {{489, 500, 511}, {{500, 22}}, {}},
        {{489, 500, 511}, {}, {494.5}},
        {{80, 120}, {{100, 18 + 22}}, {}},
        {{300, 350, 400}, {}, {300.0, 350.0, 400.0}},
        {{100, 120, 160}, {}, {110.0, 160.0}},
        {{700, 100, 120}, {}, {110.0, 700.0}},
    };
    for (const Pripad &p : tab)
        EXPECT_EQ(chybajuce_diery(p.hrany, p.diery), p.ocak) << p.hrany.size();
    EXPECT_EQ(stredy_zo_znaciek({0.0, 0.5, 0.9, 1.4}, 0.4, 1.0), (V{0.25}));
}

TEST(MissingHoles, Sentence)
{
    EXPECT_EQ(
        veta_chybajuce_diery("o", {300.0, 522.5}),
        "bočný pohľad ukazuje 2 dier v hornej pásnici, ktoré v NC1 nie sú (x≈300, 522) — doplniť ručne");
    EXPECT_EQ(veta_chybajuce_diery("u", {1, 2, 3, 4, 5, 6, 7}),
              "bočný pohľad ukazuje 7 dier v spodnej pásnici, ktoré v NC1 nie sú (x≈1, 2, 3, 4, 5, 6…) — "
              "doplniť ručne");
    EXPECT_TRUE(veta_chybajuce_diery("u", {}).isEmpty());
}
