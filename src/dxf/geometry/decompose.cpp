#include "dxf/geometry/decompose.h"

#include <numbers>

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/geometry/owned.h"
#include "dxf/geometry/transform.h"

#include <QElapsedTimer>
#include <algorithm>
#include <numbers>

namespace dxf {

// ---- Work budget -----------------------------------------------------------------

double LimitedWorkBudget::monotonic_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LimitedWorkBudget::LimitedWorkBudget(long long max_items, double max_seconds, std::function<void()> exceeded,
                                     Clock clock)
    : clock_(std::move(clock)), exceeded_(std::move(exceeded)), max_items_(max_items),
      max_seconds_(max_seconds)
{
    start_ = clock_();
}

void LimitedWorkBudget::tick()
{
    ++count_;
    if (count_ > max_items_) {
        exceeded_();
        return;
    }
    if ((count_ & 255) == 0 && clock_() - start_ > max_seconds_)
        exceeded_();
}

// ---- helpers -------------------------------------------------------------------

namespace {

// Copies the common graphic properties (and the document link) of `src`.
void copy_props(Entity &dst, const Entity &src)
{
    dst.layer = src.layer;
    dst.color = src.color;
    dst.true_color = src.true_color;
    dst.linetype = src.linetype;
    dst.lineweight = src.lineweight;
    dst.ltscale = src.ltscale;
    dst.invisible = src.invisible;
    dst.paperspace = src.paperspace;
    EditAccess::set_document(dst, src.document());
}

std::optional<Handle> parse_handle(const QString &s)
{
    bool ok = false;
    const Handle h = s.trimmed().toULongLong(&ok, 16);
    if (!ok || h == 0)
        return std::nullopt;
    return h;
}

// The block named by a dimension-style arrow variable: the handle form
// (R2000+) first, else the name form (R12).
const BlockLayout *style_arrow_block(const Document &doc, const DimVars &vars, const QString &var)
{
    if (auto h = vars.text(var + QStringLiteral("_HANDLE"))) {
        if (auto hh = parse_handle(*h))
            if (const BlockLayout *b = block_by_record(doc, *hh))
                return b;
    }
    if (auto n = vars.text(var)) {
        if (!n->isEmpty())
            return doc.block(*n);
    }
    return nullptr;
}

std::optional<Vec3> raw_point(const Entity &e, int code)
{
    const TagRange tags = e.tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const RawTag t = tags[i];
        if (t.code() != code)
            continue;
        Vec3 p;
        p.x = t.real().value_or(0.0);
        if (i + 1 < tags.size() && tags[i + 1].code() == code + 10)
            p.y = tags[i + 1].real().value_or(0.0);
        if (i + 2 < tags.size() && tags[i + 2].code() == code + 20)
            p.z = tags[i + 2].real().value_or(0.0);
        return p;
    }
    return std::nullopt;
}

const BlockLayout *table_block(const Document &doc, const Entity &e)
{
    if (auto t = e.tags().find(343))
        if (auto h = t->handle())
            if (const BlockLayout *b = block_by_record(doc, *h))
                return b;
    const QString name = e.tags().text(2);
    return name.isEmpty() ? nullptr : doc.block(name);
}

const BlockLayout *leader_arrow_block(const Document &doc, const Leader &l)
{
    if (!l.has_arrowhead)
        return nullptr;
    const DimStyle *s = doc.dimstyles().get(l.dimstyle);
    return s ? style_arrow_block(doc, s->vars, QStringLiteral("DIMLDRBLK")) : nullptr;
}

// Guards the eager expansion of sheared nested INSERTs against cycles.
thread_local int g_insert_depth = 0;

} // namespace

const BlockLayout *block_by_record(const Document &doc, Handle h)
{
    const DXFObject *o = doc.by_handle(h);
    const auto *rec = o ? dynamic_cast<const BlockRecord *>(o) : nullptr;
    if (!rec)
        return nullptr;
    const BlockLayout *b = doc.block(rec->name);
    if (b && b->block_record == h)
        return b;
    for (const BlockLayout *bl : doc.blocks())
        if (bl->block_record == h)
            return bl;
    return b;
}

// ---- Virtual entities -------------------------------------------------------------

