#include "geometry/ohyb_plech.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace ohyb_plech {

namespace detail {

std::vector<Seg4> _rozdel_t(const std::vector<Seg4> &segs, double tol)
{
    std::vector<Bod> body;
    for (const Seg4 &s : segs)
        body.push_back({s[0], s[1]});
    for (const Seg4 &s : segs)
        body.push_back({s[2], s[3]});
    std::vector<Seg4> out;
    for (const Seg4 &s : segs) {
        const double ax = s[0], ay = s[1], cx = s[2], cy = s[3];
        const double dx = cx - ax, dy = cy - ay;
        const double L2 = dx * dx + dy * dy;
        if (L2 < 1e-12)
            continue;
        const double L = std::sqrt(L2);
        std::set<double> ts;
        for (const Bod &p : body) {
            const double t = ((p.x - ax) * dx + (p.y - ay) * dy) / L2;
            const double dist = std::abs((p.x - ax) * dy - (p.y - ay) * dx) / L;
            if (t > 1e-06 && t < 0.999999 && dist < tol)
                ts.insert(cisla::zaokruhli(t, 9));
        }
        std::vector<Bod> pts{{ax, ay}};
        for (double t : ts)
            pts.push_back({ax + t * dx, ay + t * dy});
        pts.push_back({cx, cy});
        for (std::size_t i = 1; i < pts.size(); ++i)
            if (std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y) > tol)
                out.push_back({pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y});
    }
    return out;
}

std::vector<Skupina> skupiny(const std::vector<Bod> &P, double t)
{
    std::vector<double> tr;
    for (std::size_t i = 1; i + 1 < P.size(); ++i) {
        const double ux = P[i].x - P[i - 1].x, uy = P[i].y - P[i - 1].y;
        const double vx = P[i + 1].x - P[i].x, vy = P[i + 1].y - P[i].y;
        tr.push_back(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180.0 / std::numbers::pi);
    }
    std::vector<Skupina> g;
    for (int i = 1; i <= int(tr.size()); ++i) {
        const double a = tr[std::size_t(i - 1)];
        if (std::abs(a) < 0.5)
            continue;
        if (!g.empty() && g.back().i_do == i - 1 && ((g.back().otocenie > 0) == (a > 0)) &&
            std::hypot(P[std::size_t(i)].x - P[std::size_t(i - 1)].x,
                       P[std::size_t(i)].y - P[std::size_t(i - 1)].y) <= 3.0 * t) {
            g.back().i_do = i;
            g.back().otocenie += a;
        } else {
            g.push_back({i, i, a});
        }
    }
    std::set<int> obsadene;
    for (const Skupina &s : g)
        for (int k = s.i_od; k <= s.i_do; ++k)
            obsadene.insert(k);
    for (Skupina &s : g) {
        if (s.i_od == s.i_do)
            continue;
        const std::pair<int, int> kand[2] = {{s.i_od - 1, s.i_od}, {s.i_do + 1, s.i_do}};
        for (const auto &[k, par] : kand) {
            if (k < 1 || k > int(tr.size()) || obsadene.count(k))
                continue;
            const double a = tr[std::size_t(k - 1)];
            if (!(std::abs(a) > 0.02 && std::abs(a) < 0.5) || ((a > 0) != (s.otocenie > 0)))
                continue;
            if (std::hypot(P[std::size_t(k)].x - P[std::size_t(par)].x,
                           P[std::size_t(k)].y - P[std::size_t(par)].y) > 3.0 * t)
                continue;
            s.i_od = std::min(s.i_od, k);
            s.i_do = std::max(s.i_do, k);
            s.otocenie += a;
            obsadene.insert(k);
        }
    }
    return g;
}

