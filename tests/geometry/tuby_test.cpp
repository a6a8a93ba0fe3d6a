// Tube ends: shell unrolling, prism ends, the point test of slanted cuts, the
// end result of a tube, and the openings of plates passed through a tube.
#include "check/samokontrola.h"
#include "geometry/dxf_diery_zaznam.h"
#include "part/dxf_diery.h"
#include "pomocne.h"

#include <cmath>

using namespace test_pomoc;
using dxf_diery::Vysledok;
using dxf_diery::Zaznam;

namespace {

Vysledok rura(double D, double tw, double L, const QString &profil = "RO60.3*4")
{
    Vysledok r("R1", 1, profil, L);
    r.kod = "RO";
    r.h = D;
    r.b = D;
    r.tw = tw;
    return r;
}

bool je_ccw(const dxf_diery::Obrys &o)
{
    double a = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const auto &p = o[i], &q = o[(i + 1) % o.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a > 0;
}

bool bez_nulovych_hran(const dxf_diery::Obrys &o)
{
    for (size_t i = 0; i < o.size(); ++i) {
        const auto &p = o[i], &q = o[(i + 1) % o.size()];
        if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6)
            return false;
    }
    return true;
}

} // namespace

TEST(TubeShell, PlaneEndsOfD100L1000)
{
    const Obrys o = plast_rury(Rez{0, 1.0, 0}, Rez{7, 0, 0}, 100, 1000);
    ASSERT_EQ(o.size(), 39u);
    EXPECT_TRUE(rovnake_obrysy(Obrys(o.begin(), o.begin() + 5),
                               {B(50, 0), B(1000, 0), B(1000, 314.16), B(50, 314.16), B(58.68, 305.43)}));
    EXPECT_TRUE(std::find(o.begin(), o.end(), B(100.0, 235.62)) != o.end());
    EXPECT_TRUE(std::find(o.begin(), o.end(), B(0.0, 78.54)) != o.end());
    EXPECT_EQ(o.back(), B(41.32, 8.73));
    // The same through end functions at a step of 10.
    auto fz = [](double th) { return 1.0 * (50 - 50 * std::sin(th)); };
    auto fk = [](double) { return 3.0; };
    EXPECT_EQ(plast_rury_f(fz, fk, 100, 1000, 10.0), o);
}

TEST(TubeShell, SampleCountsAndStraightEnds)
{
    auto c = [](double) { return 12.5; };
    // A constant far end keeps only its corners; the start end, walked down
    // to y = U/n, keeps its first and last sample.
    const Obrys r = plast_rury_f(c, c, 100, 1000);
    EXPECT_TRUE(rovnake_obrysy(r, {B(0, 0), B(1000, 0), B(1000, 314.16), B(0, 314.16), B(0, 4.36)}));
    auto sin = [](double th) { return 50.0 * std::sin(th); };
    EXPECT_EQ(plast_rury_f(sin, c, 100, 1000, 5.0).size(), 2u + 73u); // n = 72
    EXPECT_EQ(plast_rury_f(sin, c, 100, 1000, 80.0).size(), 2u + 5u); // 4.5 rounds to even 4
    // With reference curves the drawn start keeps its offset of 2 mm.
    auto z = [](double th) { return 2.0 + 50.0 * std::sin(th); };
    const Obrys s = plast_rury_f(z, c, 100, 1000, 5.0, std::pair<FunkciaKonca, FunkciaKonca>{sin, c});
    double xmin = 1e9;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].x < 500)
            xmin = std::min(xmin, s[i].x);
    EXPECT_DOUBLE_EQ(xmin, 2.0);
}

