#pragma once
// What the window takes from the application foundation: interface texts,
// the edition, the settings store and the theme.
#include <QSettings>
#include <QString>
#include <memory>

namespace app {

inline QString tr(const QString &s)
{
    return s;
}

namespace edicia {
inline bool dwg_povolene()
{
    return false;
}
inline bool je_beta()
{
    return false;
}
inline bool ota_povolena()
{
    return true;
}
} // namespace edicia

inline std::unique_ptr<QSettings> nastavenia()
{
    return nullptr;
}

inline QString current_theme()
{
    return QStringLiteral("light");
}

} // namespace app
