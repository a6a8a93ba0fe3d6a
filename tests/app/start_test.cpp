#include "app/hmotnost.h"
#include "app/okno.h"
#include "app/start.h"
#include "core/profile_tables.h"
#include "part/dxf_diery.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSplashScreen>
#include <QStatusBar>
#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

void zapis(const QString &cesta, const QByteArray &obsah)
{
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

// --- the command line ---

TEST(Start, CommandLineModes)
{
    QTemporaryDir d;
    const QString a = d.filePath(QStringLiteral("a.dxf"));
    zapis(a, "x");
    using R = app::Prikaz::Rezim;
    struct Pripad
    {
        QStringList arg;
        R rezim;
        QString vystup;
        QStringList zvysok, vykresy;
    } pripady[] = {
        {{"--kontrola"}, R::okno, "", {}, {}},
        {{"--samotest"}, R::okno, "", {}, {}},
        {{"--kontrola", "out.txt"}, R::kontrola, "out.txt", {}, {}},
        {{"--kontrola", "out.txt", "--jazyk", "en", a}, R::kontrola, "out.txt", {"--jazyk", "en", a}, {}},
        {{"--samotest", "verdikt.txt", a}, R::samotest, "verdikt.txt", {a}, {}},
        {{a, "--kontrola", "out.txt"}, R::okno, "", {}, {a}},
        {{a, "niet.dxf", a, d.path()}, R::okno, "", {}, {a, a, d.path()}},
        {{"-platform", "offscreen"}, R::okno, "", {}, {}},
    };
    for (const auto &p : pripady) {
        const app::Prikaz k = app::rozober(p.arg);
        SCOPED_TRACE(p.arg.join(' ').toStdString());
        EXPECT_EQ(k.rezim, p.rezim);
        EXPECT_EQ(k.vystup, p.vystup);
        EXPECT_EQ(k.zvysok, p.zvysok);
        EXPECT_EQ(k.vykresy, p.vykresy);
        EXPECT_FALSE(k.zoznam.has_value());
    }
    const app::Prikaz z = app::rozober({a, "--zoznam", "z.txt", "--zoznam", "y.txt"});
    EXPECT_EQ(z.zoznam, std::optional<QString>("z.txt"));
    EXPECT_TRUE(app::rozober({a, "--zoznam"}).zoznam_bez_suboru);
}

TEST(Start, PositionList)
{
    QTemporaryDir d;
    const QString a1 = d.filePath(QStringLiteral("x/A.dxf")), a2 = d.filePath(QStringLiteral("y/A.dxf"));
    const QString b = d.filePath(QStringLiteral("B.v2.dxf"));
    zapis(a1, "x");
    zapis(a2, "x");
    zapis(b, "x");
    const QString z = d.filePath(QStringLiteral("zoznam.txt"));
    zapis(z, (QStringLiteral("Zoznam pozícií\n\n  %1|P1  \n%1|P2\n%2|P1\n%3| P3\nC:\\\\v\\\\niet.dxf|P9\r\n")
                  .arg(a1, a2, b))
                 .toUtf8());
    const app::ZoznamPozicii p = app::nacitaj_zoznam(z);
    const QSet<app::PoziciaVykresu> iba = {{"A", "P1"}, {"A", "P2"}, {"B.v2", " P3"}, {"niet", "P9"}};
    EXPECT_EQ(p.iba, iba);
    EXPECT_EQ(p.vykresy, (QStringList{a1, a2, b})); // each once, existing only
    EXPECT_EQ(app::titulok_zoznamu(p, z), QStringLiteral(" — zoznam: 4 položiek (zoznam.txt)"));

    zapis(z, "bez oddeľovača\n");
    const app::ZoznamPozicii prazdny = app::nacitaj_zoznam(z);
    EXPECT_TRUE(prazdny.iba.isEmpty());
    EXPECT_TRUE(prazdny.vykresy.isEmpty());

    zapis(z, "a.dxf|P1|x\n");
    EXPECT_THROW(app::nacitaj_zoznam(z), std::runtime_error);
    zapis(z, "a.dxf|P\xff\n");
    EXPECT_THROW(app::nacitaj_zoznam(z), std::runtime_error);
    EXPECT_THROW(app::nacitaj_zoznam(d.filePath(QStringLiteral("niet.txt"))), std::runtime_error);
}

TEST(Start, StoredProfileSubstitutions)
{
    QTemporaryDir d;
    qputenv("ZOLVIRT_NASTAVENIA", d.filePath(QStringLiteral("n.ini")).toLocal8Bit());
    const auto povodne = dxf_diery::ZAMENY().kopia();
    dxf_diery::ZAMENY().vycisti();
    dxf_diery::ZAMENY().nastav(QStringLiteral("K1"), QStringLiteral("HEA100"));
    struct Pripad
    {
        QString ulozene;
        QMap<QString, QString> potom;
    } pripady[] = {
        {"", {{"K1", "HEA100"}}},
        {"{}", {{"K1", "HEA100"}}},
        {"nie je JSON", {{"K1", "HEA100"}}},
        {"[1, 2]", {{"K1", "HEA100"}}},
        {R"({"K2": "IPE200", "K3": 5})", {{"K1", "HEA100"}}}, // a value that cannot be merged
        {R"({"K1": "HEB100", "K2": "RRO 60×4"})", {{"K1", "HEB100"}, {"K2", "RRO 60×4"}}},
    };
    for (const auto &p : pripady) {
        ui_tema::nastavenia()->setValue(QStringLiteral("profil_zameny"), p.ulozene);
        app::zluc_ulozene_zameny();
        EXPECT_EQ(dxf_diery::ZAMENY().kopia(), p.potom) << p.ulozene.toStdString();
    }
    dxf_diery::ZAMENY().vycisti();
    dxf_diery::ZAMENY().zluc(povodne);
    qunsetenv("ZOLVIRT_NASTAVENIA");
}

TEST(Start, IconAndSplashFromTheLogo)
{
    QTemporaryDir d;
    const QString logo = d.filePath(QStringLiteral("assets/logo.png"));
    EXPECT_EQ(app::ikona_a_uvodna(*qApp, logo, true, QStringLiteral("x")), nullptr); // no logo: nothing
    QImage obr(480, 480, QImage::Format_RGB32);
    obr.fill(Qt::darkBlue);
    QDir().mkpath(QFileInfo(logo).absolutePath());
    ASSERT_TRUE(obr.save(logo));
    qApp->setWindowIcon(QIcon());
    EXPECT_EQ(app::ikona_a_uvodna(*qApp, logo, false, QStringLiteral("x")), nullptr);
    EXPECT_FALSE(qApp->windowIcon().isNull());
    std::unique_ptr<QSplashScreen> s(app::ikona_a_uvodna(*qApp, logo, true, QStringLiteral("Titulok")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pixmap().height(), 240);
    EXPECT_EQ(s->message(), QStringLiteral("Titulok"));
    EXPECT_TRUE(s->isVisible());
}

// --- the error hook ---

class Hadzac : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("zlyhanie v obsluhe");
        return QObject::event(e);
    }
};

