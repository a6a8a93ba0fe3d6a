#include "services/dstv_draw/plast.h"

#include "core/cisla.h"
#include "services/dstv_draw/obrys.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace dstv_draw::plast {

namespace {
constexpr double PI = std::numbers::pi;

// x of the crossings of the horizontal line at y with the closed ring of points.
std::vector<double> priesecniky(const std::vector<obrys::Bod> &pts, double y)
{
    std::vector<double> xs;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto [x1, y1] = pts[i];
        const auto [x2, y2] = pts[(i + 1) % pts.size()];
        if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) {
            xs.push_back(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Collinear runs collapse to their two ends.
std::vector<obrys::Bod> zjednodus(const std::vector<obrys::Bod> &body)
{
    std::vector<obrys::Bod> out;
    for (const obrys::Bod &q : body) {
        if (out.size() >= 2) {
            const obrys::Bod &a = out[out.size() - 2];
            const obrys::Bod &b = out.back();
            if (std::abs((b.first - a.first) * (q.second - a.second) - (b.second - a.second) * (q.first - a.first)) <
                1e-6) {
                out.back() = q;
                continue;
            }
        }
        out.push_back(q);
    }
    return out;
}

// The pieces of one contour in the side view, each with its visibility.
void kusy(const model::Contour &c, double d, double faza,
          const std::function<void(geometry::Lomena &&, bool)> &vydaj)
{
    if (c.points.size() < 2) {
        return;
    }
    const double R = d / 2.0;
    const double U = PI * d;
    const double smer = obrys::smer_obrysu(c);
    std::vector<obrys::Bod> chain{{c.points.front().x, c.points.front().y}};
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const auto &a = c.points[i];
        const auto &q = c.points[(i + 1) % c.points.size()];
        for (const obrys::Bod &t : obrys::oblukove_body(a.x, a.y, q.x, q.y, a.radius * smer)) {
            chain.push_back(t);
        }
    }
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const auto [x1, y1] = chain[i];
        const auto [x2, y2] = chain[i + 1];
        if ((y1 <= 0.001 && y2 <= 0.001) || (y1 >= U - 0.001 && y2 >= U - 0.001) || (x1 == x2 && y1 == y2)) {
            continue; // an edge along the seam, or the repeated closing point
        }
        const int n = std::max(1, int(std::abs(y2 - y1) / U * 120.0) + 1);
        geometry::Lomena ciara;
        std::optional<bool> stav;
        for (int k = 0; k <= n; ++k) {
            const double t = double(k) / n;
            const double x = x1 + t * (x2 - x1);
            const double y = y1 + t * (y2 - y1);
            const double phi = 2.0 * PI * y / U + faza;
            const obrys::Bod bod{x, R - R * std::sin(phi)};
            bool novy = stav.value_or(true);
            if (k < n) {
                const double phim = 2.0 * PI * (y1 + (t + 0.5 / n) * (y2 - y1)) / U + faza;
                novy = std::cos(phim) >= 0;
            }
            if (stav && novy != *stav) {
                ciara.push_back(bod);
                vydaj(std::move(ciara), *stav);
                ciara = {};
            }
            ciara.push_back(bod);
            stav = novy;
        }
        if (ciara.size() >= 2) {
            vydaj(std::move(ciara), stav.value_or(true));
        }
    }
}
} // namespace

double vyska(double y, double d, double faza)
{
    const double R = d / 2.0;
    return R - R * std::sin(2.0 * y / d + faza);
}

bool vpredu(double y, double d, double faza)
{
    return std::cos(2.0 * y / d + faza) >= 0;
}

