// The drawing model: auxiliary lines, sections, angle dimensions, scanlines,
// saw tips, the builder's choice of views and the tube side view.
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/parser.h"
#include "services/dstv_draw/plast.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace dstv_draw;
using namespace dstv_draw::geometry;
using model::Contour;
using model::ContourPoint;
using model::Header;
using model::Hole;
using model::Part;

namespace {

Contour obrys(const QString &kind, const QString &face, std::initializer_list<std::pair<double, double>> body)
{
    Contour c{kind, face, {}};
    for (const auto &[x, y] : body) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

Hole diera(const QString &face, double x, double y, double d)
{
    Hole h;
    h.face = face;
    h.x = x;
    h.y = y;
    h.diameter = d;
    return h;
}

Header hlavicka(const QString &code, double h, double b, double tf, double tw, double L = 1000)
{
    Header hd;
    hd.type_code = code;
    hd.height = h;
    hd.width = b;
    hd.flange_thickness = tf;
    hd.web_thickness = tw;
    hd.length = L;
    return hd;
}

std::vector<std::pair<double, QString>> ciary(const std::vector<AuxLine> &a)
{
    std::vector<std::pair<double, QString>> out;
    for (const AuxLine &l : a) {
        out.emplace_back(std::round(l.y * 1000) / 1000, l.style);
    }
    return out;
}

QStringList plochy(const DrawingModel &m)
{
    QStringList out;
    for (const FaceView &v : m.views) {
        out << v.face;
    }
    return out;
}

} // namespace

TEST(AuxLines, ByTypeAndFace)
{
    using V = std::vector<std::pair<double, QString>>;
    const QString thin = "thin", dashed = "dashed", axis = "axis";
    struct Pripad
    {
        Header h;
        QString face;
        V ocak;
    };
    const Header ipe = hlavicka("I", 200, 100, 8.5, 5.6);
    const std::vector<Pripad> pripady{
        {ipe, "v", {{8.5, thin}, {191.5, thin}, {100, axis}}},
        {ipe, "o", {{47.2, dashed}, {52.8, dashed}, {50, axis}}},
        {ipe, "u", {{47.2, dashed}, {52.8, dashed}, {50, axis}}},
        {ipe, "h", {}},
        {hlavicka("I", 200, 100, 8.5, 0), "o", {{50, axis}}},
        {hlavicka("U", 200, 75, 11.5, 0), "o", {}},
        {hlavicka("U", 200, 75, 0, 8.5), "v", {{100, axis}}},
        {hlavicka("U", 200, 75, 11.5, 8.5), "u", {{8.5, dashed}}},
        {hlavicka("L", 80, 60, 0, 6), "v", {{6, thin}}},
        {hlavicka("L", 80, 60, 0, 6), "u", {{6, thin}}},
        {hlavicka("L", 80, 60, 0, 6), "o", {}},
        {hlavicka("M", 200, 100, 0, 6), "h", {{6, dashed}, {194, dashed}, {100, axis}}},
        {hlavicka("M", 200, 100, 0, 6), "o", {{6, dashed}, {94, dashed}, {50, axis}}},
        {hlavicka("T", 100, 100, 10, 10), "v", {}},
        {hlavicka("B", 300, 10, 10, 10), "v", {}},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(ciary(detail::aux_lines(p.h.type_code, p.face, p.h)), p.ocak) << p.h.type_code.toStdString() << " "
                                                                                  << p.face.toStdString();
    }
}

TEST(Section, PolygonsRingsAndAbsence)
{
    const auto ipe = detail::section("I", hlavicka("I", 200, 100, 8.5, 5.6));
    ASSERT_TRUE(ipe);
    EXPECT_EQ(ipe->polygons.at(0), (std::vector<Dvojica>{{0, 0},
                                                         {100, 0},
                                                         {100, 8.5},
                                                         {52.8, 8.5},
                                                         {52.8, 191.5},
                                                         {100, 191.5},
                                                         {100, 200},
                                                         {0, 200},
                                                         {0, 191.5},
                                                         {47.2, 191.5},
                                                         {47.2, 8.5},
                                                         {0, 8.5}}));
    EXPECT_FALSE(detail::section("I", hlavicka("I", 200, 100, 8.5, 0)));
    const auto l = detail::section("L", hlavicka("L", 80, 60, 0, 6));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->polygons.at(0), (std::vector<Dvojica>{{0, 0}, {60, 0}, {60, 6}, {6, 6}, {6, 80}, {0, 80}}));
    EXPECT_EQ(detail::section("M", hlavicka("M", 100, 100, 0, 5))->polygons.size(), 2u);
    EXPECT_EQ(detail::section("M", hlavicka("M", 10, 10, 0, 5))->polygons.size(), 1u);
    EXPECT_EQ(detail::section("RO", hlavicka("RO", 60.3, 60.3, 4, 0))->diameters, (Dvojica{60.3, 52.3}));
    EXPECT_EQ(detail::section("RO", hlavicka("RO", 60.3, 60.3, 40, 0))->diameters, (Dvojica{60.3, 0.0}));
    EXPECT_EQ(detail::section("RO", hlavicka("RO", 60.3, 60.3, 0, 0))->diameters, (Dvojica{60.3, 0.0}));
    EXPECT_FALSE(detail::section("RU", hlavicka("RU", 0, 0, 0, 0)));
    EXPECT_FALSE(detail::section("B", hlavicka("B", 300, 0, 0, 0)));
    EXPECT_EQ(detail::section("B", hlavicka("B", 10, 1500, 0, 0))->polygons.at(0),
              (std::vector<Dvojica>{{0, 0}, {1500, 0}, {1500, 10}, {0, 10}}));
    EXPECT_FALSE(detail::section("T", hlavicka("T", 100, 100, 10, 10)));
    EXPECT_FALSE(detail::section("SO", hlavicka("SO", 100, 100, 10, 10)));
}

