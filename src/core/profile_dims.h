#pragma once
// Height and width of a section named in any usual form, and the rewriting of
// old or suffixed designations into the common notation for look-ups
// ("IPBl 200" -> "HEA 200", "HE 200 A" -> "HEA200"). A part keeps its own name.
#include <QString>
#include <optional>
#include <utility>

namespace profile_dims {

// Old or suffixed designation in the common notation, in capitals; channels are
// written UNP here (the weight table of the weight service uses that spelling).
QString prepis_oznacenie(const QString &name);

// (h, b) in mm: from the section table for the I, H and U series, otherwise
// from a small fallback table; no value for an unknown name.
std::optional<std::pair<double, double>> get_profile_dims_from_name(const QString &profile_name);
std::optional<double> get_profile_height(const QString &profile_name);
// A rough height for a section no table knows: the first whole number of its name.
std::optional<double> estimate_height_from_name(const QString &profile_name);

namespace detail {
// Look-up name: capitals, no whitespace.
QString normalize_profile_name(const QString &name);
} // namespace detail

} // namespace profile_dims
