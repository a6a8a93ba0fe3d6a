#include "readers/tekla/tekla_jakly.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"
#include "geometry/rezy.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tekla_dxf {

using dxf_diery::Vysledok;

// ------------------------------------------------------------------ cell model

KvaderVPohlade _kvader_v_pohlade(const VyrezBuniek &box, const QString &smer, int nc, int nr)
{
    const bool f = smer == QLatin1String("f");
    const bool zhora = smer == QLatin1String("zhora");
    const int n = f ? nr : nc;
    auto stena = [&](int c, int rr) {
        return 0 <= c && c < nc && 0 <= rr && rr < nr && (c == 0 || c == nc - 1 || rr == 0 || rr == nr - 1);
    };
    auto vyrez = [&](int c, int rr) {
        if (const auto *a = std::get_if<std::array<int, 4>>(&box))
            return (*a)[0] <= c && c < (*a)[1] && (*a)[2] <= rr && rr < (*a)[3];
        return std::get<std::set<Bunka>>(box).count({c, rr}) > 0;
    };
    auto plna = [&](const Bunka &b) { return stena(b.first, b.second) && !vyrez(b.first, b.second); };
    // cells of layer k from the viewer on (layers outside 0..n-1 lie outside the grid)
    auto poradie = [&](int k) {
        std::vector<Bunka> out;
        if (f) {
            for (int c = 0; c < nc; ++c)
                out.emplace_back(c, k);
        } else if (zhora) {
            for (int rr = nr - 1; rr >= 0; --rr)
                out.emplace_back(k, rr);
        } else {
            for (int rr = 0; rr < nr; ++rr)
                out.emplace_back(k, rr);
        }
        return out;
    };
    KvaderVPohlade v;
    for (int k = 0; k <= n; ++k) {
        const auto a = poradie(k - 1), c = poradie(k);
        bool prvy = true;
        for (std::size_t i = 0; i < a.size() && i < c.size(); ++i) {
            const bool pa = plna(a[i]), pc = plna(c[i]);
            if (!pa && !pc)
                continue;
            if (prvy) {
                if (pa != pc)
                    v.plne.insert(k);
                prvy = false;
            } else if (pa != pc) {
                v.skryte.insert(k);
            }
        }
    }
    for (int k : v.plne)
        v.skryte.erase(k);
    for (int j = 0; j < n; ++j) {
        std::vector<Bunka> st;
        for (const Bunka &b : poradie(j))
            if (stena(b.first, b.second))
                st.push_back(b);
        if (st.empty())
            continue;
        if (vyrez(st.front().first, st.front().second))
            v.hrana[j] = true;
        else if (std::any_of(st.begin() + 1, st.end(), [&](const Bunka &b) { return vyrez(b.first, b.second); }))
            v.hrana[j] = false;
    }
    return v;
}

// ------------------------------------------------------------------ line finders

