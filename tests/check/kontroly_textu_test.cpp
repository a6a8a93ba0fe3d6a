// Outline, countersink and hole checks on NC1 texts: a valid part, then one
// thing broken at a time, and the one message that must follow.
#include "check/samokontrola.h"
#include "services/dstv_draw/parser.h"

#include "tlac.h"

#include <gtest/gtest.h>

using namespace samokontrola;
using namespace samokontrola::detail;

namespace {

struct Profil
{
    QString kod = "I";
    QString meno = "IPE200";
    double L = 1000, h = 200, b = 100, tf = 8.5, tw = 5.6, rad = 12;
};

QString cislo(double x)
{
    return QString::number(x, 'f', 3);
}

QString nc1(const Profil &p, const QStringList &bloky)
{
    QStringList t{"ST",         "ZAK",  "VYK",      "1",        "P1",       "S235",      "1",
                  p.meno,       p.kod,  cislo(p.L), cislo(p.h), cislo(p.b), cislo(p.tf), cislo(p.tw),
                  cislo(p.rad), "22.4", "0.77",     "0",        "0",        "0",         "0",
                  "",           "",     "",         ""};
    t += bloky;
    t += "EN";
    return t.join("\r\n") + "\r\n";
}

QStringList obdlznik(const QString &f, double x0, double x1, double y1)
{
    return {"AK",
            QStringLiteral("  %1 %2 0 0").arg(f, cislo(x0)),
            QStringLiteral("  %1 %2 0 0").arg(f, cislo(x1)),
            QStringLiteral("  %1 %2 %3 0").arg(f, cislo(x1), cislo(y1)),
            QStringLiteral("  %1 %2 %3 0").arg(f, cislo(x0), cislo(y1)),
            QStringLiteral("  %1 %2 0 0").arg(f, cislo(x0))};
}

// Valid IPE 200, 1000 long: outlines on o, v, u; two web holes and one flange hole.
QStringList platny_i(const QStringList &web_ak = {}, const QStringList &diery = {})
{
    QStringList b = obdlznik("o", 0, 1000, 100);
    b += web_ak.isEmpty() ? obdlznik("v", 0, 1000, 200) : web_ak;
    b += obdlznik("u", 0, 1000, 100);
    b += QStringList{"BO", "  v 700 100 22", "  v 800 100 22", "  o 700 25 18"};
    b += diery;
    return b;
}

Vysledok skontroluj_text(const QString &text, const Kresba &kresba = {})
{
    const auto P = dstv_draw::parser::parse_text(text);
    EXPECT_TRUE(P.warnings.empty()) << P.warning_texts().join(" | ").toStdString();
    Vysledok v;
    kontroluj_text(P, hodnoty(P, QString()), kresba, v.chyby, v.pozor);
    return {bez_opakovani(v.chyby), bez_opakovani(v.pozor)};
}

TEST(KontrolaTextu, ValidPartHasNoFinding)
{
    const Vysledok v = skontroluj_text(nc1({}, platny_i()));
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join(" | ").toStdString();
    EXPECT_TRUE(v.pozor.isEmpty()) << v.pozor.join(" | ").toStdString();
}

struct Mutacia
{
    const char *nazov;
    QStringList web_ak;
    QStringList diery;
    QStringList chyby;
    QStringList pozor;
};

TEST(KontrolaTextu, OutlineMutations)
{
    const Mutacia pripady[] = {
        {"open contour",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200", "v 0 200"},
         {},
         {"AK v: obrys nie je uzavretý"},
         {}},
        {"self-crossing outline",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200", "v 0 200", "v 0 100", "v 500 150", "v 500 50", "v 10 110",
          "v 0 0"},
         {},
         {"AK v: obrys sa sám pretína"},
         {}},
        {"corner passed twice",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200", "v 0 200", "v 0 100", "v 500 150", "v 500 50", "v 0 100",
          "v 0 0"},
         {},
         {"AK v: obrys sa sám pretína"},
         {}},
        {"clockwise outer contour",
         {"AK", "v 0 0", "v 0 200", "v 1000 200", "v 1000 0", "v 0 0"},
         {},
         {"AK v: obrys v smere hodín (DSTV AK = proti smeru hodín)"},
         {}},
        {"three points", {"AK", "v 0 0", "v 1000 0", "v 1000 200"}, {}, {"AK v: len 3 body"}, {}},
        {"zero edge",
         {"AK", "v 0 0", "v 1000 0", "v 1000.004 0", "v 1000 200", "v 0 200", "v 0 0"},
         {},
         // the two corners also coincide after rounding to 0.01
         {"AK v: nulová hrana pri x=1000 y=0", "AK v: obrys sa sám pretína"},
         {}},
        {"beyond the length",
         {"AK", "v -0.02 0", "v 1000 0", "v 1000 200", "v -0.02 200", "v -0.02 0"},
         {},
         {"AK v: obrys mimo dĺžky dielu (x -0.02…1000, dĺžka 1000)"},
         {}},
        {"beyond the width",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200.02", "v 0 200.02", "v 0 0"},
         {},
         {"AK v: obrys mimo plochy (y 0…200.02, šírka 200)"},
         {}},
        {"bevel of 90 degrees",
         {"AK", "v 0 0", "v 1000 0 0 90 5", "v 1000 200", "v 0 200", "v 0 0"},
         {},
         {"AK v: úkos hrany pri x=1000 y=0 — uhol 90°"},
         {}},
        {"bevel deeper than the web",
         {"AK", "v 0 0", "v 1000 0 0 45 12", "v 1000 200", "v 0 200 0 -30 5", "v 0 0"},
         {},
         {"AK v: úkos hrany pri x=1000 y=0 — hĺbka 12 mimo hrúbky 5.6"},
         {}},
        {"bevel on the closing point",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200", "v 0 200", "v 0 0 0 45 3"},
         {},
         {"AK v: úkos pri uzatváracom bode x=0 y=0"},
         {}},
        {"arc shorter than half its chord",
         {"AK", "v 0 0", "v 1000 0", "v 1000 200", "v 25 200 10", "v 0 200", "v 0 0"},
         {},
         {"AK v: oblúk R10 kratší než polovica tetivy"},
         {}},
        {"zero area",
         {"AK", "v 0 0", "v 1000 0", "v 500 0.0015", "v 0 0"},
         {},
         {"AK v: nulová plocha obrysu"},
         {}},
        {"no outline reaches the length",
         {"AK", "v 0 0", "v 995 0", "v 995 200", "v 0 200", "v 0 0"},
         {},
         {},
         {}}, // o and u still reach it
        {"inner contour open", {}, {"IK", "v 100 50", "v 200 50"}, {"IK v: obrys nie je uzavretý"}, {}},
        {"inner contour off the face",
         {},
         {"IK", "v 100 150", "v 200 150", "v 200 210", "v 100 210", "v 100 150"},
         {"IK v: výrez mimo plochy"},
         {}},
    };
    for (const Mutacia &m : pripady) {
        SCOPED_TRACE(m.nazov);
        QStringList bloky = platny_i(m.web_ak);
        bloky += m.diery;
        const Vysledok v = skontroluj_text(nc1({}, bloky));
        EXPECT_EQ(v.chyby, m.chyby);
        EXPECT_EQ(v.pozor, m.pozor);
    }
}

