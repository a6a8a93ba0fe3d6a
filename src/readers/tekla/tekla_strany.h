#pragma once
// From which side the front view of a channel or an angle is drawn, read
// from the line types along its flanges and from the flange views placed
// below or above it.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_stroj.h"

#include <optional>
#include <utility>

namespace tekla_dxf {

// Full and hidden horizontal lines (at least 1 mm long, no axis lines) whose
// height above the view's lower edge lies strictly between y_od and y_do (mm).
std::pair<int, int> typy_ciar(double y_od, double y_do, const TPohlad &tv, const Pohlad11 &p);

// The drawn side of a U or L part from its usable views; nothing for other
// sections, without a front view, or for an angle whose heel is not known.
std::optional<dxf_diery::StranaPohladu>
_strana_pohladu(const QString &code, const std::vector<PouzityPohlad> &pp, double tf, double tw);

} // namespace tekla_dxf
