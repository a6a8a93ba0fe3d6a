// The main window offscreen: its construction, loading through the real
// worker (states, summary, queue, duplicates, closing during a run), drag and
// drop, and the part list's rebuilds (selection kept, groups, counters).
#include "app/app.h"
#include "app/okno.h"
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "preview/nc1_kreslenie.h"
#include "loading/dxf_diely.h"
#include "ui/dialogy.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"
#include "pomocne.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString SAMPLES = QStringLiteral(ZV_SOURCE_DIR "/samples/");
const QString VYKRESY = QStringLiteral(ZV_TEST_DIR "/vykresy/");

// Waits (event loop running) until the window's runs are over.
bool dockaj(app::Okno &w, int ms = 60000)
{
    if (!w.bezi())
        return true;
    QSignalSpy spy(&w, &app::Okno::nacitanie_skoncilo);
    return spy.wait(ms);
}

QStringList riadky(const app::Okno &w)
{
    QStringList t;
    for (int i = 0; i < w.zoznam->count(); ++i)
        t << w.zoznam->item(i)->text();
    return t;
}

// Copies of the sample drawings under new names in `dir`.
QStringList kopie(const QTemporaryDir &dir, int n)
{
    const QStringList vzory = {QStringLiteral("hicad_ipe.dxf"), QStringLiteral("hicad_uholnik.dxf"),
                               QStringLiteral("hicad_tri_diely.dxf")};
    QStringList out;
    for (int i = 0; i < n; ++i) {
        const QString c = dir.filePath(QStringLiteral("v%1.dxf").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(SAMPLES + vzory.at(i % vzory.size()), c);
        out << c;
    }
    return out;
}

} // namespace

TEST(Okno, Konstrukcia)
{
    test_okno::aplikacia();
    app::Okno w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dralquin Vodirezez — DXF → NC1"));
    EXPECT_TRUE(w.acceptDrops());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Otvor DXF výkres."));
    EXPECT_EQ(w.filter->count(), 7);
    EXPECT_EQ(w.filter->itemText(5), QStringLiteral("▢ len v zostave"));
    EXPECT_EQ(w.filter_druh->count(), 3);
    EXPECT_EQ(w.filter_skupina->count(), 1);
    EXPECT_EQ(w.tab->rowCount(), 0);
    EXPECT_EQ(w.tab->columnCount(), 5);
    EXPECT_EQ(w.act_otvor->text(), QStringLiteral("📂 Otvoriť DXF…"));
    EXPECT_TRUE(w.act_otvor->isEnabled());
    EXPECT_FALSE(w.act_vykroj->isEnabled());
    EXPECT_EQ(w.act_vykroj->toolTip(), QStringLiteral("Najprv otvor výkres a vyber diel."));
    EXPECT_EQ(w.btn_uprava->text(), QStringLiteral("✏ Upraviť"));
    EXPECT_FALSE(w.btn_pridaj->isEnabled());
    EXPECT_EQ(w.lbl_sucet->text(), QStringLiteral("✓ 0   ⚠ 0   ✗ 0   💾 0"));
    EXPECT_EQ(w.ed_profil->itemText(0), QStringLiteral("— podľa výkresu —"));
    EXPECT_GT(w.ed_profil->count(), 100);
    // the toolbar in its order: the update check sits before "O programe"
    QStringList texty;
    for (QAction *a : w.tb->actions())
        if (!a->text().isEmpty())
            texty << a->text();
    EXPECT_EQ(texty.indexOf(QStringLiteral("🔄 Skontrolovať aktualizácie…")) + 1,
              texty.indexOf(QStringLiteral("ℹ O programe")));
    // commands whose window code is not part of the program say so instead of doing nothing
    EXPECT_FALSE(w.act_kusovnik->isEnabled()); // the order's part list is not built yet
    EXPECT_EQ(w.act_kusovnik->toolTip(), QStringLiteral("Táto funkcia zatiaľ nie je v programe."));
    EXPECT_TRUE(w.act_nastavenia->isEnabled());
    EXPECT_TRUE(w.act_akost_profily->isEnabled());
    EXPECT_TRUE(w.act_uloz_zelene->isEnabled());
    EXPECT_TRUE(w.btn_uloz->isEnabled());
    // the NC1 pane holds the preview, whose options are live; the measuring box sets its mode
    auto *pohlad = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(w.nahlad_pane());
    ASSERT_TRUE(pohlad);
    EXPECT_TRUE(w.chk_skrat->isEnabled());
    EXPECT_TRUE(w.cmb_meranie->isEnabled());
    for (const auto &[i, rezim] : std::vector<std::pair<int, QString>>{{7, "roztec"}, {4, "uhol"}, {0, ""}}) {
        w.cmb_meranie->setCurrentIndex(i);
        EXPECT_EQ(pohlad->meranie(), rezim) << i;
    }
    auto *nahlad = new QWidget;
    w.nastav_nahlad(nahlad);
    EXPECT_EQ(w.nahlad_pane(), nahlad);
    EXPECT_EQ(w.nc1, nahlad);
    EXPECT_TRUE(w.chk_skrat->isEnabled());
}

