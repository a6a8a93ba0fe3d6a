#pragma once
// Scale of a flat part drawing found from a drawn cross-section of the named
// profile (angle, I or H section, channel, square or rectangular hollow
// section), from the heights of the main views, and checked against the part
// length; the thickness of an equal angle named by its leg alone; and the
// catalogue root and toe radii and area of angles.
//
// Pure computation on drawing elements already in memory: no state, no files.
// A scale k is real millimetres per drawn unit (k = 5 is 1:5, k = 0.5 is 2:1).
// Nothing is guessed: sections that do not match, or disagree, give no scale
// and a Slovak reason that the callers pass on as a part note.
#include "core/profile_tables.h"
#include "core/profily_katalog.h"
#include "readers/common/plochy_prvky.h"

#include <QString>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace mierka_prierez {

using plochy_dxf::Prvok;
using plochy_dxf::Rozsah;
// The elements of one drawn view, in the order the edge geometry made them.
using Pohlad = std::vector<Prvok>;

// ------------------------------------------------------------ constants

// The standard drawing scales as k values, 20:1 ... 1:100 (1:6, 1:8 and 1:12.5
// are not standard here).
inline constexpr std::array<double, 20> STD_MIERKY{0.05, 0.1, 0.2, 0.25, 0.5, 1.0, 2.0,
                                                   2.5,  3.0, 4.0, 5.0,  10.0, 15.0, 20.0,
                                                   25.0, 30.0, 40.0, 50.0, 75.0, 100.0};
inline constexpr double TOL_REL = 0.005;     // relative deviation of one measurement
inline constexpr double TOL_ABS = 0.0015;    // noise of a written coordinate, drawn units
inline constexpr double TOL_SNAP = 0.002;    // snapping to a standard scale
inline constexpr double TOL_PLOCHA = 0.015;  // scale implied by the outline area
inline constexpr int MAX_PRVKOV = 160;       // largest view examined as a section
inline constexpr double REZ_RAMENA = 0.65;   // cut across an angle leg, from the heel
inline constexpr double REZ_PASNICE = 0.2;   // cut across I flanges, from the box edge

// Corrections of catalogue radii of angles: (longer leg, shorter leg, t) -> (r1, r2).
struct OpravaPolomerov
{
    double a, b, t, r1, r2;
};
inline constexpr std::array<OpravaPolomerov, 2> L_POLOMERY_OPRAVY{{
    {60.0, 30.0, 5.0, 6.0, 3.0},
    {60.0, 30.0, 7.0, 6.0, 3.0},
}};

// ------------------------------------------------------------ records

struct Bod
{
    double x = 0.0, y = 0.0;
    bool operator==(const Bod &) const = default;
};
// A closed polygon; the edge from the last point back to the first is implicit.
using Polygon = std::vector<Bod>;

// One measured feature: a label, its drawn size and catalogue size / drawn size.
struct Meranie
{
    QString nazov;
    double hodnota = 0.0;
    double k = 0.0;
    bool operator==(const Meranie &) const = default;
};

// The accepted match of one drawn section.
struct Zhoda
{
    double k = 0.0;
    bool bezna = false;
    std::vector<Meranie> merania;
    double odchylka = 0.0;
    QString popis;
    bool operator==(const Zhoda &) const = default;
};

// One drawn cross-section of a view: loops with the outer outline first, the
// outer box, the net area and the radii of all arcs (ascending).
struct Prierez
{
    int pohlad = 0;
    std::vector<Polygon> slucky;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double plocha = 0.0;
    std::vector<double> polomery;

    double W() const { return x1 - x0; }
    double H() const { return y1 - y0; }
    bool operator==(const Prierez &) const = default;
};
QString text(const Prierez &p);

// A section measured as an angle: box width and height, the thickness of the
// leg along x and of the leg along y (drawn units).
struct Uholnik
{
    double W = 0.0, H = 0.0, tx = 0.0, ty = 0.0;
    bool operator==(const Uholnik &) const = default;
};

// Root radius, toe radius (mm) and area (mm²) of a catalogue angle.
struct KatalogUholnika
{
    std::optional<double> r1, r2, plocha;
    bool operator==(const KatalogUholnika &) const = default;
};

// Result of the scale from the drawn sections; `nasiel` tells whether any view
// qualified as a section of the profile's kind.
struct MierkaPrierezu
{
    std::optional<double> k;
    QString popis;
    QString dovod;
    bool nasiel = false;
    bool operator==(const MierkaPrierezu &) const = default;
};

// Result of the scale finders: scale, method text, reason (empty reason without
// a scale means the method does not apply).
struct Mierka
{
    std::optional<double> k;
    QString popis;
    QString dovod;
    bool operator==(const Mierka &) const = default;
};

