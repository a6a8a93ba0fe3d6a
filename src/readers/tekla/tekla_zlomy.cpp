#include "readers/tekla/tekla_zlomy.h"

#include "core/cisla.h"
#include "readers/common/dxf_diery_pohlad.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_modul.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace tekla_dxf {

namespace {

double zaokr(double x, int n)
{
    return cisla::zaokruhli(x, n);
}

// [x0] + zlomy + [x1] taken in consecutive pairs.
std::vector<std::pair<double, double>> useky_zo_zlomov(double x0, const std::vector<double> &zlomy, double x1)
{
    std::vector<double> h;
    h.reserve(zlomy.size() + 2);
    h.push_back(x0);
    h.insert(h.end(), zlomy.begin(), zlomy.end());
    h.push_back(x1);
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out.emplace_back(h[i], h[i + 1]);
    return out;
}

// Least squares of a system of full column rank (minimum norm otherwise).
Eigen::VectorXd najmensie_stvorce(const Eigen::MatrixXd &A, const Eigen::VectorXd &b)
{
    Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> cod(A.rows(), A.cols());
    cod.setThreshold(double(std::max(A.rows(), A.cols())) * std::numeric_limits<double>::epsilon());
    cod.compute(A);
    return cod.solve(b);
}

int hodnost(const Eigen::MatrixXd &A)
{
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(A);
    const Eigen::VectorXd sv = svd.singularValues();
    if (sv.size() == 0)
        return 0;
    const double tol =
        sv.maxCoeff() * double(std::max(A.rows(), A.cols())) * std::numeric_limits<double>::epsilon();
    return int((sv.array() > tol).count());
}

std::optional<double> kladne(const std::optional<double> &c)
{
    if (c && std::isfinite(*c) && *c > 0.0)
        return c;
    return std::nullopt;
}

} // namespace

// ------------------------------------------------------------------ breaks across the height

ZlomyY _zlomy_y(const TPohlad &v)
{
    std::vector<const Seg *> plne;
    for (const Seg &g : v.segs)
        if (_plna(g.typ))
            plne.push_back(&g);
    if (plne.empty())
        return {};
    double Y0 = 1e300, Y1 = -1e300;
    for (const Seg *g : plne) {
        Y0 = std::min({Y0, g->y1, g->y2});
        Y1 = std::max({Y1, g->y1, g->y2});
    }
    std::map<double, std::vector<std::pair<double, double>>> osi;
    for (const Seg &g : v.segs) {
        if (!_os(g.typ) || std::abs(g.y1 - g.y2) >= 0.001 || std::abs(g.x2 - g.x1) <= 0.5)
            continue;
        if (!(Y0 < g.y1 && g.y1 < Y1))
            continue;
        osi[zaokr(g.y1, 3)].emplace_back(std::min(g.x1, g.x2), std::max(g.x1, g.x2));
    }
    auto smer = [](const Seg *g) { return (g->x2 - g->x1) / (g->y2 - g->y1); };
    ZlomyY out;
    for (auto it = osi.begin(); it != osi.end() && std::next(it) != osi.end(); ++it) {
        const auto nx = std::next(it);
        const double a = it->first, b = nx->first;
        if (!(0.2 <= b - a && b - a <= 12.0))
            continue;
        bool prekryv = false;
        for (const auto &[a0, a1] : it->second)
            for (const auto &[b0, b1] : nx->second)
                prekryv = prekryv || std::min(a1, b1) - std::max(a0, b0) >= 0.5;
        if (!prekryv)
            continue;
        const bool cez = std::any_of(plne.begin(), plne.end(), [&](const Seg *g) {
            return std::min(g->y1, g->y2) < a - 0.02 && std::max(g->y1, g->y2) > b + 0.02;
        });
        if (cez)
            continue;
        std::vector<const Seg *> dole, hore;
        for (const Seg *g : plne) {
            if (std::abs(g->y1 - g->y2) <= 0.001)
                continue;
            if (std::abs(std::max(g->y1, g->y2) - a) < 0.02)
                dole.push_back(g);
            if (std::abs(std::min(g->y1, g->y2) - b) < 0.02)
                hore.push_back(g);
        }
        bool pokracuje = false;
        for (const Seg *g1 : dole) {
            const bool zvisla1 = std::abs(g1->x1 - g1->x2) < 0.001;
            for (const Seg *g2 : hore) {
                const bool zvisla2 = std::abs(g2->x1 - g2->x2) < 0.001;
                if (zvisla1 && zvisla2 && std::abs(g1->x1 - g2->x1) < 0.02)
                    pokracuje = true;
                else if (!zvisla1 && std::abs(smer(g1) - smer(g2)) <= 0.02 * std::max(1.0, std::abs(smer(g1))))
                    pokracuje = true;
                if (pokracuje)
                    break;
            }
            if (pokracuje)
                break;
        }
        if (pokracuje)
            out.emplace_back(a, b);
    }
    return out;
}

// ------------------------------------------------------------------ transposition

TPohlad _transponuj(const TPohlad &v)
{
    TPohlad w = v;
    for (Seg &g : w.segs)
        g = {g.y1, g.x1, g.y2, g.x2, g.typ};
    // Reflection about the diagonal turns the angle t into 90 - t and the
    // direction of travel round, so start and end change places; the angles
    // are brought back into [0, 360) here, once for every consumer.
    for (Oblk &a : w.arcs)
        a = {a.cy, a.cx, a.r, cisla::floor_mod(90.0 - a.a1, 360.0), cisla::floor_mod(90.0 - a.a0, 360.0)};
    for (SkupinaDier &g : w.bolty) {
        for (KruhTyp &k : g.kruhy)
            k = {k.cy, k.cx, k.r, k.typ};
        for (Usecka &c : g.ciary)
            c = {c.y1, c.x1, c.y2, c.x2};
        for (Kruh &k : g.oblukyg)
            k = {k.cy, k.cx, k.r};
    }
    for (Kota &k : w.koty) {
        std::swap(k.a.x, k.a.y);
        std::swap(k.b.x, k.b.y);
        k.vodorovna = !k.vodorovna;
    }
    for (TextBod &t : w.znacky_dier_geo)
        std::swap(t.x, t.y);
    for (auto &e : w.elipsy)
        e = {e[1], e[0], e[3], e[2]};
    return w;
}

// ------------------------------------------------------------------ length unfolding

