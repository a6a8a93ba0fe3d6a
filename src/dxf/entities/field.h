// The record of a declarative group-code table (see fields.h for reading).
//
// Field<E>: group code, attribute name, value type and the member of E it
// lands in. A point field covers the codes c, c+10 and c+20 (x, y, z); Point2
// is written without z. Defaults are the members' initialisers. Each entity
// class with a table offers it as `static std::span<const Field<E>> fields()`,
// so reading and writing share one description; lists (vertices, knots, hatch
// paths) are read by the class's own code and are not in the table. A
// derived class lists only its own codes (Attrib: tag, flags, ...); the
// tables of its base classes (Text) apply as well.
#pragma once

#include "dxf/tags/types.h"

#include <QString>
#include <span>
#include <variant>

namespace dxf {

enum class FieldType { Int, Real, Text, Name, Point2, Point3, HandleRef, Bool };

template <class E> struct Field
{
    int code;
    const char *name;
    FieldType type;
    std::variant<int E::*, double E::*, QString E::*, Vec3 E::*, Handle E::*, bool E::*> member;
};

} // namespace dxf
