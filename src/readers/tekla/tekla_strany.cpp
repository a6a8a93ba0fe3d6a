#include "readers/tekla/tekla_strany.h"

#include "core/cisla.h"
#include "geometry/retaz_kot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tekla_dxf {

std::pair<int, int> typy_ciar(double y_od, double y_do, const TPohlad &tv, const Pohlad11 &p)
{
    int plne = 0, skryte = 0;
    for (const Seg &g : tv.segs) {
        if (std::abs(g.y1 - g.y2) > 1e-6 || std::abs(g.x1 - g.x2) * p.s < 1.0 || _os(g.typ))
            continue;
        const double y = p.y(g.y1);
        if (y_od < y && y < y_do)
            ++(_plna(g.typ) ? plne : skryte);
    }
    return {plne, skryte};
}

std::optional<dxf_diery::StranaPohladu>
_strana_pohladu(const QString &code, const std::vector<PouzityPohlad> &pp, double tf, double /*tw*/)
{
    if (code != QLatin1String("U") && code != QLatin1String("L"))
        return std::nullopt;
    const auto cel = std::find_if(pp.begin(), pp.end(),
                                  [](const PouzityPohlad &e) { return e.plocha == QLatin1String("v"); });
    if (cel == pp.end())
        return std::nullopt;
    const TPohlad &tv = *cel->tv;
    const Pohlad11 &p = *cel->p;
    const double H = p.vyska;
    const QString CHRBAT = QStringLiteral("chrbát"), OTVORENA = QStringLiteral("otvorená");
    dxf_diery::StranaPohladu st;
    if (code == QLatin1String("U")) {
        auto [pl, sk] = typy_ciar(0.5, tf + 3.0, tv, p);
        const auto [pl2, sk2] = typy_ciar(H - tf - 3.0, H - 0.5, tv, p);
        pl += pl2;
        sk += sk2;
        // the map keeps the first place of a sign; a later verdict replaces its value
        std::vector<std::pair<QString, QString>> znaky;
        auto nastav = [&](const QString &k, const QString &v) {
            for (auto &z : znaky)
                if (z.first == k) {
                    z.second = v;
                    return;
                }
            znaky.emplace_back(k, v);
        };
        if (pl != 0 || sk != 0)
            nastav(QStringLiteral("čelný pohľad"), sk > pl ? CHRBAT : OTVORENA);
        for (const PouzityPohlad &e : pp) {
            if (e.plocha != QLatin1String("p") || !e.ref ||
                (*e.ref != QLatin1String("hore") && *e.ref != QLatin1String("dole")))
                continue;
            const bool pod = e.p->Y1 <= p.Y0 + 1e-6;
            const bool nad = e.p->Y0 >= p.Y1 - 1e-6;
            if (!pod && !nad)
                continue;
            const bool pri =
                (pod && *e.ref == QLatin1String("hore")) || (nad && *e.ref == QLatin1String("dole"));
            nastav(QStringLiteral("pohľad %1 %2")
                       .arg(e.tv->vid, pod ? QStringLiteral("pod") : QStringLiteral("nad")),
                   pri ? OTVORENA : CHRBAT);
        }
        std::set<QString> verdikty;
        for (const auto &[k, v] : znaky) {
            st.znaky.insert(k, v);
            verdikty.insert(v);
        }
        if (verdikty.size() == 1)
            st.od_chrbta = *verdikty.begin() == CHRBAT;
        st.rozpor = verdikty.size() > 1;
        return st;
    }
    const auto &ref_v = cel->ref;
    if (!ref_v || (*ref_v != QLatin1String("hore") && *ref_v != QLatin1String("dole")))
        return std::nullopt;
    const double y_t = *ref_v == QLatin1String("dole") ? tf : H - tf;
    const auto [pl, sk] = typy_ciar(y_t - 0.6, y_t + 0.6, tv, p);
    st.znaky.insert(QStringLiteral("päta"), *ref_v);
    st.pata = *ref_v;
    if (pl == 0 && sk == 0)
        return st;
    const bool k_pozorovatelovi = pl >= sk;
    st.rameno = k_pozorovatelovi ? QStringLiteral("k pozorovateľovi") : QStringLiteral("od pozorovateľa");
    st.znaky.insert(QStringLiteral("rameno"), *st.rameno);
    st.zrkadlit_x = (*ref_v == QLatin1String("hore")) == k_pozorovatelovi;
    return st;
}

