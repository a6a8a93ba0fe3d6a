#include "readers/tekla/tekla_stroj_rury.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_rury.h"
#include "readers/tekla/tekla_strbiny.h"

#include <QStringList>

#include <algorithm>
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

void strbiny_pohladov(Stroj &st)
{
    st.strbiny.clear();
    if (st.code != QLatin1String("RO"))
        return;
    auto [vs, strbiny] = _strbiny_rury(st.r, st.vs, st.mierky_vs);
    st.vs = std::move(vs);
    st.strbiny = std::move(strbiny);
}

void faza_strbiny(Stroj &st)
{
    dxf_diery::Vysledok &r = st.r;
    if (st.strbiny.empty() || !r.kontrola.isEmpty())
        return;
    const bool uhly = std::any_of(r.uhly.begin(), r.uhly.end(), [](double u) { return std::abs(u) > 1e-6; });
    if (uhly || !r.ak.empty()) {
        r.kontrola << QStringLiteral("rúra: štrbina spolu so šikmým rezom / sedlom — ručne");
        return;
    }
    const auto rozsahy = rezy::strbiny_plasta(st.strbiny, r.h, r.tw);
    if (!rozsahy) {
        r.kontrola << QStringLiteral("rúra: štrbina mimo dutiny alebo stredná štrbina cez šev rozvinu — ručne");
        return;
    }
    const auto [plast, vnutorne] = rezy::plast_so_strbinami(r.dlzka, r.h, *rozsahy);
    auto do_zaznamu = [](const rezy::Obrys &o) {
        dxf_diery::Obrys out;
        for (const rezy::BodObrysu &b : o)
            out.emplace_back(b.x, b.y, b.r);
        return out;
    };
    r.ak[QStringLiteral("v")] = do_zaznamu(plast);
    if (!vnutorne.empty()) {
        auto &ik = r.ik[QStringLiteral("v")];
        ik.clear();
        for (const rezy::Obrys &o : vnutorne)
            ik.push_back(do_zaznamu(o));
    }
    QStringList popis;
    for (std::size_t k = 0; k < st.strbiny.size() && k < 4; ++k) {
        const rezy::Strbina &z = st.strbiny[k];
        popis << QStringLiteral("%1 x %2–%3 šírka %4")
                     .arg(z.druh, cisla::g(z.x1), cisla::g(z.x2), cisla::g(std::abs(z.w2 - z.w1)));
    }
    r.info << QStringLiteral("štrbiny pre plech: %1 — v plášti AK (konce) a IK (stred)").arg(popis.join(QStringLiteral(", ")));
}

} // namespace tekla_dxf
