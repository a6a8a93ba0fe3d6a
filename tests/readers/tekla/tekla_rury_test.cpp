#include "readers/tekla/tekla_rury.h"

#include "readers/tekla/tekla_strbiny.h"
#include "readers/tekla/tekla_stroj.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::Stavba;

namespace {

constexpr double PI = std::numbers::pi;

// A side view of a tube 400 long and 2R high (drawn), left end square, the
// right end drawn by `koniec` (depth into the tube at offset v from the
// axis) as a chain of n segments; extra lines through `dalsie`.
struct Rura
{
    double R = 50.0;
    double L = 400.0;
    int n = 8;
    std::function<double(double)> koniec;
    bool vlavo = false; // the shaped end on the left
    std::vector<Seg> dalsie;
    bool skryta_inde = false; // a hidden line elsewhere in the view

    std::shared_ptr<Pohlad11> pohlad() const
    {
        Stavba s(QStringLiteral("1"));
        const double xe = vlavo ? 0.0 : L;
        auto x_at = [&](double u) { return vlavo ? xe + u : xe - u; };
        s.ciara(0, 0, L, 0).ciara(0, 2 * R, L, 2 * R);
        if (vlavo)
            s.ciara(L, 0, L, 2 * R);
        else
            s.ciara(0, 0, 0, 2 * R);
        for (int k = 0; k < n; ++k) {
            const double v1 = -R + 2 * R * k / n, v2 = -R + 2 * R * (k + 1) / n;
            s.ciara(x_at(koniec(v1)), R + v1, x_at(koniec(v2)), R + v2);
        }
        for (const Seg &g : dalsie)
            s.ciara(g.x1, g.y1, g.x2, g.y2, g.typ);
        if (skryta_inde)
            s.ciara(100, 10, 200, 10, tekla_test::SKRYTA);
        s.ciara(0, R, L, R, tekla_test::OS);
        return std::make_shared<Pohlad11>(s.ptr(), 1.0);
    }
};

std::function<double(double)> sedlo(double R, double d)
{
    const double S = (d * d + R * R) / (2 * d);
    return [=](double v) { return d - (S - std::sqrt(S * S - v * v)); };
}

std::function<double(double)> klin(double R, double D)
{
    return [=](double v) { return D * std::sqrt(std::max(0.0, 1 - (v / R) * (v / R))); };
}

// Inner half ellipse of a wedge (radius ri), drawn at the right end x = L.
std::vector<Seg> vnutro_klinu(double L, double R, double D, double ri, const QString &typ, int n = 8)
{
    std::vector<Seg> out;
    for (int k = 0; k < n; ++k) {
        const double v1 = -ri + 2 * ri * k / n, v2 = -ri + 2 * ri * (k + 1) / n;
        auto u = [&](double v) { return D / R * std::sqrt(std::max(0.0, ri * ri - v * v)); };
        out.push_back({L - u(v1), R + v1, L - u(v2), R + v2, typ});
    }
    return out;
}

} // namespace

