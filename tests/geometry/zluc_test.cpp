// Merging of walked pieces into outline points, and the recomputation of
// arcs that absorbed kinked segments.
#include "pomocne.h"

#include <numbers>

using namespace rezy;
using namespace test_pomoc;

namespace {

constexpr double TOL = 0.05;
using Stredy = std::vector<std::optional<Bod>>;

Bod na_kruhu(Bod c, double r, double uhol_stupne)
{
    const double a = uhol_stupne * std::numbers::pi / 180.0;
    return Bod{c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

} // namespace

TEST(Zluc, TetivyZaoblenehoRohuSaPripojaKOblúku)
{
    // Rectangle 100 x 50, top right corner R10 around (90, 40) drawn as a chord,
    // an arc from 10 to 80 degrees and another chord.
    const Bod c{90, 40};
    const Bod p10 = na_kruhu(c, 10, 10), p80 = na_kruhu(c, 10, 80);
    const std::vector<Bod> pts = {{0, 0}, {100, 0}, {100, 40}, p10, p80, {90, 50}, {0, 50}, {0, 0}};
    const std::vector<double> rads = {0, 0, 0, 10, 0, 0, 0};
    const Stredy stredy = {std::nullopt, std::nullopt, std::nullopt, c,
                           std::nullopt, std::nullopt, std::nullopt};
    const Obrys ocak = {B(0, 0), B(100, 0), B(100, 40, 10), B(90, 50), B(0, 50), B(0, 0)};
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 50), ocak));
    // The chord ends lie on the circle: no kink, the recomputation leaves it alone.
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 50, true), ocak));
}

TEST(Zluc, DotycnicovyKusOstavaRovny)
{
    // 1:5, drawn radius 1.3 and a 0.2 piece along the tangent.
    const std::vector<Bod> pts = {{1.3, 0}, {0, 1.3}, {-0.2, 1.3}};
    const Obrys ocak = {B(1.3, 0, 1.3), B(0, 1.3), B(-0.2, 1.3)};
    EXPECT_TRUE(
        rovnake_obrysy(detail::_zluc(pts, {1.3, 0}, {Bod{0, 0}, std::nullopt}, TOL, 10, false, 5.0), ocak));
}

TEST(Zluc, PredbezneSpojenieSMierkou)
{
    // 1:10, a 72 degree arc of R 0.4 around (6.6, 0.1), an 18 degree chord to
    // (7, 0.1) and a 0.1 piece to (7, 0) (drawn units).
    const Bod c{6.6, 0.1};
    const Bod p18{6.9804, 0.2236};
    const std::vector<Bod> pts = {{6.6, 0.5}, p18, {7.0, 0.1}, {7.0, 0.0}};
    const std::vector<double> rads = {-0.4, 0, 0};
    const Stredy stredy = {c, std::nullopt, std::nullopt};
    // With the scale, chord and piece become one straight edge; the arc stays 72 degrees.
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 1, false, 10.0),
                               {B(6.6, 0.5, -0.4), B(p18.x, p18.y), B(7, 0)}));
    // Without it the chord and the piece (exactly 2 x tol long) join the arc.
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 1), {B(6.6, 0.5, -0.4), B(7, 0)}));
}

TEST(Zluc, BodyNaPriamkeSoZohladnenimMierky)
{
    struct Pripad
    {
        double odchylka;
        std::optional<double> mm;
        size_t bodov;
    };
    const std::vector<Pripad> pripady = {
        {0.009, 10.0, 2},                                          // 0.09 mm off at 1:10: removed
        {0.0106, 10.0, 3},                                         // 0.106 mm: stays
        {0.03, std::nullopt, 2}, {0.03, 10.0, 3}, {0.049, 1.0, 2}, // at 1:1 the limit is tol itself
        {0.051, 1.0, 3},
    };
    for (const Pripad &p : pripady) {
        const auto out = detail::_zluc({{0, 0}, {5, p.odchylka}, {10, 0}}, {0, 0},
                                       {std::nullopt, std::nullopt}, TOL, 1, false, p.mm);
        EXPECT_EQ(out.size(), p.bodov) << p.odchylka;
    }
}

TEST(Zluc, ZlozenaUseckaSaNepripojiKOblúku)
{
    // Two collinear pieces from (6, -8) (on the circle) to (10, 0), then an arc.
    const std::vector<Bod> pts = {{6, -8}, {8, -4}, {10, 0}, {0, 10}};
    const std::vector<double> rads = {0, 0, 10};
    const Stredy stredy = {std::nullopt, std::nullopt, Bod{0, 0}};
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 1, false, 1.0),
                               {B(6, -8), B(10, 0, 10), B(0, 10)}));
    // A single drawn segment from the same point is absorbed.
    EXPECT_TRUE(rovnake_obrysy(
        detail::_zluc({{6, -8}, {10, 0}, {0, 10}}, {0, 10}, {std::nullopt, Bod{0, 0}}, TOL, 1, false, 1.0),
        {B(6, -8, 10), B(0, 10)}));
}

TEST(Zluc, PrvyOblukUzavretehoChoduNepohltiPoslednuHranu)
{
    const Bod q = na_kruhu({0, 0}, 10, 210);
    const std::vector<Bod> pts = {{10, 0}, {0, 10}, {-5, 5}, q, {10, 0}};
    const std::vector<double> rads = {10, 0, 0, 0};
    const Stredy stredy = {Bod{0, 0}, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc(pts, rads, stredy, TOL, 1),
                               {B(10, 0, 10), B(0, 10), B(-5, 5), B(q.x, q.y), B(10, 0)}));
}

