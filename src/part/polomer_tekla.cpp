#include "part/polomer_tekla.h"

#include "core/cisla.h"

#include <algorithm>

namespace polomer_tekla {

const std::map<Kluc, double> &TEKLA_POLOMER()
{
    static const std::map<Kluc, double> t{
        {{75.0, 75.0, 7.0}, 10.0}, {{75.0, 75.0, 8.0}, 10.0},  {{60.0, 30.0, 6.0}, 6.0},
        {{30.0, 30.0, 2.0}, 5.0},  {{150.0, 75.0, 9.0}, 10.5},
    };
    return t;
}

std::optional<double> polomer(double a, double b, double t)
{
    const Kluc k{cisla::zaokruhli(std::max(a, b), 1), cisla::zaokruhli(std::min(a, b), 1),
                 cisla::zaokruhli(t, 1)};
    auto it = TEKLA_POLOMER().find(k);
    if (it == TEKLA_POLOMER().end())
        return std::nullopt;
    return it->second;
}

} // namespace polomer_tekla
