// Start-up to a shown main window without a drawing: the application object,
// the stored language (German, from the shipped locale files), the theme,
// the profile substitutions and the window, as `zolvirt` does it. Prints the
// time until the window is shown and the first paint events are processed.
#include "app/okno.h"
#include "app/start.h"
#include "ui/ui_preklad.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer t;
    t.start();
    QTemporaryDir d;
    qputenv("ZOLVIRT_NASTAVENIA", d.filePath(QStringLiteral("n.ini")).toLocal8Bit());
    QSettings(d.filePath(QStringLiteral("n.ini")), QSettings::IniFormat).setValue(QStringLiteral("jazyk"), "de");
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    app::Aplikacia a(argc, argv);
    const double app_ms = double(t.nsecsElapsed()) / 1e6;
    auto w = app::postav_okno(a, app::rozober({}));
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("application object %.1f ms; start-up to a shown window %.1f ms (visible %d, language %s)\n", app_ms,
                ms, int(w->isVisible()), qPrintable(ui_preklad::jazyk()));
    return 0;
}