namespace detail {

namespace {
constexpr double OKNO = 0.02; // window of a free end

std::pair<long long, long long> bunka_bodu(double x, double y)
{
    return {static_cast<long long>(std::floor(x / OKNO)), static_cast<long long>(std::floor(y / OKNO))};
}
} // namespace

Rozbalenie::Rozbalenie(std::shared_ptr<const TPohlad> v, double s_) : p(std::move(v), s_), s(s_)
{
    for (const Seg &g : p.view->segs)
        if (_plna(g.typ))
            plne_.push_back(&g);
}

void Rozbalenie::nastav_zlomy(const std::vector<double> &zlomy_k)
{
    p.zlomy_k = zlomy_k;
    p.zlomy.clear();
    for (double z : zlomy_k)
        p.zlomy.push_back(p.x(z));
    p.useky = useky_zo_zlomov(p.x0, p.zlomy, p.x1);
}

double Rozbalenie::fx(double xd) const
{
    const double mm = p.x(xd);
    std::optional<int> i = p.usek(mm);
    if (!i) {
        double naj = std::numeric_limits<double>::infinity();
        for (int k = 0; k < int(p.useky.size()); ++k) {
            const auto &[a, b] = p.useky[std::size_t(k)];
            const double d = std::min(std::abs(mm - a), std::abs(mm - b));
            if (d < naj) {
                naj = d;
                i = k;
            }
        }
    }
    return p.X0 + (mm + pos[std::size_t(*i)]) / s;
}

bool Rozbalenie::ciara_zlomu(double x1, double x2) const
{
    if (!(std::abs(x1 - x2) < 0.001))
        return false;
    return std::any_of(p.zlomy_k.begin(), p.zlomy_k.end(), [&](double z) { return std::abs(x1 - z) < 0.02; });
}

void Rozbalenie::indexuj_konce()
{
    std::map<std::pair<long long, long long>, std::vector<const Seg *>> m;
    for (const Seg *g : plne_) {
        m[bunka_bodu(g->x1, g->y1)].push_back(g);
        const auto k2 = bunka_bodu(g->x2, g->y2);
        if (k2 != bunka_bodu(g->x1, g->y1))
            m[k2].push_back(g);
    }
    mriezka_.assign(m.begin(), m.end());
}

const std::vector<const Seg *> *Rozbalenie::bunka(long long i, long long j) const
{
    const auto it = std::lower_bound(mriezka_.begin(), mriezka_.end(), std::make_pair(i, j),
                                     [](const auto &e, const std::pair<long long, long long> &k) { return e.first < k; });
    if (it == mriezka_.end() || it->first != std::make_pair(i, j))
        return nullptr;
    return &it->second;
}

bool Rozbalenie::volny(double x, double y, const Seg *g) const
{
    auto blizko = [&](const Seg *g2) {
        return g2 != g && ((std::abs(x - g2->x1) < OKNO && std::abs(y - g2->y1) < OKNO) ||
                           (std::abs(x - g2->x2) < OKNO && std::abs(y - g2->y2) < OKNO));
    };
    if (mriezka_.empty())
        return std::none_of(plne_.begin(), plne_.end(), blizko);
    const auto [ci, cj] = bunka_bodu(x, y);
    for (long long i = ci - 1; i <= ci + 1; ++i)
        for (long long j = cj - 1; j <= cj + 1; ++j)
            if (const auto *b = bunka(i, j))
                if (std::any_of(b->begin(), b->end(), blizko))
                    return false;
    return true;
}

double Rozbalenie::mimo_priamky(double qx, double qy, const Seg &g) const
{
    const double ax = fx(g.x1), ay = g.y1, cx = fx(g.x2), cy = g.y2;
    return std::abs((cx - ax) * (qy - ay) - (cy - ay) * (qx - ax)) / std::hypot(cx - ax, cy - ay);
}

} // namespace detail

