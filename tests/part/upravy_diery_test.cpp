// Hole types, new holes, same holes, the hole check and the undo history.
#include "part/upravy.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace dxf_diery;

namespace {

Vysledok diel(const QString &kod, double L, double h, double b)
{
    Vysledok r(QStringLiteral("P1"), 1, QStringLiteral("X"), L);
    r.kod = kod;
    r.h = h;
    r.b = b;
    return r;
}

QString veta_chyby(const std::function<void()> &f)
{
    try {
        f();
    } catch (const upravy::ChybaUpravy &e) {
        return e.sprava();
    }
    return QStringLiteral("(bez chyby)");
}

Diera oval(double sx, double sy)
{
    Diera d(QStringLiteral("v"), 100, 50, 18);
    d.slot = sx;
    d.slot_y = sy;
    return d;
}

TEST(TypDiery, KratkyText)
{
    Diera zavit(QStringLiteral("v"), 1, 2, 16);
    zavit.zavit = true;
    Diera lh_g = zavit;
    lh_g.d = 20.955;
    lh_g.zavit_lavy = true;
    Diera lh_ulozeny = lh_g;
    lh_ulozeny.zavit_nazov = QStringLiteral("G1/2 LH");
    Diera lh_nazov = lh_g;
    lh_nazov.zavit_nazov = QStringLiteral("G1/2");
    Diera neznamy = zavit;
    neznamy.d = 10.5;
    Diera zahl(QStringLiteral("v"), 1, 2, 16);
    zahl.zahlbenie = Zahlbenie{30, 16.5, 90};
    Diera zahl_h = zahl;
    zahl_h.zahlbenie = Zahlbenie{12.4, 2.9, 90};
    zahl_h.strana = QStringLiteral("h");
    Diera oboje = zavit;
    oboje.zahlbenie = Zahlbenie{30, 6, 90};
    const std::pair<Diera, QString> pripady[] = {
        {Diera(QStringLiteral("v"), 1, 2, 18), ""},
        {zavit, "M16"},
        {lh_g, "G1/2 LH"},
        {lh_ulozeny, "G1/2 LH"},
        {lh_nazov, "G1/2 LH"},
        {neznamy, "závit Ø10.5"},
        {zahl, "zahĺb. Ø30×90°"},
        {zahl_h, "zahĺb. Ø12.4×90° (h)"},
        {oval(14, 0), "ovál +14"},
        {oval(0, 10), "ovál +10"},
        {oval(14, 5), "ovál +14/5"},
        {oboje, "M16"},
    };
    for (const auto &[d, text_] : pripady)
        EXPECT_EQ(upravy::typ_diery(d), text_) << text(d).toStdString();
}

TEST(TypDiery, DruhaStrana)
{
    const struct
    {
        const char *kod, *plocha, *druha;
    } pripady[] = {
        {"I", "v", "h"}, {"I", "o", ""}, {"L", "v", "h"}, {"L", "u", "o"}, {"B", "v", "h"}, {"U", "h", ""},
        {"U", "u", ""},  {"M", "v", ""}, {"RO", "v", ""}, {"RU", "v", ""}, {"M", "o", ""},  {"", "v", "h"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(upravy::druha_strana(diel(p.kod, 1, 1, 1), p.plocha), QString(p.druha))
            << p.kod << p.plocha;
}

TEST(TypDiery, Zavit)
{
    Diera d(QStringLiteral("v"), 1, 2, 8.5);
    d.zahlbenie = Zahlbenie{20, 5, 90};
    d.strana = QStringLiteral("h");
    upravy::nastav_zavit(d, 20.9554, true);
    EXPECT_DOUBLE_EQ(d.d, 20.955);
    EXPECT_TRUE(d.zavit);
    EXPECT_TRUE(d.zavit_lavy);
    EXPECT_TRUE(d.zavit_nazov.isEmpty());
    EXPECT_FALSE(d.zahlbenie);
    EXPECT_TRUE(d.strana.isEmpty());
    upravy::nastav_zavit(d, 16, false, QStringLiteral("M16"));
    EXPECT_EQ(d.zavit_nazov, QStringLiteral("M16"));
    EXPECT_FALSE(d.zavit_lavy);

    const Diera pred = d;
    for (double m : {0.0, -2.5}) {
        EXPECT_EQ(veta_chyby([&] { upravy::nastav_zavit(d, m); }),
                  QStringLiteral("menovitý priemer závitu ") + (m == 0 ? QStringLiteral("0") : "-2.5"));
        EXPECT_EQ(d, pred);
    }
    Diera o = oval(14, 0);
    const Diera o_pred = o;
    EXPECT_EQ(veta_chyby([&] { upravy::nastav_zavit(o, 16); }),
              QStringLiteral("oválna diera nemôže byť závit"));
    EXPECT_EQ(o, o_pred);
}

TEST(TypDiery, Zahlbenie)
{
    const Vysledok I = diel("I", 1000, 300, 150);
    Diera zavit(QStringLiteral("v"), 1, 2, 16);
    zavit.zavit = true;
    const struct
    {
        const char *nazov;
        Vysledok r;
        Diera d;
        double D, t, uhol;
        bool druha;
        QString chyba;
    } odmietnute[] = {
        {"oval", I, oval(0, 3), 30, 5, 90, false, "oválna diera nemôže mať zahĺbenie"},
        {"zavit", I, zavit, 30, 5, 90, false,
         "závit nemôže mať zahĺbenie — najprv ho zmeň na obyčajnú dieru"},
        {"D = d", I, Diera("v", 1, 2, 8.5), 8.5, 5, 90, false,
         "Ø zahĺbenia 8.5 musí byť väčší ako diera Ø8.5"},
        {"uhol 180", I, Diera("v", 1, 2, 8.5), 16, 5, 180, false, "zahĺbenie: uhol 180°, hĺbka 5"},
        {"uhol 0", I, Diera("v", 1, 2, 8.5), 16, 5, 0, false, "zahĺbenie: uhol 0°, hĺbka 5"},
        {"hlbka < 0", I, Diera("v", 1, 2, 8.5), 16, -0.5, 90, false, "zahĺbenie: uhol 90°, hĺbka -0.5"},
        {"pasnica I z druhej", I, Diera("o", 1, 2, 8.5), 16, 4, 90, true,
         "plocha o profilu I: zahĺbenie z druhej strany NC1 nevie zapísať"},
        {"rura z druhej", diel("RO", 1000, 60, 60), Diera("v", 1, 2, 8.5), 16, 4, 90, true,
         "plocha v profilu RO: zahĺbenie z druhej strany NC1 nevie zapísať"},
    };
    for (const auto &p : odmietnute) {
        Diera d = p.d;
        EXPECT_EQ(veta_chyby([&] { upravy::nastav_zahlbenie(p.r, d, p.D, p.t, p.uhol, p.druha); }), p.chyba)
            << p.nazov;
        EXPECT_EQ(d, p.d) << p.nazov;
    }

    Diera d(QStringLiteral("v"), 1, 2, 8.5);
    upravy::nastav_zahlbenie(I, d, 12.444, 2.9, 90);
    ASSERT_TRUE(d.zahlbenie);
    EXPECT_EQ(*d.zahlbenie, (Zahlbenie{12.44, 2.9, 90.0}));
    EXPECT_DOUBLE_EQ(d.d, 8.5);
    EXPECT_TRUE(d.strana.isEmpty());
    upravy::nastav_zahlbenie(I, d, 16, 0, 90, true);
    EXPECT_EQ(d.strana, QStringLiteral("h"));
    EXPECT_DOUBLE_EQ(d.zahlbenie->hlbka, 0);
    Diera leg(QStringLiteral("u"), 1, 2, 8.5);
    upravy::nastav_zahlbenie(diel("L", 1000, 100, 80), leg, 16, 4, 90, true);
    EXPECT_EQ(leg.strana, QStringLiteral("o"));
}

TEST(TypDiery, Obycajna)
{
    Diera d(QStringLiteral("v"), 1, 2, 10);
    upravy::nastav_zavit(d, 10, true, QStringLiteral("M10"));
    upravy::nastav_obycajnu(d);
    EXPECT_EQ(d, Diera(QStringLiteral("v"), 1, 2, 10));
    upravy::nastav_obycajnu(d, 8.456);
    EXPECT_DOUBLE_EQ(d.d, 8.46);
    Diera z(QStringLiteral("v"), 1, 2, 10);
    z.zahlbenie = Zahlbenie{20, 5, 90};
    z.strana = QStringLiteral("h");
    upravy::nastav_obycajnu(z, 8.5);
    EXPECT_EQ(z, Diera(QStringLiteral("v"), 1, 2, 8.5));
    Diera o = oval(14, 5);
    upravy::nastav_obycajnu(o);
    EXPECT_EQ(o, oval(14, 5));
}

TEST(NoveDiery, NovaDieraZaokruhlena)
{
    Vysledok r = diel("I", 1000, 300, 150);
    r.diery.emplace_back(QStringLiteral("o"), 1, 2, 3);
    const Diera d = upravy::nova_diera(r, QStringLiteral("v"), 123.456, 78.94, 17.96);
    ASSERT_EQ(r.diery.size(), 2u);
    EXPECT_EQ(r.diery.back(), d);
    EXPECT_EQ(d, Diera(QStringLiteral("v"), 123.5, 78.9, 18.0));
    // The face is not checked here; the hole check reports it.
    upravy::nova_diera(r, QStringLiteral("h"), 1, 1, 1);
    EXPECT_EQ(r.diery.back().plocha, QStringLiteral("h"));
}

TEST(NoveDiery, RovnakeDiery)
{
    Vysledok r = diel("I", 1000, 300, 150);
    auto pridaj = [&](double d, const std::function<void(Diera &)> &f = {}) {
        Diera h(QStringLiteral("v"), 10.0 * double(r.diery.size() + 1), 50, d);
        if (f)
            f(h);
        r.diery.push_back(h);
    };
    const auto zavit = [](Diera &h) { h.zavit = true; };
    const auto lavy = [](Diera &h) {
        h.zavit = true;
        h.zavit_lavy = true;
    };
    const auto zahl30 = [](Diera &h) { h.zahlbenie = Zahlbenie{30, 6, 90}; };
    const auto zahl34 = [](Diera &h) {
        h.zahlbenie = Zahlbenie{34, 8, 90};
        h.plocha = QStringLiteral("o");
    };
    const auto ov = [](Diera &h) { h.slot = 20; };
    pridaj(18);         // 0
    pridaj(18.04);      // 1 same
    pridaj(18.05);      // 2 not (0.05 is not below 0.05)
    pridaj(17.96);      // 3 same
    pridaj(18, zavit);  // 4 thread
    pridaj(18, lavy);   // 5 left-hand thread
    pridaj(18, zahl30); // 6 countersink
    pridaj(18, zahl34); // 7 countersink of other size on another face
    pridaj(18, ov);     // 8 oval
    pridaj(18, ov);     // 9 equal oval
    pridaj(18, zavit);  // 10 thread
    using V = std::vector<std::size_t>;
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[0]), (V{0, 1, 3}));
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[4]), (V{4, 10}));
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[5]), (V{5}));
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[6]), (V{6, 7}));
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[8]), (V{8}));
    EXPECT_EQ(upravy::rovnake_diery(r, r.diery[9]), (V{9}));
    const Diera cudzi_oval = r.diery[8];
    EXPECT_EQ(upravy::rovnake_diery(r, cudzi_oval), V{});
    const Diera cudzia = r.diery[0];
    EXPECT_EQ(upravy::rovnake_diery(r, cudzia), (V{0, 1, 3}));
}

