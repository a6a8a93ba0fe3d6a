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
        for (const QVariantMap &z : v->zahlbenia) {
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

} // namespace tekla_dxf
