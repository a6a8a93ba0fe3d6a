// Plate record from NC1 text: header data, contours of face v, holes of every
// type, duplicates, bend lines, blocks the DXF does not carry, the sentences
// of errors and warnings, and the plate's measures and shape fingerprint.
#include "export/plech_export.h"
#include "nc1_pomoc.h"
#include "services/dstv_draw/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plech_export;
using nc1_pomoc::Hlavicka;
using nc1_pomoc::nc1;

namespace {

constexpr double PI = std::numbers::pi;

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

Plech citaj(const QString &bloky, const Hlavicka &h = {}, const QString &vykres = {},
            const QStringList &spravy = {})
{
    return plech_z_nc1(nc1(bloky, h), vykres, spravy);
}

const QString AK = nc1_pomoc::ak_obdlznik();

} // namespace

TEST(PlechZNc1, HeaderData)
{
    struct Pripad
    {
        const char *meno;
        Hlavicka h;
        QString vykres;
        QString pozicia;
        int pocet;
        double t;
        QString ocak_vykres;
        QStringList chyby;
    } pripady[] = {
        {"plain", {}, {}, "P1", 2, 10, "V1", {}},
        {"drawing handed in wins", {}, "D7", "P1", 2, 10, "D7", {}},
        {"phase when no piece", [] { Hlavicka h; h.kus = ""; h.faza = "P7"; return h; }(), {}, "P7", 2, 10, "V1", {}},
        {"no position", [] { Hlavicka h; h.kus = ""; return h; }(), {}, "?", 2, 10, "V1", {}},
        {"quantity 0", [] { Hlavicka h; h.pocet = "0"; return h; }(), {}, "P1", 1, 10, "V1", {}},
        {"flange thickness", [] { Hlavicka h; h.sirka = "0"; h.pasnica = "12"; return h; }(), {}, "P1", 2, 12, "V1", {}},
        // as another program writes a plate 196.451 wide and 10 thick
        {"width and thickness swapped",
         [] { Hlavicka h; h.vyska = "10"; h.sirka = "196.451"; return h; }(), {}, "P1", 2, 10, "V1", {}},
        {"no thickness",
         [] { Hlavicka h; h.sirka = "0"; return h; }(),
         {},
         "P1",
         2,
         0,
         "V1",
         {u("hrúbka plechu v NC1 chýba")}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        const Plech pl = citaj(AK + "BO\n  v 50 25 10\n", p.h, p.vykres);
        EXPECT_EQ(pl.pozicia, p.pozicia);
        EXPECT_EQ(pl.pocet, p.pocet);
        EXPECT_EQ(pl.t, p.t);
        EXPECT_EQ(pl.vykres, p.ocak_vykres);
        EXPECT_EQ(pl.akost, "S235JR");
        EXPECT_EQ(pl.profil, "PL10*100");
        EXPECT_EQ(pl.chyby, p.chyby);
        // Geometry is read in any case.
        ASSERT_EQ(pl.obrysy.size(), 1u);
        ASSERT_EQ(pl.kruhy.size(), 1u);
    }
}

TEST(PlechZNc1, NotAPlate)
{
    for (const auto &[kod, v] : {std::pair{"I", "I"}, std::pair{"", "?"}}) {
        Hlavicka h;
        h.kod = kod;
        const Plech p = citaj(AK + "BO\n  v 50 25 10\n  o 50 25 10\n", h, {}, {"a", "b", "a"});
        EXPECT_EQ(p.chyby, QStringList{u("nie je plech (DSTV %1)").arg(v)});
        EXPECT_EQ(p.z_prevodnika, (QStringList{"a", "b"}));
        EXPECT_EQ(p.varovania, (QStringList{"a", "b"})) << "no reader warnings, nothing else";
        EXPECT_TRUE(p.obrysy.empty());
        EXPECT_TRUE(p.kruhy.empty());
        EXPECT_TRUE(p.na_kontrolu());
    }
}

TEST(PlechZNc1, ConverterMessagesLeadTheWarnings)
{
    const Plech p = citaj(AK + "BO\n  v 50 25 10 8\n", {}, {}, {"a", "b", "a"});
    ASSERT_GE(p.varovania.size(), 3);
    EXPECT_EQ(p.varovania.mid(0, 2), (QStringList{"a", "b"}));
    EXPECT_TRUE(p.varovania[2].startsWith(u("slepá diera")));
    EXPECT_EQ(p.z_prevodnika, (QStringList{"a", "b"}));
}

TEST(PlechZNc1, Contours)
{
    const QString ik_dva = "IK\n  v 10 20 7\n  v 24 20 7\n  v 10 20 0\n";
    const QString ik_stvrtiny = "IK\n  v 55 25 5\n  v 50 30 5\n  v 45 25 5\n  v 50 20 5\n  v 55 25 0\n";
    const QString ak_cw = "AK\n  v 0 0 0\n  v 0 50 0\n  v 100 50 0\n  v 100 0 0\n  v 0 0 0\n";
    const QString ik_ccw = "IK\n  v 20 10 0\n  v 40 10 0\n  v 40 30 0\n  v 20 30 0\n  v 20 10 0\n";
    const QString ak_kruh = "AK\n  v 0 25 25\n  v 50 25 25\n  v 0 25 0\n";
    const QString ak_dva = "AK\n  v 0 0 0\n  v 50 0 0\n  v 0 0 0\n";
    Plech p = citaj(AK + ik_dva + ik_stvrtiny);
    ASSERT_EQ(p.kruhy.size(), 2u);
    EXPECT_EQ(p.kruhy[0], (Kruh{17, 20, 7}));
    EXPECT_NEAR(p.kruhy[1].x, 50, 1e-9);
    EXPECT_NEAR(p.kruhy[1].y, 25, 1e-9);
    EXPECT_NEAR(p.kruhy[1].r, 5, 1e-9);
    EXPECT_TRUE(p.otvory.empty());
    EXPECT_TRUE(p.varovania.isEmpty()) << p.varovania.join("|").toStdString();

    p = citaj(ak_cw + ik_ccw);
    ASSERT_EQ(p.obrysy.size(), 1u);
    EXPECT_EQ(p.obrysy[0], (Krivka{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}))
        << "turned counter-clockwise from the same first vertex";
    ASSERT_EQ(p.otvory.size(), 1u);
    EXPECT_EQ(p.otvory[0], (Krivka{{20, 10, 0}, {20, 30, 0}, {40, 30, 0}, {40, 10, 0}}));

    p = citaj(AK + AK);
    EXPECT_EQ(p.obrysy.size(), 2u);
    EXPECT_TRUE(p.varovania.contains(u("vonkajších obrysov: 2 (plech z viacerých kusov?)")));

    p = citaj(ik_ccw);
    EXPECT_EQ(p.chyby, QStringList{u("NC1 nemá vonkajší obrys AK")});

    p = citaj(ak_dva + AK);
    EXPECT_EQ(p.chyby, QStringList{u("obrys AK má menej ako 3 body")});
    EXPECT_EQ(p.obrysy.size(), 1u);

    p = citaj(ak_kruh);
    EXPECT_TRUE(p.chyby.isEmpty()) << p.chyby.join("|").toStdString();
    ASSERT_EQ(p.obrysy.size(), 1u);
    EXPECT_NEAR(p.plocha(), PI * 625, 1e-6) << "a round plate from two arcs";

    p = citaj(AK + "BO\n  o 50 25 10\n");
    EXPECT_EQ(p.chyby, QStringList{u("operácie na ploche o — plech sa v NC1 popisuje len plochou v")});
    EXPECT_TRUE(p.kruhy.empty()) << "operations of other faces are left out";
    p = citaj(AK + "BO\n  o 50 25 10\n  h 50 25 10\nIK\n  h 1 1 0\n  h 2 1 0\n  h 2 2 0\n");
    EXPECT_EQ(p.chyby, QStringList{u("operácie na ploche h, o — plech sa v NC1 popisuje len plochou v")});
}

TEST(PlechZNc1, ContourVertices)
{
    using dstv_draw::model::ContourPoint;
    auto b = [](double x, double y, double r = 0, const char *ys = "", std::vector<double> extra = {}) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        p.radius = r;
        p.y_suffix = QString::fromLatin1(ys);
        p.extra = std::move(extra);
        return p;
    };
    struct Pripad
    {
        const char *meno;
        std::vector<ContourPoint> body;
        Krivka vrcholy;
        int ukosy;
        QStringList varovania;
        std::vector<Poznamka> poznamky;
    } pripady[] = {
        {"rectangle",
         {b(0, 0), b(100, 0), b(100, 50), b(0, 50), b(0, 0)},
         {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}},
         0,
         {},
         {}},
        {"closing point 0.004 away", {b(0, 0), b(10, 0), b(10, 10), b(0.004, 0)}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0, {}, {}},
        {"closing point 0.006 away",
         {b(0, 0), b(10, 0), b(10, 10), b(0.006, 0)},
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.006, 0, 0}},
         0,
         {u("obrys IK nie je uzavretý — v DXF uzavretý priamkou")},
         {}},
        {"coinciding points", {b(0, 0), b(10, 0), b(10, 0), b(10, 10), b(0, 0)}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0, {}, {}},
        {"corner reliefs",
         {b(0, 0), b(50, 0, 10, "t"), b(100, 0), b(100, 50, 0, "w"), b(0, 50), b(0, 0)},
         {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}},
         0,
         {u("odľahčenie rohu (DSTV „t“/„w“, 2×) v DXF nie je — ostrý roh")},
         {{50, 0, u("odľahčenie rohu R10")}, {100, 50, u("odľahčenie rohu")}}},
        {"radius too short for its chord",
         {b(0, 0, 4), b(10, 0, 4.997), b(0, 0)},
         {{0, 0, 1}, {10, 0, 1}},
         0,
         {u("oblúk R4 kratší ako polovica tetivy — v DXF polkruh")},
         {}},
        {"bevels",
         {b(0, 0, 0, "", {30}), b(10, 0, 0, "", {-15}), b(10, 10, 0, "", {0.0000005}), b(0, 0)},
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
         2,
         {},
         {{5, 0, u("úkos 30%%d")}, {10, 5, u("úkos -15%%d")}}},
        {"single point", {b(3, 3)}, {}, 0, {u("obrys IK nie je uzavretý — v DXF uzavretý priamkou")}, {}},
        {"empty", {}, {}, 0, {}, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        Plech pl;
        const detail::VrcholyObrysu v = detail::_vrcholy(p.body, pl, QStringLiteral("IK"));
        ASSERT_EQ(v.vrcholy.size(), p.vrcholy.size());
        for (std::size_t i = 0; i < v.vrcholy.size(); ++i) {
            EXPECT_NEAR(v.vrcholy[i].x, p.vrcholy[i].x, 1e-12);
            EXPECT_NEAR(v.vrcholy[i].y, p.vrcholy[i].y, 1e-12);
            EXPECT_NEAR(v.vrcholy[i].bulge, p.vrcholy[i].bulge, 1e-9);
        }
        EXPECT_EQ(v.ukosy, p.ukosy);
        EXPECT_EQ(pl.varovania, p.varovania);
        EXPECT_EQ(pl.poznamky, p.poznamky);
    }
}

