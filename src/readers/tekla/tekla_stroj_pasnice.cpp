// Flange views of I and U sections: the near flange (full lines) and the far
// flange (hidden lines) read as two faces, and the arcs of every view.
#include "readers/tekla/tekla_stroj_prierezy.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tekla_dxf {

using dxf_diery::Vysledok;
using rezy::Zarez;

namespace {

QString vid_veta(const TPohlad &tv, const QString &text)
{
    return QStringLiteral("pohľad %1: %2").arg(tv.vid, text);
}

double zaokr(double x, int n)
{
    return cisla::zaokruhli(x, n);
}

bool hore(const PouzityPohlad &e)
{
    return e.ref && *e.ref == QLatin1String("hore");
}

double fy(const PouzityPohlad &e, double yd)
{
    return hore(e) ? e.p->vyska_r() - e.p->yr(yd) : e.p->yr(yd);
}

// Band of a notch across the flange: what an edge notch removes.
std::pair<double, double> pas_zarezu(const Zarez &z, double b)
{
    return z.okraj == 0 ? std::pair{0.0, z.d} : std::pair{b - z.d, b};
}

bool je_celny(const Zarez &z)
{
    return z.okraj >= 2;
}

void bez_hran(dxf_diery::Zaznam &z, const std::set<double> &xs)
{
    z.hrany.erase(std::remove_if(z.hrany.begin(), z.hrany.end(), [&](double x) { return xs.count(zaokr(x, 1)) > 0; }),
                  z.hrany.end());
}

std::vector<rezy::Usecka> usecky(const std::vector<SegR> &sg)
{
    std::vector<rezy::Usecka> out;
    out.reserve(sg.size());
    for (const SegR &q : sg)
        out.push_back({q.x1, q.y1, q.x2, q.y2});
    return out;
}

} // namespace

// ------------------------------------------------------------------ small tests

std::optional<SegR> _seg_r(const Stroj &st, const PouzityPohlad &e, const Seg &g, std::vector<double> &bez_koty)
{
    const Pohlad11 &p = *e.p;
    for (double z : p.zlomy_k)
        if (std::abs(g.x1 - z) < 0.6 || std::abs(g.x2 - z) < 0.6)
            return std::nullopt;
    const auto xa = st.realne_x(p, e.posuny, p.x(g.x1));
    const auto xb = st.realne_x(p, e.posuny, p.x(g.x2));
    if (!xa || !xb) {
        if (std::abs(g.y1 - g.y2) * p.s > 0.5)
            bez_koty.push_back(p.x(g.x1));
        return std::nullopt;
    }
    const double ya = fy(e, g.y1);
    return SegR{*xa, ya, *xb, fy(e, g.y2)};
}

std::vector<SegR> _spoj_zvisle(const std::vector<SegR> &sg)
{
    std::vector<std::pair<double, std::vector<std::pair<double, double>>>> zvisle;
    std::vector<SegR> ine;
    for (const SegR &q : sg) {
        if (std::abs(q.x1 - q.x2) <= 0.05 && std::abs(q.y1 - q.y2) > 1e-6) {
            const double k = zaokr((q.x1 + q.x2) / 2.0, 1);
            auto it = std::find_if(zvisle.begin(), zvisle.end(), [&](const auto &z) { return z.first == k; });
            if (it == zvisle.end()) {
                zvisle.emplace_back(k, std::vector<std::pair<double, double>>{});
                it = std::prev(zvisle.end());
            }
            it->second.emplace_back(std::min(q.y1, q.y2), std::max(q.y1, q.y2));
        } else {
            ine.push_back(q);
        }
    }
    for (auto &[x, kusy] : zvisle) {
        std::sort(kusy.begin(), kusy.end());
        std::vector<std::pair<double, double>> spojene;
        for (const auto &k : kusy) {
            if (!spojene.empty() && k.first <= spojene.back().second + 0.05)
                spojene.back().second = std::max(spojene.back().second, k.second);
            else
                spojene.push_back(k);
        }
        for (const auto &[a, c] : spojene)
            ine.push_back({x, a, x, c});
    }
    return ine;
}

