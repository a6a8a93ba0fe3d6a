#include "readers/tekla/tekla_diery.h"

#include "dxf/entities/entities_hatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tekla_dxf;
using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

constexpr double ST = M_PI / 180.0;

// A closed outline of a rounded rectangle: core half-extents ex, ey (a
// stadium when one is 0, a circle polygon when both are), corner radius R,
// each quarter circle in n chords; turned by `uhol` degrees about (cx, cy).
std::vector<Usecka> obrys(double cx, double cy, double ex, double ey, double R, double uhol = 0.0, int n = 4)
{
    std::vector<std::pair<double, double>> body;
    const double rohy[4][3] = {{ex, ey, 0.0}, {-ex, ey, 90.0}, {-ex, -ey, 180.0}, {ex, -ey, 270.0}};
    for (const auto &r : rohy)
        for (int i = 0; i <= n; ++i) {
            const double a = (r[2] + 90.0 * i / n) * ST;
            body.emplace_back(r[0] + R * std::cos(a), r[1] + R * std::sin(a));
        }
    const double c = std::cos(uhol * ST), s = std::sin(uhol * ST);
    std::vector<Usecka> out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto [x1, y1] = body[i];
        const auto [x2, y2] = body[(i + 1) % body.size()];
        if (std::hypot(x2 - x1, y2 - y1) < 1e-9)
            continue;
        out.push_back({cx + x1 * c - y1 * s, cy + x1 * s + y1 * c, cx + x2 * c - y2 * s, cy + x2 * s + y2 * c});
    }
    return out;
}

std::vector<Usecka> mnohouholnik(double cx, double cy, double r, int n, double od = 0.0)
{
    std::vector<Usecka> out;
    for (int i = 0; i < n; ++i) {
        const double a = od * ST + 2 * M_PI * i / n, b = od * ST + 2 * M_PI * (i + 1) / n;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b)});
    }
    return out;
}

void ocakavaj(const OvalDiery &o, double cx, double cy, double d, double dx, double dy, std::optional<double> uhol,
              const std::string &co)
{
    EXPECT_NEAR(o.cx, cx, 1e-6) << co;
    EXPECT_NEAR(o.cy, cy, 1e-6) << co;
    EXPECT_NEAR(o.d, d, 0.02) << co;
    EXPECT_NEAR(o.dx, dx, 0.02) << co;
    EXPECT_NEAR(o.dy, dy, 0.02) << co;
    ASSERT_EQ(o.uhol.has_value(), uhol.has_value()) << co;
    if (uhol) {
        EXPECT_NEAR(*o.uhol, *uhol, 1e-9) << co;
    }
}

} // namespace

// ------------------------------------------------------------------ oval recognition

TEST(TeklaOvaly, SlotsInSixDirections)
{
    // a slot 18 wide, 28 long (elongation 10); 14 wide, 24 long when slanted
    struct Pripad
    {
        double uhol, d, dx, dy;
        std::optional<double> vysledny;
    };
    const Pripad pripady[] = {
        {0.0, 18.0, 10.0, 0.0, 0.0},     {90.0, 18.0, 0.0, 10.0, 0.0},   {47.0, 14.0, 10.0, 0.0, 47.0},
        {133.0, 14.0, 10.0, 0.0, 133.0}, {30.0, 14.0, 10.0, 0.0, 30.0},  {165.0, 14.0, 10.0, 0.0, 165.0},
    };
    for (const Pripad &p : pripady) {
        const double L = p.dx + p.dy;
        auto ciary = obrys(100.0, 50.0, L / 2.0, 0.0, p.d / 2.0, p.uhol);
        std::vector<int> nerozp;
        const auto o = _ovaly_vsetky(ciary, {}, &nerozp);
        const std::string co = "direction " + std::to_string(p.uhol);
        ASSERT_EQ(o.size(), 1u) << co;
        ocakavaj(o[0], 100.0, 50.0, p.d, p.dx, p.dy, p.vysledny, co);
        EXPECT_TRUE(nerozp.empty()) << co;
        // the same outline with its lines shuffled and some reversed gives the same hole
        std::mt19937 g(7);
        for (int k = 0; k < 5; ++k) {
            std::shuffle(ciary.begin(), ciary.end(), g);
            for (std::size_t i = 0; i < ciary.size(); i += 3)
                ciary[i] = {ciary[i].x2, ciary[i].y2, ciary[i].x1, ciary[i].y1};
            const auto o2 = _ovaly_vsetky(ciary);
            ASSERT_EQ(o2.size(), 1u) << co;
            EXPECT_EQ(o2[0], o[0]) << co;
        }
    }
}

