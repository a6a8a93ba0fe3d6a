// Dimensions of a face view: the hole list, skew cuts, hole columns, material
// edges, arc centres, and what the dimension painters draw, read from a
// recording surface (ticks, texts, which labels are dropped at which scale).
#include "preview/nc1_kreslenie.h"

#include "pomoc.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cmath>

using namespace nc1_kreslenie;
using Druh = Primitiv::Druh;
using dstv_draw::model::Contour;

namespace {

FaceView pohlad_s(std::vector<Contour> ak, std::vector<Contour> ik = {}, double sirka = 200)
{
    FaceView v;
    v.face = "v";
    v.width = sirka;
    v.outlines = std::move(ak);
    v.cutouts = std::move(ik);
    return v;
}

Contour s_polomermi(const QString &kind, std::initializer_list<std::tuple<double, double, double>> body)
{
    Contour c{kind, "v", {}};
    for (const auto &[x, y, r] : body) {
        dstv_draw::model::ContourPoint p;
        p.x = x;
        p.y = y;
        p.radius = r;
        c.points.push_back(p);
    }
    return c;
}

QFont pismo()
{
    QFont f;
    f.setPointSizeF(8.5);
    return f;
}

// The dimensions of view i of the loaded part at sx = sy = s px/mm, the band's
// top at 0 and the part's start at x 0.
std::vector<Primitiv> koty(Nc1Pohlad &w, std::size_t i, double s = 1.0, double L = -1)
{
    ZaznamPlatno p;
    p.pismo(pismo());
    w.nastav_okraj(-100000, 100000);
    const FaceView &v = w.model()->views.at(i);
    w.koty(p, v, 0.0, 0, s * v.width, s, s, L < 0 ? w.model()->length : L);
    return p.zaznam;
}

std::size_t web(const Nc1Pohlad &w)
{
    for (std::size_t i = 0; i < w.model()->views.size(); ++i) {
        if (w.model()->views[i].face == "v") {
            return i;
        }
    }
    return 0;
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

const Primitiv *text(const std::vector<Primitiv> &z, const QString &t)
{
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Text && p.text == t) {
            return &p;
        }
    }
    return nullptr;
}

const QString PLECH_1200 = "AK\nv 0 0 0\n1200 0 0\n1200 200 0\n0 200 0\n";

} // namespace

TEST(Koty, HoleListTakesWholeCircleCutOutsAfterTheHoles)
{
    Hole a, b;
    a.x = 100;
    b.x = 300;
    b.hole_type = "m";
    struct Pripad
    {
        const char *meno;
        Contour ik;
        bool kruh;
    };
    const std::vector<Pripad> pripady{
        {"two half circles R15", s_polomermi("IK", {{235, 80, 15}, {265, 80, 15}, {235, 80, 0}}), true},
        {"square with corner radii", s_polomermi("IK", {{0, 3, 0}, {0, 17, 3}, {3, 20, 0}, {17, 20, 3}, {20, 17, 0},
                                                        {20, 3, 3}, {17, 0, 0}, {3, 0, 3}}),
         false},
        {"straight polygon", kontura("IK", "v", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}), false},
        {"d 0.8", s_polomermi("IK", {{0, 0, 0.4}, {0.8, 0, 0.4}}), false},
        {"d 1.0", s_polomermi("IK", {{0, 0, 0.5}, {1.0, 0, 0.5}}), true},
    };
    for (const Pripad &p : pripady) {
        FaceView v = pohlad_s({}, {p.ik});
        v.holes = {a, b};
        const auto d = diery_pohladu(v);
        ASSERT_EQ(d.size(), p.kruh ? 3u : 2u) << p.meno;
        EXPECT_EQ(d[0].x, 100) << p.meno;
        EXPECT_EQ(d[1].hole_type, "m") << p.meno; // marking holes stay
        if (p.kruh && p.meno[0] == 't') {
            EXPECT_EQ(d[2].face, "v");
            EXPECT_DOUBLE_EQ(d[2].x, 250);
            EXPECT_DOUBLE_EQ(d[2].y, 80);
            EXPECT_DOUBLE_EQ(d[2].diameter, 30);
            EXPECT_FALSE(d[2].slot);
            EXPECT_TRUE(d[2].hole_type.isEmpty());
        }
    }
    EXPECT_EQ(nazov_zavitu(16.0, false), "M16");
    EXPECT_EQ(nazov_zavitu(16.0, true), "M16 LH");
    EXPECT_EQ(nazov_zavitu(20.955, false), "G1/2");
    EXPECT_EQ(nazov_zavitu(20.955, true), "G1/2 LH");
    EXPECT_EQ(nazov_zavitu(4.826, false), "#10 UN");
    EXPECT_EQ(nazov_zavitu(7.3, false), "závit Ø7.3");
    EXPECT_EQ(nazov_zavitu(0.0, true), "");
}

