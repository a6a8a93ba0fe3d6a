// Features inside one face read from its drawn segments: cut-outs of the web,
// notches in the long edges, closed cut-outs of a flange and notches in the
// end of a face.
#include "geometry/rezy.h"
#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rezy {

namespace {

// Connected pieces of a graph given by its edges (pairs of node numbers), in
// the order of their lowest edge; sus receives the edges at each node.
struct SuvislaCast
{
    std::set<int> hrany;
    std::set<int> uzly;
};

std::vector<SuvislaCast> suvisle_casti(const std::vector<std::pair<int, int>> &hr, std::size_t pocet_uzlov,
                                       std::vector<std::vector<int>> &sus)
{
    sus.assign(pocet_uzlov, {});
    for (std::size_t k = 0; k < hr.size(); ++k) {
        sus[std::size_t(hr[k].first)].push_back(static_cast<int>(k));
        sus[std::size_t(hr[k].second)].push_back(static_cast<int>(k));
    }
    std::vector<SuvislaCast> out;
    std::vector<bool> videne(hr.size(), false);
    for (std::size_t k0 = 0; k0 < hr.size(); ++k0) {
        if (videne[k0])
            continue;
        SuvislaCast c;
        std::vector<int> zas{static_cast<int>(k0)};
        while (!zas.empty()) {
            const int k = zas.back();
            zas.pop_back();
            if (!c.hrany.insert(k).second)
                continue;
            for (int n : {hr[std::size_t(k)].first, hr[std::size_t(k)].second})
                for (int e : sus[std::size_t(n)])
                    if (!c.hrany.count(e))
                        zas.push_back(e);
        }
        for (int k : c.hrany) {
            videne[std::size_t(k)] = true;
            c.uzly.insert(hr[std::size_t(k)].first);
            c.uzly.insert(hr[std::size_t(k)].second);
        }
        out.push_back(std::move(c));
    }
    return out;
}

constexpr double PI = 3.14159265358979323846;

struct Zvisla
{
    double x, ya, yb;
};
struct Vodorovna
{
    double a, c, yv;
};

void hrany_segmentov(const std::vector<Usecka> &segs, std::vector<Zvisla> &zv, std::vector<Vodorovna> &vod)
{
    for (const Usecka &s : segs) {
        if (std::abs(s.x1 - s.x2) <= 0.05 && std::abs(s.y1 - s.y2) > 0.5)
            zv.push_back(
                {cisla::zaokruhli((s.x1 + s.x2) / 2.0, 1), std::min(s.y1, s.y2), std::max(s.y1, s.y2)});
        else if (std::abs(s.y1 - s.y2) <= 0.05 && std::abs(s.x1 - s.x2) > 0.5)
            vod.push_back({std::min(s.x1, s.x2), std::max(s.x1, s.x2), (s.y1 + s.y2) / 2.0});
    }
}

} // namespace

