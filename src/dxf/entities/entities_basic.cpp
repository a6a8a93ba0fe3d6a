#include "dxf/entities/entities_basic.h"

#include "dxf/entities/fields.h"

namespace dxf {

namespace {

const Field<Line> line_fields[] = {
    {100, "AcDbLine", FieldType::Subclass},
    {39, "thickness", FieldType::Real, &Line::thickness, Write::NonZero},
    {10, "start", FieldType::Point3, &Line::start},
    {11, "end", FieldType::Point3, &Line::end},
    {210, "extrusion", FieldType::Extrusion},
};

const Field<Point> point_fields[] = {
    {100, "AcDbPoint", FieldType::Subclass},
    {10, "location", FieldType::Point3, &Point::location},
    {39, "thickness", FieldType::Real, &Point::thickness, Write::NonZero},
    {210, "extrusion", FieldType::Extrusion},
    {50, "angle", FieldType::Real, &Point::angle, Write::NonZero},
};

const Field<Circle> circle_fields[] = {
    {100, "AcDbCircle", FieldType::Subclass},
    {39, "thickness", FieldType::Real, &Circle::thickness, Write::NonZero},
    {10, "center", FieldType::Point3, &Circle::center},
    {40, "radius", FieldType::Real, &Circle::radius},
    {210, "extrusion", FieldType::Extrusion},
};

const Field<Arc> arc_fields[] = {
    {100, "AcDbArc", FieldType::Subclass},
    {50, "start_angle", FieldType::Real, &Arc::start_angle},
    {51, "end_angle", FieldType::Real, &Arc::end_angle},
};

const Field<Ellipse> ellipse_fields[] = {
    {100, "AcDbEllipse", FieldType::Subclass},
    {10, "center", FieldType::Point3, &Ellipse::center},
    {11, "major_axis", FieldType::Point3, &Ellipse::major_axis},
    {210, "extrusion", FieldType::Extrusion},
    {40, "ratio", FieldType::Real, &Ellipse::ratio},
    {41, "start_param", FieldType::Real, &Ellipse::start_param},
    {42, "end_param", FieldType::Real, &Ellipse::end_param},
};

const Field<BlockEntity> block_fields[] = {
    {2, "name", FieldType::Name, &BlockEntity::name},
    {10, "base_point", FieldType::Point3, &BlockEntity::base_point},
    {70, "flags", FieldType::Int, &BlockEntity::flags},
    {1, "xref_path", FieldType::Text, &BlockEntity::xref_path},
    {4, "description", FieldType::Text, &BlockEntity::description},
};

} // namespace

std::span<const Field<Line>> Line::fields()
{
    return line_fields;
}

std::span<const Field<Point>> Point::fields()
{
    return point_fields;
}

std::span<const Field<Circle>> Circle::fields()
{
    return circle_fields;
}

std::span<const Field<Arc>> Arc::fields()
{
    return arc_fields;
}

std::span<const Field<Ellipse>> Ellipse::fields()
{
    return ellipse_fields;
}

std::span<const Field<BlockEntity>> BlockEntity::fields()
{
    return block_fields;
}

bool Line::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Line>(*this, line_fields, ctx, tag);
}

bool Point::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Point>(*this, point_fields, ctx, tag);
}

bool Circle::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Circle>(*this, circle_fields, ctx, tag);
}

bool Arc::load_tag(LoadContext &ctx, const RawTag &tag, const QString &sub)
{
    return load_fields<Arc>(*this, arc_fields, ctx, tag) || Circle::load_tag(ctx, tag, sub);
}

bool Ellipse::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<Ellipse>(*this, ellipse_fields, ctx, tag);
}

bool Quadrilateral::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    const int code = tag.code();
    if (code >= 10 && code <= 33 && code % 10 <= 3) {
        if (code % 10 == 3)
            has_fourth_ = true;
        Vec3 &v = vertices[std::size_t(code % 10)];
        const double d = ctx.real(tag);
        (code < 20 ? v.x : code < 30 ? v.y : v.z) = d;
        return true;
    }
    if (code == 39) {
        thickness = ctx.real(tag);
        return true;
    }
    if (code == 70) {
        invisible_edges = ctx.integer(tag);
        return true;
    }
    return false;
}

void Quadrilateral::finish(LoadContext &)
{
    if (!has_fourth_) // a triangle: the fourth corner repeats the third
        vertices[3] = vertices[2];
}

bool BlockEntity::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    return load_fields<BlockEntity>(*this, block_fields, ctx, tag);
}

} // namespace dxf
