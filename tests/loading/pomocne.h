// Fixture paths and small helpers of the loading tests.
#pragma once

#include "dxf/dxf.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pomocne {

inline QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

inline std::unique_ptr<dxf::Document> citaj(const QString &name)
{
    return dxf::readfile(fixture(name));
}

// A private copy of a fixture in `dir` (the tests rewrite and touch files).
inline QString kopia(const QTemporaryDir &dir, const QString &name, const QString &ako = {})
{
    const QString ciel = dir.filePath(ako.isEmpty() ? name : ako);
    QFile::remove(ciel);
    QFile::copy(fixture(name), ciel);
    QFile::setPermissions(ciel, QFile::ReadOwner | QFile::WriteOwner);
    return ciel;
}

} // namespace pomocne
