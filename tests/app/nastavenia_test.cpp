// The settings dialog (what OK applies, per edition, with and without a
// settings store) and the grades per profile and plate thickness.
#include "app/akosti.h"
#include "app/app.h"
#include "app/nastavenia.h"
#include "app/okno.h"
#include "check/samokontrola.h"
#include "preview/nc1_kreslenie.h"
#include "core/slovnik.h"
#include "pomocne.h"
#include "ui/dialogy.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using test_okno::diel;
using test_okno::zaznam;

// While it lives, modal dialogs are not run: `uprav` sets the controls and
// the dialog answers `vysledok`.
struct Spustenie
{
    std::function<int(QDialog &)> stare = app::spusti_dialog;
    int otvorenych = 0;
    Spustenie(std::function<void(QDialog &)> uprav, int vysledok)
    {
        app::spusti_dialog = [this, uprav, vysledok](QDialog &d) {
            ++otvorenych;
            if (uprav)
                uprav(d);
            return vysledok;
        };
    }
    ~Spustenie() { app::spusti_dialog = stare; }
};

template <class T> T *prvok(QDialog &d, const char *meno)
{
    return d.findChild<T *>(QLatin1String(meno));
}

struct Nastavenia : ::testing::Test
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g{z};
    const double tolerancia = app::TOLERANCIA_VYROBY.load();
    const QString tema = ui_tema::current_theme();
    test_okno::Kolizie kolizie{false};
    std::unique_ptr<app::Okno> w;
    void SetUp() override
    {
        test_okno::aplikacia();
        w = std::make_unique<app::Okno>();
        ASSERT_TRUE(w->_nast);
        for (const char *k : {"akosti_vlastne", "akost", "jazyk", "aktualizacie/auto", "statistika/anonymna"})
            w->_nast->remove(QLatin1String(k));
        w->akost_vsetky->setEditText(QString());
        w->statusBar()->clearMessage();
    }
    void TearDown() override
    {
        app::TOLERANCIA_VYROBY.store(tolerancia);
        ui_tema::set_theme(tema);
    }
    QStringList vlastne() const { return ui_tema::kluc::akosti_vlastne(w->_nast.get()); }
};

// OK without touching anything switches nothing and says nothing, but stores
// the default grade and the sale edition's switches again and moves a
// remembered default grade to the front.
TEST_F(Nastavenia, OkBezZmenyUlozi)
{
    edicia::PrepniEdiciu predaj(edicia::PREDAJ);
    w->_nast->setValue(QStringLiteral("akost"), QStringLiteral("MOJA-1"));
    ui_tema::kluc::pridaj_vlastnu_akost(w->_nast.get(), QStringLiteral("MOJA-1"), slovnik::AKOSTI());
    ui_tema::kluc::pridaj_vlastnu_akost(w->_nast.get(), QStringLiteral("MOJA-2"), slovnik::AKOSTI());
    ASSERT_EQ(vlastne(), (QStringList{"MOJA-2", "MOJA-1"}));
    const double tol = w->tol->value();
    QString videna_akost;
    bool ma_aktualizacie = false;
    {
        Spustenie s(
            [&](QDialog &d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Nastavenia"));
                videna_akost = prvok<QComboBox>(d, "akost")->currentText();
                ma_aktualizacie = prvok<QCheckBox>(d, "aktualizacie") && prvok<QCheckBox>(d, "statistika");
                EXPECT_EQ(prvok<QComboBox>(d, "rezim")->currentIndex(), tema == QLatin1String("dark") ? 1 : 0);
                EXPECT_EQ(prvok<QComboBox>(d, "jazyk")->currentData().toString(), ui_preklad::jazyk());
                EXPECT_EQ(prvok<QComboBox>(d, "jazyk")->count(), int(ui_preklad::JAZYKY.size()));
                EXPECT_DOUBLE_EQ(prvok<QDoubleSpinBox>(d, "tolerancia")->value(), tol);
            },
            QDialog::Accepted);
        w->act_nastavenia->trigger();
        EXPECT_EQ(s.otvorenych, 1);
    }
    EXPECT_EQ(videna_akost, QStringLiteral("MOJA-1"));
    EXPECT_TRUE(ma_aktualizacie);
    EXPECT_EQ(ui_tema::current_theme(), tema);
    EXPECT_DOUBLE_EQ(w->tol->value(), tol);
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(z.poziadavky.empty());
    EXPECT_EQ(w->_nast->value(QStringLiteral("aktualizacie/auto")).toString(), QStringLiteral("true"));
    EXPECT_EQ(w->_nast->value(QStringLiteral("statistika/anonymna")).toString(), QStringLiteral("true"));
    EXPECT_EQ(w->_nast->value(QStringLiteral("akost")).toString(), QStringLiteral("MOJA-1"));
    EXPECT_EQ(vlastne(), (QStringList{"MOJA-1", "MOJA-2"}));
    // the toolbar's empty grade box gets the default grade
    EXPECT_EQ(w->akost_vsetky->currentText(), QStringLiteral("MOJA-1"));
}

