// End evaluation of rolled sections: the two saw planes from the ends that the
// views show, every drawn edge checked against them, and the face outlines,
// header angles and length written into the part record.
#include "core/cisla.h"
#include "geometry/dxf_diery_zaznam.h"
#include "geometry/rezy.h"
#include "part/dxf_diery.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace rezy {

using dxf_diery::KoniecZaznamu;
using dxf_diery::Vysledok;
using dxf_diery::Zaznam;

namespace {

bool je(const std::optional<QString> &t, const char *s)
{
    return t && *t == QLatin1String(s);
}
bool celny_pohlad(const QString &pl)
{
    return pl == QLatin1String("v") || pl == QLatin1String("f");
}
QString cele(double x)
{
    return cisla::f(x, 0);
}

template <typename M> auto *najdi(M &m, const QString &k)
{
    for (auto &e : m)
        if (e.first == k)
            return &e.second;
    return static_cast<decltype(&m.front().second)>(nullptr);
}

KoniecZaznamu rovny_koniec(double x)
{
    return KoniecZaznamu{QStringLiteral("rovny"), x, x, std::nullopt, 0.0};
}

} // namespace

KoniecZaznamu _pasnica_pri_stojine(const KoniecZaznamu &k, const QString &kod, double b, double tw)
{
    if (!je(k.typ, "lomeny") || !k.body || k.body->empty())
        return k;
    const Obrys &body = *k.body;
    if (kod == QLatin1String("M")) {
        for (size_t i = 0; i + 1 < body.size(); ++i) {
            const BodObrysu &a = body[i], &c = body[i + 1];
            if (std::abs(a.x - c.x) > 0.3 || std::min(a.y, c.y) > tw + 0.6 ||
                std::max(a.y, c.y) < b - tw - 0.6)
                continue;
            const bool stred_rovno = std::all_of(body.begin(), body.end(), [&](const BodObrysu &p) {
                return !(tw + 0.6 < p.y && p.y < b - tw - 0.6) || std::abs(p.x - a.x) <= 0.3;
            });
            if (stred_rovno)
                return rovny_koniec(a.x);
        }
        return k;
    }
    const std::pair<double, double> pas =
        kod == QLatin1String("U") ? std::pair{0.0, tw} : std::pair{(b - tw) / 2.0, (b + tw) / 2.0};
    auto v_pase = [&](const BodObrysu &p) { return pas.first - 0.6 <= p.y && p.y <= pas.second + 0.6; };
    std::vector<const BodObrysu *> mimo;
    for (const BodObrysu &p : body)
        if (!v_pase(p))
            mimo.push_back(&p);
    if (mimo.empty())
        return k;
    auto je_mimo = [&](const BodObrysu &p) {
        return std::any_of(mimo.begin(), mimo.end(), [&](const BodObrysu *m) { return *m == p; });
    };
    for (size_t i = 0; i + 1 < body.size(); ++i)
        if (std::abs(body[i].r) > 1e-9 && (je_mimo(body[i]) || je_mimo(body[i + 1])))
            return k;
    const double xf = mimo.front()->x;
    for (const BodObrysu *p : mimo)
        if (std::abs(p->x - xf) > 0.6)
            return k;
    for (double y : {pas.first - 0.6, pas.second + 0.6}) {
        if (!(0.0 < y && y < b))
            continue;
        const auto x = _x_na_vyske(body, y);
        if (x && std::abs(*x - xf) > 0.6)
            return k;
    }
    return rovny_koniec(xf);
}

Obrys _bez_priemetu_ramena(const Obrys &pts, double t)
{
    if (pts.empty())
        return pts;
    std::vector<double> nad;
    for (const BodObrysu &p : pts)
        if (p.y > t + 0.3)
            nad.push_back(p.x);
    if (nad.empty())
        return pts;
    const double x0 = *std::min_element(nad.begin(), nad.end());
    const double x1 = *std::max_element(nad.begin(), nad.end());
    const size_t n = pts.size();
    auto schod = [&](int strana) {
        for (size_t i = 0; i < n; ++i) {
            const BodObrysu &a = pts[i], &c = pts[(i + 1) % n];
            if (std::abs(a.y - t) > 0.3 || std::abs(c.y - t) > 0.3)
                continue;
            const double lo = std::min(a.x, c.x), hi = std::max(a.x, c.x);
            if (strana > 0 ? (std::abs(lo - x1) <= 0.5 && hi > x1 + 0.3)
                           : (std::abs(hi - x0) <= 0.5 && lo < x0 - 0.3))
                return true;
        }
        return false;
    };
    const bool rez_k = schod(1), rez_z = schod(-1);
    if (!rez_k && !rez_z)
        return pts;
    Obrys rez;
    for (BodObrysu p : pts) {
        if (p.y <= t + 0.3) {
            if (rez_k && p.x > x1)
                p.x = x1;
            if (rez_z && p.x < x0)
                p.x = x0;
        }
        rez.push_back(p);
    }
    // Same clean-up as any outline: repeats, then points inside a straight edge
    // (only the incoming edge must be straight here).
    Obrys cist;
    for (const BodObrysu &p : rez)
        if (cist.empty() || std::hypot(p.x - cist.back().x, p.y - cist.back().y) > 1e-6)
            cist.push_back(p);
    if (cist.size() > 1 && std::hypot(cist.back().x - cist.front().x, cist.back().y - cist.front().y) < 1e-6)
        cist.pop_back();
    bool zmena = true;
    while (zmena && cist.size() > 3) {
        zmena = false;
        const size_t m = cist.size();
        for (size_t i = 0; i < m; ++i) {
            const BodObrysu &a = cist[(i + m - 1) % m], &q = cist[i], &c = cist[(i + 1) % m];
            if (std::abs((q.x - a.x) * (c.y - a.y) - (q.y - a.y) * (c.x - a.x)) < 1e-6 &&
                std::abs(a.r) < 1e-9) {
                cist.erase(cist.begin() + static_cast<std::ptrdiff_t>(i));
                zmena = true;
                break;
            }
        }
    }
    return cist;
}

