// Bevels, heel notches, face outlines, flange extents, tube ends, saddles and
// the cut records of views.
#include "pomocne.h"
#include "readers/common/dxf_diery_kontura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace test_pohlad;
using rezy::BodObrysu;

using rezy::Usecka;

namespace {

BodObrysu B(double x, double y, double r = 0.0)
{
    return BodObrysu{x, y, r, std::nullopt};
}

std::string text(const rezy::Obrys &o)
{
    std::ostringstream os;
    for (const BodObrysu &b : o) {
        os << "(" << b.x << ", " << b.y << ", " << b.r;
        if (b.ukos)
            os << ", " << *b.ukos;
        os << ") ";
    }
    return os.str();
}

::testing::AssertionResult rovnake(const std::optional<rezy::Obrys> &a, const rezy::Obrys &b,
                                   double eps = 1e-6)
{
    if (!a)
        return ::testing::AssertionFailure() << "no outline, expected " << text(b);
    bool ok = a->size() == b.size();
    for (std::size_t i = 0; ok && i < a->size(); ++i) {
        const BodObrysu &p = (*a)[i], &q = b[i];
        ok = std::abs(p.x - q.x) <= eps && std::abs(p.y - q.y) <= eps && std::abs(p.r - q.r) <= eps &&
             p.ukos.has_value() == q.ukos.has_value() && (!p.ukos || std::abs(*p.ukos - *q.ukos) <= eps);
    }
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual:   " << text(*a) << "\n  expected: " << text(b);
}

std::vector<Usecka> obdlznik_u(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
}

const rezy::PrevodX FX = [](double x) -> std::optional<double> { return x; };
const rezy::PrevodY FY = [](double y) { return y; };
const PrevodYMoze FYM = [](double y) -> std::optional<double> { return y; };

} // namespace

TEST(EdgeBevels, SecondEdgeOfABevel)
{
    const rezy::Obrys plech{B(0, 0), B(100, 0), B(100, 50), B(0, 50)};
    auto r = _ukos_hrany({91, 0, 91, 50}, plech, 1.0, 10.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, 1);
    EXPECT_NEAR(r->second, 9.0, 1e-12);
    r = _ukos_hrany({91, 50, 91, 0}, plech, 1.0, 10.0); // direction does not matter
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, 1);
    EXPECT_TRUE(_ukos_hrany({89.6, 0, 89.6, 50}, plech, 1.0, 10.0));    // 10.4 deep
    EXPECT_FALSE(_ukos_hrany({89.4, 0, 89.4, 50}, plech, 1.0, 10.0));   // 10.6 > 10.5
    EXPECT_FALSE(_ukos_hrany({99.99, 0, 99.99, 50}, plech, 1.0, 10.0)); // on the edge
    EXPECT_FALSE(_ukos_hrany({105, 0, 105, 50}, plech, 1.0, 10.0));     // outside
    EXPECT_FALSE(_ukos_hrany({91, 0, 91, 49.9}, plech, 1.0, 10.0));     // stops short
    EXPECT_FALSE(_ukos_hrany({91, 0, 91, 0}, plech, 1.0, 10.0));
    EXPECT_FALSE(_ukos_hrany({91, 0, 91, 50}, rezy::Obrys{B(0, 0), B(100, 0)}, 1.0, 10.0));
    // the previous edge an arc: not this edge
    EXPECT_FALSE(
        _ukos_hrany({91, 0, 91, 50}, rezy::Obrys{B(0, 0, 80), B(100, 0), B(100, 50), B(0, 50)}, 1.0, 10.0));
    // scale: 4.5 drawn units at 2 mm per unit is 9 mm
    EXPECT_TRUE(_ukos_hrany({95.5, 0, 95.5, 50}, plech, 2.0, 10.0));
    EXPECT_FALSE(_ukos_hrany({94.5, 0, 94.5, 50}, plech, 2.0, 10.0));
    // a narrow strip: the lower edge index wins
    r = _ukos_hrany({0, 2.5, 100, 2.5}, rezy::Obrys{B(0, 0), B(100, 0), B(100, 5), B(0, 5)}, 1.0, 10.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, 0);
}

