#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_zahlbenia.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tekla_dxf;
using dxf_diery::Diera;
using dxf_diery::Vysledok;

namespace {
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

constexpr double NIC = -1.0; // "no value" in the tables below
} // namespace

TEST(TeklaZapustneNormy, StandardAndSizeOfText)
{
    struct Pripad
    {
        const char *text;
        const char *norma; // "" = none
        double M;          // NIC = none
    };
    const Pripad pripady[] = {
        {"DIN ISO 10642", "ISO 10642", NIC},
        {"DIN EN ISO 10642", "ISO 10642", NIC},
        {"EN ISO 10642", "ISO 10642", NIC},
        {"ISO10642", "ISO 10642", NIC},
        {"iso 10642", "ISO 10642", NIC},
        {"din 7991", "DIN 7991", NIC},
        {"DIN 7504 P", "DIN 7504 P", NIC},
        {"DIN 7504-P", "DIN 7504 P", NIC},
        {"DIN 7504P", "DIN 7504 P", NIC},
        {"DIN 7504 p", "DIN 7504 P", NIC},
        {"DIN 7504 O", "DIN 7504 O", NIC},
        {"DIN 7504 K", "", NIC},
        {"DIN 7504", "", NIC},
        {"DIN 7504 K / ISO 7046", "ISO 7046", NIC},
        {"DIN 7991 A", "DIN 7991", NIC},
        {"DIN 9650", "", NIC},
        {"DIN 965AB", "", NIC},
        // a standard number ends at a word boundary
        {"ISO 20090", "", NIC},
        {"ISO 14820", "", NIC},
        {"2*M16 - DIN ISO 10642", "ISO 10642", 16.0},
        {"Závit pre skrutku M_6", "", 6.0},
        {"M 16", "", 16.0},
        {"M12,5", "", 12.5},
        {"m16", "", NIC},
        {"HM16", "", NIC},
        {"M16a", "", NIC},
        // a screw written with its length gives its size
        {"DIN 7991 M16x40", "DIN 7991", 16.0},
        {"M16x40", "", 16.0},
        {"ISO 15482 ST4,8x25", "ISO 15482", 4.8},
        {"DIN 7504 P 5,5x25", "DIN 7504 P", 5.5},
        {"DIN 7991 - 8x30", "DIN 7991", 8.0},
        {"DIN 7991 – 8*30", "DIN 7991", 8.0},
        {"DIN 7991 8", "DIN 7991", NIC},
        {"DIN 7991 Senkschraube 8x30", "DIN 7991", NIC},
        {"8x30", "", NIC},
    };
    for (const Pripad &p : pripady) {
        const QString t = u(p.text);
        const auto n = _norma_zapustna(t);
        EXPECT_EQ(n.value_or(QString()), u(p.norma)) << p.text;
        const auto M = _velkost_skrutky(t);
        if (p.M == NIC)
            EXPECT_FALSE(M.has_value()) << p.text << " " << M.value_or(0);
        else {
            ASSERT_TRUE(M.has_value()) << p.text;
            EXPECT_DOUBLE_EQ(*M, p.M) << p.text;
        }
    }
    const auto [norma, koniec] = _norma_zapustna_m(u("2*M16 - DIN ISO 10642 x"));
    EXPECT_EQ(norma.value_or(QString()), u("ISO 10642"));
    EXPECT_EQ(koniec.value_or(-1), 21);
    EXPECT_FALSE(_norma_zapustna_m(u("Ø18")).second.has_value());
}

TEST(TeklaZapustneNormy, ScrewNames)
{
    EXPECT_EQ(_nazov_skrutky(u("ISO 10642"), 16.0), u("M16 ISO 10642"));
    EXPECT_EQ(_nazov_skrutky(u("DIN 7504 P"), 5.5), u("DIN 7504 P 5.5"));
    EXPECT_EQ(_nazov_skrutky(std::nullopt, 12.0), u("M12"));
    EXPECT_EQ(_nazov_skrutky(u("DIN 7991"), std::nullopt), u("DIN 7991"));
    EXPECT_EQ(_nazov_skrutky(u("DIN 7991"), 0.0), u("DIN 7991"));
    EXPECT_EQ(_nazov_skrutky(std::nullopt, std::nullopt), u("skrutka so zápustnou hlavou"));
    EXPECT_EQ(_nazov_skrutky(std::nullopt, 0.0), u("skrutka so zápustnou hlavou"));
    EXPECT_EQ(_nazov_skrutky(u("ISO 15482"), 4.8), u("ISO 15482 4.8"));
}

// ------------------------------------------------------------------ polygons