TEST(Okno, NacitanieCezSkutocnyWorker)
{
    test_okno::aplikacia();
    app::Okno w;
    w.nacitaj({SAMPLES + QStringLiteral("hicad_ipe.dxf"), VYKRESY + QStringLiteral("bad_group_code.dxf"),
               SAMPLES + QStringLiteral("hicad_tri_diely.dxf")});
    EXPECT_TRUE(w.bezi());
    EXPECT_EQ(w.vystup, QDir(SAMPLES).filePath(QStringLiteral("NC1")));
    EXPECT_EQ(w.lbl_vystup->text(), QStringLiteral("  NC1 → ") + w.vystup);
    ASSERT_TRUE(dockaj(w));
    EXPECT_FALSE(w.bezi());
    EXPECT_EQ(w.diely.size(), 5u);
    EXPECT_EQ(riadky(w), (QStringList{
                             QStringLiteral("✓  hicad_ipe · B1   1× IPE200  6000"),
                             QStringLiteral("✓  hicad_tri_diely · P7   2× FL 200x10  600"),
                             QStringLiteral("✓  hicad_tri_diely · L7   1× L80x8  1200"),
                             QStringLiteral("✓  hicad_tri_diely · B7   1× IPE200  1500"),
                             QStringLiteral("✗  bad_group_code · bad_group_code   1×   0"),
                         }));
    // the first row was selected when the list got its first row and stays
    ASSERT_TRUE(w.aktual);
    EXPECT_EQ(w.aktual->vykres, QStringLiteral("hicad_ipe"));
    EXPECT_EQ(w.zoznam->currentRow(), 0);
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Načítané: hicad_ipe: 1 diel, bad_group_code: 1 diel, hicad_tri_diely: 3 diely"));
    EXPECT_EQ(w.lbl_sucet->text(), QStringLiteral("✓ 4   ⚠ 0   ✗ 1   💾 0"));
    // the preview shows the selected part's NC1 as the reader reads it
    const auto *nahlad = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(w.nahlad_pane());
    ASSERT_TRUE(nahlad && nahlad->model());
    EXPECT_EQ(nahlad->model()->views.size(), 3u);
    EXPECT_TRUE(nahlad->chyby().isEmpty());
    // the damaged drawing's repair warning is in its part's messages
    w.zoznam->setCurrentRow(4);
    bool oprava = false;
    for (int i = 0; i < w.spravy->count(); ++i)
        oprava |= w.spravy->item(i)->text().contains(QStringLiteral("poškodenú štruktúru"));
    EXPECT_TRUE(oprava);

    // a later run keeps the output folder and refuses drawings already listed
    const app::DielPtr vybrany = w.aktual;
    QTemporaryDir dir;
    const QStringList k = kopie(dir, 1);
    w.nacitaj({SAMPLES + QStringLiteral("hicad_ipe.dxf"), k.at(0), k.at(0)});
    ASSERT_TRUE(dockaj(w));
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Načítané: v000: 1 diel — Už je v zozname, znova sa nenačíta: hicad_ipe.dxf, v000.dxf"));
    EXPECT_EQ(w.diely.size(), 6u);
    EXPECT_EQ(w.aktual, vybrany); // a run never moves an existing selection
    EXPECT_EQ(w._zobrazene[std::size_t(w.zoznam->currentRow())], vybrany);
    EXPECT_EQ(w.vystup, QDir(SAMPLES).filePath(QStringLiteral("NC1")));
    w.nacitaj({k.at(0)});
    EXPECT_FALSE(w.bezi());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Už je v zozname, znova sa nenačíta: v000.dxf"));
}

