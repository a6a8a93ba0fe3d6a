#pragma once
// The name of an exception's dynamic type, as messages and failure entries
// show it.
#include <QString>
#include <exception>

namespace vynimky {

// The full C++ name of the dynamic type of e ("std::runtime_error",
// "dxf::DXFStructureError"); the compiler's mangled name when it cannot be
// read back.
QString typ(const std::exception &e);

// The same without its namespaces ("runtime_error").
QString kratky_typ(const std::exception &e);

} // namespace vynimky
