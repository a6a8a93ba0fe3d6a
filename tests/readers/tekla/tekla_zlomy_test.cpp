#include "readers/tekla/tekla_zlomy.h"

#include "readers/tekla/tekla_mierka.h"
#include "readers/tekla/tekla_stroj.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::OS;
using tekla_test::SKRYTA;
using tekla_test::Stavba;

namespace {

// The same straight line in either direction.
bool ista_ciara(const Seg &g, double x1, double y1, double x2, double y2, double tol = 1e-6)
{
    auto bl = [&](double a, double b) { return std::abs(a - b) <= tol; };
    return (bl(g.x1, x1) && bl(g.y1, y1) && bl(g.x2, x2) && bl(g.y2, y2)) ||
           (bl(g.x1, x2) && bl(g.y1, y2) && bl(g.x2, x1) && bl(g.y2, y1));
}

bool ma_ciaru(const std::vector<Seg> &segs, double x1, double y1, double x2, double y2, double tol = 1e-6)
{
    return std::any_of(segs.begin(), segs.end(), [&](const Seg &g) { return ista_ciara(g, x1, y1, x2, y2, tol); });
}

Vysledok diel(const QString &kod, double dlzka, double h, double b, double tf = 0.0)
{
    Vysledok r(QStringLiteral("P1"), 1, QString(), dlzka);
    r.kod = kod;
    r.h = h;
    r.b = b;
    r.tf = tf;
    return r;
}

// A rectangle 0..sirka wide whose height is broken between a and b: side
// edges stop at a and start again at b, dash-dot lines at both levels.
Stavba vyska_zlomena(const QString &vid, double sirka, double a, double b, double vrch)
{
    Stavba s(vid);
    s.ciara(0, 0, sirka, 0)
        .ciara(0, vrch, sirka, vrch)
        .ciara(0, 0, 0, a)
        .ciara(0, b, 0, vrch)
        .ciara(sirka, 0, sirka, a)
        .ciara(sirka, b, sirka, vrch)
        .ciara(-2, a, sirka + 2, a, OS)
        .ciara(-2, b, sirka + 2, b, OS);
    return s;
}

// A view 0..50 drawn (500 mm at 1:10) broken along x at drawn 13..14, 5 high.
Stavba dlzka_zlomena(const QString &vid = QStringLiteral("1"))
{
    Stavba s(vid);
    s.ciara(0, 0, 13, 0).ciara(14, 0, 50, 0).ciara(0, 5, 13, 5).ciara(14, 5, 50, 5).ciara(0, 0, 0, 5).ciara(50, 0, 50, 5);
    return s;
}

} // namespace

// ------------------------------------------------------------------ breaks across the height

TEST(TeklaZlomyY, CasesOfTheLevelPairs)
{
    struct Pripad
    {
        const char *meno;
        double a, b;
        std::size_t zlomov;
    };
    for (const Pripad &c : {Pripad{"gap 0.2", 2.0, 2.2, 1}, Pripad{"gap 12", 10.0, 22.0, 1},
                            Pripad{"gap 0.19", 10.0, 10.19, 0}, Pripad{"gap 12.01", 10.0, 22.01, 0}}) {
        const auto v = vyska_zlomena(QStringLiteral("1"), 100, c.a, c.b, 40);
        EXPECT_EQ(_zlomy_y(*v).size(), c.zlomov) << c.meno;
    }
    // rounded levels
    const auto v = vyska_zlomena(QStringLiteral("1"), 100, 27.4304, 28.4302, 40);
    ASSERT_EQ(_zlomy_y(*v).size(), 1u);
    EXPECT_DOUBLE_EQ(_zlomy_y(*v)[0].first, 27.43);
    EXPECT_DOUBLE_EQ(_zlomy_y(*v)[0].second, 28.43);
}

TEST(TeklaZlomyY, RejectionsAndContinuations)
{
    // no full line at all
    Stavba bez(QStringLiteral("1"));
    bez.ciara(0, 10, 100, 10, OS).ciara(0, 11, 100, 11, OS).ciara(0, 0, 0, 40, SKRYTA);
    EXPECT_TRUE(_zlomy_y(*bez).empty());
    // a full line across the gap rejects the pair
    auto cez = vyska_zlomena(QStringLiteral("1"), 100, 10, 11, 40);
    cez.ciara(50, 0, 50, 40);
    EXPECT_TRUE(_zlomy_y(*cez).empty());
    // a line whose lower end is exactly a - 0.02 does not cross
    auto tesne = vyska_zlomena(QStringLiteral("1"), 100, 10, 11, 40);
    tesne.ciara(50, 9.98, 50, 40);
    EXPECT_EQ(_zlomy_y(*tesne).size(), 1u);
    // dash-dot lines overlapping by exactly 0.5 pass, touching ones do not
    for (const auto &[x1, n] : {std::pair{50.5, 1u}, std::pair{50.0, 0u}}) {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(0, 0, 0, 10).ciara(0, 11, 0, 40);
        s.ciara(0, 10, x1, 10, OS).ciara(50, 11, 100, 11, OS);
        EXPECT_EQ(_zlomy_y(*s).size(), std::size_t(n)) << x1;
    }
    // vertical edges: 0.01 apart continue, 0.03 apart do not
    for (const auto &[dx, n] : {std::pair{0.01, 1u}, std::pair{0.03, 0u}}) {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(0, 0, 0, 10).ciara(dx, 11, dx, 40);
        s.ciara(-2, 10, 102, 10, OS).ciara(-2, 11, 102, 11, OS);
        EXPECT_EQ(_zlomy_y(*s).size(), std::size_t(n)) << dx;
    }
    // slanted edges of one slope anywhere, whichever way drawn
    Stavba sik(QStringLiteral("1"));
    sik.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(10, 10, 0, 0).ciara(40, 11, 69, 40);
    sik.ciara(-2, 10, 102, 10, OS).ciara(-2, 11, 102, 11, OS);
    EXPECT_EQ(_zlomy_y(*sik).size(), 1u);
    // a vertical edge below and a slanted one above is no break
    Stavba zv(QStringLiteral("1"));
    zv.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(0, 0, 0, 10).ciara(0, 11, 10, 40);
    zv.ciara(-2, 10, 102, 10, OS).ciara(-2, 11, 102, 11, OS);
    EXPECT_TRUE(_zlomy_y(*zv).empty());
    // a steep slanted edge below (|dx/dy| <= 0.02) pairs with a vertical one above
    Stavba strmy(QStringLiteral("1"));
    strmy.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(0, 0, 0.2, 10).ciara(50, 11, 50, 40);
    strmy.ciara(-2, 10, 102, 10, OS).ciara(-2, 11, 102, 11, OS);
    EXPECT_EQ(_zlomy_y(*strmy).size(), 1u);
    // dash-dot lines 0.5 long, or at the outline's bottom, are no levels
    auto kratke = vyska_zlomena(QStringLiteral("1"), 100, 10, 11, 40);
    const_cast<TPohlad &>(*kratke).segs[7] = {50, 11, 50.5, 11, OS};
    EXPECT_TRUE(_zlomy_y(*kratke).empty());
    Stavba dno(QStringLiteral("1"));
    dno.ciara(0, 0, 100, 0).ciara(0, 40, 100, 40).ciara(0, 1, 0, 40).ciara(0, 0, 100, 0, OS).ciara(0, 1, 100, 1, OS);
    EXPECT_TRUE(_zlomy_y(*dno).empty());
    // three levels: only neighbours pair
    auto tri = vyska_zlomena(QStringLiteral("1"), 100, 10, 11, 40);
    tri.ciara(-2, 25, 102, 25, OS);
    ASSERT_EQ(_zlomy_y(*tri).size(), 1u);
    EXPECT_DOUBLE_EQ(_zlomy_y(*tri)[0].second, 11.0);
}

