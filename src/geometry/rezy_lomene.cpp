// Face outlines of parts whose end is not a plain saw cut: the face that shows
// the shaped end keeps its drawn outline, the other faces follow the saw
// planes, and a neighbouring face ends where the shape crosses its thickness.
#include "core/cisla.h"
#include "geometry/rezy.h"
#include "part/dxf_diery.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rezy {

namespace {

constexpr double PI = 3.14159265358979323846;

BodObrysu B3(double x, double y, double r = 0.0)
{
    return BodObrysu{x, y, r, std::nullopt};
}

Obrys *najdi(MapaKontur &m, const QString &k)
{
    for (auto &e : m)
        if (e.first == k)
            return &e.second;
    return nullptr;
}
const Obrys *najdi(const MapaKontur &m, const QString &k)
{
    for (const auto &e : m)
        if (e.first == k)
            return &e.second;
    return nullptr;
}
void nastav(MapaKontur &m, const QString &k, const Obrys &o)
{
    if (Obrys *e = najdi(m, k))
        *e = o;
    else
        m.emplace_back(k, o);
}
bool ma_tvar(const std::optional<Obrys> &o)
{
    return o && !o->empty();
}

// Start corners are 0 and 3, far-end corners 1 and 2 of a four-corner outline.
void nastav_rohy(Obrys &o, int i, double x)
{
    if (o.size() != 4)
        return;
    o[i == 0 ? 0 : 1].x = x;
    o[i == 0 ? 3 : 2].x = x;
}

// x where the closed outline's edges cross height y (edges read as chords).
std::vector<double> priesecniky(const Obrys &o, double y)
{
    std::vector<double> xs;
    for (size_t k = 0; k < o.size(); ++k) {
        const BodObrysu &a = o[k], &c = o[(k + 1) % o.size()];
        if (std::min(a.y, c.y) < y && y < std::max(a.y, c.y))
            xs.push_back(a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y));
    }
    return xs;
}

} // namespace

std::optional<double> _sikmo_cez_pas(const Obrys &body, double ya, double yb, bool zaciatok)
{
    for (const BodObrysu &p : body)
        if (ya + 0.05 < p.y && p.y < yb - 0.05)
            return std::nullopt;
    for (size_t k = 0; k + 1 < body.size(); ++k) {
        const BodObrysu &a = body[k], &c = body[k + 1];
        const double lo = std::min(a.y, c.y), hi = std::max(a.y, c.y);
        if (!(lo <= ya + 0.05 && hi >= yb - 0.05 && hi - lo > 1e-6))
            continue;
        if (std::abs(a.r) > 1e-9)
            return std::nullopt;
        const double x1 = a.x + (c.x - a.x) * (ya - a.y) / (c.y - a.y);
        const double x2 = a.x + (c.x - a.x) * (yb - a.y) / (c.y - a.y);
        return zaciatok ? std::min(x1, x2) : std::max(x1, x2);
    }
    return std::nullopt;
}

