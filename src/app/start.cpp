#include "app/start.h"
#include "app/samotest.h"

#include "app/app.h"
#include "app/okno.h"
#include "core/vynimky.h"
#include "export/plech_export.h"
#include "part/dxf_diery.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace app {

namespace {

// A short name of where an event went, for the report.
QString miesto(QObject *prijemca, QEvent *udalost)
{
    QString kto = prijemca ? QString::fromLatin1(prijemca->metaObject()->className()) : QStringLiteral("?");
    if (prijemca && !prijemca->objectName().isEmpty())
        kto += QStringLiteral(" „") + prijemca->objectName() + QStringLiteral("“");
    return QStringLiteral("  udalosť %1 pre %2\n").arg(udalost ? int(udalost->type()) : -1).arg(kto);
}

} // namespace

QString text_okna_chyby(const QString &sprava)
{
    return sprava.size() > 3000 ? sprava.right(3000) : sprava;
}

void _chyba(const QString &typ, const QString &hodnota, const QString &stopa)
{
    const QString sprava = sprava_chyby(typ, hodnota, stopa);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QTextStream(stderr) << "zolvirt: " << sprava << '\n';
        return;
    }
    dialogy::kriticka(nullptr, ui_preklad::tr(QStringLiteral("Chyba")), text_okna_chyby(sprava));
}

void _chyba(const std::exception &e, const QString &stopa)
{
    _chyba(druh_vynimky(e), QString::fromUtf8(e.what()), stopa);
}

Aplikacia::Aplikacia(int &argc, char **argv) : QApplication(argc, argv) {}

bool Aplikacia::notify(QObject *prijemca, QEvent *udalost)
{
    try {
        return QApplication::notify(prijemca, udalost);
    } catch (const std::exception &e) {
        _chyba(e, miesto(prijemca, udalost));
    } catch (...) {
        _chyba(QStringLiteral("neznáma výnimka"), QString(), miesto(prijemca, udalost));
    }
    return false;
}

Prikaz rozober(const QStringList &a)
{
    Prikaz p;
    if (a.size() >= 2 && (a.front() == u"--kontrola" || a.front() == u"--samotest")) {
        p.rezim = a.front() == u"--kontrola" ? Prikaz::Rezim::kontrola : Prikaz::Rezim::samotest;
        p.vystup = a.at(1);
        p.zvysok = a.mid(2);
        return p;
    }
    for (const QString &s : a)
        if (QFileInfo::exists(s))
            p.vykresy << s;
    const qsizetype i = a.indexOf(QStringLiteral("--zoznam"));
    if (i >= 0) {
        if (i + 1 < a.size())
            p.zoznam = a.at(i + 1);
        else
            p.zoznam_bez_suboru = true;
    }
    return p;
}

ZoznamPozicii nacitaj_zoznam(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("zoznam %1 sa nedá otvoriť: %2").arg(cesta, f.errorString()).toStdString());
    const QByteArray b = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(b);
    if (utf8.hasError())
        throw std::runtime_error(QStringLiteral("zoznam %1 nie je text v UTF-8").arg(cesta).toStdString());
    ZoznamPozicii z;
    QSet<QString> videne;
    for (const QString &riadok : text.split(QLatin1Char('\n'))) {
        if (!riadok.contains(QLatin1Char('|')))
            continue;
        const QStringList polia = riadok.trimmed().split(QLatin1Char('|'));
        if (polia.size() != 2)
            throw std::runtime_error(QStringLiteral("zoznam %1: riadok „%2“ má viac ako jedno „|“")
                                         .arg(cesta, riadok.trimmed())
                                         .toStdString());
        const QString &vykres = polia.at(0);
        // the last path component without its last extension, for either slash
        const QString meno = vykres.mid(
            std::max(vykres.lastIndexOf(QLatin1Char('/')), vykres.lastIndexOf(QLatin1Char('\\'))) + 1);
        const qsizetype bodka = meno.lastIndexOf(QLatin1Char('.'));
        z.iba.insert({bodka > 0 ? meno.left(bodka) : meno, polia.at(1)});
        if (QFileInfo::exists(vykres) && !videne.contains(vykres)) {
            videne.insert(vykres);
            z.vykresy << vykres;
        }
    }
    return z;
}

QString titulok_zoznamu(const ZoznamPozicii &z, const QString &cesta)
{
    return QStringLiteral(" — zoznam: %1 položiek (%2)").arg(z.iba.size()).arg(QFileInfo(cesta).fileName());
}

void zluc_ulozene_zameny()
{
    try {
        const auto s = ui_tema::nastavenia();
        const QString t = ui_tema::kluc::profil_zameny(s.get());
        QJsonParseError chyba{};
        const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8(), &chyba);
        if (chyba.error != QJsonParseError::NoError || !doc.isObject())
            return;
        QMap<QString, QString> mapa;
        const QJsonObject o = doc.object();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.value().isString())
                return; // a value that cannot be merged: nothing is merged
            mapa.insert(it.key(), it.value().toString());
        }
        if (!mapa.isEmpty())
            dxf_diery::ZAMENY().zluc(mapa);
    } catch (...) {
        // the table keeps what it held
    }
}

