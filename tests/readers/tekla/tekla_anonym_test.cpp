// Tekla exports with anonymous blocks: recognition, block extents, arcs
// rebuilt from chord chains and the renaming into Tekla's block names.
#include "readers/tekla/tekla_anonym.h"

#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_spracuj.h"

#include "dxf/entities/document.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/reader.h"
#include "dxf/writing/new_document.h"
#include "dxf/writing/writer.h"
#include "pomocne.h"

#include "conversion/dxf_diery_spracuj.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>

using namespace tekla_anonym;

namespace {

using Stavba = std::function<void(dxf::NewDocument &)>;

std::unique_ptr<dxf::Document> dokument(const Stavba &f)
{
    dxf::NewDocument n(dxf::DxfVersion::R2010);
    f(n);
    return dxf::read(dxf::write(n).data);
}

dxf::NewBlock &blok(dxf::NewDocument &n, const QString &meno, bool vlozit = true, dxf::Vec3 kde = {})
{
    dxf::NewBlock &b = n.add_block(meno);
    if (vlozit)
        n.modelspace().add_insert(meno, kde);
    return b;
}

// A block of one entity on `vrstva`, inserted at the origin.
void jednoduchy(dxf::NewDocument &n, const QString &meno, const QString &vrstva, double x = 0.0)
{
    blok(n, meno).entities.add_line({x, 0, 0}, {x + 10, 0, 0}, vrstva);
}

struct Oblúk
{
    double cx, cy, r, a, b;
};

std::vector<Oblúk> oblúky(const dxf::Document &doc, const QString &meno)
{
    std::vector<Oblúk> out;
    for (const dxf::Entity *e : doc.block_at(meno).entities())
        if (e->dxftype() == u"ARC") {
            const auto *a = static_cast<const dxf::Arc *>(e);
            out.push_back({a->center.x, a->center.y, a->radius, a->start_angle, a->end_angle});
        }
    auto kluc = [](const Oblúk &o) {
        return std::make_tuple(std::llround(o.cx * 1000), std::llround(o.cy * 1000), std::llround(o.a * 1000));
    };
    std::sort(out.begin(), out.end(), [&](const Oblúk &p, const Oblúk &q) { return kluc(p) < kluc(q); });
    return out;
}

std::size_t ciar(const dxf::Document &doc, const QString &meno)
{
    return doc.block_at(meno).query(QStringLiteral("LINE")).size();
}

using Usek = std::pair<dxf::Vec3, dxf::Vec3>;

// Chords of an arc about (cx, cy) from angle a to b (degrees) in n pieces.
std::vector<Usek> tetivy(double cx, double cy, double r, double a, double b, int n)
{
    std::vector<Usek> out;
    for (int i = 0; i < n; ++i) {
        const double u0 = (a + (b - a) * i / n) * M_PI / 180.0, u1 = (a + (b - a) * (i + 1) / n) * M_PI / 180.0;
        out.push_back({{cx + r * std::cos(u0), cy + r * std::sin(u0), 0}, {cx + r * std::cos(u1), cy + r * std::sin(u1), 0}});
    }
    return out;
}

std::unique_ptr<dxf::Document> blok_z_usekov(const std::vector<Usek> &useky)
{
    return dokument([&](dxf::NewDocument &n) {
        dxf::NewBlock &b = blok(n, QStringLiteral("B"), false);
        for (const Usek &u : useky)
            b.entities.add_line(u.first, u.second, QStringLiteral("Položka"));
    });
}

void expect_oblúky(const std::vector<Oblúk> &a, const std::vector<Oblúk> &b, const std::string &pri)
{
    ASSERT_EQ(a.size(), b.size()) << pri;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].cx, b[i].cx, 1e-9) << pri;
        EXPECT_NEAR(a[i].cy, b[i].cy, 1e-9) << pri;
        EXPECT_NEAR(a[i].r, b[i].r, 1e-9) << pri;
        EXPECT_NEAR(a[i].a, b[i].a, 1e-9) << pri;
        EXPECT_NEAR(a[i].b, b[i].b, 1e-9) << pri;
    }
}

} // namespace

