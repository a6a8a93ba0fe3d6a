// Scale and cross-section recognition: snapping and the verdict, loops of a
// view, section records, catalogue look-ups, the section matchers and the scale
// finders, on element lists drawn by the small helpers below.
#include "readers/common/mierka_prierez.h"

#include "core/profile_tables.h"
#include "part/dxf_diery.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mierka_prierez;
using namespace mierka_prierez::detail;
using plochy_dxf::Ciara;
using plochy_dxf::Obluk;

namespace {

Prvok L(double x1, double y1, double x2, double y2, const QString &lt = plochy_dxf::CONTINUOUS)
{
    return Ciara{x1, y1, x2, y2, lt};
}
Prvok A(double cx, double cy, double r, double a0, double a1)
{
    return Obluk{cx, cy, r, a0, a1};
}

// Affine placement of a drawn view: scale, quarter turns counter-clockwise,
// mirror in x, then a shift. Arcs keep running counter-clockwise.
Pohlad uloz(const Pohlad &v, double s, int stvrtotacky = 0, bool zrkadlo_x = false, double dx = 0,
            double dy = 0)
{
    auto bod = [&](double x, double y) {
        x *= s, y *= s;
        for (int i = 0; i < stvrtotacky; ++i)
            std::tie(x, y) = std::pair{-y, x};
        if (zrkadlo_x)
            x = -x;
        return std::pair{x + dx, y + dy};
    };
    Pohlad out;
    for (const Prvok &g : v) {
        if (const auto *c = std::get_if<Ciara>(&g)) {
            auto [x1, y1] = bod(c->x1, c->y1);
            auto [x2, y2] = bod(c->x2, c->y2);
            out.push_back(Ciara{x1, y1, x2, y2, c->lt});
        } else if (const auto *o = std::get_if<Obluk>(&g)) {
            auto [cx, cy] = bod(o->cx, o->cy);
            double a0 = o->a0 + 90.0 * stvrtotacky, a1 = o->a1 + 90.0 * stvrtotacky;
            if (zrkadlo_x)
                std::tie(a0, a1) = std::pair{180.0 - a1, 180.0 - a0};
            out.push_back(Obluk{cx, cy, o->r * s, a0, a1, o->lt});
        }
    }
    return out;
}

// An angle with its heel at the origin, leg a along x, leg b along y, in mm.
Pohlad uholnik(double a, double b, double t, double r1, double r2)
{
    Pohlad v{L(0, 0, a, 0), L(0, 0, 0, b)};
    if (r2 > 0) {
        v.push_back(L(a, 0, a, t - r2));
        v.push_back(A(a - r2, t - r2, r2, 0, 90));
        v.push_back(L(a - r2, t, t + r1, t));
        v.push_back(L(t, b - r2, t, t + r1));
        v.push_back(A(t - r2, b - r2, r2, 0, 90));
        v.push_back(L(t - r2, b, 0, b));
    } else {
        v.push_back(L(a, 0, a, t));
        v.push_back(L(a, t, t + r1, t));
        v.push_back(L(t, b, t, t + r1));
        v.push_back(L(t, b, 0, b));
    }
    if (r1 > 0)
        v.push_back(A(t + r1, t + r1, r1, 180, 270));
    return v;
}

// An I section centred on x = 0 with flanges horizontal and root fillets r, in mm.
Pohlad i_prierez(double h, double b, double tw, double tf, double r)
{
    const double w = tw / 2, p = b / 2;
    Pohlad v{L(-p, 0, p, 0),
             L(p, 0, p, tf),
             L(p, tf, w + r, tf),
             A(w + r, tf + r, r, 180, 270),
             L(w, tf + r, w, h - tf - r),
             A(w + r, h - tf - r, r, 90, 180),
             L(w + r, h - tf, p, h - tf),
             L(p, h - tf, p, h),
             L(p, h, -p, h),
             L(-p, h, -p, h - tf),
             L(-p, h - tf, -w - r, h - tf),
             A(-w - r, h - tf - r, r, 0, 90),
             L(-w, h - tf - r, -w, tf + r),
             A(-w - r, tf + r, r, 270, 360),
             L(-w - r, tf, -p, tf),
             L(-p, tf, -p, 0)};
    if (r == 0) // sharp corners: the lines meet, no fillets
        std::erase_if(v, [](const Prvok &g) { return plochy_dxf::druh(g) == u'A'; });
    return v;
}

// A channel with parallel flanges of thickness tf, web on the left, in mm.
Pohlad u_prierez(double h, double b, double tw, double tf)
{
    return {
        L(0, 0, b, 0),      L(b, 0, b, tf), L(b, tf, tw, tf), L(tw, tf, tw, h - tf), L(tw, h - tf, b, h - tf),
        L(b, h - tf, b, h), L(b, h, 0, h),  L(0, h, 0, 0)};
}

Pohlad obdlznik(double x0, double y0, double x1, double y1)
{
    return {L(x0, y0, x1, y0), L(x1, y0, x1, y1), L(x1, y1, x0, y1), L(x0, y1, x0, y0)};
}

Pohlad spoj(Pohlad a, const Pohlad &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

section_tuple profil(const QString &nazov, const QString &kod, double h, double b, double tw, double tf)
{
    return section_tuple{nazov, kod, h, b, tw, tf, 0.0};
}

Meranie m(double hodnota, double k)
{
    return {QStringLiteral("x"), hodnota, k};
}

} // namespace

// ---------------------------------------------------------------- scale values

TEST(MierkaHodnoty, SnappingToStandardScales)
{
    const struct
    {
        double k, vysledok;
        bool bezna;
    } pripady[] = {{5.009, 5.0, true}, {4.991, 5.0, true},  {5.011, 5.011, false}, {0.5005, 0.5, true},
                   {0.999, 1.0, true}, {7.69, 7.69, false}, {12.5, 12.5, false},   {6.0, 6.0, false},
                   {8.0, 8.0, false},  {0.0, 0.0, false},   {100.19, 100.0, true}, {0.05, 0.05, true}};
    for (const auto &p : pripady) {
        const auto [k, bezna] = zaokruhli_mierku(p.k);
        EXPECT_EQ(k, p.vysledok) << p.k;
        EXPECT_EQ(bezna, p.bezna) << p.k;
    }
}

TEST(MierkaHodnoty, ScaleText)
{
    const std::pair<double, const char *> pripady[] = {{0.5, "2:1"},         {5, "1:5"},
                                                       {7.69, "1:7.69"},     {1.0, "1:1"},
                                                       {0.05, "20:1"},       {2.5, "1:2.5"},
                                                       {0.3, "3.33333:1"},   {7.692307, "1:7.69231"},
                                                       {0.999999999, "1:1"}, {0.99999, "1.00001:1"},
                                                       {1.0 / 3.0, "3:1"},   {100, "1:100"},
                                                       {0.25, "4:1"},        {1234567, "1:1.23457e+06"}};
    for (const auto &[k, t] : pripady)
        EXPECT_EQ(text_mierky(k), QString::fromUtf8(t)) << k;
}

TEST(MierkaHodnoty, ToleranceOfOneMeasurement)
{
    const std::pair<double, double> pripady[] = {{60, 0.005025}, {10, 0.00515}, {3, 0.0055},
                                                 {1, 0.0065},    {0.3, 0.01},   {0.15, 0.015}};
    for (const auto &[h, t] : pripady)
        EXPECT_NEAR(_tol(h), t, 1e-12) << h;
    EXPECT_NEAR(_tol(0.0), 0.005 + 1.5e6, 1e-3); // a drawn zero never rejects
}

TEST(MierkaHodnoty, VerdictCountsMedianAndTolerances)
{
    // The worked example: median of an even count is the mean of the middle two.
    auto z = _vyhodnot({m(12.0, 5.004), m(6.0, 4.996), m(1.2, 5.02), m(0.8, 4.98)});
    ASSERT_TRUE(z);
    EXPECT_EQ(z->k, 5.0);
    EXPECT_TRUE(z->bezna);
    EXPECT_NEAR(z->odchylka, 0.004, 1e-12);
    EXPECT_TRUE(z->popis.isEmpty());
    // 0.6 % on a drawn 12 exceeds its 0.5125 %.
    EXPECT_FALSE(_vyhodnot({m(12.0, 5.03), m(6.0, 4.996), m(1.2, 5.0), m(0.8, 5.0)}));

    EXPECT_FALSE(_vyhodnot({m(10, 5), m(10, 5)})) << "two measurements never suffice";
    EXPECT_TRUE(_vyhodnot({m(10, 5), m(10, 5), m(10, 5)}));
    EXPECT_FALSE(_vyhodnot({m(10, 7.69), m(10, 7.69), m(10, 7.69)})) << "odd scale needs four";
    z = _vyhodnot({m(10, 7.69), m(10, 7.69), m(10, 7.69), m(10, 7.69)});
    ASSERT_TRUE(z);
    EXPECT_EQ(z->k, 7.69);
    EXPECT_FALSE(z->bezna);
    EXPECT_EQ(z->odchylka, 0.0);
    EXPECT_FALSE(_vyhodnot({m(10, 0), m(10, 0), m(10, 0)})) << "median zero";
    EXPECT_FALSE(_vyhodnot({m(10, -5), m(10, -5), m(10, -5)}));

    // A deviation equal to the tolerance passes, a larger one rejects.
    const double t = _tol(10.0);
    EXPECT_TRUE(_vyhodnot({m(1000, 5), m(1000, 5), m(10, 5 * (1 + t * 0.999999))}));
    EXPECT_FALSE(_vyhodnot({m(1000, 5), m(1000, 5), m(10, 5 * (1 + t * 1.0001))}));

    // The area scale: 1.4 % away stands, 1.6 % rejects, and it never enters odchylka.
    const std::vector<Meranie> tri{m(10, 5), m(10, 5), m(10, 5)};
    z = _vyhodnot(tri, 5 * 1.014);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->odchylka, 0.0);
    EXPECT_FALSE(_vyhodnot(tri, 5 * 1.016));
}

