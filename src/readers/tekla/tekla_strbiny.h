#pragma once
// Slots of plates pushed through a tube: found as thin rectangles in the
// views of the tube, returned as slot records for the development of the
// tube shell, and taken out of the views (with the outline marks they leave
// in the other views) so that the engine reads the plain tube.
#include "geometry/rezy.h"
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

using PosunyX = std::optional<std::vector<std::optional<double>>>;

// The views (copies without the slot edges when a slot was found, else the
// very same list) and the slot records. One slot seen in two views gives
// one record: a record of another view with the same kind and the same x
// range within 0.5 mm is not repeated.
std::pair<std::vector<TPohladPtr>, std::vector<rezy::Strbina>>
_strbiny_rury(const dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
              const std::vector<std::optional<double>> &mierky_vs);

namespace detail {

// Real x of a drawn x: the view mm plus the shift of its unbroken piece.
std::optional<double> rx(double xk, const Pohlad11 &p, const PosunyX &posuny);
// Two edge pieces of one height are one edge cut by a break of the view.
bool cez_zlom(double e1, double s2, const std::vector<std::optional<std::pair<double, double>>> &us_r);
// The vertical lines within 0.3 mm of real x xr_ that close the slot from ya
// to yb (real y), in order of their lower end; nothing when they leave a gap.
std::optional<std::vector<Seg>> zvisla_pri(double xr_, const std::vector<Seg> &kandidati, const Pohlad11 &p,
                                           const PosunyX &posuny, double ya, double yb);
// Outline marks that a middle slot (x_od..x_do) found in another view leaves.
bool artefakt_s(const Seg &g, double x_od, double x_do, double H, const Pohlad11 &p, const PosunyX &pos_);
// Outline marks that an end slot found in another view leaves in its end
// zone xk0..xk1 (drawn units of this view).
bool artefakt(const Seg &g, double xk0, double xk1, double H, const Pohlad11 &p);

} // namespace detail

} // namespace tekla_dxf
