// Title block and the one-part table, read from text records.
#include "part/dxf_diery.h"
#include "readers/common/plochy_dxf.h"
#include "tlac_qstring.h"

#include <gtest/gtest.h>

using namespace plochy_dxf;

namespace {

const dxf::Document &prazdny()
{
    static const auto doc = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/urovne_18.dxf"));
    return *doc;
}

TextZaznam z(const char *t, double x, double y, double h = 2.5)
{
    return {QString::fromUtf8(t), x, y, 0, h};
}

Hlavicka citaj(const Texty &tx, const char *subor = "C:/v/A12 - vykres.dxf")
{
    return hlavicka(prazdny(), QString::fromUtf8(subor), tx);
}

} // namespace

TEST(Hlavicka, BezTextovLenNazovSuboru)
{
    Hlavicka o;
    o.pozicia = QStringLiteral("A12");
    EXPECT_EQ(citaj({}), o);

    ASSERT_TRUE(dxf_diery::prierez(QStringLiteral("HEA200")));
    const Hlavicka h = citaj({}, "/x/A12 - HEA200.dxf");
    EXPECT_EQ(h.pozicia, QStringLiteral("A12"));
    EXPECT_EQ(h.profil, QStringLiteral("HEA200"));
    EXPECT_EQ(h.profil_z_nazvu, std::optional<QString>(QStringLiteral("nepotvrdený")));
    const Hlavicka h2 = citaj({z("190", 0, 0), z("200", 0, 10)}, "/x/A12 - HEA200.dxf");
    EXPECT_EQ(h2.profil_z_nazvu, std::optional<QString>(QStringLiteral("potvrdený")));
    EXPECT_EQ(citaj({}, "/x/HEA_200.dxf").profil, QStringLiteral("HEA 200"));
}

TEST(Hlavicka, StlpcovaHlavicka)
{
    const Texty tx = {z("DESIGNATION", 0, 100), z("QTE", 50, 100.5), z("MATIERE", 80, 100),
                      z("hea 200", 2, 98.5),    z("3", 51, 95),      z("S235JR", 79, 90),
                      z("Pos. 9", 0, 0),        z("QTY 7", 0, 20),   z("zlé", 0, 88)};
    const Hlavicka h = citaj(tx);
    EXPECT_EQ(h.nazov, QStringLiteral("hea 200"));
    EXPECT_EQ(h.profil, QStringLiteral("HEA 200"));
    EXPECT_EQ(h.pocet, 3);
    EXPECT_TRUE(h.pocet_z);
    EXPECT_EQ(h.material, QStringLiteral("S235JR"));
    EXPECT_EQ(h.pozicia, QStringLiteral("A12")); // position and QTY texts are not read under a column block

    const Texty bez_qte = {z("DESIGNATION", 0, 100), z("IPE 100", 0, 95)};
    EXPECT_EQ(citaj(bez_qte).pocet, 1);
    EXPECT_FALSE(citaj(bez_qte).pocet_z);
    // "Designation:" is no column heading
    EXPECT_EQ(citaj({z("Designation:", 0, 100), z("x", 0, 95)}).nazov, QString());
}

TEST(Hlavicka, ProfilPocetDlzka)
{
    Hlavicka h = citaj({z("HEA 200 Anz. 3", 0, 0)});
    EXPECT_EQ(h.profil, QStringLiteral("HEA 200"));
    EXPECT_EQ(h.pocet, 3);
    EXPECT_EQ(citaj({z("2x HEA 200 Anz. 3", 0, 0)}).pocet, 2);
    h = citaj({z("HEA 200 - L=1234 mm - (2x)", 0, 0)});
    EXPECT_EQ(h.pocet, 2);
    EXPECT_EQ(h.dlzka, std::optional<double>(1234.0));
    h = citaj({z("IPE 100 - 2500", 0, 0), z("QTY 4", 0, 10)});
    EXPECT_EQ(h.dlzka, std::optional<double>(2500.0));
    EXPECT_EQ(h.pocet, 4); // QTY overrides
    EXPECT_EQ(h.nazov, QStringLiteral("IPE 100 - 2500"));
}

