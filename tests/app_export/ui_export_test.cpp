// The window's plate export offscreen: plates sorted by state and the
// reasons of those left out, the counts of one setting of the options, DXF
// files of earlier exports, the dialog (counts with the options, the target
// folder), the run (nothing to export, the overwrite question, the remembered
// folder, the automated run, a write failure) and the summary box.
#include "app/okno.h"
#include "app/ui_export_plechov.h"
#include "ui/dialogy.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui_export_plechov;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

const QString ZOSTAVA = u("pozícia 7 je len v zostave, bez vlastného detailu — ručne");

// A plate of the window: 200 x 100, t 10, with a hole.
app::DielPtr plech(const QString &poz, int pocet = 1, const QString &vykres = QStringLiteral("V1"))
{
    dxf_diery::Vysledok r(poz, pocet, QStringLiteral("PL10*100"), 200);
    r.h = 100;
    r.b = 10;
    r.tf = 10;
    r.tw = 10;
    r.kod = QStringLiteral("B");
    r.akost = QStringLiteral("S235JR");
    r.ak[QStringLiteral("v")] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    r.diery = {dxf_diery::Diera(QStringLiteral("v"), 50, 50, 18)};
    return std::make_shared<app::Diel>(vykres, r, nullptr);
}

app::DielPtr s_upravou(app::DielPtr d, const std::function<void(app::Diel &)> &f)
{
    f(*d);
    return d;
}

// Answers the run's modal windows: the export dialog through `dialog`, the
// summary box by recording it and pressing `tlacidlo` (-1: closed).
struct Okna
{
    std::function<int(DialogExportu &)> dialog;
    int dialogy_exportu = 0;
    std::vector<QString> boxy;
    std::vector<QString> podrobnosti;
    std::vector<QMessageBox::Icon> ikony;
    std::vector<QStringList> tlacidla;
    enum class Klik { nic, ok, priecinok } klik = Klik::nic;
    QStringList otvorene;

    detail::Spustac stary_s;
    detail::Otvarac stary_o;
    Okna()
    {
        stary_s = detail::spustac();
        stary_o = detail::otvarac();
        detail::spustac() = [this](QDialog &d) {
            if (auto *e = dynamic_cast<DialogExportu *>(&d)) {
                ++dialogy_exportu;
                return dialog ? dialog(*e) : int(QDialog::Rejected);
            }
            auto *b = dynamic_cast<QMessageBox *>(&d);
            EXPECT_TRUE(b);
            if (!b)
                return 0;
            boxy.push_back(b->text());
            podrobnosti.push_back(b->detailedText());
            ikony.push_back(b->icon());
            QStringList t;
            for (QAbstractButton *x : b->buttons())
                t << x->text();
            tlacidla.push_back(t);
            if (klik == Klik::ok)
                b->button(QMessageBox::Ok)->click();
            for (QAbstractButton *x : b->buttons())
                if (klik == Klik::priecinok && x->text().startsWith(u("📂")))
                    x->click();
            return 0;
        };
        detail::otvarac() = [this](const QString &c) { otvorene.push_back(c); };
    }
    ~Okna()
    {
        detail::spustac() = stary_s;
        detail::otvarac() = stary_o;
    }
};

