// Splitting of drawn lines at T-joints and the walk along the outer outline.
#include "pomocne.h"

using namespace rezy;
using namespace test_pomoc;

namespace {
constexpr double TOL = 0.05;
}

TEST(Priprav, PrazdneVstupy)
{
    const auto p = detail::_priprav({}, {}, TOL);
    EXPECT_TRUE(p.rozd.empty());
    EXPECT_TRUE(p.hrany_obl.empty());
}

TEST(Priprav, TabulkaDelenia)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Usecka> segs;
        std::vector<Obluk> obluky;
        std::vector<Usecka> ocak;
    };
    const std::vector<Pripad> pripady = {
        {"roh L sa nedeli", {{0, 0, 10, 0}, {10, 0, 10, 5}}, {}, {{0, 0, 10, 0}, {10, 0, 10, 5}}},
        {"T deli priecnu ciaru, driek ostava",
         {{0, 0, 10, 0}, {4, 0, 4, 5}},
         {},
         {{0, 0, 4, 0}, {4, 0, 10, 0}, {4, 0, 4, 5}}},
        {"driek 0.04 vedla deli v pate kolmice",
         {{0, 0, 10, 0}, {4, 0.04, 4, 5}},
         {},
         {{0, 0, 4, 0}, {4, 0, 10, 0}, {4, 0.04, 4, 5}}},
        {"driek 0.06 vedla nedeli", {{0, 0, 10, 0}, {4, 0.06, 4, 5}}, {}, {{0, 0, 10, 0}, {4, 0.06, 4, 5}}},
        {"bod na predlzeni nedeli", {{0, 0, 10, 0}, {12, 0, 12, 5}}, {}, {{0, 0, 10, 0}, {12, 0, 12, 5}}},
        {"bod do miliontiny dlzky od konca nedeli",
         {{0, 0, 10, 0}, {1e-6, 0.01, 0, 5}},
         {},
         {{0, 0, 10, 0}, {1e-6, 0.01, 0, 5}}},
        {"tri ciary v jednom bode delia raz",
         {{0, 0, 10, 0}, {4, 0, 4, 5}, {4, 0, 2, 5}, {4, 0, 6, 5}},
         {},
         {{0, 0, 4, 0}, {4, 0, 10, 0}, {4, 0, 4, 5}, {4, 0, 2, 5}, {4, 0, 6, 5}}},
        {"prekryte kolinearne ciary",
         {{0, 0, 10, 0}, {5, 0, 15, 0}},
         {},
         {{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}}},
        {"drobny koncovy kus zahodeny",
         {{0, 0, 10, 0}, {9.97, 0, 9.97, 5}},
         {},
         {{0, 0, 9.97, 0}, {9.97, 0, 9.97, 5}}},
        {"useka kratsia ako 1e-6 zmizne", {{1, 1, 1 + 5e-7, 1}, {0, 0, 10, 0}}, {}, {{0, 0, 10, 0}}},
        {"koniec oblúka deli usecku, koniec usecky nedeli oblúk",
         {{0, 0, 20, 0}, {10, 10, 10, 20}},
         {{10, 10, 10, 180, 270}},
         {{0, 0, 10, 0}, {10, 0, 20, 0}, {10, 10, 10, 20}}},
        {"usecka v opacnom smere",
         {{10, 0, 0, 0}, {4, 0, 4, 5}},
         {},
         {{10, 0, 4, 0}, {4, 0, 0, 0}, {4, 0, 4, 5}}},
    };
    for (const Pripad &p : pripady) {
        const auto v = detail::_priprav(p.segs, p.obluky, TOL);
        ASSERT_EQ(v.rozd.size(), p.ocak.size()) << p.nazov;
        for (size_t i = 0; i < v.rozd.size(); ++i) {
            EXPECT_NEAR(v.rozd[i].x1, p.ocak[i].x1, 1e-9) << p.nazov << " #" << i;
            EXPECT_NEAR(v.rozd[i].y1, p.ocak[i].y1, 1e-9) << p.nazov << " #" << i;
            EXPECT_NEAR(v.rozd[i].x2, p.ocak[i].x2, 1e-9) << p.nazov << " #" << i;
            EXPECT_NEAR(v.rozd[i].y2, p.ocak[i].y2, 1e-9) << p.nazov << " #" << i;
        }
        EXPECT_EQ(v.hrany_obl.size(), p.obluky.size()) << p.nazov;
    }
}

