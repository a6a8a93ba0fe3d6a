#include "core/profile_dims.h"

#include "core/profile_tables.h"
#include "core/texty.h"

#include <QHash>
#include <QRegularExpression>
#include <array>

namespace profile_dims {

namespace {

// Stands in for the section table in a build without it; the T rows are always
// answered from here (widths of the IPE of twice the height, as drawings use them).
const QHash<QString, std::pair<double, double>> &PROFILE_DIMS()
{
    static const QHash<QString, std::pair<double, double>> t = [] {
        QHash<QString, std::pair<double, double>> m;
        auto pridaj = [&m](const char *seria, std::initializer_list<std::array<int, 3>> riadky) {
            for (const auto &r : riadky)
                m.insert(QString::fromLatin1(seria) + QString::number(r[0]), {double(r[1]), double(r[2])});
        };
        pridaj("HEA", {{100, 96, 100},
                       {120, 114, 120},
                       {140, 133, 140},
                       {160, 152, 160},
                       {180, 171, 180},
                       {200, 190, 200},
                       {220, 210, 220},
                       {240, 230, 240},
                       {260, 250, 260},
                       {280, 270, 280},
                       {300, 290, 300},
                       {320, 310, 300},
                       {340, 330, 300},
                       {360, 350, 300},
                       {400, 390, 300},
                       {450, 440, 300},
                       {500, 490, 300},
                       {550, 540, 300},
                       {600, 590, 300}});
        pridaj("HEB", {{100, 100, 100},
                       {120, 120, 120},
                       {140, 140, 140},
                       {160, 160, 160},
                       {180, 180, 180},
                       {200, 200, 200},
                       {220, 220, 220},
                       {240, 240, 240},
                       {260, 260, 260},
                       {280, 280, 280},
                       {300, 300, 300},
                       {320, 320, 300},
                       {340, 340, 300},
                       {360, 360, 300},
                       {400, 400, 300},
                       {450, 450, 300},
                       {500, 500, 300},
                       {550, 550, 300},
                       {600, 600, 300}});
        pridaj("HEM", {{100, 120, 106},
                       {120, 140, 126},
                       {140, 160, 146},
                       {160, 180, 166},
                       {180, 200, 186},
                       {200, 220, 206},
                       {220, 240, 226},
                       {240, 270, 248},
                       {260, 290, 268},
                       {280, 310, 288},
                       {300, 340, 310},
                       {320, 359, 309},
                       {340, 377, 309},
                       {360, 395, 308},
                       {400, 432, 307}});
        pridaj("IPE", {{80, 80, 46},
                       {100, 100, 55},
                       {120, 120, 64},
                       {140, 140, 73},
                       {160, 160, 82},
                       {180, 180, 91},
                       {200, 200, 100},
                       {220, 220, 110},
                       {240, 240, 120},
                       {270, 270, 135},
                       {300, 300, 150},
                       {330, 330, 160},
                       {360, 360, 170},
                       {400, 400, 180},
                       {450, 450, 190},
                       {500, 500, 200},
                       {550, 550, 210},
                       {600, 600, 220}});
        pridaj("IPN", {{80, 80, 42},
                       {100, 100, 50},
                       {120, 120, 58},
                       {140, 140, 66},
                       {160, 160, 74},
                       {180, 180, 82},
                       {200, 200, 90},
                       {220, 220, 98},
                       {240, 240, 106},
                       {260, 260, 113},
                       {280, 280, 119},
                       {300, 300, 125},
                       {320, 320, 131},
                       {340, 340, 137},
                       {360, 360, 143},
                       {380, 380, 149},
                       {400, 400, 155}});
        pridaj("T", {{50, 50, 55}, {60, 60, 64}, {70, 70, 73}, {80, 80, 82}, {90, 90, 91}, {100, 100, 100}});
        return m;
    }();
    return t;
}

} // namespace

QString prepis_oznacenie(const QString &name)
{
    static const QRegularExpression he_pripona(QStringLiteral(R"(^HE\s*(\d+)\s*([ABCM])(?![A-Z]))"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const std::pair<QString, QString> stare[] = {
        {QStringLiteral("IPBL"), QStringLiteral("HEA")},
        {QStringLiteral("IPBV"), QStringLiteral("HEM")},
        {QStringLiteral("IPB"), QStringLiteral("HEB")},
        {QStringLiteral("UPN"), QStringLiteral("UNP")},
    };
    const QString s = texty::strip(name.toUpper());
    if (auto m = he_pripona.match(s); m.hasMatch())
        return QStringLiteral("HE") + m.captured(2) + m.captured(1) + s.mid(m.capturedEnd());
    for (const auto &[stary, novy] : stare) {
        if (s.startsWith(stary))
            return novy + s.mid(stary.size());
    }
    return s;
}

std::optional<std::pair<double, double>> get_profile_dims_from_name(const QString &profile_name)
{
    if (profile_name.isEmpty())
        return std::nullopt;
    if (auto p = profile_tables::najdi(profile_name);
        p && profile_tables::SERIE_S_ROZMERMI().contains(p->series))
        return std::pair{p->h, p->b};
    const QString k = detail::normalize_profile_name(prepis_oznacenie(profile_name));
    auto it = PROFILE_DIMS().constFind(k);
    if (it == PROFILE_DIMS().constEnd())
        return std::nullopt;
    return *it;
}

std::optional<double> get_profile_height(const QString &profile_name)
{
    if (auto d = get_profile_dims_from_name(profile_name))
        return d->first;
    return std::nullopt;
}

std::optional<double> estimate_height_from_name(const QString &profile_name)
{
    static const QRegularExpression cislice(QStringLiteral(R"([0-9]+)"));
    if (profile_name.isEmpty())
        return std::nullopt;
    auto m = cislice.match(profile_name);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured().toDouble();
}

namespace detail {

QString normalize_profile_name(const QString &name)
{
    QString out;
    for (QChar c : name.toUpper())
        if (!texty::je_medzera(c))
            out += c;
    return out;
}

} // namespace detail

} // namespace profile_dims
