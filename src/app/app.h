#pragma once
// The main module: the window-less diagnostics run and the program's constants.
#include <QString>
#include <QStringList>

namespace app {

// The product title.
inline const QString NAZOV = QStringLiteral("Dralquin Vodirezez — DXF → NC1");

// The diagnostics run: converts the drawings named in `subory` (options
// first) without a window and writes the summary `vystup`. Returns the exit
// status: 0 after a run (whatever happened to the drawings), 1 when the
// output argument names a drawing or NC1 file. Failures outside the handling
// of one drawing (writing the summary) are thrown to the caller.
int _kontrola(const QString &vystup, const QStringList &subory);

namespace detail {
// The drawing paths of the command line with folders expanded into their DXF
// files (sorted by name; subfolders too when `podpriecinky`).
QStringList vykresy(const QStringList &cesty, bool podpriecinky);
// Text of an NC1 file as written: Latin-1 ("?" for what it cannot hold), CR LF.
QByteArray nc1_bajty(const QString &text);
} // namespace detail

} // namespace app
