#include "readers/tekla/tekla_stroj_kontroly.h"

#include "stavba.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tekla_dxf;
using dxf_diery::Vysledok;
using tekla_test::Stavba;
using tekla_test::diel;

namespace {

QString vsetko(const Vysledok &r)
{
    return (r.kontrola + r.varovania + r.info).join(QStringLiteral(" | "));
}

bool obsahuje(const QStringList &l, const QString &cast)
{
    return std::any_of(l.begin(), l.end(), [&](const QString &s) { return s.contains(cast); });
}

// A 1000 long, 100 wide plate at 1:10 with its length dimensioned.
Stavba plech(const QString &vid = QStringLiteral("1"))
{
    Stavba s(vid);
    s.obdlznik(0, 0, 100, 10).kota_h(0, 100, 1000);
    return s;
}

SkupinaDier skupina(std::vector<KruhTyp> kruhy, std::vector<Usecka> ciary = {})
{
    SkupinaDier g;
    g.kruhy = std::move(kruhy);
    g.ciary = std::move(ciary);
    return g;
}

} // namespace

TEST(StrojMierky, HoleGroupsBeyondThePartEnd)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<SkupinaDier> skupiny;
        QString veta; // empty: no group is dropped
    };
    const QString dve = QStringLiteral("pohľad 1: 1 dier za koncom dielu (iný diel spoja) — vynechané");
    const std::vector<Pripad> pripady{
        {"a group right of the end", {skupina({{105, 5, 1.1, {}}, {108, 5, 1.1, {}}})}, dve},
        {"one circle right, one left: the group counts once", {skupina({{105, 5, 1.1, {}}, {-5, 5, 1.1, {}}})}, dve},
        {"two groups beyond both ends",
         {skupina({{105, 5, 1.1, {}}}), skupina({{-5, 5, 1.1, {}}})},
         QStringLiteral("pohľad 1: 2 dier za koncom dielu (iný diel spoja) — vynechané")},
        {"a line of the group crosses the part end", {skupina({{105, 5, 1.1, {}}}, {{95, 5, 110, 5}})}, {}},
        {"lines without circles", {skupina({}, {{103, 3, 107, 7}, {103, 7, 107, 3}})}, {}},
        {"a circle inside the part", {skupina({{50, 5, 1.1, {}}})}, {}},
    };
    for (const Pripad &p : pripady) {
        Stavba s = plech();
        s.kota_h(100, 105, 50);
        auto v = s.ptr();
        v->bolty = p.skupiny;
        const auto skupin = v->bolty.size();
        const auto kot = v->koty.size();
        Vysledok r = diel(QStringLiteral("B"), 1000, 100, 10, 10, 10);
        std::vector<TPohladPtr> vs{v};
        _spracuj_diel(r, vs, std::nullopt);
        const bool je_veta = obsahuje(r.info, QStringLiteral("za koncom dielu"));
        if (p.veta.isEmpty()) {
            EXPECT_FALSE(je_veta) << p.nazov << ": " << vsetko(r).toStdString();
        } else {
            EXPECT_TRUE(r.info.contains(p.veta)) << p.nazov << ": " << vsetko(r).toStdString();
            EXPECT_TRUE(r.diery.empty()) << p.nazov;
            EXPECT_TRUE(r.kontrola.isEmpty()) << p.nazov << ": " << vsetko(r).toStdString();
        }
        // the caller's view keeps its groups and dimensions
        EXPECT_EQ(v->bolty.size(), skupin) << p.nazov;
        EXPECT_EQ(v->koty.size(), kot) << p.nazov;
    }
}

