#pragma once
// The main window's plate DXF export: which plates go out (by the state of
// each part, as for saving all green parts), the dialog with the target
// folder and the options, the run under a window-modal progress window, and
// the summary window.
//
// Rules in short: ready (green) plates go out by default; a plate to be
// finished by hand that was never saved never goes out; plates to verify and
// plates saved by hand after a converter objection go out only when ticked,
// with their converter messages (the NC1 text does not carry them);
// self-check errors always block; an item only in an assembly is counted.
#include "app/diel.h"
#include "export/plech_export.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QSettings;
class QWidget;

namespace ui_export_plechov {

// Settings key of the target folder of the last export.
inline const QString NASTAVENIE = QStringLiteral("plechy_dxf_ciel");

// ---------------------------------------------------------- plates to export

// A chosen plate and its converter messages (already translated).
struct PlechDielu
{
    app::DielPtr diel;
    QStringList texty;
};

// A plate left out: its position, the reason and its class.
struct Vynechany
{
    QString pozicia;
    QString dovod;
    QString trieda;
};

// All plates of the loaded drawings sorted by state.
struct Rozdelenie
{
    std::vector<PlechDielu> ok;
    std::vector<PlechDielu> potvrdene;
    std::vector<PlechDielu> kontrola;
    std::vector<Vynechany> vynechane;
    int zostava = 0;
};

// What one setting of the dialog's options exports.
struct Vyber
{
    std::vector<plech_export::Polozka> polozky; // empty when only counting
    int n = 0;
    std::vector<plech_export::Par> vynechane;
    int ks = 0;
    std::vector<std::pair<QString, int>> triedy; // ok, potvrdene, kontrola
    std::vector<std::pair<QString, int>> vynechane_triedy;
};

struct Zozbierane
{
    std::vector<plech_export::Polozka> polozky;
    std::vector<plech_export::Par> vynechane;
    int ks = 0;
};

// The part is a plate as its NC1 text will declare it (DSTV code B).
bool je_plech(const dxf_diery::Vysledok &r);
// Runs every plate's self-check: the costly step of an export.
Rozdelenie rozdel(const app::Diely &diely);
// With `nahlad` only counts: no NC1 text is made.
Vyber vyber(const Rozdelenie &roz, bool aj_kontrola = false, bool nahlad = false, bool aj_potvrdene = false);
Zozbierane zozbieraj(const app::Diely &diely, bool aj_kontrola = false, bool aj_potvrdene = false);
// DXF files lying in the thickness folders ("… mm") of a target folder; 0 on
// any error of the file system.
int existujuce_dxf(const QString &ciel);
// Tells the user that nothing can be exported and why (at most 25 reasons).
void _nic_na_export(QWidget *okno, const Vyber &v);

// ------------------------------------------------------------------ dialog

class DialogExportu : public QDialog
{
    Q_OBJECT
public:
    DialogExportu(QWidget *parent, const Rozdelenie &roz, const QString &ciel);

    const Rozdelenie &roz;
    QLabel *lbl_n = nullptr;
    QLabel *lbl_vyn = nullptr;
    QLineEdit *ed_ciel = nullptr;
    QCheckBox *chk_kontrola = nullptr;
    QCheckBox *chk_potvrdene = nullptr;
    QCheckBox *chk_pocet = nullptr;
    QCheckBox *chk_pozicia = nullptr;
    QCheckBox *chk_poznamky = nullptr;
    QDialogButtonBox *bb = nullptr;

    static QLabel *_poznamka(const QString &text);
    bool aj_kontrola() const;
    bool aj_potvrdene() const;
    QString ciel() const;

public slots:
    void vyber();
    void _ok();
    void _obnov();
};

// ------------------------------------------------------------------ the run

// What the run takes from the main window.
struct OknoExportu
{
    QWidget *rodic = nullptr;
    const app::Diely *diely = nullptr;
    QString vystup;            // the NC1 output folder, may be empty
    QSettings *nast = nullptr; // may be absent
    std::function<void(const QString &)> stav; // status bar, no time-out
};

struct Moznosti
{
    std::optional<QString> ciel; // absent: the interactive run with the dialog
    bool znacka_pozicie = false;
    bool aj_kontrola = false;
    bool pocet_v_nazve = false;
    bool aj_potvrdene = false;
    bool poznamky = false;
};

// The completed summary, or none when the run ended early (cancelled,
// nothing to export, a file-system failure, which is shown to the user).
std::optional<plech_export::Suhrn> export_plechov(const OknoExportu &okno, const Moznosti &m = {});

// The summary window; opens the target folder when left through its button.
void ukaz_suhrn(QWidget *okno, const plech_export::Suhrn &s);

namespace detail {
// The summary message box, not yet shown; `otvorit` receives its
// open-folder button (null when none).
std::unique_ptr<QMessageBox> box_suhrnu(QWidget *okno, const plech_export::Suhrn &s, QAbstractButton **otvorit);

// How the run shows its modal windows and opens a folder; tests replace them.
using Spustac = std::function<int(QDialog &)>;
using Otvarac = std::function<void(const QString &)>;
Spustac &spustac();
Otvarac &otvarac();
} // namespace detail

} // namespace ui_export_plechov
