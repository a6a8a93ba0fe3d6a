#pragma once
// The engine's calls into the tube readers (tekla_rury.h, tekla_strbiny.h)
// and the hollow-section readers (tekla_jakly.h): elbow segments
// and end-cap plates settle a part early; saddles, wedges and spikes go into
// the cut records of the views.
#include "readers/tekla/tekla_stroj.h"

#include <set>
#include <vector>

namespace tekla_dxf {

// Tube parts of a Tekla drawing: a tube bent in the plane of a view is
// written with its bend records, an elbow segment as excluded.
// False when the part is settled and the engine ends.
bool faza_rury_vstup(Stroj &st);
// A plate of a Tekla drawing whose view is one whole circle is written as a
// disc. False when the part is settled and the engine ends.
bool faza_kotuc(Stroj &st);
// Saddle or wedge (tubes and round bars) or mitre through the depth (hollow
// sections) at both ends of the view into its cut record.
void konce_zaznamu(const Stroj &st, const PouzityPohlad &e, dxf_diery::Zaznam &z);
// The classified ends of a view: spikes of tubes and round bars; shaped ends
// of a hollow section's front view checked as prisms through the depth.
void tvary_koncov(Stroj &st, const PouzityPohlad &e, rezy::KoncePohladu &konce);
// Slots of plates pushed through a tube, once the views have their scales:
// the views without the slot edges replace the engine's views.
void strbiny_pohladov(Stroj &st);
// The slots cut into the unrolled shell (after the cut evaluation).
void faza_strbiny(Stroj &st);
// Box cut-outs of a hollow section read from the views before the cut
// evaluation (their edges and the ends they shape leave the cut records).
void vyrezy_jakla(Stroj &st);
// The box cut-outs written into the wall outlines after the cut evaluation.
void faza_vyrezy_jakla(Stroj &st);
// Hole edges through the walls of a hollow section, before the views are read.
void faza_hrany_stien(Stroj &st);
// Circles of a hollow section's front view inside one another: the dashed far
// ends of through holes dropped from `kruhy`; the indices of the circles that
// are holes of the rear wall.
std::set<std::size_t> sustredne_jakla(Stroj &st, const PouzityPohlad &e, std::vector<KruhTyp> &kruhy);
// Flange views of drawings not from Tekla (a true view): the indices of the
// small circles seen through a larger concentric full circle (far flange).
std::set<std::size_t> za_vacsou_kruhy(const Stroj &st, const PouzityPohlad &e, const std::vector<KruhTyp> &kruhy);
// Wall holes from their edges and the warning of a front view alone.
void faza_steny_jakla(Stroj &st);

} // namespace tekla_dxf
