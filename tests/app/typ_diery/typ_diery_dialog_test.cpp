// The hole type dialog offscreen: presets from the hole, the automatic
// countersink depth, the check on OK, the scopes and the thread choice.
#include "pomocne.h"

#include "core/cisla.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using dxf_diery::Diera;
using dxf_diery::Vysledok;
using dxf_diery::Zahlbenie;
using ui_typ_diery::Pocty;
using ui_typ_diery::TypDieryDialog;
using ui_typ_diery::Volba;

namespace {

Vysledok diel(const QString &kod)
{
    Vysledok r(QStringLiteral("P1"), 1, QStringLiteral("X"), 1000);
    r.kod = kod;
    r.h = 300;
    r.b = 150;
    return r;
}

Diera diera(double d, const QString &f = QStringLiteral("v"))
{
    return Diera(f, 120.5, 40, d);
}

Diera zavit(double d, const QString &nazov = QString(), bool lavy = false)
{
    Diera z = diera(d);
    z.zavit = true;
    z.zavit_nazov = nazov;
    z.zavit_lavy = lavy;
    return z;
}

QString popis(double dm, double v, const char *g)
{
    return QStringLiteral(
               "Menovitý Ø %1 mm, vrták pod závit Ø %2 mm. NC1 zapíše Ø %1 a značku závitu („%3“) — druh "
               "ani stúpanie NC1 nenesie.")
        .arg(cisla::g(dm), cisla::g(v), QString::fromLatin1(g));
}

using TypDieryDialogTest = TypDieryTest;

TEST_F(TypDieryDialogTest, RozsahyPodlaPoctov)
{
    const Vysledok r = diel("I");
    const struct
    {
        Pocty pocty;
        bool diel, vsetky;
        QString text_diel, text_vsetky;
    } pripady[] = {
        {{},
         false,
         false,
         "všetky rovnaké diery Ø18 v tomto diele (1)",
         "všetky rovnaké diery Ø18 vo všetkých dieloch (1 v 1 dieloch)"},
        {{3, 3, 1},
         true,
         false,
         "všetky rovnaké diery Ø18 v tomto diele (3)",
         "všetky rovnaké diery Ø18 vo všetkých dieloch (3 v 1 dieloch)"},
        {{1, 4, 3},
         false,
         true,
         "všetky rovnaké diery Ø18 v tomto diele (1)",
         "všetky rovnaké diery Ø18 vo všetkých dieloch (4 v 3 dieloch)"},
    };
    for (const auto &p : pripady) {
        TypDieryDialog dlg(nullptr, r, diera(18), p.pocty);
        EXPECT_TRUE(dlg.rb_jedna->isChecked());
        EXPECT_TRUE(dlg.rb_jedna->isEnabled());
        EXPECT_EQ(dlg.rb_diel->isEnabled(), p.diel);
        EXPECT_EQ(dlg.rb_vsetky->isEnabled(), p.vsetky);
        EXPECT_FALSE(dlg.rb_vsetky->isHidden());
        EXPECT_EQ(dlg.rb_diel->text(), p.text_diel);
        EXPECT_EQ(dlg.rb_vsetky->text(), p.text_vsetky);
        EXPECT_EQ(dlg.volba().rozsah, QStringLiteral("diera"));
    }
    TypDieryDialog dlg(nullptr, r, diera(18), {3, 5, 2});
    dlg.rb_diel->setChecked(true);
    EXPECT_EQ(dlg.volba().rozsah, QStringLiteral("diel"));
    dlg.rb_vsetky->setChecked(true);
    EXPECT_EQ(dlg.volba().rozsah, QStringLiteral("vsetky"));
}

TEST_F(TypDieryDialogTest, StranaZahlbenia)
{
    const struct
    {
        const char *kod, *plocha;
        QStringList polozky;
    } pripady[] = {
        {"I", "v", {"z tejto strany (plocha v)", "z druhej strany (plocha h)"}},
        {"I", "o", {"z tejto strany (plocha o)"}},
        {"L", "u", {"z tejto strany (plocha u)", "z druhej strany (plocha o)"}},
        {"B", "v", {"z tejto strany (plocha v)", "z druhej strany (plocha h)"}},
        {"M", "v", {"z tejto strany (plocha v)"}},
        {"RO", "v", {"z tejto strany (plocha v)"}},
        {"RU", "v", {"z tejto strany (plocha v)"}},
    };
    for (const auto &p : pripady) {
        const Vysledok r = diel(p.kod);
        TypDieryDialog dlg(nullptr, r, diera(18, p.plocha));
        QStringList polozky;
        for (int i = 0; i < dlg.cb_strana->count(); ++i)
            polozky << dlg.cb_strana->itemText(i);
        EXPECT_EQ(polozky, p.polozky) << p.kod << p.plocha;
        EXPECT_EQ(dlg.cb_strana->currentIndex(), 0);
    }
    // An existing countersink from the other side opens on that side, or on
    // the first entry where the face has no other side.
    Diera z = diera(18);
    z.zahlbenie = Zahlbenie{30, 6, 90};
    z.strana = QStringLiteral("h");
    const Vysledok I = diel("I");
    const Vysledok M = diel("M");
    TypDieryDialog na_i(nullptr, I, z);
    EXPECT_EQ(na_i.cb_strana->currentIndex(), 1);
    EXPECT_TRUE(na_i.volba().druha);
    TypDieryDialog na_m(nullptr, M, z);
    EXPECT_EQ(na_m.cb_strana->currentIndex(), 0);
}

TEST_F(TypDieryDialogTest, UholZoZoznamu)
{
    const Vysledok r = diel("I");
    TypDieryDialog dlg(nullptr, r, diera(18));
    const std::pair<QString, double> pripady[] = {
        {"82,5", 82.5}, {"90°", 90}, {"  100  ", 100}, {"abc", 0}, {"", 0}, {"120", 120},
    };
    for (const auto &[text, uhol] : pripady) {
        dlg.cb_uhol->setCurrentText(text);
        EXPECT_DOUBLE_EQ(dlg._uhol(), uhol) << text.toStdString();
    }
    QStringList polozky;
    for (int i = 0; i < dlg.cb_uhol->count(); ++i)
        polozky << dlg.cb_uhol->itemText(i);
    EXPECT_EQ(polozky, (QStringList{"90", "120", "100", "82", "60"}));
}

TEST_F(TypDieryDialogTest, PredvolbyZahlbenia)
{
    const Vysledok r = diel("I");
    const struct
    {
        double d, D, t;
    } pripady[] = {{13.5, 24.4, 5.45}, {10, 20, 5}, {6.6, 12.4, 2.9}};
    for (const auto &p : pripady) {
        TypDieryDialog dlg(nullptr, r, diera(p.d));
        EXPECT_DOUBLE_EQ(dlg.ed_D->value(), p.D) << p.d;
        EXPECT_DOUBLE_EQ(dlg.ed_t->value(), p.t) << p.d;
        EXPECT_EQ(dlg.cb_uhol->currentText(), QStringLiteral("90"));
        EXPECT_DOUBLE_EQ(dlg.ed_priemer->value(), p.d);
        EXPECT_FALSE(dlg._t_rucne);
        EXPECT_TRUE(dlg.rb_obyc->isChecked());
    }
    // Out-of-range values are held at the field's bound.
    TypDieryDialog velka(nullptr, r, diera(550));
    EXPECT_DOUBLE_EQ(velka.ed_priemer->value(), 500);
    EXPECT_DOUBLE_EQ(velka.ed_t->value(), 200);
}

TEST_F(TypDieryDialogTest, HlbkaSaDopocitaKymJuNikoNeprepise)
{
    const Vysledok r = diel("I");
    TypDieryDialog dlg(nullptr, r, diera(11));
    dlg.rb_zahl->setChecked(true);
    dlg.ed_D->setValue(20);
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 4.5);
    dlg.cb_uhol->setCurrentIndex(1); // 120
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 2.6);
    dlg.ed_D->setValue(10);
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 0); // never negative
    EXPECT_FALSE(dlg._t_rucne);
    // An angle of 180 is no cone: the depth stays as it was.
    dlg.ed_D->setValue(20);
    dlg.cb_uhol->setCurrentText(QStringLiteral("180"));
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 2.6);
    // Typed by the user: from now on D and the angle leave it alone.
    dlg.cb_uhol->setCurrentText(QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 4.5);
    dlg.ed_t->setValue(3.3);
    EXPECT_TRUE(dlg._t_rucne);
    dlg.ed_D->setValue(24);
    dlg.cb_uhol->setCurrentText(QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(dlg.ed_t->value(), 3.3);

    // A stored countersink keeps its depth.
    Diera z = diera(11);
    z.zahlbenie = Zahlbenie{22, 3.1, 82};
    TypDieryDialog ulozene(nullptr, r, z);
    EXPECT_TRUE(ulozene.rb_zahl->isChecked());
    EXPECT_TRUE(ulozene._t_rucne);
    EXPECT_DOUBLE_EQ(ulozene.ed_D->value(), 22);
    EXPECT_EQ(ulozene.cb_uhol->currentText(), QStringLiteral("82"));
    EXPECT_DOUBLE_EQ(ulozene.ed_t->value(), 3.1);
    ulozene.ed_D->setValue(25);
    ulozene.cb_uhol->setCurrentText(QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(ulozene.ed_t->value(), 3.1);
    Diera zvlastny = diera(11);
    zvlastny.zahlbenie = Zahlbenie{22, 3.1, 75.5};
    TypDieryDialog zvlastny_uhol(nullptr, r, zvlastny);
    EXPECT_EQ(zvlastny_uhol.cb_uhol->currentText(), QStringLiteral("75.5"));
    EXPECT_DOUBLE_EQ(zvlastny_uhol._uhol(), 75.5);
}

TEST_F(TypDieryDialogTest, KontrolaPriOk)
{
    const Vysledok r = diel("I");
    const struct
    {
        const char *nazov;
        QRadioButton *TypDieryDialog::*typ;
        double D;
        QString uhol;
        bool prijaty;
    } pripady[] = {
        {"D 20", &TypDieryDialog::rb_zahl, 20, "90", true},
        {"D 11 = hole", &TypDieryDialog::rb_zahl, 11, "90", false},
        {"D 10 < hole", &TypDieryDialog::rb_zahl, 10, "90", false},
        {"angle 180", &TypDieryDialog::rb_zahl, 20, "180", false},
        {"angle 0", &TypDieryDialog::rb_zahl, 20, "0", false},
        {"angle text", &TypDieryDialog::rb_zahl, 20, "abc", false},
        {"angle 179.9", &TypDieryDialog::rb_zahl, 20, "179,9", true},
        {"plain with a bad countersink", &TypDieryDialog::rb_obyc, 10, "180", true},
        {"thread with a bad countersink", &TypDieryDialog::rb_zavit, 10, "0", true},
    };
    for (const auto &p : pripady) {
        dialogy::ZaznamDialogov z;
        dialogy::NahradaDialogov nahrada(z);
        TypDieryDialog dlg(nullptr, r, diera(11));
        (dlg.*p.typ)->setChecked(true);
        dlg.ed_D->setValue(p.D);
        dlg.cb_uhol->setCurrentText(p.uhol);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, p.prijaty) << p.nazov;
        if (p.prijaty) {
            EXPECT_TRUE(z.poziadavky.empty()) << p.nazov;
        } else {
            ASSERT_EQ(z.poziadavky.size(), 1u) << p.nazov;
            EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::varovanie);
            EXPECT_EQ(z.poziadavky[0].rodic, &dlg);
            EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Zahĺbenie"));
            EXPECT_EQ(z.poziadavky[0].text,
                      QStringLiteral("Ø zahĺbenia musí byť väčší ako diera a uhol medzi 0 a 180°."));
            // Nothing the user typed is lost.
            EXPECT_DOUBLE_EQ(dlg.ed_D->value(), p.D);
            EXPECT_EQ(dlg.cb_uhol->currentText(), p.uhol);
        }
    }
}

