#pragma once
// The hole type dialog and command: one hole of the displayed part, all same
// holes of that part, or all same holes of all loaded parts become plain
// holes, threads or countersunk through holes, as undoable part edits (one
// undo step per changed part).
#include "part/upravy.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ui_typ_diery {

// Countersink angles offered, in degrees, in this order.
inline constexpr std::array<double, 5> UHLY{90.0, 120.0, 100.0, 82.0, 60.0};

// How many holes the command counts as the same as the chosen one: in the
// displayed part (the chosen one included), in all loaded parts, and in how
// many parts they lie.
struct Pocty
{
    int v_diele = 1;
    int spolu = 1;
    int dielov = 1;
};

// The user's choice. `typ`: "zavit", "zahl" or "obyc"; `rozsah`: "diera",
// "diel" or "vsetky"; then the fields of that type.
struct Volba
{
    QString typ;
    QString rozsah;
    double menovity = 0.0; // zavit
    bool lavy = false;
    QString nazov;
    double D = 0.0; // zahl
    double t = 0.0;
    double uhol = 0.0;
    bool druha = false;
    double priemer = 0.0; // obyc
    bool operator==(const Volba &) const = default;
};

// Modal dialog that collects the choice for one hole; it changes nothing.
// The widgets are members under their own names, for the command and tests.
class TypDieryDialog : public QDialog
{
    Q_OBJECT
public:
    // `diel` is only read (its type code decides the other side of a wall) and
    // must outlive the dialog; `diera` is copied.
    TypDieryDialog(QWidget *parent, const dxf_diery::Vysledok &diel, const dxf_diery::Diera &diera,
                   Pocty pocty = {});

    Volba volba() const;
    // The countersink angle typed or picked; 0 for a text that is no number.
    double _uhol() const;
    // Refuses a countersink not wider than the hole or with an angle outside
    // (0, 180) with a warning and stays open.
    void accept() override;

    void _prepocitaj_t();
    void _t_zmenena();
    void _ukaz();
    void _nastav_zavit_z_diery();
    void _napln_rozmery();
    void _popis_zavitu();

    const dxf_diery::Vysledok &r;
    const dxf_diery::Diera d;
    // The depth counts as set by hand: no longer recomputed from D and the angle.
    bool _t_rucne = false;

    QButtonGroup *_typ = nullptr;
    QRadioButton *rb_obyc = nullptr;
    QRadioButton *rb_zavit = nullptr;
    QRadioButton *rb_zahl = nullptr;
    QGroupBox *box_obyc = nullptr;
    QGroupBox *box_zavit = nullptr;
    QGroupBox *box_zahl = nullptr;
    QGroupBox *box_rozsah = nullptr;
    QDoubleSpinBox *ed_priemer = nullptr;
    QComboBox *cb_norma = nullptr;
    QComboBox *cb_rozmer = nullptr;
    QCheckBox *ch_lavy = nullptr;
    QLabel *lb_zavit = nullptr;
    QDoubleSpinBox *ed_D = nullptr;
    QComboBox *cb_uhol = nullptr;
    QDoubleSpinBox *ed_t = nullptr;
    QComboBox *cb_strana = nullptr;
    QButtonGroup *_rozsah = nullptr;
    QRadioButton *rb_jedna = nullptr;
    QRadioButton *rb_diel = nullptr;
    QRadioButton *rb_vsetky = nullptr;
};

// Applies one choice to hole d of part r. A refused edit throws
// upravy::ChybaUpravy and leaves the hole exactly as it was (a thread that
// would give way to a refused countersink stays a thread).
void pouzi(const dxf_diery::Vysledok &r, dxf_diery::Diera &d, const Volba &volba);

// One part of the window as the command sees it; the pointers stay the
// window's and must be valid for the call.
struct DielOkna
{
    QString vykres;
    dxf_diery::Vysledok *r = nullptr;
    upravy::Historia *hist = nullptr;
    QString *ulozene = nullptr;
};

// What the command needs of the window, filled anew for each call.
struct PrikazOkna
{
    QWidget *okno = nullptr;
    std::vector<DielOkna> diely; // all parts, in the order of the part list
    int aktual = -1;             // index of the displayed part in `diely`, -1 for none
    bool uprava = false;         // edit mode on
    int riadok = -1;             // current row of the hole table, -1 for none
    // Index into the displayed part's `diery` of the hole on each table row.
    std::vector<std::size_t> riadky;
    // Refresh the part-list row of diely[i] (text and state colour).
    std::function<void(int)> obnov_polozku;
    // After an edit of the displayed part: record its undo step, clear its
    // saved mark, rebuild the display.
    std::function<void()> zmenene;
    // Select the hole at (face, x, y) in the rebuilt hole table.
    std::function<void(const QString &, double, double)> klik_diera;
    // Status bar message without a time-out.
    std::function<void(const QString &)> stav;
    // Runs the dialog modally and says whether it ended accepted; empty = exec().
    std::function<bool(TypDieryDialog &)> spusti;
};

// The hole type command of the window. Refusals of the part edits are caught
// hole by hole and listed in one warning; any other error reaches the caller.
void typ_diery(const PrikazOkna &okno);

// Lines of refused holes shown in the warning; the rest is summarised by "…".
inline constexpr int MAX_RIADKOV_CHYB = 15;

} // namespace ui_typ_diery
