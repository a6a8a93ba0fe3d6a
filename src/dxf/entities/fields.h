// Reading through the declarative group-code tables (field.h).
//
// Each entity type lists its simple attributes once, as Field records:
// group code, attribute name, value type and the member it lands in. Defaults
// are the members' initialisers. Reading uses the table (load_fields); the
// writer walks the same table, so the two cannot drift apart. A point field
// covers the codes c, c+10 and c+20 (x, y, z).
#pragma once

#include "dxf/entities/field.h"
#include "dxf/entities/load_context.h"

#include <span>
#include <variant>

namespace dxf {

// Applies `tag` to `obj` when the table knows its group code.
template <class E>
bool load_fields(E &obj, std::span<const Field<E>> table, LoadContext &ctx, const RawTag &tag)
{
    const int code = tag.code();
    for (const Field<E> &f : table) {
        if (!is_read(f.type))
            continue;
        switch (f.type) {
        case FieldType::Point2:
        case FieldType::Point3: {
            const int axis = code == f.code ? 0 : code == f.code + 10 ? 1 : code == f.code + 20 ? 2 : -1;
            if (axis < 0)
                continue;
            Vec3 &v = obj.*std::get<Vec3 E::*>(f.member);
            const double d = ctx.real(tag);
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = d;
            return true;
        }
        default:
            if (code != f.code)
                continue;
            break;
        }
        switch (f.type) {
        case FieldType::Int:
            obj.*std::get<int E::*>(f.member) = ctx.integer(tag);
            return true;
        case FieldType::Bool:
            obj.*std::get<bool E::*>(f.member) = ctx.integer(tag) != 0;
            return true;
        case FieldType::Real:
            obj.*std::get<double E::*>(f.member) = ctx.real(tag);
            return true;
        case FieldType::Text:
            obj.*std::get<QString E::*>(f.member) = ctx.text(tag);
            return true;
        case FieldType::Name:
            obj.*std::get<QString E::*>(f.member) = ctx.name(tag);
            return true;
        case FieldType::HandleRef:
            obj.*std::get<Handle E::*>(f.member) = ctx.handle(tag);
            return true;
        default:
            return false;
        }
    }
    return false;
}

} // namespace dxf
