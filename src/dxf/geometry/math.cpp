#include "dxf/geometry/math.h"

#include <algorithm>
#include <numbers>

namespace dxf {

namespace {
constexpr double TAU = 2.0 * std::numbers::pi;
}

Vec3 normalize(const Vec3 &a, double length)
{
    const double m = magnitude(a);
    if (m <= 0.0)
        return {};
    return a * (length / m);
}

bool is_close(const Vec3 &a, const Vec3 &b, double abs_tol)
{
    return std::abs(a.x - b.x) <= abs_tol && std::abs(a.y - b.y) <= abs_tol && std::abs(a.z - b.z) <= abs_tol;
}

double angle_between(const Vec3 &a, const Vec3 &b)
{
    const double m = magnitude(a) * magnitude(b);
    if (m <= 0.0)
        return 0.0;
    return std::acos(std::clamp(dot(a, b) / m, -1.0, 1.0));
}

double normalize_angle(double radians)
{
    double a = std::fmod(radians, TAU);
    if (a < 0.0)
        a += TAU;
    if (a >= TAU)
        a -= TAU;
    return a;
}

double arc_sweep(double start, double end)
{
    double s = normalize_angle(end - start);
    if (s <= 1e-12)
        s = TAU;
    return s;
}

double to_radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
double to_degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// ---- Matrix44 ----------------------------------------------------------------

Matrix44::Matrix44() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix44 Matrix44::translate(double dx, double dy, double dz)
{
    return Matrix44({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, dx, dy, dz, 1});
}

Matrix44 Matrix44::scale(double sx, double sy, double sz)
{
    return Matrix44({sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1});
}

Matrix44 Matrix44::z_rotate(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return Matrix44({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

Matrix44 Matrix44::axis_rotate(const Vec3 &axis, double angle)
{
    const Vec3 u = normalize(axis);
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    const double x = u.x, y = u.y, z = u.z;
    return Matrix44({x * x * t + c, y * x * t + z * s, x * z * t - y * s, 0, x * y * t - z * s, y * y * t + c,
                     y * z * t + x * s, 0, x * z * t + y * s, y * z * t - x * s, z * z * t + c, 0, 0, 0, 0,
                     1});
}

Matrix44 Matrix44::ucs(const Vec3 &ux, const Vec3 &uy, const Vec3 &uz, const Vec3 &o)
{
    return Matrix44({ux.x, ux.y, ux.z, 0, uy.x, uy.y, uy.z, 0, uz.x, uz.y, uz.z, 0, o.x, o.y, o.z, 1});
}

Matrix44 Matrix44::mirror_xy(const Vec3 &a, const Vec3 &b)
{
    const double ang = angle_xy(b - a);
    // Move the line onto the x axis, flip y, move back.
    return translate(-a.x, -a.y, 0.0)
        .chain(z_rotate(-ang))
        .chain(scale(1.0, -1.0, 1.0))
        .chain(z_rotate(ang))
        .chain(translate(a.x, a.y, 0.0));
}

Matrix44 Matrix44::chain(const Matrix44 &o) const
{
    std::array<double, 16> r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += m_[i * 4 + k] * o.m_[k * 4 + j];
            r[i * 4 + j] = s;
        }
    return Matrix44(r);
}

double Matrix44::determinant() const
{
    // Affine matrices only need the upper 3x3 block, but compute the full one.
    const auto &a = m_;
    auto det3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
        return a[r0 * 4 + c0] * (a[r1 * 4 + c1] * a[r2 * 4 + c2] - a[r1 * 4 + c2] * a[r2 * 4 + c1]) -
               a[r0 * 4 + c1] * (a[r1 * 4 + c0] * a[r2 * 4 + c2] - a[r1 * 4 + c2] * a[r2 * 4 + c0]) +
               a[r0 * 4 + c2] * (a[r1 * 4 + c0] * a[r2 * 4 + c1] - a[r1 * 4 + c1] * a[r2 * 4 + c0]);
    };
    return a[0] * det3(1, 2, 3, 1, 2, 3) - a[1] * det3(1, 2, 3, 0, 2, 3) + a[2] * det3(1, 2, 3, 0, 1, 3) -
           a[3] * det3(1, 2, 3, 0, 1, 2);
}

std::optional<Matrix44> Matrix44::inverse() const
{
    // Gauss-Jordan with partial pivoting.
    std::array<double, 16> a = m_;
    std::array<double, 16> inv = Matrix44().m_;
    for (int c = 0; c < 4; ++c) {
        int piv = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::abs(a[r * 4 + c]) > std::abs(a[piv * 4 + c]))
                piv = r;
        if (std::abs(a[piv * 4 + c]) < 1e-15)
            return std::nullopt;
        if (piv != c)
            for (int k = 0; k < 4; ++k) {
                std::swap(a[c * 4 + k], a[piv * 4 + k]);
                std::swap(inv[c * 4 + k], inv[piv * 4 + k]);
            }
        const double d = a[c * 4 + c];
        for (int k = 0; k < 4; ++k) {
            a[c * 4 + k] /= d;
            inv[c * 4 + k] /= d;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            const double f = a[r * 4 + c];
            if (f == 0.0)
                continue;
            for (int k = 0; k < 4; ++k) {
                a[r * 4 + k] -= f * a[c * 4 + k];
                inv[r * 4 + k] -= f * inv[c * 4 + k];
            }
        }
    }
    return Matrix44(inv);
}

Vec3 Matrix44::transform(const Vec3 &p) const
{
    return {p.x * m_[0] + p.y * m_[4] + p.z * m_[8] + m_[12],
            p.x * m_[1] + p.y * m_[5] + p.z * m_[9] + m_[13],
            p.x * m_[2] + p.y * m_[6] + p.z * m_[10] + m_[14]};
}

Vec3 Matrix44::transform_direction(const Vec3 &v) const
{
    return {v.x * m_[0] + v.y * m_[4] + v.z * m_[8], v.x * m_[1] + v.y * m_[5] + v.z * m_[9],
            v.x * m_[2] + v.y * m_[6] + v.z * m_[10]};
}

std::vector<Vec3> Matrix44::transform(const std::vector<Vec3> &points) const
{
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (const Vec3 &p : points)
        out.push_back(transform(p));
    return out;
}

bool Matrix44::is_identity(double abs_tol) const
{
    const Matrix44 id;
    for (int i = 0; i < 16; ++i)
        if (std::abs(m_[i] - id.m_[i]) > abs_tol)
            return false;
    return true;
}

bool Matrix44::mirrors_xy() const
{
    return dot(cross(ux(), uy()), uz()) < 0.0;
}

// ---- OCS ----------------------------------------------------------------------

OCS::OCS(const Vec3 &extrusion)
{
    const Vec3 az = normalize(extrusion);
    if (is_null(az) || is_close(az, Z_AXIS, 1e-12))
        return;
    transform_ = true;
    constexpr double one_64 = 1.0 / 64.0;
    Vec3 ax = (std::abs(az.x) < one_64 && std::abs(az.y) < one_64) ? cross(Y_AXIS, az) : cross(Z_AXIS, az);
    ax = normalize(ax);
    ux_ = ax;
    uy_ = normalize(cross(az, ax));
    uz_ = az;
}

Vec3 OCS::to_wcs(const Vec3 &p) const
{
    if (!transform_)
        return p;
    return ux_ * p.x + uy_ * p.y + uz_ * p.z;
}

Vec3 OCS::from_wcs(const Vec3 &p) const
{
    if (!transform_)
        return p;
    return {dot(p, ux_), dot(p, uy_), dot(p, uz_)};
}

// ---- Bulges --------------------------------------------------------------------

BulgeArc bulge_to_arc(const Vec3 &start, const Vec3 &end, double bulge)
{
    const double chord = distance(xy(start), xy(end));
    const double r_signed = chord * (1.0 + bulge * bulge) / (4.0 * bulge);
    const double a = angle_xy(end - start) + (std::numbers::pi / 2.0 - std::atan(bulge) * 2.0);
    Vec3 c = polar(start, a, r_signed);
    c.z = start.z;
    BulgeArc arc;
    arc.center = c;
    arc.radius = std::abs(r_signed);
    if (bulge < 0.0) {
        arc.start_angle = angle_xy(end - c);
        arc.end_angle = angle_xy(start - c);
    } else {
        arc.start_angle = angle_xy(start - c);
        arc.end_angle = angle_xy(end - c);
    }
    return arc;
}

double arc_to_bulge_sweep(double sweep)
{
    return std::tan(sweep / 4.0);
}

// ---- Curves --------------------------------------------------------------------

int clamped_int(double v, int lo, int hi)
{
    if (std::isnan(v) || v <= double(lo))
        return lo;
    if (v >= double(hi))
        return hi;
    return int(v);
}

int arc_segment_count(double radius, double sweep, double sagitta, int min_segments)
{
    radius = std::abs(radius);
    sweep = std::abs(sweep);
    if (radius <= 0.0 || sweep <= 0.0)
        return std::max(1, min_segments);
    if (sagitta <= 0.0)
        sagitta = DEFAULT_FLATTENING;
    const double n = sagitta < radius ? std::ceil(sweep / (2.0 * std::acos(1.0 - sagitta / radius)) - 1e-9)
                                      : std::ceil(sweep / (std::numbers::pi / 2.0));
    // Guard against absurd counts for tiny tolerances on huge radii.
    const int lo = std::clamp(min_segments, 1, 100000);
    return clamped_int(n, lo, 100000);
}

std::vector<Vec3> arc_points(const Vec3 &center, double radius, double start, double end, double sagitta)
{
    const double sweep = arc_sweep(start, end);
    const int n = arc_segment_count(radius, sweep, sagitta, 1);
    std::vector<Vec3> out;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        Vec3 p = polar(center, a, radius);
        p.z = center.z;
        out.push_back(p);
    }
    return out;
}

