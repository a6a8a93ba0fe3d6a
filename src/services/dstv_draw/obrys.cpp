#include "services/dstv_draw/obrys.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dstv_draw::obrys {

namespace {
bool je_rohovy(const model::ContourPoint &p)
{
    return p.y_suffix == QLatin1String("t") || p.y_suffix == QLatin1String("w");
}
} // namespace

std::vector<model::ContourPoint> body_obrysu(const model::Contour &c)
{
    std::vector<model::ContourPoint> out;
    out.reserve(c.points.size());
    for (const model::ContourPoint &p : c.points) {
        if (!je_rohovy(p)) {
            out.push_back(p);
        }
    }
    return out;
}

double smer_obrysu(const model::Contour &c)
{
    if (c.kind != QLatin1String("AK")) {
        return 1.0;
    }
    const std::vector<model::ContourPoint> b = body_obrysu(c);
    double a = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto &p = b[i];
        const auto &q = b[(i + 1) % b.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a < -1e-06 ? -1.0 : 1.0;
}

std::vector<Bod> oblukove_body(double ax, double ay, double bx, double by, double r, int n)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double c = std::hypot(dx, dy) / 2.0;
    if (std::abs(r) < 1e-06 || c < 1e-09) {
        return {{bx, by}};
    }
    const double R = std::max(std::abs(r), c);
    const double h = std::sqrt(std::max(R * R - c * c, 0.0));
    const double nx = -dy / (2.0 * c);
    const double ny = dx / (2.0 * c);
    const double s = r > 0 ? 1.0 : -1.0;
    const double cx = (ax + bx) / 2.0 + s * nx * h;
    const double cy = (ay + by) / 2.0 + s * ny * h;
    const double a0 = std::atan2(ay - cy, ax - cx);
    const double a1 = std::atan2(by - cy, bx - cx);
    double da = a1 - a0;
    if (s > 0) {
        while (da <= 0) {
            da += 2.0 * std::numbers::pi;
        }
    } else {
        while (da >= 0) {
            da -= 2.0 * std::numbers::pi;
        }
    }
    std::vector<Bod> out;
    out.reserve(std::size_t(n));
    for (int k = 1; k <= n; ++k) {
        const double t = a0 + da * k / n;
        out.emplace_back(cx + R * std::cos(t), cy + R * std::sin(t));
    }
    return out;
}

std::vector<Bod> polyline(const model::Contour &c, int n)
{
    const std::vector<model::ContourPoint> b = body_obrysu(c);
    std::vector<Bod> out;
    if (b.empty()) {
        return out;
    }
    const double smer = smer_obrysu(c);
    out.emplace_back(b.front().x, b.front().y);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto &p = b[i];
        const auto &q = b[(i + 1) % b.size()];
        for (const Bod &t : oblukove_body(p.x, p.y, q.x, q.y, p.radius * smer, n)) {
            out.push_back(t);
        }
    }
    out.pop_back(); // the walk ends on the first point again
    return out;
}

std::optional<Kruh> kruh_obrysu(const model::Contour &c)
{
    const std::vector<model::ContourPoint> b = body_obrysu(c);
    if (b.size() < 2 ||
        std::none_of(b.begin(), b.end(), [](const model::ContourPoint &p) { return std::abs(p.radius) > 1e-06; })) {
        return std::nullopt;
    }
    std::vector<Bod> pts = polyline(c, 12);
    pts.emplace_back(b.front().x, b.front().y);
    double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (const Bod &p : pts) {
        x0 = std::min(x0, p.first);
        x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second);
        y1 = std::max(y1, p.second);
    }
    const double cx = (x0 + x1) / 2.0;
    const double cy = (y0 + y1) / 2.0;
    const double r = (x1 - x0) / 2.0;
    if (r < 0.5 || std::abs((y1 - y0) / 2.0 - r) > 0.05) {
        return std::nullopt;
    }
    for (const Bod &p : pts) {
        if (std::abs(std::hypot(p.first - cx, p.second - cy) - r) > 0.1) {
            return std::nullopt;
        }
    }
    return Kruh{cisla::zaokruhli(cx, 2), cisla::zaokruhli(cy, 2), cisla::zaokruhli(2.0 * r, 2)};
}

} // namespace dstv_draw::obrys
