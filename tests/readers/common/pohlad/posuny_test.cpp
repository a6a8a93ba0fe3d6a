// Segment shifts, part length from dimensions, face classification, view maps.
#include "pomocne.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace test_pohlad;

namespace {

VstupPosunov vstup(std::vector<UsekX> useky, std::vector<KotaX> vod, double x0, double x1, int zlomy = -1)
{
    VstupPosunov v;
    v.useky = useky;
    v.pocet_zlomov = zlomy >= 0 ? zlomy : int(2 * (useky.empty() ? 0 : useky.size() - 1));
    v.vod = std::move(vod);
    v.x0 = x0;
    v.x1 = x1;
    v.usek = [useky](double x) -> std::optional<int> {
        for (std::size_t i = 0; i < useky.size(); ++i)
            if (useky[i].first - TOL <= x && x <= useky[i].second + TOL)
                return int(i);
        return std::nullopt;
    };
    return v;
}

// A view 0..1200 by 0..100 shortened by two breaks (300/350, 700/760).
Pohlad_ zlomeny_pohlad(PamatBlokov &d, std::vector<Kota> koty)
{
    std::vector<Prvok> &b = d.pridaj(QStringLiteral("_ANS0001_"));
    for (auto [a, c] : {std::pair{0.0, 300.0}, {350.0, 700.0}, {760.0, 1200.0}}) {
        b.push_back(L(a, 0, c, 0, QStringLiteral("LE_ALL")));
        b.push_back(L(a, 100, c, 100, QStringLiteral("LE_ALL")));
    }
    b.push_back(L(0, 0, 0, 100, QStringLiteral("LE_ALL")));
    b.push_back(L(1200, 0, 1200, 100, QStringLiteral("LE_ALL")));
    for (double x : {300.0, 350.0, 700.0, 760.0})
        b.push_back(cik_cak(x, 0, 100));
    return Pohlad_(d, zaznam(QStringLiteral("1"), std::move(koty), {}), QStringLiteral("_ANS0001_"));
}

} // namespace

TEST(SegmentShifts, ErrorTexts)
{
    Posuny r = posuny_z_kot(vstup({}, {}, 0, 100, 3), 100.0);
    EXPECT_FALSE(r.posuny);
    EXPECT_EQ(r.zvysok, 0.0);
    EXPECT_EQ(r.chyba, QStringLiteral("nepárny počet zlomov (3)"));

    // a point in a break gap decides, even with a later point outside too
    r = posuny_z_kot(vstup({{0, 1200}, {1300, 2000}}, {{1234.46, 1500, 300}, {5000, 6000, 1}}, 0, 2000),
                     2500);
    EXPECT_FALSE(r.posuny);
    EXPECT_EQ(r.chyba, QStringLiteral("bod 1234.5 mimo dielu"));
    r = posuny_z_kot(vstup({{0, 1200}, {1300, 2000}}, {{10, 1250, 300}}, 0, 2000), 2500);
    EXPECT_EQ(r.chyba, QStringLiteral("bod 1250.0 mimo dielu"));

    // four stretches, one dimension from stretch 1 to stretch 2: rank 3 of 4
    r = posuny_z_kot(vstup({{0, 100}, {150, 250}, {300, 400}, {450, 600}}, {{200, 350, 500}}, 0, 600), 2000);
    EXPECT_FALSE(r.posuny);
    EXPECT_EQ(r.chyba, QStringLiteral("kóty neurčujú polohu úsekov jednoznačne"));
}

TEST(SegmentShifts, WithoutDimensions)
{
    // one stretch: the misfit of drawn and real length is shared 1 : 1000000
    const double x0 = 12.0, x1 = 1010.0, L = 1000.0;
    Posuny r = posuny_z_kot(vstup({{x0, x1}}, {}, x0, x1), L);
    ASSERT_TRUE(r.posuny);
    ASSERT_EQ(r.posuny->size(), 1u);
    EXPECT_NEAR(*(*r.posuny)[0], ((L - x1) - 1e6 * x0) / 1000001.0, 1e-9);
    EXPECT_NEAR(r.zvysok, std::abs((x1 - x0) - L) * 1e6 / 1000001.0, 1e-6);
    EXPECT_TRUE(r.chyba.isEmpty());

    // two stretches: the first lands on 0, the last on the length
    r = posuny_z_kot(vstup({{5, 300}, {350, 700}}, {}, 5, 700), 4000);
    ASSERT_TRUE(r.posuny);
    EXPECT_NEAR(*(*r.posuny)[0], -5.0, 1e-9);
    EXPECT_NEAR(*(*r.posuny)[1], 3300.0, 1e-9);
    EXPECT_NEAR(r.zvysok, 0.0, 1e-9);
}