QStringList subory(const QString &priecinok)
{
    QStringList out;
    QDirIterator it(priecinok, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(priecinok).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

TEST(VyberPlechov, ClassesAndReasons)
{
    dxf_diery::Vysledok nosnik(u("N1"), 1, u("HEB240"), 1200);
    nosnik.h = 240, nosnik.b = 240, nosnik.tf = 17, nosnik.tw = 10, nosnik.kod = "I";
    const app::Diely diely{
        std::make_shared<app::Diel>(u("V1"), nosnik, nullptr),
        plech("P1", 3),
        s_upravou(plech("P2", 5),
                  [](app::Diel &d) {
                      d.r.kod.clear();
                      d.povodny.kod.clear();
                  }),                                                                // code from the profile
        s_upravou(plech("P3"), [](app::Diel &d) { d.r.kod = d.povodny.kod = "I"; }), // not a plate
        s_upravou(plech("Z1"), [](app::Diel &d) { d.povodny.kontrola = {ZOSTAVA}; }),
        s_upravou(plech("N0"),
                  [](app::Diel &d) {
                      d.r.h = 0;
                      d.povodny.kontrola = {u("chýba profil")};
                  }),
        s_upravou(plech("R1"), [](app::Diel &d) { d.povodny.kontrola = {u("chýba profil")}; }),
        s_upravou(plech("R2"),
                  [](app::Diel &d) {
                      d.povodny.kontrola = {u("výhrada"), u("výhrada")};
                      d.ulozene = u("R2.nc1");
                  }),
        s_upravou(plech("R3"),
                  [](app::Diel &d) {
                      d.povodny.kontrola = {u("výhrada")};
                      d.povodny.varovania = {u("over priemer")};
                      d.ulozene = u("R3.nc1");
                  }),
        s_upravou(plech("K1", 2),
                  [](app::Diel &d) {
                      d.povodny.varovania = {u("over priemer"), u("druhé")};
                  }),
        s_upravou(
            plech("S1"),
            [](app::Diel &d) {
                d.r.diery = {dxf_diery::Diera(u("v"), 500, 50, 18), dxf_diery::Diera(u("v"), 50, 500, 18)};
            }),
    };
    const Rozdelenie roz = rozdel(diely);
    auto pozicie = [](const std::vector<PlechDielu> &v) {
        QStringList p;
        for (const auto &x : v)
            p << x.diel->r.pozicia;
        return p;
    };
    EXPECT_EQ(pozicie(roz.ok), (QStringList{"P1", "P2"}));
    EXPECT_EQ(pozicie(roz.potvrdene), QStringList{"R2"});
    EXPECT_EQ(roz.potvrdene[0].texty, QStringList{u("výhrada prevodníka, diel uložený ručne: výhrada")});
    EXPECT_EQ(pozicie(roz.kontrola), (QStringList{"R3", "K1"}));
    EXPECT_EQ(roz.kontrola[0].texty, (QStringList{u("prevodník: over priemer"),
                                                  u("výhrada prevodníka, diel uložený ručne: výhrada")}));
    EXPECT_EQ(roz.kontrola[1].texty, (QStringList{u("prevodník: over priemer"), u("prevodník: druhé")}));
    EXPECT_EQ(roz.zostava, 1);
    ASSERT_EQ(roz.vynechane.size(), 3u);
    EXPECT_EQ(roz.vynechane[0].pozicia, "N0");
    EXPECT_EQ(roz.vynechane[0].dovod, u("NC1 sa nevyrobilo"));
    EXPECT_EQ(roz.vynechane[1].pozicia, "R1");
    EXPECT_EQ(roz.vynechane[1].dovod, u("ručne — najprv skontroluj a ulož NC1"));
    EXPECT_EQ(roz.vynechane[2].pozicia, "S1");
    EXPECT_EQ(roz.vynechane[2].trieda, "samokontrola");
    EXPECT_TRUE(roz.vynechane[2].dovod.startsWith(u("samokontrola NC1: ")));
    EXPECT_FALSE(roz.vynechane[2].dovod.contains(u("; "))) << "only the first error is named";

    // Both options off: counts only, and the same with NC1 texts.
    const Vyber n = vyber(roz, false, true, false);
    const Vyber v = vyber(roz);
    EXPECT_TRUE(n.polozky.empty());
    ASSERT_EQ(v.polozky.size(), 2u);
    for (const Vyber *x : {&n, &v}) {
        EXPECT_EQ(x->n, 2);
        EXPECT_EQ(x->ks, 8);
        EXPECT_EQ(x->triedy,
                  (std::vector<std::pair<QString, int>>{{"ok", 2}, {"potvrdene", 0}, {"kontrola", 0}}));
        EXPECT_EQ(
            x->vynechane_triedy,
            (std::vector<std::pair<QString, int>>{
                {"nevyrobene", 1}, {"rucne", 1}, {"samokontrola", 1}, {"potvrdene", 1}, {"kontrola", 2}}));
        ASSERT_EQ(x->vynechane.size(), 6u);
        EXPECT_EQ(x->vynechane[3],
                  (plech_export::Par{
                      "R2", u("uložený ručne po výhrade prevodníka — zaškrtni „aj diely "
                              "uložené po výhrade“: výhrada prevodníka, diel uložený ručne: výhrada")}));
        EXPECT_EQ(x->vynechane[5],
                  (plech_export::Par{
                      "K1", u("na kontrolu ⚠ — zaškrtni „aj diely na kontrolu“: prevodník: over priemer")}));
    }
    EXPECT_EQ(v.polozky[0].nc1, diely[1]->nc1());
    EXPECT_EQ(v.polozky[0].vykres, "V1");
    EXPECT_TRUE(v.polozky[0].z_prevodnika.isEmpty());

    const Vyber vsetko = vyber(roz, true, false, true);
    EXPECT_EQ(vsetko.n, 5);
    EXPECT_EQ(vsetko.ks, 3 + 5 + 1 + 1 + 2);
    EXPECT_EQ(vsetko.triedy,
              (std::vector<std::pair<QString, int>>{{"ok", 2}, {"potvrdene", 1}, {"kontrola", 2}}));
    EXPECT_EQ(vsetko.polozky.back().z_prevodnika, roz.kontrola[1].texty);
    const Zozbierane z = zozbieraj(diely, true, true);
    EXPECT_EQ(z.polozky.size(), 5u);
    EXPECT_EQ(z.ks, vsetko.ks);
    EXPECT_EQ(z.vynechane.size(), 3u);
}

TEST(VyberPlechov, EarlierDxfFilesOfTheTarget)
{
    QTemporaryDir dir;
    QDir d(dir.path());
    for (const char *f :
         {"10 mm/a.dxf", "10 mm/b.DXF", "10 mm/_suhrn_10mm.csv", "12 mm/c.dxf", "8mm/d.dxf", "e.dxf"}) {
        const QString cesta = d.filePath(QString::fromUtf8(f));
        d.mkpath(QFileInfo(cesta).path());
        QFile x(cesta);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(existujuce_dxf(dir.path()), 3);
    EXPECT_EQ(existujuce_dxf(d.filePath("nie je")), 0);
    EXPECT_EQ(existujuce_dxf(d.filePath("e.dxf")), 0);
}

TEST(VyberPlechov, NothingToExportMessage)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Vyber v;
    _nic_na_export(nullptr, v);
    for (int i = 0; i < 30; ++i)
        v.vynechane.push_back({QStringLiteral("P%1").arg(i), u("dôvod")});
    _nic_na_export(nullptr, v);
    ASSERT_EQ(z.poziadavky.size(), 2u);
    EXPECT_EQ(z.poziadavky[0].titulok, "Export plechov do DXF");
    EXPECT_EQ(z.poziadavky[0].text, u("Medzi načítanými dielmi nie je plech na export."));
    const QStringList r = z.poziadavky[1].text.split('\n');
    ASSERT_EQ(r.size(), 3 + 25);
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], u("Vynechané:"));
    EXPECT_EQ(r[3], u("P0: dôvod"));
    EXPECT_EQ(r.last(), u("P24: dôvod"));
}

