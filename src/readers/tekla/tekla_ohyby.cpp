#include "readers/tekla/tekla_ohyby.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"
#include "readers/tekla/tekla_mierka.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace tekla_dxf {

using dxf_diery::Vysledok;

namespace {

constexpr double TOL_O = 0.01;

double krizom(double ux, double uy, double vx, double vy)
{
    return ux * vy - uy * vx;
}

} // namespace

// ------------------------------------------------------------------ one view

namespace {

// Nodes and edges of a view's lines: each unordered pair once, in order of
// first appearance, collinear pieces of one line merged.
struct Graf
{
    std::vector<BodOsi> uzly;
    std::vector<std::pair<int, int>> hrany;
};

Graf graf(const std::vector<Seg> &plne)
{
    Graf gr;
    std::vector<BodOsi> &uzly = gr.uzly;
    auto uzol = [&](double x, double y) {
        for (std::size_t k = 0; k < uzly.size(); ++k)
            if (std::abs(uzly[k].x - x) <= 0.005 && std::abs(uzly[k].y - y) <= 0.005)
                return int(k);
        uzly.push_back({x, y});
        return int(uzly.size()) - 1;
    };
    std::vector<std::pair<int, int>> &hrany = gr.hrany;
    std::set<std::pair<int, int>> videne;
    for (const Seg &g : plne) {
        const int a = uzol(g.x1, g.y1), b = uzol(g.x2, g.y2);
        if (a == b || !videne.insert({std::min(a, b), std::max(a, b)}).second)
            continue;
        hrany.emplace_back(a, b);
    }
    auto druhy = [](const std::pair<int, int> &h, int n) { return h.first == n ? h.second : h.first; };
    // collinear pieces of one outline merged
    for (bool zlucene = true; zlucene;) {
        zlucene = false;
        std::vector<int> poradie;
        std::map<int, std::vector<std::size_t>> pri;
        for (std::size_t k = 0; k < hrany.size(); ++k)
            for (int n : {hrany[k].first, hrany[k].second}) {
                if (!pri.count(n))
                    poradie.push_back(n);
                pri[n].push_back(k);
            }
        for (int n : poradie) {
            const auto &e = pri[n];
            if (e.size() != 2)
                continue;
            const int p = druhy(hrany[e[0]], n), q = druhy(hrany[e[1]], n);
            const double ux = uzly[std::size_t(n)].x - uzly[std::size_t(p)].x,
                         uy = uzly[std::size_t(n)].y - uzly[std::size_t(p)].y;
            const double vx = uzly[std::size_t(q)].x - uzly[std::size_t(n)].x,
                         vy = uzly[std::size_t(q)].y - uzly[std::size_t(n)].y;
            if (std::abs(krizom(ux, uy, vx, vy)) <= 0.001 * std::hypot(ux, uy) * std::hypot(vx, vy) &&
                ux * vx + uy * vy > 0) {
                const std::size_t a = std::max(e[0], e[1]), b = std::min(e[0], e[1]);
                hrany.erase(hrany.begin() + std::ptrdiff_t(a));
                hrany.erase(hrany.begin() + std::ptrdiff_t(b));
                hrany.emplace_back(p, q);
                zlucene = true;
                break;
            }
        }
    }
    return gr;
}

} // namespace

