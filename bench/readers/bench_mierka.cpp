// Timing of the scale from the profile on a drawing whose cross-section view
// has 160 elements (an IPE 200 outline at 1:5 with its straight edges drawn in
// short pieces), beside two side views.
#include "readers/common/mierka_prierez.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace mierka_prierez;
using plochy_dxf::Ciara;
using plochy_dxf::Obluk;

namespace {

// Adds the line (x1, y1)-(x2, y2) as n equal pieces.
void ciara(Pohlad &v, double x1, double y1, double x2, double y2, int n)
{
    for (int i = 0; i < n; ++i)
        v.push_back(Ciara{x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n, x1 + (x2 - x1) * (i + 1) / n,
                          y1 + (y2 - y1) * (i + 1) / n});
}

Pohlad ipe(double k)
{
    const double h = 200 / k, b = 100 / k, w = 5.6 / 2 / k, tf = 8.5 / k, r = 12 / k, p = b / 2;
    Pohlad v;
    const int n = 12; // 12 pieces per straight edge: 12 * 12 edges + 4 arcs = 148
    ciara(v, -p, 0, p, 0, n);
    ciara(v, p, 0, p, tf, n);
    ciara(v, p, tf, w + r, tf, n);
    v.push_back(Obluk{w + r, tf + r, r, 180, 270});
    ciara(v, w, tf + r, w, h - tf - r, n + 12);
    v.push_back(Obluk{w + r, h - tf - r, r, 90, 180});
    ciara(v, w + r, h - tf, p, h - tf, n);
    ciara(v, p, h - tf, p, h, n);
    ciara(v, p, h, -p, h, n);
    ciara(v, -p, h, -p, h - tf, n);
    ciara(v, -p, h - tf, -w - r, h - tf, n);
    v.push_back(Obluk{-w - r, h - tf - r, r, 0, 90});
    ciara(v, -w, h - tf - r, -w, tf + r, n);
    v.push_back(Obluk{-w - r, tf + r, r, 270, 360});
    ciara(v, -w - r, tf, -p, tf, n);
    ciara(v, -p, tf, -p, 0, n);
    return v;
}

} // namespace

int main()
{
    const Pohlad rez = ipe(5.0);
    std::printf("section view: %zu elements\n", rez.size());
    const std::vector<Pohlad> sk{rez, {Ciara{100, 0, 500, 0}, Ciara{500, 0, 500, 40}},
                                 {Ciara{100, 100, 500, 100}, Ciara{500, 100, 500, 120}}};
    const Rozsahy rz = std::vector<Rozsah>{{-10, 0, 10, 40}, {100, 0, 500, 40}, {100, 100, 500, 120}};
    const section_tuple pr{QStringLiteral("IPE200"), QStringLiteral("I"), 200, 100, 5.6, 8.5, 12};
    std::vector<double> ms;
    Mierka r;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        r = mierka_z_profilu(sk, rz, pr, 2000.0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("scale %s: %s\n", r.k ? qPrintable(text_mierky(*r.k)) : "none",
                qPrintable(r.k ? r.popis : r.dovod));
    std::printf("median %.3f ms, max %.3f ms (goal < 2 ms)\n", ms[ms.size() / 2], ms.back());
    return r.k ? 0 : 1;
}
