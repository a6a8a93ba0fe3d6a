#include "services/dstv_draw/fallback.h"

#include "core/texty.h"
#include "services/dstv_draw/geometry.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dstv_draw::fallback {

using model::Contour;
using model::ContourPoint;
using model::Header;
using model::Part;
using model::Warning;

namespace {

struct Vzor
{
    QRegularExpression re;
    QString kod;
};

const std::vector<Vzor> &type_patterns()
{
    static const std::vector<Vzor> vzory = [] {
        const auto o = QRegularExpression::UseUnicodePropertiesOption;
        std::vector<Vzor> v;
        auto pridaj = [&](const char *re, const char *kod) {
            v.push_back({QRegularExpression(QString::fromLatin1(re), o), QString::fromLatin1(kod)});
        };
        pridaj(R"(^(IPE|HE[ABM]|INP|IPN|I)\s*\d)", "I");
        pridaj(R"(^(UNP|UPE|UPN|U|C)\s*\d)", "U");
        pridaj(R"(^L\s*\d)", "L");
        pridaj(R"(^(SHS|RHS|JAKL|JKL|QRO|VIERKANT|4HR))", "M");
        pridaj(R"(^(RD|RND|KR|D)\s*\d)", "RU");
        pridaj(R"(^(CHS|TUBE|RO|TR)\s*\d)", "RO");
        pridaj(R"(^(FL|PLO|PLECH|BL|P)\s*\d)", "B");
        pridaj(R"(^T\s*\d)", "T");
        return v;
    }();
    return vzory;
}

// Absent, zero or not-a-number counts as 0.0.
double cislo_alebo_nula(double x)
{
    return std::isnan(x) ? 0.0 : x;
}

int pocet_kusov(double quantity)
{
    if (std::isnan(quantity) || quantity == 0.0) {
        return 1;
    }
    const double t = std::trunc(quantity);
    if (t > std::numeric_limits<int>::max() || t < std::numeric_limits<int>::min()) {
        return 1;
    }
    const int q = static_cast<int>(t);
    return q == 0 ? 1 : q;
}

Contour obrys(const QString &face, std::initializer_list<std::pair<double, double>> body)
{
    Contour c;
    c.kind = QStringLiteral("AK");
    c.face = face;
    for (const auto &[x, y] : body) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

// The two early returns shared by both builders; true when the part may get outlines.
bool rozmery_zname(Part &part)
{
    if (!(part.header.length > 0)) {
        part.warnings.push_back(
            Warning(Warning::Kind::FallbackNoLength, QStringLiteral("Fallback: dlzka dielu neznama")));
        return false;
    }
    if (!(part.header.height > 0)) {
        part.warnings.push_back(
            Warning(Warning::Kind::FallbackNoDims, QStringLiteral("Fallback: rozmery profilu nenajdene")));
        return false;
    }
    return true;
}

} // namespace

QString infer_type_code(const QString &profile_name)
{
    const QString meno = texty::strip(profile_name).toUpper();
    for (const Vzor &v : type_patterns()) {
        if (v.re.match(meno).hasMatch()) {
            return v.kod;
        }
    }
    return QStringLiteral("B");
}

namespace detail {
double shear(double angle_deg, double width)
{
    if (!(std::abs(angle_deg) >= 1e-9) || std::abs(angle_deg) >= 80.0 || !(width > 0)) {
        return 0.0;
    }
    return std::tan(angle_deg * std::numbers::pi / 180.0) * width;
}
} // namespace detail

Part part_from_dims(const QString &profile_name, double length, double h, double b,
                    const std::vector<double> &angles, double quantity)
{
    std::array<double, 4> ang{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < std::min<std::size_t>(4, angles.size()); ++i) {
        ang[i] = cislo_alebo_nula(angles[i]);
    }
    const QString code = infer_type_code(profile_name);

    Part part;
    Header &hdr = part.header;
    hdr.profile_name = profile_name;
    hdr.type_code = code;
    hdr.length = cislo_alebo_nula(length);
    hdr.height = cislo_alebo_nula(h);
    hdr.width = cislo_alebo_nula(b);
    hdr.quantity = pocet_kusov(quantity);
    hdr.angles = ang;
    if (!rozmery_zname(part)) {
        return part;
    }

    const double L = hdr.length;
    QStringList plochy = geometry::EXPECTED_FACES(code);
    if (plochy.isEmpty()) {
        plochy = {QStringLiteral("v")};
    }
    const bool rovne_konce =
        code == QLatin1String("RO") || code == QLatin1String("RU") || code == QLatin1String("B");
    for (const QString &face : plochy) {
        const double width = geometry::face_width(code, face, hdr);
        if (!(width > 0)) {
            continue;
        }
        double a_start = 0.0;
        double a_end = 0.0;
        if (!rovne_konce) {
            const bool stena = face == QLatin1String("v") || face == QLatin1String("h");
            a_start = stena ? ang[0] : ang[2];
            a_end = stena ? ang[1] : ang[3];
        }
        const double top_start = -std::clamp(detail::shear(a_start, width), -L, L);
        const double top_end = L - std::clamp(detail::shear(a_end, width), -L, L);
        part.contours.push_back(
            obrys(face, {{0.0, 0.0}, {L, 0.0}, {top_end, width}, {top_start, width}, {0.0, 0.0}}));
    }
    return part;
}

Part part_simple_rect(const QString &profile_name, double length, double h, double b, double quantity)
{
    Part part;
    Header &hdr = part.header;
    hdr.profile_name = profile_name;
    hdr.type_code = QStringLiteral("SO");
    hdr.length = cislo_alebo_nula(length);
    hdr.height = cislo_alebo_nula(h);
    hdr.width = cislo_alebo_nula(b);
    hdr.quantity = pocet_kusov(quantity);
    if (!rozmery_zname(part)) {
        return part;
    }
    const double L = hdr.length;
    const double H = hdr.height;
    part.contours.push_back(obrys(QStringLiteral("v"), {{0.0, 0.0}, {L, 0.0}, {L, H}, {0.0, H}, {0.0, 0.0}}));
    return part;
}

} // namespace dstv_draw::fallback
