// Timing of the dispatch of drawings that no reader of this build takes,
// against loading them alone: the refusal road (explosion passes, memo,
// flat test, diagnosis rows) must cost little more than the load.
// Usage: bench_dispatch [lines]   (default 40,000 lines per drawing)
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// A model space of thin lines on a few layers with texts: the refusal then
// scans every line for its weight (row "no lineweights").
void zapis(const QString &cesta, int n, int lw)
{
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    QTextStream s(&f);
    s << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < n; ++i) {
        const double x = (i % 200) * 10.0, y = (i / 200) * 10.0;
        s << "0\nLINE\n8\nL" << (i % 7) << "\n370\n"
          << (i % 3 == 0 ? lw : 13) << "\n10\n"
          << x << "\n20\n"
          << y << "\n30\n0\n11\n"
          << x + 7 << "\n21\n"
          << y + 3 << "\n31\n0\n";
        if (i % 100 == 0)
            s << "0\nTEXT\n8\nT\n10\n" << x << "\n20\n" << y << "\n30\n0\n40\n2.5\n1\nPos. " << i << "\n";
    }
    s << "0\nENDSEC\n0\nEOF\n";
}

double ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 40000;
    QTemporaryDir dir;
    for (int lw : {18, 50}) {
        const QString cesta = dir.filePath(QStringLiteral("v%1.dxf").arg(lw));
        zapis(cesta, n, lw);
        double nacitanie = 1e30, spracovanie = 1e30;
        for (int k = 0; k < 5; ++k) {
            dxf_diely::DOCS_.vymaz();
            auto t0 = std::chrono::steady_clock::now();
            dxf_diely::nacitaj(cesta);
            nacitanie = std::min(nacitanie, ms(std::chrono::steady_clock::now() - t0));
            dxf_diely::DOCS_.vymaz();
            t0 = std::chrono::steady_clock::now();
            const auto d = dxf_diery::spracuj(cesta);
            spracovanie = std::min(spracovanie, ms(std::chrono::steady_clock::now() - t0));
            if (k == 0)
                std::printf("lw %d: %s\n", lw, d.front().kontrola.front().left(60).toUtf8().constData());
        }
        std::printf(
            "%d lines (every third at lw %d): load %.1f ms, dispatch incl. load %.1f ms, ratio %.2f\n", n, lw,
            nacitanie, spracovanie, spracovanie / nacitanie);
    }
    return 0;
}
