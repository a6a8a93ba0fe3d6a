// Drawing dispatch and finishing: the reader order and its fallbacks (with
// stand-in readers), the refusal record, and the finishing steps.
#include "conversion/dxf_diery_spracuj.h"
#include "core/profile_tables.h"
#include "loading/dxf_diely.h"
#include "readers/common/plochy_dxf.h"
#include "tlac_qstring.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

using namespace dxf_diery;

namespace {

QString cesta(const char *meno)
{
    return QStringLiteral(ZV_SOURCE_DIR "/tests/readers/common/vykresy/") + QLatin1String(meno);
}

using Druh = Citatel::Druh;

// A stand-in reader: recognises what `rozpozna` accepts (every drawing when
// empty) and answers with `citaj`.
CitatelPtr citatel_(const char *meno, Druh druh, CitatelFn::Rozpozna rozpozna, std::function<Diely()> citaj,
                    bool po_rozlozeni = false)
{
    return std::make_shared<CitatelFn>(
        QString::fromUtf8(meno), druh, std::move(rozpozna),
        [citaj](const QString &, dxf::Document &, const Nastavenia &) { return citaj ? citaj() : Diely{}; },
        po_rozlozeni);
}

// The flat reader's own test of a drawing.
bool je_plochy(const dxf::Document &d)
{
    return plochy_dxf::je_plochy(d);
}

Vysledok diel(const char *poz, const char *profil = "PL10*100")
{
    Vysledok r(QString::fromUtf8(poz), 1, QString::fromUtf8(profil), 100.0);
    r.zdroj = QStringLiteral("test");
    return r;
}

// Every test starts and ends with the default reader list.
class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        povodne_ = citatelia();
        dxf_diely::DOCS_.vymaz();
    }
    void TearDown() override
    {
        nastav_citatelov(povodne_);
        dxf_diely::DOCS_.vymaz();
        ZAMENY().vycisti();
    }
    std::vector<CitatelPtr> povodne_;
};

} // namespace

TEST_F(Dispatch, OdmietnutieRiadkyTabulky)
{
    const std::vector<std::pair<const char *, const char *>> pripady = {
        {"odm_advance_1.dxf",
         "Advance Steel NC-DXF dielu so zvarovými úkosmi (hladina WeldingPreparation, 1 obrys v "
         "OuterContours — rozložené plechy / pohľady dielu) — súbor nenesie hrúbku ani úkosy "
         "hrán, nie je to jeden plochý plech; ručne podľa výkresu dielu"},
        {"odm_proxy.dxf",
         "výkres nesie kresbu len v proxy objektoch (ACAD_PROXY_ENTITY — objekty doplnku Autodesku, "
         "geometria ani text nie sú v súbore) — prevodník ju nevie prečítať; exportuj výkres znova s "
         "rozloženými proxy objektmi (DXF / PDF bez proxy), potom ručne"},
        {"odm_prazdny.dxf", "vo výkrese nie je kresba dielu (žiadne čiary v modelspace) — ručne"},
        {"odm_bez_textu.dxf",
         "výkres nemá popis dielu (pozícia, profil, počet kusov) — profil sa z kresby určiť nedá, ručne"},
        {"odm.bez.hrubok.dxf",
         "čiary výkresu nemajú hrúbky (hrúbka podľa farby v CTB) a výkres nemá kótovacie "
         "objekty — hrany dielu sa nedajú odlíšiť od kót, ručne"},
        {"plochy_bez_hrubok.dxf",
         "nerozpoznaný formát výkresu (nie je Tekla, HiCAD ani plochý výkres s hrubými "
         "čiarami hrán a popisom dielu) — ručne"},
        {"plochy_2.dxf",
         "nerozpoznaný formát výkresu (nie je Tekla, HiCAD ani plochý výkres s hrubými čiarami hrán "
         "a popisom dielu) — ručne"},
    };
    for (const auto &[meno, veta] : pripady) {
        const Diely d = spracuj(cesta(meno));
        ASSERT_EQ(d.size(), 1u) << meno;
        EXPECT_EQ(d[0].kontrola, QStringList{QString::fromUtf8(veta)}) << meno;
        EXPECT_EQ(d[0].zdroj, QStringLiteral("nerozpoznaný výkres"));
        EXPECT_EQ(d[0].pocet, 1);
        EXPECT_TRUE(d[0].profil.isEmpty());
        EXPECT_EQ(d[0].dlzka, 0.0);
    }
    EXPECT_TRUE(spracuj(cesta("odm_advance_2.dxf"))[0].kontrola[0].contains(QStringLiteral(", 2 obrysy v ")));
    // only the last extension goes
    EXPECT_EQ(spracuj(cesta("odm.bez.hrubok.dxf"))[0].pozicia, QStringLiteral("odm.bez.hrubok"));
}

