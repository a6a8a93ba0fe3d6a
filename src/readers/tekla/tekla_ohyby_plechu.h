#pragma once
// Bent plates of Tekla drawings: a plate drawn bent (section and leg view)
// becomes one developed view with the bend list in the part record; a plate
// also drawn unfolded is read from its unfolded view; a flat bar bent across
// its length becomes a rectangle of its developed length.
//
// The readers answer alike: nothing (not such a plate, the record is
// unchanged), an empty list (a "— ručne" sentence was written to
// `kontrola`), or a list holding the developed view.
#include "geometry/ohyb_plech.h"
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

using Pohlady = std::vector<TPohladPtr>;

// ---- plate drawn bent
std::optional<Pohlady> _ohyb_plechu(dxf_diery::Vysledok &r, const Pohlady &vs, std::optional<double> mierka);

// ---- plates also drawn unfolded, flat bars, view lines
std::optional<Pohlady> _rozvinuty_plech(dxf_diery::Vysledok &r, const Pohlady &vs, std::optional<double> mierka);
// Bend lines of one view: (drawn y of horizontal ones, drawn x of vertical ones).
std::pair<std::vector<double>, std::vector<double>> _ciary_ohybu(const TPohlad &tv);
// Full segments of a view with its arcs (and arc-end chords) cut into chords.
// Arcs of radius 0 are left out.
std::vector<Seg> _plne_s_oblukmi(const TPohlad &tv, double krok);
std::optional<Pohlady> _ohyb_obdlznik(dxf_diery::Vysledok &r, const Pohlady &vs, int i_s, double sS,
                                      const ohyb_plech::Profil &pr, double W);

// A point of an end-cut outline: drawn x, y, end "L"/"R", surface offset.
struct BodKonca
{
    double x = 0.0, y = 0.0;
    QString koniec;
    double ods = 0.0;
};
// One offset per outline edge (the last edge closes the outline).
std::vector<double> _ukos_rezu_ohybu(const std::vector<BodKonca> &bod);
// Whether two edges of a closed outline that share no point cross.
bool _obrys_sa_krizi(const std::vector<BodKonca> &bod);

// ---- helpers of the bent plate reader
// Holes in an edge-on strip lo..hi: (axis x, half size along), or nothing.
std::optional<std::vector<std::pair<double, double>>> _diery_v_pase(const std::vector<Usecka> &ciary, double lo,
                                                                    double hi);
// For each hole group of F the index of its partner in S, only when both
// views list the same ids in the same order.
std::optional<std::vector<int>> _par_skupin(const TPohlad &F, const TPohlad &S);

// A whole leg: (lo, hi, ya, yb, da, db, ux); ux only meaningful in cele_x.
struct CeleRameno
{
    double lo = 0.0, hi = 0.0, ya = 0.0, yb = 0.0, da = 0.0, db = 0.0, ux = 0.0;
};
struct RamenoSkupiny
{
    int rameno = 0; // index into cele_x
    std::optional<std::vector<std::pair<double, double>>> diery;
};
std::optional<RamenoSkupiny> _rameno_skupiny(const TPohlad &F, const TPohlad &S, int i_bb,
                                             const std::vector<CeleRameno> &cele_x, double t_k);

// A strip of a leg horizontal in the section.
struct Pas
{
    double lo = 0.0, hi = 0.0;
    ohyb_plech::Rameno rm;
};
struct DieraZHrany
{
    double x = 0.0, dev = 0.0, e_poz = 0.0, e_nap = 0.0;
};
struct DieryZHrany
{
    std::vector<DieraZHrany> diery;
    std::vector<int> pouz;
    std::optional<QString> chyba;
};
DieryZHrany _diery_z_hrany(const TPohlad &F, const TPohlad &S, const std::vector<int> &z_hrany,
                           const std::vector<Pas> &pasy, double sS);

} // namespace tekla_dxf

namespace tekla_dxf {
struct Stroj;
// Engine phase for plates of Tekla drawings: a plate drawn also unfolded or
// drawn bent replaces the views by its developed view (and the plate width by
// the developed one). False when the part is left to be finished by hand.
bool faza_ohyby(Stroj &st);
} // namespace tekla_dxf
