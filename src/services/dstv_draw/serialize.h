#pragma once
// The drawing dictionary, format version 1: one drawing model as a tree of
// maps (keys in a fixed order), lists, texts, numbers, booleans and nulls, for
// a viewer that only draws. Every length, coordinate and angle is rounded to
// two decimals. Nothing is written here; the caller encodes the tree.
#include "services/dstv_draw/geometry.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace dstv_draw::serialize {

inline constexpr int FORMAT_VERSION = 1;

// One value of the tree. A map keeps its keys in insertion order.
struct Uzol
{
    enum class Druh { Null, Bool, Int, Real, Text, Zoznam, Mapa };
    Druh druh = Druh::Null;
    bool b = false;
    qint64 i = 0;
    double d = 0.0;
    QString s;
    std::vector<Uzol> polozky; // list items, or map values
    QStringList kluce;         // map keys, parallel to polozky

    static Uzol null() { return {}; }
    static Uzol boolean(bool v);
    static Uzol cele(qint64 v);
    static Uzol realne(double v);
    static Uzol text(const QString &v);
    static Uzol zoznam(std::vector<Uzol> v = {});
    static Uzol mapa();

    void pridaj(Uzol v);                   // list
    void pridaj(const QString &k, Uzol v); // map
    // The value under a key of a map; throws std::out_of_range when absent.
    const Uzol &operator[](const QString &k) const;
    const Uzol &operator[](std::size_t poradie) const { return polozky.at(poradie); }
    // Compact JSON text (tests, logs): reals in their shortest form.
    QString json() const;
    bool operator==(const Uzol &) const = default;
};

// Rounds to 0.01 on the exact binary value, exact halves to the even digit.
double r_(double value);
// The [[x, y], ...] list of one contour's points, as stored.
Uzol pts(const model::Contour &c);
// The dictionary of a model, or nothing when it has no views.
std::optional<Uzol> serialize_drawing_model(const geometry::DrawingModel &model);
// (h, b) of a profile named exactly (capitals, spaces dropped); (0, 0) when unknown.
std::pair<double, double> dims_for_profile(const std::optional<QString> &profile);
// The drawing of one part: from its NC1 file when that file exists and has a
// contour or a hole, else from the profile's dimensions, length and angles.
std::optional<Uzol> drawing_dict_for_part(const std::optional<QString> &nc1_path, const QString &profile,
                                          double length, const std::optional<std::vector<double>> &angles);

struct Polozka
{
    QString id;
    QString profile;
    double length = 0.0;
    std::optional<std::vector<double>> angles;
};
// Drawings for the mobile export, at most one per id (whitespace trimmed,
// case kept), in the order the ids got them. A part's NC1 file is found by the
// file stem (lower case; "_17" also found as "/17"; a space in the id as "_").
std::vector<std::pair<QString, Uzol>> part_drawings_for_export(const std::vector<Polozka> &entries,
                                                               const QStringList &nc1_file_paths);

} // namespace dstv_draw::serialize
