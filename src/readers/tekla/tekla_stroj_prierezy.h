#pragma once
// Features of I and U sections read by the Tekla part engine: web cut-outs,
// web-edge notches and interrupted flanges in the web views, faces, notches,
// cut-outs and narrowing in the flange views, and what the part-level phases
// write of them into the outlines; and the pattern symbols of patterned plates.
//
// Each function is one step of the engine (tekla_stroj.cpp calls them in
// their place) or one of the small tests those steps use.
#include "readers/tekla/tekla_stroj.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

// A flange segment in real mm: x along the part, y across the flange.
struct SegR
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool operator==(const SegR &) const = default;
};

// ---- steps of one usable view

// Web cut-outs of a web view: inner contours of face "v"; their lines leave
// p.plne and their arcs leave arcs_v (the arcs the end finder sees).
void vyrezy_stojiny(Stroj &st, PouzityPohlad &e, std::vector<Oblk> &arcs_v);
// UNP flange widths, web-edge notches (their sides leave hrany) and the gaps
// of interrupted flanges of a web view.
void hrany_stojiny(Stroj &st, const PouzityPohlad &e, std::vector<double> &hrany);
// Both flanges of a flange view (near face first): interruptions, web band,
// cut-outs, edge and end notches, hidden edges and narrowing candidates; z is
// the view's cut record (its hrany and skryte are edited).
void pasnice_pohladu(Stroj &st, const PouzityPohlad &e, bool zhora,
                     const std::optional<std::array<KoniecR, 2>> &konce_r, dxf_diery::Zaznam &z);
// A flange view with a shaped end: the far flange's hidden end edges must
// follow the near flange's end (a kontrola sentence when they do not).
void druha_pasnica_konca(Stroj &st, const PouzityPohlad &e, const std::optional<std::array<KoniecR, 2>> &konce_r);
// Every usable view: arcs counted in its part lines, and its elliptic arcs.
void obluky_pohladu(Stroj &st, const PouzityPohlad &e);

// ---- part-level phases

// Patterned plates: pattern symbols taken out of the views.
void faza_vzor(Stroj &st);
// Before the cut evaluation: edges at flange-notch ends dropped, web notches
// and web cut-outs under a flange gap found.
void faza_cistenie(Stroj &st);
// After the cut evaluation: notches into the outlines, flange pieces.
void faza_zarezy(Stroj &st);
// Narrowed flanges, flange cut-outs into IK, UNP flange width.
void faza_zuzenie(Stroj &st);

// ---- small tests (exposed for the tests)

// Crosswise pieces at one x (to 0.1 mm) joined where they touch or overlap;
// the other segments first, in order.
std::vector<SegR> _spoj_zvisle(const std::vector<SegR> &sg);
// A lengthwise line at y drawn over at least half the part length.
bool _ciara_dotyku(const std::vector<SegR> &sg, double y, double dlzka);
// The hidden crosswise edge at x is the side of a notch of the near flange.
bool _zo_zarezu(const std::vector<SegR> &sg, const std::vector<rezy::Zarez> &zar_vid, double b, double x);
// The lengthwise segment q is the bottom of a notch of zar.
bool _dno(const std::vector<rezy::Zarez> &zar, double b, const SegR &q);
// The drawn segment g of a flange view in real mm, or nothing (at a break,
// or in a stretch without dimension: then, when taller than 0.5 mm, its
// position is added to bez_koty).
std::optional<SegR> _seg_r(const Stroj &st, const PouzityPohlad &e, const Seg &g, std::vector<double> &bez_koty);

// The first four notches as "x 1–2 hĺbka 3", joined, " …" after more.
QString popis_zarezov(const std::vector<rezy::Zarez> &zar);

// Outline conversions between the part record and the geometry.
rezy::Obrys na_obrys(const dxf_diery::Obrys &o);
dxf_diery::Obrys do_ak(const rezy::Obrys &o);

} // namespace tekla_dxf