Vec3 EllipseGeom::minor_axis() const
{
    return normalize(cross(normalize(extrusion), major_axis), magnitude(major_axis) * ratio);
}

Vec3 EllipseGeom::point(double param) const
{
    return center + major_axis * std::cos(param) + minor_axis() * std::sin(param);
}

double ellipse_angle_to_param(double ratio, double angle)
{
    if (ratio == 0.0)
        return angle;
    return std::atan2(std::sin(angle) / ratio, std::cos(angle));
}

double ellipse_param_to_angle(double ratio, double param)
{
    return std::atan2(std::sin(param) * ratio, std::cos(param));
}

double EllipseGeom::param_span() const
{
    const double s = normalize_angle(start_param);
    const double e = normalize_angle(end_param);
    if (std::abs(end_param - start_param) >= TAU - 1e-12)
        return TAU;
    double span = e - s;
    if (span <= 1e-12)
        span += TAU;
    return span;
}

std::vector<Vec3> EllipseGeom::flatten(double sagitta) const
{
    std::vector<Vec3> out;
    const double span = param_span();
    const Vec3 minor = minor_axis();
    auto f = [&](double t) { return center + major_axis * std::cos(t) + minor * std::sin(t); };
    const int segs = clamped_int(std::ceil(span / (std::numbers::pi / 4.0)), 4, 100000);
    flatten_adaptive(f, start_param, start_param + span, segs, sagitta, out);
    return out;
}

