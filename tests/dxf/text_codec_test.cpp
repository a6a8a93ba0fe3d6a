// Tag loading, code pages and text helpers.
#include "fixtures.h"

#include "dxf/tags/tags.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <random>
#include <string>

using namespace dxf;

TEST(Tags, AsciiTagsKeepValuesAndSkipComments)
{
    const QByteArray data(
        "  0\r\nSECTION\r\n999\r\na comment\r\n  2\r\nENTITIES\r\n 10\r\n 1.5 \r\n  0\r\nEOF\r\ntrash");
    const TagStore s = load_tags(data, false);
    ASSERT_EQ(s.tags.size(), 4u);
    EXPECT_EQ(s.tags[0].code, 0);
    EXPECT_EQ(s.value(0), "SECTION");
    EXPECT_EQ(s.tags[1].code, 2);
    EXPECT_EQ(s.tags[2].code, 10);
    EXPECT_EQ(parse_real(s.value(2)), 1.5);
    EXPECT_EQ(s.value(3), "EOF");
    EXPECT_EQ(s.line(2), 7u);
    EXPECT_EQ(s.line(3), 9u);
    EXPECT_EQ(s.line(4), 0u); // past the last tag
}

TEST(Tags, LinesOfEveryLengthAndEndingSplitWhereverTheyFall)
{
    // Line ends are searched block by block: values of every length, empty
    // ones, CR LF and LF, with and without a byte order mark and a last line end.
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        const bool bom = round % 2;
        const bool crlf = round % 4 >= 2;
        const bool last_newline = round % 8 < 4;
        const char *eol = crlf ? "\r\n" : "\n";
        QByteArray data = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        std::vector<std::pair<int, std::string>> want;
        const int n = 1 + int(rng() % 60);
        for (int k = 0; k < n; ++k) {
            const int code = k == 0 ? 0 : 1 + int(rng() % 9);
            std::string value(rng() % 41, 'x');
            for (char &c : value)
                c = char('a' + rng() % 26);
            if (k == 0)
                value = "SECTION";
            if (k + 1 == n && !last_newline && value.empty())
                value = "z"; // an empty last line without its end is no line at all
            want.emplace_back(code, value);
            data += QByteArray::number(code) + eol + QByteArray::fromStdString(value);
            if (k + 1 < n || last_newline)
                data += eol;
        }
        SCOPED_TRACE(round);
        const TagStore s = load_tags(data, false);
        ASSERT_EQ(s.tags.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(s.tags[k].code, want[k].first);
            EXPECT_EQ(s.value(k), want[k].second);
            EXPECT_EQ(s.line(k), 2 * k + 1);
        }
    }
}

TEST(Tags, InvalidGroupCodeIsAnErrorInStrictModeAndSkippedInRecoverMode)
{
    const QByteArray data("0\nSECTION\n2\nENTITIES\nxx\n0\nLINE\n0\nENDSEC\n");
    EXPECT_THROW(load_tags(data, false), DXFStructureError);
    QStringList msgs;
    const TagStore s = load_tags(data, true, &msgs);
    ASSERT_EQ(s.tags.size(), 4u);
    EXPECT_EQ(s.value(2), "LINE");
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].contains(QLatin1String("line 5"))) << msgs[0].toStdString();
}

TEST(Tags, PlainDecimalsReadExactlyLikeTheGeneralParser)
{
    // Short decimals take a quicker path: it must give the same double, bit
    // for bit, as the general parser, and leave everything else to it.
    auto general = [](std::string_view s) -> std::optional<double> {
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        double v = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size())
            return std::nullopt;
        return v;
    };
    auto same = [&](const std::string &s) {
        const auto a = parse_real(s);
        const auto b = general(s);
        ASSERT_EQ(a.has_value(), b.has_value()) << s;
        if (a) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*a), std::bit_cast<std::uint64_t>(*b)) << s;
        }
    };
    for (const char *s : {"0", "-0.0", "-0", "5.", ".5", "-.5", "+.25", "100", "0.1", "0.3", "-2.675",
                          "123456789012345", "1234567890.12345", "0.00000000000001", "0.000000000000001",
                          "0.0000000000000001", "9007199254740993", "99999999999999999999", "1e3",
                          "1.5E-3", "1.2.3", ".", "-", "+-1", "--1", "12a", "0x10", "inf", "nan"})
        same(s);
    std::mt19937_64 rng(20261218);
    for (int k = 0; k < 50000; ++k) {
        const int digits = 1 + int(rng() % 17);
        std::string s = (rng() % 2) ? "-" : "";
        const int point = int(rng() % std::uint64_t(digits + 2)) - 1; // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                s += '.';
            s += char('0' + rng() % 10);
        }
        if (point == digits)
            s += '.';
        same(s);
    }
}

TEST(Tags, NumberParsingAndSalvage)
{
    EXPECT_EQ(parse_real("  -1.25e2 "), -125.0);
    EXPECT_EQ(parse_real("+.5"), 0.5);
    EXPECT_FALSE(parse_real("1.5x"));
    EXPECT_FALSE(parse_real(""));
    EXPECT_EQ(salvage_real("47.11xyz"), 47.11);
    EXPECT_EQ(parse_int(" 42"), 42);
    EXPECT_FALSE(parse_int("42abc"));
    EXPECT_EQ(salvage_int("42abc"), 42);
    EXPECT_EQ(parse_handle("1F"), 0x1Fu);
    EXPECT_FALSE(parse_handle(""));
    EXPECT_FALSE(parse_handle("XYZ"));
}

