// Interaction of the preview: measuring modes and their hint line, Escape and
// right click, the wheel zoom about the mouse, click versus drag, the hole and
// new-hole signals (also from the back view), the pixel <-> millimetre
// mappings, snapping, hole picking and the drawing of the measurements.
#include "preview/nc1_kreslenie.h"

#include "pomoc.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace nc1_kreslenie;
using Druh = Primitiv::Druh;

namespace {

const QString PLECH = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n";

// A plate 1000 x 200 in a 1200 x 700 widget, painted once so that the layout
// (bands, scale) is known.
void priprav(Nc1Pohlad &w, const QString &bloky = PLECH, const QString &kod = "B", double h = 200, double b = 10)
{
    w.resize(1200, 700);
    w.nastav_nc1(nc1(kod, "X", 1000, h, b, 10, 7, bloky));
    QImage img(w.size(), QImage::Format_ARGB32);
    w.render(&img);
}

QPoint bod(const Nc1Pohlad &w, const QString &face, double x, double y, QPointF posun = {})
{
    const auto p = w.na_obrazovku(face, x, y);
    EXPECT_TRUE(p);
    return (p.value_or(QPointF()) + posun).toPoint();
}

void koliesko(Nc1Pohlad &w, QPointF pos, int uhol)
{
    QWheelEvent e(pos, w.mapToGlobal(pos), QPoint(), QPoint(0, uhol), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(&w, &e);
}

std::vector<Primitiv> meranie(Nc1Pohlad &w)
{
    ZaznamPlatno p;
    QFont f;
    f.setPointSizeF(8.5);
    p.pismo(f);
    w.kresli_meranie(p);
    return p.zaznam;
}

QStringList texty(const std::vector<Primitiv> &z)
{
    QStringList out;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Text) {
            out << p.text;
        }
    }
    return out;
}

} // namespace

TEST(Meranie, ModesHintEscapeAndEditMode)
{
    Nc1Pohlad w;
    priprav(w);
    struct Pripad
    {
        QString rezim;
        QString zaciatok;
    };
    const QString koniec = " (prichytí sa k rohu / stredu diery); pravé tlačidlo alebo Esc zruší";
    for (const Pripad &p : std::vector<Pripad>{{"volne", "Meranie: vzdialenosť — klik bod A, klik bod B"},
                                               {"y", "Meranie: len v osi Y — klik bod A, klik bod B"},
                                               {"roztec", "Meranie: rozteč (reťaz) — klikaj body za sebou"},
                                               {"uhol", "Meranie: uhol — klik bod A, klik vrchol, klik bod B"}}) {
        w.nastav_body_merania(BodPlochy{"v", 1, 2}, BodPlochy{"v", 3, 4});
        w.nastav_meranie(p.rezim);
        EXPECT_FALSE(w.mer_a()) << p.rezim.toStdString(); // a new mode starts without points
        EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
        EXPECT_TRUE(w.napoveda().startsWith(p.zaciatok)) << w.napoveda().toStdString();
        EXPECT_TRUE(w.napoveda().endsWith(koniec));
    }
    // Escape clears the points and keeps the mode; the key goes no further.
    w.nastav_body_merania(BodPlochy{"v", 1, 2}, std::nullopt, std::nullopt, std::nullopt, {BodPlochy{"v", 5, 5}});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_TRUE(esc.isAccepted());
    EXPECT_FALSE(w.mer_a());
    EXPECT_TRUE(w.mer_body().empty());
    EXPECT_EQ(w.meranie(), "uhol");
    // An empty mode is off: no hint, the arrow, Escape passed on.
    w.nastav_upravu(true);
    w.nastav_meranie("");
    EXPECT_TRUE(w.uprava());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w.napoveda().isEmpty());
    QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc2);
    EXPECT_FALSE(esc2.isAccepted());
    // The selection is independent of both.
    w.nastav_vyber("v", 10, 20);
    EXPECT_TRUE(w.uprava());
    w.nastav_vyber("", 10, 20);
    EXPECT_FALSE(w.vyber());
}

