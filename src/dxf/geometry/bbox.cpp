#include "dxf/geometry/bbox.h"

#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_raster.h"
#include "dxf/entities/entities_text.h"
#include "dxf/geometry/transform.h"

#include <algorithm>
#include <numbers>

namespace dxf {

void BoundingBox::extend(const Vec3 &p)
{
    if (!has_data) {
        extmin = extmax = p;
        has_data = true;
        return;
    }
    extmin = {std::min(extmin.x, p.x), std::min(extmin.y, p.y), std::min(extmin.z, p.z)};
    extmax = {std::max(extmax.x, p.x), std::max(extmax.y, p.y), std::max(extmax.z, p.z)};
}

void BoundingBox::extend(const std::vector<Vec3> &points)
{
    for (const Vec3 &p : points)
        extend(p);
}

void BoundingBox::extend(const BoundingBox &o)
{
    if (!o.has_data)
        return;
    extend(o.extmin);
    extend(o.extmax);
}

bool BoundingBox::inside(const Vec3 &p) const
{
    return has_data && p.x >= extmin.x && p.x <= extmax.x && p.y >= extmin.y && p.y <= extmax.y &&
           p.z >= extmin.z && p.z <= extmax.z;
}

Vec3 BoundingBox::size() const
{
    return has_data ? extmax - extmin : Vec3{};
}
Vec3 BoundingBox::center() const
{
    return has_data ? (extmin + extmax) * 0.5 : Vec3{};
}

std::vector<Vec3> wcs_vertices(const LWPolyline &p)
{
    const OCS ocs(p.extrusion);
    std::vector<Vec3> out;
    out.reserve(p.vertices.size());
    for (const auto &v : p.vertices)
        out.push_back(ocs.to_wcs({v.x, v.y, p.elevation}));
    return out;
}

Vec3 wcs_center(const Circle &c)
{
    return OCS(c.extrusion).to_wcs(c.center);
}

Vec3 arc_start_point(const Arc &a)
{
    return OCS(a.extrusion).to_wcs(polar(a.center, to_radians(a.start_angle), a.radius));
}

Vec3 arc_end_point(const Arc &a)
{
    return OCS(a.extrusion).to_wcs(polar(a.center, to_radians(a.end_angle), a.radius));
}

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// A zero radius draws nothing; a negative one is taken by its size.
bool degenerate(const Circle &c)
{
    return !(std::abs(c.radius) > 0.0);
}

EllipseGeom circle_geom(const Circle &c)
{
    const OCS ocs(c.extrusion);
    EllipseGeom g;
    g.center = ocs.to_wcs(c.center);
    g.major_axis = ocs.ux() * std::abs(c.radius);
    g.extrusion = ocs.uz();
    g.ratio = 1.0;
    if (auto *a = dynamic_cast<const Arc *>(&c)) {
        g.start_param = to_radians(a->start_angle);
        g.end_param = g.start_param + arc_sweep(to_radians(a->start_angle), to_radians(a->end_angle));
    } else {
        g.start_param = 0.0;
        g.end_param = TAU;
    }
    return g;
}

struct PolyVertex
{
    Vec3 p; // OCS (2D) or WCS (3D)
    double bulge = 0.0;
    double sw = 0.0, ew = 0.0;
};

struct PolyData
{
    std::vector<PolyVertex> v;
    bool closed = false;
    bool ocs_2d = true;
    Vec3 extrusion = Z_AXIS;
};

std::optional<PolyData> poly_data(const Entity &e)
{
    PolyData d;
    d.extrusion = e.extrusion;
    if (auto *lw = dynamic_cast<const LWPolyline *>(&e)) {
        for (const auto &v : lw->vertices) {
            const double sw = lw->const_width != 0.0 ? lw->const_width : v.start_width;
            const double ew = lw->const_width != 0.0 ? lw->const_width : v.end_width;
            d.v.push_back({{v.x, v.y, lw->elevation}, v.bulge, sw, ew});
        }
        d.closed = lw->closed();
        return d;
    }
    if (auto *pl = dynamic_cast<const Polyline *>(&e)) {
        if (pl->is_polyface() || pl->is_polymesh())
            return std::nullopt;
        d.ocs_2d = pl->is_2d();
        for (const Vertex *v : pl->vertices) {
            if (v->flags & 16)
                continue;
            if (d.ocs_2d)
                d.v.push_back({{v->location.x, v->location.y, pl->elevation.z},
                               v->bulge,
                               v->start_width,
                               v->end_width});
            else
                d.v.push_back({v->location, 0.0, 0.0, 0.0});
        }
        d.closed = pl->closed();
        return d;
    }
    return std::nullopt;
}

// Polyline of a 2D/3D polyline in WCS with its bulges flattened.
std::vector<Vec3> poly_points(const PolyData &d, double sagitta)
{
    std::vector<Vec3> out;
    const OCS ocs(d.extrusion);
    const std::size_t n = d.v.size();
    if (n == 0)
        return out;
    const std::size_t segs = d.closed ? n : n - 1;
    auto to_w = [&](const Vec3 &p) { return d.ocs_2d ? ocs.to_wcs(p) : p; };
    out.push_back(to_w(d.v[0].p));
    for (std::size_t i = 0; i < segs; ++i) {
        const PolyVertex &a = d.v[i];
        const PolyVertex &b = d.v[(i + 1) % n];
        if (a.bulge != 0.0 && d.ocs_2d && !is_close(a.p, b.p, 1e-12)) {
            const BulgeArc arc = bulge_to_arc(a.p, b.p, a.bulge);
            std::vector<Vec3> pts = arc_points({arc.center.x, arc.center.y, a.p.z}, arc.radius,
                                               arc.start_angle, arc.end_angle, sagitta);
            if (a.bulge < 0.0)
                std::reverse(pts.begin(), pts.end());
            for (std::size_t k = 1; k < pts.size(); ++k)
                out.push_back(ocs.to_wcs(pts[k]));
        } else {
            out.push_back(to_w(b.p));
        }
    }
    return out;
}

void poly_box(const PolyData &d, BoundingBox &box)
{
    const OCS ocs(d.extrusion);
    const std::size_t n = d.v.size();
    if (n == 0)
        return;
    auto to_w = [&](const Vec3 &p) { return d.ocs_2d ? ocs.to_wcs(p) : p; };
    for (const auto &v : d.v)
        box.extend(to_w(v.p));
    const std::size_t segs = d.closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        const PolyVertex &a = d.v[i];
        const PolyVertex &b = d.v[(i + 1) % n];
        const double hw = 0.5 * std::max(std::abs(a.sw), std::abs(a.ew));
        if (a.bulge != 0.0 && d.ocs_2d && !is_close(a.p, b.p, 1e-12)) {
            const BulgeArc arc = bulge_to_arc(a.p, b.p, a.bulge);
            EllipseGeom g;
            g.center = ocs.to_wcs({arc.center.x, arc.center.y, a.p.z});
            g.major_axis = ocs.ux() * (arc.radius + hw);
            g.extrusion = ocs.uz();
            g.start_param = arc.start_angle;
            g.end_param = arc.start_angle + arc_sweep(arc.start_angle, arc.end_angle);
            box.extend(g.extreme_points());
            if (hw > 0.0) {
                g.major_axis = ocs.ux() * std::max(0.0, arc.radius - hw);
                box.extend(g.extreme_points());
            }
        } else if (hw > 0.0 && d.ocs_2d) {
            const Vec3 dir = normalize(xy(b.p - a.p));
            const Vec3 nrm{-dir.y, dir.x, 0.0};
            const double ha = 0.5 * std::abs(a.sw), hb = 0.5 * std::abs(a.ew);
            for (const Vec3 &q : {a.p + nrm * ha, a.p - nrm * ha, b.p + nrm * hb, b.p - nrm * hb})
                box.extend(ocs.to_wcs(q));
        }
    }
}

