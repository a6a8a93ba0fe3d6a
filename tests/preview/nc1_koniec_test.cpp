// End to end: NC1 texts written by the program's own NC1 writer load into the
// preview without a reader error and paint into an image and into a PDF, in
// both palettes, from the front and from the back.
#include "part/dxf_diery.h"
#include "preview/nc1_kreslenie.h"

#include "pomoc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace nc1_kreslenie;
using namespace dxf_diery;

namespace {

std::vector<std::pair<const char *, Vysledok>> diely()
{
    std::vector<std::pair<const char *, Vysledok>> out;

    Vysledok plech("P1", 1, "PL10*300", 600);
    plech.h = 300, plech.b = 10, plech.tf = 10, plech.tw = 10;
    plech.ak["v"] = {{0, 0, 0, 42}, {600, 0}, {600, 300, 0, -30}, {0, 300}};
    plech.ik["v"] = {{{200, 100}, {260, 100}, {260, 160}, {200, 160}}};
    Diera zavit("v", 100, 50, 16);
    zavit.zavit = true;
    Diera sikma("v", 400, 220, 14);
    sikma.slot = 40;
    sikma.slot_uhol = 30.0;
    Diera zahl("v", 500, 50, 18);
    zahl.zahlbenie = Zahlbenie{30, 6, 90};
    plech.diery = {Diera("v", 50, 250, 22), zavit, sikma, zahl};
    plech.ka = {OhybPlechu{0, 180, 600, 180, 90, 5.0}};
    out.emplace_back("plate", plech);

    Vysledok i("I1", 1, "HEB 300", 1000);
    i.h = 300, i.b = 300, i.tf = 19, i.tw = 11, i.r = 27;
    i.ak["v"] = {{0, 0}, {1000, 0}, {1000, 290}, {0, 290}};
    i.ak["o"] = {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}};
    i.ak["u"] = {{0, 144}, {1000, 144}, {1000, 155}, {0, 155}};
    i.diery = {Diera("v", 500, 100, 22), Diera("o", 200, 60, 22)};
    out.emplace_back("I with a cut-away flange", i);

    Vysledok u("U1", 1, "U 160", 500);
    u.h = 160, u.b = 65, u.tf = 10.5, u.tw = 7.5, u.r = 10.5;
    u.diery = {Diera("u", 400, 35, 14), Diera("o", 100, 35, 14), Diera("v", 100, 80, 18)};
    out.emplace_back("channel", u);

    const double D = 60.3, U = std::numbers::pi * D;
    Vysledok rura("R1", 1, "CHS 60.3x4", 800);
    rura.h = D, rura.b = D, rura.tf = 4, rura.tw = 4;
    Obrys plast{{0, 0}};
    for (int k = 0; k <= 24; ++k) {
        const double y = U * k / 24;
        plast.push_back({800 - 40 * (1 - std::cos(2 * std::numbers::pi * k / 24)) / 2, y}); // saddle end
    }
    plast.push_back({0, U});
    rura.ak["v"] = plast;
    rura.ik["v"] = {{{300, U / 2 - 20}, {380, U / 2 - 20}, {380, U / 2 + 20}, {300, U / 2 + 20}}};
    rura.diery = {Diera("v", 600, U / 4, 13), Diera("v", 650, 10, 13), Diera("v", 700, U / 2 + 10, 13)};
    out.emplace_back("tube with saddle and window", rura);

    Vysledok jakel("M1", 1, "SHS 100x5", 700);
    jakel.h = 100, jakel.b = 100, jakel.tf = 5, jakel.tw = 5, jakel.kod = "M";
    jakel.diery = {Diera("v", 100, 50, 18), Diera("o", 200, 50, 18), Diera("h", 300, 50, 18)};
    out.emplace_back("hollow section", jakel);
    return out;
}

int pocet_nepozadia(const QImage &img, const QColor &bg)
{
    int n = 0;
    for (int y = 0; y < img.height(); y += 2) {
        for (int x = 0; x < img.width(); x += 2) {
            n += img.pixelColor(x, y).rgb() != bg.rgb();
        }
    }
    return n;
}

} // namespace

