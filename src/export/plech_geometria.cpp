// Bulge polylines of the plate export: bulges from DSTV radii and back to
// arcs, area, length, reversal, extents, whole circles and oval holes.
#include "export/plech_export.h"

#include "core/cisla.h"
#include "services/dstv_draw/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plech_export {

namespace {

constexpr double PI = std::numbers::pi;

} // namespace

double bulge(double ax, double ay, double bx, double by, double r)
{
    const double c = std::hypot(bx - ax, by - ay) / 2.0;
    if (std::abs(r) < 1e-9 || c < 1e-9)
        return 0.0;
    // The shorter arc; a radius shorter than half the chord gives a half circle.
    const double th = 2.0 * std::asin(std::min(1.0, c / std::abs(r)));
    const double b = std::tan(th / 4.0);
    return r > 0 ? b : -b;
}

Obluk oblúk(Bod a, Bod b, double bu)
{
    const double th = 4.0 * std::atan(bu);
    const double c = std::hypot(b.x - a.x, b.y - a.y) / 2.0;
    const double R = c / std::sin(std::abs(th) / 2.0);
    // Signed distance from the middle of the chord to the centre: negative
    // for arcs longer than half a turn.
    const double h = R * std::cos(std::abs(th) / 2.0);
    const double nx = -(b.y - a.y) / (2.0 * c);
    const double ny = (b.x - a.x) / (2.0 * c);
    const double s = bu > 0 ? 1.0 : -1.0;
    const double cx = (a.x + b.x) / 2.0 + (s * nx) * h;
    const double cy = (a.y + b.y) / 2.0 + (s * ny) * h;
    return Obluk{cx, cy, R, std::atan2(a.y - cy, a.x - cx), th};
}

double plocha(const Krivka &vrcholy)
{
    const std::size_t n = vrcholy.size();
    double A = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vrchol &p = vrcholy[i];
        const Vrchol &q = vrcholy[(i + 1) % n];
        A += (p.x * q.y - q.x * p.y) / 2.0;
        if (p.bulge != 0.0) {
            // The circular segment between the chord and the arc.
            const double th = std::abs(4.0 * std::atan(p.bulge));
            const double R = std::hypot(q.x - p.x, q.y - p.y) / 2.0 / std::sin(th / 2.0);
            const double seg = R * R / 2.0 * (th - std::sin(th));
            A += p.bulge > 0 ? seg : -seg;
        }
    }
    return A;
}

double obvod(const Krivka &vrcholy)
{
    const std::size_t n = vrcholy.size();
    double L = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vrchol &p = vrcholy[i];
        const Vrchol &q = vrcholy[(i + 1) % n];
        const double c = std::hypot(q.x - p.x, q.y - p.y);
        if (p.bulge != 0.0 && c > 1e-12) {
            const double th = std::abs(4.0 * std::atan(p.bulge));
            L += c / 2.0 / std::sin(th / 2.0) * th;
        } else {
            L += c;
        }
    }
    return L;
}

Krivka otoc(const Krivka &vrcholy)
{
    const std::size_t n = vrcholy.size();
    Krivka out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vrchol &bod = vrcholy[(n - i) % n];
        const Vrchol &hrana = vrcholy[(2 * n - i - 1) % n];
        // + 0.0 turns a negated straight edge into 0.0, never -0.0.
        out.push_back(Vrchol{bod.x, bod.y, -hrana.bulge + 0.0});
    }
    return out;
}

Rozsah rozsah(const Krivka &vrcholy)
{
    if (vrcholy.empty())
        throw std::invalid_argument("rozsah: prázdna krivka nemá rozsah");
    Rozsah r{vrcholy[0].x, vrcholy[0].y, vrcholy[0].x, vrcholy[0].y};
    auto pridaj = [&r](double x, double y) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
    };
    const std::size_t n = vrcholy.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vrchol &p = vrcholy[i];
        pridaj(p.x, p.y);
        if (p.bulge == 0.0)
            continue;
        const Vrchol &q = vrcholy[(i + 1) % n];
        if (p.x == q.x && p.y == q.y)
            throw std::invalid_argument("rozsah: oblúk na hrane nulovej dĺžky");
        const Obluk o = oblúk({p.x, p.y}, {q.x, q.y}, p.bulge);
        const double s = o.th > 0 ? 1.0 : -1.0;
        // The quarter turns strictly inside the sweep are the arc's extremes
        // in x and y; those at its ends are vertices already counted.
        for (int k = -8; k <= 8; ++k) {
            const double u = k * PI / 2.0;
            const double w = (u - o.a0) * s;
            if (0.0 < w && w < std::abs(o.th))
                pridaj(o.cx + o.r * std::cos(u), o.cy + o.r * std::sin(u));
        }
    }
    return r;
}

std::optional<Kruh> kruh(const Krivka &vrcholy)
{
    const std::size_t n = vrcholy.size();
    if (n < 2)
        return std::nullopt;
    for (const Vrchol &v : vrcholy)
        if (v.bulge == 0.0)
            return std::nullopt;
    std::optional<Obluk> prvy;
    double S = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vrchol &p = vrcholy[i];
        const Vrchol &q = vrcholy[(i + 1) % n];
        const Obluk o = oblúk({p.x, p.y}, {q.x, q.y}, p.bulge);
        if (!prvy)
            prvy = o;
        if (std::hypot(o.cx - prvy->cx, o.cy - prvy->cy) > TOL || std::abs(o.r - prvy->r) > TOL)
            return std::nullopt;
        S += o.th;
    }
    if (std::abs(std::abs(S) - 2.0 * PI) > 0.001)
        return std::nullopt;
    return Kruh{prvy->cx, prvy->cy, prvy->r};
}

