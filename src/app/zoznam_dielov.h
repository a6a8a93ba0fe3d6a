#pragma once
// The part list's rules, apart from any widget: a part's group (profile or
// plate thickness), the natural order of profile names, the search text, the
// row text and colour, which parts a set of filters shows and in what order,
// the entries of the group filter, the counters line, and taking over the data
// of a part that one drawing shows only inside an assembly from another
// loaded drawing that draws it in full.
#include "app/diel.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <optional>
#include <tuple>
#include <vector>

namespace zoznam_dielov {

// ("profil", name) or ("plech", thickness in mm, two decimals).
struct Skupina
{
    QString druh;
    QString profil;
    double hrubka = 0.0;
    bool plech() const { return druh == QLatin1String("plech"); }
    bool operator==(const Skupina &) const = default;
};

Skupina skupina_dielu(const dxf_diery::Vysledok &r);

// One chunk of a natural sort key: (rank, number, text).
struct Kus
{
    int rank = 0;
    double cislo = 0.0;
    QString text;
    bool operator==(const Kus &) const = default;
};
using Prirodzeny = std::vector<Kus>;
Prirodzeny _prirodzene(const QString &text);
// Strict order of two natural keys (element by element, prefix first).
bool pred(const Prirodzeny &a, const Prirodzeny &b);

QString text_hladania(const app::Diel &d, const Skupina &skupina);
QString _zrkadlovy(const dxf_diery::Vysledok &r);

// Marks and row colours of the states (light and dark theme).
QString znacka(const QString &stav);
QString farba_stavu(const QString &stav, bool tmava);

// "profil|HEB240", "plech|10.0".
QString kluc_skupiny(const Skupina &sk);
// printf "%g".
QString kratke(double x);
QString text_riadku(const app::Diel &d);
QString text_riadku(const app::Diel &d, const QString &stav);

// What one rebuild asks of the parts more than once: group pairs, keyed by
// what the grouping rule reads, and each part's state.
class Skupiny
{
public:
    const Skupina &skupina(const app::Diel &d);
    const QString &stav(const app::Diel &d);
    void vymaz()
    {
        mapa_.clear();
        stavy_.clear();
    }

private:
    QHash<const app::Diel *, QString> stavy_;
    using Kluc = std::tuple<QString, QString, double, double>;
    struct Hash
    {
        std::size_t operator()(const Kluc &k) const;
    };
    std::unordered_map<Kluc, Skupina, Hash> mapa_;
};

// The filters of the list pane.
struct Filtre
{
    int stav = 0; // index of the state filter; 0 = all
    // Command-line limit: (drawing name, position) pairs; empty = no limit.
    QSet<QPair<QString, QString>> iba;
    int druh = 0;     // 0 all, 1 profiles, 2 plates
    QString skupina;  // group key; empty = every group
    QString hladaj;   // search words
};

// The state a state-filter index keeps; empty for "všetky" and unknown indices.
QString stav_filtra(int index);

// The visible parts, in list order.
app::Diely viditelne(const app::Diely &diely, const Filtre &f, Skupiny &skupiny);

// Entries of the group filter: text and key; the first has an empty key.
struct Polozka
{
    QString text;
    QString kluc;
    bool operator==(const Polozka &) const = default;
};
std::vector<Polozka> polozky_skupin(const app::Diely &diely, int druh, Skupiny &skupiny);

// The counters line over all parts, with "zobrazené n z spolu" when they differ.
QString sucet(const app::Diely &diely, int zobrazenych);
QString sucet(const app::Diely &diely, int zobrazenych, Skupiny &skupiny);

// Replaces every part shown only inside an assembly by a copy of the same
// position and profile drawn in full on another loaded drawing (lengths within
// 1 mm). `aktual` follows its part. Returns whether anything changed.
bool prevezmi_z_inych_vykresov(app::Diely &diely, app::DielPtr &aktual);

} // namespace zoznam_dielov
