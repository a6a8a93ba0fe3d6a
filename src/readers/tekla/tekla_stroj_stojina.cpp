// Web views of I and U sections: cut-outs in the web, the UNP flange width
// from the slope lines, notches from the web edge and interrupted flanges.
#include "readers/tekla/tekla_stroj_prierezy.h"

#include "core/cisla.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

using dxf_diery::Vysledok;

namespace {

QString vid_veta(const TPohlad &tv, const QString &text)
{
    return QStringLiteral("pohľad %1: %2").arg(tv.vid, text);
}

bool i_alebo_u(const QString &code)
{
    return code == QLatin1String("I") || code == QLatin1String("U");
}

double zaokr(double x, int n)
{
    return cisla::zaokruhli(x, n);
}

bool hore(const PouzityPohlad &e)
{
    return e.ref && *e.ref == QLatin1String("hore");
}

// x converter and y converter of a view (heights from the `ref` edge).
std::optional<double> fx(const Stroj &st, const PouzityPohlad &e, double xd)
{
    return st.realne_x(*e.p, e.posuny, e.p->x(xd));
}

double fy(const PouzityPohlad &e, double yd)
{
    return hore(e) ? e.p->vyska_r() - e.p->yr(yd) : e.p->yr(yd);
}

// Merges sorted (from, to) pieces where the next starts at most tol after
// the current end.
std::vector<std::pair<double, double>> spoj(std::vector<std::pair<double, double>> kusy, double tol)
{
    std::sort(kusy.begin(), kusy.end());
    std::vector<std::pair<double, double>> out;
    for (const auto &k : kusy) {
        if (!out.empty() && k.first <= out.back().second + tol)
            out.back().second = std::max(out.back().second, k.second);
        else
            out.push_back(k);
    }
    return out;
}

// Lists keyed by a rounded value, in the order the keys were first met.
template <class T>
std::vector<T> &pod_klucom(std::vector<std::pair<double, std::vector<T>>> &m, double kluc)
{
    for (auto &[k, v] : m)
        if (k == kluc)
            return v;
    m.emplace_back(kluc, std::vector<T>{});
    return m.back().second;
}

} // namespace

QString popis_zarezov(const std::vector<rezy::Zarez> &zar)
{
    QStringList casti;
    for (std::size_t i = 0; i < zar.size() && i < 4; ++i)
        casti << QStringLiteral("x %1–%2 hĺbka %3").arg(cisla::g(zar[i].x1), cisla::g(zar[i].x2), cisla::g(zar[i].d));
    return casti.join(QStringLiteral(", ")) + (zar.size() > 4 ? QStringLiteral(" …") : QString());
}

// ------------------------------------------------------------------ outline conversions

rezy::Obrys na_obrys(const dxf_diery::Obrys &o)
{
    rezy::Obrys out;
    out.reserve(o.size());
    for (const dxf_diery::Bod &b : o)
        out.push_back({b.x, b.y, b.r.value_or(0.0), b.uk});
    return out;
}

dxf_diery::Obrys do_ak(const rezy::Obrys &o)
{
    dxf_diery::Obrys out;
    out.reserve(o.size());
    for (const rezy::BodObrysu &b : o) {
        if (b.ukos)
            out.emplace_back(b.x, b.y, b.r, *b.ukos);
        else
            out.emplace_back(b.x, b.y, b.r);
    }
    return out;
}

// ------------------------------------------------------------------ web cut-outs

