#pragma once
// What a Tekla sheet states about its parts beside their geometry: the
// single-part list in the sheet corner, the assembly material list, the
// detail titles with their places, the drawing scale; and the parts built
// without a detail of their own (washers, plates marked only in an assembly
// view). Block texts come through texty_bloku (read once per document); the
// caller holds the document's lock.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_citanie.h"

#include <QMap>

#include <array>
#include <functional>

namespace tekla_dxf {

// A part-list row: column role -> cell text.
using RiadokZoznamu = QMap<QString, QString>;

// Candidate table blocks: names of the INSERTs placed directly in any layout
// that are not drawing objects; "part_list" names first.
QStringList _bloky_tabuliek(const dxf::Document &doc);
// Block texts grouped into rows, top row first, each row by x.
std::vector<std::vector<BlokText>> _rady_textov(const std::vector<BlokText> &tx, double tol = 1.0);
// Header key of a column header: upper case, cut at "[" or "(", stripped.
QString _stlpec(const QString &t);

// The most frequent value; of equally frequent ones the first seen. vals must
// not be empty.
template <class T> T collections_mode(const std::vector<T> &vals)
{
    std::size_t naj = 0;
    int naj_pocet = 0;
    for (std::size_t i = 0; i < vals.size(); ++i) {
        int n = 0;
        for (const T &v : vals)
            if (v == vals[i])
                ++n;
        if (n > naj_pocet) {
            naj = i;
            naj_pocet = n;
        }
    }
    return vals.at(naj);
}

// A profile that the section table, the Tekla catalogue or the DSTV naming
// knows.
bool znamy_profil(const QString &profil);

// The single-part list of the sheet corner; empty when there is none.
RiadokZoznamu _tabulka(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet = nullptr);

// The assembly material lists of the sheet: position -> row, in order of
// first appearance; QUANTITY already counts all assemblies.
struct Kusovnik
{
    std::vector<std::pair<QString, RiadokZoznamu>> riadky;
    // A position that a later table lists again with another quantity:
    // (position, the later table's quantity). The first row stays.
    std::vector<std::pair<QString, QString>> ine_pocty;
    const RiadokZoznamu *najdi(const QString &poz) const;
    bool empty() const { return riadky.empty(); }
};
Kusovnik _kusovnik_zostavy(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet = nullptr);

namespace detail {
// The labels of one table block with the value above each.
RiadokZoznamu stitky_tabulky(const std::vector<BlokText> &tx);
// Whether a block with these label values is the single-part list.
bool prijata_tabulka(const QString &meno, const RiadokZoznamu &hodnoty);
// The rows of one table block (texts and the heights its texts set), or
// nothing when it is no accepted material list.
std::optional<std::vector<std::pair<QString, RiadokZoznamu>>>
tabulka_zostavy(const QString &meno, const std::vector<BlokText> &tx, std::vector<double> vysky);
} // namespace detail

// Detail titles "Pos. <p>, Anz. <n>" of "Unknown-" blocks: position -> count,
// and position -> (x of the title's centre, y of its top text).
std::vector<std::pair<QString, qint64>> _nadpisy(dxf::Document &doc,
                                                 dxf_poistka::Rozpocet *rozpocet = nullptr);
std::vector<std::pair<QString, std::pair<double, double>>>
_nadpisy_poloha(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet = nullptr);

// The n of the first text "1:n" of the model-space blocks, or nothing.
std::optional<double> _mierka_vykresu(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet = nullptr);

// Extents of the view's lines: x min, y min, x max, y max. The view must
// have a line (std::invalid_argument otherwise).
std::array<double, 4> _bbox(const TPohlad &v);

// The views of a position without its whole-assembly views (5 or more Part
// blocks) when it also has a detail of its own (exactly 1 Part block).
std::vector<TPohladPtr> bez_zostavnych(const std::vector<TPohladPtr> &vs);

// Writes a washer as a tube measured from its edge view; false (r unchanged)
// when no view gives its sizes.
bool _podlozka(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs);

// The scale of one view in real mm per drawn unit from its dimensions, with
// the sheet's scale as the default; nothing when it cannot be settled.
using MierkaPohladu = std::function<std::optional<double>(const TPohlad &, std::optional<double>)>;

// A view cut out of an assembly view for a plate marked only there, or
// nothing with the reason. Without a view-scale reader no view has a scale.
struct PlechZMontaze
{
    std::vector<TPohladPtr> pohlady;
    QString dovod;
};
PlechZMontaze _plech_z_montaze(const dxf::Document &doc, const MapaPohladov &views, const QString &poz,
                               const dxf_diery::Vysledok &r, std::optional<double> mierka,
                               const MierkaPohladu &mierka_pohladu,
                               dxf_poistka::Rozpocet *rozpocet = nullptr);

} // namespace tekla_dxf
