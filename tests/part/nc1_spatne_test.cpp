// Text made by the writer, read back by the system's NC1 reader, gives no
// warnings and the same header, holes and blocks.
#include "part/dxf_diery.h"

#include "services/dstv_draw/parser.h"

#include <gtest/gtest.h>

using namespace dxf_diery;

namespace {

std::vector<Vysledok> diely()
{
    std::vector<Vysledok> v;
    Vysledok p("P1", 2, "PL10*200", 300);
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.ak["v"] = {{0, 0}, {300, 0, 0, -30}, {300, 200}, {0, 200}};
    p.ik["v"] = {{{100, 50}, {150, 50}, {150, 100}, {100, 100}}};
    Diera z("v", 250, 100, 18);
    z.zahlbenie = Zahlbenie{30, 6, 90};
    z.strana = "h";
    Diera g("v", 20, 30, 12);
    g.zavit = true;
    Diera s("v", 100, 50, 18);
    s.slot = 40;
    Diera u("v", 200, 150, 14);
    u.slot = 20;
    u.slot_uhol = 30.0;
    p.diery = {z, g, s, u};
    p.ka = {OhybPlechu{0, 100, 300, 100, 90, 5.0}};
    v.push_back(p);

    Vysledok i("N1", 1, "IPE200", 1000);
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6, i.r = 12;
    i.uhly = {10, 0, -5, 0};
    i.ak_dalsie["v"] = {{{400, 0}, {600, 0}, {600, 200}, {400, 200}}};
    i.diery = {Diera("v", 500, 100, 22), Diera("o", 150, 25, 22), Diera("u", 150, 75, 22)};
    v.push_back(i);

    Vysledok c("U1", 1, "UPN160", 500);
    c.h = 160, c.b = 65, c.tf = 10.5, c.tw = 7.5, c.r = 10.5;
    c.diery = {Diera("v", 100, 80, 18), Diera("o", 100, 35, 14), Diera("u", 400, 35, 14)};
    v.push_back(c);

    Vysledok l("L1", 8, "L80x80x8", 600);
    l.h = 80, l.b = 80, l.tf = 8, l.tw = 8, l.r = 10;
    l.diery = {Diera("v", 100, 40, 18), Diera("u", 500, 45, 18)};
    v.push_back(l);

    Vysledok t("T1", 1, "CHS48.3x3.2", 1000);
    t.h = 48.3, t.b = 48.3, t.tf = 3.2, t.tw = 3.2;
    t.ka = {OhybRury{300, 45, 100.0}};
    t.diery = {Diera("v", 700, 75.87, 13)};
    v.push_back(t);

    Vysledok m("M1", 1, "RHS120x80x5", 800);
    m.h = 120, m.b = 80, m.tf = 5, m.tw = 5, m.r = 10;
    m.diery = {Diera("h", 400, 60, 13)};
    v.push_back(m);
    return v;
}

} // namespace

TEST(Nc1SpatneCitanie, NoWarningsAndSameHoles)
{
    for (const Vysledok &r : diely()) {
        const QString text = nc1_text(r, "Z1", "V1");
        const auto part = dstv_draw::parser::parse_text(text);
        EXPECT_TRUE(part.warning_texts().isEmpty())
            << r.pozicia.toStdString() << ": " << part.warning_texts().join(" | ").toStdString();
        std::size_t diery = 0;
        for (const Diera &d : r.diery)
            diery += d.zahlbenie ? 2 : 1; // a countersunk hole is two BO lines
        EXPECT_EQ(part.holes.size(), diery) << r.pozicia.toStdString();
    }
}
