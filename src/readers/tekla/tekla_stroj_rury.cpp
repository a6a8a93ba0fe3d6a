#include "readers/tekla/tekla_stroj_rury.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_jakly.h"
#include "readers/tekla/tekla_ohyby.h"
#include "readers/tekla/tekla_rury.h"
#include "readers/tekla/tekla_strbiny.h"
#include "readers/tekla/tekla_stroj_diery.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace tekla_dxf {

bool faza_rury_vstup(Stroj &st)
{
    if (st.code != QLatin1String("RO") || st.desatinne)
        return true;
    if (st.r.dlzka > 0.0 && _ohyb_rury(st.r, st.vs, st.mierka))
        return false;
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
    if (r.dlzka > 0.0 && std::abs(r.dlzka - D) >= 0.05)
        veta += QStringLiteral("; kusovník %1").arg(cisla::g(r.dlzka));
    r.info << veta;
    r.dlzka = D;
    r.h = st.h = D;
    r.ak.clear();
    r.ak[QStringLiteral("v")] = dxf_diery::Obrys{{0.0, R, R}, {D, R, R}};
    return false;
}

void konce_zaznamu(const Stroj &st, const PouzityPohlad &e, dxf_diery::Zaznam &z)
{
    const Pohlad11 &p = *e.p;
    if (st.code == QLatin1String("M") &&
        (e.plocha == QLatin1String("v") || (e.plocha == QLatin1String("f") && std::abs(st.h - st.b) < 0.5))) {
        std::array<std::optional<dxf_diery::PokosHlbka>, 2> ph;
        const double r_o = st.r.r != 0.0 ? st.r.r : 2.0 * st.tw_t;
        for (int i = 0; i < 2; ++i) {
            const auto pk = _pokos_jakla(p, *e.tv, i, st.b, r_o);
            if (!pk)
                continue;
            const std::optional<double> xk =
                i == 0 ? std::optional<double>(0.0) : st.realne_x(p, e.posuny, p.x(p.X1));
            if (!xk)
                continue;
            ph[std::size_t(i)] =
                dxf_diery::PokosHlbka{cisla::zaokruhli(*xk, 2), cisla::zaokruhli(pk->w * p.s, 2), pk->predna_kratsia};
        }
        z.pokos_hlbka = ph;
        return;
    }
    if (st.code != QLatin1String("RO") && st.code != QLatin1String("RU"))
        return;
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

void tvary_koncov(Stroj &st, const PouzityPohlad &e, rezy::KoncePohladu &konce)
{
    if (st.code == QLatin1String("RO") || st.code == QLatin1String("RU")) {
        konce.first = _spic_rury(konce.first, *e.p, 0);
        konce.second = _spic_rury(konce.second, *e.p, 1);
    } else if (st.code == QLatin1String("M") && e.plocha == QLatin1String("f")) {
        _hranol_cez_hlbku(st.r, *e.tv, *e.p, konce, st.tw_t);
    }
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

void vyrezy_jakla(Stroj &st)
{
    st.vyrezy_m.clear();
    st.vyrezy_sm.clear();
    if (st.code != QLatin1String("M"))
        return;
    dxf_diery::Vysledok &r = st.r;
    const RealneX rx = [&st](const Pohlad11 &p, const Posuny &pos, double x) { return st.realne_x(p, pos, x); };
    st.vyrezy_m = _vyrezy_konca_m(r, st.pp, st.tw_t, rx);
    if (!st.vyrezy_m.empty())
        for (dxf_diery::Zaznam &z : st.zaznamy) {
            std::erase_if(z.hrany, [&](double x) {
                return std::any_of(st.vyrezy_m.begin(), st.vyrezy_m.end(),
                                   [x](const VyrezKonca &v) { return std::abs(x - v.xc) <= 0.6; });
            });
            // a shaped end the cut-out drew is the straight end of the part
            for (const VyrezKonca &v : st.vyrezy_m) {
                dxf_diery::KoniecZaznamu &k = z.konce[std::size_t(v.i == 0 ? 0 : 1)];
                const double xe = v.i == 0 ? 0.0 : r.dlzka;
                if (!k.typ || *k.typ != QLatin1String("lomeny") || !k.body || k.body->empty())
                    continue;
                const bool z_vyrezu = std::all_of(k.body->begin(), k.body->end(), [&](const rezy::BodObrysu &q) {
                    return std::abs(q.x - xe) <= 0.6 || std::abs(q.x - v.xc) <= 0.6;
                });
                if (z_vyrezu)
                    k = dxf_diery::KoniecZaznamu{QStringLiteral("rovny"), xe, xe, std::nullopt, 0.0};
            }
        }
    st.vyrezy_sm = _vyrezy_stredu_m(r, st.pp, st.tw_t, rx);
    if (!st.vyrezy_sm.empty())
        for (dxf_diery::Zaznam &z : st.zaznamy)
            std::erase_if(z.hrany, [&](double x) {
                return std::any_of(st.vyrezy_sm.begin(), st.vyrezy_sm.end(), [x](const VyrezStredu &v) {
                    return std::abs(x - v.xa_r) <= 0.6 || std::abs(x - v.xb_r) <= 0.6;
                });
            });
}

void faza_vyrezy_jakla(Stroj &st)
{
    dxf_diery::Vysledok &r = st.r;
    if (!st.vyrezy_m.empty() && r.kontrola.isEmpty()) {
        const auto ak = _ak_vyrezov_m(r, st.vyrezy_m);
        if (!ak) {
            r.kontrola << QStringLiteral("výrez pri konci jäkla spolu so šikmým / tvarovaným koncom — ručne");
        } else {
            r.ak = *ak;
            QStringList popis;
            for (const VyrezKonca &v : st.vyrezy_m)
                popis << QStringLiteral("%1 po x=%2")
                             .arg(v.i == 0 ? QStringLiteral("začiatok") : QStringLiteral("koniec"), cisla::g(v.xc));
            r.info << QStringLiteral("výrez pri konci jäkla: %1 — obrys AK v NC1").arg(popis.join(QStringLiteral(", ")));
        }
    }
    if (!st.vyrezy_sm.empty() && r.kontrola.isEmpty()) {
        if (const auto prekryv = _prekryv_vyrezov_stredu(st.vyrezy_sm)) {
            r.kontrola << *prekryv;
            return;
        }
        if (const auto dovod = _ak_vyrezov_stredu_m(r, st.vyrezy_sm)) {
            r.kontrola << QStringLiteral("výrez v strede dĺžky jäkla: %1 — ručne").arg(*dovod);
        } else {
            QStringList popis;
            for (std::size_t k = 0; k < st.vyrezy_sm.size() && k < 4; ++k)
                popis << QStringLiteral("x %1–%2").arg(cisla::g(st.vyrezy_sm[k].xa_r), cisla::g(st.vyrezy_sm[k].xb_r));
            r.info << QStringLiteral("výrezy v strede dĺžky jäkla: %1%2 — zárezy / otvory v obrysoch stien")
                          .arg(popis.join(QStringLiteral(", ")),
                               st.vyrezy_sm.size() > 4 ? QStringLiteral(" …") : QString());
        }
    }
}

void faza_hrany_stien(Stroj &st)
{
    st.hrany_stien = HranyStien{};
    if (st.code != QLatin1String("M"))
        return;
    const RealneX rx = [&st](const Pohlad11 &p, const Posuny &pos, double x) { return st.realne_x(p, pos, x); };
    st.hrany_stien = _hrany_stien_m(st.pp, st.tw_t, rx);
}

std::set<std::size_t> sustredne_jakla(Stroj &st, const PouzityPohlad &e, std::vector<KruhTyp> &kruhy)
{
    std::set<std::size_t> do_h;
    if (e.plocha != QLatin1String("f"))
        return do_h;
    dxf_diery::Vysledok &r = st.r;
    const Pohlad11 &p = *e.p;
    const std::vector<double> &Ev = st.hrany_stien.v, &Eh = st.hrany_stien.h;
    auto d_ = [&](const KruhTyp &k) { return double(cisla::zaokruhli_cele(4.0 * k.r * p.s)) / 2.0; };
    auto xr = [&](const KruhTyp &k) { return st.realne_x(p, e.posuny, p.x(k.cx)); };
    // the dashed far end of a hole drawn as a full circle
    std::vector<KruhTyp> ostatne;
    for (const KruhTyp &c : kruhy) {
        bool koniec = false;
        if (!_plna(c.typ) && c.typ != HIDDEN_KRIZ) {
            const double t = 0.02 * c.r + 0.001;
            const bool plny = std::any_of(kruhy.begin(), kruhy.end(), [&](const KruhTyp &k) {
                return _plna(k.typ) && std::hypot(k.cx - c.cx, k.cy - c.cy) <= t && std::abs(k.r - c.r) <= t;
            });
            const auto x = xr(c);
            koniec = plny && x && (_hrany_diery(Ev, *x, d_(c)) || !_hrany_diery(Eh, *x, d_(c)));
        }
        if (!koniec)
            ostatne.push_back(c);
    }
    kruhy = std::move(ostatne);
    std::vector<std::pair<std::pair<double, double>, QString>> zaznamy;
    for (std::size_t i1 = 0; i1 < kruhy.size(); ++i1)
        for (std::size_t i2 = 0; i2 < kruhy.size(); ++i2) {
            const KruhTyp &c1 = kruhy[i1], &c2 = kruhy[i2];
            if (i1 == i2 || !_plna(c1.typ) || !_plna(c2.typ) || !(c1.r > 1.2 * c2.r) ||
                std::hypot(c1.cx - c2.cx, c1.cy - c2.cy) * p.s > 1.5)
                continue;
            const auto x1 = xr(c1), x2 = xr(c2);
            const double d1 = d_(c1), d2 = d_(c2);
            bool vpredu = false, vzadu = false;
            if (x1 && x2) {
                vpredu = _hrany_diery(Ev, *x1, d1) || _hrany_diery(Eh, *x2, d2);
                vzadu = _hrany_diery(Eh, *x1, d1) || _hrany_diery(Ev, *x2, d2);
            }
            bool vacsia_vpredu;
            QString dovod;
            if (vpredu != vzadu) {
                vacsia_vpredu = vpredu;
                dovod = QStringLiteral("podľa hrán dier v pohľade zhora");
            } else if (r.zdroj == QLatin1String("Tekla")) {
                vacsia_vpredu = false;
                dovod = QStringLiteral("Tekla kreslí väčšiu dieru zadnej steny plnou kružnicou");
            } else {
                vacsia_vpredu = true;
                dovod = QStringLiteral("menšia je vidieť cez väčšiu (skutočný pohľad)");
            }
            do_h.insert(vacsia_vpredu ? i2 : i1);
            const auto z = std::pair{vacsia_vpredu ? std::pair{d1, d2} : std::pair{d2, d1}, dovod};
            if (std::find(zaznamy.begin(), zaznamy.end(), z) == zaznamy.end())
                zaznamy.push_back(z);
        }
    for (const auto &[dd, dovod] : zaznamy)
        r.info << QStringLiteral("jäkel: sústredné diery — Ø%1 v prednej stene (v), Ø%2 v zadnej (h), %3")
                      .arg(cisla::g(dd.first), cisla::g(dd.second), dovod);
    return do_h;
}

std::set<std::size_t> za_vacsou_kruhy(const Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy)
{
    std::set<std::size_t> out;
    if (e.plocha != QLatin1String("p") || st.r.zdroj == QLatin1String("Tekla"))
        return out;
    const double s = e.p->s;
    for (std::size_t i1 = 0; i1 < kruhy.size(); ++i1)
        for (std::size_t i2 = 0; i2 < kruhy.size(); ++i2) {
            const KruhTyp &c1 = kruhy[i1], &c2 = kruhy[i2];
            if (i1 != i2 && _plna(c1.typ) && _plna(c2.typ) && c1.r > 1.2 * c2.r &&
                std::hypot(c1.cx - c2.cx, c1.cy - c2.cy) * s <= 1.5)
                out.insert(i2);
        }
    return out;
}

void faza_steny_jakla(Stroj &st)
{
    if (st.code != QLatin1String("M"))
        return;
    dxf_diery::Vysledok &r = st.r;
    const RealneX rx = [&st](const Pohlad11 &p, const Posuny &pos, double x) { return st.realne_x(p, pos, x); };
    _steny_m(st, rx);
    if (std::any_of(st.pp.begin(), st.pp.end(), [](const PouzityPohlad &e) { return e.plocha == QLatin1String("p"); }))
        return;
    std::set<double> dd;
    for (const dxf_diery::Diera &q : r.diery) {
        if (q.plocha != QLatin1String("v") || q.d < 9.0)
            continue;
        const bool vzadu_vacsia = std::any_of(r.diery.begin(), r.diery.end(), [&](const dxf_diery::Diera &z) {
            return z.plocha == QLatin1String("h") && z.d > q.d && std::abs(z.x - q.x) <= 1.5 && std::abs(z.y - q.y) <= 1.5;
        });
        if (!vzadu_vacsia)
            dd.insert(q.d);
    }
    if (dd.empty())
        return;
    QStringList p;
    for (double d : dd)
        p << cisla::g(d);
    r.varovania << QStringLiteral("jäkel: len čelný pohľad — či diery Ø%1 idú aj cez zadnú stenu, výkres nehovorí — overiť")
                       .arg(p.join(QLatin1Char('/')));
}

} // namespace tekla_dxf