TEST(AngleDims, CornerAndEdge)
{
    struct Pripad
    {
        std::vector<Contour> obrysy;
        double deg;
        bool at_end;
        bool allow;
        std::optional<DimAngle> ocak;
    };
    const Contour zrez = obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, 200}, {115.47, 200}});
    const std::vector<Pripad> pripady{
        {{zrez}, 0.0, false, true, std::nullopt},
        {{zrez}, 5e-10, false, true, std::nullopt},
        {{zrez}, -30, false, true, DimAngle{0, 0, -30, false, Dvojica{115.47, 200}}},
        {{zrez}, 30, true, true, DimAngle{1000, 0, 30, true, Dvojica{1000, 200}}},
        {{zrez}, 30, false, false, DimAngle{0, 0, 30, false, std::nullopt}},
        {{obrys("AK", "v", {{0.005, 10}, {0, 20}, {100, 20}, {100, 10}})}, 10, false, true,
         DimAngle{0.005, 10, 10, false, Dvojica{0, 20}}},
        {{obrys("AK", "v", {{0, 0}, {500, 0}, {500, 100}, {0, 100}}),
          obrys("AK", "v", {{600, 0}, {1000, 0}, {1000, 100}, {600, 100}})},
         10,
         true,
         false,
         DimAngle{500, 0, 10, true, std::nullopt}},
        {{}, 10, true, true, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        FaceView v;
        v.outlines = p.obrysy;
        detail::attach_angle(v, p.deg, p.at_end, p.allow);
        if (p.ocak) {
            ASSERT_EQ(v.angle_dims.size(), 1u) << p.deg;
            EXPECT_EQ(v.angle_dims[0], *p.ocak) << p.deg;
        } else {
            EXPECT_TRUE(v.angle_dims.empty()) << p.deg;
        }
    }
}

