// Number field and contour clean-up against their case lists.
#include "part/dxf_diery.h"

#include <gtest/gtest.h>

using namespace dxf_diery;

TEST(CisloPole, Cases)
{
    struct P
    {
        double v;
        int w, d;
        QString suf, ocak;
    };
    const std::vector<P> pripady{
        {-0.0, 10, 2, "", "      0.00"},
        {-0.004, 10, 2, "", "      0.00"},
        {-0.005, 10, 2, "", "     -0.01"},
        {0.125, 10, 2, "", "      0.12"}, // half to even on the binary value
        {2.675, 10, 2, "", "      2.67"}, // 2.675 is stored below the half
        {0.375, 10, 2, "", "      0.38"},
        {123456789.125, 11, 2, "", "123456789.12"}, // grows, never cut
        {1, 10, 2, "l", "      1.00l"},
        {0, 11, 2, "", "       0.00"},
        {-30.0, 11, 2, "", "     -30.00"},
        {0.0004, 10, 3, "", "     0.000"},
        {0.0005, 10, 3, "", "     0.001"},
    };
    for (const P &p : pripady)
        EXPECT_EQ(_f(p.v, p.w, p.d, p.suf), p.ocak) << p.v;
}

TEST(VycistiObrys, Cases)
{
    struct P
    {
        const char *nazov;
        Obrys vstup, ocak;
    };
    const std::vector<P> pripady{
        {"near point merged",
         {{0, 0}, {100, 0}, {100.04, 0.04}, {100, 50}, {0, 50}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {"exactly tol does not merge",
         {{0, 0}, {100, 0}, {100.03, 0.05}, {100, 50}, {0, 50}},
         {{0, 0}, {100, 0}, {100.03, 0.05}, {100, 50}, {0, 50}}},
        {"compared with the kept point",
         {{0, 0}, {10, 0}, {10.03, 0.02}, {10.06, 0.04}, {10, 50}, {0, 50}},
         {{0, 0}, {10, 0}, {10.06, 0.04}, {10, 50}, {0, 50}}},
        {"kept point takes the bevel",
         {{0, 0}, {10, 0, 0, 0}, {10.01, 0, 0, 45}, {10, 50}, {0, 50}},
         {{0, 0}, {10, 0, 0.0, 45}, {10, 50}, {0, 50}}},
        {"no merge after an arc",
         {{0, 0}, {10, 0, 5}, {10.01, 0}, {10, 50}, {0, 50}},
         {{0, 0}, {10, 0, 5}, {10.01, 0}, {10, 50}, {0, 50}}},
        {"closing point removed",
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0.02, 0.01}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {"three points stay", {{0, 0}, {100, 0}, {0.02, 0.01}}, {{0, 0}, {100, 0}, {0.02, 0.01}}},
        {"point on a straight edge",
         {{0, 0}, {50, 0.015}, {100, 0}, {100, 50}, {0, 50}},
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {"0.02 off the edge stays",
         {{0, 0}, {50, 0.02}, {100, 0}, {100, 50}, {0, 50}},
         {{0, 0}, {50, 0.02}, {100, 0}, {100, 50}, {0, 50}}},
        {"first point dropped",
         {{50, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}},
         {{100, 0}, {100, 50}, {0, 50}, {0, 0}}},
        {"bevel change keeps the point",
         {{0, 0}, {50, 0, 0, 30}, {100, 0, 0, 30}, {100, 50}, {0, 50}},
         {{0, 0}, {50, 0, 0, 30}, {100, 0, 0, 30}, {100, 50}, {0, 50}}},
        {"projection beyond the end",
         {{0, 0}, {100, 0}, {50, 0.001}, {100, 50}, {0, 50}},
         {{0, 0}, {100, 0}, {50, 0.001}, {100, 50}, {0, 50}}},
        {"empty", {}, {}},
        {"two near points", {{1, 2}, {1.01, 2.01}}, {{1, 2}}},
    };
    for (const P &p : pripady) {
        const Obrys kopia = p.vstup;
        EXPECT_EQ(_vycisti_obrys(p.vstup), p.ocak) << p.nazov;
        EXPECT_EQ(p.vstup, kopia) << p.nazov << ": input changed";
    }
}
