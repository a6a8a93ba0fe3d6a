#pragma once
// Saving of the window's parts as NC1 files: the current part after the
// user's confirmations, or every green part in one batch. Two parts whose
// position marks give the same file name (also differing only in letter case,
// which a Windows share does not tell apart) are named to the user before
// anything is written.
#include "app/app.h"
#include "app/diel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace app {
class Okno;
}

namespace ukladanie {

// The bytes of an NC1 file, the same as the window-less run writes.
using app::detail::nc1_bajty;

// File name of a part's NC1 file (from its position mark).
QString nazov_nc1(const app::Diel &d);

// Writes the part's NC1 file into `vystup` (made with its parents when
// missing), sets d.ulozene to the file name and returns the full path.
// Throws zapis::ChybaZapisu when the folder or the file cannot be written.
QString zapis(app::Diel &d, const QString &vystup);

// Pairs of parts among `diely` (and between them and `ostatne`) whose NC1
// file names are equal ignoring letter case while their position marks differ.
std::vector<std::pair<app::DielPtr, app::DielPtr>> kolizie(const app::Diely &diely, const app::Diely &ostatne = {});

// "💾 Uložiť NC1": the window's current part.
void uloz(app::Okno &w);
// "💾 Uložiť všetky zelené".
void uloz_zelene(app::Okno &w);
// "📄 PDF výkres": the current part's drawing as a PDF file, then opened with
// otvor_pdf (the system's PDF viewer; tests replace it).
void pdf_vykres(app::Okno &w);
extern std::function<void(const QString &)> otvor_pdf;
// The preview's x-dimension mode from the window's combo: "postupne" or "retaz".
QString rezim_kot(const app::Okno &w);

} // namespace ukladanie
