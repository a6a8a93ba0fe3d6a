#pragma once
// Thread and countersink knowledge behind the manual hole edits: the thread
// standards and sizes a user can choose (nominal and tap-drill diameters), the
// designation of a thread derived from what an NC1 hole line carries (only the
// nominal diameter and the left-hand flag), the threads that fit a drawn hole
// and a proposed countersink. No state: constant tables and pure functions.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zavity {

// One size of a thread standard: designation, nominal diameter, tap drill (mm).
struct Riadok
{
    QString nazov;
    double menovity = 0.0;
    double vrtak = 0.0;
    bool operator==(const Riadok &) const = default;
};

struct Norma
{
    QString kod;
    std::vector<Riadok> riadky;
};

// The thread tables in their fixed order: M, MF, G, R, NPT, UNC, UNF; rows in
// ascending nominal diameter. Proposals come out in this order.
const std::vector<Norma> &NORMY();
// Rows of one norm code; nullptr for a code that is not in the table.
const std::vector<Riadok> *riadky(const QString &norma);

// Label of each norm code, in the order of NORMY.
struct PopisNormy
{
    QString kod;
    QString popis;
};
const std::vector<PopisNormy> &POPIS_NORIEM();

// Metric countersunk screw sizes the countersink proposal considers, ascending.
inline constexpr std::array<double, 11> SKRUTKY{3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24};

// Designation of a thread from its nominal diameter: whole millimetres name a
// coarse metric thread, else the first G, NPT or UNC row within 0.02 mm, else
// "závit Ø<d>"; " LH" appended for a left-hand thread; empty for d <= 0.
QString nazov(double d, bool lavy = false);

struct Navrh
{
    QString norma;
    QString nazov;
    double menovity = 0.0;
    bool operator==(const Navrh &) const = default;
};
// Threads that fit a drawn hole: rows whose nominal diameter is within 0.05 mm
// (strictly) come first, then rows whose tap drill is within 0.5 mm (inclusive),
// each group in table order.
std::vector<Navrh> navrhy(double d_diery);

struct NavrhZahlbenia
{
    double D = 0.0; // diameter at the surface
    double t = 0.0; // depth
    bool operator==(const NavrhZahlbenia &) const = default;
};
// Proposed conical countersink for a hole: the head of the countersunk screw
// whose through hole it is, else twice the hole; depth from the angle (0 for
// an angle outside (0, 180)).
NavrhZahlbenia zahlbenie_navrh(double d_diery, double uhol = 90.0);

// The first row of norm `norma` whose designation is exactly `nazov_`.
std::optional<Riadok> najdi(const QString &norma, const QString &nazov_);

} // namespace zavity
