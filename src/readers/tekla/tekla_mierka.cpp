#include "readers/tekla/tekla_mierka.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_modul.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace tekla_dxf {

namespace {

bool sedi(const ParKoty &p, double m)
{
    return std::abs(p.first - p.second * m) <= 0.6;
}

} // namespace

bool ma_plnu(const TPohlad &v)
{
    return std::any_of(v.segs.begin(), v.segs.end(), [](const Seg &g) { return _plna(g.typ); });
}

bool _ma_obrys(const TPohlad &v)
{
    return ma_plnu(v) || !v.arcs.empty();
}

std::shared_ptr<const TPohlad> nevlastny(const TPohlad &v)
{
    return std::shared_ptr<const TPohlad>(std::shared_ptr<const TPohlad>{}, &v);
}

// ------------------------------------------------------------------ pairs

ParyKot _pary_kot(const TPohlad &v, const Pohlad11 &tmp, const ZlomyY &zl_y)
{
    ParyKot out;
    for (const Kota &k : v.koty) {
        if (!k.vodorovna) {
            const double d = std::abs(k.b.y - k.a.y);
            const double lo = std::min(k.a.y, k.b.y), hi = std::max(k.a.y, k.b.y);
            const bool cez_zlom = std::any_of(zl_y.begin(), zl_y.end(), [&](const auto &z) {
                return lo < z.first + 0.05 && hi > z.second - 0.05;
            });
            if (!cez_zlom && d > 2.0) {
                out.pomery.push_back(k.hodnota / d);
                out.pary.emplace_back(k.hodnota, d);
            }
            continue;
        }
        bool v_medzere = false;
        for (double xd : {k.a.x, k.b.x})
            for (std::size_t i = 0; i + 1 < tmp.zlomy_k.size(); i += 2)
                if (tmp.zlomy_k[i] + 0.05 < xd && xd < tmp.zlomy_k[i + 1] - 0.05)
                    v_medzere = true;
        if (v_medzere)
            continue;
        const double xa = tmp.x(k.a.x), xb = tmp.x(k.b.x);
        const auto ia = tmp.usek(xa), ib = tmp.usek(xb);
        if (ia && ia == ib && std::abs(xb - xa) > 2.0) {
            out.pomery.push_back(k.hodnota / std::abs(xb - xa));
            out.pary.emplace_back(k.hodnota, std::abs(xb - xa));
        }
    }
    return out;
}

std::optional<double> _mierka_z_parov(const std::vector<ParKoty> &pary, const Pohlad11 &tmp,
                                      const ZlomyY &zl_y, std::optional<double> predvolena,
                                      const std::vector<double> &rozmery)
{
    const auto &std_m = STD_MIERKY_();
    if (!pary.empty()) {
        std::vector<double> sedia;
        for (double m : std_m)
            if (std::all_of(pary.begin(), pary.end(), [&](const ParKoty &p) { return sedi(p, m); }))
                sedia.push_back(m);
        if (sedia.size() == 1)
            return sedia.front();
        if (sedia.size() > 1) {
            const ParKoty *naj = &pary.front();
            for (const ParKoty &p : pary)
                if (p.second > naj->second)
                    naj = &p;
            const double pomer = naj->first / naj->second;
            double best = sedia.front();
            for (double m : sedia)
                if (std::abs(m - pomer) < std::abs(best - pomer))
                    best = m;
            return best;
        }
        if (pary.size() >= 3) {
            std::vector<int> pocty;
            for (double m : std_m)
                pocty.push_back(int(
                    std::count_if(pary.begin(), pary.end(), [&](const ParKoty &p) { return sedi(p, m); })));
            const auto it = std::max_element(pocty.begin(), pocty.end());
            const int n = *it;
            if (n >= 2 && double(n) >= double(pary.size()) * 2.0 / 3.0 &&
                std::count(pocty.begin(), pocty.end(), n) == 1)
                return std_m[std::size_t(it - pocty.begin())];
        }
        double sv = 0.0, sd = 0.0;
        for (const ParKoty &p : pary) {
            sv += p.first;
            sd += p.second;
        }
        const double s = sv / sd;
        for (double m : std_m)
            if (std::abs(s - m) / m < 0.02)
                return m;
        return s;
    }
    const double H = tmp.Y1 - tmp.Y0;
    if (!zl_y.empty())
        return std::nullopt;
    std::optional<std::tuple<double, bool, double>> best;
    for (double m : std_m) {
        if (!(H > 0.0))
            continue;
        std::optional<double> rozdiel;
        for (double r : rozmery)
            if (r != 0.0 && std::abs(H * m - r) <= 1.0)
                rozdiel = std::min(rozdiel.value_or(1e300), std::abs(H * m - r));
        if (!rozdiel)
            continue;
        const std::tuple<double, bool, double> t{*rozdiel, !(predvolena && *predvolena == m), m};
        if (!best || t < *best)
            best = t;
    }
    if (best)
        return std::get<2>(*best);
    return std::nullopt;
}

