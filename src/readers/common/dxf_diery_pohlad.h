#pragma once
// One drawn view of a HiCAD profile part in drawn coordinates (edges, holes,
// slots, breaks and the stretches between them, outline, dimensions, labels),
// and what is derived from a view: the shift of every stretch solved from the
// dimensions, the part length from dimensions, the face a view shows and the
// map from real millimetres back to drawn coordinates.
#include "geometry/retaz_kot.h"
#include "geometry/rezy.h"
#include "loading/dxf_diely.h"
#include "part/dxf_diery.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dxf {
class Entity;
}

namespace dxf_diery {

// ------------------------------------------------------------ drawing input

// One entity of a block definition as the view model reads it: type name,
// layer, own linetype and the geometry of its type. Coordinates are those of
// the block definition (HiCAD places every block at the origin).
struct Prvok
{
    struct Vrchol
    {
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
    };

    QString typ;                         // DXF type name: LINE, POLYLINE, ARC, ...
    std::optional<QString> vrstva;       // layer name as stored; absent reads as ""
    std::optional<QString> typ_ciary;    // the entity's own linetype name
    rezy::Bod zaciatok, koniec;          // LINE
    std::vector<Vrchol> vrcholy;         // POLYLINE, LWPOLYLINE
    bool uzavrety = false;               // POLYLINE, LWPOLYLINE closed flag
    rezy::Bod stred;                     // CIRCLE, ARC, ELLIPSE
    double polomer = 0.0;                // CIRCLE, ARC
    double uhol0 = 0.0, uhol1 = 0.0;     // ARC: degrees, counter-clockwise
    rezy::Bod hlavna_os{1.0, 0.0};       // ELLIPSE: end of the major axis relative to the centre
    double pomer = 1.0;                  // ELLIPSE: minor / major
    double param0 = 0.0, param1 = 0.0;   // ELLIPSE: start and end parameter (radians)
    QString blok;                        // INSERT: referenced block
    QString text;                        // TEXT: contents
    const dxf::Entity *entita = nullptr; // the drawing's entity, when read from one
};

// Block definitions of a loaded drawing, by name, in block-table order.
class ZdrojBlokov
{
public:
    virtual ~ZdrojBlokov() = default;
    virtual QStringList mena_blokov() const = 0;
    // The entities of one block definition in stored order; nothing when the
    // drawing does not define it.
    virtual const std::vector<Prvok> *blok(const QString &meno) const = 0;
    // Smallest and largest x of what an ARC or ELLIPSE draws (its own curve,
    // not its control points); nothing when it has no extents.
    virtual std::optional<std::pair<double, double>> rozsah_x(const Prvok &e) const;
    // Every entity of block `meno` with block references expanded where they
    // stand (see _ents); throws for a block the drawing does not define.
    virtual std::vector<Prvok> rozvin(const QString &meno) const;
};

// A block name that blocks held in memory do not define.
class ChybaBloku : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Every entity of block `meno` in stored order, each block reference replaced
// where it stands by the entities of its block (recursively, no transform).
// Depth is bounded by the loader, which refuses cyclic or too deep nesting.
// A drawing's blocks expand through the module's _ents of a dxf::Document.
std::vector<Prvok> _ents(const ZdrojBlokov &doc, const QString &meno);

using dxf_diely::Kota;

// ---------------------------------------------------------------- the model

// Edge segment: start, end and the layer as the drawing stores it.
struct Segment
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    QString vrstva;
    rezy::Usecka usecka() const { return rezy::Usecka{x1, y1, x2, y2}; }
    bool operator==(const Segment &) const = default;
};

struct Slot
{
    double cx = 0.0, cy = 0.0;
    double sirka = 0.0;
    double dx = 0.0, dy = 0.0; // distances of the two end centres along x and y
    QString vrstva;
    bool operator==(const Slot &) const = default;
};

struct KruhPohladu
{
    double cx = 0.0, cy = 0.0;
    double d = 0.0;
    QString vrstva;
    bool operator==(const KruhPohladu &) const = default;
};

struct Znacka
{
    double x = 0.0;
    double y_lo = 0.0; // relative to y0
    double y_hi = 0.0;
    bool operator==(const Znacka &) const = default;
};

struct Popis
{
    std::vector<rezy::Bod> body; // starts of the label's lines, then their ends
    QString text;
};

using UsekX = std::pair<double, double>; // (a, b) drawn stretch between breaks