TEST(TeklaOvaly, RoundedRectanglesAndArcPairs)
{
    // rounded rectangle elongated both ways, turned by quarter turns: always axis-parallel
    const auto zo = _ovaly_vsetky(obrys(0.0, 0.0, 5.0, 2.5, 4.0));
    ASSERT_EQ(zo.size(), 1u);
    ocakavaj(zo[0], 0.0, 0.0, 8.0, 10.0, 5.0, 0.0, "rounded rectangle");
    // a circle drawn as a polygon with its extreme points: dx = dy = 0
    const auto kruh = _ovaly_vsetky(mnohouholnik(5.0, 5.0, 8.0, 16));
    ASSERT_EQ(kruh.size(), 1u);
    ocakavaj(kruh[0], 5.0, 5.0, 16.0, 0.0, 0.0, 0.0, "polygon circle");
    // arcs of radius 9, centres 10 apart; the two lines alone give nothing
    const std::vector<Usecka> ciary{{-5, 9, 5, 9}, {-5, -9, 5, -9}};
    const auto pary = _ovaly_vsetky(ciary, {{-5, 0, 9}, {5, 0, 9}});
    ASSERT_EQ(pary.size(), 1u);
    ocakavaj(pary[0], 0.0, 0.0, 18.0, 10.0, 0.0, std::nullopt, "pair of arcs");
    EXPECT_TRUE(_ovaly_vsetky({}, {{0, 0, 9}, {0, 0, 9}}).empty());        // one circle in two halves
    EXPECT_TRUE(_ovaly_vsetky({}, {{0, 0, 9}, {10, 0, 9.001}}).empty());   // radii differ
    EXPECT_EQ(_ovaly_vsetky({}, {{0, 0, 4}, {10, 0, 4}, {0, 10, 4}, {10, 10, 4}}).size(), 6u);
}

TEST(TeklaOvaly, ShapesThatAreNoOval)
{
    struct Pripad
    {
        const char *co;
        std::vector<Usecka> ciary;
        std::vector<int> nerozp;
    };
    auto otvorena = obrys(0, 0, 5, 0, 9);
    otvorena.pop_back();
    auto styri = obrys(0, 0, 5, 0, 9);
    styri.push_back({styri[0].x1, styri[0].y1, 40, 40});
    styri.push_back({styri[0].x1, styri[0].y1, 40, -40});
    const std::vector<Usecka> plus{{5, 15, -5, 15},   {-5, 15, -5, 5},    {-5, 5, -15, 5},  {-15, 5, -15, -5},
                                   {-15, -5, -5, -5}, {-5, -5, -5, -15},  {-5, -15, 5, -15}, {5, -15, 5, -5},
                                   {5, -5, 15, -5},   {15, -5, 15, 5},    {15, 5, 5, 5},    {5, 5, 5, 15}};
    const Pripad pripady[] = {
        {"rectangle", {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}}, {}},
        {"hexagon", mnohouholnik(0, 0, 5, 6), {}},
        {"single line", {{0, 0, 10, 0}}, {}},
        {"open chain", otvorena, {}},
        {"vertex of four lines", styri, {}},
        {"plus-shaped outline", plus, {12}},
    };
    for (const Pripad &p : pripady) {
        std::vector<int> nerozp;
        EXPECT_TRUE(_ovaly_vsetky(p.ciary, {}, &nerozp).empty()) << p.co;
        EXPECT_EQ(nerozp, p.nerozp) << p.co;
    }
    EXPECT_TRUE(_ovaly_vsetky(plus).empty()); // without the list nothing is recorded
}

