// Measurements of DIMENSION entities from their definition points.
//
//  LINEAR (rotated)   distance of defpoints 13 and 14 along the direction of
//                     the rotation angle (code 50) in the dimension's plane
//  ALIGNED            distance of defpoints 13 and 14
//  ANGULAR (2 lines)  angle in degrees between the lines 13-14 and 15-10, in
//                     the sector that holds the dimension arc (code 16)
//  ANGULAR_3P         angle in degrees at 15 between 13 and 14, in the sector
//                     that holds the dimension arc (code 10)
//  RADIUS, DIAMETER   distance of defpoints 10 and 15
//  ORDINATE           x (flag 64) or y distance of the feature (13) from the
//                     origin (10), unsigned
//
// dimension_lfac() is DIMLFAC as the entity uses it: its own override, else
// its dimension style, else 1.0 (a stored 0 is returned as stored; callers
// decide what it means). measured_value() applies it to every type but the
// angular ones, as CAD programs do.
#pragma once

#include "dxf/entities/entities_block_ref.h"

#include <optional>

namespace dxf {

std::optional<double> dimension_measurement(const Dimension &d);
double dimension_lfac(const Dimension &d);
std::optional<double> measured_value(const Dimension &d);
bool is_angular(const Dimension &d);

} // namespace dxf
