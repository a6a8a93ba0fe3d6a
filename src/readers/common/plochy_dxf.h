#pragma once
// Line, text and title-block primitives of the readers of flat (exploded)
// drawings: effective line attributes and line kinds, leader lines of hole
// notes, drawings without lineweights, the part-edge test, world coordinates
// of polylines and arcs, text records, the flat-drawing test, the title block
// with the part table of one-part sheets, and lone piece counts.
//
// Everything reads the loaded document; the only thing written is the
// per-drawing memo kept on that document. The caller holds the document's
// lock (dxf::Document::mutex) for the whole use, as for any reading.
#include "dxf/dxf.h"

#include <QHash>
#include <QRegularExpressionMatch>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <any>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace plochy_dxf {

// Lineweight (1/100 mm) from which a line is a part edge.
inline constexpr int HRUBA = 25;

// ------------------------------------------------------------ line answers

// How the part edges of a drawing without lineweights are told apart.
// Form A: the drawing has dimension objects; their one layer / one colour
// (none when they differ, layer none also when it is "0").
struct FormaA
{
    std::optional<QString> vrstva_kot;
    std::optional<int> farba_kot;
    bool operator==(const FormaA &) const = default;
};
// Form B: edges in layer "0", optionally of one colour and with their own
// line type CONTINUOUS; leader lines of hole notes (handles) are never edges.
struct FormaB
{
    std::optional<int> farba;
    QStringList kot;
    std::optional<QString> lt;
    QSet<dxf::Handle> odkazy;
    bool operator==(const FormaB &) const = default;
};
// Form C: edges in a layer of their own (`hr`), plus lines of the edge colour
// outside the dimension layers.
struct FormaC
{
    QString hr;
    std::optional<int> farba;
    QStringList kot;
    bool operator==(const FormaC &) const = default;
};
using BezHrubok = std::variant<FormaA, FormaB, FormaC>;

// Rounded point (one decimal) of the leader-line search.
using ZaokrBod = std::pair<double, double>;

// One hole note: insertion point, height, layer and effective colour.
struct PopisDiery
{
    double x = 0.0;
    double y = 0.0;
    double h = 2.5;
    QString vrstva;
    int farba = 7;
};

// Line ends of one layer and colour where a short slanted line meets an
// underline of a hole note, and those underlines.
struct KonceOdkazov
{
    std::set<ZaokrBod> konce;
    std::set<std::pair<ZaokrBod, ZaokrBod>> podciarknutia;
};

// The per-drawing memo, kept on the loaded document ("_dq_pamat"). Emptied,
// never replaced, when the drawing changes under it.
struct Pamat
{
    // "hrana_lw": present once decided (the inner value may be none).
    std::optional<std::optional<int>> hrana_lw;
    // "hrany_vrstiev": per-layer edge levels of a whole multi-part sheet.
    std::map<QString, int> hrany_vrstiev;
    // "list": the document is a whole multi-part sheet.
    bool list = false;
    // ("vzor", line type name) -> line kind of its pattern.
    QHash<QString, QString> vzor;
    // "bez_hrubok": present once decided.
    std::optional<std::optional<BezHrubok>> bez_hrubok;
    // "texty_odkazov": present once collected.
    std::optional<std::vector<PopisDiery>> texty_odkazov;
    // ("konce_odkazov", layer, colour).
    std::map<std::pair<QString, int>, KonceOdkazov> konce_odkazov;
    // Entries of the other readers of the same drawing, by key.
    std::map<QString, std::any> ine;

    bool prazdna() const;
    void vycisti();
};

// The memo of a document, created on first use. For no document a fresh
// empty memo on every call (nothing is memoised then).
Pamat &_pamat(const dxf::Document *doc);

// Decisions of a whole sheet carried into a private copy of one of its fields
// ("_dq_hrana_lw", "_dq_hrany_vrstiev", "_dq_bez_hrubok"). They live beside the
// memo and survive its emptying.
void nastav_rozhodnutia_listu(dxf::Document &doc, std::optional<int> hrana_lw,
                              std::optional<std::map<QString, int>> hrany_vrstiev,
                              std::optional<BezHrubok> bez_hrubok);

// ----------------------------------------------------------- line attributes