TEST(TeklaAnonym, LayerTableAndPatterns)
{
    EXPECT_EQ(VRSTVY().size(), 37);
    EXPECT_EQ(VRSTVY().value(QStringLiteral("šroub")), QStringLiteral("Bolt"));
    EXPECT_EQ(VRSTVY().value(QStringLiteral("część")), QStringLiteral("Part"));
    EXPECT_EQ(VRSTVY().value(QStringLiteral("bemaßung")), QStringLiteral("StraightDimension"));
    EXPECT_EQ(VRSTVY().value(QStringLiteral("repère boulon")), QStringLiteral("Mark"));
    EXPECT_EQ(VRSTVY().value(QStringLiteral("tekst")), QStringLiteral("Text"));
    EXPECT_EQ(DIEL_().size(), 6);
    EXPECT_EQ(KOTA_().size(), 5);
    for (const char *t : {"FRONT VIEW", "front view", "Top  View", "A - A", "B-B", "POHĽAD", "pohľad",
                          "POHLEDZHORA", "ŘEZ", "řez", "VUE face", "WIDOK  z"})
        EXPECT_TRUE(TITULOK_().match(QString::fromUtf8(t)).hasMatch()) << t;
    for (const char *t : {"VIEW", "FRONT VIEW 2", "ABC - A", "POHĽAD ZHORA", "VUE de face", "FRONT VIEW."})
        EXPECT_FALSE(TITULOK_().match(QString::fromUtf8(t)).hasMatch()) << t;
    for (const char *t : {"1:10", "1 : 10", "1:2,5", "1:2.5"})
        EXPECT_TRUE(MIERKA_().match(QString::fromUtf8(t)).hasMatch()) << t;
    for (const char *t : {"2:10", "1:", "M1:10", "1:10."})
        EXPECT_FALSE(MIERKA_().match(QString::fromUtf8(t)).hasMatch()) << t;
}

TEST(TeklaAnonym, Recognition)
{
    struct Pripad
    {
        const char *nazov;
        int anonymne, menne;
        QStringList vrstvy; // layers of the anonymous blocks, cycled
        bool vysledok;
    };
    const QString diel = QStringLiteral("Položka"), kota = QStringLiteral("Kóta");
    const std::vector<Pripad> pripady = {
        {"four INSERTs only", 4, 0, {diel, kota}, false},
        {"five, four anonymous", 4, 1, {diel, kota}, true},
        {"six, four anonymous", 4, 2, {diel, kota}, false},
        {"English layers", 6, 0, {QStringLiteral("Part"), QStringLiteral("Dimension")}, true},
        {"parts only", 6, 0, {diel, QStringLiteral("Part")}, false},
        {"dimensions only", 6, 0, {kota, QStringLiteral("Wymiar")}, false},
        {"capital letters", 6, 0, {QStringLiteral("POLOŽKA"), QStringLiteral("KÓTA")}, true},
        {"SS for ß", 6, 0, {diel, QStringLiteral("Bemassung")}, false},
        {"named blocks", 0, 6, {diel, kota}, false},
    };
    for (const Pripad &p : pripady) {
        const auto doc = dokument([&](dxf::NewDocument &n) {
            for (int i = 0; i < p.anonymne; ++i)
                jednoduchy(n, QStringLiteral("*U%1").arg(i + 1), p.vrstvy[i % p.vrstvy.size()]);
            for (int i = 0; i < p.menne; ++i)
                jednoduchy(n, QStringLiteral("Blok%1").arg(i), p.vrstvy[i % p.vrstvy.size()]);
        });
        EXPECT_EQ(je_anonym(*doc), p.vysledok) << p.nazov;
    }
}

