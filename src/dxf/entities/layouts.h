// Entity containers: block definitions (BlockLayout) and layouts (model space
// and paper-space layouts, each backed by its *Model_Space / *Paper_Space
// block). Entities are listed in stored order; sub-entities (VERTEX, ATTRIB,
// SEQEND) belong to their POLYLINE or INSERT and appear in no container.
//
// query("LINE ARC", "Layer") selects by type names (space separated, "*" = all)
// and, when given, by layer name (case-insensitive).
#pragma once

#include "dxf/entities/entity.h"

#include <vector>

namespace dxf {

class EntitySpace
{
public:
    const std::vector<const Entity *> &entities() const { return entities_; }
    std::size_t size() const { return entities_.size(); }
    bool empty() const { return entities_.empty(); }
    auto begin() const { return entities_.begin(); }
    auto end() const { return entities_.end(); }
    std::vector<const Entity *> query(const QString &types = QStringLiteral("*"),
                                      const QString &layer = {}) const;
    // All entities of one C++ type, e.g. of_type<Line>().
    template <class T> std::vector<const T *> of_type() const
    {
        std::vector<const T *> out;
        for (const Entity *e : entities_) {
            if (auto t = dynamic_cast<const T *>(e))
                out.push_back(t);
        }
        return out;
    }

private:
    friend class DocumentLoader;
    friend struct EditAccess; // editing of documents (dxf/edit.cpp)
    std::vector<const Entity *> entities_;
};

class BlockEntity;

class BlockLayout : public EntitySpace
{
public:
    QString name;
    Vec3 base_point;
    int flags = 0;
    QString xref_path;
    QString description;
    const BlockEntity *block = nullptr; // the BLOCK entity; nullptr for a space created by the loader
    const Entity *endblk = nullptr;
    Handle block_record = 0;
    bool is_anonymous() const { return flags & 1; }
    bool is_xref() const { return flags & (4 | 8); }
    // *Model_Space or a *Paper_Space block.
    bool is_layout_block() const;
};

// A LAYOUT object of the OBJECTS section: name, tab order and the block
// record of its entities.
class LayoutObject : public DXFObject
{
public:
    LayoutObject() : DXFObject(QStringLiteral("LAYOUT")) {}
    QString name;
    int taborder = 0;
    Handle block_record = 0;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Layout
{
public:
    QString name; // "Model" for the model space
    int taborder = 0;
    bool is_modelspace = false;
    const BlockLayout *block = nullptr;
    const DXFObject *layout_object = nullptr; // its LAYOUT object, if the file has one
    const std::vector<const Entity *> &entities() const { return block->entities(); }
    std::size_t size() const { return block->size(); }
    std::vector<const Entity *> query(const QString &types = QStringLiteral("*"),
                                      const QString &layer = {}) const
    {
        return block->query(types, layer);
    }
    template <class T> std::vector<const T *> of_type() const { return block->of_type<T>(); }
};

} // namespace dxf