TEST(StrojMierky, HolesDrawnOnlyAsCrossesNotedOnce)
{
    const QString veta = QStringLiteral("diery nakreslené len krížikom (bez kružnice v žiadnom pohľade) — zapísané "
                                        "podľa výkresu do plochy pohľadu");
    auto v1 = plech().ptr();
    auto v2 = plech(QStringLiteral("2")).ptr();
    for (const auto &v : {v1, v2})
        v->bolty = {skupina({}, {{48, 3, 52, 7}, {48, 7, 52, 3}})};
    Vysledok r = diel(QStringLiteral("B"), 1000, 100, 10, 10, 10);
    std::vector<TPohladPtr> vs{v1, v2};
    _spracuj_diel(r, vs, std::nullopt);
    EXPECT_EQ(r.info.count(veta), 1) << vsetko(r).toStdString();

    // a circle in any view: no note
    v1->bolty.push_back(skupina({{30, 5, 1.1, {}}}));
    Vysledok r2 = diel(QStringLiteral("B"), 1000, 100, 10, 10, 10);
    std::vector<TPohladPtr> vs2{v1, v2};
    _spracuj_diel(r2, vs2, std::nullopt);
    EXPECT_FALSE(r2.info.contains(veta)) << vsetko(r2).toStdString();
}

TEST(StrojMierky, ViewsWithoutScale)
{
    struct Pripad
    {
        const char *nazov;
        TPohladPtr v;
        QString veta;
        bool do_kontroly;
    };
    // same length as the dimensioned view, drawn beside it (not in line)
    Stavba bez_kot(QStringLiteral("2"));
    bez_kot.obdlznik(300, 50, 400, 57);
    // an oblique projection: most lines slanted in two directions
    Stavba axo(QStringLiteral("3"));
    axo.ciara(300, 50, 330, 93).ciara(330, 93, 340, 83).ciara(340, 83, 310, 40).ciara(310, 40, 300, 50);
    // a leftover rectangle of a broken view, 7 high (fits neither 100 nor 10)
    Stavba holy(QStringLiteral("4"));
    holy.obdlznik(300, 50, 337, 57).ciara(300, 53.5, 337, 53.5, tekla_test::OS);
    Stavba skryta(QStringLiteral("5"));
    skryta.obdlznik(300, 50, 337, 57).ciara(300, 53.5, 337, 53.5, tekla_test::SKRYTA);
    const std::vector<Pripad> pripady{
        {"scale of another view", bez_kot.ptr(),
         QStringLiteral("pohľad 2: bez kót — mierka 1:10 z ostatných pohľadov dielu"), false},
        {"axonometric view", axo.ptr(), QStringLiteral("pohľad 3: axonometrický (3D) bez kót — preskočený"), false},
        {"bare rectangle", holy.ptr(),
         QStringLiteral("pohľad 4: bez mierky (prelomený), len obdĺžnik bez dier — preskočený"), false},
        {"a hidden line is not bare", skryta.ptr(), QStringLiteral("pohľad 5: nezistená mierka"), true},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("B"), 1000, 100, 10, 10, 10);
        std::vector<TPohladPtr> vs{plech().ptr(), p.v};
        _spracuj_diel(r, vs, std::nullopt);
        EXPECT_TRUE((p.do_kontroly ? r.kontrola : r.info).contains(p.veta)) << p.nazov << ": "
                                                                              << vsetko(r).toStdString();
        EXPECT_FALSE(obsahuje(r.kontrola, QStringLiteral("nezistená mierka")) && !p.do_kontroly)
            << p.nazov << ": " << vsetko(r).toStdString();
    }
}

TEST(StrojMierky, UnknownHoleShapesOfArcs)
{
    struct Pripad
    {
        const char *nazov;
        int obluky;
        bool kruh;
        bool veta;
    };
    const std::vector<Pripad> pripady{
        {"one arc without a circle", 1, false, true},
        {"one arc beside a circle (a countersink arc)", 1, true, false},
        {"two arcs beside a circle", 2, true, true},
        {"no arcs", 0, false, false},
    };
    const QString veta = QStringLiteral("neznámy tvar diery (oblúky) — ručne");
    for (const Pripad &p : pripady) {
        auto v = plech().ptr();
        SkupinaDier g = skupina(p.kruh ? std::vector<KruhTyp>{{50, 5, 1.1, {}}} : std::vector<KruhTyp>{});
        for (int i = 0; i < p.obluky; ++i)
            g.oblukyg.push_back({50.0, 5, 1.5 * (i + 1)}); // concentric: no oval
        g.pocet_oblukov = p.obluky;
        v->bolty = {g, g};
        Vysledok r = diel(QStringLiteral("B"), 1000, 100, 10, 10, 10);
        std::vector<TPohladPtr> vs{v};
        _spracuj_diel(r, vs, std::nullopt);
        // once for the view, however many groups
        EXPECT_EQ(r.kontrola.count(veta), p.veta ? 1 : 0) << p.nazov << ": " << vsetko(r).toStdString();
    }
}