TEST(Scanline, IntervalsPerContour)
{
    const Contour r = obrys("AK", "v", {{0, 0}, {100, 0}, {100, 20}, {0, 20}});
    Contour r_zavrety = r;
    r_zavrety.points.push_back(r.points.front());
    const Contour a = obrys("AK", "o", {{0, 5}, {40, 5}, {40, 15}, {0, 15}});
    const Contour b = obrys("AK", "o", {{60, 5}, {100, 5}, {100, 15}, {60, 15}});
    struct Pripad
    {
        std::vector<Contour> k;
        double y;
        std::vector<Dvojica> ocak;
    };
    const std::vector<Pripad> pripady{
        {{}, 10, {}},
        {{r}, 0, {{0, 100}}},
        {{r}, 20, {}},
        {{r}, 10, {{0, 100}}},
        {{r_zavrety}, 0, {{0, 100}}},
        {{r_zavrety}, 20, {}},
        {{b, a}, 10, {{0, 40}, {60, 100}}},
        {{obrys("AK", "v", {{0, 0}, {10, 10}})}, 5, {}},
        {{obrys("AK", "v", {{0, 10}, {10, 0}, {20, 10}})}, 0, {{10, 10}}},
        {{obrys("AK", "v", {{0, 0}, {20, 0}, {10, 10}})}, 10, {}},
        {{r}, 30, {}},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(scanline_segments(p.k, p.y), p.ocak) << p.y;
    }
}

TEST(SawTips, DoubleCutVariants)
{
    const Contour spic = obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 50}, {1000, 100}, {0, 100}, {0, 0}});
    const auto koniec = detail::saw_double_cut(spic, true);
    ASSERT_TRUE(koniec);
    EXPECT_EQ(koniec->tip, (Dvojica{1100, 50}));
    ASSERT_EQ(koniec->variants.size(), 2u);
    EXPECT_EQ(koniec->variants[0],
              (SawVariant{{1000, 0}, {1100, 50}, {1200, 100}, {1000, 100}, 1200}));
    EXPECT_EQ(koniec->variants[1],
              (SawVariant{{1000, 100}, {1100, 50}, {1200, 0}, {1000, 0}, 1200}));
    EXPECT_FALSE(detail::saw_double_cut(spic, false));

    const auto nizko = detail::saw_double_cut(
        obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 80}, {1000, 100}, {0, 100}}), true);
    ASSERT_TRUE(nizko);
    EXPECT_DOUBLE_EQ(nizko->variants[0].x_extreme, 1125);
    EXPECT_DOUBLE_EQ(nizko->variants[1].x_extreme, 1500);

    for (const bool zavrety : {false, true}) {
        Contour zac = obrys("AK", "v", {{-100, 30}, {0, 0}, {1000, 0}, {1000, 100}, {0, 100}});
        if (zavrety) {
            zac.points.push_back(zac.points.front());
        }
        const auto s = detail::saw_double_cut(zac, false);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->variants[0].origin, (Dvojica{0, 100}));
        EXPECT_NEAR(s->variants[0].ext.first, -100 - 300.0 / 7, 1e-9);
        EXPECT_EQ(s->variants[0].close_to, (Dvojica{0, 0}));
        EXPECT_NEAR(s->variants[1].ext.first, -100 - 700.0 / 3, 1e-9);
    }
    // No tip: a second point at the extreme, a tip near the bottom edge, a level
    // edge into the tip, too few points.
    EXPECT_FALSE(detail::saw_double_cut(
        obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 50}, {1100.005, 60}, {1000, 100}, {0, 100}}), true));
    EXPECT_FALSE(detail::saw_double_cut(obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 0.3}, {1000, 100}, {0, 100}}),
                                        true));
    EXPECT_TRUE(detail::saw_double_cut(obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 0.5}, {1000, 100}, {0, 100}}),
                                       true));
    EXPECT_FALSE(detail::saw_double_cut(obrys("AK", "v", {{0, 0}, {1000, 49.7}, {1100, 50}, {1000, 100}, {0, 100}}),
                                        true));
    EXPECT_FALSE(detail::saw_double_cut(obrys("AK", "v", {{0, 0}, {10, 5}, {0, 0}}), true));
}

