#include "dxf/entities/entities_hatch.h"

#include "dxf/entities/load_context.h"

#include <algorithm>

namespace dxf {

namespace {

// Sequential reader over the HATCH subclass tags.
class Cursor
{
public:
    Cursor(LoadContext &ctx, TagRange tags, std::size_t pos) : ctx_(ctx), tags_(tags), pos_(pos)
    {
        // XDATA is not part of the hatch data
        end_ = tags.size();
        for (std::size_t i = pos; i < tags.size(); ++i) {
            if (tags[i].code() == 1001) {
                end_ = i;
                break;
            }
        }
    }
    bool done() const { return pos_ >= end_; }
    int peek(std::size_t ahead = 0) const { return pos_ + ahead < end_ ? tags_[pos_ + ahead].code() : -1; }
    RawTag next() { return tags_[pos_++]; }
    double real() { return ctx_.real(next()); }
    int integer() { return ctx_.integer(next()); }
    bool take_real(int code, double &v)
    {
        if (peek() != code)
            return false;
        v = real();
        return true;
    }
    bool take_int(int code, int &v)
    {
        if (peek() != code)
            return false;
        v = integer();
        return true;
    }
    // A 2D point (x code, y code = x + 10).
    bool take_point(int code, Vec3 &p)
    {
        if (peek() != code)
            return false;
        p.x = real();
        if (peek() == code + 10)
            p.y = real();
        else
            ctx_.problem(QStringLiteral("HATCH: missing y coordinate (group code %1) near line %2")
                             .arg(code + 10)
                             .arg(line()));
        return true;
    }
    std::uint32_t line() const { return pos_ < tags_.size() ? tags_[pos_].line() : 0; }
    LoadContext &ctx() { return ctx_; }

private:
    LoadContext &ctx_;
    TagRange tags_;
    std::size_t pos_;
    std::size_t end_;
};

// Caps list sizes read from the file, so a damaged count cannot allocate much.
int bounded(int count)
{
    return std::clamp(count, 0, 1 << 20);
}

void read_spline_edge(Cursor &c, HatchEdge &e, bool last_edge)
{
    int v = 0;
    if (c.take_int(94, v))
        e.degree = v;
    if (c.take_int(73, v))
        e.rational = v != 0;
    if (c.take_int(74, v))
        e.periodic = v != 0;
    int nknots = 0, ncps = 0;
    c.take_int(95, nknots);
    c.take_int(96, ncps);
    nknots = bounded(nknots);
    ncps = bounded(ncps);
    while (c.peek() == 40)
        e.knots.push_back(c.real());
    while (c.peek() == 10) {
        Vec3 p;
        c.take_point(10, p);
        e.control_points.push_back(p);
        double w;
        if (c.take_real(42, w))
            e.weights.push_back(w);
    }
    // Fit data (R2010+) starts with a count 97, like the source boundaries that
    // end the path: before another edge it is the fit count; after the last
    // edge, when fit points, tangents or the source count 97 follow it.
    if (c.peek() == 97 &&
        (!last_edge || c.peek(1) == 11 || c.peek(1) == 12 || c.peek(1) == 13 || c.peek(1) == 97)) {
        c.next();
        while (c.peek() == 11) {
            Vec3 p;
            c.take_point(11, p);
            e.fit_points.push_back(p);
        }
        c.take_point(12, e.start_tangent);
        c.take_point(13, e.end_tangent);
    }
}

void read_path(Cursor &c, HatchPath &path)
{
    int v = 0;
    if (path.is_polyline()) {
        int has_bulge = 0;
        c.take_int(72, has_bulge);
        if (c.take_int(73, v))
            path.closed = v != 0;
        int n = 0;
        c.take_int(93, n);
        n = bounded(n);
        while (c.peek() == 10) {
            Vec3 p;
            c.take_point(10, p);
            HatchPolylineVertex vx{p.x, p.y, 0.0};
            c.take_real(42, vx.bulge);
            path.vertices.push_back(vx);
        }
        if (int(path.vertices.size()) != n)
            c.ctx().note(QStringLiteral("HATCH: polyline path has %1 vertices, its count says %2")
                             .arg(path.vertices.size())
                             .arg(n));
    } else {
        int n = 0;
        c.take_int(93, n);
        n = bounded(n);
        for (int k = 0; k < n && c.peek() == 72; ++k) {
            HatchEdge e;
            e.type = HatchEdge::Type(std::clamp(c.integer(), 1, 4));
            switch (e.type) {
            case HatchEdge::LINE:
                c.take_point(10, e.start);
                c.take_point(11, e.end);
                break;
            case HatchEdge::ARC:
                c.take_point(10, e.center);
                c.take_real(40, e.radius);
                c.take_real(50, e.start_angle);
                c.take_real(51, e.end_angle);
                if (c.take_int(73, v))
                    e.ccw = v != 0;
                break;
            case HatchEdge::ELLIPSE:
                c.take_point(10, e.center);
                c.take_point(11, e.major_axis);
                c.take_real(40, e.ratio);
                c.take_real(50, e.start_angle);
                c.take_real(51, e.end_angle);
                if (c.take_int(73, v))
                    e.ccw = v != 0;
                break;
            case HatchEdge::SPLINE:
                read_spline_edge(c, e, k + 1 == n);
                break;
            }
            path.edges.push_back(std::move(e));
        }
    }
    int nsrc = 0;
    if (c.take_int(97, nsrc)) {
        while (c.peek() == 330)
            path.source_boundaries.push_back(c.ctx().handle(c.next()));
    }
}

} // namespace

bool Hatch::load_tag(LoadContext &, const RawTag &, const QString &)
{
    return false; // read in finish(): the hatch data is a sequence, not a set of codes
}

void Hatch::finish(LoadContext &ctx)
{
    const TagRange all = tags();
    std::size_t start = 1;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].code() == 100 && trimmed(all[i].bytes()) == "AcDbHatch") {
            start = i + 1;
            break;
        }
    }
    Cursor c(ctx, all, start);
    int v = 0;
    while (!c.done()) {
        const int code = c.peek();
        switch (code) {
        case 10:
            c.take_point(10, elevation);
            if (c.peek() == 30)
                elevation.z = c.real();
            break;
        case 2:
            pattern_name = ctx.text(c.next());
            break;
        case 70:
            solid_fill = c.integer() != 0;
            break;
        case 71:
            associative = c.integer() != 0;
            break;
        case 91: {
            const int n = bounded(c.integer());
            for (int k = 0; k < n && c.peek() == 92; ++k) {
                HatchPath p;
                p.flags = c.integer();
                read_path(c, p);
                paths.push_back(std::move(p));
            }
            if (int(paths.size()) != n)
                ctx.note(QStringLiteral("HATCH #%1: %2 boundary paths read, its count says %3")
                             .arg(handle_text(handle))
                             .arg(paths.size())
                             .arg(n));
            break;
        }
        case 75:
            hatch_style = c.integer();
            break;
        case 76:
            pattern_type = c.integer();
            break;
        case 52:
            pattern_angle = c.real();
            break;
        case 41:
            pattern_scale = c.real();
            break;
        case 77:
            pattern_double = c.integer() != 0;
            break;
        case 78: {
            const int n = bounded(c.integer());
            for (int k = 0; k < n && c.peek() == 53; ++k) {
                HatchPatternLine l;
                l.angle = c.real();
                c.take_real(43, l.base_point.x);
                c.take_real(44, l.base_point.y);
                c.take_real(45, l.offset.x);
                c.take_real(46, l.offset.y);
                int nd = 0;
                c.take_int(79, nd);
                while (c.peek() == 49)
                    l.dashes.push_back(c.real());
                pattern.push_back(std::move(l));
            }
            break;
        }
        case 98: {
            const int n = bounded(c.integer());
            for (int k = 0; k < n && c.peek() == 10; ++k) {
                Vec3 p;
                c.take_point(10, p);
                seeds.push_back(p);
            }
            break;
        }
        case 450:
            has_gradient = c.integer() != 0;
            break;
        default:
            c.next(); // common properties, extrusion, gradient details: read elsewhere or kept raw
            break;
        }
    }
    (void)v;
}

} // namespace dxf
