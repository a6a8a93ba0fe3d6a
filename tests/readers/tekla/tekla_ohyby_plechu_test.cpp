// Bent plates: holes in edge-on strips, pairing of hole groups, bend lines of
// unfolded views, arcs as chords, end-cut offsets, flat bars, plates drawn
// unfolded, the bent plate reader on built views and on the fixture sheet.
#include "readers/tekla/tekla_ohyby_plechu.h"

#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "services/dstv_draw/parser.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <numbers>

using namespace tekla_dxf;
using tekla_test::Stavba;

namespace {

using Pary = std::vector<std::pair<double, double>>;

SkupinaDier skupina(std::int64_t id, std::vector<Usecka> ciary, std::vector<KruhTyp> kruhy = {})
{
    SkupinaDier g;
    g.id = id;
    g.ciary = std::move(ciary);
    g.kruhy = std::move(kruhy);
    return g;
}

// Axis and walls of holes across the horizontal strip lo..hi.
std::vector<Usecka> z_hrany(const std::vector<std::pair<double, double>> &diery, double lo, double hi)
{
    std::vector<Usecka> out;
    for (const auto &[x, r] : diery) {
        out.push_back({x, lo - 0.3, x, hi + 0.3});
        out.push_back({x - r, lo, x - r, hi});
        out.push_back({x + r, lo, x + r, hi});
    }
    return out;
}

std::vector<Usecka> prehod(const std::vector<Usecka> &c)
{
    std::vector<Usecka> out;
    for (const Usecka &u : c)
        out.push_back({u.y1, u.x1, u.y2, u.x2});
    return out;
}

void oblk(Stavba &s, double cx, double cy, double r, double a0, double a1)
{
    auto v = s.ptr();
    v->arcs.push_back({cx, cy, r, a0, a1});
}

// The L section of a 3 mm plate with outer legs 50 (up) and 20 (across) and
// inner radius 3, its outer corner at (x0, 0).
Stavba rez_l(double x0)
{
    Stavba s(QStringLiteral("1"));
    s.ciara(x0, 50, x0, 6).ciara(x0 + 6, 0, x0 + 20, 0).ciara(x0 + 3, 50, x0 + 3, 6).ciara(x0 + 6, 3, x0 + 20, 3);
    s.ciara(x0, 50, x0 + 3, 50).ciara(x0 + 20, 0, x0 + 20, 3);
    oblk(s, x0 + 6, 6, 6, 180, 270);
    oblk(s, x0 + 6, 6, 3, 180, 270);
    s.pevna(1.0);
    return s;
}

// The leg view: 400 long, 50 high, the tangent line of the bend at 6.
Stavba pohlad_l(double x0)
{
    Stavba s(QStringLiteral("2"));
    s.obdlznik(x0, 0, x0 + 400, 50).ciara(x0, 6, x0 + 400, 6).ciara(x0, 3, x0 + 400, 3, tekla_test::SKRYTA);
    s.kota_h(x0, x0 + 400, 400.0);
    s.pevna(1.0);
    return s;
}

dxf_diery::Vysledok plech(double h, double b, double dlzka)
{
    dxf_diery::Vysledok r(QStringLiteral("P1"), 1, QStringLiteral("PL"), dlzka);
    r.kod = QStringLiteral("B");
    r.h = h;
    r.b = b;
    return r;
}

// The holes of a strip equal the expected ones within rounding.
::testing::AssertionResult rovnake(const std::optional<Pary> &je, const Pary &ma)
{
    if (!je)
        return ::testing::AssertionFailure() << "nothing";
    if (je->size() != ma.size())
        return ::testing::AssertionFailure() << je->size() << " holes";
    for (std::size_t i = 0; i < ma.size(); ++i)
        if (std::abs((*je)[i].first - ma[i].first) > 1e-9 || std::abs((*je)[i].second - ma[i].second) > 1e-9)
            return ::testing::AssertionFailure() << "hole " << i << ": " << (*je)[i].first << ", " << (*je)[i].second;
    return ::testing::AssertionSuccess();
}

const dxf_diery::OhybPlechu &ohyb(const dxf_diery::Vysledok &r, std::size_t i)
{
    return std::get<dxf_diery::OhybPlechu>(r.ka.at(i));
}

} // namespace

// ------------------------------------------------------------------ strips

TEST(OhybyPas, DieryVPase)
{
    const double lo = 0.0, hi = 1.0;
    // one hole; a wall 0.04 short; an axis ending at lo - 0.03; walls off centre
    EXPECT_TRUE(rovnake(_diery_v_pase(z_hrany({{10, 0.3}}, lo, hi), lo, hi), {{10, 0.3}}));
    EXPECT_FALSE(_diery_v_pase({}, lo, hi));
    EXPECT_FALSE(_diery_v_pase({{10, -1, 10, 2}, {9.7, 0.04, 9.7, 1}, {10.3, 0, 10.3, 1}}, lo, hi));
    EXPECT_FALSE(_diery_v_pase({{10, -0.03, 10, 2}, {9.7, 0, 9.7, 1}, {10.3, 0, 10.3, 1}}, lo, hi));
    EXPECT_FALSE(_diery_v_pase({{10, -1, 10, 2}, {9.731, 0, 9.731, 1}, {10.331, 0, 10.331, 1}}, lo, hi));
    // two axes at one x take the narrower pair first; a hole drawn twice
    auto dve = z_hrany({{10, 0.3}}, lo, hi);
    for (const Usecka &u : z_hrany({{10, 0.5}}, lo, hi))
        dve.push_back(u);
    EXPECT_TRUE(rovnake(_diery_v_pase(dve, lo, hi), {{10, 0.3}, {10, 0.5}}));
    auto dvakrat = z_hrany({{10, 0.3}, {10, 0.3}}, lo, hi);
    EXPECT_TRUE(rovnake(_diery_v_pase(dvakrat, lo, hi), {{10, 0.3}, {10, 0.3}}));
    // a wall left over
    auto navyse = z_hrany({{10, 0.3}}, lo, hi);
    navyse.push_back({20, 0, 20, 1});
    EXPECT_FALSE(_diery_v_pase(navyse, lo, hi));
    // leaning exactly 0.02 * rise + 0.001 still counts as vertical
    EXPECT_TRUE(rovnake(_diery_v_pase({{10, -1, 10.061, 2}, {9.73, 0, 9.73, 1}, {10.33, 0, 10.33, 1}}, lo, hi),
                        {{10.0305, (10.33 - 9.73) / 2}}));
}

TEST(OhybyPas, ParovanieSkupinLenPriRovnakychId)
{
    TPohlad F, S;
    F.bolty = {skupina(7, {}), skupina(3, {})};
    S.bolty = {skupina(7, {}), skupina(3, {})};
    EXPECT_EQ(_par_skupin(F, S), (std::vector<int>{0, 1}));
    // the same ids in another order, other ids, a missing id, other counts
    S.bolty = {skupina(3, {}), skupina(7, {})};
    EXPECT_FALSE(_par_skupin(F, S));
    S.bolty = {skupina(8, {}), skupina(4, {})};
    EXPECT_FALSE(_par_skupin(F, S));
    S.bolty = {skupina(7, {}), skupina(3, {})};
    S.bolty[1].id.reset();
    EXPECT_FALSE(_par_skupin(F, S));
    S.bolty = {skupina(7, {})};
    EXPECT_FALSE(_par_skupin(F, S));
}