TEST_F(Dispatch, PoradieCitatelov)
{
    QStringList volane;
    bool bocad = false, pomenuj = false, tekla = false, odmietni = false;
    auto test = [&volane](const char *m, const bool *ano) {
        return [&volane, m, ano](const dxf::Document &) {
            volane << m;
            return *ano;
        };
    };
    auto odpoved = [&volane](const char *m, Diely d) {
        return [&volane, m, d]() {
            volane << m;
            return d;
        };
    };
    nastav_citatelov({
        citatel_("bocad", Druh::Rozhoduje, test("je_bocad", &bocad), [] { return Diely{diel("B")}; }),
        citatel_("pomenuj", Druh::Uprava, test("je_anonym", &pomenuj),
                 [&volane, &odmietni] {
                     volane << "pomenuj";
                     return odmietni ? Diely{diel("X")} : Diely{};
                 }),
        citatel_("tekla", Druh::Rozhoduje, test("je_tekla", &tekla), [] { return Diely{diel("T")}; }),
        citatel_("plochy", Druh::Rozhoduje, je_plochy, odpoved("plochy", {}), true),
        citatel_("hicad", Druh::Skusa, {}, odpoved("hicad", {})),
        citatel_("vypalky", Druh::Nahradny, {}, odpoved("vypalky", {})),
        citatel_("tekla_zoznam", Druh::Nahradny, {}, odpoved("tekla_zoznam", {diel("Z")})),
        citatel_("advance", Druh::Nahradny, {}, odpoved("advance", {})),
    });

    // a flat drawing goes to the flat reader; its empty answer is final
    Diely d = _spracuj(cesta("plochy_2.dxf"), {});
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(volane, (QStringList{"je_bocad", "je_anonym", "je_tekla", "plochy"}));

    // nothing accepts, HiCAD finds nothing: the fallbacks in order, first answer wins
    volane.clear();
    d = _spracuj(cesta("odm_bez_textu.dxf"), {});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("Z"));
    EXPECT_EQ(volane, (QStringList{"je_bocad", "je_anonym", "je_tekla", "hicad", "vypalky", "tekla_zoznam"}));

    // a preparing reader reads and the dispatch goes on
    pomenuj = tekla = true;
    volane.clear();
    d = _spracuj(cesta("odm_bez_textu.dxf"), {});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("T"));
    EXPECT_EQ(volane, (QStringList{"je_bocad", "je_anonym", "pomenuj", "je_tekla"}));

    // a preparing reader that refuses the drawing with a record ends the dispatch
    odmietni = true;
    volane.clear();
    d = _spracuj(cesta("odm_bez_textu.dxf"), {});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("X"));
    EXPECT_EQ(volane, (QStringList{"je_bocad", "je_anonym", "pomenuj"}));
    odmietni = false;

    // an accepting test decides, also over a later one
    bocad = true;
    d = _spracuj(cesta("odm_bez_textu.dxf"), {});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("B"));
}

