// The drawing front end: walks a layout and hands every entity, with the
// properties it is drawn with, to a painting back end.
//
//   dxf::RenderContext ctx(doc);                     // layer table, linetypes, styles
//   MyBackend out;                                   // a dxf::Backend
//   dxf::Frontend fe(ctx, out, config);
//   fe.push_property_override([](const Entity &e, Properties &p) { ... });
//   fe.draw_layout(doc.modelspace(), true, filter);  // filter: top-level entities only
//
// For every top-level entity the front end resolves its properties (colour
// from true colour, ACI, BYLAYER and BYBLOCK, lineweight, linetype pattern,
// visibility by layer state), runs the property overrides, and calls the
// virtual draw_entity() when the entity is visible. The base draw_entity()
// turns the entity into back-end primitives in world coordinates; for block
// references, dimensions and leaders it expands their blocks (with the
// reference's transformation, see decompose.h) and calls draw_entity() again
// for every entity they expand into, at any depth, with BYBLOCK properties and
// layer "0" taken from the reference. A subclass may override draw_entity()
// (to count or veto entities) and draw_layout(); anything thrown from them
// leaves draw_layout() unchanged.
//
// The front end and the back-end interface need Qt Core only; the Qt scene
// back end lives in src/dxf_render.
#pragma once

#include "dxf/entities/document.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/geometry/decompose.h"

#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace dxf {

using Rgb = std::uint32_t; // 0xRRGGBB

// The AutoCAD colour index palette (0..255; 0 and 7 as stored: black, white).
Rgb aci_to_rgb(int aci);
QString rgb_text(Rgb c); // "#rrggbb"
// Relative luminance 0..1.
double luminance(Rgb c);

enum class BackgroundPolicy { Default, Black, White, Custom };
enum class ColorPolicy { Color, ColorSwapBW, Black, White, Custom };

struct RenderConfig
{
    BackgroundPolicy background_policy = BackgroundPolicy::Default;
    Rgb custom_background = 0x212830;
    ColorPolicy color_policy = ColorPolicy::Color;
    Rgb custom_foreground = 0x000000;
    // Thinnest line drawn, in 1/300 inch (about 0.085 mm per unit); 0 = none.
    double min_lineweight = 0.0;
    double lineweight_scaling = 1.0;
    double default_lineweight = 0.25; // mm, for "default" (-3) lineweights
    bool linetypes = true;            // dashes of linetype patterns
    // Largest distance between a curve and its chords, in drawing units.
    double flattening = 0.01;
    // A polyline whose pattern would make more dashes than this is drawn solid.
    int max_dashes = 2000;
};

// The properties an entity is drawn with.
struct Properties
{
    Rgb color = 0xffffff;
    double lineweight = 0.25; // mm
    QString layer = QStringLiteral("0");
    QString linetype_name = QStringLiteral("CONTINUOUS");
    std::vector<double> linetype_pattern; // drawing units (> 0 dash, < 0 gap, 0 dot); empty = solid
    bool is_visible = true;
    QString font;  // font of the text style (TEXT, MTEXT, ATTRIB), e.g. "arial.ttf"
    DrawProps raw; // the entity's own properties with BYBLOCK / layer "0" inherited
};

// A text as the back end lays it out: lines from the anchor along the text
// direction, scaled to cap height `height`.
struct TextItem
{
    enum HAlign { Left, Center, Right };
    enum VAlign { Baseline, Bottom, Middle, Top };
    QStringList lines;
    QPointF anchor;        // world coordinates
    double rotation = 0.0; // radians, counter-clockwise
    double height = 1.0;   // cap height in drawing units
    double width_factor = 1.0;
    double oblique = 0.0; // radians
    HAlign halign = Left;
    VAlign valign = Baseline;
    bool mirror_x = false;     // backwards: turned over about the anchor (a fitted text: within its span)
    bool mirror_y = false;     // upside down: likewise
    bool flipped = false;      // mirrored by its OCS (z axis pointing down)
    double fit_length = 0.0;   // > 0: the first line is stretched to this length
    bool fit_height = false;   // with fit_length: the height follows the stretch ("aligned" text)
    double line_spacing = 0.0; // distance of baselines (MTEXT)
    double wrap_width = 0.0;   // > 0: MTEXT lines wrap at this width
    bool is_mtext = false;
};

