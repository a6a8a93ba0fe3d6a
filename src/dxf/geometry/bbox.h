// Bounding boxes and the world-coordinate geometry of entities.
//
// BoundingBox: a 3D box that starts empty (has_data false), grows by points
// and boxes and tells whether it holds a point (borders included).
//
// entity_box(e, fast) is the box of one entity that carries no block: the
// exact box follows the curves (arcs, ellipses and bulges analytically,
// splines flattened finely); the quick box uses the control points of
// splines instead. Texts have no font metrics here: their box is estimated
// from the height, width factor, alignment and the number of characters
// (0.6 x height per character). Entities without extents (an empty polyline,
// types the library does not model) give an empty box.
//
// extents(doc, entities, fast, budget) is the box of a set with every block
// carrier decomposed (see decompose.h); the budget ticks once per delivered
// entity.
//
// A SPLINE without control points is the cubic curve through its fit points
// (BSpline::from_fit_points).
//
// flatten(e, sagitta) gives the curves of an entity that carries no block as
// polylines in WCS, no chord farther than `sagitta` from the curve (a closed
// curve repeats its first point; a POINT gives a one-point list).
#pragma once

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/math.h"

#include <vector>

namespace dxf {

struct BoundingBox
{
    Vec3 extmin;
    Vec3 extmax;
    bool has_data = false;

    void extend(const Vec3 &p);
    void extend(const std::vector<Vec3> &points);
    void extend(const BoundingBox &other);
    bool inside(const Vec3 &p) const;
    Vec3 size() const;
    Vec3 center() const;
};

BoundingBox entity_box(const Entity &e, bool fast = false);
BoundingBox extents(const Document &doc, const std::vector<const Entity *> &entities, bool fast = false,
                    WorkBudget *budget = nullptr);
// The same for entities of a loaded document (the document of the first
// entity); an empty set, or entities without a document, give an empty box.
BoundingBox extents(const std::vector<const Entity *> &entities, bool fast = false,
                    WorkBudget *budget = nullptr);

std::vector<std::vector<Vec3>> flatten(const Entity &e, double sagitta = DEFAULT_FLATTENING);

// World coordinates of OCS entities.
std::vector<Vec3> wcs_vertices(const LWPolyline &p); // stored vertices, elevation applied
Vec3 wcs_center(const Circle &c);
Vec3 arc_start_point(const Arc &a);
Vec3 arc_end_point(const Arc &a);

} // namespace dxf
