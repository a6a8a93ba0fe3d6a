#pragma once
// What the window takes from the application foundation: interface texts,
// the edition, the settings store and the theme.
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QStringList>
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

namespace dialogy {
inline QStringList otvor_subory(QWidget *rodic, const QString &titulok, const QString &filter)
{
    return QFileDialog::getOpenFileNames(rodic, titulok, QString(), filter);
}
inline QString priecinok(QWidget *rodic, const QString &titulok, const QString &zaciatok)
{
    return QFileDialog::getExistingDirectory(rodic, titulok, zaciatok);
}
inline void varovanie(QWidget *rodic, const QString &titulok, const QString &text)
{
    QMessageBox::warning(rodic, titulok, text);
}
inline void kriticka(QWidget *rodic, const QString &titulok, const QString &text)
{
    QMessageBox::critical(rodic, titulok, text);
}
} // namespace dialogy

} // namespace app
