// The HiCAD reader's small helpers: aligned views, flange confirmation by the
// side views, real x of a drawn x, and the drawn side of U and L parts.
#include "../common/pohlad/pomocne.h"
#include "readers/hicad/dxf_diery_hicad.h"

#include <gtest/gtest.h>

using namespace dxf_diery;
using namespace test_pohlad;

namespace {

// A view 0..L by 0..H on LE_ALL plus the given lines; breaks and stretches
// set by hand.
std::shared_ptr<Pohlad_> pohlad(double L, double H, std::vector<Prvok> e = {}, std::vector<double> zlomy = {},
                                const QString &view = QStringLiteral("1"))
{
    PamatBlokov d;
    std::vector<Prvok> v = obdlznik(0, 0, L, H, QStringLiteral("LE_ALL"));
    v.insert(v.end(), e.begin(), e.end());
    d.pridaj(QStringLiteral("_ANS0001_"), v);
    auto p = std::make_shared<Pohlad_>(d, zaznam(view), QStringLiteral("_ANS0001_"));
    p->zlomy = zlomy;
    if (!zlomy.empty()) {
        p->useky.clear();
        std::vector<double> h{p->x0};
        h.insert(h.end(), zlomy.begin(), zlomy.end());
        h.push_back(p->x1);
        for (std::size_t k = 0; k + 1 < h.size(); k += 2)
            p->useky.push_back({h[k], h[k + 1]});
    }
    return p;
}

PosunyUsekov posuny(std::vector<std::optional<double>> v)
{
    return v;
}

} // namespace

TEST(HicadPomocne, Zarovnane)
{
    const auto a = pohlad(1000, 100);
    EXPECT_TRUE(zarovnane(*a, *pohlad(1000, 50)));
    const auto b = pohlad(1000, 100);
    b->x1 = 1000.5;
    EXPECT_FALSE(zarovnane(*a, *b)); // ends exactly 0.5 apart
    b->x1 = 1000.4;
    EXPECT_TRUE(zarovnane(*a, *b));
    const auto z1 = pohlad(1000, 100, {}, {300, 350});
    const auto z2 = pohlad(1000, 100, {}, {300.4, 350.4});
    EXPECT_TRUE(zarovnane(*z1, *z2));
    const auto z3 = pohlad(1000, 100, {}, {300, 350, 600, 650});
    EXPECT_FALSE(zarovnane(*z1, *z3)); // one break against two
}

TEST(HicadPomocne, RealneX)
{
    const auto p = pohlad(1000, 100, {}, {300, 350});
    const PosunyUsekov ps = posuny({0.0, 934.5});
    struct Pripad
    {
        double cx;
        bool cele;
        std::optional<double> caka;
    };
    const Pripad pripady[] = {
        {300.5, false, 300.5},        // 0.5 beyond the first stretch's end: still the first
        {325.0, false, std::nullopt}, // the middle of a gap wider than 1.2
        {350.0 + 0.25, false, 1284.8}, {300.0, true, 300.0},
        {400.0, true, 1334.0},   // 1334.5 to the even whole millimetre
        {401.0, true, 1336.0},   // 1335.5
        {400.25, false, 1334.8}, // 1334.75
    };
    for (const Pripad &c : pripady)
        EXPECT_EQ(realne_x(c.cx, *p, ps, c.cele), c.caka) << c.cx;
    // a stretch without a shift
    EXPECT_EQ(realne_x(400, *p, posuny({0.0, std::nullopt}), false), std::nullopt);
    EXPECT_EQ(realne_x(100, *p, std::nullopt, false), std::nullopt);
}

