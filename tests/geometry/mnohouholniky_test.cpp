#include "geometry/mnohouholniky.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace rezy;

TEST(Polygon, Area)
{
    const std::vector<Bod> s{{1, 1}, {11, 1}, {11, 11}, {1, 11}, {1, 1}};
    EXPECT_EQ(plocha_obrysu(s), 100.0);
    EXPECT_EQ(plocha_obrysu(std::vector<Bod>(s.rbegin(), s.rend())), -100.0);
    EXPECT_EQ(plocha_obrysu(std::vector<Bod>(s.begin(), s.end() - 1)), 105.0);
    EXPECT_EQ(plocha_obrysu({}), 0.0);
    EXPECT_EQ(plocha_obrysu({{3, 4}}), 0.0);
}

TEST(Polygon, Crossing)
{
    EXPECT_TRUE(pretina({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_FALSE(pretina({0, 0}, {10, 0}, {5, 0}, {5, 5}));
    EXPECT_FALSE(pretina({0, 0}, {10, 0}, {10, 0}, {15, 5}));
    EXPECT_FALSE(pretina({0, 0}, {10, 0}, {5, 0}, {15, 0}));
    EXPECT_FALSE(pretina({0, 0}, {10, 0}, {5, 1e-11}, {5, 5}));
    EXPECT_TRUE(pretina({0, 0}, {10, 0}, {5, -1e-9}, {5, 5}));
}

TEST(Polygon, Inside)
{
    const std::vector<Bod> sq{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (const std::vector<Bod> &b : {sq, std::vector<Bod>(sq.rbegin(), sq.rend())}) {
        for (auto [x, y] : {std::pair{5.0, 5.0}, {5, 0}, {0, 5}, {0, 0}}) {
            EXPECT_TRUE(vo_vnutri(b, x, y)) << x << "," << y;
        }
        for (auto [x, y] : {std::pair{10.0, 0.0}, {10, 10}, {0, 10}, {10, 5}, {5, 10}, {-1, 5}, {11, 5}}) {
            EXPECT_FALSE(vo_vnutri(b, x, y)) << x << "," << y;
        }
    }
    const std::vector<Bod> tri{{0, 0}, {10, 0}, {5, 10}, {0, 0}};
    EXPECT_TRUE(vo_vnutri(tri, 5, 0));
    EXPECT_TRUE(vo_vnutri(tri, 2.5, 5));
    EXPECT_FALSE(vo_vnutri(tri, 7.5, 5));
    EXPECT_FALSE(vo_vnutri(tri, 5, 10));
}

TEST(Polygon, DistanceFromSegment)
{
    EXPECT_EQ(vzdialenost_od_useku(5, 5, {0, 0}, {10, 0}), 5.0);
    EXPECT_EQ(vzdialenost_od_useku(-3, 4, {0, 0}, {10, 0}), 5.0);
    EXPECT_EQ(vzdialenost_od_useku(13, 4, {0, 0}, {10, 0}), 5.0);
    EXPECT_EQ(vzdialenost_od_useku(4, 5, {1, 1}, {1, 1}), 5.0);
}
