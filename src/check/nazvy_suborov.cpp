#include "check/nazvy_suborov.h"

#include "core/texty.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace samokontrola {

namespace {

bool je_riadiaci(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Characters that never stand in a file name part: white space, path and
// shell characters that Windows or a machine control refuses, and every
// other control character (a NUL or an escape in a file name is never wanted).
bool zakazany_znak(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return je_riadiaci(c);
    }
}

bool rezervovany_nazov(const QString &nazov)
{
    // Windows takes these device names whatever extension follows them.
    const QString jadro = nazov.section(QLatin1Char('.'), 0, 0).toUpper();
    static const QStringList zariadenia{QStringLiteral("CON"),    QStringLiteral("PRN"),
                                        QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (zariadenia.contains(jadro)) {
        return true;
    }
    if (jadro.size() == 4 &&
        (jadro.startsWith(QLatin1String("COM")) || jadro.startsWith(QLatin1String("LPT"))) &&
        jadro.at(3).isDigit()) {
        return true;
    }
    return false;
}

QString cast_nazvu(const QString &s)
{
    const QString a = texty::strip(ascii_text(s));
    QString out;
    out.reserve(a.size());
    bool v_behu = false;
    for (const QChar c : a) {
        if (zakazany_znak(c)) {
            if (!v_behu) {
                out += QLatin1Char('-');
            }
            v_behu = true;
        } else {
            out += c;
            v_behu = false;
        }
    }
    static const QRegularExpression pomlcky(QStringLiteral("-{2,}"));
    out.replace(pomlcky, QStringLiteral("-"));
    qsizetype z = 0;
    qsizetype k = out.size();
    auto okraj = [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('.'); };
    while (z < k && okraj(out.at(z))) {
        ++z;
    }
    while (k > z && okraj(out.at(k - 1))) {
        --k;
    }
    return out.mid(z, k - z);
}

} // namespace

QString ascii_text(const QString &s)
{
    return texty::ascii(s);
}

namespace {

// A safe name from its parts: `nahradny` when nothing is left of them, and
// `pripona` appended (empty for a folder).
QString bezpecny_nazov(const QStringList &casti, const QString &nahradny, const QString &pripona)
{
    QStringList zostatok;
    for (const QString &c : casti) {
        const QString cast = cast_nazvu(c);
        if (!cast.isEmpty()) {
            zostatok.append(cast);
        }
    }
    QString stem = zostatok.isEmpty() ? nahradny : zostatok.join(QLatin1Char('_'));
    if (rezervovany_nazov(stem)) {
        stem.prepend(QLatin1Char('_'));
    }
    if (stem.size() + pripona.size() > NAZOV_MAX) {
        const QByteArray odtlacok =
            QCryptographicHash::hash(stem.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        const qsizetype ponechat = NAZOV_MAX - pripona.size() - 1 - odtlacok.size();
        QString kratky = stem.left(ponechat);
        while (!kratky.isEmpty() && (kratky.endsWith(QLatin1Char('-')) || kratky.endsWith(QLatin1Char('.')) ||
                                     kratky.endsWith(QLatin1Char('_')))) {
            kratky.chop(1);
        }
        stem = kratky + QLatin1Char('-') + QString::fromLatin1(odtlacok);
    }
    return stem + pripona;
}

} // namespace

QString nazov_suboru(const QStringList &casti)
{
    return bezpecny_nazov(casti, QStringLiteral("diel"), QStringLiteral(".nc1"));
}

QString nazov_priecinka(const QString &meno)
{
    return bezpecny_nazov({meno}, QStringLiteral("vykres"), QString());
}

} // namespace samokontrola
