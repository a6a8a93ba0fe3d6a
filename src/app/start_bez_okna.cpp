#include "app/start_bez_okna.h"

#include "app/app.h"
#include "core/vynimky.h"

#include <QStringList>
#include <QTextStream>
#include <cstdlib>

namespace app {

QString druh_vynimky(const std::exception &e)
{
    return vynimky::typ(e);
}

QString sprava_chyby(const QString &typ, const QString &hodnota, const QString &stopa)
{
    QString t = QStringLiteral("Traceback:\n") + stopa;
    if (!t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char('\n');
    return t + typ + QStringLiteral(": ") + hodnota;
}

void _koniec_po_chybe()
{
    QString typ = QStringLiteral("neznáma výnimka"), hodnota;
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &x) {
            typ = druh_vynimky(x);
            hodnota = QString::fromUtf8(x.what());
        } catch (...) {
        }
    } else {
        typ = QStringLiteral("std::terminate");
    }
    QTextStream(stderr) << "zolvirt: " << sprava_chyby(typ, hodnota, QStringLiteral("  vlákno programu\n"))
                        << '\n';
    std::_Exit(1);
}

int spusti_kontrolu(int argc, char **argv)
{
    std::set_terminate(&_koniec_po_chybe);
    QStringList arg;
    for (int i = 1; i < argc; ++i)
        arg << QString::fromLocal8Bit(argv[i]);
    QString sprava;
    try {
        return _kontrola(arg.at(1), arg.mid(2));
    } catch (const std::exception &e) {
        sprava = sprava_chyby(druh_vynimky(e), QString::fromUtf8(e.what()), QStringLiteral("  spustenie programu\n"));
    } catch (...) {
        sprava = sprava_chyby(QStringLiteral("neznáma výnimka"), QString(), QStringLiteral("  spustenie programu\n"));
    }
    QTextStream(stderr) << "zolvirt: " << sprava << '\n';
    return 1;
}

} // namespace app
