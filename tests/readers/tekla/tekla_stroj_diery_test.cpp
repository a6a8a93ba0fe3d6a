#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_stroj_diery.h"

#include "pomocne.h"
#include "stavba.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tekla_dxf;
using dxf_diery::Diera;
using dxf_diery::Vysledok;
using tekla_test::Stavba;

namespace {
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

Vysledok profil(const char *kod, double b = 200.0)
{
    Vysledok r;
    r.kod = QString::fromLatin1(kod);
    r.b = b;
    r.tf = 10.0;
    r.tw = 6.0;
    return r;
}

bool ma_dieru(const Vysledok &r, const char *f, double x, double y, double d)
{
    return std::any_of(r.diery.begin(), r.diery.end(), [&](const Diera &q) {
        return q.plocha == QLatin1String(f) && std::abs(q.x - x) < 1e-9 && std::abs(q.y - y) < 1e-9 &&
               std::abs(q.d - d) < 1e-9;
    });
}
} // namespace

TEST(TeklaPriemerZHran, SymmetricPairNearestTheEstimate)
{
    struct Pripad
    {
        const char *co;
        std::vector<double> hrany;
        double xr, odhad;
        std::optional<double> d;
    };
    const Pripad pripady[] = {
        {"empty", {}, 100, 12, std::nullopt},
        {"one edge", {94}, 100, 12, std::nullopt},
        {"too narrow and too wide", {99.1, 100.9, 169}, 100, 12, std::nullopt},
        {"width 2.0 qualifies", {99, 101}, 100, 2, 2.0},
        {"width 60.0 qualifies", {70, 130}, 100, 60, 60.0},
        {"middle exactly 1.0 off", {95, 107}, 100, 12, 12.0},
        {"nearer middle wins within one whole mm", {93, 94.2, 106.2, 107}, 100, 12.5, 12.0},
        {"12.0 beats 14.0 for 12.5", {93, 94, 106, 107}, 100, 12.5, 12.0},
        {"12.3 gives 12.5", {93.85, 106.15}, 100, 12, 12.5},
        {"12.2 gives 12.0", {93.9, 106.1}, 100, 12, 12.0},
        {"12.75 gives 13.0", {93.625, 106.375}, 100, 12, 13.0},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(_priemer_z_hran(p.hrany, p.xr, p.odhad), p.d) << p.co;
    }
}

TEST(TeklaPasniceZboku, HolesFromTheFlangeRows)
{
    // top flange with rows at 45 and 155 elsewhere: two holes per open position
    Vysledok r = profil("I");
    r.diery = {Diera(u("o"), 1000, 45, 22), Diera(u("o"), 1000, 155, 22), Diera(u("o"), 2000, 45, 18),
               Diera(u("o"), 2000, 155, 18)};
    const std::vector<double> hrany{141, 159, 446, 449.5};
    const auto ostali = _dopln_i_podla_pasnice(r, u("o"), {150, 448, 1001.2}, hrany);
    EXPECT_EQ(ostali, (std::vector<double>{1001.2})); // a hole stands 1.2 mm away
    EXPECT_TRUE(ma_dieru(r, "o", 150, 45, 18) && ma_dieru(r, "o", 150, 155, 18));
    // edges 3.5 apart: the median diameter of the flange's holes (upper middle: 22)
    EXPECT_TRUE(ma_dieru(r, "o", 448, 45, 22) && ma_dieru(r, "o", 448, 155, 22));
    EXPECT_EQ(r.varovania, QStringList{u("diery hornej pásnice (x≈150, 448) len v bočnom pohľade — x z kresby, y 45 / "
                                         "155 ako ostatné diery pásnice (výkres y neudáva) — overiť")});

    // no holes on the flange: the other flange's rows when symmetric to the web within 1.0
    for (const auto &[y2, n] : {std::pair{159.0, 2u}, std::pair{158.0, 0u}}) {
        Vysledok q = profil("I");
        q.diery = {Diera(u("u"), 500, 40, 18), Diera(u("u"), 500, y2, 18)};
        const auto o = _dopln_i_podla_pasnice(q, u("o"), {300}, {291, 309});
        EXPECT_EQ(q.diery.size() - 2, n) << y2;
        EXPECT_EQ(o.empty(), n > 0) << y2;
    }
    // three rows: nothing
    Vysledok t = profil("I");
    t.diery = {Diera(u("o"), 0, 30, 18), Diera(u("o"), 0, 100, 18), Diera(u("o"), 0, 170, 18)};
    EXPECT_EQ(_dopln_i_podla_pasnice(t, u("o"), {300}, {291, 309}), std::vector<double>{300});
    EXPECT_TRUE(t.varovania.isEmpty());
}