TEST(PlechZNc1, HolesOfEveryType)
{
    struct Pripad
    {
        const char *meno;
        QString bo;
        double t;
        std::vector<Kruh> kruhy;
        std::size_t otvory;
        std::vector<Bod> znacky;
        std::vector<Poznamka> poznamky;
        QStringList varovania;
    } pripady[] = {
        {"plain hole and the same IK circle", "BO\n  v 17 20 14\nIK\n  v 10 20 7\n  v 24 20 7\n  v 10 20 0\n", 10,
         {{17, 20, 7}}, 0, {}, {}, {u("zdvojená diera alebo ovál (1×) — v DXF raz")}},
        {"two holes 0.004 apart", "BO\n  v 20 20 10\n  v 20.004 20 10\n", 10, {{20, 20, 5}}, 0, {}, {},
         {u("zdvojená diera alebo ovál (1×) — v DXF raz")}},
        {"two holes 0.006 apart", "BO\n  v 20 20 10\n  v 20.006 20 10\n", 10, {{20, 20, 5}, {20.006, 20, 5}}, 0, {}, {}, {}},
        {"three holes in a row", "BO\n  v 0 0 10\n  v 0.004 0 10\n  v 0.008 0 10\n", 10, {{0, 0, 5}, {0.008, 0, 5}}, 0, {}, {},
         {u("zdvojená diera alebo ovál (1×) — v DXF raz")}},
        {"countersink with its through hole", "BO\n  v 50 25s 30 6 0 0 90\n  v 50 25 18\n", 10, {{50, 25, 9}}, 0, {},
         {{65, 40, u("zahĺbenie %%c30 / 6 / 90")}}, {u("zahĺbenie (1×): v DXF len diera, zahĺbenie dorobiť")}},
        {"countersink alone, depth 0", "BO\n  v 50 25S 22 0 0 0 90\n", 10, {}, 0, {}, {{61, 36, u("zahĺbenie %%c22 / 90")}},
         {u("zahĺbenie (1×): v DXF len diera, zahĺbenie dorobiť"),
          u("zahĺbenie bez priechodnej diery (1×) — nič sa nereže, over")}},
        {"countersink beside a hole 0.006 away", "BO\n  v 50 25s 22 5.5\n  v 50.006 25 18\n", 10, {{50.006, 25, 9}}, 0, {},
         {{61, 36, u("zahĺbenie %%c22 / 5,5")}},
         {u("zahĺbenie (1×): v DXF len diera, zahĺbenie dorobiť"),
          u("zahĺbenie bez priechodnej diery (1×) — nič sa nereže, over")}},
        {"thread alone", "BO\n  v 30 20g 10.5\n", 10, {{30, 20, 5.25}}, 0, {}, {{35.25, 25.25, u("závit %%c10,5")}},
         {u("závit (1×): v DXF diera Ø z NC1 — over jadrový priemer")}},
        {"left thread with its hole", "BO\n  v 30 20l 10.5\n  v 30 20 8.5 0\n", 10, {{30, 20, 4.25}}, 0, {},
         {{35.25, 25.25, u("závit %%c10,5 ľavý")}}, {u("závit (1×): v DXF diera Ø z NC1 — over jadrový priemer")}},
        {"blind hole", "BO\n  v 30 20 10 8\n", 20, {}, 0, {{30, 20}}, {{35, 25, u("slepá diera %%c10 hĺbka 8")}},
         {u("slepá diera (1×): nie je v rezných hladinách — vŕtať (bod v ZNACENIE)")}},
        {"through depths", "BO\n  v 10 10 4 0\n  v 20 10 4 0.004\n  v 30 10 4 19.996\n  v 40 10 4 20\n", 20,
         {{10, 10, 2}, {20, 10, 2}, {30, 10, 2}, {40, 10, 2}}, 0, {}, {}, {}},
        {"slot along x", "BO\n  v 20 20 18 0l 30 0 0\n", 20, {}, 1, {}, {}, {}},
        {"turned slot", "BO\n  v 20 20 18 0l 30 0 45\n", 20, {}, 1, {}, {}, {u("pootočený ovál (1×) — over polohu")}},
        {"slot flag without extension", "BO\n  v 20 20 18 0l 0 0 0\n", 20, {{20, 20, 9}}, 0, {}, {}, {}},
        {"mark", "BO\n  v 20 20m 3\n", 20, {}, 0, {{20, 20}}, {},
         {u("značka „m“ (1×): bod v hladine ZNACENIE, nereže sa")}},
        {"unknown type", "BO\n  v 20 20x 12\n", 20, {{20, 20, 6}}, 0, {}, {}, {u("neznámy typ diery (1×) — v DXF ako diera")}},
        {"diameter 0", "BO\n  v 20 20 0\n", 20, {}, 0, {}, {}, {}},
        {"slot from BO and the same IK", "BO\n  v 20 20 18 0l 30 0 0\nIK\n  v 20 11 0\n  v 50 11 9\n  v 50 29 0\n  v 20 29 9\n  v 20 11 0\n",
         20, {}, 1, {}, {}, {u("zdvojená diera alebo ovál (1×) — v DXF raz")}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.meno);
        Hlavicka h;
        h.sirka = QString::number(p.t);
        const Plech pl = citaj(AK + p.bo, h);
        EXPECT_TRUE(pl.chyby.isEmpty()) << pl.chyby.join("|").toStdString();
        ASSERT_EQ(pl.kruhy.size(), p.kruhy.size());
        for (std::size_t i = 0; i < p.kruhy.size(); ++i) {
            EXPECT_NEAR(pl.kruhy[i].x, p.kruhy[i].x, 1e-9);
            EXPECT_NEAR(pl.kruhy[i].y, p.kruhy[i].y, 1e-9);
            EXPECT_NEAR(pl.kruhy[i].r, p.kruhy[i].r, 1e-9);
        }
        EXPECT_EQ(pl.otvory.size(), p.otvory);
        EXPECT_EQ(pl.znacky, p.znacky);
        EXPECT_EQ(pl.poznamky, p.poznamky);
        EXPECT_EQ(pl.varovania, p.varovania);
    }
}