bool _ciara_dotyku(const std::vector<SegR> &sg, double y, double dlzka)
{
    double spolu = 0.0;
    for (const SegR &q : sg)
        if (std::abs(q.y1 - q.y2) <= 0.05 && std::abs((q.y1 + q.y2) / 2.0 - y) <= 0.1)
            spolu += std::abs(q.x2 - q.x1);
    return spolu >= 0.5 * dlzka;
}

bool _zo_zarezu(const std::vector<SegR> &sg, const std::vector<Zarez> &zar_vid, double b, double x)
{
    std::vector<std::pair<double, double>> kusy;
    for (const SegR &q : sg)
        if (std::abs(q.x1 - q.x2) <= 0.05 && std::abs((q.x1 + q.x2) / 2.0 - x) <= 0.1)
            kusy.emplace_back(std::min(q.y1, q.y2), std::max(q.y1, q.y2));
    if (kusy.empty())
        return false;
    for (const Zarez &z : zar_vid) {
        const auto [lo, hi] = pas_zarezu(z, b);
        if (std::min(std::abs(x - z.x1), std::abs(x - z.x2)) > 0.6)
            continue;
        if (std::all_of(kusy.begin(), kusy.end(),
                        [&](const auto &k) { return lo - 0.6 <= k.first && k.second <= hi + 0.6; }))
            return true;
    }
    return false;
}

bool _dno(const std::vector<Zarez> &zar, double b, const SegR &q)
{
    const double y = (q.y1 + q.y2) / 2.0;
    for (const Zarez &z : zar) {
        std::vector<double> vysky;
        if (je_celny(z))
            vysky = {z.y1, z.y2};
        else
            vysky = {z.okraj == 0 ? z.d : b - z.d};
        if (std::none_of(vysky.begin(), vysky.end(), [&](double v) { return std::abs(y - v) <= 0.6; }))
            continue;
        if (z.x1 - 0.6 <= std::min(q.x1, q.x2) && std::max(q.x1, q.x2) <= z.x2 + 0.6)
            return true;
    }
    return false;
}

// ------------------------------------------------------------------ the flange view