std::optional<Kruh> kruh_dvoch_oblukov(const std::vector<dstv_draw::model::ContourPoint> &body)
{
    std::vector<const dstv_draw::model::ContourPoint *> b;
    for (const auto &p : body)
        if (p.y_suffix != QLatin1String("t") && p.y_suffix != QLatin1String("w"))
            b.push_back(&p);
    if (b.size() > 2 && std::hypot(b.back()->x - b.front()->x, b.back()->y - b.front()->y) <= TOL)
        b.pop_back();
    if (b.size() != 2)
        return std::nullopt;
    const double r0 = b[0]->radius;
    const double r1 = b[1]->radius;
    if (r0 == 0.0 || !(r0 * r1 > 0) || std::abs(std::abs(r0) - std::abs(r1)) > TOL)
        return std::nullopt;
    const double h = std::hypot(b[1]->x - b[0]->x, b[1]->y - b[0]->y) / 2.0;
    if (std::abs(h - std::abs(r0)) > 2 * TOL)
        return std::nullopt;
    return Kruh{(b[0]->x + b[1]->x) / 2.0, (b[0]->y + b[1]->y) / 2.0, std::abs(r0)};
}

Krivka ovál(double x, double y, double d, double dx, double dy, double uhol)
{
    const double r = d / 2.0;
    const double x0 = std::min(x, x + dx), x1 = std::max(x, x + dx);
    const double y0 = std::min(y, y + dy), y1 = std::max(y, y + dy);
    const double q = std::tan(PI / 8.0);
    Krivka v;
    if (std::abs(dy) < 1e-9) {
        v = {{x0, y0 - r, 0}, {x1, y0 - r, 1}, {x1, y0 + r, 0}, {x0, y0 + r, 1}};
    } else if (std::abs(dx) < 1e-9) {
        v = {{x0 + r, y0, 0}, {x0 + r, y1, 1}, {x0 - r, y1, 0}, {x0 - r, y0, 1}};
    } else {
        // Both extensions: the rectangle between the end centres widened by
        // r on every side, with quarter circles at the corners.
        v = {{x0, y0 - r, 0}, {x1, y0 - r, q}, {x1 + r, y0, 0}, {x1 + r, y1, q},
             {x1, y1 + r, 0}, {x0, y1 + r, q}, {x0 - r, y1, 0}, {x0 - r, y0, q}};
    }
    if (uhol != 0.0) {
        const double a = uhol * PI / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        for (Vrchol &p : v) {
            const double px = p.x - x, py = p.y - y;
            p.x = x + px * c - py * s;
            p.y = y + px * s + py * c;
        }
    }
    // Openings run clockwise, like DSTV inner contours.
    return otoc(v);
}

// ------------------------------------------------------------ plate measures

double Plech::plocha() const
{
    double A = 0.0;
    for (const Krivka &o : obrysy)
        A += std::abs(plech_export::plocha(o));
    for (const Krivka &o : otvory)
        A -= std::abs(plech_export::plocha(o));
    for (const Kruh &k : kruhy)
        A -= PI * k.r * k.r;
    return A;
}

double Plech::hmotnost() const
{
    return std::max(plocha(), 0.0) * t * HUSTOTA;
}

Rozsah Plech::rozsah() const
{
    if (obrysy.empty())
        return {};
    Rozsah r = plech_export::rozsah(obrysy.front());
    for (std::size_t i = 1; i < obrysy.size(); ++i) {
        const Rozsah o = plech_export::rozsah(obrysy[i]);
        r.x0 = std::min(r.x0, o.x0);
        r.y0 = std::min(r.y0, o.y0);
        r.x1 = std::max(r.x1, o.x1);
        r.y1 = std::max(r.y1, o.y1);
    }
    return r;
}

std::pair<double, double> Plech::rozmer() const
{
    const Rozsah r = rozsah();
    return {r.x1 - r.x0, r.y1 - r.y0};
}

Tvar Plech::tvar() const
{
    using cisla::zaokruhli;
    // + 0.0 makes a rounded -0.0 the same number as 0.0 in every comparison.
    auto z = [](double v, int n) { return zaokruhli(v, n) + 0.0; };
    auto kr = [&z](const Krivka &k) {
        std::vector<std::array<double, 3>> out;
        out.reserve(k.size());
        for (const Vrchol &v : k)
            out.push_back({z(v.x, 2), z(v.y, 2), z(v.bulge, 4)});
        return out;
    };
    Tvar key;
    key.t = z(t, 2);
    for (const Krivka &o : obrysy)
        key.obrysy.push_back(kr(o));
    for (const Krivka &o : otvory)
        key.otvory.push_back(kr(o));
    std::sort(key.otvory.begin(), key.otvory.end());
    for (const Kruh &k : kruhy)
        key.kruhy.push_back({z(k.x, 2), z(k.y, 2), z(k.r, 3)});
    std::sort(key.kruhy.begin(), key.kruhy.end());
    for (const Ohyb &o : ohyby)
        key.ohyby.push_back({z(o.x1, 2), z(o.y1, 2), z(o.x2, 2), z(o.y2, 2), z(o.uhol, 2), z(o.polomer, 2)});
    std::sort(key.ohyby.begin(), key.ohyby.end());
    key.akost = akost;
    return key;
}

} // namespace plech_export
