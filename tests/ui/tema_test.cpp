#include "pomocne.h"
#include "ui/qt_kompat.h"
#include "ui/ui_tema.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using test_ui::VlastneNastavenia;

// --- the settings store ---

TEST(Nastavenia, ChoosesTheStoreByVariableAndTestRun)
{
    const QByteArray bolo = qgetenv("ZOLVIRT_NASTAVENIA");
    const QByteArray test = qgetenv("ZOLVIRT_TEST_BEH");
    qunsetenv("ZOLVIRT_TEST_BEH");
    const QString pid_ini = QDir(QDir::tempPath())
                                .filePath(QStringLiteral("zolvirt_test_nastavenia_%1.ini")
                                              .arg(QCoreApplication::applicationPid()));
    struct Pripad
    {
        std::optional<QByteArray> premenna;
        bool testovy;
        QString subor; // empty: the native store
    } pripady[] = {
        {QByteArray("/tmp/x/iny.ini"), false, "/tmp/x/iny.ini"},
        {QByteArray("/tmp/x/iny.ini"), true, "/tmp/x/iny.ini"}, // the variable wins over the test run
        {QByteArray(""), true, pid_ini},                        // empty counts as unset
        {std::nullopt, true, pid_ini},
        {std::nullopt, false, ""},
    };
    for (const auto &p : pripady) {
        if (p.premenna)
            qputenv("ZOLVIRT_NASTAVENIA", *p.premenna);
        else
            qunsetenv("ZOLVIRT_NASTAVENIA");
        ui_tema::detail::nastav_testovy_beh(p.testovy);
        const auto s = ui_tema::nastavenia();
        if (p.subor.isEmpty()) {
            EXPECT_EQ(s->format(), QSettings::NativeFormat);
            EXPECT_EQ(s->scope(), QSettings::UserScope);
            EXPECT_EQ(s->organizationName(), QStringLiteral("Dralquin"));
            EXPECT_EQ(s->applicationName(), QStringLiteral("ZOLVIRT"));
        } else {
            EXPECT_EQ(s->format(), QSettings::IniFormat);
            EXPECT_EQ(s->fileName(), p.subor);
        }
    }
    ui_tema::detail::nastav_testovy_beh(true); // as the test program's main set it
    if (bolo.isNull())
        qunsetenv("ZOLVIRT_NASTAVENIA");
    else
        qputenv("ZOLVIRT_NASTAVENIA", bolo);
    if (!test.isNull())
        qputenv("ZOLVIRT_TEST_BEH", test);
}

