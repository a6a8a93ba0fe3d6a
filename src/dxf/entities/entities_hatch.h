// HATCH: boundary paths (polyline paths with bulges; edge paths of line, arc,
// ellipse and spline edges), pattern definition and seed points.
//
// Boundary coordinates are 2D in the hatch's OCS (z = 0) at height `elevation.z`.
// Arc and ellipse edge angles are in degrees as stored; an edge with ccw false
// runs clockwise, and its stored angles are then those of the mirrored arc, as
// the DXF reference describes.
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

struct HatchEdge
{
    enum Type { LINE = 1, ARC = 2, ELLIPSE = 3, SPLINE = 4 };
    Type type = LINE;
    // LINE
    Vec3 start;
    Vec3 end;
    // ARC and ELLIPSE
    Vec3 center;
    double radius = 0.0;
    Vec3 major_axis; // ELLIPSE: end of the major axis relative to the center
    double ratio = 1.0;
    double start_angle = 0.0;
    double end_angle = 360.0;
    bool ccw = true;
    // SPLINE
    int degree = 3;
    bool rational = false;
    bool periodic = false;
    std::vector<double> knots;
    std::vector<double> weights;
    std::vector<Vec3> control_points;
    std::vector<Vec3> fit_points;
    Vec3 start_tangent;
    Vec3 end_tangent;
};

struct HatchPolylineVertex
{
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

struct HatchPath
{
    int flags = 0; // 1 external, 2 polyline, 4 derived, 8 textbox, 16 outermost
    bool is_polyline() const { return flags & 2; }
    bool closed = true;                        // polyline paths
    std::vector<HatchPolylineVertex> vertices; // polyline paths
    std::vector<HatchEdge> edges;              // edge paths
    std::vector<Handle> source_boundaries;
};

struct HatchPatternLine
{
    double angle = 0.0;
    Vec3 base_point;
    Vec3 offset;
    std::vector<double> dashes;
};

class Hatch : public Entity
{
public:
    Hatch() : Entity(QStringLiteral("HATCH")) {}
    Vec3 elevation; // z is the elevation
    QString pattern_name;
    bool solid_fill = true;
    bool associative = false;
    int hatch_style = 0;  // 0 normal (odd parity), 1 outer, 2 ignore
    int pattern_type = 1; // 0 user, 1 predefined, 2 custom
    double pattern_angle = 0.0;
    double pattern_scale = 1.0;
    bool pattern_double = false;
    std::vector<HatchPath> paths;
    std::vector<HatchPatternLine> pattern;
    std::vector<Vec3> seeds;
    bool has_gradient = false;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
    void finish(LoadContext &) override;
};

} // namespace dxf
