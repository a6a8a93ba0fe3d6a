#pragma once
// The table of standard rolled steel sections (mass per metre, area, dimensions)
// and the canonical key that makes every common spelling of a designation find
// its row: "IPE A 200" = "IPEA200" = "IPE200A", "HE 200 A" = "HEA200" = "IPBl 200",
// "UNP 100" = "UPN100" = "U 100", "L 80x8" = "L80x80x8" = "L 80/80/8".
// The key serves only for look-up and comparison; a part keeps the designation
// it was given. No Qt GUI dependency: usable without a window.
#include "core/profile_tables_data.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace profile_tables {

// One standard section; an immutable value (fields in table column order).
struct Profil
{
    QString series;           // "IPEA", "HEB", "UPN", "L", "ISMB", "JISH" ...
    QString designation;      // as the standard writes it: "IPE A 200", "HE 200 A", "L 80x80x8"
    QString norma;            // "EN 10365", "EN 10056-1", "IS 808", ...
    double h = 0.0;           // mm; an angle's first leg
    double b = 0.0;           // mm; an angle's second leg
    std::optional<double> tw; // mm; an angle's leg thickness
    std::optional<double> tf; // mm; an angle's leg thickness again
    std::optional<double> r1; // root radius, mm
    std::optional<double> r2; // toe radius, mm
    // Area and mass are absent only for rows whose source data lack them: such a
    // row gives dimensions but never a weight.
    std::optional<double> A_cm2; // cross-section area, cm²
    std::optional<double> kg_m;  // mass per metre, kg/m

    bool operator==(const Profil &) const = default;
};
size_t qHash(const Profil &p, size_t seed = 0);

// The series whose table height and width Part "profile dimensions" trusts before
// its own fallback table (I, H and U series; not T, L, IS 808 nor JIS).
const QSet<QString> &SERIE_S_ROZMERMI();

// kg/m per lb/ft.
inline constexpr double LB_FT_NA_KG_M = 1.48816394;

// Canonical key of a designation; empty for an empty or blank name.
QString kluc(const QString &name);
// The section that the designation names, under any common spelling; no value
// when the table does not hold it (or the build lacks the table).
std::optional<Profil> najdi(const QString &name);
// All sections in table order; the same sequence on every call; empty exactly
// when the build has no section table.
const std::vector<Profil> &vsetky();
// Sections grouped by series, series in table order, each list in table order.
std::vector<std::pair<QString, std::vector<Profil>>> serie();

// The nominal mass written in a designation ("UB 305x165x40" -> 40,
// "HD 400 x 187" -> 187, "W12x26" -> 38.69 from lb/ft); no value when the
// designation carries none.
std::optional<double> hmotnost_z_oznacenia(const QString &name);

namespace detail {
// Normal form of a number inside a key: "200.0" -> "200", "4,50" -> "4.5".
QString cislo(const QString &t);
// Every key under which a section is found, first its own designation's key.
QStringList kluce_profilu(const Profil &p);

struct Index
{
    QHash<QString, int> mapa; // key -> position in vsetky
    std::vector<Profil> vsetky;
};
// The index over the given rows (the first row to claim a key keeps it).
Index postav_index(std::span<const profile_tables_data::RiadokDat> riadky);

// For tests of callers: while set, the module behaves as a build without the
// section table (vsetky empty, najdi finds nothing).
void skry_tabulku(bool skry);
} // namespace detail

} // namespace profile_tables
