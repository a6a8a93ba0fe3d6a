// The hole type command: what it checks before the dialog, the same holes and
// counts it finds, how one choice is applied, the undo steps, saved marks and
// messages of the window.
#include "pomocne.h"

#include "ui/dialogy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>

#include <memory>

using dxf_diery::Diera;
using dxf_diery::Vysledok;
using dxf_diery::Zahlbenie;
using ui_typ_diery::PrikazOkna;
using ui_typ_diery::TypDieryDialog;
using ui_typ_diery::Volba;

namespace {

// A window part as the window keeps it.
struct Diel
{
    QString vykres;
    Vysledok r;
    upravy::Historia hist;
    QString ulozene;
    Diel(const QString &v, const Vysledok &rec) : vykres(v), r(rec), hist(rec) {}
};

Vysledok zaznam(const QString &pozicia, const QString &kod, std::vector<Diera> diery)
{
    Vysledok r(pozicia, 1, QStringLiteral("X"), 1000);
    r.kod = kod;
    r.h = 300;
    r.b = 150;
    r.diery = std::move(diery);
    return r;
}

Diera d(double priemer, const QString &f = QStringLiteral("v"), double x = 100, double y = 50)
{
    return Diera(f, x, y, priemer);
}

// A window with its parts and a record of everything the command did to it.
struct Okno
{
    std::vector<std::unique_ptr<Diel>> diely;
    int aktual = 0;
    bool uprava = true;
    int riadok = 0;
    std::vector<std::size_t> riadky; // empty = one row per hole, in order
    // What the dialog does: set its widgets and press OK, or cancel (empty).
    std::function<void(TypDieryDialog &)> pouzivatel;
    bool dialog_otvoreny = false;
    QString text_diel, text_vsetky; // the scope options as the dialog showed them
    bool diel_povoleny = false, vsetky_povolene = false;

    std::vector<int> obnovene_polozky;
    int zmenene_volane = 0;
    std::vector<std::tuple<QString, double, double>> kliky;
    QStringList stavy;

    Diel &pridaj(const QString &vykres, const Vysledok &r)
    {
        diely.push_back(std::make_unique<Diel>(vykres, r));
        return *diely.back();
    }

