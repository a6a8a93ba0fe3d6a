#include "core/slovnik.h"

#include <gtest/gtest.h>

using namespace slovnik;

namespace {
std::string s(const QString &q)
{
    return q.toStdString();
}
QString u(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

TEST(SlovnikPocet, Folding)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"Stück", "stuck"}, {"počet", "pocet"}, {"ilość", "ilosc"}, {"ß", "ss"}, {"ẞ", "ss"},    {"Ł", "l"},
        {"Ø18", "ø18"},     {"ø18", "o18"},     {"ﬁ", "fi"},        {"Đ", "đ"},  {"ŽĽŤ", "zlt"}, {"", ""},
    };
    for (const auto &[vstup, vystup] : pripady)
        EXPECT_EQ(s(bez_diakritiky(u(vstup))), vystup) << vstup;
}

TEST(SlovnikPocet, CountsFound)
{
    const std::pair<const char *, int> pripady[] = {
        {"Anz. 10 Stk.", 10}, {"Qty: 4", 4},     {"10 Stück", 10},           {"Počet: 3 ks", 3},
        {"Ilość 2 szt.", 2},  {"6 off", 6},      {"Anzahl / Quantity 5", 5}, {"pcs 4", 4},
        {"Кол-во: 7", 7},     {"Menge: (3)", 3}, {"Pos 12 - 4 Stk", 4},
    };
    for (const auto &[vstup, n] : pripady) {
        auto p = pocet_z_textu(u(vstup));
        ASSERT_TRUE(p.has_value()) << vstup;
        EXPECT_EQ(p->pocet, n) << vstup;
        EXPECT_EQ(s(p->text), vstup);
    }
    auto p = pocet_z_textu(u("10 Stk.\n  Blech 10 "));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->pocet, 10);
    EXPECT_EQ(s(p->text), "10 Stk. Blech 10");
}

TEST(SlovnikPocet, CountsRefused)
{
    for (const char *t :
         {"", "4 Stk. Schraube M16x50", "6 Bohrungen Ø18", "2x45°", "84,8x150", "2 Stk. spiegelbildlich",
          "3 Stk wie gezeichnet", "2 Stk. Ø 18 mm", "Ø 20 Stk", "M 16 Stk", "2+2 Stk", "Qty 0", "Stk 5",
          "Stückzahl: 10,00", "Menge 12,5 kg", "qty 12345", "12 holes", "Anz. 4 Bohrungen"})
        EXPECT_FALSE(pocet_z_textu(u(t)).has_value()) << t;
    EXPECT_FALSE(pocet_z_textu(QString()).has_value());
}

TEST(SlovnikPocet, BareCount)
{
    const std::pair<const char *, std::optional<int>> pripady[] = {
        {"2x", 2},   {"2 x", 2},   {"2×", 2},   {"x2", 2},     {"× 2", 2},
        {"(2x)", 2}, {"X3", 3},    {" 4x ", 4}, {"2x45°", {}}, {"4x Ø14", {}},
        {"2x6", {}}, {"M8x2", {}}, {"0x", {}},  {"", {}},      {"2x foo", {}},
    };
    for (const auto &[vstup, n] : pripady)
        EXPECT_EQ(pocet_samostatny(u(vstup)), n) << vstup;
}

