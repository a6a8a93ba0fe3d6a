#include "services/dstv_draw/geometry.h"

#include <numbers>

namespace dstv_draw::geometry {

QStringList EXPECTED_FACES(const QString &type_code)
{
    using L = QLatin1String;
    if (type_code == L("I") || type_code == L("U") || type_code == L("C")) {
        return {QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u")};
    }
    if (type_code == L("L") || type_code == L("T")) {
        return {QStringLiteral("v"), QStringLiteral("u")};
    }
    if (type_code == L("M")) {
        return {QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u"), QStringLiteral("h")};
    }
    if (type_code == L("RO") || type_code == L("RU")) {
        return {QStringLiteral("v")};
    }
    if (type_code == L("B")) {
        return {QStringLiteral("v"), QStringLiteral("h")};
    }
    return {};
}

const QStringList &STACK_ORDER()
{
    static const QStringList poradie{QStringLiteral("o"), QStringLiteral("v"), QStringLiteral("u"),
                                     QStringLiteral("h")};
    return poradie;
}

bool SINGLE_WALL_TYPES(const QString &type_code)
{
    using L = QLatin1String;
    return type_code == L("U") || type_code == L("L") || type_code == L("I") || type_code == L("T") ||
           type_code == L("C");
}

double face_width(const QString &code, const QString &face, const model::Header &hdr)
{
    if (face == QLatin1String("v") || face == QLatin1String("h")) {
        return code == QLatin1String("RO") ? std::numbers::pi * hdr.height : hdr.height;
    }
    if (face == QLatin1String("o") || face == QLatin1String("u")) {
        return hdr.width;
    }
    return 0.0;
}

} // namespace dstv_draw::geometry
