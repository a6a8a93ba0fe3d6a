#pragma once
// Readable QString and QStringList values in test failures.
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
    *os << ']';
}
QT_END_NAMESPACE

#include "part/dxf_diery.h"

namespace dxf_diery {
inline void PrintTo(const Diera &d, std::ostream *os)
{
    *os << text(d).toStdString();
}
inline void PrintTo(const Vysledok &v, std::ostream *os)
{
    *os << text(v).toStdString();
}
} // namespace dxf_diery
