// Part-sheet blocks, HiCAD views and the HiCAD part list.
#include "loading/dxf_diely.h"
#include "pomocne.h"

#include <gtest/gtest.h>

#include <filesystem>

using dxf_diely::Bod;
using dxf_diely::Kota;
using dxf_diely::Pohlad;
using dxf_diely::RiadokDielu;
using dxf_diely::TextBloku;
using namespace dxf_diely::detail;

namespace {

std::unique_ptr<dxf::Document> koty()
{
    // the fixture holds a block that references a missing one: recover
    return dxf::recover::readfile(pomocne::fixture(QStringLiteral("koty.dxf"))).doc;
}

Kota kota(double h, double a, double b, bool vodorovna, double ciara)
{
    Kota k;
    k.hodnota = h;
    k.a = vodorovna ? Bod{a, 0.0} : Bod{0.0, a};
    k.b = vodorovna ? Bod{b, 0.0} : Bod{0.0, b};
    k.vodorovna = vodorovna;
    k.ciara = ciara;
    return k;
}

} // namespace

TEST(Kota, DimensionBlocks)
{
    const auto doc = koty();
    struct Pripad
    {
        const char *blok;
        std::optional<Kota> kota;
    };
    const Pripad pripady[] = {
        {"K_H", kota(180.0, 10.0, 190.0, true, 55.0)},
        {"K_CIARKA", kota(1250.5, 0.0, 100.0, true, 20.0)},
        {"K_BODKA", kota(12.5, 0.0, 100.0, true, 20.0)},
        {"K_ZVISLA", kota(75.0, 0.0, 75.0, false, 33.4)},
        {"K_ZLE0", std::nullopt}, // -12
        {"K_ZLE1", std::nullopt}, // %%c12
        {"K_ZLE2", std::nullopt}, // R12
        {"K_ZLE3", std::nullopt}, // 12mm
        {"K_ZLE4", std::nullopt}, // 12 13 is one number without its blank: "1213"
        {"K_DVE", std::nullopt},
        {"K_ZIADNE", std::nullopt},
        {"K_DVE_CIARY", std::nullopt},
        {"K_2H2V", std::nullopt},
        {"K_JEDNO_MIESTO", std::nullopt},
        {"K_KRATKA", std::nullopt},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.blok);
        const auto k = _kota(*doc, QString::fromLatin1(p.blok));
        if (QByteArray(p.blok) == "K_ZLE4") {
            // blanks inside a number are removed: "12 13" reads as 1213
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->hodnota, 1213.0);
            continue;
        }
        EXPECT_EQ(k, p.kota) << (k ? dxf_diely::text(*k).toStdString() : "nothing");
    }
    EXPECT_THROW(_kota(*doc, QStringLiteral("NIE_JE")), dxf::DXFError);
}

TEST(Kota, TextsAndPointsOfNestedBlocksUntransformed)
{
    const auto doc = koty();
    const std::vector<TextBloku> texty{{QStringLiteral("a"), QStringLiteral("OUT"), {1, 1}},
                                       {QStringLiteral("b1"), QStringLiteral("IN"), {5, 6}},
                                       {QStringLiteral("b2"), QStringLiteral("0"), {7, 8}},
                                       {QStringLiteral("c"), QStringLiteral("0"), {2, 2}}};
    EXPECT_EQ(_texts(*doc, QStringLiteral("T_VONKU")), texty);
    const std::vector<Bod> body{{10, 20}, {30, 40}, {1, 2}, {3, 4}, {50, 60}, {70, 80}};
    EXPECT_EQ(_points(*doc, QStringLiteral("T_VONKU")), body);
    EXPECT_THROW(_points(*doc, QStringLiteral("T_ZLY")), dxf::DXFBlockDefinitionError);
}