void _konce_pasnic_z_hran(Vysledok &r, const std::vector<Zaznam> &zaznamy, MapaSkratenia &skrat,
                          const KoniecVPase &koniec_v_pase, std::vector<double> &povolene)
{
    const double b = r.b, tw = r.tw, tf = r.tf;
    std::vector<const Zaznam *> pohlady_p;
    for (const Zaznam &z : zaznamy)
        if (z.plocha == QLatin1String("p") && z.zvisle)
            pohlady_p.push_back(&z);
    auto v_pohlade_p = [&](double xe) {
        for (const Zaznam *z : pohlady_p) {
            std::vector<std::pair<double, double>> kusy;
            for (const auto &c : *z->zvisle)
                if (std::abs(c.x - xe) <= 0.6)
                    kusy.emplace_back(c.y_lo, c.y_hi);
            std::sort(kusy.begin(), kusy.end());
            double spolu = 0.0;
            std::optional<double> kon_;
            for (const auto &[lo, hi] : kusy) {
                if (!kon_ || lo > *kon_) {
                    spolu += hi - lo;
                    kon_ = hi;
                } else if (hi > *kon_) {
                    spolu += hi - *kon_;
                    kon_ = hi;
                }
            }
            if (std::abs(spolu - (b - tw)) <= 1.0)
                return true;
        }
        return false;
    };
    for (const Zaznam &z : zaznamy) {
        if (z.plocha != QLatin1String("v") || !z.pasnice_useky)
            continue;
        for (const char *fc : {"u", "o"}) {
            const QString f = QString::fromLatin1(fc);
            const auto lo = koniec_v_pase(0, f), hi = koniec_v_pase(1, f);
            if (!lo || !hi)
                continue;
            const std::pair<double, double> pas_y =
                f == QLatin1String("u") ? std::pair{0.0, tf} : std::pair{z.H - tf, z.H};
            std::vector<double> E0;
            if (z.hrany_y)
                for (const auto &[x, yy] : *z.hrany_y)
                    if (*lo + 1.0 < x && x < *hi - 1.0 && std::abs(yy.first - pas_y.first) <= 0.6 &&
                        std::abs(yy.second - pas_y.second) <= 0.6)
                        E0.push_back(x);
            std::sort(E0.begin(), E0.end());
            std::vector<double> E;
            for (size_t i = 0; i < E0.size(); ++i)
                if (i == 0 || E0[i] > E0[i - 1] + 0.6)
                    E.push_back(E0[i]);
            auto blizko_hrany = [&](double e) {
                return std::any_of(z.hrany.begin(), z.hrany.end(),
                                   [&](double x) { return std::abs(x - e) <= 0.15; });
            };
            if (std::none_of(E.begin(), E.end(), blizko_hrany))
                continue;
            for (double &e : E) {
                std::optional<double> best;
                for (double x : z.hrany)
                    if (std::abs(x - e) <= 0.15 && (!best || std::abs(x - e) < std::abs(*best - e)))
                        best = x;
                if (best)
                    e = *best;
            }
            std::vector<double> hranice{*lo};
            hranice.insert(hranice.end(), E.begin(), E.end());
            hranice.push_back(*hi);
            const size_t nseg = hranice.size() - 1;
            std::vector<dxf_diery::RozsahX> useky;
            const auto &pu = f == QLatin1String("u") ? z.pasnice_useky->u : z.pasnice_useky->o;
            if (pu)
                useky = *pu;
            // 0 undecided, 1 strip only ("pas"), 2 full flange ("pasnica")
            std::vector<int> stav;
            bool ciastocne = false;
            for (size_t s = 0; s < nseg; ++s) {
                const double a = hranice[s], c = hranice[s + 1];
                double suma = 0.0;
                for (const auto &[ua, ub] : useky)
                    suma += std::max(0.0, std::min(c, ub) - std::max(a, ua));
                const double kryt = suma / std::max(c - a, 1e-9);
                if (kryt <= 0.1)
                    stav.push_back(1);
                else if (kryt >= 0.9)
                    stav.push_back(0);
                else {
                    ciastocne = true;
                    break;
                }
            }
            if (ciastocne || stav.empty() ||
                std::none_of(stav.begin(), stav.end(), [](int s) { return s != 0; })) {
                // No segment with the line missing: the web view cannot tell the side.
                if (!ciastocne && !stav.empty()) {
                    std::vector<double> nevysv;
                    for (double e : E)
                        if (blizko_hrany(e))
                            nevysv.push_back(e);
                    QStringList xs;
                    for (double e : nevysv)
                        xs << cele(e);
                    r.kontrola << QStringLiteral("pohľad ") + z.vid + QStringLiteral(": pásnica ") + f +
                                      QStringLiteral(" končí na x≈") + xs.join(QStringLiteral(", ")) +
                                      QStringLiteral(
                                          " (hrana v jej páse), na ktorej strane ostáva, výkres nehovorí "
                                          "(vnútorná hrana nakreslená po oboch stranách, ") +
                                      (pohlady_p.empty()
                                           ? QStringLiteral("iný pohľad nie je")
                                           : QStringLiteral("ani pohľad na pásnicu to nerozhodne")) +
                                      QStringLiteral(") — ručne");
                    povolene.insert(povolene.end(), nevysv.begin(), nevysv.end());
                }
                continue;
            }
            bool dva_pasy = false;
            for (size_t s = 0; s + 1 < stav.size(); ++s)
                if (stav[s] == 1 && stav[s + 1] == 1)
                    dva_pasy = true;
            if (dva_pasy)
                continue;
            // stav holds every segment here: the loop above did not break.
            bool zmena = true;
            while (zmena) {
                zmena = false;
                for (size_t i = 0; i + 1 < stav.size(); ++i) {
                    for (auto [p, q] : {std::pair{i, i + 1}, std::pair{i + 1, i}}) {
                        if (stav[p] != 0 && stav[q] == 0) {
                            stav[q] = stav[p] == 2 ? 1 : 2;
                            zmena = true;
                        }
                    }
                }
            }
            std::vector<size_t> plne;
            for (size_t s = 0; s < stav.size(); ++s)
                if (stav[s] == 2)
                    plne.push_back(s);
            if (plne.size() != 1)
                continue;
            const size_t k = plne.front();
            std::array<std::optional<double>, 2> nove{
                k > 0 ? std::optional<double>(hranice[k]) : std::nullopt,
                k + 1 < nseg ? std::optional<double>(hranice[k + 1]) : std::nullopt};
            if (!pohlady_p.empty() &&
                std::any_of(nove.begin(), nove.end(), [&](const auto &x) { return x && !v_pohlade_p(*x); }))
                continue;
            auto *st = najdi(skrat, f);
            const std::array<std::optional<double>, 2> stare =
                st ? *st : std::array<std::optional<double>, 2>{};
            bool spor = false;
            for (int i = 0; i < 2; ++i)
                if (stare[i] && nove[i] && std::abs(*stare[i] - *nove[i]) > 0.6)
                    spor = true;
            if (spor)
                continue;
            std::array<std::optional<double>, 2> vysl{stare[0] ? stare[0] : nove[0],
                                                      stare[1] ? stare[1] : nove[1]};
            if (st)
                *st = vysl;
            else
                skrat.emplace_back(f, vysl);
        }
    }
}

