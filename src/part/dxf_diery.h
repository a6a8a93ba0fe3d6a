#pragma once
// The record of one converted part and of its holes, the naming of profiles,
// their section data, and the only producer of NC1 text.
//
// Every drawing reader fills a Vysledok; every later step (self-check,
// preview, saving, exports) reads the NC1 text that nc1_text makes from it.
#include "core/profily_katalog.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace dxf {
class Document;
class Entity;
} // namespace dxf

namespace dxf_diery {

// ---------------------------------------------------------------- constants

// Matching tolerance of HiCAD view reading, in drawing units.
inline constexpr double TOL = 0.6;
// Largest accepted residual of the break-shift fit of a HiCAD view, mm.
inline constexpr double KOTA_TOL = 1.0;

// ------------------------------------------------------------------ records

// Contour point (x, y[, r[, bevel]]) in mm of one face. r is the signed radius
// of the edge to the next point, bevel the weld-preparation angle of that edge.
struct Bod
{
    Bod() = default;
    Bod(double x_, double y_) : x(x_), y(y_) {}
    Bod(double x_, double y_, double r_) : x(x_), y(y_), r(r_) {}
    Bod(double x_, double y_, double r_, double uk_) : x(x_), y(y_), r(r_), uk(uk_) {}

    double x = 0.0;
    double y = 0.0;
    std::optional<double> r;
    std::optional<double> uk; // only meaningful together with r
    bool operator==(const Bod &) const = default;
};
using Obrys = std::vector<Bod>;

// Countersink: outer diameter, cone depth, cone angle.
struct Zahlbenie
{
    double priemer = 0.0;
    double hlbka = 0.0;
    double uhol = 0.0;
    bool operator==(const Zahlbenie &) const = default;
};

// One hole. For an oblong hole (x, y) is its CENTRE; the NC1 writer derives
// the start point itself.
struct Diera
{
    Diera() = default;
    Diera(const QString &plocha_, double x_, double y_, double d_) : plocha(plocha_), x(x_), y(y_), d(d_) {}

    QString plocha;
    double x = 0.0;
    double y = 0.0;
    double d = 0.0;
    double neistota = 0.0;
    double slot = 0.0;
    double slot_y = 0.0;
    std::optional<double> slot_uhol;
    std::optional<Zahlbenie> zahlbenie;
    QString strana;
    bool zavit = false;
    bool zavit_lavy = false;
    QString zavit_nazov;

    // Outside the field list: set by the Tekla reader for a hole without a
    // drawn circle; absent counts as false. Not compared by ==.
    std::optional<bool> bez_kruhu;

    bool operator==(const Diera &o) const;
};

// Plate bend along the line (x1, y1)-(x2, y2).
struct OhybPlechu
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double uhol = 0.0;
    std::optional<double> polomer; // inner radius
    bool operator==(const OhybPlechu &) const = default;
};
// Tube bend at position x.
struct OhybRury
{
    double x = 0.0;
    double uhol = 0.0;
    std::optional<double> polomer; // inner radius
    bool operator==(const OhybRury &) const = default;
};
using Ohyb = std::variant<OhybPlechu, OhybRury>;

// Request for a mirrored piece (empty = none).
struct ZrkadloPoziadavka
{
    QString pozicia;
    int pocet = 0;
    QString dovod;
    bool operator==(const ZrkadloPoziadavka &) const = default;
};

// One stretch of a view between breaks.
struct Usek
{
    double a = 0.0;
    double b = 0.0;
    double posun = 0.0;
    bool operator==(const Usek &) const = default;
};

// Map of one view from part coordinates to drawing coordinates. A view whose
// break shifts are unknown has no conversion values (all empty).
// A circle drawn in a view: centre and radius in drawn units.
struct KruhMapy
{
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;
    bool operator==(const KruhMapy &) const = default;
};

// A dimension drawn in a view: its value (mm), its direction and the drawn
// coordinates of its two feet (x of a horizontal dimension, y of a vertical one).
struct KotaMapy
{
    double hodnota = 0.0;
    bool vodorovna = false;
    double a = 0.0;
    double b = 0.0;
    bool operator==(const KotaMapy &) const = default;
};

