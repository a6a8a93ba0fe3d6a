// Shape of the two part ends of a view.
#include "pomocne.h"

#include <numbers>

using namespace rezy;
using namespace test_pomoc;

namespace {

// A 100 x 20 view: straight left end, bottom and top edges from x = 0 to the
// corner points of the right end, plus the right end's own lines.
std::vector<Usecka> pohlad(double x_dole, double x_hore, const std::vector<Usecka> &pravy_koniec)
{
    std::vector<Usecka> segs = {{0, 0, 0, 20}, {0, 0, x_dole, 0}, {0, 20, x_hore, 20}};
    segs.insert(segs.end(), pravy_koniec.begin(), pravy_koniec.end());
    return segs;
}

struct Ocakavany
{
    std::optional<QString> typ;
    double sklon;
    double x_dole;
    double x_hore;
    std::optional<Obrys> body;
};

void porovnaj(const std::optional<Koniec> &k, const Ocakavany &o, const char *nazov)
{
    ASSERT_TRUE(k) << nazov;
    EXPECT_EQ(k->typ, o.typ) << nazov;
    EXPECT_NEAR(k->sklon, o.sklon, 1e-12) << nazov;
    EXPECT_NEAR(k->x_dole, o.x_dole, 1e-9) << nazov;
    EXPECT_NEAR(k->x_hore, o.x_hore, 1e-9) << nazov;
    ASSERT_EQ(k->body.has_value(), o.body.has_value()) << nazov;
    if (o.body) {
        EXPECT_TRUE(rovnake_obrysy(*k->body, *o.body, 1e-4)) << nazov;
    }
}

const QString ROVNY = QStringLiteral("rovny");
const QString SIKMY = QStringLiteral("sikmy");
const QString LOMENY = QStringLiteral("lomeny");
const Ocakavany LAVY_ROVNY{ROVNY, 0.0, 0, 0, Obrys{B(0, 0), B(0, 20)}};

} // namespace

TEST(KoniecVPohlade, TabulkaPravychKoncov)
{
    struct Pripad
    {
        const char *nazov;
        std::vector<Usecka> segs;
        std::vector<Obluk> obluky;
        Ocakavany pravy;
    };
    const std::vector<Pripad> pripady = {
        {"obdlznik",
         pohlad(100, 100, {{100, 0, 100, 20}}),
         {},
         {ROVNY, 0.0, 100, 100, Obrys{B(100, 0), B(100, 20)}}},
        {"zvisla ciara na dva kusy",
         pohlad(100, 100, {{100, 0, 100, 8}, {100, 8, 100, 20}}),
         {},
         {ROVNY, 0.0, 100, 100, Obrys{B(100, 0), B(100, 20)}}},
        {"medzera 0.4 sa este pripusti",
         pohlad(100, 100, {{100, 0, 100, 9.6}, {100, 10, 100, 20}}),
         {},
         {ROVNY, 0.0, 100, 100, Obrys{B(100, 0), B(100, 20)}}},
        {"medzera 1.0 je necitatelny koniec",
         pohlad(100, 100, {{100, 0, 100, 9}, {100, 10, 100, 20}}),
         {},
         {std::nullopt, 0.0, 100, 100, std::nullopt}},
        {"sikmy jednou ciarou",
         pohlad(100, 90, {{100, 0, 90, 20}}),
         {},
         {SIKMY, -0.5, 100, 90, Obrys{B(100, 0), B(90, 20)}}},
        {"sikmy ciarou kreslenou zhora",
         pohlad(100, 90, {{90, 20, 100, 0}}),
         {},
         {SIKMY, -0.5, 100, 90, Obrys{B(100, 0), B(90, 20)}}},
        {"sikmy z dvoch kolinearnych kusov",
         pohlad(100, 90, {{100, 0, 95, 10}, {95, 10, 90, 20}}),
         {},
         {SIKMY, -0.5, 100, 90, Obrys{B(100, 0), B(90, 20)}}},
        {"skoseny horny roh",
         pohlad(100, 95, {{100, 0, 100, 15}, {100, 15, 95, 20}}),
         {},
         {LOMENY, 0.0, 100, 95, Obrys{B(100, 0), B(100, 15), B(95, 20)}}},
        {"skoseny roh s vnutornou ciarou v T",
         pohlad(100, 95, {{100, 0, 100, 15}, {100, 15, 95, 20}, {80, 7, 100, 7}}),
         {},
         {LOMENY, 0.0, 100, 95, Obrys{B(100, 0), B(100, 15), B(95, 20)}}},
        {"vyrez v konci",
         pohlad(100, 100,
                {{100, 0, 100, 5}, {100, 5, 90, 5}, {90, 5, 90, 15}, {90, 15, 100, 15}, {100, 15, 100, 20}}),
         {},
         {LOMENY, 0.0, 100, 100, Obrys{B(100, 0), B(100, 5), B(90, 5), B(90, 15), B(100, 15), B(100, 20)}}},
        {"zaobleny polkruhom",
         pohlad(100, 100, {}),
         {{100, 10, 10, 270, 90}},
         {LOMENY, 0.0, 100, 100, Obrys{B(100, 0, 10), B(100, 20)}}},
    };
    for (const Pripad &p : pripady) {
        // x0 and x1 do not enter the result.
        for (const auto &[x0, x1] : {std::pair{0.0, 100.0}, std::pair{-1e6, 42.0}}) {
            const auto [lavy, pravy] = koniec_v_pohlade(p.segs, x0, x1, 0, 20, 0.05, p.obluky);
            porovnaj(lavy, LAVY_ROVNY, p.nazov);
            porovnaj(pravy, p.pravy, p.nazov);
        }
    }
}

