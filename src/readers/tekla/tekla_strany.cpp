#include "readers/tekla/tekla_strany.h"

#include "geometry/retaz_kot.h"

#include <cmath>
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

} // namespace tekla_dxf
