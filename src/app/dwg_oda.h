#pragma once
// The DWG converter of the beta edition: runs the ODA File Converter program
// (its path from the setting "dwg_prevodnik", else found on the PATH) on a
// copy of the DWG file in a temporary folder and returns the DXF it writes.
// The program gets an argument list, never a shell line, and a time limit.
// The temporary folders live until the program ends (the parts' drawing
// views may read their DXF again).
#include <QString>
#include <QStringList>

class QWidget;

namespace dwg_oda {

// The part of a failure text that says the converter program is missing.
extern const QString ODA_CHYBA;
// Where the converter program can be downloaded.
extern const QString ODKAZ_STIAHNUT;
// Time limit of one conversion.
inline constexpr int LIMIT_MS = 120000;

// Converts with the configured program; throws dxf_poistka::ChybaPrevodu.
QString dwg_na_dxf(const QString &path);
// The dialog for a missing converter program, with the offer to download it.
void ukaz_chybu_oda(QWidget *okno, const QString &text, const QString &poslat);

namespace detail {
// The program to run: the setting when it names an existing file, else the
// program found on the PATH; empty when there is none.
QString program(const QString &nastavene);
// The argument list for converting `vstup_dir` into `vystup_dir`.
QStringList argumenty(const QString &vstup_dir, const QString &vystup_dir);
// One conversion with a given program and time limit.
QString preved(const QString &path, const QString &program, int limit_ms);
} // namespace detail

} // namespace dwg_oda
