#include "core/profily_katalog.h"

#include <gtest/gtest.h>

using namespace profily_katalog;

namespace {

std::string s(const QString &q)
{
    return q.toStdString();
}

// A small EN table in the writer's shape (values of the standard rows).
EnTabulka en_tabulka()
{
    EnTabulka t;
    t["IPE"][200] = {200, 100, 5.6, 8.5, 12};
    t["HEA"][100] = {96, 100, 5, 8, 12};
    t["HEA"][200] = {190, 200, 6.5, 10, 18};
    t["UPN"][120] = {120, 55, 7, 9, 9};
    return t;
}

struct Pripad
{
    const char *vstup;
    std::optional<section_tuple> zaznam;
    std::optional<QString> poznamka;
    bool s_tabulkou = false;
};

const QString R0 = QStringLiteral(": polomer zaoblenia nie je v katalógu — v NC1 r = 0");

} // namespace

TEST(ProfilyKatalog, NamesThatCarryTheirDimensions)
{
    const Pripad pripady[] = {
        {"HI400-15-20*300", section_tuple{"HI400-15-20*300", "I", 400, 300, 15, 20, 0}, {}},
        {"hi 400-15-20*300", section_tuple{"HI400-15-20*300", "I", 400, 300, 15, 20, 0}, {}},
        {"BH500x250x10x16", section_tuple{"BH500X250X10X16", "I", 500, 250, 10, 16, 0}, {}},
        {"H-300x150x6.5x9", section_tuple{"H-300X150X6.5X9", "I", 300, 150, 6.5, 9, 0},
         "profil H-300X150X6.5X9: rozmery z názvu, polomer zaoblenia nie je v katalógu — v NC1 r = 0"},
        {"HW 300x300x10x15", section_tuple{"HW300X300X10X15", "I", 300, 300, 10, 15, 0},
         "profil HW300X300X10X15: rozmery z názvu, polomer zaoblenia nie je v katalógu — v NC1 r = 0"},
        {"HSS 6x4x1/4", section_tuple{"HSS6X4X1/4", "M", 152.4, 101.6, 6.35, 6.35, 12.7},
         "profil HSS6X4X1/4: rozmery v palcoch prepočítané na mm"},
        {"HSS6x4x,250", section_tuple{"HSS6X4X,250", "M", 152.4, 101.6, 6.35, 6.35, 12.7},
         "profil HSS6X4X,250: rozmery v palcoch prepočítané na mm"},
        {"HSS 200x100x8", section_tuple{"HSS200X100X8", "M", 200, 100, 8, 8, 16}, {}},
        {"HSS 6.625x.280", section_tuple{"HSS6.625X.280", "RO", 168.27, 168.27, 7.11, 7.11, 0},
         "profil HSS6.625X.280: rozmery v palcoch prepočítané na mm"},
        {"HSS 168.3x6", section_tuple{"HSS168.3X6", "RO", 168.3, 168.3, 6, 6, 0}, {}},
        {"HSS 2x1x1/16", section_tuple{"HSS2X1X1/16", "M", 50.8, 25.4, 1.59, 1.59, 3.17},
         "profil HSS2X1X1/16: rozmery v palcoch prepočítané na mm"},
        {"PIPE 4 STD", section_tuple{"PIPE4STD", "RO", 114.3, 114.3, 6.02, 6.02, 0},
         "profil PIPE4STD: rozmery podľa ASME B36.10 v palcoch prepočítané na mm"},
        {"PIPE 4 XS", section_tuple{"PIPE4XS", "RO", 114.3, 114.3, 8.56, 8.56, 0},
         "profil PIPE4XS: rozmery podľa ASME B36.10 v palcoch prepočítané na mm"},
        {"PIPE 1 1/2 XS", section_tuple{"PIPE1-1/2XS", "RO", 48.26, 48.26, 5.08, 5.08, 0},
         "profil PIPE1-1/2XS: rozmery podľa ASME B36.10 v palcoch prepočítané na mm"},
        {"PIPE 2 STD", section_tuple{"PIPE2STD", "RO", 60.32, 60.32, 3.91, 3.91, 0},
         "profil PIPE2STD: rozmery podľa ASME B36.10 v palcoch prepočítané na mm"},
        {"PIPE 14 STD", {}, {}},
        {"PIPE 4", {}, {}},
        {"L4x4x1/2", section_tuple{"L4X4X1/2", "L", 101.6, 101.6, 12.7, 12.7, 0},
         "profil L4X4X1/2: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu — v NC1 "
         "r = 0"},
        {"L 3 1/2 x 3 1/2 x 1/4", section_tuple{"L3-1/2X3-1/2X1/4", "L", 88.9, 88.9, 6.35, 6.35, 0},
         "profil L3-1/2X3-1/2X1/4: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu "
         "— v "
         "NC1 r = 0"},
        {"L3-1/2x3-1/2x1/4", section_tuple{"L3-1/2X3-1/2X1/4", "L", 88.9, 88.9, 6.35, 6.35, 0},
         "profil L3-1/2X3-1/2X1/4: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu "
         "— v "
         "NC1 r = 0"},
        {"L 6x4x0.5", section_tuple{"L6X4X0.5", "L", 152.4, 101.6, 12.7, 12.7, 0},
         "profil L6X4X0.5: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu — v NC1 "
         "r = 0"},
        {"L 12x12x1", section_tuple{"L12X12X1", "L", 304.8, 304.8, 25.4, 25.4, 0},
         "profil L12X12X1: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu — v NC1 "
         "r = 0"},
        {"L 2x2x1/8", section_tuple{"L2X2X1/8", "L", 50.8, 50.8, 3.17, 3.17, 0},
         "profil L2X2X1/8: rozmery v palcoch prepočítané na mm, polomer zaoblenia nie je v katalógu — v NC1 "
         "r = 0"},
        {"L100x100x10", {}, {}},
        {"ISA 65X65X6,5", section_tuple{"L65x65x6,5", "L", 65, 65, 6.5, 6.5, 0},
         "profil ISA65X65X6,5: polomer zaoblenia nie je v katalógu — v NC1 r = 0"},
        {"HSS6X4X1/0", {}, {}},
        {"", {}, {}},
        {"   ", {}, {}},
        {"XYZ", {}, {}},
    };
    for (const auto &p : pripady) {
        const auto [z, pozn] = najdi_s_poznamkou(QString::fromUtf8(p.vstup));
        EXPECT_EQ(z, p.zaznam) << p.vstup << " -> " << (z ? s(z->name) : "none");
        EXPECT_EQ(pozn, p.poznamka) << p.vstup;
        EXPECT_EQ(najdi(QString::fromUtf8(p.vstup)), p.zaznam);
        EXPECT_EQ(poznamka(QString::fromUtf8(p.vstup)), p.poznamka);
    }
}

