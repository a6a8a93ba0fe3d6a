#include "dxf/geometry/measure.h"

#include "dxf/geometry/math.h"

#include <numbers>

namespace dxf {

namespace {

// Angle (degrees) of the sector that holds `arc_point` among the four that
// the lines through `c` along r1 and r2 make; without a usable arc point the
// counter-clockwise angle from r1 to r2.
double sector_angle(const Vec3 &c, const Vec3 &r1, const Vec3 &r2, const std::optional<Vec3> &arc_point)
{
    const double a1 = angle_xy(r1), a2 = angle_xy(r2);
    if (arc_point && !is_close(*arc_point, c, 1e-12)) {
        const double a = angle_xy(*arc_point - c);
        // The sector starts at the last of the four rays at or before the
        // arc point (counter-clockwise) and ends at the next one.
        const double rays[] = {a1, a1 + std::numbers::pi, a2, a2 + std::numbers::pi};
        double before = 2.0 * std::numbers::pi, after = 2.0 * std::numbers::pi;
        for (double r : rays) {
            const double back = normalize_angle(a - r);
            const double ahead = normalize_angle(r - a);
            before = std::min(before, back);
            if (ahead > 1e-12)
                after = std::min(after, ahead);
        }
        const double sweep = before + after;
        if (sweep > 1e-12 && sweep < std::numbers::pi + 1e-9)
            return to_degrees(sweep);
    }
    return to_degrees(normalize_angle(a2 - a1));
}

std::optional<Vec3> line_intersection_xy(const Vec3 &p1, const Vec3 &p2, const Vec3 &p3, const Vec3 &p4)
{
    const Vec3 d1 = p2 - p1, d2 = p4 - p3;
    const double den = d1.x * d2.y - d1.y * d2.x;
    if (std::abs(den) < 1e-15)
        return std::nullopt;
    const double t = ((p3.x - p1.x) * d2.y - (p3.y - p1.y) * d2.x) / den;
    return p1 + d1 * t;
}

} // namespace

bool is_angular(const Dimension &d)
{
    return d.type() == Dimension::ANGULAR || d.type() == Dimension::ANGULAR_3P;
}

std::optional<double> dimension_measurement(const Dimension &d)
{
    const OCS ocs(d.extrusion);
    switch (d.type()) {
    case Dimension::LINEAR: {
        const double a = to_radians(d.angle);
        const Vec3 dir = ocs.to_wcs({std::cos(a), std::sin(a), 0.0});
        return std::abs(dot(d.defpoint3 - d.defpoint2, dir));
    }
    case Dimension::ALIGNED:
        return distance(d.defpoint2, d.defpoint3);
    case Dimension::RADIUS:
    case Dimension::DIAMETER:
        return distance(d.defpoint, d.defpoint4);
    case Dimension::ANGULAR: {
        // Work in the dimension's plane.
        const Vec3 p1 = ocs.from_wcs(d.defpoint2), p2 = ocs.from_wcs(d.defpoint3);
        const Vec3 p3 = ocs.from_wcs(d.defpoint4), p4 = ocs.from_wcs(d.defpoint);
        const auto c = line_intersection_xy(p1, p2, p3, p4);
        if (!c)
            return 0.0; // parallel lines
        return sector_angle(*c, p2 - p1, p4 - p3, d.defpoint5);
    }
    case Dimension::ANGULAR_3P: {
        const Vec3 c = ocs.from_wcs(d.defpoint4);
        const Vec3 p1 = ocs.from_wcs(d.defpoint2), p2 = ocs.from_wcs(d.defpoint3);
        const double a1 = angle_xy(p1 - c), a2 = angle_xy(p2 - c);
        // The arc point (code 10) decides which of the two sectors is meant.
        const double a = angle_xy(ocs.from_wcs(d.defpoint) - c);
        const double sweep = normalize_angle(a2 - a1);
        if (!is_close(d.defpoint, d.defpoint4, 1e-12) && normalize_angle(a - a1) > sweep + 1e-12)
            return to_degrees(2.0 * std::numbers::pi - sweep);
        return to_degrees(sweep);
    }
    case Dimension::ORDINATE: {
        const Vec3 v = ocs.from_wcs(d.defpoint2) - ocs.from_wcs(d.defpoint);
        return (d.dimtype & 64) ? std::abs(v.x) : std::abs(v.y);
    }
    }
    return std::nullopt;
}

double dimension_lfac(const Dimension &d)
{
    return d.dimvar_real(QStringLiteral("DIMLFAC"), 1.0);
}

std::optional<double> measured_value(const Dimension &d)
{
    auto m = dimension_measurement(d);
    if (!m)
        return m;
    if (is_angular(d))
        return m;
    return *m * dimension_lfac(d);
}

} // namespace dxf
