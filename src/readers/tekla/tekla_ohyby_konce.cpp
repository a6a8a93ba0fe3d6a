// Plane-cut ends of bent plates whose legs overlap in the leg view.
#include "readers/tekla/tekla_ohyby_konce.h"

#include "geometry/retaz_kot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace tekla_dxf {

using ohyb_plech::Bod;
using ohyb_plech::Profil;

namespace {

constexpr double kTol = 0.03;
constexpr double kTolB = 0.06;
constexpr std::size_t kMaxVyberov = 4096;

// One face of a whole leg: depth, the leg's height range, the leg's index.
struct Povrch
{
    double u = 0.0, lo = 0.0, hi = 0.0;
    std::size_t k = 0;
};

// Envelope of the planes at depth u: the largest at the left end, the
// smallest at the right (the material lies between the cuts).
double obalka(const std::vector<RovinaKonca> &pl, bool lavy, double u)
{
    double v = pl.front().a + pl.front().b * u;
    for (const RovinaKonca &p : pl) {
        const double w = p.a + p.b * u;
        v = lavy ? std::max(v, w) : std::min(v, w);
    }
    return v;
}

std::vector<Seg> plne_ciary(const TPohlad &F)
{
    std::vector<Seg> out;
    for (const Seg &g : F.segs)
        if (_plna(g.typ))
            out.push_back(g);
    return out;
}

// Shared state of one reading of the ends.
struct Konce
{
    Konce(const TPohlad &F_, const Profil &pr_, const std::vector<CeleRameno> &cele_x_, double Fx0_, double Fx1_,
          double t_k_, double blizko_u_)
        : F(F_), pr(pr_), cele_x(cele_x_), Fx0(Fx0_), Fx1(Fx1_), t_k(t_k_), blizko_u(blizko_u_)
    {
        priprav();
    }
    const TPohlad &F;
    const Profil &pr;
    const std::vector<CeleRameno> &cele_x;
    double Fx0, Fx1, t_k, blizko_u;

    std::vector<Seg> plF;
    double stred = 0.0;
    std::vector<Povrch> povrchy;
    std::size_t i_bl = 0, i_dr = 0;
    std::vector<Bod> vrcholy;
    double u_min = 0.0, u_max = 0.0;
    std::vector<Seg> sikme;
    bool rovneL = false, rovneR = false;

    bool na_konci(double x, bool lavy) const
    {
        if (rovneL != rovneR)
            return std::abs(x - (rovneL ? Fx0 : Fx1)) > kTol;
        return lavy ? x < stred : x > stred;
    }

    void priprav()
    {
        plF = plne_ciary(F);
        stred = (Fx0 + Fx1) / 2.0;
        for (std::size_t k = 0; k < cele_x.size(); ++k) {
            const CeleRameno &c = cele_x[k];
            povrchy.push_back({c.ux - t_k / 2.0, c.lo, c.hi, k});
            povrchy.push_back({c.ux + t_k / 2.0, c.lo, c.hi, k});
        }
        for (std::size_t i = 0; i < povrchy.size(); ++i)
            if (std::abs(povrchy[i].u - blizko_u) < std::abs(povrchy[i_bl].u - blizko_u))
                i_bl = i;
        for (std::size_t i = 0; i < povrchy.size(); ++i)
            if (i != i_bl && povrchy[i].k == povrchy[i_bl].k) {
                i_dr = i;
                break;
            }
        vrcholy = pr.A;
        vrcholy.insert(vrcholy.end(), pr.B.begin(), pr.B.end());
        u_min = u_max = vrcholy.front().x;
        for (const Bod &v : vrcholy) {
            u_min = std::min(u_min, v.x);
            u_max = std::max(u_max, v.x);
        }
        for (const Seg &g : F.segs)
            if (!_os(g.typ) && std::abs(g.x1 - g.x2) > 0.005 && std::abs(g.y1 - g.y2) > 0.001)
                sikme.push_back(g);
        rovneL = konce_detail::cely_koniec(plF, Fx0);
        rovneR = konce_detail::cely_koniec(plF, Fx1);
        // Full lines alone also find a plane cut through legs lying behind
        // one another straight (the near leg hides the others): an end stays
        // straight only when its plane explains the lines drawn at that end.
        if (rovneL && rovneR) {
            const bool L = rovny_vysvetli(true), R = rovny_vysvetli(false);
            rovneL = L;
            rovneR = R;
        }
    }