TEST_F(TypDieryDialogTest, SkupinaPodlaTypu)
{
    const Vysledok r = diel("I");
    TypDieryDialog dlg(nullptr, r, diera(18));
    const std::pair<QRadioButton * TypDieryDialog::*, QGroupBox * TypDieryDialog::*> typy[] = {
        {&TypDieryDialog::rb_obyc, &TypDieryDialog::box_obyc},
        {&TypDieryDialog::rb_zavit, &TypDieryDialog::box_zavit},
        {&TypDieryDialog::rb_zahl, &TypDieryDialog::box_zahl},
    };
    for (const auto &[rb, box] : typy) {
        (dlg.*rb)->setChecked(true);
        for (const auto &[ine_rb, ine_box] : typy)
            EXPECT_EQ((dlg.*ine_box)->isHidden(), ine_box != box);
    }
    // A thread opens on the thread, also when it carries a countersink.
    Diera z = zavit(16);
    z.zahlbenie = Zahlbenie{30, 6, 90};
    TypDieryDialog zavitovy(nullptr, r, z);
    EXPECT_TRUE(zavitovy.rb_zavit->isChecked());
    EXPECT_TRUE(zavitovy.box_obyc->isHidden());
    EXPECT_FALSE(zavitovy.box_zavit->isHidden());
}

