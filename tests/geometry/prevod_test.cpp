// Conversion of drawn chains and outlines into real millimetres.
#include "pomocne.h"

#include "core/cisla.h"

using namespace rezy;
using namespace test_pomoc;

namespace {
const PrevodX IDENT_X = [](double x) -> std::optional<double> { return x; };
const PrevodY IDENT_Y = [](double y) { return y; };
} // namespace

TEST(PrevodBody, BodBezRealnehoXZrusiCeluRetaz)
{
    int volani_fx = 0, volani_fy = 0;
    std::vector<std::pair<char, double>> poradie;
    const PrevodX fx = [&](double x) -> std::optional<double> {
        ++volani_fx;
        poradie.push_back({'x', x});
        if (x > 40 && x < 60)
            return std::nullopt;
        return x;
    };
    const PrevodY fy = [&](double y) {
        ++volani_fy;
        poradie.push_back({'y', y});
        return y;
    };
    EXPECT_FALSE(prevod_body({B(10, 0), B(50, 5), B(90, 10)}, fx, fy));
    // Every point is converted, x before y, also after the one that failed.
    EXPECT_EQ(volani_fx, 3);
    EXPECT_EQ(volani_fy, 3);
    EXPECT_EQ(poradie, (std::vector<std::pair<char, double>>{
                           {'x', 10}, {'y', 0}, {'x', 50}, {'y', 5}, {'x', 90}, {'y', 10}}));
    EXPECT_FALSE(prevod_obrys({B(10, 0), B(50, 5), B(90, 10)}, fx, fy));
}

TEST(PrevodBody, ObratenieRetazeOdSpodu)
{
    const PrevodY fy = [](double y) { return 20 - y; };
    auto r = prevod_body({B(100, 0), B(100, 15), B(95, 20)}, IDENT_X, fy, 1.0, true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rovnake_obrysy(*r, {B(95, 0), B(100, 5), B(100, 20)}));
    // A rounded end: the radius (scaled) moves to the new first point and keeps its sign.
    r = prevod_body({B(100, 0, 10), B(100, 20)}, IDENT_X, fy, 5.0, true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rovnake_obrysy(*r, {B(100, 0, 50), B(100, 20)}));
}

TEST(PrevodBody, BezZaokruhleniaAStvrtaHodnotaOdpadne)
{
    const auto r = prevod_body({B(1.23456, 2.5), BU(3, 4, 1.5, 30)}, IDENT_X, IDENT_Y, 2.0);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rovnake_obrysy(*r, {B(1.23456, 2.5), B(3, 4, 3)}, 0));
    EXPECT_TRUE(prevod_body({}, IDENT_X, IDENT_Y)->empty());
}

TEST(PrevodObrys, ZrkadlenieSUkosom)
{
    const Obrys kresba = {B(0, 0), BU(10, 0, 0, 30), B(10, 5), B(0, 5)};
    const PrevodX fx = [](double x) -> std::optional<double> { return 10 * x; };
    auto r = prevod_obrys(
        kresba, fx, [](double y) { return 50 - 10 * y; }, 10, true, 1);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rovnake_obrysy(*r, {B(0, 0), BU(100, 0, 0, -30), B(100, 50), B(0, 50)}, 0));
    r = prevod_obrys(
        kresba, fx, [](double y) { return 10 * y; }, 10, false, 1);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rovnake_obrysy(*r, {B(0, 0), BU(100, 0, 0, 30), B(100, 50), B(0, 50)}, 0));
}

TEST(PrevodObrys, ZrkadlenieNesiePolomerSHranou)
{
    // (0,0), (10,0), (10,4) r 2 to (8,6), (0,6) measured from the top (y' = 6 - y).
    const Obrys kresba = {B(0, 0), B(10, 0), B(10, 4, 2), BU(8, 6, 0, 0.0), B(0, 6)};
    const auto r = prevod_obrys(
        kresba, IDENT_X, [](double y) { return 6 - y; }, 1, true, 3);
    ASSERT_TRUE(r);
    // Reversed, the arc from (8, 0) to (10, 2) keeps +2; the bevel 0 of the top
    // edge, now the bottom edge, stays +0.
    EXPECT_TRUE(rovnake_obrysy(*r, {BU(0, 0, 0, 0.0), B(8, 0, 2), B(10, 2), B(10, 6), B(0, 6)}, 0));
    ASSERT_TRUE((*r)[0].ukos);
    EXPECT_FALSE(std::signbit(*(*r)[0].ukos));
}

TEST(PrevodObrys, ZaokruhlenieNaParnu)
{
    struct Pripad
    {
        double hodnota;
        int des;
        double ocak;
    };
    const std::vector<Pripad> pripady = {
        {516.15, 1, 516.1}, {516.15, 2, 516.15}, {0.45, 1, 0.5}, {0.35, 1, 0.3},
        {0.25, 1, 0.2},     {1234.5, 0, 1234},   {2.5, 0, 2},    {3.5, 0, 4},
    };
    for (const Pripad &p : pripady) {
        // The value as x, as y (above a lower point) and as a radius.
        const auto r = prevod_obrys({B(p.hodnota, 100 + p.hodnota, p.hodnota), B(0, 0), B(-1, 50)}, IDENT_X,
                                    IDENT_Y, 1.0, false, p.des);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->size(), 3u);
        const BodObrysu &b = (*r)[2]; // rotated: (0, 0) first
        EXPECT_EQ(b.x, p.ocak) << p.hodnota << " des " << p.des;
        EXPECT_EQ(b.r, p.ocak) << p.hodnota << " des " << p.des;
        EXPECT_EQ(b.y, cisla::zaokruhli(100 + p.hodnota, p.des)) << p.hodnota;
    }
}

TEST(PrevodObrys, ZaciatokVLavomDolnomRohu)
{
    struct Pripad
    {
        const char *nazov;
        Obrys vstup;
        Obrys ocak;
    };
    const std::vector<Pripad> pripady = {
        {"otocenie aj bez zrkadlenia",
         {B(10, 5), B(0, 5), B(0, 0), B(10, 0)},
         {B(0, 0), B(10, 0), B(10, 5), B(0, 5)}},
        {"y na 3 desatinne miesta, potom mensie x",
         {B(5, 0.0004), B(9, 9), B(2, 0.0001), B(0, 9)},
         {B(2, 0.0001), B(0, 9), B(5, 0.0004), B(9, 9)}},
        {"y na 3 desatinne miesta, poradie nehra rolu",
         {B(2, 0.0004), B(9, 9), B(5, 0.0001), B(0, 9)},
         {B(2, 0.0004), B(9, 9), B(5, 0.0001), B(0, 9)}},
        {"uplna zhoda: prvy v poradi",
         {B(9, 9), B(2, 0.0004), B(0, 9), B(2, 0.0001)},
         {B(2, 0.0004), B(0, 9), B(2, 0.0001), B(9, 9)}},
        {"ukos sa nezaokruhluje",
         {BU(0.04, 0, 0, 12.345), B(5, 5), B(0, 5)},
         {BU(0.04, 0, 0, 12.345), B(5, 5), B(0, 5)}},
    };
    for (const Pripad &p : pripady) {
        const auto r = prevod_obrys(p.vstup, IDENT_X, IDENT_Y, 1.0, false, 4);
        ASSERT_TRUE(r) << p.nazov;
        EXPECT_TRUE(rovnake_obrysy(*r, p.ocak, 0)) << p.nazov;
    }
}