TEST(HicadPomocne, VPasnici)
{
    const auto pf = pohlad(1000, 100); // the flange view with the hole
    // no side view at all
    EXPECT_FALSE(v_pasnici({}, QStringLiteral("o"), 500, 500, 22, *pf));

    BocnyPohlad b;
    b.p = pohlad(1000, 200);
    b.posuny = posuny({0.0});
    b.zn_o = {489.0, 511.0};
    const std::vector<BocnyPohlad> bocne{b};
    EXPECT_TRUE(v_pasnici(bocne, QStringLiteral("o"), 500, 500, 22, *pf));
    EXPECT_FALSE(v_pasnici(bocne, QStringLiteral("u"), 500, 500, 22, *pf));
    EXPECT_TRUE(v_pasnici(bocne, QStringLiteral("o"), 501, 501, 22, *pf));        // marks exactly 1.0 off
    EXPECT_FALSE(v_pasnici(bocne, QStringLiteral("o"), 501.01, 501.01, 22, *pf)); // 1.01 off
    // marks at one edge only
    BocnyPohlad jedna = b;
    jedna.zn_o = {489.0};
    EXPECT_FALSE(v_pasnici({jedna}, QStringLiteral("o"), 500, 500, 22, *pf));
    // a 2 mm hole: one mark at its centre serves both edges
    BocnyPohlad stred = b;
    stred.zn_o = {500.0};
    EXPECT_TRUE(v_pasnici({stred}, QStringLiteral("o"), 500, 500, 2, *pf));

    // a side view not aligned with the hole's view goes through real x
    BocnyPohlad ine = b;
    ine.p = pohlad(1000, 200, {}, {300, 350});
    ine.posuny = posuny({0.0, 1000.0});
    ine.zn_o = {389.0, 411.0}; // real 1389 and 1411
    EXPECT_TRUE(v_pasnici({ine}, QStringLiteral("o"), 0, 1400, 22, *pf));
    EXPECT_FALSE(v_pasnici({ine}, QStringLiteral("o"), 400, 400, 22, *pf));
    ine.posuny = std::nullopt; // ignored without a shift list, whatever its drawn marks say
    EXPECT_FALSE(v_pasnici({ine}, QStringLiteral("o"), 400, 400, 22, *pf));
    ine.posuny = posuny({0.0, std::nullopt}); // marks in a stretch without shift
    EXPECT_FALSE(v_pasnici({ine}, QStringLiteral("o"), 0, 1400, 22, *pf));
}

namespace {

PouzitelnyPohlad pp(const std::shared_ptr<Pohlad_> &p, const dxf_diely::Pohlad &vw, const QString &plocha,
                    std::optional<QString> ref)
{
    return PouzitelnyPohlad{&vw, p, plocha, std::move(ref), std::nullopt, 0.0};
}

// U160-like front view 0..1000 by 0..160 with lines at the given heights.
std::shared_ptr<Pohlad_> predny(std::vector<std::pair<double, bool>> ciary, double H = 160.0)
{
    std::vector<Prvok> e;
    for (const auto &[y, skryta] : ciary)
        e.push_back(L(0, y, 1000, y, skryta ? QStringLiteral("LE_HIDDEN") : QStringLiteral("LE_ALL")));
    return pohlad(1000, H, e);
}

dxf_diely::Pohlad vw(const QString &view, double y0, double y1)
{
    dxf_diely::Pohlad v = zaznam(view);
    v.bbox = {0.0, y0, 1000.0, y1};
    return v;
}

} // namespace

TEST(HicadPomocne, StranaU)
{
    const dxf_diely::Pohlad v1 = vw(QStringLiteral("1"), 0, 160), v2 = vw(QStringLiteral("2"), -105, -40),
                            v3 = vw(QStringLiteral("3"), 200, 265), v4 = vw(QStringLiteral("4"), 100, 165);
    const auto nic = predny({});
    // no section of its own: I, M, B; no web view
    for (const char *kod : {"I", "M", "B"})
        EXPECT_EQ(_strana_hicad(QString::fromLatin1(kod), {pp(nic, v1, "v", "dole")}, 10.5, 7.5),
                  std::nullopt);
    EXPECT_EQ(_strana_hicad("U", {pp(nic, v1, "p", "dole")}, 10.5, 7.5), std::nullopt);

    // no sign at all
    auto s = _strana_hicad("U", {pp(nic, v1, "v", "dole")}, 10.5, 7.5);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->znaky.isEmpty());
    EXPECT_EQ(s->od_chrbta, std::nullopt);
    EXPECT_FALSE(s->rozpor);

    // lines exactly at 0.5 and tf + 3.0 lie outside the open band
    s = _strana_hicad("U", {pp(predny({{0.5, true}, {13.5, true}}), v1, "v", "dole")}, 10.5, 7.5);
    EXPECT_TRUE(s->znaky.isEmpty());

    // two hidden and two solid inner faces: a tie reads as the open side
    s = _strana_hicad(
        "U", {pp(predny({{10.5, true}, {12.0, false}, {149.5, true}, {148.0, false}}), v1, "v", "dole")},
        10.5, 7.5);
    EXPECT_EQ(s->znaky.value("čelný pohľad").toString(), QStringLiteral("otvorená"));
    EXPECT_EQ(s->od_chrbta, std::optional<bool>(false));

    // a solid and a hidden line at one height count once, as hidden
    s = _strana_hicad("U", {pp(predny({{10.5, true}, {10.5, false}}), v1, "v", "dole")}, 10.5, 7.5);
    EXPECT_EQ(s->znaky.value("čelný pohľad").toString(), QStringLiteral("chrbát"));

    // flange views below and above the front view; one beside it says nothing
    const auto fl = pohlad(1000, 65);
    s = _strana_hicad(
        "U",
        {pp(nic, v1, "v", "dole"), pp(fl, v2, "p", "hore"), pp(fl, v3, "p", "dole"), pp(fl, v4, "p", "hore")},
        10.5, 7.5);
    EXPECT_EQ(s->znaky.size(), 2);
    EXPECT_EQ(s->znaky.value("pohľad 2 pod").toString(), QStringLiteral("otvorená"));
    EXPECT_EQ(s->znaky.value("pohľad 3 nad").toString(), QStringLiteral("otvorená"));
    EXPECT_EQ(s->od_chrbta, std::optional<bool>(false));

    // the front view's own sign against a flange view's sign
    s = _strana_hicad("U", {pp(predny({{10.5, true}}), v1, "v", "dole"), pp(fl, v2, "p", "hore")}, 10.5, 7.5);
    EXPECT_EQ(s->od_chrbta, std::nullopt);
    EXPECT_TRUE(s->rozpor);

    // only flange-view signs, all from the back
    s = _strana_hicad("U", {pp(nic, v1, "v", "dole"), pp(fl, v2, "p", "dole")}, 10.5, 7.5);
    EXPECT_FALSE(s->znaky.contains("čelný pohľad"));
    EXPECT_EQ(s->od_chrbta, std::optional<bool>(true));
    EXPECT_FALSE(s->rozpor);
}

