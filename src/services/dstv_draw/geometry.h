#pragma once
// The drawing model of one NC1 part: face views stacked on one x axis (o, v,
// u, h from top to bottom) with their outlines, cut-outs, holes and auxiliary
// lines, the angle dimensions of slanted end cuts, the cross-section and the
// saw double-cut tips. Built afresh from a parsed part by pure functions.
#include "services/dstv_draw/model.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace dstv_draw::geometry {

using Dvojica = std::pair<double, double>;

// Faces that always get a view for a type code (empty for codes without an entry).
QStringList EXPECTED_FACES(const QString &type_code);
// Order in which faces are considered and views listed, top to bottom: o, v, u, h.
const QStringList &STACK_ORDER();
// Types whose face h is the other side of the one web that face v shows.
bool SINGLE_WALL_TYPES(const QString &type_code);

// Nominal width of a face from the header: the height on v and h (the
// unrolled circumference on a tube), the width on o and u; 0.0 for another letter.
double face_width(const QString &code, const QString &face, const model::Header &hdr);

// A line across a whole view at constant y: "thin", "dashed" (hidden edge) or "axis".
struct AuxLine
{
    double y = 0.0;
    QString style;
    bool operator==(const AuxLine &) const = default;
};

// Angle dimension of a slanted end cut: corner, header angle, end, cut edge.
struct DimAngle
{
    double x = 0.0;
    double y = 0.0;
    double deg = 0.0;
    bool at_end = false;
    std::optional<Dvojica> edge;
    bool operator==(const DimAngle &) const = default;
};

// One hole of a tube shell as a side view shows it.
struct DieraPlasta
{
    double hx = 0.0;  // centre x (hole x + half the x elongation)
    double hz = 0.0;  // height of the centre in the view
    double d = 0.0;   // diameter
    double sdx = 0.0; // elongation along x
    double vys = 0.0; // projected height across the view
    bool vidno = false;
    bool operator==(const DieraPlasta &) const = default;
};

using Lomena = std::vector<Dvojica>; // an open polyline (x, y)

struct FaceView
{
    QString face;
    double width = 0.0;
    int y_dir = 1;
    std::vector<model::Contour> outlines;
    std::vector<model::Contour> cutouts;
    std::vector<model::Hole> holes;
    std::vector<AuxLine> aux;
    bool synthesized = false;
    std::vector<DimAngle> angle_dims;
    std::vector<model::Contour> overlay_solid;
    std::vector<model::Contour> hidden;
    bool outlines_visible = true;
    // Set by the preview on the side views of a tube drawn from its shell.
    QString nazov;
    std::vector<Lomena> plast_viditelne;
    std::vector<Lomena> plast_skryte;
    std::vector<DieraPlasta> plast_diery;
    bool operator==(const FaceView &) const = default;
};

struct Section
{
    QString kind; // "poly" or "ring"
    double width = 0.0;
    double height = 0.0;
    std::vector<std::vector<Dvojica>> polygons;
    Dvojica diameters{0.0, 0.0};
    bool operator==(const Section &) const = default;
};

struct SawVariant
{
    Dvojica origin;
    Dvojica tip;
    Dvojica ext;
    Dvojica close_to;
    double x_extreme = 0.0;
    bool operator==(const SawVariant &) const = default;
};

struct SawCutEnd
{
    bool at_end = false;
    Dvojica tip;
    std::vector<SawVariant> variants;
    bool operator==(const SawCutEnd &) const = default;
};

struct DrawingModel
{
    double length = 1.0;
    QString type_code;
    std::vector<FaceView> views;
    std::optional<Section> section;
    std::vector<SawCutEnd> saw_ends;
    bool operator==(const DrawingModel &) const = default;
};

// The drawing model of a parsed part; never fails, keeps nothing.
DrawingModel build_drawing_model(const model::Part &part);

// x intervals, sorted, where the horizontal line at y lies inside the
// contours; each contour (at least 3 points, closed when open) is judged by
// itself with half-open straight edges.
std::vector<Dvojica> scanline_segments(const std::vector<model::Contour> &contours, double y);

// Steps of the builder, reachable for tests.
namespace detail {
std::vector<AuxLine> aux_lines(const QString &code, const QString &face, const model::Header &hdr);
std::optional<Section> section(const QString &code, const model::Header &hdr);
void attach_angle(FaceView &view, double deg, bool at_end, bool allow_edge = true);
std::optional<SawCutEnd> saw_double_cut(const model::Contour &outline, bool at_end);
model::Contour rect_contour(const QString &face, double length, double width);
struct Rozsah
{
    double x_min, x_max, y_min, y_max;
    qsizetype body;
    bool operator==(const Rozsah &) const = default;
};
Rozsah bbox(const std::vector<model::Contour> &contours);
// The outline's points equal point for point (x, y, radius) after dropping a
// repeated closing point; used to tell a back face that only repeats face v.
bool rovnake_obrysy(const std::vector<model::Contour> &a, const std::vector<model::Contour> &b);
} // namespace detail

} // namespace dstv_draw::geometry
