// Profile names, substitutions, the EN table, section data, angle radii,
// special profiles and the accessories filter.
#include "part/dxf_diery.h"
#include "part/polomer_tekla.h"

#include "core/cisla.h"

#include <gtest/gtest.h>

#include <thread>

using namespace dxf_diery;

namespace {

struct CistaTabulkaZamien : ::testing::Test
{
    void SetUp() override { ZAMENY().vycisti(); }
    void TearDown() override { ZAMENY().vycisti(); }
};

} // namespace

TEST(DstvNameEn, Spellings)
{
    struct P
    {
        QString vstup, nazov, kod;
    };
    const std::vector<P> pripady{
        {"HEA 120", "HEA120", "I"},
        {"hea120", "HEA120", "I"},
        {" HEA 120 ", "HEA120", "I"},
        {"IPB 300", "HEB300", "I"},
        {"IPBl 300", "HEA300", "I"},
        {"IPBv 300", "HEM300", "I"},
        {"U 120", "UPN120", "U"},
        {"UNP120", "UPN120", "U"},
        {"UPE 200", "UPE200", "U"},
        {"U-Profil 120", "UPN120", "U"},
        {"I-Profil IPE 200", "IPE200", "I"},
        {"I-Stahl IPE 200", "IPE200", "I"},
        {"U-Profile UPE200", "UPE200", "U"},
        {"U 100x50x5", "U100x50x5", "U"},
        {"L 100x8", "L100x8", "L"},
        {"L 120x80x8", "L120x80x8", "L"},
        {"L-Stahl 50*50*5,5", "L50x50x5,5", "L"},
        {"L-Profil 100x10", "L100x10", "L"},
        {"100x100x10", "L100x100x10", "L"},
        {"100x100x30", "100X100X30", "?"},
        {"100/100/10", "100/100/10", "?"},
        {"FLAT 100x10", "FLAT100*10", "B"},
        {"PLT 10x200", "PLT10*200", "B"},
        {"FL 100x10x2000", "FL100x10", "B"},
        {"BL10*200", "PL10x200", "B"},
        {"PL 10x200", "PL10x200", "B"},
        {"PL10*200", "PL10x200", "B"},
        {"SHS 100x5", "SHS100x5", "M"},
        {"HQ 100x100x5", "SHS100x5", "M"},
        {"RHS 100x100x5", "SHS100x5", "M"},
        {"RHS 120x80x5", "RHS120x80x5", "M"},
        {"QRO 80x4", "SHS80x4", "M"},
        {"SHS 100x100x5x6000", "SHS100x5", "M"},
        {"ROHR 48,3x3,2", "CHS48,3x3,2", "RO"},
        {QString::fromUtf8("ø48.3x3.2"), "CHS48.3x3.2", "RO"},
        {QString::fromUtf8("⌀48.3x3.2"), "CHS48.3x3.2", "RO"},
        {"%%c48.3x3.2", "CHS48.3x3.2", "RO"},
        {QString::fromUtf8("Ø 20x10"), QString::fromUtf8("Ø20X10"), "?"},
        {"RD 20", "RD20", "RU"},
        {"RND20", "RD20", "RU"},
        {"D20", "RD20", "RU"},
        {"IPE 999", "IPE999", "I"},
        {"HE 200 A", "HE200A", "?"},
        {"W8x31", "W8X31", "?"},
        {"IPN 200", "IPN200", "?"},
        {"Foo 12", "FOO12", "?"},
        {"", "", "?"},
        {"HEA120\n", "HEA120", "I"},   // one final line break is accepted by an end anchor
        {"HEA\t120", "HEA\t120", "?"}, // only blanks are removed
    };
    for (const P &p : pripady)
        EXPECT_EQ(_dstv_name_en(p.vstup), (Meno{p.nazov, p.kod})) << p.vstup.toStdString();
}

