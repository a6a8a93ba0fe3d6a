// The drawing front end: property resolution, the walk over a layout with
// block references expanded, the per-entity hook, overrides and filters.
#include "dxf/entities/reader.h"
#include "dxf/frontend/frontend.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

// Records every primitive with the properties it came with.
struct Call
{
    QString kind;
    std::vector<QPointF> points;
    dxf::Properties props;
    QString text;
};

class RecordingBackend : public dxf::Backend
{
public:
    std::vector<Call> calls;
    std::optional<dxf::Rgb> background;
    int finalized = 0;

    void set_background(dxf::Rgb c) override { background = c; }
    void draw_point(QPointF p, const dxf::Properties &pr) override
    {
        calls.push_back({"point", {p}, pr, {}});
    }
    void draw_line(QPointF a, QPointF b, const dxf::Properties &pr) override
    {
        calls.push_back({"line", {a, b}, pr, {}});
    }
    void draw_polyline(const std::vector<QPointF> &pts, const dxf::Properties &pr) override
    {
        calls.push_back({"polyline", pts, pr, {}});
    }
    void draw_filled_polygon(const std::vector<QPointF> &pts, const dxf::Properties &pr) override
    {
        calls.push_back({"polygon", pts, pr, {}});
    }
    void draw_filled_paths(const std::vector<std::vector<QPointF>> &paths, const dxf::Properties &pr) override
    {
        std::vector<QPointF> all;
        for (const auto &p : paths)
            all.insert(all.end(), p.begin(), p.end());
        calls.push_back({QStringLiteral("paths%1").arg(paths.size()), all, pr, {}});
    }
    void draw_text(const dxf::TextItem &t, const dxf::Properties &pr) override
    {
        calls.push_back({"text", {t.anchor}, pr, t.lines.join('|')});
    }
    void finalize() override { ++finalized; }
};

bool near(QPointF a, QPointF b, double tol = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

class FrontendTest : public ::testing::Test
{
protected:
    void SetUp() override { doc = dxf::readfile(fixture(QStringLiteral("render_cases.dxf"))); }
    const dxf::Entity *top(std::size_t i) const { return doc->modelspace().entities().at(i); }
    // Draws only the i-th model-space entity.
    std::vector<Call> draw_only(std::size_t i, dxf::RenderConfig config = {})
    {
        RecordingBackend out;
        dxf::RenderContext ctx(*doc);
        dxf::Frontend fe(ctx, out, config);
        const dxf::Entity *wanted = top(i);
        fe.draw_layout(doc->modelspace(), false, [&](const dxf::Entity &e) { return &e == wanted; });
        return out.calls;
    }
    std::unique_ptr<dxf::Document> doc;
};

TEST_F(FrontendTest, PropertiesOfTopLevelEntities)
{
    struct Case
    {
        std::size_t index;
        dxf::Rgb color;
        double lineweight;
        bool dashed;
    };
    // Dark default background: ACI 7 and a BYBLOCK left at the top level draw white.
    const Case cases[] = {
        {0, 0xff0000, 0.50, true},  // BYLAYER: the layer's colour, lineweight and linetype
        {1, 0x0000ff, 0.13, false}, // ACI 5 and its own lineweight
        {2, 0xc86432, 0.25, false}, // true colour; default lineweight
        {5, 0x123456, 0.25, false}, // the layer's true colour
        {6, 0xffffff, 0.25, false}, // ACI 7
        {7, 0xffffff, 0.25, false}, // BYBLOCK outside any block
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const auto calls = draw_only(c.index);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().props.color, c.color)
            << dxf::rgb_text(calls.front().props.color).toStdString();
        EXPECT_DOUBLE_EQ(calls.front().props.lineweight, c.lineweight);
        EXPECT_EQ(calls.front().kind == QLatin1String("line") ? false : true, c.dashed);
    }
}

