// The window part: its state from the messages as read, the warnings with
// and without hole collisions and grade, the grade setter, NC1 and its order
// number, and the small texts of its unit.
#include "app/diel.h"
#include "pomocne.h"
#include "part/upravy.h"

#include <gtest/gtest.h>

using app::Diel;
using test_okno::zaznam;

namespace {

const QString DETAIL = QStringLiteral("pozícia 7 je len v zostave, bez vlastného detailu — ručne");
const QString PRISLUSENSTVO = QStringLiteral("príslušenstvo — nie je oceľový profil, vyradené (bez NC1)");
const QString KOLIENKO = QStringLiteral("časť kolienka (výsek oblúka rúry) — NC1 netreba, vyradené");
const QString BEZ_AKOSTI = QStringLiteral("NC1 bez akosti — doplň akosť");
const QString KOLIZIA = QStringLiteral("diera x=120 zasahuje do zaoblenia");

} // namespace

TEST(Diel, StavPodlaSpravPovodnehoZaznamu)
{
    struct Pripad
    {
        const char *nazov;
        QStringList kontrola, varovania, kolizie;
        QString ulozene;
        bool kolizie_on;
        QString stav;
    };
    const std::vector<Pripad> pripady = {
        {"nic", {}, {}, {}, {}, false, app::STAV_OK},
        {"varovanie", {}, {QStringLiteral("over")}, {}, {}, false, app::STAV_OVERIT},
        {"rucne", {QStringLiteral("chýba profil")}, {}, {}, {}, false, app::STAV_RUCNE},
        {"len zostava", {DETAIL, DETAIL + QStringLiteral(" 2")}, {}, {}, {}, false, app::STAV_ZOSTAVA},
        {"zostava a iny dovod", {DETAIL, QStringLiteral("chýba profil")}, {}, {}, {}, false, app::STAV_RUCNE},
        {"vyradene aj s varovanim", {PRISLUSENSTVO, KOLIENKO}, {QStringLiteral("over")}, {}, {}, false,
         app::STAV_VYRADENE},
        {"vyradene a iny dovod", {PRISLUSENSTVO, QStringLiteral("chýba profil")}, {}, {}, {}, false,
         app::STAV_RUCNE},
        {"ulozene vyhra", {QStringLiteral("chýba profil")}, {}, {}, QStringLiteral("/x/1.nc1"), false,
         app::STAV_ULOZENE},
        {"kolizia vypnuta", {}, {}, {KOLIZIA}, {}, false, app::STAV_OK},
        {"kolizia zapnuta", {}, {}, {KOLIZIA}, {}, true, app::STAV_OVERIT},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        test_okno::Kolizie k(p.kolizie_on);
        auto r = zaznam(QStringLiteral("1"));
        r.kontrola = p.kontrola;
        r.varovania = p.varovania;
        r.kolizie = p.kolizie;
        Diel d(QStringLiteral("V"), r, nullptr);
        d.ulozene = p.ulozene;
        EXPECT_EQ(d.stav(), p.stav);
    }
}

TEST(Diel, PracovnaKopiaJeNezavislaOdPovodnej)
{
    auto r = zaznam(QStringLiteral("1"));
    r.varovania << QStringLiteral("over");
    Diel d(QStringLiteral("V"), r, nullptr);
    d.r.varovania.clear();
    d.r.kontrola << QStringLiteral("úprava");
    d.r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 10, 20, 18));
    EXPECT_EQ(d.povodny.varovania, QStringList{QStringLiteral("over")});
    EXPECT_TRUE(d.povodny.diery.empty());
    EXPECT_EQ(d.stav(), app::STAV_OVERIT); // state reads the record as read
    Diel kopia = d;
    kopia.povodny.varovania.clear();
    EXPECT_EQ(d.povodny.varovania.size(), 1);
}

TEST(Diel, VarovaniaBezOpakovaniaAAkostRusiVarovanieOAkosti)
{
    test_okno::Kolizie k(true);
    auto r = zaznam(QStringLiteral("1"));
    r.varovania = {QStringLiteral("a"), BEZ_AKOSTI, QStringLiteral("a"), KOLIZIA};
    r.kolizie = {KOLIZIA, QStringLiteral("b")};
    Diel d(QStringLiteral("V"), r, nullptr);
    EXPECT_EQ(d.varovania(), (QStringList{QStringLiteral("a"), BEZ_AKOSTI, KOLIZIA, QStringLiteral("b")}));
    d.r.akost = QStringLiteral("S235JR");
    EXPECT_EQ(d.varovania(), (QStringList{QStringLiteral("a"), KOLIZIA, QStringLiteral("b")}));
}

