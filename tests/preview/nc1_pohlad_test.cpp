// The preview widget: loading a part (tubes, cut-away flanges, plates, the
// back view), the selected hole and clicks in NC1 coordinates, and what the
// layout paints, read from a recording surface.
#include "preview/nc1_kreslenie.h"

#include "pomoc.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace nc1_kreslenie;
using Druh = Primitiv::Druh;

namespace {

class Nahlad : public ::testing::Test
{
protected:
    void SetUp() override { aplikacia(); }
};

QStringList plochy(const Nc1Pohlad &w)
{
    QStringList out;
    if (w.model()) {
        for (const auto &v : w.model()->views) {
            out << v.face;
        }
    }
    return out;
}

std::vector<Primitiv> nakresli(Nc1Pohlad &w, QRectF rect = QRectF(0, 0, 1200, 800))
{
    ZaznamPlatno p;
    w.nastav_skratenie(rect);
    w.kresli(p, rect);
    return p.zaznam;
}

template <class F> std::vector<Primitiv> vyber(const std::vector<Primitiv> &z, F f)
{
    std::vector<Primitiv> out;
    std::copy_if(z.begin(), z.end(), std::back_inserter(out), f);
    return out;
}

const QString RURA_PLAST = "AK\nv 0 0 0\n1000 0 0\n1000 188.5 0\n0 188.5 0\n0 0 0\n";

} // namespace

TEST_F(Nahlad, EmptyTextClears)
{
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 500, 100, 10, 10, 10, "AK\nv 0 0 0\n500 0 0\n500 100 0\n0 100 0\n"));
    ASSERT_TRUE(w.model());
    w.nastav_nc1("");
    EXPECT_FALSE(w.model());
    EXPECT_TRUE(w.chyby().isEmpty());
    EXPECT_TRUE(w.info().isEmpty());
}

TEST_F(Nahlad, TubesShellUnrolledSideViewsOrHeaderSilhouette)
{
    const double D = 60;
    const QString okno = "IK\nv 400 80 0\n500 80 0\n500 110 0\n400 110 0\n";
    struct Pripad
    {
        const char *meno;
        QString text;
        bool rozvin;
        QStringList plochy;
        QString info;
        QString kod;
    };
    const std::vector<Pripad> pripady{
        {"unrolled",
         nc1("RO", "CHS60", 1000, D, D, 4, 4, RURA_PLAST + okno),
         true,
         {"v"},
         "rúra — rozvinutý plášť tak, ako je v NC1 (šírka π·D)",
         "B"},
        {"side views",
         nc1("RO", "CHS60", 1000, D, D, 4, 4, RURA_PLAST + okno),
         false,
         {"v", "v90"},
         "rúra — plášť z NC1 (ako Tekla): bočný pohľad a pootočený o 90°, výrezy a štrbiny vpredu plnou, "
         "vzadu "
         "čiarkovane",
         "RO"},
        {"header angles, plain shell",
         nc1("RO", "CHS60", 1000, D, D, 4, 4, RURA_PLAST, {30, 0, 0, 0}),
         false,
         {"v"},
         "rúra — stojina 30° / 0°, pásnica 0° / 0°; v NC1 rozvinutý plášť ako Tekla — zobrazená bočná "
         "silueta",
         "B"},
        {"header angles, hole, plain shell",
         nc1("RO", "CHS60", 1000, D, D, 4, 4, RURA_PLAST + "BO\nv 100 20 10\n", {12.5, 0, 0, 0}),
         false,
         {"v"},
         "rúra — stojina 12.5° / 0°, pásnica 0° / 0°; v NC1 rozvinutý plášť ako Tekla — zobrazená bočná "
         "silueta",
         "B"},
        {"header angles only",
         nc1("RO", "CHS60", 1000, D, D, 4, 4, "", {30, 0, 0, 0}),
         false,
         {"v"},
         "rúra — stojina 30° / 0°, pásnica 0° / 0°; rez len v hlavičke (DSTV) — zobrazená bočná silueta",
         "B"},
    };
    for (const Pripad &p : pripady) {
        Nc1Pohlad w;
        w.nastav_rozvin(p.rozvin);
        w.nastav_nc1(p.text);
        EXPECT_EQ(plochy(w), p.plochy) << p.meno;
        EXPECT_EQ(w.info(), p.info) << p.meno;
        EXPECT_TRUE(w.chyby().isEmpty()) << p.meno << " " << w.chyby().join("; ").toStdString();
        ASSERT_TRUE(w.hdr());
        EXPECT_EQ(w.hdr()->type_code, p.kod) << p.meno;
    }
    Nc1Pohlad w;
    w.nastav_rozvin(true);
    w.nastav_nc1(pripady[0].text);
    EXPECT_DOUBLE_EQ(w.hdr()->height, 188.5);
    w.nastav_rozvin(false);
    ASSERT_EQ(w.model()->views.size(), 2u);
    const auto &bok = w.model()->views[0];
    EXPECT_EQ(bok.nazov, "bočný pohľad");
    EXPECT_EQ(w.model()->views[1].nazov, "pootočené o 90°");
    EXPECT_FALSE(bok.plast_skryte.empty()); // the window lies around the back line
    EXPECT_DOUBLE_EQ(bok.width, D);
    // A side view shows heights: a point there gives no NC1 place (no new
    // hole is asked for at a height taken for the shell's y).
    const auto z = nakresli(w);
    const Pas &pas = w.pasy()[0];
    // Each side view's caption stands above its band.
    for (const char *nazov : {"bočný pohľad", "pootočené o 90°"}) {
        const auto t = vyber(z, [&](const Primitiv &p) { return p.druh == Druh::Text && p.text == nazov; });
        ASSERT_EQ(t.size(), 1u) << nazov;
        const Pas &b = w.pasy()[nazov[0] == 'b' ? 0 : 1];
        EXPECT_LT(t[0].body[0].y(), b.top);
        EXPECT_GT(t[0].body[0].y(), b.top - 20);
    }
    EXPECT_FALSE(w.bod_nc1(QPointF(w.x0() + 10, (pas.top + pas.bottom) / 2)));
}