void vyrezy_stojiny(Stroj &st, PouzityPohlad &e, std::vector<Oblk> &arcs_v)
{
    if (!i_alebo_u(st.code) || e.plocha != QLatin1String("v") || st.tf_t == 0.0)
        return;
    Vysledok &r = st.r;
    Pohlad11 &p = *e.p;
    std::vector<rezy::Usecka> segs;
    segs.reserve(p.plne.size());
    for (const Seg &g : p.plne)
        segs.push_back({g.x1, g.y1, g.x2, g.y2});
    std::vector<rezy::Obluk> obl;
    for (const Oblk &a : e.tv->arcs)
        obl.push_back({a.cx, a.cy, a.r, a.a0, a.a1});
    const double t = st.tf_t / p.s;
    const rezy::VyrezyStojiny v = rezy::vyrezy_v_stojine(segs, obl, p.X0, p.X1, {p.Y0 + t, p.Y1 - t});
    const int des = st.desatinne && *st.desatinne ? *st.desatinne : 1;
    const rezy::PrevodX px = [&st, &e](double xd) { return fx(st, e, xd); };
    const rezy::PrevodY py = [&e](double yd) { return fy(e, yd); };
    for (const rezy::Obrys &body : v.obrysy) {
        const auto obr = rezy::prevod_obrys(body, px, py, p.s, hore(e), des);
        if (!obr) {
            r.kontrola << vid_veta(*e.tv, QStringLiteral("výrez v stojine v úseku bez kót"));
            continue;
        }
        bool opakovany = false;
        for (std::size_t i = 0; i + 1 < obr->size(); ++i)
            if (std::abs((*obr)[i + 1].x - (*obr)[i].x) < 1e-6 && std::abs((*obr)[i + 1].y - (*obr)[i].y) < 1e-6)
                opakovany = true;
        if (opakovany || obr->empty()) {
            r.kontrola << vid_veta(*e.tv, QStringLiteral("výrez v stojine — obrys sa nepodarilo zostaviť"));
            continue;
        }
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        std::set<QString> polomery;
        for (const rezy::BodObrysu &b : *obr) {
            x0 = std::min(x0, b.x);
            x1 = std::max(x1, b.x);
            y0 = std::min(y0, b.y);
            y1 = std::max(y1, b.y);
            if (b.r != 0.0)
                polomery.insert(cisla::g(std::abs(b.r)));
        }
        // the same cut-out seen in another web view
        const auto it = r.ik.find(QStringLiteral("v"));
        if (it != r.ik.end() && std::any_of(it->second.begin(), it->second.end(), [&](const dxf_diery::Obrys &o2) {
                if (o2.empty())
                    return false;
                const auto [mn, mx] = std::minmax_element(
                    o2.begin(), o2.end(), [](const dxf_diery::Bod &a, const dxf_diery::Bod &c) { return a.x < c.x; });
                return std::abs(x0 - mn->x) < 0.6 && std::abs(x1 - mx->x) < 0.6;
            }))
            continue;
        r.ik[QStringLiteral("v")].push_back(do_ak(*obr));
        QString obl_text;
        if (!polomery.empty())
            obl_text = QStringLiteral(" (oblúky R%1)").arg(QStringList(polomery.begin(), polomery.end()).join('/'));
        r.info << QStringLiteral("výrez v stojine x %1–%2, y %3–%4%5 — IK v")
                      .arg(cisla::g(x0), cisla::g(x1), cisla::g(y0), cisla::g(y1), obl_text);
    }
    if (!v.pou_u.empty()) {
        std::vector<Seg> zost;
        for (std::size_t i = 0; i < p.plne.size(); ++i)
            if (!v.pou_u.count(int(i)))
                zost.push_back(p.plne[i]);
        p.plne = std::move(zost);
    }
    if (!v.pou_o.empty() || !v.pou_u.empty()) {
        std::vector<Oblk> zost;
        for (std::size_t i = 0; i < e.tv->arcs.size(); ++i)
            if (!v.pou_o.count(int(i)))
                zost.push_back(e.tv->arcs[i]);
        arcs_v = std::move(zost);
    }
}

// ------------------------------------------------------------------ web edges