namespace detail {

// Merges pieces of one straight line that meet at an unfolded gap edge.
// Every joint links exactly two pieces (no third line of the linetype ends
// there), so the pieces form chains; each chain becomes one line running in
// the direction of its earliest piece, placed after the unmerged lines.
std::vector<Seg> zluc_kolinearne(std::vector<Seg> segs, const std::vector<double> &hrany)
{
    const int n = int(segs.size());
    auto pri_hrane = [&](double x, double tol) {
        return std::any_of(hrany.begin(), hrany.end(), [&](double h) { return std::abs(x - h) < tol; });
    };
    struct Koniec
    {
        int seg;
        int ktory; // 0 start, 1 end
        double x, y;
    };
    std::vector<Koniec> konce;
    for (int i = 0; i < n; ++i) {
        const Seg &g = segs[std::size_t(i)];
        if (pri_hrane(g.x1, 0.002))
            konce.push_back({i, 0, g.x1, g.y1});
        if (pri_hrane(g.x2, 0.002))
            konce.push_back({i, 1, g.x2, g.y2});
    }
    if (konce.size() < 2)
        return segs;
    std::stable_sort(konce.begin(), konce.end(), [](const Koniec &a, const Koniec &b) { return a.x < b.x; });
    // the pieces with an end at a joint: every end within 0.001 of the
    // joint lies within 0.002 of the gap edge
    auto pocet_pri = [&](double x, double y, const QString &typ) {
        std::set<int> videne;
        const auto od = std::lower_bound(konce.begin(), konce.end(), x - 0.002,
                                         [](const Koniec &k, double u) { return k.x < u; });
        for (auto it = od; it != konce.end() && it->x <= x + 0.002; ++it)
            if (segs[std::size_t(it->seg)].typ == typ && std::hypot(it->x - x, it->y - y) <= 0.001)
                videne.insert(it->seg);
        return int(videne.size());
    };
    std::vector<std::array<int, 2>> sused(std::size_t(n), {-1, -1});
    auto smer = [&](int i, bool otoc) {
        const Seg &g = segs[std::size_t(i)];
        return otoc ? std::make_pair(g.x1 - g.x2, g.y1 - g.y2) : std::make_pair(g.x2 - g.x1, g.y2 - g.y1);
    };
    for (std::size_t a = 0; a < konce.size(); ++a) {
        for (std::size_t b = a + 1; b < konce.size() && konce[b].x <= konce[a].x + 0.001; ++b) {
            const Koniec &ka = konce[a], &kb = konce[b];
            if (ka.seg == kb.seg)
                continue;
            const Seg &ga = segs[std::size_t(ka.seg)], &gb = segs[std::size_t(kb.seg)];
            if (ga.typ != gb.typ || std::hypot(ka.x - kb.x, ka.y - kb.y) > 0.001)
                continue;
            if (!pri_hrane(ka.x, 0.001) && !pri_hrane(kb.x, 0.001))
                continue;
            if (sused[std::size_t(ka.seg)][std::size_t(ka.ktory)] >= 0 ||
                sused[std::size_t(kb.seg)][std::size_t(kb.ktory)] >= 0)
                continue;
            // piece a runs into the joint, piece b runs out of it
            const auto u1 = smer(ka.seg, ka.ktory == 0);
            const auto u2 = smer(kb.seg, kb.ktory == 1);
            const double l1 = std::hypot(u1.first, u1.second), l2 = std::hypot(u2.first, u2.second);
            if (l1 < 1e-9 || l2 < 1e-9)
                continue;
            if (std::abs(u1.first * u2.second - u1.second * u2.first) > 0.001 * l1 * l2)
                continue;
            if (u1.first * u2.first + u1.second * u2.second <= 0.0)
                continue;
            if (pocet_pri(ka.x, ka.y, ga.typ) != 2)
                continue;
            sused[std::size_t(ka.seg)][std::size_t(ka.ktory)] = kb.seg;
            sused[std::size_t(kb.seg)][std::size_t(kb.ktory)] = ka.seg;
        }
    }
    std::vector<char> hotovy(std::size_t(n), 0);
    std::vector<Seg> out, zlucene;
    for (int i = 0; i < n; ++i) {
        if (hotovy[std::size_t(i)])
            continue;
        if (sused[std::size_t(i)][0] < 0 && sused[std::size_t(i)][1] < 0) {
            out.push_back(segs[std::size_t(i)]);
            continue;
        }
        // i is the earliest piece of its chain: walk back from its start and
        // on from its end, keeping i's direction.
        auto chod = [&](int od, int koniec_od) {
            // from segment `od` leaving through its end `koniec_od`; returns
            // the far point of the chain in that direction
            int cur = od, kon = koniec_od;
            std::pair<double, double> bod;
            while (true) {
                hotovy[std::size_t(cur)] = 1;
                const Seg &g = segs[std::size_t(cur)];
                bod = kon == 1 ? std::make_pair(g.x2, g.y2) : std::make_pair(g.x1, g.y1);
                const int dalsi = sused[std::size_t(cur)][std::size_t(kon)];
                if (dalsi < 0 || hotovy[std::size_t(dalsi)])
                    break;
                // the next piece touches cur at one of its ends; leave by the other
                const int vstup = sused[std::size_t(dalsi)][0] == cur ? 0 : 1;
                cur = dalsi;
                kon = 1 - vstup;
            }
            return bod;
        };
        hotovy[std::size_t(i)] = 1;
        const auto zac = chod(i, 0);
        hotovy[std::size_t(i)] = 0;
        const auto kon = chod(i, 1);
        zlucene.push_back({zac.first, zac.second, kon.first, kon.second, segs[std::size_t(i)].typ});
    }
    out.insert(out.end(), zlucene.begin(), zlucene.end());
    return out;
}

} // namespace detail

namespace {
using detail::Rozbalenie;
using detail::zluc_kolinearne;
} // namespace