TEST(KontrolaDier, Vety)
{
    auto s_dierami = [](Vysledok r, std::vector<Diera> d) {
        r.diery = std::move(d);
        return r;
    };
    const Vysledok I = diel("I", 1000, 300, 150);
    const struct
    {
        const char *nazov;
        Vysledok r;
        QStringList vety;
    } pripady[] = {
        {"bez dier", I, {}},
        {"plocha h pri I",
         s_dierami(I, {Diera("h", 500, 100, 22)}),
         {"plocha h pri profile I neexistuje (len v, o, u)"}},
        {"plocha o pri L",
         s_dierami(diel("L", 1000, 100, 80), {Diera("o", 500, 40, 22)}),
         {"plocha o pri profile L neexistuje (len v, u)"}},
        {"plocha u pri B",
         s_dierami(diel("B", 1000, 300, 12), {Diera("u", 500, 40, 22)}),
         {"plocha u pri profile B neexistuje (len v)"}},
        {"prazdny kod",
         s_dierami(diel("", 1000, 300, 150), {Diera("h", 500, 40, 22)}),
         {"plocha h pri profile  neexistuje (len v, o, u)"}},
        {"priemer 0", s_dierami(I, {Diera("v", 100, 50, 0)}), {"v x=100: priemer 0"}},
        {"zaporny priemer pri konci", s_dierami(I, {Diera("v", 0.5, -1, -2)}), {"v x=0.5: priemer -2"}},
        {"koniec dielu",
         s_dierami(I, {Diera("v", 10, 50, 20), Diera("v", 9.9, 100, 20), Diera("v", 990, 50, 20),
                       Diera("v", 990.5, 100, 20)}),
         {"v x=9.9: diera zasahuje za koniec dielu", "v x=990.5: diera zasahuje za koniec dielu"}},
        {"mimo pasnice",
         s_dierami(I, {Diera("o", 500, 140, 22), Diera("v", 500, 140, 22)}),
         {"o x=500 y=140: diera mimo plochy (šírka 150)"}},
        {"dutý profil",
         s_dierami(diel("M", 1000, 200, 100), {Diera("h", 500, 150, 20), Diera("o", 500, 150, 20)}),
         {"o x=500 y=150: diera mimo plochy (šírka 100)"}},
        {"rura", s_dierami(diel("RO", 1000, 60, 60), {Diera("v", 500, 150, 20)}), {}},
        {"velke cislo",
         s_dierami(diel("I", 2e6, 300, 150), {Diera("v", 1234567, 400, 20)}),
         {"v x=1.23457e+06 y=400: diera mimo plochy (šírka 300)"}},
        {"dvakrat",
         s_dierami(I, {Diera("v", 100.02, 50.01, 22), Diera("v", 99.98, 49.96, 22)}),
         {"v x=99.98 y=49.96: diera dvakrát"}},
        {"trikrat",
         s_dierami(I, {Diera("v", 100, 50, 22), Diera("v", 100, 50, 22), Diera("v", 100, 50, 18)}),
         {"v x=100 y=50: diera dvakrát", "v x=100 y=50: diera dvakrát"}},
        {"ine plochy", s_dierami(I, {Diera("v", 100, 50, 22), Diera("o", 100, 50, 22)}), {}},
        // Near neighbours across a rounding boundary are one place; 0.1 apart are two.
        {"cez hranicu",
         s_dierami(I, {Diera("v", 100.04, 50, 22), Diera("v", 100.06, 50, 22)}),
         {"v x=100.06 y=50: diera dvakrát"}},
        {"0.1 od seba", s_dierami(I, {Diera("v", 100.0, 50, 22), Diera("v", 100.1, 50, 22)}), {}},
        {"chybna plocha aj dvakrat",
         s_dierami(I, {Diera("h", 100, 50, 22), Diera("h", 100, 50, 22)}),
         {"plocha h pri profile I neexistuje (len v, o, u)",
          "plocha h pri profile I neexistuje (len v, o, u)", "h x=100 y=50: diera dvakrát"}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(upravy::kontrola_dier(p.r), p.vety) << p.nazov;
}

TEST(KontrolaDier, DvadsatTisicDier)
{
    Vysledok r = diel("B", 20000, 2000, 20);
    for (int i = 0; i < 20000; ++i)
        r.diery.emplace_back(QStringLiteral("v"), 10 + (i % 1000) * 19.97, 20 + (i / 1000) * 97.3, 12);
    r.diery.emplace_back(QStringLiteral("v"), 10 + 500 * 19.97 + 0.05, 20 + 7 * 97.3 - 0.05, 12);
    const auto t0 = std::chrono::steady_clock::now();
    const QStringList vety = upravy::kontrola_dier(r);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_EQ(vety.size(), 1);
    EXPECT_TRUE(vety[0].endsWith(QStringLiteral(": diera dvakrát"))) << vety[0].toStdString();
    EXPECT_LT(ms, 2000);
}

TEST(Historia, SpatVpredAZapis)
{
    Vysledok r = diel("I", 1000, 300, 150);
    upravy::Historia h(r);
    EXPECT_FALSE(h.spat());
    EXPECT_FALSE(h.vpred());
    EXPECT_FALSE(h.zmenene());

    const Vysledok povodny = r;
    r.diery.emplace_back(QStringLiteral("v"), 1, 2, 3);
    h.zapis(r);
    EXPECT_TRUE(h.zmenene());
    r.diery.clear(); // the stored copy does not follow the working copy
    auto s = h.spat();
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, povodny);
    EXPECT_FALSE(h.zmenene());
    s->pocet = 99; // nor does the history follow a returned copy
    auto v = h.vpred();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->diery.size(), 1u);
    EXPECT_EQ(v->pocet, 1);
    EXPECT_FALSE(h.vpred());

    // zapis after undo drops the redo tail.
    Vysledok a = povodny, b = povodny, c = povodny;
    a.pocet = 2;
    b.pocet = 3;
    c.pocet = 4;
    upravy::Historia h2(povodny);
    h2.zapis(a);
    h2.zapis(b);
    ASSERT_TRUE(h2.spat());
    h2.zapis(c);
    EXPECT_FALSE(h2.vpred());
    EXPECT_EQ(h2.spat()->pocet, 2);
    EXPECT_EQ(h2.spat()->pocet, 1);
    // zapis at the first state of a three-state history leaves two states.
    h2.zapis(b);
    EXPECT_EQ(h2.pocet_stavov(), 2);
    EXPECT_EQ(h2.spat()->pocet, 1);
    EXPECT_EQ(h2.vpred()->pocet, 3);
    // A step that restores the part as read still counts as a change.
    h2.zapis(povodny);
    EXPECT_TRUE(h2.zmenene());
}

