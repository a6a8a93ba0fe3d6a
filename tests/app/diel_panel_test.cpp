// The selected part's display: original-drawing cut-out, message lines, info
// panel, hole table order, edit mode with undo, header and hole-table edits,
// profile substitution with re-reading.
#include "app/obrazok_view.h"
#include "app/okno.h"
#include "app/panel_dielu.h"
#include "dxf/entities/document.h"
#include "part/upravy.h"
#include "pomocne.h"
#include "ui/dialogy.h"
#include "ui/ui_tema.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString VZORKY = QStringLiteral(ZV_SOURCE_DIR "/samples/");

bool dockaj(app::Okno &w)
{
    if (!w.bezi())
        return true;
    QSignalSpy spy(&w, &app::Okno::nacitanie_skoncilo);
    return spy.wait(60000);
}

dxf_diely::Pohlad pohlad(const QString &view, const QString &pozicia, double x0, double y0, double x1, double y1)
{
    dxf_diely::Pohlad p;
    p.view = view;
    p.pozicia = pozicia;
    p.bbox = {x0, y0, x1, y1};
    return p;
}

std::vector<std::pair<QString, QString>> mena(const QStringList &l)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QString &n : l)
        out.emplace_back(n.toUpper(), n);
    return out;
}

QStringList texty(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

std::vector<dxf::Handle> handles(const dxf::Document &doc)
{
    std::vector<dxf::Handle> h;
    for (const dxf::Entity *e : doc.modelspace().entities())
        h.push_back(e->handle);
    return h;
}

} // namespace

// Which unlabelled views join the labelled view of a position (it spans
// x 0..1000, y 1000..1500), and which blocks each view contributes.
TEST(OriginalBloky, PravidlaPripojeniaPohladov)
{
    const auto nazvy = mena({QStringLiteral("VIEW_1_a"), QStringLiteral("_ANS0001_a"), QStringLiteral("VIEW_2_b"),
                             QStringLiteral("_ANS0002_b"), QStringLiteral("view_71_x"), QStringLiteral("VIEW_7_y"),
                             QStringLiteral("_ANS0007_y"), QStringLiteral("VIEW_12345_z"), QStringLiteral("_ANS12345_z"),
                             QStringLiteral("VIEW_3_c")});
    struct Pripad
    {
        const char *nazov;
        dxf_diely::Pohlad dalsi;
        QStringList ocakavane;
    };
    const QStringList vlastne = {QStringLiteral("VIEW_1_a"), QStringLiteral("_ANS0001_a")};
    const QStringList s2 = vlastne + QStringList{QStringLiteral("VIEW_2_b"), QStringLiteral("_ANS0002_b")};
    const std::vector<Pripad> pripady = {
        {"dotyka sa (medzera 0)", pohlad("2", "", 0, 800, 1000, 1000), s2},
        {"medzera 399.9", pohlad("2", "", 0, 300, 1000, 600.1), s2},
        {"medzera 400", pohlad("2", "", 0, 300, 1000, 600), vlastne},
        {"vrch 0.9 nad spodkom", pohlad("2", "", 0, 800, 1000, 1000.9), s2},
        {"vrch 1 nad spodkom", pohlad("2", "", 0, 800, 1000, 1001), vlastne},
        {"presne polovica sirky", pohlad("2", "", 500, 800, 1500, 1000), vlastne},
        {"viac ako polovica", pohlad("2", "", 499, 800, 1499, 1000), s2},
        {"vedla", pohlad("2", "", 1100, 1000, 2000, 1500), vlastne},
        {"ina pozicia", pohlad("2", "B2", 0, 800, 1000, 1000), vlastne},
        {"cislo 7 nie 71", pohlad("7", "", 0, 800, 1000, 1000), vlastne + QStringList{QStringLiteral("VIEW_7_y"), QStringLiteral("_ANS0007_y")}},
        {"patmiestne cislo", pohlad("12345", "", 0, 800, 1000, 1000), vlastne + QStringList{QStringLiteral("VIEW_12345_z"), QStringLiteral("_ANS12345_z")}},
        {"len VIEW blok", pohlad("3", "", 0, 800, 1000, 1000), vlastne + QStringList{QStringLiteral("VIEW_3_c")}},
        {"bez blokov", pohlad("9", "", 0, 800, 1000, 1000), vlastne},
    };
    for (const auto &p : pripady) {
        const std::vector<dxf_diely::Pohlad> views = {pohlad("1", "B1", 0, 1000, 1000, 1500), p.dalsi};
        EXPECT_EQ(obrazok_originalu::bloky_hicad(views, nazvy, QStringLiteral("B1")), p.ocakavane) << p.nazov;
    }
    // a labelled view without any block of its own and no joining view: nothing
    EXPECT_TRUE(obrazok_originalu::bloky_hicad({pohlad("4", "B4", 0, 0, 10, 10)}, nazvy, QStringLiteral("B4")).isEmpty());
    EXPECT_TRUE(obrazok_originalu::bloky_hicad({pohlad("1", "B1", 0, 0, 10, 10)}, nazvy, QStringLiteral("X")).isEmpty());
    // two views with the position: both contribute, the first decides who joins
    const std::vector<dxf_diely::Pohlad> dva = {pohlad("1", "B1", 0, 1000, 1000, 1500), pohlad("2", "B1", 5000, 0, 6000, 100),
                                                pohlad("7", "", 5000, 900, 6000, 990)};
    EXPECT_EQ(obrazok_originalu::bloky_hicad(dva, nazvy, QStringLiteral("B1")), s2);
}