TEST(SegmentShifts, UnreachedStretchAndSameStretchDimension)
{
    // dimensions only between stretches 0 and 2: stretch 1 stays unknown
    Posuny r = posuny_z_kot(vstup({{0, 100}, {150, 250}, {300, 400}}, {{50, 350, 2050}}, 0, 400), 2150);
    ASSERT_TRUE(r.posuny);
    ASSERT_EQ(r.posuny->size(), 3u);
    EXPECT_TRUE((*r.posuny)[0]);
    EXPECT_FALSE((*r.posuny)[1]);
    EXPECT_TRUE((*r.posuny)[2]);
    EXPECT_NEAR(*(*r.posuny)[2], 1750.0, 1e-6);

    // a dimension inside stretch 0 that is 2.0 off moves nothing but shows
    const Posuny bez = posuny_z_kot(vstup({{0, 300}, {350, 700}}, {}, 0, 700), 4000);
    r = posuny_z_kot(vstup({{0, 300}, {350, 700}}, {{10, 110, 102}}, 0, 700), 4000);
    ASSERT_TRUE(r.posuny && bez.posuny);
    EXPECT_NEAR(*(*r.posuny)[0], *(*bez.posuny)[0], 1e-9);
    EXPECT_NEAR(*(*r.posuny)[1], *(*bez.posuny)[1], 1e-9);
    EXPECT_GE(r.zvysok, 2.0 - 1e-9);
}

TEST(SegmentShifts, ContradictoryDimensionsShareTheMisfit)
{
    // the middle dimension says 400, the chain through the length says 410
    Posuny r = posuny_z_kot(vstup({{0, 300}, {350, 700}, {760, 1200}},
                                  {{100, 400, 400}, {400, 800, 1000}, {100, 800, 1410}}, 0, 1200),
                            3000);
    ASSERT_TRUE(r.posuny);
    EXPECT_NEAR(*(*r.posuny)[0], 0.0, 1e-3);
    EXPECT_GT(r.zvysok, 1.0);
    EXPECT_TRUE(r.chyba.isEmpty());
}

TEST(SegmentShifts, FromViewModel)
{
    PamatBlokov d;
    const Pohlad_ p = zlomeny_pohlad(d, {vodorovna(0, 400, 1500), vodorovna(400, 1200, 2500)});
    ASSERT_EQ(p.useky.size(), 3u);
    const Posuny r = _posuny(p, 4000);
    ASSERT_TRUE(r.posuny);
    EXPECT_NEAR(*(*r.posuny)[0], 0.0, 1e-6);
    EXPECT_NEAR(*(*r.posuny)[1], 1100.0, 1e-6);
    EXPECT_NEAR(*(*r.posuny)[2], 2800.0, 1e-6);
    EXPECT_NEAR(r.zvysok, 0.0, 1e-6);

    // the map of the view carries real x back into the drawing
    const auto m =
        _mapa_pohladu(p.useky, r.posuny, 0.0, 1.0, p.y0, p.y1, QStringLiteral("v"), QStringLiteral("dole"));
    ASSERT_TRUE(m);
    EXPECT_NEAR(*kresba_x(*m, 1500.0), 400.0, 1e-6);
    ASSERT_TRUE(kresba_x(*m, 3600.0));
    EXPECT_NEAR(*kresba_x(*m, 3600.0), 800.0, 1e-6);
    EXPECT_FALSE(kresba_x(*m, 2000.0)); // cut out by a break
    EXPECT_FALSE(kresba_x(*m, 3500.0));
    EXPECT_NEAR(_x_pri_konci(p, r.posuny, 1, 1230.0), 4030.0, 1e-6);
}

