#include "part/dxf_diery.h"

#include "dxf/dxf.h"

#include <gtest/gtest.h>

using namespace dxf_diery;

TEST(Vysledok, DefaultsAndSeparateContainers)
{
    Vysledok a("P1", 2, "HEA200", 1000.0);
    Vysledok b("P2", 1, "HEA200", 500.0);
    EXPECT_EQ(a.h, 0.0);
    EXPECT_EQ(a.b, 0.0);
    EXPECT_EQ(a.tf, 0.0);
    EXPECT_EQ(a.tw, 0.0);
    EXPECT_EQ(a.r, 0.0);
    EXPECT_TRUE(a.akost.isEmpty() && a.kod.isEmpty() && a.zdroj.isEmpty() && a.zrkadlovy_k.isEmpty());
    EXPECT_EQ(a.uhly, (Uhly{0.0, 0.0, 0.0, 0.0}));
    EXPECT_FALSE(a.zrkadlo.has_value());
    EXPECT_FALSE(a.strana.has_value());
    EXPECT_FALSE(a.vykroj.has_value());

    a.kontrola << "x";
    a.ak["v"] = {Bod(0, 0)};
    a.diery.push_back(Diera("v", 1, 2, 3));
    EXPECT_TRUE(b.kontrola.isEmpty());
    EXPECT_TRUE(b.ak.empty());
    EXPECT_TRUE(b.diery.empty());
}

TEST(Diera, EqualityIgnoresAttributesOutsideTheFieldList)
{
    Diera a("v", 10, 20, 18);
    Diera b = a;
    b.bez_kruhu = true;
    EXPECT_EQ(a, b);
    b.zavit_nazov = "M16";
    EXPECT_NE(a, b);

    // Deleting by value removes the first equal hole.
    std::vector<Diera> diery{Diera("o", 1, 1, 1), a, b, a};
    diery.erase(std::find(diery.begin(), diery.end(), a));
    ASSERT_EQ(diery.size(), 3u);
    EXPECT_EQ(diery[1], b);

    // Each of the thirteen fields takes part in the comparison.
    std::vector<std::function<void(Diera &)>> zmeny{
        [](Diera &d) { d.plocha = "o"; },
        [](Diera &d) { d.x += 1; },
        [](Diera &d) { d.y += 1; },
        [](Diera &d) { d.d += 1; },
        [](Diera &d) { d.neistota = 0.5; },
        [](Diera &d) { d.slot = 5; },
        [](Diera &d) { d.slot_y = 5; },
        [](Diera &d) { d.slot_uhol = 0.0; },
        [](Diera &d) {
            d.zahlbenie = Zahlbenie{30, 6, 90};
        },
        [](Diera &d) { d.strana = "h"; },
        [](Diera &d) { d.zavit = true; },
        [](Diera &d) { d.zavit_lavy = true; },
        [](Diera &d) { d.zavit_nazov = "M12"; },
    };
    for (std::size_t i = 0; i < zmeny.size(); ++i) {
        Diera c = a;
        zmeny[i](c);
        EXPECT_NE(a, c) << "field " << i;
    }
}

TEST(Vysledok, EqualityIgnoresOutsideAttributesAndCopiesCarryThem)
{
    Vysledok a("P1", 1, "L60x6", 300);
    a.diery.push_back(Diera("v", 1, 2, 3));
    a.diery[0].bez_kruhu = true;
    StranaPohladu strana;
    strana.rozpor = true;
    strana.pata = "hore";
    a.strana = strana;
    a.vykroj = QString("v1");
    a.ka.push_back(OhybRury{100, 90, std::nullopt});

    Vysledok kopia = a;
    EXPECT_EQ(kopia, a);
    ASSERT_TRUE(kopia.strana && kopia.vykroj);
    EXPECT_EQ(kopia.strana->pata, QString("hore"));
    EXPECT_EQ(*kopia.vykroj, "v1");
    EXPECT_EQ(kopia.diery[0].bez_kruhu, std::optional<bool>(true));
    // A deep copy: changing the copy leaves the original alone.
    kopia.diery[0].x = 99;
    kopia.kontrola << "zmena";
    EXPECT_EQ(a.diery[0].x, 1.0);
    EXPECT_TRUE(a.kontrola.isEmpty());

    Vysledok b = a;
    b.strana.reset();
    b.vykroj.reset();
    EXPECT_EQ(a, b);
    b.ka[0] = OhybPlechu{100, 0, 0, 0, 90, std::nullopt};
    EXPECT_NE(a, b); // a plate bend is never equal to a tube bend
    b = a;
    b.zrkadlovy_k = "P0";
    EXPECT_NE(a, b);
}

TEST(Vysledok, TextNamesEveryField)
{
    Vysledok a("P1", 3, "PL10*200", 250);
    a.diery.push_back(Diera("v", 10, 20, 18));
    const QString t = text(a);
    for (const char *pole :
         {"pozicia=", "pocet=",   "profil=", "dlzka=",   "h=",          "b=",         "tf=",
          "tw=",      "r=",       "akost=",  "kod=",     "ak=",         "ak_dalsie=", "montaz_pohlady=",
          "ik=",      "uhly=",    "zdroj=",  "mapa=",    "diery=",      "kontrola=",  "varovania=",
          "info=",    "kolizie=", "ka=",     "zrkadlo=", "zrkadlovy_k="})
        EXPECT_TRUE(t.contains(QString(pole))) << pole;
    EXPECT_TRUE(t.startsWith("Vysledok(pozicia='P1', pocet=3, profil='PL10*200', dlzka=250.0,"));
    EXPECT_TRUE(text(a.diery[0]).startsWith("Diera(plocha='v', x=10.0, y=20.0, d=18.0, neistota=0.0,"));
}

TEST(Num, DecimalComma)
{
    EXPECT_EQ(_num("12,5"), 12.5);
    EXPECT_EQ(_num("0,25"), 0.25);
    EXPECT_EQ(_num("7"), 7.0);
    EXPECT_EQ(_num("48.3"), 48.3);
    EXPECT_THROW(_num("1.200,5"), std::invalid_argument); // thousands point and decimal comma
    EXPECT_THROW(_num("abc"), std::invalid_argument);
}

// Block contents with nested references expanded depth-first; bloky.dxf is
// written by fixtures/bloky.py, the layers name the expected order.
TEST(Ents, NestedBlocksExpandedInOrder)
{
    const auto doc = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/fixtures/bloky.dxf"));
    ASSERT_TRUE(doc);
    auto vrstvy = [&](const QString &blok) {
        QStringList l;
        for (const dxf::Entity *e : _ents(*doc, blok))
            l << e->layer + ":" + e->dxftype();
        return l;
    };
    EXPECT_EQ(vrstvy("VONKAJSI"), (QStringList{"A:POINT", "B:LINE", "C2:LINE", "C:CIRCLE", "D:LINE"}));
    EXPECT_EQ(vrstvy("VNUTORNY"), (QStringList{"B:LINE", "C2:LINE", "C:CIRCLE"}));
    EXPECT_TRUE(vrstvy("PRAZDNY").isEmpty());
    // Entities come as their block stores them: no insertion transform.
    const auto e = _ents(*doc, "VONKAJSI");
    const auto *ciara = dynamic_cast<const dxf::Line *>(e[2]);
    ASSERT_NE(ciara, nullptr);
    EXPECT_EQ(ciara->end.x, 1.0);
    EXPECT_THROW(_ents(*doc, "NIE_JE"), dxf::DXFBlockDefinitionError);
}
