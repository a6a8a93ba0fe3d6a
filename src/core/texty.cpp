#include "core/texty.h"

#include <QHash>

#include <algorithm>
#include <iterator>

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

// Latin letters of the Cyrillic and Greek capitals (the small letters follow
// them): Russian, Ukrainian, Belarusian, Serbian and Macedonian letters in
// the common scientific spelling, Greek after ELOT 743.
const QHash<char16_t, QString> &latinka()
{
    static const QHash<char16_t, QString> t = [] {
        static const std::pair<char16_t, const char *> velke[] = {// Cyrillic
                                                                  {u'А', "A"},
                                                                  {u'Б', "B"},
                                                                  {u'В', "V"},
                                                                  {u'Г', "G"},
                                                                  {u'Д', "D"},
                                                                  {u'Е', "E"},
                                                                  {u'Ё', "E"},
                                                                  {u'Ж', "Zh"},
                                                                  {u'З', "Z"},
                                                                  {u'И', "I"},
                                                                  {u'Й', "Y"},
                                                                  {u'К', "K"},
                                                                  {u'Л', "L"},
                                                                  {u'М', "M"},
                                                                  {u'Н', "N"},
                                                                  {u'О', "O"},
                                                                  {u'П', "P"},
                                                                  {u'Р', "R"},
                                                                  {u'С', "S"},
                                                                  {u'Т', "T"},
                                                                  {u'У', "U"},
                                                                  {u'Ф', "F"},
                                                                  {u'Х', "Kh"},
                                                                  {u'Ц', "Ts"},
                                                                  {u'Ч', "Ch"},
                                                                  {u'Ш', "Sh"},
                                                                  {u'Щ', "Shch"},
                                                                  {u'Ъ', ""},
                                                                  {u'Ы', "Y"},
                                                                  {u'Ь', ""},
                                                                  {u'Э', "E"},
                                                                  {u'Ю', "Yu"},
                                                                  {u'Я', "Ya"},
                                                                  {u'Є', "Ye"},
                                                                  {u'І', "I"},
                                                                  {u'Ї', "Yi"},
                                                                  {u'Ґ', "G"},
                                                                  {u'Ў', "U"},
                                                                  {u'Ђ', "Dj"},
                                                                  {u'Ј', "J"},
                                                                  {u'Љ', "Lj"},
                                                                  {u'Њ', "Nj"},
                                                                  {u'Ћ', "C"},
                                                                  {u'Џ', "Dz"},
                                                                  {u'Ѓ', "Gj"},
                                                                  {u'Ќ', "Kj"},
                                                                  {u'Ѕ', "Dz"},
                                                                  // Greek
                                                                  {u'Α', "A"},
                                                                  {u'Β', "V"},
                                                                  {u'Γ', "G"},
                                                                  {u'Δ', "D"},
                                                                  {u'Ε', "E"},
                                                                  {u'Ζ', "Z"},
                                                                  {u'Η', "I"},
                                                                  {u'Θ', "Th"},
                                                                  {u'Ι', "I"},
                                                                  {u'Κ', "K"},
                                                                  {u'Λ', "L"},
                                                                  {u'Μ', "M"},
                                                                  {u'Ν', "N"},
                                                                  {u'Ξ', "X"},
                                                                  {u'Ο', "O"},
                                                                  {u'Π', "P"},
                                                                  {u'Ρ', "R"},
                                                                  {u'Σ', "S"},
                                                                  {u'Τ', "T"},
                                                                  {u'Υ', "Y"},
                                                                  {u'Φ', "F"},
                                                                  {u'Χ', "Ch"},
                                                                  {u'Ψ', "Ps"},
                                                                  {u'Ω', "O"}};
        QHash<char16_t, QString> h;
        for (const auto &[c, lat] : velke) {
            const QString l = QString::fromLatin1(lat);
            h.insert(c, l);
            h.insert(QChar(c).toLower().unicode(), l.toLower());
        }
        h.insert(u'ς', QStringLiteral("s")); // final sigma
        return h;
    }();
    return t;
}

} // namespace

