#include "dxf/entities/entities_polyline.h"

#include "dxf/entities/fields.h"

namespace dxf {

namespace {

const Field<LWPolyline> lwpolyline_fields[] = {
    {70, "flags", FieldType::Int, &LWPolyline::flags},
    {43, "const_width", FieldType::Real, &LWPolyline::const_width},
    {38, "elevation", FieldType::Real, &LWPolyline::elevation},
    {39, "thickness", FieldType::Real, &LWPolyline::thickness},
};

const Field<Vertex> vertex_fields[] = {
    {10, "location", FieldType::Point3, &Vertex::location},
    {40, "start_width", FieldType::Real, &Vertex::start_width},
    {41, "end_width", FieldType::Real, &Vertex::end_width},
    {42, "bulge", FieldType::Real, &Vertex::bulge},
    {70, "flags", FieldType::Int, &Vertex::flags},
    {50, "tangent", FieldType::Real, &Vertex::tangent},
};

const Field<Polyline> polyline_fields[] = {
    {10, "elevation", FieldType::Point3, &Polyline::elevation},
    {70, "flags", FieldType::Int, &Polyline::flags},
    {40, "default_start_width", FieldType::Real, &Polyline::default_start_width},
    {41, "default_end_width", FieldType::Real, &Polyline::default_end_width},
    {71, "m_count", FieldType::Int, &Polyline::m_count},
    {72, "n_count", FieldType::Int, &Polyline::n_count},
    {73, "m_smooth_density", FieldType::Int, &Polyline::m_smooth_density},
    {74, "n_smooth_density", FieldType::Int, &Polyline::n_smooth_density},
    {75, "smooth_type", FieldType::Int, &Polyline::smooth_type},
    {39, "thickness", FieldType::Real, &Polyline::thickness},
};

} // namespace

std::span<const Field<LWPolyline>> LWPolyline::fields()
{
    return lwpolyline_fields;
}

std::span<const Field<Vertex>> Vertex::fields()
{
    return vertex_fields;
}

std::span<const Field<Polyline>> Polyline::fields()
{
    return polyline_fields;
}

bool LWPolyline::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    switch (tag.code()) {
    case 10: // every x starts a new vertex
        vertices.push_back(LWVertex{ctx.real(tag)});
        return true;
    case 20:
    case 40:
    case 41:
    case 42:
        if (vertices.empty()) {
            ctx.problem(
                QStringLiteral("LWPOLYLINE vertex value (group code %1) before the first vertex near line %2")
                    .arg(tag.code())
                    .arg(tag.line()));
            return false;
        }
        {
            LWVertex &v = vertices.back();
            const double d = ctx.real(tag);
            switch (tag.code()) {
            case 20:
                v.y = d;
                break;
            case 40:
                v.start_width = d;
                break;
            case 41:
                v.end_width = d;
                break;
            default:
                v.bulge = d;
                break;
            }
        }
        return true;
    case 90: // vertex count: the vertices themselves count
    case 91: // vertex identifier
        return true;
    default:
        (void)sub;
        return load_fields<LWPolyline>(*this, lwpolyline_fields, ctx, tag);
    }
}

bool Vertex::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    const int code = tag.code();
    if (code >= 71 && code <= 74) {
        vtx[code - 71] = ctx.integer(tag);
        return true;
    }
    return load_fields<Vertex>(*this, vertex_fields, ctx, tag);
}

bool Polyline::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    if (tag.code() == 66) // "vertices follow": always true in practice
        return true;
    return load_fields<Polyline>(*this, polyline_fields, ctx, tag);
}

} // namespace dxf
