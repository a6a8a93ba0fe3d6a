#pragma once
// Outlines of part views: tracing of the drawn segments and arcs of one view
// into closed outlines, the shape of the two part ends of a view, conversion of
// drawn outlines into real millimetres, extents of outlines and arcs rebuilt
// from chains of chords.
//
// Outline form used everywhere: points (x, y, r[, bevel]) listed
// counter-clockwise, the first point not repeated at the end; r is the signed
// radius of the edge from the point to the next one (0 straight, > 0 turning
// counter-clockwise, < 0 clockwise; always the arc of at most a half circle),
// the bevel the weld-preparation angle of that same edge in degrees (+ bevel
// faces the viewer, - it faces away). Drawn units, y up, while tracing; real
// millimetres after prevod_obrys / prevod_body.
#include "geometry/mnohouholniky.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace dxf_diery {
struct Vysledok;
struct Zaznam;
struct KoniecZaznamu;
} // namespace dxf_diery

namespace rezy {

// One point of an outline or of an open chain. A point given without radius
// reads as r = 0 (a straight edge), so there is no separate two-value form.
struct BodObrysu
{
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;
    std::optional<double> ukos; // bevel angle of the edge to the next point
    bool operator==(const BodObrysu &) const = default;
};
using Obrys = std::vector<BodObrysu>;

// A drawn line of a view (readers keep only the first four values here).
struct Usecka
{
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool operator==(const Usecka &) const = default;
};

// A drawn arc as a DXF ARC gives it: counter-clockwise from a0 to a1 (degrees).
struct Obluk
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double a0 = 0.0;
    double a1 = 0.0;
    bool operator==(const Obluk &) const = default;
};

// A drawn arc as the tracing walks it: start point at a0, end point at a1.
struct HranaOblukova
{
    Bod zac;
    Bod kon;
    double r = 0.0;
    Bod stred;
    bool operator==(const HranaOblukova &) const = default;
};

struct Kruh
{
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
};

struct Rozsah
{
    double x_min = 0.0;
    double x_max = 0.0;
    double y_min = 0.0;
    double y_max = 0.0;
    bool operator==(const Rozsah &) const = default;
};

// End record of one end of a view. typ is "rovny", "sikmy", "lomeny" or
// empty (an unreadable end, then body is empty too).
struct Koniec
{
    std::optional<QString> typ;
    double sklon = 0.0;
    double x_dole = 0.0;
    double x_hore = 0.0;
    std::optional<Obrys> body;
};
// (left end, right end); both empty when the view has no end point on its
// bottom or on its top edge.
using KoncePohladu = std::pair<std::optional<Koniec>, std::optional<Koniec>>;

struct ObrysPlochy
{
    std::optional<Obrys> body;     // empty: the view has no closed outline
    std::vector<Usecka> nepouzite; // split lines the outline did not use
};

// Conversions of a drawn x / y into real millimetres; fx answers nothing
// where the drawn x has no real position (a segment without dimensions).
using PrevodX = std::function<std::optional<double>(double)>;
using PrevodY = std::function<double(double)>;

class ChybaObrysu : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Whole outer outline of a plate face or angle leg, counter-clockwise from its
// lower left corner, in drawn units; mm = real millimetres per drawn unit.
ObrysPlochy obrys_plochy(const std::vector<Usecka> &segs, double x0, double x1, double y0, double y1,
                         double tol = 0.05, const std::vector<Obluk> &obluky = {},
                         std::optional<double> mm = std::nullopt);

// Shape of the left and the right end of a view between y0 and y1.
KoncePohladu koniec_v_pohlade(const std::vector<Usecka> &segs, double x0, double x1, double y0, double y1,
                              double tol = 0.05, const std::vector<Obluk> &obluky = {});

// Open chain (bottom to top) into millimetres; nothing when a point has no real x.
std::optional<Obrys> prevod_body(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s = 1.0,
                                 bool obrat = false);
// Closed outline into millimetres, rounded to des decimals (exact halves to
// even) and started at its lower left corner; nothing when a point has no real x.
std::optional<Obrys> prevod_obrys(const Obrys &body, const PrevodX &fx, const PrevodY &fy, double s = 1.0,
                                  bool obrat = false, int des = 1);

