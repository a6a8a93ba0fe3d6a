#pragma once
// Broken Tekla views: the breaks across a view's height, the unfolding of a
// view shortened along its length or across its height back into true scale,
// the true size of a broken view from the dimensions of its segments, slanted
// edges joined across a break and the features drawn in segments that no
// dimension places.
//
// Views are in drawn coordinates (sheet units, y up); a scale s is real mm
// per drawn unit. Nothing here changes a view it is given: an operation that
// changes nothing returns the very view pointer it got, an unfolded view is a
// new record, and a failure is an empty pointer or an empty optional.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tekla_dxf {

// Drawn y of the lower and the upper dash-dot line of each break across the
// height, bottom first.
using ZlomyY = std::vector<std::pair<double, double>>;
ZlomyY _zlomy_y(const TPohlad &v);

// The view flipped about its diagonal ((x, y) -> (y, x)); dimensions swap
// their direction, arc angles come back in [0, 360).
TPohlad _transponuj(const TPohlad &v);

// One shift in mm per segment between breaks; nothing where no dimension
// reaches the segment.
using PosunyUsekov = std::vector<std::optional<double>>;

// A full line that the length unfolding dropped as a break line: its x in mm
// from the unfolded view's start.
struct ZahodenaCiara
{
    double x_mm = 0.0;
    bool operator==(const ZahodenaCiara &) const = default;
};

// The view with every segment between breaks along x moved to its true
// place. `celkom` is the view's true size along x (mm), used when the shifts
// are solved here; `zlomy_k` replaces the view's own break lines, `posuny`
// (non-empty) the solved shifts. Returns `v` when there is no break, an empty
// pointer when the shifts cannot be settled, else a new view. Full lines
// dropped as break lines are appended to `zahodene` when given.
TPohladPtr _rozbal_zlomy(const TPohladPtr &v, double s, double celkom,
                         const std::optional<std::vector<double>> &zlomy_k = std::nullopt,
                         const std::optional<PosunyUsekov> &posuny = std::nullopt,
                         std::vector<ZahodenaCiara> *zahodene = nullptr);

// True length along x of a view broken along x, from the dimensions of its
// segments alone (first segment anchored, no whole size assumed).
std::optional<double> _celkom_z_kot(const TPohladPtr &v, double s);

// Unfolds a view broken along x with the first size that works: whole-view
// dimensions, the size derived from the segment dimensions, then `kandidati`
// (tried only when some dimension spans a break). (v, none) for a view
// without breaks, (nullptr, none) when nothing worked.
std::pair<TPohladPtr, std::optional<double>> _rozbal_smer(const TPohladPtr &v, double s,
                                                          const std::vector<std::optional<double>> &kandidati);

// The part's views with every view broken across its height unfolded to its
// true height; one info sentence per unfolded view and per view left broken.
std::vector<TPohladPtr> _rozbal_vysku(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs,
                                      std::optional<double> mierka);

// The full lines with each slanted edge that a break interrupts joined into
// one line from the far end of its left piece to the far end of its right one.
std::vector<Seg> _sikme_cez_zlomy(const std::vector<Seg> &plne, const std::vector<double> &zlomy_k,
                                  double tol = 0.02);
// The view has a horizontal part edge inside it (not the outline's top or
// bottom, nor a line at the thickness t mm from them) that ends on a break.
bool _hrana_cez_zlom(const TPohladPtr &v, double s, double t);

// A run of neighbouring segments without a shift that show features: segment
// indices, drawn x from/to, whether a feature reaches the outline's top or
// bottom, whether every feature lies in one of the bands.
struct BehBezKoty
{
    int prvy = 0;
    int posledny = 0;
    double x_od = 0.0;
    double x_do = 0.0;
    bool na_okraji = false;
    bool v_pase = false;
    bool operator==(const BehBezKoty &) const = default;
};
std::vector<BehBezKoty> _prvky_bez_koty(const Pohlad11 &p, const PosunyUsekov &posuny, double tol = 0.05,
                                        const std::vector<std::pair<double, double>> &pasy = {});

namespace detail {

// The working state of one length unfolding, with its small operations.
class Rozbalenie
{
public:
    Rozbalenie(std::shared_ptr<const TPohlad> v, double s);

    // Replaces the measured view's break lines (drawn x, two per break).
    void nastav_zlomy(const std::vector<double> &zlomy_k);

    double fx(double xd) const;
    bool ciara_zlomu(double x1, double x2) const;
    static double sklon(const Seg &g) { return (g.y2 - g.y1) / (g.x2 - g.x1); }
    // No other full line (by identity) ends within 0.02 (per axis) of (x, y).
    bool volny(double x, double y, const Seg *g) const;
    double mimo_priamky(double qx, double qy, const Seg &g) const;
    static Seg _otoc(const Seg &g) { return {g.x2, g.y2, g.x1, g.y1, g.typ}; }

    Pohlad11 p;
    std::vector<double> pos;
    double s = 1.0;
    std::vector<const Seg *> plne_; // pointers into the view's segs

    // Index of full-line end points for volny: built by indexuj_konce().
    void indexuj_konce();

private:
    std::vector<std::pair<long long, long long>> kluce_;
    std::vector<std::pair<std::pair<long long, long long>, std::vector<const Seg *>>> mriezka_;
    const std::vector<const Seg *> *bunka(long long i, long long j) const;
};

// Pieces of one straight line (same linetype, in line, running on) that meet
// at one of the x values `hrany` where no third line of the linetype ends
// are merged into one line; unmerged lines keep their order, merged ones
// follow them.
std::vector<Seg> zluc_kolinearne(std::vector<Seg> segs, const std::vector<double> &hrany);

// The working values of one view unfolded across its height: the transposed
// view, its measured form with the height breaks, the equations between
// segment shifts; `posuny(c)` solves the shifts for a candidate height and
// `prazdny(k)` tells a segment that carries nothing to measure.
struct VyskaPohladu
{
    VyskaPohladu(std::shared_ptr<const TPohlad> t_, double s_, const std::vector<double> &zk);

    struct Rovnica
    {
        int i = 0, j = 0;
        double d = 0.0;
    };

    std::optional<std::vector<double>> posuny(double c) const;
    bool prazdny(int k) const;

    std::shared_ptr<const TPohlad> t;
    double s = 1.0;
    Pohlad11 p;
    int n = 0;
    double Y0 = 0.0, Y1 = 0.0;
    std::vector<Rovnica> rov;
    // Replaceable for tests: the emptiness test used by posuny.
    std::function<bool(int)> prazdny_fn;
};

} // namespace detail

} // namespace tekla_dxf
