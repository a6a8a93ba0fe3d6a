#include "part/zavity.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

QStringList nazvy(const std::vector<zavity::Navrh> &n)
{
    QStringList out;
    for (const auto &x : n)
        out << x.nazov;
    return out;
}

TEST(Zavity, TabulkyVPoradiANazvyJedinecne)
{
    const QStringList kody{"M", "MF", "G", "R", "NPT", "UNC", "UNF"};
    const std::vector<std::size_t> pocty{25, 14, 11, 9, 9, 14, 10};
    ASSERT_EQ(zavity::NORMY().size(), 7u);
    ASSERT_EQ(zavity::POPIS_NORIEM().size(), 7u);
    QSet<QString> videne;
    for (std::size_t i = 0; i < 7; ++i) {
        const auto &n = zavity::NORMY()[i];
        EXPECT_EQ(n.kod, kody[int(i)]);
        EXPECT_EQ(zavity::POPIS_NORIEM()[i].kod, kody[int(i)]);
        EXPECT_EQ(n.riadky.size(), pocty[i]) << n.kod.toStdString();
        double pred = 0;
        for (const auto &r : n.riadky) {
            EXPECT_GE(r.menovity, pred) << r.nazov.toStdString();
            EXPECT_LT(r.vrtak, r.menovity) << r.nazov.toStdString();
            pred = r.menovity;
            EXPECT_FALSE(videne.contains(r.nazov)) << r.nazov.toStdString();
            videne.insert(r.nazov);
        }
    }
    // Exact designations: multiplication sign, decimal comma, plain inch mark, en dash in labels.
    EXPECT_TRUE(zavity::najdi("MF", QStringLiteral("M10\u00d71,25")));
    EXPECT_TRUE(zavity::najdi("NPT", QStringLiteral("1 1/4\" NPT")));
    EXPECT_EQ(zavity::POPIS_NORIEM()[1].popis, QStringLiteral("M\u00d7s \u2013 metrick\u00fd jemn\u00fd"));
    EXPECT_EQ(zavity::riadky("X"), nullptr);
}

TEST(Zavity, NazovZPriemeru)
{
    const struct
    {
        double d;
        bool lavy;
        const char *nazov;
    } pripady[] = {
        {16, false, "M16"},
        {16.0000004, false, "M16"},
        {16, true, "M16 LH"},
        {7, false, "M7"},
        {10, false, "M10"}, // also an M10x1,25 reads back so
        {0, true, ""},
        {-3, false, ""},
        {20.955, false, "G1/2"},
        {20.955, true, "G1/2 LH"},
        {20.97, false, "G1/2"},
        {20.98, false, "závit Ø20.98"},
        {21.336, false, "1/2\" NPT"},
        {12.7, false, "1/2\" UN"},
        {4.826, false, "#10 UN"},
        {10.5, false, "závit Ø10.5"},
        {10.5, true, "závit Ø10.5 LH"},
        {9.728, false, "G1/8"}, // R1/8 reads back as G
    };
    for (const auto &p : pripady)
        EXPECT_EQ(zavity::nazov(p.d, p.lavy), QString::fromUtf8(p.nazov)) << p.d;
}

TEST(Zavity, NavrhyPreNakreslenuDieru)
{
    const QString x = QStringLiteral("\u00d7");
    const struct
    {
        double d;
        QStringList nazvy;
    } pripady[] = {
        {8.5,
         {"M10", "M10" + x + "1", "M10" + x + "1,25", "G1/8", "R1/8", "1/8\" NPT", "3/8\"-16 UNC",
          "3/8\"-24 UNF"}},
        {8, {"M8", "M8" + x + "1", "M10", "R1/8", "3/8\"-16 UNC", "3/8\"-24 UNF"}},
        {16, {"M16", "M16" + x + "1,5", "M18", "M18" + x + "1,5", "3/4\"-10 UNC"}},
        {20.955, {"G1/2", "R1/2", "M24", "M22" + x + "1,5", "G5/8"}},
        {13, {"M14" + x + "1,5", "5/8\"-11 UNC", "9/16\"-18 UNF"}},
        {100, {}},
        {0, {}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(nazvy(zavity::navrhy(p.d)), p.nazvy) << p.d;
    const auto n = zavity::navrhy(20.955);
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n[0], (zavity::Navrh{"G", "G1/2", 20.955}));
}

TEST(Zavity, NavrhZahlbenia)
{
    const struct
    {
        double d, uhol, D, t;
    } pripady[] = {
        {6.6, 90, 12.4, 2.9}, {6.6, 120, 12.4, 1.67}, {6.6, 0, 12.4, 0},     {6.6, 180, 12.4, 0},
        {10, 90, 20, 5.0},    {3.95, 90, 7.9, 1.98},  {3.4, 90, 6.4, 1.5},   {5.05, 90, 8.4, 1.68},
        {26, 90, 48.4, 11.2}, {13.5, 90, 24.4, 5.45}, {9.7, 90, 16.4, 3.35}, {0, 90, 0, 0},
        {-2, 90, -4, 0},      {7.4, 90, 14.8, 3.7}, // just above the M6 bound
    };
    for (const auto &p : pripady) {
        const auto z = zavity::zahlbenie_navrh(p.d, p.uhol);
        EXPECT_DOUBLE_EQ(z.D, p.D) << p.d << " " << p.uhol;
        EXPECT_DOUBLE_EQ(z.t, p.t) << p.d << " " << p.uhol;
    }
    EXPECT_EQ(zavity::zahlbenie_navrh(6.6), zavity::zahlbenie_navrh(6.6, 90.0));
}

TEST(Zavity, NajdiRiadok)
{
    const auto r = zavity::najdi("MF", QStringLiteral("M10\u00d71,25"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->menovity, 10);
    EXPECT_EQ(r->vrtak, 8.8);
    EXPECT_FALSE(zavity::najdi("M", QStringLiteral("M10\u00d71,25")));
    EXPECT_FALSE(zavity::najdi("XX", "M10"));
    EXPECT_FALSE(zavity::najdi("M", "m10"));
}

} // namespace
