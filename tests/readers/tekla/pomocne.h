#pragma once
// Shared helpers of the Tekla reader tests: the generated sheets and
// readable QString values in failures.
#include "dxf/entities/document.h"
#include "dxf/entities/reader.h"

#include <QString>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

inline QString vykres(const char *meno)
{
    return QStringLiteral(TEKLA_VYKRESY "/") + QString::fromUtf8(meno);
}

// Read in recover mode: one sheet holds INSERTs of blocks that are not defined.
inline std::unique_ptr<dxf::Document> nacitaj_vykres(const char *meno)
{
    return dxf::recover::readfile(vykres(meno)).doc;
}