std::optional<std::pair<std::vector<KusRury>, std::vector<BodOsi>>> _ohyb_pohlad(const std::vector<Seg> &plne,
                                                                                double d)
{
    Graf gr = graf(plne);
    std::vector<BodOsi> &uzly = gr.uzly;
    std::vector<std::pair<int, int>> &hrany = gr.hrany;
    auto druhy = [](const std::pair<int, int> &h, int n) { return h.first == n ? h.second : h.first; };
    auto dlz = [&](const std::pair<int, int> &h) {
        return std::hypot(uzly[std::size_t(h.first)].x - uzly[std::size_t(h.second)].x,
                          uzly[std::size_t(h.first)].y - uzly[std::size_t(h.second)].y);
    };
    std::vector<std::pair<int, int>> pricky, ostatne;
    for (const auto &h : hrany)
        (std::abs(dlz(h) - d) <= TOL_O + 0.002 * d ? pricky : ostatne).push_back(h);
    if (pricky.size() < 3)
        return std::nullopt;
    std::vector<int> konce_poradie;
    std::map<int, int> konce;
    for (std::size_t i = 0; i < pricky.size(); ++i)
        for (int n : {pricky[i].first, pricky[i].second}) {
            if (!konce.count(n))
                konce_poradie.push_back(n);
            konce[n] = int(i);
        }
    std::map<int, std::vector<std::size_t>> sus;
    for (std::size_t k = 0; k < ostatne.size(); ++k) {
        sus[ostatne[k].first].push_back(k);
        sus[ostatne[k].second].push_back(k);
    }
    std::set<std::size_t> pouzite;
    std::vector<std::pair<std::pair<int, int>, std::vector<std::vector<int>>>> kusy;
    auto kus = [&](std::pair<int, int> kl) -> std::vector<std::vector<int>> * {
        for (auto &e : kusy)
            if (e.first == kl)
                return &e.second;
        return nullptr;
    };
    for (int n : konce_poradie) {
        const auto it = sus.find(n);
        if (it == sus.end())
            continue;
        for (std::size_t e : it->second) {
            if (pouzite.count(e))
                continue;
            std::vector<int> retaz{n};
            int cur = n;
            std::size_t ce = e;
            while (true) {
                pouzite.insert(ce);
                cur = druhy(ostatne[ce], cur);
                retaz.push_back(cur);
                if (konce.count(cur))
                    break;
                std::vector<std::size_t> dalej;
                for (std::size_t q : sus[cur])
                    if (!pouzite.count(q))
                        dalej.push_back(q);
                if (dalej.size() != 1)
                    return std::nullopt;
                ce = dalej.front();
            }
            const int a = konce[retaz.front()], b = konce[retaz.back()];
            if (a == b)
                return std::nullopt;
            const std::pair<int, int> kl{std::min(a, b), std::max(a, b)};
            if (auto *k = kus(kl))
                k->push_back(retaz);
            else
                kusy.push_back({kl, {retaz}});
        }
    }
    if (pouzite.size() != ostatne.size())
        return std::nullopt;
    if (std::any_of(kusy.begin(), kusy.end(), [](const auto &e) { return e.second.size() != 2; }))
        return std::nullopt;
    std::map<int, std::vector<int>> st;
    for (const auto &[kl, ch] : kusy) {
        st[kl.first].push_back(kl.second);
        st[kl.second].push_back(kl.first);
    }
    std::vector<int> konce_rury;
    for (int i = 0; i < int(pricky.size()); ++i) {
        const auto it = st.find(i);
        if (it == st.end() || it->second.size() > 2)
            return std::nullopt;
        if (it->second.size() == 1)
            konce_rury.push_back(i);
    }
    if (konce_rury.size() != 2)
        return std::nullopt;

    auto stred = [&](int i) {
        const auto &h = pricky[std::size_t(i)];
        return BodOsi{(uzly[std::size_t(h.first)].x + uzly[std::size_t(h.second)].x) / 2.0,
                      (uzly[std::size_t(h.first)].y + uzly[std::size_t(h.second)].y) / 2.0};
    };
    auto smer = [&](int i) {
        const auto &h = pricky[std::size_t(i)];
        const double dx = uzly[std::size_t(h.second)].x - uzly[std::size_t(h.first)].x,
                     dy = uzly[std::size_t(h.second)].y - uzly[std::size_t(h.first)].y;
        const double L = std::hypot(dx, dy);
        return BodOsi{dx / L, dy / L};
    };
    std::vector<KusRury> out;
    int ohyby = 0;
    int prev = -1, cur = konce_rury.front();
    const double sin05 = std::sin(0.5 * std::numbers::pi / 180.0);
    for (std::size_t krok = 0; krok <= pricky.size(); ++krok) {
        int j = -1;
        for (int k : st[cur])
            if (k != prev) {
                j = k;
                break;
            }
        if (j < 0)
            break;
        const BodOsi mi = stred(cur), mj = stred(j), ni = smer(cur), nj = smer(j);
        const double kr = krizom(ni.x, ni.y, nj.x, nj.y);
        const auto &retaze = *kus({std::min(cur, j), std::max(cur, j)});
        if (std::abs(kr) < sin05) {
            const double ex = mj.x - mi.x, ey = mj.y - mi.y;
            if (std::abs(ex * ni.x + ey * ni.y) > TOL_O)
                return std::nullopt;
            if (std::any_of(retaze.begin(), retaze.end(), [](const auto &c) { return c.size() != 2; }))
                return std::nullopt;
            out.push_back({QStringLiteral("r"), std::hypot(ex, ey), 0.0, 0.0, 0, mi, mj});
        } else {
            const double t = krizom(mj.x - mi.x, mj.y - mi.y, nj.x, nj.y) / kr;
            const BodOsi c{mi.x + t * ni.x, mi.y + t * ni.y};
            const double Ri = std::hypot(mi.x - c.x, mi.y - c.y), Rj = std::hypot(mj.x - c.x, mj.y - c.y);
            if (std::abs(Ri - Rj) > TOL_O || Ri <= d / 2.0)
                return std::nullopt;
            for (const auto &ch : retaze) {
                auto na = [&](double R) {
                    return std::all_of(ch.begin(), ch.end(), [&](int n) {
                        return std::abs(std::hypot(uzly[std::size_t(n)].x - c.x, uzly[std::size_t(n)].y - c.y) - R) <=
                               2.0 * TOL_O;
                    });
                };
                if (!na(Ri + d / 2.0) && !na(Ri - d / 2.0))
                    return std::nullopt;
            }
            const double ax = mi.x - c.x, ay = mi.y - c.y, bx = mj.x - c.x, by = mj.y - c.y;
            const double ab = krizom(ax, ay, bx, by);
            const double th = std::atan2(std::abs(ab), ax * bx + ay * by);
            out.push_back({QStringLiteral("o"), Ri * th, Ri, th * 180.0 / std::numbers::pi, ab > 0 ? 1 : -1, mi, mj});
            ++ohyby;
        }
        prev = cur;
        cur = j;
    }
    if (ohyby == 0 || out.size() != pricky.size() - 1)
        return std::nullopt;
    return std::pair{out, uzly};
}