TEST(Diel, NastavAkost)
{
    auto r = zaznam(QStringLiteral("1"));
    r.varovania = {BEZ_AKOSTI};
    Diel d(QStringLiteral("V"), r, nullptr);
    EXPECT_EQ(d.stav(), app::STAV_OVERIT);
    d.ulozene = QStringLiteral("/x/1.nc1");
    EXPECT_TRUE(d.nastav_akost(QStringLiteral("  S235 \t JR ")));
    EXPECT_EQ(d.r.akost, QStringLiteral("S235 JR"));
    EXPECT_EQ(d.povodny.akost, QStringLiteral("S235 JR"));
    EXPECT_TRUE(d.ulozene.isEmpty());
    EXPECT_EQ(d.stav(), app::STAV_OK);
    d.ulozene = QStringLiteral("/x/1.nc1");
    EXPECT_FALSE(d.nastav_akost(QStringLiteral("S235 JR ")));
    EXPECT_EQ(d.ulozene, QStringLiteral("/x/1.nc1")); // no change keeps the saved state
    EXPECT_TRUE(d.nastav_akost(std::nullopt));
    EXPECT_TRUE(d.r.akost.isEmpty());
    EXPECT_FALSE(d.nastav_akost(QStringLiteral("   ")));
}

TEST(Diel, Nc1AProblemyNepodporovanehoDielu)
{
    for (auto [h, b] : {std::pair{0.0, 240.0}, std::pair{240.0, 0.0}}) {
        auto r = zaznam(QStringLiteral("1"));
        r.h = h;
        r.b = b;
        Diel d(QStringLiteral("AB-12-3"), r, nullptr);
        EXPECT_FALSE(d.podporovany());
        EXPECT_TRUE(d.nc1().isEmpty());
        EXPECT_TRUE(d.problemy().isEmpty());
        EXPECT_EQ(d.stav(), app::STAV_OK);
    }
}

TEST(Diel, Nc1NesieZakazkuAVykres)
{
    Diel d(QStringLiteral("AB-12-3"), zaznam(QStringLiteral("7")), nullptr);
    const QStringList riadky = d.nc1().split(QLatin1Char('\n'));
    // ST, a comment line, then order, drawing and position
    ASSERT_GT(riadky.size(), 5);
    EXPECT_EQ(riadky.at(0).trimmed(), QStringLiteral("ST"));
    EXPECT_EQ(riadky.at(2).trimmed(), QStringLiteral("AB-12"));
    EXPECT_EQ(riadky.at(3).trimmed(), QStringLiteral("AB-12-3"));
    EXPECT_EQ(riadky.at(4).trimmed(), QStringLiteral("7"));
}

TEST(Diel, Zakazka)
{
    const std::vector<std::pair<QString, QString>> pripady = {
        {QStringLiteral("AB-12-3"), QStringLiteral("AB-12")}, {QStringLiteral("AB-12"), QStringLiteral("AB-12")},
        {QStringLiteral("AB"), QStringLiteral("AB")},         {QStringLiteral("A-B-C-D"), QStringLiteral("A-B-C")},
        {QStringLiteral("--"), QStringLiteral("-")},
    };
    for (const auto &[v, z] : pripady)
        EXPECT_EQ(app::zakazka(v), z) << v.toStdString();
}

TEST(Diel, ProblemyZoSamokontrolyBezOpakovania)
{
    // a hole beyond the part end is an error of the NC1 self-check
    auto r = zaznam(QStringLiteral("1"));
    r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 5000, 100, 22));
    r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 5000, 100, 22));
    Diel d(QStringLiteral("V"), r, nullptr);
    const QStringList p = d.problemy();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p.size(), QSet<QString>(p.begin(), p.end()).size());
    Diel dobry(QStringLiteral("V"), zaznam(QStringLiteral("2")), nullptr);
    EXPECT_TRUE(dobry.problemy().isEmpty()) << dobry.problemy().join(QLatin1Char('\n')).toStdString();
}