// Selecting each part of a HiCAD drawing draws only that part's views, leaves
// the shared model space as it was, and fills messages, info and hole table.
TEST(DielPanel, VyberKazdehoDieluHiCad)
{
    test_okno::aplikacia();
    app::Okno w;
    w.resize(1400, 900);
    w.nacitaj({VZORKY + QStringLiteral("hicad_tri_diely.dxf")});
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w._zobrazene.size(), 3u);
    const auto orig = w._zobrazene.front()->original;
    ASSERT_TRUE(orig);
    const std::size_t pocet = orig->dokument->modelspace().size();
    const auto pred = handles(*orig->dokument);
    for (int i = 0; i < 3; ++i) {
        w.zoznam->setCurrentRow(i);
        const app::Diel &d = *w.aktual;
        auto *o = qobject_cast<app::ObrazokView *>(w.original_pane());
        ASSERT_TRUE(o && o->scene());
        EXPECT_FALSE(o->popis->isVisibleTo(o)) << d.r.pozicia.toStdString();
        // the extents of the views whose blocks make up the part (its labelled
        // view and the unlabelled views joined below it)
        const QStringList bloky = orig->_bloky(d.r.pozicia);
        QRectF pohlady;
        for (const auto &v : orig->views)
            if (bloky.contains(QStringLiteral("VIEW_") + v.view + QLatin1Char('_'), Qt::CaseInsensitive) ||
                std::any_of(bloky.begin(), bloky.end(), [&v](const QString &b) {
                    return b.startsWith(QStringLiteral("VIEW_") + v.view + QLatin1Char('_'), Qt::CaseInsensitive);
                }))
                pohlady |= QRectF(QPointF(v.bbox[0], v.bbox[1]), QPointF(v.bbox[2], v.bbox[3]));
        ASSERT_FALSE(pohlady.isEmpty());
        const QRectF kresba = o->scene()->itemsBoundingRect();
        EXPECT_FALSE(kresba.isEmpty());
        EXPECT_TRUE(pohlady.adjusted(-5, -5, 5, 5).contains(kresba))
            << d.r.pozicia.toStdString() << " " << kresba.x() << "," << kresba.y() << " " << kresba.width() << "x" << kresba.height()
            << " in " << pohlady.x() << "," << pohlady.y() << " " << pohlady.width() << "x" << pohlady.height();
        EXPECT_EQ(o->scene()->sceneRect(), kresba.adjusted(-20, -20, 20, 20));
        EXPECT_EQ(orig->dokument->modelspace().size(), pocet);
        EXPECT_EQ(handles(*orig->dokument), pred);
        EXPECT_EQ(w.tab->rowCount(), int(d.r.diery.size()));
        EXPECT_GT(w.spravy->count(), 0);
        EXPECT_TRUE(w.lbl_diel->text().contains(d.r.profil.toHtmlEscaped()));
        EXPECT_TRUE(w.lbl_nazov->text().contains(QStringLiteral(" · poz. ") + d.r.pozicia));
    }
    // selecting a part again hands the pane the very cached scene
    w.zoznam->setCurrentRow(0);
    QGraphicsScene *prva = w.original_pane() ? qobject_cast<app::ObrazokView *>(w.original_pane())->scene() : nullptr;
    w.zoznam->setCurrentRow(1);
    w.zoznam->setCurrentRow(0);
    EXPECT_EQ(qobject_cast<app::ObrazokView *>(w.original_pane())->scene(), prva);
}