// ------------------------------------------------------------------ transposition

TEST(TeklaTransponuj, ElementsSwapAndArcAnglesComeBackInRange)
{
    Stavba s(QStringLiteral("1"));
    s.ciara(1, 2, 3, 4, SKRYTA).kota_h(100, 250, 1500, 0.0, 42.5);
    TPohlad v = *s;
    v.arcs = {{10, 20, 5, 0, 90}, {0, 0, 1, 0, 45}, {0, 0, 1, 30, 60}, {0, 0, 1, 180, 270}};
    SkupinaDier g;
    g.kruhy = {{1, 2, 3, QStringLiteral("X")}};
    g.ciary = {{1, 2, 3, 4}};
    g.pocet_oblukov = 2;
    g.oblukyg = {{5, 6, 7}};
    v.bolty = {g};
    v.znacky_dier_geo = {{QStringLiteral("M"), 7.0, 8.0}};
    v.elipsy = {{1, 2, 3, 4}};
    v.zahlbenia = {std::make_shared<QVariantMap>(QVariantMap{{QStringLiteral("k"), 1}})};
    const TPohlad t = _transponuj(v);
    EXPECT_EQ(t.segs[0], (Seg{2, 1, 4, 3, SKRYTA}));
    EXPECT_EQ(t.arcs[0], (Oblk{20, 10, 5, 0, 90}));
    EXPECT_EQ(t.arcs[1], (Oblk{0, 0, 1, 45, 90}));
    EXPECT_EQ(t.arcs[2], (Oblk{0, 0, 1, 30, 60}));
    EXPECT_EQ(t.arcs[3], (Oblk{0, 0, 1, 180, 270})); // -180..-90 normalised
    EXPECT_EQ(t.bolty[0].kruhy[0], (KruhTyp{2, 1, 3, QStringLiteral("X")}));
    EXPECT_EQ(t.bolty[0].ciary[0], (Usecka{2, 1, 4, 3}));
    EXPECT_EQ(t.bolty[0].oblukyg[0], (Kruh{6, 5, 7}));
    EXPECT_EQ(t.bolty[0].pocet_oblukov, 2);
    const Kota &k = t.koty[0];
    EXPECT_EQ(k.hodnota, 1500.0);
    EXPECT_EQ(k.a.x, 0.0);
    EXPECT_EQ(k.a.y, 100.0);
    EXPECT_EQ(k.b.y, 250.0);
    EXPECT_FALSE(k.vodorovna);
    EXPECT_EQ(k.ciara, 42.5);
    EXPECT_EQ(*t.znacky_dier_geo[0].x, 8.0);
    EXPECT_EQ(*t.znacky_dier_geo[0].y, 7.0);
    EXPECT_EQ(t.elipsy[0], (std::array<double, 4>{2, 1, 4, 3}));
    EXPECT_EQ(t.zahlbenia, v.zahlbenia);
    // twice gives back the view (angles within rounding)
    const TPohlad z = _transponuj(t);
    EXPECT_EQ(z.segs, v.segs);
    EXPECT_EQ(z.bolty, v.bolty);
    EXPECT_EQ(z.koty, v.koty);
    for (std::size_t i = 0; i < v.arcs.size(); ++i) {
        EXPECT_NEAR(z.arcs[i].a0, v.arcs[i].a0, 1e-9);
        EXPECT_NEAR(z.arcs[i].a1, v.arcs[i].a1, 1e-9);
    }
}

// ------------------------------------------------------------------ map and line tests

TEST(TeklaRozbalenie, CoordinateMapAndLineTests)
{
    Stavba s(QStringLiteral("1"));
    s.ciara(100, 0, 200, 0);
    detail::Rozbalenie rb(s.ptr(), 10.0);
    ASSERT_DOUBLE_EQ(rb.p.X0, 100.0);
    rb.p.useky = {{0.0, 500.0}, {520.0, 1000.0}};
    rb.p.zlomy_k = {150.0, 151.0};
    rb.pos = {0.0, 1480.0};
    EXPECT_NEAR(rb.fx(160.0), 308.0, 1e-9);
    EXPECT_NEAR(rb.fx(150.4), 150.4, 1e-9);
    EXPECT_NEAR(rb.fx(151.0), 151.0, 1e-9); // tie goes to segment 0
    EXPECT_NEAR(rb.fx(151.2), 299.2, 1e-9);
    EXPECT_TRUE(rb.ciara_zlomu(150.01, 150.0105));
    EXPECT_FALSE(rb.ciara_zlomu(150.01, 150.02));
    EXPECT_FALSE(rb.ciara_zlomu(150.03, 150.03));
    EXPECT_TRUE(rb.ciara_zlomu(151.015, 151.015));
    EXPECT_DOUBLE_EQ(detail::Rozbalenie::sklon({0, 0, 2, 1, {}}), 0.5);
    EXPECT_DOUBLE_EQ(detail::Rozbalenie::sklon({2, 1, 0, 0, {}}), 0.5);
    EXPECT_EQ(detail::Rozbalenie::_otoc({1, 2, 3, 4, OS}), (Seg{3, 4, 1, 2, OS}));

    const Seg g1{0, 0, 10, 5, {}};
    for (const auto &[x, y, volny] : {std::tuple{10.01, 5.015, false}, std::tuple{10.019, 5.019, false},
                                      std::tuple{10.0, 5.025, true}}) {
        const Seg g2{x, y, 20, 12, {}};
        for (bool index : {false, true}) {
            detail::Rozbalenie r2(s.ptr(), 10.0);
            r2.plne_ = {&g1, &g2};
            if (index)
                r2.indexuj_konce();
            EXPECT_EQ(r2.volny(10.0, 5.0, &g1), volny) << x << " " << y;
            EXPECT_TRUE(r2.volny(0.0, 0.0, &g1));
        }
    }
    // identity, not value: an identical copy counts as another line
    const Seg kopia = g1;
    detail::Rozbalenie r3(s.ptr(), 10.0);
    r3.plne_ = {&g1};
    EXPECT_TRUE(r3.volny(0.0, 0.0, &g1));
    r3.plne_ = {&g1, &kopia};
    EXPECT_FALSE(r3.volny(0.0, 0.0, &g1));

    rb.pos = {0.0, 0.0};
    Stavba s0(QStringLiteral("1"));
    s0.ciara(0, 0, 10, 10);
    detail::Rozbalenie r4(s0.ptr(), 1.0);
    r4.pos = {0.0};
    EXPECT_NEAR(r4.mimo_priamky(0.0, 10.0, {0, 0, 10, 10, {}}), 100.0 / std::hypot(10.0, 10.0), 1e-9);
    EXPECT_NEAR(r4.mimo_priamky(20.0, 20.0, {0, 0, 10, 10, {}}), 0.0, 1e-9);
}

