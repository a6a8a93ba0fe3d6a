// The profile view model built from hand-made HiCAD-style view blocks in memory.
#include "pomocne.h"

#include <gtest/gtest.h>

using namespace test_pohlad;

namespace {

const QString ANS = QStringLiteral("_ANS0001_");

Pohlad_ postav(const std::vector<Prvok> &e, bool obluky_diery = true, std::vector<Kota> koty = {})
{
    PamatBlokov d;
    d.pridaj(ANS, e);
    return Pohlad_(d, zaznam(QStringLiteral("1"), std::move(koty), {}), ANS, obluky_diery);
}

// Plate-like view 0..400 by 0..100 on LE_ALL plus the given entities.
Pohlad_ s_obdlznikom(std::vector<Prvok> e, bool obluky_diery = true)
{
    std::vector<Prvok> v = obdlznik(0, 0, 400, 100);
    v.insert(v.end(), e.begin(), e.end());
    return postav(v, obluky_diery);
}

Prvok s_typom(Prvok e, const QString &lt)
{
    e.typ_ciary = lt;
    return e;
}

} // namespace

TEST(ViewModel, LinesOnlyExtentsAndHeights)
{
    const Pohlad_ p = postav({L(5, 10, 305, 10), L(305, 10, 305, 70), L(305, 70, 5, 70), L(5, 70, 5, 10),
                              L(100, 80, 120, 80), L(0, 75, 3, 75), L(50, 20.001 + 10, 100, 30.001)});
    EXPECT_EQ(p.x0, 0.0);
    EXPECT_EQ(p.x1, 305.0);
    EXPECT_EQ(p.y0, 10.0);
    EXPECT_EQ(p.y1, 70.0); // the 20 long line at 80 is no long horizontal line
    EXPECT_EQ(p.vyska, 60.0);
    EXPECT_EQ(p.hlines, (std::vector<double>{0.0, 20.0, 60.0}));
    EXPECT_TRUE(p.hlines_skryte.empty());
    ASSERT_EQ(p.obrys.size(), 7u); // all on layer "0", in entity order
    EXPECT_EQ(p.obrys[1], (Segment{305, 10, 305, 70, "0"}));
    EXPECT_TRUE(p.zlomy.empty());
    EXPECT_EQ(p.useky, (std::vector<UsekX>{{0.0, 305.0}}));
    EXPECT_EQ(p.usek(-0.6), 0);
    EXPECT_EQ(p.usek(305.6), 0);
    EXPECT_EQ(p.usek(-0.61), std::nullopt);
    EXPECT_EQ(p.usek(305.61), std::nullopt);
}

TEST(ViewModel, LayersLinetypesAndDegenerateEntities)
{
    const Pohlad_ p = s_obdlznikom({
        L(-50, 50, 500, 50, QStringLiteral("dim_1")),                 // dimension layer: nothing
        ARC(-100, 50, 10, 90, 270, QStringLiteral("Txt")),            // text layer: no extents
        s_typom(L(-30, 40, 600, 40), QStringLiteral("Center2")),      // axis line: no edge
        s_typom(ARC(420, 50, 10, 270, 90), QStringLiteral("CENTER")), // an axis arc still widens
        s_typom(L(-20, 45, 420, 45), QStringLiteral("DASH DOT")),     // a blank: no axis line
        L(200, 60, 200, 60),                                          // zero length: dropped
    });
    EXPECT_EQ(p.x0, -20.0);
    EXPECT_EQ(p.x1, 430.0);
    EXPECT_EQ(p.hlines, (std::vector<double>{0.0, 45.0, 100.0}));
    for (const Segment &s : p.obrys)
        EXPECT_FALSE(s.x1 == 200 && s.y1 == 60);
}

