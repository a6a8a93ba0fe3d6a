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
        views.daj(u("3"))->zahlbenia = {std::make_shared<QVariantMap>(p.z), std::make_shared<QVariantMap>(p.z)};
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
    views.daj(u("1"))->zahlbenia = {std::make_shared<QVariantMap>(poznamka("zavit", "Závit M16", 16.0))};
    views.daj(u("2"))->zahlbenia = {std::make_shared<QVariantMap>(poznamka("zavit", "Závit M16", 16.0))};
    std::vector<Vysledok> out{diel({16.0})};
    _zahlbenia_nevyhodnotene(views, out);
    ASSERT_EQ(out[0].varovania.size(), 2);
    EXPECT_TRUE(out[0].varovania[0].startsWith(u("pohľad 1:")));
    EXPECT_TRUE(out[0].varovania[1].startsWith(u("pohľad 2:")));
    EXPECT_EQ(out[0].diery.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].diery[0].d, 16.0);
}

// ------------------------------------------------------------------ resolving notes onto holes

namespace {
QVariantMap skrutka(const char *druh, bool vyslovne, const char *text, const char *norma, std::optional<double> M)
{
    QVariantMap z = poznamka(druh, text, M);
    z.insert("vyslovne", vyslovne);
    z.insert("norma", *norma ? QVariant(u(norma)) : QVariant());
    return z;
}

// A side view showing face u of an angle: edge lines at drawn y 0 and 100,
// 1 mm per drawing unit, true x = drawn x; its only hole group is `ciary`.
PouzityPohlad bocny(std::vector<Usecka> ciary, const QString &plocha = QStringLiteral("u"), bool s_kruhom = false)
{
    auto tv = std::make_shared<TPohlad>(QStringLiteral("2"));
    tv->segs = {{0, 0, 500, 0, {}}, {500, 0, 500, 100, {}}, {500, 100, 0, 100, {}}, {0, 100, 0, 0, {}}};
    SkupinaDier g;
    g.ciary = std::move(ciary);
    if (s_kruhom)
        g.kruhy = {{100, 50, 9, {}}};
    tv->bolty = {g};
    PouzityPohlad pv;
    pv.tv = tv;
    pv.p = std::make_shared<Pohlad11>(tv, 1.0);
    pv.p->s = 1.0;
    pv.p->X0 = 0.0;
    pv.p->Y0 = 0.0;
    pv.p->Y1 = 100.0;
    pv.plocha = plocha;
    return pv;
}

const RealneX PRIAMO = [](const Pohlad11 &, const Posuny &, double x) { return std::optional<double>(x); };
} // namespace