TEST(HicadPomocne, StranaL)
{
    const dxf_diely::Pohlad v1 = vw(QStringLiteral("1"), 0, 80);
    struct Pripad
    {
        QString pata;
        bool skryta;
        bool zrkadlit;
        QString rameno;
    };
    const Pripad pripady[] = {
        {"dole", false, false, "k pozorovateľovi"},
        {"dole", true, true, "od pozorovateľa"},
        {"hore", false, true, "k pozorovateľovi"},
        {"hore", true, false, "od pozorovateľa"},
    };
    for (const Pripad &c : pripady) {
        const double y = c.pata == QLatin1String("dole") ? 8.0 : 72.0;
        const auto s = _strana_hicad("L", {pp(predny({{y, c.skryta}}, 80), v1, "v", c.pata)}, 8.0, 8.0);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->zrkadlit_x, std::optional<bool>(c.zrkadlit)) << c.pata.toStdString() << c.skryta;
        EXPECT_EQ(s->znaky.value("rameno").toString(), c.rameno);
        EXPECT_EQ(s->znaky.value("päta").toString(), c.pata);
        EXPECT_FALSE(s->rozpor);
    }
    // one solid and one hidden line in the band: towards the viewer
    auto s = _strana_hicad("L", {pp(predny({{8.0, false}, {8.3, true}}, 80), v1, "v", "dole")}, 8.0, 0.0);
    EXPECT_EQ(s->rameno, std::optional<QString>(QStringLiteral("k pozorovateľovi")));
    // no line in the band: the heel only
    s = _strana_hicad("L", {pp(predny({}, 80), v1, "v", "dole")}, 8.0, 123.0);
    EXPECT_EQ(s->znaky.size(), 1);
    EXPECT_EQ(s->zrkadlit_x, std::nullopt);
    // a front view without heel edge
    EXPECT_EQ(_strana_hicad("L", {pp(predny({}, 80), v1, "v", std::nullopt)}, 8.0, 8.0), std::nullopt);
}

TEST(HicadPomocne, NepopisanyPohladPodPopisom)
{
    const dxf_diely::Pohlad lab = vw(QStringLiteral("1"), 0, 200); // x 0..1000
    struct Pripad
    {
        double x0, x1, y_hore;
        bool patri;
    };
    const Pripad pripady[] = {
        {0, 1000, -40, true},                            // 40 below
        {0, 1000, 0.9, true},                            // its top 0.9 above the label view's bottom edge
        {0, 1000, 1.0, false},                           // exactly 1.0 above
        {0, 1000, -399.9, true}, {0, 1000, -400, false}, // exactly 400 below
        {500, 1500, -40, false},                         // exactly half of its width under the label view
        {499, 1499, -40, true},
    };
    for (const Pripad &c : pripady) {
        dxf_diely::Pohlad v = zaznam(QStringLiteral("2"));
        v.bbox = {c.x0, c.y_hore - 100, c.x1, c.y_hore};
        EXPECT_EQ(detail::patri_k_popisu(v, lab), c.patri) << c.x0 << " " << c.y_hore;
    }
}
