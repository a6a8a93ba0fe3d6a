// Curve entities with point lists: SPLINE and LEADER.
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

class Spline : public Entity
{
public:
    Spline() : Entity(QStringLiteral("SPLINE")) {}
    static std::span<const Field<Spline>> fields();
    int flags = 0; // 1 closed, 2 periodic, 4 rational, 8 planar, 16 linear
    int degree = 3;
    double knot_tolerance = 1e-10;
    double control_point_tolerance = 1e-10;
    double fit_tolerance = 1e-10;
    Vec3 start_tangent;
    Vec3 end_tangent;
    bool has_start_tangent = false;
    bool has_end_tangent = false;
    std::vector<double> knots;
    std::vector<double> weights;      // empty = all 1
    std::vector<Vec3> control_points; // WCS
    std::vector<Vec3> fit_points;     // WCS
    bool closed() const { return flags & 1; }

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Leader : public Entity
{
public:
    Leader() : Entity(QStringLiteral("LEADER")) {}
    static std::span<const Field<Leader>> fields();
    QString dimstyle = QStringLiteral("Standard");
    int has_arrowhead = 1;
    int path_type = 0;       // 0 straight segments, 1 spline
    int annotation_type = 3; // 0 text, 1 tolerance, 2 block, 3 none
    int hookline_direction = 1;
    int has_hookline = 1;
    double text_height = 1.0;
    double text_width = 1.0;
    Handle annotation = 0;
    Vec3 horizontal_direction{1.0, 0.0, 0.0};
    Vec3 leader_offset_block_ref;
    Vec3 leader_offset_annotation_placement;
    std::vector<Vec3> vertices; // WCS

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

} // namespace dxf