TEST_F(Nahlad, TubeWithoutASilhouetteIsDrawnAsItsModel)
{
    // A shell outline that no generator line crosses twice: neither side view
    // can be made, so the tube's own model (its side view) is shown.
    Nc1Pohlad w;
    w.nastav_nc1(
        nc1("RO", "CHS60", 1000, 60, 60, 4, 4, "AK\nv 0 0 0\n1000 0 0\n500 0.5 0\n0 0.2 0\n0 0 0\n1 0 0\n"));
    ASSERT_TRUE(w.model());
    ASSERT_EQ(w.model()->views.size(), 1u);
    EXPECT_FALSE(w.model()->views[0].outlines_visible);
    EXPECT_TRUE(w.model()->views[0].nazov.isEmpty());
    const auto z = nakresli(w);
    EXPECT_FALSE(z.empty());
}

TEST_F(Nahlad, CutAwayBottomFlangeShiftsTheWebForDisplayOnly)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 290 0\n0 290 0\n"
                          "AK\no 0 0 0\n1000 0 0\n1000 150 0\n0 150 0\n"
                          "AK\nu 0 70 0\n1000 70 0\n1000 79.5 0\n0 79.5 0\n"
                          "BO\nv 500 100 22\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "HEB300", 1000, 300, 150, 19, 11, bloky));
    EXPECT_EQ(plochy(w), (QStringList{"o", "v"}));
    EXPECT_EQ(w.bez_pasnic(), std::set<QString>{"u"});
    EXPECT_DOUBLE_EQ(w.posun_stojiny(), 10);
    EXPECT_DOUBLE_EQ(w.dno_stojiny(), 10);
    const auto &v = w.model()->views[1];
    EXPECT_DOUBLE_EQ(v.holes[0].y, 110);
    // The selection names the NC1 hole and finds the shifted one.
    w.nastav_vyber("v", 500, 100);
    ASSERT_TRUE(w.vyber());
    EXPECT_EQ(*w.vyber(), (Vyber{"v", 500, 110}));
    EXPECT_EQ(w.na_nc1("v", 500, 110), (Vyber{"v", 500, 100}));
    // A click on the drawn hole reports its NC1 place.
    w.resize(1200, 700);
    w.show();
    QImage img(w.size(), QImage::Format_ARGB32);
    w.render(&img);
    QSignalSpy spy(&w, &Nc1Pohlad::dieraKliknuta);
    const auto &pas = w.pasy()[1];
    const double cx = w.x0() + w.sx() * w.fx(500), cy = pas.bottom - w.sx() * 110;
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(int(std::lround(cx)), int(std::lround(cy))));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), "v");
    EXPECT_DOUBLE_EQ(spy[0][1].toDouble(), 500);
    EXPECT_DOUBLE_EQ(spy[0][2].toDouble(), 100);

    // In edit mode a click beside the hole asks for a new hole at the NC1 y.
    w.nastav_upravu(true);
    QSignalSpy nova(&w, &Nc1Pohlad::novaDiera);
    QTest::mouseClick(
        &w, Qt::LeftButton, {},
        QPoint(int(std::lround(w.x0() + w.sx() * w.fx(700))), int(std::lround(pas.bottom - w.sx() * 210))));
    ASSERT_EQ(nova.size(), 1);
    EXPECT_EQ(nova[0][0].toString(), "v");
    EXPECT_NEAR(nova[0][1].toDouble(), 700, 1.0 / w.sx());
    EXPECT_NEAR(nova[0][2].toDouble(), 200, 1.0 / w.sx());
    EXPECT_EQ(spy.size(), 1);

    // Web thickness 0: nothing is taken for a cut-away flange.
    Nc1Pohlad w0;
    w0.nastav_nc1(nc1("I", "HEB300", 1000, 300, 150, 19, 0, bloky));
    EXPECT_EQ(plochy(w0), (QStringList{"o", "v", "u"}));
}

