// Plane-cut ends of bent plates whose legs overlap in the leg view: straight
// ends, the choice of end planes, bend arcs, the drawing snap and the
// developed outline with its surface offsets.
#include "readers/tekla/tekla_ohyby_konce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <numbers>

using namespace tekla_dxf;
using ohyb_plech::Bod;

namespace {

const QString kPlna = QStringLiteral("Continuous");
const QString kSkryta = QStringLiteral("HIDDEN");
const QString kOs = QStringLiteral("DOT3");

Seg zvisla(double x, double y1, double y2, const QString &typ = kPlna)
{
    return {x, y1, x, y2, typ};
}

// A U-like plate, 1 thick: leg 0 at depth 0 (heights 0..10), a web along
// depth 0..5 at height 0 and leg 1 at depth 5 (heights 0..15). Sharp corners.
ohyb_plech::Profil profil_u()
{
    ohyb_plech::Profil pr;
    pr.A = {{-0.5, 10}, {-0.5, -0.5}, {5.5, -0.5}, {5.5, 15}};
    pr.B = {{0.5, 10}, {0.5, 0.5}, {4.5, 0.5}, {4.5, 15}};
    pr.ramena = {{{0, 10}, {0, 0}, {0, 10}}, {{0, 0}, {5, 0}, {10, 15}}, {{5, 0}, {5, 15}, {15, 30}}};
    return pr;
}

std::vector<CeleRameno> cele_u()
{
    return {{0, 10, 10, 0, 0, 10, 0}, {0, 15, 0, 15, 15, 30, 5}};
}

// Leg view of that plate seen from the smaller depth: the left end straight
// at x 0, the right end cut by the plane x = 100 - 2u through both legs.
TPohlad pohlad_u()
{
    TPohlad F(QStringLiteral("1"));
    F.segs = {{0, -0.5, 101, -0.5, kPlna}, {0, 10, 101, 10, kPlna}, {0, 15, 91, 15, kPlna},
              {50, -1, 50, 16, kOs},       zvisla(0, -0.5, 15),      zvisla(101, -0.5, 10),
              zvisla(99, -0.5, 10, kSkryta), zvisla(91, -0.5, 15, kSkryta), zvisla(91, 10, 15),
              zvisla(89, -0.5, 15, kSkryta)};
    return F;
}

} // namespace

TEST(TeklaOhybyKonce, RovnyKoniecZKusovCiar)
{
    const std::vector<Seg> hrany = {{0, 0, 100, 0, kPlna}, {0, 10, 100, 10, kPlna}};
    struct Pripad
    {
        const char *nazov;
        std::vector<Seg> kusy;
        bool rovny;
    };
    const std::vector<Pripad> pripady = {
        {"one piece", {zvisla(0, 0, 10)}, true},
        {"pieces overlapping", {zvisla(0, 0, 6), zvisla(0, 5, 10)}, true},
        {"gap of 0.03", {zvisla(0, 0, 5), zvisla(0.02, 5.03, 10)}, true},
        {"gap of 0.04", {zvisla(0, 0, 5), zvisla(0, 5.04, 10)}, false},
        {"0.04 short of the top", {zvisla(0, 0, 9.96)}, false},
        {"piece at another x", {zvisla(0, 0, 5), zvisla(0.05, 5, 10)}, false},
        {"no piece", {}, false},
    };
    for (const Pripad &p : pripady) {
        std::vector<Seg> plne = hrany;
        plne.insert(plne.end(), p.kusy.begin(), p.kusy.end());
        EXPECT_EQ(konce_detail::cely_koniec(plne, 0.0), p.rovny) << p.nazov;
    }
}

