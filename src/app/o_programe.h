#pragma once
// The main window's theme switch and About box.
#include <QString>
#include <functional>

class QMessageBox;

namespace app {

class Okno;

// "🌓 Svetlý / tmavý": the other theme, stored, applied to the application,
// the title bar and the window's own panes; the current part shown again.
void prepni_temu(Okno &w);

// Style sheets of the panes with colours of their own (part list, current
// part label, messages, toolbars) for the current theme; Okno::_styl_temy calls it.
void _styl_panelov(Okno &w);

// "ℹ O programe" (and F1): the About box, run modally by spusti_box (tests
// replace it to read the box instead of running it).
void o_programe(Okno &w);
extern std::function<void(QMessageBox &)> spusti_box;
// The box's rich text, built anew at every call.
QString _o_programe_html();
// The local-file address of THIRD_PARTY_LICENSES.txt beside the executable.
QString _licencie_url();

} // namespace app
