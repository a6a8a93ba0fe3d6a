#pragma once
// Geometry of one NC1 contour as it is drawn: the rows that are outline
// points, the orientation factor for the signed radii, the points of one
// straight or arc edge, and recognition of a whole circle.
#include "services/dstv_draw/model.h"

#include <optional>
#include <utility>
#include <vector>

namespace dstv_draw::obrys {

using Bod = std::pair<double, double>;

// The rows that are outline points: all but the corner-relief rows ("t", "w").
std::vector<model::ContourPoint> body_obrysu(const model::Contour &c);
// +1 for a counter-clockwise AK contour (or one of no area), -1 for a
// clockwise one; always +1 for a cut-out, whose radii have a fixed sense.
double smer_obrysu(const model::Contour &c);
// The points of the edge a -> b after a, ending at b: b alone for a straight
// edge, else n points of the shorter arc of radius |r| (r > 0 counter-clockwise;
// a radius under half the chord becomes half the chord).
std::vector<Bod> oblukove_body(double ax, double ay, double bx, double by, double r, int n = 16);
// The closed polyline of a contour (first point not repeated at the end).
std::vector<Bod> polyline(const model::Contour &c, int n = 16);
// (centre x, centre y, diameter), each to 0.01, when the contour is one whole circle.
struct Kruh
{
    double x, y, d;
    bool operator==(const Kruh &) const = default;
};
std::optional<Kruh> kruh_obrysu(const model::Contour &c);

} // namespace dstv_draw::obrys