TEST(Historia, AkostVoVsetkychStavoch)
{
    Vysledok r = diel("I", 1000, 300, 150);
    r.akost = QStringLiteral("S235JR");
    upravy::Historia h(r);
    r.pocet = 2;
    h.zapis(r);
    r.pocet = 3;
    h.zapis(r);
    ASSERT_TRUE(h.spat());
    h.nastav_akost(QStringLiteral("S355J2"));
    EXPECT_EQ(h.pozicia(), 1);
    EXPECT_EQ(h.pocet_stavov(), 3);
    EXPECT_EQ(h.vpred()->akost, QStringLiteral("S355J2"));
    EXPECT_EQ(h.spat()->akost, QStringLiteral("S355J2"));
    EXPECT_EQ(h.spat()->akost, QStringLiteral("S355J2"));
}

TEST(Historia, NajviacDvestoStavov)
{
    Vysledok r = diel("I", 1000, 300, 150);
    upravy::Historia h(r);
    for (int i = 1; i <= 250; ++i) {
        r.pocet = i;
        h.zapis(r);
    }
    EXPECT_EQ(h.pocet_stavov(), upravy::Historia::MAX_STAVOV);
    int krokov = 0;
    std::optional<Vysledok> s, posledny;
    while ((s = h.spat())) {
        posledny = s;
        ++krokov;
    }
    EXPECT_EQ(krokov, upravy::Historia::MAX_STAVOV - 1);
    ASSERT_TRUE(posledny);
    EXPECT_EQ(posledny->pocet, 250 - upravy::Historia::MAX_STAVOV + 1); // the oldest states went first
    // The part as read is gone: the oldest kept state still counts as edited.
    EXPECT_TRUE(h.zmenene());
}

} // namespace