TEST(HeelNotches, NotchesStandingOnTheHeelLine)
{
    const rezy::Obrys leg{B(0, 0), B(500, 0), B(500, 60), B(0, 60)};
    const Box box{0, 500, 0, 60};
    std::vector<Usecka> ciary{{0, 6, 500, 6},     {100, 6, 100, 20}, {140, 20, 140, 6.01},
                              {100, 20, 140, 20}, {0, 54, 500, 54},  {300, 54, 300.2, 40},
                              {320, 40, 320, 54}, {300, 40, 320, 40}};
    auto [o, zvysne] = _zarezy_pri_pate(leg, ciary, box, 1.0, 6.0);
    EXPECT_TRUE(rovnake(o, {B(0, 0), B(100, 0), B(100, 20), B(140, 20), B(140, 0), B(500, 0), B(500, 60),
                            B(320, 60), B(320, 40), B(300.1, 40), B(300.1, 60), B(0, 60)}));
    EXPECT_EQ(zvysne, (std::vector<Usecka>{{0, 6, 500, 6}, {0, 54, 500, 54}}));

    // no heel line: nothing; no bottom line: nothing
    std::vector<Usecka> bez_paty(ciary.begin() + 1, ciary.begin() + 4);
    std::tie(o, zvysne) = _zarezy_pri_pate(leg, bez_paty, box, 1.0, 6.0);
    EXPECT_EQ(o, leg);
    EXPECT_EQ(zvysne, bez_paty);
    std::vector<Usecka> bez_dna(ciary.begin(), ciary.begin() + 3);
    std::tie(o, zvysne) = _zarezy_pri_pate(leg, bez_dna, box, 1.0, 6.0);
    EXPECT_EQ(o, leg);
    EXPECT_EQ(zvysne, bez_dna);

    // three verticals of one depth make two notches sharing the middle one
    std::vector<Usecka> tri{{0, 6, 500, 6},    {100, 6, 100, 20},  {140, 6, 140, 20},
                            {180, 6, 180, 20}, {100, 20, 140, 20}, {140, 20, 180, 20}};
    std::tie(o, zvysne) = _zarezy_pri_pate(leg, tri, box, 1.0, 6.0);
    EXPECT_TRUE(rovnake(o, {B(0, 0), B(100, 0), B(100, 20), B(140, 20), B(140, 0), B(140, 0), B(140, 20),
                            B(180, 20), B(180, 0), B(500, 0), B(500, 60), B(0, 60)}));
    EXPECT_EQ(zvysne.size(), 1u);

    // a notch reaching the end of the heel edge is not inserted
    std::vector<Usecka> na_konci{{0, 6, 500, 6}, {0.01, 6, 0.01, 20}, {40, 6, 40, 20}, {0, 20, 40, 20}};
    std::tie(o, zvysne) = _zarezy_pri_pate(leg, na_konci, box, 1.0, 6.0);
    EXPECT_EQ(o, leg);
    EXPECT_EQ(zvysne, na_konci);
    // a vertical ending on the outer side of the heel line does not stand on it
    std::vector<Usecka> von{{0, 6, 500, 6}, {100, 6, 100, 2}, {140, 6, 140, 2}, {100, 2, 140, 2}};
    std::tie(o, zvysne) = _zarezy_pri_pate(leg, von, box, 1.0, 6.0);
    EXPECT_EQ(o, leg);
}

