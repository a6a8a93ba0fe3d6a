#pragma once
// The multilingual vocabulary of the drawing readers: piece counts, steel
// grades, plate descriptions, position marks and scales in free texts.
// Word lists are regular-expression fragments; lists matched against folded text
// (bez_diakritiky) are lower case without diacritics. Everything is built once
// and read-only afterwards, so any thread may call these functions.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace slovnik {

// ---- quantity words ----

// Lower case without diacritics: "Stück" -> "stuck", "ß" -> "ss", "Ł" -> "l",
// "ø" -> "o" (the capital "Ø" has no decomposition and becomes "ø").
QString bez_diakritiky(const QString &t);

struct Pocet
{
    int pocet = 0;
    QString text; // the input with its whitespace collapsed: the evidence

    bool operator==(const Pocet &) const = default;
};
// The count of pieces that a text states with a count word before the number
// ("Anz. 10 Stk.", "Qty: 4") or a unit word after it ("10 Stück", "6 off"),
// refusing counts of bolts, holes and the like, dimensions, diameters, threads,
// sums and mirrored or as-drawn pieces; no value when the text states none.
std::optional<Pocet> pocet_z_textu(const QString &text);
// The count when the whole text is a count with "x" or "×": "2x", "× 2", "(2x)".
std::optional<int> pocet_samostatny(const QString &text);

const QStringList &POCET_PRED();
const QStringList &POCET_ZA();
const QStringList &NIE_DIEL();
const QStringList &ZRKADLO_SLOVA();
const QStringList &AKO_NAKRESLENE_SLOVA();
// A count (group 1) of pieces to be made mirrored / as drawn.
const QRegularExpression &ZRKADLO_RE();
const QRegularExpression &AKO_NAKRESLENE_RE();

// ---- steel grades ----

// The first S grade without blanks ("S355 J2 +N" -> "S355J2+N"), or "".
QString akost_s(const QString &text);
// The leftmost grade of another notation (old German, stainless, wear-resistant,
// pressure-vessel, sheet, ASTM, aluminium, material numbers), or "".
QString akost_ina(const QString &text);
// akost_s, else akost_ina.
QString akost_z_textu(const QString &text);
// Whether the whole text is a grade (a little extra text allowed).
bool je_akost(const QString &text);
// The grades offered in the grade boxes, in order.
const QStringList &AKOSTI();
// Material numbers that count as a grade without a material word before them.
const QSet<QString> &CISLA_MATERIALU();

// ---- plate, position and scale words ----

const QStringList &PLECH_SLOVA();
const QStringList &MIERKA_SLOVA();
// Position mark in group 1: 'Pos. 12', 'Pozícia: 14'.
const QRegularExpression &POZICIA_RE();
// Plate description; named groups t, a, b, a2, b2, zvysok.
const QRegularExpression &PLECH_RE();
// Scale: group 1 the drawing side, group 2 the real side ('Maßstab 1:20').
const QRegularExpression &MIERKA_RE();

} // namespace slovnik
