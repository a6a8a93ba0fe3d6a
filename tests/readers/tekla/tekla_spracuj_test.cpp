#include "readers/tekla/tekla_spracuj.h"

#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;
using dxf_diery::Vysledok;

namespace {

// An engine that records what it is given.
struct Zaznam
{
    QString pozicia;
    QStringList pohlady;
    std::optional<double> mierka;
};

StrojDielov zapisovac(std::vector<Zaznam> &zaznamy)
{
    StrojDielov s;
    s.spracuj_diel = [&zaznamy](Vysledok &r, std::vector<TPohladPtr> &vs, std::optional<double> mierka) {
        Zaznam z{r.pozicia, {}, mierka};
        for (const auto &v : vs)
            z.pohlady << v->vid;
        zaznamy.push_back(z);
        r.info << QStringLiteral("stroj");
    };
    return s;
}

std::vector<Vysledok> citaj(const char *meno, const StrojDielov &s = {})
{
    auto doc = nacitaj_vykres(meno);
    dxf_poistka::Rozpocet r(QString::fromUtf8(meno));
    return spracuj_dokument(*doc, s, r);
}

const Vysledok *najdi(const std::vector<Vysledok> &out, const char *poz)
{
    for (const Vysledok &r : out)
        if (r.pozicia == QString::fromUtf8(poz))
            return &r;
    return nullptr;
}

} // namespace

TEST(TeklaCitac, BeamSheetTakesCountTitleAndListsInTheirOrder)
{
    std::vector<Zaznam> z;
    const auto out = citaj("tekla_nosnik.dxf", zapisovac(z));
    ASSERT_EQ(out.size(), 1u);
    const Vysledok &r = out[0];
    EXPECT_EQ(r.pozicia, QStringLiteral("1001"));
    EXPECT_EQ(r.pocet, 4); // the title's count before the list's 2
    EXPECT_EQ(r.profil, QStringLiteral("HEA200"));
    EXPECT_DOUBLE_EQ(r.dlzka, 2400.0);
    EXPECT_EQ(r.dlzka_popis, 2400.0);
    EXPECT_EQ(r.akost, QStringLiteral("S355"));
    EXPECT_EQ(r.zdroj, QStringLiteral("Tekla"));
    EXPECT_EQ(r.kod, QStringLiteral("I"));
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join('|').toStdString();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].pohlady, (QStringList{"1", "3"})); // the end view joined under the title
    EXPECT_EQ(z[0].mierka, 10.0);
}

TEST(TeklaCitac, WithoutAnEngineThePartSaysSo)
{
    const auto out = citaj("tekla_nosnik.dxf");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kontrola, QStringList{BEZ_STROJA});
}

TEST(TeklaCitac, AssemblySheetPositions)
{
    std::vector<Zaznam> z;
    const auto out = citaj("tekla_zostava.dxf", zapisovac(z));
    QStringList poradie;
    for (const Vysledok &r : out)
        poradie << r.pozicia;
    // detailed positions first (in view order), then list rows without a detail
    EXPECT_EQ(poradie, (QStringList{"w1", "n1", "a1", "k1", "p1", "q1"}));

    const Vysledok &w = *najdi(out, "w1");
    EXPECT_EQ(w.kod, QStringLiteral("RO"));
    EXPECT_EQ(w.pocet, 4);
    EXPECT_EQ(w.varovania.size(), 1u);

    const Vysledok &n = *najdi(out, "n1");
    EXPECT_EQ(n.kod, QStringLiteral("RU"));
    EXPECT_DOUBLE_EQ(n.h, 24.0);
    EXPECT_EQ(n.pocet, 2);
    EXPECT_EQ(n.akost, QStringLiteral("8.8"));
    EXPECT_EQ(n.info, QStringList{QStringLiteral(
                          "matica M16 — nakupovaný diel; NC1 ako Tekla (guľatina Ø24 × 8), na pílu nie")});

    const Vysledok &a = *najdi(out, "a1");
    EXPECT_EQ(a.kod, QStringLiteral("RU"));
    EXPECT_DOUBLE_EQ(a.r, 10.0);
    EXPECT_EQ(a.varovania,
              QStringList{QStringLiteral("kotva M20 — závitová tyč; NC1 ako Tekla (guľatina Ø20 × 500)")});

    const Vysledok &k = *najdi(out, "k1");
    EXPECT_EQ(k.kod, QStringLiteral("I"));
    EXPECT_EQ(k.pocet, 6);
    ASSERT_EQ(k.info.size(), 1u);
    EXPECT_TRUE(k.info[0].startsWith(QStringLiteral("LSP35: rebríková priečka (DIN 24532)")))
        << k.info[0].toStdString();

    const Vysledok &p = *najdi(out, "p1");
    EXPECT_EQ(p.montaz_pohlady, QStringList{QStringLiteral("5")});
    EXPECT_EQ(p.kontrola,
              QStringList{QStringLiteral("položka kusovníka bez vlastného detailu vo výkrese — v montážnom "
                                         "pohľade 5 mierka pohľadu nezistená, ručne")});

    const Vysledok &q = *najdi(out, "q1");
    EXPECT_EQ(q.pocet, 1);
    EXPECT_DOUBLE_EQ(q.dlzka, 0.0);
    ASSERT_FALSE(q.kontrola.isEmpty());
    EXPECT_TRUE(q.kontrola[0].contains(QStringLiteral("„2,5“"))) << q.kontrola[0].toStdString();

    // only the anchor rod goes to the engine (nuts, washers and catalogue parts do not)
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].pozicia, QStringLiteral("a1"));
}

