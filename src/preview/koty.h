#pragma once
// Geometry behind the workshop dimensions of one face view: the hole list
// (BO holes and whole-circle cut-outs), thread names of the hole labels, skew
// cuts at the part ends, hole columns for the y chains, material edges at an
// x, arc centres and the outline vertices. Pure functions in face millimetres;
// the painting itself is done by the preview widget (koty.cpp).
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/model.h"

#include <QString>
#include <vector>

namespace nc1_kreslenie {

using dstv_draw::geometry::Dvojica;
using dstv_draw::geometry::FaceView;
using dstv_draw::model::ContourPoint;
using dstv_draw::model::Hole;

// A circular IK cut-out taken as a plain round hole (no slot, no type, no depth).
Hole diera_ik(const QString &face, double x, double y, double d);

// The view's BO holes in NC1 order, then its whole-circle cut-outs in the
// order of their IK blocks.
std::vector<Hole> diery_pohladu(const FaceView &v);

// The designation of a thread of nominal diameter d from the thread tables:
// M16, M16 LH, G1/2, #10 UN, "závit Ø7.3"; empty for d <= 0.
QString nazov_zavitu(double d, bool lavy);

// One slanted outline edge that forms an end of the part: its corner at the
// extreme x (ext), its other end (inn) and the end it belongs to (von -1.0 at
// the start, +1.0 at the end).
struct SikmyRez
{
    ContourPoint ext;
    ContourPoint inn;
    double von = 0.0;
};
std::vector<SikmyRez> sikme_rezy(const FaceView &v);

// Holes standing at one x (within 0.5 mm of the column's first hole).
struct Stlpec
{
    double x_mm = 0.0;
    std::vector<double> yy;
    double r = 0.0; // largest drawn radius of its holes, px (at least 3)
};
std::vector<Stlpec> stlpce_dier(std::vector<Hole> holes, double sy);

// Centre of the arc from a to b with the signed radius r (left of a->b for r > 0).
Dvojica stred_obluka(double ax, double ay, double bx, double by, double r);

using Lomena = std::vector<Dvojica>;
// The contours of a view as polylines (arcs at 8 points each), outlines apart
// from cut-outs.
struct Krivky
{
    std::vector<Lomena> obrysy;
    std::vector<Lomena> vyrezy;
};
Krivky body_kriviek(const FaceView &v);

// Lower and upper material edge at x from the outline polylines; (0, width)
// when none reaches x.
Dvojica y_materialu(const std::vector<Lomena> &obrysy, double width, double x);
Dvojica y_materialu(const FaceView &v, double x);

// Every outline point (corner-relief rows left out) of the view's AK contours.
std::vector<Dvojica> vrcholy(const FaceView &v);

// A number in the general format, -0 written as 0.
QString gn(double x);

} // namespace nc1_kreslenie