TEST(Priprav, HranyOblukov)
{
    const auto v = detail::_priprav({}, {{1, 2, 3, 0, 90}, {0, 0, 5, 45, 45}}, TOL);
    ASSERT_EQ(v.hrany_obl.size(), 2u);
    const HranaOblukova &h = v.hrany_obl[0];
    EXPECT_NEAR(h.zac.x, 4, 1e-12);
    EXPECT_NEAR(h.zac.y, 2, 1e-12);
    EXPECT_NEAR(h.kon.x, 1, 1e-12);
    EXPECT_NEAR(h.kon.y, 5, 1e-12);
    EXPECT_EQ(h.r, 3);
    EXPECT_EQ(h.stred, (Bod{1, 2}));
    // Equal start and end angle: start and end point coincide.
    EXPECT_EQ(v.hrany_obl[1].zac, v.hrany_obl[1].kon);
}

// ---------------------------------------------------------------------------

namespace {

std::vector<Usecka> obdlznik()
{
    return mnohouholnik({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
}

} // namespace

TEST(Chod, OtvorenyChodUzVCieli)
{
    const auto r = detail::_chod(obdlznik(), {}, {0, 0}, {1, 0}, true, {0.01, -0.01}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}}));
    EXPECT_TRUE(r->rads.empty());
    EXPECT_TRUE(r->stredy.empty());
    EXPECT_TRUE(r->used_useky.empty());
}

TEST(Chod, UzavretyObdlznik)
{
    const auto r = detail::_chod(obdlznik(), {}, {0, 0}, {1, 0}, true, {0, 0}, TOL, {}, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}));
    EXPECT_EQ(r->rads, (std::vector<double>(4, 0.0)));
    EXPECT_EQ(r->stredy.size(), 4u);
    for (const auto &s : r->stredy)
        EXPECT_FALSE(s);
    EXPECT_EQ(r->used_useky, (std::set<int>{0, 1, 2, 3}));
}

TEST(Chod, VnutornaCiaraZTJointuOstavaNepouzita)
{
    auto segs = obdlznik();
    segs.push_back({50, 0, 50, 20});
    const auto p = detail::_priprav(segs, {}, TOL);
    const auto r = detail::_chod(p.rozd, p.hrany_obl, {0, 0}, {1, 0}, true, {0, 0}, TOL, {}, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}));
    // rozd: (0,0)-(50,0), (50,0)-(100,0), three sides, the stem last.
    ASSERT_EQ(p.rozd.size(), 6u);
    EXPECT_FALSE(r->used_useky.count(5));
    EXPECT_EQ(r->used_useky.size(), 5u);
}

TEST(Chod, VolbaNaRazcestiPodlaSmeru)
{
    // Arriving eastward at (10, 0); the target is the far end the turn rule
    // must choose (the other edge leads to a dead end).
    struct Pripad
    {
        bool doprava;
        std::vector<Usecka> segs;
        Bod ocak;
    };
    const std::vector<Pripad> pripady = {
        {true, {{10, 0, 20, 0}, {10, 0, 10, 10}}, {20, 0}},
        {false, {{10, 0, 20, 0}, {10, 0, 10, 10}}, {10, 10}},
        {true, {{10, 0, 20, 0}, {10, 0, 20, -10}}, {20, -10}},
        {false, {{10, 0, 20, 0}, {10, 0, 20, -10}}, {20, 0}},
    };
    for (const Pripad &p : pripady) {
        const auto c = detail::_chod(p.segs, {}, {10, 0}, {1, 0}, p.doprava, p.ocak, TOL);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->pts.size(), 2u);
        EXPECT_EQ(c->pts.back(), p.ocak);
    }
}

TEST(Chod, SpatnyChodLenAkNieJeInaCesta)
{
    // At (10, 0) a piece runs straight back west; the walk takes north.
    const std::vector<Usecka> segs = {{0, 0, 10, 0}, {10, 0, 5, 0.0}, {10, 0, 10, 5}};
    auto r = detail::_chod(segs, {}, {0, 0}, {1, 0}, true, {10, 5}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {10, 0}, {10, 5}}));
    // The same with the piece drawn from its far end.
    const std::vector<Usecka> segs2 = {{0, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 10, 5}};
    r = detail::_chod(segs2, {}, {0, 0}, {1, 0}, true, {10, 5}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts.back(), (Bod{10, 5}));
    // When only the way back is left, it is taken.
    const std::vector<Usecka> segs3 = {{0, 0, 10, 0}, {10, 0, 5, 0}};
    r = detail::_chod(segs3, {}, {0, 0}, {1, 0}, true, {5, 0}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {10, 0}, {5, 0}}));
}

TEST(Chod, DvojitaCiaraSaSpotrebujeNaraz)
{
    auto segs = obdlznik();
    segs.push_back({100, 50, 100, 0}); // right side drawn again, reversed
    segs.push_back({0, 50, 100, 50});  // top drawn again
    const auto r = detail::_chod(segs, {}, {0, 0}, {1, 0}, true, {0, 0}, TOL, {}, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts.size(), 5u);
    EXPECT_EQ(r->used_useky, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Chod, MedzeryPodTolSaPreskocia)
{
    const std::vector<Usecka> segs = {
        {0, 0, 10, 0}, {10.04, 0.03, 10.04, 10}, {10, 10, 0, 10}, {0, 10, 0, 0.02}};
    const auto r = detail::_chod(segs, {}, {0, 0}, {1, 0}, true, {0, 0}, TOL, {}, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {10, 0}, {10.04, 10}, {0, 10}, {0, 0.02}}));
}