TEST(Okno, FrontaPocasBehu)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    const QStringList k = kopie(dir, 9);
    app::Okno w;
    int behov = 0;
    QObject::connect(&w, &app::Okno::nacitanie_skoncilo, [&] { ++behov; });
    w.nacitaj(k.mid(0, 6));
    w.nacitaj(k.mid(6, 2));
    w.nacitaj(k.mid(8) + k.mid(0, 1)); // the first is in the running run
    EXPECT_EQ(w.fronta(), k.mid(6, 3));
    ASSERT_TRUE(dockaj(w));
    EXPECT_EQ(behov, 1);
    EXPECT_TRUE(w.fronta().isEmpty());
    QSet<QString> mena;
    for (const auto &d : w.diely)
        mena.insert(d->vykres);
    EXPECT_EQ(mena.size(), 9);
    EXPECT_EQ(w.diely.size(), 15u); // three drawings of each sample: 1 + 1 + 3 parts
}

TEST(Okno, ZatvoreniePocasBehuPockaNaRozcitanyVykres)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    const QStringList k = kopie(dir, 30);
    // the first drawing takes its time: the window is closed while it is read
    std::atomic<int> citanych{0};
    dxf_diely::detail::nastav_hak_citania([&citanych](const QString &) {
        if (citanych.fetch_add(1) == 0)
            QThread::msleep(300);
    });
    app::Okno w;
    w.show();
    w.nacitaj(k.mid(0, 20));
    w.nacitaj(k.mid(20));
    ASSERT_TRUE(w.bezi());
    QTRY_VERIFY_WITH_TIMEOUT(citanych.load() >= 1, 10000);
    QElapsedTimer cas;
    cas.start();
    w.close();
    const qint64 trvanie = cas.elapsed();
    dxf_diely::detail::nastav_hak_citania({});
    EXPECT_FALSE(w.bezi());
    EXPECT_TRUE(w.fronta().isEmpty());
    EXPECT_EQ(citanych.load(), 1); // no drawing after the current one
    EXPECT_GE(trvanie, 100);         // closing waited for the drawing being read
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.diely.empty());
}

TEST(Okno, GuiOstavaResponzivne)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    const QStringList k = kopie(dir, 24);
    app::Okno w;
    QElapsedTimer hodiny;
    qint64 posledny = 0, najdlhsia = 0;
    int tiknuti = 0;
    QTimer t;
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, [&] {
        const qint64 teraz = hodiny.elapsed();
        najdlhsia = std::max(najdlhsia, teraz - posledny);
        posledny = teraz;
        ++tiknuti;
    });
    hodiny.start();
    t.start();
    w.nacitaj(k);
    ASSERT_TRUE(dockaj(w));
    t.stop();
    EXPECT_EQ(w.diely.size(), 40u);
    // the event loop kept turning while the worker read: many turns, and no
    // conversion ever ran on this thread (a drawing takes far longer than this)
    EXPECT_GT(tiknuti, 5);
    EXPECT_LT(najdlhsia, 2000);
}