namespace detail {

double CiaryJakla::kresba(const QString &sm, double u) const
{
    return sm == QLatin1String("zdola") ? b - u : u;
}

std::vector<CiaryJakla::Pozdlzna> CiaryJakla::pozdlzne(const TPohlad &tv, const Pohlad11 &p, double X)
{
    std::vector<Pozdlzna> out;
    for (const Seg &g : tv.segs) {
        if (_os(g.typ) || std::abs(g.y1 - g.y2) > 0.001 || std::abs(g.x1 - g.x2) < 0.1)
            continue;
        const double a = std::min(p.x(g.x1), p.x(g.x2)), c = std::max(p.x(g.x1), p.x(g.x2));
        if (a - 0.05 <= X && X <= c + 0.05)
            out.push_back({p.y(g.y1), _plna(g.typ)});
    }
    return out;
}

std::vector<CiaryJakla::Priecna> CiaryJakla::zvisle(const TPohlad &tv, const Pohlad11 &p, double xk)
{
    std::vector<Priecna> out;
    for (const Seg &g : tv.segs) {
        if (_os(g.typ) || std::abs(g.x1 - g.x2) > 0.001 || std::abs(g.y1 - g.y2) < 0.001)
            continue;
        if (std::abs(p.x(g.x1) - xk) > 0.3)
            continue;
        out.push_back({std::min(p.y(g.y1), p.y(g.y2)), std::max(p.y(g.y1), p.y(g.y2)), _plna(g.typ)});
    }
    return out;
}

std::optional<std::vector<double>> CiaryJakla::roviny(const std::vector<double> &zakl, double W,
                                                     const std::vector<double> &ys) const
{
    std::vector<double> out = zakl;
    for (double y : ys) {
        if (std::any_of(out.begin(), out.end(), [y](double q) { return std::abs(y - q) <= 0.6; }))
            continue;
        if (!(tw + 0.6 < y && y < W - tw - 0.6))
            return std::nullopt;
        out.push_back(cisla::zaokruhli(y, 2));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<int> CiaryJakla::index(const QString &sm, double y) const
{
    const std::vector<double> &L = sm == QLatin1String("f") ? Z : Y;
    for (std::size_t j = 0; j < L.size(); ++j)
        if (std::abs(kresba(sm, L[j]) - y) <= 0.6)
            return int(j);
    return std::nullopt;
}

std::vector<int> CiaryJakla::pas(const QString &sm, double a_, double c_) const
{
    const std::vector<double> &L = sm == QLatin1String("f") ? Z : Y;
    std::vector<int> out;
    for (std::size_t k = 0; k + 1 < L.size(); ++k) {
        const double mid = (kresba(sm, L[k]) + kresba(sm, L[k + 1])) / 2.0;
        if (a_ - 0.6 <= mid && mid <= c_ + 0.6)
            out.push_back(int(k));
    }
    return out;
}

} // namespace detail

using detail::CiaryJakla;

namespace {

struct PohladJakla
{
    const TPohlad *tv = nullptr;
    const Pohlad11 *p = nullptr;
    QString sm;
};

// The front view first, then the views of the top or bottom wall lying
// wholly below ("zhora") or above ("zdola") it on the sheet.
std::optional<std::pair<const PouzityPohlad *, std::vector<PohladJakla>>>
pohlady_jakla(const std::vector<PouzityPohlad> &pp)
{
    const auto cel = std::find_if(pp.begin(), pp.end(),
                                  [](const PouzityPohlad &e) { return e.plocha == QLatin1String("f"); });
    if (cel == pp.end())
        return std::nullopt;
    std::vector<PohladJakla> out{{cel->tv.get(), cel->p.get(), QStringLiteral("f")}};
    for (const PouzityPohlad &e : pp) {
        if (e.plocha != QLatin1String("p"))
            continue;
        if (e.p->Y1 <= cel->p->Y0 + 1e-6)
            out.push_back({e.tv.get(), e.p.get(), QStringLiteral("zhora")});
        else if (e.p->Y0 >= cel->p->Y1 - 1e-6)
            out.push_back({e.tv.get(), e.p.get(), QStringLiteral("zdola")});
    }
    if (out.size() < 2)
        return std::nullopt;
    return std::pair{&*cel, out};
}

using Sada = std::pair<std::set<int>, std::set<int>>; // solid, hidden without the solid

Sada sada_pri(const PohladJakla &v, const CiaryJakla &c, double X, bool &zle)
{
    Sada s;
    for (const auto &q : CiaryJakla::pozdlzne(*v.tv, *v.p, X)) {
        const auto k = c.index(v.sm, q.y);
        if (!k) {
            zle = true;
            continue;
        }
        (q.plna ? s.first : s.second).insert(*k);
    }
    for (int k : s.first)
        s.second.erase(k);
    return s;
}

std::map<int, bool> hrany_pri(const PohladJakla &v, const CiaryJakla &c, double xk, bool &zle)
{
    std::map<int, bool> hr;
    for (const auto &q : CiaryJakla::zvisle(*v.tv, *v.p, xk)) {
        const auto pasy = c.pas(v.sm, q.ya, q.yb);
        if (pasy.empty())
            zle = true;
        for (int j : pasy) {
            auto it = hr.find(j);
            if (it == hr.end())
                hr[j] = q.plna;
            else
                it->second = it->second || q.plna;
        }
    }
    return hr;
}

// Hidden longitudinal lines running through [od, po] (with 0.05 to spare).
void cez_pri(const PohladJakla &v, const CiaryJakla &c, double od, double po, std::set<int> &cez)
{
    for (const Seg &g : v.tv->segs) {
        if (_plna(g.typ) || _os(g.typ) || std::abs(g.y1 - g.y2) > 0.001)
            continue;
        const double a = std::min(v.p->x(g.x1), v.p->x(g.x2)), e = std::max(v.p->x(g.x1), v.p->x(g.x2));
        const auto k = c.index(v.sm, v.p->y(g.y1));
        if (k && a - 0.05 <= od && po <= e + 0.05)
            cez.insert(*k);
    }
}

bool podmnozina(const std::set<int> &a, const std::set<int> &b)
{
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// The four checks of a cut-out against one view.
bool sedi(const KvaderVPohlade &e, const Sada &pri_xm, const std::set<int> &cez, const std::map<int, bool> &hr)
{
    if (pri_xm.first != e.plne)
        return false;
    std::set<int> pl_sk = pri_xm.first;
    pl_sk.insert(pri_xm.second.begin(), pri_xm.second.end());
    if (!podmnozina(e.skryte, pl_sk))
        return false;
    std::set<int> navyse;
    std::set_difference(pri_xm.second.begin(), pri_xm.second.end(), e.skryte.begin(), e.skryte.end(),
                        std::inserter(navyse, navyse.end()));
    if (!podmnozina(navyse, cez))
        return false;
    return hr == e.hrana;
}

// Levels of a candidate from the lines at X and the transverse lines at xk.
bool urovne(CiaryJakla &c, const std::vector<PohladJakla> &pohlady, double X, double xk, double h)
{
    std::vector<double> ys_f, ys_p;
    for (const PohladJakla &v : pohlady) {
        auto &ys = v.sm == QLatin1String("f") ? ys_f : ys_p;
        for (const auto &q : CiaryJakla::pozdlzne(*v.tv, *v.p, X))
            ys.push_back(v.sm == QLatin1String("f") ? q.y : c.kresba(v.sm, q.y));
        for (const auto &q : CiaryJakla::zvisle(*v.tv, *v.p, xk)) {
            ys.push_back(v.sm == QLatin1String("f") ? q.ya : c.kresba(v.sm, q.ya));
            ys.push_back(v.sm == QLatin1String("f") ? q.yb : c.kresba(v.sm, q.yb));
        }
    }
    const auto Z = c.roviny({0.0, c.tw, h - c.tw, h}, h, ys_f);
    const auto Y = c.roviny({0.0, c.tw, c.b - c.tw, c.b}, c.b, ys_p);
    if (!Z || !Y)
        return false;
    c.Z = *Z;
    c.Y = *Y;
    return true;
}

bool len_vonkajsie(const Sada &s, int n)
{
    return s.first == std::set<int>{0, n};
}

} // namespace

// ------------------------------------------------------------------ end cut-outs

std::vector<VyrezKonca> _vyrezy_konca_m(Vysledok &r, const std::vector<PouzityPohlad> &pp, double tw,
                                        const RealneX &realne_x)
{
    std::vector<VyrezKonca> out;
    const auto vyber = pohlady_jakla(pp);
    if (!vyber)
        return out;
    const PouzityPohlad &cel = *vyber->first;
    const std::vector<PohladJakla> &pohlady = vyber->second;
    const Pohlad11 &pf = *cel.p;
    const double h = r.h, b = r.b;
    for (int i = 0; i < 2; ++i) {
        std::set<double> kand;
        for (const PohladJakla &v : pohlady) {
            const Pohlad11 &p = *v.p;
            std::optional<double> zl;
            if (!p.zlomy.empty())
                zl = i == 0 ? p.zlomy.front() : p.zlomy.back();
            for (const Seg &g : v.tv->segs) {
                if (_os(g.typ) || std::abs(g.x1 - g.x2) > 0.001 || std::abs(g.y1 - g.y2) * p.s < 1.0)
                    continue;
                const double xk = p.x(g.x1);
                const double od_konca = i == 0 ? xk : p.x1 - xk;
                if (!(3.0 <= od_konca && od_konca <= 0.5 * (p.x1 - p.x0)))
                    continue;
                if (zl && (i == 0 ? xk >= *zl - 2.0 : xk <= *zl + 2.0))
                    continue;
                kand.insert(cisla::zaokruhli(xk, 1));
            }
        }
        std::vector<double> poradie(kand.begin(), kand.end());
        if (i == 1)
            std::reverse(poradie.begin(), poradie.end());
        for (double xk : poradie) {
            const double Xm = i == 0 ? xk / 2.0 : (xk + pf.x1) / 2.0;
            const double Xn = i == 0 ? xk + 2.0 : xk - 2.0;
            CiaryJakla c;
            c.b = b;
            c.tw = tw;
            if (!urovne(c, pohlady, Xm, xk, h))
                continue;
            const int nr = int(c.Z.size()) - 1, nc = int(c.Y.size()) - 1;
            struct Stav
            {
                QString sm;
                Sada xm, xn;
                std::set<int> cez;
                std::map<int, bool> hr;
            };
            std::vector<Stav> stav;
            bool zle = false;
            for (const PohladJakla &v : pohlady) {
                Stav s;
                s.sm = v.sm;
                s.xm = sada_pri(v, c, Xm, zle);
                s.xn = sada_pri(v, c, Xn, zle);
                s.hr = hrany_pri(v, c, xk, zle);
                cez_pri(v, c, std::min(Xm, Xn), std::max(Xm, Xn), s.cez);
                stav.push_back(std::move(s));
            }
            if (zle || std::any_of(stav.begin(), stav.end(), [&](const Stav &s) {
                    return !len_vonkajsie(s.xn, s.sm == QLatin1String("f") ? nr : nc);
                }))
                continue;
            std::vector<std::array<int, 4>> sediace;
            for (int ca = 0; ca < nc; ++ca)
                for (int cb = ca + 1; cb <= nc; ++cb)
                    for (int ra = 0; ra < nr; ++ra)
                        for (int rb = ra + 1; rb <= nr; ++rb) {
                            if (ca == 0 && cb == nc && ra == 0 && rb == nr)
                                continue;
                            if (ca > 0 && cb < nc && ra > 0 && rb < nr)
                                continue;
                            const std::array<int, 4> box{ca, cb, ra, rb};
                            const bool vsetky = std::all_of(stav.begin(), stav.end(), [&](const Stav &s) {
                                return sedi(_kvader_v_pohlade(box, s.sm, nc, nr), s.xm, s.cez, s.hr);
                            });
                            if (vsetky)
                                sediace.push_back(box);
                        }
            if (sediace.size() > 1) {
                r.kontrola << QStringLiteral("výrez pri konci jäkla (x≈%1): tvar z pohľadov nie je jednoznačný — ručne")
                                  .arg(cisla::f(xk, 0));
                break;
            }
            if (sediace.size() == 1) {
                if (const auto x = realne_x(pf, cel.posuny, xk))
                    out.push_back({i, *x, sediace.front(), c.Z, c.Y});
                break;
            }
        }
    }
    return out;
}

// ------------------------------------------------------------------ mid-length cut-outs

std::vector<VyrezStredu> _vyrezy_stredu_m(const Vysledok &r, const std::vector<PouzityPohlad> &pp, double tw,
                                          const RealneX &realne_x)
{
    std::vector<VyrezStredu> out;
    const auto vyber = pohlady_jakla(pp);
    if (!vyber)
        return out;
    const PouzityPohlad &cel = *vyber->first;
    const std::vector<PohladJakla> &pohlady = vyber->second;
    const Pohlad11 &pf = *cel.p;
    const double h = r.h, b = r.b;

    std::set<double> kand;
    for (const PohladJakla &v : pohlady) {
        const Pohlad11 &p = *v.p;
        for (const Seg &g : v.tv->segs) {
            if (_os(g.typ) || std::abs(g.x1 - g.x2) > 0.001 || std::abs(g.y1 - g.y2) * p.s < 1.0)
                continue;
            const double xk = p.x(g.x1);
            if (!(3.0 <= xk && xk <= p.x1 - 3.0))
                continue;
            if (std::any_of(p.zlomy.begin(), p.zlomy.end(), [xk](double zl) { return std::abs(xk - zl) <= 2.0; }))
                continue;
            kand.insert(cisla::zaokruhli(xk, 1));
        }
    }
    std::vector<double> xs;
    for (double x : kand)
        if (xs.empty() || x > xs.back() + 0.3)
            xs.push_back(x);

    auto zlom_v = [&](double a, double c, bool ostro) {
        return std::any_of(pf.zlomy.begin(), pf.zlomy.end(),
                           [&](double zl) { return ostro ? (a < zl && zl < c) : (a <= zl && zl <= c); });
    };
    for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
        const double xa = xs[j], xb = xs[j + 1];
        if (xb - xa < 1.0 || zlom_v(xa, xb, true))
            continue;
        const double Xm = (xa + xb) / 2.0;
        const double Xl = j == 0 ? xa - 2.0 : std::max(xa - 2.0, (xs[j - 1] + xa) / 2.0);
        const double Xr = j + 2 >= xs.size() ? xb + 2.0 : std::min(xb + 2.0, (xb + xs[j + 2]) / 2.0);
        if (Xl < pf.x0 + 0.5 || Xr > pf.x1 - 0.5 || zlom_v(Xl, xa, false) || zlom_v(xb, Xr, false))
            continue;
        CiaryJakla c;
        c.b = b;
        c.tw = tw;
        if (!urovne(c, pohlady, Xm, xa, h))
            continue;
        const int nr = int(c.Z.size()) - 1, nc = int(c.Y.size()) - 1;
        struct Stav
        {
            QString sm;
            Sada xm, xl, xr;
            std::set<int> cez;
            std::map<int, bool> hr_a, hr_b;
        };
        std::vector<Stav> stav;
        bool zle = false;
        for (const PohladJakla &v : pohlady) {
            Stav s;
            s.sm = v.sm;
            s.xm = sada_pri(v, c, Xm, zle);
            s.xl = sada_pri(v, c, Xl, zle);
            s.xr = sada_pri(v, c, Xr, zle);
            s.hr_a = hrany_pri(v, c, xa, zle);
            s.hr_b = hrany_pri(v, c, xb, zle);
            cez_pri(v, c, Xl, Xm, s.cez);
            cez_pri(v, c, Xm, Xr, s.cez);
            stav.push_back(std::move(s));
        }
        if (zle)
            continue;
        auto n_ = [&](const Stav &s) { return s.sm == QLatin1String("f") ? nr : nc; };
        if (std::any_of(stav.begin(), stav.end(), [&](const Stav &s) {
                return !len_vonkajsie(s.xl, n_(s)) || !len_vonkajsie(s.xr, n_(s));
            }))
            continue;
        if (std::all_of(stav.begin(), stav.end(), [](const Stav &s) { return s.xm == s.xl; }))
            continue;
        if (std::any_of(stav.begin(), stav.end(), [](const Stav &s) { return s.hr_a != s.hr_b; }))
            continue;
        std::set<int> riadky, stlpce;
        for (const Stav &s : stav)
            for (const auto &[k, v] : s.hr_a)
                (s.sm == QLatin1String("f") ? riadky : stlpce).insert(k);
        std::set<Bunka> bunky;
        for (int cc : stlpce)
            for (int rr : riadky)
                if (cc == 0 || cc == nc - 1 || rr == 0 || rr == nr - 1)
                    bunky.insert({cc, rr});
        if (bunky.empty())
            continue;
        const bool vsetky = std::all_of(stav.begin(), stav.end(), [&](const Stav &s) {
            return sedi(_kvader_v_pohlade(bunky, s.sm, nc, nr), s.xm, s.cez, s.hr_a);
        });
        if (!vsetky)
            continue;
        const auto xa_r = realne_x(pf, cel.posuny, xa), xb_r = realne_x(pf, cel.posuny, xb);
        if (!xa_r || !xb_r)
            continue;
        out.push_back({*xa_r, *xb_r, bunky, c.Z, c.Y});
    }
    return out;
}

// ------------------------------------------------------------------ wall outlines

namespace {

struct Stena
{
    const char *f;
    bool zvisla; // "v", "h": across the height
};
constexpr Stena STENY[] = {{"v", true}, {"h", true}, {"o", false}, {"u", false}};

// The intervals across wall f of the cells for which `vezmi` holds.
std::vector<std::pair<double, double>> intervaly(const Stena &s, const std::vector<double> &Z,
                                                 const std::vector<double> &Y, double b,
                                                 const std::function<bool(int, int)> &vezmi)
{
    const int nr = int(Z.size()) - 1, nc = int(Y.size()) - 1;
    std::vector<std::pair<double, double>> out;
    const QString f = QString::fromLatin1(s.f);
    if (s.zvisla) {
        const int c = f == QLatin1String("v") ? 0 : nc - 1;
        for (int rr = 0; rr < nr; ++rr)
            if (vezmi(c, rr))
                out.emplace_back(Z[std::size_t(rr)], Z[std::size_t(rr) + 1]);
    } else {
        const int rr = f == QLatin1String("o") ? nr - 1 : 0;
        for (int c = 0; c < nc; ++c)
            if (vezmi(c, rr))
                out.emplace_back(b - Y[std::size_t(c) + 1], b - Y[std::size_t(c)]);
    }
    return out;
}

dxf_diery::Obrys zakladny_obrys(const Vysledok &r, const QString &f, double W)
{
    const auto it = r.ak.find(f);
    if (it != r.ak.end() && !it->second.empty())
        return it->second;
    const double L = r.dlzka;
    return {{0.0, 0.0, 0.0}, {L, 0.0, 0.0}, {L, W, 0.0}, {0.0, W, 0.0}};
}

} // namespace

std::optional<std::map<QString, dxf_diery::Obrys>> _ak_vyrezov_m(const Vysledok &r,
                                                                const std::vector<VyrezKonca> &vyrezy)
{
    const double L = r.dlzka, h = r.h, b = r.b;
    std::map<QString, dxf_diery::Obrys> out;
    for (const Stena &s : STENY) {
        const QString f = QString::fromLatin1(s.f);
        const double W = s.zvisla ? h : b;
        const dxf_diery::Obrys zakl = zakladny_obrys(r, f, W);
        if (zakl.size() != 4)
            return std::nullopt;
        std::array<rezy::Obrys, 2> konce{
            rezy::Obrys{{zakl[0].x, 0.0, 0.0, {}}, {zakl[3].x, W, 0.0, {}}},
            rezy::Obrys{{zakl[1].x, 0.0, 0.0, {}}, {zakl[2].x, W, 0.0, {}}}};
        for (const VyrezKonca &v : vyrezy) {
            const double plny = v.i == 0 ? 0.0 : L;
            rezy::Obrys &k = konce[std::size_t(v.i == 0 ? 0 : 1)];
            if (std::any_of(k.begin(), k.end(), [&](const rezy::BodObrysu &q) { return std::abs(q.x - plny) > 0.05; }))
                return std::nullopt;
            const auto &bx = v.box;
            const auto ost = intervaly(s, v.Z, v.Y, b, [&](int c, int rr) {
                return !(bx[0] <= c && c < bx[1] && bx[2] <= rr && rr < bx[3]);
            });
            auto x_pri = [&](double y) {
                for (const auto &[a, c] : ost)
                    if (a - 1e-6 <= y && y <= c + 1e-6)
                        return plny;
                return v.xc;
            };
            std::vector<double> hran{0.0, W};
            for (const auto &[a, c] : ost) {
                hran.push_back(a);
                hran.push_back(c);
            }
            std::sort(hran.begin(), hran.end());
            hran.erase(std::unique(hran.begin(), hran.end()), hran.end());
            rezy::Obrys body{{x_pri(0.001), 0.0, 0.0, {}}};
            for (std::size_t q = 1; q + 1 < hran.size(); ++q) {
                const double yb = hran[q];
                const double x1 = x_pri(yb - 0.001), x2 = x_pri(yb + 0.001);
                if (std::abs(x1 - x2) > 1e-6) {
                    body.push_back({x1, yb, 0.0, {}});
                    body.push_back({x2, yb, 0.0, {}});
                }
            }
            body.push_back({x_pri(W - 0.001), W, 0.0, {}});
            k = body;
        }
        dxf_diery::Obrys o;
        for (const rezy::BodObrysu &q : rezy::_polygon(konce[0], konce[1]))
            o.emplace_back(cisla::zaokruhli(q.x, 2), cisla::zaokruhli(q.y, 2), 0.0);
        out[f] = o;
    }
    return out;
}

std::optional<QString> _ak_vyrezov_stredu_m(Vysledok &r, const std::vector<VyrezStredu> &vyrezy)
{
    const double h = r.h, b = r.b;
    std::map<QString, std::vector<rezy::Zarez>> zarezy;
    std::vector<std::pair<QString, std::vector<dxf_diery::Obrys>>> otvory;
    auto z2 = [](double x) { return cisla::zaokruhli(x, 2); };
    for (const VyrezStredu &v : vyrezy)
        for (const Stena &s : STENY) {
            const QString f = QString::fromLatin1(s.f);
            const double W = s.zvisla ? h : b;
            auto vyr = intervaly(s, v.Z, v.Y, b, [&](int c, int rr) { return v.bunky.count({c, rr}) > 0; });
            std::sort(vyr.begin(), vyr.end());
            std::vector<std::pair<double, double>> spoj;
            for (const auto &q : vyr) {
                if (!spoj.empty() && q.first <= spoj.back().second + 1e-6)
                    spoj.back().second = std::max(spoj.back().second, q.second);
                else
                    spoj.push_back(q);
            }
            for (const auto &[od, po] : spoj) {
                if (od <= 1e-6 && po >= W - 1e-6)
                    return QStringLiteral("stena %1 prerezaná celou šírkou (x %2–%3)")
                        .arg(f, cisla::g(v.xa_r), cisla::g(v.xb_r));
                if (od <= 1e-6)
                    zarezy[f].push_back({z2(v.xa_r), z2(v.xb_r), 0, z2(po), 0.0, 0.0});
                else if (po >= W - 1e-6)
                    zarezy[f].push_back({z2(v.xa_r), z2(v.xb_r), 1, z2(W - od), 0.0, 0.0});
                else {
                    auto it = std::find_if(otvory.begin(), otvory.end(), [&](const auto &e) { return e.first == f; });
                    if (it == otvory.end()) {
                        otvory.emplace_back(f, std::vector<dxf_diery::Obrys>{});
                        it = std::prev(otvory.end());
                    }
                    it->second.push_back({{z2(v.xa_r), z2(od), 0.0},
                                          {z2(v.xb_r), z2(od), 0.0},
                                          {z2(v.xb_r), z2(po), 0.0},
                                          {z2(v.xa_r), z2(po), 0.0}});
                }
            }
        }
    for (const Stena &s : STENY) {
        const QString f = QString::fromLatin1(s.f);
        const auto it = zarezy.find(f);
        if (it == zarezy.end() || it->second.empty())
            continue;
        const double W = s.zvisla ? h : b;
        rezy::Obrys zakl;
        for (const dxf_diery::Bod &q : zakladny_obrys(r, f, W))
            zakl.push_back({q.x, q.y, q.r.value_or(0.0), q.uk});
        const rezy::Obrys nove = rezy::vloz_zarezy(zakl, it->second, W);
        if (nove.size() != zakl.size() + 4 * it->second.size())
            return QStringLiteral("zárez steny %1 mimo rovnej hrany obrysu").arg(f);
        dxf_diery::Obrys o;
        for (const rezy::BodObrysu &q : nove) {
            if (q.ukos)
                o.emplace_back(q.x, q.y, q.r, *q.ukos);
            else
                o.emplace_back(q.x, q.y, q.r);
        }
        r.ak[f] = o;
    }
    for (const auto &[f, oo] : otvory) {
        auto &ik = r.ik[f];
        ik.insert(ik.end(), oo.begin(), oo.end());
    }
    return std::nullopt;
}

std::optional<QString> _prekryv_vyrezov_stredu(const std::vector<VyrezStredu> &vyrezy)
{
    auto steny = [](const VyrezStredu &v) {
        std::set<QString> out;
        const int nr = int(v.Z.size()) - 1, nc = int(v.Y.size()) - 1;
        for (const auto &[c, rr] : v.bunky) {
            if (c == 0)
                out.insert(QStringLiteral("v"));
            if (c == nc - 1)
                out.insert(QStringLiteral("h"));
            if (rr == nr - 1)
                out.insert(QStringLiteral("o"));
            if (rr == 0)
                out.insert(QStringLiteral("u"));
        }
        return out;
    };
    for (std::size_t i = 0; i < vyrezy.size(); ++i)
        for (std::size_t j = i + 1; j < vyrezy.size(); ++j) {
            const VyrezStredu &a = vyrezy[i], &c = vyrezy[j];
            if (!(a.xa_r < c.xb_r && c.xa_r < a.xb_r))
                continue;
            const auto sa = steny(a), sc = steny(c);
            for (const QString &f : sa)
                if (sc.count(f))
                    return QStringLiteral("výrezy v strede dĺžky jäkla sa prekrývajú na stene %1 (x %2–%3 a %4–%5) — ručne")
                        .arg(f, cisla::g(a.xa_r), cisla::g(a.xb_r), cisla::g(c.xa_r), cisla::g(c.xb_r));
        }
    return std::nullopt;
}

// ------------------------------------------------------------------ mitres and prism ends

std::optional<PokosJakla> _pokos_jakla(const Pohlad11 &p, const TPohlad &tv, int i, double hlbka_mm, double r_o_mm)
{
    const double H = p.Y1 - p.Y0;
    const double xe = i == 0 ? p.X0 : p.X1;
    if (!(H > 0.0) || !(p.s != 0.0) || !(hlbka_mm > 0.0) || !(r_o_mm > 0.0))
        return std::nullopt;
    const double hlbka = hlbka_mm / p.s, r_o = r_o_mm / p.s;
    auto dnu = [&](double x) { return i == 0 ? x - xe : xe - x; };
    const Seg *naj = nullptr;
    for (const Seg &g : tv.segs) {
        if (_os(g.typ) || std::abs(g.x1 - g.x2) >= 1e-6 || std::abs(g.y2 - g.y1) < 0.5 * H)
            continue;
        const double d = dnu(g.x1);
        if (!(0.05 * r_o < d && d <= 6.0 * hlbka))
            continue;
        if (!naj || d > dnu(naj->x1))
            naj = &g;
    }
    if (!naj)
        return std::nullopt;
    const double w = dnu(naj->x1);
    const bool predna_kratsia = _plna(naj->typ);
    std::vector<double> rohy;
    for (double y : {p.Y0, p.Y1}) {
        std::optional<double> naj_x;
        for (const Seg &g : p.plne) {
            if (std::abs(g.y1 - y) >= 0.001 || std::abs(g.y2 - y) >= 0.001 || std::abs(g.x1 - g.x2) <= 1e-6)
                continue;
            for (double x : {g.x1, g.x2}) {
                const double d = dnu(x);
                if (-0.001 <= d && d <= 2.0 * w)
                    naj_x = naj_x ? std::min(*naj_x, d) : d;
            }
        }
        if (!naj_x)
            return std::nullopt;
        rohy.push_back(*naj_x);
    }
    const double stred = (p.Y0 + p.Y1) / 2.0;
    const bool koncova = std::any_of(p.plne.begin(), p.plne.end(), [&](const Seg &g) {
        return std::abs(g.x1 - xe) < 0.001 && std::abs(g.x2 - xe) < 0.001 && std::min(g.y1, g.y2) <= stred &&
               stred <= std::max(g.y1, g.y2);
    });
    if (!koncova)
        return std::nullopt;
    const double ocak = r_o * w / hlbka;
    if (ocak < 0.05 * r_o)
        return std::nullopt;
    for (double d : rohy)
        if (std::abs(d - ocak) > 0.15 * ocak + 0.05 * r_o)
            return std::nullopt;
    return PokosJakla{w, predna_kratsia};
}

void _hranol_cez_hlbku(Vysledok &r, const TPohlad &tv, const Pohlad11 &p, const rezy::KoncePohladu &konce, double tw)
{
    if (!(p.s > 0.0))
        return;
    const double tol = 0.1 / p.s;
    for (int i = 0; i < 2; ++i) {
        const auto &kon = i == 0 ? konce.first : konce.second;
        if (!kon || !kon->typ || *kon->typ != QLatin1String("lomeny") || !kon->body || kon->body->empty())
            continue;
        const rezy::Obrys &body = *kon->body;
        double xlo = body.front().x, xhi = body.front().x;
        std::vector<double> urovne;
        for (const rezy::BodObrysu &q : body) {
            xlo = std::min(xlo, q.x);
            xhi = std::max(xhi, q.x);
            urovne.push_back(q.y);
        }
        urovne.insert(urovne.end(), {p.Y0, p.Y1, p.Y0 + tw / p.s, p.Y1 - tw / p.s});
        std::set<double> cudzie;
        for (const Seg &g : tv.segs) {
            if (std::abs(g.y1 - g.y2) >= 1e-6 || std::abs(g.x2 - g.x1) <= tol || _os(g.typ))
                continue;
            if (std::min(g.x1, g.x2) < xlo - tol || std::max(g.x1, g.x2) > xhi + tol)
                continue;
            double naj = 1e300;
            for (double u : urovne)
                naj = std::min(naj, std::abs(g.y1 - u));
            if (naj * p.s > dxf_diery::TOL)
                cudzie.insert(cisla::zaokruhli(p.y(g.y1), 2));
        }
        if (cudzie.empty())
            continue;
        QStringList vysky;
        for (double y : cudzie) {
            if (vysky.size() == 4)
                break;
            vysky << cisla::g(y);
        }
        r.kontrola << QStringLiteral("pohľad %1: %2 jäkla — hrany v oblasti rezu na y %3%4 nesedia s obrysom: predná "
                                     "a zadná stena majú iný tvar (napr. šikmá drážka) — ručne")
                          .arg(tv.vid, i == 0 ? QStringLiteral("začiatok") : QStringLiteral("koniec"),
                               vysky.join(QStringLiteral(", ")), cudzie.size() > 4 ? QStringLiteral(" …") : QString());
    }
}

// ------------------------------------------------------------------ wall edges and wall holes

HranyStien _hrany_stien_m(const std::vector<PouzityPohlad> &pp, double tw, const RealneX &realne_x)
{
    HranyStien out;
    const auto cel = std::find_if(pp.begin(), pp.end(),
                                  [](const PouzityPohlad &e) { return e.plocha == QLatin1String("f"); });
    if (cel == pp.end())
        return out;
    for (const PouzityPohlad &e : pp) {
        if (e.plocha != QLatin1String("p"))
            continue;
        const bool pod = e.p->Y1 <= cel->p->Y0 + 1e-6;
        const bool nad = e.p->Y0 >= cel->p->Y1 - 1e-6;
        if (!pod && !nad)
            continue;
        const double H = e.p->vyska;
        const std::pair<double, double> hore{H - tw - 0.6, H + 0.6}, dole{-0.6, tw + 0.6};
        // first-angle projection: the rear wall faces the front view
        for (const auto &[zoznam, pas] : {std::pair{&out.v, pod ? dole : hore}, std::pair{&out.h, pod ? hore : dole}})
            for (const Znacka &z : e.p->znacky)
                if (z.ya >= pas.first && z.yb <= pas.second)
                    if (const auto x = realne_x(*e.p, e.posuny, z.x))
                        zoznam->push_back(cisla::zaokruhli(*x, 1));
    }
    for (auto *z : {&out.v, &out.h}) {
        std::sort(z->begin(), z->end());
        z->erase(std::unique(z->begin(), z->end()), z->end());
    }
    return out;
}

bool _hrany_diery(const std::vector<double> &hrany, double xr, double d, double tol)
{
    for (std::size_t i = 0; i < hrany.size(); ++i)
        for (std::size_t j = i + 1; j < hrany.size(); ++j)
            if (std::abs((hrany[i] + hrany[j]) / 2.0 - xr) <= tol && std::abs((hrany[j] - hrany[i]) - d) <= tol)
                return true;
    return false;
}

void _steny_m(Stroj &st, const RealneX &realne_x)
{
    Vysledok &r = st.r;
    const HranyStien surove = _hrany_stien_m(st.pp, st.tw_t, realne_x);
    std::vector<dxf_diery::Diera> odvodene;
    for (const QString &stena : {QStringLiteral("v"), QStringLiteral("h")}) {
        const QString druha = stena == QLatin1String("v") ? QStringLiteral("h") : QStringLiteral("v");
        const QString slovo = stena == QLatin1String("v") ? QStringLiteral("prednej") : QStringLiteral("zadnej");
        std::vector<double> hrany;
        for (double e : stena == QLatin1String("v") ? surove.v : surove.h) {
            const bool vysvetlena = std::any_of(r.diery.begin(), r.diery.end(), [&](const dxf_diery::Diera &q) {
                return q.plocha == stena &&
                       std::min({std::abs(e - q.x), std::abs(e - (q.x - q.d / 2.0)),
                                 std::abs(e - (q.x + q.slot + q.d / 2.0))}) <= 0.6;
            });
            if (!vysvetlena)
                hrany.push_back(e);
        }
        std::size_t i = 0;
        while (i + 1 < hrany.size()) {
            const double e1 = hrany[i];
            double e2 = hrany[i + 1];
            if (i + 2 < hrany.size() && std::abs(e2 - (e1 + hrany[i + 2]) / 2.0) <= 0.3 &&
                3.0 <= hrany[i + 2] - e1 && hrany[i + 2] - e1 <= 60.0) {
                e2 = hrany[i + 2];
                ++i;
            }
            if (!(3.0 <= e2 - e1 && e2 - e1 <= 60.0)) {
                ++i;
                continue;
            }
            i += 2;
            const double c = cisla::zaokruhli((e1 + e2) / 2.0, 1);
            const double d = double(cisla::zaokruhli_cele((e2 - e1) * 2.0)) / 2.0;
            if (std::any_of(r.diery.begin(), r.diery.end(),
                            [&](const dxf_diery::Diera &q) { return q.plocha == stena && std::abs(q.x - c) <= 1.0; }))
                continue;
            std::vector<dxf_diery::Diera> sustr;
            for (const dxf_diery::Diera &q : r.diery)
                if (q.plocha == druha && std::abs(q.x - c) <= 1.0)
                    sustr.push_back(q);
            if (sustr.size() != 1) {
                r.kontrola << QStringLiteral("x=%1: diera Ø%2 v %3 stene len z hrán v pohľade zhora — poloha y neznáma, ručne")
                                  .arg(cisla::g(c), cisla::g(d), slovo);
                continue;
            }
            dxf_diery::Diera nova(stena, c, sustr.front().y, d);
            nova.neistota = sustr.front().neistota;
            nova.bez_kruhu = true;
            st.pridaj_dieru(nova);
            if (stena == QLatin1String("h"))
                odvodene.push_back(nova);
            r.info << QStringLiteral("x=%1: diera Ø%2 v %3 stene z hrán v pohľade zhora, y ako sústredná Ø%4")
                          .arg(cisla::g(c), cisla::g(d), slovo, cisla::g(sustr.front().d));
        }
    }
    // front-view circles that only mark the opening of a rear-wall hole
    for (const dxf_diery::Diera &nova : odvodene) {
        std::vector<dxf_diery::Diera> diery;
        std::vector<PovodDiery> povod;
        for (std::size_t k = 0; k < r.diery.size(); ++k) {
            const dxf_diery::Diera &q = r.diery[k];
            const bool kand = q.plocha == QLatin1String("v") && !q.bez_kruhu.value_or(false) && q.slot == 0.0 &&
                              std::abs(q.x - nova.x) <= 1.0 && std::abs(q.d - nova.d) <= 0.6;
            const bool bez_hran = kand && std::none_of(surove.v.begin(), surove.v.end(), [&](double e) {
                                      return std::abs(e - q.x) <= q.d / 2.0 + 1.0;
                                  });
            if (bez_hran) {
                // a hole the drawing shows is dropped: the user is warned, not only told
                const QString veta = QStringLiteral("x=%1: kružnica Ø%2 v čelnom pohľade je len značka otvoru — pohľad "
                                                    "zhora ukazuje hrany diery iba v zadnej stene (h), v prednej (v) nie je")
                                         .arg(cisla::g(nova.x), cisla::g(q.d));
                r.info << veta;
                r.varovania << veta;
                continue;
            }
            diery.push_back(q);
            if (k < st.povod_dier.size())
                povod.push_back(st.povod_dier[k]);
        }
        r.diery = std::move(diery);
        st.povod_dier = std::move(povod);
    }
}

} // namespace tekla_dxf
