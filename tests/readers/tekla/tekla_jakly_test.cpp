#include "readers/tekla/tekla_jakly.h"
#include "readers/tekla/tekla_stroj_rury.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::Stavba;

namespace {

using Box = std::array<int, 4>;

Vysledok jakel(double h, double b, double tw, double L = 1000.0)
{
    Vysledok r(QStringLiteral("J1"), 1, QStringLiteral("RHS"), L);
    r.kod = QStringLiteral("M");
    r.h = h;
    r.b = b;
    r.tw = tw;
    return r;
}

PouzityPohlad pouzity(const Stavba &s, const QString &plocha)
{
    PouzityPohlad e;
    e.tv = s.ptr();
    e.p = std::make_shared<Pohlad11>(s.ptr(), 1.0);
    e.plocha = plocha;
    e.posuny = std::vector<std::optional<double>>{0.0};
    return e;
}

const RealneX PRIAMO = [](const Pohlad11 &, const Posuny &, double x) -> std::optional<double> { return x; };

} // namespace

TEST(JaklyBunky, CellModel)
{
    struct Pripad
    {
        const char *nazov;
        VyrezBuniek box;
        QString smer;
        int nc, nr;
        KvaderVPohlade ma_byt;
    };
    const std::vector<Pripad> pripady{
        {"nothing cut, front", std::set<Bunka>{}, QStringLiteral("f"), 3, 3, {{0, 3}, {1, 2}, {}}},
        {"empty box, front", Box{1, 1, 0, 3}, QStringLiteral("f"), 4, 5, {{0, 5}, {1, 4}, {}}},
        {"front wall away, front", Box{0, 1, 0, 3}, QStringLiteral("f"), 3, 3, {{0, 1, 2, 3}, {}, {{0, true}, {1, true}, {2, true}}}},
        {"front wall away, from above", Box{0, 1, 0, 3}, QStringLiteral("zhora"), 3, 3, {{1, 3}, {2}, {{0, true}}}},
        {"part of the rear wall, front", Box{2, 3, 1, 3}, QStringLiteral("f"), 3, 4, {{0, 4}, {1, 3}, {{1, false}, {2, false}}}},
        {"the same from below as any other side", Box{0, 1, 0, 3}, QStringLiteral("zdola"), 3, 3, {{1, 3}, {2}, {{0, true}}}},
        {"the same as 'x'", Box{0, 1, 0, 3}, QStringLiteral("x"), 3, 3, {{1, 3}, {2}, {{0, true}}}},
        {"top wall except the rear strip, front", Box{0, 2, 2, 3}, QStringLiteral("f"), 3, 3, {{0, 2, 3}, {1}, {{2, true}}}},
        {"top wall except the rear strip, from above", Box{0, 2, 2, 3}, QStringLiteral("zhora"), 3, 3, {{0, 1, 2, 3}, {}, {{0, true}, {1, true}}}},
        {"no rows", Box{0, 1, 0, 1}, QStringLiteral("f"), 3, 0, {{}, {}, {}}},
        {"window of the front wall, from above", std::set<Bunka>{{0, 2}}, QStringLiteral("zhora"), 3, 5, {{0, 3}, {1, 2}, {{0, false}}}},
    };
    for (const Pripad &c : pripady) {
        const auto v = _kvader_v_pohlade(c.box, c.smer, c.nc, c.nr);
        EXPECT_EQ(v.plne, c.ma_byt.plne) << c.nazov;
        EXPECT_EQ(v.skryte, c.ma_byt.skryte) << c.nazov;
        EXPECT_EQ(v.hrana, c.ma_byt.hrana) << c.nazov;
    }
    // a 2 x 2 grid has no hollow: every cell is a wall cell
    const auto v = _kvader_v_pohlade(std::set<Bunka>{}, QStringLiteral("f"), 2, 2);
    EXPECT_EQ(v.plne, (std::set<int>{0, 2}));
    EXPECT_TRUE(v.skryte.empty());
}

