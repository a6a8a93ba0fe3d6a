#pragma once
// The hole steps of the Tekla part engine that deal with hole symbols other
// than circles and with hole notes: holes drawn in a plate's outline, crosses
// and plus signs, oval holes and their marks, the notes of each hole, round
// holes inside ovals and the resolution of countersinks and threads.
#include "readers/tekla/tekla_stroj.h"

#include <vector>

namespace tekla_dxf {

// Line type given to a hole circle that a hidden-hole cross or a plus sign stands for.
inline const QString HIDDEN_KRIZ = QStringLiteral("HIDDEN_KRIZ");

// Plates of a Tekla drawing: holes drawn as outline arcs become hole circles.
void faza_diery_v_obryse(Stroj &st);

// The circles of a view's hole groups, with the crosses (and, when the
// drawing has no circles at all, the plus signs) that stand where no circle of
// their group is drawn.
std::vector<KruhTyp> kruhy_pohladu(const Stroj &st, const PouzityPohlad &e);

// Diameter of a hole made from a cross at real x `xr`: from the flange marks
// of the side views, else from a "n*D22" mark, else the estimate `d` with a
// warning.
double priemer_krizika(Stroj &st, const TPohlad &tv, double xr, double d);

// Hands each hole made from a circle of the view the notes whose leader starts
// in that circle's hole group. `ozn` holds, per circle of `kruhy`, the number
// of holes before it was treated.
void poznamky_kruhov(Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy,
                     const std::vector<std::size_t> &ozn);

// Oval holes of the view's hole groups without circles, their marks, and the
// circles checked against the diameters of the hole marks.
void ovaly_pohladu(Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy);

// A hidden-hole cross in the front view of a rectangular hollow section: the
// wall holes its diameter is confirmed in, or the back wall alone when no
// view shows the top or bottom wall; otherwise manual work.
void kriz_v_celnom_pohlade(Stroj &st, const PouzityPohlad &e, double xr, double yr, double d);

// Flange holes that only the side views show: completed from a pitch note of
// the web view, from the flange's hole rows, or (U sections without a flange
// view) at the flange's middle; each returns the positions it left open.
std::vector<double> _dopln_z_roztece(dxf_diery::Vysledok &r, const std::vector<PouzityPohlad> &pp, const QString &f,
                                     const std::vector<double> &chyba);
std::vector<double> _dopln_i_podla_pasnice(dxf_diery::Vysledok &r, const QString &f, const std::vector<double> &chyba,
                                           const std::vector<double> &hrany);
std::vector<double> _dopln_u_stred(dxf_diery::Vysledok &r, const QString &f, const std::vector<double> &chyba,
                                   const std::vector<double> &hrany);
// Once per part after the views: flange holes seen only from the side.
void faza_pasnice_zboku(Stroj &st);

// Before duplicates are merged: holes at one face and whole-mm position share
// their notes; plates whose marks name a diameter no hole has.
void faza_pred_duplicitami(Stroj &st);

// After duplicates are merged: round holes in oval centres, oval marks,
// countersinks and threads, and the notes that no hole took.
void faza_zahlbenia(Stroj &st);

// The edge-on bands of a view (drawn y ranges): the faces perpendicular to the
// view seen as strips of their thickness at its bottom or top edge.
std::vector<std::pair<double, double>> pasy_z_hrany(const Stroj &st, const Pohlad11 &p, const QString &plocha,
                                                    const std::optional<QString> &ref);
// Whether a view shows the whole stretch lo..hi at known positions and draws
// an edge, arc or hole of its own face inside it (outside its bands).
bool ukazuje_plochu(const Stroj &st, const TPohlad &tv2, const Pohlad11 &p2, const Posuny &pos2,
                    const QString &plocha2, const std::optional<QString> &ref2, double lo, double hi,
                    double tol = 1.0);
// Once per part after the views: features of broken views that lie in a
// stretch no dimension places go to manual work.
void faza_prvky_bez_koty(Stroj &st);

// Every elliptic arc of the views must lie over a flange hole or within the
// reach of a slanted, stepped or pointed end; the first that does not sends
// the part to manual work.
void faza_elipsy(Stroj &st);

} // namespace tekla_dxf
