#pragma once
// Edits of a converted part that need no window. For now the step that brings
// a channel drawn from its back or an angle drawn from the other side into the
// DSTV machine position, with the two mirroring primitives it rests on;
// without it the NC1 of such a part would describe the mirror piece.
#include "part/dxf_diery.h"

#include <functional>

namespace upravy {

using Prevod = std::function<double(double)>;

// The axis of a slanted oval after one reflection: theta -> (180 - theta) mod
// 180, in [0, 180), rounded to two decimals; an absent angle stays absent.
void _obrat_uhol(dxf_diery::Diera &d);

// A contour after one axis was reflected through fx / fy: the first point
// stays first, the rest follow reversed, each point carries the radius and the
// (negated) bevel of the edge that now leaves it. pts holds at least one point.
dxf_diery::Obrys _obrat_ak(const dxf_diery::Obrys &pts, const Prevod &fx, const Prevod &fy);

// Turns r in place by its side record `strana` (U from the back about its
// length axis, L with heel/leg reversed about the drawing's normal), with the
// view maps; undecided or contradictory sides leave the part as drawn with a
// warning or a manual-check sentence.
void do_polohy_dstv(dxf_diery::Vysledok &r);

} // namespace upravy
