// The export run: plates from NC1 texts, grouped by position and shape, one
// DXF file per group in the folder of its thickness, one CSV list per folder.
#include "export/plech_export.h"

#include "ui/ui_preklad.h"

#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "core/zapis.h"
#include "dxf/writing/writer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace plech_export {

namespace {

using detail::_c;
using ui_preklad::tr;

// Writes a whole file through the program's one safe writer (all or
// nothing); its failure ends the run as a file-system failure of the export.
void zapis_subor(const QString &cesta, const QByteArray &data)
{
    try {
        zapis::zapis_subor(cesta, data);
    } catch (const zapis::ChybaZapisu &e) {
        throw ChybaSuboru(e.what());
    }
}

void vytvor_priecinok(const QString &cesta)
{
    if (!QDir().mkpath(cesta) || !QFileInfo(cesta).isDir())
        throw ChybaSuboru(QStringLiteral("Priečinok %1 sa nedá vytvoriť").arg(QDir::toNativeSeparators(cesta))
                              .toStdString());
}

// First occurrence kept, order kept.
QStringList bez_opakovania(const QStringList &texty)
{
    QStringList out;
    QSet<QString> videne;
    for (const QString &t : texty)
        if (!videne.contains(t)) {
            videne.insert(t);
            out << t;
        }
    return out;
}

struct Skupina
{
    QString pozicia;
    Tvar tvar;
    std::vector<Plech> plechy;
};

struct RiadkyHrubky
{
    double t = 0.0;
    QString priecinok; // folder path
    std::vector<QStringList> riadky;
};

QString csv_riadok(const QStringList &bunky, QChar odd)
{
    return bunky.join(odd) + QStringLiteral("\r\n");
}

} // namespace

