// Copies and transformations of entities.
//
// clone_entity() makes a free-standing deep copy of any entity (sub-entities
// such as VERTEX and ATTRIB included, owned by the copy). The copy keeps the
// original's type, properties, document pointer, tags and XDATA, but has
// handle 0 and belongs to no layout: a "virtual" entity.
//
// transform_entity() moves an entity "as if it had been drawn so": every
// point, direction, radius, height, width and angle goes through the matrix,
// following the DXF rules of each type (OCS entities get the extrusion of
// their transformed plane, so a mirror turns extrusion (0,0,1) into (0,0,-1)
// and arcs keep their counter-clockwise order in that plane). It returns false
// and leaves the entity as it was when its type cannot represent the result
// (a CIRCLE or ARC under non-uniform scaling, an INSERT under shear, a type the
// library does not model). transformed_copies() never refuses a supported
// type: it changes the type where needed (CIRCLE/ARC -> ELLIPSE, a bulged
// polyline -> LINE/ARC/ELLIPSE pieces, a sheared INSERT -> its block's virtual
// entities).
//
// Sub-entities (VERTEX of a POLYLINE, ATTRIB of an INSERT) move with their
// entity. Dimensions: their definition points are transformed; the graphics
// block (possibly shared) is not rewritten: the transformation is remembered
// for the dimension (on a copy in the copy, on a document's dimension in the
// document's memo store under its handle) and applied when the dimension is
// decomposed (see decompose.h). DIMLFAC is not touched here: the
// editing functions of edit.h keep the displayed measurement where asked.
#pragma once

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/geometry/math.h"

#include <memory>
#include <vector>

namespace dxf {

class Document;
class BlockLayout;

std::unique_ptr<Entity> clone_entity(const Entity &e);

// The matrix that places the block of `insert` in WCS (block base point,
// scale, rotation about the extrusion, insertion point). `block` is the
// referenced block (its base point is subtracted); nullptr = base point 0.
Matrix44 insert_matrix(const Insert &insert, const BlockLayout *block);

// The single INSERTs of a MINSERT grid (copies with row/column counts 1; the
// grid offsets are rotated with the insert but not scaled; repeated locations
// of a zero spacing are given once). A plain INSERT gives one copy.
std::vector<std::unique_ptr<Insert>> minsert_copies(const Insert &insert);
// The copy of one cell of the grid.
std::unique_ptr<Insert> minsert_copy(const Insert &insert, int row, int column);

bool transform_entity(Entity &e, const Matrix44 &m);
std::vector<std::unique_ptr<Entity>> transformed_copies(const Entity &e, const Matrix44 &m);

// A CIRCLE or ARC as an ELLIPSE in WCS (same properties).
std::unique_ptr<Entity> ellipse_from_arc(const Circle &c);

// The transformation remembered for the graphics block of a dimension that
// was transformed after it was read (identity when none).
Matrix44 dimension_block_transform(const Dimension &d);

// The ELLIPSE geometry of an ELLIPSE entity.
EllipseGeom ellipse_geom(const Ellipse &e);

} // namespace dxf