TEST_F(Nahlad, BackViewMirrorsAndMapsTheSelectionOfAnOval)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "BO\nv 300 40 18 0l 0 20 0\no 100 20 22\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "IPE200", 1000, 200, 100, 8.5, 5.6, bloky));
    EXPECT_FALSE(w.zrk());
    EXPECT_EQ(w.na_kresbu("o", 10, 20, 5), (Vyber{"o", 10, 20}));
    w.nastav_vyber("v", 300, 40);
    EXPECT_EQ(*w.vyber(), (Vyber{"v", 300, 40}));
    w.nastav_zozadu(true);
    ASSERT_TRUE(w.zrk());
    EXPECT_EQ(w.na_kresbu("v", 100, 30), (Vyber{"v", 100, 170}));
    EXPECT_EQ(w.na_kresbu("o", 100, 20), (Vyber{"u", 100, 20}));
    // The oval's reference point is its other end seen from the back.
    EXPECT_EQ(*w.vyber(), (Vyber{"v", 300, 140}));
    // The auxiliary lines are turned: the flange lines of an I stay thin.
    const auto &v = w.model()->views[1];
    EXPECT_EQ(v.aux[0].style, "thin");
    EXPECT_NEAR(v.aux[0].y, 191.5, 1e-9);
    w.nastav_zozadu(false);
    EXPECT_EQ(*w.vyber(), (Vyber{"v", 300, 40}));

    Nc1Pohlad rura;
    rura.nastav_zozadu(true);
    rura.nastav_nc1(nc1("RO", "CHS60", 1000, 60, 60, 4, 4, RURA_PLAST));
    EXPECT_FALSE(rura.zrk());
    EXPECT_EQ(rura.na_kresbu("v", 10, 20), (Vyber{"v", 10, 20}));
}

TEST_F(Nahlad, PlateKeepsOnlyFacesWithOperations)
{
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 500, 100, 10, 10, 10, "AK\nv 0 0 0\n500 0 0\n500 100 0\n0 100 0\n"));
    EXPECT_EQ(plochy(w), (QStringList{"v"}));
    w.nastav_nc1(nc1("B", "PL10", 500, 100, 10, 10, 10, "BO\nv 10 10 10\n"));
    EXPECT_EQ(plochy(w), (QStringList{"v", "h"}));
}

TEST_F(Nahlad, ReaderFailureIsShownNotThrown)
{
    Nc1Pohlad w;
    w.nastav_nc1("nie je NC1");
    EXPECT_FALSE(w.chyby().isEmpty());
    QImage img(600, 400, QImage::Format_ARGB32);
    w.resize(600, 400);
    w.render(&img);
}

