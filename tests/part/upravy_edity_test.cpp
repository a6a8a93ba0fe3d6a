// Rotations, corrections and their refusals; the mirroring primitives they rest on.
#include "part/upravy.h"

#include "core/cisla.h"
#include "tlac.h"

#include <gtest/gtest.h>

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

Diera diera(const QString &f, double x, double y, std::optional<double> uhol = std::nullopt)
{
    Diera d(f, x, y, 18);
    d.slot_uhol = uhol;
    return d;
}

Diera zahlbena(const QString &f, double x, double y, const QString &strana = QString())
{
    Diera d(f, x, y, 18);
    d.zahlbenie = Zahlbenie{30, 6, 90};
    d.strana = strana;
    return d;
}

std::string veta_chyby(const std::function<void()> &f)
{
    try {
        f();
    } catch (const upravy::ChybaUpravy &e) {
        return e.what();
    }
    return "(bez chyby)";
}

TEST(Primitivy, SirkaPlochy)
{
    const struct
    {
        const char *kod, *plocha;
        double h, b, sirka;
    } pripady[] = {
        {"M", "v", 200, 100, 200}, {"M", "h", 200, 100, 200}, {"M", "o", 200, 100, 100},
        {"M", "u", 200, 100, 100}, {"I", "v", 300, 150, 300}, {"I", "o", 300, 150, 150},
        {"L", "u", 100, 80, 80},   {"B", "v", 400, 12, 400},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(upravy::_sirka(diel(p.kod, 1000, p.h, p.b), p.plocha), p.sirka) << p.kod << p.plocha;
    for (const char *f : {"v", "o", "h"}) {
        EXPECT_NEAR(upravy::_sirka(diel("RO", 1000, 60, 60), f), 188.4955592, 1e-6);
        EXPECT_NEAR(upravy::_sirka(diel("RU", 1000, 60, 0), f), 188.4955592, 1e-6);
    }
}

TEST(Primitivy, Rovnoramenny)
{
    EXPECT_TRUE(upravy::_rovnoramenny(diel("L", 1, 100, 100)));
    EXPECT_TRUE(upravy::_rovnoramenny(diel("L", 1, 100, 100.0000005)));
    EXPECT_FALSE(upravy::_rovnoramenny(diel("L", 1, 100, 99.99)));
    EXPECT_FALSE(upravy::_rovnoramenny(diel("I", 1, 100, 100)));
}

TEST(Primitivy, ZamenaRamenaDrziVonkajsiuAVnutornuStranu)
{
    // (face, side, countersink) -> after moving to the other leg -> and back.
    const struct
    {
        const char *plocha, *strana;
        bool zahl;
        const char *nova, *strana_po;
    } pripady[] = {
        {"v", "", true, "u", "o"},  // inner surface of leg v -> inner of leg u
        {"v", "h", true, "u", ""},  // outer of v -> outer of u (face u itself)
        {"u", "", true, "v", "h"},  // outer of u -> outer of v
        {"u", "o", true, "v", ""},  // inner of u -> inner of v
        {"v", "h", false, "u", ""}, // no countersink: never a side
        {"u", "o", false, "v", ""},
    };
    for (const auto &p : pripady) {
        Diera d(p.plocha, 10, 20, 18);
        if (p.zahl)
            d.zahlbenie = Zahlbenie{30, 6, 90};
        d.strana = p.strana;
        const Diera povodna = d;
        upravy::_zamen_rameno_l(d, p.nova);
        EXPECT_EQ(d.plocha, QString(p.nova));
        EXPECT_EQ(d.strana, QString(p.strana_po)) << p.plocha << "/" << p.strana;
        upravy::_zamen_rameno_l(d, p.plocha);
        if (p.zahl)
            EXPECT_EQ(d, povodna) << p.plocha << "/" << p.strana;
        else
            EXPECT_TRUE(d.strana.isEmpty());
    }
    Diera d(QStringLiteral("v"), 1, 2, 3);
    EXPECT_THROW(upravy::_zamen_rameno_l(d, QStringLiteral("o")), std::invalid_argument);
    EXPECT_EQ(d.plocha, QStringLiteral("v"));
}

TEST(Primitivy, StranaStojiny)
{
    Diera z = zahlbena("v", 1, 2);
    upravy::_otoc_stranu_stojiny(z);
    EXPECT_EQ(z.strana, QStringLiteral("h"));
    upravy::_otoc_stranu_stojiny(z);
    EXPECT_EQ(z.strana, QString());
    Diera zavit(QStringLiteral("v"), 1, 2, 16);
    zavit.zavit = true;
    upravy::_otoc_stranu_stojiny(zavit);
    EXPECT_TRUE(zavit.strana.isEmpty());
    Diera pasnica = zahlbena("o", 1, 2);
    upravy::_otoc_stranu_stojiny(pasnica);
    EXPECT_TRUE(pasnica.strana.isEmpty());
}

// Each operation on one hole: expected face, x, y, slot angle, side after it.
struct Pripad
{
    const char *nazov;
    Vysledok r;
    std::function<void(Vysledok &)> op;
    Diera pred;
    Diera po;
};

Diera s(Diera d, const QString &f, double x, double y, std::optional<double> u,
        const QString &strana = QString())
{
    d.plocha = f;
    d.x = x;
    d.y = y;
    d.slot_uhol = u;
    d.strana = strana;
    return d;
}

TEST(Otocenia, DieryPodlaTabulky)
{
    const Vysledok I = diel("I", 1000, 300, 150);
    const Vysledok U = diel("U", 1000, 200, 80);
    const Vysledok L = diel("L", 1000, 100, 100);
    const auto koniec = [](Vysledok &r) { upravy::otoc_koniec(r); };
    const auto prevrat = [](Vysledok &r) { upravy::prevrat(r); };
    const auto vymen = [](Vysledok &r) { upravy::vymen_plochy(r); };
    const auto zrkadli_v = [](Vysledok &r) { upravy::zrkadli_y(r, QStringLiteral("v")); };
    const auto zrkadli_o = [](Vysledok &r) { upravy::zrkadli_y(r, QStringLiteral("o")); };
    const Diera web = diera("v", 100, 50, 30);
    const Diera fl = diera("o", 100, 20, 30);
    const Diera u_fl = diera("o", 100, 30, 30);
    const Diera leg = diera("v", 100, 40, 30);
    const Pripad pripady[] = {
        {"I koniec stojina", I, koniec, web, s(web, "v", 900, 50, 150)},
        {"I koniec pasnica", I, koniec, fl, s(fl, "o", 900, 130, 30)},
        {"I prevrat stojina", I, prevrat, web, s(web, "v", 100, 250, 150)},
        {"I prevrat pasnica", I, prevrat, fl, s(fl, "u", 100, 130, 150)},
        {"I koniec zahlbenie", I, koniec, zahlbena("v", 100, 50),
         s(zahlbena("v", 0, 0), "v", 900, 50, {}, "h")},
        {"I prevrat zahlbenie h", I, prevrat, zahlbena("v", 100, 50, "h"),
         s(zahlbena("v", 0, 0), "v", 100, 250, {})},
        {"I koniec zahl. pasnica", I, koniec, zahlbena("u", 100, 50),
         s(zahlbena("u", 0, 0), "u", 900, 100, {})},
        {"U koniec stojina", U, koniec, web, s(web, "v", 900, 150, 30)},
        {"U koniec pasnica", U, koniec, u_fl, s(u_fl, "u", 900, 30, 150)},
        {"U koniec zahl. stojina", U, koniec, zahlbena("v", 100, 50, "h"),
         s(zahlbena("v", 0, 0), "v", 900, 150, {}, "h")},
        {"L koniec rameno v", L, koniec, leg, s(leg, "u", 900, 40, 150)},
        {"L koniec zahl. vnutorna", L, koniec, zahlbena("v", 100, 40),
         s(zahlbena("v", 0, 0), "u", 900, 40, {}, "o")},
        {"L koniec zahl. vonkajsia", L, koniec, zahlbena("u", 100, 40),
         s(zahlbena("u", 0, 0), "v", 900, 40, {}, "h")},
        {"I zrkadli v", I, zrkadli_v, web, s(web, "v", 100, 250, 150)},
        {"I zrkadli v necha o", I, zrkadli_v, fl, fl},
        {"U zrkadli o", U, zrkadli_o, u_fl, s(u_fl, "o", 100, 50, 150)},
        {"I vymen pasnice", I, vymen, fl, s(fl, "u", 100, 20, 30)},
        {"I vymen necha stojinu", I, vymen, web, web},
        {"U vymen pasnice", U, vymen, diera("u", 7, 8, 45), diera("o", 7, 8, 45)},
        {"L vymen ramena", L, vymen, zahlbena("v", 100, 40), s(zahlbena("v", 0, 0), "u", 100, 40, {}, "o")},
        {"rura zrkadli v", diel("RO", 1000, 60, 60), zrkadli_v, diera("v", 100, 40),
         diera("v", 100, 148.5, std::nullopt)},
    };
    for (const auto &p : pripady) {
        Vysledok r = p.r;
        r.diery = {p.pred};
        p.op(r);
        ASSERT_EQ(r.diery.size(), 1u);
        EXPECT_EQ(r.diery[0], p.po) << p.nazov << "\n" << text(r.diery[0]).toStdString();
        // Every rotation and correction is its own inverse.
        p.op(r);
        EXPECT_EQ(r.diery[0], p.pred) << p.nazov << " (twice)";
        // Nothing but the holes changes.
        Vysledok bez = r;
        bez.diery = p.r.diery;
        EXPECT_EQ(bez, p.r) << p.nazov;
    }
}

TEST(Otocenia, Odmietnutia)
{
    const std::string sikmy_otoc = "diel so šikmým rezom — otočenie/zámena zatiaľ nie (obrys by nesedel)";
    const std::string sikmy_zrk = "diel so šikmým rezom — zrkadlenie zatiaľ nie (obrys by nesedel)";
    const std::string vnutorny_otoc =
        "diel s vnútorným výrezom — otočenie/zámena zatiaľ nie (obrys by nesedel)";
    const std::string vnutorny_zrk = "diel s vnútorným výrezom — zrkadlenie zatiaľ nie (obrys by nesedel)";
    const std::string nerovno = "nerovnoramenný L sa otočiť nedá";
    const std::string neprevrat = "tento profil sa prevrátiť nedá (nebol by v polohe pre stroj)";
    const std::string nevymen = "pri nerovnoramennom L sa plochy vymeniť nedajú (iná šírka)";
    const std::string ok = "(bez chyby)";

    Vysledok s_ak = diel("I", 1000, 300, 150);
    s_ak.ak[QStringLiteral("v")] = {{0, 0, 0}, {1000, 0, 0}, {990, 300, 0}, {0, 300, 0}};
    Vysledok s_dalsie = diel("I", 1000, 300, 150);
    s_dalsie.ak_dalsie[QStringLiteral("o")] = {{{0, 0, 0}, {10, 0, 0}, {10, 150, 0}, {0, 150, 0}}};
    Vysledok s_ik = diel("I", 1000, 300, 150);
    s_ik.ik[QStringLiteral("v")] = {{{100, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0}}};

    const struct
    {
        const char *nazov;
        Vysledok r;
        std::string koniec, prevrat, zrkadli, vymen;
        bool moze_koniec, moze_prevrat;
    } pripady[] = {
        {"I", diel("I", 1000, 300, 150), ok, ok, ok, ok, true, true},
        {"U", diel("U", 1000, 200, 80), ok, neprevrat, ok, ok, true, false},
        {"L 100x100", diel("L", 1000, 100, 100), ok, neprevrat, ok, ok, true, false},
        {"L 100x80", diel("L", 1000, 100, 80), nerovno, neprevrat, ok, nevymen, false, false},
        {"M", diel("M", 1000, 200, 100), nerovno, neprevrat, ok, nevymen, false, false},
        {"B", diel("B", 1000, 300, 12), nerovno, neprevrat, ok, nevymen, false, false},
        {"bez kodu", diel("", 1000, 300, 12), nerovno, neprevrat, ok, nevymen, false, false},
        {"I s ak", s_ak, sikmy_otoc, sikmy_otoc, sikmy_zrk, sikmy_otoc, false, false},
        {"I s ak_dalsie", s_dalsie, sikmy_otoc, sikmy_otoc, sikmy_zrk, sikmy_otoc, false, false},
        {"I s ik", s_ik, vnutorny_otoc, vnutorny_otoc, vnutorny_zrk, vnutorny_otoc, false, false},
    };
    for (const auto &p : pripady) {
        Vysledok r = p.r;
        r.diery = {diera("v", 100, 50, 30), diera("o", 200, 20)};
        const Vysledok pred = r;
        auto over = [&](const char *op, const std::string &ocakavana,
                        const std::function<void(Vysledok &)> &f) {
            Vysledok k = pred;
            EXPECT_EQ(veta_chyby([&] { f(k); }), ocakavana) << p.nazov << " " << op;
            if (ocakavana != ok) {
                EXPECT_EQ(k, pred) << p.nazov << " " << op << ": a refused edit changes nothing";
            }
        };
        over("otoc_koniec", p.koniec, upravy::otoc_koniec);
        over("prevrat", p.prevrat, upravy::prevrat);
        over("zrkadli_y", p.zrkadli, [](Vysledok &k) { upravy::zrkadli_y(k, QStringLiteral("v")); });
        over("vymen_plochy", p.vymen, upravy::vymen_plochy);
        EXPECT_EQ(upravy::moze_otocit_koniec(r), p.moze_koniec) << p.nazov;
        EXPECT_EQ(upravy::moze_vymenit(r), p.moze_koniec) << p.nazov;
        EXPECT_EQ(upravy::moze_prevratit(r), p.moze_prevrat) << p.nazov;
    }
}

TEST(Otocenia, MnohoDierDvakratSpat)
{
    Vysledok r = diel("I", 6543.21, 300, 150);
    for (int i = 0; i < 500; ++i) {
        Diera d(i % 3 == 0   ? QStringLiteral("v")
                : i % 3 == 1 ? QStringLiteral("o")
                             : QStringLiteral("u"),
                cisla::zaokruhli(12.34 + i * 7.07, 2), cisla::zaokruhli(20.01 + (i % 11) * 9.99, 2), 22);
        if (i % 5 == 0)
            d.slot_uhol = (i * 13) % 180 + 0.25;
        if (i % 7 == 0)
            d.zahlbenie = Zahlbenie{40, 9, 90};
        r.diery.push_back(d);
    }
    const Vysledok pred = r;
    for (auto op : {upravy::otoc_koniec, upravy::prevrat, upravy::vymen_plochy}) {
        op(r);
        EXPECT_NE(r, pred);
        op(r);
        EXPECT_TRUE(r == pred) << text(r).toStdString();
    }
}

} // namespace
