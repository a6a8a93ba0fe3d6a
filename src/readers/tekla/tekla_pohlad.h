#pragma once
// One Tekla view in drawn coordinates (TPohlad), the same view measured in
// millimetres (Pohlad11) and the quarter turn of a view.
//
// Coordinates: drawn (the sheet's DXF units, y up), scaled ((xk - X0)*s and
// (yk - Y0)*s, mm at 1:1 from the view's left and bottom edges) and real (the
// part's true millimetres placed from the dimension chains).
#include "geometry/retaz_kot.h"
#include "loading/dxf_diely.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace tekla_dxf {

using dxf_diely::Kota;

// A straight line of a view: start, end and the line type as the entity
// stores it (empty when it sets none).
struct Seg
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    QString typ;
    bool operator==(const Seg &) const = default;
};

// An arc: centre, radius, start and end angle in degrees counter-clockwise.
struct Oblk
{
    double cx = 0.0, cy = 0.0, r = 0.0, a0 = 0.0, a1 = 0.0;
    bool operator==(const Oblk &) const = default;
};

struct KruhTyp
{
    double cx = 0.0, cy = 0.0, r = 0.0;
    QString typ;
    bool operator==(const KruhTyp &) const = default;
};

struct Usecka
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool operator==(const Usecka &) const = default;
};

struct Kruh
{
    double cx = 0.0, cy = 0.0, r = 0.0;
    bool operator==(const Kruh &) const = default;
};

// One hole group (a Bolt block).
struct SkupinaDier
{
    std::vector<KruhTyp> kruhy;     // circles of any line type, hatch discs with an empty type
    std::vector<Usecka> ciary;      // straight lines and the sides of oval hatch fills
    int pocet_oblukov = 0;          // number of arcs of the group
    std::vector<Kruh> oblukyg;      // those arcs as centre and radius
    std::optional<std::int64_t> id; // object id of the Bolt block
    bool operator==(const SkupinaDier &) const = default;
};

// A text with the point where its block's leader starts (absent when the
// block has no line).
struct TextBod
{
    QString text;
    std::optional<double> x;
    std::optional<double> y;
    bool operator==(const TextBod &) const = default;
};

struct PartRozsah
{
    QString meno;
    int seg = 0; // index of the block's first line in segs
    int arc = 0; // index of its first arc in arcs
    bool operator==(const PartRozsah &) const = default;
};

struct TPohlad
{
    TPohlad() = default;
    explicit TPohlad(QString vid_) : vid(std::move(vid_)) {}

    QString vid;
    std::vector<Seg> segs;
    int plne_kruhy_elipsy = 0; // full-line circles and ellipses of the parts (geometry not kept)
    std::vector<Oblk> arcs;    // full-line arcs of the parts
    std::vector<SkupinaDier> bolty;
    std::vector<Kota> koty;
    std::vector<QStringList> znacky_dielu; // part marks, each its non-empty lines
    QStringList znacky_dier;               // hole marks, lines joined by one space
    std::vector<TextBod> znacky_dier_geo;  // hole marks with a leader
    QString pozicia;
    QString profil;
    double dlzka = 0.0;
    QStringList bloky; // block names of every INSERT of the view
    std::vector<PartRozsah> part_rozsahy;
    std::vector<std::array<double, 4>> elipsy;
    std::vector<TextBod> texty_odkaz;
    // Countersink and thread notes; copies of a view share the records, so a
    // mark set through one copy is seen through all of them.
    std::vector<std::shared_ptr<QVariantMap>> zahlbenia;
    // Set once the plate's outline arcs were searched for hole circles.
    bool _kruhy_z_oblukov = false;
    // Set by later stages; unset or 0 means not set.
    std::optional<double> mierka_pevna;
    std::optional<int> presnost;
    // An outline already traced (drawn units): per point x, y, radius and the
    // bevel in degrees of the edge that starts at it (0: none). The plate's
    // outline is taken from it instead of being traced from the lines.
    std::vector<std::array<double, 4>> obrys_kresba;
    // The view was redrawn in true scale along x from its dimensions.
    bool rozbaleny = false;
    // Bend lines of a view drawn unfolded: drawn y of the horizontal ones,
    // drawn x of the vertical ones (2 decimals).
    std::optional<std::pair<std::vector<double>, std::vector<double>>> ciary_ohybu;
    // Blocks of the view that could not be read, one sentence fragment each.
    QStringList chyby;

    bool operator==(const TPohlad &) const = default;
};

using TPohladPtr = std::shared_ptr<TPohlad>;

// The view turned a quarter turn clockwise: (x, y) -> (y, -x); a new record.
TPohlad _otoc_pohlad(const TPohlad &v);

// A view that has neither full lines nor arcs has no extents to measure.
class ChybaPohladu : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A short vertical line of a hole group in scaled mm.
struct Znacka
{
    double x = 0.0, ya = 0.0, yb = 0.0;
    bool operator==(const Znacka &) const = default;
};

// The view measured at the scale s (real mm per drawn unit). It never
// changes the view record: the lines without the teeth of break symbols are
// its own `segs`.
class Pohlad11
{
public:
    Pohlad11(std::shared_ptr<const TPohlad> v, double s);

    // Height model from fixed points (drawn y -> real height), bottom first.
    void _dopocitaj_y(const std::vector<std::pair<double, double>> &pevne);
    // Real-x model; returns the contradictions found.
    QStringList nastav_x(const std::optional<std::vector<std::optional<double>>> &posuny, double dlzka,
                         bool presne_koty = true);
    std::optional<double> xr(double x11) const;
    double x(double xk) const { return (xk - X0) * s; }
    double y(double yk) const { return (yk - Y0) * s; }
    double yr(double yk) const;
    double vyska_r() const { return yr(Y1); }
    std::optional<double> vyska_z_kot() const;
    void kotva_vysky(double Hn);
    std::optional<int> usek(double x) const;

    std::shared_ptr<const TPohlad> view;
    double s = 1.0;
    double X0 = 0.0, X1 = 0.0, Y0 = 0.0, Y1 = 0.0;
    std::vector<Seg> segs; // the view's lines without the teeth of break symbols
    std::vector<Seg> plne;
    std::vector<double> zlomy_k;
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0, vyska = 0.0;
    std::vector<double> zlomy;
    std::vector<std::pair<double, double>> useky;
    std::vector<Kota> vod;
    std::vector<Kota> zvi;
    std::vector<double> hlines;
    std::vector<Znacka> znacky;
    double _y_tol = 0.0;
    std::vector<KotaOs> _y_koty;
    std::vector<double> _y_presne;
    std::vector<std::tuple<double, double, std::optional<Rozsah>>> _y_kot;
    std::vector<std::pair<double, double>> _y_dv;
    std::optional<std::vector<std::optional<double>>> _posuny_x;
    double _x_tol = 0.0;
    std::vector<std::tuple<double, double, std::optional<int>, std::optional<Rozsah>>> _x_kot;
    bool kresba_presna = false;
};

} // namespace tekla_dxf
