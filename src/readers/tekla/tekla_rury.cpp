#include "readers/tekla/tekla_rury.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_modul.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tekla_dxf {

using dxf_diery::Vysledok;

namespace detail {

bool touches_chain_point(const Seg &g, double bx, double by, double tol)
{
    return std::hypot(g.x1 - bx, g.y1 - by) <= tol || std::hypot(g.x2 - bx, g.y2 - by) <= tol;
}

bool chain_point_outside(const BodKonca &b, double R, double tol)
{
    return b.u < -tol || std::abs(b.v) > R + tol;
}

bool on_saddle_circle(const BodKonca &b, double d, double R2)
{
    return std::abs(std::hypot(b.u - d + R2, b.v) - R2) <= std::max(0.004 * R2, 0.004);
}

std::optional<double> wedge_depth_fit(const std::vector<BodKonca> &hl, const std::vector<double> &w)
{
    double su = 0.0, sw = 0.0;
    for (std::size_t k = 0; k < hl.size() && k < w.size(); ++k) {
        su += hl[k].u * w[k];
        sw += w[k] * w[k];
    }
    if (!(sw > 0.0))
        return std::nullopt;
    return su / sw;
}

bool off_wedge_curve(double d, double w, double D, double tol)
{
    return std::abs(d - D * w) > tol;
}

bool is_hidden_line(const Seg &g)
{
    return !_plna(g.typ) && !_os(g.typ);
}

double wedge_scaled_radius(const BodKonca &b, double R, double D)
{
    return std::hypot(b.v, b.u * R / D);
}

bool off_inner_wedge_curve(const BodKonca &b, double D, double R, double r_, double tol)
{
    return std::abs(b.u - (D / R) * std::sqrt(std::max(r_ * r_ - b.v * b.v, 0.0))) > tol;
}

bool group_has_hole(const SkupinaDier &bb)
{
    return !bb.kruhy.empty() || !bb.ciary.empty();
}

bool arc_off_circle(const Oblk &a, double cx, double cy, double rr)
{
    return std::hypot(a.cx - cx, a.cy - cy) > 0.02 * rr || std::abs(a.r - rr) > 0.02 * rr;
}

bool end_on_circle(double x, double y, double cx, double cy, double rr, double tol)
{
    return std::abs(std::hypot(x - cx, y - cy) - rr) <= tol;
}

double arc_span(const Oblk &a)
{
    const double s = cisla::floor_mod(a.a1 - a.a0, 360.0);
    return s == 0.0 ? 360.0 : s;
}

double chord_angle(const Seg &g, double rr)
{
    const double L = std::hypot(g.x2 - g.x1, g.y2 - g.y1);
    return 2.0 * std::asin(std::min(1.0, L / (2.0 * rr))) * 180.0 / std::numbers::pi;
}

} // namespace detail

using detail::BodKonca;

// ------------------------------------------------------------------ saddle and wedge ends