const dxf::Layer *_vrstva(const dxf::Entity &e);
QString _lt(const dxf::Entity &e);
int _lw_surova(const dxf::Entity &e);
int _lw(const dxf::Entity &e);
std::optional<int> _hrana_lw(const dxf::Document &doc);
// "", "skryta", "os" or "zlom".
QString _druh_lt(const dxf::Entity &e);
QString _druh_vzoru(const dxf::Document *doc, const QString &meno);
bool _skryta(const dxf::Entity &e);
bool _os(const dxf::Entity &e);
int _farba(const dxf::Entity &e);

// ------------------------------------------------ leader lines of hole notes

bool _je_odkaz(const dxf::Entity &e);
QSet<dxf::Handle> _odkazy_listu(const std::vector<const dxf::Entity *> &geo);

// ------------------------------------------------ drawings without lineweights

std::optional<BezHrubok> _bez_hrubok(const dxf::Document &doc);

// ------------------------------------------------ part edges, world coordinates

bool _hrana(const dxf::Entity &e);
std::vector<std::pair<double, double>> _body_wcs(const dxf::LWPolyline &e);
struct Kruh
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double a0 = 0.0;
    double a1 = 360.0;
};
// An ARC or CIRCLE (Circle covers both); counter-clockwise in world coordinates.
Kruh _kruh_wcs(const dxf::Circle &c);

// ------------------------------------------------------------ drawing texts

// One text of a drawing: plain text, insertion point as stored, angle in whole
// degrees 0..359, height (2.5 where none or zero).
struct TextZaznam
{
    QString t;
    double x = 0.0;
    double y = 0.0;
    int rot = 0;
    double hgt = 2.5;
    bool operator==(const TextZaznam &) const = default;
};
using Texty = std::vector<TextZaznam>;

// Text records of all TEXT and MTEXT of model space, in its order.
// Throws std::domain_error for an angle that is not a finite number.
Texty _texty(const dxf::Document &doc);
std::optional<double> _cislo(const QString &t);
QString _vedla(const Texty &tx, const QString &label, double dy = 2.0);

// ------------------------------------------------------------ flat drawings

bool je_plochy(const dxf::Document &doc);

// ------------------------------------------------------------- title block

// The title-block dict: the first seven keys always, the others when found.
struct Hlavicka
{
    QString pozicia;
    QString profil;
    int pocet = 1;
    bool pocet_z = false;
    QString material;
    std::optional<double> mierka;
    QString nazov;
    std::optional<double> dlzka;
    std::optional<double> plech_t;
    std::optional<std::pair<double, double>> plech_rozmery;
    std::optional<QString> profil_z_nazvu; // "potvrdený" / "nepotvrdený"
    std::optional<QString> pocet_text;
    std::optional<std::vector<int>> pocet_ine;
    std::optional<std::vector<int>> pocet_nejasny;
    bool tabulka_pelva = false;
    bool tabulka_nerozpoznana = false;
    bool operator==(const Hlavicka &) const = default;
};

Hlavicka hlavicka(const dxf::Document &doc, const QString &path,
                  const std::optional<Texty> &tx = std::nullopt);

// Keys of the one-part table (only those written are set).
struct TabulkaPelva
{
    std::optional<double> plech_t;
    std::optional<std::pair<double, double>> plech_rozmery;
    std::optional<QString> profil;
    std::optional<double> dlzka;
    bool tabulka_nerozpoznana = false;
    std::optional<QString> nazov;
    bool tabulka_pelva = false;
    std::optional<int> pocet;
    bool pocet_z = false;
    std::optional<QString> material;
    bool prazdna() const { return !tabulka_pelva; }
};
Texty _texty_s_blokmi(const dxf::Document &doc, const Texty &tx);
TabulkaPelva _tabulka_pelva(const Texty &tx);

// ------------------------------------------------ lone counts, length after profile

inline constexpr double POCET_SAMOSTATNY_DOSAH = 40.0;
// `popis` points into `tx` (compared by identity) or is null.
void _pocet_samostatny(const Texty &tx, Hlavicka &out, const TextZaznam *popis, const QString &stem);
std::optional<double> _dlzka_za_profilom(const QString &text, const QRegularExpressionMatch &m);

// Patterns shared by the readers of this module.
const QRegularExpression &PROFIL_RE();

} // namespace plochy_dxf
