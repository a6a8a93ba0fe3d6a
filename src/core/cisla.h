#pragma once
// Numbers as the converter writes and compares them: correct rounding of the
// stored binary value (exact halves to the even digit), the shortest text that
// reads back the same value, printf-style formats, and floor division.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace cisla {

// Rounds x to n decimals (n may be negative: tens, hundreds); the decision is
// taken on the exact binary value, so 2.675 -> 2.67, 0.125 -> 0.12, 2.25 -> 2.2.
double zaokruhli(double x, int n = 0);
// Rounds to the nearest integer, exact halves to the even one (2.5 -> 2, 3.5 -> 4).
std::int64_t zaokruhli_cele(double x);

// Shortest decimal text that reads back as the same double, always with a
// decimal point or an exponent: "18.0", "0.1", "1e-05", "1e+16", "inf",
// "-inf", "nan".
QString text(double x);
// List of reals in the same form: "[18.0, 22.0]".
QString text(const std::vector<double> &xs);
// Quoted form of a string as messages show it: 'abc', "it's" (single quotes
// unless the text holds one and no double quote; backslash escapes).
QString text_retazca(const QString &s);

// printf "%.<n>f": fixed point with n decimals, correctly rounded.
QString f(double x, int n);
// printf "%.<p>g".
QString g(double x, int p = 6);

// Floor division and floor modulo (the sign of the result follows the divisor).
std::int64_t floor_div(std::int64_t a, std::int64_t b);
std::int64_t floor_mod(std::int64_t a, std::int64_t b);
double floor_div(double a, double b);
double floor_mod(double a, double b);

// Reads a real: surrounding white space allowed, "1e3", "inf", "nan",
// "+1.5", "1_000" (underscores between digits).
// A decimal comma is NOT accepted here; callers that allow it say so.
std::optional<double> cislo(const QString &s);

} // namespace cisla
