#include "readers/tekla/tekla_strbiny.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"
#include "readers/common/dxf_diery_pohlad.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tekla_dxf {

namespace {

constexpr double TOL_K = 0.001;

bool zvisla(const Seg &g)
{
    return std::abs(g.x1 - g.x2) < TOL_K;
}

bool vodorovna(const Seg &g)
{
    return std::abs(g.y1 - g.y2) < TOL_K;
}

bool ma_plnu(const TPohlad &tv)
{
    return std::any_of(tv.segs.begin(), tv.segs.end(), [](const Seg &g) { return _plna(g.typ); });
}

PosunyX posuny_pohladu(const Pohlad11 &p, double dlzka)
{
    dxf_diery::VstupPosunov v;
    v.useky = p.useky;
    v.pocet_zlomov = int(p.zlomy.size());
    for (const Kota &k : p.vod)
        v.vod.push_back({k.a.x, k.b.x, k.hodnota});
    v.x0 = p.x0;
    v.x1 = p.x1;
    v.usek = [&p](double x) { return p.usek(x); };
    return dxf_diery::posuny_z_kot(v, dlzka).posuny;
}

double z1(double x)
{
    return cisla::zaokruhli(x, 1);
}

// An edge piece or a merged edge: real y, real x range and its lines.
struct Hrana
{
    double y = 0.0;
    double xa = 0.0;
    double xb = 0.0;
    std::vector<Seg> segs;
};

struct Najdena
{
    int i_vw = 0;
    rezy::Strbina z;
    std::vector<Seg> von;
    std::pair<double, double> konce; // drawn: X0 to the edges' right end, their left end to X1
};

void bez(std::vector<Seg> &segs, const std::function<bool(const Seg &)> &von)
{
    segs.erase(std::remove_if(segs.begin(), segs.end(), von), segs.end());
}

} // namespace

namespace detail {

std::optional<double> rx(double xk, const Pohlad11 &p, const PosunyX &posuny)
{
    const double u = p.x(xk);
    const auto i = p.usek(u);
    if (!i || !posuny || std::size_t(*i) >= posuny->size() || !(*posuny)[std::size_t(*i)])
        return std::nullopt;
    return u + *(*posuny)[std::size_t(*i)];
}

bool cez_zlom(double e1, double s2, const std::vector<std::optional<std::pair<double, double>>> &us_r)
{
    for (std::size_t i = 0; i + 1 < us_r.size(); ++i)
        if (us_r[i] && us_r[i + 1] && std::abs(e1 - us_r[i]->second) < 0.6 &&
            std::abs(s2 - us_r[i + 1]->first) < 0.6)
            return true;
    return false;
}

std::optional<std::vector<Seg>> zvisla_pri(double xr_, const std::vector<Seg> &kandidati, const Pohlad11 &p,
                                           const PosunyX &posuny, double ya, double yb)
{
    struct Kus
    {
        double lo, hi;
        Seg g;
    };
    std::vector<Kus> kusy;
    for (const Seg &g : kandidati) {
        const auto x = rx(g.x1, p, posuny);
        if (!x || !(std::abs(*x - xr_) < 0.3))
            continue;
        kusy.push_back({std::min(p.y(g.y1), p.y(g.y2)), std::max(p.y(g.y1), p.y(g.y2)), g});
    }
    std::stable_sort(kusy.begin(), kusy.end(), [](const Kus &a, const Kus &b) { return a.lo < b.lo; });
    double pokryte = ya + 0.3;
    std::vector<Seg> pouzite;
    for (const Kus &k : kusy) {
        if (k.hi <= ya + 0.3 || k.lo >= yb - 0.3)
            continue;
        if (k.lo > pokryte)
            return std::nullopt;
        pokryte = std::max(pokryte, k.hi);
        pouzite.push_back(k.g);
    }
    if (pouzite.empty() || pokryte < yb - 0.3)
        return std::nullopt;
    return pouzite;
}

bool artefakt_s(const Seg &g, double x_od, double x_do, double H, const Pohlad11 &p, const PosunyX &pos_)
{
    const auto xa_ = rx(std::min(g.x1, g.x2), p, pos_), xb_ = rx(std::max(g.x1, g.x2), p, pos_);
    if (!xa_ || !xb_ || *xa_ < x_od - 0.5 || *xb_ > x_do + 0.5)
        return false;
    const double y0_ = std::min(p.y(g.y1), p.y(g.y2)), y1_ = std::max(p.y(g.y1), p.y(g.y2));
    if (y1_ - y0_ < 0.05 && std::min(std::abs(y0_), std::abs(H - y0_)) < 0.05)
        return false;
    return std::min(y0_, H - y1_) < 0.25 * H && y1_ - y0_ < 0.25 * H;
}

bool artefakt(const Seg &g, double xk0, double xk1, double H, const Pohlad11 &p)
{
    const bool vod_ = std::abs(g.y1 - g.y2) < TOL_K;
    const double x_lo = std::min(g.x1, g.x2), x_hi = std::max(g.x1, g.x2);
    const bool v_rozsahu = x_lo >= xk0 - 0.3 / p.s && x_hi <= xk1 + 0.3 / p.s;
    const double v = p.y(g.y1);
    const bool blizko_okraja = std::min(std::abs(v), std::abs(v - H)) < 1.5;
    const bool kratka_zvisla = std::abs(g.x1 - g.x2) < TOL_K && std::abs(g.y1 - g.y2) * p.s < 1.5;
    return v_rozsahu && ((vod_ && blizko_okraja) || kratka_zvisla);
}

} // namespace detail

