// Whole outer outline of a plate face or angle leg traced from its drawing.
#include "pomocne.h"

#include <algorithm>
#include <numbers>
#include <random>

using namespace rezy;
using namespace test_pomoc;

namespace {

std::vector<Usecka> obdlznik(double y = 0)
{
    return mnohouholnik({{0, y}, {100, y}, {100, 50}, {0, 50}});
}

} // namespace

TEST(ObrysPlochy, Obdlznik)
{
    const auto r = obrys_plochy(obdlznik(), 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(*r.body, {B(0, 0), B(100, 0), B(100, 50), B(0, 50)}, 0));
    EXPECT_TRUE(r.nepouzite.empty());
}

TEST(ObrysPlochy, CiaraCezPlochuVNepouzitych)
{
    // A bevel or heel line from the bottom side to the top side: both sides are
    // split where it ends, the outline keeps its four corners.
    auto segs = obdlznik();
    segs.push_back({30, 0, 40, 50});
    const auto r = obrys_plochy(segs, 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(*r.body, {B(0, 0), B(100, 0), B(100, 50), B(0, 50)}, 0));
    EXPECT_EQ(r.nepouzite, (std::vector<Usecka>{{30, 0, 40, 50}}));
}

TEST(ObrysPlochy, VnutornaCiaraBezDotyku)
{
    auto segs = obdlznik();
    segs.insert(segs.begin(), Usecka{20, 10, 60, 30});
    const auto r = obrys_plochy(segs, 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_EQ(r.body->size(), 4u);
    EXPECT_EQ(r.nepouzite, (std::vector<Usecka>{{20, 10, 60, 30}}));
}

TEST(ObrysPlochy, VyrezVHornejHraneAVystuhaVT)
{
    // A cut-out in the top edge, and a stiffener line standing on the bottom
    // edge (a T-joint): the outline goes round the cut-out, past the stiffener.
    const std::vector<Usecka> vyrez = {{40, 50, 40, 30}, {40, 30, 60, 30}, {60, 30, 60, 50}};
    std::vector<Usecka> segs = {
        {0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 60, 50}, {40, 50, 0, 50}, {0, 50, 0, 0}};
    segs.insert(segs.end(), vyrez.begin(), vyrez.end());
    segs.push_back({80, 0, 80, 20});
    auto r = obrys_plochy(segs, 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(
        *r.body, {B(0, 0), B(100, 0), B(100, 50), B(60, 50), B(60, 30), B(40, 30), B(40, 50), B(0, 50)}, 0));
    EXPECT_EQ(r.nepouzite, (std::vector<Usecka>{{80, 0, 80, 20}}));

    // With the top line drawn through, the cut-out lines end on it from inside
    // the face: the outline keeps to the drawn top line and leaves them unused.
    segs = obdlznik();
    segs.insert(segs.end(), vyrez.begin(), vyrez.end());
    r = obrys_plochy(segs, 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(*r.body, {B(0, 0), B(100, 0), B(100, 50), B(0, 50)}, 0));
    EXPECT_EQ(r.nepouzite, vyrez);
}

TEST(ObrysPlochy, SpodnaHranaTesneNadY0)
{
    const auto r = obrys_plochy(obdlznik(0.03), 0, 100, 0, 50);
    ASSERT_TRUE(r.body);
    EXPECT_EQ((*r.body)[0].x, 0.0);
    EXPECT_EQ((*r.body)[0].y, 0.0);
    EXPECT_EQ((*r.body)[1].y, 0.03);
}

TEST(ObrysPlochy, VodorovnaSpodnaCiaraUrcujeRoh)
{
    // A short slanted line from (0, 0.02) down to (5, 0), then the horizontal bottom.
    const std::vector<Usecka> segs = mnohouholnik({{0, 0.02}, {5, 0}, {100, 0}, {100, 20}, {0, 20}});
    auto r = obrys_plochy(segs, 0, 100, 0, 20);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(*r.body, {B(5, 0), B(100, 0), B(100, 20), B(0, 20), B(0, 0.02)}, 0));
    // The bottom line 0.006 above y0 (more than 0.1 tol) does not count as horizontal
    // on the bottom edge: the leftmost bottom point starts.
    const std::vector<Usecka> segs2 = mnohouholnik({{0, 0.02}, {5, 0.006}, {100, 0.006}, {100, 20}, {0, 20}});
    r = obrys_plochy(segs2, 0, 100, 0, 20);
    ASSERT_TRUE(r.body);
    EXPECT_EQ((*r.body)[0], B(0, 0));
    // A horizontal bottom line shorter than tol does not count either.
    const std::vector<Usecka> segs3 =
        mnohouholnik({{0, 0.02}, {5, 0}, {5.03, 0}, {100, 0.04}, {100, 20}, {0, 20}});
    r = obrys_plochy(segs3, 0, 100, 0, 20);
    ASSERT_TRUE(r.body);
    EXPECT_EQ((*r.body)[0], B(0, 0));
}

