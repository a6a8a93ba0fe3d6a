#pragma once
// Self-check of every NC1 the converter makes, before it may be saved: the
// text is read back with our own NC1 reader and its outlines and holes are
// checked against the profile. Every finding is a Slovak sentence: errors
// (`chyby`) send the part to a person, warnings (`pozor`) name a place to
// verify. The checks 4 and 5 against the drawing's views are in
// kontrola_vykresu.h, the rules for file names in nazvy_suborov.h.
#include "check/kontrola_spolocne.h"
#include "geometry/mnohouholniky.h"
#include "part/dxf_diery.h"
#include "services/dstv_draw/model.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace samokontrola {

// The self-check of one part record. Without `text` the NC1 text is made from
// the record; `info` (when given) receives the findings within the production
// tolerance `tolerancia_vyroby` (mm). Runs checks 1 to 3 (read-back, outlines, holes), then checks 4
// and 5 against the drawing's views (kontrola_vykresu.h), always all of them;
// errors and warnings come in the order of the checks.
Vysledok skontroluj(const dxf_diery::Vysledok &r, const std::optional<QString> &text = std::nullopt,
                    QStringList *info = nullptr, double tolerancia_vyroby = TOLERANCIA_PREDVOLENA);
// Checks 1 to 3 on the given NC1 text of record r.
Vysledok skontroluj_nc1(const dxf_diery::Vysledok &r, const QString &text);

namespace detail {

using Bod = rezy::Bod;
using Body = std::vector<Bod>;
// Face letter -> outlines of that face, in the order first seen.
using MapaObrysov = std::vector<std::pair<QString, std::vector<Body>>>;
const std::vector<Body> *obrysy_plochy(const MapaObrysov &mapa, const QString &face);

// Points of an outline with every arc broken into chords (extremes in x and y included).
Body body_obrysu(const dstv_draw::model::Contour &c);
// The outline with its burn-out corner reliefs replaced by the sharp corner.
dstv_draw::model::Contour bez_reliefov(const dstv_draw::model::Contour &c);

// Width of a face across the part (mm).
double sirka_plochy(const QString &code, const QString &face, double h, double b);

// Header values that the read-back hands to the outline and hole checks.
struct Hodnoty
{
    QString code;
    QString plochy;
    double L = 0.0;
    double h = 0.0;
    double b = 0.0;
    double tf = 0.0;
    double tw = 0.0;
    double rad = 0.0;
    std::array<double, 4> angles{0.0, 0.0, 0.0, 0.0};
};

struct Obrysy
{
    MapaObrysov obrysy;
    MapaObrysov ostre_obrysy;
    std::vector<Body> ik_v;
};
// Check 2: outer and inner outlines of the text read back.
Obrysy kontroluj_obrysy(const dstv_draw::model::Part &P, const Hodnoty &hv, QStringList &chyby,
                        QStringList &pozor);

struct Pas
{
    double y0 = 0.0;
    double y1 = 0.0;
    QString nazov;
    bool operator==(const Pas &) const = default;
};
std::vector<Pas> zakazane_pasy(const QString &code, const QString &f, double h, double b, double tf,
                               double tw);
std::vector<Pas> zaoblenia(const QString &code, const QString &f, double h, double b, double tf, double tw,
                           double rad);
bool pasnica_pri_x(const MapaObrysov &obrysy, const QString &f, double x);
bool stojina_vyrezana(const std::vector<Body> &ik_v, const QString &f, double h, double tf, double x0,
                      double x1);

// What the drawing shows of NC1 holes; answers false when the part carries no views.
struct Kresba
{
    // A circle of the hole's diameter is drawn at its place in a view of face f.
    std::function<bool(const QString &f, const dstv_draw::model::Hole &d)> diera_nakreslena;
    // Two overlapping holes of one face each have a circle of their own in some view.
    std::function<bool(const dstv_draw::model::Hole &a, const dstv_draw::model::Hole &c)> nakreslene_zvlast;
};
// Check 3: holes of the text read back.
void kontroluj_diery(const std::vector<dstv_draw::model::Hole> &diery_nc1,
                     const std::vector<dstv_draw::model::Hole> &zahl, const Hodnoty &hv, const Obrysy &o,
                     const Kresba &kresba, QStringList &chyby, QStringList &pozor);

// Header values for the checks; `kod_zaznamu` stands in for an empty header type code.
Hodnoty hodnoty(const dstv_draw::model::Part &P, const QString &kod_zaznamu);
// Hole lines of the text read back: countersink lines ("s") and all others.
void rozdel_diery(const dstv_draw::model::Part &P, std::vector<dstv_draw::model::Hole> &diery_nc1,
                  std::vector<dstv_draw::model::Hole> &zahl);
// Every countersink line sits on exactly one smaller round hole, with depth and
// angle in range, inside its face.
void kontroluj_zahlbenia(const std::vector<dstv_draw::model::Hole> &zahl,
                         const std::vector<dstv_draw::model::Hole> &diery_nc1, const Hodnoty &hv,
                         QStringList &chyby);
// What checks 1 to 3 find in the text alone, after the comparison with the part
// record: countersinks, outlines, holes.
void kontroluj_text(const dstv_draw::model::Part &P, const Hodnoty &hv, const Kresba &kresba,
                    QStringList &chyby, QStringList &pozor);

// Views of the drawing that carry circles and show face `face`, in record order.
std::vector<const dxf_diery::MapaPohladu *> pohlady_plochy(const dxf_diery::Vysledok &r, const QString &face);
// Indices of the circles of view m at the drawn place of NC1 hole d, with its diameter.
std::vector<int> kruhy_diery(const dxf_diery::MapaPohladu &m, const dstv_draw::model::Hole &d);
// Two overlapping holes of one face each have a distinct circle of their own in some view.
bool nakreslene_zvlast(const dxf_diery::Vysledok &r, const dstv_draw::model::Hole &a,
                       const dstv_draw::model::Hole &c);
} // namespace detail

} // namespace samokontrola