TEST(PrismEnd, HeightsAndRecognition)
{
    Prizma p{true, "dole", 80, {{100, 0}, {90, 40}, {60, 80}}, "A"};
    const double ocak[][2] = {{-3, 100}, {0, 100}, {20, 95}, {40, 90}, {60, 75}, {80, 60}, {85, 60}};
    for (const auto &c : ocak)
        EXPECT_DOUBLE_EQ(p.x(c[0], 17.0), c[1]);
    Prizma t{false, "hore", 80, p.body, "B"};
    EXPECT_DOUBLE_EQ(t.x(0, 20), 75);
    EXPECT_DOUBLE_EQ(t.x(0, 60), 95);

    Zaznam z;
    z.vid = "A";
    z.plocha = "f";
    z.H = 100;
    auto k = [](std::optional<QString> typ, Obrys body) {
        return dxf_diery::KoniecZaznamu{typ, 0, 0, body, std::nullopt};
    };
    const auto ok = z_konca(z, k("lomeny", {B(5, 1.0), B(3, 50, 1e-9), B(0, 99.0)}));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->celny);
    EXPECT_EQ(ok->vid, "A");
    EXPECT_EQ(ok->body.size(), 3u);
    EXPECT_FALSE(z_konca(z, k("sikmy", {B(5, 0), B(3, 50), B(0, 100)})));
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(0, 100)})));
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(3, 50, 0.5), B(0, 100)})));
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(3, 50), B(4, 50), B(0, 100)})));
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 1.01), B(3, 50), B(0, 100)})));
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(3, 50), B(0, 98.99)})));
    z.plocha = "x";
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(3, 50), B(0, 100)}))->celny);
    z.H = 0;
    EXPECT_FALSE(z_konca(z, k("lomeny", {B(5, 0), B(3, 50), B(0, 100)})));
}

TEST(SlantedTubeCut, PointsOnTheProjection)
{
    const Rez rovny{0, 0, 0}, sikmy{500, 1.0, 0};
    EXPECT_FALSE(na_reze_rury(rovny, Rez{1000, 0, 0}, 30, 26, 0, 30, true, "dole", 60));
    for (double phi = 0; phi < 6.3; phi += 0.4)
        EXPECT_TRUE(na_reze_rury(sikmy, rovny, 30, 30, 530 + 30 * std::cos(phi), 30 + 30 * std::sin(phi),
                                 false, "dole", 60));
    EXPECT_TRUE(na_reze_rury(sikmy, rovny, 30, 30, 510, 10, true, "dole", 60));
    EXPECT_FALSE(na_reze_rury(sikmy, rovny, 30, 30, 501, 10, true, "dole", 60));
    EXPECT_TRUE(na_reze_rury(sikmy, rovny, 30, 30, 510 + 1.5, 10, true, "dole", 60));

    const Prizma pr{true, "dole", 76, {{1007.5, 0}, {979.2, 38}, {863.1, 76}}, "A"};
    for (auto [x, y] : {std::pair{1007.5, 38.0}, {979.2, 0.0}, {863.1, 38.0}})
        EXPECT_TRUE(na_reze_rury(rovny, pr, 38, 38, x, y, false, "dole", 76)) << x;

    Zaznam ina;
    ina.vid = "B";
    ina.plocha = "p";
    ina.H = 76;
    EXPECT_FALSE(_prizma_potvrdena(pr, {ina}, 38, 38));
    ina.hrany_xy = std::vector<std::pair<double, double>>{{1007.5, 38}, {979.2, 0}, {863.1, 38}, {979.2, 0}};
    EXPECT_TRUE(_prizma_potvrdena(pr, {ina}, 38, 38));
    ina.hrany_xy->push_back({900.0, 5.0});
    EXPECT_FALSE(_prizma_potvrdena(pr, {ina}, 38, 38));
}

TEST(TubeEnds, SaddleAtStart)
{
    Vysledok r = rura(60.3, 4, 967.34);
    Rez zac, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{{"v", 0.0, 44.45, false}}, {}}}, false);
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{0, 0, 0, 0}));
    EXPECT_EQ(r.info, QStringList{"sedlo na rúru Ø88.9 (anpassen an) — obrys plášťa AK v NC1"});
    ASSERT_EQ(r.ak.count("v"), 1u);
    const auto &v = r.ak.at("v");
    EXPECT_TRUE(je_ccw(v));
    EXPECT_TRUE(bez_nulovych_hran(v));
    const auto sk = samokontrola::skontroluj(r);
    EXPECT_TRUE(sk.chyby.isEmpty()) << sk.chyby.join("|").toStdString();
}

