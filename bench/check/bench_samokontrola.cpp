// Reads back and self-checks 10,000 NC1 texts of typical parts (beams with
// holes on three faces, plates with a rounded outline, a cut-out and
// countersinks) and reports parts per second.
#include "check/samokontrola.h"

#include <chrono>
#include <cstdio>

namespace {

dxf_diery::Vysledok typicky_diel(int i)
{
    using dxf_diery::Diera;
    if (i % 2 == 0) {
        dxf_diery::Vysledok r(QStringLiteral("N%1").arg(i), 2, "IPE300", 2000 + i % 997);
        r.h = 300, r.b = 150, r.tf = 10.7, r.tw = 7.1, r.r = 15;
        for (int k = 0; k < 6; ++k) {
            r.diery.push_back(Diera("v", 60 + 150 * k, 150, 22));
            r.diery.push_back(Diera(k % 2 ? "o" : "u", 60 + 150 * k, 40, 18));
        }
        return r;
    }
    dxf_diery::Vysledok r(QStringLiteral("P%1").arg(i), 1, "PL15*400", 600);
    r.h = 400, r.b = 15, r.tf = 15, r.tw = 15;
    r.ak["v"] = {{20, 0},    {580, 0, 20},  {600, 20}, {600, 380, 20},
                 {580, 400}, {20, 400, 20}, {0, 380},  {0, 20, 20}};
    r.ik["v"] = {{{250, 150}, {350, 150}, {350, 250}, {250, 250}}};
    for (int k = 0; k < 8; ++k) {
        Diera d("v", 60 + 60 * k, k % 2 ? 60 : 340, 18);
        if (k == 3) {
            d.zahlbenie = dxf_diery::Zahlbenie{30, 6, 90};
        }
        r.diery.push_back(d);
    }
    return r;
}

} // namespace

int main()
{
    const int N = 10000;
    std::vector<dxf_diery::Vysledok> diely;
    std::vector<QString> texty;
    for (int i = 0; i < N; ++i) {
        diely.push_back(typicky_diel(i));
        texty.push_back(dxf_diery::nc1_text(diely.back(), "Z", "V"));
    }
    std::size_t chyby = 0;
    const auto zac = std::chrono::steady_clock::now();
    for (int i = 0; i < N; ++i) {
        chyby += samokontrola::skontroluj_nc1(diely[i], texty[i]).chyby.size();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zac).count();
    std::printf("NC1 read-back and self-check: %d parts in %.3f s = %.0f parts/s (%zu errors)\n", N, s, N / s,
                chyby);
    return chyby == 0 ? 0 : 1;
}
