// Line attributes, leader lines, drawings without lineweights and part edges
// on drawings written by vykresy/vytvor.py.
#include "readers/common/plochy_dxf.h"

#include "tlac_qstring.h"

#include <gtest/gtest.h>

using namespace plochy_dxf;

namespace {

std::unique_ptr<dxf::Document> nacitaj(const char *meno)
{
    return dxf::readfile(QStringLiteral(ZV_TEST_DIR "/vykresy/") + QLatin1String(meno));
}

const dxf::Entity &ent(const dxf::Document &doc, std::size_t i)
{
    return *doc.modelspace().entities().at(i);
}

} // namespace

TEST(Atributy, HrubkaFarbaTypCezHladinu)
{
    auto doc = nacitaj("atributy.dxf");
    EXPECT_EQ(_lw_surova(ent(*doc, 0)), 35);
    EXPECT_EQ(_lw_surova(ent(*doc, 1)), 0);
    EXPECT_EQ(_lw_surova(ent(*doc, 2)), 0);
    EXPECT_EQ(_vrstva(ent(*doc, 2)), nullptr);
    EXPECT_EQ(_lw_surova(ent(*doc, 3)), 0); // BYBLOCK
    EXPECT_EQ(_lw(ent(*doc, 3)), 0);
    EXPECT_EQ(_lw_surova(ent(*doc, 4)), 0); // DEFAULT is thin, never 0.25 mm
    EXPECT_EQ(_lt(ent(*doc, 5)), QStringLiteral("DASHED"));
    EXPECT_EQ(_druh_lt(ent(*doc, 5)), QStringLiteral("skryta"));
    EXPECT_EQ(_druh_lt(ent(*doc, 6)), QString());
    EXPECT_EQ(_druh_lt(ent(*doc, 7)), QString());
    EXPECT_EQ(_lt(ent(*doc, 2)), QString()); // missing layer
    EXPECT_EQ(_farba(ent(*doc, 8)), 7);
    EXPECT_EQ(_farba(ent(*doc, 9)), 5); // switched-off layer
    EXPECT_EQ(_farba(ent(*doc, 10)), 7);
    EXPECT_EQ(_farba(ent(*doc, 0)), 3);
}

TEST(Atributy, DruhyCiarPodlaMenaAVzoru)
{
    auto doc = nacitaj("druhy_ciar.dxf");
    const std::vector<const char *> ocakavane = {"os",     "skryta", "skryta", "zlom",   "skryta",
                                                 "skryta", "os",     "os",     "skryta", "skryta",
                                                 "os",     "os",     "os",     "",       "os"};
    for (std::size_t i = 0; i < ocakavane.size(); ++i)
        EXPECT_EQ(_druh_lt(ent(*doc, i)), QString::fromUtf8(ocakavane[i]))
            << i << " " << _lt(ent(*doc, i)).toStdString();
    EXPECT_EQ(_druh_vzoru(doc.get(), QStringLiteral("NEEXISTUJE")), QString());
    // memoised per drawing and name
    EXPECT_TRUE(_pamat(doc.get()).vzor.contains(QStringLiteral("STRICHLINIE")));
    EXPECT_TRUE(_pamat(nullptr).prazdna());
    _pamat(nullptr).list = true;
    EXPECT_FALSE(_pamat(nullptr).list);
}

TEST(Atributy, UrovenHranTenkychVykresov)
{
    {
        auto doc = nacitaj("urovne_18_13.dxf");
        EXPECT_EQ(_hrana_lw(*doc), std::optional<int>(18));
        EXPECT_EQ(_lw(ent(*doc, 0)), HRUBA);
        EXPECT_EQ(_lw(ent(*doc, 2)), 13);
        EXPECT_EQ(_lw(ent(*doc, 4)), 0);
    }
    {
        auto doc = nacitaj("urovne_18.dxf");
        EXPECT_EQ(_hrana_lw(*doc), std::nullopt);
        EXPECT_EQ(_lw(ent(*doc, 0)), 18);
    }
    {
        auto doc = nacitaj("urovne_13_35.dxf");
        EXPECT_EQ(_hrana_lw(*doc), std::nullopt);
        EXPECT_EQ(_lw(ent(*doc, 0)), 13);
    }
    EXPECT_EQ(_hrana_lw(*nacitaj("urovne_os_35.dxf")), std::nullopt);
}