namespace {

// The state of evaluating a part's end cuts, shared by the phases below: the
// section, the two cut planes and what the views have told about each end.
struct VyhodnotenieRezov
{
    Vysledok &r;
    std::vector<Zaznam> &zaznamy;
    const KontextCitania *kontext;
    const QString code = r.kod;
    const double h = r.h, b = r.b, tw = r.tw, tf = r.tf;
    Rez zac, kon;
    std::array<Rez *, 2> P{&zac, &kon};
    const bool sedlo = std::any_of(zaznamy.begin(), zaznamy.end(), [](const Zaznam &z) { return z.sedlo; });
    const bool rura = code == QLatin1String("RO") || code == QLatin1String("RU");
    std::array<bool, 2> urcene{false, false};
    std::array<std::vector<double>, 2> stredy;
    std::array<std::vector<SedloKonca>, 2> sedla;
    std::array<std::vector<Prizma>, 2> prizmy_k, spice;
    MapaLomenych lomene;
    MapaKontur kontury, kontury_sur;
    std::array<std::optional<std::pair<double, double>>, 2> rozsah_ky;
    std::array<std::optional<std::pair<double, double>>, 2> pokos;
    const double ri_ = (0 < tw && tw < h / 2.0) ? h / 2.0 - tw : h / 2.0;
    std::array<std::optional<Prizma>, 2> prizmy;
    std::array<bool, 2> klin{};
    bool klin_zahodeny = false;
    std::vector<double> povolene;
    MapaSkratenia skrat;
    std::vector<std::pair<double, double>> v_obluku;