TPohladPtr _rozbal_zlomy(const TPohladPtr &v, double s, double celkom, const std::optional<std::vector<double>> &zlomy_k,
                         const std::optional<PosunyUsekov> &posuny, std::vector<ZahodenaCiara> *zahodene)
{
    if (!v || s == 0.0 || !_ma_obrys(*v))
        return v;
    Rozbalenie rb(v, s);
    Pohlad11 &p = rb.p;
    if (zlomy_k)
        rb.nastav_zlomy(*zlomy_k);
    if (p.zlomy.empty())
        return v;
    const std::size_t n = p.useky.size();

    // segment shifts
    PosunyUsekov sh;
    if (posuny && !posuny->empty()) {
        sh = *posuny;
    } else {
        dxf_diery::VstupPosunov vp;
        vp.useky = p.useky;
        vp.pocet_zlomov = int(p.zlomy.size());
        for (const Kota &k : p.vod)
            vp.vod.push_back({k.a.x, k.b.x, k.hodnota});
        vp.x0 = p.x0;
        vp.x1 = p.x1;
        vp.usek = [&p](double x) { return p.usek(x); };
        const dxf_diery::Posuny ps = dxf_diery::posuny_z_kot(vp, celkom);
        if (!ps.posuny || ps.zvysok > 1.0)
            return nullptr;
        sh = *ps.posuny;
    }
    if (sh.size() != n || std::any_of(sh.begin(), sh.end(), [](const auto &x) { return !x.has_value(); }))
        return nullptr;
    rb.pos.clear();
    for (const auto &x : sh)
        rb.pos.push_back(*x);
    std::vector<double> &pos = rb.pos;

    auto xl_ = [&](std::size_t i) { return p.X0 + p.useky[i].second / s; };
    auto xp_ = [&](std::size_t i) { return p.X0 + p.useky[i + 1].first / s; };

    // shifts made exact by a slanted edge across each break
    {
        std::vector<const Seg *> nesvisle;
        for (const Seg *g : rb.plne_)
            if (std::abs(g->x2 - g->x1) >= 1e-6)
                nesvisle.push_back(g);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double xl = xl_(i), xp = xp_(i);
            auto prvy_pri = [](const Seg *g, double x) -> std::optional<double> {
                if (std::abs(g->x1 - x) < 0.02)
                    return g->y1;
                if (std::abs(g->x2 - x) < 0.02)
                    return g->y2;
                return std::nullopt;
            };
            std::vector<std::pair<const Seg *, double>> vpravo;
            for (const Seg *g : nesvisle)
                if (const auto y = prvy_pri(g, xp))
                    vpravo.emplace_back(g, *y);
            bool hotovo = false;
            for (const Seg *g1 : nesvisle) {
                const double k1 = Rozbalenie::sklon(*g1);
                if (std::abs(k1) < 0.2)
                    continue;
                const auto y1 = prvy_pri(g1, xl);
                if (!y1)
                    continue;
                for (const auto &[g2, y2] : vpravo) {
                    if (g2 == g1)
                        continue;
                    if (std::abs(k1 - Rozbalenie::sklon(*g2)) > 0.01 * std::max(1.0, std::abs(k1)))
                        continue;
                    const double L = (y2 - *y1) / k1 * s;
                    const double d = p.useky[i].second + pos[i] + L - p.useky[i + 1].first;
                    if (std::abs(d - pos[i + 1]) <= 1.0)
                        pos[i + 1] = d;
                    hotovo = true;
                    break;
                }
                if (hotovo)
                    break;
            }
        }
    }

    auto w = std::make_shared<TPohlad>(*v);
    // lines
    w->segs.clear();
    w->segs.reserve(v->segs.size() + 4 * (n - 1));
    double dY0 = 1e300, dY1 = -1e300;
    for (const Seg *g : rb.plne_)
        if (!rb.ciara_zlomu(g->x1, g->x2)) {
            dY0 = std::min({dY0, g->y1, g->y2});
            dY1 = std::max({dY1, g->y1, g->y2});
        }
    std::vector<double> zahodene_x;
    for (const Seg &g : v->segs) {
        if (rb.ciara_zlomu(g.x1, g.x2)) {
            // a full line inside the outline's height may be a true end or
            // notch edge standing on the break: the caller names it
            if (zahodene && _plna(g.typ) && std::min(g.y1, g.y2) >= dY0 - 0.02 &&
                std::max(g.y1, g.y2) <= dY1 + 0.02) {
                const double x = zaokr((rb.fx(g.x1) - p.X0) * s, 1);
                if (std::none_of(zahodene_x.begin(), zahodene_x.end(), [&](double u) { return u == x; }))
                    zahodene_x.push_back(x);
            }
            continue;
        }
        w->segs.push_back({rb.fx(g.x1), g.y1, rb.fx(g.x2), g.y2, g.typ});
    }
    if (zahodene)
        for (double x : zahodene_x)
            zahodene->push_back({x});

    // bridges across every break
    std::vector<const Seg *> vod, sik;
    for (const Seg &g : v->segs) {
        if (std::abs(g.y1 - g.y2) < 0.001)
            vod.push_back(&g);
    }
    for (const Seg *g : rb.plne_)
        if (std::abs(g->x2 - g->x1) > 1e-6 && std::abs(g->y2 - g->y1) > 0.001)
            sik.push_back(g);
    rb.indexuj_konce();
    // free ends of every slanted line (independent of the break)
    std::vector<std::array<bool, 2>> volne(sik.size());
    for (std::size_t q = 0; q < sik.size(); ++q)
        volne[q] = {rb.volny(sik[q]->x1, sik[q]->y1, sik[q]), rb.volny(sik[q]->x2, sik[q]->y2, sik[q])};
    std::vector<double> sklony(sik.size());
    for (std::size_t q = 0; q < sik.size(); ++q)
        sklony[q] = Rozbalenie::sklon(*sik[q]);
    std::vector<double> hrany;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double xl = xl_(i), xp = xp_(i);
        const double hl = p.X0 + (p.useky[i].second + pos[i]) / s;
        const double hp = p.X0 + (p.useky[i + 1].first + pos[i + 1]) / s;
        hrany.push_back(hl);
        hrany.push_back(hp);
        // horizontal edges
        std::vector<const Seg *> pri_xp;
        for (const Seg *h : vod)
            if (std::abs(h->x1 - xp) < 0.02 || std::abs(h->x2 - xp) < 0.02)
                pri_xp.push_back(h);
        for (const Seg *g : vod) {
            if (!(std::abs(g->x1 - xl) < 0.02 || std::abs(g->x2 - xl) < 0.02))
                continue;
            const bool ma = std::any_of(pri_xp.begin(), pri_xp.end(), [&](const Seg *h) {
                return std::abs(h->y1 - g->y1) < 0.001 && h->typ == g->typ;
            });
            if (ma)
                w->segs.push_back({hl, g->y1, hp, g->y1, g->typ});
        }
        // slanted edges
        const double tol = 0.6 / s;
        for (std::size_t q1 = 0; q1 < sik.size(); ++q1) {
            const Seg *g1 = sik[q1];
            std::optional<std::pair<double, double>> e1;
            const std::array<std::pair<double, double>, 2> k1{{{g1->x1, g1->y1}, {g1->x2, g1->y2}}};
            for (int e = 0; e < 2; ++e)
                if (k1[std::size_t(e)].first <= xl + 0.02 && volne[q1][std::size_t(e)])
                    if (!e1 || k1[std::size_t(e)] > *e1)
                        e1 = k1[std::size_t(e)];
            if (!e1)
                continue;
            const double pax = rb.fx(e1->first), pay = e1->second;
            std::optional<std::pair<std::pair<double, double>, std::size_t>> vyber;
            for (std::size_t q2 = 0; q2 < sik.size(); ++q2) {
                if (q2 == q1 || !(std::abs(sklony[q1] - sklony[q2]) < 0.02))
                    continue;
                const Seg *g2 = sik[q2];
                std::optional<std::pair<double, double>> e2;
                const std::array<std::pair<double, double>, 2> k2{{{g2->x1, g2->y1}, {g2->x2, g2->y2}}};
                for (int e = 0; e < 2; ++e)
                    if (k2[std::size_t(e)].first >= xp - 0.02 && volne[q2][std::size_t(e)])
                        if (!e2 || k2[std::size_t(e)] < *e2)
                            e2 = k2[std::size_t(e)];
                if (!e2)
                    continue;
                if (rb.mimo_priamky(rb.fx(e2->first), e2->second, *g1) > tol || rb.mimo_priamky(pax, pay, *g2) > tol)
                    continue;
                if (!vyber || e2->first < vyber->first.first)
                    vyber = std::make_pair(*e2, q2);
            }
            if (!vyber)
                continue;
            const auto [e2, q2] = *vyber;
            bool treti = false;
            for (std::size_t q3 = 0; q3 < sik.size() && !treti; ++q3) {
                if (q3 == q1 || q3 == q2 || !(std::abs(sklony[q3] - sklony[q1]) < 0.02))
                    continue;
                for (double x : {sik[q3]->x1, sik[q3]->x2})
                    if (e1->first + 0.02 < x && x < e2.first - 0.02)
                        treti = true;
            }
            if (treti)
                continue;
            w->segs.push_back({pax, pay, rb.fx(e2.first), e2.second, g1->typ});
        }
    }
    w->segs = zluc_kolinearne(std::move(w->segs), hrany);

    for (Oblk &a : w->arcs)
        a.cx = rb.fx(a.cx);
    for (SkupinaDier &g : w->bolty) {
        for (KruhTyp &k : g.kruhy)
            k.cx = rb.fx(k.cx);
        for (Usecka &c : g.ciary) {
            c.x1 = rb.fx(c.x1);
            c.x2 = rb.fx(c.x2);
        }
        for (Kruh &k : g.oblukyg)
            k.cx = rb.fx(k.cx);
    }
    for (Kota &k : w->koty) {
        if (k.vodorovna) {
            k.a.x = rb.fx(k.a.x);
            k.b.x = rb.fx(k.b.x);
        } else {
            k.ciara = rb.fx(k.ciara);
        }
    }
    for (TextBod &t : w->znacky_dier_geo)
        if (t.x)
            t.x = rb.fx(*t.x);
    return w;
}

