#pragma once
// The Tekla DXF export: its recognition, the vocabulary every Tekla step
// shares (block-name grammar, countersink and thread words, part-list column
// names, standard scales, nut sizes) and the walk through a block with its
// nested blocks.
//
// Tekla draws every object as a block named "<kind>-<drawing>-<id> - <view>"
// inserted into model space. Nested INSERTs are read without their insertion
// point, scale or rotation: the coordinates stored in each block definition
// are the sheet's coordinates.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dxf {
class Document;
class Entity;
} // namespace dxf
namespace dxf_poistka {
class Rozpocet;
}

namespace tekla_dxf {

// ------------------------------------------------------------------ tables

// "^([A-Za-z]+)-(\d+)-(\d+)(?: - (\d+))?$": kind, drawing, object id, view.
const QRegularExpression &NAZOV();
// Block-name prefixes of the drawing's own objects (never a table block).
const QStringList &BLOKY_KRESBY_();
// A plain number: digits, optionally a decimal part after a point or comma.
const QRegularExpression &NUM_();

const QRegularExpression &ZAPUSTNE_NORMY_();
// DIN number -> head-form letters that make it a countersunk-head screw.
const std::map<QString, QString> &DIN_ZAPUSTNE_TVARY_();
const QRegularExpression &ZAHLBENIE_TEXT_();
const QRegularExpression &ZAVIT_TEXT_();
const QRegularExpression &M_ROZMER_();
const QRegularExpression &VELKOST_ZA_NORMOU_();
const QStringList &SKRUTKY_DO_PLECHU_();
// Coarse thread pitch by nominal size M (19 sizes).
const std::vector<std::pair<int, double>> &STUPANIE_();

struct Zahlbenie
{
    double priemer = 0.0;
    double hlbka = 0.0;
    double uhol = 0.0;
    bool operator==(const Zahlbenie &) const = default;
};
// Countersink that Tekla models for (standard, nominal size).
const std::vector<std::pair<std::pair<QString, double>, Zahlbenie>> &ZAHLBENIE_TEKLA_();

// Header key of a part-list column -> its role (MARK, PROFILE, MATERIAL,
// QUANTITY, LENGTH), 39 entries in table order.
const std::vector<std::pair<QString, QString>> &STLPCE_();
std::optional<QString> rola_stlpca(const QString &kluc);

// Standard drawing scales 1:n, ascending.
const std::vector<double> &STD_MIERKY_();
bool je_std_mierka(double s);
// Width across flats of DIN 934 nuts by thread size.
const std::vector<std::pair<int, int>> &DIN934_S_();

// The countersunk-screw standard a text names ("ISO 10642", "DIN 7504 P")
// and where in the text its mention ends; nothing when it names none.
struct Norma
{
    QString nazov;
    qsizetype koniec = 0;
    bool operator==(const Norma &) const = default;
};
std::optional<Norma> zapustna_norma(const QString &text);

// ------------------------------------------------------------------ recognition

// True when a model-space INSERT names a block "Part-<d>-<id>[ - <view>]".
bool je_tekla(const dxf::Document &doc);

// ------------------------------------------------------------------ block walk

// A block the walk cannot follow: a missing definition, a block that contains
// itself, or nesting deeper than the walk's limit. what() is a Slovak
// sentence fragment naming the block.
class ChybaBloku : public std::runtime_error
{
public:
    explicit ChybaBloku(const QString &sprava) : std::runtime_error(sprava.toStdString()) {}
    QString sprava() const { return QString::fromUtf8(what()); }
};

inline constexpr int MAX_HLBKA_BLOKOV = 16;

// Receives one entity; returns false to stop the walk.
using Navsteva = std::function<bool(const dxf::Entity &)>;

// Walks the entities of block `name` in stored order, each nested INSERT
// replaced by the walk of its block (depth first, no transform, attributes
// not delivered). Stops as soon as `navsteva` returns false and then returns
// false. Every delivered entity and every expanded INSERT is one tick of
// `rozpocet` (a fresh default budget when none is given). Throws ChybaBloku
// and, from the budget, dxf_poistka::ChybaZlozitosti.
bool _ents(const dxf::Document &doc, const QString &name, const Navsteva &navsteva,
           dxf_poistka::Rozpocet *rozpocet = nullptr);
// All entities of the walk, in order.
std::vector<const dxf::Entity *> ents_zoznam(const dxf::Document &doc, const QString &name,
                                             dxf_poistka::Rozpocet *rozpocet = nullptr);

// One TEXT or MTEXT of a block: stripped text and insertion point in the
// coordinates of the block definition that holds it.
struct BlokText
{
    QString t;
    double x = 0.0;
    double y = 0.0;
    bool operator==(const BlokText &) const = default;
};

// The texts of a block in walk order; TEXT values as stored, MTEXT as plain
// text; empty texts kept.
std::vector<BlokText> _texty(const dxf::Document &doc, const QString &name,
                             dxf_poistka::Rozpocet *rozpocet = nullptr);
// The same, read once per document and block name (kept in the document's
// memo store; the caller holds the document's lock).
std::shared_ptr<const std::vector<BlokText>> texty_bloku(dxf::Document &doc, const QString &name,
                                                         dxf_poistka::Rozpocet *rozpocet = nullptr);

// The line type an entity stores itself (group 6), empty when it sets none.
QString typ_ciary(const dxf::Entity &e);

} // namespace tekla_dxf
