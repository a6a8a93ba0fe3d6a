#include "core/cisla.h"
#include "core/profile_family.h"
#include "core/profile_tables.h"
#include "part/weight_manager.h"

#include <gtest/gtest.h>

using namespace weight_manager;

namespace {

std::string s(const QString &q)
{
    return q.toStdString();
}

// Hides the section table for the cases that must reach the later sources.
struct BezTabulky
{
    BezTabulky() { profile_tables::detail::skry_tabulku(true); }
    ~BezTabulky() { profile_tables::detail::skry_tabulku(false); }
};

QVariantMap diel(const QString &profil, const QString &id, double dlzka, std::optional<double> kg)
{
    QVariantMap m{{"Profil", profil}, {"ID", id}, {"length", dlzka}};
    if (kg)
        m.insert("weight_kg", *kg);
    return m;
}

} // namespace

TEST(WeightManager, TellingRowsFromTheSectionTable)
{
    const std::vector<std::pair<QString, QString>> pripady = {
        {"IPE 200", "22.400"},         {"HE 200 A", "42.300"},
        {"HEA 1000", "272.000"},       {"U 30x15", "1.740"},
        {"UPN 380", "63.100"},         {"IPN 80", "5.940"},
        {"HD 400 x 1384", "1384.000"}, {"HLZ 1100 A", "393.000"},
        {"HP 250 x 62", "62.700"},     {"T 50", "4.440"},
        {"L 80x80x8", "9.630"},        {"L 45x45x4,5", "3.060"},
        {"ISLB 100", "8.000"},         {"ISLB(P) 100", "8.600"},
        {"ISWB 200 (28.8)", "28.800"}, {"H 100x50x5x7", "9.300"},
        {"C 75x40x5x7", "6.920"},      {"IPBl 200", "42.300"},
    };
    for (const auto &[n, kg] : pripady) {
        const Hmotnost h = get_weight_per_m_ex(n);
        EXPECT_EQ(s(cisla::f(h.kg_m, 3)), s(kg)) << s(n);
        EXPECT_EQ(s(h.zdroj), "table") << s(n);
    }
}

TEST(WeightManager, SourcesInOrder)
{
    struct Pripad
    {
        const char *meno;
        double kg;
        const char *zdroj;
    };
    const Pripad pripady[] = {
        {"", 0.0, "unknown"},
        {"XYZ", 25.0, "unknown"},
        {"UB 305x165x40", 40.0, "table"}, // mass in the designation
        {"W12x26", 38.69, "table"},
        {"RD20", 3.14159265358979 / 4 * 400 * 0.00785, "formula"}, // family formula
        {"PL10X200", 15.7, "formula"},
        {"PL10", 0.0, "unknown"},
        {"PL", 25.0, "unknown"},
        {"L 100x50x6", 6.84, "table"},
        {"CHS60.3X4", (60.3 - 4) * 4 * 3.14159 * 7.85 / 1000, "formula"},
        {"SHS100X5", profile_family::plocha_jakla_mm2(100, 100, 5, false) * 7.85 / 1000, "formula"},
        {"SHS 100x5", profile_family::plocha_jakla_mm2(100, 100, 5, false) * 7.85 / 1000, "formula"},
        {"L 50x50x3", (50 + 50 - 3) * 3 * 7.85 / 1000, "formula"}, // table row without a mass
        // decimal commas are decimals, not separators
        {"PL 10,5x200", 10.5 * 200 * 7.85 / 1000, "formula"},
        {"CHS 48,3x2,6", (48.3 - 2.6) * 2.6 * 3.14159 * 7.85 / 1000, "formula"},
    };
    for (const auto &p : pripady) {
        const Hmotnost h = get_weight_per_m_ex(QString::fromUtf8(p.meno));
        EXPECT_NEAR(h.kg_m, p.kg, 1e-9) << p.meno;
        EXPECT_EQ(s(h.zdroj), p.zdroj) << p.meno;
    }
    EXPECT_DOUBLE_EQ(get_total_weight("XYZ", 6000), 150.0);
    EXPECT_EQ(get_total_weight_ex("XYZ", 6000), (std::pair<double, QString>{150.0, "unknown"}));
    EXPECT_DOUBLE_EQ(get_weight_per_m("XYZ"), 25.0);
}

TEST(WeightManager, OwnTableAndFormulasWithoutSectionTable)
{
    BezTabulky bez;
    struct Pripad
    {
        const char *meno;
        double kg;
        const char *zdroj;
    };
    const Pripad pripady[] = {
        {"HEA200", 42.3, "table"},
        {"HEA 200", 42.3, "table"},
        {"IPE80", 6.0, "table"},
        {"UPN 200", 25.3, "table"},  // rewritten UNP for the own table
        {"HEM260", 25.0, "unknown"}, // the own HEM series ends at 240
        {"L80X8", (80 + 80 - 8) * 8 * 7.85 / 1000, "formula"},
        {"L100X50X6", 6.7824, "formula"},
        {"CFRHS 100x50x4", profile_family::plocha_jakla_mm2(100, 50, 4, true) * 7.85 / 1000, "formula"},
    };
    for (const auto &p : pripady) {
        const Hmotnost h = get_weight_per_m_ex(QString::fromUtf8(p.meno));
        EXPECT_NEAR(h.kg_m, p.kg, 1e-9) << p.meno;
        EXPECT_EQ(s(h.zdroj), p.zdroj) << p.meno;
    }
    EXPECT_NEAR(get_weight_per_m("L80X8"), 9.5456, 1e-9);
}