TEST(SedloRury, SaddleAndWedgeCases)
{
    const double R = 50.0, L = 400.0;
    // saddle on a larger tube: apex depth 10 -> other radius 130
    {
        Rura t;
        t.koniec = sedlo(R, 10.0);
        const auto s = _sedlo_rury(*t.pohlad(), 1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->druh, QStringLiteral("kruh"));
        EXPECT_NEAR(s->velkost, 130.0, 1e-9);
        EXPECT_NEAR(s->x, L - 10.0 + 130.0, 1e-9); // centre beyond the right end
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 0)); // the square left end
    }
    // the same at the left end: centre beyond the left end
    {
        Rura t;
        t.koniec = sedlo(R, 10.0);
        t.vlavo = true;
        const auto s = _sedlo_rury(*t.pohlad(), 0);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->x, 10.0 - 130.0, 1e-9);
    }
    // a tube of the same radius: centre exactly at the end; a vertical line
    // on the end line is not looked at
    {
        Rura t;
        t.koniec = sedlo(R, R);
        t.dalsie.push_back({L, 0, L, 2 * R, {}});
        const auto s = _sedlo_rury(*t.pohlad(), 1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->druh, QStringLiteral("kruh"));
        EXPECT_NEAR(s->velkost, R, 1e-9);
        EXPECT_NEAR(s->x, L, 1e-9);
    }
    // a chain of 4 points on a circle is too short
    {
        Rura t;
        t.koniec = sedlo(R, 10.0);
        t.n = 3;
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
    }
    // a doubled chain segment is a branch
    {
        Rura t;
        t.koniec = sedlo(R, 10.0);
        const auto f = sedlo(R, 10.0);
        t.dalsie.push_back({L - f(-R), 0, L - f(-R + 12.5), 12.5, {}});
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
    }
    // a shallow curve (depth at most 2 % of R) is nothing
    {
        Rura t;
        t.koniec = klin(R, 0.9);
        t.skryta_inde = true;
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
    }
    // wedge: depth 20, hidden lines in the view, hidden inner curve r 45,
    // short wall lines at the end
    {
        Rura t;
        t.koniec = klin(R, 20.0);
        t.dalsie = vnutro_klinu(L, R, 20.0, 45.0, tekla_test::SKRYTA);
        t.dalsie.push_back({L, R + 45, L, 2 * R, {}});
        t.dalsie.push_back({L, 0, L, R - 45, {}});
        const auto s = _sedlo_rury(*t.pohlad(), 1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->druh, QStringLiteral("klin"));
        EXPECT_NEAR(s->velkost, 20.0, 1e-6);
        EXPECT_NEAR(s->x, L, 1e-12);
        // a vertical line over the whole height at the end rejects it
        t.dalsie.push_back({L, 0, L, 2 * R, {}});
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
    }
    // wedge without an inner curve and without end lines: accepted when the
    // view has hidden lines, nothing without them
    {
        Rura t;
        t.koniec = klin(R, 20.0);
        t.skryta_inde = true;
        const auto s = _sedlo_rury(*t.pohlad(), 1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->druh, QStringLiteral("klin"));
        t.skryta_inde = false;
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
        // with hidden lines but a vertical end line: r_ is 0, nothing
        t.skryta_inde = true;
        t.dalsie.push_back({L, R + 45, L, 2 * R, {}});
        EXPECT_FALSE(_sedlo_rury(*t.pohlad(), 1));
    }
    // a hidden copy of the outer curve: on the saddle circle it changes
    // nothing; at a wedge end it makes r_ = R and rejects it
    {
        Rura t;
        t.koniec = sedlo(R, 10.0);
        const auto f = sedlo(R, 10.0);
        for (int k = 0; k < 8; ++k) {
            const double v1 = -R + 2 * R * k / 8, v2 = -R + 2 * R * (k + 1) / 8;
            t.dalsie.push_back({L - f(v1), R + v1, L - f(v2), R + v2, tekla_test::SKRYTA});
        }
        EXPECT_TRUE(_sedlo_rury(*t.pohlad(), 1));
        Rura w;
        w.koniec = klin(R, 20.0);
        w.dalsie = vnutro_klinu(L, R, 20.0, R, tekla_test::SKRYTA);
        EXPECT_FALSE(_sedlo_rury(*w.pohlad(), 1));
    }
    // a chain that never comes near the axis (every weight zero) gives no
    // value rather than a division by zero
    {
        Stavba s(QStringLiteral("1"));
        s.ciara(0, 0, 400, 0).ciara(0, 100, 400, 100).ciara(0, 0, 0, 100).ciara(0, 50, 400, 50, tekla_test::OS);
        s.ciara(400, 0, 399, 100).ciara(399, 100, 398, 0).ciara(398, 0, 397, 100).ciara(397, 100, 396, 0);
        s.ciara(396, 0, 400, 100).ciara(100, 10, 200, 10, tekla_test::SKRYTA);
        EXPECT_FALSE(_sedlo_rury(Pohlad11(s.ptr(), 1.0), 1));
    }
}

