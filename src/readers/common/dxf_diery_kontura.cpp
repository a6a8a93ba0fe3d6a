#include "readers/common/dxf_diery_kontura.h"

#include "core/cisla.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace dxf_diery {

namespace {

constexpr double PI = 3.14159265358979323846;

rezy::Bod bod(const rezy::BodObrysu &b)
{
    return rezy::Bod{b.x, b.y};
}

} // namespace

// ------------------------------------------------------------------ bevels

std::optional<std::pair<int, double>> _ukos_hrany(const rezy::Usecka &q, const rezy::Obrys &body, double s,
                                                  double t, double tol)
{
    const double lq = std::hypot(q.x2 - q.x1, q.y2 - q.y1);
    const int n = int(body.size());
    if (lq < 0.000001 || n < 3)
        return std::nullopt;
    for (int i = 0; i < n; ++i) {
        const rezy::BodObrysu &e0 = body[std::size_t(i)], &e1 = body[std::size_t((i + 1) % n)];
        if (std::abs(e0.r) > 1e-9)
            continue;
        const double dx = e1.x - e0.x, dy = e1.y - e0.y, le = std::hypot(dx, dy);
        if (le < 0.000001)
            continue;
        if (std::abs(dx * (q.y2 - q.y1) - dy * (q.x2 - q.x1)) > 0.001 * le * lq)
            continue;
        const double d = (dx * (q.y1 - e0.y) - dy * (q.x1 - e0.x)) / le;
        if (!(d > tol && d * s <= t + 0.5))
            continue;
        const rezy::BodObrysu &pred = body[std::size_t((i - 1 + n) % n)];
        const rezy::BodObrysu &dalej = body[std::size_t((i + 2) % n)];
        if (std::abs(pred.r) > 1e-9 || std::abs(e1.r) > 1e-9)
            continue;
        auto na = [&](double x, double y, const rezy::BodObrysu &a, const rezy::BodObrysu &c) {
            return rezy::vzd_od_useku(x, y, bod(a), bod(c)) <= tol;
        };
        const bool a_pred = na(q.x1, q.y1, pred, e0), a_dalej = na(q.x1, q.y1, e1, dalej);
        const bool c_pred = na(q.x2, q.y2, pred, e0), c_dalej = na(q.x2, q.y2, e1, dalej);
        if ((a_pred && c_dalej) || (a_dalej && c_pred))
            return std::make_pair(i, d);
    }
    return std::nullopt;
}

// ------------------------------------------------------------ heel notches

