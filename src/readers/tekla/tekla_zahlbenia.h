#pragma once
// Countersink and thread notes of Tekla views: countersunk-screw standards and
// sizes, the notes of a view tied to its hole groups, and the warnings about
// notes that no part took over.
//
// A note record is a QVariantMap with the keys "druh" ("zahlbenie" or
// "zavit"), "text", "norma" (invalid when none), "M" (invalid when none),
// "vyslovne" (false for a hint), "bolt" (hole group id, invalid when none) and
// "vid"; a part that consumes the note sets "_vyhodnotene" to true on the
// record held by the view.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_citanie.h"
#include "readers/tekla/tekla_pohlad.h"
#include "readers/tekla/tekla_stroj.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tekla_dxf {

// The normalised countersunk-screw standard a text names and the position just
// past its mention; (none, none) when it names none.
std::pair<std::optional<QString>, std::optional<qsizetype>> _norma_zapustna_m(const QString &t);
std::optional<QString> _norma_zapustna(const QString &t);
// The nominal screw size: an M size anywhere ("M16", "M_6", "M12,5"), else the
// diameter right after the standard ("DIN 7504 P 5,5x25").
std::optional<double> _velkost_skrutky(const QString &t);
// The screw's name in messages ("M16 ISO 10642", "DIN 7504 P 5.5", ...).
QString _nazov_skrutky(const std::optional<QString> &norma, const std::optional<double> &M);

// A number in messages: at most six significant digits, no trailing zeros.
QString cislo_hlasenia(double v);

// The countersink and thread notes among the leader texts of one view, each
// tied to the hole group its leader starts in.
std::vector<QVariantMap> _zahlbenia_pohladu(const TPohlad &v);

// Warns the parts of a drawing about the notes of its views that no part
// consumed: the parts whose holes fit the note's screw, or every part with
// holes when none fits.
void _zahlbenia_nevyhodnotene(const MapaPohladov &views, std::vector<dxf_diery::Vysledok> &out);

// The engine's conversion of a view-local x (mm) into the true x along the
// part, none where it cannot be placed.
using RealneX = std::function<std::optional<double>(const Pohlad11 &, const Posuny &, double)>;

// Side of a countersink read from the screw's cone drawn from the side: "von"
// (outer face) or "dnu" (inner face) with the drawn depth in mm; without a
// side, the reason as a Slovak sentence fragment.
struct StranaZahlbenia
{
    std::optional<QString> strana;
    double hlbka = 0.0;
    QString dovod;
};
StranaZahlbenia _strana_zahlbenia(const dxf_diery::Diera &d, const std::vector<PouzityPohlad> &pp,
                                  const RealneX &realne_x, double hrubka);

// The notes the engine attached to each hole, index-aligned with r.diery;
// pointers to the records held by the views (a note's identity).
using PoznamkyDier = std::vector<std::vector<QVariantMap *>>;

// Resolves the notes of a part's holes: threads, explicit countersinks (angle
// sections, side from the drawing) and hints; undecidable cases go to
// r.kontrola. Marks every note it sees as consumed and returns them all.
std::set<const QVariantMap *> _vyries_zahlbenia(dxf_diery::Vysledok &r, const PoznamkyDier &zahl,
                                                const std::vector<PouzityPohlad> &pp, const RealneX &realne_x);

// One hint note (a free text naming a countersunk screw) pointing at the holes
// `diery_z` (indexes into r.diery, never empty): on a plate, countersinks every
// plain hole of that diameter on the face from the screw catalogue.
void _vyries_naznak(dxf_diery::Vysledok &r, const QVariantMap &z, const std::vector<std::size_t> &diery_z,
                    const PoznamkyDier &zahl);

} // namespace tekla_dxf