TEST(Hlavicka, PoziciaAPocetSlovami)
{
    EXPECT_EQ(citaj({z("Pos. 5", 0, 0), z("Pos. 7", 0, 50)}).pozicia, QStringLiteral("7"));
    EXPECT_EQ(citaj({z("Pos. 5", 0, 0), z("Pos. 7", 0, 50), z("IPE 100", 0, 5)}).pozicia,
              QStringLiteral("5"));

    Hlavicka h = citaj({z("3 Stk.", 0, 0), z("5 Stk.", 0, 50)});
    EXPECT_EQ(h.pocet_nejasny, std::optional<std::vector<int>>(std::vector<int>{3, 5}));
    EXPECT_EQ(h.pocet, 1);
    EXPECT_FALSE(h.pocet_z);
    h = citaj({z("3 Stk.", 0, 0), z("5 Stk.", 0, 50), z("IPE 100", 0, 55)});
    // the profile text is the description; 5 Stk. stands nearer
    EXPECT_EQ(h.pocet, 5);
    EXPECT_EQ(h.pocet_ine, std::optional<std::vector<int>>(std::vector<int>{3}));
}

TEST(Hlavicka, PlechovyText)
{
    // thickness, sizes, grade from the plate data, count after dots
    const Hlavicka h = citaj({z("Plech t=10 200x300 S355J2 ..... 2x", 0, 0), z("S235JR", 0, 20)});
    EXPECT_EQ(h.plech_t, std::optional<double>(10.0));
    EXPECT_EQ(h.plech_rozmery, (std::optional<std::pair<double, double>>(std::make_pair(200.0, 300.0))));
    EXPECT_EQ(h.material, QStringLiteral("S355J2"));
    EXPECT_EQ(h.pocet, 2);
    EXPECT_TRUE(h.pocet_z);
    EXPECT_EQ(h.nazov, QStringLiteral("Plech t=10 200x300 S355J2 ..... 2x"));
    EXPECT_TRUE(h.profil.isEmpty());
    // a plate keeps the file name from giving a profile
    EXPECT_TRUE(citaj({z("Plech t=10", 0, 0)}, "/x/A12 - HEA200.dxf").profil.isEmpty());
    // without a grade in the plate data the first S grade of any text is taken
    EXPECT_EQ(citaj({z("Plech t=8 100x100", 0, 0), z("S235JR", 0, 20)}).material, QStringLiteral("S235JR"));
}

TEST(Hlavicka, PocetProfilDlzkaVJednomTexte)
{
    ASSERT_TRUE(dxf_diery::prierez(QStringLiteral("100x100x10")));
    const Hlavicka h = citaj({z("3 x 100 x 100 x 10 L = 2500", 0, 0), z("QTY", 0, 20)});
    EXPECT_EQ(h.profil, QStringLiteral("100x100x10"));
    EXPECT_EQ(h.pocet, 3);
    EXPECT_TRUE(h.pocet_z);
    EXPECT_EQ(h.nazov, QStringLiteral("3 x 100 x 100 x 10 L = 2500"));
    EXPECT_EQ(h.dlzka, std::optional<double>(2500.0));
    // only at the beginning of a text
    EXPECT_TRUE(citaj({z("kus 3 x 100x100x10 L=2500", 0, 0)}).profil.isEmpty());
}

TEST(Hlavicka, Mierka)
{
    EXPECT_EQ(citaj({z("1 : 2,5", 0, 0)}).mierka, std::optional<double>(2.5));
    EXPECT_EQ(citaj({z("1:0", 0, 0), z("1:10", 0, 5)}).mierka, std::optional<double>(10.0));
    EXPECT_EQ(citaj({z("Ech", 0, 0), z("1:20", 10, 3)}).mierka, std::optional<double>(20.0));
    EXPECT_EQ(citaj({z("2:1", 0, 0)}).mierka, std::nullopt);
}

