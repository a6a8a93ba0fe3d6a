#include "readers/tekla/tekla_pohlad.h"

#include "pomocne.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;

namespace {

const QString SKRYTA = QStringLiteral("HIDDEN");
const QString OS = QStringLiteral("CENTER");

std::vector<Seg> obdlznik(double x0, double y0, double x1, double y1, const QString &typ = {})
{
    return {{x0, y0, x1, y0, typ}, {x1, y0, x1, y1, typ}, {x1, y1, x0, y1, typ}, {x0, y1, x0, y0, typ}};
}

struct Zlom
{
    bool zuby = false;
    double hore = 0.0; // how far the break lines stick out above the outline
    double dole = 0.0; // and below
};

// A 100 x 20 outline broken by a gap from 50 to 51, with an inner flange line.
std::shared_ptr<TPohlad> zlomeny(const Zlom &z)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    const double g0 = 50.0, g1 = 51.0;
    v->segs = {{0, 0, g0, 0, {}}, {g1, 0, 100, 0, {}},   {0, 20, g0, 20, {}}, {g1, 20, 100, 20, {}},
               {0, 0, 0, 20, {}}, {100, 0, 100, 20, {}}, {0, 1, g0, 1, {}},   {g1, 1, 100, 1, {}}};
    for (double g : {g0, g1}) {
        if (z.zuby) {
            v->segs.push_back({g, -z.dole, g, 9, {}});
            v->segs.push_back({g, 11, g, 20 + z.hore, {}});
            v->segs.push_back({g, 9, g + 0.5, 10, {}});
            v->segs.push_back({g + 0.5, 10, g, 11, {}});
        } else {
            v->segs.push_back({g, -z.dole, g, 20 + z.hore, {}});
        }
    }
    return v;
}

} // namespace

TEST(MeranyPohlad, RectangleHasNoBreaks)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(10, 5, 110, 25);
    const Pohlad11 p(v, 10.0);
    EXPECT_DOUBLE_EQ(p.X0, 10.0);
    EXPECT_DOUBLE_EQ(p.Y1, 25.0);
    EXPECT_TRUE(p.zlomy_k.empty());
    ASSERT_EQ(p.useky.size(), 1u);
    EXPECT_DOUBLE_EQ(p.useky[0].second, 1000.0);
    EXPECT_EQ(p.hlines, (std::vector<double>{0.0, 200.0}));
}

TEST(MeranyPohlad, BreakLayouts)
{
    struct Pripad
    {
        const char *nazov;
        Zlom z;
    };
    // Teeth and straight break lines, sticking out on both sides, on one side
    // or not at all: every one is a break and the view keeps the outline's height.
    const Pripad pripady[] = {
        {"zuby v obryse", {true, 0, 0}},           {"zuby von oboma smermi", {true, 1, 1}},
        {"zuby von len dole", {true, 0, 1.5}},     {"rovne ciary v obryse", {false, 0, 0}},
        {"rovne von oboma smermi", {false, 1, 1}}, {"rovne von len hore", {false, 1, 0}},
    };
    for (const Pripad &p : pripady) {
        const auto v = zlomeny(p.z);
        const TPohlad povodny = *v;
        const Pohlad11 m(v, 10.0);
        EXPECT_EQ(m.zlomy_k, (std::vector<double>{50.0, 51.0})) << p.nazov;
        EXPECT_DOUBLE_EQ(m.Y0, 0.0) << p.nazov;
        EXPECT_DOUBLE_EQ(m.Y1, 20.0) << p.nazov;
        EXPECT_DOUBLE_EQ(m.vyska, 200.0) << p.nazov;
        EXPECT_EQ(m.useky.size(), 2u) << p.nazov;
        const std::size_t zubov = p.z.zuby ? 4 : 0;
        EXPECT_EQ(m.segs.size(), povodny.segs.size() - zubov) << p.nazov;
        EXPECT_EQ(*v, povodny) << p.nazov; // the view record is never changed
        const Pohlad11 znova(v, 10.0);
        EXPECT_EQ(znova.segs, m.segs) << p.nazov;
        EXPECT_EQ(znova.Y1, m.Y1) << p.nazov;
    }
}

TEST(MeranyPohlad, GapsThatAreNoBreaks)
{
    // the top outline runs over the bottom gap
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = {{0, 0, 50, 0, {}},
               {51, 0, 100, 0, {}},
               {0, 20, 100, 20, {}},
               {0, 0, 0, 20, {}},
               {100, 0, 100, 20, {}}};
    EXPECT_TRUE(Pohlad11(v, 1.0).zlomy_k.empty());
    // a gap of 0.19 is no gap
    v->segs = {{0, 0, 50, 0, {}}, {50.19, 0, 100, 0, {}}, {0, 20, 50, 20, {}}, {50.19, 20, 100, 20, {}}};
    EXPECT_TRUE(Pohlad11(v, 1.0).zlomy_k.empty());
    // bridged by short lines
    v->segs = {{0, 0, 50, 0, {}},    {51, 0, 100, 0, {}},  {0, 20, 50, 20, {}},    {51, 20, 100, 20, {}},
               {50, 0, 50.5, 0, {}}, {50.5, 0, 51, 0, {}}, {50, 20, 50.5, 20, {}}, {50.5, 20, 51, 20, {}}};
    EXPECT_TRUE(Pohlad11(v, 1.0).zlomy_k.empty());
}

