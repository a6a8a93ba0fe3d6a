#include "dxf/tags/encoding.h"

#include <QStringDecoder>

namespace dxf {

namespace {

struct MultiByte
{
    int codepage;
    const char *icu_name;
    const char *python_name;
};

// Multi-byte code pages: decoded by Qt's ICU-backed converters.
constexpr MultiByte multi_byte[] = {
    {932, "windows-932", "cp932"},
    {936, "GBK", "gbk"},
    {949, "windows-949", "cp949"},
    {950, "windows-950", "cp950"},
};

const MultiByte *find_multi_byte(int cp)
{
    for (const auto &m : multi_byte) {
        if (m.codepage == cp)
            return &m;
    }
    return nullptr;
}

bool all_ascii(std::string_view b)
{
    for (unsigned char c : b) {
        if (c & 0x80)
            return false;
    }
    return true;
}

int hex_value(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

Codec Codec::utf8()
{
    Codec c;
    c.kind_ = Kind::Utf8;
    c.codepage_ = 65001;
    return c;
}

Codec Codec::from_codepage(const QString &dwgcodepage)
{
    // Names look like "ANSI_1250"; AutoCAD and ezdxf match on the trailing number.
    QString digits;
    for (int i = dwgcodepage.size() - 1; i >= 0 && dwgcodepage[i].isDigit(); --i)
        digits.prepend(dwgcodepage[i]);
    const int cp = digits.toInt();
    Codec c;
    if (detail::single_byte_table(cp)) {
        c.codepage_ = cp;
        c.table_ = detail::single_byte_table(cp);
    } else if (find_multi_byte(cp) && QStringDecoder(find_multi_byte(cp)->icu_name).isValid()) {
        c.kind_ = Kind::Icu;
        c.codepage_ = cp;
    }
    return c;
}

QString Codec::name() const
{
    switch (kind_) {
    case Kind::Utf8:
        return QStringLiteral("utf8");
    case Kind::Icu:
        return QString::fromLatin1(find_multi_byte(codepage_)->python_name);
    case Kind::Table:
        break;
    }
    return QStringLiteral("cp%1").arg(codepage_);
}

QString Codec::decode(std::string_view bytes) const
{
    if (all_ascii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    switch (kind_) {
    case Kind::Utf8:
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    case Kind::Icu: {
        QStringDecoder dec(find_multi_byte(codepage_)->icu_name);
        return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    case Kind::Table:
        break;
    }
    const char16_t *table = table_ ? table_ : detail::single_byte_table(codepage_);
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *d = out.data();
    for (unsigned char c : bytes)
        *d++ = QChar(table[c]);
    return out;
}

bool has_unicode_escape(const QString &s)
{
    return s.contains(QLatin1String("\\U+"));
}

QString decode_unicode_escapes(const QString &s)
{
    if (!has_unicode_escape(s))
        return s;
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\\' && i + 7 <= n && s[i + 1] == u'U' && s[i + 2] == u'+') {
            int v = 0;
            bool ok = true;
            for (int k = 0; ok && k < 4; ++k) {
                const int h = hex_value(s[i + 3 + k]);
                if (h < 0)
                    ok = false;
                else
                    v = v * 16 + h;
            }
            if (ok) {
                out.append(QChar(char16_t(v)));
                i += 6;
                continue;
            }
        }
        out.append(s[i]);
    }
    return out;
}

QString replace_percent_codes(const QString &s)
{
    if (!s.contains(QLatin1String("%%")))
        return s;
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'%' && i + 2 < n && s[i + 1] == u'%') {
            const char16_t c = s[i + 2].toLower().unicode();
            if (c == 'c') {
                out.append(QChar(0x00D8));
                i += 2;
                continue;
            }
            if (c == 'd') {
                out.append(QChar(0x00B0));
                i += 2;
                continue;
            }
            if (c == 'p') {
                out.append(QChar(0x00B1));
                i += 2;
                continue;
            }
            if (c == '%') {
                out.append(u'%');
                i += 2;
                continue;
            }
            if (c == 'k' || c == 'o' || c == 'u') { // stroke toggles: no text of their own
                i += 2;
                continue;
            }
            if (c >= '0' && c <= '9') { // %%nnn: character by its decimal code
                int v = 0;
                int k = 0;
                while (k < 3 && i + 2 + k < n && s[i + 2 + k].isDigit()) {
                    v = v * 10 + s[i + 2 + k].digitValue();
                    ++k;
                }
                if (k == 3 && v > 0) {
                    out.append(QChar(char16_t(v)));
                    i += 4;
                    continue;
                }
            }
        }
        out.append(s[i]);
    }
    return out;
}

} // namespace dxf
