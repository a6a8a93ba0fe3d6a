#pragma once
// Plate DXF export: the final NC1 text of every plate part (DSTV code B)
// becomes a 1:1 DXF R2000 drawing in millimetres for laser and plasma
// cutting, one folder per plate thickness, with one CSV list per thickness
// and a summary for the user.
//
// Road of one plate: plech_z_nc1 reads the NC1 text into a Plech (outlines
// and openings as closed bulge polylines, round holes as circles, bend lines,
// marking points, notes); exportuj groups the error-free plates by position
// and shape, dxf_dokument draws each group's first plate, and the CSV lists
// are written after the last DXF file. Nothing is moved, rotated or mirrored
// against the NC1 text: the DXF can be checked against it point by point.
//
// A plate's problems are sentences in its record, never exceptions: `chyby`
// keep it out of the export, `varovania` go with it. Only file-system
// failures end a run (ChybaSuboru).
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dxf {
class NewDocument;
}
namespace dstv_draw::model {
struct ContourPoint;
}

namespace plech_export {

// ------------------------------------------------------------------ shapes

struct Bod
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Bod &) const = default;
};

// A vertex of a closed bulge polyline: its point and the bulge of the edge
// to the next vertex (tan of a quarter of the included angle, positive
// counter-clockwise, 0 straight).
struct Vrchol
{
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
    bool operator==(const Vrchol &) const = default;
};
// Closed curve: the last vertex joins the first; the first is not repeated.
using Krivka = std::vector<Vrchol>;

struct Kruh
{
    double x = 0.0;
    double y = 0.0;
    double r = 0.0; // radius, not diameter
    bool operator==(const Kruh &) const = default;
};

// A bend line of the NC1 bend block KA.
struct Ohyb
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double uhol = 0.0;    // degrees
    double polomer = 0.0; // inner radius, 0 when not given
    bool operator==(const Ohyb &) const = default;
};

struct Poznamka
{
    double x = 0.0;
    double y = 0.0;
    QString text;
    bool operator==(const Poznamka &) const = default;
};

struct Rozsah
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool operator==(const Rozsah &) const = default;
};

// The circle of one arc edge.
struct Obluk
{
    double cx = 0.0, cy = 0.0, r = 0.0;
    double a0 = 0.0; // direction of the start point from the centre, radians
    double th = 0.0; // signed sweep, radians, positive counter-clockwise
};

// ---------------------------------------------------------------- constants

inline constexpr double TOL = 0.005;        // mm: the export's one length tolerance
inline constexpr double HUSTOTA = 7.85e-06; // kg/mm³, steel

// Layers of a plate drawing, in table order.
struct Hladina
{
    QString meno;
    int farba = 7; // ACI
    QString typ_ciary;
    bool tlacit = true;
};
const std::vector<Hladina> &HLADINY();

// The file-system failure that ends an export run: a folder that cannot be
// made, a DXF or CSV file that cannot be written.
class ChybaSuboru : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// ------------------------------------------------------------ plate record

// Shape fingerprint: thickness, outlines in order, openings, circles and
// bends sorted, all rounded (0.01 mm, bulges 0.0001, radii 0.001), and the grade.
struct Tvar
{
    double t = 0.0;
    std::vector<std::vector<std::array<double, 3>>> obrysy;
    std::vector<std::vector<std::array<double, 3>>> otvory;
    std::vector<std::array<double, 3>> kruhy;
    std::vector<std::array<double, 6>> ohyby;
    QString akost;
    bool operator==(const Tvar &) const = default;
};

// One plate as the export sees it; coordinates in mm of face v of its NC1.
struct Plech
{
    QString pozicia;
    QString akost;
    int pocet = 1;
    double t = 0.0;
    QString profil;
    QString vykres;
    std::vector<Krivka> obrysy; // counter-clockwise
    std::vector<Krivka> otvory; // clockwise
    std::vector<Kruh> kruhy;
    std::vector<Ohyb> ohyby;
    std::vector<Bod> znacky;
    std::vector<Poznamka> poznamky;
    QStringList chyby;        // the plate is not exported
    QStringList varovania;    // exported, the shop must finish or check something
    QStringList z_prevodnika; // the converter's own messages about the part

    bool na_kontrolu() const { return !z_prevodnika.isEmpty(); }
    double plocha() const;   // net area of one piece, mm²
    double hmotnost() const; // kg of one piece
    Rozsah rozsah() const;   // extents of the outlines; zeros without outline
    std::pair<double, double> rozmer() const;
    Tvar tvar() const;
    bool operator==(const Plech &) const = default;
};

// ------------------------------------------------------ bulge polylines