TEST(WeightSuspects, GroupsAndBand)
{
    // IPE 200 weighs 22.4 kg/m: 100 mm = 2.24 kg
    QVariantList parts;
    for (int i = 0; i < 3; ++i)
        parts << diel("IPE 200", "P1", 93.75, 6.0); // computed 2.1 kg
    parts << diel("IPE 200", "P2", 1000, 26.4);     // ratio 1.18: fine
    parts << diel("XYZ", "P3", 1000, 500.0);        // unknown weight: never a suspect
    parts << diel("", "P4", 1000, 1.0);             // no profile
    parts << diel("IPE 200", "", 1000, 1.0);        // no mark
    parts << diel("IPE 200", "P5", 0, 1.0);         // no length
    const auto sus = compute_weight_suspects(parts);
    ASSERT_EQ(sus.size(), 1u);
    EXPECT_EQ(s(sus[0].profile), "IPE 200");
    EXPECT_EQ(s(sus[0].part_id), "P1");
    EXPECT_EQ(sus[0].count, 3);
    EXPECT_DOUBLE_EQ(sus[0].parsed_kg, 6.0);
    EXPECT_NEAR(sus[0].calculated_kg, 2.1, 1e-12);
    EXPECT_NEAR(sus[0].ratio, 2.857142857, 1e-6);
    EXPECT_TRUE(compute_weight_suspects({}).empty());
}

TEST(WeightSuspects, SmallDifferencesAndBounds)
{
    // PL 10x100: 7.85 kg/m
    auto pl = [](double dlzka, double kg) { return diel("PL 10x100", "B1", dlzka, kg); };
    const double m_01 = 100.0 / 7.85 * 1000 / 1000;                  // length giving 0.1 kg
    EXPECT_EQ(compute_weight_suspects({pl(m_01, 0.45)}).size(), 1u); // ratio 4.5, difference 0.35
    EXPECT_TRUE(compute_weight_suspects({pl(m_01, 0.25)}).empty());  // difference below 0.2 kg
    EXPECT_TRUE(compute_weight_suspects({pl(1000, 7.85 * 1.5)}).empty());
    EXPECT_TRUE(compute_weight_suspects({pl(1000, 7.85 * 0.5)}).empty());
    EXPECT_EQ(compute_weight_suspects({pl(1000, 7.85 * 0.49)}).size(), 1u);
}

TEST(WeightSuspects, FirstPartDecidesAndMarks)
{
    // only the second part states a weight: the group has none
    EXPECT_TRUE(
        compute_weight_suspects({diel("IPE 200", "A", 1000, std::nullopt), diel("IPE 200", "A", 1000, 90.0)})
            .empty());

    QVariantMap a = diel("IPE 200", "ID1", 1000, 90.0);
    a.insert("original_id", "ORIG");
    auto sus = compute_weight_suspects({a});
    ASSERT_EQ(sus.size(), 1u);
    EXPECT_EQ(s(sus[0].part_id), "ORIG");

    a.insert("original_id", "");
    EXPECT_TRUE(compute_weight_suspects({a}).empty());

    // "Dĺžka" wins over "length"; text numbers with a decimal comma are read
    QVariantMap b{
        {"Profil", "IPE 200"}, {"ID", "X"}, {"Dĺžka", "2000,0"}, {"length", 10}, {"weight_kg", "90"}};
    sus = compute_weight_suspects({b});
    ASSERT_EQ(sus.size(), 1u);
    EXPECT_DOUBLE_EQ(sus[0].length, 2000.0);
    EXPECT_NEAR(sus[0].ratio, 90.0 / 44.8, 1e-12);

    // different material class or assembly makes another group
    QVariantMap c1 = diel("IPE 200", "M", 1000, 90.0), c2 = c1;
    c2.insert("material_class", " S355 ");
    c1.insert("material_class", "S355");
    sus = compute_weight_suspects({c1, c2});
    ASSERT_EQ(sus.size(), 1u);
    EXPECT_EQ(sus[0].count, 2);
    c2.insert("assembly", "Z1");
    EXPECT_EQ(compute_weight_suspects({c1, c2}).size(), 2u);
}

TEST(WeightSuspects, MissingMultiplier)
{
    auto s_pomermi = [](std::initializer_list<double> r) {
        std::vector<PodozrivaSkupina> v;
        for (double x : r)
            v.push_back(PodozrivaSkupina{"IPE 200", "A", "", 1000, 1, x, 1, x});
        return v;
    };
    EXPECT_TRUE(looks_like_missing_multiplier(s_pomermi({3.0, 2.87, 2.2})));
    EXPECT_FALSE(looks_like_missing_multiplier(s_pomermi({0.4, 1.7})));
    EXPECT_FALSE(looks_like_missing_multiplier(s_pomermi({2.5, 3.5})));
    EXPECT_FALSE(looks_like_missing_multiplier({}));
}
