#pragma once
// The Tekla part engine: turns the views of one position into a finished
// part record (length, outlines, cut records, holes and messages).
//
// The engine runs its phases in a fixed order on one working state (Stroj)
// that every phase function receives; each phase reads what the earlier ones
// left there. Nothing is thrown out of the engine: a failure inside a phase
// becomes a `kontrola` sentence of the part.
#include "geometry/dxf_diery_zaznam.h"
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_jakly_vyrezy.h"
#include "readers/tekla/tekla_pohlad.h"

#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tekla_dxf {

using Posuny = std::optional<std::vector<std::optional<double>>>;

// One usable measured view: the view, its measured form, its face class, the
// edge its heights are measured from, the segment shifts and the largest
// residual of the shift fit. `id` is the view's place in the engine's view
// list when it was measured; it never changes.
struct PouzityPohlad
{
    int id = 0;
    TPohladPtr tv;
    std::shared_ptr<Pohlad11> p;
    QString plocha;
    std::optional<QString> ref;
    Posuny posuny;
    double zvysok = 0.0;
};

// What the engine keeps about a hole beside its record (index-aligned with
// r.diery): a stable id and whether a hidden-hole cross made it.
struct PovodDiery
{
    int id = 0;
    bool z_krizika = false;
    // countersink and thread notes of the hole's group (records held by the views)
    std::vector<QVariantMap *> zahl;
};

// A flange mark in a stretch of a web view that no dimension reaches: the
// real range of the stretch and its note for the hole messages.
struct UsekBezKoty
{
    std::optional<std::pair<double, double>> rozsah;
    QString kde;
};

// One end of a view in real mm: type, x at the bottom and top edge, points
// (shaped end: real mm; otherwise the end finder's drawn points) and the
// top-minus-bottom difference.
using KoniecR = dxf_diery::KoniecZaznamu;

// A longitudinal edge of a flange view that may show a narrowed flange: its
// height across the flange, its merged x pieces, whether it was drawn full
// (near flange) and the view that shows it.
struct ZuzenieKandidat
{
    double y = 0.0;
    std::vector<std::pair<double, double>> kusy;
    bool plne = false;
    QString vid;
};

// An elliptic arc of a view: its smallest and largest real x (nothing where
// the view does not place it).
struct ElipsaR
{
    QString vid;
    std::optional<double> x0, x1;
};

// A web cut-out that sits under a flange gap and becomes a web-edge notch:
// its place in the web's inner contours (nothing once it left them) and the notch.
struct VyrezNaZarez
{
    std::optional<std::size_t> ik;
    rezy::Zarez zarez;
};

// The working state of one engine run.
struct Stroj
{
    Stroj(dxf_diery::Vysledok &r_, std::vector<TPohladPtr> vs_, std::optional<double> mierka_,
          std::optional<int> desatinne_, double tolerancia_vyroby_);

    dxf_diery::Vysledok &r;
    std::vector<TPohladPtr> vs;
    std::optional<double> mierka;
    std::optional<int> desatinne;
    double tolerancia_vyroby = 1.0;

    // section data taken at entry (h follows a corrected plate width)
    QString code;
    double h = 0.0, b = 0.0, tw_t = 0.0, tf_t = 0.0;

    // scales and screening
    bool skrutky_bez_kruznice = false;
    int hole_pohlady = 0;
    std::vector<std::optional<double>> mierky_vs;
    // slots of plates pushed through a tube (tekla_strbiny.h)
    std::vector<rezy::Strbina> strbiny;
    // box cut-outs of a hollow section at the ends and in mid-length (tekla_jakly.h)
    std::vector<VyrezKonca> vyrezy_m;
    std::vector<VyrezStredu> vyrezy_sm;
    // hole edges through the walls of a hollow section (tekla_jakly.h)
    HranyStien hrany_stien;
    std::vector<PouzityPohlad> pp;

    // real x of the hole-edge marks of flange "o" and "u" in the web views,
    // after and before dropping those at flange-view line ends
    std::map<QString, std::vector<double>> znacky, znacky_vsetky;
    // flange marks without a real x, one entry per (view id, stretch index or
    // -1, face "o"/"u"): the first mark of the key sets it
    std::map<std::tuple<int, int, QString>, UsekBezKoty> useky_bez_koty;
    // the keys of useky_bez_koty in the order the marks were found
    std::vector<std::tuple<int, int, QString>> useky_poradie;
    bool bocny = false;

