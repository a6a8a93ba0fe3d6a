// Every part edit followed by the NC1 writer, the NC1 reader and the
// self-check: the edited part passes, and each hole reads back at its place
// with its type.
#include "check/samokontrola.h"
#include "part/upravy.h"
#include "part/zavity.h"
#include "services/dstv_draw/parser.h"

#include "tlac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using dstv_draw::model::Hole;
using dxf_diery::Diera;
using dxf_diery::Vysledok;
using dxf_diery::Zahlbenie;

namespace {

Diera zahl(const QString &f, double x, double y, double d, const QString &strana = QString())
{
    Diera z(f, x, y, d);
    z.zahlbenie = Zahlbenie{2 * d, d / 2, 90};
    z.strana = strana;
    return z;
}

Diera zavit(const QString &f, double x, double y, double d, bool lavy = false)
{
    Diera z(f, x, y, d);
    z.zavit = true;
    z.zavit_lavy = lavy;
    return z;
}

Diera oval(const QString &f, double x, double y, double d, double sx,
           std::optional<double> uhol = std::nullopt)
{
    Diera z(f, x, y, d);
    z.slot = sx;
    z.slot_uhol = uhol;
    return z;
}

std::vector<Vysledok> diely()
{
    std::vector<Vysledok> v;
    Vysledok p("P1", 2, "PL10*200", 600);
    p.kod = "B";
    p.h = 200, p.b = 10, p.tf = 10, p.tw = 10;
    p.diery = {
        Diera("v", 60, 40, 18),   zahl("v", 150, 100, 13.5, "h"),    zahl("v", 250, 60, 9),
        zavit("v", 400, 150, 16), zavit("v", 500, 40, 20.955, true), oval("v", 300, 150, 14, 30, 30.0)};
    v.push_back(p);

    Vysledok i("N1", 1, "IPE200", 1000);
    i.kod = "I";
    i.h = 200, i.b = 100, i.tf = 8.5, i.tw = 5.6, i.r = 12;
    i.diery = {Diera("v", 500, 100, 22), zahl("v", 300, 60, 13.5),          zahl("v", 700, 140, 13.5, "h"),
               Diera("o", 150, 25, 22),  Diera("u", 150, 75, 22),           zavit("o", 850, 30, 12),
               zahl("u", 850, 70, 11),   oval("v", 200, 100, 18, 40, 30.0), oval("o", 600, 25, 14, 20)};
    v.push_back(i);

    Vysledok c("U1", 1, "UPN160", 1200);
    c.kod = "U";
    c.h = 160, c.b = 65, c.tf = 10.5, c.tw = 7.5, c.r = 10.5;
    c.diery = {Diera("v", 100, 80, 18),         zahl("v", 300, 50, 13.5, "h"), zavit("v", 500, 110, 16),
               Diera("o", 100, 35, 14),         Diera("u", 400, 40, 14),       zahl("o", 900, 38, 9),
               oval("v", 700, 60, 14, 30, 60.0)};
    v.push_back(c);

    Vysledok l("L1", 8, "L80x80x8", 600);
    l.kod = "L";
    l.h = 80, l.b = 80, l.tf = 8, l.tw = 8, l.r = 10;
    l.diery = {Diera("v", 100, 40, 18), Diera("u", 500, 45, 18), zahl("v", 250, 45, 11, "h"),
               zahl("u", 350, 45, 11), zavit("u", 200, 50, 12)};
    v.push_back(l);
    return v;
}

// Centre of the extent of an NC1 hole: the record keeps a slot's centre.
std::pair<double, double> stred(const Hole &d)
{
    const double u = d.slot_angle * M_PI / 180.0;
    const double rx = d.slot ? d.slot_dx * std::cos(u) - d.slot_dy * std::sin(u) : 0.0;
    const double ry = d.slot ? d.slot_dx * std::sin(u) + d.slot_dy * std::cos(u) : 0.0;
    return {d.x + rx / 2, d.y + ry / 2};
}

// The NC1 of r passes the self-check and the hole check, and gives back every
// hole of r at its place with its diameter, kind and countersink.
void over_nc1(const Vysledok &r, const std::string &co)
{
    SCOPED_TRACE(r.pozicia.toStdString() + " " + co);
    EXPECT_EQ(upravy::kontrola_dier(r), QStringList());
    const QString text = dxf_diery::nc1_text(r, "Z1", "V1");
    const auto P = dstv_draw::parser::parse_text(text);
    EXPECT_TRUE(P.warnings.empty()) << P.warning_texts().join(" | ").toStdString();
    std::vector<Hole> diery, zahlbenia;
    for (const Hole &d : P.holes)
        (d.hole_type == "s" ? zahlbenia : diery).push_back(d);
    ASSERT_EQ(diery.size(), r.diery.size()) << text.toStdString();
    for (const Diera &d : r.diery) {
        const QString face = d.strana.isEmpty() ? d.plocha : d.strana;
        const auto zhoda = std::find_if(diery.begin(), diery.end(), [&](const Hole &h) {
            const auto [cx, cy] = stred(h);
            return h.face == face && std::abs(cx - d.x) < 0.01 && std::abs(cy - d.y) < 0.01;
        });
        ASSERT_NE(zhoda, diery.end()) << dxf_diery::text(d).toStdString() << "\n" << text.toStdString();
        // The NC1 carries two decimals: a pipe thread of 20.955 reads back as
        // 20.95, still named as the same thread.
        EXPECT_NEAR(zhoda->diameter, d.d, 0.0051);
        if (d.zavit) {
            EXPECT_EQ(zavity::nazov(zhoda->diameter, d.zavit_lavy), zavity::nazov(d.d, d.zavit_lavy));
        }
        EXPECT_EQ(zhoda->slot, d.slot != 0.0 || d.slot_y != 0.0);
        EXPECT_EQ(zhoda->hole_type, d.zavit ? (d.zavit_lavy ? "l" : "g") : "");
        if (d.slot_uhol) {
            EXPECT_NEAR(zhoda->slot_angle, *d.slot_uhol, 1e-9);
        }
        const auto zs = std::find_if(zahlbenia.begin(), zahlbenia.end(), [&](const Hole &z) {
            return z.face == face && z.x == zhoda->x && z.y == zhoda->y;
        });
        ASSERT_EQ(zs != zahlbenia.end(), d.zahlbenie.has_value()) << dxf_diery::text(d).toStdString();
        if (d.zahlbenie) {
            EXPECT_DOUBLE_EQ(zs->diameter, d.zahlbenie->priemer);
            EXPECT_DOUBLE_EQ(zs->depth, d.zahlbenie->hlbka);
            EXPECT_DOUBLE_EQ(zs->slot_angle, d.zahlbenie->uhol);
        }
    }
    const samokontrola::Vysledok v = samokontrola::skontroluj(r);
    EXPECT_TRUE(v.chyby.isEmpty()) << v.chyby.join(" | ").toStdString();
    EXPECT_TRUE(v.pozor.isEmpty()) << v.pozor.join(" | ").toStdString();
}

TEST(UpravyNc1, KazdaUpravaPrejdeSamokontrolou)
{
    using Op = std::function<void(Vysledok &)>;
    auto na_vsetky = [](std::function<void(const Vysledok &, Diera &)> f) {
        return [f](Vysledok &r) {
            for (Diera &d : r.diery)
                f(r, d);
        };
    };
    auto okrem_ovalov = [](std::function<void(const Vysledok &, Diera &)> f) {
        return [f](const Vysledok &r, Diera &d) {
            if (d.slot == 0 && d.slot_y == 0)
                f(r, d);
        };
    };
    const std::vector<std::pair<std::string, Op>> operacie = {
        {"bez upravy", [](Vysledok &) {}},
        {"otoc_koniec", upravy::otoc_koniec},
        {"prevrat", upravy::prevrat},
        {"vymen_plochy", upravy::vymen_plochy},
        {"zrkadli_y v", [](Vysledok &r) { upravy::zrkadli_y(r, "v"); }},
        {"zrkadli_y o", [](Vysledok &r) { upravy::zrkadli_y(r, "o"); }},
        {"zrkadli_y u", [](Vysledok &r) { upravy::zrkadli_y(r, "u"); }},
        {"zavity", na_vsetky(okrem_ovalov(
                       [](const Vysledok &, Diera &d) { upravy::nastav_zavit(d, 16, false, "M16"); }))},
        {"lave zavity G", na_vsetky(okrem_ovalov([](const Vysledok &, Diera &d) {
             upravy::nastav_zavit(d, 13.157, true, "G1/4");
         }))},
        {"obycajne 8.5", na_vsetky([](const Vysledok &, Diera &d) { upravy::nastav_obycajnu(d, 8.5); })},
        {"zahlbenia z tejto strany", na_vsetky(okrem_ovalov([](const Vysledok &r, Diera &d) {
             upravy::nastav_obycajnu(d);
             upravy::nastav_zahlbenie(r, d, d.d + 8, 4, 90);
         }))},
        {"zahlbenia z druhej strany", na_vsetky(okrem_ovalov([](const Vysledok &r, Diera &d) {
             if (upravy::druha_strana(r, d.plocha).isEmpty())
                 return;
             upravy::nastav_obycajnu(d);
             upravy::nastav_zahlbenie(r, d, d.d + 8, 4, 90, true);
         }))},
        {"nova diera",
         [](Vysledok &r) { upravy::nova_diera(r, "v", 555.55, upravy::_sirka(r, "v") / 2 + 0.04, 17.96); }},
    };
    for (const Vysledok &povodny : diely()) {
        over_nc1(povodny, "as read");
        for (const auto &[nazov, op] : operacie) {
            Vysledok r = povodny;
            try {
                op(r);
            } catch (const upravy::ChybaUpravy &e) {
                // Refused for this profile: nothing changed, nothing to write.
                EXPECT_EQ(r, povodny) << nazov << ": " << e.what();
                continue;
            }
            over_nc1(r, nazov);
            // The rotations and corrections bring the part back when repeated.
            if (nazov.rfind("otoc", 0) == 0 || nazov.rfind("prevrat", 0) == 0 ||
                nazov.rfind("vymen", 0) == 0 || nazov.rfind("zrkadli", 0) == 0) {
                op(r);
                EXPECT_EQ(r.diery, povodny.diery) << povodny.pozicia.toStdString() << " " << nazov;
            }
        }
    }
}

TEST(UpravyNc1, ZahlbenieZDruhejStranyJeVBlokuDruhejPlochy)
{
    // A countersink from the other side is machined from that face: the NC1
    // files the hole and its countersink under it, and an end-for-end turn of
    // an I moves a web countersink to the other side of the web.
    for (Vysledok r : diely()) {
        if (r.kod != "I")
            continue;
        r.diery = {zahl("v", 300, 60, 13.5)};
        upravy::otoc_koniec(r);
        ASSERT_EQ(r.diery[0].strana, "h");
        const auto P = dstv_draw::parser::parse_text(dxf_diery::nc1_text(r));
        ASSERT_EQ(P.holes.size(), 2u);
        for (const Hole &h : P.holes) {
            EXPECT_EQ(h.face, "h");
            EXPECT_DOUBLE_EQ(h.x, 700);
            EXPECT_DOUBLE_EQ(h.y, 60);
        }
    }
}

} // namespace
