// Patterned plates (teardrop, checker): the pattern symbols drawn inside the
// outline are taken out of the views, so that no later step reads them as
// cut-outs.
#include "readers/tekla/tekla_stroj_prierezy.h"

#include "core/cisla.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tekla_dxf {

void faza_vzor(Stroj &st)
{
    static const QRegularExpression VZOR(QStringLiteral("TEARDROP|SLZ|RIFF|CHECKER"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (st.code != QLatin1String("B") || !VZOR.match(st.r.akost).hasMatch())
        return;
    std::vector<TPohladPtr> nove;
    nove.reserve(st.vs.size());
    for (const TPohladPtr &tv : st.vs) {
        std::vector<std::size_t> pl_; // indexes into tv->segs of the full lines
        for (std::size_t i = 0; i < tv->segs.size(); ++i)
            if (_plna(tv->segs[i].typ))
                pl_.push_back(i);
        if (pl_.empty() || tv->koty.empty()) {
            nove.push_back(tv);
            continue;
        }
        double X0 = 1e300, X1 = -1e300, Y0 = 1e300, Y1 = -1e300;
        using Kluc = std::pair<double, double>;
        std::map<Kluc, std::vector<std::size_t>> uz;
        auto kl = [](double x, double y) { return Kluc{cisla::zaokruhli(x, 2), cisla::zaokruhli(y, 2)}; };
        for (std::size_t j = 0; j < pl_.size(); ++j) {
            const Seg &g = tv->segs[pl_[j]];
            X0 = std::min({X0, g.x1, g.x2});
            X1 = std::max({X1, g.x1, g.x2});
            Y0 = std::min({Y0, g.y1, g.y2});
            Y1 = std::max({Y1, g.y1, g.y2});
            uz[kl(g.x1, g.y1)].push_back(j);
            uz[kl(g.x2, g.y2)].push_back(j);
        }
        std::vector<bool> videne(pl_.size(), false);
        std::set<std::size_t> von; // indexes into tv->segs
        for (std::size_t i0 = 0; i0 < pl_.size(); ++i0) {
            if (videne[i0])
                continue;
            std::set<std::size_t> comp;
            std::vector<std::size_t> zas{i0};
            while (!zas.empty()) {
                const std::size_t i = zas.back();
                zas.pop_back();
                if (!comp.insert(i).second)
                    continue;
                const Seg &g = tv->segs[pl_[i]];
                for (const Kluc &k : {kl(g.x1, g.y1), kl(g.x2, g.y2)})
                    for (std::size_t j : uz[k])
                        zas.push_back(j);
            }
            bool pri_okraji = false, sikme = false;
            for (std::size_t i : comp) {
                videne[i] = true;
                const Seg &g = tv->segs[pl_[i]];
                for (const auto &[x, y] : {std::pair{g.x1, g.y1}, std::pair{g.x2, g.y2}})
                    if (std::min(std::abs(x - X0), std::abs(x - X1)) < 0.02 ||
                        std::min(std::abs(y - Y0), std::abs(y - Y1)) < 0.02)
                        pri_okraji = true;
                if (std::abs(g.x1 - g.x2) > 0.001 && std::abs(g.y1 - g.y2) > 0.001)
                    sikme = true;
            }
            if (!pri_okraji && sikme)
                for (std::size_t i : comp)
                    von.insert(pl_[i]);
        }
        if (von.empty()) {
            nove.push_back(tv);
            continue;
        }
        auto kopia = std::make_shared<TPohlad>(*tv);
        kopia->segs.clear();
        for (std::size_t i = 0; i < tv->segs.size(); ++i)
            if (!von.count(i))
                kopia->segs.push_back(tv->segs[i]);
        st.r.info << QStringLiteral("pohľad %1: symbol slzičkového vzoru — nie je výrez").arg(tv->vid);
        nove.push_back(std::move(kopia));
    }
    st.vs = std::move(nove);
}

} // namespace tekla_dxf
