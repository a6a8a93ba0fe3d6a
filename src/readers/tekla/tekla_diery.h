#pragma once
// Hole symbols of Tekla views that are not plain circles.
#include "readers/tekla/tekla_pohlad.h"

#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

// The radius (drawn units, two decimals) of a hole drawn as a polygon of
// short lines centred on (x0, y0): a ring of segment ends at one distance
// (2 % + 0.001 slack) with at least 8 directions and no gap of 60 degrees or
// more. None when no such ring surrounds the point.
std::optional<double> _mnohouholnik_okolo(const std::vector<Usecka> &ciary, double x0, double y0);

// A stadium (two straight sides, two half-circles) measured in the frame
// turned by a direction: centre in drawing coordinates, width (the
// half-circles' diameter), extent along and across the direction.
struct Stadion
{
    double cx = 0.0, cy = 0.0, d = 0.0, w = 0.0, h = 0.0;
};
// Whether the points of a closed loop form a stadium whose axes run along and
// across `uhol` (radians): every point within 2 % of the width + 0.001 of the
// half-circle radius from the core segment. None otherwise.
std::optional<Stadion> _stadion_v_ramci(const std::vector<std::pair<double, double>> &pts, double uhol);

// An axis-parallel rectangle with rounded corners (an oval extended along x
// and y): centre, rounding diameter 2R and the extensions w - 2R, h - 2R.
struct ZaobleneObdlznik
{
    double cx = 0.0, cy = 0.0, d = 0.0, dx = 0.0, dy = 0.0;
};
// Recognises the loop from its points (both ends of every line) and its
// lines; none when it is not such an outline.
std::optional<ZaobleneObdlznik> _zaoblene_obdlzniky_hrany(const std::vector<std::pair<double, double>> &pts,
                                                          const std::vector<Usecka> &seg);

} // namespace tekla_dxf