// ------------------------------------------------------------------ length unfolding

TEST(TeklaRozbalZlomy, WorkedExampleMakesTheEdgeShiftExactBridgesAndMerges)
{
    Stavba s(QStringLiteral("1"));
    s.ciara(100, 0, 150, 0)
        .ciara(152, 0, 200, 0)
        .ciara(140, 10, 150, 15)
        .ciara(152, 90, 200, 114)
        .ciara(150, -5, 150, 120, OS)
        .ciara(152, -5, 152, 120, OS);
    TPohlad &v = const_cast<TPohlad &>(*s);
    v.arcs = {{151, 50, 1, 0, 90}};
    SkupinaDier g;
    g.kruhy = {{160, 50, 1, {}}};
    v.bolty = {g};
    v.znacky_dier_geo = {{QStringLiteral("2x"), 160.0, 55.0}};
    Kota kv;
    kv.hodnota = 50;
    kv.a = {160, 0};
    kv.b = {160, 50};
    kv.ciara = 170;
    v.koty = {kv};
    const TPohladPtr w = _rozbal_zlomy(s.ptr(), 10.0, 0.0, std::vector<double>{150, 152}, PosunyUsekov{0.0, 1479.6});
    ASSERT_TRUE(w);
    ASSERT_NE(w, s.ptr());
    ASSERT_EQ(w->segs.size(), 2u);
    EXPECT_TRUE(ma_ciaru(w->segs, 100, 0, 348, 0));
    EXPECT_TRUE(ma_ciaru(w->segs, 140, 10, 348, 114));
    // arcs never dropped, holes, marks and the vertical dimension's line move
    EXPECT_NEAR(w->arcs[0].cx, 151.0, 1e-9); // band of segment 0
    EXPECT_NEAR(w->bolty[0].kruhy[0].cx, 160 + 148.0, 1e-9);
    EXPECT_FALSE(w->bolty[0].id.has_value());
    EXPECT_NEAR(*w->znacky_dier_geo[0].x, 308.0, 1e-9);
    EXPECT_EQ(w->koty[0].a.x, 160.0);
    EXPECT_NEAR(w->koty[0].ciara, 318.0, 1e-9);
    // the input view is untouched
    EXPECT_EQ((*s).segs.size(), 6u);
    EXPECT_EQ((*s).bolty[0].kruhy[0].cx, 160.0);
}

TEST(TeklaRozbalZlomy, UnchangedFailedAndSolvedFromDimensions)
{
    // no break: the very same view, also with an empty list of break lines
    Stavba cely(QStringLiteral("1"));
    cely.obdlznik(0, 0, 50, 5);
    EXPECT_EQ(_rozbal_zlomy(cely.ptr(), 10.0, 500.0), cely.ptr());
    auto z = dlzka_zlomena();
    EXPECT_EQ(_rozbal_zlomy(z.ptr(), 10.0, 747.0, std::vector<double>{}), z.ptr());
    // a shift of nothing gives nothing
    EXPECT_FALSE(_rozbal_zlomy(z.ptr(), 10.0, 747.0, std::nullopt, PosunyUsekov{0.0, std::nullopt}));
    // an empty list of shifts counts as none: solved from the size
    const auto w = _rozbal_zlomy(z.ptr(), 10.0, 747.0, std::nullopt, PosunyUsekov{});
    ASSERT_TRUE(w);
    double X0 = 1e9, X1 = -1e9;
    for (const Seg &g : w->segs) {
        X0 = std::min({X0, g.x1, g.x2});
        X1 = std::max({X1, g.x1, g.x2});
    }
    EXPECT_NEAR((X1 - X0) * 10.0, 747.0, 1e-6);
    EXPECT_TRUE(ma_ciaru(w->segs, 0, 0, 74.7, 0, 1e-6));
    EXPECT_TRUE(ma_ciaru(w->segs, 0, 5, 74.7, 5, 1e-6));
    // a dimension within one segment that misfits by more than 1 mm: nothing
    auto zla = dlzka_zlomena();
    zla.kota_h(0, 10, 101.5);
    EXPECT_FALSE(_rozbal_zlomy(zla.ptr(), 10.0, 747.0));
    auto dobra = dlzka_zlomena();
    dobra.kota_h(0, 10, 101.0);
    EXPECT_TRUE(_rozbal_zlomy(dobra.ptr(), 10.0, 747.0)); // residual exactly 1.0 accepted
}

TEST(TeklaRozbalZlomy, BreakLinesDroppedAndFullEdgesAtABreakNamed)
{
    auto s = dlzka_zlomena();
    s.ciara(13, -1, 13, 6, OS).ciara(14, -1, 14, 6, OS); // dash-dot break lines
    s.ciara(13.01, 1, 13.01, 4);                          // a full notch edge at the break
    s.ciara(14.03, 1, 14.03, 4);                          // 0.03 from the break: kept and moved
    s.ciara(13, -1.5, 13, 6.5);                           // full break line beyond the outline
    std::vector<ZahodenaCiara> zahodene;
    const auto w = _rozbal_zlomy(s.ptr(), 10.0, 747.0, std::nullopt, std::nullopt, &zahodene);
    ASSERT_TRUE(w);
    ASSERT_EQ(zahodene.size(), 1u);
    EXPECT_NEAR(zahodene[0].x_mm, 130.1, 1e-9);
    EXPECT_TRUE(ma_ciaru(w->segs, 14.03 + 24.7, 1, 14.03 + 24.7, 4, 1e-6));
    EXPECT_FALSE(std::any_of(w->segs.begin(), w->segs.end(), [](const Seg &g) { return g.typ == OS; }));
}

TEST(TeklaRozbalZlomy, BridgesAndMergesOnlyWhereTheyBelong)
{
    // hidden horizontal pieces at one height are bridged; 0.002 apart or of
    // another linetype they are not
    for (const auto &[y2, typ2, most] :
         {std::tuple{2.0, SKRYTA, true}, std::tuple{2.002, SKRYTA, false}, std::tuple{2.0, QStringLiteral("DASHED"), false}}) {
        auto s = dlzka_zlomena();
        s.ciara(0, 2, 13, 2, SKRYTA).ciara(14, y2, 50, y2, typ2);
        const auto w = _rozbal_zlomy(s.ptr(), 10.0, 747.0);
        ASSERT_TRUE(w);
        EXPECT_EQ(ma_ciaru(w->segs, 0, 2, 74.7, 2, 1e-6), most) << y2;
    }
    // collinear pieces meeting where a third line of the linetype ends stay apart
    auto s = dlzka_zlomena();
    s.ciara(13, 0, 13, 3); // a full edge standing on the gap edge (dropped as break line)
    s.ciara(13.0, 0, 5, 3); // a third line ending at the joint
    const auto w = _rozbal_zlomy(s.ptr(), 10.0, 747.0);
    ASSERT_TRUE(w);
    EXPECT_FALSE(ma_ciaru(w->segs, 0, 0, 74.7, 0, 1e-6));
    EXPECT_TRUE(ma_ciaru(w->segs, 0, 0, 13, 0, 1e-6));
}