class Backend
{
public:
    virtual ~Backend() = default;
    virtual void set_background(Rgb) {}
    virtual void enter_entity(const Entity &, const Properties &) {}
    virtual void exit_entity(const Entity &) {}
    virtual void draw_point(QPointF p, const Properties &) = 0;
    virtual void draw_line(QPointF a, QPointF b, const Properties &) = 0;
    // Open polyline; a closed one repeats its first point at the end.
    virtual void draw_polyline(const std::vector<QPointF> &points, const Properties &) = 0;
    virtual void draw_filled_polygon(const std::vector<QPointF> &points, const Properties &) = 0;
    // Closed paths filled by the even-odd rule (holes inside outlines).
    virtual void draw_filled_paths(const std::vector<std::vector<QPointF>> &paths, const Properties &) = 0;
    virtual void draw_text(const TextItem &text, const Properties &) = 0;
    virtual void finalize() {}
};

class RenderContext
{
public:
    explicit RenderContext(const Document &doc);
    const Document &doc() const { return doc_; }

    // Properties of an entity drawn with the raw properties `raw` (its own,
    // or inherited from the block references that hold it).
    Properties resolve(const Entity &e, const DrawProps &raw, const RenderConfig &config,
                       Rgb background) const;
    std::vector<double> linetype_pattern(const QString &name) const;

private:
    const Document &doc_;
    double ltscale_ = 1.0;
};

class Frontend
{
public:
    using PropertyOverride = std::function<void(const Entity &, Properties &)>;
    using Filter = std::function<bool(const Entity &)>;

    Frontend(const RenderContext &ctx, Backend &out, RenderConfig config = {});
    virtual ~Frontend();

    const RenderConfig &config() const { return config_; }
    Backend &backend() { return out_; }
    // Called for every drawn entity, block contents included, after its
    // properties are resolved and before it is drawn, in the order pushed.
    void push_property_override(PropertyOverride f);

    // Sets the background, draws the entities of `layout` that pass `filter`
    // (all when empty; the content of an accepted block reference is drawn
    // whole), then lets the back end finalize when `finalize` is true.
    virtual void draw_layout(const Layout &layout, bool finalize = true, const Filter &filter = {});
    // Draws a list of top-level entities (no background, no finalizing).
    void draw_entities(const std::vector<const Entity *> &entities, const Filter &filter = {});
    // Draws one visible entity; block carriers draw their content through
    // draw_entity() again.
    virtual void draw_entity(const Entity &e, const Properties &properties);

    Rgb background() const { return background_; }

protected:
    void draw_one(const Entity &e, const DrawProps &raw);
    void draw_block_content(const Entity &e, const Properties &properties);
    void draw_curves(const std::vector<std::vector<Vec3>> &curves, const Properties &p);
    void draw_polyline_with_pattern(const std::vector<QPointF> &pts, const Properties &p);
    // A 2D polyline with widths as filled outlines of its segments.
    void draw_wide_polyline(const std::vector<LWVertex> &vertices, bool closed, double const_width,
                            double elevation, const Vec3 &extrusion, const Properties &p);
    void draw_text_entity(const Entity &e, const Properties &p);
    void draw_mtext(const Entity &e, const Properties &p);
    void draw_hatch(const Entity &e, const Properties &p);
    void draw_quad(const Entity &e, const Properties &p);
    void draw_image_frame(const Entity &e, const Properties &p);

    const RenderContext &ctx_;
    Backend &out_;
    RenderConfig config_;
    Rgb background_ = 0x212830;
    std::vector<PropertyOverride> overrides_;
    std::vector<const BlockLayout *> expanding_; // blocks being drawn (cycle guard)
};

} // namespace dxf
