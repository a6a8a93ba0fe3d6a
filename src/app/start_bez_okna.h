#pragma once
// The parts of start-up that need no GUI library: the error report written to
// the error stream, the last-resort terminate hook, and the window-less
// diagnostics run as the program's whole life.
#include <QString>
#include <exception>

namespace app {

// The report text of a failure: where it happened, then its kind and message.
QString sprava_chyby(const QString &typ, const QString &hodnota, const QString &stopa);
// The readable kind of an exception ("std::runtime_error").
QString druh_vynimky(const std::exception &e);

// Last resort for a failure that leaves a thread's own handling (std::terminate):
// the report goes to the error stream before the process ends.
[[noreturn]] void _koniec_po_chybe();

// `zolvirt --kontrola OUT …` from main's arguments (argv[1] is "--kontrola",
// argc >= 3): the diagnostics run with the terminate hook installed; a failure
// that escapes it is reported on the error stream and gives exit code 1.
int spusti_kontrolu(int argc, char **argv);

} // namespace app