TEST(KontrolaTextu, NoOutlineReachesTheHeaderLength)
{
    QStringList b = obdlznik("o", 0, 995, 100);
    b += obdlznik("v", 0, 995, 200);
    b += obdlznik("u", 0, 995, 100);
    const Vysledok v = skontroluj_text(nc1({}, b));
    EXPECT_TRUE(v.chyby.isEmpty());
    EXPECT_EQ(v.pozor, QStringList{"žiadny obrys nesiaha po dĺžku 1000 z hlavičky"});

    // A tube with a slanted end is excused.
    Profil rura{"RO", "CHS48.3x3", 1000, 48.3, 48.3, 3, 3, 0};
    QString text = nc1(rura, obdlznik("v", 0, 995, 151.7));
    text.replace("\r\n0\r\n0\r\n0\r\n0\r\n", "\r\n30\r\n0\r\n0\r\n0\r\n");
    EXPECT_TRUE(skontroluj_text(text).pozor.isEmpty());
}

TEST(KontrolaTextu, AngleLegsMustAgreeAtTheHeel)
{
    Profil l{"L", "L100x10", 1000, 100, 100, 10, 10, 12};
    QStringList b = obdlznik("v", 200, 1000, 100);
    b += obdlznik("u", 0, 1000, 100);
    Vysledok v = skontroluj_text(nc1(l, b));
    EXPECT_EQ(
        v.chyby,
        QStringList{"L: rameno v a u si protirečia v päte (x 0…200 — jedno rameno tam pätu má, druhé nie)"});

    // A difference shorter than max(10, 3 * thickness) is not reported.
    b = obdlznik("v", 25, 1000, 100);
    b += obdlznik("u", 0, 1000, 100);
    v = skontroluj_text(nc1(l, b));
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join('|').toStdString();
}

