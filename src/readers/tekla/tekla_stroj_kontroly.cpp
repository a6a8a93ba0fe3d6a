#include "readers/tekla/tekla_stroj_kontroly.h"

#include "core/cisla.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace tekla_dxf {

namespace {

QString vid_veta(const TPohlad &tv, const QString &text)
{
    return QStringLiteral("pohľad %1: %2").arg(tv.vid, text);
}

} // namespace

// ------------------------------------------------------------------ bolt axes through a hollow section

void osi_skrutiek_jakla(Stroj &st, const PouzityPohlad &e)
{
    if (st.code != QLatin1String("M") || st.tf_t == 0.0)
        return;
    const Pohlad11 &p = *e.p;
    const QString horna = QStringLiteral("hornej"), dolna = QStringLiteral("dolnej");
    for (const SkupinaDier &bt : e.tv->bolty) {
        std::vector<Usecka> zvisle;
        for (const Usecka &c : bt.ciary)
            if (std::abs(c.x1 - c.x2) < 0.02)
                zvisle.push_back(c);
        std::vector<Usecka> osi;
        for (const Usecka &c : zvisle)
            if (std::abs(c.y1 - c.y2) > (p.Y1 - p.Y0) + 0.5)
                osi.push_back(c);
        for (std::size_t i = 0; i < osi.size(); ++i) {
            const Usecka &l = osi[i];
            std::set<QString> steny;
            for (const Usecka &q : zvisle) {
                if (std::abs(std::abs(q.y1 - q.y2) * p.s - st.tf_t) > 0.75)
                    continue;
                // the edge belongs to its nearest axis (the first of equally near ones)
                std::size_t naj = 0;
                for (std::size_t j = 1; j < osi.size(); ++j)
                    if (std::abs(osi[j].x1 - q.x1) < std::abs(osi[naj].x1 - q.x1))
                        naj = j;
                if (naj != i)
                    continue;
                if (std::abs(std::max(q.y1, q.y2) - p.Y1) < 0.05)
                    steny.insert(horna);
                else if (std::abs(std::min(q.y1, q.y2) - p.Y0) < 0.05)
                    steny.insert(dolna);
            }
            const double pr_h = std::max(l.y1, l.y2) - p.Y1;
            const double pr_d = p.Y0 - std::min(l.y1, l.y2);
            const QString presah = pr_h > pr_d ? horna : dolna;
            if (steny.size() != 1 || *steny.begin() == presah)
                continue;
            const QString stena = *steny.begin();
            const auto xr = st.realne_x(p, e.posuny, p.x(l.x1));
            const QString x = xr ? cisla::text(cisla::zaokruhli(*xr, 1)) : QStringLiteral("None");
            const QString strana = presah.left(presah.size() - 2);
            if (xr && std::max(pr_h, pr_d) >= 3.0 * std::max(std::min(pr_h, pr_d), 0.0) + 0.2) {
                const QString f_z = stena == horna ? QStringLiteral("o") : QStringLiteral("u");
                const QString f_na = stena == horna ? QStringLiteral("u") : QStringLiteral("o");
                std::vector<double> &z = st.znacky[f_z];
                std::vector<double> prec;
                std::vector<double> ostava;
                for (double m : z)
                    (std::abs(m - *xr) <= 25.0 ? prec : ostava).push_back(m);
                z = ostava;
                std::vector<double> &na = st.znacky[f_na];
                na.insert(na.end(), prec.begin(), prec.end());
                st.r.info << vid_veta(*e.tv, QStringLiteral("x=%1: os skrutky presahuje za %2ú stenu, hrany diery "
                                                            "sú kreslené v %3 — diera v %4 stene (rozhoduje os "
                                                            "skrutky, ako Tekla)")
                                                 .arg(x, strana, stena, presah));
            } else {
                st.r.kontrola << vid_veta(*e.tv, QStringLiteral("x=%1: os skrutky presahuje za %2ú stenu, hrany "
                                                                "diery sú v %3 — bočný pohľad si protirečí, v "
                                                                "ktorej stene je diera, ručne")
                                                     .arg(x, strana, stena));
            }
        }
    }
}

// ------------------------------------------------------------------ flange marks without dimension

void faza_pasnice_bez_koty(Stroj &st)
{
    for (const auto &kluc : st.useky_poradie) {
        const auto it = st.useky_bez_koty.find(kluc);
        if (it == st.useky_bez_koty.end())
            continue;
        const QString &f = std::get<2>(kluc);
        const UsekBezKoty &u = it->second;
        std::vector<double> xs;
        for (const dxf_diery::Diera &d : st.r.diery)
            if (d.plocha == f)
                xs.push_back(d.x);
        const bool umiestnena =
            u.rozsah ? std::any_of(xs.begin(), xs.end(),
                                   [&](double x) { return x >= u.rozsah->first - 2.0 && x <= u.rozsah->second + 2.0; })
                     : !xs.empty();
        if (umiestnena)
            continue;
        st.r.kontrola << QStringLiteral("diera pásnice (bočný pohľad) v úseku bez kóty") +
                             (u.kde.isEmpty() ? QStringLiteral(", ručne") : u.kde);
    }
}

} // namespace tekla_dxf
