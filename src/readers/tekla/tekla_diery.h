#pragma once
// Hole symbols of Tekla views that are not plain circles.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace dxf {
class Hatch;
}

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

// ---- oval holes

// One oval hole of a hole group in drawn units: centre, width (diameter of the
// rounded ends), elongation along x and y, and the direction of the long axis
// in degrees: none for a pair of arcs, 0 for an axis-parallel slot or a
// rounded rectangle, otherwise the direction of a slanted slot (then the whole
// axis length is in dx and dy is 0).
struct OvalDiery
{
    double cx = 0.0, cy = 0.0, d = 0.0, dx = 0.0, dy = 0.0;
    std::optional<double> uhol;
    bool operator==(const OvalDiery &) const = default;
};

// Every oval hole drawn by the lines and arcs of one hole group: closed
// outlines (axis-parallel slots, rounded rectangles, slanted slots) first, then
// pairs of arcs of equal radius. The segment count of every closed outline that
// is none of these goes to `nerozpoznane` when given. The result does not
// depend on the order of the lines.
std::vector<OvalDiery> _ovaly_vsetky(const std::vector<Usecka> &ciary, const std::vector<Kruh> &oblukyg = {},
                                     std::vector<int> *nerozpoznane = nullptr);

// The axis-parallel ovals of a group (pairs of arcs, axis-parallel slots and
// rounded rectangles elongated one way), as (cx, cy, d, dx, dy).
std::vector<std::array<double, 5>> _ovaly(const std::vector<Usecka> &ciary, const std::vector<Kruh> &oblukyg = {});

// Removes the plain round holes that sit in the centre of an oval hole of the
// same face and width; one `info` sentence. Returns the indexes (in the list
// as it was) of the removed holes, ascending.
std::vector<std::size_t> _zrus_kruhy_v_ovaloch(dxf_diery::Vysledok &r);

// The oval marks "D14(14x39)" of a view's hole-mark texts as (Ø, a, b).
std::vector<std::array<double, 3>> _znacky_ovalov(const QStringList &znacky_dier);

// The measured oval (width d, elongations ex/ey; for a slanted oval the axis
// length in ex) corrected to the first oval mark that fits it.
std::tuple<double, double, double> _oval_podla_znacky(double d, double ex, double ey, bool sikmy,
                                                      const std::vector<std::array<double, 3>> &znacky_ov);

// Sends the part to manual work when a view's mark names an oval of whose
// width the part has round holes but no oval of the marked length.
void _kontrola_ovalu_zo_znacky(dxf_diery::Vysledok &r, const std::vector<const TPohlad *> &pohlady);

// ---- hole symbols made of lines

// Hidden-hole crosses (two collinear vertical arms around an empty centre and
// at least two horizontal arms beside it) as (cx, cy, r).
std::vector<Kruh> _krize(const std::vector<Usecka> &ciary);
// Plus signs (a vertical and a horizontal line of equal length crossing at
// their middles, twice the hole diameter long) as (cx, cy, r).
std::vector<Kruh> _plus_krize(const std::vector<Usecka> &ciary);

// The diameter (0.5 mm steps) of the hole centred at `xr` read from a wall's
// edge positions: the pair symmetric about xr within 1 mm whose width is
// nearest to `d_odhad`; none without such a pair.
std::optional<double> _priemer_z_hran(const std::vector<double> &hrany, double xr, double d_odhad);

// ---- hatch fills of hole groups

// A hatch whose only boundary is a circle (arc edges of one centre and radius
// covering 360 degrees, or two half-circle bulges); none otherwise.
std::optional<Kruh> _hatch_kruh(const dxf::Hatch &h);
// The sides of a hatch whose only boundary is a straight polygon of at least
// 8 vertices; empty otherwise.
std::vector<Usecka> _hatch_ovalne_hrany(const dxf::Hatch &h);

// ---- plate holes drawn in the outline

// Full circles of a plate view's outline arcs that lie inside the outline
// become one new hole group of the view (their arcs leave `arcs`). Each view
// is treated once. Returns the number of circles found.
int _kruhy_z_oblukov_plechu(TPohlad &tv);

} // namespace tekla_dxf
