#include "core/cisla.h"
#include "core/profile_tables.h"

#include <gtest/gtest.h>

#include <QSet>
#include <thread>

using namespace profile_tables;

namespace {

std::string s(const QString &q)
{
    return q.toStdString();
}

QString tri(std::optional<double> x)
{
    return x ? cisla::f(*x, 3) : QStringLiteral("-");
}

} // namespace

TEST(ProfileTablesKluc, AllSpellingsOfOneSectionGiveOneKeyAndOneRow)
{
    const std::vector<std::pair<QStringList, QString>> skupiny = {
        {{"IPE A 200", "IPEA200", "IPE200A", "ipe a 200", "IPE-A-200"}, "IPE A 200"},
        {{"HE 200 AA", "HEAA200", "HE200AA"}, "HE 200 AA"},
        {{"HE 200 A", "HEA200", "IPBl 200", "IPBL200", "hea 200", "HE 200A"}, "HE 200 A"},
        {{"UNP 100", "UPN100", "U 100", "UPN 100", "unp100"}, "UPN 100"},
        {{"L 80x8", "L80x80x8", "L 80/80/8", "L 80×80×8", "L80*80*8", "L 80 x 80 x 8", "l80X80x8"},
         "L 80x80x8"},
        {{"HD 400 x 187", "HD400x187", "HD 400X187"}, "HD 400 x 187"},
        {{"L 45x45x4,5", "L 45 x 45 x 4.50", "L45x45x4.5", "L 45 x 45 x 4 , 5"}, "L 45x45x4.5"},
        {{"HD 260 x 93.0", "HD260x93"}, "HD 260 x 93.0"},
        {{"IPB 200", "HEB200", "HE 200 B"}, "HE 200 B"},
        {{"IPBV 300", "HEM300", "HE 300 M"}, "HE 300 M"},
        {{"HE 320 M", "HEM 320"}, "HE 320 M"},
        {{"IPE 300 O", "IPEO300"}, "IPE O 300"},
        {{"HEB-300", "HEB_300"}, "HE 300 B"},
        {{"IPE_300", "IPE300"}, "IPE 300"},
        {{"U 30x15", "UPN 30x15"}, "U 30x15"},
        {{"L 100 x 10", "L100x100x10"}, "L 100x100x10"},
        {{"MB 200", "ISMB 200"}, "ISMB 200"},
        {{"MCP 75", "ISMCP75"}, "ISMCP 75"},
        {{"ISWB 200 (52.0)", "ISWB200(52)"}, "ISWB 200 (52.0)"},
        {{"H 100x50x5x7", "H100X50X5X7"}, "H 100x50x5x7"},
        {{"HLZ 1100 A", "HLZ1100A"}, "HLZ 1100 A"},
    };
    for (const auto &[pisania, designation] : skupiny) {
        const QString prvy = kluc(pisania.front());
        for (const QString &p : pisania) {
            EXPECT_EQ(s(kluc(p)), s(prvy)) << s(p);
            auto najdeny = najdi(p);
            ASSERT_TRUE(najdeny.has_value()) << s(p);
            EXPECT_EQ(s(najdeny->designation), s(designation)) << s(p);
        }
    }
}

// Further keys of a row: series-qualified names, names without the mass in
// parentheses, tees by their dimensions.
TEST(ProfileTablesKluc, AliasKeysFindTheSameRow)
{
    const std::vector<std::pair<QStringList, QString>> skupiny = {
        {{"ISHB 150", "ISHB 150 (27.1)", "HB150"}, "ISHB 150 (27.1)"},
        {{"ISWB 200", "ISWB 200 (28.8)"}, "ISWB 200 (28.8)"},
        {{"H 100x50x5x7", "JISH100x50x5x7", "JISH 100x50x5x7"}, "H 100x50x5x7"},
        {{"HP 250 x 62", "HPA250x62"}, "HP 250 x 62"},
        {{"T50", "T 50", "T50x50x6"}, "T 50"},
        {{"HE 600 x 337", "HEX 600x337"}, "HE 600 x 337"},
        {{"ISLB(P) 100"}, "ISLB(P) 100"},
        {{"ISLB 100"}, "ISLB 100"},
    };
    for (const auto &[pisania, designation] : skupiny) {
        for (const QString &p : pisania) {
            auto najdeny = najdi(p);
            ASSERT_TRUE(najdeny.has_value()) << s(p);
            EXPECT_EQ(s(najdeny->designation), s(designation)) << s(p);
        }
    }
}

