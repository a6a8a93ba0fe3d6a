#pragma once
// Records of the box cut-outs of a hollow section (tekla_jakly.h), kept by
// the engine between the reading of the views and the writing of the walls.
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace tekla_dxf {

using Bunka = std::pair<int, int>; // (column, row)

// A box cut-out at end i (0 start, 1 far end) up to the real x xc.
struct VyrezKonca
{
    int i = 0;
    double xc = 0.0;
    std::array<int, 4> box{};
    std::vector<double> Z;
    std::vector<double> Y;
    bool operator==(const VyrezKonca &) const = default;
};
// A box cut-out between the real x xa_r and xb_r.
struct VyrezStredu
{
    double xa_r = 0.0;
    double xb_r = 0.0;
    std::set<Bunka> bunky;
    std::vector<double> Z;
    std::vector<double> Y;
    bool operator==(const VyrezStredu &) const = default;
};

// Real x (0.1 mm, ascending) of the hole edges through the front ("v") and
// rear ("h") wall that the views onto the top or bottom wall show.
struct HranyStien
{
    std::vector<double> v;
    std::vector<double> h;
    bool operator==(const HranyStien &) const = default;
};

} // namespace tekla_dxf
