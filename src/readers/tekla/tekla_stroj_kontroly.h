#pragma once
// Bolt axes of a hollow-section view, read against the flange marks of the
// part: a step of the Tekla part engine that tekla_stroj.cpp calls in its
// place.
#include "readers/tekla/tekla_stroj.h"

namespace tekla_dxf {

// Bolt axes of a hollow-section view that cross both walls: when the hole
// edges are drawn in one wall but the axis sticks out clearly past the other,
// the marks near the axis move to the other wall; an unclear case becomes a
// `kontrola` sentence.
void osi_skrutiek_jakla(Stroj &st, const PouzityPohlad &e);

} // namespace tekla_dxf
