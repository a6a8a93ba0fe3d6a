#include "dxf/entities/entities_polyline.h"

#include "dxf/entities/fields.h"

namespace dxf {

namespace {

// The constant width is written only when no vertex has widths of its own.
const Field<LWPolyline> lwpolyline_fields[] = {
    {100, "AcDbPolyline", FieldType::Subclass},
    {90, "vertex count", FieldType::Own},
    {70, "flags", FieldType::Int, &LWPolyline::flags},
    {43, "const_width", FieldType::Real, &LWPolyline::const_width, Write::Own},
    {38, "elevation", FieldType::Real, &LWPolyline::elevation, Write::NonZero},
    {39, "thickness", FieldType::Real, &LWPolyline::thickness, Write::NonZero},
    {10, "vertices", FieldType::Own},
    {210, "extrusion", FieldType::Extrusion},
};

// The second subclass and the face record's vertex indices depend on the
// polyline's kind.
const Field<Vertex> vertex_fields[] = {
    {100, "AcDbVertex", FieldType::Subclass},
    {100, "subclass of the polyline's kind", FieldType::Own},
    {10, "location", FieldType::Point3, &Vertex::location},
    {40, "start_width", FieldType::Real, &Vertex::start_width, Write::NonZero},
    {41, "end_width", FieldType::Real, &Vertex::end_width, Write::NonZero},
    {42, "bulge", FieldType::Real, &Vertex::bulge, Write::NonZero},
    {70, "flags", FieldType::Int, &Vertex::flags},
    {50, "tangent", FieldType::Real, &Vertex::tangent, Write::NonZero},
    {71, "face record vertex indices", FieldType::Own},
};

// The subclass depends on the polyline's kind; only the elevation's z is
// written; the mesh counts only for meshes and polyface meshes.
const Field<Polyline> polyline_fields[] = {
    {100, "subclass of the kind", FieldType::Own},
    {66, "vertices follow", FieldType::Own},
    {10, "elevation", FieldType::Point3, &Polyline::elevation, Write::Own},
    {39, "thickness", FieldType::Real, &Polyline::thickness, Write::NonZero},
    {70, "flags", FieldType::Int, &Polyline::flags},
    {40, "default_start_width", FieldType::Real, &Polyline::default_start_width, Write::NonZero},
    {41, "default_end_width", FieldType::Real, &Polyline::default_end_width, Write::NonZero},
    {71, "m_count", FieldType::Int, &Polyline::m_count, Write::Own},
    {72, "n_count", FieldType::Int, &Polyline::n_count, Write::Own},
    {73, "m_smooth_density", FieldType::Int, &Polyline::m_smooth_density, Write::Never},
    {74, "n_smooth_density", FieldType::Int, &Polyline::n_smooth_density, Write::Never},
    {75, "smooth_type", FieldType::Int, &Polyline::smooth_type, Write::NonZero},
    {210, "extrusion", FieldType::Extrusion},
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