TEST(TeklaStranaZahlbenia, ConeSeenFromTheSide)
{
    const QString ZIADNY = u("výkres neukazuje kužeľ skrutky zboku (z ktorej strany je zahĺbenie)");
    const QString NEJASNY =
        u("kužeľ skrutky zboku nejednoznačný (širší koniec raz pri vonkajšej, raz pri vnútornej ploche)");
    struct Pripad
    {
        const char *co;
        std::vector<PouzityPohlad> pp;
        const char *strana; // "" = none
        double hlbka;
        QString dovod;
    };
    const Diera d(u("v"), 100.0, 30.0, 18.0);
    const Pripad pripady[] = {
        {"wide end at the edge", {bocny({{91, 0, 100, 10.8}})}, "von", 10.8, {}},
        {"two flanks", {bocny({{91, 0, 100, 10.8}, {109, 0, 100, 10.5}})}, "von", 10.8, {}},
        {"wide end inside", {bocny({{100, 0, 91, 10.8}})}, "dnu", 10.8, {}},
        {"equal distances take the second end", {bocny({{95, 0, 105, 8}})}, "dnu", 8.0, {}},
        {"at the other edge", {bocny({{91, 100, 100, 89.2}})}, "von", 10.8, {}},
        {"10 degrees", {bocny({{90, 0, 100, 10 * std::tan(10 * M_PI / 180)}})}, "von", 10 * std::tan(10 * M_PI / 180), {}},
        {"80 degrees", {bocny({{98, 0, 100, 2 * std::tan(80 * M_PI / 180)}})}, "von", 2 * std::tan(80 * M_PI / 180), {}},
        {"9.9 degrees", {bocny({{90, 0, 100, 10 * std::tan(9.9 * M_PI / 180)}})}, "", 0, ZIADNY},
        {"80.1 degrees", {bocny({{98, 0, 100, 2 * std::tan(80.1 * M_PI / 180)}})}, "", 0, ZIADNY},
        {"shorter than 1 mm", {bocny({{100, 0, 100.7, 0.7}})}, "", 0, ZIADNY},
        {"outside the band", {bocny({{91, 5, 100, 15.1}})}, "", 0, ZIADNY},
        {"too far along the part", {bocny({{60, 0, 70, 10}})}, "", 0, ZIADNY},
        {"group with a circle", {bocny({{91, 0, 100, 10.8}}, u("u"), true)}, "", 0, ZIADNY},
        {"the hole's own face", {bocny({{91, 0, 100, 10.8}}, u("v"))}, "", 0, ZIADNY},
        {"unused view", {bocny({{91, 0, 100, 10.8}}, u("x"))}, "", 0, ZIADNY},
        {"contradicting views", {bocny({{91, 0, 100, 10.8}}), bocny({{100, 0, 91, 10.8}}, u("o"))}, "", 0, NEJASNY},
    };
    for (const Pripad &p : pripady) {
        const StranaZahlbenia s = _strana_zahlbenia(d, p.pp, PRIAMO, 10.0);
        EXPECT_EQ(s.strana.value_or(QString()), u(p.strana)) << p.co;
        if (*p.strana) {
            EXPECT_NEAR(s.hlbka, p.hlbka, 1e-9) << p.co;
        }
        EXPECT_EQ(s.dovod, p.dovod) << p.co;
    }
    // an end the engine cannot place does not count
    const RealneX NIKDE = [](const Pohlad11 &, const Posuny &, double) { return std::optional<double>(); };
    EXPECT_FALSE(_strana_zahlbenia(d, {bocny({{91, 0, 100, 10.8}})}, NIKDE, 10.0).strana.has_value());
}