    VyhodnotenieRezov(Vysledok &r_, std::vector<Zaznam> &zaznamy_, const KontextCitania *kontext_)
        : r(r_), zaznamy(zaznamy_), kontext(kontext_)
    {}
    VyhodnotenieRezov(const VyhodnotenieRezov &) = delete;
    VyhodnotenieRezov &operator=(const VyhodnotenieRezov &) = delete;

    double sklon(double k) const { return sklon_z_textu(k, kontext); }

    void faza_sedla();
    void faza_kontury();
    void faza_sikme_pasnice();
    void faza_pokosy();
    void faza_konce_pohladov();
    void faza_konce_rury();
    void faza_povolene();
    void faza_skratene_pasnice();
    void faza_oblukov();
    void faza_hrany();
    void faza_vysledok();
};

void VyhodnotenieRezov::faza_sedla()
{
    // Saddles of tube ends, every view in order.
    if (rura)
        for (const Zaznam &z : zaznamy)
            for (int i = 0; i < 2; ++i) {
                if (!z.sedla[i])
                    continue;
                SedloKonca s;
                s.pl = z.plocha;
                if (const auto *k = std::get_if<dxf_diery::SedloKruh>(&*z.sedla[i])) {
                    s.x = k->x;
                    s.velkost = k->R;
                } else {
                    const auto &t = std::get<dxf_diery::SedloTvar>(*z.sedla[i]);
                    s.x = t.x;
                    s.velkost = t.velkost;
                    s.klin = t.tvar == QLatin1String("klin");
                }
                sedla[i].push_back(s);
            }
}

void VyhodnotenieRezov::faza_kontury()
{
    // Face outlines of plates and angles taken whole from a view.
    for (Zaznam &z : zaznamy) {
        const auto face = lomene_plocha(code, z.plocha);
        if (!face || (code != QLatin1String("B") && code != QLatin1String("L")) || !z.obrys ||
            z.obrys->empty())
            continue;
        const bool vlastny = code == QLatin1String("L") && r.zdroj != QLatin1String("Tekla") &&
                             r.zdroj != QLatin1String("plochý výkres");
        const Obrys o = vlastny ? _bez_priemetu_ramena(*z.obrys, tf) : *z.obrys;
        if (auto *e = najdi(kontury, *face))
            *e = o;
        else
            kontury.emplace_back(*face, o);
        if (auto *e = najdi(kontury_sur, *face))
            *e = *z.obrys;
        else
            kontury_sur.emplace_back(*face, *z.obrys);
        z._kontura = true;
    }
}

void VyhodnotenieRezov::faza_sikme_pasnice()
{
    // x range of a slanted flange cut at z = 0 across the flange width.
    if (code == QLatin1String("I") || code == QLatin1String("U"))
        for (const Zaznam &z : zaznamy) {
            if (z.plocha != QLatin1String("p"))
                continue;
            for (int i = 0; i < 2; ++i) {
                const KoniecZaznamu k = _pasnica_pri_stojine(z.konce[i], code, b, tw);
                if (!je(k.typ, "sikmy") || !(z.H > 0))
                    continue;
                const double dx = k.dx.value_or(k.x_hore - k.x_dole);
                const bool hore = z.ref == QLatin1String("hore");
                const Rez t{hore ? k.x_hore : k.x_dole, 0.0, hore ? -dx / z.H : dx / z.H};
                const double x0 = t.x(0.0, 0.0), x1 = t.x(0.0, b);
                rozsah_ky[i] = std::pair{std::min(x0, x1), std::max(x0, x1)};
            }
        }
}

void VyhodnotenieRezov::faza_pokosy()
{
    // Mitres of hollow sections across the view depth: the first view wins.
    if (code == QLatin1String("M") && b > 0)
        for (const Zaznam &z : zaznamy) {
            if (!z.pokos_hlbka)
                continue;
            for (int i = 0; i < 2; ++i) {
                const auto &ph = (*z.pokos_hlbka)[i];
                if (!ph || pokos[i])
                    continue;
                const double s = i == 0 ? 1.0 : -1.0;
                if (ph->predna_kratsia.value_or(false)) {
                    P[i]->a = ph->xe;
                    P[i]->ky = s * ph->w / b;
                } else {
                    P[i]->a = ph->xe + s * ph->w;
                    P[i]->ky = -s * ph->w / b;
                }
                pokos[i] =
                    std::pair{std::min(ph->xe, ph->xe + s * ph->w), std::max(ph->xe, ph->xe + s * ph->w)};
            }
        }
}

// Each view's ends: cut planes, shaped ends and the checks that send a view
// to manual work.
void VyhodnotenieRezov::faza_konce_pohladov()
{
    for (Zaznam &z : zaznamy) {
        std::array<KoniecZaznamu, 2> konce = z.konce;
        for (int i = 0; i < 2; ++i)
            if (pokos[i])
                konce[i] = KoniecZaznamu{QStringLiteral("pokos"), 0.0, 0.0, std::nullopt, std::nullopt};
        const auto plocha_ak = lomene_plocha(code, z.plocha);
        if ((code == QLatin1String("I") || code == QLatin1String("U") || code == QLatin1String("M")) &&
            z.plocha == QLatin1String("p"))
            for (auto &k : konce)
                k = _pasnica_pri_stojine(k, code, b, tw);
        else if (code == QLatin1String("M") && z.plocha == QLatin1String("f"))
            for (auto &k : konce)
                k = _pasnica_pri_stojine(k, code, h, tw);
        const bool celny = celny_pohlad(z.plocha);
        if (rura)
            for (int i = 0; i < 2; ++i) {
                if (auto pr = z_konca(z, konce[i]))
                    prizmy_k[i].push_back(*pr);
                else if (je(konce[i].typ, "spic")) {
                    Prizma s;
                    s.celny = celny;
                    s.ref = z.ref;
                    s.H = z.H;
                    s.vid = z.vid;
                    if (konce[i].body)
                        for (const BodObrysu &p : *konce[i].body)
                            s.body.push_back({p.x, p.y});
                    spice[i].push_back(s);
                }
            }
        if (!plocha_ak)
            for (auto &k : konce)
                if (je(k.typ, "lomeny") || je(k.typ, "spic"))
                    k = KoniecZaznamu{};
        const bool hore = z.ref == QLatin1String("hore");
        if (z._kontura.value_or(false)) {
            for (auto &k : konce)
                if (!je(k.typ, "rovny") && !je(k.typ, "sikmy"))
                    k = KoniecZaznamu{};
            for (int i = 0; i < 2; ++i) {
                const KoniecZaznamu &k = konce[i];
                if (!je(k.typ, "sikmy") || !(z.H > 0))
                    continue;
                const double dx = k.dx.value_or(k.x_hore - k.x_dole);
                if (celny) {
                    P[i]->kz = sklon(dx / z.H);
                    P[i]->a = k.x_dole;
                } else if (code == QLatin1String("L") && z.plocha == QLatin1String("u")) {
                    P[i]->ky = sklon(hore ? -dx / z.H : dx / z.H);
                    P[i]->a = hore ? k.x_hore : k.x_dole;
                }
            }
            continue;
        }
        if (std::any_of(konce.begin(), konce.end(), [](const KoniecZaznamu &k) { return !k.typ; }) && !rura &&
            !z.sedlo) {
            r.kontrola << QStringLiteral("pohľad ") + z.vid +
                              QStringLiteral(
                                  ": koniec dielu nie je rovný ani jednoduchý šikmý rez (výrez?) — ručne");
            continue;
        }
        int pouzite = 0;
        for (const auto &k : konce)
            if (je(k.typ, "lomeny") && k.body)
                for (const BodObrysu &q : *k.body)
                    if (std::abs(q.r) > 1e-9)
                        ++pouzite;
        if (z.obluky > pouzite && !rura && !z.sedlo) {
            r.kontrola << QStringLiteral("pohľad ") + z.vid +
                              QStringLiteral(": oblúk v obryse mimo koncov dielu — ručne");
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            const KoniecZaznamu &k = konce[i];
            const double dx = k.dx.value_or(k.x_hore - k.x_dole);
            if (!k.typ)
                continue;
            urcene[i] = true;
            if (je(k.typ, "pokos"))
                continue;
            if (je(k.typ, "lomeny") && celny && rozsah_ky[i] && k.body && !k.body->empty() &&
                std::all_of(k.body->begin(), k.body->end(), [&](const BodObrysu &p) {
                    return rozsah_ky[i]->first - 1.0 <= p.x && p.x <= rozsah_ky[i]->second + 1.0;
                }))
                continue;
            if (je(k.typ, "lomeny")) {
                if (!plocha_ak)
                    continue;
                auto *e = najdi(lomene, *plocha_ak);
                if (!e) {
                    lomene.emplace_back(*plocha_ak, std::array<std::optional<Obrys>, 2>{});
                    e = &lomene.back().second;
                }
                (*e)[i] = k.body;
                continue;
            }
            if (rura && !sedla[i].empty())
                continue;
            const bool sikmy = je(k.typ, "sikmy") && z.H > 0;
            if (rura) {
                stredy[i].push_back((k.x_dole + k.x_hore) / 2.0);
                if (sikmy) {
                    if (celny)
                        P[i]->kz = sklon(dx / z.H);
                    else
                        P[i]->ky = sklon(hore ? -dx / z.H : dx / z.H);
                }
                continue;
            }
            if (sikmy) {
                if (celny) {
                    P[i]->kz = sklon(dx / z.H);
                    P[i]->a = k.x_dole;
                } else {
                    P[i]->ky = sklon(hore ? -dx / z.H : dx / z.H);
                    P[i]->a = hore ? k.x_hore : k.x_dole;
                }
            }
        }
    }
}

// Wedge saddles, then the tube ends.
void VyhodnotenieRezov::faza_konce_rury()
{
    for (int i = 0; i < 2; ++i)
        klin[i] = !sedla[i].empty() &&
                  std::all_of(sedla[i].begin(), sedla[i].end(), [](const SedloKonca &s) { return s.klin; });
    const char *kde[2] = {"začiatku", "konci"};
    // Tube ends settled by a spike or by a prism that another view confirms.
    for (int i = 0; i < 2 && rura; ++i) {
        if (!spice[i].empty() && (sedla[i].empty() || klin[i])) {
            if (!sedla[i].empty()) {
                sedla[i].clear();
                klin_zahodeny = true;
            }
            prizmy[i] = spice[i].front();
            urcene[i] = true;
            const double x_os = prizmy[i]->x(h / 2.0, h / 2.0);
            bool spor = !P[i]->rovny();
            spor = spor || std::any_of(stredy[i].begin(), stredy[i].end(),
                                       [&](double x) { return std::abs(x - x_os) > 1.0; });
            for (size_t q = 1; !spor && q < spice[i].size(); ++q)
                spor = std::abs(spice[i][q].x(h / 2.0, h / 2.0) - x_os) > 1.0;
            if (spor)
                r.kontrola << QStringLiteral("rúra: špic na ") + QString::fromUtf8(kde[i]) +
                                  QStringLiteral(" nesedí s iným pohľadom — ručne");
        } else if (!urcene[i] && (sedla[i].empty() || klin[i])) {
            for (const Prizma &c : prizmy_k[i])
                if (_prizma_potvrdena(c, zaznamy, h / 2.0, ri_)) {
                    prizmy[i] = c;
                    break;
                }
            urcene[i] = prizmy[i].has_value();
            if (prizmy[i] && !sedla[i].empty()) {
                sedla[i].clear();
                klin_zahodeny = true;
            }
        }
    }
    if (rura && ((!urcene[0] && sedla[0].empty()) || (!urcene[1] && sedla[1].empty())))
        r.kontrola << QStringLiteral("koniec rúry nie je v žiadnom pohľade rovný ani šikmý rez — ručne");

    if (rura) {
        const double R = h / 2.0;
        for (int i = 0; i < 2; ++i) {
            if (stredy[i].empty() || !sedla[i].empty())
                continue;
            const auto [mn, mx] = std::minmax_element(stredy[i].begin(), stredy[i].end());
            if (*mx - *mn > 1.0)
                r.kontrola << QStringLiteral("rúra: pohľady nesedia na ") + QString::fromUtf8(kde[i]) +
                                  QStringLiteral(" (x na osi ") + cisla::f(*mn, 1) + QStringLiteral(" / ") +
                                  cisla::f(*mx, 1) + QStringLiteral(") — ručne");
            double xc = 0.0;
            for (double x : stredy[i])
                xc += x;
            xc /= static_cast<double>(stredy[i].size());
            P[i]->a = xc - (P[i]->kz + P[i]->ky) * R;
        }
    }
}

void VyhodnotenieRezov::faza_povolene()
{
    // x positions where an edge drawn across a view is explained.
    std::vector<double> hlbky;
    if (code == QLatin1String("I"))
        hlbky = {0, (b - tw) / 2, (b + tw) / 2, b};
    else if (code == QLatin1String("U"))
        hlbky = {0, tw, b};
    else if (code == QLatin1String("L"))
        hlbky = {0, tf, b};
    else if (code == QLatin1String("M"))
        hlbky = {0, tw, b - tw, b};
    else if (rura)
        hlbky = {0, b / 2, b};
    else
        hlbky = {0, b};
    std::vector<double> vysky{0, tf, h - tf, h};
    if (rura)
        vysky.push_back(h / 2);
    for (const Rez *p : P)
        for (double zz : vysky)
            for (double yy : hlbky)
                povolene.push_back(p->x(zz, yy));
    for (const auto &[f, dvojica] : lomene)
        for (const auto &o : dvojica)
            if (o)
                for (const BodObrysu &p : *o)
                    povolene.push_back(p.x);
    for (const auto &[f, o] : kontury)
        for (const BodObrysu &p : o)
            povolene.push_back(p.x);
}

void VyhodnotenieRezov::faza_skratene_pasnice()
{
    // Flanges that stop short of the web end.
    const KoniecVPase koniec_v_pase = [&](int i, const QString &f) -> std::optional<double> {
        const Rez &p = *P[i];
        if (std::abs(p.ky) > 1e-6)
            return std::nullopt;
        const double z0 = f == QLatin1String("u") ? 0.0 : h - tf, z1 = f == QLatin1String("u") ? tf : h;
        const double a = p.x(z0, 0.0), c = p.x(z1, 0.0);
        return i == 0 ? std::max(a, c) : std::min(a, c);
    };
    if (code == QLatin1String("I") || code == QLatin1String("U")) {
        for (const Zaznam &z : zaznamy) {
            for (const char *fc : {"u", "o"}) {
                const QString f = QString::fromLatin1(fc);
                const auto &rozsah = f == QLatin1String("u") ? z.pasnice.u : z.pasnice.o;
                if (!rozsah)
                    continue;
                const auto [xa, xb] = *rozsah;
                std::array<std::optional<Obrys>, 2> lv{};
                if (const auto *e = najdi(lomene, QStringLiteral("v")))
                    lv = *e;
                const auto x0_ = koniec_v_pase(0, f), x1_ = koniec_v_pase(1, f);
                auto slot = [&]() -> std::array<std::optional<double>, 2> & {
                    if (auto *e = najdi(skrat, f))
                        return *e;
                    skrat.emplace_back(f, std::array<std::optional<double>, 2>{});
                    return skrat.back().second;
                };
                if (x0_ && (!lv[0] || lv[0]->empty()) && xa > *x0_ + 1.0)
                    slot()[0] = xa;
                if (x1_ && (!lv[1] || lv[1]->empty()) && xb < *x1_ - 1.0)
                    slot()[1] = xb;
            }
        }
        if (lomene.empty())
            _konce_pasnic_z_hran(r, zaznamy, skrat, koniec_v_pase, povolene);
    }
    for (const auto &[f, s] : skrat)
        for (const auto &x : s)
            if (x)
                povolene.push_back(*x);
}

void VyhodnotenieRezov::faza_oblukov()
{
    // x ranges of arcs and slanted edges of shaped ends.
    for (const auto &[f, dvojica] : lomene)
        for (const auto &o : dvojica) {
            if (!o)
                continue;
            for (size_t j = 0; j + 1 < o->size(); ++j) {
                const BodObrysu &p = (*o)[j], &q = (*o)[j + 1];
                if (std::abs(p.r) > 1e-9 || (std::abs(p.x - q.x) > 1e-6 && std::abs(p.y - q.y) > 1e-6))
                    v_obluku.push_back(_rozsah_x(
                        {BodObrysu{p.x, p.y, p.r, std::nullopt}, BodObrysu{q.x, q.y, 0.0, std::nullopt}}));
            }
        }
}

// Edges drawn across the views that the cut shape does not explain.
void VyhodnotenieRezov::faza_hrany()
{
    auto v_rozsahu = [](const auto &rozsahy, double x, double tol) {
        return std::any_of(rozsahy.begin(), rozsahy.end(), [&](const auto &e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, std::pair<double, double>>)
                return e.first - tol <= x && x <= e.second + tol;
            else
                return e && e->first - tol <= x && x <= e->second + tol;
        });
    };
    auto povolena = [&](double x) {
        return std::any_of(povolene.begin(), povolene.end(),
                           [&](double q) { return std::abs(x - q) <= 1.5; });
    };
    const RezRury rz0 = prizmy[0] ? RezRury{*prizmy[0]} : RezRury{zac};
    // Visible edges, each view up to its first unexplained edge.
    for (const Zaznam &z : zaznamy) {
        if (z._kontura.value_or(false))
            continue;
        std::map<double, std::vector<double>> y_hran;
        if (z.hrany_xy)
            for (const auto &[xh, yh] : *z.hrany_xy)
                y_hran[cisla::zaokruhli(xh, 6)].push_back(yh);
        const RezRury rz1 = prizmy[1] ? RezRury{*prizmy[1]} : RezRury{kon};
        for (double xr : z.hrany) {
            if (z.sedlo && std::min(xr, r.dlzka - xr) <= h + 1)
                continue;
            if (v_rozsahu(v_obluku, xr, 1.5) || v_rozsahu(rozsah_ky, xr, 0.5) || v_rozsahu(pokos, xr, 0.5))
                continue;
            if (rura) {
                const auto it = y_hran.find(cisla::zaokruhli(xr, 6));
                if (it != y_hran.end() && std::any_of(it->second.begin(), it->second.end(), [&](double y) {
                        return na_reze_rury(rz0, rz1, h / 2.0, ri_, xr, y, celny_pohlad(z.plocha), z.ref,
                                            z.H);
                    }))
                    continue;
            }
            if (povolena(xr))
                continue;
            r.kontrola << QStringLiteral("pohľad ") + z.vid + QStringLiteral(": hrana na x≈") + cele(xr) +
                              QStringLiteral(" nesedí s tvarom rezu (výrez/zárez?) — ručne");
            break;
        }
    }
    // Hidden edges of the other flange, every view.
    for (const Zaznam &z : zaznamy) {
        if (!z.skryte)
            continue;
        QStringList zle;
        int pocet = 0;
        for (double x : *z.skryte)
            if (!povolena(x) && !v_rozsahu(v_obluku, x, 1.5) && ++pocet <= 5)
                zle << cele(x);
        if (pocet > 0)
            r.kontrola << QStringLiteral("pohľad ") + z.vid +
                              QStringLiteral(": skrytá hrana druhej pásnice x≈") +
                              zle.join(QStringLiteral(", ")) + QStringLiteral(" — neznámy tvar, ručne");
    }
}