// ---------------------------------------------------------------- loops

TEST(MierkaSlucky, NodesUseASquareWindowAndDoNotChain)
{
    const Uzly u = _uzly({{0, 0}, {1, 1}, {2, 2}, {0.9, 0.9}, {1, 0}, {1, -1}}, 1.0);
    EXPECT_EQ(u.uzly, (std::vector<Bod>{{0, 0}, {2, 2}}));
    EXPECT_EQ(u.idx, (std::vector<int>{0, 0, 1, 0, 0, 0}));
    const Uzly prazdne = _uzly({}, 1.0);
    EXPECT_TRUE(prazdne.uzly.empty());
    EXPECT_TRUE(prazdne.idx.empty());
}

TEST(MierkaSlucky, LoopsWalkAndRefuse)
{
    const Pohlad stvorec{L(0, 0, 10, 0), L(10, 10, 0, 10), L(10, 0, 10, 10), L(0, 0, 0, 10)};
    auto s = _slucky(stvorec, 1e-6);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 1u);
    EXPECT_EQ((*s)[0], (Slucka{{0, true}, {2, true}, {1, true}, {3, false}}));
    EXPECT_EQ(_body_slucky(stvorec, (*s)[0]), (Polygon{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));

    // T junction, open chain, a line drawn twice over the outline, a line shorter than eps.
    EXPECT_FALSE(_slucky(spoj(stvorec, {L(5, 0, 5, 5)}), 1e-6));
    EXPECT_FALSE(_slucky({L(0, 0, 1, 0), L(1, 0, 1, 1)}, 1e-6));
    EXPECT_FALSE(_slucky(spoj(stvorec, {L(0, 0, 10, 0)}), 1e-6));
    EXPECT_FALSE(_slucky(spoj({L(0, 0, 0.5, 0)}, stvorec), 1.0));

    // Two identical lines close a loop of two.
    const Pohlad dve{L(0, 0, 5, 0), L(0, 0, 5, 0)};
    s = _slucky(dve, 1e-6);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0], (Slucka{{0, true}, {1, false}}));
    EXPECT_EQ(_body_slucky(dve, (*s)[0]).size(), 2u);

    // Outer and inner outline: two loops ordered by their first element.
    const Pohlad dvojita = spoj(obdlznik(3, 3, 7, 7), obdlznik(0, 0, 10, 10));
    s = _slucky(dvojita, 1e-6);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 2u);
    EXPECT_EQ((*s)[0].front().first, 0);
    EXPECT_EQ((*s)[1].front().first, 4);

    // Empty view: an empty list, not no result.
    s = _slucky({}, 1e-6);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->empty());

    // A circle as two half arcs: 91 + 90 points.
    const Pohlad kruh{A(0, 0, 50, 0, 180), A(0, 0, 50, 180, 0)};
    s = _slucky(kruh, 1e-6);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0], (Slucka{{0, true}, {1, true}}));
    EXPECT_EQ(_body_slucky(kruh, (*s)[0]).size(), 180u);
}

