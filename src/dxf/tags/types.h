// Basic value types and the exception classes of the DXF library.
//
// Offers dxf::Vec3 (a plain 3D point/vector; the geometry layer adds math),
// dxf::Handle (a DXF handle as number, 0 = none), and the exceptions:
//   DXFError                  base of everything the library throws
//   DXFFileError              the file cannot be read (missing, no permission)
//   NotDXFError               the input is not a DXF file at all
//   DXFStructureError         malformed DXF (bad group code, bad value, broken nesting)
//   DXFBlockDefinitionError   an INSERT or DIMENSION names a block that does not exist
//   DXFTableEntryError        a table lookup found no entry (layer, linetype, ...)
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace dxf {

struct Vec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool operator==(const Vec3 &) const = default;
};

// DXF handles are hexadecimal strings in the file; kept as numbers here.
using Handle = std::uint64_t;

QString handle_text(Handle h); // "1F", empty for 0

class DXFError : public std::runtime_error
{
public:
    explicit DXFError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The file cannot be read at all (missing, no permission).
class DXFFileError : public DXFError
{
public:
    using DXFError::DXFError;
};

class NotDXFError : public DXFError
{
public:
    using DXFError::DXFError;
};

class DXFStructureError : public DXFError
{
public:
    using DXFError::DXFError;
};

class DXFBlockDefinitionError : public DXFError
{
public:
    explicit DXFBlockDefinitionError(const QString &block)
        : DXFError(QStringLiteral("block definition for \"%1\" does not exist").arg(block)), block_name(block)
    {}
    QString block_name;
};

class DXFTableEntryError : public DXFError
{
public:
    DXFTableEntryError(const QString &table, const QString &entry)
        : DXFError(QStringLiteral("table entry \"%1\" does not exist in table %2").arg(entry, table)),
          table_name(table), entry_name(entry)
    {}
    QString table_name;
    QString entry_name;
};

} // namespace dxf
