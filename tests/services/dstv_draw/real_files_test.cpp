// NC1 files written by other programs, and reading from several threads at once.
#include "services/dstv_draw/dstv_draw.h"

#include "tlac.h"
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace dstv_draw;

namespace {

QString fixture(const QString &meno)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/nc1/") + meno;
}

struct Ocakavane
{
    const char *subor;
    const char *piece;
    const char *grade;
    int quantity;
    const char *profile;
    const char *type;
    double length;
    std::optional<double> length2;
    double height;
    double width;
    std::size_t contours;
    std::size_t holes;
    std::size_t markings;
    std::size_t raw_blocks;
    QStringList warnings;
};

TEST(RealFiles, HeaderValuesAndOnlyRealDeviations)
{
    QStringList bez_plochy;
    for (int riadok : {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                       41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}) {
        bez_plochy.append(QStringLiteral("riadok %1: operacia bez urcenej plochy - preskocene").arg(riadok));
    }
    bez_plochy.append("Subor nema ziadne AK/IK/BO operacie");

    const Ocakavane pripady[] = {
        {"0008-SE0004.nc1", "0008-SE0004", "NA", 1, "UPE 200", "U", 322.25, {}, 200, 80, 3, 2, 1, 0, {}},
        {"0008-SE0008.nc1", "0008-SE0008", "NA", 1, "IPE  300", "I", 954.5, {}, 300, 150, 7, 6, 1, 0, {}},
        // Header says length 288.224 and height 10, but the outline runs 288.22 across face v.
        {"0008-PL0001.NC1",
         "0008-PL0001",
         "NA",
         3,
         "196.451x10 PL",
         "B",
         288.224,
         {},
         10,
         196.451,
         1,
         2,
         1,
         0,
         {"AK v: y_max 288.22 presahuje ocakavany rozmer 10.00"}},
        {"E1.nc", "B_1", "A992", 1, "W21X44", "I", 6236.88, {}, 525.78, 165.10, 0, 3, 2, 5, {}},
        {"P1565.nc", "P1565", "S355J2", 21, "PL20*233.7", "B", 233.70, 233.70, 233.0, 20.0, 1, 5, 1, 0, {}},
        {"P2663.nc", "P2663", "S355J2+N", 4, "PL20*550", "B", 550.0, 550.0, 550.0, 20.0, 2, 7, 1, 0, {}},
        // An older layout (PR with "+" columns, numbered blocks E1/B1/S1) that names no faces.
        {"RST37-2.nc",
         "14",
         "RST37-2",
         2,
         "ZS175*1.5",
         "SO",
         1133.0,
         {},
         175.0,
         81.0,
         0,
         0,
         0,
         0,
         bez_plochy},
        {"notch.nc1", "3", "RST37-2", 1, "HEB400", "I", 2000.0, {}, 400.0, 300.0, 3, 0, 0, 0, {}},
        {"product2.NC1", "film_product2", "MS", 15, "B300*20", "B", 320.0, {}, 300.0, 20.0, 1, 8, 0, 0, {}},
    };
    for (const Ocakavane &c : pripady) {
        SCOPED_TRACE(c.subor);
        const Part p = parse_file(fixture(c.subor));
        EXPECT_EQ(p.header.piece, c.piece);
        EXPECT_EQ(p.header.grade, c.grade);
        EXPECT_EQ(p.header.quantity, c.quantity);
        EXPECT_EQ(p.header.profile_name, c.profile);
        EXPECT_EQ(p.header.type_code, c.type);
        EXPECT_DOUBLE_EQ(p.header.length, c.length);
        EXPECT_EQ(p.header.length2, c.length2);
        EXPECT_DOUBLE_EQ(p.header.height, c.height);
        EXPECT_DOUBLE_EQ(p.header.width, c.width);
        EXPECT_EQ(p.contours.size(), c.contours);
        EXPECT_EQ(p.holes.size(), c.holes);
        EXPECT_EQ(p.markings.size(), c.markings);
        EXPECT_EQ(p.raw_blocks.size(), c.raw_blocks);
        EXPECT_EQ(p.warning_texts(), c.warnings);
        EXPECT_EQ(scan_header(fixture(c.subor)), p.header);
    }
}