TEST(MierkaSlucky, ArcPointsIncludeCardinalDirections)
{
    const struct
    {
        double a0, a1;
        std::size_t n;
    } pripady[] = {{80, 100, 11}, {85, 100, 10}, {350, 10, 11}, {45, 315, 139}, {30, 30, 181}, {10, 11, 3}};
    for (const auto &p : pripady)
        EXPECT_EQ(_body_oblukov(A(0, 0, 1, p.a0, p.a1), true).size(), p.n) << p.a0 << " " << p.a1;
    const auto body = _body_oblukov(A(0, 0, 10, 45, 135), false);
    EXPECT_NEAR(body.front().x, 10 * std::cos(135 * M_PI / 180), 1e-12) << "reversed walk";
    // The box of an arc polygon includes its extreme point at 90 degrees.
    double ymax = -1;
    for (const Bod &q : _body_oblukov(A(0, 0, 10, 85, 100), true))
        ymax = std::max(ymax, q.y);
    EXPECT_EQ(ymax, 10.0);
}

// ---------------------------------------------------------------- section records

TEST(MierkaPrierez, RecordsAndRefusals)
{
    auto p = prierez_zo_pohladu(obdlznik(0, 0, 100, 50), 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pohlad, 3);
    EXPECT_EQ(p->slucky.size(), 1u);
    EXPECT_EQ(p->W(), 100.0);
    EXPECT_EQ(p->H(), 50.0);
    EXPECT_EQ(p->plocha, 5000.0);
    EXPECT_TRUE(p->polomery.empty());

    EXPECT_FALSE(prierez_zo_pohladu(spoj(obdlznik(0, 0, 100, 50), {plochy_dxf::Kruznica{50, 25, 5}})));
    Pohlad skryta = obdlznik(0, 0, 100, 50);
    skryta[2] = L(100, 50, 0, 50, plochy_dxf::DASHED);
    EXPECT_FALSE(prierez_zo_pohladu(skryta));
    EXPECT_FALSE(prierez_zo_pohladu({A(0, 0, 5, 0, 0)})) << "a full circle alone has size 0";
    EXPECT_FALSE(prierez_zo_pohladu({}));

    // Outer and inner rectangle: larger first whatever the loop order; net area.
    p = prierez_zo_pohladu(spoj(obdlznik(3, 3, 7, 7), obdlznik(0, 0, 10, 10)));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->slucky.size(), 2u);
    EXPECT_EQ(std::abs(_plocha(p->slucky[0])), 100.0);
    EXPECT_EQ(p->plocha, 84.0);

    // Two separate rectangles side by side are not one section.
    EXPECT_FALSE(prierez_zo_pohladu(spoj(obdlznik(0, 0, 10, 10), obdlznik(20, 0, 30, 10))));
    // A small rectangle in the empty corner of an angle lies inside its box but
    // outside its outline: not a hole of the section.
    EXPECT_FALSE(prierez_zo_pohladu(spoj(uholnik(60, 60, 6, 0, 0), obdlznik(40, 40, 50, 50))));

    // 160 elements are examined, 161 are not.
    Pohlad dlhy;
    for (int i = 0; i < 158; ++i)
        dlhy.push_back(L(i, 0, i + 1, 0));
    dlhy.push_back(L(158, 0, 158, 1));
    dlhy.push_back(L(158, 1, 0, 0));
    EXPECT_TRUE(prierez_zo_pohladu(dlhy));
    dlhy.back() = L(158, 1, 0, 1);
    dlhy.push_back(L(0, 1, 0, 0));
    EXPECT_FALSE(prierez_zo_pohladu(dlhy));

    // Radii of every arc, ascending, duplicates kept.
    p = prierez_zo_pohladu(uholnik(60, 60, 6, 6, 3));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->polomery, (std::vector<double>{3, 3, 6}));
}

