#include "readers/tekla/tekla_diery.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

namespace {
double zaokruhli(double v, int miesta)
{
    const double k = std::pow(10.0, miesta);
    return std::round(v * k) / k;
}
} // namespace

std::optional<double> _mnohouholnik_okolo(const std::vector<Usecka> &ciary, double x0, double y0)
{
    std::vector<std::pair<double, double>> konce;
    konce.reserve(ciary.size() * 2);
    for (const Usecka &c : ciary) {
        konce.emplace_back(c.x1, c.y1);
        konce.emplace_back(c.x2, c.y2);
    }
    std::set<double> kandidati;
    for (const auto &[x, y] : konce) {
        const double d = std::hypot(x - x0, y - y0);
        if (d > 0.001)
            kandidati.insert(zaokruhli(d, 2));
    }
    for (const double rho : kandidati) {
        std::set<double> smery;
        for (const auto &[x, y] : konce) {
            const double d = std::hypot(x - x0, y - y0);
            if (std::abs(d - rho) > 0.02 * rho + 0.001)
                continue;
            double a = std::atan2(y - y0, x - x0) * 180.0 / M_PI;
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360.0;
            a = zaokruhli(a, 1);
            if (a >= 360.0)
                a -= 360.0;
            smery.insert(a);
        }
        if (smery.size() < 8)
            continue;
        double medzera = 360.0 - *smery.rbegin() + *smery.begin();
        for (auto it = std::next(smery.begin()); it != smery.end(); ++it)
            medzera = std::max(medzera, *it - *std::prev(it));
        if (medzera < 60.0)
            return rho;
    }
    return std::nullopt;
}

std::optional<Stadion> _stadion_v_ramci(const std::vector<std::pair<double, double>> &pts, double uhol)
{
    if (pts.empty())
        return std::nullopt;
    const double c = std::cos(uhol), s = std::sin(uhol);
    std::vector<std::pair<double, double>> loc;
    loc.reserve(pts.size());
    for (const auto &[x, y] : pts)
        loc.emplace_back(x * c + y * s, -x * s + y * c);
    double x0 = loc.front().first, x1 = x0, y0 = loc.front().second, y1 = y0;
    for (const auto &[x, y] : loc) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const double w = x1 - x0, h = y1 - y0, d = std::min(w, h);
    if (d <= 1e-6)
        return std::nullopt;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double ex = (w - d) / 2.0, ey = (h - d) / 2.0;
    for (const auto &[px, py] : loc) {
        const double qx = std::min(std::max(px, cx - ex), cx + ex);
        const double qy = std::min(std::max(py, cy - ey), cy + ey);
        if (std::abs(std::hypot(px - qx, py - qy) - d / 2.0) > 0.02 * d + 0.001)
            return std::nullopt;
    }
    return Stadion{cx * c - cy * s, cx * s + cy * c, d, w, h};
}

std::optional<ZaobleneObdlznik> _zaoblene_obdlzniky_hrany(const std::vector<std::pair<double, double>> &pts,
                                                          const std::vector<Usecka> &seg)
{
    if (pts.empty() || seg.empty())
        return std::nullopt;
    double x0 = pts.front().first, x1 = x0, y0 = pts.front().second, y1 = y0;
    for (const auto &[x, y] : pts) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const double w = x1 - x0, h = y1 - y0;
    const double t = 0.01 * std::min(w, h) + 0.001;
    std::optional<double> vod_lo, vod_hi, zvi_lo, zvi_hi;
    auto rozsir = [](std::optional<double> &lo, std::optional<double> &hi, double a, double b) {
        lo = std::min(lo.value_or(std::min(a, b)), std::min(a, b));
        hi = std::max(hi.value_or(std::max(a, b)), std::max(a, b));
    };
    for (const Usecka &s : seg) {
        if (std::abs(s.y1 - s.y2) <= t && (std::abs(s.y1 - y0) <= t || std::abs(s.y1 - y1) <= t) &&
            std::abs(s.x1 - s.x2) > t)
            rozsir(vod_lo, vod_hi, s.x1, s.x2);
        if (std::abs(s.x1 - s.x2) <= t && (std::abs(s.x1 - x0) <= t || std::abs(s.x1 - x1) <= t) &&
            std::abs(s.y1 - s.y2) > t)
            rozsir(zvi_lo, zvi_hi, s.y1, s.y2);
    }
    if (!vod_lo || !zvi_lo)
        return std::nullopt;
    const double r_x = ((*vod_lo - x0) + (x1 - *vod_hi)) / 2.0;
    const double r_y = ((*zvi_lo - y0) + (y1 - *zvi_hi)) / 2.0;
    if (r_x <= t || r_y <= t || std::abs(r_x - r_y) > 0.1 * std::max(r_x, r_y) + t)
        return std::nullopt;
    const double R = (r_x + r_y) / 2.0;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double ex = w / 2.0 - R, ey = h / 2.0 - R;
    if (ex < -t || ey < -t)
        return std::nullopt;
    for (const auto &[px, py] : pts) {
        const double qx = std::min(std::max(px, cx - ex), cx + ex);
        const double qy = std::min(std::max(py, cy - ey), cy + ey);
        if (std::abs(std::hypot(px - qx, py - qy) - R) > 0.02 * std::min(w, h) + 0.001)
            return std::nullopt;
    }
    return ZaobleneObdlznik{cx, cy, 2.0 * R, w - 2.0 * R, h - 2.0 * R};
}

} // namespace tekla_dxf