    bool rovny_vysvetli(bool lavy) const
    {
        const std::vector<RovinaKonca> pl{{lavy ? Fx0 : Fx1, 0.0}};
        for (const Seg &g : F.segs)
            if (!_os(g.typ) && std::abs(g.x1 - g.x2) <= 0.005 && na_konci(g.x1, lavy) &&
                !vysvetleny(g.x1, std::min(g.y1, g.y2), std::max(g.y1, g.y2), pl, lavy, {}))
                return false;
        for (const Seg &g : sikme) {
            if (na_konci(g.x1, lavy) && !vysvetleny(g.x1, g.y1, g.y1, pl, lavy, {}))
                return false;
            if (na_konci(g.x2, lavy) && !vysvetleny(g.x2, g.y2, g.y2, pl, lavy, {}))
                return false;
        }
        return true;
    }

    // Whether a drawn edge at x spanning y_lo..y_hi is explained by the planes:
    // a section vertex, a leg surface or a kink of the envelope lies there.
    bool vysvetleny(double x, double y_lo, double y_hi, const std::vector<RovinaKonca> &pl, bool lavy,
                    const std::vector<double> &zlomy) const
    {
        for (const Bod &v : vrcholy)
            if (y_lo - kTol <= v.y && v.y <= y_hi + kTol && std::abs(x - obalka(pl, lavy, v.x)) <= kTolB)
                return true;
        for (const Povrch &p : povrchy)
            if (p.lo - kTol <= y_hi && y_lo <= p.hi + kTol && std::abs(x - obalka(pl, lavy, p.u)) <= kTolB)
                return true;
        return std::any_of(zlomy.begin(), zlomy.end(), [&](double xz) { return std::abs(x - xz) <= kTolB; });
    }

    // Tests of one selection of end lines with its planes.
    bool vyber_plati(const std::vector<const Seg *> &vyber, const std::vector<RovinaKonca> &pl, bool lavy,
                     const std::vector<Seg> &ciary) const
    {
        for (std::size_t i = 0; i < povrchy.size(); ++i)
            if (std::abs(obalka(pl, lavy, povrchy[i].u) - vyber[i]->x1) > kTol)
                return false;
        const Seg &g_bl = *vyber[i_bl];
        const Seg &g_dr = *vyber[i_dr];
        const double x_bl = g_bl.x1;
        const double x_dr = g_dr.x1;
        const bool von = lavy ? x_dr < x_bl : x_dr > x_bl;
        if (!_plna(g_bl.typ))
            return false;
        if (std::abs(x_dr - x_bl) > kTol && _plna(g_dr.typ) != von)
            return false;
        std::vector<double> zlomy;
        for (std::size_t i = 0; i < pl.size(); ++i)
            for (std::size_t j = i + 1; j < pl.size(); ++j) {
                const RovinaKonca &p1 = pl[i];
                const RovinaKonca &p2 = pl[j];
                if (std::abs(p1.b - p2.b) <= 1e-09)
                    continue;
                const double uz = (p2.a - p1.a) / (p1.b - p2.b);
                const double xz = p1.a + p1.b * uz;
                if (u_min - kTol <= uz && uz <= u_max + kTol && std::abs(obalka(pl, lavy, uz) - xz) <= 1e-06)
                    zlomy.push_back(xz);
            }
        for (const Seg &g : ciary)
            if (!vysvetleny(g.x1, std::min(g.y1, g.y2), std::max(g.y1, g.y2), pl, lavy, zlomy))
                return false;
        for (const Seg &g : sikme) {
            if (na_konci(g.x1, lavy) && !vysvetleny(g.x1, g.y1, g.y1, pl, lavy, zlomy))
                return false;
            if (na_konci(g.x2, lavy) && !vysvetleny(g.x2, g.y2, g.y2, pl, lavy, zlomy))
                return false;
        }
        return true;
    }

