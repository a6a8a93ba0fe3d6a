// What the part-level phases of the engine make of the features of I and U
// sections: edges at notch ends and flange gaps cleaned out of the cut
// records before the cut evaluation; afterwards notches, flange pieces,
// narrowed flanges, flange cut-outs and the UNP flange width written into the
// outlines.
#include "readers/tekla/tekla_stroj_prierezy.h"

#include "core/cisla.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

using dxf_diery::Vysledok;
using dxf_diery::Zaznam;
using rezy::Zarez;

namespace {

bool i_alebo_u(const QString &code)
{
    return code == QLatin1String("I") || code == QLatin1String("U");
}

double zaokr(double x, int n)
{
    return cisla::zaokruhli(x, n);
}

std::vector<Zarez> rozne(std::vector<Zarez> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// The face's outline, or the full rectangle of width W when it has none.
rezy::Obrys zaklad(const Stroj &st, const QString &f, double W)
{
    const auto it = st.r.ak.find(f);
    if (it != st.r.ak.end() && !it->second.empty())
        return na_obrys(it->second);
    const double L = st.r.dlzka;
    return {{0.0, 0.0, 0.0, {}}, {L, 0.0, 0.0, {}}, {L, W, 0.0, {}}, {0.0, W, 0.0, {}}};
}

struct Box
{
    double xa = 1e300, xb = -1e300, ya = 1e300, yb = -1e300;
};

Box box(const dxf_diery::Obrys &o)
{
    Box m;
    for (const dxf_diery::Bod &q : o) {
        m.xa = std::min(m.xa, q.x);
        m.xb = std::max(m.xb, q.x);
        m.ya = std::min(m.ya, q.y);
        m.yb = std::max(m.yb, q.y);
    }
    return m;
}

bool ma_obluk(const dxf_diery::Obrys &o)
{
    return std::any_of(o.begin(), o.end(), [](const dxf_diery::Bod &q) { return q.r && std::abs(*q.r) > 1e-9; });
}

// Which flange a 4-point web cut-out touches: (edge 0, "u") at the bottom
// flange's inner face, (1, "o") at the top one's.
std::optional<std::pair<int, QString>> pasnica_vyrezu(const Stroj &st, const Box &m)
{
    if (std::abs(m.ya - st.tf_t) <= 0.6)
        return std::pair{0, QStringLiteral("u")};
    if (std::abs(m.yb - (st.h - st.tf_t)) <= 0.6)
        return std::pair{1, QStringLiteral("o")};
    return std::nullopt;
}

// Shortest text that reads back to the same number, a whole number with ".0".
QString cislo_zoznamu(double x)
{
    QString t = QString::number(x, 'g', QLocale::FloatingPointShortest);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
        t += QStringLiteral(".0");
    return t;
}

} // namespace

// ------------------------------------------------------------------ before the cut evaluation

void faza_cistenie(Stroj &st)
{
    Vysledok &r = st.r;
    if (!st.zarezy_pl.empty()) {
        std::vector<double> hr_zar;
        for (const auto &[f, zz] : st.zarezy_pl)
            for (const Zarez &q : zz) {
                hr_zar.push_back(q.x1);
                hr_zar.push_back(q.x2);
            }
        for (Zaznam &z : st.zaznamy) {
            // an edge near a notch end that stays within a flange's thickness
            auto len_v_pasnici = [&st, &z](double x) {
                if (z.plocha != QLatin1String("v") && z.plocha != QLatin1String("f"))
                    return true;
                if (!z.hrany_y)
                    return true;
                const auto it = z.hrany_y->find(zaokr(x, 1));
                if (it == z.hrany_y->end())
                    return true;
                return it->second.second <= st.tf_t + 0.6 || it->second.first >= z.H - st.tf_t - 0.6;
            };
            z.hrany.erase(std::remove_if(z.hrany.begin(), z.hrany.end(),
                                         [&](double x) {
                                             return std::any_of(hr_zar.begin(), hr_zar.end(),
                                                                [&](double xz) { return std::abs(x - xz) <= 0.6; }) &&
                                                    len_v_pasnici(x);
                                         }),
                          z.hrany.end());
        }
    }
    st.medzery_pl.clear();
    st.ik_na_zarez.clear();
    if (!i_alebo_u(st.code) || st.prerusenia_pl.empty())
        return;
    auto prerusena = [&st](const QString &f, double xa, double xb) {
        const auto it = st.prerusenia_pl.find(f);
        if (it == st.prerusenia_pl.end())
            return false;
        const auto &xs = it->second;
        auto blizko = [&xs](double x) {
            return std::any_of(xs.begin(), xs.end(), [&](double v) { return std::abs(v - x) <= 0.6; });
        };
        return blizko(xa) && blizko(xb);
    };
    for (const Zarez &q : rozne(st.zarezy_st)) {
        const QString f = q.okraj == 0 ? QStringLiteral("u") : QStringLiteral("o");
        if (prerusena(f, q.x1, q.x2))
            st.medzery_pl[f].emplace_back(q.x1, q.x2);
    }
    if (const auto it = r.ik.find(QStringLiteral("v")); it != r.ik.end())
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const dxf_diery::Obrys &obr = it->second[i];
            const Box m = box(obr);
            const auto pas = pasnica_vyrezu(st, m);
            if (!pas || obr.size() != 4 || ma_obluk(obr) || !prerusena(pas->second, m.xa, m.xb))
                continue;
            st.medzery_pl[pas->second].emplace_back(m.xa, m.xb);
            Zarez zr;
            zr.x1 = m.xa;
            zr.x2 = m.xb;
            zr.okraj = pas->first;
            zr.d = pas->first == 0 ? m.yb : st.h - m.ya;
            st.ik_na_zarez.push_back({i, zr});
        }
    if (st.medzery_pl.empty())
        return;
    std::vector<double> hr_m;
    for (const auto &[f, mm] : st.medzery_pl)
        for (const auto &[a, c] : mm) {
            hr_m.push_back(a);
            hr_m.push_back(c);
        }
    for (Zaznam &z : st.zaznamy)
        z.hrany.erase(std::remove_if(z.hrany.begin(), z.hrany.end(),
                                     [&](double x) {
                                         return std::any_of(hr_m.begin(), hr_m.end(),
                                                            [&](double xm) { return std::abs(x - xm) <= 0.6; });
                                     }),
                      z.hrany.end());
}

