#pragma once
// Ends of a bent plate whose legs overlap in the leg view: each end is either
// straight or cut by planes x = a + b*u standing across the section (u is the
// depth of the section, x the position along the plate in the leg view). The
// planes are read from the drawn end lines of the leg surfaces; the result is
// the developed outline of the plate with both ends cut.
#include "geometry/ohyb_plech.h"
#include "readers/tekla/tekla_ohyby_plechu.h"
#include "readers/tekla/tekla_pohlad.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

// A point of the developed outline: position across the unfolded plate
// (drawn units of the section) and x along the plate (drawn units of F).
struct BodRozvinu
{
    double dev = 0.0, x = 0.0;
    bool operator==(const BodRozvinu &) const = default;
};

// The offset of the other surface along the length at one outline point, for
// the end "L" or "R"; no value when the surface facing the viewer is unknown
// and the two surfaces differ there.
struct OdsadenieBodu
{
    QString koniec;
    std::optional<double> ods;
};

// Plane of an end: x = a + b*u.
struct RovinaKonca
{
    double a = 0.0, b = 0.0;
};

// Developed outline (closed implicitly) of a bent plate with both ends read
// from the leg view F, or no value when the ends cannot be resolved. cele_x:
// the whole legs in the order of the profile's legs; Fx0/Fx1: the plate's
// ends in F; t_k: thickness in drawn units of the section; blizko_u: depth of
// the surface facing the viewer. When odsadenia is given it receives one
// offset per outline point (only on success).
std::optional<std::vector<BodRozvinu>> _konce_rovinami(const TPohlad &F, const ohyb_plech::Profil &pr,
                                                       const std::vector<CeleRameno> &cele_x, double Fx0,
                                                       double Fx1, double t_k, double blizko_u,
                                                       std::vector<OdsadenieBodu> *odsadenia = nullptr);

namespace konce_detail {
// The steps of _konce_rovinami, open for tests.
bool cely_koniec(const std::vector<Seg> &plne, double x);
// Planes chosen per end ("L" first), or no value.
struct Roviny
{
    std::vector<RovinaKonca> L, R;
};
std::optional<Roviny> roviny_koncov(const TPohlad &F, const ohyb_plech::Profil &pr,
                                    const std::vector<CeleRameno> &cele_x, double Fx0, double Fx1, double t_k,
                                    double blizko_u);
// Developed positions of all section vertices, or no value.
std::optional<std::vector<double>> rozvin_vrcholov(const ohyb_plech::Profil &pr);
// x of the drawn end point nearest to x at height y, or x itself.
double podla_kresby(const std::vector<ohyb_plech::Bod> &kreslene, double x, double y);
std::vector<ohyb_plech::Bod> kreslene_body(const TPohlad &F);
} // namespace konce_detail

} // namespace tekla_dxf
