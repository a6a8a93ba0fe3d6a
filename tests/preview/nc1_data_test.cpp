// What the preview computes before it paints: the back view, the warning
// filter, bends and marking lines from the text, bevel lines, the tube
// silhouette from the header and the breaks of long parts.
#include "preview/nc1_data.h"
#include "preview/paleta.h"
#include "services/dstv_draw/parser.h"

#include "pomoc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nc1_kreslenie;
using dstv_draw::model::Contour;
using dstv_draw::model::Part;

TEST(ZadnyPohlad, PointMappingTableAndInvolution)
{
    struct Pripad
    {
        Zrk zrk;
        BodPlochy z, na;
        double sdy = 0.0;
    };
    const Zrk i{"I", 200, 100}, l{"L", 80, 60}, m{"M", 100, 50};
    const std::vector<Pripad> pripady{
        {i, {"v", 100, 30}, {"v", 100, 170}},  {i, {"o", 100, 20}, {"u", 100, 20}},
        {i, {"u", 50, 5}, {"o", 50, 5}},       {l, {"u", 10, 10}, {"u", 10, 50}},
        {l, {"v", 10, 10}, {"v", 10, 70}},     {m, {"v", 0, 20}, {"h", 0, 80}},
        {m, {"h", 0, 80}, {"v", 0, 20}},       {m, {"o", 0, 5}, {"u", 0, 5}},
        {i, {"v", 10, 40}, {"v", 10, 140}, 20}, {i, {"o", 10, 40}, {"u", 10, 40}, 20},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(otoc_bod(p.zrk, p.z.face, p.z.x, p.z.y, p.sdy), p.na) << p.zrk.kod.toStdString() << p.z.face.toStdString();
    }
    for (const QString kod : {"I", "U", "C", "L", "M", "T", "B", "SO"}) {
        for (const QString face : {"v", "o", "u", "h", "x"}) {
            for (const double sdy : {0.0, 12.5}) {
                const Zrk z{kod, 200, 90};
                const BodPlochy a = otoc_bod(z, face, 33, 17, sdy);
                EXPECT_EQ(otoc_bod(z, a.face, a.x, a.y, sdy), (BodPlochy{face, 33, 17}))
                    << kod.toStdString() << face.toStdString();
            }
        }
    }
}

TEST(ZadnyPohlad, MirroringAPartTwiceRestoresIt)
{
    const QString bloky = "AK\nv 0 0 0\n1000 0 0\n1000 200 0\n0 200 0\n0 0 0\n"
                          "IK\nv 100 50 5\n150 50 5\n150w 100 3\n100 100 0\n"
                          "IK\no 300 20 5\n320 20 5\n"
                          "AK\nv 0 0 5\n10 0 0\n10 10 0\n"
                          "BO\nv 500 40 18 0l 0 20 90\no 100 20 22\n"
                          "SI\nv 100 50 0 10 ABC\n";
    for (const QString kod : {"I", "U", "L", "M", "B"}) {
        const QString text = nc1(kod, "X", 1000, 200, 100, 10, 8, bloky, {10, -5, 3, 2});
        const Part povodny = dstv_draw::parser::parse_text(text);
        Part p = povodny;
        const auto zrk = zrkadli_part(p);
        ASSERT_TRUE(zrk) << kod.toStdString();
        EXPECT_NE(p, povodny);
        EXPECT_EQ(p.header.angles, (std::array<double, 4>{-10, 5, -3, -2}));
        zrkadli_part(p);
        EXPECT_EQ(p, povodny) << kod.toStdString();
    }
    Part rura = dstv_draw::parser::parse_text(nc1("RO", "CHS", 1000, 60, 60, 4, 4, "BO\nv 10 10 10\n"));
    const Part r0 = rura;
    EXPECT_FALSE(zrkadli_part(rura));
    EXPECT_EQ(rura, r0);
}