VyrezyStojiny vyrezy_v_stojine(const std::vector<Usecka> &segs, const std::vector<Obluk> &obluky, double x0,
                               double x1, std::pair<double, double> y_pas, double tol)
{
    const double yd = std::min(y_pas.first, y_pas.second), yh = std::max(y_pas.first, y_pas.second);
    auto v_pase = [&](Bod p) { return yd - tol <= p.y && p.y <= yh + tol; };
    struct Prvok
    {
        bool oblukovy;
        int cislo;
        Bod a, b;
        double r;
        Bod stred;
    };
    std::vector<Prvok> prvky;
    for (size_t i = 0; i < segs.size(); ++i) {
        const Usecka &s = segs[i];
        const Bod a{s.x1, s.y1}, b{s.x2, s.y2};
        if (std::hypot(b.x - a.x, b.y - a.y) < 1e-6 || !v_pase(a) || !v_pase(b))
            continue;
        if (std::abs(a.y - b.y) < tol && (std::abs(a.y - yd) < tol || std::abs(a.y - yh) < tol))
            continue; // the drawn flange edge itself
        prvky.push_back({false, static_cast<int>(i), a, b, 0.0, {}});
    }
    for (size_t i = 0; i < obluky.size(); ++i) {
        const Obluk &o = obluky[i];
        const double a0 = o.a0 * PI / 180.0, a1 = o.a1 * PI / 180.0;
        const Bod a{o.cx + o.r * std::cos(a0), o.cy + o.r * std::sin(a0)};
        const Bod b{o.cx + o.r * std::cos(a1), o.cy + o.r * std::sin(a1)};
        if (v_pase(a) && v_pase(b))
            prvky.push_back({true, static_cast<int>(i), a, b, o.r, {o.cx, o.cy}});
    }
    std::vector<Bod> uzly;
    auto uzol = [&](Bod q) {
        for (size_t n = 0; n < uzly.size(); ++n)
            if (std::abs(uzly[n].x - q.x) <= tol && std::abs(uzly[n].y - q.y) <= tol)
                return static_cast<int>(n);
        uzly.push_back(q);
        return static_cast<int>(uzly.size()) - 1;
    };
    std::vector<std::pair<int, int>> hr;
    for (const Prvok &p : prvky) {
        const int m = uzol(p.a);
        const int n = uzol(p.b);
        hr.emplace_back(m, n);
    }
    std::vector<std::vector<int>> sus;
    VyrezyStojiny out;
    for (const SuvislaCast &cast : suvisle_casti(hr, uzly.size(), sus)) {
        const std::set<int> &comp = cast.hrany;
        const std::set<int> &nody = cast.uzly;
        if (std::any_of(nody.begin(), nody.end(), [&](int n) { return sus[n].size() > 2; }))
            continue;
        if (std::any_of(nody.begin(), nody.end(),
                        [&](int n) { return uzly[n].x <= x0 + 0.6 || uzly[n].x >= x1 - 0.6; }))
            continue;
        std::vector<int> konce;
        for (int n : nody)
            if (sus[n].size() == 1)
                konce.push_back(n); // ascending node numbers: the lower one starts the walk
        int start = 0;
        if (konce.size() == 2) {
            const double ya = uzly[konce[0]].y, yb = uzly[konce[1]].y;
            const bool dole = std::abs(ya - yd) <= tol && std::abs(yb - yd) <= tol;
            const bool hore = std::abs(ya - yh) <= tol && std::abs(yb - yh) <= tol;
            if (!dole && !hore)
                continue;
            start = konce[0];
        } else if (konce.empty() && comp.size() >= 3) {
            start = hr[*comp.begin()].first;
        } else {
            continue;
        }
        struct Krok
        {
            Bod p1, p2;
            double r;
            std::optional<Bod> stred;
        };
        std::vector<Krok> ret;
        std::set<int> pouz;
        int n = start;
        while (true) {
            int k = -1;
            for (int e : sus[n])
                if (comp.count(e) && !pouz.count(e)) {
                    k = e;
                    break;
                }
            if (k < 0)
                break;
            pouz.insert(k);
            const Prvok &p = prvky[k];
            const bool dopredu = hr[k].first == n;
            std::optional<Bod> st;
            if (p.oblukovy)
                st = p.stred;
            ret.push_back(dopredu ? Krok{p.a, p.b, p.r, st} : Krok{p.b, p.a, -p.r, st});
            n = dopredu ? hr[k].second : hr[k].first;
            if (n == start)
                break;
        }
        if (pouz.size() != comp.size())
            continue;
        auto na_kruhu = [&](Bod q, Bod c, double R) {
            return std::abs(std::hypot(q.x - c.x, q.y - c.y) - R) <= tol;
        };
        std::vector<Krok> zluc;
        for (const Krok &e : ret) {
            if (!zluc.empty()) {
                Krok &L = zluc.back();
                if (L.stred && !e.stred && na_kruhu(e.p1, *L.stred, std::abs(L.r)) &&
                    na_kruhu(e.p2, *L.stred, std::abs(L.r))) {
                    L.p2 = e.p2;
                    continue;
                }
                if (!L.stred && e.stred && na_kruhu(L.p1, *e.stred, std::abs(e.r)) &&
                    na_kruhu(L.p2, *e.stred, std::abs(e.r))) {
                    L = Krok{L.p1, e.p2, e.r, e.stred};
                    continue;
                }
            }
            zluc.push_back(e);
        }
        Obrys body;
        for (const Krok &e : zluc)
            body.push_back(BodObrysu{e.p1.x, e.p1.y, e.r, std::nullopt});
        if (konce.size() == 2)
            body.push_back(BodObrysu{zluc.back().p2.x, zluc.back().p2.y, 0.0, std::nullopt});
        if (body.size() < 3)
            continue;
        out.obrysy.push_back(body);
        for (int k : comp)
            (prvky[k].oblukovy ? out.pou_o : out.pou_u).insert(prvky[k].cislo);
    }
    return out;
}