namespace {
// Dimension types the document model keeps as plain entities; their graphics
// block works as that of a DIMENSION.
bool is_raw_dimension(const Entity &e)
{
    return e.dxftype() == QLatin1String("ARC_DIMENSION") ||
           e.dxftype() == QLatin1String("LARGE_RADIAL_DIMENSION");
}

bool is_mleader(const DXFObject &e)
{
    return e.dxftype() == QLatin1String("MULTILEADER") || e.dxftype() == QLatin1String("MLEADER");
}

// What a MULTILEADER stores (kept as a plain entity by the document model),
// read from its tags: the context data with its leaders and content, and
// the entity's own settings after it.
struct MLeaderData
{
    struct Leader
    {
        Vec3 last_point;
        Vec3 dogleg_vector{1, 0, 0};
        double dogleg_length = 0.0;
        bool has_dogleg_vector = false;
        int attachment_direction = 0; // 0 horizontal
        std::vector<std::vector<Vec3>> lines;
        std::vector<int> line_index;
    };
    double arrow_size = 1.0;
    double text_height = 1.0;
    bool has_mtext = false;
    QString text;
    Vec3 text_location;
    Vec3 text_direction{1, 0, 0};
    double text_width = 0.0;
    bool has_block = false;
    Handle block = 0;
    Vec3 block_location;
    Vec3 block_scale{1, 1, 1};
    double block_rotation = 0.0; // radians
    std::vector<Leader> leaders;
    // after the context data
    Handle style = 0;
    int leader_type = 1; // 0 none, 1 lines, 2 spline
    bool has_dogleg = true;
    Handle arrow = 0;                           // 342
    Handle block_override = 0;                  // 344
    std::vector<std::pair<int, Handle>> arrows; // 94 index, 345 handle
};

MLeaderData read_mleader(const Entity &e)
{
    MLeaderData d;
    const TagRange tags = e.tags();
    auto point = [&](std::size_t i) {
        Vec3 p{tags[i].real().value_or(0.0), 0, 0};
        if (i + 1 < tags.size() && tags[i + 1].code() == tags[i].code() + 10)
            p.y = tags[i + 1].real().value_or(0.0);
        if (i + 2 < tags.size() && tags[i + 2].code() == tags[i].code() + 20)
            p.z = tags[i + 2].real().value_or(0.0);
        return p;
    };
    enum { OUTSIDE, CONTEXT, LEADER, LINE, AFTER } state = OUTSIDE;
    int pending_arrow_index = -1;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const RawTag t = tags[i];
        const int c = t.code();
        const QString text =
            (c == 300 || c == 302 || c == 304 || c == 301 || c == 303 || c == 305) ? t.text() : QString();
        if (state == OUTSIDE) {
            if (c == 300 && text.startsWith(QLatin1String("CONTEXT_DATA")))
                state = CONTEXT;
            continue;
        }
        if (state == CONTEXT) {
            switch (c) {
            case 301:
                state = AFTER;
                break;
            case 302:
                state = LEADER;
                d.leaders.emplace_back();
                break;
            case 140:
                d.arrow_size = t.real().value_or(1.0);
                break;
            case 41:
                d.text_height = t.real().value_or(1.0);
                break;
            case 290:
                d.has_mtext = t.integer().value_or(0) != 0;
                break;
            case 304:
                d.text = t.text();
                break;
            case 12:
                d.text_location = point(i);
                break;
            case 13:
                d.text_direction = point(i);
                break;
            case 43:
                d.text_width = t.real().value_or(0.0);
                break;
            case 296:
                d.has_block = t.integer().value_or(0) != 0;
                break;
            case 341:
                d.block = t.handle().value_or(0);
                break;
            case 15:
                d.block_location = point(i);
                break;
            case 16:
                d.block_scale = point(i);
                break;
            case 46:
                d.block_rotation = t.real().value_or(0.0);
                break;
            default:
                break;
            }
            continue;
        }
        if (state == LEADER) {
            auto &l = d.leaders.back();
            switch (c) {
            case 303:
                state = CONTEXT;
                break;
            case 304:
                state = LINE;
                l.lines.emplace_back();
                l.line_index.push_back(int(l.lines.size()) - 1);
                break;
            case 10:
                l.last_point = point(i);
                break;
            case 11:
                l.dogleg_vector = point(i);
                break;
            case 40:
                l.dogleg_length = t.real().value_or(0.0);
                break;
            case 291:
                l.has_dogleg_vector = t.integer().value_or(0) != 0;
                break;
            case 271:
                l.attachment_direction = int(t.integer().value_or(0));
                break;
            default:
                break;
            }
            continue;
        }
        if (state == LINE) {
            auto &l = d.leaders.back();
            if (c == 305)
                state = LEADER;
            else if (c == 10)
                l.lines.back().push_back(point(i));
            else if (c == 91)
                l.line_index.back() = int(t.integer().value_or(0));
            continue;
        }
        // AFTER the context data: the entity's own settings.
        switch (c) {
        case 340:
            if (!d.style)
                d.style = t.handle().value_or(0);
            break;
        case 170:
            d.leader_type = int(t.integer().value_or(1));
            break;
        case 291:
            d.has_dogleg = t.integer().value_or(1) != 0;
            break;
        case 342:
            d.arrow = t.handle().value_or(0);
            break;
        case 344:
            d.block_override = t.handle().value_or(0);
            break;
        case 94:
            pending_arrow_index = int(t.integer().value_or(0));
            break;
        case 345:
            d.arrows.emplace_back(pending_arrow_index, t.handle().value_or(0));
            break;
        default:
            break;
        }
    }
    return d;
}

