// The fuse's static count of a 50,000-entity drawing against its parse time.
// Writes the drawing into a temporary file, parses it a few times with the
// DXF reader, counts it with the fuse as often, and prints the medians.
// Run: build/bench_loading [entities]
#include "dxf/dxf.h"
#include "loading/dxf_poistka.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double sekundy(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 60 blocks of 10 lines (each block from the 10th on also inserts the one ten
// before it), and a model space of `n` entities: one in twenty an INSERT, the
// rest lines, circles, arcs and texts.
QString vykres(int n)
{
    QString s;
    QTextStream o(&s);
    auto tag = [&](int code, const QString &v) { o << code << '\n' << v << '\n'; };
    auto cislo = [&](int code, double v) { tag(code, QString::number(v, 'f', 3)); };
    auto ciara = [&](double x, double y) {
        tag(0, QStringLiteral("LINE"));
        tag(8, QStringLiteral("0"));
        cislo(10, x);
        cislo(20, y);
        cislo(11, x + 10);
        cislo(21, y + 5);
    };
    tag(0, QStringLiteral("SECTION"));
    tag(2, QStringLiteral("BLOCKS"));
    for (int b = 0; b < 60; ++b) {
        tag(0, QStringLiteral("BLOCK"));
        tag(8, QStringLiteral("0"));
        tag(2, QStringLiteral("B%1").arg(b));
        tag(70, QStringLiteral("0"));
        cislo(10, 0);
        cislo(20, 0);
        for (int i = 0; i < 10; ++i)
            ciara(i, b);
        if (b >= 10) {
            tag(0, QStringLiteral("INSERT"));
            tag(8, QStringLiteral("0"));
            tag(2, QStringLiteral("B%1").arg(b - 10));
            cislo(10, 0);
            cislo(20, 0);
        }
        tag(0, QStringLiteral("ENDBLK"));
        tag(8, QStringLiteral("0"));
    }
    tag(0, QStringLiteral("ENDSEC"));
    tag(0, QStringLiteral("SECTION"));
    tag(2, QStringLiteral("ENTITIES"));
    for (int i = 0; i < n; ++i) {
        const double x = i % 1000, y = i / 1000;
        switch (i % 20) {
        case 0:
            tag(0, QStringLiteral("INSERT"));
            tag(8, QStringLiteral("0"));
            tag(2, QStringLiteral("B%1").arg(i % 60));
            cislo(10, x);
            cislo(20, y);
            break;
        case 1:
            tag(0, QStringLiteral("CIRCLE"));
            tag(8, QStringLiteral("0"));
            cislo(10, x);
            cislo(20, y);
            cislo(40, 2.5);
            break;
        case 2:
            tag(0, QStringLiteral("ARC"));
            tag(8, QStringLiteral("0"));
            cislo(10, x);
            cislo(20, y);
            cislo(40, 2.5);
            cislo(50, 0);
            cislo(51, 90);
            break;
        case 3:
            tag(0, QStringLiteral("TEXT"));
            tag(8, QStringLiteral("0"));
            cislo(10, x);
            cislo(20, y);
            cislo(40, 2.5);
            tag(1, QStringLiteral("P%1").arg(i));
            break;
        default:
            ciara(x, y);
        }
    }
    tag(0, QStringLiteral("ENDSEC"));
    tag(0, QStringLiteral("EOF"));
    o.flush();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 50000;
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("bench.dxf"));
    {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(vykres(n).toLatin1());
    }
    std::vector<double> parse, fuse;
    std::int64_t pocet = 0;
    for (int k = 0; k < 7; ++k) {
        auto t0 = std::chrono::steady_clock::now();
        const auto doc = dxf::readfile(cesta);
        parse.push_back(sekundy(t0));
        t0 = std::chrono::steady_clock::now();
        pocet = dxf_poistka::spocitaj(*doc);
        fuse.push_back(sekundy(t0));
    }
    const double p = median(parse), f = median(fuse);
    std::printf("model entities: %d, expanded by the count: %lld\n", n, static_cast<long long>(pocet));
    std::printf("parse: %.2f ms, fuse: %.3f ms, fuse/parse: %.2f %%\n", p * 1e3, f * 1e3, 100.0 * f / p);
    return 0;
}