TEST_F(TypDieryDialogTest, VolbaPodlaTypu)
{
    const Vysledok r = diel("I");
    TypDieryDialog dlg(nullptr, r, diera(8.5), {2, 2, 1});
    dlg.rb_obyc->setChecked(true);
    dlg.ed_priemer->setValue(9);
    Volba obyc;
    obyc.typ = "obyc";
    obyc.rozsah = "diera";
    obyc.priemer = 9;
    EXPECT_EQ(dlg.volba(), obyc);

    dlg.rb_zavit->setChecked(true);
    dlg.ch_lavy->setChecked(true);
    Volba zavit_;
    zavit_.typ = "zavit";
    zavit_.rozsah = "diera";
    zavit_.menovity = 10;
    zavit_.lavy = true;
    zavit_.nazov = "M10";
    EXPECT_EQ(dlg.volba(), zavit_);
    // Without a size the hole's own diameter and no designation.
    dlg.cb_rozmer->clear();
    zavit_.menovity = 8.5;
    zavit_.nazov.clear();
    EXPECT_EQ(dlg.volba(), zavit_);

    dlg.rb_zahl->setChecked(true);
    dlg.rb_diel->setChecked(true);
    dlg.cb_strana->setCurrentIndex(1);
    dlg.ed_D->setValue(16.4);
    dlg.cb_uhol->setCurrentText("82,5");
    dlg.ed_t->setValue(4);
    Volba zahl;
    zahl.typ = "zahl";
    zahl.rozsah = "diel";
    zahl.D = 16.4;
    zahl.t = 4;
    zahl.uhol = 82.5;
    zahl.druha = true;
    EXPECT_EQ(dlg.volba(), zahl);
}