TEST(TeklaAnonym, DominantLayerOfABlock)
{
    const auto doc = dokument([](dxf::NewDocument &n) {
        dxf::NewBlock &a = blok(n, QStringLiteral("*U1"), false);
        a.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("Kóta"));
        a.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("0"));
        a.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("0"));
        a.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("KÓTA"));
        blok(n, QStringLiteral("*U2"), false).entities.add_insert(QStringLiteral("*U1"), {});
        dxf::NewBlock &c = blok(n, QStringLiteral("*U3"), false);
        c.entities.add_insert(QStringLiteral("*U1"), {});
        c.entities.add_text(QStringLiteral("x"), {}, 2.5, QStringLiteral("Text"));
    });
    // two and two: the layer met first wins; nested INSERTs do not count
    EXPECT_EQ(_vrstva_bloku(*doc, QStringLiteral("*U1")), QStringLiteral("kóta"));
    EXPECT_EQ(_vrstva_bloku(*doc, QStringLiteral("*U2")), std::nullopt);
    EXPECT_EQ(_vrstva_bloku(*doc, QStringLiteral("*U3")), QStringLiteral("text"));
}

TEST(TeklaAnonym, BlockPointsExtentsAndTexts)
{
    const auto doc = dokument([](dxf::NewDocument &n) {
        blok(n, QStringLiteral("O"), false).entities.add_arc({10, 0, 0}, 5, 0, 90);
        blok(n, QStringLiteral("T"), false).entities.add_text(QStringLiteral(" Pos. 5 "), {3, 4, 0}, 2.5);
        dxf::NewBlock &k = blok(n, QStringLiteral("K"), false);
        k.entities.add_text(QStringLiteral("Profile [mm]"), {}, 2.5);
        k.entities.add_text(QStringLiteral("  "), {}, 2.5);
        k.entities.add_mtext(QStringLiteral("{\\fArial|b1;mark}"), {}, 2.5);
        k.entities.add_lwpolyline({{0, 0, 0}, {5, 5, 0}}, false);
    });
    EXPECT_EQ(_body(*doc, QStringLiteral("O")), (std::vector<Bod>{{5, -5}, {15, 5}}));
    EXPECT_EQ(_bbox(_body(*doc, QStringLiteral("T"))), (Obdlznik{3, 4, 3, 4}));
    EXPECT_EQ(_bbox({}), std::nullopt);
    EXPECT_EQ(_texty(*doc, QStringLiteral("K")), (QStringList{"Profile [mm]", "mark"}));
    EXPECT_EQ(_texty(*doc, QStringLiteral("T")), (QStringList{"Pos. 5"}));
    EXPECT_TRUE(_je_kusovnik(_texty(*doc, QStringLiteral("K"))));
    EXPECT_DOUBLE_EQ(_vzd({0, 0, 1, 1}, {4, 5, 6, 7}), 5.0);
    EXPECT_DOUBLE_EQ(_vzd({0, 0, 1, 1}, {1, 0, 2, 1}), 0.0);
    EXPECT_DOUBLE_EQ(_vzd({0, 0, 10, 10}, {2, 2, 3, 3}), 0.0);
    EXPECT_DOUBLE_EQ(_vzd({0, 0, 1, 1}, {3, 0, 4, 1}), 2.0);
    EXPECT_TRUE(_je_kusovnik({"PART", "PROFILE"}));
    EXPECT_TRUE(_je_kusovnik({"Pos. [-]", "profile"}));
    EXPECT_FALSE(_je_kusovnik({"POS", "PROFILE"}));
    EXPECT_FALSE(_je_kusovnik({"PART"}));
    EXPECT_FALSE(_je_kusovnik({"PART NO", "PROFILE"}));
}

TEST(TeklaAnonym, QuarterCircleGivesOneArcWhateverTheChordOrder)
{
    std::vector<Usek> useky = tetivy(148, 0, 15, 180, 90, 4); // (133, 0) to (148, 15)
    std::vector<int> poradie{0, 1, 2, 3};
    int skusane = 0;
    do {
        for (int smer = 0; smer < 16; ++smer) {
            std::vector<Usek> u;
            for (int i : poradie) {
                Usek s = useky[std::size_t(i)];
                if (smer & (1 << i))
                    std::swap(s.first, s.second);
                u.push_back(s);
            }
            const auto doc = blok_z_usekov(u);
            ASSERT_EQ(obluky_z_useciek(*doc, QStringLiteral("B")), 1);
            EXPECT_EQ(ciar(*doc, QStringLiteral("B")), 0u);
            expect_oblúky(oblúky(*doc, QStringLiteral("B")), {{148, 0, 15, 90, 180}}, "order");
            ++skusane;
        }
    } while (std::next_permutation(poradie.begin(), poradie.end()));
    EXPECT_EQ(skusane, 24 * 16);
}