TEST(ZadnyPohlad, RadiiSlotsOnMirroredFaces)
{
    const QString bloky = "IK\nv 100 50 5\n150 50 5\n150 100t 5\n"
                          "IK\no 300 20 5\n320 20 5\n"
                          "AK\nv 0 0 5\n10 0 0\n10 10 0\n"
                          "BO\nv 500 40 18 0l 0 20 0\n";
    Part i = dstv_draw::parser::parse_text(nc1("I", "IPE200", 1000, 200, 100, 8.5, 5.6, bloky));
    zrkadli_part(i);
    EXPECT_EQ(i.contours[0].points[0].radius, -5);
    EXPECT_EQ(i.contours[0].points[2].radius, 5); // a corner-relief row keeps its sign
    EXPECT_EQ(i.contours[1].face, "u");
    EXPECT_EQ(i.contours[1].points[0].radius, 5);
    EXPECT_EQ(i.contours[2].points[0].radius, 5); // AK radii follow the reversed run
    ASSERT_EQ(i.holes.size(), 1u);
    EXPECT_EQ(i.holes[0].y, 140);
    EXPECT_EQ(i.holes[0].slot_dy, 20);
    Part l = dstv_draw::parser::parse_text(nc1("L", "L80", 1000, 80, 60, 6, 6, "IK\nu 300 20 5\n320 20 5\n"));
    zrkadli_part(l);
    EXPECT_EQ(l.contours[0].points[0].radius, -5);
}

TEST(Varovania, CornerReliefTurnsOverhangIntoANote)
{
    auto diel = [](std::vector<std::tuple<QString, double, QString>> body, QStringList varovania) {
        Part p;
        Contour c{"IK", "", {}};
        for (const auto &[face, r, suf] : body) {
            c.face = face;
            dstv_draw::model::ContourPoint b;
            b.radius = r;
            b.y_suffix = suf;
            c.points = {b};
            p.contours.push_back(c);
        }
        for (const QString &w : varovania) {
            p.warnings.emplace_back(w);
        }
        return p;
    };
    const QString v163 = "AK v: y_max 163.00 presahuje ocakavany rozmer 160.00/170.00";
    struct Pripad
    {
        Part p;
        QStringList chyby, info;
    };
    const QString poznamka = "odľahčenie rohu R11 (plocha v) prechádza cez hranu profilu o 3 mm — v poriadku";
    const std::vector<Pripad> pripady{
        {diel({}, {}), {}, {}},
        {diel({{"v", -11, "w"}}, {"Riadok 3: zly bod", v163}), {"Riadok 3: zly bod"}, {poznamka}},
        {diel({{"o", -11, "w"}}, {v163}), {v163}, {}},
        {diel({{"v", 2.5, "t"}}, {v163}), {v163}, {}},
        {diel({{"v", 0, "t"}}, {v163}), {v163}, {}},
        {diel({{"v", 10, "t"}}, {"AK v: y_max 170.01 presahuje ocakavany rozmer 160.00"}),
         {},
         {"odľahčenie rohu R10 (plocha v) prechádza cez hranu profilu o 10.01 mm — v poriadku"}},
        {diel({{"v", 10, "t"}}, {"AK v: y_max 170.02 presahuje ocakavany rozmer 160.00"}),
         {"AK v: y_max 170.02 presahuje ocakavany rozmer 160.00"},
         {}},
        {diel({{"v", 3, "t"}, {"v", 11, "w"}, {"v", 5, "x"}}, {v163}), {}, {poznamka}},
        {diel({{"u", 4.5, "t"}}, {"AK u: y_min -4.50 presahuje ocakavany rozmer 100.00"}),
         {},
         {"odľahčenie rohu R4.5 (plocha u) prechádza cez hranu profilu o 4.5 mm — v poriadku"}},
    };
    for (const Pripad &p : pripady) {
        const auto [chyby, info] = filtruj_varovania(p.p);
        EXPECT_EQ(chyby, p.chyby);
        EXPECT_EQ(info, p.info);
    }
}