// The cut record: tube ends, shaped ends, or the plane cuts with their
// outlines, length check and angles.
void VyhodnotenieRezov::faza_vysledok()
{
    if (rura) {
        const bool sedlo_text = sedlo && (!sedla[0].empty() || !sedla[1].empty() || !klin_zahodeny);
        _rura_vysledok(r, zac, kon, sedla, sedlo_text, prizmy);
        return;
    }
    auto zlozeny = [](const Rez &p) { return std::abs(p.kz) > 1e-6 && std::abs(p.ky) > 1e-6; };
    for (const Rez *p : P)
        if (zlozeny(*p))
            r.kontrola << QStringLiteral("zložený šikmý rez (v oboch pohľadoch naraz) — ručne");

    const MapaObrysov zaklad = obrysy(code, h, b, tw, zac, kon);
    MapaKontur ine;
    for (const auto &[f, k] : kontury)
        if (!_zhodny(k, najdi_obrys(zaklad, f)))
            ine.emplace_back(f, k);
    if (!lomene.empty() || !ine.empty() || !skrat.empty()) {
        _lomene_ak(r, lomene, zac, kon, ine, skrat, kontury_sur);
        return;
    }
    if (zac.rovny() && kon.rovny())
        return;

    MapaObrysov obr = obrysy(code, h, b, tw, zac, kon, tf);
    double L_rez = dlzka(obr);
    const double d = std::abs(L_rez - r.dlzka);
    if (1e-6 < d && d <= 0.1) {
        kon.a += r.dlzka - L_rez;
        obr = obrysy(code, h, b, tw, zac, kon, tf);
        L_rez = dlzka(obr);
    } else if (0.1 < d && d <= 0.500001 && r.zdroj == QLatin1String("Tekla")) {
        r.info << QStringLiteral("dĺžka z obrysu šikmých rezov ") + cisla::g(L_rez) +
                      QStringLiteral(" (kóta ") + cisla::g(r.dlzka) + QStringLiteral(" zaokrúhlená)");
        r.dlzka = cisla::zaokruhli(L_rez, 2);
    }
    if (std::abs(L_rez - r.dlzka) > 1.0)
        r.kontrola << QStringLiteral("šikmé rezy: dĺžka z obrysu ") + cisla::f(L_rez, 1) +
                          QStringLiteral(" ≠ ") + cisla::g(r.dlzka);

    MapaKontur zapis;
    for (const auto &[f, o] : obr) {
        Obrys v;
        for (const Bod &p : o)
            v.push_back(BodObrysu{p.x, p.y, 0.0, std::nullopt});
        zapis.emplace_back(f, v);
    }
    if (const auto zla = _vadny_obrys(zapis)) {
        r.kontrola << QStringLiteral("plocha ") + *zla +
                          QStringLiteral(": obrys z rovín rezu nie je platný (roviny sa pretínajú) — ručne");
        return;
    }
    r.ak.clear();
    for (const auto &[f, o] : zapis) {
        dxf_diery::Obrys obrys;
        for (const BodObrysu &p : o)
            obrys.emplace_back(p.x, p.y, 0.0);
        r.ak[f] = obrys;
    }
    const auto u = uhly(zac, kon);
    r.uhly = {u[0], u[1], u[2], u[3]};
    QStringList us;
    for (double a : u)
        us << cisla::g(a) + QStringLiteral("°");
    r.info << QStringLiteral("šikmý rez: uhly ") + us.join(QStringLiteral(" / ")) +
                  (zlozeny(zac) || zlozeny(kon) ? QStringLiteral(" (zložený rez)") : QString());
}

} // namespace

void vyhodnot_rezy(Vysledok &r, std::vector<Zaznam> &zaznamy, const KontextCitania *kontext)
{
    VyhodnotenieRezov v(r, zaznamy, kontext);
    v.faza_sedla();
    v.faza_kontury();
    v.faza_sikme_pasnice();
    v.faza_pokosy();
    v.faza_konce_pohladov();
    v.faza_konce_rury();
    if (v.kon.rovny())
        v.kon.a = r.dlzka;
    v.faza_povolene();
    v.faza_skratene_pasnice();
    v.faza_oblukov();
    v.faza_hrany();
    v.faza_vysledok();
}

} // namespace rezy