TEST(JaklyBunky, LineFinders)
{
    detail::CiaryJakla c;
    c.b = 100.0;
    c.tw = 5.0;
    EXPECT_DOUBLE_EQ(c.kresba(QStringLiteral("zdola"), 30.0), 70.0);
    EXPECT_DOUBLE_EQ(c.kresba(QStringLiteral("zhora"), 30.0), 30.0);
    const std::vector<double> zakl{0.0, 5.0, 95.0, 100.0};
    EXPECT_EQ(*c.roviny(zakl, 100.0, {}), zakl);
    EXPECT_EQ(*c.roviny(zakl, 100.0, {5.5, 94.6, -0.5}), zakl);
    EXPECT_EQ(*c.roviny(zakl, 100.0, {5.7, 94.3}), (std::vector<double>{0, 5, 5.7, 94.3, 95, 100}));
    EXPECT_FALSE(c.roviny(zakl, 100.0, {2.5}));
    EXPECT_FALSE(c.roviny(zakl, 100.0, {-0.7}));
    EXPECT_EQ(*c.roviny(zakl, 100.0, {30.0, 30.5}), (std::vector<double>{0, 5, 30, 95, 100}));
    EXPECT_EQ(*c.roviny(zakl, 100.0, {30.5, 30.0}), (std::vector<double>{0, 5, 30.5, 95, 100}));
    EXPECT_EQ(*c.roviny(zakl, 100.0, {30.456, 31.05}), (std::vector<double>{0, 5, 30.46, 95, 100}));
    c.Y = {0, 5, 40, 95, 100};
    c.Z = {0, 5, 40, 95, 100};
    EXPECT_EQ(c.index(QStringLiteral("zdola"), 60.3), 2);
    EXPECT_FALSE(c.index(QStringLiteral("zhora"), 60.3));
    EXPECT_EQ(c.index(QStringLiteral("zhora"), 39.5), 2);
    EXPECT_EQ(c.pas(QStringLiteral("f"), 0.0, 40.0), (std::vector<int>{0, 1}));
    EXPECT_EQ(c.pas(QStringLiteral("zdola"), 0.0, 40.0), (std::vector<int>{2, 3}));

    // longitudinal lines spanning x 0..200; axis lines and short lines never count
    Stavba s(QStringLiteral("1"));
    s.ciara(0, 0, 200, 0).ciara(0, 50, 200, 50, QStringLiteral("dot3")).ciara(0, 60, 0.05, 60);
    s.ciara(150.2, 10, 150.2, 20).ciara(150.4, 30, 150.4, 20).ciara(0, 70, 200, 70.002).ciara(300, 0, 300, 100);
    const Pohlad11 p(s.ptr(), 1.0);
    EXPECT_EQ(detail::CiaryJakla::pozdlzne(*s.ptr(), p, 200.04).size(), 1u);
    EXPECT_TRUE(detail::CiaryJakla::pozdlzne(*s.ptr(), p, 200.06).empty());
    const auto zv = detail::CiaryJakla::zvisle(*s.ptr(), p, 150.0);
    ASSERT_EQ(zv.size(), 1u);
    EXPECT_DOUBLE_EQ(zv.front().ya, 10.0);
}

namespace {

// An RHS 200 x 100 x 8, 1000 long at 1:1: front view at y 0..200, the view
// from above at y -300..-200 (depth 0 at its bottom). `front` and `top` add
// the lines of a cut-out.
std::vector<PouzityPohlad> pohlady_rhs(const std::function<void(Stavba &)> &front,
                                       const std::function<void(Stavba &)> &top)
{
    Stavba f(QStringLiteral("1"));
    f.ciara(0, 0, 1000, 0).ciara(0, 200, 1000, 200).ciara(0, 0, 0, 200).ciara(1000, 0, 1000, 200);
    front(f);
    Stavba t(QStringLiteral("2"));
    t.ciara(0, -300, 1000, -300).ciara(0, -200, 1000, -200).ciara(0, -300, 0, -200).ciara(1000, -300, 1000, -200);
    top(t);
    return {pouzity(f, QStringLiteral("f")), pouzity(t, QStringLiteral("p"))};
}

} // namespace