TEST(Nastavenia, WrittenThroughOneObjectReadThroughAnother)
{
    VlastneNastavenia v;
    {
        auto s = ui_tema::nastavenia();
        s->setValue(QStringLiteral("aktualizacie/auto"), false);
    }
    QFile f(v.cesta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(ini.contains(QStringLiteral("[aktualizacie]"))) << ini.toStdString();
    EXPECT_FALSE(ui_tema::kluc::aktualizacie_auto(ui_tema::nastavenia().get()));
}

TEST(Nastavenia, StoredTextsReadBackByEachKeysRule)
{
    VlastneNastavenia v;
    using namespace ui_tema::kluc;
    struct Pripad
    {
        const char *kluc;
        QVariant ulozene; // invalid: absent
        std::function<QString(QSettings *)> citaj;
        QString ocakavane;
    };
    auto b = [](bool (*f)(QSettings *)) { return [f](QSettings *s) { return QString(f(s) ? "on" : "off"); }; };
    auto t = [](QString (*f)(QSettings *)) { return [f](QSettings *s) { return f(s); }; };
    const Pripad pripady[] = {
        {"tema", {}, t(tema), "light"},
        {"tema", "DARK", t(tema), "dark"},
        {"tema", "blue", t(tema), "light"},
        {"jazyk", "de", t(jazyk), "de"},
        {"jazyk", "DE", t(jazyk), "sk"},
        {"kolizie", {}, b(kolizie), "off"},
        {"kolizie", "True", b(kolizie), "on"},
        {"kolizie", "1", b(kolizie), "on"},
        {"kolizie", "yes", b(kolizie), "off"},
        {"nahlad_zozadu", {}, b(nahlad_zozadu), "off"},
        {"nahlad_zozadu", "True", b(nahlad_zozadu), "off"}, // not lower-cased
        {"nahlad_zozadu", "true", b(nahlad_zozadu), "on"},
        {"nahlad_skratit", {}, b(nahlad_skratit), "on"},
        {"nahlad_skratit", "0", b(nahlad_skratit), "off"},
        {"koty_x", "retaz", t(koty_x), "retaz"},
        {"koty_x", "RETAZ", t(koty_x), "postupne"},
        {"koty_x", {}, t(koty_x), "postupne"},
        {"aktualizacie/auto", " Nie ", b(aktualizacie_auto), "off"},
        {"aktualizacie/auto", "", b(aktualizacie_auto), "on"},
        {"aktualizacie/auto", {}, b(aktualizacie_auto), "on"},
        {"aktualizacie/auto", "0", b(aktualizacie_auto), "off"},
        {"statistika/anonymna", "no", b(statistika_anonymna), "off"},
        {"statistika/anonymna", "FALSE", b(statistika_anonymna), "off"},
        {"profil_zameny", "", t(profil_zameny), "{}"},
        {"profil_zameny", {}, t(profil_zameny), "{}"},
        {"spracovanie/email", "  a@b.sk ", t(spracovanie_email), "a@b.sk"},
    };
    for (const auto &p : pripady) {
        auto s = ui_tema::nastavenia();
        s->remove(QString::fromLatin1(p.kluc));
        if (p.ulozene.isValid())
            s->setValue(QString::fromLatin1(p.kluc), p.ulozene);
        s->sync();
        auto citanie = ui_tema::nastavenia(); // a fresh object reads what was written
        EXPECT_EQ(p.citaj(citanie.get()), p.ocakavane) << p.kluc << " = " << p.ulozene.toString().toStdString();
    }
    // no store at all: every reader gives its default
    EXPECT_EQ(tema(nullptr), "light");
    EXPECT_TRUE(nahlad_skratit(nullptr));
    EXPECT_TRUE(aktualizacie_auto(nullptr));
    EXPECT_EQ(tolerancia(nullptr), 1.0);
}

TEST(Nastavenia, NumbersAndGradeLists)
{
    VlastneNastavenia v;
    auto s = ui_tema::nastavenia();
    EXPECT_EQ(ui_tema::kluc::tolerancia(s.get()), 1.0);
    s->setValue(QStringLiteral("tolerancia"), QStringLiteral("2.5"));
    EXPECT_EQ(ui_tema::kluc::tolerancia(s.get()), 2.5);
    s->setValue(QStringLiteral("tolerancia"), QStringLiteral("veľa"));
    EXPECT_FALSE(ui_tema::kluc::tolerancia(s.get()).has_value());

    s->setValue(QStringLiteral("akosti_vlastne"), QStringLiteral("S355J2+N"));
    EXPECT_EQ(ui_tema::kluc::akosti_vlastne(s.get()), QStringList{"S355J2+N"});
    s->setValue(QStringLiteral("akosti_vlastne"), QStringList{" S235 ", "  ", "", "X"});
    EXPECT_EQ(ui_tema::kluc::akosti_vlastne(s.get()), (QStringList{"S235", "X"}));

    // the newest first, an equal older entry removed, at most 15, built-in grades never
    s->setValue(QStringLiteral("akosti_vlastne"), QStringList());
    for (int i = 0; i < 17; ++i)
        ui_tema::kluc::pridaj_vlastnu_akost(s.get(), QStringLiteral("G%1").arg(i), {"S355"});
    ui_tema::kluc::pridaj_vlastnu_akost(s.get(), QStringLiteral(" G10 "), {"S355"});
    ui_tema::kluc::pridaj_vlastnu_akost(s.get(), QStringLiteral("S355"), {"S355"});
    ui_tema::kluc::pridaj_vlastnu_akost(s.get(), QStringLiteral("  "), {"S355"});
    const QStringList l = ui_tema::kluc::akosti_vlastne(s.get());
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l.at(0), "G10");
    EXPECT_EQ(l.at(1), "G16");
    EXPECT_EQ(l.count("G10"), 1);
    EXPECT_FALSE(l.contains("S355"));
    EXPECT_FALSE(l.contains("G1")); // the oldest fell off
    EXPECT_TRUE(l.contains("G2"));
}

// --- themes ---

class Tema : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test_ui::app();
        ui_tema::detail::zabudni_aktivnu();
    }
    void TearDown() override { ui_tema::detail::zabudni_aktivnu(); }
    VlastneNastavenia v_;
};

