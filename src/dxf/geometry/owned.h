// Internal: entity copies that own their sub-entities, and the dimension copy
// that remembers the transformation of its graphics block. They behave as
// their base type everywhere (dxftype(), dynamic_cast); only the geometry and
// editing code knows them.
#pragma once

#include "dxf/entities/document.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_text.h"
#include "dxf/geometry/math.h"

#include <memory>
#include <vector>

namespace dxf {

// Write access to the private parts of the document model for the geometry
// and editing code (declared a friend by the model classes).
struct EditAccess
{
    static DimVars &overrides(Dimension &d) { return d.overrides_; }
    static void set_document(DXFObject &o, const Document *doc) { o.doc_ = doc; }
    static std::vector<const Entity *> &list(const EntitySpace &s)
    {
        return const_cast<EntitySpace &>(s).entities_;
    }
    static std::vector<std::unique_ptr<Entity>> &entities(Document &d) { return d.entities_; }
    static QHash<Handle, const DXFObject *> &handles(Document &d) { return d.handles_; }
    static QHash<QString, BlockLayout *> &block_index(Document &d) { return d.block_index_; }
    template <class T> static QHash<QString, T *> &table_index(const Table<T> &t)
    {
        return const_cast<Table<T> &>(t).index_;
    }
};

} // namespace dxf

namespace dxf::detail {

class PolylineCopy : public Polyline
{
public:
    explicit PolylineCopy(const Polyline &p);
    std::vector<std::unique_ptr<Vertex>> owned;
};

class InsertCopy : public Insert
{
public:
    explicit InsertCopy(const Insert &i);
    std::vector<std::unique_ptr<Attrib>> owned;
    std::vector<Attrib *> mutable_attribs() const;
};

class MTextCopy : public MText
{
public:
    explicit MTextCopy(const MText &m);
    std::vector<std::unique_ptr<MText>> owned;
};

class DimensionCopy : public Dimension
{
public:
    explicit DimensionCopy(const Dimension &d);
    Matrix44 block_transform;
    DimVars &overrides_mut();
};

} // namespace dxf::detail
