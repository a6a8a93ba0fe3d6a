#pragma once
// What the part panel shows of the selected part: the message lines with
// their colours, the info panel (rich text; every value escaped), the order
// of the hole table's rows, and the profile the part is read by.
#include "app/diel.h"

#include <QString>
#include <vector>

namespace app {

// A real as printf's %g writes it: six significant digits, trailing zeros dropped.
QString cislo_g(double v);

struct RiadokSpravy
{
    QString text;
    QString farba; // "#rrggbb"
    bool operator==(const RiadokSpravy &) const = default;
};

// The message lines of part `d` in display order; `tip_vykroja` adds the tip
// on manual cut-outs to a part left to be finished by hand.
std::vector<RiadokSpravy> riadky_sprav(const Diel &d, bool tip_vykroja = false);

// The info panel's HTML.
QString info_dielu(const Diel &d);

// Indexes into `diery` in the order of the hole table: faces other than
// v, o, u first, then v, o, u; within a face by x, then y; stable.
std::vector<std::size_t> poradie_dier(const std::vector<dxf_diery::Diera> &diery);

// The profile name the part is read by (a substitution, the NC1 name, or
// the drawing's name).
QString profil_dielu(const Diel &d);

} // namespace app