// A part whose position has no view: the whole drawing, with the caption.
TEST(DielPanel, CelyVykresSPopisom)
{
    test_okno::aplikacia();
    auto orig = std::make_shared<app::Original>(VZORKY + QStringLiteral("hicad_ipe.dxf"));
    bool cely = false;
    auto s = orig->scena(QStringLiteral("NIE-JE"), {}, &cely);
    EXPECT_TRUE(cely);
    EXPECT_FALSE(s->items().isEmpty());
    bool cely2 = true;
    EXPECT_EQ(orig->scena(QStringLiteral("NIE-JE"), {QStringLiteral("9")}, &cely2), s);
    EXPECT_TRUE(cely2);
    app::ObrazokView v;
    v.resize(400, 300);
    v.nastav_scenu(s, true);
    EXPECT_TRUE(v.popis->isVisibleTo(&v));
    v.nastav_scenu(orig->scena(QStringLiteral("B1")), false);
    EXPECT_FALSE(v.popis->isVisibleTo(&v));
}

TEST(DielPanel, ChybovaScenaAZnacky)
{
    test_okno::aplikacia();
    auto s = obrazok_originalu::chybova_scena(QString(400, QLatin1Char('x')) + QStringLiteral(" koniec"));
    ASSERT_EQ(s->items().size(), 1);
    const QRectF r = s->items().front()->sceneBoundingRect();
    EXPECT_EQ(s->sceneRect(), r.adjusted(-20, -20, 20, 20));
    EXPECT_NEAR(r.top(), 0.0, 1e-9);
    EXPECT_LE(r.width(), 521.0);
    app::ObrazokView v;
    v.resize(300, 300);
    v.nastav_scenu(s);
    v.ciara(10, 0, 100);
    v.kruh(50, 50, 5);
    EXPECT_EQ(s->items().size(), 3);
    EXPECT_EQ(v._znacky.size(), 2);
    EXPECT_EQ(v._znacky[0]->zValue(), 1000);
    EXPECT_EQ(v._znacky[1]->zValue(), 1001);
    v.vycisti_znacky();
    v.vycisti_znacky();
    EXPECT_EQ(s->items().size(), 1);
    // the wheel zoom refuses steps beyond the scale limits
    v.cely();
    const double m = v.transform().m11();
    QWheelEvent hore(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &hore);
    EXPECT_NEAR(v.transform().m11(), m * 1.25, 1e-9);
    EXPECT_TRUE(v._priblizene);
    EXPECT_LT(v.transform().m22(), 0); // upright: y flipped
}