TEST(TubeEnds, SaddleOnSmallerTubeStopsEverything)
{
    Vysledok r = rura(60.3, 4, 967.34);
    r.uhly = {1, 2, 3, 4};
    Rez zac{0, 0.3, 0}, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{{"v", 0.0, 24.15, false}}, {}}}, false);
    EXPECT_EQ(r.kontrola, QStringList{"rúra: sedlo na rúru R24.15 menšiu než rúra R30.15 — ručne"});
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{1, 2, 3, 4}));
    EXPECT_TRUE(r.ak.empty());
    Vysledok r2 = rura(60.3, 4, 967.34);
    _rura_vysledok(r2, zac, kon, {{{{"v", 0.0, 30.14, false}}, {}}}, false);
    EXPECT_TRUE(r2.kontrola.filter("menšiu").isEmpty());
}

TEST(TubeEnds, SaddlesOfTwoViewsDisagree)
{
    for (auto [x2, chyba] : {std::pair{1.2, true}, {1.0, false}}) {
        Vysledok r = rura(60.3, 4, 967.34);
        Rez zac, kon{1000, 0, 0};
        _rura_vysledok(r, zac, kon, {{{{"v", 0.0, 44.45, false}, {"p", x2, 44.45, false}}, {}}}, false);
        EXPECT_EQ(r.kontrola.contains("rúra: sedlo v dvoch pohľadoch nesedí — ručne"), chyba);
    }
}

TEST(TubeEnds, Wedge)
{
    Vysledok r = rura(60.3, 4, 975);
    Rez zac{0, 0.4, 0}, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{{"v", 5.0, 20.0, true}}, {}}}, false);
    EXPECT_EQ(r.info, QStringList{"klin z dvoch rovín hĺbky 20 — obrys plášťa AK v NC1"});
    EXPECT_EQ(r.uhly[0], 0.0);
    EXPECT_EQ(zac.kz, 0.0);
    // The start curve reaches its smallest x on the bottom and top lines.
    const auto &v = r.ak.at("v");
    double xmin = 1e9, xmax = -1e9;
    for (const auto &p : v)
        if (p.x < 500) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
        }
    EXPECT_DOUBLE_EQ(xmin, 0.0);
    EXPECT_DOUBLE_EQ(xmax, 20.0);
}

TEST(TubeEnds, SlantedAndCompoundCuts)
{
    Vysledok r = rura(60.3, 4, 1000);
    Rez zac{0, 0.25, 0}, kon{1000 + 0.25 * 60.3, 0, 0};
    _rura_vysledok(r, zac, kon, {{{}, {}}}, true);
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{-14.04, 0, 0, 0}));
    EXPECT_EQ(r.info, QStringList{"šikmý rez: uhly -14.04° / 0° / 0° / 0°"});
    EXPECT_EQ(r.varovania, QStringList{"„anpassen an“ v popise, ale sedlo vo výkrese nenájdené — overiť"});
    ASSERT_EQ(r.ak.count("v"), 1u);
    EXPECT_TRUE(je_ccw(r.ak.at("v")));
    EXPECT_TRUE(samokontrola::skontroluj(r).chyby.isEmpty())
        << samokontrola::skontroluj(r).chyby.join("|").toStdString();

    Vysledok c = rura(60.3, 4, 1000);
    Rez zc{0, 0.25, 0}, kc{1000, 0, 0.5};
    _rura_vysledok(c, zc, kc, {{{}, {}}}, false);
    EXPECT_EQ(c.uhly, (dxf_diery::Uhly{-14.04, 0, 0, -26.57}));
    ASSERT_EQ(c.info.size(), 1);
    EXPECT_TRUE(c.info[0].startsWith("šikmý rez: uhly -14.04° / 0° / 0° / -26.57° (zložený rez"));
    EXPECT_TRUE(c.ak.empty());

    Vysledok s = rura(60.3, 4, 1000);
    Rez zs, ks{1000, 0, 0};
    _rura_vysledok(s, zs, ks, {{{}, {}}}, true);
    EXPECT_TRUE(s.info.isEmpty());
    EXPECT_TRUE(s.varovania.isEmpty());
    EXPECT_TRUE(s.ak.empty());
}