TEST(Okno, TahaniePustenie)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("priecinok.dxf.d"));
    const QString plech = dir.filePath(QStringLiteral("PLECH.DXF"));
    QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), plech);
    struct Pripad
    {
        const char *nazov;
        QList<QUrl> urls;
        QStringList vykresy;
    };
    const std::vector<Pripad> pripady = {
        {"velka pripona", {QUrl::fromLocalFile(plech)}, {plech}},
        {"priecinok", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("priecinok.dxf.d")))}, {}},
        {"pdf a dxf",
         {QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.pdf"))), QUrl::fromLocalFile(plech)},
         {plech}},
        {"zaloha", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.dxf.bak")))}, {}},
        {"dwg prejde", {QUrl::fromLocalFile(QStringLiteral("/x/y.Dwg"))}, {QStringLiteral("/x/y.Dwg")}},
        {"nie subor", {QUrl(QStringLiteral("https://example.com/a.dxf"))}, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        QMimeData m;
        m.setUrls(p.urls);
        EXPECT_EQ(app::Okno::_vykresy(&m), p.vykresy);
    }
    app::Okno w;
    QMimeData m;
    m.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.pdf")))});
    QDragEnterEvent odmietnute(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &odmietnute);
    EXPECT_FALSE(odmietnute.isAccepted());
    m.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.pdf"))), QUrl::fromLocalFile(plech)});
    QDragEnterEvent prijate(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &prijate);
    EXPECT_TRUE(prijate.isAccepted());
    QDropEvent pustenie(QPointF(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &pustenie);
    EXPECT_TRUE(w.bezi());
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w.diely.size(), 1u);
    EXPECT_EQ(w.diely.front()->vykres, QStringLiteral("PLECH"));
}

TEST(Okno, PrestavbaZachovaVyberAUpravy)
{
    test_okno::aplikacia();
    app::Okno w;
    for (int i = 0; i < 12; ++i) {
        auto r = test_okno::zaznam(QString::number(i + 1), i % 3 ? QStringLiteral("HEB240") : QStringLiteral("IPE80"));
        if (i % 4 == 0)
            r.varovania << QStringLiteral("over");
        w.diely.push_back(test_okno::diel(QStringLiteral("V"), r));
    }
    w.napln_zoznam();
    EXPECT_EQ(w.filter_skupina->count(), 3);
    w.zoznam->setCurrentRow(4);
    const app::DielPtr vybrany = w.aktual;
    ASSERT_EQ(vybrany, w.diely[4]);
    w.btn_uprava->setChecked(true); // edit mode of the part panel
    // each keystroke rebuilds; the part stays selected and in edit mode
    for (const QString &t : {QStringLiteral("h"), QStringLiteral("he"), QStringLiteral("heb 2"), QStringLiteral("heb 24")}) {
        w.hladaj->setText(t);
        EXPECT_EQ(w.aktual, vybrany);
        ASSERT_GE(w.zoznam->currentRow(), 0);
        EXPECT_EQ(w._zobrazene[std::size_t(w.zoznam->currentRow())], vybrany);
        EXPECT_TRUE(w.btn_uprava->isChecked());
    }
    EXPECT_EQ(w.zoznam->count(), 8);
    EXPECT_TRUE(w.lbl_sucet->text().endsWith(QStringLiteral("   · zobrazené 8 z 12")));
    // hidden by a filter: no current row, the part stays shown
    w.hladaj->setText(QStringLiteral("ipe"));
    EXPECT_EQ(w.zoznam->currentRow(), -1);
    EXPECT_EQ(w.aktual, vybrany);
    w.hladaj->clear();
    EXPECT_EQ(w._zobrazene[std::size_t(w.zoznam->currentRow())], vybrany);

    // the chosen group survives rebuilds; a change of kind resets it
    w.filter_skupina->setCurrentIndex(2);
    const QString skupina = w.filter_skupina->currentData().toString();
    w.filter->setCurrentIndex(2);
    EXPECT_EQ(w.filter_skupina->currentData().toString(), skupina);
    w.filter_druh->setCurrentIndex(1);
    EXPECT_EQ(w.filter_skupina->currentIndex(), 0);
    EXPECT_EQ(w.filter_skupina->currentText(), QStringLiteral("všetky profily"));

    // one-row refresh after a state change; the counters wait for a rebuild
    w.filter->setCurrentIndex(0);
    w.zoznam->setCurrentRow(0);
    const QString sucet = w.lbl_sucet->text();
    w.aktual->ulozene = QStringLiteral("/x.nc1");
    w._obnov_polozku();
    EXPECT_TRUE(w.zoznam->item(0)->text().startsWith(QStringLiteral("💾  V · 1")));
    EXPECT_EQ(w.zoznam->item(0)->background().color(), QColor(QStringLiteral("#c8e1ff")));
    EXPECT_EQ(w.lbl_sucet->text(), sucet);
    // out-of-range rows change nothing
    const app::DielPtr a = w.aktual;
    w.vyber(-1);
    w.vyber(1000);
    EXPECT_EQ(w.aktual, a);
}

TEST(Okno, VykresyZJednehoKolaJednouPrestavbou)
{
    app::Okno w;
    const int pred = w.prestavieb;
    // three drawings reported in one turn of the event loop
    for (int v = 0; v < 3; ++v) {
        app::Diely d;
        for (int i = 0; i < 4; ++i)
            d.push_back(test_okno::diel(QStringLiteral("V%1").arg(v), test_okno::zaznam(QString::number(i))));
        w._nacitany_vykres(d, QStringLiteral("V%1").arg(v));
    }
    EXPECT_EQ(w.diely.size(), 12u);
    EXPECT_EQ(w.prestavieb, pred);
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Čítam výkresy… 3 hotových (posledný V2)"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prestavieb, pred + 1);
    EXPECT_EQ(w.zoznam->count(), 12);
    ASSERT_TRUE(w.aktual);
    EXPECT_EQ(w.aktual, w.diely.front());
    // the end of the run rebuilds at once; a rebuild still pending is dropped
    w._nacitany_vykres({test_okno::diel(QStringLiteral("V9"), test_okno::zaznam(QStringLiteral("1")))}, QStringLiteral("V9"));
    w.nacitane({}, QStringLiteral("V9: 1 diel"));
    EXPECT_EQ(w.prestavieb, pred + 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prestavieb, pred + 2);
    EXPECT_EQ(w.zoznam->count(), 13);
}

TEST(Okno, PriecinokOtvoriSvojeVykresy)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("pod"));
    for (const char *m : {"b.dxf", "A.DXF", "c.dwg", "d.pdf", "pod/e.dxf"})
        QFile(dir.filePath(QString::fromUtf8(m))).open(QIODevice::WriteOnly);
    EXPECT_EQ(app::Okno::_rozbal_priecinky({QStringLiteral("/x/y.dxf"), dir.path()}),
              (QStringList{QStringLiteral("/x/y.dxf"), dir.filePath(QStringLiteral("A.DXF")),
                           dir.filePath(QStringLiteral("b.dxf")), dir.filePath(QStringLiteral("c.dwg"))}));
    app::Okno w;
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    QTemporaryDir vzorky;
    kopie(vzorky, 2);
    w.nacitaj({vzorky.path()});
    ASSERT_TRUE(dockaj(w));
    EXPECT_EQ(w.diely.size(), 2u);
    EXPECT_TRUE(z.poziadavky.empty());
}

