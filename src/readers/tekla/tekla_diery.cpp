#include "readers/tekla/tekla_diery.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

namespace {
double zaokruhli(double v, int miesta)
{
    const double k = std::pow(10.0, miesta);
    return std::round(v * k) / k;
}
} // namespace

std::optional<double> _mnohouholnik_okolo(const std::vector<Usecka> &ciary, double x0, double y0)
{
    std::vector<std::pair<double, double>> konce;
    konce.reserve(ciary.size() * 2);
    for (const Usecka &c : ciary) {
        konce.emplace_back(c.x1, c.y1);
        konce.emplace_back(c.x2, c.y2);
    }
    std::set<double> kandidati;
    for (const auto &[x, y] : konce) {
        const double d = std::hypot(x - x0, y - y0);
        if (d > 0.001)
            kandidati.insert(zaokruhli(d, 2));
    }
    for (const double rho : kandidati) {
        std::set<double> smery;
        for (const auto &[x, y] : konce) {
            const double d = std::hypot(x - x0, y - y0);
            if (std::abs(d - rho) > 0.02 * rho + 0.001)
                continue;
            double a = std::atan2(y - y0, x - x0) * 180.0 / M_PI;
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360.0;
            a = zaokruhli(a, 1);
            if (a >= 360.0)
                a -= 360.0;
            smery.insert(a);
        }
        if (smery.size() < 8)
            continue;
        double medzera = 360.0 - *smery.rbegin() + *smery.begin();
        for (auto it = std::next(smery.begin()); it != smery.end(); ++it)
            medzera = std::max(medzera, *it - *std::prev(it));
        if (medzera < 60.0)
            return rho;
    }
    return std::nullopt;
}

} // namespace tekla_dxf