TEST(FaceOutline, PlateBevels)
{
    const Box box{0, 100, 0, 50};
    std::vector<PoznamkaUkosu> poz;
    auto segs = obdlznik_u(0, 0, 100, 50);
    auto o = _kontura(segs, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {});
    EXPECT_TRUE(rovnake(o, {B(0, 0), B(100, 0), B(100, 50), B(0, 50)}));
    EXPECT_TRUE(poz.empty());

    auto s = segs;
    s.push_back({91, 0, 91, 50});
    o = _kontura(s, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {});
    EXPECT_TRUE(rovnake(o, {B(0, 0), BodObrysu{100, 0, 0, 41.99}, B(100, 50), B(0, 50)}));
    ASSERT_EQ(poz.size(), 1u);
    EXPECT_EQ(poz[0].druh, QStringLiteral("info"));
    EXPECT_EQ(poz[0].text,
              QStringLiteral("úkos hrany x 100, y 0–50: 41.99° cez celú hrúbku 10 (plná čiara 9.0 mm "
                             "od hrany — skosená strana k pozorovateľovi) → AK 4./5. stĺpec"));

    // dashed: the far side
    poz.clear();
    o = _kontura(segs, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {{91, 0, 91, 50}});
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(*(*o)[1].ukos, -41.99);
    ASSERT_EQ(poz.size(), 1u);
    EXPECT_TRUE(
        poz[0].text.contains(QStringLiteral("čiarkovaná čiara 9.0 mm od hrany — skosená strana odvrátená")));

    // 45 degrees on a 5 mm plate reads "45"
    poz.clear();
    s = segs;
    s.push_back({95, 0, 95, 50});
    o = _kontura(s, {}, box, "B", 5.0, FX, FY, 1.0, false, 1, &poz, {});
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(*(*o)[1].ukos, 45.0);
    EXPECT_TRUE(poz[0].text.contains(QStringLiteral(": 45° cez celú hrúbku 5 (")));

    // solid and dashed on one edge: a warning, no bevel there; another edge still bevelled
    poz.clear();
    s = segs;
    s.push_back({91, 0, 91, 50});
    s.push_back({0, 44, 100, 44});
    o = _kontura(s, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {{93, 0, 93, 50}});
    ASSERT_TRUE(o);
    EXPECT_FALSE((*o)[1].ukos);
    EXPECT_TRUE((*o)[2].ukos);
    ASSERT_EQ(poz.size(), 2u);
    EXPECT_EQ(poz[0].druh, QStringLiteral("varovanie"));
    EXPECT_EQ(poz[0].text,
              QStringLiteral("hrana x 100, y 0–50: 2 čiary úkosu (z oboch strán?) — hĺbky z pohľadu "
                             "nejednoznačné, v NC1 bez úkosu, skosenie podľa výkresu"));
    EXPECT_EQ(poz[1].druh, QStringLiteral("info"));
    EXPECT_TRUE(poz[1].text.startsWith(QStringLiteral("úkos hrany x 0–100, y 50: ")));

    // an inner line that is no bevel edge: no outline
    s = segs;
    s.push_back({91, 0, 91, 50});
    s.push_back({30, 20, 40, 20});
    EXPECT_FALSE(_kontura(s, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {}));
    // a dashed line that is no bevel edge is ignored
    EXPECT_TRUE(_kontura(segs, {}, box, "B", 10.0, FX, FY, 1.0, false, 1, &poz, {{30, 20, 40, 20}}));
    // without a note list any inner line gives nothing
    s = segs;
    s.push_back({91, 0, 91, 50});
    EXPECT_FALSE(_kontura(s, {}, box, "B", 10.0, FX, FY, 1.0, false));
}