// ------------------------------------------------------------------ size from segment dimensions

std::optional<double> _celkom_z_kot(const TPohladPtr &v, double s)
{
    if (!v || s == 0.0 || !_ma_obrys(*v))
        return std::nullopt;
    const Pohlad11 p(v, s);
    const int n = int(p.useky.size());
    if (n < 2)
        return std::nullopt;
    std::vector<std::pair<std::vector<double>, double>> riadky;
    for (const Kota &k : p.vod) {
        const auto ia = p.usek(k.a.x), ib = p.usek(k.b.x);
        if (!ia || !ib)
            continue;
        std::vector<double> r(std::size_t(n), 0.0);
        r[std::size_t(*ib)] += 1.0;
        r[std::size_t(*ia)] -= 1.0;
        riadky.emplace_back(std::move(r), k.hodnota - (k.b.x - k.a.x));
    }
    {
        std::vector<double> r(std::size_t(n), 0.0);
        r[0] = 1.0;
        riadky.emplace_back(std::move(r), 0.0);
    }
    Eigen::MatrixXd A(Eigen::Index(riadky.size()), n);
    Eigen::VectorXd B(static_cast<Eigen::Index>(riadky.size()));
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        for (int j = 0; j < n; ++j)
            A(Eigen::Index(i), j) = riadky[i].first[std::size_t(j)];
        B(Eigen::Index(i)) = riadky[i].second;
    }
    if (hodnost(A) < n)
        return std::nullopt;
    const Eigen::VectorXd sol = najmensie_stvorce(A, B);
    if ((A * sol - B).cwiseAbs().maxCoeff() > 1.0)
        return std::nullopt;
    return p.x1 + sol(n - 1);
}

// ------------------------------------------------------------------ unfolding with a candidate size

std::pair<TPohladPtr, std::optional<double>> _rozbal_smer(const TPohladPtr &v, double s,
                                                          const std::vector<std::optional<double>> &kandidati)
{
    if (!v || s == 0.0 || !_ma_obrys(*v))
        return {v, std::nullopt};
    const Pohlad11 p(v, s);
    if (p.zlomy.empty())
        return {v, std::nullopt};
    const double tol = 0.6 / s;
    std::vector<double> cez;
    bool kriz = false;
    for (const Kota &k : v->koty) {
        if (!k.vodorovna)
            continue;
        if (std::abs(std::min(k.a.x, k.b.x) - p.X0) <= tol && std::abs(std::max(k.a.x, k.b.x) - p.X1) <= tol)
            cez.push_back(k.hodnota);
        if (p.usek(p.x(k.a.x)) != p.usek(p.x(k.b.x)))
            kriz = true;
    }
    std::optional<double> celkom;
    if (kriz && cez.empty())
        celkom = _celkom_z_kot(v, s);
    std::vector<std::optional<double>> kand(cez.begin(), cez.end());
    if (celkom && *celkom != 0.0)
        kand.push_back(zaokr(*celkom, 2));
    if (kriz)
        kand.insert(kand.end(), kandidati.begin(), kandidati.end());
    std::vector<double> skusane;
    for (const auto &c : kand) {
        const auto w = kladne(c);
        if (!w || std::find(skusane.begin(), skusane.end(), *w) != skusane.end())
            continue;
        skusane.push_back(*w);
        if (auto r = _rozbal_zlomy(v, s, *w))
            return {r, *w};
    }
    return {nullptr, std::nullopt};
}

// ------------------------------------------------------------------ height unfolding