TEST_F(Tema, CurrentSetAndApplyAgreeOnEveryName)
{
    EXPECT_EQ(ui_tema::current_theme(), "light"); // nothing stored
    ui_tema::nastavenia()->setValue(QStringLiteral("tema"), QStringLiteral("Dark"));
    EXPECT_EQ(ui_tema::current_theme(), "dark");
    ui_tema::nastavenia()->setValue(QStringLiteral("tema"), QStringLiteral("modrá"));
    EXPECT_EQ(ui_tema::current_theme(), "light");

    // any case of the two names selects it; every other name gives light, everywhere
    struct Pripad
    {
        QString meno, tema;
    } pripady[] = {{"LIGHT", "light"}, {"Dark", "dark"}, {"dark", "dark"}, {"blue", "light"}, {"", "light"}};
    for (const auto &p : pripady) {
        ui_tema::set_theme(p.meno);
        EXPECT_EQ(ui_tema::current_theme(), p.tema) << p.meno.toStdString();
        EXPECT_EQ(ui_tema::kluc::tema(ui_tema::nastavenia().get()), p.tema);
        EXPECT_EQ(ui_tema::nastavenia()->value(QStringLiteral("tema")).toString(), p.tema);
        EXPECT_EQ(ui_tema::apply_theme(&test_ui::app(), p.meno), p.tema);
        EXPECT_EQ(ui_tema::current_theme(), p.tema);
    }
    // apply_theme without a name takes the active theme and stores nothing
    ui_tema::set_theme(QStringLiteral("light"));
    ui_tema::nastavenia()->setValue(QStringLiteral("tema"), QStringLiteral("dark"));
    EXPECT_EQ(ui_tema::apply_theme(&test_ui::app()), "light");
    EXPECT_EQ(ui_tema::nastavenia()->value(QStringLiteral("tema")).toString(), "dark");
}

TEST_F(Tema, ApplyThemeSetsTheStylesheetBuiltFromTheBaseFile)
{
    QString base;
    QFile f(ui_tema::detail::_base_qss_path());
    if (f.open(QIODevice::ReadOnly))
        base = QString::fromUtf8(f.readAll());
    ui_tema::apply_theme(&test_ui::app(), QStringLiteral("dark"));
    EXPECT_EQ(test_ui::app().styleSheet(), base);
    ui_tema::apply_theme(&test_ui::app(), QStringLiteral("light"));
    EXPECT_EQ(test_ui::app().styleSheet(), ui_tema::build_stylesheet(base, QStringLiteral("light")));
    EXPECT_TRUE(test_ui::app().styleSheet().endsWith(ui_tema::detail::LIGHT_OVERRIDE));
}