TEST(TeklaOvaly, CentreLinesAndTinyLinesAreLeftOut)
{
    auto ciary = obrys(0, 0, 5, 0, 9);
    ciary.push_back({-20, 0, 20, 0}); // axis along the slot
    ciary.push_back({0, -12, 0, 12}); // axis across
    ciary.push_back({ciary[3].x1, ciary[3].y1, ciary[3].x1 + 1e-7, ciary[3].y1});
    const auto o = _ovaly_vsetky(ciary);
    ASSERT_EQ(o.size(), 1u);
    ocakavaj(o[0], 0, 0, 18, 10, 0, 0.0, "with centre lines");
}

TEST(TeklaOvaly, AxisParallelOnly)
{
    EXPECT_EQ(_ovaly(obrys(0, 0, 5, 0, 9)).size(), 1u);
    EXPECT_TRUE(_ovaly(obrys(0, 0, 5, 0, 7, 45.0)).empty());
    EXPECT_TRUE(_ovaly(obrys(0, 0, 5, 2.5, 4.0)).empty());
    EXPECT_EQ(_ovaly(obrys(0, 0, 5, 0, 4.0)).size(), 1u);
    const auto par = _ovaly({}, {{0, 0, 4}, {5, 5, 4}});
    ASSERT_EQ(par.size(), 1u);
    EXPECT_DOUBLE_EQ(par[0][3], 5.0);
    EXPECT_DOUBLE_EQ(par[0][4], 5.0);
}

// ------------------------------------------------------------------ ovals against marks

TEST(TeklaOvaly, RoundHolesInOvalCentres)
{
    auto oval = [](const char *f, double x, double y, double d, double slot) {
        Diera o(QString::fromLatin1(f), x, y, d);
        o.slot = slot;
        return o;
    };
    struct Pripad
    {
        const char *co;
        std::vector<Diera> diery;
        std::size_t zostane;
        QStringList info;
    };
    Diera zavit(u("v"), 100, 50, 16);
    zavit.zavit = true;
    Diera zahl(u("v"), 100, 50, 16);
    zahl.zahlbenie = dxf_diery::Zahlbenie{30, 8, 90};
    const Pripad pripady[] = {
        {"no ovals", {Diera(u("v"), 1, 1, 16)}, 1, {}},
        {"centre within the square",
         {oval("v", 100, 50, 16, 20), Diera(u("v"), 100.4, 50.3, 16)},
         1,
         {u("1× kruh v strede oválnej diery (Ø16) nie je samostatná diera")}},
        {"other face, thread, countersink stay",
         {oval("v", 100, 50, 16, 20), Diera(u("o"), 100, 50, 16), zavit, zahl},
         4,
         {}},
        {"16.5 in a 16 oval goes", {oval("v", 100, 50, 16, 20), Diera(u("v"), 100, 50, 16.5)}, 1,
         {u("1× kruh v strede oválnej diery (Ø16.5) nie je samostatná diera")}},
        {"16.7 stays", {oval("v", 100, 50, 16, 20), Diera(u("v"), 100, 50, 16.7)}, 2, {}},
        {"30 wide: 2.9 off both ways goes", {oval("v", 0, 0, 30, 20), Diera(u("v"), 2.9, 2.9, 30)}, 1,
         {u("1× kruh v strede oválnej diery (Ø30) nie je samostatná diera")}},
        {"30 wide: 3.2 off stays", {oval("v", 0, 0, 30, 20), Diera(u("v"), 3.2, 0, 30)}, 2, {}},
        {"8 wide: 1.0 off goes", {oval("v", 0, 0, 8, 20), Diera(u("v"), 1.0, 1.0, 8)}, 1,
         {u("1× kruh v strede oválnej diery (Ø8) nie je samostatná diera")}},
        {"8 wide: 1.1 off stays", {oval("v", 0, 0, 8, 20), Diera(u("v"), 1.1, 0, 8)}, 2, {}},
        {"two ovals, one sentence naming the first removed",
         {oval("v", 0, 0, 16, 20), oval("v", 200, 0, 18, 20), Diera(u("v"), 200, 0, 18), Diera(u("v"), 0, 0, 16)},
         2,
         {u("2× kruh v strede oválnej diery (Ø18) nie je samostatná diera")}},
        {"end-circle centres stay", {oval("v", 100, 50, 16, 20), Diera(u("v"), 90, 50, 16), Diera(u("v"), 110, 50, 16)},
         3, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r;
        r.diery = p.diery;
        const auto zrusene = _zrus_kruhy_v_ovaloch(r);
        EXPECT_EQ(r.diery.size(), p.zostane) << p.co;
        EXPECT_EQ(zrusene.size(), p.diery.size() - p.zostane) << p.co;
        EXPECT_EQ(r.info, p.info) << p.co;
    }
}

TEST(TeklaOvaly, OvalTakesTheNumbersOfItsMark)
{
    using T = std::tuple<double, double, double>;
    struct Pripad
    {
        double d, ex, ey;
        bool sikmy;
        std::vector<std::array<double, 3>> znacky;
        T vysledok;
    };
    const Pripad pripady[] = {
        {14, 25, 0, false, {{14, 14, 39}}, {14, 25, 0}},
        {14, 0, 25, false, {{14, 14, 39}}, {14, 0, 25}},
        {14.5, 24.5, 0, false, {{14, 14, 39}}, {14, 25, 0}},
        {18, 10, 0, true, {{18, 18, 28}}, {18, 10, 0}},
        {18, 10, 0, true, {{18, 28, 18}}, {18, 10, 0}},
        {16, 23, 0, false, {{14, 16, 39}}, {14, 25, 2}},
        {16, 23, 0, true, {{14, 16, 39}}, {16, 23, 0}},
        {17, 22, 0, false, {{14, 17, 39}}, {14, 25, 3}},
        {17.5, 22, 0, false, {{14, 17.5, 39.5}}, {17.5, 22, 0}},
        {14, 25, 0, false, {{15, 15, 39}}, {14, 25, 0}},
        {22, 30, 0, false, {{22, 20, 52}}, {22, 30, 0}},
        {14, 25, 0, false, {{14, 14, 38.5}, {14, 14, 39}}, {14, 24.5, 0}},
        {14, 25, 0, false, {}, {14, 25, 0}},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(_oval_podla_znacky(p.d, p.ex, p.ey, p.sikmy, p.znacky), p.vysledok)
            << p.d << " " << p.ex << " " << p.ey << " " << p.sikmy;
    const auto z = _znacky_ovalov({u("4*D22(22x72)"), u("D 13,5 ( 13,5 × 40 )"), u("(18x28)")});
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], (std::array<double, 3>{22, 22, 72}));
    EXPECT_EQ(z[1], (std::array<double, 3>{13.5, 13.5, 40}));
}