TEST_F(FrontendTest, EntitiesOnLayersThatAreOffOrFrozenAreNotDrawn)
{
    EXPECT_TRUE(draw_only(3).empty());
    EXPECT_TRUE(draw_only(4).empty());
}

TEST_F(FrontendTest, LinetypePatternIsScaledByTheDrawingsLinetypeScale)
{
    // Line 0 is 1 unit long on layer RED with DASHED; $LTSCALE 2.
    dxf::RenderContext ctx(*doc);
    const dxf::Properties p = ctx.resolve(*top(0), dxf::DrawProps::of(*top(0)), {}, 0x000000);
    const std::vector<double> base = ctx.linetype_pattern(QStringLiteral("DASHED"));
    ASSERT_EQ(p.linetype_pattern.size(), base.size());
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_DOUBLE_EQ(p.linetype_pattern[i], base[i] * 2.0);
    EXPECT_EQ(p.linetype_name, QStringLiteral("DASHED"));
}

TEST_F(FrontendTest, DashesFollowThePattern)
{
    // A 38.1 long polyline with the pattern 12.7 dash, 6.35 gap: dashes
    // [0, 12.7] and [19.05, 31.75]; it ends in the second gap.
    RecordingBackend out;
    dxf::RenderContext ctx(*doc);
    struct Patterned : dxf::Frontend
    {
        using dxf::Frontend::Frontend;
        void run(const std::vector<QPointF> &pts, const dxf::Properties &p)
        {
            draw_polyline_with_pattern(pts, p);
        }
    } fe(ctx, out);
    dxf::Properties p;
    p.linetype_pattern = {12.7, -6.35};
    fe.run({{0, 0}, {20, 0}, {38.1, 0}}, p);
    ASSERT_EQ(out.calls.size(), 2u);
    EXPECT_TRUE(near(out.calls[0].points.front(), {0, 0}));
    EXPECT_TRUE(near(out.calls[0].points.back(), {12.7, 0}));
    EXPECT_TRUE(near(out.calls[1].points.front(), {19.05, 0}));
    EXPECT_TRUE(near(out.calls[1].points.back(), {31.75, 0}));
    // The second dash crosses the vertex at x = 20 and keeps it.
    EXPECT_EQ(out.calls[1].points.size(), 3u);
}

TEST_F(FrontendTest, BlockReferenceIsDrawnWithItsTransformAndByblockProperties)
{
    // Insert of B at (100, 50), rotated 90, colour 6, layer RED, lineweight 0.35:
    // the block's line (0,0)-(10,0) (BYBLOCK colour, linetype and lineweight,
    // layer 0) becomes (100,50)-(100,60) in magenta, dashed like layer RED
    // (its linetype is BYBLOCK, the insert's is BYLAYER) and 0.35 mm wide;
    // the circle on GREEN keeps its own colour.
    const auto calls = draw_only(8);
    ASSERT_FALSE(calls.empty());
    std::vector<QPointF> line_points;
    bool circle_green = false;
    for (const Call &c : calls) {
        if (c.props.color == 0xff00ff)
            line_points.insert(line_points.end(), c.points.begin(), c.points.end());
        if (c.props.color == 0x00ff00 && c.points.size() > 10)
            circle_green = true;
    }
    ASSERT_FALSE(line_points.empty());
    EXPECT_TRUE(near(line_points.front(), {100, 50}, 1e-9));
    EXPECT_TRUE(near(line_points.back(), {100, 60}, 1e-9));
    EXPECT_GT(line_points.size(), 2u) << "dashed";
    for (const Call &c : calls) {
        if (c.props.color == 0xff00ff) {
            EXPECT_DOUBLE_EQ(c.props.lineweight, 0.35);
        }
    }
    EXPECT_TRUE(circle_green);
}

