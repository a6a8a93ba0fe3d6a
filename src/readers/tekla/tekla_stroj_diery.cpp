#include "readers/tekla/tekla_stroj_diery.h"

#include "core/cisla.h"
#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_zahlbenia.h"
#include "readers/tekla/tekla_zlomy.h"
#include "geometry/rezy.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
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

// ------------------------------------------------------------------ crosses in hollow-section front views

void kriz_v_celnom_pohlade(Stroj &st, const PouzityPohlad &e, double xr, double yr, double d)
{
    Vysledok &r = st.r;
    // the wall edges that the views onto the top or bottom wall show
    std::vector<std::pair<QString, double>> steny;
    for (const auto &[stena, hrany] : {std::pair{QStringLiteral("v"), &st.hrany_stien.v},
                                       std::pair{QStringLiteral("h"), &st.hrany_stien.h}}) {
        const auto ds = _priemer_z_hran(*hrany, xr, d);
        if (ds && std::abs(*ds - d) <= 1.0)
            steny.emplace_back(stena, *ds);
    }
    if (steny.empty()) {
        const bool bez_p = std::none_of(st.pp.begin(), st.pp.end(),
                                        [](const PouzityPohlad &q) { return q.plocha == QLatin1String("p"); });
        if (!bez_p) {
            r.kontrola << QStringLiteral("x=%1: krížik Ø%2 v čelnom pohľade jäkla — pohľad zhora nemá jej hrany, v "
                                         "ktorej stene je diera (predná / zadná / obe), výkres nehovorí — ručne")
                              .arg(cisla::g(xr), cisla::g(d));
            return;
        }
        steny.emplace_back(QStringLiteral("h"), d);
        r.info << QStringLiteral("x=%1: krížik Ø%2 v čelnom pohľade jäkla (iný pohľad nie je) = diera v zadnej stene h")
                      .arg(cisla::g(xr), cisla::g(d));
        const QString v = QStringLiteral("jäkel: krížik Ø%1 bez pohľadu zhora — diera zapísaná len v zadnej stene "
                                         "(h); či ide aj cez prednú (v), výkres nehovorí — overiť")
                              .arg(cisla::g(d));
        if (!r.varovania.contains(v))
            r.varovania << v;
    }
    for (const auto &[stena, ds] : steny) {
        Diera dr(stena, xr, yr, ds);
        dr.neistota = e.zvysok;
        st.pridaj_dieru(dr, true);
    }
}

// ------------------------------------------------------------------ flange holes seen only from the side

namespace {

QString pasnica_slovom(const QString &f)
{
    return f == QLatin1String("o") ? QStringLiteral("hornej") : QStringLiteral("spodnej");
}

QString prve_x(const std::vector<double> &xs)
{
    QStringList t;
    for (std::size_t i = 0; i < xs.size() && i < 6; ++i)
        t << cisla::f(xs[i], 0);
    return t.join(QStringLiteral(", "));
}

// The hole of an open position from the nearest side-view edge on each side:
// its diameter (0.5 mm steps) when the pair is 4..45 mm wide and centred on c.
std::optional<double> par_hran(const std::vector<double> &hrany, double c)
{
    std::optional<double> lavo, pravo;
    for (double e : hrany) {
        if (e < c - 0.3)
            lavo = std::max(lavo.value_or(e), e);
        else if (e > c + 0.3)
            pravo = std::min(pravo.value_or(e), e);
    }
    if (!lavo || !pravo)
        return std::nullopt;
    const double d = double(cisla::zaokruhli_cele((*pravo - *lavo) * 2.0)) / 2.0;
    if (d < 4.0 || d > 45.0 || std::abs((*pravo + *lavo) / 2.0 - c) > 0.6)
        return std::nullopt;
    return d;
}

} // namespace