TEST(PlechZNc1, OvalWithoutWidthIsAnError)
{
    const Plech p = citaj(AK + "BO\n  v 20 20 0 0l 30 0 0\n  v 60 20 -4 0l 0 10 0\n");
    EXPECT_EQ(p.chyby, (QStringList{u("ovál so šírkou 0 na x 20, y 20 sa nedá vyrezať"),
                                   u("ovál so šírkou -4 na x 60, y 20 sa nedá vyrezať")}));
    EXPECT_TRUE(p.otvory.empty());
}

TEST(PlechZNc1, BendsAndBlocks)
{
    Hlavicka h;
    h.vyska = "400";
    const Plech p = citaj(AK +
                              "KA\n  v 0 50 300 50 90\n  v 0 80 300 80 45.5 5\n  v 1 2 3 4\n"
                              "PU\n  v 1 2 3\n  v 4 5 6\n  v 7 8 9\n"
                              "SI\n  v 5.00 5.00 0.00 10 P1\n  v 9 9 0 10 P1\n",
                          h);
    ASSERT_EQ(p.ohyby.size(), 2u);
    EXPECT_EQ(p.ohyby[0], (Ohyb{0, 50, 300, 50, 90, 0}));
    EXPECT_EQ(p.ohyby[1], (Ohyb{0, 80, 300, 80, 45.5, 5}));
    EXPECT_EQ(p.poznamky, (std::vector<Poznamka>{{150, 50, u("ohyb 90%%d")}, {150, 80, u("ohyb 45,5%%d R5")}}));
    EXPECT_EQ(p.varovania, (QStringList{u("nečitateľný riadok KA: v 1 2 3 4"), u("blok PU (3×) sa do DXF neprenáša"),
                                        u("blok SI (2×) sa do DXF neprenáša"),
                                        u("ohýbaný plech (2× ohyb): DXF je rozvinutý tvar, čiary ohybu v hladine OHYB")}));
}