double bulge(double ax, double ay, double bx, double by, double r);
// Not defined for bu = 0 or a == b.
Obluk oblúk(Bod a, Bod b, double bu);
double plocha(const Krivka &vrcholy); // signed, counter-clockwise positive
double obvod(const Krivka &vrcholy);
Krivka otoc(const Krivka &vrcholy);
// Throws std::invalid_argument for an empty curve or an arc on a zero-length edge.
Rozsah rozsah(const Krivka &vrcholy);
std::optional<Kruh> kruh(const Krivka &vrcholy);
std::optional<Kruh> kruh_dvoch_oblukov(const std::vector<dstv_draw::model::ContourPoint> &body);
Krivka ovál(double x, double y, double d, double dx, double dy, double uhol = 0.0);

// ------------------------------------------------------ plate from NC1

Plech plech_z_nc1(const QString &text, const QString &vykres = QString(),
                  const QStringList &z_prevodnika = QStringList());

// -------------------------------------------------------- plate drawing

QString ascii_poznamka(const QString &text);
std::unique_ptr<dxf::NewDocument> dxf_dokument(const Plech &p, bool znacka_pozicie = false,
                                               bool poznamky = false);
QString uloz_dxf(const Plech &p, const QString &cesta, bool znacka_pozicie = false, bool poznamky = false);

// ------------------------------------------------------------ export run

// One plate handed to the export: its NC1 text, the drawing it was read
// from (may be empty) and the converter's messages about it.
struct Polozka
{
    QString nc1;
    QString vykres;
    QStringList z_prevodnika;
};

// (position, text) of a summary list.
struct Par
{
    QString pozicia;
    QString text;
    bool operator==(const Par &) const = default;
};

struct Hrubka
{
    int subory = 0;
    int ks = 0;
    double kg = 0.0;
    bool operator==(const Hrubka &) const = default;
};

// What one export run did. The last three members are filled by the
// window's export dialog, not by exportuj.
struct Suhrn
{
    QString ciel;
    QStringList subory;                           // DXF files in writing order, then the CSV lists
    std::vector<std::pair<double, Hrubka>> hrubky; // in the order each thickness got its first file
    std::vector<Par> vynechane;
    std::vector<Par> varovania;
    std::vector<Par> na_kontrolu;
    int prepisane = 0;
    bool pocet_v_nazve = true;
    bool poznamky = false;

    std::optional<std::vector<std::pair<QString, int>>> triedy;
    std::vector<std::pair<QString, int>> vynechane_triedy;
    int zostava = 0;
};

using Pokrok = std::function<void(int hotovo, int spolu)>;

// Throws ChybaSuboru when a folder or file cannot be made; files written
// before stay.
Suhrn exportuj(const std::vector<Polozka> &polozky, const QString &ciel, bool znacka_pozicie = false,
               bool pocet_v_nazve = true, const Pokrok &pokrok = {}, bool poznamky = false);

QString priecinok_hrubky(double t);
QString nazov_dxf(const Plech &p, int pocet, int poradie = 1, bool s_poctom = true);

// --------------------------------------------------------------- summary

QString dovod_vynechania(const QString &kluc);
QStringList hlavicka_suhrnu(const Suhrn &s);
QString text_suhrnu(const Suhrn &s, bool bez_hlavicky = false);

// The command of its own: <target folder> <file.nc1 …> [--pozicia] [--poznamky].
// `program` opens the usage line. Returns 0 after an export, 2 after the
// usage line, 1 when a file cannot be read or the export cannot write
// (the reason goes to the error stream).
int main(const QStringList &argv, const QString &program = QStringLiteral("plech_export"));

// Steps reachable for tests.
namespace detail {

// Number form of every human-readable output: at most `des` decimals, no
// needless zeros, decimal comma unless the interface language is English.
QString _c(double v, int des = 2);
// The numbers of one NC1 data line (face letters and letter suffixes dropped).
std::vector<double> _cisla(const QString &riadok);

struct VrcholyObrysu
{
    Krivka vrcholy;
    int ukosy = 0;
};
VrcholyObrysu _vrcholy(const std::vector<dstv_draw::model::ContourPoint> &body, Plech &p, const QString &druh);
bool _rovnaky_otvor(const Krivka &a, const Krivka &b);
QStringList _riadky_varovani(const Plech &p);

// Natural sort key: digit runs compare as numbers, text without case.
struct KlucTriedenia
{
    struct Kus
    {
        int druh = 0; // 0 digits, 1 text
        double cislo = 0.0;
        QString text;
    };
    std::vector<Kus> kusy;
    bool operator<(const KlucTriedenia &o) const;
};
KlucTriedenia _prirodzene(const QString &s);

// A CSV cell: a text from a drawing or an NC1 file that a spreadsheet would
// run as a formula gets a leading apostrophe; RFC 4180 quoting.
QString csv_bunka(const QString &text, QChar oddelovac, bool text_zvonku);

} // namespace detail

} // namespace plech_export