TEST(ProfileTablesKluc, KeysOfSpecialCases)
{
    const std::vector<std::pair<QString, QString>> pripady = {
        {"hea 200", "HEA200"},
        {"HEB-300", "HEB300"},
        {"IPE_300", "IPE300"},
        {"L 80×80×8", "L80x80x8"},
        {"L 45 x 45 x 4.50", "L45x45x4.5"},
        {"IPB 200", "HEB200"},
        {"IPBV 300", "HEM300"},
        {"IPBL300", "HEA300"},
        {"UNP200", "UPN200"},
        {"IPB", "IPB"}, // old names need a digit after them
        {"UNP", "UNP"},
        {"HE 320 M", "HEM320"},
        {"IPE 300 O", "IPEO300"},
        {"HE 200 A S235", "HE200AS235"}, // suffix moves only in a bare key
        {"U 30", "UPN30"},
        {"U 30x15", "UPN30x15"},
        {"L 80x8x", "L80x8x"},
        {"MC 125 (13.1)", "ISMC125(13.1)"},
        {"HEX 400x299", "HEx400x299"},
        {"200.0", "200"},
        {"", ""},
        {"   ", ""},
        {"\t\n", ""},
    };
    for (const auto &[vstup, ocakavany] : pripady)
        EXPECT_EQ(s(kluc(vstup)), s(ocakavany)) << s(vstup);
    EXPECT_EQ(s(kluc(QString())), "");
}

TEST(ProfileTablesKluc, NumberNormalForm)
{
    EXPECT_EQ(s(detail::cislo("200.0")), "200");
    EXPECT_EQ(s(detail::cislo("4,50")), "4.5");
    EXPECT_EQ(s(detail::cislo("0.0")), "0");
    EXPECT_EQ(s(detail::cislo("007")), "007");
    EXPECT_EQ(s(detail::cislo("100")), "100");
}

TEST(ProfileTablesNajdi, UnknownAndEmptyNamesFindNothing)
{
    for (const char *n : {"", "   ", "XYZ", "IPE 201", "L 80x8x", "IPB", "HE 200 A S235", "U 30", "?"})
        EXPECT_FALSE(najdi(QString::fromUtf8(n)).has_value()) << n;
    EXPECT_FALSE(najdi(QString()).has_value());
}

// The rows the design documents quote, cell by cell, weights to three decimals.
TEST(ProfileTablesNajdi, TellingRows)
{
    const char *ocakavane[] = {
        "IPE|IPE 200|EN 10365|200.000|100.000|5.600|8.500|12.000|-|28.480|22.400",
        "HEA|HE 200 A|EN 10365|190.000|200.000|6.500|10.000|18.000|-|53.800|42.300",
        "HEA|HE 1000 A|EN 10365|990.000|300.000|16.500|31.000|30.000|-|346.800|272.000",
        "UPN|U 30x15|EN 10365|30.000|15.000|4.000|4.500|4.500|2.000|2.210|1.740",
        "UPN|UPN 380|EN 10365|380.000|102.000|13.500|16.000|16.000|8.000|80.400|63.100",
        "IPN|IPN 80|EN 10365|80.000|42.000|3.900|5.900|3.900|2.300|7.570|5.940",
        "HD|HD 400 x 1384|EN 10365|617.000|481.000|104.500|148.400|20.000|-|1765.600|1384.000",
        "HLZ|HLZ 1100 A|ArcelorMittal|1075.400|458.000|20.000|31.000|-|-|500.800|393.000",
        "HPA|HP 250 x 62|ASTM A6M|246.000|256.000|10.500|10.700|13.000|-|79.820|62.700",
        "T|T 50|EN 10055|50.000|50.000|6.000|6.000|6.000|3.000|5.660|4.440",
        "L|L 80x80x8|EN 10056-1|80.000|80.000|8.000|8.000|10.000|5.000|12.300|9.630",
        "L|L 45x45x4.5|EN 10056-1|45.000|45.000|4.500|4.500|7.000|3.500|3.900|3.060",
        "ISLB|ISLB 100|IS 808|100.000|50.000|4.000|6.400|7.000|3.000|10.200|8.000",
        "ISLB|ISLB(P) 100|IS 808|100.000|50.000|4.300|7.000|8.000|3.000|11.000|8.600",
        "ISWB|ISWB 200 (28.8)|IS 808|200.000|140.000|6.100|9.000|9.000|4.500|36.700|28.800",
        "JISH|H 100x50x5x7|JIS G 3192|100.000|50.000|5.000|7.000|8.000|-|11.850|9.300",
        "JISC|C 75x40x5x7|JIS G 3192|75.000|40.000|5.000|7.000|8.000|4.000|8.818|6.920",
    };
    for (const char *o : ocakavane) {
        const QString designation = QString::fromUtf8(o).split(QLatin1Char('|')).at(1);
        auto p = najdi(designation);
        ASSERT_TRUE(p.has_value()) << o;
        const QString riadok =
            QStringList{p->series,  p->designation, p->norma,   tri(p->h),     tri(p->b),   tri(p->tw),
                        tri(p->tf), tri(p->r1),     tri(p->r2), tri(p->A_cm2), tri(p->kg_m)}
                .join(QLatin1Char('|'));
        EXPECT_EQ(s(riadok), o);
    }
}

