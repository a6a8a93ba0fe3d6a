#pragma once
// Tekla drawings that went through DWG: every drawing object is an anonymous
// block ("*U12") inserted at the origin, and its kind survives only in the
// localised layer of the block's entities. pomenuj() gives those blocks, in
// the loaded document only, the names of Tekla's own DXF export
// ("Part-1-<id> - <view>", "Mark-1-<id> - <view>", ...) and rebuilds the arcs
// that the export drew as chains of short chords, so that the Tekla reader
// then reads the drawing as a regular export. The file is never written.
//
// Everything here reads or changes the loader's shared document: the caller
// holds the document's lock (pomenuj also takes it; the lock is recursive).
#include "loading/dxf_poistka.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace dxf {
class Document;
}

namespace tekla_anonym {

// ------------------------------------------------------------------ tables

// Lower-cased localised Tekla layer name -> object kind ("Part", "Bolt",
// "StraightDimension", "Mark", "Text", "Unknown"); 37 entries.
const QHash<QString, QString> &VRSTVY();
// The lower-cased layer names of the kinds "Part" and "StraightDimension".
// (`_DIEL`, `_KOTA`: a leading underscore followed by a capital is reserved.)
const QSet<QString> &DIEL_();
const QSet<QString> &KOTA_();
// A whole text that names a view or a section ("FRONT VIEW", "A - A", "POHĽAD").
const QRegularExpression &TITULOK_();
// A whole text that is a scale "1:n".
const QRegularExpression &MIERKA_();

// ------------------------------------------------------------------ recognition

// The most frequent layer (lower-cased, as stored on the entities) of the
// entities of block `meno` other than nested INSERTs; of equally frequent
// layers the first met. Nothing for a block without such entities. Throws
// the DXF library's block-definition error for an unknown block.
std::optional<QString> _vrstva_bloku(const dxf::Document &doc, const QString &meno);

// True for a Tekla export with anonymous blocks: at least 5 model-space
// INSERTs, at least 80 % of them anonymous, and among the dominant layers of
// their blocks a part layer and a dimension layer.
bool je_anonym(const dxf::Document &doc);

// ------------------------------------------------------------------ block extents and texts

struct Bod
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Bod &) const = default;
};

// x0 <= x1, y0 <= y1.
struct Obdlznik
{
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    bool operator==(const Obdlznik &) const = default;
};

// Characteristic points of the block's entities in block coordinates: both
// ends of a LINE, the corners of the square around a CIRCLE or ARC (the full
// circle), the insertion point of a TEXT or MTEXT, the first three corners of
// a SOLID; nothing from other entities.
std::vector<Bod> _body(const dxf::Document &doc, const QString &meno);
std::optional<Obdlznik> _bbox(const std::vector<Bod> &body);
// The gap between two rectangles; 0 when they overlap or touch.
double _vzd(const Obdlznik &a, const Obdlznik &b);
// The non-empty texts of the block in entity order: TEXT values as stored,
// MTEXT as plain text, both trimmed.
QStringList _texty(const dxf::Document &doc, const QString &meno);
// Whether the texts hold the column headings of a part list: "PART", "MARK"
// or "POS." together with "PROFILE" (upper-cased, cut at "[", trimmed).
bool _je_kusovnik(const QStringList &texty);

// ------------------------------------------------------------------ arcs from chords

struct Kruh
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    bool operator==(const Kruh &) const = default;
};
// The circle through three points; nothing when they lie on one line.
std::optional<Kruh> _kruh_3_body(const Bod &a, const Bod &b, const Bod &c);

// Replaces in block `meno` every run of at least `min_usekov` solid LINE
// chords that lie on one circle, turn one way and have similar lengths by one
// ARC (layer, linetype and colour of the run's first chord) and deletes the
// chords. The result does not depend on the order or the direction in which
// the chords are stored: every chain is walked from a fixed end (an open
// chain from its lower-left end, a closed ring counter-clockwise from its
// lower-left corner where the chord pattern breaks). Returns the number of
// arcs made.
int obluky_z_useciek(dxf::Document &doc, const QString &meno, int min_usekov = 3);

// ------------------------------------------------------------------ renaming

// A sheet that cannot be renamed: objects that need a view (marks,
// dimensions, bolt groups, texts, view titles) but no part block to form a
// view, or a new name that the drawing already uses. what() is a Slovak
// sentence for the part record.
class ChybaPomenovania : public dxf_poistka::ChybaPrevodu
{
public:
    using ChybaPrevodu::ChybaPrevodu;
};

// The refusal of a sheet whose objects need a view but that has no part block.
extern const QString BEZ_DIELU;
// The refusal of a sheet that already has a block of a name to be given.
extern const QString KOLIZIA;

using Premeny = std::vector<std::pair<QString, QString>>;

// Names the anonymous blocks of the drawing (model-space INSERTs at the
// origin, unit scale, no rotation, on a known Tekla layer) as Tekla's DXF
// export would: parts are grouped into views by gaps of at most `medzera`
// drawing units, views are numbered from the top left, every mark,
// dimension, bolt group, text and view title gets its view; the part list
// becomes "workshop_part_list-<id>". Block definitions and every reference to
// them are renamed, and the arcs of each part block are rebuilt. Returns the
// old -> new names in naming order. Runs once per document: a later call
// returns an empty map (and a refused sheet is refused again). Throws
// ChybaPomenovania for a sheet it refuses, before changing anything.
Premeny pomenuj(dxf::Document &doc, double medzera = 2.0);

} // namespace tekla_anonym