QSplashScreen *ikona_a_uvodna(QApplication &app, const QString &logo, bool ukaz_uvodnu, const QString &sprava)
{
    if (!QFileInfo::exists(logo))
        return nullptr;
    const QString ico = QFileInfo(logo).dir().filePath(QStringLiteral("app.ico"));
    app.setWindowIcon(QIcon(QFileInfo::exists(ico) ? ico : logo));
    if (!ukaz_uvodnu)
        return nullptr;
    const QPixmap obr = QPixmap(logo).scaledToHeight(240, Qt::SmoothTransformation);
    auto *s = new QSplashScreen(obr);
    s->showMessage(sprava, Qt::AlignBottom | Qt::AlignHCenter);
    s->show();
    app.processEvents();
    return s;
}

std::unique_ptr<Okno> postav_okno(Aplikacia &app, const Prikaz &p)
{
    app.setApplicationName(QStringLiteral("Dralquin Vodirezez"));
    ui_preklad::nacitaj();
    const QString problem_jazyka = ui_preklad::problem_nacitania();
    if (!problem_jazyka.isEmpty())
        QTextStream(stderr) << "zolvirt: " << problem_jazyka << '\n';
    ui_tema::apply_theme(&app);
    zluc_ulozene_zameny();
    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen";
    std::unique_ptr<QSplashScreen> uvodna(
        ikona_a_uvodna(app, _logo_cesta(), !offscreen && p.rezim != Prikaz::Rezim::samotest, _titulok()));

    auto w = std::make_unique<Okno>();
    w->_styl_temy();
    ui_tema::apply_native_titlebar(w.get());
    // the self-test shows the window itself, off-screen
    if (p.rezim == Prikaz::Rezim::samotest)
        return w;
    w->show();
    if (uvodna)
        uvodna->finish(w.get());
    if (!problem_jazyka.isEmpty())
        w->statusBar()->showMessage(problem_jazyka);

    QStringList vykresy = p.vykresy;
    if (p.zoznam_bez_suboru)
        throw std::runtime_error("--zoznam: chýba meno súboru so zoznamom pozícií");
    if (p.zoznam) {
        const ZoznamPozicii z = nacitaj_zoznam(*p.zoznam);
        w->_iba = QSet<QPair<QString, QString>>(z.iba.begin(), z.iba.end());
        vykresy = z.vykresy;
        w->setWindowTitle(w->windowTitle() + titulok_zoznamu(z, *p.zoznam));
        w->napln_zoznam();
    }
    if (!vykresy.isEmpty())
        w->nacitaj(vykresy);
    return w;
}

int spusti(int argc, char **argv)
{
    std::set_terminate(&_koniec_po_chybe);
    QStringList arg;
    for (int i = 1; i < argc; ++i)
        arg << QString::fromLocal8Bit(argv[i]);
    const Prikaz p = rozober(arg);
    try {
        if (p.rezim == Prikaz::Rezim::kontrola)
            return _kontrola(p.vystup, p.zvysok);
        // plates of NC1 files into DXF files, without the window
        if (!arg.isEmpty() && arg.front() == u"--plechy-dxf")
            return plech_export::main(arg.mid(1), QStringLiteral("zolvirt --plechy-dxf"));
        Aplikacia app(argc, argv);
        std::unique_ptr<Okno> w;
        try {
            if (p.rezim == Prikaz::Rezim::samotest) {
                // everything but the verdict goes into a folder of its own, kept afterwards
                QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/dqconv_samotest_XXXXXX"));
                tmp.setAutoRemove(false);
                if (!tmp.isValid())
                    throw std::runtime_error("--samotest: " + tmp.errorString().toStdString());
                // The self-test checks the build, not the user's choices: language, theme,
                // profile substitutions and window options come from an empty settings
                // file of its own, and the user's settings are neither read nor written.
                qputenv("ZOLVIRT_NASTAVENIA",
                        QDir(tmp.path()).filePath(QStringLiteral("nastavenia.ini")).toLocal8Bit());
                w = postav_okno(app, p);
                return _samotest(app, *w, p.vystup, p.zvysok, tmp.path());
            }
            w = postav_okno(app, p);
        } catch (const std::exception &e) {
            _chyba(e, QStringLiteral("  spustenie programu\n"));
            return 1;
        }
        return app.exec();
    } catch (const std::exception &e) {
        _chyba(e, QStringLiteral("  spustenie programu\n"));
    } catch (...) {
        _chyba(QStringLiteral("neznáma výnimka"), QString(), QStringLiteral("  spustenie programu\n"));
    }
    return 1;
}

} // namespace app