namespace {

// A 1000 long, 100 high hollow-section side view at 1:10 (walls 5 mm) with
// one bolt group of lines.
PouzityPohlad jakel(std::vector<Usecka> ciary)
{
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 100, 10).kota_h(0, 100, 1000);
    auto v = s.ptr();
    v->bolty = {skupina({}, std::move(ciary))};
    PouzityPohlad e;
    e.tv = v;
    e.p = std::make_shared<Pohlad11>(v, 10.0);
    e.plocha = QStringLiteral("v");
    return e;
}

} // namespace

TEST(StrojZnacky, BoltAxisThroughAHollowSection)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Usecka> ciary;
        std::vector<double> o, u; // marks after the step
        QString info, kontrola;
    };
    // hole edges drawn in the top wall (0.5 drawn = 5 mm = one wall)
    const std::vector<Usecka> hore{{49, 9.5, 49, 10}, {51, 9.5, 51, 10}};
    auto s_osou = [&](double y1, double y2) {
        std::vector<Usecka> c = hore;
        c.push_back({50, y1, 50, y2});
        return c;
    };
    const QString presun = QStringLiteral("pohľad 1: x=500.0: os skrutky presahuje za dolnú stenu, hrany diery sú "
                                          "kreslené v hornej — diera v dolnej stene (rozhoduje os skrutky, ako Tekla)");
    const QString rozpor = QStringLiteral("pohľad 1: x=500.0: os skrutky presahuje za dolnú stenu, hrany diery sú v "
                                          "hornej — bočný pohľad si protirečí, v ktorej stene je diera, ručne");
    std::vector<Usecka> obe = s_osou(-8, 10);
    obe.push_back({49, 0, 49, 0.5});
    const std::vector<Pripad> pripady{
        {"axis 8 below, 0 above: marks move to the bottom wall", s_osou(-8, 10), {700}, {490, 510}, presun, {}},
        {"axis 8 below, 3 above: unclear", s_osou(-8, 13), {490, 510, 700}, {}, {}, rozpor},
        {"axis past the wall of the drawn edges", s_osou(0, 18), {490, 510, 700}, {}, {}, {}},
        {"edges drawn in both walls", obe, {490, 510, 700}, {}, {}, {}},
        {"no axis (shorter than the view)", hore, {490, 510, 700}, {}, {}, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("M"), 1000, 100, 100, 5, 5);
        Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
        st.znacky = {{QStringLiteral("o"), {490, 510, 700}}, {QStringLiteral("u"), {}}};
        const PouzityPohlad e = jakel(p.ciary);
        osi_skrutiek_jakla(st, e);
        EXPECT_EQ(st.znacky[QStringLiteral("o")], p.o) << p.nazov;
        EXPECT_EQ(st.znacky[QStringLiteral("u")], p.u) << p.nazov;
        EXPECT_EQ(r.info, p.info.isEmpty() ? QStringList{} : QStringList{p.info}) << p.nazov;
        EXPECT_EQ(r.kontrola, p.kontrola.isEmpty() ? QStringList{} : QStringList{p.kontrola}) << p.nazov;
    }
    // an I section is never corrected
    Vysledok r = diel(QStringLiteral("I"), 1000, 100, 100, 5, 5);
    Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
    st.znacky = {{QStringLiteral("o"), {490}}, {QStringLiteral("u"), {}}};
    osi_skrutiek_jakla(st, jakel(s_osou(-8, 10)));
    EXPECT_EQ(st.znacky[QStringLiteral("o")], std::vector<double>{490});
}