// Chains of short chords in a closed outline (mm) rebuilt as arcs.
Obrys obluky_v_obryse(const Obrys &pts, double tol = 0.12);

// Extents of a closed outline, arc bulges included. Throws ChybaObrysu for an
// empty outline.
Rozsah _rozsah(const Obrys &pts);
std::pair<double, double> _rozsah_x(const Obrys &pts);

// ===================================================================
// End-cut planes, shaped ends, face notches and tube ends.
//
// Coordinates of the end geometry (mm): x along the part, z the height above
// the bottom of the section, y the depth from the back plane. Faces carry the
// DSTV letters v, o, u, h.

// Saw plane of one part end: x = a + kz*z + ky*y.
struct Rez
{
    double a = 0.0;
    double kz = 0.0; // dx/dz, the slope the web view shows
    double ky = 0.0; // dx/dy, the slope the plan view shows
    double x(double z, double y) const { return a + kz * z + ky * y; }
    // Square end: both slopes below 1e-6.
    bool rovny() const;
    bool operator==(const Rez &) const = default;
};

// Angles written as texts on the drawing (or sheet field) being read, in
// drawing order. Travels with one drawing's reading, never process-wide, so
// two drawings read at once never mix their angles.
struct KontextCitania
{
    std::vector<double> uhly_text;
};

// Face letter -> straight-edged outline (Bod corners), in the order the faces
// were added.
using MapaObrysov = std::vector<std::pair<QString, std::vector<Bod>>>;
const std::vector<Bod> *najdi_obrys(const MapaObrysov &m, const QString &plocha);

// Depth of the reference surface of face v.
double hlbka_v(const QString &kod, double b, double tw);
// Saw-model outline of every face. Without tf each outline lies on its
// face's reference surface; with tf each wall takes the most material through
// its thickness. posun shifts all x so that the smallest is 0. x and y are
// rounded to 0.01 (exact halves to even).
MapaObrysov obrysy(const QString &kod, double h, double b, double tw, const Rez &zac, const Rez &kon,
                   std::optional<double> tf = std::nullopt, bool posun = true);
// Largest x of all faces.
double dlzka(const MapaObrysov &obr);
// Drawn slope snapped to an angle written on the drawing (within 1 degree), or k.
double sklon_z_textu(double k, const KontextCitania *kontext);
// NC1 header angles: web start, web end, flange start, flange end (degrees).
std::array<double, 4> uhly(const Rez &zac, const Rez &kon);
// Outline key under which a shaped end seen in view `pohlad` keeps its
// drawn outline (nothing for pairs without one).
std::optional<QString> lomene_plocha(const QString &kod, const QString &pohlad);

// Distance of (x, y) from the segment a-c.
double vzd_od_useku(double x, double y, Bod a, Bod c);
// Distance of (x, y) from the outline edge a-c (an arc when a.r != 0); points
// up to 0.0193 R inside an arc count as on it (polygons drawn for roundings).
double vzd_od_obrysu(double x, double y, const BodObrysu &a, const BodObrysu &c);
// Closed outline of a face from its left and right end polylines (bottom to top).
Obrys _polygon(const Obrys &lava, const Obrys &prava);
// x of an end polyline at height y; nothing unless exactly one edge crosses it.
std::optional<double> _x_na_vyske(const Obrys &body, double y);

// Drawn face outline equal to the saw-model outline, up to a shift along x.
bool _zhodny(const Obrys &kontura, const std::vector<Bod> *zaklad, double tol = 1.0);
// Outline without repeated points and without points in the middle of a
// straight edge (input points kept with all their values).
Obrys _bez_zdvojenych(const Obrys &pts);

// ---- face notches and cut-outs (face coordinates: x along, y across 0..W)

// Edge notch (okraj 0 bottom edge, 1 top edge; d depth) or end notch (okraj 2
// right end, 3 left end; y1..y2 its height range, d not read).
struct Zarez
{
    double x1 = 0.0;
    double x2 = 0.0;
    int okraj = 0;
    double d = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    auto operator<=>(const Zarez &) const = default;
};
// Notches cut into the outer outline of one face of width W.
Obrys vloz_zarezy(const Obrys &pts, const std::vector<Zarez> &zarezy, double W);
// Sutherland-Hodgman clipping to a ≤ x ≤ b; nothing when an arc edge would be
// cut, an empty outline when nothing remains.
std::optional<Obrys> _orez_x(const Obrys &pts, double a, double b);
std::optional<Obrys> orez_y(const Obrys &pts, double a, double b);
// Pieces left between full-width gaps, left to right; nothing when a cut
// would pass through an arc.
std::optional<std::vector<Obrys>> rozdel_obrys(const Obrys &pts,
                                               std::vector<std::pair<double, double>> medzery);