TEST(TeklaRozbalZlomy, SlantedEdgeBridgedWithinTheTolerance)
{
    // a slope-0.1 edge whose right piece lies 0.5 / 0.7 mm off the left piece's line
    for (const auto &[posun, most] : {std::pair{0.05, true}, std::pair{0.07, false}}) {
        auto s = dlzka_zlomena();
        const double k = 0.05;
        // unfolded, the right piece starts at 14 + 24.7 = 38.7
        const double yr = 0.2 + k * 38.7 + posun * std::hypot(1.0, k);
        s.ciara(0, 0.2, 13, 0.2 + 13 * k).ciara(14, yr, 50, yr + 36 * k);
        const auto w = _rozbal_zlomy(s.ptr(), 10.0, 747.0);
        ASSERT_TRUE(w);
        ASSERT_NE(w, s.ptr());
        const bool spojene = ma_ciaru(w->segs, 13, 0.2 + 13 * k, 38.7, yr, 1e-6);
        EXPECT_EQ(spojene, most) << posun;
    }
}

// ------------------------------------------------------------------ size from segment dimensions

TEST(TeklaCelkomZKot, BentFlatBarAndItsFailures)
{
    auto s = dlzka_zlomena();
    s.kota_h(0, 3.7, 37).kota_h(3.7, 12.2, 85).kota_h(12.2, 14.7, 272).kota_h(14.7, 50, 353);
    const auto c = _celkom_z_kot(s.ptr(), 10.0);
    ASSERT_TRUE(c);
    EXPECT_NEAR(*c, 747.0, 1e-9);
    // two dimensions across the break 1.5 apart: the mean; 2.5 apart: nothing
    for (const auto &[d, ok] : {std::pair{1.5, true}, std::pair{2.5, false}}) {
        auto t = dlzka_zlomena();
        t.kota_h(12.2, 14.7, 272).kota_h(12.2, 14.7, 272 + d);
        const auto ct = _celkom_z_kot(t.ptr(), 10.0);
        EXPECT_EQ(ct.has_value(), ok) << d;
        if (ct) {
            EXPECT_NEAR(*ct, 747.0 + d / 2.0, 1e-9);
        }
    }
    // nothing across the break; no break at all
    auto u = dlzka_zlomena();
    u.kota_h(0, 10, 100);
    EXPECT_FALSE(_celkom_z_kot(u.ptr(), 10.0));
    Stavba cely(QStringLiteral("1"));
    cely.obdlznik(0, 0, 50, 5).kota_h(0, 50, 500);
    EXPECT_FALSE(_celkom_z_kot(cely.ptr(), 10.0));
    // a misfit within one segment spoils the result
    auto w = dlzka_zlomena();
    w.kota_h(12.2, 14.7, 272).kota_h(0, 10, 101.5);
    EXPECT_FALSE(_celkom_z_kot(w.ptr(), 10.0));
}

TEST(TeklaRozbalSmer, CandidatesInTheirOrder)
{
    // no break: the view itself and no size
    Stavba cely(QStringLiteral("1"));
    cely.obdlznik(0, 0, 50, 5);
    const auto r0 = _rozbal_smer(cely.ptr(), 10.0, {500.0});
    EXPECT_EQ(r0.first, cely.ptr());
    EXPECT_FALSE(r0.second);
    // the size from the segment dimensions comes before the caller's
    auto s = dlzka_zlomena();
    s.kota_h(0, 3.7, 37).kota_h(3.7, 12.2, 85).kota_h(12.2, 14.7, 272).kota_h(14.7, 50, 353);
    const auto r1 = _rozbal_smer(s.ptr(), 10.0, {800.0});
    ASSERT_TRUE(r1.first);
    EXPECT_DOUBLE_EQ(*r1.second, 747.0);
    // a whole-view dimension first
    auto t = dlzka_zlomena();
    t.kota_h(0, 50, 760).kota_h(12.2, 14.7, 285);
    const auto r2 = _rozbal_smer(t.ptr(), 10.0, {747.0});
    ASSERT_TRUE(r2.first);
    EXPECT_DOUBLE_EQ(*r2.second, 760.0);
    // a whole-view dimension that contradicts the segments: every candidate fails
    auto u = dlzka_zlomena();
    u.kota_h(0, 50, 900).kota_h(12.2, 14.7, 272);
    const auto r3 = _rozbal_smer(u.ptr(), 10.0, {0.0, std::nullopt, 747.0});
    EXPECT_FALSE(r3.first);
    EXPECT_FALSE(r3.second);
    // only dimensions inside segments: nothing, even with the right size offered
    auto v = dlzka_zlomena();
    v.kota_h(0, 10, 100);
    const auto r4 = _rozbal_smer(v.ptr(), 10.0, {747.0});
    EXPECT_FALSE(r4.first);
    EXPECT_FALSE(r4.second);
}

// ------------------------------------------------------------------ segment shifts across the height

TEST(TeklaPosunyVysky, CandidateTable)
{
    auto s = dlzka_zlomena(); // read as a transposed view: segments (0,130), (140,500)
    detail::VyskaPohladu vp(s.ptr(), 10.0, {13.0, 14.0});
    ASSERT_EQ(vp.n, 2);
    vp.rov = {{0, 1, 247.0}};
    const auto a = vp.posuny(748.5);
    ASSERT_TRUE(a);
    EXPECT_NEAR((*a)[0], 0.0, 1e-6);
    EXPECT_NEAR((*a)[1], 247.75, 1e-6);
    EXPECT_FALSE(vp.posuny(749.5));
    vp.rov.clear();
    const auto b = vp.posuny(700.0);
    ASSERT_TRUE(b);
    EXPECT_NEAR((*b)[1], 200.0, 1e-6);
    EXPECT_TRUE(vp.posuny(490.0));
    EXPECT_FALSE(vp.posuny(489.0));
    // two equations 2.5 apart never fit
    vp.rov = {{0, 1, 247.0}, {0, 1, 249.5}};
    EXPECT_FALSE(vp.posuny(748.25));
}

