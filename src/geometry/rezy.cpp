#include "geometry/rezy.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rezy {

namespace {

constexpr double PI = 3.14159265358979323846;

double stupne_na_rad(double a)
{
    return a * PI / 180.0;
}

double dlzka(double x, double y)
{
    return std::hypot(x, y);
}

// Signed angle from u to v in radians, in [-pi, pi].
double uhol_medzi(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Distance of b from the line through a and c (L = |c - a| > 0).
double od_priamky(Bod a, Bod b, Bod c, double L)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / L;
}

// A swept arc of more than a half circle cannot be written as one outline
// edge (the form always means the shorter arc), so such arcs get a middle point.
constexpr double NAD_POLKRUH = 1e-6; // radians beyond pi that still count as a half circle

} // namespace

// ---------------------------------------------------------------------------
// Circle through three points

namespace detail {

std::optional<Kruh> _kruh3(Bod a, Bod b, Bod c)
{
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::abs(d) < 1e-9)
        return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    return Kruh{ux, uy, std::sqrt((a.x - ux) * (a.x - ux) + (a.y - uy) * (a.y - uy))};
}

// ---------------------------------------------------------------------------
// Segment preparation: lines split at the points where other lines or arcs end
// on them, arcs turned into edges.

Pripravene _priprav(const std::vector<Usecka> &segs, const std::vector<Obluk> &obluky, double tol)
{
    Pripravene out;
    out.hrany_obl.reserve(obluky.size());
    for (const Obluk &o : obluky) {
        const double a0 = stupne_na_rad(o.a0), a1 = stupne_na_rad(o.a1);
        out.hrany_obl.push_back(HranaOblukova{Bod{o.cx + o.r * std::cos(a0), o.cy + o.r * std::sin(a0)},
                                              Bod{o.cx + o.r * std::cos(a1), o.cy + o.r * std::sin(a1)}, o.r,
                                              Bod{o.cx, o.cy}});
    }

    // Every end point of every line and arc, ordered by x so that a line only
    // looks at the points within its own x range (the result does not depend
    // on the order in which splitting points are found).
    std::vector<Bod> body;
    body.reserve(2 * segs.size() + 2 * obluky.size());
    for (const Usecka &s : segs)
        body.push_back(Bod{s.x1, s.y1});
    for (const Usecka &s : segs)
        body.push_back(Bod{s.x2, s.y2});
    for (const HranaOblukova &h : out.hrany_obl) {
        body.push_back(h.zac);
        body.push_back(h.kon);
    }
    std::vector<Bod> podla_x = body;
    std::sort(podla_x.begin(), podla_x.end(), [](const Bod &a, const Bod &b) { return a.x < b.x; });

    std::vector<double> ts;
    std::vector<Bod> retaz;
    for (const Usecka &s : segs) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double L2 = dx * dx + dy * dy;
        if (L2 < 1e-12)
            continue;
        const double L = std::sqrt(L2);
        // A point that splits the line lies within tol of the line and strictly
        // between its ends, so within tol of its x range.
        const double xmin = std::min(s.x1, s.x2) - tol, xmax = std::max(s.x1, s.x2) + tol;
        auto it = std::lower_bound(podla_x.begin(), podla_x.end(), xmin,
                                   [](const Bod &b, double x) { return b.x < x; });
        ts.clear();
        for (; it != podla_x.end() && it->x <= xmax; ++it) {
            const double px = it->x, py = it->y;
            const double t = ((px - s.x1) * dx + (py - s.y1) * dy) / L2;
            if (!(1e-06 < t && t < 0.999999))
                continue;
            const double vzd = std::abs((px - s.x1) * dy - (py - s.y1) * dx) / L;
            if (vzd < tol)
                ts.push_back(cisla::zaokruhli(t, 9));
        }
        std::sort(ts.begin(), ts.end());
        ts.erase(std::unique(ts.begin(), ts.end()), ts.end());

        retaz.clear();
        retaz.push_back(Bod{s.x1, s.y1});
        for (double t : ts)
            retaz.push_back(Bod{s.x1 + t * dx, s.y1 + t * dy});
        retaz.push_back(Bod{s.x2, s.y2});
        for (size_t i = 0; i + 1 < retaz.size(); ++i) {
            const Bod a = retaz[i], c = retaz[i + 1];
            if (std::abs(a.x - c.x) >= tol || std::abs(a.y - c.y) >= tol)
                out.rozd.push_back(Usecka{a.x, a.y, c.x, c.y});
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Outline walk

namespace {

struct Kandidat
{
    bool oblukova = false;
    int index = 0;
    Bod dalsi;                // far end in this direction of travel
    double r = 0.0;           // signed radius in this direction
    std::optional<Bod> stred; // centre of an arc
    Bod d_odchod;             // unit direction at the near end
    Bod d_prichod;            // unit direction at the far end
};

Bod smer(double vx, double vy)
{
    const double n = std::hypot(vx, vy);
    if (n > 1e-12)
        return Bod{vx / n, vy / n};
    return Bod{0.0, 0.0};
}

} // namespace

std::optional<Chod> _chod(const std::vector<Usecka> &rozd, const std::vector<HranaOblukova> &hrany_obl,
                          Bod start, Bod d_in, bool doprava, Bod ciel, double tol,
                          const std::vector<double> &zakaz_y, bool uzavrety, int krokov)
{
    auto blizko = [tol](Bod a, Bod c) { return std::abs(a.x - c.x) < tol && std::abs(a.y - c.y) < tol; };

    Chod ch;
    ch.pts.push_back(start);
    std::vector<char> pouzity_usek(rozd.size(), 0), pouzity_obluk(hrany_obl.size(), 0);
    Bod cur = start;
    Bod smer_prichodu = d_in;
    std::vector<Kandidat> kand;

    for (int krok = 0; krok < krokov; ++krok) {
        if (blizko(cur, ciel) && (krok > 0 || !uzavrety)) {
            for (size_t i = 0; i < pouzity_usek.size(); ++i)
                if (pouzity_usek[i])
                    ch.used_useky.insert(int(i));
            for (size_t j = 0; j < pouzity_obluk.size(); ++j)
                if (pouzity_obluk[j])
                    ch.used_obluky.insert(int(j));
            return ch;
        }

        kand.clear();
        for (size_t i = 0; i < rozd.size(); ++i) {
            if (pouzity_usek[i])
                continue;
            const Usecka &s = rozd[i];
            for (int smer_i = 0; smer_i < 2; ++smer_i) {
                const Bod a = smer_i == 0 ? Bod{s.x1, s.y1} : Bod{s.x2, s.y2};
                const Bod c = smer_i == 0 ? Bod{s.x2, s.y2} : Bod{s.x1, s.y1};
                if (!blizko(a, cur))
                    continue;
                if (std::abs(a.y - c.y) < tol && std::any_of(zakaz_y.begin(), zakaz_y.end(), [&](double y) {
                        return std::abs(a.y - y) < tol;
                    }))
                    continue;
                const Bod d = smer(c.x - a.x, c.y - a.y);
                kand.push_back(Kandidat{false, int(i), c, 0.0, std::nullopt, d, d});
            }
        }
        for (size_t j = 0; j < hrany_obl.size(); ++j) {
            if (pouzity_obluk[j])
                continue;
            const HranaOblukova &h = hrany_obl[j];
            for (int smer_i = 0; smer_i < 2; ++smer_i) {
                const double s = smer_i == 0 ? 1.0 : -1.0;
                const Bod a = smer_i == 0 ? h.zac : h.kon;
                const Bod c = smer_i == 0 ? h.kon : h.zac;
                if (!blizko(a, cur))
                    continue;
                const Bod ta = smer(-(a.y - h.stred.y) * s, (a.x - h.stred.x) * s);
                const Bod tc = smer(-(c.y - h.stred.y) * s, (c.x - h.stred.x) * s);
                kand.push_back(Kandidat{true, int(j), c, s * h.r, h.stred, ta, tc});
            }
        }
        if (kand.empty())
            return std::nullopt;

        // A zero direction on either side is no turn at all (tested explicitly:
        // atan2 of signed zeros could give pi and look like a reversal).
        std::vector<double> otocky(kand.size(), 0.0);
        const bool bez_smeru = smer_prichodu.x == 0.0 && smer_prichodu.y == 0.0;
        for (size_t k = 0; k < kand.size(); ++k) {
            const Bod d = kand[k].d_odchod;
            if (!bez_smeru && (d.x != 0.0 || d.y != 0.0))
                otocky[k] = uhol_medzi(smer_prichodu.x, smer_prichodu.y, d.x, d.y);
        }
        std::vector<size_t> dopredu;
        for (size_t k = 0; k < kand.size(); ++k)
            if (std::abs(std::abs(otocky[k]) - PI) > 0.001)
                dopredu.push_back(k);
        if (dopredu.empty()) {
            dopredu.resize(kand.size());
            std::iota(dopredu.begin(), dopredu.end(), size_t(0));
        }
        size_t vyber = dopredu.front();
        for (size_t k : dopredu) {
            if (doprava ? otocky[k] < otocky[vyber] : otocky[k] > otocky[vyber])
                vyber = k;
        }
        const Kandidat zvoleny = kand[vyber];

        // The chosen edge and every copy drawn over it are used up together.
        for (const Kandidat &k : kand) {
            if (blizko(k.dalsi, zvoleny.dalsi) && std::abs(k.r - zvoleny.r) < 1e-9) {
                if (k.oblukova)
                    pouzity_obluk[size_t(k.index)] = 1;
                else
                    pouzity_usek[size_t(k.index)] = 1;
            }
        }
        cur = zvoleny.dalsi;
        smer_prichodu = zvoleny.d_prichod;
        ch.pts.push_back(zvoleny.dalsi);
        ch.rads.push_back(zvoleny.r);
        ch.stredy.push_back(zvoleny.stred);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Arc radius recomputation

void _prepocet_oblukov(std::vector<Bod> &pts, std::vector<double> &rads,
                       const std::vector<std::optional<Bod>> &stredy,
                       const std::vector<std::optional<std::pair<Bod, Bod>>> &kresba,
                       const std::vector<bool> &zalom, double tol)
{
    const long pocet_bodov = long(pts.size());
    for (size_t k = 0; k < rads.size(); ++k) {
        if (!stredy[k] || !zalom[k] || !kresba[k])
            continue;
        const Bod C = *stredy[k];
        const Bod A = pts[k], B = pts[k + 1];
        const double R0 = std::abs(rads[k]);
        const bool a_na = std::abs(dlzka(A.x - C.x, A.y - C.y) - R0) <= tol;
        const bool b_na = std::abs(dlzka(B.x - C.x, B.y - C.y) - R0) <= tol;

        if (a_na != b_na) {
            // Move the end that is off the circle along its neighbouring edge.
            const long mi = a_na ? long(k) + 1 : long(k);
            const long ni = a_na ? long(k) + 2 : long(k) - 1;
            const Bod M = pts[size_t(mi)];
            const bool sused = ni >= 0 && ni < pocet_bodov;
            const Bod N = sused ? pts[size_t(ni)] : Bod{M.x + 1.0, M.y};
            const double dx = N.x - M.x, dy = N.y - M.y;
            const double a2 = dx * dx + dy * dy;
            bool posunute = false;
            if (a2 > 1e-12) {
                const double fx = M.x - C.x, fy = M.y - C.y;
                const double b2 = 2.0 * (fx * dx + fy * dy);
                const double c2 = fx * fx + fy * fy - R0 * R0;
                const double disc = b2 * b2 - 4.0 * a2 * c2;
                if (disc >= 0.0) {
                    const double sd = std::sqrt(disc);
                    const double korene[2] = {(-b2 - sd) / (2.0 * a2), (-b2 + sd) / (2.0 * a2)};
                    std::vector<double> ostali;
                    if (sused)
                        for (double t : korene)
                            if (-0.05 <= t && t <= 1.0)
                                ostali.push_back(t);
                    if (ostali.empty())
                        for (double t : korene)
                            if (std::abs(t) * std::sqrt(a2) <= 0.05 * R0 + tol)
                                ostali.push_back(t);
                    if (!ostali.empty()) {
                        double t = ostali.front();
                        for (double u : ostali)
                            if (std::abs(u) < std::abs(t))
                                t = u;
                        pts[size_t(mi)] = Bod{M.x + t * dx, M.y + t * dy};
                        posunute = true;
                    }
                }
            }
            if (posunute)
                continue;
        }

        // Radius through the new ends and the deepest point of the drawn arc.
        const double ch = dlzka(B.x - A.x, B.y - A.y);
        if (ch < 1e-9)
            continue;
        const Bod n{-(B.y - A.y) / ch, (B.x - A.x) / ch};
        const double R = std::abs(rads[k]);
        const double s = rads[k] > 0 ? 1.0 : -1.0;
        const Bod P0 = kresba[k]->first, P1 = kresba[k]->second;
        const double a0 = std::atan2(P0.y - C.y, P0.x - C.x);
        const double rozp = cisla::floor_mod(s * (std::atan2(P1.y - C.y, P1.x - C.x) - a0), 2.0 * PI);
        std::vector<Bod> kandidati{P0, P1};
        for (double sigma : {1.0, -1.0}) {
            const double u = std::atan2(sigma * n.y, sigma * n.x);
            if (cisla::floor_mod(s * (u - a0), 2.0 * PI) < rozp)
                kandidati.push_back(Bod{C.x + R * std::cos(u), C.y + R * std::sin(u)});
        }
        Bod vrchol = kandidati.front();
        double sip = -1.0;
        for (const Bod &q : kandidati) {
            const double h = std::abs((q.x - A.x) * n.x + (q.y - A.y) * n.y);
            if (h > sip) {
                sip = h;
                vrchol = q;
            }
        }
        const auto kruh = _kruh3(A, vrchol, B);
        if (sip <= tol || !kruh || sip > kruh->r + tol)
            continue;
        rads[k] = s * kruh->r;
    }
}

// ---------------------------------------------------------------------------
// Merging of the walked pieces into outline points

Obrys _zluc(const std::vector<Bod> &pts_in, const std::vector<double> &rads_in,
            const std::vector<std::optional<Bod>> &stredy_in, double tol, double /*H*/, bool prepocet,
            std::optional<double> mm)
{
    std::vector<Bod> pts = pts_in;
    std::vector<double> rads = rads_in;
    std::vector<std::optional<Bod>> stredy = stredy_in;
    std::vector<std::optional<std::pair<Bod, Bod>>> kresba(rads.size());
    for (size_t i = 0; i < rads.size(); ++i)
        if (stredy[i])
            kresba[i] = std::make_pair(pts[i], pts[i + 1]);
    std::vector<bool> zalom(rads.size(), false), zlozena(rads.size(), false);
    const bool s_mierkou = mm.has_value() && *mm != 0.0;
    const double tol_r = s_mierkou ? std::min(tol, 0.1 / *mm) : tol;

    auto zmaz = [&](size_t bod, size_t hrana) {
        pts.erase(pts.begin() + long(bod));
        rads.erase(rads.begin() + long(hrana));
        stredy.erase(stredy.begin() + long(hrana));
        kresba.erase(kresba.begin() + long(hrana));
        zalom.erase(zalom.begin() + long(hrana));
        zlozena.erase(zlozena.begin() + long(hrana));
    };

    // With a scale, nearly collinear straight pieces are joined first, so that
    // a chord drawn in two pieces is not mistaken for a segment on an arc.
    if (s_mierkou) {
        size_t i = 1;
        while (i + 1 < pts.size()) {
            if (!stredy[i - 1] && !stredy[i] && std::abs(rads[i - 1]) < 1e-9 && std::abs(rads[i]) < 1e-9) {
                const Bod a = pts[i - 1], b = pts[i], c = pts[i + 1];
                const double L = dlzka(c.x - a.x, c.y - a.y);
                if (L > 1e-9 && od_priamky(a, b, c, L) <= tol_r) {
                    zmaz(i, i);
                    zlozena[i - 1] = true;
                    continue;
                }
            }
            ++i;
        }
    }

    // Straight pieces on the circle of a neighbouring arc become part of it.
    auto tecna_usecka = [tol](Bod q, Bod J, Bod C, double r_, bool von) {
        const Bod u = von ? Bod{q.x - J.x, q.y - J.y} : Bod{J.x - q.x, J.y - q.y};
        const double dl = dlzka(u.x, u.y), R_ = std::abs(r_);
        if (dl <= 2.0 * tol || R_ < 1e-12)
            return false;
        const double s = r_ > 0 ? 1.0 : -1.0;
        const Bod t{-s * (J.y - C.y), s * (J.x - C.x)};
        if (dlzka(t.x, t.y) < 1e-12)
            return false;
        const double uhol = std::abs(uhol_medzi(u.x, u.y, t.x, t.y));
        return uhol < 0.5 * std::asin(std::min(1.0, dl / (2.0 * R_)));
    };
    auto so_zlomom = [tol](Bod q, Bod J, Bod C, double r_, bool von) {
        if (std::abs(dlzka(q.x - C.x, q.y - C.y) - std::abs(r_)) <= tol)
            return false;
        const Bod u = von ? Bod{q.x - J.x, q.y - J.y} : Bod{J.x - q.x, J.y - q.y};
        const double s = r_ > 0 ? 1.0 : -1.0;
        const Bod t{-s * (J.y - C.y), s * (J.x - C.x)};
        if (dlzka(u.x, u.y) < 1e-12 || dlzka(t.x, t.y) < 1e-12)
            return false;
        return std::abs(uhol_medzi(u.x, u.y, t.x, t.y)) > stupne_na_rad(2.0);
    };

    bool zmena = true;
    while (zmena) {
        zmena = false;
        const size_t n = rads.size();
        for (size_t k = 0; k < n && !zmena; ++k) {
            if (!stredy[k])
                continue;
            const Bod C = *stredy[k];
            const double R = std::abs(rads[k]);
            auto na_kruhu = [&](Bod q) {
                return std::abs(dlzka(q.x - C.x, q.y - C.y) - R) <= 0.02 * R + tol;
            };
            if (k > 0 && !stredy[k - 1] && !zlozena[k - 1] && na_kruhu(pts[k - 1]) &&
                !tecna_usecka(pts[k - 1], pts[k], C, rads[k], false)) {
                zalom[k] = zalom[k] || so_zlomom(pts[k - 1], pts[k], C, rads[k], false);
                zmaz(k, k - 1);
                zmena = true;
            } else if (k + 1 < n && !stredy[k + 1] && !zlozena[k + 1] && na_kruhu(pts[k + 2]) &&
                       !tecna_usecka(pts[k + 2], pts[k + 1], C, rads[k], true)) {
                zalom[k] = zalom[k] || so_zlomom(pts[k + 2], pts[k + 1], C, rads[k], true);
                zmaz(k + 1, k + 1);
                zmena = true;
            }
        }
    }

    std::vector<double> nakreslene_r = rads;
    if (prepocet)
        _prepocet_oblukov(pts, rads, stredy, kresba, zalom, tol);

    // An arc that sweeps more than a half circle gets its middle point, so each
    // of its two halves is an edge the outline form can express.
    for (size_t k = 0; k < rads.size(); ++k) {
        if (!stredy[k] || std::abs(rads[k]) < 1e-9 || rads[k] != nakreslene_r[k])
            continue;
        const Bod C = *stredy[k];
        const double s = rads[k] > 0 ? 1.0 : -1.0;
        const double a0 = std::atan2(pts[k].y - C.y, pts[k].x - C.x);
        const double a1 = std::atan2(pts[k + 1].y - C.y, pts[k + 1].x - C.x);
        const double rozp = cisla::floor_mod(s * (a1 - a0), 2.0 * PI);
        if (rozp <= PI + NAD_POLKRUH)
            continue;
        const double am = a0 + s * rozp / 2.0;
        const double R = std::abs(rads[k]);
        pts.insert(pts.begin() + long(k) + 1, Bod{C.x + R * std::cos(am), C.y + R * std::sin(am)});
        rads.insert(rads.begin() + long(k) + 1, rads[k]);
        stredy.insert(stredy.begin() + long(k) + 1, stredy[k]);
        nakreslene_r.insert(nakreslene_r.begin() + long(k) + 1, nakreslene_r[k]);
        ++k;
    }

    Obrys out;
    out.push_back(BodObrysu{pts[0].x, pts[0].y, rads.empty() ? 0.0 : rads[0], std::nullopt});
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const BodObrysu &a = out.back();
        const Bod b = pts[i], c = pts[i + 1];
        const double L = dlzka(c.x - a.x, c.y - a.y);
        if (std::abs(a.r) < 1e-9 && std::abs(rads[i]) < 1e-9 && L > 1e-9 &&
            od_priamky(Bod{a.x, a.y}, b, c, L) <= tol_r)
            continue;
        out.push_back(BodObrysu{b.x, b.y, rads[i], std::nullopt});
    }
    out.push_back(BodObrysu{pts.back().x, pts.back().y, 0.0, std::nullopt});
    return out;
}

} // namespace detail

// ---------------------------------------------------------------------------
// Extents

Rozsah _rozsah(const Obrys &pts)
{
    if (pts.empty())
        throw ChybaObrysu("prázdny obrys nemá rozsah");
    std::vector<double> xs, ys;
    for (const BodObrysu &b : pts) {
        xs.push_back(b.x);
        ys.push_back(b.y);
    }
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const BodObrysu &q = pts[i];
        const double r = q.r;
        if (std::abs(r) < 1e-9)
            continue;
        const BodObrysu &p = pts[(i + 1) % n];
        const double ch = std::hypot(p.x - q.x, p.y - q.y);
        const double R = std::abs(r);
        if (ch < 1e-9 || R < ch / 2.0 - 1e-6)
            continue;
        const double hh = std::sqrt(std::max(R * R - ch * ch / 4.0, 0.0));
        const double nx = -(p.y - q.y) / ch, ny = (p.x - q.x) / ch;
        const double s = r > 0 ? 1.0 : -1.0;
        const double cx = (q.x + p.x) / 2.0 + s * hh * nx;
        const double cy = (q.y + p.y) / 2.0 + s * hh * ny;
        const double a0 = std::atan2(q.y - cy, q.x - cx) * 180.0 / PI;
        const double a1 = std::atan2(p.y - cy, p.x - cx) * 180.0 / PI;
        const double od = r > 0 ? a0 : a1;
        const double rozp = r > 0 ? cisla::floor_mod(a1 - a0, 360.0) : cisla::floor_mod(a0 - a1, 360.0);
        for (int u = 0; u < 360; u += 90) {
            const double v = cisla::floor_mod(double(u) - od, 360.0);
            if (0.0 < v && v < rozp) {
                xs.push_back(cx + R * std::cos(stupne_na_rad(u)));
                ys.push_back(cy + R * std::sin(stupne_na_rad(u)));
            }
        }
    }
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    return Rozsah{*xmin, *xmax, *ymin, *ymax};
}

std::pair<double, double> _rozsah_x(const Obrys &pts)
{
    const Rozsah r = _rozsah(pts);
    return {r.x_min, r.x_max};
}

// ---------------------------------------------------------------------------
// End shape of a view

KoncePohladu koniec_v_pohlade(const std::vector<Usecka> &segs, double /*x0*/, double /*x1*/, double y0,
                              double y1, double tol, const std::vector<Obluk> &obluky)
{
    const detail::Pripravene prip = detail::_priprav(segs, obluky, tol);

    auto hrana = [&](double y) -> std::optional<std::pair<double, double>> {
        std::vector<double> xs;
        for (const Usecka &s : segs) {
            if (std::abs(s.y1 - y) < tol)
                xs.push_back(s.x1);
            if (std::abs(s.y2 - y) < tol)
                xs.push_back(s.x2);
        }
        for (const HranaOblukova &h : prip.hrany_obl) {
            if (std::abs(h.zac.y - y) < tol)
                xs.push_back(h.zac.x);
            if (std::abs(h.kon.y - y) < tol)
                xs.push_back(h.kon.x);
        }
        if (xs.empty())
            return std::nullopt;
        const auto [mn, mx] = std::minmax_element(xs.begin(), xs.end());
        return std::make_pair(*mn, *mx);
    };

    const auto dole = hrana(y0);
    const auto hore = hrana(y1);
    if (!dole || !hore)
        return {std::nullopt, std::nullopt};
    const double H = y1 - y0;

    auto rovne_body = [&](double xb, double xt) {
        return Obrys{BodObrysu{xb, y0, 0.0, std::nullopt}, BodObrysu{xt, y1, 0.0, std::nullopt}};
    };

    auto jeden = [&](double xb, double xt, bool pravy) -> Koniec {
        // A square end drawn as vertical lines, possibly in pieces.
        if (std::abs(xb - xt) < tol) {
            double span = 0.0;
            for (const Usecka &s : segs)
                if (std::abs(s.x1 - xb) < tol && std::abs(s.x2 - xb) < tol)
                    span += std::abs(s.y2 - s.y1);
            if (span >= H - 0.5)
                return Koniec{QStringLiteral("rovny"), 0.0, xb, xt, rovne_body(xb, xt)};
        }
        // A slanted end drawn as one line from corner to corner.
        auto pri = [&](double ax, double ay, double bx, double by) {
            return std::abs(ax - bx) < tol && std::abs(ay - by) < tol;
        };
        for (const Usecka &s : segs) {
            if ((pri(s.x1, s.y1, xb, y0) && pri(s.x2, s.y2, xt, y1)) ||
                (pri(s.x2, s.y2, xb, y0) && pri(s.x1, s.y1, xt, y1)))
                return Koniec{QStringLiteral("sikmy"), (xt - xb) / H, xb, xt, rovne_body(xb, xt)};
        }
        // Anything else: walk the end from the bottom to the top on its outside.
        const auto res = detail::_chod(prip.rozd, prip.hrany_obl, Bod{xb, y0}, Bod{pravy ? 1.0 : -1.0, 0.0},
                                       pravy, Bod{xt, y1}, tol, {y0, y1});
        if (!res)
            return Koniec{std::nullopt, 0.0, xb, xt, std::nullopt};
        Obrys body = detail::_zluc(res->pts, res->rads, res->stredy, tol, H, true);
        if (body.size() >= 3)
            return Koniec{QStringLiteral("lomeny"), 0.0, xb, xt, body};
        if (body.size() == 2 && std::abs(body[0].r) < 1e-9) {
            if (std::abs(xb - xt) < tol)
                return Koniec{QStringLiteral("rovny"), 0.0, xb, xt, rovne_body(xb, xt)};
            return Koniec{QStringLiteral("sikmy"), (xt - xb) / H, xb, xt, rovne_body(xb, xt)};
        }
        if (body.size() == 2)
            return Koniec{QStringLiteral("lomeny"), 0.0, xb, xt, body};
        return Koniec{std::nullopt, 0.0, xb, xt, std::nullopt};
    };

    Koniec lavy = jeden(dole->first, hore->first, false);
    Koniec pravy = jeden(dole->second, hore->second, true);
    return {std::move(lavy), std::move(pravy)};
}

// ---------------------------------------------------------------------------
// Conversion into real millimetres

std::optional<Obrys> prevod_body(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s,
                                 bool obrat)
{
    Obrys out;
    out.reserve(body.size());
    bool chyba_x = false;
    for (const BodObrysu &q : body) {
        const std::optional<double> x = fx(q.x);
        const double y = fy(q.y);
        if (!x)
            chyba_x = true;
        out.push_back(BodObrysu{x.value_or(0.0), y, q.r * s, std::nullopt});
    }
    if (chyba_x)
        return std::nullopt;
    if (obrat && !out.empty()) {
        // Reversed as an open chain: each radius moves to the point that now
        // begins its edge and keeps its sign.
        const size_t n = out.size() - 1;
        Obrys obr(out.size());
        for (size_t i = 0; i <= n; ++i) {
            obr[i].x = out[n - i].x;
            obr[i].y = out[n - i].y;
            obr[i].r = i < n ? out[n - 1 - i].r : 0.0;
        }
        out = std::move(obr);
    }
    return out;
}

std::optional<Obrys> prevod_obrys(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s,
                                  bool obrat, int des)
{
    Obrys out;
    out.reserve(body.size());
    bool chyba_x = false;
    for (const BodObrysu &q : body) {
        const std::optional<double> x = fx(q.x);
        const double y = fy(q.y);
        if (!x)
            chyba_x = true;
        out.push_back(BodObrysu{x.value_or(0.0), y, q.r * s, q.ukos});
    }
    if (chyba_x)
        return std::nullopt;
    for (BodObrysu &b : out) {
        b.x = cisla::zaokruhli(b.x, des);
        b.y = cisla::zaokruhli(b.y, des);
        b.r = cisla::zaokruhli(b.r, des);
    }
    const size_t n = out.size();
    if (obrat && n > 0) {
        // Reversed as a closed outline keeping its first point; radius and
        // bevel go with their edge, the bevel turning sign (the face is now
        // seen from its other side).
        Obrys obr(n);
        for (size_t i = 0; i < n; ++i) {
            const BodObrysu &bod = out[(n - i) % n];
            const BodObrysu &hrana = out[(n - i - 1) % n];
            obr[i].x = bod.x;
            obr[i].y = bod.y;
            obr[i].r = hrana.r;
            if (hrana.ukos)
                obr[i].ukos = *hrana.ukos == 0.0 ? 0.0 : -*hrana.ukos;
        }
        out = std::move(obr);
    }
    if (n == 0)
        return out;
    size_t k = 0;
    double ky = cisla::zaokruhli(out[0].y, 3);
    for (size_t i = 1; i < n; ++i) {
        const double yi = cisla::zaokruhli(out[i].y, 3);
        if (yi < ky || (yi == ky && out[i].x < out[k].x)) {
            k = i;
            ky = yi;
        }
    }
    std::rotate(out.begin(), out.begin() + long(k), out.end());
    return out;
}

// ---------------------------------------------------------------------------
// Arcs rebuilt from chords

Obrys obluky_v_obryse(const Obrys &pts, double tol)
{
    const size_t n = pts.size();
    if (n < 6)
        return pts;
    for (const BodObrysu &b : pts)
        if (b.ukos && std::abs(*b.ukos) > 1e-9)
            return pts;

    std::vector<double> rad(n), turn(n);
    std::vector<Bod> P(n);
    for (size_t i = 0; i < n; ++i) {
        rad[i] = std::abs(pts[i].r);
        P[i] = Bod{pts[i].x, pts[i].y};
    }
    for (size_t i = 0; i < n; ++i) {
        const Bod a = P[(i + n - 1) % n], b = P[i], c = P[(i + 1) % n];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        // atan2(0, 0) is 0 in C++ as well: a zero-length edge gives no turn.
        turn[i] = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180.0 / PI;
    }
    size_t s = 0;
    for (size_t i = 1; i < n; ++i)
        if (std::abs(turn[i]) > std::abs(turn[s]))
            s = i;
    auto poradie = [&](size_t j) { return (s + j) % n; };

    struct Beh
    {
        size_t m;
        double R_;
        double zn;
        bool cez_polkruh; // the chords sweep more than a half circle
    };
    std::vector<std::pair<size_t, BodObrysu>> out;
    std::vector<Beh> behy;
    std::vector<size_t> idx;
    size_t k = 0;
    while (k < n) {
        behy.clear();
        for (size_t m = k + 3; m <= n; ++m) {
            idx.clear();
            for (size_t j = k; j <= m; ++j)
                idx.push_back(poradie(j));
            const size_t len = idx.size();
            bool stop = false;
            for (size_t j = 0; j + 1 < len; ++j)
                if (rad[idx[j]] > 1e-9)
                    stop = true;
            if (stop)
                break;
            std::vector<double> vnutro;
            for (size_t j = 1; j + 1 < len; ++j)
                vnutro.push_back(turn[idx[j]]);
            const bool vsetky_kladne =
                std::all_of(vnutro.begin(), vnutro.end(), [](double t) { return t > 0; });
            const bool vsetky_zaporne =
                std::all_of(vnutro.begin(), vnutro.end(), [](double t) { return t < 0; });
            const bool v_medziach = std::all_of(vnutro.begin(), vnutro.end(), [](double t) {
                return std::abs(t) >= 1.0 && std::abs(t) <= 35.0;
            });
            if (!v_medziach || !(vsetky_kladne || vsetky_zaporne))
                break;
            const auto kruh = detail::_kruh3(P[idx.front()], P[idx[len / 2]], P[idx.back()]);
            if (!kruh)
                break;
            const double R = kruh->r;
            const double tol_kruhu = std::max(tol, 0.01 * R);
            const bool mimo = std::any_of(idx.begin(), idx.end(), [&](size_t i) {
                return std::abs(dlzka(P[i].x - kruh->cx, P[i].y - kruh->cy) - R) > tol_kruhu;
            });
            if (mimo)
                continue;
            std::vector<double> dl;
            for (size_t j = 0; j + 1 < len; ++j)
                dl.push_back(dlzka(P[idx[j + 1]].x - P[idx[j]].x, P[idx[j + 1]].y - P[idx[j]].y));
            const double dl_max = *std::max_element(dl.begin(), dl.end());
            const double dl_min = *std::min_element(dl.begin(), dl.end());
            const double dl_str = std::accumulate(dl.begin(), dl.end(), 0.0) / double(dl.size());
            if (dl_max - dl_min > 0.15 * dl_str + 0.3)
                break;
            if (R - std::sqrt(std::max(R * R - (dl_max / 2.0) * (dl_max / 2.0), 0.0)) > 2.0)
                break;
            const double c = double(dl.size());
            const double sucet = std::accumulate(vnutro.begin(), vnutro.end(), 0.0);
            if (std::abs(sucet) * c / std::max(c - 1.0, 1.0) > 185.0)
                break;
            const double nasobok = cisla::zaokruhli(R * 2.0, 0) / 2.0;
            double R_ = std::abs(nasobok - R) <= 0.15 ? nasobok : cisla::zaokruhli(R, 2);
            const double tet = dlzka(P[idx.back()].x - P[idx.front()].x, P[idx.back()].y - P[idx.front()].y);
            if (2.0 * R_ < tet)
                R_ = cisla::zaokruhli(tet / 2.0 + 0.005, 2);
            const double zn = vnutro.front() > 0 ? 1.0 : -1.0;
            const Bod A = P[idx.front()], B = P[idx.back()];
            const double a0 = std::atan2(A.y - kruh->cy, A.x - kruh->cx);
            const double a1 = std::atan2(B.y - kruh->cy, B.x - kruh->cx);
            const bool cez = cisla::floor_mod(zn * (a1 - a0), 2.0 * PI) > PI + NAD_POLKRUH;
            behy.push_back(Beh{m, R_, zn, cez});
        }
        const size_t i = poradie(k);
        if (!behy.empty()) {
            const Beh &b = behy.back();
            out.emplace_back(i, BodObrysu{pts[i].x, pts[i].y, b.zn * b.R_, std::nullopt});
            if (b.cez_polkruh) {
                // Over a half circle: the run's middle point begins its second half.
                const size_t stred = poradie(k + (b.m - k + 1) / 2);
                out.emplace_back(stred, BodObrysu{pts[stred].x, pts[stred].y, b.zn * b.R_, std::nullopt});
            }
            k = b.m;
        } else {
            out.emplace_back(i, pts[i]);
            k = k + 1;
        }
    }
    if (out.size() == n)
        return pts;
    const auto prvy = std::min_element(out.begin(), out.end(),
                                       [](const auto &a, const auto &b) { return a.first < b.first; });
    std::rotate(out.begin(), prvy, out.end());
    Obrys vysledok;
    vysledok.reserve(out.size());
    for (auto &[poz, bod] : out)
        vysledok.push_back(bod);
    return vysledok;
}

// ---------------------------------------------------------------------------
// Face outline

ObrysPlochy obrys_plochy(const std::vector<Usecka> &segs, double /*x0*/, double /*x1*/, double y0, double y1,
                         double tol, const std::vector<Obluk> &obluky, std::optional<double> mm)
{
    detail::Pripravene prip = detail::_priprav(segs, obluky, tol);
    std::vector<double> dole;
    for (const Usecka &s : prip.rozd) {
        if (std::abs(s.y1 - y0) < tol)
            dole.push_back(s.x1);
        if (std::abs(s.y2 - y0) < tol)
            dole.push_back(s.x2);
    }
    for (const HranaOblukova &h : prip.hrany_obl) {
        if (std::abs(h.zac.y - y0) < tol)
            dole.push_back(h.zac.x);
        if (std::abs(h.kon.y - y0) < tol)
            dole.push_back(h.kon.x);
    }

    if (dole.empty()) {
        // The bottom may be an arc that only touches the bottom edge: split it
        // at its lowest point so that the walk has a corner to start from.
        if (segs.empty())
            return {};
        std::vector<Obluk> delene;
        for (const Obluk &o : obluky) {
            double rozp = cisla::floor_mod(o.a1 - o.a0, 360.0);
            if (rozp == 0.0)
                rozp = 360.0;
            const double k270 = cisla::floor_mod(270.0 - o.a0, 360.0);
            if (std::abs(o.cy - o.r - y0) < tol && 1e-06 < k270 && k270 < rozp - 1e-06) {
                delene.push_back(Obluk{o.cx, o.cy, o.r, o.a0, 270.0});
                delene.push_back(Obluk{o.cx, o.cy, o.r, 270.0, o.a1});
            } else {
                delene.push_back(o);
            }
        }
        if (delene.size() == obluky.size())
            return {};
        prip = detail::_priprav(segs, delene, tol);
        for (const HranaOblukova &h : prip.hrany_obl) {
            if (std::abs(h.zac.y - y0) < tol)
                dole.push_back(h.zac.x);
            if (std::abs(h.kon.y - y0) < tol)
                dole.push_back(h.kon.x);
        }
        if (dole.empty())
            return {};
    }

    Bod start{*std::min_element(dole.begin(), dole.end()), y0};
    std::optional<double> vod_dole;
    for (const Usecka &s : prip.rozd) {
        if (std::abs(s.y1 - y0) < 0.1 * tol && std::abs(s.y2 - y0) < 0.1 * tol &&
            std::abs(s.x1 - s.x2) >= tol) {
            const double m = std::min(s.x1, s.x2);
            if (!vod_dole || m < *vod_dole)
                vod_dole = m;
        }
    }
    if (vod_dole)
        start = Bod{*vod_dole, y0};

    const auto chod =
        detail::_chod(prip.rozd, prip.hrany_obl, start, Bod{1.0, 0.0}, true, start, tol, {}, true);
    if (!chod)
        return {};
    Obrys body = detail::_zluc(chod->pts, chod->rads, chod->stredy, tol, y1 - y0, false, mm);
    body.pop_back();
    if (body.size() < 3)
        return {};

    ObrysPlochy out;
    out.body = std::move(body);
    for (size_t i = 0; i < prip.rozd.size(); ++i)
        if (!chod->used_useky.count(int(i)))
            out.nepouzite.push_back(prip.rozd[i]);
    return out;
}

} // namespace rezy
