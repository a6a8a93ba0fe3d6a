// Paths of the committed DXF fixtures and small helpers shared by the tests.
#pragma once

#include "dxf/dxf.h"

#include <QFile>
#include <QString>

namespace dxf_test {

inline QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

inline QString sample(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/samples/") + name;
}

inline QByteArray bytes_of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The first model-space entity of a C++ type.
template <class T> const T *first(const dxf::Document &doc)
{
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (auto t = dynamic_cast<const T *>(e))
            return t;
    }
    return nullptr;
}

} // namespace dxf_test
