#pragma once
// Box cut-outs of rectangular and square hollow sections (code "M") on a
// Tekla drawing: read from the front view and the views from above or below
// as cells of a grid laid over the cross-section, and written as wall
// outlines (AK) and openings (IK).
//
// Grid: the height levels Z (0 bottom face .. h) give the rows, the depth
// levels Y (0 front face .. b) the columns; each list holds the wall faces
// 0, t, size - t, size and the cut planes read from the views. A cell is
// (column, row); the front wall "v" is column 0, the rear wall "h" column
// nc - 1, the bottom wall "u" row 0, the top wall "o" row nr - 1. In the
// outline of a wall, y is the height on "v" and "h" and b - Y (from the rear
// face) on "o" and "u".
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_jakly_vyrezy.h"
#include "readers/tekla/tekla_stroj.h"

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace tekla_dxf {

// A cut-out: half-open column and row ranges (ca, cb, ra, rb), or a set of cells.
using VyrezBuniek = std::variant<std::array<int, 4>, std::set<Bunka>>;

// Lines a cut-out leaves in one view: boundaries drawn solid and hidden, and
// per face strip whether the cut-out's transverse edge is drawn solid (true)
// or hidden (false).
struct KvaderVPohlade
{
    std::set<int> plne;
    std::set<int> skryte;
    std::map<int, bool> hrana;
    bool operator==(const KvaderVPohlade &) const = default;
};
// smer "f" (front), "zhora" (from above); any other value is from below.
KvaderVPohlade _kvader_v_pohlade(const VyrezBuniek &box, const QString &smer, int nc, int nr);

using RealneX = std::function<std::optional<double>(const Pohlad11 &, const Posuny &, double)>;

// End cut-outs (at most one per end, the start first). An ambiguous shape
// adds a `kontrola` sentence of r.
std::vector<VyrezKonca> _vyrezy_konca_m(dxf_diery::Vysledok &r, const std::vector<PouzityPohlad> &pp, double tw,
                                        const RealneX &realne_x);
// Mid-length cut-outs in ascending x.
std::vector<VyrezStredu> _vyrezy_stredu_m(const dxf_diery::Vysledok &r, const std::vector<PouzityPohlad> &pp,
                                          double tw, const RealneX &realne_x);
// Wall outlines v, h, o, u with the end cut-outs; nothing when an end at a
// cut-out is not straight in the saw model's outline.
std::optional<std::map<QString, dxf_diery::Obrys>> _ak_vyrezov_m(const dxf_diery::Vysledok &r,
                                                                const std::vector<VyrezKonca> &vyrezy);
// Mid-length cut-outs written as notches (AK) and openings (IK); a reason
// text when they cannot be written.
std::optional<QString> _ak_vyrezov_stredu_m(dxf_diery::Vysledok &r, const std::vector<VyrezStredu> &vyrezy);
// Two mid-length cut-outs overlapping along the part on one wall: the
// sentence for `kontrola`, or nothing.
std::optional<QString> _prekryv_vyrezov_stredu(const std::vector<VyrezStredu> &vyrezy);

// Mitre through the depth at end i (0 at X0) of a view of a hollow section:
// the inward distance w (drawn) of the far wall's end line and whether the
// front wall is the shorter one; nothing for any other picture.
struct PokosJakla
{
    double w = 0.0;
    bool predna_kratsia = false;
    bool operator==(const PokosJakla &) const = default;
};
std::optional<PokosJakla> _pokos_jakla(const Pohlad11 &p, const TPohlad &tv, int i, double hlbka_mm,
                                       double r_o_mm);
// Shaped ends of a front view taken as a prism through the depth: a
// `kontrola` sentence per end whose region holds horizontal lines at heights
// the outline does not explain.
void _hranol_cez_hlbku(dxf_diery::Vysledok &r, const TPohlad &tv, const Pohlad11 &p,
                       const rezy::KoncePohladu &konce, double tw);

// Hole edges through the front and rear wall in the views onto the top or
// bottom wall (first-angle projection: the rear wall faces the front view).
HranyStien _hrany_stien_m(const std::vector<PouzityPohlad> &pp, double tw, const RealneX &realne_x);
// One wall's edge list holds the two edges of a hole of diameter d at xr.
bool _hrany_diery(const std::vector<double> &hrany, double xr, double d, double tol = 1.0);
// Holes of the front and rear wall that only their edges show (height from
// the one concentric hole of the other wall), and front-view circles that
// only mark a rear-wall opening removed. Works on the engine state so that
// the holes keep their origin records.
void _steny_m(Stroj &st, const RealneX &realne_x);

namespace detail {

// The line finders of one candidate: b, tw and its level lists.
struct CiaryJakla
{
    double b = 0.0;
    double tw = 0.0;
    std::vector<double> Z;
    std::vector<double> Y;

    struct Pozdlzna
    {
        double y = 0.0;
        bool plna = false;
    };
    struct Priecna
    {
        double ya = 0.0;
        double yb = 0.0;
        bool plna = false;
    };
    double kresba(const QString &sm, double u) const;
    static std::vector<Pozdlzna> pozdlzne(const TPohlad &tv, const Pohlad11 &p, double X);
    static std::vector<Priecna> zvisle(const TPohlad &tv, const Pohlad11 &p, double xk);
    std::optional<std::vector<double>> roviny(const std::vector<double> &zakl, double W,
                                              const std::vector<double> &ys) const;
    std::optional<int> index(const QString &sm, double y) const;
    std::vector<int> pas(const QString &sm, double a_, double c_) const;
};

} // namespace detail

} // namespace tekla_dxf
