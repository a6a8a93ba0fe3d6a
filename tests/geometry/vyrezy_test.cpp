// Web cut-outs, edge notches, inner cut-outs and end notches read from the
// drawn segments of one face; flange ends read from the web view's edges.
#include "geometry/dxf_diery_zaznam.h"
#include "part/dxf_diery.h"
#include "pomocne.h"

#include <QStringList>

using namespace test_pomoc;

namespace {

Usecka U(double x1, double y1, double x2, double y2)
{
    return Usecka{x1, y1, x2, y2};
}

std::vector<Usecka> obdlznik(double x0, double y0, double x1, double y1)
{
    return {U(x0, y0, x1, y0), U(x1, y0, x1, y1), U(x1, y1, x0, y1), U(x0, y1, x0, y0)};
}

} // namespace

TEST(WebCutOuts, UnderTopFlangeWithRoundedCorners)
{
    EXPECT_TRUE(vyrezy_v_stojine({}, {}, 0, 1000, {0, 100}).obrysy.empty());
    const std::vector<Usecka> segs{U(0, 100, 100, 100), U(100, 100, 100, 70), U(120, 50, 130, 50),
                                   U(150, 70, 150, 100), U(150, 100, 1000, 100)};
    const std::vector<Obluk> obl{{120, 70, 20, 180, 270}, {130, 70, 20, 270, 360}};
    const auto v = vyrezy_v_stojine(segs, obl, 0, 1000, {0, 100});
    ASSERT_EQ(v.obrysy.size(), 1u);
    const Obrys zlava{B(100, 100), B(100, 70, 20), B(120, 50), B(130, 50, 20), B(150, 70), B(150, 100)};
    const Obrys sprava{B(150, 100), B(150, 70, -20), B(130, 50), B(120, 50, -20), B(100, 70), B(100, 100)};
    EXPECT_TRUE(rovnake_obrysy(v.obrysy[0], zlava, 1e-9) || rovnake_obrysy(v.obrysy[0], sprava, 1e-9));
    EXPECT_EQ(v.pou_u, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(v.pou_o, (std::set<int>{0, 1}));
}

TEST(WebCutOuts, ChordsTakenIntoArcs)
{
    const double c5 = std::cos(5 * M_PI / 180) * 20, s5 = std::sin(5 * M_PI / 180) * 20;
    // Corners drawn from 185 to 265 and 275 to 355 degrees with chords to the straight edges.
    const std::vector<Usecka> segs{U(100, 100, 100, 70),          U(100, 70, 120 - c5, 70 - s5),
                                   U(120 - s5, 70 - c5, 120, 50), U(120, 50, 130, 50),
                                   U(130, 50, 130 + s5, 70 - c5), U(130 + c5, 70 - s5, 150, 70),
                                   U(150, 70, 150, 100)};
    const std::vector<Obluk> obl{{120, 70, 20, 185, 265}, {130, 70, 20, 275, 355}};
    const auto v = vyrezy_v_stojine(segs, obl, 0, 1000, {0, 100});
    ASSERT_EQ(v.obrysy.size(), 1u);
    EXPECT_EQ(v.obrysy[0].size(), 6u);
    EXPECT_EQ(v.pou_u.size(), 7u);
}

TEST(WebCutOuts, RejectedGroups)
{
    // Rectangular opening: four points from the first segment's start.
    const auto o = vyrezy_v_stojine(obdlznik(300, 30, 400, 60), {}, 0, 1000, {0, 100});
    ASSERT_EQ(o.obrysy.size(), 1u);
    EXPECT_TRUE(rovnake_obrysy(o.obrysy[0], {B(300, 30), B(400, 30), B(400, 60), B(300, 60)}));
    // Round hole of two half arcs; a single arc on the flange edge.
    EXPECT_TRUE(vyrezy_v_stojine({}, {{500, 50, 10, 0, 180}, {500, 50, 10, 180, 360}}, 0, 1000, {0, 100})
                    .obrysy.empty());
    EXPECT_TRUE(vyrezy_v_stojine({}, {{500, 100, 10, 180, 360}}, 0, 1000, {0, 100}).obrysy.empty());
    // Near a part end.
    EXPECT_TRUE(vyrezy_v_stojine(obdlznik(0.5, 30, 100, 60), {}, 0, 1000, {0, 100}).obrysy.empty());
    // A chain from one flange to the other.
    EXPECT_TRUE(
        vyrezy_v_stojine({U(500, 0, 500, 50), U(500, 50, 520, 100)}, {}, 0, 1000, {0, 100}).obrysy.empty());
    // A segment drawn twice inside the chain.
    auto dvakrat = obdlznik(300, 30, 400, 60);
    dvakrat.push_back(dvakrat[0]);
    EXPECT_TRUE(vyrezy_v_stojine(dvakrat, {}, 0, 1000, {0, 100}).obrysy.empty());
}

TEST(EdgeNotches, Table)
{
    using Z = std::vector<Zarez>;
    using V = std::vector<double>;
    auto zar = [](double a, double b, int o, double d) { return Zarez{a, b, o, d, 0, 0}; };
    {
        const auto [z, n] =
            zarezy_okraja({U(100, 0, 100, 20), U(150, 0, 150, 20), U(100, 20, 150, 20)}, 91, 1000);
        EXPECT_EQ(z, (Z{zar(100, 150, 0, 20)}));
        EXPECT_TRUE(n.empty());
    }
    {
        const auto [z, n] =
            zarezy_okraja({U(100, 71, 100, 91), U(150, 91, 150, 71), U(100, 71, 150, 71)}, 91, 1000);
        EXPECT_EQ(z, (Z{zar(100, 150, 1, 20)}));
    }
    {
        const auto [z, n] = zarezy_okraja(
            {U(100, 0, 100, 20), U(150, 0, 150, 20), U(100, 20, 125, 20), U(125, 20, 150, 20)}, 91, 1000);
        EXPECT_TRUE(z.empty());
        EXPECT_EQ(n, (V{100, 150}));
    }
    {
        const auto [z, n] = zarezy_okraja(
            {U(150, 0, 150, 20), U(100, 0, 100, 20), U(200, 0, 200, 20), U(100, 20, 200, 20)}, 91, 1000);
        EXPECT_EQ(z, (Z{zar(150, 200, 0, 20)}));
        EXPECT_EQ(n, (V{100}));
    }
    {
        const auto [z, n] = zarezy_okraja(
            {U(100, 0, 100, 20), U(150, 0, 150, 20), U(100, 20, 150, 20), U(125, 0, 125, 91)}, 91, 1000);
        EXPECT_TRUE(z.empty());
        EXPECT_EQ(n, (V{100, 150}));
    }
    {
        const auto [z, n] = zarezy_okraja(
            {U(500, 0, 500, 90.5), U(0.5, 0, 0.5, 20), U(99.96, 30, 99.96, 40), U(100.04, 50, 100.04, 60)},
            91, 1000);
        EXPECT_TRUE(z.empty());
        EXPECT_EQ(n, (V{100}));
    }
    {
        const std::vector<Usecka> s{U(900, 0, 900, 20), U(900, 20, 950, 20), U(949.8, 20, 1000, 20)};
        EXPECT_EQ(zarezy_okraja(s, 91, 1000, 0.6, std::nullopt, true).first, (Z{zar(900, 1000, 0, 20)}));
        const auto [z, n] = zarezy_okraja(s, 91, 1000);
        EXPECT_TRUE(z.empty());
        EXPECT_EQ(n, (V{900}));
        const std::vector<Usecka> kratsi{U(900, 0, 900, 20), U(900, 20, 980, 20)};
        EXPECT_TRUE(zarezy_okraja(kratsi, 91, 1000, 0.6, std::nullopt, true).first.empty());
        auto s2 = kratsi;
        s2.push_back(U(980, 0, 980, 91));
        EXPECT_EQ(zarezy_okraja(s2, 91, 1000, 0.6, std::nullopt, true).first, (Z{zar(900, 980, 0, 20)}));
    }
    {
        const auto [z, n] =
            zarezy_okraja({U(500, 0, 500, 8), U(600, 0, 600, 20)}, 91, 1000, 0.6, std::pair{0.0, 8.0});
        EXPECT_EQ(n, (V{600}));
    }
}

TEST(InnerCutOuts, RectanglesAndOtherShapes)
{
    EXPECT_TRUE(vyrezy_plochy({}, 260, 1000).vyrezy.empty());
    const auto r = vyrezy_plochy(
        {U(100, 5, 160, 5.03), U(160.02, 5.03, 160, 25), U(160, 25, 100, 25), U(100, 25, 100, 5)}, 260, 1000);
    ASSERT_EQ(r.vyrezy.size(), 1u);
    EXPECT_EQ(r.vyrezy[0].size(), 4u);
    EXPECT_TRUE(r.ine.empty());
    EXPECT_EQ(r.pouzite, (std::set<int>{0, 1, 2, 3}));
    double a = 0;
    for (size_t i = 0; i < 4; ++i)
        a += r.vyrezy[0][i].x * r.vyrezy[0][(i + 1) % 4].y - r.vyrezy[0][(i + 1) % 4].x * r.vyrezy[0][i].y;
    EXPECT_GT(a, 0);
    // Clockwise input comes back counter-clockwise.
    const auto cw = vyrezy_plochy(
        {U(100, 5, 100, 25), U(100, 25, 160, 25), U(160, 25, 160, 5), U(160, 5, 100, 5)}, 260, 1000);
    ASSERT_EQ(cw.vyrezy.size(), 1u);
    // Touching the edge band: ignored.
    EXPECT_TRUE(vyrezy_plochy(obdlznik(100, 0.5, 160, 20), 260, 1000).vyrezy.empty());
    // Side split in two: 4 points, five segments used.
    auto delena = obdlznik(100, 5, 160, 25);
    delena[0] = U(100, 5, 130, 5);
    delena.push_back(U(130, 5, 160, 5));
    const auto d = vyrezy_plochy(delena, 260, 1000);
    ASSERT_EQ(d.vyrezy.size(), 1u);
    EXPECT_EQ(d.vyrezy[0].size(), 4u);
    EXPECT_EQ(d.pouzite.size(), 5u);
    // Diagonal: another shape.
    auto diag = obdlznik(100, 5, 160, 25);
    diag.push_back(U(100, 5, 160, 25));
    const auto g = vyrezy_plochy(diag, 260, 1000);
    EXPECT_TRUE(g.vyrezy.empty());
    EXPECT_EQ(g.ine, (std::vector<std::pair<double, double>>{{100, 160}}));
    // 16-gon: a hole drawn as chords; hexagon: a cut-out; hexagon round a hole: a mark.
    auto polygon = [](int n, double cx, double cy, double R) {
        std::vector<Usecka> s;
        for (int i = 0; i < n; ++i) {
            const double u1 = 2 * M_PI * i / n, u2 = 2 * M_PI * (i + 1) / n;
            s.push_back(U(cx + R * std::cos(u1), cy + R * std::sin(u1), cx + R * std::cos(u2),
                          cy + R * std::sin(u2)));
        }
        return s;
    };
    EXPECT_EQ(vyrezy_plochy(polygon(16, 500, 100, 10), 260, 1000).ine.size(), 1u);
    EXPECT_EQ(vyrezy_plochy(polygon(6, 500, 100, 10), 260, 1000).vyrezy.size(), 1u);
    EXPECT_TRUE(vyrezy_plochy(polygon(6, 500, 100, 10), 260, 1000, 0.6, std::nullopt, {Kruh{500, 100, 11}})
                    .vyrezy.empty());
    // Band of the far web.
    const std::pair<double, double> pas{120, 140};
    EXPECT_TRUE(vyrezy_plochy(obdlznik(100, 130, 160, 150), 260, 1000, 0.6, pas).vyrezy.empty());
    EXPECT_TRUE(vyrezy_plochy(obdlznik(100, 100, 160, 119.5), 260, 1000, 0.6, pas).vyrezy.empty());
    EXPECT_EQ(vyrezy_plochy(obdlznik(100, 100, 160, 119.3), 260, 1000, 0.6, pas).vyrezy.size(), 1u);
}

TEST(EndNotches, BesideTheWeb)
{
    const std::vector<Usecka> s{U(1970.02, 105, 1970.02, 155), U(1970, 105, 2000, 105),
                                U(2000, 155, 1970, 155), U(2000, 0, 2000, 105), U(2000, 155, 2000, 260)};
    EXPECT_EQ(zarezy_cela(s, 260, 2000), (std::vector<Zarez>{{1970.0, 2000.0, 2, 30.0, 105.0, 155.0}}));
    // Stopping 1 mm short: only with a full-width edge there.
    const std::vector<Usecka> k{U(1970, 105, 1970, 155), U(1970, 105, 1999, 105), U(1999, 155, 1970, 155)};
    EXPECT_TRUE(zarezy_cela(k, 260, 2000).empty());
    auto k2 = k;
    k2.push_back(U(1999, 0, 1999, 260));
    EXPECT_EQ(zarezy_cela(k2, 260, 2000).size(), 1u);
    // Touching a long edge: none. Both ways: right end first.
    EXPECT_TRUE(
        zarezy_cela({U(1970, 0.3, 1970, 155), U(1970, 0.3, 2000, 0.3), U(1970, 155, 2000, 155)}, 260, 2000)
            .empty());
    const auto oba = zarezy_cela({U(1000, 105, 1000, 155), U(1000, 105, 2000, 105), U(2000, 155, 1000, 155),
                                  U(0, 105, 1000, 105), U(1000, 155, 0, 155)},
                                 260, 2000);
    ASSERT_EQ(oba.size(), 2u);
    EXPECT_EQ(oba[0].okraj, 2);
    EXPECT_EQ(oba[1].okraj, 3);
    // A notch of it goes into the outline of the face.
    const Obrys o =
        vloz_zarezy({B(0, 0), B(2000, 0), B(2000, 260), B(0, 260)}, zarezy_cela(s, 260, 2000), 260);
    EXPECT_EQ(o.size(), 8u);
}

TEST(FlangeEndsFromWebView, TwoBandEdgesAndUndecided)
{
    dxf_diery::Vysledok r("P", 1, "IPE200", 1000);
    r.kod = "I";
    r.h = 200;
    r.b = 100;
    r.tw = 5.6;
    r.tf = 8.5;
    const KoniecVPase kvp = [](int i, const QString &) {
        return std::optional<double>(i == 0 ? 0.0 : 1000.0);
    };
    dxf_diery::Zaznam z;
    z.vid = "A";
    z.plocha = "v";
    z.H = 200;
    z.hrany = {0, 120, 840, 1000};
    z.hrany_y = std::map<double, std::pair<double, double>>{{120.0, {0.0, 8.5}}, {840.0, {0.0, 8.5}}};
    z.pasnice_useky = dxf_diery::PasniceUseky{std::vector<dxf_diery::RozsahX>{{120, 840}}, std::nullopt};
    MapaSkratenia skrat;
    std::vector<double> povolene;
    _konce_pasnic_z_hran(r, {z}, skrat, kvp, povolene);
    ASSERT_EQ(skrat.size(), 1u);
    EXPECT_EQ(skrat[0].first, "u");
    EXPECT_EQ(skrat[0].second, (std::array<std::optional<double>, 2>{120.0, 840.0}));
    EXPECT_TRUE(r.kontrola.isEmpty());

    // The inner line drawn over the whole length: the side is unknown.
    z.hrany = {0, 500, 1000};
    z.hrany_y = std::map<double, std::pair<double, double>>{{500.0, {0.0, 8.5}}};
    z.pasnice_useky = dxf_diery::PasniceUseky{std::vector<dxf_diery::RozsahX>{{0, 1000}}, std::nullopt};
    MapaSkratenia s2;
    std::vector<double> p2;
    _konce_pasnic_z_hran(r, {z}, s2, kvp, p2);
    EXPECT_TRUE(s2.empty());
    EXPECT_EQ(p2, (std::vector<double>{500}));
    EXPECT_EQ(r.kontrola,
              QStringList{"pohľad A: pásnica u končí na x≈500 (hrana v jej páse), na ktorej strane "
                          "ostáva, výkres nehovorí (vnútorná hrana nakreslená po oboch stranách, iný "
                          "pohľad nie je) — ručne"});
}