TEST(Koty, SkewCutsAtThePartEnds)
{
    struct Pripad
    {
        const char *meno;
        std::vector<Contour> obrysy;
        // ext x, ext y, inn x, inn y, von per cut
        std::vector<std::array<double, 5>> rezy;
    };
    const std::vector<Pripad> pripady{
        {"none", {}, {}},
        {"rectangle", {kontura("AK", "v", {{0, 0}, {1200, 0}, {1200, 200}, {0, 200}})}, {}},
        {"end", {kontura("AK", "v", {{0, 0}, {1200, 0}, {1150, 200}, {0, 200}})}, {{1200, 0, 1150, 200, 1}}},
        {"end, closed", {kontura("AK", "v", {{0, 0}, {1200, 0}, {1150, 200}, {0, 200}, {0, 0}})},
         {{1200, 0, 1150, 200, 1}}},
        {"start from the closing edge", {kontura("AK", "v", {{30, 0}, {1200, 0}, {1200, 200}, {0, 200}})},
         {{0, 200, 30, 0, -1}}},
        {"parallelogram", {kontura("AK", "v", {{0, 0}, {1000, 0}, {1100, 200}, {100, 200}})},
         {{1100, 200, 1000, 0, 1}, {0, 0, 100, 200, -1}}},
        {"0.04 is vertical", {kontura("AK", "v", {{0, 0}, {0.04, 200}, {1000, 200}, {1000, 0}})}, {}},
        {"0.06 is a cut", {kontura("AK", "v", {{0, 0}, {0.06, 200}, {1000, 200}, {1000, 0}})},
         {{0, 0, 0.06, 200, -1}}},
        {"spanning edge once, at the start", {kontura("AK", "v", {{0, 0}, {1000, 200}, {0, 200}})},
         {{0, 0, 1000, 200, -1}}},
        {"same edge in two outlines",
         {kontura("AK", "v", {{0, 0}, {1200, 0}, {1150, 200}, {0, 200}}),
          kontura("AK", "v", {{0, 0}, {1200.001, 0}, {1150, 200}, {0, 200}})},
         {{1200, 0, 1150, 200, 1}}},
    };
    for (const Pripad &p : pripady) {
        const auto r = sikme_rezy(pohlad_s(p.obrysy));
        ASSERT_EQ(r.size(), p.rezy.size()) << p.meno;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_NEAR(r[i].ext.x, p.rezy[i][0], 0.01) << p.meno;
            EXPECT_DOUBLE_EQ(r[i].ext.y, p.rezy[i][1]) << p.meno;
            EXPECT_DOUBLE_EQ(r[i].inn.x, p.rezy[i][2]) << p.meno;
            EXPECT_DOUBLE_EQ(r[i].inn.y, p.rezy[i][3]) << p.meno;
            EXPECT_DOUBLE_EQ(r[i].von, p.rezy[i][4]) << p.meno;
        }
    }
    // An arc edge is never a cut, however slanted its chord.
    EXPECT_TRUE(sikme_rezy(pohlad_s({s_polomermi("AK", {{0, 0, 0}, {1000, 0, 300}, {950, 200, 0}, {0, 200, 0}})}))
                    .empty());
}

TEST(Koty, HoleColumnsArcCentresAndMaterialEdges)
{
    auto diery = [](std::initializer_list<std::pair<double, double>> xd) {
        std::vector<Hole> out;
        for (const auto &[x, d] : xd) {
            Hole h;
            h.x = x;
            h.y = out.size() * 10.0;
            h.diameter = d;
            out.push_back(h);
        }
        return out;
    };
    struct Pripad
    {
        std::vector<Hole> h;
        std::vector<double> x_stlpcov;
    };
    for (const Pripad &p : std::vector<Pripad>{{diery({{100.0, 22}, {100.5, 22}}), {100.0}},
                                              {diery({{100.0, 22}, {100.6, 22}}), {100.0, 100.6}},
                                              {diery({{100.0, 22}, {100.4, 22}, {100.8, 22}}), {100.0, 100.8}}}) {
        const auto s = stlpce_dier(p.h, 1.0);
        ASSERT_EQ(s.size(), p.x_stlpcov.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_DOUBLE_EQ(s[i].x_mm, p.x_stlpcov[i]);
        }
    }
    EXPECT_DOUBLE_EQ(stlpce_dier(diery({{50, 2}}), 1.0)[0].r, 3.0);
    EXPECT_DOUBLE_EQ(stlpce_dier(diery({{50, 2}, {50.2, 30}}), 1.0)[0].r, 15.0);

    // Centres: a quarter arc counter-clockwise, a radius under the half chord,
    // coinciding ends.
    const auto [cx, cy] = stred_obluka(10, 0, 0, 10, 10);
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    const auto [mx, my] = stred_obluka(0, 0, 10, 0, -2);
    EXPECT_DOUBLE_EQ(mx, 5);
    EXPECT_DOUBLE_EQ(my, 0);
    EXPECT_EQ(stred_obluka(3, 4, 3, 4, 5), (Dvojica{3, 4}));

    // Material edges: a slanted top edge, a vertical edge on the line, no reach.
    const FaceView v = pohlad_s({kontura("AK", "v", {{0, 0}, {1000, 0}, {1000, 100}, {0, 200}})});
    const auto [d0, h0] = y_materialu(v, 500);
    EXPECT_DOUBLE_EQ(d0, 0);
    EXPECT_DOUBLE_EQ(h0, 150);
    EXPECT_EQ(y_materialu(v, 1000), (Dvojica{0, 100}));
    EXPECT_EQ(y_materialu(v, 2000), (Dvojica{0, 200}));
}