TEST(Meranie, ScreenAndPartCoordinates)
{
    Nc1Pohlad w;
    EXPECT_FALSE(w.na_mm(QPointF(300, 100))); // before the first paint
    EXPECT_FALSE(w.na_obrazovku("v", 0, 0));
    priprav(w);
    const Pas pas = w.pasy().at(0);
    const double s = w.sx();
    // Round trip inside the band; x left of the start is negative.
    for (const QPointF &q : {QPointF(300, 100), QPointF(w.x0() + 500 * s, pas.bottom - 1), QPointF(20, 150)}) {
        const auto z = w.na_mm(q);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->face, "v");
        const auto back = w.na_obrazovku(z->face, z->x, z->y);
        EXPECT_NEAR(back->x(), q.x(), 1e-9);
        EXPECT_NEAR(back->y(), q.y(), 1e-9);
    }
    EXPECT_LT(w.na_mm(QPointF(20, 150))->x, 0);
    // 6 layout pixels of tolerance; at zoom 2 that is 12 widget pixels.
    EXPECT_TRUE(w.na_mm(QPointF(300, pas.top - 6)));
    EXPECT_GT(w.na_mm(QPointF(300, pas.top - 6))->y, 200);
    EXPECT_FALSE(w.na_mm(QPointF(300, pas.top - 6.5)));
    w.nastav_zoom(2, QPointF(0, 0));
    EXPECT_TRUE(w.na_mm(QPointF(300, 2 * pas.top - 12)));
    EXPECT_FALSE(w.na_mm(QPointF(300, 2 * pas.top - 13)));
    w.nastav_zoom(2, QPointF(10, 0));
    const auto p = w.na_obrazovku("v", 200, 20);
    EXPECT_NEAR(p->x(), (w.x0() + s * 200) * 2 + 10, 1e-9);
    EXPECT_NEAR(p->y(), (pas.bottom - s * 20) * 2, 1e-9);
    w.nastav_zoom(1, QPointF(0, 0));
    // Outside every band: nothing, unless a measurement has begun.
    const QPointF dole(300, pas.bottom + 100);
    EXPECT_FALSE(w.na_mm(dole));
    w.nastav_meranie("volne");
    EXPECT_FALSE(w.na_mm(dole));
    w.nastav_body_merania(BodPlochy{"v", 100, 100}, std::nullopt);
    const auto z = w.na_mm(dole);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->face, "v");
    EXPECT_NEAR(z->y, -100 / s, 1e-9);
}

TEST(Meranie, WheelZoomsAboutTheMouse)
{
    Nc1Pohlad w;
    priprav(w);
    koliesko(w, QPointF(200, 100), 120);
    EXPECT_DOUBLE_EQ(w.zoom(), 1.25);
    EXPECT_EQ(w.pan(), QPointF(-50, -25));
    struct Pripad
    {
        double zoom;
        int uhol;
        double novy;
    };
    for (const Pripad &p : std::vector<Pripad>{{35, 120, 40}, {40, 120, 40}, {0.3, -120, 0.3}, {1, 0, 0.8}}) {
        w.nastav_zoom(p.zoom, QPointF(10, 20));
        koliesko(w, QPointF(200, 100), p.uhol);
        EXPECT_DOUBLE_EQ(w.zoom(), p.novy) << p.zoom;
        const double k = p.novy / p.zoom;
        EXPECT_NEAR(w.pan().x(), 200 - (200 - 10) * k, 1e-9) << p.zoom;
        EXPECT_NEAR(w.pan().y(), 100 - (100 - 20) * k, 1e-9) << p.zoom;
    }
}

