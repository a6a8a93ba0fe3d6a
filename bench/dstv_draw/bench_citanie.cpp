// Reads 10,000 NC1 texts of typical size (a beam with outlines on three faces,
// a cut-out, holes and a marking) and reports parts per second.
#include "services/dstv_draw/dstv_draw.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>

namespace {

QString typicky_text(int i)
{
    const double L = 2000.0 + i % 997;
    QStringList t{"ST",
                  "** bench",
                  "ZAKAZKA",
                  "VYKRES",
                  "1",
                  QStringLiteral("P%1").arg(i),
                  "S355J2",
                  "2",
                  "IPE300",
                  "I",
                  QString::number(L, 'f', 2),
                  "300.00",
                  "150.00",
                  "10.70",
                  "7.10",
                  "15.00",
                  "42.20",
                  "1.16",
                  "0.00",
                  "0.00",
                  "0.00",
                  "0.00",
                  "",
                  "",
                  "",
                  ""};
    for (const char *f : {"o", "v", "u"}) {
        const double h = QString::fromLatin1(f) == "v" ? 300.0 : 150.0;
        t += QStringList{"AK",
                         QStringLiteral("  %1     0.00u     0.00     0.00").arg(f),
                         QStringLiteral("  %1  %2      0.00     0.00").arg(f).arg(L, 0, 'f', 2),
                         QStringLiteral("  %1  %2    %3     0.00").arg(f).arg(L, 0, 'f', 2).arg(h, 0, 'f', 2),
                         QStringLiteral("  %1     0.00    %2     0.00").arg(f).arg(h, 0, 'f', 2),
                         QStringLiteral("  %1     0.00      0.00     0.00").arg(f)};
    }
    t += QStringList{"IK",
                     "  v   400.00u   101.00   0.00",
                     "  v   580.00    101.00   9.00",
                     "  v   580.00    119.00   0.00",
                     "  v   400.00    119.00   9.00",
                     "  v   400.00    101.00   0.00"};
    t += QStringLiteral("BO");
    for (int k = 0; k < 8; ++k) {
        t += QStringLiteral("  %1 %2s   %3   22.00   0.00")
                 .arg(k % 2 ? "v" : "o")
                 .arg(50.0 + 200 * k, 0, 'f', 2)
                 .arg(40.0 + 10 * k, 0, 'f', 2);
    }
    t += QStringList{"SI", QStringLiteral("  v   100.00s   50.00   0.00  10  P%1").arg(i), "EN"};
    return t.join("\r\n") + "\r\n";
}

} // namespace

int main()
{
    const int N = 10000;
    std::vector<QString> texty;
    texty.reserve(N);
    for (int i = 0; i < N; ++i) {
        texty.push_back(typicky_text(i));
    }
    std::size_t varovania = 0;
    const auto zac = std::chrono::steady_clock::now();
    for (const QString &t : texty) {
        const dstv_draw::Part p = dstv_draw::parse_text(t);
        varovania += p.warnings.size();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zac).count();
    std::printf("NC1 reader: %d parts in %.3f s = %.0f parts/s (%zu warnings)\n", N, s, N / s, varovania);
    return varovania == 0 ? 0 : 1;
}
