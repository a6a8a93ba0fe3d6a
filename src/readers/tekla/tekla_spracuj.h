#pragma once
// The Tekla reader's entry: one part record per position that the sheet
// details and one per row of its assembly list without a detail.
//
// Nuts, washers and catalogue parts are written from the lists alone; every
// other part of a known section (anchor rods included) goes with its views to
// the part engine, which joins through nastav_stroj(). Without an engine such
// a part comes back with a `kontrola` sentence saying its geometry was not
// read. A failure of one position (its view blocks, the engine) is a
// `kontrola` sentence of that part; the other positions are read.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_zoznamy.h"

#include <functional>

namespace tekla_dxf {

// The part engine: fills r from its views and the sheet's scale (nothing
// when the sheet states none), and the scale of one view for plates cut out
// of an assembly view.
struct StrojDielov
{
    std::function<void(dxf_diery::Vysledok &, std::vector<TPohladPtr> &, std::optional<double>)> spracuj_diel;
    MierkaPohladu mierka_pohladu;
};
// Set at start-up, before any drawing is read.
void nastav_stroj(const StrojDielov &s);
StrojDielov stroj();

// The sentence of a part whose geometry no engine read.
extern const QString BEZ_STROJA;

// Reads the loaded document of `path` (the loader's cached one) under its lock.
std::vector<dxf_diery::Vysledok> spracuj(const QString &path);
// The same on a document the caller has loaded and locked.
std::vector<dxf_diery::Vysledok> spracuj_dokument(dxf::Document &doc, const StrojDielov &stroj,
                                                  dxf_poistka::Rozpocet &rozpocet);

namespace detail {
// A whole count as a list writes it ("3", " 3 "), or nothing ("2,5", "x").
std::optional<qint64> cely_pocet(const QString &s);
} // namespace detail

} // namespace tekla_dxf