TEST(DialogExportu, CountsFollowTheOptions)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    const app::Diely diely{
        s_upravou(plech("K1", 2), [](app::Diel &d) { d.povodny.varovania = {u("over")}; }),
        s_upravou(plech("K2", 3), [](app::Diel &d) { d.povodny.varovania = {u("over")}; }),
        s_upravou(plech("Z1"), [](app::Diel &d) { d.povodny.kontrola = {ZOSTAVA}; }),
    };
    const Rozdelenie roz = rozdel(diely);
    DialogExportu dlg(nullptr, roz, QStringLiteral("  "));
    QPushButton *ok = dlg.bb->button(QDialogButtonBox::Ok);
    EXPECT_EQ(dlg.lbl_n->text(), "Plechov na export: 0 (0 ks)");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dlg.lbl_vyn->isHidden());
    EXPECT_EQ(dlg.lbl_vyn->text(),
              u("Vynechané: 2 — na kontrolu (nezaškrtnuté): 2 (zoznam v súhrne po exporte)"));
    EXPECT_TRUE(dlg.chk_kontrola->isEnabled());
    EXPECT_FALSE(dlg.chk_potvrdene->isEnabled());
    EXPECT_EQ(dlg.chk_potvrdene->text(), u("aj diely uložené po výhrade prevodníka (ručne): 0"));
    bool poznamka_zostavy = false;
    for (const QLabel *l : dlg.findChildren<QLabel *>())
        poznamka_zostavy |= l->text() == u("Len v zostave (bez vlastného detailu), nepatria do exportu: 1");
    EXPECT_TRUE(poznamka_zostavy);

    dlg.chk_kontrola->setChecked(true);
    EXPECT_EQ(dlg.lbl_n->text(), "Plechov na export: 2 (5 ks)");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dlg.lbl_vyn->isHidden());
    dlg.chk_kontrola->setChecked(false);
    EXPECT_FALSE(ok->isEnabled());

    // An empty target (blanks only) keeps the dialog open with a message.
    dlg.chk_kontrola->setChecked(true);
    ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(z.typu("sprava").size(), 1u);
    EXPECT_EQ(z.typu("sprava")[0].text, u("Vyber cieľový priečinok."));
    // The folder choice: a cancelled one keeps the text, a chosen one replaces it.
    dlg.ed_ciel->setText("/ciel");
    dlg.vyber();
    EXPECT_EQ(dlg.ciel(), "/ciel");
    z.odpovede_suborov.push_back({"/iny"});
    dlg.vyber();
    EXPECT_EQ(dlg.ciel(), "/iny");
    EXPECT_EQ(z.typu("priecinok").at(1).priecinok, "/ciel");
    ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // Without assembly-only items there is no such note.
    DialogExportu bez(nullptr, rozdel({plech("P1")}), QString());
    for (const QLabel *l : bez.findChildren<QLabel *>())
        EXPECT_FALSE(l->text().startsWith(u("Len v zostave")));
    EXPECT_TRUE(bez.lbl_vyn->isHidden());
}

