// Bounding boxes against ezdxf's exact extents.
#include "helpers.h"

#include "dxf/geometry/bbox.h"

using namespace dxf;
using namespace geo_test;

TEST(DxfBBox, EmptyExtendInside)
{
    BoundingBox b;
    EXPECT_FALSE(b.has_data);
    EXPECT_FALSE(b.inside({0, 0, 0}));
    b.extend(BoundingBox{});
    EXPECT_FALSE(b.has_data);
    b.extend(Vec3{1, 2, 0});
    EXPECT_TRUE(b.inside({1, 2, 0}));
    b.extend(std::vector<Vec3>{{-1, 5, 0}, {3, 0, 1}});
    EXPECT_VEC_NEAR(b.extmin, (Vec3{-1, 0, 0}), 0);
    EXPECT_VEC_NEAR(b.extmax, (Vec3{3, 5, 1}), 0);
    EXPECT_TRUE(b.inside({3, 5, 1})); // borders belong to the box
    EXPECT_FALSE(b.inside({3.001, 5, 1}));
    EXPECT_VEC_NEAR(b.center(), (Vec3{1, 2.5, 0.5}), 1e-15);
}

// Mirrored and tilted arcs, ellipses, splines (uniform, rational, own
// knots), bulged and mirrored polylines, hatches with polyline, arc,
// ellipse and spline edges; every 2D type (circle, ellipse, solid, trace,
// 2D polyline, LWPOLYLINE, hatch) also in a plane seen from below
// (extrusion 0,0,-1) or a tilted one.
TEST(DxfBBox, ExactExtentsMatchEzdxf)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("curves")].toObject();
    ASSERT_GE(cases.size(), 10);
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject c = it.value().toObject();
        const Entity *e = entity(*doc, c[QStringLiteral("handle")]);
        ASSERT_NE(e, nullptr);
        const BoundingBox box = extents(*doc, {e});
        const QJsonArray want = c[QStringLiteral("bbox")].toArray();
        ASSERT_TRUE(box.has_data);
        // ezdxf measures curves through their Bezier approximation, which
        // may bulge out by up to about 1e-3.
        EXPECT_VEC_NEAR(box.extmin, vec(want[0]), 2e-3);
        EXPECT_VEC_NEAR(box.extmax, vec(want[1]), 2e-3);
        // Against points on the curve itself the box is exact.
        if (c.contains(QStringLiteral("curve_bbox"))) {
            const QJsonArray fine = c[QStringLiteral("curve_bbox")].toArray();
            EXPECT_VEC_NEAR(box.extmin, vec(fine[0]), 1e-6);
            EXPECT_VEC_NEAR(box.extmax, vec(fine[1]), 1e-6);
        }
        // The quick box never cuts the exact one.
        const BoundingBox quick = extents(*doc, {e}, true);
        EXPECT_TRUE(quick.inside(box.extmin));
        EXPECT_TRUE(quick.inside(box.extmax));
    }
}

TEST(DxfBBox, WholeDrawingAndEmptySet)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const BoundingBox all = extents(*doc, doc->modelspace().entities());
    BoundingBox each;
    for (const Entity *e : doc->modelspace().entities())
        each.extend(extents(*doc, {e}));
    EXPECT_VEC_NEAR(all.extmin, each.extmin, 0);
    EXPECT_VEC_NEAR(all.extmax, each.extmax, 0);
    EXPECT_FALSE(extents(*doc, {}).has_data);
    // The document of the entities serves when none is given.
    const BoundingBox same = extents(doc->modelspace().entities());
    EXPECT_VEC_NEAR(same.extmin, all.extmin, 0);
    EXPECT_VEC_NEAR(same.extmax, all.extmax, 0);
    EXPECT_FALSE(extents(std::vector<const Entity *>{}).has_data);
}

TEST(DxfBBox, SplineQuickBoxUsesControlPoints)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const auto *s = entity(*doc, expected()[QStringLiteral("curves")][QStringLiteral("spline")]
                                     .toObject()[QStringLiteral("handle")])
                        ->as<Spline>();
    ASSERT_NE(s, nullptr);
    BoundingBox cp;
    cp.extend(s->control_points);
    const BoundingBox quick = entity_box(*s, true);
    EXPECT_VEC_NEAR(quick.extmin, cp.extmin, 0);
    EXPECT_VEC_NEAR(quick.extmax, cp.extmax, 0);
    EXPECT_LT(entity_box(*s, false).extmax.y, cp.extmax.y);
}