std::optional<SedloRury> _sedlo_rury(const Pohlad11 &p, int i)
{
    const double R = (p.Y1 - p.Y0) / 2.0;
    const double yc = (p.Y0 + p.Y1) / 2.0;
    const double xe = i == 0 ? p.X0 : p.X1;
    if (!(R > 0.0))
        return std::nullopt;
    const double tol = std::max(0.004 * R, 0.004);
    auto dnu = [&](double x) { return i == 0 ? x - xe : xe - x; };
    auto pri_konci = [&](const Seg &g) {
        if (_os(g.typ) || std::abs(g.y1 - g.y2) < 1e-6)
            return false;
        if (std::min(dnu(g.x1), dnu(g.x2)) > 2.0 * R)
            return false;
        return !(std::abs(dnu(g.x1)) <= tol && std::abs(dnu(g.x2)) <= tol);
    };

    std::vector<Seg> sg;
    for (const Seg &g : p.plne)
        if (pri_konci(g) && std::max(dnu(g.x1), dnu(g.x2)) <= 2.0 * R)
            sg.push_back(g);

    // the outer chain from the bottom corner to the top corner
    double bx = xe, by = p.Y0;
    std::vector<std::pair<double, double>> retaz{{bx, by}};
    std::vector<bool> pouzite(sg.size(), false);
    std::vector<Seg> retaz_segs;
    while (!(retaz.size() >= 2 && std::abs(dnu(bx)) <= tol && std::abs(by - p.Y1) <= tol)) {
        std::vector<std::size_t> dalsie;
        for (std::size_t k = 0; k < sg.size(); ++k)
            if (!pouzite[k] && detail::touches_chain_point(sg[k], bx, by, tol))
                dalsie.push_back(k);
        if (dalsie.size() != 1)
            return std::nullopt;
        const Seg &g = sg[dalsie.front()];
        pouzite[dalsie.front()] = true;
        retaz_segs.push_back(g);
        if (std::hypot(g.x1 - bx, g.y1 - by) <= tol) {
            bx = g.x2;
            by = g.y2;
        } else {
            bx = g.x1;
            by = g.y1;
        }
        retaz.emplace_back(bx, by);
    }
    std::vector<BodKonca> hl;
    for (const auto &[x, y] : retaz)
        hl.push_back({dnu(x), y - yc});
    if (hl.size() < 5 || std::any_of(hl.begin(), hl.end(),
                                     [&](const BodKonca &b) { return detail::chain_point_outside(b, R, tol); }))
        return std::nullopt;

    // everything else drawn at the end; a chain segment is taken out once, so
    // a coincident copy of it stays in the rest
    const std::vector<Seg> &vsetky = (p.view && !p.view->segs.empty()) ? p.view->segs : p.plne;
    std::vector<Seg> zostatok_retaze = retaz_segs;
    std::vector<BodKonca> zvysok;
    for (const Seg &g : vsetky) {
        if (!pri_konci(g))
            continue;
        const auto it = std::find(zostatok_retaze.begin(), zostatok_retaze.end(), g);
        if (it != zostatok_retaze.end()) {
            zostatok_retaze.erase(it);
            continue;
        }
        zvysok.push_back({dnu(g.x1), g.y1 - yc});
        zvysok.push_back({dnu(g.x2), g.y2 - yc});
    }

    // saddle: the circle through both corners and the deepest point on the axis
    std::optional<double> d;
    for (const BodKonca &b : hl)
        if (std::abs(b.v) <= 0.02 * R)
            d = d ? std::max(*d, b.u) : b.u;
    if (d && *d > 0.02 * R) {
        const double S = (*d * *d + R * R) / (2.0 * *d);
        auto na_kruhu = [&](const BodKonca &b) { return detail::on_saddle_circle(b, *d, S); };
        if (std::all_of(hl.begin(), hl.end(), na_kruhu) && std::all_of(zvysok.begin(), zvysok.end(), na_kruhu))
            return SedloRury{i == 0 ? xe + *d - S : xe - *d + S, S, QStringLiteral("kruh")};
    }

    // wedge: half ellipses outside and inside, wall lines at the end
    std::vector<double> w;
    for (const BodKonca &b : hl)
        w.push_back(std::sqrt(std::max(0.0, 1.0 - (b.v / R) * (b.v / R))));
    const auto D_ = detail::wedge_depth_fit(hl, w);
    if (!D_ || *D_ <= 0.02 * R)
        return std::nullopt;
    for (std::size_t k = 0; k < hl.size(); ++k)
        if (detail::off_wedge_curve(hl[k].u, w[k], *D_, tol))
            return std::nullopt;
    if (std::none_of(vsetky.begin(), vsetky.end(), detail::is_hidden_line))
        return std::nullopt;
    double r_ = 0.0;
    for (const BodKonca &b : zvysok)
        r_ = std::max(r_, detail::wedge_scaled_radius(b, R, *D_));
    if (r_ >= R - tol)
        return std::nullopt;
    for (const BodKonca &b : zvysok)
        if (detail::off_inner_wedge_curve(b, *D_, R, r_, tol))
            return std::nullopt;
    for (const Seg &g : vsetky) {
        if (_os(g.typ) || std::abs(dnu(g.x1)) > tol || std::abs(dnu(g.x2)) > tol ||
            std::abs(g.y1 - g.y2) < 1e-6)
            continue;
        const double dolu = std::min(g.y1, g.y2) - yc, hore = std::max(g.y1, g.y2) - yc;
        if (r_ <= 0.0)
            return std::nullopt;
        if (!(dolu >= r_ - tol || hore <= tol - r_))
            return std::nullopt;
    }
    return SedloRury{xe, *D_, QStringLiteral("klin")};
}

// ------------------------------------------------------------------ spike ends