TEST(Chod, ZakazaneVyskyPlatiLenPreVodorovneUsecky)
{
    // The end of a view: from (100, 0) to (100, 20); the bottom and top lines may
    // not be walked, the slanted and the arc edges may.
    const std::vector<Usecka> segs = {{0, 0, 100, 0}, {100, 0, 110, 10}, {0, 20, 100, 20}};
    const std::vector<HranaOblukova> obl = {{{100, 20}, {110, 10}, 10, {100, 10}}};
    auto r = detail::_chod(segs, obl, {100, 0}, {1, 0}, true, {100, 20}, TOL, {0, 20});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts.size(), 3u);
    ASSERT_EQ(r->rads.size(), 2u);
    EXPECT_EQ(r->rads[0], 0.0);
    // The arc walked against its drawn direction: clockwise, negative radius.
    EXPECT_EQ(r->rads[1], -10.0);
    EXPECT_EQ(r->stredy[1], (Bod{100, 10}));
    // Only the bottom line leaves the start: nothing may be walked.
    const std::vector<Usecka> len_spodok = {{100, 0, 50, 0}};
    EXPECT_FALSE(detail::_chod(len_spodok, {}, {100, 0}, {1, 0}, true, {100, 20}, TOL, {0, 20}));
    EXPECT_TRUE(detail::_chod(len_spodok, {}, {100, 0}, {1, 0}, true, {50, 0}, TOL));
}

TEST(Chod, OblukVoSmereKresbyMaKladnyPolomer)
{
    const std::vector<HranaOblukova> obl = {{{10, 0}, {0, 10}, 10, {0, 0}}};
    const auto r = detail::_chod({}, obl, {10, 0}, {0, 1}, true, {0, 10}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rads, (std::vector<double>{10.0}));
    EXPECT_EQ(r->used_obluky, (std::set<int>{0}));
}

TEST(Chod, NulovaHranaMaSmerNula)
{
    // The zero-length edge turns by 0 and is taken first; after it every
    // candidate turns by 0, so the first in order (north-west) wins over the
    // north edge that the sharpest right turn would otherwise take.
    const std::vector<Usecka> segs = {{0, 0, -10, 10}, {0, 0, 0, 0}, {0, 0, 0, 10}};
    const auto r = detail::_chod(segs, {}, {0, 0}, {1, 0}, true, {-10, 10}, TOL);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pts, (std::vector<Bod>{{0, 0}, {0, 0}, {-10, 10}}));

    // The same to the left, with a first candidate pointing south-west: its
    // turn is 0 as well, not a reversal.
    const std::vector<Usecka> segs2 = {{0, 0, -10, -10}, {0, 0, 0, 0}, {0, 0, 0, -10}};
    const auto r2 = detail::_chod(segs2, {}, {0, 0}, {1, 0}, false, {-10, -10}, TOL);
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->pts, (std::vector<Bod>{{0, 0}, {0, 0}, {-10, -10}}));
}

TEST(Chod, SlepaUlicka)
{
    auto segs = obdlznik();
    segs[2] = {100, 50, 40, 50}; // top side ends 40 units short
    EXPECT_FALSE(detail::_chod(segs, {}, {0, 0}, {1, 0}, true, {0, 0}, TOL, {}, true));
}

TEST(Chod, LimitKrokov)
{
    // A staircase of n edges from (0, 0): 399 edges arrive, 400 do not.
    auto schody = [](int n) {
        std::vector<Usecka> segs;
        Bod p{0, 0};
        for (int i = 0; i < n; ++i) {
            const Bod q = i % 2 == 0 ? Bod{p.x + 1, p.y} : Bod{p.x, p.y + 1};
            segs.push_back({p.x, p.y, q.x, q.y});
            p = q;
        }
        return std::make_pair(segs, p);
    };
    {
        const auto [segs, ciel] = schody(399);
        const auto r = detail::_chod(segs, {}, {0, 0}, {1, 0}, true, ciel, TOL);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rads.size(), 399u);
    }
    {
        const auto [segs, ciel] = schody(400);
        EXPECT_FALSE(detail::_chod(segs, {}, {0, 0}, {1, 0}, true, ciel, TOL));
        EXPECT_TRUE(detail::_chod(segs, {}, {0, 0}, {1, 0}, true, ciel, TOL, {}, false, 401));
    }
}