TEST(FaceOutline, AngleLegLinesAndPlaceTexts)
{
    const Box box{0, 300, 0, 60};
    auto segs = obdlznik_u(0, 0, 300, 60);
    auto s = segs;
    s.push_back({0, 5, 300, 5});       // the heel line
    s.push_back({100, 20, 100, 25.5}); // a hole mark 5.5 long
    EXPECT_TRUE(_kontura(s, {}, box, "L", 5.0, FX, FY, 1.0, false));
    s.back() = {100, 20, 100, 25.6};
    EXPECT_FALSE(_kontura(s, {}, box, "L", 5.0, FX, FY, 1.0, false));
    s.back() = {100, 20, 110, 30};
    EXPECT_FALSE(_kontura(s, {}, box, "L", 5.0, FX, FY, 1.0, false));
    // an angle with a note list gets no bevels
    std::vector<PoznamkaUkosu> poz;
    s = segs;
    s.push_back({0, 5, 300, 5});
    auto o = _kontura(s, {}, box, "L", 5.0, FX, FY, 1.0, false, 1, &poz, {});
    ASSERT_TRUE(o);
    EXPECT_TRUE(poz.empty());

    // place text with real ends 731.67 / 731.66 and an end without real x
    const Box b2{0, 100, 0, 50};
    auto p = obdlznik_u(0, 0, 100, 50);
    p.push_back({91, 0, 91, 50});
    const rezy::PrevodX posun = [](double x) -> std::optional<double> {
        return x == 100 ? 731.67 : x + 631.66;
    };
    poz.clear();
    _kontura(p, {}, b2, "B", 10.0, posun, FY, 1.0, false, 1, &poz, {});
    ASSERT_FALSE(poz.empty());
    EXPECT_TRUE(poz[0].text.startsWith(QStringLiteral("úkos hrany x 731.7, y 0–50: ")))
        << poz[0].text.toStdString();
    const rezy::PrevodX bez = [](double x) -> std::optional<double> {
        if (x > 99)
            return std::nullopt;
        return x;
    };
    poz.clear();
    EXPECT_FALSE(_kontura(p, {}, b2, "B", 10.0, bez, FY, 1.0, false, 1, &poz, {}));
    ASSERT_EQ(poz.size(), 1u);
    EXPECT_TRUE(poz[0].text.startsWith(QStringLiteral("úkos hrany ?: ")));
}

TEST(FlangeExtents, OverallAndStretches)
{
    const std::vector<Usecka> segs{{50, 10, 400, 10}, {450, 10, 1000, 10}, {0, 190, 1000, 190},
                                   {0, 0, 0, 200},    {0, 10.7, 30, 10.7}, {20, 10.5, 25, 10.6}};
    Pasnice r = rozsah_pasnic(segs, FX, FYM, 200, 10);
    EXPECT_EQ(r.u, (RozsahX{50, 1000}));
    EXPECT_EQ(r.o, (RozsahX{0, 1000}));
    r = rozsah_pasnic(segs, FX, FYM, 200, 10, 0.6);
    EXPECT_TRUE(rozsah_pasnic({{0, 10.6, 30, 10.6}}, FX, FYM, 200, 10).u); // the bound itself counts
    EXPECT_TRUE(rozsah_pasnic({{0, 50, 30, 50}}, FX, FYM, 200, 10).empty());
    // an end that cannot be placed drops the whole segment
    const rezy::PrevodX bez = [](double x) -> std::optional<double> {
        if (x > 900)
            return std::nullopt;
        return x;
    };
    r = rozsah_pasnic(segs, bez, FYM, 200, 10);
    EXPECT_EQ(r.u, (RozsahX{50, 400}));
    EXPECT_FALSE(r.o);

    PasniceUseky u =
        useky_pasnic({{0, 10, 100, 10}, {100.04, 10, 200, 10}, {200.06, 10, 300, 10}}, FX, FYM, 200, 10);
    EXPECT_EQ(u.u, (std::vector<RozsahX>{{0, 200}, {200.06, 300}}));
    EXPECT_FALSE(u.o);
    // pieces at the two sides of a break are one stretch
    u = useky_pasnic(
        {{0, 10, 299.97, 10}, {350.02, 10, 500, 10}, {0, 190, 300, 190}, {350.05, 190, 500, 190}}, FX, FYM,
        200, 10, {300, 350, 777});
    EXPECT_EQ(u.u, (std::vector<RozsahX>{{0, 500}}));
    EXPECT_EQ(u.o, (std::vector<RozsahX>{{0, 300}, {350.05, 500}}));
    // the same edge twice is one stretch; a stretch that cannot be placed is dropped whole
    u = useky_pasnic({{0, 10, 100, 10}, {100, 10, 0, 10}, {950, 10, 990, 10}}, FX, FYM, 200, 10);
    EXPECT_EQ(u.u, (std::vector<RozsahX>{{0, 100}, {950, 990}}));
    u = useky_pasnic({{0, 10, 100, 10}, {850, 10, 990, 10}}, bez, FYM, 200, 10);
    EXPECT_EQ(u.u, (std::vector<RozsahX>{{0, 100}}));
}

