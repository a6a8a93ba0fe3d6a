#pragma once
// Self-check of a part against the views of its drawing that the reader left
// in the record's view maps (`Vysledok.mapa`):
//  - check 4: every hole of the record is found again as a drawn circle of
//    its diameter in the views of its face, and every drawn circle on the
//    drawn part is explained by a hole;
//  - check 5: both feet of every dimension of a view land on NC1 features
//    (ends, holes, outline corners, wall edges) and the value matches their
//    distance within its rounding; findings within the production tolerance
//    are notes, not conflicts.
//
// A view takes part in check 4 only when its map has circles (`kruhy`), in
// check 5 only when it has dimensions (`koty`); `neistota` widens check 5's
// tolerance. Further keys of a view map's `ine` that these checks read (all optional; an
// absent key counts as empty, except where said):
//   "diery_x", "diery_y", "skrutky_x", "skrutky_y"   drawn coordinates of
//                 drawn holes and of bolt marks without a hole
//   "ciary_x", "ciary_y"   drawn coordinates of line end points; absent means
//                 that no line data was handed over
//   "ciary_ohybu" [drawn y of horizontal bend lines, drawn x of vertical ones]
//
// A view map without a positive scale or without its conversion values
// (`X0`, `Y0`, `Y1`) cannot place anything and is passed over by both checks.
#include "check/kontrola_spolocne.h"
#include "part/dxf_diery.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace samokontrola {

// Check 4: holes of the record against the circles drawn in its views.
Vysledok skontroluj_vykres(const dxf_diery::Vysledok &r);

struct VysledokKot
{
    QStringList chyby;
    QStringList pozor;
    QStringList info; // findings within the production tolerance
    bool operator==(const VysledokKot &) const = default;
};
// Check 5: dimensions of the views against the NC1 features of the record;
// findings within the production tolerance (mm) are notes.
VysledokKot skontroluj_koty(const dxf_diery::Vysledok &r, double tolerancia_vyroby);

namespace detail {

// Face letters a view shows: "ou" for "p", "vh" for "f", otherwise its code
// ("x" shows none).
QString plochy_pohladu(const dxf_diery::MapaPohladu &m);
// Face letter f is one of the faces the view shows.
bool ukazuje_plochu(const dxf_diery::MapaPohladu &m, const QString &f);
// The view map can turn real positions into drawn ones and back.
bool pouzitelny(const dxf_diery::MapaPohladu &m);

// Real millimetres of drawn coordinate k of a usable view map: along the part
// (vod) or across its face.
double skutocne(const dxf_diery::MapaPohladu &m, double k, bool vod);

// The dimensions of a view; none when the reader handed none over.
std::optional<std::vector<dxf_diery::KotaMapy>> koty_pohladu(const dxf_diery::MapaPohladu &m);
// A list of drawn coordinates stored under `kluc`; none when absent.
std::optional<std::vector<double>> suradnice_pohladu(const dxf_diery::MapaPohladu &m, const QString &kluc);
double neistota_pohladu(const dxf_diery::MapaPohladu &m);

// Real coordinates (mm, NC1 frame) on which a dimension foot may land in view
// m: x values along the part (vod), y values of the shown faces across it.
// Not sorted, equal values kept; the first two along are 0 and the length.
std::vector<double> prvky(const dxf_diery::Vysledok &r, const dxf_diery::MapaPohladu &m, bool vod);
// x of a tube's cut curve on its developed shell at the 16 polygon levels.
std::vector<double> x_krivky_rury(const dxf_diery::Vysledok &r);
// Heights of the 16-gon's vertices in the side view of a tube of diameter D,
// from 0 up to D (nine values).
std::vector<double> vrcholy_rury(double D);

// Explanation (" — ... mm vedľa diery ...") of feet that lie next to the centre
// of a record hole, or the empty text.
QString diera_vedla(const dxf_diery::Vysledok &r, const dxf_diery::MapaPohladu &m, bool vod,
                    const std::vector<double> &paty);

} // namespace detail

} // namespace samokontrola
