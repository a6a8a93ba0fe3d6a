// Entry of the reader: lines, comments, start line, header rows and number tokens.
#include "services/dstv_draw/parser.h"

#include "tlac.h"
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace dstv_draw;
using namespace dstv_draw::parser;
using model::Part;
using model::RawBlock;
using model::Warning;

namespace {

QStringList riadky_hlavicky()
{
    return {"ORD", "DRW", "PH",   "P1",   "S235", "2", "IPE200", "I", "1000", "200", "100", "8.5",
            "5.6", "12",  "22.4", "0.77", "0",    "0", "0",      "0", "t1",   "",    "",    ""};
}

QString nc1(const QStringList &hlavicka, const QStringList &bloky = {})
{
    return (QStringList{"ST"} + hlavicka + bloky).join('\n') + '\n';
}

// A text with one AK outline on v, so that only header warnings remain.
QStringList obrys_v()
{
    return {"AK", "v 0 0 0", "v 1000 0 0", "v 1000 200 0", "v 0 200 0", "v 0 0 0", "EN"};
}

TEST(ParserNum, Tokens)
{
    struct P
    {
        const char *token;
        std::optional<double> value;
        const char *suffix;
    };
    const P pripady[] = {
        {"65.00u", 65.0, "u"},       {"020", 20.0, ""},           {"-12,5o", -12.5, "o"},
        {"10abc", 10.0, "abc"},      {"0.00l", 0.0, "l"},         {"xyz", std::nullopt, ""},
        {"+5", std::nullopt, ""},    {"5.", std::nullopt, ""},    {".5", std::nullopt, ""},
        {"1e3", std::nullopt, ""},   {"12.5 ", std::nullopt, ""}, {" 12.5", std::nullopt, ""},
        {"", std::nullopt, ""},      {"-", std::nullopt, ""},     {"1.2.3", std::nullopt, ""},
        {"12.5ü", std::nullopt, ""}, {"5u7", std::nullopt, ""},
    };
    for (const P &p : pripady) {
        const auto c = detail::num(QString::fromUtf8(p.token));
        EXPECT_EQ(c.value, p.value) << p.token;
        EXPECT_EQ(c.suffix, QString::fromUtf8(p.suffix)) << p.token;
    }
}

TEST(ParserNum, DigitsOfOtherScriptsAndHugeValues)
{
    // Decimal digits of any script count, as the pattern's \d does.
    EXPECT_EQ(detail::num(QString::fromUtf8("\u0663\u0662")).value, 32.0);
    const auto velke = detail::num(QString(400, '9'));
    ASSERT_TRUE(velke.value);
    EXPECT_TRUE(std::isinf(*velke.value));
    const auto male = detail::num("0." + QString(400, '0') + "1");
    ASSERT_TRUE(male.value);
    EXPECT_EQ(*male.value, 0.0);
}

TEST(ParserNum, HeaderNumbers)
{
    const std::pair<const char *, double> pripady[] = {
        {"12,5", 12.0}, {"65.00u", 65.0},   {"+5", 0.0}, {"1e3", 0.0}, {".5", 0.0},
        {"12 ,5", 0.0}, {"  7.25  ", 7.25}, {"", 0.0},   {"   ", 0.0},
    };
    for (const auto &[text, ocakavane] : pripady) {
        EXPECT_EQ(detail::to_float(text), ocakavane) << text;
    }
    EXPECT_EQ(detail::to_float("", 3.5), 3.5);
    EXPECT_EQ(detail::to_float("x", -1.0), -1.0);
}

TEST(ParserText, NoStartLine)
{
    for (const QString &text : {QString(), QStringLiteral("** a\n** b\n"), QStringLiteral("st\nI\n"),
                                QStringLiteral("ST 1\nI\n"), QStringLiteral("\uFEFFST\nI\n")}) {
        const Part p = parse_text(text, "x.nc1");
        EXPECT_EQ(p.warning_texts(), QStringList{"Chyba blok ST - nie je to NC1 subor?"})
            << text.toStdString();
        EXPECT_EQ(p.warnings.front().kind, Warning::Kind::NoStart);
        EXPECT_EQ(p.header, model::Header());
        EXPECT_TRUE(p.contours.empty());
        EXPECT_TRUE(p.holes.empty());
        EXPECT_TRUE(p.markings.empty());
        EXPECT_EQ(p.path, "x.nc1");
        EXPECT_EQ(p.raw_text, text);
    }
}

TEST(ParserText, HeaderRowsReadIntoFields)
{
    QStringList h = riadky_hlavicky();
    h[0] = "  ORD  ";
    h[7] = " ro ";
    h[8] = "135.50,135.50";
    const Part p = parse_text(nc1(h, obrys_v()));
    EXPECT_EQ(p.header.order, "ORD");
    EXPECT_EQ(p.header.drawing, "DRW");
    EXPECT_EQ(p.header.phase, "PH");
    EXPECT_EQ(p.header.piece, "P1");
    EXPECT_EQ(p.header.grade, "S235");
    EXPECT_EQ(p.header.quantity, 2);
    EXPECT_EQ(p.header.profile_name, "IPE200");
    EXPECT_EQ(p.header.type_code, "RO");
    EXPECT_EQ(p.header.length, 135.5);
    EXPECT_EQ(p.header.length2, 135.5);
    EXPECT_EQ(p.header.height, 200.0);
    EXPECT_EQ(p.header.width, 100.0);
    EXPECT_EQ(p.header.flange_thickness, 8.5);
    EXPECT_EQ(p.header.web_thickness, 5.6);
    EXPECT_EQ(p.header.radius, 12.0);
    EXPECT_EQ(p.header.weight_per_m, 22.4);
    EXPECT_EQ(p.header.paint_surface, 0.77);
    EXPECT_EQ(p.header.texts[0], "t1");
}

TEST(ParserText, QuantityRows)
{
    struct P
    {
        QString row;
        int quantity;
        QString warning; // empty: none
    };
    const P pripady[] = {
        {"", 0, ""},
        {"2.9", 2, ""},
        {"-1", -1, ""},
        {"1e1", 10, ""},
        {"3,0", 0, "Hlavicka: nečitatelny pocet kusov '3,0'"},
        {"  x  ", 0, "Hlavicka: nečitatelny pocet kusov '  x  '"},
        {"inf", 0, "Hlavicka: nečitatelny pocet kusov 'inf'"},
        {"nan", 0, "Hlavicka: nečitatelny pocet kusov 'nan'"},
        {"5u", 0, "Hlavicka: nečitatelny pocet kusov '5u'"},
        {"it's", 0, "Hlavicka: nečitatelny pocet kusov \"it's\""},
        {"a\tb", 0, "Hlavicka: nečitatelny pocet kusov 'a\\tb'"},
        {"1e30", 0, "Hlavicka: nečitatelny pocet kusov '1e30'"},
    };
    for (const P &c : pripady) {
        QStringList h = riadky_hlavicky();
        h[5] = c.row;
        const Part p = parse_text(nc1(h, obrys_v()));
        EXPECT_EQ(p.header.quantity, c.quantity) << c.row.toStdString();
        const QStringList ocakavane = c.warning.isEmpty() ? QStringList() : QStringList{c.warning};
        EXPECT_EQ(p.warning_texts(), ocakavane) << c.row.toStdString();
    }
    QStringList h = riadky_hlavicky();
    h[5] = "5u";
    const Part p = parse_text(nc1(h, obrys_v()));
    ASSERT_EQ(p.warnings.size(), 1u);
    EXPECT_EQ(p.warnings[0].kind, Warning::Kind::BadQuantity);
    EXPECT_EQ(p.warnings[0].tokens, QStringList{"5u"});
    // The same token in a dimension row reads as a number.
    h = riadky_hlavicky();
    h[9] = "5u";
    EXPECT_EQ(parse_text(nc1(h)).header.height, 5.0);
}

TEST(ParserText, LengthRows)
{
    struct P
    {
        QString row;
        double length;
        std::optional<double> length2;
        QString warning;
    };
    const P pripady[] = {
        {"135.50,135.50", 135.5, 135.5, ""},
        {"135.5", 135.5, std::nullopt, ""},
        {"135.5,", 135.5, std::nullopt, ""},
        {"135.5, ", 135.5, std::nullopt, ""},
        {"135.5,x", 135.5, 0.0, ""},
        {"1,2,3", 1.0, 2.0, ""},
        {"0", 0.0, std::nullopt, "Hlavicka: dlzka <= 0 (0)"},
        {"-12.5", -12.5, std::nullopt, "Hlavicka: dlzka <= 0 (-12.5)"},
        {"abc", 0.0, std::nullopt, "Hlavicka: dlzka <= 0 (0)"},
    };
    for (const P &c : pripady) {
        QStringList h = riadky_hlavicky();
        h[8] = c.row;
        const Part p = parse_text(nc1(h, {"BO", "v 10 10 10"}));
        EXPECT_EQ(p.header.length, c.length) << c.row.toStdString();
        EXPECT_EQ(p.header.length2, c.length2) << c.row.toStdString();
        const QStringList ocakavane = c.warning.isEmpty() ? QStringList() : QStringList{c.warning};
        EXPECT_EQ(p.warning_texts(), ocakavane) << c.row.toStdString();
    }
}

TEST(ParserText, WarningOrderQuantityTypeLength)
{
    QStringList h = riadky_hlavicky();
    h[5] = "x";
    h[7] = "   ";
    h[8] = "";
    const Part p = parse_text(nc1(h, {"BO", "v 10 10 10"}));
    EXPECT_EQ(p.warning_texts(),
              (QStringList{"Hlavicka: nečitatelny pocet kusov 'x'", "Hlavicka: prazdny kod typu profilu",
                           "Hlavicka: dlzka <= 0 (0)"}));
}

TEST(ParserText, ShortHeaderFillsEmptyRows)
{
    const Part p = parse_text("ST\nA\nB\nC\nD\nE\n");
    EXPECT_EQ(p.header.order, "A");
    EXPECT_EQ(p.header.grade, "E");
    EXPECT_EQ(p.header.quantity, 0);
    EXPECT_EQ(p.warning_texts(),
              (QStringList{"Hlavicka: prazdny kod typu profilu", "Hlavicka: dlzka <= 0 (0)",
                           "Subor nema ziadne AK/IK/BO operacie"}));
}

TEST(ParserText, CommentsAndLineNumbers)
{
    // ST on line 1, a comment on line 2: header rows are lines 3..26, blocks from 27.
    QStringList t{"ST", "** comment"};
    t += riadky_hlavicky();
    t += QStringList{"AK", "x y"};
    const Part p = parse_text(t.join('\n'));
    EXPECT_EQ(p.header.order, "ORD");
    ASSERT_FALSE(p.warnings.empty());
    EXPECT_EQ(p.warnings[0].text, "riadok 28: operacia bez urcenej plochy - preskocene");
    EXPECT_EQ(p.warnings[0].line_no, 28);

    // Two comments before ST: ST is line 3, first block line 28.
    QStringList u{"** a", "  ** b", "  ST\t"};
    u += riadky_hlavicky();
    u += QStringList{"x"};
    u += QStringList{"AK", "w"};
    const Part q = parse_text(u.join("\r\n"));
    ASSERT_FALSE(q.warnings.empty());
    EXPECT_EQ(q.warnings[0].text, "riadok 30: operacia bez urcenej plochy - preskocene");

    // A comment inside the header takes no row; an empty line takes one.
    QStringList h = riadky_hlavicky();
    h.insert(3, "   ** note");
    h.insert(1, "");
    h.removeLast();
    const Part r = parse_text(nc1(h, obrys_v()));
    EXPECT_EQ(r.header.drawing, "");
    EXPECT_EQ(r.header.phase, "DRW");
    EXPECT_EQ(r.header.piece, "PH");
}

TEST(ParserText, SecondStInTheHeaderIsAValue)
{
    QStringList h = riadky_hlavicky();
    h[0] = "ST";
    const Part p = parse_text(nc1(h, obrys_v()));
    EXPECT_EQ(p.header.order, "ST");
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_EQ(p.contours.size(), 1u);
}

TEST(ParserText, CrLfReadsLikeLf)
{
    QStringList b = obrys_v();
    b.insert(2, "v 1 x");
    const QString lf = nc1(riadky_hlavicky(), b);
    QString crlf = lf;
    crlf.replace("\n", "\r\n");
    const Part a = parse_text(lf);
    const Part c = parse_text(crlf);
    EXPECT_EQ(a.header, c.header);
    EXPECT_EQ(a.contours, c.contours);
    EXPECT_EQ(a.warnings, c.warnings);
    EXPECT_NE(a.raw_text, c.raw_text);
}

TEST(ParserText, TwentyRowHeaderGivesBlockLinesToTexts)
{
    QStringList h = riadky_hlavicky().mid(0, 20);
    const Part p = parse_text(nc1(h, {"AK", "v 0 0", "v 10 0", "v 10 10", "BO", "v 5 5 2"}));
    EXPECT_EQ(p.header.texts, (std::array<QString, 4>{"AK", "v 0 0", "v 10 0", "v 10 10"}));
    EXPECT_TRUE(p.contours.empty());
    ASSERT_EQ(p.holes.size(), 1u);
}

TEST(ParserFile, DecodingAndScan)
{
    const QString dir = QStringLiteral(ZV_BINARY_DIR "/tests/dstv_draw_tmp");
    QDir().mkpath(dir);
    auto zapis = [&](const QString &meno, const QByteArray &obsah) {
        QFile f(dir + '/' + meno);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return f.fileName();
    };
    QByteArray zaklad =
        "ST\r\nORD\r\nDRW\r\nPH\r\nP1\r\nS235JR\xE9\r\n1\r\nFL100\r\nB\r\n300\r\n100\r\n10\r\n"
        "10\r\n10\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\nBO\r\nv 10 10 10\r\nEN\r\n";
    // Latin-1 bytes (not valid UTF-8) read back as the letters we wrote.
    const QString latin = zapis("latin.nc1", zaklad);
    const Part p = parse_file(latin);
    EXPECT_EQ(p.header.grade, QString::fromUtf8("S235JRé"));
    EXPECT_TRUE(p.warnings.empty()) << p.warning_texts().join('|').toStdString();
    EXPECT_FALSE(p.raw_text.contains('\r'));
    EXPECT_EQ(p.path, latin);
    EXPECT_EQ(scan_header(latin).grade, QString::fromUtf8("S235JRé"));

    // Valid UTF-8 reads as UTF-8.
    QByteArray utf = zaklad;
    utf.replace("\xE9", "\xC3\xA9");
    const QString u8 = zapis("utf8.nc1", utf);
    EXPECT_EQ(parse_file(u8).header.grade, QString::fromUtf8("S235JRé"));

    // A byte-order mark means UTF-8: ST is found on line 1, a stray byte becomes U+FFFD.
    const QString bom = zapis("bom.nc1", "\xEF\xBB\xBF" + zaklad);
    const Part b = parse_file(bom);
    EXPECT_EQ(b.header.grade, QString::fromUtf8("S235JR\uFFFD"));
    EXPECT_EQ(b.header.type_code, "B");

    // Lone CR line ends.
    QByteArray cr = utf;
    cr.replace("\r\n", "\r");
    const QString crf = zapis("cr.nc1", cr);
    EXPECT_EQ(parse_file(crf).header, parse_file(u8).header);
    EXPECT_EQ(scan_header(crf), parse_file(u8).header);

    // Without ST the scan gives the all-empty header.
    const QString bez = zapis("bez.nc1", "hello\nworld\n");
    EXPECT_EQ(scan_header(bez), model::Header());

    // A header longer than one read chunk still scans.
    QByteArray dlhy = "** " + QByteArray(20000, 'x') + "\n" + utf;
    const QString dl = zapis("dlhy.nc1", dlhy);
    EXPECT_EQ(scan_header(dl), parse_file(u8).header);

    EXPECT_THROW(parse_file(dir + "/none.nc1"), ChybaSuboru);
    EXPECT_THROW(scan_header(dir + "/none.nc1"), ChybaSuboru);
}

} // namespace
