// Arcs rebuilt from chains of chords in plate outlines (mm), and the circle fit.
#include "pomocne.h"

#include "core/cisla.h"

#include <numbers>

using namespace rezy;
using namespace test_pomoc;

namespace {

Bod na_kruhu(Bod c, double r, double uhol_stupne)
{
    const double a = uhol_stupne * std::numbers::pi / 180.0;
    return Bod{c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// 100 x 48 plate whose top right corner is a quarter circle of radius R drawn
// as n chords; des < 0 leaves the chord points unrounded.
Obrys doska_s_rohom(double R, int n, int des = 1)
{
    Obrys o = {B(0, 0), B(100, 0), B(100, 48 - R)};
    for (int i = 1; i < n; ++i) {
        Bod p = na_kruhu({100 - R, 48 - R}, R, 90.0 * i / n);
        if (des >= 0)
            p = {cisla::zaokruhli(p.x, des), cisla::zaokruhli(p.y, des)};
        o.push_back(B(p.x, p.y));
    }
    o.push_back(B(100 - R, 48));
    o.push_back(B(0, 48));
    return o;
}

Obrys pravidelny(int n, double R)
{
    Obrys o;
    for (int i = 0; i < n; ++i) {
        const Bod p = na_kruhu({0, 0}, R, 360.0 * i / n);
        o.push_back(B(p.x, p.y));
    }
    return o;
}

} // namespace

TEST(OblukyVObryse, ZaoblenyRohZTetiv)
{
    const Obrys ocak = {B(0, 0), B(100, 0), B(100, 33, 15), B(85, 48), B(0, 48)};
    EXPECT_TRUE(rovnake_obrysy(obluky_v_obryse(doska_s_rohom(15, 5)), ocak));
    EXPECT_EQ(doska_s_rohom(15, 5).size(), 9u);
    EXPECT_TRUE(rovnake_obrysy(obluky_v_obryse(doska_s_rohom(15, 3)), ocak));
}

TEST(OblukyVObryse, NezmeneneObrysy)
{
    struct Pripad
    {
        const char *nazov;
        Obrys o;
    };
    Obrys s_ukosom = doska_s_rohom(15, 5);
    s_ukosom[0].ukos = 45.0;
    Obrys cik_cak = {B(0, 0), B(100, 0), B(100, 20), B(95, 25), B(100, 30), B(95, 35), B(100, 40), B(0, 40)};
    const std::vector<Pripad> pripady = {
        {"menej ako 6 bodov", {B(0, 0), B(10, 0), B(11, 1), B(12, 3), B(0, 10)}},
        {"ukos", s_ukosom},
        {"bez retaze tetiv", {B(0, 0), B(100, 0), B(100, 10), B(90, 20), B(50, 20), B(0, 20)}},
        {"12-uholnik R100: vyska odseku 3.4 mm", pravidelny(12, 100)},
        {"9-uholnik: otocky 40 stupnov", pravidelny(9, 20)},
        {"striedave otocky", cik_cak},
    };
    for (const Pripad &p : pripady)
        EXPECT_TRUE(rovnake_obrysy(obluky_v_obryse(p.o), p.o, 0)) << p.nazov;
}

TEST(OblukyVObryse, NulovyUkosNieJeUkos)
{
    Obrys o = doska_s_rohom(15, 5);
    for (BodObrysu &b : o)
        b.ukos = 0.0;
    const Obrys r = obluky_v_obryse(o);
    // The rebuilt point loses its fourth value, the others keep theirs.
    EXPECT_TRUE(rovnake_obrysy(
        r, {BU(0, 0, 0, 0), BU(100, 0, 0, 0), B(100, 33, 15), BU(85, 48, 0, 0), BU(0, 48, 0, 0)}));
}

TEST(OblukyVObryse, PolkruhovyVyrezVHornejHrane)
{
    Obrys o = {B(0, 0), B(100, 0), B(100, 48), B(60, 48)};
    for (int i = 1; i < 6; ++i) {
        const Bod p = na_kruhu({50, 48}, 10, -30.0 * i);
        o.push_back(B(cisla::zaokruhli(p.x, 3), cisla::zaokruhli(p.y, 3)));
    }
    o.push_back(B(40, 48));
    o.push_back(B(0, 48));
    EXPECT_TRUE(rovnake_obrysy(obluky_v_obryse(o),
                               {B(0, 0), B(100, 0), B(100, 48), B(60, 48, -10), B(40, 48), B(0, 48)}));
}

TEST(OblukyVObryse, KruhovaDoskaZDvanastuholnika)
{
    const Obrys o = pravidelny(12, 20);
    const Obrys r = obluky_v_obryse(o);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].r, 20.0);
    EXPECT_EQ(r[1].r, 20.0);
    EXPECT_NEAR(std::hypot(r[0].x - r[1].x, r[0].y - r[1].y), 40.0, 1e-9);
    // Both are points of the input, in input order.
    auto index = [&](const BodObrysu &b) {
        for (size_t i = 0; i < o.size(); ++i)
            if (o[i].x == b.x && o[i].y == b.y)
                return int(i);
        return -1;
    };
    EXPECT_GE(index(r[0]), 0);
    EXPECT_EQ(index(r[1]), index(r[0]) + 6);
}

