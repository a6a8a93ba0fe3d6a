// End evaluation of rolled sections from their view records, and the
// corrections of flange views, angle legs and shaped ends it relies on.
#include "check/samokontrola.h"
#include "geometry/dxf_diery_zaznam.h"
#include "part/dxf_diery.h"
#include "pomocne.h"

#include <QStringList>

using namespace test_pomoc;
using dxf_diery::KoniecZaznamu;
using dxf_diery::Vysledok;
using dxf_diery::Zaznam;

namespace {

KoniecZaznamu K(const char *typ, double xb, double xt, std::optional<Obrys> body = std::nullopt)
{
    return KoniecZaznamu{QString::fromLatin1(typ), xb, xt, body, std::nullopt};
}

Vysledok ipe(double L = 1000, const QString &zdroj = "HiCAD")
{
    Vysledok r("P1", 1, "IPE200", L);
    r.kod = "I";
    r.h = 200;
    r.b = 100;
    r.tw = 5.6;
    r.tf = 8.5;
    r.r = 12;
    r.zdroj = zdroj;
    return r;
}

Zaznam pohlad(const char *vid, const char *plocha, double H, KoniecZaznamu k0, KoniecZaznamu k1,
              std::vector<double> hrany)
{
    Zaznam z;
    z.vid = vid;
    z.plocha = plocha;
    z.H = H;
    z.konce = {k0, k1};
    z.hrany = std::move(hrany);
    return z;
}

bool ccw_bez_nul(const dxf_diery::Obrys &o)
{
    double a = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const auto &p = o[i], &q = o[(i + 1) % o.size()];
        a += p.x * q.y - q.x * p.y;
        if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6)
            return false;
    }
    return a > 0;
}

QString chyby(const Vysledok &r)
{
    return samokontrola::skontroluj(r).chyby.join(" | ");
}

} // namespace

TEST(FlangeStrip, WebStripBeyondStraightFlangeEnd)
{
    const auto u =
        _pasnica_pri_stojine(K("lomeny", 0, 0, Obrys{B(60, 0), B(60, 6), B(50, 6), B(50, 100)}), "U", 100, 6);
    EXPECT_EQ(u, (KoniecZaznamu{QString("rovny"), 50, 50, std::nullopt, 0.0}));
    const auto i = _pasnica_pri_stojine(
        K("lomeny", 0, 0, Obrys{B(50, 0), B(50, 95), B(60, 95), B(60, 105), B(50, 105), B(50, 200)}), "I",
        200, 10);
    EXPECT_EQ(i.typ, QString("rovny"));
    EXPECT_EQ(i.x_dole, 50);
    // Next to the strip the end does not run along the flange end: unchanged.
    const KoniecZaznamu sikmo =
        K("lomeny", 0, 0, Obrys{B(60, 0), B(60, 6), B(56, 6.5), B(50, 10), B(50, 100)});
    EXPECT_EQ(_pasnica_pri_stojine(sikmo, "U", 100, 6), sikmo);
    const KoniecZaznamu stupen =
        K("lomeny", 0, 0, Obrys{B(60, 0), B(60, 6), B(50, 6), B(50, 50), B(50.75, 100)});
    EXPECT_EQ(_pasnica_pri_stojine(stupen, "U", 100, 6), stupen);
    const KoniecZaznamu oblukPas = K("lomeny", 0, 0, Obrys{B(60, 0), B(60, 6), B(50, 6, 5), B(45, 100)});
    EXPECT_EQ(_pasnica_pri_stojine(oblukPas, "U", 100, 6), oblukPas);
    const auto m = _pasnica_pri_stojine(
        K("lomeny", 0, 0, Obrys{B(60, 0), B(60, 5), B(50, 5), B(50, 195), B(60, 195), B(60, 200)}), "M", 200,
        5);
    EXPECT_EQ(m.typ, QString("rovny"));
    EXPECT_EQ(m.x_hore, 50);
    EXPECT_EQ(_pasnica_pri_stojine(K("sikmy", 1, 2), "U", 100, 6), K("sikmy", 1, 2));
}