TEST(Diel, PocetDielovText)
{
    const std::vector<std::pair<int, QString>> pripady = {
        {1, QStringLiteral("V1: 1 diel")},   {2, QStringLiteral("V1: 2 diely")},  {3, QStringLiteral("V1: 3 diely")},
        {4, QStringLiteral("V1: 4 diely")},  {5, QStringLiteral("V1: 5 dielov")}, {0, QStringLiteral("V1: 0 dielov")},
        {11, QStringLiteral("V1: 11 dielov")}, {22, QStringLiteral("V1: 22 dielov")},
    };
    for (const auto &[n, t] : pripady)
        EXPECT_EQ(app::_pocet_dielov_text(QStringLiteral("V1"), n), t);
    EXPECT_EQ(app::_pocet_dielov_text(QStringLiteral("{n}"), 2), QStringLiteral("{n}: 2 diely"));
}

TEST(Diel, MiestaVSprave)
{
    const std::vector<std::pair<QString, QList<double>>> pripady = {
        {QStringLiteral("diera x=18 bez kóty"), {18}},
        {QStringLiteral("(x≈210, 380, 2505…)"), {210, 380, 2505}},
        {QStringLiteral("X=5"), {}},
        {QStringLiteral("bez miesta"), {}},
        {QStringLiteral("x = -3,5"), {-3.5}},
        {QStringLiteral("x=100,5"), {100.5}},
        {QStringLiteral("x=100, 5"), {100, 5}},
        {QStringLiteral("max=7 a x=9"), {7}},
        {QStringLiteral("dx=1.25,x=3"), {1.25}},
    };
    for (const auto &[t, m] : pripady)
        EXPECT_EQ(app::_miesta(t), m) << t.toStdString();
}

TEST(Diel, UpravenyDielSaNeporovnavaSVykresom)
{
    // a plate whose drawn view shows no circle where its hole is
    dxf_diery::Vysledok r(QStringLiteral("P2"), 1, QStringLiteral("PL10*200"), 500);
    r.kod = QStringLiteral("B");
    r.h = 200, r.b = 10, r.tf = 10, r.tw = 10;
    r.ak[QStringLiteral("v")] = {{0, 0}, {500, 0}, {500, 200}, {0, 200}};
    r.diery = {dxf_diery::Diera(QStringLiteral("v"), 100, 100, 22)};
    dxf_diery::MapaPohladu m;
    m.segs = {{0, 100000, 0}};
    m.X0 = 0;
    m.s = 1;
    m.Y0 = 0;
    m.Y1 = 1000;
    m.plocha = QStringLiteral("v");
    m.ref = QStringLiteral("dole");
    m.kruhy.emplace();
    r.mapa = {m};
    const QString VYKRES = QStringLiteral("diera v x=100 y=100 Ø22: vo výkrese na tom mieste nie je");
    Diel d(QStringLiteral("V"), r, nullptr);
    EXPECT_EQ(d.problemy(), QStringList{VYKRES});
    // an edit recorded in the history: the drawing check is left out
    d.r.diery.front().x = 120;
    d.hist.zapis(d.r);
    EXPECT_TRUE(d.problemy().isEmpty()) << d.problemy().join(QLatin1Char('\n')).toStdString();
    // undone back to the first state: it is back
    d.r = *d.hist.spat();
    EXPECT_EQ(d.problemy(), QStringList{VYKRES});
    // the hole check of the working copy comes first
    d.r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 900, 100, 22));
    const QStringList p = d.problemy();
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p.first(), upravy::kontrola_dier(d.r).first());
}

TEST(Diel, AkostVHistoriiPrezijeSpatAVpred)
{
    Diel d(QStringLiteral("V"), zaznam(QStringLiteral("1")), nullptr);
    d.r.pocet = 5;
    d.hist.zapis(d.r);
    EXPECT_TRUE(d.nastav_akost(QStringLiteral("S355J2")));
    EXPECT_TRUE(d.hist.zmenene()); // a grade is no edit: the position did not move
    const auto spat = d.hist.spat();
    ASSERT_TRUE(spat);
    EXPECT_EQ(spat->akost, QStringLiteral("S355J2"));
    EXPECT_EQ(spat->pocet, 1);
    EXPECT_FALSE(d.hist.zmenene());
    const auto vpred = d.hist.vpred();
    ASSERT_TRUE(vpred);
    EXPECT_EQ(vpred->akost, QStringLiteral("S355J2"));
    EXPECT_EQ(vpred->pocet, 5);
}