TEST(Popis, LabelGrammar)
{
    using Popis = dxf_diely::detail::Popis;
    auto l = [](std::initializer_list<const char *> t) {
        QStringList out;
        for (const char *s : t)
            out << QString::fromUtf8(s);
        return out;
    };
    const Popis fl{2, QStringLiteral("Fl 100x6"), 180.0, QStringLiteral("321")};
    EXPECT_EQ(_popis(l({"(2", "x) Fl 100x6", "-", "180", "", "321"})), fl);
    EXPECT_EQ(_popis(l({"Pozícia:", "(2", "x) Fl 100x6", "-", "180", "321  "})), fl);
    EXPECT_EQ(_popis(l({"(2", "x) Fl 100x6", "-", "180,5", "321"}))->dlzka, 180.5);
    EXPECT_EQ(_popis(l({"(2", "x) Fl 100x6", "-", "180.5", "321"}))->dlzka, 180.5);
    EXPECT_FALSE(_popis(l({"(2", "X) Fl 100x6", "-", "180", "321"})).has_value());
    // the hyphen may touch the length, but needs a blank in front of it
    EXPECT_EQ(_popis(l({"(2", "x) Fl 100x6", "-180", "321"})), fl);
    EXPECT_FALSE(_popis(l({"(2", "x) Fl 100x6-", "180", "321"})).has_value());
    EXPECT_FALSE(_popis({}).has_value());
}

TEST(Pohlady, ViewsOfAPartSheet)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("hicad.dxf"));
    const auto zoznam = dxf_diely::pohlady(cesta);
    QStringList cisla;
    for (const Pohlad &p : *zoznam)
        cisla << p.view;
    // view_2_web is never inserted and in lower case; VIEW9_x, VIEW_A_x,
    // XVIEW_10_x and VIEW_11 are no view blocks
    EXPECT_EQ(cisla, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "12"}));

    const Pohlad &v1 = zoznam->at(0);
    EXPECT_EQ(v1.pozicia, QStringLiteral("321"));
    EXPECT_EQ(v1.pocet, 2);
    EXPECT_EQ(v1.profil, QStringLiteral("Fl 100x6"));
    EXPECT_EQ(v1.dlzka, 180.0);
    EXPECT_EQ(v1.texty, QStringList({"100", "80", "100", "(2", "x) Fl 100x6", "-", "180", "", "321"}));
    const std::vector<Kota> koty1{kota(100, 0, 100, true, 120), kota(80, 100, 180, true, 120),
                                  kota(100, 0, 100, false, -10)};
    EXPECT_EQ(v1.kotys, koty1);
    EXPECT_EQ(v1.bbox, (std::array<double, 4>{-15, 0, 180, 122}));
    // a dimension block named with a lower-case d
    EXPECT_EQ(zoznam->at(1).kotys.size(), 1u);
    // a dimension block that is no straight dimension adds its texts only
    const Pohlad &v6 = zoznam->at(5);
    EXPECT_TRUE(v6.kotys.empty());
    EXPECT_TRUE(v6.texty.contains(QStringLiteral("R150")));
    // a capital X: no label, its texts are kept
    const Pohlad &v12 = zoznam->at(8);
    EXPECT_TRUE(v12.pozicia.isEmpty());
    EXPECT_EQ(v12.pocet, 0);
    EXPECT_TRUE(v12.texty.contains(QStringLiteral("X) Fl 100x6")));

    // memoised per file version
    EXPECT_EQ(dxf_diely::pohlady(cesta), zoznam);
    const std::filesystem::path p(cesta.toStdString());
    std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(3));
    const auto novy = dxf_diely::pohlady(cesta);
    EXPECT_NE(novy, zoznam);
    EXPECT_EQ(*novy, *zoznam);
}

