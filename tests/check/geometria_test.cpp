// Outline points with arcs, corner reliefs, polygon tests and the wall/fillet bands.
#include "check/samokontrola.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace samokontrola;
using namespace samokontrola::detail;
using dstv_draw::model::Contour;
using dstv_draw::model::ContourPoint;

namespace {

ContourPoint bod(double x, double y, double r = 0.0, const QString &ys = QString())
{
    ContourPoint p;
    p.x = x;
    p.y = y;
    p.radius = r;
    p.y_suffix = ys;
    return p;
}

Contour kontura(std::vector<ContourPoint> body)
{
    return Contour{"AK", "v", std::move(body)};
}

double vzd_od(Bod p, double cx, double cy)
{
    return std::hypot(p.x - cx, p.y - cy);
}

TEST(BodyObrysu, StraightOutlineUnchanged)
{
    const Body b = body_obrysu(kontura({bod(0, 0), bod(10, 0), bod(10, 5)}));
    EXPECT_EQ(b, (Body{{0, 0}, {10, 0}, {10, 5}}));
    EXPECT_TRUE(body_obrysu(kontura({})).empty());
}

TEST(BodyObrysu, HalfCircleThroughItsLowestPointTwice)
{
    const Body b = body_obrysu(kontura({bod(0, 0, 10), bod(20, 0)}));
    ASSERT_EQ(b.size(), 20u);
    EXPECT_EQ(b.front(), (Bod{0, 0}));
    EXPECT_EQ(b.back(), (Bod{20, 0}));
    int spodne = 0;
    for (std::size_t i = 1; i + 1 < b.size(); ++i) {
        EXPECT_NEAR(vzd_od(b[i], 10, 0), 10.0, 1e-9);
        EXPECT_LT(b[i].y, 0.0); // below the chord
        if (std::abs(b[i].x - 10) < 1e-9 && std::abs(b[i].y + 10) < 1e-9) {
            ++spodne;
        }
    }
    EXPECT_EQ(spodne, 2);
    // Angles run 190, 200, ... so x grows along the arc.
    EXPECT_NEAR(b[1].x, 10 + 10 * std::cos(190 * M_PI / 180), 1e-9);

    const Body m = body_obrysu(kontura({bod(0, 0, -10), bod(20, 0)}));
    ASSERT_EQ(m.size(), 20u);
    for (std::size_t i = 1; i + 1 < m.size(); ++i) {
        EXPECT_GT(m[i].y, 0.0);
    }
    EXPECT_NEAR(m[1].x, 10 + 10 * std::cos(170 * M_PI / 180), 1e-9);
}

TEST(BodyObrysu, RadiusShortOfHalfChord)
{
    const Body a = body_obrysu(kontura({bod(0, 0, 9.995), bod(20, 0)}));
    ASSERT_GT(a.size(), 2u);
    for (std::size_t i = 1; i + 1 < a.size(); ++i) {
        EXPECT_NEAR(vzd_od(a[i], 10, 0), 9.995, 1e-9);
    }
    EXPECT_EQ(body_obrysu(kontura({bod(0, 0, 9.98), bod(20, 0)})).size(), 2u);
}

TEST(BodyObrysu, StepsAndAxisDirections)
{
    auto na = [](double deg) {
        return Bod{10 * std::cos(deg * M_PI / 180), 10 * std::sin(deg * M_PI / 180)};
    };
    const Bod p = na(10);
    const Bod q = na(105);
    const Body b = body_obrysu(kontura({bod(p.x, p.y, 10), bod(q.x, q.y)}));
    ASSERT_EQ(b.size(), 11u);
    bool pri_90 = false;
    for (const Bod &x : b) {
        pri_90 = pri_90 || (std::abs(x.x) < 1e-9 && std::abs(x.y - 10) < 1e-9);
    }
    EXPECT_TRUE(pri_90);

    const Bod r = na(20);
    const Bod s = na(35);
    const Body c = body_obrysu(kontura({bod(r.x, r.y, 10), bod(s.x, s.y)}));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[1].x, na(27.5).x, 1e-9);