    void spusti()
    {
        PrikazOkna p;
        for (auto &x : diely)
            p.diely.push_back({x->vykres, &x->r, &x->hist, &x->ulozene});
        p.aktual = aktual;
        p.uprava = uprava;
        p.riadok = riadok;
        p.riadky = riadky;
        if (p.riadky.empty() && aktual >= 0)
            for (std::size_t i = 0; i < diely[std::size_t(aktual)]->r.diery.size(); ++i)
                p.riadky.push_back(i);
        p.obnov_polozku = [this](int i) { obnovene_polozky.push_back(i); };
        p.zmenene = [this] {
            Diel &x = *diely[std::size_t(aktual)];
            x.hist.zapis(x.r);
            x.ulozene.clear();
            ++zmenene_volane;
        };
        p.klik_diera = [this](const QString &f, double x, double y) { kliky.emplace_back(f, x, y); };
        p.stav = [this](const QString &t) { stavy << t; };
        p.spusti = [this](TypDieryDialog &dlg) {
            dialog_otvoreny = true;
            text_diel = dlg.rb_diel->text();
            text_vsetky = dlg.rb_vsetky->text();
            diel_povoleny = dlg.rb_diel->isEnabled();
            vsetky_povolene = dlg.rb_vsetky->isEnabled();
            if (!pouzivatel)
                return false;
            pouzivatel(dlg);
            dlg.accept();
            return dlg.result() == QDialog::Accepted;
        };
        ui_typ_diery::typ_diery(p);
    }
};

std::function<void(TypDieryDialog &)> zavit_m16(QRadioButton *TypDieryDialog::*rozsah)
{
    return [rozsah](TypDieryDialog &dlg) {
        dlg.rb_zavit->setChecked(true);
        dlg.cb_norma->setCurrentIndex(0);
        dlg.cb_rozmer->setCurrentIndex(dlg.cb_rozmer->findText("M16"));
        (dlg.*rozsah)->setChecked(true);
    };
}

std::function<void(TypDieryDialog &)> zahlbenie(double D, bool druha, QRadioButton *TypDieryDialog::*rozsah)
{
    return [=](TypDieryDialog &dlg) {
        dlg.rb_zahl->setChecked(true);
        dlg.ed_D->setValue(D);
        dlg.cb_strana->setCurrentIndex(druha ? 1 : 0);
        (dlg.*rozsah)->setChecked(true);
    };
}

using TypDieryPrikazTest = TypDieryTest;

TEST_F(TypDieryPrikazTest, PredDialogom)
{
    Diera slot_y = d(18);
    slot_y.slot_y = 10;
    const struct
    {
        const char *nazov;
        int aktual;
        bool uprava;
        int riadok;
        Diera diera;
        QString sprava; // empty: no message and no dialog
        bool dialog;
    } pripady[] = {
        {"no displayed part", -1, true, 0, d(18), "", false},
        {"edit mode off", 0, false, 0, d(18), "", false},
        {"no row", 0, true, -1, d(18), "Najprv vyber dieru v tabuľke.", false},
        {"row beyond the table", 0, true, 1, d(18), "Najprv vyber dieru v tabuľke.", false},
        {"slot along y", 0, true, 0, slot_y, "Oválna diera nemôže byť závit ani mať zahĺbenie.", false},
        {"round hole", 0, true, 0, d(18), "", true},
    };
    for (const auto &p : pripady) {
        dialogy::ZaznamDialogov z;
        dialogy::NahradaDialogov nahrada(z);
        Okno o;
        o.pridaj("V1", zaznam("P1", "I", {p.diera}));
        o.aktual = p.aktual;
        o.uprava = p.uprava;
        o.riadok = p.riadok;
        o.pouzivatel = nullptr; // cancel
        o.spusti();
        EXPECT_EQ(o.dialog_otvoreny, p.dialog) << p.nazov;
        if (p.sprava.isEmpty()) {
            EXPECT_TRUE(z.poziadavky.empty()) << p.nazov;
        } else {
            ASSERT_EQ(z.poziadavky.size(), 1u) << p.nazov;
            EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::informacia);
            EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Závit / zahĺbenie"));
            EXPECT_EQ(z.poziadavky[0].text, p.sprava);
        }
        // Cancelled or refused before the dialog: nothing changes, not even the status bar.
        EXPECT_TRUE(o.stavy.isEmpty()) << p.nazov;
        EXPECT_EQ(o.zmenene_volane, 0);
        EXPECT_EQ(o.diely[0]->r.diery[0], p.diera);
    }
}

TEST_F(TypDieryPrikazTest, PoctyARozsahy)
{
    // One same hole in the displayed part, three in two other parts, none in a
    // third, and a part without height that is never searched.
    Okno o;
    o.pridaj("V1", zaznam("P1", "I", {d(10), d(10.05), d(12)}));
    o.pridaj("V1", zaznam("P2", "I", {d(10.04), d(9.96, "o", 200, 30)}));
    o.pridaj("V2", zaznam("P3", "B", {d(10, "v", 300)}));
    o.pridaj("V2", zaznam("P4", "I", {d(22)}));
    Vysledok bez_vysky = zaznam("P5", "B", {d(10)});
    bez_vysky.h = 0;
    o.pridaj("V3", bez_vysky);
    o.diely[1]->ulozene = "P2.nc1";
    o.diely[4]->ulozene = "P5.nc1";

    for (auto rozsah : {&TypDieryDialog::rb_jedna, &TypDieryDialog::rb_diel, &TypDieryDialog::rb_vsetky}) {
        Okno k;
        for (auto &x : o.diely)
            k.pridaj(x->vykres, x->r).ulozene = x->ulozene;
        k.pouzivatel = zavit_m16(rozsah);
        k.spusti();
        ASSERT_TRUE(k.dialog_otvoreny);
        const bool vsetky = rozsah == &TypDieryDialog::rb_vsetky;
        // The dialog saw the counts (1, 4, 3); "diel" acts on the one hole of this part.
        EXPECT_EQ(k.text_vsetky,
                  QStringLiteral("všetky rovnaké diery Ø10 vo všetkých dieloch (4 v 3 dieloch)"));
        EXPECT_FALSE(k.diel_povoleny);
        EXPECT_TRUE(k.vsetky_povolene);
        EXPECT_TRUE(k.diely[0]->r.diery[0].zavit);
        EXPECT_FALSE(k.diely[0]->r.diery[1].zavit);
        for (int i : {1, 2}) {
            for (const Diera &h : k.diely[std::size_t(i)]->r.diery)
                EXPECT_EQ(h.zavit, vsetky);
            EXPECT_EQ(k.diely[std::size_t(i)]->hist.zmenene(), vsetky) << i;
            EXPECT_EQ(k.diely[std::size_t(i)]->ulozene.isEmpty(), vsetky || i == 2) << i;
        }
        EXPECT_FALSE(k.diely[4]->r.diery[0].zavit);
        EXPECT_EQ(k.diely[4]->ulozene, QStringLiteral("P5.nc1"));
        EXPECT_EQ(k.obnovene_polozky, vsetky ? std::vector<int>({1, 2}) : std::vector<int>{});
        EXPECT_EQ(k.stavy, QStringList{QStringLiteral("Zmenených dier: ") + (vsetky ? "4" : "1")});
        EXPECT_EQ(k.zmenene_volane, 1);
        EXPECT_TRUE(k.diely[0]->hist.zmenene());
        ASSERT_EQ(k.kliky.size(), 1u);
        EXPECT_EQ(k.kliky[0], std::make_tuple(QStringLiteral("v"), 100.0, 50.0));
    }
}