TEST(Koty, PrimitivesAndTheNominalWidth)
{
    ZaznamPlatno p;
    p.pismo(pismo());
    Nc1Pohlad::ciarka(p, 100, 50);
    ASSERT_EQ(p.zaznam.size(), 1u);
    EXPECT_EQ(p.zaznam[0].body, (std::vector<QPointF>{{96.5, 53.5}, {103.5, 46.5}}));
    // The running value is drawn turned, its end 4 px under the line.
    Nc1Pohlad::text_zvisle(p, 200, 300, "1250");
    const QFontMetrics fm(pismo());
    const Primitiv &t = p.zaznam.back();
    ASSERT_EQ(t.druh, Druh::Text);
    const QPointF o = t.transform.map(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(o.x(), 200 + fm.ascent() / 2.0 - 1);
    EXPECT_DOUBLE_EQ(o.y(), 300 + 4 + fm.horizontalAdvance("1250"));
    const QPointF koniec = t.transform.map(QPointF(fm.horizontalAdvance("1250"), 0));
    EXPECT_NEAR(koniec.y(), 304, 1e-9); // the text runs upwards
    EXPECT_NEAR(koniec.x(), o.x(), 1e-9);

    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "HEB300", 1000, 300, 150, 19, 11, "AK\nv 0 0 0\n1000 0 0\n1000 290 0\n0 290 0\n"));
    FaceView o_ = pohlad_s({}, {}, 140);
    o_.face = "o";
    EXPECT_DOUBLE_EQ(w.menovita_sirka(o_), 150);
    EXPECT_DOUBLE_EQ(w.menovita_sirka(pohlad_s({}, {}, 290)), 300);
    w.nastav_nc1(nc1("I", "HEB300", 1000, 300, 0, 19, 11, "AK\nv 0 0 0\n1000 0 0\n1000 290 0\n0 290 0\n"));
    EXPECT_DOUBLE_EQ(w.menovita_sirka(o_), 140);
}

TEST(Koty, RunningAndChainDimensionsOfAPlainWeb)
{
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200));
    const double yd = 200 + 12;
    auto z = koty(w, 0);
    // Running: a circle on the start, the values 0 and 1200, a tick at 1200 only.
    int kruhy = 0, ciarky_0 = 0, ciarky_L = 0;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Elipsa && p.body[0] == QPointF(0, yd) && p.rx == 3.0) {
            ++kruhy;
        }
        if (p.druh == Druh::Ciara && p.body[0] == QPointF(-3.5, yd + 3.5)) {
            ++ciarky_0;
        }
        if (p.druh == Druh::Ciara && p.body[0] == QPointF(1200 - 3.5, yd + 3.5)) {
            ++ciarky_L;
        }
    }
    EXPECT_EQ(kruhy, 1);
    EXPECT_EQ(ciarky_0, 0);
    EXPECT_EQ(ciarky_L, 1);
    EXPECT_TRUE(texty(z).contains("0"));
    EXPECT_TRUE(texty(z).contains("1200"));
    EXPECT_TRUE(text(z, "200")); // the plate height, left of the plate

    w.nastav_koty_x("retaz");
    z = koty(w, 0);
    const Primitiv *t = text(z, "1200");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->body[0].y(), yd - 3); // above the line
    EXPECT_FALSE(texty(z).contains("0"));
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const Primitiv &p) { return p.druh == Druh::Elipsa; }), 0);
}

