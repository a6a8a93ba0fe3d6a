#pragma once
// The main window's record of one converted part: the part as read (which
// decides its state), a working copy for the user's edits and the NC1 text,
// the shared view of its drawing, and the file it was last saved to.
//
// A Diel is a value: povodny, r and the snapshots of hist are independent
// copies. It is built on the
// loading worker's thread and crosses to the GUI thread as a
// std::shared_ptr<Diel> in a queued signal; from then on only the GUI thread
// uses it.
#include "app/original.h"
#include "part/dxf_diery.h"
#include "part/upravy.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// Whether the converter's hole-collision sentences count among a part's
// warnings. False at start; the window sets it from the setting "kolizie".
inline std::atomic<bool> UKAZ_KOLIZIE{false};

// The state texts of a part.
inline const QString STAV_OK = QStringLiteral("ok");
inline const QString STAV_OVERIT = QStringLiteral("overit");
inline const QString STAV_RUCNE = QStringLiteral("rucne");
inline const QString STAV_ULOZENE = QStringLiteral("ulozene");
inline const QString STAV_ZOSTAVA = QStringLiteral("zostava");
inline const QString STAV_VYRADENE = QStringLiteral("vyradene");

class Diel
{
public:
    Diel(const QString &vykres, const dxf_diery::Vysledok &r, std::shared_ptr<const Original> original);

    QString vykres;
    dxf_diery::Vysledok povodny;
    dxf_diery::Vysledok r;
    // Undo history of the working copy; tells whether the part was edited.
    upravy::Historia hist;
    std::shared_ptr<const Original> original;
    QString ulozene;

    // The part as read carries sentences that leave it to be finished by hand.
    bool rucne() const { return !povodny.kontrola.isEmpty(); }
    // The part was read from a manual cut-out.
    bool z_vykroja() const { return povodny.vykroj.has_value() && !povodny.vykroj->isEmpty(); }
    // The working copy has a known section size (else: no NC1, no self-check).
    bool podporovany() const { return r.h > 0 && r.b > 0; }

    // One of the six state texts above.
    QString stav() const;
    // The warnings that make the part "overit".
    QStringList varovania() const;
    // Sets the steel grade (white space collapsed); true when it changed.
    bool nastav_akost(const std::optional<QString> &akost);
    // The blocking problems of the working copy (saving refuses the part).
    QStringList problemy() const;
    // NC1 text of the working copy; empty for an unsupported part.
    QString nc1() const;
};

using DielPtr = std::shared_ptr<Diel>;
using Diely = std::vector<DielPtr>;

// The record describes an item drawn only inside an assembly.
bool len_v_zostave(const dxf_diery::Vysledok &r);
// "{vykres}: {n} diel / diely / dielov" in the interface language.
QString _pocet_dielov_text(const QString &vykres, int n);
// The x positions that a converter message quotes ("x=18", "x≈210, 380").
QList<double> _miesta(const QString &text);
// The message is the missing-grade warning.
bool bez_akosti(const QString &text);
// The file the user opened for the part's drawing (for a DWG drawing the DWG
// file), or "meno:" and the drawing name when the part has no drawing view.
QString zdroj_diela(const Diel &d);
// Order number of a drawing name: the name before its last "-" when it holds
// at least two, else the whole name.
QString zakazka(const QString &vykres);

} // namespace app