std::vector<double> _dopln_z_roztece(Vysledok &r, const std::vector<PouzityPohlad> &pp, const QString &f,
                                     const std::vector<double> &chyba)
{
    static const QRegularExpression re(
        QStringLiteral("(\\d+)\\s*x\\s*f\\s*(\\d+(?:[.,]\\d+)?)\\s+w\\s*=\\s*(\\d+(?:[.,]\\d+)?)"));
    struct Kotva
    {
        double x;
        int n;
        double d, w;
    };
    std::vector<Kotva> kotvy;
    for (const PouzityPohlad &e : pp) {
        if (e.plocha != QLatin1String("v") || !e.tv || !e.p)
            continue;
        const Pohlad11 &p = *e.p;
        for (const TextBod &tb : e.tv->znacky_dier_geo) {
            const auto m = re.match(tb.text);
            if (!m.hasMatch() || !tb.x || !tb.y)
                continue;
            const double yk = p.y(*tb.y);
            const bool v_pase = f == QLatin1String("o") ? yk >= p.vyska - r.tf - 5.0 : yk <= r.tf + 5.0;
            if (!v_pase)
                continue;
            const auto i = p.usek(p.x(*tb.x));
            const bool posuny = e.posuny && !e.posuny->empty();
            if (posuny && (!i || std::size_t(*i) >= e.posuny->size() || !(*e.posuny)[std::size_t(*i)]))
                continue;
            const double x = p.x(*tb.x) + (posuny ? *(*e.posuny)[std::size_t(*i)] : 0.0);
            kotvy.push_back({x, m.captured(1).toInt(), cislo_bodka(m.captured(2)), cislo_bodka(m.captured(3))});
        }
    }
    if (kotvy.empty())
        return chyba;
    std::vector<std::pair<std::size_t, std::vector<double>>> skupiny;
    std::vector<double> ostava;
    for (double c : chyba) {
        std::size_t j = 0;
        for (std::size_t k = 1; k < kotvy.size(); ++k)
            if (std::abs(kotvy[k].x - c) < std::abs(kotvy[j].x - c))
                j = k;
        if (std::abs(kotvy[j].x - c) > 500.0) {
            ostava.push_back(c);
            continue;
        }
        auto it = std::find_if(skupiny.begin(), skupiny.end(), [&](const auto &g) { return g.first == j; });
        if (it == skupiny.end()) {
            skupiny.emplace_back(j, std::vector<double>{});
            it = std::prev(skupiny.end());
        }
        it->second.push_back(c);
    }
    for (const auto &[j, centra] : skupiny) {
        const Kotva &k = kotvy[j];
        const bool pri_kotve =
            std::any_of(centra.begin(), centra.end(), [&](double c) { return std::abs(c - k.x) <= 1.5; });
        if (2 * int(centra.size()) != k.n || !pri_kotve) {
            ostava.insert(ostava.end(), centra.begin(), centra.end());
            continue;
        }
        for (double c : centra)
            for (double y : {(r.b - k.w) / 2.0, (r.b + k.w) / 2.0}) {
                Diera d(f, double(cisla::zaokruhli_cele(c)), cisla::zaokruhli(y, 1), k.d);
                d.bez_kruhu = true;
                r.diery.push_back(d);
            }
        r.varovania << QStringLiteral("%1 dier Ø%2 v %3 pásnici doplnených z popisu „%4 x f %5 w=%6“ (v pohľade zhora "
                                      "nie sú) — overiť")
                           .arg(QString::number(2 * centra.size()), cisla::g(k.d), pasnica_slovom(f),
                                QString::number(k.n), cisla::g(k.d), cisla::g(k.w));
    }
    std::sort(ostava.begin(), ostava.end());
    return ostava;
}