TEST(Start, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    Hadzac h;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&h, &e));
    int pocet = 0;
    QTimer::singleShot(0, [&] {
        ++pocet;
        throw std::logic_error("z časovača");
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pocet, 1);
    const auto boxy = z.typu(QStringLiteral("sprava"));
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0].druh, dialogy::Druh::kriticka);
    EXPECT_EQ(boxy[0].titulok, QStringLiteral("Chyba"));
    EXPECT_TRUE(boxy[0].text.startsWith(QStringLiteral("Traceback:")));
    EXPECT_TRUE(boxy[0].text.endsWith(QStringLiteral("std::runtime_error: zlyhanie v obsluhe")))
        << boxy[0].text.toStdString();
    EXPECT_TRUE(boxy[1].text.endsWith(QStringLiteral("std::logic_error: z časovača")));
}

TEST(Start, AFailureLeavingAThreadIsReportedBeforeTheEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::set_terminate(&app::_koniec_po_chybe);
            std::thread([] { throw std::out_of_range("mimo rozsahu"); }).join();
        },
        ::testing::ExitedWithCode(1), "zolvirt: Traceback:\n  vlákno programu\nstd::out_of_range: mimo rozsahu");
}

TEST(Start, LongReportsShowTheirEnd)
{
    const QString stopa = QString(5000, QLatin1Char('x'));
    const QString s = app::sprava_chyby(QStringLiteral("ValueError"), QStringLiteral("zlá hodnota"), stopa);
    const QString t = app::text_okna_chyby(s);
    EXPECT_EQ(t.size(), 3000);
    EXPECT_TRUE(t.endsWith(QStringLiteral("\nValueError: zlá hodnota")));
    EXPECT_EQ(app::text_okna_chyby(QStringLiteral("krátka")), QStringLiteral("krátka"));
}

// --- the window modes ---