std::pair<rezy::Obrys, std::vector<rezy::Usecka>> _zarezy_pri_pate(const rezy::Obrys &body_,
                                                                   const std::vector<rezy::Usecka> &nepouzite,
                                                                   const Box &box, double s, double t,
                                                                   double tol)
{
    rezy::Obrys body = body_;
    const double td = t / s;
    std::vector<std::size_t> vod, zv;
    for (std::size_t i = 0; i < nepouzite.size(); ++i) {
        const rezy::Usecka &u = nepouzite[i];
        const double dy = std::abs(u.y1 - u.y2);
        if (dy < 0.001)
            vod.push_back(i);
        if (std::abs(u.x1 - u.x2) <= 0.02 * dy + 0.000001 && dy > 0.001)
            zv.push_back(i);
    }
    struct Stojaca
    {
        double x, hlbka;
        std::size_t ciara;
    };
    struct Zarez
    {
        double xa, xb, yd;
        std::array<std::size_t, 3> ciary;
    };
    std::set<std::size_t> pouz;
    const std::array<std::tuple<double, double, double>, 2> strany{
        std::make_tuple(box.y0, box.y0 + td, 1.0), std::make_tuple(box.y1, box.y1 - td, -1.0)};
    for (const auto &strana : strany) {
        // plain values: lambdas capture them, which some compilers refuse for
        // structured bindings
        const double y_e = std::get<0>(strana), y_p = std::get<1>(strana), smer = std::get<2>(strana);
        if (std::none_of(vod.begin(), vod.end(),
                         [&](std::size_t i) { return std::abs(nepouzite[i].y1 - y_p) <= tol; }))
            continue;
        std::vector<Stojaca> stoja;
        for (std::size_t i : zv) {
            const rezy::Usecka &u = nepouzite[i];
            const bool prvy = std::abs(u.y1 - y_p) <= tol;
            const double pata_y = prvy ? u.y1 : u.y2, daleko_y = prvy ? u.y2 : u.y1;
            if (std::abs(pata_y - y_p) <= tol && (daleko_y - y_p) * smer > tol)
                stoja.push_back(Stojaca{(u.x1 + u.x2) / 2.0, daleko_y, i});
        }
        std::stable_sort(stoja.begin(), stoja.end(),
                         [](const Stojaca &a, const Stojaca &b) { return a.x < b.x; });
        std::vector<Zarez> zarezy;
        for (std::size_t ia = 0; ia < stoja.size(); ++ia) {
            const Stojaca &A = stoja[ia];
            for (std::size_t ib = ia + 1; ib < stoja.size(); ++ib) {
                const Stojaca &B = stoja[ib];
                if (std::abs(B.hlbka - A.hlbka) > tol)
                    continue;
                for (std::size_t i : vod) {
                    const rezy::Usecka &u = nepouzite[i];
                    if (std::abs(u.y1 - A.hlbka) <= tol && std::min(u.x1, u.x2) <= A.x + tol &&
                        std::max(u.x1, u.x2) >= B.x - tol) {
                        zarezy.push_back(Zarez{A.x, B.x, A.hlbka, {A.ciara, B.ciara, i}});
                        break;
                    }
                }
                break;
            }
        }
        if (zarezy.empty())
            continue;
        rezy::Obrys novy;
        const std::size_t n = body.size();
        for (std::size_t k = 0; k < n; ++k) {
            const rezy::BodObrysu &p = body[k], &q = body[(k + 1) % n];
            novy.push_back(p);
            if (!(std::abs(p.y - y_e) <= tol && std::abs(q.y - y_e) <= tol && std::abs(p.r) < 1e-9))
                continue;
            std::vector<Zarez> poradie = zarezy;
            if (q.x >= p.x)
                std::stable_sort(poradie.begin(), poradie.end(),
                                 [](const Zarez &a, const Zarez &b) { return a.xa < b.xa; });
            else
                std::stable_sort(poradie.begin(), poradie.end(),
                                 [](const Zarez &a, const Zarez &b) { return a.xa > b.xa; });
            for (const Zarez &z : poradie) {
                if (!(std::min(p.x, q.x) + tol < z.xa && z.xb < std::max(p.x, q.x) - tol))
                    continue;
                if (q.x > p.x) {
                    novy.push_back({z.xa, y_e, 0.0, std::nullopt});
                    novy.push_back({z.xa, z.yd, 0.0, std::nullopt});
                    novy.push_back({z.xb, z.yd, 0.0, std::nullopt});
                    novy.push_back({z.xb, y_e, 0.0, std::nullopt});
                } else {
                    novy.push_back({z.xb, y_e, 0.0, std::nullopt});
                    novy.push_back({z.xb, z.yd, 0.0, std::nullopt});
                    novy.push_back({z.xa, z.yd, 0.0, std::nullopt});
                    novy.push_back({z.xa, y_e, 0.0, std::nullopt});
                }
                pouz.insert(z.ciary.begin(), z.ciary.end());
            }
        }
        body = std::move(novy);
    }
    std::vector<rezy::Usecka> zvysne;
    for (std::size_t i = 0; i < nepouzite.size(); ++i)
        if (!pouz.count(i))
            zvysne.push_back(nepouzite[i]);
    return {body, zvysne};
}

// ---------------------------------------------------------- face outline

