#pragma once
// Reading the blocks of a Tekla sheet into view records: dimension blocks,
// hatch fills of hole groups, the grouping of every model-space INSERT by its
// view number, part and hole marks, and the reduction of an assembly view to
// the part its mark points at.
#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_pohlad.h"

#include <QHash>

namespace tekla_dxf {

// The views of a sheet in the order their numbers first occur.
struct MapaPohladov
{
    std::vector<TPohladPtr> poradie;
    TPohladPtr najdi(const QString &vid) const;
    TPohladPtr daj(const QString &vid); // makes the record when missing
    bool empty() const { return poradie.empty(); }
    std::size_t size() const { return poradie.size(); }

private:
    QHash<QString, int> index_;
};

// One straight dimension from a StraightDimension block, or nothing.
std::optional<Kota> _kota(const dxf::Document &doc, const QString &name,
                          dxf_poistka::Rozpocet *rozpocet = nullptr);

// Reduces a view with several Part blocks to the one its position's mark
// points at, and makes hidden end edges of that part full.
void _len_diel_znacky(TPohlad &v);

// Position, profile and length from the first part mark of the view that
// has the long form "<profile> ... <length> Pos. <position>" or two lines of
// which the first holds "/".
void _pozicia_zo_znacky(TPohlad &v);

// Whether a mark's joined text is a hole mark rather than a part mark.
bool je_znacka_diery(const QString &text);

// Every view of the sheet. A block that cannot be read leaves a sentence in
// its view's `chyby`; the other blocks and views are read.
MapaPohladov nacitaj_pohlady(const dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet = nullptr);

} // namespace tekla_dxf