TEST(ProfilyKatalog, CatalogueAndEnTable)
{
    const EnTabulka tab = en_tabulka();
    const EnTabulka prazdna;
    struct Pripad2
    {
        const char *vstup;
        const EnTabulka *tab;
        std::optional<section_tuple> zaznam;
        std::optional<QString> poznamka;
    };
    const Pripad2 pripady[] = {
        {"INP 200", nullptr, section_tuple{"IPN200", "I", 200, 90, 7.5, 11.3, 7.5}, {}},
        {"I 200", nullptr, section_tuple{"IPN200", "I", 200, 90, 7.5, 11.3, 7.5}, {}},
        {"I-200", nullptr, section_tuple{"IPN200", "I", 200, 90, 7.5, 11.3, 7.5}, {}},
        {"IPN200", &tab, section_tuple{"IPN200", "I", 200, 90, 7.5, 11.3, 7.5}, {}},
        {"U 400", &tab, section_tuple{"UPN400", "U", 400, 110, 14, 18, 18}, {}},
        {"UNP 65", nullptr, section_tuple{"UPN65", "U", 65, 42, 5.5, 7.5, 7.5}, {}},
        {"U 120", &tab, section_tuple{"UPN120", "U", 120, 55, 7, 9, 9}, {}},
        {"U 120", nullptr, {}, {}},
        {"HE 200 A", &tab, section_tuple{"HEA200", "I", 190, 200, 6.5, 10, 18}, {}},
        {"HE 200 A", nullptr, {}, {}},
        {"HE 200 A", &prazdna, {}, {}},
        {"HE 700 B", nullptr, section_tuple{"HEB700", "I", 700, 300, 17, 32, 27}, {}},
        {"HEM 650", &tab, section_tuple{"HEM650", "I", 668, 305, 21, 40, 27}, {}},
        {"HEA 1000", nullptr, section_tuple{"HEA1000", "I", 990, 300, 16.5, 31, 30}, {}},
        {"HEM 500", nullptr, section_tuple{"HEM500", "I", 524, 306, 21, 40, 27}, {}},
        {"HEAA 100", &tab, section_tuple{"HEAA100", "I", 91, 100, 4.2, 5.5, 12}, {}},
        {"HE 100 AA", &tab, section_tuple{"HEAA100", "I", 91, 100, 4.2, 5.5, 12}, {}},
        {"HEAA 100", nullptr, section_tuple{"HEAA100", "I", 91, 100, 4.2, 5.5, 0}, "profil HEAA100" + R0},
        {"IPE A 200", &tab, section_tuple{"IPEA200", "I", 197, 100, 4.5, 7, 12}, {}},
        {"IPE A 200", nullptr, section_tuple{"IPEA200", "I", 197, 100, 4.5, 7, 0}, "profil IPEA200" + R0},
        {"IPE 200 A", &tab, {}, {}},
        {"UPE 360", &tab, section_tuple{"UPE360", "U", 360, 110, 12, 17, 18}, {}},
        {"254x146x31 UB", nullptr, section_tuple{"UB254X146X31", "I", 251.4, 146.1, 6, 8.6, 7.6}, {}},
        {"UB254x146x31", nullptr, section_tuple{"UB254X146X31", "I", 251.4, 146.1, 6, 8.6, 7.6}, {}},
        {"W 12 x 26", nullptr, section_tuple{"W12X26", "I", 310.388, 164.846, 5.842, 9.652, 0},
         "profil W12X26" + R0},
        {"W12X27", nullptr, {}, {}},
        {"MB 300", nullptr, section_tuple{"ISMB300", "I", 300, 140, 7.5, 12.4, 0}, "profil ISMB300" + R0},
        {"IPE 750x137", nullptr, section_tuple{"IPE750X137", "I", 753, 263, 11.5, 17, 0},
         "profil IPE750X137" + R0},
        {"ISHB150(1)", nullptr, section_tuple{"ISHB150(1)", "I", 150, 150, 5.4, 9, 0},
         "profil ISHB150(1)" + R0},
        {"ISHB150", nullptr, {}, {}},
        {"MC 100", nullptr, section_tuple{"ISMC100", "U", 100, 50, 4.7, 7.5, 0}, "profil ISMC100" + R0},
    };
    for (const auto &p : pripady) {
        const auto [z, pozn] = najdi_s_poznamkou(QString::fromUtf8(p.vstup), p.tab);
        EXPECT_EQ(z, p.zaznam) << p.vstup << " -> "
                               << (z ? s(z->name + " " + z->code + " " + QString::number(z->h) + " " +
                                         QString::number(z->b) + " " + QString::number(z->r))
                                     : "none");
        EXPECT_EQ(pozn, p.poznamka) << p.vstup;
    }
}

