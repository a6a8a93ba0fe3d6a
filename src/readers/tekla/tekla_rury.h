#pragma once
// Shapes only tubes have on a Tekla drawing: saddle and wedge ends, spike
// ends, circular end-cap plates and segments of elbows.
//
// Every reader here looks at the views of one part in drawn coordinates with
// their scales, keeps nothing between calls and reports no error: a shape it
// does not recognise gives nothing (or false) and leaves the part untouched.
#include "geometry/rezy.h"
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

// A saddle ("kruh": x the drawn x of the other tube's centre on this tube's
// axis, velkost its radius) or a wedge ("klin": x the drawn x of the end,
// velkost the depth of the wedge curve at the axis), drawn units.
struct SedloRury
{
    double x = 0.0;
    double velkost = 0.0;
    QString druh;
    bool operator==(const SedloRury &) const = default;
};

// Saddle or wedge at end i (0 at X0, else at X1) of a side view of a tube or
// round bar; nothing for any other shape.
std::optional<SedloRury> _sedlo_rury(const Pohlad11 &p, int i);

// End i of a tube view handed back as a spike ("spic", slope 0, x of the
// bottom and the top point, the same three drawn points) when it is one;
// any other end unchanged.
std::optional<rezy::Koniec> _spic_rury(const std::optional<rezy::Koniec> &kon, const Pohlad11 &p, int i,
                                       double tol_mm = 0.1);

// The first view of a plate that is one whole circle without holes: its
// radius in mm (2 decimals) and the view.
std::optional<std::pair<double, TPohladPtr>> _kotuc(const std::vector<TPohladPtr> &vs,
                                                    std::optional<double> mierka,
                                                    const std::vector<double> &hb);

// A tube part that is only a sector of an elbow: the record is written as
// excluded (one check message, no holes, no outlines) and the answer is true.
bool _cast_kolienka(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs, std::optional<double> mierka);

namespace detail {

// Tests of the saddle and wedge recogniser (end coordinates: depth u into
// the tube from the end, v the offset from the axis).
struct BodKonca
{
    double u = 0.0;
    double v = 0.0;
};
bool touches_chain_point(const Seg &g, double bx, double by, double tol);
bool chain_point_outside(const BodKonca &b, double R, double tol);
bool on_saddle_circle(const BodKonca &b, double d, double R2);
// Least-squares depth of the half ellipse u = D*w; nothing when every weight
// is zero.
std::optional<double> wedge_depth_fit(const std::vector<BodKonca> &hl, const std::vector<double> &w);
bool off_wedge_curve(double d, double w, double D, double tol);
bool is_hidden_line(const Seg &g);
double wedge_scaled_radius(const BodKonca &b, double R, double D);
bool off_inner_wedge_curve(const BodKonca &b, double D, double R, double r_, double tol);

// Tests of the end-cap recogniser.
bool group_has_hole(const SkupinaDier &bb);
bool arc_off_circle(const Oblk &a, double cx, double cy, double rr);
bool end_on_circle(double x, double y, double cx, double cy, double rr, double tol);
double arc_span(const Oblk &a);
double chord_angle(const Seg &g, double rr);

} // namespace detail

} // namespace tekla_dxf
