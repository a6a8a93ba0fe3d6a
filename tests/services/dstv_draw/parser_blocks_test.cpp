// Block lines: block tokens, face carry-over, contour splitting, points, holes, markings, raw blocks.
#include "services/dstv_draw/parser.h"

#include "tlac.h"

#include <gtest/gtest.h>

using namespace dstv_draw;
using namespace dstv_draw::parser;
using model::Part;
using model::RawBlock;
using model::Warning;

namespace {

// Reads block lines numbered from 100 into a fresh part (no header, no checks).
Part bloky(const QStringList &riadky)
{
    std::vector<std::pair<int, QString>> lines;
    for (qsizetype i = 0; i < riadky.size(); ++i) {
        lines.emplace_back(static_cast<int>(100 + i), riadky[i]);
    }
    Part p;
    detail::parse_blocks(lines, p);
    return p;
}

QStringList faces(const Part &p)
{
    QStringList out;
    for (const auto &c : p.contours) {
        out.append(c.kind + ":" + c.face + ":" + QString::number(c.points.size()));
    }
    return out;
}

TEST(ParserBlocks, BlockTokenMustStandAlone)
{
    // AK with blanks around it opens a block; "AK v" and "ak" are data lines.
    Part p = bloky({"  AK\t", "v 0 0", "AK v", "ak", "v 5 5"});
    EXPECT_EQ(faces(p), QStringList{"AK:v:2"});
    // "ak" alone is one token: too few values for a point.
    EXPECT_EQ(p.warning_texts(), (QStringList{"riadok 102: necitatelny bod kontury ['AK', 'v']",
                                              "riadok 103: bod kontury ma menej ako 2 hodnoty"}));
    EXPECT_EQ(p.warnings[0].kind, Warning::Kind::PointUnreadable);
}

TEST(ParserBlocks, LinesBeforeFirstBlockAreIgnored)
{
    const Part p = bloky({"v 1 2 3", "AK v", "garbage ###", "", "BO", "v 1 2 3"});
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_EQ(p.holes.size(), 1u);
}

TEST(ParserBlocks, FaceLetterIsATokenOfItsOwn)
{
    Part p = bloky({"AK", "v 100.00 0.00 0.00", "v100.00 0.00 0.00", "V 1 2"});
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_EQ(p.contours[0].points.size(), 1u);
    EXPECT_EQ(p.contours[0].points[0].x, 100.0);
    EXPECT_EQ(p.warning_texts(),
              (QStringList{"riadok 102: necitatelny bod kontury ['v100.00', '0.00', '0.00']",
                           "riadok 103: necitatelny bod kontury ['V', '1', '2']"}));
}

TEST(ParserBlocks, FaceCarriesAcrossBlocks)
{
    const Part p = bloky({"AK", "o 0 0", "o 10 0", "BO", "5 5 2", "SI", "1 1 0 5 A", "KO", "1 2"});
    ASSERT_EQ(p.holes.size(), 1u);
    EXPECT_EQ(p.holes[0].face, "o");
    ASSERT_EQ(p.markings.size(), 1u);
    EXPECT_EQ(p.markings[0].face, "o");
    ASSERT_EQ(p.raw_blocks.size(), 1u);
    EXPECT_EQ(p.raw_blocks[0].face, "o");
    EXPECT_TRUE(p.warnings.empty());
}

TEST(ParserBlocks, DataWithoutFace)
{
    const Part p = bloky({"BO", "5 5 2", "KO", "1 2", "AK", "v 1 1", "2 2", "BO", "3 3 3"});
    EXPECT_EQ(p.warning_texts(), (QStringList{"riadok 101: operacia bez urcenej plochy - preskocene",
                                              "riadok 103: operacia bez urcenej plochy - preskocene"}));
    EXPECT_EQ(p.warnings[0].kind, Warning::Kind::NoFace);
    EXPECT_EQ(p.warnings[1].line_no, 103);
    EXPECT_TRUE(p.raw_blocks.empty());
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_EQ(p.contours[0].points.size(), 2u);
    ASSERT_EQ(p.holes.size(), 1u);
    EXPECT_EQ(p.holes[0].face, "v");
}

TEST(ParserBlocks, ContourSplitting)
{
    struct P
    {
        QStringList lines;
        QStringList contours;
    };
    const P pripady[] = {
        // Change of face splits, the same face continues.
        {{"AK", "v 0 0", "v 1 0", "o 0 0", "o 1 0", "v 5 5", "v 6 6", "v 7 7"},
         {"AK:v:2", "AK:o:2", "AK:v:3"}},
        // Two outlines of one face are two contours only with AK between them.
        {{"AK", "v 0 0", "v 1 1", "AK", "v 0 0", "v 2 2"}, {"AK:v:2", "AK:v:2"}},
        // A failing line in the middle keeps one contour.
        {{"AK", "v 0 0", "v x 1", "v 2 2"}, {"AK:v:2"}},
        // All lines fail: no contour.
        {{"AK", "v x", "v y y"}, {}},
        // A single readable point is a contour of one point.
        {{"IK", "u 3 3"}, {"IK:u:1"}},
        // A text that ends without EN keeps its last contour.
        {{"AK", "v 0 0", "v 1 1"}, {"AK:v:2"}},
        // Any block token ends the contour; the face stays for the next.
        {{"AK", "v 0 0", "BO", "AK", "1 1", "2 2"}, {"AK:v:1", "AK:v:2"}},
        // The face carries into the next block.
        {{"IK", "v 0 0", "h 0 0", "IK", "1 1"}, {"IK:v:1", "IK:h:1", "IK:h:1"}},
        // Lines without face after a face line continue the contour.
        {{"AK", "v 0 0 0", "  10 0 0", "  10 10 0"}, {"AK:v:3"}},
    };
    for (const P &c : pripady) {
        EXPECT_EQ(faces(bloky(c.lines)), c.contours) << c.lines.join('|').toStdString();
    }
}

TEST(ParserBlocks, EnAndSecondStStopReading)
{
    Part p = bloky({"AK", "v 0 0", "EN", "BO", "v 1 1 1", "ST"});
    EXPECT_EQ(faces(p), QStringList{"AK:v:1"});
    EXPECT_TRUE(p.holes.empty());
    EXPECT_TRUE(p.warnings.empty());

    Part q = bloky({"AK", "v 0 0", "v 1 1", "ST", "AK", "v 9 9"});
    EXPECT_EQ(faces(q), QStringList{"AK:v:2"});
    EXPECT_EQ(q.warning_texts(),
              QStringList{"riadok 103: dalsi blok ST - subor obsahuje viac dielov, parsovany je len prvy"});
    EXPECT_EQ(q.warnings[0].kind, Warning::Kind::SecondStart);
}

TEST(ParserBlocks, PointColumns)
{
    std::vector<Warning> w;
    auto p = detail::parse_point({"0.00u", "50.00o"}, 7, w);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 0.0);
    EXPECT_EQ(p->x_suffix, "u");
    EXPECT_EQ(p->y, 50.0);
    EXPECT_EQ(p->y_suffix, "o");
    EXPECT_EQ(p->radius, 0.0);
    EXPECT_TRUE(p->extra.empty());
    EXPECT_EQ(p->line_no, 7);