TEST_F(CistaTabulkaZamien, KeyAndSubstitution)
{
    EXPECT_EQ(kluc_zameny(QString("  hea   120 ")), "HEA 120");
    EXPECT_EQ(kluc_zameny(QString::fromUtf8("hea\u00a0\t120")), "HEA 120");
    EXPECT_EQ(kluc_zameny(std::nullopt), "");
    EXPECT_EQ(_zamena("HEA 120"), "HEA 120");

    ZAMENY().nastav(kluc_zameny(QString("HEA 120")), "HEB120");
    EXPECT_EQ(_dstv_name("hea 120"), (Meno{"HEB120", "I"}));
    EXPECT_EQ(_dstv_name("  HEA  120"), (Meno{"HEB120", "I"}));
    EXPECT_EQ(_dstv_name("HEA120"), (Meno{"HEA120", "I"})); // own key, not substituted
    EXPECT_EQ(_zamena("IPE 200"), "IPE 200");

    ZAMENY().odstran("HEA 120");
    EXPECT_EQ(_dstv_name("hea 120"), (Meno{"HEA120", "I"}));

    // Start-up merges the stored table; a merged key replaces an existing one.
    ZAMENY().nastav("IPE 200", "IPE220");
    ZAMENY().zluc({{"IPE 200", "IPE240"}, {"U 7", "UPN80"}});
    EXPECT_EQ(ZAMENY().kopia(), (QMap<QString, QString>{{"IPE 200", "IPE240"}, {"U 7", "UPN80"}}));
    EXPECT_EQ(_dstv_name("u 7"), (Meno{"UPN80", "U"}));
}

TEST_F(CistaTabulkaZamien, ConcurrentReadersAndWriter)
{
    std::atomic<bool> koniec{false};
    std::thread pisar([&] {
        for (int i = 0; i < 2000; ++i) {
            ZAMENY().nastav("X" + QString::number(i % 50), "HEB" + QString::number(100 + 20 * (i % 3)));
            if (i % 7 == 0)
                ZAMENY().odstran("X" + QString::number(i % 50));
        }
        koniec = true;
    });
    int najdene = 0;
    while (!koniec)
        for (int i = 0; i < 50; ++i)
            if (_dstv_name("x" + QString::number(i)).kod == u"I")
                ++najdene;
    pisar.join();
    (void)najdene;
    // The last writes of key X1 left HEB120 (i = 1951).
    EXPECT_EQ(_dstv_name("x1"), (Meno{"HEB120", "I"}));
}

TEST(PlochyAHmotnost, FacesAndWeightByFormula)
{
    EXPECT_EQ(_plochy("I"), "vou");
    EXPECT_EQ(_plochy("U"), "vou");
    EXPECT_EQ(_plochy("L"), "vu");
    EXPECT_EQ(_plochy("M"), "vouh");
    EXPECT_EQ(_plochy("B"), "v");
    EXPECT_EQ(_plochy("RO"), "v");
    EXPECT_EQ(_plochy("RU"), "v");
    EXPECT_EQ(_plochy("SO"), "vou");
    EXPECT_EQ(_plochy("?"), "vou");

    EXPECT_DOUBLE_EQ(hmotnost_m("B", 200, 0, 10, 0), 15.7);
    EXPECT_DOUBLE_EQ(hmotnost_m("L", 60, 60, 0, 6), (60 + 60 - 6) * 6 * 0.00785);
    EXPECT_DOUBLE_EQ(hmotnost_m("I", 10, 100, 5, 8), 2 * 100 * 8 * 0.00785); // no web
    EXPECT_DOUBLE_EQ(hmotnost_m("I", 200, 100, 5.6, 8.5), (2 * 100 * 8.5 + (200 - 17) * 5.6) * 0.00785);
    EXPECT_DOUBLE_EQ(hmotnost_m("M", 100, 100, 5, 5), (400 - 20) * 5 * 0.00785);
    EXPECT_DOUBLE_EQ(hmotnost_m("RU", 20, 20, 0, 0), M_PI * 400 / 4 * 0.00785);
    EXPECT_DOUBLE_EQ(hmotnost_m("RO", 48.3, 48.3, 3.2, 3.2), M_PI * 45.1 * 3.2 * 0.00785);
    EXPECT_EQ(hmotnost_m("SO", 25, 41, 1, 1), 0.0);
}

TEST(Prierez, FromTheNameAlone)
{
    struct P
    {
        QString vstup;
        std::optional<Prierez> ocak;
    };
    const std::vector<P> pripady{
        {"U100x50x5", Prierez{"U100x50x5", "U", 100, 50, 5, 5, 7.5}},
        {"U 100x50x5,5", Prierez{"U100x50x5,5", "U", 100, 50, 5.5, 5.5, 8.2}}, // 8.25 -> 8.2 half-even
        {"L50x30", std::nullopt},
        {"PL10x200", Prierez{"PL10x200", "B", 200, 10, 10, 10, 0}},
        {"FL100x10", Prierez{"FL100x10", "B", 100, 10, 10, 10, 0}},
        {"FLAT10*100", Prierez{"FLAT10*100", "B", 100, 10, 10, 10, 0}},
        {"SHS100x5", Prierez{"SHS100x5", "M", 100, 100, 5, 5, 10.0}},
        {"SHS 100x5 EN 10210", Prierez{"SHS100x5", "M", 100, 100, 5, 5, 7.5}},
        {"RHS200x100x6", Prierez{"RHS200x100x6", "M", 200, 100, 6, 6, 12.0}},
        {"RD20", Prierez{"RD20", "RU", 20, 20, 0, 0, 10.0}},
        {"CHS48.3x4", Prierez{"CHS48.3x4", "RO", 48.3, 48.3, 4, 4, 0}},
        {"ROHR 48,3x3,2", Prierez{"CHS48,3x3,2", "RO", 48.3, 48.3, 3.2, 3.2, 0}},
    };
    for (const P &p : pripady)
        EXPECT_EQ(prierez(p.vstup), p.ocak) << p.vstup.toStdString();
}