    // The plane list of one end, or no value.
    std::optional<std::vector<RovinaKonca>> koniec(bool lavy) const
    {
        const double X = lavy ? Fx0 : Fx1;
        if (lavy ? rovneL : rovneR)
            return std::vector<RovinaKonca>{{X, 0.0}};
        std::vector<Seg> ciary;
        for (const Seg &g : F.segs)
            if (!_os(g.typ) && std::abs(g.x1 - g.x2) <= 0.005 && na_konci(g.x1, lavy))
                ciary.push_back(g);
        std::vector<std::vector<const Seg *>> kand_p;
        std::size_t pocet = 1;
        for (const Povrch &p : povrchy) {
            std::vector<const Seg *> kand;
            for (const Seg &g : ciary)
                if (std::min(g.y1, g.y2) <= p.lo + kTol && std::max(g.y1, g.y2) >= p.hi - kTol)
                    kand.push_back(&g);
            if (kand.empty())
                return std::nullopt;
            pocet *= kand.size();
            if (pocet > kMaxVyberov)
                return std::nullopt;
            kand_p.push_back(std::move(kand));
        }
        std::vector<std::vector<RovinaKonca>> riesenia;
        std::vector<std::size_t> idx(povrchy.size(), 0);
        std::vector<const Seg *> vyber(povrchy.size());
        for (std::size_t n = 0; n < pocet; ++n) {
            for (std::size_t i = 0; i < povrchy.size(); ++i)
                vyber[i] = kand_p[i][idx[i]];
            // Two points (u, x) per leg, in ascending leg order.
            std::map<std::size_t, std::vector<Bod>> rv;
            for (std::size_t i = 0; i < povrchy.size(); ++i)
                rv[povrchy[i].k].push_back({povrchy[i].u, vyber[i]->x1});
            std::vector<RovinaKonca> pl;
            for (const auto &[k, body] : rv) {
                const double b = (body[1].y - body[0].y) / (body[1].x - body[0].x);
                pl.push_back({body[0].y - b * body[0].x, b});
            }
            if (vyber_plati(vyber, pl, lavy, ciary))
                riesenia.push_back(std::move(pl));
            for (std::size_t i = povrchy.size(); i-- > 0;) {
                if (++idx[i] < kand_p[i].size())
                    break;
                idx[i] = 0;
            }
        }
        if (riesenia.empty())
            return std::nullopt;
        const std::vector<RovinaKonca> &hr0 = riesenia.front();
        for (const auto &pl : riesenia)
            for (const Bod &v : vrcholy)
                if (std::abs(obalka(pl, lavy, v.x) - obalka(hr0, lavy, v.x)) > 2.0 * kTol)
                    return std::nullopt;
        return hr0;
    }
};

// ((d + pi) floor-mod 2pi) - pi: in [-pi, pi).
double zabal(double d)
{
    const double dva_pi = 2.0 * std::numbers::pi;
    double m = std::fmod(d + std::numbers::pi, dva_pi);
    if (m < 0.0)
        m += dva_pi;
    return m - std::numbers::pi;
}

} // namespace

