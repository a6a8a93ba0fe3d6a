// Painting details read from the recording surface: the first saw cut, the
// marker lines, bend labels turned with their lines, the opposite wall of a
// hollow section and the flange bands of a channel seen from the back.
#include "preview/nc1_kreslenie.h"

#include "pomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace nc1_kreslenie;
using Druh = Primitiv::Druh;

namespace {

std::vector<Primitiv> nakresli(Nc1Pohlad &w, QRectF rect = QRectF(0, 0, 1600, 800))
{
    ZaznamPlatno p;
    w.nastav_skratenie(rect);
    w.kresli(p, rect);
    return p.zaznam;
}

QStringList texty(const std::vector<Primitiv> &z)
{
    QStringList t;
    for (const auto &p : z) {
        if (p.druh == Druh::Text || p.druh == Druh::TextVRamceku) {
            t << p.text;
        }
    }
    return t;
}

double otocenie(const Primitiv &p)
{
    return std::atan2(p.transform.m12(), p.transform.m11()) * 180 / std::numbers::pi;
}

} // namespace

TEST(Kresba, FirstSawCutOfAPointedEnd)
{
    aplikacia();
    // A channel whose end is cut to a point at (1100, 50).
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1100 50 0\n1000 100 0\n0 100 0\n0 0 0\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("U", "UPE100", 1100, 100, 55, 7.5, 4.5, bloky));
    EXPECT_EQ(w.pila_konce(), (std::map<bool, int>{{true, 2}}));
    auto z = nakresli(w);
    EXPECT_TRUE(w.pila_text().isEmpty()); // off until a caller chooses a variant
    w.nastav_pilu(true, 3);                // no third variant
    z = nakresli(w);
    EXPECT_TRUE(w.pila_text().isEmpty());
    w.nastav_pilu(true, 1);
    z = nakresli(w);
    // main cut first: from (1000, 0) through the tip to (1200, 100); 100 mm offcut
    EXPECT_EQ(w.pila_text(), "1. rez píly: 1200 mm");
    const QStringList t = texty(z);
    EXPECT_TRUE(t.contains("63.4°")) << t.join(" | ").toStdString();
    EXPECT_TRUE(t.contains("200"));
    const auto rezy = std::count_if(z.begin(), z.end(), [](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.color() == paleta().PILA;
    });
    EXPECT_EQ(rezy, 3);
}

TEST(Kresba, MarkerLinesAcrossAllViews)
{
    aplikacia();
    const QString bloky = "AK\nv 0 0 0\n20000 0 0\n20000 200 0\n0 200 0\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "IPE200", 20000, 200, 100, 8.5, 5.6, bloky));
    w.nastav_znacky({1250.0, 12345.67});
    const auto z = nakresli(w, QRectF(0, 0, 3000, 800));
    const QStringList t = texty(z);
    EXPECT_TRUE(t.contains("x=1250"));
    EXPECT_TRUE(t.contains("x=12345.7"));
    const auto ciary = std::count_if(z.begin(), z.end(), [](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.pero.color() == paleta().SEL && p.pero.style() == Qt::DashLine;
    });
    EXPECT_EQ(ciary, 2);
    for (const auto &p : z) {
        if (p.druh == Druh::Ciara && p.pero.color() == paleta().SEL && p.pero.style() == Qt::DashLine) {
            EXPECT_NEAR(p.body[0].y(), w.pasy().front().top - 10, 1e-9);
            EXPECT_NEAR(p.body[1].y(), w.pasy().back().bottom + 6, 1e-9);
        }
    }
}

TEST(Kresba, BendLabelsFollowTheirLines)
{
    aplikacia();
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 400 0\n0 400 0\n"
                          "KA\n500 0 500 400 -45.5\n0 120 1000 120 89.999 4\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1000, 400, 10, 10, 10, bloky));
    const auto z = nakresli(w);
    std::map<QString, double> uhly;
    for (const auto &p : z) {
        if (p.druh == Druh::Text && p.text.startsWith("ohyb")) {
            uhly[p.text] = otocenie(p);
        }
    }
    ASSERT_EQ(uhly.size(), 2u);
    EXPECT_NEAR(uhly.at("ohyb -45.5°"), -90, 1e-9); // across the part: reads upwards
    EXPECT_NEAR(uhly.at("ohyb 90° R4 · y 120"), 0, 1e-9);
    // Seen from the back the angle changes sign and y is measured from the other edge.
    w.nastav_zozadu(true);
    EXPECT_TRUE(texty(nakresli(w)).contains("ohyb -90° R4 · y 280"));
}

TEST(Kresba, LabelsStayInsideThePaintedArea)
{
    aplikacia();
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1000, 400, 10, 10, 10, "AK\nv 0 0 0\n1000 0 0\n1000 400 0\n0 400 0\n"));
    nakresli(w, QRectF(0, 0, 640, 600)); // _okraj = (0, 640)
    EXPECT_DOUBLE_EQ(w.stred_vidno(100, 300, 50), 200);     // wholly inside
    EXPECT_DOUBLE_EQ(w.stred_vidno(300, 2000, 50), 466);    // cut at the right: the middle of 300..632
    EXPECT_DOUBLE_EQ(w.stred_vidno(600, 2000, 50), 1300);   // what is left is too narrow
}

TEST(Kresba, OppositeWallOfAHollowSectionAndChannelBandsFromTheBack)
{
    aplikacia();
    Nc1Pohlad m;
    m.nastav_nc1(nc1("M", "SHS200", 1000, 200, 100, 6, 0, "BO\nh 300 50 20\nv 500 50 20\n"));
    const auto z = nakresli(m);
    const auto elipsy = std::count_if(z.begin(), z.end(), [](const Primitiv &p) {
        return p.druh == Druh::Elipsa && p.pero.style() == Qt::DashLine;
    });
    EXPECT_EQ(elipsy, 2); // the hole of h seen through v, the hole of v through h

    // Channel: in the view of flange o the web band 0..tw; from the back W - tw..W.
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\nBO\nv 400 100 18\n";
    for (const bool zozadu : {false, true}) {
        Nc1Pohlad u;
        u.nastav_zozadu(zozadu);
        u.nastav_nc1(nc1("U", "UPE200", 1000, 200, 80, 11, 6, bloky));
        const auto zu = nakresli(u);
        const Pas &o = u.pasy()[0];
        const double s = u.sx(), x = u.x0() + s * u.fx(391);
        bool najdene = false;
        for (const auto &p : zu) {
            if (p.druh == Druh::Ciara && p.pero.style() == Qt::DashLine && std::abs(p.body[0].x() - x) < 1e-6 &&
                p.body[0].y() >= o.top - 1e-6 && p.body[1].y() <= o.bottom + 1e-6) {
                const double y0 = zozadu ? 80 - 6 : 0, y1 = zozadu ? 80 : 6;
                EXPECT_NEAR(p.body[0].y(), o.top + s * y0, 1e-6) << zozadu;
                EXPECT_NEAR(p.body[1].y(), o.top + s * y1, 1e-6) << zozadu;
                najdene = true;
            }
        }
        EXPECT_TRUE(najdene) << zozadu;
    }
}