// Corners of the estimated text box in WCS.
std::vector<Vec3> text_corners(const Text &t)
{
    // An ATTDEF outside a block shows its tag.
    const auto *def = dynamic_cast<const AttDef *>(&t);
    const QString s = def ? def->tag : t.plain_text();
    if (s.isEmpty())
        return {};
    const double h = t.height;
    double w = s.size() * h * 0.6 * (t.width > 0 ? t.width : 1.0);
    Vec3 base = t.insert;
    double rot = to_radians(t.rotation);
    const bool aligned = t.halign == 3 || t.halign == 5;
    if (aligned) {
        // ALIGNED and FIT span the two alignment points.
        w = distance(xy(t.align_point), xy(t.insert));
        rot = angle_xy(t.align_point - t.insert);
    }
    double x0 = 0.0, y0 = 0.0;
    if (!aligned && (t.halign != 0 || t.valign != 0)) {
        base = t.align_point;
        if (t.halign == 1 || t.halign == 4)
            x0 = -w / 2;
        else if (t.halign == 2)
            x0 = -w;
        if (t.halign == 4 && t.valign == 0)
            y0 = -h / 2;
        else if (t.valign == 1)
            y0 = -0.0;
        else if (t.valign == 2)
            y0 = -h / 2;
        else if (t.valign == 3)
            y0 = -h;
    }
    const double descent = (t.valign == 1) ? 0.0 : -0.2 * h;
    const OCS ocs(t.extrusion);
    const double c = std::cos(rot), sn = std::sin(rot);
    std::vector<Vec3> out;
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{
             {x0, y0 + descent}, {x0 + w, y0 + descent}, {x0 + w, y0 + h}, {x0, y0 + h}}) {
        const Vec3 p{base.x + x * c - y * sn, base.y + x * sn + y * c, base.z};
        out.push_back(ocs.to_wcs(p));
    }
    return out;
}