TEST_F(TypDieryPrikazTest, DialogDostanePocty)
{
    Okno o;
    o.pridaj("V1", zaznam("P1", "I", {d(10, "v", 100), d(10, "v", 200), d(10, "o", 300, 30)}));
    o.pridaj("V1", zaznam("P2", "I", {d(10)}));
    o.riadok = 1;
    o.spusti();
    EXPECT_EQ(o.text_diel, QStringLiteral("všetky rovnaké diery Ø10 v tomto diele (3)"));
    EXPECT_EQ(o.text_vsetky, QStringLiteral("všetky rovnaké diery Ø10 vo všetkých dieloch (4 v 2 dieloch)"));
    EXPECT_TRUE(o.diel_povoleny);
    EXPECT_TRUE(o.vsetky_povolene);
}

TEST_F(TypDieryPrikazTest, JednaDieraZPatichRovnakych)
{
    Okno o;
    o.pridaj("V1",
             zaznam("P1", "I",
                    {d(18, "v", 100), d(18, "v", 200), d(18, "v", 300), d(18, "v", 400), d(18, "v", 500)}));
    o.riadok = 2;
    o.riadky = {4, 3, 2, 1, 0}; // the table shows the holes in another order
    o.pouzivatel = zavit_m16(&TypDieryDialog::rb_jedna);
    o.spusti();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(o.diely[0]->r.diery[i].zavit, i == 2) << i;
    EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 1"});
    ASSERT_EQ(o.kliky.size(), 1u);
    EXPECT_EQ(std::get<1>(o.kliky[0]), 300.0);
    // One undo step brings the part back.
    auto spat = o.diely[0]->hist.spat();
    ASSERT_TRUE(spat);
    EXPECT_FALSE(spat->diery[2].zavit);
    EXPECT_FALSE(o.diely[0]->hist.spat());
}

TEST_F(TypDieryPrikazTest, ZahlbenieZDruhejStranyNaStojineANaPasnici)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Okno o;
    o.pridaj("V1", zaznam("P1", "I", {d(18, "v", 100), d(18, "o", 200, 30), d(18, "v", 300)}));
    o.pouzivatel = zahlbenie(30, true, &TypDieryDialog::rb_diel);
    o.spusti();
    const auto &diery = o.diely[0]->r.diery;
    EXPECT_EQ(diery[0].strana, QStringLiteral("h"));
    EXPECT_EQ(diery[2].strana, QStringLiteral("h"));
    EXPECT_TRUE(diery[0].zahlbenie);
    EXPECT_EQ(diery[1], d(18, "o", 200, 30));
    EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 2"});
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::varovanie);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Závit / zahĺbenie"));
    EXPECT_EQ(z.poziadavky[0].text,
              QStringLiteral(
                  "Niektoré diery sa zmeniť nedali:\nV1 · P1: o x=200 y=30 — plocha o profilu I: zahĺbenie z "
                  "druhej strany NC1 nevie zapísať"));
}

