// The part list's rules on their own: group of a part, natural order, search
// text, row text, the filters and the order of the visible parts on a list of
// 360 parts, the group filter's entries, the counters line, and taking over
// parts drawn only inside an assembly.
#include "app/zoznam_dielov.h"
#include "pomocne.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zoznam_dielov;
using test_okno::diel;
using test_okno::zaznam;

namespace {

dxf_diery::Vysledok plech(const QString &profil, double tf, double b = 0.0, const QString &kod = QStringLiteral("B"))
{
    dxf_diery::Vysledok r(QStringLiteral("1"), 1, profil, 500);
    r.kod = kod;
    r.tf = tf;
    r.b = b;
    r.h = b;
    return r;
}

} // namespace

TEST(Zoznam, SkupinaDielu)
{
    struct Pripad
    {
        const char *nazov;
        dxf_diery::Vysledok r;
        Skupina sk;
    };
    auto bez_kodu = [](const QString &profil) {
        dxf_diery::Vysledok r(QStringLiteral("1"), 1, profil, 500);
        return r;
    };
    const std::vector<Pripad> pripady = {
        {"hrubka z tf", plech(QStringLiteral("PL10*200"), 10), {QStringLiteral("plech"), {}, 10.0}},
        {"hrubka z b", plech(QStringLiteral("PL10*200"), 0, 12.5), {QStringLiteral("plech"), {}, 12.5}},
        {"hrubka z mena", plech(QStringLiteral("PL15*300"), 0), {QStringLiteral("plech"), {}, 15.0}},
        {"FL druhe cislo", plech(QStringLiteral("FL100x8"), 0), {QStringLiteral("plech"), {}, 8.0}},
        {"jedno cislo", plech(QStringLiteral("PLECH 8"), 0), {QStringLiteral("plech"), {}, 0.0}},
        {"desatinna ciarka", plech(QStringLiteral("PL12,5*200"), 0), {QStringLiteral("plech"), {}, 12.5}},
        {"zaokruhlenie k parnej", plech(QStringLiteral("X"), 2.675), {QStringLiteral("plech"), {}, 2.67}},
        {"kod B vyhra nad I", plech(QStringLiteral("HEB240"), 20), {QStringLiteral("plech"), {}, 20.0}},
        {"prazdny kod a plech z mena", bez_kodu(QStringLiteral("PL10*200")), {QStringLiteral("plech"), {}, 10.0}},
        {"profil", bez_kodu(QStringLiteral("HEB240")), {QStringLiteral("profil"), QStringLiteral("HEB240"), 0.0}},
        {"profil s medzerou", bez_kodu(QStringLiteral("HEB 240")), {QStringLiteral("profil"), QStringLiteral("HEB240"), 0.0}},
        {"nerozpoznany", bez_kodu(QStringLiteral("  Kus 7  ")), {QStringLiteral("profil"), QStringLiteral("Kus 7"), 0.0}},
        {"prazdny", bez_kodu(QStringLiteral("   ")), {QStringLiteral("profil"), QStringLiteral("?"), 0.0}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(skupina_dielu(p.r), p.sk) << skupina_dielu(p.r).profil.toStdString() << " "
                                            << skupina_dielu(p.r).hrubka << " "
                                            << dxf_diery::_dstv_name(p.r.profil).nazov.toStdString();
    }
}

TEST(Zoznam, PrirodzenePoradie)
{
    // each list is in natural order, strictly
    const std::vector<QStringList> rady = {
        {QStringLiteral(""), QStringLiteral("IPE80"), QStringLiteral("IPE100"), QStringLiteral("IPE160")},
        {QStringLiteral("IPE80"), QStringLiteral("IPE 80")},
        {QStringLiteral("12"), QStringLiteral("12,5"), QStringLiteral("12.5"), QStringLiteral("a")},
        {QStringLiteral("L50x5"), QStringLiteral("L50x6"), QStringLiteral("L60x5"), QStringLiteral("L100x10")},
        {QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("10")},
    };
    for (const QStringList &r : rady)
        for (int i = 0; i + 1 < r.size(); ++i) {
            EXPECT_TRUE(pred(_prirodzene(r.at(i)), _prirodzene(r.at(i + 1))))
                << r.at(i).toStdString() << " < " << r.at(i + 1).toStdString();
            EXPECT_FALSE(pred(_prirodzene(r.at(i + 1)), _prirodzene(r.at(i))));
        }
    // equal keys
    for (const auto &[a, b] : {std::pair{QStringLiteral("HEB240"), QStringLiteral("heb240")},
                               std::pair{QStringLiteral("x08"), QStringLiteral("x8")}}) {
        EXPECT_EQ(_prirodzene(a), _prirodzene(b));
        EXPECT_FALSE(pred(_prirodzene(a), _prirodzene(b)));
    }
    EXPECT_TRUE(_prirodzene(QString()).empty());
}

TEST(Zoznam, TextHladaniaARiadku)
{
    auto r = zaznam(QStringLiteral("12"), QStringLiteral("HEB 240"), 850, 3);
    r.akost = QStringLiteral("S355J2");
    auto d = diel(QStringLiteral("Výkres-A"), r);
    EXPECT_EQ(text_hladania(*d, {QStringLiteral("profil"), QStringLiteral("HEB240"), 0}),
              QStringLiteral("výkres-a 12 heb 240 heb240 s355j2 "));
    EXPECT_EQ(text_hladania(*d, {QStringLiteral("plech"), {}, 10.0}),
              QStringLiteral("výkres-a 12 heb 240 10.0 s355j2 "));
    EXPECT_EQ(text_riadku(*d), QStringLiteral("✓  Výkres-A · 12   3× HEB 240  850"));

    d->r.zrkadlovy_k = QStringLiteral("11");
    d->r.dlzka = 1500000;
    d->povodny.vykroj = QStringLiteral("v1");
    d->povodny.varovania << QStringLiteral("over");
    EXPECT_EQ(_zrkadlovy(d->r), QStringLiteral("   ⇋ zrkadlový k 11"));
    EXPECT_EQ(text_riadku(*d), QStringLiteral("⚠  [V] Výkres-A · 12   3× HEB 240  1.5e+06   ⇋ zrkadlový k 11"));
    EXPECT_TRUE(text_hladania(*d, {QStringLiteral("profil"), QStringLiteral("HEB240"), 0}).endsWith(QLatin1String(" 11")));
    d->r.zrkadlovy_k.clear();
    EXPECT_TRUE(_zrkadlovy(d->r).isEmpty());
    EXPECT_EQ(kratke(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(kratke(1200.25), QStringLiteral("1200.25"));
}

TEST(Zoznam, FarbyAZnacky)
{
    EXPECT_EQ(znacka(app::STAV_OVERIT), QString(QChar(0x26A0)));
    EXPECT_EQ(farba_stavu(app::STAV_OK, false), QStringLiteral("#d9f2d0"));
    EXPECT_EQ(farba_stavu(app::STAV_OK, true), QStringLiteral("#1f3d24"));
    EXPECT_EQ(farba_stavu(app::STAV_VYRADENE, true), QStringLiteral("#26292e"));
    EXPECT_EQ(kluc_skupiny({QStringLiteral("plech"), {}, 10.0}), QStringLiteral("plech|10.0"));
    EXPECT_EQ(kluc_skupiny({QStringLiteral("plech"), {}, 12.5}), QStringLiteral("plech|12.5"));
    EXPECT_EQ(kluc_skupiny({QStringLiteral("profil"), QStringLiteral("IPE80"), 0}), QStringLiteral("profil|IPE80"));
}

namespace {

// One generated part with what the test knows about it independently of the
// list code.
struct Vzor
{
    app::DielPtr d;
    QString stav;
    bool plech = false;
    QString kluc; // group key
    QString akost;
};

const QStringList PROFILY = {QStringLiteral("IPE160"), QStringLiteral("IPE80"), QStringLiteral("HEB 240"),
                             QStringLiteral("IPE100"), QStringLiteral("HEB240"), QStringLiteral("UPN200")};
const QStringList KLUCE_PROFILOV = {QStringLiteral("profil|IPE160"), QStringLiteral("profil|IPE80"),
                                    QStringLiteral("profil|HEB240"), QStringLiteral("profil|IPE100"),
                                    QStringLiteral("profil|HEB240"), QStringLiteral("profil|UPN200")};
const std::vector<double> HRUBKY = {10.0, 12.5, 0.0, 8.0};

std::vector<Vzor> vzory()
{
    std::vector<Vzor> out;
    for (int i = 0; i < 360; ++i) {
        Vzor v;
        const QString vykres = (i % 9 == 8) ? QStringLiteral("a9") : QStringLiteral("V%1").arg(i % 5);
        const QString poz = (i % 11 == 0) ? QStringLiteral("A%1").arg(i) : QString::number((i * 37) % 101);
        dxf_diery::Vysledok r;
        if (i % 4 == 3) {
            const double t = HRUBKY[(i / 4) % HRUBKY.size()];
            r = plech(QStringLiteral("BL"), t, t == 0.0 ? 0.0 : 200.0);
            r.pozicia = poz;
            r.h = r.b = 200; // has a section size; thickness from tf
            if (t == 0.0)
                r.b = 0, r.h = 0;
            v.plech = true;
            v.kluc = QStringLiteral("plech|") + (t == 12.5 ? QStringLiteral("12.5") : QString::number(t, 'f', 1));
        } else {
            const int k = i % PROFILY.size();
            r = zaznam(poz, PROFILY.at(k), 1000 + i);
            r.kod.clear();
            v.kluc = KLUCE_PROFILOV.at(k);
        }
        if (i % 5 == 0)
            r.akost = QStringLiteral("S355J2");
        v.akost = r.akost;
        switch ((i / 2) % 6) {
        case 0: v.stav = app::STAV_OK; break;
        case 1: r.varovania << QStringLiteral("over"); v.stav = app::STAV_OVERIT; break;
        case 2: r.kontrola << QStringLiteral("chýba kóta"); v.stav = app::STAV_RUCNE; break;
        case 3: v.stav = app::STAV_ULOZENE; break;
        case 4: r.kontrola << QStringLiteral("bez vlastného detailu"); v.stav = app::STAV_ZOSTAVA; break;
        default: r.kontrola << dxf_diery::VYRADENE; v.stav = app::STAV_VYRADENE; break;
        }
        v.d = diel(vykres, r);
        if (v.stav == app::STAV_ULOZENE)
            v.d->ulozene = QStringLiteral("/nc1/%1.nc1").arg(i);
        out.push_back(v);
    }
    return out;
}

app::Diely diely_z(const std::vector<Vzor> &v)
{
    app::Diely out;
    for (const auto &x : v)
        out.push_back(x.d);
    return out;
}

} // namespace

TEST(Zoznam, FiltreNa360Dieloch)
{
    const auto v = vzory();
    const app::Diely diely = diely_z(v);
    struct Pripad
    {
        const char *nazov;
        Filtre f;
        std::function<bool(const Vzor &)> ma_byt;
    };
    auto je = [](const QString &s) { return [s](const Vzor &x) { return x.stav == s; }; };
    const std::vector<Pripad> pripady = {
        {"vsetky", {}, [](const Vzor &) { return true; }},
        {"ok", {1, {}, 0, {}, {}}, je(app::STAV_OK)},
        {"overit", {2, {}, 0, {}, {}}, je(app::STAV_OVERIT)},
        {"rucne", {3, {}, 0, {}, {}}, je(app::STAV_RUCNE)},
        {"ulozene", {4, {}, 0, {}, {}}, je(app::STAV_ULOZENE)},
        {"zostava", {5, {}, 0, {}, {}}, je(app::STAV_ZOSTAVA)},
        {"vyradene", {6, {}, 0, {}, {}}, je(app::STAV_VYRADENE)},
        {"neznamy index stavu", {9, {}, 0, {}, {}}, [](const Vzor &) { return true; }},
        {"len profily", {0, {}, 1, {}, {}}, [](const Vzor &x) { return !x.plech; }},
        {"len plechy", {0, {}, 2, {}, {}}, [](const Vzor &x) { return x.plech; }},
        {"skupina HEB240 spaja dva zapisy", {0, {}, 0, QStringLiteral("profil|HEB240"), {}},
         [](const Vzor &x) { return x.kluc == QLatin1String("profil|HEB240"); }},
        {"plech 12.5 a ok", {1, {}, 0, QStringLiteral("plech|12.5"), {}},
         [](const Vzor &x) { return x.kluc == QLatin1String("plech|12.5") && x.stav == app::STAV_OK; }},
        {"skupina plechu pri druhu profily", {0, {}, 1, QStringLiteral("plech|10.0"), {}},
         [](const Vzor &) { return false; }},
        {"hladaj heb 240 v hocijakom zapise", {0, {}, 0, {}, QStringLiteral("  heb   240 ")},
         [](const Vzor &x) { return x.kluc == QLatin1String("profil|HEB240"); }},
        {"hladaj velke pismena", {0, {}, 0, {}, QStringLiteral("HEB")},
         [](const Vzor &x) { return x.kluc == QLatin1String("profil|HEB240"); }},
        {"slova v hocijakom poradi", {0, {}, 0, {}, QStringLiteral("s355 v3")},
         [](const Vzor &x) { return x.akost == QLatin1String("S355J2") && x.d->vykres == QLatin1String("V3"); }},
        {"hrubka plechu", {0, {}, 0, {}, QStringLiteral("12.5")},
         [](const Vzor &x) { return x.kluc == QLatin1String("plech|12.5"); }},
        {"diakritika sa nerusi", {0, {}, 0, {}, QStringLiteral("rucne")}, [](const Vzor &) { return false; }},
        {"len medzery", {0, {}, 0, {}, QStringLiteral(" \t ")}, [](const Vzor &) { return true; }},
        {"limit prikazoveho riadka", {0, {{QStringLiteral("V1"), QStringLiteral("A66")}, {QStringLiteral("a9"), QStringLiteral("A44")}, {QStringLiteral("V1"), QStringLiteral("nie")}}, 0, {}, {}},
         [](const Vzor &x) {
             return (x.d->vykres == QLatin1String("V1") && x.d->r.pozicia == QLatin1String("A66")) ||
                    (x.d->vykres == QLatin1String("a9") && x.d->r.pozicia == QLatin1String("A44"));
         }},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        Skupiny sk;
        const app::Diely vid = viditelne(diely, p.f, sk);
        QSet<app::Diel *> ukazane;
        for (const auto &d : vid)
            ukazane.insert(d.get());
        int ocakavane = 0;
        for (const Vzor &x : v) {
            const bool ma = p.ma_byt(x);
            ocakavane += ma;
            EXPECT_EQ(ukazane.contains(x.d.get()), ma) << x.d->vykres.toStdString() << " " << x.d->r.pozicia.toStdString();
        }
        EXPECT_EQ(int(vid.size()), ocakavane);
    }
    // the limit case above must really have found its two parts
    Skupiny sk;
    EXPECT_EQ(viditelne(diely, {0, {{QStringLiteral("V1"), QStringLiteral("A66")}, {QStringLiteral("a9"), QStringLiteral("A44")}}, 0, {}, {}}, sk).size(), 2u);
}

TEST(Zoznam, PoradieViditelnych)
{
    const auto v = vzory();
    const app::Diely diely = diely_z(v);
    Skupiny sk;
    const app::Diely vid = viditelne(diely, {}, sk);
    ASSERT_EQ(vid.size(), diely.size());
    auto cislo = [](const QString &p) {
        static const QRegularExpression cifry(QStringLiteral("^[0-9]+$"));
        return cifry.match(p).hasMatch() ? p.toLongLong() : 0;
    };
    auto index = [&](const app::DielPtr &d) {
        return std::find(diely.begin(), diely.end(), d) - diely.begin();
    };
    for (std::size_t i = 0; i + 1 < vid.size(); ++i) {
        const auto &a = vid[i], &b = vid[i + 1];
        const auto ka = std::make_tuple(a->rucne(), a->vykres, cislo(a->r.pozicia));
        const auto kb = std::make_tuple(b->rucne(), b->vykres, cislo(b->r.pozicia));
        ASSERT_TRUE(ka < kb || (ka == kb && index(a) < index(b)))
            << i << ": " << a->vykres.toStdString() << "/" << a->r.pozicia.toStdString() << " before "
            << b->vykres.toStdString() << "/" << b->r.pozicia.toStdString();
    }
    // case-sensitive drawing order: "V…" before "a9"; no "rucne" part before a clean one
    EXPECT_EQ(vid.front()->vykres, QStringLiteral("V0"));
    EXPECT_FALSE(vid.front()->rucne());
    EXPECT_TRUE(vid.back()->rucne());
}

TEST(Zoznam, PoradiePozicii)
{
    app::Diely d = {diel(QStringLiteral("V"), zaznam(QStringLiteral("10"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("2"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("A"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("99999999999999999999999"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("100000000000000000000000"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("0"))),
                    diel(QStringLiteral("V"), zaznam(QStringLiteral("02")))};
    Skupiny sk;
    QStringList poradie;
    for (const auto &x : viditelne(d, {}, sk))
        poradie << x->r.pozicia;
    EXPECT_EQ(poradie, (QStringList{QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("02"),
                                    QStringLiteral("10"), QStringLiteral("99999999999999999999999"),
                                    QStringLiteral("100000000000000000000000")}));
}

TEST(Zoznam, PolozkySkupin)
{
    const app::Diely diely = diely_z(vzory());
    Skupiny sk;
    auto texty = [](const std::vector<Polozka> &p) {
        QStringList t;
        for (const auto &x : p)
            t << x.text + QStringLiteral(" @") + x.kluc;
        return t;
    };
    // 270 profiles: i % 4 != 3, by i % 6; 90 plates by (i / 4) % 4
    int n[6] = {};
    int t[4] = {};
    for (int i = 0; i < 360; ++i)
        (i % 4 == 3 ? t[(i / 4) % 4] : n[i % 6]) += 1;
    const QStringList vsetky = texty(polozky_skupin(diely, 0, sk));
    const QStringList ocak = {
        QStringLiteral("všetky profily a hrúbky plechov @"),
        QStringLiteral("HEB240   (%1) @profil|HEB240").arg(n[2] + n[4]),
        QStringLiteral("IPE80   (%1) @profil|IPE80").arg(n[1]),
        QStringLiteral("IPE100   (%1) @profil|IPE100").arg(n[3]),
        QStringLiteral("IPE160   (%1) @profil|IPE160").arg(n[0]),
        QStringLiteral("UPN200   (%1) @profil|UPN200").arg(n[5]),
        QStringLiteral("plech ? mm   (%1) @plech|0.0").arg(t[2]),
        QStringLiteral("plech 8 mm   (%1) @plech|8.0").arg(t[3]),
        QStringLiteral("plech 10 mm   (%1) @plech|10.0").arg(t[0]),
        QStringLiteral("plech 12.5 mm   (%1) @plech|12.5").arg(t[1]),
    };
    EXPECT_EQ(vsetky, ocak);
    EXPECT_EQ(texty(polozky_skupin(diely, 1, sk)),
              QStringList{QStringLiteral("všetky profily @")} + ocak.mid(1, 5));
    EXPECT_EQ(texty(polozky_skupin(diely, 2, sk)),
              QStringList{QStringLiteral("všetky hrúbky plechov @")} + ocak.mid(6));
    EXPECT_EQ(texty(polozky_skupin({}, 0, sk)), QStringList{QStringLiteral("všetky profily a hrúbky plechov @")});
}

TEST(Zoznam, Sucet)
{
    EXPECT_EQ(sucet({}, 0), QStringLiteral("✓ 0   ⚠ 0   ✗ 0   💾 0"));
    const app::Diely diely = diely_z(vzory());
    EXPECT_EQ(sucet(diely, 360), QStringLiteral("✓ 60   ⚠ 60   ✗ 60   💾 60   ▢ 60   ⊘ 60"));
    EXPECT_EQ(sucet(diely, 0), QStringLiteral("✓ 60   ⚠ 60   ✗ 60   💾 60   ▢ 60   ⊘ 60   · zobrazené 0 z 360"));
    app::Diely bez = {diel(QStringLiteral("V"), zaznam(QStringLiteral("1")))};
    auto r = zaznam(QStringLiteral("2"));
    r.kontrola << dxf_diery::VYRADENE;
    bez.push_back(diel(QStringLiteral("V"), r));
    EXPECT_EQ(sucet(bez, 2), QStringLiteral("✓ 1   ⚠ 0   ✗ 0   💾 0   ⊘ 1"));
}

namespace {

app::DielPtr zostava(const QString &vykres, const QString &poz, const QString &profil, double dlzka, int pocet,
                     const QStringList &dalsie = {})
{
    auto r = zaznam(poz, profil, dlzka, pocet);
    r.kontrola = QStringList{QStringLiteral("pozícia %1 je len v zostave, bez vlastného detailu").arg(poz)} + dalsie;
    return diel(vykres, r);
}

} // namespace

TEST(Zoznam, PrevzatieZInychVykresov)
{
    struct Pripad
    {
        const char *nazov;
        std::function<app::Diely()> diely;
        int index;           // the part that may be taken over
        int zdroj;           // index of the expected source, -1 = none
    };
    const QString HEB = QStringLiteral("HEB240");
    auto detail = [&](const QString &vykres, double dlzka, int pocet = 2) {
        auto r = zaznam(QStringLiteral("7"), HEB, dlzka, pocet);
        r.info << QStringLiteral("čítané z detailu");
        return diel(vykres, r);
    };
    const std::vector<Pripad> pripady = {
        {"zostava potom detail", [&] { return app::Diely{zostava("Z", "7", HEB, 1200, 4), detail("D", 1200)}; }, 0, 1},
        {"detail potom zostava", [&] { return app::Diely{detail("D", 1200), zostava("Z", "7", HEB, 1200, 4)}; }, 1, 0},
        {"dlzka presne o 1 mm", [&] { return app::Diely{zostava("Z", "7", HEB, 1200, 4), detail("D", 1201)}; }, 0, 1},
        {"dlzka o 1.5 mm", [&] { return app::Diely{zostava("Z", "7", HEB, 1200, 4), detail("D", 1201.5)}; }, 0, -1},
        {"iny zapis profilu", [&] { return app::Diely{zostava("Z", "7", QStringLiteral("HEB 240"), 1200, 4), detail("D", 1200)}; }, 0, -1},
        {"pozicia inej velkosti", [&] { return app::Diely{zostava("Z", "7", HEB, 1200, 4), [&] { auto d = detail("D", 1200); d->r.pozicia = QStringLiteral("7 "); return d; }()}; }, 0, -1},
        {"prvy z dvoch detailov", [&] { return app::Diely{detail("D1", 1200), zostava("Z", "7", HEB, 1200, 4), detail("D2", 1200)}; }, 1, 0},
        {"zostava s inym dovodom", [&] { return app::Diely{zostava("Z", "7", HEB, 1200, 4, {QStringLiteral("chýba kóta")}), detail("D", 1200)}; }, 0, 1},
        {"rucne z inych dovodov", [&] { auto r = zaznam(QStringLiteral("7"), HEB, 1200, 4); r.kontrola << QStringLiteral("chýba kóta"); return app::Diely{diel("Z", r), detail("D", 1200)}; }, 0, -1},
        {"zdroj rucne", [&] { auto d = detail("D", 1200); d->povodny.kontrola << QStringLiteral("x"); return app::Diely{zostava("Z", "7", HEB, 1200, 4), d}; }, 0, -1},
        {"zdroj nepodporovany", [&] { auto d = detail("D", 1200); d->r.h = 0; return app::Diely{zostava("Z", "7", HEB, 1200, 4), d}; }, 0, -1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        app::Diely d = p.diely();
        const app::DielPtr povodny = d[p.index];
        const app::DielPtr zdroj = p.zdroj >= 0 ? d[p.zdroj] : nullptr;
        if (zdroj)
            zdroj->r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 1, 1, 1)); // a user's edit
        app::DielPtr aktual = povodny;
        const bool zmena = prevezmi_z_inych_vykresov(d, aktual);
        EXPECT_EQ(zmena, zdroj != nullptr);
        if (!zdroj) {
            EXPECT_EQ(d[p.index], povodny);
            EXPECT_EQ(aktual, povodny);
            continue;
        }
        const app::DielPtr n = d[p.index];
        ASSERT_NE(n, povodny);
        EXPECT_EQ(aktual, n);
        EXPECT_EQ(n->vykres, povodny->vykres);
        EXPECT_EQ(n->r.pocet, 4);
        EXPECT_TRUE(n->r.diery.empty()); // the source as read, not its edits
        EXPECT_EQ(n->r.info, QStringList{QStringLiteral("čítané z detailu")});
        EXPECT_EQ(n->varovania().last(),
                  QStringLiteral("diel bez vlastného detailu vo výkrese Z — NC1 z výkresu %1, kde je nakreslený celý")
                      .arg(zdroj->vykres));
        EXPECT_EQ(n->stav(), app::STAV_OVERIT);
        EXPECT_EQ(n->povodny, n->r);
        EXPECT_TRUE(n->ulozene.isEmpty());
        // a second pass changes nothing
        const app::Diely pred_ = d;
        EXPECT_FALSE(prevezmi_z_inych_vykresov(d, aktual));
        EXPECT_EQ(d, pred_);
    }
}