TEST(PartLength, FromDimensions)
{
    auto pohlad = [](PamatBlokov &d, std::vector<Kota> koty) {
        d.pridaj(QStringLiteral("_ANS0001_"), obdlznik(0, 0, 4378.3, 100));
        return Pohlad_(d, zaznam(QStringLiteral("1"), std::move(koty), {}), QStringLiteral("_ANS0001_"));
    };
    {
        PamatBlokov d;
        EXPECT_FALSE(_dlzka_z_kot(pohlad(d, {})));
    }
    {
        PamatBlokov d;
        const auto v = _dlzka_z_kot(pohlad(d, {vodorovna(0.3, 4378.0, 4378.0)}));
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->hodnota, 4378.0, 1e-9);
        EXPECT_NEAR(v->neistota, 0.51, 1e-12);
    }
    {
        PamatBlokov d;
        const auto v = _dlzka_z_kot(pohlad(d, {vodorovna(0, 4378.3, 4378.25)}));
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->hodnota, 4378.25, 1e-9);
        EXPECT_NEAR(v->neistota, 0.015, 1e-12);
    }
    {
        PamatBlokov d;
        const auto v = _dlzka_z_kot(pohlad(d, {vodorovna(0, 45, 45.0), vodorovna(45, 4378.3, 4333.3)}));
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->hodnota, 4378.3, 1e-9);
        EXPECT_NEAR(v->neistota, 0.57, 1e-12);
    }
    {
        // touches the left end but never reaches the right one
        PamatBlokov d;
        EXPECT_FALSE(_dlzka_z_kot(pohlad(d, {vodorovna(0, 2000, 2000)})));
    }
    {
        // 100.0 and 100.6 share a node: one chain from the left end
        PamatBlokov d;
        auto v = _dlzka_z_kot(pohlad(d, {vodorovna(0, 100.0, 100), vodorovna(100.6, 4378.3, 4278.3)}));
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->hodnota, 4378.3, 1e-9);
        EXPECT_NEAR(v->neistota, 0.57, 1e-12);
        // 100.0 and 100.61 do not: the second dimension is placed by the drawn
        // positions of both its feet (100.61 and the right end 4378.3 - 4278.3)
        PamatBlokov d2;
        v = _dlzka_z_kot(pohlad(d2, {vodorovna(0, 100.0, 100), vodorovna(100.61, 4378.3, 4278.3)}));
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->hodnota, (100.61 + 100.0) / 2.0 + 4278.3, 1e-9);
        EXPECT_NEAR(v->neistota, 0.05 + 0.06, 1e-12);
    }
    {
        PamatBlokov d;
        const Pohlad_ p = pohlad(d, {vodorovna(100, 250, 150)});
        EXPECT_TRUE(_je_okotovana(p, 249.4, {}));
        EXPECT_FALSE(_je_okotovana(p, 249.39, {}));
        PamatBlokov d2;
        EXPECT_FALSE(_je_okotovana(pohlad(d2, {}), 0.0, {}));
    }
}

TEST(PartLength, LabelAgainstDimension)
{
    EXPECT_EQ(_dlzka_podla_kot(4378.3, 4378.0, 0.51, 1.0), 4378.3);
    EXPECT_EQ(_dlzka_podla_kot(4377.0, 4378.0, 0.51, 1.0), 4378.0);
    EXPECT_EQ(_dlzka_podla_kot(4376.0, 4378.0, 0.51, 1.0), std::nullopt);
    EXPECT_EQ(_dlzka_podla_kot(1000.0, 1000.06, 0.015, 1.0), 1000.06);
    EXPECT_EQ(_dlzka_podla_kot(4376.0, 4378.0, 0.51, 2.0), 4378.0); // a wider production tolerance
}