TEST(OblukyVObryse, ZaokruhleniePolomeru)
{
    struct Pripad
    {
        double R;
        double ocak;
    };
    for (const Pripad &p : std::vector<Pripad>{{14.93, 15.0}, {14.8, 14.8}, {14.7, 14.7}, {15.12, 15.0}}) {
        const Obrys r = obluky_v_obryse(doska_s_rohom(p.R, 5, -1));
        ASSERT_EQ(r.size(), 5u) << p.R;
        EXPECT_EQ(r[2].r, p.ocak) << p.R;
    }
}

TEST(OblukyVObryse, ExistujuciOblukOstava)
{
    const Obrys o = {B(0, 0),       B(85, 0, 15),  B(100, 15), B(100, 44), B(99.7, 45.5),
                     B(98.8, 46.8), B(97.5, 47.7), B(96, 48),  B(0, 48)};
    EXPECT_TRUE(rovnake_obrysy(obluky_v_obryse(o),
                               {B(0, 0), B(85, 0, 15), B(100, 15), B(100, 44, 4), B(96, 48), B(0, 48)}));
}

TEST(OblukyVObryse, PrvyBodVnutriBehu)
{
    // The R15 corner listed from inside its chain of chords.
    const Obrys d = doska_s_rohom(15, 5);
    Obrys o;
    for (size_t i = 0; i < d.size(); ++i)
        o.push_back(d[(i + 4) % d.size()]);
    EXPECT_TRUE(
        rovnake_obrysy(obluky_v_obryse(o), {B(85, 48), B(0, 48), B(0, 0), B(100, 0), B(100, 33, 15)}));
}

TEST(OblukyVObryse, BehNadPolkruhMaStrednyBod)
{
    // A rounded end of R20 around (50, 30) sweeping 182 degrees as 7 chords of
    // 26 degrees: one outline edge would mean the shorter arc, so the run is
    // written as two arc edges meeting at its middle point.
    Obrys o = {B(0, 30 + 20 * std::sin(-91 * std::numbers::pi / 180))};
    std::vector<Bod> kruh;
    for (int i = 0; i <= 7; ++i)
        kruh.push_back(na_kruhu({50, 30}, 20, -91 + 26.0 * i));
    for (const Bod &p : kruh)
        o.push_back(B(p.x, p.y));
    o.push_back(B(0, kruh.back().y));
    const Obrys r = obluky_v_obryse(o);
    EXPECT_TRUE(
        rovnake_obrysy(r, {o[0], B(kruh[0].x, kruh[0].y, 20), B(kruh[4].x, kruh[4].y, 20), o[8], o[9]}));
    const Rozsah rz = _rozsah(r);
    EXPECT_NEAR(rz.x_max, 70.0, 1e-9);
    EXPECT_NEAR(rz.y_min, 10.0, 1e-9);
    EXPECT_NEAR(rz.y_max, 50.0, 1e-9);
}

TEST(OblukyVObryse, VrcholSOtockouPodJedenStupenDeliBeh)
{
    // Six equal chords turning by 10, 10, 0.5, 10, 10 degrees: no run crosses the
    // vertex of 0.5 degrees, so two arcs of three chords meet there.
    std::vector<Bod> retaz = {{0, 0}};
    double smer = 0.0;
    for (double otocka : {0.0, 10.0, 10.0, 0.5, 10.0, 10.0}) {
        smer += otocka;
        const double a = smer * std::numbers::pi / 180.0;
        retaz.push_back({retaz.back().x + 5 * std::cos(a), retaz.back().y + 5 * std::sin(a)});
    }
    Obrys o;
    for (const Bod &p : retaz)
        o.push_back(B(p.x, p.y));
    o.push_back(B(retaz.back().x, -20));
    o.push_back(B(0, -20));
    const Obrys r = obluky_v_obryse(o);
    const double R = cisla::zaokruhli(5 / (2 * std::sin(5 * std::numbers::pi / 180.0)), 2);
    EXPECT_TRUE(rovnake_obrysy(r, {B(0, 0, R), B(retaz[3].x, retaz[3].y, R), o[6], o[7], o[8]}));
}