TEST(TubeEnds, LengthFitRules)
{
    const Prizma pr{true, "dole", 60.3, {{1007.53, 0}, {990, 30.15}, {980, 60.3}}, "A"};
    struct Pripad
    {
        double kota;
        QString zdroj;
        double dlzka;
        bool sprava;
    };
    // Cut curves span 1007.53 (start square at 0).
    const Pripad tab[] = {{1008, "Tekla", 1007.53, true},     // 0.47 off: the dimension was rounded
                          {1007.98, "Tekla", 1007.53, true},  // 0.45 off
                          {1008.08, "Tekla", 1008.08, false}, // 0.55 off
                          {1007.58, "Tekla", 1007.58, false}, // 0.05 off
                          {1008, "HiCAD", 1008, false}};
    for (const Pripad &p : tab) {
        Vysledok r = rura(60.3, 4, p.kota);
        r.zdroj = p.zdroj;
        Rez zac, kon{1000, 0, 0};
        _rura_vysledok(r, zac, kon, {{{}, {}}}, false, {std::nullopt, pr});
        EXPECT_DOUBLE_EQ(r.dlzka, p.dlzka) << p.kota;
        EXPECT_EQ(r.info.filter("dĺžka z obrysu rezu").size(), p.sprava ? 1 : 0) << p.kota;
        EXPECT_TRUE(r.kontrola.filter("dĺžka z rezov").isEmpty()) << p.kota;
    }
    Vysledok r = rura(60.3, 4, 1008);
    r.zdroj = "Tekla";
    Rez zac, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{}, {}}}, false, {std::nullopt, pr});
    EXPECT_TRUE(r.info.contains("dĺžka z obrysu rezu 1007.53 (kóta 1008 zaokrúhlená)"));

    Vysledok m = rura(60.3, 4, 1008);
    Rez z2, k2{1006.9, 0, 0};
    const Prizma p2{true, "dole", 60.3, {{1006.9, 0}, {990, 30.15}, {980, 60.3}}, "A"};
    _rura_vysledok(m, z2, k2, {{{}, {}}}, false, {std::nullopt, p2});
    EXPECT_TRUE(m.kontrola.contains("rúra: dĺžka z rezov 1006.9 ≠ 1008"));
    EXPECT_EQ(m.ak.count("v"), 1u);
}

TEST(TubeEnds, PrismMessageAndChirality)
{
    const Prizma pr{true, "dole", 76, {{1007.5, 0}, {979.2, 38}, {863.1, 76}}, "A"};
    Vysledok r = rura(76, 4, 1007.5);
    Rez zac, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{}, {}}}, false, {std::nullopt, pr});
    EXPECT_TRUE(r.info.contains("pohľad A: koniec rúry rezaný 2 rovinami s hranou kolmou na pohľad (53° / "
                                "18° k osi) — obrys plášťa AK v NC1"));
    EXPECT_EQ(r.ak.count("v"), 1u);
    EXPECT_TRUE(samokontrola::skontroluj(r).chyby.isEmpty())
        << samokontrola::skontroluj(r).chyby.join("|").toStdString();

    Vysledok c = rura(76, 4, 1007.5);
    Rez zc{0, 0, 0.3}, kc{1000, 0, 0};
    _rura_vysledok(c, zc, kc, {{{}, {}}}, false, {std::nullopt, pr});
    EXPECT_TRUE(c.kontrola.contains(
        "rúra: rez rovinami spolu so šikmým rezom inej orientácie — smer rozvinutia neoverený, ručne"));
    EXPECT_TRUE(c.ak.empty());
}

