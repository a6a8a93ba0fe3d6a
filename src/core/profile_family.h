#pragma once
// The simple profile families (round and square bar, threaded rod, tube,
// hollow section, flat bar, plate, grating, fastener) told from a designation
// as written, and their weight per metre computed from the dimensions in it.
// Rolled sections with tables (HEA, IPE, UNP, L ...) belong to no family here.
#include <QString>
#include <optional>

namespace profile_family {

// A weight per metre and where it came from: "table", "formula" or "unknown"
// (a value with "unknown" must never be used to check a weight).
struct Hmotnost
{
    double kg_m = 0.0;
    QString zdroj;

    bool operator==(const Hmotnost &) const = default;
};

// kg per mm² of cross-section and metre of length (steel of 7850 kg/m³).
inline constexpr double HUSTOTA_KG_MM2_M = 0.00785;

// Family key "RD", "SQ", "MR", "CHS", "SHS", "RHS", "FL", "PL", "GRATING",
// "FASTENER", or no value. dstv_code is the part's DSTV type code when known.
std::optional<QString> rodina(const QString &name, const std::optional<QString> &dstv_code = std::nullopt);
// Diameter written in a round-bar designation.
std::optional<double> priemer_gulatiny(const QString &name);
// Area in mm² of a hollow section a x b with wall t and rounded corners
// (EN 10219-2 radii when cold-formed, EN 10210-2 when hot-finished).
double plocha_jakla_mm2(double a, double b, double t, bool za_studena = true);
// Weight per metre (source "formula") of a designation of these families.
std::optional<Hmotnost> kg_m(const QString &name, const std::optional<QString> &dstv_code = std::nullopt);
// One key for all spellings of one round bar: "RD|20", "RD|20.5".
std::optional<QString> kanonicky_kluc_gulatiny(const QString &name);
// False for gratings and fasteners (not cut on the saw), true otherwise.
bool je_rezatelny(const QString &name, const std::optional<QString> &dstv_code = std::nullopt);

namespace detail {
// A captured dimension, decimal comma allowed; throws std::invalid_argument
// on a text that is not a number.
double f(const QString &s);
} // namespace detail

} // namespace profile_family
