#pragma once
// The profile of a bent plate read from its drawn section: the two surface
// lines of every leg, the bends (sharp corners or arcs drawn as chords) and
// one short line across the thickness at each free end. Everything is in the
// drawing units of the segments handed in.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace ohyb_plech {

struct Bod
{
    double x = 0.0, y = 0.0;
    bool operator==(const Bod &) const = default;
};

// One bend, in order along the section.
struct OhybRezu
{
    double uhol = 0.0; // degrees, never negative
    int znam = 1;      // +1 when chain A turns counter-clockwise here
    double r_in = 0.0; // inner radius, 0 for a sharp corner
    bool ostry = true;
    QString vnutorna; // "A" or "B": the surface with the smaller radius
};

// One leg: its centre line and the stretch of the developed width it takes.
struct Rameno
{
    Bod od;
    Bod do_;
    std::pair<double, double> dev;
};

struct Profil
{
    std::vector<Bod> A, B;
    std::vector<double> dlzky;
    std::vector<OhybRezu> ohyby;
    std::vector<double> obluky;
    double sirka = 0.0;
    std::vector<double> poloha;
    std::vector<Rameno> ramena;
    std::vector<std::pair<int, int>> priecky;
    std::vector<Bod> uzly;
};

using Seg4 = std::array<double, 4>;

// The profile of the section drawn by segs (x1, y1, x2, y2), t the plate
// thickness in drawing units; nothing when the lines are not such a section.
std::optional<Profil> profil_rezu(const std::vector<Seg4> &segs, double t, double tol = 0.02);

namespace detail {
// Segments split where an end point of another segment lies on them.
std::vector<Seg4> _rozdel_t(const std::vector<Seg4> &segs, double tol);
// Bend groups (first vertex, last vertex, total turn in degrees) of a chain.
struct Skupina
{
    int i_od = 0, i_do = 0;
    double otocenie = 0.0;
};
std::vector<Skupina> skupiny(const std::vector<Bod> &P, double t);
// Centre and radius of the bend spanning vertices i0..i1 of P.
std::optional<std::pair<Bod, double>> stred(const std::vector<Bod> &P, int i0, int i1);
} // namespace detail

} // namespace ohyb_plech
