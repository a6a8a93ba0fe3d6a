#include "core/texty.h"

namespace texty {

namespace {

// Iterates code points of s (surrogate pairs joined).
template <typename F> void pre_kazdy_znak(const QString &s, F f)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, s[i + 1]));
            ++i;
        } else {
            f(static_cast<char32_t>(c.unicode()));
        }
    }
}

void pridaj(QString &out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

bool je_koniec_riadku(QChar c)
{
    switch (c.unicode()) {
    case 0x0a:
    case 0x0b:
    case 0x0c:
    case 0x0d:
    case 0x1c:
    case 0x1d:
    case 0x1e:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

bool je_medzera(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x09 && u <= 0x0d) || (u >= 0x1c && u <= 0x20) || u == 0x85 || u == 0xa0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200a) || u == 0x2028 || u == 0x2029 || u == 0x202f || u == 0x205f ||
           u == 0x3000;
}

QString bez_diakritiky(const QString &s)
{
    const QString nfkd = s.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(nfkd.size());
    pre_kazdy_znak(nfkd, [&](char32_t c) {
        if (QChar::combiningClass(c) == 0)
            pridaj(out, c);
    });
    return out;
}

QString ascii(const QString &s)
{
    const QString zlozene = bez_diakritiky(s);
    QString out;
    out.reserve(zlozene.size());
    for (QChar c : zlozene)
        if (c.unicode() < 0x80)
            out += c;
    return out;
}

QString lstrip(const QString &s)
{
    qsizetype a = 0;
    while (a < s.size() && je_medzera(s[a]))
        ++a;
    return s.mid(a);
}

QString rstrip(const QString &s)
{
    qsizetype b = s.size();
    while (b > 0 && je_medzera(s[b - 1]))
        --b;
    return s.left(b);
}

QString strip(const QString &s)
{
    return lstrip(rstrip(s));
}

QStringList split(const QString &s)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && je_medzera(s[i]))
            ++i;
        if (i >= n)
            break;
        qsizetype z = i;
        while (i < n && !je_medzera(s[i]))
            ++i;
        out << s.mid(z, i - z);
    }
    return out;
}

QStringList splitlines(const QString &s)
{
    QStringList out;
    qsizetype z = 0;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        if (je_koniec_riadku(s[i])) {
            out << s.mid(z, i - z);
            if (s[i].unicode() == 0x0d && i + 1 < n && s[i + 1].unicode() == 0x0a)
                ++i;
            ++i;
            z = i;
        } else {
            ++i;
        }
    }
    if (z < n)
        out << s.mid(z);
    return out;
}

QString casefold(const QString &s)
{
    // Qt folds one character to one; the few full foldings that expand are
    // added here so that "STRASSE" and "Straße" compare equal.
    QString f = s.toCaseFolded();
    if (f.contains(QChar(0x00df)) || f.contains(QChar(0x1e9e))) {
        f.replace(QChar(0x00df), QStringLiteral("ss"));
        f.replace(QChar(0x1e9e), QStringLiteral("ss"));
    }
    return f;
}

bool rovne_bez_velkosti(const QString &a, const QString &b)
{
    return casefold(a) == casefold(b);
}

} // namespace texty
