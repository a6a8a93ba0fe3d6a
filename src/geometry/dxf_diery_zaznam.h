#pragma once
// The cut record `zaznam` of one view: what a drawing reader hands to the
// end-cut evaluation about one drawn view of a profile part.
//
// All lengths are real millimetres: x along the part from its smallest x
// (breaks of shortened views already removed), y across the view measured
// from the edge that `ref` names. Two producers build it: the HiCAD cut-record
// builder (`_zaznam_rezu`, always the first eleven members below) and the Tekla
// part engine (which also fills the optional members marked "Tekla"). The end
// evaluation sets `_kontura`. Optional members that are absent read with the
// defaults noted beside them.
#include "geometry/rezy.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace dxf_diery {

// One end of the part as one view shows it. An end the view does not show or
// that was not recognised has no `typ` (and 0.0, 0.0, no body, no dx).
struct KoniecZaznamu
{
    // "rovny", "sikmy", "lomeny", "spic" (Tekla only) or nothing
    std::optional<QString> typ;
    double x_dole = 0.0; // real x at the drawn bottom edge (0.0 when it has none)
    double x_hore = 0.0; // real x at the drawn top edge (0.0 when it has none)
    // "lomeny" and "spic": the end's points bottom to top, real mm, y from the
    // `ref` edge; "rovny" / "sikmy": the end finder's drawn points, unconverted.
    std::optional<rezy::Obrys> body;
    // drawn x at the top minus drawn x at the bottom; nothing when either end
    // has no real x (a reader then takes x_hore - x_dole)
    std::optional<double> dx;
    bool operator==(const KoniecZaznamu &) const = default;
};

// Saddle of a tube end read by the HiCAD builder: circle centre x and radius.
struct SedloKruh
{
    double x = 0.0;
    double R = 0.0;
    bool operator==(const SedloKruh &) const = default;
};
// Saddle or wedge of a tube end read by the Tekla part engine: x and size
// rounded to 0.01 mm, tvar "kruh" (size = radius) or "klin" (size = depth).
struct SedloTvar
{
    double x = 0.0;
    double velkost = 0.0;
    QString tvar;
    bool operator==(const SedloTvar &) const = default;
};
using Sedlo = std::variant<SedloKruh, SedloTvar>;

using RozsahX = std::pair<double, double>; // (x_od, x_do), x_od <= x_do

// Flange extents along a web view, bottom flange "u" and top flange "o".
struct Pasnice
{
    std::optional<RozsahX> u;
    std::optional<RozsahX> o;
    bool empty() const { return !u && !o; }
    bool operator==(const Pasnice &) const = default;
};
// Stretches where each flange edge is drawn (Tekla only).
struct PasniceUseky
{
    std::optional<std::vector<RozsahX>> u;
    std::optional<std::vector<RozsahX>> o;
    bool operator==(const PasniceUseky &) const = default;
};

// Mitre of a hollow-section end across the view depth (Tekla only).
struct PokosHlbka
{
    double xe = 0.0;
    double w = 0.0;
    std::optional<bool> predna_kratsia; // read only when present
    bool operator==(const PokosHlbka &) const = default;
};

struct ZvislaCiara
{
    double x = 0.0;
    double y_lo = 0.0;
    double y_hi = 0.0;
    bool operator==(const ZvislaCiara &) const = default;
};

struct Zaznam
{
    QString vid;                               // names the view: "pohľad " + vid
    QString plocha;                            // "v", "u", "p", "f" or "x"
    QString ref = QStringLiteral("dole");      // "dole" or "hore"
    double H = 0.0;                            // height of the view, mm
    std::array<KoniecZaznamu, 2> konce;        // left end, right end
    std::vector<double> hrany;                 // real x of edge ends across the height
    bool sedlo = false;                        // the view carries the saddle flag
    std::array<std::optional<Sedlo>, 2> sedla; // left, right
    int obluky = 0;                            // number of outline arcs
    Pasnice pasnice;                           // empty unless an I/U web view
    std::optional<rezy::Obrys> obrys;          // whole face outline (B, L), mm

    // Tekla part engine only; absent reads as empty.
    std::optional<std::vector<std::pair<double, double>>> hrany_xy;
    std::optional<std::map<double, std::pair<double, double>>> hrany_y;
    std::optional<std::array<std::optional<PokosHlbka>, 2>> pokos_hlbka;
    std::optional<PasniceUseky> pasnice_useky;
    std::optional<std::vector<ZvislaCiara>> zvisle;
    std::optional<std::vector<double>> skryte;

    // Set by the end evaluation when it takes `obrys` as a face outline.
    std::optional<bool> _kontura;

    bool operator==(const Zaznam &) const = default;
};

} // namespace dxf_diery
