#pragma once
// Contours and cut records of part views: bevel edges through a plate's
// thickness, notches at the heel of angle legs, the whole outline of plate
// faces and angle legs in real millimetres, where the flanges of I and U
// sections exist along the web, tube ends and saddle circles, and the cut
// record of one HiCAD view for the end-cut evaluation.
#include "geometry/dxf_diery_zaznam.h"
#include "geometry/rezy.h"
#include "readers/common/dxf_diery_pohlad.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace dxf_diery {

// Extents of a view in drawn units.
struct Box
{
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
};

// (edge index, drawn distance) of the outline edge whose second bevel edge
// the line q is, or nothing. body: the drawn outline, counter-clockwise.
std::optional<std::pair<int, double>> _ukos_hrany(const rezy::Usecka &q, const rezy::Obrys &body, double s,
                                                  double t, double tol = 0.02);

// Notches standing on the heel line of an angle leg written into the leg's
// outline (from the heel edge to their depth); their lines leave the unused ones.
std::pair<rezy::Obrys, std::vector<rezy::Usecka>> _zarezy_pri_pate(const rezy::Obrys &body,
                                                                   const std::vector<rezy::Usecka> &nepouzite,
                                                                   const Box &box, double s, double t,
                                                                   double tol = 0.02);

// A note about bevels: kind "info" or "varovanie" and its sentence.
struct PoznamkaUkosu
{
    QString druh;
    QString text;
    bool operator==(const PoznamkaUkosu &) const = default;
};

// Whole outline of a plate face or angle leg in real mm, or nothing when the
// view holds an inner line it cannot explain. Bevels are sought only for
// plates ("B") when a note list is given.
std::optional<rezy::Obrys> _kontura(const std::vector<rezy::Usecka> &segs,
                                    const std::vector<rezy::Obluk> &obluky, const Box &box,
                                    const QString &code, double tf, const rezy::PrevodX &fx,
                                    const rezy::PrevodY &fy, double s, bool obrat, int des = 1,
                                    std::vector<PoznamkaUkosu> *ukosy = nullptr,
                                    const std::vector<rezy::Usecka> &skryte = {});

// Height conversion that may fail.
using PrevodYMoze = std::function<std::optional<double>(double)>;

// Overall extent of each flange's inner edge along a web view, mm.
Pasnice rozsah_pasnic(const std::vector<rezy::Usecka> &segs, const rezy::PrevodX &fx, const PrevodYMoze &fy,
                      double h, double tf, double tol = 0.6);
// The stretches where each flange's inner edge is drawn, pieces on both sides
// of a break joined; zlomy_k: two drawn x per break (its left and right edge).
PasniceUseky useky_pasnic(const std::vector<rezy::Usecka> &segs, const rezy::PrevodX &fx,
                          const PrevodYMoze &fy, double h, double tf, const std::vector<double> &zlomy_k = {},
                          double tol = 0.6);

// Both ends of a tube or round bar from its shell lines; nothing when a shell
// line is missing (or the view has no height).
std::optional<rezy::KoncePohladu> _konce_rury(const std::vector<rezy::Usecka> &segs, double y0, double y1);

// Saddle circle (centre x, radius) fitted to an end curve drawn as a chain of
// short lines, for the left and the right end.
std::pair<std::optional<SedloKruh>, std::optional<SedloKruh>>
_sedlo_z_krivky(const std::vector<rezy::Usecka> &segs, double x0, double x1, double y0, double y1);

// The cut record of one HiCAD view.
Zaznam _zaznam_rezu(const QString &vid, const Pohlad_ &p, const QString &plocha,
                    const std::optional<QString> &ref,
                    const std::optional<std::vector<std::optional<double>>> &posuny, const QString &code = {},
                    double tf = 0.0, double h = 0.0);

} // namespace dxf_diery
