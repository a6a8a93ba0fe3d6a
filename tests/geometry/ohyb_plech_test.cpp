// The profile of a drawn bent plate section: cross-lines, surface chains,
// bend groups, centres and the developed layout.
#include "geometry/ohyb_plech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ohyb_plech;

namespace {

using Segs = std::vector<Seg4>;

void polyline(Segs &s, const std::vector<Bod> &p)
{
    for (std::size_t i = 1; i < p.size(); ++i)
        s.push_back({p[i - 1].x, p[i - 1].y, p[i].x, p[i].y});
}

// A quarter arc about c of radius r from angle a0 to a1 (degrees) as n chords.
std::vector<Bod> oblk(Bod c, double r, double a0, double a1, int n)
{
    std::vector<Bod> out;
    for (int i = 0; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * std::numbers::pi / 180.0;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

// The sharp angle of the examples, drawn with the thickness d.
Segs ostry_uholnik(double d = 3.0)
{
    Segs s;
    polyline(s, {{0, 50}, {0, 0}, {40, 0}});
    polyline(s, {{d, 50}, {d, d}, {40, d}});
    s.push_back({0, 50, d, 50});
    s.push_back({40, 0, 40, d});
    return s;
}


} // namespace

TEST(OhybPlech, OstryUholnik)
{
    const auto p = profil_rezu(ostry_uholnik(), 3.0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ohyby.size(), 1u);
    EXPECT_NEAR(p->ohyby[0].uhol, 90.0, 1e-9);
    EXPECT_EQ(p->ohyby[0].r_in, 0.0);
    EXPECT_TRUE(p->ohyby[0].ostry);
    EXPECT_EQ(p->ohyby[0].vnutorna, QStringLiteral("A"));
    EXPECT_EQ(p->obluky, std::vector<double>{0.0});
    EXPECT_NEAR(p->sirka, 87.0, 1e-9);
    ASSERT_EQ(p->dlzky.size(), 2u);
    // whichever end the chain starts at, the layout is consistent with it
    const bool z_hora = p->ramena[0].od.y > 10;
    EXPECT_NEAR(p->dlzky[0], z_hora ? 48.5 : 38.5, 1e-9);
    EXPECT_NEAR(p->poloha[0], z_hora ? 48.5 : 38.5, 1e-9);
    EXPECT_EQ(p->ohyby[0].znam, z_hora ? 1 : -1);
    const Rameno &r0 = p->ramena[z_hora ? 0 : 1];
    EXPECT_NEAR(r0.od.x, 1.5, 1e-9);
    EXPECT_NEAR(std::max(r0.od.y, r0.do_.y), 50.0, 1e-9);
    EXPECT_NEAR(p->ramena[1].dev.second, 87.0, 1e-9);
    EXPECT_EQ(p->ramena[0].dev.first, 0.0);
}

TEST(OhybPlech, ZaoblenyOhyb)
{
    Segs s;
    auto vonkajsi = std::vector<Bod>{{0, 50}, {0, 8}};
    for (const Bod &b : oblk({8, 8}, 8, 180, 270, 3))
        if (b.y < 8 - 1e-9 || b.x > 1e-9)
            vonkajsi.push_back(b);
    vonkajsi.push_back({40, 0});
    auto vnutorny = std::vector<Bod>{{3, 50}, {3, 8}};
    for (const Bod &b : oblk({8, 8}, 5, 180, 270, 3))
        if (b.y < 8 - 1e-9 || b.x > 3 + 1e-9)
            vnutorny.push_back(b);
    vnutorny.push_back({40, 3});
    polyline(s, vonkajsi);
    polyline(s, vnutorny);
    s.push_back({0, 50, 3, 50});
    s.push_back({40, 0, 40, 3});
    const auto p = profil_rezu(s, 3.0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ohyby.size(), 1u);
    EXPECT_NEAR(p->ohyby[0].uhol, 90.0, 1e-6);
    EXPECT_NEAR(p->ohyby[0].r_in, 5.0, 1e-6);
    EXPECT_FALSE(p->ohyby[0].ostry);
    EXPECT_NEAR(p->obluky[0], 6.5 * std::numbers::pi / 2, 1e-4);
    EXPECT_NEAR(p->sirka, 84.2102, 1e-4);
    const bool z_hora = p->ramena[0].od.y > 10;
    EXPECT_NEAR(p->dlzky[0], z_hora ? 42.0 : 32.0, 1e-6);
    EXPECT_NEAR(p->poloha[0], z_hora ? 47.1051 : 84.2102 - 47.1051, 1e-4);
}

TEST(OhybPlech, PolomeryMusiaSedietSHrubkou)
{
    const auto rez = [](Bod c_in, double r_in, Bod c_out, double r_out) {
        Segs s;
        std::vector<Bod> a{{0, 50}}, b{{3, 50}};
        for (const Bod &q : oblk(c_out, r_out, 180, 270, 3))
            a.push_back(q);
        a.push_back({40, 0});
        for (const Bod &q : oblk(c_in, r_in, 180, 270, 3))
            b.push_back(q);
        b.push_back({40, 3});
        polyline(s, a);
        polyline(s, b);
        s.push_back({0, 50, 3, 50});
        s.push_back({40, 0, 40, 3});
        return profil_rezu(s, 3.0);
    };
    const auto dobry = rez({9, 9}, 6, {9, 9}, 9);
    ASSERT_TRUE(dobry);
    EXPECT_NEAR(dobry->ohyby[0].r_in, 6.0, 1e-6);
    EXPECT_FALSE(rez({9, 9}, 6, {10, 10}, 10));
}

TEST(OhybPlech, PriecnaCiaraAVetvy)
{
    // cross-lines 3.13 long still count, 3.15 long do not
    EXPECT_TRUE(profil_rezu(ostry_uholnik(3.13), 3.0));
    EXPECT_FALSE(profil_rezu(ostry_uholnik(3.15), 3.0));
    // a line across the thickness in the middle of a leg changes nothing
    Segs s = ostry_uholnik();
    s.push_back({0, 25, 3, 25});
    const auto p = profil_rezu(s, 3.0);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->sirka, 87.0, 1e-9);
    EXPECT_EQ(p->priecky.size(), 3u);
    // a branch on a surface, a flat plate, a missing end line: no profile
    Segs vetva = ostry_uholnik();
    vetva.push_back({20, 0, 20, -20});
    EXPECT_FALSE(profil_rezu(vetva, 3.0));
    Segs rovny;
    polyline(rovny, {{0, 0}, {100, 0}, {100, 3}, {0, 3}, {0, 0}});
    EXPECT_FALSE(profil_rezu(rovny, 3.0));
    Segs bez_konca = ostry_uholnik();
    bez_konca.pop_back();
    EXPECT_FALSE(profil_rezu(bez_konca, 3.0));
}

TEST(OhybPlech, ZProfilAOtocenia)
{
    Segs s;
    polyline(s, {{0, 50}, {0, 0}, {40, 0}, {40, -30}});
    polyline(s, {{3, 50}, {3, 3}, {43, 3}, {43, -30}});
    s.push_back({0, 50, 3, 50});
    s.push_back({40, -30, 43, -30});
    const auto p = profil_rezu(s, 3.0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ohyby.size(), 2u);
    EXPECT_EQ(p->ohyby[0].znam, -p->ohyby[1].znam);
    EXPECT_NEAR(p->sirka, 120.0, 1e-9);
    const bool z_hora = p->ramena[0].od.y > 10;
    const std::vector<double> dl = z_hora ? std::vector<double>{48.5, 40.0, 31.5} : std::vector<double>{31.5, 40.0, 48.5};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(p->dlzky[i], dl[i], 1e-9);
    // turns that differ by more than 2 degrees: no profile; by 1.6: a profile
    const auto sikmy = [](double y_konca) {
        Segs q;
        polyline(q, {{0, 50}, {0, 0}, {6.5, 0}});
        polyline(q, {{3, 50}, {3, 3}, {6.5, y_konca}});
        q.push_back({0, 50, 3, 50});
        q.push_back({6.5, 0, 6.5, y_konca});
        return profil_rezu(q, 3.0);
    };
    EXPECT_FALSE(sikmy(3.13));
    EXPECT_TRUE(sikmy(3.1));
}

TEST(OhybPlech, DetailRozdelenieSkupinyStred)
{
    const auto r = detail::_rozdel_t({{0, 0, 10, 0}, {5, 0.01, 5, 3}}, 0.02);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (Seg4{0, 0, 5, 0}));
    EXPECT_EQ(r[1], (Seg4{5, 0, 10, 0}));
    EXPECT_EQ(r[2], (Seg4{5, 0.01, 5, 3}));