TEST(TubeEnds, ShellLines)
{
    auto r = _konce_rury({{0, 0, 1000, 0}, {0.049, 60, 1010, 60}}, 0, 60);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first->typ, QStringLiteral("rovny"));
    EXPECT_NEAR(r->first->sklon, 0.049 / 60, 1e-12);
    EXPECT_EQ(r->second->typ, QStringLiteral("sikmy"));
    EXPECT_EQ(r->second->x_dole, 1000.0);
    EXPECT_EQ(r->second->x_hore, 1010.0);
    EXPECT_EQ(*r->second->body, (rezy::Obrys{B(1000, 0), B(1010, 60)}));
    r = _konce_rury({{0, 0, 1000, 0}, {0.05, 60, 1000, 60}}, 0, 60);
    EXPECT_EQ(r->first->typ, QStringLiteral("sikmy"));
    // pieces and reversed lines count by their extreme x
    r = _konce_rury({{500, 0, 1000, 0}, {400, 0, 10, 0}, {1000, 60, 10, 60}}, 0, 60);
    EXPECT_EQ(r->first->x_dole, 10.0);
    EXPECT_EQ(r->second->x_dole, 1000.0);
    // one shell only, short strokes and lines leaving the edge: nothing
    EXPECT_FALSE(_konce_rury({{0, 0, 1000, 0}}, 0, 60));
    EXPECT_FALSE(_konce_rury({{0, 0, 1000, 0}, {5, 60, 6, 60}}, 0, 60));
    EXPECT_FALSE(_konce_rury({{0, 0, 1000, 0}, {0, 60, 1000, 60.06}}, 0, 60));
    EXPECT_FALSE(_konce_rury({{0, 0, 1000, 0}}, 0, 0));
}

namespace {

// The end curve of a tube (radius 30, axis at y 30) fitted to a tube of
// radius R2 whose centre lies at cx, drawn as n chords.
std::vector<Usecka> krivka(double cx, double R2, int n, bool vpravo = true)
{
    std::vector<Usecka> out;
    auto x = [&](double y) {
        const double d = std::sqrt(R2 * R2 - (y - 30) * (y - 30));
        return vpravo ? cx - d : cx + d;
    };
    for (int i = 0; i < n; ++i) {
        const double ya = 60.0 * i / n, yb = 60.0 * (i + 1) / n;
        out.push_back({x(ya), ya, x(yb), yb});
    }
    return out;
}

} // namespace

TEST(SaddleCircles, FittedToChords)
{
    const double cx = 1000 + std::sqrt(1600.0 - 900.0);
    std::vector<Usecka> segs{{0, 0, 1000, 0}, {0, 60, 1000, 60}, {0, 0, 0, 60}};
    auto s = segs;
    const auto k = krivka(cx, 40, 10);
    s.insert(s.end(), k.begin(), k.end());
    auto [l, p] = _sedlo_z_krivky(s, 0, 1000, 0, 60);
    EXPECT_FALSE(l); // a square end gives no point
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, cx, 1e-3);
    EXPECT_NEAR(p->R, 40.0, 1e-3);

    // 3 chords are too few points
    s = segs;
    const auto k3 = krivka(cx, 40, 3);
    s.insert(s.end(), k3.begin(), k3.end());
    EXPECT_FALSE(_sedlo_z_krivky(s, 0, 1000, 0, 60).second);
    // a convex (rounded) end: centre on the material's side
    s = segs;
    const auto kv = krivka(1000 - 40, 40, 10, false);
    s.insert(s.end(), kv.begin(), kv.end());
    EXPECT_FALSE(_sedlo_z_krivky(s, 0, 1000, 0, 60).second);
    // a circle smaller than the tube
    s = {{0, 0, 1000, 0}, {0, 60, 1000, 60}};
    for (int i = 0; i < 10; ++i) {
        const double a = -1.0 + i * 0.2, b = a + 0.2;
        s.push_back(
            {1000 + 25 * std::cos(a), 30 + 25 * std::sin(a), 1000 + 25 * std::cos(b), 30 + 25 * std::sin(b)});
    }
    EXPECT_FALSE(_sedlo_z_krivky(s, 0, 1000, 0, 60).second);
}

// ------------------------------------------------------------- cut records

