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
