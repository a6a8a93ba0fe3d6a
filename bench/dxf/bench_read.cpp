// Timing program (not a test): parses a generated ~5 MB DXF of 50,000 entities
// with dxf::readfile and with python3-ezdxf's readfile, and reports the ratio
// and this process's peak memory.
//
// Usage: dxf_bench [FILE.dxf] [RUNS]   (without a file, one is generated into
// the temporary folder with /usr/bin/python3 and make_bench_dxf.py; with RUNS
// the file is read that many times and ezdxf is not timed, for profiling)
#include "dxf/entities/reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long peak_rss_kib()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

long current_rss_kib()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

const char *PYTHON = "/usr/bin/python3";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (path.isEmpty()) {
        path = QDir::temp().filePath(QStringLiteral("zv_dxf_bench_50k.dxf"));
        if (!QFile::exists(path)) {
            std::printf("generating %s ...\n", qPrintable(path));
            const int rc = QProcess::execute(QString::fromLatin1(PYTHON),
                                             {QStringLiteral(ZV_BENCH_DIR "/make_bench_dxf.py"), path});
            if (rc != 0) {
                std::fprintf(stderr, "cannot generate the benchmark file (python3-ezdxf missing?)\n");
                return 1;
            }
        }
    }
    const double size_mb = double(QFileInfo(path).size()) / 1e6;
    const long rss_before = current_rss_kib();

    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    double best = 1e30;
    std::size_t entities = 0;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        auto doc = dxf::readfile(path);
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        entities = doc->modelspace().size();
    }
    const long peak = peak_rss_kib();
    std::printf("file: %s (%.2f MB, %zu model-space entities)\n", qPrintable(path), size_mb, entities);
    std::printf("dxf::readfile: best of %d = %.1f ms\n", runs, best * 1e3);
    std::printf(
        "peak RSS of this process: %.1f MB (%.1f MB before reading; growth %.1f MB = %.1f x file size)\n",
        peak / 1024.0, rss_before / 1024.0, (peak - rss_before) / 1024.0,
        (peak - rss_before) / 1024.0 / (size_mb * 1e6 / (1024.0 * 1024.0)));
    if (argc > 2)
        return 0;

    QProcess py;
    py.start(QString::fromLatin1(PYTHON),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, time, ezdxf\n"
                             "best = 1e30\n"
                             "for _ in range(2):\n"
                             "    t = time.perf_counter(); ezdxf.readfile(sys.argv[1]); best = min(best, "
                             "time.perf_counter() - t)\n"
                             "print(best)\n"),
              path});
    py.waitForFinished(-1);
    bool ok = false;
    const double ez = QString::fromLatin1(py.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok) {
        std::fprintf(stderr, "ezdxf timing failed: %s\n", py.readAllStandardError().constData());
        return 1;
    }
    std::printf("ezdxf.readfile: best of 2 = %.1f ms\n", ez * 1e3);
    std::printf("speed ratio: %.1f x faster than ezdxf\n", ez / best);
    return 0;
}