std::optional<rezy::Obrys>
_kontura(const std::vector<rezy::Usecka> &segs, const std::vector<rezy::Obluk> &obluky, const Box &box,
         const QString &code, double tf, const rezy::PrevodX &fx, const rezy::PrevodY &fy, double s,
         bool obrat, int des, std::vector<PoznamkaUkosu> *ukosy, const std::vector<rezy::Usecka> &skryte)
{
    const rezy::ObrysPlochy op = rezy::obrys_plochy(segs, box.x0, box.x1, box.y0, box.y1, 0.05, obluky, s);
    if (!op.body || op.body->empty())
        return std::nullopt;
    rezy::Obrys body = *op.body;
    std::vector<rezy::Usecka> nepouzite = op.nepouzite;
    const bool plech = code == QLatin1String("B");
    if (code == QLatin1String("L"))
        std::tie(body, nepouzite) = _zarezy_pri_pate(body, nepouzite, box, s, tf);
    const bool hladat = plech && ukosy;
    std::map<int, std::vector<std::pair<double, double>>> kandidati;
    for (const rezy::Usecka &q : nepouzite) {
        const double dy = std::abs(q.y1 - q.y2);
        const bool vod = dy < 0.000001;
        const bool kratka_zvisla = std::abs(q.x1 - q.x2) <= 0.02 * dy + 0.000001 && dy * s <= tf + 0.5;
        if (hladat)
            if (const auto u = _ukos_hrany(q, body, s, tf)) {
                kandidati[u->first].push_back({u->second, 1.0});
                continue;
            }
        if (plech || (!vod && !kratka_zvisla))
            return std::nullopt;
    }
    if (hladat)
        for (const rezy::Usecka &q : skryte)
            if (const auto u = _ukos_hrany(q, body, s, tf))
                kandidati[u->first].push_back({u->second, -1.0});
    rezy::Obrys kopia = body;
    const int n = int(body.size());
    for (const auto &[i, kand] : kandidati) {
        const rezy::BodObrysu &e0 = body[std::size_t(i)], &e1 = body[std::size_t((i + 1) % n)];
        auto r1 = [](std::optional<double> v) -> std::optional<double> {
            if (!v)
                return std::nullopt;
            return cisla::zaokruhli(*v, 1);
        };
        const std::optional<double> xa = r1(fx(e0.x)), xb = r1(fx(e1.x));
        const std::optional<double> ya = r1(fy(e0.y)), yb = r1(fy(e1.y));
        QString miesto = QStringLiteral("?");
        if (xa && xb && ya && yb) {
            auto cast = [](double a, double b) {
                if (std::abs(a - b) < 0.05)
                    return cisla::g(a, 6);
                return cisla::g(std::min(a, b), 6) + QStringLiteral("–") + cisla::g(std::max(a, b), 6);
            };
            miesto = QStringLiteral("x ") + cast(*xa, *xb) + QStringLiteral(", y ") + cast(*ya, *yb);
        }
        if (kand.size() > 1) {
            ukosy->push_back({QStringLiteral("varovanie"),
                              QStringLiteral("hrana %1: %2 čiary úkosu (z oboch strán?) — hĺbky z pohľadu "
                                             "nejednoznačné, v NC1 bez úkosu, skosenie podľa výkresu")
                                  .arg(miesto)
                                  .arg(kand.size())});
            continue;
        }
        const auto [d, znamienko] = kand.front();
        if (!(tf > 0.0))
            continue; // no thickness, no angle: the edge stays without bevel
        const double alfa = cisla::zaokruhli(std::atan(d * s / tf) * 180.0 / PI, 2);
        kopia[std::size_t(i)].ukos = znamienko * alfa;
        const bool plna = znamienko > 0;
        ukosy->push_back(
            {QStringLiteral("info"),
             QStringLiteral("úkos hrany %1: %2° cez celú hrúbku %3 (%4 čiara %5 mm od hrany — "
                            "skosená strana %6) → AK 4./5. stĺpec")
                 .arg(miesto, cisla::g(alfa, 6), cisla::g(tf, 6),
                      plna ? QStringLiteral("plná") : QStringLiteral("čiarkovaná"), cisla::f(d * s, 1),
                      plna ? QStringLiteral("k pozorovateľovi") : QStringLiteral("odvrátená"))});
    }
    return rezy::prevod_obrys(kopia, fx, fy, s, obrat, des);
}

// ---------------------------------------------------------- flange extents

namespace {

template <class F>
void hrany_pasnice(const std::vector<rezy::Usecka> &segs, const PrevodYMoze &fy, double ciel, double tol,
                   F &&f)
{
    for (const rezy::Usecka &u : segs) {
        if (std::abs(u.y1 - u.y2) > 0.000001 || std::abs(u.x1 - u.x2) < 0.000001)
            continue;
        const std::optional<double> y = fy(u.y1);
        if (!y || std::abs(*y - ciel) > tol)
            continue;
        f(u);
    }
}

} // namespace