TEST(Koty, PositionsMergeAndRunningValuesGiveWay)
{
    const QFontMetrics fm(pismo());
    const int h = fm.height();
    // Holes at x h/2 and h+1 (the first too near the start for its value), two
    // holes merging into one position, one merging with the end, one beyond it.
    const QString bloky = PLECH_1200 + QString("BO\nv %1 50 10\nv %2 60 10\nv 600.001 70 10\nv 600.004 40 10\n"
                                               "v 1199.996 50 10\nv 1200.02 50 10\nv 1195 80 10\n")
                                           .arg(h / 2)
                                           .arg(h + 1);
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, bloky));
    const auto z = koty(w, 0, 1.0, 1200);
    const QStringList t = texty(z);
    EXPECT_FALSE(t.contains(QString::number(h / 2)));
    EXPECT_TRUE(t.contains(QString::number(h + 1)));
    EXPECT_TRUE(t.contains("600"));
    EXPECT_FALSE(t.contains("600.01"));
    EXPECT_FALSE(t.contains("1195")); // 5 px before the end
    EXPECT_FALSE(t.contains("1200.02"));
    EXPECT_EQ(t.count("1200"), 1);
    // The position 600 starts its extension line 3 px under the hole at y 40.
    const double yd = 212;
    bool nasiel = false;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Ciara && p.body[0].x() == 600 && p.body[1] == QPointF(600, yd + 6)) {
            EXPECT_DOUBLE_EQ(p.body[0].y(), 200 - 40 + 3);
            nasiel = true;
        }
    }
    EXPECT_TRUE(nasiel);
    // A tick stays at 1195 without its value.
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [&](const Primitiv &p) {
        return p.druh == Druh::Ciara && p.body[0] == QPointF(1195 - 3.5, yd + 3.5);
    }));
}

TEST(Koty, ChainValuesAlternateAboveAndBelow)
{
    // Positions 0, 10, 20, 30 at 1 px/mm: values of 10 mm do not fit side by side.
    Nc1Pohlad w;
    w.nastav_koty_x("retaz");
    w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\nv 10 50 5\nv 20 50 5\nv 30 50 5\n"));
    const auto z = koty(w, 0);
    std::vector<double> y10;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Text && p.text == "10") {
            y10.push_back(p.body[0].y());
        }
    }
    const double yd = 212;
    ASSERT_GE(y10.size(), 2u);
    EXPECT_DOUBLE_EQ(y10[0], yd - 3);
    EXPECT_DOUBLE_EQ(y10[1], yd + 13);
    EXPECT_TRUE(text(z, "1170"));
}

TEST(Koty, HoleLabelsOnePerGroup)
{
    struct Pripad
    {
        const char *meno;
        QString bo;
        QStringList labels;
    };
    const std::vector<Pripad> pripady{
        {"four alike", "v 100 50 22\nv 200 50 22\nv 300 50 22\nv 400 50 22\n", {"4× Ø22"}},
        {"22 and 22.04 together", "v 100 50 22\nv 200 50 22.04\n", {"2× Ø22"}},
        {"22.04 and 22.06 apart", "v 100 50 22.04\nv 200 50 22.06\n", {"Ø22.04", "Ø22.06"}},
        {"slot", "v 100 50 18 0l 40 0 0\n", {"Ø18  ovál +40"}},
        {"blind hole", "v 100 50 12 8\n", {"Ø12 hĺbka 8"}},
        {"countersink", "v 100 50s 18 5 0 0 90\n", {"Ø18×90°"}},
        {"left threads", "v 100 50l 16\nv 200 50l 16\n", {"2× M16 LH"}},
        {"pipe thread", "v 100 50g 20.955\n", {"G1/2"}},
        {"marking", "v 100 50m 5\n", {}},
    };
    for (const Pripad &p : pripady) {
        Nc1Pohlad w;
        w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\n" + p.bo));
        ASSERT_TRUE(w.chyby().isEmpty()) << p.meno << w.chyby().join(";").toStdString();
        const auto z = koty(w, 0);
        QStringList najdene;
        for (const QString &t : texty(z)) {
            if (t.contains("Ø") || t.contains("M16") || t.startsWith("G")) {
                najdene << t;
            }
        }
        EXPECT_EQ(najdene, p.labels) << p.meno;
    }
    // The slot's label stands up and right of its far end at x 140.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\nv 100 50 18 0l 40 0 0\n"));
    const auto z = koty(w, 0);
    const Primitiv *t = text(z, "Ø18  ovál +40");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->body[0].x(), 140 + 9 + 3);
    EXPECT_DOUBLE_EQ(t->body[0].y(), 150 - 9 - 2);
    EXPECT_TRUE(text(z, "140")); // both ends are x positions
}