TEST(TeklaOhybyKonce, RovinyKoncov)
{
    const auto pr = profil_u();
    const auto cele = cele_u();
    {
        // the cut end: one plane through both legs, the left end straight
        const auto r = konce_detail::roviny_koncov(pohlad_u(), pr, cele, 0, 101, 1.0, -0.5);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->L.size(), 1u);
        EXPECT_DOUBLE_EQ(r->L[0].a, 0.0);
        EXPECT_DOUBLE_EQ(r->L[0].b, 0.0);
        ASSERT_EQ(r->R.size(), 2u);
        for (const RovinaKonca &p : r->R) {
            EXPECT_NEAR(p.a, 100.0, 1e-09);
            EXPECT_NEAR(p.b, -2.0, 1e-09);
        }
    }
    {
        // the near leg's full end line covering the whole height: the hidden
        // lines of the legs behind still make it a cut end
        TPohlad F = pohlad_u();
        F.segs[2] = {0, 15, 101, 15, kPlna};
        F.segs[5] = zvisla(101, -0.5, 15);
        F.segs.erase(F.segs.begin() + 8);
        std::vector<Seg> plne;
        std::copy_if(F.segs.begin(), F.segs.end(), std::back_inserter(plne), [](const Seg &g) { return g.typ == kPlna; });
        ASSERT_TRUE(konce_detail::cely_koniec(plne, 101));
        const auto r = konce_detail::roviny_koncov(F, pr, cele, 0, 101, 1.0, -0.5);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->R.size(), 2u);
        EXPECT_NEAR(r->R[1].a, 100.0, 1e-09);
        EXPECT_NEAR(r->R[1].b, -2.0, 1e-09);
    }
    {
        // both ends straight: a single plane at each end
        TPohlad F(QStringLiteral("2"));
        F.segs = {{0, 0, 80, 0, kPlna}, {0, 15, 80, 15, kPlna}, zvisla(0, 0, 15), zvisla(80, 0, 15)};
        const auto r = konce_detail::roviny_koncov(F, pr, cele, 0, 80, 1.0, -0.5);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->L.size(), 1u);
        ASSERT_EQ(r->R.size(), 1u);
        EXPECT_DOUBLE_EQ(r->L[0].a, 0.0);
        EXPECT_DOUBLE_EQ(r->R[0].a, 80.0);
    }
    // failures: no value
    struct Pripad
    {
        const char *nazov;
        std::function<void(TPohlad &, ohyb_plech::Profil &)> zmena;
    };
    const std::vector<Pripad> chyby = {
        {"surfaces of different vertex counts", [](TPohlad &, ohyb_plech::Profil &p) { p.B.pop_back(); }},
        {"far surface of the far leg without a line",
         [](TPohlad &F, ohyb_plech::Profil &) { F.segs.pop_back(); }},
        {"near surface's line dashed",
         [](TPohlad &F, ohyb_plech::Profil &) {
             F.segs[5].typ = kSkryta;
             F.segs.push_back(zvisla(101.02, -0.5, 10, kSkryta));
         }},
        {"far surface's line of the near leg full though behind it",
         [](TPohlad &F, ohyb_plech::Profil &) { F.segs[6].typ = kPlna; }},
        {"an end line nothing explains",
         [](TPohlad &F, ohyb_plech::Profil &) { F.segs.push_back(zvisla(95, 2, 4, kSkryta)); }},
    };
    for (const Pripad &c : chyby) {
        TPohlad F = pohlad_u();
        auto p = pr;
        c.zmena(F, p);
        EXPECT_FALSE(konce_detail::roviny_koncov(F, p, cele, 0, 101, 1.0, -0.5)) << c.nazov;
    }
}

TEST(TeklaOhybyKonce, PrilisVelaVyberov)
{
    // two legs, four surfaces, eight candidate lines each at the left end
    // (x 60 full, seven hidden lines within 0.035 of it): 4096 selections
    // are searched; a ninth line makes 6561 and the search is given up
    ohyb_plech::Profil pr;
    pr.A = {{-0.5, 10}, {-0.5, 0}};
    pr.B = {{0.5, 10}, {0.5, 0}};
    pr.ramena = {{{0, 10}, {0, 0}, {0, 10}}};
    const std::vector<CeleRameno> cele = {{0, 9.9, 9.9, 0, 0, 10, 0}, {0, 9.9, 9.9, 0, 0, 10, 3}};
    TPohlad F(QStringLiteral("3"));
    F.segs = {{60, 0, 100, 0, kPlna}, {60, 10, 100, 10, kPlna}, zvisla(100, 0, 10), zvisla(60, 0, 9.9)};
    for (int i = 1; i < 8; ++i)
        F.segs.push_back(zvisla(60 + 0.005 * i, 0, 9.9, kSkryta));
    const auto r = konce_detail::roviny_koncov(F, pr, cele, 60, 100, 1.0, -0.5);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->L.size(), 2u);
    EXPECT_NEAR(r->L[0].a, 60.0, 1e-09);
    EXPECT_NEAR(r->L[0].b, 0.0, 1e-09);
    F.segs.push_back(zvisla(60.04, 0, 9.9, kSkryta));
    EXPECT_FALSE(konce_detail::roviny_koncov(F, pr, cele, 60, 100, 1.0, -0.5));
}