TEST(OhybyPas, RamenoSkupiny)
{
    // two whole legs at depths 0 and 50, thickness 2; the section draws one
    // hole of the group across the leg at depth 50, at height 12
    const std::vector<CeleRameno> cele{{0, 20, 0, 20, 0, 100, 0}, {0, 20, 20, 0, 200, 300, 50}};
    TPohlad F, S;
    F.bolty = {skupina(5, {}, {{100, 12, 1, {}}})};
    S.bolty = {skupina(5, prehod(z_hrany({{12, 0.9}}, 49, 51)))};
    const auto r = _rameno_skupiny(F, S, 0, cele, 2.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rameno, 1);
    ASSERT_TRUE(r->diery);
    EXPECT_EQ(r->diery->size(), 1u);
    EXPECT_NEAR(r->diery->front().first, 12.0, 1e-12);
    EXPECT_NEAR(r->diery->front().second, 0.9, 1e-12);
    // an axis line that also crosses the other leg: two legs, nothing
    S.bolty[0].ciary.push_back({-1, 12, 52, 12});
    EXPECT_FALSE(_rameno_skupiny(F, S, 0, cele, 2.0));
    // a circle in the section group, or groups that cannot be paired: nothing
    S.bolty = {skupina(5, prehod(z_hrany({{12, 0.9}}, 49, 51)), {{50, 12, 1, {}}})};
    EXPECT_FALSE(_rameno_skupiny(F, S, 0, cele, 2.0));
    S.bolty = {skupina(6, prehod(z_hrany({{12, 0.9}}, 49, 51)))};
    EXPECT_FALSE(_rameno_skupiny(F, S, 0, cele, 2.0));
}

TEST(OhybyPas, DieryZHrany)
{
    // a leg horizontal in the section from x 0 to 100 at mid-height 10.5,
    // developed from 50 to 150 drawn units, scale 2 mm per unit
    Pas pas{10, 11, {{0, 10.5}, {100, 10.5}, {50, 150}}};
    struct Pripad
    {
        const char *nazov;
        std::vector<std::pair<double, double>> pohlad, rez;
        std::vector<DieraZHrany> ocakavane;
        const char *chyba;
    };
    const std::vector<Pripad> pripady = {
        // rule a: one developed position; slot 14 either side in view, 7 in section
        {"a", {{100, 7}}, {{20, 3.5}}, {{100, 140, 28, 14}}, nullptr},
        // rule b: the view shows one x twice, the section two positions
        {"b", {{100, 4.5}, {100, 4.5}}, {{10, 4.5}, {30, 4.5}}, {{100, 120, 18, 18}, {100, 160, 18, 18}}, nullptr},
        // rule c: a 2 x 2 grid
        {"c",
         {{100, 4.5}, {100, 4.5}, {200, 4.5}, {200, 4.5}},
         {{10, 4.5}, {30, 4.5}, {10, 4.5}, {30, 4.5}},
         {{100, 120, 18, 18}, {100, 160, 18, 18}, {200, 120, 18, 18}, {200, 160, 18, 18}},
         nullptr},
        // rule d: a diagonal
        {"d",
         {{100, 4.5}, {200, 4.5}, {300, 4.5}},
         {{10, 4.5}, {20, 4.5}, {30, 4.5}},
         {{100, 120, 18, 18}, {200, 140, 18, 18}, {300, 160, 18, 18}},
         nullptr},
        // no rule: clusters 2 + 1 in both views
        {"e", {{100, 4.5}, {100, 4.5}, {200, 4.5}}, {{10, 4.5}, {10, 4.5}, {30, 4.5}}, {},
         "rozmiestnenie dier v ramene videnom z hrany nejednoznačné"},
        // beyond the straight part of the leg (u = 1.002)
        {"u", {{100, 4.5}}, {{100.2, 4.5}}, {}, "diera v ramene videnom z hrany mimo rovnej časti ramena"},
        // the section shows another number of holes
        {"n", {{100, 4.5}}, {{10, 4.5}, {20, 4.5}}, {}, "diera v ramene videnom z hrany — rez ju neukazuje rovnako"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazov);
        TPohlad F, S;
        F.bolty = {skupina(1, z_hrany(p.pohlad, 10, 11))};
        S.bolty = {skupina(1, z_hrany(p.rez, 10, 11))};
        const auto v = _diery_z_hrany(F, S, {0}, {pas}, 2.0);
        if (p.chyba) {
            EXPECT_EQ(v.chyba, QString::fromUtf8(p.chyba));
            EXPECT_TRUE(v.diery.empty());
            continue;
        }
        EXPECT_FALSE(v.chyba);
        ASSERT_EQ(v.diery.size(), p.ocakavane.size());
        for (std::size_t i = 0; i < v.diery.size(); ++i) {
            EXPECT_NEAR(v.diery[i].x, p.ocakavane[i].x, 1e-9);
            EXPECT_NEAR(v.diery[i].dev, p.ocakavane[i].dev, 1e-9);
            EXPECT_NEAR(v.diery[i].e_poz, p.ocakavane[i].e_poz, 1e-9);
            EXPECT_NEAR(v.diery[i].e_nap, p.ocakavane[i].e_nap, 1e-9);
        }
        EXPECT_EQ(v.pouz, std::vector<int>{0});
    }
    // groups listed in another order: no pairing; no strip; a circle
    TPohlad F, S;
    F.bolty = {skupina(1, z_hrany({{100, 4.5}}, 10, 11)), skupina(2, {})};
    S.bolty = {skupina(2, {}), skupina(1, z_hrany({{10, 4.5}}, 10, 11))};
    EXPECT_EQ(_diery_z_hrany(F, S, {0}, {pas}, 2.0).chyba,
              QStringLiteral("skupiny dier v pohľade a v reze sa nedajú spárovať"));
    S.bolty = {skupina(1, z_hrany({{10, 4.5}}, 10, 11)), skupina(2, {})};
    EXPECT_EQ(_diery_z_hrany(F, S, {0}, {}, 2.0).chyba, QStringLiteral("diera mimo pásu ramena videného z hrany"));
    S.bolty[0].kruhy.push_back({10, 10.5, 4.5, {}});
    EXPECT_EQ(_diery_z_hrany(F, S, {0}, {pas}, 2.0).chyba,
              QStringLiteral("diera v ramene videnom z hrany nakreslená kružnicou"));
    // groups that are not edge-on are not read; views without groups are fine
    const auto nic = _diery_z_hrany(F, S, {}, {pas}, 2.0);
    EXPECT_FALSE(nic.chyba);
    EXPECT_TRUE(nic.pouz.empty());
    EXPECT_FALSE(_diery_z_hrany(TPohlad{}, TPohlad{}, {}, {}, 2.0).chyba);
}