TEST_F(Dispatch, NastaveniaDoCitatela)
{
    // the settings handed to spracuj reach the reader
    std::optional<double> tolerancia;
    nastav_citatelov(
        {std::make_shared<CitatelFn>(QStringLiteral("bocad"), Druh::Rozhoduje, CitatelFn::Rozpozna{},
                                     [&](const QString &, dxf::Document &, const Nastavenia &n) {
                                         tolerancia = n.tolerancia_vyroby;
                                         return Diely{diel("B")};
                                     })});
    spracuj(cesta("plochy_2.dxf"), Nastavenia{0.3});
    EXPECT_EQ(tolerancia, 0.3);
    EXPECT_EQ(citatel(citatelia(), QStringLiteral("bocad"))->meno(), QStringLiteral("bocad"));
    EXPECT_EQ(citatel(citatelia(), QStringLiteral("tekla")), nullptr);
}

TEST_F(Dispatch, PamatSaPoRozlozeniVyprazdni)
{
    int plochy = 0;
    nastav_citatelov({citatel_(
        "plochy", Druh::Rozhoduje, je_plochy,
        [&] {
            ++plochy;
            return Diely{diel("P")};
        },
        true)});
    auto doc = dxf_diely::nacitaj(cesta("odm_bez_textu.dxf"));
    plochy_dxf::_pamat(doc.get()).list = true;
    const Diely d = _bez_dielov(cesta("odm_bez_textu.dxf"), *doc, {});
    EXPECT_TRUE(plochy_dxf::_pamat(doc.get()).prazdna() || !plochy_dxf::_pamat(doc.get()).list);
    EXPECT_EQ(plochy, 0); // one thick line is no flat drawing
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].zdroj, QStringLiteral("nerozpoznaný výkres"));

    // a flat drawing after the (empty) explosion: parts carry the info sentence
    const Diely p = _bez_dielov(cesta("plochy_2.dxf"), *dxf_diely::nacitaj(cesta("plochy_2.dxf")), {});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].info, QStringList{ROZLOZENA_KRESBA});
}

TEST_F(Dispatch, DokoncenieDielov)
{
    nastav_citatelov({citatel_("bocad", Druh::Rozhoduje, {}, [] {
        Vysledok hadica = diel("H", "HADICA 1/2");
        hadica.diery.push_back(Diera(QStringLiteral("v"), 10, 10, 13));
        hadica.varovania << QStringLiteral("x");
        Vysledok zamena = diel("Z", "PROFIL X");
        Vysledok ipe = diel("I", "IPE200");
        return Diely{hadica, zamena, ipe};
    })});
    ZAMENY().nastav(kluc_zameny(QStringLiteral("PROFIL X")), QStringLiteral("HEA200"));
    const Diely d = spracuj(cesta("plochy_2.dxf"));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].kontrola, QStringList{VYRADENE + QStringLiteral(" (HADICA 1/2)")});
    EXPECT_TRUE(d[0].diery.empty());
    EXPECT_TRUE(d[0].varovania.isEmpty());
    EXPECT_EQ(d[1].info,
              QStringList{QStringLiteral("profil „PROFIL X\" zamenený na HEA200 podľa tvojho výberu (pole "
                                         "Profil v paneli dielu; „podľa výkresu\" zámenu zruší)")});
    EXPECT_TRUE(d[2].info.isEmpty()); // a size of the built-in table gets no catalogue note
    // the self-check ran on the parts without manual-check sentences: an I
    // section without its faces cannot pass it
    ASSERT_FALSE(d[2].kontrola.isEmpty());
    for (const QString &k : d[2].kontrola)
        EXPECT_TRUE(k.startsWith(SAMOKONTROLA)) << k.toStdString();
    EXPECT_EQ(detail::opis_chyby(std::runtime_error("zlé")), QStringLiteral("runtime_error('zlé')"));
    EXPECT_EQ(detail::opis_chyby(std::runtime_error("")), QStringLiteral("runtime_error()"));
}