TEST(MeranyPohlad, ExtentsDimensionsAndHoleMarks)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(0, 0, 100, 20);
    v->segs.push_back({0, 10, 100, 10, OS});
    v->arcs = {{100, 10, 5, 350, 80}};
    v->koty = {Kota{100, {-0.6, 0}, {100, 0}, true, 30, {}}, Kota{100, {-0.7, 0}, {100, 0}, true, 30, {}},
               Kota{20, {0, 0}, {0, 20}, false, -10, {}}};
    SkupinaDier g;
    g.ciary = {{50, 5, 50, 7.99}, {60, 5, 60, 8}, {70, 5, 70.07, 8}};
    v->bolty = {g};
    const Pohlad11 p(v, 10.0);
    EXPECT_NEAR(p.X1, 105.0, 1e-12); // the arc's 0 degree point
    EXPECT_EQ(p.vod.size(), 1u);
    EXPECT_DOUBLE_EQ(p.vod[0].a.x, -6.0);
    EXPECT_EQ(p.zvi.size(), 1u);
    ASSERT_EQ(p.znacky.size(), 1u); // 29.9 mm long enters, 30 mm and slanted do not
    EXPECT_DOUBLE_EQ(p.znacky[0].x, 500.0);
    EXPECT_EQ(p.hlines, (std::vector<double>{0.0, 200.0})); // axis lines are no heights
}

TEST(MeranyPohlad, RealXFromTheDimensionChain)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(0, 0, 1139.85, 100);
    v->koty = {Kota{45, {0, 0}, {45, 0}, true, 110, {}}, Kota{1095, {45, 0}, {1139.85, 0}, true, 110, {}}};
    Pohlad11 p(v, 1.0);
    EXPECT_TRUE(p.nastav_x(std::vector<std::optional<double>>{0.0}, 1140.0).isEmpty());
    EXPECT_DOUBLE_EQ(*p.xr(1139.85), 1140.0);
    EXPECT_DOUBLE_EQ(*p.xr(45.0), 45.0);
    EXPECT_DOUBLE_EQ(*p.xr(600.0), 600.0);
    EXPECT_FALSE(p.xr(1200.0));

    // without dimensions the drawing is 2 mm short of the length
    v->segs = obdlznik(0, 0, 1138, 100);
    v->koty.clear();
    Pohlad11 q(v, 1.0);
    EXPECT_EQ(q.nastav_x(std::vector<std::optional<double>>{0.0}, 1140.0),
              QStringList{QStringLiteral("x=1140: kresba 1138.00 nesedí s kótami o 2.00 mm — použité kóty")});
    EXPECT_DOUBLE_EQ(*q.xr(1138.0), 1140.0);
    EXPECT_DOUBLE_EQ(*q.xr(0.0), 0.0);
    EXPECT_DOUBLE_EQ(*q.xr(569.0), 570.0);

    // rounded dimensions on an exact drawing: drawing plus shift
    EXPECT_TRUE(q.nastav_x(std::vector<std::optional<double>>{5.0}, 1140.0, false).isEmpty());
    EXPECT_DOUBLE_EQ(*q.xr(100.0), 105.0);
    EXPECT_TRUE(q.nastav_x(std::nullopt, 1140.0).isEmpty());
    EXPECT_FALSE(q.xr(100.0));
}

TEST(MeranyPohlad, RealHeightsSettleRoundedDimensionsByTheDrawing)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(0, 0, 300, 170);
    v->segs.push_back({0, 46.5, 300, 46.5, SKRYTA});
    v->segs.push_back({0, 123.5, 300, 123.5, SKRYTA});
    v->koty = {Kota{46, {0, 0}, {0, 46.5}, false, -10, {}}, Kota{77, {0, 46.5}, {0, 123.5}, false, -10, {}},
               Kota{46, {0, 123.5}, {0, 170}, false, -10, {}}};
    Pohlad11 p(v, 1.0);
    EXPECT_DOUBLE_EQ(*p.vyska_z_kot(), 169.0);
    p.kotva_vysky(170.0);
    EXPECT_NEAR(p.yr(46.5), 46.5, 1e-9);
    EXPECT_NEAR(p.yr(123.5), 123.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.vyska_r(), 170.0);
    EXPECT_DOUBLE_EQ(*p.vyska_z_kot(), 170.0); // the anchored top edge now
}