TEST(Okno, LimitPrikazovehoRiadka)
{
    test_okno::aplikacia();
    app::Okno w;
    for (int i = 0; i < 4; ++i)
        w.diely.push_back(test_okno::diel(QStringLiteral("V%1").arg(i % 2), test_okno::zaznam(QString::number(i))));
    w._iba = QSet<QPair<QString, QString>>{{QStringLiteral("V1"), QStringLiteral("3")}};
    w.napln_zoznam();
    EXPECT_EQ(riadky(w), QStringList{QStringLiteral("✓  V1 · 3   1× HEB240  1200")});
    w._iba = QSet<QPair<QString, QString>>{};
    w.napln_zoznam();
    EXPECT_EQ(w.zoznam->count(), 4);
}

namespace {

// The settings store of one test: an INI file of its own.
struct Ini
{
    QTemporaryDir dir;
    QByteArray stare = qgetenv("ZOLVIRT_NASTAVENIA");
    QString cesta = dir.filePath(QStringLiteral("n.ini"));
    explicit Ini(const std::vector<std::pair<QString, QString>> &hodnoty = {})
    {
        qputenv("ZOLVIRT_NASTAVENIA", cesta.toUtf8());
        QSettings s(cesta, QSettings::IniFormat);
        for (const auto &[k, v] : hodnoty)
            s.setValue(k, v);
    }
    ~Ini() { qputenv("ZOLVIRT_NASTAVENIA", stare); }
    QByteArray obsah() const
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// UKAZ_KOLIZIE and the production tolerance back to their start values.
struct Prepinace
{
    ~Prepinace()
    {
        app::UKAZ_KOLIZIE.store(false);
        app::TOLERANCIA_VYROBY.store(1.0);
    }
};

} // namespace

TEST(Okno, NastaveniaPriKonstrukcii)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<std::pair<QString, QString>> hodnoty;
        bool kolizie, skrat, zozadu;
        int koty;
        double tol;
        QString akost;
    };
    const std::vector<Pripad> pripady = {
        {"nic ulozene", {}, false, true, false, 0, 1.0, {}},
        {"ulozene",
         {{"kolizie", "TRUE"}, {"tolerancia", "2.5"}, {"nahlad_skratit", "0"}, {"nahlad_zozadu", "true"},
          {"koty_x", "retaz"}, {"akost", "S355J2"}},
         true, false, true, 1, 2.5, QStringLiteral("S355J2")},
        {"presne pravidla", {{"kolizie", "yes"}, {"tolerancia", "abc"}, {"nahlad_skratit", "True"}, {"koty_x", "Retaz"}},
         false, false, false, 0, 1.0, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        Prepinace pr;
        Ini ini(p.hodnoty);
        const QByteArray pred = ini.obsah();
        app::Okno w;
        EXPECT_EQ(app::UKAZ_KOLIZIE.load(), p.kolizie);
        EXPECT_EQ(w.chk_kolizie->isChecked(), p.kolizie);
        EXPECT_EQ(w.chk_skrat->isChecked(), p.skrat);
        EXPECT_EQ(w.chk_zozadu->isChecked(), p.zozadu);
        EXPECT_EQ(w.cmb_koty->currentIndex(), p.koty);
        EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), p.tol);
        EXPECT_DOUBLE_EQ(w.tol->value(), p.tol);
        EXPECT_EQ(w.akost_vsetky->currentText(), p.akost);
        // building the window writes nothing and says nothing of the tolerance
        EXPECT_EQ(ini.obsah(), pred);
        EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Otvor DXF výkres."));
    }
}

