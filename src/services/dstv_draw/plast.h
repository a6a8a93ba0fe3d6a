#pragma once
// The unrolled shell of a round tube (face v: x along the tube, y around the
// circumference from 0 to U = pi*D) and its side views. One convention for the
// whole program, the one the NC1 writer uses: a shell point at y lies at the
// angle theta = 2*pi*y/U from the seam; turned by the phase of a view it is
// seen at phi = theta + phase, at the height z = R - R*sin(phi), on the front
// half (drawn solid) when cos(phi) >= 0. So the seam lies at mid-height in
// front, the bottom line at U/4 and the top line at 3U/4.
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/model.h"

#include <optional>
#include <utility>
#include <vector>

namespace dstv_draw::plast {

// Height in the side view of the shell point at y, for the outer diameter d.
double vyska(double y, double d, double faza = 0.0);
// The shell point at y lies on the visible half of that view.
bool vpredu(double y, double d, double faza = 0.0);

// Outline of the tube in the side view of that phase: at 121 heights the
// smallest and largest x where either generator line meets the shell outline.
// No contour when fewer than two heights meet material.
std::optional<model::Contour> silueta_z_plasta(const model::Contour &c, double d, double faza = 0.0);

struct Ciary
{
    std::vector<geometry::Lomena> vid;
    std::vector<geometry::Lomena> skr;
};
// The edges of the shell's contours (arcs resolved) in that side view, split
// into the visible and the hidden half; edges along the seam are no edges.
Ciary plast_ciary(const std::vector<model::Contour> &kontury, double d, double faza = 0.0);
// The holes of the shell in that side view, in order.
std::vector<geometry::DieraPlasta> plast_diery(const std::vector<model::Hole> &holes, double d,
                                               double faza = 0.0);

// The side view of phase 0 that the drawing model gives a tube: the outline
// rectangle over the contours' x extent, the visible pieces followed by the
// bottom and top silhouette lines, and the hidden pieces. Pieces keep the kind
// of their contour. Absent when no contour has a point.
struct BocnyPohlad
{
    model::Contour rect;
    std::vector<model::Contour> overlay;
    std::vector<model::Contour> hidden;
};
std::optional<BocnyPohlad> project_tube_view(const std::vector<model::Contour> &outlines,
                                             const std::vector<model::Contour> &cutouts, double d);

} // namespace dstv_draw::plast