// ------------------------------------------------------------------ unfolded views, chords, offsets

TEST(OhybyRozvin, CiaryOhybu)
{
    const QString D = tekla_test::SKRYTA;
    const auto ciary = [&](std::vector<Seg> tenke) {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 100, 50);
        for (const Seg &g : tenke)
            s.ciara(g.x1, g.y1, g.x2, g.y2, g.typ);
        return _ciary_ohybu(*s);
    };
    using V = std::vector<double>;
    EXPECT_EQ(ciary({{-0.5, 20, 100.5, 20, D}}), std::make_pair(V{20.0}, V{}));
    EXPECT_EQ(ciary({{-0.4, 20, 100.5, 20, D}}).first, V{});
    EXPECT_EQ(ciary({{-0.5, 20, 100.4, 20, D}}).first, V{});
    EXPECT_EQ(ciary({{-1, 0.5, 101, 0.5, D}}).first, V{});
    EXPECT_EQ(ciary({{-1, 0.6, 101, 0.6, D}}).first, V{0.6});
    EXPECT_EQ(ciary({{-1, 20, 40, 20, D}, {40.04, 20, 101, 20, D}}).first, V{20.0});
    EXPECT_EQ(ciary({{-1, 20, 40, 20, D}, {40.1, 20, 101, 20, D}}).first, V{});
    EXPECT_EQ(ciary({{-1, 20, 60, 20, D}, {10, 20, 20, 20, D}, {55, 20, 101, 20, D}}).first, V{20.0});
    EXPECT_EQ(ciary({{-1, 20.004, 50, 20.004, D}, {50, 19.996, 101, 19.996, D}}).first, V{20.0});
    EXPECT_EQ(ciary({{-1, 20, 101, 20.002, D}}).first, V{});
    EXPECT_EQ(ciary({{-1, 20, 101, 20, {}}, {-1, 30, 101, 30, tekla_test::OS}}).first, V{});
    EXPECT_EQ(ciary({{-1, 30, 101, 30, D}, {-1, 10, 101, 10, D}}).first, (V{30.0, 10.0}));
    EXPECT_EQ(ciary({{40, -1, 40, 51, D}}), std::make_pair(V{}, V{40.0}));
    Stavba bez_plnych(QStringLiteral("2"));
    bez_plnych.ciara(-1, 20, 101, 20, D);
    EXPECT_EQ(_ciary_ohybu(*bez_plnych), std::make_pair(V{}, V{}));
}

TEST(OhybyRozvin, PlneSOblukmi)
{
    const auto seky = [](std::vector<Oblk> arcs, std::vector<Seg> segs = {}, double krok = 1.0) {
        TPohlad v;
        v.arcs = std::move(arcs);
        v.segs = std::move(segs);
        return _plne_s_oblukmi(v, krok);
    };
    EXPECT_EQ(seky({{0, 0, 5, 0, 91}}).size(), 46u);
    EXPECT_NEAR(seky({{0, 0, 5, 0, 91}}).front().x1, 5.0, 1e-12);
    EXPECT_EQ(seky({{0, 0, 100, 0, 90}}).size(), 63u);
    EXPECT_EQ(seky({{0, 0, 5, 350, 15}}).size(), 13u);
    EXPECT_EQ(seky({{0, 0, 5, 0, 0}}).size(), 180u);
    EXPECT_EQ(seky({{0, 0, 5, 10, 10.5}}).size(), 1u);
    // a full segment from the arc's end along the circle is cut like the arc
    const double k = std::numbers::pi / 180.0;
    const Seg g{10 * std::cos(80 * k), 10 * std::sin(80 * k), 10 * std::cos(89 * k), 10 * std::sin(89 * k), {}};
    const auto s = seky({{0, 0, 10, 0, 80}}, {g});
    EXPECT_EQ(s.size(), 40u + 5u);
    EXPECT_EQ(s.back().typ, QStringLiteral("Continuous"));
    // hidden segments never come through; a segment off the arc ends stays as it is
    const auto h = seky({{0, 0, 10, 0, 80}}, {{0, 20, 5, 20, tekla_test::SKRYTA}, {0, 30, 5, 30, QStringLiteral("BYLAYER")}});
    EXPECT_EQ(h.size(), 41u);
    EXPECT_EQ(h.back().typ, QStringLiteral("BYLAYER"));
    // without arcs the full segments come back unchanged; an arc of radius 0 is left out
    EXPECT_EQ(seky({}, {{0, 0, 1, 1, {}}}).size(), 1u);
    EXPECT_EQ(seky({{0, 0, 0, 0, 90}}, {{0, 0, 1, 1, {}}}).size(), 1u);
}

TEST(OhybyRozvin, UkosRezuOhybu)
{
    const double N = std::nan("");
    const auto u = [](std::vector<BodKonca> b) { return _ukos_rezu_ohybu(b); };
    EXPECT_TRUE(u({}).empty());
    EXPECT_EQ(u({{0, 0, "L", 2.0}, {0, 1, "L", 2.0}})[0], 2.0);
    EXPECT_EQ(u({{0, 0, "L", 3.0}, {0, 1, "L", 1.5}})[0], 1.5);
    EXPECT_EQ(u({{0, 0, "L", -3.0}, {0, 1, "L", -1.5}})[0], -1.5);
    EXPECT_EQ(u({{0, 0, "L", 2.0}, {0, 1, "L", -0.0005}})[0], -0.0005);
    EXPECT_TRUE(std::isnan(u({{0, 0, "L", 2.0}, {0, 1, "L", -0.002}})[0]));
    EXPECT_EQ(u({{0, 0, "L", 0.0005}, {0, 1, "L", -0.0005}})[0], 0.0005);
    EXPECT_EQ(u({{0, 0, "L", 0.0}, {0, 1, "L", -3.0}})[0], 0.0);
    const auto z = u({{0, 0, "L", N}, {1, 0, "R", N}, {1, 1, "R", 1.0}});
    EXPECT_EQ(z[0], 0.0);
    EXPECT_TRUE(std::isnan(z[1]));
    EXPECT_TRUE(std::isnan(z[2]) == false && z[2] == 0.0);
}