TEST(ExportPlechov, InteractiveRunWithTheOverwriteQuestion)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    QTemporaryDir dir;
    QSettings nast(dir.filePath("nast.ini"), QSettings::IniFormat);
    const app::Diely diely{plech("P1", 2), plech("P2", 1),
                           s_upravou(plech("K1"), [](app::Diel &d) { d.povodny.varovania = {u("over")}; })};
    QStringList stavy;
    OknoExportu okno{nullptr, &diely, dir.filePath("NC1"), &nast, [&](const QString &t) { stavy << t; }};

    // The proposed folder: the output folder's subfolder; the dialog cancelled.
    Okna o;
    QString navrh;
    o.dialog = [&](DialogExportu &d) {
        navrh = d.ed_ciel->text();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(export_plechov(okno));
    EXPECT_EQ(navrh, dir.filePath("NC1") + QDir::separator() + "DXF plechy");

    // Accepted with the count in the names.
    const QString ciel = dir.filePath("dxf");
    o.dialog = [&](DialogExportu &d) {
        d.ed_ciel->setText(ciel);
        d.chk_pocet->setChecked(true);
        return int(QDialog::Accepted);
    };
    const auto s = export_plechov(okno);
    ASSERT_TRUE(s);
    EXPECT_EQ(subory(ciel),
              (QStringList{"10 mm/P1_S235JR_2ks.dxf", "10 mm/P2_S235JR_1ks.dxf", "10 mm/_suhrn_10mm.csv"}));
    EXPECT_EQ(nast.value(NASTAVENIE).toString(), ciel);
    EXPECT_EQ(stavy, QStringList{u("DXF plechov: 2 → ") + ciel});
    EXPECT_TRUE(z.typu("otazka").empty()) << "no earlier files, no question";
    EXPECT_EQ(s->vynechane_triedy, (std::vector<std::pair<QString, int>>{{"kontrola", 1}}));
    ASSERT_EQ(s->vynechane.size(), 1u);
    EXPECT_EQ(s->vynechane[0].pozicia, "K1");
    ASSERT_EQ(o.boxy.size(), 1u);
    EXPECT_TRUE(o.boxy[0].startsWith(u("Exportované plechy — súbory: 2, kusy: 3, hmotnosť: ")))
        << o.boxy[0].toStdString();

    // The remembered folder wins; earlier files: the question, answered No.
    o.dialog = [&](DialogExportu &d) {
        navrh = d.ed_ciel->text();
        d.chk_kontrola->setChecked(true);
        return int(QDialog::Accepted);
    };
    nast.setValue(NASTAVENIE, ciel);
    z.odpovede_otazky.push_back(QMessageBox::No);
    EXPECT_FALSE(export_plechov(okno));
    EXPECT_EQ(navrh, ciel);
    ASSERT_EQ(z.typu("otazka").size(), 1u);
    EXPECT_EQ(z.typu("otazka")[0].text,
              u("V cieľovom priečinku je už 2 súborov DXF plechov (podpriečinky „… mm“). "
                "Súbory s rovnakým názvom sa prepíšu. Pokračovať?"));
    EXPECT_EQ(subory(ciel).size(), 3) << "nothing written";

    // Yes: the plate to verify goes too, the earlier files are replaced.
    z.odpovede_otazky.push_back(QMessageBox::Yes);
    const auto s2 = export_plechov(okno);
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->prepisane, 0) << "the names without counts are new";
    EXPECT_EQ(subory(ciel).size(), 6);
    EXPECT_EQ(s2->na_kontrolu, (std::vector<plech_export::Par>{{"K1", u("prevodník: over")}}));
    EXPECT_EQ(o.ikony.back(), QMessageBox::Warning);
    EXPECT_TRUE(o.boxy.back().contains(
        u("Plechy na kontrolu: 1 — hlásenia prevodníka sú v CSV a v podrobnostiach nižšie "
          "(DXF nesie len geometriu).")));
    EXPECT_EQ(o.dialogy_exportu, 4);
}

