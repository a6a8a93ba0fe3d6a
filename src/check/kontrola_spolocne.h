#pragma once
// What the NC1 self-check (samokontrola.h) and the checks against the
// drawing's views (kontrola_vykresu.h) share: tolerances, the result, the
// collision warnings and helpers for sentences and view maps.
#include "part/dxf_diery.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace samokontrola {

// Geometric tolerance of the checks (mm).
inline constexpr double TOL = 0.01;
// Production tolerance (mm) of the setting "tolerancia" when nothing else is set.
inline constexpr double TOLERANCIA_PREDVOLENA = 1.0;
// Endings of the warnings about a hole that runs into another wall of the
// profile, or into a root fillet; je_kolizia recognises them.
extern const QString KOLIZIA_TELO;
extern const QString KOLIZIA_ZAOBLENIE;

bool je_kolizia(const QString &sprava);

struct Vysledok
{
    QStringList chyby;
    QStringList pozor;
    bool operator==(const Vysledok &) const = default;
};

namespace detail {

// The circles of a view map (centre x, centre y, radius in drawn units); none
// when the reader handed no circles over.
std::optional<std::vector<dxf_diery::KruhMapy>> kruhy_pohladu(const dxf_diery::MapaPohladu &m);

// Keeps the first of equal sentences, in order.
QStringList bez_opakovani(const QStringList &vety);

} // namespace detail

} // namespace samokontrola