TEST(JaklyVyrezy, EndBoxExactlyOneFit)
{
    const QString H = tekla_test::SKRYTA;
    // the top wall cut away up to x 120 except the strip along the rear wall
    const auto pp = pohlady_rhs(
        [&](Stavba &f) {
            f.ciara(0, 8, 1000, 8, H).ciara(0, 192, 120, 192).ciara(120, 192, 120, 200).ciara(120, 192, 1000, 192, H);
        },
        [&](Stavba &t) {
            t.ciara(0, -292, 120, -292).ciara(0, -208, 120, -208).ciara(120, -300, 120, -208);
            t.ciara(120, -292, 1000, -292, H).ciara(120, -208, 1000, -208, H);
        });
    Vysledok r = jakel(200, 100, 8);
    const auto v = _vyrezy_konca_m(r, pp, 8.0, PRIAMO);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].i, 0);
    EXPECT_DOUBLE_EQ(v[0].xc, 120.0);
    EXPECT_EQ(v[0].box, (Box{0, 2, 2, 3}));
    EXPECT_EQ(v[0].Z, (std::vector<double>{0, 8, 192, 200}));
    EXPECT_EQ(v[0].Y, (std::vector<double>{0, 8, 92, 100}));
    EXPECT_TRUE(r.kontrola.isEmpty());
    // the walls: the top wall and the top of the front wall shortened
    const auto ak = _ak_vyrezov_m(r, v);
    ASSERT_TRUE(ak);
    const dxf_diery::Obrys ov{{0, 0, 0.0}, {1000, 0, 0.0}, {1000, 200, 0.0}, {120, 200, 0.0}, {120, 192, 0.0}, {0, 192, 0.0}};
    const dxf_diery::Obrys oo{{0, 0, 0.0}, {1000, 0, 0.0}, {1000, 100, 0.0}, {120, 100, 0.0}, {120, 8, 0.0}, {0, 8, 0.0}};
    const dxf_diery::Obrys ou{{0, 0, 0.0}, {1000, 0, 0.0}, {1000, 100, 0.0}, {0, 100, 0.0}};
    EXPECT_EQ(ak->at(QStringLiteral("v")), ov);
    EXPECT_EQ(ak->at(QStringLiteral("o")), oo);
    EXPECT_EQ(ak->at(QStringLiteral("u")), ou);
    EXPECT_EQ(ak->size(), 4u);
    // a slanted saw cut at that end is refused
    Vysledok sikmy = r;
    sikmy.ak[QStringLiteral("v")] = {{0, 0, 0.0}, {1000, 0, 0.0}, {1000, 200, 0.0}, {20, 200, 0.0}};
    EXPECT_FALSE(_ak_vyrezov_m(sikmy, v));
    // a 2 mm longer solid line past the edge: the section is not whole there
    const auto pp2 = pohlady_rhs(
        [&](Stavba &f) {
            f.ciara(0, 8, 1000, 8, H).ciara(0, 192, 123, 192).ciara(120, 192, 120, 200).ciara(123, 192, 1000, 192, H);
        },
        [&](Stavba &t) {
            t.ciara(0, -292, 120, -292).ciara(0, -208, 120, -208).ciara(120, -300, 120, -208);
            t.ciara(120, -292, 1000, -292, H).ciara(120, -208, 1000, -208, H);
        });
    Vysledok r2 = jakel(200, 100, 8);
    EXPECT_TRUE(_vyrezy_konca_m(r2, pp2, 8.0, PRIAMO).empty());
}