TEST(FaceClassification, DecisionTable)
{
    const QString v = "v", u = "u", p = "p", f = "f", x = "x", dole = "dole", hore = "hore";
    struct Pripad
    {
        const char *nazov;
        QString code;
        double H, h, b, tf, tw;
        int i;
        std::vector<double> hl;
        Klasifikacia ocak;
    };
    const std::optional<QString> nic;
    const std::vector<Pripad> pripady = {
        // 1-4: angles
        {"L equal, first", "L", 60, 60, 60, 6, 6, 0, {0, 6, 60}, {v, dole, {}}},
        {"L equal, later", "L", 60, 60, 60, 6, 6, 1, {0, 54, 60}, {u, hore, {}}},
        {"L leg h", "L", 61.5, 60, 40, 5, 5, 3, {0, 5, 61.5}, {v, dole, {}}},
        {"L leg b", "L", 40, 60, 40, 5, 5, 0, {0, 35, 40}, {u, hore, {}}},
        {"L heel at both edges",
         "L",
         60,
         60,
         40,
         5,
         5,
         0,
         {0, 5, 55, 60},
         {nic, nic, "nenašla sa päta L (čiara hrúbky 5 pri okraji)"}},
        {"L no leg", "L", 63.04, 60, 40, 5, 5, 0, {0, 5}, {nic, nic, "výška 63.0 nie je rameno 60 ani 40"}},
        {"L 1.6 over", "L", 61.6, 60, 40, 5, 5, 0, {0, 5}, {nic, nic, "výška 61.6 nie je rameno 60 ani 40"}},
        // 5-8: I and U
        {"I square web", "I", 200, 200, 200, 15, 9, 0, {0, 15, 185, 200}, {v, dole, {}}},
        {"I square flange", "I", 200, 200, 200, 15, 9, 1, {0, 95.5, 104.5, 200}, {p, nic, {}}},
        {"I square both lines", "I", 200, 200, 200, 15, 9, 1, {0, 15, 95.5, 104.5, 185, 200}, {v, dole, {}}},
        {"I web", "I", 300, 300, 150, 10.7, 7.1, 0, {}, {v, dole, {}}},
        {"I flange", "I", 150, 300, 150, 10.7, 7.1, 1, {}, {p, nic, {}}},
        {"U square is web", "U", 100, 100, 100, 8, 6, 2, {}, {v, dole, {}}},
        {"U flange back below", "U", 50, 100, 50, 8.5, 6, 1, {0, 6.4, 50}, {p, dole, {}}},
        {"U flange no back",
         "U",
         50,
         100,
         50,
         8.5,
         6,
         1,
         {0, 50},
         {nic, nic, "nenašiel sa chrbát U (čiara stojiny 6)"}},
        // 9-11: hollow sections
        {"M square first", "M", 100, 100, 100, 5, 5, 0, {}, {f, dole, {}}},
        {"M square later", "M", 100, 100, 100, 5, 5, 1, {}, {p, nic, {}}},
        {"M height", "M", 200, 200, 100, 5, 5, 1, {}, {f, dole, {}}},
        {"M width", "M", 100, 200, 100, 5, 5, 0, {}, {p, nic, {}}},
        // 12, 13: plates
        {"B face", "B", 10.5, 10, 300, 10, 0, 0, {}, {v, dole, {}}},
        {"B edge", "B", 11, 300, 300, 10, 0, 0, {}, {x, nic, {}}},
        {"B as wide as b",
         "B",
         200,
         300,
         200,
         10,
         0,
         0,
         {},
         {nic, nic, "výška 200.0 nie je h=300 ani b=200"}},
        // 14: tubes
        {"RO first", "RO", 60.3, 60.3, 60.3, 4, 4, 0, {}, {v, dole, {}}},
        {"RO later", "RO", 60.3, 60.3, 60.3, 4, 4, 2, {}, {x, dole, {}}},
        {"RU wrong", "RU", 40, 30, 30, 0, 0, 0, {}, {nic, nic, "výška 40.0 nie je h=30 ani b=30"}},
        // 15: other codes
        {"T", "T", 100, 100, 100, 10, 10, 0, {}, {nic, nic, "výška 100.0 nie je h=100 ani b=100"}},
        {"I nothing", "I", 120, 300, 150, 10.5, 7, 0, {}, {nic, nic, "výška 120.0 nie je h=300 ani b=150"}},
    };
    for (const Pripad &c : pripady) {
        const Klasifikacia k = klasifikuj(c.code, c.H, c.h, c.b, c.tf, c.tw, c.i, c.hl);
        EXPECT_EQ(k.plocha, c.ocak.plocha) << c.nazov;
        EXPECT_EQ(k.ref, c.ocak.ref) << c.nazov;
        EXPECT_EQ(k.chyba, c.ocak.chyba) << c.nazov;
    }
}

