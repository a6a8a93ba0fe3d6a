// dxf::Document: a loaded DXF drawing.
//
// Offers the DXF version and text encoding, the header variables (typed
// values), the tables (layers, linetypes, text styles, dimension styles,
// application ids, block records), the block definitions (case-insensitive
// look-up), the model space and every paper-space layout, all entities in
// stored order, queries by type and layer, look-up by handle, and a typed,
// keyed memo store for results that readers attach to the drawing.
//
// Threads: a Document may be handed between threads, but only one thread may
// use it at a time. Whoever reads or changes it while another thread could
// hold it takes mutex() for the whole use (std::lock_guard lock(doc.mutex())).
// The memo store is part of the document and falls under the same rule.
//
// Documents are created by dxf::readfile / dxf::read / dxf::recover (reader.h).
#pragma once

#include "dxf/entities/layouts.h"
#include "dxf/entities/tables.h"
#include "dxf/tags/encoding.h"
#include "dxf/tags/tags.h"

#include <QHash>
#include <any>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

namespace dxf {

// A header variable: the group code of its (first) value and the value:
// text, real, integer or point (for group codes 10..39).
struct HeaderValue
{
    int code = 0;
    std::variant<QString, double, std::int64_t, Vec3> value;
    std::optional<double> to_real() const;
    std::optional<std::int64_t> to_int() const;
    QString to_text() const; // numbers in their shortest text form
    std::optional<Vec3> to_point() const;
};

class Document
{
public:
    Document();
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // "AC1009" (R12) ... "AC1032" (R2018).
    const QString &dxfversion() const { return dxfversion_; }
    // Python-style encoding name of the stored text: "cp1252", "cp1250", "utf8", ...
    QString encoding() const { return codec_.name(); }
    const Codec &codec() const { return codec_; }

    // Header variables in stored order; names include the '$'.
    const std::vector<std::pair<QString, HeaderValue>> &header() const { return header_; }
    const HeaderValue *header_var(const QString &name) const;
    std::int64_t header_int(const QString &name, std::int64_t def = 0) const;
    double header_real(const QString &name, double def = 0.0) const;
    QString header_text(const QString &name, const QString &def = {}) const;

    const Table<Layer> &layers() const { return layers_; }
    const Table<Linetype> &linetypes() const { return linetypes_; }
    const Table<TextStyle> &styles() const { return styles_; }
    const Table<DimStyle> &dimstyles() const { return dimstyles_; }
    const Table<AppId> &appids() const { return appids_; }
    const Table<BlockRecord> &block_records() const { return block_records_; }
    const Table<TableEntry> &vports() const { return vports_; }
    const Table<TableEntry> &views() const { return views_; }
    const Table<TableEntry> &ucs() const { return ucs_; }
    // Registered application names (APPID table) in stored order.
    QStringList appid_names() const { return appids_.names(); }

    // Block definitions in stored order, including *Model_Space and *Paper_Space.
    std::vector<const BlockLayout *> blocks() const;
    const BlockLayout *block(const QString &name) const;    // case-insensitive; nullptr if missing
    const BlockLayout &block_at(const QString &name) const; // throws DXFBlockDefinitionError

    const Layout &modelspace() const { return *layouts_.front(); }
    // Model space first, then the paper-space layouts in tab order.
    std::vector<const Layout *> layouts() const;
    std::vector<const Layout *> paperspace_layouts() const;
    const Layout *layout(const QString &name) const; // case-insensitive

    // Entities of the model space by type and layer (see EntitySpace::query).
    std::vector<const Entity *> query(const QString &types = QStringLiteral("*"),
                                      const QString &layer = {}) const
    {
        return modelspace().query(types, layer);
    }
    // Every entity of the file in stored order: layouts, blocks, sub-entities,
    // BLOCK/ENDBLK/SEQEND.
    const std::vector<std::unique_ptr<Entity>> &all_entities() const { return entities_; }
    // Objects of the OBJECTS section in stored order.
    const std::vector<std::unique_ptr<DXFObject>> &objects() const { return objects_; }
    const DXFObject *by_handle(Handle h) const;

    // Memo store: results readers attach to this drawing, keyed by name and
    // typed. memo<T>() is nullptr when absent or stored with another type.
    template <class T> T *memo(const QString &key)
    {
        auto it = memo_.find(key);
        return it == memo_.end() ? nullptr : std::any_cast<T>(&it.value());
    }
    template <class T> const T *memo(const QString &key) const
    {
        auto it = memo_.constFind(key);
        return it == memo_.constEnd() ? nullptr : std::any_cast<T>(&it.value());
    }
    template <class T> T &set_memo(const QString &key, T value)
    {
        std::any &slot = memo_[key];
        slot = std::move(value);
        return *std::any_cast<T>(&slot);
    }
    void erase_memo(const QString &key) { memo_.remove(key); }
    void clear_memo() { memo_.clear(); }

    // The document's lock (see the thread rule above).
    std::recursive_mutex &mutex() const { return mutex_; }

    // Low level: the tags all objects refer to.
    const TagStore &tag_store() const { return store_; }

private:
    friend class DocumentLoader;
    friend struct EditAccess; // editing of documents (dxf/edit.cpp)
    TagStore store_;
    QString dxfversion_ = QStringLiteral("AC1009");
    Codec codec_;
    std::vector<std::pair<QString, HeaderValue>> header_;
    Table<Layer> layers_{QStringLiteral("LAYER")};
    Table<Linetype> linetypes_{QStringLiteral("LTYPE")};
    Table<TextStyle> styles_{QStringLiteral("STYLE")};
    Table<DimStyle> dimstyles_{QStringLiteral("DIMSTYLE")};
    Table<AppId> appids_{QStringLiteral("APPID")};
    Table<BlockRecord> block_records_{QStringLiteral("BLOCK_RECORD")};
    Table<TableEntry> vports_{QStringLiteral("VPORT")};
    Table<TableEntry> views_{QStringLiteral("VIEW")};
    Table<TableEntry> ucs_{QStringLiteral("UCS")};
    std::vector<std::unique_ptr<TableEntry>> table_heads_;
    std::vector<std::unique_ptr<BlockLayout>> blocks_;
    QHash<QString, BlockLayout *> block_index_;    // case-folded name
    std::vector<std::unique_ptr<Layout>> layouts_; // [0] = model space
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<DXFObject>> objects_;
    QHash<Handle, const DXFObject *> handles_;
    QHash<QString, std::any> memo_;
    mutable std::recursive_mutex mutex_;
};

} // namespace dxf