TEST(ExportPlechov, NothingToExportOpensNoDialog)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Okna o;
    const app::Diely diely{
        s_upravou(plech("R1"), [](app::Diel &d) { d.povodny.kontrola = {u("chýba profil")}; })};
    QTemporaryDir dir;
    QSettings nast(dir.filePath("nast.ini"), QSettings::IniFormat);
    EXPECT_FALSE(export_plechov({nullptr, &diely, {}, &nast, {}}));
    EXPECT_EQ(o.dialogy_exportu, 0);
    ASSERT_EQ(z.typu("sprava").size(), 1u);
    EXPECT_TRUE(z.typu("sprava")[0].text.endsWith(u("R1: ručne — najprv skontroluj a ulož NC1")));
    EXPECT_FALSE(nast.contains(NASTAVENIE));
    // A plate only to verify: the dialog opens with nothing chosen.
    const app::Diely kontrola{
        s_upravou(plech("K1"), [](app::Diel &d) { d.povodny.varovania = {u("over")}; })};
    o.dialog = [](DialogExportu &d) {
        EXPECT_FALSE(d.bb->button(QDialogButtonBox::Ok)->isEnabled());
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(export_plechov({nullptr, &kontrola, {}, &nast, {}}));
    EXPECT_EQ(o.dialogy_exportu, 1);
}