namespace {

struct Poloha
{
    bool pod = false;
    bool nad = false;
    QString blizko() const { return pod ? QStringLiteral("hore") : QStringLiteral("dole"); }
    QString dalej() const { return pod ? QStringLiteral("dole") : QStringLiteral("hore"); }
};

Poloha poloha(const Pohlad11 &p, const Pohlad11 &p2)
{
    return {p.Y1 <= p2.Y0 + 1e-6, p.Y0 >= p2.Y1 - 1e-6};
}

bool ma_plnu_ciaru(const TPohlad &v)
{
    return std::any_of(v.segs.begin(), v.segs.end(), [](const Seg &g) { return _plna(g.typ); });
}

} // namespace

std::optional<QString> _chrbat_z_polohy(const Pohlad11 &p, const std::vector<TPohladPtr> &vs,
                                        const std::vector<std::optional<double>> &mierky_vs, double h,
                                        double tf)
{
    for (std::size_t j = 0; j < vs.size() && j < mierky_vs.size(); ++j) {
        const auto &s2 = mierky_vs[j];
        if (!s2 || *s2 == 0.0 || !ma_plnu_ciaru(*vs[j]))
            continue;
        const Pohlad11 p2(vs[j], *s2);
        if (std::abs(p2.vyska - h) > 1.0)
            continue;
        bool najdena = false, plna = false;
        for (const Seg &g : vs[j]->segs) {
            if (std::abs(g.y1 - g.y2) >= 1e-6 || std::abs(g.x1 - g.x2) <= 0.3 * (p2.X1 - p2.X0))
                continue;
            const double m = std::min(p2.y(g.y1), p2.vyska - p2.y(g.y1));
            if (!(0.3 < m && m <= tf + 3.0))
                continue;
            najdena = true;
            plna = plna || _plna(g.typ);
        }
        if (!najdena)
            continue;
        const Poloha pl = poloha(p, p2);
        if (!pl.pod && !pl.nad)
            continue;
        return !plna ? pl.dalej() : pl.blizko();
    }
    return std::nullopt;
}

std::optional<QString> _pata_z_polohy(const Pohlad11 &p, const std::vector<TPohladPtr> &vs,
                                      const std::vector<std::optional<double>> &mierky_vs, double h, double b,
                                      double tf)
{
    for (std::size_t j = 0; j < vs.size() && j < mierky_vs.size(); ++j) {
        const auto &s2 = mierky_vs[j];
        if (vs[j].get() == p.view.get() || !s2 || *s2 == 0.0 || !ma_plnu_ciaru(*vs[j]))
            continue;
        const Pohlad11 p2(vs[j], *s2);
        if (std::abs(p2.vyska - h) > 1.5 && std::abs(p2.vyska - b) > 1.5)
            continue;
        const Poloha pl = poloha(p, p2);
        if (!pl.pod && !pl.nad)
            continue;
        std::set<bool> dole, hore;
        for (const Seg &g : vs[j]->segs) {
            if (std::abs(g.y1 - g.y2) > 1e-6 || std::abs(g.x1 - g.x2) <= 0.5 || _os(g.typ))
                continue;
            const double y = p2.y(g.y1);
            if (std::abs(y - tf) < 0.6)
                dole.insert(_plna(g.typ));
            if (std::abs(p2.vyska - y - tf) < 0.6)
                hore.insert(_plna(g.typ));
        }
        if (dole.empty() == hore.empty())
            continue;
        const std::set<bool> &typy = dole.empty() ? hore : dole;
        if (typy.size() != 1)
            continue;
        return *typy.begin() ? pl.blizko() : pl.dalej();
    }
    return std::nullopt;
}

