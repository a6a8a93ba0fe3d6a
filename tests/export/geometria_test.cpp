// Bulge polylines of the plate export: bulge from a DSTV radius and the arc
// back from a bulge, area, length, reversal and extents (arc extremes in
// every quadrant checked against a dense sampling of the arc), whole circles
// and oval holes.
#include "export/plech_export.h"
#include "services/dstv_draw/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plech_export;

namespace {

constexpr double PI = std::numbers::pi;
const double Q = std::tan(PI / 8.0);

dstv_draw::model::ContourPoint bod(double x, double y, double r = 0.0, const char *ys = "")
{
    dstv_draw::model::ContourPoint p;
    p.x = x;
    p.y = y;
    p.radius = r;
    p.y_suffix = QString::fromLatin1(ys);
    return p;
}

void expect_krivka(const Krivka &a, const Krivka &b, double tol = 1e-9)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, tol) << "vertex " << i;
        EXPECT_NEAR(a[i].y, b[i].y, tol) << "vertex " << i;
        EXPECT_NEAR(a[i].bulge, b[i].bulge, tol) << "vertex " << i;
    }
}

// Extents of a curve by walking each arc in many small steps.
Rozsah rozsah_vzorkami(const Krivka &k)
{
    Rozsah r{1e300, 1e300, -1e300, -1e300};
    auto pridaj = [&r](double x, double y) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
    };
    for (std::size_t i = 0; i < k.size(); ++i) {
        const Vrchol &p = k[i];
        const Vrchol &q = k[(i + 1) % k.size()];
        pridaj(p.x, p.y);
        if (p.bulge == 0.0)
            continue;
        const Obluk o = oblúk({p.x, p.y}, {q.x, q.y}, p.bulge);
        for (int s = 0; s <= 20000; ++s) {
            const double a = o.a0 + o.th * s / 20000.0;
            pridaj(o.cx + o.r * std::cos(a), o.cy + o.r * std::sin(a));
        }
    }
    return r;
}

} // namespace

TEST(Bulge, FromDstvRadius)
{
    const double t15 = std::tan(PI / 12.0);
    struct Pripad
    {
        double r, ocakavany;
    } pripady[] = {{10, t15}, {-10, -t15}, {5, 1.0}, {4, 1.0}, {-4, -1.0}, {0, 0.0}, {1e-10, 0.0}};
    for (const auto &p : pripady)
        EXPECT_NEAR(bulge(0, 0, 10, 0, p.r), p.ocakavany, 1e-12) << "r " << p.r;
    EXPECT_EQ(bulge(3, 3, 3, 3, 10), 0.0) << "an edge without length is straight";
}

TEST(Bulge, ArcFromBulgeAndBack)
{
    struct Pripad
    {
        double bu, cx, cy, R, a0, th;
    } pripady[] = {
        {std::tan(PI / 12.0), 5, 8.660254037844386, 10, -2 * PI / 3, PI / 3},
        {-std::tan(PI / 12.0), 5, -8.660254037844386, 10, 2 * PI / 3, -PI / 3},
        {1.0, 5, 0, 5, PI, PI}, // start straight left of the centre: atan2 gives +pi or -pi
        {2.0, 5, -3.75, 6.25, std::atan2(3.75, -5.0), 4 * std::atan(2.0)},
    };
    for (const auto &p : pripady) {
        const Obluk o = oblúk({0, 0}, {10, 0}, p.bu);
        EXPECT_NEAR(o.cx, p.cx, 1e-9) << p.bu;
        EXPECT_NEAR(o.cy, p.cy, 1e-9) << p.bu;
        EXPECT_NEAR(o.r, p.R, 1e-9) << p.bu;
        EXPECT_NEAR(std::abs(o.a0), std::abs(p.a0), 1e-9) << p.bu;
        EXPECT_NEAR(o.th, p.th, 1e-9) << p.bu;
        // The arc ends at the edge's end point.
        EXPECT_NEAR(o.cx + o.r * std::cos(o.a0 + o.th), 10.0, 1e-9) << p.bu;
        EXPECT_NEAR(o.cy + o.r * std::sin(o.a0 + o.th), 0.0, 1e-9) << p.bu;
        // Back: the DSTV radius of the shorter arcs gives the same bulge.
        if (std::abs(p.bu) <= 1.0) {
            EXPECT_NEAR(bulge(0, 0, 10, 0, p.bu > 0 ? o.r : -o.r), p.bu, 1e-9);
        }
    }
}

