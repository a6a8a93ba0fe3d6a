// Golden NC1 texts of hand-built part records. Every expected line is written
// field by field (one string piece per field) and derived from the file layout:
// header lines of fixed order, dimension fields 11 wide with 2 decimals,
// weight/surface/angles 11 wide with 3 decimals, contour lines of a 3-character
// prefix, x (11, letter on the first line), y (10), then five 11-wide fields.
#include "part/dxf_diery.h"

#include "core/profile_tables.h"

#include <gtest/gtest.h>

using namespace dxf_diery;

namespace {

// Zero fields, right-aligned.
const char *const Z10 = "      0.00";
const char *const Z11 = "       0.00";

QString z(const char *a, const char *b = "", const char *c = "", const char *d = "", const char *e = "",
          const char *f = "", const char *g = "", const char *h = "", const char *i = "", const char *j = "")
{
    return QString::fromUtf8(a) + b + c + d + e + f + g + h + i + j;
}

// Lines of a text (without the final empty piece after the last line end).
QStringList casti(const QString &t)
{
    QStringList l = t.split('\n');
    EXPECT_EQ(l.last(), "") << "the text ends with a line end";
    l.removeLast();
    return l;
}

void porovnaj(const QString &skutocny, const QStringList &ocakavany)
{
    const QStringList s = casti(skutocny);
    for (int i = 0; i < std::max(s.size(), ocakavany.size()); ++i) {
        const QString a = i < s.size() ? s[i] : "<none>";
        const QString b = i < ocakavany.size() ? ocakavany[i] : "<none>";
        EXPECT_EQ(a, b) << "line " << i + 1;
    }
}

} // namespace

