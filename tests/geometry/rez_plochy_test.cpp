// Saw planes, face outlines, header angles, distances to outline edges and
// the comparison / clean-up of face outlines.
#include "pomocne.h"

#include <QStringList>

#include <cmath>

using namespace test_pomoc;

namespace {

std::vector<Bod> obdlznik(double L, double w)
{
    return {{0, 0}, {L, 0}, {L, w}, {0, w}};
}

} // namespace

TEST(SawPlane, SquareEndsGiveRectanglesWithAndWithoutThickness)
{
    const Rez zac, kon{1000.0, 0.0, 0.0};
    EXPECT_TRUE(zac.rovny());
    EXPECT_TRUE(kon.rovny());
    for (std::optional<double> tf : {std::optional<double>{}, std::optional<double>{8.5}}) {
        const MapaObrysov m = obrysy("I", 200, 100, 5.6, zac, kon, tf);
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[0].first, "v");
        EXPECT_EQ(m[0].second, obdlznik(1000, 200));
        EXPECT_EQ(m[1].first, "o");
        EXPECT_EQ(m[1].second, obdlznik(1000, 100));
        EXPECT_EQ(m[2].first, "u");
        EXPECT_EQ(m[2].second, obdlznik(1000, 100));
        EXPECT_EQ(dlzka(m), 1000.0);
    }
    const auto u = uhly(zac, kon);
    EXPECT_EQ(u, (std::array<double, 4>{0.0, 0.0, 0.0, 0.0}));
}

TEST(SawPlane, FortyFiveDegreeWebCutAtReferenceSurfaceAndThroughThickness)
{
    const Rez zac{0.0, 1.0, 0.0}, kon{1000.0, 0.0, 0.0};
    // Reference surface: the top flange lies at z = h.
    const auto ref = obrysy("I", 120, 64, 4.4, zac, kon);
    EXPECT_EQ(najdi_obrys(ref, "o")->front().x, 120.0);
    EXPECT_EQ(najdi_obrys(ref, "u")->front().x, 0.0);
    // Through the thickness: the underside of the top flange carries the most material.
    const auto hr = obrysy("I", 120, 64, 4.4, zac, kon, 6.3);
    EXPECT_DOUBLE_EQ(najdi_obrys(hr, "o")->front().x, 113.7);
    EXPECT_EQ(najdi_obrys(hr, "u")->front().x, 0.0);
    EXPECT_EQ(uhly(zac, kon)[0], -45.0);
    // Face v runs from 0 at the bottom to 120 at the top on its start edge.
    const auto &v = *najdi_obrys(hr, "v");
    EXPECT_EQ(v[0], (Bod{0.0, 0.0}));
    EXPECT_EQ(v[3], (Bod{120.0, 120.0}));
}

TEST(SawPlane, FacesPerProfileCode)
{
    const Rez zac, kon{500.0, 0.0, 0.0};
    auto klice = [&](const QString &kod) {
        QStringList k;
        for (const auto &[p, o] : obrysy(kod, 100, 50, 4, zac, kon, 6.0))
            k << p;
        return k.join(",");
    };
    EXPECT_EQ(klice("M"), "v,h,o,u");
    EXPECT_EQ(klice("L"), "v,u");
    EXPECT_EQ(klice("B"), "v");
    EXPECT_EQ(klice("T"), "v");
    EXPECT_EQ(klice("U"), "v,o,u");
}

TEST(SawPlane, HollowSectionWallsUseWallThickness)
{
    // Flange slope seen in plan: M walls are tw thick even with tf given.
    const Rez zac{0.0, 1.0, 0.0}, kon{500.0, 0.0, 0.0};
    const auto m = obrysy("M", 100, 50, 4, zac, kon, 10.0);
    EXPECT_DOUBLE_EQ(najdi_obrys(m, "o")->front().x, 96.0); // h - tw, not h - tf
}

TEST(SawPlane, NoShiftKeepsPlaneX)
{
    const Rez zac{50.0, 0.0, 0.0}, kon{1000.0, 0.0, 0.0};
    EXPECT_EQ(obrysy("I", 200, 100, 5.6, zac, kon, std::nullopt, false)[0].second[0].x, 50.0);
    EXPECT_EQ(obrysy("I", 200, 100, 5.6, zac, kon)[0].second[0].x, 0.0);
}

TEST(SawPlane, OutlineRoundingIsHalfEvenOnTheStoredValue)
{
    // a = 0.125 and 0.375 are exact binary halves; 2.675 is stored below the half.
    const Rez kon{1000.0, 0.0, 0.0};
    EXPECT_EQ(obrysy("B", 10, 0, 0, Rez{0.125, 0, 0}, kon, std::nullopt, false)[0].second[0].x, 0.12);
    EXPECT_EQ(obrysy("B", 10, 0, 0, Rez{0.375, 0, 0}, kon, std::nullopt, false)[0].second[0].x, 0.38);
    EXPECT_EQ(obrysy("B", 10, 0, 0, Rez{2.675, 0, 0}, kon, std::nullopt, false)[0].second[0].x, 2.67);
}

