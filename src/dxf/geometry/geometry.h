// The geometry and editing half of the DXF library in one include.
//
//  math.h       Vec3 operations, Matrix44, OCS (arbitrary axis algorithm),
//               bulges, arcs, ellipses and B-splines with flattening to a
//               chord deviation
//  transform.h  free-standing entity copies (clone_entity), INSERT placement
//               (insert_matrix, minsert_copies), transformations of entities
//  decompose.h  virtual entities of block carriers (INSERT, DIMENSION,
//               LEADER, ACAD_TABLE), polyline pieces, hatch boundaries,
//               properties as drawn (DrawProps: BYBLOCK and layer "0"
//               inheritance), the lazy recursive Decomposition, the work
//               budget hook (WorkBudget, LimitedWorkBudget) and the
//               referenced-blocks protocol
//  bbox.h       BoundingBox, quick and exact boxes per entity and per set,
//               flattening of any entity to WCS polylines, WCS helpers
//  measure.h    dimension measurements and DIMLFAC
//  edit.h       adding, deleting, renaming, transforming, copying, exploding,
//               fresh copies
#pragma once

#include "dxf/geometry/bbox.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/edit.h"
#include "dxf/geometry/math.h"
#include "dxf/geometry/measure.h"
#include "dxf/geometry/transform.h"
