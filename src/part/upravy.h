#pragma once
// Edits of a converted part that need no window: the DSTV machine position of
// a channel or angle drawn from the other side, rotations and corrections,
// hole types, new holes and the hole check, and the per-part undo history.
// A refused edit throws ChybaUpravy before it changes anything.
#include "part/dxf_diery.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace upravy {

using Prevod = std::function<double(double)>;

// ------------------------------------------------------------ refusals

// An edit that cannot be made: thrown before anything of the part changes,
// carrying the Slovak sentence that the window shows to the user. Never
// crosses a Qt slot: the caller catches it and shows the sentence.
class ChybaUpravy : public std::runtime_error
{
public:
    explicit ChybaUpravy(const QString &veta);
    QString sprava() const { return QString::fromUtf8(what()); }
};

// ------------------------------------------------- mirroring primitives

// Width of a face across the part: the developed shell pi*h of a tube or round
// bar, h for faces v and h, b for the others.
double _sirka(const dxf_diery::Vysledok &r, const QString &plocha);
// An angle with legs equal within 1e-6 mm.
bool _rovnoramenny(const dxf_diery::Vysledok &r);
// Moves a hole of an angle to leg `nova` ("v" or "u"), keeping a countersink on
// the outer or inner surface of its leg; a hole without one ends with an
// empty side. Any other leg letter throws std::invalid_argument, unchanged.
void _zamen_rameno_l(dxf_diery::Diera &d, const QString &nova);
// A countersunk web hole whose front web face became the rear one: the side
// flips between the face itself and "h". Other holes stay.
void _otoc_stranu_stojiny(dxf_diery::Diera &d);

// ---------------------------------------------- rotations and corrections

// A part with an outer contour (or further outer contours, or inner contours)
// is refused by every rotation and correction: the contour would not follow.
bool moze_otocit_koniec(const dxf_diery::Vysledok &r);
bool moze_prevratit(const dxf_diery::Vysledok &r);
bool moze_vymenit(const dxf_diery::Vysledok &r);
// The same piece end for end (I, U, equal-leg L).
void otoc_koniec(dxf_diery::Vysledok &r);
// The same piece upside down (I only).
void prevrat(dxf_diery::Vysledok &r);
// Correction: y reflected across the width of one face.
void zrkadli_y(dxf_diery::Vysledok &r, const QString &plocha);
// Correction: flanges o and u of an I or U, or legs v and u of an equal-leg L, swapped.
void vymen_plochy(dxf_diery::Vysledok &r);

// ----------------------------------------------------------- hole types

// Short type of a hole for the hole table: thread designation, countersink,
// oval, or empty for a plain round hole.
QString typ_diery(const dxf_diery::Diera &d);
// The face on the other side of the wall for a countersink made from there,
// or empty when the NC1 has no such face for this part.
QString druha_strana(const dxf_diery::Vysledok &r, const QString &plocha);
// Makes the hole a thread of nominal diameter `menovity` (rounded to 3 decimals).
void nastav_zavit(dxf_diery::Diera &d, double menovity, bool lavy = false, const QString &nazov = QString());
// Makes the hole a countersunk through hole; `druha` = from the other side of the wall.
void nastav_zahlbenie(const dxf_diery::Vysledok &r, dxf_diery::Diera &d, double D, double hlbka, double uhol,
                      bool druha = false);
// Makes the hole plain; a positive `priemer` becomes its diameter (2 decimals).
void nastav_obycajnu(dxf_diery::Diera &d, double priemer = 0.0);

// ------------------------------------------- new holes, same holes, checks

// Appends a plain hole (position and diameter rounded to 0.1 mm) and returns a copy of it.
dxf_diery::Diera nova_diera(dxf_diery::Vysledok &r, const QString &plocha, double x, double y, double d);
// Indices into r.diery of the holes that are the same as d: same diameter
// within 0.05 mm and same kind (thread, left-hand, countersink), never ovals;
// for an oval d only d itself, when it is one of r's holes.
std::vector<std::size_t> rovnake_diery(const dxf_diery::Vysledok &r, const dxf_diery::Diera &d);
// Problems of the holes, one sentence each; empty when they pass. Two holes
// on one face closer than ZDVOJENA_DIERA count as one hole given twice.
inline constexpr double ZDVOJENA_DIERA = 0.1;
QStringList kontrola_dier(const dxf_diery::Vysledok &r);

// ------------------------------------- mirroring after one reflection

// The axis of a slanted oval after one reflection: theta -> (180 - theta) mod
// 180, in [0, 180), rounded to two decimals; an absent angle stays absent.
void _obrat_uhol(dxf_diery::Diera &d);

// A contour after one axis was reflected through fx / fy: the first point
// stays first, the rest follow reversed, each point carries the radius and the
// (negated) bevel of the edge that now leaves it. pts holds at least one point.
dxf_diery::Obrys _obrat_ak(const dxf_diery::Obrys &pts, const Prevod &fx, const Prevod &fy);

// -------------------------------------------------- machine position

// Turns r in place by its side record `strana` (U from the back about its
// length axis, L with heel/leg reversed about the drawing's normal), with the
// view maps; undecided or contradictory sides leave the part as drawn with a
// warning or a manual-check sentence.
void do_polohy_dstv(dxf_diery::Vysledok &r);

// ------------------------------------------------------------ undo history

// The undo history of one part: value copies of the part record, oldest first,
// and the position of the current one. At most MAX_STAVOV states are kept; when
// a new one would exceed it the oldest is dropped, and from then on the part
// counts as edited even at the first kept state. The steel grade is no step:
// nastav_akost writes it into every state.
class Historia
{
public:
    static constexpr int MAX_STAVOV = 200;

    explicit Historia(const dxf_diery::Vysledok &r);

    // Drops the redo tail, appends a copy of r and makes it current.
    void zapis(const dxf_diery::Vysledok &r);
    // A copy of the previous state, or none at the first state.
    std::optional<dxf_diery::Vysledok> spat();
    // A copy of the next state, or none at the last state.
    std::optional<dxf_diery::Vysledok> vpred();
    // The current state is not the part as first recorded.
    bool zmenene() const;
    void nastav_akost(const QString &akost);

    int pocet_stavov() const { return int(stack_.size()); }
    int pozicia() const { return i_; }

private:
    std::deque<dxf_diery::Vysledok> stack_;
    int i_ = 0;
    bool orezana_ = false;
};

} // namespace upravy