TEST(Builder, FacesAndFallbacks)
{
    struct Pripad
    {
        const char *meno;
        Part part;
        QStringList plochy;
    };
    auto diel = [](Header h, std::vector<Contour> c, std::vector<Hole> d = {}) {
        Part p;
        p.header = h;
        p.contours = std::move(c);
        p.holes = std::move(d);
        return p;
    };
    const Header u = hlavicka("U", 200, 75, 11.5, 8.5);
    const Header l = hlavicka("L", 80, 60, 0, 6);
    const Header b = hlavicka("B", 300, 10, 10, 10);
    const Contour plech = obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}, {0, 0}});
    Contour plech_h = plech;
    plech_h.face = "h";
    Contour iny_h = obrys("AK", "h", {{0, 0}, {1000, 0}, {1000, 300}, {500, 150}, {0, 0}});
    const std::vector<Pripad> pripady{
        {"channel", diel(u, {obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, 200}, {0, 200}})}), {"o", "v", "u"}},
        {"angle", diel(l, {obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, 80}, {0, 80}})}), {"v", "u"}},
        {"angle hole on o", diel(l, {}, {diera("o", 10, 10, 10)}), {"o", "v", "u"}},
        {"channel face h merged", diel(u, {plech_h}, {diera("h", 5, 5, 5)}), {"o", "v", "u"}},
        {"plate same back", diel(b, {plech, plech_h}), {"v"}},
        {"plate back with hole", diel(b, {plech, plech_h}, {diera("h", 10, 10, 10)}), {"v", "h"}},
        {"plate back differs", diel(b, {plech, iny_h}), {"v", "h"}},
        {"plate no back", diel(b, {plech}), {"v", "h"}},
        {"special", diel(hlavicka("SO", 100, 100, 0, 0), {plech}), {"v"}},
        {"special empty", diel(hlavicka("SO", 100, 100, 0, 0), {}), {}},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(plochy(build_drawing_model(p.part)), p.plochy) << p.meno;
    }

    const DrawingModel m = build_drawing_model(pripady[0].part);
    EXPECT_TRUE(m.views[0].synthesized);
    EXPECT_DOUBLE_EQ(m.views[0].width, 75);
    EXPECT_EQ(m.views[0].y_dir, -1);
    EXPECT_EQ(m.views[1].y_dir, 1);
    EXPECT_EQ(m.views[2].y_dir, 1);
    const DrawingModel h = build_drawing_model(pripady[7].part);
    EXPECT_TRUE(h.views[1].synthesized);
    EXPECT_DOUBLE_EQ(h.views[1].width, 300);
    EXPECT_EQ(h.views[1].y_dir, -1);
    // The channel's face h outline, cut-out and hole are drawn in face v.
    const DrawingModel mh = build_drawing_model(pripady[3].part);
    EXPECT_EQ(mh.views[1].outlines.size(), 1u);
    EXPECT_EQ(mh.views[1].holes.size(), 1u);
}