TEST(Diely, PartListOfAPartSheet)
{
    QTemporaryDir dir;
    const auto riadky = dxf_diely::diely(pomocne::kopia(dir, QStringLiteral("hicad.dxf")));
    const QString ohyb = QStringLiteral("ohýbaný diel / oblúk — nie pre linku");
    const std::vector<RiadokDielu> ocakavane{
        {QStringLiteral("A"), 1, QStringLiteral("din 2605 88,9x3"), 300.0, 1, 1, ohyb, std::nullopt},
        {QStringLiteral("3"), 4, QStringLiteral("RO 48,3x2,6"), 500.0, 1, 0, ohyb, std::nullopt},
        {QStringLiteral("12"), 1, QStringLiteral("HEB 200"), 180.0, 2, 2,
         QStringLiteral("najdlhšia kóta 178.5 ≠ dĺžka 180; pohľady sa líšia v popise"), std::nullopt},
        {QStringLiteral("321"), 2, QStringLiteral("Fl 100x6"), 180.0, 3, 5, QString(), std::nullopt},
        {QString(), 0, QString(), 0.0, 1, 0, QStringLiteral("pohľad 7 bez popisu"), QStringLiteral("7")},
        {QString(), 0, QString(), 0.0, 1, 0, QStringLiteral("pohľad 12 bez popisu"), QStringLiteral("12")},
    };
    ASSERT_EQ(riadky.size(), ocakavane.size());
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(riadky[i].pozicia, ocakavane[i].pozicia);
        EXPECT_EQ(riadky[i].kontrola, ocakavane[i].kontrola);
        EXPECT_EQ(riadky[i], ocakavane[i]);
    }
}

// ------------------------------------------------------------------ part list rules

namespace {

Pohlad pohlad(const char *view, const char *poz, std::array<double, 4> bbox,
              std::vector<double> vodorovne = {}, double dlzka = 180.0, QStringList texty = {},
              const char *profil = "Fl 100x6", int pocet = 1)
{
    Pohlad p;
    p.view = QString::fromLatin1(view);
    p.pozicia = QString::fromLatin1(poz);
    if (!p.pozicia.isEmpty()) {
        p.pocet = pocet;
        p.profil = QString::fromUtf8(profil);
        p.dlzka = dlzka;
    }
    p.bbox = bbox;
    double ciara = 0.0;
    for (const double h : vodorovne)
        p.kotys.push_back(kota(h, 0, h, true, ciara += 10.0)); // each on its own line
    p.texty = texty;
    return p;
}

} // namespace

TEST(Diely, AttachingUnlabelledViews)
{
    const std::array<double, 4> q{0, 100, 100, 200};
    struct Pripad
    {
        const char *co;
        std::array<double, 4> p;
        bool pripojeny;
    };
    const Pripad pripady[] = {
        {"10 below, within", {0, 50, 100, 90}, true},
        {"gap exactly 400", {0, -400, 100, -300}, false},
        {"gap just under 400", {0, -400, 100, -299.9}, true},
        {"overlap exactly half", {50, 0, 150, 90}, false},
        {"overlap just over half", {49, 0, 149, 90}, true},
        {"top edge exactly 1 unit inside", {0, 0, 100, 101}, false},
        {"top edge half a unit inside", {0, 0, 100, 100.5}, true},
        {"above the labelled view", {0, 250, 100, 300}, false},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        const auto r = diely_z({pohlad("1", "5", q, {180}), pohlad("2", "", c.p, {})});
        if (c.pripojeny) {
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].pohladov, 2);
        } else {
            ASSERT_EQ(r.size(), 2u);
            EXPECT_EQ(r[1].kontrola, QStringLiteral("pohľad 2 bez popisu"));
            EXPECT_EQ(r[1]._view, QStringLiteral("2"));
        }
    }
    // the nearer of two candidates; on a tie the first; an attached view is
    // no candidate for the next one
    const auto r =
        diely_z({pohlad("1", "7", {0, 300, 100, 400}, {180}), pohlad("2", "8", {0, 100, 100, 200}, {180}),
                 pohlad("3", "9", {0, 100, 100, 200}, {180}), pohlad("4", "", {0, 0, 100, 90}),
                 pohlad("5", "", {0, -50, 100, -10})});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].pozicia, QStringLiteral("7"));
    EXPECT_EQ(r[0].pohladov, 1);
    EXPECT_EQ(r[1].pozicia, QStringLiteral("8"));
    EXPECT_EQ(r[1].pohladov, 3);
    EXPECT_EQ(r[2].pohladov, 1);
}