// Handles named by an MLEADERSTYLE object: block content (343), arrow (341).
std::vector<Handle> mleader_style_blocks(const DXFObject &style)
{
    std::vector<Handle> out;
    for (int code : {343, 341})
        if (auto t = style.tags().find(code))
            if (auto h = t->handle(); h && *h)
                out.push_back(*h);
    return out;
}

Handle style_arrow(const Document &doc, const MLeaderData &d)
{
    if (const DXFObject *s = d.style ? doc.by_handle(d.style) : nullptr)
        if (auto t = s->tags().find(341))
            return t->handle().value_or(0);
    return 0;
}
} // namespace

bool is_block_carrier(const Entity &e)
{
    return dynamic_cast<const Insert *>(&e) || dynamic_cast<const Dimension *>(&e) ||
           dynamic_cast<const Leader *>(&e) || e.dxftype() == QLatin1String("ACAD_TABLE") ||
           is_raw_dimension(e) || is_mleader(e);
}

const BlockLayout *carried_block(const Document &doc, const Entity &e)
{
    if (auto *i = dynamic_cast<const Insert *>(&e))
        return doc.block(i->name);
    if (auto *d = dynamic_cast<const Dimension *>(&e))
        return d->block_name.isEmpty() ? nullptr : doc.block(d->block_name);
    if (auto *l = dynamic_cast<const Leader *>(&e))
        return leader_arrow_block(doc, *l);
    if (e.dxftype() == QLatin1String("ACAD_TABLE"))
        return table_block(doc, e);
    if (is_raw_dimension(e)) {
        const QString name = e.tags().text(2);
        return name.isEmpty() ? nullptr : doc.block(name);
    }
    if (is_mleader(e)) {
        // Its content block; arrow blocks are listed by referenced_blocks().
        const MLeaderData d = read_mleader(e);
        return d.has_block ? block_by_record(doc, d.block) : nullptr;
    }
    return nullptr;
}

std::vector<std::unique_ptr<Entity>> virtual_insert_entities(const Insert &ins, const Matrix44 *extra)
{
    EntityList out;
    const Document *doc = ins.document();
    if (!doc || g_insert_depth > 64)
        return out;
    if (ins.is_minsert()) {
        for (auto &single : minsert_copies(ins))
            for (auto &e : virtual_insert_entities(*single, extra))
                out.push_back(std::move(e));
        return out;
    }
    const BlockLayout *block = doc->block(ins.name);
    if (!block)
        return out;
    Matrix44 m = insert_matrix(ins, block);
    if (extra)
        m = m.chain(*extra);
    ++g_insert_depth;
    try {
        for (const Entity *e : block->entities()) {
            if (dynamic_cast<const AttDef *>(e))
                continue;
            for (auto &t : transformed_copies(*e, m))
                out.push_back(std::move(t));
        }
    } catch (...) {
        --g_insert_depth;
        throw;
    }
    --g_insert_depth;
    return out;
}

