// Contour geometry: arc points, orientation, outline rows, circle recognition.
#include "services/dstv_draw/obrys.h"

#include "tlac.h"

#include <gtest/gtest.h>

using namespace dstv_draw;
using namespace dstv_draw::obrys;
using model::Contour;
using model::ContourPoint;

namespace {
Contour kontura(const QString &kind, std::initializer_list<std::tuple<double, double, double>> riadky)
{
    Contour c{kind, "v", {}};
    for (const auto &[x, y, r] : riadky) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        p.radius = r;
        c.points.push_back(p);
    }
    return c;
}
} // namespace

TEST(Obrys, ArcPoints)
{
    struct Pripad
    {
        double ax, ay, bx, by, r;
        int n;
        std::vector<std::pair<std::size_t, Bod>> body; // index, expected point
    };
    const std::vector<Pripad> pripady{
        {0, 0, 2, 0, 1, 16, {{7, {1, -1}}, {15, {2, 0}}}},
        {0, 0, 2, 0, -1, 16, {{7, {1, 1}}, {15, {2, 0}}}},
        {0, 0, 2, 0, 0.5, 16, {{7, {1, -1}}}},
        {10, 0, 0, 10, 10, 4, {{0, {9.2388, 3.8268}}, {1, {7.0711, 7.0711}}, {2, {3.8268, 9.2388}}, {3, {0, 10}}}},
        {10, 0, 0, 10, -10, 4, {{0, {6.1732, 0.7612}}, {1, {2.9289, 2.9289}}, {2, {0.7612, 6.1732}}, {3, {0, 10}}}},
    };
    for (const Pripad &p : pripady) {
        const auto b = oblukove_body(p.ax, p.ay, p.bx, p.by, p.r, p.n);
        ASSERT_EQ(b.size(), std::size_t(p.n)) << p.r;
        for (const auto &[i, o] : p.body) {
            EXPECT_NEAR(b[i].first, o.first, 1e-4) << p.r << " " << i;
            EXPECT_NEAR(b[i].second, o.second, 1e-4) << p.r << " " << i;
        }
    }
    EXPECT_EQ(oblukove_body(0, 0, 2, 0, 5e-07), (std::vector<Bod>{{2, 0}}));
    EXPECT_EQ(oblukove_body(3, 3, 3, 3, 10), (std::vector<Bod>{{3, 3}}));
}

TEST(Obrys, OrientationRowsAndCircles)
{
    const Contour stvorec = kontura("AK", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    const Contour naopak = kontura("AK", {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    Contour ik = naopak;
    ik.kind = "IK";
    EXPECT_EQ(smer_obrysu(stvorec), 1.0);
    EXPECT_EQ(smer_obrysu(naopak), -1.0);
    EXPECT_EQ(smer_obrysu(ik), 1.0);
    EXPECT_EQ(smer_obrysu(kontura("AK", {{0, 0, 15}, {30, 0, 15}})), 1.0);

    Contour s_t = stvorec;
    s_t.points[2].y_suffix = "t";
    s_t.points[1].y_suffix = "o";
    EXPECT_EQ(body_obrysu(s_t).size(), 3u);

    const Kruh k{15, 0, 30};
    EXPECT_EQ(kruh_obrysu(kontura("IK", {{0, 0, 15}, {30, 0, 15}})), k);
    EXPECT_EQ(kruh_obrysu(kontura("IK", {{0, 0, 15}, {30, 0, 15}, {0, 0, 0}})), k);
    EXPECT_EQ(kruh_obrysu(kontura("IK", {{0, 0, -15}, {30, 0, -15}})), k);
    EXPECT_EQ(kruh_obrysu(kontura("AK", {{30, 0, 15}, {0, 0, 15}})), k);
    EXPECT_FALSE(kruh_obrysu(kontura("IK", {{0, 0, 0.2}, {0.4, 0, 0.2}})));
    EXPECT_FALSE(kruh_obrysu(kontura("IK", {{0, 0, 0}, {20, 0, 5}, {20, 10, 0}, {0, 10, 5}})));
    EXPECT_FALSE(kruh_obrysu(stvorec));
}