TEST(JaklyVyrezy, EndBoxNearTheEnd)
{
    // the same cut-out only xc long: its edge must lie at least 3 mm from the end
    const QString H = tekla_test::SKRYTA;
    for (const double xc : {2.9, 3.0}) {
        const auto pp = pohlady_rhs(
            [&](Stavba &f) {
                f.ciara(0, 8, 1000, 8, H).ciara(0, 192, xc, 192).ciara(xc, 192, xc, 200).ciara(xc, 192, 1000, 192, H);
            },
            [&](Stavba &t) {
                t.ciara(0, -292, xc, -292).ciara(0, -208, xc, -208).ciara(xc, -300, xc, -208);
                t.ciara(xc, -292, 1000, -292, H).ciara(xc, -208, 1000, -208, H);
            });
        Vysledok r = jakel(200, 100, 8);
        const auto v = _vyrezy_konca_m(r, pp, 8.0, PRIAMO);
        if (xc < 3.0) {
            EXPECT_TRUE(v.empty());
        } else {
            ASSERT_EQ(v.size(), 1u);
            EXPECT_DOUBLE_EQ(v[0].xc, 3.0);
        }
    }
}

TEST(JaklyVyrezy, EndBoxTwoFitsGoToManualWork)
{
    const QString H = tekla_test::SKRYTA;
    // the rear wall cut between heights 50 and 150 up to x 150: a box of the
    // rear wall alone and one that also takes the hollow explain the views alike
    const auto pp = pohlady_rhs(
        [&](Stavba &f) {
            f.ciara(0, 8, 1000, 8, H).ciara(0, 192, 1000, 192, H).ciara(0, 50, 150, 50, H).ciara(0, 150, 150, 150, H);
            f.ciara(150, 50, 150, 150, H);
        },
        [&](Stavba &t) {
            t.ciara(0, -292, 1000, -292, H).ciara(0, -208, 1000, -208, H).ciara(150, -208, 150, -200, H);
        });
    Vysledok r = jakel(200, 100, 8);
    EXPECT_TRUE(_vyrezy_konca_m(r, pp, 8.0, PRIAMO).empty());
    EXPECT_EQ(r.kontrola,
              QStringList{QStringLiteral("výrez pri konci jäkla (x≈150): tvar z pohľadov nie je jednoznačný — ručne")});
}

TEST(JaklyVyrezy, MidLengthWindow)
{
    const QString H = tekla_test::SKRYTA;
    // the example of a window 30..70 high through the front wall of a 100 x 60
    // x 5 section between x 400 and 600
    Stavba f(QStringLiteral("1"));
    f.ciara(0, 0, 1000, 0).ciara(0, 100, 1000, 100).ciara(0, 0, 0, 100).ciara(1000, 0, 1000, 100);
    f.ciara(0, 5, 1000, 5, H).ciara(0, 95, 1000, 95, H);
    f.ciara(400, 30, 600, 30).ciara(400, 70, 600, 70).ciara(400, 30, 400, 70).ciara(600, 30, 600, 70);
    Stavba t(QStringLiteral("2"));
    t.ciara(0, -200, 1000, -200).ciara(0, -140, 1000, -140).ciara(0, -200, 0, -140).ciara(1000, -200, 1000, -140);
    t.ciara(0, -195, 1000, -195, H).ciara(0, -145, 1000, -145, H);
    t.ciara(400, -200, 400, -195, H).ciara(600, -200, 600, -195, H);
    const std::vector<PouzityPohlad> pp{pouzity(f, QStringLiteral("f")), pouzity(t, QStringLiteral("p"))};
    Vysledok r = jakel(100, 60, 5);
    const auto v = _vyrezy_stredu_m(r, pp, 5.0, PRIAMO);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].xa_r, 400.0);
    EXPECT_DOUBLE_EQ(v[0].xb_r, 600.0);
    EXPECT_EQ(v[0].bunky, (std::set<Bunka>{{0, 2}}));
    EXPECT_EQ(v[0].Z, (std::vector<double>{0, 5, 30, 70, 95, 100}));
    EXPECT_EQ(v[0].Y, (std::vector<double>{0, 5, 55, 60}));
    // no view from above or below: nothing
    EXPECT_TRUE(_vyrezy_stredu_m(r, {pp.front()}, 5.0, PRIAMO).empty());
    // written as an opening of the front wall
    ASSERT_FALSE(_ak_vyrezov_stredu_m(r, v));
    ASSERT_EQ(r.ik[QStringLiteral("v")].size(), 1u);
    EXPECT_EQ(r.ik[QStringLiteral("v")].front(),
              (dxf_diery::Obrys{{400, 30, 0.0}, {600, 30, 0.0}, {600, 70, 0.0}, {400, 70, 0.0}}));
}

