// The original drawing beside the preview: a Tekla part's view blocks, a
// drawing that fails halfway, the scenes after a theme switch, and the red
// marks that the hole table and the messages put on the drawing.
#include "app/o_programe.h"
#include "app/obrazok_view.h"
#include "app/okno.h"
#include "app/original.h"
#include "dxf/geometry/edit.h"
#include "dxf/entities/entities_block_ref.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"
#include "readers/tekla/tekla_citanie.h"
#include "readers/tekla/tekla_zoznamy.h"
#include "ui/ui_tema.h"

#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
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

std::vector<dxf::Handle> handles(const dxf::Document &doc)
{
    std::vector<dxf::Handle> h;
    for (const dxf::Entity *e : doc.modelspace().entities())
        h.push_back(e->handle);
    return h;
}

app::ObrazokView *pane(const app::Okno &w)
{
    return qobject_cast<app::ObrazokView *>(w.original_pane());
}

QStringList opakuj(const QString &pred, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("%1-%2").arg(pred).arg(i);
    return l;
}

} // namespace

// Which blocks make up a Tekla part's cut-out: its own views (without the
// whole-assembly views when it has a detail of its own), else the first
// assembly view it was given, then the headings that name its position.
TEST(OriginalTekla, BlokyDielu)
{
    tekla_dxf::MapaPohladov views;
    auto pohlad = [&views](const QString &vid, const QString &pozicia, const QStringList &bloky) {
        auto v = views.daj(vid);
        v->pozicia = pozicia;
        v->bloky = bloky;
    };
    pohlad(QStringLiteral("1"), QStringLiteral("P1"), {QStringLiteral("Part-1-1 - 1"), QStringLiteral("Mark-1-2 - 1")});
    pohlad(QStringLiteral("2"), QStringLiteral("P1"), opakuj(QStringLiteral("Part-1-9 - 2"), 5));
    pohlad(QStringLiteral("3"), QStringLiteral("P3"), {QStringLiteral("Part-1-3 - 3"), QStringLiteral("Part-1-4 - 3")});
    pohlad(QStringLiteral("4"), QStringLiteral("P3"), {QStringLiteral("Dim-1-5 - 4")});
    pohlad(QStringLiteral("7"), QString(), {QStringLiteral("Part-1-7 - 7")});
    const std::map<QString, QStringList> nadpisy = {
        {QStringLiteral("P1"), {QStringLiteral("Unknown-1-20")}},
        {QStringLiteral("P5"), {QStringLiteral("Unknown-1-21"), QStringLiteral("Unknown-1-21")}},
    };
    const struct
    {
        const char *nazov;
        QString pozicia;
        QStringList montaz, ocakavane;
    } pripady[] = {
        {"detail bez zostavy, s nadpisom", QStringLiteral("P1"), {},
         {QStringLiteral("Part-1-1 - 1"), QStringLiteral("Mark-1-2 - 1"), QStringLiteral("Unknown-1-20")}},
        {"dva vlastne pohlady", QStringLiteral("P3"), {QStringLiteral("7")},
         {QStringLiteral("Part-1-3 - 3"), QStringLiteral("Part-1-4 - 3"), QStringLiteral("Dim-1-5 - 4")}},
        {"len zostava: prvy pohlad", QStringLiteral("P5"), {QStringLiteral("7"), QStringLiteral("3")},
         {QStringLiteral("Part-1-7 - 7"), QStringLiteral("Unknown-1-21"), QStringLiteral("Unknown-1-21")}},
        {"zostava bez pohladu", QStringLiteral("P6"), {QStringLiteral("99"), QStringLiteral("7")}, {}},
        {"nic", QStringLiteral("P6"), {}, {}},
        {"pozicia sa porovnava presne", QStringLiteral("p1"), {}, {}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(obrazok_originalu::bloky_tekla(views, nadpisy, p.pozicia, p.montaz), p.ocakavane) << p.nazov;
}

// Every part of a Tekla sheet whose views carry its mark is cut out of them
// (with its heading): no whole-drawing fallback, the scene covers the part's
// view lines and no other part's view, and the shared model space is
// unchanged afterwards. A part known only from an assembly view shows that view.
TEST(OriginalTekla, VyberDielovZostavy)
{
    test_okno::aplikacia();
    app::Okno w;
    w.resize(1400, 900);
    w.nacitaj({QStringLiteral(TEKLA_VYKRESY "/tekla_nadpisy.dxf")});
    ASSERT_TRUE(dockaj(w));
    ASSERT_GE(w._zobrazene.size(), 2u);
    const auto orig = w._zobrazene.front()->original;
    ASSERT_TRUE(orig && orig->tekla && orig->_tviews);
    const auto pred = handles(*orig->dokument);
    std::map<QString, QRectF> ciary; // position -> extents of its views' lines
    for (const tekla_dxf::TPohladPtr &v : orig->_tviews->poradie)
        if (!v->pozicia.isEmpty() && !v->segs.empty()) {
            const auto b = tekla_dxf::_bbox(*v);
            ciary[v->pozicia] |= QRectF(QPointF(b[0], b[1]), QPointF(b[2], b[3]));
        }
    int vybranych = 0;
    for (int i = 0; i < int(w._zobrazene.size()); ++i) {
        w.zoznam->setCurrentRow(i);
        ASSERT_TRUE(w.aktual);
        const QString poz = w.aktual->r.pozicia;
        auto *o = pane(w);
        ASSERT_TRUE(o && o->scene());
        if (!ciary.count(poz))
            continue;
        ++vybranych;
        EXPECT_FALSE(o->popis->isVisibleTo(o)) << poz.toStdString();
        EXPECT_FALSE(orig->_bloky(poz, w.aktual->r.montaz_pohlady).isEmpty());
        const QRectF kresba = o->scene()->itemsBoundingRect();
        EXPECT_TRUE(kresba.adjusted(-1, -1, 1, 1).contains(ciary[poz])) << poz.toStdString();
        for (const auto &[ina, r] : ciary)
            if (ina != poz && !r.intersects(ciary[poz])) {
                EXPECT_FALSE(kresba.contains(r.center())) << poz.toStdString() << " shows " << ina.toStdString();
            }
        EXPECT_EQ(handles(*orig->dokument), pred);
    }
    EXPECT_EQ(vybranych, 4);
    for (const app::DielPtr &d : w._zobrazene)
        if (d->r.pozicia == QLatin1String("k9")) {
            EXPECT_EQ(orig->_bloky(d->r.pozicia, d->r.montaz_pohlady), orig->_tviews->najdi(QStringLiteral("9"))->bloky);
        }
}

// Drawing that fails halfway (the work budget runs out inside the part's
// view blocks): the exception reaches the caller, the inserted references are
// gone again, nothing is cached; the window shows the error scene and says
// why; once the cause is gone the part is drawn.
TEST(OriginalKreslenie, ChybaUprostredKreslenia)
{
    test_okno::aplikacia();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // a copy of its own: the loader caches documents by path, and this test changes its document
    const QString cesta = tmp.filePath(QStringLiteral("ipe_kopia.dxf"));
    ASSERT_TRUE(QFile::copy(VZORKY + QStringLiteral("hicad_ipe.dxf"), cesta));
    app::Okno w;
    w.nacitaj({cesta});
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w._zobrazene.size(), 1u);
    const auto orig = w._zobrazene.front()->original;
    ASSERT_TRUE(orig);
    const QString poz = w._zobrazene.front()->r.pozicia;
    const QStringList bloky = orig->_bloky(poz);
    ASSERT_GE(bloky.size(), 2);
    dxf::Document &doc = *orig->dokument;
    const dxf::BlockLayout *v = doc.block(bloky[0]);
    const dxf::BlockLayout *q = doc.block(bloky[1]);
    ASSERT_TRUE(v && q);
    // v draws q 600 times, each q tries v again 1000 times: far over the budget
    auto minsert = [](const QString &meno, int n) {
        auto m = std::make_unique<dxf::Insert>();
        m->name = meno;
        m->column_count = n;
        m->column_spacing = 1.0;
        return m;
    };
    const std::vector<dxf::Handle> pridane = {dxf::add_entity(doc, *v, minsert(q->name, 600)),
                                              dxf::add_entity(doc, *q, minsert(v->name, 1000))};
    orig->vycisti_cache(); // the scene drawn when the part was first shown
    const std::size_t pocet = doc.modelspace().size();
    const auto pred = handles(doc);
    for (int pokus = 0; pokus < 2; ++pokus) {
        EXPECT_THROW(orig->scena(poz), dxf_poistka::ChybaZlozitosti) << pokus;
        EXPECT_EQ(doc.modelspace().size(), pocet);
        EXPECT_EQ(handles(doc), pred);
    }
    w.statusBar()->clearMessage();
    w.vyber(0);
    ASSERT_TRUE(w.aktual && pane(w)->scene());
    const QList<QGraphicsItem *> polozky = pane(w)->scene()->items();
    ASSERT_EQ(polozky.size(), 1); // the error scene: one text
    EXPECT_FALSE(w.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(handles(doc), pred);
    dxf::delete_entities(doc, pridane);
    bool cely = true;
    const auto s = orig->scena(poz, {}, &cely);
    EXPECT_FALSE(cely);
    EXPECT_GT(s->items().size(), 10);
    EXPECT_EQ(orig->scena(poz), s);
}

// A theme switch draws the shown part again on the new background, and a
// part whose scene was cached under the old theme gets the new one too.
TEST(OriginalKreslenie, PrepnutieTemyKresliZnova)
{
    test_okno::aplikacia();
    const QString tema = ui_tema::current_theme();
    ui_tema::set_theme(QStringLiteral("light"));
    app::Okno w;
    w._styl_temy();
    w.nacitaj({VZORKY + QStringLiteral("hicad_tri_diely.dxf")});
    ASSERT_TRUE(dockaj(w));
    ASSERT_EQ(w._zobrazene.size(), 3u);
    // the pane's own background shows; the drawn scene carries the drawing's
    // black or white background
    const QColor biela(QStringLiteral("white")), tmava(QStringLiteral("#0b0f19")), cierna(Qt::black);
    w.zoznam->setCurrentRow(1);
    const QPointer<QGraphicsScene> druhy_svetly = pane(w)->scene();
    w.zoznam->setCurrentRow(0);
    const QPointer<QGraphicsScene> svetla = pane(w)->scene();
    ASSERT_TRUE(svetla && druhy_svetly);
    EXPECT_EQ(svetla->backgroundBrush().color(), biela);
    EXPECT_EQ(pane(w)->backgroundBrush().color(), biela);
    // the light scenes are released by the switch: only their identity and size are kept
    const qsizetype poloziek = svetla->items().size();

    app::prepni_temu(w);
    EXPECT_EQ(ui_tema::current_theme(), QStringLiteral("dark"));
    EXPECT_TRUE(obrazok_originalu::TMAVA.load());
    ASSERT_TRUE(w.aktual);
    EXPECT_EQ(w.aktual, w._zobrazene[0]);
    QGraphicsScene *nova = pane(w)->scene();
    ASSERT_TRUE(nova);
    EXPECT_TRUE(svetla.isNull()); // no cache keeps a scene of the old theme
    EXPECT_EQ(nova->backgroundBrush().color(), cierna);
    EXPECT_EQ(nova->items().size(), poloziek);
    EXPECT_EQ(pane(w)->backgroundBrush().color(), tmava);
    w.zoznam->setCurrentRow(1);
    EXPECT_TRUE(druhy_svetly.isNull());
    EXPECT_EQ(pane(w)->scene()->backgroundBrush().color(), cierna);

    app::prepni_temu(w);
    EXPECT_FALSE(obrazok_originalu::TMAVA.load());
    EXPECT_EQ(pane(w)->scene()->backgroundBrush().color(), biela);
    ui_tema::set_theme(tema);
    obrazok_originalu::TMAVA = tema == QLatin1String("dark");
}

// The red marks: a hole-table row rings the hole in every scaled view of its
// face; a message with
// x values draws a line in every view and rings the holes within 1.5 mm,
// selects the first such row and says so in the status line.
TEST(OriginalZnacky, RiadokAHlasenie)
{
    test_okno::aplikacia();
    app::Okno w;
    auto r = test_okno::zaznam(QStringLiteral("Z1"), QStringLiteral("HEB240"), 2000);
    r.diery = {dxf_diery::Diera(QStringLiteral("v"), 400, 60, 22), dxf_diery::Diera(QStringLiteral("o"), 1000, 40, 18),
               dxf_diery::Diera(QStringLiteral("v"), 1001, 100, 22)};
    dxf_diery::MapaPohladu v;
    v.segs = {{0, 2000, 0}};
    v.X0 = 100;
    v.s = 2;
    v.Y0 = 50;
    v.Y1 = 170;
    v.plocha = QStringLiteral("v");
    dxf_diery::MapaPohladu o = v;
    o.plocha = QStringLiteral("o");
    o.Y0 = 300;
    o.Y1 = 420;
    o.ref = QStringLiteral("hore");
    dxf_diery::MapaPohladu bez_mierky = v;
    bez_mierky.s = 0; // a view without a scale is never marked
    r.mapa = {v, o, bez_mierky};
    r.varovania = {QStringLiteral("otvor mimo rastra pri x = 1000.5 mm")};
    w.diely = {test_okno::diel(QStringLiteral("V"), r)};
    w.napln_zoznam();
    w.zoznam->setCurrentRow(0);
    ASSERT_TRUE(w.aktual && pane(w) && pane(w)->scene());
    ASSERT_EQ(w.tab->rowCount(), 3);
    auto stred = [](const QGraphicsItem *i) { return i->sceneBoundingRect().center(); };
    // the row of the web hole at x 400: one ring in the web view
    int riadok = -1;
    for (int i = 0; i < 3; ++i)
        if (w.tab->item(i, 1)->text() == QStringLiteral("400"))
            riadok = i;
    ASSERT_GE(riadok, 0);
    w.oznac_riadok(riadok);
    ASSERT_EQ(pane(w)->_znacky.size(), 1);
    EXPECT_NEAR(stred(pane(w)->_znacky[0]).x(), 100 + 400 / 2.0, 0.5);
    EXPECT_NEAR(stred(pane(w)->_znacky[0]).y(), 50 + 60 / 2.0, 0.5);
    // radius: the larger of 1.5 x the drawn radius and 15 % of the view's height
    EXPECT_NEAR(pane(w)->_znacky[0]->sceneBoundingRect().width(), 2 * 18.0, 4.0);
    // the message names x = 1000.5: a line in both scaled views, rings for
    // the flange hole at 1000 and the web hole at 1001, the first row selected
    QListWidgetItem *sprava = nullptr;
    for (int i = 0; i < w.spravy->count(); ++i)
        if (w.spravy->item(i)->text().contains(QStringLiteral("x = 1000.5")))
            sprava = w.spravy->item(i);
    ASSERT_TRUE(sprava);
    w.ukaz_hlasenie(sprava);
    int ciar = 0, kruhov = 0;
    for (const QGraphicsItem *i : pane(w)->_znacky) {
        if (i->zValue() == 1000) {
            ++ciar;
            EXPECT_NEAR(stred(i).x(), 100 + 1000.5 / 2.0, 0.5);
        } else {
            ++kruhov;
        }
    }
    EXPECT_EQ(ciar, 2);
    EXPECT_EQ(kruhov, 2);
    bool o_kruh = false;
    for (const QGraphicsItem *i : pane(w)->_znacky)
        if (i->zValue() == 1001 && std::abs(stred(i).y() - (420 - 40 / 2.0)) < 0.5)
            o_kruh = true;
    EXPECT_TRUE(o_kruh); // the top-referenced flange view counts down from its top edge
    const QString x_prveho = w.tab->item(w.tab->currentRow(), 1)->text();
    EXPECT_TRUE(x_prveho == QStringLiteral("1000") || x_prveho == QStringLiteral("1001")) << x_prveho.toStdString();
    EXPECT_EQ(w.statusBar()->currentMessage(),
              QStringLiteral("Miesto z hlásenia je označené červenou vo výkrese aj v NC1 (x = 1000.5 mm). "
                             "Dvojklik = celý diel."));
    // a message without a place clears the marks and leaves the status line
    w.statusBar()->clearMessage();
    w.spravy->addItem(QStringLiteral("bez miesta"));
    w.ukaz_hlasenie(w.spravy->item(w.spravy->count() - 1));
    EXPECT_TRUE(pane(w)->_znacky.isEmpty());
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
}