std::vector<Vec3> EllipseGeom::extreme_points() const
{
    const double span = param_span();
    const double s = start_param;
    const Vec3 minor = minor_axis();
    std::vector<Vec3> out{point(s), point(s + span)};
    const double maj[3] = {major_axis.x, major_axis.y, major_axis.z};
    const double min[3] = {minor.x, minor.y, minor.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(maj[i]) < 1e-300 && std::abs(min[i]) < 1e-300)
            continue;
        const double t = std::atan2(min[i], maj[i]);
        for (double cand : {t, t + std::numbers::pi}) {
            const double rel = normalize_angle(cand - s);
            if (rel <= span + 1e-12)
                out.push_back(point(cand));
        }
    }
    return out;
}

// ---- BSpline ---------------------------------------------------------------------

BSpline::BSpline(std::vector<Vec3> control_points, int degree, std::vector<double> knots,
                 std::vector<double> weights)
    : cp_(std::move(control_points)), degree_(degree), knots_(std::move(knots)), weights_(std::move(weights))
{
    const int n = int(cp_.size());
    if (degree_ < 1)
        degree_ = 1;
    if (n > 0 && degree_ >= n)
        degree_ = std::max(1, n - 1);
    if (int(knots_.size()) != n + degree_ + 1) {
        // Clamped uniform knots.
        knots_.clear();
        const int order = degree_ + 1;
        const int count = n + order;
        for (int i = 0; i < count; ++i) {
            if (i < order)
                knots_.push_back(0.0);
            else if (i >= n)
                knots_.push_back(double(n - order + 1));
            else
                knots_.push_back(double(i - order + 1));
        }
    }
    if (!weights_.empty() && weights_.size() != cp_.size())
        weights_.clear();
}

