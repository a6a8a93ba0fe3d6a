// The HiCAD reader in process on the sheets of make_hicad.py: what the NC1
// text does not show (view maps, drawn side, sentences, the dispatcher's slot).
#include "check/kontrola_vykresu.h"
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "readers/hicad/dxf_diery_hicad.h"

#include "dxf/dxf.h"

#include <gtest/gtest.h>

using namespace dxf_diery;

namespace {

const QString DIR = QStringLiteral(ZV_TEST_DIR "/");

// Reads a sheet with the HiCAD reader alone, at the given production tolerance.
std::vector<Vysledok> citaj(const QString &harok, double tolerancia_vyroby = 1.0)
{
    const QString cesta = DIR + harok + QStringLiteral(".dxf");
    const dxf_diely::Dokument doc = dxf_diely::nacitaj(cesta);
    std::lock_guard l(doc->mutex());
    return _spracuj_hicad(cesta, *doc, tolerancia_vyroby);
}

const Vysledok &diel(const std::vector<Vysledok> &v, const QString &poz)
{
    const auto it = std::find_if(v.begin(), v.end(), [&](const Vysledok &r) { return r.pozicia == poz; });
    EXPECT_NE(it, v.end()) << poz.toStdString();
    return *it;
}

} // namespace

TEST(HicadCitanie, DispecerMaCitatelaHicad)
{
    ASSERT_NE(citatel(citatelia(), QStringLiteral("hicad")), nullptr);
    // the dispatcher reaches it for a sheet that no earlier reader takes
    const std::vector<Vysledok> r = spracuj(DIR + QStringLiteral("hicad_upn.dxf"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pozicia, QStringLiteral("C1"));
    EXPECT_TRUE(r[0].kontrola.isEmpty()) << r[0].kontrola.join(QLatin1Char('\n')).toStdString();
}

TEST(HicadCitanie, MapyPohladovIpe)
{
    const std::vector<Vysledok> r = citaj(QStringLiteral("hicad_ipe"));
    ASSERT_EQ(r.size(), 1u);
    const Vysledok &v = r[0];
    EXPECT_EQ(v.kod, QStringLiteral("I"));
    EXPECT_DOUBLE_EQ(v.h, 200.0);
    EXPECT_DOUBLE_EQ(v.tf, 8.5);
    ASSERT_EQ(v.mapa.size(), 2u);
    const MapaPohladu &web = v.mapa[0];
    EXPECT_EQ(web.plocha, QStringLiteral("v"));
    EXPECT_EQ(web.ref, QStringLiteral("dole"));
    // drawn 0..800, then the stretch 5200..6000 drawn from 850 on
    ASSERT_EQ(web.segs.size(), 2u);
    EXPECT_NEAR(web.segs[0].posun, 0.0, 1e-6);
    EXPECT_NEAR(web.segs[1].posun, 4350.0, 1e-6);
    ASSERT_TRUE(web.kruhy.has_value());
    EXPECT_EQ(web.kruhy->size(), 4u);
    EXPECT_EQ(web.kruhy->front().r, 11.0);
    ASSERT_TRUE(web.koty.has_value());
    EXPECT_FALSE(web.koty->empty());
    EXPECT_NEAR(web.neistota, 0.0, 1e-6);
    // the flange view looks at the top flange: the side view's marks say so
    const MapaPohladu &fl = v.mapa[1];
    EXPECT_EQ(fl.plocha, QStringLiteral("p"));
    EXPECT_EQ(fl.ref, QStringLiteral("hore"));
    EXPECT_FALSE(v.varovania.join(QLatin1Char('|')).contains(QStringLiteral("pásnica")));
    // no side record for an I section
    EXPECT_FALSE(v.strana.has_value());
}

TEST(HicadCitanie, StranaUZChrbtaAUholnika)
{
    const std::vector<Vysledok> ru = citaj(QStringLiteral("hicad_upn"));
    const Vysledok &u = ru.at(0);
    ASSERT_TRUE(u.strana.has_value());
    EXPECT_EQ(u.strana->od_chrbta, std::optional<bool>(true));
    EXPECT_FALSE(u.strana->rozpor);
    EXPECT_EQ(u.strana->znaky.value(QStringLiteral("čelný pohľad")).toString(), QStringLiteral("chrbát"));
    EXPECT_EQ(u.strana->znaky.value(QStringLiteral("pohľad 2 pod")).toString(), QStringLiteral("chrbát"));

    const std::vector<Vysledok> rl = citaj(QStringLiteral("hicad_uholnik"));
    const Vysledok &l = rl.at(0);
    ASSERT_TRUE(l.strana.has_value());
    EXPECT_EQ(l.strana->pata, std::optional<QString>(QStringLiteral("dole")));
    EXPECT_EQ(l.strana->rameno, std::optional<QString>(QStringLiteral("k pozorovateľovi")));
    EXPECT_EQ(l.strana->zrkadlit_x, std::optional<bool>(false));
    EXPECT_FALSE(l.strana->rozpor);
}

TEST(HicadCitanie, SlotAPoznamky)
{
    const std::vector<Vysledok> rp = citaj(QStringLiteral("hicad_plech"));
    const Vysledok &p = rp.at(0);
    EXPECT_TRUE(p.info.contains(QStringLiteral("x=300: oválna diera Ø22 × 40")))
        << p.info.join('|').toStdString();
    const auto slot =
        std::find_if(p.diery.begin(), p.diery.end(), [](const Diera &d) { return d.slot > 0.0; });
    ASSERT_NE(slot, p.diery.end());
    EXPECT_EQ(slot->plocha, QStringLiteral("v"));
    EXPECT_DOUBLE_EQ(slot->x, 300.0);
    EXPECT_DOUBLE_EQ(slot->y, 100.0);
    EXPECT_DOUBLE_EQ(slot->slot, 40.0);
    EXPECT_DOUBLE_EQ(slot->slot_y, 0.0);
    // slots come after every round hole
    EXPECT_EQ(&*slot, &p.diery.back());
    // the plate's thickness view is left out without a word
    EXPECT_TRUE(p.kontrola.isEmpty());
    EXPECT_EQ(p.mapa.size(), 1u);
}

TEST(HicadCitanie, RuraSoSedlom)
{
    const std::vector<Vysledok> rr = citaj(QStringLiteral("hicad_rura"));
    const Vysledok &r = rr.at(0);
    EXPECT_EQ(r.kod, QStringLiteral("RO"));
    EXPECT_TRUE(r.diery.empty());
    EXPECT_TRUE(r.kontrola.isEmpty()) << r.kontrola.join('|').toStdString();
    EXPECT_DOUBLE_EQ(r.dlzka, 900.0);
    EXPECT_FALSE(r.ak.empty());
}

TEST(HicadCitanie, ZlyPohladStratiLenSvojDiel)
{
    const std::vector<Vysledok> r = citaj(QStringLiteral("hicad_chyby"));
    ASSERT_EQ(r.size(), 15u);
    const Vysledok &k5 = diel(r, QStringLiteral("K5"));
    EXPECT_EQ(k5.kontrola,
              QStringList{QStringLiteral("pohľad 6: blok _ANS0006_6 nemá dlhú vodorovnú čiaru — ručne")});
    EXPECT_TRUE(k5.mapa.empty());
    const Vysledok &k6 = diel(r, QStringLiteral("K6"));
    EXPECT_TRUE(k6.kontrola.isEmpty());
    EXPECT_EQ(k6.diery.size(), 2u);
    // the view under two labels: the nearest takes its hole, both are told
    EXPECT_EQ(diel(r, QStringLiteral("K8")).diery.size(), 2u);
    EXPECT_EQ(diel(r, QStringLiteral("K7")).diery.size(), 1u);
    EXPECT_EQ(diel(r, QStringLiteral("K7")).varovania.size(), 1);
    EXPECT_EQ(diel(r, QStringLiteral("K8")).varovania.size(), 1);
}

TEST(HicadCitanie, PrevrtaneDoObochPasnic)
{
    const std::vector<Vysledok> r = citaj(QStringLiteral("hicad_prevrtat"));
    ASSERT_EQ(r.size(), 1u);
    const Vysledok &v = r[0];
    EXPECT_TRUE(
        v.info.contains(QStringLiteral("„durchbohren“ — 4 dier do oboch pásnic (potvrdené bočným pohľadom)")))
        << v.info.join('|').toStdString();
    // marks in both bands say nothing about which flange the view looks at
    EXPECT_TRUE(v.varovania.contains(QStringLiteral(
        "pásnica: bočný pohľad nepotvrdil, ktorá — predpoklad pohľad zhora (európske premietanie)")));
    int o = 0, u = 0;
    for (const Diera &d : v.diery) {
        o += d.plocha == QLatin1String("o");
        u += d.plocha == QLatin1String("u");
    }
    EXPECT_EQ(o, 4);
    EXPECT_EQ(u, 4);
    // the holes of one circle follow each other, "o" before "u"
    const auto prva = std::find_if(v.diery.begin(), v.diery.end(),
                                   [](const Diera &d) { return d.plocha == QLatin1String("o"); });
    ASSERT_NE(prva, v.diery.end());
    ASSERT_NE(prva + 1, v.diery.end());
    EXPECT_EQ((prva + 1)->plocha, QStringLiteral("u"));
    EXPECT_EQ((prva + 1)->x, prva->x);
}

TEST(HicadCitanie, TolerenciaVyrobyCitanaPriKazdomPorovnani)
{
    // K9: an overall dimension 600.4 against the label length 600, its view
    // dimensions off by 0.4 with a hole in it
    const std::vector<Vysledok> r = citaj(QStringLiteral("hicad_chyby"), 0.3);
    const Vysledok &k9 = diel(r, QStringLiteral("K9"));
    EXPECT_DOUBLE_EQ(k9.dlzka, 600.0);
    EXPECT_TRUE(k9.kontrola.contains(
        QStringLiteral("dĺžka z kót 600.4 ≠ 600 z popisu dielu — nad toleranciu, ručne")))
        << k9.kontrola.join('|').toStdString();
    ASSERT_EQ(k9.varovania.size(), 1);
    EXPECT_TRUE(k9.varovania[0].endsWith(QStringLiteral(" mm, overiť"))) << k9.varovania[0].toStdString();
    EXPECT_TRUE(
        k9.varovania[0].startsWith(QStringLiteral("pohľad 11: kóty sa nesčítajú presne (odchýlka 0.4 mm)")));

    const std::vector<Vysledok> r2 = citaj(QStringLiteral("hicad_chyby"));
    const Vysledok &k9b = diel(r2, QStringLiteral("K9"));
    EXPECT_DOUBLE_EQ(k9b.dlzka, 600.4);
    EXPECT_TRUE(k9b.info.contains(QStringLiteral("dĺžka podľa kót 600.4 (popis dielu 600)")));
    EXPECT_TRUE(k9b.varovania.isEmpty());
}

TEST(HicadCitanie, NeznamyProfilUkonciDiel)
{
    const std::vector<Vysledok> r = citaj(QStringLiteral("hicad_chyby"));
    const Vysledok &k13 = diel(r, QStringLiteral("K13"));
    EXPECT_EQ(k13.kontrola, QStringList{QStringLiteral("profil zatiaľ nepodporovaný (I, H, U, L)")});
    const Vysledok &k14 = diel(r, QStringLiteral("K14"));
    EXPECT_EQ(k14.kontrola, QStringList{QStringLiteral("profil nie je v normovej tabuľke")});
    for (const Vysledok *v : {&k13, &k14}) {
        // the label values only: no section data, no view read
        EXPECT_TRUE(v->kod.isEmpty());
        EXPECT_DOUBLE_EQ(v->dlzka, 600.0);
        EXPECT_TRUE(v->mapa.empty());
        EXPECT_TRUE(v->diery.empty());
        EXPECT_FALSE(v->strana.has_value());
    }
}

// A view geometry block that inserts itself while nothing inserts it is not
// counted by the loader's fuse; the reader refuses it before expanding it.
TEST(HicadCitanie, GeometriaPohladuSamaVSebeJeOdmietnuta)
{
    EXPECT_THROW(spracuj(DIR + QStringLiteral("hicad_ans_cyklus.dxf")), dxf_poistka::ChybaZlozitosti);
}

// Pieces drawn from the side opposite to the DSTV position, with nothing
// symmetric: the finishing turns them, and checks 4 and 5 still find every
// hole and every dimension foot in the drawing through the turned view maps.
// The same record left as drawn must fail check 4, so the pass is no accident.
TEST(HicadCitanie, KresleneZDruhejStranyVPoloheDstv)
{
    struct Pripad
    {
        const char *harok;
        const char *poz;
    };
    for (const Pripad &c : {Pripad{"hicad_upn_nesym", "C2"}, Pripad{"hicad_uholnik_hore", "L2"}}) {
        SCOPED_TRACE(c.harok);
        const std::vector<Vysledok> r = spracuj(DIR + QString::fromLatin1(c.harok) + QStringLiteral(".dxf"));
        ASSERT_EQ(r.size(), 1u);
        const Vysledok &v = r[0];
        EXPECT_EQ(v.pozicia, QString::fromLatin1(c.poz));
        EXPECT_TRUE(v.kontrola.isEmpty()) << v.kontrola.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(v.varovania.isEmpty()) << v.varovania.join(QLatin1Char('\n')).toStdString();
        // both views take part in checks 4 and 5
        ASSERT_EQ(v.mapa.size(), 2u);
        for (const MapaPohladu &m : v.mapa) {
            EXPECT_TRUE(m.kruhy.has_value());
            EXPECT_TRUE(m.koty.has_value());
        }
        const samokontrola::Vysledok k4 = samokontrola::skontroluj_vykres(v);
        EXPECT_TRUE(k4.chyby.isEmpty() && k4.pozor.isEmpty())
            << (k4.chyby + k4.pozor).join(QLatin1Char('\n')).toStdString();
        const samokontrola::VysledokKot k5 =
            samokontrola::skontroluj_koty(v, samokontrola::TOLERANCIA_PREDVOLENA);
        EXPECT_TRUE(k5.chyby.isEmpty() && k5.pozor.isEmpty())
            << (k5.chyby + k5.pozor).join(QLatin1Char('\n')).toStdString();

        // the holes as drawn, with the turned view maps: check 4 misses them
        Vysledok ako_kreslene = v;
        for (Diera &d : ako_kreslene.diery) {
            if (v.kod == QLatin1String("U") && d.plocha == QLatin1String("v"))
                d.y = v.h - d.y;
            else if (v.kod == QLatin1String("U"))
                d.plocha = d.plocha == QLatin1String("u") ? QStringLiteral("o") : QStringLiteral("u");
            else
                d.x = v.dlzka - d.x;
        }
        EXPECT_FALSE(samokontrola::skontroluj_vykres(ako_kreslene).chyby.isEmpty());
    }
}