// The single x range the outline covers on the line at height y.
std::optional<std::pair<double, double>> rozsah_na_vyske(const Obrys &pts, double y);
// Hole edges along the part paired into hole centres.
std::vector<double> stredy_zo_znaciek(std::vector<double> xs, double d_min = 6.0, double d_max = 45.0);
// Positions of holes that side-view edges show but `diery` (x, extent along
// the part) do not explain: centres first, then bare edges.
std::vector<double> chybajuce_diery(const std::vector<double> &hrany,
                                    const std::vector<std::pair<double, double>> &diery, double tol = 1.5);
// Web cut-outs between the part ends (drawn units): outlines in walk order
// (not yet counter-clockwise), numbers of the segments and arcs they used.
struct VyrezyStojiny
{
    std::vector<Obrys> obrysy;
    std::set<int> pou_u;
    std::set<int> pou_o;
};
VyrezyStojiny vyrezy_v_stojine(const std::vector<Usecka> &segs, const std::vector<Obluk> &obluky, double x0,
                               double x1, std::pair<double, double> y_pas, double tol = 0.02);
// Notches open to a long edge of a face (okraj 0 / 1) and the x of vertical
// edges no notch explains (0.1 mm grid, ascending).
std::pair<std::vector<Zarez>, std::vector<double>>
zarezy_okraja(const std::vector<Usecka> &segs, double W, double L, double tol = 0.6,
              std::optional<std::pair<double, double>> pas_stojiny = std::nullopt, bool po_koniec = false);
// Closed cut-outs wholly inside a face (counter-clockwise), x ranges of other
// closed shapes, and the positions of the segments the cut-outs used.
struct VyrezyPlochy
{
    std::vector<Obrys> vyrezy;
    std::vector<std::pair<double, double>> ine;
    std::set<int> pouzite;
};
VyrezyPlochy vyrezy_plochy(const std::vector<Usecka> &segs, double W, double L, double tol = 0.6,
                           std::optional<std::pair<double, double>> mimo = std::nullopt,
                           const std::vector<Kruh> &kruhy = {});
// Rectangles missing at an end of a face beside its long edges (okraj 2 right
// end, 3 left end; d the depth, y1..y2 the height range).
std::vector<Zarez> zarezy_cela(const std::vector<Usecka> &segs, double W, double L, double tol = 0.6);
// The sentence for missing holes of flange "o" or "u" (empty list: empty text).
QString veta_chybajuce_diery(const QString &plocha, const std::vector<double> &pozicie);

// ---- tubes and round bars
//
// Shell: the outer surface unrolled into a strip of length L and width
// U = pi*D; y runs along the circumference from the seam, theta = 2*pi*y/U,
// and the generating line at theta lies at the height z = R - R*sin(theta)
// (seam at mid-height, bottom line at U/4, top line at 3U/4).
//
// Which side theta = 0 denotes differs between the tube functions, each
// stated at the function: the end result (_rura_vysledok) puts it at the
// mid-height line farthest from the rear plane (depth R + rho*cos), the
// point test of drawn views (na_reze_rury) and the slot openings
// (strbiny_plasta) at the rear line (depth R - rho*cos). Outlines are written
// only for parts that are not chiral, so the written shells agree.

// End function: x of one end's cut curve on the generating line at theta.
using FunkciaKonca = std::function<double(double)>;

// Unrolled shell between two end curves, counter-clockwise. With `ref`
// (outer-surface curves), the pinning to 0 and L comes from `ref`.
Obrys plast_rury_f(const FunkciaKonca &f_zac, const FunkciaKonca &f_kon, double D, double L,
                   double krok = 5.0,
                   const std::optional<std::pair<FunkciaKonca, FunkciaKonca>> &ref = std::nullopt);
// The same for two plane ends (only a and kz read).
Obrys plast_rury(const Rez &zac, const Rez &kon, double D, double L, double krok = 10.0);