TEST(TeklaPosunyVysky, EmptySegmentsSpreadOverTheFreeSpace)
{
    Stavba s(QStringLiteral("1"));
    s.ciara(0, 0, 10, 0).ciara(11, 0, 20, 0).ciara(21, 0, 30, 0).ciara(0, 5, 10, 5).ciara(11, 5, 20, 5).ciara(21, 5, 30, 5);
    detail::VyskaPohladu vp(s.ptr(), 10.0, {10.0, 11.0, 20.0, 21.0});
    ASSERT_EQ(vp.n, 3);
    vp.prazdny_fn = [](int k) { return k == 1; };
    const auto a = vp.posuny(500.0);
    ASSERT_TRUE(a);
    EXPECT_NEAR((*a)[1], 100.0, 1e-6);
    EXPECT_NEAR((*a)[2], 200.0, 1e-6);
    const auto b = vp.posuny(290.0);
    ASSERT_TRUE(b);
    EXPECT_NEAR((*b)[1], -5.0, 1e-6);
    EXPECT_FALSE(vp.posuny(270.0));
    vp.prazdny_fn = [](int) { return false; };
    EXPECT_FALSE(vp.posuny(500.0));
    // an equation between two untied segments keeps its value as residual
    vp.prazdny_fn = [](int) { return true; };
    Stavba s4(QStringLiteral("1"));
    s4.ciara(0, 0, 40, 0).ciara(0, 5, 40, 5);
    detail::VyskaPohladu v4(s4.ptr(), 10.0, {10.0, 11.0, 20.0, 21.0, 30.0, 31.0});
    v4.prazdny_fn = [](int) { return true; };
    const auto c = v4.posuny(600.0);
    ASSERT_TRUE(c); // two adjacent empty segments: three equal gaps
    const double mez = (*c)[1] + 110.0 - 100.0;
    EXPECT_NEAR((*c)[2] + 210.0 - (200.0 + (*c)[1]), mez, 1e-6);
    v4.rov = {{1, 2, 1.5}};
    EXPECT_FALSE(v4.posuny(600.0));
}

TEST(TeklaPrazdnyUsek, WhatCountsAsContent)
{
    // transposed view: segments along x (0,100), (110,200), (210,300) mm at 1:10
    auto zaklad = [] {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 10, 0).ciara(11, 0, 20, 0).ciara(21, 0, 30, 0).ciara(0, 5, 10, 5).ciara(11, 5, 20, 5).ciara(21, 5, 30, 5);
        return s;
    };
    auto test = [](const Stavba &s) {
        detail::VyskaPohladu vp(s.ptr(), 10.0, {10.0, 11.0, 20.0, 21.0});
        return vp.prazdny(1);
    };
    EXPECT_TRUE(test(zaklad()));
    auto volny = zaklad();
    volny.ciara(15, 1, 15, 3);
    EXPECT_FALSE(test(volny));
    auto os = zaklad();
    os.ciara(15, -1, 15, 3, OS);
    EXPECT_TRUE(test(os));
    auto skryta = zaklad();
    skryta.ciara(15, 1, 15, 3, SKRYTA);
    EXPECT_FALSE(test(skryta));
    // two collinear pieces meeting inside: still empty; a third line there: not
    auto kus = zaklad();
    kus.ciara(11, 2, 15, 2).ciara(15, 2, 20, 2);
    EXPECT_TRUE(test(kus));
    kus.ciara(15, 2, 16, 4);
    EXPECT_FALSE(test(kus));
    // dimension feet along the transposed x only
    auto kota = zaklad();
    kota.kota_h(15, 40, 100);
    EXPECT_FALSE(test(kota));
    auto kota_v = zaklad();
    kota_v.kota_v(0, 5, 50, 15);
    EXPECT_TRUE(test(kota_v));
    // arc centres
    auto obl = zaklad();
    TPohlad &v = const_cast<TPohlad &>(*obl);
    v.arcs = {{11.03, 2, 3, 0, 90}};
    EXPECT_TRUE(test(obl));
    v.arcs = {{15, 2, 0.5, 0, 90}};
    EXPECT_FALSE(test(obl));
}

// ------------------------------------------------------------------ height unfolding

TEST(TeklaRozbalVysku, PlateWithAWholeViewDimension)
{
    // PL 600 wide, 1000 long at 1:10: drawn 0..20 and 21..41 (200 mm left out)
    auto s = vyska_zlomena(QStringLiteral("1"), 100, 20, 21, 41);
    s.kota_h(0, 100, 1000).kota_h(0, 10, 100).kota_v(0, 41, 600).kota_v(0, 10, 100, 0, -20).kota_v(0, 31, 500, 0, -30);
    s.skupina({{10, 10, 1.1, {}}, {90, 31, 1.1, {}}});
    Stavba nic(QStringLiteral("2"));
    nic.obdlznik(0, 60, 100, 62).kota_h(0, 100, 1000, 60);
    Vysledok r = diel(QStringLiteral("B"), 1000, 600, 20);
    const std::vector<TPohladPtr> vs{s.ptr(), nic.ptr()};
    const auto out = _rozbal_vysku(r, vs, std::nullopt);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], nic.ptr());
    ASSERT_NE(out[0], s.ptr());
    const TPohlad &w = *out[0];
    double Y0 = 1e9, Y1 = -1e9;
    for (const Seg &g : w.segs)
        if (_plna(g.typ)) {
            Y0 = std::min({Y0, g.y1, g.y2});
            Y1 = std::max({Y1, g.y1, g.y2});
        }
    EXPECT_NEAR(Y1 - Y0, 60.0, 1e-9);
    EXPECT_NEAR(w.bolty[0].kruhy[0].cy, 10.0, 1e-9);
    EXPECT_NEAR(w.bolty[0].kruhy[1].cy, 50.0, 1e-9);
    EXPECT_NEAR(w.bolty[0].kruhy[1].cx, 90.0, 1e-9);
    EXPECT_TRUE(ma_ciaru(w.segs, 0, 0, 0, 60));
    EXPECT_TRUE(ma_ciaru(w.segs, 100, 0, 100, 60));
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 1: prelomený naprieč výškou — rozbalený na 600")));
    EXPECT_TRUE(r.varovania.isEmpty());
    // the input view is unchanged
    EXPECT_EQ((*s).bolty[0].kruhy[1].cy, 31.0);
}

TEST(TeklaRozbalVysku, DimensionAcrossTheBreakPicksTheNominalSize)
{
    auto s = vyska_zlomena(QStringLiteral("1"), 100, 20, 21, 41);
    s.kota_h(0, 100, 1000).kota_h(0, 10, 100).kota_v(0, 31, 500, 0, -30).kota_v(0, 10, 100, 0, -20);
    Vysledok r = diel(QStringLiteral("B"), 1000, 600, 20);
    const auto out = _rozbal_vysku(r, {s.ptr()}, std::nullopt);
    ASSERT_NE(out[0], s.ptr());
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 1: prelomený naprieč výškou — rozbalený na 600")));
}

TEST(TeklaRozbalVysku, UndecidedHeightStaysBrokenWithAnInfoLine)
{
    // nothing measured across the break, two nominal sizes fit, no flange lines
    auto s = vyska_zlomena(QStringLiteral("7"), 100, 4, 5, 9);
    s.kota_h(0, 100, 1000).kota_h(0, 10, 100);
    Vysledok r2 = diel(QStringLiteral("U"), 1000, 200, 100, 10);
    const auto out = _rozbal_vysku(r2, {s.ptr()}, std::nullopt);
    EXPECT_EQ(out[0], s.ptr());
    ASSERT_EQ(r2.info.size(), 1);
    EXPECT_TRUE(r2.info[0].startsWith(QStringLiteral("pohľad 7: prelomený naprieč výškou")));
    EXPECT_TRUE(r2.info[0].endsWith(QStringLiteral("ostáva prelomený")));
}