TEST(TeklaOvaly, MarkedOvalFoundOnlyAsRoundHoles)
{
    const QString veta22 =
        u("značka „4*D22(22x72)“ označuje oválnu dieru 22×72, ale z výkresu sa ovál nenašiel (v NC1 je okrúhla "
          "Ø22) — ručne");
    TPohlad a(u("1")), b(u("2"));
    a.znacky_dier = {u("4*D22(22x72)")};
    b.znacky_dier = {u("4*D22(22x72)")};
    auto oval = [](double slot) {
        Diera o(u("v"), 0, 0, 22);
        o.slot = slot;
        return o;
    };
    struct Pripad
    {
        const char *co;
        std::vector<Diera> diery;
        QStringList kontrola;
    };
    const Pripad pripady[] = {
        {"round hole only", {Diera(u("v"), 10, 10, 22)}, {veta22}},
        {"oval of the marked length", {Diera(u("v"), 10, 10, 22), oval(50)}, {}},
        {"oval of another length", {Diera(u("v"), 10, 10, 22), oval(30)}, {veta22}},
        {"no round hole of the width", {Diera(u("v"), 10, 10, 18)}, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r;
        r.diery = p.diery;
        _kontrola_ovalu_zo_znacky(r, {&a, &b, &a});
        EXPECT_EQ(r.kontrola, p.kontrola) << p.co;
    }
    TPohlad c(u("3"));
    c.znacky_dier = {u("2*D13,5(40x13,5)"), u("(22x22.5)"), u("( 22x72 )")};
    Vysledok r;
    r.diery = {Diera(u("v"), 0, 0, 13.5), Diera(u("v"), 50, 0, 22)};
    _kontrola_ovalu_zo_znacky(r, {&c});
    EXPECT_EQ(r.kontrola, QStringList{u("značka „2*D13,5(40x13,5)“ označuje oválnu dieru 13.5×40, ale z výkresu sa "
                                        "ovál nenašiel (v NC1 je okrúhla Ø13.5) — ručne")});
}

// ------------------------------------------------------------------ crosses and plus signs

namespace {
std::vector<Usecka> kriz(double cx, double cy, double a = 3, double b = 9)
{
    return {{cx, cy - b, cx, cy - a}, {cx, cy + a, cx, cy + b}, {cx - b, cy, cx - a, cy}, {cx + a, cy, cx + b, cy}};
}

std::vector<Usecka> otoc(std::vector<Usecka> c, double uhol)
{
    const double k = std::cos(uhol * ST), s = std::sin(uhol * ST);
    for (Usecka &l : c)
        l = {l.x1 * k - l.y1 * s, l.x1 * s + l.y1 * k, l.x2 * k - l.y2 * s, l.x2 * s + l.y2 * k};
    return c;
}

template <class... T> std::vector<Usecka> spoj(const T &...v)
{
    std::vector<Usecka> out;
    (out.insert(out.end(), v.begin(), v.end()), ...);
    return out;
}
} // namespace

TEST(TeklaKrize, HiddenHoleCrosses)
{
    const std::vector<Usecka> zvisle{{0, -9, 0, -3}, {0, 3, 0, 9}};
    struct Pripad
    {
        const char *co;
        std::vector<Usecka> ciary;
        std::vector<Kruh> krize;
    };
    const Pripad pripady[] = {
        {"basic cross", kriz(0, 0), {{0, 0, 4.5}}},
        {"arms 6 to 18", kriz(0, 0, 6, 18), {{0, 0, 9}}},
        {"vertical arms alone", zvisle, {}},
        {"one horizontal arm", spoj(zvisle, std::vector<Usecka>{{-9, 0, -3, 0}}), {}},
        {"left arm twice", spoj(zvisle, std::vector<Usecka>{{-9, 0, -3, 0}, {-9, 0, -3, 0}}), {{0, 0, 4.5}}},
        {"left arm in two pieces", spoj(zvisle, std::vector<Usecka>{{-9, 0, -6, 0}, {-6, 0, -3, 0}}), {}},
        {"arm reaching the centre", spoj(zvisle, std::vector<Usecka>{{-9, 0, 0, 0}, {3, 0, 9, 0}}), {}},
        {"cross twice", spoj(kriz(0, 0), kriz(0, 0)), {{0, 0, 4.5}}},
        {"gap three lower arms", {{0, -5, 0, -3}, {0, 3, 0, 9}, {-9, 0, -3, 0}, {3, 0, 9, 0}}, {{0, 0, 2.5}}},
        {"gap too large",
         {{0, -5, 0, -3}, {0, 3.5, 0, 9}, {-9, 0.25, -3.25, 0.25}, {3.25, 0.25, 9, 0.25}},
         {}},
        {"shared middle segment",
         {{0, -9, 0, -3}, {0, 3, 0, 15}, {0, 21, 0, 27}, {-9, 0, -3, 0}, {3, 0, 9, 0}, {-9, 18, -3, 18}, {3, 18, 9, 18}},
         {{0, 0, 4.5}, {0, 18, 7.5}}},
        {"arms at 0.8", spoj(zvisle, std::vector<Usecka>{{-9, 0.8, -3, 0.8}, {3, 0.8, 9, 0.8}}), {{0, 0, 4.5}}},
        {"arms at 0.85", spoj(zvisle, std::vector<Usecka>{{-9, 0.85, -3, 0.85}, {3, 0.85, 9, 0.85}}), {}},
        {"upper arm at x 1.0", {{0, -9, 0, -3}, {1, 3, 1, 9}, {-9, 0, -3, 0}, {3, 0, 9, 0}}, {{0.5, 0, 4.5}}},
        {"upper arm at x 1.2", {{0, -9, 0, -3}, {1.2, 3, 1.2, 9}, {-9, 0, -3, 0}, {3, 0, 9, 0}}, {}},
        {"order of the lower arms", spoj(kriz(50, 0), kriz(0, 0)), {{50, 0, 4.5}, {0, 0, 4.5}}},
        {"empty", {}, {}},
        {"zero-length lines", {{1, 1, 1, 1}, {2, 2, 2, 2}}, {}},
    };
    for (const Pripad &p : pripady) {
        const auto k = _krize(p.ciary);
        ASSERT_EQ(k.size(), p.krize.size()) << p.co;
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_NEAR(k[i].cx, p.krize[i].cx, 1e-9) << p.co;
            EXPECT_NEAR(k[i].cy, p.krize[i].cy, 1e-9) << p.co;
            EXPECT_NEAR(k[i].r, p.krize[i].r, 1e-9) << p.co;
        }
        EXPECT_TRUE(_plus_krize(p.ciary).empty() || std::string(p.co) == "empty") << p.co;
    }
    const auto o5 = _krize(otoc(kriz(0, 0), 5.0));
    ASSERT_EQ(o5.size(), 1u);
    EXPECT_NEAR(o5[0].r, 4.4829, 1e-4);
    EXPECT_TRUE(_krize(otoc(kriz(0, 0), 6.0)).empty());
}