std::optional<std::pair<std::vector<KusRury>, std::vector<BodOsi>>> _ostry_ohyb_pohlad(const std::vector<Seg> &plne,
                                                                                      double d)
{
    const Graf gr = graf(plne);
    const std::vector<BodOsi> &uzly = gr.uzly;
    const std::vector<std::pair<int, int>> &hrany = gr.hrany;
    const double tl = TOL_O + 0.002 * d;
    std::map<int, std::vector<std::size_t>> sus;
    for (std::size_t k = 0; k < hrany.size(); ++k) {
        sus[hrany[k].first].push_back(k);
        sus[hrany[k].second].push_back(k);
    }
    auto uz_ = [&](int n) { return uzly[std::size_t(n)]; };
    auto dlz = [&](std::size_t h) {
        return std::hypot(uz_(hrany[h].first).x - uz_(hrany[h].second).x, uz_(hrany[h].first).y - uz_(hrany[h].second).y);
    };
    auto stupen = [&](int n) { return sus.count(n) ? sus.at(n).size() : 0u; };
    std::vector<std::size_t> pricky, pokosy;
    for (std::size_t k = 0; k < hrany.size(); ++k) {
        const double L = dlz(k);
        if (std::abs(L - d) <= tl && stupen(hrany[k].first) == 2 && stupen(hrany[k].second) == 2)
            pricky.push_back(k);
        else if (L > d + TOL_O && stupen(hrany[k].first) == 3 && stupen(hrany[k].second) == 3)
            pokosy.push_back(k);
    }
    if (pricky.size() != 2 || pokosy.empty())
        return std::nullopt;
    if (std::any_of(sus.begin(), sus.end(), [](const auto &e) { return e.second.size() < 2 || e.second.size() > 3; }))
        return std::nullopt;
    auto je_v = [](const std::vector<std::size_t> &v, std::size_t h) { return std::find(v.begin(), v.end(), h) != v.end(); };
    struct Smer
    {
        double ux, uy;
        int b;
    };
    auto smer = [&](std::size_t h, int od) {
        const int b = hrany[h].first == od ? hrany[h].second : hrany[h].first;
        const double dx = uz_(b).x - uz_(od).x, dy = uz_(b).y - uz_(od).y, L = std::hypot(dx, dy);
        return Smer{dx / L, dy / L, b};
    };
    auto kolmy = [&](std::size_t h, double ux, double uy) {
        const double ex = uz_(hrany[h].second).x - uz_(hrany[h].first).x, ey = uz_(hrany[h].second).y - uz_(hrany[h].first).y;
        return std::abs(ex * ux + ey * uy) <= tl;
    };
    auto stred = [&](std::size_t h) {
        return BodOsi{(uz_(hrany[h].first).x + uz_(hrany[h].second).x) / 2.0,
                      (uz_(hrany[h].first).y + uz_(hrany[h].second).y) / 2.0};
    };
    std::set<std::size_t> uz;
    std::vector<KusRury> out;
    std::size_t priecka = pricky.front();
    uz.insert(priecka);
    BodOsi zaciatok = stred(priecka);
    const double sin1 = std::sin(std::numbers::pi / 180.0);
    for (std::size_t krok = 0; krok <= hrany.size(); ++krok) {
        std::array<std::pair<int, std::size_t>, 2> boky{};
        for (int q = 0; q < 2; ++q) {
            const int n = q == 0 ? hrany[priecka].first : hrany[priecka].second;
            std::vector<std::size_t> kand;
            for (std::size_t h : sus[n])
                if (!uz.count(h) && !je_v(pokosy, h) && !je_v(pricky, h))
                    kand.push_back(h);
            if (kand.size() != 1)
                return std::nullopt;
            boky[std::size_t(q)] = {n, kand.front()};
        }
        const auto [n1, h1] = boky[0];
        const auto [n2, h2] = boky[1];
        const Smer s1 = smer(h1, n1), s2 = smer(h2, n2);
        if (std::abs(s1.ux * s2.uy - s1.uy * s2.ux) > 0.001 || s1.ux * s2.ux + s1.uy * s2.uy < 0)
            return std::nullopt;
        const double w = std::abs((uz_(n2).x - uz_(n1).x) * s1.uy - (uz_(n2).y - uz_(n1).y) * s1.ux);
        if (std::abs(w - d) > tl)
            return std::nullopt;
        if (je_v(pricky, priecka) && !kolmy(priecka, s1.ux, s1.uy))
            return std::nullopt;
        uz.insert(h1);
        uz.insert(h2);
        std::optional<std::size_t> dalsia;
        std::vector<std::size_t> poradie = pokosy;
        poradie.insert(poradie.end(), pricky.begin(), pricky.end());
        for (std::size_t h : poradie)
            if (!uz.count(h) && ((hrany[h].first == s1.b && hrany[h].second == s2.b) ||
                                 (hrany[h].first == s2.b && hrany[h].second == s1.b))) {
                dalsia = h;
                break;
            }
        if (!dalsia)
            return std::nullopt;
        uz.insert(*dalsia);
        if (je_v(pricky, *dalsia)) {
            if (!kolmy(*dalsia, s1.ux, s1.uy))
                return std::nullopt;
            const BodOsi kon = stred(*dalsia);
            out.push_back({QStringLiteral("r"), std::hypot(kon.x - zaciatok.x, kon.y - zaciatok.y), 0.0, 0.0, 0, zaciatok, kon});
            break;
        }
        std::vector<std::pair<int, std::size_t>> dalsie;
        for (int n : {hrany[*dalsia].first, hrany[*dalsia].second})
            for (std::size_t h : sus[n])
                if (!uz.count(h))
                    dalsie.emplace_back(n, h);
        if (dalsie.size() != 2)
            return std::nullopt;
        const Smer v = smer(dalsie[0].second, dalsie[0].first);
        const double kr = s1.ux * v.uy - s1.uy * v.ux;
        if (std::abs(kr) < sin1)
            return std::nullopt;
        const BodOsi sp = stred(*dalsia);
        const double t_ = ((sp.x - zaciatok.x) * v.uy - (sp.y - zaciatok.y) * v.ux) / kr;
        const BodOsi roh{zaciatok.x + t_ * s1.ux, zaciatok.y + t_ * s1.uy};
        if (std::hypot(roh.x - sp.x, roh.y - sp.y) > tl)
            return std::nullopt;
        out.push_back({QStringLiteral("r"), t_, 0.0, 0.0, 0, zaciatok, roh});
        out.push_back({QStringLiteral("o"), 0.0, 0.0, std::atan2(std::abs(kr), s1.ux * v.ux + s1.uy * v.uy) * 180.0 / std::numbers::pi,
                       kr > 0 ? 1 : -1, roh, roh});
        zaciatok = roh;
        priecka = *dalsia;
    }
    if (uz.size() != hrany.size() ||
        std::none_of(out.begin(), out.end(), [](const KusRury &k) { return k.typ == QLatin1String("o"); }))
        return std::nullopt;
    return std::pair{out, uzly};
}