// Tube end cut by several planes whose common edges are perpendicular to one
// view: that view draws a broken line (x, height in the view) bottom to top.
struct Prizma
{
    bool celny = false; // from a front view ("v" or "f"): heights are z
    QString ref;        // "hore": the rear plane at the top edge of the view
    double H = 0.0;
    std::vector<Bod> body;
    QString vid;

    static constexpr bool rovny() { return false; }
    double x(double z, double y) const;
};
std::optional<Prizma> z_konca(const dxf_diery::Zaznam &z, const dxf_diery::KoniecZaznamu &k);

// One end cut of a tube: a saw plane or a prism.
using RezRury = std::variant<Rez, Prizma>;
bool je_rovny(const RezRury &r);
double x_rezu(const RezRury &r, double z, double y);

// Point (x, y) of a view on the drawn projection of a slanted end cut
// (outer radius R, inner ri). Sample points: z = R - rho sin(theta),
// depth R - rho cos(theta) (theta 0 rear at mid-height, 90 bottom).
bool na_reze_rury(const RezRury &zac, const RezRury &kon, double R, double ri, double x, double y, bool celny,
                  const QString &ref, double H, double tol = 1.5);
// Another view confirms the prism end.
bool _prizma_potvrdena(const Prizma &pr, const std::vector<dxf_diery::Zaznam> &zaznamy, double R, double ri);

// One view's saddle or wedge at one tube end: face letter of the view, x,
// radius of the other tube (saddle) or depth (wedge).
struct SedloKonca
{
    QString pl;
    double x = 0.0;
    double velkost = 0.0;
    bool klin = false;
};

// End result of a tube or round bar: header angles, length check, messages
// and the shell outline of face v (only for a part that is not chiral).
// Angle sense: the point at theta on radius rho lies at height
// z = R - rho*sin(theta) and depth y = R + rho*cos(theta). Each end is a
// saddle or wedge (first saddle record decides; its plane is flattened in
// place), a prism, or the plane. A part without a positive diameter goes to
// `kontrola` and nothing else is written.
void _rura_vysledok(dxf_diery::Vysledok &r, Rez &zac, Rez &kon,
                    const std::array<std::vector<SedloKonca>, 2> &sedla, bool sedlo_text,
                    const std::array<std::optional<Prizma>, 2> &prizmy = {});

// Plate passed through a tube: druh "zac", "kon" or "stred", its x extent,
// rovina "vodorovna" (faces w1, w2 are heights) or else vertical (depths),
// and for an oblique plate the far wall's x extent with the near wall's index.
struct Strbina
{
    QString druh;
    double x1 = 0.0;
    double x2 = 0.0;
    QString rovina;
    double w1 = 0.0;
    double w2 = 0.0;
    struct Dalej
    {
        double x1 = 0.0;
        double x2 = 0.0;
        int i = 0;
    };
    std::optional<Dalej> dalej;
};
// Opening of a slot on the shell: x and y extent (y rounded to 0.01).
struct RozsahPlasta
{
    QString druh;
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    bool operator==(const RozsahPlasta &) const = default;
};
// Shell ranges of the slots; nothing when a plate face lies on or beyond the
// inner surface (also for t >= D/2: no cavity), or a middle opening crosses
// the seam. Angles: theta 0 the rear line (the seam), 90 the bottom line, 180
// the front, 270 the top; a plate face at depth d meets the inner surface
// where cos(theta) = (R - d) / (R - t).
std::optional<std::vector<RozsahPlasta>> strbiny_plasta(const std::vector<Strbina> &strbiny, double D,
                                                        double t);
// Shell outline of a straight tube with the end openings as notches, and the
// middle openings as inner outlines.
std::pair<Obrys, std::vector<Obrys>> plast_so_strbinami(double L, double D,
                                                        const std::vector<RozsahPlasta> &rozsahy);

// ---- end evaluation of rolled sections

// Face letter -> (shaped start, shaped end), in order of first sight.
using MapaLomenych = std::vector<std::pair<QString, std::array<std::optional<Obrys>, 2>>>;
// Face letter -> drawn outline of that face.
using MapaKontur = std::vector<std::pair<QString, Obrys>>;
// Flange letter -> (x where the full flange starts, x where it ends); absent
// where it runs up to the web end.
using MapaSkratenia = std::vector<std::pair<QString, std::array<std::optional<double>, 2>>>;
// x of the web end in the thickness band of a flange (end 0 or 1, "u"/"o").
using KoniecVPase = std::function<std::optional<double>(int, const QString &)>;