TEST(Builder, LengthWidthsAndRoundSections)
{
    Part p;
    p.header = hlavicka("I", 200, 100, 8.5, 5.6, 1000);
    p.contours = {obrys("AK", "v", {{0, 0}, {1012, 0}, {1012, 200}, {0, 200}})};
    EXPECT_DOUBLE_EQ(build_drawing_model(p).length, 1012);
    Part prazdny;
    prazdny.header.type_code = "SO";
    const DrawingModel pm = build_drawing_model(prazdny);
    EXPECT_DOUBLE_EQ(pm.length, 1.0);
    EXPECT_TRUE(pm.views.empty());
    EXPECT_TRUE(pm.saw_ends.empty());

    Part tyc;
    tyc.header = hlavicka("RU", 40, 40, 0, 0, 500);
    tyc.contours = {obrys("AK", "v", {{0, 0}, {500, 0}, {500, 15}, {0, 15}})};
    const DrawingModel tm = build_drawing_model(tyc);
    ASSERT_EQ(tm.views.size(), 1u);
    EXPECT_TRUE(tm.views[0].synthesized);
    EXPECT_EQ(tm.views[0].outlines[0].y_max(), 40);
    EXPECT_EQ(ciary(tm.views[0].aux), (std::vector<std::pair<double, QString>>{{20, "axis"}}));

    Part rura;
    rura.header = hlavicka("RO", 60, 60, 4, 4, 1000);
    const DrawingModel bez = build_drawing_model(rura);
    EXPECT_NEAR(bez.views[0].width, std::numbers::pi * 60, 1e-9);
    EXPECT_NEAR(bez.views[0].aux.back().y, std::numbers::pi * 30, 1e-9);
}

// One shell convention: the seam at mid-height in front, the bottom line at
// U/4, the top line at 3U/4.
TEST(TubeView, HolesAndPiecesFollowTheShellConvention)
{
    const double D = 60, U = std::numbers::pi * D;
    Part rura;
    rura.header = hlavicka("RO", D, D, 4, 4, 1000);
    rura.contours = {obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, U}, {0, U}, {0, 0}})};
    rura.holes = {diera("v", 100, 0, 10), diera("v", 200, U / 4, 10), diera("v", 300, U / 2, 10),
                  diera("v", 400, 3 * U / 4, 10)};
    const DrawingModel m = build_drawing_model(rura);
    ASSERT_EQ(m.views.size(), 1u);
    const FaceView &v = m.views[0];
    EXPECT_FALSE(v.outlines_visible);
    EXPECT_TRUE(v.cutouts.empty());
    EXPECT_DOUBLE_EQ(v.width, D);
    std::vector<double> ys;
    for (const Hole &h : v.holes) {
        ys.push_back(h.y);
    }
    EXPECT_EQ(ys, (std::vector<double>{30, 0, 30, 60}));
    EXPECT_EQ(v.aux.back().y, 30);
    // The silhouettes run the whole length at z = 0 and z = D; the seam edges
    // (y = 0 and y = U) are no edges.
    int silueta = 0;
    for (const Contour &c : v.overlay_solid) {
        if (c.points.size() == 2 && c.points[0].y == c.points[1].y) {
            EXPECT_TRUE(c.points[0].y == 0 || c.points[0].y == D);
            EXPECT_EQ(c.points[0].x, 0);
            EXPECT_EQ(c.points[1].x, 1000);
            ++silueta;
        }
    }
    EXPECT_EQ(silueta, 2);
    EXPECT_FALSE(v.hidden.empty());

    const auto d = plast::plast_diery({diera("v", 100, 0, 22), diera("v", 100, U / 2, 22), diera("v", 100, U / 4, 22)},
                                      D);
    EXPECT_NEAR(d[0].hz, 30, 1e-9);
    EXPECT_NEAR(d[0].vys, 22, 1e-9);
    EXPECT_TRUE(d[0].vidno);
    EXPECT_NEAR(d[1].hz, 30, 1e-9);
    EXPECT_FALSE(d[1].vidno);
    EXPECT_NEAR(d[2].hz, 0, 1e-9);
    EXPECT_NEAR(d[2].vys, 0, 1e-9);
}