Pasnice rozsah_pasnic(const std::vector<rezy::Usecka> &segs, const rezy::PrevodX &fx, const PrevodYMoze &fy,
                      double h, double tf, double tol)
{
    Pasnice out;
    for (int k = 0; k < 2; ++k) {
        std::vector<double> xs;
        hrany_pasnice(segs, fy, k == 0 ? tf : h - tf, tol, [&](const rezy::Usecka &u) {
            const std::optional<double> a = fx(u.x1), b = fx(u.x2);
            if (a && b) {
                xs.push_back(*a);
                xs.push_back(*b);
            }
        });
        if (xs.empty())
            continue;
        const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
        (k == 0 ? out.u : out.o) = RozsahX{*lo, *hi};
    }
    return out;
}

PasniceUseky useky_pasnic(const std::vector<rezy::Usecka> &segs, const rezy::PrevodX &fx,
                          const PrevodYMoze &fy, double h, double tf, const std::vector<double> &zlomy_k,
                          double tol)
{
    PasniceUseky out;
    for (int k = 0; k < 2; ++k) {
        std::vector<std::pair<double, double>> iv;
        hrany_pasnice(segs, fy, k == 0 ? tf : h - tf, tol, [&](const rezy::Usecka &u) {
            iv.push_back({std::min(u.x1, u.x2), std::max(u.x1, u.x2)});
        });
        std::sort(iv.begin(), iv.end());
        std::vector<std::pair<double, double>> spojene;
        for (const auto &[a, b] : iv) {
            if (!spojene.empty()) {
                double &e = spojene.back().second;
                bool cez_zlom = false;
                for (std::size_t z = 0; z + 1 < zlomy_k.size(); z += 2)
                    if (std::abs(e - zlomy_k[z]) < 0.05 && std::abs(a - zlomy_k[z + 1]) < 0.05)
                        cez_zlom = true;
                if (a <= e + 0.05 || cez_zlom) {
                    e = std::max(e, b);
                    continue;
                }
            }
            spojene.push_back({a, b});
        }
        std::vector<RozsahX> skutocne;
        for (const auto &[a, b] : spojene) {
            const std::optional<double> ra = fx(a), rb = fx(b);
            if (ra && rb)
                skutocne.push_back({*ra, *rb});
        }
        if (!skutocne.empty())
            (k == 0 ? out.u : out.o) = skutocne;
    }
    return out;
}

// --------------------------------------------------------------- tube ends

std::optional<rezy::KoncePohladu> _konce_rury(const std::vector<rezy::Usecka> &segs, double y0, double y1)
{
    const double H = y1 - y0;
    if (H == 0.0)
        return std::nullopt; // no height, no slope: the general end shapes stand
    std::vector<double> dole, hore;
    for (const rezy::Usecka &u : segs) {
        if (std::abs(u.x1 - u.x2) <= 1.0)
            continue;
        if (std::abs(u.y1 - y0) < 0.05 && std::abs(u.y2 - y0) < 0.05) {
            dole.push_back(u.x1);
            dole.push_back(u.x2);
        }
        if (std::abs(u.y1 - y1) < 0.05 && std::abs(u.y2 - y1) < 0.05) {
            hore.push_back(u.x1);
            hore.push_back(u.x2);
        }
    }
    if (dole.empty() || hore.empty())
        return std::nullopt;
    auto koniec = [&](double xb, double xt) {
        rezy::Koniec k;
        k.typ = std::abs(xt - xb) < 0.05 ? QStringLiteral("rovny") : QStringLiteral("sikmy");
        k.sklon = (xt - xb) / H;
        k.x_dole = xb;
        k.x_hore = xt;
        k.body = rezy::Obrys{{xb, y0, 0.0, std::nullopt}, {xt, y1, 0.0, std::nullopt}};
        return k;
    };
    return rezy::KoncePohladu{
        koniec(*std::min_element(dole.begin(), dole.end()), *std::min_element(hore.begin(), hore.end())),
        koniec(*std::max_element(dole.begin(), dole.end()), *std::max_element(hore.begin(), hore.end()))};
}