TEST(TeklaVyriesZahlbenia, ThreadsAndCountersinksOfHoles)
{
    struct Pripad
    {
        const char *co;
        QString kod;
        Diera diera;
        std::vector<QVariantMap> poznamky;
        std::vector<PouzityPohlad> pp;
        double d;
        bool zavit;
        std::optional<dxf_diery::Zahlbenie> zahlbenie;
        QString strana;
        QStringList kontrola, info, varovania;
    };
    const Diera v16(u("v"), 120.0, 35.0, 16.4);
    Diera oval(u("v"), 120.0, 35.0, 18.0);
    oval.slot = 20.0;
    const auto Z16 = skrutka("zavit", true, "TAP M16", "", 16.0);
    const auto ISO16 = skrutka("zahlbenie", true, "2*M16 - DIN ISO 10642", "ISO 10642", 16.0);
    const auto ISO20 = skrutka("zahlbenie", true, "2*M20 - DIN ISO 10642", "ISO 10642", 20.0);
    const auto ISO12 = skrutka("zahlbenie", true, "2*M12 - DIN ISO 10642", "ISO 10642", 12.0);
    const auto CSK = skrutka("zahlbenie", true, "Countersunk hole", "", std::nullopt);
    const dxf_diery::Zahlbenie KAT{29.09, 10.56, 90.0};
    const QString I2_H = u("zahĺbenie M16 ISO 10642 (vonkajšia strana ramena v → plocha h): Ø29.09 × 10.56, 90° — "
                           "katalóg Tekly");
    const Pripad pripady[] = {
        {"nominal thread", u("L"), v16, {Z16}, {}, 16.0, true, {}, {}, {}, {u("závit M16 („TAP M16“) — BO „g“ ako Tekla")}, {}},
        {"tap drill", u("L"), Diera(u("v"), 120, 35, 14.0), {Z16}, {}, 14.0, false, {}, {}, {}, {},
         {u("diera v x=120 y=35 Ø14 = vrták pre závit M16 („TAP M16“) — NC1 ako Tekla bez „g“, závit narezať dodatočne")}},
        {"thread fits nothing", u("L"), Diera(u("v"), 120, 35, 15.0), {Z16}, {}, 15.0, false, {}, {},
         {u("diera v x=120 y=35 Ø15: závit „TAP M16“ nesedí s nakreslenou dierou (ani menovitý Ø, ani vrták) — ručne")}, {}, {}},
        {"two sizes", u("L"), v16, {Z16, skrutka("zavit", true, "TAP M12", "", 12.0)}, {}, 16.4, false, {}, {},
         {u("diera v x=120 y=35 Ø16.4: závit „TAP M16“; „TAP M12“ nesedí s nakreslenou dierou (ani menovitý Ø, ani vrták) — ručne")}, {}, {}},
        {"M7 has no tap drill", u("L"), Diera(u("v"), 1, 2, 6.0), {skrutka("zavit", true, "M7 závit", "", 7.0)}, {}, 6.0, false, {}, {},
         {u("diera v x=1 y=2 Ø6: závit „M7 závit“ nesedí s nakreslenou dierou (ani menovitý Ø, ani vrták) — ručne")}, {}, {}},
        {"M3 nominal first", u("B"), Diera(u("v"), 1, 2, 2.5), {skrutka("zavit", true, "M3 závit", "", 3.0)}, {}, 3.0, true, {}, {}, {},
         {u("závit M3 („M3 závit“) — BO „g“ ako Tekla")}, {}},
        {"oval", u("L"), oval, {Z16}, {}, 18.0, false, {}, {},
         {u("diera v x=120 y=35 Ø18: oválna diera a „TAP M16“ — zahĺbenie / závit oválu, ručne")}, {}, {}},
        {"thread and countersink", u("L"), v16, {ISO16, Z16}, {}, 16.4, false, {}, {},
         {u("diera v x=120 y=35 Ø16.4: výkres pri nej ukazuje závit aj zahĺbenie („TAP M16“; „2*M16 - DIN ISO 10642“) — ručne")}, {}, {}},
        {"two screws", u("L"), Diera(u("v"), 120, 35, 18), {ISO16, ISO20}, {}, 18.0, false, {}, {},
         {u("diera v x=120 y=35 Ø18: zahĺbenie („2*M16 - DIN ISO 10642“; „2*M20 - DIN ISO 10642“) — rôzne skrutky pri tej istej diere, ručne")}, {}, {}},
        {"no screw", u("L"), Diera(u("v"), 120, 35, 18), {CSK}, {}, 18.0, false, {}, {},
         {u("diera v x=120 y=35 Ø18: zahĺbenie („Countersunk hole“) — skrutka (norma, M) vo výkrese nie je, rozmer zahĺbenia neznámy, ručne")}, {}, {}},
        {"not in the catalogue", u("L"), Diera(u("v"), 120, 35, 13), {ISO12}, {}, 13.0, false, {}, {},
         {u("diera v x=120 y=35 Ø13: zahĺbenie pre skrutku M12 ISO 10642 („2*M12 - DIN ISO 10642“) — rozmer (Ø, hĺbku) výkres neudáva a v overenom katalógu Tekly nie je, ručne")}, {}, {}},
        {"no side", u("L"), Diera(u("v"), 120, 35, 18), {ISO16}, {}, 18.0, false, {}, {},
         {u("diera v x=120 y=35 Ø18: zahĺbenie M16 ISO 10642 — výkres neukazuje kužeľ skrutky zboku (z ktorej strany je zahĺbenie), ručne")}, {}, {}},
        {"outer side of v", u("L"), Diera(u("v"), 100, 35, 18), {ISO16, CSK}, {bocny({{91, 0, 100, 10.8}})}, 18.0, false, KAT, u("h"), {},
         {I2_H}, {}},
        {"depth differs", u("L"), Diera(u("v"), 100, 35, 18), {ISO16}, {bocny({{91, 0, 100, 10.9}})}, 18.0, false, {}, {},
         {u("diera v x=100 y=35 Ø18: zahĺbenie M16 ISO 10642 — hĺbka kužeľa vo výkrese 10.90 ≠ katalóg Tekly 10.56, ručne")}, {}, {}},
        {"inner side of v", u("L"), Diera(u("v"), 100, 35, 18), {ISO16}, {bocny({{100, 0, 91, 10.8}})}, 18.0, false, KAT, {}, {},
         {u("zahĺbenie M16 ISO 10642 (vnútorná strana ramena v → plocha v): Ø29.09 × 10.56, 90° — katalóg Tekly")}, {}},
        {"inner side of u", u("L"), Diera(u("u"), 100, 35, 18), {ISO16}, {bocny({{100, 0, 91, 10.8}}, u("v"))}, 18.0, false, KAT, u("o"), {},
         {u("zahĺbenie M16 ISO 10642 (vnútorná strana ramena u → plocha o): Ø29.09 × 10.56, 90° — katalóg Tekly")},
         {u("zahĺbenie z vnútornej strany ramena u → plocha o podľa normy DSTV — na origináli Tekly neoverené")}},
        {"plate", u("B"), Diera(u("v"), 100, 35, 18), {ISO16}, {bocny({{91, 0, 100, 10.8}})}, 18.0, false, {}, {},
         {u("diera v x=100 y=35 Ø18: zahĺbenie M16 ISO 10642 na profile B — strana pre NC1 zatiaľ neoverená na origináli, ručne")}, {}, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r;
        r.kod = p.kod;
        r.tw = 10.0;
        r.tf = 10.0;
        r.diery = {p.diera, Diera(u("v"), 5, 5, 16.4)};
        std::vector<QVariantMap> zaznamy = p.poznamky;
        PoznamkyDier zahl(2);
        for (QVariantMap &z : zaznamy)
            zahl[0].push_back(&z);
        const auto pouzite = _vyries_zahlbenia(r, zahl, p.pp, PRIAMO);
        EXPECT_EQ(pouzite.size(), zaznamy.size()) << p.co;
        for (const QVariantMap &z : zaznamy)
            EXPECT_TRUE(z.value("_vyhodnotene").toBool()) << p.co;
        const Diera &d = r.diery[0];
        EXPECT_DOUBLE_EQ(d.d, p.d) << p.co;
        EXPECT_EQ(d.zavit, p.zavit) << p.co;
        EXPECT_EQ(d.zahlbenie, p.zahlbenie) << p.co;
        EXPECT_EQ(d.strana, p.strana) << p.co;
        EXPECT_EQ(r.kontrola, p.kontrola) << p.co;
        EXPECT_EQ(r.info, p.info) << p.co;
        EXPECT_EQ(r.varovania, p.varovania) << p.co;
        // the hole without notes stays as drawn
        EXPECT_DOUBLE_EQ(r.diery[1].d, 16.4) << p.co;
        EXPECT_FALSE(r.diery[1].zavit || r.diery[1].zahlbenie) << p.co;
    }
}

TEST(TeklaVyriesZahlbenia, OneNoteAtManyHolesCountsOnce)
{
    Vysledok r;
    r.kod = u("B");
    r.diery = {Diera(u("v"), 10, 5, 16.2), Diera(u("v"), 20, 5, 15.9), Diera(u("v"), 30, 5, 16.0)};
    QVariantMap z = skrutka("zavit", true, "TAP M16", "", 16.0);
    const PoznamkyDier zahl{{&z}, {&z}, {&z}};
    const auto pouzite = _vyries_zahlbenia(r, zahl, {}, PRIAMO);
    EXPECT_EQ(pouzite, (std::set<const QVariantMap *>{&z}));
    EXPECT_EQ(r.info, QStringList{u("závit M16 („TAP M16“) — BO „g“ ako Tekla")});
    for (const Diera &d : r.diery)
        EXPECT_TRUE(d.zavit && d.d == 16.0);
    Vysledok prazdny;
    EXPECT_TRUE(_vyries_zahlbenia(prazdny, {}, {}, PRIAMO).empty());
}

TEST(TeklaVyriesNaznak, HintCountersinksThePlainHolesOfAPlate)
{
    const auto HINT = skrutka("zahlbenie", false, "DIN 7504 P 5,5x25", "DIN 7504 P", 5.5);
    Vysledok r;
    r.kod = u("B");
    for (int i = 0; i < 20; ++i)
        r.diery.emplace_back(u("v"), 10.0 * i, 5.0, 6.0);
    r.diery.emplace_back(u("v"), 300, 5, 6.03);
    r.diery.emplace_back(u("v"), 310, 5, 6.06);
    Diera oval(u("v"), 320, 5, 6.0);
    oval.slot = 10.0;
    r.diery.push_back(oval);
    Diera zavit(u("v"), 330, 5, 6.0);
    zavit.zavit = true;
    r.diery.push_back(zavit);
    r.diery.emplace_back(u("v"), 340, 5, 6.0); // carries an explicit note
    r.diery.emplace_back(u("h"), 350, 5, 6.0); // another face
    QVariantMap naznak = HINT;
    QVariantMap vyslovna = skrutka("zahlbenie", true, "Countersunk hole", "", std::nullopt);
    PoznamkyDier zahl(r.diery.size());
    zahl[0] = {&naznak};
    zahl[24] = {&vyslovna};
    _vyries_zahlbenia(r, zahl, {}, PRIAMO);
    const dxf_diery::Zahlbenie KAT{10.0, 2.8, 90.0};
    for (std::size_t i = 0; i < r.diery.size(); ++i)
        EXPECT_EQ(r.diery[i].zahlbenie.has_value(), i <= 20) << i;
    EXPECT_EQ(r.diery[3].zahlbenie, KAT);
    EXPECT_EQ(r.varovania,
              QStringList{u("zahĺbenie DIN 7504 P 5.5 z voľného textu „DIN 7504 P 5,5x25“ (ukazuje na 1 z 21 dier Ø6): "
                            "zapísané do všetkých 21 dier Ø6 na prednú stranu plechu (v) ako Tekla — Ø10 × 2.8, 90° z "
                            "katalógu Tekly; stranu ani rozsah výkres nekótuje — overiť")});
}

TEST(TeklaVyriesNaznak, RefusalsGoToManualWork)
{
    struct Pripad
    {
        const char *co;
        QString kod;
        QVariantMap z;
        std::vector<double> priemery; // the holes the hint points at
        QString kontrola;
    };
    const auto P55 = skrutka("zahlbenie", false, "DIN 7504 P 5,5x25", "DIN 7504 P", 5.5);
    const auto I16 = skrutka("zahlbenie", false, "M16 DIN ISO 10642", "ISO 10642", 16.0);
    const Pripad pripady[] = {
        {"no size", u("B"), skrutka("zahlbenie", false, "DIN 7991", "DIN 7991", std::nullopt), {6.0},
         u("diera v x=0 y=5 Ø6: text „DIN 7991“ ukazuje na dieru — skrutka so zápustnou hlavou, veľkosť skrutky v texte "
           "nie je, výkres rozmer zahĺbenia nekótuje — ručne")},
        {"not in the catalogue", u("L"), skrutka("zahlbenie", false, "M12 ISO 10642", "ISO 10642", 12.0), {13.0},
         u("diera v x=0 y=5 Ø13: text „M12 ISO 10642“ ukazuje na dieru — skrutka so zápustnou hlavou, zahĺbenie pre M12 "
           "ISO 10642 v overenom katalógu Tekly nie je, výkres rozmer zahĺbenia nekótuje — ručne")},
        {"angle", u("L"), I16, {18.0},
         u("diera v x=0 y=5 Ø18: text „M16 DIN ISO 10642“ (zahĺbenie M16 ISO 10642) pri profile L — voľný text neurčuje "
           "stranu ramena / steny ani ktoré diery, ručne")},
        {"different diameters", u("B"), P55, {6.0, 6.02},
         u("diera v x=0 y=5 Ø6: text „DIN 7504 P 5,5x25“ (zahĺbenie DIN 7504 P 5.5) ukazuje na skupinu s oválom / "
           "rôznymi Ø — ručne")},
        {"not larger than the screw", u("B"), P55, {5.5},
         u("diera v x=0 y=5 Ø5.5: text „DIN 7504 P 5,5x25“ — diera Ø5.5 nie je diera pre skrutku DIN 7504 P 5.5 "
           "(zahĺbenie Ø10), ručne")},
        {"too large", u("B"), P55, {7.6},
         u("diera v x=0 y=5 Ø7.6: text „DIN 7504 P 5,5x25“ — diera Ø7.6 nie je diera pre skrutku DIN 7504 P 5.5 "
           "(zahĺbenie Ø10), ručne")},
        {"M16 too large", u("B"), I16, {18.5},
         u("diera v x=0 y=5 Ø18.5: text „M16 DIN ISO 10642“ — diera Ø18.5 nie je diera pre skrutku M16 ISO 10642 "
           "(zahĺbenie Ø29.09), ručne")},
        {"accepted 7.5", u("B"), P55, {7.5}, {}},
        {"accepted 18", u("B"), I16, {18.0}, {}},
        {"same diameter to two decimals", u("B"), P55, {6.0, 6.004}, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r;
        r.kod = p.kod;
        std::vector<std::size_t> indexy;
        for (double d : p.priemery) {
            indexy.push_back(r.diery.size());
            r.diery.emplace_back(u("v"), 10.0 * double(indexy.size() - 1), 5.0, d);
        }
        const PoznamkyDier zahl(r.diery.size());
        _vyries_naznak(r, p.z, indexy, zahl);
        if (p.kontrola.isEmpty()) {
            EXPECT_TRUE(r.kontrola.isEmpty()) << p.co;
            EXPECT_EQ(r.varovania.size(), 1) << p.co;
            EXPECT_TRUE(r.diery[0].zahlbenie.has_value()) << p.co;
        } else {
            EXPECT_EQ(r.kontrola, QStringList{p.kontrola}) << p.co;
            EXPECT_TRUE(r.varovania.isEmpty()) << p.co;
            for (const Diera &d : r.diery)
                EXPECT_FALSE(d.zahlbenie.has_value()) << p.co;
        }
    }
    // the same hint twice leaves one warning
    Vysledok r;
    r.kod = u("B");
    r.diery = {Diera(u("v"), 0, 5, 6.0)};
    _vyries_naznak(r, P55, {0}, PoznamkyDier(1));
    _vyries_naznak(r, P55, {0}, PoznamkyDier(1));
    EXPECT_EQ(r.varovania.size(), 1);
}

// ------------------------------------------------------------------ stadium outlines

namespace {
using Body = std::vector<std::pair<double, double>>;
constexpr double ST = M_PI / 180.0;

// Both ends of every line of a closed loop: a rectangle core of half-lengths
// (a, b) with corner arcs of radius r, each drawn as n chords, turned by `uhol`
// degrees about the origin and moved to (cx, cy).
Body slucka(double cx, double cy, double a, double b, double r, int n, double uhol)
{
    Body v;
    const double stredy[4][2] = {{a, b}, {-a, b}, {-a, -b}, {a, -b}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= n; ++i) {
            const double t = (90.0 * k + 90.0 * i / n) * ST;
            v.emplace_back(stredy[k][0] + r * std::cos(t), stredy[k][1] + r * std::sin(t));
        }
    Body pts;
    const double c = std::cos(uhol * ST), s = std::sin(uhol * ST);
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (const auto &[x, y] : {v[i], v[(i + 1) % v.size()]})
            pts.emplace_back(cx + x * c - y * s, cy + x * s + y * c);
    }
    return pts;
}
} // namespace

TEST(TeklaStadion, StadiumInTheFrameOfADirection)
{
    // 24 x 14 stadium at (10, 20), axis at 45 degrees: each half-circle is 8 chords
    const Body st = slucka(10, 20, 5, 0, 7, 4, 45);
    Body kruh12;
    for (int i = 0; i < 12; ++i) {
        const double t = 30.0 * i * ST;
        const double t2 = 30.0 * (i + 1) * ST;
        kruh12.emplace_back(10 * std::cos(t), 10 * std::sin(t));
        kruh12.emplace_back(10 * std::cos(t2), 10 * std::sin(t2));
    }
    struct Pripad
    {
        const char *co;
        Body pts;
        double uhol; // radians
        bool je;
        Stadion o;
        double tol;
    };
    const Pripad pripady[] = {
        {"along", st, 45 * ST, true, {10, 20, 14, 24, 14}, 1e-9},
        {"across", st, 135 * ST, true, {10, 20, 14, 14, 24}, 1e-9},
        {"one degree off", st, 44 * ST, true, {10, 20, 14.17, 24.0, 14.17}, 0.01},
        {"two degrees off", st, 43 * ST, false, {}, 0},
        {"ten degrees off", st, 35 * ST, false, {}, 0},
        {"twelve-gon at 0", kruh12, 0.0, true, {0, 0, 20, 20, 20}, 1e-9},
        {"twelve-gon at 0.3", kruh12, 0.3, true, {0, 0, 19.50, 19.50, 19.50}, 0.01},
        {"sharp rectangle", slucka(0, 0, 12, 7, 0, 1, 0), 0.0, false, {}, 0},
        {"rounded rectangle r 9.5", slucka(0, 0, 14.5, 0.5, 9.5, 4, 0), 0.0, true, {0, 0, 20, 48, 20}, 1e-9},
        {"rounded rectangle r 9", slucka(0, 0, 15, 1, 9, 4, 0), 0.0, false, {}, 0},
        {"points on a line", {{0, 0}, {5, 5}, {10, 10}}, M_PI / 4, false, {}, 0},
    };
    for (const Pripad &p : pripady) {
        const auto r = _stadion_v_ramci(p.pts, p.uhol);
        ASSERT_EQ(r.has_value(), p.je) << p.co;
        if (!r)
            continue;
        EXPECT_NEAR(r->cx, p.o.cx, std::max(p.tol, 1e-9)) << p.co;
        EXPECT_NEAR(r->cy, p.o.cy, std::max(p.tol, 1e-9)) << p.co;
        EXPECT_NEAR(r->d, p.o.d, p.tol) << p.co;
        EXPECT_NEAR(r->w, p.o.w, p.tol) << p.co;
        EXPECT_NEAR(r->h, p.o.h, p.tol) << p.co;
    }
    // order and repeated points do not matter
    Body obratene(st.rbegin(), st.rend());
    obratene.insert(obratene.end(), st.begin(), st.begin() + 5);
    const auto a = _stadion_v_ramci(st, 45 * ST), b = _stadion_v_ramci(obratene, 45 * ST);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->cx, b->cx, 1e-12);
    EXPECT_NEAR(a->d, b->d, 1e-12);
}

