#pragma once
// What the part-record module takes from the section catalogue, in one place.
#include "part/dxf_diery.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace dxf_diery::detail {

// Rows of the rolled-section table in the build (0: the table is missing).
std::size_t pocet_riadkov_tabulky();
// (kg per metre, source) of a DSTV name; source "unknown" is only a fallback.
std::pair<double, QString> vaha_z_tabulky(const QString &name);
// Section data of a name outside the EN grammar, from the profile catalogue.
std::optional<Prierez> najdi_v_katalogu(const QString &profil);
// Names of the further rolled sections and the further UPN sizes.
QStringList mena_dalsich_profilov();
std::vector<int> dalsie_velkosti_upn();
// EN rows of the series and sizes that the converter's own table holds.
TabulkaEN zostav_tab();

} // namespace dxf_diery::detail