TEST(AngleLeg, ProjectionOfOtherLegCutBack)
{
    const Obrys o{B(0, 0), B(160, 0), B(160, 9), B(100, 9), B(100, 75), B(0, 75)};
    EXPECT_TRUE(rovnake_obrysy(_bez_priemetu_ramena(o, 9), {B(0, 0), B(100, 0), B(100, 75), B(0, 75)}));
    const Obrys bez{B(0, 0), B(100, 0), B(100, 75), B(0, 75)};
    EXPECT_TRUE(rovnake_obrysy(_bez_priemetu_ramena(bez, 9), bez));
    EXPECT_TRUE(_bez_priemetu_ramena({}, 9).empty());
}

TEST(ShortenedFlange, CrossingAndStrip)
{
    EXPECT_DOUBLE_EQ(*_sikmo_cez_pas({B(100, -5), B(120, 15)}, 0, 8.5, true), 105.0);
    EXPECT_DOUBLE_EQ(*_sikmo_cez_pas({B(100, -5), B(120, 15)}, 0, 8.5, false), 113.5);
    EXPECT_FALSE(_sikmo_cez_pas({B(100, -5), B(110, 4), B(120, 15)}, 0, 8.5, true));
    EXPECT_NEAR(*_sikmo_cez_pas({B(100, -5), B(108, 8.46), B(120, 15)}, 0, 8.5, true), 102.97, 0.01);
    EXPECT_FALSE(_sikmo_cez_pas({B(100, -5, 20), B(120, 15)}, 0, 8.5, true));
    EXPECT_DOUBLE_EQ(*_sikmo_cez_pas({B(100, 20), B(100, -10), B(300, -10)}, 0, 8.5, false), 100.0);

    const Obrys pas{B(0, 0), B(1000, 0), B(1000, 100), B(0, 100)};
    const Obrys web{B(0, 0), B(1000, 0), B(1000, 200), B(0, 200)};
    EXPECT_TRUE(
        rovnake_obrysy(_pasnica_s_pasom(pas, {100.0, std::nullopt}, &web, "I", "o", 200, 100, 5.6, 8.5),
                       {B(100, 0), B(1000, 0), B(1000, 100), B(100, 100), B(100, 52.8), B(0, 52.8),
                        B(0, 47.2), B(100, 47.2)}));
    EXPECT_TRUE(
        rovnake_obrysy(_pasnica_s_pasom(pas, {100.0, std::nullopt}, &web, "U", "o", 200, 100, 5.6, 8.5),
                       {B(0, 0), B(1000, 0), B(1000, 100), B(100, 100), B(100, 5.6), B(0, 5.6)}));
    const Obrys notch{B(0, 0), B(1000, 0), B(1000, 200), B(100, 200), B(100, 150), B(0, 150)};
    EXPECT_TRUE(
        rovnake_obrysy(_pasnica_s_pasom(pas, {100.0, std::nullopt}, &notch, "I", "o", 200, 100, 5.6, 8.5),
                       {B(100, 0), B(1000, 0), B(1000, 100), B(100, 100)}));
    EXPECT_TRUE(
        rovnake_obrysy(_pasnica_s_pasom(pas, {100.0, 900.0}, nullptr, "I", "o", 200, 100, 5.6, 8.5),
                       {B(100, 0), B(900, 0), B(900, 47.2), B(1000, 47.2), B(1000, 52.8), B(900, 52.8),
                        B(900, 100), B(100, 100), B(100, 52.8), B(0, 52.8), B(0, 47.2), B(100, 47.2)}));
}