TEST(TextNc1, BendsOfKaBlocks)
{
    auto hlava = [](const QString &bloky) { return nc1("B", "PL", 600, 300, 10, 10, 10, bloky); };
    struct Pripad
    {
        QString text;
        std::vector<Ohyb> ocak;
    };
    const std::vector<Pripad> pripady{
        {hlava("KA\n100 0 100 250 90\n"), {{"v", 100, 0, 100, 250, 90, 0}}},
        {hlava("KA\nv 100,5 0 100,5 250 90 5\n"), {{"v", 100.5, 0, 100.5, 250, 90, 5}}},
        {hlava("KO\nh 10 10\nKA\n100 0 100 250 90\n"), {{"v", 100, 0, 100, 250, 90, 0}}},
        {hlava("KA\no 10 0 10 80 45\n20 0 20 80 45\n"), {{"o", 10, 0, 10, 80, 45, 0}, {"o", 20, 0, 20, 80, 45, 0}}},
        {hlava("KA\n10 0 10 80\n"), {}},
        {hlava("KA\n10 0 1.2.3 80 45\n"), {}},
        {hlava("KA\n10s 0 10 80 45 3 7\n"), {{"v", 10, 0, 10, 80, 45, 3}}},
        {hlava("") + "KA\n10 0 10 80 45\n", {}},
        {"ST\nKA\n", {}},
        {"", {}},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(ohyby_z_textu(p.text), p.ocak) << p.text.toStdString();
    }
}

TEST(TextNc1, MarkingLinesOfPuBlocks)
{
    using K = std::vector<std::pair<QString, std::vector<Dvojica>>>;
    struct Pripad
    {
        QString text;
        K ocak;
    };
    const std::vector<Pripad> pripady{
        {"PU\nv 10 20\n30 40\no 5 5\n6 6\n", {{"v", {{10, 20}, {30, 40}}}, {"o", {{5, 5}, {6, 6}}}}},
        {"PU\nv 12.5s 7\n", {{"v", {{12.5, 7}}}}},
        {"PU\nv 12,5 7\n", {{"v", {{12.5, 7}}}}}, // one number reader: a decimal comma everywhere
        {"PU\nu\n1 2\n", {{"u", {{1, 2}}}}},
        {"PU\no 1 1\nKO\n5 5\nPU\n2 2\n", {{"o", {{1, 1}}}, {"o", {{2, 2}}}}},
        {"", {}},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(pu_z_textu(p.text), p.ocak) << p.text.toStdString();
    }
    EXPECT_EQ(bod_riadku("v 250.00 40.00"), (Dvojica{250, 40}));
    EXPECT_EQ(bod_riadku("250.00s 40.00"), (Dvojica{250, 40}));
    EXPECT_FALSE(bod_riadku("v 250.00"));
    EXPECT_FALSE(bod_riadku("v x 40"));
}