    const Body d = body_obrysu(kontura({bod(0, 0, 10), bod(10, 0)}));
    bool najnizsi = false;
    for (const Bod &x : d) {
        najnizsi = najnizsi || (std::abs(x.x - 5) < 1e-6 && std::abs(x.y + 1.339746) < 1e-6);
    }
    EXPECT_TRUE(najnizsi);

    EXPECT_EQ(body_obrysu(kontura({bod(3, 3, 5), bod(3, 3)})).size(), 2u);
    EXPECT_EQ(body_obrysu(kontura({bod(0, 0), bod(3, 3, 5)})).size(), 2u);
}

TEST(BezReliefov, ReliefReplacedBySharpCorner)
{
    const Contour c = kontura(
        {bod(0, 0), bod(95, 0, -5), bod(100, 0, -5, "w"), bod(100, 5), bod(100, 50), bod(0, 50), bod(0, 0)});
    const Contour o = bez_reliefov(c);
    ASSERT_EQ(o.points.size(), 5u);
    const std::vector<std::pair<double, double>> ocakavane{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(o.points[i].x, ocakavane[i].first);
        EXPECT_EQ(o.points[i].y, ocakavane[i].second);
    }
    EXPECT_EQ(o.points[1].radius, 0.0);
    EXPECT_TRUE(o.points[1].y_suffix.isEmpty());

    // Suffix t, several arc points on the circle after the corner.
    const Contour t = kontura({bod(0, 0), bod(95, 0, -5), bod(100, 0, -5, "t"), bod(103, 4, 3), bod(100, 5),
                               bod(100, 50), bod(0, 50), bod(0, 0)});
    EXPECT_EQ(bez_reliefov(t).points.size(), 5u);

    // No relief: the same outline; "W" and "wt" are no relief marks.
    for (const char *ys : {"W", "wt", ""}) {
        const Contour n = kontura({bod(0, 0), bod(95, 0, -5), bod(100, 0, -5, ys), bod(100, 5), bod(0, 0)});
        EXPECT_EQ(bez_reliefov(n), n) << ys;
    }
    // A neighbour 0.06 off the circle, or one before the corner with a straight edge, stays.
    const Contour d = kontura({bod(0, 0), bod(95, 0), bod(100, 0, -5, "w"), bod(100, 5.06), bod(0, 0)});
    EXPECT_EQ(bez_reliefov(d).points.size(), 5u);
}

TEST(Pasy, Ipe120)
{
    const auto steny = zakazane_pasy("I", "v", 120, 64, 6.3, 4.4);
    ASSERT_EQ(steny.size(), 2u);
    EXPECT_EQ(steny[0], (Pas{0, 6.3, "spodnej pásnice"}));
    EXPECT_EQ(steny[1].nazov, "hornej pásnice");
    EXPECT_NEAR(steny[1].y0, 113.7, 1e-9);
    const auto zaobl = zaoblenia("I", "v", 120, 64, 6.3, 4.4, 7);
    ASSERT_EQ(zaobl.size(), 2u);
    EXPECT_NEAR(zaobl[0].y1, 10.967, 1e-3);
    EXPECT_NEAR(zaobl[1].y0, 109.033, 1e-3);
    EXPECT_EQ(zaobl[0].nazov, "spodnej pásnici");
    const auto po = zakazane_pasy("I", "o", 120, 64, 6.3, 4.4);
    ASSERT_EQ(po.size(), 1u);
    EXPECT_NEAR(po[0].y0, 29.8, 1e-9);
    EXPECT_NEAR(po[0].y1, 34.2, 1e-9);
    const auto zo = zaoblenia("I", "u", 120, 64, 6.3, 4.4, 7);
    ASSERT_EQ(zo.size(), 2u);
    EXPECT_NEAR(zo[0].y0, 25.133, 1e-3);
    EXPECT_NEAR(zo[1].y1, 38.867, 1e-3);
}

