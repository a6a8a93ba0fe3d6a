#include "dxf/entities/dimvars.h"

#include <cmath>

namespace dxf {

namespace {

struct CodeName
{
    int code;
    const char *name;
};

constexpr CodeName dimvar_codes[] = {
    {3, "DIMPOST"},
    {4, "DIMAPOST"},
    {5, "DIMBLK"},
    {6, "DIMBLK1"},
    {7, "DIMBLK2"},
    {40, "DIMSCALE"},
    {41, "DIMASZ"},
    {42, "DIMEXO"},
    {43, "DIMDLI"},
    {44, "DIMEXE"},
    {45, "DIMRND"},
    {46, "DIMDLE"},
    {47, "DIMTP"},
    {48, "DIMTM"},
    {49, "DIMFXL"},
    {50, "DIMJOGANG"},
    {69, "DIMTFILL"},
    {70, "DIMTFILLCLR"},
    {71, "DIMTOL"},
    {72, "DIMLIM"},
    {73, "DIMTIH"},
    {74, "DIMTOH"},
    {75, "DIMSE1"},
    {76, "DIMSE2"},
    {77, "DIMTAD"},
    {78, "DIMZIN"},
    {79, "DIMAZIN"},
    {90, "DIMARCSYM"},
    {140, "DIMTXT"},
    {141, "DIMCEN"},
    {142, "DIMTSZ"},
    {143, "DIMALTF"},
    {144, "DIMLFAC"},
    {145, "DIMTVP"},
    {146, "DIMTFAC"},
    {147, "DIMGAP"},
    {148, "DIMALTRND"},
    {170, "DIMALT"},
    {171, "DIMALTD"},
    {172, "DIMTOFL"},
    {173, "DIMSAH"},
    {174, "DIMTIX"},
    {175, "DIMSOXD"},
    {176, "DIMCLRD"},
    {177, "DIMCLRE"},
    {178, "DIMCLRT"},
    {179, "DIMADEC"},
    {270, "DIMUNIT"},
    {271, "DIMDEC"},
    {272, "DIMTDEC"},
    {273, "DIMALTU"},
    {274, "DIMALTTD"},
    {275, "DIMAUNIT"},
    {276, "DIMFRAC"},
    {277, "DIMLUNIT"},
    {278, "DIMDSEP"},
    {279, "DIMTMOVE"},
    {280, "DIMJUST"},
    {281, "DIMSD1"},
    {282, "DIMSD2"},
    {283, "DIMTOLJ"},
    {284, "DIMTZIN"},
    {285, "DIMALTZ"},
    {286, "DIMALTTZ"},
    {287, "DIMFIT"},
    {288, "DIMUPT"},
    {289, "DIMATFIT"},
    {290, "DIMFXLON"},
    {340, "DIMTXSTY_HANDLE"},
    {341, "DIMLDRBLK_HANDLE"},
    {342, "DIMBLK_HANDLE"},
    {343, "DIMBLK1_HANDLE"},
    {344, "DIMBLK2_HANDLE"},
    {345, "DIMLTYPE_HANDLE"},
    {346, "DIMLTEX1_HANDLE"},
    {347, "DIMLTEX2_HANDLE"},
    {371, "DIMLWD"},
    {372, "DIMLWE"},
};

} // namespace

QString dimvar_name(int code)
{
    for (const CodeName &c : dimvar_codes) {
        if (c.code == code)
            return QString::fromLatin1(c.name);
    }
    return {};
}

void DimVars::set_by_code(int code, const DimValue &value)
{
    const QString name = dimvar_name(code);
    if (!name.isEmpty())
        set(name, value);
}

void DimVars::set(const QString &name, const DimValue &value)
{
    const QString key = name.toUpper();
    for (auto &kv : values_) {
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    }
    values_.emplace_back(key, value);
}

const DimValue *DimVars::get(const QString &name) const
{
    const QString key = name.toUpper();
    for (const auto &kv : values_) {
        if (kv.first == key)
            return &kv.second;
    }
    return nullptr;
}

std::optional<double> DimVars::real(const QString &name) const
{
    const DimValue *v = get(name);
    if (!v)
        return std::nullopt;
    if (auto d = std::get_if<double>(v))
        return *d;
    if (auto i = std::get_if<int>(v))
        return double(*i);
    return std::nullopt;
}

std::optional<int> DimVars::integer(const QString &name) const
{
    const DimValue *v = get(name);
    if (!v)
        return std::nullopt;
    if (auto i = std::get_if<int>(v))
        return *i;
    if (auto d = std::get_if<double>(v); d && std::abs(*d) <= 2147483647.0 && *d == std::round(*d))
        return int(*d);
    return std::nullopt;
}

std::optional<QString> DimVars::text(const QString &name) const
{
    const DimValue *v = get(name);
    if (!v)
        return std::nullopt;
    if (auto s = std::get_if<QString>(v))
        return *s;
    return std::nullopt;
}

} // namespace dxf