TEST_F(Nahlad, HoleSymbols)
{
    // One hole of each kind on a plate 1000 x 200, face v (y drawn upwards).
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "BO\nv 100 100 20\n"
                          "v 200 100s 20\n"
                          "v 300 100g 20\n"
                          "v 400 100 20 12\n"
                          "v 500 100m 20\n"
                          "v 600 100 1\n"
                          "v 700 100 20 0l 40 0 30\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, bloky));
    ASSERT_TRUE(w.chyby().isEmpty()) << w.chyby().join("; ").toStdString();
    const auto z = nakresli(w);
    const double s = w.sx();
    const QColor FG = paleta().FG, MARK = paleta().MARK;
    auto pri = [&](double x, Druh d) {
        return vyber(z, [&](const Primitiv &p) {
            return p.druh == d && std::abs(p.zobrazene()[0].x() - (w.x0() + s * w.fx(x))) < 0.5;
        });
    };
    // plain: circle of the diameter, pen 1.6
    auto e = pri(100, Druh::Elipsa);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].rx, s * 10);
    EXPECT_DOUBLE_EQ(e[0].pero.widthF(), 1.6);
    EXPECT_EQ(e[0].pero.color(), FG);
    // countersink: thinner
    e = pri(200, Druh::Elipsa);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].pero.widthF(), 1.0);
    // thread: core at 0.85 and a 270 degree arc
    e = pri(300, Druh::Elipsa);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].rx, 0.85 * s * 10);
    const auto o = vyber(z, [](const Primitiv &p) { return p.druh == Druh::Obluk; });
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].a, 0);
    EXPECT_EQ(o[0].b, 4320);
    // blind: dashed
    e = pri(400, Druh::Elipsa);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].pero.style(), Qt::DashLine);
    // marked point: an oblique cross in the marking colour, no centre lines
    const auto m =
        vyber(z, [&](const Primitiv &p) { return p.druh == Druh::Ciara && p.pero.color() == MARK; });
    ASSERT_EQ(m.size(), 2u);
    EXPECT_DOUBLE_EQ(std::abs(m[0].body[1].x() - m[0].body[0].x()), 8);
    EXPECT_DOUBLE_EQ(std::abs(m[0].body[1].y() - m[0].body[0].y()), 8);
    // a hole too small to draw: a cross of 4 units
    const auto k = vyber(z, [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.color() == FG &&
               std::abs(p.body[0].x() - (w.x0() + s * w.fx(600) - 4)) < 1e-6;
    });
    EXPECT_EQ(k.size(), 1u);
    // slanted slot on a face drawn upwards: turned counter-clockwise on screen
    const auto sl = vyber(z, [](const Primitiv &p) { return p.druh == Druh::Zaobleny; });
    ASSERT_EQ(sl.size(), 1u);
    EXPECT_NEAR(std::atan2(sl[0].transform.m12(), sl[0].transform.m11()) * 180 / std::numbers::pi, -30, 1e-9);
    EXPECT_NEAR(sl[0].ramcek.width(), s * 60, 1e-9);
    const QPointF stred = sl[0].transform.map(sl[0].ramcek.center());
    EXPECT_NEAR(stred.x(), w.x0() + s * w.fx(700 + 20 * std::cos(std::numbers::pi / 6)), 1e-6);

    // The selected hole: the selection colour, width 3.
    w.nastav_vyber("v", 100, 100);
    const auto z2 = nakresli(w);
    const auto sel = vyber(
        z2, [&](const Primitiv &p) { return p.druh == Druh::Elipsa && p.pero.color() == paleta().SEL; });
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_DOUBLE_EQ(sel[0].pero.widthF(), 3);
}

TEST_F(Nahlad, SlantedSlotOnAFaceDrawnDownwardsTurnsTheOtherWay)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "BO\no 700 30 20 0l 40 0 30\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "IPE200", 1000, 200, 100, 8.5, 5.6, bloky));
    const auto z = nakresli(w);
    const auto sl = vyber(z, [](const Primitiv &p) { return p.druh == Druh::Zaobleny; });
    ASSERT_EQ(sl.size(), 1u);
    EXPECT_NEAR(std::atan2(sl[0].transform.m12(), sl[0].transform.m11()) * 180 / std::numbers::pi, 30, 1e-9);
    // The slot's far end lies at larger y of face o, that is lower on screen.
    const QPointF stred = sl[0].transform.map(sl[0].ramcek.center());
    EXPECT_GT(stred.y(), w.pasy()[0].top + w.sx() * 30);
}

TEST_F(Nahlad, OutlineBeyondTheNominalBandIsShownInTheWarningColour)
{
    auto cervene = [](const QString &ak_v) {
        Nc1Pohlad w;
        w.nastav_nc1(nc1("I", "IPE200", 1000, 200, 100, 8.5, 5.6, ak_v));
        const auto z = nakresli(w);
        return vyber(z, [](const Primitiv &p) {
            return (p.druh == Druh::Polygon || p.druh == Druh::Cesta) && p.pero.color() == paleta().SEL;
        });
    };
    EXPECT_TRUE(cervene("AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n").empty());
    const auto c = cervene("AK\nv 0 0 0\n1000 0 0\n1000 260 0\n0 260 0\n");
    ASSERT_FALSE(c.empty());
}