TEST(TeklaAnonym, ChordRunLimits)
{
    // three chords are enough, two never; a minimum of 1 makes no arc
    EXPECT_EQ(obluky_z_useciek(*blok_z_usekov(tetivy(0, 0, 10, 0, 60, 3)), QStringLiteral("B")), 1);
    EXPECT_EQ(obluky_z_useciek(*blok_z_usekov(tetivy(0, 0, 10, 0, 60, 2)), QStringLiteral("B")), 0);
    EXPECT_EQ(obluky_z_useciek(*blok_z_usekov(tetivy(0, 0, 10, 0, 60, 4)), QStringLiteral("B"), 1), 0);
    // through 0°: start above the end
    const auto doc = blok_z_usekov(tetivy(0, 0, 10, -45, 45, 4));
    ASSERT_EQ(obluky_z_useciek(*doc, QStringLiteral("B")), 1);
    expect_oblúky(oblúky(*doc, QStringLiteral("B")), {{0, 0, 10, 315, 45}}, "through 0");
    // a ring of four chords: each chord longer than 1.2 r
    EXPECT_EQ(obluky_z_useciek(*blok_z_usekov(tetivy(0, 0, 10, 0, 360, 4)), QStringLiteral("B")), 0);
    // a full circle of six chords: five of them become one arc, one stays a line
    const auto kruh = blok_z_usekov(tetivy(0, 0, 10, 0, 360, 6));
    EXPECT_EQ(obluky_z_useciek(*kruh, QStringLiteral("B")), 1);
    EXPECT_EQ(ciar(*kruh, QStringLiteral("B")), 1u);
    // a T junction at the middle vertex splits the chain: no arc through it
    std::vector<Usek> t = tetivy(0, 0, 10, 0, 90, 6);
    t.push_back({t[2].second, {20, 20, 0}});
    EXPECT_EQ(obluky_z_useciek(*blok_z_usekov(t), QStringLiteral("B")), 2);
    // chords of very different lengths are never one run
    std::vector<Usek> d = tetivy(0, 0, 10, 0, 30, 3);
    const std::vector<Usek> d2 = tetivy(0, 0, 10, 30, 90, 1);
    d.insert(d.end(), d2.begin(), d2.end());
    const auto dd = blok_z_usekov(d);
    EXPECT_EQ(obluky_z_useciek(*dd, QStringLiteral("B")), 1);
    EXPECT_EQ(ciar(*dd, QStringLiteral("B")), 1u);
}

TEST(TeklaAnonym, DashedLinesNeitherJoinNorBlockAChain)
{
    const auto doc = dokument([](dxf::NewDocument &n) {
        n.standard_setup();
        dxf::NewBlock &b = blok(n, QStringLiteral("B"), false);
        const std::vector<Usek> u = tetivy(0, 0, 10, 0, 90, 4);
        for (std::size_t i = 0; i < u.size(); ++i) {
            dxf::Line &l = b.entities.add_line(u[i].first, u[i].second, i == 3 ? QStringLiteral("A") : QStringLiteral("Z"));
            if (i == 3)
                l.color = 1;
        }
        // a hidden line ending at the middle vertex
        b.entities.add_line(u[1].second, {30, 30, 0}).linetype = QStringLiteral("HIDDEN");
    });
    ASSERT_EQ(obluky_z_useciek(*doc, QStringLiteral("B")), 1);
    const auto arcs = doc->block_at(QStringLiteral("B")).query(QStringLiteral("ARC"));
    ASSERT_EQ(arcs.size(), 1u);
    // the run's first chord gives layer and colour (the chain runs from its end
    // of smaller x, the chord from (0, 10))
    EXPECT_EQ(arcs.front()->layer, QStringLiteral("A"));
    EXPECT_EQ(arcs.front()->color, 1);
    EXPECT_EQ(ciar(*doc, QStringLiteral("B")), 1u); // the hidden line stays
}