std::optional<double> _mierka_pohladu(const TPohlad &v, std::optional<double> predvolena,
                                      const std::vector<double> &rozmery)
{
    if (v.mierka_pevna && *v.mierka_pevna != 0.0)
        return *v.mierka_pevna;
    if (!ma_plnu(v))
        return std::nullopt;
    const Pohlad11 tmp(nevlastny(v), 1.0);
    const ZlomyY zl_y = _zlomy_y(v);
    const ParyKot pk = _pary_kot(v, tmp, zl_y);
    return _mierka_z_parov(pk.pary, tmp, zl_y, predvolena, rozmery);
}

// ------------------------------------------------------------------ part length

std::optional<std::pair<double, int>> _mierka_z_dlzky(const TPohlad &v, std::optional<double> s, double dl,
                                                      double dlzka)
{
    if (!s || *s == 0.0 || !(dl > 1e-6) || !(dlzka > 0.0) || !ma_plnu(v))
        return std::nullopt;
    const double s3 = *s * dlzka / dl;
    const Pohlad11 tmp(nevlastny(v), 1.0);
    const ParyKot pk = _pary_kot(v, tmp, _zlomy_y(v));
    int potvrdene = 0, proti = 0;
    for (const ParKoty &p : pk.pary) {
        if (!sedi(p, s3))
            ++proti;
        else if (std::abs(p.first - dlzka) > 0.6)
            ++potvrdene;
    }
    if (potvrdene >= 2 && potvrdene >= 2 * proti)
        return std::make_pair(s3, potvrdene);
    return std::nullopt;
}