TEST(OhybyRozvin, RozvinutyPlech)
{
    // PL 8 x 200, 600 long at scale 1: the unfolded view with one bend line,
    // a view of the bent shape
    const auto rozvinuty = [](bool diera_v_rozvinutom, bool diera_inde) {
        Stavba u(QStringLiteral("1"));
        u.obdlznik(0, 0, 600, 200).ciara(-1, 100.004, 601, 100.004, tekla_test::SKRYTA).ciara(0, 100, 600, 100);
        u.pevna(1.0);
        if (diera_v_rozvinutom)
            u.skupina({{100, 50, 9, {}}});
        Stavba b(QStringLiteral("2"));
        b.obdlznik(0, 300, 600, 308).pevna(1.0);
        if (diera_inde)
            b.skupina({{100, 304, 9, {}}});
        return Pohlady{u.ptr(), b.ptr()};
    };
    auto r = plech(200, 8, 600);
    const auto vs = rozvinuty(true, false);
    const TPohlad povodny = *vs[0];
    const auto w = _rozvinuty_plech(r, vs, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u);
    EXPECT_EQ(r.info, QStringList{QStringLiteral("ohýbaný plech nakreslený rozvinutý (pohľad 1, čiary ohybu: 1) — NC1 = "
                                                 "rozvinutý tvar bez KA (ako Tekla); pohľady ohnutého tvaru 2 len na "
                                                 "kontrolu")});
    EXPECT_TRUE(r.ka.empty());
    // the dashed bend line goes, the full line at the bend stays, the view handed in keeps all
    EXPECT_EQ(w->front()->segs.size(), 5u);
    EXPECT_EQ(w->front()->ciary_ohybu, std::make_pair(std::vector<double>{100.0}, std::vector<double>{}));
    EXPECT_EQ(*vs[0], povodny);
    // a hole only in the bent shape: by hand
    auto r2 = plech(200, 8, 600);
    const auto w2 = _rozvinuty_plech(r2, rozvinuty(false, true), std::nullopt);
    ASSERT_TRUE(w2);
    EXPECT_TRUE(w2->empty());
    EXPECT_EQ(r2.kontrola,
              QStringList{QStringLiteral("ohýbaný plech nakreslený rozvinutý: diera len v pohľade ohnutého tvaru — ručne")});
    EXPECT_TRUE(r2.info.isEmpty());
    // a view 1.01 mm longer than allowed is no candidate: nothing, nothing written
    auto r3 = plech(200, 8, 597.99);
    EXPECT_FALSE(_rozvinuty_plech(r3, rozvinuty(true, false), std::nullopt));
    EXPECT_TRUE(r3.info.isEmpty() && r3.kontrola.isEmpty());
}

TEST(OhybyRozvin, PasovinaNaprieDlzky)
{
    // a 10 x 80 flat bar bent into an L across its length (legs 300 and 200,
    // inner radius 10): side view (the section) and a top view 80 wide
    Stavba rez(QStringLiteral("1"));
    rez.ciara(0, 300, 0, 20).ciara(20, 0, 200, 0).ciara(10, 300, 10, 20).ciara(20, 10, 200, 10);
    rez.ciara(0, 300, 10, 300).ciara(200, 0, 200, 10).pevna(1.0);
    oblk(rez, 20, 20, 20, 180, 270);
    oblk(rez, 20, 20, 10, 180, 270);
    Stavba zhora(QStringLiteral("2"));
    zhora.obdlznik(0, -200, 200, -120).ciara(20, -200, 20, -120).pevna(1.0);
    auto r = plech(80, 10, 484);
    const auto w = _ohyb_plechu(r, {rez.ptr(), zhora.ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u);
    const double W = 280 + 180 + 15 * std::numbers::pi / 2;
    EXPECT_DOUBLE_EQ(r.dlzka, 483.56);
    EXPECT_EQ(r.h, 80.0);
    ASSERT_EQ(r.ka.size(), 1u);
    const auto &k = ohyb(r, 0);
    const bool z_hora = std::abs(k.x1 - 291.78) < 0.01;
    EXPECT_NEAR(k.x1, z_hora ? 291.78 : 191.78, 1e-9);
    EXPECT_EQ(k.x1, k.x2);
    EXPECT_EQ(k.y1, 0.0);
    EXPECT_EQ(k.y2, 80.0);
    EXPECT_EQ(k.uhol, 90.0);
    EXPECT_EQ(k.polomer, 10.0);
    const auto &ws = w->front()->segs;
    ASSERT_EQ(ws.size(), 4u);
    EXPECT_NEAR(ws[0].x2 - ws[0].x1, W, 1e-9);
    EXPECT_NEAR(ws[1].y2 - ws[1].y1, 80.0, 1e-9);
    EXPECT_EQ(w->front()->mierka_pevna, 1.0);
    EXPECT_TRUE(r.info.last().startsWith(QStringLiteral("ohýbaný plech (pásovina): ohyby naprieč dĺžky, ramená plnej "
                                                        "šírky — NC1 obdĺžnik 483.56 × 80")));
    // a drawn hole: not a flat bar; the views turned a quarter turn are read
    // again (the top view is then the leg view) and the result turned back
    auto s_dierou = zhora;
    s_dierou.skupina({{100, -160, 5, {}}});
    auto r2 = plech(80, 10, 484);
    const auto w2 = _ohyb_plechu(r2, {rez.ptr(), s_dierou.ptr()}, std::nullopt);
    ASSERT_TRUE(w2);
    ASSERT_EQ(w2->size(), 1u);
    EXPECT_TRUE(r2.kontrola.isEmpty()) << qPrintable(r2.kontrola.join(QLatin1Char('\n')));
    EXPECT_EQ(r2.dlzka, 483.56);
    EXPECT_EQ(r2.h, 80.0);
    ASSERT_EQ(r2.ka.size(), 1u);
    const auto &k2 = ohyb(r2, 0);
    EXPECT_TRUE(std::abs(k2.x1 - 291.78) < 0.011 || std::abs(k2.x1 - 191.78) < 0.011) << k2.x1;
    EXPECT_EQ(k2.x1, k2.x2);
    EXPECT_EQ(k2.y1, 0.0);
    EXPECT_EQ(k2.y2, 80.0);
    EXPECT_EQ(std::abs(k2.uhol), 90.0);
    EXPECT_EQ(w2->front()->bolty.size(), 1u);
    EXPECT_EQ(w2->front()->mierka_pevna, 1.0);
    // both runs wrote the same developed-width note: it stands once
    EXPECT_EQ(r2.info.filter(QStringLiteral("rozvinutá šírka 483.56 (neutrálna")).size(), 1);
    EXPECT_TRUE(r2.info.last().startsWith(QStringLiteral("ohýbaný plech: ohyby naprieč dĺžky — dĺžka = rozvinutá šírka "
                                                         "483.56, šírka 80.00")));
    // holes drawn only in the section and no other view: the inner run finds
    // no leg view; length and width come back, one sentence by hand
    auto rez_d = rez;
    rez_d.skupina({{100, 5, 2, {}}});
    auto r3 = plech(80, 10, 484);
    const auto w3 = _ohyb_plechu(r3, {rez_d.ptr()}, std::nullopt);
    ASSERT_TRUE(w3);
    EXPECT_TRUE(w3->empty());
    EXPECT_EQ(r3.dlzka, 484.0);
    EXPECT_EQ(r3.h, 80.0);
    EXPECT_EQ(r3.kontrola,
              QStringList{QStringLiteral("ohýbaný plech: pohľad na rameno zarovnaný s rezom sa nenašiel — ručne")});
}

// ------------------------------------------------------------------ the bent plate reader

TEST(OhybyPlech, JedenOhybSmerAPoloha)
{
    // section left of the leg view: the 20 leg runs away from the observer
    for (const bool vlavo : {true, false}) {
        SCOPED_TRACE(vlavo);
        const auto rez = rez_l(vlavo ? 0.0 : 600.0);
        const auto noha = pohlad_l(100.0);
        const Pohlady vs{rez.ptr(), noha.ptr()};
        const TPohlad r0 = *vs[0], n0 = *vs[1];
        auto r = plech(65, 3, 400);
        const auto w = _ohyb_plechu(r, vs, std::nullopt);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->size(), 1u);
        EXPECT_EQ(r.h, 65.07);
        ASSERT_EQ(r.ka.size(), 1u);
        const auto &k = ohyb(r, 0);
        EXPECT_EQ(k.y1, 17.53);
        EXPECT_EQ(k.y2, 17.53);
        EXPECT_EQ(k.x1, 0.0);
        EXPECT_EQ(k.x2, 400.0);
        EXPECT_EQ(k.uhol, vlavo ? -90.0 : 90.0);
        EXPECT_EQ(k.polomer, 3.0);
        EXPECT_EQ(r.info.first(), QStringLiteral("ohýbaný plech: rozvinutá šírka 65.07 (neutrálna os v strede hrúbky), "
                                                 "ohyby 90° R3"));
        EXPECT_TRUE(r.kontrola.isEmpty());
        // the developed view: the outline from 0 to the developed width, the
        // tangent line and the hidden line of the edge-on leg dropped
        const TPohlad &d = *w->front();
        double y1 = -1e300;
        for (const Seg &g : d.segs)
            y1 = std::max({y1, g.y1, g.y2});
        EXPECT_NEAR(y1, 65.0686, 1e-4);
        EXPECT_EQ(d.segs.size(), 4u);
        EXPECT_EQ(d.mierka_pevna, 1.0);
        EXPECT_EQ(*vs[0], r0);
        EXPECT_EQ(*vs[1], n0);
    }
}