TEST(TeklaCitac, PlateOfAnAssemblyViewGoesToTheEngineWithItsCutOutView)
{
    std::vector<Zaznam> z;
    StrojDielov s = zapisovac(z);
    s.mierka_pohladu = [](const TPohlad &, std::optional<double>) { return std::optional<double>(10.0); };
    const auto out = citaj("tekla_zostava.dxf", s);
    const Vysledok &p = *najdi(out, "p1");
    EXPECT_TRUE(p.kontrola.isEmpty());
    EXPECT_EQ(p.varovania,
              QStringList{QStringLiteral("plech bez vlastného detailu — tvar z montážneho pohľadu 5 "
                                         "(presná kresba, bez kót) — overiť")});
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].pozicia, QStringLiteral("p1"));
}

TEST(TeklaCitac, OneBadPositionDoesNotLoseTheDrawing)
{
    const auto out = citaj("tekla_zle_bloky.dxf");
    ASSERT_EQ(out.size(), 3u);
    const Vysledok &a = *najdi(out, "5");
    ASSERT_FALSE(a.kontrola.isEmpty());
    EXPECT_TRUE(a.kontrola[0].startsWith(QStringLiteral("pohľad 1: blok Part-")))
        << a.kontrola[0].toStdString();
    EXPECT_TRUE(a.kontrola[0].contains(QStringLiteral("chýba definícia bloku „Nic_tu“")));
    const Vysledok &b = *najdi(out, "6");
    EXPECT_TRUE(b.kontrola[0].contains(QStringLiteral("obsahuje sám seba"))) << b.kontrola[0].toStdString();
    const Vysledok &c = *najdi(out, "7");
    EXPECT_EQ(c.kontrola, QStringList{BEZ_STROJA});
}

TEST(TeklaCitac, WholeCounts)
{
    struct Pripad
    {
        const char *text;
        std::optional<qint64> pocet;
    };
    for (const Pripad &p : {Pripad{"3", 3}, Pripad{" 12 ", 12}, Pripad{"2,5", std::nullopt},
                            Pripad{"2.0", std::nullopt}, Pripad{"", std::nullopt}, Pripad{"x", std::nullopt}})
        EXPECT_EQ(detail::cely_pocet(QString::fromUtf8(p.text)), p.pocet) << p.text;
}

TEST(TeklaCitac, FiftyPartSheet)
{
    auto doc = nacitaj_vykres("tekla_50.dxf");
    std::vector<Zaznam> z;
    dxf_poistka::Rozpocet r(QStringLiteral("tekla_50.dxf"));
    const auto out = spracuj_dokument(*doc, zapisovac(z), r);
    ASSERT_EQ(out.size(), 50u);
    for (const Vysledok &v : out) {
        EXPECT_EQ(v.pocet, 2) << v.pozicia.toStdString(); // the title's count
        EXPECT_DOUBLE_EQ(v.dlzka, 6000.0);
    }
    ASSERT_EQ(z.size(), 50u);
    EXPECT_EQ(z[0].pohlady, (QStringList{"1", "2"}));
}

TEST(TeklaCitac, ViewsPlacedByTitlesAndMarksOfListedParts)
{
    std::vector<Zaznam> z;
    const auto out = citaj("tekla_nadpisy.dxf", zapisovac(z));
    QStringList poradie;
    for (const Vysledok &r : out)
        poradie << r.pozicia;
    EXPECT_EQ(poradie, (QStringList{"1", "2", "3", "4", "k9"}));
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].pohlady, (QStringList{"1", "2"})); // under the title of 1
    EXPECT_EQ(z[1].pohlady, QStringList{"3"});        // the tie went to "10", which has no view
    EXPECT_EQ(z[2].pohlady, QStringList{"6"});        // a title level with the top is no title above
    EXPECT_EQ(z[3].pohlady, (QStringList{"8", "7"})); // a title 1 unit beyond the side still counts
    EXPECT_EQ(najdi(out, "1")->pocet, 3);
    EXPECT_EQ(najdi(out, "2")->pocet, 5);
    EXPECT_EQ(najdi(out, "3")->pocet, 1); // a title count of 0 is no count
    EXPECT_EQ(najdi(out, "4")->pocet, 7);
    const Vysledok &k = *najdi(out, "k9");
    EXPECT_EQ(k.montaz_pohlady, QStringList{QStringLiteral("9")});
    EXPECT_EQ(k.kontrola,
              QStringList{QStringLiteral("položka kusovníka bez vlastného detailu vo výkrese — označená "
                                         "len v montážnom pohľade 9, ručne")});
    EXPECT_FALSE(najdi(out, "6")); // a mark without lines makes no part
}

TEST(TeklaCitac, PrecedenceOfTheListsAndTwoCounts)
{
    const auto out = citaj("tekla_ina_tabulka.dxf");
    ASSERT_EQ(out.size(), 1u);
    const Vysledok &r = out[0];
    EXPECT_EQ(r.pozicia, QStringLiteral("B5"));
    EXPECT_EQ(r.profil, QStringLiteral("IPE100")); // the single-part list, though it names mark 999
    EXPECT_DOUBLE_EQ(r.dlzka, 450.0);              // its missing length set 0, the material list's applies
    EXPECT_EQ(r.pocet, 2);                         // the first material list; the 7 is of mark 999
    EXPECT_EQ(r.akost, QStringLiteral("S235"));
    EXPECT_EQ(r.varovania,
              QStringList{QStringLiteral("pozícia B5 je v kusovníkoch výkresu s rôznym počtom (2 a 3) — "
                                         "použitý prvý, overiť")});
}

TEST(TeklaCitac, SheetWithoutViewsGivesNoParts)
{
    EXPECT_TRUE(citaj("tekla_koty.dxf").empty());
}