TEST(Koty, YChainsPerColumn)
{
    auto chain_texts = [](const QString &bo, double s = 1.0) {
        Nc1Pohlad w;
        w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\n" + bo));
        return texty(koty(w, 0, s));
    };
    // Link values rounded half to even on the stored value.
    auto t = chain_texts("v 600 40.125 10\nv 600 120.5 10\n");
    EXPECT_TRUE(t.contains("40.12"));
    EXPECT_TRUE(t.contains("80.38"));
    EXPECT_TRUE(t.contains("79.5"));
    t = chain_texts("v 600 40.375 10\n");
    EXPECT_TRUE(t.contains("40.38"));
    // Links under 11 px carry no value; a column whose links are all short has no chain.
    t = chain_texts("v 600 100 10\n", 0.1);
    EXPECT_FALSE(t.contains("100"));
    // Equal columns: the second repeats the first within 250 px.
    t = chain_texts("v 300 70 10\nv 500 70 10\n");
    EXPECT_EQ(t.count("70"), 1);
    EXPECT_EQ(t.count("130"), 1);
    t = chain_texts("v 300 70 10\nv 560 70 10\n");
    EXPECT_EQ(t.count("70"), 2);
    // Of three equal columns at 0, 200 and 300 px apart the first and third get chains.
    t = chain_texts("v 300 70 10\nv 500 70 10\nv 600 70 10\n");
    EXPECT_EQ(t.count("130"), 2);
    // A slanted plate: the chain ends at the slanted edge.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, "AK\nv 0 0 0\n1000 0 0\n1000 100 0\n0 200 0\nBO\nv 500 50 10\n"));
    t = texty(koty(w, 0));
    EXPECT_TRUE(t.contains("100")); // 150 - 50
}

TEST(Koty, ChainSideAndCollisions)
{
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\nv 20 70 10\n"));
    ZaznamPlatno p;
    p.pismo(pismo());
    const FaceView &v = w.model()->views[0];
    const Mapa tx = [](double x) { return x; };
    const Mapa ty = [](double y) { return 200 - y; };
    const QFontMetrics fm(pismo());
    const auto diery = diery_pohladu(v);
    auto xd_retaze = [&](double lavy, double pravy) -> std::optional<double> {
        p.zaznam.clear();
        w.nastav_okraj(lavy, pravy);
        w.koty_y(p, v, tx, ty, 1.0, fm, diery);
        for (const Primitiv &q : p.zaznam) {
            if (q.druh == Druh::Ciara && q.body[0].x() == q.body[1].x()) {
                return q.body[0].x();
            }
        }
        return std::nullopt;
    };
    // Room on the left: the chain stands at X - r - 8.
    EXPECT_EQ(xd_retaze(-1000, 1000), 20 - 5 - 8);
    // Texts too near the left edge: it goes to the right side.
    EXPECT_EQ(xd_retaze(0, 1000), 20 + 5 + 8);
    // Neither side fits: it stays left, and is drawn when its line lies inside.
    EXPECT_EQ(xd_retaze(7, 40), 7);
    EXPECT_EQ(xd_retaze(7.5, 40), std::nullopt);
    // A hole column blocks the next one when the chain would start within 4 px of its holes.
    Nc1Pohlad w2;
    w2.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\nv 300 70 10\nv 330 60 10\n"));
    const QStringList t = texty(koty(w2, 0));
    EXPECT_TRUE(t.contains("130"));
    EXPECT_FALSE(t.contains("140"));
}

