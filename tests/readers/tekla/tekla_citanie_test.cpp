#include "readers/tekla/tekla_citanie.h"

#include "pomocne.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;

TEST(TeklaKoty, DimensionBlocks)
{
    const auto doc = nacitaj_vykres("tekla_koty.dxf");
    struct Pripad
    {
        const char *blok;
        std::optional<Kota> kota;
    };
    const Kota hor{1250, {0, 0}, {100, 0}, true, 10, {}};
    const Pripad pripady[] = {
        {"K-hor", hor},
        {"K-vnorena", hor}, // nested and transformed: the inner block's coordinates
        {"K-ver", Kota{100, {0, 0}, {0, 100}, false, -20, {}}},
        {"K-ciarka", Kota{12.5, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-medzera", Kota{1250, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-R20", std::nullopt},
        {"K-dva_rot", Kota{50, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-dva_vod", std::nullopt},
        {"K-rot180", Kota{50, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-rot1", std::nullopt},
        {"K-tri", Kota{100, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-jedna_pata", std::nullopt},
        {"K-uroven004", Kota{100, {0, 0}, {100, 0}, true, 10, {}}},
        {"K-uroven005", std::nullopt},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(_kota(*doc, QString::fromUtf8(p.blok)), p.kota) << p.blok;
}

TEST(TeklaZnacky, HoleMarksAndPartMarks)
{
    struct Pripad
    {
        const char *text;
        bool diera;
    };
    const Pripad pripady[] = {
        {"2xD22", false},       {"D22", true},
        {"4 D18", true},        {"f 14", true},
        {"2 f14", true},        {"xf14", false},
        {"*D22 Pos. 3", false}, {"*D22", true},
        {"d22", false},         {"HEA200 ... 2400 Pos. 1", false},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(je_znacka_diery(QString::fromUtf8(p.text)), p.diera) << p.text;
}

namespace {

std::vector<Seg> obdlznik(double x0, double y0, double x1, double y1, const QString &typ = {})
{
    return {{x0, y0, x1, y0, typ}, {x1, y0, x1, y1, typ}, {x1, y1, x0, y1, typ}, {x0, y1, x0, y0, typ}};
}

// A beam from x 0 to 1000 (y 0..300) between two end plates; the mark of
// the position anchored at `kotva`.
TPohlad zostava(std::pair<double, double> kotva, QString text = QStringLiteral("7 HEA300"))
{
    TPohlad v(QStringLiteral("1"));
    v.pozicia = QStringLiteral("7");
    auto pridaj = [&](const QString &meno, std::vector<Seg> s) {
        v.part_rozsahy.push_back({meno, int(v.segs.size()), int(v.arcs.size())});
        v.segs.insert(v.segs.end(), s.begin(), s.end());
    };
    pridaj(QStringLiteral("Part-1-1 - 1"), obdlznik(-20, -50, 0, 350));
    pridaj(QStringLiteral("Part-1-2 - 1"), obdlznik(0, 0, 1000, 300));
    v.arcs.push_back({500, 150, 10, 0, 90});
    pridaj(QStringLiteral("Part-1-3 - 1"), obdlznik(1000, -50, 1020, 350));
    v.texty_odkaz = {{text, kotva.first, kotva.second}};
    return v;
}

} // namespace

TEST(TeklaZostava, ViewKeepsTheMarkedPart)
{
    struct Pripad
    {
        const char *nazov;
        std::pair<double, double> kotva;
        QString text;
        bool zmensene;
    };
    const Pripad pripady[] = {
        {"znacka v nosniku", {500, 150}, QStringLiteral("7 HEA300"), true},
        {"na okraji", {500, 300}, QStringLiteral("7"), true},
        {"pozicia len cast slova", {500, 150}, QStringLiteral("77 HEA300"), false},
        {"mimo, jasne najblizsi", {500, 310}, QStringLiteral("7"), true}, // beam 10 away, plates far
    };
    for (const Pripad &p : pripady) {
        TPohlad v = zostava(p.kotva, p.text);
        const auto pred = v.segs.size();
        _len_diel_znacky(v);
        if (p.zmensene) {
            EXPECT_EQ(v.segs, obdlznik(0, 0, 1000, 300)) << p.nazov;
            EXPECT_EQ(v.arcs.size(), 1u) << p.nazov;
        } else {
            EXPECT_EQ(v.segs.size(), pred) << p.nazov;
        }
    }
    // outside every box: nearest at 10, next at 25 -> nothing; at 30 -> nearest
    TPohlad v = zostava({-60, 150}, QStringLiteral("7"));
    v.part_rozsahy.erase(v.part_rozsahy.begin() + 2);
    v.segs.resize(8);
    // plate box x -20..0 is 40 away, beam 60 away: 60 < 3 * 40, ambiguous
    _len_diel_znacky(v);
    EXPECT_EQ(v.segs.size(), 8u);
    v = zostava({-30, 150}, QStringLiteral("7"));
    v.part_rozsahy.erase(v.part_rozsahy.begin() + 2);
    v.segs.resize(8);
    // plate 10 away, beam 30 away: the plate is clearly nearest
    _len_diel_znacky(v);
    EXPECT_EQ(v.segs, obdlznik(-20, -50, 0, 350));
}

TEST(TeklaZostava, HiddenEndEdgesOfTheKeptPartBecomeFull)
{
    struct Pripad
    {
        double dlzka_hrany; // share of the full-line height
        const char *typ;
        bool plna_pri; // a full vertical line at the same x
        bool ocakavana_plna;
    };
    const Pripad pripady[] = {{0.95, "HIDDEN", false, true},
                              {0.85, "HIDDEN", false, false},
                              {0.95, "HIDDEN", true, false},
                              {0.95, "CENTER", false, false}};
    for (const Pripad &p : pripady) {
        TPohlad v(QStringLiteral("1"));
        v.pozicia = QStringLiteral("7");
        v.part_rozsahy = {{QStringLiteral("Part-1-1 - 1"), 0, 0}};
        v.segs = {{0, 0, 1000, 0, {}},
                  {0, 300, 1000, 300, {}},
                  {1000, 0, 1000, 300, {}},
                  {0, 0, 0, 300 * p.dlzka_hrany, QString::fromUtf8(p.typ)}};
        if (p.plna_pri)
            v.segs.push_back({0.03, 0, 0.03, 10, {}});
        const auto hrana_index = 3;
        v.part_rozsahy.push_back({QStringLiteral("Part-1-2 - 1"), int(v.segs.size()), 0});
        v.segs.insert(v.segs.end(), {{2000, 0, 2100, 0, {}}, {2000, 10, 2100, 10, {}}});
        v.texty_odkaz = {{QStringLiteral("7"), 500.0, 150.0}};
        _len_diel_znacky(v);
        EXPECT_EQ(v.segs[hrana_index].typ == QLatin1String("Continuous"), p.ocakavana_plna)
            << p.dlzka_hrany << p.typ;
    }
}

TEST(TeklaPohlady, SheetIsGroupedByViewNumber)
{
    const auto doc = nacitaj_vykres("tekla_nosnik.dxf");
    const MapaPohladov views = nacitaj_pohlady(*doc);
    ASSERT_EQ(views.size(), 2u);
    const TPohlad &v = *views.poradie[0];
    EXPECT_EQ(v.vid, QStringLiteral("1"));
    EXPECT_EQ(v.pozicia, QStringLiteral("1001"));
    EXPECT_EQ(v.profil, QStringLiteral("HEA200"));
    EXPECT_DOUBLE_EQ(v.dlzka, 2400.0);
    EXPECT_EQ(v.koty.size(), 3u);
    ASSERT_EQ(v.bolty.size(), 1u);
    EXPECT_EQ(v.bolty[0].kruhy.size(), 2u);
    EXPECT_EQ(v.bolty[0].kruhy[0], (KruhTyp{10, 9.5, 1.1, {}})); // the INSERT's placement is ignored
    EXPECT_EQ(v.znacky_dier, QStringList{QStringLiteral("2x D22")});
    ASSERT_EQ(v.znacky_dier_geo.size(), 1u);
    EXPECT_EQ(v.znacky_dier_geo[0], (TextBod{QStringLiteral("2x D22"), 10.0, 9.5}));
    EXPECT_EQ(v.znacky_dielu.size(), 1u);
    EXPECT_EQ(v.texty_odkaz.size(), 2u);
    EXPECT_EQ(v.bloky.size(), 7u);
    EXPECT_EQ(v.part_rozsahy.size(), 1u);
    EXPECT_TRUE(v.chyby.isEmpty());
    // the view is broken by zig-zag teeth whose break lines stick out
    const Pohlad11 p(views.poradie[0], 10.0);
    EXPECT_EQ(p.zlomy_k, (std::vector<double>{50.0, 51.0}));
    EXPECT_DOUBLE_EQ(p.vyska, 190.0);
    EXPECT_EQ(p.segs.size(), v.segs.size() - 4);
    EXPECT_EQ(p.vod.size(), 2u);
    EXPECT_EQ(p.zvi.size(), 1u);
    const TPohlad &w = *views.poradie[1];
    EXPECT_EQ(w.vid, QStringLiteral("3"));
    EXPECT_TRUE(w.pozicia.isEmpty());
    EXPECT_EQ(w.segs.size(), 4u);
}

TEST(TeklaPohlady, PartMarkForms)
{
    struct Pripad
    {
        std::vector<QStringList> znacky;
        const char *pozicia;
        const char *profil;
        double dlzka;
    };
    const Pripad pripady[] = {
        {{{QStringLiteral("HEA200 ... 2400,5 Pos. 12")}}, "12", "HEA200", 2400.5},
        {{{QStringLiteral("HEA200 .... 2400 Pos. 12")}}, "", "", 0.0},
        {{{QStringLiteral("HEA200 .. 2400 Pos. 12")}}, "", "", 0.0},
        {{{QStringLiteral("a/12"), QStringLiteral("PL10*100")}}, "a/12", "PL10*100", 0.0},
        {{{QStringLiteral("a12"), QStringLiteral("PL10*100")}}, "", "", 0.0},
        {{{QStringLiteral("a/12"), QStringLiteral("PL10*100"), QStringLiteral("x")}}, "", "", 0.0},
        {{{QStringLiteral("a/1"), QStringLiteral("L50")}, {QStringLiteral("L50 ... 300 Pos. 9")}},
         "a/1",
         "L50",
         0.0},
    };
    for (const Pripad &p : pripady) {
        TPohlad v(QStringLiteral("1"));
        v.znacky_dielu = p.znacky;
        _pozicia_zo_znacky(v);
        EXPECT_EQ(v.pozicia, QString::fromUtf8(p.pozicia)) << p.znacky[0].join(' ').toStdString();
        EXPECT_EQ(v.profil, QString::fromUtf8(p.profil));
        EXPECT_DOUBLE_EQ(v.dlzka, p.dlzka);
    }
    auto doc = nacitaj_vykres("tekla_koty.dxf"); // no Tekla views: an empty map
    EXPECT_TRUE(nacitaj_pohlady(*doc).empty());
}

TEST(TeklaPohlady, WhatEachBlockKindContributes)
{
    const auto doc = nacitaj_vykres("tekla_skupiny.dxf");
    const MapaPohladov views = nacitaj_pohlady(*doc);
    ASSERT_EQ(views.size(), 1u);
    const TPohlad &v = *views.poradie[0];
    ASSERT_EQ(v.bolty.size(), 1u);
    const SkupinaDier &g = v.bolty[0];
    ASSERT_EQ(g.kruhy.size(), 2u);
    EXPECT_EQ(g.kruhy[0], (KruhTyp{10, 10, 1, {}}));                       // the solid disc
    EXPECT_EQ(g.kruhy[1], (KruhTyp{40, 10, 1, QStringLiteral("HIDDEN")})); // any line type
    EXPECT_EQ(g.ciary.size(), 8u); // the oval's sides, not the triangle
    EXPECT_EQ(g.pocet_oblukov, 1);
    EXPECT_EQ(g.oblukyg, (std::vector<Kruh>{{50, 10, 1}}));
    EXPECT_TRUE(g.id.has_value());

    // the Part block inserted twice: its lines twice, two ranges; only the
    // full circle counts and only the full arc is kept
    EXPECT_EQ(v.segs.size(), 2u);
    EXPECT_EQ(v.part_rozsahy.size(), 2u);
    EXPECT_EQ(v.part_rozsahy[1].seg, 1);
    EXPECT_EQ(v.plne_kruhy_elipsy, 2);
    EXPECT_EQ(v.arcs, (std::vector<Oblk>{{8, 8, 1, 0, 90}, {8, 8, 1, 0, 90}}));

    // the mark of empty texts: an empty reference text and an empty part mark;
    // the Text block has no line
    ASSERT_EQ(v.texty_odkaz.size(), 2u);
    EXPECT_EQ(v.texty_odkaz[0], (TextBod{QString(), std::nullopt, std::nullopt}));
    EXPECT_EQ(v.texty_odkaz[1], (TextBod{QStringLiteral("POZOR"), std::nullopt, std::nullopt}));
    EXPECT_EQ(v.znacky_dielu, (std::vector<QStringList>{QStringList{}}));
    EXPECT_EQ(v.bloky.size(), 5u); // no entry for the block without a view number
}
