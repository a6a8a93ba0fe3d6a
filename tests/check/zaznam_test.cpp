// Self-check of part records: writer -> reader round trip, the read-back
// against the record, and the views of the drawing that excuse a hole.
#include "check/samokontrola.h"
#include "services/dstv_draw/parser.h"
#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace samokontrola;
using dxf_diery::Diera;
using dxf_diery::MapaPohladu;
using dxf_diery::OhybPlechu;
using dxf_diery::OhybRury;
using dxf_diery::Zahlbenie;
using Zaznam = dxf_diery::Vysledok;
using dstv_draw::model::Hole;

namespace {

std::vector<Zaznam> zaznamy()
{
    std::vector<Zaznam> v;
    Zaznam p("P1", 2, "PL10*200", 300);
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.ak["v"] = {{0, 0}, {300, 0, 0, -30}, {300, 200}, {0, 200}};
    p.ik["v"] = {{{100, 50}, {150, 50}, {150, 100}, {100, 100}}};
    Diera z("v", 250, 100, 18);
    z.zahlbenie = Zahlbenie{30, 6, 90};
    z.strana = "h";
    Diera z2("v", 50, 100, 18);
    z2.zahlbenie = Zahlbenie{30, 6, 90};
    Diera g("v", 20, 30, 12);
    g.zavit = true;
    Diera gl("v", 20, 160, 16);
    gl.zavit = true;
    gl.zavit_lavy = true;
    Diera s("v", 100, 150, 18);
    s.slot = 40;
    Diera u("v", 200, 150, 14);
    u.slot = 20;
    u.slot_uhol = 30.0;
    p.diery = {z, z2, g, gl, s, u};
    p.ka = {OhybPlechu{0, 100, 300, 100, 90, 5.0}};
    v.push_back(p);

    Zaznam i("N1", 1, "IPE200", 1000);
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6, i.r = 12;
    i.uhly = {10, 0, -5, 0};
    i.diery = {Diera("v", 500, 100, 22), Diera("o", 150, 25, 22), Diera("u", 150, 75, 22)};
    v.push_back(i);

    // Further outer contours of one face.
    Zaznam i2("N3", 1, "IPE200", 1000);
    i2.h = 200, i2.b = 100, i2.tf = 8.5, i2.tw = 5.6, i2.r = 12;
    i2.ak_dalsie["v"] = {{{400, 0}, {600, 0}, {600, 200}, {400, 200}}};
    i2.diery = {Diera("v", 500, 100, 22)};
    v.push_back(i2);

    // Tube with a drawn shell outline, an inner contour and a hole.
    Zaznam t2("T2", 4, "CHS48.3x3.2", 1000);
    t2.h = 48.3, t2.b = 48.3, t2.tf = 3.2, t2.tw = 3.2;
    t2.uhly = {5, 0, 0, 0};
    t2.ak["v"] = {{0, 0}, {1000, 0}, {995.78, 151.74}, {0, 151.74}};
    t2.ik["v"] = {{{400, 10}, {400, 30}, {450, 30}, {450, 10}}};
    t2.diery = {Diera("v", 700, 75.87, 13)};
    v.push_back(t2);

    Zaznam c("U1", 1, "UPN160", 500);
    c.h = 160, c.b = 65, c.tf = 10.5, c.tw = 7.5, c.r = 10.5;
    c.diery = {Diera("v", 100, 80, 18), Diera("o", 100, 35, 14), Diera("u", 400, 35, 14)};
    v.push_back(c);

    Zaznam l("L1", 8, "L80x80x8", 600);
    l.h = 80, l.b = 80, l.tf = 8, l.tw = 8, l.r = 10;
    l.diery = {Diera("v", 100, 40, 18), Diera("u", 500, 45, 18)};
    v.push_back(l);

    Zaznam t("T1", 1, "CHS48.3x3.2", 1000);
    t.h = 48.3, t.b = 48.3, t.tf = 3.2, t.tw = 3.2;
    t.ka = {OhybRury{300, 45, 100.0}};
    t.diery = {Diera("v", 700, 75.87, 13)};
    v.push_back(t);

    Zaznam m("M1", 1, "RHS120x80x5", 800);
    m.h = 120, m.b = 80, m.tf = 5, m.tw = 5, m.r = 10;
    m.diery = {Diera("h", 400, 60, 13)};
    v.push_back(m);
    return v;
}

// Centre of the extent of an NC1 hole: the record keeps a slot's centre.
std::pair<double, double> stred(const Hole &d)
{
    const double u = d.slot_angle * M_PI / 180.0;
    const double rx = d.slot ? d.slot_dx * std::cos(u) - d.slot_dy * std::sin(u) : 0.0;
    const double ry = d.slot ? d.slot_dx * std::sin(u) + d.slot_dy * std::cos(u) : 0.0;
    return {d.x + rx / 2, d.y + ry / 2};
}

TEST(Zaznam, WriterReaderRoundTrip)
{
    for (const Zaznam &r : zaznamy()) {
        SCOPED_TRACE(r.pozicia.toStdString());
        const QString text = dxf_diery::nc1_text(r, "Z1", "V1");
        const auto P = dstv_draw::parser::parse_text(text);
        EXPECT_TRUE(P.warnings.empty()) << P.warning_texts().join(" | ").toStdString();
        EXPECT_EQ(P.header.length, r.dlzka);
        EXPECT_EQ(P.header.quantity, r.pocet);
        EXPECT_EQ(P.header.height, r.h);
        EXPECT_EQ(P.header.width, r.b);
        EXPECT_EQ(P.header.piece, r.pozicia);

        // Outlines as recorded, closed by repeating the first point.
        for (const auto &[face, obrys] : r.ak) {
            const auto ak = P.contours_on(face, QStringLiteral("AK"));
            ASSERT_EQ(ak.size(), 1u) << face.toStdString();
            ASSERT_EQ(ak[0].points.size(), obrys.size() + 1);
            for (std::size_t k = 0; k <= obrys.size(); ++k) {
                const auto &b = obrys[k % obrys.size()];
                EXPECT_NEAR(ak[0].points[k].x, b.x, 0.005);
                EXPECT_NEAR(ak[0].points[k].y, b.y, 0.005);
            }
        }
        const auto ik = P.contours_on("v", QStringLiteral("IK"));
        EXPECT_EQ(ik.size(), r.ik.count("v") ? r.ik.at("v").size() : 0u);

        // Every record hole comes back once at its place, with slot, thread and countersink.
        std::vector<Hole> diery;
        std::vector<Hole> zahl;
        for (const Hole &d : P.holes) {
            (d.hole_type == "s" ? zahl : diery).push_back(d);
        }
        ASSERT_EQ(diery.size(), r.diery.size());
        for (const Diera &d : r.diery) {
            const QString face = d.strana == "h" ? QStringLiteral("h") : d.plocha;
            const auto zhoda = std::find_if(diery.begin(), diery.end(), [&](const Hole &h) {
                const auto [cx, cy] = stred(h);
                return h.face == face && std::abs(cx - d.x) < 0.01 && std::abs(cy - d.y) < 0.01;
            });
            ASSERT_NE(zhoda, diery.end()) << dxf_diery::text(d).toStdString();
            EXPECT_EQ(zhoda->diameter, d.d);
            EXPECT_EQ(zhoda->slot, d.slot != 0.0 || d.slot_y != 0.0);
            EXPECT_EQ(zhoda->hole_type, d.zavit ? (d.zavit_lavy ? "l" : "g") : "");
            if (d.zahlbenie) {
                const auto zs = std::find_if(zahl.begin(), zahl.end(), [&](const Hole &z) {
                    return z.face == face && z.x == zhoda->x && z.y == zhoda->y;
                });
                ASSERT_NE(zs, zahl.end());
                EXPECT_EQ(zs->diameter, d.zahlbenie->priemer);
                EXPECT_EQ(zs->depth, d.zahlbenie->hlbka);
                EXPECT_EQ(zs->slot_angle, d.zahlbenie->uhol);
            }
        }
        // Bends are kept as the lines of a KA block.
        qsizetype ohyby = 0;
        for (const auto &rb : P.raw_blocks) {
            ohyby += rb.kind == "KA" ? rb.lines.size() : 0;
        }
        EXPECT_EQ(ohyby, static_cast<qsizetype>(r.ka.size()));

        const Vysledok v = skontroluj(r);
        EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join(" | ").toStdString();
        EXPECT_TRUE(v.pozor.isEmpty()) << v.pozor.join(" | ").toStdString();
    }
}

TEST(Zaznam, MutatedRecords)
{
    auto ipe = [] {
        Zaznam i("N1", 1, "IPE200", 1000);
        i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6, i.r = 12;
        i.diery = {Diera("v", 500, 100, 22), Diera("o", 150, 25, 22)};
        return i;
    };
    ASSERT_EQ(skontroluj(ipe()), Vysledok{});
    struct P
    {
        const char *nazov;
        std::function<void(Zaznam &)> zmena;
        QString chyba;
        QString pozor;
    };
    const P pripady[] = {
        {"hole outside the face", [](Zaznam &r) { r.diery.push_back(Diera("v", 300, 250, 22)); },
         "diera v x=300 y=250 Ø22: zasahuje mimo plochy (šírka 200)", ""},
        {"two holes on one spot", [](Zaznam &r) { r.diery.push_back(Diera("v", 500, 100, 22)); },
         "diera v x=500 y=100: zdvojená (Ficep na nej padá)", ""},
        {"slot beyond the end",
         [](Zaznam &r) {
             Diera d("v", 990, 100, 22);
             d.slot = 40;
             r.diery.push_back(d);
         },
         "diera v x=970 y=100 Ø22: zasahuje za koniec dielu", ""},
        {"hole in the web's root fillet", [](Zaznam &r) { r.diery.push_back(Diera("v", 300, 25, 22)); }, "",
         "diera v x=300 y=25 Ø22: v zaoblení pri spodnej pásnici — vrták/ razník overiť"},
        {"self-crossing outline",
         [](Zaznam &r) {
             r.ak["v"] = {{0, 0},   {1000, 0},  {1000, 200}, {0, 200},
                          {0, 100}, {500, 150}, {500, 50},   {10, 110}};
         },
         "AK v: obrys sa sám pretína", ""},
        // The writer leaves the hole out; the read-back notices.
        {"hole on a face the profile lacks", [](Zaznam &r) { r.diery.push_back(Diera("h", 300, 60, 13)); },
         "čítačka NC1 našla 2 dier, zapísaných 3", ""},
    };
    for (const P &c : pripady) {
        SCOPED_TRACE(c.nazov);
        Zaznam r = ipe();
        c.zmena(r);
        const Vysledok v = skontroluj(r);
        if (!c.chyba.isEmpty()) {
            EXPECT_TRUE(v.chyby.contains(c.chyba)) << v.chyby.join(" | ").toStdString();
        } else {
            EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join(" | ").toStdString();
        }
        if (!c.pozor.isEmpty()) {
            EXPECT_EQ(v.pozor, QStringList{c.pozor});
        }
    }
}

Zaznam plech()
{
    Zaznam p("P2", 1, "PL10*200", 500);
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.ak["v"] = {{0, 0}, {500, 0}, {500, 200}, {0, 200}};
    p.diery = {Diera("v", 100, 100, 22)};
    return p;
}

QString s_riadkom(const QString &text, int riadok, const QString &hodnota)
{
    QStringList l = text.split('\n');
    l[riadok] = hodnota;
    return l.join('\n');
}

TEST(Zaznam, ReadBackAgainstTheRecord)
{
    const Zaznam r = plech();
    const QString text = dxf_diery::nc1_text(r);
    EXPECT_EQ(skontroluj_nc1(r, text), Vysledok{});

    // Header length (line 11 of the text).
    EXPECT_TRUE(skontroluj_nc1(r, s_riadkom(text, 10, "  500.004")).chyby.isEmpty());
    EXPECT_EQ(skontroluj_nc1(r, s_riadkom(text, 10, "  500.02")).chyby,
              QStringList{"hlavička: dĺžka 500.02 ≠ 500"});
    // Height and quantity.
    EXPECT_TRUE(skontroluj_nc1(r, s_riadkom(text, 11, "  0")).chyby.contains("hlavička: výška profilu 0"));
    EXPECT_EQ(skontroluj_nc1(r, s_riadkom(text, 7, "  0")).chyby, QStringList{"hlavička: počet kusov 0"});

    // Type code: a record without one accepts any; "B" against an empty one does not.
    const QString bez_typu = s_riadkom(text, 9, "  ");
    EXPECT_FALSE(skontroluj_nc1(r, bez_typu).chyby.contains("hlavička: typ  ≠ B"));
    Zaznam rb = r;
    rb.kod = "B";
    EXPECT_TRUE(skontroluj_nc1(rb, bez_typu).chyby.contains("hlavička: typ  ≠ B"));
    EXPECT_TRUE(skontroluj_nc1(rb, text).chyby.isEmpty());

    // Hole, countersink and thread counts.
    Zaznam viac = r;
    viac.diery.push_back(Diera("v", 300, 100, 22));
    EXPECT_EQ(skontroluj_nc1(viac, text).chyby, QStringList{"čítačka NC1 našla 1 dier, zapísaných 2"});
    Zaznam so_zahl = r;
    so_zahl.diery[0].zahlbenie = Zahlbenie{30, 6, 90};
    EXPECT_EQ(skontroluj_nc1(so_zahl, text).chyby, QStringList{"čítačka NC1 našla 0 zahĺbení, zapísaných 1"});
    Zaznam lavy = r;
    lavy.diery[0].zavit = true;
    lavy.diery[0].zavit_lavy = true;
    QString g_text = text;
    g_text.replace("    100.00      22.00", "    100.00g     22.00");
    ASSERT_NE(g_text, text);
    EXPECT_EQ(skontroluj_nc1(lavy, g_text).chyby,
              (QStringList{"čítačka NC1: počet závitov „g“ ≠ zapísaných",
                           "čítačka NC1: počet závitov „l“ ≠ zapísaných"}));
}

TEST(Zaznam, ReaderWarningsBecomeErrors)
{
    const Zaznam r = plech();
    // Not NC1 at all: errors, no exception.
    EXPECT_EQ(skontroluj_nc1(r, QString()).chyby,
              (QStringList{"čítačka NC1: Chyba blok ST - nie je to NC1 subor?", "hlavička: dĺžka 0 ≠ 500",
                           "hlavička: výška profilu 0", "hlavička: počet kusov 0",
                           "čítačka NC1 našla 0 dier, zapísaných 1"}));
    Zaznam rb = r;
    rb.kod = "B";
    EXPECT_TRUE(skontroluj(rb, QString("")).chyby.contains("hlavička: typ  ≠ B"));

    // A bad line, twice the same words: one error per distinct sentence.
    QString text = dxf_diery::nc1_text(r);
    text.replace("EN\n", "BO\n  v 1 x 3\n  v 1 x 3\nEN\n");
    const QStringList chyby = skontroluj_nc1(r, text).chyby;
    EXPECT_EQ(chyby, (QStringList{"čítačka NC1: riadok 36: necitatelny BO riadok ['1', 'x', '3']",
                                  "čítačka NC1: riadok 37: necitatelny BO riadok ['1', 'x', '3']"}));

    // No blocks at all: fine for a part without holes, an error for one with holes.
    Zaznam holy("P3", 1, "PL10*200", 500);
    holy.h = 200, holy.b = 10;
    const QString bez_blokov = dxf_diery::nc1_text(holy).section("AK", 0, 0) + "EN\n";
    EXPECT_TRUE(skontroluj_nc1(holy, bez_blokov).chyby.isEmpty())
        << skontroluj_nc1(holy, bez_blokov).chyby.join('|').toStdString();
    EXPECT_EQ(skontroluj_nc1(r, bez_blokov).chyby,
              (QStringList{"čítačka NC1: Subor nema ziadne AK/IK/BO operacie",
                           "čítačka NC1 našla 0 dier, zapísaných 1"}));

    // Equal findings are listed once.
    QString dva = dxf_diery::nc1_text(r);
    dva.replace(
        "EN\n",
        "AK\n  v 0 0\n  v 10 0\n  v 10 10\n  v 0 10\nAK\n  v 0 0\n  v 10 0\n  v 10 10\n  v 0 10\nEN\n");
    EXPECT_EQ(skontroluj_nc1(r, dva).chyby.count("AK v: obrys nie je uzavretý"), 1);

    // An outline that covers too little of the length.
    Zaznam kratky("N2", 1, "IPE200", 1000);
    kratky.h = 200, kratky.b = 100, kratky.tf = 8.5, kratky.tw = 5.6, kratky.r = 12;
    kratky.ak["v"] = {{0, 0}, {400, 0}, {400, 200}, {0, 200}};
    kratky.ak["o"] = {{0, 0}, {400, 0}, {400, 100}, {0, 100}};
    kratky.ak["u"] = kratky.ak["o"];
    const QStringList k = skontroluj(kratky).chyby;
    EXPECT_TRUE(k.contains("obrys AK pokrýva menej než 60 % dĺžky — čítačka ho zahodí"))
        << k.join('|').toStdString();
}

TEST(Zaznam, GivenTextIsCheckedUnchanged)
{
    const Zaznam r = plech();
    QString text = dxf_diery::nc1_text(r);
    text.replace("    100.00      22.00", "    100.00       0.00");
    const Vysledok v = skontroluj(r, text);
    EXPECT_EQ(v.chyby, QStringList{"diera v x=100 y=100 Ø0: priemer 0"});
    QStringList info{"skôr"};
    EXPECT_EQ(skontroluj(r, text, &info), v);
    EXPECT_EQ(info, QStringList{"skôr"});
}

MapaPohladu pohlad(const QString &plocha, double s, std::vector<dxf_diery::KruhMapy> kruhy)
{
    MapaPohladu m;
    m.segs = {{0, 100000, 0}};
    m.X0 = 0;
    m.s = s;
    m.Y0 = 0;
    m.Y1 = 1000;
    m.plocha = plocha;
    m.ref = "dole";
    m.kruhy = std::move(kruhy);
    return m;
}

dxf_diery::KruhMapy kruh(double x, double y, double r)
{
    return {x, y, r};
}

Hole diera(const QString &f, double x, double y, double d)
{
    Hole h;
    h.face = f;
    h.x = x;
    h.y = y;
    h.diameter = d;
    return h;
}

TEST(Pohlady, CircleWindowAndDiameter)
{
    using namespace samokontrola::detail;
    // Scale 1:10: the window is 0.6 mm = 0.06 drawn units.
    const MapaPohladu m = pohlad("v", 10, {kruh(10.05, 5, 1.1), kruh(20.07, 5, 1.1)});
    EXPECT_EQ(kruhy_diery(m, diera("v", 100, 50, 22)), std::vector<int>{0});
    EXPECT_TRUE(kruhy_diery(m, diera("v", 200, 50, 22)).empty());
    // Diameter within max(1, D/10).
    const MapaPohladu d = pohlad("v", 1, {kruh(100, 50, 9.9), kruh(100, 50, 12.15), kruh(100, 50, 3.5)});
    EXPECT_EQ(kruhy_diery(d, diera("v", 100, 50, 22)), (std::vector<int>{0}));
    EXPECT_EQ(kruhy_diery(d, diera("v", 100, 50, 6)), (std::vector<int>{2}));
    // Scale 1:50: 0.02 drawn units.
    const MapaPohladu p = pohlad("p", 50, {kruh(2.019, 1, 0.22)});
    EXPECT_EQ(kruhy_diery(p, diera("o", 100, 50, 22)), std::vector<int>{0});
    // A hole on no drawn piece has no circle.
    MapaPohladu kusy = pohlad("v", 1, {kruh(100, 50, 11)});
    kusy.segs = {{0, 50, 0}, {200, 300, 0}};
    EXPECT_TRUE(kruhy_diery(kusy, diera("v", 100, 50, 22)).empty());
    // Reversed along the drawing.
    MapaPohladu obrat = pohlad("v", 1, {kruh(900, 50, 11)});
    obrat.obrat_x = 1000;
    EXPECT_EQ(kruhy_diery(obrat, diera("v", 100, 50, 22)), std::vector<int>{0});
}

TEST(Pohlady, FacesOfViewsAndOverlapDrawnSeparately)
{
    using namespace samokontrola::detail;
    Zaznam r = plech();
    EXPECT_TRUE(pohlady_plochy(r, "v").empty());
    EXPECT_FALSE(nakreslene_zvlast(r, diera("v", 100, 50, 22), diera("v", 115, 50, 22)));

    MapaPohladu bez_kruhov = pohlad("v", 1, {});
    bez_kruhov.kruhy.reset();
    r.mapa = {bez_kruhov, pohlad("x", 1, {kruh(100, 50, 11)}), pohlad("v", 1, {})};
    EXPECT_EQ(pohlady_plochy(r, "v").size(), 1u); // an empty list of circles counts
    EXPECT_TRUE(pohlady_plochy(r, "o").empty());

    r.mapa = {pohlad("v", 1, {kruh(100, 50, 11), kruh(115, 50, 11)})};
    EXPECT_TRUE(nakreslene_zvlast(r, diera("v", 100, 50, 22), diera("v", 115, 50, 22)));
    r.mapa = {pohlad("v", 1, {kruh(100, 50, 11)})};
    EXPECT_FALSE(nakreslene_zvlast(r, diera("v", 100, 50, 22), diera("v", 115, 50, 22)));
    // One circle half-way between two holes 0.8 apart, or the same circle twice: not drawn separately.
    r.mapa = {pohlad("v", 1, {kruh(100.4, 50, 11), kruh(100.4, 50, 11)})};
    EXPECT_FALSE(nakreslene_zvlast(r, diera("v", 100, 50, 22), diera("v", 100.8, 50, 22)));
    r.mapa = {pohlad("v", 1, {kruh(100.1, 50, 11), kruh(100.7, 50, 11)})};
    EXPECT_TRUE(nakreslene_zvlast(r, diera("v", 100, 50, 22), diera("v", 100.8, 50, 22)));
    // Flange holes need a view of the flanges.
    r.mapa = {pohlad("p", 1, {kruh(100, 50, 11), kruh(115, 50, 11)})};
    EXPECT_TRUE(nakreslene_zvlast(r, diera("o", 100, 50, 22), diera("o", 115, 50, 22)));
    r.mapa = {pohlad("v", 1, {kruh(100, 50, 11), kruh(115, 50, 11)})};
    EXPECT_FALSE(nakreslene_zvlast(r, diera("o", 100, 50, 22), diera("o", 115, 50, 22)));
}

TEST(Pohlady, DrawnHoleBeyondTheEndIsAWarning)
{
    Zaznam r = plech();
    r.diery = {Diera("v", 495, 100, 20)};
    Vysledok v = skontroluj(r);
    EXPECT_EQ(v.chyby, (QStringList{"diera v x=495 y=100 Ø20: zasahuje za koniec dielu",
                                    "diera v x=495 y=100 Ø20: zasahuje cez obrys (okraj 5.0 mm od stredu)"}));
    r.mapa = {pohlad("v", 1, {kruh(495, 100, 10)})};
    v = skontroluj(r);
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join('|').toStdString();
    EXPECT_EQ(
        v.pozor,
        QStringList{"diera v x=495 y=100 Ø20: zasahuje za koniec dielu — tak je to nakreslené, overiť"});
    EXPECT_TRUE(je_kolizia(v.pozor.front()));
}

} // namespace