TEST_F(TypDieryPrikazTest, NajviacPatnastRiadkovOdmietnuti)
{
    for (int odmietnute : {15, 16}) {
        dialogy::ZaznamDialogov z;
        dialogy::NahradaDialogov nahrada(z);
        // The chosen Ø18 takes a countersink of 18.02; same holes of 18.04 cannot.
        std::vector<Diera> diery{d(18, "v", 10)};
        for (int i = 0; i < odmietnute; ++i)
            diery.push_back(d(18.04, "v", 20.0 + i * 10));
        Okno o;
        o.pridaj("V1", zaznam("P1", "I", diery));
        o.pouzivatel = zahlbenie(18.02, false, &TypDieryDialog::rb_diel);
        o.spusti();
        ASSERT_EQ(z.poziadavky.size(), 1u);
        const QStringList riadky = z.poziadavky[0].text.split('\n');
        EXPECT_EQ(riadky.size(), 1 + 15 + (odmietnute > 15 ? 1 : 0));
        EXPECT_EQ(riadky[1],
                  QStringLiteral("V1 · P1: v x=20 y=50 — Ø zahĺbenia 18.02 musí byť väčší ako diera Ø18.04"));
        EXPECT_EQ(riadky.last() == QStringLiteral("…"), odmietnute > 15);
        EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 1"});
    }
}

TEST_F(TypDieryPrikazTest, VsetkyOdmietnuteVZobrazenomInyDielZmeneny)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Okno o;
    // The displayed part's only same hole lies on a flange (no other side);
    // the other part's on a web.
    o.pridaj("V1", zaznam("P1", "I", {d(18, "o", 100, 30)}));
    o.pridaj("V2", zaznam("P2", "I", {d(18, "v", 100, 30)}));
    o.diely[0]->ulozene = "P1.nc1";
    o.diely[1]->ulozene = "P2.nc1";
    o.pouzivatel = [](TypDieryDialog &dlg) {
        // The dialog offers no other side for a flange hole; the choice is made as the other part needs it.
        dlg.rb_zahl->setChecked(true);
        dlg.ed_D->setValue(30);
        dlg.cb_strana->addItem("h", true);
        dlg.cb_strana->setCurrentIndex(1);
        dlg.rb_vsetky->setChecked(true);
    };
    o.spusti();
    EXPECT_FALSE(o.diely[0]->r.diery[0].zahlbenie);
    EXPECT_TRUE(o.diely[1]->r.diery[0].zahlbenie);
    EXPECT_EQ(o.diely[1]->r.diery[0].strana, QStringLiteral("h"));
    // Both record a step and lose their saved mark.
    EXPECT_EQ(o.zmenene_volane, 1);
    EXPECT_TRUE(o.diely[0]->hist.zmenene());
    EXPECT_TRUE(o.diely[0]->ulozene.isEmpty());
    EXPECT_TRUE(o.diely[1]->hist.zmenene());
    EXPECT_TRUE(o.diely[1]->ulozene.isEmpty());
    EXPECT_EQ(o.obnovene_polozky, std::vector<int>{1});
    EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 1"});
    EXPECT_EQ(z.poziadavky.size(), 1u);
}

TEST_F(TypDieryPrikazTest, VsetkoOdmietnuteNicSaNezmeni)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Okno o;
    o.pridaj("V1", zaznam("P1", "I", {d(18, "o", 100, 30), d(18, "u", 200, 30)}));
    o.diely[0]->ulozene = "P1.nc1";
    o.pouzivatel = [](TypDieryDialog &dlg) {
        dlg.rb_zahl->setChecked(true);
        dlg.ed_D->setValue(30);
        dlg.cb_strana->addItem("h", true); // a side that flanges do not have
        dlg.cb_strana->setCurrentIndex(1);
        dlg.rb_diel->setChecked(true);
    };
    const Vysledok pred = o.diely[0]->r;
    o.spusti();
    EXPECT_EQ(o.diely[0]->r, pred);
    EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 0"});
    EXPECT_EQ(o.zmenene_volane, 0);
    EXPECT_FALSE(o.diely[0]->hist.zmenene());
    EXPECT_EQ(o.diely[0]->ulozene, QStringLiteral("P1.nc1"));
    EXPECT_TRUE(o.kliky.empty());
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].text.count('\n'), 2);
}