TEST(PolomerTekla, Table)
{
    EXPECT_EQ(polomer_tekla::TEKLA_POLOMER().size(), 5u);
    EXPECT_EQ(polomer_tekla::polomer(75, 75, 8), 10.0);
    EXPECT_EQ(polomer_tekla::polomer(75, 75, 8.04), 10.0);
    EXPECT_EQ(polomer_tekla::polomer(30, 60, 6), 6.0);
    EXPECT_EQ(polomer_tekla::polomer(75, 150, 9), 10.5);
    EXPECT_EQ(polomer_tekla::polomer(75, 75, 6), std::nullopt);
}

namespace {

int volania_katalogu = 0;
// A stand-in angle catalogue: L60x6 with r1 8, L75x50x5 without radii.
std::optional<detail::UholnikKatalog> skusobny_katalog(double a, double b, double t)
{
    ++volania_katalogu;
    if (a == 60 && b == 60 && t == 6)
        return detail::UholnikKatalog{8.0, 4.0, 691.0};
    if (a == 75 && b == 50 && t == 5)
        return detail::UholnikKatalog{std::nullopt, std::nullopt, std::nullopt};
    return std::nullopt;
}

struct SKatalogomUholnikov : CistaTabulkaZamien
{
    void SetUp() override
    {
        CistaTabulkaZamien::SetUp();
        detail::nastav_katalog_uholnika(&skusobny_katalog);
        volania_katalogu = 0;
    }
    void TearDown() override
    {
        detail::nastav_katalog_uholnika(nullptr);
        CistaTabulkaZamien::TearDown();
    }
};

} // namespace

TEST_F(SKatalogomUholnikov, RadiusBySource)
{
    EXPECT_EQ(polomer_uholnika(75, 75, 8), (Polomer{10.0, "tekla"}));
    EXPECT_EQ(polomer_uholnika(60, 30, 6), (Polomer{6.0, "tekla"}));
    EXPECT_EQ(polomer_uholnika(30, 60, 6), (Polomer{6.0, "tekla"}));
    EXPECT_EQ(polomer_uholnika(150, 75, 9), (Polomer{10.5, "tekla"}));
    EXPECT_EQ(polomer_uholnika(60, 60, 6), (Polomer{8.0, "katalog"}));
    EXPECT_EQ(polomer_uholnika(75, 50, 5), (Polomer{7.5, "nahrada_katalog"}));
    EXPECT_EQ(polomer_uholnika(140, 100, 2), (Polomer{3.0, "nahrada"}));
    // The cache answers a repeated size without asking the catalogue again.
    const int pred = volania_katalogu;
    EXPECT_EQ(polomer_uholnika(60, 60, 6), (Polomer{8.0, "katalog"}));
    EXPECT_EQ(volania_katalogu, pred);

    EXPECT_EQ(prierez("L60x6"), (Prierez{"L60x6", "L", 60, 60, 6, 6, 8.0}));
    EXPECT_EQ(prierez("L80x40x6"), (Prierez{"L80x40x6", "L", 80, 40, 6, 6, 9.0}));
}

