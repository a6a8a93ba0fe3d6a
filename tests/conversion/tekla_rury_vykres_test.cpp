// Tubes and hollow sections of a Tekla sheet through the whole conversion:
// the NC1 outlines against the geometry the sheet was drawn from, and the
// self-check.
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "tekla_vykres.h"
#include "tlac_qstring.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace dxf_diery;

namespace {

constexpr double PI = std::numbers::pi;

std::string t(const QString &s)
{
    return s.toStdString();
}

struct BodNc1
{
    double x = 0.0, y = 0.0;
};

// The contours of one block kind ("AK", "IK") of an NC1 text, each its points.
std::vector<std::vector<BodNc1>> bloky(const QString &nc1, const QString &druh)
{
    std::vector<std::vector<BodNc1>> out;
    bool v_bloku = false;
    static const QRegularExpression cislo(QStringLiteral("(-?\\d+\\.\\d+)[a-z]?"));
    for (const QString &riadok : nc1.split(QLatin1Char('\n'))) {
        const QString t = riadok.trimmed();
        if (t.size() == 2 && t.at(0).isUpper() && t.at(1).isUpper()) {
            v_bloku = t == druh;
            continue;
        }
        if (!v_bloku || t.isEmpty())
            continue;
        auto it = cislo.globalMatch(riadok);
        std::vector<double> c;
        while (it.hasNext())
            c.push_back(it.next().captured(1).toDouble());
        if (c.size() < 2)
            continue;
        // a contour starts with its face letter
        if (t.front().isLetter())
            out.emplace_back();
        if (out.empty())
            out.emplace_back();
        out.back().push_back({c[0], c[1]});
    }
    return out;
}

void bez_chyb(const Vysledok &r)
{
    EXPECT_TRUE(r.kontrola.isEmpty()) << t(r.pozicia) << ": " << t(r.kontrola.join('|'));
    for (const QString &v : r.varovania + r.kolizie)
        EXPECT_FALSE(v.startsWith(SAMOKONTROLA)) << t(r.pozicia) << ": " << t(v);
    const auto k = samokontrola::skontroluj(r);
    EXPECT_TRUE(k.chyby.isEmpty()) << t(r.pozicia) << ": " << t(k.chyby.join('|'));
}

} // namespace

