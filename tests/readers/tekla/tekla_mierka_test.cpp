#include "readers/tekla/tekla_mierka.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tekla_dxf;
using tekla_test::Stavba;

namespace {

// A 300 x 48 unbroken view with horizontal dimensions (value, drawn length)
// measured from its left end.
Stavba s_parmi(const std::vector<std::pair<double, double>> &pary)
{
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 300, 48);
    for (const auto &[h, d] : pary)
        s.kota_h(0, d, h);
    return s;
}

} // namespace

TEST(MierkaPohladu, FromDimensionPairs)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<std::pair<double, double>> pary;
        std::optional<double> cakana;
    };
    const std::vector<Pripad> pripady{
        {"one pair fits only 5", {{1000, 200}}, 5.0},
        {"2 and 2.5 fit, the ratio is nearer 2.5", {{5, 2.2}}, 2.5},
        {"majority of three", {{1000, 200}, {500, 100}, {300, 60.5}}, 5.0},
        {"two pairs: weighted ratio snapped", {{500, 100}, {300, 60.5}}, 5.0},
        {"weighted ratio within 2 %", {{1003, 200}, {500, 100.4}}, 5.0},
        {"no standard scale near: the ratio itself", {{1000, 180}}, 1000.0 / 180.0},
        // 5 fits 2 of 4 pairs: no majority; the weighted ratio 2500 / 420 = 5.95 snaps to 6
        {"majority needs two thirds", {{1000, 200}, {500, 100}, {300, 50}, {700, 70}}, 6.0},
        {"a drawn length of 2 makes no pair", {{1000, 2.0}}, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        const auto m = _mierka_pohladu(*s_parmi(p.pary), std::nullopt);
        ASSERT_EQ(m.has_value(), p.cakana.has_value()) << p.nazov;
        if (m) {
            EXPECT_NEAR(*m, *p.cakana, 1e-9) << p.nazov;
        }
    }
}

TEST(MierkaPohladu, HeightFallbackAndFixedScale)
{
    struct Pripad
    {
        const char *nazov;
        std::optional<double> predvolena;
        std::vector<double> rozmery;
        std::optional<double> cakana;
    };
    // 48 drawn high: 48 x 5 = 240 and 48 x 2.5 = 120 both match exactly
    const std::vector<Pripad> pripady{
        {"equal agreement: the smaller scale", std::nullopt, {240, 120}, 2.5},
        {"equal agreement: the default scale first", 5.0, {240, 120}, 5.0},
        {"a zero size is ignored", std::nullopt, {240, 0}, 5.0},
        {"no sizes: no scale", std::nullopt, {}, std::nullopt},
        {"nothing within 1 mm", std::nullopt, {250}, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 300, 48);
        EXPECT_EQ(_mierka_pohladu(*s, p.predvolena, p.rozmery), p.cakana) << p.nazov;
    }
    Stavba pevna = s_parmi({{1000, 200}});
    pevna.pevna(5.5556);
    EXPECT_EQ(_mierka_pohladu(*pevna, std::nullopt), 5.5556);
    Stavba skryta(QStringLiteral("2"));
    skryta.obdlznik(0, 0, 300, 48, tekla_test::SKRYTA).kota_h(0, 200, 1000);
    EXPECT_EQ(_mierka_pohladu(*skryta, std::nullopt), std::nullopt);
}

TEST(MierkaPohladu, DimensionAcrossABreakMakesNoPair)
{
    // two stretches 0..50 and 51..100 (a break gap between), one dimension
    // over the break, one inside the right stretch
    Stavba s(QStringLiteral("1"));
    s.ciara(0, 0, 50, 0).ciara(51, 0, 100, 0).ciara(0, 20, 50, 20).ciara(51, 20, 100, 20);
    s.ciara(0, 0, 0, 20).ciara(100, 0, 100, 20).ciara(50, -1, 50, 21).ciara(51, -1, 51, 21);
    s.kota_h(0, 100, 3000);
    const Pohlad11 tmp(s.ptr(), 1.0);
    ASSERT_EQ(tmp.zlomy_k.size(), 2u);
    EXPECT_TRUE(_pary_kot(*s, tmp, {}).pary.empty());
    s.kota_h(60, 100, 400);
    const auto pk = _pary_kot(*s, Pohlad11(s.ptr(), 1.0), {});
    ASSERT_EQ(pk.pary.size(), 1u);
    EXPECT_EQ(pk.pary[0], (ParKoty{400.0, 40.0}));
    EXPECT_EQ(_mierka_pohladu(*s, std::nullopt), 10.0);
}

