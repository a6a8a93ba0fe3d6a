// Vector math, OCS, bulges and curves against known values and ezdxf.
#include "helpers.h"

#include <climits>
#include <limits>

#include "dxf/geometry/bbox.h"
#include "dxf/geometry/math.h"

#include <numbers>

using namespace dxf;
using namespace geo_test;

TEST(DxfMath, ArbitraryAxisAlgorithm)
{
    // Mirrored drawing plane: x runs the other way, y stays.
    const OCS mirrored(Vec3{0, 0, -1});
    EXPECT_VEC_NEAR(mirrored.ux(), (Vec3{-1, 0, 0}), 1e-15);
    EXPECT_VEC_NEAR(mirrored.uy(), (Vec3{0, 1, 0}), 1e-15);
    EXPECT_VEC_NEAR(mirrored.to_wcs({3, 4, 2}), (Vec3{-3, 4, -2}), 1e-15);
    // Near the z axis the world y axis is used for the construction.
    const OCS near_z(Vec3{0.01, 0.0, 1.0});
    EXPECT_GT(near_z.ux().x, 0.99);
    for (const Vec3 ext : {Vec3{0.3, 0.2, 0.9}, Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{-2, 3, -1}}) {
        const OCS o(ext);
        EXPECT_NEAR(dot(o.ux(), o.uy()), 0.0, 1e-12);
        EXPECT_NEAR(magnitude(o.ux()), 1.0, 1e-12);
        EXPECT_VEC_NEAR(cross(o.ux(), o.uy()), normalize(ext), 1e-12);
        const Vec3 p{1.5, -2.0, 7.0};
        EXPECT_VEC_NEAR(o.from_wcs(o.to_wcs(p)), p, 1e-12);
    }
}

TEST(DxfMath, BulgeToArc)
{
    // Half circle: positive bulge runs counter-clockwise from start to end.
    BulgeArc a = bulge_to_arc({0, 0, 0}, {10, 0, 0}, 1.0);
    EXPECT_VEC_NEAR(a.center, (Vec3{5, 0, 0}), 1e-12);
    EXPECT_NEAR(a.radius, 5.0, 1e-12);
    EXPECT_VEC_NEAR(polar(a.center, a.start_angle + arc_sweep(a.start_angle, a.end_angle) / 2, a.radius),
                    (Vec3{5, -5, 0}), 1e-12);
    // Negative bulge: the counter-clockwise arc starts at the end point.
    a = bulge_to_arc({0, 0, 0}, {10, 0, 0}, -std::tan(std::numbers::pi / 8)); // 90 degrees clockwise
    EXPECT_NEAR(to_degrees(arc_sweep(a.start_angle, a.end_angle)), 90.0, 1e-9);
    EXPECT_VEC_NEAR(polar(a.center, a.start_angle, a.radius), (Vec3{10, 0, 0}), 1e-12);
    EXPECT_NEAR(a.center.y, -5.0, 1e-12); // the clockwise arc bulges upwards
}

TEST(DxfMath, MatrixChainInverseMirror)
{
    const Matrix44 m =
        Matrix44::scale(2, 3, 1).chain(Matrix44::z_rotate(0.7)).chain(Matrix44::translate(5, -1, 2));
    const Vec3 p{1, 2, 3};
    const Vec3 q = m.transform(p);
    // scale first, then rotate, then move
    const Vec3 s{2, 6, 3};
    EXPECT_VEC_NEAR(q,
                    (Vec3{s.x * std::cos(0.7) - s.y * std::sin(0.7) + 5,
                          s.x * std::sin(0.7) + s.y * std::cos(0.7) - 1, 5}),
                    1e-12);
    const auto inv = m.inverse();
    ASSERT_TRUE(inv.has_value());
    EXPECT_VEC_NEAR(inv->transform(q), p, 1e-12);
    const Matrix44 mir = Matrix44::mirror_xy({0, 0, 0}, {1, 1, 0});
    EXPECT_VEC_NEAR(mir.transform({3, 1, 0}), (Vec3{1, 3, 0}), 1e-12);
    EXPECT_TRUE(mir.mirrors_xy());
    EXPECT_LT(mir.determinant(), 0.0);
    EXPECT_FALSE(Matrix44::scale(1, 1, 0.0).inverse().has_value());
}

