#pragma once
// Parts built from profile dimensions alone, for parts whose NC1 outlines are
// missing or cannot be trusted: straight outlines per face, ends slanted by
// the cut angles. Pure functions.
#include "services/dstv_draw/model.h"

#include <QString>
#include <vector>

namespace dstv_draw::fallback {

// DSTV type code guessed from a profile name; "B" when no pattern fits.
QString infer_type_code(const QString &profile_name);

// Part with one closed AK outline of five points per face of the inferred
// type; no outlines (and one warning) when the length or the height is unknown.
// Only the first four angles are used; a quantity of 0 counts as 1 and a
// fractional one is truncated.
model::Part part_from_dims(const QString &profile_name, double length, double h, double b,
                           const std::vector<double> &angles = {}, double quantity = 1);

// Part of type "SO" with one rectangle of length x height on face v.
model::Part part_simple_rect(const QString &profile_name, double length, double h, double b = 0.0,
                             double quantity = 1);

namespace detail {
// How far the top edge of a face (y = width) is shifted along x against its
// bottom edge at an end cut under angle_deg; 0 for a square end.
double shear(double angle_deg, double width);
} // namespace detail

} // namespace dstv_draw::fallback
