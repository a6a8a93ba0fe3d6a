#pragma once
// Helpers of the tests that run generated Tekla sheets through the whole
// conversion: the sheet's path and a part by its position.
#include "part/dxf_diery.h"

#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

inline QString vykres(const char *meno)
{
    return QStringLiteral(TEKLA_VYKRESY "/") + QLatin1String(meno);
}

inline const dxf_diery::Vysledok &pozicia(const std::vector<dxf_diery::Vysledok> &d, const char *poz)
{
    for (const dxf_diery::Vysledok &r : d)
        if (r.pozicia == QLatin1String(poz))
            return r;
    throw std::runtime_error(std::string("position missing: ") + poz);
}