TEST(ProfileTablesData, EveryRowIsFoundUnderItsOwnDesignationAndHoldsTheRules)
{
    const auto &vs = vsetky();
    ASSERT_GE(vs.size(), 900u);
    EXPECT_EQ(vs.size(), profile_tables_data::RIADKY().size());
    EXPECT_EQ(&vs, &vsetky());
    for (const Profil &p : vs) {
        auto n = najdi(p.designation);
        ASSERT_TRUE(n.has_value()) << s(p.designation);
        EXPECT_EQ(*n, p) << s(p.designation);
        EXPECT_TRUE(p.tw && p.tf) << s(p.designation);
        EXPECT_GT(p.h, 0.0);
        EXPECT_GT(p.b, 0.0);
        if (p.A_cm2 && p.kg_m) {
            // kg/m agrees with the area of steel of 7850 kg/m³ within 1.1 %
            EXPECT_NEAR(*p.kg_m / (*p.A_cm2 * 0.785), 1.0, 0.011) << s(p.designation);
        }
    }
}

TEST(ProfileTablesData, SameKeyStaysWithTheFirstRow)
{
    // The plain section before its (P) variant and the lightest mass keep the short key.
    EXPECT_EQ(s(najdi("ISLB 175")->designation), "ISLB 175");
    EXPECT_EQ(s(najdi("ISLB(P) 175")->designation), "ISLB(P) 175");
    EXPECT_EQ(s(najdi("ISMC 125")->designation), "ISMC 125 (13.1)");
    EXPECT_EQ(s(najdi("ISMC 125 (13.7)")->designation), "ISMC 125 (13.7)");
    EXPECT_EQ(s(najdi("ISWB 600")->designation), "ISWB 600 (134)");
}

TEST(ProfileTablesData, SeriesInTableOrder)
{
    const auto sr = serie();
    QStringList mena;
    std::size_t spolu = 0;
    for (const auto &[meno, riadky] : sr) {
        mena << meno;
        spolu += riadky.size();
        for (const Profil &p : riadky)
            EXPECT_EQ(s(p.series), s(meno));
    }
    EXPECT_EQ(spolu, vsetky().size());
    // UAP is missing: no public source held its dimensions.
    const QStringList ocakavane = {"IPEAA", "IPEA", "IPE",  "IPEO", "IPEV",  "IPE750", "HEAA", "HEA",  "HEB",
                                   "HEM",   "HEC",  "HEX",  "HL",   "HLZ",   "HD",     "HP",   "HPA",  "IPN",
                                   "UPN",   "UPE",  "T",    "L",    "ISJB",  "ISLB",   "ISMB", "ISWB", "ISHB",
                                   "ISSC",  "ISJC", "ISLC", "ISMC", "ISMCP", "JISH",   "JISC"};
    EXPECT_EQ(mena, ocakavane);
    ASSERT_FALSE(sr.empty());
    EXPECT_EQ(s(sr.front().second.front().designation), "IPE AA 80");
}

TEST(ProfileTablesData, RowWithoutSourceMassHasNoWeight)
{
    auto p = najdi("L 50x50x3");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->h, 50.0);
    EXPECT_FALSE(p->kg_m.has_value());
    EXPECT_FALSE(p->A_cm2.has_value());
}

