#include "readers/tekla/tekla_modul.h"

#include "dxf/entities/entities_basic.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;

TEST(TeklaNazov, BlockNameGrammar)
{
    struct Pripad
    {
        const char *meno;
        bool zhoda;
        const char *pohlad;
    };
    const Pripad pripady[] = {
        {"Part-12-345 - 2", true, "2"},
        {"Part-12-345", true, ""},
        {"StraightDimension-1-77 - 14", true, "14"},
        {"PART-12-345 - 2x", false, ""},
        {"Part-ab-345 - 2", false, ""},
        {"Part-12-345 -2", false, ""},
        {"Part-12-345 - 2 ", false, ""},
        {"Part2-12-345 - 2", false, ""},
        {"workshop_part_list-1-2", false, ""},
    };
    for (const Pripad &p : pripady) {
        const auto m = NAZOV().match(QString::fromUtf8(p.meno));
        EXPECT_EQ(m.hasMatch(), p.zhoda) << p.meno;
        if (p.zhoda) {
            EXPECT_EQ(m.captured(4), QString::fromUtf8(p.pohlad)) << p.meno;
        }
    }
}

TEST(TeklaNazov, RecognitionLooksOnlyAtModelSpaceInserts)
{
    EXPECT_TRUE(je_tekla(*nacitaj_vykres("tekla_nosnik.dxf")));
    EXPECT_TRUE(je_tekla(*nacitaj_vykres("tekla_skryte_bez_pohladu.dxf")));
    // a Part block only nested in another block and only on a paper-space layout
    EXPECT_FALSE(je_tekla(*nacitaj_vykres("tekla_skryte.dxf")));
    EXPECT_FALSE(je_tekla(*nacitaj_vykres("tekla_koty.dxf")));
}

TEST(TeklaVzory, NumbersAndScrewWords)
{
    for (const char *t : {"125", "12,5", "12.5"})
        EXPECT_TRUE(NUM_().match(QString::fromUtf8(t)).hasMatch()) << t;
    for (const char *t : {"12.", ".5", "12,5,0", "Ø12"})
        EXPECT_FALSE(NUM_().match(QString::fromUtf8(t)).hasMatch()) << t;

    struct Pripad
    {
        const char *text;
        const char *m; // "" none
    };
    for (const Pripad &p :
         {Pripad{"TAP M16", "16"}, Pripad{"M_6", "6"}, Pripad{"HM16", ""}, Pripad{"M 12,5", "12,5"}}) {
        const auto m = M_ROZMER_().match(QString::fromUtf8(p.text));
        EXPECT_EQ(m.hasMatch() ? m.captured(1) : QString(), QString::fromUtf8(p.m)) << p.text;
    }
    EXPECT_TRUE(ZAHLBENIE_TEXT_().match(QStringLiteral("ZAHĹBENIE 90°")).hasMatch());
    EXPECT_TRUE(ZAHLBENIE_TEXT_().match(QStringLiteral("Senkung")).hasMatch());
    EXPECT_FALSE(ZAHLBENIE_TEXT_().match(QStringLiteral("csko")).hasMatch());
    EXPECT_TRUE(ZAVIT_TEXT_().match(QStringLiteral("Tapped M12")).hasMatch());
    EXPECT_FALSE(ZAVIT_TEXT_().match(QStringLiteral("tape")).hasMatch());
    EXPECT_EQ(VELKOST_ZA_NORMOU_().match(QStringLiteral(" – ST 4,8 x 19")).captured(1),
              QStringLiteral("4,8"));
}

TEST(TeklaVzory, CountersunkStandards)
{
    struct Pripad
    {
        const char *text;
        const char *norma; // "" none
    };
    const Pripad pripady[] = {
        {"DIN ISO 10642 M16x40", "ISO 10642"},
        {"din 7504 p 5,5x25", "DIN 7504 P"},
        {"DIN 7991 A", "DIN 7991"},
        {"DIN 7504", ""},
        {"DIN 7504 - ISO 10642", "ISO 10642"},
        {"DIN 933 M16", ""},
    };
    for (const Pripad &p : pripady) {
        const auto n = zapustna_norma(QString::fromUtf8(p.text));
        EXPECT_EQ(n ? n->nazov : QString(), QString::fromUtf8(p.norma)) << p.text;
    }
}

