#include "app/diel.h"

#include "check/kontrola_vykresu.h"
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QRegularExpression>
#include <algorithm>
#include <QSet>

namespace app {

namespace {

QStringList bez_opakovania(const QStringList &in)
{
    QStringList out;
    QSet<QString> videne;
    for (const QString &s : in) {
        if (videne.contains(s))
            continue;
        videne.insert(s);
        out << s;
    }
    return out;
}

} // namespace

Diel::Diel(const QString &vykres_, const dxf_diery::Vysledok &r_, std::shared_ptr<const Original> original_)
    : vykres(vykres_), povodny(r_), r(r_), hist(r_), original(std::move(original_))
{}

QString Diel::stav() const
{
    if (!ulozene.isEmpty())
        return STAV_ULOZENE;
    if (dxf_diery::vyradene(povodny))
        return STAV_VYRADENE;
    if (len_v_zostave(povodny))
        return STAV_ZOSTAVA;
    if (rucne())
        return STAV_RUCNE;
    // varovania() is not empty: any sentence that the grade does not remove
    const bool s_akostou = !r.akost.isEmpty();
    auto ostava = [s_akostou](const QStringList &vety) {
        return std::any_of(vety.begin(), vety.end(), [s_akostou](const QString &v) { return !s_akostou || !bez_akosti(v); });
    };
    if (ostava(povodny.varovania) || (UKAZ_KOLIZIE.load() && ostava(povodny.kolizie)))
        return STAV_OVERIT;
    return STAV_OK;
}

QStringList Diel::varovania() const
{
    QStringList v = povodny.varovania;
    if (UKAZ_KOLIZIE.load())
        v += povodny.kolizie;
    if (!r.akost.isEmpty())
        v.removeIf([](const QString &s) { return bez_akosti(s); });
    return bez_opakovania(v);
}

bool Diel::nastav_akost(const std::optional<QString> &akost)
{
    const QString a = akost.value_or(QString()).simplified();
    if (a == r.akost)
        return false;
    r.akost = a;
    povodny.akost = a;
    hist.nastav_akost(a);
    ulozene.clear();
    return true;
}

QStringList Diel::problemy() const
{
    if (!podporovany())
        return {};
    QStringList out = upravy::kontrola_dier(r);
    try {
        out += samokontrola::skontroluj_nc1(r, nc1()).chyby;
        // an edited part is not compared with its drawing: the edits moved
        // features away from their drawn places
        if (!hist.zmenene())
            out += samokontrola::skontroluj_vykres(r).chyby;
    } catch (const std::exception &e) {
        out << QStringLiteral("samokontrola zlyhala (") + dxf_diery::detail::opis_chyby(e) + QLatin1Char(')');
    } catch (...) {
        out << QStringLiteral("samokontrola zlyhala (neznáma chyba)");
    }
    return bez_opakovania(out);
}

QString zakazka(const QString &vykres)
{
    if (vykres.count(QLatin1Char('-')) >= 2)
        return vykres.left(vykres.lastIndexOf(QLatin1Char('-')));
    return vykres;
}

QString Diel::nc1() const
{
    if (!podporovany())
        return {};
    return dxf_diery::nc1_text(r, zakazka(vykres), vykres);
}

bool len_v_zostave(const dxf_diery::Vysledok &r)
{
    if (r.kontrola.isEmpty())
        return false;
    for (const QString &k : r.kontrola)
        if (!k.contains(QStringLiteral("bez vlastného detailu")))
            return false;
    return true;
}

QString _pocet_dielov_text(const QString &vykres, int n)
{
    QString t;
    if (n == 1)
        t = ui_preklad::tr(QStringLiteral("{vykres}: {n} diel"));
    else if (n >= 2 && n <= 4)
        t = ui_preklad::tr(QStringLiteral("{vykres}: {n} diely"));
    else
        t = ui_preklad::tr(QStringLiteral("{vykres}: {n} dielov"));
    // fill {n} first: a drawing name may itself hold "{n}"
    t.replace(QStringLiteral("{n}"), QString::number(n));
    return t.replace(QStringLiteral("{vykres}"), vykres);
}

QList<double> _miesta(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("x\\s*[=≈]\\s*(-?\\d+(?:[.,]\\d+)?(?:\\s*,\\s*-?\\d+(?:[.,]\\d+)?)*)"));
    static const QRegularExpression cislo(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    QList<double> out;
    const auto m = re.match(text);
    if (!m.hasMatch())
        return out;
    auto it = cislo.globalMatch(m.captured(1));
    while (it.hasNext())
        out << it.next().captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return out;
}

QString zdroj_diela(const Diel &d)
{
    if (d.original && !d.original->zdroj.isEmpty())
        return d.original->zdroj;
    return QStringLiteral("meno:") + d.vykres;
}

bool bez_akosti(const QString &text)
{
    return text.contains(QStringLiteral("NC1 bez akosti"));
}

} // namespace app
