// Timing of the outline tracing on a view of 2,000 drawn segments: a plate
// whose outer outline has a few hundred edges (a bottom edge drawn in pieces
// with stiffener lines ending on it, a serrated top edge) and whose inside
// holds many short lines (hole crosses). The goal is under 50 ms per trace.
#include "geometry/rezy.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace rezy;

namespace {

std::vector<Usecka> pohlad_2000(std::vector<Obluk> &obluky)
{
    std::vector<Usecka> segs;
    const double L = 4000, H = 600;
    // Bottom edge in 60 pieces.
    for (int i = 0; i < 60; ++i)
        segs.push_back({L * i / 60, 0, L * (i + 1) / 60, 0});
    segs.push_back({L, 0, L, H});
    // Serrated top edge of 250 edges from right to left.
    for (int i = 0; i < 250; ++i) {
        const double xa = L - L * i / 250, xb = L - L * (i + 1) / 250;
        segs.push_back({xa, i % 2 == 0 ? H : H - 5, xb, i % 2 == 0 ? H - 5 : H});
    }
    segs.push_back({0, H - 5 * 0, 0, 0});
    // 40 stiffener lines standing on the bottom edge between the piece joints.
    for (int i = 0; i < 40; ++i) {
        const double x = L * (i + 0.37) / 40;
        segs.push_back({x, 0, x, 150});
    }
    // Hole crosses inside the face until 2,000 lines are drawn.
    int k = 0;
    while (segs.size() < 2000) {
        const double cx = 200 + (k * 37) % 3600, cy = 200 + (k * 53) % 300;
        segs.push_back({cx - 4, cy, cx + 4, cy});
        segs.push_back({cx, cy - 4, cx, cy + 4});
        ++k;
    }
    segs.resize(2000);
    for (int i = 0; i < 20; ++i)
        obluky.push_back({300.0 + 150 * i, 450, 9, 0, 180});
    return segs;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    std::vector<Obluk> obluky;
    const std::vector<Usecka> segs = pohlad_2000(obluky);
    using hodiny = std::chrono::steady_clock;

    std::vector<double> obrys_ms, konce_ms;
    size_t bodov = 0, nepouzitych = 0;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = hodiny::now();
        const ObrysPlochy r = obrys_plochy(segs, 0, 4000, 0, 600, 0.05, obluky, 1.0);
        const auto t1 = hodiny::now();
        const KoncePohladu k = koniec_v_pohlade(segs, 0, 4000, 0, 600, 0.05, obluky);
        const auto t2 = hodiny::now();
        obrys_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        konce_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        if (!r.body || !k.first || !k.second) {
            std::fprintf(stderr, "the benchmark view did not trace\n");
            return 1;
        }
        bodov = r.body->size();
        nepouzitych = r.nepouzite.size();
    }
    std::printf("view: %zu segments, %zu arcs; outline %zu points, %zu unused pieces\n", segs.size(),
                obluky.size(), bodov, nepouzitych);
    std::printf("obrys_plochy:     median %.2f ms, min %.2f ms (goal < 50 ms)\n", median(obrys_ms),
                *std::min_element(obrys_ms.begin(), obrys_ms.end()));
    std::printf("koniec_v_pohlade: median %.2f ms, min %.2f ms\n", median(konce_ms),
                *std::min_element(konce_ms.begin(), konce_ms.end()));
    return median(obrys_ms) < 50.0 ? 0 : 2;
}
