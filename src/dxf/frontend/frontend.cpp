#include "dxf/frontend/frontend.h"

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_raster.h"
#include "dxf/entities/entities_text.h"
#include "dxf/geometry/bbox.h"
#include "dxf/geometry/math.h"

#include <algorithm>
#include <cmath>

namespace dxf {

// ---------------------------------------------------------------------------
// Colours

Rgb aci_to_rgb(int aci)
{
    static const std::array<Rgb, 256> palette = [] {
        std::array<Rgb, 256> p{};
        const Rgb first[10] = {0x000000, 0xff0000, 0xffff00, 0x00ff00, 0x00ffff,
                               0x0000ff, 0xff00ff, 0xffffff, 0x808080, 0xc0c0c0};
        for (int i = 0; i < 10; ++i)
            p[std::size_t(i)] = first[i];
        // 10..249: 24 hues in steps of 15 degrees, five brightness levels, each
        // in full and in half saturation.
        const double values[5] = {255.0, 165.0, 127.0, 76.0, 38.0};
        for (int i = 10; i < 250; ++i) {
            const double hue = (i / 10 - 1) * 15.0;
            const double v = values[(i % 10) / 2];
            const double lo = (i % 2) ? v / 2.0 : 0.0;
            const double h6 = hue / 60.0;
            const int sector = int(h6) % 6;
            const double f = h6 - std::floor(h6);
            const double rise = lo + (v - lo) * f, fall = v - (v - lo) * f;
            double r = 0, g = 0, b = 0;
            switch (sector) {
            case 0:
                r = v, g = rise, b = lo;
                break;
            case 1:
                r = fall, g = v, b = lo;
                break;
            case 2:
                r = lo, g = v, b = rise;
                break;
            case 3:
                r = lo, g = fall, b = v;
                break;
            case 4:
                r = rise, g = lo, b = v;
                break;
            default:
                r = v, g = lo, b = fall;
                break;
            }
            p[std::size_t(i)] = (Rgb(r) << 16) | (Rgb(g) << 8) | Rgb(b);
        }
        const Rgb greys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xbebebe, 0xffffff};
        for (int i = 0; i < 6; ++i)
            p[std::size_t(250 + i)] = greys[i];
        return p;
    }();
    return palette[std::size_t(std::clamp(std::abs(aci), 0, 255))];
}