TEST_F(Dispatch, KolizieSamokontrolyOsobitne)
{
    nastav_citatelov({citatel_("bocad", Druh::Rozhoduje, {}, [] {
        Vysledok r = diel("I", "IPE200");
        r.kod = QStringLiteral("I");
        r.dlzka = 1000;
        r.h = 200;
        r.b = 100;
        r.tf = 8.5;
        r.tw = 5.6;
        r.r = 12;
        auto obdlznik = [](double y1) { return Obrys{Bod(0, 0), Bod(1000, 0), Bod(1000, y1), Bod(0, y1)}; };
        r.ak[QStringLiteral("o")] = obdlznik(100);
        r.ak[QStringLiteral("v")] = obdlznik(200);
        r.ak[QStringLiteral("u")] = obdlznik(100);
        r.diery.push_back(Diera(QStringLiteral("v"), 500, 100, 22));
        r.diery.push_back(Diera(QStringLiteral("v"), 300, 192, 10)); // reaches into the top flange
        return Diely{r};
    })});
    const Diely d = spracuj(cesta("plochy_2.dxf"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].kontrola.isEmpty()) << d[0].kontrola.join('|').toStdString();
    EXPECT_EQ(d[0].kolizie,
              QStringList{SAMOKONTROLA + QStringLiteral("diera v x=300 y=192 Ø10: zasahuje do "
                                                        "hornej pásnice — tak je to nakreslené, "
                                                        "overiť")});
    EXPECT_TRUE(d[0].varovania.filter(SAMOKONTROLA).isEmpty()) << d[0].varovania.join('|').toStdString();
}

TEST_F(Dispatch, ZlyhanieSamokontrolyJeVetaDielu)
{
    nastav_citatelov({citatel_("bocad", Druh::Rozhoduje, {}, [] {
        Vysledok i = diel("I", "IPE200");
        i.kod = QStringLiteral("I");
        Vysledok p = diel("P", "PL10*100");
        p.kod = QStringLiteral("B");
        return Diely{i, p};
    })});
    (void)TAB_();
    // without the section table the NC1 text of an I section cannot be made:
    // the self-check of that part fails, the next part is still checked
    profile_tables::detail::skry_tabulku(true);
    const Diely d = spracuj(cesta("plochy_2.dxf"));
    profile_tables::detail::skry_tabulku(false);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(
        d[0].kontrola,
        QStringList{SAMOKONTROLA + QStringLiteral("samokontrola zlyhala (ChybaTabulkyProfilov('chýba tabuľka "
                                                  "profilov v zostave programu (core.profile_tables_data) — "
                                                  "hmotnosť kg/m by bola nepresná'))")});
    EXPECT_TRUE(d[0].varovania.isEmpty());
    EXPECT_TRUE(d[0].kolizie.isEmpty());
    EXPECT_FALSE(d[1].kontrola.filter(SAMOKONTROLA).isEmpty()); // a plate without outline fails its check
    EXPECT_TRUE(d[1].kontrola.filter(QStringLiteral("zlyhala")).isEmpty());
}

TEST_F(Dispatch, ZahlbenieAZavitMimoTekly)
{
    Diely out;
    Vysledok a = diel("A");
    a.diery.push_back(Diera(QStringLiteral("v"), 0, 0, 13));
    Vysledok b = diel("B");
    b.diery.push_back(Diera(QStringLiteral("v"), 0, 0, 22));
    out = {a, b, diel("C")};
    _zahlbenie_mimo_tekly(cesta("zahlbenie.dxf"), out);
    const QString msg =
        QStringLiteral("výkres spomína zahĺbenie / závit („TAP M16“; „Senkung“; „Gewinde M12x1,5“) — pri "
                       "tomto type výkresu ho prevodník do NC1 nezapisuje, NC1 je bez neho — overiť");
    // 2xM16 names no size, Gewinde M12x1,5 is a thread of size 12, DIN 7504 lacks its head form
    EXPECT_EQ(out[0].varovania, QStringList{msg}); // 13 fits M16
    EXPECT_TRUE(out[1].varovania.isEmpty());       // 22 fits no named size
    EXPECT_TRUE(out[2].varovania.isEmpty());       // no holes
    _zahlbenie_mimo_tekly(cesta("zahlbenie.dxf"), out);
    EXPECT_EQ(out[0].varovania.size(), 1); // never twice
}

