// The record of a declarative group-code table, shared by reading (fields.h)
// and writing (writing/writer.cpp).
//
// Field<E>: group code, attribute name, value type, the member of E it lands
// in and how it is written. A point field covers the codes c, c+10 and c+20
// (x, y, z); Point2 is written without z. Defaults are the members'
// initialisers. Each entity class with a table offers it as
// `static std::span<const Field<E>> fields()`, so reading and writing share one
// description.
//
// The table is in the order the writer writes the entity: it holds the
// subclass markers (Subclass, code 100), the place of the extrusion
// (Extrusion, read with the common entity properties) and places the writer
// fills itself (Own: counts, lists, a subclass chosen by the entity's kind).
// Reading skips these three and reads lists (vertices, knots, hatch paths)
// with the class's own code. A derived class lists only its own codes
// (Attrib: tag, flags, ...); the tables of its base classes (Text) apply as
// well.
#pragma once

#include "dxf/tags/types.h"

#include <QString>
#include <span>
#include <variant>

namespace dxf {

enum class FieldType { Int, Real, Text, Name, Point2, Point3, HandleRef, Bool, Subclass, Extrusion, Own };

// How the writer writes a field: always; only when it is not zero (empty for
// texts); only when it is not 1; by the entity's own writer code (a name that
// must match a table entry, a value that depends on other fields); never
// (read only).
enum class Write { Always, NonZero, NotOne, Own, Never };

template <class E> struct Field
{
    int code;
    const char *name;
    FieldType type;
    std::variant<int E::*, double E::*, QString E::*, Vec3 E::*, Handle E::*, bool E::*> member = {};
    Write write = Write::Always;
};

// Whether reading takes the field's group code from the table.
constexpr bool is_read(FieldType t)
{
    return t != FieldType::Subclass && t != FieldType::Extrusion && t != FieldType::Own;
}

} // namespace dxf