std::vector<double> _dopln_i_podla_pasnice(Vysledok &r, const QString &f, const std::vector<double> &chyba,
                                           const std::vector<double> &hrany)
{
    const QString druha = f == QLatin1String("o") ? QStringLiteral("u") : QStringLiteral("o");
    auto okruhle = [&](const QString &plocha) {
        std::vector<Diera> out;
        for (const Diera &d : r.diery)
            if (d.plocha == plocha && d.slot == 0.0)
                out.push_back(d);
        return out;
    };
    auto rady = [](const std::vector<Diera> &ds) {
        std::set<double> ys;
        for (const Diera &d : ds)
            ys.insert(cisla::zaokruhli(d.y, 1));
        return std::vector<double>(ys.begin(), ys.end());
    };
    std::vector<Diera> vzor = okruhle(f);
    if (vzor.empty()) {
        vzor = okruhle(druha);
        const auto ys_ = rady(vzor);
        if (ys_.size() != 2 || std::abs(ys_[0] + ys_[1] - r.b) > 1.0)
            return chyba;
    }
    const std::vector<double> ys = rady(vzor);
    if (ys.empty() || ys.size() > 2)
        return chyba;
    std::vector<double> priemery;
    for (const Diera &d : vzor)
        priemery.push_back(d.d);
    std::sort(priemery.begin(), priemery.end());
    const double priem = priemery[priemery.size() / 2];
    std::vector<double> ostali, doplnene;
    for (double c : chyba) {
        const double d = par_hran(hrany, c).value_or(priem);
        const bool uz = std::any_of(r.diery.begin(), r.diery.end(),
                                    [&](const Diera &q) { return q.plocha == f && std::abs(q.x - c) <= 1.5; });
        if (uz) {
            ostali.push_back(c);
            continue;
        }
        for (double y : ys)
            r.diery.push_back(Diera(f, cisla::zaokruhli(c, 1), y, d));
        doplnene.push_back(c);
    }
    if (!doplnene.empty()) {
        QStringList y_;
        for (double y : ys)
            y_ << cisla::g(y);
        r.varovania << QStringLiteral("diery %1 pásnice (x≈%2) len v bočnom pohľade — x z kresby, y %3 ako ostatné "
                                      "diery pásnice (výkres y neudáva) — overiť")
                           .arg(pasnica_slovom(f), prve_x(doplnene), y_.join(QStringLiteral(" / ")));
    }
    return ostali;
}

std::vector<double> _dopln_u_stred(Vysledok &r, const QString &f, const std::vector<double> &chyba,
                                   const std::vector<double> &hrany)
{
    std::vector<double> ostali, doplnene;
    for (double c : chyba) {
        const auto d = par_hran(hrany, c);
        if (!d) {
            ostali.push_back(c);
            continue;
        }
        r.diery.push_back(Diera(f, cisla::zaokruhli(c, 1), cisla::zaokruhli(r.b / 2.0, 1), *d));
        doplnene.push_back(c);
    }
    if (!doplnene.empty())
        r.varovania << QStringLiteral("diery %1 pásnice (x≈%2) len v bočnom pohľade — y naprieč pásnicou výkres "
                                      "neudáva, zapísané v strede pásnice %3 mm — overiť")
                           .arg(pasnica_slovom(f), prve_x(doplnene), cisla::g(r.b / 2.0));
    return ostali;
}

