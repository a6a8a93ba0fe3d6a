// The drawing dictionary: key order, rounding, auxiliary segments, profile
// sizes and the drawings of an export found by file name.
#include "services/dstv_draw/serialize.h"

#include "tlac.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace dstv_draw;
using namespace dstv_draw::serialize;
using geometry::AuxLine;
using geometry::DrawingModel;
using geometry::FaceView;
using model::Contour;
using model::ContourPoint;

namespace {
Contour obdlznik(double x0, double x1, double y0, double y1)
{
    Contour c{"AK", "v", {}};
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

FaceView pohlad()
{
    FaceView v;
    v.face = "v";
    v.width = 20;
    v.outlines = {obdlznik(0, 100, 0, 20), obdlznik(150, 300, 0, 20)};
    return v;
}
} // namespace

TEST(DrawingDict, RoundingOnTheStoredValue)
{
    const std::vector<std::pair<double, double>> pripady{
        {0.125, 0.12}, {0.375, 0.38}, {2.675, 2.67}, {12.345, 12.35}, {1.005, 1.0}, {-0.004, -0.0}};
    for (const auto &[v, o] : pripady) {
        EXPECT_EQ(r_(v), o) << v;
    }
    EXPECT_TRUE(std::signbit(r_(-0.004)));
}

TEST(DrawingDict, KeysInOrderAndNothingWithoutViews)
{
    DrawingModel m;
    m.type_code = "B";
    m.length = 300;
    m.section = geometry::Section{"ring", 60.3, 60.3, {}, {60.3, 50.3}};
    m.saw_ends = {geometry::SawCutEnd{true, {1, 2}, {}}};
    EXPECT_FALSE(serialize_drawing_model(m));

    m.views = {pohlad()};
    m.section.reset();
    m.saw_ends.clear();
    const auto d = serialize_drawing_model(m);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kluce, (QStringList{"v", "code", "len", "views", "section", "saw"}));
    EXPECT_EQ((*d)["v"].i, 1);
    EXPECT_EQ((*d)["section"].druh, Uzol::Druh::Null);
    EXPECT_TRUE((*d)["saw"].polozky.empty());
    EXPECT_EQ((*d)["views"][0].kluce, (QStringList{"face", "w", "ydir", "out", "cut", "holes", "aux", "adims"}));

    m.views[0].outlines_visible = false;
    const auto s = serialize_drawing_model(m);
    EXPECT_EQ((*s)["views"][0].kluce,
              (QStringList{"ovl", "hid", "outvis", "face", "w", "ydir", "out", "cut", "holes", "aux", "adims"}));
    EXPECT_EQ((*s)["views"][0]["outvis"].json(), "false");
}

TEST(DrawingDict, AuxSegmentsAnglesSectionsAndSaw)
{
    DrawingModel m;
    m.type_code = "U";
    m.views = {pohlad()};
    m.views[0].aux = {AuxLine{10, "axis"}, AuxLine{10, "thin"}, AuxLine{30, "dashed"}};
    m.views[0].angle_dims = {geometry::DimAngle{1, 2, 30, false, std::nullopt},
                             geometry::DimAngle{300, 0, -15.557, true, geometry::Dvojica{290, 20}}};
    m.section = geometry::Section{"poly", 75, 200, {{{0, 0}, {75, 0}, {75, 200}}}, {}};
    geometry::SawCutEnd e{false, {-10, 50}, {}};
    e.variants.push_back(geometry::SawVariant{{0, 0}, {-10, 50}, {-20, 100}, {0, 100}, -20});
    m.saw_ends = {e};
    const auto d = serialize_drawing_model(m);
    ASSERT_TRUE(d);
    const Uzol &v = (*d)["views"][0];
    EXPECT_EQ(v["aux"].json(), "[[10.0, \"axis\", [[0.0, 300.0]]], [10.0, \"thin\", [[0.0, 100.0], [150.0, "
                               "300.0]]], [30.0, \"dashed\", []]]");
    EXPECT_EQ(v["adims"].json(), "[[1.0, 2.0, 30.0, 0, null, null], [300.0, 0.0, -15.56, 1, 290.0, 20.0]]");
    EXPECT_EQ((*d)["section"].json(), "{\"kind\": \"poly\", \"w\": 75.0, \"h\": 200.0, \"polys\": [[[0.0, 0.0], "
                                      "[75.0, 0.0], [75.0, 200.0]]]}");
    EXPECT_EQ((*d)["saw"].json(), "[{\"end\": 0, \"tip\": [-10.0, 50.0], \"variants\": [{\"o\": [0.0, 0.0], \"e\": "
                                  "[-20.0, 100.0], \"c\": [0.0, 100.0], \"xx\": -20.0}]}]");
    m.section = geometry::Section{"ring", 60.3, 60.3, {}, {60.3, 50.3}};
    EXPECT_EQ((*serialize_drawing_model(m))["section"].json(), "{\"kind\": \"ring\", \"d\": 60.3, \"di\": 50.3}");
}