namespace {

const QString ANS = QStringLiteral("_ANS0001_");

Pohlad_ pohlad(std::vector<Prvok> e, bool obluky_diery = true)
{
    PamatBlokov d;
    d.pridaj(ANS, std::move(e));
    return Pohlad_(d, zaznam(QStringLiteral("1"), {}, {}), ANS, obluky_diery);
}

using Posun = std::optional<std::vector<std::optional<double>>>;

} // namespace

TEST(CutRecord, Plate)
{
    const Pohlad_ p = pohlad(obdlznik(20, 0, 320, 100));
    const Zaznam z = _zaznam_rezu("1", p, "v", std::nullopt, std::nullopt, "B", 10.0, 100.0);
    EXPECT_EQ(z.vid, QStringLiteral("1"));
    EXPECT_EQ(z.ref, QStringLiteral("dole"));
    EXPECT_EQ(z.H, 100.0);
    EXPECT_EQ(z.konce[0].typ, QStringLiteral("rovny"));
    EXPECT_EQ(z.konce[0].x_dole, 0.0);
    EXPECT_EQ(z.konce[1].typ, QStringLiteral("rovny"));
    EXPECT_EQ(z.konce[1].x_hore, 300.0);
    EXPECT_EQ(z.konce[1].dx, 0.0);
    EXPECT_EQ(z.hrany, (std::vector<double>{300, 300, 0, 0}));
    EXPECT_FALSE(z.sedlo);
    EXPECT_FALSE(z.sedla[0] || z.sedla[1]);
    EXPECT_EQ(z.obluky, 0);
    EXPECT_TRUE(z.pasnice.empty());
    EXPECT_TRUE(rovnake(z.obrys, {B(0, 0), B(300, 0), B(300, 100), B(0, 100)}));

    // measured from the top: the outline is mirrored and still starts low left
    const Pohlad_ q =
        pohlad({L(0, 0, 300, 0, "LE_ALL"), L(300, 0, 300, 80, "LE_ALL"), L(300, 80, 280, 100, "LE_ALL"),
                L(280, 100, 0, 100, "LE_ALL"), L(0, 100, 0, 0, "LE_ALL")});
    const Zaznam h = _zaznam_rezu("2", q, "v", QStringLiteral("hore"), std::nullopt, "B", 10.0, 100.0);
    EXPECT_EQ(h.ref, QStringLiteral("hore"));
    EXPECT_TRUE(rovnake(h.obrys, {B(0, 0), B(280, 0), B(300, 20), B(300, 100), B(0, 100)}));
    // a plate view with an inner line (no note list here): no outline
    auto e = obdlznik(0, 0, 300, 100);
    e.push_back(L(291, 0, 291, 100, "LE_ALL"));
    EXPECT_FALSE(_zaznam_rezu("3", pohlad(e), "v", std::nullopt, std::nullopt, "B", 10.0, 100.0).obrys);
}

TEST(CutRecord, AngleLegWithHeelNotchAndSlantedEnd)
{
    // leg 60 high, heel line at 6 from the bottom, a notch 40 wide and 14 deep
    // from the heel; the right end cut slanted from x 480 (bottom) to 500 (top)
    std::vector<Prvok> e{L(0, 0, 480, 0, "LE_ALL"),    L(480, 0, 500, 60, "LE_ALL"),
                         L(500, 60, 0, 60, "LE_ALL"),  L(0, 60, 0, 0, "LE_ALL"),
                         L(0, 6, 482, 6, "LE_ALL"),    L(100, 6, 100, 20, "LE_ALL"),
                         L(140, 20, 140, 6, "LE_ALL"), L(100, 20, 140, 20, "LE_ALL")};
    const Pohlad_ p = pohlad(e);
    EXPECT_TRUE(p.tvar.contains(QStringLiteral("šikmá čiara v obryse")));
    const Zaznam z = _zaznam_rezu("1", p, "v", QStringLiteral("dole"), std::nullopt, "L", 6.0, 60.0);
    EXPECT_TRUE(rovnake(
        z.obrys, {B(0, 0), B(100, 0), B(100, 20), B(140, 20), B(140, 0), B(480, 0), B(500, 60), B(0, 60)}));
    EXPECT_EQ(z.konce[0].typ, QStringLiteral("rovny"));
    EXPECT_EQ(z.konce[1].typ, QStringLiteral("sikmy"));
    EXPECT_EQ(z.konce[1].x_dole, 480.0);
    EXPECT_EQ(z.konce[1].x_hore, 500.0);
    ASSERT_TRUE(z.konce[1].dx);
    EXPECT_NEAR(*z.konce[1].dx, 20.0, 1e-12);
    // the notch verticals and the slanted end are edges across the height
    EXPECT_EQ(z.hrany, (std::vector<double>{480, 500, 0, 0, 100, 100, 140, 140}));
}