TEST(Koty, NotchDepths)
{
    struct Pripad
    {
        const char *meno;
        QString ak;
        QStringList hlbky;
        double s = 1.0;
    };
    const QString o = "AK\nu 0 0 0\n1000 0 0\n1000 150 0\n0 150 0\n";
    const std::vector<Pripad> pripady{
        {"notch 25 from y 0", "AK\no 0 0 0\n400 0 0\n400 25 0\n460 25 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n",
         {"25"}},
        {"notch 125 from y 0, measured from 150",
         "AK\no 0 0 0\n400 0 0\n400 125 0\n460 125 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n", {"25"}},
        {"half width from y 0", "AK\no 0 0 0\n400 0 0\n400 75 0\n460 75 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n",
         {"75"}},
        {"rounded notch", "AK\no 0 0 0\n400 0 5\n400 25 5\n460 25 5\n460 0 5\n1000 0 0\n1000 150 0\n0 150 0\n", {}},
        {"two of the same depth",
         "AK\no 0 0 0\n100 0 0\n100 25 0\n160 25 0\n160 0 0\n400 0 0\n400 25 0\n460 25 0\n460 0 0\n1000 0 0\n1000 "
         "150 0\n0 150 0\n",
         {"25"}},
        {"too short at the scale",
         "AK\no 0 0 0\n400 0 0\n400 25 0\n460 25 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n", {}, 0.4},
        {"overlapping labels",
         "AK\no 0 0 0\n400 0 0\n400 20 0\n401 21 0\n460 21 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n", {"20"}},
    };
    for (const Pripad &p : pripady) {
        Nc1Pohlad w;
        w.nastav_nc1(nc1("I", "HEB150", 1000, 150, 150, 10, 7, p.ak + o));
        ASSERT_EQ(w.model()->views[0].face, "o");
        ZaznamPlatno z;
        z.pismo(pismo());
        const FaceView &v = w.model()->views[0];
        const double s = p.s;
        w.koty_vyrezov(z, v, [s](double x) { return s * x; }, [s](double y) { return s * y; }, QFontMetrics(pismo()));
        EXPECT_EQ(texty(z.zaznam), p.hlbky) << p.meno;
    }
    // Thirteen corners at thirteen depths: the twelve leftmost are considered.
    QString ak = "AK\no 0 0 0\n";
    for (int i = 0; i < 13; ++i) {
        ak += QString("%1 0 0\n%1 %2 0\n%3 %2 0\n%3 0 0\n").arg(50 + 70 * i).arg(10 + i * 2).arg(80 + 70 * i);
    }
    ak += "1000 0 0\n1000 150 0\n0 150 0\n";
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "HEB150", 1000, 150, 150, 10, 7, ak + o));
    ZaznamPlatno z;
    z.pismo(pismo());
    w.koty_vyrezov(z, w.model()->views[0], [](double x) { return 3 * x; }, [](double y) { return 3 * y; },
                   QFontMetrics(pismo()));
    EXPECT_EQ(texty(z.zaznam).size(), 12);
    EXPECT_FALSE(texty(z.zaznam).contains("34"));
    // Plates never get them.
    Nc1Pohlad pl;
    pl.nastav_nc1(nc1("B", "PL10", 1000, 150, 10, 10, 10,
                      "AK\nv 0 0 0\n400 0 0\n400 25 0\n460 25 0\n460 0 0\n1000 0 0\n1000 150 0\n0 150 0\n"));
    EXPECT_FALSE(texty(koty(pl, 0)).contains("25"));
}

TEST(Koty, SkewCutAnglesArrowsAndOffsets)
{
    // A profile start cut from (0, 0) to (30, 200): 8.53° and the offset 30;
    // the inner corner is no x position of its own.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "HEB200", 1000, 200, 200, 10, 7, "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n30 200 0\n"));
    auto z = koty(w, web(w));
    EXPECT_TRUE(text(z, "8.53°"));
    EXPECT_TRUE(text(z, "30"));
    int tick30 = 0;
    for (const Primitiv &p : z) {
        tick30 += p.druh == Druh::Ciara && p.body[0] == QPointF(30 - 3.5, 212 + 3.5);
    }
    EXPECT_EQ(tick30, 0);
    // A plate: the same corner is a position; no offset dimension; 45° from the vertical.
    Nc1Pohlad pl;
    pl.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n200 200 0\n"));
    z = koty(pl, 0);
    EXPECT_TRUE(text(z, "45.00°"));
    struct Pripad
    {
        QString ak;
        const char *uhol;
    };
    for (const Pripad &p : {Pripad{"AK\nv 0 0 0\n1000 0 0\n1000 200 0\n30 200 0\n", "8.53°"},
                            Pripad{"AK\nv 0 0 0\n1000 0 0\n1000 30 0\n200 30 0\n0 0 0\n", "8.53°"}}) {
        Nc1Pohlad q;
        q.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, p.ak));
        EXPECT_TRUE(text(koty(q, 0), p.uhol)) << p.ak.toStdString();
    }

    // The arc and arrows: reference (0, +1), edge direction (0.6, 0.8) on the device.
    FaceView v = pohlad_s({kontura("AK", "v", {{0, 0}, {1000, 0}, {1000, 40}, {30, 40}})});
    Nc1Pohlad b;
    b.nastav_nc1(nc1("B", "PL10", 1000, 200, 10, 10, 10, PLECH_1200));
    ZaznamPlatno zp;
    zp.pismo(pismo());
    b.uhly_rezov(zp, v, [](double x) { return x; }, [](double y) { return y; }, QFontMetrics(pismo()), true, 0, 200,
                 212);
    const auto arc = std::find_if(zp.zaznam.begin(), zp.zaznam.end(), [](const Primitiv &p) { return p.druh == Druh::Obluk; });
    ASSERT_NE(arc, zp.zaznam.end());
    EXPECT_EQ(arc->a, -1440);
    EXPECT_EQ(arc->b, 589);
    EXPECT_DOUBLE_EQ(arc->ramcek.width(), 36); // radius 18 for an edge of 50 px
    std::vector<QPointF> smery;
    for (const Primitiv &p : zp.zaznam) {
        if (p.druh == Druh::Vypln && p.body.size() == 4) {
            const QPointF hrot = p.body[0], zaklad = (p.body[1] + p.body[2]) / 2;
            smery.push_back((hrot - zaklad) / 6.0);
        }
    }
    ASSERT_EQ(smery.size(), 2u);
    EXPECT_NEAR(smery[0].x(), -1, 1e-9);
    EXPECT_NEAR(smery[0].y(), 0, 1e-9);
    EXPECT_NEAR(smery[1].x(), 0.8, 1e-9);
    EXPECT_NEAR(smery[1].y(), -0.6, 1e-9);
    // Too short on the device: nothing.
    zp.zaznam.clear();
    b.uhly_rezov(zp, v, [](double x) { return x * 0.198; }, [](double y) { return y * 0.198; }, QFontMetrics(pismo()),
                 true, 0, 200, 212);
    EXPECT_TRUE(zp.zaznam.empty());
}

