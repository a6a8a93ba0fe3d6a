#include "readers/tekla/tekla_zahlbenia.h"

#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_modul.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {
double na_cislo(QString s)
{
    return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool ma_velkost(const std::optional<double> &M)
{
    return M && *M != 0.0;
}

std::optional<double> velkost_z(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toDouble();
}
} // namespace

std::pair<std::optional<QString>, std::optional<qsizetype>> _norma_zapustna_m(const QString &t)
{
    if (const auto n = zapustna_norma(t))
        return {n->nazov, n->koniec};
    return {std::nullopt, std::nullopt};
}

std::optional<QString> _norma_zapustna(const QString &t)
{
    return _norma_zapustna_m(t).first;
}

std::optional<double> _velkost_skrutky(const QString &t)
{
    const auto m = M_ROZMER_().match(t);
    if (m.hasMatch())
        return na_cislo(m.captured(1));
    const auto [norma, koniec] = _norma_zapustna_m(t);
    if (!norma)
        return std::nullopt;
    const auto z = VELKOST_ZA_NORMOU_().match(t.mid(*koniec));
    if (!z.hasMatch())
        return std::nullopt;
    return na_cislo(z.captured(1));
}

QString cislo_hlasenia(double v)
{
    return QString::number(v, 'g', 6);
}

QString _nazov_skrutky(const std::optional<QString> &norma, const std::optional<double> &M)
{
    if (!ma_velkost(M))
        return norma ? *norma : QStringLiteral("skrutka so zápustnou hlavou");
    const QString m = cislo_hlasenia(*M);
    if (!norma)
        return QStringLiteral("M") + m;
    for (const QString &p : SKRUTKY_DO_PLECHU_())
        if (norma->startsWith(p))
            return *norma + QLatin1Char(' ') + m;
    return QStringLiteral("M") + m + QLatin1Char(' ') + *norma;
}

