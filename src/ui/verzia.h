#pragma once
// The one definition of the program's version.
#include <QString>

namespace verzia {

inline const QString VERZIA = QStringLiteral("1.1.2"); // numbers joined by dots
inline constexpr int KOD = 5;                          // build code, only ever raised
inline const QString OZNACENIE = QString();            // designation of the build ("vývoj" …)

// The version text: VERZIA, followed by " (marks)" when the build has any:
// OZNACENIE first, "BETA" in the beta edition.
QString text();

namespace detail {
QString text(const QString &verzia, const QString &oznacenie, bool beta);
}

} // namespace verzia