TEST(Koty, RadiusLabels)
{
    struct Pripad
    {
        const char *meno;
        QString kod;
        std::vector<Contour> ak, ik;
        QStringList labels;
        double sirka = 200;
    };
    const Contour zaoblene = s_polomermi("AK", {{18, 0, 0}, {482, 0, 18}, {500, 18, 0}, {500, 182, 18}, {482, 200, 0},
                                                {18, 200, 18}, {0, 182, 0}, {0, 18, 18}});
    Contour zaoblene_cw = zaoblene;
    std::reverse(zaoblene_cw.points.begin(), zaoblene_cw.points.end());
    // Reversed: each radius now belongs to the edge that starts at its point.
    for (std::size_t i = 0; i < zaoblene_cw.points.size(); ++i) {
        zaoblene_cw.points[i].radius = zaoblene.points[zaoblene.points.size() - 1 - ((i + 1) % 8)].radius;
    }
    const std::vector<Pripad> pripady{
        {"rounded plate", "B", {zaoblene}, {}, {"R18", "R18", "R18", "R18"}},
        {"clockwise plate", "B", {zaoblene_cw}, {}, {"R18", "R18", "R18", "R18"}},
        {"radius 0.4", "B", {s_polomermi("AK", {{0, 0, 0}, {100, 0, 0.4}, {100.5, 0.5, 0}, {0, 200, 0}})}, {}, {}},
        {"radius 0.5", "B", {s_polomermi("AK", {{0, 0, 0}, {100, 0, 0.5}, {100.5, 0.5, 0}, {0, 200, 0}})}, {}, {"R0.5"}},
        {"circle cut-out", "B", {}, {s_polomermi("IK", {{235, 80, 15}, {265, 80, 15}})}, {}},
        {"split arc", "B", {}, {s_polomermi("IK", {{0, 0, 0}, {100, 0, 50}, {150, 50, 50}, {100, 100, 0}})}, {"R50"}},
        {"relief beyond a profile's band", "I", {s_polomermi("AK", {{0, 0, 0}, {100, 200, -3}, {106, 200, 0}, {0, 100, 0}})},
         {}, {}},
        {"the same on a plate", "B", {s_polomermi("AK", {{0, 0, 0}, {100, 200, -3}, {106, 200, 0}, {0, 100, 0}})}, {},
         {"R3"}},
    };
    for (const Pripad &p : pripady) {
        Nc1Pohlad w;
        w.nastav_nc1(nc1(p.kod, "X", 1000, 200, 100, 10, 10, PLECH_1200));
        ZaznamPlatno z;
        z.pismo(pismo());
        w.popisy_r(z, pohlad_s(p.ak, p.ik, p.sirka), [](double x) { return x; }, [](double y) { return 300 - y; },
                   QFontMetrics(pismo()));
        EXPECT_EQ(texty(z.zaznam), p.labels) << p.meno;
    }
    // Each label of the rounded plate stands outside its corner.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL", 1000, 200, 10, 10, 10, PLECH_1200));
    ZaznamPlatno z;
    z.pismo(pismo());
    w.popisy_r(z, pohlad_s({zaoblene}), [](double x) { return x; }, [](double y) { return 300 - y; },
               QFontMetrics(pismo()));
    for (const Primitiv &p : z.zaznam) {
        if (p.druh == Druh::Ciara) {
            const QPointF d = p.body[1] - p.body[0];
            EXPECT_NEAR(std::hypot(d.x(), d.y()), 14, 1e-9);
            const double xm = p.body[0].x(), ym = 300 - p.body[0].y();
            EXPECT_TRUE((xm < 18 || xm > 482) && (ym < 18 || ym > 182)) << xm << " " << ym;
        }
    }
}

