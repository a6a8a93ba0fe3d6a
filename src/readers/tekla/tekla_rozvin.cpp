// Plates drawn also unfolded, bend lines of an unfolded view, full lines with
// arcs as chords, flat bars bent across their length and the edge offsets of
// end-cut outlines.
#include "core/cisla.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_ohyby_plechu.h"
#include "readers/tekla/tekla_zlomy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tekla_dxf {

using dxf_diery::Vysledok;

namespace {

double z2(double x)
{
    return cisla::zaokruhli(x, 2);
}

bool kresli_dieru(const TPohlad &tv)
{
    return std::any_of(tv.bolty.begin(), tv.bolty.end(), [](const SkupinaDier &g) {
        return !g.kruhy.empty() || !g.ciary.empty() || !g.oblukyg.empty();
    });
}

bool ma_plnu_ciaru(const TPohlad &tv)
{
    return std::any_of(tv.segs.begin(), tv.segs.end(), [](const Seg &g) { return _plna(g.typ); });
}

bool tenka(const Seg &g)
{
    return !_plna(g.typ) && !_os(g.typ);
}

std::optional<Pohlad11> zmeraj(const TPohlad &tv, double s)
{
    try {
        return Pohlad11(nevlastny(tv), s);
    } catch (const ChybaPohladu &) {
        return std::nullopt;
    }
}

} // namespace

// ------------------------------------------------------------------ bend lines

std::pair<std::vector<double>, std::vector<double>> _ciary_ohybu(const TPohlad &tv)
{
    std::vector<const Seg *> pl;
    for (const Seg &g : tv.segs)
        if (_plna(g.typ))
            pl.push_back(&g);
    if (pl.empty())
        return {};
    double X0 = 1e300, X1 = -1e300, Y0 = 1e300, Y1 = -1e300;
    for (const Seg *g : pl) {
        X0 = std::min({X0, g->x1, g->x2});
        X1 = std::max({X1, g->x1, g->x2});
        Y0 = std::min({Y0, g->y1, g->y2});
        Y1 = std::max({Y1, g->y1, g->y2});
    }
    const auto hladaj = [&](bool vodorovne) {
        std::vector<std::pair<double, std::vector<std::pair<double, double>>>> kusy;
        for (const Seg &g : tv.segs) {
            if (_plna(g.typ) || _os(g.typ))
                continue;
            const double p1 = vodorovne ? g.y1 : g.x1, p2 = vodorovne ? g.y2 : g.x2;
            if (std::abs(p1 - p2) > 0.001)
                continue;
            const double k = z2(p1);
            const double a = vodorovne ? g.x1 : g.y1, b = vodorovne ? g.x2 : g.y2;
            auto it = std::find_if(kusy.begin(), kusy.end(), [&](const auto &e) { return e.first == k; });
            if (it == kusy.end()) {
                kusy.push_back({k, {}});
                it = kusy.end() - 1;
            }
            it->second.push_back({std::min(a, b), std::max(a, b)});
        }
        const double lo = vodorovne ? X0 : Y0, hi = vodorovne ? X1 : Y1;
        const double c0 = vodorovne ? Y0 : X0, c1 = vodorovne ? Y1 : X1;
        std::vector<double> polohy;
        for (auto &[c, us] : kusy) {
            if (!(c0 + 0.5 < c && c < c1 - 0.5))
                continue;
            std::sort(us.begin(), us.end());
            if (us.front().first > lo - 0.5)
                continue;
            double kon = us.front().second;
            for (std::size_t i = 1; i < us.size(); ++i) {
                if (us[i].first > kon + 0.05)
                    break;
                kon = std::max(kon, us[i].second);
            }
            if (kon >= hi + 0.5)
                polohy.push_back(c);
        }
        return polohy;
    };
    return {hladaj(true), hladaj(false)};
}

// ------------------------------------------------------------------ unfolded drawings