std::optional<rezy::Koniec> _spic_rury(const std::optional<rezy::Koniec> &kon, const Pohlad11 &p, int i,
                                       double tol_mm)
{
    if (!kon || !kon->typ || *kon->typ != QLatin1String("lomeny") || !kon->body || kon->body->size() != 3)
        return kon;
    const rezy::Obrys &b = *kon->body;
    if (std::any_of(b.begin(), b.end(), [](const rezy::BodObrysu &q) { return std::abs(q.r) > 1e-9; }))
        return kon;
    const double xb = b[0].x, yb = b[0].y, xh = b[1].x, yh = b[1].y, xt = b[2].x, yt = b[2].y;
    const double tol = tol_mm / p.s;
    if (std::abs(yb - p.Y0) > 0.001 || std::abs(yt - p.Y1) > 0.001 || std::abs(yh - (p.Y0 + p.Y1) / 2.0) > tol)
        return kon;
    const double zn = i == 0 ? -1.0 : 1.0;
    if (!(zn * (xh - xb) > tol && zn * (xh - xt) > tol))
        return kon;
    const double lo = std::min({xb, xt, xh}), hi = std::max({xb, xt, xh});
    for (double z : p.zlomy_k)
        if (lo - tol < z && z < hi + tol)
            return kon;
    const double tol_c = 0.02 / p.s;
    for (const Seg &g : p.plne)
        for (const auto &[x, y] : {std::pair{g.x1, g.y1}, std::pair{g.x2, g.y2}}) {
            if (x < lo - tol || x > hi + tol)
                continue;
            if (std::abs(y - p.Y0) <= 0.001 || std::abs(y - p.Y1) <= 0.001)
                continue;
            const double vz = std::min(rezy::vzd_od_useku(x, y, {xb, yb}, {xh, yh}),
                                       rezy::vzd_od_useku(x, y, {xh, yh}, {xt, yt}));
            if (vz > tol_c)
                return kon;
        }
    rezy::Koniec k;
    k.typ = QStringLiteral("spic");
    k.sklon = 0.0;
    k.x_dole = xb;
    k.x_hore = xt;
    k.body = kon->body;
    return k;
}

// ------------------------------------------------------------------ end-cap plates