TEST(ViewModel, PolylinesAndZigZagBreaks)
{
    // a bulged polyline adds its chords, a closed one its closing chord
    Pohlad_ p = s_obdlznikom({PL({{10, 10, 0.5}, {30, 10, 0}, {30, 30, 0}}, true, "LE_ALL")});
    int chordy = 0;
    for (const Segment &s : p.obrys)
        if (s.x1 == 30 && s.y1 == 30 && s.x2 == 10 && s.y2 == 10)
            ++chordy;
    EXPECT_EQ(chordy, 1);
    EXPECT_TRUE(p.tvar.contains(QStringLiteral("šikmá čiara v obryse")));

    for (double d : {30.0, 55.0, 80.0}) {
        p = s_obdlznikom({cik_cak(150, 0, 100), cik_cak(150 + d, 0, 100)});
        EXPECT_EQ(p.zlomy, (std::vector<double>{150.0, 150.0 + d})) << d;
        EXPECT_EQ(p.useky, (std::vector<UsekX>{{0, 150}, {150 + d, 400}})) << d;
    }
    for (double d : {29.9, 80.1}) {
        p = s_obdlznikom({cik_cak(150, 0, 100), cik_cak(150 + d, 0, 100)});
        EXPECT_TRUE(p.zlomy.empty()) << d;
        EXPECT_EQ(p.x1, 400.0);
        EXPECT_EQ(p.x0, 0.0);
        // the chords of rejected zig-zags are edges, after every other segment
        ASSERT_EQ(p.obrys.size(), 14u) << d;
        EXPECT_EQ(p.obrys[4].x1, 150.0);
        EXPECT_EQ(p.obrys[9].x1, 150.0 + d);
    }
    // a lone zig-zag is drawing: its chords bound the view
    p = postav({L(0, 0, 400, 0), L(0, 100, 400, 100), cik_cak(450, 0, 100)});
    EXPECT_TRUE(p.zlomy.empty());
    EXPECT_EQ(p.x1, 453.0);
    EXPECT_EQ(p.y0, 0.0);
    // an x range of exactly 1 is no candidate; an open four-point polyline neither
    p = s_obdlznikom({PL({{100, 0, 0}, {100, 40, 0}, {101, 50, 0}, {100, 60, 0}, {100, 100, 0}}),
                      PL({{130, 0, 0}, {130, 40, 0}, {131, 50, 0}, {130, 60, 0}, {130, 100, 0}})});
    EXPECT_TRUE(p.zlomy.empty());
}

TEST(ViewModel, BreaksStretchesAndTheirMembers)
{
    Pohlad_ p =
        postav({L(0, 0, 300, 0), L(350, 0, 700, 0), L(760, 0, 1200, 0), L(0, 100, 300, 100),
                L(350, 100, 700, 100), L(760, 100, 1200, 100), L(0, 0, 0, 100), L(1200, 0, 1200, 100),
                cik_cak(300, 0, 100), cik_cak(350, 0, 100), cik_cak(700, 0, 100), cik_cak(760, 0, 100)});
    EXPECT_EQ(p.zlomy, (std::vector<double>{300, 350, 700, 760}));
    EXPECT_EQ(p.useky, (std::vector<UsekX>{{0, 300}, {350, 700}, {760, 1200}}));
    EXPECT_EQ(p.usek(325), std::nullopt);
    EXPECT_EQ(p.usek(300.6), 0);
    EXPECT_EQ(p.usek(349.4), 1);
    EXPECT_EQ(p.usek(1200.7), std::nullopt);

    // two lines at 300.0001 and 300.0004 make one break position; three are odd
    p = postav({L(0, 0, 1200, 0), L(0, 100, 1200, 100), cik_cak(300.0001, 0, 100), cik_cak(300.0004, 0, 100),
                cik_cak(350, 0, 100), cik_cak(360, 0, 100)});
    EXPECT_EQ(p.zlomy, (std::vector<double>{300.0, 350.0, 360.0}));
    EXPECT_TRUE(p.useky.empty());
    EXPECT_EQ(p.usek(10), std::nullopt);
    EXPECT_EQ(_posuny(p, 2000).chyba, QStringLiteral("nepárny počet zlomov (3)"));
}