std::vector<Vec3> mtext_corners(const MText &t)
{
    const QString s = t.plain_text();
    if (s.trimmed().isEmpty())
        return {};
    const QStringList lines = s.split(QLatin1Char('\n'));
    qsizetype longest = 0;
    for (const QString &l : lines)
        longest = std::max(longest, l.size());
    const double h = t.char_height;
    const double w = t.width > 0 ? t.width : longest * h * 0.6;
    // Column layouts give their height; otherwise count the lines.
    const double total_h =
        std::max(t.defined_height, h + (lines.size() - 1) * h * 5.0 / 3.0 * t.line_spacing_factor);
    const int ap = std::clamp(t.attachment_point, 1, 9);
    const int col = (ap - 1) % 3, row = (ap - 1) / 3;
    const double x0 = col == 0 ? 0.0 : (col == 1 ? -w / 2 : -w);
    const double y0 = row == 0 ? -total_h : (row == 1 ? -total_h / 2 : 0.0);
    const OCS ocs(t.extrusion);
    Vec3 ux = t.has_text_direction
                  ? normalize(t.text_direction)
                  : ocs.to_wcs({std::cos(to_radians(t.rotation)), std::sin(to_radians(t.rotation)), 0});
    Vec3 uy = normalize(cross(ocs.uz(), ux));
    std::vector<Vec3> out;
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{
             {x0, y0}, {x0 + w, y0}, {x0 + w, y0 + total_h}, {x0, y0 + total_h}})
        out.push_back(t.insert + ux * x + uy * y);
    return out;
}

std::vector<Vec3> spline_points(const Spline &s, bool fast, double sagitta)
{
    if (s.control_points.size() >= 2) {
        if (fast)
            return s.control_points;
        BSpline b(s.control_points, s.degree, s.knots, s.weights);
        return sagitta > 0.0 ? b.flatten(sagitta) : b.extreme_points();
    }
    // Without control points the curve is built through the fit points.
    std::optional<Vec3> t0, t1;
    if (s.has_start_tangent)
        t0 = s.start_tangent;
    if (s.has_end_tangent)
        t1 = s.end_tangent;
    const BSpline b = BSpline::from_fit_points(s.fit_points, t0, t1);
    if (b.control_points().size() < 2)
        return s.fit_points;
    if (fast)
        return b.control_points();
    return sagitta > 0.0 ? b.flatten(sagitta) : b.extreme_points();
}

} // namespace