// ------------------------------------------------------------------ after the cut evaluation

void faza_zarezy(Stroj &st)
{
    Vysledok &r = st.r;
    const QString V = QStringLiteral("v");
    // notches of the flanges
    if (!st.zarezy_pl.empty() && r.kontrola.isEmpty())
        for (const auto &[f, zz] : st.zarezy_pl)
            r.ak[f] = do_ak(rezy::vloz_zarezy(zaklad(st, f, st.b), rozne(zz), st.b));
    // a notch from the web edge must go on through the flange beside it
    const std::vector<Zarez> zar_st = rozne(st.zarezy_st);
    for (const Zarez &q : zar_st) {
        const QString f = q.okraj == 0 ? QStringLiteral("u") : QStringLiteral("o");
        const auto itz = st.zarezy_pl.find(f);
        const bool pokracuje = itz != st.zarezy_pl.end() && std::any_of(itz->second.begin(), itz->second.end(), [&](const Zarez &z_) {
                                   return std::abs(z_.x1 - q.x1) <= 0.6 && std::abs(z_.x2 - q.x2) <= 0.6;
                               });
        const auto itm = st.medzery_pl.find(f);
        const bool medzera = itm != st.medzery_pl.end() && std::any_of(itm->second.begin(), itm->second.end(), [&](const auto &m) {
                                 return std::abs(m.first - q.x1) <= 0.6 && std::abs(m.second - q.x2) <= 0.6;
                             });
        if (!pokracuje && !medzera) {
            r.kontrola << QStringLiteral("zárez z okraja stojiny x %1–%2 prerezáva pásnicu %3 — pásnica na viac kusov "
                                         "(viac obrysov AK), ručne")
                              .arg(cisla::g(q.x1), cisla::g(q.x2), f);
            break;
        }
    }
    if (!zar_st.empty() && r.kontrola.isEmpty())
        r.ak[V] = do_ak(rezy::vloz_zarezy(zaklad(st, V, st.h), zar_st, st.h));
    // web cut-outs that a flange notch continues through the web
    const auto ikv = r.ik.find(V);
    if (!st.zarezy_pl.empty() && r.kontrola.isEmpty() && i_alebo_u(st.code) && ikv != r.ik.end() &&
        !ikv->second.empty()) {
        const std::pair<double, double> pas_st = st.code == QLatin1String("I")
                                                     ? std::pair{(st.b - st.tw_t) / 2.0, (st.b + st.tw_t) / 2.0}
                                                     : std::pair{0.0, st.tw_t};
        std::vector<dxf_diery::Obrys> ostava;
        std::vector<std::optional<std::size_t>> nove_miesto;
        std::vector<Zarez> zar_v;
        for (const dxf_diery::Obrys &obr : ikv->second) {
            const Box m = box(obr);
            const auto pas = pasnica_vyrezu(st, m);
            bool cez = false;
            if (pas && obr.size() == 4 && !ma_obluk(obr)) {
                const auto itz = st.zarezy_pl.find(pas->second);
                cez = itz != st.zarezy_pl.end() &&
                      std::any_of(itz->second.begin(), itz->second.end(), [&](const Zarez &z_) {
                          return std::abs(z_.x1 - m.xa) <= 0.6 && std::abs(z_.x2 - m.xb) <= 0.6 &&
                                 ((z_.okraj == 0 && z_.d >= pas_st.second - 0.6) ||
                                  (z_.okraj == 1 && st.b - z_.d <= pas_st.first + 0.6));
                      });
            }
            if (cez) {
                Zarez zr;
                zr.x1 = m.xa;
                zr.x2 = m.xb;
                zr.okraj = pas->first;
                zr.d = pas->first == 0 ? m.yb : st.h - m.ya;
                zar_v.push_back(zr);
                nove_miesto.push_back(std::nullopt);
            } else {
                nove_miesto.push_back(ostava.size());
                ostava.push_back(obr);
            }
        }
        if (!zar_v.empty()) {
            std::sort(zar_v.begin(), zar_v.end());
            r.ak[V] = do_ak(rezy::vloz_zarezy(zaklad(st, V, st.h), zar_v, st.h));
            const auto n = zar_v.size();
            if (ostava.empty())
                r.ik.erase(V);
            else
                ikv->second = std::move(ostava);
            // the cut-outs under a flange gap keep pointing at their contour
            for (VyrezNaZarez &v : st.ik_na_zarez)
                if (v.ik)
                    v.ik = *v.ik < nove_miesto.size() ? nove_miesto[*v.ik] : std::nullopt;
            r.info << QStringLiteral("výrez v stojine + zárez pásnice cez stojinu → zárez od okraja v AK v (%1×)").arg(n);
        }
    }
    if (st.medzery_pl.empty() || !r.kontrola.isEmpty())
        return;
    // web cut-outs under a flange gap become notches from the web edge
    if (!st.ik_na_zarez.empty()) {
        std::vector<Zarez> zar;
        std::set<std::size_t> von;
        for (const VyrezNaZarez &v : st.ik_na_zarez) {
            zar.push_back(v.zarez);
            if (v.ik)
                von.insert(*v.ik);
        }
        std::sort(zar.begin(), zar.end());
        r.ak[V] = do_ak(rezy::vloz_zarezy(zaklad(st, V, st.h), zar, st.h));
        if (const auto it = r.ik.find(V); it != r.ik.end()) {
            std::vector<dxf_diery::Obrys> ostava;
            for (std::size_t i = 0; i < it->second.size(); ++i)
                if (!von.count(i))
                    ostava.push_back(it->second[i]);
            if (ostava.empty())
                r.ik.erase(it);
            else
                it->second = std::move(ostava);
        }
    }
    // a flange interrupted over its whole width falls into pieces
    for (const auto &[f, mm] : st.medzery_pl) {
        const auto kusy = rezy::rozdel_obrys(zaklad(st, f, st.b), mm);
        if (!kusy || kusy->empty()) {
            r.kontrola << QStringLiteral("pásnica %1 prerušená cez celú šírku — obrys sa nedá rozdeliť (oblúk), ručne")
                              .arg(f);
            continue;
        }
        r.ak[f] = do_ak(kusy->front());
        if (kusy->size() > 1) {
            auto &dalsie = r.ak_dalsie[f];
            dalsie.clear();
            for (std::size_t i = 1; i < kusy->size(); ++i)
                dalsie.push_back(do_ak((*kusy)[i]));
        }
        auto medzery = mm;
        std::sort(medzery.begin(), medzery.end());
        QStringList texty;
        for (const auto &[a, c] : medzery)
            texty << QStringLiteral("%1–%2").arg(cisla::g(a), cisla::g(c));
        r.info << QStringLiteral("pásnica %1 prerušená cez celú šírku (x %2) — %3 kusy, každý vlastný obrys AK")
                      .arg(f, texty.join(QStringLiteral(", ")))
                      .arg(kusy->size());
    }
}