TEST(TeklaKrize, PlusSigns)
{
    struct Pripad
    {
        const char *co;
        std::vector<Usecka> ciary;
        std::vector<Kruh> plus;
    };
    const std::vector<Usecka> zvisla{{0, -4, 0, 4}};
    const Pripad pripady[] = {
        {"plus sign", {{0, -4, 0, 4}, {-4, 0, 4, 0}}, {{0, 0, 2}}},
        {"7.7 against 8", {{0, -4, 0, 4}, {-3.85, 0, 3.85, 0}}, {{0, 0, 1.9625}}},
        {"7.5 against 8", {{0, -4, 0, 4}, {-3.75, 0, 3.75, 0}}, {}},
        {"crossing 0.15 off", spoj(zvisla, std::vector<Usecka>{{-4, 0.15, 4, 0.15}}), {{0, 0.15, 2}}},
        {"crossing 0.2 off", spoj(zvisla, std::vector<Usecka>{{-4, 0.2, 4, 0.2}}), {}},
        {"horizontal 0.1 aside", spoj(zvisla, std::vector<Usecka>{{-4.1, 0, 3.9, 0}}), {{0, 0, 2}}},
        {"horizontal 0.2 aside", spoj(zvisla, std::vector<Usecka>{{-4.2, 0, 3.8, 0}}), {}},
        {"T", {{0, -8, 0, 0}, {-4, 0, 4, 0}}, {}},
        {"turned 1 degree", otoc({{0, -4, 0, 4}, {-4, 0, 4, 0}}, 1.0), {{0, 0, 2}}},
        {"turned 1.5 degrees", otoc({{0, -4, 0, 4}, {-4, 0, 4, 0}}, 1.5), {}},
    };
    for (const Pripad &p : pripady) {
        const auto k = _plus_krize(p.ciary);
        ASSERT_EQ(k.size(), p.plus.size()) << p.co;
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_NEAR(k[i].cx, p.plus[i].cx, 1e-6) << p.co;
            EXPECT_NEAR(k[i].cy, p.plus[i].cy, 1e-6) << p.co;
            EXPECT_NEAR(k[i].r, p.plus[i].r, 1e-3) << p.co;
        }
        EXPECT_TRUE(_krize(p.ciary).empty()) << p.co;
    }
}

