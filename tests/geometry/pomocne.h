#pragma once
// Shared helpers of the outline tests: printing for failure messages and
// tolerant comparison of outlines.
#include "geometry/rezy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

namespace rezy {

inline void PrintTo(const BodObrysu &b, std::ostream *os)
{
    *os << "(" << b.x << ", " << b.y << ", " << b.r;
    if (b.ukos)
        *os << ", ukos " << *b.ukos;
    *os << ")";
}
inline void PrintTo(const Usecka &s, std::ostream *os)
{
    *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}
inline void PrintTo(const Bod &b, std::ostream *os)
{
    *os << "(" << b.x << ", " << b.y << ")";
}

} // namespace rezy

namespace test_pomoc {

using namespace rezy;

inline BodObrysu B(double x, double y, double r = 0.0)
{
    return BodObrysu{x, y, r, std::nullopt};
}
inline BodObrysu BU(double x, double y, double r, double ukos)
{
    return BodObrysu{x, y, r, ukos};
}

// Closed polygon of straight lines through the given corners.
inline std::vector<Usecka> mnohouholnik(const std::vector<Bod> &rohy)
{
    std::vector<Usecka> out;
    for (size_t i = 0; i < rohy.size(); ++i) {
        const Bod a = rohy[i], c = rohy[(i + 1) % rohy.size()];
        out.push_back(Usecka{a.x, a.y, c.x, c.y});
    }
    return out;
}

inline ::testing::AssertionResult rovnake_obrysy(const Obrys &skut, const Obrys &ocak, double eps = 1e-6)
{
    auto text = [](const Obrys &o) {
        std::ostringstream os;
        for (const BodObrysu &b : o) {
            rezy::PrintTo(b, &os);
            os << " ";
        }
        return os.str();
    };
    bool ok = skut.size() == ocak.size();
    for (size_t i = 0; ok && i < skut.size(); ++i) {
        const BodObrysu &a = skut[i], &b = ocak[i];
        ok = std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.r - b.r) <= eps &&
             a.ukos.has_value() == b.ukos.has_value() && (!a.ukos || std::abs(*a.ukos - *b.ukos) <= eps);
    }
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual:   " << text(skut) << "\n  expected: " << text(ocak);
}

} // namespace test_pomoc
