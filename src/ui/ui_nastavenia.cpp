// Where the user's options live. Kept apart from the themes so that a program
// that reads only the options (the window-less run) needs no GUI library.
#include "ui/ui_tema.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <atomic>

namespace ui_tema {

namespace {
std::atomic<bool> g_test{false};
} // namespace

std::unique_ptr<QSettings> nastavenia()
{
    QString cesta = qEnvironmentVariable("ZOLVIRT_NASTAVENIA");
    if (cesta.isEmpty() && detail::testovy_beh())
        cesta = QDir(QDir::tempPath())
                    .filePath(QStringLiteral("zolvirt_test_nastavenia_%1.ini")
                                  .arg(QCoreApplication::applicationPid()));
    if (!cesta.isEmpty())
        return std::make_unique<QSettings>(cesta, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, ORGANIZACIA, APLIKACIA);
}

namespace detail {

void nastav_testovy_beh(bool ano)
{
    g_test = ano;
}

bool testovy_beh()
{
    return g_test || !qEnvironmentVariableIsEmpty("ZOLVIRT_TEST_BEH");
}

} // namespace detail

} // namespace ui_tema