TEST(Atributy, CelyListKruhyAHladiny)
{
    auto doc = nacitaj("urovne_list.dxf");
    _pamat(doc.get()).list = true;
    EXPECT_EQ(_hrana_lw(*doc), std::optional<int>(13));
    EXPECT_EQ(_lw(ent(*doc, 1)), HRUBA);
    EXPECT_EQ(_lw(ent(*doc, 0)), 9);

    auto doc2 = nacitaj("urovne_list_2.dxf");
    _pamat(doc2.get()).list = true;
    EXPECT_EQ(_hrana_lw(*doc2), std::optional<int>(18)); // two circles change nothing

    // per-layer levels win over the drawing's level
    auto doc3 = nacitaj("urovne_list.dxf");
    _pamat(doc3.get()).hrany_vrstiev = {{QStringLiteral("0"), 18}};
    EXPECT_EQ(_lw(ent(*doc3, 2)), HRUBA);
    EXPECT_EQ(_lw(ent(*doc3, 1)), 13);

    // sheet decisions on a copy survive the emptying of the memo
    auto doc4 = nacitaj("urovne_18.dxf");
    nastav_rozhodnutia_listu(*doc4, 18, std::nullopt, std::nullopt);
    EXPECT_EQ(_lw(ent(*doc4, 0)), HRUBA);
    _pamat(doc4.get()).vycisti();
    EXPECT_EQ(_hrana_lw(*doc4), std::optional<int>(18));
}

TEST(Odkazy, CiaryPopisovDier)
{
    auto doc = nacitaj("odkazy.dxf");
    const auto &ms = doc->modelspace().entities();
    auto je = [&](std::size_t i) { return _je_odkaz(*ms.at(i)); };
    EXPECT_TRUE(je(1));  // underline
    EXPECT_TRUE(je(2));  // slanted piece meeting it at the rounded point
    EXPECT_FALSE(je(4)); // underline too long: a part edge with a note above
    EXPECT_FALSE(je(5));
    EXPECT_TRUE(je(7));  // polyline: slanted, then horizontal
    EXPECT_FALSE(je(8)); // horizontal first
    EXPECT_FALSE(je(10));
    EXPECT_FALSE(je(11)); // vertical line
    EXPECT_FALSE(je(13)); // note of another colour
    EXPECT_FALSE(je(14));
    EXPECT_FALSE(je(0)); // a text is no leader
    const QSet<dxf::Handle> h = _odkazy_listu(ms);
    EXPECT_EQ(h, (QSet<dxf::Handle>{ms[1]->handle, ms[2]->handle, ms[7]->handle}));
    // leaders are never edges, whatever their weight
    EXPECT_FALSE(_hrana(*ms[1]));
}

TEST(BezHrubok, Formy)
{
    {
        auto doc = nacitaj("bez_hrubok_a.dxf");
        const auto bh = _bez_hrubok(*doc);
        ASSERT_TRUE(bh);
        const auto *a = std::get_if<FormaA>(&*bh);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->vrstva_kot, std::optional<QString>(QStringLiteral("KOTY")));
        EXPECT_EQ(a->farba_kot, std::optional<int>(3));
        EXPECT_TRUE(_hrana(ent(*doc, 0)));
    }
    {
        auto doc = nacitaj("bez_hrubok_b.dxf");
        const auto bh = _bez_hrubok(*doc);
        ASSERT_TRUE(bh);
        const auto *b = std::get_if<FormaB>(&*bh);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->farba, std::optional<int>(1)); // 9 of 10 explicit colours
        EXPECT_EQ(b->lt, std::optional<QString>(QStringLiteral("CONTINUOUS")));
        EXPECT_EQ(b->kot, QStringList{QStringLiteral("Bemaßung")});
        EXPECT_TRUE(_hrana(ent(*doc, 0)));
        EXPECT_FALSE(_hrana(ent(*doc, 9)));  // colour 4
        EXPECT_FALSE(_hrana(ent(*doc, 10))); // another layer
        EXPECT_FALSE(_hrana(ent(*doc, 11))); // own line type BYLAYER
    }
    {
        auto doc = nacitaj("bez_hrubok_c.dxf");
        const auto bh = _bez_hrubok(*doc);
        ASSERT_TRUE(bh);
        const auto *c = std::get_if<FormaC>(&*bh);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->hr, QStringLiteral("HRANY"));
        EXPECT_EQ(c->farba, std::optional<int>(5));
        EXPECT_TRUE(_hrana(ent(*doc, 0)));
        EXPECT_TRUE(_hrana(ent(*doc, 10)));  // colour 5 in a third layer
        EXPECT_FALSE(_hrana(ent(*doc, 11))); // colour 5 in the dimension layer
        EXPECT_FALSE(_hrana(ent(*doc, 12))); // colour 3
    }
    {
        auto doc = nacitaj("bez_hrubok_nic.dxf");
        EXPECT_EQ(_bez_hrubok(*doc), std::nullopt);
        EXPECT_FALSE(_hrana(ent(*doc, 0)));
    }
    // a drawing with lineweights is a normal one
    EXPECT_EQ(_bez_hrubok(*nacitaj("urovne_18.dxf")), std::nullopt);
}

