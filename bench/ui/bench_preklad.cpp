// Translation of converter messages: 10,000 messages of mixed kinds (exact
// sentences, templates with numbers and nested sentences, lists joined by
// "; " and ", ", messages without a translation) into German, English and
// Czech from the shipped locale files. Prints messages per second.
#include "ui/ui_preklad.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

int main()
{
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    QStringList spravy;
    for (int i = 0; spravy.size() < 10000; ++i) {
        const QString n = QString::number(i);
        switch (i % 8) {
        case 0: spravy << QStringLiteral("vo výkrese nie je kresba dielu (žiadne čiary v modelspace) — ručne"); break;
        case 1: spravy << QStringLiteral("x=%1: oválna diera Ø22 × %2").arg(100 + i).arg(40 + i % 7); break;
        case 2: spravy << QStringLiteral("samokontrola: kóta %1 (pozdĺž): päta pri x≈%2 nemá prvok v NC1").arg(i).arg(i / 2); break;
        case 3:
            spravy << QStringLiteral("pohľad %1: kóty nesedia (zvyšok %2.0 mm); najdlhšia kóta %3 ≠ dĺžka %4")
                          .arg(i % 20).arg(i % 9).arg(1000 + i).arg(1005 + i);
            break;
        case 4:
            spravy << QStringLiteral("bočný pohľad ukazuje %1 dier v hornej pásnici, ktoré v NC1 nie sú (x≈%2, %3) — doplniť ručne")
                          .arg(i % 5 + 1).arg(i).arg(i + 70);
            break;
        case 5: spravy << QStringLiteral("neznáma veta %1 bez prekladu, s čiarkou, a ďalej").arg(n); break;
        case 6:
            spravy << QStringLiteral("výkres má poškodenú štruktúru (DXFStructureError) — opravený pri čítaní (%1 opráv), overiť")
                          .arg(i % 11);
            break;
        default:
            spravy << QStringLiteral("položka kusovníka bez vlastného detailu vo výkrese — v montážnom pohľade %1 mierka pohľadu nezistená, ručne")
                          .arg(i % 30);
            break;
        }
    }
    for (const char *kod : {"de", "en", "cs"}) {
        ui_preklad::nacitaj(QString::fromLatin1(kod));
        QElapsedTimer t;
        t.start();
        qsizetype zmenene = 0;
        for (const QString &s : spravy)
            zmenene += ui_preklad::preloz_hlasenie(s) != s;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        std::printf("%s: %lld messages in %.1f ms = %.0f messages/s (%lld translated)\n", kod,
                    static_cast<long long>(spravy.size()), ms, spravy.size() / (ms / 1000.0),
                    static_cast<long long>(zmenene));
    }
    return 0;
}