TEST(TeklaAnonym, RoundedRectangleGivesTheSameFourArcsFromAnyStartAndDirection)
{
    // 100 x 60 with R10 corners, each corner four chords, one closed ring
    std::vector<Usek> ring;
    auto rovna = [&](double x0, double y0, double x1, double y1) { ring.push_back({{x0, y0, 0}, {x1, y1, 0}}); };
    auto roh = [&](double cx, double cy, double a) {
        const auto t = tetivy(cx, cy, 10, a, a + 90, 4);
        ring.insert(ring.end(), t.begin(), t.end());
    };
    rovna(10, 0, 90, 0);
    roh(90, 10, 270);
    rovna(100, 10, 100, 50);
    roh(90, 50, 0);
    rovna(90, 60, 10, 60);
    roh(10, 50, 90);
    rovna(0, 50, 0, 10);
    roh(10, 10, 180);
    const std::vector<Oblúk> ocakavane = {
        {10, 10, 10, 180, 270}, {10, 50, 10, 90, 180}, {90, 10, 10, 270, 360}, {90, 50, 10, 0, 90}};
    for (std::size_t zac = 0; zac < ring.size(); ++zac)
        for (const bool obratene : {false, true}) {
            std::vector<Usek> u;
            for (std::size_t i = 0; i < ring.size(); ++i)
                u.push_back(ring[(zac + i) % ring.size()]);
            if (obratene) {
                std::reverse(u.begin(), u.end());
                for (Usek &s : u)
                    std::swap(s.first, s.second);
            }
            const auto doc = blok_z_usekov(u);
            const std::string pri = "start " + std::to_string(zac) + (obratene ? " reversed" : "");
            EXPECT_EQ(obluky_z_useciek(*doc, QStringLiteral("B")), 4) << pri;
            EXPECT_EQ(ciar(*doc, QStringLiteral("B")), 4u) << pri;
            std::vector<Oblúk> o = oblúky(*doc, QStringLiteral("B"));
            for (Oblúk &x : o)
                if (std::fabs(x.b) < 1e-9)
                    x.b = 360.0; // 0 and 360 name one direction
            expect_oblúky(o, ocakavane, pri);
        }
}

TEST(TeklaAnonym, CircleThroughThreePoints)
{
    const auto k = _kruh_3_body({0, 10}, {10, 0}, {0, -10});
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->cx, 0.0, 1e-12);
    EXPECT_NEAR(k->cy, 0.0, 1e-12);
    EXPECT_NEAR(k->r, 10.0, 1e-12);
    EXPECT_EQ(_kruh_3_body({0, 0}, {1, 1}, {2, 2}), std::nullopt);
}