TEST(TeklaRuryVykres, SaddleEndAndSlotsAgainstTheirModels)
{
    const Diely d = spracuj(vykres("tekla_rury.dxf"));

    // R1: CHS88.9x5, the right end fitted onto a tube of radius 100: on the
    // generating line at theta (shell y = theta / 2pi * U) the end lies at
    // x = L - d + R2 - sqrt(R2^2 - (R sin theta)^2), d the depth at mid-height
    {
        const Vysledok &r = pozicia(d, "R1");
        bez_chyb(r);
        EXPECT_DOUBLE_EQ(r.dlzka, 1000.0);
        const double R = 88.9 / 2, R2 = 100.0, L = 1000.0, U = PI * 88.9;
        const double dd = R2 - std::sqrt(R2 * R2 - R * R);
        const auto ak = bloky(nc1_text(r), QStringLiteral("AK"));
        ASSERT_EQ(ak.size(), 1u) << t(nc1_text(r));
        int na_sedle = 0;
        for (const BodNc1 &b : ak.front()) {
            EXPECT_GE(b.y, -0.005);
            EXPECT_LE(b.y, U + 0.01);
            if (b.x < 1.0)
                continue; // the square start
            const double sn = std::sin(2 * PI * b.y / U);
            const double model = L - dd + R2 - std::sqrt(R2 * R2 - R * R * sn * sn);
            EXPECT_NEAR(b.x, model, 0.011) << "y " << b.y;
            ++na_sedle;
        }
        EXPECT_GE(na_sedle, 16);
    }

    // R2: CHS76.1x4, a vertical plate 8 thick at mid-depth: openings where the
    // plate faces (depths w from the rear) meet the inner surface,
    // cos theta = (R - w) / (R - t), at the bottom and the top of the shell
    {
        const Vysledok &r = pozicia(d, "R2");
        bez_chyb(r);
        const double R = 76.1 / 2, tt = 4.0, U = PI * 76.1;
        auto y_pri = [&](double w) { return std::acos((R - w) / (R - tt)) / (2 * PI) * U; };
        const double a = y_pri(R - 4), b = y_pri(R + 4);
        auto z2 = [](double x) { return std::round(x * 100) / 100; };
        const std::vector<BodNc1> ak_model{
            {0, 0},        {1000, 0},         {1000, a},         {900, a},          {900, b},
            {1000, b},     {1000, U - b},     {900, U - b},      {900, U - a},      {1000, U - a},
            {1000, U},     {0, U},            {0, U - a},        {100, U - a},      {100, U - b},
            {0, U - b},    {0, b},            {100, b},          {100, a},          {0, a},
            {0, 0}};
        const auto ak = bloky(nc1_text(r), QStringLiteral("AK"));
        ASSERT_EQ(ak.size(), 1u);
        ASSERT_EQ(ak.front().size(), ak_model.size()) << t(nc1_text(r));
        for (std::size_t i = 0; i < ak_model.size(); ++i) {
            EXPECT_NEAR(ak.front()[i].x, ak_model[i].x, 1e-9) << i;
            EXPECT_NEAR(ak.front()[i].y, z2(ak_model[i].y), 0.0051) << i;
        }
        const auto ik = bloky(nc1_text(r), QStringLiteral("IK"));
        ASSERT_EQ(ik.size(), 2u) << t(nc1_text(r));
        for (const auto &o : ik) {
            ASSERT_EQ(o.size(), 5u);
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (const BodNc1 &q : o) {
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
            EXPECT_DOUBLE_EQ(x0, 350.0);
            EXPECT_DOUBLE_EQ(x1, 650.0);
            EXPECT_NEAR(y1 - y0, b - a, 0.011);
            EXPECT_TRUE(std::abs(y0 - z2(a)) < 0.006 || std::abs(y0 - z2(U - b)) < 0.006) << y0;
        }
        EXPECT_TRUE(r.info.contains(QStringLiteral(
            "štrbiny pre plech: zac x 0–100 šírka 8, stred x 350–650 šírka 8, kon x 900–1000 šírka 8 — v plášti "
            "AK (konce) a IK (stred)")))
            << t(r.info.join('|'));
    }

    // R3: a slot and a saddle on one tube go to manual work
    {
        const Vysledok &r = pozicia(d, "R3");
        EXPECT_TRUE(r.kontrola.contains(QStringLiteral("rúra: štrbina spolu so šikmým rezom / sedlom — ručne")))
            << t(r.kontrola.join('|'));
    }
}

TEST(TeklaRuryVykres, HollowSectionCutOutsAgainstTheirModel)
{
    // J1 RHS200x100x8: the top wall cut away to x 120 except 8 along the rear
    // wall (the top of the front wall goes with it), a window 50..150 high in
    // the front wall from x 400 to 600
    const Diely d = spracuj(vykres("tekla_jakly.dxf"));
    const Vysledok &r = pozicia(d, "J1");
    bez_chyb(r);
    EXPECT_DOUBLE_EQ(r.dlzka, 1000.0);
    const QString nc1 = nc1_text(r);
    auto body = [](std::initializer_list<std::pair<double, double>> l) {
        std::vector<BodNc1> out;
        for (const auto &[x, y] : l)
            out.push_back({x, y});
        return out;
    };
    // AK faces in the writer's order v, o, u, h; each closed on its first point
    const std::vector<std::vector<BodNc1>> ak_model{
        body({{0, 0}, {1000, 0}, {1000, 200}, {120, 200}, {120, 192}, {0, 192}, {0, 0}}),
        body({{0, 0}, {1000, 0}, {1000, 100}, {120, 100}, {120, 8}, {0, 8}, {0, 0}}),
        body({{0, 0}, {1000, 0}, {1000, 100}, {0, 100}, {0, 0}}),
        body({{0, 0}, {1000, 0}, {1000, 200}, {0, 200}, {0, 0}}),
    };
    const auto ak = bloky(nc1, QStringLiteral("AK"));
    ASSERT_EQ(ak.size(), ak_model.size()) << t(nc1);
    for (std::size_t f = 0; f < ak.size(); ++f) {
        ASSERT_EQ(ak[f].size(), ak_model[f].size()) << f << "\n" << t(nc1);
        for (std::size_t i = 0; i < ak[f].size(); ++i) {
            EXPECT_DOUBLE_EQ(ak[f][i].x, ak_model[f][i].x) << f << " " << i;
            EXPECT_DOUBLE_EQ(ak[f][i].y, ak_model[f][i].y) << f << " " << i;
        }
    }
    const auto ik = bloky(nc1, QStringLiteral("IK"));
    ASSERT_EQ(ik.size(), 1u) << t(nc1);
    ASSERT_EQ(ik.front().size(), 5u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const BodNc1 &q : ik.front()) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    EXPECT_EQ((std::array<double, 4>{x0, x1, y0, y1}), (std::array<double, 4>{400, 600, 50, 150}));
    EXPECT_TRUE(nc1.contains(QStringLiteral("IK\n  v ")) || nc1.contains(QStringLiteral("IK\r\n  v "))) << t(nc1);
    EXPECT_TRUE(r.info.contains(QStringLiteral("výrez pri konci jäkla: začiatok po x=120 — obrys AK v NC1")));
    EXPECT_TRUE(
        r.info.contains(QStringLiteral("výrezy v strede dĺžky jäkla: x 400–600 — zárezy / otvory v obrysoch stien")));
}

TEST(TeklaRuryVykres, HollowSectionMitreAgainstItsModel)
{
    // M1 SHS100x100x5, the far end mitred 30 degrees through the depth, the
    // front wall the longer one: the rear face ends w = 100 tan 30 short
    const Diely d = spracuj(vykres("tekla_pokos.dxf"));
    const Vysledok &r = pozicia(d, "M1");
    bez_chyb(r);
    const double w = 100.0 * std::tan(PI / 6);
    EXPECT_NEAR(r.uhly[3], -30.0, 0.01);
    EXPECT_EQ(r.uhly[0], 0.0);
    const auto ak = bloky(nc1_text(r), QStringLiteral("AK"));
    ASSERT_EQ(ak.size(), 4u) << t(nc1_text(r));
    // v, o, u, h: the far end x at the bottom and at the top of each face
    const std::array<std::pair<double, double>, 4> model{{{1000, 1000},
                                                          {1000 - w, 1000},
                                                          {1000 - w, 1000},
                                                          // the rear wall keeps its material through its thickness
                                                          {1000 - w + 5 * std::tan(PI / 6), 1000 - w + 5 * std::tan(PI / 6)}}};
    for (std::size_t f = 0; f < 4; ++f) {
        ASSERT_EQ(ak[f].size(), 5u);
        EXPECT_NEAR(ak[f][1].x, model[f].first, 0.011) << f;
        EXPECT_NEAR(ak[f][2].x, model[f].second, 0.011) << f;
        EXPECT_EQ(ak[f][0].x, 0.0);
        EXPECT_EQ(ak[f][3].x, 0.0);
    }
}

TEST(TeklaRuryVykres, BentTubeAgainstItsModel)
{
    // B1 CHS42.4x4 bent twice in the drawing plane: 200 + R100 90 degrees +
    // 150 + R100 -90 degrees + 200 along the axis
    const Diely d = spracuj(vykres("tekla_ohyb.dxf"));
    const Vysledok &r = pozicia(d, "B1");
    bez_chyb(r);
    EXPECT_DOUBLE_EQ(r.dlzka, std::round((550 + 100 * PI) * 100) / 100);
    const QString nc1 = nc1_text(r);
    const QString ka = nc1.mid(nc1.indexOf(QStringLiteral("KA\n")));
    const double x1 = 200 + 25 * PI, x2 = 350 + 75 * PI;
    const QStringList riadky = ka.split(QLatin1Char('\n'));
    ASSERT_GE(riadky.size(), 3) << t(nc1);
    auto cisla_riadku = [](const QString &s) {
        std::vector<double> out;
        for (const QString &c : s.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out.push_back(c.toDouble());
        return out;
    };
    const std::vector<std::vector<double>> model{{std::round(x1 * 100) / 100, 0, std::round(x1 * 100) / 100, 42.4, 90, 78.8},
                                                 {std::round(x2 * 100) / 100, 0, std::round(x2 * 100) / 100, 42.4, -90, 78.8}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto c = cisla_riadku(riadky[int(i) + 1]);
        ASSERT_EQ(c.size(), 6u) << t(riadky[int(i) + 1]);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(c[k], model[i][k], 1e-9) << i << " " << k;
    }
    EXPECT_FALSE(riadky[3].trimmed().front().isDigit()) << t(ka);
}