TEST(JaklyVyrezy, MidLengthWallOutlines)
{
    // SHS 100 x 8, a cut-out 500..540 across the bottom
    const std::vector<double> Z{0, 8, 50, 92, 100}, Y{0, 8, 35, 65, 92, 100};
    const VyrezStredu v{500, 540, {{0, 0}, {0, 1}, {1, 0}, {3, 0}, {4, 0}, {4, 1}}, Z, Y};
    Vysledok r = jakel(100, 100, 8);
    ASSERT_FALSE(_ak_vyrezov_stredu_m(r, {v}));
    const dxf_diery::Obrys ov{{0, 0, 0.0},   {500, 0, 0.0},  {500, 50, 0.0}, {540, 50, 0.0},
                              {540, 0, 0.0}, {1000, 0, 0.0}, {1000, 100, 0.0}, {0, 100, 0.0}};
    EXPECT_EQ(r.ak[QStringLiteral("v")], ov);
    EXPECT_EQ(r.ak[QStringLiteral("h")], ov);
    EXPECT_EQ(r.ak.count(QStringLiteral("o")), 0u);
    EXPECT_EQ(r.ak[QStringLiteral("u")].size(), 12u);
    // a wall cut across its whole width: a reason, nothing written
    Vysledok r2 = jakel(100, 100, 8);
    const VyrezStredu cez{500, 540, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, Z, Y};
    EXPECT_EQ(_ak_vyrezov_stredu_m(r2, {cez}), QStringLiteral("stena v prerezaná celou šírkou (x 500–540)"));
    EXPECT_TRUE(r2.ak.empty());
    // two records overlapping on one wall; apart they are fine
    const VyrezStredu a{500, 540, {{0, 1}}, Z, Y}, b{530, 600, {{0, 2}}, Z, Y}, c{600, 650, {{0, 2}}, Z, Y};
    EXPECT_EQ(_prekryv_vyrezov_stredu({a, b}),
              QStringLiteral("výrezy v strede dĺžky jäkla sa prekrývajú na stene v (x 500–540 a 530–600) — ručne"));
    EXPECT_FALSE(_prekryv_vyrezov_stredu({a, c}));
}