std::optional<model::Contour> silueta_z_plasta(const model::Contour &c, double d, double faza)
{
    const double R = d / 2.0;
    const double U = PI * d;
    std::vector<obrys::Bod> pts;
    for (const auto &p : c.points) {
        pts.emplace_back(p.x, p.y);
    }
    if (pts.size() >= 2 && std::abs(pts.back().first - pts.front().first) <= 1e-6 &&
        std::abs(pts.back().second - pts.front().second) <= 1e-6) {
        pts.pop_back();
    }
    constexpr int n = 120;
    std::vector<obrys::Bod> zac, kon;
    for (int k = 0; k <= n; ++k) {
        const double zk = d * k / n;
        const double z = d * std::min(std::max(k, 1), n - 1) / n;
        const double t1 = std::asin(std::clamp((R - z) / R, -1.0, 1.0));
        std::optional<double> zaciatok, koniec;
        for (const double phi : {t1, PI - t1}) {
            const double theta = cisla::floor_mod(phi - faza, 2.0 * PI);
            const double y = std::clamp(U * theta / (2.0 * PI), 1e-6, U - 1e-6);
            const std::vector<double> xs = priesecniky(pts, y);
            if (xs.size() >= 2) {
                zaciatok = zaciatok ? std::min(*zaciatok, xs.front()) : xs.front();
                koniec = koniec ? std::max(*koniec, xs.back()) : xs.back();
            }
        }
        if (zaciatok) {
            zac.emplace_back(*zaciatok, zk);
            kon.emplace_back(*koniec, zk);
        }
    }
    if (zac.size() < 2) {
        return std::nullopt;
    }
    std::reverse(zac.begin(), zac.end());
    std::vector<obrys::Bod> obr = zjednodus(kon);
    for (const obrys::Bod &b : zjednodus(zac)) {
        obr.push_back(b);
    }
    obr.push_back(obr.front());
    model::Contour out{QStringLiteral("AK"), QStringLiteral("v"), {}};
    for (const auto &[x, y] : obr) {
        model::ContourPoint p;
        p.x = cisla::zaokruhli(x, 3);
        p.y = cisla::zaokruhli(y, 3);
        out.points.push_back(p);
    }
    return out;
}

Ciary plast_ciary(const std::vector<model::Contour> &kontury, double d, double faza)
{
    Ciary out;
    for (const model::Contour &c : kontury) {
        kusy(c, d, faza, [&out](geometry::Lomena &&l, bool vid) { (vid ? out.vid : out.skr).push_back(std::move(l)); });
    }
    return out;
}

std::vector<geometry::DieraPlasta> plast_diery(const std::vector<model::Hole> &holes, double d, double faza)
{
    const double R = d / 2.0;
    std::vector<geometry::DieraPlasta> out;
    for (const model::Hole &h : holes) {
        const double sdx = h.slot ? h.slot_dx : 0.0;
        const double sdy = h.slot ? h.slot_dy : 0.0;
        const double phi = 2.0 * (h.y + sdy / 2.0) / d + faza;
        out.push_back({h.x + sdx / 2.0, R - R * std::sin(phi), h.diameter, sdx, (h.diameter + sdy) * std::abs(std::cos(phi)),
                       std::cos(phi) >= 0});
    }
    return out;
}

std::optional<BocnyPohlad> project_tube_view(const std::vector<model::Contour> &outlines,
                                             const std::vector<model::Contour> &cutouts, double d)
{
    std::vector<model::Contour> all = outlines;
    all.insert(all.end(), cutouts.begin(), cutouts.end());
    std::optional<double> x0, x1;
    for (const model::Contour &c : all) {
        for (const auto &p : c.points) {
            x0 = x0 ? std::min(*x0, p.x) : p.x;
            x1 = x1 ? std::max(*x1, p.x) : p.x;
        }
    }
    if (!x0) {
        return std::nullopt;
    }
    BocnyPohlad out;
    for (const model::Contour &c : all) {
        kusy(c, d, 0.0, [&](geometry::Lomena &&l, bool vid) {
            model::Contour k{c.kind, c.face, {}};
            for (const auto &[x, z] : l) {
                model::ContourPoint p;
                p.x = x;
                p.y = z;
                k.points.push_back(p);
            }
            (vid ? out.overlay : out.hidden).push_back(std::move(k));
        });
    }
    // The silhouettes: the bottom generator line lies at U/4, the top one at 3U/4.
    const double U = PI * d;
    for (const auto &[yscan, zval] : {std::pair{U / 4.0, 0.0}, std::pair{3.0 * U / 4.0, d}}) {
        for (const auto &[a, b] : geometry::scanline_segments(outlines, yscan)) {
            model::Contour k{QStringLiteral("AK"), QStringLiteral("v"), {}};
            model::ContourPoint p;
            p.x = a;
            p.y = zval;
            k.points.push_back(p);
            p.x = b;
            k.points.push_back(p);
            out.overlay.push_back(std::move(k));
        }
    }
    out.rect = model::Contour{QStringLiteral("AK"), QStringLiteral("v"), {}};
    for (const auto &[x, y] : {obrys::Bod{*x0, 0.0}, obrys::Bod{*x1, 0.0}, obrys::Bod{*x1, d}, obrys::Bod{*x0, d},
                               obrys::Bod{*x0, 0.0}}) {
        model::ContourPoint p;
        p.x = x;
        p.y = y;
        out.rect.points.push_back(p);
    }
    return out;
}

} // namespace dstv_draw::plast
