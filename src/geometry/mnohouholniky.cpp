#include "geometry/mnohouholniky.h"

#include <algorithm>
#include <cmath>

namespace rezy {

double plocha_obrysu(const std::vector<Bod> &pts)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        s += pts[i].x * pts[i + 1].y - pts[i + 1].x * pts[i].y;
    }
    return s / 2.0;
}

bool pretina(Bod a, Bod b, Bod c, Bod d)
{
    auto orient = [](Bod p, Bod q, Bod r) {
        const double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        if (std::abs(v) < 1e-9) {
            return 0;
        }
        return v > 0 ? 1 : -1;
    };
    const int o1 = orient(a, b, c);
    const int o2 = orient(a, b, d);
    const int o3 = orient(c, d, a);
    const int o4 = orient(c, d, b);
    return o1 * o2 < 0 && o3 * o4 < 0;
}

bool vo_vnutri(const std::vector<Bod> &pts, double x, double y)
{
    bool dnu = false;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Bod p = pts[i];
        const Bod q = pts[i + 1];
        if ((p.y > y) != (q.y > y) && x < p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y)) {
            dnu = !dnu;
        }
    }
    return dnu;
}

double vzdialenost_od_useku(double px, double py, Bod a, Bod b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double L2 = dx * dx + dy * dy;
    double t = 0.0;
    if (!(L2 < 1e-12)) {
        t = ((px - a.x) * dx + (py - a.y) * dy) / L2;
        t = std::max(0.0, std::min(1.0, t));
    }
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

} // namespace rezy