    const auto g = detail::skupiny({{0, 0}, {10, 0}, {10, 10}}, 1.0);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].i_od, 1);
    EXPECT_NEAR(g[0].otocenie, 90.0, 1e-9);
    EXPECT_NEAR(detail::skupiny({{0, 0}, {10, 0}, {10, 10}}, 1.0)[0].otocenie,
                -detail::skupiny({{10, 10}, {10, 0}, {0, 0}}, 1.0)[0].otocenie, 1e-9);
    // two 45-degree corners: one bend when joined by at most 3 t, else two
    EXPECT_EQ(detail::skupiny({{0, 0}, {10, 0}, {12, 2}, {12, 12}}, 1.0).size(), 1u);
    EXPECT_EQ(detail::skupiny({{0, 0}, {10, 0}, {20, 10}, {20, 20}}, 1.0).size(), 2u);

    const auto c = detail::stred({{10, -5}, {10, 0}, {8, 6}, {6, 8}, {0, 10}, {-5, 10}}, 1, 4);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->first.x, 0.0, 1e-9);
    EXPECT_NEAR(c->first.y, 0.0, 1e-9);
    EXPECT_NEAR(c->second, 10.0, 1e-9);
    const auto c2 = detail::stred({{10, -5}, {10, 0}, {0, 10}, {-5, 10}}, 1, 2);
    ASSERT_TRUE(c2);
    EXPECT_NEAR(c2->second, 10.0, 1e-9);
    EXPECT_FALSE(detail::stred({{0, -5}, {0, 0}, {3, 0}, {3, -5}}, 1, 2));
}