TEST(KontrolaTextu, HoleMutations)
{
    const Mutacia pripady[] = {
        {"hole outside the face",
         {},
         {"  v 300 250 22"},
         {"diera v x=300 y=250 Ø22: zasahuje mimo plochy (šírka 200)",
          "diera v x=300 y=250 Ø22: mimo obrysu plochy (vo výreze / za šikmým rezom)"},
         {}},
        {"hole crossing the outline",
         {},
         {"  v 300 5 22"},
         {"diera v x=300 y=5 Ø22: zasahuje mimo plochy (šírka 200)",
          "diera v x=300 y=5 Ø22: zasahuje cez obrys (okraj 5.0 mm od stredu)"},
         {"diera v x=300 y=5 Ø22: zasahuje do spodnej pásnice — tak je to nakreslené, overiť"}},
        {"hole on a face the profile lacks",
         {},
         {"  h 300 60 13"},
         {"diera na ploche h, profil I ju nemá"},
         {}},
        {"diameter zero", {}, {"  v 300 60 0"}, {"diera v x=300 y=60 Ø0: priemer 0"}, {}},
        {"two holes on one spot",
         {},
         {"  v 700.03 100 22"},
         {"diera v x=700 y=100: zdvojená (Ficep na nej padá)"},
         {}},
        {"overlapping holes", {}, {"  v 715 100 22"}, {"diery v x=700/715 y=100/100: prekrývajú sa"}, {}},
        {"slot beyond the end",
         {},
         {"  v 960 100 22 0.00l 40"},
         {"diera v x=960 y=100 Ø22: zasahuje za koniec dielu"},
         {}},
        {"hole in the web's root fillet",
         {},
         {"  v 300 25 22"},
         {},
         {"diera v x=300 y=25 Ø22: v zaoblení pri spodnej pásnici — vrták/ razník overiť"}},
        {"hole in the flange seen from the web",
         {},
         {"  v 300 192 10"},
         {},
         {"diera v x=300 y=192 Ø10: zasahuje do hornej pásnice — tak je to nakreslené, overiť"}},
        {"flange hole into the web",
         {},
         {"  u 300 50 10"},
         {},
         {"diera u x=300 y=50 Ø10: zasahuje do stojiny — tak je to nakreslené, overiť"}},
        {"countersink without hole",
         {},
         {"  v 500 100s 30 5 0 0 90"},
         {"zahĺbenie v x=500 y=100 Ø30: pod ním nie je práve jedna diera"},
         {}},
        {"countersink on an equal hole",
         {},
         {"  v 700 100s 22 5 0 0 90"},
         {"zahĺbenie v x=700 y=100 Ø22: diera pod ním Ø22 nie je menšia okrúhla"},
         {}},
        {"countersink angle out of range",
         {},
         {"  v 700 100s 30 5 0 0 180"},
         {"zahĺbenie v x=700 y=100 Ø30: hĺbka 5 / uhol 180° mimo rozsahu"},
         {}},
        {"countersink off the face",
         {},
         {"  v 300 190 13", "  v 300 190s 30 5 0 0 90"},
         {"zahĺbenie v x=300 y=190 Ø30: zasahuje mimo plochy"},
         {"diera v x=300 y=190 Ø13: zasahuje do hornej pásnice — tak je to nakreslené, overiť"}},
        {"countersunk hole on the far face counts for the web",
         {},
         {"  h 300 60 13", "  h 300.004 59.995s 26 5 0 0 90"},
         {},
         {}},
        {"countersink 0.02 away from the far-face hole",
         {},
         {"  h 300 60 13", "  h 300.02 60s 26 5 0 0 90"},
         {"zahĺbenie h x=300.02 y=60 Ø26: pod ním nie je práve jedna diera",
          "diera na ploche h, profil I ju nemá"},
         {}},
    };
    for (const Mutacia &m : pripady) {
        SCOPED_TRACE(m.nazov);
        const Vysledok v = skontroluj_text(nc1({}, platny_i({}, m.diery)));
        EXPECT_EQ(v.chyby, m.chyby);
        EXPECT_EQ(v.pozor, m.pozor);
    }
}

TEST(KontrolaTextu, CountersunkHoleOnTheFarLegOfAnAngle)
{
    Profil l{"L", "L100x10", 1000, 100, 100, 10, 10, 12};
    QStringList b = obdlznik("v", 0, 1000, 100);
    b += obdlznik("u", 0, 1000, 100);
    b += QStringList{"BO", "  o 300 60 13", "  o 300 60s 26 5 0 0 90"};
    Vysledok v = skontroluj_text(nc1(l, b));
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join('|').toStdString();
    // Near the heel the hole is named as a hole of leg u.
    b = obdlznik("v", 0, 1000, 100);
    b += obdlznik("u", 0, 1000, 100);
    b += QStringList{"BO", "  o 300 12 13", "  o 300 12s 20 5 0 0 90"};
    v = skontroluj_text(nc1(l, b));
    EXPECT_EQ(
        v.pozor,
        QStringList{"diera u x=300 y=12 Ø13: zasahuje do druhého ramena — tak je to nakreslené, overiť"});
    // Without its countersink the hole stays on face o, which an angle lacks.
    b = obdlznik("v", 0, 1000, 100);
    b += obdlznik("u", 0, 1000, 100);
    b += QStringList{"BO", "  o 300 60 13"};
    EXPECT_EQ(skontroluj_text(nc1(l, b)).chyby, QStringList{"diera na ploche o, profil L ju nemá"});
}