TEST(Codec, WindowsCodePagesFromOwnTables)
{
    struct Case
    {
        const char *codepage;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"ANSI_1250", QByteArray("\x8E\xBE\x9D\xE8\xF4"), QStringLiteral("Žľťčô")},
        {"ANSI_1252",
         QByteArray("Gr\xF6\xDF"
                    "e"),
         QStringLiteral("Größe")},
        {"ANSI_1251", QByteArray("\xC4\xE0"), QStringLiteral("Да")},
        {"ANSI_1253", QByteArray("\xE1"), QStringLiteral("α")},
        {"ANSI_874", QByteArray("\xA1"), QStringLiteral("ก")},
        {"ANSI_1258", QByteArray("\x80"), QStringLiteral("€")},
        {"nonsense", QByteArray("\xE4"), QStringLiteral("ä")}, // unknown -> 1252
    };
    for (const Case &c : cases) {
        const Codec codec = Codec::from_codepage(QString::fromLatin1(c.codepage));
        EXPECT_EQ(codec.decode(std::string_view(c.bytes.constData(), std::size_t(c.bytes.size()))), c.text)
            << c.codepage;
    }
    EXPECT_EQ(Codec::from_codepage(QStringLiteral("ANSI_1250")).name(), QStringLiteral("cp1250"));
    EXPECT_EQ(Codec::utf8().decode("\xC5\xBD"), QStringLiteral("Ž"));
}

TEST(Codec, MultiByteCodePagesThroughQt)
{
    const Codec sjis = Codec::from_codepage(QStringLiteral("ANSI_932"));
    EXPECT_EQ(sjis.name(), QStringLiteral("cp932"));
    EXPECT_EQ(sjis.decode("\x93\xFA\x96\x7B"), QStringLiteral("日本"));
}

TEST(TextHelpers, UnicodeEscapesAndPercentCodes)
{
    EXPECT_EQ(decode_unicode_escapes(QStringLiteral("a\\U+00D8b\\U+2211")), QStringLiteral("aØb∑"));
    EXPECT_EQ(decode_unicode_escapes(QStringLiteral("\\U+00d8")), QStringLiteral("Ø"));
    EXPECT_EQ(decode_unicode_escapes(QStringLiteral("\\U+12")), QStringLiteral("\\U+12"));
    EXPECT_EQ(replace_percent_codes(QStringLiteral("%%c20 45%%d %%p0.1 100%%%")),
              QStringLiteral("Ø20 45° ±0.1 100%"));
    EXPECT_EQ(replace_percent_codes(QStringLiteral("%%uunder%%u %%C5")), QStringLiteral("under Ø5"));
    EXPECT_EQ(replace_percent_codes(QStringLiteral("%%216")), QStringLiteral("Ø"));
}

TEST(TextHelpers, TextPlainText)
{
    EXPECT_EQ(plain_text_from_text(QStringLiteral("A^JB%%c")), QStringLiteral("ABØ"));
    EXPECT_EQ(plain_text_from_text(QStringLiteral("x^ y")), QStringLiteral("x^y"));
}

TEST(TextHelpers, MTextPlainText)
{
    struct Case
    {
        QString raw;
        QString plain;
    };
    const Case cases[] = {
        {QStringLiteral("{\\fArial|b1;Bold}\\PLine2"), QStringLiteral("Bold\nLine2")},
        {QStringLiteral("\\S1/2; inch"), QStringLiteral("1/2 inch")},
        {QStringLiteral("\\H2.5x;big\\~and\\\\ \\{x\\}"), QStringLiteral("big and\\ {x}")},
        {QStringLiteral("%%c12 %%d %%x"), QStringLiteral("Ø12 ° %%x")},
        {QStringLiteral("\\LUnder\\l\\Ocol\\Nnext"), QStringLiteral("Undercol next")},
        {QStringLiteral("broken\\C1"), QStringLiteral("broken\\C1")},
        {QStringLiteral("tab^Ix"), QStringLiteral("tab\tx")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plain_text_from_mtext(c.raw), c.plain) << c.raw.toStdString();
}

TEST(CodePages, FixturesDecodeSlovakAndGermanText)
{
    struct Case
    {
        const char *file;
        const char *encoding;
        QString text;
    };
    const Case cases[] = {
        {"cp1250_r12.dxf", "cp1250", QStringLiteral("Žľťčô")},
        {"cp1250_r2000.dxf", "cp1250", QStringLiteral("Žľťčô")},
        {"cp1252_r12.dxf", "cp1252", QStringLiteral("Größe")},
        {"cp1252_r2000.dxf", "cp1252", QStringLiteral("Größe")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const auto doc = readfile(dxf_test::fixture(QString::fromLatin1(c.file)));
        EXPECT_EQ(doc->encoding(), QString::fromLatin1(c.encoding));
        const auto texts = doc->modelspace().of_type<Text>();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, c.text);
        // \U+ escapes decoded; %%c kept in the content, resolved by plain_text()
        EXPECT_EQ(texts[1]->text, QStringLiteral("⌀ 20 %%c20 ∑"));
        EXPECT_EQ(texts[1]->plain_text(), QStringLiteral("⌀ 20 Ø20 ∑"));
        // names are decoded as well
        EXPECT_NE(doc->layers().get(c.text), nullptr);
        EXPECT_EQ(doc->query(QStringLiteral("LINE"), c.text).size(), 1u);
    }
    const auto doc = readfile(dxf_test::fixture(QStringLiteral("utf8_r2018.dxf")));
    EXPECT_EQ(doc->encoding(), QStringLiteral("utf8"));
    EXPECT_EQ(dxf_test::first<Text>(*doc)->text, QStringLiteral("Žľťčô Größe Ø ∑"));
}
