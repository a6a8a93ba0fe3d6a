// Timing of one HiCAD view of 2,000 drawn lines and 200 circles: building the
// view model (edges, hole windows, chords of hole circles, breaks) and its cut
// record (end shapes and the traced outline of a plate face).
#include "readers/common/dxf_diery_kontura.h"
#include "readers/common/dxf_diery_pohlad.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace dxf_diery;

namespace {

class Pamat : public ZdrojBlokov
{
public:
    std::vector<Prvok> e;
    QStringList mena_blokov() const override { return {QStringLiteral("_ANS0001_")}; }
    const std::vector<Prvok> *blok(const QString &m) const override
    {
        return m == QLatin1String("_ANS0001_") ? &e : nullptr;
    }
};

Prvok ciara(double x1, double y1, double x2, double y2)
{
    Prvok p;
    p.typ = QStringLiteral("LINE");
    p.vrstva = QStringLiteral("LE_ALL");
    p.zaciatok = {x1, y1};
    p.koniec = {x2, y2};
    return p;
}

Pamat pohlad_2000()
{
    Pamat d;
    const double L = 4000, H = 600;
    for (int i = 0; i < 60; ++i)
        d.e.push_back(ciara(L * i / 60, 0, L * (i + 1) / 60, 0));
    d.e.push_back(ciara(L, 0, L, H));
    for (int i = 0; i < 250; ++i) {
        const double xa = L - L * i / 250, xb = L - L * (i + 1) / 250;
        d.e.push_back(ciara(xa, i % 2 == 0 ? H : H - 5, xb, i % 2 == 0 ? H - 5 : H));
    }
    d.e.push_back(ciara(0, H, 0, 0));
    for (int i = 0; i < 40; ++i) {
        const double x = L * (i + 0.37) / 40;
        d.e.push_back(ciara(x, 0, x, 150));
    }
    int k = 0;
    while (d.e.size() < 2000) {
        const double cx = 200 + (k * 37) % 3600, cy = 200 + (k * 53) % 300;
        d.e.push_back(ciara(cx - 14, cy, cx + 14, cy)); // axis lines of the hole circles
        d.e.push_back(ciara(cx, cy - 14, cx, cy + 14));
        ++k;
    }
    d.e.resize(2000);
    for (int i = 0; i < 200; ++i) {
        Prvok c;
        c.typ = QStringLiteral("CIRCLE");
        c.vrstva = QStringLiteral("LE_ALL");
        c.stred = {200.0 + (i * 37) % 3600, 200.0 + (i * 53) % 300};
        c.polomer = 9;
        d.e.push_back(c);
    }
    return d;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    const Pamat d = pohlad_2000();
    dxf_diely::Pohlad zp;
    zp.view = QStringLiteral("1");
    std::vector<double> model, zaznam;
    for (int i = 0; i < 21; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const Pohlad_ p(d, zp, QStringLiteral("_ANS0001_"));
        const auto t1 = std::chrono::steady_clock::now();
        const Zaznam z = _zaznam_rezu(QStringLiteral("1"), p, QStringLiteral("v"), std::nullopt, std::nullopt,
                                      QStringLiteral("B"), 10.0, 600.0);
        const auto t2 = std::chrono::steady_clock::now();
        model.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        zaznam.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        if (i == 0)
            std::printf("segments %zu, circles %zu, outline %s\n", p.obrys.size(), p.kruhy.size(),
                        z.obrys ? "yes" : "none");
    }
    std::printf("view model: median %.2f ms\ncut record: median %.2f ms\n", median(model), median(zaznam));
    return 0;
}
