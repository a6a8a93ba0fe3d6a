#include "geometry/retaz_kot.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace tekla_dxf;

namespace {

Geo bez_kresby()
{
    return [](Uzol) -> std::optional<double> { return std::nullopt; };
}

Geo z_mapy(std::map<Uzol, double> m)
{
    return [m](Uzol u) -> std::optional<double> {
        auto it = m.find(u);
        if (it == m.end())
            return std::nullopt;
        return it->second;
    };
}

} // namespace

TEST(LineKinds, FullAndAxis)
{
    EXPECT_TRUE(_plna(std::nullopt));
    EXPECT_TRUE(_plna(QString()));
    EXPECT_TRUE(_plna(QStringLiteral("ByLayer")));
    EXPECT_TRUE(_plna(QStringLiteral("continuous")));
    EXPECT_TRUE(_plna(QStringLiteral("BYBLOCK")));
    EXPECT_FALSE(_plna(QStringLiteral("HIDDEN")));
    EXPECT_FALSE(_plna(QStringLiteral("DASHED")));
    EXPECT_FALSE(_plna(QStringLiteral("CENTER")));

    EXPECT_FALSE(_os(std::nullopt));
    EXPECT_FALSE(_os(QString()));
    EXPECT_TRUE(_os(QStringLiteral("Center")));
    EXPECT_TRUE(_os(QStringLiteral("CENTER2")));
    EXPECT_TRUE(_os(QStringLiteral("CENTERX2")));
    EXPECT_TRUE(_os(QStringLiteral("DOT3")));
    EXPECT_FALSE(_os(QStringLiteral("DASHDOT")));
    EXPECT_FALSE(_os(QStringLiteral("CONTINUOUS")));
}

TEST(Uncertainty, DecimalsShown)
{
    const std::vector<std::tuple<double, int, double>> pripady = {
        {45.0, 0, 0.51},       {1594.9, 1, 0.06},     {1684.85, 2, 0.015}, {12.125, 3, 0.0105},
        {0.33333, 4, 0.01005}, {0.0, 0, 0.51},        {-2.5, 1, 0.06},     {1594.9000000001, 1, 0.06},
        {0.1 + 0.2, 1, 0.06},  {1.23456, 4, 0.01005},
    };
    for (const auto &[v, d, n] : pripady) {
        EXPECT_EQ(_desatinne(v), d) << v;
        EXPECT_NEAR(_neistota(v), n, 1e-12) << v;
    }
}

TEST(ChainSolver, NoDimensionsGivesAnchors)
{
    const std::map<Uzol, Hodnota> kotvy{{0, {0.0, 0.0}}, {3, {10.0, 0.5}}};
    const VysledokRetaze v = _retaz_kot(kotvy, {}, bez_kresby());
    EXPECT_EQ(v.hodnoty, kotvy);
    EXPECT_TRUE(v.rozsahy.empty());
    EXPECT_TRUE(v.spravy.isEmpty());
}

TEST(ChainSolver, LeastUncertainPathWins)
{
    const VysledokRetaze v =
        _retaz_kot({{0, {0.0, 0.0}}}, {{0, 1, 1594.9}, {0, 2, 90.0}, {2, 1, 1504.9}}, bez_kresby());
    EXPECT_NEAR(v.hodnoty.at(1).hodnota, 1594.9, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(1).neistota, 0.06, 1e-12);
    EXPECT_NEAR(v.hodnoty.at(2).hodnota, 90.0, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(2).neistota, 0.12, 1e-12);
    EXPECT_TRUE(v.spravy.isEmpty());
}

TEST(ChainSolver, ContradictionWithinRoundingTakesDrawingInsideRange)
{
    const VysledokRetaze v =
        _retaz_kot({{0, {0.0, 0.0}}, {3, {1984.4, 0.06}}}, {{0, 1, 944.9}, {1, 2, 94.7}, {2, 3, 944.9}},
                   z_mapy({{1, 944.85}, {2, 1039.55}}));
    EXPECT_TRUE(v.spravy.isEmpty());
    ASSERT_EQ(v.rozsahy.size(), 2u);
    EXPECT_NEAR(v.rozsahy.at(1).lo, 944.84, 1e-9);
    EXPECT_NEAR(v.rozsahy.at(1).hi, 944.96, 1e-9);
    EXPECT_NEAR(v.rozsahy.at(2).lo, 1039.48, 1e-9);
    EXPECT_NEAR(v.rozsahy.at(2).hi, 1039.62, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(1).hodnota, 944.85, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(1).neistota, 0.06, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(2).hodnota, 1039.55, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(2).neistota, 0.07, 1e-9);
}

