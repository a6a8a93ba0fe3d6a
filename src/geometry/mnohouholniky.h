#pragma once
// A point of the plane and helpers for closed point lists (the last point
// repeats the first).
#include <vector>

namespace rezy {

struct Bod
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Bod &) const = default;
};

// Signed area (counter-clockwise positive) of a closed point list, without closing term.
double plocha_obrysu(const std::vector<Bod> &pts);
// Segments ab and cd cross at a point inside both.
bool pretina(Bod a, Bod b, Bod c, Bod d);
// Point inside a closed point list (crossing count towards +x).
bool vo_vnutri(const std::vector<Bod> &pts, double x, double y);
double vzdialenost_od_useku(double px, double py, Bod a, Bod b);

} // namespace rezy