TEST(TeklaOhybyKonce, OblukyOhybu)
{
    const auto na_kruhu = [](std::vector<double> stupne) {
        std::vector<Bod> v;
        for (double s : stupne) {
            const double a = s * std::numbers::pi / 180.0;
            v.push_back({10 * std::cos(a), 10 * std::sin(a)});
        }
        return v;
    };
    const auto profil = [](std::vector<Bod> A, double d1) {
        ohyb_plech::Profil pr;
        pr.A = A;
        pr.B = A;
        pr.ramena = {{A.front(), A.front(), {0, 0}}, {A.back(), A.back(), {d1, d1}}};
        return pr;
    };
    struct Pripad
    {
        const char *nazov;
        std::vector<Bod> A;
        std::vector<double> dev;
    };
    const double q = 15.708;
    const std::vector<Pripad> pripady = {
        {"quarter circle", na_kruhu({0, 22.5, 45, 67.5, 90}), {0, 3.927, 7.854, 11.781, q}},
        {"quarter circle clockwise", na_kruhu({90, 67.5, 45, 22.5, 0}), {0, 3.927, 7.854, 11.781, q}},
        {"across the angle pi", na_kruhu({170, 180, 190}), {0, q / 2, q}},
        // a vertex beyond the arc's range stays at the second anchor
        {"vertex beyond the arc", na_kruhu({0, 30, 100, 60}), {0, q / 2, q, q}},
    };
    for (const Pripad &p : pripady) {
        const auto dev = konce_detail::rozvin_vrcholov(profil(p.A, q));
        ASSERT_TRUE(dev) << p.nazov;
        ASSERT_EQ(dev->size(), p.dev.size()) << p.nazov;
        for (std::size_t i = 0; i < p.dev.size(); ++i)
            EXPECT_NEAR((*dev)[i], p.dev[i], 1e-03) << p.nazov << " vertex " << i;
    }
    // vertices on a straight line, or an end without an anchor: no value
    EXPECT_FALSE(konce_detail::rozvin_vrcholov(profil({{0, 0}, {1, 1}, {2, 2}}, 3)));
    auto bez_kotvy = profil(na_kruhu({0, 45, 90}), q);
    bez_kotvy.ramena.pop_back();
    EXPECT_FALSE(konce_detail::rozvin_vrcholov(bez_kotvy));
    // adjacent anchors only: no fit, the anchors as they are
    auto pr = profil({{0, 0}, {0, 10}}, 10);
    EXPECT_EQ(konce_detail::rozvin_vrcholov(pr), (std::vector<double>{0, 10}));
}

TEST(TeklaOhybyKonce, PodlaKresby)
{
    TPohlad F(QStringLiteral("4"));
    F.segs = {zvisla(9.96875, 5, 8), zvisla(10.03125, 5, 9, kSkryta), {0, 5, 20, 5, kPlna},
              zvisla(10.01, 0, 5, kOs)};
    const auto k = konce_detail::kreslene_body(F);
    // horizontal lines and axis lines give no end points
    EXPECT_EQ(k.size(), 4u);
    struct Pripad
    {
        double x, y, vysledok;
    };
    for (const Pripad &p : std::vector<Pripad>{{10, 5, 9.96875},      // equally near: the first listed
                                               {10.02, 5, 10.03125},  // the nearer one
                                               {10, 5.04, 10},        // too far in height
                                               {10.1, 9, 10.1},       // 0.069 away in x
                                               {10.08, 9.02, 10.03125}})
        EXPECT_DOUBLE_EQ(konce_detail::podla_kresby(k, p.x, p.y), p.vysledok) << p.x << " " << p.y;
}