TEST(MierkaPrierez, AreaAndChords)
{
    EXPECT_EQ(_plocha({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), 50.0);
    EXPECT_EQ(_plocha({{0, 5}, {10, 5}, {10, 0}, {0, 0}}), -50.0);
    const Polygon stvorec{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    using Tet = std::vector<std::pair<double, double>>;
    EXPECT_EQ(_tetivy({stvorec}, true, 5), (Tet{{0, 10}}));
    EXPECT_EQ(_tetivy({stvorec, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}, true, 5), (Tet{{0, 3}, {7, 10}}));
    EXPECT_EQ(_tetivy({stvorec}, false, 0), (Tet{{0, 10}}));
    EXPECT_TRUE(_tetivy({stvorec}, false, 10).empty());
    EXPECT_TRUE(_tetivy({stvorec}, false, 11).empty());
    const Polygon kosostvorec{{0, -5}, {5, 0}, {0, 5}, {-5, 0}};
    EXPECT_EQ(_tetivy({kosostvorec}, true, 0), (Tet{{-5, 5}}));
    EXPECT_EQ(_tetivy({kosostvorec}, true, -5), (Tet{{0, 0}}));
    EXPECT_TRUE(_tetivy({kosostvorec}, true, 5).empty());
}

// ---------------------------------------------------------------- catalogue and radii

TEST(MierkaKatalog, AngleLookUps)
{
    auto k = katalog_uholnika(60, 60, 6);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->r1, 8.0);
    EXPECT_EQ(k->r2, 4.0);
    EXPECT_NEAR(*k->plocha, 691, 0.5);
    k = katalog_uholnika(30, 60, 5); // second leg order; corrected radii
    ASSERT_TRUE(k);
    EXPECT_EQ(k->r1, 6.0);
    EXPECT_EQ(k->r2, 3.0);
    EXPECT_NEAR(*k->plocha, 428, 0.5);
    k = katalog_uholnika(60, 30, 7);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->r1, 6.0);
    EXPECT_EQ(k->r2, 3.0);
    k = katalog_uholnika(75, 50, 5);
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->r1);
    EXPECT_FALSE(k->r2);
    EXPECT_FALSE(katalog_uholnika(61, 61, 6));
    EXPECT_EQ(_cislo(60.0), "60");
    EXPECT_EQ(_cislo(7.5), "7.5");
    EXPECT_EQ(hrubky_rovnoramenneho(60), (std::vector<double>{4, 5, 6, 7, 8, 10}));
    EXPECT_TRUE(hrubky_rovnoramenneho(61).empty());
    EXPECT_FALSE(katalog_profilu(QString()));
    EXPECT_TRUE(katalog_profilu("IPE200"));

    profile_tables::detail::skry_tabulku(true);
    EXPECT_FALSE(katalog_uholnika(60, 60, 6));
    EXPECT_TRUE(hrubky_rovnoramenneho(60).empty());
    EXPECT_FALSE(katalog_profilu("IPE200"));
    profile_tables::detail::skry_tabulku(false);
}

TEST(MierkaKatalog, CatalogueIndexFromManyThreads)
{
    std::vector<std::thread> vlakna;
    std::atomic<int> dobre{0};
    for (int i = 0; i < 8; ++i)
        vlakna.emplace_back([&] {
            if (hrubky_rovnoramenneho(60).size() == 6 && katalog_uholnika(60, 60, 6))
                ++dobre;
        });
    for (auto &v : vlakna)
        v.join();
    EXPECT_EQ(dobre.load(), 8);
}

TEST(MierkaKatalog, ArcsAgainstCatalogueRadii)
{
    const struct
    {
        std::vector<double> polomery;
        std::optional<double> r1, r2;
        bool vysledok;
        std::vector<Meranie> pridane;
    } pripady[] = {
        {{0.8, 1.6}, 8.0, 4.0, true, {{"r1", 1.6, 5}, {"r2", 0.8, 5}}},
        {{0.8, 1.6, 1.6}, 8.0, 4.0, true, {{"r1", 1.6, 5}, {"r2", 0.8, 5}}},
        {{1.0}, 8.0, 4.0, false, {}},
        {{0.8, 1.0}, 8.0, 4.0, false, {}},
        {{0.8, 0.8}, 8.0, 4.0, true, {{"r2", 0.8, 5}}},
        {{0.3, 7.0}, std::nullopt, std::nullopt, true, {}},
        {{0.8}, std::nullopt, 4.0, true, {{"r2", 0.8, 5}}},
        {{1.6}, std::nullopt, 4.0, false, {}},
        {{0.8}, 4.0, 4.0, true, {{"r1", 0.8, 5}}},
        {{}, 8.0, 4.0, true, {}},
    };
    for (const auto &p : pripady) {
        std::vector<Meranie> merania{m(10, 5)};
        EXPECT_EQ(_zhoda_radii(p.polomery, p.r1, p.r2, 5.0, merania), p.vysledok);
        std::vector<Meranie> ocakavane{m(10, 5)};
        ocakavane.insert(ocakavane.end(), p.pridane.begin(), p.pridane.end());
        EXPECT_EQ(merania, ocakavane) << (p.polomery.empty() ? -1 : p.polomery[0]);
    }
    // Exactly at the tolerance of a drawn 1.6 the arc fits; just above it does not.
    const double t = _tol(1.6);
    std::vector<Meranie> merania;
    EXPECT_TRUE(_zhoda_radii({1.6}, 8.0, std::nullopt, 5.0 / (1 + t * 0.99999), merania));
    EXPECT_FALSE(_zhoda_radii({1.6}, 8.0, std::nullopt, 5.0 / (1 + t * 1.001), merania));
}

// ---------------------------------------------------------------- angle