TEST(KontrolaTextu, WallExcusedWhereTheFlangeIsCutAway)
{
    // Flange u ends at 500: a web hole at x 700 in the flange band is no collision.
    QStringList b = obdlznik("o", 0, 1000, 100);
    b += obdlznik("v", 0, 1000, 200);
    b += obdlznik("u", 0, 500, 100);
    b += QStringList{"BO", "  v 700 8 10"};
    const Vysledok v = skontroluj_text(nc1({}, b));
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join('|').toStdString();
    EXPECT_TRUE(v.pozor.isEmpty()) << v.pozor.join('|').toStdString();

    // A flange hole over a web cut-out that reaches the flange.
    QStringList c = platny_i({}, {"  o 300 50 10"});
    c += QStringList{"IK", "  v 250 20", "  v 350 20", "  v 350 191.5", "  v 250 191.5", "  v 250 20"};
    const Vysledok w = skontroluj_text(nc1({}, c));
    EXPECT_TRUE(w.pozor.isEmpty()) << w.pozor.join('|').toStdString();
}

TEST(KontrolaTextu, DrawingTurnsErrorsIntoWarnings)
{
    Kresba kresba;
    kresba.diera_nakreslena = [](const QString &f, const dstv_draw::model::Hole &d) {
        return f == "v" && d.x == 960.0;
    };
    kresba.nakreslene_zvlast = [](const dstv_draw::model::Hole &a, const dstv_draw::model::Hole &c) {
        return a.x == 700.0 && c.x == 715.0;
    };
    const Vysledok v =
        skontroluj_text(nc1({}, platny_i({}, {"  v 960 100 22 0.00l 40", "  v 715 100 22"})), kresba);
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join('|').toStdString();
    EXPECT_EQ(
        v.pozor,
        (QStringList{
            "diera v x=960 y=100 Ø22: zasahuje za koniec dielu — tak je to nakreslené, overiť",
            "diery v x=700/715 y=100/100: prekrývajú sa — tak je to nakreslené (dve kružnice), overiť"}));
}

TEST(KontrolaTextu, HoleAtThePartEnd)
{
    Profil plech{"B", "PL10", 500, 200, 10, 0, 0, 0};
    QStringList b = obdlznik("v", 0, 500, 200);
    b += QStringList{"BO", "  v 495 100 20"};
    Vysledok v = skontroluj_text(nc1(plech, b));
    EXPECT_EQ(v.chyby, (QStringList{"diera v x=495 y=100 Ø20: zasahuje za koniec dielu",
                                    "diera v x=495 y=100 Ø20: zasahuje cez obrys (okraj 5.0 mm od stredu)"}));
    Kresba kresba;
    kresba.diera_nakreslena = [](const QString &, const dstv_draw::model::Hole &) { return true; };
    v = skontroluj_text(nc1(plech, b), kresba);
    EXPECT_TRUE(v.chyby.isEmpty());
    EXPECT_EQ(
        v.pozor,
        QStringList{"diera v x=495 y=100 Ø20: zasahuje za koniec dielu — tak je to nakreslené, overiť"});

    // Extent limits: 10.995 passes, 10.98 does not.
    b = obdlznik("v", 0, 500, 200);
    b += QStringList{"BO", "  v 10.995 100 22", "  v 489.005 50 22", "  v 10.98 150 22"};
    v = skontroluj_text(nc1(plech, b));
    EXPECT_EQ(v.chyby,
              (QStringList{"diera v x=10.98 y=150 Ø22: zasahuje za koniec dielu",
                           "diera v x=10.98 y=150 Ø22: zasahuje cez obrys (okraj 11.0 mm od stredu)"}));

    // A turned slot: centre (100, 70), half extents 9 and 29 on a face 90 wide.
    Profil uzky{"B", "PL10", 500, 90, 10, 0, 0, 0};
    b = obdlznik("v", 0, 500, 90);
    b += QStringList{"BO", "  v 100 50 18 0.00l 40 0 90"};
    v = skontroluj_text(nc1(uzky, b));
    ASSERT_FALSE(v.chyby.isEmpty());
    EXPECT_EQ(v.chyby.front(), "diera v x=100 y=50 Ø18: zasahuje mimo plochy (šírka 90)");
}

} // namespace