namespace {
std::vector<Usecka> mnohouholnik(double cx, double cy, double r, int n, double a0 = 0.0, int vynechaj = -1,
                                 double r2 = -1.0)
{
    std::vector<std::pair<double, double>> body;
    for (int i = 0; i < n; ++i) {
        if (i == vynechaj)
            continue;
        const double a = (a0 + 360.0 * i / n) * M_PI / 180.0;
        const double rr = (r2 > 0 && i % 2) ? r2 : r;
        body.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    std::vector<Usecka> c;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto &p = body[i];
        const auto &q = body[(i + 1) % body.size()];
        c.push_back({p.first, p.second, q.first, q.second});
    }
    return c;
}
} // namespace

TEST(TeklaMnohouholnik, CircleDrawnAsPolygon)
{
    struct Pripad
    {
        const char *co;
        std::vector<Usecka> ciary;
        double x0, y0;
        double r; // NIC = none
    };
    auto dva = mnohouholnik(0, 0, 3, 8);
    const auto vonkajsi = mnohouholnik(0, 0, 5, 8, 22.5);
    dva.insert(dva.end(), vonkajsi.begin(), vonkajsi.end());
    auto polovica = mnohouholnik(0, 0, 5, 24);
    polovica.resize(11);
    const Pripad pripady[] = {
        {"octagon", mnohouholnik(10, 20, 5, 8), 10, 20, 5.0},
        {"octagon turned", mnohouholnik(10, 20, 5, 8, 10.0), 10, 20, 5.0},
        {"hexagon", mnohouholnik(10, 20, 5, 6), 10, 20, NIC},
        {"octagon off centre", mnohouholnik(11, 20, 5, 8), 10, 20, NIC},
        {"twelve", mnohouholnik(0, 0, 4, 12), 0, 0, 4.0},
        {"twelve less one", mnohouholnik(0, 0, 4, 12, 0.0, 3), 0, 0, NIC},
        {"half", polovica, 0, 0, NIC},
        {"concentric", dva, 0, 0, 3.0},
        {"one ring 5/5.09", mnohouholnik(0, 0, 5.0, 16, 0.0, -1, 5.09), 0, 0, 5.0},
        {"two rings 5/5.12", mnohouholnik(0, 0, 5.0, 8, 0.0, -1, 5.12), 0, 0, NIC},
        {"no lines", {}, 0, 0, NIC},
        {"ends on the point", {{0, 0, 0, 0}, {0, 0, 0.0005, 0}}, 0, 0, NIC},
    };
    for (const Pripad &p : pripady) {
        const auto r = _mnohouholnik_okolo(p.ciary, p.x0, p.y0);
        if (p.r == NIC)
            EXPECT_FALSE(r.has_value()) << p.co << " " << r.value_or(0);
        else
            EXPECT_DOUBLE_EQ(r.value_or(-1), p.r) << p.co;
    }
}

// ------------------------------------------------------------------ notes of a view

namespace {
struct Ocakavane
{
    const char *druh; // "" = no record
    bool vyslovne;
    const char *norma;
    double M;
};
} // namespace

TEST(TeklaZahlbeniaPohladu, ClassifiesTexts)
{
    struct Pripad
    {
        const char *text;
        Ocakavane o;
    };
    const Pripad pripady[] = {
        {"2*M16 - DIN ISO 10642", {"zahlbenie", true, "ISO 10642", 16.0}},
        {"M16 DIN 7991", {"zahlbenie", false, "DIN 7991", 16.0}},
        {"2 x M16 DIN 7991", {"zahlbenie", false, "DIN 7991", 16.0}},
        {"2*M16 DIN 7991", {"zahlbenie", true, "DIN 7991", 16.0}},
        {"4 * M 20 DIN 7991", {"zahlbenie", true, "DIN 7991", 20.0}},
        {"2*m16 DIN 7991", {"zahlbenie", false, "DIN 7991", NIC}},
        {"ZAHĹBENIE 90°", {"zahlbenie", true, "", NIC}},
        {"⌵ Ø20", {"zahlbenie", true, "", NIC}},
        {"závit M12", {"zavit", true, "", 12.0}},
        {"ZÁVIT M12", {"zavit", true, "", 12.0}},
        {"závit M12 zahĺbiť", {"zavit", true, "", 12.0}},
        {"závit zahĺbiť", {"zahlbenie", true, "", NIC}},
        {"THREADED", {"zavit", true, "", NIC}},
        {"tap", {"zavit", true, "", NIC}},
        {"TAP M30", {"zavit", true, "", 30.0}},
        {"threads", {"", false, "", NIC}},
        {"tapping", {"", false, "", NIC}},
        {"csk 90", {"zahlbenie", true, "", NIC}},
        {"CSK90", {"", false, "", NIC}},
        {"Senkschraube", {"zahlbenie", true, "", NIC}},
        {"versenkt", {"", false, "", NIC}},
        {"Countersunk hole", {"zahlbenie", true, "", NIC}},
        {"Ø18", {"", false, "", NIC}},
        {"", {"", false, "", NIC}},
    };
    TPohlad v(QStringLiteral("7"));
    for (const Pripad &p : pripady)
        v.texty_odkaz.push_back({u(p.text), std::nullopt, std::nullopt});
    const auto z = _zahlbenia_pohladu(v);
    std::size_t i = 0;
    for (const Pripad &p : pripady) {
        if (!*p.o.druh)
            continue;
        ASSERT_LT(i, z.size()) << p.text;
        const QVariantMap &r = z[i++];
        EXPECT_EQ(r.value("text").toString(), u(p.text)) << p.text;
        EXPECT_EQ(r.value("druh").toString(), u(p.o.druh)) << p.text;
        EXPECT_EQ(r.value("vyslovne").toBool(), p.o.vyslovne) << p.text;
        EXPECT_EQ(r.value("norma").toString(), u(p.o.norma)) << p.text;
        EXPECT_EQ(r.value("norma").isValid(), *p.o.norma != 0) << p.text;
        if (p.o.M == NIC)
            EXPECT_FALSE(r.value("M").isValid()) << p.text;
        else
            EXPECT_DOUBLE_EQ(r.value("M").toDouble(), p.o.M) << p.text;
        EXPECT_FALSE(r.value("bolt").isValid()) << p.text;
        EXPECT_EQ(r.value("vid").toString(), u("7")) << p.text;
    }
    EXPECT_EQ(i, z.size());
}