TEST(MierkaUholnik, HeelAtEveryCornerAndBothLegOrders)
{
    // L60x60x6 at 1:5 with its catalogue radii, turned so that the heel lies at
    // each corner of the box.
    const Pohlad zaklad = uholnik(60, 60, 6, 8, 4);
    for (int tocky = 0; tocky < 4; ++tocky) {
        const auto p = prierez_zo_pohladu(uloz(zaklad, 0.2, tocky, false, 100, 50));
        ASSERT_TRUE(p) << tocky;
        const auto u = meraj_uholnik(*p);
        ASSERT_TRUE(u) << tocky;
        EXPECT_NEAR(u->W, 12, 1e-9);
        EXPECT_NEAR(u->tx, 1.2, 1e-9);
        EXPECT_NEAR(u->ty, 1.2, 1e-9);
        const auto z = zhoda_uholnika(*p, 60, 60, 6);
        ASSERT_TRUE(z) << tocky;
        EXPECT_EQ(z->k, 5.0);
        EXPECT_TRUE(z->bezna);
        ASSERT_EQ(z->merania.size(), 6u) << "four sizes and both radii";
        EXPECT_EQ(z->merania[4].nazov, "r1");
        EXPECT_EQ(z->merania[5].nazov, "r2");
    }
    // An unequal angle with its long leg vertical matches in the order (b, a);
    // tx is always the leg along x.
    const auto p = prierez_zo_pohladu(uloz(uholnik(30, 60, 5, 6, 3), 0.5, 0, true));
    ASSERT_TRUE(p);
    const auto u = meraj_uholnik(*p);
    ASSERT_TRUE(u);
    EXPECT_NEAR(u->W, 15, 1e-9);
    EXPECT_NEAR(u->H, 30, 1e-9);
    const auto z = zhoda_uholnika(*p, 60, 30, 5);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->k, 2.0);
    EXPECT_NEAR(z->merania[0].k, 2.0, 1e-9) << "width against the second leg";
}

TEST(MierkaUholnik, NotAngles)
{
    auto p = prierez_zo_pohladu(obdlznik(0, 0, 40, 6));
    ASSERT_TRUE(p);
    EXPECT_FALSE(meraj_uholnik(*p)) << "a rectangle has four heels";
    p = prierez_zo_pohladu(spoj(obdlznik(0, 0, 10, 10), obdlznik(2, 2, 8, 8)));
    ASSERT_TRUE(p);
    EXPECT_FALSE(meraj_uholnik(*p)) << "two loops";
    // A heel rounded beyond the tolerance.
    Pohlad zaobleny = uholnik(60, 60, 6, 0, 0);
    zaobleny[0] = L(3, 0, 60, 0);
    zaobleny[1] = L(0, 3, 0, 60);
    zaobleny.push_back(A(3, 3, 3, 180, 270));
    p = prierez_zo_pohladu(zaobleny);
    ASSERT_TRUE(p);
    EXPECT_FALSE(meraj_uholnik(*p));
    // Legs of half the other side or more.
    p = prierez_zo_pohladu(uholnik(20, 20, 10, 0, 0));
    ASSERT_TRUE(p);
    EXPECT_FALSE(meraj_uholnik(*p));
    // Distance and edge helpers.
    EXPECT_EQ(_vzdialenost_od_obrysu({}, 0, 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(_vzdialenost_od_obrysu({{1, 1}, {1, 1}, {1, 1}}, 4, 5), 5.0);
    EXPECT_TRUE(_hrana_je_obrys({{0, 0}, {10, 0}, {10, 10}}, {0, 1}, {10, 1}, 1.0));
    EXPECT_FALSE(_hrana_je_obrys({{0, 0}, {10, 0}, {10, 10}}, {0, 1.01}, {10, 1.01}, 1.0));
}

TEST(MierkaUholnik, ThicknessOfAnEqualAngle)
{
    const Pohlad rez = uloz(uholnik(60, 60, 6, 8, 4), 0.2);
    const Pohlad bok = spoj(obdlznik(20, 100, 420, 112), {L(20, 101.2, 420, 101.2)});
    const std::vector<Pohlad> sk{rez, bok};
    const Rozsahy rz = std::vector<Rozsah>{{0, 0, 12, 12}, {20, 100, 420, 112}};

    auto h = hrubka_uholnika_z_prierezu(sk, 60, std::nullopt, rz);
    ASSERT_TRUE(h.t) << h.dovod.toStdString();
    EXPECT_EQ(*h.t, 6.0);
    EXPECT_EQ(h.zhoda->k, 5.0);
    EXPECT_TRUE(h.dovod.isEmpty());

    h = hrubka_uholnika_z_prierezu(sk, 60, 10.0, rz);
    EXPECT_FALSE(h.t);
    EXPECT_EQ(h.dovod, "prierez vo výkrese nesedí so žiadnym uholníkom L60 z katalógu");
    h = hrubka_uholnika_z_prierezu(sk, 60, 5.0 * 1.005, rz);
    EXPECT_TRUE(h.t) << "exactly 0.5 % from the known scale still fits";
    h = hrubka_uholnika_z_prierezu(sk, 61, std::nullopt, rz);
    EXPECT_EQ(h.dovod, "katalóg nepozná hrúbky uholníka L61 (alebo chýba tabuľka profilov)");
    h = hrubka_uholnika_z_prierezu({obdlznik(0, 0, 10, 5)}, 60, std::nullopt, std::nullopt);
    EXPECT_EQ(h.dovod, "vo výkrese sa nenašiel prierez profilu");

    // A section drawn 2:1 beside views at 1:5: the view-height guard refuses.
    const Pohlad velky = uloz(uholnik(60, 60, 6, 8, 4), 2.0, 0, false, 500, 500);
    const Rozsahy rz2 = std::vector<Rozsah>{{500, 500, 620, 620}, {20, 100, 420, 112}};
    h = hrubka_uholnika_z_prierezu({velky, bok}, 60, std::nullopt, rz2);
    EXPECT_FALSE(h.t);
    EXPECT_TRUE(h.dovod.startsWith("výška pohľadu 12 × mierka 2:1 z prierezu = 6 mm nesedí"))
        << h.dovod.toStdString();
}

TEST(MierkaUholnik, AmbiguousThicknessIsNotGuessed)
{
    // A section drawn tiny (1:10000, sharp corners): the writing noise of its
    // coordinates outweighs the difference between the catalogue thicknesses.
    const Pohlad v_metroch = uloz(uholnik(60, 60, 6, 0, 0), 0.0001);
    const auto h = hrubka_uholnika_z_prierezu({v_metroch}, 60, std::nullopt, std::nullopt);
    EXPECT_FALSE(h.t);
    EXPECT_FALSE(h.zhoda);
    EXPECT_EQ(h.dovod, "hrúbka uholníka sa z prierezu neurčila jednoznačne");

    // At 1:5 only the drawn thickness fits: the others disagree with the legs.
    const auto p = prierez_zo_pohladu(uloz(uholnik(60, 60, 6, 0, 0), 0.2));
    ASSERT_TRUE(p);
    int sediace = 0;
    for (double t : hrubky_rovnoramenneho(60))
        if (zhoda_uholnika(*p, 60, 60, t))
            ++sediace;
    EXPECT_EQ(sediace, 1);
}

// ---------------------------------------------------------------- I, U, hollow

TEST(MierkaProfily, ISectionInBothOrientations)
{
    const Pohlad ipe = i_prierez(200, 100, 5.6, 8.5, 12);
    auto p = prierez_zo_pohladu(uloz(ipe, 0.2));
    ASSERT_TRUE(p);
    auto z = zhoda_i(*p, 200, 100, 5.6, 8.5, 2848.0);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->k, 5.0);
    ASSERT_EQ(z->merania.size(), 5u);
    EXPECT_EQ(z->merania[3].nazov, "pásnica");
    EXPECT_NEAR(z->merania[0].hodnota, 20, 1e-9) << "width first";

    p = prierez_zo_pohladu(uloz(ipe, 0.2, 1));
    ASSERT_TRUE(p);
    z = zhoda_i(*p, 200, 100, 5.6, 8.5, 2848.0);
    ASSERT_TRUE(z) << "flanges vertical";
    EXPECT_NEAR(z->merania[0].hodnota, 40, 1e-9);
    // Sharp corners lose the fillet area: 4 % of area is 2 % of scale, refused.
    p = prierez_zo_pohladu(uloz(i_prierez(200, 100, 5.6, 8.5, 0), 0.2));
    ASSERT_TRUE(p);
    EXPECT_FALSE(zhoda_i(*p, 200, 100, 5.6, 8.5, 2848.0));
    EXPECT_TRUE(zhoda_i(*p, 200, 100, 5.6, 8.5, std::nullopt)) << "without an area the sizes decide";
    // An I offered to the channel matcher is not a channel.
    EXPECT_FALSE(zhoda_u(*p, 200, 100, 5.6, 2848.0));
}

TEST(MierkaProfily, ChannelNeedsItsCatalogueArea)
{
    // UPN200 drawn with parallel flanges of the same area as the sloped ones.
    const double tf = (200.0 - (200.0 * 75.0 - 3220.0) / (75.0 - 8.5)) / 2.0;
    for (int tocky = 0; tocky < 4; ++tocky) {
        const auto p = prierez_zo_pohladu(uloz(u_prierez(200, 75, 8.5, tf), 0.2, tocky));
        ASSERT_TRUE(p);
        const auto z = zhoda_u(*p, 200, 75, 8.5, 3220.0);
        ASSERT_TRUE(z) << tocky;
        EXPECT_EQ(z->k, 5.0);
        EXPECT_EQ(z->merania.size(), 3u);
        EXPECT_FALSE(zhoda_u(*p, 200, 75, 8.5, std::nullopt));
        EXPECT_FALSE(zhoda_u(*p, 200, 75, 8.5, 0.0));
    }
    const auto plny = prierez_zo_pohladu(obdlznik(0, 0, 15, 40));
    ASSERT_TRUE(plny);
    EXPECT_FALSE(zhoda_u(*plny, 200, 75, 8.5, 3220.0)) << "a plain rectangle is no channel";
}

TEST(MierkaProfily, HollowSectionWithoutCatalogueRow)
{
    EXPECT_FALSE(katalog_profilu("RHS100x50x5")) << "the catalogue lists no hollow sections";
    const auto p = prierez_zo_pohladu(uloz(spoj(obdlznik(0, 0, 100, 50), obdlznik(5, 5, 95, 45)), 0.1));
    ASSERT_TRUE(p);
    auto z = zhoda_dutej(*p, 100, 50, 5, std::nullopt);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->k, 10.0);
    ASSERT_EQ(z->merania.size(), 6u);
    EXPECT_EQ(z->merania[2].nazov, "stena 1");
    EXPECT_EQ(z->merania[5].nazov, "stena 4");
    z = zhoda_dutej(*p, 50, 100, 5, std::nullopt);
    ASSERT_TRUE(z) << "the second order pairs the drawn width with b";
    const auto plny = prierez_zo_pohladu(obdlznik(0, 0, 10, 5));
    EXPECT_FALSE(zhoda_dutej(*plny, 100, 50, 5, std::nullopt)) << "no cavity";
}

