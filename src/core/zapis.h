#pragma once
// Writing of whole output files (NC1 files, reports, exports): all or
// nothing. The new content goes into a temporary file beside the target and
// replaces the target only when every byte was written; a failed write leaves
// the old file as it was and names the operating system's reason. A symbolic
// link at the target is replaced, never followed.
#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace zapis {

// A file that could not be written; what() is the message (UTF-8), `dovod`
// the operating system's reason.
class ChybaZapisu : public std::runtime_error
{
public:
    ChybaZapisu(const QString &cesta_, const QString &dovod_);
    QString cesta;
    QString dovod;
};

// Writes `obsah` as the whole file `cesta`. Throws ChybaZapisu.
void zapis_subor(const QString &cesta, const QByteArray &obsah);

} // namespace zapis