TEST(JaklyPokos, MitreThroughTheDepth)
{
    const QString H = tekla_test::SKRYTA;
    // SHS 40 x 40 x 3 at 1:1, r_o 6: the far wall's end line 20.51 inside the
    // start (hidden), the outline's long edges starting 3.08 inside; the far
    // end with a solid line 78 inside and corners at 11.7
    auto pohlad = [&](double roh0, double w1, const QString &typ1) {
        Stavba s(QStringLiteral("1"));
        s.ciara(roh0, 0, 1000 - 11.7, 0).ciara(roh0, 40, 1000 - 11.7, 40).ciara(0, 0, 0, 40).ciara(1000, 0, 1000, 40);
        s.ciara(20.51, 0, 20.51, 40, H).ciara(1000 - w1, 0, 1000 - w1, 40, typ1);
        return s;
    };
    {
        const auto s = pohlad(3.08, 78, {});
        const Pohlad11 p(s.ptr(), 1.0);
        EXPECT_EQ(_pokos_jakla(p, *s.ptr(), 0, 40, 6), (PokosJakla{20.51, false}));
        const auto k = _pokos_jakla(p, *s.ptr(), 1, 40, 6);
        ASSERT_TRUE(k);
        EXPECT_NEAR(k->w, 78.0, 1e-9);
        EXPECT_TRUE(k->predna_kratsia);
        EXPECT_FALSE(_pokos_jakla(p, *s.ptr(), 0, 0, 6));
        EXPECT_FALSE(_pokos_jakla(p, *s.ptr(), 0, 40, 0));
    }
    // corners that do not agree with the far line
    {
        const auto s = pohlad(4.0, 78, {});
        EXPECT_FALSE(_pokos_jakla(Pohlad11(s.ptr(), 1.0), *s.ptr(), 0, 40, 6));
    }
}

TEST(JaklyPokos, PrismEndsThroughTheDepth)
{
    // front view 100 high at 1:1, tw 5: a notch at the start (outline points
    // at heights 0, 36, 44, 100) and hidden lines of the rear wall's notch at
    // 35.1 and 44.9 inside the end region
    Stavba s(QStringLiteral("3"));
    s.ciara(0, 0, 1000, 0).ciara(0, 100, 1000, 100).ciara(1000, 0, 1000, 100);
    s.ciara(20, 35.1, 50, 35.1, tekla_test::SKRYTA).ciara(20, 44.9, 50, 44.9, tekla_test::SKRYTA);
    const Pohlad11 p(s.ptr(), 1.0);
    rezy::Koniec k;
    k.typ = QStringLiteral("lomeny");
    k.body = rezy::Obrys{{0, 0, 0, {}}, {0, 36, 0, {}}, {50, 36, 0, {}}, {50, 44, 0, {}}, {0, 44, 0, {}}, {0, 100, 0, {}}};
    Vysledok r = jakel(100, 100, 5);
    _hranol_cez_hlbku(r, *s.ptr(), p, {k, std::nullopt}, 5.0);
    EXPECT_EQ(r.kontrola, QStringList{QStringLiteral(
                              "pohľad 3: začiatok jäkla — hrany v oblasti rezu na y 35.1, 44.9 nesedia s obrysom: "
                              "predná a zadná stena majú iný tvar (napr. šikmá drážka) — ručne")});
    // within 0.6 of the outline heights: no sentence
    Stavba s2(QStringLiteral("3"));
    s2.ciara(0, 0, 1000, 0).ciara(0, 100, 1000, 100).ciara(20, 35.78, 50, 35.78, tekla_test::SKRYTA);
    Vysledok r2 = jakel(100, 100, 5);
    _hranol_cez_hlbku(r2, *s2.ptr(), Pohlad11(s2.ptr(), 1.0), {k, std::nullopt}, 5.0);
    EXPECT_TRUE(r2.kontrola.isEmpty());
}

namespace {

// A view onto the top wall, below a front view (y 0..200): 1000 x 100 at
// y -300..-200, with short vertical hole-edge lines at the given x from y0 to
// y1 (mm above the view's bottom edge).
PouzityPohlad zhora_s_hranami(const std::vector<std::array<double, 3>> &ciary)
{
    Stavba t(QStringLiteral("2"));
    t.obdlznik(0, -300, 1000, -200).kota_h(0, 1000, 1000, -300);
    SkupinaDier g;
    for (const auto &c : ciary)
        g.ciary.push_back({c[0], -300 + c[1], c[0], -300 + c[2]});
    std::const_pointer_cast<TPohlad>(t.ptr())->bolty.push_back(g);
    return pouzity(t, QStringLiteral("p"));
}

PouzityPohlad celny_rhs()
{
    Stavba f(QStringLiteral("1"));
    f.obdlznik(0, 0, 1000, 200).kota_h(0, 1000, 1000);
    return pouzity(f, QStringLiteral("f"));
}

} // namespace