TEST(Meranie, ClickDragAndDoubleClick)
{
    Nc1Pohlad w;
    priprav(w);
    w.nastav_meranie("bod");
    const QPoint p0(400, 120);
    // Manhattan 4 is a click, 5 a drag that pans and places nothing.
    QTest::mousePress(&w, Qt::LeftButton, {}, p0);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, p0 + QPoint(3, 1));
    EXPECT_TRUE(w.mer_a());
    EXPECT_EQ(w.pan(), QPointF(0, 0));
    w.nastav_meranie("bod");
    QTest::mousePress(&w, Qt::LeftButton, {}, p0);
    QTest::mouseMove(&w, p0 + QPoint(3, 2));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, p0 + QPoint(3, 2));
    EXPECT_FALSE(w.mer_a());
    EXPECT_EQ(w.pan(), QPointF(3, 2));
    // Right click clears the points and keeps the mode; a right drag pans and keeps them.
    QTest::mouseClick(&w, Qt::LeftButton, {}, p0);
    ASSERT_TRUE(w.mer_a());
    QTest::mousePress(&w, Qt::RightButton, {}, p0);
    QTest::mouseMove(&w, p0 + QPoint(10, 0));
    QTest::mouseRelease(&w, Qt::RightButton, {}, p0 + QPoint(10, 0));
    EXPECT_TRUE(w.mer_a());
    EXPECT_EQ(w.pan(), QPointF(13, 2));
    QTest::mouseClick(&w, Qt::RightButton, {}, p0);
    EXPECT_FALSE(w.mer_a());
    EXPECT_EQ(w.meranie(), "bod");
    // A double click shows the whole part and keeps the mode.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, p0);
    EXPECT_DOUBLE_EQ(w.zoom(), 1.0);
    EXPECT_EQ(w.pan(), QPointF(0, 0));
    EXPECT_EQ(w.meranie(), "bod");
    // A left drag in edit mode does not pan.
    w.nastav_meranie("");
    w.nastav_upravu(true);
    QSignalSpy nova(&w, &Nc1Pohlad::novaDiera);
    QTest::mousePress(&w, Qt::LeftButton, {}, p0);
    QTest::mouseMove(&w, p0 + QPoint(30, 0));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, p0 + QPoint(30, 0));
    EXPECT_EQ(w.pan(), QPointF(0, 0));
    EXPECT_EQ(nova.size(), 0);
}

TEST(Meranie, MeasuringClicksPlacePointsByMode)
{
    Nc1Pohlad w;
    priprav(w);
    const QPoint a(300, 100), b(500, 120), c(700, 150);
    struct Pripad
    {
        QString rezim;
        int klikov;
        bool ma_a, ma_b, ma_c;
    };
    // The third click of a two-point mode and the fourth of an angle start anew.
    for (const Pripad &p : std::vector<Pripad>{{"volne", 2, true, true, false},
                                               {"x", 3, true, false, false},
                                               {"uhol", 3, true, true, true},
                                               {"uhol", 4, true, false, false}}) {
        w.nastav_meranie(p.rezim);
        const QPoint body[] = {a, b, c, a};
        for (int i = 0; i < p.klikov; ++i) {
            QTest::mouseClick(&w, Qt::LeftButton, {}, body[i]);
        }
        EXPECT_EQ(bool(w.mer_a()), p.ma_a) << p.rezim.toStdString() << p.klikov;
        EXPECT_EQ(bool(w.mer_b()), p.ma_b) << p.rezim.toStdString() << p.klikov;
        EXPECT_EQ(bool(w.mer_c()), p.ma_c) << p.rezim.toStdString() << p.klikov;
    }
    // While waiting for B the loose end follows the mouse.
    w.nastav_meranie("volne");
    QTest::mouseClick(&w, Qt::LeftButton, {}, a);
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(c), w.mapToGlobal(QPointF(c)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &pohyb);
    ASSERT_TRUE(w.mer_kurzor());
    EXPECT_NEAR(w.mer_kurzor()->x, w.na_mm(c)->x, 1e-9);
    // A chain on one face; a click in no band changes nothing.
    w.nastav_meranie("roztec");
    QTest::mouseClick(&w, Qt::LeftButton, {}, a);
    QTest::mouseClick(&w, Qt::LeftButton, {}, b);
    EXPECT_EQ(w.mer_body().size(), 2u);
    w.nastav_meranie("bod");
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(300, 600));
    EXPECT_FALSE(w.mer_a());
}