TEST(ViewModel, HeightsMarksAndHiddenLines)
{
    const Pohlad_ p = s_obdlznikom({L(0, 10.001, 400, 10.001), L(0, 10.004, 400, 10.004), L(0, 20, 20, 20),
                                    L(0, 30, 20.01, 30), L(0, 50, 400, 50, "LE_HIDDEN_2"),
                                    L(0, 60, 400, 60, "le_hidden"), L(50, 70, 50, 40.01), L(60, 0, 60, 30)});
    EXPECT_EQ(p.hlines, (std::vector<double>{0.0, 10.0, 30.0, 50.0, 60.0, 100.0}));
    EXPECT_EQ(p.hlines_skryte, (std::vector<double>{50.0, 60.0}));
    EXPECT_EQ(p.znacky, (std::vector<Znacka>{{50, 40.01, 70}}));
}

TEST(ViewModel, ArcsWidenTheViewAndNestedBlocks)
{
    PamatBlokov d;
    d.pridaj(QStringLiteral("VNUTRO"), {L(0, 0, 400, 0), L(0, 100, 400, 100)});
    d.pridaj(ANS, {INS(QStringLiteral("VNUTRO")), L(400, 0, 400, 100), ARC(10, 50, 50, 90, 270, "LE_ALL")});
    const Pohlad_ p(d, zaznam("1", {}, {}), ANS);
    EXPECT_EQ(p.x0, -40.0); // the arc's leftmost point, not its end points
    EXPECT_EQ(p.x1, 400.0);
    EXPECT_EQ(p.vyska, 100.0);
    ASSERT_EQ(p.obluky_obrys.size(), 1u);
    EXPECT_EQ(p.obluky, 1);
    EXPECT_TRUE(p.tvar.contains(QStringLiteral("oblúk v obryse")));

    PamatBlokov prazdny;
    prazdny.pridaj(ANS, {L(0, 0, 0, 100), L(0, 0, 20, 0)});
    EXPECT_THROW(Pohlad_(prazdny, zaznam(), ANS), ChybaPohladu);
    EXPECT_THROW(Pohlad_(prazdny, zaznam(), QStringLiteral("_ANS0002_")), ChybaBloku);
}

TEST(HolesAndSlots, SlotPolylines)
{
    auto slot = [](double b0, double b2, double w2 = 10.0, const QString &typ = QStringLiteral("POLYLINE")) {
        // ends at x 0 and 40 around y 50, width 10 (second end w2)
        return PL({{0, 55, b0}, {0, 45, 0}, {40, 50 - w2 / 2, b2}, {40, 50 + w2 / 2, 0}}, true, "LE_ALL",
                  typ);
    };
    auto vydaj = [&](std::vector<Prvok> e) {
        std::vector<Prvok> v = obdlznik(-100, 0, 400, 100);
        v.insert(v.end(), e.begin(), e.end());
        return postav(v);
    };
    Pohlad_ p = vydaj({slot(1, -1)});
    ASSERT_EQ(p.sloty.size(), 1u);
    EXPECT_EQ(p.sloty[0], (Slot{20, 50, 10, 40, 0, "LE_ALL"}));
    EXPECT_EQ(p.obrys.size(), 4u); // a slot adds no edges
    EXPECT_EQ(vydaj({slot(1, 0.9)}).sloty.size(), 0u);
    EXPECT_EQ(vydaj({slot(0.9996, -0.9996)}).sloty.size(), 1u);
    EXPECT_EQ(vydaj({slot(0.9994, -1)}).sloty.size(), 0u);
    EXPECT_EQ(vydaj({slot(1, 1, 10.008)}).sloty.size(), 1u);
    EXPECT_EQ(vydaj({slot(1, 1, 10.02)}).sloty.size(), 0u);
    p = vydaj({slot(1, -1, 10.0, QStringLiteral("LWPOLYLINE"))});
    EXPECT_TRUE(p.sloty.empty());

    // the axis lines of a slot go, its window being 25 by 5 around (20, 50)
    p = vydaj({slot(1, -1), L(-8, 50, 48, 50), L(0, 42, 0, 58), L(20, 44, 20, 56), L(20, 39.9, 20, 60.1)});
    EXPECT_EQ(p.znacky, (std::vector<Znacka>{{20, 39.9, 60.1}}));
}