namespace {

// A sheet of three views (top row: view A at the left with two parts, view B
// at the right; bottom row: view C with three parts), their marks,
// dimensions, a bolt group, view titles, the part list and a loose note.
std::unique_ptr<dxf::Document> list_s_pohladmi()
{
    return dokument([](dxf::NewDocument &n) {
        auto diel = [&](const QString &m, double x0, double y0, double x1, double y1) {
            dxf::NewBlock &b = blok(n, m);
            b.entities.add_line({x0, y0, 0}, {x1, y0, 0}, QStringLiteral("Diel"));
            b.entities.add_line({x1, y0, 0}, {x1, y1, 0}, QStringLiteral("Diel"));
            b.entities.add_line({x1, y1, 0}, {x0, y1, 0}, QStringLiteral("Diel"));
            b.entities.add_line({x0, y1, 0}, {x0, y0, 0}, QStringLiteral("Diel"));
        };
        auto texty = [&](const QString &m, const QString &vrstva, const QStringList &tx, double x, double y) {
            dxf::NewBlock &b = blok(n, m);
            for (int i = 0; i < tx.size(); ++i)
                b.entities.add_text(tx[i], {x, y - 3 * i, 0}, 2.5, vrstva);
        };
        diel(QStringLiteral("*U1"), 0, -100, 50, -80);   // C
        diel(QStringLiteral("*U2"), 0, 0, 50, 20);       // A
        diel(QStringLiteral("*U3"), 200, 0, 260, 20);    // B
        diel(QStringLiteral("*U4"), 52, -100, 80, -80);  // C, 2 apart from U1
        diel(QStringLiteral("*U5"), 51, 5, 60, 15);      // A, 1 apart
        diel(QStringLiteral("*U6"), 82, -100, 120, -80); // C, 2 apart from U4 only
        // a mark whose leader starts in view B while its extent also touches A
        dxf::NewBlock &m = blok(n, QStringLiteral("*U7"));
        m.entities.add_line({200.3, 10, 0}, {55, 10, 0}, QStringLiteral("Značka dielu"));
        m.entities.add_text(QStringLiteral("P1"), {56, 12, 0}, 2.5, QStringLiteral("Značka dielu"));
        // a dimension overlapping A and B: the lower view number
        dxf::NewBlock &k = blok(n, QStringLiteral("*U8"));
        k.entities.add_line({40, -5, 0}, {210, -5, 0}, QStringLiteral("Kóta"));
        k.entities.add_line({40, -5, 0}, {40, 0, 0}, QStringLiteral("Kóta"));
        // a bolt group inside C
        blok(n, QStringLiteral("*U9")).entities.add_circle({100, -90, 0}, 1, QStringLiteral("Skrutka"));
        // titles below A (B stands beside it) and below C; a title with a note is no title
        texty(QStringLiteral("*U10"), QStringLiteral("Iný typ objektu"), {"POHĽAD", "1:10"}, 20, -10);
        texty(QStringLiteral("*U11"), QStringLiteral("Iný typ objektu"), {"A - A"}, 60, -120);
        texty(QStringLiteral("*U12"), QStringLiteral("Iný typ objektu"), {"POHĽAD", "pozri detail"}, 20, -30);
        texty(QStringLiteral("*U13"), QStringLiteral("Iný typ objektu"), {"MARK", "PROFILE", "QUANTITY"}, 400, 0);
        texty(QStringLiteral("*U14"), QStringLiteral("Text"), {"POZOR"}, 255, 25);
        dxf::NewBlock &prazdny = blok(n, QStringLiteral("*U15"));
        prazdny.entities.add_line({500, 500, 0}, {501, 500, 0}, QStringLiteral("Iný typ objektu"));
        // not collected: moved, scaled, named, unknown layer
        dxf::NewBlock &mierka = n.add_block(QStringLiteral("*U16"));
        mierka.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("Diel"));
        n.modelspace().add_insert(QStringLiteral("*U16"), {}).xscale = 1.000001;
        dxf::NewBlock &posunuty = n.add_block(QStringLiteral("*U17"));
        posunuty.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("Diel"));
        n.modelspace().add_insert(QStringLiteral("*U17"), {2e-6, 0, 0});
        dxf::NewBlock &hladina = blok(n, QStringLiteral("*U18"));
        hladina.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("Výkres"));
        // the part list is also placed on the paper-space layout
        n.paperspace().add_insert(QStringLiteral("*U13"), {});
    });
}

} // namespace