TEST(PlechZNc1, ReaderWarningsAreKept)
{
    const Plech p = citaj(AK + "BO\n  v 50 25\n");
    ASSERT_EQ(p.varovania.size(), 1);
    EXPECT_TRUE(p.varovania[0].startsWith(u("čítačka NC1: "))) << p.varovania[0].toStdString();
}

TEST(PlechMiery, AreaWeightExtents)
{
    Plech p;
    p.t = 10;
    p.obrysy = {{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}};
    p.kruhy = {{50, 25, 5}};
    EXPECT_NEAR(p.plocha(), 5000 - 25 * PI, 1e-9);
    EXPECT_NEAR(p.hmotnost(), 0.3863, 1e-4);
    p.otvory = {{{20, 10, 0}, {20, 20, 0}, {30, 20, 0}, {30, 10, 0}}};
    EXPECT_NEAR(p.plocha(), 5000 - 100 - 25 * PI, 1e-9);
    Plech q = p;
    q.obrysy = {otoc(p.obrysy[0])};
    q.otvory = {otoc(p.otvory[0])};
    EXPECT_NEAR(q.plocha(), p.plocha(), 1e-9) << "direction does not matter";
    EXPECT_EQ(p.rozmer(), (std::pair<double, double>{100, 50}));
    // An arc bulging out of the vertices' box widens the extents.
    p.obrysy[0][2].bulge = 1.0;
    const Rozsah r = p.rozsah();
    EXPECT_NEAR(r.x0, 0, 1e-9);
    EXPECT_NEAR(r.y0, 0, 1e-9);
    EXPECT_NEAR(r.x1, 100, 1e-9);
    EXPECT_NEAR(r.y1, 100, 1e-9);

    Plech bez;
    bez.t = 10;
    bez.kruhy = {{0, 0, 5}};
    EXPECT_EQ(bez.rozsah(), Rozsah{});
    EXPECT_EQ(bez.rozmer(), (std::pair<double, double>{0, 0}));
    EXPECT_NEAR(bez.plocha(), -25 * PI, 1e-9);
    EXPECT_EQ(bez.hmotnost(), 0.0);

    bez.varovania << "w";
    EXPECT_FALSE(bez.na_kontrolu());
    bez.z_prevodnika << "m";
    EXPECT_TRUE(bez.na_kontrolu());
}

