#include "dxf/entities/entities_raster.h"

#include "dxf/entities/fields.h"

namespace dxf {

namespace {

const Field<Image> image_fields[] = {
    {10, "insert", FieldType::Point3, &Image::insert},
    {11, "u_pixel", FieldType::Point3, &Image::u_pixel},
    {12, "v_pixel", FieldType::Point3, &Image::v_pixel},
    {13, "image_size", FieldType::Point2, &Image::image_size},
    {340, "image_def", FieldType::HandleRef, &Image::image_def},
    {70, "flags", FieldType::Int, &Image::flags},
    {280, "clipping", FieldType::Int, &Image::clipping},
    {281, "brightness", FieldType::Int, &Image::brightness},
    {282, "contrast", FieldType::Int, &Image::contrast},
    {283, "fade", FieldType::Int, &Image::fade},
    {71, "clip_boundary_type", FieldType::Int, &Image::clip_boundary_type},
};

const Field<Viewport> viewport_fields[] = {
    {10, "center", FieldType::Point3, &Viewport::center},
    {40, "width", FieldType::Real, &Viewport::width},
    {41, "height", FieldType::Real, &Viewport::height},
    {68, "status", FieldType::Int, &Viewport::status},
    {69, "id", FieldType::Int, &Viewport::id},
    {12, "view_center", FieldType::Point2, &Viewport::view_center},
    {16, "view_direction", FieldType::Point3, &Viewport::view_direction},
    {17, "view_target", FieldType::Point3, &Viewport::view_target},
    {45, "view_height", FieldType::Real, &Viewport::view_height},
    {51, "view_twist", FieldType::Real, &Viewport::view_twist},
    {90, "flags", FieldType::Int, &Viewport::flags},
    {340, "clipping_boundary", FieldType::HandleRef, &Viewport::clipping_boundary},
};

} // namespace

std::span<const Field<Image>> Image::fields()
{
    return image_fields;
}

std::span<const Field<Viewport>> Viewport::fields()
{
    return viewport_fields;
}

bool Image::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    switch (tag.code()) {
    case 14:
        clip_boundary.push_back(Vec3{ctx.real(tag), 0.0, 0.0});
        return true;
    case 24:
        if (!clip_boundary.empty()) {
            clip_boundary.back().y = ctx.real(tag);
            return true;
        }
        return false;
    case 91: // vertex count
        return true;
    default:
        return load_fields<Image>(*this, image_fields, ctx, tag);
    }
}

bool Viewport::load_tag(LoadContext &ctx, const RawTag &tag, const QString &)
{
    if (tag.code() == 331) {
        frozen_layers.push_back(ctx.handle(tag));
        return true;
    }
    return load_fields<Viewport>(*this, viewport_fields, ctx, tag);
}

} // namespace dxf