Vec3 BSpline::point(double t) const
{
    const int n = int(cp_.size());
    if (n == 0)
        return {};
    if (n == 1)
        return cp_[0];
    const int p = degree_;
    t = std::clamp(t, t_min(), t_max());
    // Knot span k with knots[k] <= t < knots[k+1], limited to [p, n-1].
    int k = p;
    while (k < n - 1 && t >= knots_[k + 1])
        ++k;
    // de Boor in homogeneous coordinates (no allocation for usual degrees).
    std::array<std::array<double, 4>, 16> small;
    std::vector<std::array<double, 4>> large;
    std::array<double, 4> *d = small.data();
    if (p + 1 > int(small.size())) {
        large.resize(p + 1);
        d = large.data();
    }
    for (int j = 0; j <= p; ++j) {
        const Vec3 &c = cp_[j + k - p];
        const double w = weights_.empty() ? 1.0 : weights_[j + k - p];
        d[j] = {c.x * w, c.y * w, c.z * w, w};
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const double left = knots_[j + k - p];
            const double right = knots_[j + 1 + k - r];
            const double den = right - left;
            const double alpha = den == 0.0 ? 0.0 : (t - left) / den;
            for (int q = 0; q < 4; ++q)
                d[j][q] = (1.0 - alpha) * d[j - 1][q] + alpha * d[j][q];
        }
    }
    const double w = d[p][3] == 0.0 ? 1.0 : d[p][3];
    return {d[p][0] / w, d[p][1] / w, d[p][2] / w};
}

std::vector<Vec3> BSpline::flatten(double sagitta) const
{
    std::vector<Vec3> out;
    if (cp_.empty())
        return out;
    if (cp_.size() == 1)
        return cp_;
    auto f = [this](double t) { return point(t); };
    const int n = int(cp_.size());
    for (int k = degree_; k < n; ++k) {
        const double a = knots_[k], b = knots_[k + 1];
        if (b - a <= 1e-12)
            continue;
        flatten_adaptive(f, a, b, 4, sagitta, out);
    }
    if (out.empty())
        out = {cp_.front(), cp_.back()};
    return out;
}

namespace {

// Values of all basis functions of degree p at u (clamped knots).
std::vector<double> basis_vector(const std::vector<double> &knots, int p, int count, double u)
{
    std::vector<double> out(count, 0.0);
    if (u >= knots[count]) {
        out[count - 1] = 1.0;
        return out;
    }
    int span = p;
    while (span < count - 1 && u >= knots[span + 1])
        ++span;
    std::vector<double> n(p + 1, 0.0), left(p + 1, 0.0), right(p + 1, 0.0);
    n[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - knots[span + 1 - j];
        right[j] = knots[span + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double den = right[r + 1] + left[j - r];
            const double tmp = den == 0.0 ? 0.0 : n[r] / den;
            n[r] = saved + right[r + 1] * tmp;
            saved = left[j - r] * tmp;
        }
        n[j] = saved;
    }
    for (int j = 0; j <= p; ++j)
        out[span - p + j] = n[j];
    return out;
}

// Solves a * x = b (rows of a, one right-hand side vector per row) by Gauss
// elimination with partial pivoting; false when singular.
bool solve(std::vector<std::vector<double>> a, std::vector<Vec3> &b)
{
    const std::size_t n = a.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t piv = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[piv][c]))
                piv = r;
        if (std::abs(a[piv][c]) < 1e-14)
            return false;
        std::swap(a[c], a[piv]);
        std::swap(b[c], b[piv]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            if (f == 0.0)
                continue;
            for (std::size_t k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= b[c] * f;
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        Vec3 s = b[i];
        for (std::size_t k = i + 1; k < n; ++k)
            s -= b[k] * a[i][k];
        b[i] = s / a[i][i];
    }
    return true;
}

} // namespace

