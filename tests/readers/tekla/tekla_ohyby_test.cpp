#include "readers/tekla/tekla_ohyby.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::Stavba;

namespace {

constexpr double PI = std::numbers::pi;

// A tube of diameter D drawn at 1:1 (y mirrored when zrkadlo): 115 along x,
// 90 degrees about (115, 100) with axis radius 100 (n chords per outline),
// 115 up; cross lines at the ends and at both bend boundaries.
std::vector<Seg> ohnuta(double D = 42.4, bool zrkadlo = false, int n = 8)
{
    const double R = D / 2, m = zrkadlo ? -1.0 : 1.0;
    std::vector<Seg> s;
    auto ciara = [&](double x1, double y1, double x2, double y2) { s.push_back({x1, m * y1, x2, m * y2, {}}); };
    ciara(0, -R, 115, -R);
    ciara(0, R, 115, R);
    ciara(0, -R, 0, R);
    ciara(115, -R, 115, R);
    for (double rr : {100 + R, 100 - R})
        for (int k = 0; k < n; ++k) {
            const double a0 = -PI / 2 + PI / 2 * k / n, a1 = -PI / 2 + PI / 2 * (k + 1) / n;
            ciara(115 + rr * std::cos(a0), 100 + rr * std::sin(a0), 115 + rr * std::cos(a1), 100 + rr * std::sin(a1));
        }
    ciara(215 - R, 100, 215 + R, 100);
    ciara(215 - R, 100, 215 - R, 215);
    ciara(215 + R, 100, 215 + R, 215);
    ciara(215 - R, 215, 215 + R, 215);
    return s;
}

Vysledok rura(double dlzka, double D = 42.4)
{
    Vysledok r(QStringLiteral("B1"), 1, QStringLiteral("CHS42.4x4"), dlzka);
    r.kod = QStringLiteral("RO");
    r.h = D;
    r.tw = 4.0;
    return r;
}

TPohladPtr pohlad(const std::vector<Seg> &segs)
{
    Stavba s(QStringLiteral("1"));
    for (const Seg &g : segs)
        s.ciara(g.x1, g.y1, g.x2, g.y2, g.typ);
    s.pevna(1.0);
    return s.ptr();
}

} // namespace

TEST(OhybRury, OneView)
{
    const auto v = _ohyb_pohlad(ohnuta(), 42.4);
    ASSERT_TRUE(v);
    const auto &k = v->first;
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].typ, QStringLiteral("r"));
    EXPECT_NEAR(k[0].dlzka, 115.0, 1e-9);
    EXPECT_EQ(k[1].typ, QStringLiteral("o"));
    EXPECT_NEAR(k[1].dlzka, 50.0 * PI, 1e-6);
    EXPECT_NEAR(k[1].R, 100.0, 1e-9);
    EXPECT_NEAR(k[1].uhol, 90.0, 1e-9);
    EXPECT_NEAR(k[2].dlzka, 115.0, 1e-9);
    // walked from the first cross line: counter-clockwise; the mirror image turns the other way
    const int sg = k[1].znamienko;
    EXPECT_EQ(std::abs(sg), 1);
    EXPECT_EQ(_ohyb_pohlad(ohnuta(42.4, true), 42.4)->first[1].znamienko, -sg);
    // a straight outline drawn in two collinear pieces, or twice: the same pieces
    auto s2 = ohnuta();
    s2.front() = {0, -21.2, 50, -21.2, {}};
    s2.push_back({50, -21.2, 115, -21.2, {}});
    s2.push_back({115, -21.2, 50, -21.2, {}});
    EXPECT_EQ(_ohyb_pohlad(s2, 42.4)->first, k);
    // a stray line, a missing cross line at a bend boundary, no bend at all
    auto s3 = ohnuta();
    s3.push_back({20, 0, 30, 5, {}});
    EXPECT_FALSE(_ohyb_pohlad(s3, 42.4));
    auto s4 = ohnuta();
    s4.erase(s4.begin() + 3);
    EXPECT_FALSE(_ohyb_pohlad(s4, 42.4));
    const std::vector<Seg> rovna{{0, 0, 100, 0, {}}, {0, 10, 100, 10, {}}, {0, 0, 0, 10, {}}, {100, 0, 100, 10, {}},
                                 {50, 0, 50, 10, {}}};
    EXPECT_FALSE(_ohyb_pohlad(rovna, 10.0));
    // an axis radius of at most half the diameter
    EXPECT_FALSE(_ohyb_pohlad(ohnuta(), 250.0));
}