TEST(FaceClassification, LineTestsAreStrict)
{
    // a heel line 0.5 from tf counts, 0.7 does not
    EXPECT_EQ(klasifikuj("L", 60, 60, 40, 5, 5, 0, {0, 5.5}).ref, QStringLiteral("dole"));
    EXPECT_TRUE(klasifikuj("L", 60, 60, 40, 5, 5, 0, {0, 5.7}).plocha == std::nullopt);
    // without lines every angle view fails with the heel message
    EXPECT_TRUE(
        klasifikuj("L", 60, 60, 40, 5, 5, 0, {}).chyba.startsWith(QStringLiteral("nenašla sa päta L")));
}

TEST(ViewMap, BuildAndApply)
{
    using Posun = std::optional<std::vector<std::optional<double>>>;
    auto m = _mapa_pohladu({{0, 100}, {150, 300}, {350, 500}}, Posun{{-10.0, std::nullopt, 250.0}}, 0.0, 1.0,
                           0, 100, "v", "dole");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->segs.size(), 2u);
    EXPECT_EQ(m->segs[0], (Usek{0, 100, -10.0}));
    EXPECT_EQ(m->segs[1], (Usek{350, 500, 250.0}));
    EXPECT_FALSE(_mapa_pohladu({{0, 100}}, std::nullopt, 0, 1, 0, 1, "v", "dole"));
    EXPECT_FALSE(
        _mapa_pohladu({{0, 100}}, Posun{std::vector<std::optional<double>>{}}, 0, 1, 0, 1, "v", "dole"));

    m = _mapa_pohladu({{10.0, 500.0}}, Posun{{-10.0}}, 0.0, 1.0, 0, 100, "v", "dole");
    ASSERT_TRUE(m);
    EXPECT_EQ(kresba_x(*m, 0.0), 10.0);
    EXPECT_EQ(kresba_x(*m, 491.0), 501.0);
    EXPECT_EQ(kresba_x(*m, 492.0), std::nullopt);
    m->obrat_x = 490.0;
    EXPECT_EQ(kresba_x(*m, 0.0), 500.0);

    // a Tekla-style map: drawn origin and scale
    auto t = _mapa_pohladu({{0.0, 1000.0}}, Posun{{0.0}}, 250.0, 5.0, 100.0, 300.0, "v", "dole");
    ASSERT_TRUE(t);
    EXPECT_EQ(kresba_x(*t, 500.0), 350.0);
    EXPECT_EQ(kresba_y(*t, 50.0), 110.0);

    MapaPohladu y;
    y.s = 2.0;
    y.Y0 = 100.0;
    y.Y1 = 300.0;
    y.ref = "dole";
    EXPECT_EQ(kresba_y(y, 50.0), 125.0);
    y.ref = "hore";
    EXPECT_EQ(kresba_y(y, 50.0), 275.0);
}

TEST(ViewMap, RealXNearAnEnd)
{
    PamatBlokov d;
    d.pridaj(QStringLiteral("_ANS0001_"), obdlznik(12, 0, 500, 100));
    const Pohlad_ p(d, zaznam("1", {}, {}), QStringLiteral("_ANS0001_"));
    EXPECT_EQ(_x_pri_konci(p, std::nullopt, 0, 20.0), 8.0);
    EXPECT_EQ(_x_pri_konci(p, std::nullopt, 1, 20.0), 8.0);

    PamatBlokov d2;
    const Pohlad_ z = zlomeny_pohlad(d2, {});
    using Posun = std::optional<std::vector<std::optional<double>>>;
    // two stretches only matter at the ends: first and last
    EXPECT_EQ(_x_pri_konci(z, Posun{{-10.0, std::nullopt, 2500.0}}, 1, 900.0), 3400.0);
    EXPECT_EQ(_x_pri_konci(z, Posun{{-10.0, std::nullopt, 2500.0}}, 0, 900.0), 890.0);
}