namespace {

EntityList dimension_entities(const Document &doc, const Dimension &d)
{
    EntityList out;
    const BlockLayout *block = d.block_name.isEmpty() ? nullptr : doc.block(d.block_name);
    if (!block)
        return out;
    // The block is drawn relative to the insertion point (code 12) as read;
    // a later transformation moved that point along with everything else.
    const Matrix44 t = dimension_block_transform(d);
    Vec3 insert = OCS(d.extrusion).to_wcs(d.insert);
    if (!t.is_identity())
        if (auto inv = t.inverse())
            insert = inv->transform(insert);
    Matrix44 m = t;
    if (!is_null(insert, 1e-12))
        m = Matrix44::translate(insert).chain(t);
    const bool identity = m.is_identity();
    for (const Entity *e : block->entities()) {
        if (identity)
            out.push_back(clone_entity(*e));
        else
            for (auto &copy : transformed_copies(*e, m))
                out.push_back(std::move(copy));
    }
    return out;
}

// The closed filled arrow that CAD programs draw when no arrow block is set:
// tip at `tip`, pointing against `dir`, `size` long.
std::unique_ptr<Entity> filled_arrow(const Entity &props, const Vec3 &tip, const Vec3 &dir, double size)
{
    auto s = std::make_unique<Solid>();
    copy_props(*s, props);
    const Vec3 u = normalize(dir);
    const Vec3 n{-u.y, u.x, 0.0};
    const double h = std::sin(to_radians(18.924644 / 2.0)) * size;
    s->vertices = {tip + u * size + n * h, tip, tip + u * size - n * h, tip + u * size - n * h};
    return s;
}

EntityList leader_entities(const Document &doc, const Leader &l)
{
    EntityList out;
    if (l.vertices.size() < 2)
        return out;
    if (l.path_type == 1 && l.vertices.size() > 2) {
        auto s = std::make_unique<Spline>();
        copy_props(*s, l);
        // A spline leader passes through its vertices.
        s->degree = 3;
        s->fit_points = l.vertices;
        out.push_back(std::move(s));
    } else {
        for (std::size_t i = 0; i + 1 < l.vertices.size(); ++i) {
            auto line = std::make_unique<Line>();
            copy_props(*line, l);
            line->start = l.vertices[i];
            line->end = l.vertices[i + 1];
            out.push_back(std::move(line));
        }
    }
    if (!l.has_arrowhead)
        return out;
    double size = 2.5, scale = 1.0;
    bool named_arrow = false;
    const DimStyle *style = doc.dimstyles().get(l.dimstyle);
    if (style) {
        size = style->vars.real(QStringLiteral("DIMASZ")).value_or(2.5);
        scale = style->vars.real(QStringLiteral("DIMSCALE")).value_or(1.0);
        const auto name = style->vars.text(QStringLiteral("DIMLDRBLK"));
        const auto handle = style->vars.text(QStringLiteral("DIMLDRBLK_HANDLE"));
        named_arrow = (name && !name->isEmpty()) || (handle && parse_handle(*handle).value_or(0) != 0);
    }
    if (scale == 0.0)
        scale = 1.0;
    const BlockLayout *arrow = leader_arrow_block(doc, l);
    if (!arrow && !named_arrow) {
        // No arrow block set: the closed filled arrow.
        out.push_back(filled_arrow(l, l.vertices[0], l.vertices[1] - l.vertices[0], size * scale));
        return out;
    }
    if (arrow) {
        auto ins = std::make_unique<Insert>();
        copy_props(*ins, l);
        ins->name = arrow->name;
        // Arrow blocks point along -x: the arrow tip sits on the first vertex.
        const Vec3 dir = l.vertices[1] - l.vertices[0];
        ins->insert = l.vertices[0];
        ins->rotation = to_degrees(angle_xy(dir)) + 180.0;
        ins->xscale = ins->yscale = ins->zscale = size * scale;
        out.push_back(std::move(ins));
    }
    return out;
}

EntityList mleader_entities(const Document &doc, const Entity &e)
{
    EntityList out;
    const MLeaderData d = read_mleader(e);
    auto line = [&](const Vec3 &a, const Vec3 &b) {
        auto l = std::make_unique<Line>();
        copy_props(*l, e);
        l->start = a;
        l->end = b;
        out.push_back(std::move(l));
    };
    if (d.has_mtext && !d.text.isEmpty()) {
        auto t = std::make_unique<MText>();
        copy_props(*t, e);
        t->text = d.text;
        t->insert = d.text_location;
        t->char_height = d.text_height;
        t->text_direction = d.text_direction;
        t->has_text_direction = true;
        t->width = d.text_width;
        out.push_back(std::move(t));
    }
    if (d.has_block) {
        if (const BlockLayout *b = block_by_record(doc, d.block)) {
            auto ins = std::make_unique<Insert>();
            copy_props(*ins, e);
            ins->name = b->name;
            ins->insert = d.block_location;
            ins->xscale = d.block_scale.x;
            ins->yscale = d.block_scale.y;
            ins->zscale = d.block_scale.z;
            ins->rotation = to_degrees(d.block_rotation);
            out.push_back(std::move(ins));
        }
    }
    if (d.leader_type == 0)
        return out;
    for (const auto &l : d.leaders) {
        for (std::size_t k = 0; k < l.lines.size(); ++k) {
            std::vector<Vec3> v = l.lines[k];
            const Vec3 dog = normalize(
                l.has_dogleg_vector && !is_null(l.dogleg_vector) ? l.dogleg_vector : X_AXIS, l.dogleg_length);
            const bool dogleg = d.has_dogleg && d.leader_type != 2;
            if (l.attachment_direction == 0) {
                if (dogleg)
                    v.push_back(l.last_point);
                v.push_back(l.last_point + dog);
            } else {
                v.push_back(l.last_point);
            }
            if (v.size() < 2)
                continue;
            const Vec3 dir = normalize(v[1] - v[0]);
            Handle arrow = d.arrow ? d.arrow : style_arrow(doc, d);
            for (const auto &[index, h] : d.arrows)
                if (index == l.line_index[k])
                    arrow = h;
            double arrow_len = d.arrow_size;
            if (const BlockLayout *ab = arrow ? block_by_record(doc, arrow) : nullptr) {
                auto ins = std::make_unique<Insert>();
                copy_props(*ins, e);
                ins->name = ab->name;
                ins->insert = v[0];
                ins->rotation = to_degrees(angle_xy(dir)) + 180.0;
                ins->xscale = ins->yscale = ins->zscale = d.arrow_size;
                out.push_back(std::move(ins));
            } else {
                out.push_back(filled_arrow(e, v[0], dir, d.arrow_size));
            }
            v[0] += dir * arrow_len;
            if (d.leader_type == 2) {
                // A spline leader passes through its vertices.
                auto s = std::make_unique<Spline>();
                copy_props(*s, e);
                s->fit_points = v;
                s->start_tangent = dir;
                s->has_start_tangent = true;
                s->end_tangent = v.back() - v[v.size() - 2];
                s->has_end_tangent = true;
                out.push_back(std::move(s));
                continue;
            }
            for (std::size_t i = 0; i + 1 < v.size(); ++i)
                line(v[i], v[i + 1]);
        }
    }
    return out;
}

EntityList table_entities(const Document &doc, const Entity &t)
{
    EntityList out;
    const BlockLayout *b = table_block(doc, t);
    if (!b)
        return out;
    Insert ins;
    copy_props(ins, t);
    ins.name = b->name;
    ins.insert = raw_point(t, 10).value_or(Vec3{});
    return virtual_insert_entities(ins, nullptr);
}

} // namespace