namespace {

// UNP: the flange width from the two full-length lines of the 8 % slope.
void sirka_unp(Stroj &st, const PouzityPohlad &e)
{
    static const QRegularExpression UNP(QStringLiteral("^\\s*UNP"), QRegularExpression::CaseInsensitiveOption);
    if (st.code != QLatin1String("U") || !UNP.match(st.r.profil).hasMatch())
        return;
    const Pohlad11 &p = *e.p;
    double dl_k = p.X1 - p.X0;
    for (std::size_t i = 0; i + 1 < p.zlomy_k.size(); i += 2)
        dl_k -= p.zlomy_k[i + 1] - p.zlomy_k[i];
    std::vector<std::pair<double, double>> pokrytie;
    for (const Seg &g : p.plne) {
        if (std::abs(g.y1 - g.y2) >= 0.001 || std::abs(g.x1 - g.x2) <= 1e-6)
            continue;
        const double k = zaokr(g.y1, 3);
        auto it = std::find_if(pokrytie.begin(), pokrytie.end(), [&](const auto &q) { return q.first == k; });
        if (it == pokrytie.end())
            pokrytie.emplace_back(k, std::abs(g.x2 - g.x1));
        else
            it->second += std::abs(g.x2 - g.x1);
    }
    std::vector<double> cele;
    for (const auto &[y, l] : pokrytie)
        if (l >= 0.98 * dl_k)
            cele.push_back(y);
    const QString dole = hore(e) ? QStringLiteral("o") : QStringLiteral("u");
    const QString horna = hore(e) ? QStringLiteral("u") : QStringLiteral("o");
    for (const bool spodna : {true, false}) {
        std::vector<double> t_;
        for (double y : cele) {
            const double d = spodna ? (y - p.Y0) * p.s : (p.Y1 - y) * p.s;
            if (0.3 < d && d < 2.0 * st.tf_t)
                t_.push_back(d);
        }
        std::sort(t_.begin(), t_.end());
        if (t_.size() == 2)
            st.sirky_unp[spodna ? dole : horna].push_back(zaokr(st.tw_t + (t_[1] - t_[0]) / 0.08, 1));
    }
}

// The web's edge pieces in real mm, bridged across the break gaps and with
// horizontal and vertical pieces joined.
std::vector<rezy::Usecka> hrany_v_mm(const Stroj &st, const PouzityPohlad &e)
{
    const Pohlad11 &p = *e.p;
    std::vector<rezy::Usecka> sg_w;
    std::vector<std::pair<double, std::vector<std::pair<double, double>>>> zvisle;
    for (const Seg &g : p.plne) {
        const auto xa = fx(st, e, g.x1), xb = fx(st, e, g.x2);
        if (!xa || !xb)
            continue;
        if (std::abs(g.x1 - g.x2) < 0.001) {
            const double ya = fy(e, g.y1), yb = fy(e, g.y2);
            pod_klucom(zvisle, zaokr(*xa, 1)).emplace_back(std::min(ya, yb), std::max(ya, yb));
        } else {
            sg_w.push_back({*xa, fy(e, g.y1), *xb, fy(e, g.y2)});
        }
    }
    auto vodorovna = [](const Seg &g) { return std::abs(g.y1 - g.y2) < 0.001; };
    auto pri = [](const Seg &g, double x, double tol) {
        return std::abs(g.x1 - x) < tol || std::abs(g.x2 - x) < tol;
    };
    // a horizontal edge that stops at one side of a break and goes on behind it
    for (std::size_t i = 0; i + 1 < p.zlomy_k.size(); i += 2) {
        const double za = p.zlomy_k[i], zb = p.zlomy_k[i + 1];
        for (const Seg &g : p.plne) {
            if (!vodorovna(g) || !pri(g, za, 0.02))
                continue;
            for (const Seg &g2 : p.plne) {
                if (std::abs(g2.y1 - g.y1) >= 0.001 || std::abs(g2.y2 - g2.y1) >= 0.001 || !pri(g2, zb, 0.02))
                    continue;
                const auto xa = fx(st, e, std::min(g.x1, g.x2)), xb = fx(st, e, std::max(g2.x1, g2.x2));
                if (xa && xb)
                    sg_w.push_back({*xa, fy(e, g.y1), *xb, fy(e, g2.y1)});
            }
        }
    }
    for (const auto &[x, kusy] : zvisle)
        for (const auto &[a, c] : spoj(kusy, 0.05))
            sg_w.push_back({x, a, x, c});
    for (std::size_t i = 0; i + 1 < p.zlomy_k.size(); i += 2) {
        const double zl = p.zlomy_k[i], zp = p.zlomy_k[i + 1];
        for (const Seg &g1 : p.plne) {
            if (!vodorovna(g1) || !pri(g1, zl, 0.05))
                continue;
            const bool za_zlomom = std::any_of(p.plne.begin(), p.plne.end(), [&](const Seg &g2) {
                return std::abs(g2.y1 - g1.y1) < 0.001 && std::abs(g2.y2 - g1.y1) < 0.001 && pri(g2, zp, 0.05);
            });
            if (!za_zlomom)
                continue;
            const auto xa = fx(st, e, zl), xb = fx(st, e, zp);
            if (xa && xb)
                sg_w.push_back({*xa, fy(e, g1.y1), *xb, fy(e, g1.y1)});
        }
    }
    // horizontal pieces at one height (to 0.01 mm) joined
    std::vector<rezy::Usecka> ostatne;
    std::vector<std::pair<double, std::vector<std::pair<double, double>>>> vodorovne;
    for (const rezy::Usecka &q : sg_w) {
        if (std::abs(q.y1 - q.y2) <= 0.05 && std::abs(q.x1 - q.x2) > 1e-6)
            pod_klucom(vodorovne, zaokr((q.y1 + q.y2) / 2.0, 2))
                .emplace_back(std::min(q.x1, q.x2), std::max(q.x1, q.x2));
        else
            ostatne.push_back(q);
    }
    for (const auto &[y, kusy] : vodorovne)
        for (const auto &[a, c] : spoj(kusy, 0.05))
            ostatne.push_back({a, y, c, y});
    return ostatne;
}

// Gaps in the outer line of a flange closed by edges through the flange.
void prerusene_pasnice(Stroj &st, const PouzityPohlad &e)
{
    const Pohlad11 &p = *e.p;
    const QString dole = hore(e) ? QStringLiteral("o") : QStringLiteral("u");
    const QString horna = hore(e) ? QStringLiteral("u") : QStringLiteral("o");
    for (const auto &[y_k, f_k] : {std::pair{p.Y0, dole}, std::pair{p.Y1, horna}}) {
        std::vector<std::pair<double, double>> kusy;
        for (const Seg &g : p.plne)
            if (std::abs(g.y1 - y_k) < 0.001 && std::abs(g.y2 - y_k) < 0.001 && std::abs(g.x1 - g.x2) > 1e-6)
                kusy.emplace_back(std::min(g.x1, g.x2), std::max(g.x1, g.x2));
        const auto spoj_k = spoj(kusy, 0.001);
        const double yk = y_k;
        auto cez_pas = [&](double xk) {
            return std::any_of(p.plne.begin(), p.plne.end(), [&](const Seg &g) {
                return std::abs(g.x1 - xk) < 0.001 && std::abs(g.x2 - xk) < 0.001 &&
                       std::min(g.y1, g.y2) <= yk + 0.001 && std::max(g.y1, g.y2) >= yk - 0.001 &&
                       std::abs(g.y2 - g.y1) * p.s >= st.tf_t - 0.3;
            });
        };
        for (std::size_t i = 0; i + 1 < spoj_k.size(); ++i) {
            const double b1 = spoj_k[i].second, a2 = spoj_k[i + 1].first;
            if (a2 - b1 < 0.1)
                continue;
            bool na_zlome = false;
            for (std::size_t j = 0; j + 1 < p.zlomy_k.size(); j += 2)
                if (std::abs(b1 - p.zlomy_k[j]) < 0.05 && std::abs(a2 - p.zlomy_k[j + 1]) < 0.05)
                    na_zlome = true;
            if (na_zlome || !cez_pas(b1) || !cez_pas(a2))
                continue;
            const auto xa = fx(st, e, b1), xb = fx(st, e, a2);
            if (xa && xb) {
                auto &zoz = st.prerusenia_pl[f_k];
                zoz.push_back(*xa);
                zoz.push_back(*xb);
            }
        }
    }
}

} // namespace