namespace detail {

VyskaPohladu::VyskaPohladu(std::shared_ptr<const TPohlad> t_, double s_, const std::vector<double> &zk)
    : t(std::move(t_)), s(s_), p(t, s_)
{
    p.zlomy_k = zk;
    p.zlomy.clear();
    for (double z : zk)
        p.zlomy.push_back(p.x(z));
    p.useky = useky_zo_zlomov(p.x0, p.zlomy, p.x1);
    n = int(p.useky.size());
    Y0 = p.X0;
    Y1 = p.X1;
}

std::optional<std::vector<double>> VyskaPohladu::posuny(double c) const
{
    const std::size_t m = rov.size() + 2;
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(Eigen::Index(m), n);
    Eigen::VectorXd B(static_cast<Eigen::Index>(m));
    for (std::size_t q = 0; q < rov.size(); ++q) {
        A(Eigen::Index(q), rov[q].j) += 1.0;
        A(Eigen::Index(q), rov[q].i) -= 1.0;
        B(Eigen::Index(q)) = rov[q].d;
    }
    A(Eigen::Index(rov.size()), n - 1) = 1.0;
    B(Eigen::Index(rov.size())) = c - p.x1;
    A(Eigen::Index(rov.size() + 1), 0) = 1000.0;
    B(Eigen::Index(rov.size() + 1)) = -p.x0 * 1000.0;

    std::set<int> urc{0, n - 1};
    for (bool zmena = true; zmena;) {
        zmena = false;
        for (const Rovnica &e : rov)
            if (urc.count(e.i) != urc.count(e.j)) {
                urc.insert(e.i);
                urc.insert(e.j);
                zmena = true;
            }
    }
    const auto prazdny_ = prazdny_fn ? prazdny_fn : [this](int k) { return prazdny(k); };
    for (int k = 0; k < n; ++k)
        if (!urc.count(k) && !prazdny_(k))
            return std::nullopt;
    const std::vector<int> cols(urc.begin(), urc.end());
    Eigen::MatrixXd Ac(Eigen::Index(m), Eigen::Index(cols.size()));
    for (std::size_t q = 0; q < cols.size(); ++q)
        Ac.col(Eigen::Index(q)) = A.col(cols[q]);
    const Eigen::VectorXd sol = najmensie_stvorce(Ac, B);
    Eigen::VectorXd res = (Ac * sol - B).cwiseAbs();
    res(Eigen::Index(m - 1)) /= 1000.0;
    if (res.maxCoeff() > 1.0)
        return std::nullopt;
    std::vector<std::optional<double>> pos(static_cast<std::size_t>(n));
    for (std::size_t q = 0; q < cols.size(); ++q)
        pos[std::size_t(cols[q])] = sol(Eigen::Index(q));
    const auto &u = p.useky;
    for (int k = 0; k < n;) {
        if (pos[std::size_t(k)]) {
            ++k;
            continue;
        }
        int j = k + 1;
        while (!pos[std::size_t(j)])
            ++j;
        const double start = u[std::size_t(k - 1)].second + *pos[std::size_t(k - 1)];
        const double stop = u[std::size_t(j)].first + *pos[std::size_t(j)];
        double kreslene = 0.0;
        for (int q = k; q < j; ++q)
            kreslene += u[std::size_t(q)].second - u[std::size_t(q)].first;
        const double mez = (stop - start - kreslene) / double(j - k + 1);
        double x = start;
        for (int q = k; q < j; ++q) {
            x += mez;
            pos[std::size_t(q)] = x - u[std::size_t(q)].first;
            x += u[std::size_t(q)].second - u[std::size_t(q)].first;
        }
        k = j;
    }
    for (int k = 0; k + 1 < n; ++k)
        if (u[std::size_t(k + 1)].first + *pos[std::size_t(k + 1)] <
            u[std::size_t(k)].second + *pos[std::size_t(k)] - 0.6)
            return std::nullopt;
    std::vector<double> out;
    out.reserve(pos.size());
    for (const auto &x : pos)
        out.push_back(*x);
    return out;
}

bool VyskaPohladu::prazdny(int k) const
{
    const auto &[zac, kon] = p.useky[std::size_t(k)];
    const double a_ = Y0 + zac / s + 0.05;
    const double b_ = Y0 + kon / s - 0.05;
    auto dnu = [&](double x) { return a_ < x && x < b_; };
    std::map<std::pair<double, double>, std::vector<const Seg *>> konce;
    for (const Seg &g : t->segs) {
        if (_os(g.typ))
            continue;
        konce[{zaokr(g.x1, 3), zaokr(g.y1, 3)}].push_back(&g);
        konce[{zaokr(g.x2, 3), zaokr(g.y2, 3)}].push_back(&g);
    }
    for (const auto &[bod, ciary] : konce) {
        if (!dnu(bod.first))
            continue;
        bool rovny = ciary.size() >= 2;
        const Seg &a = *ciary.front();
        const double ux = a.x2 - a.x1, uy = a.y2 - a.y1;
        for (std::size_t i = 1; i < ciary.size() && rovny; ++i) {
            const Seg &c = *ciary[i];
            const double vx = c.x2 - c.x1, vy = c.y2 - c.y1;
            rovny = std::abs(ux * vy - uy * vx) <= 0.001 * std::hypot(ux, uy) * std::hypot(vx, vy);
        }
        if (!rovny)
            return false;
    }
    for (const SkupinaDier &g : t->bolty) {
        for (const KruhTyp &c : g.kruhy)
            if (dnu(c.cx))
                return false;
        for (const Kruh &c : g.oblukyg)
            if (dnu(c.cx))
                return false;
        for (const Usecka &c : g.ciary)
            if (dnu(c.x1) || dnu(c.x2))
                return false;
    }
    for (const Oblk &a : t->arcs)
        if (dnu(a.cx))
            return false;
    for (const Kota &kt : t->koty)
        if (kt.vodorovna && (dnu(kt.a.x) || dnu(kt.b.x)))
            return false;
    return true;
}

} // namespace detail