TEST(TabulkaPelva, JedenRiadok)
{
    const Texty tx = {z("QTY", 0, 0), z("POS", 20, 0), z("DESCRIPTION", 40, 0),      z("MATERIAL", 100, 0),
                      z("2", 0, 5),   z("12", 20, 5),  z("P 4x766,4x1052,4", 40, 5), z("S235JR", 100, 5)};
    const TabulkaPelva t = _tabulka_pelva(tx);
    EXPECT_EQ(t.plech_t, std::optional<double>(4.0));
    EXPECT_EQ(t.plech_rozmery, (std::optional<std::pair<double, double>>(std::make_pair(766.4, 1052.4))));
    EXPECT_EQ(t.pocet, std::optional<int>(2));
    EXPECT_TRUE(t.pocet_z);
    EXPECT_EQ(t.material, std::optional<QString>(QStringLiteral("S235JR")));
    EXPECT_FALSE(t.profil);
    EXPECT_TRUE(t.tabulka_pelva);

    // a second data row: the parts list of an assembly
    Texty dva = tx;
    dva.push_back(z("2", 1, 10));
    EXPECT_TRUE(_tabulka_pelva(dva).prazdna());
    Texty daleko = tx;
    daleko.push_back(z("2", 40, 10)); // outside the horizontal window
    EXPECT_FALSE(_tabulka_pelva(daleko).prazdna());

    const Texty nezname = {z("QTY", 0, 0), z("POS", 20, 0), z("DESCRIPTION", 40, 0), z("0", 0, 5),
                           z("SKRUTKA M10x25", 40, 5)};
    const TabulkaPelva n = _tabulka_pelva(nezname);
    EXPECT_TRUE(n.tabulka_nerozpoznana);
    EXPECT_FALSE(n.pocet);
    EXPECT_EQ(n.nazov, std::optional<QString>(QStringLiteral("SKRUTKA M10x25")));
    EXPECT_TRUE(
        _tabulka_pelva({z("QTY:", 0, 0), z("POS", 20, 0), z("DESCRIPTION", 40, 0), z("1", 0, 5)}).prazdna());

    // the table wins over texts in the title block
    Texty s_tabulkou = tx;
    s_tabulkou.push_back(z("HEA 200", 0, 100));
    const Hlavicka h = citaj(s_tabulkou);
    EXPECT_EQ(h.profil, QString());
    EXPECT_EQ(h.plech_t, std::optional<double>(4.0));
    EXPECT_TRUE(h.tabulka_pelva);
    EXPECT_EQ(h.nazov, QStringLiteral("P 4x766,4x1052,4"));
}

TEST(TabulkaPelva, TextyBlokov)
{
    auto doc = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/bloky_textov.dxf"));
    const Texty tx = _texty(*doc);
    ASSERT_EQ(tx.size(), 1u);
    const Texty s = _texty_s_blokmi(*doc, tx);
    std::vector<std::pair<double, double>> body;
    for (std::size_t i = 1; i < s.size(); ++i) {
        EXPECT_EQ(s[i].t, i + 1 < s.size() ? QStringLiteral("X") : QStringLiteral("tri")) << i;
        EXPECT_EQ(s[i].rot, 0);
        body.push_back({s[i].x, s[i].y});
    }
    // the copy at the model-space text's place is not added; 0.2 away it is;
    // two levels deep are followed, three are not (the X under HLBOKO)
    EXPECT_EQ(body, (std::vector<std::pair<double, double>>{{10, 0}, {0.2, 0}, {50, 100}, {500, 0}}));

    auto d2 = dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/tabulka_v_bloku.dxf"));
    const Hlavicka h = hlavicka(*d2, QStringLiteral("/x/A.dxf"));
    EXPECT_TRUE(h.tabulka_pelva);
    EXPECT_EQ(h.plech_t, std::optional<double>(4.0));
    EXPECT_EQ(h.pocet, 2);
    EXPECT_EQ(h.material, QStringLiteral("S235JR"));
    EXPECT_EQ(h.pozicia, QStringLiteral("1"));
}
