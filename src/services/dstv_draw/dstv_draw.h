#pragma once
// Entry to the NC1 reader and its part model for the rest of the program.
#include "services/dstv_draw/fallback.h"
#include "services/dstv_draw/model.h"
#include "services/dstv_draw/parser.h"

namespace dstv_draw {

using model::Contour;
using model::ContourPoint;
using model::Header;
using model::Hole;
using model::Marking;
using model::Part;
using model::RawBlock;

using parser::parse_file;
using parser::parse_text;
using parser::scan_header;

using fallback::infer_type_code;
using fallback::part_from_dims;
using fallback::part_simple_rect;

} // namespace dstv_draw