EntityList virtual_entities(const Document &doc, const Entity &e)
{
    if (auto *i = dynamic_cast<const Insert *>(&e)) {
        if (i->is_minsert()) {
            EntityList out;
            for (auto &c : minsert_copies(*i))
                out.push_back(std::move(c));
            return out;
        }
        return virtual_insert_entities(*i, nullptr);
    }
    if (auto *d = dynamic_cast<const Dimension *>(&e))
        return dimension_entities(doc, *d);
    if (auto *l = dynamic_cast<const Leader *>(&e))
        return leader_entities(doc, *l);
    if (e.dxftype() == QLatin1String("ACAD_TABLE"))
        return table_entities(doc, e);
    if (is_mleader(e))
        return mleader_entities(doc, e);
    if (is_raw_dimension(e)) {
        EntityList out;
        if (const BlockLayout *b = carried_block(doc, e)) {
            const Vec3 ins = OCS(e.extrusion).to_wcs(raw_point(e, 12).value_or(Vec3{}));
            const Matrix44 m = Matrix44::translate(ins);
            for (const Entity *x : b->entities())
                for (auto &t : transformed_copies(*x, m))
                    out.push_back(std::move(t));
        }
        return out;
    }
    return {};
}

EntityList polyline_pieces(const Entity &e)
{
    EntityList out;
    struct V
    {
        Vec3 p;
        double bulge;
    };
    std::vector<V> vs;
    bool closed = false;
    bool ocs_2d = true;
    Vec3 extrusion = e.extrusion;
    double elevation = 0.0;
    if (auto *lw = dynamic_cast<const LWPolyline *>(&e)) {
        for (const auto &v : lw->vertices)
            vs.push_back({{v.x, v.y, lw->elevation}, v.bulge});
        closed = lw->closed();
        elevation = lw->elevation;
    } else if (auto *pl = dynamic_cast<const Polyline *>(&e)) {
        if (pl->is_polyface() || pl->is_polymesh()) {
            // Edges of the faces (polyface) or of the grid (mesh).
            std::vector<Vec3> pts;
            std::vector<const Vertex *> faces;
            for (const Vertex *v : pl->vertices) {
                if (v->is_face_record())
                    faces.push_back(v);
                else
                    pts.push_back(v->location);
            }
            auto add = [&](const Vec3 &a, const Vec3 &b) {
                auto line = std::make_unique<Line>();
                copy_props(*line, e);
                line->start = a;
                line->end = b;
                out.push_back(std::move(line));
            };
            if (pl->is_polyface()) {
                for (const Vertex *f : faces) {
                    std::vector<int> idx;
                    for (int k : f->vtx)
                        if (k != 0)
                            idx.push_back(k);
                    for (std::size_t i = 0; i < idx.size(); ++i) {
                        if (idx[i] < 0)
                            continue; // invisible edge
                        const int a = std::abs(idx[i]) - 1, b = std::abs(idx[(i + 1) % idx.size()]) - 1;
                        if (a < int(pts.size()) && b < int(pts.size()) && a != b)
                            add(pts[a], pts[b]);
                    }
                }
            } else {
                const int m = pl->m_count, n = pl->n_count;
                if (m * n <= int(pts.size()))
                    for (int i = 0; i < m; ++i)
                        for (int j = 0; j < n; ++j) {
                            if (j + 1 < n || (pl->flags & Polyline::MESH_CLOSED_N))
                                add(pts[i * n + j], pts[i * n + (j + 1) % n]);
                            if (i + 1 < m || pl->closed())
                                add(pts[i * n + j], pts[((i + 1) % m) * n + j]);
                        }
            }
            return out;
        }
        ocs_2d = pl->is_2d();
        elevation = pl->elevation.z;
        for (const Vertex *v : pl->vertices) {
            if (v->flags & 16)
                continue; // spline frame control point
            vs.push_back({ocs_2d ? Vec3{v->location.x, v->location.y, elevation} : v->location,
                          ocs_2d ? v->bulge : 0.0});
        }
        closed = pl->closed();
    } else {
        return out;
    }
    const OCS ocs(extrusion);
    const std::size_t n = vs.size();
    const std::size_t segs = closed ? n : (n ? n - 1 : 0);
    for (std::size_t i = 0; i < segs; ++i) {
        const V &a = vs[i];
        const V &b = vs[(i + 1) % n];
        if (a.bulge != 0.0 && ocs_2d) {
            const BulgeArc arc = bulge_to_arc(a.p, b.p, a.bulge);
            auto ent = std::make_unique<Arc>();
            copy_props(*ent, e);
            ent->center = {arc.center.x, arc.center.y, elevation};
            ent->radius = arc.radius;
            ent->start_angle = to_degrees(arc.start_angle);
            ent->end_angle = to_degrees(arc.end_angle);
            ent->extrusion = extrusion;
            out.push_back(std::move(ent));
        } else {
            if (is_close(a.p, b.p, 1e-12))
                continue;
            auto line = std::make_unique<Line>();
            copy_props(*line, e);
            line->start = ocs_2d ? ocs.to_wcs(a.p) : a.p;
            line->end = ocs_2d ? ocs.to_wcs(b.p) : b.p;
            out.push_back(std::move(line));
        }
    }
    return out;
}