TEST(Pasy, ByProfile)
{
    EXPECT_EQ(zakazane_pasy("U", "h", 100, 50, 8, 6).size(), 2u);
    EXPECT_TRUE(zaoblenia("U", "h", 100, 50, 8, 6, 8).empty());
    EXPECT_EQ(zakazane_pasy("U", "o", 100, 50, 8, 6), (std::vector<Pas>{{0, 6, "stojiny"}}));
    EXPECT_EQ(zakazane_pasy("M", "o", 100, 50, 5, 4),
              (std::vector<Pas>{{0, 4, "bočnej steny"}, {46, 50, "bočnej steny"}}));
    EXPECT_EQ(zakazane_pasy("M", "v", 100, 50, 5, 4).size(), 2u);
    EXPECT_TRUE(zaoblenia("M", "v", 100, 50, 5, 4, 5).empty());
    EXPECT_EQ(zakazane_pasy("L", "u", 60, 60, 6, 6), (std::vector<Pas>{{0, 6, "druhého ramena"}}));
    EXPECT_TRUE(zakazane_pasy("L", "v", 60, 60, 0, 6).empty());
    EXPECT_EQ(zaoblenia("L", "v", 60, 60, 0, 6, 6), (std::vector<Pas>{{0, 4, "druhom ramene"}}));
    EXPECT_TRUE(zakazane_pasy("I", "v", 200, 100, 0, 5).empty());
    EXPECT_EQ(zaoblenia("I", "v", 200, 100, 0, 5, 12).size(), 2u);
    for (const char *kod : {"C", "T", "RO", "RU", "B", "SO"}) {
        for (const char *f : {"v", "o", "u", "h"}) {
            EXPECT_TRUE(zakazane_pasy(kod, f, 100, 50, 8, 6).empty());
            EXPECT_TRUE(zaoblenia(kod, f, 100, 50, 8, 6, 10).empty());
        }
    }
    EXPECT_TRUE(zaoblenia("I", "v", 200, 100, 8, 5, 0).empty());
}

TEST(Pasy, FlangeAtXAndWebCutOut)
{
    MapaObrysov obrysy;
    EXPECT_TRUE(pasnica_pri_x(obrysy, "u", 3));
    obrysy.push_back({"u", {Body{{0, 0}, {500, 0}, {500, 50}, {0, 50}, {0, 0}}}});
    EXPECT_TRUE(pasnica_pri_x(obrysy, "u", 500.005));
    EXPECT_TRUE(pasnica_pri_x(obrysy, "u", -0.005));
    EXPECT_FALSE(pasnica_pri_x(obrysy, "u", 500.02));
    obrysy[0].second.push_back(Body{{600, 0}, {900, 0}, {900, 50}, {600, 50}, {600, 0}});
    EXPECT_FALSE(pasnica_pri_x(obrysy, "u", 550));
    EXPECT_TRUE(pasnica_pri_x(obrysy, "u", 700));

    const std::vector<Body> ik{Body{{100, 20}, {200, 20}, {200, 191.5}, {100, 191.5}, {100, 20}}};
    EXPECT_FALSE(stojina_vyrezana({}, "o", 200, 8.5, 120, 140));
    EXPECT_TRUE(stojina_vyrezana(ik, "o", 200, 8.5, 120, 140));
    EXPECT_FALSE(stojina_vyrezana(ik, "v", 200, 8.5, 120, 140));
    EXPECT_FALSE(stojina_vyrezana(ik, "o", 200, 8.5, 99.98, 140));
    EXPECT_FALSE(stojina_vyrezana(ik, "o", 200, 8.5, 120, 200.02));
    EXPECT_FALSE(stojina_vyrezana(ik, "u", 200, 8.5, 120, 140));
    const std::vector<Body> nizsie{Body{{100, 20}, {200, 20}, {200, 191.48}, {100, 191.48}, {100, 20}}};
    EXPECT_FALSE(stojina_vyrezana(nizsie, "o", 200, 8.5, 120, 140));
}

TEST(Kolizia, RecognisedByEnding)
{
    EXPECT_TRUE(je_kolizia("diera v x=1 y=2 Ø3: zasahuje za koniec dielu — tak je to nakreslené, overiť"));
    EXPECT_TRUE(je_kolizia("x: v zaoblení pri stojine — vrták/ razník overiť"));
    EXPECT_FALSE(je_kolizia("tak je to nakreslené, overiť a ešte niečo"));
    EXPECT_FALSE(
        je_kolizia("diery v x=1/2 y=3/4: prekrývajú sa — tak je to nakreslené (dve kružnice), overiť"));
}

} // namespace