TEST(Koty, OverallPlateHeightAndViewHeight)
{
    // A gusset whose tip is at the right end.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("B", "PL10", 600, 187.5, 10, 10, 10, "AK\nv 0 0 0\n600 0 0\n600 187.5 0\n"));
    auto z = koty(w, 0);
    ASSERT_TRUE(text(z, "187.5"));
    const double y_top = w.model()->views[0].width - 187.5;
    bool hore = false;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Ciara && p.body[0] == QPointF(600 - 3, y_top)) {
            EXPECT_DOUBLE_EQ(p.body[1].x(), -16 - 6);
            hore = true;
        }
    }
    EXPECT_TRUE(hore);
    // Under 11 px nothing, at 11 px drawn.
    for (const auto &pripad : {std::pair{10.9 / 187.5, false}, std::pair{11.0 / 187.5, true}}) {
        const double s = pripad.first; // captured below: no structured binding
        const bool je = pripad.second;
        ZaznamPlatno p;
        p.pismo(pismo());
        w.celkova_vyska_plechu(p, [s](double x) { return s * x; }, [s](double y) { return -s * y; },
                               QFontMetrics(pismo()), vrcholy(w.model()->views[0]), "v");
        EXPECT_EQ(!p.zaznam.empty(), je) << s;
    }
    // A profile web without holes gets the view height, from the header when smaller.
    Nc1Pohlad pr;
    pr.nastav_nc1(nc1("I", "HEB300", 1000, 290, 300, 19, 11, "AK\nv 0 0 0\n1000 0 0\n1000 300 0\n0 300 0\n"));
    EXPECT_TRUE(text(koty(pr, web(pr)), "290"));
    pr.nastav_nc1(nc1("I", "HEB300", 1000, 300, 300, 19, 11,
                      "AK\nv 0 0 0\n1000 0 0\n1000 300 0\n0 300 0\nBO\nv 500 150 22\n"));
    EXPECT_FALSE(text(koty(pr, web(pr)), "300"));
}

TEST(Koty, OffsetTextsAndChainEndsNearEdges)
{
    // A profile end cut whose inner corner lies higher on the device: the offset
    // stands above the view and is centred once there is room for it.
    Nc1Pohlad w;
    w.nastav_nc1(nc1("I", "HEB200", 1000, 200, 200, 10, 7, "AK\nv 0 0 0\n1000 0 0\n900 200 0\n0 200 0\n"));
    const FaceView &v = w.model()->views.at(web(w));
    for (const auto &pripad : {std::pair{1.0, true}, std::pair{0.1, false}}) {
        const double s = pripad.first; // captured below: no structured binding
        const bool centred = pripad.second;
        ZaznamPlatno p;
        p.pismo(pismo());
        const double bot = 200 * s;
        w.uhly_rezov(p, v, [s](double x) { return s * x; }, [s, bot](double y) { return bot - s * y; },
                     QFontMetrics(pismo()), false, 0, bot, bot + 12);
        const Primitiv *t = text(p.zaznam, "100");
        ASSERT_TRUE(t) << s;
        const double w100 = QFontMetrics(pismo()).horizontalAdvance("100");
        EXPECT_DOUBLE_EQ(t->body[0].y(), -7 - 3);
        EXPECT_DOUBLE_EQ(t->body[0].x(), centred ? 950 - w100 / 2 : 90 - 4 - w100) << s;
        // The web stands beside the side view and the end cut's outer corner
        // (1000, 0) on the band's lower edge: its angle text goes left of it.
        const Primitiv *u = text(p.zaznam, "26.57°");
        ASSERT_TRUE(u);
        EXPECT_DOUBLE_EQ(u->body[0].x(), 1000 * s - 9 - QFontMetrics(pismo()).horizontalAdvance("26.57°"));
        EXPECT_DOUBLE_EQ(u->body[0].y(), bot + QFontMetrics(pismo()).ascent() + 2);
    }
    // A hole 0.03 mm above the lower edge: the chain starts at the edge and its
    // first extension line stops 1 px before the hole's circle.
    Nc1Pohlad h;
    h.nastav_nc1(nc1("B", "PL10", 1200, 200, 10, 10, 10, PLECH_1200 + "BO\nv 600 0.03 20\nv 600 100 20\n"));
    const auto z = koty(h, 0);
    const double X = 600, r = 10, yd_hrana = 200;
    bool nasiel = false;
    for (const Primitiv &p : z) {
        if (p.druh == Druh::Ciara && p.body[0].y() == yd_hrana && p.body[1].y() == yd_hrana &&
            p.body[0].x() == X - r - 8 - 6) {
            EXPECT_DOUBLE_EQ(p.body[1].x(), X - r - 1);
            nasiel = true;
        }
    }
    EXPECT_TRUE(nasiel);
    EXPECT_TRUE(texty(z).contains("100"));
}