TEST(ExportPlechov, AutomatedRunAndWriteFailure)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    Okna o;
    QTemporaryDir dir;
    // A plate whose NC1 the export cannot cut from face v alone: a
    // countersink made from the other side.
    const app::Diely diely{plech("P1"), s_upravou(plech("P2"), [](app::Diel &d) {
                               dxf_diery::Diera diera(u("v"), 150, 50, 18);
                               diera.zahlbenie = dxf_diery::Zahlbenie{30, 6, 90};
                               diera.strana = u("h");
                               d.r.diery.push_back(diera);
                           })};
    QStringList stavy;
    Moznosti m;
    m.ciel = dir.filePath("auto");
    const auto s = export_plechov({nullptr, &diely, {}, nullptr, [&](const QString &t) { stavy << t; }}, m);
    ASSERT_TRUE(s);
    EXPECT_EQ(o.dialogy_exportu, 0);
    EXPECT_TRUE(z.typu("otazka").empty());
    EXPECT_EQ(subory(dir.filePath("auto")), (QStringList{"10 mm/P1_S235JR.dxf", "10 mm/_suhrn_10mm.csv"}));
    ASSERT_EQ(s->vynechane.size(), 1u);
    EXPECT_EQ(s->vynechane[0].pozicia, "P2");
    EXPECT_EQ(s->vynechane_triedy, (std::vector<std::pair<QString, int>>{{"export", 1}}));
    EXPECT_EQ(stavy.size(), 1);
    ASSERT_EQ(o.boxy.size(), 1u);
    EXPECT_TRUE(o.boxy[0].contains(u("Vynechané diely: 1 — nedá sa vyrezať: 1")));

    // The target is a file: a warning box, nothing returned.
    QFile f(dir.filePath("subor"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    m.ciel = dir.filePath("subor");
    EXPECT_FALSE(export_plechov({nullptr, &diely, {}, nullptr, {}}, m));
    ASSERT_EQ(z.typu("sprava").size(), 1u);
    EXPECT_EQ(z.typu("sprava")[0].druh, dialogy::Druh::varovanie);
    EXPECT_TRUE(z.typu("sprava")[0].text.startsWith(u("Export zlyhal: ")))
        << z.typu("sprava")[0].text.toStdString();
}

TEST(SuhrnExportu, TheBox)
{
    plech_export::Suhrn s;
    s.ciel = "/c";
    s.hrubky = {{10, {1, 2, 3.0}}};
    struct Pripad
    {
        const char *meno;
        std::function<void(plech_export::Suhrn &)> zmena;
        QMessageBox::Icon ikona;
        bool podrobnosti;
        QString riadok; // a line the text holds, empty: none beyond the heading
    } pripady[] = {
        {"clean", [](plech_export::Suhrn &) {}, QMessageBox::Information, false, {}},
        {"two plates to verify",
         [](plech_export::Suhrn &x) {
             x.na_kontrolu = {{"P1", "a"}, {"P1", "b"}, {"P2", "a"}};
         },
         QMessageBox::Warning, true,
         u("Plechy na kontrolu: 2 — hlásenia prevodníka sú v CSV a v podrobnostiach nižšie (DXF nesie len "
           "geometriu).")},
        {"the same with notes in the DXF",
         [](plech_export::Suhrn &x) {
             x.na_kontrolu = {{"P1", "a"}};
             x.poznamky = true;
         },
         QMessageBox::Warning, true,
         u("Plechy na kontrolu: 1 — hlásenia prevodníka sú v DXF (hladina POZNAMKY), v CSV a v "
           "podrobnostiach nižšie.")},
        {"parts left out",
         [](plech_export::Suhrn &x) {
             x.vynechane = {{"P9", "r"}};
         },
         QMessageBox::Warning, true,
         u("Podrobnosti (vynechané diely, hlásenia k plechom) sú v rozbaľovacom zozname nižšie.")},
        {"export notes only",
         [](plech_export::Suhrn &x) {
             x.varovania = {{"P1", "w"}};
         },
         QMessageBox::Information, true,
         u("Podrobnosti (vynechané diely, hlásenia k plechom) sú v rozbaľovacom zozname nižšie.")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        plech_export::Suhrn x = s;
        p.zmena(x);
        QAbstractButton *otvorit = nullptr;
        const auto box = detail::box_suhrnu(nullptr, x, &otvorit);
        EXPECT_EQ(box->icon(), p.ikona);
        EXPECT_EQ(box->windowTitle(), "Export plechov do DXF");
        EXPECT_EQ(box->detailedText().isEmpty(), !p.podrobnosti);
        if (p.podrobnosti) {
            EXPECT_EQ(box->detailedText(), plech_export::text_suhrnu(x, true));
        }
        const QString hlavicka = plech_export::hlavicka_suhrnu(x).join('\n');
        EXPECT_TRUE(box->text().startsWith(hlavicka));
        if (p.riadok.isEmpty()) {
            EXPECT_EQ(box->text(), hlavicka);
        } else {
            EXPECT_TRUE(box->text().contains("\n\n" + p.riadok)) << box->text().toStdString();
        }
        ASSERT_TRUE(otvorit);
        EXPECT_EQ(otvorit->text(), u("📂 Otvoriť priečinok"));
        EXPECT_EQ(box->buttonRole(otvorit), QMessageBox::ActionRole);
        EXPECT_TRUE(box->button(QMessageBox::Ok));
    }
    // No file written: OK alone.
    plech_export::Suhrn prazdny;
    QAbstractButton *otvorit = reinterpret_cast<QAbstractButton *>(1);
    const auto box = detail::box_suhrnu(nullptr, prazdny, &otvorit);
    EXPECT_EQ(otvorit, nullptr);
    EXPECT_EQ(box->buttons().size(), 1);

    // The folder opens only through its button.
    Okna o;
    ukaz_suhrn(nullptr, s);
    EXPECT_TRUE(o.otvorene.empty());
    o.klik = Okna::Klik::ok;
    ukaz_suhrn(nullptr, s);
    EXPECT_TRUE(o.otvorene.empty());
    o.klik = Okna::Klik::priecinok;
    ukaz_suhrn(nullptr, s);
    EXPECT_EQ(o.otvorene, QStringList{"/c"});
}

// The window's toolbar action runs the export over the window's parts and
// reports in its status bar.
TEST(ExportPlechov, FromTheMainWindow)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov nahrada(z);
    QTemporaryDir dir;
    // The window's settings in a file of this test alone.
    const QByteArray predtym = qgetenv("ZOLVIRT_NASTAVENIA");
    qputenv("ZOLVIRT_NASTAVENIA", dir.filePath("nastavenia.ini").toLocal8Bit());
    app::Okno w;
    qputenv("ZOLVIRT_NASTAVENIA", predtym);
    w.diely = {plech("P1", 2), plech("P2", 1)};
    w.vystup = dir.filePath("NC1");
    Okna o;
    QString navrh;
    o.dialog = [&](DialogExportu &d) {
        navrh = d.ciel();
        return int(QDialog::Accepted);
    };
    w.act_export->trigger();
    EXPECT_EQ(navrh, dir.filePath("NC1") + QDir::separator() + "DXF plechy");
    EXPECT_EQ(subory(navrh), (QStringList{"10 mm/P1_S235JR.dxf", "10 mm/P2_S235JR.dxf", "10 mm/_suhrn_10mm.csv"}));
    EXPECT_EQ(w.statusBar()->currentMessage(), u("DXF plechov: 2 → ") + navrh);
    EXPECT_EQ(o.boxy.size(), 1u);
}
