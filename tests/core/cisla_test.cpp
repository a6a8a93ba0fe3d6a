#include "core/cisla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Zaokruhlenie
{
    double x;
    int n;
    double ocakavane;
};

// Expected values are those of correct rounding of the stored binary value
// with exact halves to even (the reference language's round()).
TEST(Cisla, ZaokruhliNaDesatinyPodlaBinarnejHodnoty)
{
    const Zaokruhlenie pripady[] = {
        {2.675, 2, 2.67},     {0.125, 2, 0.12},      {2.25, 1, 2.2},
        {2.35, 1, 2.4},       {1.005, 2, 1.0},       {-2.5, 0, -2.0},
        {0.5, 0, 0.0},        {1.5, 0, 2.0},         {-0.125, 2, -0.12},
        {1234.5, -1, 1230.0}, {1235.0, -1, 1240.0},  {1225.0, -2, 1200.0},
        {15.0, -1, 20.0},     {25.0, -1, 20.0},      {-25.0, -1, -20.0},
        {0.0001, 3, 0.0},     {123.456, 5, 123.456}, {1e20, 2, 1e20},
        {5e-324, 2, 0.0},     {0.045, 2, 0.04},      {149.99999999999997, 1, 150.0},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(cisla::zaokruhli(p.x, p.n), p.ocakavane) << p.x << " to " << p.n;
}

TEST(Cisla, ZaokruhliNechavaZnamienkoNulyANekonecna)
{
    EXPECT_TRUE(std::signbit(cisla::zaokruhli(-0.001, 2)));
    EXPECT_TRUE(std::isinf(cisla::zaokruhli(HUGE_VAL, 2)));
    EXPECT_TRUE(std::isnan(cisla::zaokruhli(std::nan(""), 2)));
}

TEST(Cisla, ZaokruhliCeleNaParne)
{
    EXPECT_EQ(cisla::zaokruhli_cele(2.5), 2);
    EXPECT_EQ(cisla::zaokruhli_cele(3.5), 4);
    EXPECT_EQ(cisla::zaokruhli_cele(-2.5), -2);
    EXPECT_EQ(cisla::zaokruhli_cele(2.5000000001), 3);
    EXPECT_EQ(cisla::zaokruhli_cele(-0.4), 0);
    EXPECT_THROW(cisla::zaokruhli_cele(std::nan("")), std::domain_error);
    EXPECT_THROW(cisla::zaokruhli_cele(HUGE_VAL), std::domain_error);
}

TEST(Cisla, NajkratsiText)
{
    const std::pair<double, const char *> pripady[] = {
        {18.0, "18.0"},      {0.1, "0.1"},
        {1e-05, "1e-05"},    {1e16, "1e+16"},
        {1.5e16, "1.5e+16"}, {123456789012345.6, "123456789012345.6"},
        {-0.0, "-0.0"},      {1.0 / 3, "0.3333333333333333"},
        {100.0, "100.0"},    {0.0001, "0.0001"},
        {2.5e-7, "2.5e-07"}, {1e22, "1e+22"},
        {-12.5, "-12.5"},
    };
    for (const auto &[x, t] : pripady)
        EXPECT_EQ(cisla::text(x), QString::fromLatin1(t));
    EXPECT_EQ(cisla::text(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(cisla::text(std::nan("")), "nan");
    EXPECT_EQ(cisla::text(std::vector<double>{18.0, 22.0}), "[18.0, 22.0]");
    EXPECT_EQ(cisla::text(std::vector<double>{}), "[]");
}

TEST(Cisla, TextRetazcaVoliUvodzovkyAEscapuje)
{
    EXPECT_EQ(cisla::text_retazca("IPE 200"), "'IPE 200'");
    EXPECT_EQ(cisla::text_retazca("it's"), "\"it's\"");
    EXPECT_EQ(cisla::text_retazca("a\"b"), "'a\"b'");
    EXPECT_EQ(cisla::text_retazca("x\n\t\\"), "'x\\n\\t\\\\'");
    EXPECT_EQ(cisla::text_retazca(QString::fromUtf8("a\x00\xc2\xa0\xe2\x80\xa8\xc5\xbe", 9)),
              QString::fromUtf8("'a\\x00\\xa0\\u2028\xc5\xbe'"));
    EXPECT_EQ(cisla::text_retazca("'\""), "'\\'\"'");
}

TEST(Cisla, PevnaACiastocnaSirka)
{
    EXPECT_EQ(cisla::f(2.0005, 3), "2.001"); // 2.0005 is stored above the half
    EXPECT_EQ(cisla::f(0.125, 2), "0.12");
    EXPECT_EQ(cisla::f(-1.5, 0), "-2");
    EXPECT_EQ(cisla::f(std::nan(""), 2), "nan");
    EXPECT_EQ(cisla::g(0.0001), "0.0001");
    EXPECT_EQ(cisla::g(1e-5), "1e-05");
    EXPECT_EQ(cisla::g(123456789.0), "1.23457e+08");
    EXPECT_EQ(cisla::g(2.5, 3), "2.5");
}

TEST(Cisla, DelenieNadol)
{
    EXPECT_EQ(cisla::floor_div(std::int64_t{-7}, 2), -4);
    EXPECT_EQ(cisla::floor_mod(std::int64_t{-7}, 2), 1);
    EXPECT_EQ(cisla::floor_div(std::int64_t{7}, -2), -4);
    EXPECT_EQ(cisla::floor_mod(std::int64_t{7}, -2), -1);
    EXPECT_EQ(cisla::floor_div(-7.5, 2.0), -4.0);
    EXPECT_EQ(cisla::floor_mod(-7.5, 2.0), 0.5);
    EXPECT_EQ(cisla::floor_mod(7.5, -2.0), -0.5);
    EXPECT_EQ(cisla::floor_mod(-1.0, 1.0), 0.0);
    EXPECT_FALSE(std::signbit(cisla::floor_mod(-1.0, 1.0)));
    EXPECT_TRUE(std::signbit(cisla::floor_mod(1.0, -1.0)));
    EXPECT_TRUE(std::signbit(cisla::floor_div(0.0, -1.0)));
    EXPECT_THROW(cisla::floor_div(std::int64_t{1}, 0), std::domain_error);
    EXPECT_THROW(cisla::floor_mod(1.0, 0.0), std::domain_error);
}

TEST(Cisla, CitanieCisla)
{
    const std::pair<const char *, double> dobre[] = {
        {"12", 12.0},    {" 12.5 ", 12.5},  {"+1.5", 1.5},    {"-.5", -0.5},  {"5.", 5.0},
        {"1e3", 1000.0}, {"1_000", 1000.0}, {"2.5E-1", 0.25}, {"\t7\n", 7.0},
    };
    for (const auto &[t, v] : dobre) {
        auto r = cisla::cislo(QString::fromLatin1(t));
        ASSERT_TRUE(r.has_value()) << t;
        EXPECT_EQ(*r, v) << t;
    }
    const char *zle[] = {"", " ", "12,5", "1__0", "_1", "1_", "abc", "1e", "0x10", "1.2.3", "--1"};
    for (const char *t : zle)
        EXPECT_FALSE(cisla::cislo(QString::fromLatin1(t)).has_value()) << t;
    EXPECT_TRUE(std::isinf(*cisla::cislo("-Infinity")));
    EXPECT_TRUE(std::isnan(*cisla::cislo("nan")));
    EXPECT_TRUE(std::isinf(*cisla::cislo("1e999")));
    // Arabic-Indic digits are decimal digits too.
    EXPECT_EQ(*cisla::cislo(QString::fromUtf8("\xd9\xa1\xd9\xa2")), 12.0);
}

} // namespace
