#include "app/app.h"
#include "export/plech_export.h"

#include <QStringList>
#include <QTextStream>
#include <exception>

namespace {

// The error hook of the window-less run: an unexpected failure is shown on
// the error stream and ends the program with status 1.
int _chyba(const QString &text)
{
    QTextStream(stderr) << "zolvirt: " << text << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arg;
    for (int i = 1; i < argc; ++i)
        arg << QString::fromLocal8Bit(argv[i]);
    try {
        if (arg.size() >= 2 && arg.front() == QLatin1String("--kontrola"))
            return app::_kontrola(arg.at(1), arg.mid(2));
        // Plates of NC1 files into DXF files, without the window.
        if (!arg.isEmpty() && arg.front() == QLatin1String("--plechy-dxf"))
            return plech_export::main(arg.mid(1), QStringLiteral("zolvirt --plechy-dxf"));
    } catch (const std::exception &e) {
        return _chyba(QString::fromUtf8(e.what()));
    } catch (...) {
        return _chyba(QStringLiteral("neznáma chyba"));
    }
    // Anything else would start the window, which this build does not have:
    // nothing was done, so the run must not look like a success.
    QTextStream(stderr)
        << "zolvirt: the window is not part of this build; use --kontrola <report.txt> <drawings…>\n";
    return 1;
}