// ---------------------------------------------------------------- scale finders

TEST(MierkaZPrierezu, ResultsAndTexts)
{
    const section_tuple l60 = profil("L60x6", "L", 60, 60, 6, 6);
    const Pohlad rez = uloz(uholnik(60, 60, 6, 8, 4), 0.2);
    auto r = mierka_z_prierezu({rez}, l60);
    ASSERT_TRUE(r.k) << r.dovod.toStdString();
    EXPECT_EQ(*r.k, 5.0);
    EXPECT_TRUE(r.nasiel);
    EXPECT_EQ(r.popis, "mierka z prierezu L60x6 = 1:5 — prierez v kresbe 60.0×60.0, hrúbka 6.0 mm, 6 "
                       "meraní sedí (hrúbka, r1, r2, výška, šírka), odchýlka 0.00 %");

    EXPECT_EQ(mierka_z_prierezu({rez}, profil("RO60", "RO", 60, 60, 3, 3)), MierkaPrierezu{});
    r = mierka_z_prierezu({spoj(obdlznik(0, 0, 10, 10), obdlznik(2, 2, 8, 8))},
                          profil("IPE200", "I", 200, 100, 5.6, 8.5));
    EXPECT_FALSE(r.nasiel);
    EXPECT_EQ(r.dovod, "vo výkrese sa nenašiel prierez profilu (uzavretý obrys z čiar a oblúkov)");

    // One matching and one mismatching candidate: the mismatch speaks.
    r = mierka_z_prierezu({rez, uloz(uholnik(60, 60, 12, 0, 0), 24.56 / 60.0, 0, false, 100, 0)}, l60);
    EXPECT_FALSE(r.k);
    EXPECT_TRUE(r.nasiel);
    EXPECT_EQ(r.dovod, "prierez v kresbe 24.56 × 24.56 (kreslené jednotky) nesedí s profilom L60x6 v "
                       "žiadnej mierke — mierka z prierezu sa neurčila");

    // Two sections at 1:5 and at 2:1 both match but disagree.
    r = mierka_z_prierezu({rez, uloz(uholnik(60, 60, 6, 8, 4), 2.0, 0, false, 100, 0)}, l60);
    EXPECT_EQ(r.dovod, "prierezy vo výkrese dávajú rôzne mierky — mierka z prierezu sa neurčila");
    EXPECT_TRUE(r.nasiel);

    // A scale off the standard list ends the text with its mark.
    r = mierka_z_prierezu({uloz(uholnik(60, 60, 6, 8, 4), 1.0 / 7.69)}, l60);
    ASSERT_TRUE(r.k);
    EXPECT_NEAR(*r.k, 7.69, 1e-9);
    EXPECT_TRUE(r.popis.endsWith("; neštandardná mierka")) << r.popis.toStdString();
}

