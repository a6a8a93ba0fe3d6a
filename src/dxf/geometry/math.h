// Geometry of the DXF library: vector operations on dxf::Vec3, the 4x4
// transformation matrix, the object coordinate system (arbitrary axis
// algorithm), bulges, and evaluation and flattening of arcs, ellipses and
// B-splines.
//
// Conventions (the same as the DXF reference and ezdxf): points are row
// vectors, a matrix transforms p' = p * M, and a.chain(b) = a * b applies a
// first, then b. Angles are radians unless a name says degrees. Flattening
// functions take the largest allowed distance between the curve and its
// chords (the "sagitta"); the drawing readers use 0.01 drawing units.
#pragma once

#include "dxf/tags/types.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace dxf {

inline constexpr double ABS_TOL = 1e-12;
inline constexpr double DEFAULT_FLATTENING = 0.01;

// ---- Vec3 operations --------------------------------------------------------

inline Vec3 operator+(const Vec3 &a, const Vec3 &b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3 &a, const Vec3 &b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(const Vec3 &a)
{
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(const Vec3 &a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(double s, const Vec3 &a)
{
    return a * s;
}
inline Vec3 operator/(const Vec3 &a, double s)
{
    return {a.x / s, a.y / s, a.z / s};
}
inline Vec3 &operator+=(Vec3 &a, const Vec3 &b)
{
    return a = a + b;
}
inline Vec3 &operator-=(Vec3 &a, const Vec3 &b)
{
    return a = a - b;
}
inline double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double magnitude(const Vec3 &a)
{
    return std::sqrt(dot(a, a));
}
inline double distance(const Vec3 &a, const Vec3 &b)
{
    return magnitude(a - b);
}
// Unit vector; the zero vector stays zero.
Vec3 normalize(const Vec3 &a, double length = 1.0);
inline Vec3 lerp(const Vec3 &a, const Vec3 &b, double t)
{
    return a + (b - a) * t;
}
bool is_close(const Vec3 &a, const Vec3 &b, double abs_tol = 1e-9);
inline bool is_null(const Vec3 &a, double abs_tol = 1e-12)
{
    return magnitude(a) <= abs_tol;
}
// Angle of the xy projection against the x axis, in (-pi, pi].
inline double angle_xy(const Vec3 &a)
{
    return std::atan2(a.y, a.x);
}
// Point at `angle` (radians) and `length` from `origin` in the xy plane.
inline Vec3 polar(const Vec3 &origin, double angle, double length)
{
    return {origin.x + std::cos(angle) * length, origin.y + std::sin(angle) * length, origin.z};
}
// Angle between two vectors, [0, pi].
double angle_between(const Vec3 &a, const Vec3 &b);
inline Vec3 xy(const Vec3 &a)
{
    return {a.x, a.y, 0.0};
}

inline constexpr Vec3 X_AXIS{1.0, 0.0, 0.0};
inline constexpr Vec3 Y_AXIS{0.0, 1.0, 0.0};
inline constexpr Vec3 Z_AXIS{0.0, 0.0, 1.0};

// Angle in [0, 2 pi).
double normalize_angle(double radians);
// Counter-clockwise sweep from start to end in (0, 2 pi]; equal angles give 2 pi.
double arc_sweep(double start, double end);
double to_radians(double degrees);
double to_degrees(double radians);

// ---- Matrix44 -------------------------------------------------------------

class Matrix44
{
public:
    Matrix44(); // identity
    // Rows of the matrix (row 3 is the translation).
    Matrix44(const std::array<double, 16> &values) : m_(values) {}

    static Matrix44 translate(double dx, double dy, double dz);
    static Matrix44 translate(const Vec3 &d) { return translate(d.x, d.y, d.z); }
    static Matrix44 scale(double sx, double sy, double sz);
    static Matrix44 scale(double s) { return scale(s, s, s); }
    static Matrix44 z_rotate(double angle);
    static Matrix44 axis_rotate(const Vec3 &axis, double angle);
    // The coordinate system with these axes and origin: maps local to world.
    static Matrix44 ucs(const Vec3 &ux, const Vec3 &uy, const Vec3 &uz, const Vec3 &origin = {});
    // Mirror about the line through `a` and `b` in the xy plane.
    static Matrix44 mirror_xy(const Vec3 &a, const Vec3 &b);

    // this first, then other.
    Matrix44 chain(const Matrix44 &other) const;
    Matrix44 operator*(const Matrix44 &other) const { return chain(other); }
    std::optional<Matrix44> inverse() const;
    double determinant() const;

    Vec3 transform(const Vec3 &p) const;           // point
    Vec3 transform_direction(const Vec3 &v) const; // vector (no translation)
    std::vector<Vec3> transform(const std::vector<Vec3> &points) const;

    Vec3 ux() const { return {m_[0], m_[1], m_[2]}; }
    Vec3 uy() const { return {m_[4], m_[5], m_[6]}; }
    Vec3 uz() const { return {m_[8], m_[9], m_[10]}; }
    Vec3 origin() const { return {m_[12], m_[13], m_[14]}; }
    double operator()(int row, int col) const { return m_[row * 4 + col]; }
    bool is_identity(double abs_tol = 1e-12) const;
    // The xy plane is mirrored: the transformed z axis points against ux x uy.
    bool mirrors_xy() const;
    const std::array<double, 16> &values() const { return m_; }

private:
    std::array<double, 16> m_;
};

// ---- Object coordinate system -------------------------------------------------

// The arbitrary axis algorithm of DXF: the OCS of an extrusion vector.
class OCS
{
public:
    explicit OCS(const Vec3 &extrusion = Z_AXIS);
    Vec3 to_wcs(const Vec3 &p) const;
    Vec3 from_wcs(const Vec3 &p) const;
    const Vec3 &ux() const { return ux_; }
    const Vec3 &uy() const { return uy_; }
    const Vec3 &uz() const { return uz_; }
    bool transforms() const { return transform_; }
    Matrix44 matrix() const { return Matrix44::ucs(ux_, uy_, uz_); }

private:
    bool transform_ = false;
    Vec3 ux_ = X_AXIS, uy_ = Y_AXIS, uz_ = Z_AXIS;
};

// ---- Bulges --------------------------------------------------------------------

struct BulgeArc
{
    Vec3 center;              // xy; z of the start point
    double start_angle = 0.0; // radians; the arc runs counter-clockwise
    double end_angle = 0.0;
    double radius = 0.0;
};
// The arc from `start` to `end` with `bulge` = tan(sweep / 4); a negative
// bulge runs clockwise, so the returned (ccw) arc starts at `end` then.
BulgeArc bulge_to_arc(const Vec3 &start, const Vec3 &end, double bulge);
double arc_to_bulge_sweep(double sweep); // tan(sweep / 4)

// ---- Curves --------------------------------------------------------------------

// Number of chord segments of an arc of `radius` and `sweep` (radians) so that
// no chord lies farther than `sagitta` from the arc; at least `min_segments`.
int arc_segment_count(double radius, double sweep, double sagitta, int min_segments = 1);
// A real as an int within [lo, hi]: values outside (infinities included)
// become the nearer bound, NaN becomes `lo`. Every count or index the library
// derives from file values goes through here: converting a real that an int
// cannot hold is undefined.
int clamped_int(double v, int lo, int hi);

// Points of a counter-clockwise arc in its own plane (z = center.z), ends included.
std::vector<Vec3> arc_points(const Vec3 &center, double radius, double start, double end, double sagitta);

// Hatch ellipse edges store their ends as angles from the major axis; ELLIPSE
// entities store parameters. ratio = minor / major.
double ellipse_angle_to_param(double ratio, double angle);
double ellipse_param_to_angle(double ratio, double param);

// An ellipse in WCS: center, major axis vector, ratio minor/major, extrusion.
struct EllipseGeom
{
    Vec3 center;
    Vec3 major_axis{1.0, 0.0, 0.0};
    double ratio = 1.0;
    Vec3 extrusion = Z_AXIS;
    double start_param = 0.0;
    double end_param = 2.0 * 3.14159265358979323846;
    Vec3 minor_axis() const; // extrusion x major, scaled by ratio
    Vec3 point(double param) const;
    // Parameters sweep counter-clockwise about the extrusion from start to end.
    double param_span() const;
    std::vector<Vec3> flatten(double sagitta) const;
    // Extreme points: the ends and every axis extremum that lies on the curve.
    std::vector<Vec3> extreme_points() const;
};

// A non-uniform (rational) B-spline of any degree.
class BSpline
{
public:
    BSpline(std::vector<Vec3> control_points, int degree, std::vector<double> knots = {},
            std::vector<double> weights = {});
    // The cubic curve through fit points as CAD programs build it (global
    // interpolation, chord-length parameters, natural knots, end tangents
    // given or estimated from five points, scaled by the chord length).
    // Two points give a straight line; fewer give an empty curve.
    static BSpline from_fit_points(const std::vector<Vec3> &fit_points,
                                   std::optional<Vec3> start_tangent = {},
                                   std::optional<Vec3> end_tangent = {});
    // A clamped uniform knot vector when `knots` was empty or had the wrong size.
    const std::vector<double> &knots() const { return knots_; }
    const std::vector<Vec3> &control_points() const { return cp_; }
    int degree() const { return degree_; }
    double t_min() const { return knots_[degree_]; }
    double t_max() const { return knots_[cp_.size()]; }
    Vec3 point(double t) const;
    std::vector<Vec3> flatten(double sagitta) const;
    // The points of the curve with the least and greatest x, y and z (found by
    // sampling every knot span and refining each extreme).
    std::vector<Vec3> extreme_points() const;

private:
    std::vector<Vec3> cp_;
    int degree_;
    std::vector<double> knots_;
    std::vector<double> weights_;
};

// Adaptive flattening of any curve f(t), t in [t0, t1]: splits every span in
// `segments` parts first, then halves a part while its midpoint lies farther
// than `sagitta` from the chord (down to a depth limit).
template <class F>
void flatten_adaptive(const F &f, double t0, double t1, int segments, double sagitta, std::vector<Vec3> &out);

} // namespace dxf

#include "dxf/geometry/math_impl.h"
