#include "services/dstv_draw/model.h"

#include <algorithm>
#include <cmath>

namespace dstv_draw::model {

bool je_plocha(const QString &face)
{
    for (const QString &f : FACES()) {
        if (f == face) {
            return true;
        }
    }
    return false;
}

const char *TYPE_NAMES(const QString &type_code)
{
    struct Riadok
    {
        const char *kod;
        const char *nazov;
    };
    static const Riadok tabulka[] = {
        {"I", "I-profil (IPE/HEA/HEB)"},
        {"U", "U-profil (zlab)"},
        {"L", "L-uholnik"},
        {"M", "Jakel (SHS/RHS)"},
        {"RO", "Rura (CHS) - rozvin"},
        {"RU", "Kruhova tyc"},
        {"B", "Plech / rozvin"},
        {"T", "T-profil"},
        {"C", "C-profil"},
        {"SO", "Special"},
    };
    for (const Riadok &r : tabulka) {
        if (type_code == QLatin1String(r.kod)) {
            return r.nazov;
        }
    }
    return nullptr;
}

QString Header::type_name() const
{
    if (const char *n = TYPE_NAMES(type_code)) {
        return QString::fromUtf8(n);
    }
    return QStringLiteral("Neznamy typ '%1'").arg(type_code);
}

bool Header::has_mitre() const
{
    return std::any_of(angles.begin(), angles.end(), [](double a) { return std::abs(a) > 1e-09; });
}

namespace {
template <class F> double extent(const std::vector<ContourPoint> &pts, F vyber, bool najmensie)
{
    if (pts.empty()) {
        return 0.0;
    }
    double v = vyber(pts.front());
    for (const ContourPoint &p : pts) {
        const double w = vyber(p);
        v = najmensie ? std::min(v, w) : std::max(v, w);
    }
    return v;
}
} // namespace

double Contour::x_min() const
{
    return extent(
        points, [](const ContourPoint &p) { return p.x; }, true);
}
double Contour::x_max() const
{
    return extent(
        points, [](const ContourPoint &p) { return p.x; }, false);
}
double Contour::y_min() const
{
    return extent(
        points, [](const ContourPoint &p) { return p.y; }, true);
}
double Contour::y_max() const
{
    return extent(
        points, [](const ContourPoint &p) { return p.y; }, false);
}

std::vector<Contour> Part::contours_on(const QString &face, const std::optional<QString> &kind) const
{
    std::vector<Contour> out;
    for (const Contour &c : contours) {
        if (c.face == face && (!kind || c.kind == *kind)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Hole> Part::holes_on(const QString &face) const
{
    std::vector<Hole> out;
    for (const Hole &h : holes) {
        if (h.face == face) {
            out.push_back(h);
        }
    }
    return out;
}

QStringList Part::faces_used() const
{
    QStringList out;
    for (const QString &f : FACES()) {
        const bool pouzita =
            std::any_of(contours.begin(), contours.end(), [&](const Contour &c) { return c.face == f; }) ||
            std::any_of(holes.begin(), holes.end(), [&](const Hole &h) { return h.face == f; });
        if (pouzita) {
            out.append(f);
        }
    }
    return out;
}

QStringList Part::warning_texts() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(warnings.size()));
    for (const Warning &w : warnings) {
        out.append(w.text);
    }
    return out;
}

} // namespace dstv_draw::model