std::vector<QVariantMap> _zahlbenia_pohladu(const TPohlad &v)
{
    static const QRegularExpression r_priemer(QStringLiteral("Ř(?=\\d)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression r_pocet(QStringLiteral("\\d+\\s*\\*\\s*M\\s*\\d"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    std::vector<QVariantMap> vysledok;
    for (const TextBod &tb : v.texty_odkaz) {
        QString text = tb.text;
        text.replace(r_priemer, QStringLiteral("Ø"));
        QString t = text;
        t.replace(QLatin1String("%%c"), QStringLiteral("Ø"));
        const std::optional<QString> norma = _norma_zapustna(t);
        const bool zah_t = ZAHLBENIE_TEXT_().match(t).hasMatch();
        const bool zav_t = ZAVIT_TEXT_().match(t).hasMatch();
        const std::optional<double> M = _velkost_skrutky(t);
        const bool skrutka = r_pocet.match(t).hasMatch();

        QString druh;
        bool vyslovne = true;
        if (zav_t && ma_velkost(M))
            druh = QStringLiteral("zavit");
        else if (zah_t || (norma && skrutka))
            druh = QStringLiteral("zahlbenie");
        else if (norma) {
            druh = QStringLiteral("zahlbenie");
            vyslovne = false;
        } else if (zav_t)
            druh = QStringLiteral("zavit");
        else
            continue;

        QVariant bolt;
        if (tb.x && tb.y) {
            const double x0 = *tb.x, y0 = *tb.y;
            for (const SkupinaDier &bb : v.bolty) {
                const bool kruh = std::any_of(bb.kruhy.begin(), bb.kruhy.end(), [&](const KruhTyp &k) {
                    return std::hypot(x0 - k.cx, y0 - k.cy) <= k.r + 0.05;
                });
                const bool hit = kruh || std::any_of(bb.oblukyg.begin(), bb.oblukyg.end(), [&](const Kruh &k) {
                                     return std::hypot(x0 - k.cx, y0 - k.cy) <= k.r + 0.05;
                                 }) || _mnohouholnik_okolo(bb.ciary, x0, y0).has_value();
                if (hit) {
                    if (bb.id)
                        bolt = QVariant::fromValue<qint64>(*bb.id);
                    break;
                }
            }
        }

        QVariantMap z;
        z.insert(QStringLiteral("druh"), druh);
        z.insert(QStringLiteral("text"), text.trimmed());
        z.insert(QStringLiteral("norma"), norma ? QVariant(*norma) : QVariant());
        z.insert(QStringLiteral("M"), M ? QVariant(*M) : QVariant());
        z.insert(QStringLiteral("vyslovne"), vyslovne);
        z.insert(QStringLiteral("bolt"), bolt);
        z.insert(QStringLiteral("vid"), v.vid);
        vysledok.push_back(std::move(z));
    }
    return vysledok;
}

void _zahlbenia_nevyhodnotene(const MapaPohladov &views, std::vector<Vysledok> &out)
{
    for (const TPohladPtr &v : views.poradie) {
        if (!v)
            continue;
        for (const auto &zp : v->zahlbenia) {
            if (!zp)
                continue;
            const QVariantMap &z = *zp;
            if (z.value(QStringLiteral("_vyhodnotene")).toBool())
                continue;
            const std::optional<double> M = velkost_z(z.value(QStringLiteral("M")));
            const bool zavit = z.value(QStringLiteral("druh")).toString() == QLatin1String("zavit");
            const QString co = zavit ? QStringLiteral("závit") : QStringLiteral("zahĺbenie");
            const QString text = z.value(QStringLiteral("text")).toString();

            std::optional<double> vrtak;
            if (zavit && ma_velkost(M) && std::floor(*M) == *M)
                for (const auto &[m, stup] : STUPANIE_())
                    if (m == static_cast<int>(*M))
                        vrtak = *M - stup;

            auto sedi = [&](double d) {
                if (!ma_velkost(M))
                    return false;
                if (zavit)
                    return std::abs(d - *M) <= 0.5 || (vrtak && std::abs(d - *vrtak) <= 0.3);
                return *M < d && d <= *M + 2.0 + 0.000001;
            };
            auto ma_sediacu = [&](const Vysledok &r) {
                return std::any_of(r.diery.begin(), r.diery.end(), [&](const Diera &d) { return sedi(d.d); });
            };

            std::vector<Vysledok *> ciele;
            for (Vysledok &r : out)
                if (ma_sediacu(r))
                    ciele.push_back(&r);
            if (ciele.empty())
                for (Vysledok &r : out)
                    if (!r.diery.empty())
                        ciele.push_back(&r);

            for (Vysledok *r : ciele) {
                std::set<double> priemery;
                for (const Diera &d : r->diery)
                    if (sedi(d.d))
                        priemery.insert(d.d);
                const bool pre_vrtak = vrtak && std::any_of(priemery.begin(), priemery.end(), [&](double d) {
                                           return std::abs(d - *vrtak) <= 0.3;
                                       });
                QString msg;
                if (pre_vrtak) {
                    msg = QStringLiteral("pohľad %1: „%2“ (len mimo detailu dielu) — diery Ø%3 = vrták pre závit "
                                         "M%4: NC1 ako Tekla bez „g“, závit narezať dodatočne — overiť")
                              .arg(v->vid, text, cislo_hlasenia(*vrtak), cislo_hlasenia(*M));
                } else {
                    QString dd;
                    if (!priemery.empty()) {
                        QStringList p;
                        for (double d : priemery)
                            p << cislo_hlasenia(d);
                        dd = QStringLiteral(", diery Ø") + p.join(QStringLiteral(", Ø"));
                    }
                    msg = QStringLiteral("pohľad %1: „%2“ (len mimo detailu dielu) — %3 k dieram dielu "
                                         "nepriradené%4, NC1 je bez neho — overiť")
                              .arg(v->vid, text, co, dd);
                }
                if (!r->varovania.contains(msg))
                    r->varovania << msg;
            }
        }
    }
}

// ------------------------------------------------------------------ side of a countersink

StranaZahlbenia _strana_zahlbenia(const Diera &d, const std::vector<PouzityPohlad> &pp, const RealneX &realne_x,
                                  double hrubka)
{
    std::vector<QString> hlasy;
    std::vector<double> hlbky;
    for (const PouzityPohlad &pv : pp) {
        if (pv.plocha == d.plocha || pv.plocha == QLatin1String("x") || !pv.tv || !pv.p)
            continue;
        const Pohlad11 &p2 = *pv.p;
        const double s = p2.s;
        for (const SkupinaDier &bb : pv.tv->bolty) {
            if (!bb.kruhy.empty())
                continue;
            for (const Usecka &c : bb.ciary) {
                const double ddx = std::abs(c.x2 - c.x1), ddy = std::abs(c.y2 - c.y1);
                if (ddx < 0.001 || ddy < 0.001 || std::hypot(ddx, ddy) * s < 1.0)
                    continue;
                const double uhol = std::atan2(ddy, ddx) * 180.0 / M_PI;
                if (uhol < 10.0 || uhol > 80.0)
                    continue;
                const auto xa = realne_x(p2, pv.posuny, p2.x(c.x1));
                const auto xb = realne_x(p2, pv.posuny, p2.x(c.x2));
                if (!xa || !xb || std::max(std::abs(*xa - d.x), std::abs(*xb - d.x)) > 1.5 * d.d + 5.0)
                    continue;
                for (const double Yb : {p2.Y0, p2.Y1}) {
                    const double pas = 1.5 * hrubka / s + 0.05 / s;
                    if (std::abs(c.y1 - Yb) > pas || std::abs(c.y2 - Yb) > pas)
                        continue;
                    const bool prvy_siroky = std::abs(*xa - d.x) > std::abs(*xb - d.x);
                    const double yw = prvy_siroky ? c.y1 : c.y2, yn = prvy_siroky ? c.y2 : c.y1;
                    hlasy.push_back(std::abs(yw - Yb) < std::abs(yn - Yb) ? QStringLiteral("von")
                                                                          : QStringLiteral("dnu"));
                    hlbky.push_back(std::max(std::abs(c.y1 - Yb), std::abs(c.y2 - Yb)) * s);
                }
            }
        }
    }
    if (hlasy.empty())
        return {std::nullopt, 0.0,
                QStringLiteral("výkres neukazuje kužeľ skrutky zboku (z ktorej strany je zahĺbenie)")};
    if (std::any_of(hlasy.begin(), hlasy.end(), [&](const QString &h) { return h != hlasy.front(); }))
        return {std::nullopt, 0.0,
                QStringLiteral("kužeľ skrutky zboku nejednoznačný (širší koniec raz pri vonkajšej, raz pri "
                               "vnútornej ploche)")};
    return {hlasy.front(), *std::max_element(hlbky.begin(), hlbky.end()), QString()};
}

// ------------------------------------------------------------------ resolving notes onto holes

namespace {
bool je_oval(const Diera &d)
{
    return d.slot != 0.0 || d.slot_y != 0.0;
}

QString miesto_diery(const Diera &d)
{
    return QStringLiteral("diera ") + d.plocha + QStringLiteral(" x=") + cislo_hlasenia(d.x) +
           QStringLiteral(" y=") + cislo_hlasenia(d.y) + QStringLiteral(" Ø") + cislo_hlasenia(d.d);
}

QString v_uvodzovkach(const QString &t)
{
    return QStringLiteral("„") + t + QStringLiteral("“");
}

void pridaj_raz(QStringList &l, const QString &t)
{
    if (!l.contains(t))
        l << t;
}

std::optional<double> vrtak_pre(const std::optional<double> &M)
{
    if (!ma_velkost(M) || std::floor(*M) != *M)
        return std::nullopt;
    for (const auto &[m, stup] : STUPANIE_())
        if (m == static_cast<int>(*M))
            return *M - stup;
    return std::nullopt;
}

std::optional<Zahlbenie> z_katalogu(const std::optional<QString> &norma, const std::optional<double> &M)
{
    if (!norma || !ma_velkost(M))
        return std::nullopt;
    for (const auto &[k, z] : ZAHLBENIE_TEKLA_())
        if (k.first == *norma && k.second == *M)
            return z;
    return std::nullopt;
}

std::optional<QString> norma_z(const QVariantMap &z)
{
    const QVariant v = z.value(QStringLiteral("norma"));
    if (!v.isValid() || v.isNull() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

bool je_zavit(const QVariantMap &z)
{
    return z.value(QStringLiteral("druh")).toString() == QLatin1String("zavit");
}

bool je_vyslovne_zahlbenie(const QVariantMap &z)
{
    return !je_zavit(z) && z.value(QStringLiteral("vyslovne")).toBool();
}
} // namespace

std::set<const QVariantMap *> _vyries_zahlbenia(Vysledok &r, const PoznamkyDier &zahl,
                                                const std::vector<PouzityPohlad> &pp, const RealneX &realne_x)
{
    const QString code = r.kod;
    const double hr = code == QLatin1String("B") ? r.tf : r.tw;
    std::set<const QVariantMap *> pouzite;
    std::vector<std::pair<QVariantMap *, std::vector<std::size_t>>> naznaky;

    for (std::size_t i = 0; i < r.diery.size(); ++i) {
        if (i >= zahl.size() || zahl[i].empty())
            continue;
        Diera &d = r.diery[i];
        const auto &inds = zahl[i];
        for (QVariantMap *z : inds) {
            pouzite.insert(z);
            z->insert(QStringLiteral("_vyhodnotene"), true);
        }
        std::vector<QVariantMap *> zav, zah, naz;
        for (QVariantMap *z : inds) {
            if (je_zavit(*z))
                zav.push_back(z);
            else if (z->value(QStringLiteral("vyslovne")).toBool())
                zah.push_back(z);
            else
                naz.push_back(z);
        }
        const QString miesto = miesto_diery(d);
        QStringList citaty;
        for (const auto *skupina : {&zav, &zah, &naz})
            for (const QVariantMap *z : *skupina)
                pridaj_raz(citaty, v_uvodzovkach(z->value(QStringLiteral("text")).toString()));
        const QString texty = citaty.join(QStringLiteral("; "));

        if ((!zav.empty() || !zah.empty()) && je_oval(d)) {
            r.kontrola << miesto + QStringLiteral(": oválna diera a ") + texty +
                              QStringLiteral(" — zahĺbenie / závit oválu, ručne");
        } else if (!zav.empty() && !zah.empty()) {
            r.kontrola << miesto + QStringLiteral(": výkres pri nej ukazuje závit aj zahĺbenie (") + texty +
                              QStringLiteral(") — ručne");
        } else if (!zav.empty()) {
            std::set<double> Ms;
            bool bez_m = false;
            for (const QVariantMap *z : zav) {
                const auto m = velkost_z(z->value(QStringLiteral("M")));
                if (m)
                    Ms.insert(*m);
                else
                    bez_m = true;
            }
            // a note without a size makes the size undecided as well
            std::optional<double> M;
            if (Ms.size() == 1 && !bez_m)
                M = *Ms.begin();
            if (M && *M == 0.0)
                M.reset();
            const auto vrtak = vrtak_pre(M);
            if (M && std::abs(d.d - *M) <= 0.5) {
                d.d = *M;
                d.zavit = true;
                pridaj_raz(r.info, QStringLiteral("závit M") + cislo_hlasenia(*M) + QStringLiteral(" (") + texty +
                                       QStringLiteral(") — BO „g“ ako Tekla"));
            } else if (vrtak && std::abs(d.d - *vrtak) <= 0.3) {
                pridaj_raz(r.varovania, miesto + QStringLiteral(" = vrták pre závit M") + cislo_hlasenia(*M) +
                                            QStringLiteral(" (") + texty +
                                            QStringLiteral(") — NC1 ako Tekla bez „g“, závit narezať dodatočne"));
            } else {
                r.kontrola << miesto + QStringLiteral(": závit ") + texty +
                                  QStringLiteral(" nesedí s nakreslenou dierou (ani menovitý Ø, ani vrták) — ručne");
            }
        } else if (!zah.empty()) {
            std::vector<std::pair<QString, double>> sk;
            for (const QVariantMap *z : zah) {
                const auto n = norma_z(*z);
                const auto m = velkost_z(z->value(QStringLiteral("M")));
                if (n && ma_velkost(m) && std::find(sk.begin(), sk.end(), std::make_pair(*n, *m)) == sk.end())
                    sk.emplace_back(*n, *m);
            }
            if (sk.size() != 1) {
                r.kontrola << miesto + QStringLiteral(": zahĺbenie (") + texty + QStringLiteral(") — ") +
                                  (sk.size() > 1
                                       ? QStringLiteral("rôzne skrutky pri tej istej diere")
                                       : QStringLiteral("skrutka (norma, M) vo výkrese nie je, rozmer zahĺbenia neznámy")) +
                                  QStringLiteral(", ručne");
                continue;
            }
            const auto &[norma, M] = sk.front();
            const QString nazov = _nazov_skrutky(norma, M);
            const auto rozmer = z_katalogu(norma, M);
            if (!rozmer) {
                r.kontrola << miesto + QStringLiteral(": zahĺbenie pre skrutku ") + nazov + QStringLiteral(" (") +
                                  texty +
                                  QStringLiteral(") — rozmer (Ø, hĺbku) výkres neudáva a v overenom katalógu Tekly "
                                                 "nie je, ručne");
                continue;
            }
            const StranaZahlbenia st = _strana_zahlbenia(d, pp, realne_x, hr);
            if (!st.strana) {
                r.kontrola << miesto + QStringLiteral(": zahĺbenie ") + nazov + QStringLiteral(" — ") + st.dovod +
                                  QStringLiteral(", ručne");
                continue;
            }
            if (std::abs(st.hlbka - rozmer->hlbka) > 0.3 + 1e-9) {
                r.kontrola << miesto + QStringLiteral(": zahĺbenie ") + nazov +
                                  QStringLiteral(" — hĺbka kužeľa vo výkrese ") + QString::number(st.hlbka, 'f', 2) +
                                  QStringLiteral(" ≠ katalóg Tekly ") + cislo_hlasenia(rozmer->hlbka) +
                                  QStringLiteral(", ručne");
                continue;
            }
            QString f_nc1;
            if (code == QLatin1String("L")) {
                if (d.plocha == QLatin1String("v"))
                    f_nc1 = *st.strana == QLatin1String("dnu") ? QStringLiteral("v") : QStringLiteral("h");
                else if (d.plocha == QLatin1String("u"))
                    f_nc1 = *st.strana == QLatin1String("von") ? QStringLiteral("u") : QStringLiteral("o");
            }
            if (f_nc1.isEmpty()) {
                r.kontrola << miesto + QStringLiteral(": zahĺbenie ") + nazov + QStringLiteral(" na profile ") + code +
                                  QStringLiteral(" — strana pre NC1 zatiaľ neoverená na origináli, ručne");
                continue;
            }
            d.zahlbenie = dxf_diery::Zahlbenie{rozmer->priemer, rozmer->hlbka, rozmer->uhol};
            d.strana = f_nc1 != d.plocha ? f_nc1 : QString();
            pridaj_raz(r.info, QStringLiteral("zahĺbenie ") + nazov + QStringLiteral(" (") +
                                   (*st.strana == QLatin1String("von") ? QStringLiteral("vonkajšia")
                                                                       : QStringLiteral("vnútorná")) +
                                   QStringLiteral(" strana ramena ") + d.plocha + QStringLiteral(" → plocha ") +
                                   f_nc1 + QStringLiteral("): Ø") + cislo_hlasenia(rozmer->priemer) +
                                   QStringLiteral(" × ") + cislo_hlasenia(rozmer->hlbka) + QStringLiteral(", ") +
                                   cislo_hlasenia(rozmer->uhol) + QStringLiteral("° — katalóg Tekly"));
            if (f_nc1 == QLatin1String("o"))
                pridaj_raz(r.varovania, QStringLiteral("zahĺbenie z vnútornej strany ramena u → plocha o podľa normy "
                                                       "DSTV — na origináli Tekly neoverené"));
        } else {
            for (QVariantMap *z : naz) {
                auto it = std::find_if(naznaky.begin(), naznaky.end(), [&](const auto &e) { return e.first == z; });
                if (it == naznaky.end()) {
                    naznaky.emplace_back(z, std::vector<std::size_t>{});
                    it = std::prev(naznaky.end());
                }
                it->second.push_back(i);
            }
        }
    }
    for (const auto &[z, diery_z] : naznaky)
        _vyries_naznak(r, *z, diery_z, zahl);
    return pouzite;
}

void _vyries_naznak(Vysledok &r, const QVariantMap &z, const std::vector<std::size_t> &diery_z,
                    const PoznamkyDier &zahl)
{
    if (diery_z.empty())
        return;
    const std::optional<QString> norma = norma_z(z);
    const std::optional<double> M = velkost_z(z.value(QStringLiteral("M")));
    const QString texty = v_uvodzovkach(z.value(QStringLiteral("text")).toString());
    const QString sk = _nazov_skrutky(norma, M);
    const Diera d0 = r.diery[diery_z.front()];
    const QString miesto = miesto_diery(d0);

    const std::optional<Zahlbenie> rozmer = ma_velkost(M) ? z_katalogu(norma, M) : std::nullopt;
    if (!rozmer) {
        r.kontrola << miesto + QStringLiteral(": text ") + texty +
                          QStringLiteral(" ukazuje na dieru — skrutka so zápustnou hlavou, ") +
                          (ma_velkost(M) ? QStringLiteral("zahĺbenie pre ") + sk +
                                               QStringLiteral(" v overenom katalógu Tekly nie je")
                                         : QStringLiteral("veľkosť skrutky v texte nie je")) +
                          QStringLiteral(", výkres rozmer zahĺbenia nekótuje — ručne");
        return;
    }
    if (r.kod != QLatin1String("B")) {
        r.kontrola << miesto + QStringLiteral(": text ") + texty + QStringLiteral(" (zahĺbenie ") + sk +
                          QStringLiteral(") pri profile ") + r.kod +
                          QStringLiteral(" — voľný text neurčuje stranu ramena / steny ani ktoré diery, ručne");
        return;
    }
    const double d0_2 = std::round(d0.d * 100.0) / 100.0;
    const bool rozne = std::any_of(diery_z.begin(), diery_z.end(), [&](std::size_t i) {
        return je_oval(r.diery[i]) || std::round(r.diery[i].d * 100.0) / 100.0 != d0_2;
    });
    if (rozne) {
        r.kontrola << miesto + QStringLiteral(": text ") + texty + QStringLiteral(" (zahĺbenie ") + sk +
                          QStringLiteral(") ukazuje na skupinu s oválom / rôznymi Ø — ručne");
        return;
    }
    const double fi = d0.d;
    if (!(*M < fi && fi <= *M + 2.0 + 0.000001 && fi < rozmer->priemer)) {
        r.kontrola << miesto + QStringLiteral(": text ") + texty + QStringLiteral(" — diera Ø") + cislo_hlasenia(fi) +
                          QStringLiteral(" nie je diera pre skrutku ") + sk + QStringLiteral(" (zahĺbenie Ø") +
                          cislo_hlasenia(rozmer->priemer) + QStringLiteral("), ručne");
        return;
    }
    std::vector<std::size_t> vsetky;
    for (std::size_t i = 0; i < r.diery.size(); ++i) {
        const Diera &d = r.diery[i];
        if (d.plocha != d0.plocha || std::abs(d.d - fi) > 0.05 || je_oval(d) || d.zavit)
            continue;
        const bool ma_vyslovnu = i < zahl.size() && std::any_of(zahl[i].begin(), zahl[i].end(), [](const QVariantMap *p) {
                                     return je_zavit(*p) || je_vyslovne_zahlbenie(*p);
                                 });
        if (!ma_vyslovnu)
            vsetky.push_back(i);
    }
    for (std::size_t i : vsetky) {
        r.diery[i].zahlbenie = dxf_diery::Zahlbenie{rozmer->priemer, rozmer->hlbka, rozmer->uhol};
        r.diery[i].strana.clear();
    }
    const QString m = QString::number(vsetky.size());
    pridaj_raz(r.varovania,
               QStringLiteral("zahĺbenie ") + sk + QStringLiteral(" z voľného textu ") + texty +
                   QStringLiteral(" (ukazuje na ") + QString::number(diery_z.size()) + QStringLiteral(" z ") + m +
                   QStringLiteral(" dier Ø") + cislo_hlasenia(fi) + QStringLiteral("): zapísané do všetkých ") + m +
                   QStringLiteral(" dier Ø") + cislo_hlasenia(fi) +
                   QStringLiteral(" na prednú stranu plechu (v) ako Tekla — Ø") + cislo_hlasenia(rozmer->priemer) +
                   QStringLiteral(" × ") + cislo_hlasenia(rozmer->hlbka) + QStringLiteral(", ") +
                   cislo_hlasenia(rozmer->uhol) +
                   QStringLiteral("° z katalógu Tekly; stranu ani rozsah výkres nekótuje — overiť"));
}

} // namespace tekla_dxf