std::pair<std::vector<Zarez>, std::vector<double>>
zarezy_okraja(const std::vector<Usecka> &segs, double W, double L, double tol,
              std::optional<std::pair<double, double>> pas_stojiny, bool po_koniec)
{
    std::vector<Zvisla> zv;
    std::vector<Vodorovna> vod;
    hrany_segmentov(segs, zv, vod);
    std::set<size_t> pouzite;
    std::vector<Zarez> zarezy;
    // Sides of a notch from edge okraj: (y_e, y_d) or nothing.
    auto strana = [&](const Zvisla &e, int okraj) -> std::optional<std::pair<double, double>> {
        const double y_e = okraj == 0 ? 0.0 : W;
        if (okraj == 0 ? std::abs(e.ya) > tol : std::abs(e.yb - W) > tol)
            return std::nullopt;
        const double y_d = okraj == 0 ? e.yb : e.ya;
        if (std::abs(y_d - y_e) >= W - tol)
            return std::nullopt;
        if (pas_stojiny && pas_stojiny->first - tol <= std::min(y_e, y_d) &&
            std::max(y_e, y_d) <= pas_stojiny->second + tol)
            return std::nullopt;
        return std::pair{y_e, y_d};
    };
    auto rovnaky_rozsah = [&](const Zvisla &a, const Zvisla &b) {
        return std::abs(a.ya - b.ya) <= tol && std::abs(a.yb - b.yb) <= tol;
    };
    for (size_t i = 0; i < zv.size(); ++i) {
        const Zvisla &e = zv[i];
        if (pouzite.count(i) || e.x < tol || e.x > L - tol)
            continue;
        for (int okraj = 0; okraj < 2; ++okraj) {
            const auto s = strana(e, okraj);
            if (!s)
                continue;
            const double y_e = s->first, y_d = s->second; // captured below: no structured binding
            bool najdene = false;
            for (size_t j = 0; j < zv.size() && !najdene; ++j) {
                const Zvisla &f = zv[j];
                if (j == i || pouzite.count(j) || !(f.x > e.x + 0.5) || f.x > L - tol ||
                    !rovnaky_rozsah(e, f))
                    continue;
                const bool dno = std::any_of(vod.begin(), vod.end(), [&](const Vodorovna &v) {
                    return std::abs(v.yv - y_d) <= tol && v.a <= e.x + tol && v.c >= f.x - tol;
                });
                if (!dno)
                    continue;
                const bool cez = std::any_of(zv.begin(), zv.end(), [&](const Zvisla &k) {
                    return e.x + tol < k.x && k.x < f.x - tol && k.ya <= tol && k.yb >= W - tol;
                });
                if (cez)
                    continue;
                bool blizsia = false;
                for (size_t k = 0; k < zv.size(); ++k)
                    if (k != i && k != j && e.x < zv[k].x && zv[k].x < f.x && rovnaky_rozsah(zv[k], e))
                        blizsia = true;
                if (blizsia)
                    continue;
                zarezy.push_back(Zarez{e.x, f.x, okraj, std::abs(y_d - y_e), 0.0, 0.0});
                pouzite.insert(i);
                pouzite.insert(j);
                najdene = true;
            }
            if (najdene)
                break;
        }
    }
    if (po_koniec) {
        for (size_t i = 0; i < zv.size(); ++i) {
            const Zvisla &e = zv[i];
            if (pouzite.count(i) || e.x < tol || e.x > L - tol)
                continue;
            bool najdene = false;
            for (int okraj = 0; okraj < 2 && !najdene; ++okraj) {
                const auto s = strana(e, okraj);
                if (!s)
                    continue;
                const double y_e = s->first, y_d = s->second; // captured below: no structured binding
                std::vector<std::pair<double, double>> hr;
                for (const Vodorovna &v : vod)
                    if (std::abs(v.yv - y_d) <= tol)
                        hr.emplace_back(v.a, v.c);
                for (int smer = 0; smer < 2 && !najdene; ++smer) {
                    const bool vpravo = smer == 0;
                    std::optional<double> dosah;
                    for (const auto &[a, c] : hr) {
                        if (vpravo && std::abs(a - e.x) <= tol)
                            dosah = dosah ? std::max(*dosah, c) : c;
                        else if (!vpravo && std::abs(c - e.x) <= tol)
                            dosah = dosah ? std::min(*dosah, a) : a;
                    }
                    if (!dosah)
                        continue;
                    bool zmena = true;
                    while (zmena) {
                        zmena = false;
                        for (const auto &[a, c] : hr) {
                            if (vpravo && a <= *dosah + tol && c > *dosah + 1e-6) {
                                dosah = c;
                                zmena = true;
                            } else if (!vpravo && c >= *dosah - tol && a < *dosah - 1e-6) {
                                dosah = a;
                                zmena = true;
                            }
                        }
                    }
                    const bool koniec_pl = std::any_of(zv.begin(), zv.end(), [&](const Zvisla &k) {
                        return std::abs(k.x - *dosah) <= tol && k.ya <= tol && k.yb >= W - tol;
                    });
                    if (!koniec_pl && !(vpravo ? *dosah >= L - tol : *dosah <= tol))
                        continue;
                    const double xa_ = vpravo ? e.x : *dosah, xb_ = vpravo ? *dosah : e.x;
                    bool vnutri = false;
                    for (size_t k = 0; k < zv.size(); ++k)
                        if (k != i && rovnaky_rozsah(zv[k], e) && xa_ + tol < zv[k].x && zv[k].x < xb_ - tol)
                            vnutri = true;
                    if (vnutri)
                        continue;
                    zarezy.push_back(Zarez{xa_, xb_, okraj, std::abs(y_d - y_e), 0.0, 0.0});
                    pouzite.insert(i);
                    najdene = true;
                }
            }
        }
    }
    std::set<double> nevysv;
    for (size_t i = 0; i < zv.size(); ++i) {
        const Zvisla &e = zv[i];
        if (pouzite.count(i) || !(tol < e.x && e.x < L - tol) || !(e.yb - e.ya < W - 2 * tol))
            continue;
        if (pas_stojiny && pas_stojiny->first - tol <= e.ya && e.yb <= pas_stojiny->second + tol)
            continue;
        nevysv.insert(e.x);
    }
    return {zarezy, std::vector<double>(nevysv.begin(), nevysv.end())};
}

