#pragma once
// The one door through which a DXF drawing is opened, and the annotation
// blocks of HiCAD part sheets.
//
// nacitaj() parses each version of a file once per run (key: path, size,
// modification time), reads a damaged file again in recovery mode with a
// warning in OPRAVENE, runs the block-bomb fuse before anyone sees the
// document, and copies a drawing drawn only in paper space into the model.
// All callers share one std::shared_ptr document; whoever reads or edits it
// while another thread may hold it takes doc->mutex().
//
// Threads: the cache, the repair warnings and the views memo are guarded;
// concurrent loads of one file version parse it once and all get the same
// document.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dxf {
class Document;
}

namespace dxf_diely {

// ------------------------------------------------------------------ cache key

// File cache key: normalised absolute path (the platform's comparison form),
// size in bytes, modification time in nanoseconds (as fine as the file system
// keeps it).
struct Kluc
{
    QString cesta;
    std::int64_t velkost = 0;
    std::int64_t cas = 0;
    bool operator==(const Kluc &) const = default;
};
struct KlucHash
{
    std::size_t operator()(const Kluc &k) const;
};

// Queries the file's status (links followed) afresh on every call; throws
// std::filesystem::filesystem_error when it cannot (missing file, no access).
Kluc _kluc(const QString &path);
// The path part of the key alone (no file access).
QString kluc_cesty(const QString &path);

using Dokument = std::shared_ptr<dxf::Document>;

// `_DOCS`: the parsed documents by file cache key. Only nacitaj adds; callers
// remove an entry to have the file parsed afresh by the next nacitaj.
class Dokumenty
{
public:
    Dokument najdi(const Kluc &k) const; // nullptr when absent
    bool obsahuje(const Kluc &k) const { return najdi(k) != nullptr; }
    // Removes the entry (nothing happens when there is none); the callers that
    // hold the document keep it.
    void odstran(const Kluc &k);
    // Puts a document back under its key (a re-read that failed restores the
    // document the open parts still draw from).
    void vrat(const Kluc &k, Dokument d);
    std::size_t size() const;
    void vymaz(); // all entries (tests)
};
extern Dokumenty DOCS_;

// Forgets everything cached for the file (its document, repair warning and
// views memo) in one look-up; callers still holding the document keep it. A
// run that is done with a drawing calls it so memory stays flat over a job.
void uvolni(const QString &path);

// `OPRAVENE`: the warning of each drawing that was repaired while read.
class Opravene
{
public:
    std::optional<QString> najdi(const Kluc &k) const;
    std::size_t size() const;
    void vymaz(); // all entries (tests)
};
extern Opravene OPRAVENE;

// The parsed document of the file at `path`, shared. Throws what the DXF
// library throws for a file it cannot read or repair (dxf_chyby turns it into
// a sentence), dxf_poistka::ChybaZlozitosti for a drawing refused by the
// fuse, and std::filesystem::filesystem_error when the file's status cannot
// be read. Nothing is cached after a failure.
Dokument nacitaj(const QString &path);

// Copies a drawing drawn only in a paper-space layout into the model space
// (in memory) and names the layout in the memo "_dq_rozlozenie". Never fails.
void _kresba_z_rozlozenia(dxf::Document &doc);
// Memo key of the copied layout's name (QString) on the document.
inline const QString DQ_ROZLOZENIE = QStringLiteral("_dq_rozlozenie");

// ------------------------------------------------------------------ dimensions

struct Bod
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Bod &) const = default;
};

// One straight dimension of a drawing.
struct Kota
{
    double hodnota = 0.0;
    Bod a;
    Bod b;
    bool vodorovna = false;
    double ciara = 0.0; // y of the dimension line (horizontal), x (vertical)
    QString zdroj;      // where a derived value came from; empty when read
    bool operator==(const Kota &) const = default;
};
QString text(const Kota &k);

// One TEXT of a part-sheet block: stripped text, layer, insertion point.
struct TextBloku
{
    QString text;
    QString vrstva;
    Bod bod;
    bool operator==(const TextBloku &) const = default;
};

// ------------------------------------------------------------------ HiCAD views

// One VIEW_<n>_... block of a HiCAD part sheet.
struct Pohlad
{
    QString view;
    QString pozicia;
    int pocet = 0;
    QString profil;
    double dlzka = 0.0;
    std::vector<Kota> kotys;
    QStringList texty;
    std::array<double, 4> bbox{0.0, 0.0, 0.0, 0.0}; // x min, y min, x max, y max
    bool operator==(const Pohlad &) const = default;
};
using Pohlady = std::shared_ptr<const std::vector<Pohlad>>;

// The views of the file, memoised per file version: the same list for every
// request of an unchanged file. Loader failures and missing blocks propagate.
Pohlady pohlady(const QString &path);

// One row of the HiCAD part list.
struct RiadokDielu
{
    QString pozicia;
    int pocet = 0;
    QString profil;
    double dlzka = 0.0;
    int pohladov = 0;
    int kot = 0;
    QString kontrola;
    std::optional<QString> _view; // only on the row of an unattached view
    bool operator==(const RiadokDielu &) const = default;
};

// The part list of a HiCAD part sheet: one row per position, then one per
// unattached unlabelled view.
std::vector<RiadokDielu> diely(const QString &path);

// -------------------------------------------------------- reachable by tests
namespace detail {

std::optional<Kota> _kota(const dxf::Document &doc, const QString &name);
std::vector<TextBloku> _texts(const dxf::Document &doc, const QString &name);
std::vector<Bod> _points(const dxf::Document &doc, const QString &name);
std::vector<Pohlad> _pohlady(const QString &path);

struct Popis
{
    int pocet = 0;
    QString profil;
    double dlzka = 0.0;
    QString pozicia;
    bool operator==(const Popis &) const = default;
};
std::optional<Popis> _popis(const QStringList &texts);

// The part list from given views (diely() without the loading).
std::vector<RiadokDielu> diely_z(const std::vector<Pohlad> &pohlady);

// Drops the views memo (tests).
void vymaz_pohlady();

// Hook run right after the first read of a file and before anything else
// (tests use it to make two loads overlap). Not for production code.
void nastav_hak_citania(std::function<void(const QString &)> hak);

} // namespace detail

} // namespace dxf_diely