TEST(TeklaAnonym, RenamingGroupsViewsAndGivesEveryObjectItsView)
{
    const auto doc = list_s_pohladmi();
    const Premeny p = pomenuj(*doc);
    QHash<QString, QString> m;
    for (const auto &[stare, nove] : p)
        m.insert(stare, nove);
    // views: A (top left) 1, B (top right) 2, C 3; parts by view, then in model-space order
    EXPECT_EQ(m.value("*U2"), "Part-1-1 - 1");
    EXPECT_EQ(m.value("*U5"), "Part-1-2 - 1");
    EXPECT_EQ(m.value("*U3"), "Part-1-3 - 2");
    EXPECT_EQ(m.value("*U1"), "Part-1-4 - 3");
    EXPECT_EQ(m.value("*U4"), "Part-1-5 - 3");
    EXPECT_EQ(m.value("*U6"), "Part-1-6 - 3");
    // then the other blocks in model-space order, ids without gaps
    EXPECT_EQ(m.value("*U7"), "Mark-1-7 - 2");
    EXPECT_EQ(m.value("*U8"), "StraightDimension-1-8 - 1");
    EXPECT_EQ(m.value("*U9"), "Bolt-1-9 - 3");
    EXPECT_EQ(m.value("*U10"), "Unknown-1-10 - 1");
    EXPECT_EQ(m.value("*U11"), "Unknown-1-11 - 3");
    EXPECT_EQ(m.value("*U12"), "Unknown-1-12");
    EXPECT_EQ(m.value("*U13"), "workshop_part_list-13");
    EXPECT_EQ(m.value("*U14"), "Text-1-14 - 2");
    EXPECT_EQ(m.value("*U15"), "Unknown-1-15");
    EXPECT_EQ(p.size(), 15u);
    EXPECT_FALSE(m.contains("*U16"));
    EXPECT_FALSE(m.contains("*U17"));
    EXPECT_FALSE(m.contains("*U18"));
    // every reference follows, the paper-space one too; the others keep their names
    QStringList msp;
    for (const dxf::Entity *e : doc->modelspace().query(QStringLiteral("INSERT")))
        msp << static_cast<const dxf::Insert *>(e)->name;
    EXPECT_TRUE(msp.contains("Part-1-1 - 1"));
    EXPECT_TRUE(msp.contains("*U16"));
    EXPECT_NE(doc->block(QStringLiteral("Part-1-6 - 3")), nullptr);
    EXPECT_EQ(doc->block(QStringLiteral("*U1")), nullptr);
    const auto ps = doc->paperspace_layouts().front()->query(QStringLiteral("INSERT"));
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(static_cast<const dxf::Insert *>(ps.front())->name, QStringLiteral("workshop_part_list-13"));
    // once per document
    EXPECT_TRUE(pomenuj(*doc).empty());
}

TEST(TeklaAnonym, ASheetWithMarksButNoPartBlockIsRefused)
{
    const auto doc = dokument([](dxf::NewDocument &n) {
        jednoduchy(n, QStringLiteral("*U1"), QStringLiteral("Kóta"));
        blok(n, QStringLiteral("*U2")).entities.add_text(QStringLiteral("P1"), {}, 2.5, QStringLiteral("Part mark"));
    });
    for (int i = 0; i < 2; ++i) {
        try {
            pomenuj(*doc);
            ADD_FAILURE() << "no refusal";
        } catch (const ChybaPomenovania &e) {
            EXPECT_EQ(e.sprava(), BEZ_DIELU);
        }
    }
    // nothing was renamed
    EXPECT_NE(doc->block(QStringLiteral("*U1")), nullptr);
    // untitled "Unknown" blocks need no view: named without one
    const auto bez = dokument([](dxf::NewDocument &n) {
        blok(n, QStringLiteral("*U1")).entities.add_text(QStringLiteral("poznámka"), {}, 2.5, QStringLiteral("Other object type"));
    });
    EXPECT_EQ(pomenuj(*bez), (Premeny{{"*U1", "Unknown-1-1"}}));
}

namespace {

std::unique_ptr<dxf::Document> dvojca(const char *priecinok, const char *meno)
{
    return dxf::readfile(QStringLiteral(TEKLA_ANONYM_VYKRESY "/") + QString::fromUtf8(priecinok) + QLatin1Char('/') +
                         QString::fromUtf8(meno));
}

std::vector<dxf_diery::Vysledok> precitaj(dxf::Document &doc)
{
    dxf_poistka::Rozpocet rozpocet(QStringLiteral("dvojca"));
    return tekla_dxf::spracuj_dokument(doc, tekla_dxf::stroj(), rozpocet);
}

} // namespace