TEST(DrawingDict, PointsKeepTheirOrderAndLoseRadii)
{
    Contour c = obdlznik(0, 10.004, 0, 5);
    c.points[1].radius = 5;
    c.points.push_back(c.points.front());
    EXPECT_EQ(pts(c).json(), "[[0.0, 0.0], [10.0, 0.0], [10.0, 5.0], [0.0, 5.0], [0.0, 0.0]]");
}

TEST(DrawingDict, ProfileSizesByExactName)
{
    const std::vector<std::pair<QString, std::pair<double, double>>> pripady{
        {"hea200", {190, 200}}, {" ipe300 ", {300, 150}}, {"HEA1000", {990, 300}},
        {"HEA", {0, 0}},        {"T10", {0, 0}},          {"", {0, 0}},
    };
    for (const auto &[meno, hb] : pripady) {
        EXPECT_EQ(dims_for_profile(meno), hb) << meno.toStdString();
    }
    EXPECT_EQ(dims_for_profile(std::nullopt), (std::pair{0.0, 0.0}));
}

TEST(DrawingDict, ExportFindsFilesByStemAndFallsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nc1 = QStringLiteral("ST\n** x\n\n\n\n\n\n1\nPL10\nB\n500\n100\n10\n10\n10\n0\n0\n0\n0\n0\n0\n0\n\n\n\n\n"
                                       "AK\n v 0 0 0\n 500 0 0\n 500 100 0\n 0 100 0\nEN\n");
    for (const QString &meno : {QStringLiteral("P1001_2.nc1"), QStringLiteral("p_17.nc1")}) {
        QFile f(dir.filePath(meno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nc1.toUtf8());
    }
    const QStringList cesty{dir.filePath("P1001_2.nc1"), dir.filePath("p_17.nc1"), dir.filePath("nie.nc1")};
    const std::vector<Polozka> polozky{
        {"P1001/2", "IPE200", 1234, std::nullopt}, {"p1001_2", "IPE200", 1234, std::nullopt},
        {"P 17", "IPE200", 1234, std::nullopt},    {"A1", "IPE200", 2000, std::vector<double>{10, 0, 0, 0}},
        {"A1", "IPE300", 999, std::nullopt},       {"a1", "IPE300", 999, std::nullopt},
        {"  ", "IPE300", 999, std::nullopt},
    };
    const auto out = part_drawings_for_export(polozky, cesty);
    QStringList idy;
    for (const auto &[id, d] : out) {
        idy << id;
    }
    EXPECT_EQ(idy, (QStringList{"P1001/2", "p1001_2", "P 17", "A1", "a1"}));
    EXPECT_EQ(out[0].second["code"].s, "B"); // from the file
    EXPECT_EQ(out[2].second["len"].d, 500);
    EXPECT_EQ(out[3].second["code"].s, "I"); // from the profile
    EXPECT_EQ(out[3].second["len"].d, 2000);
    EXPECT_EQ(out[4].second["len"].d, 999);

    // No paths: every part gets its fallback drawing.
    EXPECT_EQ(part_drawings_for_export({{"P1001/2", "IPE200", 1234, std::nullopt}}, {})[0].second["code"].s, "I");
    // A folder, a missing path and an NC1 without operations fall back too.
    QFile prazdny(dir.filePath("prazdny.nc1"));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.write("ST\n");
    prazdny.close();
    for (const QString &cesta : {dir.path(), dir.filePath("nie.nc1"), dir.filePath("prazdny.nc1"), QString()}) {
        const auto d = drawing_dict_for_part(cesta, "HEA200", 800, std::nullopt);
        ASSERT_TRUE(d);
        EXPECT_EQ((*d)["code"].s, "I");
        EXPECT_EQ((*d)["len"].d, 800);
    }
}
