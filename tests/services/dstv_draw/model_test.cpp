#include "services/dstv_draw/model.h"

#include "tlac.h"

#include <gtest/gtest.h>

using namespace dstv_draw::model;

namespace {

Contour kontura(const QString &kind, const QString &face,
                std::initializer_list<std::pair<double, double>> body)
{
    Contour c{kind, face, {}};
    for (const auto &[x, y] : body) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

TEST(Model, DefaultHeader)
{
    const Header h;
    EXPECT_TRUE(h.order.isEmpty());
    EXPECT_EQ(h.quantity, 0);
    EXPECT_EQ(h.length, 0.0);
    EXPECT_FALSE(h.length2.has_value());
    EXPECT_EQ(h.angles, (std::array<double, 4>{0, 0, 0, 0}));
    for (const QString &t : h.texts) {
        EXPECT_TRUE(t.isEmpty());
    }
    EXPECT_EQ(h.type_name(), QStringLiteral("Neznamy typ ''"));
    EXPECT_FALSE(h.has_mitre());
}

TEST(Model, TypeNameLooksUpExactCode)
{
    Header h;
    h.type_code = QStringLiteral("RO");
    EXPECT_EQ(h.type_name(), QStringLiteral("Rura (CHS) - rozvin"));
    h.type_code = QStringLiteral("SO");
    EXPECT_EQ(h.type_name(), QStringLiteral("Special"));
    h.type_code = QStringLiteral("ro");
    EXPECT_EQ(h.type_name(), QStringLiteral("Neznamy typ 'ro'"));
    h.type_code = QStringLiteral("X");
    EXPECT_EQ(h.type_name(), QStringLiteral("Neznamy typ 'X'"));
}

TEST(Model, HasMitreBounds)
{
    const std::pair<std::array<double, 4>, bool> pripady[] = {
        {{0, 0, 0, 1e-09}, false},
        {{0, -1e-09, 0, 0}, false},
        {{0, 0, 2e-09, 0}, true},
        {{0, 0, -0.5, 0}, true},
    };
    for (const auto &[uhly, ocakavane] : pripady) {
        Header h;
        h.angles = uhly;
        EXPECT_EQ(h.has_mitre(), ocakavane);
    }
}

TEST(Model, ContourExtents)
{
    const Contour c = kontura("AK", "v", {{10, -5}, {200, 40}, {10, 40}, {10, -5}});
    EXPECT_EQ(c.x_min(), 10);
    EXPECT_EQ(c.x_max(), 200);
    EXPECT_EQ(c.y_min(), -5);
    EXPECT_EQ(c.y_max(), 40);
    const Contour prazdna{"AK", "v", {}};
    EXPECT_EQ(prazdna.x_min(), 0.0);
    EXPECT_EQ(prazdna.x_max(), 0.0);
    EXPECT_EQ(prazdna.y_min(), 0.0);
    EXPECT_EQ(prazdna.y_max(), 0.0);
}

TEST(Model, QueriesByFaceAndKind)
{
    Part p;
    p.contours = {kontura("AK", "v", {{0, 0}}), kontura("IK", "v", {{1, 1}}), kontura("AK", "o", {{2, 2}})};
    auto v = p.contours_on("v");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].kind, "AK");
    EXPECT_EQ(v[1].kind, "IK");
    auto ik = p.contours_on("v", QStringLiteral("IK"));
    ASSERT_EQ(ik.size(), 1u);
    EXPECT_EQ(ik[0].points[0].x, 1.0);
    EXPECT_TRUE(p.contours_on("V").empty());
    EXPECT_TRUE(p.contours_on("x").empty());

    Part q;
    Hole h;
    h.face = "u";
    q.holes.push_back(h);
    q.contours = {kontura("AK", "v", {{0, 0}})};
    Marking m;
    m.face = "o";
    q.markings.push_back(m);
    EXPECT_EQ(q.faces_used(), (QStringList{"v", "u"}));
    EXPECT_EQ(q.holes_on("u").size(), 1u);

    Part len_znacky;
    len_znacky.markings.push_back(m);
    EXPECT_TRUE(len_znacky.faces_used().isEmpty());

    Part cudzia;
    cudzia.contours = {kontura("AK", "x", {{0, 0}})};
    EXPECT_TRUE(cudzia.faces_used().isEmpty());
}

TEST(Model, ValueSemantics)
{
    Part a;
    Part b;
    a.warnings.push_back(QStringLiteral("x"));
    a.header.grade = "S355";
    EXPECT_TRUE(b.warnings.empty());
    EXPECT_TRUE(b.header.grade.isEmpty());

    const Contour c1 = kontura("AK", "v", {{1, 2}});
    Contour c2 = c1;
    EXPECT_EQ(c1, c2);
    c2.points[0].line_no = 7;
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1.points[0].line_no, 0);
}

} // namespace