TEST(ProfilyKatalog, TellingCatalogueRows)
{
    struct R
    {
        const char *k;
        const char *kod;
        double h, b, tw, tf;
    };
    const R riadky[] = {
        {"IPN80", "I", 80, 42, 3.9, 5.9},
        {"IPN400", "I", 400, 155, 14.4, 21.6},
        {"IPE750X137", "I", 753, 263, 11.5, 17},
        {"HEAA100", "I", 91, 100, 4.2, 5.5},
        {"HEA650", "I", 640, 300, 13.5, 26},
        {"HEM450", "I", 478, 307, 21, 40},
        {"UPE330", "U", 330, 105, 11, 16},
        {"UB254X146X31", "I", 251.4, 146.1, 6, 8.6},
        {"UC356X406X634", "I", 474.6, 424, 47.6, 77},
        {"W12X26", "I", 310.388, 164.846, 5.842, 9.652},
        {"ISMB300", "I", 300, 140, 7.5, 12.4},
        {"ISHB150(1)", "I", 150, 150, 5.4, 9},
        {"ISMC100", "U", 100, 50, 4.7, 7.5},
    };
    const auto &kat = detail::FREECAD();
    ASSERT_EQ(kat.size(), 456u);
    for (const auto &r : riadky) {
        auto it = std::find_if(kat.begin(), kat.end(), [&](const auto &e) { return e.first == r.k; });
        ASSERT_NE(it, kat.end()) << r.k;
        EXPECT_EQ(s(it->second.code), r.kod);
        EXPECT_EQ(it->second.h, r.h) << r.k;
        EXPECT_EQ(it->second.b, r.b) << r.k;
        EXPECT_EQ(it->second.tw, r.tw) << r.k;
        EXPECT_EQ(it->second.tf, r.tf) << r.k;
    }
    // the three web variants of one ISHB size
    EXPECT_EQ(najdi("ISHB150(2)")->tw, 8.4);
    EXPECT_EQ(najdi("ISHB150(3)")->tw, 11.8);
}

TEST(ProfilyKatalog, InchNumbersAndKeys)
{
    EXPECT_EQ(detail::cislo("1-1/2"), 1.5);
    EXPECT_EQ(detail::cislo("3/4"), 0.75);
    EXPECT_EQ(detail::cislo(".280"), 0.28);
    EXPECT_EQ(detail::cislo(",250"), 0.25);
    EXPECT_EQ(detail::cislo("6,625"), 6.625);
    EXPECT_EQ(detail::cislo("1/0"), std::nullopt);
    EXPECT_EQ(s(detail::norm(" l 3 1/2 × 3 1/2 × 1/4 ")), "L3-1/2X3-1/2X1/4");
    EXPECT_EQ(s(detail::kluc_tabulky("HE100AA")), "HEAA100");
    EXPECT_EQ(s(detail::kluc_tabulky("MC100")), "ISMC100");
    EXPECT_EQ(s(detail::kluc_tabulky("XYZ")), "XYZ");
}
