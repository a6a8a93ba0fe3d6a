#include "loading/sablona.h"

#include <atomic>

namespace sablona {

namespace {
std::atomic<Prekladac> prekladac{nullptr};
}

void nastav_prekladac(Prekladac p)
{
    prekladac.store(p);
}

QString preloz(const QString &sablona)
{
    const Prekladac p = prekladac.load();
    if (!p)
        return sablona;
    const QString t = p(sablona);
    return t.isEmpty() ? sablona : t;
}

QString vypln(const QString &text, std::initializer_list<std::pair<QString, QString>> hodnoty)
{
    QString out;
    out.reserve(text.size() + 64);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('{')) {
            const qsizetype konec = text.indexOf(QLatin1Char('}'), i + 1);
            if (konec > i) {
                const QStringView meno = QStringView(text).mid(i + 1, konec - i - 1);
                bool najdene = false;
                for (const auto &[k, v] : hodnoty) {
                    if (meno == k) {
                        out += v;
                        najdene = true;
                        break;
                    }
                }
                if (najdene) {
                    i = konec + 1;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace sablona
