#pragma once
// Helpers of the window tests: the application object, part records and
// window parts made to order.
#include "app/diel.h"

#include <QApplication>
#include <memory>

namespace test_okno {

// The application object made by the test program's main.
inline QApplication &aplikacia()
{
    return *qApp;
}

// A record with a known section size (so it has NC1) unless h or b is 0.
inline dxf_diery::Vysledok zaznam(const QString &pozicia, const QString &profil = QStringLiteral("HEB240"),
                                  double dlzka = 1200.0, int pocet = 1)
{
    dxf_diery::Vysledok r(pozicia, pocet, profil, dlzka);
    r.h = 240;
    r.b = 240;
    r.tf = 17;
    r.tw = 10;
    r.kod = QStringLiteral("I");
    return r;
}

inline app::DielPtr diel(const QString &vykres, const dxf_diery::Vysledok &r)
{
    return std::make_shared<app::Diel>(vykres, r, nullptr);
}

// UKAZ_KOLIZIE set for one scope.
struct Kolizie
{
    explicit Kolizie(bool on) : stare(app::UKAZ_KOLIZIE.exchange(on)) {}
    ~Kolizie() { app::UKAZ_KOLIZIE.store(stare); }
    bool stare;
};

} // namespace test_okno
