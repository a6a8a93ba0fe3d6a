#include "app/app.h"

#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "core/zapis.h"
#include "loading/dxf_chyby.h"
#include "part/dxf_diery.h"
#include "services/dstv_draw/parser.h"
#include "ui/ui_preklad.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringConverter>
#include <QTextStream>
#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace app {

namespace {

QString meno_suboru(const QString &path)
{
    const qsizetype i = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(i + 1);
}

QString druh(const std::exception &e)
{
    const QString d = dxf_chyby::druh_chyby(e);
    if (!d.isEmpty())
        return d;
    int stav = 0;
    std::unique_ptr<char, void (*)(void *)> meno(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &stav), std::free);
    return QString::fromUtf8(stav == 0 && meno ? meno.get() : typeid(e).name());
}

// The trace text of a failure entry: where it happened, the user's sentence
// for a damaged drawing when there is one, and the failure's kind and message.
QString stopa(const QString &path, const std::exception *e)
{
    QString t = QStringLiteral("Traceback:\n  spracovanie výkresu %1\n").arg(path);
    if (!e)
        return t + QStringLiteral("neznáma chyba\n");
    if (const auto s = dxf_chyby::sprava_poskodeny(path, *e))
        t += QStringLiteral("  ") + *s + QLatin1Char('\n');
    return t + druh(*e) + QStringLiteral(": ") + QString::fromUtf8(e->what()) + QLatin1Char('\n');
}

} // namespace

namespace detail {

QStringList vykresy(const QStringList &cesty, bool podpriecinky)
{
    QStringList out;
    for (const QString &c : cesty) {
        const QFileInfo fi(c);
        if (!fi.isDir()) {
            out << c;
            continue;
        }
        QStringList v;
        QDirIterator it(c, {QStringLiteral("*.dxf"), QStringLiteral("*.DXF"), QStringLiteral("*.Dxf")},
                        QDir::Files,
                        podpriecinky ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext())
            v << it.next();
        v.removeDuplicates();
        std::sort(v.begin(), v.end());
        out << v;
    }
    return out;
}

QString cielovy_priecinok(const QString &nc1, const QString &vykres)
{
    if (!QDir().mkpath(nc1))
        throw std::runtime_error(QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(nc1).toStdString());
    if (vykres.isEmpty())
        return nc1;
    const QString cielovy = QDir(nc1).filePath(samokontrola::nazov_priecinka(vykres));
    if (!QDir().mkpath(cielovy))
        throw std::runtime_error(QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(cielovy).toStdString());
    // A link planted in the output folder must not lead the files elsewhere.
    const QString koren = QFileInfo(nc1).canonicalFilePath();
    const QString skutocny = QFileInfo(cielovy).canonicalFilePath();
    if (koren.isEmpty() || !skutocny.startsWith(koren + QLatin1Char('/')))
        throw std::runtime_error(QStringLiteral("priečinok %1 leží mimo priečinka %2 — nič sa doň nezapísalo")
                                     .arg(cielovy, nc1)
                                     .toStdString());
    return cielovy;
}

VystupNc1::Miesto VystupNc1::pridel(const QString &priecinok, const QString &nazov, const QString &kto) const
{
    Miesto m;
    m.nazov = nazov;
    m.kto = kto;
    const QDir d(priecinok);
    m.cesta = d.filePath(nazov);
    const auto it = drzitelia_.constFind(kluc(m.cesta));
    if (it == drzitelia_.constEnd())
        return m;
    m.drzitel = *it;
    QString stem = nazov;
    QString pripona;
    if (const qsizetype bodka = nazov.lastIndexOf(QLatin1Char('.')); bodka > 0) {
        stem = nazov.left(bodka);
        pripona = nazov.mid(bodka);
    }
    for (int n = 2;; ++n) {
        const QString znacka = QStringLiteral("~%1").arg(n);
        const QString kandidat =
            stem.left(samokontrola::NAZOV_MAX - pripona.size() - znacka.size()) + znacka + pripona;
        m.cesta = d.filePath(kandidat);
        if (!drzitelia_.contains(kluc(m.cesta)))
            return m;
    }
}

void VystupNc1::zapisane(const Miesto &m)
{
    drzitelia_.insert(kluc(m.cesta), m.kto);
}

QString VystupNc1::kluc(const QString &cesta)
{
    return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath()).toCaseFolded();
}

