#pragma once
// Text helpers with the exact behaviour the converter's rules rely on:
// Unicode white space, line boundaries, folding of diacritics, case-blind compare.
#include <QString>
#include <QStringList>

namespace texty {

// NFKD with combining marks dropped: "Žľť" -> "Zlt", "ﬁ" -> "fi".
QString bez_diakritiky(const QString &s);
// Cyrillic and Greek letters in Latin letters ("Жук" -> "Zhuk",
// "Σίγμα" -> "Sigma"); every other character stays.
QString latinkou(const QString &s);
// Cyrillic and Greek in Latin letters, then as above, then every remaining
// non-ASCII character dropped: "А1" -> "A1", "Žľť" -> "Zlt".
QString ascii(const QString &s);

// Strip of Unicode white space at both ends (U+0085, U+00A0,
// U+2000..U+200A, U+3000 and \x1c-\x1f included).
QString strip(const QString &s);
QString lstrip(const QString &s);
QString rstrip(const QString &s);
// Split on runs of that white space, no empty pieces (str.split()).
QStringList split(const QString &s);
// Split at every line boundary: \n, \r, \r\n, \v, \f, \x1c, \x1d, \x1e,
// U+0085, U+2028, U+2029; no trailing empty piece (str.splitlines()).
QStringList splitlines(const QString &s);
bool je_medzera(QChar c);

// Full case folding (ß -> ss) for case-blind comparison.
QString casefold(const QString &s);
bool rovne_bez_velkosti(const QString &a, const QString &b);

} // namespace texty