TEST(MierkaZPrierezu, ViewHeightGuard)
{
    const Rozsahy rz = std::vector<Rozsah>{{0, 0, 400, 12}, {0, 50, 400, 62}, {0, 100, 319.9, 180}};
    EXPECT_EQ(vysky_pohladov_sedia(rz, {}, 5, {60, 60}), (std::pair<bool, QString>{true, QString()}));
    EXPECT_EQ(vysky_pohladov_sedia(std::nullopt, {}, 5, {60}).first, true);
    EXPECT_EQ(vysky_pohladov_sedia(std::vector<Rozsah>{}, {}, 5, {60}).first, true);
    EXPECT_EQ(vysky_pohladov_sedia(rz, {0, 1, 2}, 5, {60}).first, true) << "every view left out";
    // 320 of 400 is a main view, 319.9 is not.
    const Rozsahy hranica = std::vector<Rozsah>{{0, 0, 400, 12}, {0, 50, 320, 90}};
    EXPECT_FALSE(vysky_pohladov_sedia(hranica, {}, 5, {60}).first);
    // Tolerance at k = 1 against 60: 60.2 fits, 60.35 does not.
    EXPECT_TRUE(vysky_pohladov_sedia(std::vector<Rozsah>{{0, 0, 100, 60.2}}, {}, 1, {60}).first);
    EXPECT_FALSE(vysky_pohladov_sedia(std::vector<Rozsah>{{0, 0, 100, 60.35}}, {}, 1, {60}).first);
    // The message names the first misfit; the sizes appear once, ascending.
    const auto [sedi, dovod] = vysky_pohladov_sedia(rz, {}, 2.5, {60, 60});
    EXPECT_FALSE(sedi);
    EXPECT_EQ(dovod, "výška pohľadu 12 × mierka 1:2.5 z prierezu = 30 mm nesedí s rozmermi profilu (60) — "
                     "prierez je asi kreslený v inej mierke než pohľady");
    EXPECT_TRUE(vysky_pohladov_sedia(rz, {}, 2.5, {100, 50}).second.contains("(50, 100)"));
    // A wide section left out does not make the real views narrow.
    const Rozsahy so_sirokym = std::vector<Rozsah>{{0, 0, 1000, 500}, {0, 600, 400, 612}};
    EXPECT_TRUE(vysky_pohladov_sedia(so_sirokym, {0}, 5, {60}).first);
}

TEST(MierkaZPohladov, HeightsAndThicknessLine)
{
    const section_tuple l60 = profil("L60x6", "L", 60, 60, 6, 6);
    // The worked example: two views 400 x 12 at 1:5, a thickness line in each.
    const Pohlad v1 = spoj(obdlznik(0, 0, 400, 12), {L(0, 1.2, 400, 1.2)});
    const Pohlad v2 = spoj(obdlznik(0, 50, 400, 62), {L(0, 60.8, 400, 60.8, plochy_dxf::DASHED)});
    const Rozsahy rz = std::vector<Rozsah>{{0, 0, 400, 12}, {0, 50, 400, 62}};
    auto r = mierka_z_pohladov({v1, v2}, rz, l60);
    ASSERT_TRUE(r.k) << r.dovod.toStdString();
    EXPECT_EQ(*r.k, 5.0);
    EXPECT_EQ(r.popis, "mierka z pohľadov L60x6 = 1:5 — výšky 2 hlavných pohľadov sú rozmery profilu, "
                       "čiara hrúbky sedí v 2 pohľade");

    EXPECT_EQ(mierka_z_pohladov({v1, v2}, rz, profil("UPN200", "U", 200, 75, 8.5, 11.5)), Mierka{});
    EXPECT_EQ(mierka_z_pohladov({v1}, rz, l60), Mierka{}) << "views and extents differ in number";
    r = mierka_z_pohladov({v1}, std::vector<Rozsah>{{0, 0, 400, 12}}, l60);
    EXPECT_EQ(r.dovod, "vo výkrese sú menej ako dva hlavné pohľady na určenie mierky z ich výšky");

    // A tick at the left edge gives the level; 0.002 w away it does not.
    const Pohlad tick = spoj(obdlznik(0, 50, 400, 62), {L(0, 50, 0, 51.2)});
    r = mierka_z_pohladov({obdlznik(0, 0, 400, 12), tick}, rz, l60);
    EXPECT_TRUE(r.k);
    const Pohlad odtick = spoj(obdlznik(0, 50, 400, 62), {L(0.8, 50, 0.8, 51.2)});
    r = mierka_z_pohladov({obdlznik(0, 0, 400, 12), odtick}, rz, l60);
    EXPECT_EQ(r.dovod, "výšky pohľadov a čiara hrúbky nesedia s profilom L60x6 v žiadnej bežnej mierke");

    // Thickness-line tolerance at 1.2 drawn: 0.007 off counts, 0.008 does not.
    const auto s_ciarou = [&](double y) {
        return mierka_z_pohladov({spoj(obdlznik(0, 0, 400, 12), {L(0, y, 400, y)}), obdlznik(0, 50, 400, 62)},
                                 rz, l60);
    };
    EXPECT_TRUE(s_ciarou(1.207).k);
    EXPECT_FALSE(s_ciarou(1.208).k);

    // An unequal angle must show both legs.
    const section_tuple l100 = profil("L100x50x5", "L", 100, 50, 5, 5);
    const Rozsahy rz2 = std::vector<Rozsah>{{0, 0, 400, 20}, {0, 50, 400, 60}};
    r = mierka_z_pohladov({spoj(obdlznik(0, 0, 400, 20), {L(0, 1, 400, 1)}), obdlznik(0, 50, 400, 60)}, rz2,
                          l100);
    ASSERT_TRUE(r.k);
    EXPECT_EQ(*r.k, 5.0);
    const Rozsahy rz3 = std::vector<Rozsah>{{0, 0, 400, 20}, {0, 50, 400, 70}};
    r = mierka_z_pohladov({spoj(obdlznik(0, 0, 400, 20), {L(0, 1, 400, 1)}), obdlznik(0, 50, 400, 70)}, rz3,
                          l100);
    EXPECT_FALSE(r.k);
}

