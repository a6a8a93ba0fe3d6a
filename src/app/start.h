#pragma once
// Start-up of the program and its error hook: the window-less diagnostics
// run, or the window application brought up in a fixed order (application
// object, language, theme, the user's profile substitutions, icon and splash
// screen, main window, drawings of the command line, event loop).
#include "app/start_bez_okna.h"

#include <QApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <utility>

class QSplashScreen;

namespace app {

class Okno;

// The application object of the window modes. No exception ever leaves an
// event handler or slot: one that escapes is shown by the error hook and the
// program goes on.
class Aplikacia : public QApplication
{
public:
    Aplikacia(int &argc, char **argv);
    bool notify(QObject *prijemca, QEvent *udalost) override;
};

// The error hook: formats the failure (where it happened, then its kind and
// message) and shows its last 3000 characters in a critical box titled
// "Chyba" (translated) through the dialog service; without an application
// object it writes the report to the error stream.
void _chyba(const QString &typ, const QString &hodnota, const QString &stopa);
// The same for a caught exception (kind from its type).
void _chyba(const std::exception &e, const QString &stopa);
// The part of the report (sprava_chyby) that the box shows.
QString text_okna_chyby(const QString &sprava);
// sprava_chyby, druh_vynimky and _koniec_po_chybe (installed first thing by
// spusti()) are in start_bez_okna.h.

// The command line (arguments after the program name), as start-up reads it.
struct Prikaz
{
    enum class Rezim { okno, kontrola, samotest };
    Rezim rezim = Rezim::okno;
    QString vystup;      // kontrola / samotest: argument 2
    QStringList zvysok;  // kontrola / samotest: arguments 3 onward
    QStringList vykresy; // okno: arguments that name an existing file or folder, in order
    std::optional<QString> zoznam; // okno: the file after the first "--zoznam"
    bool zoznam_bez_suboru = false; // "--zoznam" was the last argument
};
Prikaz rozober(const QStringList &argumenty);

// A position list: the pairs (drawing name without folder and extension,
// position) that limit the part list, and the drawings to open (existing
// ones, each once, in order of first appearance).
using PoziciaVykresu = std::pair<QString, QString>;
struct ZoznamPozicii
{
    QSet<PoziciaVykresu> iba;
    QStringList vykresy;
};
// Reads a position list; throws std::runtime_error when the file cannot be
// read as UTF-8 or a line holds more than one "|".
ZoznamPozicii nacitaj_zoznam(const QString &cesta);
// The text appended to the window title for a position list.
QString titulok_zoznamu(const ZoznamPozicii &z, const QString &cesta);

// Merges the stored "profil_zameny" into the profile substitution table;
// any failure leaves the table as it was.
void zluc_ulozene_zameny();

// Icon and splash screen from the logo file (assets/logo.png beside the
// program): the window icon is app.ico from the logo's folder when it exists,
// else the logo; the splash screen (returned, owned by the caller) only when
// `ukaz_uvodnu`. Nothing without a logo file.
QSplashScreen *ikona_a_uvodna(QApplication &app, const QString &logo_cesta, bool ukaz_uvodnu,
                              const QString &sprava);

// The window modes up to the shown main window: language, theme, the user's
// profile substitutions, icon and splash screen, the main window (shown, with
// the drawings of the command line or of the position list handed to it).
// Throws for a position list that cannot be read. The caller runs the event
// loop; closing the window ends it.
std::unique_ptr<Okno> postav_okno(Aplikacia &app, const Prikaz &p);

// The whole start-up; the program's exit code.
int spusti(int argc, char **argv);

} // namespace app
