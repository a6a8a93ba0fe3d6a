#pragma once
// From which side the front view of a channel or an angle is drawn, read
// from the line types along its flanges and from the flange views placed
// below or above it.
#include "geometry/rezy.h"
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

// The web side of a channel's flange view ("hore"/"dole") from the front view
// placed below or above it, when the view itself shows no web line.
std::optional<QString> _chrbat_z_polohy(const Pohlad11 &p, const std::vector<TPohladPtr> &vs,
                                        const std::vector<std::optional<double>> &mierky_vs, double h,
                                        double tf);
// The heel side of an angle leg view from the view of the other leg placed
// below or above it, when the view itself shows no thickness line.
std::optional<QString> _pata_z_polohy(const Pohlad11 &p, const std::vector<TPohladPtr> &vs,
                                      const std::vector<std::optional<double>> &mierky_vs, double h, double b,
                                      double tf);

// Square I sections (h = b): web views whose drawn web faces outweigh their
// drawn flange faces become flange views ("p", no reference edge).
void _stojina_pasnica_heb(dxf_diery::Vysledok &r, std::vector<PouzityPohlad> &pp, double tf, double tw);

// A shaped ("lomeny") end whose points all lie within tol_mm of the line
// from its lower to its upper corner, and which runs from the view's lower to
// its upper drawn edge, as one plane cut ("rovny" or "sikmy"); any other end
// unchanged.
std::optional<rezy::Koniec> _lomeny_ako_sikmy(const std::optional<rezy::Koniec> &kon, const Pohlad11 &p,
                                              double tol_mm = 0.1);

} // namespace tekla_dxf