TEST(Okno, ZmenaKoliziiATolerancieSaUlozi)
{
    Prepinace pr;
    Ini ini;
    app::Okno w;
    auto r = test_okno::zaznam(QStringLiteral("1"));
    r.kolizie << QStringLiteral("diera v zaoblení");
    w.diely.push_back(test_okno::diel(QStringLiteral("V"), r));
    w.napln_zoznam();
    EXPECT_TRUE(w.zoznam->item(0)->text().startsWith(QStringLiteral("✓")));
    w.chk_kolizie->setChecked(true);
    EXPECT_TRUE(app::UKAZ_KOLIZIE.load());
    EXPECT_TRUE(w.zoznam->item(0)->text().startsWith(QStringLiteral("⚠")));
    w.tol->setValue(2.0);
    EXPECT_DOUBLE_EQ(app::TOLERANCIA_VYROBY.load(), 2.0);
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Tolerancia výroby ±2 mm — platí pre ďalšie otvorenie výkresu."));
    QSettings s(ini.cesta, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("kolizie")).toString(), QStringLiteral("true"));
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("tolerancia")).toDouble(), 2.0);
}

TEST(Okno, EdiciaTitulokAOtvaranie)
{
    for (const bool beta : {false, true}) {
        SCOPED_TRACE(beta);
        edicia::PrepniEdiciu e(beta ? QStringLiteral("beta") : QStringLiteral("predaj"));
        app::Okno w;
        EXPECT_EQ(w.windowTitle(), beta ? QStringLiteral("Dralquin Vodirezez — DXF → NC1 — BETA — interné použitie, nie na predaj")
                                        : QStringLiteral("Dralquin Vodirezez — DXF → NC1"));
        EXPECT_EQ(w.act_otvor->text(), beta ? QStringLiteral("📂 Otvoriť DXF / DWG…") : QStringLiteral("📂 Otvoriť DXF…"));
        EXPECT_EQ(w.statusBar()->currentMessage(),
                  beta ? QStringLiteral("Otvor DXF alebo DWG výkres.") : QStringLiteral("Otvor DXF výkres."));
        EXPECT_EQ(w.act_aktualizacie != nullptr, !beta);
        EXPECT_EQ(app::_filter_vykresov(),
                  beta ? QStringLiteral("Výkresy (*.dxf *.dwg *.DXF *.DWG)") : QStringLiteral("Výkresy (*.dxf *.DXF)"));
        const QStringList c = {QStringLiteral("/a/x.DWG"), QStringLiteral("/a/y.dxf")};
        dialogy::ZaznamDialogov z;
        dialogy::NahradaDialogov g(z);
        EXPECT_EQ(w._odmietni_dwg(c), beta ? c : QStringList{QStringLiteral("/a/y.dxf")});
        EXPECT_EQ(z.poziadavky.size(), beta ? 0u : 1u);
    }
}