TEST(StrojZnacky, WallEdgeBelongsToTheFirstOfEquallyNearAxes)
{
    // axes at drawn x 10 (past the bottom wall) and 12 (past the top wall), an
    // edge line in the top wall at 11: it belongs to the first axis listed
    const Usecka hrana{11, 9.5, 11, 10};
    const Usecka dole{10, -8, 10, 10}, hore{12, 0, 12, 18};
    const QString presun = QStringLiteral("pohľad 1: x=100.0: os skrutky presahuje za dolnú stenu, hrany diery sú "
                                          "kreslené v hornej — diera v dolnej stene (rozhoduje os skrutky, ako Tekla)");
    struct Pripad
    {
        const char *nazov;
        std::vector<Usecka> ciary;
        std::vector<double> o, u;
        QStringList info;
    };
    const std::vector<Pripad> pripady{
        {"axis past the bottom first: marks move down", {dole, hore, hrana}, {700}, {95}, {presun}},
        {"axis past the top first: the edge agrees with it", {hore, dole, hrana}, {95, 700}, {}, {}},
    };
    for (const Pripad &c : pripady) {
        Vysledok r = diel(QStringLiteral("M"), 1000, 100, 100, 5, 5);
        Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
        st.znacky = {{QStringLiteral("o"), {95, 700}}, {QStringLiteral("u"), {}}};
        osi_skrutiek_jakla(st, jakel(c.ciary));
        EXPECT_EQ(st.znacky[QStringLiteral("o")], c.o) << c.nazov;
        EXPECT_EQ(st.znacky[QStringLiteral("u")], c.u) << c.nazov;
        EXPECT_EQ(r.info, c.info) << c.nazov;
        EXPECT_TRUE(r.kontrola.isEmpty()) << c.nazov;
    }
}

TEST(StrojZnacky, FlangeTestOfAHole)
{
    struct Pripad
    {
        std::vector<double> znacky;
        double x, d;
        bool hore;
    };
    const std::vector<Pripad> pripady{
        {{488.0, 512.1}, 500, 22, true},  // edges 1.0 and 1.1 from the marks
        {{488.0, 512.1}, 500, 26, true},  // 1.0 and 0.9
        {{488.0, 512.1}, 500, 30, false}, // left edge 3.0 from the nearest mark
        {{488.0}, 500, 22, false},        // one mark is not both edges
        {{100.0}, 100, 2, true},          // a hole of at most 3 may use one mark twice
        {{93.5, 106.5}, 100, 13, true},   // half of 13 is 6.5
        {{}, 100, 2, false},
    };
    for (const Pripad &c : pripady) {
        Vysledok r = diel(QStringLiteral("I"), 1000, 200, 100, 6, 10);
        Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
        st.znacky_vsetky = {{QStringLiteral("o"), c.znacky}, {QStringLiteral("u"), {}}};
        EXPECT_EQ(st.v_pasnici(QStringLiteral("o"), c.x, c.d), c.hore) << c.x << " d" << c.d;
        EXPECT_FALSE(st.v_pasnici(QStringLiteral("u"), c.x, c.d));
    }
}

TEST(StrojZnacky, MarksAtFlangeViewCornersDropped)
{
    for (const bool s_pasnicou : {true, false}) {
        Vysledok r = diel(QStringLiteral("I"), 6000, 200, 100, 6, 10);
        Stroj st(r, {}, std::nullopt, std::nullopt, 1.0);
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 600, 20);
        auto p = std::make_shared<Pohlad11>(s.ptr(), 10.0);
        p->znacky = {{0.6, 0, 10}, {44, 0, 10}, {5999.2, 0, 10}};
        st.pp.push_back({1, s.ptr(), p, QStringLiteral("v"), std::nullopt, std::nullopt, 0.0});
        Stavba sp(QStringLiteral("2"));
        sp.obdlznik(0, 0, 600, 10);
        if (s_pasnicou)
            st.pp.push_back({2, sp.ptr(), std::make_shared<Pohlad11>(sp.ptr(), 10.0), QStringLiteral("p"),
                             std::nullopt, std::nullopt, 0.0});
        faza_znacky(st);
        const std::vector<double> vsetky{0.6, 44, 5999.2};
        EXPECT_EQ(st.znacky[QStringLiteral("u")], s_pasnicou ? std::vector<double>{44} : vsetky);
        EXPECT_EQ(st.znacky_vsetky[QStringLiteral("u")], vsetky);
        EXPECT_TRUE(st.v_pasnici(QStringLiteral("u"), 0.6, 1.0));
        EXPECT_TRUE(st.bocny);
    }
}