TEST(TemaMapa, ColoursAreReplacedWholeAndOnlyWhereTheKeyEnds)
{
    struct Pripad
    {
        QString vstup, svetle;
    } pripady[] = {
        {"background: #0B0F19; color: #e2e8f0;", "background: #F4F1EA; color: #242830;"},
        {"border: 1px solid #333;", "border: 1px solid #BEB8AA;"},
        {"border-color: #333333", "border-color: #BEB8AA"},
        {"#333", "#BEB8AA"},
        {"#3334", "#3334"},           // a longer colour is not the three-digit key
        {"#0b0f19cc", "#0b0f19cc"},   // eight digits stay
        {"rgb(11,15,25) white", "rgb(11,15,25) white"},
        {"#2E7D32", "#2E7D32"},       // maps to itself, letter case of the table
        {"#e1edf5 #1C3048", "#E1EDF5 #E1EDF5"},
        {"#888;#888888 #cdd", "#4A443B;#4A443B #4A443B"},
        {"x#69F0AEy", "x#2E6B32y"},   // the character before is not looked at; 'y' is no hex digit
        {"#69F0AEb", "#69F0AEb"},     // 'b' continues the colour
        {"#69F0AE)", "#2E6B32)"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ui_tema::detail::_apply_map(p.vstup), p.svetle) << p.vstup.toStdString();
    EXPECT_EQ(ui_tema::map_color(QStringLiteral("#69F0AE"), QStringLiteral("light")), "#2E6B32");
    EXPECT_EQ(ui_tema::map_color(QStringLiteral("#69F0AE"), QStringLiteral("dark")), "#69F0AE");
    EXPECT_EQ(ui_tema::map_color(QStringLiteral("#123456"), QStringLiteral("light")), "#123456");
    EXPECT_EQ(ui_tema::themed_qss(QStringLiteral("QLabel{color:#eee}"), QStringLiteral("light")),
              "QLabel{color:#242830}");
    EXPECT_EQ(ui_tema::themed_qss(QStringLiteral("QLabel{color:#eee}"), QStringLiteral("dark")),
              "QLabel{color:#eee}");
}

TEST(TemaMapa, NoReplacedColourIsReplacedAgain)
{
    // every light colour, mapped once more, stays as it is: the table's light
    // side never meets a dark key of another colour
    const QString vsetko = ui_tema::detail::_apply_map(QStringLiteral(
        "#0b0f19 #111827 #0f172a #1f2937 #374151 #1e293b #e2e8f0 #94a3b8 #4b5563 #6b7280 #2a2a2a #444444 "
        "#d0d0d0 #69f0ae #1f3a1f #2e7d32 #ffaa00 #ff5252 #64b5f6 #2196f3 #2563eb #2b1614 #e1edf5 #7a3000 "
        "#ff6600 #1a1a2e #555555 #0d47a1 #c8102e #1a3a4a #5eead4 #3a3f47 #475569 #2a1a3a #6a1a9a"));
    EXPECT_EQ(ui_tema::detail::_apply_map(vsetko), vsetko);
    EXPECT_FALSE(vsetko.contains(QLatin1Char('#') + QStringLiteral("0b0f19")));
}

TEST(TemaMapa, BuildStylesheet)
{
    EXPECT_EQ(ui_tema::build_stylesheet(QStringLiteral("a{color:#eee}"), QStringLiteral("dark")), "a{color:#eee}");
    EXPECT_EQ(ui_tema::build_stylesheet(QStringLiteral("a{color:#eee}"), QStringLiteral("light")),
              QStringLiteral("a{color:#242830}\n") + ui_tema::detail::LIGHT_OVERRIDE);
    EXPECT_EQ(ui_tema::build_stylesheet(QString(), QStringLiteral("light")),
              QStringLiteral("\n") + ui_tema::detail::LIGHT_OVERRIDE);
    EXPECT_TRUE(ui_tema::detail::LIGHT_OVERRIDE.contains(QStringLiteral("QComboBox::down-arrow")));
}

TEST_F(Tema, RoleColours)
{
    struct Pripad
    {
        QString rola, tema, farba;
    } pripady[] = {
        {"text", "dark", "#e2e8f0"},   {"text", "light", "#242830"},     {"accent.fg", "dark", "#8FCBEF"},
        {"bg", "light", "#F4F1EA"},    {"bg", "niečo", "#F4F1EA"},       {"nejaka.rola", "light", "#242830"},
        {"nejaka.rola", "dark", "#e2e8f0"}, {"surface.raised", "light", "#FAF8F3"}, {"text.tertiary", "DARK", "#736b5c"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ui_tema::color(p.rola, p.tema), p.farba) << p.rola.toStdString() << " " << p.tema.toStdString();
    ui_tema::set_theme(QStringLiteral("dark"));
    EXPECT_EQ(ui_tema::color(QStringLiteral("bg")), "#0b0f19");
}

TEST_F(Tema, TitleBarCallsThePlatformWithTheWindowAndTheTheme)
{
    std::vector<std::pair<quintptr, int>> volania;
    const auto stara = ui_tema::detail::nastav_titulkovu_funkciu(
        [&](quintptr okno, int tmava) { volania.emplace_back(okno, tmava); });
    QWidget okno;
    auto *dieta = new QWidget(&okno);
    ui_tema::apply_native_titlebar(dieta, QStringLiteral("dark")); // the child's window is the one
    ui_tema::apply_native_titlebar(&okno, QStringLiteral("light"));
    ui_tema::set_theme(QStringLiteral("dark"));
    ui_tema::apply_native_titlebar(&okno);
    ui_tema::detail::nastav_titulkovu_funkciu(stara);
    ASSERT_EQ(volania.size(), 3u);
    const quintptr h = static_cast<quintptr>(okno.winId());
    EXPECT_EQ(volania[0], std::make_pair(h, 1));
    EXPECT_EQ(volania[1], std::make_pair(h, 0));
    EXPECT_EQ(volania[2], std::make_pair(h, 1));
    // the real call is harmless off Windows and with no widget
    ui_tema::apply_native_titlebar(&okno);
    ui_tema::apply_native_titlebar(nullptr);
}

// --- toolkit access ---

struct IbaPos
{
    QPoint pos() const { return {3, 4}; }
};

TEST(QtKompat, MousePositionOfEveryEventForm)
{
    const QMouseEvent e(QEvent::MouseButtonPress, QPointF(1.25, 2.5), QPointF(1.25, 2.5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(qt_kompat::poloha_mysi(e), QPointF(1.25, 2.5));
    const QWheelEvent w(QPointF(7.5, 8.25), QPointF(7.5, 8.25), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_EQ(qt_kompat::poloha_mysi(w), QPointF(7.5, 8.25));
    EXPECT_EQ(qt_kompat::poloha_mysi(IbaPos{}), QPointF(3, 4));
}

} // namespace