TEST(KrivkaMiery, AreaLengthExtentsReversal)
{
    struct Pripad
    {
        const char *meno;
        Krivka k;
        double A, L;
        Rozsah r;
        Krivka otocena;
    } pripady[] = {
        {"square",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         100.0,
         40.0,
         {0, 0, 10, 10},
         {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}},
        {"two half circles", {{0, 0, 1}, {10, 0, 1}}, 25 * PI, 10 * PI, {0, -5, 10, 5}, {{0, 0, -1}, {10, 0, -1}}},
        {"square with a half circle on top",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}},
         100 + 12.5 * PI,
         30 + 5 * PI,
         {0, 0, 10, 15},
         {{0, 0, 0}, {0, 10, -1}, {10, 10, 0}, {10, 0, 0}}},
        {"quarter disc", {{10, 0, Q}, {0, 10, 0}, {0, 0, 0}}, 25 * PI, 20 + 5 * PI, {0, 0, 10, 10}, {}},
        {"clockwise slot",
         {{0, 0, -1}, {0, 10, 0}, {20, 10, -1}, {20, 0, 0}},
         -(200 + 25 * PI),
         40 + 10 * PI,
         {-5, 0, 25, 10},
         {}},
        {"one vertex", {{3, 4, 0}}, 0.0, 0.0, {3, 4, 3, 4}, {{3, 4, 0}}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        EXPECT_NEAR(plocha(p.k), p.A, 1e-9);
        EXPECT_NEAR(obvod(p.k), p.L, 1e-9);
        const Rozsah r = rozsah(p.k);
        EXPECT_NEAR(r.x0, p.r.x0, 1e-9);
        EXPECT_NEAR(r.y0, p.r.y0, 1e-9);
        EXPECT_NEAR(r.x1, p.r.x1, 1e-9);
        EXPECT_NEAR(r.y1, p.r.y1, 1e-9);
        const Krivka o = otoc(p.k);
        if (!p.otocena.empty()) {
            EXPECT_EQ(o, p.otocena);
        }
        EXPECT_NEAR(plocha(o), -p.A, 1e-9);
        EXPECT_NEAR(obvod(o), p.L, 1e-9);
        for (const Vrchol &v : o)
            EXPECT_FALSE(v.bulge == 0.0 && std::signbit(v.bulge)) << "no negative zero after reversal";
        EXPECT_EQ(otoc(o), p.k);
    }
    EXPECT_EQ(plocha({}), 0.0);
    EXPECT_EQ(obvod({}), 0.0);
    EXPECT_TRUE(otoc({}).empty());
    EXPECT_THROW(rozsah({}), std::invalid_argument);
    EXPECT_THROW(rozsah({{1, 1, 0.5}, {1, 1, 0}}), std::invalid_argument);
}

// Arcs of every sweep and direction, starting in each quadrant: the extents
// agree with a dense sampling of the arcs.
TEST(KrivkaMiery, ArcExtremesInEveryQuadrant)
{
    int pocet = 0;
    for (int kvadrant = 0; kvadrant < 4; ++kvadrant) {
        for (const double sweep : {0.3, 1.2, 2.0, 3.0, -0.3, -1.2, -2.0, -3.0}) {
            const double a0 = kvadrant * PI / 2 + 0.4;
            const double cx = 7, cy = -3, R = 12;
            const Vrchol a{cx + R * std::cos(a0), cy + R * std::sin(a0), std::tan(sweep / 4)};
            const Vrchol b{cx + R * std::cos(a0 + sweep), cy + R * std::sin(a0 + sweep), 0.0};
            const Krivka k{a, b};
            const Rozsah r = rozsah(k);
            const Rozsah v = rozsah_vzorkami(k);
            EXPECT_NEAR(r.x0, v.x0, 1e-5) << kvadrant << " " << sweep;
            EXPECT_NEAR(r.y0, v.y0, 1e-5) << kvadrant << " " << sweep;
            EXPECT_NEAR(r.x1, v.x1, 1e-5) << kvadrant << " " << sweep;
            EXPECT_NEAR(r.y1, v.y1, 1e-5) << kvadrant << " " << sweep;
            ++pocet;
        }
    }
    EXPECT_EQ(pocet, 32);
}

TEST(Kruh, WholeCircleFromArcs)
{
    const double s = 5.0;
    struct Pripad
    {
        const char *meno;
        Krivka k;
        std::optional<Kruh> ocakavany;
    } pripady[] = {
        {"two counter-clockwise halves", {{0, 0, 1}, {10, 0, 1}}, Kruh{5, 0, 5}},
        {"two clockwise halves", {{0, 0, -1}, {10, 0, -1}}, Kruh{5, 0, 5}},
        {"halves of opposite turn", {{0, 0, 1}, {10, 0, -1}}, std::nullopt},
        {"four quarters", {{s, 0, Q}, {0, s, Q}, {-s, 0, Q}, {0, -s, Q}}, Kruh{0, 0, 5}},
        {"270 and 90 degrees", {{s, 0, std::tan(3 * PI / 8)}, {0, -s, Q}}, Kruh{0, 0, 5}},
        {"one vertex", {{0, 0, 1}}, std::nullopt},
        {"a straight edge among arcs", {{s, 0, Q}, {0, s, Q}, {-s, 0, Q}, {0, -s, 0}}, std::nullopt},
        {"two circles' arcs", {{0, 0, 1}, {10, 0, Q}}, std::nullopt},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        const auto k = kruh(p.k);
        ASSERT_EQ(k.has_value(), p.ocakavany.has_value());
        if (k) {
            EXPECT_NEAR(k->x, p.ocakavany->x, 1e-9);
            EXPECT_NEAR(k->y, p.ocakavany->y, 1e-9);
            EXPECT_NEAR(k->r, p.ocakavany->r, 1e-9);
        }
    }
}