TEST(TeklaAnonym, AnonymousSheetsReadAsTheirNamedTwins)
{
    for (const char *meno :
         {"tekla_plech.dxf", "tekla_nosnik_e1.dxf", "tekla_stroj.dxf", "tekla_nosnik.dxf", "tekla_zostava.dxf"}) {
        const auto menny = dvojca("menny", meno);
        const auto anonym = dvojca("anonym", meno);
        ASSERT_FALSE(je_anonym(*menny)) << meno;
        ASSERT_TRUE(je_anonym(*anonym)) << meno;
        ASSERT_FALSE(tekla_dxf::je_tekla(*anonym)) << meno;
        const Premeny p = pomenuj(*anonym);
        EXPECT_FALSE(p.empty());
        ASSERT_TRUE(tekla_dxf::je_tekla(*anonym)) << meno;
        const auto a = precitaj(*anonym);
        const auto m = precitaj(*menny);
        ASSERT_EQ(a.size(), m.size()) << meno;
        ASSERT_FALSE(m.empty());
        // View numbers follow the sheet's layout, not the named export's
        // numbering: sentences that name a view are compared without them.
        static const QRegularExpression pohlad(QStringLiteral("(pohľad\\S*|pohľade) \\d+"));
        auto bez_cisel = [](QStringList l) {
            for (QString &v : l)
                v.replace(pohlad, QStringLiteral("\\1 N"));
            return l;
        };
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].pozicia, m[i].pozicia) << meno;
            // the same NC1 and the same sentences (the view maps differ only by
            // the rounding noise of the rebuilt arcs)
            EXPECT_EQ(dxf_diery::nc1_text(a[i]), dxf_diery::nc1_text(m[i])) << meno;
            EXPECT_EQ(bez_cisel(a[i].kontrola), bez_cisel(m[i].kontrola)) << meno;
            EXPECT_EQ(bez_cisel(a[i].varovania), bez_cisel(m[i].varovania)) << meno;
            EXPECT_EQ(bez_cisel(a[i].info), bez_cisel(m[i].info)) << meno;
            EXPECT_EQ(a[i].ak, m[i].ak) << meno;
        }
        if (QByteArray(meno) == "tekla_plech.dxf" || QByteArray(meno) == "tekla_nosnik_e1.dxf") {
            for (const dxf_diery::Vysledok &r : a) {
                EXPECT_TRUE(r.kontrola.isEmpty()) << meno << ": " << r.kontrola.join(QStringLiteral(" | ")).toStdString();
            }
        }
    }
}

TEST(TeklaAnonym, TwoThreadsNameADocumentOnce)
{
    const auto doc = dvojca("anonym", "tekla_plech.dxf");
    Premeny a, b;
    std::thread t1([&] { a = pomenuj(*doc); });
    std::thread t2([&] { b = pomenuj(*doc); });
    t1.join();
    t2.join();
    EXPECT_NE(a.empty(), b.empty());
    EXPECT_TRUE(tekla_dxf::je_tekla(*doc));
    // the arcs were rebuilt once: the plate's two rounded corners
    const Premeny &p = a.empty() ? b : a;
    const auto diel = std::find_if(p.begin(), p.end(), [](const auto &x) { return x.second.startsWith("Part-"); });
    ASSERT_NE(diel, p.end());
    EXPECT_EQ(doc->block_at(diel->second).query(QStringLiteral("ARC")).size(), 2u);
}

TEST(TeklaAnonym, TheDispatchRefusesASheetWithoutPartBlockWithOneRecord)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("bez_dielu.dxf"));
    dxf::NewDocument n(dxf::DxfVersion::R2010);
    for (int i = 1; i <= 5; ++i) {
        dxf::NewBlock &b = n.add_block(QStringLiteral("*U%1").arg(i));
        b.entities.add_line({10.0 * i, 0, 0}, {10.0 * i + 5, 0, 0}, i == 5 ? QStringLiteral("Dimension") : QStringLiteral("Part mark"));
        n.modelspace().add_insert(QStringLiteral("*U%1").arg(i), {});
    }
    // a part layer on a block that is not inserted at the origin: no part block to form a view
    dxf::NewBlock &d = n.add_block(QStringLiteral("*U6"));
    d.entities.add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("Part"));
    n.modelspace().add_insert(QStringLiteral("*U6"), {5, 5, 0});
    dxf::save(n, cesta);
    const dxf_diery::Diely r = dxf_diery::spracuj(cesta);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pozicia, QStringLiteral("bez_dielu"));
    EXPECT_EQ(r[0].zdroj, QStringLiteral("nerozpoznaný výkres"));
    EXPECT_EQ(r[0].kontrola, QStringList{BEZ_DIELU});
}
