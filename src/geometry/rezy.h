#pragma once
// Outlines of part views: tracing of the drawn segments and arcs of one view
// into closed outlines, the shape of the two part ends of a view, conversion of
// drawn outlines into real millimetres, extents of outlines and arcs rebuilt
// from chains of chords.
//
// Outline form used everywhere: points (x, y, r[, bevel]) listed
// counter-clockwise, the first point not repeated at the end; r is the signed
// radius of the edge from the point to the next one (0 straight, > 0 turning
// counter-clockwise, < 0 clockwise; always the arc of at most a half circle),
// the bevel the weld-preparation angle of that same edge in degrees (+ bevel
// faces the viewer, - it faces away). Drawn units, y up, while tracing; real
// millimetres after prevod_obrys / prevod_body.
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rezy {

struct Bod
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Bod &) const = default;
};

// One point of an outline or of an open chain. A point given without radius
// reads as r = 0 (a straight edge), so there is no separate two-value form.
struct BodObrysu
{
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;
    std::optional<double> ukos; // bevel angle of the edge to the next point
    bool operator==(const BodObrysu &) const = default;
};
using Obrys = std::vector<BodObrysu>;

// A drawn line of a view (readers keep only the first four values here).
struct Usecka
{
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool operator==(const Usecka &) const = default;
};

// A drawn arc as a DXF ARC gives it: counter-clockwise from a0 to a1 (degrees).
struct Obluk
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double a0 = 0.0;
    double a1 = 0.0;
    bool operator==(const Obluk &) const = default;
};

// A drawn arc as the tracing walks it: start point at a0, end point at a1.
struct HranaOblukova
{
    Bod zac;
    Bod kon;
    double r = 0.0;
    Bod stred;
    bool operator==(const HranaOblukova &) const = default;
};

struct Kruh
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
};

struct Rozsah
{
    double x_min = 0.0;
    double x_max = 0.0;
    double y_min = 0.0;
    double y_max = 0.0;
    bool operator==(const Rozsah &) const = default;
};

// End record of one end of a view. typ is "rovny", "sikmy", "lomeny" or
// empty (an unreadable end, then body is empty too).
struct Koniec
{
    std::optional<QString> typ;
    double sklon = 0.0;
    double x_dole = 0.0;
    double x_hore = 0.0;
    std::optional<Obrys> body;
};
// (left end, right end); both empty when the view has no end point on its
// bottom or on its top edge.
using KoncePohladu = std::pair<std::optional<Koniec>, std::optional<Koniec>>;

struct ObrysPlochy
{
    std::optional<Obrys> body;     // empty: the view has no closed outline
    std::vector<Usecka> nepouzite; // split lines the outline did not use
};

// Conversions of a drawn x / y into real millimetres; fx answers nothing
// where the drawn x has no real position (a segment without dimensions).
using PrevodX = std::function<std::optional<double>(double)>;
using PrevodY = std::function<double(double)>;

class ChybaObrysu : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Whole outer outline of a plate face or angle leg, counter-clockwise from its
// lower left corner, in drawn units; mm = real millimetres per drawn unit.
ObrysPlochy obrys_plochy(const std::vector<Usecka> &segs, double x0, double x1, double y0, double y1,
                         double tol = 0.05, const std::vector<Obluk> &obluky = {},
                         std::optional<double> mm = std::nullopt);

// Shape of the left and the right end of a view between y0 and y1.
KoncePohladu koniec_v_pohlade(const std::vector<Usecka> &segs, double x0, double x1, double y0, double y1,
                              double tol = 0.05, const std::vector<Obluk> &obluky = {});

// Open chain (bottom to top) into millimetres; nothing when a point has no real x.
std::optional<Obrys> prevod_body(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s = 1.0,
                                 bool obrat = false);
// Closed outline into millimetres, rounded to des decimals (exact halves to
// even) and started at its lower left corner; nothing when a point has no real x.
std::optional<Obrys> prevod_obrys(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s = 1.0,
                                  bool obrat = false, int des = 1);

// Chains of short chords in a closed outline (mm) rebuilt as arcs.
Obrys obluky_v_obryse(const Obrys &pts, double tol = 0.12);

// Extents of a closed outline, arc bulges included. Throws ChybaObrysu for an
// empty outline.
Rozsah _rozsah(const Obrys &pts);
std::pair<double, double> _rozsah_x(const Obrys &pts);

namespace detail {

struct Pripravene
{
    std::vector<Usecka> rozd;
    std::vector<HranaOblukova> hrany_obl;
};
Pripravene _priprav(const std::vector<Usecka> &segs, const std::vector<Obluk> &obluky, double tol);

struct Chod
{
    std::vector<Bod> pts;                   // start, then the far end of every walked edge
    std::vector<double> rads;               // signed radius per edge, 0.0 straight
    std::vector<std::optional<Bod>> stredy; // arc centre per edge
    std::set<int> used_useky;               // consumed indices of rozd
    std::set<int> used_obluky;              // consumed indices of hrany_obl
};
std::optional<Chod> _chod(const std::vector<Usecka> &rozd, const std::vector<HranaOblukova> &hrany_obl,
                          Bod start, Bod d_in, bool doprava, Bod ciel, double tol,
                          const std::vector<double> &zakaz_y = {}, bool uzavrety = false, int krokov = 400);

Obrys _zluc(const std::vector<Bod> &pts, const std::vector<double> &rads,
            const std::vector<std::optional<Bod>> &stredy, double tol, double H, bool prepocet = false,
            std::optional<double> mm = std::nullopt);

void _prepocet_oblukov(std::vector<Bod> &pts, std::vector<double> &rads,
                       const std::vector<std::optional<Bod>> &stredy,
                       const std::vector<std::optional<std::pair<Bod, Bod>>> &kresba,
                       const std::vector<bool> &zalom, double tol);

std::optional<Kruh> _kruh3(Bod a, Bod b, Bod c);

} // namespace detail

} // namespace rezy