TEST(JaklySteny, WallEdges)
{
    using tekla_dxf::_hrany_diery;
    EXPECT_TRUE(_hrany_diery({40.0, 58.0}, 49.0, 18.0));
    EXPECT_FALSE(_hrany_diery({40.0, 58.0}, 49.0, 16.0));
    EXPECT_FALSE(_hrany_diery({40.0, 58.0}, 50.2, 18.0));
    EXPECT_TRUE(_hrany_diery({40.0, 45.0, 58.0}, 49.0, 18.0));
    EXPECT_FALSE(_hrany_diery({40.0}, 40.0, 0.0));
    // the view from above lies below the front view: the front wall's band
    // is at its bottom, the rear wall's at its top
    const std::vector<PouzityPohlad> pp{celny_rhs(), zhora_s_hranami({{{40, 0.2, 4.5}}, {{58, 0.2, 4.5}}, {{300, 95.5, 99.8}},
                                                                      {{500, 0.2, 6.0}}})};
    const auto h = _hrany_stien_m(pp, 5.0, PRIAMO);
    EXPECT_EQ(h.v, (std::vector<double>{40, 58}));
    EXPECT_EQ(h.h, (std::vector<double>{300}));
    // no front view: nothing
    EXPECT_EQ(_hrany_stien_m({pp[1]}, 5.0, PRIAMO), HranyStien{});
}

TEST(JaklySteny, WallHolesFromEdges)
{
    Vysledok r = jakel(200, 100, 5);
    Stroj st(r, {}, 1.0, std::nullopt, 1.0);
    st.pp = {celny_rhs(), zhora_s_hranami({{{40, 0.2, 4.5}}, {{49.1, 0.2, 4.5}}, {{58, 0.2, 4.5}}, {{290, 95.5, 99.8}},
                                           {{310, 95.5, 99.8}}})};
    st.pridaj_dieru(dxf_diery::Diera(QStringLiteral("h"), 49.0, 100.0, 18.0));
    _steny_m(st, PRIAMO);
    // a front-wall hole from the edge pair (the middle edge is its axis line),
    // at the height of the rear-wall hole; the rear pair at 300 has no partner
    ASSERT_EQ(r.diery.size(), 2u);
    EXPECT_EQ(r.diery[1].plocha, QStringLiteral("v"));
    EXPECT_DOUBLE_EQ(r.diery[1].x, 49.0);
    EXPECT_DOUBLE_EQ(r.diery[1].d, 18.0);
    EXPECT_DOUBLE_EQ(r.diery[1].y, 100.0);
    EXPECT_TRUE(r.diery[1].bez_kruhu.value_or(false));
    EXPECT_EQ(st.povod_dier.size(), 2u);
    EXPECT_EQ(r.kontrola, QStringList{QStringLiteral(
                              "x=300: diera Ø20 v zadnej stene len z hrán v pohľade zhora — poloha y neznáma, ručne")});
    EXPECT_EQ(r.info, QStringList{QStringLiteral("x=49: diera Ø18 v prednej stene z hrán v pohľade zhora, y ako sústredná Ø18")});

    // a rear-wall hole made from its edges removes the front circle that only marks it
    Vysledok r2 = jakel(200, 100, 5);
    Stroj st2(r2, {}, 1.0, std::nullopt, 1.0);
    st2.pp = {celny_rhs(), zhora_s_hranami({{{289, 95.5, 99.8}}, {{311, 95.5, 99.8}}})};
    st2.pridaj_dieru(dxf_diery::Diera(QStringLiteral("v"), 300.4, 100.0, 22.0));
    _steny_m(st2, PRIAMO);
    ASSERT_EQ(r2.diery.size(), 1u);
    EXPECT_EQ(r2.diery[0].plocha, QStringLiteral("h"));
    EXPECT_DOUBLE_EQ(r2.diery[0].x, 300.0);
    EXPECT_EQ(st2.povod_dier.size(), 1u);
    const QString odstranena = QStringLiteral(
        "x=300: kružnica Ø22 v čelnom pohľade je len značka otvoru — pohľad zhora ukazuje hrany diery iba v zadnej "
        "stene (h), v prednej (v) nie je");
    EXPECT_TRUE(r2.info.contains(odstranena));
    EXPECT_EQ(r2.varovania, QStringList{odstranena});
    // with a front-wall edge near it the circle stays
    Vysledok r3 = jakel(200, 100, 5);
    Stroj st3(r3, {}, 1.0, std::nullopt, 1.0);
    st3.pp = {celny_rhs(), zhora_s_hranami({{{289, 95.5, 99.8}}, {{311, 95.5, 99.8}}, {{289, 0.2, 4.5}}})};
    st3.pridaj_dieru(dxf_diery::Diera(QStringLiteral("v"), 300.4, 100.0, 22.0));
    _steny_m(st3, PRIAMO);
    EXPECT_EQ(r3.diery.size(), 2u);
    EXPECT_TRUE(r3.varovania.isEmpty());
}