TEST(TeklaPasniceZboku, HolesAtTheMiddleOfAChannelFlange)
{
    struct Pripad
    {
        std::vector<double> hrany;
        double c;
        std::optional<double> d;
    };
    const Pripad pripady[] = {
        {{95.0, 113.0}, 104.0, 18.0}, {{102.15, 105.85}, 104.0, std::nullopt}, {{95.0, 114.4}, 104.0, std::nullopt},
        {{102.1, 105.9}, 104.0, 4.0}, {{81.4, 126.6}, 104.0, 45.0},          {{81.35, 126.65}, 104.0, std::nullopt},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = profil("U", 75.0);
        const auto o = _dopln_u_stred(r, u("u"), {p.c}, p.hrany);
        EXPECT_EQ(o.empty(), p.d.has_value()) << p.hrany[0];
        if (p.d) {
            ASSERT_EQ(r.diery.size(), 1u);
            EXPECT_TRUE(ma_dieru(r, "u", 104, 37.5, *p.d)) << p.hrany[0];
            EXPECT_EQ(r.varovania, QStringList{u("diery spodnej pásnice (x≈104) len v bočnom pohľade — y naprieč "
                                                 "pásnicou výkres neudáva, zapísané v strede pásnice 37.5 mm — overiť")});
        }
    }
    // seven positions: the sentence lists six
    Vysledok r = profil("U", 75.0);
    std::vector<double> c, h;
    for (int i = 0; i < 7; ++i) {
        c.push_back(100.0 * (i + 1));
        h.insert(h.end(), {100.0 * (i + 1) - 9, 100.0 * (i + 1) + 9});
    }
    EXPECT_TRUE(_dopln_u_stred(r, u("o"), c, h).empty());
    EXPECT_EQ(r.diery.size(), 7u);
    EXPECT_TRUE(r.varovania[0].contains(u("(x≈100, 200, 300, 400, 500, 600) len")));
}