TEST_F(SKatalogomUholnikov, HicadRadiusAndNote)
{
    Vysledok r("1", 1, "L60x6", 100);
    r.h = r.b = 60;
    r.tf = r.tw = 6;
    r.r = 8;
    r.kod = "L";
    polomer_podla_zdroja(r);
    EXPECT_EQ(r.r, 9.0); // catalogue radius replaced by 1.5 t

    Vysledok t = r;
    t.h = t.b = 75;
    t.tf = t.tw = 8;
    t.r = 10;
    polomer_podla_zdroja(t); // Tekla's table radius is switched as well
    EXPECT_EQ(t.r, 12.0);

    Vysledok s = r;
    s.r = 8;
    s.kontrola << "ručne";
    polomer_podla_zdroja(s);
    EXPECT_EQ(s.r, 8.0);
    s.kontrola.clear();
    s.tf = 0;
    polomer_podla_zdroja(s);
    EXPECT_EQ(s.r, 8.0);
    Vysledok n = r;
    n.h = 140, n.b = 100, n.tf = 2, n.r = 3.0;
    polomer_podla_zdroja(n);
    EXPECT_EQ(n.r, 3.0);

    EXPECT_EQ(
        poznamka_polomera("L75x50x5"),
        QString::fromUtf8("polomer zaoblenia 7.5 v hlavičke NC1 je náhrada 1,5·t — uholník L75x50x5 nie je v "
                          "katalógu EN 10056-1 s polomermi (Tekla by písala katalógový r1)"));
    EXPECT_EQ(poznamka_polomera("L60x6"), "");
    EXPECT_EQ(poznamka_polomera("L75x75x8"), "");
    EXPECT_EQ(poznamka_polomera("L140x100x2"), "");
    EXPECT_EQ(poznamka_polomera("Foo"), "");
    EXPECT_EQ(poznamka_polomera("PL10x200"), "");
}

TEST(PolomerUholnika, WithoutCatalogueFallsBackAndCacheIsShared)
{
    detail::nastav_katalog_uholnika(nullptr);
    EXPECT_EQ(polomer_uholnika(60, 60, 6), (Polomer{9.0, "nahrada"}));
    std::vector<std::thread> vlakna;
    std::atomic<int> chyby{0};
    for (int v = 0; v < 4; ++v)
        vlakna.emplace_back([&, v] {
            for (int i = 0; i < 5000; ++i) {
                const double t = 2 + (i + v) % 300 * 0.1;
                if (polomer_uholnika(100, 100, t).r != cisla::zaokruhli(1.5 * t, 1))
                    ++chyby;
            }
        });
    for (auto &t : vlakna)
        t.join();
    EXPECT_EQ(chyby.load(), 0);
}