TEST(Meranie, HoleSignalsCarryNc1CoordinatesFromTheBack)
{
    Nc1Pohlad w;
    w.nastav_zozadu(true);
    priprav(w, PLECH + "BO\nv 300 40 22\n", "I", 200, 100);
    QSignalSpy klik(&w, &Nc1Pohlad::dieraKliknuta);
    QSignalSpy nova(&w, &Nc1Pohlad::novaDiera);
    // Drawn from the back the hole lies at y 160.
    QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", 300, 160, QPointF(3, 0)));
    ASSERT_EQ(klik.size(), 1);
    EXPECT_EQ(klik[0][0].toString(), "v");
    EXPECT_DOUBLE_EQ(klik[0][1].toDouble(), 300);
    EXPECT_DOUBLE_EQ(klik[0][2].toDouble(), 40);
    // Beside every hole, outside edit mode: nothing; in edit mode: a new hole at the NC1 point.
    const QPoint volne = bod(w, "v", 700, 150);
    QTest::mouseClick(&w, Qt::LeftButton, {}, volne);
    EXPECT_EQ(nova.size(), 0);
    w.nastav_upravu(true);
    QTest::mouseClick(&w, Qt::LeftButton, {}, volne);
    ASSERT_EQ(nova.size(), 1);
    EXPECT_NEAR(nova[0][1].toDouble(), 700, 1.0 / w.sx());
    EXPECT_NEAR(nova[0][2].toDouble(), 50, 1.0 / w.sx());
    // In edit mode a click on a hole sends only the hole; outside every band nothing.
    QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", 300, 160));
    EXPECT_EQ(klik.size(), 2);
    EXPECT_EQ(nova.size(), 1);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(600, 690));
    EXPECT_EQ(nova.size(), 1);
    // In a measuring mode a click on a hole sends nothing.
    w.nastav_meranie("volne");
    QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", 300, 160));
    EXPECT_EQ(klik.size(), 2);
    EXPECT_EQ(nova.size(), 1);
}

TEST(Meranie, HolePickingCatchRadiusSlotsAndFaces)
{
    // Face v: a hole of diameter 0, a slot 20 x (20 + 60), a circular cut-out;
    // face o: a hole near the v band's top edge.
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "AK\no 0 0 0\n1000 0 0\n1000 100 0\n0 100 0\n"
                          "IK\nv 785 100 15\n815 100 15\n785 100 0\n"
                          "BO\nv 100 100 0\nv 400 100 20 0l 60 0 0\no 600 5 20\n";
    Nc1Pohlad w;
    priprav(w, bloky, "I", 200, 100);
    const double s = w.sy();
    auto hit = [&](double x, double y, double dx_px) { return w.trafena(bod(w, "v", x, y, QPointF(dx_px, 0))); };
    // A hole of diameter 0 catches up to 3 + 5 layout pixels.
    EXPECT_TRUE(hit(100, 100, 7.5));
    EXPECT_FALSE(hit(100, 100, 8.6));
    // The slot is caught anywhere along its length, up to its radius + 5 beside it.
    for (const double x : {400.0, 430.0, 460.0}) {
        const auto h = hit(x, 100, 0);
        ASSERT_TRUE(h) << x;
        EXPECT_DOUBLE_EQ(h->x, 400); // its NC1 reference point
    }
    EXPECT_TRUE(hit(460, 100, std::max(3.0, 10 * s) + 4.5));
    EXPECT_FALSE(hit(460, 100, std::max(3.0, 10 * s) + 5.6));
    // The cut-out is a hole for the information, not for the signal.
    EXPECT_FALSE(hit(800, 100, 0));
    const auto d = w.diera_pod(bod(w, "v", 800, 100));
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->hole.diameter, 30);
    // A click in the band of v never picks a hole of o.
    EXPECT_FALSE(hit(600, 200, 0));
    EXPECT_TRUE(w.trafena(bod(w, "o", 600, 5)));
    Nc1Pohlad prazdny;
    EXPECT_FALSE(prazdny.trafena(QPointF(100, 100)));
}