// A view without x extents or without a long horizontal line.
class ChybaPohladu : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The profile view model. (Named Pohlad_ because a global name may not start
// with an underscore and a capital.)
class Pohlad_
{
public:
    // Builds the whole model of the view drawn in block `ans`; throws
    // ChybaPohladu for a view without extents or long horizontal lines and
    // ChybaBloku for a missing block.
    Pohlad_(const ZdrojBlokov &doc, const dxf_diely::Pohlad &view, const QString &ans,
            bool obluky_diery = true);

    // Number of the stretch that holds the drawn x within TOL (lower index first).
    std::optional<int> usek(double x) const;

    dxf_diely::Pohlad view;
    std::vector<Slot> sloty;
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    double vyska = 0.0;
    std::vector<double> hlines;
    std::vector<double> hlines_skryte;
    std::vector<Znacka> znacky;
    std::vector<KruhPohladu> kruhy;
    std::vector<double> zlomy;
    std::vector<UsekX> useky;
    std::vector<Segment> obrys;
    int obluky = 0;
    std::vector<rezy::Obluk> obluky_obrys;
    int elipsy = 0;
    QStringList tvar;
    std::vector<Kota> vod;
    std::vector<Kota> zvi;
    QStringList texty;
    std::vector<Popis> popisy;

    // Set by the HiCAD reader for tubes whose ends fit onto another tube.
    std::optional<bool> sedlo;
};

// -------------------------------------------------------- segment shifts

// One entry per stretch (nothing for a stretch no equation mentions), the
// largest residual in mm and the error text; posuny empty on failure.
struct Posuny
{
    std::optional<std::vector<std::optional<double>>> posuny;
    double zvysok = 0.0;
    QString chyba;
};

// A horizontal dimension as the shifts read it: the x of its two points.
struct KotaX
{
    double ax = 0.0;
    double bx = 0.0;
    double hodnota = 0.0;
};

// What the shift solution reads of a view; built from either view model.
struct VstupPosunov
{
    std::vector<UsekX> useky;
    int pocet_zlomov = 0;
    std::vector<KotaX> vod;
    double x0 = 0.0, x1 = 0.0;
    std::function<std::optional<int>(double)> usek;
};

// Least-squares shifts of the stretches of a view from its horizontal
// dimensions, the part length and the part start at 0.
Posuny posuny_z_kot(const VstupPosunov &p, double dlzka);
Posuny _posuny(const Pohlad_ &p, double dlzka);

// ------------------------------------------------------ length from dimensions

// Part length and its uncertainty from the dimension chains of a view, or nothing.
std::optional<tekla_dxf::Hodnota> _dlzka_z_kot(const Pohlad_ &p);
// The label length reconciled with the length from dimensions; nothing when
// they differ by more than the rounding plus the production tolerance
// (tolerancia: the self-check's production tolerance at the moment of use).
std::optional<double> _dlzka_podla_kot(double popis, double kota, double neistota, double tolerancia);
// Whether a drawn x lies at a measured point of a horizontal dimension.
bool _je_okotovana(const Pohlad_ &p, double x, const std::vector<double> &vsetky_x);

// ------------------------------------------------------ face classification

struct Klasifikacia
{
    std::optional<QString> plocha; // "v", "u", "p", "f", "x"; nothing on failure
    std::optional<QString> ref;    // "dole", "hore" or nothing
    QString chyba;                 // empty on success
    bool operator==(const Klasifikacia &) const = default;
};

Klasifikacia klasifikuj(const QString &code, double H, double h, double b, double tf, double tw, int i_vw,
                        const std::vector<double> &hlines);

// ------------------------------------------------------------- view map

// The map of a view from its stretches and shifts; nothing when there are no
// shifts (the caller then stores no map).
std::optional<MapaPohladu> _mapa_pohladu(const std::vector<UsekX> &useky,
                                         const std::optional<std::vector<std::optional<double>>> &posuny,
                                         double X0, double s, double Y0, double Y1, const QString &plocha,
                                         const QString &ref);
// Drawn x of a real x (mm), or nothing where no stretch draws it.
std::optional<double> kresba_x(const MapaPohladu &mapa, double x);
// Drawn y of a real y (mm); nothing for a map without conversion values.
std::optional<double> kresba_y(const MapaPohladu &mapa, double y);
// Real x of a drawn x near end i (0 left, else right), also beyond the drawing.
double _x_pri_konci(const Pohlad_ &p, const std::optional<std::vector<std::optional<double>>> &posuny, int i,
                    double xd);

namespace detail {
// x extents of a drawn arc or ellipse computed from its geometry (its own
// curve, not its control points).
std::optional<std::pair<double, double>> rozsah_x_krivky(const Prvok &e);
} // namespace detail

} // namespace dxf_diery