VyrezyPlochy vyrezy_plochy(const std::vector<Usecka> &segs, double W, double L, double tol,
                           std::optional<std::pair<double, double>> mimo, const std::vector<Kruh> &kruhy)
{
    std::vector<Bod> uzly;
    std::map<std::pair<long long, long long>, std::vector<int>> mriezka;
    auto bunka = [](double v) { return static_cast<long long>(std::floor(v / 0.1)); };
    auto uzol = [&](Bod q) {
        const long long gx = bunka(q.x), gy = bunka(q.y);
        int best = -1;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto it = mriezka.find({gx + dx, gy + dy});
                if (it == mriezka.end())
                    continue;
                for (int n : it->second)
                    if (std::abs(uzly[n].x - q.x) <= 0.05 && std::abs(uzly[n].y - q.y) <= 0.05 &&
                        (best < 0 || n < best))
                        best = n;
            }
        if (best >= 0)
            return best;
        uzly.push_back(q);
        mriezka[{gx, gy}].push_back(static_cast<int>(uzly.size()) - 1);
        return static_cast<int>(uzly.size()) - 1;
    };
    std::vector<std::pair<int, int>> hrany;
    std::vector<int> ind;
    for (size_t i = 0; i < segs.size(); ++i) {
        const Usecka &s = segs[i];
        if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) < 1e-6)
            continue;
        const int m = uzol({s.x1, s.y1});
        const int n = uzol({s.x2, s.y2});
        if (m != n) {
            hrany.emplace_back(m, n);
            ind.push_back(static_cast<int>(i));
        }
    }
    std::vector<std::vector<int>> sus;
    VyrezyPlochy out;
    for (const SuvislaCast &cast : suvisle_casti(hrany, uzly.size(), sus)) {
        const std::set<int> &comp = cast.hrany;
        const std::set<int> &nody = cast.uzly;
        if (comp.size() < nody.size())
            continue;
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (int n : nody) {
            xmin = std::min(xmin, uzly[n].x);
            xmax = std::max(xmax, uzly[n].x);
            ymin = std::min(ymin, uzly[n].y);
            ymax = std::max(ymax, uzly[n].y);
        }
        if (!(tol < ymin && ymax < W - tol && tol < xmin && xmax < L - tol))
            continue;
        if (mimo && ymin < mimo->second + tol && ymax > mimo->first - tol)
            continue;
        const bool v_diere = std::any_of(kruhy.begin(), kruhy.end(), [&](const Kruh &c) {
            return std::all_of(nody.begin(), nody.end(), [&](int n) {
                return std::hypot(uzly[n].x - c.cx, uzly[n].y - c.cy) <= c.r + tol;
            });
        });
        if (v_diere)
            continue;
        if (nody.size() >= 8) {
            double sx = 0, sy = 0;
            for (int n : nody) {
                sx += uzly[n].x;
                sy += uzly[n].y;
            }
            sx /= static_cast<double>(nody.size());
            sy /= static_cast<double>(nody.size());
            double rmin = 1e300, rmax = -1e300;
            for (int n : nody) {
                const double rr = std::hypot(uzly[n].x - sx, uzly[n].y - sy);
                rmin = std::min(rmin, rr);
                rmax = std::max(rmax, rr);
            }
            if (rmax - rmin <= std::max(0.5, 0.03 * rmax)) {
                out.ine.emplace_back(xmin, xmax);
                continue;
            }
        }
        if (comp.size() != nody.size() ||
            std::any_of(nody.begin(), nody.end(), [&](int n) { return sus[n].size() != 2; })) {
            out.ine.emplace_back(xmin, xmax);
            continue;
        }
        Obrys body;
        const int start = *nody.begin();
        int pred = -1, n = start;
        do {
            body.push_back(BodObrysu{uzly[n].x, uzly[n].y, 0.0, std::nullopt});
            int e = -1;
            for (int k : sus[n])
                if (k != pred) {
                    e = k;
                    break;
                }
            pred = e;
            n = hrany[e].first == n ? hrany[e].second : hrany[e].first;
        } while (n != start);
        double pl = 0;
        for (size_t i = 0; i < body.size(); ++i) {
            const BodObrysu &p = body[i], &q = body[(i + 1) % body.size()];
            pl += p.x * q.y - q.x * p.y;
        }
        if (pl < 0)
            std::reverse(body.begin(), body.end());
        body = _bez_zdvojenych(body);
        if (body.size() < 3)
            continue;
        out.vyrezy.push_back(body);
        for (int k : comp)
            out.pouzite.insert(ind[k]);
    }
    return out;
}

