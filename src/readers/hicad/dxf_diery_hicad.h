#pragma once
// Reader of HiCAD profile drawings: every part is drawn at full scale in views
// shortened only by zig-zag breaks; one view carries the part label, the
// others stand below it unlabelled. Each position label becomes one part
// record with its section data, length, drawn side, view maps, holes, slots
// and the cut records handed to the end evaluation; every doubt becomes a
// sentence of the record instead of a guess.
//
// Runs on the caller's thread (the loading worker) under the document's lock
// held by the dispatcher; keeps no state between calls.
#include "part/dxf_diery.h"
#include "readers/common/dxf_diery_pohlad.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace dxf {
class Document;
}

namespace dxf_diery {

// One record per part row with a position, in the order of the rows; empty
// when the drawing has none (the dispatcher then tries its fallbacks).
// tolerancia_vyroby: the production tolerance in mm, as the self-check uses it.
std::vector<Vysledok> _spracuj_hicad(const QString &path, dxf::Document &doc, double tolerancia_vyroby);

// Shifts of the drawn stretches of a view (real x = drawn x + shift).
using PosunyUsekov = std::optional<std::vector<std::optional<double>>>;

// A view of a part that passed every view check (`pp` entry).
struct PouzitelnyPohlad
{
    const dxf_diely::Pohlad *vw = nullptr;
    std::shared_ptr<Pohlad_> p;
    QString plocha;
    std::optional<QString> ref;
    PosunyUsekov posuny;
    double zvysok = 0.0;
};

// A web (or side wall) view of an I, U or hollow section with the drawn x of
// the hole-edge marks it shows in the top ("o") and bottom ("u") flange band.
struct BocnyPohlad
{
    std::shared_ptr<const Pohlad_> p;
    PosunyUsekov posuny;
    std::vector<double> zn_o;
    std::vector<double> zn_u;
    const std::vector<double> &znacky(const QString &plocha) const
    {
        return plocha == QLatin1String("o") ? zn_o : zn_u;
    }
};

// From which side the front view of a U or L part is drawn; nothing for other
// sections, without a web view, or for an L front view without heel edge.
std::optional<StranaPohladu> _strana_hicad(const QString &code, const std::vector<PouzitelnyPohlad> &pp,
                                           double tf, double tw);

// Two views drawn one under the other with the same ends and breaks.
bool zarovnane(const Pohlad_ &a, const Pohlad_ &b_);

// Whether a side view shows hole-edge marks of flange `face` ("o"/"u") at both
// edges of the hole of diameter d drawn at cx (real xr) in view pf.
bool v_pasnici(const std::vector<BocnyPohlad> &bocne, const QString &face, double cx, double xr, double d,
               const Pohlad_ &pf);

// Real x (mm) of a drawn x of view p, rounded to whole mm when the view's
// dimensions are all whole millimetres, else to 0.1 mm; nothing where no
// stretch or no shift holds it.
std::optional<double> realne_x(double cx, const Pohlad_ &p, const PosunyUsekov &posuny, bool cele_mm);

namespace detail {
// Whether the unlabelled view v stands under the label view lab: more than
// half of its width within the label view's width, its top edge at most one
// drawn unit above the label view's bottom edge and less than 400 below it.
bool patri_k_popisu(const dxf_diely::Pohlad &v, const dxf_diely::Pohlad &lab);
} // namespace detail

} // namespace dxf_diery
