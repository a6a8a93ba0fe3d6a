#include "readers/tekla/tekla_stroj.h"
#include "readers/tekla/tekla_stroj_rury.h"
#include "readers/tekla/tekla_rury.h"

#include "core/cisla.h"
#include "geometry/rezy.h"
#include "readers/common/dxf_diery_kontura.h"
#include "readers/common/dxf_diery_pohlad.h"
#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_ohyby_plechu.h"
#include "readers/tekla/tekla_strany.h"
#include "readers/tekla/tekla_stroj_prierezy.h"
#include "readers/tekla/tekla_stroj_diery.h"
#include "readers/tekla/tekla_stroj_kontroly.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <set>

namespace tekla_dxf {

using dxf_diery::Diera;
using dxf_diery::Vysledok;
using dxf_diery::Zaznam;

namespace {

QString vid_veta(const TPohlad &tv, const QString &text)
{
    return QStringLiteral("pohľad %1: %2").arg(tv.vid, text);
}

bool je(const QString &code, std::initializer_list<const char *> kody)
{
    return std::any_of(kody.begin(), kody.end(), [&](const char *k) { return code == QLatin1String(k); });
}

rezy::Usecka usecka(const Seg &g)
{
    return {g.x1, g.y1, g.x2, g.y2};
}

std::vector<rezy::Usecka> usecky(const std::vector<Seg> &segs)
{
    std::vector<rezy::Usecka> out;
    out.reserve(segs.size());
    for (const Seg &g : segs)
        out.push_back(usecka(g));
    return out;
}

std::vector<rezy::Obluk> obluky(const std::vector<Oblk> &arcs)
{
    std::vector<rezy::Obluk> out;
    for (const Oblk &a : arcs)
        out.push_back({a.cx, a.cy, a.r, a.a0, a.a1});
    return out;
}

double zaokr(double x, int n)
{
    return cisla::zaokruhli(x, n);
}

std::shared_ptr<Pohlad11> zmeraj(const TPohladPtr &tv, double s, const Stroj &st)
{
    auto p = std::make_shared<Pohlad11>(tv, s);
    p->kresba_presna = !st.desatinne.has_value();
    return p;
}

dxf_diery::Posuny posuny_pohladu(const Pohlad11 &p, double dlzka)
{
    dxf_diery::VstupPosunov v;
    v.useky = p.useky;
    v.pocet_zlomov = int(p.zlomy.size());
    for (const Kota &k : p.vod)
        v.vod.push_back({k.a.x, k.b.x, k.hodnota});
    v.x0 = p.x0;
    v.x1 = p.x1;
    v.usek = [&p](double x) { return p.usek(x); };
    return dxf_diery::posuny_z_kot(v, dlzka);
}

bool bez_symbolov(const TPohlad &tv)
{
    return std::all_of(tv.bolty.begin(), tv.bolty.end(), [](const SkupinaDier &g) {
        return g.kruhy.empty() && g.ciary.empty() && g.oblukyg.empty();
    });
}

} // namespace

// ------------------------------------------------------------------ working state

Stroj::Stroj(Vysledok &r_, std::vector<TPohladPtr> vs_, std::optional<double> mierka_,
             std::optional<int> desatinne_, double tolerancia_vyroby_)
    : r(r_), vs(std::move(vs_)), mierka(mierka_), desatinne(desatinne_),
      tolerancia_vyroby(tolerancia_vyroby_), code(r_.kod), h(r_.h), b(r_.b), tw_t(r_.tw), tf_t(r_.tf)
{}

void Stroj::pridaj_dieru(const Diera &d, bool z_krizika)
{
    r.diery.push_back(d);
    povod_dier.push_back({dalsie_id_diery++, z_krizika, {}});
}

std::optional<double> Stroj::realne_x(const Pohlad11 &p, const Posuny &posuny, double x) const
{
    if (!posuny || posuny->empty())
        return zaokr(x, desatinne.value_or(1));
    const auto xr = p.xr(x);
    if (!xr)
        return std::nullopt;
    if (std::abs(*xr - r.dlzka) <= 0.6)
        return r.dlzka;
    if (std::abs(*xr) <= 0.6 && x <= p.x0 + 0.6)
        return 0.0;
    if (desatinne)
        return zaokr(*xr, *desatinne);
    const int pr = p.view->presnost.value_or(0);
    return zaokr(*xr, pr ? pr : 1);
}

std::optional<std::pair<double, double>> Stroj::rozsah_bez_koty(const Pohlad11 &p, const Posuny &posuny,
                                                                double x, std::optional<int> i) const
{
    if (!i)
        i = p.usek(x);
    if (!i || !posuny || std::size_t(*i) >= posuny->size())
        return std::nullopt;
    const double a = p.useky[std::size_t(*i)].first, b_ = p.useky[std::size_t(*i)].second;
    auto dl = [&p](int k) { return p.useky[std::size_t(k)].second - p.useky[std::size_t(k)].first; };
    // the nearest placed segment on each side; the segments between them are
    // taken at their drawn length (nothing hidden between)
    std::optional<double> od, do_;
    double medzi = 0.0;
    for (int j = *i - 1; j >= 0; --j) {
        if ((*posuny)[std::size_t(j)]) {
            od = p.useky[std::size_t(j)].second + *(*posuny)[std::size_t(j)] + medzi + (x - a);
            break;
        }
        medzi += dl(j);
    }
    medzi = 0.0;
    for (int j = *i + 1; j < int(posuny->size()); ++j) {
        if ((*posuny)[std::size_t(j)]) {
            do_ = p.useky[std::size_t(j)].first + *(*posuny)[std::size_t(j)] - medzi - (b_ - x);
            break;
        }
        medzi += dl(j);
    }
    if (!od || !do_)
        return std::nullopt;
    return std::make_pair(*od, *do_);
}

QString Stroj::kde_bez_koty(const Pohlad11 &p, const Posuny &posuny, double x) const
{
    const auto rz = rozsah_bez_koty(p, posuny, x);
    if (!rz)
        return {};
    return QStringLiteral(" (x medzi %1 a %2 — výkres polohu neudáva), ručne")
        .arg(cisla::f(rz->first, 0), cisla::f(rz->second, 0));
}

bool Stroj::v_pasnici(const QString &f, double xr, double d) const
{
    const auto it = znacky_vsetky.find(f);
    if (it == znacky_vsetky.end())
        return false;
    auto blizko = [&](double x) {
        return std::any_of(it->second.begin(), it->second.end(),
                           [&](double m) { return std::abs(m - x) <= 1.5; });
    };
    return blizko(xr - d / 2.0) && blizko(xr + d / 2.0);
}

std::optional<Stroj::Rozmery> Stroj::_rozmery(const TPohladPtr &tv) const
{
    const auto s = _mierka_pohladu(*tv, mierka, {h, b});
    if (!s || *s == 0.0 || !_ma_obrys(*tv))
        return std::nullopt;
    const Pohlad11 p(tv, *s);
    if (p.zlomy.empty())
        return Rozmery{p.x1 - p.x0, p.vyska, false};
    // an overall dimension of 0 counts as none
    double cel = _kota_celeho(*tv).value_or(0.0);
    for (std::size_t j = 0; j < vs.size() && cel == 0.0; ++j)
        if (vs[j] != tv)
            if (const auto c = _kota_celeho(*vs[j]); c && _zarovnane_pohlady(*tv, *vs[j]))
                cel = *c;
    if (cel == 0.0)
        return Rozmery{p.x1 - p.x0, p.vyska, true};
    return Rozmery{cel, p.vyska, false};
}

// ------------------------------------------------------------------ entry

bool faza_vstup(Stroj &st)
{
    Vysledok &r = st.r;
    if (!st.desatinne) {
        st.vs = _jedna_sada(r, st.vs);
        st.vs = _mierka_zo_zarovnaneho(r, st.vs, st.mierka);
        st.vs = _rozbal_vysku(r, st.vs, st.mierka);
    }
    if (!st.desatinne && r.dlzka <= 0.0) {
        std::set<double> kand;
        for (const TPohladPtr &tv : st.vs) {
            const auto s_ = _mierka_pohladu(*tv, st.mierka, {st.h, st.b});
            if (!s_ || *s_ == 0.0 || !je_std_mierka(*s_) || !ma_plnu(*tv))
                continue;
            const Pohlad11 p_(tv, *s_);
            if (!p_.zlomy.empty() || !_zlomy_y(*tv).empty())
                continue;
            for (const Kota &k : tv->koty) {
                const double u0 = k.vodorovna ? std::min(k.a.x, k.b.x) : std::min(k.a.y, k.b.y);
                const double u1 = k.vodorovna ? std::max(k.a.x, k.b.x) : std::max(k.a.y, k.b.y);
                const double lo = k.vodorovna ? p_.X0 : p_.Y0, hi = k.vodorovna ? p_.X1 : p_.Y1;
                if (!(std::abs(u0 - lo) < 0.05 && std::abs(u1 - hi) < 0.05))
                    continue;
                if (std::abs((hi - lo) * *s_ - k.hodnota) > 1.0)
                    continue;
                if (st.code == QLatin1String("B") ? std::abs(k.hodnota - st.h) <= 1.0 : !k.vodorovna)
                    continue;
                if (std::abs(k.hodnota - st.b) <= 1.0)
                    continue;
                kand.insert(k.hodnota);
            }
        }
        if (kand.size() == 1) {
            r.dlzka = *kand.begin();
            r.dlzka_popis = r.dlzka;
            r.varovania
                << QStringLiteral(
                       "položka nie je v kusovníku výkresu — dĺžka %1 z kóty celého pohľadu, počet %2 — "
                       "overiť")
                       .arg(cisla::g(r.dlzka), QString::number(r.pocet));
        }
    }
    return true;
}

// ------------------------------------------------------------------ parts drawn vertically

void faza_zvislo(Stroj &st)
{
    Vysledok &r = st.r;
    const double L = r.dlzka;
    if (!(L > 0.0))
        return;
    std::vector<Stroj::Rozmery> rz;
    for (const TPohladPtr &tv : st.vs)
        if (const auto m = st._rozmery(tv))
            rz.push_back(*m);
    const bool ma_dlzku =
        std::any_of(rz.begin(), rz.end(), [&](const auto &m) { return std::abs(m.dl - L) <= 1.0; });
    bool vodorovne = ma_dlzku || std::any_of(rz.begin(), rz.end(),
                                             [&](const auto &m) { return m.zl && std::abs(m.H - L) > 1.0; });
    bool zvisle = std::any_of(rz.begin(), rz.end(), [&](const auto &m) { return std::abs(m.H - L) <= 1.0; });
    if (!zvisle && !ma_dlzku) {
        bool kz = false, vodorovna = false;
        for (const TPohladPtr &tv : st.vs)
            for (const Kota &k : tv->koty)
                if (std::abs(k.hodnota - L) <= 1.0) {
                    kz = true;
                    vodorovna = vodorovna || k.vodorovna;
                }
        zvisle = kz && !vodorovna;
    }
    if (st.code == QLatin1String("B") && zvisle && vodorovne) {
        double e_vod = 9e9, e_zvi = 9e9;
        const Stroj::Rozmery *naj = nullptr;
        for (const auto &m : rz) {
            if (m.zl)
                continue;
            e_vod = std::min(e_vod, std::abs(m.dl - L) + std::abs(m.H - st.h));
            e_zvi = std::min(e_zvi, std::abs(m.H - L) + std::abs(m.dl - st.h));
            if (!naj || m.dl * m.H > naj->dl * naj->H)
                naj = &m;
        }
        vodorovne = e_vod <= e_zvi + 0.3;
        if (std::abs(e_vod - e_zvi) <= 0.3 && naj)
            vodorovne = naj->dl >= naj->H - 1e-6;
    }
    if (!zvisle || vodorovne)
        return;
    if (st.code == QLatin1String("B"))
        st.vs = _rozbal_sirku_zvislo(st);
    std::vector<TPohladPtr> otocene;
    for (const TPohladPtr &tv : st.vs)
        otocene.push_back(std::make_shared<TPohlad>(_otoc_pohlad(*tv)));
    st.vs = std::move(otocene);
    r.info << QStringLiteral("diel kreslený zvislo — pohľady otočené o 90°");
}

// ------------------------------------------------------------------ length and width

void faza_dlzka_sirka(Stroj &st)
{
    Vysledok &r = st.r;
    if (r.dlzka <= 0.0)
        return;
    if (st.desatinne) {
        if (st.code != QLatin1String("B"))
            return;
        std::vector<double> h_k;
        for (const TPohladPtr &tv : st.vs) {
            const auto s_ = _mierka_pohladu(*tv, st.mierka, {st.h, st.b});
            if (!s_ || !_ma_obrys(*tv))
                continue;
            Pohlad11 p_(tv, *s_);
            const auto w_ = p_.vyska_z_kot();
            if (p_.zlomy.empty() && std::abs(p_.x1 - p_.x0 - r.dlzka) <= 2.0 && w_ &&
                std::abs(*w_ - p_.vyska) <= 0.05 && std::abs(*w_ - st.h) <= 2.0 &&
                std::abs(*w_ - st.tf_t) > 1.0)
                h_k.push_back(*w_);
        }
        if (!h_k.empty() &&
            *std::max_element(h_k.begin(), h_k.end()) - *std::min_element(h_k.begin(), h_k.end()) <= 0.01) {
            const double nova = zaokr(h_k.front(), *st.desatinne);
            if (std::abs(nova - st.h) >= 0.005) {
                r.info
                    << QStringLiteral("šírka plechu z kót %1 (názov %2)").arg(cisla::g(nova), cisla::g(st.h));
                r.h = st.h = nova;
            }
        }
        return;
    }
    std::vector<double> dl_k, h_k;
    std::vector<bool> rozb_k;
    for (const TPohladPtr &tv : st.vs) {
        const auto s_ = _mierka_pohladu(*tv, st.mierka, {st.h, st.b});
        if (!s_ || !je_std_mierka(*s_) || !_ma_obrys(*tv))
            continue;
        const Pohlad11 p_(tv, *s_);
        if (!p_.zlomy.empty())
            continue;
        if (std::abs(p_.x1 - p_.x0 - r.dlzka) <= 2.0) {
            dl_k.push_back(p_.x1 - p_.x0);
            rozb_k.push_back(tv->rozbaleny);
            if (st.code == QLatin1String("B") && std::abs(p_.vyska - st.h) <= 2.0 &&
                std::abs(p_.vyska - st.tf_t) > 1.0)
                h_k.push_back(p_.vyska);
        }
    }
    auto rozptyl = [](const std::vector<double> &v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    auto priemer = [](const std::vector<double> &v) {
        return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    };
    if (!dl_k.empty() && rozptyl(dl_k) <= 0.3) {
        const double nova = zaokr(priemer(dl_k), 1);
        const double stara = r.dlzka;
        if (std::abs(nova - stara) >= 0.05) {
            const bool cela = std::abs(stara - std::round(stara)) < 1e-6;
            const bool rozbalene = std::all_of(rozb_k.begin(), rozb_k.end(), [](bool b) { return b; });
            if (std::abs(nova - stara) > 0.500001 && cela && rozbalene &&
                std::abs(nova - stara) <= st.tolerancia_vyroby)
                r.info << QStringLiteral("dĺžka %1 z kót prelomeného pohľadu (kusovník %2) — v tolerancii výroby "
                                         "±%3 mm")
                              .arg(cisla::g(nova), cisla::g(stara), cisla::g(st.tolerancia_vyroby));
            else if (std::abs(nova - stara) > 0.500001 && cela)
                r.kontrola
                    << QStringLiteral(
                           "dĺžka z kresby %1 nesedí s kusovníkom %2 — výkres si protirečí (detail z iného "
                           "stavu dielu?), NC1 má dĺžku z kresby %1, ručne")
                           .arg(cisla::g(nova), cisla::g(stara));
            else
                r.info << QStringLiteral("dĺžka z kresby %1 (popis/kusovník %2)")
                              .arg(cisla::g(nova), cisla::g(stara));
            r.dlzka = nova;
        }
    }
    if (!h_k.empty() && rozptyl(h_k) <= 0.3) {
        const double nova = zaokr(priemer(h_k), 2);
        if (std::abs(nova - st.h) >= 0.05) {
            r.info
                << QStringLiteral("šírka plechu z kresby %1 (názov %2)").arg(cisla::g(nova), cisla::g(st.h));
            r.h = st.h = nova;
        }
    }
}

// ------------------------------------------------------------------ scales and faces

namespace {

// Bolt groups wholly beyond the drawn part ends: a copy of the view without
// them and without the dimensions that measured them.
TPohladPtr bez_cudzich_skrutiek(Stroj &st, const TPohladPtr &tv)
{
    if (tv->bolty.empty() || !ma_plnu(*tv))
        return tv;
    double X0_ = 1e300, X1_ = -1e300;
    for (const Seg &g : tv->segs)
        if (_plna(g.typ)) {
            X0_ = std::min({X0_, g.x1, g.x2});
            X1_ = std::max({X1_, g.x1, g.x2});
        }
    auto mimo = [&](const SkupinaDier &g) {
        if (g.kruhy.empty())
            return false;
        for (const KruhTyp &k : g.kruhy)
            if (!(k.cx - k.r > X1_ + 0.05 || k.cx + k.r < X0_ - 0.05))
                return false;
        for (const Usecka &c : g.ciary)
            if (!(std::min(c.x1, c.x2) > X1_ + 0.05 || std::max(c.x1, c.x2) < X0_ - 0.05))
                return false;
        return true;
    };
    std::vector<double> xs_m, ys_m, ys_ost;
    int n = 0;
    auto kopia = std::make_shared<TPohlad>(*tv);
    kopia->bolty.clear();
    for (const SkupinaDier &g : tv->bolty) {
        if (mimo(g)) {
            ++n;
            for (const KruhTyp &k : g.kruhy) {
                xs_m.push_back(k.cx);
                ys_m.push_back(k.cy);
            }
        } else {
            kopia->bolty.push_back(g);
            for (const KruhTyp &k : g.kruhy)
                ys_ost.push_back(k.cy);
        }
    }
    if (n == 0)
        return tv;
    auto blizko = [](const std::vector<double> &v, double x) {
        return std::any_of(v.begin(), v.end(), [&](double u) { return std::abs(u - x) <= 0.05; });
    };
    auto von = [&](double x) { return x > X1_ + 0.05 || x < X0_ - 0.05; };
    kopia->koty.clear();
    for (const Kota &k : tv->koty) {
        bool zrus = false;
        if (k.vodorovna)
            zrus = (blizko(xs_m, k.a.x) && von(k.a.x)) || (blizko(xs_m, k.b.x) && von(k.b.x));
        else
            zrus = von(k.ciara) && ((blizko(ys_m, k.a.y) && !blizko(ys_ost, k.a.y)) ||
                                    (blizko(ys_m, k.b.y) && !blizko(ys_ost, k.b.y)));
        if (!zrus)
            kopia->koty.push_back(k);
    }
    st.r.info << vid_veta(*tv, QStringLiteral("%1 dier za koncom dielu (iný diel spoja) — vynechané").arg(n));
    return kopia;
}

bool axonometricky(const TPohlad &tv)
{
    double spolu = 0.0, sik = 0.0;
    std::map<long long, double> smery;
    int plnych = 0;
    for (const Seg &g : tv.segs) {
        if (!_plna(g.typ))
            continue;
        ++plnych;
        const double dx = g.x2 - g.x1, dy = g.y2 - g.y1;
        const double l = std::hypot(dx, dy);
        spolu += l;
        if (std::abs(dx) > 0.001 && std::abs(dy) > 0.001) {
            sik += l;
            const double u = cisla::floor_mod(std::atan2(dy, dx) * 180.0 / M_PI, 180.0);
            smery[cisla::zaokruhli_cele(u / 5.0)] += l;
        }
    }
    int hlavne = 0;
    for (const auto &[k, l] : smery)
        if (l >= 0.05 * spolu)
            ++hlavne;
    return plnych > 0 && (sik > 0.5 * spolu || hlavne >= 2);
}

bool holy_obdlznik(const TPohlad &tv)
{
    if (!bez_symbolov(tv) || !tv.arcs.empty() || !tv.elipsy.empty() || !ma_plnu(tv))
        return false;
    for (const Seg &g : tv.segs) {
        if (_plna(g.typ)) {
            if (!(std::abs(g.x2 - g.x1) < 0.001 || std::abs(g.y2 - g.y1) < 0.001))
                return false;
        } else if (!_os(g.typ)) {
            return false;
        }
    }
    return true;
}

// Face class and shifts of one measured view (appended to pp unless dropped).
void plocha_pohladu(Stroj &st, int i_vw, const TPohladPtr &tv, std::shared_ptr<Pohlad11> p)
{
    Vysledok &r = st.r;
    const double H = p->vyska;
    auto kl = dxf_diery::klasifikuj(st.code, H, st.h, st.b, st.tf_t, st.tw_t, i_vw, p->hlines);
    QString plocha = kl.plocha.value_or(QString());
    std::optional<QString> ref = kl.ref;
    QString chyba = kl.chyba;
    // The back of a channel or the heel of an angle from the position of the
    // view against its neighbour, when the view itself does not show it.
    if (!chyba.isEmpty() && st.code == QLatin1String("U") &&
        chyba.startsWith(QStringLiteral("nenašiel sa chrbát U"))) {
        if (const auto ref_ = _chrbat_z_polohy(*p, st.vs, st.mierky_vs, st.h, st.tf_t)) {
            plocha = QStringLiteral("p");
            ref = ref_;
            chyba.clear();
            r.info << vid_veta(
                *tv, QStringLiteral("chrbát U z polohy pohľadu voči čelnému (čiara stojiny nie je)"));
        }
    }
    if (!chyba.isEmpty() && st.code == QLatin1String("L") &&
        chyba.startsWith(QStringLiteral("nenašla sa päta L"))) {
        if (const auto ref_ = _pata_z_polohy(*p, st.vs, st.mierky_vs, st.h, st.b, st.tf_t)) {
            const bool je_h = std::abs(H - st.h) <= 1.5, je_b = std::abs(H - st.b) <= 1.5;
            plocha = (je_h && je_b ? i_vw == 0 : je_h) ? QStringLiteral("v") : QStringLiteral("u");
            ref = ref_;
            chyba.clear();
            r.info << vid_veta(*tv,
                               QStringLiteral("päta L z polohy pohľadu voči pohľadu na druhé rameno (čiara "
                                              "hrúbky pri okraji nie je)"));
        }
    }
    // A plate view without hole symbols that an aligned view of the plate's
    // true height explains is an oblique projection.
    if (!chyba.isEmpty() && st.code == QLatin1String("B") && bez_symbolov(*tv)) {
        for (std::size_t j = 0; j < st.vs.size(); ++j) {
            if (int(j) == i_vw || !st.mierky_vs[j] || *st.mierky_vs[j] == 0.0 || !_ma_obrys(*st.vs[j]))
                continue;
            const Pohlad11 t(st.vs[j], *st.mierky_vs[j]);
            if (std::abs(t.vyska - st.h) > 1.5 || !_zarovnane_pohlady(*tv, *st.vs[j]))
                continue;
            r.info << vid_veta(*tv, QStringLiteral("šikmý priemet plechu (výška %1) — tvar z pohľadu %2")
                                        .arg(cisla::f(H, 1), st.vs[j]->vid));
            return;
        }
    }
    if (!chyba.isEmpty()) {
        r.kontrola << vid_veta(*tv, chyba);
        return;
    }
    if (plocha == QLatin1String("x") && st.code == QLatin1String("B"))
        return;
    if (plocha == QLatin1String("v") || plocha == QLatin1String("f"))
        p->kotva_vysky(st.h);
    else if (plocha == QLatin1String("u") || plocha == QLatin1String("p"))
        p->kotva_vysky(st.b);
    const bool kruhy = std::any_of(tv->bolty.begin(), tv->bolty.end(),
                                   [](const SkupinaDier &g) { return !g.kruhy.empty(); });
    if (je(st.code, {"RO", "RU"}) && kruhy) {
        r.kontrola << QStringLiteral("diery v rúre/tyči — zatiaľ ručne");
        return;
    }
    const dxf_diery::Posuny ps = posuny_pohladu(*p, r.dlzka);
    if (!ps.chyba.isEmpty() && (kruhy || !p->zlomy.empty())) {
        r.kontrola << vid_veta(*tv, ps.chyba);
        return;
    }
    if (ps.zvysok > dxf_diery::KOTA_TOL + 0.5) {
        r.kontrola << vid_veta(*tv,
                               QStringLiteral("kóty nesedia (zvyšok %1 mm)").arg(cisla::f(ps.zvysok, 1)));
        return;
    }
    // arcs of a bolt group that make no oval: a hole shape the engine cannot read
    const bool oblukove = std::any_of(tv->bolty.begin(), tv->bolty.end(), [&](const SkupinaDier &g) {
        if (g.pocet_oblukov == 0 || !_ovaly(g.ciary, g.oblukyg).empty())
            return false;
        return (g.kruhy.empty() && plocha != QLatin1String("p")) || g.pocet_oblukov >= 2;
    });
    if (oblukove)
        r.kontrola << QStringLiteral("neznámy tvar diery (oblúky) — ručne");
    const QStringList rozpory = p->nastav_x(ps.posuny, r.dlzka, st.desatinne.has_value());
    if (st.desatinne)
        for (const QString &x : rozpory)
            r.varovania << vid_veta(*tv, x + QStringLiteral(" — overiť"));
    const bool diery = std::any_of(tv->bolty.begin(), tv->bolty.end(), [](const SkupinaDier &g) {
        return !g.kruhy.empty() || g.pocet_oblukov != 0;
    });
    if (ps.zvysok > 0.3 && diery) {
        const QString z = cisla::f(ps.zvysok, 1);
        QString veta =
            st.desatinne
                ? QStringLiteral("kóty sa nesčítajú presne (odchýlka %1 mm) — poloha dier ±%1 mm").arg(z)
                : QStringLiteral("kresba a zaokrúhlené kóty sa líšia o %1 mm — poloha dier z presnej kresby")
                      .arg(z);
        if (ps.zvysok <= st.tolerancia_vyroby)
            r.info << vid_veta(*tv, veta + QStringLiteral(" (v tolerancii výroby)"));
        else
            r.varovania << vid_veta(*tv, veta + QStringLiteral(", overiť"));
    }
    st.pp.push_back({i_vw, tv, std::move(p), plocha, ref, ps.posuny, ps.zvysok});
}

} // namespace

void faza_mierky(Stroj &st)
{
    Vysledok &r = st.r;
    const double L = r.dlzka;
    bool ciary = false, kruhy = false;
    for (const TPohladPtr &tv : st.vs)
        for (const SkupinaDier &g : tv->bolty) {
            ciary = ciary || !g.ciary.empty();
            kruhy = kruhy || !g.kruhy.empty();
        }
    st.skrutky_bez_kruznice = je(st.code, {"L", "B", "I", "U"}) && ciary && !kruhy;
    if (st.skrutky_bez_kruznice)
        r.info << QStringLiteral("diery nakreslené len krížikom (bez kružnice v žiadnom pohľade) — zapísané "
                                 "podľa výkresu do plochy "
                                 "pohľadu");
    st.pp.clear();
    st.hole_pohlady = 0;
    st.mierky_vs.clear();
    for (const TPohladPtr &tv : st.vs)
        st.mierky_vs.push_back(_mierka_pohladu(*tv, st.mierka, {st.h, st.b}));
    // distinct non-empty scales in order of first appearance
    std::vector<double> ine;
    for (const auto &m : st.mierky_vs)
        if (m && *m != 0.0 && std::find(ine.begin(), ine.end(), *m) == ine.end())
            ine.push_back(*m);
    strbiny_pohladov(st);

    for (int i_vw = 0; i_vw < int(st.vs.size()); ++i_vw) {
        TPohladPtr tv = st.vs[std::size_t(i_vw)];
        std::optional<double> s = st.mierky_vs[std::size_t(i_vw)];
        if (s && *s == 0.0)
            s.reset();
        if (!_ma_obrys(*tv))
            continue;
        tv = bez_cudzich_skrutiek(st, tv);
        if (!s) {
            for (double s2 : ine) {
                const Pohlad11 p2(tv, s2);
                const double dl2 = p2.x1 - p2.x0;
                auto blizko = [](double a, double q) { return q != 0.0 && std::abs(a - q) <= 1.0; };
                const bool sedi = std::abs(dl2 - L) <= 1.0 ||
                                  (dl2 < 0.5 * L && (blizko(p2.vyska, st.h) || blizko(p2.vyska, st.b)) &&
                                   (blizko(dl2, st.h) || blizko(dl2, st.b)));
                if (sedi) {
                    s = s2;
                    r.info << vid_veta(
                        *tv,
                        QStringLiteral("bez kót — mierka 1:%1 z ostatných pohľadov dielu").arg(cisla::g(s2)));
                    break;
                }
            }
        }
        if (!s && tv->koty.empty() && axonometricky(*tv)) {
            r.info << vid_veta(*tv, QStringLiteral("axonometrický (3D) bez kót — preskočený"));
            continue;
        }
        if (!s && holy_obdlznik(*tv)) {
            r.info << vid_veta(*tv,
                               QStringLiteral("bez mierky (prelomený), len obdĺžnik bez dier — preskočený"));
            ++st.hole_pohlady;
            continue;
        }
        if (!s) {
            r.kontrola << vid_veta(*tv, QStringLiteral("nezistená mierka"));
            continue;
        }
        auto p = zmeraj(tv, *s, st);
        double dl = p->x1 - p->x0;
        if (std::abs(dl - L) > 1.0 && p->zlomy.empty()) {
            for (std::size_t j = 0; j < ine.size(); ++j) {
                const double s2 = ine[j];
                const auto &vlastna = st.mierky_vs[std::size_t(i_vw)];
                if ((vlastna && *vlastna == s2) || s2 == *s)
                    continue;
                if (std::abs(dl * s2 / *s - L) <= 1.0) {
                    s = s2;
                    p = zmeraj(tv, *s, st);
                    dl = p->x1 - p->x0;
                    break;
                }
            }
        }
        if (std::abs(dl - L) > 1.0 && p->zlomy.empty()) {
            if (const auto m = _mierka_z_dlzky(*tv, s, dl, L)) {
                r.info << vid_veta(*tv,
                                   QStringLiteral("mierka 1:%1 z dĺžky dielu, potvrdená %2 kótami (mierka "
                                                  "výkresu 1:%3 nesedela)")
                                       .arg(cisla::g(m->first, 4))
                                       .arg(m->second)
                                       .arg(cisla::g(*s, 4)));
                s = m->first;
                p = zmeraj(tv, *s, st);
                dl = p->x1 - p->x0;
            }
        }
        if (std::abs(dl - L) > 1.0 && p->zlomy.empty()) {
            const bool ib = std::abs(dl - st.b) <= 1.0 && std::abs(p->vyska - st.h) <= 1.0;
            const bool bi = std::abs(dl - st.h) <= 1.0 && std::abs(p->vyska - st.b) <= 1.0;
            if (dl < 0.5 * L)
                continue;
            if (je(st.code, {"I", "U"}) && tv->arcs.size() >= 2 && ib)
                continue;
            if (st.code == QLatin1String("L") && !tv->arcs.empty() && (ib || bi))
                continue;
            r.kontrola << vid_veta(
                *tv, QStringLiteral("dĺžka v mierke %1 ≠ %2").arg(cisla::f(dl, 1), cisla::g(L)));
            continue;
        }
        plocha_pohladu(st, i_vw, tv, std::move(p));
    }
}

// ------------------------------------------------------------------ usable views

namespace {

bool zarovnane(const Pohlad11 &a, const Pohlad11 &b)
{
    if (a.useky.size() != b.useky.size() || std::abs(a.s - b.s) >= 1e-6 ||
        a.zlomy_k.size() != b.zlomy_k.size())
        return false;
    auto zlomy = [&](double tol, bool od_x0) {
        for (std::size_t i = 0; i < a.zlomy_k.size(); ++i) {
            const double za = a.zlomy_k[i] - (od_x0 ? a.X0 : 0.0), zb = b.zlomy_k[i] - (od_x0 ? b.X0 : 0.0);
            if (std::abs(za - zb) > tol)
                return false;
        }
        return true;
    };
    if (std::abs(a.X0 - b.X0) <= 0.5 && std::abs(a.X1 - b.X1) <= 0.5 && zlomy(0.5, false))
        return true;
    const double la = a.X1 - a.X0, lb = b.X1 - b.X0;
    if (std::abs(a.X0 - b.X0) <= 1.0 && std::abs(la - lb) <= 0.5 && zlomy(0.5, true))
        return true;
    return a.useky.size() > 1 && std::abs(la - lb) <= 0.05 && zlomy(0.05, true);
}

} // namespace

bool faza_pouzitelne(Stroj &st)
{
    Vysledok &r = st.r;
    if (st.code == QLatin1String("I") && std::abs(st.h - st.b) <= 1.5)
        _stojina_pasnica_heb(r, st.pp, st.tf_t, st.tw_t);
    if (st.pp.empty()) {
        const auto s_obrysom =
            std::count_if(st.vs.begin(), st.vs.end(), [](const TPohladPtr &v) { return _ma_obrys(*v); });
        if (st.hole_pohlady != 0 && st.hole_pohlady == s_obrysom && r.dlzka > 0.0)
            r.info
                << QStringLiteral("rovný kus bez dier a rezov — dĺžka %1 z kusovníka").arg(cisla::g(r.dlzka));
        else
            r.kontrola << QStringLiteral("žiadny použiteľný pohľad");
        return false;
    }
    r.strana = _strana_pohladu(st.code, st.pp, st.tf_t, st.tw_t);
    for (PouzityPohlad &e : st.pp) {
        if (!e.posuny || e.posuny->empty() ||
            std::none_of(e.posuny->begin(), e.posuny->end(), [](const auto &x) { return !x.has_value(); }))
            continue;
        for (const PouzityPohlad &d : st.pp) {
            if (d.p == e.p || !d.posuny || d.posuny->empty() || !zarovnane(*e.p, *d.p))
                continue;
            auto nove = *e.posuny;
            for (std::size_t i = 0; i < nove.size(); ++i)
                if (!nove[i] && i < d.posuny->size())
                    nove[i] = (*d.posuny)[i];
            if (nove != *e.posuny) {
                e.posuny = nove;
                e.p->nastav_x(e.posuny, r.dlzka, st.desatinne.has_value());
                r.info << vid_veta(
                    *e.tv, QStringLiteral("úseky bez kót prevzaté zo zarovnaného pohľadu %1").arg(d.tv->vid));
            }
            if (std::all_of(e.posuny->begin(), e.posuny->end(), [](const auto &x) { return x.has_value(); }))
                break;
        }
    }
    return true;
}

// ------------------------------------------------------------------ flange marks

void faza_znacky(Stroj &st)
{
    st.znacky = {{QStringLiteral("o"), {}}, {QStringLiteral("u"), {}}};
    st.useky_bez_koty.clear();
    st.useky_poradie.clear();
    if (je(st.code, {"I", "U", "M"}))
        for (const PouzityPohlad &e : st.pp) {
            if (e.plocha != QLatin1String("v") && e.plocha != QLatin1String("f"))
                continue;
            const Pohlad11 &p = *e.p;
            for (const Znacka &z : p.znacky) {
                QString f;
                if (z.ya >= p.vyska - st.tf_t - 1.0 && z.yb <= p.vyska + 1.0)
                    f = QStringLiteral("o");
                else if (z.ya >= -1.0 && z.yb <= st.tf_t + 1.0)
                    f = QStringLiteral("u");
                const auto xr = st.realne_x(p, e.posuny, z.x);
                if (!xr && !f.isEmpty()) {
                    const std::tuple<int, int, QString> kluc{e.id, p.usek(z.x).value_or(-1), f};
                    if (st.useky_bez_koty
                            .try_emplace(kluc, UsekBezKoty{st.rozsah_bez_koty(p, e.posuny, z.x),
                                                           st.kde_bez_koty(p, e.posuny, z.x)})
                            .second)
                        st.useky_poradie.push_back(kluc);
                }
                if (xr && !f.isEmpty())
                    st.znacky[f].push_back(*xr);
            }
            osi_skrutiek_jakla(st, e);
        }
    std::vector<double> rohy_p;
    for (const PouzityPohlad &e : st.pp) {
        if (e.plocha != QLatin1String("p"))
            continue;
        for (const Seg &g : e.p->plne)
            for (double x : {g.x1, g.x2})
                if (const auto xr = st.realne_x(*e.p, e.posuny, e.p->x(x)))
                    rohy_p.push_back(*xr);
    }
    st.znacky_vsetky = st.znacky;
    if (!rohy_p.empty())
        for (auto &[f, zoz] : st.znacky)
            zoz.erase(std::remove_if(zoz.begin(), zoz.end(),
                                     [&](double m) {
                                         return std::any_of(rohy_p.begin(), rohy_p.end(),
                                                            [&](double x) { return std::abs(m - x) <= 1.0; });
                                     }),
                      zoz.end());
    st.bocny =
        std::any_of(st.znacky.begin(), st.znacky.end(), [](const auto &z) { return !z.second.empty(); });
}

// ------------------------------------------------------------------ per view

namespace {

// What one pass over a usable view builds for its later steps.
struct StavPohladu
{
    std::vector<KruhTyp> kruhy;
    bool zhora = true;
    std::optional<std::array<KoniecR, 2>> konce_r;
    std::vector<double> hrany;
    std::vector<std::pair<double, double>> hrany_xy;
    std::optional<rezy::Obrys> obrys;
    std::vector<Oblk> arcs_v; // the view's arcs less those of web cut-outs
    std::vector<std::size_t> ozn; // per circle: the number of holes before it
};

rezy::PrevodX prevod_x(const Stroj &st, const PouzityPohlad &e)
{
    return [&st, &e](double xd) { return st.realne_x(*e.p, e.posuny, e.p->x(xd)); };
}

rezy::PrevodY prevod_y(const PouzityPohlad &e)
{
    const bool hore = e.ref && *e.ref == QLatin1String("hore");
    return [&e, hore](double yd) { return hore ? e.p->vyska_r() - e.p->yr(yd) : e.p->yr(yd); };
}

bool mimo_dielu(const Pohlad11 &p, double x1, double y1, double x2, double y2)
{
    return std::max(x1, x2) < p.X0 - 0.05 || std::min(x1, x2) > p.X1 + 0.05 ||
           std::max(y1, y2) < p.Y0 - 0.05 || std::min(y1, y2) > p.Y1 + 0.05;
}

// View map and the side a flange view is seen from.
void mapa_a_strana(Stroj &st, PouzityPohlad &e, StavPohladu &sp)
{
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    sp.kruhy = kruhy_pohladu(st, e);
    auto posuny = e.posuny;
    if (!posuny || posuny->empty())
        posuny = std::vector<std::optional<double>>(p.useky.size(), 0.0);
    auto mapa =
        dxf_diery::_mapa_pohladu(p.useky, posuny, p.X0, p.s, p.Y0, p.Y1, e.plocha, e.ref.value_or(QString()));
    sp.zhora = true;
    if (e.plocha == QLatin1String("p")) {
        // A hole of the top flange drawn visible, or of the bottom flange
        // drawn hidden, says that the view looks at the top flange.
        int hore = 0, dole = 0, oba = 0;
        for (const KruhTyp &k : sp.kruhy) {
            const auto xr = st.realne_x(p, e.posuny, p.x(k.cx));
            if (!xr)
                continue;
            const double d = 2.0 * k.r * p.s;
            const bool o = st.v_pasnici(QStringLiteral("o"), *xr, d),
                       u = st.v_pasnici(QStringLiteral("u"), *xr, d);
            if (o && u)
                ++oba;
            if (o != u) {
                const bool skryta = !_plna(k.typ);
                ((o && !skryta) || (u && skryta) ? hore : dole) += 1;
            }
        }
        sp.zhora = dole <= hore;
        bool nad_celnym = false;
        if (hore == 0 && dole == 0 && je(st.code, {"I", "M"})) {
            const auto cel = std::find_if(st.pp.begin(), st.pp.end(), [](const PouzityPohlad &q) {
                return q.plocha == QLatin1String("v") || q.plocha == QLatin1String("f");
            });
            if (cel != st.pp.end() && p.Y0 >= cel->p->Y1 - 1e-6) {
                sp.zhora = false;
                nad_celnym = true;
            }
        }
        if (!sp.kruhy.empty() && hore == 0 && dole == 0 && oba == 0)
            r.varovania << QStringLiteral("pásnica: bočný pohľad nepotvrdil, ktorá — predpoklad ") +
                               (nad_celnym ? QStringLiteral("pohľad zdola (je nad čelným pohľadom)")
                                           : QStringLiteral("pohľad zhora"));
        if (je(st.code, {"I", "M"}))
            e.ref = sp.zhora ? QStringLiteral("hore") : QStringLiteral("dole");
    }
    if (mapa) {
        mapa->ref = e.ref.value_or(QString());
        QVariantMap &ine = mapa->ine;
        ine[QStringLiteral("vid")] = e.tv->vid;
        QVariantList dx, dy, cx, cy;
        std::vector<dxf_diery::KruhMapy> kruhy;
        std::vector<dxf_diery::KotaMapy> koty;
        for (const KruhTyp &k : sp.kruhy)
            if (!mimo_dielu(p, k.cx - k.r, k.cy - k.r, k.cx + k.r, k.cy + k.r))
                kruhy.push_back({k.cx, k.cy, k.r});
        // bolt positions: the drawn circles, then the middles of the bolt
        // groups' near-vertical (x) and near-horizontal (y) lines on the part
        for (const SkupinaDier &g : e.tv->bolty)
            for (const KruhTyp &k : g.kruhy)
                if (!mimo_dielu(p, k.cx - k.r, k.cy - k.r, k.cx + k.r, k.cy + k.r)) {
                    dx << k.cx;
                    dy << k.cy;
                }
        for (const SkupinaDier &g : e.tv->bolty)
            for (const Usecka &c : g.ciary) {
                if (mimo_dielu(p, c.x1, c.y1, c.x2, c.y2))
                    continue;
                if (std::abs(c.x1 - c.x2) <= 0.02 * std::abs(c.y1 - c.y2) + 0.001)
                    dx << (c.x1 + c.x2) / 2.0;
                if (std::abs(c.y1 - c.y2) <= 0.02 * std::abs(c.x1 - c.x2) + 0.001)
                    dy << (c.y1 + c.y2) / 2.0;
            }
        for (const Kota &k : e.tv->koty) {
            const double u1 = k.vodorovna ? k.a.x : k.a.y, u2 = k.vodorovna ? k.b.x : k.b.y;
            if (k.vodorovna && !(p.X0 - 0.6 <= std::min(u1, u2) && std::max(u1, u2) <= p.X1 + 0.6))
                continue;
            koty.push_back({k.hodnota, k.vodorovna, u1, u2});
        }
        for (const Seg &g : e.tv->segs) {
            cx << g.x1 << g.x2;
            cy << g.y1 << g.y2;
        }
        mapa->kruhy = std::move(kruhy);
        mapa->koty = std::move(koty);
        mapa->neistota = e.zvysok;
        if (st.skrutky_bez_kruznice) {
            // Bolt marks of every group (on the part or not), kept apart
            // until the crosses are settled: they become "skrutky_x"/"skrutky_y"
            // only when no cross stands for a hole.
            QVariantList sx, sy;
            for (const SkupinaDier &g : e.tv->bolty)
                for (const Usecka &c : g.ciary) {
                    if (std::abs(c.x1 - c.x2) <= 0.02 * std::abs(c.y1 - c.y2) + 0.001)
                        sx << (c.x1 + c.x2) / 2.0;
                    if (std::abs(c.y1 - c.y2) <= 0.02 * std::abs(c.x1 - c.x2) + 0.001)
                        sy << (c.y1 + c.y2) / 2.0;
                }
            ine[QStringLiteral("_skrutky")] = QVariantList{QVariant(sx), QVariant(sy)};
        }
        ine[QStringLiteral("diery_x")] = dx;
        ine[QStringLiteral("diery_y")] = dy;
        ine[QStringLiteral("ciary_x")] = cx;
        ine[QStringLiteral("ciary_y")] = cy;
        if (e.plocha == QLatin1String("p"))
            ine[QStringLiteral("zhora")] = sp.zhora;
        if (e.tv->ciary_ohybu) {
            QVariantList vod, zvi;
            for (double y : e.tv->ciary_ohybu->first)
                vod << y;
            for (double x : e.tv->ciary_ohybu->second)
                zvi << x;
            ine[QStringLiteral("ciary_ohybu")] = QVariantList{QVariant(vod), QVariant(zvi)};
        }
        r.mapa.push_back(*mapa);
    }
}

// Both ends of the view in real mm and the real x of its edge ends.
void konce_a_hrany(Stroj &st, const PouzityPohlad &e, StavPohladu &sp)
{
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    const auto fx = prevod_x(st, e);
    const auto fy = prevod_y(e);
    auto konce = rezy::koniec_v_pohlade(usecky(_sikme_cez_zlomy(p.plne, p.zlomy_k)), p.X0, p.X1, p.Y0, p.Y1, 0.05,
                                        obluky(sp.arcs_v));
    konce.first = _lomeny_ako_sikmy(konce.first, p);
    konce.second = _lomeny_ako_sikmy(konce.second, p);
    tvary_koncov(st, e, konce);
    if (konce.first && konce.first->typ && konce.second && konce.second->typ) {
        std::array<KoniecR, 2> kr;
        for (int i = 0; i < 2; ++i) {
            const rezy::Koniec &k = i == 0 ? *konce.first : *konce.second;
            KoniecR z;
            z.typ = k.typ;
            auto xb = st.realne_x(p, e.posuny, p.x(k.x_dole));
            auto xt = st.realne_x(p, e.posuny, p.x(k.x_hore));
            const bool spic = *k.typ == QLatin1String("spic");
            if (!xb || !xt) {
                r.kontrola << vid_veta(*e.tv, spic ? QStringLiteral("špic rúry v úseku bez kót")
                                                   : QStringLiteral("šikmý rez v úseku bez kót"));
                xb = xt = 0.0;
            }
            z.x_dole = *xb;
            z.x_hore = *xt;
            z.body = k.body;
            if ((*k.typ == QLatin1String("lomeny") || spic) && k.body) {
                z.body = rezy::prevod_body(*k.body, fx, fy, p.s, e.ref && *e.ref == QLatin1String("hore"));
                if (!z.body) {
                    r.kontrola << vid_veta(*e.tv, QStringLiteral("tvarovaný koniec v úseku bez kót"));
                    z.body = rezy::Obrys{};
                }
            }
            const auto rt = p.xr(p.x(k.x_hore)), rb = p.xr(p.x(k.x_dole));
            if (e.posuny && !e.posuny->empty() && rt && rb)
                z.dx = *rt - *rb;
            else
                z.dx = p.x(k.x_hore) - p.x(k.x_dole);
            kr[std::size_t(i)] = z;
        }
        sp.konce_r = kr;
    }
    // edge end points (not inside a straight edge, not at a break)
    std::map<std::pair<double, double>, std::vector<const Seg *>> konce_pl;
    for (const Seg &g : p.plne) {
        konce_pl[{zaokr(g.x1, 3), zaokr(g.y1, 3)}].push_back(&g);
        konce_pl[{zaokr(g.x2, 3), zaokr(g.y2, 3)}].push_back(&g);
    }
    auto vnutorny = [&](double xd, double yd) {
        const auto it = konce_pl.find({zaokr(xd, 3), zaokr(yd, 3)});
        if (it == konce_pl.end() || it->second.size() != 2)
            return false;
        const Seg &a = *it->second[0], &c = *it->second[1];
        const double ux = a.x2 - a.x1, uy = a.y2 - a.y1, vx = c.x2 - c.x1, vy = c.y2 - c.y1;
        return std::abs(ux * vy - uy * vx) <= 0.001 * std::hypot(ux, uy) * std::hypot(vx, vy);
    };
    for (const Seg &g : p.plne) {
        if (std::abs(g.y1 - g.y2) < 1e-6)
            continue;
        for (const auto &[xd, yd] : {std::pair{g.x1, g.y1}, std::pair{g.x2, g.y2}}) {
            if (vnutorny(xd, yd))
                continue;
            bool pri_zlome = false;
            for (std::size_t i = 0; i + 1 < p.zlomy_k.size(); i += 2)
                if (p.zlomy_k[i] - 0.6 <= xd && xd <= p.zlomy_k[i + 1] + 0.6)
                    pri_zlome = true;
            if (pri_zlome)
                continue;
            const auto xr_h = st.realne_x(p, e.posuny, p.x(xd));
            if (!xr_h)
                continue;
            sp.hrany.push_back(*xr_h);
            sp.hrany_xy.emplace_back(*xr_h, p.y(yd));
            if (std::abs(g.x1 - g.x2) < 0.001) {
                const double ya = std::min(p.y(g.y1), p.y(g.y2)), yb = std::max(p.y(g.y1), p.y(g.y2));
                const double k_ = zaokr(*xr_h, 1);
                auto it = st.hrany_y.find(k_);
                if (it == st.hrany_y.end())
                    st.hrany_y[k_] = {ya, yb};
                else
                    it->second = {std::min(it->second.first, ya), std::max(it->second.second, yb)};
            }
        }
    }
}

// Whole outline of a plate face or angle leg.
void obrys_pohladu(Stroj &st, const PouzityPohlad &e, StavPohladu &sp)
{
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    if (!je(st.code, {"B", "L"}) || !p.zlomy_k.empty())
        return;
    const bool ohyb_ = !r.ka.empty();
    int des = st.desatinne.value_or(0);
    if (!des)
        des = e.tv->presnost.value_or(0);
    if (!des)
        des = 1;
    std::vector<rezy::Usecka> skryte;
    if (!ohyb_)
        for (const Seg &g : e.tv->segs)
            if (!_plna(g.typ) && !_os(g.typ))
                skryte.push_back(usecka(g));
    if (!e.tv->obrys_kresba.empty()) {
        rezy::Obrys body;
        for (const auto &b : e.tv->obrys_kresba)
            body.push_back({b[0], b[1], b[2], b[3] != 0.0 ? std::optional<double>(b[3]) : std::nullopt});
        sp.obrys = rezy::prevod_obrys(body, prevod_x(st, e), prevod_y(e), p.s,
                                      e.ref && *e.ref == QLatin1String("hore"), des);
        return;
    }
    std::vector<dxf_diery::PoznamkaUkosu> ukosy;
    sp.obrys = dxf_diery::_kontura(usecky(p.plne), obluky(e.tv->arcs), {p.X0, p.X1, p.Y0, p.Y1}, st.code,
                                   st.tf_t, prevod_x(st, e), prevod_y(e), p.s,
                                   e.ref && *e.ref == QLatin1String("hore"), des, &ukosy, skryte);
    if (sp.obrys && !sp.obrys->empty()) {
        if (ohyb_ && !ukosy.empty()) {
            for (auto &b : *sp.obrys)
                b.ukos.reset();
            r.varovania << vid_veta(*e.tv,
                                    QStringLiteral("hrana úkosu cez hrúbku ohýbaného plechu — v NC1 nie je, "
                                                   "skosenie podľa výkresu"));
        } else {
            for (const auto &u : ukosy)
                (u.druh == QLatin1String("varovanie") ? r.varovania : r.info) << vid_veta(*e.tv, u.text);
        }
    }
}

// The cut record of the view.
void zaznam_pohladu(Stroj &st, const PouzityPohlad &e, StavPohladu &sp)
{
    const Pohlad11 &p = *e.p;
    Zaznam z;
    z.vid = e.tv->vid;
    z.plocha = e.plocha;
    if (e.ref)
        z.ref = *e.ref;
    z.H = p.vyska;
    z.hrany_y = st.hrany_y;
    st.hrany_y.clear();
    if (sp.konce_r)
        z.konce = *sp.konce_r;
    z.hrany = sp.hrany;
    z.hrany_xy = sp.hrany_xy;
    z.obluky = int(sp.arcs_v.size()); // the arcs of web cut-outs are not the part's ends
    z.obrys = sp.obrys;
    konce_zaznamu(st, e, z);
    const auto fx = prevod_x(st, e);
    const Pohlad11 *pp_ = e.p.get();
    const dxf_diery::PrevodYMoze fy = [pp_](double y) -> std::optional<double> { return pp_->yr(y); };
    if (je(st.code, {"I", "U"}) && e.plocha == QLatin1String("v")) {
        z.pasnice = dxf_diery::rozsah_pasnic(usecky(p.plne), fx, fy, st.h, st.tf_t);
        z.pasnice_useky = dxf_diery::useky_pasnic(usecky(p.plne), fx, fy, st.h, st.tf_t, p.zlomy_k);
    } else if (je(st.code, {"I", "U"}) && e.plocha == QLatin1String("p")) {
        std::vector<dxf_diery::ZvislaCiara> zv;
        for (const Seg &g : e.tv->segs) {
            if (_os(g.typ) || std::abs(g.x1 - g.x2) > 0.001 || std::abs(g.y1 - g.y2) < 1e-6)
                continue;
            const auto x = fx(g.x1);
            if (!x)
                continue;
            zv.push_back({*x, std::min(p.yr(g.y1), p.yr(g.y2)), std::max(p.yr(g.y1), p.yr(g.y2))});
        }
        z.zvisle = zv;
    }
    st.zaznamy.push_back(std::move(z));
}

// Holes from the circles of the view.
void diery_pohladu(Stroj &st, const PouzityPohlad &e, StavPohladu &sp)
{
    Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    const QString blizka = sp.zhora ? QStringLiteral("o") : QStringLiteral("u");
    const QString vzdialena = sp.zhora ? QStringLiteral("u") : QStringLiteral("o");
    const std::set<std::size_t> do_h = sustredne_jakla(st, e, sp.kruhy);
    const std::set<std::size_t> za_vacsou = za_vacsou_kruhy(st, e, sp.kruhy);
    for (std::size_t i = 0; i < sp.kruhy.size(); ++i) {
        const KruhTyp &k = sp.kruhy[i];
        sp.ozn.push_back(r.diery.size());
        if (mimo_dielu(p, k.cx - k.r, k.cy - k.r, k.cx + k.r, k.cy + k.r)) {
            const QString veta =
                vid_veta(*e.tv, QStringLiteral("kružnica Ø%1 mimo dielu — diera iného dielu spoja")
                                    .arg(cisla::f(2.0 * k.r * p.s, 0)));
            if (!r.info.contains(veta))
                r.info << veta;
            continue;
        }
        const auto xr = st.realne_x(p, e.posuny, p.x(k.cx));
        if (!xr) {
            r.kontrola << QStringLiteral("diera v úseku bez kóty") + st.kde_bez_koty(p, e.posuny, p.x(k.cx));
            continue;
        }
        const double yk = p.yr(k.cy);
        const double y = (!e.ref || *e.ref == QLatin1String("dole")) ? yk : p.vyska_r() - yk;
        const double yr = zaokr(y, st.desatinne.value_or(1));
        const bool kriz = k.typ == HIDDEN_KRIZ;
        double d = double(cisla::zaokruhli_cele(2.0 * k.r * p.s * 2.0)) / 2.0;
        if (kriz && e.plocha == QLatin1String("f")) {
            kriz_v_celnom_pohlade(st, e, *xr, yr, d);
            continue;
        }
        if (kriz)
            d = priemer_krizika(st, *e.tv, *xr, d);
        const bool skryta = !_plna(k.typ);
        if (e.plocha == QLatin1String("x"))
            continue;
        auto diera = [&](const QString &f) {
            Diera dr(f, *xr, yr, d);
            dr.neistota = e.zvysok;
            st.pridaj_dieru(dr, kriz);
        };
        if (e.plocha == QLatin1String("f")) {
            diera(skryta || do_h.count(i) ? QStringLiteral("h") : QStringLiteral("v"));
            continue;
        }
        if (e.plocha != QLatin1String("p")) {
            diera(e.plocha);
            continue;
        }
        const bool o_ = st.v_pasnici(QStringLiteral("o"), *xr, d),
                   u_ = st.v_pasnici(QStringLiteral("u"), *xr, d);
        // a visible and a hidden circle at one x, different heights, both
        // flanges marked: each circle is the hole of one flange
        const bool dvojica = o_ && u_ && std::any_of(sp.kruhy.begin(), sp.kruhy.end(), [&](const KruhTyp &q) {
                                 if (_plna(q.typ) == _plna(k.typ) || std::abs(p.yr(q.cy) - yk) <= 0.5)
                                     return false;
                                 const auto xq = st.realne_x(p, e.posuny, p.x(q.cx));
                                 return xq && std::abs(*xq - *xr) <= 1.5;
                             });
        if (dvojica) {
            diera(skryta ? vzdialena : blizka);
            continue;
        }
        if (o_ || u_) {
            if (o_)
                diera(QStringLiteral("o"));
            if (u_)
                diera(QStringLiteral("u"));
            continue;
        }
        // A hidden circle under a visible one of the same size is that hole.
        if (skryta) {
            const bool pod_viditelnou = std::any_of(sp.kruhy.begin(), sp.kruhy.end(), [&](const KruhTyp &q) {
                if (!_plna(q.typ) || std::abs(p.yr(q.cy) - yk) > 0.5 || std::abs(2.0 * q.r * p.s - d) > 0.6)
                    return false;
                const auto xq = st.realne_x(p, e.posuny, p.x(q.cx));
                return xq && std::abs(*xq - *xr) <= 0.5;
            });
            if (pod_viditelnou) {
                r.info << QStringLiteral(
                              "x=%1 y=%2: skrytá kružnica pod viditeľnou dierou Ø%3 — tá istá diera (len "
                              "pásnica %4; v oboch pásniciach by to musel ukázať bočný pohľad)")
                              .arg(cisla::g(*xr), cisla::g(yr), cisla::g(d), blizka);
                continue;
            }
        }
        if (za_vacsou.count(i))
            r.info << QStringLiteral("x=%1: Ø%2 vidieť cez väčšiu sústrednú dieru → v ďalekej %3 %4")
                          .arg(cisla::g(*xr), cisla::g(d),
                               st.code == QLatin1String("M") ? QStringLiteral("stene") : QStringLiteral("pásnici"),
                               vzdialena);
        if (st.bocny)
            r.varovania << QStringLiteral("x=%1: diera v pásnici nie je v bočnom pohľade — plocha z kresby")
                               .arg(cisla::g(*xr));
        diera(skryta || za_vacsou.count(i) ? vzdialena : blizka);
    }
}

} // namespace

void faza_pohlady(Stroj &st)
{
    st.hrany_y.clear();
    st.zaznamy.clear();
    for (PouzityPohlad &e : st.pp) {
        StavPohladu sp;
        sp.arcs_v = e.tv->arcs;
        mapa_a_strana(st, e, sp);
        vyrezy_stojiny(st, e, sp.arcs_v);
        konce_a_hrany(st, e, sp);
        hrany_stojiny(st, e, sp.hrany);
        obrys_pohladu(st, e, sp);
        druha_pasnica_konca(st, e, sp.konce_r);
        zaznam_pohladu(st, e, sp);
        pasnice_pohladu(st, e, sp.zhora, sp.konce_r, st.zaznamy.back());
        obluky_pohladu(st, e);
        diery_pohladu(st, e, sp);
        poznamky_kruhov(st, e, sp.kruhy, sp.ozn);
        ovaly_pohladu(st, e, sp.kruhy);
    }
}

// ------------------------------------------------------------------ holes

void faza_duplicity(Stroj &st)
{
    Vysledok &r = st.r;
    std::vector<std::size_t> poradie(r.diery.size());
    std::iota(poradie.begin(), poradie.end(), 0);
    // holes not made from crosses first, slotted before round
    std::stable_sort(poradie.begin(), poradie.end(), [&](std::size_t a, std::size_t b) {
        const auto ka =
            std::make_pair(st.povod_dier[a].z_krizika, r.diery[a].slot == 0.0 && r.diery[a].slot_y == 0.0);
        const auto kb =
            std::make_pair(st.povod_dier[b].z_krizika, r.diery[b].slot == 0.0 && r.diery[b].slot_y == 0.0);
        return ka < kb;
    });
    std::vector<Diera> diery;
    std::vector<PovodDiery> povod;
    for (std::size_t i : poradie) {
        const Diera &d = r.diery[i];
        const bool dvojnik = std::any_of(diery.begin(), diery.end(), [&](const Diera &q) {
            return q.plocha == d.plocha && std::hypot(q.x - d.x, q.y - d.y) < 0.6;
        });
        if (dvojnik)
            continue;
        diery.push_back(d);
        povod.push_back(st.povod_dier[i]);
    }
    r.diery = std::move(diery);
    st.povod_dier = std::move(povod);
}

// ------------------------------------------------------------------ cuts and length

void faza_rezy(Stroj &st)
{
    rezy::vyhodnot_rezy(st.r, st.zaznamy);
}

void faza_koniec(Stroj &st)
{
    Vysledok &r = st.r;
    if (r.ak.empty() || !r.kontrola.isEmpty() || je(st.code, {"RO", "RU"}))
        return;
    if (std::none_of(st.pp.begin(), st.pp.end(), [](const PouzityPohlad &e) { return !e.p->zlomy.empty(); }))
        return;
    double koniec = -1e300;
    for (const auto &[f, obr] : r.ak)
        for (const auto &b : obr)
            koniec = std::max(koniec, b.x);
    const auto plochy = dxf_diery::_plochy(st.code);
    const bool vsetky = std::all_of(plochy.begin(), plochy.end(), [&](QChar f) {
        const auto it = r.ak.find(QString(f));
        return it != r.ak.end() && !it->second.empty();
    });
    const double rozdiel = r.dlzka - koniec;
    // 0.01 mm: the self-check's own tolerance; a smaller gap is no difference
    if (vsetky && 0.01 < rozdiel && rozdiel <= st.tolerancia_vyroby) {
        r.info << QStringLiteral("dĺžka %1 = koniec obrysu v prelomenom pohľade (kusovník %2, kóty sa s ním "
                                 "nesčítajú — v tolerancii výroby ±%3 mm)")
                      .arg(cisla::g(koniec), cisla::g(r.dlzka), cisla::g(st.tolerancia_vyroby));
        r.dlzka = koniec;
    }
}

// ------------------------------------------------------------------ the engine

void _spracuj_diel(Vysledok &r, std::vector<TPohladPtr> &vs, std::optional<double> mierka,
                   std::optional<int> desatinne, double tolerancia_vyroby)
{
    Stroj st(r, vs, mierka, desatinne, tolerancia_vyroby);
    try {
        faza_diery_v_obryse(st);
        if (!faza_rury_vstup(st))
            return;
        if (!faza_vstup(st))
            return;
        if (!faza_kotuc(st))
            return;
        faza_zvislo(st);
        faza_vzor(st);
        faza_rozbal(st);
        if (!faza_ohyby(st))
            return;
        faza_dlzka_sirka(st);
        faza_mierky(st);
        if (!faza_pouzitelne(st))
            return;
        faza_znacky(st);
        faza_hrany_stien(st);
        faza_pohlady(st);
        faza_prvky_bez_koty(st);
        faza_pasnice_bez_koty(st);
        faza_pasnice_zboku(st);
        faza_steny_jakla(st);
        faza_pred_duplicitami(st);
        faza_duplicity(st);
        faza_cistenie(st);
        faza_zahlbenia(st);
        faza_elipsy(st);
        vyrezy_jakla(st);
        faza_rezy(st);
        faza_vyrezy_jakla(st);
        faza_strbiny(st);
        faza_zarezy(st);
        faza_zuzenie(st);
        faza_koniec(st);
    } catch (const std::exception &ex) {
        r.kontrola << QStringLiteral("chyba pri čítaní dielu: %1 — ručne").arg(QString::fromUtf8(ex.what()));
    }
}

} // namespace tekla_dxf