TEST(MeranyPohlad, HeightsWithoutDimensionsFollowTheScaleThenTheNominalSize)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(0, 0, 300, 15.044);
    Pohlad11 p(v, 10.0);
    EXPECT_DOUBLE_EQ(p.yr(0.03), 0.0);
    EXPECT_NEAR(p.yr(5.0), 50.0, 1e-9);
    p.kotva_vysky(150.0);
    EXPECT_DOUBLE_EQ(p.vyska_r(), 150.0);
    EXPECT_NEAR(p.yr(5.0), 5.0 * 150.0 / 15.044, 1e-9);
    p.kresba_presna = true;
    EXPECT_NEAR(p.vyska_r(), 150.02, 1e-9);
}

TEST(MeranyPohlad, ViewWithoutLinesHasNoExtents)
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("7"));
    v->segs = obdlznik(0, 0, 10, 10, SKRYTA);
    EXPECT_THROW(Pohlad11(v, 1.0), ChybaPohladu);
}

TEST(OtocenyPohlad, FourQuarterTurnsGiveTheViewBack)
{
    TPohlad v(QStringLiteral("3"));
    v.segs = {{1, 0, 0, 1, QStringLiteral("DASHED")}, {2, 3, 4, 5, {}}};
    v.arcs = {{0, 0, 5, 0, 90}};
    SkupinaDier g;
    g.kruhy = {{1, 2, 3, {}}};
    g.ciary = {{1, 2, 3, 4}};
    g.pocet_oblukov = 1;
    g.oblukyg = {{5, 6, 7}};
    g.id = 42;
    v.bolty = {g};
    v.koty = {Kota{30, {10, 0}, {40, 0}, true, 25, {}}, Kota{30, {0, 20}, {0, 50}, false, 7, {}}};
    v.znacky_dier_geo = {{QStringLiteral("D22"), 1.0, 2.0}};
    v.texty_odkaz = {{QStringLiteral("1"), 3.0, 4.0}};

    const TPohlad w = _otoc_pohlad(v);
    EXPECT_EQ(w.segs[0], (Seg{0, -1, 1, 0, QStringLiteral("DASHED")}));
    EXPECT_EQ(w.arcs[0], (Oblk{0, 0, 5, -90, 0}));
    EXPECT_EQ(w.koty[0], (Kota{30, {0, -40}, {0, -10}, false, 25, {}}));
    EXPECT_EQ(w.koty[1], (Kota{30, {20, 0}, {50, 0}, true, -7, {}}));
    EXPECT_EQ(w.texty_odkaz, v.texty_odkaz); // reference texts keep their points

    TPohlad st = v;
    for (int i = 0; i < 4; ++i)
        st = _otoc_pohlad(st);
    EXPECT_EQ(st.segs, v.segs);
    EXPECT_EQ(st.bolty, v.bolty);
    EXPECT_EQ(st.koty, v.koty);
    EXPECT_EQ(st.znacky_dier_geo, v.znacky_dier_geo);
    EXPECT_EQ(st.arcs[0], (Oblk{0, 0, 5, -360, -270}));
    EXPECT_EQ(v.segs[0], (Seg{1, 0, 0, 1, QStringLiteral("DASHED")})); // the given view is untouched
}

TEST(MeranyPohlad, BetweenDimensionedPlaces)
{
    struct Pripad
    {
        double druha;     // real value of the place drawn at 200
        double ocakavane; // real x at drawn 150
    };
    // the second place 10 mm off the drawing: linear between the places;
    // both within 1 mm of the drawing: the drawing
    for (const Pripad &p : {Pripad{210.0, 155.0}, Pripad{200.8, 150.0}}) {
        auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
        v->segs = obdlznik(0, 0, 1000, 50);
        v->koty = {Kota{100, {0, 0}, {100, 0}, true, 60, {}},
                   Kota{p.druha - 100, {100, 0}, {200, 0}, true, 60, {}},
                   Kota{1000 - p.druha, {200, 0}, {1000, 0}, true, 60, {}}};
        Pohlad11 m(v, 1.0);
        m.nastav_x(std::vector<std::optional<double>>{0.0}, 1000.0);
        EXPECT_NEAR(*m.xr(150.0), p.ocakavane, 1e-9) << p.druha;
        EXPECT_NEAR(*m.xr(200.2), p.druha, 1e-9) << p.druha; // within the node tolerance of 0.35
    }

    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    v->segs = obdlznik(0, 0, 300, 100);
    v->koty = {Kota{30, {0, 0}, {0, 10}, false, -5, {}}, Kota{25, {0, 10}, {0, 20}, false, -5, {}}};
    for (double s : {1.0, 4.0}) {
        const Pohlad11 m(v, s);
        EXPECT_NEAR(m.yr(14.0), 40.0, 1e-9) << s;            // 30 + 4 * 25 / 10, whatever the scale
        EXPECT_NEAR(m.yr(30.0), 55.0 + 10.0 * s, 1e-9) << s; // above the last place: its value plus the scale
    }
}