// ---------------------------------------------------------- saddle circles

std::pair<std::optional<SedloKruh>, std::optional<SedloKruh>>
_sedlo_z_krivky(const std::vector<rezy::Usecka> &segs, double x0, double x1, double y0, double y1)
{
    const double R = (y1 - y0) / 2.0, os_y = (y0 + y1) / 2.0;
    std::array<std::optional<SedloKruh>, 2> out;
    for (int i = 0; i < 2; ++i) {
        const double xe = i == 0 ? x0 : x1;
        std::set<std::pair<double, double>> body; // distinct, by x then y
        for (const rezy::Usecka &u : segs) {
            if (std::abs(u.y1 - u.y2) < 0.000001)
                continue;
            if (std::abs(u.x1 - u.x2) < 0.000001 && std::abs(std::abs(u.y1 - u.y2) - 2.0 * R) < 0.1)
                continue;
            if (std::max(std::abs(u.x1 - xe), std::abs(u.x2 - xe)) > 2.0 * R + 1.0)
                continue;
            body.insert({cisla::zaokruhli(u.x1, 4), cisla::zaokruhli(u.y1, 4)});
            body.insert({cisla::zaokruhli(u.x2, 4), cisla::zaokruhli(u.y2, 4)});
        }
        if (body.size() < 8)
            continue;
        double ylo = body.begin()->second, yhi = ylo, xlo = body.begin()->first, xhi = body.rbegin()->first;
        for (const auto &[x, y] : body) {
            ylo = std::min(ylo, y);
            yhi = std::max(yhi, y);
        }
        if (yhi - ylo < 1.5 * R)
            continue;
        const Eigen::Index n = Eigen::Index(body.size());
        Eigen::MatrixXd A(n, 3);
        Eigen::VectorXd b(n);
        Eigen::Index k = 0;
        for (const auto &[x, y] : body) {
            A(k, 0) = 2.0 * x;
            A(k, 1) = 2.0 * y;
            A(k, 2) = 1.0;
            b(k) = x * x + y * y;
            ++k;
        }
        Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> cod(A.rows(), A.cols());
        cod.setThreshold(double(std::max<Eigen::Index>(n, 3)) * std::numeric_limits<double>::epsilon());
        cod.compute(A);
        const Eigen::VectorXd r = cod.solve(b);
        const double cx = r(0), cy = r(1), c = r(2);
        const double R2 = std::sqrt(std::max(c + cx * cx + cy * cy, 0.0));
        double odch = 0.0;
        for (const auto &[x, y] : body)
            odch = std::max(odch, std::abs(std::hypot(x - cx, y - cy) - R2));
        if (odch > 0.05 || std::abs(cy - os_y) > 0.5 || R2 < R - 0.5)
            continue;
        if (i == 1 && cx < xhi - 0.5)
            continue;
        if (i == 0 && cx > xlo + 0.5)
            continue;
        out[std::size_t(i)] = SedloKruh{cx, R2};
    }
    return {out[0], out[1]};
}

// -------------------------------------------------------------- cut record

