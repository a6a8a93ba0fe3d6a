// Editing of a loaded document.
//
// All functions change the document in place; the caller holds the
// document's lock where other threads could see it (see document.h).
// Entities are addressed by handle; a handle that names no entity of a
// layout or block raises EditError. Removed entities stay alive until the
// document is destroyed, so pointers that a caller still holds stay valid (but
// the entities are no longer listed by their layout or by handle).
//
//  add_entity          adds a (free-standing) entity, e.g. a virtual copy, to
//                      the end of a layout or block (or before `before`);
//                      it gets a new handle, the container as owner and the
//                      document; its sub-entities get handles too
//  delete_entity(ies)  removes entities from their layout or block
//  rename_block(s)     renames a block definition (BLOCK, BLOCK_RECORD) and
//                      every reference to it: INSERTs, DIMENSION geometry
//                      block names, arrow names of dimension styles
//  transform_in_place  moves an entity as if it had been drawn so; where the
//                      type cannot take the transformation (non-uniform
//                      scaling of a circle, ...) the entity is replaced by
//                      its transformed copies (new handles, same place in
//                      the drawing order); returns the handles in place
//  move/scale/rotate/mirror  shortcuts; scale() keeps what dimensions show:
//                      the DIMLFAC override of every scaled dimension that
//                      shows its measurement is divided by the factor
//  set_dimvar_override sets one dimension-style override of a DIMENSION
//  copy_entities       adds transformed copies of entities to a container
//                      (e.g. the whole model space, or a paper-space layout
//                      copied into the model)
//  explode             replaces an INSERT (all copies of a MINSERT) or a
//                      DIMENSION by its virtual entities, at its place in the
//                      drawing order; BYBLOCK colour, linetype and lineweight
//                      take the reference's values; ATTRIBs become TEXTs;
//                      an INSERT or DIMENSION whose block is missing raises
//                      DXFBlockDefinitionError and stays
//  explode_all         explodes every listed reference in one sweep per
//                      container; references that cannot be exploded (no
//                      block, not a reference) stay; `budget` ticks once for
//                      every entity made and may stop the work by throwing,
//                      before anything in the document has changed
//  fresh_copy          a private document read again from the drawing's tags
//                      as they were read; it shares nothing with `doc` and
//                      does not have the edits made since
#pragma once

#include "dxf/entities/document.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/math.h"

#include <memory>
#include <vector>

namespace dxf {

class EditError : public DXFError
{
public:
    using DXFError::DXFError;
};

// The mutable entity of a handle (an entity of a layout, block or a
// sub-entity), or nullptr.
Entity *mutable_entity(Document &doc, Handle h);
// The layout or block that lists the entity, or nullptr.
const BlockLayout *container_of(const Document &doc, const Entity &e);

Handle add_entity(Document &doc, const BlockLayout &target, std::unique_ptr<Entity> e, Handle before = 0);
void delete_entity(Document &doc, Handle h);
// Removes every listed entity; handles that name nothing are skipped.
void delete_entities(Document &doc, const std::vector<Handle> &handles);

void rename_block(Document &doc, const QString &old_name, const QString &new_name);
// Renames several blocks and their references in one walk over the document
// (a reference to an old name takes its new name, so names may also be
// swapped); checks all names before changing anything.
void rename_blocks(Document &doc, const std::vector<std::pair<QString, QString>> &names);

std::vector<Handle> transform_in_place(Document &doc, Handle h, const Matrix44 &m);
std::vector<Handle> move(Document &doc, Handle h, const Vec3 &offset);
std::vector<Handle> scale(Document &doc, Handle h, double factor, const Vec3 &origin = {});
std::vector<Handle> rotate(Document &doc, Handle h, double angle_degrees, const Vec3 &center = {});
std::vector<Handle> mirror(Document &doc, Handle h, const Vec3 &a, const Vec3 &b);

void set_dimvar_override(Document &doc, Handle dimension, const QString &name, double value);

std::vector<Handle> copy_entities(Document &doc, const std::vector<const Entity *> &entities,
                                  const BlockLayout &target, const Matrix44 &m = {});

std::vector<Handle> explode(Document &doc, Handle h);
std::vector<Handle> explode_all(Document &doc, const std::vector<Handle> &handles,
                                WorkBudget *budget = nullptr);

std::unique_ptr<Document> fresh_copy(const Document &doc);

} // namespace dxf
