#pragma once
// What the NC1 preview computes from a part before it paints: the back view
// (mirrored part and point mapping), the reader's warnings sorted into errors
// and notes, bends and marking lines read from the NC1 text, plate bevel
// lines, the tube silhouette from the header angles and the shortening of
// long parts by breaks. Pure functions; no widget, no painter.
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/model.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nc1_kreslenie {

using dstv_draw::geometry::Dvojica;

// Interface text in the user's language; the Slovak text is the key.
QString tr(const QString &text);
inline QString tr(const char *text)
{
    return tr(QString::fromUtf8(text));
}
// A number as captions write it: "%g", at most six significant digits.
QString g(double x);

// Back-view record: type code, header height and width of the mirrored part.
struct Zrk
{
    QString kod;
    double h = 0.0;
    double b = 0.0;
    bool operator==(const Zrk &) const = default;
};
struct BodPlochy
{
    QString face;
    double x = 0.0;
    double y = 0.0;
    bool operator==(const BodPlochy &) const = default;
};
// One face point seen from the back (the part turned 180 degrees about x);
// its own inverse for the same sdy (the y extension of a slot's start point).
BodPlochy otoc_bod(const Zrk &zrk, const QString &face, double x, double y, double sdy = 0.0);
// Mirrors a freshly read part in place; nothing for tubes, round bars and a
// part without a type code.
std::optional<Zrk> zrkadli_part(dstv_draw::model::Part &part);

// (errors, notes): an extent warning that a corner relief of the same face
// explains becomes a note.
std::pair<QStringList, QStringList> filtruj_varovania(const dstv_draw::model::Part &part);

// One bend line of a KA block, as written.
struct Ohyb
{
    QString plocha;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double uhol = 0.0;
    double R = 0.0;
    bool operator==(const Ohyb &) const = default;
};
// The bends of the KA blocks; every block starts on face v.
std::vector<Ohyb> ohyby_z_textu(const QString &text);
// The marking polylines of the PU blocks, per face.
std::vector<std::pair<QString, std::vector<Dvojica>>> pu_z_textu(const QString &text);
// x and y of one KO or PU line (a leading face letter dropped); nothing when
// the line has no two numbers.
std::optional<Dvojica> bod_riadku(const QString &line);

// The second edge of a bevelled plate edge: a visible one (bevel on the
// viewed side) or a hidden one.
struct UkosCiara
{
    Dvojica a;
    Dvojica b;
    bool vidno = false;
};
std::vector<UkosCiara> ukos_ciary(const dstv_draw::model::Contour &c, double t);

// Side silhouette of a tube or round bar cut only by the header angles.
dstv_draw::model::Contour silueta_rury(const dstv_draw::model::Header &h);

// ---- shortening of long parts by breaks
inline constexpr int ML = 84, MR = 40, MT = 24, MB = 16, ROW = 58, GAP = 16, BOK_MEDZERA = 34;

struct Segment
{
    double a = 0.0, b = 0.0, A = 0.0, B = 0.0;
    bool operator==(const Segment &) const = default;
};
struct Skratenie
{
    std::vector<Segment> segmenty; // empty: no shortening
    std::vector<Dvojica> zlomy;    // the real x intervals drawn shortened
};
// The breaks of a model laid out in rect; `ohyby_x` gives the x of the bend
// ends of one face, `sirka_prierezu` the width of the side view (none without one).
Skratenie skratenie(const dstv_draw::geometry::DrawingModel &m, const QRectF &rect,
                    const std::function<std::vector<double>(const QString &)> &ohyby_x,
                    std::optional<double> sirka_prierezu);
double fx(const std::vector<Segment> &s, double x);
double fx_inv(const std::vector<Segment> &s, double X);

} // namespace nc1_kreslenie