std::optional<std::pair<Bod, double>> stred(const std::vector<Bod> &P, int i0, int i1)
{
    const auto at = [&](int i) { return P[std::size_t(i)]; };
    if (i0 == i1)
        return std::make_pair(at(i0), 0.0);
    if (i1 - i0 >= 2) {
        double mx = 0.0, my = 0.0;
        const int n = i1 - i0 + 1;
        for (int i = i0; i <= i1; ++i) {
            mx += at(i).x;
            my += at(i).y;
        }
        mx /= n;
        my /= n;
        double suu = 0, svv = 0, suv = 0, suuu = 0, svvv = 0, suvv = 0, svuu = 0;
        for (int i = i0; i <= i1; ++i) {
            const double u = at(i).x - mx, v = at(i).y - my;
            suu += u * u;
            svv += v * v;
            suv += u * v;
            suuu += u * u * u;
            svvv += v * v * v;
            suvv += u * v * v;
            svuu += v * u * u;
        }
        const double det = suu * svv - suv * suv;
        if (std::abs(det) > 1e-12) {
            const double uc = ((suuu + suvv) * svv - (svvv + svuu) * suv) / (2 * det);
            const double vc = ((svvv + svuu) * suu - (suuu + suvv) * suv) / (2 * det);
            const Bod c{mx + uc, my + vc};
            return std::make_pair(c, std::hypot(at(i0).x - c.x, at(i0).y - c.y));
        }
    }
    const Bod d0{at(i0).x - at(i0 - 1).x, at(i0).y - at(i0 - 1).y};
    const Bod d1{at(i1 + 1).x - at(i1).x, at(i1 + 1).y - at(i1).y};
    const Bod n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
    const double kr = n0.x * n1.y - n0.y * n1.x;
    if (std::abs(kr) < 1e-12)
        return std::nullopt;
    const double s_ = ((at(i1).x - at(i0).x) * n1.y - (at(i1).y - at(i0).y) * n1.x) / kr;
    const Bod c{at(i0).x + s_ * n0.x, at(i0).y + s_ * n0.y};
    return std::make_pair(c, std::hypot(at(i0).x - c.x, at(i0).y - c.y));
}

} // namespace detail

namespace {

// The section graph of one run.
struct Graf
{
    double tol = 0.02;
    std::vector<Bod> uzly;
    std::vector<std::pair<int, int>> hr;
    std::map<int, std::vector<int>> sus;

    int uzol(double x, double y)
    {
        for (std::size_t i = 0; i < uzly.size(); ++i)
            if (std::abs(uzly[i].x - x) <= tol && std::abs(uzly[i].y - y) <= tol)
                return int(i);
        uzly.push_back({x, y});
        return int(uzly.size()) - 1;
    }
    Bod smer(int m, int n) const
    {
        const double dx = uzly[std::size_t(n)].x - uzly[std::size_t(m)].x;
        const double dy = uzly[std::size_t(n)].y - uzly[std::size_t(m)].y;
        const double d = std::hypot(dx, dy);
        return d > 1e-12 ? Bod{dx / d, dy / d} : Bod{};
    }
    double dlz(int k) const
    {
        const auto [m, n] = hr[std::size_t(k)];
        return std::hypot(uzly[std::size_t(n)].x - uzly[std::size_t(m)].x,
                          uzly[std::size_t(n)].y - uzly[std::size_t(m)].y);
    }
    std::vector<Bod> zluc(const std::vector<int> &ret) const
    {
        std::vector<Bod> p;
        for (int n : ret)
            p.push_back(uzly[std::size_t(n)]);
        std::vector<Bod> out{p.front()};
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            const Bod a = out.back(), b = p[i], c = p[i + 1];
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            if (std::abs(cross) > 0.0001 * std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y) + 1e-09)
                out.push_back(b);
        }
        out.push_back(p.back());
        return out;
    }
};

double dlzka_useku(const std::vector<Bod> &P, int od, int do_)
{
    double s = 0.0;
    for (int i = od; i < do_; ++i)
        s += std::hypot(P[std::size_t(i + 1)].x - P[std::size_t(i)].x, P[std::size_t(i + 1)].y - P[std::size_t(i)].y);
    return s;
}

Bod stred_bodov(const Bod &a, const Bod &b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

} // namespace

