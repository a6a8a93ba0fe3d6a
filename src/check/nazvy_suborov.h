#pragma once
// The rules for the names of NC1 files and of the folders named after drawings.
#include <QString>
#include <QStringList>

namespace samokontrola {

// Text reduced to ASCII: NFKD, combining marks and every other non-ASCII character dropped.
QString ascii_text(const QString &s);
// File name of an NC1 file from its parts (position mark, ...), with ".nc1".
// Never a Windows device name, never a path, no control characters, at most
// NAZOV_MAX characters (a longer name is shortened and keeps a checksum of
// the whole so that distinct parts stay distinct).
QString nazov_suboru(const QStringList &casti);
inline constexpr int NAZOV_MAX = 255;
// Name of a folder named after a drawing (its file name without extension),
// by the same rules: never "." or "..", never a path, no control characters.
QString nazov_priecinka(const QString &meno);

} // namespace samokontrola