TEST(ObrysPlochy, SpodokJedinyOblukDotykajuciSaHrany)
{
    // The bottom is a half circle touching y0 at its lowest point.
    const std::vector<Usecka> segs = {{70, 20, 70, 40}, {70, 40, 30, 40}, {30, 40, 30, 20}};
    const auto r = obrys_plochy(segs, 30, 70, 0, 40, 0.05, {{50, 20, 20, 180, 360}});
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(
        rovnake_obrysy(*r.body, {B(50, 0, 20), B(70, 20), B(70, 40), B(30, 40), B(30, 20, 20)}, 1e-9));
    // Drawn already as two arcs meeting at 270 degrees: the same outline.
    const auto r2 = obrys_plochy(segs, 30, 70, 0, 40, 0.05, {{50, 20, 20, 180, 270}, {50, 20, 20, 270, 360}});
    ASSERT_TRUE(r2.body);
    EXPECT_TRUE(rovnake_obrysy(*r2.body, *r.body, 1e-9));
}

TEST(ObrysPlochy, OblukNadPolkruhVObryse)
{
    // A bottom line, then an arc of 270 degrees around (20, 10), then back to the
    // start: the arc becomes two edges of 135 degrees, so the outline keeps the
    // bulge out to x = 30 and y = 20.
    const std::vector<Usecka> segs = {{0, 0, 20, 0}, {10, 10, 0, 10}, {0, 10, 0, 0}};
    const auto r = obrys_plochy(segs, 0, 30, 0, 20, 0.05, {{20, 10, 10, 270, 180}});
    ASSERT_TRUE(r.body);
    const double h = 10 * std::sqrt(0.5);
    EXPECT_TRUE(
        rovnake_obrysy(*r.body, {B(0, 0), B(20, 0, 10), B(20 + h, 10 + h, 10), B(10, 10), B(0, 10)}, 1e-9));
    EXPECT_EQ(_rozsah(*r.body), (Rozsah{0, 30, 0, 20}));
}

TEST(ObrysPlochy, ZaoblenyRohSMierkou)
{
    // Rounded corner drawn as chord, arc and chord (Part of a 1:1 drawing).
    const double a10 = 10 * std::numbers::pi / 180, a80 = 80 * std::numbers::pi / 180;
    const Bod p10{90 + 10 * std::cos(a10), 40 + 10 * std::sin(a10)},
        p80{90 + 10 * std::cos(a80), 40 + 10 * std::sin(a80)};
    const std::vector<Usecka> segs = {{0, 0, 100, 0},         {100, 0, 100, 40}, {100, 40, p10.x, p10.y},
                                      {p80.x, p80.y, 90, 50}, {90, 50, 0, 50},   {0, 50, 0, 0}};
    const auto r = obrys_plochy(segs, 0, 100, 0, 50, 0.05, {{90, 40, 10, 10, 80}}, 1.0);
    ASSERT_TRUE(r.body);
    EXPECT_TRUE(rovnake_obrysy(*r.body, {B(0, 0), B(100, 0), B(100, 40, 10), B(90, 50), B(0, 50)}, 1e-9));
}

