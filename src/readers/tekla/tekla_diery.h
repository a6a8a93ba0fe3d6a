#pragma once
// Hole symbols of Tekla views that are not plain circles.
#include "readers/tekla/tekla_pohlad.h"

#include <optional>
#include <vector>

namespace tekla_dxf {

// The radius (drawn units, two decimals) of a hole drawn as a polygon of
// short lines centred on (x0, y0): a ring of segment ends at one distance
// (2 % + 0.001 slack) with at least 8 directions and no gap of 60 degrees or
// more. None when no such ring surrounds the point.
std::optional<double> _mnohouholnik_okolo(const std::vector<Usecka> &ciary, double x0, double y0);

} // namespace tekla_dxf
