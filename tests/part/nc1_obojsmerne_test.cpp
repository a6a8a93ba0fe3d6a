// Every hand-built record of the writer's golden texts, written and read back
// by the system's NC1 reader: no warnings, the header as the record gives it,
// outlines, inner contours, holes (slots, threads, countersinks) and bends at
// their places, and a self-check without findings.
#include "part/dxf_diery.h"

#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "services/dstv_draw/parser.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dxf_diery;
using dstv_draw::model::Contour;
using dstv_draw::model::Hole;

namespace {

struct Pripad
{
    Vysledok r;
    QString meno;       // profile name of the header
    QString kod;        // type code of the header
    bool platny = true; // a part the self-check must pass
};

std::vector<Pripad> pripady()
{
    std::vector<Pripad> v;

    Vysledok p("P1", 2, "PL10*200", 300);
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.akost = "S235JR";
    p.uhly = {5, 0, 0, -3};
    p.ak["v"] = {{0, 0}, {300, 0, 0, -30}, {300, 200}, {0, 200}};
    p.ik["v"] = {{{100, 50}, {150, 50}, {150, 100}, {100, 100}}};
    Diera zahl_v("v", 50, 100, 18);
    zahl_v.zahlbenie = Zahlbenie{30, 6, 90};
    Diera zahl_h("v", 250, 100, 18);
    zahl_h.zahlbenie = Zahlbenie{30, 6, 90};
    zahl_h.strana = "h";
    p.diery = {Diera("v", 250, 50, 22), Diera("v", 50, 40, 22), zahl_h, zahl_v};
    v.push_back({p, "PL10x200", "B"});

    Vysledok s("S1", 1, "PL 8x150", 400);
    s.h = 150, s.b = 8, s.tf = 8, s.tw = 8;
    Diera prava("v", 20, 30, 12);
    prava.zavit = true;
    Diera lava("v", 20, 120, 16);
    lava.zavit = true;
    lava.zavit_lavy = true;
    Diera rovna("v", 100, 50, 18);
    rovna.slot = 40;
    Diera zvisla("v", 200, 100, 18);
    zvisla.slot_y = 30;
    zvisla.slot_uhol = 90.0;
    Diera sikma("v", 300, 100, 14);
    sikma.slot = 20;
    sikma.slot_uhol = 30.0;
    s.diery = {sikma, zvisla, rovna, lava, prava};
    v.push_back({s, "PL8x150", "B"});

    // Tube: angled end without a shell contour, then with one, then square ends.
    Vysledok t("T1", 4, QString::fromUtf8("Ø48,3x3,2"), 1000);
    t.h = 48.3, t.b = 48.3, t.tf = 3.2, t.tw = 3.2;
    t.uhly = {5, 0, 0, 0};
    t.ik["v"] = {{{400, 10}, {400, 30}, {450, 30}, {450, 10}}};
    t.diery = {Diera("v", 700, 75.87, 13)};
    v.push_back({t, "CHS48,3x3,2", "RO"});
    t.ak["v"] = {{0, 0}, {1000, 0}, {995.78, 151.74}, {0, 151.74}};
    v.push_back({t, "CHS48,3x3,2", "RO"});
    t.ak.clear();
    t.uhly = {0, 0, 0, 0};
    v.push_back({t, "CHS48,3x3,2", "RO"});

    Vysledok b1("B1", 1, "PL5*300", 600);
    b1.h = 300, b1.b = 5, b1.tf = 5, b1.tw = 5;
    b1.ka = {OhybPlechu{0, 100, 600, 100, 90, 5.0}, OhybPlechu{0, 200, 600, 200, -45, 0.0},
             OhybPlechu{0, 250, 600, 250, 30, std::nullopt}};
    v.push_back({b1, "PL5x300", "B"});

    Vysledok b2("B2", 1, "CHS 48.3x4", 900);
    b2.h = 48.3, b2.b = 48.3, b2.tf = 4, b2.tw = 4;
    b2.ka = {OhybRury{300, 45, 100.0}, OhybRury{500, 30, 0.0}, OhybRury{700, 90, std::nullopt}};
    v.push_back({b2, "CHS48.3x4", "RO"});

    Vysledok m(QString::fromUtf8("Č12"), 1, "PL10*100", 100);
    m.h = 100, m.b = 10, m.tf = 10, m.tw = 10;
    m.akost = QString::fromUtf8("S355J2 — Ž");
    m.zrkadlovy_k = QString::fromUtf8("Č11");
    v.push_back({m, "PL10x100", "B"});

    Vysledok k1("R1", 6, " LSP 25 ", 500);
    k1.h = 25, k1.b = 41, k1.kod = "SO";
    k1.diery = {Diera("o", 250, 22, 11)}; // face v is two 2 mm strips
    v.push_back({k1, "LSP 25", "SO"});

    Vysledok n("N1", 3, "IPE 200", 1000);
    n.h = 200, n.b = 100, n.tf = 8.5, n.tw = 5.6, n.r = 12;
    n.akost = "S355J2";
    n.uhly = {10.5, 0, 0, 2.25};
    n.ak["v"] = {{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    n.ak_dalsie["v"] = {{{400, 0}, {600, 0}, {600, 200}, {400, 200}},
                        {{700, 0}, {1000, 0}, {1000, 200}, {700, 200}}};
    n.diery = {Diera("u", 150, 75, 22), Diera("v", 500, 100, 22), Diera("o", 150, 25, 22)};
    v.push_back({n, "IPE200", "I"});

    Vysledok u("U1", 1, "U 160", 500);
    u.h = 160, u.b = 65, u.tf = 10.5, u.tw = 7.5, u.r = 10.5;
    u.diery = {Diera("u", 400, 35, 14), Diera("o", 100, 35, 14), Diera("v", 100, 80, 18)};
    v.push_back({u, "UPN160", "U"});

    Vysledok l("L1", 8, "L 80x80x8", 600);
    l.h = 80, l.b = 80, l.tf = 8, l.tw = 8, l.r = 10;
    l.ak["v"] = {{0, 0}, {600, 0}, {600, 80}, {40, 80}, {0, 40}};
    l.diery = {Diera("u", 500, 45, 18), Diera("v", 100, 40, 18)};
    v.push_back({l, "L80x80x8", "L"});

    Vysledok w("W1", 1, "U 100x50x5", 100);
    w.h = 100, w.b = 50, w.tf = 5, w.tw = 5;
    v.push_back({w, "U100x50x5", "U"});

    // A name nobody knows: code "?", faces v, o and u.
    Vysledok q("Q1", 1, "Foo 12", 100);
    q.h = 50, q.b = 20, q.tw = 2, q.tf = 2;
    q.diery = {Diera("v", 50, 25, 10)};
    v.push_back({q, "FOO12", "?"});

    Vysledok k("K1", 1, "PL10x100", 100);
    k.h = 100, k.b = 10, k.tf = 10, k.tw = 10;
    k.ik["v"] = {{{10, 10, 1}, {40, 10, 2}, {40, 40, 3}, {10, 40, 4}}};
    v.push_back({k, "PL10x100", "B"});

    Vysledok h("H1", 1, "PL10x100", 100);
    h.h = 100, h.b = 10, h.tf = 10, h.tw = 10;
    Diera zh("v", 70, 30, 9);
    zh.zahlbenie = Zahlbenie{18, 4.5, 90};
    zh.strana = "h";
    h.diery = {Diera("v", 50, 20, 10), Diera("v", 50, 20, 12), Diera("v", 50, 10, 14), Diera("h", 60, 20, 16),
               zh};
    // Holes on one spot and a plain hole on h only test the order of the lines.
    v.push_back({h, "PL10x100", "B", false});
    return v;
}

// Centre of an NC1 hole: the line gives the start of a slot.
std::pair<double, double> stred(const Hole &d)
{
    const double u = d.slot_angle * M_PI / 180.0;
    const double rx = d.slot ? d.slot_dx * std::cos(u) - d.slot_dy * std::sin(u) : 0.0;
    const double ry = d.slot ? d.slot_dx * std::sin(u) + d.slot_dy * std::cos(u) : 0.0;
    return {d.x + rx / 2, d.y + ry / 2};
}

// The read outline is the record's, closed by its first point, with the
// radius and the bevel of every edge on the point that starts it.
void porovnaj_obrys(const Contour &c, const Obrys &o)
{
    ASSERT_EQ(c.points.size(), o.size() + 1);
    for (std::size_t i = 0; i <= o.size(); ++i) {
        const Bod &b = o[i % o.size()];
        const auto &p = c.points[i];
        EXPECT_NEAR(p.x, b.x, 0.005) << i;
        EXPECT_NEAR(p.y, b.y, 0.005) << i;
        if (i < o.size()) {
            EXPECT_NEAR(p.radius, b.r.value_or(0.0), 0.005) << i;
            ASSERT_FALSE(p.extra.empty()) << i;
            EXPECT_NEAR(p.extra[0], b.uk.value_or(0.0), 0.005) << i;
        }
    }
}

// Twice the signed area of a closed outline as read.
double plocha2(const Contour &c)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
        s += c.points[i].x * c.points[i + 1].y - c.points[i + 1].x * c.points[i].y;
    return s;
}

std::vector<double> cisla_riadku(const QString &riadok)
{
    std::vector<double> v;
    for (const QString &t : riadok.split(' ', Qt::SkipEmptyParts))
        v.push_back(t.toDouble());
    return v;
}

} // namespace

TEST(Nc1Obojsmerne, GoldenRecordsReadBackUnchanged)
{
    for (const Pripad &pr : pripady()) {
        const Vysledok &r = pr.r;
        SCOPED_TRACE(r.pozicia.toStdString());
        const QString text = nc1_text(r, QString::fromUtf8("Z-17 ž"), "V-17");
        const auto P = dstv_draw::parser::parse_text(text);
        EXPECT_TRUE(P.warnings.empty()) << P.warning_texts().join(" | ").toStdString();

        // Header.
        const auto &H = P.header;
        const QString poz = samokontrola::ascii_text(r.pozicia);
        EXPECT_EQ(H.order, "Z-17 z");
        EXPECT_EQ(H.drawing, "V-17");
        EXPECT_EQ(H.phase, poz);
        EXPECT_EQ(H.piece, poz);
        EXPECT_EQ(H.grade, samokontrola::ascii_text(r.akost));
        EXPECT_EQ(H.quantity, r.pocet);
        EXPECT_EQ(H.profile_name, pr.meno);
        EXPECT_EQ(H.type_code, pr.kod);
        EXPECT_DOUBLE_EQ(H.length, r.dlzka);
        EXPECT_NEAR(H.height, r.h, 0.005);
        EXPECT_NEAR(H.width, r.b, 0.005);
        EXPECT_NEAR(H.flange_thickness, r.tf, 0.005);
        EXPECT_NEAR(H.web_thickness, r.tw, 0.005);
        EXPECT_NEAR(H.radius, r.r, 0.005);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(H.angles[i], pr.kod == "B" ? 0.0 : r.uhly[i], 0.0005) << i;

        // Outer contours: the face's own, then its further pieces, in order.
        if (!katalog(r.profil)) {
            for (const auto &[face, obrys] : r.ak) {
                std::vector<Obrys> ocak{obrys};
                if (r.ak_dalsie.count(face))
                    for (const Obrys &o : r.ak_dalsie.at(face))
                        ocak.push_back(o);
                const auto ak = P.contours_on(face, QStringLiteral("AK"));
                ASSERT_EQ(ak.size(), ocak.size()) << face.toStdString();
                for (std::size_t i = 0; i < ak.size(); ++i)
                    porovnaj_obrys(ak[i], ocak[i]);
            }
        }
        // Inner contours: the record's corners, clockwise, closed.
        for (const auto &[face, obrysy] : r.ik) {
            const auto ik = P.contours_on(face, QStringLiteral("IK"));
            ASSERT_EQ(ik.size(), obrysy.size());
            for (std::size_t i = 0; i < ik.size(); ++i) {
                const Obrys &o = obrysy[i];
                ASSERT_EQ(ik[i].points.size(), o.size() + 1);
                EXPECT_LT(plocha2(ik[i]), 0.0);
                EXPECT_EQ(ik[i].points.front().x, ik[i].points.back().x);
                EXPECT_EQ(ik[i].points.front().y, ik[i].points.back().y);
                double r_zaznam = 0.0, r_nc1 = 0.0;
                for (const Bod &b : o) {
                    r_zaznam += std::abs(b.r.value_or(0.0));
                    const bool najdeny =
                        std::any_of(ik[i].points.begin(), ik[i].points.end(), [&](const auto &p) {
                            return std::abs(p.x - b.x) < 0.005 && std::abs(p.y - b.y) < 0.005;
                        });
                    EXPECT_TRUE(najdeny) << b.x << " " << b.y;
                }
                for (const auto &p : ik[i].points)
                    r_nc1 += std::abs(p.radius);
                EXPECT_NEAR(r_nc1, r_zaznam, 0.005); // every edge keeps its arc
            }
        }

        // Holes: each record hole once at its centre, on its face.
        std::vector<Hole> diery, zahl;
        for (const Hole &d : P.holes)
            (d.hole_type == "s" ? zahl : diery).push_back(d);
        ASSERT_EQ(diery.size(), r.diery.size());
        for (const Diera &d : r.diery) {
            const QString face = d.strana.isEmpty() ? d.plocha : d.strana;
            const auto h = std::find_if(diery.begin(), diery.end(), [&](const Hole &x) {
                const auto [cx, cy] = stred(x);
                return x.face == face && std::abs(cx - d.x) < 0.006 && std::abs(cy - d.y) < 0.006 &&
                       x.diameter == d.d;
            });
            ASSERT_NE(h, diery.end()) << dxf_diery::text(d).toStdString();
            EXPECT_EQ(h->hole_type, d.zavit ? (d.zavit_lavy ? "l" : "g") : "");
            EXPECT_EQ(h->slot, d.slot != 0.0 || d.slot_y != 0.0);
            if (h->slot) {
                const double ext = std::hypot(h->slot_dx, h->slot_dy);
                EXPECT_NEAR(ext, std::hypot(d.slot, d.slot_y), 0.005);
                EXPECT_NEAR(h->slot_angle, d.slot_uhol.value_or(0.0), 0.005);
            }
            if (d.zahlbenie) {
                const auto z = std::find_if(zahl.begin(), zahl.end(), [&](const Hole &x) {
                    return x.face == face && x.x == h->x && x.y == h->y;
                });
                ASSERT_NE(z, zahl.end());
                EXPECT_EQ(z->diameter, d.zahlbenie->priemer);
                EXPECT_EQ(z->depth, d.zahlbenie->hlbka);
                EXPECT_EQ(z->slot_angle, d.zahlbenie->uhol);
            }
        }
        EXPECT_EQ(zahl.size(),
                  static_cast<std::size_t>(std::count_if(r.diery.begin(), r.diery.end(),
                                                         [](const Diera &d) { return d.zahlbenie; })));

        // Bends: the lines of the KA block give back each bend's values.
        QStringList ka;
        for (const auto &rb : P.raw_blocks)
            if (rb.kind == "KA")
                ka += rb.lines;
        ASSERT_EQ(ka.size(), static_cast<qsizetype>(r.ka.size()));
        for (std::size_t i = 0; i < r.ka.size(); ++i) {
            const std::vector<double> c = cisla_riadku(ka[static_cast<qsizetype>(i)]);
            std::vector<double> ocak;
            if (const auto *o = std::get_if<OhybPlechu>(&r.ka[i])) {
                ocak = {o->x1, o->y1, o->x2, o->y2, o->uhol};
                if (o->polomer && *o->polomer != 0.0)
                    ocak.push_back(*o->polomer);
            } else {
                const auto &t = std::get<OhybRury>(r.ka[i]);
                ocak = {t.x, 0.0, t.x, r.h, t.uhol};
                if (t.polomer)
                    ocak.push_back(*t.polomer);
            }
            ASSERT_EQ(c.size(), ocak.size()) << i;
            for (std::size_t j = 0; j < c.size(); ++j)
                EXPECT_NEAR(c[j], ocak[j], 0.005) << i << " " << j;
        }

        if (!pr.platny)
            continue;
        const samokontrola::Vysledok sk = samokontrola::skontroluj(r);
        EXPECT_TRUE(sk.chyby.isEmpty()) << sk.chyby.join(" | ").toStdString();
        EXPECT_TRUE(sk.pozor.isEmpty()) << sk.pozor.join(" | ").toStdString();
    }
}