    // results of the per-view passes
    std::map<double, std::pair<double, double>> hrany_y;
    std::vector<dxf_diery::Zaznam> zaznamy;
    std::vector<PovodDiery> povod_dier;
    int dalsie_id_diery = 0;

    // I and U sections, collected over the views: UNP flange widths from the
    // slope lines, web-edge notches, flange interruptions, flange cut-outs,
    // flange notches, narrowing candidates, elliptic arcs; made before the
    // cut evaluation: full-width flange gaps and web cut-outs under them.
    std::map<QString, std::vector<double>> sirky_unp;
    std::vector<rezy::Zarez> zarezy_st;
    std::map<QString, std::vector<double>> prerusenia_pl;
    std::map<QString, std::vector<rezy::Obrys>> ik_pl;
    std::map<QString, std::vector<rezy::Zarez>> zarezy_pl;
    std::map<QString, std::vector<ZuzenieKandidat>> zuzenie_pl;
    std::vector<ElipsaR> elipsy_r;
    std::map<QString, std::vector<std::pair<double, double>>> medzery_pl;
    std::vector<VyrezNaZarez> ik_na_zarez;

    // Appends a hole and its origin record.
    void pridaj_dieru(const dxf_diery::Diera &d, bool z_krizika = false);
    // Real x of a measured position x of view p with the shifts posuny.
    std::optional<double> realne_x(const Pohlad11 &p, const Posuny &posuny, double x) const;
    // Real range of a position in a stretch without dimension, and its text.
    std::optional<std::pair<double, double>> rozsah_bez_koty(const Pohlad11 &p, const Posuny &posuny,
                                                             double x,
                                                             std::optional<int> i = std::nullopt) const;
    QString kde_bez_koty(const Pohlad11 &p, const Posuny &posuny, double x) const;
    // Length along x, height along y (mm) of a view with a scale and an
    // outline, and whether the length is only the shortened drawn one.
    struct Rozmery
    {
        double dl = 0.0;
        double H = 0.0;
        bool zl = false;
    };
    std::optional<Rozmery> _rozmery(const TPohladPtr &tv) const;
    // Both edges of a hole of diameter d at real x xr are marked in flange f.
    bool v_pasnici(const QString &f, double xr, double d) const;
};

// ---- phases (each returns false when the engine ends there)

// Entry: duplicate view sets, aligned scales and the length missing in the list.
bool faza_vstup(Stroj &st);
// A part drawn vertically: every view turned a quarter turn.
void faza_zvislo(Stroj &st);
// Broken views of plates and angles redrawn in true scale (tekla_stroj_zlomy.cpp).
void faza_rozbal(Stroj &st);
// The views of a plate drawn upright, each broken across its width unfolded.
std::vector<TPohladPtr> _rozbal_sirku_zvislo(Stroj &st);
// Plate width and part length taken from the drawing.
void faza_dlzka_sirka(Stroj &st);
// Scale, screening, face class and segment shifts of every view (fills pp).
void faza_mierky(Stroj &st);
// Usable views: early ends and shifts completed from aligned views.
bool faza_pouzitelne(Stroj &st);
// Hole-edge marks of the flanges in the web views.
void faza_znacky(Stroj &st);
// Per usable view: map, ends, outline, cut record and holes.
void faza_pohlady(Stroj &st);
// Duplicate holes merged (closer than 0.6 mm on one face).
void faza_duplicity(Stroj &st);
// Cut evaluation: outlines, header angles and length.
void faza_rezy(Stroj &st);
// Final length at the end of the outlines of shortened views.
void faza_koniec(Stroj &st);

// The whole engine. desatinne: nothing for a Tekla drawing (whole-mm
// dimensions), else the decimals of a flat drawing's dimensions.
void _spracuj_diel(dxf_diery::Vysledok &r, std::vector<TPohladPtr> &vs, std::optional<double> mierka,
                   std::optional<int> desatinne = std::nullopt, double tolerancia_vyroby = 1.0);

} // namespace tekla_dxf