TEST(TeklaZahlbeniaPohladu, DiameterSignRepair)
{
    TPohlad v(QStringLiteral("1"));
    v.texty_odkaz = {{u("  Ř16 zahĺbenie "), std::nullopt, std::nullopt},
                     {u("%%c16 zahĺbenie"), std::nullopt, std::nullopt},
                     {u("ř16 zahĺbenie"), std::nullopt, std::nullopt},
                     {u("ŘA zahĺbenie"), std::nullopt, std::nullopt}};
    const auto z = _zahlbenia_pohladu(v);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].value("text").toString(), u("Ø16 zahĺbenie"));
    EXPECT_EQ(z[1].value("text").toString(), u("%%c16 zahĺbenie"));
    EXPECT_EQ(z[2].value("text").toString(), u("ř16 zahĺbenie"));
    EXPECT_EQ(z[3].value("text").toString(), u("ŘA zahĺbenie"));
}

TEST(TeklaZahlbeniaPohladu, LeaderTiesNoteToHoleGroup)
{
    TPohlad v(QStringLiteral("3"));
    SkupinaDier kruh;
    kruh.kruhy = {{100, 100, 9, u("Continuous")}};
    kruh.id = 12;
    SkupinaDier obluky;
    obluky.oblukyg = {{200, 100, 5}};
    obluky.id = 13;
    SkupinaDier poly;
    poly.ciary = mnohouholnik(300, 100, 4, 8);
    poly.id = 14;
    SkupinaDier bez_id;
    bez_id.kruhy = {{400, 100, 5, QString()}};
    v.bolty = {kruh, obluky, poly, bez_id};

    struct Pripad
    {
        std::optional<double> x, y;
        qint64 bolt; // -1 = none
    };
    const Pripad pripady[] = {
        {100, 100, 12},
        {109.05, 100, 12},
        {100, 109.06, -1},
        {203, 102, 13},
        {300, 100, 14},
        {301, 100, -1},
        {400, 100, -1},
        {std::nullopt, std::nullopt, -1},
    };
    for (const Pripad &p : pripady)
        v.texty_odkaz.push_back({u("2*M16 - DIN ISO 10642"), p.x, p.y});
    const auto z = _zahlbenia_pohladu(v);
    ASSERT_EQ(z.size(), std::size(pripady));
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (pripady[i].bolt < 0)
            EXPECT_FALSE(z[i].value("bolt").isValid()) << i;
        else
            EXPECT_EQ(z[i].value("bolt").toLongLong(), pripady[i].bolt) << i;
    }

    // an earlier group hit through its polygon wins over a later group's circle
    TPohlad w(QStringLiteral("4"));
    SkupinaDier prva;
    prva.ciary = mnohouholnik(0, 0, 4, 8);
    prva.id = 1;
    SkupinaDier druha;
    druha.kruhy = {{0, 0, 6, QString()}};
    druha.id = 2;
    w.bolty = {prva, druha};
    w.texty_odkaz = {{u("závit M12"), 0.0, 0.0}};
    const auto zw = _zahlbenia_pohladu(w);
    ASSERT_EQ(zw.size(), 1u);
    EXPECT_EQ(zw[0].value("bolt").toLongLong(), 1);
}

// ------------------------------------------------------------------ unconsumed notes

