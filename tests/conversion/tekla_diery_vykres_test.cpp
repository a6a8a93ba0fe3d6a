// Hole shapes and hole notes of a Tekla sheet through the whole conversion:
// the BO records of each NC1 against the holes the sheet was drawn from, and
// the self-check.
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "tekla_vykres.h"
#include "tlac_qstring.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

using namespace dxf_diery;

namespace {

std::string t(const QString &s)
{
    return s.toStdString();
}

// One line of the BO block: face, numbers and the letter after each number
// ("s" countersink, "g" thread, "l" slot).
struct Zaznam
{
    QString plocha;
    std::vector<double> cisla;
    std::vector<QString> znaky;
};

std::vector<Zaznam> bo(const QString &nc1)
{
    std::vector<Zaznam> out;
    bool v_bloku = false;
    static const QRegularExpression cislo(QStringLiteral("(-?\\d+\\.\\d+)([a-z]?)"));
    for (const QString &riadok : nc1.split(QLatin1Char('\n'))) {
        const QString s = riadok.trimmed();
        if (s.size() == 2 && s.at(0).isUpper() && s.at(1).isUpper()) {
            v_bloku = s == QLatin1String("BO");
            continue;
        }
        if (!v_bloku || s.isEmpty())
            continue;
        Zaznam z;
        z.plocha = s.left(1);
        auto it = cislo.globalMatch(s.mid(1));
        while (it.hasNext()) {
            const auto m = it.next();
            z.cisla.push_back(m.captured(1).toDouble());
            z.znaky.push_back(m.captured(2));
        }
        out.push_back(z);
    }
    return out;
}

void samokontrola_prejde(const Vysledok &r)
{
    EXPECT_TRUE(r.kontrola.isEmpty()) << t(r.pozicia) << ": " << t(r.kontrola.join('|'));
    for (const QString &v : r.varovania + r.kolizie)
        EXPECT_FALSE(v.startsWith(SAMOKONTROLA)) << t(r.pozicia) << ": " << t(v);
    const auto k = samokontrola::skontroluj(r);
    EXPECT_TRUE(k.chyby.isEmpty()) << t(r.pozicia) << ": " << t(k.chyby.join('|'));
}

// Whether the records hold a plain (no letter on y) record at x, y with d.
bool ma(const std::vector<Zaznam> &zs, const char *f, double x, double y, double d, const char *znak = "")
{
    return std::any_of(zs.begin(), zs.end(), [&](const Zaznam &z) {
        return z.plocha == QLatin1String(f) && z.cisla.size() >= 3 && std::abs(z.cisla[0] - x) < 0.01 &&
               std::abs(z.cisla[1] - y) < 0.01 && std::abs(z.cisla[2] - d) < 0.01 &&
               z.znaky[1] == QLatin1String(znak);
    });
}

} // namespace

