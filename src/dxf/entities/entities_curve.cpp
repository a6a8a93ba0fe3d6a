#include "dxf/entities/entities_curve.h"

#include "dxf/entities/fields.h"

namespace dxf {

namespace {

// Counts, the fit tolerance (only with fit points), the end tangents (only
// when given) and the lists are written by the writer's own code.
const Field<Spline> spline_fields[] = {
    {100, "AcDbSpline", FieldType::Subclass},
    {210, "extrusion", FieldType::Extrusion},
    {70, "flags", FieldType::Int, &Spline::flags},
    {71, "degree", FieldType::Int, &Spline::degree},
    {72, "counts of knots, control and fit points", FieldType::Own},
    {42, "knot_tolerance", FieldType::Real, &Spline::knot_tolerance},
    {43, "control_point_tolerance", FieldType::Real, &Spline::control_point_tolerance},
    {44, "fit_tolerance", FieldType::Real, &Spline::fit_tolerance, Write::Own},
    {12, "start_tangent", FieldType::Point3, &Spline::start_tangent, Write::Own},
    {13, "end_tangent", FieldType::Point3, &Spline::end_tangent, Write::Own},
    {40, "knots, weights, control and fit points", FieldType::Own},
};

// The annotation object is not written (the leader stands alone: type 3).
const Field<Leader> leader_fields[] = {
    {100, "AcDbLeader", FieldType::Subclass},
    {3, "dimstyle", FieldType::Name, &Leader::dimstyle, Write::Own},
    {71, "has_arrowhead", FieldType::Int, &Leader::has_arrowhead},
    {72, "path_type", FieldType::Int, &Leader::path_type},
    {73, "annotation_type", FieldType::Int, &Leader::annotation_type, Write::Own},
    {74, "hookline_direction", FieldType::Int, &Leader::hookline_direction},
    {75, "has_hookline", FieldType::Int, &Leader::has_hookline},
    {40, "text_height", FieldType::Real, &Leader::text_height},
    {41, "text_width", FieldType::Real, &Leader::text_width},
    {76, "vertices", FieldType::Own},
    {340, "annotation", FieldType::HandleRef, &Leader::annotation, Write::Never},
    {210, "extrusion", FieldType::Extrusion},
    {211, "horizontal_direction", FieldType::Point3, &Leader::horizontal_direction},
    {212, "leader_offset_block_ref", FieldType::Point3, &Leader::leader_offset_block_ref},
    {213, "leader_offset_annotation_placement", FieldType::Point3,
     &Leader::leader_offset_annotation_placement},
};

// A point list: x (code c) starts a new point; y and z fill the last one.
bool load_point_list(std::vector<Vec3> &list, int xcode, LoadContext &ctx, const RawTag &tag)
{
    const int code = tag.code();
    if (code == xcode) {
        list.push_back(Vec3{ctx.real(tag), 0.0, 0.0});
        return true;
    }
    if (code == xcode + 10 || code == xcode + 20) {
        if (list.empty()) {
            ctx.problem(QStringLiteral("coordinate (group code %1) before its point near line %2")
                            .arg(code)
                            .arg(tag.line()));
            return true;
        }
        (code == xcode + 10 ? list.back().y : list.back().z) = ctx.real(tag);
        return true;
    }
    return false;
}

} // namespace

std::span<const Field<Spline>> Spline::fields()
{
    return spline_fields;
}

std::span<const Field<Leader>> Leader::fields()
{
    return leader_fields;
}

bool Spline::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    switch (tag.code()) {
    case 40:
        knots.push_back(ctx.real(tag));
        return true;
    case 41:
        weights.push_back(ctx.real(tag));
        return true;
    case 72:
    case 73:
    case 74: // counts: the lists themselves count
        return true;
    case 12:
        has_start_tangent = true;
        break;
    case 13:
        has_end_tangent = true;
        break;
    default:
        break;
    }
    return load_point_list(control_points, 10, ctx, tag) || load_point_list(fit_points, 11, ctx, tag) ||
           load_fields<Spline>(*this, spline_fields, ctx, tag);
}

bool Leader::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    if (tag.code() == 76) // vertex count
        return true;
    return load_point_list(vertices, 10, ctx, tag) || load_fields<Leader>(*this, leader_fields, ctx, tag);
}

} // namespace dxf