TEST(Meranie, SnappingToCornersHolesAndEdges)
{
    Nc1Pohlad w;
    priprav(w, PLECH + "BO\nv 100 50 18 0l 40 0 0\nv 500 100 10\n");
    const double s = w.sx();
    auto prichyt = [&](double x, double y, QPointF posun) { return w.prichyt(bod(w, "v", x, y, posun)); };
    // A slot snaps to its middle.
    auto b = prichyt(120, 50, QPointF(2, 0));
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x, 120);
    EXPECT_DOUBLE_EQ(b->y, 50);
    // A corner within 10 px; at 10 px or more the edge within 6 px instead.
    b = prichyt(0, 0, QPointF(5, -5));
    EXPECT_EQ(std::pair(b->x, b->y), std::pair(0.0, 0.0));
    b = prichyt(0, 0, QPointF(11, 0));
    EXPECT_DOUBLE_EQ(b->y, 0);
    EXPECT_NEAR(b->x, 11 / s, 0.6 / s);
    // The hole centre is tried first, before a nearer edge.
    Nc1Pohlad h;
    priprav(h, PLECH + "BO\nv 500 5 2\n");
    const double s2 = h.sx();
    b = h.prichyt(bod(h, "v", 500, 0, QPointF(0, 0.5)));
    EXPECT_DOUBLE_EQ(b->y, 5);
    EXPECT_DOUBLE_EQ(b->x, 500);
    // Far from everything the point stays where the mouse is.
    b = h.prichyt(bod(h, "v", 300, 100));
    EXPECT_NEAR(b->x, 300, 1 / s2);
    EXPECT_NEAR(b->y, 100, 1 / s2);
}

TEST(Meranie, TwoPointMeasurementsAndEdgeDistances)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "AK\no 0 0 0\n1000 0 0\n1000 100 0\n0 100 0\n";
    Nc1Pohlad w;
    priprav(w, bloky, "I", 200, 100);
    struct Pripad
    {
        QString rezim;
        BodPlochy a, b;
        QString text;
    };
    const std::vector<Pripad> pripady{
        {"volne", {"v", 100, 20}, {"v", 130, 60}, "50.00 mm   (Δx 30.00, Δy 40.00)"},
        {"volne", {"o", 100, 20}, {"v", 130, 60}, "Δx = 30.00 mm  (rôzne plochy — len x)"},
        {"x", {"o", 100, 20}, {"v", 130, 60}, "Δx = 30.00 mm"},
        {"y", {"o", 100, 20}, {"v", 130, 60}, "Δy = 40.00 mm  (rôzne plochy!)"},
    };
    for (const Pripad &p : pripady) {
        w.nastav_meranie(p.rezim);
        w.nastav_body_merania(p.a, p.b);
        EXPECT_EQ(texty(meranie(w)), QStringList{p.text}) << p.rezim.toStdString();
    }
    // Only A: one circle, no line, no label.
    w.nastav_meranie("volne");
    w.nastav_body_merania(BodPlochy{"v", 100, 20}, std::nullopt);
    const auto z = meranie(w);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].druh, Druh::Elipsa);
    // The point mode: cross, circle and three rows.
    w.nastav_meranie("bod");
    w.nastav_body_merania(BodPlochy{"v", 250, 40}, std::nullopt);
    const QStringList t = texty(meranie(w));
    EXPECT_EQ(t, (QStringList{"plocha v:  x = 250.00   y = 40.00 mm", "od začiatku 250.00  ·  od konca 750.00",
                              "od hrany y=0: 40.00  ·  od druhej hrany: 160.00"}));
    ZaznamPlatno p;
    EXPECT_TRUE(w.kresli_od_hran(p, "h", 1, 1).isEmpty());
    EXPECT_TRUE(p.zaznam.empty());
    EXPECT_EQ(w.kresli_od_hran(p, "v", 10, -5)[2], "od hrany y=0: -5.00  ·  od druhej hrany: 205.00");
}