// ------------------------------------------------------------------ hatch fills

namespace {
dxf::HatchEdge oblukova(double cx, double cy, double r, double a0, double a1)
{
    dxf::HatchEdge e;
    e.type = dxf::HatchEdge::ARC;
    e.center = {cx, cy, 0};
    e.radius = r;
    e.start_angle = a0;
    e.end_angle = a1;
    return e;
}

dxf::Hatch hatch_hran(std::vector<dxf::HatchEdge> hrany)
{
    dxf::Hatch h;
    dxf::HatchPath p;
    p.edges = std::move(hrany);
    h.paths.push_back(p);
    return h;
}

dxf::Hatch hatch_vrcholov(std::vector<dxf::HatchPolylineVertex> v)
{
    dxf::Hatch h;
    dxf::HatchPath p;
    p.flags = 2;
    p.vertices = std::move(v);
    h.paths.push_back(p);
    return h;
}

std::vector<dxf::HatchPolylineVertex> polygon(int n, double bulge_pri_prvom = 0.0)
{
    std::vector<dxf::HatchPolylineVertex> v;
    for (int i = 0; i < n; ++i)
        v.push_back({10 * std::cos(2 * M_PI * i / n), 10 * std::sin(2 * M_PI * i / n), i == 0 ? bulge_pri_prvom : 0.0});
    return v;
}
} // namespace