namespace {
QVariantMap poznamka(const char *druh, const char *text, std::optional<double> M)
{
    QVariantMap z;
    z.insert("druh", u(druh));
    z.insert("text", u(text));
    z.insert("norma", QVariant());
    z.insert("M", M ? QVariant(*M) : QVariant());
    z.insert("vyslovne", true);
    z.insert("bolt", QVariant());
    return z;
}

Vysledok diel(std::initializer_list<double> priemery)
{
    Vysledok r;
    for (double d : priemery)
        r.diery.emplace_back(u("v"), 10.0, 20.0, d);
    return r;
}
} // namespace

TEST(TeklaZahlbeniaNevyhodnotene, WarnsPartsWhoseHolesFit)
{
    const QString VRTAK = u("pohľad 3: „Závit M16“ (len mimo detailu dielu) — diery Ø14 = vrták pre závit M16: "
                            "NC1 ako Tekla bez „g“, závit narezať dodatočne — overiť");
    const QString NEPRIRADENY_16 = u("pohľad 3: „Závit M16“ (len mimo detailu dielu) — závit k dieram dielu "
                                     "nepriradené, diery Ø16, NC1 je bez neho — overiť");
    struct Pripad
    {
        const char *co;
        QVariantMap z;
        std::vector<Vysledok> diely;
        std::vector<QStringList> ocakavane;
    };
    auto spotrebovana = poznamka("zavit", "Závit M16", 16.0);
    spotrebovana.insert("_vyhodnotene", true);
    const QString BEZ_M = u("pohľad 3: „zahĺbenie“ (len mimo detailu dielu) — zahĺbenie k dieram dielu "
                            "nepriradené, NC1 je bez neho — overiť");
    const Pripad pripady[] = {
        {"consumed", spotrebovana, {diel({14.0})}, {{}}},
        {"tap drill", poznamka("zavit", "Závit M16", 16.0), {diel({14.0})}, {{VRTAK}}},
        {"nominal", poznamka("zavit", "Závit M16", 16.0), {diel({16.0})}, {{NEPRIRADENY_16}}},
        {"both", poznamka("zavit", "Závit M16", 16.0), {diel({16.0, 14.0})}, {{VRTAK}}},
        {"only fitting parts", poznamka("zavit", "Závit M16", 16.0),
         {diel({22.0}), diel({14.0}), diel({})}, {{}, {VRTAK}, {}}},
        {"M7 has no tap drill", poznamka("zavit", "Závit M7", 7.0), {diel({6.0, 7.4})},
         {{u("pohľad 3: „Závit M7“ (len mimo detailu dielu) — závit k dieram dielu nepriradené, diery Ø7.4, "
             "NC1 je bez neho — overiť")}}},
        {"M12.5 has no tap drill", poznamka("zavit", "Závit M12,5", 12.5), {diel({10.25})},
         {{u("pohľad 3: „Závit M12,5“ (len mimo detailu dielu) — závit k dieram dielu nepriradené, "
             "NC1 je bez neho — overiť")}}},
        {"countersink clearance", poznamka("zahlbenie", "zahĺbenie M16", 16.0), {diel({18.0, 16.0, 17.5, 18.5})},
         {{u("pohľad 3: „zahĺbenie M16“ (len mimo detailu dielu) — zahĺbenie k dieram dielu nepriradené, "
             "diery Ø17.5, Ø18, NC1 je bez neho — overiť")}}},
        {"no size", poznamka("zahlbenie", "zahĺbenie", std::nullopt), {diel({18.0}), diel({}), diel({6.0})},
         {{BEZ_M}, {}, {BEZ_M}}},
    };
    for (const Pripad &p : pripady) {
        MapaPohladov views;
        views.daj(u("3"))->zahlbenia = {p.z, p.z};
        std::vector<Vysledok> out = p.diely;
        _zahlbenia_nevyhodnotene(views, out);
        ASSERT_EQ(out.size(), p.ocakavane.size()) << p.co;
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i].varovania, p.ocakavane[i]) << p.co << " part " << i;
    }
}

TEST(TeklaZahlbeniaNevyhodnotene, SameTextInTwoViewsGivesTwoMessages)
{
    MapaPohladov views;
    views.daj(u("1"))->zahlbenia = {poznamka("zavit", "Závit M16", 16.0)};
    views.daj(u("2"))->zahlbenia = {poznamka("zavit", "Závit M16", 16.0)};
    std::vector<Vysledok> out{diel({16.0})};
    _zahlbenia_nevyhodnotene(views, out);
    ASSERT_EQ(out[0].varovania.size(), 2);
    EXPECT_TRUE(out[0].varovania[0].startsWith(u("pohľad 1:")));
    EXPECT_TRUE(out[0].varovania[1].startsWith(u("pohľad 2:")));
    EXPECT_EQ(out[0].diery.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].diery[0].d, 16.0);
}