// Thickness of an equal angle and the match that gave it, or a reason.
struct HrubkaUholnika
{
    std::optional<double> t;
    std::optional<Zhoda> zhoda;
    QString dovod;
};

using Rozsahy = std::optional<std::vector<Rozsah>>;
using profily_katalog::section_tuple;

// ------------------------------------------------------------ scale values

// The scale snapped to the nearest standard scale within TOL_SNAP, and whether it was.
std::pair<double, bool> zaokruhli_mierku(double k);
// "1:5" for a reduction, "2:1" for an enlargement (k > 0).
QString text_mierky(double k);

// ------------------------------------------------------------ sections

std::optional<Prierez> prierez_zo_pohladu(const Pohlad &prvky, int pohlad = 0);
std::vector<Prierez> prierezy_pohladov(const std::vector<Pohlad> &sk);

// ------------------------------------------------------------ catalogue

std::optional<KatalogUholnika> katalog_uholnika(double a, double b, double t);
std::vector<double> hrubky_rovnoramenneho(double a);
std::optional<profile_tables::Profil> katalog_profilu(const QString &nazov);
// Hands katalog_uholnika to the part record's angle root-radius look-up.
void pripoj_katalog_uholnika();

// ------------------------------------------------------------ matchers

std::optional<Uholnik> meraj_uholnik(const Prierez &p);
std::optional<Zhoda> zhoda_uholnika(const Prierez &p, double a, double b, double t);
std::optional<Zhoda> zhoda_i(const Prierez &p, double h, double b, double tw, double tf,
                             std::optional<double> plocha_kat);
std::optional<Zhoda> zhoda_u(const Prierez &p, double h, double b, double tw,
                             std::optional<double> plocha_kat);
std::optional<Zhoda> zhoda_dutej(const Prierez &p, double a, double b, double t,
                                 std::optional<double> plocha_kat);

// ------------------------------------------------------------ scale finders

MierkaPrierezu mierka_z_prierezu(const std::vector<Pohlad> &sk, const section_tuple &pr,
                                 const Rozsahy &rozsahy = std::nullopt);
std::pair<bool, QString> vysky_pohladov_sedia(const Rozsahy &rozsahy, const std::set<int> &vynechat,
                                              double k, const std::vector<double> &rozmery);
Mierka mierka_z_pohladov(const std::vector<Pohlad> &sk, const Rozsahy &rozsahy,
                         const section_tuple &pr);
Mierka mierka_z_profilu(const std::vector<Pohlad> &sk, const Rozsahy &rozsahy,
                        const section_tuple &pr, std::optional<double> dlzka = std::nullopt);
HrubkaUholnika hrubka_uholnika_z_prierezu(const std::vector<Pohlad> &sk, double a,
                                          std::optional<double> mierka, const Rozsahy &rozsahy);

// Building blocks, reachable for tests.
namespace detail {
double _tol(double hodnota);
std::optional<Zhoda> _vyhodnot(const std::vector<Meranie> &merania,
                               std::optional<double> plocha_k = std::nullopt, int min_merani = 3);

std::pair<Bod, Bod> _koncove(const Prvok &g);
QString _lt(const Prvok &g);
struct Uzly
{
    std::vector<Bod> uzly;
    std::vector<int> idx;
};
Uzly _uzly(const std::vector<Bod> &body, double eps);
// A loop: (element index, walked from end 0 to end 1) in walking order.
using Slucka = std::vector<std::pair<int, bool>>;
std::optional<std::vector<Slucka>> _slucky(const Pohlad &prvky, double eps);
std::vector<Bod> _body_oblukov(const Prvok &g, bool vpred);
Polygon _body_slucky(const Pohlad &prvky, const Slucka &slucka);

double _plocha(const Polygon &body);
std::vector<std::pair<double, double>> _tetivy(const std::vector<Polygon> &slucky, bool os_x,
                                               double c);

bool _tabulka();
QString _cislo(double x);
bool _zhoda_radii(const std::vector<double> &polomery, std::optional<double> r1,
                  std::optional<double> r2, double k0, std::vector<Meranie> &merania);

double _vzdialenost_od_obrysu(const Polygon &body, double x, double y);
bool _hrana_je_obrys(const Polygon &body, Bod a, Bod b, double tol);
std::optional<std::pair<double, double>> _jeden_usek(const std::vector<Polygon> &slucky, bool os_x,
                                                     double c);
std::optional<Zhoda> _zhoda_profilu(const Prierez &p, const QString &code, double h, double b,
                                    double tw, double tf, const QString &nazov);
std::vector<double> _urovne_pohladu(const Pohlad &prvky, const Rozsah &r);
} // namespace detail

} // namespace mierka_prierez