TEST(TeklaVzory, ColumnNamesAndTables)
{
    EXPECT_EQ(STLPCE_().size(), 39u);
    EXPECT_EQ(rola_stlpca(QStringLiteral("LENGHT")), QStringLiteral("LENGTH"));
    EXPECT_EQ(rola_stlpca(QStringLiteral("DĹŽKA")), QStringLiteral("LENGTH"));
    EXPECT_EQ(rola_stlpca(QStringLiteral("NO.")), QStringLiteral("QUANTITY"));
    EXPECT_FALSE(rola_stlpca(QStringLiteral("LENGTH [MM]")));
    EXPECT_TRUE(je_std_mierka(12.5));
    EXPECT_FALSE(je_std_mierka(22.0));
}

TEST(TeklaBloky, WalkExpandsNestedBlocksInOrderWithoutTransforms)
{
    const auto doc = nacitaj_vykres("tekla_koty.dxf");
    QStringList typy;
    double x_konca = 0.0;
    _ents(*doc, QStringLiteral("K-vnorena"), [&](const dxf::Entity &e) {
        typy << e.dxftype();
        if (e.dxftype() == u"LINE" && typy.size() == 1)
            x_konca = static_cast<const dxf::Line &>(e).end.x;
        return true;
    });
    EXPECT_EQ(typy, (QStringList{"LINE", "LINE", "LINE", "TEXT"}));
    EXPECT_DOUBLE_EQ(x_konca, 100.0); // as stored in the inner block, not moved by the INSERT

    int videne = 0;
    const bool dokoncene = _ents(*doc, QStringLiteral("K-vnorena"), [&](const dxf::Entity &) {
        ++videne;
        return false;
    });
    EXPECT_FALSE(dokoncene);
    EXPECT_EQ(videne, 1);

    const auto t = _texty(*doc, QStringLiteral("K-medzera"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].t, QStringLiteral("1 250"));
}

TEST(TeklaBloky, BadBlocksAreNamedFailuresNotCrashes)
{
    const auto doc = nacitaj_vykres("tekla_zle_bloky.dxf");
    struct Pripad
    {
        const char *blok;
        const char *cast_spravy;
    };
    for (const Pripad &p : {Pripad{"Slucka_A", "obsahuje sám seba"}, Pripad{"Hlboky_0", "hlbšie než 16"},
                            Pripad{"Nic_tu", "chýba definícia"}}) {
        try {
            ents_zoznam(*doc, QString::fromUtf8(p.blok));
            ADD_FAILURE() << p.blok;
        } catch (const ChybaBloku &e) {
            EXPECT_TRUE(e.sprava().contains(QString::fromUtf8(p.cast_spravy))) << e.what();
        }
    }
    // fifteen levels below are within the limit
    EXPECT_EQ(ents_zoznam(*doc, QStringLiteral("Hlboky_3")).size(), 15u);
}

TEST(TeklaBloky, EveryExpansionCountsAgainstTheBudget)
{
    const auto doc = nacitaj_vykres("tekla_zle_bloky.dxf");
    dxf_poistka::Rozpocet maly(QStringLiteral("x.dxf"), 10);
    EXPECT_THROW(ents_zoznam(*doc, QStringLiteral("Hlboky_8"), &maly), dxf_poistka::ChybaZlozitosti);
    dxf_poistka::Rozpocet dost(QStringLiteral("x.dxf"), 100);
    EXPECT_NO_THROW(ents_zoznam(*doc, QStringLiteral("Hlboky_8"), &dost));
    EXPECT_EQ(dost.pocet, 10 + 9); // ten lines delivered, nine INSERTs expanded
}

TEST(TeklaBloky, BlockTextsAreReadOncePerDocument)
{
    auto doc = nacitaj_vykres("tekla_koty.dxf");
    dxf_poistka::Rozpocet r;
    const auto a = texty_bloku(*doc, QStringLiteral("K-hor"), &r);
    const auto pocet = r.pocet;
    const auto b = texty_bloku(*doc, QStringLiteral("K-hor"), &r);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r.pocet, pocet);
}

TEST(TeklaBloky, TextsAreStrippedAndMtextIsPlain)
{
    const auto doc = nacitaj_vykres("tekla_koty.dxf");
    const auto t = _texty(*doc, QStringLiteral("K-mtext"));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (BlokText{QStringLiteral("42"), 1.0, 2.0}));
    EXPECT_EQ(t[1], (BlokText{QStringLiteral("SLOVO"), 3.0, 4.0}));
    EXPECT_EQ(t[2].t, QString());
}