TEST(CutRecord, WebViewWithFlangeExtentsAndBreaks)
{
    // I 200 (tf 10) web view 0..1200 drawn with breaks 300/350 and 700/760;
    // the bottom flange is cut back at the left end to x 50
    std::vector<Prvok> e;
    for (auto [a, c] : {std::pair{0.0, 300.0}, {350.0, 700.0}, {760.0, 1200.0}}) {
        e.push_back(L(a, 0, c, 0, "LE_ALL"));
        e.push_back(L(a, 200, c, 200, "LE_ALL"));
        e.push_back(L(std::max(a, 50.0), 10, c, 10, "LE_ALL"));
        e.push_back(L(a, 190, c, 190, "LE_ALL"));
    }
    e.push_back(L(0, 10, 0, 200, "LE_ALL"));
    e.push_back(L(0, 10, 50, 0, "LE_ALL"));
    e.push_back(L(1200, 0, 1200, 200, "LE_ALL"));
    e.push_back(L(320, 0, 320, 200, "LE_HIDDEN")); // inside a break gap, not outline anyway
    for (double x : {300.0, 350.0, 700.0, 760.0})
        e.push_back(cik_cak(x, 0, 200));
    const Pohlad_ p = pohlad(e);
    const Posun posuny{{0.0, 1100.0, 2800.0}};
    const Zaznam z = _zaznam_rezu("3", p, "v", QStringLiteral("dole"), posuny, "I", 10.0, 200.0);
    ASSERT_TRUE(z.pasnice.u && z.pasnice.o);
    EXPECT_EQ(*z.pasnice.u, (RozsahX{50, 4000}));
    EXPECT_EQ(*z.pasnice.o, (RozsahX{0, 4000}));
    EXPECT_FALSE(z.obrys);
    EXPECT_EQ(z.konce[1].x_dole, 4000.0);
    EXPECT_EQ(z.hrany, (std::vector<double>{0, 0, 0, 50, 4000, 4000}));

    // a stretch without shift: its edge x is left out and an end there reads 0.0
    const Zaznam bez = _zaznam_rezu("3", p, "v", QStringLiteral("dole"), Posun{{0.0, 1100.0, std::nullopt}},
                                    "I", 10.0, 200.0);
    EXPECT_EQ(bez.hrany, (std::vector<double>{0, 0, 0, 50}));
    EXPECT_EQ(bez.konce[1].x_dole, 0.0);
    EXPECT_FALSE(bez.konce[1].dx);
    EXPECT_EQ(*bez.pasnice.u, (RozsahX{50, 1800}));

    // other codes and faces have no flange extents
    EXPECT_TRUE(_zaznam_rezu("3", p, "p", std::nullopt, posuny, "I", 10.0, 200.0).pasnice.empty());
    EXPECT_TRUE(_zaznam_rezu("3", p, "v", std::nullopt, posuny, "L", 10.0, 200.0).pasnice.empty());
}