TEST(ProfileTablesData, MissingTableBehavesAsEmpty)
{
    detail::skry_tabulku(true);
    EXPECT_TRUE(vsetky().empty());
    EXPECT_TRUE(serie().empty());
    EXPECT_FALSE(najdi("IPE 200").has_value());
    detail::skry_tabulku(false);
    EXPECT_TRUE(najdi("IPE 200").has_value());

    const auto ix = detail::postav_index({});
    EXPECT_TRUE(ix.vsetky.empty());
    EXPECT_TRUE(ix.mapa.isEmpty());
}

TEST(ProfileTablesData, KeysOfOneSection)
{
    Profil t20{"T", "T 20", "EN 10055", 20, 20, 3, 3, {}, {}, {}, {}};
    EXPECT_EQ(detail::kluce_profilu(t20), (QStringList{"T20", "T20x20x3"}));
    Profil islbp{"ISLB", "ISLB(P) 100", "IS 808", 100, 50, 4.3, 7, 8, 3, 11, 8.6};
    EXPECT_EQ(detail::kluce_profilu(islbp), (QStringList{"ISLB(P)100", "ISLB100"}));
    Profil hex{"HEX", "HE 400 x 299", "EN 10365", 1, 1, 1, 1, {}, {}, {}, {}};
    EXPECT_EQ(detail::kluce_profilu(hex), (QStringList{"HE400x299", "HEx400x299"}));
}

TEST(ProfileTablesData, ConcurrentFirstUse)
{
    std::vector<std::thread> vlakna;
    std::atomic<int> najdene{0};
    for (int i = 0; i < 8; ++i)
        vlakna.emplace_back([&] {
            for (int j = 0; j < 200; ++j)
                if (najdi(QStringLiteral("HE %1 A").arg(100 + 20 * (j % 5))))
                    ++najdene;
        });
    for (auto &v : vlakna)
        v.join();
    EXPECT_EQ(najdene.load(), 8 * 200);
}

TEST(ProfileTablesHmotnost, WeightWrittenInADesignation)
{
    const std::vector<std::pair<QString, std::optional<double>>> pripady = {
        {"UB 305x165x40", 40},
        {"UC 152x152x23", 23},
        {"PFC 150x90x24", 24},
        {"UB 305x165x40.0", 40},
        {"HD 400 x 187", 187},
        {"HD 400 x 187,5", 187.5},
        {"IPE 750 x 134", 134},
        {"HE 400 x 299", 299},
        {"HL 1000 x 443", 443},
        {"W310x38.7", 38.7},
        {"W12x26", 38.69},
        {"W12X26", 38.69},
        {"W 12 × 26", 38.69},
        {"HP 14x73", 108.64},
        {"C 8x11.5", 17.11},
        {"MC 12x10.6", 15.77},
        {"ST 12x50", 74.41},
        {"MT 6x5.4", 8.04},
        {"W 44x335", 498.53},
        {"S 24x100", 148.82},
        {"W 45x100", {}},
        {"MT 7x5.4", {}},
        {"W 100 x 19.3", 19.3},
        {"UB 99x40", {}},
        {"HP 360 x 109", 109},
        {"IPE 200", {}},
        {"HLZ 1100 A", {}},
        {"C 150x75x6.5x10", {}},
        {"HEX 400x299", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto &[n, o] : pripady) {
        const auto v = hmotnost_z_oznacenia(n);
        ASSERT_EQ(v.has_value(), o.has_value()) << s(n);
        if (o) {
            EXPECT_DOUBLE_EQ(*v, *o) << s(n);
        }
    }
}

// The look-up keys that the generator writes into the table are the keys that
// the program's own rules make of each row, in the same order.
TEST(ProfileTablesGenerated, StoredKeysFollowTheProgramsKeyRules)
{
    int porovnane = 0;
    for (const auto &r : profile_tables_data::RIADKY()) {
        ASSERT_NE(r.kluce, nullptr) << r.designation;
        const profile_tables::Profil p{QString::fromUtf8(r.series), QString::fromUtf8(r.designation),
                                       QString::fromUtf8(r.norma), r.h, r.b, r.tw, r.tf, r.r1, r.r2,
                                       r.A_cm2, r.kg_m};
        EXPECT_EQ(QString::fromUtf8(r.kluce).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  profile_tables::detail::kluce_profilu(p))
            << r.designation;
        ++porovnane;
    }
    EXPECT_GT(porovnane, 800);
}