std::vector<std::vector<Vec3>> flatten(const Entity &e, double sagitta)
{
    std::vector<std::vector<Vec3>> out;
    if (auto *l = dynamic_cast<const Line *>(&e)) {
        out.push_back({l->start, l->end});
    } else if (auto *p = dynamic_cast<const Point *>(&e)) {
        out.push_back({p->location});
    } else if (auto *c = dynamic_cast<const Circle *>(&e)) {
        if (degenerate(*c))
            return out; // no radius, nothing drawn
        const EllipseGeom g = circle_geom(*c);
        const OCS ocs(c->extrusion);
        auto pts = arc_points(c->center, std::abs(c->radius), g.start_param, g.end_param, sagitta);
        for (auto &q : pts)
            q = ocs.to_wcs(q);
        out.push_back(std::move(pts));
    } else if (auto *el = dynamic_cast<const Ellipse *>(&e)) {
        out.push_back(ellipse_geom(*el).flatten(sagitta));
    } else if (auto pd = poly_data(e)) {
        auto pts = poly_points(*pd, sagitta);
        if (!pts.empty())
            out.push_back(std::move(pts));
    } else if (dynamic_cast<const Polyline *>(&e)) {
        for (auto &piece : polyline_pieces(e))
            for (auto &f : flatten(*piece, sagitta))
                out.push_back(std::move(f));
    } else if (auto *s = dynamic_cast<const Spline *>(&e)) {
        out.push_back(spline_points(*s, false, sagitta));
    } else if (auto *q = dynamic_cast<const Quadrilateral *>(&e)) {
        std::vector<Vec3> pts;
        const bool ocs = !dynamic_cast<const Face3d *>(&e);
        const OCS o(q->extrusion);
        const int order[4] = {0, 1, 3, 2};
        for (int k = 0; k < 4; ++k) {
            const Vec3 v = q->vertices[ocs ? order[k] : k];
            pts.push_back(ocs ? o.to_wcs(v) : v);
        }
        pts.push_back(pts.front());
        out.push_back(std::move(pts));
    } else if (auto *t = dynamic_cast<const Text *>(&e)) {
        auto pts = text_corners(*t);
        if (!pts.empty()) {
            pts.push_back(pts.front());
            out.push_back(std::move(pts));
        }
    } else if (auto *m = dynamic_cast<const MText *>(&e)) {
        auto pts = mtext_corners(*m);
        if (!pts.empty()) {
            pts.push_back(pts.front());
            out.push_back(std::move(pts));
        }
    } else if (dynamic_cast<const Hatch *>(&e)) {
        for (auto &path : hatch_boundary_entities(e)) {
            std::vector<Vec3> pts;
            for (auto &piece : path)
                for (auto &f : flatten(*piece, sagitta))
                    pts.insert(pts.end(), f.begin(), f.end());
            if (!pts.empty())
                out.push_back(std::move(pts));
        }
    } else if (e.dxftype() == QLatin1String("MESH")) {
        // Not modelled: its vertices (group code 10) outline it well enough.
        std::vector<Vec3> pts;
        const TagRange tags = e.tags();
        for (std::size_t i = 0; i + 2 < tags.size(); ++i)
            if (tags[i].code() == 10 && tags[i + 1].code() == 20 && tags[i + 2].code() == 30)
                pts.push_back({tags[i].real().value_or(0), tags[i + 1].real().value_or(0),
                               tags[i + 2].real().value_or(0)});
        if (!pts.empty())
            out.push_back(std::move(pts));
    } else if (auto *img = dynamic_cast<const Image *>(&e)) {
        // The boundary (clipping) path is given in pixels from the top left
        // corner; without one the whole image counts.
        const Vec3 u = img->u_pixel, v = img->v_pixel;
        const double w = img->image_size.x, h = img->image_size.y;
        std::vector<Vec3> px = img->clip_boundary;
        if (px.size() < 2)
            px = {{-0.5, -0.5, 0}, {w - 0.5, h - 0.5, 0}};
        if (px.size() == 2)
            px = {px[0], {px[1].x, px[0].y, 0}, px[1], {px[0].x, px[1].y, 0}};
        const Vec3 o = img->insert + u * 0.5 - v * 0.5;
        std::vector<Vec3> pts;
        for (const Vec3 &rp : px)
            pts.push_back(o + u * rp.x + v * (h - rp.y));
        pts.push_back(pts.front());
        out.push_back(std::move(pts));
    }
    return out;
}

BoundingBox entity_box(const Entity &e, bool fast)
{
    BoundingBox box;
    if (auto *c = dynamic_cast<const Circle *>(&e)) {
        if (!degenerate(*c))
            box.extend(circle_geom(*c).extreme_points());
    } else if (auto *el = dynamic_cast<const Ellipse *>(&e)) {
        box.extend(ellipse_geom(*el).extreme_points());
    } else if (auto pd = poly_data(e)) {
        poly_box(*pd, box);
    } else if (auto *s = dynamic_cast<const Spline *>(&e)) {
        box.extend(spline_points(*s, fast, 0.0));
    } else if (dynamic_cast<const Hatch *>(&e)) {
        for (auto &path : hatch_boundary_entities(e))
            for (auto &piece : path)
                box.extend(entity_box(*piece, fast));
    } else {
        for (const auto &pl : flatten(e, DEFAULT_FLATTENING))
            box.extend(pl);
    }
    return box;
}

BoundingBox extents(const std::vector<const Entity *> &entities, bool fast, WorkBudget *budget)
{
    if (entities.empty() || !entities.front()->document())
        return {};
    return extents(*entities.front()->document(), entities, fast, budget);
}

BoundingBox extents(const Document &doc, const std::vector<const Entity *> &entities, bool fast,
                    WorkBudget *budget)
{
    BoundingBox box;
    Decomposition d(doc, entities, budget);
    while (const DecomposedEntity *e = d.next())
        box.extend(entity_box(*e->entity, fast));
    return box;
}

} // namespace dxf