// Flange view: a shaped end that is only the web strip running on beyond a
// straight flange end becomes that straight end; any other end is returned.
dxf_diery::KoniecZaznamu _pasnica_pri_stojine(const dxf_diery::KoniecZaznamu &k, const QString &kod, double b,
                                              double tw);
// Leg u of an angle without the projection of leg v running on in the heel band.
Obrys _bez_priemetu_ramena(const Obrys &pts, double t);
// Flange ends that the web view shows by itself (Tekla views only).
void _konce_pasnic_z_hran(dxf_diery::Vysledok &r, const std::vector<dxf_diery::Zaznam> &zaznamy,
                          MapaSkratenia &skrat, const KoniecVPase &koniec_v_pase,
                          std::vector<double> &povolene);
// End evaluation of one rolled section: saw planes from the views, every
// drawn edge checked against them, outlines, header angles and length into
// the part record; tubes and shaped ends handed on. Writes `_kontura` into
// the view records whose outline it takes as a face outline.
void vyhodnot_rezy(dxf_diery::Vysledok &r, std::vector<dxf_diery::Zaznam> &zaznamy,
                   const KontextCitania *kontext = nullptr);
// x where a shaped end crossing the band ya..yb in one straight segment
// leaves the face with the most material; nothing when it turns inside the band.
std::optional<double> _sikmo_cez_pas(const Obrys &body, double ya, double yb, bool zaciatok);
// Flange face cut back at (start, end), with the web strip running on as far
// as the web outline has material at the flange's height.
Obrys _pasnica_s_pasom(const Obrys &pts, const std::array<std::optional<double>, 2> &konce_fl,
                       const Obrys *obr_v, const QString &code, const QString &fl, double h, double b,
                       double tw, double tf);
// Last guard before outlines go into `ak`: drops consecutive repeated points
// (zero-length edges) in place and names the first face whose outline then
// has fewer than 3 points or does not run counter-clockwise (crossing planes).
std::optional<QString> _vadny_obrys(MapaKontur &obr);
// Outlines and header angles of a part with a shaped end, a drawn outline the
// saw model does not reproduce, or a shortened flange.
void _lomene_ak(dxf_diery::Vysledok &r, MapaLomenych lomene, const Rez &zac, const Rez &kon,
                const MapaKontur &kontury, const MapaSkratenia &skrat, const MapaKontur &kontury_sur);

namespace detail {

struct Pripravene
{
    std::vector<Usecka> rozd;
    std::vector<HranaOblukova> hrany_obl;
};
Pripravene _priprav(const std::vector<Usecka> &segs, const std::vector<Obluk> &obluky, double tol);

struct Chod
{
    std::vector<Bod> pts;                   // start, then the far end of every walked edge
    std::vector<double> rads;               // signed radius per edge, 0.0 straight
    std::vector<std::optional<Bod>> stredy; // arc centre per edge
    std::set<int> used_useky;               // consumed indices of rozd
    std::set<int> used_obluky;              // consumed indices of hrany_obl
};
std::optional<Chod> _chod(const std::vector<Usecka> &rozd, const std::vector<HranaOblukova> &hrany_obl,
                          Bod start, Bod d_in, bool doprava, Bod ciel, double tol,
                          const std::vector<double> &zakaz_y = {}, bool uzavrety = false, int krokov = 400);

Obrys _zluc(const std::vector<Bod> &pts, const std::vector<double> &rads,
            const std::vector<std::optional<Bod>> &stredy, double tol, double H, bool prepocet = false,
            std::optional<double> mm = std::nullopt);

void _prepocet_oblukov(std::vector<Bod> &pts, std::vector<double> &rads,
                       const std::vector<std::optional<Bod>> &stredy,
                       const std::vector<std::optional<std::pair<Bod, Bod>>> &kresba,
                       const std::vector<bool> &zalom, double tol);

std::optional<Kruh> _kruh3(Bod a, Bod b, Bod c);

} // namespace detail

} // namespace rezy