std::vector<EntityList> hatch_boundary_entities(const Entity &ent)
{
    std::vector<EntityList> out;
    const auto *h = dynamic_cast<const Hatch *>(&ent);
    if (!h)
        return out;
    const OCS ocs(h->extrusion);
    const double elev = h->elevation.z;
    auto pnt = [&](const Vec3 &v) { return ocs.to_wcs({v.x, v.y, elev}); };
    auto dir = [&](const Vec3 &v) { return ocs.to_wcs({v.x, v.y, 0.0}); };
    for (const HatchPath &path : h->paths) {
        EntityList list;
        if (path.is_polyline()) {
            auto lw = std::make_unique<LWPolyline>();
            copy_props(*lw, *h);
            for (const auto &v : path.vertices)
                lw->vertices.push_back({v.x, v.y, 0.0, 0.0, v.bulge});
            lw->flags = path.closed ? 1 : 0;
            lw->elevation = elev;
            lw->extrusion = ocs.uz();
            list.push_back(std::move(lw));
        } else {
            for (const HatchEdge &e : path.edges) {
                switch (e.type) {
                case HatchEdge::LINE: {
                    auto l = std::make_unique<Line>();
                    copy_props(*l, *h);
                    l->start = pnt(e.start);
                    l->end = pnt(e.end);
                    list.push_back(std::move(l));
                    break;
                }
                case HatchEdge::ARC: {
                    auto a = std::make_unique<Arc>();
                    copy_props(*a, *h);
                    a->center = {e.center.x, e.center.y, elev};
                    a->radius = e.radius;
                    a->extrusion = ocs.uz();
                    if (e.ccw) {
                        a->start_angle = e.start_angle;
                        a->end_angle = e.end_angle;
                    } else {
                        a->start_angle = -e.end_angle;
                        a->end_angle = -e.start_angle;
                    }
                    list.push_back(std::move(a));
                    break;
                }
                case HatchEdge::ELLIPSE: {
                    auto el = std::make_unique<Ellipse>();
                    copy_props(*el, *h);
                    el->center = pnt(e.center);
                    el->ratio = e.ratio;
                    el->extrusion = ocs.uz();
                    el->major_axis = dir(e.major_axis);
                    double s = to_radians(e.start_angle), en = to_radians(e.end_angle);
                    if (!e.ccw) {
                        // Clockwise edges store the complementary parameters.
                        const double t = s;
                        s = -en;
                        en = -t;
                    }
                    // Hatch ellipse edges store angles from the major axis, not
                    // ellipse parameters; a full turn stays a full ellipse.
                    if (std::abs(en - s) >= 2.0 * std::numbers::pi - 1e-12) {
                        el->start_param = 0.0;
                        el->end_param = 2.0 * std::numbers::pi;
                    } else {
                        el->start_param = ellipse_angle_to_param(e.ratio, s);
                        el->end_param = ellipse_angle_to_param(e.ratio, en);
                    }
                    list.push_back(std::move(el));
                    break;
                }
                case HatchEdge::SPLINE: {
                    auto sp = std::make_unique<Spline>();
                    copy_props(*sp, *h);
                    sp->degree = e.degree;
                    sp->knots = e.knots;
                    sp->weights = e.weights;
                    for (const auto &c : e.control_points)
                        sp->control_points.push_back(pnt(c));
                    for (const auto &f : e.fit_points)
                        sp->fit_points.push_back(pnt(f));
                    sp->start_tangent = dir(e.start_tangent);
                    sp->end_tangent = dir(e.end_tangent);
                    list.push_back(std::move(sp));
                    break;
                }
                }
            }
        }
        out.push_back(std::move(list));
    }
    return out;
}