TEST(SedloRury, SingleTests)
{
    using namespace tekla_dxf::detail;
    // chain bounds with R 50, tol 0.2
    EXPECT_FALSE(chain_point_outside({-0.2, 0.0}, 50.0, 0.2));
    EXPECT_FALSE(chain_point_outside({0.0, 50.2}, 50.0, 0.2));
    EXPECT_TRUE(chain_point_outside({-0.21, 0.0}, 50.0, 0.2));
    EXPECT_TRUE(chain_point_outside({0.0, 50.21}, 50.0, 0.2));
    // saddle circle through the apex at depth 10 and both corners: R2 130
    EXPECT_TRUE(on_saddle_circle({0.0, -50.0}, 10.0, 130.0));
    EXPECT_TRUE(on_saddle_circle({0.0, 50.0}, 10.0, 130.0));
    EXPECT_TRUE(on_saddle_circle({10.0, 0.0}, 10.0, 130.0));
    EXPECT_FALSE(on_saddle_circle({10.6, 0.0}, 10.0, 130.0));
    // the wedge table: depths 20*w at offsets -50..50 give D 20 and are no saddle
    std::vector<BodKonca> hl;
    std::vector<double> w;
    for (double v : {-50.0, -40.0, -25.0, 0.0, 25.0, 40.0, 50.0}) {
        const double s = std::sqrt(std::max(0.0, 1 - (v / 50) * (v / 50)));
        hl.push_back({20 * s, v});
        w.push_back(s);
    }
    const auto D = wedge_depth_fit(hl, w);
    ASSERT_TRUE(D);
    EXPECT_NEAR(*D, 20.0, 1e-12);
    EXPECT_FALSE(on_saddle_circle(hl[2], 20.0, (400.0 + 2500.0) / 40.0));
    EXPECT_FALSE(wedge_depth_fit({{0.0, 50.0}, {1.0, -50.0}}, {0.0, 0.0}));
    EXPECT_FALSE(off_wedge_curve(12.1, 0.6, 20.0, 0.2));
    EXPECT_TRUE(off_wedge_curve(12.3, 0.6, 20.0, 0.2));
    EXPECT_NEAR(wedge_scaled_radius({20.0, 0.0}, 50.0, 20.0), 50.0, 1e-12);
    EXPECT_FALSE(off_inner_wedge_curve({0.0, 46.0}, 20.0, 50.0, 45.0, 0.2));
    EXPECT_TRUE(is_hidden_line({0, 0, 1, 1, QStringLiteral("HIDDEN")}));
    EXPECT_FALSE(is_hidden_line({0, 0, 1, 1, QStringLiteral("DOT3")}));
    EXPECT_FALSE(is_hidden_line({0, 0, 1, 1, QString()}));
    // a segment touching the chain point with its second end
    EXPECT_TRUE(touches_chain_point({5, 5, 0, 0.1, {}}, 0, 0, 0.2));
    EXPECT_FALSE(touches_chain_point({5, 5, 0, 0.3, {}}, 0, 0, 0.2));
}

TEST(KotucRury, DiscTests)
{
    using namespace tekla_dxf::detail;
    EXPECT_DOUBLE_EQ(arc_span({0, 0, 1, 350, 10}), 20.0);
    EXPECT_DOUBLE_EQ(arc_span({0, 0, 1, 90, 270}), 180.0);
    EXPECT_DOUBLE_EQ(arc_span({0, 0, 1, 45, 45}), 360.0);
    EXPECT_DOUBLE_EQ(chord_angle({0, 0, 200, 0, {}}, 100), 180.0);
    EXPECT_DOUBLE_EQ(chord_angle({0, 0, 300, 0, {}}, 100), 180.0);
    EXPECT_FALSE(arc_off_circle({2.0, 0, 100, 0, 90}, 0, 0, 100));
    EXPECT_TRUE(arc_off_circle({2.1, 0, 100, 0, 90}, 0, 0, 100));
    EXPECT_TRUE(end_on_circle(0.519, 0, 0, 0, 0.5, 0.02));
    EXPECT_FALSE(end_on_circle(0.53, 0, 0, 0, 0.5, 0.02));
    SkupinaDier g;
    EXPECT_FALSE(group_has_hole(g));
    g.ciary.push_back({0, 0, 1, 1});
    EXPECT_TRUE(group_has_hole(g));
}