TEST(Kruh, TwoArcHoleOfAnNc1Contour)
{
    struct Pripad
    {
        const char *meno;
        std::vector<dstv_draw::model::ContourPoint> body;
        std::optional<Kruh> ocakavany;
    } pripady[] = {
        {"closed, rounded end", {bod(0, 0, 7), bod(13.99, 0, 7), bod(0, 0)}, Kruh{6.995, 0, 7}},
        {"chord too short", {bod(0, 0, 7), bod(13.97, 0, 7), bod(0, 0)}, std::nullopt},
        {"chord a little long", {bod(0, 0, 7), bod(14.01, 0, 7), bod(0, 0)}, Kruh{7.005, 0, 7}},
        {"exact, written as two points", {bod(10, 20, 7), bod(24, 20, 7)}, Kruh{17, 20, 7}},
        {"opposite turns", {bod(0, 0, 7), bod(14, 0, -7), bod(0, 0)}, std::nullopt},
        {"first radius zero", {bod(0, 0, 0), bod(14, 0, 7), bod(0, 0)}, std::nullopt},
        {"radii differ", {bod(0, 0, 7), bod(14, 0, 7.01), bod(0, 0)}, std::nullopt},
        {"third point not the closing one", {bod(0, 0, 7), bod(14, 0, 7), bod(0.006, 0)}, std::nullopt},
        {"corner reliefs ignored",
         {bod(0, 0, 7), bod(5, 5, 0, "t"), bod(14, 0, 7), bod(3, 3, 0, "w"), bod(0, 0)},
         Kruh{7, 0, 7}},
        {"empty", {}, std::nullopt},
        {"one point", {bod(1, 1, 7)}, std::nullopt},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        const auto k = kruh_dvoch_oblukov(p.body);
        ASSERT_EQ(k.has_value(), p.ocakavany.has_value());
        if (k) {
            EXPECT_NEAR(k->x, p.ocakavany->x, 1e-9);
            EXPECT_NEAR(k->y, p.ocakavany->y, 1e-9);
            EXPECT_NEAR(k->r, p.ocakavany->r, 1e-9);
        }
    }
}

TEST(Oval, OutlinesOfSlottedHoles)
{
    struct Pripad
    {
        const char *meno;
        double x, y, d, dx, dy, uhol;
        Krivka ocakavany;
    } pripady[] = {
        {"along x", 0, 0, 18, 30, 0, 0, {{0, -9, -1}, {0, 9, 0}, {30, 9, -1}, {30, -9, 0}}},
        {"along minus x", 0, 0, 18, -30, 0, 0, {{-30, -9, -1}, {-30, 9, 0}, {0, 9, -1}, {0, -9, 0}}},
        {"along y", 0, 0, 18, 0, 30, 0, {{9, 0, -1}, {-9, 0, 0}, {-9, 30, -1}, {9, 30, 0}}},
        {"along x turned 90", 0, 0, 18, 30, 0, 90, {{9, 0, -1}, {-9, 0, 0}, {-9, 30, -1}, {9, 30, 0}}},
        {"rounded rectangle",
         0,
         0,
         10,
         20,
         8,
         0,
         {{0, -5, -Q},
          {-5, 0, 0},
          {-5, 8, -Q},
          {0, 13, 0},
          {20, 13, -Q},
          {25, 8, 0},
          {25, 0, -Q},
          {20, -5, 0}}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        const Krivka k = ovál(p.x, p.y, p.d, p.dx, p.dy, p.uhol);
        expect_krivka(k, p.ocakavany, 1e-9);
        EXPECT_LT(plocha(k), 0.0) << "openings run clockwise";
    }
    const Rozsah r = rozsah(ovál(0, 0, 10, 20, 8));
    EXPECT_NEAR(r.x0, -5, 1e-9);
    EXPECT_NEAR(r.x1, 25, 1e-9);
    EXPECT_NEAR(r.y0, -5, 1e-9);
    EXPECT_NEAR(r.y1, 13, 1e-9);
    // Area of a slot: rectangle plus one circle.
    EXPECT_NEAR(std::abs(plocha(ovál(4, 7, 18, 30, 0, 33))), 30 * 18 + PI * 81, 1e-9);
}