TEST(TubeEnds, TubeProfilesDrawOnInnerRadius)
{
    for (const QString profil : {"TUBE48.3*3", "tube48.3*3", " TUBE48.3*3", "CHS48.3*3"}) {
        Vysledok r = rura(48.3, 3, 1000, profil);
        Rez zac{0, 1.0, 0}, kon{1000 + 48.3, 0, 0};
        _rura_vysledok(r, zac, kon, {{{}, {}}}, false);
        double xmax = -1e9;
        for (const auto &p : r.ak.at("v"))
            if (p.x < 500)
                xmax = std::max(xmax, p.x);
        // Outer curve spans 0..48.3; the inner one 3 mm less on each side.
        EXPECT_NEAR(xmax, profil.startsWith("CHS") ? 48.3 : 45.3, 0.02) << profil.toStdString();
    }
}

TEST(TubeEnds, NoDiameterGoesToManualCheck)
{
    Vysledok r = rura(0, 4, 1000);
    Rez zac{0, 0.3, 0}, kon{1000, 0, 0};
    _rura_vysledok(r, zac, kon, {{{}, {}}}, false);
    EXPECT_EQ(r.kontrola.size(), 1);
    EXPECT_TRUE(r.ak.empty());
}

TEST(TubeSlots, HorizontalPlateAtStartOfD114)
{
    auto sl = [](const QString &druh, double x1, double x2, double w1, double w2) {
        return Strbina{druh, x1, x2, "vodorovna", w1, w2, std::nullopt};
    };
    using V = std::vector<RozsahPlasta>;
    EXPECT_EQ(
        *strbiny_plasta({sl("zac", 0, 140, 51.65, 62.65)}, 114.3, 5),
        (V{{"zac", 0, 140, 353.05, 359.08}, {"zac", 0, 140, 0.0, 6.04}, {"zac", 0, 140, 173.5, 185.58}}));
    const auto [ak, ik] =
        plast_so_strbinami(1000, 114.3, *strbiny_plasta({sl("zac", 0, 140, 51.65, 62.65)}, 114.3, 5));
    EXPECT_TRUE(rovnake_obrysy(ak, {B(1000, 0), B(1000, 359.08), B(140, 359.08), B(140, 353.05), B(0, 353.05),
                                    B(0, 185.58), B(140, 185.58), B(140, 173.5), B(0, 173.5), B(0, 6.04),
                                    B(140, 6.04), B(140, 0)}));
    EXPECT_TRUE(ik.empty());

    EXPECT_EQ(
        *strbiny_plasta({sl("zac", 0, 140, 51.15, 63.15)}, 114.3, 5),
        (V{{"zac", 0, 140, 352.49, 359.08}, {"zac", 0, 140, 0.0, 6.59}, {"zac", 0, 140, 172.95, 186.13}}));
    EXPECT_FALSE(strbiny_plasta({sl("stred", 400, 540, 51.15, 63.15)}, 114.3, 5));
    const auto kon =
        plast_so_strbinami(1000, 114.3, *strbiny_plasta({sl("kon", 860, 1000, 51.15, 63.15)}, 114.3, 5));
    EXPECT_TRUE(rovnake_obrysy(kon.first, {B(0, 0), B(860, 0), B(860, 6.59), B(1000, 6.59), B(1000, 172.95),
                                           B(860, 172.95), B(860, 186.13), B(1000, 186.13), B(1000, 352.49),
                                           B(860, 352.49), B(860, 359.08), B(0, 359.08)}));
    EXPECT_EQ(
        *strbiny_plasta({sl("zac", 0, 140, 51.15, 63.15)}, 114.3, 0),
        (V{{"zac", 0, 140, 353.07, 359.08}, {"zac", 0, 140, 0.0, 6.01}, {"zac", 0, 140, 173.53, 185.55}}));
    // Wholly above the axis: beyond the seam, also for a middle slot.
    EXPECT_EQ(*strbiny_plasta({sl("stred", 0, 140, 62.15, 74.15)}, 114.3, 5),
              (V{{"stred", 0, 140, 340.11, 353.6}, {"stred", 0, 140, 185.03, 198.52}}));
    // Lower face on the axis: a zero-height notch that the clean-up removes.
    const auto os = *strbiny_plasta({sl("zac", 0, 140, 57.15, 69.15)}, 114.3, 5);
    EXPECT_EQ(
        os, (V{{"zac", 0, 140, 345.81, 359.08}, {"zac", 0, 140, 0.0, 0.0}, {"zac", 0, 140, 179.54, 192.81}}));
    EXPECT_TRUE(rovnake_obrysy(plast_so_strbinami(1000, 114.3, os).first,
                               {B(1000, 0), B(1000, 359.08), B(140, 359.08), B(140, 345.81), B(0, 345.81),
                                B(0, 192.81), B(140, 192.81), B(140, 179.54), B(0, 179.54), B(0, 0)}));
}