TEST(KotucRury, Views)
{
    // two arcs of one circle; a drawing scale of 5 and a drawn radius 7.3 -> 36.5
    auto kruh = [](double span2 = 180.0) {
        auto v = std::make_shared<TPohlad>(QStringLiteral("7"));
        v->arcs.push_back({0, 0, 7.3, 240, 60});
        v->arcs.push_back({0, 0, 7.3, 60, 60 + span2});
        return v;
    };
    {
        const auto k = _kotuc({kruh()}, 5.0, {73.0, 10.0});
        ASSERT_TRUE(k);
        EXPECT_DOUBLE_EQ(k->first, 36.5);
        EXPECT_EQ(k->second->vid, QStringLiteral("7"));
    }
    // arcs closing only 356.9 degrees
    EXPECT_FALSE(_kotuc({kruh(176.9)}, 5.0, {73.0, 10.0}));
    EXPECT_TRUE(_kotuc({kruh(177.0)}, 5.0, {73.0, 10.0}));
    // a half circle closed by its diameter
    {
        auto v = std::make_shared<TPohlad>(QStringLiteral("8"));
        v->arcs.push_back({0, 0, 10, 0, 180});
        v->segs.push_back({-10, 0, 10, 0, {}});
        EXPECT_TRUE(_kotuc({v}, 5.0, {100.0, 10.0}));
        // a full line with an end off the circle spoils it; a dashed one does not
        v->segs.push_back({0, 0, 10, 0, QStringLiteral("DASHED")});
        EXPECT_TRUE(_kotuc({v}, 5.0, {100.0, 10.0}));
        v->segs.push_back({0, 0, 10, 0, {}});
        EXPECT_FALSE(_kotuc({v}, 5.0, {100.0, 10.0}));
    }
    // a hole group with a circle: no disc; no standard scale: no disc
    {
        auto v = kruh();
        SkupinaDier g;
        g.kruhy.push_back({0, 0, 1, {}});
        v->bolty.push_back(g);
        EXPECT_FALSE(_kotuc({v}, 5.0, {73.0, 10.0}));
        EXPECT_FALSE(_kotuc({kruh()}, 7.5, {73.0, 10.0}));
    }
    // the first of two qualifying views decides
    {
        auto a = kruh(), b = kruh();
        b->vid = QStringLiteral("9");
        EXPECT_EQ(_kotuc({a, b}, 5.0, {73.0, 10.0})->second->vid, QStringLiteral("7"));
    }
}

namespace {

// An elbow sector of `uhol` degrees about (0, 0), axis radius Ros, diameter
// D, n chords on each arc, at a fixed scale of 1.
TPohladPtr kolienko(double uhol, double Ros, double D, int n)
{
    Stavba s(QStringLiteral("3"));
    const double ri = Ros - D / 2, ro = Ros + D / 2, a = uhol * PI / 180;
    for (double rr : {ri, ro})
        for (int k = 0; k < n; ++k)
            s.ciara(rr * std::cos(a * k / n), rr * std::sin(a * k / n), rr * std::cos(a * (k + 1) / n),
                    rr * std::sin(a * (k + 1) / n));
    s.ciara(ri, 0, ro, 0).ciara(ri * std::cos(a), ri * std::sin(a), ro * std::cos(a), ro * std::sin(a));
    s.pevna(1.0);
    return s.ptr();
}

Vysledok rura(double dlzka, double D)
{
    Vysledok r(QStringLiteral("K1"), 1, QStringLiteral("CHS88.9x5"), dlzka);
    r.kod = QStringLiteral("RO");
    r.h = D;
    r.tw = 5.0;
    return r;
}

} // namespace

TEST(KolienkoRury, Recognition)
{
    struct Pripad
    {
        double uhol;
        int n;
        double dlzka;
        bool ano;
    };
    const Pripad pripady[] = {
        {90, 3, 0, true},             // 30-degree chords: 0.518 R
        {90, 2, 0, false},            // 45-degree chords are straight pieces
        {90, 1, 0, false},            // two chords in all
        {45, 4, 392.7, true},         // length agrees
        {45, 4, 392.7 + 11.78, true}, // 3 % of the length
        {45, 4, 420.0, false},
    };
    for (const auto &c : pripady) {
        Vysledok r = rura(c.dlzka, 100.0);
        r.kontrola << QStringLiteral("staré");
        r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 10, 10, 10));
        const Vysledok pred = r;
        const bool ano = _cast_kolienka(r, {kolienko(c.uhol, 500, 100, c.n)}, 1.0);
        EXPECT_EQ(ano, c.ano) << c.uhol << " " << c.n << " " << c.dlzka;
        if (!ano) {
            EXPECT_TRUE(r == pred);
            continue;
        }
        ASSERT_EQ(r.kontrola.size(), 1);
        EXPECT_TRUE(r.kontrola.front().startsWith(dxf_diery::VYRADENE_KOLIENKO));
        EXPECT_TRUE(r.diery.empty() && r.ak.empty() && r.varovania.empty());
        EXPECT_TRUE(dxf_diery::vyradene(r));
    }
    Vysledok r = rura(0, 100.0);
    ASSERT_TRUE(_cast_kolienka(r, {kolienko(45, 500, 100, 4)}, 1.0));
    EXPECT_EQ(r.kontrola.front(), dxf_diery::VYRADENE_KOLIENKO +
                                      QStringLiteral(" (oblúk 45°, R osi 500, po osi 393 mm — pohľad 3)"));
    // no diameter: false without looking
    Vysledok bez = rura(0, 0.0);
    EXPECT_FALSE(_cast_kolienka(bez, {kolienko(45, 500, 100, 4)}, 1.0));
    // parallel ends are no elbow
    Stavba s(QStringLiteral("4"));
    s.obdlznik(0, 0, 400, 100).ciara(0, 50, 100, 50).ciara(100, 50, 200, 50).ciara(200, 50, 300, 50).pevna(1.0);
    Vysledok p = rura(0, 100.0);
    EXPECT_FALSE(_cast_kolienka(p, {s.ptr()}, 1.0));
}