TEST_F(FrontendTest, MirroredNestedAndGridReferences)
{
    auto x_range = [](const std::vector<Call> &calls) {
        double lo = 1e300, hi = -1e300;
        for (const Call &c : calls)
            for (const QPointF &p : c.points)
                lo = std::min(lo, p.x()), hi = std::max(hi, p.x());
        return std::pair(lo, hi);
    };
    // Mirrored: B at (200, 0) with x scale -1 spans x 190..200.
    const auto [lo, hi] = x_range(draw_only(9));
    EXPECT_NEAR(lo, 190.0, 1e-9);
    EXPECT_NEAR(hi, 200.0, 1e-9);
    // Nested and scaled by 2: N (base 1,1) at (300, 0) holds B at (11, 11):
    // B's line runs from (300 + 2*10, 2*10) to (340, 20).
    bool found = false;
    for (const Call &c : draw_only(10)) {
        if (c.kind == QLatin1String("line") && near(c.points[0], {320, 20}, 1e-9) &&
            near(c.points[1], {340, 20}, 1e-9))
            found = true;
    }
    EXPECT_TRUE(found);
    // MINSERT 2 rows x 3 columns: six copies of B's line.
    int lines = 0;
    for (const Call &c : draw_only(11))
        lines += c.kind == QLatin1String("line") ? 1 : 0;
    EXPECT_EQ(lines, 6);
}

// The per-entity hook sees every drawn entity, expanded ones included; what
// it throws leaves draw_layout.
class CountingFrontend : public dxf::Frontend
{
public:
    using dxf::Frontend::Frontend;
    int count = 0;
    int limit = 1 << 30;
    QStringList types;
    void draw_entity(const dxf::Entity &e, const dxf::Properties &p) override
    {
        if (++count > limit)
            throw std::runtime_error("budget exceeded");
        types << e.dxftype();
        dxf::Frontend::draw_entity(e, p);
    }
};

TEST_F(FrontendTest, HookSeesEveryDrawnEntityAndItsExceptionReachesTheCaller)
{
    RecordingBackend out;
    dxf::RenderContext ctx(*doc);
    CountingFrontend fe(ctx, out);
    fe.draw_layout(doc->modelspace());
    // 10 visible top-level entities (two lines are on hidden layers), plus
    // B: 2 entities; mirrored B: 2; N: its INSERT of B, B's 2 and N's line;
    // MINSERT: 6 INSERTs with 2 entities each.
    EXPECT_EQ(fe.count, 10 + 2 + 2 + 4 + 6 * 3);
    EXPECT_EQ(out.finalized, 1);
    ASSERT_TRUE(out.background.has_value());

    RecordingBackend out2;
    CountingFrontend stopping(ctx, out2);
    stopping.limit = 12;
    EXPECT_THROW(stopping.draw_layout(doc->modelspace()), std::runtime_error);
    EXPECT_EQ(out2.finalized, 0);
}

// A front end that renews its count at every layout drawing, as a work
// budget does: each layout is counted on its own.
class PerLayoutCounting : public CountingFrontend
{
public:
    using CountingFrontend::CountingFrontend;
    void draw_layout(const dxf::Layout &layout, bool finalize, const Filter &filter) override
    {
        count = 0;
        CountingFrontend::draw_layout(layout, finalize, filter);
    }
};

TEST_F(FrontendTest, OverriddenLayoutDrawingRenewsItsCount)
{
    RecordingBackend out;
    dxf::RenderContext ctx(*doc);
    PerLayoutCounting fe(ctx, out);
    fe.limit = 40;
    fe.draw_layout(doc->modelspace(), true, {});
    const int first = fe.count;
    EXPECT_NO_THROW(fe.draw_layout(doc->modelspace(), true, {}));
    EXPECT_EQ(fe.count, first);
    EXPECT_EQ(out.finalized, 2);
}