TEST_F(Nahlad, HolesOfOtherFacesAcrossTheThickness)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "BO\no 150 25 22\nv 500 100 22\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "IPE200", 1000, 200, 100, 8.5, 5.6, bloky));
    const auto z = nakresli(w);
    const double s = w.sx();
    const Pas &v = w.pasy()[1];
    const Pas &o = w.pasy()[0];
    // In view v: the edges of the hole of face o between y 191.5 and 200.
    const auto hrany = vyber(z, [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.style() == Qt::DashLine &&
               std::abs(p.body[0].x() - p.body[1].x()) < 1e-9 &&
               std::abs(p.body[0].x() - (w.x0() + s * w.fx(139))) < 1e-6;
    });
    ASSERT_EQ(hrany.size(), 1u);
    EXPECT_NEAR(hrany[0].body[0].y(), v.bottom - s * 191.5, 1e-6);
    EXPECT_NEAR(hrany[0].body[1].y(), v.bottom - s * 200, 1e-6);
    // In view o (and u): the web hole between y 47.2 and 52.8 of the flange.
    const auto web = vyber(z, [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.style() == Qt::DashLine &&
               std::abs(p.body[0].x() - (w.x0() + s * w.fx(489))) < 1e-6;
    });
    ASSERT_EQ(web.size(), 2u); // in the views of both flanges
    EXPECT_NEAR(web[0].body[0].y(), o.top + s * 47.2, 1e-6);
    EXPECT_NEAR(web[0].body[1].y(), o.top + s * 52.8, 1e-6);
}

TEST_F(Nahlad, MarkingsBendsAndLabels)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n"
                          "KO\nv 250.00 40.00\n"
                          "PU\nv 10 20\n30 40\n50 20\n"
                          "SI\nv 300 50 0 0 POS1\n"
                          "KA\n0 100 1000 100 90 4\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, bloky));
    ASSERT_TRUE(w.chyby().isEmpty()) << w.chyby().join("; ").toStdString();
    const auto z = nakresli(w);
    const QColor MARK = paleta().MARK;
    const auto pu = vyber(z, [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.color() == MARK && p.pero.style() == Qt::DashLine &&
               p.pero.widthF() == 1.4;
    });
    EXPECT_EQ(pu.size(), 2u);
    const auto ko = vyber(z, [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.color() == MARK && p.pero.widthF() == 1.6 &&
               p.pero.style() == Qt::SolidLine;
    });
    EXPECT_EQ(ko.size(), 2u);
    const auto texty = vyber(z, [](const Primitiv &p) { return p.druh == Druh::Text; });
    QStringList t;
    for (const auto &p : texty) {
        t << p.text;
    }
    EXPECT_TRUE(t.contains("POS1"));
    EXPECT_TRUE(t.contains("ohyb 90° R4 · y 100"));
    // The bend zone of a 10 mm plate bent 90 degrees with R4: two dotted lines.
    const auto zona =
        vyber(z, [](const Primitiv &p) { return p.druh == Druh::Ciara && p.pero.style() == Qt::DotLine; });
    EXPECT_EQ(zona.size(), 2u);
}

TEST_F(Nahlad, SideViewTurnsInTheBackViewAndBreaksMarkLongParts)
{
    const QString bloky = "AK\nv 0 0 0\n12000 0 0\n12000 200 0\n0 200 0\nBO\nv 50 100 22\nv 11950 100 22\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("U", "UPE200", 12000, 200, 80, 11, 6, bloky));
    auto z = nakresli(w);
    EXPECT_FALSE(w.zlomy().empty());
    const auto zlomy =
        vyber(z, [&](const Primitiv &p) { return p.druh == Druh::Vypln && p.farba == paleta().BG; });
    EXPECT_EQ(zlomy.size(), 3 * w.zlomy().size());
    auto prierez = [](const std::vector<Primitiv> &prvky) {
        for (const auto &p : prvky) {
            if (p.druh == Druh::Cesta && p.pero.widthF() == 2 && p.body.size() == 9) {
                return p;
            }
        }
        return Primitiv{};
    };
    // The channel's web lies at the left of its section, at the right seen from the back.
    const Primitiv pred = prierez(z);
    ASSERT_EQ(pred.body.size(), 9u);
    w.nastav_zozadu(true);
    z = nakresli(w);
    const Primitiv zad = prierez(z);
    ASSERT_EQ(zad.body.size(), 9u);
    EXPECT_LT(pred.body[0].x(), pred.body[1].x());
    EXPECT_GT(zad.body[0].x(), zad.body[1].x());
    QStringList t;
    for (const auto &p : z) {
        if (p.druh == Druh::Text) {
            t << p.text;
        }
    }
    EXPECT_TRUE(t.contains("80"));
    EXPECT_TRUE(t.contains("200"));
}