TEST(OhybyPlech, KoniecBezZmenyARucne)
{
    const auto vs = Pohlady{rez_l(0.0).ptr(), pohlad_l(100.0).ptr()};
    // no thickness, no length, a flat plate: nothing, the record unchanged
    for (const auto &[b, dl] : {std::pair{0.0, 400.0}, std::pair{3.0, 0.0}}) {
        auto r = plech(65, b, dl);
        const auto r0 = r;
        EXPECT_FALSE(_ohyb_plechu(r, vs, std::nullopt));
        EXPECT_EQ(r, r0);
    }
    auto rp = plech(65, 3, 400);
    EXPECT_FALSE(_ohyb_plechu(rp, {pohlad_l(100.0).ptr()}, std::nullopt));
    EXPECT_TRUE(rp.info.isEmpty());
    // a view with an arc of a huge radius is not cut into millions of chords
    auto obrovsky = pohlad_l(100.0);
    oblk(obrovsky, 0, 0, 1e7, 0, 359);
    auto rv = plech(65, 3, 400);
    EXPECT_FALSE(_ohyb_plechu(rv, {obrovsky.ptr()}, std::nullopt));
    // the name's width 67.1 is off by more than 2: by hand, the note stays
    auto r = plech(67.1, 3, 400);
    const auto w = _ohyb_plechu(r, vs, std::nullopt);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->empty());
    EXPECT_EQ(r.kontrola, QStringList{QStringLiteral("ohýbaný plech: rozvinutá šírka 65.07 ≠ názov 67.1 — ručne")});
    EXPECT_EQ(r.info.size(), 1);
    EXPECT_TRUE(r.ka.empty());
    // 66.9 passes
    auto r2 = plech(66.9, 3, 400);
    EXPECT_EQ(_ohyb_plechu(r2, vs, std::nullopt)->size(), 1u);
    // no view aligned with the section
    auto r3 = plech(65, 3, 400);
    auto vyssi = pohlad_l(100.0);
    vyssi.ciara(100, 50, 100, 60);
    EXPECT_TRUE(_ohyb_plechu(r3, {rez_l(0.0).ptr(), vyssi.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r3.kontrola,
              QStringList{QStringLiteral("ohýbaný plech: pohľad na rameno zarovnaný s rezom sa nenašiel — ručne")});
    // an arc of radius 0 in the section
    auto r4 = plech(65, 3, 400);
    auto nula = rez_l(0.0);
    oblk(nula, 5, 5, 0.0, 0, 90);
    EXPECT_TRUE(_ohyb_plechu(r4, {nula.ptr(), pohlad_l(100.0).ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r4.kontrola, QStringList{QStringLiteral("ohýbaný plech: oblúk s polomerom 0 v pohľade 1 — ručne")});
}

TEST(OhybyPlech, OblukKreslenyTetivami)
{
    // a 4 mm plate: a leg down, then sharp bends of 5, 10, 10 and 5 degrees of
    // one sense joined by chords of 20, then a last leg; surfaces 4 apart
    std::vector<ohyb_plech::Bod> a{{0, 100}, {0, 0}};
    double uhol = -90.0;
    for (double krok : {5.0, 10.0, 10.0, 5.0}) {
        uhol += krok;
        const double dl = krok == 5.0 && a.size() > 2 ? 40.0 : 20.0;
        a.push_back({a.back().x + dl * std::cos(uhol * std::numbers::pi / 180),
                     a.back().y + dl * std::sin(uhol * std::numbers::pi / 180)});
    }
    // offset of the polyline by 4 to its left (mitred corners)
    std::vector<ohyb_plech::Bod> b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto n = [&](std::size_t j) {
            const double dx = a[j + 1].x - a[j].x, dy = a[j + 1].y - a[j].y, l = std::hypot(dx, dy);
            return ohyb_plech::Bod{-dy / l, dx / l};
        };
        ohyb_plech::Bod m = i == 0 ? n(0) : i + 1 == a.size() ? n(i - 1) : ohyb_plech::Bod{n(i - 1).x + n(i).x, n(i - 1).y + n(i).y};
        const ohyb_plech::Bod q = i == 0 ? n(0) : i + 1 == a.size() ? n(i - 1) : n(i);
        const double c = (m.x * q.x + m.y * q.y) / std::hypot(m.x, m.y);
        const double l = std::hypot(m.x, m.y);
        b.push_back({a[i].x + 4 * m.x / l / c, a[i].y + 4 * m.y / l / c});
    }
    Stavba s(QStringLiteral("1"));
    for (std::size_t i = 1; i < a.size(); ++i) {
        s.ciara(a[i - 1].x, a[i - 1].y, a[i].x, a[i].y);
        s.ciara(b[i - 1].x, b[i - 1].y, b[i].x, b[i].y);
    }
    s.ciara(a.front().x, a.front().y, b.front().x, b.front().y).ciara(a.back().x, a.back().y, b.back().x, b.back().y);
    s.pevna(1.0);
    auto r = plech(200, 4, 500);
    const auto w = _ohyb_plechu(r, {s.ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->empty());
    ASSERT_EQ(r.kontrola.size(), 1);
    // the inner chords are shorter than the outer 20: their mean gives R 111
    EXPECT_EQ(r.kontrola[0], QStringLiteral("ohýbaný plech: oblúk 30° R111 kreslený lomenou čiarou (3 tetív po 10.00°) — "
                                            "rozdelenie na ohyby (KA) sa z kresby určiť nedá, styk oblúkov nevidno — ručne"));
    EXPECT_EQ(r.info.size(), 1);
}

TEST(OhybyPlech, PrekryvajuceSaRamenaURovneKonce)
{
    // a U of 3 mm plate (flanges 50 high at x 0 and 40, web 40 at the
    // bottom), section left of the leg view: the flanges lie behind one
    // another; a full circle Ø4 in the near flange at height 30, a hidden
    // hole drawn as a cross in the far one at height 20
    Stavba rez(QStringLiteral("1"));
    rez.ciara(0, 50, 0, 0).ciara(0, 0, 40, 0).ciara(40, 0, 40, 50);
    rez.ciara(3, 50, 3, 3).ciara(3, 3, 37, 3).ciara(37, 3, 37, 50);
    rez.ciara(0, 50, 3, 50).ciara(37, 50, 40, 50).pevna(1.0);
    Stavba noha(QStringLiteral("2"));
    noha.obdlznik(100, 0, 500, 50).ciara(100, 3, 500, 3, tekla_test::SKRYTA).kota_h(100, 500, 400.0).pevna(1.0);
    const std::vector<Usecka> kriz{{300, 17, 300, 19}, {300, 21, 300, 23}, {297, 20, 299, 20}, {301, 20, 303, 20}};
    auto F = noha.ptr();
    F->bolty = {skupina(1, {}, {{200, 30, 2, {}}}), skupina(2, kriz)};
    auto S = rez.ptr();
    S->bolty = {skupina(1, prehod(z_hrany({{30, 2}}, 0, 3))), skupina(2, prehod(z_hrany({{20, 2}}, 37, 40)))};
    auto r = plech(134, 3, 400);
    const auto w = _ohyb_plechu(r, {rez.ptr(), noha.ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u) << qPrintable(r.kontrola.join(QLatin1Char('\n')));
    EXPECT_EQ(r.h, 134.0);
    ASSERT_EQ(r.ka.size(), 2u);
    std::vector<double> ys{ohyb(r, 0).y1, ohyb(r, 1).y1};
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<double>{48.5, 85.5}));
    // both bends turn the same way along the section: both backwards
    EXPECT_EQ(ohyb(r, 0).uhol, -90.0);
    EXPECT_EQ(ohyb(r, 1).uhol, -90.0);
    // the developed view: the rectangle 0..134, the near hole 20 below the
    // near flange's edge, the far one 30 below the far flange's edge, with
    // the size the section shows and no lines left of the cross
    const TPohlad &d = *w->front();
    ASSERT_EQ(d.segs.size(), 4u);
    ASSERT_EQ(d.bolty.size(), 2u);
    ASSERT_EQ(d.bolty[0].kruhy.size(), 1u);
    EXPECT_NEAR(d.bolty[0].kruhy[0].cy, 114.0, 1e-9);
    ASSERT_EQ(d.bolty[1].kruhy.size(), 1u);
    EXPECT_NEAR(d.bolty[1].kruhy[0].cx, 300.0, 1e-9);
    EXPECT_NEAR(d.bolty[1].kruhy[0].cy, 30.0, 1e-9);
    EXPECT_NEAR(d.bolty[1].kruhy[0].r, 2.0, 1e-9);
    EXPECT_TRUE(d.bolty[1].ciary.empty());
    // the section showing a second hole on the far flange: the cross is not
    // confirmed, by hand
    S->bolty[1] = skupina(2, prehod(z_hrany({{20, 2}, {40, 2}}, 37, 40)));
    auto r2 = plech(134, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r2, {rez.ptr(), noha.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r2.kontrola,
              QStringList{QStringLiteral("ohýbaný plech: diera v ramenách, ktoré sa v pohľade prekrývajú — ručne")});
    // groups listed in another order in the section: not paired, by hand
    S->bolty = {skupina(2, prehod(z_hrany({{20, 2}}, 37, 40))), skupina(1, prehod(z_hrany({{30, 2}}, 0, 3)))};
    auto r3 = plech(134, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r3, {rez.ptr(), noha.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r3.kontrola.size(), 1);
    // ends not straight (a slanted end line): the plane-cut ends are not read, by hand
    S->bolty = {skupina(1, prehod(z_hrany({{30, 2}}, 0, 3))), skupina(2, prehod(z_hrany({{20, 2}}, 37, 40)))};
    noha.ciara(500, 0, 510, 50);
    auto r4 = plech(134, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r4, {rez.ptr(), noha.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r4.kontrola, QStringList{QStringLiteral("ohýbaný plech: ramená sa v pohľade prekrývajú a koniec nie je "
                                                      "rovný ani rez jednou rovinou — ručne")});
}

TEST(OhybyPlech, DlzkaZKresbyADieryInde)
{
    // the leg view is drawn 400 long, the parts list says 398
    auto r = plech(65, 3, 398);
    const auto w = _ohyb_plechu(r, {rez_l(0.0).ptr(), pohlad_l(100.0).ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u);
    EXPECT_EQ(r.dlzka, 400.0);
    EXPECT_EQ(r.varovania, QStringList{QStringLiteral("ohýbaný plech: dĺžka z kresby 400.00 (kóta 400) ≠ kusovník 398 — "
                                                      "NC1 podľa kresby, overiť")});
    EXPECT_EQ(ohyb(r, 0).x2, 400.0);
    // without a dimension that confirms it: by hand
    auto bez_koty = pohlad_l(100.0);
    bez_koty.ptr()->koty.clear();
    auto r2 = plech(65, 3, 398);
    EXPECT_TRUE(_ohyb_plechu(r2, {rez_l(0.0).ptr(), bez_koty.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r2.kontrola, QStringList{QStringLiteral("ohýbaný plech: nakreslená dĺžka 400.0 ≠ kusovník 398 — ručne")});
    EXPECT_TRUE(r2.ka.empty());
    // a third view with a hole: another leg, by hand; an empty group does not count
    Stavba treti(QStringLiteral("3"));
    treti.obdlznik(100, 200, 500, 220).pevna(1.0);
    treti.ptr()->bolty.push_back(SkupinaDier{});
    auto r3 = plech(65, 3, 400);
    EXPECT_EQ(_ohyb_plechu(r3, {rez_l(0.0).ptr(), pohlad_l(100.0).ptr(), treti.ptr()}, std::nullopt)->size(), 1u);
    treti.skupina({{200, 210, 2, {}}});
    auto r4 = plech(65, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r4, {rez_l(0.0).ptr(), pohlad_l(100.0).ptr(), treti.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r4.kontrola, QStringList{QStringLiteral("ohýbaný plech: pohľad 3 má diery (iné rameno) — ručne")});
    // a circle drawn only in the section: by hand
    auto rez_kruh = rez_l(0.0);
    rez_kruh.skupina({{1.5, 30, 1, {}}});
    auto r5 = plech(65, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r5, {rez_kruh.ptr(), pohlad_l(100.0).ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r5.kontrola, QStringList{QStringLiteral("ohýbaný plech: diera v reze — ručne")});
}

// ------------------------------------------------------------------ the fixture sheet end to end

TEST(OhybyPlech, VykresOhybovNc1)
{
    const QString cesta = QStringLiteral(TEKLA_VYKRESY "/tekla_ohyby.dxf");
    ASSERT_TRUE(QFile::exists(cesta));
    const auto diely = dxf_diery::spracuj(cesta);
    std::map<QString, dxf_diery::Vysledok> podla;
    for (const auto &d : diely)
        podla[d.pozicia] = d;
    ASSERT_EQ(podla.size(), 5u);
    struct Diera
    {
        double x, y, d;
    };
    struct Model
    {
        const char *poz;
        double dlzka, h;
        std::vector<std::pair<double, double>> ka; // (y or x of the bend line, angle)
        double polomer;
        std::vector<Diera> diery;
    };
    // hole y are the model's developed positions as the engine writes them (0.1 mm)
    const std::vector<Model> modely = {
        {"B1", 1000, 146.85, {{53.42, -90}}, 8, {{150, 106.8, 22}, {300, 20, 18}, {700, 20, 18}, {850, 106.8, 22}}},
        {"B2", 800, 269.70, {{168.27, -90}, {73.42, 90}}, 8, {{100, 229.7, 22}, {400, 124.8, 18}, {700, 30, 22}}},
        {"B3", 600, 200, {}, 0, {{100, 50, 18}}},
        {"B4", 483.56, 80, {{291.78, 90}}, 10, {}},
    };
    for (const Model &m : modely) {
        SCOPED_TRACE(m.poz);
        const auto &r = podla.at(QString::fromLatin1(m.poz));
        EXPECT_TRUE(r.kontrola.isEmpty()) << qPrintable(r.kontrola.join(QLatin1Char('\n')));
        EXPECT_NEAR(r.dlzka, m.dlzka, 1e-9);
        EXPECT_NEAR(r.h, m.h, 1e-9);
        ASSERT_EQ(r.ka.size(), m.ka.size());
        for (std::size_t i = 0; i < m.ka.size(); ++i) {
            const auto &k = ohyb(r, i);
            if (QLatin1String(m.poz) == QLatin1String("B4")) {
                EXPECT_NEAR(k.x1, m.ka[i].first, 1e-9);
                EXPECT_EQ(k.y2, m.h);
            } else {
                EXPECT_NEAR(k.y1, m.ka[i].first, 1e-9);
                EXPECT_EQ(k.x1, 0.0);
                EXPECT_EQ(k.x2, m.dlzka);
            }
            EXPECT_EQ(k.uhol, m.ka[i].second);
            EXPECT_EQ(k.polomer, m.polomer);
        }
        ASSERT_EQ(r.diery.size(), m.diery.size());
        std::vector<std::tuple<double, double, double>> je, ma;
        for (const auto &d : r.diery)
            je.push_back({d.x, d.y, d.d});
        for (const Diera &d : m.diery)
            ma.push_back({d.x, d.y, d.d});
        std::sort(je.begin(), je.end());
        for (std::size_t i = 0; i < je.size(); ++i) {
            EXPECT_NEAR(std::get<0>(je[i]), std::get<0>(ma[i]), 1e-6);
            EXPECT_NEAR(std::get<1>(je[i]), std::get<1>(ma[i]), 1e-6);
            EXPECT_NEAR(std::get<2>(je[i]), std::get<2>(ma[i]), 1e-6);
        }
        // the NC1 text passes the self-check and reads back with its KA rows
        const QString text = dxf_diery::nc1_text(r);
        const auto k = samokontrola::skontroluj(r, text);
        EXPECT_TRUE(k.chyby.isEmpty()) << qPrintable(k.chyby.join(QLatin1Char('\n')));
        const auto p = dstv_draw::parser::parse_text(text);
        qsizetype ka = 0;
        for (const auto &b : p.raw_blocks)
            ka += b.kind == QLatin1String("KA") ? b.lines.size() : 0;
        EXPECT_EQ(ka, qsizetype(m.ka.size()));
        EXPECT_NEAR(p.header.length, m.dlzka, 1e-9);
    }
}

namespace {

// The U of the test above: flanges 50 high at x 0 and 40 of the section, web
// 40 at the bottom, 3 mm plate; the section moved by (dx, dy).
Stavba rez_u(double dx, double dy)
{
    Stavba rez(QStringLiteral("1"));
    const auto c = [&](double x1, double y1, double x2, double y2) { rez.ciara(x1 + dx, y1 + dy, x2 + dx, y2 + dy); };
    c(0, 50, 0, 0);
    c(0, 0, 40, 0);
    c(40, 0, 40, 50);
    c(3, 50, 3, 3);
    c(3, 3, 37, 3);
    c(37, 3, 37, 50);
    c(0, 50, 3, 50);
    c(37, 50, 40, 50);
    rez.pevna(1.0);
    return rez;
}

std::vector<Usecka> posun(std::vector<Usecka> c, double dx, double dy)
{
    for (Usecka &u : c) {
        u.x1 += dx;
        u.x2 += dx;
        u.y1 += dy;
        u.y2 += dy;
    }
    return c;
}

} // namespace

TEST(OhybyPlech, RezMimoPohladuStranaZDier)
{
    // the section drawn 100 higher and right of the leg view: the holes tell
    // the side (the solid hole uncovered on the flange at section x 0, the
    // hidden cross behind it on the other flange)
    auto rez = rez_u(600, 100);
    Stavba noha(QStringLiteral("2"));
    noha.obdlznik(100, 0, 500, 50).ciara(100, 3, 500, 3, tekla_test::SKRYTA).kota_h(100, 500, 400.0).pevna(1.0);
    const std::vector<Usecka> kriz{{300, 17, 300, 19}, {300, 21, 300, 23}, {297, 20, 299, 20}, {301, 20, 303, 20}};
    auto F = noha.ptr();
    F->bolty = {skupina(1, {}, {{200, 30, 2, {}}}), skupina(2, kriz)};
    auto S = rez.ptr();
    S->bolty = {skupina(1, posun(prehod(z_hrany({{30, 2}}, 0, 3)), 600, 100)),
                skupina(2, posun(prehod(z_hrany({{20, 2}}, 37, 40)), 600, 100))};
    auto r = plech(134, 3, 400);
    const auto w = _ohyb_plechu(r, {rez.ptr(), noha.ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u) << qPrintable(r.kontrola.join(QLatin1Char('\n')));
    EXPECT_TRUE(r.info.contains(QStringLiteral("ohýbaný plech: rez 1 je mimo pohľadu 2 — zarovnaný podľa výšky")));
    const TPohlad &d = *w->front();
    ASSERT_EQ(d.bolty.size(), 2u);
    ASSERT_EQ(d.bolty[0].kruhy.size(), 1u);
    EXPECT_NEAR(d.bolty[0].kruhy[0].cy, 114.0, 1e-9);
    ASSERT_EQ(d.bolty[1].kruhy.size(), 1u);
    EXPECT_NEAR(d.bolty[1].kruhy[0].cy, 30.0, 1e-9);

    // the far flange's hole drawn solid: no side fits the holes, by hand
    F->bolty[1] = skupina(2, {}, {{300, 20, 2, {}}});
    auto r2 = plech(134, 3, 400);
    EXPECT_TRUE(_ohyb_plechu(r2, {rez.ptr(), noha.ptr()}, std::nullopt)->empty());
    EXPECT_EQ(r2.kontrola, QStringList{QStringLiteral("ohýbaný plech: rez mimo pohľadu — strana pozorovateľa sa z dier "
                                                      "nedá určiť — ručne")});
}

TEST(OhybyPlech, KonceRezaneRovinami)
{
    // the U cut at the right end by two planes meeting in the middle of the
    // web: x = 480 + u/2 through the flange at section x 0..3 and
    // x = 500 - u/2 through the other; seen from section x 0, the near
    // flange ends at 480 (its back face at 481.5, seen), the web's tip at 490
    auto rez = rez_u(0, 0);
    Stavba noha(QStringLiteral("2"));
    noha.ciara(100, 0, 100, 50).ciara(100, 50, 481.5, 50).ciara(100, 0, 490, 0).ciara(481.5, 3, 490, 3);
    noha.ciara(480, 0, 480, 50).ciara(481.5, 0, 481.5, 50).ciara(490, 0, 490, 3);
    noha.ciara(100, 3, 481.5, 3, tekla_test::SKRYTA).kota_h(100, 490, 390.0).pevna(1.0);
    auto r = plech(134, 3, 390);
    const auto w = _ohyb_plechu(r, {rez.ptr(), noha.ptr()}, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 1u) << qPrintable(r.kontrola.join(QLatin1Char('\n')));
    EXPECT_TRUE(r.kontrola.isEmpty());
    const TPohlad &d = *w->front();
    EXPECT_EQ(d.presnost, 2);
    ASSERT_FALSE(d.obrys_kresba.empty());
    // the left end straight at 100, the right end at 481.5 on the flanges
    // and the tip at 490 halfway across the developed width
    double naj_x = 0.0, naj_ukos = 0.0;
    int vlavo = 0;
    for (const auto &b : d.obrys_kresba) {
        naj_x = std::max(naj_x, b[0]);
        naj_ukos = std::max(naj_ukos, std::abs(b[3]));
        vlavo += std::abs(b[0] - 100.0) < 1e-9;
    }
    EXPECT_NEAR(naj_x, 490.0, 1e-9);
    EXPECT_GE(vlavo, 2);
    // the flanges' cut runs 1.5 along the length through the 3 mm plate
    EXPECT_NEAR(naj_ukos, std::atan(0.5) * 180.0 / std::numbers::pi, 1e-6);
    EXPECT_TRUE(r.info.contains(QStringLiteral("ohýbaný plech: úkos rezu cez hrúbku na koncoch (rovina rezu šikmo k "
                                               "ramenu) → AK 4./5. stĺpec, najväčší 26.57°")))
        << qPrintable(r.info.join(QLatin1Char('\n')));
    // its segments trace the same outline, no arcs
    EXPECT_TRUE(d.arcs.empty());
    EXPECT_GE(d.segs.size(), 5u);
}

TEST(OhybyPlech, HarokKonceRezaneRovinami)
{
    // B5 of the sheet: a U whose flanges overlap in the leg view, the right
    // end cut by two planes; the NC1 carries the developed outline with the
    // tip of the web and the bevel of the cut through the flanges
    const auto diely = dxf_diery::spracuj(QStringLiteral(TEKLA_VYKRESY "/tekla_ohyby.dxf"));
    const auto it = std::find_if(diely.begin(), diely.end(),
                                 [](const dxf_diery::Vysledok &d) { return d.pozicia == QLatin1String("B5"); });
    ASSERT_NE(it, diely.end());
    const auto &r = *it;
    EXPECT_TRUE(r.kontrola.isEmpty()) << qPrintable(r.kontrola.join(QLatin1Char('\n')));
    EXPECT_NEAR(r.dlzka, 390.0, 1e-9);
    EXPECT_NEAR(r.h, 134.0, 1e-9);
    ASSERT_EQ(r.ka.size(), 2u);
    const QString text = dxf_diery::nc1_text(r);
    const auto k = samokontrola::skontroluj(r, text);
    EXPECT_TRUE(k.chyby.isEmpty()) << qPrintable(k.chyby.join(QLatin1Char('\n')));
    // the outline: left end straight, the flanges' ends at 381.5 (the outer
    // of the two faces) bevelled, the web's tip at 390 halfway across it
    QStringList ak;
    bool v_ak = false;
    for (const QString &l : text.split(QLatin1Char('\n'))) {
        if (!l.isEmpty() && !l.front().isSpace())
            v_ak = l.trimmed() == QLatin1String("AK");
        else if (v_ak)
            ak << l.simplified();
    }
    const QStringList cakane = {
        QStringLiteral("v 0.00u 0.00 0.00 0.00 0.00 0.00 0.00"), QStringLiteral("381.50 0.00 0.00 26.57 0.00 0.00 0.00"),
        QStringLiteral("381.50 48.50 0.00 0.00 0.00 0.00 0.00"), QStringLiteral("390.00 67.00 0.00 0.00 0.00 0.00 0.00"),
        QStringLiteral("381.50 85.50 0.00 26.57 0.00 0.00 0.00"), QStringLiteral("381.50 134.00 0.00 0.00 0.00 0.00 0.00"),
        QStringLiteral("0.00 134.00 0.00 0.00 0.00 0.00 0.00"),    QStringLiteral("0.00 0.00 0.00 0.00 0.00 0.00 0.00")};
    EXPECT_EQ(ak, cakane);
    EXPECT_TRUE(r.info.contains(QStringLiteral("ohýbaný plech: úkos rezu cez hrúbku na koncoch (rovina rezu šikmo k "
                                               "ramenu) → AK 4./5. stĺpec, najväčší 26.57°")));
    // the bevel changes from 0 at the tip to 26.6 on the web's facet
    EXPECT_EQ(r.varovania.size(), 1);
}

TEST(OhybyPlech, ObrysSaKrizi)
{
    const auto obrys = [](std::vector<std::pair<double, double>> b) {
        std::vector<BodKonca> out;
        for (const auto &[x, y] : b)
            out.push_back({x, y, QStringLiteral("L"), 0.0});
        return out;
    };
    struct Pripad
    {
        const char *nazov;
        std::vector<std::pair<double, double>> body;
        bool krizi;
    };
    const std::vector<Pripad> pripady = {
        {"rectangle", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, false},
        {"end with a tip", {{0, 0}, {10, 0}, {12, 2.5}, {10, 5}, {0, 5}}, false},
        {"bow tie", {{0, 0}, {10, 5}, {10, 0}, {0, 5}}, true},
        // the right end reaching back past the left end
        {"ends crossing", {{0, 0}, {10, 0}, {-2, 2.5}, {10, 5}, {0, 5}}, true},
        {"collinear points", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}}, false},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(_obrys_sa_krizi(obrys(p.body)), p.krizi) << p.nazov;
}