TEST(TeklaOhybyKonce, RozvinutyObrysAOdsadenia)
{
    std::vector<OdsadenieBodu> ods = {{QStringLiteral("x"), 7.0}};
    const auto o = _konce_rovinami(pohlad_u(), profil_u(), cele_u(), 0, 101, 1.0, -0.5, &ods);
    ASSERT_TRUE(o);
    const std::vector<BodRozvinu> cakany = {{0, 0},   {10, 0},  {15, 0},   {30, 0},
                                            {30, 91}, {15, 91}, {10, 101}, {0, 101}};
    ASSERT_EQ(o->size(), cakany.size());
    for (std::size_t i = 0; i < cakany.size(); ++i) {
        EXPECT_NEAR((*o)[i].dev, cakany[i].dev, 1e-09) << i;
        EXPECT_NEAR((*o)[i].x, cakany[i].x, 1e-09) << i;
    }
    // the near leg's far surface ends 2 behind the cut, the far leg's outer
    // surface 2 beyond its inner one
    const std::vector<double> cakane_ods = {0, 0, 0, 0, 2, 2, -2, -2};
    ASSERT_EQ(ods.size(), cakane_ods.size());
    for (std::size_t i = 0; i < ods.size(); ++i) {
        EXPECT_EQ(ods[i].koniec, i < 4 ? QStringLiteral("L") : QStringLiteral("R")) << i;
        ASSERT_TRUE(ods[i].ods) << i;
        EXPECT_NEAR(*ods[i].ods, cakane_ods[i], 1e-09) << i;
    }

    // a failed reading leaves the offset list as it was given
    std::vector<OdsadenieBodu> ods2 = {{QStringLiteral("x"), 7.0}};
    TPohlad F = pohlad_u();
    F.segs.pop_back();
    EXPECT_FALSE(_konce_rovinami(F, profil_u(), cele_u(), 0, 101, 1.0, -0.5, &ods2));
    ASSERT_EQ(ods2.size(), 1u);
    EXPECT_EQ(ods2[0].koniec, QStringLiteral("x"));
}

TEST(TeklaOhybyKonce, SpickaDvochRovin)
{
    // a tread: a flat plate along depth -5..5 at height 0 and two whole legs
    // at depths -5 and 5; the right end is cut by two planes meeting at depth 0
    ohyb_plech::Profil pr;
    pr.A = {{-5.5, 10}, {-5.5, -0.5}, {5.5, -0.5}, {5.5, 10}};
    pr.B = {{-4.5, 10}, {-4.5, 0.5}, {4.5, 0.5}, {4.5, 10}};
    pr.ramena = {{{-5, 10}, {-5, 0}, {0, 10}}, {{-5, 0}, {5, 0}, {10, 20}}, {{5, 0}, {5, 10}, {20, 30}}};
    const std::vector<CeleRameno> cele = {{0, 10, 10, 0, 0, 10, -5}, {0, 10, 0, 10, 20, 30, 5}};
    // right-end planes x = 100 + u (u <= 0) and x = 100 - u (u >= 0): the
    // near leg's inner surface reaches beyond its outer one and is seen, the
    // far leg lies behind, the tip of the flat part shows at x 100
    TPohlad F(QStringLiteral("5"));
    F.segs = {{0, -0.5, 100, -0.5, kPlna},     {0, 10, 95.5, 10, kPlna},  zvisla(0, -0.5, 10),
              zvisla(94.5, -0.5, 10),          zvisla(95.5, -0.5, 10),    zvisla(95.5, -0.5, 10, kSkryta),
              zvisla(94.5, -0.5, 10, kSkryta), zvisla(100, -0.5, 0.5)};
    std::vector<OdsadenieBodu> ods;
    const auto o = _konce_rovinami(F, pr, cele, 0, 100, 1.0, -5.5, &ods);
    ASSERT_TRUE(o);
    // the right end: vertices at 94.5/95.5 and the tip at depth 0 between
    // vertices 1 and 2, at developed 15 and x 100
    bool spicka = false;
    for (const BodRozvinu &b : *o)
        if (std::abs(b.dev - 15) < 1e-09 && std::abs(b.x - 100) < 1e-09)
            spicka = true;
    EXPECT_TRUE(spicka);
    EXPECT_EQ(o->size(), 9u);
    EXPECT_EQ(ods.size(), 9u);
}

TEST(TeklaOhybyKonce, StranaPozorovatelaNeurcena)
{
    // no section vertex on the near leg's neutral line (the leg record lies
    // 0.05 beside it): which face looks at the viewer is unknown, so a cut
    // whose two faces end apart has no offset; the straight end has 0
    auto pr = profil_u();
    pr.B[0].x = 0.6;
    pr.B[1].x = 0.6;
    pr.ramena[0].od.x = 0.05;
    pr.ramena[0].do_.x = 0.05;
    pr.ramena[1].od.x = 0.05;
    std::vector<OdsadenieBodu> ods;
    const auto o = _konce_rovinami(pohlad_u(), pr, cele_u(), 0, 101, 1.0, -0.5, &ods);
    ASSERT_TRUE(o);
    ASSERT_EQ(ods.size(), 8u);
    for (std::size_t i = 0; i < ods.size(); ++i)
        if (i < 4)
            EXPECT_EQ(ods[i].ods, std::optional<double>(0.0)) << i;
        else
            EXPECT_FALSE(ods[i].ods) << i;
}
