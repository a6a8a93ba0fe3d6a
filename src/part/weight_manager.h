#pragma once
// Weight per metre of a profile from its designation alone, with how far the
// answer can be trusted ("table", "formula", or "unknown" = a placeholder that
// must not be used to check a weight), and the check of the piece weights that a
// bill of materials states against the weights computed here.
#include "core/profile_family.h"

#include <QString>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace weight_manager {

using Hmotnost = profile_family::Hmotnost;

// Weight answered with "unknown" when nothing recognises the designation.
inline constexpr double FALLBACK_KG_PER_M = 25.0;
inline constexpr double WEIGHT_SANITY_LOW = 0.5;
inline constexpr double WEIGHT_SANITY_HIGH = 1.5;

// The service's own short table: series prefix -> nominal size -> kg/m, series
// in the order they are tried.
const std::vector<std::pair<QString, std::vector<std::pair<int, double>>>> &PROFILE_WEIGHTS();

Hmotnost get_weight_per_m_ex(const QString &profile_name);
double get_weight_per_m(const QString &profile_name);
double get_total_weight(const QString &profile_name, double length_mm);
// kg of one piece and the source of the weight per metre.
std::pair<double, QString> get_total_weight_ex(const QString &profile_name, double length_mm);

// One group of equal parts whose stated piece weight disagrees with the computed one.
struct PodozrivaSkupina
{
    QString profile;
    QString part_id;
    QString assembly;
    double length = 0.0;
    int count = 0;
    double parsed_kg = 0.0;
    double calculated_kg = 0.0;
    double ratio = 0.0;

    bool operator==(const PodozrivaSkupina &) const = default;
};

// parts: records with the optional keys "Profil", "Dĺžka", "length",
// "original_id", "ID", "assembly", "material_class", "weight_kg". Numbers may
// also come as text (a decimal comma is read as a point); unreadable ones count as absent.
std::vector<PodozrivaSkupina> compute_weight_suspects(const QVariantList &parts,
                                                      double low = WEIGHT_SANITY_LOW,
                                                      double high = WEIGHT_SANITY_HIGH,
                                                      double min_abs_kg = 0.2);
// True when at least min_share of the ratios are whole multiples (>= 2) within
// tol of the multiple: the list states weights of assemblies, not of pieces.
bool looks_like_missing_multiplier(const std::vector<PodozrivaSkupina> &suspects, double min_share = 0.5,
                                   double tol = 0.05);

} // namespace weight_manager
