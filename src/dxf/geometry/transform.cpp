#include "dxf/geometry/transform.h"

#include "dxf/entities/document.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_raster.h"
#include "dxf/entities/layouts.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/owned.h"

#include <numbers>
#include <set>

namespace dxf {

namespace detail {

PolylineCopy::PolylineCopy(const Polyline &p) : Polyline(p)
{
    vertices.clear();
    for (const Vertex *v : p.vertices) {
        owned.push_back(std::make_unique<Vertex>(*v));
        owned.back()->handle = 0;
        vertices.push_back(owned.back().get());
    }
    seqend = nullptr;
}

InsertCopy::InsertCopy(const Insert &i) : Insert(i)
{
    attribs.clear();
    for (const Attrib *a : i.attribs) {
        owned.push_back(std::make_unique<Attrib>(*a));
        owned.back()->handle = 0;
        attribs.push_back(owned.back().get());
    }
    seqend = nullptr;
}

std::vector<Attrib *> InsertCopy::mutable_attribs() const
{
    std::vector<Attrib *> out;
    for (const auto &a : owned)
        out.push_back(a.get());
    return out;
}

MTextCopy::MTextCopy(const MText &m) : MText(m)
{
    linked_columns.clear();
    text_frames.clear();
    for (const MText *c : m.linked_columns) {
        owned.push_back(std::make_unique<MTextCopy>(*c));
        owned.back()->handle = 0;
        linked_columns.push_back(owned.back().get());
    }
}

DimensionCopy::DimensionCopy(const Dimension &d) : Dimension(d)
{
    if (auto *c = dynamic_cast<const DimensionCopy *>(&d))
        block_transform = c->block_transform;
}

DimVars &DimensionCopy::overrides_mut()
{
    return EditAccess::overrides(*this);
}

} // namespace detail

using namespace detail;

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
using DimensionBlockTransforms = QHash<Handle, Matrix44>;
const QString DIM_BLOCK_TRANSFORMS = QStringLiteral("dxf.dimension_block_transforms");

// Transformation of OCS entities: the old OCS, the OCS of the transformed
// plane and whether that plane is scaled uniformly.
struct OcsTx
{
    Matrix44 m;
    OCS old_ocs;
    OCS new_ocs;
    bool uniform = true;

