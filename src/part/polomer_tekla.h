#pragma once
// Root radius r1 of the few angle sizes for which Tekla Structures writes a
// value other than the EN 10056-1 catalogue.
#include <map>
#include <optional>
#include <tuple>

namespace polomer_tekla {

// (longer leg, shorter leg, thickness), each rounded to one decimal -> r1, mm.
using Kluc = std::tuple<double, double, double>;
const std::map<Kluc, double> &TEKLA_POLOMER();

// Tekla's r1 for an angle, legs in either order; no value when the size has none.
std::optional<double> polomer(double a, double b, double t);

} // namespace polomer_tekla
