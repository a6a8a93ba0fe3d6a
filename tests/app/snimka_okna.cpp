// Test-support program (not part of the product): opens the real main window
// offscreen, loads the drawings through its loading worker, selects part N of
// the list and saves the window as a PNG; with --export-plechov it saves the
// plate export dialog as the window opens it from its toolbar instead.
//
//   snimka_okna OUT.png [--diel N] [--export-plechov] drawings-or-folders…
#include "app/app.h"
#include "app/okno.h"
#include "app/ui_export_plechov.h"
#include "ui/dialogy.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QStringList arg = a.arguments().mid(1);
    QTextStream err(stderr);
    if (arg.isEmpty()) {
        err << "usage: snimka_okna OUT.png [--diel N] drawings…\n";
        return 2;
    }
    const QString out = arg.takeFirst();
    int n = 0;
    if (arg.size() >= 2 && arg.front() == QLatin1String("--diel")) {
        bool ok = false;
        n = arg.at(1).toInt(&ok);
        if (!ok || n < 0) {
            err << "--diel needs a row number from 0\n";
            return 2;
        }
        arg.remove(0, 2);
    }
    // the language and theme as start-up applies them
    ui_preklad::nacitaj();
    ui_tema::apply_theme(&a);
    const bool export_plechov = arg.removeAll(QStringLiteral("--export-plechov")) > 0;
    app::Okno w;
    w._styl_temy();
    w.show();
    const QStringList vykresy = app::detail::vykresy(arg, false);
    if (!vykresy.isEmpty()) {
        QEventLoop loop;
        QObject::connect(&w, &app::Okno::nacitanie_skoncilo, &loop, &QEventLoop::quit);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        w.nacitaj(vykresy);
        if (w.bezi())
            loop.exec();
    }
    if (n < w.zoznam->count())
        w.zoznam->setCurrentRow(n);
    else if (w.zoznam->count() > 0)
        err << "snimka_okna: the list has " << w.zoznam->count() << " rows; row " << n << " does not exist\n";
    a.processEvents();
    if (export_plechov) {
        // The dialog is photographed when the run opens it, then cancelled;
        // message boxes of the run are recorded, not shown.
        dialogy::ZaznamDialogov zaznam;
        dialogy::NahradaDialogov nahrada(zaznam);
        bool ulozene = false;
        ui_export_plechov::detail::spustac() = [&](QDialog &d) {
            d.show();
            a.processEvents();
            ulozene = d.grab().save(out);
            return int(QDialog::Rejected);
        };
        w.act_export->trigger();
        if (!ulozene) {
            err << "snimka_okna: the export dialog did not open or could not be saved";
            for (const auto &p : zaznam.poziadavky)
                err << " (" << p.text << ")";
            err << "\n";
            return 1;
        }
        return 0;
    }
    if (!w.grab().save(out)) {
        err << "snimka_okna: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