TEST(HolesAndSlots, CircleAxisLinesAndChords)
{
    const Pohlad_ p =
        s_obdlznikom({CIRCLE(200, 50, 5), L(200, 40, 200, 60), L(190, 50, 210, 50), L(300, 39.5, 300, 60.5),
                      CIRCLE(300, 50, 5), L(195, 45, 205, 55), L(195, 50, 205, 50, "LE_ALL"),
                      L(196, 47, 204, 47, "LE_ALL"), L(300, 55, 340, 55, "LE_ALL"), CIRCLE(200, 50, 5)});
    ASSERT_EQ(p.kruhy.size(), 3u); // same centre and diameter twice: two records
    EXPECT_EQ(p.kruhy[0], (KruhPohladu{200, 50, 10, "0"}));
    // the axis lines of the first circle are gone; the one 10.5 out stays
    EXPECT_EQ(p.znacky, (std::vector<Znacka>{{300, 39.5, 60.5}}));
    // chords on a circle stay out of the outline; one end on a circle is no chord
    for (const Segment &s : p.obrys) {
        EXPECT_FALSE(s.x1 == 195 && s.y1 == 50);
        EXPECT_FALSE(s.x1 == 196 && s.y1 == 47);
    }
    bool jeden_koniec = false;
    for (const Segment &s : p.obrys)
        jeden_koniec |= s.x1 == 300 && s.y1 == 55;
    EXPECT_TRUE(jeden_koniec);
}

TEST(HolesAndSlots, HolesMadeOfArcs)
{
    // radius 30 inside the extents is a hole, 30.5 is not, touching the extents is not
    Pohlad_ p =
        s_obdlznikom({ARC(100, 50, 30, 0, 180), ARC(250, 50, 30.5, 0, 180), ARC(370, 50, 30, 0, 180)});
    ASSERT_EQ(p.kruhy.size(), 1u);
    EXPECT_EQ(p.kruhy[0], (KruhPohladu{100, 50, 60, "0"}));
    EXPECT_EQ(p.obluky, 2);
    EXPECT_EQ(p.obluky_obrys.size(), 2u);

    // a visible half then a hidden half: one hole on the hidden layer
    p = s_obdlznikom({ARC(100, 50, 8, 0, 180), ARC(100, 50, 8.2, 180, 360, "LE_HIDDEN")});
    ASSERT_EQ(p.kruhy.size(), 1u);
    EXPECT_EQ(p.kruhy[0], (KruhPohladu{100, 50, 16, "LE_HIDDEN"}));
    EXPECT_EQ(p.obluky, 0);
    EXPECT_TRUE(p.tvar.isEmpty());
    // the reverse keeps the hidden layer of the first
    p = s_obdlznikom({ARC(100, 50, 8, 0, 180, "LE_HIDDEN"), ARC(100, 50, 8, 180, 360)});
    EXPECT_EQ(p.kruhy[0].vrstva, QStringLiteral("LE_HIDDEN"));

    // an arc concentric with a circle adds nothing and is no arc of the view
    p = s_obdlznikom({CIRCLE(100, 50, 8, "0"), ARC(100, 50, 8, 0, 90, "LE_HIDDEN")});
    ASSERT_EQ(p.kruhy.size(), 1u);
    EXPECT_EQ(p.kruhy[0].vrstva, QStringLiteral("0"));
    EXPECT_EQ(p.obluky, 0);

    // without arc holes every arc stays an arc of the view
    p = s_obdlznikom({ARC(100, 50, 8, 0, 180)}, false);
    EXPECT_TRUE(p.kruhy.empty());
    EXPECT_EQ(p.obluky, 1);

    // a hidden polyline with three points on the circle of an arc hole hides it, two do not
    auto na_kruhu = [](int n) {
        std::vector<Prvok::Vrchol> v;
        const double uhly[] = {0.0, 1.5, 3.0, 4.5};
        for (int i = 0; i < n; ++i)
            v.push_back({100 + 8 * std::cos(uhly[i]), 50 + 8 * std::sin(uhly[i]), 0});
        v.push_back({150, 90, 0});
        return PL(v, false, "LE_HIDDEN_1", "LWPOLYLINE");
    };
    p = s_obdlznikom({ARC(100, 50, 8, 0, 180), na_kruhu(2)});
    EXPECT_EQ(p.kruhy[0].vrstva, QStringLiteral("0"));
    p = s_obdlznikom({ARC(100, 50, 8, 0, 180), na_kruhu(3)});
    EXPECT_EQ(p.kruhy[0].vrstva, QStringLiteral("LE_HIDDEN_1"));
    // circles drawn as circles are never changed by hidden polylines
    p = s_obdlznikom({CIRCLE(100, 50, 8), na_kruhu(4)});
    EXPECT_EQ(p.kruhy[0].vrstva, QStringLiteral("0"));
}

