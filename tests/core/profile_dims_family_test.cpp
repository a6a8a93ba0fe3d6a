#include "core/cisla.h"
#include "core/profile_dims.h"
#include "core/profile_family.h"
#include "core/profile_tables.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace profile_dims;
using namespace profile_family;

namespace {
std::string s(const QString &q)
{
    return q.toStdString();
}
using Rozmery = std::optional<std::pair<double, double>>;
} // namespace

TEST(ProfileDims, DimensionsFromTableAndFallback)
{
    const std::vector<std::pair<QString, Rozmery>> pripady = {
        {"HEA200", std::pair{190.0, 200.0}},
        {"HEA 200", std::pair{190.0, 200.0}},
        {"IPE300", std::pair{300.0, 150.0}},
        {"HEM500", std::pair{524.0, 306.0}},
        {"IPBl 200", std::pair{190.0, 200.0}},
        {"UNP 200", std::pair{200.0, 75.0}},
        {"UPN 200", std::pair{200.0, 75.0}},
        {"T50", std::pair{50.0, 55.0}},
        {"T100", std::pair{100.0, 100.0}},
        {"L 80x80x8", std::nullopt},
        {"UNKNOWN", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto &[n, o] : pripady)
        EXPECT_EQ(get_profile_dims_from_name(n), o) << s(n);
    EXPECT_EQ(get_profile_height("HEA200"), 190.0);
    EXPECT_EQ(get_profile_height("IPE300"), 300.0);
    EXPECT_EQ(get_profile_height("XYZ"), std::nullopt);
}

TEST(ProfileDims, WithoutSectionTableTheFallbackAnswers)
{
    profile_tables::detail::skry_tabulku(true);
    EXPECT_EQ(get_profile_dims_from_name("HEM500"), std::nullopt); // the fallback ends at HEM400
    EXPECT_EQ(get_profile_dims_from_name("HEM 400"), (std::pair{432.0, 307.0}));
    EXPECT_EQ(get_profile_dims_from_name("HE 200 A"), (std::pair{190.0, 200.0}));
    EXPECT_EQ(get_profile_dims_from_name("IPB 300"), (std::pair{300.0, 300.0}));
    EXPECT_EQ(get_profile_dims_from_name("UNP 200"), std::nullopt);
    profile_tables::detail::skry_tabulku(false);
}

TEST(ProfileDims, EstimateAndRewrite)
{
    EXPECT_EQ(estimate_height_from_name("RHS150x150x5"), 150.0);
    EXPECT_EQ(estimate_height_from_name("L80x80x8"), 80.0);
    EXPECT_EQ(estimate_height_from_name("CUSTOM999"), 999.0);
    EXPECT_EQ(estimate_height_from_name("L 80.5x80.5x8"), 80.0);
    EXPECT_EQ(estimate_height_from_name("XYZ"), std::nullopt);
    EXPECT_EQ(estimate_height_from_name(""), std::nullopt);

    const std::vector<std::pair<QString, QString>> prepisy = {
        {"HE 200 A", "HEA200"},     {"HE 200 A S235", "HEA200 S235"},
        {"HE 200 AA", "HE 200 AA"}, {"HEB 200", "HEB 200"},
        {"hea 200", "HEA 200"},     {"UPE 200", "UPE 200"},
        {"IPBl 200", "HEA 200"},    {"UPN 200", "UNP 200"},
        {"IPBV300", "HEM300"},      {"", ""},
    };
    for (const auto &[n, o] : prepisy)
        EXPECT_EQ(s(prepis_oznacenie(n)), s(o)) << s(n);

    EXPECT_EQ(s(profile_dims::detail::normalize_profile_name("HEA 200")), "HEA200");
    EXPECT_EQ(s(profile_dims::detail::normalize_profile_name("  hem  500  ")), "HEM500");
    EXPECT_EQ(s(profile_dims::detail::normalize_profile_name("RHS 150x150x5")), "RHS150X150X5");
    EXPECT_EQ(s(profile_dims::detail::normalize_profile_name("")), "");
}

TEST(ProfileFamily, FamiliesOfDesignations)
{
    struct Pripad
    {
        const char *meno;
        std::optional<QString> kod;
        std::optional<QString> rodina;
    };
    const std::optional<QString> nic;
    const Pripad pripady[] = {
        {"", nic, nic},
        {"   ", nic, nic},
        {"RD20", nic, "RD"},
        {"D 20,5", nic, "RD"},
        {"ø20", nic, "RD"},
        {"Ø20", nic, "RD"},
        {"guľatina 20", nic, "RD"},
        {"RUND 20 mm", nic, "RD"},
        {"KV20", nic, "SQ"},
        {"VIERKANT 20", nic, "SQ"},
        {"M16", nic, "MR"},
        {"M24", QString("I"), nic},
        {"RM16", QString("I"), "MR"},
        {"TF-M16", nic, "MR"},
        {"CHS 88.9x4", nic, "CHS"},
        {"CHS 48.3x3 S355", nic, "CHS"},
        {"RO48,3X2,6", nic, "CHS"},
        {"Ø48.3x3", nic, "CHS"},
        {"Ø48.3x3 S355", nic, nic},
        {"SHS 80x4", nic, "SHS"},
        {"RHS 80x4", nic, "SHS"},
        {"SHS 100x50x4", nic, "RHS"},
        {"TUBE-C 80x80x4", nic, "SHS"},
        {"TUBE-R-100x50x4", nic, "RHS"},
        {"BLL 10", QString("RU"), nic},
        {"BLU 30x20", QString("B"), nic},
        {"FL 50x5", nic, "FL"},
        {"FLA 50", nic, "FL"},
        {"PL 10x200", nic, "PL"},
        {"PL10", nic, "PL"},
        {"P10", nic, nic},
        {"B 12", nic, nic},
        {"P10", QString(" b "), "PL"},
        {"B 12", QString("B"), "PL"},
        {"GR30", nic, "GRATING"},
        {"GR 30x3", nic, "GRATING"},
        {"GRADE", nic, nic},
        {"_M16", nic, "FASTENER"},
        {"NUT M16", nic, "FASTENER"},
        {"BOLT M20", QString("RU"), "FASTENER"},
        {"HEA 200", nic, nic},
        {"HEA 200", QString("RU"), "RD"},
        {"L 50x5", nic, nic},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(rodina(QString::fromUtf8(p.meno), p.kod), p.rodina) << p.meno;
}

TEST(ProfileFamily, WeightByFormula)
{
    struct Pripad
    {
        const char *meno;
        std::optional<QString> kod;
        std::optional<double> kg;
    };
    const std::optional<QString> nic;
    const Pripad pripady[] = {
        {"RD20", nic, 2.46615},
        {"D 20,5", nic, 2.59100},
        {"ø20", nic, 2.46615},
        {"KV20", nic, 3.14},
        {"M16", nic, 1.27845},
        {"CHS 88.9x4", nic, 8.37505},
        {"CHS 48.3x3 S355", nic, 3.35150},
        {"CHS 88.9x50", nic, {}},
        {"SHS 80x4", nic, 9.41083},
        {"QRO 80x4", nic, 9.22215},
        {"TUBE-C 80x80x4", nic, 9.22215},
        {"SHS 100x50x4", nic, 8.78283},
        {"TUBE-R-100x50x4", nic, 8.59415},
        {"SHS 80x40", nic, {}},
        {"FL 50x5", nic, 1.9625},
        {"FLA 50", nic, {}},
        {"PL 10x200", nic, 15.7},
        {"PL10", nic, {}},
        {"HEA 200", nic, {}},
        {"HEA 200", QString("RU"), {}},
        {"RD 0", nic, {}},
        {"", nic, {}},
        {"GR 30x3", nic, {}},
    };
    for (const auto &p : pripady) {
        const auto v = kg_m(QString::fromUtf8(p.meno), p.kod);
        ASSERT_EQ(v.has_value(), p.kg.has_value()) << p.meno;
        if (v) {
            EXPECT_NEAR(v->kg_m, *p.kg, 0.000005) << p.meno;
            EXPECT_EQ(s(v->zdroj), "formula");
        }
    }
}

TEST(ProfileFamily, HollowAreaBands)
{
    // t = 6 and t = 10 belong to the lower band of cold-formed radii
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(plocha_jakla_mm2(100, 100, 6), 2 * 6 * 188 - (4 - pi) * (144 - 36), 1e-9);
    EXPECT_NEAR(plocha_jakla_mm2(100, 100, 10), 2 * 10 * 180 - (4 - pi) * (625 - 225), 1e-9);
    EXPECT_NEAR(plocha_jakla_mm2(100, 100, 12), 2 * 12 * 176 - (4 - pi) * (1296 - 576), 1e-9);
    EXPECT_NEAR(plocha_jakla_mm2(100, 100, 12, false), 2 * 12 * 176 - (4 - pi) * (324 - 144), 1e-9);
}

TEST(ProfileFamily, RoundBarKeyAndCutting)
{
    for (const char *n : {"D20", "RD20", "ROND20", "Ø20", "RD 20.0"})
        EXPECT_EQ(kanonicky_kluc_gulatiny(QString::fromUtf8(n)), QString("RD|20")) << n;
    EXPECT_EQ(kanonicky_kluc_gulatiny("D 20,5"), QString("RD|20.5"));
    EXPECT_EQ(kanonicky_kluc_gulatiny("RD 0"), std::nullopt);
    EXPECT_EQ(kanonicky_kluc_gulatiny("HEA 200"), std::nullopt);
    EXPECT_EQ(priemer_gulatiny("RD 20.5 mm"), 20.5);

    for (const char *n : {"GR30", "GR 30x3", "_M16", "NUT M16"})
        EXPECT_FALSE(je_rezatelny(QString::fromUtf8(n))) << n;
    for (const char *n : {"HEA 200", "", "RD20", "PL 10x200"})
        EXPECT_TRUE(je_rezatelny(QString::fromUtf8(n))) << n;

    EXPECT_EQ(profile_family::detail::f("6,5"), 6.5);
    EXPECT_THROW(profile_family::detail::f("abc"), std::invalid_argument);
}