TEST_F(FrontendTest, OverridesRunForBlockContentAndFilterOnlyForTopLevel)
{
    RecordingBackend out;
    dxf::RenderContext ctx(*doc);
    CountingFrontend fe(ctx, out);
    QStringList seen;
    fe.push_property_override([&](const dxf::Entity &e, dxf::Properties &p) {
        seen << e.dxftype();
        if (e.dxftype() == QLatin1String("CIRCLE"))
            p.is_visible = false;
    });
    const dxf::Entity *insert = top(8);
    fe.draw_layout(doc->modelspace(), true, [&](const dxf::Entity &e) { return &e == insert; });
    EXPECT_EQ(seen, (QStringList{"INSERT", "LINE", "CIRCLE"}));
    EXPECT_EQ(fe.types, (QStringList{"INSERT", "LINE"})); // the hidden circle is not drawn
}

TEST_F(FrontendTest, BackgroundAndColourPolicies)
{
    dxf::RenderConfig white;
    white.background_policy = dxf::BackgroundPolicy::White;
    EXPECT_EQ(draw_only(6, white).front().props.color, 0x000000u); // ACI 7 on white is black
    dxf::RenderConfig mono;
    mono.background_policy = dxf::BackgroundPolicy::Black;
    mono.color_policy = dxf::ColorPolicy::White;
    for (std::size_t i : {0, 1, 2, 8}) {
        for (const Call &c : draw_only(i, mono))
            EXPECT_EQ(c.props.color, 0xffffffu);
    }
    dxf::RenderConfig thin;
    thin.min_lineweight = 300.0 / 25.4 * 0.3; // 0.3 mm
    EXPECT_NEAR(draw_only(1, thin).front().props.lineweight, 0.3, 1e-12);
}

TEST(WidePolylines, AreFilledOutlinesOfTheirSegments)
{
    auto doc = dxf::readfile(fixture(QStringLiteral("drawing.dxf")));
    RecordingBackend out;
    dxf::RenderContext ctx(*doc);
    dxf::Frontend fe(ctx, out);
    fe.draw_layout(doc->modelspace());
    // LWPOLYLINE (270,60)-(300,60)-(300,90), constant width 3, cyan: two
    // segment outlines; 2D POLYLINE (270,100)-(300,100), default width 2, magenta.
    std::vector<std::vector<QPointF>> cyan, magenta;
    for (const Call &c : out.calls) {
        if (c.kind == QLatin1String("polygon") && c.props.color == 0x00ffff)
            cyan.push_back(c.points);
        if (c.kind == QLatin1String("polygon") && c.props.color == 0xff00ff)
            magenta.push_back(c.points);
    }
    ASSERT_EQ(cyan.size(), 2u);
    ASSERT_EQ(magenta.size(), 1u);
    auto box = [](const std::vector<QPointF> &pts) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const QPointF &p : pts) {
            x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
        }
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    };
    const QRectF first = box(cyan[0]);
    EXPECT_NEAR(first.top(), 58.5, 1e-9);
    EXPECT_NEAR(first.bottom(), 61.5, 1e-9);
    EXPECT_NEAR(first.left(), 270.0, 1e-9);
    const QRectF line = box(magenta[0]);
    EXPECT_NEAR(line.height(), 2.0, 1e-9);
    EXPECT_NEAR(line.width(), 30.0, 1e-9);
}

TEST(AciPalette, KnownColours)
{
    EXPECT_EQ(dxf::aci_to_rgb(1), 0xff0000u);
    EXPECT_EQ(dxf::aci_to_rgb(5), 0x0000ffu);
    EXPECT_EQ(dxf::aci_to_rgb(8), 0x808080u);
    EXPECT_EQ(dxf::aci_to_rgb(10), 0xff0000u);
    EXPECT_EQ(dxf::aci_to_rgb(11), 0xff7f7fu);
    EXPECT_EQ(dxf::aci_to_rgb(12), 0xa50000u);
    EXPECT_EQ(dxf::aci_to_rgb(30), 0xff7f00u);
    EXPECT_EQ(dxf::aci_to_rgb(250), 0x333333u);
    EXPECT_EQ(dxf::aci_to_rgb(-3), 0x00ff00u); // a layer switched off keeps its colour
    EXPECT_EQ(dxf::rgb_text(0x0a0b0c), QStringLiteral("#0a0b0c"));
}

} // namespace