TEST(SpicRury, Ends)
{
    // a tube 400 x 100 drawn at 1:1 with a spike at the right end: tip at 450
    Stavba s(QStringLiteral("5"));
    s.ciara(0, 0, 400, 0).ciara(0, 100, 400, 100).ciara(0, 0, 0, 100);
    s.ciara(400, 0, 450, 50).ciara(450, 50, 400, 100);
    const Pohlad11 p(s.ptr(), 1.0);
    auto koniec = [](double xb, double yb, double xh, double yh, double xt, double yt, double r = 0.0) {
        rezy::Koniec k;
        k.typ = QStringLiteral("lomeny");
        k.x_dole = xb;
        k.x_hore = xt;
        k.body = rezy::Obrys{{xb, yb, 0.0, {}}, {xh, yh, r, {}}, {xt, yt, 0.0, {}}};
        return k;
    };
    const auto k = _spic_rury(koniec(400, 0, 450, 50, 400, 100), p, 1);
    ASSERT_TRUE(k && k->typ);
    EXPECT_EQ(*k->typ, QStringLiteral("spic"));
    EXPECT_EQ(k->sklon, 0.0);
    EXPECT_EQ(k->x_dole, 400.0);
    EXPECT_EQ(k->body->size(), 3u);
    // the same shape at the start end points into the part: unchanged
    EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50, 400, 100), p, 0)->typ, QStringLiteral("lomeny"));
    // an arc edge, a tip off the axis, a point above the bottom line
    EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50, 400, 100, 2e-9), p, 1)->typ, QStringLiteral("lomeny"));
    EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50, 400, 100, 1e-10), p, 1)->typ, QStringLiteral("spic"));
    EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50.15, 400, 100), p, 1)->typ, QStringLiteral("lomeny"));
    {
        Stavba s3(QStringLiteral("7"));
        s3.ciara(0, 0, 400, 0).ciara(0, 100, 400, 100).ciara(0, 0, 0, 100);
        s3.ciara(400, 0, 450, 50.05).ciara(450, 50.05, 400, 100);
        EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50.05, 400, 100), Pohlad11(s3.ptr(), 1.0), 1)->typ,
                  QStringLiteral("spic"));
    }
    EXPECT_EQ(*_spic_rury(koniec(400, 0.002, 450, 50, 400, 100), p, 1)->typ, QStringLiteral("lomeny"));
    EXPECT_FALSE(_spic_rury(std::nullopt, p, 1));
    // a foreign line ending inside the spike
    Stavba s2(QStringLiteral("6"));
    s2.ciara(0, 0, 400, 0).ciara(0, 100, 400, 100).ciara(0, 0, 0, 100);
    s2.ciara(400, 0, 450, 50).ciara(450, 50, 400, 100).ciara(410, 30, 420, 40);
    EXPECT_EQ(*_spic_rury(koniec(400, 0, 450, 50, 400, 100), Pohlad11(s2.ptr(), 1.0), 1)->typ,
              QStringLiteral("lomeny"));
}

