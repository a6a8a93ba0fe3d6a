#pragma once
// The loading worker: converts a list of drawings away from the GUI thread and
// reports by queued signals. Per run, in this order: `zacinam` before each
// drawing, `cast` after each drawing read without failure (an empty list for
// a drawing without parts), `problemy` once when some drawing gave no parts or
// failed in a way worth sending for processing, `hotovo` always, then `chyba`
// when some drawing failed (all error texts joined by an empty line).
//
// The owner moves the worker to a QThread of its own, connects the thread's
// started() to run() and stops the thread on `hotovo`. zastav() may be called
// from any thread: the run then ends after the drawing it is reading, still
// sending problemy / hotovo / chyba for what it did.
#include "app/diel.h"
#include "conversion/citatelia.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <atomic>

namespace app {

// (source path, reason) of a problem drawing.
using Problem = QPair<QString, QString>;
using Problemy = QList<Problem>;

class Nacitanie : public QObject
{
    Q_OBJECT
public:
    // `nastavenia`: the conversion settings of the whole run (the production
    // tolerance as it stood when the run was asked for).
    explicit Nacitanie(const QStringList &cesty, const dxf_diery::Nastavenia &nastavenia = aktualne_nastavenia());

    const QStringList cesty;
    const dxf_diery::Nastavenia nastavenia;

    // The conversion settings as the window holds them now.
    static dxf_diery::Nastavenia aktualne_nastavenia();

    // Ends the run after the current drawing. Thread-safe.
    void zastav() { zastavit_.store(true); }
    bool zastaveny() const { return zastavit_.load(); }

public Q_SLOTS:
    void run();

Q_SIGNALS:
    // Drawing i (from 1) of m is being read; `nazov` is its file name.
    void zacinam(int i, int m, const QString &nazov);
    void cast(const app::Diely &diely, const QString &vykres);
    void problemy(const app::Problemy &polozky);
    void hotovo(const app::Diely &diely, const QString &info);
    void chyba(const QString &text);

private:
    std::atomic<bool> zastavit_{false};
};

// Registers the types the signals carry across threads (idempotent).
void registruj_typy();

namespace detail {
// The drawing name: the base name of the path without its last extension.
QString meno_vykresu(const QString &cesta);
// Name of the kind of a failure as the messages show it.
QString druh(const std::exception &e);
} // namespace detail

} // namespace app

Q_DECLARE_METATYPE(app::Diely)
Q_DECLARE_METATYPE(app::Problemy)