TEST(TubeSlots, VerticalPlateInMiddleOfD76)
{
    const Strbina s{"stred", 400, 700, "zvisla", 36.045, 27.985, std::nullopt};
    using V = std::vector<RozsahPlasta>;
    const auto rs = *strbiny_plasta({s}, 76.1, 4);
    EXPECT_EQ(rs, (V{{"stred", 400, 700, 181.55, 190.72}, {"stred", 400, 700, 48.35, 57.53}}));
    const auto [ak, ik] = plast_so_strbinami(1200, 76.1, rs);
    EXPECT_TRUE(rovnake_obrysy(ak, {B(0, 0), B(1200, 0), B(1200, 239.08), B(0, 239.08)}));
    ASSERT_EQ(ik.size(), 2u);
    EXPECT_TRUE(rovnake_obrysy(ik[0], {B(400, 181.55), B(700, 181.55), B(700, 190.72), B(400, 190.72)}));
    EXPECT_TRUE(rovnake_obrysy(ik[1], {B(400, 48.35), B(700, 48.35), B(700, 57.53), B(400, 57.53)}));

    Strbina d = s;
    d.dalej = Strbina::Dalej{410, 690, 0};
    auto r0 = *strbiny_plasta({d}, 76.1, 4);
    EXPECT_EQ(r0[0].x1, 400);
    EXPECT_EQ(r0[1].x1, 410);
    d.dalej->i = 1;
    auto r1 = *strbiny_plasta({d}, 76.1, 4);
    EXPECT_EQ(r1[0].x1, 410);
    EXPECT_EQ(r1[1].x1, 400);

    // A plate face on the inner surface, and a wall as thick as the radius.
    EXPECT_FALSE(strbiny_plasta({Strbina{"stred", 400, 700, "zvisla", 4.0, 10.0, std::nullopt}}, 76.1, 4));
    EXPECT_FALSE(strbiny_plasta({s}, 76.1, 38.05));
    EXPECT_TRUE(strbiny_plasta({}, 76.1, 4)->empty());
    EXPECT_TRUE(rovnake_obrysy(plast_so_strbinami(1000, 100, {}).first,
                               {B(0, 0), B(1000, 0), B(1000, 314.16), B(0, 314.16)}));
}

TEST(TubeSlots, ShellWithSlotsPassesSelfCheck)
{
    const Strbina s{"stred", 400, 700, "zvisla", 36.045, 27.985, std::nullopt};
    Vysledok r = rura(76.1, 4, 1200, "RO76.1*4");
    const auto [ak, ik] = plast_so_strbinami(1200, 76.1, *strbiny_plasta({s}, 76.1, 4));
    for (const auto &p : ak)
        r.ak["v"].emplace_back(p.x, p.y, p.r);
    for (const auto &o : ik) {
        dxf_diery::Obrys d;
        for (const auto &p : o)
            d.emplace_back(p.x, p.y, p.r);
        r.ik["v"].push_back(d);
    }
    const auto sk = samokontrola::skontroluj(r);
    EXPECT_TRUE(sk.chyby.isEmpty()) << sk.chyby.join("|").toStdString();
}