TEST(EndEvaluation, SlantedWebStartWritesOutlinesAnglesAndPassesSelfCheck)
{
    Vysledok r = ipe();
    std::vector<Zaznam> zz{
        pohlad("A", "v", 200, K("sikmy", 0, 20), K("rovny", 1000, 1000), {0, 20, 1000, 1000}),
        pohlad("B", "p", 100, K("rovny", 0, 0), K("rovny", 1000, 1000), {0, 0, 1000, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{-5.71, 0, 0, 0}));
    EXPECT_EQ(r.info, QStringList{"šikmý rez: uhly -5.71° / 0° / 0° / 0°"});
    ASSERT_EQ(r.ak.size(), 3u);
    for (const auto &[f, o] : r.ak)
        EXPECT_TRUE(ccw_bez_nul(o)) << f.toStdString();
    EXPECT_DOUBLE_EQ(r.ak.at("o")[0].x, 19.15); // most material through the top flange
    EXPECT_EQ(r.dlzka, 1000);
    EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();
}

TEST(EndEvaluation, LengthFitRules)
{
    struct Pripad
    {
        double xb;
        QString zdroj;
        double dlzka;
        QString info;
        QString kontrola;
    };
    const Pripad tab[] = {
        {0.05, "HiCAD", 1000, "", ""}, // plane moved 0.05
        {0.09, "Tekla", 1000, "", ""}, // moved, not rounded
        {0.34, "Tekla", 999.66, "dĺžka z obrysu šikmých rezov 999.66 (kóta 1000 zaokrúhlená)", ""},
        {0.34, "HiCAD", 1000, "", ""},
        {0.6, "Tekla", 1000, "", ""},
        {2.5, "HiCAD", 1000, "", "šikmé rezy: dĺžka z obrysu 997.5 ≠ 1000"},
    };
    for (const Pripad &p : tab) {
        Vysledok r = ipe(1000, p.zdroj);
        std::vector<Zaznam> zz{pohlad("A", "v", 200, K("sikmy", p.xb, p.xb + 20), K("rovny", 1000, 1000),
                                      {p.xb, p.xb + 20, 1000})};
        vyhodnot_rezy(r, zz);
        EXPECT_DOUBLE_EQ(r.dlzka, p.dlzka) << p.xb;
        EXPECT_EQ(r.info.filter("dĺžka").join(""), p.info) << p.xb;
        EXPECT_EQ(r.kontrola.join(""), p.kontrola) << p.xb;
        double xmax = 0;
        for (const auto &[f, o] : r.ak)
            for (const auto &q : o)
                xmax = std::max(xmax, q.x);
        if (p.xb <= 0.1) {
            EXPECT_NEAR(xmax, 1000, 1e-9) << p.xb; // outlines end at the part length
        }
    }
}

TEST(EndEvaluation, FirstUnexplainedEdgeOfEachViewGoesToManualCheck)
{
    Vysledok r = ipe();
    std::vector<Zaznam> zz{
        pohlad("3", "v", 200, K("sikmy", 0, 20), K("rovny", 1000, 1000), {0, 998.5, 998.49, 500, 1000}),
        pohlad("4", "p", 100, K("rovny", 0, 0), K("rovny", 1000, 1000), {0, 120, 250, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_EQ(r.kontrola,
              (QStringList{"pohľad 3: hrana na x≈998 nesedí s tvarom rezu (výrez/zárez?) — ručne",
                           "pohľad 4: hrana na x≈120 nesedí s tvarom rezu (výrez/zárez?) — ručne"}));
}

TEST(EndEvaluation, HiddenEdgesOfOtherFlange)
{
    Vysledok r = ipe();
    Zaznam z = pohlad("2", "p", 100, K("rovny", 0, 0), K("rovny", 1000, 1000), {0, 1000});
    z.skryte = std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80};
    std::vector<Zaznam> zz{z};
    vyhodnot_rezy(r, zz);
    EXPECT_EQ(
        r.kontrola,
        QStringList{"pohľad 2: skrytá hrana druhej pásnice x≈10, 20, 30, 40, 50 — neznámy tvar, ručne"});
}

TEST(EndEvaluation, SquareEndsLeaveRecordAlone)
{
    Vysledok r = ipe();
    r.ak["v"] = {{0, 0}, {1000, 0}, {1000, 200}, {0, 200}};
    r.uhly = {0, 0, 0, 0};
    const Vysledok pred = r;
    std::vector<Zaznam> zz{pohlad("A", "v", 200, K("rovny", 0, 0), K("rovny", 1000, 1000), {0, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_EQ(r, pred);
}

TEST(EndEvaluation, RefusalsOfUnclassifiedEndsArcsAndCompoundCuts)
{
    Vysledok r = ipe();
    std::vector<Zaznam> zz{pohlad("A", "v", 200, KoniecZaznamu{}, K("rovny", 1000, 1000), {0, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_EQ(r.kontrola,
              QStringList{"pohľad A: koniec dielu nie je rovný ani jednoduchý šikmý rez (výrez?) — ručne"});

    Vysledok o = ipe();
    Zaznam z = pohlad("A", "v", 200, K("rovny", 0, 0), K("rovny", 1000, 1000), {0, 1000});
    z.obluky = 1;
    std::vector<Zaznam> zo{z};
    vyhodnot_rezy(o, zo);
    EXPECT_EQ(o.kontrola, QStringList{"pohľad A: oblúk v obryse mimo koncov dielu — ručne"});

    Vysledok c = ipe();
    std::vector<Zaznam> zc{pohlad("A", "v", 200, K("sikmy", 0, 20), K("rovny", 1000, 1000), {0, 20, 1000}),
                           pohlad("B", "p", 100, K("sikmy", 0, 10), K("rovny", 1000, 1000), {0, 10, 1000})};
    vyhodnot_rezy(c, zc);
    EXPECT_TRUE(c.kontrola.contains("zložený šikmý rez (v oboch pohľadoch naraz) — ručne"));
    ASSERT_FALSE(c.info.isEmpty());
    EXPECT_TRUE(c.info.back().endsWith(" (zložený rez)"));
}

TEST(EndEvaluation, WebNotchEndsBottomFlangeAndPassesSelfCheck)
{
    Vysledok r = ipe();
    const Obrys zarez{B(926, 0), B(926, 40), B(1000, 40), B(1000, 200)};
    std::vector<Zaznam> zz{
        pohlad("A", "v", 200, K("rovny", 0, 0), K("lomeny", 926, 1000, zarez), {0, 926, 926, 1000, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_EQ(r.info, QStringList{"výrez/zárez — obrys AK v NC1"});
    double u_max = 0, o_max = 0;
    for (const auto &q : r.ak.at("u"))
        u_max = std::max(u_max, q.x);
    for (const auto &q : r.ak.at("o"))
        o_max = std::max(o_max, q.x);
    EXPECT_EQ(u_max, 926);
    EXPECT_EQ(o_max, 1000);
    EXPECT_EQ(r.ak.at("v").size(), 6u);
    for (const auto &[f, o] : r.ak)
        EXPECT_TRUE(ccw_bez_nul(o)) << f.toStdString();
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{0, 0, 0, 0}));
    EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();
}

TEST(EndEvaluation, ShapedEndCases)
{
    // A notch only 5 mm high ends inside the flange band.
    Vysledok r = ipe();
    std::vector<Zaznam> zz{pohlad(
        "A", "v", 200, K("rovny", 0, 0),
        K("lomeny", 926, 1000, Obrys{B(926, 0), B(926, 5), B(1000, 5), B(1000, 200)}), {0, 926, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_EQ(r.kontrola, QStringList{"výrez zasahuje do pásnice len čiastočne — ručne"});
    EXPECT_TRUE(r.ak.empty());

    // A chamfer at the top corner of the start: the top flange starts where
    // the chamfer leaves the band with the most material.
    Vysledok c = ipe();
    std::vector<Zaznam> zc{pohlad("A", "v", 200,
                                  K("lomeny", 0, 60, Obrys{B(0, 0), B(0, 150), B(30, 150), B(60, 200)}),
                                  K("rovny", 1000, 1000), {0, 30, 60, 1000})};
    vyhodnot_rezy(c, zc);
    EXPECT_TRUE(c.kontrola.isEmpty()) << c.kontrola.join("|").toStdString();
    EXPECT_DOUBLE_EQ(c.ak.at("o")[0].x, 54.9);
    EXPECT_DOUBLE_EQ(c.ak.at("u")[0].x, 0.0);
    EXPECT_TRUE(chyby(c).isEmpty()) << chyby(c).toStdString();

    // Shaped end together with a slanted cut in the same view kind.
    Vysledok s = ipe();
    std::vector<Zaznam> zs{pohlad(
        "A", "v", 200, K("sikmy", 0, 20),
        K("lomeny", 926, 1000, Obrys{B(926, 0), B(926, 40), B(1000, 40), B(1000, 200)}), {0, 20, 926, 1000})};
    vyhodnot_rezy(s, zs);
    EXPECT_TRUE(s.kontrola.isEmpty()) << s.kontrola.join("|").toStdString(); // the far end is square
    Vysledok s2 = ipe();
    std::vector<Zaznam> zs2{
        pohlad("A", "v", 200, K("rovny", 0, 0),
               K("lomeny", 926, 1000, Obrys{B(926, 0), B(926, 40), B(1000, 40), B(1000, 200)}),
               {0, 926, 1000}),
        pohlad("B", "v", 200, K("rovny", 0, 0), K("sikmy", 980, 1000), {0, 980, 1000})};
    vyhodnot_rezy(s2, zs2);
    EXPECT_TRUE(s2.kontrola.contains("lomený koniec spolu so šikmým rezom — ručne"));
}

TEST(EndEvaluation, PlateOutlineEqualToModelOrBevelled)
{
    auto plech = [] {
        Vysledok r("P2", 1, "PL10*200", 1000);
        r.kod = "B";
        r.h = 200;
        r.b = 10;
        r.tf = 10;
        r.tw = 10;
        return r;
    };
    Vysledok r = plech();
    Zaznam z = pohlad("A", "v", 200, K("sikmy", 0, 20), K("rovny", 1000, 1000), {0, 20, 1000});
    z.obrys = Obrys{B(0, 0), B(1000, 0), B(1000, 200), B(20, 200)};
    std::vector<Zaznam> zz{z};
    vyhodnot_rezy(r, zz);
    EXPECT_TRUE(zz[0]._kontura.value_or(false));
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    ASSERT_EQ(r.info.size(), 1);
    EXPECT_TRUE(r.info[0].startsWith("šikmý rez: uhly"));
    EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();

    Vysledok u = plech();
    Zaznam zu = z;
    zu.obrys = Obrys{BU(0, 0, 0, 30), B(1000, 0), B(1000, 200), B(20, 200)};
    std::vector<Zaznam> zzu{zu};
    vyhodnot_rezy(u, zzu);
    EXPECT_EQ(u.info, QStringList{"tvarovaný plech (skosený roh / zárez) — obrys AK v NC1"});
    ASSERT_EQ(u.ak.at("v").size(), 4u);
    EXPECT_EQ(u.ak.at("v")[0].uk, 30.0);
    EXPECT_TRUE(chyby(u).isEmpty()) << chyby(u).toStdString();
}

TEST(EndEvaluation, TubeHandedToTubeEnds)
{
    Vysledok r("R1", 1, "RO60.3*4", 1000);
    r.kod = "RO";
    r.h = 60.3;
    r.b = 60.3;
    r.tw = 4;
    std::vector<Zaznam> zz{
        pohlad("A", "v", 60.3, K("sikmy", 0, 15.075), K("rovny", 1000, 1000), {0, 15.075, 1000})};
    vyhodnot_rezy(r, zz);
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_EQ(r.uhly, (dxf_diery::Uhly{-14.04, 0, 0, 0}));
    ASSERT_EQ(r.ak.count("v"), 1u);
    EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();

    Vysledok n("R2", 1, "RO60.3*4", 1000);
    n.kod = "RO";
    n.h = 60.3;
    n.tw = 4;
    std::vector<Zaznam> zn{pohlad("A", "v", 60.3, KoniecZaznamu{}, K("rovny", 1000, 1000), {1000})};
    vyhodnot_rezy(n, zn);
    EXPECT_EQ(n.kontrola, QStringList{"koniec rúry nie je v žiadnom pohľade rovný ani šikmý rez — ručne"});
}

TEST(EndEvaluation, WrittenAngleOfThisDrawingSnapsSlope)
{
    // Drawn 44.42 deg; the drawing writes 45.
    Vysledok r = ipe();
    std::vector<Zaznam> zz{pohlad("A", "v", 200, K("sikmy", 0, 196), K("rovny", 1000, 1000), {0, 196, 1000})};
    KontextCitania k{{45.0}};
    vyhodnot_rezy(r, zz, &k);
    EXPECT_EQ(r.uhly[0], -45.0);
    Vysledok bez = ipe();
    std::vector<Zaznam> zb{pohlad("A", "v", 200, K("sikmy", 0, 196), K("rovny", 1000, 1000), {0, 196, 1000})};
    vyhodnot_rezy(bez, zb);
    EXPECT_EQ(bez.uhly[0], -44.42);
}

TEST(EndEvaluation, CrossingPlanesNeverReachTheOutlines)
{
    Vysledok r = ipe();
    const Vysledok pred = r;
    std::vector<Zaznam> zz{
        pohlad("A", "v", 200, K("sikmy", 0, 2000), K("rovny", 1000, 1000), {0, 1000, 2000})};
    vyhodnot_rezy(r, zz);
    EXPECT_TRUE(
        r.kontrola.contains("plocha o: obrys z rovín rezu nie je platný (roviny sa pretínajú) — ručne") ||
        r.kontrola.contains("plocha v: obrys z rovín rezu nie je platný (roviny sa pretínajú) — ručne"))
        << r.kontrola.join("|").toStdString();
    EXPECT_EQ(r.ak, pred.ak);
    EXPECT_EQ(r.uhly, pred.uhly);
}

namespace {

MapaLomenych web(int i, const Obrys &body)
{
    std::array<std::optional<Obrys>, 2> d{};
    d[i] = body;
    return {{QStringLiteral("v"), d}};
}

double max_x(const dxf_diery::Obrys &o)
{
    double m = -1e9;
    for (const auto &p : o)
        m = std::max(m, p.x);
    return m;
}

} // namespace

TEST(ShapedEnds, WebEndAngleFromDominantEdge)
{
    Vysledok r = ipe(1040);
    _lomene_ak(r, web(1, {B(1000, 0), B(1000, 10), B(1040, 200)}), Rez{}, Rez{1000, 0, 0}, {}, {}, {});
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_DOUBLE_EQ(r.uhly[1], -11.889);
    Vysledok s = ipe(1000);
    _lomene_ak(s, web(1, {B(1000, 0), B(1000, 10), B(960, 200)}), Rez{}, Rez{1000, 0, 0}, {}, {}, {});
    EXPECT_DOUBLE_EQ(s.uhly[1], 11.889);
    EXPECT_TRUE(chyby(s).isEmpty()) << chyby(s).toStdString();
}

TEST(ShapedEnds, LengthOfOutlinesAgainstDimension)
{
    struct Pripad
    {
        double x_konca;
        double ocak_max;
        bool sprava;
    };
    const Pripad tab[] = {{1000.4, 1000, false}, {1000.8, 1000.8, false}, {1001.5, 1001.5, true}};
    for (const Pripad &p : tab) {
        Vysledok r = ipe(1000);
        _lomene_ak(r,
                   web(1, {B(p.x_konca - 74, 0), B(p.x_konca - 74, 40), B(p.x_konca, 40), B(p.x_konca, 200)}),
                   Rez{}, Rez{p.x_konca, 0, 0}, {}, {}, {});
        EXPECT_DOUBLE_EQ(max_x(r.ak.at("v")), p.ocak_max) << p.x_konca;
        EXPECT_EQ(r.kontrola.contains("tvarovaný koniec: dĺžka z obrysu 1001.5 ≠ 1000"), p.sprava)
            << p.x_konca;
        EXPECT_EQ(r.info, QStringList{"výrez/zárez — obrys AK v NC1"});
    }
}

TEST(ShapedEnds, FlangeShapeSeenFromAboveRebuildsWebEnd)
{
    Vysledok r = ipe(1000);
    // A plan-view end with a corner at the middle of the web: not crossed once there.
    std::array<std::optional<Obrys>, 2> p{};
    p[1] = Obrys{B(950, 0), B(950, 50), B(1000, 100)};
    _lomene_ak(r, {{QStringLiteral("p"), p}}, Rez{}, Rez{1000, 0, 0}, {}, {}, {});
    EXPECT_EQ(r.kontrola, QStringList{"lomený koniec pásnice: pri stojine sa nedá určiť — ručne"});

    // Flanges and web stop together at 950 in plan: the web end runs at 950
    // through the flange zones and at the plane's x between them.
    Vysledok s = ipe(1000);
    std::array<std::optional<Obrys>, 2> q{};
    q[1] = Obrys{B(950, 0), B(950, 100)};
    _lomene_ak(s, {{QStringLiteral("p"), q}}, Rez{}, Rez{1000, 0, 0}, {}, {}, {});
    EXPECT_TRUE(s.kontrola.isEmpty()) << s.kontrola.join("|").toStdString();
    EXPECT_DOUBLE_EQ(max_x(s.ak.at("o")), 950);
    EXPECT_DOUBLE_EQ(max_x(s.ak.at("v")), 1000);
    EXPECT_EQ(s.ak.at("v").size(), 8u);
}

TEST(ShapedEnds, PlateHeightAndRoundedCornerNote)
{
    Vysledok r("P2", 1, "PL10*200", 1000);
    r.kod = "B";
    r.h = 200;
    r.b = 10;
    r.tw = 10;
    r.tf = 10;
    const MapaKontur k{
        {QStringLiteral("v"), {B(0, 0), B(990, 0, 10), B(1000, 10), B(1000, 200.4), B(0, 200.4)}}};
    _lomene_ak(r, {}, Rez{}, Rez{1000, 0, 0}, k, {}, k);
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
    EXPECT_DOUBLE_EQ(r.h, 200.4);
    EXPECT_EQ(r.info, QStringList{"tvarovaný plech (skosený roh / zárez / zaoblenie) — obrys AK v NC1"});
    EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();
}

TEST(EndEvaluation, HollowSectionMitreAcrossTheDepth)
{
    for (bool predna : {true, false}) {
        Vysledok r("M1", 1, "RHS100*100*5", 500);
        r.kod = "M";
        r.h = 100;
        r.b = 100;
        r.tw = 5;
        r.tf = 5;
        Zaznam z = pohlad("A", "f", 100, K("rovny", 0, 0), K("rovny", 500, 500), {0, 480, 500});
        std::array<std::optional<dxf_diery::PokosHlbka>, 2> ph{};
        ph[1] = dxf_diery::PokosHlbka{500.0, 20.0, predna};
        z.pokos_hlbka = ph;
        std::vector<Zaznam> zz{z};
        vyhodnot_rezy(r, zz);
        EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join("|").toStdString();
        // kon.ky = -0.2 (front wall shorter) or +0.2: the flange end angle.
        EXPECT_EQ(r.uhly, (dxf_diery::Uhly{0, 0, 0, predna ? 11.31 : -11.31})) << predna;
        EXPECT_EQ(r.ak.size(), 4u);
        EXPECT_TRUE(chyby(r).isEmpty()) << chyby(r).toStdString();
    }
}
