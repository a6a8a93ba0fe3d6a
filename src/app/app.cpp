#include "app/app.h"

#include "check/samokontrola.h"
#include "loading/dxf_chyby.h"
#include "readers/common/dxf_diery.h"
#include "readers/common/dxf_diery_spracuj.h"
#include "services/dstv_draw/parser.h"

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

// Converter messages in the interface language. Translations join with the
// language files; the diagnostics run keeps the Slovak texts.
QString preloz_hlasenie(const QString &s)
{
    return s;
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
            // --jazyk: loading an interface language joins with the language
            // files; until then the run stays Slovak.
            zoznam.remove(0, 2);
        } else {
            break;
        }
    }
    const bool en = false; // the interface language is Slovak

    QStringList riadky;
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
            std::vector<const dxf_diery::Vysledok *> ok;
            for (const auto &r : rs)
                if (r.kontrola.isEmpty())
                    ok.push_back(&r);
            int chyby = 0;
            for (const auto *r : ok) {
                if ((r->kod == QLatin1String("RO") || r->kod == QLatin1String("RU")) &&
                    std::any_of(r->uhly.begin(), r->uhly.end(), [](double u) { return u != 0.0; }))
                    continue;
                const auto part = dstv_draw::parser::parse_text(
                    dxf_diery::nc1_text(*r, QStringLiteral("x"), QStringLiteral("x")));
                if (!part.warnings.empty())
                    ++chyby;
            }
            const QString meno = meno_suboru(path);
            riadky << (en ? QStringLiteral("%1: parts %2, NC1 %3, read errors %4")
                          : QStringLiteral("%1: dielov %2, NC1 %3, chyby čítania %4"))
                          .arg(meno)
                          .arg(rs.size())
                          .arg(ok.size())
                          .arg(chyby);
            for (const auto &r : rs) {
                for (const QString &s : r.kontrola)
                    riadky << QStringLiteral("  ✗ ") + preloz_hlasenie(s);
                for (const QString &s : r.varovania)
                    riadky << QStringLiteral("  ⚠ ") + preloz_hlasenie(s);
                QStringList videne;
                for (const QString &s : r.info) {
                    if (videne.contains(s))
                        continue;
                    videne << s;
                    riadky << QStringLiteral("  ℹ ") + preloz_hlasenie(s);
                }
            }
            if (!nc1_dir.isEmpty()) {
                const QString stem = QFileInfo(meno).completeBaseName();
                const QString cielovy = podpriecinky ? QDir(nc1_dir).filePath(stem) : nc1_dir;
                if (!QDir().mkpath(cielovy))
                    throw std::runtime_error(
                        QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(cielovy).toStdString());
                for (const auto *r : ok) {
                    const QString cesta = QDir(cielovy).filePath(samokontrola::nazov_suboru({r->pozicia}));
                    const QString text = dxf_diery::nc1_text(*r, stem, stem);
                    QFile f(cesta);
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                        f.write(detail::nc1_bajty(text)) < 0 || !f.flush())
                        throw std::runtime_error(QStringLiteral("súbor %1 sa nedá zapísať: %2")
                                                     .arg(cesta, f.errorString())
                                                     .toStdString());
                    f.close();
                    riadky << QStringLiteral("  NC1 uložené: ") + cesta;
                    QStringList r14 = text.split(QLatin1Char('\n'));
                    if (text.endsWith(QLatin1Char('\n')))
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

    QFile f(vystup);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(
            QStringLiteral("súhrn %1 sa nedá zapísať: %2").arg(vystup, f.errorString()).toStdString());
    const QByteArray obsah = (riadky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (f.write(obsah) != obsah.size())
        throw std::runtime_error(
            QStringLiteral("súhrn %1 sa nedá zapísať: %2").arg(vystup, f.errorString()).toStdString());
    f.close();
    return 0;
}

} // namespace app
