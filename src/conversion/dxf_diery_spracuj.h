#pragma once
// Drawing dispatch: from a drawing file to its finished part records.
//
// spracuj() reads a drawing through the dispatcher (_spracuj), which picks the
// reader by the traces of the producing program, falls back through further
// readers and the explosion of block references, and answers a drawing that
// nothing reads with one refusal record; then it finishes every record
// (accessories, repair warning, countersink notes, symmetric U and I parts,
// substitution and catalogue notes, angle radii, the NC1 self-check).
//
// Readers join the dispatcher through the table of readers (Citatelia): each
// slot holds the test and the reading of one reader, in the dispatcher's fixed
// order; an empty slot is a reader this build does not have, and it is not
// asked. Runs on the caller's thread; holds the document's lock while it
// tests or changes the document.
#include "dxf/dxf.h"
#include "part/dxf_diery.h"

#include <QString>
#include <functional>
#include <vector>

namespace dxf_diery {

using Diely = std::vector<Vysledok>;

struct Citatelia
{
    // 1. BOCAD-3D sheet
    std::function<bool(const dxf::Document &)> je_bocad;
    std::function<Diely(const QString &)> bocad;
    // 2. Tekla drawing exported through DWG: its anonymous blocks get names
    std::function<bool(const dxf::Document &)> je_tekla_anonym;
    std::function<void(dxf::Document &)> pomenuj_tekla_anonym;
    // 3. Tekla DXF export
    std::function<bool(const dxf::Document &)> je_tekla;
    std::function<Diely(const QString &)> tekla;
    // 4. flat drawing (its test is plochy_dxf::je_plochy)
    std::function<Diely(const QString &)> plochy;
    // 5. HiCAD part sheet
    std::function<Diely(const QString &, dxf::Document &)> hicad;
    // Fallbacks, in order: burn-out files, exploded Tekla part lists,
    // Advance Steel assemblies.
    std::function<Diely(const QString &, dxf::Document &)> vypalky;
    std::function<Diely(const QString &, dxf::Document &)> tekla_zoznam;
    std::function<Diely(const QString &, dxf::Document &)> advance_zostava;
};

// The readers of this build (a copy; set at start, before any drawing).
Citatelia citatelia();
void nastav_citatelov(const Citatelia &c);

// Prefix of the self-check's findings in the message lists.
extern const QString SAMOKONTROLA;
// The info sentence of parts read from a drawing drawn entirely in blocks.
extern const QString ROZLOZENA_KRESBA;
inline constexpr int PRECHODY_ROZLOZENIA = 3;

Diely _spracuj(const QString &path);
Diely _bez_dielov(const QString &path, dxf::Document &doc);
int _proxy_objekty(const dxf::Document &doc);

// The public entry: read and finish. Exceptions of the loader and the readers
// reach the caller.
Diely spracuj(const QString &path);

// Whether the producing program of the loaded drawing is HiCAD; false on any
// error.
bool je_hicad(const QString &path);

// Orientation-free U and I parts: turn the flange / front-view warning into
// information where turning the piece over gives the same piece.
bool _obdlznik(const Obrys &body);
void _pasnica_je_jedno(Vysledok &r);
void _strana_u_je_jedno(Vysledok &r);

// Countersink and thread notes of the drawing that no reader took over.
void _zahlbenie_mimo_tekly(const QString &path, Diely &out);

namespace detail {
// A failure as the self-check's error sentence names it: its type name and
// its message in single quotes, "Typ('sprava')" (empty parentheses without a
// message).
QString opis_chyby(const std::exception &e);
} // namespace detail

} // namespace dxf_diery
