#pragma once
// Shared measuring helpers of the Tekla reader: line kinds, the uncertainty of
// a dimension value, the dimension-chain solver and the rules that make
// dimension feet into chain nodes. The HiCAD view model and the flat-drawing
// reader use the solver and the uncertainty too.
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tekla_dxf {

// True for a continuous (visible edge) line type: none, "", CONTINUOUS, BYLAYER, BYBLOCK.
bool _plna(const std::optional<QString> &lt);
// True for an axis line type: contains "DOT3" or "CENTER" (upper-cased).
bool _os(const std::optional<QString> &lt);

// Decimals a dimension value shows: the least d of 0..3 with v*10^d within 1e-6
// of a whole number, else 4.
int _desatinne(double v);
// Half a unit of the last shown decimal plus 0.01 mm of drawing noise.
double _neistota(double v);

// A chain node is a small integer chosen by the caller.
using Uzol = int;

// Value of a node and its uncertainty, mm.
struct Hodnota
{
    double hodnota = 0.0;
    double neistota = 0.0;
    bool operator==(const Hodnota &) const = default;
};

// One dimension: value(b) - value(a) = hodnota.
struct KotaRetaze
{
    Uzol a = 0;
    Uzol b = 0;
    double hodnota = 0.0;
};

struct Rozsah
{
    double lo = 0.0;
    double hi = 0.0;
    bool operator==(const Rozsah &) const = default;
};

struct VysledokRetaze
{
    std::map<Uzol, Hodnota> hodnoty; // every solved node, anchors included
    std::map<Uzol, Rozsah> rozsahy;  // nodes placed from the drawing inside the allowed range
    QStringList spravy;              // contradictions beyond rounding
};

// Drawing position of a node in mm, or nothing.
using Geo = std::function<std::optional<double>(Uzol)>;

// Values the nodes of a chain of dimensions: every node reached from an anchor
// gets the value of its least uncertain chain; a group that no anchor reaches
// is placed by the drawing (rounded to krok when given); contradictions within
// the rounding are settled by the drawing inside the allowed range, those
// beyond it are reported.
VysledokRetaze _retaz_kot(const std::map<Uzol, Hodnota> &kotvy, const std::vector<KotaRetaze> &koty,
                          const Geo &geo, std::optional<double> krok = std::nullopt);

// One dimension on one axis of a view: feet a, b in drawn units, value in mm.
struct KotaOs
{
    double a = 0.0;
    double b = 0.0;
    double hodnota = 0.0;
};

// ia when the dimension measures its own drawn length (|b-a|*s within the
// uncertainty of val, val > 0): its two feet must stay two nodes.
std::optional<int> _ina_pata(int ia, double a, double b, double val, double s);
// Feet of dimensions shorter than tol that measure their drawn length, as
// seed nodes (drawn coordinates) in the order found.
std::vector<double> _paty_kratkych(const std::vector<KotaOs> &koty, double tol, double s);

// A solved node entry: its drawn coordinate first (the rest is the caller's).
template <class Zaznam> double suradnica_uzla(const Zaznam &z)
{
    return std::get<0>(z);
}

// The solved node entry (zero or one) a drawn point q belongs to: the nearest
// entry within 0.02 mm, else the first entry within tol. uzly_kot is sorted by
// its drawn coordinate.
template <class Zaznam>
std::vector<Zaznam> _uzol_kot(const std::vector<Zaznam> &uzly_kot, double q, double tol, double s)
{
    std::vector<const Zaznam *> blizke;
    for (const Zaznam &z : uzly_kot)
        if (std::abs(suradnica_uzla(z) - q) < tol)
            blizke.push_back(&z);
    const Zaznam *najlepsi = nullptr;
    double dmin = 0.0;
    for (const Zaznam *z : blizke) {
        const double d = std::abs(suradnica_uzla(*z) - q);
        if (d * s <= 0.02 && (!najlepsi || d < dmin)) {
            najlepsi = z;
            dmin = d;
        }
    }
    if (najlepsi)
        return {*najlepsi};
    if (!blizke.empty())
        return {*blizke.front()};
    return {};
}

} // namespace tekla_dxf