TEST(Okno, PredajOdmietneDwgSoZdovodnenim)
{
    edicia::PrepniEdiciu e(QStringLiteral("predaj"));
    const QString veta = QStringLiteral(
        "DWG výkresy táto verzia neotvára — ulož výkres v CAD ako DXF (napr. AutoCAD: Uložiť ako → DXF)");
    app::Okno w;
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    w.nacitaj({QStringLiteral("/a/x.dwg"), QStringLiteral("/b/y.Dwg")});
    EXPECT_FALSE(w.bezi());
    EXPECT_EQ(w.statusBar()->currentMessage(), veta);
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].typ, QStringLiteral("sprava"));
    EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::varovanie);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("DWG nie je podporované"));
    EXPECT_EQ(z.poziadavky[0].text, QStringLiteral("x.dwg: ") + veta + QStringLiteral("\n\ny.Dwg: ") + veta);
    EXPECT_TRUE(w.vystup.isEmpty());
}

TEST(Okno, ChybyBehuVChybovomOkne)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    app::Okno w;
    w.nacitaj({VYKRESY + QStringLiteral("text_file.dxf"), VYKRESY + QStringLiteral("bomba_sam.dxf"),
               SAMPLES + QStringLiteral("hicad_ipe.dxf")});
    ASSERT_TRUE(dockaj(w));
    EXPECT_EQ(w.diely.size(), 1u);
    EXPECT_EQ(w._problemove.size(), 2);
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Načítané: hicad_ipe: 1 diel — 2 výkresov sa nepodarilo previesť."));
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::kriticka);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Chyba"));
    EXPECT_TRUE(z.poziadavky[0].text.startsWith(QStringLiteral("Súbor „text_file.dxf“ nie je výkres DXF")));
    EXPECT_TRUE(z.poziadavky[0].text.contains(QStringLiteral("\n\nVýkres „bomba_sam.dxf“ je poškodený")));
}