TEST_F(Dispatch, ZahlbenieVTekle)
{
    nastav_citatelov({citatel_("tekla", Druh::Rozhoduje, {}, {})});
    Vysledok a = diel("A");
    a.diery.push_back(Diera(QStringLiteral("v"), 0, 0, 30));
    Diely out{a};
    _zahlbenie_mimo_tekly(cesta("zahlbenie_tekla.dxf"), out);
    // the view mark's note is left to the Tekla reader; no hole fits M12, so
    // every part with holes is a target
    EXPECT_EQ(out[0].varovania, QStringList{QStringLiteral(
                                    "výkres spomína zahĺbenie / závit („TAP M12“; „Senkung“) — mimo značiek "
                                    "pohľadov, prevodník ho k dieram nepriradil, NC1 je bez neho — overiť")});
}

TEST(UAI, ObdlznikASumernost)
{
    auto obrys = [](std::initializer_list<std::pair<double, double>> b) {
        Obrys o;
        for (auto [x, y] : b)
            o.emplace_back(x, y);
        return o;
    };
    EXPECT_TRUE(_obdlznik({}));
    EXPECT_TRUE(_obdlznik(obrys({{0, 0}, {1000, 0}, {1000, 200}, {0, 200}, {0, 0}})));
    EXPECT_TRUE(_obdlznik(obrys({{0, 0}, {1000.04, 0}, {1000, 200}, {0, 200}})));
    EXPECT_FALSE(_obdlznik(obrys({{0, 0}, {1000, 0}, {990, 200}, {0, 200}})));

    const QString u_txt =
        QStringLiteral("U: nezistené, z ktorej strany je čelný pohľad — predpoklad od otvorenej "
                       "strany, overiť");
    Vysledok u(QStringLiteral("U1"), 1, QStringLiteral("UPN200"), 2000);
    u.kod = QStringLiteral("U");
    u.h = 200;
    u.diery = {Diera(QStringLiteral("v"), 150, 50, 22), Diera(QStringLiteral("v"), 150, 150, 22)};
    u.varovania = {QStringLiteral("a"), u_txt, QStringLiteral("b")};
    Vysledok u2 = u;
    _strana_u_je_jedno(u);
    EXPECT_EQ(u.varovania, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(u.info.size(), 1);
    u2.diery[1].y = 149.4;
    _strana_u_je_jedno(u2);
    EXPECT_EQ(u2.varovania.size(), 3);

    const QString p_txt = QStringLiteral("pásnica: bočný pohľad nepotvrdil, ktorá — predpoklad pohľad zhora");
    Vysledok i(QStringLiteral("I1"), 1, QStringLiteral("IPE300"), 2000);
    i.kod = QStringLiteral("I");
    i.h = 300;
    i.dlzka = 2000;
    i.diery = {Diera(QStringLiteral("o"), 100, 20, 18), Diera(QStringLiteral("v"), 300, 100, 22),
               Diera(QStringLiteral("v"), 1700, 200, 22)};
    i.varovania = {p_txt};
    Vysledok i2 = i;
    _pasnica_je_jedno(i);
    EXPECT_TRUE(i.varovania.isEmpty());
    EXPECT_EQ(i.info,
              QStringList{QStringLiteral("prvky len v jednej pásnici, diery stojiny súmerné (otočením kusu "
                                         "sa nezmenia), konce bez uhlov — je jedno, či je to horná alebo "
                                         "dolná pásnica (kus sa len otočí)")});
    i2.diery.push_back(Diera(QStringLiteral("u"), 100, 20, 18)); // holes in both flanges
    _pasnica_je_jedno(i2);
    EXPECT_EQ(i2.varovania.size(), 1);

    // a U tries only the transverse half turn
    Vysledok u3(QStringLiteral("U3"), 1, QStringLiteral("UPN200"), 2000);
    u3.kod = QStringLiteral("U");
    u3.h = 200;
    u3.diery = {Diera(QStringLiteral("v"), 300, 50, 22), Diera(QStringLiteral("v"), 300, 150, 22)};
    u3.varovania = {p_txt, u_txt};
    _pasnica_je_jedno(u3);
    _strana_u_je_jedno(u3);
    EXPECT_EQ(u3.varovania, QStringList{p_txt});
}

TEST_F(Dispatch, RozlozenieBlokov)
{
    nastav_citatelov({citatel_(
        "plochy", Druh::Rozhoduje, je_plochy,
        [] {
            return Diely{diel("P1"), diel("P2")};
        },
        true)});
    const Diely d = spracuj(cesta("odm_v_bloku.dxf"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].info, QStringList{ROZLOZENA_KRESBA});
    EXPECT_EQ(d[1].info, QStringList{ROZLOZENA_KRESBA});

    // three passes: the innermost of four nested blocks stays a reference
    auto doc = dxf_diely::nacitaj(cesta("odm_hlboko.dxf"));
    _bez_dielov(cesta("odm_hlboko.dxf"), *doc, {});
    const auto odkazy = doc->modelspace().query(QStringLiteral("INSERT"));
    ASSERT_EQ(odkazy.size(), 1u);
    EXPECT_EQ(odkazy[0]->as<dxf::Insert>()->name, QStringLiteral("L4"));
    EXPECT_EQ(doc->modelspace().query(QStringLiteral("LINE")).size(), 3u);
}

// A drawing that no reader takes is exploded and read as a flat drawing: 250
// references of a block of 999 lines take well under the time limits (each
// added entity used to search the layout from its start) and end in a report.
TEST_F(Dispatch, RozlozenieVelkehoVykresuJeRychle)
{
    const auto zaciatok = std::chrono::steady_clock::now();
    const Diely d = spracuj(QStringLiteral(ZV_SOURCE_DIR "/tests/loading/fixtures/entit_250000.dxf"));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FALSE(d[0].kontrola.isEmpty());
    EXPECT_LT(s, 20.0);
}

// Two levels of references (200 x 100 x 10 lines), inside every fuse limit:
// the explosion passes put all 200 000 lines into the model space in well
// under the time limits.
TEST_F(Dispatch, RozlozenieVnorenychBlokov)
{
    const QString vykres = QStringLiteral(ZV_SOURCE_DIR "/fuzz/corpus/nacitanie/nested_explosion.dxf");
    const dxf_diely::Dokument doc = dxf_diely::nacitaj(vykres);
    ASSERT_EQ(doc->modelspace().query(QStringLiteral("INSERT")).size(), 200u);
    const auto zaciatok = std::chrono::steady_clock::now();
    const Diely d = _bez_dielov(vykres, *doc, {});
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
    EXPECT_EQ(doc->modelspace().query(QStringLiteral("LINE")).size(), 200000u);
    EXPECT_TRUE(doc->modelspace().query(QStringLiteral("INSERT")).empty());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_LT(s, 20.0);
}

TEST_F(Dispatch, TeklaSheetsGoToTheTeklaReaderBeforeHicad)
{
    const auto zoznam = vychodzi_citatelia();
    QStringList mena;
    for (const CitatelPtr &c : zoznam)
        mena << c->meno();
    EXPECT_LT(mena.indexOf(QStringLiteral("tekla")), mena.indexOf(QStringLiteral("hicad")));
    EXPECT_EQ(citatel(zoznam, QStringLiteral("tekla"))->druh(), Druh::Rozhoduje);

    const Diely d = spracuj(QStringLiteral(ZV_SOURCE_DIR "/samples/tekla_zostava.dxf"), {});
    ASSERT_EQ(d.size(), 6u);
    for (const Vysledok &r : d)
        EXPECT_EQ(r.zdroj, QStringLiteral("Tekla")) << r.pozicia.toStdString();
    EXPECT_EQ(d[1].pozicia, QStringLiteral("n1"));
    EXPECT_EQ(d[1].kod, QStringLiteral("RU"));
    // a HiCAD sheet is no Tekla sheet
    EXPECT_FALSE(citatel(zoznam, QStringLiteral("tekla"))
                     ->rozpozna(*dxf_diely::nacitaj(QStringLiteral(ZV_SOURCE_DIR "/samples/hicad_ipe.dxf"))));
}