// ---- Properties ---------------------------------------------------------------------

DrawProps DrawProps::of(const Entity &e)
{
    DrawProps p;
    p.layer = e.layer;
    p.color = e.color;
    p.true_color = e.true_color;
    p.linetype = e.linetype;
    p.lineweight = e.lineweight;
    return p;
}

DrawProps DrawProps::inherit(const Entity &e, const DrawProps &parent)
{
    DrawProps p = of(e);
    if (p.layer == QLatin1String("0"))
        p.layer = parent.layer;
    inherit_byblock(p, parent);
    return p;
}

// ---- Decomposition ---------------------------------------------------------------

struct Decomposition::Frame
{
    EntityList owned;
    std::vector<const Entity *> items;
    std::size_t pos = 0;
    bool root = false;
    DrawProps parent;
    int depth = 0;
    const Entity *top = nullptr;
    const BlockLayout *block = nullptr; // the block this frame expands (cycle guard)
    // A MINSERT grid, made one cell at a time.
    const Insert *grid = nullptr;
    long long rows = 0, cols = 0, cell = 0;
    std::unique_ptr<Entity> cell_copy;
};

Decomposition::Decomposition(const Document &doc, std::vector<const Entity *> entities, WorkBudget *budget)
    : doc_(doc), budget_(budget)
{
    auto root = std::make_unique<Frame>();
    root->items = std::move(entities);
    root->root = true;
    stack_.push_back(std::move(root));
}