TEST(CutRecord, TubeWithSaddleEnd)
{
    // tube 60 (R 30) from x 0 to 1000; the right end fits a tube of radius 40
    const double cx = 1000 + std::sqrt(1600.0 - 900.0);
    const double a = std::acos((cx - 1000) / 40.0) * 180.0 / 3.14159265358979323846;
    std::vector<Prvok> e{L(0, 0, 1000, 0, "LE_ALL"), L(0, 60, 1000, 60, "LE_ALL"), L(0, 0, 0, 60, "LE_ALL"),
                         ARC(cx, 30, 40, 180 - a, 180 + a, "LE_ALL")};
    Pohlad_ p = pohlad(e, false);
    EXPECT_NEAR(p.x1, 1000.0, 1e-9);
    p.sedlo = true;
    Zaznam z = _zaznam_rezu("1", p, "v", QStringLiteral("dole"), std::nullopt, "RO", 0.0, 60.0);
    EXPECT_TRUE(z.sedlo);
    EXPECT_FALSE(z.sedla[0]);
    ASSERT_TRUE(z.sedla[1]);
    const SedloKruh s = std::get<SedloKruh>(*z.sedla[1]);
    EXPECT_NEAR(s.x, cx, 1e-9);
    EXPECT_EQ(s.R, 40.0);
    EXPECT_EQ(z.obluky, 1);
    EXPECT_EQ(z.konce[1].typ, QStringLiteral("rovny")); // the shell lines end square in this view
    EXPECT_FALSE(z.obrys);

    // the same view without the saddle flag has no saddles
    p.sedlo = false;
    z = _zaznam_rezu("1", p, "v", QStringLiteral("dole"), std::nullopt, "RO", 0.0, 60.0);
    EXPECT_FALSE(z.sedla[1]);

    // an arc whose middle direction is 150 degrees is no saddle arc; the
    // chords of the end curve then give the circle
    std::vector<Prvok> f{L(0, 0, 1000, 0, "LE_ALL"), L(0, 60, 1000, 60, "LE_ALL"), L(0, 0, 0, 60, "LE_ALL"),
                         ARC(cx, 30, 40, 150 - 5, 150 + 5, "LE_ALL")};
    for (const Usecka &u : krivka(cx, 40, 10))
        f.push_back(L(u.x1, u.y1, u.x2, u.y2, "LE_ALL"));
    p = pohlad(f, false);
    p.sedlo = true;
    z = _zaznam_rezu("1", p, "v", QStringLiteral("dole"), std::nullopt, "RO", 0.0, 60.0);
    ASSERT_TRUE(z.sedla[1]);
    EXPECT_NEAR(std::get<SedloKruh>(*z.sedla[1]).x, cx, 1e-3);
    EXPECT_NEAR(std::get<SedloKruh>(*z.sedla[1]).R, 40.0, 1e-3);
}

TEST(CutRecord, EmptyOutlineAndShapedEndFromTheTop)
{
    // no outline segments (everything on another layer)
    const Pohlad_ p = pohlad(obdlznik(0, 0, 300, 100, "LE_HIDDEN"));
    const Zaznam z = _zaznam_rezu("1", p, "v", QString(), std::nullopt, "I", 10.0, 100.0);
    EXPECT_EQ(z.ref, QStringLiteral("dole"));
    EXPECT_FALSE(z.konce[0].typ);
    EXPECT_FALSE(z.konce[1].typ);
    EXPECT_TRUE(z.hrany.empty());
    EXPECT_FALSE(z.obrys);
    EXPECT_TRUE(z.pasnice.empty());

    // a right end notched at the top, read from the top edge: bottom to top in real mm
    const Pohlad_ q =
        pohlad({L(0, 0, 300, 0, "LE_ALL"), L(300, 0, 300, 70, "LE_ALL"), L(300, 70, 270, 70, "LE_ALL"),
                L(270, 70, 270, 100, "LE_ALL"), L(270, 100, 0, 100, "LE_ALL"), L(0, 100, 0, 0, "LE_ALL")});
    const Zaznam h = _zaznam_rezu("1", q, "v", QStringLiteral("hore"), std::nullopt, "I", 10.0, 100.0);
    ASSERT_EQ(h.konce[1].typ, QStringLiteral("lomeny"));
    ASSERT_TRUE(h.konce[1].body);
    const rezy::Obrys &b = *h.konce[1].body;
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front().y, 0.0); // measured down from the top: the notch side first
    EXPECT_EQ(b.front().x, 270.0);
    EXPECT_EQ(b.back().y, 100.0);
    EXPECT_EQ(b.back().x, 300.0);
}