TEST_F(TypDieryDialogTest, ZavitZDiery)
{
    const Vysledok r = diel("I");
    const QString x = QStringLiteral("\u00d7");
    const struct
    {
        const char *nazov;
        Diera d;
        QString norma, rozmer;
        bool lavy;
        QString popis;
    } pripady[] = {
        {"plain 16", diera(16), "M", "M16", false, popis(16, 14, "g")},
        {"plain 8.5", diera(8.5), "M", "M10", false, popis(10, 8.5, "g")},
        {"plain 8", diera(8), "M", "M8", false, popis(8, 6.8, "g")},
        {"plain 13", diera(13), "MF", "M14" + x + "1,5", false, popis(14, 12.5, "g")},
        {"plain 100", diera(100), "M", "M64", false,
         popis(64, 58, "g") + "\n⚠ Nakreslená diera Ø100 nesedí s týmto závitom."},
        {"plain 4.7", diera(4.7), "M", "M5", false, popis(5, 4.2, "g")},
        {"thread G1/2", zavit(20.955, "G1/2"), "G", "G1/2", false, popis(20.955, 19, "g")},
        {"thread 20.955", zavit(20.955), "G", "G1/2", false, popis(20.955, 19, "g")},
        {"thread R1/2", zavit(20.955, "R1/2"), "R", "R1/2", false, popis(20.955, 18.25, "g")},
        {"thread 10x1,25 written with x", zavit(10, "M10x1,25"), "M", "M10", false, popis(10, 8.5, "g")},
        {"left-hand", zavit(16, "M16", true), "M", "M16", true, popis(16, 14, "l")},
        {"thread 30.5 no row", zavit(30.5), "M", "M30", false,
         popis(30, 26.5, "g") + "\n⚠ Nakreslená diera Ø30.5 nesedí s týmto závitom."},
    };
    for (const auto &p : pripady) {
        TypDieryDialog dlg(nullptr, r, p.d);
        EXPECT_EQ(dlg.cb_norma->currentData().toString(), p.norma) << p.nazov;
        EXPECT_EQ(dlg.cb_rozmer->currentText(), p.rozmer) << p.nazov;
        EXPECT_EQ(dlg.ch_lavy->isChecked(), p.lavy) << p.nazov;
        EXPECT_EQ(dlg.lb_zavit->text(), p.popis) << p.nazov;
    }
}

