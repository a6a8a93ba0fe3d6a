// Circle through three points and extents of outlines with arc bulges.
#include "pomocne.h"

using namespace rezy;
using namespace test_pomoc;

TEST(Kruh3, KruhCezTriBody)
{
    for (const auto &[a, b, c] :
         {std::tuple{Bod{0, 0}, Bod{1, 1}, Bod{2, 0}}, std::tuple{Bod{0, 0}, Bod{2, 0}, Bod{1, 1}}}) {
        const auto k = detail::_kruh3(a, b, c);
        ASSERT_TRUE(k);
        EXPECT_NEAR(k->cx, 1.0, 1e-12);
        EXPECT_NEAR(k->cy, 0.0, 1e-12);
        EXPECT_NEAR(k->r, 1.0, 1e-12);
    }
}

TEST(Kruh3, ZiadnyKruhPreBodyNaPriamke)
{
    EXPECT_FALSE(detail::_kruh3({0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(detail::_kruh3({0, 0}, {0, 0}, {2, 0}));
    // A proper but tiny triangle: the threshold is absolute.
    EXPECT_FALSE(detail::_kruh3({0, 0}, {1e-5, 1e-5}, {2e-5, 0}));
    EXPECT_TRUE(detail::_kruh3({0, 0}, {1e-3, 1e-3}, {2e-3, 0}));
}

TEST(Kruh3, PolomerJeVzdialenostOdPrvehoBodu)
{
    const auto k = detail::_kruh3({100, 0}, {0, 100}, {-100, 0});
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->cx, 0.0, 1e-9);
    EXPECT_NEAR(k->cy, 0.0, 1e-9);
    EXPECT_NEAR(k->r, 100.0, 1e-9);
}

TEST(Rozsah, TabulkaObrysov)
{
    struct Pripad
    {
        const char *nazov;
        Obrys pts;
        Rozsah ocak;
    };
    const std::vector<Pripad> pripady = {
        {"rovne hrany", {B(0, 0), B(10, 0), B(10, 5), B(0, 5)}, {0, 10, 0, 5}},
        {"stvrtkruh", {B(10, 0, 10.0), B(0, 10)}, {0, 10, 0, 10}},
        {"polkruh ccw", {B(10, 0, 10.0), B(-10, 0)}, {-10, 10, 0, 10}},
        {"polkruh cw", {B(10, 0, -10.0), B(-10, 0)}, {-10, 10, -10, 0}},
        {"oblúk cez 90", {B(6, 8, 10.0), B(-6, 8)}, {-6, 6, 8, 10}},
        {"oblúk cw stred hore", {B(6, 8, -10.0), B(-6, 8)}, {-6, 6, 6, 8}},
        {"ccw nadol", {B(0, 0, 5.0), B(10, 0)}, {0, 10, -5, 0}},
        {"cw nahor", {B(0, 0, -5.0), B(10, 0)}, {0, 10, 0, 5}},
        {"polomer kratsi ako polovica tetivy", {B(0, 0, 4.0), B(10, 0)}, {0, 10, 0, 0}},
        {"zaobleny roh medzi osami",
         {B(0, 0), B(100, 0), B(100, 40, 20.0), B(80, 60), B(0, 60)},
         {0, 100, 0, 60}},
        {"jeden bod", {B(3, 4, 7.0)}, {3, 3, 4, 4}},
        // The last point's radius belongs to the edge back to the first point.
        {"uzatvaracia hrana", {B(-10, 0), B(10, 0, -10.0)}, {-10, 10, -10, 0}},
    };
    for (const Pripad &p : pripady) {
        const Rozsah r = _rozsah(p.pts);
        EXPECT_NEAR(r.x_min, p.ocak.x_min, 1e-9) << p.nazov;
        EXPECT_NEAR(r.x_max, p.ocak.x_max, 1e-9) << p.nazov;
        EXPECT_NEAR(r.y_min, p.ocak.y_min, 1e-9) << p.nazov;
        EXPECT_NEAR(r.y_max, p.ocak.y_max, 1e-9) << p.nazov;
        const auto [x0, x1] = _rozsah_x(p.pts);
        EXPECT_EQ(x0, r.x_min) << p.nazov;
        EXPECT_EQ(x1, r.x_max) << p.nazov;
    }
}

TEST(Rozsah, PrazdnyObrysJeChyba)
{
    EXPECT_THROW(_rozsah({}), ChybaObrysu);
    EXPECT_THROW(_rozsah_x({}), ChybaObrysu);
}
