#pragma once
// Self-test of a built or installed program: the real window off-screen, one
// drawing loaded through the window's own loading worker, the edition mark,
// the catalogue and weights, painting, the PDF part drawing and saving one
// NC1 file. The findings go to a verdict file whose last line is
// "SAMOTEST OK" or "SAMOTEST CHYBA".
#include <QString>
#include <QStringList>

class QApplication;

namespace app {

class Okno;

// Runs the test with the window `w` (built, not shown), writes the verdict to
// `vystup` and returns the exit code (0 passed, 1 failed). Everything but the
// verdict goes into the existing folder `tmp`. Throws only when the verdict
// file cannot be written.
int _samotest(QApplication &app, Okno &w, const QString &vystup, const QStringList &subory, const QString &tmp);

} // namespace app