// ------------------------------------------------------------------ the part

namespace {

struct Zlom
{
    bool y = true; // the interrupted line is vertical, the gap runs along y
    double lo = 0.0, hi = 0.0;
};

// Lines interrupted by a break of the view joined into one.
void spoj_zlomy(std::vector<Seg> &plne, const std::vector<Seg> &zl_ciary, std::vector<Zlom> &zlomy)
{
    for (bool spojene = true; spojene;) {
        spojene = false;
        for (std::size_t i1 = 0; i1 < plne.size() && !spojene; ++i1)
            for (std::size_t i2 = i1 + 1; i2 < plne.size() && !spojene; ++i2)
                for (bool zvisle : {true, false}) {
                    const Seg g1 = plne[i1], g2 = plne[i2];
                    auto pevna = [zvisle](const Seg &g, int k) { return zvisle ? (k ? g.x2 : g.x1) : (k ? g.y2 : g.y1); };
                    auto bezna = [zvisle](const Seg &g, int k) { return zvisle ? (k ? g.y2 : g.y1) : (k ? g.x2 : g.x1); };
                    auto drzi = [&](const Seg &g) { return std::abs(pevna(g, 0) - pevna(g, 1)) < 0.03; };
                    if (!drzi(g1) || !drzi(g2) || std::abs(pevna(g1, 0) - pevna(g2, 0)) >= 0.03)
                        continue;
                    const double a1 = std::min(bezna(g1, 0), bezna(g1, 1)), b1 = std::max(bezna(g1, 0), bezna(g1, 1));
                    const double a2 = std::min(bezna(g2, 0), bezna(g2, 1)), b2 = std::max(bezna(g2, 0), bezna(g2, 1));
                    const double lo = b1 <= a2 ? b1 : b2, hi = b1 <= a2 ? a2 : a1;
                    if (!(0.2 < hi - lo && hi - lo < 3.0))
                        continue;
                    auto znacka = [&](double v) {
                        return std::any_of(zl_ciary.begin(), zl_ciary.end(), [&](const Seg &g) {
                            const bool naprec = zvisle ? std::abs(g.y1 - g.y2) < 0.001 : std::abs(g.x1 - g.x2) < 0.001;
                            return naprec && std::abs((zvisle ? g.y1 : g.x1) - v) <= 0.05;
                        });
                    };
                    if (!znacka(lo) || !znacka(hi))
                        continue;
                    const bool v_medzere = std::any_of(plne.begin(), plne.end(), [&](const Seg &g) {
                        if (!drzi(g) || std::abs(pevna(g, 0) - pevna(g1, 0)) >= 0.03)
                            return false;
                        const double a = std::min(bezna(g, 0), bezna(g, 1)), b = std::max(bezna(g, 0), bezna(g, 1));
                        return a < hi - 0.05 && b > lo + 0.05;
                    });
                    if (v_medzere)
                        continue;
                    std::vector<std::pair<double, double>> body{{g1.x1, g1.y1}, {g1.x2, g1.y2}, {g2.x1, g2.y1}, {g2.x2, g2.y2}};
                    std::stable_sort(body.begin(), body.end(), [zvisle](const auto &a, const auto &b) {
                        return zvisle ? a.second < b.second : a.first < b.first;
                    });
                    const Seg spoj{body.front().first, body.front().second, body.back().first, body.back().second, g1.typ};
                    plne.erase(plne.begin() + std::ptrdiff_t(i2));
                    plne.erase(plne.begin() + std::ptrdiff_t(i1));
                    plne.push_back(spoj);
                    zlomy.push_back({zvisle, lo, hi});
                    spojene = true;
                    break;
                }
    }
}

// Walked from the other tube end: the order, the ends and the turns reversed.
std::vector<KusRury> obrat(const std::vector<KusRury> &kusy)
{
    std::vector<KusRury> out(kusy.rbegin(), kusy.rend());
    for (KusRury &k : out) {
        std::swap(k.zac, k.kon);
        k.znamienko = -k.znamienko;
    }
    return out;
}

// The sentence of a tube bent out of the plane of view tv, or nothing.
std::optional<QString> mimo_roviny(const TPohlad &tv, double D, double s)
{
    const double R_ = D / 2.0 / s;
    std::vector<BodOsi> body;
    for (const Seg &g : tv.segs)
        if (!_os(g.typ)) {
            body.push_back({g.x1, g.y1});
            body.push_back({g.x2, g.y2});
        }
    if (body.size() < 16)
        return std::nullopt;
    double x0_ = body.front().x, x1_ = body.front().x;
    for (const BodOsi &b : body) {
        x0_ = std::min(x0_, b.x);
        x1_ = std::max(x1_, b.x);
    }
    std::set<std::pair<double, double>> stredy;
    for (const BodOsi &a : body)
        for (const BodOsi &b : body)
            if (std::abs(a.y - b.y) < 0.005 && std::abs(std::abs(b.x - a.x) - 2.0 * R_) < 0.01)
                stredy.insert({cisla::zaokruhli((a.x + b.x) / 2.0, 3), a.y});
    for (const auto &[cx, cy] : stredy) {
        if (std::min(cx - x0_, x1_ - cx) < 2.0 * R_)
            continue;
        std::set<std::pair<double, double>> na_kruhu;
        for (const BodOsi &b : body)
            if (std::abs(std::hypot(b.x - cx, b.y - cy) - R_) < 0.01)
                na_kruhu.insert({cisla::zaokruhli(b.x, 3), cisla::zaokruhli(b.y, 3)});
        if (na_kruhu.size() >= 12)
            return QStringLiteral("pohľad %1: rúra ohnutá mimo roviny pohľadu (rameno kolmo na pohľad, vidno len jeho "
                                  "prierez) — dĺžky ramien z jedného pohľadu nejdú určiť, ručne")
                .arg(tv.vid);
    }
    return std::nullopt;
}

} // namespace

