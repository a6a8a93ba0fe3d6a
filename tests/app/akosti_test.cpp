// Steel grades in the window: "Pre všetky" with its three-way question, the
// remembered grades (newest first, at most 15 stored) and the grade combos.
#include "app/akosti.h"
#include "app/okno.h"
#include "core/slovnik.h"
#include "ui/dialogy.h"
#include "pomocne.h"

#include <QComboBox>
#include <QSettings>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using test_okno::diel;
using test_okno::zaznam;

app::DielPtr s_akostou(const QString &poz, const QString &akost)
{
    auto r = zaznam(poz);
    r.akost = akost;
    return diel(QStringLiteral("V"), r);
}

struct Akosti : ::testing::Test
{
    dialogy::ZaznamDialogov z;
    dialogy::NahradaDialogov g{z};
    app::Okno w;
    void SetUp() override
    {
        ASSERT_TRUE(w._nast);
        w._nast->remove(QStringLiteral("akosti_vlastne"));
    }
};

TEST_F(Akosti, PreVsetkyTriOdpovede)
{
    const struct
    {
        int odpoved;
        int zmenenych; // -1: nothing changes and no status message
    } pripady[] = {{0, 5}, {1, 3}, {2, -1}, {-1, -1}};
    for (const auto &p : pripady) {
        w.diely = {s_akostou("1", ""), s_akostou("2", ""), s_akostou("3", ""), s_akostou("4", "S235JR"),
                   s_akostou("5", "S235JR"), s_akostou("6", "S355J2")};
        w.statusBar()->clearMessage();
        z.poziadavky.clear();
        z.odpovede_volby = {p.odpoved};
        w.akost_vsetky->setEditText(QStringLiteral("  S355J2 "));
        w.act_akost_vsetky->trigger();
        const auto volby = z.typu(QStringLiteral("volba"));
        ASSERT_EQ(volby.size(), 1u);
        EXPECT_EQ(volby[0].titulok, QStringLiteral("Akosť pre všetky"));
        EXPECT_EQ(volby[0].text, QStringLiteral("Inú akosť už má 2 z 6 dielov: S235JR (2×).\n\n"
                                                "Dať S355J2 aj im, alebo len dielom bez akosti (3)?"));
        EXPECT_EQ(volby[0].tlacidla, (QStringList{"Všetkým", "Len bez akosti", "Zrušiť"}));
        int s355 = 0;
        for (const auto &d : w.diely)
            s355 += d->r.akost == QLatin1String("S355J2") ? 1 : 0;
        if (p.zmenenych < 0) {
            EXPECT_EQ(s355, 1);
            EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
        } else {
            EXPECT_EQ(s355, 1 + p.zmenenych);
            EXPECT_EQ(w.statusBar()->currentMessage(),
                      QStringLiteral("Akosť S355J2 — počet zmenených dielov: %1.").arg(p.zmenenych));
        }
    }
    // a standard grade is never remembered
    EXPECT_TRUE(akosti::vlastne_akosti(w).isEmpty());
}

TEST_F(Akosti, SuhrnPodlaKodovZnakovABezOtazky)
{
    w.diely = {s_akostou("1", "S275JR"), s_akostou("2", "s355"), s_akostou("3", "S275JR"), s_akostou("4", "S235JR")};
    z.odpovede_volby = {1};
    w.akost_vsetky->setEditText(QStringLiteral("S355J2"));
    akosti::akost_pre_vsetky(w);
    ASSERT_EQ(z.typu(QStringLiteral("volba")).size(), 1u);
    EXPECT_TRUE(z.typu(QStringLiteral("volba"))[0].text.startsWith(
        QStringLiteral("Inú akosť už má 4 z 4 dielov: S235JR (1×), S275JR (2×), s355 (1×).")));
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Akosť S355J2 — počet zmenených dielov: 0."));
    // all parts with the grade already: no question, 0 changed
    z.poziadavky.clear();
    w.diely = {s_akostou("1", "S355J2")};
    akosti::akost_pre_vsetky(w);
    EXPECT_TRUE(z.poziadavky.empty());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Akosť S355J2 — počet zmenených dielov: 0."));
}

TEST_F(Akosti, PrazdnaAkostAleboZiadneDiely)
{
    w.akost_vsetky->setEditText(QStringLiteral("   "));
    akosti::akost_pre_vsetky(w);
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].titulok, QStringLiteral("Akosť"));
    z.poziadavky.clear();
    w.akost_vsetky->setEditText(QStringLiteral("S355J2"));
    akosti::akost_pre_vsetky(w);
    EXPECT_TRUE(z.poziadavky.empty());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Najprv otvor výkres."));
}

TEST_F(Akosti, ZapamataneAkostiNajnovsiePrvePatnast)
{
    for (int i = 1; i <= 15; ++i)
        akosti::zapamataj_akost(w, QStringLiteral("X%1").arg(i));
    QStringList ocakavane;
    for (int i = 15; i >= 1; --i)
        ocakavane << QStringLiteral("X%1").arg(i);
    EXPECT_EQ(akosti::vlastne_akosti(w), ocakavane);
    // a remembered grade moves to the front; the length stays
    akosti::zapamataj_akost(w, QStringLiteral("X13"));
    EXPECT_EQ(akosti::vlastne_akosti(w).first(), QStringLiteral("X13"));
    EXPECT_EQ(akosti::vlastne_akosti(w).size(), 15);
    // a 16th: the oldest leaves the store, the combo shows all 16 above the standard grades
    w.akost_vsetky->setEditText(QStringLiteral("napísané"));
    w.diely = {s_akostou("1", "")};
    EXPECT_EQ(akosti::nastav_akost(w, w.diely, QStringLiteral("s355j2")), 1); // lower case: a grade of its own
    const QStringList v = akosti::vlastne_akosti(w);
    ASSERT_EQ(v.size(), 15);
    EXPECT_EQ(v.first(), QStringLiteral("s355j2"));
    EXPECT_FALSE(v.contains(QStringLiteral("X1")));
    EXPECT_EQ(w.akost_vsetky->count(), 16 + int(slovnik::AKOSTI().size()));
    EXPECT_EQ(w.akost_vsetky->itemText(0), QStringLiteral("s355j2"));
    EXPECT_EQ(w.akost_vsetky->itemText(16), slovnik::AKOSTI().first());
    EXPECT_EQ(w.akost_vsetky->currentText(), QStringLiteral("napísané"));
    // a single stored text is a one-entry list
    w._nast->setValue(QStringLiteral("akosti_vlastne"), QStringLiteral("S355 J2"));
    EXPECT_EQ(akosti::vlastne_akosti(w), QStringList{QStringLiteral("S355 J2")});
}

TEST(AkostZComba, Normalizacia)
{
    std::unique_ptr<QComboBox> cb(akosti::combo_akosti({"A", "A", "", "S235JR", "B"}));
    EXPECT_EQ(cb->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(cb->itemText(1), QStringLiteral("B"));
    EXPECT_EQ(cb->count(), 2 + int(slovnik::AKOSTI().size()));
    const std::pair<const char *, const char *> pripady[] = {
        {"  S355 \t  J2  ", "S355 J2"}, {"   ", ""}, {"S355J2", "S355J2"}, {"S355\u00a0J2", "S355 J2"}};
    for (const auto &[vstup, vystup] : pripady) {
        cb->setEditText(QString::fromUtf8(vstup));
        EXPECT_EQ(akosti::akost_z_comba(cb.get()), QString::fromUtf8(vystup)) << vstup;
    }
}

} // namespace