std::vector<Zarez> zarezy_cela(const std::vector<Usecka> &segs, double W, double L, double tol)
{
    std::vector<Zvisla> zv;
    std::vector<Vodorovna> vod;
    hrany_segmentov(segs, zv, vod);
    std::vector<Zarez> out;
    for (const Zvisla &e : zv) {
        if (e.ya < tol || e.yb > W - tol || e.x < tol || e.x > L - tol)
            continue;
        for (int strana = 2; strana <= 3; ++strana) {
            std::array<std::optional<double>, 2> konce;
            for (int k = 0; k < 2; ++k) {
                const double y_ = k == 0 ? e.ya : e.yb;
                for (const Vodorovna &v : vod) {
                    if (std::abs(v.yv - y_) > 0.05)
                        continue;
                    if (strana == 2 && std::abs(v.a - e.x) <= tol)
                        konce[k] = konce[k] ? std::max(*konce[k], v.c) : v.c;
                    else if (strana == 3 && std::abs(v.c - e.x) <= tol)
                        konce[k] = konce[k] ? std::min(*konce[k], v.a) : v.a;
                }
            }
            if (!konce[0] || !konce[1] || std::abs(*konce[0] - *konce[1]) > tol)
                continue;
            const double xe = *konce[0];
            const bool na_konci = strana == 2 ? xe >= L - tol : xe <= tol;
            if (!na_konci && std::none_of(zv.begin(), zv.end(), [&](const Zvisla &k) {
                    return std::abs(k.x - xe) <= tol && k.ya <= tol && k.yb >= W - tol;
                }))
                continue;
            if (std::abs(xe - e.x) <= tol)
                continue;
            out.push_back(
                Zarez{std::min(e.x, xe), std::max(e.x, xe), strana, std::abs(xe - e.x), e.ya, e.yb});
        }
    }
    return out;
}

} // namespace rezy