TEST(Diely, LengthChecks)
{
    const std::array<double, 4> b{0, 0, 100, 100};
    struct Pripad
    {
        const char *co;
        Pohlad p;
        QString kontrola;
    };
    Pohlad retaz = pohlad("1", "5", b);
    retaz.kotys = {kota(100, 0, 100, true, 7.0), kota(80, 100, 180, true, 7.0)};
    const Pripad pripady[] = {
        {"chain total matches", retaz, QString()},
        {"difference 1.0", pohlad("1", "5", b, {181}), QString()},
        {"178.5", pohlad("1", "5", b, {178.5}), QStringLiteral("najdlhšia kóta 178.5 ≠ dĺžka 180")},
        {"2400 set aside", pohlad("1", "5", b, {2400, 175}),
         QStringLiteral("najdlhšia kóta 175 ≠ dĺžka 180")},
        {"nothing left: all", pohlad("1", "5", b, {182.5}),
         QStringLiteral("najdlhšia kóta 182.5 ≠ dĺžka 180")},
        {"no horizontal", pohlad("1", "5", b), QStringLiteral("bez vodorovnej kóty")},
        {"R150", pohlad("1", "5", b, {}, 180, {"R150"}),
         QStringLiteral("ohýbaný diel / oblúk — nie pre linku")},
        {"R", pohlad("1", "5", b, {}, 180, {"R"}), QStringLiteral("ohýbaný diel / oblúk — nie pre linku")},
        {"R 150", pohlad("1", "5", b, {}, 180, {"R 150"}), QStringLiteral("bez vodorovnej kóty")},
        {"r150", pohlad("1", "5", b, {}, 180, {"r150"}), QStringLiteral("bez vodorovnej kóty")},
        {"radius, length fine", pohlad("1", "5", b, {180}, 180, {"R150"}), QString()},
        {"DIN 2605", pohlad("1", "5", b, {180}, 180, {}, "Din 2605-1 114,3x3,6"),
         QStringLiteral("ohýbaný diel / oblúk — nie pre linku")},
        {"fractional length", pohlad("1", "5", b, {150}, 180.25),
         QStringLiteral("najdlhšia kóta 150 ≠ dĺžka 180.25")},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        const auto r = diely_z({c.p});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kontrola, c.kontrola);
    }
}

TEST(Diely, LabelsThatDifferAndRowOrder)
{
    const std::array<double, 4> b{0, 0, 100, 100};
    const auto r = diely_z(
        {pohlad("1", "5", b, {180}), pohlad("2", "5", {0, 1000, 100, 1100}, {180}, 180, {}, "Fl 100x6", 3)});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pocet, 1);
    EXPECT_EQ(r[0].pohladov, 2);
    EXPECT_EQ(r[0].kot, 2);
    EXPECT_EQ(r[0].kontrola, QStringLiteral("pohľady sa líšia v popise"));

    const auto poradie =
        diely_z({pohlad("1", "12", {0, 0, 10, 10}, {180}), pohlad("2", "", {5000, 0, 5010, 10}),
                 pohlad("3", "3", {1000, 0, 1010, 10}, {180}), pohlad("4", "A", {2000, 0, 2010, 10}, {180}),
                 pohlad("5", "", {6000, 0, 6010, 10})});
    QStringList mena;
    for (const RiadokDielu &x : poradie)
        mena << (x.pozicia.isEmpty() ? QStringLiteral("v") + *x._view : x.pozicia);
    EXPECT_EQ(mena, QStringList({"A", "3", "12", "v2", "v5"}));
    EXPECT_TRUE(diely_z({}).empty());
}