    p = detail::parse_point({"10", "20", "-5", "3.5", "abc", "7"}, 7, w);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->radius, -5.0);
    EXPECT_EQ(p->extra, (std::vector<double>{3.5, 7.0}));

    p = detail::parse_point({"10", "20", "xyz"}, 7, w);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->radius, 0.0);
    EXPECT_TRUE(w.empty());

    p = detail::parse_point({"1952.00", "0.00w", "10.00"}, 7, w);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->y_suffix, "w");

    EXPECT_FALSE(detail::parse_point({"10"}, 8, w));
    EXPECT_FALSE(detail::parse_point({"12.5x", "abc"}, 9, w));
    EXPECT_FALSE(detail::parse_point({"it's", "a\\b"}, 10, w));
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].text, "riadok 8: bod kontury ma menej ako 2 hodnoty");
    EXPECT_EQ(w[0].kind, Warning::Kind::PointTooShort);
    EXPECT_EQ(w[1].text, "riadok 9: necitatelny bod kontury ['12.5x', 'abc']");
    EXPECT_EQ(w[1].tokens, (QStringList{"12.5x", "abc"}));
    EXPECT_EQ(w[2].text, "riadok 10: necitatelny bod kontury [\"it's\", 'a\\\\b']");
}

TEST(ParserBlocks, HoleColumnsAndSlotFlags)
{
    struct P
    {
        QStringList tokens;
        double depth;
        bool slot;
        double dx, dy, angle;
    };
    const P pripady[] = {
        {{"100", "50", "22", "0.00l", "40", "22", "90"}, 0.0, true, 40, 22, 90},
        {{"100", "50", "22", "0.00l"}, 0.0, true, 0, 0, 0},
        {{"100", "50", "22", "12", "40"}, 12.0, true, 40, 0, 0},
        {{"100", "50", "22", "0", "0", "5"}, 0.0, true, 0, 5, 0},
        {{"100", "50", "22", "0", "0", "0", "45"}, 0.0, false, 0, 0, 45},
        {{"100", "50", "22", "0.00L"}, 0.0, false, 0, 0, 0},
        {{"100", "50", "22", "abc"}, 0.0, false, 0, 0, 0},
        {{"100", "50", "22", "0", "x", "y", "z", "99"}, 0.0, false, 0, 0, 0},
        {{"100", "50", "22", "0", "1", "2", "3", "99"}, 0.0, true, 1, 2, 3},
        {{"100", "50", "22"}, 0.0, false, 0, 0, 0},
    };
    for (const P &c : pripady) {
        std::vector<Warning> w;
        const auto h = detail::parse_hole(c.tokens, "o", 5, w);
        ASSERT_TRUE(h) << c.tokens.join(' ').toStdString();
        EXPECT_TRUE(w.empty());
        EXPECT_EQ(h->face, "o");
        EXPECT_EQ(h->diameter, 22.0);
        EXPECT_EQ(h->depth, c.depth) << c.tokens.join(' ').toStdString();
        EXPECT_EQ(h->slot, c.slot) << c.tokens.join(' ').toStdString();
        EXPECT_EQ(h->slot_dx, c.dx);
        EXPECT_EQ(h->slot_dy, c.dy);
        EXPECT_EQ(h->slot_angle, c.angle);
    }

    std::vector<Warning> w;
    const auto s = detail::parse_hole({"100.00s", "50.00g", "22.00"}, "v", 5, w);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x_suffix, "s");
    EXPECT_EQ(s->hole_type, "g");
    EXPECT_EQ(s->line_no, 5);
    EXPECT_FALSE(s->slot);

    EXPECT_FALSE(detail::parse_hole({"100", "50"}, "v", 6, w));
    EXPECT_FALSE(detail::parse_hole({"100", "x", "22"}, "v", 7, w));
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].text, "riadok 6: BO riadok ma menej ako 3 hodnoty");
    EXPECT_EQ(w[0].kind, Warning::Kind::HoleTooShort);
    EXPECT_EQ(w[1].text, "riadok 7: necitatelny BO riadok ['100', 'x', '22']");
    EXPECT_EQ(w[1].kind, Warning::Kind::HoleUnreadable);
}

