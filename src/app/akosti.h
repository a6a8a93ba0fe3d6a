#pragma once
// Steel grades in the window: the editable grade combos (the user's own
// grades on top, then the standard ones), the remembered grades, giving one
// grade to a set of parts and the toolbar command "Pre všetky".
#include "app/diel.h"

#include "app/zoznam_dielov.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QDialog;
class QSettings;

namespace app {
class Okno;
}

namespace akosti {

QComboBox *combo_akosti(const QStringList &vlastne = {}, const QString &text = QString());
// Replaces the items (own grades once each, standard grades left out of
// them, then the standard grades); the typed text stays, no signal fires.
void napln_akosti(QComboBox *cb, const QStringList &vlastne = {});
// The combo's text with every run of white space as one blank, trimmed.
QString akost_z_comba(const QComboBox *cb);

// The remembered grades (none without a settings store).
QStringList vlastne_akosti(const app::Okno &w);
// Remembers a grade that is not a standard one (first, at most 15 stored) and
// refills the window's grade combos with the whole new list.
void zapamataj_akost(app::Okno &w, const QString &akost);
// Gives the grade to the parts; returns how many changed. After a change the
// grade is remembered and, with `obnov`, the list and the display refreshed.
int nastav_akost(app::Okno &w, const app::Diely &diely, const QString &akost, bool obnov = true);

// "Pre všetky": the toolbar combo's grade to every loaded part; parts with
// another grade only after the user's answer.
void akost_pre_vsetky(app::Okno &w);

// "Po profiloch…": one row per profile and per plate thickness of the loaded
// parts, each with the grades its parts carry and a grade combo; on "Použiť"
// every row's grade goes to the row's parts (an empty row changes nothing).
void akost_po_profiloch(app::Okno &w);

// The parts by group (profile or plate thickness): profiles in natural
// order, then plates by thickness; parts in the window's order.
std::vector<std::pair<zoznam_dielov::Skupina, app::Diely>> skupiny_dielov(app::Okno &w);

// One row of the dialog: its parts, its combo and the one grade all its parts
// carry ("" when they carry several or none).
struct RiadokAkosti
{
    app::Diely diely;
    QComboBox *combo = nullptr;
    QString jedina;
};
// The dialog (not shown yet) and its rows, in the order of skupiny_dielov.
std::pair<std::unique_ptr<QDialog>, std::vector<RiadokAkosti>> dialog_akosti(app::Okno &w);
// Gives each row's grade to its parts; answers how many parts changed. The
// list and the display are refreshed once, only after a change.
int pouzi_akosti(app::Okno &w, const std::vector<RiadokAkosti> &riadky);

} // namespace akosti