void faza_zuzenie(Stroj &st)
{
    Vysledok &r = st.r;
    const double b = st.b;
    // flanges narrowed along their whole length
    if (!st.zuzenie_pl.empty() && r.kontrola.isEmpty())
        for (const auto &[f, kand] : st.zuzenie_pl) {
            const rezy::Obrys zakl = zaklad(st, f, b);
            double lo = 0.0, hi = b;
            std::vector<std::pair<QString, double>> plne_k;
            for (const ZuzenieKandidat &k : kand) {
                const auto rz = rezy::rozsah_na_vyske(zakl, k.y);
                if (!rz || std::none_of(k.kusy.begin(), k.kusy.end(), [&](const auto &s_) {
                        return s_.first <= rz->first + 0.6 && s_.second >= rz->second - 0.6;
                    }))
                    continue;
                if (k.plne)
                    plne_k.emplace_back(k.vid, k.y);
                else if (st.code != QLatin1String("U") && k.y < b / 2.0)
                    lo = std::max(lo, k.y);
                else
                    hi = std::min(hi, k.y);
            }
            if (!plne_k.empty()) {
                r.kontrola << QStringLiteral("pohľad %1: plná pozdĺžna hrana cez celú dĺžku pásnice %2 (y %3) — pásnica "
                                             "užšia? ručne")
                                  .arg(plne_k.front().first, f, cisla::g(plne_k.front().second));
                continue;
            }
            if (lo <= 1e-9 && hi >= b - 1e-9)
                continue;
            std::optional<rezy::Obrys> kus;
            const auto itz = st.zarezy_pl.find(f);
            const auto itd = r.ak_dalsie.find(f);
            if ((itz == st.zarezy_pl.end() || itz->second.empty()) && (itd == r.ak_dalsie.end() || itd->second.empty()))
                kus = rezy::orez_y(zakl, lo, hi);
            if (!kus || kus->size() < 3) {
                r.kontrola << QStringLiteral("pásnica %1 zúžená na y %2…%3 a zároveň tvarovaná (zárezy, kusy, oblúk) — "
                                             "ručne")
                                  .arg(f, cisla::g(lo), cisla::g(hi));
                continue;
            }
            r.ak[f] = do_ak(*kus);
            r.info << QStringLiteral("pásnica %1 zúžená po celej dĺžke na y %2…%3 (pozdĺžne hrany v pohľade na "
                                     "pásnicu) — obrys AK")
                          .arg(f, cisla::g(lo), cisla::g(hi));
        }
    // cut-outs inside the flanges
    if (!st.ik_pl.empty() && r.kontrola.isEmpty())
        for (const auto &[f, oo] : st.ik_pl) {
            auto &ik = r.ik[f];
            for (const rezy::Obrys &o : oo)
                ik.push_back(do_ak(o));
        }
    // UNP: the flange width from the slope lines of the web views
    for (const auto &[f, sirky] : st.sirky_unp) {
        if (sirky.empty())
            continue;
        double sucet = 0.0;
        for (double w : sirky)
            sucet += w;
        const double w = sucet / double(sirky.size());
        if (!r.kontrola.isEmpty() || std::abs(w - b) <= 1.0)
            continue;
        const auto [mn, mx] = std::minmax_element(sirky.begin(), sirky.end());
        if (*mx - *mn > 0.3 || !(0.0 < w && w < b)) {
            std::set<double> rozne_s(sirky.begin(), sirky.end());
            QStringList t;
            for (double x : rozne_s)
                t << cislo_zoznamu(x);
            r.kontrola << QStringLiteral("UNP: šírka pásnice %1 zo sklonu nejednoznačná ([%2]) — ručne")
                              .arg(f, t.join(QStringLiteral(", ")));
            continue;
        }
        const auto it = r.ak.find(f);
        const bool ma = it != r.ak.end() && !it->second.empty();
        if (ma) {
            const auto &pts = it->second;
            const bool pas = pts.size() == 4 && std::all_of(pts.begin(), pts.end(), [&](const dxf_diery::Bod &q) {
                                 return std::abs(q.y) < 1e-6 || std::abs(q.y - b) < 1e-6;
                             });
            if (!pas) {
                r.kontrola << QStringLiteral("UNP: pásnica %1 zúžená na %2 a zároveň tvarovaná — ručne")
                                  .arg(f, cisla::g(w));
                continue;
            }
        }
        double x0 = 0.0, x1 = r.dlzka;
        if (ma) {
            x0 = 1e300;
            x1 = -1e300;
            for (const dxf_diery::Bod &q : it->second) {
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
            }
        }
        const double w1 = zaokr(w, 1);
        r.ak[f] = {{x0, 0.0, 0.0}, {x1, 0.0, 0.0}, {x1, w1, 0.0}, {x0, w1, 0.0}};
        r.info << QStringLiteral("UNP: pásnica %1 zúžená na šírku %2 (z čiar sklonu 8 % v čelnom pohľade)")
                      .arg(f, cisla::g(w));
    }
}

} // namespace tekla_dxf