// The beta edition has no update and statistics rows and leaves their keys alone.
TEST_F(Nastavenia, BetaBezAktualizacii)
{
    edicia::PrepniEdiciu beta(edicia::BETA);
    bool ma = true;
    {
        Spustenie s(
            [&](QDialog &d) {
                ma = prvok<QCheckBox>(d, "aktualizacie") || prvok<QCheckBox>(d, "statistika");
            },
            QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_FALSE(ma);
    EXPECT_FALSE(w->_nast->contains(QStringLiteral("aktualizacie/auto")));
    EXPECT_FALSE(w->_nast->contains(QStringLiteral("statistika/anonymna")));
    // the sale edition stores what its boxes say
    edicia::PrepniEdiciu predaj(edicia::PREDAJ);
    {
        Spustenie s(
            [](QDialog &d) {
                prvok<QCheckBox>(d, "aktualizacie")->setChecked(false);
                prvok<QCheckBox>(d, "statistika")->setChecked(true);
            },
            QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_FALSE(ui_tema::kluc::aktualizacie_auto(w->_nast.get()));
    EXPECT_TRUE(ui_tema::kluc::statistika_anonymna(w->_nast.get()));
    bool zaskrtnute = true;
    {
        Spustenie s([&](QDialog &d) { zaskrtnute = prvok<QCheckBox>(d, "aktualizacie")->isChecked(); },
                    QDialog::Rejected);
        w->act_nastavenia->trigger();
    }
    EXPECT_FALSE(zaskrtnute); // the dialog shows the stored choice
}

// The default grade: stored in normal form; only a non-standard grade is
// remembered; the toolbar box is filled only when empty.
TEST_F(Nastavenia, PredvolenaAkost)
{
    const struct
    {
        QString napisane, toolbar;
        QString ulozene, v_toolbare;
        bool zapamatana;
    } pripady[] = {
        {QStringLiteral("  S355   J2 "), QString(), QStringLiteral("S355 J2"), QStringLiteral("S355 J2"), true},
        {QStringLiteral("S355J2"), QString(), QStringLiteral("S355J2"), QStringLiteral("S355J2"), false},
        {QStringLiteral("MOJA-3"), QStringLiteral("S235JR"), QStringLiteral("MOJA-3"), QStringLiteral("S235JR"), true},
        {QString(), QString(), QString(), QString(), false},
    };
    for (const auto &p : pripady) {
        w->_nast->remove(QStringLiteral("akosti_vlastne"));
        w->akost_vsetky->setEditText(p.toolbar);
        Spustenie s([&p](QDialog &d) { prvok<QComboBox>(d, "akost")->setEditText(p.napisane); }, QDialog::Accepted);
        w->act_nastavenia->trigger();
        EXPECT_EQ(w->_nast->value(QStringLiteral("akost")).toString(), p.ulozene) << p.napisane.toStdString();
        EXPECT_EQ(w->akost_vsetky->currentText(), p.v_toolbare) << p.napisane.toStdString();
        EXPECT_EQ(vlastne().contains(p.ulozene), p.zapamatana) << p.napisane.toStdString();
    }
}

// Another language is stored with one restart message; opened again, the
// dialog shows the running language and OK stores nothing over the choice.
TEST_F(Nastavenia, JazykPoRestarte)
{
    const QString bezi = ui_preklad::jazyk();
    const QString iny = bezi == QLatin1String("en") ? QStringLiteral("de") : QStringLiteral("en");
    {
        Spustenie s(
            [&iny](QDialog &d) {
                auto *cb = prvok<QComboBox>(d, "jazyk");
                cb->setCurrentIndex(cb->findData(iny));
            },
            QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_EQ(w->_nast->value(QStringLiteral("jazyk")).toString(), iny);
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Jazyk"));
    EXPECT_EQ(z.poziadavky[0].text, QStringLiteral("Jazyk sa zmení po reštarte aplikácie."));
    QString predvoleny;
    {
        Spustenie s([&](QDialog &d) { predvoleny = prvok<QComboBox>(d, "jazyk")->currentData().toString(); },
                    QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_EQ(predvoleny, bezi);
    EXPECT_EQ(w->_nast->value(QStringLiteral("jazyk")).toString(), iny);
    EXPECT_EQ(z.poziadavky.size(), 1u);
}

// Tolerance, collisions and theme go through the toolbar's own controls;
// Cancel changes nothing at all.
TEST_F(Nastavenia, ToleranciaKolizieTemaAZrusenie)
{
    w->tol->setValue(1.0);
    w->statusBar()->clearMessage();
    w->diely = {diel(QStringLiteral("V"), zaznam(QStringLiteral("1")))};
    w->napln_zoznam();
    const QString druha = tema == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
    auto nastav = [&druha](QDialog &d) {
        prvok<QDoubleSpinBox>(d, "tolerancia")->setValue(1.5);
        prvok<QCheckBox>(d, "kolizie")->setChecked(true);
        prvok<QComboBox>(d, "rezim")->setCurrentIndex(druha == QLatin1String("dark") ? 1 : 0);
        prvok<QComboBox>(d, "akost")->setEditText(QStringLiteral("MOJA-4"));
    };
    {
        Spustenie s(nastav, QDialog::Rejected);
        w->act_nastavenia->trigger();
    }
    EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), 1.0);
    EXPECT_FALSE(w->chk_kolizie->isChecked());
    EXPECT_FALSE(app::UKAZ_KOLIZIE.load());
    EXPECT_EQ(ui_tema::current_theme(), tema);
    EXPECT_FALSE(w->_nast->contains(QStringLiteral("akost")));
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    {
        Spustenie s(nastav, QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), 1.5);
    EXPECT_EQ(w->_nast->value(QStringLiteral("tolerancia")).toDouble(), 1.5);
    EXPECT_TRUE(w->chk_kolizie->isChecked());
    EXPECT_TRUE(app::UKAZ_KOLIZIE.load());
    EXPECT_EQ(ui_tema::kluc::kolizie(w->_nast.get()), true);
    EXPECT_EQ(ui_tema::current_theme(), druha);
    EXPECT_EQ(ui_tema::kluc::tema(w->_nast.get()), druha);
    // the tolerance message is the last one (the theme's message came first)
    EXPECT_EQ(w->statusBar()->currentMessage(),
              QStringLiteral("Tolerancia výroby ±1.5 mm — platí pre ďalšie otvorenie výkresu."));
    // the toolbar spin box alone does the same
    w->tol->setValue(2.5);
    EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), 2.5);
    EXPECT_EQ(w->_nast->value(QStringLiteral("tolerancia")).toDouble(), 2.5);
}

// Without a settings store the dialog still opens; OK applies the theme,
// tolerance and collisions and drops the rest.
TEST_F(Nastavenia, BezUlozista)
{
    edicia::PrepniEdiciu predaj(edicia::PREDAJ);
    auto nast = std::move(w->_nast);
    bool aktualizacie = false, statistika = false;
    QString akost = QStringLiteral("?");
    {
        Spustenie s(
            [&](QDialog &d) {
                aktualizacie = prvok<QCheckBox>(d, "aktualizacie")->isChecked();
                statistika = prvok<QCheckBox>(d, "statistika")->isChecked();
                akost = prvok<QComboBox>(d, "akost")->currentText();
                prvok<QDoubleSpinBox>(d, "tolerancia")->setValue(0.5);
                prvok<QComboBox>(d, "akost")->setEditText(QStringLiteral("MOJA-5"));
                auto *cb = prvok<QComboBox>(d, "jazyk");
                cb->setCurrentIndex(cb->findData(QStringLiteral("pl")));
            },
            QDialog::Accepted);
        w->act_nastavenia->trigger();
    }
    EXPECT_TRUE(aktualizacie);
    EXPECT_TRUE(statistika);
    EXPECT_TRUE(akost.isEmpty());
    EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), 0.5);
    EXPECT_TRUE(w->akost_vsetky->currentText().isEmpty());
    EXPECT_TRUE(z.poziadavky.empty());
    EXPECT_FALSE(nast->contains(QStringLiteral("akost")));
    EXPECT_FALSE(nast->contains(QStringLiteral("jazyk")));
    EXPECT_EQ(app::_nastavenie(*w, QStringLiteral("akost"), QStringLiteral("inak")), QStringLiteral("inak"));
    w->_nast = std::move(nast);
    w->_nast->setValue(QStringLiteral("akost"), QStringList{QStringLiteral("S235JR")});
    EXPECT_EQ(app::_nastavenie(*w, QStringLiteral("akost")), QStringLiteral("S235JR"));
    EXPECT_EQ(app::_nastavenie(*w, QStringLiteral("nie/je"), QStringLiteral("x")), QStringLiteral("x"));
}

// ------------------------------------------------------------------ grades per profile

app::DielPtr profil(const QString &poz, const QString &p, const QString &akost = QString())
{
    auto r = zaznam(poz, p);
    r.akost = akost;
    return diel(QStringLiteral("V"), r);
}

app::DielPtr plech(const QString &poz, double t, const QString &akost = QString())
{
    dxf_diery::Vysledok r(poz, 1, t > 0 ? QStringLiteral("BL%1").arg(t) : QStringLiteral("BL"), 500);
    r.kod = QStringLiteral("B");
    r.tf = t;
    r.b = t > 0 ? 200 : 0;
    r.akost = akost;
    return diel(QStringLiteral("V"), r);
}

QString bunka(QDialog &d, int riadok, int stlpec)
{
    auto *g = d.findChild<QGridLayout *>();
    if (!g || !g->itemAtPosition(riadok, stlpec))
        return QStringLiteral("<none>");
    auto *l = qobject_cast<QLabel *>(g->itemAtPosition(riadok, stlpec)->widget());
    return l ? l->text() : QStringLiteral("<no label>");
}

struct AkostiProfily : Nastavenia
{
};

TEST_F(AkostiProfily, PoradieRiadkovAVyska)
{
    w->diely = {profil("1", "IPE120"), plech("2", 12.5), profil("3", "IPE80"), plech("4", 8),
                profil("5", "IPE100"), plech("6", 0), profil("7", "IPE80")};
    auto [dlg, riadky] = akosti::dialog_akosti(*w);
    ASSERT_EQ(riadky.size(), 6u);
    const QStringList mena = {"IPE80", "IPE100", "IPE120", "plech ? mm", "plech 8 mm", "plech 12.5 mm"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bunka(*dlg, i + 1, 0), mena[i]);
    EXPECT_EQ(bunka(*dlg, 1, 1), QStringLiteral("2"));
    EXPECT_EQ(riadky[0].diely.size(), 2u);
    EXPECT_EQ(riadky[0].diely[0]->r.pozicia, QStringLiteral("3")); // the window's order within a row
    EXPECT_EQ(bunka(*dlg, 0, 2), QStringLiteral("<b>Akosť teraz</b>"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Akosť po profiloch"));
    EXPECT_EQ(dlg->size(), QSize(620, 34 * 6 + 140));
    const struct
    {
        int riadkov, vyska;
    } vysky[] = {{1, 174}, {16, 684}, {17, 700}, {30, 700}};
    for (const auto &v : vysky) {
        w->diely.clear();
        for (int i = 0; i < v.riadkov; ++i)
            w->diely.push_back(profil(QString::number(i), QStringLiteral("HEB%1").arg(100 + 20 * i)));
        w->_skupiny.vymaz();
        auto [d2, r2] = akosti::dialog_akosti(*w);
        EXPECT_EQ(int(r2.size()), v.riadkov);
        EXPECT_EQ(d2->size(), QSize(620, v.vyska));
    }
}

TEST_F(AkostiProfily, AkostTerazAPouzitie)
{
    const QString warn = QStringLiteral("color:") + ui_tema::color(QStringLiteral("warn"));
    w->diely = {profil("1", "HEA100", "S355J2"), profil("2", "HEA100", "S355J2"),          // one grade
                profil("3", "HEA200", "S235JR"), profil("4", "HEA200", "S235JR"), profil("5", "HEA200"), // mixed
                profil("6", "HEA300"),                                                     // none
                profil("7", "HEA400", "S355J2"), profil("8", "HEA400", "S235JR")};         // two grades
    auto [dlg, riadky] = akosti::dialog_akosti(*w);
    ASSERT_EQ(riadky.size(), 4u);
    const struct
    {
        QString teraz, jedina, placeholder;
        bool varovanie;
    } ocakavane[] = {
        {QStringLiteral("S355J2"), QStringLiteral("S355J2"), QString(), false},
        {QStringLiteral("S235JR (2×), nezadaná (1×)"), QString(), QStringLiteral("rôzne — vyber"), true},
        {QStringLiteral("nezadaná"), QString(), QStringLiteral("vyber alebo napíš"), true},
        {QStringLiteral("S235JR (1×), S355J2 (1×)"), QString(), QStringLiteral("rôzne — vyber"), false},
    };
    auto *mriezka = dlg->findChild<QGridLayout *>();
    for (int i = 0; i < 4; ++i) {
        const auto &o = ocakavane[i];
        EXPECT_EQ(bunka(*dlg, i + 1, 2), o.teraz) << i;
        auto *l = qobject_cast<QLabel *>(mriezka->itemAtPosition(i + 1, 2)->widget());
        EXPECT_EQ(l->styleSheet() == warn, o.varovanie) << i;
        EXPECT_EQ(riadky[i].jedina, o.jedina) << i;
        EXPECT_EQ(riadky[i].combo->currentText(), o.jedina) << i;
        if (o.jedina.isEmpty()) {
            EXPECT_EQ(riadky[i].combo->lineEdit()->placeholderText(), o.placeholder) << i;
        }
    }
    // nothing entered: no part changes, the list is not rebuilt
    const int prestavieb = w->prestavieb;
    EXPECT_EQ(akosti::pouzi_akosti(*w, riadky), 0);
    EXPECT_EQ(w->prestavieb, prestavieb);
    // a grade for the mixed row reaches all three parts; two custom grades are
    // remembered, the later row's first
    riadky[1].combo->setEditText(QStringLiteral(" S355J2 "));
    riadky[2].combo->setEditText(QStringLiteral("MOJA-A"));
    riadky[3].combo->setEditText(QStringLiteral("MOJA-B"));
    EXPECT_EQ(akosti::pouzi_akosti(*w, riadky), 3 + 1 + 2);
    EXPECT_EQ(w->prestavieb, prestavieb + 1);
    for (int i : {2, 3, 4})
        EXPECT_EQ(w->diely[i]->r.akost, QStringLiteral("S355J2"));
    EXPECT_EQ(w->diely[5]->r.akost, QStringLiteral("MOJA-A"));
    EXPECT_EQ(vlastne().mid(0, 2), (QStringList{"MOJA-B", "MOJA-A"}));
}

// The toolbar action: no parts = a status message and no dialog; Cancel
// changes nothing; OK reports the number of changed parts, also 0.
TEST_F(AkostiProfily, PrikazVListe)
{
    {
        Spustenie s({}, QDialog::Accepted);
        w->act_akost_profily->trigger();
        EXPECT_EQ(s.otvorenych, 0);
    }
    EXPECT_EQ(w->statusBar()->currentMessage(), QStringLiteral("Najprv otvor výkres."));
    w->diely = {profil("1", "IPE200", "S235JR"), plech("2", 10)};
    w->napln_zoznam();
    auto zadaj = [](QDialog &d) {
        const auto combos = d.findChildren<QComboBox *>();
        ASSERT_EQ(combos.size(), 2);
        combos[1]->setEditText(QStringLiteral("S355J2")); // the plate row
    };
    w->statusBar()->clearMessage();
    {
        Spustenie s(zadaj, QDialog::Rejected);
        w->act_akost_profily->trigger();
        EXPECT_EQ(s.otvorenych, 1);
    }
    EXPECT_TRUE(w->diely[1]->r.akost.isEmpty());
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    {
        Spustenie s(zadaj, QDialog::Accepted);
        w->act_akost_profily->trigger();
    }
    EXPECT_EQ(w->diely[1]->r.akost, QStringLiteral("S355J2"));
    EXPECT_EQ(w->statusBar()->currentMessage(), QStringLiteral("Akosť po profiloch — počet zmenených dielov: 1."));
    {
        Spustenie s({}, QDialog::Accepted);
        w->act_akost_profily->trigger();
    }
    EXPECT_EQ(w->statusBar()->currentMessage(), QStringLiteral("Akosť po profiloch — počet zmenených dielov: 0."));
}

// A grade typed into the part's header form is remembered like any other
// given grade; a count changed in the same pass is written too.
TEST_F(AkostiProfily, AkostZHlavicky)
{
    w->diely = {profil("1", "IPE200"), profil("2", "IPE200")};
    w->napln_zoznam();
    w->zoznam->setCurrentRow(0);
    ASSERT_TRUE(w->aktual);
    app::Diel &d = *w->aktual;
    w->ed_akost->setEditText(QStringLiteral(" MOJA-H "));
    w->ed_pocet->setValue(d.r.pocet + 2);
    const int pocet = d.r.pocet + 2;
    Q_EMIT w->ed_akost->lineEdit()->editingFinished();
    EXPECT_EQ(d.r.akost, QStringLiteral("MOJA-H"));
    EXPECT_EQ(d.r.pocet, pocet);
    EXPECT_EQ(vlastne().value(0), QStringLiteral("MOJA-H"));
    EXPECT_EQ(w->akost_vsetky->itemText(0), QStringLiteral("MOJA-H"));
    EXPECT_EQ(w->ed_akost->currentText(), QStringLiteral("MOJA-H"));
    // a standard grade is given but not remembered
    w->ed_akost->setEditText(QStringLiteral("S235JR"));
    Q_EMIT w->ed_akost->lineEdit()->editingFinished();
    EXPECT_EQ(d.r.akost, QStringLiteral("S235JR"));
    EXPECT_EQ(vlastne(), QStringList{QStringLiteral("MOJA-H")});
}

// The preview's view options: every change reaches the preview and is stored
// at once; a window built afterwards starts with them; without a settings
// store they still work and nothing is written.
TEST_F(Nastavenia, VolbyNahladu)
{
    for (const char *k : {"nahlad_skratit", "nahlad_zozadu", "koty_x"})
        w->_nast->remove(QLatin1String(k));
    w->_nast->sync();
    auto *nahlad = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(w->nahlad_pane());
    ASSERT_TRUE(nahlad);
    w->chk_skrat->setChecked(false);
    w->chk_zozadu->setChecked(true);
    w->cmb_koty->setCurrentIndex(1);
    EXPECT_EQ(w->_nast->value(QStringLiteral("nahlad_skratit")).toString(), QStringLiteral("0"));
    EXPECT_EQ(w->_nast->value(QStringLiteral("nahlad_zozadu")).toString(), QStringLiteral("1"));
    EXPECT_EQ(w->_nast->value(QStringLiteral("koty_x")).toString(), QStringLiteral("retaz"));
    EXPECT_EQ(w->_rezim_kot(), QStringLiteral("retaz"));
    EXPECT_EQ(nahlad->koty_x(), QStringLiteral("retaz"));
    w->_nast->sync();
    {
        app::Okno druhe;
        EXPECT_FALSE(druhe.chk_skrat->isChecked());
        EXPECT_TRUE(druhe.chk_zozadu->isChecked());
        EXPECT_EQ(druhe.cmb_koty->currentIndex(), 1);
        auto *n2 = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(druhe.nahlad_pane());
        ASSERT_TRUE(n2);
        EXPECT_EQ(n2->koty_x(), QStringLiteral("retaz"));
    }
    const QString ini = w->_nast->fileName();
    auto obsah = [&ini] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray pred = obsah();
    ASSERT_FALSE(pred.isEmpty());
    auto nast = std::move(w->_nast);
    w->cmb_koty->setCurrentIndex(0);
    w->chk_zozadu->setChecked(false);
    w->chk_skrat->setChecked(true);
    EXPECT_EQ(nahlad->koty_x(), QStringLiteral("postupne"));
    EXPECT_EQ(obsah(), pred);
    w->_nast = std::move(nast);
}

} // namespace