TEST(SawPlane, StraightnessThreshold)
{
    EXPECT_FALSE((Rez{0, 1e-6, 0}.rovny()));
    EXPECT_TRUE((Rez{0, 9.9e-7, 0}.rovny()));
    EXPECT_FALSE((Rez{0, 0, -1e-6}.rovny()));
}

TEST(SawPlane, HeaderAnglesNeverNegativeZero)
{
    const Rez kon;
    for (double k : {1e-9, -1e-9}) {
        const auto u = uhly(Rez{0, k, 0}, kon);
        EXPECT_EQ(u[0], 0.0);
        EXPECT_FALSE(std::signbit(u[0])) << k;
    }
    EXPECT_EQ(uhly(Rez{0, -1.0, 0}, kon)[0], 45.0);
    EXPECT_EQ(uhly(Rez{0, 0.25, 0}, Rez{0, 0, 0.5}), (std::array<double, 4>{-14.04, 0.0, 0.0, -26.57}));
}

TEST(SawPlane, SlopeSnapsToWrittenAngleOfThisDrawingOnly)
{
    KontextCitania prazdny;
    EXPECT_EQ(sklon_z_textu(0.98, &prazdny), 0.98);
    EXPECT_EQ(sklon_z_textu(0.98, nullptr), 0.98);
    KontextCitania k45{{45.0}};
    EXPECT_EQ(sklon_z_textu(0.98, &k45), std::tan(45.0 * M_PI / 180.0));
    EXPECT_EQ(sklon_z_textu(-0.98, &k45), -std::tan(45.0 * M_PI / 180.0));
    EXPECT_EQ(sklon_z_textu(1.0, &k45), 1.0);
    EXPECT_EQ(sklon_z_textu(0.95, &k45), 0.95);
    KontextCitania k135{{135.0}};
    EXPECT_EQ(sklon_z_textu(0.98, &k135), sklon_z_textu(0.98, &k45));
    KontextCitania k90{{90.0}};
    const double s = sklon_z_textu(0.01, &k90);
    EXPECT_EQ(s, 0.0);
    EXPECT_FALSE(std::signbit(s));
    EXPECT_TRUE(std::signbit(sklon_z_textu(-0.01, &k90)));
    KontextCitania k2{{45.0, 45.5}};
    EXPECT_NEAR(sklon_z_textu(1.0, &k2), 0.98269726311569, 1e-13);
}

TEST(SawPlane, ShapedEndOutlineKeys)
{
    EXPECT_EQ(lomene_plocha("M", "f"), QString("v"));
    EXPECT_EQ(lomene_plocha("I", "p"), QString("p"));
    EXPECT_EQ(lomene_plocha("L", "u"), QString("u"));
    EXPECT_FALSE(lomene_plocha("M", "v"));
    EXPECT_FALSE(lomene_plocha("B", "u"));
}

TEST(OutlineDistance, Segment)
{
    EXPECT_DOUBLE_EQ(vzd_od_useku(5, 4, {0, 0}, {10, 0}), 4.0);
    EXPECT_DOUBLE_EQ(vzd_od_useku(-3, 4, {0, 0}, {10, 0}), 5.0);
    EXPECT_DOUBLE_EQ(vzd_od_useku(13, 4, {0, 0}, {10, 0}), 5.0);
    EXPECT_DOUBLE_EQ(vzd_od_useku(3, 4, {0, 0}, {0, 0}), 5.0);
}

TEST(OutlineDistance, ArcEdgeTable)
{
    struct Pripad
    {
        BodObrysu a, c;
        double x, y, ocak;
    };
    const Pripad tab[] = {
        {B(10, 0, 10), B(0, 10), 6, 8, 0.0},         {B(10, 0, 10), B(0, 10), 6.9, 6.9, 0.049},
        {B(10, 0, 10), B(0, 10), 5, 5, 2.736},       {B(10, 0, 10), B(0, 10), 12, -1, 2.236},
        {B(10, 0, 10), B(0, 10), 10.5, -0.5, 0.512}, {B(10, 0, -10), B(0, 10), 4, 2, 0.0},
        {B(10, 0, -10), B(0, 10), 5, 5, 2.736},      {B(0, 0, 2), B(10, 0), 5, 5, 0.0},
        {B(0, 0, 2), B(10, 0), 5, -5, 0.0},          {B(0, 0, 2), B(10, 0), 5, 0, 4.9035},
        {B(0, 0, 2), B(10, 0), 20, 0, 10.0},         {B(0, 0, 0), B(10, 0), 5, 4, 4.0},
    };
    for (const Pripad &p : tab) {
        const double d = vzd_od_obrysu(p.x, p.y, p.a, p.c);
        EXPECT_NEAR(d, p.ocak, 1e-3) << p.x << "," << p.y << " r " << p.a.r;
        EXPECT_GE(d, 0.0);
    }
}