// ------------------------------------------------------------------ rounded rectangles

namespace {
// The lines of a w x h outline centred at (50, 30) with corner radii rl (left
// corners) and rr (right corners), each corner drawn as n chords.
std::vector<Usecka> zaobleny(double w, double h, double rl, double rr, int n, double otoc = 0.0)
{
    Body v;
    const double a = w / 2, b = h / 2;
    const double st[4][3] = {{a - rr, b - rr, rr}, {-a + rl, b - rl, rl}, {-a + rl, -b + rl, rl}, {a - rr, -b + rr, rr}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= n; ++i) {
            const double t = (90.0 * k + 90.0 * i / n) * ST;
            v.emplace_back(st[k][0] + st[k][2] * std::cos(t), st[k][1] + st[k][2] * std::sin(t));
        }
    std::vector<Usecka> c;
    const double co = std::cos(otoc * ST), si = std::sin(otoc * ST);
    auto p = [&](const std::pair<double, double> &q) {
        return std::make_pair(50 + q.first * co - q.second * si, 30 + q.first * si + q.second * co);
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto s = p(v[i]), e = p(v[(i + 1) % v.size()]);
        if (std::hypot(e.first - s.first, e.second - s.second) > 1e-12)
            c.push_back({s.first, s.second, e.first, e.second});
    }
    return c;
}

Body konce(const std::vector<Usecka> &c)
{
    Body b;
    for (const Usecka &s : c) {
        b.emplace_back(s.x1, s.y1);
        b.emplace_back(s.x2, s.y2);
    }
    return b;
}
} // namespace