TEST(SlovnikPocet, MirrorAndAsDrawnPatterns)
{
    auto m = ZRKADLO_RE().match(u("davon 2 Stk. spiegelbildlich"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(s(m.captured(1)), "2");
    m = ZRKADLO_RE().match(u("1x zrkadlovo"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(s(m.captured(1)), "1");
    m = ZRKADLO_RE().match(u("3 EN SYMÉTRIQUE"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(s(m.captured(1)), "3");
    m = AKO_NAKRESLENE_RE().match(u("3 Stk wie gezeichnet"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(s(m.captured(1)), "3");
    EXPECT_FALSE(ZRKADLO_RE().match(u("3 Stk wie gezeichnet")).hasMatch());
}

TEST(SlovnikPocet, ListSizes)
{
    EXPECT_EQ(POCET_PRED().size(), 61);
    EXPECT_EQ(POCET_ZA().size(), 61);
    EXPECT_EQ(NIE_DIEL().size(), 86);
    EXPECT_EQ(ZRKADLO_SLOVA().size(), 20);
    EXPECT_EQ(AKO_NAKRESLENE_SLOVA().size(), 14);
    EXPECT_EQ(PLECH_SLOVA().size(), 17);
    EXPECT_EQ(MIERKA_SLOVA().size(), 16);
    EXPECT_EQ(AKOSTI().size(), 48);
    EXPECT_EQ(CISLA_MATERIALU().size(), 78);
}

TEST(SlovnikAkost, SGrades)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"S355J2H", "S355J2H"},
        {"S355 J2 +N", "S355J2+N"},
        {"S 355 J2", "S355J2"},
        {"S355 W", "S355W"},
        {"S355J2 W", "S355J2"},
        {"S355 H=200", "S355"},
        {"S355J2 +N", "S355J2+N"},
        {"S355J2+ N", "S355J2+N"},
        {"S 355 J2, S235JR", "S235JR"},
        {"s355j2", ""},
        {"STEEL", ""},
        {"", ""},
        {"Material S355J2+N", "S355J2+N"},
        {"S 355 +N", "S355+N"},
    };
    for (const auto &[vstup, vystup] : pripady)
        EXPECT_EQ(s(akost_s(u(vstup))), vystup) << vstup;
}

TEST(SlovnikAkost, OtherGrades)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"St 37-2", "St37-2"},
        {"USt37-1 N", "USt37-1N"},
        {"Hardox 450", "Hardox 450"},
        {"DX51D+Z275", "DX51D+Z275"},
        {"Werkstoff 1.4301", "1.4301"},
        {"Material: 11375.1", "11375.1"},
        {"ČSN 11 375", "11 375"},
        {"Mat. 1.4571 / X6CrNiMoTi17-12-2", "1.4571"},
        {"1.2345", ""},
        {"X5CrNi18-10", "X5CrNi18-10"},
        {"ASTM A572 Gr.\t50", "ASTM A572 Gr. 50"},
        {"ASTM  A36", ""}, // one blank at most inside the name
        {"EN AW-5754", "EN AW-5754"},
        {"P355NL1", "P355NL1"},
        {"", ""},
    };
    for (const auto &[vstup, vystup] : pripady)
        EXPECT_EQ(s(akost_ina(u(vstup))), vystup) << vstup;
    EXPECT_EQ(s(akost_z_textu(u("S355 / 1.4301"))), "S355");
    EXPECT_EQ(s(akost_z_textu(u("Werkstoff 1.4301"))), "1.4301");
}

TEST(SlovnikAkost, WholeTextIsAGrade)
{
    for (const char *t : {"S355J2", "St 37-2", "1.4301", "Hardox 450", "HB450", "11 375", "S355J2 Blech",
                          "1.2345", "  S235JR  "})
        EXPECT_TRUE(je_akost(u(t))) << t;
    for (const char *t :
         {"STEEL", "Stahl", "siehe Stückliste", "", "Material 1.4301 gebeizt", "St 37-2 verzinkt"})
        EXPECT_FALSE(je_akost(u(t))) << t;
    // every grade of the grade boxes is a grade
    for (const QString &a : AKOSTI())
        EXPECT_TRUE(je_akost(a)) << s(a);
}

TEST(SlovnikSlova, Position)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"Pos. 12", "12"},
        {"Pos.-Nr. 1005", "1005"},
        {"Positions-Nr: A12", "A12"},
        {"Pozícia: 14", "14"},
        {"Repère 9", "9"},
        {"Teil-Nr. 55", "55"},
        {"POS 15", "15"},
        {"Pos: P1001, 2 Stk", "P1001"},
    };
    for (const auto &[vstup, znacka] : pripady) {
        auto m = POZICIA_RE().match(u(vstup));
        ASSERT_TRUE(m.hasMatch()) << vstup;
        EXPECT_EQ(s(m.captured(1)), znacka) << vstup;
    }
    EXPECT_FALSE(POZICIA_RE().match(u("Postup 3")).hasMatch());
}

TEST(SlovnikSlova, Plate)
{
    struct P
    {
        const char *vstup;
        const char *t, *a, *b, *a2, *b2, *zvysok;
    };
    const P pripady[] = {
        {"Blech t=10", "10", "", "", "", "", ""},
        {"Blech 200x300 t=10", "10", "200", "300", "", "", ""},
        {"Blech t=10 mm - 200 x 300 S235JR", "10", "", "", "200", "300", " S235JR"},
        {"Blech t = 12,5", "12,5", "", "", "", "", ""},
        {"Plech 100x200 tl.8", "8", "100", "200", "", "", ""},
        {"Blech / metal sheet t=10", "10", "", "", "", "", ""},
        {"Plate th. 10 ... 300x400. S355", "10", "", "", "", "", ""},
    };
    for (const auto &p : pripady) {
        auto m = PLECH_RE().match(u(p.vstup));
        ASSERT_TRUE(m.hasMatch()) << p.vstup;
        EXPECT_EQ(s(m.captured("t")), p.t) << p.vstup;
        EXPECT_EQ(s(m.captured("a")), p.a) << p.vstup;
        EXPECT_EQ(s(m.captured("b")), p.b) << p.vstup;
        EXPECT_EQ(s(m.captured("a2")), p.a2) << p.vstup;
        EXPECT_EQ(s(m.captured("b2")), p.b2) << p.vstup;
        EXPECT_EQ(s(m.captured("zvysok")), p.zvysok) << p.vstup;
    }
    for (const char *t : {"Blech 10", "PL10", "PL 15 mm 120x80 S355", "Blechdicke 10"})
        EXPECT_FALSE(PLECH_RE().match(u(t)).hasMatch()) << t;
}

TEST(SlovnikSlova, Scale)
{
    const std::tuple<const char *, const char *, const char *> pripady[] = {
        {"M 1:10", "1", "10"},       {"Maßstab 1:20", "1", "20"}, {"Massstab: 1 : 5", "1", "5"},
        {"Mstb. 1:2,5", "1", "2,5"}, {"Scale 1:25", "1", "25"},   {"Масштаб 1:10", "1", "10"},
        {"MIERKA 1:50", "1", "50"},
    };
    for (const auto &[vstup, g1, g2] : pripady) {
        auto m = MIERKA_RE().match(u(vstup));
        ASSERT_TRUE(m.hasMatch()) << vstup;
        EXPECT_EQ(s(m.captured(1)), g1) << vstup;
        EXPECT_EQ(s(m.captured(2)), g2) << vstup;
    }
    EXPECT_FALSE(MIERKA_RE().match(u("M1:10")).hasMatch());
}