TEST(DxfMath, BSplinePointsMatchEzdxf)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    for (const char *name :
         {"spline", "spline_rational", "spline_knots", "spline_fit", "spline_fit_tangents"}) {
        SCOPED_TRACE(name);
        const QJsonObject ex = expected()[QStringLiteral("curves")][QLatin1String(name)].toObject();
        const auto *s = dynamic_cast<const Spline *>(entity(*doc, ex[QStringLiteral("handle")]));
        ASSERT_NE(s, nullptr);
        // Splines given by fit points only are interpolated as CAD programs do.
        EXPECT_EQ(s->control_points.empty(), QByteArray(name).startsWith("spline_fit"));
        const BSpline b =
            s->control_points.empty()
                ? BSpline::from_fit_points(
                      s->fit_points, s->has_start_tangent ? std::optional(s->start_tangent) : std::nullopt,
                      s->has_end_tangent ? std::optional(s->end_tangent) : std::nullopt)
                : BSpline(s->control_points, s->degree, s->knots, s->weights);
        for (const QJsonValue &sample : ex[QStringLiteral("samples")].toArray()) {
            const QJsonArray pair = sample.toArray();
            EXPECT_VEC_NEAR(b.point(pair.at(0).toDouble()), vec(pair.at(1)), 1e-9);
        }
    }
}

namespace {
double distance_to_polyline(const Vec3 &p, const std::vector<Vec3> &pl)
{
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < pl.size(); ++i) {
        const Vec3 d = pl[i + 1] - pl[i];
        const double len2 = dot(d, d);
        double t = len2 > 0 ? dot(p - pl[i], d) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, distance(p, pl[i] + d * t));
    }
    return best;
}
} // namespace

// Every vertex of our flattening lies on ezdxf's curve, and no chord strays
// from it farther than the asked deviation.
TEST(DxfMath, FlatteningKeepsChordDeviation)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const double sagitta = 0.01;
    for (const char *name : {"arc_mirrored", "arc_tilted", "circle", "circle_mirrored", "ellipse",
                             "ellipse_full", "ellipse_mirrored", "spline", "spline_rational", "spline_knots",
                             "spline_fit", "spline_fit_tangents"}) {
        SCOPED_TRACE(name);
        const QJsonObject ex = expected()[QStringLiteral("curves")][QLatin1String(name)].toObject();
        std::vector<Vec3> dense;
        for (const QJsonValue &p : ex[QStringLiteral("dense")].toArray())
            dense.push_back(vec(p));
        const Entity *e = entity(*doc, ex[QStringLiteral("handle")]);
        ASSERT_NE(e, nullptr);
        const auto lines = flatten(*e, sagitta);
        ASSERT_EQ(lines.size(), 1u);
        const auto &pl = lines.front();
        ASSERT_GE(pl.size(), 3u);
        EXPECT_VEC_NEAR(pl.front(), dense.front(), 1e-6);
        EXPECT_VEC_NEAR(pl.back(), dense.back(), 1e-6);
        for (std::size_t i = 0; i + 1 < pl.size(); ++i) {
            EXPECT_LT(distance_to_polyline(pl[i], dense), 1e-3);
            EXPECT_LT(distance_to_polyline((pl[i] + pl[i + 1]) * 0.5, dense), sagitta + 1e-3);
        }
    }
}

TEST(DxfMath, ArcSegmentCount)
{
    // A chord of a 90 degree arc of radius 100 keeps 0.01 with 36 segments.
    const int n = arc_segment_count(100.0, std::numbers::pi / 2, 0.01);
    const double step = (std::numbers::pi / 2) / n;
    EXPECT_LE(100.0 * (1 - std::cos(step / 2)), 0.01);
    EXPECT_GT(100.0 * (1 - std::cos((std::numbers::pi / 2) / (n - 1) / 2)), 0.01);
    EXPECT_EQ(arc_segment_count(0.0, 1.0, 0.01), 1);
}

// Counts from file values that no int can hold (an infinite or NaN sweep or
// radius, as a damaged binary file gives) end at a bound instead of in
// undefined behaviour.
TEST(DxfMath, CountsFromRealsStayInRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double v;
        int lo, hi, want;
    } cases[] = {
        {2.9, 0, 10, 2},
        {-2.9, -5, 5, -2},
        {inf, 1, 100, 100},
        {-inf, 1, 100, 1},
        {nan, 4, 100, 4},
        {1e300, 0, 7, 7},
        {-1e300, INT_MIN, 0, INT_MIN},
        {3e9, INT_MIN, INT_MAX, INT_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clamped_int(c.v, c.lo, c.hi), c.want) << c.v;
    EXPECT_EQ(arc_segment_count(1.0, inf, 0.01), 100000);
    EXPECT_EQ(arc_segment_count(inf, 1.0, 0.01, 3), 100000);
    EXPECT_EQ(arc_segment_count(1.0, nan, 0.01, 2), 2);
    EXPECT_EQ(arc_segment_count(nan, 1.0, 0.01, 2), 2);
    EXPECT_EQ(arc_segment_count(1.0, 1.0, nan, 2), 2);
}
