#include "app/dwg_vstup.h"

#include "app/dwg_oda.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QFileInfo>

namespace dwg_vstup {

bool je_dwg(const QString &cesta)
{
    return cesta.toLower().endsWith(QLatin1String(".dwg"));
}

QString sprava_dwg_nepodporovane()
{
    return ui_preklad::tr(QStringLiteral(
        "DWG výkresy táto verzia neotvára — ulož výkres v CAD ako DXF (napr. AutoCAD: Uložiť ako → DXF)"));
}

QString dwg_na_dxf(const QString &path)
{
    if (!edicia::dwg_povolene())
        throw DwgNepodporovane(QFileInfo(path).fileName() + QStringLiteral(": ") + sprava_dwg_nepodporovane());
    return dwg_oda::dwg_na_dxf(path);
}

bool ukaz_chybu_prevodnika(QWidget *okno, const QString &text, const QString &poslat)
{
    if (!edicia::dwg_povolene())
        return false;
    if (!text.contains(dwg_oda::ODA_CHYBA))
        return false;
    dwg_oda::ukaz_chybu_oda(okno, text, poslat);
    return true;
}

} // namespace dwg_vstup