Zaznam _zaznam_rezu(const QString &vid, const Pohlad_ &p, const QString &plocha,
                    const std::optional<QString> &ref,
                    const std::optional<std::vector<std::optional<double>>> &posuny, const QString &code,
                    double tf, double h)
{
    Zaznam z;
    z.vid = vid;
    z.plocha = plocha;
    const bool hore = ref && *ref == QLatin1String("hore");
    z.ref = ref && !ref->isEmpty() ? *ref : QStringLiteral("dole");
    z.H = p.vyska;

    std::vector<rezy::Usecka> segs;
    for (const Segment &s : p.obrys)
        segs.push_back(s.usecka());
    const bool bez_posunov = !posuny || posuny->empty();
    const rezy::PrevodX rx = [&](double xd) -> std::optional<double> {
        if (bez_posunov)
            return cisla::zaokruhli(xd - p.x0, 1);
        const std::optional<int> i = p.usek(xd);
        if (!i || std::size_t(*i) >= posuny->size() || !(*posuny)[std::size_t(*i)])
            return std::nullopt;
        return cisla::zaokruhli(xd + *(*posuny)[std::size_t(*i)], 1);
    };
    const rezy::PrevodY fy = [&](double y) { return hore ? p.y1 - y : y - p.y0; };

    // ends
    rezy::KoncePohladu konce;
    if (!segs.empty())
        konce = rezy::koniec_v_pohlade(segs, p.x0, p.x1, p.y0, p.y1, 0.05, p.obluky_obrys);
    const bool rura = code == QLatin1String("RO") || code == QLatin1String("RU");
    if (rura)
        if (const auto kr = _konce_rury(segs, p.y0, p.y1))
            konce = *kr;
    for (int i = 0; i < 2; ++i) {
        const std::optional<rezy::Koniec> &k = i == 0 ? konce.first : konce.second;
        KoniecZaznamu &e = z.konce[std::size_t(i)];
        if (!k || !k->typ)
            continue;
        const std::optional<double> xb = rx(k->x_dole), xt = rx(k->x_hore);
        std::optional<rezy::Obrys> body;
        if (*k->typ == QLatin1String("lomeny")) {
            if (k->body)
                body = rezy::prevod_body(*k->body, rx, fy, 1.0, hore);
            if (!body)
                continue;
        } else {
            body = k->body;
        }
        e.typ = k->typ;
        e.x_dole = xb.value_or(0.0);
        e.x_hore = xt.value_or(0.0);
        e.body = body;
        if (xb && xt)
            e.dx = k->x_hore - k->x_dole;
    }

    // edges across the height, without those at a break
    for (const rezy::Usecka &u : segs) {
        if (std::abs(u.y1 - u.y2) < 0.000001)
            continue;
        for (double x : {u.x1, u.x2}) {
            bool pri_zlome = false;
            for (std::size_t k = 0; k + 1 < p.zlomy.size(); k += 2)
                if (p.zlomy[k] - 0.6 <= x && x <= p.zlomy[k + 1] + 0.6)
                    pri_zlome = true;
            if (pri_zlome)
                continue;
            if (const std::optional<double> r = rx(x))
                z.hrany.push_back(*r);
        }
    }

    // saddles
    z.sedlo = p.sedlo.value_or(false);
    if (rura && z.sedlo) {
        const double R = p.vyska / 2.0, os_y = (p.y0 + p.y1) / 2.0;
        for (const rezy::Obluk &o : p.obluky_obrys) {
            if (o.r < R - 0.5 || std::abs(o.cy - os_y) > 0.5)
                continue;
            const double m = cisla::floor_mod(o.a0 + cisla::floor_mod(o.a1 - o.a0, 360.0) / 2.0, 360.0);
            int i = -1;
            if (std::abs(m - 180.0) < 30.0 && o.cx - o.r >= p.x0 - 0.5)
                i = 1;
            else if (std::min(m, 360.0 - m) < 30.0 && o.cx + o.r <= p.x1 + 0.5)
                i = 0;
            else
                continue;
            z.sedla[std::size_t(i)] = SedloKruh{_x_pri_konci(p, posuny, i, o.cx), o.r};
        }
        const auto [lavy, pravy] = _sedlo_z_krivky(segs, p.x0, p.x1, p.y0, p.y1);
        for (int i = 0; i < 2; ++i) {
            const std::optional<SedloKruh> &k = i == 0 ? lavy : pravy;
            if (k && !z.sedla[std::size_t(i)])
                z.sedla[std::size_t(i)] = SedloKruh{_x_pri_konci(p, posuny, i, k->x), k->R};
        }
    }

    z.obluky = int(p.obluky_obrys.size());
    if ((code == QLatin1String("I") || code == QLatin1String("U")) && plocha == QLatin1String("v"))
        z.pasnice = rozsah_pasnic(
            segs, rx, [&](double y) -> std::optional<double> { return y - p.y0; }, h, tf);
    if ((code == QLatin1String("B") || code == QLatin1String("L")) && p.zlomy.empty() && !segs.empty())
        z.obrys = _kontura(segs, p.obluky_obrys, Box{p.x0, p.x1, p.y0, p.y1}, code, tf, rx, fy, 1.0, hore);
    return z;
}

} // namespace dxf_diery