TEST(KatalogLSP, LookUp)
{
    const KatalogProfil *k = katalog(QString("LSP 25"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kod, "SO");
    EXPECT_EQ(k->kgm, 1.627);
    EXPECT_EQ(katalog(QString("lsp_25")), k);
    EXPECT_EQ(katalog(QString("LSP25")), k);
    ASSERT_NE(katalog(QString("LSP35")), nullptr);
    EXPECT_EQ(katalog(QString("LSP35"))->kod, "I");
    EXPECT_EQ(katalog(QString("LSP 30")), nullptr);
    EXPECT_EQ(katalog(std::nullopt), nullptr);
    EXPECT_EQ(TEKLA_KATALOG().size(), 2u);
    EXPECT_EQ(TEKLA_KATALOG()[1].second.ak.size(), 5u);
}

TEST_F(CistaTabulkaZamien, Accessories)
{
    for (const char *t : {"Reťaz", "Hadica", "Kolienko", "Zámok dverí", "Oceľové lano", "LOCKS", "2x HINGE"})
        EXPECT_TRUE(je_prislusenstvo(QString::fromUtf8(t))) << t;
    for (const char *t : {"HEB200", "FLOCK", "", "LSP 25"})
        EXPECT_FALSE(je_prislusenstvo(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(je_prislusenstvo(std::nullopt));
    // A substituted profile text with section data is no accessory.
    ZAMENY().nastav(kluc_zameny(QString("Reťaz")), "PL10x200");
    EXPECT_FALSE(je_prislusenstvo(QString::fromUtf8("Reťaz")));
}

TEST(Vyradene, Sentences)
{
    Vysledok r("1", 1, "Hadica", 0);
    EXPECT_FALSE(vyradene(r));
    r.kontrola << VYRADENE + " (Hadica)";
    EXPECT_TRUE(vyradene(r));
    Vysledok k("2", 1, "CHS48.3x3.2", 0);
    k.kontrola << VYRADENE_KOLIENKO + " 15°" << VYRADENE_KOLIENKO + " 30°";
    EXPECT_TRUE(vyradene(k));
    r.kontrola << "iná veta";
    EXPECT_FALSE(vyradene(r));
}

TEST(TabulkaEN, RowsOfTheSixSeries)
{
    const TabulkaEN &t = TAB_();
    std::map<QString, std::size_t> pocty;
    std::size_t spolu = 0;
    for (const auto &[s, v] : t) {
        pocty[s] = v.size();
        spolu += v.size();
    }
    EXPECT_EQ(spolu, 94u);
    EXPECT_EQ(pocty, (std::map<QString, std::size_t>{
                         {"IPE", 18}, {"HEA", 19}, {"HEB", 19}, {"HEM", 15}, {"UPN", 12}, {"UPE", 11}}));
    EXPECT_EQ(_tab("IPE200"), (RiadokTab{200, 100, 5.6, 8.5, 12}));
    EXPECT_EQ(_tab("HEA450"), (RiadokTab{440, 300, 11.5, 21, 27}));
    EXPECT_EQ(_tab("UPE80"), (RiadokTab{80, 50, 4, 7, 10}));
    EXPECT_EQ(_tab("HEM320"), (RiadokTab{359, 309, 21, 40, 27}));
    EXPECT_EQ(_tab("UPN300"), (RiadokTab{300, 100, 10, 16, 16}));
    for (const char *n : {"HEA 200", "IPE200A", "hea200", "HEM500", "UPN320", "HEA650", "IPE750", "IPE200\n"})
        EXPECT_EQ(_tab(n), std::nullopt) << n;
}

TEST(Prierez, FromTheEnTable)
{
    EXPECT_EQ(prierez("IPE200"), (Prierez{"IPE200", "I", 200, 100, 5.6, 8.5, 12}));
    EXPECT_EQ(prierez("HEA450"), (Prierez{"HEA450", "I", 440, 300, 11.5, 21, 27}));
    EXPECT_EQ(prierez("UPN100"), (Prierez{"UPN100", "U", 100, 50, 6, 8.5, 8.5}));
    EXPECT_EQ(prierez("IPBl 300"), (Prierez{"HEA300", "I", 290, 300, 8.5, 14, 27}));
}

TEST_F(CistaTabulkaZamien, PrierezAppliesTheSubstitutionFirst)
{
    ZAMENY().nastav(kluc_zameny(QString("Nosník 7")), "HEB300");
    EXPECT_EQ(prierez(QString::fromUtf8("nosník  7")), (Prierez{"HEB300", "I", 300, 300, 11, 19, 27}));
}

TEST_F(CistaTabulkaZamien, NamesOutsideTheGrammarFromTheCatalogue)
{
    EXPECT_EQ(_dstv_name("HE 200 A"), (Meno{"HEA200", "I"})); // answered from the EN table
    EXPECT_EQ(_dstv_name("IPN 200"), (Meno{"IPN200", "I"}));
    EXPECT_EQ(_dstv_name("W8x31").kod, "I");
    EXPECT_EQ(_dstv_name("Foo 12"), (Meno{"FOO12", "?"}));
    EXPECT_EQ(_dstv_name(""), (Meno{"", "?"}));
    // The grammar's answer stands whenever it knows the name.
    EXPECT_EQ(_dstv_name("IPE 999"), (Meno{"IPE999", "I"}));

    EXPECT_EQ(prierez("HE 200 A"), (Prierez{"HEA200", "I", 190, 200, 6.5, 10, 18}));
    const auto hem = prierez("HEM500"); // not in the EN table: the catalogue's row
    ASSERT_TRUE(hem.has_value());
    EXPECT_EQ(hem->nazov, "HEM500");
    EXPECT_EQ(hem->kod, "I");
    EXPECT_EQ(prierez("IPE999"), std::nullopt);
    EXPECT_EQ(prierez("Foo 12"), std::nullopt);
}

TEST(KatalogMien, SortedUniqueNames)
{
    const QStringList m = katalog_mien();
    QStringList bez = m;
    bez.removeDuplicates();
    EXPECT_EQ(bez.size(), m.size());
    EXPECT_EQ(m.size(), 94 + 456 + 6);
    auto poz = [&](const char *n) {
        const int i = m.indexOf(n);
        EXPECT_GE(i, 0) << n;
        return i;
    };
    EXPECT_LT(poz("HEA100"), poz("HEA120"));
    EXPECT_LT(poz("HEA120"), poz("HEA1000"));
    EXPECT_LT(poz("HEA1000"), poz("HEAA100"));
    EXPECT_LT(poz("HEAA100"), poz("HEB100"));
    EXPECT_LT(poz("ISHB150(1)"), poz("ISHB150(2)"));
    EXPECT_LT(poz("UPN50"), poz("UPN80"));
    EXPECT_LT(poz("IPE80"), poz("IPE100"));
    for (const QString &n : m)
        EXPECT_TRUE(n.front() >= 'A' && n.front() <= 'Z') << n.toStdString();
}
