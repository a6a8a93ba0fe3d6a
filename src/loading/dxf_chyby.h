#pragma once
// Plain sentences for drawings that make the DXF library fail: not a DXF file,
// a reference to a missing block, a missing table entry, damaged structure.
// Callers show the sentence as the drawing's error; for any other error they
// get nothing and report it their own way.
#include <QString>

#include <exception>
#include <optional>

namespace dxf_chyby {

// Is the error a fault of the drawing (the DXF library's error family, or a
// file that is not a DXF file)? A missing or unreadable file is not.
bool je_chyba_vykresu(const std::exception &exc);
// Does the error say that the file is no DXF drawing at all?
bool je_nie_dxf(const std::exception &exc);
// The user's message for a drawing error, nothing for any other error.
// `nazov`: the drawing's path or name (only its last component is shown).
std::optional<QString> sprava_poskodeny(const QString &nazov, const std::exception &exc);

// Short name of the kind of an error ("DXFStructureError", ...), as the
// messages and the repair warning of the loader show it.
QString druh_chyby(const std::exception &exc);

} // namespace dxf_chyby