std::optional<std::pair<double, TPohladPtr>> _kotuc(const std::vector<TPohladPtr> &vs,
                                                    std::optional<double> mierka,
                                                    const std::vector<double> &hb)
{
    const auto &std_mierky = STD_MIERKY_();
    for (const TPohladPtr &tv : vs) {
        if (!tv || tv->arcs.empty())
            continue;
        if (std::any_of(tv->bolty.begin(), tv->bolty.end(), detail::group_has_hole))
            continue;
        std::vector<const Seg *> pl;
        for (const Seg &g : tv->segs)
            if (_plna(g.typ))
                pl.push_back(&g);
        const double cx = tv->arcs.front().cx, cy = tv->arcs.front().cy, rr = tv->arcs.front().r;
        if (!(rr > 0.0))
            continue;
        if (std::any_of(tv->arcs.begin(), tv->arcs.end(),
                        [&](const Oblk &a) { return detail::arc_off_circle(a, cx, cy, rr); }))
            continue;
        const double tol = std::max(0.02 * rr, 0.02);
        const bool na_kruhu = std::all_of(pl.begin(), pl.end(), [&](const Seg *g) {
            return detail::end_on_circle(g->x1, g->y1, cx, cy, rr, tol) &&
                   detail::end_on_circle(g->x2, g->y2, cx, cy, rr, tol);
        });
        if (!na_kruhu)
            continue;
        double rozpatie = 0.0;
        for (const Oblk &a : tv->arcs)
            rozpatie += detail::arc_span(a);
        double oblukom = rozpatie;
        for (const Seg *g : pl)
            oblukom += detail::chord_angle(*g, rr);
        if (rozpatie < 180.0 || std::abs(oblukom - 360.0) > 3.0)
            continue;
        std::optional<double> s = _mierka_pohladu(*tv, mierka, hb);
        if (!s || *s == 0.0)
            s = mierka;
        if (!s || *s == 0.0)
            continue;
        const double s0 = *s;
        if (std::none_of(std_mierky.begin(), std_mierky.end(),
                         [s0](double m) { return std::abs(m - s0) <= 1e-6 * std::abs(m); }))
            continue;
        return std::pair{cisla::zaokruhli(rr * *s, 2), tv};
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ elbow segments

bool _cast_kolienka(Vysledok &r, const std::vector<TPohladPtr> &vs, std::optional<double> mierka)
{
    const double D = r.h;
    if (!(D > 0.0))
        return false;
    for (const TPohladPtr &tv : vs) {
        if (!tv)
            continue;
        std::optional<double> s_ = _mierka_pohladu(*tv, mierka, {D, D});
        if (!s_ || *s_ == 0.0)
            s_ = mierka;
        if (!s_ || *s_ == 0.0)
            continue;
        const double d_ = D / *s_;
        std::vector<Seg> konce, tetivy;
        for (const Seg &g : tv->segs) {
            if (!_plna(g.typ))
                continue;
            const double L = std::hypot(g.x2 - g.x1, g.y2 - g.y1);
            if (!(L > 1e-6))
                continue;
            (std::abs(L - d_) <= 0.03 * d_ ? konce : tetivy).push_back(g);
        }
        if (konce.size() != 2 || tetivy.size() < 4)
            continue;
        const Seg &a = konce[0], &c = konce[1];
        const double ux = a.x2 - a.x1, uy = a.y2 - a.y1, vx = c.x2 - c.x1, vy = c.y2 - c.y1;
        const double k = ux * vy - uy * vx;
        if (std::abs(k) < 1e-9)
            continue;
        const double t = ((c.x1 - a.x1) * vy - (c.y1 - a.y1) * vx) / k;
        const double sx = a.x1 + t * ux, sy = a.y1 + t * uy;
        auto od_stredu = [&](double x, double y) { return std::hypot(x - sx, y - sy); };
        double r_in = 1e300, r_out = -1e300;
        for (const Seg &g : tetivy)
            for (double q : {od_stredu(g.x1, g.y1), od_stredu(g.x2, g.y2)}) {
                r_in = std::min(r_in, q);
                r_out = std::max(r_out, q);
            }
        if (std::abs(r_out - r_in - d_) > 0.03 * d_ || r_in < 0.3 * d_)
            continue;
        const double tol_k = 0.01 * d_ + 0.02;
        const bool na_kruhoch = std::all_of(tetivy.begin(), tetivy.end(), [&](const Seg &g) {
            for (double q : {od_stredu(g.x1, g.y1), od_stredu(g.x2, g.y2)})
                if (std::min(std::abs(q - r_in), std::abs(q - r_out)) > tol_k)
                    return false;
            return true;
        });
        if (!na_kruhoch)
            continue;
        const bool kratke = std::all_of(tetivy.begin(), tetivy.end(), [&](const Seg &g) {
            const double q = od_stredu(g.x1, g.y1);
            const double Rk = std::abs(q - r_in) <= std::abs(q - r_out) ? r_in : r_out;
            return std::hypot(g.x2 - g.x1, g.y2 - g.y1) <= 0.52 * Rk;
        });
        if (!kratke)
            continue;
        const bool medzi = std::all_of(konce.begin(), konce.end(), [&](const Seg &g) {
            return od_stredu(g.x1, g.y1) >= r_in - 0.02 && od_stredu(g.x2, g.y2) >= r_in - 0.02;
        });
        if (!medzi)
            continue;
        const double cosu =
            std::clamp(std::abs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)), -1.0, 1.0);
        const double uhol = std::acos(cosu) * 180.0 / std::numbers::pi;
        const double R_os = (r_in + r_out) / 2.0 * *s_;
        const double po_osi = uhol * std::numbers::pi / 180.0 * R_os;
        if (r.dlzka > 0.0 && std::abs(po_osi - r.dlzka) > std::max(2.0, 0.03 * r.dlzka))
            continue;
        r.kontrola = QStringList{QStringLiteral("%1 (oblúk %2°, R osi %3, po osi %4 mm — pohľad %5)")
                                     .arg(dxf_diery::VYRADENE_KOLIENKO)
                                     .arg(cisla::zaokruhli_cele(uhol))
                                     .arg(cisla::zaokruhli_cele(R_os))
                                     .arg(cisla::zaokruhli_cele(po_osi))
                                     .arg(tv->vid)};
        r.varovania.clear();
        r.diery.clear();
        r.ak.clear();
        return true;
    }
    return false;
}

} // namespace tekla_dxf
