// Reading state shared by all object loaders of one document (for the entity
// family files; readers of the library do not need it).
//
// Converts raw tag values into typed values. In strict mode a value that is not
// a number raises DXFStructureError; in recover mode it is salvaged (longest
// valid prefix, else the default) and the repair is recorded.
#pragma once

#include "dxf/entities/object.h"
#include "dxf/tags/encoding.h"
#include "dxf/tags/tags.h"

#include <QStringList>
#include <array>
#include <string>
#include <unordered_map>

namespace dxf {

class LoadContext
{
public:
    LoadContext(Document *doc, const TagStore &store, Codec codec, bool recover, QStringList *messages);

    Document *doc;
    const TagStore &store;
    Codec codec;
    bool recover;
    QStringList *messages;

    double real(const RawTag &t, double def = 0.0);
    int integer(const RawTag &t, int def = 0);
    // Text content: code page decoded, \U+XXXX escapes replaced.
    QString text(const RawTag &t);
    // Names (layers, linetypes, blocks, styles): decoded like text, and shared
    // between all objects that use the same name.
    QString name(const RawTag &t);
    Handle handle(const RawTag &t);

    // Records a repair (recover mode) or throws DXFStructureError (strict).
    void problem(const QString &message);
    // Records a repair in recover mode; strict mode ignores it.
    void note(const QString &message);

    // Reads all tags [begin, end) of `obj` (the first one is its (0, TYPE) tag).
    void load_object(DXFObject &obj, std::uint32_t begin, std::uint32_t end);

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> names_;
    // Names repeat from object to object (subclass markers, layers, types):
    // a small direct-mapped memo in front of the map answers most of them
    // with one compare. Its views point at the map's keys, which stay put.
    struct Recent
    {
        std::string_view raw;
        const QString *value = nullptr;
    };
    std::array<Recent, 256> recent_{};
};

} // namespace dxf
