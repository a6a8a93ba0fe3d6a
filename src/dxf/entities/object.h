// The base of everything stored in a DXF file: dxf::DXFObject.
//
// Every object keeps its type name, handle, owner and all its raw tags (as a
// range in the document's tag store), including the group codes no typed class
// reads, its application-defined groups and its XDATA per application.
// Table entries, OBJECTS-section objects and graphical entities derive from it.
//
// RawTag is a light view of one tag: its group code and value, converted on
// request. Views stay valid as long as the document lives.
#pragma once

#include "dxf/tags/types.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dxf {

class Document;
class LoadContext;
struct TagStore;

class RawTag
{
public:
    RawTag(const Document *doc, std::uint32_t index);
    int code() const { return code_; }
    std::string_view bytes() const { return bytes_; } // undecoded value
    QString text() const;                             // decoded (code page, \U+ escapes)
    std::optional<double> real() const;
    std::optional<std::int64_t> integer() const;
    std::optional<Handle> handle() const;
    std::uint32_t line() const; // line in an ASCII file, 0 if unknown
    std::uint32_t index() const { return index_; }

private:
    const Document *doc_;
    std::uint32_t index_;
    int code_;
    std::string_view bytes_;
};

// A range of tags of the document, iterable as RawTag.
class TagRange
{
public:
    TagRange() = default;
    TagRange(const Document *doc, std::uint32_t begin, std::uint32_t end)
        : doc_(doc), begin_(begin), end_(end)
    {}
    class iterator
    {
    public:
        iterator(const Document *d, std::uint32_t i) : d_(d), i_(i) {}
        RawTag operator*() const { return RawTag(d_, i_); }
        iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const iterator &o) const { return i_ == o.i_; }

    private:
        const Document *d_;
        std::uint32_t i_;
    };
    iterator begin() const { return {doc_, begin_}; }
    iterator end() const { return {doc_, end_}; }
    std::size_t size() const { return end_ - begin_; }
    bool empty() const { return begin_ == end_; }
    RawTag operator[](std::size_t i) const { return RawTag(doc_, std::uint32_t(begin_ + i)); }
    // First tag with this code, if any.
    std::optional<RawTag> find(int code) const;
    // Decoded value of the first tag with this code, or `def`.
    QString text(int code, const QString &def = {}) const;

private:
    const Document *doc_ = nullptr;
    std::uint32_t begin_ = 0;
    std::uint32_t end_ = 0;
};

struct XDataGroup
{
    QString appid;
    std::uint32_t begin = 0; // index of the (1001, appid) tag
    std::uint32_t end = 0;
};

class DXFObject
{
public:
    explicit DXFObject(QString dxftype) : dxftype_(std::move(dxftype)) {}
    virtual ~DXFObject() = default;
    DXFObject &operator=(const DXFObject &) = delete;

    const QString &dxftype() const { return dxftype_; }
    Handle handle = 0;
    Handle owner = 0;
    Handle xdictionary = 0; // handle of an extension dictionary, 0 = none

    const Document *document() const { return doc_; }
    // All tags of this object, starting with its (0, TYPE) tag.
    TagRange tags() const { return TagRange(doc_, tag_begin_, tag_end_); }
    // The XDATA of one application (case-insensitive), starting with its 1001 tag.
    TagRange xdata(const QString &appid) const;
    bool has_xdata(const QString &appid) const;
    const std::vector<XDataGroup> &xdata_groups() const { return xdata_; }
    // The subclass markers (group code 100) in stored order, read from the
    // object's tags (they are not kept apart: most callers never ask).
    std::vector<QString> subclasses() const;

    template <class T> const T *as() const { return dynamic_cast<const T *>(this); }
    template <class T> T *as() { return dynamic_cast<T *>(this); }

protected:
    // Copies are made only by the geometry layer (dxf::clone_entity): they keep
    // the type, tags and XDATA of the original.
    DXFObject(const DXFObject &) = default;
    // Reads one tag the base did not consume; `subclass` is the latest marker
    // (empty before the first). Returns false for tags this type does not know:
    // those remain reachable through tags().
    virtual bool load_tag(LoadContext &, const RawTag &, const QString &subclass);
    // Reads the object's common tags (handle, owner; graphic properties for
    // entities). Returns true when consumed.
    virtual bool load_common(LoadContext &, const RawTag &, int subclass_level);
    // Called after all tags were read.
    virtual void finish(LoadContext &) {}

private:
    friend class LoadContext;
    friend class DocumentLoader;
    friend struct EditAccess; // editing of documents (dxf/edit.cpp)
    QString dxftype_;
    const Document *doc_ = nullptr;
    std::uint32_t tag_begin_ = 0;
    std::uint32_t tag_end_ = 0;
    std::vector<XDataGroup> xdata_;
};

} // namespace dxf