TEST(StrojZnacky, MarksInStretchesWithoutDimension)
{
    Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 6, 2);
    Stroj st(r, {}, 1.0, std::nullopt, 1.0);
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 400, 10);
    auto p = std::make_shared<Pohlad11>(s.ptr(), 1.0);
    p->useky = {{0, 100}, {110, 200}, {210, 300}, {310, 400}};
    const Posuny pos = std::vector<std::optional<double>>{0.0, std::nullopt, 500.0, 500.0};
    p->nastav_x(pos, 2000, false);
    // top band: two marks in the unplaced stretch, one in a placed one; a
    // mark over the whole height belongs to no flange
    p->znacky = {{150, 8.5, 10}, {160, 8.5, 10}, {50, 8.5, 10}, {170, 0, 10}, {180, 0, 1.5}};
    st.pp.push_back({7, s.ptr(), p, QStringLiteral("v"), std::nullopt, pos, 0.0});
    faza_znacky(st);
    ASSERT_EQ(st.useky_bez_koty.size(), 2u);
    const auto hore = st.useky_bez_koty.find({7, 1, QStringLiteral("o")});
    ASSERT_NE(hore, st.useky_bez_koty.end());
    // the first mark of the stretch sets the entry
    EXPECT_EQ(hore->second.rozsah, std::make_optional(std::pair{140.0, 660.0}));
    EXPECT_EQ(hore->second.kde, QStringLiteral(" (x medzi 140 a 660 — výkres polohu neudáva), ručne"));
    EXPECT_TRUE(st.useky_bez_koty.count({7, 1, QStringLiteral("u")}));
    EXPECT_EQ(st.znacky[QStringLiteral("o")].size(), 1u);
    EXPECT_TRUE(st.znacky[QStringLiteral("u")].empty());
    EXPECT_TRUE(st.bocny);
}

TEST(StrojZnacky, FlangeMarksWithoutDimensionReported)
{
    // stretches 1 and 3 of a broken web view are unplaced; stretch 3 has no
    // placed neighbour on its right, so its range is unknown
    const QString o1 = QStringLiteral("diera pásnice (bočný pohľad) v úseku bez kóty (x medzi 140 a 660 — výkres "
                                      "polohu neudáva), ručne");
    const QString u1 = QStringLiteral("diera pásnice (bočný pohľad) v úseku bez kóty (x medzi 170 a 690 — výkres "
                                      "polohu neudáva), ručne");
    const QString o3 = QStringLiteral("diera pásnice (bočný pohľad) v úseku bez kóty, ručne");
    struct Pripad
    {
        const char *nazov;
        std::vector<dxf_diery::Diera> diery;
        QStringList kontrola;
    };
    const std::vector<Pripad> pripady{
        {"no hole: every stretch, in the order the marks were found", {}, {o3, o1, u1}},
        {"top hole 1.5 past the range end", {{QStringLiteral("o"), 661.5, 50, 22}}, {u1}},
        {"top hole 3 past the range end", {{QStringLiteral("o"), 663, 50, 22}}, {o1, u1}},
        {"top hole 1.5 before the range start", {{QStringLiteral("o"), 138.5, 50, 22}}, {u1}},
        {"holes of the other flange and of the web do not count",
         {{QStringLiteral("u"), 500, 50, 22}, {QStringLiteral("v"), 500, 50, 22}},
         {o3, o1}},
    };
    for (const Pripad &c : pripady) {
        Vysledok r = diel(QStringLiteral("I"), 2000, 200, 100, 6, 2);
        r.diery = c.diery;
        Stroj st(r, {}, 1.0, std::nullopt, 1.0);
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 400, 10);
        auto p = std::make_shared<Pohlad11>(s.ptr(), 1.0);
        p->useky = {{0, 100}, {110, 200}, {210, 300}, {310, 400}};
        const Posuny pos = std::vector<std::optional<double>>{0.0, std::nullopt, 500.0, std::nullopt};
        p->nastav_x(pos, 2000, false);
        p->znacky = {{350, 8.5, 10}, {150, 8.5, 10}, {180, 0, 1.5}};
        st.pp.push_back({7, s.ptr(), p, QStringLiteral("v"), std::nullopt, pos, 0.0});
        faza_znacky(st);
        ASSERT_EQ(st.useky_bez_koty.size(), 3u) << c.nazov;
        faza_pasnice_bez_koty(st);
        EXPECT_EQ(r.kontrola, c.kontrola) << c.nazov;
    }
}

