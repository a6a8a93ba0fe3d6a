// Times the Tekla reader on one sheet: the views of every position, the
// part lists, titles and scale, and the driver's decisions (no part engine).
// Usage: bench_tekla SHEET.dxf [rounds]
// The sheet of 50 parts: /usr/bin/python3 tests/readers/tekla/make_tekla.py DIR
// writes DIR/tekla_50.dxf.
#include "dxf/entities/document.h"
#include "dxf/entities/reader.h"
#include "loading/dxf_poistka.h"
#include "readers/tekla/tekla_spracuj.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_tekla SHEET.dxf [rounds]\n");
        return 2;
    }
    const QString cesta = QString::fromLocal8Bit(argv[1]);
    const int kola = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QElapsedTimer t;
    t.start();
    auto doc = dxf::readfile(cesta);
    const double nacitanie = double(t.nsecsElapsed()) / 1e6;
    std::vector<double> casy;
    std::size_t dielov = 0;
    for (int i = 0; i < kola; ++i) {
        doc->clear_memo(); // every round reads the block texts afresh
        dxf_poistka::Rozpocet r(cesta);
        t.restart();
        dielov = tekla_dxf::spracuj_dokument(*doc, {}, r).size();
        casy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(casy.begin(), casy.end());
    const double median = casy[casy.size() / 2];
    std::printf("loading the DXF: %.1f ms\n", nacitanie);
    std::printf("views and lists: %zu parts, median of %d rounds %.2f ms, %.3f ms per part\n", dielov, kola,
                median, dielov ? median / double(dielov) : 0.0);
    return 0;
}