TEST_F(TypDieryPrikazTest, ZrusenyDialogNicNemeni)
{
    Okno o;
    o.pridaj("V1", zaznam("P1", "I", {d(18)}));
    o.pouzivatel = nullptr;
    o.spusti();
    EXPECT_TRUE(o.dialog_otvoreny);
    EXPECT_TRUE(o.stavy.isEmpty());
    EXPECT_FALSE(o.diely[0]->hist.zmenene());
    // The dialog's own check refuses D not greater than the hole and stays open: nothing applied.
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    o.pouzivatel = zahlbenie(18, false, &TypDieryDialog::rb_jedna);
    o.spusti();
    EXPECT_TRUE(o.stavy.isEmpty());
    EXPECT_FALSE(o.diely[0]->r.diery[0].zahlbenie);
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Zahĺbenie"));
}

TEST_F(TypDieryPrikazTest, PouziZahlbenieNaZavit)
{
    const Vysledok r = zaznam("P1", "I", {});
    Diera m16 = d(10);
    upravy::nastav_zavit(m16, 16, false, "M16");
    Volba v;
    v.typ = "zahl";
    v.D = 30;
    v.t = 7;
    v.uhol = 90;
    Diera h = m16;
    ui_typ_diery::pouzi(r, h, v);
    EXPECT_FALSE(h.zavit);
    EXPECT_TRUE(h.zavit_nazov.isEmpty());
    EXPECT_DOUBLE_EQ(h.d, 16);
    ASSERT_TRUE(h.zahlbenie);
    EXPECT_EQ(*h.zahlbenie, (Zahlbenie{30, 7, 90}));
    // A refused countersink leaves the thread as it was.
    v.D = 16;
    Diera k = m16;
    EXPECT_THROW(ui_typ_diery::pouzi(r, k, v), upravy::ChybaUpravy);
    EXPECT_EQ(k, m16);
    // Thread and plain choices.
    Volba zavit;
    zavit.typ = "zavit";
    zavit.menovity = 20.9554;
    zavit.lavy = true;
    zavit.nazov = "G1/2";
    ui_typ_diery::pouzi(r, k, zavit);
    EXPECT_DOUBLE_EQ(k.d, 20.955);
    EXPECT_TRUE(k.zavit_lavy);
    EXPECT_EQ(k.zavit_nazov, "G1/2");
    Volba obyc;
    obyc.typ = "obyc";
    ui_typ_diery::pouzi(r, k, obyc);
    EXPECT_EQ(k, d(20.955));
    obyc.priemer = 18.5;
    ui_typ_diery::pouzi(r, k, obyc);
    EXPECT_DOUBLE_EQ(k.d, 18.5);
}

TEST_F(TypDieryPrikazTest, RovnakeDieryPodlaDruhu)
{
    // Selected Ø10: 10.04 and 9.96 are the same, 10.05 not; a thread, a left-hand
    // thread and a countersink are other kinds.
    Diera zav = d(10, "v", 600);
    zav.zavit = true;
    Diera lavy = zav;
    lavy.zavit_lavy = true;
    lavy.x = 700;
    Diera zahl = d(10, "v", 800);
    zahl.zahlbenie = Zahlbenie{20, 5, 90};
    Okno o;
    o.pridaj("V1", zaznam("P1", "I",
                          {d(10, "v", 100), d(10.04, "v", 200), d(9.96, "o", 300, 30), d(10.05, "v", 400),
                           zav, lavy, zahl}));
    o.pouzivatel = [](TypDieryDialog &dlg) {
        dlg.rb_obyc->setChecked(true);
        dlg.ed_priemer->setValue(11);
        dlg.rb_diel->setChecked(true);
    };
    o.spusti();
    std::vector<double> priemery;
    for (const Diera &h : o.diely[0]->r.diery)
        priemery.push_back(h.d);
    EXPECT_EQ(priemery, (std::vector<double>{11, 11, 11, 10.05, 10, 10, 10}));
    EXPECT_EQ(o.stavy, QStringList{"Zmenených dier: 3"});
}

} // namespace
