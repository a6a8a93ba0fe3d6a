// Soft checks of outlines against the header, the contour repair and the fallback parts.
#include "services/dstv_draw/fallback.h"
#include "services/dstv_draw/parser.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dstv_draw;
using namespace dstv_draw::parser;
using model::Contour;
using model::ContourPoint;
using model::Part;

using model::RawBlock;
using model::Warning;

namespace {

Contour obdlznik(const QString &kind, const QString &face, double x0, double x1, double y1)
{
    Contour c{kind, face, {}};
    for (auto [x, y] : {std::pair{x0, 0.0}, {x1, 0.0}, {x1, y1}, {x0, y1}}) {
        ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

Part diel(const QString &code, double L, double h, double b, const QString &profil = "HEA140")
{
    Part p;
    p.header.type_code = code;
    p.header.length = L;
    p.header.height = h;
    p.header.width = b;
    p.header.profile_name = profil;
    return p;
}

QStringList po_kontrolach(Part p)
{
    detail::sanity_checks(p);
    detail::repair_unreliable_contours(p);
    return p.warning_texts();
}

TEST(SanityChecks, NoOperations)
{
    Part p = diel("I", 1000, 200, 100);
    p.markings.push_back({});
    EXPECT_EQ(po_kontrolach(p), QStringList{"Subor nema ziadne AK/IK/BO operacie"});
}

TEST(SanityChecks, ExtentTable)
{
    struct P
    {
        QString code;
        double h, b;
        QString face;
        double y_max;
        QString warning;
    };
    const P pripady[] = {
        {"I", 200, 100, "v", 201.0, ""},
        {"I", 200, 100, "v", 201.01, "AK v: y_max 201.01 presahuje ocakavany rozmer 200.00"},
        {"I", 200, 100, "o", 101.5, "AK o: y_max 101.50 presahuje ocakavany rozmer 100.00"},
        {"I", 200, 100, "h", 205, "AK h: y_max 205.00 presahuje ocakavany rozmer 200.00"},
        {"I", 200, 100, "x", 5000, ""},
        {"RO", 76.1, 76.1, "v", 240.0, ""},
        {"RO", 76.1, 76.1, "v", 240.2, "AK v: y_max 240.20 presahuje ocakavany rozmer 239.08"},
        {"RU", 60, 60, "v", 100, ""},
        {"RU", 60, 60, "v", 190, "AK v: y_max 190.00 presahuje ocakavany rozmer 60.00/188.50"},
        {"XX", 50, 20, "u", 21.5, "AK u: y_max 21.50 presahuje ocakavany rozmer 20.00"},
        {"I", 0, 100, "v", 1.5, "AK v: y_max 1.50 presahuje ocakavany rozmer 0.00"},
    };
    for (const P &c : pripady) {
        Part p = diel(c.code, 1000, c.h, c.b);
        p.contours.push_back(obdlznik("AK", c.face, 0, 1000, c.y_max));
        p.contours.push_back(obdlznik("IK", c.face, 0, 10, 1e6)); // inner contours are not judged
        detail::sanity_checks(p);
        const QStringList ocakavane = c.warning.isEmpty() ? QStringList() : QStringList{c.warning};
        EXPECT_EQ(p.warning_texts(), ocakavane) << c.code.toStdString() << " " << c.y_max;
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(p.warnings[0].kind, Warning::Kind::ExtentTooHigh);
            EXPECT_EQ(p.warnings[0].face, c.face);
            EXPECT_EQ(p.warnings[0].values[0], c.y_max);
        }
    }
}

TEST(Repair, ShortOutlinesReplacedFromHeader)
{
    Part p = diel("I", 6780, 133, 140);
    for (const char *f : {"o", "v", "u"}) {
        p.contours.push_back(obdlznik("AK", f, 5, 2745, 100));
    }
    p.contours.push_back(obdlznik("IK", "o", 100, 200, 50));
    model::Hole h;
    h.face = "v";
    p.holes.push_back(h);
    detail::sanity_checks(p);
    detail::repair_unreliable_contours(p);
    EXPECT_EQ(
        p.warning_texts(),
        QStringList{
            "AK_NESPOLAHLIVY: AK obrys pokryva len 40 % dlzky (6780 mm) - nahradeny obrysom z hlavicky"});
    EXPECT_EQ(p.warnings[0].kind, Warning::Kind::ContourRepaired);
    EXPECT_TRUE(p.warnings[0].text.startsWith(QLatin1String(CONTOUR_REPAIRED)));
    ASSERT_EQ(p.contours.size(), 4u);
    EXPECT_EQ(p.contours[0].kind, "IK");
    EXPECT_EQ(p.contours[1].face, "o");
    EXPECT_EQ(p.contours[2].face, "v");
    EXPECT_EQ(p.contours[2].x_max(), 6780.0);
    EXPECT_EQ(p.contours[2].y_max(), 133.0);
    EXPECT_EQ(p.contours[3].face, "u");
    EXPECT_EQ(p.holes.size(), 1u);
}

TEST(Repair, Conditions)
{
    struct P
    {
        QString code;
        double L;
        std::vector<double> spans;
        QString profil;
        bool repaired;
    };
    const P pripady[] = {
        {"I", 6780, {2740, 2740}, "HEA140", true},
        {"I", 100.0, {10, 10}, "HEA140", false}, // length 100 is never repaired
        {"I", 1000, {100}, "HEA140", false},     // a single outline
        {"B", 1000, {100, 100}, "HEA140", false},
        {"SO", 1000, {100, 100}, "HEA140", false},
        {"RU", 1000, {100, 100}, "HEA140", false},
        {"RO", 1000, {100, 100}, "HEA140", false},
        {"I", 1000, {100, 100}, "HEA140", true},
    };
    for (const P &c : pripady) {
        Part p = diel(c.code, c.L, 133, 140, c.profil);
        for (double s : c.spans) {
            p.contours.push_back(obdlznik("AK", "v", 0, s, 100));
        }
        detail::repair_unreliable_contours(p);
        const bool opravene = !p.warnings.empty();
        EXPECT_EQ(opravene, c.repaired) << c.code.toStdString() << " " << c.L;
    }

    // Exactly 0.6 of the length: kept.
    Part p = diel("I", 1000, 133, 140);
    p.contours.push_back(obdlznik("AK", "v", 0, 600, 100));
    p.contours.push_back(obdlznik("AK", "o", 0, 100, 100));
    detail::repair_unreliable_contours(p);
    EXPECT_TRUE(p.warnings.empty());

    // An AK contour without points does not count as usable.
    Part q = diel("I", 1000, 133, 140);
    q.contours.push_back(obdlznik("AK", "v", 0, 100, 100));
    q.contours.push_back(Contour{"AK", "o", {}});
    detail::repair_unreliable_contours(q);
    EXPECT_TRUE(q.warnings.empty());

    // No height: the builder gives no outlines, so nothing is replaced and nothing said.
    Part r = diel("I", 1000, 0, 140);
    r.contours.push_back(obdlznik("AK", "v", 0, 100, 100));
    r.contours.push_back(obdlznik("AK", "o", 0, 100, 100));
    const auto pred = r.contours;
    detail::repair_unreliable_contours(r);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.contours, pred);
}

TEST(Repair, FacesFollowTheProfileName)
{
    // Header type I, but a name that names no I section: plate faces v and h.
    Part p = diel("I", 1000, 133, 140, "XYZ");
    p.contours.push_back(obdlznik("AK", "o", 0, 100, 100));
    p.contours.push_back(obdlznik("AK", "v", 0, 100, 100));
    p.contours.push_back(obdlznik("AK", "u", 0, 100, 100));
    p.contours.push_back(obdlznik("IK", "o", 10, 20, 20));
    p.contours[0].points[2].y = 200; // also too high: its warning comes first
    detail::sanity_checks(p);
    detail::repair_unreliable_contours(p);
    ASSERT_EQ(p.contours.size(), 3u);
    EXPECT_EQ(p.contours[0].kind + p.contours[0].face, "IKo");
    EXPECT_EQ(p.contours[1].kind + p.contours[1].face, "AKv");
    EXPECT_EQ(p.contours[2].kind + p.contours[2].face, "AKh");
    ASSERT_EQ(p.warnings.size(), 2u);
    EXPECT_EQ(p.warnings[0].kind, Warning::Kind::ExtentTooHigh);
    EXPECT_EQ(p.warnings[1].kind, Warning::Kind::ContourRepaired);
}

TEST(Fallback, InferTypeCode)
{
    const std::pair<QString, QString> pripady[] = {
        {"HEA140", "I"},   {"IPE200", "I"},  {"  hea 140 ", "I"}, {"CHS38x2.6", "RO"},  {"RHS100x50x4", "M"},
        {"SHS", "M"},      {"QRO80x4", "M"}, {"TR60x3", "RO"},    {"TUBE48.3x3", "RO"}, {"T50", "T"},
        {"C100", "U"},     {"UPE200", "U"},  {"L50x5", "L"},      {"D20", "RU"},        {"RD20", "RU"},
        {"FL100x10", "B"}, {"PL10", "B"},    {"IPE", "B"},        {"XYZ", "B"},         {"", "B"},
        {QString(), "B"},  {"i 200", "I"},   {"HEB\t300", "I"},
    };
    for (const auto &[meno, kod] : pripady) {
        EXPECT_EQ(fallback::infer_type_code(meno), kod) << meno.toStdString();
    }
}

TEST(Fallback, Shear)
{
    using fallback::detail::shear;
    EXPECT_EQ(shear(0, 100), 0.0);
    EXPECT_NEAR(shear(45, 100), 100.0, 1e-9);
    EXPECT_NEAR(shear(-15, 140), -37.513, 1e-3);
    EXPECT_NEAR(shear(79.9, 100), 561.397, 1e-3);
    EXPECT_EQ(shear(80, 100), 0.0);
    EXPECT_EQ(shear(-80, 100), 0.0);
    EXPECT_EQ(shear(-85, 100), 0.0);
    EXPECT_EQ(shear(30, 0), 0.0);
}

std::vector<std::pair<double, double>> body(const Contour &c)
{
    std::vector<std::pair<double, double>> out;
    for (const auto &p : c.points) {
        out.emplace_back(p.x, p.y);
    }
    return out;
}

using Body = std::vector<std::pair<double, double>>;

TEST(Fallback, PartFromDims)
{
    Part p = fallback::part_from_dims("HEA140", 1000, 133, 140);
    EXPECT_EQ(p.header.type_code, "I");
    EXPECT_EQ(p.header.quantity, 1);
    EXPECT_EQ(p.header.angles, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(p.warnings.empty());
    ASSERT_EQ(p.contours.size(), 3u);
    EXPECT_EQ(p.contours[0].face, "o");
    EXPECT_EQ(p.contours[1].face, "v");
    EXPECT_EQ(p.contours[2].face, "u");
    EXPECT_EQ(body(p.contours[0]), (Body{{0, 0}, {1000, 0}, {1000, 140}, {0, 140}, {0, 0}}));
    EXPECT_EQ(body(p.contours[1]), (Body{{0, 0}, {1000, 0}, {1000, 133}, {0, 133}, {0, 0}}));
    EXPECT_EQ(p.contours[1].kind, "AK");

    p = fallback::part_from_dims("HEA140", 1000, 133, 140, {30, 0});
    EXPECT_EQ(p.header.angles, (std::array<double, 4>{30, 0, 0, 0}));
    EXPECT_NEAR(p.contours[1].points[3].x, -76.788, 1e-3);
    EXPECT_EQ(p.contours[1].points[2].x, 1000.0);
    EXPECT_EQ(body(p.contours[0]), (Body{{0, 0}, {1000, 0}, {1000, 140}, {0, 140}, {0, 0}}));

    p = fallback::part_from_dims("HEA140", 1000, 133, 140, {0, 0, -15, 0});
    EXPECT_NEAR(p.contours[0].points[3].x, 37.513, 1e-3);
    EXPECT_NEAR(p.contours[2].points[3].x, 37.513, 1e-3);
    EXPECT_EQ(p.contours[1].points[3].x, 0.0);

    p = fallback::part_from_dims("HEA140", 1000, 133, 0);
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_EQ(p.contours[0].face, "v");

    p = fallback::part_from_dims("IPE200", 50, 200, 100, {45, 45, 0, 0});
    EXPECT_EQ(body(p.contours[1]), (Body{{0, 0}, {50, 0}, {0, 200}, {-50, 200}, {0, 0}}));

    p = fallback::part_from_dims("CHS48.3x3", 2000, 48.3, 48.3, {30, 30, 0, 0});
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_NEAR(p.contours[0].y_max(), 151.739, 1e-3);
    EXPECT_EQ(p.contours[0].x_min(), 0.0);
    EXPECT_EQ(p.contours[0].x_max(), 2000.0);
    EXPECT_EQ(p.header.angles, (std::array<double, 4>{30, 30, 0, 0}));

    p = fallback::part_from_dims("FL100x10", 300, 100, 10, {20, 20, 20, 20});
    EXPECT_EQ(p.header.type_code, "B");
    ASSERT_EQ(p.contours.size(), 2u);
    EXPECT_EQ(p.contours[1].face, "h");
    EXPECT_EQ(body(p.contours[1]), (Body{{0, 0}, {300, 0}, {300, 100}, {0, 100}, {0, 0}}));

    p = fallback::part_from_dims("HEA140", 1000, 133, 140, {1, 2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(p.header.angles, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(p.header.quantity, 1);
    EXPECT_EQ(fallback::part_from_dims("HEA140", 1000, 133, 140, {}, 2.7).header.quantity, 2);
    EXPECT_EQ(fallback::part_from_dims("  HEA140 ", 1000, 133, 140).header.profile_name, "  HEA140 ");
}

TEST(Fallback, UnknownDimensions)
{
    const std::tuple<double, double, QStringList> pripady[] = {
        {0, 133, {"Fallback: dlzka dielu neznama"}},
        {500, 0, {"Fallback: rozmery profilu nenajdene"}},
        {0, 0, {"Fallback: dlzka dielu neznama"}},
        {-5, 133, {"Fallback: dlzka dielu neznama"}},
        {std::nan(""), 133, {"Fallback: dlzka dielu neznama"}},
    };
    for (const auto &[L, h, w] : pripady) {
        const Part p = fallback::part_from_dims("HEA140", L, h, 140);
        EXPECT_EQ(p.warning_texts(), w);
        EXPECT_TRUE(p.contours.empty());
        const Part r = fallback::part_simple_rect("HEA140", L, h);
        EXPECT_EQ(r.warning_texts(), w);
        EXPECT_TRUE(r.contours.empty());
    }
}

TEST(Fallback, SimpleRect)
{
    const Part p = fallback::part_simple_rect("HEA140", 1000, 133);
    EXPECT_EQ(p.header.type_code, "SO");
    EXPECT_EQ(p.header.width, 0.0);
    EXPECT_EQ(p.header.angles, (std::array<double, 4>{0, 0, 0, 0}));
    ASSERT_EQ(p.contours.size(), 1u);
    EXPECT_EQ(p.contours[0].face, "v");
    EXPECT_EQ(body(p.contours[0]), (Body{{0, 0}, {1000, 0}, {1000, 133}, {0, 133}, {0, 0}}));
}

} // namespace
