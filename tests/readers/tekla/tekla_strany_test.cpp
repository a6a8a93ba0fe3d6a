#include "readers/tekla/tekla_strany.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

using namespace tekla_dxf;
using tekla_test::Stavba;

namespace {

// A usable view of the engine's list at scale 10 (drawn units are cm).
PouzityPohlad pohlad(const Stavba &s, const QString &plocha, std::optional<QString> ref)
{
    PouzityPohlad e;
    e.tv = s.ptr();
    e.p = std::make_shared<Pohlad11>(s.ptr(), 10.0);
    e.plocha = plocha;
    e.ref = std::move(ref);
    return e;
}

} // namespace

TEST(StranaPohladu, ChannelFromLineTypesAndFlangeViews)
{
    // UPE200-like: H 200 (drawn 20), tf 11 (1.1 drawn); flange view 8 high below or above
    struct Pripad
    {
        const char *nazov;
        QString typ_pasnic;                          // line type of the inner flange edges; "-" none
        std::optional<std::pair<bool, QString>> pas; // flange view: below?, its ref
        std::optional<bool> od_chrbta;
        bool rozpor;
    };
    const QString H = tekla_test::SKRYTA;
    const std::vector<Pripad> pripady{
        {"full inner edges: open side", QString(), std::nullopt, false, false},
        {"hidden inner edges: back", H, std::nullopt, true, false},
        {"flange view below, web line at its top edge: open side", QStringLiteral("-"),
         std::make_pair(true, QStringLiteral("hore")), false, false},
        {"flange view above, web line at its top edge: back", QStringLiteral("-"),
         std::make_pair(false, QStringLiteral("hore")), true, false},
        {"front view and flange view disagree", H, std::make_pair(true, QStringLiteral("hore")), std::nullopt,
         true},
        {"no sign at all", QStringLiteral("-"), std::nullopt, std::nullopt, false},
    };
    for (const Pripad &p : pripady) {
        Stavba cel(QStringLiteral("1"));
        cel.obdlznik(0, 0, 100, 20);
        if (p.typ_pasnic != QLatin1String("-"))
            cel.ciara(0, 1.1, 100, 1.1, p.typ_pasnic).ciara(0, 18.9, 100, 18.9, p.typ_pasnic);
        std::vector<PouzityPohlad> pp{pohlad(cel, QStringLiteral("v"), QStringLiteral("dole"))};
        if (p.pas) {
            Stavba pas(QStringLiteral("2"));
            const double y0 = p.pas->first ? -20.0 : 30.0;
            pas.obdlznik(0, y0, 100, y0 + 8);
            pp.push_back(pohlad(pas, QStringLiteral("p"), p.pas->second));
        }
        const auto s = _strana_pohladu(QStringLiteral("U"), pp, 11.0, 6.0);
        ASSERT_TRUE(s.has_value()) << p.nazov;
        EXPECT_EQ(s->od_chrbta, p.od_chrbta) << p.nazov;
        EXPECT_EQ(s->rozpor, p.rozpor) << p.nazov;
    }
    Stavba cel(QStringLiteral("1"));
    cel.obdlznik(0, 0, 100, 20);
    EXPECT_FALSE(_strana_pohladu(QStringLiteral("I"),
                                 {pohlad(cel, QStringLiteral("v"), QStringLiteral("dole"))}, 11, 6));
    EXPECT_FALSE(_strana_pohladu(QStringLiteral("U"),
                                 {pohlad(cel, QStringLiteral("p"), QStringLiteral("dole"))}, 11, 6));
}

TEST(StranaPohladu, AngleHeelAndOtherLeg)
{
    // L100x10: leg view 100 high (drawn 10), thickness line 1 drawn from the heel edge
    struct Pripad
    {
        const char *nazov;
        QString ref;
        std::vector<std::pair<double, QString>> ciary; // drawn heights and line types
        std::optional<bool> zrkadlit_x;
        std::optional<QString> rameno;
    };
    const QString H = tekla_test::SKRYTA;
    const std::vector<Pripad> pripady{
        {"heel down, leg towards the viewer",
         QStringLiteral("dole"),
         {{1.0, {}}},
         false,
         QStringLiteral("k pozorovateľovi")},
        {"heel up, leg towards the viewer",
         QStringLiteral("hore"),
         {{9.0, {}}},
         true,
         QStringLiteral("k pozorovateľovi")},
        {"heel down, leg away", QStringLiteral("dole"), {{1.0, H}}, true, QStringLiteral("od pozorovateľa")},
        {"one full and one hidden: towards",
         QStringLiteral("dole"),
         {{1.0, {}}, {1.0, H}},
         false,
         QStringLiteral("k pozorovateľovi")},
        {"no line near the thickness line", QStringLiteral("dole"), {{1.07, {}}}, std::nullopt, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        Stavba s(QStringLiteral("1"));
        s.obdlznik(0, 0, 150, 10);
        for (const auto &[y, typ] : p.ciary)
            s.ciara(0, y, 150, y, typ);
        const auto st =
            _strana_pohladu(QStringLiteral("L"), {pohlad(s, QStringLiteral("v"), p.ref)}, 10.0, 10.0);
        ASSERT_TRUE(st.has_value()) << p.nazov;
        EXPECT_EQ(st->pata, p.ref) << p.nazov;
        EXPECT_EQ(st->zrkadlit_x, p.zrkadlit_x) << p.nazov;
        EXPECT_EQ(st->rameno, p.rameno) << p.nazov;
    }
    Stavba s(QStringLiteral("1"));
    s.obdlznik(0, 0, 150, 10);
    EXPECT_FALSE(
        _strana_pohladu(QStringLiteral("L"), {pohlad(s, QStringLiteral("v"), std::nullopt)}, 10.0, 10.0));
}