TEST(TeklaZaoblenyObdlznik, RoundedRectanglesFromEdges)
{
    struct Pripad
    {
        const char *co;
        std::vector<Usecka> seg;
        bool je;
        ZaobleneObdlznik o;
        double tol;
    };
    const Pripad pripady[] = {
        {"48 x 20 r 9", zaobleny(48, 20, 9, 9, 4), true, {50, 30, 18, 30, 2}, 1e-9},
        {"16 x 38 r 7", zaobleny(16, 38, 7, 7, 4), true, {50, 30, 14, 2, 24}, 1e-9},
        {"20 x 20 r 5", zaobleny(20, 20, 5, 5, 4), true, {50, 30, 10, 10, 10}, 1e-9},
        {"one chord per corner", zaobleny(48, 20, 9, 9, 1), true, {50, 30, 18, 30, 2}, 1e-9},
        {"sharp corners", zaobleny(48, 20, 0, 0, 1), false, {}, 0},
        {"stadium 4 chords", zaobleny(24, 14, 7, 7, 4), false, {}, 0},
        {"stadium 8 chords", zaobleny(24, 14, 7, 7, 8), false, {}, 0},
        {"stadium 32 chords", zaobleny(24, 14, 7, 7, 32), false, {}, 0},
        {"radii 9 and 8", zaobleny(48, 20, 9, 8, 1), true, {50, 30, 16.5, 31.5, 3.5}, 1e-9},
        {"turned 0.5 degree", zaobleny(48, 20, 9, 9, 4, 0.5), false, {}, 0},
        {"turned 0.3 degree", zaobleny(48, 20, 9, 9, 4, 0.3), true, {50, 30, 17.91, 30.10, 2.25}, 0.01},
    };
    for (const Pripad &p : pripady) {
        const auto r = _zaoblene_obdlzniky_hrany(konce(p.seg), p.seg);
        ASSERT_EQ(r.has_value(), p.je) << p.co;
        if (!r)
            continue;
        EXPECT_NEAR(r->cx, p.o.cx, std::max(p.tol, 1e-9)) << p.co;
        EXPECT_NEAR(r->cy, p.o.cy, std::max(p.tol, 1e-9)) << p.co;
        EXPECT_NEAR(r->d, p.o.d, p.tol) << p.co;
        EXPECT_NEAR(r->dx, p.o.dx, p.tol) << p.co;
        EXPECT_NEAR(r->dy, p.o.dy, p.tol) << p.co;
    }
    // order of lines and points does not matter
    auto seg = zaobleny(48, 20, 9, 9, 4);
    std::reverse(seg.begin(), seg.end());
    auto pts = konce(seg);
    std::rotate(pts.begin(), pts.begin() + 7, pts.end());
    const auto r = _zaoblene_obdlzniky_hrany(pts, seg);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->d, 18.0, 1e-9);
    EXPECT_FALSE(_zaoblene_obdlzniky_hrany(pts, {}));
}
