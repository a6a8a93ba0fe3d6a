// The engine's steps that redraw broken views in true scale: plates drawn
// upright and broken across their width, and the broken views of plates and
// angles along their length.
#include "core/cisla.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_stroj.h"
#include "readers/tekla/tekla_zlomy.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tekla_dxf {

namespace {

QString vid_veta(const TPohlad &tv, const QString &text)
{
    return QStringLiteral("pohľad %1: %2").arg(tv.vid, text);
}

// A full line dropped at a break may be a true end or notch edge.
void zahodene_ciary(dxf_diery::Vysledok &r, const TPohlad &tv, const std::vector<ZahodenaCiara> &zahodene)
{
    for (const ZahodenaCiara &z : zahodene)
        r.varovania << vid_veta(tv, QStringLiteral("plná čiara x=%1 pri zlome vynechaná ako čiara zlomu — overiť "
                                                   "koniec alebo výrez")
                                        .arg(cisla::g(z.x_mm)));
}

// The value of the view's first horizontal dimension from its drawn left to
// its drawn right end (within 0.6 mm), or nothing.
std::optional<double> kota_cez(const TPohlad &tv, const Pohlad11 &p)
{
    const double tol = 0.6 / p.s;
    for (const Kota &k : tv.koty)
        if (k.vodorovna && std::abs(std::min(k.a.x, k.b.x) - p.X0) <= tol &&
            std::abs(std::max(k.a.x, k.b.x) - p.X1) <= tol)
            return k.hodnota;
    return std::nullopt;
}

} // namespace

std::vector<TPohladPtr> _rozbal_sirku_zvislo(Stroj &st)
{
    std::vector<TPohladPtr> rozb;
    for (const TPohladPtr &tv : st.vs) {
        const auto s_ = _mierka_pohladu(*tv, st.mierka, {st.h, st.b});
        if (!s_ || *s_ == 0.0 || !_ma_obrys(*tv)) {
            rozb.push_back(tv);
            continue;
        }
        std::optional<double> cel = _kota_celeho(*tv);
        for (const TPohladPtr &tv2 : st.vs) {
            if (cel)
                break;
            if (tv2 == tv)
                continue;
            if (const auto c = _kota_celeho(*tv2); c && _zarovnane_pohlady(*tv, *tv2))
                cel = c;
        }
        const double celkom = cel && *cel != 0.0 ? *cel : st.h;
        std::vector<ZahodenaCiara> zahodene;
        const TPohladPtr w = _rozbal_zlomy(tv, *s_, celkom, std::nullopt, std::nullopt, &zahodene);
        if (!w) {
            st.r.kontrola << vid_veta(*tv, QStringLiteral("plech na výšku so zlomom naprieč — kóty zlomu nevyšli"));
            rozb.push_back(tv);
            continue;
        }
        if (w != tv) {
            zahodene_ciary(st.r, *tv, zahodene);
            st.r.info << vid_veta(*tv, QStringLiteral("zlom naprieč šírkou rozbalený podľa kót"));
        }
        rozb.push_back(w);
    }
    return rozb;
}

void faza_rozbal(Stroj &st)
{
    dxf_diery::Vysledok &r = st.r;
    if (!(st.code == QLatin1String("B") || st.code == QLatin1String("L")) || !(r.dlzka > 0.0))
        return;
    struct Zlomeny
    {
        std::shared_ptr<Pohlad11> p;
        double s = 0.0;
        std::optional<double> celkom;
    };
    // broken views in view order
    std::vector<std::pair<TPohladPtr, Zlomeny>> pp_z;
    for (const TPohladPtr &tv : st.vs) {
        const auto s_ = _mierka_pohladu(*tv, st.mierka, {st.h, st.b});
        if (!s_ || *s_ == 0.0 || !_ma_obrys(*tv))
            continue;
        auto p_ = std::make_shared<Pohlad11>(tv, *s_);
        if (p_->zlomy.empty())
            continue;
        const auto c = kota_cez(*tv, *p_);
        pp_z.push_back({tv, {p_, *s_, c}});
    }
    if (pp_z.empty())
        return;
    std::vector<TPohladPtr> nove_vs;
    for (const TPohladPtr &tv : st.vs) {
        const auto it = std::find_if(pp_z.begin(), pp_z.end(), [&](const auto &e) { return e.first == tv; });
        if (it == pp_z.end()) {
            nove_vs.push_back(tv);
            continue;
        }
        const Pohlad11 &p_ = *it->second.p;
        const double s_ = it->second.s;
        std::optional<double> celkom = it->second.celkom;
        if (!celkom) {
            // the whole length of a twin view drawn above or below at the same scale
            for (const auto &[tq, z] : pp_z) {
                const Pohlad11 &q = *z.p;
                if (!z.celkom || *z.celkom == 0.0 || std::abs(z.s - s_) >= 1e-9)
                    continue;
                if (std::abs(q.X0 - p_.X0) > 1.0 || std::abs(q.X1 - p_.X1) > 1.0 ||
                    q.zlomy_k.size() != p_.zlomy_k.size())
                    continue;
                bool rovnake = true;
                for (std::size_t i = 0; i < q.zlomy_k.size(); ++i)
                    rovnake = rovnake && std::abs(q.zlomy_k[i] - p_.zlomy_k[i]) <= 0.05;
                if (!rovnake)
                    continue;
                celkom = *z.celkom + ((p_.X1 - q.X1) - (p_.X0 - q.X0)) * s_;
                break;
            }
        }
        if (!celkom)
            celkom = r.dlzka;
        std::vector<ZahodenaCiara> zahodene;
        const TPohladPtr w = _rozbal_zlomy(tv, s_, *celkom, std::nullopt, std::nullopt, &zahodene);
        if (!w || w == tv) {
            nove_vs.push_back(tv);
            continue;
        }
        zahodene_ciary(r, *tv, zahodene);
        r.info << vid_veta(*tv, QStringLiteral("prelomený — rozbalený podľa kót"));
        // the unfolded view is a record of its own: marking it leaves the
        // drawing's view as it was
        w->rozbaleny = true;
        nove_vs.push_back(w);
    }
    st.vs = std::move(nove_vs);
}

} // namespace tekla_dxf
