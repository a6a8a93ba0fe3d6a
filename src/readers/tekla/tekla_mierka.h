#pragma once
// The scale of a Tekla view: from the view's own dimension pairs, from the
// part length, from a view drawn in line with it, and the removal of a
// detail drawn twice.
//
// A scale is real millimetres per drawn unit (5.0 means 1:5).
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"
#include "readers/tekla/tekla_zlomy.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {


// The view has a full (visible) line.
bool ma_plnu(const TPohlad &v);
// The view has a part outline: a full line or an arc.
bool _ma_obrys(const TPohlad &v);
// A non-owning pointer for measuring a view the caller keeps alive.
std::shared_ptr<const TPohlad> nevlastny(const TPohlad &v);

// (dimension value in mm, drawn length)
using ParKoty = std::pair<double, double>;
struct ParyKot
{
    std::vector<double> pomery;
    std::vector<ParKoty> pary;
};
// Dimensions whose two feet stand in one unbroken stretch of the view.
ParyKot _pary_kot(const TPohlad &v, const Pohlad11 &tmp, const ZlomyY &zl_y);
// The standard scale the pairs agree on, their weighted ratio, or the scale
// from the drawn height against the nominal sizes.
std::optional<double> _mierka_z_parov(const std::vector<ParKoty> &pary, const Pohlad11 &tmp,
                                      const ZlomyY &zl_y, std::optional<double> predvolena,
                                      const std::vector<double> &rozmery);
std::optional<double> _mierka_pohladu(const TPohlad &v, std::optional<double> predvolena,
                                      const std::vector<double> &rozmery = {});

// The scale that makes the view as long as the part, when at least two
// further dimensions confirm it: (scale, number of confirmations).
std::optional<std::pair<double, int>> _mierka_z_dlzky(const TPohlad &v, std::optional<double> s, double dl,
                                                      double dlzka);
// Value of the horizontal dimension from the view's left to its right end.
std::optional<double> _kota_celeho(const TPohlad &v);

// Two views projected one under the other (same ends and break lines).
bool _zarovnane_pohlady(const TPohlad &v1, const TPohlad &v2);
// Views without a scale of their own take one from an aligned view or, for
// I and U sections broken across their height, from the drawn flange
// thickness (fixed on a copy of the view).
std::vector<TPohladPtr> _mierka_zo_zarovnaneho(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
                                               std::optional<double> mierka);
// Of several complete view sets of one detail only the first stays.
std::vector<TPohladPtr> _jedna_sada(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs);

} // namespace tekla_dxf