std::vector<TPohladPtr> _rozbal_vysku(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
                                      std::optional<double> mierka)
{
    std::vector<TPohladPtr> out;
    out.reserve(vs.size());
    for (const TPohladPtr &tv : vs) {
        const ZlomyY zl = _zlomy_y(*tv);
        if (zl.empty()) {
            out.push_back(tv);
            continue;
        }
        auto nechaj = [&](const QString &dovod) {
            r.info << QStringLiteral("pohľad %1: prelomený naprieč výškou — %2, ostáva prelomený").arg(tv->vid, dovod);
            out.push_back(tv);
        };
        const auto s = _mierka_pohladu(*tv, mierka, {r.h, r.b});
        if (!s || *s == 0.0) {
            nechaj(QStringLiteral("bez mierky"));
            continue;
        }
        auto t = std::make_shared<TPohlad>(_transponuj(*tv));
        std::vector<double> zk;
        for (const auto &[a, b] : zl)
            zk.insert(zk.end(), {a, b});
        detail::VyskaPohladu vp(t, *s, zk);
        const Pohlad11 &p = vp.p;
        const int n = vp.n;
        double kresl = 0.0;
        for (const auto &[a, b] : p.useky)
            kresl += b - a;
        for (const Kota &k : p.vod) {
            const auto ia = p.usek(k.a.x), ib = p.usek(k.b.x);
            if (ia && ib && *ia != *ib)
                vp.rov.push_back({*ia, *ib, k.hodnota - (k.b.x - k.a.x)});
        }
        std::vector<const Seg *> plne_t;
        for (const Seg &g : t->segs)
            if (_plna(g.typ))
                plne_t.push_back(&g);
        const std::vector<double> zl_x = Pohlad11(tv, *s).zlomy_k;
        for (int k = 0; k + 1 < n; ++k) {
            const double xl = zk[std::size_t(2 * k)], xp = zk[std::size_t(2 * k + 1)];
            for (const Seg *g1 : plne_t) {
                std::vector<std::pair<double, double>> e1;
                for (const auto &[x, y] : {std::pair{g1->x1, g1->y1}, std::pair{g1->x2, g1->y2}})
                    if (std::abs(x - xl) < 0.02)
                        e1.emplace_back(x, y);
                const double d1 = g1->x2 - g1->x1;
                if (e1.empty() || std::abs(d1) < 1e-6 || std::abs(g1->y2 - g1->y1) < 0.02 * std::abs(d1))
                    continue;
                const double k1 = (g1->y2 - g1->y1) / d1;
                const Seg *g2 = nullptr;
                for (const Seg *h : plne_t) {
                    if (h == g1 || std::abs(h->x2 - h->x1) <= 1e-6)
                        continue;
                    if (std::abs((h->y2 - h->y1) / (h->x2 - h->x1) - k1) > 0.01 * std::max(1.0, std::abs(k1)))
                        continue;
                    if (std::abs(h->x1 - xp) < 0.02 || std::abs(h->x2 - xp) < 0.02) {
                        g2 = h;
                        break;
                    }
                }
                if (!g2)
                    continue;
                const double y2 = std::abs(g2->x1 - xp) < 0.02 ? g2->y1 : g2->y2;
                const double ya = std::min(e1.front().second, y2), yb = std::max(e1.front().second, y2);
                if (std::any_of(zl_x.begin(), zl_x.end(), [&](double z) { return ya < z && z < yb; }))
                    continue;
                const double medzera = (y2 - e1.front().second) / k1 * *s;
                vp.rov.push_back({k, k + 1,
                                  p.useky[std::size_t(k)].second + medzera - p.useky[std::size_t(k + 1)].first});
                break;
            }
        }
        const bool cez = !vp.rov.empty();
        std::vector<double> cele;
        for (const Kota &k : tv->koty)
            if (!k.vodorovna && std::abs(std::min(k.a.y, k.b.y) - vp.Y0) < 0.05 &&
                std::abs(std::max(k.a.y, k.b.y) - vp.Y1) < 0.05)
                cele.push_back(k.hodnota);
        std::vector<double> kandidati;
        for (double c : cele)
            if (std::find(kandidati.begin(), kandidati.end(), c) == kandidati.end())
                kandidati.push_back(c);
        const bool plech = r.kod == QLatin1String("B");
        // equal nominal sizes (a square section, a square plate) are one candidate
        for (double c : {r.h, plech ? r.dlzka : r.b})
            if (c != 0.0 && std::find(kandidati.begin(), kandidati.end(), c) == kandidati.end())
                kandidati.push_back(c);
        std::vector<double> kand;
        std::map<double, std::vector<double>> pos_k;
        for (double c : kandidati) {
            if (c < kresl - 0.6)
                continue;
            if (auto ps = vp.posuny(c)) {
                kand.push_back(c);
                pos_k[c] = std::move(*ps);
            }
        }
        // (an unknown flange thickness of 0 would take the outline's own edges
        // for flange lines)
        if (kand.size() > 1 && cele.empty() && !cez && (r.kod == QLatin1String("I") || r.kod == QLatin1String("U")) &&
            r.tf > 0.0 &&
            std::find(kand.begin(), kand.end(), r.h) != kand.end()) {
            std::set<double> hl, hl_h;
            for (const Seg &g : tv->segs)
                if (_plna(g.typ) && std::abs(g.y1 - g.y2) < 0.001) {
                    hl.insert(zaokr((g.y1 - vp.Y0) * *s, 1));
                    hl_h.insert(zaokr((vp.Y1 - g.y1) * *s, 1));
                }
            auto pri_tf = [&](const std::set<double> &m) {
                return std::any_of(m.begin(), m.end(), [&](double u) { return std::abs(u - r.tf) <= 0.3; });
            };
            if (pri_tf(hl) && pri_tf(hl_h))
                kand = {r.h};
        }
        if (!(kand.size() == 1 || (!kand.empty() && (!cele.empty() || cez)))) {
            nechaj(kand.empty() ? QStringLiteral("výška sa s kótami nezhoduje")
                                : QStringLiteral("viac výšok je možných a kóty nerozhodnú"));
            continue;
        }
        const double vyska = kand.front();
        std::vector<ZahodenaCiara> zahodene;
        PosunyUsekov ps;
        for (double x : pos_k[vyska])
            ps.push_back(x);
        const TPohladPtr w = _rozbal_zlomy(t, *s, vyska, zk, ps, &zahodene);
        if (!w || w == t) {
            nechaj(QStringLiteral("rozbalenie zlyhalo"));
            continue;
        }
        auto spat = std::make_shared<TPohlad>(_transponuj(*w));
        for (const ZahodenaCiara &z : zahodene)
            r.varovania << QStringLiteral("pohľad %1: plná čiara y=%2 pri zlome naprieč výškou vynechaná ako čiara "
                                          "zlomu — overiť hranu")
                               .arg(tv->vid, cisla::g(z.x_mm));
        r.info << QStringLiteral("pohľad %1: prelomený naprieč výškou — rozbalený na %2").arg(tv->vid, cisla::g(vyska));
        out.push_back(std::move(spat));
    }
    return out;
}

// ------------------------------------------------------------------ slanted edges across breaks

std::vector<Seg> _sikme_cez_zlomy(const std::vector<Seg> &plne, const std::vector<double> &zlomy_k, double tol)
{
    std::vector<Seg> out = plne;
    auto v_out = [&](const Seg &g) { return std::find(out.begin(), out.end(), g) != out.end(); };
    auto odober = [&](const Seg &g) {
        const auto it = std::find(out.begin(), out.end(), g);
        if (it != out.end())
            out.erase(it);
    };
    auto sikma = [](const Seg &g) { return std::abs(g.x2 - g.x1) >= 1e-6 && std::abs(g.y2 - g.y1) >= 0.001; };
    for (std::size_t z = 0; z + 1 < zlomy_k.size(); z += 2) {
        const double xl = zlomy_k[z], xp = zlomy_k[z + 1];
        const std::vector<Seg> snimka = out;
        for (const Seg &g1 : snimka) {
            if (!v_out(g1) || !sikma(g1))
                continue;
            const double k1 = (g1.y2 - g1.y1) / (g1.x2 - g1.x1);
            std::vector<std::pair<double, double>> e1, f1;
            for (const auto &b : {std::pair{g1.x1, g1.y1}, std::pair{g1.x2, g1.y2}}) {
                if (std::abs(b.first - xl) < tol)
                    e1.push_back(b);
                if (b.first < xl - tol)
                    f1.push_back(b);
            }
            if (e1.empty() || f1.empty())
                continue;
            const std::vector<Seg> snimka2 = out;
            for (const Seg &g2 : snimka2) {
                if (g2 == g1 || !v_out(g2) || !sikma(g2))
                    continue;
                const double k2 = (g2.y2 - g2.y1) / (g2.x2 - g2.x1);
                std::vector<std::pair<double, double>> e2, f2;
                for (const auto &b : {std::pair{g2.x1, g2.y1}, std::pair{g2.x2, g2.y2}}) {
                    if (std::abs(b.first - xp) < tol)
                        e2.push_back(b);
                    if (b.first > xp + tol)
                        f2.push_back(b);
                }
                if (e2.empty() || f2.empty() || std::abs(k1 - k2) > 0.02 * std::max(1.0, std::abs(k1)) ||
                    (e2.front().second - e1.front().second) * k1 < 0.0)
                    continue;
                const Seg spoj{f1.front().first, f1.front().second, f2.front().first, f2.front().second, g1.typ};
                odober(g1);
                odober(g2);
                out.push_back(spoj);
                break;
            }
        }
    }
    return out;
}

