#pragma once
// "⚙ Nastavenia…": one modal dialog for the theme, the interface language, the
// production tolerance, the hole-collision warnings, the update and statistics
// switches (sale edition) and the default grade. It keeps nothing of its own:
// it is built from the program's state at every opening and, on OK, hands
// each value to its owner (theme switch, toolbar controls, settings store).
#include <QString>
#include <functional>

class QDialog;

namespace app {

class Okno;

// Opens the dialog and applies it when accepted.
void nastavenia(Okno &w);

// Runs a modal dialog of the window and answers its result code. Tests put
// their own function here: it sets the controls (found by object name) and
// answers QDialog::Accepted or Rejected without running an event loop.
extern std::function<int(QDialog &)> spusti_dialog;

// The setting `kluc` as text; `inak` without a store or when reading fails.
QString _nastavenie(const Okno &w, const QString &kluc, const QString &inak = QString());

} // namespace app