namespace konce_detail {

bool cely_koniec(const std::vector<Seg> &plne, double x)
{
    if (plne.empty())
        return false;
    double Y0 = std::min(plne.front().y1, plne.front().y2);
    double Y1 = std::max(plne.front().y1, plne.front().y2);
    for (const Seg &g : plne) {
        Y0 = std::min({Y0, g.y1, g.y2});
        Y1 = std::max({Y1, g.y1, g.y2});
    }
    std::vector<std::pair<double, double>> us;
    for (const Seg &g : plne)
        if (std::abs(g.x1 - x) <= kTol && std::abs(g.x2 - x) <= kTol)
            us.emplace_back(std::min(g.y1, g.y2), std::max(g.y1, g.y2));
    std::sort(us.begin(), us.end());
    double kon = Y0;
    for (const auto &[a, b] : us) {
        if (a > kon + kTol)
            return false;
        kon = std::max(kon, b);
    }
    return kon >= Y1 - kTol;
}

std::optional<Roviny> roviny_koncov(const TPohlad &F, const Profil &pr, const std::vector<CeleRameno> &cele_x,
                                    double Fx0, double Fx1, double t_k, double blizko_u)
{
    if (pr.A.size() != pr.B.size() || pr.A.empty() || cele_x.empty() || !(t_k > 0.0))
        return std::nullopt;
    const Konce k(F, pr, cele_x, Fx0, Fx1, t_k, blizko_u);
    if (k.plF.empty())
        return std::nullopt;
    Roviny r;
    auto L = k.koniec(true);
    if (!L)
        return std::nullopt;
    auto R = k.koniec(false);
    if (!R)
        return std::nullopt;
    r.L = std::move(*L);
    r.R = std::move(*R);
    return r;
}

std::optional<std::vector<double>> rozvin_vrcholov(const Profil &pr)
{
    const std::vector<Bod> &A = pr.A;
    const std::vector<Bod> &B = pr.B;
    const std::size_t n = A.size();
    if (n == 0 || B.size() != n)
        return std::nullopt;
    std::map<std::size_t, double> kotvy;
    for (std::size_t i = 0; i < n; ++i) {
        const Bod m{(A[i].x + B[i].x) / 2.0, (A[i].y + B[i].y) / 2.0};
        for (const auto &rm : pr.ramena) {
            if (std::hypot(m.x - rm.od.x, m.y - rm.od.y) <= kTol)
                kotvy[i] = rm.dev.first;
            if (std::hypot(m.x - rm.do_.x, m.y - rm.do_.y) <= kTol)
                kotvy[i] = rm.dev.second;
        }
    }
    if (!kotvy.contains(0) || !kotvy.contains(n - 1))
        return std::nullopt;
    std::vector<double> dev(n, 0.0);
    for (const auto &[i, d] : kotvy)
        dev[i] = d;
    for (auto it = kotvy.begin(); std::next(it) != kotvy.end(); ++it) {
        const std::size_t i0 = it->first;
        const std::size_t i1 = std::next(it)->first;
        if (i1 - i0 < 2)
            continue;
        // Least-squares circle through the run's vertices.
        const std::size_t m = i1 - i0 + 1;
        double mx = 0.0, my = 0.0;
        for (std::size_t j = i0; j <= i1; ++j) {
            mx += A[j].x;
            my += A[j].y;
        }
        mx /= static_cast<double>(m);
        my /= static_cast<double>(m);
        double suu = 0.0, svv = 0.0, suv = 0.0, c1 = 0.0, c2 = 0.0;
        for (std::size_t j = i0; j <= i1; ++j) {
            const double u = A[j].x - mx;
            const double v = A[j].y - my;
            suu += u * u;
            svv += v * v;
            suv += u * v;
            c1 += u * u * u + u * v * v;
            c2 += v * v * v + v * u * u;
        }
        const double det = suu * svv - suv * suv;
        if (std::abs(det) < 1e-12)
            return std::nullopt;
        const Bod c{mx + (c1 * svv - c2 * suv) / (2.0 * det), my + (c2 * suu - c1 * suv) / (2.0 * det)};
        const auto uhol = [&](const Bod &q) { return std::atan2(q.y - c.y, q.x - c.x); };
        const double cel = zabal(uhol(A[i1]) - uhol(A[i0]));
        if (std::abs(cel) < 1e-09)
            return std::nullopt;
        for (std::size_t j = i0 + 1; j < i1; ++j) {
            // A vertex beyond the arc's angular range stays at its anchor.
            const double fr = std::clamp(zabal(uhol(A[j]) - uhol(A[i0])) / cel, 0.0, 1.0);
            dev[j] = kotvy[i0] + fr * (kotvy[i1] - kotvy[i0]);
        }
    }
    return dev;
}

std::vector<Bod> kreslene_body(const TPohlad &F)
{
    std::vector<Bod> out;
    for (const Seg &g : F.segs)
        if (!_os(g.typ) && std::abs(g.y1 - g.y2) > 0.001)
            out.push_back({g.x1, g.y1});
    for (const Seg &g : F.segs)
        if (!_os(g.typ) && std::abs(g.y1 - g.y2) > 0.001)
            out.push_back({g.x2, g.y2});
    return out;
}

double podla_kresby(const std::vector<Bod> &kreslene, double x, double y)
{
    std::optional<double> naj;
    for (const Bod &q : kreslene)
        if (std::abs(q.y - y) <= kTol && std::abs(q.x - x) <= kTolB &&
            (!naj || std::abs(q.x - x) < std::abs(*naj - x)))
            naj = q.x;
    return naj.value_or(x);
}

} // namespace konce_detail