TEST(PlechMiery, ShapeFingerprint)
{
    Plech a;
    a.pozicia = "P1";
    a.akost = "S235JR";
    a.t = 10;
    a.obrysy = {{{0, 0, 0}, {100, 0, 0}, {100, 50, 0.41421}, {0, 50, 0}}};
    a.otvory = {{{20, 10, 0}, {20, 20, 0}, {30, 20, 0}, {30, 10, 0}}, {{60, 10, -1}, {60, 20, 0}, {80, 20, -1}, {80, 10, 0}}};
    a.kruhy = {{10, 10, 5}, {90, 40, 3}};
    a.ohyby = {{0, 30, 100, 30, 90, 2}, {0, 5, 100, 5, 45, 0}};

    struct Pripad
    {
        const char *meno;
        std::function<void(Plech &)> zmena;
        bool rovnaky;
    } pripady[] = {
        {"coordinate 100.004", [](Plech &p) { p.obrysy[0][1].x = 100.004; }, true},
        {"coordinate 99.996", [](Plech &p) { p.obrysy[0][1].x = 99.996; }, true},
        {"coordinate 100.006", [](Plech &p) { p.obrysy[0][1].x = 100.006; }, false},
        {"bulge 0.41424", [](Plech &p) { p.obrysy[0][2].bulge = 0.41424; }, true},
        {"bulge 0.41426", [](Plech &p) { p.obrysy[0][2].bulge = 0.41426; }, false},
        {"radius 5.0004", [](Plech &p) { p.kruhy[0].r = 5.0004; }, true},
        {"radius 5.0006", [](Plech &p) { p.kruhy[0].r = 5.0006; }, false},
        {"x -0.003 against 0", [](Plech &p) { p.obrysy[0][0].x = -0.003; }, true},
        {"thickness 10.004", [](Plech &p) { p.t = 10.004; }, true},
        {"openings, circles and bends in another order",
         [](Plech &p) {
             std::swap(p.otvory[0], p.otvory[1]);
             std::swap(p.kruhy[0], p.kruhy[1]);
             std::swap(p.ohyby[0], p.ohyby[1]);
         },
         true},
        {"another start vertex", [](Plech &p) { std::rotate(p.obrysy[0].begin(), p.obrysy[0].begin() + 1, p.obrysy[0].end()); }, false},
        {"the other direction", [](Plech &p) { p.obrysy[0] = otoc(p.obrysy[0]); }, false},
        {"count, drawing, profile, marks, notes and messages",
         [](Plech &p) {
             p.pocet = 7;
             p.vykres = "X";
             p.profil = "PL";
             p.pozicia = "P9";
             p.znacky = {{1, 1}};
             p.poznamky = {{1, 1, "n"}};
             p.varovania << "w";
             p.z_prevodnika << "m";
         },
         true},
        {"grade S235", [](Plech &p) { p.akost = "S235"; }, false},
        {"grade in lower case", [](Plech &p) { p.akost = "s235jr"; }, false},
        {"bend angle", [](Plech &p) { p.ohyby[0].uhol = 90.01; }, false},
        {"one circle more", [](Plech &p) { p.kruhy.push_back({1, 1, 1}); }, false},
    };
    for (const auto &p : pripady) {
        Plech b = a;
        p.zmena(b);
        EXPECT_EQ(a.tvar() == b.tvar(), p.rovnaky) << p.meno;
    }
    Plech dva = a;
    dva.obrysy.push_back({{200, 0, 0}, {300, 0, 0}, {300, 50, 0}});
    Plech dva_inak = dva;
    std::swap(dva_inak.obrysy[0], dva_inak.obrysy[1]);
    EXPECT_FALSE(dva.tvar() == dva_inak.tvar()) << "outlines keep their order";
}