Obrys _pasnica_s_pasom(const Obrys &pts, const std::array<std::optional<double>, 2> &konce_fl,
                       const Obrys *obr_v, const QString &code, const QString &fl, double h, double b,
                       double tw, double tf)
{
    const double x00 = pts[0].x, x10 = pts[1].x, x1b = pts[2].x, x0b = pts[3].x;
    const bool u = code == QLatin1String("U");
    const double w1 = u ? 0.0 : (b - tw) / 2.0, w2 = u ? tw : (b + tw) / 2.0;
    const auto [xa, xb] = konce_fl;
    double s0 = std::min(x00, x0b), s1 = std::max(x10, x1b);
    if (obr_v && !obr_v->empty()) {
        const std::pair<double, double> pasmo =
            fl == QLatin1String("o") ? std::pair{h - tf, h} : std::pair{0.0, tf};
        std::vector<double> xs;
        for (const BodObrysu &p : *obr_v)
            if (pasmo.first - 0.6 <= p.y && p.y <= pasmo.second + 0.6)
                xs.push_back(p.x);
        const size_t n = obr_v->size();
        for (size_t k = 0; k < n; ++k) {
            const BodObrysu &a = (*obr_v)[k], &c = (*obr_v)[(k + 1) % n];
            if (std::abs(c.y - a.y) <= 1e-9)
                continue;
            for (double y : {pasmo.first, pasmo.second})
                if (std::min(a.y, c.y) <= y && y <= std::max(a.y, c.y))
                    xs.push_back(a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y));
        }
        if (!xs.empty()) {
            s0 = std::max(s0, *std::min_element(xs.begin(), xs.end()));
            s1 = std::min(s1, *std::max_element(xs.begin(), xs.end()));
        }
    }
    if (xa && s0 >= *xa - 0.5)
        s0 = *xa;
    if (xb && s1 <= *xb + 0.5)
        s1 = *xb;
    Obrys out;
    if (!xa)
        out.push_back(B3(x00, 0));
    else
        out.push_back(B3(u ? s0 : *xa, 0));
    if (!xb) {
        out.push_back(B3(x10, 0));
        out.push_back(B3(x1b, b));
    } else if (u) {
        for (auto [x, y] : {std::pair{s1, 0.0}, {s1, w2}, {*xb, w2}, {*xb, b}})
            out.push_back(B3(x, y));
    } else {
        for (auto [x, y] : {std::pair{*xb, 0.0}, {*xb, w1}, {s1, w1}, {s1, w2}, {*xb, w2}, {*xb, b}})
            out.push_back(B3(x, y));
    }
    if (!xa) {
        out.push_back(B3(x0b, b));
    } else if (u) {
        for (auto [x, y] : {std::pair{*xa, b}, {*xa, w2}, {s0, w2}})
            out.push_back(B3(x, y));
    } else {
        for (auto [x, y] : {std::pair{*xa, b}, {*xa, w2}, {s0, w2}, {s0, w1}, {*xa, w1}})
            out.push_back(B3(x, y));
    }
    return _bez_zdvojenych(out);
}

