#include "core/texty.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

TEST(Texty, SkladanieDiakritiky)
{
    EXPECT_EQ(texty::bez_diakritiky(u8("Žľťčô Größe")), u8("Zltco Große"));
    EXPECT_EQ(texty::bez_diakritiky(u8("ﬁ ²")), "fi 2");
    EXPECT_EQ(texty::ascii(u8("Ø12 ±5° Ľ")), "12 5 L");
    EXPECT_EQ(texty::ascii(u8("Größe")), "Groe");
}

// Cyrillic and Greek letters become Latin letters before anything non-ASCII
// is dropped: labels in those scripts keep their letters.
TEST(Texty, PrepisCyrilikyAGreckyDoLatinky)
{
    const std::vector<std::pair<const char *, const char *>> pripady = {
        {"А1", "A1"},       {"Б1", "B1"},      {"В1", "V1"},        {"Жук-Щ", "Zhuk-Shch"},
        {"ёлка", "elka"},   {"Йод", "Yod"},    {"Її", "Yiyi"},      {"Σίγμα", "Sigma"},
        {"ΑΒΓ-ω", "AVG-o"}, {"Ψάρι", "Psari"}, {"объект", "obekt"}, {"Ž-Б", "Z-B"},
        {"零件", ""},       {"x", "x"},
    };
    for (const auto &[vstup, vystup] : pripady) {
        EXPECT_EQ(texty::ascii(u8(vstup)), u8(vystup)) << vstup;
    }
    EXPECT_EQ(texty::latinkou(u8("Ž А ά")), u8("Ž A a"));
}

TEST(Texty, OrezavanieADelenieUnicodeMedzerami)
{
    const QString s = u8("\u00a0\u2003 IPE\u3000200 \x1c\n");
    EXPECT_EQ(texty::strip(s), u8("IPE\u3000200"));
    EXPECT_EQ(texty::lstrip(u8("  a ")), "a ");
    EXPECT_EQ(texty::rstrip(u8("  a ")), "  a");
    EXPECT_EQ(texty::split(s), (QStringList{"IPE", "200"}));
    EXPECT_EQ(texty::split(u8("   ")), QStringList{});
    // U+200B is not white space
    EXPECT_EQ(texty::split(u8("a\u200bb c")), (QStringList{u8("a\u200bb"), "c"}));
}

TEST(Texty, RiadkyNaKazdejHranici)
{
    EXPECT_EQ(texty::splitlines(u8("a\nb\r\nc\rd\x0b"
                                   "e\x0c"
                                   "f\x1cg\x1dh\x1ei\u0085j\u2028k\u2029l")),
              (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
    EXPECT_EQ(texty::splitlines("a\n"), QStringList{"a"});
    EXPECT_EQ(texty::splitlines("a\n\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(texty::splitlines(""), QStringList{});
    EXPECT_EQ(texty::splitlines("\r\n"), QStringList{""});
    // \x1f is white space but not a line boundary
    EXPECT_EQ(texty::splitlines(u8("a\x1f"
                                   "b")),
              QStringList{u8("a\x1f"
                             "b")});
}

TEST(Texty, PorovnanieBezVelkosti)
{
    EXPECT_TRUE(texty::rovne_bez_velkosti(u8("STRASSE"), u8("Straße")));
    EXPECT_TRUE(texty::rovne_bez_velkosti(u8("ŽĽŤ"), u8("žľť")));
    EXPECT_FALSE(texty::rovne_bez_velkosti(u8("ŽĽŤ"), u8("zlt")));
    // full folding: characters that fold into several
    EXPECT_EQ(texty::casefold(u8("ﬁLE İ ΐ ẞ")), u8("file i\u0307 \u03b9\u0308\u0301 ss"));
    EXPECT_TRUE(texty::rovne_bez_velkosti(u8("ﬁle"), u8("FILE")));
    // a zero-width no-break space is a character like any other
    EXPECT_EQ(texty::casefold(u8("A\ufeffB")), u8("a\ufeffb"));
}

} // namespace
