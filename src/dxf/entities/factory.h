// Creates the typed object for a DXF type name; types the library does not
// model become plain Entity objects that keep all their tags. The name is the
// decoded text that the object will carry as its type, so that a type name
// always matches the class behind it (an escaped or code-page-damaged name
// that reads as "INSERT" is an Insert, one that does not is a plain Entity).
#pragma once

#include "dxf/entities/entity.h"

#include <memory>

namespace dxf {

std::unique_ptr<Entity> create_entity(const QString &name);
bool is_modelled_entity_type(const QString &name);

} // namespace dxf