TEST(TeklaRozbalVysku, WebOfAnIBeamTakesTheProfileHeight)
{
    // IPE-like web view 1000 long at 1:10, 90 mm drawn without the gap;
    // flange lines 0.85 from both edges (tf 8.5)
    auto s = vyska_zlomena(QStringLiteral("1"), 100, 4, 5, 10);
    s.ciara(0, 0.85, 100, 0.85).ciara(0, 9.15, 100, 9.15).kota_h(0, 100, 1000);
    Vysledok r = diel(QStringLiteral("I"), 1000, 200, 100, 8.5);
    const auto out = _rozbal_vysku(r, {s.ptr()}, std::nullopt);
    ASSERT_NE(out[0], s.ptr());
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 1: prelomený naprieč výškou — rozbalený na 200")));
    // without the flange line at the top the view stays broken
    auto t = vyska_zlomena(QStringLiteral("2"), 100, 4, 5, 10);
    t.ciara(0, 0.85, 100, 0.85).kota_h(0, 100, 1000);
    Vysledok r2 = diel(QStringLiteral("I"), 1000, 200, 100, 8.5);
    EXPECT_EQ(_rozbal_vysku(r2, {t.ptr()}, std::nullopt)[0], t.ptr());
}

// ------------------------------------------------------------------ edges across breaks

TEST(TeklaSikmeCezZlomy, CaseTable)
{
    const QString C = QStringLiteral("CONTINUOUS"), B = QStringLiteral("BYLAYER");
    const std::vector<Seg> plne{{0, 0, 10, 5, C}, {11, 5.5, 20, 10, C}, {0, 0, 0, 8, C}};
    EXPECT_EQ(_sikme_cez_zlomy(plne, {}), plne);
    EXPECT_EQ(_sikme_cez_zlomy(plne, {10}), plne);
    EXPECT_EQ(_sikme_cez_zlomy(plne, {10, 11}), (std::vector<Seg>{{0, 0, 0, 8, C}, {0, 0, 20, 10, C}}));
    EXPECT_EQ(_sikme_cez_zlomy({{10, 5, 0, 0, C}, {20, 10, 11, 5.5, B}}, {10, 11}), (std::vector<Seg>{{0, 0, 20, 10, C}}));
    EXPECT_EQ(_sikme_cez_zlomy({{0, 10, 10, 5, C}, {11, 4.5, 20, 0, C}}, {10, 11}), (std::vector<Seg>{{0, 10, 20, 0, C}}));
    // step against the slope stays apart; level near ends join
    EXPECT_EQ(_sikme_cez_zlomy({{0, 0, 10, 5, C}, {11, 4.9, 20, 9.4, C}}, {10, 11}).size(), 2u);
    EXPECT_EQ(_sikme_cez_zlomy({{0, 0, 10, 5, C}, {11, 5, 20, 9.5, C}}, {10, 11}), (std::vector<Seg>{{0, 0, 20, 9.5, C}}));
    // slope tolerance
    auto spoji = [&](double k1, double k2) {
        return _sikme_cez_zlomy({{0, 0, 10, 10 * k1, C}, {11, 10 * k1 + 1, 21, 10 * k1 + 1 + 10 * k2, C}}, {10, 11}).size() == 1;
    };
    EXPECT_TRUE(spoji(0.5, 0.515));
    EXPECT_FALSE(spoji(0.5, 0.53));
    EXPECT_TRUE(spoji(3, 3.05));
    EXPECT_FALSE(spoji(3, 3.08));
    // three pieces in line across two gaps, in either order of the gaps
    const std::vector<Seg> tri{{0, 0, 10, 5, C}, {11, 5.5, 20, 10, C}, {21, 10.5, 30, 15, C}};
    EXPECT_EQ(_sikme_cez_zlomy(tri, {10, 11, 20, 21}), (std::vector<Seg>{{0, 0, 30, 15, C}}));
    EXPECT_EQ(_sikme_cez_zlomy(tri, {20, 21, 10, 11}), (std::vector<Seg>{{0, 0, 30, 15, C}}));
    const std::vector<Seg> stup{{0, 0, 10, 5, C}, {11, 15, 20, 19.5, C}, {21, 29.5, 30, 34, C}};
    EXPECT_EQ(_sikme_cez_zlomy(stup, {10, 11, 20, 21}),
              (std::vector<Seg>{{21, 29.5, 30, 34, C}, {0, 0, 20, 19.5, C}}));
}

TEST(TeklaHranaCezZlom, InnerHorizontalEdgeEndingOnABreak)
{
    for (const auto &[x, ano] : {std::pair{12.99, true}, std::pair{12.97, false}}) {
        auto s = dlzka_zlomena();
        s.ciara(2, 3, x, 3);
        EXPECT_EQ(_hrana_cez_zlom(s.ptr(), 10.0, 5.0), ano) << x;
    }
    auto t = dlzka_zlomena();
    t.ciara(2, 0.5, 13, 0.5); // at the thickness above the bottom
    EXPECT_FALSE(_hrana_cez_zlom(t.ptr(), 10.0, 5.0));
    Stavba cely(QStringLiteral("1"));
    cely.obdlznik(0, 0, 50, 5).ciara(2, 3, 20, 3);
    EXPECT_FALSE(_hrana_cez_zlom(cely.ptr(), 10.0, 5.0));
}

// ------------------------------------------------------------------ features without dimension

TEST(TeklaPrvkyBezKoty, RunsOfSegmentsWithoutAShift)
{
    // three segments 0..10, 11..20, 21..30 drawn at 1:10
    auto zaklad = [] {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 10, 0).ciara(11, 0, 20, 0).ciara(21, 0, 30, 0).ciara(0, 5, 10, 5).ciara(11, 5, 20, 5).ciara(21, 5, 30, 5);
        s.ciara(0, 0, 0, 5).ciara(30, 0, 30, 5);
        return s;
    };
    auto prvky = [](const Stavba &s, const PosunyUsekov &ps, std::vector<std::pair<double, double>> pasy = {}) {
        Pohlad11 p(s.ptr(), 10.0);
        p.zlomy_k = {10, 11, 20, 21};
        p.useky = {{0, 100}, {110, 200}, {210, 300}};
        return _prvky_bez_koty(p, ps, 0.05, pasy);
    };
    EXPECT_TRUE(prvky(zaklad(), {}).empty());
    EXPECT_TRUE(prvky(zaklad(), {0.0, 1.0, 2.0}).empty());
    EXPECT_TRUE(prvky(zaklad(), {0.0, std::nullopt, 2.0}).empty());
    auto notch = zaklad();
    notch.ciara(14, 0, 14, 2).ciara(14, 2, 16, 2).ciara(16, 2, 16, 0);
    const auto r = prvky(notch, {0.0, std::nullopt, 2.0});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (BehBezKoty{1, 1, 14, 16, true, false}));
    // in a band at the bottom
    const auto rp = prvky(notch, {0.0, std::nullopt, 2.0}, {{0.0, 2.0}});
    EXPECT_TRUE(rp[0].v_pase);
    // an enclosed arc in the last two segments, both without a shift: one run
    auto obl = zaklad();
    const_cast<TPohlad &>(*obl).arcs = {{25, 2.5, 1, 0, 360}};
    obl.ciara(14, 2, 16, 3);
    const auto ra = prvky(obl, {0.0, std::nullopt, std::nullopt});
    ASSERT_EQ(ra.size(), 1u);
    EXPECT_EQ(ra[0].prvy, 1);
    EXPECT_EQ(ra[0].posledny, 2);
    EXPECT_DOUBLE_EQ(ra[0].x_do, 26.0);
    EXPECT_FALSE(ra[0].na_okraji);
    // a hole-group line with the same ends does not count
    auto dier = zaklad();
    dier.ciara(14, 2, 16, 3);
    SkupinaDier g;
    g.ciary = {{14, 2, 16, 3}};
    const_cast<TPohlad &>(*dier).bolty = {g};
    EXPECT_TRUE(prvky(dier, {0.0, std::nullopt, 2.0}).empty());
}