TEST(OutlineAndShape, Reasons)
{
    const QString nerovny = QStringLiteral("koniec dielu nie je rovný rez");
    EXPECT_TRUE(s_obdlznikom({}).tvar.isEmpty());
    // a left end in pieces of 40 and 59.4 falls short, 40 and 59.5 does not
    auto koniec = [&](double a, double b, double c, double d2) {
        return postav({L(0, 0, 400, 0, "LE_ALL"), L(400, 0, 400, 100, "LE_ALL"),
                       L(400, 100, 0, 100, "LE_ALL"), L(0, a, 0, b, "LE_ALL"), L(0, c, 0, d2, "LE_ALL")})
            .tvar;
    };
    EXPECT_EQ(koniec(0, 40, 40.6, 100), QStringList{nerovny});
    EXPECT_TRUE(koniec(0, 40, 40.5, 100).isEmpty());
    EXPECT_TRUE(koniec(0, 60, 40, 100).isEmpty()); // overlapping pieces count twice
    // oblique lines: 0.0005 across is not oblique; a chamfer on another layer is no outline
    EXPECT_TRUE(s_obdlznikom({L(100, 30, 100.0005, 70, "LE_ALL")}).tvar.isEmpty());
    EXPECT_EQ(s_obdlznikom({L(100, 30, 105, 35, "LE_ALL")}).tvar, QStringList{"šikmá čiara v obryse"});
    EXPECT_TRUE(s_obdlznikom({L(100, 30, 105, 35, "LE_HIDDEN")}).tvar.isEmpty());
    // an arc on a hidden layer counts, one on a dimension layer does not
    Pohlad_ p = s_obdlznikom({ARC(300, 50, 40, 0, 45, "LE_HIDDEN")});
    EXPECT_EQ(p.tvar, QStringList{"oblúk v obryse"});
    EXPECT_TRUE(p.obluky_obrys.empty());
    EXPECT_TRUE(s_obdlznikom({ARC(300, 50, 40, 0, 45, "Dimension")}).tvar.isEmpty());
    // both ends and an oblique line
    p = postav({L(0, 0, 400, 0, "LE_ALL"), L(0, 100, 390, 100, "LE_ALL"), L(390, 100, 400, 90, "LE_ALL"),
                L(0, 0, 0, 50, "LE_ALL"), L(400, 0, 400, 90, "LE_ALL")});
    EXPECT_EQ(p.tvar, (QStringList{"šikmá čiara v obryse", nerovny, nerovny}));
}