class Okna : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZOLVIRT_NASTAVENIA", d_.filePath(QStringLiteral("n.ini")).toLocal8Bit());
        ui_preklad::detail::nastav_priecinok(d_.filePath(QStringLiteral("locales")));
    }
    void TearDown() override
    {
        ui_preklad::detail::nastav_priecinok(QString());
        ui_preklad::nacitaj(QStringLiteral("sk"));
        qunsetenv("ZOLVIRT_NASTAVENIA");
    }
    void uloz(const QString &kluc, const QString &hodnota)
    {
        QSettings(d_.filePath(QStringLiteral("n.ini")), QSettings::IniFormat).setValue(kluc, hodnota);
    }
    // Builds the window as start-up does, closes it from the event loop and
    // answers the loop's exit code.
    int zavri(app::Okno &w)
    {
        QTimer::singleShot(0, &w, &QWidget::close);
        return qApp->exec();
    }
    QTemporaryDir d_;
};

TEST_F(Okna, TheWindowIsBuiltInTheStoredLanguageAndThemeAndClosesCleanly)
{
    QDir().mkpath(d_.filePath(QStringLiteral("locales")));
    QFile::copy(QStringLiteral(ZV_SOURCE_DIR "/locales/en.json"), d_.filePath(QStringLiteral("locales/en.json")));
    uloz(QStringLiteral("jazyk"), QStringLiteral("en"));
    uloz(QStringLiteral("tema"), QStringLiteral("dark"));
    auto w = app::postav_okno(*static_cast<app::Aplikacia *>(qApp), app::rozober({}));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), app::_titulok());
    EXPECT_EQ(ui_preklad::jazyk(), QStringLiteral("en"));
    EXPECT_EQ(w->act_uloz_zelene->text(), QStringLiteral("💾 Save all green"));
    EXPECT_EQ(ui_tema::current_theme(), QStringLiteral("dark"));
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty() ||
                !w->statusBar()->currentMessage().contains(QStringLiteral(".json")));
    EXPECT_EQ(zavri(*w), 0);
    EXPECT_FALSE(w->isVisible());
    ui_tema::set_theme(QStringLiteral("light"));
}

TEST_F(Okna, ABrokenLocaleFileStartsInSlovakAndSaysWhyInTheStatusLine)
{
    zapis(d_.filePath(QStringLiteral("locales/de.json")), "{");
    uloz(QStringLiteral("jazyk"), QStringLiteral("de"));
    auto w = app::postav_okno(*static_cast<app::Aplikacia *>(qApp), app::rozober({}));
    EXPECT_EQ(w->act_uloz_zelene->text(), QStringLiteral("💾 Uložiť všetky zelené"));
    const QString stav = w->statusBar()->currentMessage();
    EXPECT_TRUE(stav.contains(QStringLiteral("de.json")) && stav.contains(QStringLiteral("en.json"))) << stav.toStdString();
    EXPECT_EQ(zavri(*w), 0);
}

TEST_F(Okna, APositionListLimitsThePartListAndNamesItselfInTheTitle)
{
    const QString z = d_.filePath(QStringLiteral("pozicie.txt"));
    zapis(z, "niet/A1.dxf|P1\nniet/A1.dxf|P2\n");
    auto w = app::postav_okno(*static_cast<app::Aplikacia *>(qApp),
                              app::rozober({QStringLiteral(ZV_SOURCE_DIR "/tests/app/vykresy/A-B-C.dxf"),
                                            QStringLiteral("--zoznam"), z}));
    ASSERT_TRUE(w->_iba.has_value());
    EXPECT_EQ(*w->_iba, (QSet<QPair<QString, QString>>{{"A1", "P1"}, {"A1", "P2"}}));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" — zoznam: 2 položiek (pozicie.txt)")));
    EXPECT_FALSE(w->bezi()); // the list's drawings replace those of the command line, and none exists
    EXPECT_EQ(zavri(*w), 0);

    EXPECT_THROW(app::postav_okno(*static_cast<app::Aplikacia *>(qApp), app::rozober({QStringLiteral("--zoznam")})),
                 std::runtime_error);
}

TEST_F(Okna, DrawingsOfTheCommandLineAreLoaded)
{
    auto w = app::postav_okno(*static_cast<app::Aplikacia *>(qApp),
                              app::rozober({QStringLiteral(ZV_SOURCE_DIR "/tests/app/vykresy/A-B-C.dxf"),
                                            QStringLiteral("niet.dxf")}));
    EXPECT_TRUE(w->bezi() || !w->diely.empty());
    QEventLoop slucka;
    QObject::connect(w.get(), &app::Okno::nacitanie_skoncilo, &slucka, &QEventLoop::quit);
    QTimer::singleShot(60000, &slucka, &QEventLoop::quit);
    if (w->bezi())
        slucka.exec();
    EXPECT_FALSE(w->bezi());
    EXPECT_FALSE(w->diely.empty());
    EXPECT_EQ(zavri(*w), 0);
}