TEST_F(TypDieryDialogTest, ZmenyZavituPouzivatelom)
{
    const Vysledok r = diel("I");
    {
        // M10 chosen by hand for Ø8: the tap drill is exactly 0.5 away, no warning; Ø7.9 warns.
        TypDieryDialog dlg(nullptr, r, diera(8));
        dlg.cb_rozmer->setCurrentIndex(dlg.cb_rozmer->findText("M10"));
        EXPECT_EQ(dlg.lb_zavit->text(), popis(10, 8.5, "g"));
        TypDieryDialog tenka(nullptr, r, diera(7.9));
        EXPECT_EQ(tenka.cb_rozmer->currentText(), "5/16\"-18 UNC"); // nominal 7.938
        tenka.cb_norma->setCurrentIndex(0);
        tenka.cb_rozmer->setCurrentIndex(tenka.cb_rozmer->findText("M10"));
        EXPECT_EQ(tenka.lb_zavit->text(),
                  popis(10, 8.5, "g") + "\n⚠ Nakreslená diera Ø7.9 nesedí s týmto závitom.");
    }
    {
        // Another standard: its best-fitting size, and the warning when it does not fit.
        TypDieryDialog dlg(nullptr, r, diera(16));
        dlg.ch_lavy->setChecked(true);
        dlg.cb_norma->setCurrentIndex(dlg.cb_norma->findData("UNC"));
        EXPECT_EQ(dlg.cb_rozmer->currentText(), "5/8\"-11 UNC");
        EXPECT_EQ(dlg.lb_zavit->text(),
                  popis(15.875, 13.5, "l") + "\n⚠ Nakreslená diera Ø16 nesedí s týmto závitom.");
        EXPECT_TRUE(dlg.ch_lavy->isChecked());
        dlg.ch_lavy->setChecked(false);
        EXPECT_EQ(dlg.lb_zavit->text(),
                  popis(15.875, 13.5, "g") + "\n⚠ Nakreslená diera Ø16 nesedí s týmto závitom.");
    }
    {
        TypDieryDialog dlg(nullptr, r, diera(16.04));
        EXPECT_EQ(dlg.cb_rozmer->currentText(), "M16");
        EXPECT_EQ(dlg.lb_zavit->text(), popis(16, 14, "g"));
        // Every standard is listed with its label, and its rows as items.
        EXPECT_EQ(dlg.cb_norma->count(), 7);
        EXPECT_EQ(dlg.cb_norma->itemText(0), QStringLiteral("M – metrický hrubý (ISO)"));
        dlg.cb_norma->setCurrentIndex(dlg.cb_norma->findData("NPT"));
        EXPECT_EQ(dlg.cb_rozmer->count(), 9);
        EXPECT_EQ(dlg.cb_rozmer->itemText(0), "1/8\" NPT");
        // An emptied size list leaves no explanation.
        dlg.cb_rozmer->clear();
        dlg._popis_zavitu();
        EXPECT_EQ(dlg.lb_zavit->text(), QString());
    }
}

} // namespace

namespace {

TEST_F(TypDieryDialogTest, TextyVJazykuRozhrania)
{
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    ui_preklad::nacitaj(QStringLiteral("en"));
    const Vysledok r = diel("I");
    {
        TypDieryDialog dlg(nullptr, r, diera(16), {3, 5, 2});
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Thread / countersink of a hole"));
        EXPECT_EQ(dlg.cb_norma->itemText(0), QStringLiteral("M – metric coarse (ISO)"));
        EXPECT_EQ(dlg.rb_vsetky->text(), QStringLiteral("all same holes Ø16 in all parts (5 in 2 parts)"));
        EXPECT_EQ(dlg.cb_strana->itemText(1), QStringLiteral("from the other side (face h)"));
        EXPECT_TRUE(dlg.lb_zavit->text().startsWith(QStringLiteral("Nominal Ø 16 mm, tap drill Ø 14 mm.")));
        // The item data stays the key, whatever the label.
        EXPECT_EQ(dlg.cb_norma->itemData(0).toString(), QStringLiteral("M"));
    }
    ui_preklad::nacitaj(QStringLiteral("sk"));
    ui_preklad::detail::nastav_priecinok(QString());
    TypDieryDialog dlg(nullptr, r, diera(16));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Závit / zahĺbenie diery"));
}

} // namespace