TEST(ParserBlocks, Markings)
{
    const Part p =
        bloky({"SI", "v 100 50 90 10 Pos   12", "v 100 50", "v 100", "v x 50 0 10 A", "v 1 2 x y"});
    ASSERT_EQ(p.markings.size(), 3u);
    EXPECT_EQ(p.markings[0].angle, 90.0);
    EXPECT_EQ(p.markings[0].text_height, 10.0);
    EXPECT_EQ(p.markings[0].text, "Pos 12");
    EXPECT_EQ(p.markings[0].line_no, 101);
    EXPECT_EQ(p.markings[1].angle, 0.0);
    EXPECT_EQ(p.markings[1].text, "");
    EXPECT_EQ(p.markings[2].angle, 0.0);
    EXPECT_EQ(p.markings[2].text_height, 0.0);
    EXPECT_TRUE(p.warnings.empty());
}

TEST(ParserBlocks, RawBlocks)
{
    const Part p =
        bloky({"KA", "  v 1   2  ", "o 3 4", "KO", "o 5 6", "KO", "7 8", "PU", "v 1", "o 2", "v 3"});
    ASSERT_EQ(p.raw_blocks.size(), 7u);
    EXPECT_EQ(p.raw_blocks[0], (RawBlock{"KA", "v", {"v 1   2"}}));
    EXPECT_EQ(p.raw_blocks[1], (RawBlock{"KA", "o", {"o 3 4"}}));
    EXPECT_EQ(p.raw_blocks[2], (RawBlock{"KO", "o", {"o 5 6"}}));
    EXPECT_EQ(p.raw_blocks[3], (RawBlock{"KO", "o", {"7 8"}}));
    // One block whose lines go v, o, v gives three records.
    EXPECT_EQ(p.raw_blocks[4], (RawBlock{"PU", "v", {"v 1"}}));
    EXPECT_EQ(p.raw_blocks[5], (RawBlock{"PU", "o", {"o 2"}}));
    EXPECT_EQ(p.raw_blocks[6], (RawBlock{"PU", "v", {"v 3"}}));
    EXPECT_TRUE(p.warnings.empty());
}

TEST(ParserBlocks, BareFaceLetterLine)
{
    EXPECT_EQ(bloky({"KO", "o"}).raw_blocks.at(0), (RawBlock{"KO", "o", {"o"}}));
    EXPECT_EQ(bloky({"AK", "o"}).warning_texts(),
              QStringList{"riadok 101: bod kontury ma menej ako 2 hodnoty"});
    EXPECT_EQ(bloky({"BO", "o"}).warning_texts(),
              QStringList{"riadok 101: BO riadok ma menej ako 3 hodnoty"});
    EXPECT_TRUE(bloky({"SI", "o"}).warnings.empty());
}

TEST(ParserBlocks, CommentInsideOutlineCountsForLineNumbers)
{
    QStringList t{"ST"};
    for (int i = 0; i < 24; ++i) {
        t.append(i == 7 ? "B" : i == 8 ? "100" : i == 9 ? "50" : "");
    }
    t += QStringList{"AK", "v 0 0", "** note", "v 100 0", "v 100 x", "v 100 50", "v 0 50"};
    const Part p = parse_text(t.join('\n'));
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_EQ(p.contours[0].points.size(), 4u);
    EXPECT_EQ(p.contours[0].points[1].line_no, 29);
    EXPECT_EQ(p.warning_texts(), QStringList{"riadok 30: necitatelny bod kontury ['100', 'x']"});
}

} // namespace