TEST(MierkaZProfilu, LengthCheckConfirmsOrRefuses)
{
    const section_tuple l60 = profil("L60x6", "L", 60, 60, 6, 6);
    const Pohlad rez = uloz(uholnik(60, 60, 6, 8, 4), 0.2);
    const auto s_dlzkou = [&](double sirka) {
        const Pohlad bok = spoj(obdlznik(0, 100, sirka, 112), {L(0, 101.2, sirka, 101.2)});
        const Rozsahy rz = std::vector<Rozsah>{{0, 0, 12, 12}, {0, 100, sirka, 112}};
        return mierka_z_profilu({rez, bok}, rz, l60, 2050.0);
    };
    auto r = s_dlzkou(410.2);
    ASSERT_TRUE(r.k) << r.dovod.toStdString();
    EXPECT_TRUE(r.popis.endsWith("; kreslená dĺžka 2051.0 sedí s L=2050 z popisu")) << r.popis.toStdString();
    r = s_dlzkou(411.0);
    EXPECT_FALSE(r.k);
    EXPECT_EQ(r.dovod, "mierka 1:5 z profilu L60x6 nesedí s dĺžkou z popisu: kreslená dĺžka 2055.0 ≠ "
                       "L=2050 — mierka sa neprijala");
    r = s_dlzkou(410.5); // 2052.5: within 0.5 + 2.05 mm
    EXPECT_TRUE(r.k);

    // No length: the method text stays as it is.
    r = mierka_z_profilu({rez}, std::nullopt, l60, std::nullopt);
    ASSERT_TRUE(r.k);
    EXPECT_FALSE(r.popis.contains("kreslená dĺžka"));
    // A tube: neither method applies.
    EXPECT_EQ(mierka_z_profilu({rez}, std::nullopt, profil("RO60", "RO", 60, 60, 3, 3)), Mierka{});
    // No section at all: the view heights decide.
    const Pohlad v1 = spoj(obdlznik(0, 0, 410.2, 12), {L(0, 1.2, 410.2, 1.2)});
    const Pohlad v2 = obdlznik(0, 50, 410.2, 62);
    r = mierka_z_profilu({v1, v2}, std::vector<Rozsah>{{0, 0, 410.2, 12}, {0, 50, 410.2, 62}}, l60, 2050.0);
    ASSERT_TRUE(r.k);
    EXPECT_TRUE(r.popis.startsWith("mierka z pohľadov"));
    // A section found but not matching stops the search.
    r = mierka_z_profilu({uloz(uholnik(60, 60, 12, 0, 0), 0.3), v1, v2},
                         std::vector<Rozsah>{{0, 0, 18, 18}, {0, 0, 410.2, 12}, {0, 50, 410.2, 62}}, l60,
                         2050.0);
    EXPECT_FALSE(r.k);
    EXPECT_TRUE(r.dovod.startsWith("prierez v kresbe")) << r.dovod.toStdString();
    // Neither method finds anything: the reason of the sections stays.
    r = mierka_z_profilu({obdlznik(0, 0, 10, 10)}, std::vector<Rozsah>{{0, 0, 10, 10}}, l60);
    EXPECT_EQ(r.dovod, "vo výkrese sú menej ako dva hlavné pohľady na určenie mierky z ich výšky");
}

// ---------------------------------------------------------------- the part record's radius

TEST(MierkaKatalog, AngleRecordTakesTheCatalogueRootRadius)
{
    dxf_diery::detail::vycisti_cache_polomerov();
    auto p = dxf_diery::prierez("L60x6");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->r, 9.0) << "without the catalogue: 1.5 t";
    pripoj_katalog_uholnika();
    p = dxf_diery::prierez("L60x6");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->r, 8.0);

    dxf_diery::Vysledok r("A1", 1, "L60x6", 1000);
    r.kod = p->kod;
    r.h = p->h, r.b = p->b, r.tw = p->tw, r.tf = p->tf, r.r = p->r;
    const QStringList riadky = dxf_diery::nc1_text(r).split('\n');
    bool nasiel = false;
    for (const QString &l : riadky)
        if (l.trimmed() == "8.00")
            nasiel = true;
    EXPECT_TRUE(nasiel) << dxf_diery::nc1_text(r).toStdString();
}