TEST(BezHrubok, RozhodnutieListuNaKopii)
{
    auto doc = nacitaj("bez_hrubok_nic.dxf");
    FormaB b;
    b.odkazy = {ent(*doc, 1).handle};
    nastav_rozhodnutia_listu(*doc, std::nullopt, std::nullopt, BezHrubok(b));
    const auto bh = _bez_hrubok(*doc);
    ASSERT_TRUE(bh);
    EXPECT_EQ(*bh, BezHrubok(b));
    EXPECT_TRUE(_hrana(ent(*doc, 0)));
    EXPECT_FALSE(_hrana(ent(*doc, 1))); // handle of a leader of the whole sheet
}

TEST(Hrany, OsiZlomyHrubkySkryte)
{
    auto doc = nacitaj("druhy_ciar.dxf");
    EXPECT_TRUE(_hrana(ent(*doc, 1)));  // dashed, weight 0: an edge in any drawing
    EXPECT_FALSE(_hrana(ent(*doc, 0))); // axis
    EXPECT_FALSE(_hrana(ent(*doc, 3))); // break
    auto d2 = nacitaj("urovne_18_13.dxf");
    EXPECT_TRUE(_hrana(ent(*d2, 0)));
    EXPECT_FALSE(_hrana(ent(*d2, 2)));
    auto d3 = nacitaj("urovne_13_35.dxf");
    EXPECT_FALSE(_hrana(ent(*d3, 0)));
    EXPECT_TRUE(_hrana(ent(*d3, 1)));
}

TEST(Hrany, SvetoveSuradnice)
{
    auto doc = nacitaj("wcs.dxf");
    const auto &ms = doc->modelspace().entities();
    const auto body = _body_wcs(*ms[0]->as<dxf::LWPolyline>());
    ASSERT_EQ(body.size(), 3u);
    EXPECT_DOUBLE_EQ(body[1].first, -100.0);
    EXPECT_DOUBLE_EQ(body[2].first, -100.0);
    EXPECT_DOUBLE_EQ(body[2].second, 50.0);
    auto k = [&](std::size_t i) { return _kruh_wcs(*ms[i]->as<dxf::Circle>()); };
    EXPECT_DOUBLE_EQ(k(1).cx, 10.0);
    EXPECT_DOUBLE_EQ(k(1).a1, 360.0);
    EXPECT_DOUBLE_EQ(k(2).cx, -10.0);
    EXPECT_DOUBLE_EQ(k(2).cy, 20.0);
    EXPECT_NEAR(k(3).a0, 0.0, 1e-9);
    EXPECT_NEAR(k(3).a1, 90.0, 1e-9);
    EXPECT_NEAR(k(4).a0, 350.0, 1e-9);
    EXPECT_NEAR(k(4).a1, 10.0, 1e-9);
    const Kruh m = k(5);
    EXPECT_NEAR(m.cx, -10.0, 1e-9);
    EXPECT_NEAR(m.a0, 90.0, 1e-9);
    EXPECT_NEAR(m.a1, 180.0, 1e-9);
}

TEST(BezHrubok, PravidlaVrstvy0)
{
    auto forma_b = [](const char *meno) -> std::optional<FormaB> {
        const auto bh = _bez_hrubok(*nacitaj(meno));
        if (!bh || !std::holds_alternative<FormaB>(*bh))
            return std::nullopt;
        return std::get<FormaB>(*bh);
    };
    const auto b14 = forma_b("bez_hrubok_r2_14.dxf"); // 10 of 14 solid lines of one colour
    ASSERT_TRUE(b14);
    EXPECT_EQ(b14->farba, std::optional<int>(1));
    EXPECT_EQ(b14->lt, std::nullopt);
    EXPECT_EQ(b14->kot, QStringList{QStringLiteral("DIM")});
    EXPECT_EQ(_bez_hrubok(*nacitaj("bez_hrubok_r2_15.dxf")), std::nullopt); // 10 of 15
    const auto b3 = forma_b("bez_hrubok_r3.dxf");
    ASSERT_TRUE(b3);
    EXPECT_EQ(b3->farba, std::nullopt);
    EXPECT_EQ(_bez_hrubok(*nacitaj("bez_hrubok_c9.dxf")), std::nullopt); // 9 lines make no edge layer
}
