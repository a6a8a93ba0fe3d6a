#include "ui/verzia.h"

#include "ui/edicia.h"

#include <QStringList>

namespace verzia {

namespace detail {
QString text(const QString &verzia, const QString &oznacenie, bool beta)
{
    QStringList znacky;
    if (!oznacenie.isEmpty())
        znacky << oznacenie;
    if (beta)
        znacky << QStringLiteral("BETA");
    if (znacky.isEmpty())
        return verzia;
    return verzia + QStringLiteral(" (") + znacky.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace detail

QString text()
{
    return detail::text(VERZIA, OZNACENIE, edicia::je_beta());
}

} // namespace verzia
