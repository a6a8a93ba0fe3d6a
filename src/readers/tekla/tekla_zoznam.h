#pragma once
// Tekla drawings saved exploded into plain lines and texts (no Part or Mark
// blocks): their geometry is never read. spracuj() answers such a drawing
// with one part record per plate of a plate sheet or per profile of an
// assembly list, each telling the user what to do by hand; z_zoznamu() gives
// a plate burn-out file named after a part mark the plate data that the part
// lists of the drawings around it state.
//
// The module's caches (raw mark sets, part-list readings, burn-out names
// around a folder, the read budget) live for the whole run, per file version,
// and are guarded for several threads. Every failure of a file becomes an
// absent result.
#include "part/dxf_diery.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dxf {
class Document;
}

namespace tekla_zoznam {

// Largest file the raw-byte filter reads, MiB.
inline constexpr std::int64_t MAX_MB = 12;
// Raw bytes the filter may read in one run, MiB.
inline constexpr std::int64_t MAX_PRECITANE_MB = 800;
// Most DXF files a folder may hold and still be searched.
inline constexpr int MAX_SUBOROV = 300;
// Source of the records made from list rows.
extern const QString ZDROJ;

const QRegularExpression &ZNACKA_(); // a part mark, whole lower-cased text
const QRegularExpression &NADPIS_(); // "p97, Ks: 14"
const QRegularExpression &CELE_();
const QRegularExpression &CISLO_();
const QRegularExpression &PLECH_();     // "PL10*107": thickness, width
const QRegularExpression &PLECH_ANY_(); // any plate profile

// ------------------------------------------------------------------ recognition

// True when model space holds no INSERT and a TEXT "Tekla Structures".
bool je_tekla_rozbita(const dxf::Document &doc);

// ------------------------------------------------------------------ part lists

// Cache key of a file version: the path as given, modification time
// (milliseconds), size in bytes.
struct Kluc
{
    QString cesta;
    std::int64_t cas = 0;
    std::int64_t velkost = 0;
    bool operator==(const Kluc &) const = default;
};
std::optional<Kluc> _kluc(const QString &cesta);

struct TextPolozka
{
    double x = 0.0;
    double y = 0.0;
    double vyska = 0.0;
    QString text;
    bool operator==(const TextPolozka &) const = default;
};
struct TextRiadok
{
    double y = 0.0;
    std::vector<TextPolozka> polozky;
    bool operator==(const TextRiadok &) const = default;
};
// Items grouped into rows top to bottom (an item joins a row when it lies
// less than `tol` below the row's first item), each row by x.
std::vector<TextRiadok> _riadky(std::vector<TextPolozka> tx, double tol = 1.0);

// One row of a part list.
struct RiadokZoznamu
{
    QString poz; // lower case
    QString profil;
    QString akost;
    int ks = 0;
    double dlzka = 0.0;
    std::optional<int> celkom; // number of assemblies (assembly lists only)
    QString vykres;            // the path the list was read from
    bool operator==(const RiadokZoznamu &) const = default;
};

// The part lists of one drawing: plate headings (lower-case mark -> count)
// and the list rows top to bottom.
struct Citanie
{
    QHash<QString, int> nadpisy;
    std::vector<RiadokZoznamu> riadky;
};
using CitaniePtr = std::shared_ptr<const Citanie>;

// The part lists of the drawing file, read once per file version (the same
// object for every later call); nothing when the file cannot be read. With
// `pop` the drawing's document leaves the loader's cache after reading,
// unless the loader held it before this call.
CitaniePtr _cti(const QString &cesta, bool pop = true);
// The marks standing alone in the file's raw bytes (lower case), when the
// file is a Tekla drawing of at most MAX_MB and the run's read budget is not
// spent; nothing otherwise.
std::optional<QSet<QString>> _znacky_suboru(const QString &cesta);

// The text as a real number (decimal comma allowed); throws
// std::invalid_argument for a text that is no number.
double _c(const QString &t);
// The short assembly name in a drawing name ("C-31"), else its first 24 characters.
QString _kratko(const QString &meno);
// The steel grade in the text (structural, else any other), or empty.
QString _akost(const QString &t);

// ------------------------------------------------------------------ manual-action records

// The lower-case names without extension of the DXF files in the drawing's
// folder and its sibling folders (burn-out candidates), gathered once per
// folder and run.
QSet<QString> _vypalky_okolo(const QString &cesta);

// The records of an exploded Tekla drawing (empty for any other drawing):
// one per plate of a plate sheet without its own burn-out, one per profile
// row of an assembly list, or one for the whole drawing; each with one
// sentence in `kontrola`.
std::vector<dxf_diery::Vysledok> spracuj(const QString &path, const dxf::Document &doc);

// ------------------------------------------------------------------ plate data for burn-outs

// What the part lists around a burn-out state of its plate.
struct KontextPlechu
{
    QString poz;
    double hrubka = 0.0;
    double a = 0.0; // width
    double b = 0.0; // length
    std::optional<int> pocet;
    bool pocet_ok = false;
    QString pocet_popis;
    QString akost;
    QString profil;
    QString zdroj;
    QString vykres;
    QString rozpor;
    bool rozmery_ok = true;
    QString rozmery_txt;
    bool operator==(const KontextPlechu &) const = default;
};

// The drawings searched for the burn-out at `cesta`: the DXF files of the
// folder above its folder and of that folder's other sub-folders (never its
// own folder, never when the folder above is a file-system root).
QStringList _zdroje(const QString &cesta);

// The plate data of mark `znacka` from the part lists around the burn-out at
// `cesta`; `L` and `W` are the burn-out's sizes (either may be its width).
// Nothing when the mark is no part mark, no list row names it, or a row
// names it with a profile that is no plate.
std::optional<KontextPlechu> z_zoznamu(const QString &cesta, const std::optional<QString> &znacka,
                                       std::optional<double> L = std::nullopt,
                                       std::optional<double> W = std::nullopt);

namespace detail {
// Forgets every cache of the module and the read budget (tests).
void vymaz();
// Bytes the raw-byte filter has read in this run.
std::int64_t precitane();
// Sets the read total (tests of the budget).
void nastav_precitane(std::int64_t n);
} // namespace detail

} // namespace tekla_zoznam