std::optional<Pohlady> _rozvinuty_plech(Vysledok &r, const Pohlady &vs, std::optional<double> mierka)
{
    struct Kandidat
    {
        TPohladPtr tv;
        std::vector<double> vod, zvi;
    };
    std::vector<Kandidat> rozv;
    for (const TPohladPtr &tv : vs) {
        const auto s_ = _mierka_pohladu(*tv, mierka, {r.h, r.b});
        if (!s_ || *s_ == 0.0 || !ma_plnu_ciaru(*tv))
            continue;
        const auto p = zmeraj(*tv, *s_);
        if (!p || !p->zlomy.empty() || std::abs(p->x1 - r.dlzka) > 2.0 ||
            std::abs(p->vyska - r.h) > std::max(2.0, 0.01 * r.h))
            continue;
        auto [vod, zvi] = _ciary_ohybu(*tv);
        if (!vod.empty() || !zvi.empty())
            rozv.push_back({tv, std::move(vod), std::move(zvi)});
    }
    if (rozv.size() != 1)
        return std::nullopt;
    const Kandidat &k = rozv.front();
    Pohlady ostatne;
    for (const TPohladPtr &tv : vs)
        if (tv != k.tv && ma_plnu_ciaru(*tv))
            ostatne.push_back(tv);
    if (!kresli_dieru(*k.tv) &&
        std::any_of(ostatne.begin(), ostatne.end(), [](const TPohladPtr &v) { return kresli_dieru(*v); })) {
        r.kontrola << QStringLiteral("ohýbaný plech nakreslený rozvinutý: diera len v pohľade ohnutého tvaru — ručne");
        return Pohlady{};
    }
    QString veta = QStringLiteral("ohýbaný plech nakreslený rozvinutý (pohľad %1, čiary ohybu: %2) — NC1 = rozvinutý "
                                  "tvar bez KA (ako Tekla)")
                       .arg(k.tv->vid)
                       .arg(k.vod.size() + k.zvi.size());
    if (!ostatne.empty()) {
        QStringList vidy;
        for (const TPohladPtr &v : ostatne)
            vidy << v->vid;
        veta += QStringLiteral("; pohľady ohnutého tvaru %1 len na kontrolu").arg(vidy.join(QStringLiteral(", ")));
    }
    r.info << veta;
    auto w = std::make_shared<TPohlad>(*k.tv);
    w->segs.clear();
    for (const Seg &g : k.tv->segs) {
        const bool na_ohybe =
            tenka(g) && ((std::abs(g.y1 - g.y2) <= 0.001 &&
                          std::find(k.vod.begin(), k.vod.end(), z2(g.y1)) != k.vod.end()) ||
                         (std::abs(g.x1 - g.x2) <= 0.001 &&
                          std::find(k.zvi.begin(), k.zvi.end(), z2(g.x1)) != k.zvi.end()));
        if (!na_ohybe)
            w->segs.push_back(g);
    }
    w->ciary_ohybu = std::make_pair(k.vod, k.zvi);
    return Pohlady{w};
}

// ------------------------------------------------------------------ arcs as chords

