// Number forms of the plate files, numbers of NC1 data lines, the natural
// order of positions, CSV cells and the ASCII form of texts for DXF files.
#include "export/plech_export.h"
#include "nc1_pomoc.h"

#include <gtest/gtest.h>

using namespace plech_export;
using namespace plech_export::detail;

TEST(CisloForma, SlovakAndEnglish)
{
    struct Pripad
    {
        double v;
        int des;
        const char *sk, *en;
    } pripady[] = {
        {12.0, 2, "12", "12"},         {12.5, 2, "12,5", "12.5"},         {1234.567, 2, "1234,57", "1234.57"},
        {-3.1, 2, "-3,1", "-3.1"},     {100, 2, "100", "100"},            {1000000, 2, "1000000", "1000000"},
        {0, 2, "0", "0"},              {0.004, 2, "0", "0"},              {-0.004, 2, "0", "0"},
        {-0.006, 2, "-0,01", "-0.01"}, {2.675, 2, "2,67", "2.67"},        {0.005, 2, "0,01", "0.01"},
        {99.995, 2, "100", "100"},     {7.85, 1, "7,8", "7.8"},           {-0.04, 1, "0", "0"},
        {45.50, 1, "45,5", "45.5"},    {120.0, 1, "120", "120"},          {1e15 + 0.25, 2, "1000000000000000,25", "1000000000000000.25"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(_c(p.v, p.des), QString::fromUtf8(p.sk)) << p.v;
    nc1_pomoc::Jazyk en(QStringLiteral("en"));
    for (const auto &p : pripady)
        EXPECT_EQ(_c(p.v, p.des), QString::fromUtf8(p.en)) << p.v;
}

TEST(CisloForma, NumbersOfAnNc1Line)
{
    struct Pripad
    {
        const char *riadok;
        std::vector<double> cisla;
    } pripady[] = {
        {"   v    55.89     0.00u   ", {55.89, 0.0}},
        {"v 1,5 2e3 .5 5. +3 -", {1.5, 2000.0, 0.5, 5.0, 3.0}},
        {"KA", {}},
        {"", {}},
        {"1.2.3 12A 7x -4e-1 nan inf 0x10", {7.0, -0.4}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(_cisla(QString::fromUtf8(p.riadok)), p.cisla) << p.riadok;
}

TEST(Prirodzene, OrderOfPositions)
{
    // Each list is in natural order; neighbours with equal keys are marked.
    const QStringList poradie{"", "10", "A", "p1", "P2", "P10", "P10a", "p10B", "pos 2", "pos 11", "Z"};
    for (int i = 0; i + 1 < poradie.size(); ++i) {
        EXPECT_TRUE(_prirodzene(poradie[i]) < _prirodzene(poradie[i + 1])) << poradie[i].toStdString();
        EXPECT_FALSE(_prirodzene(poradie[i + 1]) < _prirodzene(poradie[i])) << poradie[i].toStdString();
    }
    for (const auto &[a, b] : {std::pair{"P1", "p1"}, std::pair{"P1", "P01"}}) {
        EXPECT_FALSE(_prirodzene(a) < _prirodzene(b)) << a << " " << b;
        EXPECT_FALSE(_prirodzene(b) < _prirodzene(a)) << a << " " << b;
    }
}

TEST(CsvBunka, QuotingAndFormulaGuard)
{
    struct Pripad
    {
        const char *text;
        char odd;
        bool zvonku;
        const char *ocakavany;
    } pripady[] = {
        {"P1", ';', true, "P1"},
        {"a;b", ';', true, "\"a;b\""},
        {"a;b", ',', true, "a;b"},
        {"1,5", ',', false, "\"1,5\""},
        {"say \"hi\"", ';', true, "\"say \"\"hi\"\"\""},
        {"two\nlines", ';', true, "\"two\nlines\""},
        {"=1+2", ';', true, "'=1+2"},
        {"+49", ';', true, "'+49"},
        {"-P3", ';', true, "'-P3"},
        {"@SUM(A1)", ';', true, "'@SUM(A1)"},
        {"\tx", ';', true, "'\tx"},
        {"\rx", ';', true, "\"'\rx\""},
        {"=a;b", ';', true, "\"'=a;b\""},
        {"-3,5", ';', false, "-3,5"},
        {"", ';', true, ""},
        {"x=1", ';', true, "x=1"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(csv_bunka(QString::fromUtf8(p.text), QLatin1Char(p.odd), p.zvonku), QString::fromUtf8(p.ocakavany))
            << p.text;
}

TEST(AsciiPoznamka, SymbolsBecomeAscii)
{
    struct Pripad
    {
        const char *text, *ocakavany;
    } pripady[] = {
        {"  Ø14\t ±0,1 ", "%%c14 %%p0,1"},
        {"závit ľavý", "zavit lavy"},
        {"m²", "m2"},
        {"(2×) — ≈ 5° … „a“ ’b’ → ≠ ≤ ≥ · – ø", "(2x) - ~ 5%%d ... \"a\" 'b' -> != <= >= - - %%c"},
        {"hotovo ✓", "hotovo "},
        {"   ", ""},
        {"a\u00A0\u2003b\n\nc", "a b c"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ascii_poznamka(QString::fromUtf8(p.text)), QString::fromUtf8(p.ocakavany)) << p.text;
}