// Message lines: de-duplication, the missing-grade rule, the self-check
// prefix, the all-clear line and the notes after it.
TEST(DielPanel, RiadkySprav)
{
    test_okno::aplikacia();
    ui_tema::set_theme(QStringLiteral("light"));
    struct Pripad
    {
        const char *nazov;
        QStringList kontrola, varovania, info;
        QString akost;
        QStringList ocakavane;
    };
    const QString bez = QStringLiteral("NC1 bez akosti — doplň ju");
    const std::vector<Pripad> pripady = {
        {"nic", {}, {}, {}, QStringLiteral("S355"), {QStringLiteral("✓ všetky kontroly prešli")}},
        {"len poznamky", {}, {}, {QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("S355"),
         {QStringLiteral("✓ všetky kontroly prešli"), QStringLiteral("ℹ a"), QStringLiteral("ℹ b")}},
        {"bez akosti, citac nepovedal", {}, {}, {}, QString(), {QStringLiteral("⚠ akosť nie je zadaná")}},
        {"bez akosti, citac povedal", {}, {bez, bez}, {}, QString(), {QStringLiteral("⚠ ") + bez}},
        {"akost zadana", {}, {bez, QStringLiteral("iné")}, {}, QStringLiteral("S235"), {QStringLiteral("⚠ iné")}},
        {"kontrola dvakrat", {QStringLiteral("zlé"), QStringLiteral("zlé")}, {}, {}, QStringLiteral("S355"), {QStringLiteral("✗ zlé")}},
    };
    for (const auto &p : pripady) {
        auto r = test_okno::zaznam(QStringLiteral("A1"));
        r.kontrola = p.kontrola;
        r.varovania = p.varovania;
        r.info = p.info;
        r.akost = p.akost;
        app::Diel d(QStringLiteral("v"), r, nullptr);
        QStringList t;
        for (const auto &l : app::riadky_sprav(d))
            t << l.text;
        EXPECT_EQ(t, p.ocakavane) << p.nazov;
    }
    // edited, saved and mirrored lines in the accent colour; the all-clear line is gone
    auto r = test_okno::zaznam(QStringLiteral("A1"));
    r.akost = QStringLiteral("S355");
    r.zrkadlovy_k = QStringLiteral("A2");
    app::Diel d(QStringLiteral("v"), r, nullptr);
    d.r.dlzka = 1300;
    d.hist.zapis(d.r);
    d.ulozene = QStringLiteral("/x/A1.nc1");
    const auto l = app::riadky_sprav(d);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].text, QStringLiteral("✏ upravené ručne"));
    EXPECT_EQ(l[1].text, QStringLiteral("💾 uložené: /x/A1.nc1"));
    EXPECT_EQ(l[2].text, QStringLiteral("⇋ ZRKADLOVÝ kus k A2"));
    EXPECT_EQ(l[0].farba.toLower(), ui_tema::color(QStringLiteral("accent")).toLower());
    // the all-clear colour is fixed
    r.zrkadlovy_k.clear();
    app::Diel cisty(QStringLiteral("v"), r, nullptr);
    EXPECT_EQ(app::riadky_sprav(cisty).front().farba, QStringLiteral("#2e7d32"));
}

TEST(DielPanel, PoradieDierACislaG)
{
    std::vector<dxf_diery::Diera> d = {{QStringLiteral("u"), 5, 1, 10}, {QStringLiteral("v"), 50, 2, 10},
                                       {QStringLiteral("h"), 900, 1, 10}, {QStringLiteral("o"), 1, 1, 10},
                                       {QStringLiteral("v"), 10, 9, 10}, {QStringLiteral("v"), 10, 3, 11},
                                       {QStringLiteral("v"), 10, 3, 12}};
    EXPECT_EQ(app::poradie_dier(d), (std::vector<std::size_t>{2, 5, 6, 4, 1, 3, 0}));
    EXPECT_EQ(app::cislo_g(12.0), QStringLiteral("12"));
    EXPECT_EQ(app::cislo_g(12.25), QStringLiteral("12.25"));
    EXPECT_EQ(app::cislo_g(1250.5), QStringLiteral("1250.5"));
    EXPECT_EQ(app::cislo_g(0.25), QStringLiteral("0.25"));
}

// The info panel for each type code, and a drawing cannot inject markup.
TEST(DielPanel, InfoPanel)
{
    test_okno::aplikacia();
    struct Pripad
    {
        const char *nazov;
        QString profil, kod;
        double h, b, tf, tw;
        QString druh, rozmer;
    };
    const std::vector<Pripad> pripady = {
        {"I", QStringLiteral("IPE200"), QStringLiteral("I"), 200, 100, 8.5, 5.6, QStringLiteral("profil I / H"), QStringLiteral("200 × 100, pásnica 8.5, stojina 5.6")},
        {"L", QStringLiteral("L80x8"), QStringLiteral("L"), 80, 80, 8, 8, QStringLiteral("uholník L"), QStringLiteral("80 × 80 × 8")},
        {"B", QStringLiteral("FL 200x10"), QStringLiteral("B"), 200, 10, 10, 10, QStringLiteral("plech"), QStringLiteral("hrúbka 10 × šírka 200")},
        {"RU", QStringLiteral("RD20"), QStringLiteral("RU"), 20, 20, 0, 0, QStringLiteral("guľatina (tyč)"), QStringLiteral("Ø 20")},
        {"nut", QStringLiteral("nut M12"), QStringLiteral("SO"), 12, 12, 0, 0, QStringLiteral("matica (nakupovaný diel)"), QStringLiteral("12 × 12")},
    };
    for (const auto &p : pripady) {
        dxf_diery::Vysledok r(QStringLiteral("A1"), 3, p.profil, 1000);
        r.kod = p.kod;
        r.h = p.h;
        r.b = p.b;
        r.tf = p.tf;
        r.tw = p.tw;
        app::Diel d(QStringLiteral("v"), r, nullptr);
        const QString html = app::info_dielu(d);
        EXPECT_TRUE(html.contains(QStringLiteral("<b>") + p.druh + QStringLiteral("</b>"))) << p.nazov << " " << html.toStdString();
        EXPECT_TRUE(html.contains(p.rozmer)) << p.nazov << " " << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("nezadaná"))) << p.nazov;
    }
    // values from a drawing are escaped
    auto r = test_okno::zaznam(QStringLiteral("A1"), QStringLiteral("<i>HEB240</i>"));
    r.akost = QStringLiteral("S355<script>");
    app::Diel d(QStringLiteral("v"), r, nullptr);
    const QString html = app::info_dielu(d);
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.contains(QStringLiteral("S355&lt;script&gt;")));
    // an unsupported part: one row naming its kind and assembly views
    dxf_diery::Vysledok u(QStringLiteral("A9"), 1, QStringLiteral("ABC"), 100);
    u.montaz_pohlady = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    app::Diel du(QStringLiteral("v"), u, nullptr);
    const QString hu = app::info_dielu(du);
    EXPECT_TRUE(hu.contains(QStringLiteral("nepodporovaný profil")));
    EXPECT_TRUE(hu.contains(QStringLiteral("výkres: len montážny pohľad 1, 2, 3")));
    EXPECT_FALSE(hu.contains(QStringLiteral("3, 4")));
}