QString rgb_text(Rgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

double luminance(Rgb c)
{
    const double r = ((c >> 16) & 0xff) / 255.0, g = ((c >> 8) & 0xff) / 255.0, b = (c & 0xff) / 255.0;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// ---------------------------------------------------------------------------
// Properties

RenderContext::RenderContext(const Document &doc) : doc_(doc)
{
    ltscale_ = doc.header_real(QStringLiteral("$LTSCALE"), 1.0);
    if (!(ltscale_ > 0.0))
        ltscale_ = 1.0;
}

std::vector<double> RenderContext::linetype_pattern(const QString &name) const
{
    const Linetype *lt = doc_.linetypes().get(name);
    if (!lt)
        return {};
    std::vector<double> p = lt->pattern();
    // A pattern without any gap is a solid line.
    if (std::none_of(p.begin(), p.end(), [](double d) { return d < 0.0; }))
        return {};
    return p;
}

namespace {

bool is_name(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

Rgb apply_policy(Rgb c, const RenderConfig &config)
{
    switch (config.color_policy) {
    case ColorPolicy::Color:
        return c;
    case ColorPolicy::ColorSwapBW:
        return c == 0xffffff ? 0x000000 : c == 0x000000 ? 0xffffff : c;
    case ColorPolicy::Black:
        return 0x000000;
    case ColorPolicy::White:
        return 0xffffff;
    case ColorPolicy::Custom:
        return config.custom_foreground;
    }
    return c;
}

} // namespace

Properties RenderContext::resolve(const Entity &e, const DrawProps &raw, const RenderConfig &config,
                                  Rgb background) const
{
    Properties p;
    p.raw = raw;
    p.layer = raw.layer;
    const Layer *layer = doc_.layers().get(raw.layer);
    if (layer && (!layer->is_on() || layer->is_frozen()))
        p.is_visible = false;
    if (e.invisible)
        p.is_visible = false;

    // Colour: true colour before ACI; BYLAYER from the layer; a BYBLOCK left
    // at the top level draws in the default colour (ACI 7).
    const Rgb contrast = luminance(background) > 0.5 ? 0x000000 : 0xffffff;
    auto from_aci = [&](int aci) { return aci == 7 ? contrast : aci_to_rgb(aci); };
    Rgb color;
    if (raw.true_color) {
        color = *raw.true_color & 0xffffff;
    } else if (raw.color == BYLAYER) {
        if (layer && layer->true_color)
            color = *layer->true_color & 0xffffff;
        else
            color = from_aci(layer ? layer->aci() : 7);
    } else if (raw.color == BYBLOCK) {
        color = contrast;
    } else {
        color = from_aci(raw.color);
    }
    p.color = apply_policy(color, config);

    // Lineweight in mm.
    int lw = raw.lineweight;
    if (lw == LINEWEIGHT_BYLAYER)
        lw = layer ? layer->lineweight : LINEWEIGHT_DEFAULT;
    double mm = lw >= 0 ? lw / 100.0 : config.default_lineweight;
    mm *= config.lineweight_scaling;
    const double min_mm = config.min_lineweight * 25.4 / 300.0;
    p.lineweight = std::max(mm, min_mm);

    // Linetype: BYLAYER from the layer; BYBLOCK left at the top level is solid.
    QString lt = raw.linetype.isEmpty() ? QStringLiteral("BYLAYER") : raw.linetype;
    if (is_name(lt, "BYLAYER"))
        lt = layer ? layer->linetype : QStringLiteral("CONTINUOUS");
    if (is_name(lt, "BYBLOCK") || lt.isEmpty())
        lt = QStringLiteral("CONTINUOUS");
    p.linetype_name = lt.toUpper();
    if (config.linetypes && !is_name(lt, "CONTINUOUS")) {
        p.linetype_pattern = linetype_pattern(lt);
        const double scale = e.ltscale * ltscale_;
        for (double &d : p.linetype_pattern)
            d *= scale;
    }

    // Font of the text style.
    QString style;
    if (const auto *t = e.as<Text>())
        style = t->style;
    else if (const auto *m = e.as<MText>())
        style = m->style;
    if (!style.isEmpty()) {
        if (const TextStyle *s = doc_.styles().get(style))
            p.font = s->font;
    }
    return p;
}

// ---------------------------------------------------------------------------
// Front end

Frontend::Frontend(const RenderContext &ctx, Backend &out, RenderConfig config)
    : ctx_(ctx), out_(out), config_(std::move(config))
{
    switch (config_.background_policy) {
    case BackgroundPolicy::Default:
        background_ = 0x212830;
        break;
    case BackgroundPolicy::Black:
        background_ = 0x000000;
        break;
    case BackgroundPolicy::White:
        background_ = 0xffffff;
        break;
    case BackgroundPolicy::Custom:
        background_ = config_.custom_background;
        break;
    }
}

Frontend::~Frontend() = default;

void Frontend::push_property_override(PropertyOverride f)
{
    overrides_.push_back(std::move(f));
}

void Frontend::draw_layout(const Layout &layout, bool finalize, const Filter &filter)
{
    out_.set_background(background_);
    draw_entities(layout.entities(), filter);
    if (finalize)
        out_.finalize();
}

void Frontend::draw_entities(const std::vector<const Entity *> &entities, const Filter &filter)
{
    for (const Entity *e : entities) {
        if (filter && !filter(*e))
            continue;
        draw_one(*e, DrawProps::of(*e));
    }
}

void Frontend::draw_one(const Entity &e, const DrawProps &raw)
{
    Properties p = ctx_.resolve(e, raw, config_, background_);
    for (const auto &f : overrides_)
        f(e, p);
    if (p.is_visible)
        draw_entity(e, p);
}

void Frontend::draw_block_content(const Entity &e, const Properties &p)
{
    const Document &doc = ctx_.doc();
    if (const auto *ins = e.as<Insert>()) {
        for (const Attrib *a : ins->attribs) {
            if (!a->is_invisible())
                draw_one(*a, DrawProps::inherit(*a, p.raw));
        }
    }
    // A MINSERT expands into the INSERTs of its grid, which then expand the
    // block: only the block content itself counts for the cycle guard.
    const auto *grid = e.as<Insert>();
    const BlockLayout *block = grid && grid->is_minsert() ? nullptr : carried_block(doc, e);
    if (block && std::find(expanding_.begin(), expanding_.end(), block) != expanding_.end())
        return; // a block that contains itself: drawn once
    expanding_.push_back(block);
    struct Pop
    {
        std::vector<const BlockLayout *> &v;
        ~Pop() { v.pop_back(); }
    } pop{expanding_};
    const auto children = virtual_entities(doc, e);
    for (const auto &child : children)
        draw_one(*child, DrawProps::inherit(*child, p.raw));
}

namespace {

QPointF qp(const Vec3 &v)
{
    return {v.x, v.y};
}

std::vector<QPointF> to_points(const std::vector<Vec3> &pts)
{
    std::vector<QPointF> out;
    out.reserve(pts.size());
    for (const Vec3 &v : pts)
        out.push_back(qp(v));
    return out;
}

} // namespace

namespace {

// The vertices of a 2D POLYLINE in the LWPOLYLINE form; vertex widths of 0
// take the polyline's default widths.
std::vector<LWVertex> polyline_2d_vertices(const Polyline &pl)
{
    std::vector<LWVertex> out;
    for (const Vertex *v : pl.vertices) {
        if (v->flags & 16) // spline frame control points are not drawn
            continue;
        LWVertex lv{v->location.x, v->location.y, v->start_width, v->end_width, v->bulge};
        if (lv.start_width == 0.0 && lv.end_width == 0.0) {
            lv.start_width = pl.default_start_width;
            lv.end_width = pl.default_end_width;
        }
        out.push_back(lv);
    }
    return out;
}

bool has_width(const std::vector<LWVertex> &vertices, double const_width)
{
    return const_width > 0.0 || std::any_of(vertices.begin(), vertices.end(), [](const LWVertex &v) {
               return v.start_width > 0.0 || v.end_width > 0.0;
           });
}

} // namespace

void Frontend::draw_entity(const Entity &e, const Properties &p)
{
    out_.enter_entity(e, p);
    struct Exit
    {
        Backend &out;
        const Entity &e;
        ~Exit() { out.exit_entity(e); }
    } exit{out_, e};

    if (is_block_carrier(e)) {
        draw_block_content(e, p);
        return;
    }
    const QString &type = e.dxftype();
    if (const auto *pt = e.as<Point>()) {
        out_.draw_point(qp(pt->location), p);
    } else if (const auto *l = e.as<Line>()) {
        if (p.linetype_pattern.empty())
            out_.draw_line(qp(l->start), qp(l->end), p);
        else
            draw_polyline_with_pattern({qp(l->start), qp(l->end)}, p);
    } else if (const auto *lw = e.as<LWPolyline>()) {
        if (has_width(lw->vertices, lw->const_width))
            draw_wide_polyline(lw->vertices, lw->closed(), lw->const_width, lw->elevation, lw->extrusion, p);
        else
            draw_curves(flatten(e, config_.flattening), p);
    } else if (const auto *pl = e.as<Polyline>(); pl && pl->is_2d() && !(pl->flags & Polyline::SPLINE_FIT) &&
                                                  has_width(polyline_2d_vertices(*pl), 0.0)) {
        draw_wide_polyline(polyline_2d_vertices(*pl), pl->closed(), 0.0, pl->elevation.z, pl->extrusion, p);
    } else if (e.as<Circle>() || e.as<Ellipse>() || e.as<Spline>() || e.as<Polyline>() || e.as<Face3d>()) {
        draw_curves(flatten(e, config_.flattening), p);
    } else if (e.as<Solid>() || e.as<Trace>()) {
        draw_quad(e, p);
    } else if (e.as<Text>()) {
        draw_text_entity(e, p);
    } else if (e.as<MText>()) {
        draw_mtext(e, p);
    } else if (e.as<Hatch>()) {
        draw_hatch(e, p);
    } else if (e.as<Image>()) {
        draw_image_frame(e, p);
    } else {
        Q_UNUSED(type);
        // VIEWPORT, XLINE, RAY, MESH, solids and types the library does not
        // model have no 2D drawing here.
    }
}

void Frontend::draw_curves(const std::vector<std::vector<Vec3>> &curves, const Properties &p)
{
    for (const auto &c : curves) {
        if (c.empty())
            continue;
        if (c.size() == 1) {
            out_.draw_point(qp(c.front()), p);
            continue;
        }
        const auto pts = to_points(c);
        if (p.linetype_pattern.empty())
            out_.draw_polyline(pts, p);
        else
            draw_polyline_with_pattern(pts, p);
    }
}

void Frontend::draw_polyline_with_pattern(const std::vector<QPointF> &pts, const Properties &p)
{
    double length = 0.0, period = 0.0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        length += std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
    for (double d : p.linetype_pattern)
        period += std::abs(d);
    if (period <= 0.0 || length / period * double(p.linetype_pattern.size()) > config_.max_dashes) {
        out_.draw_polyline(pts, p);
        return;
    }
    // Walk the polyline, switching between dash and gap at the pattern's
    // element ends; a dot (0) is drawn as a point.
    std::size_t el = 0;
    double left = std::abs(p.linetype_pattern[0]);
    bool on = p.linetype_pattern[0] >= 0.0;
    std::vector<QPointF> piece;
    if (on)
        piece.push_back(pts[0]);
    auto next_element = [&](QPointF at) {
        if (on) {
            if (piece.size() == 1 || (piece.size() == 2 && piece[0] == piece[1]))
                out_.draw_point(piece[0], p);
            else if (piece.size() > 1)
                out_.draw_polyline(piece, p);
            piece.clear();
        }
        el = (el + 1) % p.linetype_pattern.size();
        left = std::abs(p.linetype_pattern[el]);
        on = p.linetype_pattern[el] >= 0.0;
        if (on)
            piece.push_back(at);
    };
    for (std::size_t i = 1; i < pts.size(); ++i) {
        QPointF a = pts[i - 1];
        const QPointF b = pts[i];
        double seg = std::hypot(b.x() - a.x(), b.y() - a.y());
        // A rounding remainder at the very end makes no extra dash.
        const double eps = 1e-9 * period;
        while (seg - left > eps) {
            const double t = left / seg;
            const QPointF cut(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t);
            if (on)
                piece.push_back(cut);
            seg -= left;
            a = cut;
            next_element(cut);
            // Zero-length elements (dots) end at once.
            int guard = 0;
            while (left == 0.0 && guard++ < int(p.linetype_pattern.size()))
                next_element(cut);
        }
        left = std::max(0.0, left - seg);
        if (on)
            piece.push_back(b);
    }
    if (on && piece.size() > 1)
        out_.draw_polyline(piece, p);
}

void Frontend::draw_wide_polyline(const std::vector<LWVertex> &vertices, bool closed, double const_width,
                                  double elevation, const Vec3 &extrusion, const Properties &p)
{
    const OCS ocs(extrusion);
    const std::size_t n = vertices.size();
    if (n < 2)
        return;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const LWVertex &v0 = vertices[i];
        const LWVertex &v1 = vertices[(i + 1) % n];
        double w0 = v0.start_width, w1 = v0.end_width;
        if (w0 == 0.0 && w1 == 0.0)
            w0 = w1 = const_width;
        // Centre line of the segment in OCS.
        std::vector<Vec3> line;
        const Vec3 a{v0.x, v0.y, elevation}, b{v1.x, v1.y, elevation};
        if (v0.bulge != 0.0) {
            const BulgeArc arc = bulge_to_arc(a, b, v0.bulge);
            line = arc_points(arc.center, arc.radius, arc.start_angle, arc.end_angle, config_.flattening);
            if (v0.bulge < 0.0)
                std::reverse(line.begin(), line.end());
            for (Vec3 &q : line)
                q.z = elevation;
        } else {
            line = {a, b};
        }
        if (w0 <= 0.0 && w1 <= 0.0) {
            std::vector<QPointF> pts;
            for (const Vec3 &q : line)
                pts.push_back(qp(ocs.to_wcs(q)));
            out_.draw_polyline(pts, p);
            continue;
        }
        // Offset both sides by the half width, which changes linearly along the segment.
        double total = 0.0;
        std::vector<double> at(line.size(), 0.0);
        for (std::size_t k = 1; k < line.size(); ++k)
            at[k] = total += distance(line[k - 1], line[k]);
        std::vector<Vec3> left, right;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const Vec3 d = k + 1 < line.size() ? line[k + 1] - line[k] : line[k] - line[k - 1];
            const Vec3 nrm = normalize(Vec3{-d.y, d.x, 0.0});
            const double t = total > 0.0 ? at[k] / total : 0.0;
            const double half = (w0 + (w1 - w0) * t) / 2.0;
            left.push_back(line[k] + nrm * half);
            right.push_back(line[k] - nrm * half);
        }
        std::vector<QPointF> poly;
        for (const Vec3 &q : left)
            poly.push_back(qp(ocs.to_wcs(q)));
        for (auto it = right.rbegin(); it != right.rend(); ++it)
            poly.push_back(qp(ocs.to_wcs(*it)));
        out_.draw_filled_polygon(poly, p);
    }
}

void Frontend::draw_quad(const Entity &e, const Properties &p)
{
    const auto &q = static_cast<const Quadrilateral &>(e);
    const OCS ocs(q.extrusion);
    std::vector<QPointF> pts;
    for (int k : {0, 1, 3, 2})
        pts.push_back(qp(ocs.to_wcs(q.vertices[std::size_t(k)])));
    out_.draw_filled_polygon(pts, p);
}

namespace {

// Direction and "up" vector of a text's OCS rotation in WCS; `mirrored` when
// the OCS turns the text over (extrusion pointing down).
struct TextFrame
{
    double rotation = 0.0;
    bool mirrored = false;
};

TextFrame text_frame(const OCS &ocs, double rotation_deg)
{
    const double r = to_radians(rotation_deg);
    const Vec3 o = ocs.to_wcs({0, 0, 0});
    const Vec3 d = ocs.to_wcs({std::cos(r), std::sin(r), 0.0}) - o;
    const Vec3 up = ocs.to_wcs({-std::sin(r), std::cos(r), 0.0}) - o;
    TextFrame f;
    f.rotation = std::atan2(d.y, d.x);
    f.mirrored = d.x * up.y - d.y * up.x < 0.0;
    return f;
}

} // namespace

void Frontend::draw_text_entity(const Entity &e, const Properties &p)
{
    const auto &t = static_cast<const Text &>(e);
    // An attribute definition outside a block shows its tag.
    const auto *attdef = e.as<AttDef>();
    const QString s = attdef ? attdef->tag : t.plain_text();
    if (s.trimmed().isEmpty() || t.height <= 0.0)
        return;
    const OCS ocs(t.extrusion);
    const TextFrame f = text_frame(ocs, t.rotation);
    TextItem item;
    item.lines = {s};
    item.height = t.height;
    item.width_factor = t.width > 0.0 ? t.width : 1.0;
    item.oblique = to_radians(t.oblique);
    item.rotation = f.rotation;
    item.mirror_x = t.text_generation_flag & 2;
    item.mirror_y = (t.text_generation_flag & 4) != 0;
    item.flipped = f.mirrored;
    const Vec3 p1 = ocs.to_wcs(t.insert), p2 = ocs.to_wcs(t.align_point);
    const int h = t.halign, v = t.valign;
    if ((h == 3 || h == 5) && distance(p1, p2) > 0.0) {
        item.anchor = qp(p1);
        item.fit_length = distance(xy(p1), xy(p2));
        item.fit_height = h == 3;
        item.rotation = std::atan2(p2.y - p1.y, p2.x - p1.x);
    } else if (h == 0 && v == 0) {
        item.anchor = qp(p1);
    } else {
        item.anchor = qp(p2);
        item.halign = h == 2 ? TextItem::Right : (h == 1 || h == 4) ? TextItem::Center : TextItem::Left;
        item.valign = h == 4   ? TextItem::Middle
                      : v == 1 ? TextItem::Bottom
                      : v == 2 ? TextItem::Middle
                      : v == 3 ? TextItem::Top
                               : TextItem::Baseline;
    }
    out_.draw_text(item, p);
}

void Frontend::draw_mtext(const Entity &e, const Properties &p)
{
    const auto &m = static_cast<const MText &>(e);
    QString s = m.plain_text();
    for (const MText *col : m.linked_columns)
        s += QLatin1Char('\n') + col->plain_text();
    if (s.trimmed().isEmpty() || m.char_height <= 0.0)
        return;
    TextItem item;
    item.is_mtext = true;
    item.lines = s.split(QLatin1Char('\n'));
    item.height = m.char_height;
    item.anchor = qp(m.insert);
    // The text's x axis: its direction vector (WCS), else its rotation about
    // the extrusion, else the WCS x axis; its y axis is extrusion x direction,
    // so with the extrusion pointing down the text is mirrored about its baseline.
    Vec3 dir = X_AXIS;
    if (m.has_text_direction && !is_null(m.text_direction)) {
        dir = m.text_direction;
    } else if (m.rotation != 0.0) {
        const OCS ocs(m.extrusion);
        const double r = to_radians(m.rotation);
        dir = ocs.to_wcs({std::cos(r), std::sin(r), 0.0}) - ocs.to_wcs({0.0, 0.0, 0.0});
    }
    const Vec3 up = cross(m.extrusion, dir);
    item.rotation = std::atan2(dir.y, dir.x);
    item.flipped = dir.x * up.y - dir.y * up.x < 0.0;
    const int a = std::clamp(m.attachment_point, 1, 9) - 1;
    item.valign = a / 3 == 0 ? TextItem::Top : a / 3 == 1 ? TextItem::Middle : TextItem::Bottom;
    item.halign = a % 3 == 0 ? TextItem::Left : a % 3 == 1 ? TextItem::Center : TextItem::Right;
    item.line_spacing =
        m.char_height * 5.0 / 3.0 * (m.line_spacing_factor > 0.0 ? m.line_spacing_factor : 1.0);
    item.wrap_width = m.width;
    out_.draw_text(item, p);
}

void Frontend::draw_hatch(const Entity &e, const Properties &p)
{
    const auto &h = static_cast<const Hatch &>(e);
    std::vector<std::vector<QPointF>> paths;
    for (const auto &boundary : hatch_boundary_entities(e)) {
        // Edges of a path follow one another, but a file may store an edge
        // against the direction of travel: such an edge is taken reversed.
        std::vector<std::vector<Vec3>> pieces;
        for (const auto &piece : boundary) {
            for (auto &c : flatten(*piece, config_.flattening)) {
                if (!c.empty())
                    pieces.push_back(std::move(c));
            }
        }
        if (pieces.size() >= 2) {
            const auto &a = pieces[0], &b = pieces[1];
            const double end_gap = std::min(distance(a.back(), b.front()), distance(a.back(), b.back()));
            const double start_gap = std::min(distance(a.front(), b.front()), distance(a.front(), b.back()));
            if (start_gap < end_gap)
                std::reverse(pieces[0].begin(), pieces[0].end());
        }
        std::vector<Vec3> ring;
        for (auto &c : pieces) {
            if (!ring.empty() && distance(ring.back(), c.back()) < distance(ring.back(), c.front()))
                std::reverse(c.begin(), c.end());
            ring.insert(ring.end(), c.begin(), c.end());
        }
        if (ring.size() >= 3)
            paths.push_back(to_points(ring));
    }
    if (paths.empty())
        return;
    if (h.solid_fill || h.pattern.empty()) {
        out_.draw_filled_paths(paths, p);
        return;
    }
    // Pattern lines clipped to the boundary by the even-odd rule. The lines
    // are in the hatch's OCS; boundaries were flattened to WCS, so the
    // clipping works in OCS coordinates of the boundary points.
    const OCS ocs(h.extrusion);
    std::vector<std::vector<Vec3>> rings;
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (const auto &path : paths) {
        std::vector<Vec3> ring;
        for (const QPointF &q : path) {
            const Vec3 o = ocs.from_wcs({q.x(), q.y(), 0.0});
            ring.push_back(o);
            minx = std::min(minx, o.x), maxx = std::max(maxx, o.x);
            miny = std::min(miny, o.y), maxy = std::max(maxy, o.y);
        }
        rings.push_back(std::move(ring));
    }
    long long budget = 20000; // pattern lines per hatch; a denser pattern is drawn as a fill
    Properties solid = p;
    solid.linetype_pattern.clear();
    std::vector<std::pair<QPointF, QPointF>> segments;
    for (const HatchPatternLine &pl : h.pattern) {
        const double ang = to_radians(pl.angle);
        const Vec3 dir{std::cos(ang), std::sin(ang), 0.0};
        const Vec3 nrm{-dir.y, dir.x, 0.0};
        const double spacing = dot(pl.offset, nrm);
        if (std::abs(spacing) < 1e-9)
            continue;
        const double shift = dot(pl.offset, dir);
        // Range of line indices that cross the boundary's box.
        double lo = 1e300, hi = -1e300;
        for (double x : {minx, maxx})
            for (double y : {miny, maxy}) {
                const double d = dot(Vec3{x, y, 0.0} - pl.base_point, nrm) / spacing;
                lo = std::min(lo, d), hi = std::max(hi, d);
            }
        const long long k0 = (long long)std::floor(lo), k1 = (long long)std::ceil(hi);
        budget -= (k1 - k0 + 1);
        if (budget < 0) {
            out_.draw_filled_paths(paths, p);
            return;
        }
        double period = 0.0;
        for (double d : pl.dashes)
            period += std::abs(d);
        for (long long k = k0; k <= k1; ++k) {
            const Vec3 origin = pl.base_point + pl.offset * double(k);
            // Crossings of this line with every boundary edge, by parameter along dir.
            std::vector<double> ts;
            for (const auto &ring : rings) {
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const Vec3 &a = ring[i];
                    const Vec3 &b = ring[(i + 1) % ring.size()];
                    const double da = dot(a - origin, nrm), db = dot(b - origin, nrm);
                    if ((da > 0.0) == (db > 0.0) || da == db)
                        continue;
                    const double s = da / (da - db);
                    const Vec3 x = a + (b - a) * s;
                    ts.push_back(dot(x - origin, dir));
                }
            }
            if (ts.size() < 2)
                continue;
            std::sort(ts.begin(), ts.end());
            for (std::size_t i = 0; i + 1 < ts.size(); i += 2) {
                const double t0 = ts[i], t1 = ts[i + 1];
                if (pl.dashes.empty() || period <= 0.0) {
                    segments.push_back(
                        {qp(ocs.to_wcs(origin + dir * t0)), qp(ocs.to_wcs(origin + dir * t1))});
                    continue;
                }
                // Dashes start at the line's origin shifted along the line per row.
                const double start = double(k) * shift;
                double t = t0 - std::fmod(t0 - start, period);
                if (t > t0)
                    t -= period;
                for (int guard = 0; t < t1 && guard < 100000; ++guard) {
                    for (double d : pl.dashes) {
                        const double len = std::abs(d);
                        if (d >= 0.0) {
                            const double a = std::max(t, t0), b = std::min(t + len, t1);
                            if (d == 0.0 && t >= t0 && t <= t1)
                                segments.push_back(
                                    {qp(ocs.to_wcs(origin + dir * t)), qp(ocs.to_wcs(origin + dir * t))});
                            else if (b > a)
                                segments.push_back(
                                    {qp(ocs.to_wcs(origin + dir * a)), qp(ocs.to_wcs(origin + dir * b))});
                        }
                        t += len;
                    }
                }
            }
        }
    }
    for (const auto &[a, b] : segments) {
        if (a == b)
            out_.draw_point(a, solid);
        else
            out_.draw_line(a, b, solid);
    }
}

