// Raster and view entities: IMAGE, WIPEOUT (an IMAGE-like masking area) and
// VIEWPORT (a paper-space window onto model space).
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

class Image : public Entity
{
public:
    Image() : Entity(QStringLiteral("IMAGE")) {}
    static std::span<const Field<Image>> fields();
    Vec3 insert;     // WCS, lower left corner
    Vec3 u_pixel;    // WCS vector of one pixel along the image's x
    Vec3 v_pixel;    // WCS vector of one pixel along the image's y
    Vec3 image_size; // pixels (x, y)
    Handle image_def = 0;
    int flags = 3; // 1 show, 2 show when not aligned, 4 use clipping, 8 transparency
    int clipping = 0;
    int brightness = 50;
    int contrast = 50;
    int fade = 0;
    int clip_boundary_type = 1;      // 1 rectangle, 2 polygon
    std::vector<Vec3> clip_boundary; // pixel coordinates

protected:
    explicit Image(QString type) : Entity(std::move(type)) {}
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Wipeout : public Image
{
public:
    Wipeout() : Image(QStringLiteral("WIPEOUT")) {}
};

class Viewport : public Entity
{
public:
    Viewport() : Entity(QStringLiteral("VIEWPORT")) {}
    static std::span<const Field<Viewport>> fields();
    Vec3 center; // paper space
    double width = 1.0;
    double height = 1.0;
    int status = 0; // 0 off, -1 on but not visible, >0 stacking order (1 = active)
    int id = 0;
    Vec3 view_center; // model space DCS
    Vec3 view_direction{0.0, 0.0, 1.0};
    Vec3 view_target;
    double view_height = 1.0;
    double view_twist = 0.0;
    int flags = 0;
    Handle clipping_boundary = 0;
    std::vector<Handle> frozen_layers;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

} // namespace dxf