TEST(Nc1Koniec, WriterPartsLoadAndPaintEverywhere)
{
    aplikacia();
    for (const auto &[meno, r] : diely()) {
        const QString text = nc1_text(r);
        for (const bool zozadu : {false, true}) {
            Nc1Pohlad w;
            w.resize(1200, 700);
            w.nastav_skratit(true);
            w.nastav_zozadu(zozadu);
            w.nastav_nc1(text);
            ASSERT_TRUE(w.model()) << meno;
            EXPECT_FALSE(w.model()->views.empty()) << meno;
            EXPECT_TRUE(w.chyby().isEmpty()) << meno << ": " << w.chyby().join("; ").toStdString();
            for (const bool tmava : {false, true}) {
                nastav_temu(tmava);
                QImage img(w.size(), QImage::Format_ARGB32);
                w.render(&img);
                EXPECT_GT(pocet_nepozadia(img, paleta().BG), 500) << meno << " dark " << tmava;
                QBuffer buf;
                buf.open(QIODevice::WriteOnly);
                {
                    QPdfWriter pdf(&buf);
                    pdf.setPageSize(QPageSize(QPageSize::A4));
                    pdf.setPageOrientation(QPageLayout::Landscape);
                    QPainter p;
                    ASSERT_TRUE(p.begin(&pdf));
                    TlacovaPaleta tlac;
                    w.nastav_tlac(true);
                    w.kresli_na(p, QRectF(0, 0, pdf.width(), pdf.height()));
                    w.nastav_tlac(false);
                    p.end();
                }
                EXPECT_GT(buf.size(), 1000) << meno;
                EXPECT_EQ(paleta().TMAVA, tmava);
                EXPECT_DOUBLE_EQ(paleta().PERO_K, 1.0);
            }
            nastav_temu(false);
        }
    }
}

TEST(Nc1Koniec, TubeHoleOfTheWriterLiesWhereTheShellViewDrawsIt)
{
    aplikacia();
    const auto d = diely();
    const QString text = nc1_text(d[3].second);
    Nc1Pohlad w;
    w.nastav_nc1(text);
    ASSERT_TRUE(w.model());
    ASSERT_EQ(w.model()->views.size(), 2u);
    // The hole at a quarter of the circumference lies on the bottom line of
    // the side view; turned by 90 degrees it lies at mid-height in front. A
    // hole beside the seam is seen in front at mid-height, one beside the
    // half of the circumference behind.
    const double R = 60.3 / 2;
    const auto &bok = w.model()->views[0].plast_diery;
    ASSERT_EQ(bok.size(), 3u);
    EXPECT_NEAR(bok[0].hz, 0, 0.05);
    EXPECT_NEAR(bok[1].hz, R - R * std::sin(20 / 60.3), 0.05);
    EXPECT_TRUE(bok[1].vidno);
    EXPECT_FALSE(bok[2].vidno);
    const auto &v90 = w.model()->views[1].plast_diery;
    ASSERT_EQ(v90.size(), 3u);
    EXPECT_NEAR(v90[0].hz, R, 0.05);
    EXPECT_TRUE(v90[0].vidno);
    // The window around the half of the circumference is hidden in the side view.
    EXPECT_FALSE(w.model()->views[0].plast_skryte.empty());
    // The saddle shortens the tube at the bottom and top lines, not at mid-height.
    double x_max = 0;
    for (const auto &p : w.model()->views[0].outlines.front().points) {
        x_max = std::max(x_max, p.x);
    }
    EXPECT_NEAR(x_max, 800, 0.5);
}

TEST(Nc1Koniec, CutAwayFlangeOfTheWriter)
{
    aplikacia();
    const auto d = diely();
    Nc1Pohlad w;
    w.nastav_nc1(nc1_text(d[1].second));
    EXPECT_EQ(w.bez_pasnic(), std::set<QString>{"u"});
    EXPECT_DOUBLE_EQ(w.posun_stojiny(), 10);
    w.nastav_vyber("v", 500, 100);
    EXPECT_EQ(*w.vyber(), (Vyber{"v", 500, 110}));
}

// The NC1 files kept with the reader's tests (other programs' output among
// them) load and paint from both sides without a failure escaping.
TEST(Nc1Koniec, StoredNc1FilesPaint)
{
    aplikacia();
    const QDir dir(QStringLiteral(ZV_SOURCE_DIR "/tests/services/dstv_draw/fixtures/nc1"));
    const QStringList subory = dir.entryList({"*.nc1", "*.NC1", "*.nc"}, QDir::Files);
    ASSERT_GE(subory.size(), 5);
    for (const QString &s : subory) {
        QFile f(dir.filePath(s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        for (const bool zozadu : {false, true}) {
            Nc1Pohlad w;
            w.resize(1000, 600);
            w.nastav_skratit(true);
            w.nastav_zozadu(zozadu);
            w.nastav_nc1(text);
            EXPECT_TRUE(w.model()) << s.toStdString();
            QImage img(w.size(), QImage::Format_ARGB32);
            w.render(&img);
            EXPECT_GT(pocet_nepozadia(img, paleta().BG), 100) << s.toStdString();
        }
    }
}