struct MapaPohladu
{
    std::vector<Usek> segs;
    std::optional<double> X0;
    std::optional<double> s;
    std::optional<double> Y0;
    std::optional<double> Y1;
    QString plocha;
    QString ref;
    std::optional<double> obrat_x;
    // The circles drawn in the view; none when the reader handed none over (an
    // empty list counts: no circle is drawn there).
    std::optional<std::vector<KruhMapy>> kruhy;
    // The dimensions drawn in the view; none when the reader handed none over.
    std::optional<std::vector<KotaMapy>> koty;
    // Extra uncertainty of the view's real positions, mm.
    double neistota = 0.0;
    // Further keys agreed between the readers and their consumers (vid,
    // ciary_ohybu, ...).
    QVariantMap ine;
    bool operator==(const MapaPohladu &) const = default;
};

// From which side the front view of a U or L section is drawn.
// The signs a reader found for the drawn side, in the order it found them
// (messages list them so); a sign found again keeps its first place.
class ZnakyStrany
{
public:
    void insert(const QString &kluc, const QVariant &hodnota);
    QVariant value(const QString &kluc) const;
    bool contains(const QString &kluc) const;
    qsizetype size() const { return qsizetype(polozky_.size()); }
    bool isEmpty() const { return polozky_.empty(); }
    const std::vector<std::pair<QString, QVariant>> &polozky() const { return polozky_; }
    bool operator==(const ZnakyStrany &) const = default;

private:
    std::vector<std::pair<QString, QVariant>> polozky_;
};

struct StranaPohladu
{
    ZnakyStrany znaky;
    bool rozpor = false;
    std::optional<bool> od_chrbta;  // U section
    std::optional<QString> pata;    // L section: "hore" / "dole"
    std::optional<QString> rameno;  // L section
    std::optional<bool> zrkadlit_x; // L section
    bool operator==(const StranaPohladu &) const = default;
};

using Uhly = std::array<double, 4>;

// One converted part (one piece mark, one NC1 file).
struct Vysledok
{
    Vysledok() = default;
    Vysledok(const QString &pozicia_, int pocet_, const QString &profil_, double dlzka_)
        : pozicia(pozicia_), pocet(pocet_), profil(profil_), dlzka(dlzka_)
    {}

    QString pozicia;
    int pocet = 0;
    QString profil;
    double dlzka = 0.0;
    double h = 0.0;
    double b = 0.0;
    double tf = 0.0;
    double tw = 0.0;
    double r = 0.0;
    QString akost;
    QString kod;
    std::map<QString, Obrys> ak;
    std::map<QString, std::vector<Obrys>> ak_dalsie;
    QStringList montaz_pohlady;
    std::map<QString, std::vector<Obrys>> ik;
    Uhly uhly{0.0, 0.0, 0.0, 0.0};
    QString zdroj;
    std::vector<MapaPohladu> mapa;
    std::vector<Diera> diery;
    QStringList kontrola;
    QStringList varovania;
    QStringList info;
    QStringList kolizie;
    std::vector<Ohyb> ka;
    std::optional<ZrkadloPoziadavka> zrkadlo;
    QString zrkadlovy_k;

    // Outside the field list; not compared by ==, carried by copies.
    std::optional<StranaPohladu> strana;
    std::optional<QString> vykroj;
    // The length as the part list or the drawing describes it (Tekla), mm.
    std::optional<double> dlzka_popis;

    bool operator==(const Vysledok &o) const;
};

// Text forms naming every field with its value (tests, logs).
QString text(const Bod &b);
QString text(const Diera &d);
QString text(const Vysledok &v);

// Entities of the block `name` of the drawing with nested block references
// expanded depth-first, in stored order; no insertion transform is applied.
// An unknown block name throws the DXF library's block-definition error. The
// loader's fuse keeps cyclic and too deeply nested blocks out of any drawing
// that reaches a reader.
std::vector<const dxf::Entity *> _ents(const dxf::Document &doc, const QString &name);

// The real number written in s; a decimal comma counts as a point.
// Throws std::invalid_argument when s is no decimal number.
double _num(const QString &s);

// --------------------------------------------------------- section table