bool _ohyb_rury(Vysledok &r, const std::vector<TPohladPtr> &vs, std::optional<double> mierka)
{
    const double D = r.h;
    if (!(D > 0.0))
        return false;
    std::vector<std::optional<double>> mierky;
    for (const TPohladPtr &tv : vs)
        mierky.push_back(_mierka_pohladu(*tv, mierka, {D, D}));
    for (std::size_t iv = 0; iv < vs.size(); ++iv) {
        const TPohlad &tv = *vs[iv];
        std::vector<Seg> plne, zl_ciary;
        for (const Seg &g : tv.segs) {
            if (!_plna(g.typ))
                zl_ciary.push_back(g);
            else if (std::hypot(g.x2 - g.x1, g.y2 - g.y1) > 1e-6)
                plne.push_back(g);
        }
        if (plne.size() < 8)
            continue;
        std::vector<Zlom> zlomy;
        spoj_zlomy(plne, zl_ciary, zlomy);
        std::vector<double> kand;
        auto pridaj = [&](std::optional<double> m) {
            if (!m || *m == 0.0)
                return;
            const double q = *m;
            if (std::none_of(kand.begin(), kand.end(), [q](double k) { return std::abs(k - q) <= 1e-6 * std::abs(k); }))
                kand.push_back(q);
        };
        pridaj(mierky[iv]);
        for (const auto &m : mierky)
            pridaj(m);
        pridaj(mierka);
        for (double s : kand) {
            const double d = D / s;
            auto vysl = _ohyb_pohlad(plne, d);
            if (!vysl)
                vysl = _ostry_ohyb_pohlad(plne, d);
            if (!vysl)
                continue;
            std::vector<KusRury> kusy = vysl->first;
            // positions from the tube end nearer the view's left edge (the
            // lower one when both lie at the same x), so that one drawing
            // always gives the same bend records
            const BodOsi z = kusy.front().zac, k = kusy.back().kon;
            if (k.x < z.x - 1e-9 || (std::abs(k.x - z.x) <= 1e-9 && k.y < z.y))
                kusy = obrat(kusy);
            if (!zlomy.empty()) {
                std::vector<std::size_t> prel;
                for (std::size_t q = 0; q < kusy.size(); ++q) {
                    if (kusy[q].typ != QLatin1String("r"))
                        continue;
                    for (const Zlom &zl : zlomy) {
                        const double a = zl.y ? std::min(kusy[q].zac.y, kusy[q].kon.y) : std::min(kusy[q].zac.x, kusy[q].kon.x);
                        const double b = zl.y ? std::max(kusy[q].zac.y, kusy[q].kon.y) : std::max(kusy[q].zac.x, kusy[q].kon.x);
                        if (a < zl.lo && zl.hi < b) {
                            prel.push_back(q);
                            break;
                        }
                    }
                }
                bool bez_dlzky = false;
                for (std::size_t q : prel) {
                    KusRury &kq = kusy[q];
                    const bool zvisly = std::abs(kq.zac.x - kq.kon.x) < std::abs(kq.zac.y - kq.kon.y);
                    const double a_ = zvisly ? std::min(kq.zac.y, kq.kon.y) : std::min(kq.zac.x, kq.kon.x);
                    const double b_ = zvisly ? std::max(kq.zac.y, kq.kon.y) : std::max(kq.zac.x, kq.kon.x);
                    const Kota *kota = nullptr;
                    for (const Kota &kt : tv.koty) {
                        if (kt.vodorovna == zvisly)
                            continue;
                        const double u1 = zvisly ? kt.a.y : kt.a.x, u2 = zvisly ? kt.b.y : kt.b.x;
                        if (std::abs(std::min(u1, u2) - a_) < 0.15 && std::abs(std::max(u1, u2) - b_) < 0.15) {
                            kota = &kt;
                            break;
                        }
                    }
                    if (kota) {
                        kq.dlzka = kota->hodnota / s;
                    } else if (prel.size() == 1) {
                        double ostatne = 0.0;
                        for (std::size_t m = 0; m < kusy.size(); ++m)
                            if (m != q)
                                ostatne += kusy[m].dlzka;
                        kq.dlzka = r.dlzka / s - ostatne;
                    } else {
                        bez_dlzky = true;
                    }
                }
                if (bez_dlzky)
                    continue;
            }
            double sucet = 0.0;
            for (const KusRury &q : kusy)
                sucet += q.dlzka;
            const double Ldev = sucet * s;
            if (std::abs(Ldev - r.dlzka) > 1.0)
                continue;
            std::vector<dxf_diery::OhybRury> ka;
            double x = 0.0;
            for (const KusRury &q : kusy) {
                if (q.typ == QLatin1String("o")) {
                    dxf_diery::OhybRury o;
                    o.x = cisla::zaokruhli((x + q.dlzka / 2.0) * s, 2);
                    o.uhol = cisla::zaokruhli(q.uhol * q.znamienko, 2);
                    if (q.R != 0.0)
                        o.polomer = cisla::zaokruhli(q.R * s - D / 2.0, 2);
                    ka.push_back(o);
                }
                x += q.dlzka;
            }
            const bool diery = std::any_of(vs.begin(), vs.end(), [](const TPohladPtr &v) {
                return std::any_of(v->bolty.begin(), v->bolty.end(), [](const SkupinaDier &g) { return !g.kruhy.empty(); });
            });
            if (diery) {
                r.kontrola << QStringLiteral("ohýbaná rúra s dierami — ručne");
                return true;
            }
            QStringList ohyby;
            for (const dxf_diery::OhybRury &o : ka)
                ohyby << QStringLiteral("x %1 %2° %3")
                             .arg(cisla::g(o.x), cisla::g(o.uhol),
                                  o.polomer ? QStringLiteral("R%1 (os)").arg(cisla::g(*o.polomer + D / 2.0))
                                            : QStringLiteral("ostrý roh (pokos)"));
            r.info << QStringLiteral("ohýbaná rúra: rozvinutá dĺžka po osi %1 (kusovník %2); ohyby %3")
                          .arg(cisla::f(Ldev, 2), cisla::g(r.dlzka), ohyby.join(QStringLiteral(", ")));
            r.dlzka = cisla::zaokruhli(Ldev, 2);
            r.ka.assign(ka.begin(), ka.end());
            r.uhly = {0.0, 0.0, 0.0, 0.0};
            return true;
        }
    }
    for (std::size_t iv = 0; iv < vs.size(); ++iv) {
        if (!mierky[iv] || *mierky[iv] == 0.0)
            continue;
        if (const auto veta = mimo_roviny(*vs[iv], D, *mierky[iv])) {
            r.kontrola << *veta;
            return true;
        }
    }
    return false;
}

} // namespace tekla_dxf