// Edit mode: an operation, undo and redo through the shortcuts, a refused
// hole-table edit, and header edits that write only what changed.
TEST(DielPanel, UpravySpatVpredAHlavicka)
{
    test_okno::aplikacia();
    app::Okno w;
    w.nacitaj({VZORKY + QStringLiteral("hicad_ipe.dxf")});
    ASSERT_TRUE(dockaj(w));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.zoznam->setCurrentRow(0);
    ASSERT_TRUE(w.aktual);
    app::Diel &d = *w.aktual;
    const auto povodny = d.r;
    // outside edit mode the undo key does nothing and the table is read-only
    EXPECT_FALSE(w.btn_pridaj->isEnabled());
    EXPECT_TRUE(w.ed_akost->isEnabled());
    w.btn_uprava->setChecked(true);
    EXPECT_TRUE(w.btn_pridaj->isEnabled());
    w.btn_pridaj->click();
    EXPECT_TRUE(d.hist.zmenene());
    EXPECT_FALSE(d.r == povodny);
    EXPECT_TRUE(texty(w.spravy).contains(QStringLiteral("✏ upravené ručne")));
    d.ulozene = QStringLiteral("/x.nc1");
    QTest::keySequence(&w, QKeySequence::Undo);
    EXPECT_TRUE(d.r == povodny);
    EXPECT_TRUE(d.ulozene.isEmpty());
    d.ulozene = QStringLiteral("/x.nc1");
    QTest::keySequence(&w, QKeySequence::Redo);
    EXPECT_FALSE(d.r == povodny);
    EXPECT_EQ(d.ulozene, QStringLiteral("/x.nc1")); // redo keeps the saved mark
    // a refused face letter: a warning, no undo step, the saved mark stays
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    const auto pred = d.r;
    w.tab->item(0, 0)->setText(QStringLiteral("Q"));
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_TRUE(z.poziadavky[0].text.startsWith(QStringLiteral("plocha musí byť v, o, u")));
    EXPECT_TRUE(d.r == pred);
    EXPECT_EQ(d.ulozene, QStringLiteral("/x.nc1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.tab->item(0, 0)->text(), d.r.diery[w._riadky[0]].plocha);
    QTest::keySequence(&w, QKeySequence::Undo);
    EXPECT_TRUE(d.r == povodny); // the refused edit was no step
    // an accepted cell with a decimal comma: one step, rounded to 2 decimals
    w.tab->item(0, 1)->setText(QStringLiteral("12,346"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.ulozene.isEmpty());
    EXPECT_DOUBLE_EQ(d.r.diery[w._riadky[0]].x, 12.35);
    // the header writes only the changed field; a long length is kept
    d.r.dlzka = 45000.125;
    w.obnov_diel();
    w.ed_pocet->setValue(4);
    Q_EMIT w.ed_pocet->editingFinished();
    EXPECT_EQ(d.r.pocet, 4);
    EXPECT_DOUBLE_EQ(d.r.dlzka, 45000.125);
    w.ed_dlzka->setValue(1234.567);
    Q_EMIT w.ed_dlzka->editingFinished();
    EXPECT_DOUBLE_EQ(d.r.dlzka, 1234.57);
    // "⟲ Pôvodné" is itself a step that undo takes back
    w.btn_obnov->click();
    EXPECT_TRUE(d.r == d.povodny);
    QTest::keySequence(&w, QKeySequence::Undo);
    EXPECT_DOUBLE_EQ(d.r.dlzka, 1234.57);
    // the grade is no undo step and survives undo
    w.ed_akost->setEditText(QStringLiteral("  S355   J2 "));
    Q_EMIT w.ed_akost->lineEdit()->editingFinished();
    EXPECT_EQ(d.r.akost, QStringLiteral("S355 J2"));
    while (d.hist.zmenene())
        QTest::keySequence(&w, QKeySequence::Undo);
    EXPECT_EQ(d.r.akost, QStringLiteral("S355 J2"));
    w.zoznam->setCurrentRow(0);
}

// Profile substitution re-reads the drawing and puts the new parts in place;
// a failing re-read restores the substitution and keeps the old parts.
TEST(DielPanel, ZamenaProfiluAZnovuCitanie)
{
    test_okno::aplikacia();
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dxf")), b = dir.filePath(QStringLiteral("b.dxf"));
    QFile::copy(VZORKY + QStringLiteral("hicad_tri_diely.dxf"), a);
    QFile::copy(VZORKY + QStringLiteral("hicad_ipe.dxf"), b);
    app::Okno w;
    w.nacitaj({b, a});
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w.diely.size(), 4u);
    const app::DielPtr prvy_b = w.diely[0];
    int riadok = -1;
    for (int i = 0; i < int(w._zobrazene.size()); ++i)
        if (w._zobrazene[std::size_t(i)]->r.profil == QStringLiteral("IPE200") && w._zobrazene[std::size_t(i)]->vykres == QStringLiteral("a"))
            riadok = i;
    ASSERT_GE(riadok, 0);
    w.zoznam->setCurrentRow(riadok);
    const QString pozicia = w.aktual->r.pozicia;
    const auto stary = w.aktual->original;
    const QString kluc = dxf_diery::kluc_zameny(QStringLiteral("IPE200"));
    dxf_diery::ZAMENY().odstran(kluc);
    w.ed_profil->setEditText(QStringLiteral("HEB200"));
    Q_EMIT w.ed_profil->lineEdit()->editingFinished();
    EXPECT_EQ(dxf_diery::ZAMENY().hodnota(kluc), std::optional<QString>(QStringLiteral("HEB200")));
    ASSERT_TRUE(w.aktual);
    EXPECT_NE(w.aktual->original, stary);
    EXPECT_EQ(w.aktual->r.pozicia, pozicia);
    EXPECT_EQ(w.ed_profil->currentText(), QStringLiteral("HEB200"));
    EXPECT_EQ(w.diely.size(), 4u);
    EXPECT_EQ(w.diely[0], prvy_b); // the other drawing is untouched
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(w.diely[i]->original, w.aktual->original);
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Výkres prečítaný znova s profilom HEB200"));
    // an unknown profile: a warning, nothing changes
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g(z);
    const auto teraz = w.aktual;
    w.ed_profil->setEditText(QStringLiteral("XYZ123"));
    Q_EMIT w.ed_profil->lineEdit()->editingFinished();
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(w.aktual, teraz);
    // the file is gone: the re-read fails, the substitution and the parts stay as they were
    z.poziadavky.clear();
    QFile::remove(a);
    w.ed_profil->setEditText(app::_podla_vykresu());
    Q_EMIT w.ed_profil->lineEdit()->editingFinished();
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].druh, dialogy::Druh::kriticka);
    EXPECT_TRUE(z.poziadavky[0].text.startsWith(QStringLiteral("a.dxf: ")));
    EXPECT_EQ(dxf_diery::ZAMENY().hodnota(kluc), std::optional<QString>(QStringLiteral("HEB200")));
    EXPECT_EQ(w.aktual, teraz);
    EXPECT_EQ(w.diely.size(), 4u);
    dxf_diery::ZAMENY().odstran(kluc);
}