TEST(TeklaPasniceZboku, HolesFromAPitchNote)
{
    // a web view 3000 x 200 mm at 1:10, top flange band from 190 mm up
    auto pohlad = [](const char *text, double ax, double ay) {
        Stavba s(u("1"));
        s.nosnik(0, 0, 300, 20, 1);
        auto tv = s.ptr();
        tv->znacky_dier_geo.push_back({u(text), ax, ay});
        auto p = std::make_shared<Pohlad11>(tv, 10.0);
        return PouzityPohlad{0, tv, p, u("v"), std::nullopt, std::nullopt, 0.0};
    };
    struct Pripad
    {
        const char *co;
        const char *text;
        double ax, ay;
        std::vector<double> chyba, zostane;
        std::size_t diery;
    };
    const Pripad pripady[] = {
        {"note at a hole of the top band", "4 x f 18 w=80", 15, 19.5, {150, 450}, {}, 4},
        {"three positions for four holes", "4 x f 18 w=80", 15, 19.5, {150, 450, 600}, {150, 450, 600}, 0},
        {"leader 2 mm off every position", "4 x f 18 w=80", 15.2, 19.5, {150, 450}, {150, 450}, 0},
        {"position farther than 500", "4 x f 18 w=80", 15, 19.5, {150, 450, 1200}, {1200}, 4},
        {"no blank before w", "4 x f 18w=80", 15, 19.5, {150, 450}, {150, 450}, 0},
        {"leader in the bottom band", "4 x f 18 w=80", 15, 0.5, {150, 450}, {150, 450}, 0},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = profil("I");
        const auto o = _dopln_z_roztece(r, {pohlad(p.text, p.ax, p.ay)}, u("o"), p.chyba);
        EXPECT_EQ(o, p.zostane) << p.co;
        ASSERT_EQ(r.diery.size(), p.diery) << p.co;
        if (p.diery) {
            EXPECT_TRUE(ma_dieru(r, "o", 150, 60, 18) && ma_dieru(r, "o", 150, 140, 18) &&
                        ma_dieru(r, "o", 450, 60, 18) && ma_dieru(r, "o", 450, 140, 18))
                << p.co;
            EXPECT_TRUE(std::all_of(r.diery.begin(), r.diery.end(), [](const Diera &d) { return d.bez_kruhu == true; }));
            EXPECT_EQ(r.varovania, QStringList{u("4 dier Ø18 v hornej pásnici doplnených z popisu „4 x f 18 w=80“ (v "
                                                 "pohľade zhora nie sú) — overiť")})
                << p.co;
        }
    }
    Vysledok r = profil("I");
    _dopln_z_roztece(r, {pohlad("2 x f 17,5 w=90", 15, 19.5)}, u("o"), {150});
    EXPECT_TRUE(ma_dieru(r, "o", 150, 55, 17.5) && ma_dieru(r, "o", 150, 145, 17.5));
}

TEST(TeklaKrizJakla, CrossInTheFrontViewOfAHollowSection)
{
    auto pohlad = [](const char *plocha) {
        Stavba s(u("1"));
        s.obdlznik(0, 0, 100, 20);
        auto p = std::make_shared<Pohlad11>(s.ptr(), 10.0);
        return PouzityPohlad{0, s.ptr(), p, u(plocha), std::nullopt, std::nullopt, 0.0};
    };
    // without a view onto the top or bottom wall: a back-wall hole, the warning once
    {
        Vysledok r = profil("M");
        std::vector<TPohladPtr> vs;
        Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        st.pp = {pohlad("f")};
        kriz_v_celnom_pohlade(st, st.pp[0], 300, 50, 18);
        kriz_v_celnom_pohlade(st, st.pp[0], 600, 50, 18);
        ASSERT_EQ(r.diery.size(), 2u);
        EXPECT_TRUE(ma_dieru(r, "h", 300, 50, 18));
        EXPECT_EQ(st.povod_dier.size(), 2u);
        EXPECT_TRUE(st.povod_dier[0].z_krizika);
        EXPECT_EQ(r.info.size(), 2);
        EXPECT_EQ(r.info[0], u("x=300: krížik Ø18 v čelnom pohľade jäkla (iný pohľad nie je) = diera v zadnej stene h"));
        EXPECT_EQ(r.varovania, QStringList{u("jäkel: krížik Ø18 bez pohľadu zhora — diera zapísaná len v zadnej stene "
                                             "(h); či ide aj cez prednú (v), výkres nehovorí — overiť")});
    }
    // the view from above shows the front wall's edges of a Ø18 and the back wall's of a Ø22
    {
        Vysledok r = profil("M");
        std::vector<TPohladPtr> vs;
        Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        st.pp = {pohlad("f"), pohlad("p")};
        st.hrany_stien.v = {291.0, 309.0};
        st.hrany_stien.h = {289.0, 311.0, 500.0};
        kriz_v_celnom_pohlade(st, st.pp[0], 300, 50, 18);
        ASSERT_EQ(r.diery.size(), 1u); // 22 is more than 1 mm off the cross's 18
        EXPECT_TRUE(ma_dieru(r, "v", 300, 50, 18));
        EXPECT_TRUE(r.kontrola.isEmpty() && r.varovania.isEmpty());
        st.hrany_stien.h = {290.5, 309.5};
        kriz_v_celnom_pohlade(st, st.pp[0], 300, 60, 18);
        EXPECT_TRUE(ma_dieru(r, "v", 300, 60, 18) && ma_dieru(r, "h", 300, 60, 19));
    }
    // with a view onto a wall: manual work, no hole
    {
        Vysledok r = profil("M");
        std::vector<TPohladPtr> vs;
        Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        st.pp = {pohlad("f"), pohlad("p")};
        kriz_v_celnom_pohlade(st, st.pp[0], 300, 50, 18);
        EXPECT_TRUE(r.diery.empty());
        EXPECT_EQ(r.kontrola, QStringList{u("x=300: krížik Ø18 v čelnom pohľade jäkla — pohľad zhora nemá jej hrany, v "
                                            "ktorej stene je diera (predná / zadná / obe), výkres nehovorí — ručne")});
    }
}