// --- the program itself ---

struct Beh
{
    int kod = -1;
    QString chyby;
};

Beh spusti(const QString &program, const QStringList &arg, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arg);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// A copy of the program (a hard link) in a folder of its own, with the
// locale files the test gives.
class Program
{
public:
    Program() : dir_(QStringLiteral(ZV_BINARY_DIR "/start_test_XXXXXX"))
    {
        // a hard link: the program finds its files beside the path it runs
        // from, which a symbolic link would lead back to the build folder
        cesta_ = dir_.filePath(QStringLiteral("zolvirt"));
        ok_ = prenes(QStringLiteral(ZV_ZOLVIRT), cesta_);
        // where `zolvirt` hands the window to a program beside it, that one too
        const QString okno = QFileInfo(QStringLiteral(ZV_ZOLVIRT)).dir().filePath(QStringLiteral("zolvirt_okno"));
        if (QFileInfo::exists(okno))
            ok_ = ok_ && prenes(okno, dir_.filePath(QStringLiteral("zolvirt_okno")));
    }
    bool ok() const { return ok_; }
    const QString &cesta() const { return cesta_; }
    QString subor(const QString &meno) const { return dir_.filePath(meno); }

private:
    static bool prenes(const QString &z, const QString &do_)
    {
        return ::link(z.toLocal8Bit().constData(), do_.toLocal8Bit().constData()) == 0 || QFile::copy(z, do_);
    }
    QTemporaryDir dir_;
    QString cesta_;
    bool ok_ = false;
};