void pasnice_pohladu(Stroj &st, const PouzityPohlad &e, bool zhora,
                     const std::optional<std::array<KoniecR, 2>> &konce_r, dxf_diery::Zaznam &z)
{
    if (e.plocha != QLatin1String("p") || (st.code != QLatin1String("I") && st.code != QLatin1String("U")))
        return;
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    const bool je_u = st.code == QLatin1String("U");
    const double b = st.b, L = r.dlzka;
    const QString blizka = zhora ? QStringLiteral("o") : QStringLiteral("u");
    const QString vzdialena = zhora ? QStringLiteral("u") : QStringLiteral("o");
    std::vector<double> bez_koty;
    std::vector<Zarez> zar_vid;
    for (const bool plne_ : {true, false}) {
        const QString &f_z = plne_ ? blizka : vzdialena;
        // the face's lines in real mm, crosswise pieces joined
        std::vector<SegR> sg;
        for (const Seg &g : p.segs)
            if (_plna(g.typ) == plne_ && !_os(g.typ))
                if (const auto q = _seg_r(st, e, g, bez_koty))
                    sg.push_back(*q);
        sg = _spoj_zvisle(sg);
        // lines across the whole flange width away from the part ends
        auto &prer = st.prerusenia_pl[f_z];
        for (const SegR &q : sg) {
            const double xm = (q.x1 + q.x2) / 2.0;
            if (std::abs(q.x1 - q.x2) <= 0.05 && std::min(q.y1, q.y2) <= 0.6 && std::max(q.y1, q.y2) >= b - 0.6 &&
                0.6 < xm && xm < L - 0.6)
                prer.push_back(xm);
        }
        // the band the web takes in the flange, with and without root fillets
        std::pair<double, double> pas_st =
            je_u ? std::pair{0.0, st.tw_t} : std::pair{(b - st.tw_t) / 2.0, (b + st.tw_t) / 2.0};
        if (!plne_ && r.r != 0.0 && !sg.empty()) {
            if (je_u) {
                if (_ciara_dotyku(sg, st.tw_t + r.r, L))
                    pas_st = {0.0, st.tw_t + r.r};
            } else if (_ciara_dotyku(sg, pas_st.first - r.r, L) && _ciara_dotyku(sg, pas_st.second + r.r, L)) {
                pas_st = {pas_st.first - r.r, pas_st.second + r.r};
            }
        }
        const double rr = r.r;
        const std::pair<double, double> pas_zao =
            je_u ? std::pair{0.0, st.tw_t + rr} : std::pair{(b - st.tw_t) / 2.0 - rr, (b + st.tw_t) / 2.0 + rr};
        std::vector<rezy::Kruh> kr_pl;
        for (const SkupinaDier &grp : e.tv->bolty)
            for (const KruhTyp &k : grp.kruhy)
                if (const auto x = st.realne_x(p, e.posuny, p.x(k.cx)))
                    kr_pl.push_back({*x, fy(e, k.cy), k.r * p.s});
        // closed shapes inside the face
        const rezy::VyrezyPlochy vp =
            rezy::vyrezy_plochy(usecky(sg), b, L, 0.6,
                                plne_ ? std::nullopt : std::optional<std::pair<double, double>>(pas_zao), kr_pl);
        if (!vp.ine.empty())
            r.kontrola << vid_veta(*e.tv, QStringLiteral("uzavretý tvar vnútri pásnice %1 x %2–%3 — nie je jednoduchý "
                                                         "výrez, ručne")
                                              .arg(f_z, cisla::f(vp.ine.front().first, 0),
                                                   cisla::f(vp.ine.front().second, 0)));
        for (const rezy::Obrys &obr : vp.vyrezy) {
            if (obr.empty())
                continue;
            auto box = [](const rezy::Obrys &o) {
                std::array<double, 4> m{1e300, -1e300, 1e300, -1e300};
                for (const rezy::BodObrysu &q : o) {
                    m[0] = std::min(m[0], q.x);
                    m[1] = std::max(m[1], q.x);
                    m[2] = std::min(m[2], q.y);
                    m[3] = std::max(m[3], q.y);
                }
                return m;
            };
            const auto m = box(obr);
            auto &zoz = st.ik_pl[f_z];
            const bool dvojnik = std::any_of(zoz.begin(), zoz.end(), [&](const rezy::Obrys &o2) {
                const auto m2 = box(o2);
                return std::abs(m[0] - m2[0]) < 0.6 && std::abs(m[1] - m2[1]) < 0.6 && std::abs(m[2] - m2[2]) < 0.6 &&
                       std::abs(m[3] - m2[3]) < 0.6;
            });
            if (dvojnik)
                continue;
            zoz.push_back(obr);
            r.info << QStringLiteral("výrez v pásnici %1 x %2–%3, y %4–%5 — IK %1")
                          .arg(f_z, cisla::g(m[0]), cisla::g(m[1]), cisla::g(m[2]), cisla::g(m[3]));
        }
        if (!vp.vyrezy.empty()) {
            std::vector<SegR> zost;
            for (std::size_t i = 0; i < sg.size(); ++i)
                if (!vp.pouzite.count(int(i)))
                    zost.push_back(sg[i]);
            sg = std::move(zost);
            if (plne_) {
                std::set<double> xs;
                for (const rezy::Obrys &o : vp.vyrezy)
                    for (const rezy::BodObrysu &q : o)
                        xs.insert(zaokr(q.x, 1));
                bez_hran(z, xs);
            }
        }
        // notches in the long edges
        auto okraje = rezy::zarezy_okraja(usecky(sg), b, L, 0.6, pas_st, true);
        std::vector<Zarez> zar = std::move(okraje.first);
        std::vector<double> nevysv = std::move(okraje.second);
        if (st.code == QLatin1String("I") && zar.size() >= 2) {
            // cut back to the web from both edges near an end: not notches
            const double hl_ = (b - st.tw_t) / 2.0 - 1.0;
            std::vector<bool> par(zar.size(), false);
            for (std::size_t i = 0; i < zar.size(); ++i) {
                const Zarez &q = zar[i];
                if (q.d < hl_ || !(q.x2 <= st.h || q.x1 >= L - st.h))
                    continue;
                const auto partneri = std::count_if(zar.begin(), zar.end(), [&](const Zarez &q2) {
                    return std::abs(q2.x1 - q.x1) <= 0.6 && std::abs(q2.x2 - q.x2) <= 0.6 && q2.d >= hl_;
                });
                par[i] = partneri >= 2;
            }
            if (std::find(par.begin(), par.end(), true) != par.end()) {
                std::vector<Zarez> zost;
                std::set<double> hr_p;
                for (std::size_t i = 0; i < zar.size(); ++i) {
                    if (par[i]) {
                        hr_p.insert(zaokr(zar[i].x1, 1));
                        hr_p.insert(zaokr(zar[i].x2, 1));
                    } else {
                        zost.push_back(zar[i]);
                    }
                }
                zar = std::move(zost);
                bez_hran(z, hr_p);
            }
        }
        if (plne_) {
            zar_vid = zar;
        } else {
            // a far-flange notch at a part end that is only the cut-through
            // line of the near flange
            const auto it = st.prerusenia_pl.find(blizka);
            const std::vector<double> vid_x = it == st.prerusenia_pl.end() ? std::vector<double>{} : it->second;
            std::vector<Zarez> zost;
            for (const Zarez &q : zar) {
                const bool pri_zaciatku = q.x1 <= 0.6;
                if (pri_zaciatku || q.x2 >= L - 0.6) {
                    const double vnutorna = pri_zaciatku ? q.x2 : q.x1;
                    if (std::any_of(vid_x.begin(), vid_x.end(), [&](double xv) { return std::abs(vnutorna - xv) <= 0.6; }))
                        continue;
                }
                zost.push_back(q);
            }
            zar = std::move(zost);
        }
        // notches in the flange's ends beside the web
        std::vector<Zarez> cela;
        for (const Zarez &c : rezy::zarezy_cela(usecky(sg), b, L))
            if (!(pas_st.first - 0.6 <= c.y1 && c.y2 <= pas_st.second + 0.6))
                cela.push_back(c);
        if (!cela.empty()) {
            zar.insert(zar.end(), cela.begin(), cela.end());
            nevysv.erase(std::remove_if(nevysv.begin(), nevysv.end(),
                                        [&](double x) {
                                            return std::any_of(cela.begin(), cela.end(), [&](const Zarez &c) {
                                                return std::abs(x - c.x1) <= 0.6 || std::abs(x - c.x2) <= 0.6;
                                            });
                                        }),
                         nevysv.end());
        }
        if (!plne_ && !nevysv.empty() && !zar_vid.empty())
            nevysv.erase(std::remove_if(nevysv.begin(), nevysv.end(),
                                        [&](double x) { return _zo_zarezu(sg, zar_vid, b, x); }),
                         nevysv.end());
        // longitudinal lines inside the face: narrowing candidates
        std::vector<std::pair<double, double>> kon_x;
        if (konce_r)
            for (const KoniecR &k : *konce_r)
                if (k.typ && *k.typ == QLatin1String("lomeny") && k.body && !k.body->empty()) {
                    const auto [mn, mx] =
                        std::minmax_element(k.body->begin(), k.body->end(),
                                            [](const rezy::BodObrysu &a, const rezy::BodObrysu &c) { return a.x < c.x; });
                    kon_x.emplace_back(mn->x - 0.6, mx->x + 0.6);
                }
        std::vector<std::pair<double, double>> spicky;
        const QString nazov = dxf_diery::_dstv_name(r.profil).nazov;
        if (nazov.startsWith(QLatin1String("UPN")) || nazov.startsWith(QLatin1String("IPN"))) {
            if (je_u)
                spicky = {{b - st.tf_t, b}};
            else
                spicky = {{0.0, st.tf_t}, {b - st.tf_t, b}};
        }
        std::map<double, std::vector<std::pair<double, double>>> pozdl;
        for (const SegR &q : sg) {
            const double y = (q.y1 + q.y2) / 2.0;
            if (std::abs(q.y1 - q.y2) > 0.05 || std::abs(q.x1 - q.x2) <= 0.5 || !(0.6 < y && y < b - 0.6))
                continue;
            if (pas_zao.first - 0.6 <= y && y <= pas_zao.second + 0.6)
                continue;
            if (_dno(zar, b, q))
                continue;
            if (std::any_of(spicky.begin(), spicky.end(),
                            [&](const auto &s_) { return s_.first - 0.6 <= y && y <= s_.second + 0.6; }))
                continue;
            const double xa = std::min(q.x1, q.x2), xb = std::max(q.x1, q.x2);
            if (std::any_of(kon_x.begin(), kon_x.end(), [&](const auto &k) { return k.first <= xa && xb <= k.second; }))
                continue;
            pozdl[zaokr(y, 1)].emplace_back(xa, xb);
        }
        for (auto &[y, kusy] : pozdl) {
            std::sort(kusy.begin(), kusy.end());
            std::vector<std::pair<double, double>> spojene;
            for (const auto &k : kusy) {
                if (!spojene.empty() && k.first <= spojene.back().second + 0.6)
                    spojene.back().second = std::max(spojene.back().second, k.second);
                else
                    spojene.push_back(k);
            }
            st.zuzenie_pl[f_z].push_back({y, spojene, plne_, e.tv->vid});
        }
        if (!zar.empty()) {
            auto &zz = st.zarezy_pl[f_z];
            zz.insert(zz.end(), zar.begin(), zar.end());
            std::set<double> hr_z;
            for (const Zarez &q : zar) {
                hr_z.insert(zaokr(q.x1, 1));
                hr_z.insert(zaokr(q.x2, 1));
            }
            bez_hran(z, hr_z);
            r.info << QStringLiteral("zárezy v okraji pásnice %1: ").arg(f_z) + popis_zarezov(zar);
        }
        if (!plne_ && !nevysv.empty()) {
            if (!z.skryte)
                z.skryte = std::vector<double>{};
            z.skryte->insert(z.skryte->end(), nevysv.begin(), nevysv.end());
        }
    }
    if (!bez_koty.empty())
        r.kontrola << vid_veta(*e.tv, QStringLiteral("hrana pásnice (zárez) v úseku bez kóty — poloha neznáma, ručne"));
}