TEST(TeklaElipsy, ArcsExplainedByFlangeHolesOrSlantedEnds)
{
    struct Pripad
    {
        const char *co;
        std::vector<Diera> diery;
        std::optional<double> sikmy_zaciatok; // reach of a slanted start end
        std::vector<ElipsaR> oblukty;
        QStringList kontrola;
    };
    auto el = [](const char *vid, std::optional<double> a, std::optional<double> b) {
        return ElipsaR{u(vid), a, b};
    };
    Diera slot(u("o"), 500, 50, 20);
    slot.slot = 30;
    const QString v1 = u("pohľad 1: oblúk (elipsa) mimo šikmého rezu — ručne");
    const Pripad pripady[] = {
        {"over a flange hole with 1 mm to spare", {Diera(u("u"), 500, 50, 20)}, {}, {el("1", 489, 511)}, {}},
        {"1.1 mm beyond the hole", {Diera(u("u"), 500, 50, 20)}, {}, {el("1", 488.9, 511)}, {v1}},
        {"slot counted towards larger x", {slot}, {}, {el("1", 489, 541)}, {}},
        {"slot not towards smaller x", {slot}, {}, {el("1", 470, 500)}, {v1}},
        {"a web hole explains nothing", {Diera(u("v"), 500, 50, 20)}, {}, {el("1", 495, 505)}, {v1}},
        {"no slanted end: only within 1 mm of the ends", {}, {}, {el("1", 0.0, 1.0), el("1", 999, 1000)}, {}},
        {"within the reach of a slanted start", {}, 80.0, {el("1", 10, 81)}, {}},
        {"beyond the reach", {}, 80.0, {el("1", 10, 81.1)}, {v1}},
        {"an end that cannot be placed", {}, 80.0, {el("1", std::nullopt, 20)}, {v1}},
        {"one message for three arcs", {}, {}, {el("1", 400, 410), el("2", 500, 510), el("3", 600, 610)}, {v1}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = profil("I");
        r.dlzka = 1000;
        r.diery = p.diery;
        std::vector<TPohladPtr> vs;
        Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        st.elipsy_r = p.oblukty;
        if (p.sikmy_zaciatok) {
            dxf_diery::Zaznam z;
            z.konce[0].typ = u("sikmy");
            z.konce[0].x_dole = 0.0;
            z.konce[0].x_hore = *p.sikmy_zaciatok;
            st.zaznamy.push_back(z);
        }
        faza_elipsy(st);
        EXPECT_EQ(r.kontrola, p.kontrola) << p.co;
    }
}

namespace {
struct Pohlad2
{
    TPohladPtr tv;
    std::shared_ptr<Pohlad11> p;
};
Pohlad2 obdlznik(double w, double h, double s, std::vector<Seg> navyse = {})
{
    Stavba b(u("2"));
    b.obdlznik(0, 0, w, h);
    auto tv = b.ptr();
    tv->segs.insert(tv->segs.end(), navyse.begin(), navyse.end());
    return {tv, std::make_shared<Pohlad11>(tv, s)};
}
} // namespace

TEST(TeklaPasyZHrany, BandsOfFacesSeenEdgeOn)
{
    const Pohlad2 v = obdlznik(200, 100, 2.0);
    using Pasy = std::vector<std::pair<double, double>>;
    struct Pripad
    {
        const char *kod, *plocha;
        std::optional<QString> ref;
        double tf, tw;
        Pasy pasy;
    };
    const Pripad pripady[] = {
        {"I", "v", std::nullopt, 10, 6, {{0, 5}, {95, 100}}},
        {"M", "f", std::nullopt, 0, 8, {{0, 4}, {96, 100}}},
        {"M", "p", std::nullopt, 0, 8, {{0, 4}, {96, 100}}},
        {"U", "p", u("hore"), 10, 6, {{97, 100}}},
        {"L", "v", u("dole"), 10, 10, {{0, 5}}},
        {"L", "v", std::nullopt, 10, 10, {}},
        {"L", "v", u("dole"), 0, 10, {}},
        {"I", "p", u("hore"), 10, 6, {}},
        {"B", "v", std::nullopt, 10, 10, {}},
        {"RO", "v", std::nullopt, 5, 5, {}},
    };
    for (const Pripad &p : pripady) {
        Vysledok r = profil(p.kod);
        r.tf = p.tf;
        r.tw = p.tw;
        std::vector<TPohladPtr> vs;
        const Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
        EXPECT_EQ(pasy_z_hrany(st, *v.p, u(p.plocha), p.ref), p.pasy) << p.kod << " " << p.plocha;
    }
}

TEST(TeklaUkazujePlochu, AViewShowsItsFaceInAStretch)
{
    Vysledok r = profil("I");
    std::vector<TPohladPtr> vs;
    const Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
    const QString V = u("v");
    struct Pripad
    {
        const char *co;
        std::vector<std::pair<double, double>> useky;
        std::vector<Seg> ciary;
        double lo, hi;
        bool ukazuje;
    };
    const std::vector<Seg> zvisla{{120, 20, 120, 30, {}}};
    const Pripad pripady[] = {
        {"pieces 1 mm apart merge", {{0, 100}, {101, 200}}, zvisla, 50, 150, true},
        {"pieces 1.01 mm apart do not", {{0, 100}, {101.01, 200}}, zvisla, 50, 150, false},
        {"tolerance at both ends", {{10, 100}}, {{50, 20, 50, 30, {}}}, 9, 101, true},
        {"horizontal line", {{0, 200}}, {{100, 20, 140, 20, {}}}, 50, 150, false},
        {"axis line", {{0, 200}}, {{120, 20, 120, 30, tekla_test::OS}}, 50, 150, false},
        {"edge inside a flange band", {{0, 200}}, {{120, 0, 120, 1.0, {}}}, 50, 150, false},
        {"edge reaching out of the band", {{0, 200}}, {{120, 0, 120, 1.1, {}}}, 50, 150, true},
        {"real x equal to lo", {{0, 200}}, {{50, 20, 50, 30, {}}}, 50, 150, true},
        {"outside the stretch", {{0, 200}}, {{160, 20, 160, 30, {}}}, 50, 150, false},
    };
    for (const Pripad &p : pripady) {
        // a web view 200 x 20 drawn at 1:1, flanges 1 thick: bands 0..1 and 19..20
        Vysledok rr = profil("I");
        rr.tf = 1.0;
        std::vector<TPohladPtr> vs2;
        const Stroj st2(rr, vs2, std::nullopt, std::nullopt, 1.0);
        Pohlad2 v = obdlznik(200, 20, 1.0, p.ciary);
        v.p->useky = p.useky;
        v.p->zlomy_k.clear();
        EXPECT_EQ(ukazuje_plochu(st2, *v.tv, *v.p, std::nullopt, V, std::nullopt, p.lo, p.hi), p.ukazuje) << p.co;
    }
    // a circle of a hole group counts through its left edge, centre or right edge
    Pohlad2 v = obdlznik(200, 20, 1.0);
    v.p->useky = {{0, 200}};
    v.tv->bolty.push_back(SkupinaDier{{{148, 10, 3, {}}}, {}, 0, {}, 1});
    EXPECT_TRUE(ukazuje_plochu(st, *v.tv, *v.p, std::nullopt, V, std::nullopt, 50, 145.5));
    EXPECT_FALSE(ukazuje_plochu(st, *v.tv, *v.p, std::nullopt, V, std::nullopt, 50, 144.5));
    // a point in a break gap (widened by 0.6) is not shown
    Pohlad2 z = obdlznik(200, 20, 1.0, {{120, 5, 120, 15, {}}});
    z.p->useky = {{0, 200}};
    z.p->zlomy_k = {119.6, 119.8};
    EXPECT_FALSE(ukazuje_plochu(st, *z.tv, *z.p, std::nullopt, V, std::nullopt, 50, 150));
}

TEST(TeklaPrvkyBezKoty, CutOutInAStretchWithoutDimension)
{
    // a web view 200 x 20 at 1:10 in three pieces; the middle one has no
    // shift and holds a web cut-out (a rectangle of lines inside the web)
    auto pohlad = [](const char *vid, double posun_tretieho) {
        Pohlad2 v = obdlznik(200, 20, 10.0,
                             {{90, 8, 110, 8, {}}, {110, 8, 110, 12, {}}, {110, 12, 90, 12, {}}, {90, 12, 90, 8, {}}});
        v.tv->vid = u(vid);
        v.p->useky = {{0, 600}, {610, 1400}, {1410, 2000}};
        v.p->zlomy_k = {60, 61, 140, 141};
        return PouzityPohlad{0, v.tv, v.p, u("v"), std::nullopt,
                             std::vector<std::optional<double>>{0.0, std::nullopt, posun_tretieho}, 0.0};
    };
    Vysledok r = profil("I");
    std::vector<TPohladPtr> vs;
    Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
    st.pp = {pohlad("1", 1000.0), pohlad("2", 1000.0)};
    faza_prvky_bez_koty(st);
    // the cut-out starts 290 mm into the piece, which begins after 600, and ends
    // 300 mm before the piece's end, which lies before 2410 (the third piece, shifted);
    // the same cut-out of the second view is not repeated
    EXPECT_EQ(r.kontrola, QStringList{u("pohľad 1: výrez v úseku bez kóty (x medzi 890 a 2110 — výkres polohu "
                                        "neudáva), ručne")});
    // a view already sent to manual work for missing dimensions adds nothing
    Vysledok r2 = profil("I");
    r2.kontrola << u("pohľad 1: šikmý rez v úseku bez kót");
    Stroj st2(r2, vs, std::nullopt, std::nullopt, 1.0);
    st2.pp = {pohlad("1", 1000.0)};
    faza_prvky_bez_koty(st2);
    EXPECT_EQ(r2.kontrola.size(), 1);
}

namespace {
std::shared_ptr<QVariantMap> poznamka(const char *druh, const char *text, bool vyslovne, std::optional<qint64> bolt,
                                      std::optional<double> M = std::nullopt)
{
    auto z = std::make_shared<QVariantMap>();
    z->insert(u("druh"), u(druh));
    z->insert(u("text"), u(text));
    z->insert(u("norma"), QVariant());
    z->insert(u("M"), M ? QVariant(*M) : QVariant());
    z->insert(u("vyslovne"), vyslovne);
    z->insert(u("bolt"), bolt ? QVariant::fromValue<qint64>(*bolt) : QVariant());
    z->insert(u("vid"), u("1"));
    return z;
}
} // namespace

TEST(TeklaZahlbeniaDielu, NotesNoHoleTookAreReportedOnce)
{
    Pohlad2 a = obdlznik(100, 20, 1.0);
    a.tv->vid = u("1");
    a.tv->bolty = {SkupinaDier{{{50, 10, 2, {}}}, {}, 0, {}, 7}, SkupinaDier{{{300, 10, 2, {}}}, {}, 0, {}, 8}};
    auto bez_odkazu = poznamka("zavit", "TAP M12", true, std::nullopt, 12.0);
    auto bez_diery = poznamka("zahlbenie", "2*M16 - DIN ISO 10642", true, 7, 16.0);
    auto naznak = poznamka("zahlbenie", "M16 DIN 7991", false, std::nullopt, 16.0);
    auto naznak2 = poznamka("zahlbenie", "M16 DIN 7991", false, std::nullopt, 16.0);
    auto mimo = poznamka("zahlbenie", "2*M16 - DIN ISO 10642", true, 8, 16.0);
    auto zavit = poznamka("zavit", "Závit M16", true, 7, 16.0);
    a.tv->zahlbenia = {bez_odkazu, bez_diery, naznak, naznak2, mimo, zavit};
    auto b = std::make_shared<TPohlad>(u("2"));
    b->zahlbenia = {bez_odkazu}; // the same record seen through another view

    Vysledok r = profil("B");
    std::vector<TPohladPtr> vs{a.tv, b};
    Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
    st.pp = {PouzityPohlad{0, a.tv, a.p, u("v"), std::nullopt, std::nullopt, 0.0}};
    st.pridaj_dieru(Diera(u("v"), 50, 10, 16));
    st.povod_dier[0].zahl = {zavit.get()};
    faza_zahlbenia(st);

    ASSERT_EQ(r.diery.size(), 1u);
    EXPECT_TRUE(r.diery[0].zavit);
    EXPECT_EQ(r.kontrola, (QStringList{u("pohľad 1: výkres označuje závit („TAP M12“), ale odkaz nesmeruje na dieru — "
                                         "ručne"),
                                       u("pohľad 1: výkres označuje zahĺbenie („2*M16 - DIN ISO 10642“), ale jeho "
                                         "diera nie je v NC1 — ručne")}));
    EXPECT_EQ(r.varovania, QStringList{u("pohľad 1: výkres spomína skrutku so zápustnou hlavou („M16 DIN 7991“) — "
                                         "zahĺbenie nekótuje, NC1 je bez zahĺbenia — overiť")});
    for (const auto &z : {bez_odkazu, bez_diery, naznak, naznak2, mimo, zavit})
        EXPECT_TRUE(z->value(u("_vyhodnotene")).toBool()) << z->value(u("text")).toString().toStdString();
}

TEST(TeklaZahlbeniaDielu, NotesSharedPerPositionAndPlateMarksWithoutAHole)
{
    Vysledok r = profil("B");
    auto a = std::make_shared<QVariantMap>(), b = std::make_shared<QVariantMap>();
    auto tv = std::make_shared<TPohlad>(u("1"));
    tv->znacky_dier = {u("4*D18"), u("2 * D 17,5"), u("2*d30"), u("1*D26")};
    std::vector<TPohladPtr> vs{tv};
    Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
    st.pridaj_dieru(Diera(u("v"), 100.4, 50, 17.5));
    st.pridaj_dieru(Diera(u("v"), 99.6, 50.3, 17.5));
    st.pridaj_dieru(Diera(u("o"), 100, 50, 17.5));
    st.povod_dier[0].zahl = {a.get()};
    st.povod_dier[1].zahl = {a.get(), b.get()};
    faza_pred_duplicitami(st);
    EXPECT_EQ(st.povod_dier[0].zahl, (std::vector<QVariantMap *>{a.get(), b.get()}));
    EXPECT_EQ(st.povod_dier[1].zahl, (std::vector<QVariantMap *>{a.get(), b.get()}));
    EXPECT_TRUE(st.povod_dier[2].zahl.empty()); // another face
    // 18 and 17.5 lie within 1.0 of the holes; d30 is no mark; 26 has no hole
    EXPECT_EQ(r.kontrola, QStringList{u("značka diery Ø26 je vo výkrese, ale diera takého priemeru sa v kresbe "
                                        "nenašla (prerušený pohľad — poloha neznáma) — doplniť ručne")});
    // a plate already sent to manual work is not checked
    Vysledok r2 = profil("B");
    r2.kontrola << u("iné");
    Stroj st2(r2, vs, std::nullopt, std::nullopt, 1.0);
    faza_pred_duplicitami(st2);
    EXPECT_EQ(r2.kontrola.size(), 1);
}

TEST(TeklaKrizeMimoDielu, BoltAxisBesideTheMaterial)
{
    // an angle leg 1000 x 100 drawn 200 x 20 at 1:5; leg thickness 10 (band 10.5)
    Pohlad2 v = obdlznik(200, 20, 5.0);
    SkupinaDier kriz_skupina;
    for (const Usecka &l : std::vector<Usecka>{{50, 6, 50, 8}, {50, 12, 50, 14}, {44, 10, 48, 10}, {52, 10, 56, 10}})
        kriz_skupina.ciary.push_back(l);
    SkupinaDier os_vedla, os_cez;
    os_vedla.ciary = {{150, 5, 150, 15}}; // 25..75 mm: beside both bands
    os_cez.ciary = {{100, 0, 100, 10}};   // 0..50 mm: through the bottom band
    v.tv->bolty = {kriz_skupina, os_vedla, os_cez};
    Vysledok r = profil("L");
    r.tf = r.tw = 10.0;
    r.info << u("diery nakreslené len krížikom (bez kružnice v žiadnom pohľade) — zapísané podľa výkresu do plochy "
                "pohľadu");
    std::vector<TPohladPtr> vs{v.tv};
    Stroj st(r, vs, std::nullopt, std::nullopt, 1.0);
    st.skrutky_bez_kruznice = true;
    st.pp = {PouzityPohlad{0, v.tv, v.p, u("v"), std::nullopt, std::nullopt, 0.0}};
    st.pridaj_dieru(Diera(u("v"), 250, 50, 18), true); // its own cross arms are no axis
    st.pridaj_dieru(Diera(u("v"), 750, 50, 18), true);
    st.pridaj_dieru(Diera(u("v"), 500, 50, 18), true);
    faza_pred_duplicitami(st);
    ASSERT_EQ(r.diery.size(), 2u);
    EXPECT_EQ(r.diery[0].x, 250.0);
    EXPECT_EQ(r.diery[1].x, 500.0);
    EXPECT_EQ(st.povod_dier.size(), 2u);
    EXPECT_EQ(r.info.size(), 2); // the cross-only sentence stays: cross holes remain
    EXPECT_EQ(r.info.last(), u("1 značiek skrutiek (krížik bez kružnice) — os skrutky v bočnom pohľade dielom "
                               "neprechádza, diera v tomto diele nie je (ako Tekla)"));

    // When no cross hole is left, the cross-only sentence goes and the views'
    // bolt marks become positions the dimension check may land on.
    Vysledok r2 = profil("L");
    r2.tf = r2.tw = 10.0;
    r2.info = r.info.mid(0, 1);
    dxf_diery::MapaPohladu so_znackami, bez_znaciek;
    so_znackami.ine[u("_skrutky")] = QVariantList{QVariant(QVariantList{150.0}), QVariant(QVariantList{10.0})};
    r2.mapa = {so_znackami, bez_znaciek};
    Stroj st2(r2, vs, std::nullopt, std::nullopt, 1.0);
    st2.skrutky_bez_kruznice = true;
    st2.pp = st.pp;
    st2.pridaj_dieru(Diera(u("v"), 750, 50, 18), true);
    st2.pridaj_dieru(Diera(u("v"), 500, 50, 18), false);
    faza_pred_duplicitami(st2);
    ASSERT_EQ(r2.diery.size(), 1u);
    EXPECT_EQ(r2.info, QStringList{u("1 značiek skrutiek (krížik bez kružnice) — os skrutky v bočnom pohľade dielom "
                                     "neprechádza, diera v tomto diele nie je (ako Tekla)")});
    EXPECT_FALSE(r2.mapa[0].ine.contains(u("_skrutky")));
    EXPECT_EQ(r2.mapa[0].ine.value(u("skrutky_x")), QVariant(QVariantList{150.0}));
    EXPECT_EQ(r2.mapa[0].ine.value(u("skrutky_y")), QVariant(QVariantList{10.0}));
    EXPECT_FALSE(r2.mapa[1].ine.contains(u("skrutky_x")));
}