BSpline BSpline::from_fit_points(const std::vector<Vec3> &pts, std::optional<Vec3> start_tangent,
                                 std::optional<Vec3> end_tangent)
{
    if (pts.size() < 2)
        return BSpline({}, 1);
    double total = 0.0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        total += distance(pts[i - 1], pts[i]);
    if (pts.size() == 2 || total <= 0.0)
        return BSpline({pts.front(), pts.back()}, 1);
    const int n = int(pts.size()); // fit points
    if (!start_tangent || !end_tangent || is_null(*start_tangent) || is_null(*end_tangent)) {
        // Five-point estimate of the end tangents.
        std::vector<Vec3> q(n + 3);
        for (int k = 1; k < n; ++k)
            q[k] = pts[k] - pts[k - 1];
        q[0] = q[1] * 2.0 - q[2];
        q[n] = q[n - 1] * 2.0 - q[n - 2];
        q[n + 1] = q[n] * 2.0 - q[n - 1];
        q[n + 2] = q[0] * 2.0 - q[1]; // stands for q[-1]
        auto qq = [&](int k) { return k < 0 ? q[n + 2] : q[k]; };
        auto tangent = [&](int k) {
            const double v1 = magnitude(cross(qq(k - 1), qq(k)));
            const double v2 = magnitude(cross(qq(k + 1), qq(k + 2)));
            const double alpha = v1 + v2 > 0.0 ? v1 / (v1 + v2) : 0.5;
            return qq(k) * (1.0 - alpha) + qq(k + 1) * alpha;
        };
        if (!start_tangent || is_null(*start_tangent))
            start_tangent = tangent(0);
        if (!end_tangent || is_null(*end_tangent))
            end_tangent = tangent(n - 1);
    }
    const Vec3 d0 = normalize(*start_tangent, total);
    const Vec3 d1 = normalize(*end_tangent, total);
    // Chord-length parameters in [0, 1].
    std::vector<double> t{0.0};
    double s = 0.0;
    for (int i = 1; i < n; ++i) {
        s += distance(pts[i - 1], pts[i]);
        t.push_back(s / total);
    }
    t.back() = 1.0;
    const int p = 3;
    const int count = n + 2; // control points
    std::vector<double> knots(p + 1, 0.0);
    for (int i = 1; i < n - 1; ++i)
        knots.push_back(t[i]);
    knots.insert(knots.end(), p + 1, 1.0);
    std::vector<std::vector<double>> rows;
    std::vector<Vec3> rhs;
    for (int i = 0; i < n; ++i) {
        rows.push_back(basis_vector(knots, p, count, t[i]));
        rhs.push_back(pts[i]);
    }
    std::vector<double> first(count, 0.0), last(count, 0.0);
    first[0] = -1.0, first[1] = 1.0;
    last[count - 2] = -1.0, last[count - 1] = 1.0;
    rows.insert(rows.begin() + 1, first);
    rhs.insert(rhs.begin() + 1, d0 * (knots[p + 1] / p));
    rows.insert(rows.end() - 1, last);
    rhs.insert(rhs.end() - 1, d1 * ((1.0 - knots[knots.size() - p - 2]) / p));
    if (!solve(rows, rhs))
        return BSpline(pts, 1); // degenerate: the fit points as a polyline
    return BSpline(rhs, p, knots);
}

std::vector<Vec3> BSpline::extreme_points() const
{
    std::vector<Vec3> out;
    if (cp_.size() < 2)
        return cp_;
    std::vector<double> ts;
    const int n = int(cp_.size());
    for (int k = degree_; k < n; ++k) {
        const double a = knots_[k], b = knots_[k + 1];
        if (b - a <= 1e-12)
            continue;
        for (int i = 0; i < 16; ++i)
            ts.push_back(a + (b - a) * i / 16.0);
    }
    ts.push_back(t_max());
    std::vector<Vec3> ps;
    ps.reserve(ts.size());
    for (double t : ts)
        ps.push_back(point(t));
    out.push_back(ps.front());
    out.push_back(ps.back());
    auto coord = [](const Vec3 &p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign : {-1, 1}) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < ps.size(); ++i)
                if (sign * coord(ps[i], axis) > sign * coord(ps[best], axis))
                    best = i;
            // The curve lies in the hull of its control points: a sample that
            // reaches their extreme is the extreme.
            double hull = sign * coord(cp_[0], axis);
            for (const Vec3 &c : cp_)
                hull = std::max(hull, sign * coord(c, axis));
            if (sign * coord(ps[best], axis) >= hull - 1e-12)
                continue;
            // Golden-section search around the best sample.
            double lo = ts[best > 0 ? best - 1 : 0], hi = ts[std::min(best + 1, ts.size() - 1)];
            const double g = (std::sqrt(5.0) - 1.0) / 2.0;
            double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
            double f1 = sign * coord(point(x1), axis), f2 = sign * coord(point(x2), axis);
            for (int it = 0; it < 48 && hi - lo > 1e-15; ++it) {
                if (f1 > f2) {
                    hi = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = hi - g * (hi - lo);
                    f1 = sign * coord(point(x1), axis);
                } else {
                    lo = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = lo + g * (hi - lo);
                    f2 = sign * coord(point(x2), axis);
                }
            }
            out.push_back(ps[best]);
            out.push_back(point(0.5 * (lo + hi)));
        }
    }
    return out;
}

} // namespace dxf
