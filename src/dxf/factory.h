// Creates the typed object for a DXF type name; types the library does not
// model become plain Entity objects that keep all their tags.
#pragma once

#include "dxf/entity.h"

#include <memory>
#include <string_view>

namespace dxf {

std::unique_ptr<Entity> create_entity(std::string_view dxftype, const QString &name);
bool is_modelled_entity_type(std::string_view dxftype);

} // namespace dxf