QString latinkou(const QString &s)
{
    const auto &t = latinka();
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u < 0x370 || u > 0x52f) { // neither Greek nor Cyrillic
            out += c;
            continue;
        }
        auto it = t.constFind(u);
        if (it == t.constEnd()) {
            // An accented letter (Greek tonos, Cyrillic breve): its base letter.
            const QString nfd = QString(c).normalized(QString::NormalizationForm_D);
            if (!nfd.isEmpty())
                it = t.constFind(nfd.at(0).unicode());
        }
        if (it != t.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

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
    const QString zlozene = bez_diakritiky(latinkou(s));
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

namespace {

// The full case foldings that expand one character into several (status F
// of the Unicode case folding data); Qt folds one character to one only.
struct Rozvinutie
{
    char32_t znak;
    const char16_t *na;
};
constexpr Rozvinutie ROZVINUTIA[] = {
    {0x00DF, u"\u0073\u0073"},       {0x0130, u"\u0069\u0307"},       {0x0149, u"\u02BC\u006E"},
    {0x01F0, u"\u006A\u030C"},       {0x0390, u"\u03B9\u0308\u0301"}, {0x03B0, u"\u03C5\u0308\u0301"},
    {0x0587, u"\u0565\u0582"},       {0x1E96, u"\u0068\u0331"},       {0x1E97, u"\u0074\u0308"},
    {0x1E98, u"\u0077\u030A"},       {0x1E99, u"\u0079\u030A"},       {0x1E9A, u"\u0061\u02BE"},
    {0x1E9E, u"\u0073\u0073"},       {0x1F50, u"\u03C5\u0313"},       {0x1F52, u"\u03C5\u0313\u0300"},
    {0x1F54, u"\u03C5\u0313\u0301"}, {0x1F56, u"\u03C5\u0313\u0342"}, {0x1F80, u"\u1F00\u03B9"},
    {0x1F81, u"\u1F01\u03B9"},       {0x1F82, u"\u1F02\u03B9"},       {0x1F83, u"\u1F03\u03B9"},
    {0x1F84, u"\u1F04\u03B9"},       {0x1F85, u"\u1F05\u03B9"},       {0x1F86, u"\u1F06\u03B9"},
    {0x1F87, u"\u1F07\u03B9"},       {0x1F88, u"\u1F00\u03B9"},       {0x1F89, u"\u1F01\u03B9"},
    {0x1F8A, u"\u1F02\u03B9"},       {0x1F8B, u"\u1F03\u03B9"},       {0x1F8C, u"\u1F04\u03B9"},
    {0x1F8D, u"\u1F05\u03B9"},       {0x1F8E, u"\u1F06\u03B9"},       {0x1F8F, u"\u1F07\u03B9"},
    {0x1F90, u"\u1F20\u03B9"},       {0x1F91, u"\u1F21\u03B9"},       {0x1F92, u"\u1F22\u03B9"},
    {0x1F93, u"\u1F23\u03B9"},       {0x1F94, u"\u1F24\u03B9"},       {0x1F95, u"\u1F25\u03B9"},
    {0x1F96, u"\u1F26\u03B9"},       {0x1F97, u"\u1F27\u03B9"},       {0x1F98, u"\u1F20\u03B9"},
    {0x1F99, u"\u1F21\u03B9"},       {0x1F9A, u"\u1F22\u03B9"},       {0x1F9B, u"\u1F23\u03B9"},
    {0x1F9C, u"\u1F24\u03B9"},       {0x1F9D, u"\u1F25\u03B9"},       {0x1F9E, u"\u1F26\u03B9"},
    {0x1F9F, u"\u1F27\u03B9"},       {0x1FA0, u"\u1F60\u03B9"},       {0x1FA1, u"\u1F61\u03B9"},
    {0x1FA2, u"\u1F62\u03B9"},       {0x1FA3, u"\u1F63\u03B9"},       {0x1FA4, u"\u1F64\u03B9"},
    {0x1FA5, u"\u1F65\u03B9"},       {0x1FA6, u"\u1F66\u03B9"},       {0x1FA7, u"\u1F67\u03B9"},
    {0x1FA8, u"\u1F60\u03B9"},       {0x1FA9, u"\u1F61\u03B9"},       {0x1FAA, u"\u1F62\u03B9"},
    {0x1FAB, u"\u1F63\u03B9"},       {0x1FAC, u"\u1F64\u03B9"},       {0x1FAD, u"\u1F65\u03B9"},
    {0x1FAE, u"\u1F66\u03B9"},       {0x1FAF, u"\u1F67\u03B9"},       {0x1FB2, u"\u1F70\u03B9"},
    {0x1FB3, u"\u03B1\u03B9"},       {0x1FB4, u"\u03AC\u03B9"},       {0x1FB6, u"\u03B1\u0342"},
    {0x1FB7, u"\u03B1\u0342\u03B9"}, {0x1FBC, u"\u03B1\u03B9"},       {0x1FC2, u"\u1F74\u03B9"},
    {0x1FC3, u"\u03B7\u03B9"},       {0x1FC4, u"\u03AE\u03B9"},       {0x1FC6, u"\u03B7\u0342"},
    {0x1FC7, u"\u03B7\u0342\u03B9"}, {0x1FCC, u"\u03B7\u03B9"},       {0x1FD2, u"\u03B9\u0308\u0300"},
    {0x1FD3, u"\u03B9\u0308\u0301"}, {0x1FD6, u"\u03B9\u0342"},       {0x1FD7, u"\u03B9\u0308\u0342"},
    {0x1FE2, u"\u03C5\u0308\u0300"}, {0x1FE3, u"\u03C5\u0308\u0301"}, {0x1FE4, u"\u03C1\u0313"},
    {0x1FE6, u"\u03C5\u0342"},       {0x1FE7, u"\u03C5\u0308\u0342"}, {0x1FF2, u"\u1F7C\u03B9"},
    {0x1FF3, u"\u03C9\u03B9"},       {0x1FF4, u"\u03CE\u03B9"},       {0x1FF6, u"\u03C9\u0342"},
    {0x1FF7, u"\u03C9\u0342\u03B9"}, {0x1FFC, u"\u03C9\u03B9"},       {0xFB00, u"\u0066\u0066"},
    {0xFB01, u"\u0066\u0069"},       {0xFB02, u"\u0066\u006C"},       {0xFB03, u"\u0066\u0066\u0069"},
    {0xFB04, u"\u0066\u0066\u006C"}, {0xFB05, u"\u0073\u0074"},       {0xFB06, u"\u0073\u0074"},
    {0xFB13, u"\u0574\u0576"},       {0xFB14, u"\u0574\u0565"},       {0xFB15, u"\u0574\u056B"},
    {0xFB16, u"\u057E\u0576"},       {0xFB17, u"\u0574\u056D"},
};

} // namespace

QString casefold(const QString &s)
{
    QString f;
    f.reserve(s.size());
    pre_kazdy_znak(s, [&](char32_t c) {
        const auto it = std::lower_bound(std::begin(ROZVINUTIA), std::end(ROZVINUTIA), c,
                                         [](const Rozvinutie &r, char32_t z) { return r.znak < z; });
        if (it != std::end(ROZVINUTIA) && it->znak == c)
            f += QString::fromUtf16(it->na);
        else
            f += QStringView(QChar::fromUcs4(c)).toString().toCaseFolded(); // keeps a U+FEFF
    });
    return f;
}

bool rovne_bez_velkosti(const QString &a, const QString &b)
{
    return casefold(a) == casefold(b);
}

} // namespace texty