TEST(Meranie, HoleInformationAndPitchChain)
{
    Nc1Pohlad w;
    priprav(w, PLECH + "BO\nv 300 40 22\nv 600 50 18 0l 30 0 0\nv 800 100s 18 5\n");
    w.nastav_meranie("diera");
    struct Pripad
    {
        double x, y;
        QString r0;
        int riadkov;
    };
    for (const Pripad &p : std::vector<Pripad>{{300, 40, "Ø 22   (NC1: v  x 300  y 40)", 3},
                                               {615, 50, "Ø 18  ovál +30   (NC1: v  x 600  y 50)", 4},
                                               {800, 100, "Ø 18  zahĺbenie  hĺbka 5   (NC1: v  x 800  y 100)", 3}}) {
        QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", p.x, p.y));
        ASSERT_TRUE(w.mer_diera()) << p.x;
        const QStringList t = texty(meranie(w));
        ASSERT_EQ(t.size(), p.riadkov) << p.x;
        EXPECT_EQ(t[0], p.r0);
    }
    // An empty place removes the information.
    QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", 450, 150));
    EXPECT_FALSE(w.mer_diera());
    EXPECT_TRUE(meranie(w).empty());

    // Chain: three clicked points and the cursor on their face.
    w.nastav_meranie("roztec");
    w.nastav_body_merania(std::nullopt, std::nullopt, std::nullopt, BodPlochy{"v", 400, 100},
                          {BodPlochy{"v", 100, 100}, BodPlochy{"v", 200, 100.04}, BodPlochy{"v", 230, 140.04}});
    const auto z = meranie(w);
    const QStringList t = texty(z);
    EXPECT_TRUE(t.contains("100.0")); // along an axis: |dx| + |dy|
    EXPECT_TRUE(t.contains("50.0"));
    EXPECT_TRUE(t.contains("0"));
    EXPECT_TRUE(t.contains("Σ 100.0"));
    EXPECT_TRUE(t.contains("Σ 150.0"));
    EXPECT_TRUE(t.contains("rozteč: 3 úsekov, spolu 324.65 mm"));
    EXPECT_TRUE(t.contains("od prvého bodu: Δx 300.00  Δy 0.00"));
    int plne = 0, ciarkovane = 0;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Ciara && p.pero.widthF() == 2.0) {
            (p.pero.style() == Qt::DashLine ? ciarkovane : plne)++;
        }
    }
    EXPECT_EQ(plne, 2);
    EXPECT_EQ(ciarkovane, 1);
    // One point and a cursor on another face: the point and "0" only.
    w.nastav_body_merania(std::nullopt, std::nullopt, std::nullopt, BodPlochy{"o", 400, 100}, {BodPlochy{"v", 1, 1}});
    EXPECT_EQ(texty(meranie(w)), QStringList{"0"});
    // A chain point on a face that is not drawn: nothing.
    w.nastav_body_merania(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          {BodPlochy{"v", 1, 1}, BodPlochy{"u", 2, 2}});
    EXPECT_TRUE(meranie(w).empty());

    // The caption box keeps 4 px from the top and the right edge.
    ZaznamPlatno p;
    w.popis_box(p, QPointF(1190, 5), {"a long row of the caption box"});
    const Primitiv &box = p.zaznam.front();
    EXPECT_DOUBLE_EQ(box.ramcek.top(), 4);
    EXPECT_DOUBLE_EQ(box.ramcek.right(), 1200 - 4);
}

TEST(Meranie, AngleAndSlope)
{
    Nc1Pohlad w;
    priprav(w, "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\nAK\no 0 0 0\n1000 0 0\n1000 100 0\n0 100 0\n", "I", 200,
            100);
    w.nastav_meranie("uhol");
    struct Pripad
    {
        BodPlochy a, v;
        std::optional<BodPlochy> c;
        QString text;
    };
    const BodPlochy V{"v", 500, 100};
    const std::vector<Pripad> pripady{
        {{"v", 600, 100}, V, std::nullopt, "sklon 0.00° k osi X  (90.00° k osi Y)"},
        {{"v", 500, 150}, V, std::nullopt, "sklon 90.00° k osi X  (0.00° k osi Y)"},
        {V, V, std::nullopt, "sklon 0.00° k osi X  (90.00° k osi Y)"},
        {{"o", 600, 100}, V, std::nullopt, "sklon 0.00° k osi X  (90.00° k osi Y)"},
        {{"v", 600, 100}, V, BodPlochy{"v", 500, 150}, "uhol 90.00°  (doplnok 90.00°, od kolmice 0.00°)"},
        {{"v", 600, 100}, V, BodPlochy{"v", 700, 100}, "uhol 0.00°  (doplnok 180.00°, od kolmice 90.00°)"},
        {{"v", 600, 100}, V, BodPlochy{"v", 400, 100}, "uhol 180.00°  (doplnok 0.00°, od kolmice 90.00°)"},
        {{"v", 600, 100}, V, V, "uhol 0.00°  (doplnok 180.00°, od kolmice 90.00°)"},
        {{"o", 600, 100}, V, BodPlochy{"v", 500, 150},
         "uhol 90.00°  (doplnok 90.00°, od kolmice 0.00°)  (rôzne plochy!)"},
    };
    for (const Pripad &p : pripady) {
        w.nastav_body_merania(p.a, p.v, p.c);
        const auto z = meranie(w);
        EXPECT_EQ(texty(z), QStringList{p.text}) << p.text.toStdString();
    }
    // Opposite legs: a half circle turning clockwise from the leg VA.
    w.nastav_body_merania(BodPlochy{"v", 600, 100}, V, BodPlochy{"v", 400, 100});
    auto z = meranie(w);
    auto arc = std::find_if(z.begin(), z.end(), [](const Primitiv &p) { return p.druh == Druh::Obluk; });
    ASSERT_NE(arc, z.end());
    EXPECT_EQ(arc->a, 0);
    EXPECT_EQ(arc->b, -180 * 16);
    // Legs at 170° and -170°: the arc spans 20° across the -x direction, and back.
    const double r = std::numbers::pi / 180;
    const BodPlochy A{"v", 500 + 50 * std::cos(170 * r), 100 + 50 * std::sin(170 * r)};
    const BodPlochy C{"v", 500 + 50 * std::cos(-170 * r), 100 + 50 * std::sin(-170 * r)};
    for (const auto &[a, c, znamienko] : {std::tuple{A, C, 1}, std::tuple{C, A, -1}}) {
        w.nastav_body_merania(a, V, c);
        z = meranie(w);
        arc = std::find_if(z.begin(), z.end(), [](const Primitiv &p) { return p.druh == Druh::Obluk; });
        ASSERT_NE(arc, z.end());
        EXPECT_NEAR(arc->b, znamienko * 20 * 16, 1);
        const auto t = std::find_if(z.begin(), z.end(), [](const Primitiv &p) { return p.druh == Druh::Text; });
        EXPECT_LT(t->body[0].x(), w.na_obrazovku("v", 500, 100)->x() - 30); // the label on the -x side
    }
}

