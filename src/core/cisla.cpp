#include "core/cisla.h"

#include <QChar>
#include <QRegularExpression>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace cisla {

namespace {

// Exact decimal expansion of a finite double: glibc prints every digit of the
// binary value, and no double has more than 1074 fractional digits.
std::string presny_text(double x)
{
    std::string buf(1500, '\0');
    int n = std::snprintf(buf.data(), buf.size(), "%.1080f", x);
    buf.resize(static_cast<size_t>(n));
    return buf;
}

// Rounds the exact decimal text of x at 10^-n (n may be negative) with exact
// halves to the even digit; returns the rounded value.
double zaokruhli_presne(double x, int n)
{
    std::string s = presny_text(std::fabs(x));
    auto bodka = s.find('.');
    std::string cele = s.substr(0, bodka);
    std::string des = s.substr(bodka + 1);
    std::string cifry = cele + des;                             // all digits
    long long miesto = static_cast<long long>(cele.size()) + n; // digits kept
    if (miesto < 0)
        return std::copysign(0.0, x);
    if (miesto >= static_cast<long long>(cifry.size()))
        return x;
    std::string drzane = cifry.substr(0, static_cast<size_t>(miesto));
    char prva = cifry[static_cast<size_t>(miesto)];
    bool zvysok_nula = cifry.find_first_not_of('0', static_cast<size_t>(miesto) + 1) == std::string::npos;
    bool hore = false;
    if (prva > '5')
        hore = true;
    else if (prva == '5') {
        if (!zvysok_nula)
            hore = true;
        else {
            int posledna = drzane.empty() ? 0 : drzane.back() - '0';
            hore = (posledna % 2) == 1;
        }
    }
    if (drzane.empty())
        drzane.push_back('0');
    if (hore) {
        int i = static_cast<int>(drzane.size()) - 1;
        while (i >= 0 && drzane[static_cast<size_t>(i)] == '9') {
            drzane[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            drzane.insert(drzane.begin(), '1');
        else
            drzane[static_cast<size_t>(i)] += 1;
    }
    // value = drzane * 10^(-n)
    std::string t = drzane + "e" + std::to_string(-n);
    double v = std::strtod(t.c_str(), nullptr);
    return std::copysign(v, x);
}

} // namespace

double zaokruhli(double x, int n)
{
    if (!std::isfinite(x) || x == 0.0)
        return x;
    if (n > 330)
        return x;
    if (n >= 0 && std::fabs(x) >= 9007199254740992.0) // already an integer
        return x;
    if (n >= 0) {
        // glibc's printf rounds the exact binary value, ties to even.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", n, x);
        double v = std::strtod(buf, nullptr);
        return v == 0.0 ? std::copysign(0.0, x) : v;
    }
    return zaokruhli_presne(x, n);
}

std::int64_t zaokruhli_cele(double x)
{
    if (!std::isfinite(x))
        throw std::domain_error("cannot round a non-finite number to an integer");
    if (std::fabs(x) >= 9.2e18)
        throw std::overflow_error("number too large to round to an integer");
    double r = std::nearbyint(x); // default rounding mode: ties to even
    return static_cast<std::int64_t>(r);
}

QString text(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    bool zaporne = false;
    if (!s.empty() && s[0] == '-') {
        zaporne = true;
        s.erase(0, 1);
    }
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp = std::stoi(s.substr(e + 1));
    std::string cifry;
    for (char c : mant)
        if (c != '.')
            cifry += c;
    std::string out;
    if (exp >= -5 + 1 && exp < 16) {
        // fixed notation
        int bod = exp + 1; // digits before the point
        if (bod <= 0) {
            out = "0." + std::string(static_cast<size_t>(-bod), '0') + cifry;
        } else if (bod >= static_cast<int>(cifry.size())) {
            out = cifry + std::string(static_cast<size_t>(bod) - cifry.size(), '0') + ".0";
        } else {
            out = cifry.substr(0, static_cast<size_t>(bod)) + "." + cifry.substr(static_cast<size_t>(bod));
        }
    } else {
        out.assign(1, cifry[0]);
        if (cifry.size() > 1) {
            out.push_back('.');
            out.append(cifry, 1, std::string::npos);
        }
        char eb[16];
        std::snprintf(eb, sizeof eb, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += eb;
    }
    if (zaporne)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

QString text(const std::vector<double> &xs)
{
    QStringList casti;
    casti.reserve(static_cast<qsizetype>(xs.size()));
    for (double x : xs)
        casti << text(x);
    return QLatin1Char('[') + casti.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString text_retazca(const QString &s)
{
    const bool ma_apostrof = s.contains(QLatin1Char('\''));
    const bool ma_uvodzovky = s.contains(QLatin1Char('"'));
    const QChar q = (ma_apostrof && !ma_uvodzovky) ? QLatin1Char('"') : QLatin1Char('\'');
    QString out;
    out.reserve(s.size() + 2);
    out += q;
    for (auto it = s.cbegin(); it != s.cend();) {
        char32_t c;
        if (it->isHighSurrogate() && (it + 1) != s.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            it += 2;
        } else {
            c = it->unicode();
            ++it;
        }
        if (c == U'\\')
            out += QStringLiteral("\\\\");
        else if (c == q.unicode())
            out += QLatin1Char('\\') + q;
        else if (c == U'\n')
            out += QStringLiteral("\\n");
        else if (c == U'\r')
            out += QStringLiteral("\\r");
        else if (c == U'\t')
            out += QStringLiteral("\\t");
        else {
            auto cat = QChar::category(c);
            bool tlacitelny =
                c == U' ' || !(cat == QChar::Other_Control || cat == QChar::Other_Format ||
                               cat == QChar::Other_Surrogate || cat == QChar::Other_PrivateUse ||
                               cat == QChar::Other_NotAssigned || cat == QChar::Separator_Space ||
                               cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph);
            if (tlacitelny)
                out += QString::fromUcs4(&c, 1);
            else if (c < 0x100)
                out += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
            else if (c < 0x10000)
                out += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
            else
                out += QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QLatin1Char('0'));
        }
    }
    out += q;
    return out;
}

namespace {
QString specialne(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
}
} // namespace

QString f(double x, int n)
{
    if (!std::isfinite(x))
        return specialne(x);
    if (n < 0)
        n = 0;
    std::string buf(static_cast<size_t>(n) + 400, '\0');
    int len = std::snprintf(buf.data(), buf.size(), "%.*f", n, x);
    buf.resize(static_cast<size_t>(len));
    return QString::fromLatin1(buf.c_str());
}

QString g(double x, int p)
{
    if (!std::isfinite(x))
        return specialne(x);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*g", p, x);
    return QString::fromLatin1(buf);
}

std::int64_t floor_div(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw std::domain_error("integer division by zero");
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t floor_mod(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw std::domain_error("integer modulo by zero");
    std::int64_t m = a % b;
    if (m != 0 && ((m < 0) != (b < 0)))
        m += b;
    return m;
}

double floor_mod(double a, double b)
{
    if (b == 0.0)
        throw std::domain_error("float modulo by zero");
    double m = std::fmod(a, b);
    if (m != 0.0) {
        if ((b < 0) != (m < 0))
            m += b;
    } else {
        m = std::copysign(0.0, b);
    }
    return m;
}

double floor_div(double a, double b)
{
    if (b == 0.0)
        throw std::domain_error("float division by zero");
    // (a - a mod b) / b, then fixed up to the nearest whole quotient.
    double m = std::fmod(a, b);
    double div = (a - m) / b;
    if (m != 0.0 && ((b < 0) != (m < 0)))
        div -= 1.0;
    double fl;
    if (div != 0.0) {
        fl = std::floor(div);
        if (div - fl > 0.5)
            fl += 1.0;
    } else {
        fl = std::copysign(0.0, a / b);
    }
    return fl;
}

std::optional<double> cislo(const QString &vstup)
{
    // Unicode white space around the number is allowed, as are any decimal
    // digits (they are mapped to ASCII first).
    QString s;
    s.reserve(vstup.size());
    for (QChar c : vstup) {
        if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f)
            s += QChar(u'0' + c.digitValue());
        else
            s += c;
    }
    // trim Unicode spaces (same set as texty::strip)
    auto medzera = [](QChar c) {
        ushort u = c.unicode();
        return (u >= 0x09 && u <= 0x0d) || (u >= 0x1c && u <= 0x20) || u == 0x85 || u == 0xa0 ||
               u == 0x1680 || (u >= 0x2000 && u <= 0x200a) || u == 0x2028 || u == 0x2029 || u == 0x202f ||
               u == 0x205f || u == 0x3000;
    };
    qsizetype a = 0, b = s.size();
    while (a < b && medzera(s[a]))
        ++a;
    while (b > a && medzera(s[b - 1]))
        --b;
    s = s.mid(a, b - a);
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression specialne_re(QStringLiteral("^([+-]?)(inf|infinity|nan)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    auto m = specialne_re.match(s);
    if (m.hasMatch()) {
        bool minus = m.captured(1) == QLatin1String("-");
        if (m.captured(2).startsWith(QLatin1String("n"), Qt::CaseInsensitive))
            return std::nan("");
        double inf = HUGE_VAL;
        return minus ? -inf : inf;
    }
    static const QRegularExpression cislo_re(
        QStringLiteral("^[+-]?(?:[0-9](?:_?[0-9])*(?:\\.(?:[0-9](?:_?[0-9])*)?)?|\\.[0-9](?:_?[0-9])*)"
                       "(?:[eE][+-]?[0-9](?:_?[0-9])*)?$"));
    if (!cislo_re.match(s).hasMatch())
        return std::nullopt;
    s.remove(QLatin1Char('_'));
    QByteArray ba = s.toLatin1();
    const char *zac = ba.constData();
    const char *kon = zac + ba.size();
    if (*zac == '+')
        ++zac;
    double v = 0;
    auto res = std::from_chars(zac, kon, v);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves v untouched on overflow/underflow; strtod gives inf or 0 as float() does.
        v = std::strtod(ba.constData(), nullptr);
        return v;
    }
    if (res.ec != std::errc() || res.ptr != kon)
        return std::nullopt;
    return v;
}

} // namespace cisla
