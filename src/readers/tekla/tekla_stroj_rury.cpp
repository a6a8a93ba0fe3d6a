#include "readers/tekla/tekla_stroj_rury.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_rury.h"

#include <cmath>

namespace tekla_dxf {

bool faza_rury_vstup(Stroj &st)
{
    if (st.code != QLatin1String("RO") || st.desatinne)
        return true;
    return !_cast_kolienka(st.r, st.vs, st.mierka);
}

bool faza_kotuc(Stroj &st)
{
    dxf_diery::Vysledok &r = st.r;
    if (st.code != QLatin1String("B") || st.desatinne)
        return true;
    const auto kt = _kotuc(st.vs, st.mierka, {st.h, st.b});
    if (!kt || std::abs(2.0 * kt->first - st.h) > 2.0)
        return true;
    const double R = kt->first;
    const double D = cisla::zaokruhli(2.0 * R, 1);
    QString veta = QStringLiteral("kotúč Ø%1 (záslepka) — obrys AK dva polkruhy ako Tekla").arg(cisla::g(D));
    if (r.dlzka > 0.0 && std::abs(r.dlzka - D) > 0.05)
        veta += QStringLiteral("; kusovník %1").arg(cisla::g(r.dlzka));
    r.info << veta;
    r.dlzka = D;
    r.h = st.h = D;
    r.ak.clear();
    r.ak[QStringLiteral("v")] = dxf_diery::Obrys{{0.0, R, R}, {D, R, R}};
    return false;
}

void sedla_pohladu(const Stroj &st, const PouzityPohlad &e, dxf_diery::Zaznam &z)
{
    if (st.code != QLatin1String("RO") && st.code != QLatin1String("RU"))
        return;
    const Pohlad11 &p = *e.p;
    for (int i = 0; i < 2; ++i) {
        const auto sd = _sedlo_rury(p, i);
        if (!sd)
            continue;
        const std::optional<double> xk = i == 0 ? std::optional<double>(0.0) : st.realne_x(p, e.posuny, p.x(p.X1));
        if (!xk)
            continue;
        const double xe = i == 0 ? p.X0 : p.X1;
        z.sedla[std::size_t(i)] = dxf_diery::SedloTvar{cisla::zaokruhli(*xk + (sd->x - xe) * p.s, 2),
                                                       cisla::zaokruhli(sd->velkost * p.s, 2), sd->druh};
    }
    z.sedlo = z.sedla[0].has_value() || z.sedla[1].has_value();
}

} // namespace tekla_dxf