TEST(EndShape, PolygonFromTwoEnds)
{
    EXPECT_TRUE(rovnake_obrysy(_polygon({B(0, 0), B(0, 100)}, {B(500, 0), B(500, 100)}),
                               {B(0, 0), B(500, 0), B(500, 100), B(0, 100)}));
    // The rounding at the bottom of the left end comes back as the same arc, walked down.
    EXPECT_TRUE(
        rovnake_obrysy(_polygon({B(5, 0, -5), B(0, 5), B(0, 100)}, {B(500, 0, 5), B(505, 5), B(505, 100)}),
                       {B(5, 0), B(500, 0, 5), B(505, 5), B(505, 100), B(0, 100), B(0, 5, 5)}));
    // A face ending in a point at the bottom drops the first point.
    const Obrys bod = _polygon({B(0, 0), B(0, 100)}, {B(0, 0), B(100, 100)});
    EXPECT_TRUE(rovnake_obrysy(bod, {B(0, 0), B(100, 100), B(0, 100)}));
    // All points coincide: the uncleaned list comes back.
    EXPECT_EQ(_polygon({B(1, 1), B(1, 1)}, {B(1, 1), B(1, 1)}).size(), 4u);
}

TEST(EndShape, XAtHeight)
{
    const Obrys a{B(100, 0), B(110, 50), B(100, 100)};
    EXPECT_DOUBLE_EQ(*_x_na_vyske(a, 25), 105);
    EXPECT_DOUBLE_EQ(*_x_na_vyske(a, 75), 105);
    EXPECT_FALSE(_x_na_vyske(a, 0));
    EXPECT_FALSE(_x_na_vyske(a, 50));
    const Obrys b{B(100, 0), B(110, 50), B(100, 40), B(120, 100)};
    EXPECT_DOUBLE_EQ(*_x_na_vyske(b, 20), 104);
    EXPECT_FALSE(_x_na_vyske(b, 45));
    EXPECT_DOUBLE_EQ(*_x_na_vyske(b, 40), 108);
    EXPECT_DOUBLE_EQ(*_x_na_vyske(b, 70), 110);
    EXPECT_FALSE(_x_na_vyske({B(1, 1)}, 1));
}

TEST(OutlineCompare, MatchesModelUpToShiftWithinTolerance)
{
    const Obrys kres{B(10, 0), B(1010, 0), B(1010, 100), B(10, 100)};
    std::vector<Bod> model{{0, 0}, {1000.8, 0}, {1000, 100}, {0, 100.5}};
    EXPECT_TRUE(_zhodny(kres, &model));
    EXPECT_TRUE(_zhodny({B(1010, 100), B(1010, 0), B(10, 0), B(10, 100)}, &model)); // other start and sense
    std::vector<Bod> daleko{{0, 0}, {1000.8, 0}, {1000, 100}, {0, 101.2}};
    EXPECT_FALSE(_zhodny(kres, &daleko));
    EXPECT_FALSE(_zhodny(kres, nullptr));
    std::vector<Bod> prazdny;
    EXPECT_FALSE(_zhodny({}, &prazdny));
    EXPECT_TRUE(
        _zhodny({BU(10, 0, 0, 0), BU(1010, 0, 0, 0), BU(1010, 100, 0, 0), BU(10, 100, 0, 0)}, &model));
    EXPECT_FALSE(_zhodny({BU(10, 0, 0, 45), B(1010, 0), B(1010, 100), B(10, 100)}, &model));
    EXPECT_FALSE(_zhodny({B(10, 0, 20), B(1010, 0), B(1010, 100), B(10, 100)}, &model));
    EXPECT_FALSE(_zhodny({B(10, 0), B(500, 0), B(1010, 0), B(1010, 100), B(10, 100)}, &model));
}

TEST(OutlineCleanUp, RepeatsAndMidEdgePoints)
{
    EXPECT_TRUE(rovnake_obrysy(
        _bez_zdvojenych({B(0, 0), B(0, 0), B(50, 0), B(100, 0), B(100, 50), B(0, 50), B(0, 0)}),
        {B(0, 0), B(100, 0), B(100, 50), B(0, 50)}));
    const Obrys oblucik{B(0, 0, 40), B(50, 0), B(100, 0), B(100, 50), B(0, 50)};
    EXPECT_TRUE(rovnake_obrysy(_bez_zdvojenych(oblucik), oblucik));
    EXPECT_TRUE(rovnake_obrysy(_bez_zdvojenych({B(0, 0), B(100, 0), B(50, 0), B(100, 50), B(0, 50)}),
                               {B(0, 0), B(50, 0), B(100, 50), B(0, 50)}));
    EXPECT_EQ(_bez_zdvojenych({B(0, 0), B(1, 0), B(2, 0), B(3, 0)}).size(), 3u);
    EXPECT_EQ(_bez_zdvojenych({B(0, 0), B(1, 0), B(0, 1)}).size(), 3u);
    EXPECT_TRUE(_bez_zdvojenych({}).empty());
    // 1e-6 from the previous point is a repeat; 1e-6 from the first point is not.
    EXPECT_EQ(_bez_zdvojenych({B(0, 0), B(0, 1e-6), B(10, 0), B(0, 10)}).size(), 3u);
    EXPECT_EQ(_bez_zdvojenych({B(0, 1e-6), B(10, 0), B(10, 10), B(0, 0)}).size(), 4u);
}
