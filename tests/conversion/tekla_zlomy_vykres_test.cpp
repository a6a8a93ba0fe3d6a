// Broken views of a Tekla sheet through the whole conversion: a beam broken
// twice along its length, a plate broken across its height and an angle
// broken twice give their true length and height with the holes at their
// real positions, and their NC1 passes the self-check.
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "tekla_vykres.h"
#include "tlac_qstring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace dxf_diery;

namespace {

} // namespace

TEST(TeklaZlomyVykres, BrokenViewsGiveTrueSizesAndHolePositions)
{
    const Diely d = spracuj(vykres("tekla_zlomy.dxf"));
    struct Model
    {
        const char *poz;
        double dlzka, h;
        std::vector<Diera> diery;
        const char *veta; // the info sentence of the unfolding, or none
    };
    const QString v = QStringLiteral("v");
    const std::vector<Model> modely{
        {"Z1", 6000, 200, {{v, 100, 100, 22}, {v, 3000, 100, 22}, {v, 5900, 100, 22}}, nullptr},
        {"Z2", 1000, 600, {{v, 100, 100, 22}, {v, 900, 500, 22}}, "pohľad 2: prelomený naprieč výškou — rozbalený na 600"},
        {"Z3", 3000, 100, {{v, 200, 50, 18}, {v, 1350, 50, 18}, {v, 2800, 50, 18}}, "pohľad 3: prelomený — rozbalený podľa kót"},
    };
    for (const Model &m : modely) {
        const Vysledok &r = pozicia(d, m.poz);
        EXPECT_TRUE(r.kontrola.isEmpty()) << m.poz << ": " << r.kontrola.join('|').toStdString();
        EXPECT_TRUE(r.varovania.isEmpty()) << m.poz << ": " << r.varovania.join('|').toStdString();
        EXPECT_DOUBLE_EQ(r.dlzka, m.dlzka) << m.poz;
        EXPECT_DOUBLE_EQ(r.h, m.h) << m.poz;
        if (m.veta) {
            EXPECT_TRUE(r.info.contains(QString::fromUtf8(m.veta))) << m.poz << ": " << r.info.join('|').toStdString();
        }
        ASSERT_EQ(r.diery.size(), m.diery.size()) << m.poz << ": " << text(r).toStdString();
        for (const Diera &q : m.diery)
            EXPECT_TRUE(std::any_of(r.diery.begin(), r.diery.end(),
                                    [&](const Diera &x) {
                                        return x.plocha == q.plocha && std::abs(x.x - q.x) <= 0.1 &&
                                               std::abs(x.y - q.y) <= 0.1 && x.d == q.d;
                                    }))
                << m.poz << " " << text(q).toStdString() << "\n"
                << text(r).toStdString();
        const auto k = samokontrola::skontroluj(r);
        EXPECT_TRUE(k.chyby.isEmpty()) << m.poz << ": " << k.chyby.join('|').toStdString();
    }
}