void Frontend::draw_image_frame(const Entity &e, const Properties &p)
{
    const auto &img = static_cast<const Image &>(e);
    const Vec3 u = img.u_pixel, v = img.v_pixel;
    const Vec3 origin = img.insert + u * 0.5 - v * 0.5;
    const double height = img.image_size.y;
    std::vector<Vec3> boundary = img.clip_boundary;
    if (boundary.size() == 2) {
        const Vec3 a = boundary[0], b = boundary[1];
        boundary = {a, {b.x, a.y, 0.0}, b, {a.x, b.y, 0.0}};
    }
    if (boundary.size() < 3) {
        const double w = img.image_size.x;
        boundary = {
            {-0.5, -0.5, 0.0}, {w - 0.5, -0.5, 0.0}, {w - 0.5, height - 0.5, 0.0}, {-0.5, height - 0.5, 0.0}};
    }
    std::vector<QPointF> pts;
    for (const Vec3 &b : boundary)
        pts.push_back(qp(origin + u * b.x + v * (height - b.y)));
    if (e.dxftype() == QLatin1String("WIPEOUT")) {
        // A mask: filled with the background colour.
        Properties mask = p;
        mask.color = background_;
        out_.draw_filled_polygon(pts, mask);
    } else {
        pts.push_back(pts.front());
        out_.draw_polyline(pts, p);
    }
}

} // namespace dxf
