#include "readers/tekla/tekla_stroj_diery.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_zahlbenia.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tekla_dxf {

using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {

bool je(const QString &code, std::initializer_list<const char *> kody)
{
    return std::any_of(kody.begin(), kody.end(), [&](const char *k) { return code == QLatin1String(k); });
}

double na_pol_mm(double v)
{
    return double(cisla::zaokruhli_cele(v * 2.0)) / 2.0;
}

bool od_spodu(const PouzityPohlad &e)
{
    return !e.ref || *e.ref == QLatin1String("dole");
}

// Real y of a drawn y of the view, from the edge the view measures from.
double y_diery(const Stroj &st, const PouzityPohlad &e, double cy)
{
    const double yk = e.p->yr(cy);
    const double y = od_spodu(e) ? yk : e.p->vyska_r() - yk;
    return cisla::zaokruhli(y, st.desatinne.value_or(1));
}

double cislo_bodka(QString s)
{
    return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool mimo_pohladu(const Pohlad11 &p, double cx, double cy, double r)
{
    return cx + r < p.X0 - 0.05 || cx - r > p.X1 + 0.05 || cy + r < p.Y0 - 0.05 || cy - r > p.Y1 + 0.05;
}

std::optional<double> realne(const Stroj &st, const PouzityPohlad &e, double xd)
{
    return st.realne_x(*e.p, e.posuny, e.p->x(xd));
}

} // namespace

// ------------------------------------------------------------------ plate outline holes

void faza_diery_v_obryse(Stroj &st)
{
    if (st.code != QLatin1String("B") || st.desatinne)
        return;
    for (const TPohladPtr &tv : st.vs)
        if (tv && _kruhy_z_oblukov_plechu(*tv) > 0)
            st.r.info << QStringLiteral("pohľad %1: diera plechu nakreslená v obryse (dva polkruhy) — ako kružnica "
                                        "diery")
                             .arg(tv->vid);
}

// ------------------------------------------------------------------ circles, crosses, plus signs

std::vector<KruhTyp> kruhy_pohladu(const Stroj &st, const PouzityPohlad &e)
{
    const TPohlad &tv = *e.tv;
    std::vector<KruhTyp> kruhy;
    for (const SkupinaDier &g : tv.bolty)
        kruhy.insert(kruhy.end(), g.kruhy.begin(), g.kruhy.end());
    const bool krize = e.plocha == QLatin1String("p") ||
                       (e.plocha == QLatin1String("f") && st.code == QLatin1String("M")) ||
                       (st.skrutky_bez_kruznice && (e.plocha == QLatin1String("v") || e.plocha == QLatin1String("u")));
    if (!krize)
        return kruhy;
    for (const SkupinaDier &g : tv.bolty) {
        std::vector<Kruh> kr = _krize(g.ciary);
        if (st.skrutky_bez_kruznice) {
            const std::size_t n = kr.size();
            for (const Kruh &k : _plus_krize(g.ciary)) {
                const bool dvojnik = std::any_of(kr.begin(), kr.begin() + std::ptrdiff_t(n), [&](const Kruh &q) {
                    return std::abs(q.cx - k.cx) < 0.001 && std::abs(q.cy - k.cy) < 0.001;
                });
                if (!dvojnik)
                    kr.push_back(k);
            }
        }
        for (const Kruh &k : kr) {
            const bool pri_kruhu = std::any_of(g.kruhy.begin(), g.kruhy.end(), [&](const KruhTyp &q) {
                return std::hypot(q.cx - k.cx, q.cy - k.cy) <= 0.05 * q.r + 0.001;
            });
            if (!pri_kruhu)
                kruhy.push_back({k.cx, k.cy, k.r, HIDDEN_KRIZ});
        }
    }
    return kruhy;
}

double priemer_krizika(Stroj &st, const TPohlad &tv, double xr, double d)
{
    std::optional<double> d_znacka;
    if (st.skrutky_bez_kruznice) {
        static const QRegularExpression re(QStringLiteral("\\*\\s*D\\s*(\\d+(?:[.,]\\d+)?)"));
        for (const QString &t : tv.znacky_dier) {
            std::set<double> cisla_;
            auto it = re.globalMatch(t);
            while (it.hasNext())
                cisla_.insert(cislo_bodka(it.next().captured(1)));
            if (cisla_.size() == 1) {
                d_znacka = *cisla_.begin();
                break;
            }
        }
    }
    std::optional<double> d_bok;
    for (const char *f : {"u", "o"}) {
        const auto it = st.znacky.find(QString::fromLatin1(f));
        if (it == st.znacky.end())
            continue;
        std::vector<double> zs = it->second;
        std::sort(zs.begin(), zs.end());
        for (std::size_t i = 0; i < zs.size() && !d_bok; ++i)
            for (std::size_t j = 0; j < zs.size() && !d_bok; ++j) {
                const double roz = zs[j] - zs[i];
                if (6.0 <= roz && roz <= 45.0 && std::abs((zs[i] + zs[j]) / 2.0 - xr) <= 1.0)
                    d_bok = na_pol_mm(roz);
            }
        if (d_bok)
            break;
    }
    if (d_bok)
        return *d_bok;
    if (d_znacka && *d_znacka != 0.0)
        return *d_znacka;
    st.r.varovania << QStringLiteral("x=%1: skrytá diera (krížik) — Ø%2 odhadnutý z krížika, overiť")
                          .arg(cisla::g(xr), cisla::g(d));
    return d;
}

// ------------------------------------------------------------------ notes of the circles

void poznamky_kruhov(Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy,
                     const std::vector<std::size_t> &ozn)
{
    const TPohlad &tv = *e.tv;
    if (tv.zahlbenia.empty())
        return;
    std::map<std::pair<double, double>, std::optional<std::int64_t>> skupina_kruhu;
    for (const SkupinaDier &g : tv.bolty)
        for (const KruhTyp &k : g.kruhy)
            skupina_kruhu[{cisla::zaokruhli(k.cx, 4), cisla::zaokruhli(k.cy, 4)}] = g.id;
    for (std::size_t k = 0; k < kruhy.size() && k < ozn.size(); ++k) {
        const auto it = skupina_kruhu.find({cisla::zaokruhli(kruhy[k].cx, 4), cisla::zaokruhli(kruhy[k].cy, 4)});
        if (it == skupina_kruhu.end() || !it->second)
            continue;
        std::vector<QVariantMap *> poz;
        for (const auto &z : tv.zahlbenia) {
            const QVariant b = z->value(QStringLiteral("bolt"));
            if (b.isValid() && !b.isNull() && b.toLongLong() == *it->second)
                poz.push_back(z.get());
        }
        if (poz.empty())
            continue;
        const std::size_t od = ozn[k], po = k + 1 < ozn.size() ? ozn[k + 1] : st.r.diery.size();
        for (std::size_t i = od; i < po && i < st.povod_dier.size(); ++i)
            st.povod_dier[i].zahl.insert(st.povod_dier[i].zahl.end(), poz.begin(), poz.end());
    }
}

// ------------------------------------------------------------------ ovals and marks

namespace {

QString zoznam_cisel(const std::vector<double> &xs)
{
    return cisla::text(xs);
}

QString zoznam_parov(const std::vector<std::pair<double, double>> &xs)
{
    QStringList p;
    for (const auto &[a, b] : xs)
        p << QStringLiteral("(%1, %2)").arg(cisla::text(a), cisla::text(b));
    return QLatin1Char('[') + p.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

void ovaly_pohladu(Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy)
{
    Vysledok &r = st.r;
    const TPohlad &tv = *e.tv;
    const Pohlad11 &p = *e.p;

    std::vector<std::pair<double, double>> popis_ov;
    std::set<double> pri;
    {
        static const QRegularExpression zatvorky(
            QStringLiteral("\\((\\d+(?:\\.\\d+)?)\\s*[x×]\\s*(\\d+(?:\\.\\d+)?)\\)"));
        static const QRegularExpression ll(
            QStringLiteral("LL\\s*f?\\s*(\\d+(?:\\.\\d+)?)\\s*[x×]\\s*(\\d+(?:\\.\\d+)?)"));
        static const QRegularExpression priemer(QStringLiteral("(?:D|f\\s*)(\\d+(?:[.,]\\d+)?)"));
        for (QString t : tv.znacky_dier) {
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            for (const QRegularExpression *re : {&zatvorky, &ll}) {
                auto it = re->globalMatch(t);
                while (it.hasNext()) {
                    const auto m = it.next();
                    popis_ov.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
                }
            }
            auto it = priemer.globalMatch(t);
            while (it.hasNext())
                pri.insert(cislo_bodka(it.next().captured(1)));
        }
    }
    const auto znacky_ov = _znacky_ovalov(tv.znacky_dier);

    std::vector<int> nerozp;
    std::vector<OvalDiery> ovaly;
    for (const SkupinaDier &g : tv.bolty)
        if (g.kruhy.empty())
            for (const OvalDiery &o : _ovaly_vsetky(g.ciary, g.oblukyg, &nerozp))
                ovaly.push_back(o);
    if (!nerozp.empty())
        r.kontrola << QStringLiteral("pohľad %1: neznámy tvar diery (uzavretá čiara z %2 úsečiek, nie ovál) — ručne")
                          .arg(tv.vid, QString::number(nerozp.front()));
    for (const OvalDiery &o : ovaly) {
        const auto xr = realne(st, e, o.cx);
        if (!xr) {
            r.kontrola << QStringLiteral("oválna diera v úseku bez kóty") + st.kde_bez_koty(p, e.posuny, p.x(o.cx));
            continue;
        }
        const double yr = y_diery(st, e, o.cy);
        double d = na_pol_mm(o.d * p.s), ex = na_pol_mm(o.dx * p.s), ey = na_pol_mm(o.dy * p.s);
        const bool sikmy = o.uhol && *o.uhol > 0.0;
        if (ex != 0.0 && ey != 0.0 && !o.uhol) {
            r.kontrola << QStringLiteral("x=%1: šikmá oválna diera — ručne").arg(cisla::g(*xr));
            continue;
        }
        if (sikmy && e.plocha == QLatin1String("p")) {
            r.kontrola << QStringLiteral("x=%1: šikmá oválna diera v pásnici — ručne").arg(cisla::g(*xr));
            continue;
        }
        std::tie(d, ex, ey) = _oval_podla_znacky(d, ex, ey, sikmy, znacky_ov);
        const double dl = d + std::max(ex, ey);
        if (!popis_ov.empty()) {
            const double m = std::max(ex, ey);
            const bool sedi = std::any_of(popis_ov.begin(), popis_ov.end(), [&](const auto &ab) {
                const auto [a, b] = ab;
                if (std::abs(a - d) < 0.6 && (std::abs(b - dl) < 0.6 || std::abs(b - m) < 0.6))
                    return true;
                if (std::abs(b - d) < 0.6 && (std::abs(a - dl) < 0.6 || std::abs(a - m) < 0.6))
                    return true;
                if (ex != 0.0 && ey != 0.0 && !sikmy)
                    return std::minmax(a, b) == std::minmax(cisla::zaokruhli(d + ex, 1), cisla::zaokruhli(d + ey, 1));
                return false;
            });
            if (!sedi)
                r.varovania << QStringLiteral("oválna diera %1×%2 nesedí so značkou %3")
                                   .arg(cisla::g(d), cisla::g(dl), zoznam_parov(popis_ov));
        }
        if (e.plocha == QLatin1String("x"))
            continue;
        QStringList plochy;
        if (e.plocha == QLatin1String("p")) {
            const bool o_ = st.v_pasnici(QStringLiteral("o"), *xr, d + ex);
            const bool u_ = st.v_pasnici(QStringLiteral("u"), *xr, d + ex);
            if (!o_ && !u_) {
                r.kontrola << QStringLiteral("x=%1: oválna diera v pásnici — bočný pohľad neurčil o/u, ručne")
                                  .arg(cisla::g(*xr));
                continue;
            }
            if (o_)
                plochy << QStringLiteral("o");
            if (u_)
                plochy << QStringLiteral("u");
        } else {
            plochy << (e.plocha == QLatin1String("f") ? QStringLiteral("v") : e.plocha);
        }
        std::optional<double> uhol_dstv;
        if (sikmy) {
            uhol_dstv = cisla::zaokruhli(od_spodu(e) ? *o.uhol : std::fmod(180.0 - *o.uhol, 180.0), 2);
            const double L = ex;
            ex = cisla::zaokruhli(L * std::abs(std::cos(*uhol_dstv * M_PI / 180.0)), 2);
            ey = cisla::zaokruhli(L * std::abs(std::sin(*uhol_dstv * M_PI / 180.0)), 2);
        }
        for (const QString &f : plochy) {
            Diera dr(f, *xr, yr, d);
            dr.neistota = e.zvysok;
            dr.slot = ex;
            dr.slot_y = ey;
            dr.slot_uhol = uhol_dstv;
            st.pridaj_dieru(dr);
        }
        QString msg = QStringLiteral("x=%1: oválna diera Ø%2 × %3").arg(cisla::g(*xr), cisla::g(d), cisla::g(dl));
        if (sikmy)
            msg = QStringLiteral("x=%1: oválna diera Ø%2 × %3 pod %4°")
                      .arg(cisla::g(*xr), cisla::g(d), cisla::g(dl), cisla::g(*uhol_dstv));
        if (!r.info.contains(msg))
            r.info << msg;
    }

    if (pri.empty())
        return;
    for (const KruhTyp &k : kruhy) {
        if (k.typ == HIDDEN_KRIZ)
            continue;
        const double d = na_pol_mm(2.0 * k.r * p.s);
        if (std::any_of(pri.begin(), pri.end(), [&](double m) { return std::abs(m - d) < 0.6; }))
            continue;
        const bool presny = std::abs(2.0 * k.r * p.s - d) <= 0.05;
        const QString znacky = zoznam_cisel(std::vector<double>(pri.begin(), pri.end()));
        if (presny)
            r.info << QStringLiteral("Ø%1 nie je v značkách dier (%2) — priemer z kresby presne v mierke")
                          .arg(cisla::g(d), znacky);
        else
            r.varovania << QStringLiteral("Ø%1 nie je v značkách dier (%2) — overiť").arg(cisla::g(d), znacky);
        break;
    }
}

// ------------------------------------------------------------------ before and after the merge of duplicates

void faza_pred_duplicitami(Stroj &st)
{
    Vysledok &r = st.r;
    // Bolt symbols whose axis, drawn in a side view, misses the part's material.
    const bool ma_krize = std::any_of(st.povod_dier.begin(), st.povod_dier.end(),
                                      [](const PovodDiery &p) { return p.z_krizika; });
    if (st.skrutky_bez_kruznice && je(st.code, {"L", "U", "I"}) && ma_krize) {
        struct Os
        {
            double x, y1, y2, H;
        };
        std::vector<Os> osi;
        for (const PouzityPohlad &e : st.pp)
            for (const SkupinaDier &g : e.tv->bolty) {
                // the vertical arms of a hidden-hole cross are the hole's own symbol, not a bolt axis
                const std::vector<Kruh> krize = _krize(g.ciary);
                auto rameno = [&](const Usecka &l) {
                    return std::any_of(krize.begin(), krize.end(), [&](const Kruh &k) {
                        const double lo = std::min(l.y1, l.y2), hi = std::max(l.y1, l.y2);
                        return std::abs((l.x1 + l.x2) / 2.0 - k.cx) <= std::max(1e-6, 0.09 * (hi - lo)) &&
                               (hi <= k.cy || lo >= k.cy) && std::min(std::abs(lo - k.cy), std::abs(hi - k.cy)) <= 2.0 * k.r;
                    });
                };
                for (const Usecka &l : g.ciary) {
                    if (std::abs(l.x1 - l.x2) > 0.02 * std::abs(l.y1 - l.y2) || std::abs(l.y1 - l.y2) < 1e-6 ||
                        rameno(l))
                        continue;
                    const bool kriz = std::any_of(g.ciary.begin(), g.ciary.end(), [&](const Usecka &k) {
                        return std::abs(k.y1 - k.y2) <= 0.02 * std::abs(k.x1 - k.x2) &&
                               std::abs(k.x1 - k.x2) > 1e-6 && std::min(k.x1, k.x2) - 0.001 <= l.x1 &&
                               l.x1 <= std::max(k.x1, k.x2) + 0.001 &&
                               std::min(l.y1, l.y2) - 0.001 <= k.y1 && k.y1 <= std::max(l.y1, l.y2) + 0.001;
                    });
                    if (kriz)
                        continue;
                    const auto x = realne(st, e, l.x1);
                    if (!x)
                        continue;
                    const double a = e.p->yr(l.y1), b = e.p->yr(l.y2);
                    osi.push_back({*x, std::min(a, b), std::max(a, b), e.p->vyska_r()});
                }
            }
        const double hr = std::max(st.tw_t, st.tf_t) + 0.5;
        auto cez_material = [&](double y1, double y2, double H) {
            std::vector<std::pair<double, double>> pasy{{0.0, hr}, {H - hr, H}};
            if (st.code == QLatin1String("I"))
                pasy.emplace_back(H / 2.0 - hr, H / 2.0 + hr);
            return std::any_of(pasy.begin(), pasy.end(),
                               [&](const auto &ab) { return y1 <= ab.second && y2 >= ab.first; });
        };
        std::vector<char> mimo(r.diery.size(), 0);
        int n = 0;
        for (std::size_t i = 0; i < r.diery.size(); ++i) {
            const Diera &d = r.diery[i];
            if (!st.povod_dier[i].z_krizika || (d.plocha != QLatin1String("u") && d.plocha != QLatin1String("v")))
                continue;
            bool blizko = false, cez = false;
            for (const Os &o : osi)
                if (std::abs(o.x - d.x) <= 1.5) {
                    blizko = true;
                    cez = cez || cez_material(o.y1, o.y2, o.H);
                }
            if (blizko && !cez) {
                mimo[i] = 1;
                ++n;
            }
        }
        if (n > 0) {
            std::vector<Diera> diery;
            std::vector<PovodDiery> povod;
            for (std::size_t i = 0; i < r.diery.size(); ++i)
                if (!mimo[i]) {
                    diery.push_back(r.diery[i]);
                    povod.push_back(st.povod_dier[i]);
                }
            r.diery = std::move(diery);
            st.povod_dier = std::move(povod);
            if (std::none_of(st.povod_dier.begin(), st.povod_dier.end(),
                             [](const PovodDiery &p) { return p.z_krizika; })) {
                QStringList info;
                for (const QString &t : r.info)
                    if (!t.startsWith(QStringLiteral("diery nakreslené len krížikom")))
                        info << t;
                r.info = info;
            }
            r.info << QStringLiteral("%1 značiek skrutiek (krížik bez kružnice) — os skrutky v bočnom pohľade dielom "
                                     "neprechádza, diera v tomto diele nie je (ako Tekla)")
                          .arg(n);
        }
    }

    // Holes at one face and whole-millimetre position share their notes.
    std::map<std::tuple<QString, std::int64_t, std::int64_t>, std::vector<std::size_t>> skupiny;
    std::vector<std::tuple<QString, std::int64_t, std::int64_t>> poradie;
    for (std::size_t i = 0; i < r.diery.size(); ++i) {
        const auto k = std::make_tuple(r.diery[i].plocha, cisla::zaokruhli_cele(r.diery[i].x),
                                       cisla::zaokruhli_cele(r.diery[i].y));
        auto &sk = skupiny[k];
        if (sk.empty())
            poradie.push_back(k);
        sk.push_back(i);
    }
    for (const auto &k : poradie) {
        std::vector<QVariantMap *> poz;
        for (std::size_t i : skupiny[k])
            for (QVariantMap *z : st.povod_dier[i].zahl)
                if (std::find(poz.begin(), poz.end(), z) == poz.end())
                    poz.push_back(z);
        if (!poz.empty())
            for (std::size_t i : skupiny[k])
                st.povod_dier[i].zahl = poz;
    }

    // A plate's hole marks that name a diameter no hole has.
    if (st.code == QLatin1String("B") && r.kontrola.isEmpty()) {
        static const QRegularExpression re(QStringLiteral("\\d+\\s*\\*\\s*D\\s*(\\d+(?:[.,]\\d+)?)"));
        std::set<double> chyba;
        for (const TPohladPtr &tv : st.vs)
            for (const QString &t : tv->znacky_dier) {
                auto it = re.globalMatch(t);
                while (it.hasNext()) {
                    const double c = cislo_bodka(it.next().captured(1));
                    if (std::none_of(r.diery.begin(), r.diery.end(),
                                     [&](const Diera &d) { return std::abs(d.d - c) <= 1.0; }))
                        chyba.insert(c);
                }
            }
        if (!chyba.empty()) {
            QStringList c;
            for (double v : chyba)
                c << QStringLiteral("Ø") + cisla::g(v);
            r.kontrola << QStringLiteral("značka diery %1 je vo výkrese, ale diera takého priemeru sa v kresbe "
                                         "nenašla (prerušený pohľad — poloha neznáma) — doplniť ručne")
                              .arg(c.join(QStringLiteral(", ")));
        }
    }
}

void faza_zahlbenia(Stroj &st)
{
    Vysledok &r = st.r;
    const std::vector<std::size_t> zrusene = _zrus_kruhy_v_ovaloch(r);
    for (auto it = zrusene.rbegin(); it != zrusene.rend(); ++it)
        if (*it < st.povod_dier.size())
            st.povod_dier.erase(st.povod_dier.begin() + std::ptrdiff_t(*it));

    std::vector<const TPohlad *> pohlady;
    for (const PouzityPohlad &e : st.pp)
        pohlady.push_back(e.tv.get());
    for (const TPohladPtr &tv : st.vs)
        pohlady.push_back(tv.get());
    _kontrola_ovalu_zo_znacky(r, pohlady);

    PoznamkyDier zahl;
    for (const PovodDiery &p : st.povod_dier)
        zahl.push_back(p.zahl);
    zahl.resize(r.diery.size());
    const RealneX realne_x = [&st](const Pohlad11 &p, const Posuny &pos, double x) {
        return st.realne_x(p, pos, x);
    };
    const std::set<const QVariantMap *> pouzite = _vyries_zahlbenia(r, zahl, st.pp, realne_x);

    std::set<const QVariantMap *> videne;
    for (const TPohlad *tv : pohlady) {
        if (!tv)
            continue;
        for (const auto &zp : tv->zahlbenia) {
            QVariantMap *z = zp.get();
            if (!z || pouzite.count(z) || !videne.insert(z).second)
                continue;
            z->insert(QStringLiteral("_vyhodnotene"), true);
            const bool zavit = z->value(QStringLiteral("druh")).toString() == QLatin1String("zavit");
            const QString co = zavit ? QStringLiteral("závit") : QStringLiteral("zahĺbenie");
            const auto pv = std::find_if(st.pp.begin(), st.pp.end(),
                                         [&](const PouzityPohlad &e) { return e.tv.get() == tv; });
            const QVariant bolt = z->value(QStringLiteral("bolt"));
            const bool ma_bolt = bolt.isValid() && !bolt.isNull();
            std::vector<const SkupinaDier *> skupiny;
            if (ma_bolt)
                for (const SkupinaDier &g : tv->bolty)
                    if (g.id && *g.id == bolt.toLongLong())
                        skupiny.push_back(&g);
            if (pv != st.pp.end() && !skupiny.empty() && !skupiny.front()->kruhy.empty()) {
                const Pohlad11 &p = *pv->p;
                const auto &kr = skupiny.front()->kruhy;
                if (std::all_of(kr.begin(), kr.end(),
                                [&](const KruhTyp &k) { return mimo_pohladu(p, k.cx, k.cy, k.r); }))
                    continue;
            }
            const QString vid = z->value(QStringLiteral("vid")).toString();
            const QString text = z->value(QStringLiteral("text")).toString();
            if (z->value(QStringLiteral("vyslovne")).toBool()) {
                r.kontrola << QStringLiteral("pohľad %1: výkres označuje %2 („%3“), ale %4 — ručne")
                                  .arg(vid, co, text,
                                       ma_bolt ? QStringLiteral("jeho diera nie je v NC1")
                                               : QStringLiteral("odkaz nesmeruje na dieru"));
            } else {
                const QString msg = QStringLiteral("pohľad %1: výkres spomína skrutku so zápustnou hlavou („%2“) — "
                                                   "zahĺbenie nekótuje, NC1 je bez zahĺbenia — overiť")
                                        .arg(vid, text);
                if (!r.varovania.contains(msg))
                    r.varovania << msg;
            }
        }
    }
}

} // namespace tekla_dxf