std::optional<double> _kota_celeho(const TPohlad &v)
{
    if (!ma_plnu(v))
        return std::nullopt;
    const Pohlad11 tmp(nevlastny(v), 1.0);
    for (const Kota &k : v.koty) {
        if (!k.vodorovna)
            continue;
        const double l = std::min(k.a.x, k.b.x), p = std::max(k.a.x, k.b.x);
        if (std::abs(l - tmp.X0) < 0.05 && std::abs(p - tmp.X1) < 0.05)
            return k.hodnota;
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ aligned views

bool _zarovnane_pohlady(const TPohlad &v1, const TPohlad &v2)
{
    if (!ma_plnu(v1) || !ma_plnu(v2))
        return false;
    const Pohlad11 p1(nevlastny(v1), 1.0), p2(nevlastny(v2), 1.0);
    if (!(p1.X1 - p1.X0 > 5.0) || std::abs(p1.X0 - p2.X0) > 0.05 || std::abs(p1.X1 - p2.X1) > 0.05)
        return false;
    if (p1.zlomy_k.size() != p2.zlomy_k.size())
        return false;
    for (std::size_t i = 0; i < p1.zlomy_k.size(); ++i)
        if (std::abs(p1.zlomy_k[i] - p2.zlomy_k[i]) > 0.05)
            return false;
    return true;
}

namespace {

// Scale of an I or U view broken across its height from its drawn flanges.
std::optional<double> mierka_z_pasnic(const TPohlad &tv, double tf)
{
    const Pohlad11 p(nevlastny(tv), 1.0);
    std::map<double, double> dlzky;
    for (const Seg &g : p.plne)
        if (std::abs(g.y1 - g.y2) < 0.001)
            dlzky[cisla::zaokruhli(g.y1, 3)] += std::abs(g.x2 - g.x1);
    const double L = p.X1 - p.X0, H = p.Y1 - p.Y0;
    std::set<double> dole, hore;
    for (const auto &[y, d] : dlzky) {
        if (d < 0.5 * L)
            continue;
        const double db = cisla::zaokruhli(y - p.Y0, 3);
        const double dh = cisla::zaokruhli(p.Y1 - y, 3);
        if (0.05 < db && db < 0.25 * H)
            dole.insert(db);
        if (0.05 < dh && dh < 0.25 * H)
            hore.insert(dh);
    }
    std::set<double> kand;
    for (double d : dole)
        for (double u : hore)
            if (std::abs(d - u) <= 0.02)
                for (double m : STD_MIERKY_())
                    if (std::abs(d * m - tf) <= 0.15)
                        kand.insert(m);
    if (kand.size() == 1)
        return *kand.begin();
    return std::nullopt;
}

} // namespace

std::vector<TPohladPtr> _mierka_zo_zarovnaneho(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
                                               std::optional<double> mierka)
{
    std::vector<std::optional<double>> vlastne;
    for (const TPohladPtr &v : vs)
        vlastne.push_back(_mierka_pohladu(*v, mierka, {r.h, r.b}));
    std::vector<TPohladPtr> out;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const TPohladPtr &tv = vs[i];
        if ((vlastne[i] && *vlastne[i] != 0.0) || !ma_plnu(*tv)) {
            out.push_back(tv);
            continue;
        }
        std::optional<double> s;
        for (std::size_t j = 0; j < vs.size() && !s; ++j)
            if (j != i && vlastne[j] && je_std_mierka(*vlastne[j]) && _zarovnane_pohlady(*tv, *vs[j])) {
                s = vlastne[j];
                r.info << QStringLiteral("pohľad %1: mierka 1:%2 zo zarovnaného pohľadu (kóty len cez zlom)")
                              .arg(tv->vid, cisla::g(*s));
            }
        if (!s && (r.kod == QLatin1String("I") || r.kod == QLatin1String("U")) && r.tf != 0.0 &&
            !_zlomy_y(*tv).empty()) {
            s = mierka_z_pasnic(*tv, r.tf);
            if (s)
                r.info << QStringLiteral("pohľad %1: mierka 1:%2 z hrúbky pásníc tf %3 (kóty len cez zlom)")
                              .arg(tv->vid, cisla::g(*s), cisla::g(r.tf));
        }
        if (s) {
            auto kopia = std::make_shared<TPohlad>(*tv);
            kopia->mierka_pevna = s;
            out.push_back(kopia);
        } else {
            out.push_back(tv);
        }
    }
    return out;
}

std::vector<TPohladPtr> _jedna_sada(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs)
{
    if (vs.size() < 4 || r.dlzka <= 0.0)
        return vs;
    const int n = int(vs.size());
    std::vector<std::optional<Pohlad11>> m;
    for (const TPohladPtr &v : vs) {
        if (ma_plnu(*v))
            m.emplace_back(std::in_place, v, 1.0);
        else
            m.emplace_back();
    }
    std::vector<int> rodic(vs.size(), 0);
    for (int i = 0; i < n; ++i)
        rodic[std::size_t(i)] = i;
    auto koren = [&](int i) {
        while (rodic[std::size_t(i)] != i)
            i = rodic[std::size_t(i)];
        return i;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!m[std::size_t(i)] || !m[std::size_t(j)])
                continue;
            const Pohlad11 &a = *m[std::size_t(i)], &b = *m[std::size_t(j)];
            if ((std::abs(a.X0 - b.X0) <= 0.05 && std::abs(a.X1 - b.X1) <= 0.05) ||
                (std::abs(a.Y0 - b.Y0) <= 0.05 && std::abs(a.Y1 - b.Y1) <= 0.05))
                rodic[std::size_t(koren(i))] = koren(j);
        }
    std::map<int, std::vector<int>> skupiny;
    for (int i = 0; i < n; ++i)
        if (m[std::size_t(i)])
            skupiny[koren(i)].push_back(i);
    std::vector<std::vector<int>> uplne;
    for (const auto &skupina : skupiny) {
        const std::vector<int> &idx = skupina.second;
        if (idx.size() < 2)
            continue;
        const bool ma_dlzku = std::any_of(idx.begin(), idx.end(), [&](int i) {
            const auto &koty = vs[std::size_t(i)]->koty;
            return std::any_of(koty.begin(), koty.end(), [&](const Kota &k) {
                return k.vodorovna && std::abs(k.hodnota - r.dlzka) <= 1.0;
            });
        });
        if (ma_dlzku)
            uplne.push_back(idx);
    }
    if (uplne.size() < 2)
        return vs;
    std::sort(uplne.begin(), uplne.end(), [](const auto &a, const auto &b) { return a.front() < b.front(); });
    std::set<int> von;
    for (std::size_t k = 1; k < uplne.size(); ++k)
        von.insert(uplne[k].begin(), uplne[k].end());
    QStringList sady;
    for (const auto &idx : uplne) {
        QStringList vid;
        for (int i : idx)
            vid << vs[std::size_t(i)]->vid;
        sady << vid.join(QLatin1Char(','));
    }
    r.info << QStringLiteral("detail nakreslený %1× (pohľady %2) — použitá prvá sada")
                  .arg(QString::number(uplne.size()), sady.join(QStringLiteral(" / ")));
    std::vector<TPohladPtr> out;
    for (int i = 0; i < n; ++i)
        if (!von.count(i))
            out.push_back(vs[std::size_t(i)]);
    return out;
}

} // namespace tekla_dxf