std::vector<Seg> _plne_s_oblukmi(const TPohlad &tv, double krok)
{
    std::vector<Seg> pl;
    for (const Seg &g : tv.segs)
        if (_plna(g.typ))
            pl.push_back(g);
    // an arc of radius 0 has no chords; it is left out
    std::vector<Oblk> arcs;
    for (const Oblk &a : tv.arcs)
        if (a.r > 0.0)
            arcs.push_back(a);
    if (arcs.empty())
        return pl;
    const double k2 = std::numbers::pi / 180.0;
    const auto seky = [krok](double cx, double cy, double r, double u0, double u1) {
        const double krok_u = std::min(2.0 * std::numbers::pi / 180.0, 2.5 * krok / r);
        const int n = std::max(1, int(std::ceil(std::abs(u1 - u0) / krok_u)));
        std::vector<Seg> out;
        double px = cx + r * std::cos(u0), py = cy + r * std::sin(u0);
        for (int i = 1; i <= n; ++i) {
            const double t = u0 + ((u1 - u0) * i) / n;
            const double qx = cx + r * std::cos(t), qy = cy + r * std::sin(t);
            out.push_back({px, py, qx, qy, QStringLiteral("Continuous")});
            px = qx;
            py = qy;
        }
        return out;
    };
    std::vector<std::pair<double, double>> konce;
    for (const Oblk &a : arcs) {
        konce.push_back({a.cx + a.r * std::cos(a.a0 * k2), a.cy + a.r * std::sin(a.a0 * k2)});
        konce.push_back({a.cx + a.r * std::cos(a.a1 * k2), a.cy + a.r * std::sin(a.a1 * k2)});
    }
    std::vector<Seg> out;
    for (const Oblk &a : arcs) {
        const double u0 = a.a0 * k2;
        double u1 = a.a1 * k2;
        while (u1 <= u0)
            u1 += 2 * std::numbers::pi;
        const auto s = seky(a.cx, a.cy, a.r, u0, u1);
        out.insert(out.end(), s.begin(), s.end());
    }
    for (const Seg &g : pl) {
        const Oblk *kr = nullptr;
        for (const Oblk &a : arcs)
            if (std::abs(std::hypot(g.x1 - a.cx, g.y1 - a.cy) - a.r) <= 0.005 &&
                std::abs(std::hypot(g.x2 - a.cx, g.y2 - a.cy) - a.r) <= 0.005) {
                kr = &a;
                break;
            }
        const bool pri_konci = std::any_of(konce.begin(), konce.end(), [&](const auto &k) {
            return std::hypot(g.x1 - k.first, g.y1 - k.second) <= 0.005 ||
                   std::hypot(g.x2 - k.first, g.y2 - k.second) <= 0.005;
        });
        if (kr && pri_konci && std::hypot(g.x2 - g.x1, g.y2 - g.y1) < kr->r) {
            const double u0 = std::atan2(g.y1 - kr->cy, g.x1 - kr->cx);
            const double u1 = std::atan2(g.y2 - kr->cy, g.x2 - kr->cx);
            const double koniec = u0 + cisla::floor_mod(u1 - u0 + std::numbers::pi, 2 * std::numbers::pi) -
                                  std::numbers::pi;
            const auto s = seky(kr->cx, kr->cy, kr->r, u0, koniec);
            out.insert(out.end(), s.begin(), s.end());
        } else {
            out.push_back(g);
        }
    }
    return out;
}

// ------------------------------------------------------------------ flat bars

