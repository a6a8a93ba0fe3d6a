// Template part of dxf/math.h.
#pragma once

namespace dxf {

namespace detail {
template <class F>
void flatten_part(const F &f, double t0, const Vec3 &p0, double t1, const Vec3 &p1, double sagitta, int depth,
                  std::vector<Vec3> &out)
{
    const double tm = 0.5 * (t0 + t1);
    const Vec3 pm = f(tm);
    const Vec3 chord = p1 - p0;
    const double len = magnitude(chord);
    double dev = 0.0;
    if (len < 1e-12)
        dev = distance(pm, p0);
    else
        dev = magnitude(cross(pm - p0, chord)) / len;
    if (depth < 16 && dev > sagitta) {
        flatten_part(f, t0, p0, tm, pm, sagitta, depth + 1, out);
        flatten_part(f, tm, pm, t1, p1, sagitta, depth + 1, out);
    } else {
        out.push_back(p1);
    }
}
} // namespace detail

template <class F>
void flatten_adaptive(const F &f, double t0, double t1, int segments, double sagitta, std::vector<Vec3> &out)
{
    if (segments < 1)
        segments = 1;
    if (sagitta <= 0.0)
        sagitta = DEFAULT_FLATTENING;
    Vec3 prev = f(t0);
    if (out.empty() || !is_close(out.back(), prev, 1e-12))
        out.push_back(prev);
    const double step = (t1 - t0) / segments;
    for (int i = 1; i <= segments; ++i) {
        const double ta = t0 + step * (i - 1);
        const double tb = i == segments ? t1 : t0 + step * i;
        const Vec3 pb = f(tb);
        detail::flatten_part(f, ta, prev, tb, pb, sagitta, 0, out);
        prev = pb;
    }
}

} // namespace dxf