Decomposition::~Decomposition() = default;

const DecomposedEntity *Decomposition::next()
{
    while (!stack_.empty()) {
        Frame &f = *stack_.back();
        const Entity *e = nullptr;
        if (f.grid) {
            if (f.cell >= f.rows * f.cols) {
                stack_.pop_back();
                continue;
            }
            // The previous cell's expansion has finished (its frame was above).
            f.cell_copy = minsert_copy(*f.grid, int(f.cell / f.cols), int(f.cell % f.cols));
            ++f.cell;
            e = f.cell_copy.get();
        } else {
            if (f.pos >= f.items.size()) {
                stack_.pop_back();
                continue;
            }
            e = f.items[f.pos++];
        }
        const DrawProps props = f.root ? DrawProps::of(*e) : DrawProps::inherit(*e, f.parent);
        const Entity *top = f.root ? e : f.top;
        if (is_block_carrier(*e)) {
            const BlockLayout *block = carried_block(doc_, *e);
            bool cycle = false;
            for (const auto &fr : stack_)
                cycle = cycle || (block && fr->block == block);
            if (cycle)
                continue; // a block inside itself: drawn once, never again
            auto child = std::make_unique<Frame>();
            child->parent = props;
            child->depth = f.depth + 1;
            child->top = top;
            // Leaders hand their blocks on as INSERTs, which guard themselves.
            child->block = (dynamic_cast<const Leader *>(e) || is_mleader(*e)) ? nullptr : block;
            const auto *ins = dynamic_cast<const Insert *>(e);
            if (ins && ins->is_minsert()) {
                // The cells stand in the MINSERT's place: same depth, and
                // they reference the same block again.
                child->depth = f.depth;
                child->block = nullptr;
                child->grid = ins;
                child->rows = ins->row_spacing == 0.0 ? 1 : std::max(1, ins->row_count);
                child->cols = ins->column_spacing == 0.0 ? 1 : std::max(1, ins->column_count);
            } else {
                if (ins)
                    for (const Attrib *a : ins->attribs)
                        child->items.push_back(a);
                child->owned = virtual_entities(doc_, *e);
                for (const auto &o : child->owned)
                    child->items.push_back(o.get());
            }
            stack_.push_back(std::move(child));
            continue;
        }
        if (budget_)
            budget_->tick();
        current_.entity = e;
        current_.top_level = top;
        current_.depth = f.depth;
        current_.props = props;
        return &current_;
    }
    return nullptr;
}

void decompose(const Document &doc, const std::vector<const Entity *> &entities,
               const std::function<void(const DecomposedEntity &)> &f, WorkBudget *budget)
{
    Decomposition d(doc, entities, budget);
    while (const DecomposedEntity *e = d.next())
        f(*e);
}

// ---- Referenced blocks ------------------------------------------------------------

std::vector<Handle> referenced_blocks(const Document &doc, const DXFObject &o)
{
    std::vector<Handle> out;
    if (auto *s = dynamic_cast<const DimStyle *>(&o)) {
        for (const char *var : {"DIMBLK", "DIMBLK1", "DIMBLK2", "DIMLDRBLK"})
            if (const BlockLayout *b = style_arrow_block(doc, s->vars, QString::fromLatin1(var)))
                if (b->block_record)
                    out.push_back(b->block_record);
        return out;
    }
    if (o.dxftype() == QLatin1String("MLEADERSTYLE"))
        return mleader_style_blocks(o);
    const auto *e = dynamic_cast<const Entity *>(&o);
    if (!e || !is_block_carrier(*e))
        return out;
    if (is_mleader(*e)) {
        // Overrides, arrows of single leader lines, then the content block.
        const MLeaderData d = read_mleader(*e);
        for (Handle h : {d.block_override, d.arrow})
            if (h && block_by_record(doc, h))
                out.push_back(h);
        for (const auto &a : d.arrows)
            if (a.second && block_by_record(doc, a.second))
                out.push_back(a.second);
        if (d.has_block && block_by_record(doc, d.block))
            out.push_back(d.block);
        if (!d.arrow && d.arrows.empty())
            if (Handle sa = style_arrow(doc, d); sa && block_by_record(doc, sa))
                out.push_back(sa);
        return out;
    }
    if (const BlockLayout *b = carried_block(doc, *e))
        if (b->block_record)
            out.push_back(b->block_record);
    return out;
}

} // namespace dxf