void _lomene_ak(dxf_diery::Vysledok &r, MapaLomenych lomene, const Rez &zac, const Rez &kon,
                const MapaKontur &kontury, const MapaSkratenia &skrat, const MapaKontur &kontury_sur)
{
    const QString code = r.kod;
    const double h = r.h, b = r.b, tw = r.tw, tf = r.tf;
    const bool iu = code == QLatin1String("I") || code == QLatin1String("U");
    const std::array<const Rez *, 2> P{&zac, &kon};
    auto vzdaj = [&](const char *m) { r.kontrola << QString::fromUtf8(m); };
    auto lomene_f = [&](const QString &f) -> std::array<std::optional<Obrys>, 2> * {
        for (auto &e : lomene)
            if (e.first == f)
                return &e.second;
        return nullptr;
    };
    const std::pair<double, double> y_st =
        code == QLatin1String("U") ? std::pair{0.0, tw} : std::pair{(b - tw) / 2.0, (b + tw) / 2.0};

    // 1. Shape together with a slanted cut.
    std::array<bool, 2> pas_sikmo{false, false};
    for (int i = 0; i < 2; ++i) {
        QStringList tvary;
        for (const auto &[f, d] : lomene)
            if (ma_tvar(d[i]))
                tvary << f;
        if (tvary.isEmpty() || P[i]->rovny())
            continue;
        if (iu && std::abs(P[i]->kz) < 1e-6 && tvary == QStringList{QStringLiteral("v")})
            pas_sikmo[i] = true;
        else
            return vzdaj("lomený koniec spolu so šikmým rezom — ručne");
    }

    // 2. Web end from the flange end seen from above.
    if (iu) {
        if (auto *lp = lomene_f(QStringLiteral("p"))) {
            std::array<std::optional<Obrys>, 2> lv{};
            if (auto *e = lomene_f(QStringLiteral("v")))
                lv = *e;
            for (int i = 0; i < 2; ++i) {
                if (!ma_tvar((*lp)[i]))
                    continue;
                const Obrys &bp = *(*lp)[i];
                std::vector<double> xs_w;
                for (double y : {y_st.first + 0.05, (y_st.first + y_st.second) / 2.0, y_st.second - 0.05}) {
                    const auto x = _x_na_vyske(bp, y);
                    if (!x)
                        return vzdaj("lomený koniec pásnice: pri stojine sa nedá určiť — ručne");
                    xs_w.push_back(*x);
                }
                const double x_w = i == 0 ? *std::min_element(xs_w.begin(), xs_w.end())
                                          : *std::max_element(xs_w.begin(), xs_w.end());
                const double rr_ = r.r != 0.0 ? r.r : tf;
                const double lo = tf + rr_, hi = h - tf - rr_;
                double x_lo = 0, x_hi = 0;
                Obrys stred;
                if (ma_tvar(lv[i])) {
                    const auto a = _x_na_vyske(*lv[i], lo), c = _x_na_vyske(*lv[i], hi);
                    if (!a || !c)
                        return vzdaj("lomený koniec stojiny a pásníc: stojina sa nedá určiť — ručne");
                    x_lo = *a;
                    x_hi = *c;
                    for (const BodObrysu &q : *lv[i])
                        if (lo < q.y && q.y < hi)
                            stred.push_back(q);
                } else {
                    x_lo = x_hi = P[i]->x(h / 2.0, (y_st.first + y_st.second) / 2.0);
                }
                Obrys novy{B3(x_w, 0), B3(x_w, tf), B3(x_lo, tf)};
                novy.insert(novy.end(), stred.begin(), stred.end());
                for (const BodObrysu &q : {B3(x_hi, h - tf), B3(x_w, h - tf), B3(x_w, h)})
                    novy.push_back(q);
                Obrys cist;
                for (const BodObrysu &q : novy) {
                    const size_t m = cist.size();
                    if (m > 0 && std::abs(cist.back().x - q.x) < 0.05 && std::abs(cist.back().y - q.y) < 0.05)
                        continue;
                    if (m >= 2 && std::abs(cist[m - 1].x - q.x) < 0.05 &&
                        std::abs(cist[m - 2].x - q.x) < 0.05 && std::abs(cist[m - 1].r) < 1e-9)
                        cist[m - 1] = q;
                    else
                        cist.push_back(q);
                }
                lv[i] = cist;
            }
            if (auto *e = lomene_f(QStringLiteral("v")))
                *e = lv;
            else
                lomene.emplace_back(QStringLiteral("v"), lv);
        }
    }

    // 3. Saw model, in the x of the drawn outlines.
    MapaKontur obr;
    if (code != QLatin1String("B"))
        for (const auto &[f, o] : obrysy(code, h, b, tw, zac, kon, tf, false)) {
            Obrys v;
            for (const Bod &p : o)
                v.push_back(B3(p.x, p.y));
            obr.emplace_back(f, v);
        }

    // 4. Faces with a shaped end; the flanges seen from above come last.
    std::vector<std::pair<QString, std::array<std::optional<Obrys>, 2>>> poradie(lomene.begin(),
                                                                                 lomene.end());
    std::stable_sort(poradie.begin(), poradie.end(), [](const auto &a, const auto &c) {
        return (a.first == QLatin1String("p")) < (c.first == QLatin1String("p"));
    });
    for (const auto &polozka : poradie) {
        // plain references: the lambdas below capture them, which some
        // compilers refuse for structured bindings
        const QString &f = polozka.first;
        const auto &dvojica = polozka.second;
        const double W = f == QLatin1String("v") ? h : b;
        std::pair<double, double> ys_v{0.0, 0.0};
        if (code == QLatin1String("I") || code == QLatin1String("U"))
            ys_v = y_st;
        else if (code == QLatin1String("M"))
            ys_v = {b - tw, b};
        else
            ys_v = {hlbka_v(code, b, tw), hlbka_v(code, b, tw)};
        auto koncovy = [&](int i) -> Obrys {
            if (ma_tvar(dvojica[i]))
                return *dvojica[i];
            const Rez &p = *P[i];
            if (f == QLatin1String("v")) {
                auto ext = [&](double z) {
                    const double a = p.x(z, ys_v.first), c = p.x(z, ys_v.second);
                    return i == 0 ? std::min(a, c) : std::max(a, c);
                };
                return {B3(ext(0.0), 0.0), B3(ext(W), W)};
            }
            return {B3(p.x(0.0, 0.0), 0.0), B3(p.x(0.0, W), W)};
        };
        const Obrys plocha = _polygon(koncovy(0), koncovy(1));
        nastav(obr, f, plocha);
        if (f == QLatin1String("p")) {
            nastav(obr, QStringLiteral("o"), plocha);
            nastav(obr, QStringLiteral("u"), plocha);
            obr.erase(std::remove_if(obr.begin(), obr.end(),
                                     [](const auto &e) { return e.first == QLatin1String("p"); }),
                      obr.end());
            continue;
        }
        if (code == QLatin1String("M") && f == QLatin1String("v")) {
            nastav(obr, QStringLiteral("h"), plocha);
            for (int i = 0; i < 2; ++i) {
                if (!ma_tvar(dvojica[i]))
                    continue;
                const Obrys &body = *dvojica[i];
                for (const auto &[fl, ya, yb] :
                     {std::tuple{QStringLiteral("u"), 0.0, tw}, std::tuple{QStringLiteral("o"), h - tw, h}}) {
                    Obrys *stena = najdi(obr, fl);
                    if (!stena)
                        continue;
                    std::vector<double> ys;
                    for (double t : {0.02, 0.25, 0.5, 0.75, 0.98})
                        ys.push_back(ya + t * (yb - ya));
                    for (const BodObrysu &q : body)
                        for (double d : {-0.01, 0.01})
                            if (ya < q.y + d && q.y + d < yb)
                                ys.push_back(q.y + d);
                    std::vector<double> xs;
                    for (double y : ys) {
                        const auto x = _x_na_vyske(body, y);
                        if (!x)
                            return vzdaj("lomený koniec jäkla: stena sa nedá určiť — ručne");
                        xs.push_back(*x);
                    }
                    nastav_rohy(*stena, i,
                                i == 0 ? *std::min_element(xs.begin(), xs.end())
                                       : *std::max_element(xs.begin(), xs.end()));
                }
            }
        }
        std::vector<std::tuple<QString, double, double>> pasy;
        if (iu && f == QLatin1String("v"))
            pasy = {{QStringLiteral("u"), 0.0, tf}, {QStringLiteral("o"), h - tf, h}};
        else if (code == QLatin1String("L"))
            pasy = {{f == QLatin1String("v") ? QStringLiteral("u") : QStringLiteral("v"), 0.0, tf}};
        for (int i = 0; i < 2; ++i) {
            if (!ma_tvar(dvojica[i]))
                continue;
            const Obrys &body = *dvojica[i];
            for (const auto &[fl, ya, yb] : pasy) {
                if (!najdi(obr, fl))
                    continue;
                if (code == QLatin1String("L")) {
                    const auto *d = lomene_f(fl);
                    if (d && (ma_tvar((*d)[0]) || ma_tvar((*d)[1])))
                        continue;
                }
                std::vector<double> xs;
                bool chyba = false;
                for (double t : {0.05, 0.5, 0.95}) {
                    const auto x = _x_na_vyske(body, ya + t * (yb - ya));
                    if (!x)
                        chyba = true;
                    else
                        xs.push_back(*x);
                }
                if (chyba ||
                    *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()) > 0.5) {
                    const auto xk = pas_sikmo[i] ? std::nullopt : _sikmo_cez_pas(body, ya, yb, i == 0);
                    if (!xk)
                        return vzdaj("výrez zasahuje do pásnice len čiastočne — ručne");
                    xs = {*xk, *xk, *xk};
                }
                if (pas_sikmo[i]) {
                    const Rez &rz = *P[i];
                    double x_st = i == 0 ? std::numeric_limits<double>::infinity()
                                         : -std::numeric_limits<double>::infinity();
                    for (double zz : {ya, yb})
                        for (double yy : {y_st.first, y_st.second})
                            x_st = i == 0 ? std::min(x_st, rz.x(zz, yy)) : std::max(x_st, rz.x(zz, yy));
                    if ((i == 0 && x_st < xs[1] - 0.6) || (i == 1 && x_st > xs[1] + 0.6)) {
                        r.kontrola << QStringLiteral("lomený koniec stojiny (") + cisla::f(xs[1], 1) +
                                          QStringLiteral(") a šikmý rez pásnice (") + cisla::f(x_st, 1) +
                                          QStringLiteral(") nesedia — ručne");
                        return;
                    }
                    const double x_r = cisla::zaokruhli(x_st, 2);
                    if (Obrys *v = najdi(obr, QStringLiteral("v"))) {
                        for (BodObrysu &q : *v)
                            if ((ya - 0.6 <= q.y && q.y <= yb + 0.6 && std::abs(q.x - xs[1]) < 0.6) ||
                                std::abs(q.x - x_r) <= 0.06)
                                q.x = x_r;
                        *v = _bez_zdvojenych(*v);
                    }
                    continue;
                }
                nastav_rohy(*najdi(obr, fl), i, xs[1]);
            }
        }
    }

    // 5. Drawn whole outlines.
    for (const auto &[f, o] : kontury)
        nastav(obr, f, o);

    // 6. Angle: the other leg ends where the drawn heel ends.
    if (code == QLatin1String("L"))
        for (const auto &[f, o] : kontury) {
            const QString ine = f == QLatin1String("v") ? QStringLiteral("u") : QStringLiteral("v");
            Obrys *oi = najdi(obr, ine);
            if (najdi(kontury, ine) || lomene_f(ine) || !oi || oi->size() != 4)
                continue;
            const Obrys *sur = najdi(kontury_sur, f);
            const Obrys &body = sur && !sur->empty() ? *sur : o;
            double xa = std::numeric_limits<double>::infinity(), xb = -xa;
            for (double t : {0.05, 0.5, 0.95}) {
                std::vector<double> xs = priesecniky(body, t * tf);
                std::sort(xs.begin(), xs.end());
                if (xs.size() / 2 != 1)
                    return vzdaj(
                        "L: päta prerušená v strede dĺžky (zárez cez pätu) — tvar druhého ramena ručne");
                xa = std::min(xa, xs[0]);
                xb = std::max(xb, xs[1]);
            }
            double mn = std::numeric_limits<double>::infinity(), mx = -mn;
            for (const BodObrysu &p : *oi) {
                mn = std::min(mn, p.x);
                mx = std::max(mx, p.x);
            }
            if (xa > mn + 0.5)
                nastav_rohy(*oi, 0, xa);
            if (xb < mx - 0.5)
                nastav_rohy(*oi, 1, xb);
        }

    // 7. Flanges drawn shorter.
    for (const auto &[fl, konce_fl] : skrat) {
        Obrys *o = najdi(obr, fl);
        if (!o)
            continue;
        if (iu && o->size() == 4) {
            *o = _pasnica_s_pasom(*o, konce_fl, najdi(obr, QStringLiteral("v")), code, fl, h, b, tw, tf);
        } else {
            for (int i = 0; i < 2; ++i)
                if (konce_fl[i])
                    nastav_rohy(*o, i, *konce_fl[i]);
        }
    }

    // 8. Angle: no projection of the other leg.
    if (code == QLatin1String("L")) {
        QStringList plochy;
        for (const auto &e : lomene)
            plochy << e.first;
        if (r.zdroj == QLatin1String("Tekla") || r.zdroj == QLatin1String("plochý výkres"))
            for (const auto &e : kontury)
                plochy << e.first;
        for (const QString &f : plochy) {
            Obrys *of = najdi(obr, f);
            if ((f != QLatin1String("u") && f != QLatin1String("v")) || !of)
                continue;
            const Obrys *ine =
                najdi(obr, f == QLatin1String("v") ? QStringLiteral("u") : QStringLiteral("v"));
            const std::vector<double> xs_i = ine ? priesecniky(*ine, tf / 2.0) : std::vector<double>{};
            std::vector<double> xs_f;
            for (const BodObrysu &p : *of)
                if (p.y <= tf + 0.3)
                    xs_f.push_back(p.x);
            if (xs_i.empty() || xs_f.empty())
                continue;
            if (*std::min_element(xs_i.begin(), xs_i.end()) - 0.3 <=
                    *std::min_element(xs_f.begin(), xs_f.end()) &&
                *std::max_element(xs_f.begin(), xs_f.end()) <=
                    *std::max_element(xs_i.begin(), xs_i.end()) + 0.3)
                *of = _bez_priemetu_ramena(*of, tf);
        }
    }

    // 9. Shift, rounding and length.
    double x_min = std::numeric_limits<double>::infinity();
    for (const auto &[f, o] : obr)
        if (!o.empty())
            x_min = std::min(x_min, _rozsah_x(o).first);
    if (!std::isfinite(x_min))
        return vzdaj("tvarovaný koniec: obrys sa nedá zostaviť — ručne");
    MapaKontur out;
    double L = -std::numeric_limits<double>::infinity();
    for (const auto &[f, o] : obr) {
        Obrys n;
        for (const BodObrysu &q : o)
            n.push_back(BodObrysu{cisla::zaokruhli(q.x - x_min, 2), cisla::zaokruhli(q.y, 2),
                                  cisla::zaokruhli(q.r, 2), q.ukos});
        if (!n.empty())
            L = std::max(L, _rozsah_x(n).second);
        out.emplace_back(f, n);
    }
    const double odch = std::abs(L - r.dlzka);
    if (1e-6 < odch && odch <= 0.6) {
        for (auto &[f, o] : out)
            for (BodObrysu &q : o)
                if (std::abs(q.x - L) <= 0.6)
                    q.x = r.dlzka;
        L = r.dlzka;
    }
    if (std::abs(L - r.dlzka) > 1.0)
        r.kontrola << QStringLiteral("tvarovaný koniec: dĺžka z obrysu ") + cisla::f(L, 1) +
                          QStringLiteral(" ≠ ") + cisla::g(r.dlzka);
    if (const auto zla = _vadny_obrys(out)) {
        r.kontrola << QStringLiteral("plocha ") + *zla +
                          QStringLiteral(": obrys tvarovaného konca nie je platný — ručne");
        return;
    }
    r.ak.clear();
    for (const auto &[f, o] : out) {
        dxf_diery::Obrys d;
        for (const BodObrysu &p : o) {
            if (p.ukos)
                d.emplace_back(p.x, p.y, p.r, *p.ukos);
            else
                d.emplace_back(p.x, p.y, p.r);
        }
        r.ak[f] = d;
    }

    // 10. Header angles.
    auto u_ = uhly(zac, kon);
    if (code != QLatin1String("B"))
        if (const auto *lv = lomene_f(QStringLiteral("v")))
            for (int i = 0; i < 2; ++i) {
                if (!ma_tvar((*lv)[i]) || std::abs(u_[i]) > 1e-9)
                    continue;
                const Obrys &body = *(*lv)[i];
                if (std::any_of(body.begin(), body.end(),
                                [](const BodObrysu &p) { return std::abs(p.r) > 1e-9; }))
                    continue;
                std::optional<std::pair<double, double>> usek;
                for (size_t k = 0; k + 1 < body.size(); ++k) {
                    const double dy = body[k + 1].y - body[k].y, dx = body[k + 1].x - body[k].x;
                    if (!usek || std::abs(dy) > std::abs(usek->first))
                        usek = std::pair{dy, dx};
                }
                if (usek && std::abs(usek->first) >= 0.7 * h &&
                    std::abs(usek->second) > 0.02 * std::abs(usek->first))
                    u_[i] = cisla::zaokruhli(-std::atan(usek->second / usek->first) * 180.0 / PI, 3) + 0.0;
            }
    for (int i = 0; i < 2; ++i) {
        if (!pas_sikmo[i])
            continue;
        const Obrys *v = najdi(out, QStringLiteral("v"));
        std::vector<double> xs_k;
        if (v)
            for (const BodObrysu &p : *v)
                if (i == 0 ? p.x < r.dlzka / 2 : p.x >= r.dlzka / 2)
                    xs_k.push_back(p.x);
        if (!xs_k.empty() &&
            *std::max_element(xs_k.begin(), xs_k.end()) - *std::min_element(xs_k.begin(), xs_k.end()) > 0.6)
            u_[2 + i] = 0.0;
    }
    r.uhly = {u_[0], u_[1], u_[2], u_[3]};

    // 11. Plate height and note.
    bool obl = false;
    for (const auto &[f, o] : out)
        for (const BodObrysu &p : o)
            obl = obl || std::abs(p.r) > 1e-9;
    if (code == QLatin1String("B"))
        if (const Obrys *v = najdi(out, QStringLiteral("v")); v && !v->empty()) {
            const Rozsah rz = _rozsah(*v);
            if (std::abs((rz.y_max - rz.y_min) - r.h) <= 1.0)
                r.h = cisla::zaokruhli(rz.y_max - rz.y_min, 2);
        }
    if (code == QLatin1String("B"))
        r.info << QStringLiteral("tvarovaný plech (skosený roh / zárez") +
                      (obl ? QStringLiteral(" / zaoblenie") : QString()) +
                      QStringLiteral(") — obrys AK v NC1");
    else
        r.info << QStringLiteral("výrez/zárez") + (obl ? QStringLiteral(" s polomerom") : QString()) +
                      QStringLiteral(" — obrys AK v NC1");
}

} // namespace rezy
