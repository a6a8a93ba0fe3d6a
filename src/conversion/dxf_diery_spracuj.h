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
// Readers join the dispatcher as objects of the reader list (citatelia.h),
// asked in the list's order. Runs on the caller's thread; holds the
// document's lock while it tests or changes the document.
#include "conversion/citatelia.h"
#include "dxf/dxf.h"
#include "part/dxf_diery.h"

#include <QString>
#include <vector>

namespace dxf_diery {

// Prefix of the self-check's findings in the message lists.
extern const QString SAMOKONTROLA;
// The info sentence of parts read from a drawing drawn entirely in blocks.
extern const QString ROZLOZENA_KRESBA;
inline constexpr int PRECHODY_ROZLOZENIA = 3;

Diely _spracuj(const QString &path, const Nastavenia &n);
Diely _bez_dielov(const QString &path, dxf::Document &doc, const Nastavenia &n);
int _proxy_objekty(const dxf::Document &doc);

// The public entry: read and finish. Exceptions of the loader and the readers
// reach the caller.
Diely spracuj(const QString &path, const Nastavenia &n);
// The same with the default settings.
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