TEST(Zluc, JedinyBodDvakrat)
{
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc({{3, 4}}, {}, {}, TOL, 1), {B(3, 4), B(3, 4)}));
}

TEST(Zluc, OblukNadPolkruhDostaneStrednyBod)
{
    // A 270 degree arc cannot be one outline edge (the form means the shorter
    // arc): it is written as two edges of 135 degrees.
    const auto out = detail::_zluc({{10, 0}, {0, -10}}, {10}, {Bod{0, 0}}, TOL, 1);
    const Bod m = na_kruhu({0, 0}, 10, 135);
    EXPECT_TRUE(rovnake_obrysy(out, {B(10, 0, 10), B(m.x, m.y, 10), B(0, -10)}));
    // Clockwise the same way.
    const auto cw = detail::_zluc({{10, 0}, {0, 10}}, {-10}, {Bod{0, 0}}, TOL, 1);
    const Bod m2 = na_kruhu({0, 0}, 10, -135);
    EXPECT_TRUE(rovnake_obrysy(cw, {B(10, 0, -10), B(m2.x, m2.y, -10), B(0, 10)}));
    // A half circle stays one edge.
    EXPECT_TRUE(rovnake_obrysy(detail::_zluc({{10, 0}, {-10, 0}}, {10}, {Bod{0, 0}}, TOL, 1),
                               {B(10, 0, 10), B(-10, 0)}));
}

// ---------------------------------------------------------------------------
// Recomputation of arcs that absorbed a kinked segment

TEST(PrepocetOblukov, ValcovyRez)
{
    // Cylindrical end cut: corners (503.2, -25) and (503.2, 25), arc R39 around
    // (532.5, 0) through the inner polygon vertices, walked clockwise.
    const Bod c{532.5, 0};
    const std::vector<Bod> pts = {{503.2, -25}, {496.47, -14.928}, {496.47, 14.928}, {503.2, 25}};
    const std::vector<double> rads = {0, -39, 0};
    const Stredy stredy = {std::nullopt, c, std::nullopt};
    const auto s = detail::_zluc(pts, rads, stredy, TOL, 50, true);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].r, -37.0665, 1e-4);
    EXPECT_EQ(s[0].x, 503.2);
    EXPECT_EQ(s[1].y, 25);
    // Without the recomputation the arc keeps its drawn radius.
    const auto bez = detail::_zluc(pts, rads, stredy, TOL, 50, false);
    ASSERT_EQ(bez.size(), 2u);
    EXPECT_EQ(bez[0].r, -39);
}

TEST(PrepocetOblukov, KoniecMimoKruhuSaPosunieNaKruh)
{
    const Bod p = na_kruhu({0, 0}, 10, -20); // (9.3969, -3.4202)
    const std::vector<Bod> pts = {{0, 10}, p, {7.2125, -7.2125}, {5, -8}};
    const auto s = detail::_zluc(pts, {-10, 0, 0}, {Bod{0, 0}, std::nullopt, std::nullopt}, TOL, 1, true);
    EXPECT_TRUE(rovnake_obrysy(s, {B(0, 10, -10), B(6.7519, -7.3764), B(5, -8)}, 1e-4));

    // As the last edge: no outer neighbour, the end moves horizontally.
    const auto k =
        detail::_zluc({{0, 10}, p, {7.2125, -7.2125}}, {-10, 0}, {Bod{0, 0}, std::nullopt}, TOL, 1, true);
    EXPECT_TRUE(rovnake_obrysy(k, {B(0, 10, -10), B(6.9268, -7.2125)}, 1e-4));
}

TEST(PrepocetOblukov, PlochyOblukSaNemeni)
{
    // Arc R100 around (0, -100) from 95 to 85 degrees (clockwise) absorbs kinked
    // segments out to (+-15, -0.45); its top lies 0.45 from the new chord, within tol 0.5.
    const Bod c{0, -100};
    const Bod a = na_kruhu(c, 100, 95), b = na_kruhu(c, 100, 85);
    const std::vector<Bod> pts = {{-15, -0.45}, a, b, {15, -0.45}};
    const auto s = detail::_zluc(pts, {0, -100, 0}, {std::nullopt, c, std::nullopt}, 0.5, 1, true);
    EXPECT_TRUE(rovnake_obrysy(s, {B(-15, -0.45, -100), B(15, -0.45)}));
}

TEST(PrepocetOblukov, PriamoVolany)
{
    // The caller's lists are changed in place: radius through the new ends and
    // the deepest point of the drawn arc.
    std::vector<Bod> pts = {{503.2, -25}, {503.2, 25}};
    std::vector<double> rads = {-39};
    const std::vector<std::optional<std::pair<Bod, Bod>>> kresba = {
        std::pair{Bod{496.47, -14.928}, Bod{496.47, 14.928}}};
    detail::_prepocet_oblukov(pts, rads, {Bod{532.5, 0}}, kresba, {true}, TOL);
    EXPECT_NEAR(rads[0], -37.0665, 1e-4);
    // Without the kink flag nothing happens.
    rads = {-39};
    detail::_prepocet_oblukov(pts, rads, {Bod{532.5, 0}}, kresba, {false}, TOL);
    EXPECT_EQ(rads[0], -39);
}
