#pragma once
// Steel sections outside the writer's EN table: a catalogue of further European,
// British, American and Indian sections, extra UPN sizes, and the names that
// carry their own dimensions (welded I, rolled H, hollow sections, tubes and
// angles in inches, pipes by nominal size, Indian angles). For a name it gives
// the section record for the NC1 header and, apart, a note for the NC1 info
// lines when inches were converted or the root radius is unknown (r = 0).
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace profily_katalog {

// One section: name for the NC1 header, DSTV code ("I", "U", "L", "M", "RO"),
// then h, b, tw, tf, r in mm (see the header comment of each search step).
struct section_tuple
{
    QString name;
    QString code;
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double r = 0.0;

    bool operator==(const section_tuple &) const = default;
};

// A row of the writer's EN table: h, b, tw, tf, r in mm.
struct RiadokEn
{
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double r = 0.0;

    bool operator==(const RiadokEn &) const = default;
};
// The writer's EN table: series ("IPE", "HEA", "HEB", "HEM", "UPN", "UPE") ->
// nominal size -> row. The catalogue only reads it; an empty one counts as none.
using EnTabulka = std::map<QString, std::map<int, RiadokEn>>;

inline constexpr double PALEC = 25.4; // mm per inch

// (record, note); (none, none) when the name is not known.
std::pair<std::optional<section_tuple>, std::optional<QString>>
najdi_s_poznamkou(const QString &profil, const EnTabulka *tab = nullptr);
std::optional<section_tuple> najdi(const QString &profil, const EnTabulka *tab = nullptr);
std::optional<QString> poznamka(const QString &profil, const EnTabulka *tab = nullptr);

namespace detail {
// The catalogue in source order: key -> (code, h, b, tw, tf); no root radius.
struct KatalogRiadok
{
    QString code;
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
};
const std::vector<std::pair<QString, KatalogRiadok>> &FREECAD();
// UPN sizes outside the EN table (DIN 1026-1): size -> h, b, tw, tf (r unused).
const std::vector<std::pair<int, RiadokEn>> &UPN_DALSIE();

// Normal form of a name: capitals, "×" -> "X", "3 1/2" -> "3-1/2", no whitespace.
QString norm(const QString &profil);
// An inch number: "1-1/2" -> 1.5, "3/4" -> 0.75, ".280" -> 0.28, ",250" -> 0.25;
// no value for a zero denominator or a text that is not a number.
std::optional<double> cislo(const QString &s);
// Catalogue key of a name in normal form ("INP200" -> "IPN200", "HE200A" -> "HEA200").
QString kluc_tabulky(const QString &p);
// Root radius of a catalogue key, no value where the catalogue knows none.
std::optional<double> r_tabulkovy(const QString &kluc, double h, double b, double tw, double tf,
                                  const EnTabulka *tab);
} // namespace detail

} // namespace profily_katalog