// ------------------------------------------------------------------ the collinear merge

namespace {

// The merge as a repeated pass over all pairs, restarted after every merge.
std::vector<Seg> zluc_opakovane(std::vector<Seg> segs, const std::vector<double> &hrany)
{
    auto otoc = [](const Seg &g) { return Seg{g.x2, g.y2, g.x1, g.y1, g.typ}; };
    for (bool zmena = true; zmena;) {
        zmena = false;
        for (std::size_t i = 0; i < segs.size() && !zmena; ++i)
            for (std::size_t j = 0; j < segs.size() && !zmena; ++j) {
                if (i == j || segs[i].typ != segs[j].typ)
                    continue;
                const Seg &g = segs[i], &h = segs[j];
                std::optional<std::pair<Seg, Seg>> spoj;
                for (const auto &[ga, gb] : {std::pair{g, h}, std::pair{g, otoc(h)}, std::pair{otoc(g), h},
                                             std::pair{otoc(g), otoc(h)}})
                    if (std::hypot(ga.x2 - gb.x1, ga.y2 - gb.y1) <= 0.001) {
                        spoj = std::pair{ga, gb};
                        break;
                    }
                if (!spoj)
                    continue;
                const Seg ga = spoj->first, gb = spoj->second;
                const double xm = ga.x2;
                if (std::none_of(hrany.begin(), hrany.end(), [&](double e) { return std::abs(xm - e) < 0.001; }))
                    continue;
                const double u1x = ga.x2 - ga.x1, u1y = ga.y2 - ga.y1, u2x = gb.x2 - gb.x1, u2y = gb.y2 - gb.y1;
                const double l1 = std::hypot(u1x, u1y), l2 = std::hypot(u2x, u2y);
                if (l1 < 1e-9 || l2 < 1e-9 || std::abs(u1x * u2y - u1y * u2x) > 0.001 * l1 * l2 ||
                    u1x * u2x + u1y * u2y <= 0)
                    continue;
                const auto pocet = std::count_if(segs.begin(), segs.end(), [&](const Seg &q) {
                    return q.typ == ga.typ && (std::hypot(q.x1 - xm, q.y1 - ga.y2) <= 0.001 ||
                                               std::hypot(q.x2 - xm, q.y2 - ga.y2) <= 0.001);
                });
                if (pocet != 2)
                    continue;
                std::vector<Seg> nove;
                for (std::size_t k = 0; k < segs.size(); ++k)
                    if (k != i && k != j)
                        nove.push_back(segs[k]);
                nove.push_back({ga.x1, ga.y1, gb.x2, gb.y2, ga.typ});
                segs = std::move(nove);
                zmena = true;
            }
    }
    return segs;
}

// Undirected lines rounded, sorted: the same set of lines whatever their order.
std::vector<std::array<double, 4>> mnozina(const std::vector<Seg> &segs)
{
    std::vector<std::array<double, 4>> out;
    for (const Seg &g : segs) {
        std::array<double, 4> a{std::round(g.x1 * 1e6), std::round(g.y1 * 1e6), std::round(g.x2 * 1e6),
                                std::round(g.y2 * 1e6)};
        if (std::make_pair(a[0], a[1]) > std::make_pair(a[2], a[3]))
            a = {a[2], a[3], a[0], a[1]};
        out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(TeklaZlucKolinearne, SameLinesAsTheRepeatedMerge)
{
    const std::vector<double> hrany{10.0, 20.0, 30.0, 40.0};
    std::uint32_t stav = 12345;
    auto nahoda = [&](int n) {
        stav = stav * 1664525u + 1013904223u;
        return int((stav >> 8) % std::uint32_t(n));
    };
    int zlucenych = 0;
    for (int pokus = 0; pokus < 300; ++pokus) {
        std::vector<Seg> segs;
        const int liniek = 1 + nahoda(4);
        for (int l = 0; l < liniek; ++l) {
            // a line through the edges, cut at them, pieces in either direction
            const double y0 = nahoda(5), k = nahoda(3) == 0 ? 0.0 : 0.25 * (nahoda(5) - 2);
            const QString typ = nahoda(4) == 0 ? SKRYTA : QString();
            const int od = nahoda(3), po = od + 1 + nahoda(4 - od);
            std::vector<double> xs{od == 0 ? 2.0 : hrany[std::size_t(od - 1)]};
            for (int e = od; e < po && e < 4; ++e)
                xs.push_back(hrany[std::size_t(e)]);
            xs.push_back(xs.back() + 3.0);
            for (std::size_t q = 0; q + 1 < xs.size(); ++q) {
                Seg g{xs[q], y0 + k * xs[q], xs[q + 1], y0 + k * xs[q + 1], typ};
                if (nahoda(2))
                    g = detail::Rozbalenie::_otoc(g);
                if (nahoda(12) == 0) // a piece that runs back over the line
                    g = {g.x2, g.y2, g.x2 - 0.5 * (g.x2 - g.x1), g.y2 - 0.5 * (g.y2 - g.y1), typ};
                segs.push_back(g);
            }
            if (nahoda(5) == 0) // a third line ending at one joint
                segs.push_back({hrany[std::size_t(od)], y0 + k * hrany[std::size_t(od)], hrany[std::size_t(od)] - 1.0,
                                y0 + 7.0, typ});
        }
        for (std::size_t q = segs.size(); q > 1; --q)
            std::swap(segs[q - 1], segs[std::size_t(nahoda(int(q)))]);
        const auto a = detail::zluc_kolinearne(segs, hrany);
        const auto b = zluc_opakovane(segs, hrany);
        EXPECT_EQ(mnozina(a), mnozina(b)) << "trial " << pokus;
        zlucenych += int(segs.size() - b.size());
    }
    EXPECT_GT(zlucenych, 100); // the trials do merge
}

TEST(TeklaRozbalZlomy, AnEdgeMakesAShiftExactOnlyWithinOneMillimetre)
{
    auto vzor = [] {
        Stavba s(QStringLiteral("1"));
        s.ciara(100, 0, 150, 0).ciara(152, 0, 200, 0).ciara(140, 10, 150, 15).ciara(152, 90, 200, 114);
        return s;
    };
    // the edge gives 1480; a shift 1.0 mm off is corrected, 1.01 mm off is not
    for (const auto &[dane, koniec] : {std::pair{1479.0, 348.0}, std::pair{1478.99, 200 + 147.899}}) {
        const auto s = vzor();
        const auto w = _rozbal_zlomy(s.ptr(), 10.0, 0.0, std::vector<double>{150, 152}, PosunyUsekov{0.0, dane});
        ASSERT_TRUE(w);
        EXPECT_TRUE(ma_ciaru(w->segs, 100, 0, koniec, 0, 1e-6)) << dane;
    }
}

TEST(TeklaRozbalVysku, SlantedEndAcrossTheBreakFixesTheLeftOutStretch)
{
    // plate 600 high at 1:10 whose left end runs at dx/dy 0.075; the break
    // leaves out real 200..400 (drawn 20..21)
    auto sikmy = [](bool sikma) {
        Stavba s(QStringLiteral("4"));
        s.ciara(0, 0, 100, 0).ciara(sikma ? 4.5 : 0, 41, 100, 41).ciara(100, 0, 100, 20).ciara(100, 21, 100, 41);
        if (sikma)
            s.ciara(0, 0, 1.5, 20).ciara(3.0, 21, 4.5, 41);
        else
            s.ciara(0, 0, 0, 20).ciara(0, 21, 0, 41);
        s.ciara(-2, 20, 102, 20, OS).ciara(-2, 21, 102, 21, OS).kota_h(0, 100, 1000).kota_h(0, 10, 100);
        return s;
    };
    Vysledok r = diel(QStringLiteral("B"), 1000, 600, 20);
    const auto s = sikmy(true);
    const auto out = _rozbal_vysku(r, {s.ptr()}, std::nullopt);
    ASSERT_NE(out[0], s.ptr());
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 4: prelomený naprieč výškou — rozbalený na 600")));
    // the two pieces of the slanted end now lie on one line
    EXPECT_TRUE(ma_ciaru(out[0]->segs, 0, 0, 4.5, 60, 1e-6));
    // with straight ends nothing measures the break: 600 and 1000 both fit
    Vysledok r2 = diel(QStringLiteral("B"), 1000, 600, 20);
    const auto t = sikmy(false);
    EXPECT_EQ(_rozbal_vysku(r2, {t.ptr()}, std::nullopt)[0], t.ptr());
}

// ------------------------------------------------------------------ the engine's unfolding of broken views

namespace {

// A plate view broken at drawn 100..101, from x0 to x1, 10 high at y0.
Stavba plech_zlomeny(const QString &vid, double x0, double x1, double y0)
{
    Stavba s(vid);
    s.ciara(x0, y0, 100, y0)
        .ciara(101, y0, x1, y0)
        .ciara(x0, y0 + 10, 100, y0 + 10)
        .ciara(101, y0 + 10, x1, y0 + 10)
        .ciara(x0, y0, x0, y0 + 10)
        .ciara(x1, y0, x1, y0 + 10);
    return s;
}

double dlzka_mm(const TPohlad &v, double s)
{
    return Pohlad11(nevlastny(v), s).x1;
}

} // namespace

TEST(TeklaStrojZlomy, TwinViewBorrowsTheWholeLengthCorrectedByItsEnds)
{
    auto a = plech_zlomeny(QStringLiteral("1"), 10, 210, 0);
    a.kota_h(10, 210, 6000).kota_h(10, 20, 200);
    auto b = plech_zlomeny(QStringLiteral("2"), 10.5, 209.5, -20);
    b.pevna(20);
    Vysledok r = diel(QStringLiteral("B"), 6000, 200, 10);
    Stroj st(r, {a.ptr(), b.ptr()}, std::nullopt, std::nullopt, 1.0);
    faza_rozbal(st);
    ASSERT_EQ(st.vs.size(), 2u);
    ASSERT_NE(st.vs[0], a.ptr());
    ASSERT_NE(st.vs[1], b.ptr());
    EXPECT_TRUE(st.vs[0]->rozbaleny);
    EXPECT_TRUE(st.vs[1]->rozbaleny);
    EXPECT_FALSE((*a).rozbaleny); // the drawing's views stay as drawn
    EXPECT_NEAR(dlzka_mm(*st.vs[0], 20), 6000.0, 1e-6);
    EXPECT_NEAR(dlzka_mm(*st.vs[1], 20), 5980.0, 1e-6);
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 1: prelomený — rozbalený podľa kót")));
    EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 2: prelomený — rozbalený podľa kót")));
    // (the shorter twin: 6000 + ((209.5 - 210) - (10.5 - 10)) x 20)
    // at another scale no length is lent: the part length is used
    auto c = plech_zlomeny(QStringLiteral("3"), 10.5, 209.5, -20);
    c.pevna(15);
    Vysledok r2 = diel(QStringLiteral("B"), 6000, 200, 10);
    Stroj st2(r2, {a.ptr(), c.ptr()}, std::nullopt, std::nullopt, 1.0);
    faza_rozbal(st2);
    EXPECT_NEAR(dlzka_mm(*st2.vs[1], 15), 6000.0, 1e-6);
    // a beam's broken views are not unfolded here
    Vysledok r3 = diel(QStringLiteral("I"), 6000, 200, 100);
    Stroj st3(r3, {a.ptr()}, std::nullopt, std::nullopt, 1.0);
    faza_rozbal(st3);
    EXPECT_EQ(st3.vs[0], a.ptr());
}

TEST(TeklaStrojZlomy, LengthOfUnfoldedViewsWithinTheProductionTolerance)
{
    // an angle listed 1500 long whose broken view is dimensioned 1501
    auto uholnik = [] {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 70, 0).ciara(71, 0, 150, 0).ciara(0, 10, 70, 10).ciara(71, 10, 150, 10);
        s.ciara(0, 1, 70, 1).ciara(71, 1, 150, 1).ciara(0, 0, 0, 10).ciara(150, 0, 150, 10);
        s.kota_h(0, 150, 1501).kota_h(0, 20, 200);
        return s;
    };
    for (const auto &[tol, v_tolerancii] : {std::pair{1.0, true}, std::pair{0.5, false}}) {
        const auto s = uholnik();
        Vysledok r = diel(QStringLiteral("L"), 1500, 100, 100, 10);
        Stroj st(r, {s.ptr()}, std::nullopt, std::nullopt, tol);
        faza_rozbal(st);
        faza_dlzka_sirka(st);
        EXPECT_DOUBLE_EQ(r.dlzka, 1501.0);
        const QString veta =
            QStringLiteral("dĺžka 1501 z kót prelomeného pohľadu (kusovník 1500) — v tolerancii výroby ±1 mm");
        EXPECT_EQ(r.info.contains(veta), v_tolerancii) << r.info.join('|').toStdString();
        EXPECT_EQ(r.kontrola.isEmpty(), v_tolerancii) << r.kontrola.join('|').toStdString();
    }
}