TEST(KoniecVPohlade, ZaoblenyLavyKoniec)
{
    const std::vector<Usecka> segs = {{0, 0, 100, 0}, {0, 20, 100, 20}, {100, 0, 100, 20}};
    const auto [lavy, pravy] = koniec_v_pohlade(segs, 0, 100, 0, 20, 0.05, {{0, 10, 10, 90, 270}});
    porovnaj(lavy, {LOMENY, 0.0, 0, 0, Obrys{B(0, 0, -10), B(0, 20)}}, "lavy polkruh");
    porovnaj(pravy, {ROVNY, 0.0, 100, 100, Obrys{B(100, 0), B(100, 20)}}, "pravy");
}

TEST(KoniecVPohlade, BezBoduNaHornejHrane)
{
    const std::vector<Usecka> segs = {{0, 0, 100, 0}, {0, 0, 0, 19}, {100, 0, 100, 19}, {0, 19, 100, 19}};
    const auto [lavy, pravy] = koniec_v_pohlade(segs, 0, 100, 0, 20);
    EXPECT_FALSE(lavy);
    EXPECT_FALSE(pravy);
    const auto [l2, p2] = koniec_v_pohlade({}, 0, 100, 0, 20);
    EXPECT_FALSE(l2);
    EXPECT_FALSE(p2);
}

TEST(KoniecVPohlade, ValcovyRezPrepocitaPolomer)
{
    // A right end fitted onto a tube: the arc R39 around (532.5, 0) goes through
    // the inner vertices of a 16-gon, the outer sides run to the corners.
    const double a = 22.5 * std::numbers::pi / 180.0;
    const Bod v{532.5 - 39 * std::cos(a), 39 * std::sin(a)};
    const std::vector<Usecka> segs = {{0, -25, 503.2, -25},
                                      {0, 25, 503.2, 25},
                                      {0, -25, 0, 25},
                                      {503.2, -25, v.x, -v.y},
                                      {v.x, v.y, 503.2, 25}};
    const auto [lavy, pravy] =
        koniec_v_pohlade(segs, 0, 503.2, -25, 25, 0.05, {{532.5, 0, 39, 157.5, 202.5}});
    ASSERT_TRUE(pravy);
    EXPECT_EQ(pravy->typ, LOMENY);
    ASSERT_TRUE(pravy->body);
    ASSERT_EQ(pravy->body->size(), 2u);
    EXPECT_NEAR((*pravy->body)[0].r, -37.0665, 1e-3);
    EXPECT_EQ((*pravy->body)[0].x, 503.2);
    EXPECT_EQ((*pravy->body)[1].y, 25);
    ASSERT_TRUE(lavy);
    EXPECT_EQ(lavy->typ, ROVNY);
}

TEST(KoniecVPohlade, MedzeraVlavoNeovplyvniPravyKoniec)
{
    // The left end has a gap wider than tol; the right end still reads.
    const std::vector<Usecka> segs = {{0, 0, 0, 9},    {0, 10, 0, 20},    {0, 0, 100, 0},
                                      {0, 20, 95, 20}, {100, 0, 100, 15}, {100, 15, 95, 20}};
    const auto [lavy, pravy] = koniec_v_pohlade(segs, 0, 100, 0, 20);
    porovnaj(lavy, {std::nullopt, 0.0, 0, 0, std::nullopt}, "lavy");
    porovnaj(pravy, {LOMENY, 0.0, 100, 95, Obrys{B(100, 0), B(100, 15), B(95, 20)}}, "pravy");
}
