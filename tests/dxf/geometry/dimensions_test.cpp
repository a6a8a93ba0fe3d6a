// Dimension measurements and DIMLFAC against ezdxf.
#include "helpers.h"

#include "dxf/geometry/bbox.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/edit.h"
#include "dxf/geometry/measure.h"

#include <set>

using namespace dxf;
using namespace geo_test;

// Linear (horizontal, vertical, rotated), aligned, radius, diameter and
// angular (3 points, 2 lines) dimensions; DIMLFAC from the entity's own
// override, from its style, and the default style's own value.
TEST(DxfDimensions, MeasurementsAndLengthFactor)
{
    const auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("dimensions")].toObject();
    ASSERT_EQ(cases.size(), 12);
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject c = it.value().toObject();
        const auto *d = entity(*doc, c[QStringLiteral("handle")])->as<Dimension>();
        ASSERT_NE(d, nullptr);
        const auto m = dimension_measurement(*d);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(*m, c[QStringLiteral("measurement")].toDouble(), 1e-9);
        const double lfac = c[QStringLiteral("dimlfac")].toDouble();
        EXPECT_DOUBLE_EQ(dimension_lfac(*d), lfac);
        EXPECT_NEAR(*measured_value(*d), is_angular(*d) ? *m : *m * lfac, 1e-9);
    }
}

TEST(DxfDimensions, GraphicsBlockExpansion)
{
    const auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("dimensions")].toObject();
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject c = it.value().toObject();
        const Entity *d = entity(*doc, c[QStringLiteral("handle")]);
        const auto parts = virtual_entities(*doc, *d);
        EXPECT_EQ(qsizetype(parts.size()), c[QStringLiteral("virtual_count")].toInt());
        std::set<QString> types;
        BoundingBox box;
        for (const auto &p : parts) {
            types.insert(p->dxftype());
            if (!p->as<MText>() && !p->as<Text>())
                box.extend(extents(*doc, {p.get()}));
        }
        std::set<QString> want;
        for (const QJsonValue &t : c[QStringLiteral("virtual_types")].toArray())
            want.insert(t.toString());
        EXPECT_EQ(types, want);
        // ezdxf measures arcs through Bezier approximations (see test_bbox).
        const QJsonArray b = c[QStringLiteral("bbox")].toArray();
        EXPECT_VEC_NEAR(box.extmin, vec(b[0]), 5e-3);
        EXPECT_VEC_NEAR(box.extmax, vec(b[1]), 5e-3);
    }
}

// Scaling a dimension in place keeps the value it shows (DIMLFAC / factor)
// and moves its graphics with it.
TEST(DxfDimensions, ScaledDimensionKeepsItsValue)
{
    auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("dimensions")].toObject();
    for (const char *name : {"linear_h", "linear_v_lfac2", "aligned_lfac05", "diameter_style_lfac3"}) {
        SCOPED_TRACE(name);
        const QJsonObject c = cases[QLatin1String(name)].toObject();
        const Handle h = handle(c[QStringLiteral("handle")]);
        const auto *d = doc->by_handle(h)->as<Dimension>();
        const double before = *measured_value(*d);
        const double raw = *dimension_measurement(*d);
        ASSERT_EQ(scale(*doc, h, 4.0, {10, 10, 0}), std::vector<Handle>{h});
        EXPECT_NEAR(*dimension_measurement(*d), raw * 4.0, 1e-9);
        EXPECT_NEAR(*measured_value(*d), before, 1e-9);
        BoundingBox box;
        for (const auto &p : virtual_entities(*doc, *d))
            if (!p->as<MText>())
                box.extend(extents(*doc, {p.get()}));
        const QJsonArray b = c[QStringLiteral("bbox")].toArray();
        EXPECT_VEC_NEAR(box.extmin, (vec(b[0]) - Vec3{10, 10, 0}) * 4.0 + Vec3{10, 10, 0}, 1e-6);
        EXPECT_VEC_NEAR(box.extmax, (vec(b[1]) - Vec3{10, 10, 0}) * 4.0 + Vec3{10, 10, 0}, 1e-6);
    }
}

// Types the fixture program writes differently (it stores aligned dimensions
// as rotated ones): the true aligned distance, and ordinates along x or y.
TEST(DxfDimensions, AlignedAndOrdinate)
{
    auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const Handle h = handle(expected()[QStringLiteral("dimensions")][QStringLiteral("aligned_lfac05")]
                                .toObject()[QStringLiteral("handle")]);
    auto *d = mutable_entity(*doc, h)->as<Dimension>();
    ASSERT_NE(d, nullptr);
    d->dimtype = Dimension::ALIGNED;
    d->defpoint2 = {100, 0, 0};
    d->defpoint3 = {130, 40, 0};
    EXPECT_NEAR(*dimension_measurement(*d), 50.0, 1e-12);
    EXPECT_NEAR(*measured_value(*d), 25.0, 1e-12); // DIMLFAC 0.5 of its own
    d->dimtype = Dimension::ORDINATE | 64;         // x ordinate
    d->defpoint = {10, 20, 0};
    d->defpoint2 = {4, 27, 0};
    EXPECT_NEAR(*dimension_measurement(*d), 6.0, 1e-12);
    d->dimtype = Dimension::ORDINATE; // y ordinate
    EXPECT_NEAR(*dimension_measurement(*d), 7.0, 1e-12);
    set_dimvar_override(*doc, h, QStringLiteral("DIMLFAC"), 2.0);
    EXPECT_NEAR(*measured_value(*d), 14.0, 1e-12);
}

// An angle between two lines is the sector that holds the dimension arc:
// any of the four that the crossing lines make (the fixture program ignores
// the arc and always measures from the first line to the second).
TEST(DxfDimensions, AngularSectorOfTheArc)
{
    auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const Handle h = handle(expected()[QStringLiteral("dimensions")][QStringLiteral("angular_2l")]
                                .toObject()[QStringLiteral("handle")]);
    auto *d = mutable_entity(*doc, h)->as<Dimension>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->type(), Dimension::ANGULAR);
    struct Case
    {
        Vec3 l1a, l1b, l2a, l2b, arc;
        double degrees;
    };
    // Lines along x and at 45 degrees, crossing at (10, 5).
    const Vec3 a{5, 5, 0}, b{15, 5, 0}, c{8, 3, 0}, e{12, 7, 0};
    for (const Case &k : {Case{a, b, c, e, {20, 7, 0}, 45.0}, Case{a, b, c, e, {10, 15, 0}, 135.0},
                          Case{a, b, c, e, {0, 3, 0}, 45.0}, Case{a, b, c, e, {10, -5, 0}, 135.0},
                          // the second line given the other way round
                          Case{a, b, e, c, {10, 15, 0}, 135.0}, Case{b, a, c, e, {20, 7, 0}, 45.0}}) {
        SCOPED_TRACE(testing::Message() << "arc at " << k.arc.x << "," << k.arc.y);
        d->defpoint2 = k.l1a;
        d->defpoint3 = k.l1b;
        d->defpoint4 = k.l2a;
        d->defpoint = k.l2b;
        d->defpoint5 = k.arc;
        EXPECT_NEAR(*dimension_measurement(*d), k.degrees, 1e-9);
        EXPECT_NEAR(*measured_value(*d), k.degrees, 1e-9); // no length factor for angles
    }
}