TEST(ChainSolver, ContradictionBeyondRoundingIsReported)
{
    const VysledokRetaze v =
        _retaz_kot({{0, {0.0, 0.0}}, {2, {100.0, 0.0}}}, {{0, 1, 50.0}, {1, 2, 52.0}}, z_mapy({{1, 49.0}}));
    EXPECT_NEAR(v.hodnoty.at(1).hodnota, 50.0, 1e-9);
    EXPECT_NEAR(v.hodnoty.at(1).neistota, 0.51, 1e-12);
    EXPECT_TRUE(v.rozsahy.empty());
    ASSERT_EQ(v.spravy.size(), 1);
    EXPECT_EQ(v.spravy[0],
              QStringLiteral("x≈50: kóty si odporujú viac, než dovolí zaokrúhlenie (o 0.98 mm)"));
}

TEST(ChainSolver, DimensionBetweenAnchorsChangesNothing)
{
    const VysledokRetaze v = _retaz_kot({{0, {0.0, 0.0}}, {1, {100.0, 0.0}}}, {{0, 1, 103.0}}, bez_kresby());
    EXPECT_NEAR(v.hodnoty.at(1).hodnota, 100.0, 1e-12);
    EXPECT_TRUE(v.spravy.isEmpty());
    EXPECT_TRUE(v.rozsahy.empty());
}

TEST(ChainSolver, SelfDimensionEmptiesRangeRoundAfterRound)
{
    const VysledokRetaze v = _retaz_kot({{0, {0.0, 0.0}}, {2, {100.0, 0.0}}},
                                        {{0, 1, 50.0}, {1, 2, 50.0}, {1, 1, 0.29}}, z_mapy({{1, 50.0}}));
    EXPECT_NEAR(v.hodnoty.at(1).hodnota, 50.0, 1e-9);
    ASSERT_EQ(v.spravy.size(), 1);
    EXPECT_EQ(v.spravy[0],
              QStringLiteral("x≈50: kóty si odporujú viac, než dovolí zaokrúhlenie (o 7.78 mm)"));
}

TEST(ChainSolver, UnanchoredGroupPlacedByDrawingWithStep)
{
    VysledokRetaze v = _retaz_kot({{0, {0.0, 0.0}}}, {{5, 6, 10.0}}, z_mapy({{5, 3.25}, {6, 13.25}}), 0.5);
    EXPECT_NEAR(v.hodnoty.at(5).hodnota, 3.0, 1e-12);
    EXPECT_NEAR(v.hodnoty.at(5).neistota, 0.05, 1e-12);
    EXPECT_NEAR(v.hodnoty.at(6).hodnota, 13.0, 1e-12);
    EXPECT_NEAR(v.hodnoty.at(6).neistota, 0.56, 1e-12);

    v = _retaz_kot({{0, {0.0, 0.0}}}, {{5, 6, 10.0}}, bez_kresby(), 0.5);
    EXPECT_FALSE(v.hodnoty.count(5));
    EXPECT_FALSE(v.hodnoty.count(6));
}

TEST(DimensionNodes, OwnFoot)
{
    EXPECT_EQ(_ina_pata(7, 10.0, 10.17, 0.17, 1.0), 7);
    EXPECT_EQ(_ina_pata(7, 10.0, 10.25, 0.17, 1.0), std::nullopt);
    EXPECT_EQ(_ina_pata(7, 10.0, 10.0, 0.0, 1.0), std::nullopt);
    EXPECT_EQ(_ina_pata(7, 10.0, 9.0, -1.0, 1.0), std::nullopt);
    EXPECT_EQ(_ina_pata(3, 0.0, 45.4, 45.0, 1.0), 3);
}

TEST(DimensionNodes, ShortDimensionFeetSeedNodes)
{
    // chain 18.5 / 0.17 / 3.72 / 0.45 / 29.13 drawn to scale
    std::vector<KotaOs> k;
    double y = 0.0;
    for (double v : {18.5, 0.17, 3.72, 0.45, 29.13}) {
        k.push_back({y, y + v, v});
        y += v;
    }
    const std::vector<double> u = _paty_kratkych(k, 0.6, 1.0);
    ASSERT_EQ(u.size(), 4u);
    EXPECT_NEAR(u[0], 18.5, 1e-9);
    EXPECT_NEAR(u[1], 18.67, 1e-9);
    EXPECT_NEAR(u[2], 22.39, 1e-9);
    EXPECT_NEAR(u[3], 22.84, 1e-9);

    // two short dimensions sharing a foot give it one node
    const std::vector<double> s = _paty_kratkych({{0.0, 0.2, 0.2}, {0.2, 0.5, 0.3}}, 0.6, 1.0);
    EXPECT_EQ(s, (std::vector<double>{0.0, 0.2, 0.5}));
}

TEST(DimensionNodes, NodeLookUp)
{
    using Z = std::tuple<double, double>;
    const std::vector<Z> uzly{{11.84, 1.0}, {11.96, 2.0}, {85.75, 3.0}, {85.92, 4.0}};
    auto r = _uzol_kot(uzly, 85.92, 0.6, 1.0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<1>(r[0]), 4.0);
    r = _uzol_kot(uzly, 12.0, 0.6, 1.0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<1>(r[0]), 1.0);
    EXPECT_TRUE(_uzol_kot(uzly, 50.0, 0.6, 1.0).empty());
}