TEST(Okno, DialogyOtvoreniaAPriecinka)
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    app::Okno w;
    w.otvor(); // cancelled
    EXPECT_FALSE(w.bezi());
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].typ, QStringLiteral("otvor_subory"));
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Výkresy"));
    EXPECT_EQ(z.poziadavky[0].filter, app::_filter_vykresov());
    z.odpovede_suborov.push_back({SAMPLES + QStringLiteral("hicad_uholnik.dxf")});
    w.otvor();
    ASSERT_TRUE(dockaj(w));
    EXPECT_EQ(w.diely.size(), 1u);

    w.vyber_vystup(); // cancelled
    EXPECT_EQ(w.vystup, QDir(SAMPLES).filePath(QStringLiteral("NC1")));
    EXPECT_EQ(z.poziadavky.back().priecinok, w.vystup);
    z.odpovede_suborov.push_back({QStringLiteral("/dielna/nc1")});
    w.vyber_vystup();
    EXPECT_EQ(w.vystup, QStringLiteral("/dielna/nc1"));
    EXPECT_EQ(w.lbl_vystup->text(), QStringLiteral("  NC1 → /dielna/nc1"));
}

TEST(Okno, TemaFarbiRiadky)
{
    Ini ini; // the theme is stored
    app::Okno w;
    w.diely.push_back(test_okno::diel(QStringLiteral("V"), test_okno::zaznam(QStringLiteral("1"))));
    for (const auto &[tema, farba] : {std::pair{QStringLiteral("dark"), QStringLiteral("#1f3d24")},
                                      std::pair{QStringLiteral("light"), QStringLiteral("#d9f2d0")}}) {
        ui_tema::set_theme(tema);
        w._styl_temy();
        EXPECT_EQ(w.zoznam->item(0)->background().color(), QColor(farba)) << tema.toStdString();
    }
}

TEST(Okno, TextyVJazykuRozhrania)
{
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    ASSERT_EQ(ui_preklad::nacitaj(QStringLiteral("en")), QStringLiteral("en"));
    {
        app::Okno w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Dralquin Vodirezez — DXF → NC1")); // never translated
        EXPECT_EQ(w.filter->itemText(1), QStringLiteral("✓ done"));
        EXPECT_EQ(w.filter_druh->itemText(2), QStringLiteral("plates only"));
        EXPECT_EQ(w.cmb_meranie->itemText(7), QStringLiteral("⋯ pitch"));
        EXPECT_EQ(app::_pocet_dielov_text(QStringLiteral("V1"), 3), QStringLiteral("V1: 3 parts"));
    }
    ui_preklad::nacitaj(QStringLiteral("sk"));
    ui_preklad::detail::nastav_priecinok(QString());
}

TEST(Okno, VykresBezDielovJeProblemovy)
{
    QTemporaryDir dir;
    const QString nula = dir.filePath(QStringLiteral("nula.dxf"));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), nula));
    const dxf::Document *doc = dxf_diely::nacitaj(nula).get();
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    std::vector<dxf_diery::CitatelPtr> c = povodne;
    c.insert(c.begin(), std::make_shared<dxf_diery::CitatelFn>(
                            QStringLiteral("test"), dxf_diery::Citatel::Druh::Rozhoduje,
                            [doc](const dxf::Document &d) { return &d == doc; },
                            [](const QString &, dxf::Document &, const dxf_diery::Nastavenia &) {
                                return dxf_diery::Diely{};
                            }));
    dxf_diery::nastav_citatelov(c);
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    app::Okno w;
    w.nacitaj({SAMPLES + QStringLiteral("hicad_uholnik.dxf"), nula});
    const bool dobehol = dockaj(w);
    dxf_diery::nastav_citatelov(povodne);
    ASSERT_TRUE(dobehol);
    EXPECT_EQ(w.diely.size(), 1u);
    ASSERT_EQ(w._problemove.size(), 1);
    EXPECT_EQ(w._problemove[0], (app::Problem{nula, QStringLiteral("výkres bez dielov (0 dielov)")}));
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Načítané: hicad_uholnik: 1 diel, nula: 0 dielov — 1 výkresov sa nepodarilo previesť."));
    EXPECT_TRUE(z.poziadavky.empty()); // no failure, no error box
    // a drawing without parts is not "listed": it may be opened again
    w.nacitaj({nula});
    EXPECT_TRUE(w.bezi());
    ASSERT_TRUE(dockaj(w));
}