void faza_pasnice_zboku(Stroj &st)
{
    Vysledok &r = st.r;
    for (const char *f_ : {"o", "u"}) {
        const QString f = QString::fromLatin1(f_);
        const auto it = st.znacky.find(f);
        const std::vector<double> hrany = it == st.znacky.end() ? std::vector<double>{} : it->second;
        std::vector<std::pair<double, double>> diery;
        for (const Diera &d : r.diery)
            if (d.plocha == f)
                diery.emplace_back(d.x, d.d + d.slot);
        std::vector<double> chyba = rezy::chybajuce_diery(hrany, diery);
        if (!chyba.empty() && st.code == QLatin1String("I"))
            chyba = _dopln_z_roztece(r, st.pp, f, chyba);
        if (!chyba.empty() && st.code == QLatin1String("I"))
            chyba = _dopln_i_podla_pasnice(r, f, chyba, hrany);
        if (!chyba.empty() && st.code == QLatin1String("U") &&
            std::none_of(st.pp.begin(), st.pp.end(), [](const PouzityPohlad &e) { return e.plocha == QLatin1String("p"); }))
            chyba = _dopln_u_stred(r, f, chyba, hrany);
        if (!chyba.empty())
            r.kontrola << rezy::veta_chybajuce_diery(f, chyba);
        // the holes completed here have no circle behind them
        while (st.povod_dier.size() < r.diery.size())
            st.povod_dier.push_back({st.dalsie_id_diery++, false, {}});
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
                // No cross stands for a hole any more: the bolt marks become
                // positions the dimension check may land on.
                for (dxf_diery::MapaPohladu &m : r.mapa) {
                    const auto it = m.ine.constFind(QStringLiteral("_skrutky"));
                    if (it == m.ine.constEnd())
                        continue;
                    const QVariantList xy = it->toList();
                    m.ine.remove(QStringLiteral("_skrutky"));
                    m.ine[QStringLiteral("skrutky_x")] = xy.value(0);
                    m.ine[QStringLiteral("skrutky_y")] = xy.value(1);
                }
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

// ------------------------------------------------------------------ features without dimension

std::vector<std::pair<double, double>> pasy_z_hrany(const Stroj &st, const Pohlad11 &p, const QString &plocha,
                                                    const std::optional<QString> &ref)
{
    double t = 0.0;
    std::vector<QString> strany;
    if (st.code == QLatin1String("L") || (st.code == QLatin1String("U") && plocha == QLatin1String("p"))) {
        t = st.code == QLatin1String("L") ? st.tf_t : st.tw_t;
        if (ref)
            strany.push_back(*ref);
    } else if ((je(st.code, {"I", "U"}) && plocha == QLatin1String("v")) || st.code == QLatin1String("M")) {
        t = st.code == QLatin1String("M") ? st.tw_t : st.tf_t;
        strany = {QStringLiteral("dole"), QStringLiteral("hore")};
    } else {
        return {};
    }
    if (!(t > 0.0))
        return {};
    std::vector<std::pair<double, double>> out;
    for (const QString &s : strany) {
        if (s == QLatin1String("dole"))
            out.emplace_back(p.Y0, p.Y0 + t / p.s);
        else if (s == QLatin1String("hore"))
            out.emplace_back(p.Y1 - t / p.s, p.Y1);
    }
    return out;
}

bool ukazuje_plochu(const Stroj &st, const TPohlad &tv2, const Pohlad11 &p2, const Posuny &pos2,
                    const QString &plocha2, const std::optional<QString> &ref2, double lo, double hi, double tol)
{
    std::vector<std::pair<double, double>> kusy;
    const bool bez_posunov = !pos2 || pos2->empty();
    for (std::size_t i = 0; i < p2.useky.size(); ++i) {
        if (!bez_posunov && i >= pos2->size())
            break;
        const std::optional<double> q = bez_posunov ? std::optional<double>(0.0) : (*pos2)[i];
        if (!q)
            continue;
        kusy.emplace_back(p2.useky[i].first + *q, p2.useky[i].second + *q);
    }
    std::sort(kusy.begin(), kusy.end());
    std::vector<std::pair<double, double>> spoj;
    for (const auto &k : kusy) {
        if (!spoj.empty() && k.first <= spoj.back().second + tol)
            spoj.back().second = std::max(spoj.back().second, k.second);
        else
            spoj.push_back(k);
    }
    if (std::none_of(spoj.begin(), spoj.end(),
                     [&](const auto &k) { return k.first - tol <= lo && hi <= k.second + tol; }))
        return false;
    const auto pasy2 = pasy_z_hrany(st, p2, plocha2, ref2);
    auto v_pase2 = [&](double ya, double yb) {
        const double a = std::min(ya, yb), b = std::max(ya, yb);
        return std::any_of(pasy2.begin(), pasy2.end(),
                           [&](const auto &pas) { return pas.first - 0.05 <= a && b <= pas.second + 0.05; });
    };
    auto dnu = [&](double xd) {
        for (std::size_t k = 0; k + 1 < p2.zlomy_k.size(); k += 2)
            if (p2.zlomy_k[k] - 0.6 <= xd && xd <= p2.zlomy_k[k + 1] + 0.6)
                return false;
        const auto xr = st.realne_x(p2, pos2, p2.x(xd));
        return xr && lo <= *xr && *xr <= hi;
    };
    for (const Seg &g : tv2.segs)
        if (!_os(g.typ) && std::abs(g.y1 - g.y2) >= 0.001 && !v_pase2(g.y1, g.y2) && (dnu(g.x1) || dnu(g.x2)))
            return true;
    std::vector<Kruh> kruhy2;
    for (const Oblk &a : tv2.arcs)
        kruhy2.push_back({a.cx, a.cy, a.r});
    for (const SkupinaDier &g : tv2.bolty)
        for (const KruhTyp &k : g.kruhy)
            kruhy2.push_back({k.cx, k.cy, k.r});
    return std::any_of(kruhy2.begin(), kruhy2.end(), [&](const Kruh &k) {
        return !v_pase2(k.cy - k.r, k.cy + k.r) && (dnu(k.cx - k.r) || dnu(k.cx) || dnu(k.cx + k.r));
    });
}

void faza_prvky_bez_koty(Stroj &st)
{
    Vysledok &r = st.r;
    std::set<std::pair<QString, QString>> hlasene;
    for (const PouzityPohlad &e : st.pp) {
        const QString uvod = QStringLiteral("pohľad ") + e.tv->vid + QLatin1Char(':');
        if (std::any_of(r.kontrola.begin(), r.kontrola.end(), [&](const QString &t) {
                return t.startsWith(uvod) && t.contains(QStringLiteral("bez kót"));
            }))
            continue;
        const Pohlad11 &p = *e.p;
        const std::vector<std::optional<double>> posuny = e.posuny.value_or(std::vector<std::optional<double>>{});
        for (const BehBezKoty &b : _prvky_bez_koty(p, posuny, 0.05, pasy_z_hrany(st, p, e.plocha, e.ref))) {
            const auto lo = st.rozsah_bez_koty(p, e.posuny, p.x(b.x_od), b.prvy);
            const auto hi = st.rozsah_bez_koty(p, e.posuny, p.x(b.x_do), b.posledny);
            if (b.v_pase && lo && hi) {
                const bool iny = std::any_of(st.pp.begin(), st.pp.end(), [&](const PouzityPohlad &q) {
                    return q.tv != e.tv && q.plocha != e.plocha &&
                           ukazuje_plochu(st, *q.tv, *q.p, q.posuny, q.plocha, q.ref, lo->first, hi->second);
                });
                if (iny)
                    continue;
            }
            const QString druh = je(st.code, {"RO", "RU"}) ? QStringLiteral("výrez / štrbina v rúre")
                                 : b.na_okraji             ? QStringLiteral("zárez / tvarovaný okraj")
                                                           : QStringLiteral("výrez");
            const QString kde = lo && hi ? QStringLiteral(" (x medzi %1 a %2 — výkres polohu neudáva)")
                                               .arg(cisla::f(lo->first, 0), cisla::f(hi->second, 0))
                                         : QString();
            if (!hlasene.insert({druh, kde}).second)
                continue;
            r.kontrola << QStringLiteral("pohľad %1: %2 v úseku bez kóty%3, ručne").arg(e.tv->vid, druh, kde);
        }
    }
}

// ------------------------------------------------------------------ elliptic arcs

void faza_elipsy(Stroj &st)
{
    Vysledok &r = st.r;
    if (st.elipsy_r.empty())
        return;
    std::array<double, 2> rozsah{0.0, 0.0};
    for (const dxf_diery::Zaznam &z : st.zaznamy)
        for (std::size_t i = 0; i < 2; ++i) {
            const dxf_diery::KoniecZaznamu &k = z.konce[i];
            if (!k.typ || !(*k.typ == QLatin1String("sikmy") || *k.typ == QLatin1String("lomeny") ||
                            *k.typ == QLatin1String("spic")))
                continue;
            std::vector<double> xs{k.x_dole, k.x_hore};
            // the points of a shaped end are real mm; those of a slanted end are drawn ones
            if (k.body && *k.typ != QLatin1String("sikmy"))
                for (const auto &b : *k.body)
                    xs.push_back(b.x);
            const double v = i == 0 ? *std::max_element(xs.begin(), xs.end())
                                    : r.dlzka - *std::min_element(xs.begin(), xs.end());
            rozsah[i] = std::max(rozsah[i], v);
        }
    for (const ElipsaR &el : st.elipsy_r) {
        const bool pri_diere = el.x0 && el.x1 && std::any_of(r.diery.begin(), r.diery.end(), [&](const Diera &d) {
            return (d.plocha == QLatin1String("o") || d.plocha == QLatin1String("u")) &&
                   d.x - d.d / 2.0 - 1.0 <= *el.x0 && *el.x1 <= d.x + d.d / 2.0 + d.slot + 1.0;
        });
        if (pri_diere)
            continue;
        if (!el.x0 || !el.x1 || !(*el.x1 <= rozsah[0] + 1.0 || *el.x0 >= r.dlzka - rozsah[1] - 1.0)) {
            r.kontrola << QStringLiteral("pohľad %1: oblúk (elipsa) mimo šikmého rezu — ručne").arg(el.vid);
            return;
        }
    }
}

} // namespace tekla_dxf