TEST(TeklaHatch, CirclesAndOvalEdges)
{
    struct Pripad
    {
        const char *co;
        dxf::Hatch h;
        std::optional<Kruh> kruh;
        std::size_t hrany;
    };
    dxf::HatchEdge ciara;
    ciara.type = dxf::HatchEdge::LINE;
    dxf::Hatch dve = hatch_hran({oblukova(0, 0, 5, 0, 360)});
    dve.paths.push_back(dve.paths.front());
    const Pripad pripady[] = {
        {"one full arc edge", hatch_hran({oblukova(1, 2, 5, 0, 360)}), Kruh{1, 2, 5}, 0},
        {"two halves", hatch_hran({oblukova(0, 0, 5, 240, 60), oblukova(0, 0, 5, 60, 240)}), Kruh{0, 0, 5}, 0},
        {"359.2 degrees",
         hatch_hran({oblukova(0, 0, 5, 0, 120), oblukova(0, 0, 5, 120, 240), oblukova(0, 0, 5, 240, 359.2)}),
         Kruh{0, 0, 5}, 0},
        {"358.9 degrees",
         hatch_hran({oblukova(0, 0, 5, 0, 120), oblukova(0, 0, 5, 120, 240), oblukova(0, 0, 5, 240, 358.9)}),
         std::nullopt, 0},
        {"radius 10.009", hatch_hran({oblukova(0, 0, 10, 0, 180), oblukova(0, 0, 10.009, 180, 360)}), Kruh{0, 0, 10},
         0},
        {"radius 10.011", hatch_hran({oblukova(0, 0, 10, 0, 180), oblukova(0, 0, 10.011, 180, 360)}), std::nullopt, 0},
        {"slot with true arcs", hatch_hran({oblukova(0, 0, 5, 90, 270), ciara, oblukova(10, 0, 5, 270, 90), ciara}),
         std::nullopt, 0},
        {"two half-circle bulges", hatch_vrcholov({{-5, 0, 1}, {5, 0, -1}}), Kruh{0, 0, 5}, 0},
        {"bulge 0.9995", hatch_vrcholov({{-5, 0, 0.9995}, {5, 0, 0.9995}}), Kruh{0, 0, 5}, 0},
        {"bulge 0.998", hatch_vrcholov({{-5, 0, 0.998}, {5, 0, 0.998}}), std::nullopt, 0},
        {"four quarter bulges", hatch_vrcholov({{5, 0, 0.414}, {0, 5, 0.414}, {-5, 0, 0.414}, {0, -5, 0.414}}),
         std::nullopt, 0},
        {"two equal vertices", hatch_vrcholov({{1, 1, 1}, {1, 1, 1}}), std::nullopt, 0},
        {"12-gon", hatch_vrcholov(polygon(12)), std::nullopt, 12},
        {"7-gon", hatch_vrcholov(polygon(7)), std::nullopt, 0},
        {"10-gon with a bulge", hatch_vrcholov(polygon(10, 0.2)), std::nullopt, 0},
        {"two loops", dve, std::nullopt, 0},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(_hatch_kruh(p.h), p.kruh) << p.co;
        const auto hrany = _hatch_ovalne_hrany(p.h);
        EXPECT_EQ(hrany.size(), p.hrany) << p.co;
        if (p.hrany) {
            EXPECT_DOUBLE_EQ(hrany.back().x2, hrany.front().x1) << p.co; // closing line back to the first vertex
            EXPECT_DOUBLE_EQ(hrany.back().y2, hrany.front().y1) << p.co;
        }
    }
}

