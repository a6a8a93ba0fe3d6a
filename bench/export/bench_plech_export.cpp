// Exports 1,000 plates (NC1 texts of the project's writer: rounded outlines,
// a cut-out, round and oblong holes, a countersink; 1,000 positions in ten
// drawings, five thicknesses) into a temporary folder, CSV lists included,
// and reports the time of the whole run and of its reading phase.
#include "export/plech_export.h"
#include "part/dxf_diery.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

QString text_plechu(int i)
{
    using dxf_diery::Diera;
    const double t = 5 + 5 * (i % 5);
    const double L = 400 + (i % 100) * 3;
    dxf_diery::Vysledok r(QStringLiteral("P%1").arg(i + 1), 1 + i % 4, QStringLiteral("PL%1*300").arg(t), L);
    r.h = 300, r.b = t, r.tf = t, r.tw = t;
    r.kod = QStringLiteral("B");
    r.akost = QStringLiteral("S355J2");
    r.ak["v"] = {{20, 0}, {L - 20, 0, 20}, {L, 20}, {L, 280, 20}, {L - 20, 300}, {20, 300, 20}, {0, 280}, {0, 20, 20}};
    r.ik["v"] = {{{150, 100}, {250, 100}, {250, 200}, {150, 200}}};
    for (int k = 0; k < 6; ++k)
        r.diery.push_back(Diera("v", 50 + 50 * k, k % 2 ? 50 : 250, 22));
    Diera ovalna("v", L - 100, 150, 18);
    ovalna.slot = 40;
    r.diery.push_back(ovalna);
    Diera zahlbena("v", L - 60, 60, 18);
    zahlbena.zahlbenie = dxf_diery::Zahlbenie{30, 6, 90};
    r.diery.push_back(zahlbena);
    return dxf_diery::nc1_text(r, QStringLiteral("Z1"), QStringLiteral("V%1").arg(i / 100));
}

} // namespace

int main()
{
    std::vector<plech_export::Polozka> polozky;
    for (int i = 0; i < 1000; ++i)
        polozky.push_back({text_plechu(i), QStringLiteral("V%1").arg(i / 100), {}});
    QTemporaryDir dir;
    using hodiny = std::chrono::steady_clock;
    const auto t0 = hodiny::now();
    hodiny::time_point citanie;
    const plech_export::Suhrn s =
        plech_export::exportuj(polozky, dir.path(), true, true, [&](int hotovo, int spolu) {
            if (hotovo == spolu / 2)
                citanie = hodiny::now();
        });
    const auto t1 = hodiny::now();
    const double spolu = std::chrono::duration<double>(t1 - t0).count();
    const double cit = std::chrono::duration<double>(citanie - t0).count();
    std::printf("1000 plates: %d files written (%d DXF), %zu skipped, %.2f s in all (reading %.2f s, writing %.2f s)\n",
                int(s.subory.size()), int(s.subory.size()) - int(s.hrubky.size()), s.vynechane.size(), spolu, cit,
                spolu - cit);
    return 0;
}