// Plate: outer contour with a bevel on the far side, one inner contour given
// counter-clockwise, a plain hole, a countersunk hole and a countersunk hole
// machined from the other side ("h", which a plate has no contour for).
TEST(Nc1Text, PlateWithInnerContourAndCountersinks)
{
    Vysledok r("P1", 2, "PL10*200", 300);
    r.h = 200, r.b = 10, r.tf = 10, r.tw = 10;
    r.akost = "S235JR";
    r.uhly = {5, 0, 0, -3}; // a plate writes no saw angles
    r.ak["v"] = {{0, 0}, {300, 0, 0, -30}, {300, 200}, {0, 200}};
    r.ik["v"] = {{{100, 50}, {150, 50}, {150, 100}, {100, 100}}};
    Diera zahl_v("v", 50, 100, 18);
    zahl_v.zahlbenie = Zahlbenie{30, 6, 90};
    Diera zahl_h("v", 250, 100, 18);
    zahl_h.zahlbenie = Zahlbenie{30, 6, 90};
    zahl_h.strana = "h";
    r.diery = {Diera("v", 250, 50, 22), Diera("v", 50, 40, 22), zahl_h, zahl_v};

    const QStringList ocak{
        "ST",
        "** P1.nc1",
        "  Z-17",
        "  V-17-P1",
        "  P1", // phase
        "  P1", // piece
        "  S235JR",
        "  2",
        "  PL10x200", // grammar: PL 10 x 200
        "  B",
        "     300.00", // length
        "     200.00", // h: plate width
        "      10.00", // b
        "      10.00", // tf
        "      10.00", // tw
        "       0.00", // r
        "     15.700", // 200 * 10 * 0.00785
        "      0.400", // 2 * 200 / 1000
        "      0.000", // the four angles: 0 for a plate
        "      0.000",
        "      0.000",
        "      0.000",
        "",
        "",
        "",
        "",
        // Outer contour: reference letter u for (B, v); the bevel -30 of the
        // edge starting at (300, 0) lies on the far side: depth = tf = 10.
        "AK",
        z("  v", "       0.00", "u", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     300.00", "      0.00", Z11, "     -30.00", "      10.00", Z11, Z11),
        z("   ", "     300.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11), // closing point
        // Inner contour turned clockwise, first point kept, closed; letter s.
        "IK",
        z("  v", "     100.00", "s", "     50.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     100.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     150.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     150.00", "     50.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     100.00", "     50.00", Z11, Z11, Z11, Z11, Z11),
        // Holes of face v sorted by (x, y); the countersink line comes first.
        "BO",
        z("  v", "      50.00", "s", "     40.00", "      22.00"),
        z("  v", "      50.00", "s", "    100.00", "s", "     30.00", "      6.00", Z11, Z10, "     90.00"),
        z("  v", "      50.00", "s", "    100.00", "      18.00", Z10),
        z("  v", "     250.00", "s", "     50.00", "      22.00"),
        // The hole machined from the far side is filed under h.
        "BO",
        z("  h", "     250.00", "s", "    100.00", "s", "     30.00", "      6.00", Z11, Z10, "     90.00"),
        z("  h", "     250.00", "s", "    100.00", "      18.00", Z10),
        "EN",
    };
    const QString t = nc1_text(r, "Z-17", "V-17-P1");
    porovnaj(t, ocak);
    EXPECT_FALSE(t.contains('\r'));
    // Point lines of contours are 80 characters on line 0, 79 after.
    const QStringList l = casti(t);
    EXPECT_EQ(l[27].size(), 80);
    EXPECT_EQ(l[28].size(), 79);
}

// Tapped right and left holes, a straight slot and two inclined slots: the
// record keeps the slot's centre, the line starts half the slot before it.
TEST(Nc1Text, TappedHolesAndSlots)
{
    Vysledok r("S1", 1, "PL 8x150", 400);
    r.h = 150, r.b = 8, r.tf = 8, r.tw = 8;
    Diera prava("v", 20, 30, 12);
    prava.zavit = true;
    Diera lava("v", 20, 120, 16);
    lava.zavit = true;
    lava.zavit_lavy = true;
    lava.zavit_nazov = "M16LH";
    Diera rovna("v", 100, 50, 18);
    rovna.slot = 40;
    Diera zvisla("v", 200, 100, 18);
    zvisla.slot_y = 30;
    zvisla.slot_uhol = 90.0;
    Diera sikma("v", 300, 100, 14);
    sikma.slot = 20;
    sikma.slot_uhol = 30.0;
    r.diery = {sikma, zvisla, rovna, lava, prava};

    const QStringList l = casti(nc1_text(r, "", ""));
    ASSERT_GE(l.size(), 26);
    EXPECT_EQ(l[2], "  ");
    EXPECT_EQ(l[3], "  ");
    EXPECT_EQ(l[8], "  PL8x150");
    const int bo = l.indexOf("BO");
    ASSERT_GT(bo, 0);
    const QStringList ocak{
        "BO",
        // tapped: x, y with g (right) or l (left), nominal diameter in 10 characters
        z("  v", "      20.00", "s", "     30.00", "g", "     12.00"),
        z("  v", "      20.00", "s", "    120.00", "l", "     16.00"),
        // straight slot: centre 100 - 40/2 = 80; then 0 with l, 40, 0, 0
        z("  v", "      80.00", "s", "     50.00", "      18.00", Z10, "l", "     40.00", Z10, Z10),
        // slot at 90 degrees: ext = 30, start (200, 100 - 15)
        z("  v", "     200.00", "s", "     85.00", "      18.00", Z10, "l", "     30.00", Z10, "     90.00"),
        // slot at 30 degrees: ext = 20, start (300 - 10 cos 30, 100 - 10 sin 30) = (291.34, 95)
        z("  v", "     291.34", "s", "     95.00", "      14.00", Z10, "l", "     20.00", Z10, "     30.00"),
        "EN",
    };
    EXPECT_EQ(l.mid(bo), ocak);
}

// Tubes: angled ends without a shell contour give no AK block; a drawn shell
// contour is written; square ends without one give the unrolled rectangle.
TEST(Nc1Text, TubeWithAndWithoutContour)
{
    Vysledok r("T1", 4, QString::fromUtf8("Ø48,3x3,2"), 1000);
    r.h = 48.3, r.b = 48.3, r.tf = 3.2, r.tw = 3.2;
    r.uhly = {5, 0, 0, 0};
    r.ik["v"] = {{{400, 10}, {400, 30}, {450, 30}, {450, 10}}}; // already clockwise
    r.diery = {Diera("v", 700, 75.87, 13)};

    const QStringList hlavicka{
        "ST",
        "** T1.nc1",
        "  ",
        "  ",
        "  T1",
        "  T1",
        "  ",
        "  4",
        "  CHS48,3x3,2", // the decimal commas stay in the name
        "  RO",
        "    1000.00",
        "      48.30",
        "      48.30",
        "       3.20",
        "       3.20",
        "       0.00",
        "      3.559", // pi * (48.3 - 3.2) * 3.2 * 0.00785
        "      0.152", // pi * 48.3 / 1000
        "      5.000",
        "      0.000",
        "      0.000",
        "      0.000",
        "",
        "",
        "",
        "",
    };
    const QStringList ik_bo{
        // inner contour of a tube: letter u; kept in its clockwise order
        "IK",
        z("  v", "     400.00", "u", "     10.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     400.00", "     30.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     450.00", "     30.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     450.00", "     10.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     400.00", "     10.00", Z11, Z11, Z11, Z11, Z11),
        "BO",
        z("  v", "     700.00", "s", "     75.87", "      13.00"),
        "EN",
    };
    porovnaj(nc1_text(r), hlavicka + ik_bo);

    // With a drawn shell contour the AK block comes back (letter u for RO, v).
    r.ak["v"] = {{0, 0}, {1000, 0}, {995.78, 151.74}, {0, 151.74}};
    const QStringList ak{
        "AK",
        z("  v", "       0.00", "u", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     995.78", "    151.74", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    151.74", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
    };
    porovnaj(nc1_text(r), hlavicka + ak + ik_bo);

    // Square ends (within 0.000001) and no shell contour: the unrolled
    // rectangle L x pi*h.
    r.ak.clear();
    r.uhly = {0.0000005, 0, 0, -0.0000005};
    const QStringList l = casti(nc1_text(r));
    ASSERT_GE(l.size(), 32);
    EXPECT_EQ(l[18], "      0.000");
    EXPECT_EQ(l[21], "     -0.000"); // angles get no near-zero clean-up
    const QStringList obdlznik{
        "AK",
        z("  v", "       0.00", "u", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "    151.74", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    151.74", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
    };
    EXPECT_EQ(l.mid(26, 6), obdlznik);
}

// Bends: a plate bend writes its radius only when non-zero; a tube bend is a
// line from (x, 0) to (x, h) and writes any radius that is given, 0 included.
TEST(Nc1Text, PlateAndTubeBends)
{
    Vysledok p("B1", 1, "PL5*300", 600);
    p.h = 300, p.b = 5, p.tf = 5, p.tw = 5;
    p.ka = {OhybPlechu{0, 100, 600, 100, 90, 5.0}, OhybPlechu{0, 200, 600, 200, -45, 0.0},
            OhybPlechu{0, 250, 600, 250, 30, std::nullopt}};
    QStringList l = casti(nc1_text(p));
    int ka = l.indexOf("KA");
    ASSERT_GT(ka, 0);
    EXPECT_EQ(l.mid(ka),
              (QStringList{
                  "KA",
                  z("       0.00", "    100.00", "    600.00", "    100.00", "     90.00", "      5.00"),
                  z("       0.00", "    200.00", "    600.00", "    200.00", "    -45.00"),
                  z("       0.00", "    250.00", "    600.00", "    250.00", "     30.00"),
                  "EN",
              }));

    Vysledok t("B2", 1, "CHS 48.3x4", 900);
    t.h = 48.3, t.b = 48.3, t.tf = 4, t.tw = 4;
    t.ka = {OhybRury{300, 45, 100.0}, OhybRury{500, 30, 0.0}, OhybRury{700, 90, std::nullopt}};
    l = casti(nc1_text(t));
    ka = l.indexOf("KA");
    ASSERT_GT(ka, 0);
    EXPECT_EQ(l.mid(ka), (QStringList{
                             "KA",
                             z("     300.00", Z10, "    300.00", "     48.30", "     45.00", "    100.00"),
                             z("     500.00", Z10, "    500.00", "     48.30", "     30.00", Z10),
                             z("     700.00", Z10, "    700.00", "     48.30", "     90.00"),
                             "EN",
                         }));
}

TEST(Nc1Text, MirroredPieceAndAsciiTexts)
{
    Vysledok r(QString::fromUtf8("Č12"), 1, "PL10*100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    r.akost = QString::fromUtf8("S355J2 — Ž");
    r.zrkadlovy_k = QString::fromUtf8("Č11");
    QStringList l = casti(nc1_text(r, QString::fromUtf8("zákazka"), QString::fromUtf8("výkres—1")));
    EXPECT_EQ(l[1], "** C12.nc1 - zrkadlovy kus k C11");
    EXPECT_EQ(l[2], "  zakazka");
    EXPECT_EQ(l[3], "  vykres1");
    EXPECT_EQ(l[4], "  C12");
    EXPECT_EQ(l[5], "  C12");
    EXPECT_EQ(l[6], "  S355J2  Z");
    r.zrkadlovy_k.clear();
    l = casti(nc1_text(r));
    EXPECT_EQ(l[1], "** C12.nc1");
}

// A special profile from the catalogue: its own name as written, its weight,
// only its catalogue contours (x = end * length); IK and BO as usual.
TEST(Nc1Text, SpecialProfileFromTheCatalogue)
{
    Vysledok r("R1", 6, " LSP 25 ", 500);
    r.h = 25, r.b = 41, r.kod = "SO";
    r.ak["v"] = {{0, 0}, {500, 0}, {500, 25}, {0, 25}};      // not written
    r.ak_dalsie["v"] = {{{0, 0}, {10, 0}, {10, 5}, {0, 5}}}; // not written
    r.diery = {Diera("v", 250, 12.5, 11)};
    const QStringList ocak{
        "ST",
        "** R1.nc1",
        "  ",
        "  ",
        "  R1",
        "  R1",
        "  ",
        "  6",
        "  LSP 25", // the drawing's text, trimmed
        "  SO",
        "     500.00",
        "      25.00",
        "      41.00",
        "       0.00",
        "       0.00",
        "       0.00",
        "      1.627", // the catalogue's weight
        "      0.214", // 2 * 25 + 4 * 41 - 2 * 0 = 214 mm
        "      0.000",
        "      0.000",
        "      0.000",
        "      0.000",
        "",
        "",
        "",
        "",
        "AK",
        z("  v", "       0.00", "s", "     23.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     23.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     25.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     25.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     23.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  v", "       0.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      2.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      2.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  o", "       0.00", "s", "      3.38", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      3.38", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     41.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     41.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      3.38", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  u", "       0.00", "s", "      3.38", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      3.38", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     41.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     41.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      3.38", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  h", "       0.00", "s", "      6.35", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      6.35", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     18.65", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     18.65", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      6.35", Z11, Z11, Z11, Z11, Z11),
        "BO",
        z("  v", "     250.00", "s", "     12.50", "      11.00"),
        "EN",
    };
    porovnaj(nc1_text(r), ocak);
}

// The catalogue's bevels are written on their rows, not on the closing row.
TEST(Nc1Text, CatalogueBevels)
{
    Vysledok r("R2", 1, "LSP35", 300);
    r.h = 36, r.b = 35, r.tf = 1, r.tw = 1, r.kod = "I";
    const QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l[16], "      1.601");
    const int o = l.indexOf(z("  o", "       0.00", "s", "      8.00", Z11, "      26.57", Z11, Z11, Z11));
    ASSERT_GT(o, 0);
    EXPECT_EQ(l.mid(o + 1, 4), (QStringList{
                                   z("   ", "     300.00", "      8.00", Z11, Z11, Z11, Z11, Z11),
                                   z("   ", "     300.00", "     27.00", Z11, "      26.57", Z11, Z11, Z11),
                                   z("   ", "       0.00", "     27.00", Z11, Z11, Z11, Z11, Z11),
                                   z("   ", "       0.00", "      8.00", Z11, Z11, Z11, Z11, Z11),
                               }));
}

namespace {
struct BezTabulky : ::testing::Test
{
    void SetUp() override
    {
        (void)TAB_(); // built from the table while it is there
        profile_tables::detail::skry_tabulku(true);
    }
    void TearDown() override { profile_tables::detail::skry_tabulku(false); }
};
} // namespace

TEST_F(BezTabulky, IUAndLFailOthersAreWritten)
{
    for (const char *p : {"IPE200", "UPN100", "L60x6"}) {
        Vysledok r("X", 1, p, 100);
        try {
            nc1_text(r);
            ADD_FAILURE() << p << ": no failure";
        } catch (const ChybaTabulkyProfilov &e) {
            EXPECT_EQ(
                QString::fromUtf8(e.what()),
                QString::fromUtf8("chýba tabuľka profilov v zostave programu (core.profile_tables_data) — "
                                  "hmotnosť kg/m by bola nepresná"));
            EXPECT_EQ(e.pricina, "core.profile_tables_data");
        }
    }
    Vysledok m("X", 1, "SHS100x5", 100);
    m.h = m.b = 100, m.tw = m.tf = 5;
    EXPECT_TRUE(nc1_text(m).endsWith("EN\n"));
    Vysledok b("X", 1, "PL10x100", 100);
    EXPECT_TRUE(nc1_text(b).endsWith("EN\n"));
}

TEST(Nc1Text, HoleOrderAndFacesOfHoles)
{
    Vysledok r("H1", 1, "PL10x100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    Diera a("v", 50, 20, 10), b("v", 50, 20, 12), c("v", 50, 10, 14);
    Diera h("h", 60, 20, 16); // face h without any countersink naming h: not written
    r.diery = {a, b, c, h};
    QStringList l = casti(nc1_text(r));
    const int bo = l.indexOf("BO");
    EXPECT_EQ(l.mid(bo),
              (QStringList{
                  "BO",
                  z("  v", "      50.00", "s", "     10.00", "      14.00"),
                  z("  v", "      50.00", "s", "     20.00", "      10.00"), // equal x, y: record order
                  z("  v", "      50.00", "s", "     20.00", "      12.00"),
                  "EN",
              }));
    Diera zh("v", 70, 30, 9);
    zh.zahlbenie = Zahlbenie{18, 4.5, 90};
    zh.strana = "h";
    r.diery.push_back(zh);
    l = casti(nc1_text(r));
    EXPECT_EQ(l.mid(l.lastIndexOf("BO")), (QStringList{
                                              "BO",
                                              z("  h", "      60.00", "s", "     20.00", "      16.00"),
                                              z("  h", "      70.00", "s", "     30.00", "s", "     18.00",
                                                "      4.50", Z11, Z10, "     90.00"),
                                              z("  h", "      70.00", "s", "     30.00", "       9.00", Z10),
                                              "EN",
                                          }));
}

TEST(Nc1Text, PartWithoutHolesGoesFromContoursToEnd)
{
    Vysledok r("E1", 1, "PL10x100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    r.ik["v"] = {{}};                       // an inner contour without points writes nothing
    r.ik["o"] = {{{1, 1}, {2, 1}, {2, 2}}}; // a face the plate does not have
    const QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l.size(), 26 + 6 + 1);
    EXPECT_EQ(l[26], "AK");
    EXPECT_EQ(l.last(), "EN");
}

// I section whose web is in pieces: the web's first piece in ak, two more in
// ak_dalsie, each its own AK block right after the web's, before the flanges.
TEST(Nc1Text, ISectionWithFurtherOuterContours)
{
    Vysledok r("N1", 3, "IPE 200", 1000);
    r.h = 200, r.b = 100, r.tf = 8.5, r.tw = 5.6, r.r = 12;
    r.akost = "S355J2";
    r.uhly = {10.5, -0.0004, 0, 2.25};
    r.ak["v"] = {{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    r.ak_dalsie["v"] = {{{400, 0}, {600, 0}, {600, 200}, {400, 200}},
                        {{700, 0}, {1000, 0}, {1000, 200}, {700, 200}, {700.02, 0.01}}};
    r.diery = {Diera("u", 150, 75, 22), Diera("v", 500, 100, 22), Diera("o", 150, 25, 22)};
    const QStringList ocak{
        "ST",
        "** N1.nc1",
        "  ",
        "  ",
        "  N1",
        "  N1",
        "  S355J2",
        "  3",
        "  IPE200",
        "  I",
        "    1000.00",
        "     200.00",
        "     100.00",
        "       8.50", // tf before tw in the header
        "       5.60",
        "      12.00",
        "     22.400", // the section table's kg/m
        "      0.789", // (2 * 200 + 4 * 100 - 2 * 5.6) / 1000 = 0.7888
        "     10.500",
        "     -0.000", // no near-zero clean-up for angles
        "      0.000",
        "      2.250",
        "",
        "",
        "",
        "",
        "AK",
        z("  v", "       0.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     300.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     300.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  v", "     400.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     400.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     400.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK", // the repeated closing point (700.02, 0.01) is cleaned away
        z("  v", "     700.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     700.00", "    200.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     700.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK", // top flange: rectangle L x b
        z("  o", "       0.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  u", "       0.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "    1000.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    100.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "BO",
        z("  v", "     500.00", "s", "    100.00", "      22.00"),
        "BO",
        z("  o", "     150.00", "s", "     25.00", "      22.00"),
        "BO",
        z("  u", "     150.00", "s", "     75.00", "      22.00"),
        "EN",
    };
    porovnaj(nc1_text(r), ocak);
}

// Channel: contour letters u on the web and o on the flanges; hole letters o
// on the web and u on the flanges.
TEST(Nc1Text, ChannelWithHolesOnAllFaces)
{
    Vysledok r("U1", 1, "U 160", 500);
    r.h = 160, r.b = 65, r.tf = 10.5, r.tw = 7.5, r.r = 10.5;
    r.diery = {Diera("u", 400, 35, 14), Diera("o", 100, 35, 14), Diera("v", 100, 80, 18)};
    const QStringList ocak{
        "ST",
        "** U1.nc1",
        "  ",
        "  ",
        "  U1",
        "  U1",
        "  ",
        "  1",
        "  UPN160", // U 160 is a UPN
        "  U",
        "     500.00",
        "     160.00",
        "      65.00",
        "      10.50",
        "       7.50",
        "      10.50",
        "     18.800", // table kg/m
        "      0.565", // (320 + 260 - 15) / 1000
        "      0.000",
        "      0.000",
        "      0.000",
        "      0.000",
        "",
        "",
        "",
        "",
        "AK",
        z("  v", "       0.00", "u", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "    160.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "    160.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  o", "       0.00", "o", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     65.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     65.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  u", "       0.00", "o", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     500.00", "     65.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     65.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "BO",
        z("  v", "     100.00", "o", "     80.00", "      18.00"),
        "BO",
        z("  o", "     100.00", "u", "     35.00", "      14.00"),
        "BO",
        z("  u", "     400.00", "u", "     35.00", "      14.00"),
        "EN",
    };
    porovnaj(nc1_text(r), ocak);
}

// Angle: faces v and u only; a chamfered corner on leg v; letter u on the
// first contour line of face v, s on face u and on every hole.
TEST(Nc1Text, Angle)
{
    Vysledok r("L1", 8, "L 80x80x8", 600);
    r.h = 80, r.b = 80, r.tf = 8, r.tw = 8, r.r = 10;
    r.ak["v"] = {{0, 0}, {600, 0}, {600, 80}, {40, 80}, {0, 40}};
    r.diery = {Diera("u", 500, 45, 18), Diera("v", 100, 40, 18)};
    const QStringList ocak{
        "ST",
        "** L1.nc1",
        "  ",
        "  ",
        "  L1",
        "  L1",
        "  ",
        "  8",
        "  L80x80x8",
        "  L",
        "     600.00",
        "      80.00",
        "      80.00",
        "       8.00",
        "       8.00",
        "      10.00",
        "      9.630", // table kg/m of L 80x80x8
        "      0.320", // 2 * (80 + 80) / 1000
        "      0.000",
        "      0.000",
        "      0.000",
        "      0.000",
        "",
        "",
        "",
        "",
        "AK",
        z("  v", "       0.00", "u", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "     80.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "      40.00", "     80.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     40.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "AK",
        z("  u", "       0.00", "s", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "     600.00", "     80.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "     80.00", Z11, Z11, Z11, Z11, Z11),
        z("   ", "       0.00", "      0.00", Z11, Z11, Z11, Z11, Z11),
        "BO",
        z("  v", "     100.00", "s", "     40.00", "      18.00"),
        "BO",
        z("  u", "     500.00", "s", "     45.00", "      18.00"),
        "EN",
    };
    porovnaj(nc1_text(r), ocak);
}

// Weight of a U whose name the weight service does not know: the formula of
// the record's dimensions, never the service's 25 kg/m placeholder.
TEST(Nc1Text, UnknownWeightFallsBackToTheFormula)
{
    Vysledok r("W1", 1, "U 100x50x5", 100);
    r.h = 100, r.b = 50, r.tf = 5, r.tw = 5;
    const QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l[8], "  U100x50x5");
    // (2*50*5 + (100 - 10)*5) * 0.00785 = 7.4575, stored as 7.45749999... -> 7.457
    EXPECT_EQ(l[16], "      7.457");
}

// Unknown profile names give "?" and the text is still written; the record's
// code wins over the name's.
TEST(Nc1Text, UnknownNameAndRecordCode)
{
    Vysledok r("Q1", 1, "Foo 12", 100);
    r.h = 50, r.b = 20, r.tw = 2, r.tf = 2;
    QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l[8], "  FOO12");
    EXPECT_EQ(l[9], "  ?");
    EXPECT_EQ(l[16], "      0.000"); // no formula for an unknown code
    EXPECT_EQ(l.count("AK"), 3);     // faces v, o, u
    r.kod = "SO";
    l = casti(nc1_text(r));
    EXPECT_EQ(l[9], "  SO");
    EXPECT_EQ(l.count("AK"), 3);
}

// A counter-clockwise inner contour with radii a, b, c, d is written with the
// radii -d, -c, -b, -a on its reversed points.
TEST(Nc1Text, InnerContourRadiiFollowTheReversal)
{
    Vysledok r("K1", 1, "PL10x100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    r.ik["v"] = {{{10, 10, 1}, {40, 10, 2}, {40, 40, 3}, {10, 40, 4}}};
    const QStringList l = casti(nc1_text(r));
    const int ik = l.indexOf("IK");
    ASSERT_GT(ik, 0);
    EXPECT_EQ(l.mid(ik, 6), (QStringList{
                                "IK",
                                z("  v", "      10.00", "s", "     10.00", "      -4.00", Z11, Z11, Z11, Z11),
                                z("   ", "      10.00", "     40.00", "      -3.00", Z11, Z11, Z11, Z11),
                                z("   ", "      40.00", "     40.00", "      -2.00", Z11, Z11, Z11, Z11),
                                z("   ", "      40.00", "     10.00", "      -1.00", Z11, Z11, Z11, Z11),
                                z("   ", "      10.00", "     10.00", Z11, Z11, Z11, Z11, Z11),
                            }));
}

// An empty further piece of a face must not repeat the face's own contour.
TEST(Nc1Text, EmptyFurtherPieceWritesNothing)
{
    Vysledok r("D1", 1, "PL10x100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    r.ak_dalsie["v"] = {{}, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}};
    const QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l.count("AK"), 2);
    EXPECT_EQ(l[l.lastIndexOf("AK") + 1],
              z("  v", "      20.00", "u", "     20.00", Z11, Z11, Z11, Z11, Z11));
}

TEST(Nc1Text, ThreadedHoleWithCountersinkIsWrittenAsThreaded)
{
    Vysledok r("G1", 1, "PL10x100", 100);
    r.h = 100, r.b = 10, r.tf = 10, r.tw = 10;
    Diera d("v", 50, 50, 10);
    d.zavit = true;
    d.zahlbenie = Zahlbenie{20, 5, 90};
    r.diery = {d};
    const QStringList l = casti(nc1_text(r));
    EXPECT_EQ(l.mid(l.indexOf("BO")),
              (QStringList{"BO", z("  v", "      50.00", "s", "     50.00", "g", "     10.00"), "EN"}));
}
