// View models read from a DXF drawing written by ezdxf (fixtures/make_hicad_views.py).
#include "pomocne.h"
#include "readers/common/dxf_diery_bloky.h"
#include "readers/common/dxf_diery_kontura.h"

#include "dxf/dxf.h"

#include <gtest/gtest.h>

using namespace test_pohlad;

namespace {

const dxf::Document &dokument()
{
    static const std::unique_ptr<dxf::Document> doc =
        dxf::readfile(QStringLiteral(ZV_TEST_DIR "/fixtures/hicad_pohlady.dxf"));
    return *doc;
}

} // namespace

TEST(ViewFromDxf, BrokenWebViewWithHolesSlotAndLabels)
{
    const BlokyDokumentu bloky(dokument());
    const dxf_diely::Pohlad zp =
        zaznam(QStringLiteral("1"), {vodorovna(0, 400, 1500), vodorovna(400, 1200, 2500)});
    const Pohlad_ p(bloky, zp, QStringLiteral("_ANS0001_"));

    EXPECT_EQ(p.x0, 0.0);
    EXPECT_EQ(p.x1, 1200.0);
    EXPECT_EQ(p.y0, 0.0);
    EXPECT_EQ(p.vyska, 200.0);
    EXPECT_EQ(p.hlines, (std::vector<double>{0, 10, 95, 190, 200}));
    EXPECT_EQ(p.hlines_skryte, (std::vector<double>{95}));
    // zig-zag breaks paired into stretches
    EXPECT_EQ(p.zlomy, (std::vector<double>{300, 350, 700, 760}));
    EXPECT_EQ(p.useky, (std::vector<UsekX>{{0, 300}, {350, 700}, {760, 1200}}));
    // the slot, its axis line gone
    ASSERT_EQ(p.sloty.size(), 1u);
    EXPECT_EQ(p.sloty[0], (Slot{520, 100, 18, 40, 0, "LE_ALL"}));
    // circles first, then the hole made of arcs with its hidden layer
    ASSERT_EQ(p.kruhy.size(), 2u);
    EXPECT_EQ(p.kruhy[0], (KruhPohladu{100, 60, 22, "LE_ALL"}));
    EXPECT_EQ(p.kruhy[1], (KruhPohladu{200, 140, 18, "LE_HIDDEN"}));
    EXPECT_EQ(p.obluky, 0);
    EXPECT_TRUE(p.tvar.isEmpty());
    // axis lines (CENTER linetype or on a hole's centre line) are no edges
    for (const Segment &s : p.obrys) {
        EXPECT_FALSE(s.y1 == 60 && s.y2 == 60) << s.x1;
        EXPECT_FALSE(s.y1 == 100 && s.y2 == 100) << s.x1;
        EXPECT_NE(s.vrstva, QStringLiteral("DIM_1"));
    }
    EXPECT_EQ(p.znacky, (std::vector<Znacka>{{900, 180, 190}}));
    // the label that names a diameter, points of its two lines
    ASSERT_EQ(p.popisy.size(), 1u);
    EXPECT_EQ(p.popisy[0].text, QStringLiteral("2x Ø22"));
    EXPECT_EQ(p.popisy[0].body, (std::vector<rezy::Bod>{{100, 60}, {130, 240}, {130, 240}, {180, 240}}));

    // shifts, map and cut record of the web view
    const Posuny r = _posuny(p, 4000);
    ASSERT_TRUE(r.posuny) << r.chyba.toStdString();
    EXPECT_NEAR(*(*r.posuny)[1], 1100.0, 1e-6);
    EXPECT_NEAR(*(*r.posuny)[2], 2800.0, 1e-6);
    const Klasifikacia k = klasifikuj("I", p.vyska, 200, 200, 10, 6.5, 0, p.hlines);
    EXPECT_EQ(k.plocha, QStringLiteral("v"));
    const Zaznam z = _zaznam_rezu("1", p, *k.plocha, k.ref, r.posuny, "I", 10.0, 200.0);
    EXPECT_EQ(z.pasnice.u, (RozsahX{0, 4000}));
    EXPECT_EQ(z.pasnice.o, (RozsahX{0, 4000}));
    EXPECT_EQ(z.konce[1].x_dole, 4000.0);
}

TEST(ViewFromDxf, NestedBlockWithoutTransformAndLwpolyline)
{
    const BlokyDokumentu bloky(dokument());
    const Pohlad_ p(bloky, zaznam(QStringLiteral("2"), {}, {}), QStringLiteral("_ANS0002_"));
    // the curves widen the view by their own extents
    EXPECT_NEAR(p.x0, -15.0, 1e-9);
    EXPECT_NEAR(p.x1, 320.0, 1e-9);
    EXPECT_EQ(p.vyska, 100.0);
    EXPECT_EQ(p.obrys.size(), 4u); // the hidden LWPOLYLINE adds no edge
    EXPECT_EQ(p.obluky, 2);
    EXPECT_EQ(p.elipsy, 1);
    ASSERT_EQ(p.obluky_obrys.size(), 1u);
    EXPECT_EQ(p.obluky_obrys[0], (rezy::Obluk{300, 50, 20, -90, 90}));
    EXPECT_EQ(p.tvar, (QStringList{"oblúk v obryse", "koniec dielu nie je rovný rez",
                                   "koniec dielu nie je rovný rez"}));
    ASSERT_EQ(p.kruhy.size(), 1u);
    EXPECT_TRUE(p.popisy.empty());
    EXPECT_THROW(Pohlad_(bloky, zaznam(), QStringLiteral("_ANS0009_")), dxf::DXFBlockDefinitionError);
}
