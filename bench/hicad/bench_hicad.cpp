// A 20-part HiCAD sheet end to end: loading, the dispatch with the HiCAD
// reader and the finishing with the NC1 self-check, then the NC1 text of
// every part. Reports the best of several rounds and the time per part
// (goal: under 20 ms per part).
// Usage: bench_hicad [rounds] [sheet.dxf]   (default 10, hicad_20.dxf beside this file)
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int kola = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString cesta =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ZV_BENCH_DIR "/hicad_20.dxf");
    double najlepsi = 1e30, nacitanie = 1e30;
    std::size_t dielov = 0, nc1 = 0;
    for (int k = 0; k < kola; ++k) {
        // every round reads the file afresh: no parsed document, no views memo
        dxf_diely::DOCS_.vymaz();
        dxf_diely::detail::vymaz_pohlady();
        auto t0 = std::chrono::steady_clock::now();
        dxf_diely::nacitaj(cesta);
        nacitanie = std::min(nacitanie, ms(std::chrono::steady_clock::now() - t0));
        dxf_diely::DOCS_.vymaz();
        dxf_diely::detail::vymaz_pohlady();
        t0 = std::chrono::steady_clock::now();
        const std::vector<dxf_diery::Vysledok> diely = dxf_diery::spracuj(cesta);
        nc1 = 0;
        for (const dxf_diery::Vysledok &r : diely)
            if (r.kontrola.isEmpty() && !dxf_diery::nc1_text(r).isEmpty())
                ++nc1;
        najlepsi = std::min(najlepsi, ms(std::chrono::steady_clock::now() - t0));
        dielov = diely.size();
    }
    if (dielov == 0) {
        std::printf("no part read from %s\n", qPrintable(cesta));
        return 1;
    }
    std::printf("HiCAD sheet: %zu parts, %zu NC1; load %.1f ms; end to end %.1f ms = %.2f ms per part "
                "(goal < 20 ms)\n",
                dielov, nc1, nacitanie, najlepsi, najlepsi / double(dielov));
    return nc1 == dielov ? 0 : 1;
}