TEST(Meranie, ShortenedPartMeasuresRealMillimetres)
{
    // A plate 12000 long drawn with breaks: mappings go through the break, the
    // measured Δx is the real one, holes are caught where they are drawn.
    Nc1Pohlad w;
    w.nastav_skratit(true);
    priprav(w, "AK\nv 0 0 0\n12000 0 0\n12000 200 0\n0 200 0\nBO\nv 100 100 22\nv 11900 100 22\n");
    ASSERT_FALSE(w.skrat().empty());
    const Segment &zlom = *std::find_if(w.skrat().begin(), w.skrat().end(),
                                        [](const Segment &s) { return s.B - s.A < s.b - s.a - 1; });
    const double stred = (zlom.A + zlom.B) / 2; // drawn x in the middle of the break
    const Pas pas = w.pasy().at(0);
    const QPointF q(w.x0() + w.sx() * stred, (pas.top + pas.bottom) / 2);
    const auto z = w.na_mm(q);
    ASSERT_TRUE(z);
    EXPECT_GT(z->x, zlom.a);
    EXPECT_LT(z->x, zlom.b);
    EXPECT_NEAR(w.na_obrazovku("v", z->x, z->y)->x(), q.x(), 1e-6);
    w.nastav_meranie("x");
    w.nastav_body_merania(BodPlochy{"v", 100, 100}, BodPlochy{"v", 11900, 100});
    EXPECT_EQ(texty(meranie(w)), QStringList{"Δx = 11800.00 mm"});
    w.nastav_meranie("");
    QSignalSpy klik(&w, &Nc1Pohlad::dieraKliknuta);
    QTest::mouseClick(&w, Qt::LeftButton, {}, bod(w, "v", 11900, 100, QPointF(2, 0)));
    ASSERT_EQ(klik.size(), 1);
    EXPECT_DOUBLE_EQ(klik[0][1].toDouble(), 11900);
    // The hint line of a measuring mode is painted at the bottom in the measuring colour.
    w.nastav_meranie("volne");
    QImage img(w.size(), QImage::Format_ARGB32);
    w.render(&img);
    int v_farbe = 0;
    for (int y = w.height() - 18; y < w.height() - 2; ++y) {
        for (int x = 8; x < 400; ++x) {
            v_farbe += img.pixelColor(x, y).rgb() == paleta().ADD.rgb();
        }
    }
    EXPECT_GT(v_farbe, 0);
}
