// Polylines: LWPOLYLINE (2D, vertices with widths and bulges, OCS), and the
// older POLYLINE with its VERTEX entities (2D, 3D, polyface and polygon mesh).
//
// A bulge is tan(angle/4) of the arc from a vertex to the next one (0 = line,
// positive = counter-clockwise). POLYLINE owns its vertices: they appear in
// Polyline::vertices and in no layout or block.
#pragma once

#include "dxf/entities/entity.h"
#include "dxf/entities/field.h"

#include <vector>

namespace dxf {

struct LWVertex
{
    double x = 0.0;
    double y = 0.0;
    double start_width = 0.0;
    double end_width = 0.0;
    double bulge = 0.0;
    bool operator==(const LWVertex &) const = default;
};

class LWPolyline : public Entity
{
public:
    LWPolyline() : Entity(QStringLiteral("LWPOLYLINE")) {}
    static std::span<const Field<LWPolyline>> fields();
    std::vector<LWVertex> vertices; // OCS
    int flags = 0;                  // 1 closed, 128 linetype generation
    double const_width = 0.0;
    double elevation = 0.0;
    double thickness = 0.0;
    bool closed() const { return flags & 1; }

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Vertex : public Entity
{
public:
    Vertex() : Entity(QStringLiteral("VERTEX")) {}
    static std::span<const Field<Vertex>> fields();
    Vec3 location; // OCS for 2D polylines, WCS otherwise
    double start_width = 0.0;
    double end_width = 0.0;
    double bulge = 0.0;
    int flags = 0; // 1 extra (curve fit), 8 spline frame, 16 spline control, 32 3D, 64 mesh, 128 face record
    double tangent = 0.0;
    int vtx[4] = {0, 0, 0, 0}; // polyface face record: 1-based vertex indices, negative = invisible edge
    bool is_face_record() const { return (flags & 128) && !(flags & 64); }

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Polyline : public Entity
{
public:
    Polyline() : Entity(QStringLiteral("POLYLINE")) {}
    static std::span<const Field<Polyline>> fields();
    Vec3 elevation; // only z is meaningful (2D polylines)
    int flags = 0;
    double default_start_width = 0.0;
    double default_end_width = 0.0;
    int m_count = 0; // mesh vertex counts
    int n_count = 0;
    int m_smooth_density = 0;
    int n_smooth_density = 0;
    int smooth_type = 0;
    double thickness = 0.0;
    std::vector<const Vertex *> vertices;
    const Entity *seqend = nullptr;

    enum Flag {
        CLOSED = 1,
        CURVE_FIT = 2,
        SPLINE_FIT = 4,
        POLYLINE_3D = 8,
        POLYMESH = 16,
        MESH_CLOSED_N = 32,
        POLYFACE = 64,
        CONTINUOUS_LINETYPE = 128
    };
    bool closed() const { return flags & CLOSED; }
    bool is_2d() const { return !(flags & (POLYLINE_3D | POLYMESH | POLYFACE)); }
    bool is_3d() const { return flags & POLYLINE_3D; }
    bool is_polymesh() const { return flags & POLYMESH; }
    bool is_polyface() const { return flags & POLYFACE; }

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

} // namespace dxf