void obluky_pohladu(Stroj &st, const PouzityPohlad &e)
{
    if (e.tv->plne_kruhy_elipsy != 0)
        st.r.kontrola << vid_veta(*e.tv, QStringLiteral("oblúk v obryse — ručne"));
    const Pohlad11 &p = *e.p;
    for (const auto &el : e.tv->elipsy)
        st.elipsy_r.push_back(
            {e.tv->vid, st.realne_x(p, e.posuny, p.x(el[0])), st.realne_x(p, e.posuny, p.x(el[2]))});
}

// ------------------------------------------------------------------ far flange at a shaped end

void druha_pasnica_konca(Stroj &st, const PouzityPohlad &e, const std::optional<std::array<KoniecR, 2>> &konce_r)
{
    if (e.plocha != QLatin1String("p") || (st.code != QLatin1String("I") && st.code != QLatin1String("U")) ||
        !konce_r)
        return;
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    const double L = r.dlzka, b = st.b, tw = st.tw_t;
    auto skryta = [](const Seg &g) { return !_plna(g.typ) && !_os(g.typ); };
    // hidden length at a height across the flange (a fillet's tangent line)
    auto dlzka_skrytych = [&](double y) {
        double spolu = 0.0;
        for (const Seg &g : p.segs)
            if (skryta(g) && std::abs(g.y1 - g.y2) < 1e-6 && std::abs(fy(e, g.y1) - y) <= 0.1)
                spolu += std::abs(g.x2 - g.x1) * p.s;
        return spolu;
    };
    std::vector<double> y_dot;
    if (r.r != 0.0) {
        const std::array<double, 2> kand = st.code == QLatin1String("U")
                                               ? std::array<double, 2>{tw + r.r, b - tw - r.r}
                                               : std::array<double, 2>{(b - tw) / 2.0 - r.r, (b + tw) / 2.0 + r.r};
        for (double y : kand)
            if (dlzka_skrytych(y) >= 0.5 * L)
                y_dot.push_back(y);
    }
    for (const KoniecR &k : *konce_r) {
        if (!k.typ || *k.typ != QLatin1String("lomeny") || !k.body || k.body->empty())
            continue;
        const KoniecR kp = rezy::_pasnica_pri_stojine(k, st.code, b, tw);
        if (!kp.typ || *kp.typ != QLatin1String("lomeny"))
            continue;
        rezy::Obrys bd = *k.body;
        double x_od = 1e300, x_do = -1e300;
        for (const rezy::BodObrysu &q : bd) {
            x_od = std::min(x_od, q.x);
            x_do = std::max(x_do, q.x);
        }
        x_od -= 0.6;
        x_do += 0.6;
        // 5 mm stubs of the flange edges towards the middle of the part
        const double sm = x_od > L / 2.0 ? -1.0 : 1.0;
        const rezy::BodObrysu prvy = bd.front(), posledny = bd.back();
        bd.insert(bd.begin(), {prvy.x + 5.0 * sm, prvy.y, 0.0, {}});
        bd.push_back({posledny.x + 5.0 * sm, posledny.y, 0.0, {}});
        std::vector<double> zle;
        for (const Seg &g : p.segs) {
            if (!skryta(g))
                continue;
            for (const auto &[xd, yd] : {std::pair{g.x1, g.y1}, std::pair{g.x2, g.y2}}) {
                const auto xr = st.realne_x(p, e.posuny, p.x(xd));
                if (!xr || *xr < x_od || *xr > x_do)
                    continue;
                const double yr = fy(e, yd);
                if (std::any_of(y_dot.begin(), y_dot.end(), [&](double y) { return std::abs(yr - y) <= 0.1; }))
                    continue;
                double vzd = 1e300;
                for (std::size_t i = 0; i + 1 < bd.size(); ++i)
                    vzd = std::min(vzd, rezy::vzd_od_obrysu(*xr, yr, bd[i], bd[i + 1]));
                if (vzd > 0.6)
                    zle.push_back(*xr);
            }
        }
        if (zle.empty())
            continue;
        std::set<std::int64_t> xs;
        for (double x : zle)
            xs.insert(cisla::zaokruhli_cele(x));
        QStringList t;
        for (std::int64_t x : xs) {
            if (t.size() == 4)
                break;
            t << QString::number(x);
        }
        r.kontrola << vid_veta(*e.tv, QStringLiteral("druhá pásnica má na konci iný tvar (skryté hrany x≈%1) — ručne")
                                          .arg(t.join(QStringLiteral(", "))));
    }
}

} // namespace tekla_dxf