namespace detail {

bool KlucTriedenia::operator<(const KlucTriedenia &o) const
{
    const std::size_t n = std::min(kusy.size(), o.kusy.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Kus &a = kusy[i];
        const Kus &b = o.kusy[i];
        if (a.druh != b.druh)
            return a.druh < b.druh;
        if (a.cislo != b.cislo)
            return a.cislo < b.cislo;
        if (a.text != b.text)
            return a.text < b.text;
    }
    return kusy.size() < o.kusy.size();
}

KlucTriedenia _prirodzene(const QString &s)
{
    KlucTriedenia k;
    QString text;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (true) {
        // Text piece (possibly empty), then a digit run when one follows.
        qsizetype j = i;
        while (j < n && !(s.at(j) >= QLatin1Char('0') && s.at(j) <= QLatin1Char('9')))
            ++j;
        k.kusy.push_back({1, 0.0, s.mid(i, j - i).toLower()});
        if (j >= n)
            break;
        qsizetype e = j;
        while (e < n && s.at(e) >= QLatin1Char('0') && s.at(e) <= QLatin1Char('9'))
            ++e;
        k.kusy.push_back({0, s.mid(j, e - j).toDouble(), QString()});
        i = e;
    }
    return k;
}

QString csv_bunka(const QString &text, QChar oddelovac, bool text_zvonku)
{
    QString s = text;
    if (text_zvonku && !s.isEmpty()) {
        const QChar c = s.front();
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
            c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            s.prepend(QLatin1Char('\''));
    }
    if (s.contains(oddelovac) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\r')) ||
        s.contains(QLatin1Char('\n'))) {
        s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        s = QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

} // namespace detail

QString uloz_dxf(const Plech &p, const QString &cesta, bool znacka_pozicie, bool poznamky)
{
    const auto doc = dxf_dokument(p, znacka_pozicie, poznamky);
    zapis_subor(cesta, dxf::write(*doc).data);
    return cesta;
}

QString priecinok_hrubky(double t)
{
    return _c(t) + QStringLiteral(" mm");
}

QString nazov_dxf(const Plech &p, int pocet, int poradie, bool s_poctom)
{
    QStringList casti;
    casti << (poradie == 1 ? p.pozicia : p.pozicia + QLatin1Char('-') + QString::number(poradie));
    casti << p.akost;
    if (s_poctom)
        casti << QString::number(pocet) + QStringLiteral("ks");
    QString meno = samokontrola::nazov_suboru(casti);
    meno.chop(4); // ".nc1"
    return meno + QStringLiteral(".dxf");
}

Suhrn exportuj(const std::vector<Polozka> &polozky, const QString &ciel, bool znacka_pozicie, bool pocet_v_nazve,
               const Pokrok &pokrok, bool poznamky)
{
    Suhrn s;
    s.ciel = ciel;
    s.pocet_v_nazve = pocet_v_nazve;
    s.poznamky = poznamky;
    const int n = int(polozky.size());
    auto krok = [&](int hotovo) {
        if (pokrok)
            pokrok(hotovo, 2 * n);
    };

    // Reading: every item becomes a plate; plates with errors are skipped.
    std::vector<Skupina> skupiny;
    QHash<QString, std::vector<std::size_t>> podla_pozicie;
    for (int i = 0; i < n; ++i) {
        const Polozka &it = polozky[std::size_t(i)];
        krok(i);
        Plech p;
        try {
            p = plech_z_nc1(it.nc1, it.vykres, it.z_prevodnika);
        } catch (const std::exception &e) {
            s.vynechane.push_back({QStringLiteral("?"), tr(QStringLiteral("NC1 sa nedá prečítať: {e}"))
                                                            .replace(QStringLiteral("{e}"),
                                                                     QString::fromUtf8(e.what()))});
            continue;
        }
        if (!p.chyby.isEmpty()) {
            s.vynechane.push_back({p.pozicia, bez_opakovania(p.chyby).join(QStringLiteral("; "))});
            continue;
        }
        Tvar tv = p.tvar();
        std::vector<std::size_t> &kandidati = podla_pozicie[p.pozicia];
        auto g = std::find_if(kandidati.begin(), kandidati.end(),
                              [&](std::size_t k) { return skupiny[k].tvar == tv; });
        if (g != kandidati.end()) {
            skupiny[*g].plechy.push_back(std::move(p));
        } else {
            kandidati.push_back(skupiny.size());
            QString poz = p.pozicia;
            skupiny.push_back({std::move(poz), std::move(tv), {}});
            skupiny.back().plechy.push_back(std::move(p));
        }
    }

    // Files in the natural order of positions; equal keys keep their order.
    std::vector<std::pair<detail::KlucTriedenia, std::size_t>> poradie;
    poradie.reserve(skupiny.size());
    for (std::size_t k = 0; k < skupiny.size(); ++k)
        poradie.emplace_back(detail::_prirodzene(skupiny[k].pozicia), k);
    std::stable_sort(poradie.begin(), poradie.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    const int G = int(skupiny.size());

    QHash<QString, int> tvary;
    QHash<QString, QSet<QString>> mena;
    std::vector<RiadkyHrubky> riadky;
    for (int j = 0; j < G; ++j) {
        Skupina &g = skupiny[poradie[std::size_t(j)].second];
        krok(n + int(std::floor(double(n) * j / std::max(G, 1))));
        const int cislo_tvaru = ++tvary[g.pozicia];
        Plech &p = g.plechy.front();

        // One count per drawing: a drawing loaded twice is counted once.
        std::vector<std::pair<QString, int>> vykresy;
        for (const Plech &q : g.plechy)
            if (std::none_of(vykresy.begin(), vykresy.end(), [&q](const auto &v) { return v.first == q.vykres; }))
                vykresy.emplace_back(q.vykres, q.pocet);
        int pocet = 0;
        for (const auto &v : vykresy)
            pocet += v.second;

        QStringList varovania;
        QStringList z_prevodnika;
        for (const Plech &q : g.plechy) {
            varovania << q.varovania;
            z_prevodnika << q.z_prevodnika;
        }
        varovania = bez_opakovania(varovania);
        if (vykresy.size() > 1) {
            QStringList v;
            for (const auto &[meno, ks] : vykresy)
                v << (meno.isEmpty() ? QStringLiteral("?") : meno) + QLatin1Char(' ') + QString::number(ks) +
                         QStringLiteral(" ks");
            varovania << tr(QStringLiteral("pozícia je vo viacerých výkresoch — počet sčítaný ({v})"))
                             .replace(QStringLiteral("{v}"), v.join(QStringLiteral(", ")));
        }
        if (cislo_tvaru > 1)
            varovania << tr(QStringLiteral("pozícia má v načítaných výkresoch iný tvar — samostatný súbor"));
        p.varovania = varovania;
        p.z_prevodnika = bez_opakovania(z_prevodnika);

        // Plates whose thicknesses give the same folder share its folder and
        // its CSV list, so that no list replaces another.
        const QString meno_priecinka = priecinok_hrubky(p.t);
        const QString priecinok = QDir(ciel).filePath(meno_priecinka);
        vytvor_priecinok(priecinok);
        const QString zaklad = nazov_dxf(p, pocet, cislo_tvaru, pocet_v_nazve);
        QSet<QString> &dane = mena[priecinok];
        QString meno = zaklad;
        for (int k = 2; dane.contains(meno.toLower()); ++k)
            meno = zaklad.left(zaklad.size() - 4) + QLatin1Char('-') + QString::number(k) + QStringLiteral(".dxf");
        dane.insert(meno.toLower());
        const QString cesta = QDir(priecinok).filePath(meno);
        if (QFileInfo::exists(cesta))
            ++s.prepisane;
        uloz_dxf(p, cesta, znacka_pozicie, poznamky);

        s.subory << cesta;
        for (const QString &w : p.varovania)
            s.varovania.push_back({p.pozicia, w});
        for (const QString &m : p.z_prevodnika)
            s.na_kontrolu.push_back({p.pozicia, m});

        const double kg1 = p.hmotnost();
        const auto [rx, ry] = p.rozmer();
        QStringList nazvy_vykresov;
        for (const auto &v : vykresy)
            if (!v.first.isEmpty())
                nazvy_vykresov << v.first;
        const QStringList riadok{p.pozicia,
                                 meno,
                                 p.profil,
                                 _c(rx) + QStringLiteral(" x ") + _c(ry),
                                 _c(p.t),
                                 QString::number(pocet),
                                 _c(kg1),
                                 _c(kg1 * pocet),
                                 p.akost,
                                 nazvy_vykresov.join(QStringLiteral(", ")),
                                 p.na_kontrolu() ? tr(QStringLiteral("áno")) : QString(),
                                 p.varovania.join(QStringLiteral("; "))};
        auto rh = std::find_if(riadky.begin(), riadky.end(),
                               [&priecinok](const RiadkyHrubky &x) { return x.priecinok == priecinok; });
        if (rh == riadky.end()) {
            riadky.push_back({p.t, priecinok, {}});
            rh = riadky.end() - 1;
            s.hrubky.emplace_back(p.t, Hrubka{});
        }
        rh->riadky.push_back(riadok);
        Hrubka &h = s.hrubky[std::size_t(rh - riadky.begin())].second;
        h.subory += 1;
        h.ks += pocet;
        h.kg += kg1 * pocet;
    }
    krok(2 * n);

    const QChar odd = ui_preklad::jazyk() == QLatin1String("en") ? QLatin1Char(',') : QLatin1Char(';');
    // Columns whose text comes from drawings or NC1 texts (guarded against
    // spreadsheet formulas); the others are the export's own numbers and words.
    static const std::array<bool, 12> zvonku{true,  true,  true,  false, false, false,
                                             false, false, true,  true,  false, true};
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const RiadkyHrubky &rh = riadky[i];
        QString csv;
        QStringList hlavicka;
        for (const QString &h : {tr(QStringLiteral("pozícia")), tr(QStringLiteral("súbor")), tr(QStringLiteral("profil")),
                                 tr(QStringLiteral("rozmer [mm]")), tr(QStringLiteral("hrúbka [mm]")),
                                 tr(QStringLiteral("počet [ks] (súčet z načítaných výkresov)")),
                                 tr(QStringLiteral("hmotnosť 1 ks [kg]")), tr(QStringLiteral("hmotnosť spolu [kg]")),
                                 tr(QStringLiteral("akosť")), tr(QStringLiteral("výkres")),
                                 tr(QStringLiteral("na kontrolu")), tr(QStringLiteral("poznámka"))})
            hlavicka << detail::csv_bunka(h, odd, false);
        csv += csv_riadok(hlavicka, odd);
        for (const QStringList &r : rh.riadky) {
            QStringList bunky;
            for (int k = 0; k < int(r.size()); ++k)
                bunky << detail::csv_bunka(r[k], odd, zvonku[std::size_t(k)]);
            csv += csv_riadok(bunky, odd);
        }
        const Hrubka &h = s.hrubky[i].second;
        csv += csv_riadok({detail::csv_bunka(tr(QStringLiteral("spolu")), odd, false), QString(), QString(),
                           QString(), QString(), QString::number(h.ks), QString(),
                           detail::csv_bunka(_c(h.kg), odd, false), QString(), QString(), QString(), QString()},
                          odd);
        const QString cesta =
            QDir(rh.priecinok).filePath(QStringLiteral("_suhrn_") + _c(rh.t) + QStringLiteral("mm.csv"));
        zapis_subor(cesta, QByteArray("\xEF\xBB\xBF") + csv.toUtf8());
        s.subory << cesta;
    }
    return s;
}

} // namespace plech_export