TEST(Start, BrokenLocaleFilesStillStartInSlovakAndSayWhyOnce)
{
    Program pr;
    ASSERT_TRUE(pr.ok());
    zapis(pr.subor(QStringLiteral("locales/de.json")), "{\"Otvoriť\": ");
    zapis(pr.subor(QStringLiteral("locales/en.json")), "[]");
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZOLVIRT_NASTAVENIA"), pr.subor(QStringLiteral("n.ini")));
    {
        QSettings s(pr.subor(QStringLiteral("n.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("jazyk"), QStringLiteral("de"));
    }
    // the window-less run with --jazyk: Slovak lines, the reason once
    const QString sprava = pr.subor(QStringLiteral("sprava.txt"));
    const Beh k = spusti(pr.cesta(), {"--kontrola", sprava, "--jazyk", "de"}, env);
    EXPECT_EQ(k.kod, 0) << k.chyby.toStdString();
    EXPECT_EQ(k.chyby.count(QStringLiteral("de.json")), 1) << k.chyby.toStdString();
    EXPECT_EQ(k.chyby.count(QStringLiteral("en.json")), 1);
    EXPECT_TRUE(k.chyby.contains(QStringLiteral("po slovensky")));
    QFile f(sprava);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).startsWith(QStringLiteral("Qt premenné v prostredí:")));

    // the window start reads the stored language the same way; the window
    // then runs until it is closed, so the test ends the process itself
    QProcess okno;
    okno.setProcessEnvironment(env);
    okno.setReadChannel(QProcess::StandardError);
    okno.start(pr.cesta(), {});
    QString chyby;
    while (!chyby.contains(QStringLiteral("po slovensky")) && okno.waitForReadyRead(30000))
        chyby += QString::fromUtf8(okno.readAllStandardError());
    okno.kill();
    okno.waitForFinished(10000);
    chyby += QString::fromUtf8(okno.readAllStandardError());
    EXPECT_EQ(chyby.count(QStringLiteral("de.json")), 1) << chyby.toStdString();

    // no locales folder at all
    QDir(pr.subor(QStringLiteral("locales"))).removeRecursively();
    const Beh bez = spusti(pr.cesta(), {"--kontrola", sprava, "--jazyk", "de"}, env);
    EXPECT_EQ(bez.kod, 0);
    EXPECT_EQ(bez.chyby.count(QStringLiteral("de.json")), 1) << bez.chyby.toStdString();
}

TEST(Start, DiagnosticsInTheLanguageOfJazyk)
{
    QTemporaryDir d;
    const QString sprava = d.filePath(QStringLiteral("sprava.txt"));
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString vykres = QStringLiteral(ZV_SOURCE_DIR "/tests/app/vykresy/A-B-C.dxf");
    struct Pripad
    {
        QStringList jazyk;
        QString riadok, hlasenie;
    } pripady[] = {
        {{}, "A-B-C.dxf: dielov ", "  ✗ nerozpoznaný formát výkresu"},
        {{"--jazyk", "en"}, "A-B-C.dxf: parts ", "  ✗ unrecognised drawing format"},
        {{"--jazyk", "de"}, "A-B-C.dxf: parts ", "  ✗ unbekanntes Zeichnungsformat"},
        {{"--jazyk", "EN"}, "A-B-C.dxf: dielov ", "  ✗ nerozpoznaný formát výkresu"}, // codes are case-sensitive
        {{"--jazyk", "en", "--jazyk", "sk"}, "A-B-C.dxf: dielov ", "  ✗ nerozpoznaný formát výkresu"},
    };
    for (const auto &p : pripady) {
        const Beh b = spusti(QStringLiteral(ZV_ZOLVIRT), QStringList{"--kontrola", sprava} + p.jazyk + QStringList{vykres},
                             env);
        EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
        EXPECT_TRUE(b.chyby.isEmpty()) << b.chyby.toStdString();
        QFile f(sprava);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList riadky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        ASSERT_GE(riadky.size(), 2);
        EXPECT_TRUE(riadky.at(0).startsWith(p.riadok)) << p.jazyk.join(' ').toStdString();
        EXPECT_TRUE(riadky.at(1).startsWith(p.hlasenie)) << riadky.at(1).toStdString();
    }
}

// --- the catalogue and weight check ---

TEST(Hmotnost, WeightPerMetreReadBackFromTheNc1Header)
{
    EXPECT_NEAR(app::hmotnost_z_nc1(QStringLiteral("HEA120"), app::SAMOTEST_HMOTNOSTI.at(0).rozmery), 19.9, 1e-9);
    EXPECT_NEAR(app::hmotnost_z_nc1(QStringLiteral("HEA120"), app::SAMOTEST_HMOTNOSTI.at(0).rozmery, 2500.0), 19.9,
                1e-9);
    const QString s = app::samotest_hmotnost();
    EXPECT_EQ(s, QStringLiteral("kg/m: HEA120 19.900, IPE200 22.400, UPN160 18.800 ok\n"
                                "tabulky profilov: core.profile_tables_data %1 profilov, mimo nahradnej tabulky: "
                                "HEA1000 272.000, UPN380 63.100, IPE O 400 75.700, L60x6 5.420 ok")
                     .arg(profile_tables::vsetky().size()));
    EXPECT_FALSE(app::_zbalene_ex());
}

TEST(Hmotnost, FaultsOfTheCheck)
{
    using app::detail::samotest_hmotnost;
    const auto &h = app::SAMOTEST_HMOTNOSTI;
    const auto &m = app::SAMOTEST_HMOTNOSTI_MIMO_NAHRADY;
    auto chyba = [](auto f) {
        try {
            f();
        } catch (const std::runtime_error &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QStringList vyvoj = {"/home/x/Dralquin 3.0/build"};
    // from the development tree the folder is allowed
    EXPECT_TRUE(samotest_hmotnost(false, vyvoj, 10, 900, h, m).endsWith(QStringLiteral(" ok")));
    EXPECT_EQ(chyba([&] { samotest_hmotnost(true, {"/opt/z", "/home/x/DRALQUIN 3.0/lib"}, 10, 2000, h, m); }),
              QStringLiteral("packaged program reads the Dralquin development tree: /home/x/DRALQUIN 3.0/lib"));
    EXPECT_TRUE(chyba([&] { samotest_hmotnost(true, {"/opt/z"}, 0, 2000, h, m); }).contains("profile_tables_data"));
    EXPECT_EQ(chyba([&] { samotest_hmotnost(false, {}, 10, 899, h, m); }),
              QStringLiteral("profile catalogue has 899 profiles, expected >= 900 (core.profile_tables_data missing "
                             "in the package?)"));
    auto zle_h = h;
    zle_h[0].kg_m = 19.901;
    EXPECT_EQ(chyba([&] { samotest_hmotnost(false, {}, 10, 900, zle_h, m); }),
              QStringLiteral("kg/m HEA120: 19.900, expected 19.901 (profile tables missing in the package?)"));
    auto zle_m = m;
    zle_m[3].kg_m = 5.0;
    EXPECT_EQ(chyba([&] { samotest_hmotnost(false, {}, 10, 900, h, zle_m); }),
              QStringLiteral("kg/m L60x6: 5.420, expected 5.000 (not in the fallback table - "
                             "core.profile_tables_data missing in the package?)"));
}

} // namespace