TEST(TeklaDieryVykres, HoleShapesAndNotesAgainstTheirModels)
{
    const Diely d = spracuj(vykres("tekla_diery.dxf"));
    ASSERT_EQ(d.size(), 5u);

    // Z1: a catalogue screw named by a free text countersinks every Ø18 hole of the plate
    {
        const Vysledok &r = pozicia(d, "Z1");
        samokontrola_prejde(r);
        const auto zs = bo(nc1_text(r));
        ASSERT_EQ(zs.size(), 8u) << t(nc1_text(r));
        for (const auto &[x, y] : {std::pair{100.0, 50.0}, {100.0, 150.0}, {500.0, 50.0}, {500.0, 150.0}}) {
            EXPECT_TRUE(ma(zs, "v", x, y, 18.0)) << x << " " << y;
            const bool zahl = std::any_of(zs.begin(), zs.end(), [&](const Zaznam &z) {
                return z.znaky[1] == QLatin1String("s") && std::abs(z.cisla[0] - x) < 0.01 &&
                       std::abs(z.cisla[1] - y) < 0.01 && std::abs(z.cisla[2] - 29.09) < 0.01 &&
                       std::abs(z.cisla[3] - 10.56) < 0.01 && std::abs(z.cisla.back() - 90.0) < 0.01;
            });
            EXPECT_TRUE(zahl) << x << " " << y << "\n" << t(nc1_text(r));
        }
        ASSERT_EQ(r.varovania.size(), 1);
        EXPECT_TRUE(r.varovania[0].startsWith(QStringLiteral("zahĺbenie M16 ISO 10642 z voľného textu")));
    }

    // Z2: DIN 7991 M16 is not in the verified catalogue: the holes stay plain and the part goes to a person
    {
        const Vysledok &r = pozicia(d, "Z2");
        EXPECT_EQ(r.kontrola,
                  QStringList{QStringLiteral(
                      "diera v x=100 y=50 Ø18: text „DIN 7991 M16“ ukazuje na dieru — skrutka so zápustnou "
                      "hlavou, zahĺbenie pre M16 DIN 7991 v overenom katalógu Tekly nie je, výkres rozmer "
                      "zahĺbenia nekótuje — ručne")});
        EXPECT_EQ(r.diery.size(), 4u);
        EXPECT_TRUE(std::none_of(r.diery.begin(), r.diery.end(), [](const Diera &q) { return q.zahlbenie; }));
    }

    // Z3: slots along x and y (start point and elongation), a hatch-filled hole, a hole of the outline
    {
        const Vysledok &r = pozicia(d, "Z3");
        samokontrola_prejde(r);
        const auto zs = bo(nc1_text(r));
        ASSERT_EQ(zs.size(), 4u) << t(nc1_text(r));
        auto slot = [&](double x, double y, double sx, double sy) {
            return std::any_of(zs.begin(), zs.end(), [&](const Zaznam &z) {
                return z.cisla.size() == 7 && z.znaky[3] == QLatin1String("l") && std::abs(z.cisla[0] - x) < 0.01 &&
                       std::abs(z.cisla[1] - y) < 0.01 && std::abs(z.cisla[2] - 18) < 0.01 &&
                       std::abs(z.cisla[4] - sx) < 0.01 && std::abs(z.cisla[5] - sy) < 0.01;
            });
        };
        EXPECT_TRUE(slot(140, 100, 20, 0)) << t(nc1_text(r));
        EXPECT_TRUE(slot(450, 90, 0, 20)) << t(nc1_text(r));
        EXPECT_TRUE(ma(zs, "v", 300, 50, 22));
        EXPECT_TRUE(ma(zs, "v", 300, 150, 20));
        EXPECT_TRUE(r.info.contains(QStringLiteral("pohľad 3: diera plechu nakreslená v obryse (dva polkruhy) — ako "
                                                   "kružnica diery")));
    }

    // Z4: the thread note makes the angle's Ø16 hole an M16 thread ("g")
    {
        const Vysledok &r = pozicia(d, "Z4");
        samokontrola_prejde(r);
        const auto zs = bo(nc1_text(r));
        ASSERT_EQ(zs.size(), 1u) << t(nc1_text(r));
        EXPECT_TRUE(ma(zs, "v", 250, 50, 16, "g")) << t(nc1_text(r));
    }

    // Z5: holes drawn only as crosses, their diameter from the mark "2*D18"
    {
        const Vysledok &r = pozicia(d, "Z5");
        samokontrola_prejde(r);
        const auto zs = bo(nc1_text(r));
        ASSERT_EQ(zs.size(), 2u) << t(nc1_text(r));
        EXPECT_TRUE(ma(zs, "v", 250, 50, 18));
        EXPECT_TRUE(ma(zs, "v", 750, 50, 18));
        for (const QString &v : r.varovania)
            EXPECT_FALSE(v.contains(QStringLiteral("odhadnutý z krížika"))) << t(v);
    }
}