TEST(StrojVstup, DiscPlate)
{
    // one circle of two half arcs, drawn radius 7.3 at 1:5: a disc of Ø73
    auto kruh = [] {
        auto v = std::make_shared<TPohlad>(QStringLiteral("7"));
        v->arcs.push_back({0, 0, 7.3, 240, 60});
        v->arcs.push_back({0, 0, 7.3, 60, 240});
        return v;
    };
    struct Pripad
    {
        const char *nazov;
        double dlzka, h;
        QString veta; // empty: not a disc
    };
    const QString disk = QStringLiteral("kotúč Ø73 (záslepka) — obrys AK dva polkruhy ako Tekla");
    const std::vector<Pripad> pripady{
        {"listed with its diameter", 73, 73, disk},
        {"listed 75 long", 75, 73, disk + QStringLiteral("; kusovník 75")},
        {"diameter 2 mm off the width", 73, 75, disk},
        {"diameter more than 2 mm off the width", 73, 75.5, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = diel(QStringLiteral("B"), p.dlzka, p.h, 10, 10, 10);
        std::vector<TPohladPtr> vs{kruh()};
        _spracuj_diel(r, vs, 5.0);
        if (p.veta.isEmpty()) {
            EXPECT_FALSE(obsahuje(r.info, QStringLiteral("záslepka"))) << p.nazov << ": " << vsetko(r).toStdString();
            continue;
        }
        EXPECT_EQ(r.info, QStringList{p.veta}) << p.nazov << ": " << vsetko(r).toStdString();
        EXPECT_DOUBLE_EQ(r.dlzka, 73.0) << p.nazov;
        EXPECT_DOUBLE_EQ(r.h, 73.0) << p.nazov;
        ASSERT_EQ(r.ak.size(), 1u) << p.nazov;
        EXPECT_EQ(r.ak.at(QStringLiteral("v")), (dxf_diery::Obrys{{0.0, 36.5, 36.5}, {73.0, 36.5, 36.5}})) << p.nazov;
        EXPECT_TRUE(r.diery.empty()) << p.nazov;
    }
    // a flat drawing is never read as a disc
    Vysledok r = diel(QStringLiteral("B"), 73, 73, 10, 10, 10);
    std::vector<TPohladPtr> vs{kruh()};
    _spracuj_diel(r, vs, 5.0, 2);
    EXPECT_FALSE(obsahuje(r.info, QStringLiteral("záslepka"))) << vsetko(r).toStdString();
}

TEST(StrojMierky, EndViewOfAnISectionSkippedSilently)
{
    // a 180 long I section 200 high, 100 wide at 1:5; its end view 100 wide
    // (not shorter than half the part) is no length contradiction when its
    // root arcs are drawn
    for (const bool s_oblukmi : {true, false}) {
        Stavba bok(QStringLiteral("1"));
        bok.nosnik(0, 0, 36, 40, 2).kota_h(0, 36, 180);
        Stavba cel(QStringLiteral("2"));
        cel.obdlznik(100, 0, 120, 40).kota_h(100, 120, 100);
        if (s_oblukmi) {
            cel.ptr()->arcs.push_back({108.4, 3, 1, 0, 90});
            cel.ptr()->arcs.push_back({111.6, 3, 1, 90, 180});
        }
        Vysledok r = diel(QStringLiteral("I"), 180, 200, 100, 6, 10);
        std::vector<TPohladPtr> vs{bok.ptr(), cel.ptr()};
        _spracuj_diel(r, vs, std::nullopt);
        const QString veta = QStringLiteral("pohľad 2: dĺžka v mierke 100.0 ≠ 180");
        EXPECT_EQ(r.kontrola.contains(veta), !s_oblukmi) << vsetko(r).toStdString();
    }
}