std::optional<Profil> profil_rezu(const std::vector<Seg4> &segs, double t, double tol)
{
    Graf g;
    g.tol = tol;
    const auto rozd = detail::_rozdel_t(segs, tol);
    // edges in the order of first appearance, each with the node met first
    std::set<std::pair<int, int>> videne;
    for (const Seg4 &s : rozd) {
        const int a = g.uzol(s[0], s[1]);
        const int b = g.uzol(s[2], s[3]);
        if (a == b)
            continue;
        if (videne.insert({std::min(a, b), std::max(a, b)}).second)
            g.hr.push_back({a, b});
    }
    for (std::size_t k = 0; k < g.hr.size(); ++k) {
        g.sus[g.hr[k].first].push_back(int(k));
        g.sus[g.hr[k].second].push_back(int(k));
    }
    // thickness cross-lines
    std::set<int> priecky;
    for (std::size_t k = 0; k < g.hr.size(); ++k) {
        if (std::abs(g.dlz(int(k)) - t) > 0.04 * t + tol)
            continue;
        const auto [m, n] = g.hr[k];
        const Bod u = g.smer(m, n);
        bool ok = true;
        for (int p : {m, n}) {
            int ine = 0;
            for (int j : g.sus[p]) {
                if (j == int(k))
                    continue;
                ++ine;
                const auto [a, b] = g.hr[std::size_t(j)];
                const Bod v = g.smer(p, a == p ? b : a);
                if (std::abs(u.x * v.x + u.y * v.y) > 0.5)
                    ok = false;
            }
            if (ine == 0)
                ok = false;
        }
        if (ok)
            priecky.insert(int(k));
    }
    if (priecky.size() < 2)
        return std::nullopt;
    // surface edges and chain ends, nodes in the order the walk meets them
    std::vector<int> zvy;
    for (std::size_t k = 0; k < g.hr.size(); ++k)
        if (!priecky.count(int(k)))
            zvy.push_back(int(k));
    std::vector<int> poradie_uzlov;
    std::map<int, std::vector<int>> s2;
    for (int k : zvy)
        for (int p : {g.hr[std::size_t(k)].first, g.hr[std::size_t(k)].second}) {
            if (!s2.count(p))
                poradie_uzlov.push_back(p);
            s2[p].push_back(k);
        }
    std::vector<int> konce;
    for (int p : poradie_uzlov) {
        if (s2[p].size() > 2)
            return std::nullopt;
        if (s2[p].size() == 1)
            konce.push_back(p);
    }
    if (konce.size() != 4)
        return std::nullopt;
    std::vector<std::vector<int>> retaze;
    std::set<int> pouz;
    for (int st : konce) {
        if (std::any_of(retaze.begin(), retaze.end(),
                        [&](const std::vector<int> &r) { return r.front() == st || r.back() == st; }))
            continue;
        std::vector<int> ret{st};
        int cur = st;
        for (;;) {
            int volna = -1;
            for (int k : s2[cur])
                if (!pouz.count(k)) {
                    volna = k;
                    break;
                }
            if (volna < 0)
                break;
            pouz.insert(volna);
            const auto [a, b] = g.hr[std::size_t(volna)];
            cur = a == cur ? b : a;
            ret.push_back(cur);
        }
        retaze.push_back(ret);
    }
    if (retaze.size() != 2 || pouz.size() != zvy.size())
        return std::nullopt;
    const std::set<int> konce_m(konce.begin(), konce.end());
    int kraj = 0;
    for (int k : priecky)
        if (konce_m.count(g.hr[std::size_t(k)].first) && konce_m.count(g.hr[std::size_t(k)].second))
            ++kraj;
    if (kraj != 2)
        return std::nullopt;
    Profil pr;
    pr.A = g.zluc(retaze[0]);
    pr.B = g.zluc(retaze[1]);
    {
        const Bod a0 = pr.A.front();
        if (std::hypot(pr.B.front().x - a0.x, pr.B.front().y - a0.y) >
            std::hypot(pr.B.back().x - a0.x, pr.B.back().y - a0.y))
            std::reverse(pr.B.begin(), pr.B.end());
    }
    const auto gA = detail::skupiny(pr.A, t);
    const auto gB = detail::skupiny(pr.B, t);
    if (gA.size() != gB.size() || gA.empty())
        return std::nullopt;
    std::vector<double> dlA, dlB;
    std::vector<std::array<Bod, 4>> ramena_kr;
    int predA = 0, predB = 0;
    for (std::size_t i = 0; i < gA.size(); ++i) {
        const auto [a0, a1, uA] = gA[i];
        const auto [b0, b1, uB] = gB[i];
        if (std::abs(uA - uB) > 2.0)
            return std::nullopt;
        double th = std::abs(uA) * std::numbers::pi / 180.0;
        const auto sA = detail::stred(pr.A, a0, a1);
        const auto sB = detail::stred(pr.B, b0, b1);
        if (!sA || !sB)
            return std::nullopt;
        const double rA = sA->second, rB = sB->second;
        const double r_in = std::min(rA, rB), r_out = std::max(rA, rB);
        if (r_in > 0 && std::abs(r_out - r_in - t) > 0.06 * t + tol)
            return std::nullopt;
        if (a1 - a0 >= 2 && b1 - b0 >= 2) {
            const Bod c = sA->first;
            const Bod u{pr.A[std::size_t(a0)].x - c.x, pr.A[std::size_t(a0)].y - c.y};
            const Bod v{pr.A[std::size_t(a1)].x - c.x, pr.A[std::size_t(a1)].y - c.y};
            double rozp = std::abs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y));
            if (std::abs(uA) > 180.0)
                rozp = 2 * std::numbers::pi - rozp;
            if (std::abs(rozp * 180.0 / std::numbers::pi - std::abs(uA)) <= 1.0)
                th = rozp;
        }
        dlA.push_back(a0 > predA ? dlzka_useku(pr.A, predA, a0) : 0.0);
        dlB.push_back(b0 > predB ? dlzka_useku(pr.B, predB, b0) : 0.0);
        ramena_kr.push_back({pr.A[std::size_t(predA)], pr.A[std::size_t(a0)], pr.B[std::size_t(predB)],
                             pr.B[std::size_t(b0)]});
        predA = a1;
        predB = b1;
        OhybRezu o;
        o.uhol = th * 180.0 / std::numbers::pi;
        o.znam = uA > 0 ? 1 : -1;
        o.r_in = r_in;
        o.ostry = r_in < 1e-06;
        o.vnutorna = rA <= rB ? QStringLiteral("A") : QStringLiteral("B");
        pr.ohyby.push_back(o);
    }
    const int nA = int(pr.A.size()) - 1, nB = int(pr.B.size()) - 1;
    dlA.push_back(nA > predA ? dlzka_useku(pr.A, predA, nA) : 0.0);
    dlB.push_back(nB > predB ? dlzka_useku(pr.B, predB, nB) : 0.0);
    ramena_kr.push_back({pr.A[std::size_t(predA)], pr.A.back(), pr.B[std::size_t(predB)], pr.B.back()});
    for (std::size_t i = 0; i < dlA.size(); ++i)
        pr.dlzky.push_back((dlA[i] + dlB[i]) / 2.0);
    pr.sirka = 0.0;
    for (double d : pr.dlzky)
        pr.sirka += d;
    for (const OhybRezu &o : pr.ohyby) {
        const double ob = o.ostry ? 0.0 : (o.r_in + t / 2.0) * o.uhol * std::numbers::pi / 180.0;
        pr.obluky.push_back(ob);
        pr.sirka += ob;
    }
    double x = 0.0;
    for (std::size_t i = 0; i < pr.dlzky.size(); ++i) {
        const auto &k = ramena_kr[i];
        pr.ramena.push_back({stred_bodov(k[0], k[2]), stred_bodov(k[1], k[3]), {x, x + pr.dlzky[i]}});
        x += pr.dlzky[i];
        if (i < pr.ohyby.size()) {
            pr.poloha.push_back(x + pr.obluky[i] / 2.0);
            x += pr.obluky[i];
        }
    }
    for (int k : priecky)
        pr.priecky.push_back(g.hr[std::size_t(k)]);
    pr.uzly = g.uzly;
    return pr;
}

} // namespace ohyb_plech
