// What a person reads after a plate export: the heading lines, the sections
// of skipped plates, converter messages and export notes, and the command
// that exports NC1 files without the window.
#include "export/plech_export.h"

#include "ui/ui_preklad.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <algorithm>

namespace plech_export {

namespace {

using detail::_c;
using ui_preklad::tr;

QString n_text(qint64 n)
{
    return QString::number(n);
}

} // namespace

QString dovod_vynechania(const QString &kluc)
{
    if (kluc == QLatin1String("nevyrobene"))
        return tr(QStringLiteral("NC1 sa nevyrobilo"));
    if (kluc == QLatin1String("rucne"))
        return tr(QStringLiteral("ručne, neuložené"));
    if (kluc == QLatin1String("samokontrola"))
        return tr(QStringLiteral("chyba samokontroly"));
    if (kluc == QLatin1String("kontrola"))
        return tr(QStringLiteral("na kontrolu (nezaškrtnuté)"));
    if (kluc == QLatin1String("export"))
        return tr(QStringLiteral("nedá sa vyrezať"));
    return kluc;
}

QStringList hlavicka_suhrnu(const Suhrn &s)
{
    QStringList out;
    qint64 n = 0, ks = 0;
    double kg = 0.0;
    for (const auto &[t, h] : s.hrubky) {
        n += h.subory;
        ks += h.ks;
        kg += h.kg;
    }
    out << tr(QStringLiteral("Exportované plechy — súbory: {n}, kusy: {ks}, hmotnosť: {kg} kg"))
               .replace(QStringLiteral("{n}"), n_text(n))
               .replace(QStringLiteral("{ks}"), n_text(ks))
               .replace(QStringLiteral("{kg}"), _c(kg, 1));
    out << s.ciel;
    std::vector<std::pair<double, Hrubka>> hrubky = s.hrubky;
    std::stable_sort(hrubky.begin(), hrubky.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[t, h] : hrubky)
        out << QStringLiteral("  ") + tr(QStringLiteral("{t}: súbory {n}, kusy {ks}, {kg} kg"))
                                          .replace(QStringLiteral("{t}"), priecinok_hrubky(t))
                                          .replace(QStringLiteral("{n}"), n_text(h.subory))
                                          .replace(QStringLiteral("{ks}"), n_text(h.ks))
                                          .replace(QStringLiteral("{kg}"), _c(h.kg, 1));
    if (s.prepisane != 0)
        out << tr(QStringLiteral("Prepísané staršie súbory: {n}")).replace(QStringLiteral("{n}"), n_text(s.prepisane));
    if (s.triedy) {
        qint64 spolu = 0;
        int a = 0, b = 0, c = 0;
        for (const auto &[k, v] : *s.triedy) {
            spolu += v;
            if (k == QLatin1String("ok"))
                a += v;
            else if (k == QLatin1String("kontrola"))
                b += v;
            else if (k == QLatin1String("potvrdene"))
                c += v;
        }
        out << tr(QStringLiteral("Exportované diely: {n} — zelené {a}, na kontrolu {b}, uložené ručne {c}"))
                   .replace(QStringLiteral("{n}"), n_text(spolu))
                   .replace(QStringLiteral("{a}"), n_text(a))
                   .replace(QStringLiteral("{b}"), n_text(b))
                   .replace(QStringLiteral("{c}"), n_text(c));
    }
    qint64 vyn = 0;
    QStringList dovody;
    for (const auto &[k, v] : s.vynechane_triedy) {
        if (v == 0)
            continue;
        vyn += v;
        dovody << dovod_vynechania(k) + QStringLiteral(": ") + n_text(v);
    }
    if (!dovody.isEmpty())
        out << tr(QStringLiteral("Vynechané diely: {n} — ")).replace(QStringLiteral("{n}"), n_text(vyn)) +
                   dovody.join(QStringLiteral(", "));
    if (s.zostava != 0)
        out << tr(QStringLiteral("Len v zostave (bez vlastného detailu), nepatria do exportu: {n}"))
                   .replace(QStringLiteral("{n}"), n_text(s.zostava));
    if (!s.hrubky.empty())
        out << tr(QStringLiteral("Počet kusov = súčet z kusovníkov načítaných výkresov, bez násobenia počtom "
                                 "zostáv — pri zostavách ho over pred rezom."));
    return out;
}

QString text_suhrnu(const Suhrn &s, bool bez_hlavicky)
{
    QStringList out;
    if (!bez_hlavicky)
        out = hlavicka_suhrnu(s);
    auto riadok = [](const Par &p) { return QStringLiteral("  ") + p.pozicia + QStringLiteral(": ") + p.text; };
    if (!s.vynechane.empty()) {
        out << QString()
            << tr(QStringLiteral("Vynechané ({n}):")).replace(QStringLiteral("{n}"), n_text(qint64(s.vynechane.size())));
        for (const Par &p : s.vynechane)
            out << riadok(p);
    }
    QSet<QString> plechy;
    for (const Par &p : s.na_kontrolu)
        plechy.insert(p.pozicia);
    if (!s.na_kontrolu.empty()) {
        out << QString()
            << tr(QStringLiteral("Na kontrolu — hlásenia prevodníka (plechov: {n}):"))
                   .replace(QStringLiteral("{n}"), n_text(plechy.size()));
        for (const Par &p : s.na_kontrolu)
            out << riadok(p);
    }
    std::vector<Par> ostatne;
    for (const Par &p : s.varovania)
        if (std::find(s.na_kontrolu.begin(), s.na_kontrolu.end(), p) == s.na_kontrolu.end())
            ostatne.push_back(p);
    if (!ostatne.empty()) {
        out << QString()
            << tr(QStringLiteral("Poznámky exportu ({n}):")).replace(QStringLiteral("{n}"), n_text(qint64(ostatne.size())));
        for (const Par &p : ostatne)
            out << riadok(p);
    }
    QString text = out.join(QLatin1Char('\n'));
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

int main(const QStringList &argv, const QString &program)
{
    QStringList arg = argv;
    const bool pozicia = arg.contains(QStringLiteral("--pozicia"));
    const bool poznamky = arg.contains(QStringLiteral("--poznamky"));
    arg.removeAll(QStringLiteral("--pozicia"));
    arg.removeAll(QStringLiteral("--poznamky"));
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    if (arg.size() < 2) {
        out << program
            << QStringLiteral(" <cieľový priečinok> <súbor.nc1 …> [--pozicia] [--poznamky]   (napr. NC1 z Tekly)")
            << '\n';
        return 2;
    }
    const QString ciel = arg.front();
    std::vector<Polozka> polozky;
    for (qsizetype i = 1; i < arg.size(); ++i) {
        const QString &cesta = arg[i];
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly)) {
            err << program << ": " << tr(QStringLiteral("súbor sa nedá čítať: {s} ({e})"))
                                          .replace(QStringLiteral("{s}"), cesta)
                                          .replace(QStringLiteral("{e}"), f.errorString())
                << '\n';
            return 1;
        }
        QString text = QString::fromLatin1(f.readAll());
        if (f.error() != QFileDevice::NoError) {
            err << program << ": " << tr(QStringLiteral("súbor sa nedá čítať: {s} ({e})"))
                                          .replace(QStringLiteral("{s}"), cesta)
                                          .replace(QStringLiteral("{e}"), f.errorString())
                << '\n';
            return 1;
        }
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The drawing name: the file name without its folder and last extension.
        QString meno = cesta.mid(std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\'))) + 1);
        const qsizetype bodka = meno.lastIndexOf(QLatin1Char('.'));
        bool len_bodky = true;
        for (qsizetype k = 0; k < bodka; ++k)
            if (meno.at(k) != QLatin1Char('.'))
                len_bodky = false;
        if (bodka > 0 && !len_bodky)
            meno.truncate(bodka);
        polozky.push_back({text, meno, {}});
    }
    Suhrn s;
    try {
        s = exportuj(polozky, ciel, pozicia, true, {}, poznamky);
    } catch (const ChybaSuboru &e) {
        err << program << ": " << tr(QStringLiteral("Export zlyhal: {e}")).replace(QStringLiteral("{e}"), QString::fromUtf8(e.what()))
            << '\n';
        return 1;
    }
    out << text_suhrnu(s) << '\n';
    return 0;
}

} // namespace plech_export