TEST(OutlineAndShape, DimensionsTextsAndLabels)
{
    PamatBlokov d;
    d.pridaj(ANS, obdlznik(0, 0, 400, 100));
    d.pridaj(QStringLiteral("VIEW_12_A"), {INS(QStringLiteral("DIEL12"))});
    d.pridaj(QStringLiteral("view_1_B"), {L(0, 0, 1, 1), INS(QStringLiteral("DIEL1"))});
    d.pridaj(QStringLiteral("DIEL12"), {INS(QStringLiteral("SHAPE_X"))});
    d.pridaj(QStringLiteral("DIEL1"), {INS(QStringLiteral("_D1")), INS(QStringLiteral("shape_1")),
                                       INS(QStringLiteral("SHAPE_2")), INS(QStringLiteral("SHAPE_3"))});
    d.pridaj(QStringLiteral("_D1"), {TXT(QStringLiteral("Ø 22"))});
    d.pridaj(QStringLiteral("SHAPE_X"), {TXT(QStringLiteral("Ø 99"))});
    d.pridaj(QStringLiteral("shape_1"),
             {L(1, 2, 3, 4), TXT(QStringLiteral("2x")), L(5, 6, 7, 8), TXT(QStringLiteral("ø18"))});
    d.pridaj(QStringLiteral("SHAPE_2"), {TXT(QStringLiteral("Pos 7 HEB200"))});
    d.pridaj(QStringLiteral("INNER"), {TXT(QStringLiteral("22 DURCH"))});
    d.pridaj(QStringLiteral("SHAPE_3"), {INS(QStringLiteral("INNER")), L(0, 0, 9, 9)});
    const std::vector<Kota> koty{vodorovna(0, 400, 400), Kota{100, {0, 0}, {0, 100}, false, 0.0, {}},
                                 vodorovna(0, 200, 200)};
    const Pohlad_ p(d, zaznam("1", koty, {"a", "b"}), ANS);
    ASSERT_EQ(p.vod.size(), 2u);
    EXPECT_EQ(p.vod[1].hodnota, 200.0);
    ASSERT_EQ(p.zvi.size(), 1u);
    EXPECT_EQ(p.texty, (QStringList{"a", "b"}));
    ASSERT_EQ(p.popisy.size(), 2u);
    EXPECT_EQ(p.popisy[0].text, QStringLiteral("2x ø18"));
    EXPECT_EQ(p.popisy[0].body, (std::vector<rezy::Bod>{{1, 2}, {5, 6}, {3, 4}, {7, 8}}));
    EXPECT_EQ(p.popisy[1].text, QStringLiteral("22 DURCH"));
    EXPECT_EQ(p.popisy[1].body, (std::vector<rezy::Bod>{{0, 0}, {9, 9}}));
}

TEST(ViewModel, CurveExtents)
{
    struct Pripad
    {
        Prvok e;
        double lo, hi;
    };
    Prvok el;
    el.typ = QStringLiteral("ELLIPSE");
    el.stred = {0, 50};
    el.hlavna_os = {0, 30};
    el.pomer = 0.5;
    el.param0 = 0;
    el.param1 = 3.14159265358979323846;
    Prvok cela = el;
    cela.param1 = 2 * 3.14159265358979323846;
    const std::vector<Pripad> pripady{
        {ARC(300, 50, 20, -90, 90), 300, 320},
        {ARC(0, 0, 10, 350, 10), std::cos(10 * 3.14159265358979323846 / 180) * 10, 10}, // through 0 degrees
        {ARC(0, 0, 10, 90, 270), -10, 0},
        {ARC(0, 0, 10, 10, 80), std::cos(80 * 3.14159265358979323846 / 180) * 10,
         std::cos(10 * 3.14159265358979323846 / 180) * 10},
        {el, -15, 0},
        {cela, -15, 15},
    };
    for (const Pripad &c : pripady) {
        const auto r = detail::rozsah_x_krivky(c.e);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->first, c.lo, 1e-9) << c.e.uhol0;
        EXPECT_NEAR(r->second, c.hi, 1e-9) << c.e.uhol0;
    }
}
