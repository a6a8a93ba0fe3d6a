// Dimension style variables (DIMLFAC, DIMDEC, DIMSCALE, ...), as stored in a
// DIMSTYLE table entry and as per-entity overrides in a DIMENSION's XDATA
// ("ACAD" application, "DSTYLE" list of group code / value pairs).
#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace dxf {

using DimValue = std::variant<double, int, QString>;

class DimVars
{
public:
    // Sets a value by its DIMSTYLE group code; unknown codes are ignored.
    void set_by_code(int code, const DimValue &value);
    void set(const QString &name, const DimValue &value);
    const DimValue *get(const QString &name) const;        // name like "DIMLFAC", case-insensitive
    std::optional<double> real(const QString &name) const; // also converts an int value
    std::optional<int> integer(const QString &name) const; // also converts an integral real
    std::optional<QString> text(const QString &name) const;
    const std::vector<std::pair<QString, DimValue>> &values() const { return values_; }
    bool empty() const { return values_.empty(); }

private:
    std::vector<std::pair<QString, DimValue>> values_; // in stored order
};

// Name of a dimension variable by its DIMSTYLE group code ("DIMLFAC" for 144);
// empty when unknown. Handle codes (340-347) give names ending in "_HANDLE".
QString dimvar_name(int code);

} // namespace dxf
