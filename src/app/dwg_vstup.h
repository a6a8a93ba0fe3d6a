#pragma once
// What happens to a DWG drawing in each edition: the sale edition refuses it
// before anything is started; the beta edition converts it to a temporary DXF
// file through the DWG converter program (dwg_oda).
#include "loading/dxf_poistka.h"

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace dwg_vstup {

// A known failure of converting or opening a drawing; its text is the whole
// message for the user. The loader's ChybaZlozitosti derives from it too.
using ChybaPrevodu = dxf_poistka::ChybaPrevodu;

// The edition does not open DWG drawings.
class DwgNepodporovane : public ChybaPrevodu
{
public:
    using ChybaPrevodu::ChybaPrevodu;
};

// The path ends in ".dwg" in any letter case.
bool je_dwg(const QString &cesta);
// "DWG výkresy táto verzia neotvára — …" in the interface language.
QString sprava_dwg_nepodporovane();
// The DXF file to read instead of the DWG at `path`; DwgNepodporovane in an
// edition without DWG, the converter's failures otherwise.
QString dwg_na_dxf(const QString &path);
// Shows the converter's own dialog for a run's error text that names a
// missing converter program; false (nothing shown) in every other case.
bool ukaz_chybu_prevodnika(QWidget *okno, const QString &text, const QString &poslat = QString());

} // namespace dwg_vstup
