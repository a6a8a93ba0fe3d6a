// Times the length unfolding of one broken Tekla view: 11 segments between
// 10 breaks, about 2,000 lines (outline pieces, flange lines, slanted edges
// across every break, small notches with slanted sides), hole groups and a
// chain of dimensions across every break.
// Usage: bench_zlomy [rounds]
#include "readers/tekla/tekla_zlomy.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace tekla_dxf;

namespace {

// Segment k is drawn from 91 k to 91 k + 90 (900 mm at 1:10); its true
// start is 1000 k mm.
std::shared_ptr<TPohlad> pohlad()
{
    auto v = std::make_shared<TPohlad>(QStringLiteral("1"));
    const int n = 11;
    const double H = 40.0;
    auto ciara = [&](double x1, double y1, double x2, double y2, const QString &typ = {}) {
        v->segs.push_back({x1, y1, x2, y2, typ});
    };
    for (int k = 0; k < n; ++k) {
        const double a = 91.0 * k, b = a + 90.0;
        ciara(a, 0, b, 0);
        ciara(a, H, b, H);
        ciara(a, 1.0, b, 1.0);
        ciara(a, H - 1.0, b, H - 1.0);
        ciara(a, 20.0, b, 20.0, QStringLiteral("HIDDEN"));
        if (k + 1 < n) {
            // a slanted edge of slope 1 across the break (100 mm left out)
            ciara(b - 5.0, 5.0, b, 10.0);
            ciara(b + 1.0, 20.0, b + 6.0, 25.0);
            ciara(b, -2.0, b, H + 2.0, QStringLiteral("CENTER"));
            ciara(b + 1.0, -2.0, b + 1.0, H + 2.0, QStringLiteral("CENTER"));
        }
        // notches with slanted sides inside the segment
        for (int i = 0; i < 44; ++i) {
            const double x = a + 2.0 + 2.0 * i, y = 25.0 + (i % 5);
            ciara(x, y, x + 0.5, y + 1.0);
            ciara(x + 0.5, y + 1.0, x + 1.0, y + 1.0);
            ciara(x + 1.0, y + 1.0, x + 1.5, y);
            ciara(x + 1.5, y, x, y);
        }
        SkupinaDier g;
        for (int i = 0; i < 5; ++i)
            g.kruhy.push_back({a + 10.0 + 15.0 * i, 10.0, 1.1, {}});
        v->bolty.push_back(g);
        Kota kt;
        kt.vodorovna = true;
        kt.a = {a + 10.0, 0.0};
        kt.b = {a + 91.0 + 10.0, 0.0};
        kt.hodnota = 1000.0;
        if (k + 1 < n)
            v->koty.push_back(kt);
    }
    ciara(0, 0, 0, H);
    ciara(91.0 * (n - 1) + 90.0, 0, 91.0 * (n - 1) + 90.0, H);
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    const int kola = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const auto v = pohlad();
    const std::vector<double> zlomy = [] {
        std::vector<double> z;
        for (int k = 0; k < 10; ++k)
            z.insert(z.end(), {91.0 * k + 90.0, 91.0 * k + 91.0});
        return z;
    }();
    std::vector<double> casy;
    std::size_t ciar = 0;
    for (int i = 0; i < kola; ++i) {
        QElapsedTimer t;
        t.start();
        const TPohladPtr w = _rozbal_zlomy(v, 10.0, 10900.0, zlomy);
        casy.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!w || w == v) {
            std::fprintf(stderr, "the view was not unfolded\n");
            return 1;
        }
        ciar = w->segs.size();
    }
    std::sort(casy.begin(), casy.end());
    std::printf("unfolding a view of %zu lines and 10 breaks: median of %d rounds %.2f ms (%zu lines after)\n",
                v->segs.size(), kola, casy[casy.size() / 2], ciar);
    return 0;
}