namespace {

// A tube view 1000 x 100 at 1:1 with its length dimensioned, bottom at y0,
// and a slot 8 wide at mid-height from xa to xb (drawn).
Stavba rura_so_strbinou(const QString &vid, double y0, double xa, double xb)
{
    Stavba s(vid);
    const double ya = y0 + 46, yb = y0 + 54;
    s.ciara(0, y0, 1000, y0).ciara(0, y0 + 100, 1000, y0 + 100).ciara(0, y0, 0, y0 + 100);
    s.ciara(1000, y0, 1000, y0 + 100).ciara(xa, ya, xb, ya).ciara(xa, yb, xb, yb);
    s.ciara(xa, ya, xa, yb).ciara(xb, ya, xb, yb).kota_h(0, 1000, 1000, y0);
    return s;
}

} // namespace

TEST(StrbinyRury, Records)
{
    Vysledok r = rura(1000, 100.0);
    // another code, or a tube without slots: the very same views
    {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 1000, 100).kota_h(0, 1000, 1000);
        const std::vector<TPohladPtr> vs{s.ptr()};
        Vysledok b = r;
        b.kod = QStringLiteral("RU");
        EXPECT_TRUE(_strbiny_rury(b, vs, {1.0}).second.empty());
        const auto [v2, z2] = _strbiny_rury(r, vs, {1.0});
        EXPECT_TRUE(z2.empty());
        EXPECT_EQ(v2.front(), vs.front());
    }
    // a middle slot in the front view: horizontal plate at the edge heights;
    // the copy has lost the slot's lines, the input view keeps them
    {
        const auto f = rura_so_strbinou(QStringLiteral("1"), 0, 300, 600);
        const std::vector<TPohladPtr> vs{f.ptr()};
        const auto [v2, z2] = _strbiny_rury(r, vs, {1.0});
        ASSERT_EQ(z2.size(), 1u);
        EXPECT_EQ(z2[0].druh, QStringLiteral("stred"));
        EXPECT_EQ(z2[0].rovina, QStringLiteral("vodorovna"));
        EXPECT_DOUBLE_EQ(z2[0].x1, 300.0);
        EXPECT_DOUBLE_EQ(z2[0].x2, 600.0);
        EXPECT_DOUBLE_EQ(z2[0].w1, 46.0);
        EXPECT_DOUBLE_EQ(z2[0].w2, 54.0);
        EXPECT_FALSE(z2[0].dalej);
        EXPECT_EQ(vs.front()->segs.size(), 8u);
        EXPECT_EQ(v2.front()->segs.size(), 4u);
    }
    // an end slot seen in the view from above and in the view from below:
    // one record, vertical plane at depths from the rear
    {
        Stavba f(QStringLiteral("1"));
        f.obdlznik(0, 0, 1000, 100).kota_h(0, 1000, 1000);
        const auto pod = rura_so_strbinou(QStringLiteral("2"), -200, 0, 150);
        const auto nad = rura_so_strbinou(QStringLiteral("3"), 200, 0, 150);
        // the start line split by the slot
        for (const Stavba *s : {&pod, &nad}) {
            auto &segs = std::const_pointer_cast<TPohlad>(s->ptr())->segs;
            const double y0 = segs.front().y1;
            segs.erase(segs.begin() + 2);
            segs.erase(std::remove_if(segs.begin(), segs.end(),
                                      [](const Seg &g) { return g.x1 == 0 && g.x2 == 0; }),
                       segs.end());
            segs.push_back({0, y0, 0, y0 + 46, {}});
            segs.push_back({0, y0 + 54, 0, y0 + 100, {}});
        }
        const std::vector<TPohladPtr> vs{f.ptr(), pod.ptr(), nad.ptr()};
        const auto [v2, z2] = _strbiny_rury(r, vs, {1.0, 1.0, 1.0});
        ASSERT_EQ(z2.size(), 1u);
        EXPECT_EQ(z2[0].druh, QStringLiteral("zac"));
        EXPECT_EQ(z2[0].rovina, QStringLiteral("zvisla"));
        EXPECT_DOUBLE_EQ(z2[0].x1, 0.0);
        EXPECT_DOUBLE_EQ(z2[0].x2, 150.0);
        EXPECT_DOUBLE_EQ(z2[0].w1, 46.0);
        // the start line of the slot's views comes back whole
        for (std::size_t i : {1u, 2u}) {
            const auto &segs = v2[i]->segs;
            const double y0 = i == 1 ? -200 : 200;
            EXPECT_EQ(std::count(segs.begin(), segs.end(), Seg{0, y0, 0, y0 + 100, QStringLiteral("Continuous")}), 1);
        }
    }
}

