// Symbol tables: LAYER, LTYPE, STYLE, DIMSTYLE, APPID, BLOCK_RECORD (and the
// view tables VPORT, VIEW, UCS kept as plain entries with their raw tags).
//
// Table<T> keeps entries in stored order; look-up by name is case-insensitive,
// as in AutoCAD. get() returns nullptr for a missing entry; at() throws
// DXFTableEntryError.
#pragma once

#include "dxf/entities/dimvars.h"
#include "dxf/entities/object.h"

#include <QHash>
#include <memory>
#include <optional>
#include <vector>

namespace dxf {

class TableEntry : public DXFObject
{
public:
    using DXFObject::DXFObject;
    QString name;
    int flags = 0;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class Layer : public TableEntry
{
public:
    Layer() : TableEntry(QStringLiteral("LAYER")) {}
    int color = 7; // negative: layer is off
    std::optional<std::uint32_t> true_color;
    QString linetype = QStringLiteral("Continuous");
    int lineweight = -3;
    bool plot = true;
    int aci() const { return color < 0 ? -color : color; }
    bool is_on() const { return color >= 0; }
    bool is_frozen() const { return flags & 1; }
    bool is_locked() const { return flags & 4; }

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

struct LinetypeElement
{
    double length = 0.0; // > 0 dash, < 0 gap, 0 dot
    int type = 0;        // 0 plain; 2 text; 4 shape (bit flags of group code 74)
    int shape_number = 0;
    Handle style = 0;
    double scale = 1.0;
    double rotation = 0.0;
    double x_offset = 0.0;
    double y_offset = 0.0;
    QString text;
};

class Linetype : public TableEntry
{
public:
    Linetype() : TableEntry(QStringLiteral("LTYPE")) {}
    QString description;
    double pattern_length = 0.0;
    std::vector<LinetypeElement> elements;
    // Dash lengths only (> 0 dash, < 0 gap, 0 dot); empty = continuous.
    std::vector<double> pattern() const;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class TextStyle : public TableEntry
{
public:
    TextStyle() : TableEntry(QStringLiteral("STYLE")) {}
    double height = 0.0; // 0 = not fixed
    double width = 1.0;
    double oblique = 0.0;
    int generation_flags = 0;
    double last_height = 2.5;
    QString font;
    QString bigfont;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

class DimStyle : public TableEntry
{
public:
    DimStyle() : TableEntry(QStringLiteral("DIMSTYLE")) {}
    DimVars vars;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
    bool load_common(LoadContext &, const RawTag &, int subclass_level) override;
};

class AppId : public TableEntry
{
public:
    AppId() : TableEntry(QStringLiteral("APPID")) {}
};

class BlockRecord : public TableEntry
{
public:
    BlockRecord() : TableEntry(QStringLiteral("BLOCK_RECORD")) {}
    Handle layout = 0;
    int units = 0;

protected:
    bool load_tag(LoadContext &, const RawTag &, const QString &) override;
};

template <class T> class Table
{
public:
    explicit Table(QString name) : name_(std::move(name)) {}
    const QString &name() const { return name_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const T *get(const QString &entry) const
    {
        const auto it = index_.constFind(entry.toCaseFolded());
        return it == index_.constEnd() ? nullptr : it.value();
    }
    const T &at(const QString &entry) const
    {
        if (const T *t = get(entry))
            return *t;
        throw DXFTableEntryError(name_, entry);
    }
    bool contains(const QString &entry) const { return get(entry) != nullptr; }
    QStringList names() const
    {
        QStringList out;
        for (const auto &e : entries_)
            out << e->name;
        return out;
    }
    // The first entry of a name wins when a damaged file repeats one.
    T *add(std::unique_ptr<T> e)
    {
        T *p = e.get();
        const QString key = p->name.toCaseFolded();
        if (!index_.contains(key))
            index_.insert(key, p);
        entries_.push_back(std::move(e));
        return p;
    }

private:
    friend struct EditAccess; // editing of documents (dxf/edit.cpp)
    QString name_;
    std::vector<std::unique_ptr<T>> entries_; // unique_ptr: stable addresses
    QHash<QString, T *> index_;
};

} // namespace dxf