TEST(PlechZNc1, NumbersOutOfRangeRefuseThePlate)
{
    const QString obrovske = QString(400, QLatin1Char('9'));
    for (const QString &bloky : {AK + "BO\n  v 50 " + obrovske + " 10\n", "AK\n  v 0 0 0\n  v " + obrovske + " 0 0\n  v 0 50 0\n",
}) {
        const Plech p = citaj(bloky);
        SCOPED_TRACE(bloky.left(30).toStdString());
        EXPECT_EQ(p.chyby, QStringList{u("NC1 obsahuje číslo mimo rozsahu — plech sa nedá nakresliť")});
        EXPECT_TRUE(p.obrysy.empty() && p.kruhy.empty() && p.ohyby.empty());
    }
    Hlavicka h;
    h.sirka = obrovske;
    EXPECT_EQ(citaj(AK, h).chyby, QStringList{u("NC1 obsahuje číslo mimo rozsahu — plech sa nedá nakresliť")});
    // A bend line with such a number has fewer than five numbers.
    const Plech p = citaj(AK + "KA\n  v 0 10 " + obrovske + " 10 90\n");
    EXPECT_TRUE(p.chyby.isEmpty());
    EXPECT_TRUE(p.ohyby.empty());
    ASSERT_EQ(p.varovania.size(), 1);
    EXPECT_TRUE(p.varovania[0].startsWith(u("nečitateľný riadok KA: ")));
}
