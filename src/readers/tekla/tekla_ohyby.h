#pragma once
// Bent tubes on a Tekla drawing: a tube drawn in one view as two outlines
// with cross lines as long as its diameter at its ends and at every boundary
// between a straight stretch and a bend (the bends as chains of short chords).
// Written as a straight tube of the developed axis length with one bend
// record per bend.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

struct BodOsi
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const BodOsi &) const = default;
};

// One piece of the tube's axis as a view shows it: "r" straight or "o" a
// bend (or a sharp corner of axis radius 0); length along the axis, axis
// radius, angle in degrees, turn sign (+1 counter-clockwise, -1 clockwise, 0
// straight), and the axis points where it starts and ends (drawn units).
struct KusRury
{
    QString typ;
    double dlzka = 0.0;
    double R = 0.0;
    double uhol = 0.0;
    int znamienko = 0;
    BodOsi zac;
    BodOsi kon;
    bool operator==(const KusRury &) const = default;
};

// The pieces of a bent tube from one tube end to the other, with the nodes
// of the view; nothing when the lines are not exactly such a picture. d is
// the diameter in drawn units.
std::optional<std::pair<std::vector<KusRury>, std::vector<BodOsi>>> _ohyb_pohlad(const std::vector<Seg> &plne,
                                                                                double d);

// The pieces of a tube whose straight arms meet at sharp mitred corners
// (arms and corners of length and radius 0), with the nodes of the view.
std::optional<std::pair<std::vector<KusRury>, std::vector<BodOsi>>> _ostry_ohyb_pohlad(const std::vector<Seg> &plne,
                                                                                      double d);

// A tube bent in the plane of one of its views: the record is written as a
// straight tube of the developed length with its bend records (true), or
// sent to manual work (holes in a bent tube, a bend out of the view's plane:
// true with a `kontrola` sentence); false leaves the record untouched.
// Bend positions are measured from the tube end nearer the view's left edge.
bool _ohyb_rury(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs, std::optional<double> mierka);

} // namespace tekla_dxf