void _stojina_pasnica_heb(dxf_diery::Vysledok &r, std::vector<PouzityPohlad> &pp, double tf, double tw)
{
    // real length of the horizontal lines per height (0.1 mm), axis lines left out
    auto dlzky = [](const TPohlad &tv, const Pohlad11 &p) {
        std::map<double, double> d;
        for (const Seg &g : tv.segs)
            if (std::abs(g.y1 - g.y2) < 1e-6 && std::abs(g.x1 - g.x2) > 0.5 && !_os(g.typ))
                d[cisla::zaokruhli(p.y(g.y1), 1)] += std::abs(g.x2 - g.x1) * p.s;
        return d;
    };
    auto pri = [](const std::map<double, double> &d, double y) {
        double sucet = 0.0;
        for (const auto &[k, l] : d)
            if (std::abs(k - y) < 0.6)
                sucet += l;
        return sucet;
    };
    std::map<std::size_t, std::pair<double, double>> znaky;
    for (std::size_t n = 0; n < pp.size(); ++n) {
        if (pp[n].plocha != QLatin1String("v"))
            continue;
        const auto d = dlzky(*pp[n].tv, *pp[n].p);
        const double H = pp[n].p->vyska;
        znaky[n] = {std::min(pri(d, tf), pri(d, H - tf)),
                    std::min(pri(d, (H - tw) / 2.0), pri(d, (H + tw) / 2.0))};
    }
    std::set<std::size_t> na_pasnicu;
    bool stojiny = false;
    for (const auto &[n, z] : znaky) {
        if (z.second > z.first)
            na_pasnicu.insert(n);
        else if (z.first > 0.0)
            stojiny = true;
    }
    if (stojiny)
        for (const auto &[n, z] : znaky)
            if (z.first == 0.0 && z.second == 0.0)
                na_pasnicu.insert(n);
    for (std::size_t n : na_pasnicu) {
        pp[n].plocha = QStringLiteral("p");
        pp[n].ref.reset();
        r.info << QStringLiteral(
                      "pohľad %1: h = b — pohľad na pásnicu (čiary stojiny %2 mm, čiary pásníc %3 mm)")
                      .arg(pp[n].tv->vid, cisla::f(znaky[n].second, 0), cisla::f(znaky[n].first, 0));
    }
}

std::optional<rezy::Koniec> _lomeny_ako_sikmy(const std::optional<rezy::Koniec> &kon, const Pohlad11 &p,
                                              double tol_mm)
{
    if (!kon || !kon->typ || *kon->typ != QLatin1String("lomeny") || !kon->body || kon->body->empty())
        return kon;
    const rezy::Obrys &body = *kon->body;
    if (std::any_of(body.begin(), body.end(), [](const rezy::BodObrysu &b) { return std::abs(b.r) > 1e-9; }))
        return kon;
    const double xb = body.front().x, yb = body.front().y, xt = body.back().x, yt = body.back().y;
    const double dl = std::hypot(xt - xb, yt - yb);
    if (dl < 1e-9 || std::abs(yb - p.Y0) > 0.001 || std::abs(yt - p.Y1) > 0.001)
        return kon;
    for (const rezy::BodObrysu &b : body)
        if (std::abs((b.x - xb) * (yt - yb) - (b.y - yb) * (xt - xb)) / dl * p.s > tol_mm)
            return kon;
    rezy::Koniec k;
    if (std::abs(xt - xb) * p.s <= tol_mm) {
        k.typ = QStringLiteral("rovny");
        k.sklon = 0.0;
        k.x_dole = k.x_hore = xb;
        k.body = rezy::Obrys{{xb, yb, 0.0, {}}, {xb, yt, 0.0, {}}};
    } else {
        k.typ = QStringLiteral("sikmy");
        k.sklon = (xt - xb) / (yt - yb);
        k.x_dole = xb;
        k.x_hore = xt;
        k.body = rezy::Obrys{{xb, yb, 0.0, {}}, {xt, yt, 0.0, {}}};
    }
    return k;
}

} // namespace tekla_dxf