// Row of the EN section table: h, b, tw, tf, r in mm.
using RiadokTab = profily_katalog::RiadokEn;
// Series key -> nominal size -> row; the same shape the profile catalogue reads.
// (`_TAB`: a leading underscore followed by a capital is reserved in C++.)
using TabulkaEN = profily_katalog::EnTabulka;
const TabulkaEN &TAB_();
// Row of a DSTV name such as IPE200 or UPE160.
std::optional<RiadokTab> _tab(const QString &name);

// ------------------------------------------------ profile names, substitutions

// The user's substitution table: key (kluc_zameny) -> chosen profile text.
// One table for the whole process, reached from several threads.
class Zameny
{
public:
    void nastav(const QString &kluc, const QString &hodnota);
    void odstran(const QString &kluc);
    void zluc(const QMap<QString, QString> &dalsie);
    void vycisti();
    QMap<QString, QString> kopia() const;
    std::optional<QString> hodnota(const QString &kluc) const;
    bool prazdne() const;

private:
    mutable std::mutex m_;
    QMap<QString, QString> mapa_;
};
Zameny &ZAMENY();

struct Meno
{
    QString nazov;
    QString kod;
    bool operator==(const Meno &) const = default;
};

QString kluc_zameny(const std::optional<QString> &profil);
QString _zamena(const QString &profil);
Meno _dstv_name_en(const QString &profil);
Meno _dstv_name(const QString &profil);
QStringList katalog_mien();

// ------------------------------------------------------------- section data

// Name, DSTV code, h, b, tw, tf, r (web before flange, unlike the part record).
struct Prierez
{
    QString nazov;
    QString kod;
    double h = 0.0, b = 0.0, tw = 0.0, tf = 0.0, r = 0.0;
    bool operator==(const Prierez &) const = default;
};

std::optional<Prierez> prierez(const QString &profil);
QString _plochy(const QString &code);
double hmotnost_m(const QString &code, double h, double b, double tw, double tf);

// ------------------------------------------------------- angle root radius

struct Polomer
{
    double r = 0.0;
    QString zdroj; // "tekla", "katalog", "nahrada_katalog", "nahrada"
    bool operator==(const Polomer &) const = default;
};
Polomer polomer_uholnika(double a, double b, double t);
void polomer_podla_zdroja(Vysledok &r);
QString poznamka_polomera(const QString &profil);

// ------------------------------------- special profiles and accessories

struct KatalogBod
{
    int koniec = 0; // 0 start, 1 end of the part
    double y = 0.0;
    double uhol = 0.0;
};
struct KatalogProfil
{
    QString kod;
    double h = 0.0, b = 0.0, tf = 0.0, tw = 0.0;
    double kgm = 0.0;
    std::vector<std::pair<QString, std::vector<KatalogBod>>> ak;
};
// Name -> entry, in table order.
const std::vector<std::pair<QString, KatalogProfil>> &TEKLA_KATALOG();
const KatalogProfil *katalog(const std::optional<QString> &profil);

extern const QString VYRADENE;
extern const QString VYRADENE_KOLIENKO;
bool je_prislusenstvo(const std::optional<QString> &profil);
bool vyradene(const Vysledok &r);

// ------------------------------------------------------------- NC1 writer

// Thrown by the NC1 writer when the section table is missing: the weight per
// metre of an I, U or L section would be inaccurate.
class ChybaTabulkyProfilov : public std::runtime_error
{
public:
    ChybaTabulkyProfilov(const QString &pricina);
    QString pricina;
};

QString _f(double v, int w = 10, int d = 2, const QString &suf = QString());
Obrys _vycisti_obrys(const Obrys &pts, double tol = 0.05);

QString nc1_text(const Vysledok &r, const QString &zakazka = QString(), const QString &vykres = QString());

namespace detail {
// Angle catalogue look-up (r1, r2, area mm²), each possibly unknown. Supplied
// by the scale and section module; without it no angle counts as catalogued.
struct UholnikKatalog
{
    std::optional<double> r1, r2, plocha;
};
using KatalogUholnikaFn = std::optional<UholnikKatalog> (*)(double a, double b, double t);
void nastav_katalog_uholnika(KatalogUholnikaFn fn);
void vycisti_cache_polomerov();
} // namespace detail

} // namespace dxf_diery