void hrany_stojiny(Stroj &st, const PouzityPohlad &e, std::vector<double> &hrany)
{
    if (!i_alebo_u(st.code) || e.plocha != QLatin1String("v"))
        return;
    sirka_unp(st, e);
    const std::vector<rezy::Usecka> sg_w = hrany_v_mm(st, e);
    std::vector<rezy::Zarez> zar_w;
    for (const rezy::Zarez &z : rezy::zarezy_okraja(sg_w, st.h, st.r.dlzka).first)
        if (z.d > st.tf_t + 0.6)
            zar_w.push_back(z);
    if (!zar_w.empty()) {
        st.zarezy_st.insert(st.zarezy_st.end(), zar_w.begin(), zar_w.end());
        std::set<double> hr_w;
        for (const rezy::Zarez &z : zar_w) {
            hr_w.insert(zaokr(z.x1, 1));
            hr_w.insert(zaokr(z.x2, 1));
        }
        hrany.erase(std::remove_if(hrany.begin(), hrany.end(), [&](double x) { return hr_w.count(zaokr(x, 1)) > 0; }),
                    hrany.end());
        st.r.info << QStringLiteral("zárezy z okraja stojiny: ") + popis_zarezov(zar_w);
    }
    prerusene_pasnice(st, e);
}

} // namespace tekla_dxf
