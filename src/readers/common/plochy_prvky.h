#pragma once
// Edge elements of flat (exploded) drawings: the simple shapes that the readers
// of such drawings turn part edges into, in the drawing's own world coordinates
// (drawing units, no scale applied; angles in degrees). Every element carries
// its line kind: "DASHED" for a hidden edge, "Continuous" otherwise.
#include <QChar>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace plochy_dxf {

inline const QString CONTINUOUS = QStringLiteral("Continuous");
inline const QString DASHED = QStringLiteral("DASHED");

// "L": straight edge from (x1, y1) to (x2, y2), in stored direction.
struct Ciara
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    QString lt = CONTINUOUS;
    bool operator==(const Ciara &) const = default;
};
// "A": arc about (cx, cy), counter-clockwise from a0 to a1.
struct Obluk
{
    double cx = 0.0, cy = 0.0, r = 0.0, a0 = 0.0, a1 = 0.0;
    QString lt = CONTINUOUS;
    bool operator==(const Obluk &) const = default;
};
// "C": full circle.
struct Kruznica
{
    double cx = 0.0, cy = 0.0, r = 0.0;
    QString lt = CONTINUOUS;
    bool operator==(const Kruznica &) const = default;
};
// "O": oval (slotted) hole: centres of its two half circles and their radius.
struct Oval
{
    double cx1 = 0.0, cy1 = 0.0, cx2 = 0.0, cy2 = 0.0, r = 0.0;
    QString lt = CONTINUOUS;
    bool operator==(const Oval &) const = default;
};
// "E": any other curve piece, kept only as its box.
struct InaKrivka
{
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    QString lt = CONTINUOUS;
    bool operator==(const InaKrivka &) const = default;
};
// "K": smooth curve drawn as an open polyline of short chords.
struct Tetivy
{
    std::vector<std::pair<double, double>> body;
    QString lt = CONTINUOUS;
    bool operator==(const Tetivy &) const = default;
};

using Prvok = std::variant<Ciara, Obluk, Kruznica, Oval, InaKrivka, Tetivy>;

// The one-letter kind of an element: 'L', 'A', 'C', 'O', 'E' or 'K'.
inline QChar druh(const Prvok &p)
{
    static const char znaky[] = {'L', 'A', 'C', 'O', 'E', 'K'};
    return QChar::fromLatin1(znaky[p.index()]);
}

// The line kind of an element.
inline const QString &lt(const Prvok &p)
{
    return std::visit([](const auto &e) -> const QString & { return e.lt; }, p);
}

// Extent (x0, y0, x1, y1) of one view in drawing units, x0 <= x1, y0 <= y1.
struct Rozsah
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool operator==(const Rozsah &) const = default;
};

} // namespace plochy_dxf