QByteArray nc1_bajty(const QString &text)
{
    QByteArray b;
    b.reserve(text.size() + text.size() / 16);
    // by code point: a character outside the BMP is one "?", not two
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\n')
            b.append("\r\n");
        else
            b.append(c < 256 ? char(c) : '?');
    }
    return b;
}

} // namespace detail

int _kontrola(const QString &vystup, const QStringList &subory)
{
    const QString koniec = vystup.toLower();
    for (const char *p : {".dxf", ".dwg", ".nc1", ".nc", ".dstv"}) {
        if (koniec.endsWith(QLatin1String(p))) {
            QTextStream(stderr)
                << "--kontrola <výstup.txt> <výkres…>: prvý parameter je VÝSTUPNÝ súbor, nie výkres ("
                << vystup << ") — nič sa nezapísalo\n";
            return 1;
        }
    }

    QStringList zoznam = subory;
    QString profil, nc1_dir;
    bool podpriecinky = false;
    while (!zoznam.isEmpty()) {
        const QString &a = zoznam.front();
        if (a == QLatin1String("--podpriecinky")) {
            podpriecinky = true;
            zoznam.removeFirst();
        } else if ((a == QLatin1String("--profil") || a == QLatin1String("--nc1") ||
                    a == QLatin1String("--jazyk")) &&
                   zoznam.size() >= 2) {
            if (a == QLatin1String("--profil"))
                profil = zoznam.at(1);
            else if (a == QLatin1String("--nc1"))
                nc1_dir = zoznam.at(1);
            else {
                // every --jazyk loads its language when it is read
                ui_preklad::nacitaj(zoznam.at(1));
                const QString problem = ui_preklad::problem_nacitania();
                if (!problem.isEmpty())
                    QTextStream(stderr) << "zolvirt: " << problem << '\n';
            }
            zoznam.remove(0, 2);
        } else {
            break;
        }
    }
    const bool en = ui_preklad::jazyk() != u"sk";

    QStringList riadky;
    detail::VystupNc1 vystup_nc1;
    for (const QString &path : detail::vykresy(zoznam, podpriecinky)) {
        try {
            std::vector<dxf_diery::Vysledok> rs = dxf_diery::spracuj(path);
            if (!profil.isEmpty()) {
                QMap<QString, QString> mapa;
                for (const auto &r : rs)
                    if (std::any_of(r.kontrola.begin(), r.kontrola.end(), [](const QString &k) {
                            return k.contains(QLatin1String("zadaj profil"));
                        }))
                        mapa.insert(dxf_diery::kluc_zameny(r.profil), profil);
                if (!mapa.isEmpty()) {
                    dxf_diery::ZAMENY().zluc(mapa);
                    rs = dxf_diery::spracuj(path);
                }
            }
            const QString meno = meno_suboru(path);
            const QString stem = QFileInfo(meno).completeBaseName();
            // Each ready part with the bytes of its NC1 file: the check reads
            // exactly what is written, decoded as the NC1 reader decodes a file.
            std::vector<std::pair<const dxf_diery::Vysledok *, QByteArray>> ok;
            for (const auto &r : rs)
                if (r.kontrola.isEmpty())
                    ok.emplace_back(&r, detail::nc1_bajty(dxf_diery::nc1_text(r, stem, stem)));
            int chyby = 0;
            for (const auto &[r, bajty] : ok) {
                if ((r->kod == QLatin1String("RO") || r->kod == QLatin1String("RU")) &&
                    std::any_of(r->uhly.begin(), r->uhly.end(), [](double u) { return u != 0.0; }))
                    continue;
                const auto part = dstv_draw::parser::parse_text(dstv_draw::parser::decode_nc1_bytes(bajty));
                if (!part.warnings.empty())
                    ++chyby;
            }
            riadky << (en ? QStringLiteral("%1: parts %2, NC1 %3, read errors %4")
                          : QStringLiteral("%1: dielov %2, NC1 %3, chyby čítania %4"))
                          .arg(meno)
                          .arg(rs.size())
                          .arg(ok.size())
                          .arg(chyby);
            for (const auto &r : rs) {
                for (const QString &s : r.kontrola)
                    riadky << QStringLiteral("  ✗ ") + ui_preklad::preloz_hlasenie(s);
                for (const QString &s : r.varovania)
                    riadky << QStringLiteral("  ⚠ ") + ui_preklad::preloz_hlasenie(s);
                QStringList videne;
                for (const QString &s : r.info) {
                    if (videne.contains(s))
                        continue;
                    videne << s;
                    riadky << QStringLiteral("  ℹ ") + ui_preklad::preloz_hlasenie(s);
                }
            }
            if (!nc1_dir.isEmpty()) {
                const QString cielovy = detail::cielovy_priecinok(nc1_dir, podpriecinky ? stem : QString());
                for (const auto &[r, bajty] : ok) {
                    const QString kto = QStringLiteral("diel „%1“ (výkres %2)").arg(r->pozicia, meno);
                    const auto miesto =
                        vystup_nc1.pridel(cielovy, samokontrola::nazov_suboru({r->pozicia}), kto);
                    zapis::zapis_subor(miesto.cesta, bajty);
                    vystup_nc1.zapisane(miesto);
                    if (miesto.drzitel)
                        riadky << QStringLiteral(
                                      "  ✗ %1 má rovnaký názov NC1 súboru %2 ako %3 — uložený ako %4")
                                      .arg(kto, miesto.nazov, *miesto.drzitel,
                                           QFileInfo(miesto.cesta).fileName());
                    riadky << QStringLiteral("  NC1 uložené: ") + miesto.cesta;
                    QStringList r14 = dstv_draw::parser::decode_nc1_bytes(bajty).split(QLatin1Char('\n'));
                    if (!r14.isEmpty() && r14.last().isEmpty())
                        r14.removeLast();
                    for (const QString &l : r14.mid(0, 14))
                        riadky << QStringLiteral("    ") + l;
                }
            }
        } catch (const std::exception &e) {
            riadky << meno_suboru(path) + QStringLiteral(": CHYBA\n") + stopa(path, &e);
        } catch (...) {
            riadky << meno_suboru(path) + QStringLiteral(": CHYBA\n") + stopa(path, nullptr);
        }
    }

    QStringList mena;
    for (const QString &k : QProcessEnvironment::systemEnvironment().keys()) {
        const QString u = k.toUpper();
        if (u.startsWith(QLatin1String("QT_")) || u.startsWith(QLatin1String("QML")))
            mena << k;
    }
    std::sort(mena.begin(), mena.end(),
              [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    riadky << QStringLiteral("Qt premenné v prostredí: ") +
                  (mena.isEmpty() ? QStringLiteral("žiadne") : mena.join(QStringLiteral(", ")));

    QByteArray obsah = (riadky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
#ifdef Q_OS_WIN
    obsah.replace("\n", "\r\n");
#endif
    try {
        zapis::zapis_subor(vystup, obsah);
    } catch (const zapis::ChybaZapisu &e) {
        throw std::runtime_error(
            QStringLiteral("súhrn %1 sa nedá zapísať: %2").arg(vystup, e.dovod).toStdString());
    }
    return 0;
}

} // namespace app