TEST(ObrysPlochy, BezObrysu)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Usecka> segs;
        std::vector<Obluk> obluky;
    };
    auto s_medzerou = obdlznik();
    s_medzerou[2] = {100, 50, 0.1, 50}; // top side 0.1 short of the left side
    const std::vector<Pripad> pripady = {
        {"prazdny pohlad", {}, {}},
        {"medzera sirsia ako tol", s_medzerou, {}},
        {"len oblúky bez bodu na spodku", {}, {{0, 10, 10, 0, 180}, {0, 10, 10, 180, 360}}},
        {"oblúk sa spodku nedotyka", {{0, 20, 10, 20}}, {{5, 20, 4, 180, 360}}},
        {"oblúk konci presne na 270", {{0, 20, 10, 20}}, {{5, 20, 4, 200, 270}}},
        {"otvoreny obrys", {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}}, {}},
        {"useka kratsia ako 1e-6", {{0, 0, 5e-7, 0}}, {}},
    };
    for (const Pripad &p : pripady) {
        const auto r = obrys_plochy(p.segs, 0, 100, 0, 50, 0.05, p.obluky);
        EXPECT_FALSE(r.body) << p.nazov;
        EXPECT_TRUE(r.nepouzite.empty()) << p.nazov;
    }
}

TEST(ObrysPlochy, NahodneSchodoveObrysyVLubovolnomPoradi)
{
    // Plates whose top is a staircase, drawn in shuffled order with random
    // directions, some edges in collinear pieces or drawn twice, stiffener lines
    // standing on the bottom (T-joints) and loose lines inside: the outline is
    // always the staircase counter-clockwise from the lower left corner, and the
    // inner lines come back unused.
    std::mt19937 gen(12345);
    auto cele = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    for (int pokus = 0; pokus < 40; ++pokus) {
        const int stlpcov = cele(1, 8);
        std::vector<double> vysky;
        for (int i = 0; i < stlpcov; ++i) {
            double v;
            do
                v = 20.0 + 5.0 * cele(0, 10);
            while (!vysky.empty() && v == vysky.back());
            vysky.push_back(v);
        }
        const double sirka = 30.0;
        const double W = sirka * stlpcov;
        // Corners counter-clockwise from (0, 0).
        std::vector<Bod> rohy = {{0, 0}, {W, 0}};
        for (int i = stlpcov - 1; i >= 0; --i) {
            rohy.push_back({sirka * (i + 1), vysky[size_t(i)]});
            rohy.push_back({sirka * i, vysky[size_t(i)]});
        }
        std::vector<Usecka> segs;
        for (size_t i = 0; i < rohy.size(); ++i) {
            const Bod a = rohy[i], c = rohy[(i + 1) % rohy.size()];
            if (cele(0, 3) == 0) {
                const Bod m{(a.x + c.x) / 2, (a.y + c.y) / 2};
                segs.push_back({a.x, a.y, m.x, m.y});
                segs.push_back({m.x, m.y, c.x, c.y});
            } else {
                segs.push_back({a.x, a.y, c.x, c.y});
            }
            if (cele(0, 5) == 0)
                segs.push_back({c.x, c.y, a.x, a.y});
        }
        std::vector<Usecka> vnutorne;
        for (int i = 0; i < stlpcov; ++i) {
            if (cele(0, 1))
                vnutorne.push_back({sirka * i + 7, 0, sirka * i + 7, 10});
            if (cele(0, 1))
                vnutorne.push_back({sirka * i + 5, 12, sirka * i + 20, 15});
        }
        segs.insert(segs.end(), vnutorne.begin(), vnutorne.end());
        std::shuffle(segs.begin(), segs.end(), gen);
        for (Usecka &s : segs)
            if (cele(0, 1))
                s = {s.x2, s.y2, s.x1, s.y1};

        const auto r = obrys_plochy(segs, 0, W, 0, 50);
        ASSERT_TRUE(r.body) << "pokus " << pokus;
        Obrys ocak;
        for (const Bod &p : rohy)
            ocak.push_back(B(p.x, p.y));
        EXPECT_TRUE(rovnake_obrysy(*r.body, ocak, 1e-9)) << "pokus " << pokus;
        EXPECT_EQ(r.nepouzite.size(), vnutorne.size()) << "pokus " << pokus;
    }
}