TEST(MierkaZDlzky, NeedsTwoConfirmingDimensions)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<std::pair<double, double>> pary;
        std::optional<int> potvrdene;
    };
    const std::vector<Pripad> pripady{
        {"three confirm, the length itself does not count",
         {{2000, 300}, {500, 75}, {1000, 150}, {333, 50}},
         3},
        {"one confirmation is not enough", {{2000, 300}, {500, 75}}, std::nullopt},
        {"2 against 2 contradicting", {{500, 75}, {1000, 150}, {100, 40}, {200, 60}}, std::nullopt},
        {"4 against 2 contradicting",
         {{500, 75}, {1000, 150}, {200, 30}, {400, 60}, {100, 40}, {200, 60}},
         4},
    };
    for (const Pripad &p : pripady) {
        const auto m = _mierka_z_dlzky(*s_parmi(p.pary), 5.0, 1500.0, 2000.0);
        ASSERT_EQ(m.has_value(), p.potvrdene.has_value()) << p.nazov;
        if (m) {
            EXPECT_NEAR(m->first, 2000.0 / 300.0, 1e-9) << p.nazov;
            EXPECT_EQ(m->second, *p.potvrdene) << p.nazov;
        }
    }
    const auto v = s_parmi({{500, 75}, {1000, 150}, {333, 50}});
    EXPECT_EQ(_mierka_z_dlzky(*v, std::nullopt, 1500.0, 2000.0), std::nullopt);
    EXPECT_EQ(_mierka_z_dlzky(*v, 5.0, 0.0, 2000.0), std::nullopt);
    EXPECT_EQ(_mierka_z_dlzky(*v, 5.0, 1500.0, 0.0), std::nullopt);
}

TEST(KotaCeleho, OverallHorizontalDimension)
{
    Stavba s(QStringLiteral("1"));
    s.obdlznik(10, 0, 310, 48).kota_v(0, 48, 240, 10).kota_h(310, 10, 1500);
    EXPECT_EQ(_kota_celeho(*s), 1500.0); // drawn from right to left
    Stavba kratka(QStringLiteral("2"));
    kratka.obdlznik(10, 0, 310, 48).kota_h(10, 309.95, 1500);
    EXPECT_EQ(_kota_celeho(*kratka), std::nullopt);
}

TEST(ZarovnanePohlady, EndsAndBreaksWithin005)
{
    Stavba a(QStringLiteral("1")), b(QStringLiteral("2")), c(QStringLiteral("3")),
        kratky(QStringLiteral("4"));
    a.obdlznik(100, 0, 400, 20);
    b.obdlznik(100, -50, 400, -30);
    c.obdlznik(100.06, -50, 400, -30);
    kratky.obdlznik(100, 0, 105, 20);
    EXPECT_TRUE(_zarovnane_pohlady(*a, *b));
    EXPECT_FALSE(_zarovnane_pohlady(*a, *c));
    EXPECT_FALSE(_zarovnane_pohlady(*kratky, *kratky));
}

TEST(ZarovnanePohlady, ViewWithoutScaleTakesTheAlignedOne)
{
    // no nominal sizes: the upper view cannot take a scale from its height
    dxf_diery::Vysledok r;
    r.kod = QStringLiteral("I");
    Stavba dole(QStringLiteral("1")), hore(QStringLiteral("2"));
    dole.obdlznik(100, 0, 400, 20).kota_h(100, 400, 1500);
    hore.obdlznik(100, 50, 400, 70).ciara(100, 60, 400, 60, tekla_test::SKRYTA);
    const auto vs = _mierka_zo_zarovnaneho(r, {hore.ptr(), dole.ptr()}, std::nullopt);
    ASSERT_EQ(vs.size(), 2u);
    EXPECT_NE(vs[0], hore.ptr()); // a copy carries the fixed scale
    EXPECT_EQ(vs[0]->mierka_pevna, 5.0);
    EXPECT_EQ(hore.ptr()->mierka_pevna, std::nullopt);
    EXPECT_EQ(vs[1], dole.ptr());
    EXPECT_EQ(r.info,
              QStringList{QStringLiteral("pohľad 2: mierka 1:5 zo zarovnaného pohľadu (kóty len cez zlom)")});
}

TEST(JednaSada, SecondCompleteSetIsDropped)
{
    dxf_diery::Vysledok r;
    r.dlzka = 1500;
    std::vector<TPohladPtr> vs;
    for (int i = 0; i < 6; ++i) {
        Stavba s(QString::number(i + 1));
        const double x0 = i < 3 ? 0.0 : 1000.0, y0 = (i % 3) * 100.0 + (i < 3 ? 0.0 : 7.0);
        s.obdlznik(x0, y0, x0 + 300, y0 + 20 + i);
        if (i % 3 == 0)
            s.kota_h(x0, x0 + 300, 1500, y0);
        vs.push_back(s.ptr());
    }
    Stavba rez(QStringLiteral("7"));
    rez.obdlznik(2000, 500, 2020, 540);
    vs.push_back(rez.ptr());
    const auto out = _jedna_sada(r, vs);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3]->vid, QStringLiteral("7"));
    EXPECT_EQ(r.info, QStringList{QStringLiteral(
                          "detail nakreslený 2× (pohľady 1,2,3 / 4,5,6) — použitá prvá sada")});
    dxf_diery::Vysledok tri;
    tri.dlzka = 1500;
    EXPECT_EQ(_jedna_sada(tri, {vs[0], vs[3], vs[4]}).size(), 3u);
}