TEST(OhybRury, Part)
{
    // the worked example: 387.08 developed, one bend at 193.54, inner radius 78.8
    {
        Vysledok r = rura(387.0);
        ASSERT_TRUE(_ohyb_rury(r, {pohlad(ohnuta())}, 1.0));
        EXPECT_TRUE(r.kontrola.isEmpty());
        EXPECT_DOUBLE_EQ(r.dlzka, 387.08);
        ASSERT_EQ(r.ka.size(), 1u);
        const auto &o = std::get<dxf_diery::OhybRury>(r.ka.front());
        EXPECT_DOUBLE_EQ(o.x, 193.54);
        EXPECT_DOUBLE_EQ(std::abs(o.uhol), 90.0);
        EXPECT_DOUBLE_EQ(*o.polomer, 78.8);
        ASSERT_EQ(r.info.size(), 1);
        EXPECT_TRUE(r.info.front().startsWith(QStringLiteral("ohýbaná rúra: rozvinutá dĺžka po osi 387.08 (kusovník 387); ohyby x 193.54 ")));
        EXPECT_TRUE(r.info.front().endsWith(QStringLiteral("90° R100 (os)")));
    }
    // the same drawing with its lines in the other order gives the same record
    {
        auto s = ohnuta();
        std::reverse(s.begin(), s.end());
        Vysledok a = rura(387.0), b = rura(387.0);
        ASSERT_TRUE(_ohyb_rury(a, {pohlad(ohnuta())}, 1.0));
        ASSERT_TRUE(_ohyb_rury(b, {pohlad(s)}, 1.0));
        EXPECT_EQ(a.ka, b.ka);
    }
    // a developed length 1.01 off the part list: not this tube
    {
        Vysledok r = rura(386.07);
        EXPECT_FALSE(_ohyb_rury(r, {pohlad(ohnuta())}, 1.0));
        EXPECT_TRUE(r.ka.empty() && r.info.isEmpty());
    }
    // no diameter: false at once
    {
        Vysledok r = rura(387.0, 0.0);
        EXPECT_FALSE(_ohyb_rury(r, {pohlad(ohnuta())}, 1.0));
    }
    // holes in a bent tube go to manual work, nothing else is written
    {
        auto v = pohlad(ohnuta());
        SkupinaDier g;
        g.kruhy.push_back({50, 0, 5, {}});
        std::const_pointer_cast<TPohlad>(v)->bolty.push_back(g);
        Vysledok r = rura(387.0);
        ASSERT_TRUE(_ohyb_rury(r, {v}, 1.0));
        EXPECT_EQ(r.kontrola, QStringList{QStringLiteral("ohýbaná rúra s dierami — ručne")});
        EXPECT_TRUE(r.ka.empty());
        EXPECT_DOUBLE_EQ(r.dlzka, 387.0);
    }
}

TEST(OhybRury, BendOutOfThePlaneOfTheView)
{
    // a straight tube 400 x 42.4 whose far arm is seen end-on: a polygon
    // circle of 16 points in the middle of the view
    Stavba s(QStringLiteral("9"));
    s.obdlznik(0, -21.2, 400, 21.2);
    for (int k = 0; k < 16; ++k) {
        const double a0 = 2 * PI * k / 16, a1 = 2 * PI * (k + 1) / 16;
        s.ciara(200 + 21.2 * std::cos(a0), 21.2 * std::sin(a0), 200 + 21.2 * std::cos(a1), 21.2 * std::sin(a1));
    }
    s.pevna(1.0);
    Vysledok r = rura(600.0);
    ASSERT_TRUE(_ohyb_rury(r, {s.ptr()}, 1.0));
    EXPECT_EQ(r.kontrola, QStringList{QStringLiteral(
                              "pohľad 9: rúra ohnutá mimo roviny pohľadu (rameno kolmo na pohľad, vidno len jeho "
                              "prierez) — dĺžky ramien z jedného pohľadu nejdú určiť, ručne")});
}

TEST(OhybRury, SharpCorner)
{
    // D 42.4 at 1:1: an arm of 50.5 along x, a mitred 90 degree corner, an arm of 215 up
    const std::vector<Seg> s{{0, -21.2, 0, 21.2, {}},         {0, -21.2, 71.7, -21.2, {}}, {0, 21.2, 29.3, 21.2, {}},
                             {71.7, -21.2, 29.3, 21.2, {}},    {71.7, -21.2, 71.7, 215, {}}, {29.3, 21.2, 29.3, 215, {}},
                             {29.3, 215, 71.7, 215, {}},       {0, 0, 80, 0, tekla_test::OS}};
    std::vector<Seg> plne(s.begin(), s.end() - 1);
    EXPECT_FALSE(_ohyb_pohlad(plne, 42.4));
    const auto v = _ostry_ohyb_pohlad(plne, 42.4);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->first.size(), 3u);
    EXPECT_NEAR(v->first[0].dlzka, 50.5, 1e-9);
    EXPECT_EQ(v->first[1].typ, QStringLiteral("o"));
    EXPECT_NEAR(v->first[1].uhol, 90.0, 1e-9);
    EXPECT_EQ(v->first[1].znamienko, 1);
    EXPECT_NEAR(v->first[2].dlzka, 215.0, 1e-9);
    // the part: one bend record at the corner, without radius; a view needs 8
    // full lines (the axis line does not count), so one side edge is drawn in
    // two pieces
    Stavba st(QStringLiteral("1"));
    for (const Seg &g : s)
        if (g.x1 != 71.7 || g.x2 != 71.7)
            st.ciara(g.x1, g.y1, g.x2, g.y2, g.typ);
    st.ciara(71.7, -21.2, 71.7, 100).ciara(71.7, 100, 71.7, 215).pevna(1.0);
    Vysledok r = rura(265.0);
    ASSERT_TRUE(_ohyb_rury(r, {st.ptr()}, 1.0));
    EXPECT_DOUBLE_EQ(r.dlzka, 265.5);
    ASSERT_EQ(r.ka.size(), 1u);
    EXPECT_EQ(std::get<dxf_diery::OhybRury>(r.ka.front()), (dxf_diery::OhybRury{50.5, 90.0, std::nullopt}));
    EXPECT_TRUE(r.info.front().endsWith(QStringLiteral("ohyby x 50.5 90° ostrý roh (pokos)"))) << r.info.front().toStdString();
}