TEST(TubeView, SilhouetteOfTheShell)
{
    const double D = 100, U = std::numbers::pi * D;
    const Contour plast = obrys("AK", "v", {{0, 0}, {1000, 0}, {1000, U}, {0, U}, {0, 0}});
    const std::vector<std::pair<double, double>> obdlznik{{1000, 0}, {1000, 100}, {0, 100}, {0, 0}, {1000, 0}};
    for (const double faza : {0.0, -std::numbers::pi / 2}) {
        const auto s = plast::silueta_z_plasta(plast, D, faza);
        ASSERT_TRUE(s);
        std::vector<std::pair<double, double>> body;
        for (const ContourPoint &p : s->points) {
            body.emplace_back(p.x, p.y);
        }
        EXPECT_EQ(body, obdlznik) << faza;
    }
    // A notch 40 deep at the start, 20 wide around the bottom line (U/4):
    // at phase 0 it shortens the bottom of the silhouette; turned by 90
    // degrees the other generator line still has material there.
    const Contour zarez = obrys("AK", "v",
                                {{0, 0}, {1000, 0}, {1000, U}, {0, U}, {0, U / 4 + 10}, {40, U / 4 + 10},
                                 {40, U / 4 - 10}, {0, U / 4 - 10}, {0, 0}});
    const auto s0 = plast::silueta_z_plasta(zarez, D, 0.0);
    ASSERT_TRUE(s0);
    EXPECT_EQ(s0->points.back().x, 1000);
    double x_pri_dne = 0;
    for (const ContourPoint &p : s0->points) {
        if (p.y == 0 && p.x < 1000) {
            x_pri_dne = p.x;
        }
    }
    EXPECT_EQ(x_pri_dne, 40);
    const auto s90 = plast::silueta_z_plasta(zarez, D, -std::numbers::pi / 2);
    ASSERT_TRUE(s90);
    EXPECT_EQ(s90->points.size(), 5u);
    EXPECT_FALSE(plast::silueta_z_plasta(obrys("AK", "v", {{0, 0}}), D));
}

TEST(TubeView, WindowOnTheBackIsHiddenAndEdgesSplitAtTheSilhouette)
{
    const double D = 100, U = std::numbers::pi * D;
    // Window around the back line (U/2): every edge hidden at phase 0.
    const Contour okno = obrys("IK", "v",
                               {{400, U / 2 - 25}, {500, U / 2 - 25}, {500, U / 2 + 25}, {400, U / 2 + 25},
                                {400, U / 2 - 25}});
    const plast::Ciary c0 = plast::plast_ciary({okno}, D, 0.0);
    EXPECT_TRUE(c0.vid.empty());
    EXPECT_EQ(c0.skr.size(), 4u);
    // Turned by 90 degrees the window sits on the top line: the edges around
    // the circumference change from hidden to visible where they cross it.
    const plast::Ciary c90 = plast::plast_ciary({okno}, D, -std::numbers::pi / 2);
    EXPECT_EQ(c90.vid.size(), 3u);
    EXPECT_EQ(c90.skr.size(), 3u);
    const auto &os = c90.vid.front(); // the edge along the axis in front
    EXPECT_EQ(os.size(), 2u);
    EXPECT_NEAR(os.front().second, 50 - 50 * std::cos(0.5), 1e-9);
    // An edge on the seam is no edge.
    EXPECT_TRUE(plast::plast_ciary({obrys("IK", "v", {{0, 0}, {10, 0.0005}})}, D).vid.empty());
}

TEST(Builder, AngleDimsAndSawEnds)
{
    Part p;
    p.header = hlavicka("U", 100, 50, 8, 6, 1100);
    p.contours = {obrys("AK", "v", {{0, 0}, {1000, 0}, {1100, 50}, {1000, 100}, {0, 100}})};
    DrawingModel m = build_drawing_model(p);
    ASSERT_EQ(m.saw_ends.size(), 1u);
    EXPECT_TRUE(m.saw_ends[0].at_end);
    EXPECT_TRUE(m.views[1].angle_dims.empty());

    p.header.angles = {10, 0, 0, 5};
    m = build_drawing_model(p);
    EXPECT_EQ(m.views[1].angle_dims.size(), 1u);
    ASSERT_EQ(m.views[0].angle_dims.size(), 1u);
    EXPECT_TRUE(m.views[0].angle_dims[0].at_end);

    p.header.type_code = "B";
    EXPECT_TRUE(build_drawing_model(p).saw_ends.empty());
}