// ------------------------------------------------------------------ plate holes in the outline

namespace {
TPohlad plech(std::vector<Oblk> arcs, std::vector<Seg> extra = {})
{
    TPohlad v(u("7"));
    v.segs = {{0, 0, 200, 0, {}}, {200, 0, 200, 100, {}}, {200, 100, 0, 100, {}}, {0, 100, 0, 0, {}}};
    v.segs.insert(v.segs.end(), extra.begin(), extra.end());
    v.arcs = std::move(arcs);
    return v;
}
} // namespace

TEST(TeklaKruhyZOblukov, HalfCirclesOfThePlateOutline)
{
    TPohlad v = plech({{50, 50, 9, 240, 60}, {50, 50, 9, 60, 240}, {150.001, 50.004, 9, 0, 360}, {0, 0, 5, 0, 90}});
    const SkupinaDier pred = SkupinaDier{{{1, 1, 1, {}}}, {}, 0, {}, 3};
    v.bolty = {pred};
    EXPECT_EQ(_kruhy_z_oblukov_plechu(v), 2);
    ASSERT_EQ(v.arcs.size(), 1u);
    EXPECT_EQ(v.arcs[0], (Oblk{0, 0, 5, 0, 90}));
    ASSERT_EQ(v.bolty.size(), 2u);
    EXPECT_EQ(v.bolty[0], pred);
    const SkupinaDier &g = v.bolty[1];
    EXPECT_FALSE(g.id.has_value());
    EXPECT_TRUE(g.ciary.empty() && g.oblukyg.empty() && g.pocet_oblukov == 0);
    ASSERT_EQ(g.kruhy.size(), 2u);
    EXPECT_EQ(g.kruhy[0], (KruhTyp{50, 50, 9, u("Continuous")}));
    EXPECT_EQ(g.kruhy[1], (KruhTyp{150, 50, 9, u("Continuous")})); // rounded centre
    EXPECT_EQ(_kruhy_z_oblukov_plechu(v), 0);                       // a view is treated once
    EXPECT_EQ(v.bolty.size(), 2u);

    struct Pripad
    {
        const char *co;
        TPohlad v;
        int n;
    };
    TPohlad disk(u("8"));
    disk.arcs = {{0, 0, 50, 0, 180}, {0, 0, 50, 180, 360}};
    disk.segs = {{50, 0, -50, 0, u("DASHED")}};
    TPohlad skryte = plech({{50, 50, 9, 0, 360}});
    for (Seg &s : skryte.segs)
        s.typ = u("HIDDEN");
    const Pripad pripady[] = {
        {"disc outline", disk, 0},
        {"circle at the plate edge", plech({{9, 50, 9, 0, 360}}), 0},
        {"359.6 degrees", plech({{50, 50, 9, 0, 180}, {50, 50, 9, 180, 359.6}}), 1},
        {"359.4 degrees", plech({{50, 50, 9, 0, 180}, {50, 50, 9, 180, 359.4}}), 0},
        {"two full circles on one key", plech({{50, 50, 9, 0, 360}, {50, 50, 9, 0, 360}}), 0},
        {"only hidden lines", skryte, 0},
        {"radius rounds to zero", plech({{50, 50, 0.004, 0, 360}}), 0},
    };
    for (Pripad p : pripady) {
        const auto arcs = p.v.arcs;
        EXPECT_EQ(_kruhy_z_oblukov_plechu(p.v), p.n) << p.co;
        if (p.n == 0) {
            EXPECT_EQ(p.v.arcs, arcs) << p.co;
        }
    }
    TPohlad bez(u("9"));
    EXPECT_EQ(_kruhy_z_oblukov_plechu(bez), 0);
    EXPECT_FALSE(bez._kruhy_z_oblukov);
}