TEST(RealFiles, Details)
{
    const Part se4 = parse_file(fixture("0008-SE0004.nc1"));
    ASSERT_EQ(se4.contours.size(), 3u);
    EXPECT_EQ(se4.contours[0].face, "v");
    EXPECT_EQ(se4.contours[0].points.size(), 8u);
    EXPECT_EQ(se4.contours[0].points[0].x_suffix, "o");
    EXPECT_EQ(se4.contours[0].points[3].radius, 10.0);
    EXPECT_EQ(se4.contours[1].points[1].extra, (std::vector<double>{-22.5, 11.0}));
    EXPECT_EQ(se4.markings[0].text, "0008-SE0004");
    EXPECT_EQ(se4.markings[0].text_height, 12.0);
    EXPECT_EQ(se4.holes[1].y, 130.0);
    EXPECT_EQ(se4.holes[1].line_no, 56);
    EXPECT_FALSE(se4.holes[1].slot);

    const Part se8 = parse_file(fixture("0008-SE0008.nc1"));
    EXPECT_EQ(se8.contours_on("v", QStringLiteral("IK")).size(), 2u);
    EXPECT_EQ(se8.contours_on("u", QStringLiteral("IK")).size(), 1u);
    EXPECT_EQ(se8.contours[3].points[1].radius, -10.0);
    EXPECT_EQ(se8.contours[3].points[1].x_suffix, "u");

    const Part e1 = parse_file(fixture("E1.nc"));
    EXPECT_EQ(e1.header.angles, (std::array<double, 4>{0, 15, 0, 0}));
    EXPECT_EQ(e1.holes[0].face, "o");
    EXPECT_EQ(e1.holes[0].x_suffix, "s");
    EXPECT_EQ(e1.raw_blocks[0].kind, "KO");
    EXPECT_EQ(e1.raw_blocks[0].lines.size(), 3);
    EXPECT_EQ(e1.markings[1].text, "pl");
    EXPECT_EQ(e1.header.order.size(), 91);

    const Part p1565 = parse_file(fixture("P1565.nc"));
    ASSERT_EQ(p1565.contours.size(), 1u);
    EXPECT_EQ(p1565.contours[0].points.size(), 3u);
    EXPECT_EQ(p1565.contours[0].points[1].radius, 116.85);
    EXPECT_EQ(p1565.holes[1].x, -56.94);
    EXPECT_EQ(p1565.markings[0].angle, 90.0);

    const Part notch = parse_file(fixture("notch.nc1"));
    EXPECT_EQ(notch.header.texts[0], "TRAEGER");
    EXPECT_EQ(notch.contours[0].points[1].y_suffix, "w");
    EXPECT_EQ(notch.contours[0].points[3].y_suffix, "t");
    EXPECT_EQ(notch.contours[0].points[3].radius, -10.0);
    // The last line has no line end and no EN: the outline on o is kept whole.
    EXPECT_EQ(notch.contours[2].points.size(), 6u);

    const Part prod = parse_file(fixture("product2.NC1"));
    EXPECT_EQ(prod.contours[0].points[4].extra, (std::vector<double>{45.0, 0.0}));

    const Part rst = parse_file(fixture("RST37-2.nc"));
    EXPECT_EQ(rst.header.texts[0], "Pfette");
    EXPECT_EQ(rst.header.weight_per_m, 4.416);
}

TEST(Reentrancy, ParallelReadsGiveTheSameParts)
{
    QStringList texty;
    for (const QString &meno : QDir(QStringLiteral(ZV_TEST_DIR "/fixtures/nc1")).entryList(QDir::Files)) {
        if (meno.endsWith(".md")) {
            continue;
        }
        QFile f(fixture(meno));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        texty.append(parser::decode_nc1_bytes(f.readAll()));
    }
    // A beam whose outlines cover too little of its length: the repair path builds a fallback part.
    QStringList kratky{"ST",   "Z",   "V",   "1",   "P",   "S235", "1",    "HEA140", "I",
                       "6780", "133", "140", "8.5", "5.5", "12",   "24.7", "0.79",   "0",
                       "0",    "0",   "0",   "",    "",    "",     ""};
    for (const char *f : {"o", "v", "u"}) {
        kratky += QStringList{"AK",
                              QString("%1 5 0").arg(f),
                              QString("%1 2745 0").arg(f),
                              QString("%1 2745 100").arg(f),
                              QString("%1 5 100").arg(f),
                              QString("%1 5 0").arg(f)};
    }
    texty.append(kratky.join('\n'));
    ASSERT_EQ(parse_text(texty.back()).warnings.back().kind, model::Warning::Kind::ContourRepaired);

    std::vector<Part> sekvencne;
    for (const QString &t : texty) {
        sekvencne.push_back(parse_text(t));
    }
    std::vector<std::future<bool>> vlakna;
    for (int v = 0; v < 8; ++v) {
        vlakna.push_back(std::async(std::launch::async, [&] {
            bool rovnake = true;
            for (int kolo = 0; kolo < 50; ++kolo) {
                for (qsizetype i = 0; i < texty.size(); ++i) {
                    rovnake = rovnake && parse_text(texty[i]) == sekvencne[static_cast<std::size_t>(i)];
                }
            }
            return rovnake;
        }));
    }
    for (auto &v : vlakna) {
        EXPECT_TRUE(v.get());
    }
}

} // namespace