TEST(Ukosy, SecondEdgesOfBevels)
{
    auto obdlznik = [](std::vector<double> extra, bool zavrety = false, double r = 0) {
        Contour c = kontura("AK", "v", {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        c.points[0].extra = std::move(extra);
        c.points[0].radius = r;
        if (zavrety) {
            c.points.push_back(c.points.front());
            c.points.back().extra.clear();
            c.points.back().radius = 0;
        }
        return c;
    };
    struct Pripad
    {
        Contour c;
        std::vector<std::tuple<double, double, bool>> ocak; // y at both ends, visible
    };
    const std::vector<Pripad> pripady{
        {obdlznik({42, 0}), {{9.004, 9.004, true}}},
        {obdlznik({-30, 4}), {{2.3094, 2.3094, false}}},
        {obdlznik({30, 12}), {}},
        {obdlznik({-30, 0}), {}},
        {obdlznik({95, 9}), {{57.29, 57.29, true}}},
        {obdlznik({42, 0, -30, 4}), {{9.004, 9.004, true}, {2.3094, 2.3094, false}}},
        {obdlznik({42, 0, 7}), {{9.004, 9.004, true}}},
        {obdlznik({42, 0}, true), {{9.004, 9.004, true}}},
        {obdlznik({42, 0}, false, 5), {}},
    };
    for (const Pripad &p : pripady) {
        const auto l = ukos_ciary(p.c, 10);
        ASSERT_EQ(l.size(), p.ocak.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_NEAR(l[i].a.second, std::get<0>(p.ocak[i]), 1e-3);
            EXPECT_NEAR(l[i].b.second, std::get<1>(p.ocak[i]), 1e-3);
            EXPECT_EQ(l[i].vidno, std::get<2>(p.ocak[i]));
        }
    }
    Contour cw = kontura("AK", "v", {{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    cw.points[3].extra = {42, 0};
    const auto l = ukos_ciary(cw, 10);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].a.first, 100, 1e-9);
    EXPECT_NEAR(l[0].a.second, 9.004, 1e-3);
    Contour tr_ = kontura("AK", "v", {{0, 0}, {100, 0}, {80, 50}, {20, 50}});
    tr_.points[0].extra = {45, 0};
    const auto t = ukos_ciary(tr_, 10);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].a.first, 4, 1e-9);
    EXPECT_NEAR(t[0].b.first, 96, 1e-9);
    EXPECT_TRUE(ukos_ciary(kontura("AK", "v", {{0, 0}, {1, 1}}), 10).empty());
}

TEST(SiluetaRury, FromHeaderAngles)
{
    struct Pripad
    {
        std::array<double, 4> uhly;
        std::vector<Dvojica> ocak;
    };
    const std::vector<Pripad> pripady{
        {{0, 0, 0, 0}, {{0, 0}, {1000, 0}, {1000, 100}, {0, 100}, {0, 0}}},
        {{30, 0, 0, 0}, {{0, 0}, {1000, 0}, {1000, 100}, {57.735, 100}, {0, 0}}},
        {{-30, 0, 0, 0}, {{57.735, 0}, {1000, 0}, {1000, 100}, {0, 100}, {57.735, 0}}},
        {{0, 45, 0, 0}, {{0, 0}, {900, 0}, {1000, 100}, {0, 100}, {0, 0}}},
        {{0, 0, 20, 0}, {{18.199, 0}, {1000, 0}, {1000, 100}, {18.199, 100}, {18.199, 0}}},
        {{30, 0, 40, 0}, {{22.059, 0}, {1000, 0}, {1000, 100}, {79.794, 100}, {22.059, 0}}},
    };
    for (const Pripad &p : pripady) {
        dstv_draw::model::Header h;
        h.length = 1000;
        h.height = 100;
        h.angles = p.uhly;
        const Contour c = silueta_rury(h);
        ASSERT_EQ(c.points.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(c.points[i].x, p.ocak[i].first, 1e-3) << p.uhly[0] << " " << i;
            EXPECT_NEAR(c.points[i].y, p.ocak[i].second, 1e-3);
        }
    }
}

TEST(Skratenie, LongPartIsBrokenAtOneScale)
{
    dstv_draw::geometry::DrawingModel m;
    m.length = 6000;
    dstv_draw::geometry::FaceView v;
    v.face = "v";
    v.width = 100;
    v.outlines = {kontura("AK", "v", {{0, 0}, {6000, 0}, {6000, 100}, {0, 100}})};
    dstv_draw::model::Hole a, b;
    a.x = 50;
    b.x = 5950;
    a.diameter = b.diameter = 18;
    v.holes = {a, b};
    m.views = {v};
    const auto bez_ohybov = [](const QString &) { return std::vector<double>{}; };
    const Skratenie s = skratenie(m, QRectF(0, 0, 1000, 700), bez_ohybov, std::nullopt);
    EXPECT_EQ(s.zlomy, (std::vector<Dvojica>{{0, 41}, {59, 5941}, {5959, 6000}}));
    const std::vector<std::array<double, 4>> ocak{{0, 41, 0, 6.787},
                                                  {41, 59, 6.787, 24.787},
                                                  {59, 5941, 24.787, 120.728},
                                                  {5941, 5959, 120.728, 138.728},
                                                  {5959, 6000, 138.728, 145.515}};
    ASSERT_EQ(s.segmenty.size(), ocak.size());
    for (std::size_t i = 0; i < ocak.size(); ++i) {
        EXPECT_NEAR(s.segmenty[i].a, ocak[i][0], 1e-9);
        EXPECT_NEAR(s.segmenty[i].b, ocak[i][1], 1e-9);
        EXPECT_NEAR(s.segmenty[i].A, ocak[i][2], 1e-3);
        EXPECT_NEAR(s.segmenty[i].B, ocak[i][3], 1e-3);
    }
    // The mappings: boundaries, inside a break, left and right of the part.
    EXPECT_DOUBLE_EQ(fx(s.segmenty, 59), s.segmenty[1].B);
    EXPECT_DOUBLE_EQ(fx_inv(s.segmenty, s.segmenty[1].B), 59);
    for (const double x : {0.0, 20.0, 50.0, 3000.0, 5950.0, 6000.0, 6100.0}) {
        EXPECT_NEAR(fx_inv(s.segmenty, fx(s.segmenty, x)), x, 1e-9) << x;
    }
    EXPECT_NEAR(fx_inv(s.segmenty, -5), -5 + s.segmenty[0].a - s.segmenty[0].A, 1e-9);
    EXPECT_DOUBLE_EQ(fx(s.segmenty, 6010), s.segmenty.back().B + 10);

    // A part that fits is not shortened.
    const Skratenie nic = skratenie(m, QRectF(0, 0, 60000, 700), bez_ohybov, std::nullopt);
    EXPECT_TRUE(nic.segmenty.empty());
    EXPECT_DOUBLE_EQ(fx(nic.segmenty, 123), 123);
    EXPECT_DOUBLE_EQ(fx_inv(nic.segmenty, 123), 123);
}

TEST(Skratenie, FeaturesCloserThanHalfAMillimetreMerge)
{
    dstv_draw::geometry::DrawingModel m;
    m.length = 6000;
    dstv_draw::geometry::FaceView v;
    v.face = "v";
    v.width = 100;
    v.outlines = {kontura("AK", "v", {{0, 0}, {3000, 0}, {3000.4, 50}, {6000, 100}, {0, 100}}),
                  kontura("AK", "v", {{4000, 0}, {4000.6, 10}, {4000, 20}})};
    m.views = {v};
    const Skratenie s = skratenie(m, QRectF(0, 0, 1000, 700), [](const QString &) { return std::vector<double>{}; },
                                  std::nullopt);
    std::vector<double> a;
    for (const Segment &g : s.segmenty) {
        a.push_back(g.a);
    }
    EXPECT_EQ(a, (std::vector<double>{0, 3000, 4000, 4000.6}));
}

TEST(Paleta, ThemeSwitchPensAndThePrintGuard)
{
    Paleta &p = paleta();
    nastav_temu(true);
    EXPECT_TRUE(p.TMAVA);
    EXPECT_EQ(p.BG, QColor("#0b0f19"));
    EXPECT_EQ(p.PILA, QColor("#ef7d00"));
    nastav_temu(false);
    const Paleta svetla;
    for (const auto &[a, b] : {std::pair{p.BG, svetla.BG}, {p.FG, svetla.FG}, {p.AXIS, svetla.AXIS},
                               {p.DIM, svetla.DIM}, {p.SEL, svetla.SEL}, {p.ADD, svetla.ADD},
                               {p.MARK, svetla.MARK}, {p.POPIS_BG, svetla.POPIS_BG}}) {
        EXPECT_EQ(a, b);
    }
    EXPECT_EQ(p.POPIS_BG.alpha(), 225);
    EXPECT_EQ(p.BG, QColor("#ffffff"));

    const QPen pen = pero(p.FG);
    EXPECT_EQ(pen.widthF(), 1.0);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_TRUE(pen.isCosmetic());
    EXPECT_EQ(pero(p.FG, 2, Qt::DashLine).style(), Qt::DashLine);

    nastav_temu(true);
    try {
        TlacovaPaleta tlac;
        EXPECT_FALSE(p.TMAVA);
        EXPECT_EQ(p.BG, QColor("#ffffff"));
        EXPECT_DOUBLE_EQ(pero(p.FG, 2.0).widthF(), 1.4);
        throw std::runtime_error("painting failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(p.TMAVA);
    EXPECT_EQ(p.BG, QColor("#0b0f19"));
    EXPECT_DOUBLE_EQ(p.PERO_K, 1.0);
    nastav_temu(false);
}