using detail::rx;
using detail::zvisla_pri;

std::pair<std::vector<TPohladPtr>, std::vector<rezy::Strbina>>
_strbiny_rury(const dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
              const std::vector<std::optional<double>> &mierky_vs)
{
    if (r.kod != QLatin1String("RO") || vs.empty())
        return {vs, {}};
    const double D = r.h, L = r.dlzka, tw = r.tw;
    auto mierka = [&](std::size_t i) -> std::optional<double> {
        if (i >= mierky_vs.size() || !mierky_vs[i] || *mierky_vs[i] == 0.0)
            return std::nullopt;
        return mierky_vs[i];
    };

    // ---- first pass: the slots
    std::vector<Najdena> najdene;
    std::optional<double> p0_Y0;
    for (std::size_t i_vw = 0; i_vw < vs.size(); ++i_vw) {
        const TPohladPtr &tv = vs[i_vw];
        const auto s = mierka(i_vw);
        if (!s || !ma_plnu(*tv))
            continue;
        const Pohlad11 p(tv, *s);
        if (std::abs(p.vyska - D) > 1.0)
            continue;
        const PosunyX posuny = posuny_pohladu(p, L);
        if (!p0_Y0)
            p0_Y0 = p.Y0;
        const double H = p.vyska;
        std::vector<Seg> plne, zvi, zvi_vsetky;
        for (const Seg &g : tv->segs) {
            if (_plna(g.typ) && !_os(g.typ)) {
                plne.push_back(g);
                if (zvisla(g))
                    zvi.push_back(g);
            }
            if (zvisla(g) && !_os(g.typ))
                zvi_vsetky.push_back(g);
        }
        std::vector<std::optional<std::pair<double, double>>> us_r;
        for (std::size_t k = 0; k < p.useky.size(); ++k) {
            if (posuny && !posuny->empty() && k < posuny->size() && (*posuny)[k])
                us_r.emplace_back(std::pair{p.useky[k].first + *(*posuny)[k], p.useky[k].second + *(*posuny)[k]});
            else
                us_r.emplace_back(std::nullopt);
        }
        std::vector<Hrana> vod_r;
        for (const Seg &g : plne) {
            if (!vodorovna(g))
                continue;
            const double y = p.y(g.y1);
            if (!(0.5 < y && y < H - 0.5))
                continue;
            const auto xa = rx(std::min(g.x1, g.x2), p, posuny), xb = rx(std::max(g.x1, g.x2), p, posuny);
            if (!xa || !xb)
                continue;
            vod_r.push_back({cisla::zaokruhli(y, 2), *xa, *xb, {g}});
        }
        std::stable_sort(vod_r.begin(), vod_r.end(),
                         [](const Hrana &a, const Hrana &b) { return std::pair{a.y, a.xa} < std::pair{b.y, b.xa}; });
        std::vector<std::vector<Hrana>> skupiny;
        for (const Hrana &k : vod_r) {
            if (!skupiny.empty() && std::abs(k.y - skupiny.back().front().y) < 0.05)
                skupiny.back().push_back(k);
            else
                skupiny.push_back({k});
        }
        std::vector<Hrana> spoj;
        for (auto &sk : skupiny) {
            std::stable_sort(sk.begin(), sk.end(), [](const Hrana &a, const Hrana &b) { return a.xa < b.xa; });
            const std::size_t prvy = spoj.size();
            for (const Hrana &k : sk) {
                if (spoj.size() > prvy && (k.xa <= spoj.back().xb + 0.5 || detail::cez_zlom(spoj.back().xb, k.xa, us_r))) {
                    spoj.back().xb = std::max(spoj.back().xb, k.xb);
                    spoj.back().segs.insert(spoj.back().segs.end(), k.segs.begin(), k.segs.end());
                } else {
                    spoj.push_back(k);
                }
            }
        }
        for (const Hrana &a : spoj)
            for (const Hrana &b : spoj) {
                const double ya = a.y, yb = b.y;
                if (!(0.5 < yb - ya && yb - ya <= 0.6 * H))
                    continue;
                if (std::abs(a.xa - b.xa) > 0.5 || std::abs(a.xb - b.xb) > 0.5)
                    continue;
                const double x1 = a.xa, x2 = a.xb;
                if (!(yb > tw + 0.3 && ya < H - tw - 0.3))
                    continue;
                const auto lz = zvisla_pri(x1, zvi, p, posuny, ya, yb);
                const auto pz = zvisla_pri(x2, zvi, p, posuny, ya, yb);
                QString druh;
                if (std::abs(x1) < 0.6 && pz)
                    druh = QStringLiteral("zac");
                else if (std::abs(x2 - L) < 0.6 && lz)
                    druh = QStringLiteral("kon");
                else if (lz && pz)
                    druh = QStringLiteral("stred");
                else
                    continue;
                Najdena n;
                n.i_vw = int(i_vw);
                n.z.druh = druh;
                if (i_vw == 0) {
                    n.z.rovina = QStringLiteral("vodorovna");
                    n.z.w1 = ya;
                    n.z.w2 = yb;
                } else {
                    n.z.rovina = QStringLiteral("zvisla");
                    const bool pod = p.Y1 <= *p0_Y0 + 1e-6;
                    n.z.w1 = pod ? H - yb : ya;
                    n.z.w2 = pod ? H - ya : yb;
                }
                n.von = a.segs;
                n.von.insert(n.von.end(), b.segs.begin(), b.segs.end());
                if (lz)
                    n.von.insert(n.von.end(), lz->begin(), lz->end());
                if (pz)
                    n.von.insert(n.von.end(), pz->begin(), pz->end());
                if (druh == QLatin1String("stred")) {
                    std::vector<double> xs_;
                    for (const Seg &g : zvi_vsetky)
                        if (const auto x = rx(g.x1, p, posuny)) {
                            const double xr = z1(*x);
                            if (std::find(xs_.begin(), xs_.end(), xr) == xs_.end())
                                xs_.push_back(xr);
                        }
                    std::sort(xs_.begin(), xs_.end());
                    struct Par
                    {
                        double u, v;
                        std::vector<Seg> segs;
                    };
                    std::vector<Par> pary;
                    for (double u : xs_)
                        for (double v : xs_) {
                            if (!(0.05 < std::abs(u - x1) && std::abs(u - x1) <= D && std::abs(v - x2) > 0.05 &&
                                  std::abs((v - u) - (x2 - x1)) <= 0.5))
                                continue;
                            const auto zu = zvisla_pri(u, zvi_vsetky, p, posuny, ya, yb);
                            const auto zv = zvisla_pri(v, zvi_vsetky, p, posuny, ya, yb);
                            if (!zu || !zv)
                                continue;
                            Par q{u, v, *zu};
                            q.segs.insert(q.segs.end(), zv->begin(), zv->end());
                            pary.push_back(std::move(q));
                        }
                    if (pary.size() == 1) {
                        const int blizsia = i_vw == 0 ? 1 : (p.Y1 <= *p0_Y0 + 1e-6 ? 0 : 1);
                        n.z.dalej =
                            rezy::Strbina::Dalej{z1(std::max(pary[0].u, 0.0)), z1(std::min(pary[0].v, L)), blizsia};
                        n.von.insert(n.von.end(), pary[0].segs.begin(), pary[0].segs.end());
                    }
                }
                n.z.x1 = z1(std::max(x1, 0.0));
                n.z.x2 = z1(std::min(x2, L));
                n.z.w1 = cisla::zaokruhli(n.z.w1, 2);
                n.z.w2 = cisla::zaokruhli(n.z.w2, 2);
                double xa0 = 1e300, xa1 = -1e300;
                for (const Hrana *e : {&a, &b})
                    for (const Seg &g : e->segs) {
                        xa0 = std::min({xa0, g.x1, g.x2});
                        xa1 = std::max({xa1, g.x1, g.x2});
                    }
                n.konce = {xa1 - p.X0, p.X1 - xa0};
                najdene.push_back(std::move(n));
            }
    }
    if (najdene.empty())
        return {vs, {}};

    // ---- second pass: views without the slot edges and their outline marks
    std::vector<TPohladPtr> nove;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        auto w = std::make_shared<TPohlad>(*vs[i]);
        std::vector<Seg> segs = vs[i]->segs;
        for (const Najdena &n : najdene)
            if (n.i_vw == int(i))
                bez(segs, [&](const Seg &g) { return std::find(n.von.begin(), n.von.end(), g) != n.von.end(); });
        const auto s = mierka(i);
        if (s && ma_plnu(*vs[i])) {
            const Pohlad11 p(vs[i], *s);
            const double H = p.vyska;
            PosunyX pos_ = posuny_pohladu(p, L);
            if (pos_ && !pos_->empty() &&
                std::any_of(pos_->begin(), pos_->end(), [](const auto &q) { return !q.has_value(); }))
                for (std::size_t j = 0; j < vs.size(); ++j) {
                    // the same scale, compared within a relative 1e-6
                    const auto s2 = mierka(j);
                    if (j == i || !s2 || std::abs(*s2 - *s) > 1e-6 * std::abs(*s) || !ma_plnu(*vs[j]))
                        continue;
                    const Pohlad11 p2(vs[j], *s2);
                    if (p2.useky.size() != p.useky.size())
                        continue;
                    bool sedia = true;
                    for (std::size_t k = 0; k < p.useky.size(); ++k)
                        sedia = sedia && std::abs(p2.useky[k].first - p.useky[k].first) <= 0.5 &&
                                std::abs(p2.useky[k].second - p.useky[k].second) <= 0.5;
                    if (!sedia)
                        continue;
                    const PosunyX pos2 = posuny_pohladu(p2, L);
                    if (!pos2 || pos2->empty())
                        continue;
                    for (std::size_t k = 0; k < pos_->size() && k < pos2->size(); ++k)
                        if (!(*pos_)[k])
                            (*pos_)[k] = (*pos2)[k];
                }
            for (const Najdena &n : najdene) {
                if (n.i_vw == int(i)) {
                    bez(segs, [&](const Seg &g) {
                        if (!(std::hypot(g.x2 - g.x1, g.y2 - g.y1) * *s < 0.1))
                            return false;
                        const auto x = rx(g.x1, p, pos_);
                        return x && n.z.x1 - 0.5 <= *x && *x <= n.z.x2 + 0.5;
                    });
                } else if (n.z.druh == QLatin1String("stred")) {
                    double x_od = n.z.x1, x_do = n.z.x2;
                    if (n.z.dalej) {
                        x_od = std::min(x_od, n.z.dalej->x1);
                        x_do = std::max(x_do, n.z.dalej->x2);
                    }
                    bez(segs, [&](const Seg &g) { return detail::artefakt_s(g, x_od, x_do, H, p, pos_); });
                } else {
                    const bool zac = n.z.druh == QLatin1String("zac");
                    const auto s_n = mierka(std::size_t(n.i_vw));
                    const double hlbka = (zac ? n.konce.first : n.konce.second) * s_n.value_or(*s) / *s;
                    const double xk0 = zac ? p.X0 : p.X1 - hlbka, xk1 = zac ? p.X0 + hlbka : p.X1;
                    bez(segs, [&](const Seg &g) { return detail::artefakt(g, xk0, xk1, H, p); });
                    segs.push_back({xk0, p.Y0, xk1, p.Y0, QStringLiteral("Continuous")});
                    segs.push_back({xk0, p.Y0 + H / *s, xk1, p.Y0 + H / *s, QStringLiteral("Continuous")});
                }
            }
        }
        if (s)
            for (const Najdena &n : najdene) {
                if (n.i_vw != int(i) || n.z.druh == QLatin1String("stred"))
                    continue;
                const Pohlad11 p(vs[i], *s);
                const double xk = n.z.druh == QLatin1String("zac") ? p.X0 : p.X1;
                bez(segs, [&](const Seg &g) { return std::abs(g.x1 - xk) <= TOL_K && std::abs(g.x2 - xk) <= TOL_K; });
                segs.push_back({xk, p.Y0, xk, p.Y0 + p.vyska / *s, QStringLiteral("Continuous")});
            }
        w->segs = std::move(segs);
        nove.push_back(std::move(w));
    }

    // one record per slot: the same slot seen in another view is not repeated
    std::vector<rezy::Strbina> zaznamy;
    for (const Najdena &n : najdene) {
        const bool uz = std::any_of(zaznamy.begin(), zaznamy.end(), [&](const rezy::Strbina &q) {
            return q.druh == n.z.druh && q.rovina == n.z.rovina && std::abs(q.x1 - n.z.x1) <= 0.5 &&
                   std::abs(q.x2 - n.z.x2) <= 0.5 && std::abs(q.w1 - n.z.w1) <= 0.5 &&
                   std::abs(q.w2 - n.z.w2) <= 0.5;
        });
        if (!uz)
            zaznamy.push_back(n.z);
    }
    return {nove, zaznamy};
}

} // namespace tekla_dxf