    OcsTx(const Vec3 &extrusion, const Matrix44 &mat) : m(mat), old_ocs(extrusion)
    {
        const Vec3 x = m.transform_direction(old_ocs.ux());
        const Vec3 y = m.transform_direction(old_ocs.uy());
        uniform = std::abs(dot(x, x) - dot(y, y)) <= 1e-9 * std::max(1.0, dot(x, x));
        new_ocs = OCS(normalize(cross(x, y)));
    }
    Vec3 vertex(const Vec3 &p) const { return new_ocs.from_wcs(m.transform(old_ocs.to_wcs(p))); }
    Vec3 direction(const Vec3 &v) const { return new_ocs.from_wcs(m.transform_direction(old_ocs.to_wcs(v))); }
    double length(const Vec3 &v) const { return magnitude(m.transform_direction(old_ocs.to_wcs(v))); }
    double angle(double a) const { return angle_xy(direction({std::cos(a), std::sin(a), 0.0})); }
    double angle_deg(double a) const { return to_degrees(angle(to_radians(a))); }
    double thickness(double t) const { return direction({0.0, 0.0, t}).z; }
    double width(double w) const
    {
        const double a = std::abs(w);
        if (a <= 1e-12)
            return 0.0;
        return std::max(length({a, 0.0, 0.0}), length({0.0, a, 0.0}));
    }
    Vec3 extrusion() const { return new_ocs.uz(); }
    // Start and end angle (radians) of a counter-clockwise arc in the new OCS.
    std::pair<double, double> ccw_angles(double s, double e) const
    {
        double old_span = arc_sweep(s, e);
        const double ns = angle(s);
        const double ne = angle(e);
        double new_span = 0.0;
        if (std::abs(old_span - std::numbers::pi) < 1e-9) {
            old_span = 1.0;
            new_span = arc_sweep(ns, angle(s + old_span));
        } else if (std::abs(old_span - TAU) < 1e-9) {
            return {ns, ns + TAU};
        } else {
            new_span = arc_sweep(ns, ne);
        }
        if (std::abs(old_span - new_span) <= 1e-8 * std::max(std::abs(old_span), std::abs(new_span)))
            return {ns, ne};
        return {ne, ns};
    }
};

Vec3 tx_extrusion(const Vec3 &extrusion, const Matrix44 &m)
{
    const Vec3 e = normalize(m.transform_direction(extrusion));
    return is_null(e) ? extrusion : e;
}

bool transform_circle(Circle &c, const Matrix44 &m)
{
    OcsTx t(c.extrusion, m);
    if (!t.uniform)
        return false;
    if (auto *a = dynamic_cast<Arc *>(&c)) {
        if (std::abs(arc_sweep(to_radians(a->start_angle), to_radians(a->end_angle)) - TAU) > 1e-9) {
            auto [s, e] = t.ccw_angles(to_radians(a->start_angle), to_radians(a->end_angle));
            a->start_angle = to_degrees(s);
            a->end_angle = to_degrees(e);
        }
    }
    c.center = t.vertex(c.center);
    c.radius = t.length({c.radius, 0.0, 0.0});
    c.thickness = t.thickness(c.thickness);
    c.extrusion = t.extrusion();
    return true;
}

void transform_ellipse(Ellipse &e, const Matrix44 &m)
{
    const EllipseGeom g = ellipse_geom(e);
    const Vec3 u = m.transform_direction(g.major_axis);
    const Vec3 v = m.transform_direction(g.minor_axis());
    // Principal axes of the conjugate semi-diameters u, v: P(t) = c + u cos t + v sin t.
    const double uu = dot(u, u), vv = dot(v, v), uv = dot(u, v);
    double t0 = 0.0;
    if (std::abs(uv) > 1e-14 * std::max(uu, vv))
        t0 = 0.5 * std::atan2(2.0 * uv, uu - vv);
    Vec3 major = u * std::cos(t0) + v * std::sin(t0);
    Vec3 minor = -u * std::sin(t0) + v * std::cos(t0);
    double shift = t0;
    if (magnitude(minor) > magnitude(major)) {
        const Vec3 tmp = major;
        major = minor;
        minor = -tmp;
        shift += std::numbers::pi / 2.0;
    }
    const bool full = std::abs(e.end_param - e.start_param) >= TAU - 1e-12 ||
                      std::abs(normalize_angle(e.end_param - e.start_param)) < 1e-12;
    Vec3 extr = normalize(cross(major, minor));
    if (is_null(extr))
        extr = tx_extrusion(e.extrusion, m);
    e.center = m.transform(e.center);
    e.major_axis = major;
    const double mj = magnitude(major);
    e.ratio = mj > 0.0 ? magnitude(minor) / mj : 1.0;
    e.extrusion = extr;
    if (full) {
        e.start_param = 0.0;
        e.end_param = TAU;
    } else {
        e.start_param = normalize_angle(e.start_param - shift);
        e.end_param = normalize_angle(e.end_param - shift);
    }
}

void transform_text(Text &t, const Matrix44 &m)
{
    OcsTx o(t.extrusion, m);
    t.insert = o.vertex(t.insert);
    t.align_point = o.vertex(t.align_point);
    const double old_rot = t.rotation;
    const double new_rot = o.angle_deg(old_rot);
    const double rr = to_radians(old_rot);
    const double xs = o.length({std::cos(rr), std::sin(rr), 0.0});
    double ys = o.length({std::cos(rr + std::numbers::pi / 2), std::sin(rr + std::numbers::pi / 2), 0.0});
    if (!o.uniform) {
        const double ob = to_radians(old_rot + 90.0 - t.oblique);
        const double new_ob =
            new_rot + 90.0 - to_degrees(angle_xy(o.direction({std::cos(ob), std::sin(ob), 0.0})));
        t.oblique = new_ob;
        ys *= std::cos(to_radians(new_ob));
    }
    if (ys != 0.0)
        t.width *= xs / ys;
    t.height *= ys;
    t.rotation = new_rot;
    t.thickness = o.thickness(t.thickness);
    t.extrusion = o.extrusion();
}

void transform_mtext(MText &t, const Matrix44 &m)
{
    const OCS ocs(t.extrusion);
    Vec3 dir = t.has_text_direction
                   ? t.text_direction
                   : ocs.to_wcs({std::cos(to_radians(t.rotation)), std::sin(to_radians(t.rotation)), 0});
    const Vec3 up = cross(normalize(t.extrusion), normalize(dir));
    const Vec3 new_dir = m.transform_direction(dir);
    const Vec3 new_up = m.transform_direction(up);
    const double hs = magnitude(new_up);
    const double ws = magnitude(new_dir) / std::max(1e-300, magnitude(dir));
    t.insert = m.transform(t.insert);
    t.extrusion = tx_extrusion(t.extrusion, m);
    t.text_direction = normalize(new_dir);
    t.has_text_direction = true;
    t.rotation = to_degrees(angle_xy(OCS(t.extrusion).from_wcs(t.text_direction)));
    t.char_height *= hs;
    t.width *= ws;
    t.defined_height *= hs;
    if (auto *c = dynamic_cast<MTextCopy *>(&t))
        for (auto &col : c->owned)
            transform_mtext(*col, m);
}

bool transform_lwpolyline(LWPolyline &p, const Matrix44 &m)
{
    OcsTx o(p.extrusion, m);
    bool has_arc = false;
    for (const auto &v : p.vertices)
        has_arc = has_arc || v.bulge != 0.0;
    if (!o.uniform && has_arc)
        return false;
    double elev = p.elevation;
    for (std::size_t i = 0; i < p.vertices.size(); ++i) {
        auto &v = p.vertices[i];
        const Vec3 n = o.vertex({v.x, v.y, p.elevation});
        v.x = n.x;
        v.y = n.y;
        if (i == 0)
            elev = n.z;
        v.start_width = o.width(v.start_width);
        v.end_width = o.width(v.end_width);
    }
    if (p.vertices.empty())
        elev = o.vertex({0.0, 0.0, p.elevation}).z;
    p.elevation = elev;
    p.const_width = o.width(p.const_width);
    p.thickness = o.thickness(p.thickness);
    p.extrusion = o.extrusion();
    return true;
}

bool transform_polyline(Polyline &p, const Matrix44 &m)
{
    // The vertices are this polyline's own sub-entities (never shared).
    std::vector<Vertex *> verts;
    for (const Vertex *v : p.vertices)
        verts.push_back(const_cast<Vertex *>(v));
    if (p.is_2d()) {
        OcsTx o(p.extrusion, m);
        bool has_arc = false;
        for (const Vertex *v : p.vertices)
            has_arc = has_arc || v->bulge != 0.0;
        if (!o.uniform && has_arc)
            return false;
        double elev = o.vertex({0.0, 0.0, p.elevation.z}).z;
        bool first = true;
        for (Vertex *v : verts) {
            const Vec3 n = o.vertex({v->location.x, v->location.y, p.elevation.z});
            if (first)
                elev = n.z;
            first = false;
            v->location = {n.x, n.y, 0.0};
            v->start_width = o.width(v->start_width);
            v->end_width = o.width(v->end_width);
            v->extrusion = o.extrusion();
        }
        p.elevation = {0.0, 0.0, elev};
        p.default_start_width = o.width(p.default_start_width);
        p.default_end_width = o.width(p.default_end_width);
        p.thickness = o.thickness(p.thickness);
        p.extrusion = o.extrusion();
        return true;
    }
    for (Vertex *v : verts)
        v->location = m.transform(v->location);
    return true;
}

void transform_hatch_edges(HatchPath &path, const OcsTx &o, double elevation)
{
    auto v2 = [&](const Vec3 &p) {
        const Vec3 n = o.vertex({p.x, p.y, elevation});
        return Vec3{n.x, n.y, 0.0};
    };
    auto d2 = [&](const Vec3 &d) {
        const Vec3 n = o.direction({d.x, d.y, 0.0});
        return Vec3{n.x, n.y, 0.0};
    };
    for (auto &pv : path.vertices) {
        const Vec3 n = v2({pv.x, pv.y, 0.0});
        pv.x = n.x;
        pv.y = n.y;
    }
    for (auto &e : path.edges) {
        switch (e.type) {
        case HatchEdge::LINE:
            e.start = v2(e.start);
            e.end = v2(e.end);
            break;
        case HatchEdge::ARC: {
            // Stored angles of a clockwise edge belong to the mirrored arc.
            double s = to_radians(e.start_angle), en = to_radians(e.end_angle);
            if (!e.ccw) {
                s = -s;
                en = -en;
                std::swap(s, en);
            }
            auto [ns, ne] = o.ccw_angles(s, en);
            if (std::abs(arc_sweep(s, en) - TAU) < 1e-9)
                ne = ns + TAU;
            e.center = v2(e.center);
            e.radius = o.length({e.radius, 0.0, 0.0});
            e.ccw = true;
            e.start_angle = to_degrees(ns);
            e.end_angle = to_degrees(ne);
            break;
        }
        case HatchEdge::ELLIPSE: {
            // Work on the WCS ellipse, then bring it back into the new OCS.
            Ellipse el;
            double s = to_radians(e.start_angle), en = to_radians(e.end_angle);
            const Vec3 major = e.major_axis;
            if (!e.ccw) {
                // Clockwise edges store the complementary parameters.
                s = -s;
                en = -en;
                std::swap(s, en);
            }
            el.center = o.old_ocs.to_wcs({e.center.x, e.center.y, elevation});
            el.major_axis = o.old_ocs.to_wcs({major.x, major.y, 0.0});
            el.ratio = e.ratio;
            el.extrusion = o.old_ocs.uz();
            if (std::abs(en - s) >= 2.0 * std::numbers::pi - 1e-12) {
                el.start_param = 0.0;
                el.end_param = 2.0 * std::numbers::pi;
            } else {
                el.start_param = ellipse_angle_to_param(e.ratio, s);
                el.end_param = ellipse_angle_to_param(e.ratio, en);
            }
            const bool cela = std::abs(el.end_param - el.start_param) >= 2.0 * std::numbers::pi - 1e-12;
            transform_ellipse(el, o.m);
            if (cela) {
                el.start_param = 0.0;
                el.end_param = 2.0 * std::numbers::pi;
            }
            const Vec3 c = o.new_ocs.from_wcs(el.center);
            const Vec3 ma = o.new_ocs.from_wcs(el.major_axis);
            e.center = {c.x, c.y, 0.0};
            e.major_axis = {ma.x, ma.y, 0.0};
            e.ratio = el.ratio;
            e.ccw = true;
            double ps = el.start_param, pe = el.end_param;
            if (dot(el.extrusion, o.new_ocs.uz()) < 0) {
                // Seen from the hatch's plane the ellipse turns the other way:
                // the same points are the counter-clockwise ellipse over the
                // negated parameters.
                ps = -el.end_param;
                pe = -el.start_param;
            }
            if (cela) {
                e.start_angle = 0.0;
                e.end_angle = 360.0;
            } else {
                e.start_angle = to_degrees(ellipse_param_to_angle(e.ratio, ps));
                e.end_angle = to_degrees(ellipse_param_to_angle(e.ratio, pe));
            }
            break;
        }
        case HatchEdge::SPLINE:
            for (auto &c : e.control_points)
                c = v2(c);
            for (auto &f : e.fit_points)
                f = v2(f);
            e.start_tangent = d2(e.start_tangent);
            e.end_tangent = d2(e.end_tangent);
            break;
        }
    }
}

// Non-uniform scaling turns circular arcs into elliptic ones: bulged
// polyline paths become edge paths and arc edges ellipse edges.
void arcs_to_ellipse_edges(Hatch &h)
{
    for (auto &p : h.paths) {
        bool bulged = false;
        for (const auto &v : p.vertices)
            bulged = bulged || v.bulge != 0.0;
        if (p.is_polyline() && bulged) {
            const std::size_t n = p.vertices.size();
            const std::size_t segs = p.closed ? n : (n ? n - 1 : 0);
            std::vector<HatchEdge> edges;
            for (std::size_t i = 0; i < segs; ++i) {
                const auto &a = p.vertices[i];
                const auto &b = p.vertices[(i + 1) % n];
                HatchEdge e;
                if (a.bulge == 0.0) {
                    e.type = HatchEdge::LINE;
                    e.start = {a.x, a.y, 0};
                    e.end = {b.x, b.y, 0};
                } else {
                    const BulgeArc arc = bulge_to_arc({a.x, a.y, 0}, {b.x, b.y, 0}, a.bulge);
                    e.type = HatchEdge::ARC;
                    e.center = {arc.center.x, arc.center.y, 0};
                    e.radius = arc.radius;
                    e.start_angle = to_degrees(arc.start_angle);
                    e.end_angle = to_degrees(arc.end_angle);
                }
                edges.push_back(e);
            }
            p.vertices.clear();
            p.edges = std::move(edges);
            p.flags &= ~2;
        }
        for (auto &e : p.edges) {
            if (e.type != HatchEdge::ARC)
                continue;
            e.type = HatchEdge::ELLIPSE;
            e.major_axis = {e.radius, 0.0, 0.0};
            e.ratio = 1.0;
        }
    }
}

bool transform_hatch(Hatch &h, const Matrix44 &m)
{
    OcsTx o(h.extrusion, m);
    if (!o.uniform)
        arcs_to_ellipse_edges(h);
    for (auto &p : h.paths)
        transform_hatch_edges(p, o, h.elevation.z);
    for (auto &s : h.seeds) {
        const Vec3 n = o.vertex({s.x, s.y, h.elevation.z});
        s = {n.x, n.y, 0.0};
    }
    const double scale = o.length({1.0, 0.0, 0.0});
    const double rot = to_degrees(o.angle(0.0));
    h.pattern_scale *= scale;
    h.pattern_angle = std::fmod(h.pattern_angle + rot, 360.0);
    for (auto &pl : h.pattern) {
        pl.angle = std::fmod(pl.angle + rot, 360.0);
        const Vec3 b = o.direction(pl.base_point);
        const Vec3 off = o.direction(pl.offset);
        pl.base_point = {b.x, b.y, 0};
        pl.offset = {off.x, off.y, 0};
        for (double &d : pl.dashes)
            d *= scale;
    }
    h.elevation = {0.0, 0.0, o.vertex({0.0, 0.0, h.elevation.z}).z};
    h.extrusion = o.extrusion();
    return true;
}

bool transform_insert(Insert &ins, const Matrix44 &m)
{
    const OCS ocs(ins.extrusion);
    Vec3 ux = m.transform_direction(ocs.ux());
    Vec3 uy = m.transform_direction(ocs.uy());
    Vec3 uz = m.transform_direction(ocs.uz());
    double xs = magnitude(ux) * ins.xscale;
    double ys = magnitude(uy) * ins.yscale;
    const double zs = magnitude(uz) * ins.zscale;
    ux = normalize(ux);
    uy = normalize(uy);
    uz = normalize(uz);
    constexpr double tol = 1e-9;
    if (std::abs(dot(ux, uz)) > tol || std::abs(dot(ux, uy)) > tol || std::abs(dot(uz, uy)) > tol)
        return false;
    if (!is_close(cross(uz, ux), uy, 1e-9))
        ys = -ys;
    // Attributes are the insert's own sub-entities, placed in the same way.
    for (const Attrib *a : ins.attribs)
        transform_text(*const_cast<Attrib *>(a), m);
    OcsTx o(ins.extrusion, m);
    o.new_ocs = OCS(uz);
    ins.insert = o.vertex(ins.insert);
    ins.rotation = o.angle_deg(ins.rotation);
    ins.xscale = xs;
    ins.yscale = ys;
    ins.zscale = zs;
    ins.extrusion = uz;
    // Grid spacing of a MINSERT is measured along the rotated OCS axes.
    const double r = to_radians(ins.rotation);
    (void)r;
    const double sx = o.length({1.0, 0.0, 0.0});
    ins.column_spacing *= sx;
    ins.row_spacing *= sx;
    return true;
}

bool transform_dimension(Dimension &d, const Matrix44 &m)
{
    OcsTx o(d.extrusion, m);
    d.text_midpoint = o.vertex(d.text_midpoint);
    d.defpoint5 = o.vertex(d.defpoint5);
    d.insert = o.vertex(d.insert);
    d.text_rotation = o.angle_deg(d.text_rotation);
    d.horizontal_direction = o.angle_deg(d.horizontal_direction);
    d.angle = o.angle_deg(d.angle);
    d.defpoint = m.transform(d.defpoint);
    d.defpoint2 = m.transform(d.defpoint2);
    d.defpoint3 = m.transform(d.defpoint3);
    d.defpoint4 = m.transform(d.defpoint4);
    d.extrusion = o.extrusion();
    if (auto *copy = dynamic_cast<DimensionCopy *>(&d)) {
        copy->block_transform = copy->block_transform.chain(m);
    } else if (d.document() && d.handle) {
        // The shared graphics block stays as read; its placement is kept
        // beside the drawing, by the dimension's handle.
        auto *doc = const_cast<Document *>(d.document());
        auto *map = doc->memo<DimensionBlockTransforms>(DIM_BLOCK_TRANSFORMS);
        if (!map)
            map = &doc->set_memo(DIM_BLOCK_TRANSFORMS, DimensionBlockTransforms{});
        auto it = map->find(d.handle);
        const Matrix44 old = it == map->end() ? Matrix44() : it.value();
        map->insert(d.handle, old.chain(m));
    } else {
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Entity> clone_entity(const Entity &e)
{
    std::unique_ptr<Entity> c;
    if (auto p = dynamic_cast<const Polyline *>(&e))
        c = std::make_unique<PolylineCopy>(*p);
    else if (auto p_insert = dynamic_cast<const Insert *>(&e))
        c = std::make_unique<InsertCopy>(*p_insert);
    else if (auto p_m_text = dynamic_cast<const MText *>(&e))
        c = std::make_unique<MTextCopy>(*p_m_text);
    else if (auto p_dimension = dynamic_cast<const Dimension *>(&e))
        c = std::make_unique<DimensionCopy>(*p_dimension);
    else if (auto p_att_def = dynamic_cast<const AttDef *>(&e))
        c = std::make_unique<AttDef>(*p_att_def);
    else if (auto p_attrib = dynamic_cast<const Attrib *>(&e))
        c = std::make_unique<Attrib>(*p_attrib);
    else if (auto p_text = dynamic_cast<const Text *>(&e))
        c = std::make_unique<Text>(*p_text);
    else if (auto p_line = dynamic_cast<const Line *>(&e))
        c = std::make_unique<Line>(*p_line);
    else if (auto p_point = dynamic_cast<const Point *>(&e))
        c = std::make_unique<Point>(*p_point);
    else if (auto p_arc = dynamic_cast<const Arc *>(&e))
        c = std::make_unique<Arc>(*p_arc);
    else if (auto p_circle = dynamic_cast<const Circle *>(&e))
        c = std::make_unique<Circle>(*p_circle);
    else if (auto p_ellipse = dynamic_cast<const Ellipse *>(&e))
        c = std::make_unique<Ellipse>(*p_ellipse);
    else if (auto p_solid = dynamic_cast<const Solid *>(&e))
        c = std::make_unique<Solid>(*p_solid);
    else if (auto p_trace = dynamic_cast<const Trace *>(&e))
        c = std::make_unique<Trace>(*p_trace);
    else if (auto p_face3d = dynamic_cast<const Face3d *>(&e))
        c = std::make_unique<Face3d>(*p_face3d);
    else if (auto p_block_entity = dynamic_cast<const BlockEntity *>(&e))
        c = std::make_unique<BlockEntity>(*p_block_entity);
    else if (auto p_l_w_polyline = dynamic_cast<const LWPolyline *>(&e))
        c = std::make_unique<LWPolyline>(*p_l_w_polyline);
    else if (auto p_vertex = dynamic_cast<const Vertex *>(&e))
        c = std::make_unique<Vertex>(*p_vertex);
    else if (auto p_spline = dynamic_cast<const Spline *>(&e))
        c = std::make_unique<Spline>(*p_spline);
    else if (auto p_leader = dynamic_cast<const Leader *>(&e))
        c = std::make_unique<Leader>(*p_leader);
    else if (auto p_hatch = dynamic_cast<const Hatch *>(&e))
        c = std::make_unique<Hatch>(*p_hatch);
    else if (auto p_wipeout = dynamic_cast<const Wipeout *>(&e))
        c = std::make_unique<Wipeout>(*p_wipeout);
    else if (auto p_image = dynamic_cast<const Image *>(&e))
        c = std::make_unique<Image>(*p_image);
    else if (auto p_viewport = dynamic_cast<const Viewport *>(&e))
        c = std::make_unique<Viewport>(*p_viewport);
    else
        c = std::make_unique<Entity>(e);
    c->handle = 0;
    return c;
}

EllipseGeom ellipse_geom(const Ellipse &e)
{
    EllipseGeom g;
    g.center = e.center;
    g.major_axis = e.major_axis;
    g.ratio = e.ratio;
    g.extrusion = e.extrusion;
    g.start_param = e.start_param;
    g.end_param = e.end_param;
    return g;
}

Matrix44 insert_matrix(const Insert &ins, const BlockLayout *block)
{
    const OCS ocs(ins.extrusion);
    Matrix44 m = Matrix44::ucs(ocs.ux() * ins.xscale, ocs.uy() * ins.yscale, ocs.uz() * ins.zscale);
    if (ins.rotation != 0.0)
        m = m.chain(Matrix44::axis_rotate(ocs.uz(), to_radians(ins.rotation)));
    Vec3 insert = ocs.to_wcs(ins.insert);
    if (block)
        insert -= m.transform_direction(block->base_point);
    auto v = m.values();
    v[12] = insert.x;
    v[13] = insert.y;
    v[14] = insert.z;
    return Matrix44(v);
}

std::unique_ptr<Insert> minsert_copy(const Insert &ins, int r, int c)
{
    const double rot = to_radians(ins.rotation);
    const double ox = c * ins.column_spacing, oy = r * ins.row_spacing;
    const Vec3 off{ox * std::cos(rot) - oy * std::sin(rot), ox * std::sin(rot) + oy * std::cos(rot), 0.0};
    auto copy = std::make_unique<InsertCopy>(ins);
    copy->insert += off;
    copy->row_count = copy->column_count = 1;
    copy->row_spacing = copy->column_spacing = 0.0;
    for (Attrib *a : copy->mutable_attribs())
        a->insert += off, a->align_point += off;
    return copy;
}

std::vector<std::unique_ptr<Insert>> minsert_copies(const Insert &ins)
{
    std::vector<std::unique_ptr<Insert>> out;
    // A zero spacing puts all cells of that direction on one place: once.
    const int rows = ins.row_spacing == 0.0 ? 1 : std::max(1, ins.row_count);
    const int cols = ins.column_spacing == 0.0 ? 1 : std::max(1, ins.column_count);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back(minsert_copy(ins, r, c));
    return out;
}

std::unique_ptr<Entity> ellipse_from_arc(const Circle &c)
{
    auto e = std::make_unique<Ellipse>();
    static_cast<Entity &>(*e).layer = c.layer;
    e->color = c.color;
    e->true_color = c.true_color;
    e->linetype = c.linetype;
    e->lineweight = c.lineweight;
    e->ltscale = c.ltscale;
    e->invisible = c.invisible;
    e->paperspace = c.paperspace;
    EditAccess::set_document(*e, c.document());
    const OCS ocs(c.extrusion);
    e->center = ocs.to_wcs(c.center);
    e->major_axis = ocs.to_wcs({c.radius, 0.0, 0.0});
    e->ratio = 1.0;
    e->extrusion = ocs.uz();
    if (auto *a = dynamic_cast<const Arc *>(&c)) {
        e->start_param = to_radians(a->start_angle);
        e->end_param = to_radians(a->end_angle);
    }
    return e;
}

bool transform_entity(Entity &e, const Matrix44 &m)
{
    if (auto *p = dynamic_cast<Dimension *>(&e))
        return transform_dimension(*p, m);
    if (auto *p = dynamic_cast<Insert *>(&e))
        return transform_insert(*p, m);
    if (auto *p = dynamic_cast<MText *>(&e)) {
        transform_mtext(*p, m);
        return true;
    }
    if (auto *p = dynamic_cast<Text *>(&e)) {
        transform_text(*p, m);
        return true;
    }
    if (auto *p = dynamic_cast<Line *>(&e)) {
        OcsTx o(p->extrusion, m);
        p->start = m.transform(p->start);
        p->end = m.transform(p->end);
        p->thickness = o.thickness(p->thickness);
        p->extrusion = tx_extrusion(p->extrusion, m);
        return true;
    }
    if (auto *p = dynamic_cast<Point *>(&e)) {
        p->location = m.transform(p->location);
        p->extrusion = tx_extrusion(p->extrusion, m);
        return true;
    }
    if (auto *p = dynamic_cast<Circle *>(&e))
        return transform_circle(*p, m);
    if (auto *p = dynamic_cast<Ellipse *>(&e)) {
        transform_ellipse(*p, m);
        return true;
    }
    if (auto *p = dynamic_cast<Face3d *>(&e)) {
        for (auto &v : p->vertices)
            v = m.transform(v);
        return true;
    }
    if (auto *p = dynamic_cast<Quadrilateral *>(&e)) {
        OcsTx o(p->extrusion, m);
        for (auto &v : p->vertices)
            v = o.vertex(v);
        p->thickness = o.thickness(p->thickness);
        p->extrusion = o.extrusion();
        return true;
    }
    if (auto *p = dynamic_cast<LWPolyline *>(&e))
        return transform_lwpolyline(*p, m);
    if (auto *p = dynamic_cast<Polyline *>(&e))
        return transform_polyline(*p, m);
    if (auto *p = dynamic_cast<Spline *>(&e)) {
        for (auto &c : p->control_points)
            c = m.transform(c);
        for (auto &f : p->fit_points)
            f = m.transform(f);
        p->start_tangent = m.transform_direction(p->start_tangent);
        p->end_tangent = m.transform_direction(p->end_tangent);
        p->extrusion = tx_extrusion(p->extrusion, m);
        return true;
    }
    if (auto *p = dynamic_cast<Leader *>(&e)) {
        for (auto &v : p->vertices)
            v = m.transform(v);
        p->horizontal_direction = m.transform_direction(p->horizontal_direction);
        p->leader_offset_block_ref = m.transform_direction(p->leader_offset_block_ref);
        p->leader_offset_annotation_placement = m.transform_direction(p->leader_offset_annotation_placement);
        p->extrusion = tx_extrusion(p->extrusion, m);
        return true;
    }
    if (auto *p = dynamic_cast<Hatch *>(&e))
        return transform_hatch(*p, m);
    if (auto *p = dynamic_cast<Image *>(&e)) {
        p->insert = m.transform(p->insert);
        p->u_pixel = m.transform_direction(p->u_pixel);
        p->v_pixel = m.transform_direction(p->v_pixel);
        return true;
    }
    return false;
}

std::vector<std::unique_ptr<Entity>> virtual_insert_entities(const Insert &ins,
                                                             const Matrix44 *extra); // decompose.cpp

std::vector<std::unique_ptr<Entity>> transformed_copies(const Entity &e, const Matrix44 &m)
{
    std::vector<std::unique_ptr<Entity>> out;
    auto c = clone_entity(e);
    if (transform_entity(*c, m)) {
        out.push_back(std::move(c));
        return out;
    }
    if (auto *circle = dynamic_cast<const Circle *>(&e)) {
        if (std::abs(circle->radius) > 1e-12) {
            auto el = ellipse_from_arc(*circle);
            transform_entity(*el, m);
            out.push_back(std::move(el));
        }
        return out;
    }
    if (dynamic_cast<const LWPolyline *>(&e) || dynamic_cast<const Polyline *>(&e)) {
        for (auto &piece : polyline_pieces(e))
            for (auto &t : transformed_copies(*piece, m))
                out.push_back(std::move(t));
        return out;
    }
    if (auto *ins = dynamic_cast<const Insert *>(&e))
        return virtual_insert_entities(*ins, &m);
    return out;
}

Matrix44 dimension_block_transform(const Dimension &d)
{
    if (auto *c = dynamic_cast<const DimensionCopy *>(&d))
        return c->block_transform;
    if (d.document() && d.handle)
        if (auto *map = d.document()->memo<DimensionBlockTransforms>(DIM_BLOCK_TRANSFORMS)) {
            auto it = map->constFind(d.handle);
            if (it != map->constEnd())
                return it.value();
        }
    return {};
}

} // namespace dxf