bool _hrana_cez_zlom(const TPohladPtr &v, double s, double t)
{
    if (!v || !_ma_obrys(*v))
        return false;
    const Pohlad11 p(v, s);
    const std::array<double, 4> urovne{p.Y0, p.Y1, p.Y0 + t / s, p.Y1 - t / s};
    for (const Seg &g : p.plne) {
        if (std::abs(g.y1 - g.y2) >= 0.001)
            continue;
        if (std::any_of(urovne.begin(), urovne.end(), [&](double u) { return std::abs(g.y1 - u) <= 0.05; }))
            continue;
        for (double x : {g.x1, g.x2})
            if (std::any_of(p.zlomy_k.begin(), p.zlomy_k.end(), [&](double z) { return std::abs(x - z) < 0.02; }))
                return true;
    }
    return false;
}

// ------------------------------------------------------------------ features without dimension

std::vector<BehBezKoty> _prvky_bez_koty(const Pohlad11 &p, const PosunyUsekov &posuny, double tol,
                                        const std::vector<std::pair<double, double>> &pasy)
{
    if (posuny.empty() || std::all_of(posuny.begin(), posuny.end(), [](const auto &x) { return x.has_value(); }))
        return {};
    const TPohlad &v = *p.view;
    auto na_okraji = [&](double y) { return std::min(std::abs(y - p.Y0), std::abs(y - p.Y1)) <= tol; };
    auto v_pase = [&](double ya, double yb) {
        const double lo = std::min(ya, yb), hi = std::max(ya, yb);
        return std::any_of(pasy.begin(), pasy.end(),
                           [&](const auto &b) { return b.first - tol <= lo && hi <= b.second + tol; });
    };
    std::set<std::array<double, 4>> diery;
    for (const SkupinaDier &g : v.bolty)
        for (const Usecka &c : g.ciary)
            diery.insert({zaokr(c.x1, 4), zaokr(c.y1, 4), zaokr(c.x2, 4), zaokr(c.y2, 4)});
    std::vector<const Seg *> vod, ine;
    for (const Seg &g : v.segs) {
        if (_os(g.typ) || std::hypot(g.x2 - g.x1, g.y2 - g.y1) <= 0.0001)
            continue;
        if (diery.count({zaokr(g.x1, 4), zaokr(g.y1, 4), zaokr(g.x2, 4), zaokr(g.y2, 4)}))
            continue;
        if (std::abs(g.y1 - g.y2) < std::max(0.001, 0.0005 * std::abs(g.x1 - g.x2)))
            vod.push_back(&g);
        else
            ine.push_back(&g);
    }
    std::stable_sort(vod.begin(), vod.end(),
                     [](const Seg *a, const Seg *b) { return (a->y1 + a->y2) / 2.0 < (b->y1 + b->y2) / 2.0; });
    std::vector<std::pair<double, std::vector<std::pair<double, double>>>> urovne;
    for (const Seg *g : vod) {
        const double ym = (g->y1 + g->y2) / 2.0;
        if (urovne.empty() || ym - urovne.back().first > 0.001)
            urovne.push_back({ym, {}});
        urovne.back().second.emplace_back(std::min(g->x1, g->x2), std::max(g->x1, g->x2));
    }
    std::vector<std::pair<double, double>> konce_h; // (x, level y)
    for (auto &[y, kusy] : urovne) {
        std::sort(kusy.begin(), kusy.end());
        double od = kusy.front().first, po = kusy.front().second;
        for (std::size_t i = 1; i < kusy.size(); ++i) {
            if (kusy[i].first <= po + 0.001) {
                po = std::max(po, kusy[i].second);
            } else {
                konce_h.emplace_back(od, y);
                konce_h.emplace_back(po, y);
                od = kusy[i].first;
                po = kusy[i].second;
            }
        }
        konce_h.emplace_back(od, y);
        konce_h.emplace_back(po, y);
    }
    struct Nalez
    {
        int i;
        double xmin, xmax;
        bool okraj, pas;
    };
    std::vector<Nalez> nalezy;
    const std::size_t pocet = std::min(posuny.size(), p.useky.size());
    for (std::size_t i = 0; i < pocet; ++i) {
        if (posuny[i])
            continue;
        const double ka = p.X0 + p.useky[i].first / p.s, kb = p.X0 + p.useky[i].second / p.s;
        std::vector<std::tuple<double, bool, bool>> body;
        for (const auto &[x, y] : konce_h)
            if (ka + tol < x && x < kb - tol)
                body.emplace_back(x, na_okraji(y), v_pase(y, y));
        for (const Seg *g : ine) {
            if (!(std::max(g->x1, g->x2) > ka + tol && std::min(g->x1, g->x2) < kb - tol))
                continue;
            const bool o = na_okraji(g->y1) || na_okraji(g->y2), ps = v_pase(g->y1, g->y2);
            body.emplace_back(std::min(std::max(g->x1, ka), kb), o, ps);
            body.emplace_back(std::min(std::max(g->x2, ka), kb), o, ps);
        }
        for (const Oblk &a : v.arcs) {
            if (!(ka + tol < a.cx && a.cx < kb - tol))
                continue;
            const bool o = (a.cy - a.r <= p.Y0 + tol) || (a.cy + a.r >= p.Y1 - tol);
            const bool ps = v_pase(a.cy - a.r, a.cy + a.r);
            body.emplace_back(std::max(a.cx - a.r, ka), o, ps);
            body.emplace_back(std::min(a.cx + a.r, kb), o, ps);
        }
        if (body.empty())
            continue;
        Nalez nl{int(i), 1e300, -1e300, false, true};
        for (const auto &[x, o, ps] : body) {
            nl.xmin = std::min(nl.xmin, x);
            nl.xmax = std::max(nl.xmax, x);
            nl.okraj = nl.okraj || o;
            nl.pas = nl.pas && ps;
        }
        nalezy.push_back(nl);
    }
    std::vector<BehBezKoty> out;
    for (const Nalez &nl : nalezy) {
        if (!out.empty() && out.back().posledny == nl.i - 1) {
            BehBezKoty &b = out.back();
            b.posledny = nl.i;
            b.x_do = std::max(b.x_do, nl.xmax);
            b.na_okraji = b.na_okraji || nl.okraj;
            b.v_pase = b.v_pase && nl.pas;
        } else {
            out.push_back({nl.i, nl.i, nl.xmin, nl.xmax, nl.okraj, nl.pas});
        }
    }
    return out;
}

} // namespace tekla_dxf
