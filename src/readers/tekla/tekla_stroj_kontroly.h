#pragma once
// Bolt axes of a hollow-section view, read against the flange marks of the
// part, and the flange marks that no dimension places: steps of the Tekla part
// engine that tekla_stroj.cpp calls in their place.
#include "readers/tekla/tekla_stroj.h"

namespace tekla_dxf {

// Bolt axes of a hollow-section view that cross both walls: when the hole
// edges are drawn in one wall but the axis sticks out clearly past the other,
// the marks near the axis move to the other wall; an unclear case becomes a
// `kontrola` sentence.
void osi_skrutiek_jakla(Stroj &st, const PouzityPohlad &e);

// Once per part after the views: a flange mark of a web view that lies in a
// stretch no dimension reaches goes to manual work, unless a hole of that
// flange was placed within the stretch's range (2 mm either side) by another
// view; a stretch without a known range needs no hole of that flange at all.
void faza_pasnice_bez_koty(Stroj &st);

} // namespace tekla_dxf
