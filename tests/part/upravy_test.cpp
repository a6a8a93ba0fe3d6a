#include "part/upravy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dxf_diery;

namespace {

const upravy::Prevod id = [](double v) { return v; };

Vysledok u_od_chrbta()
{
    Vysledok r(QStringLiteral("C1"), 1, QStringLiteral("UPN200"), 1000.0);
    r.kod = QStringLiteral("U");
    r.h = 200.0;
    StranaPohladu s;
    s.znaky.insert(QStringLiteral("čelný pohľad"), QStringLiteral("chrbát"));
    s.od_chrbta = true;
    r.strana = s;
    return r;
}

Vysledok l_obratene()
{
    Vysledok r(QStringLiteral("L1"), 1, QStringLiteral("L80x8"), 1200.0);
    r.kod = QStringLiteral("L");
    r.h = 80.0;
    StranaPohladu s;
    s.znaky.insert(QStringLiteral("päta"), QStringLiteral("hore"));
    s.znaky.insert(QStringLiteral("rameno"), QStringLiteral("k pozorovateľovi"));
    s.pata = QStringLiteral("hore");
    s.rameno = QStringLiteral("k pozorovateľovi");
    s.zrkadlit_x = true;
    r.strana = s;
    return r;
}

TEST(ObratUhol, OsSikmehoOvalu)
{
    const std::pair<double, double> pripady[] = {{30, 150},      {0, 0},    {90, 90},
                                                 {179.99, 0.01}, {-30, 30}, {200, 160}};
    for (const auto &[vstup, vystup] : pripady) {
        Diera d(QStringLiteral("v"), 0, 0, 18);
        d.slot_uhol = vstup;
        upravy::_obrat_uhol(d);
        ASSERT_TRUE(d.slot_uhol);
        EXPECT_NEAR(*d.slot_uhol, vystup, 1e-9) << vstup;
        EXPECT_FALSE(std::signbit(*d.slot_uhol)) << vstup;
    }
    Diera bez(QStringLiteral("v"), 0, 0, 18);
    upravy::_obrat_uhol(bez);
    EXPECT_FALSE(bez.slot_uhol);
}

TEST(ObratAk, PoradieRadiusAUkos)
{
    const upravy::Prevod fx = [](double x) { return 100.0 - x; };
    const Obrys pts{{0, 0, 0, 30}, {100, 0, 0}, {100, 50, 5}, {0, 50, 0}};
    const Obrys o = upravy::_obrat_ak(pts, fx, id);
    ASSERT_EQ(o.size(), 4u);
    // the top edge, now from (100, 50) to (0, 50), keeps its radius 5
    EXPECT_EQ(o[0], Bod(100, 0, 0));
    EXPECT_EQ(o[1], Bod(100, 50, 5));
    EXPECT_EQ(o[2], Bod(0, 50, 0));
    // the bottom edge's bevel now starts at its other end, seen from the other side
    EXPECT_EQ(o[3], Bod(0, 0, 0, -30));
    // a point given with two values comes back with radius 0; a zero bevel stays +0
    const Obrys q = upravy::_obrat_ak({{0, 0}, {10, 0, 0, 0.0}, {10, 10}}, fx, id);
    EXPECT_EQ(q[0].r, std::optional<double>(0.0));
    ASSERT_TRUE(q[1].uk);
    EXPECT_FALSE(std::signbit(*q[1].uk));
    // twice gives the contour back
    EXPECT_EQ(upravy::_obrat_ak(o, fx, id), (Obrys{{0, 0, 0, 30}, {100, 0, 0}, {100, 50, 5}, {0, 50, 0}}));
}

TEST(DoPolohyDstv, UOdChrbtaOtociOkoloDlzky)
{
    Vysledok r = u_od_chrbta();
    Diera web(QStringLiteral("v"), 100, 50.004, 18);
    web.slot = 20;
    web.slot_uhol = 30;
    r.diery = {web, Diera(QStringLiteral("o"), 300, 25, 14), Diera(QStringLiteral("u"), 400, 30, 14)};
    r.ak[QStringLiteral("v")] = {{0, 0, 0}, {1000, 0, 0}, {1000, 200, 0}, {0, 180, 0}};
    r.ak[QStringLiteral("o")] = {{0, 0}, {1000, 0}, {1000, 75}, {0, 75}};
    r.ik[QStringLiteral("o")] = {{{10, 10}, {20, 10}, {20, 20}}};
    r.uhly = {10, 0, 3, 0};
    MapaPohladu web_mapa;
    web_mapa.plocha = QStringLiteral("v");
    web_mapa.ref = QStringLiteral("hore");
    MapaPohladu bez_ref;
    bez_ref.plocha = QStringLiteral("v");
    MapaPohladu pas;
    pas.plocha = QStringLiteral("o");
    pas.ref = QStringLiteral("hore");
    r.mapa = {web_mapa, bez_ref, pas};

    upravy::do_polohy_dstv(r);

    EXPECT_EQ(r.diery[0].plocha, QStringLiteral("v"));
    EXPECT_DOUBLE_EQ(r.diery[0].y, 150.0);
    EXPECT_EQ(r.diery[0].slot_uhol, std::optional<double>(150.0));
    EXPECT_EQ(r.diery[1].plocha, QStringLiteral("u"));
    EXPECT_DOUBLE_EQ(r.diery[1].y, 25.0);
    EXPECT_EQ(r.diery[2].plocha, QStringLiteral("o"));
    // the web outline mirrored in y; the flange outlines and cut-outs swap faces
    EXPECT_EQ(r.ak.at(QStringLiteral("v")), (Obrys{{0, 200, 0}, {0, 20, 0}, {1000, 0, 0}, {1000, 200, 0}}));
    EXPECT_TRUE(r.ak.count(QStringLiteral("u")));
    EXPECT_FALSE(r.ak.count(QStringLiteral("o")));
    EXPECT_TRUE(r.ik.count(QStringLiteral("u")));
    EXPECT_FALSE(r.ik.count(QStringLiteral("o")));
    EXPECT_EQ(r.uhly[0], -10.0);
    EXPECT_EQ(r.uhly[1], 0.0);
    EXPECT_FALSE(std::signbit(r.uhly[1]));
    EXPECT_EQ(r.uhly[2], 3.0);
    EXPECT_EQ(r.mapa[0].ref, QStringLiteral("dole"));
    EXPECT_EQ(r.mapa[1].ref, QStringLiteral("hore"));
    EXPECT_EQ(r.mapa[2].ref, QStringLiteral("hore"));
    ASSERT_EQ(r.info.size(), 1);
    EXPECT_TRUE(r.info[0].startsWith(QStringLiteral("U kreslený od chrbta — NC1 v polohe DSTV")));
}

TEST(DoPolohyDstv, LObratiKonceAUhly)
{
    Vysledok r = l_obratene();
    r.diery = {Diera(QStringLiteral("v"), 100, 45, 18), Diera(QStringLiteral("u"), 1100, 45, 18)};
    r.ak[QStringLiteral("v")] = {{0, 0}, {1200, 0}, {1200, 80}, {0, 80}};
    r.ik[QStringLiteral("u")] = {{{50, 20}, {50, 40}, {90, 40}, {90, 20}}};
    r.uhly = {10, -5, 3, 0};
    r.mapa = {MapaPohladu{}};
    upravy::do_polohy_dstv(r);
    EXPECT_DOUBLE_EQ(r.diery[0].x, 1100.0);
    EXPECT_DOUBLE_EQ(r.diery[1].x, 100.0);
    EXPECT_EQ(r.diery[0].plocha, QStringLiteral("v"));
    EXPECT_DOUBLE_EQ(r.ik.at(QStringLiteral("u"))[0][0].x, 1150.0);
    EXPECT_EQ(r.uhly[0], -5.0);
    EXPECT_EQ(r.uhly[1], 10.0);
    EXPECT_EQ(r.uhly[2], 0.0);
    EXPECT_FALSE(std::signbit(r.uhly[2]));
    EXPECT_EQ(r.uhly[3], -3.0);
    EXPECT_EQ(r.mapa[0].obrat_x, std::optional<double>(1200.0));
    EXPECT_EQ(r.info.value(0),
              QStringLiteral("L kreslený s pätou hore, rameno k pozorovateľovi — NC1 v polohe DSTV "
                             "(päta dole, rameno k pozorovateľovi): x od druhého konca"));
    // a second turn undoes the first
    const Obrys ak_pred = r.ak.at(QStringLiteral("v"));
    upravy::do_polohy_dstv(r);
    EXPECT_DOUBLE_EQ(r.diery[0].x, 100.0);
    EXPECT_FALSE(r.mapa[0].obrat_x);
    EXPECT_EQ(r.info.size(), 2);
    EXPECT_EQ(upravy::_obrat_ak(
                  ak_pred, [](double x) { return 1200.0 - x; }, id),
              r.ak.at(QStringLiteral("v")));
}

TEST(DoPolohyDstv, NerozhodnutaAleboRozpornaStranaNechaKresbu)
{
    // no side record, or a side already in the DSTV position: nothing changes
    Vysledok bez(QStringLiteral("A"), 1, QStringLiteral("UPN200"), 1000.0);
    bez.kod = QStringLiteral("U");
    bez.diery = {Diera(QStringLiteral("v"), 1, 2, 18)};
    const Vysledok bez_pred = bez;
    upravy::do_polohy_dstv(bez);
    EXPECT_EQ(bez, bez_pred);

    Vysledok otvorena = u_od_chrbta();
    otvorena.strana->od_chrbta = false;
    otvorena.diery = {Diera(QStringLiteral("v"), 1, 2, 18)};
    const Vysledok otvorena_pred = otvorena;
    upravy::do_polohy_dstv(otvorena);
    EXPECT_EQ(otvorena, otvorena_pred);

    // undecided U: a warning only when there is something to misplace
    Vysledok nezistene = u_od_chrbta();
    nezistene.strana->od_chrbta.reset();
    upravy::do_polohy_dstv(nezistene);
    EXPECT_TRUE(nezistene.varovania.isEmpty());
    nezistene.diery = {Diera(QStringLiteral("v"), 1, 2, 18)};
    upravy::do_polohy_dstv(nezistene);
    EXPECT_EQ(nezistene.varovania,
              QStringList{QStringLiteral(
                  "U: nezistené, z ktorej strany je čelný pohľad — predpoklad od otvorenej strany, overiť")});
    EXPECT_DOUBLE_EQ(nezistene.diery[0].y, 2.0);

    // contradictory signs, listed in the order the reader found them
    Vysledok rozpor = u_od_chrbta();
    rozpor.strana->znaky.insert(QStringLiteral("pohľad 2 pod"), QStringLiteral("otvorená"));
    rozpor.strana->rozpor = true;
    rozpor.strana->od_chrbta.reset();
    rozpor.diery = {Diera(QStringLiteral("o"), 1, 2, 18)};
    upravy::do_polohy_dstv(rozpor);
    EXPECT_EQ(rozpor.kontrola,
              QStringList{QStringLiteral("U: znaky strany pohľadu si odporujú (čelný pohľad: "
                                         "chrbát, pohľad 2 pod: otvorená) — ručne")});
    EXPECT_EQ(rozpor.diery[0].plocha, QStringLiteral("o"));

    // undecided L
    Vysledok l = l_obratene();
    l.strana->zrkadlit_x.reset();
    l.ak[QStringLiteral("v")] = {{0, 0}, {1200, 0}, {1200, 80}, {0, 80}};
    upravy::do_polohy_dstv(l);
    EXPECT_EQ(l.varovania,
              QStringList{QStringLiteral("L: nezistené, kam smeruje druhé rameno — overiť polohu")});
}

} // namespace