TEST(StrbinyRury, EdgeTests)
{
    using namespace tekla_dxf::detail;
    EXPECT_FALSE(cez_zlom(100, 200, {std::pair{0.0, 100.0}}));
    const std::vector<std::optional<std::pair<double, double>>> us{std::pair{0.0, 100.0}, std::pair{500.0, 900.0}};
    EXPECT_TRUE(cez_zlom(99.41, 500.59, us));
    EXPECT_FALSE(cez_zlom(99.3, 500.0, us));
    EXPECT_FALSE(cez_zlom(100.0, 500.6, us));
    EXPECT_FALSE(cez_zlom(100.0, 500.0, {std::pair{0.0, 100.0}, std::nullopt}));

    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 1000, 100).kota_h(0, 1000, 1000);
    const Pohlad11 p(s.ptr(), 1.0);
    const PosunyX pos = std::vector<std::optional<double>>{0.0};
    EXPECT_TRUE(rx(100, p, pos));
    EXPECT_FALSE(rx(100, p, std::nullopt));
    // two lines closing 46..54 and the same with a gap of 0.01
    const std::vector<Seg> dve{{300, 46, 300, 50, {}}, {300, 50, 300, 54, {}}};
    EXPECT_EQ(zvisla_pri(300, dve, p, pos, 46, 54)->size(), 2u);
    const std::vector<Seg> medzera{{300, 46, 300, 50, {}}, {300, 50.01, 300, 54, {}}};
    EXPECT_FALSE(zvisla_pri(300, medzera, p, pos, 46, 54));
    EXPECT_FALSE(zvisla_pri(300.3, {{300, 46, 300, 54, {}}}, p, pos, 46, 54));
    EXPECT_TRUE(zvisla_pri(300, {{300, 46.2, 300, 53.8, {}}}, p, pos, 46, 54));
    EXPECT_FALSE(zvisla_pri(300, {{300, 46.4, 300, 53.8, {}}}, p, pos, 46, 54));
    // marks of a middle slot 300..600 in another view
    EXPECT_FALSE(artefakt_s({350, 0, 400, 0, {}}, 300, 600, 100, p, pos));
    EXPECT_TRUE(artefakt_s({350, 0.1, 400, 0.1, {}}, 300, 600, 100, p, pos));
    EXPECT_FALSE(artefakt_s({350, 0, 601, 0.1, {}}, 300, 600, 100, p, pos));
    EXPECT_FALSE(artefakt_s({350, 0, 350, 30, {}}, 300, 600, 100, p, pos));
    // marks of an end slot in its zone 0..150
    EXPECT_TRUE(artefakt({10, 98.6, 100, 98.6, {}}, 0, 150, 100, p));
    EXPECT_FALSE(artefakt({10, 98.5, 100, 98.5, {}}, 0, 150, 100, p));
    EXPECT_TRUE(artefakt({100, 50, 100, 51.4, {}}, 0, 150, 100, p));
    EXPECT_FALSE(artefakt({10, 98.6, 151, 98.6, {}}, 0, 150, 100, p));
}

TEST(StrbinyRury, OpeningOfTheFarWall)
{
    // a middle slot of an oblique plate: the near opening 300..600 drawn
    // full, the far one 350..650 hidden, both between heights 46 and 54
    Vysledok r = rura(1000, 100.0);
    auto f = rura_so_strbinou(QStringLiteral("1"), 0, 300, 600);
    f.ciara(350, 46, 350, 54, tekla_test::SKRYTA).ciara(650, 46, 650, 54, tekla_test::SKRYTA);
    const auto [v2, z2] = _strbiny_rury(r, {f.ptr()}, {1.0});
    ASSERT_EQ(z2.size(), 1u);
    ASSERT_TRUE(z2[0].dalej);
    EXPECT_DOUBLE_EQ(z2[0].dalej->x1, 350.0);
    EXPECT_DOUBLE_EQ(z2[0].dalej->x2, 650.0);
    EXPECT_EQ(z2[0].dalej->i, 1);
    EXPECT_EQ(v2.front()->segs.size(), 4u);
    // a second hidden rectangle of the same length: no far opening is chosen
    f.ciara(250, 46, 250, 54, tekla_test::SKRYTA).ciara(550, 46, 550, 54, tekla_test::SKRYTA);
    const auto z3 = _strbiny_rury(r, {f.ptr()}, {1.0}).second;
    ASSERT_EQ(z3.size(), 1u);
    EXPECT_FALSE(z3[0].dalej);
}