std::optional<Pohlady> _ohyb_obdlznik(Vysledok &r, const Pohlady &vs, int i_s, double sS,
                                      const ohyb_plech::Profil &pr, double W)
{
    if (std::any_of(vs.begin(), vs.end(), [](const TPohladPtr &v) { return kresli_dieru(*v); }))
        return std::nullopt;
    struct Nalez
    {
        TPohladPtr tv;
        double X0, Y0;
    };
    std::vector<Nalez> nalezy;
    for (std::size_t j = 0; j < vs.size(); ++j) {
        if (int(j) == i_s || !ma_plnu_ciaru(*vs[j]))
            continue;
        TPohladPtr tvp = vs[j];
        const auto p = zmeraj(*tvp, sS);
        if (!p)
            return std::nullopt;
        // a shortened leg view is examined unfolded to its true length
        if (!p->zlomy.empty()) {
            tvp = _rozbal_smer(tvp, sS, {W, r.h}).first;
            if (!tvp)
                return std::nullopt;
        }
        const TPohlad &tv = *tvp;
        if (!tv.arcs.empty())
            return std::nullopt;
        for (const Seg &g : tv.segs)
            if (!_os(g.typ) && std::abs(g.x1 - g.x2) > 0.001 && std::abs(g.y1 - g.y2) > 0.001)
                return std::nullopt;
        std::vector<const Seg *> pl;
        double X0 = 1e300, X1 = -1e300, Y0 = 1e300, Y1 = -1e300;
        for (const Seg &g : tv.segs)
            if (_plna(g.typ)) {
                pl.push_back(&g);
                X0 = std::min({X0, g.x1, g.x2});
                X1 = std::max({X1, g.x1, g.x2});
                Y0 = std::min({Y0, g.y1, g.y2});
                Y1 = std::max({Y1, g.y1, g.y2});
            }
        if (std::abs((Y1 - Y0) * sS - r.h) > 1.0)
            continue;
        const auto suvisla = [&](double y) {
            std::vector<std::pair<double, double>> us;
            for (const Seg *g : pl)
                if (std::abs(g->y1 - y) < 0.001 && std::abs(g->y2 - y) < 0.001)
                    us.push_back({std::min(g->x1, g->x2), std::max(g->x1, g->x2)});
            std::sort(us.begin(), us.end());
            double kon = X0;
            for (const auto &[a, b] : us) {
                if (a > kon + 0.05)
                    return false;
                kon = std::max(kon, b);
            }
            return kon >= X1 - 0.05;
        };
        if (suvisla(Y0) && suvisla(Y1))
            nalezy.push_back({tvp, X0, Y0});
    }
    if (nalezy.empty())
        return std::nullopt;
    const Nalez &n = nalezy.back();
    auto w = std::make_shared<TPohlad>(*n.tv);
    const double x1 = n.X0 + W / sS, y1 = n.Y0 + r.h / sS;
    const QString c = QStringLiteral("Continuous");
    w->segs = {{n.X0, n.Y0, x1, n.Y0, c}, {x1, n.Y0, x1, y1, c}, {x1, y1, n.X0, y1, c}, {n.X0, y1, n.X0, n.Y0, c}};
    w->arcs.clear();
    w->bolty.clear();
    w->koty.clear();
    w->znacky_dier.clear();
    w->znacky_dier_geo.clear();
    w->elipsy.clear();
    w->plne_kruhy_elipsy = 0;
    w->mierka_pevna = sS;
    r.ka.clear();
    const int z0 = pr.ohyby.empty() ? 1 : pr.ohyby.front().znam;
    for (std::size_t i = 0; i < std::min(pr.poloha.size(), pr.ohyby.size()); ++i) {
        const auto &o = pr.ohyby[i];
        dxf_diery::OhybPlechu k;
        k.x1 = k.x2 = z2(pr.poloha[i] * sS);
        k.y1 = 0.0;
        k.y2 = r.h;
        k.uhol = z2(o.uhol * o.znam * z0);
        k.polomer = o.ostry ? 0.0 : z2(o.r_in * sS);
        r.ka.push_back(k);
    }
    r.dlzka = z2(W);
    r.info << QStringLiteral("ohýbaný plech (pásovina): ohyby naprieč dĺžky, ramená plnej šírky — NC1 obdĺžnik %1 × %2")
                  .arg(cisla::f(W, 2), cisla::g(r.h));
    return Pohlady{w};
}

// ------------------------------------------------------------------ end-cut offsets

std::vector<double> _ukos_rezu_ohybu(const std::vector<BodKonca> &bod)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < bod.size(); ++i) {
        const BodKonca &a = bod[i], &c = bod[(i + 1) % bod.size()];
        if (a.koniec != c.koniec)
            out.push_back(0.0);
        else if (std::isnan(a.ods) || std::isnan(c.ods))
            out.push_back(std::nan(""));
        else if (a.ods * c.ods < 0 && std::min(std::abs(a.ods), std::abs(c.ods)) > 0.001)
            out.push_back(std::nan(""));
        else
            out.push_back(std::abs(c.ods) < std::abs(a.ods) ? c.ods : a.ods);
    }
    return out;
}

} // namespace tekla_dxf