std::optional<std::vector<BodRozvinu>> _konce_rovinami(const TPohlad &F, const Profil &pr,
                                                       const std::vector<CeleRameno> &cele_x, double Fx0,
                                                       double Fx1, double t_k, double blizko_u,
                                                       std::vector<OdsadenieBodu> *odsadenia)
{
    const auto roviny = konce_detail::roviny_koncov(F, pr, cele_x, Fx0, Fx1, t_k, blizko_u);
    if (!roviny)
        return std::nullopt;
    const auto dev = konce_detail::rozvin_vrcholov(pr);
    if (!dev)
        return std::nullopt;
    const std::vector<Bod> &A = pr.A;
    const std::vector<Bod> &B = pr.B;
    const std::size_t n = A.size();
    const std::vector<Bod> kreslene = konce_detail::kreslene_body(F);

    // Which surface faces the viewer on the near leg: the first section vertex
    // on the near leg's neutral line decides.
    const Konce k(F, pr, cele_x, Fx0, Fx1, t_k, blizko_u);
    const Povrch &bl = k.povrchy[k.i_bl];
    const double ux = cele_x[bl.k].ux;
    std::optional<bool> pohlad_A;
    for (std::size_t i = 0; i < n; ++i) {
        const double mu = (A[i].x + B[i].x) / 2.0;
        const double my = (A[i].y + B[i].y) / 2.0;
        if (std::abs(mu - ux) <= kTol && bl.lo - kTol <= my && my <= bl.hi + kTol) {
            pohlad_A = std::abs(A[i].x - blizko_u) < std::abs(B[i].x - blizko_u);
            break;
        }
    }

    std::vector<BodRozvinu> obrys;
    std::vector<OdsadenieBodu> odsad;
    for (const bool lavy : {true, false}) {
        const std::vector<RovinaKonca> &pl = lavy ? roviny->L : roviny->R;
        const double znak = lavy ? -1.0 : 1.0;
        const QString strana = lavy ? QStringLiteral("L") : QStringLiteral("R");
        const auto hr = [&](double u) { return obalka(pl, lavy, u); };
        std::vector<BodRozvinu> body;
        std::vector<std::optional<double>> ods;
        for (std::size_t i = 0; i < n; ++i) {
            const double pA = konce_detail::podla_kresby(kreslene, hr(A[i].x), A[i].y);
            const double pB = konce_detail::podla_kresby(kreslene, hr(B[i].x), B[i].y);
            body.push_back({(*dev)[i], znak * std::max(znak * pA, znak * pB)});
            const bool a_vpredu = pohlad_A.value_or(false);
            const double xv = hr(a_vpredu ? A[i].x : B[i].x);
            const double xf = hr(a_vpredu ? B[i].x : A[i].x);
            if (pohlad_A)
                ods.emplace_back(-znak * (xv - xf));
            else if (std::abs(xv - xf) < 1e-06)
                ods.emplace_back(0.0);
            else
                ods.emplace_back(std::nullopt);
            if (i + 1 < n && std::abs(A[i + 1].x - A[i].x) > kTol)
                for (std::size_t p = 0; p < pl.size(); ++p)
                    for (std::size_t q = p + 1; q < pl.size(); ++q) {
                        if (std::abs(pl[p].b - pl[q].b) <= 0.05)
                            continue;
                        const double uz = (pl[q].a - pl[p].a) / (pl[p].b - pl[q].b);
                        const double fr = (uz - A[i].x) / (A[i + 1].x - A[i].x);
                        if (fr > 1e-06 && fr < 1.0 - 1e-06 && std::abs(hr(uz) - (pl[p].a + pl[p].b * uz)) <= 1e-06) {
                            body.push_back({(*dev)[i] + fr * ((*dev)[i + 1] - (*dev)[i]), hr(uz)});
                            ods.emplace_back(0.0);
                        }
                    }
        }
        if (!lavy) {
            std::reverse(body.begin(), body.end());
            std::reverse(ods.begin(), ods.end());
        }
        obrys.insert(obrys.end(), body.begin(), body.end());
        for (const auto &o : ods)
            odsad.push_back({strana, o});
    }
    if (odsadenia)
        *odsadenia = std::move(odsad);
    return obrys;
}

} // namespace tekla_dxf