TEST(JaklySteny, ConcentricCirclesOfTheFrontView)
{
    // Ø22 and Ø18 at one centre in the front view, no wall edges: Tekla draws
    // the larger hole of the rear wall as the full circle
    for (const bool tekla : {true, false}) {
        Vysledok r = jakel(200, 100, 5);
        r.zdroj = tekla ? QStringLiteral("Tekla") : QStringLiteral("plochý výkres");
        Stroj st(r, {}, 1.0, std::nullopt, 1.0);
        PouzityPohlad f = celny_rhs();
        f.posuny.reset();
        std::vector<KruhTyp> kruhy{{100, 100, 11, {}}, {100, 100, 9, {}}, {100, 100, 9, tekla_test::SKRYTA}};
        const auto do_h = sustredne_jakla(st, f, kruhy);
        // the dashed far end of the Ø18 hole is dropped
        EXPECT_EQ(kruhy.size(), 2u);
        EXPECT_EQ(do_h, (std::set<std::size_t>{tekla ? 0u : 1u}));
        EXPECT_EQ(r.info, QStringList{tekla ? QStringLiteral("jäkel: sústredné diery — Ø18 v prednej stene (v), Ø22 v zadnej "
                                                             "(h), Tekla kreslí väčšiu dieru zadnej steny plnou kružnicou")
                                            : QStringLiteral("jäkel: sústredné diery — Ø22 v prednej stene (v), Ø18 v zadnej "
                                                             "(h), menšia je vidieť cez väčšiu (skutočný pohľad)")});
    }
}

TEST(JaklySteny, SmallCircleSeenThroughALargerOne)
{
    // a flange view of a drawing read as a true view: the small full circle
    // inside a larger concentric one is the far flange's hole; Tekla views
    // are left alone
    Vysledok r = jakel(200, 100, 5);
    r.zdroj = QStringLiteral("plochý výkres");
    Stroj st(r, {}, 1.0, std::nullopt, 1.0);
    Stavba s(QStringLiteral("2"));
    s.obdlznik(0, 0, 1000, 100);
    const PouzityPohlad e = pouzity(s, QStringLiteral("p"));
    const std::vector<KruhTyp> kruhy{{100, 50, 11, {}}, {100.5, 50, 9, {}}, {300, 50, 9, {}}, {100, 50, 9.5, tekla_test::SKRYTA}};
    EXPECT_EQ(za_vacsou_kruhy(st, e, kruhy), (std::set<std::size_t>{1}));
    r.zdroj = QStringLiteral("Tekla");
    EXPECT_TRUE(za_vacsou_kruhy(st, e, kruhy).empty());
}
