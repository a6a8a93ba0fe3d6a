#include "pomocne.h"
#include "loading/sablona.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

using ui_preklad::nacitaj;
using ui_preklad::preloz_hlasenie;
using ui_preklad::tr;

// Locale files of one test in a folder of their own.
class Preklad : public ::testing::Test
{
protected:
    void SetUp() override { ui_preklad::detail::nastav_priecinok(dir_.path()); }
    void TearDown() override
    {
        ui_preklad::detail::nastav_priecinok(QString());
        nacitaj(QStringLiteral("sk"));
    }
    void zapis(const QString &kod, const QByteArray &obsah)
    {
        QFile f(dir_.filePath(kod + QStringLiteral(".json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
    }
    // A locale file with the given message section (JSON object text).
    void hlasenia(const QString &kod, const QByteArray &sekcia, const QByteArray &ine = "\"Otvoriť\": \"Open\"")
    {
        zapis(kod, "{" + ine + ", \"_hlasenia\": " + sekcia + "}");
    }
    QTemporaryDir dir_;
};

TEST_F(Preklad, ChoosesTheLanguageAndTheFile)
{
    zapis("en", R"({"Otvoriť": "Open", "Zavrieť": "Close"})");
    zapis("sk", R"({"Otvoriť": "NIE"})");
    zapis("cs", R"({"Otvoriť": "Otevřít")"); // malformed
    zapis("pl", R"({"Otvoriť": "Otwórz", "_hlasenia": ["a"]})");
    zapis("hu", R"({"Otvoriť": "Megnyitás", "_hlasenia": []})");
    zapis("fr", R"({"Otvoriť": "Ouvrir", "_hlasenia": null, "_poznamka": "x", "_Zavrieť": "y"})");
    zapis("it", R"(["Otvoriť"])");
    struct Pripad
    {
        QString kod, vrati, otvorit;
    } pripady[] = {
        {"EN", "sk", "Otvoriť"},   // codes are case-sensitive
        {"xx", "sk", "Otvoriť"},
        {"sk", "sk", "Otvoriť"},   // no file is read for Slovak
        {"de", "de", "Open"},      // own file missing: English
        {"cs", "cs", "Open"},      // own file malformed: English
        {"pl", "pl", "Open"},      // a non-empty list as message section: unusable
        {"hu", "hu", "Megnyitás"}, // an empty list: used, no messages
        {"fr", "fr", "Ouvrir"},
        {"it", "it", "Open"},      // top level not an object
        {"en", "en", "Open"},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(nacitaj(p.kod), p.vrati) << p.kod.toStdString();
        EXPECT_EQ(ui_preklad::jazyk(), p.vrati);
        EXPECT_EQ(tr(QStringLiteral("Otvoriť")), p.otvorit) << p.kod.toStdString();
    }
    nacitaj(QStringLiteral("fr"));
    EXPECT_EQ(tr(QStringLiteral("Zavrieť")), "Zavrieť"); // nothing of English stays
    EXPECT_EQ(tr(QStringLiteral("_Zavrieť")), "_Zavrieť");
    EXPECT_EQ(tr(QStringLiteral("_poznamka")), "_poznamka");
}

TEST_F(Preklad, EnglishMissingOrBrokenLeavesSlovakAndSaysWhyOnce)
{
    EXPECT_EQ(nacitaj(QStringLiteral("en")), "en");
    EXPECT_EQ(tr(QStringLiteral("Otvoriť")), "Otvoriť");
    const QString p = ui_preklad::problem_nacitania();
    EXPECT_TRUE(p.contains(QStringLiteral("en.json"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("chýba")));

    zapis("en", "{\"Otvoriť\": ");
    zapis("de", R"({"Otvoriť": "Öffnen", "_hlasenia": {"{1a} x": "y"}})"); // a mark that names no group
    EXPECT_EQ(nacitaj(QStringLiteral("de")), "de");
    EXPECT_EQ(tr(QStringLiteral("Otvoriť")), "Otvoriť");
    const QString q = ui_preklad::problem_nacitania();
    EXPECT_TRUE(q.contains(QStringLiteral("de.json")) && q.contains(QStringLiteral("{1a}"))) << q.toStdString();
    EXPECT_TRUE(q.contains(QStringLiteral("en.json")) && q.contains(QStringLiteral("JSON"))) << q.toStdString();
    EXPECT_TRUE(q.contains(QStringLiteral("po slovensky")));

    zapis("de", R"({"Otvoriť": "Öffnen"})");
    nacitaj(QStringLiteral("de"));
    EXPECT_TRUE(ui_preklad::problem_nacitania().isEmpty());
    nacitaj(QStringLiteral("sk"));
    EXPECT_TRUE(ui_preklad::problem_nacitania().isEmpty());
}

TEST_F(Preklad, NoArgumentTakesTheStoredLanguage)
{
    test_ui::VlastneNastavenia v;
    zapis("de", R"({"Otvoriť": "Öffnen"})");
    ui_tema::nastavenia()->setValue(QStringLiteral("jazyk"), QStringLiteral("de"));
    EXPECT_EQ(nacitaj(), "de");
    EXPECT_EQ(tr(QStringLiteral("Otvoriť")), "Öffnen");
    ui_tema::nastavenia()->setValue(QStringLiteral("jazyk"), QStringLiteral("Deutsch"));
    EXPECT_EQ(nacitaj(), "sk");
}

TEST_F(Preklad, TheLoadersMessagesTranslateThroughTheSameTable)
{
    zapis("de", R"({"Súbor „{meno}“ je zlý.": "Die Datei „{meno}“ ist schlecht."})");
    nacitaj(QStringLiteral("de"));
    EXPECT_EQ(sablona::vypln(sablona::preloz(QStringLiteral("Súbor „{meno}“ je zlý.")), {{"meno", "a{meno}.dxf"}}),
              QStringLiteral("Die Datei „a{meno}.dxf“ ist schlecht."));
    nacitaj(QStringLiteral("sk"));
    EXPECT_EQ(sablona::preloz(QStringLiteral("Súbor „{meno}“ je zlý.")), QStringLiteral("Súbor „{meno}“ je zlý."));
}

TEST_F(Preklad, InterfaceTexts)
{
    zapis("de", R"({"Otvoriť": "Öffnen", "Prázdne": "", "Číslo": 5, "Nič": null, "zrkadlový k {}": "Spiegel von {}",
                    "Riadky\nna dva": "Zeilen\nin zwei", "_hlasenia": {}})");
    nacitaj(QStringLiteral("de"));
    struct Pripad
    {
        QString sk, vysledok;
    } pripady[] = {
        {"Otvoriť", "Öffnen"},         {"otvoriť", "otvoriť"},  {"Otvoriť ", "Otvoriť "},
        {"Prázdne", "Prázdne"},        {"Číslo", "Číslo"},      {"Nič", "Nič"},
        {"zrkadlový k {}", "Spiegel von {}"}, {"Riadky\nna dva", "Zeilen\nin zwei"}, {"", ""},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(tr(p.sk), p.vysledok) << p.sk.toStdString();
}

// The worked cases of message translation, each against one section.
TEST_F(Preklad, MessagesTranslateByExactSentenceTemplateAndSplit)
{
    hlasenia("de", R"({
        "diera mimo dielu": "Loch außerhalb",
        "prázdny preklad": "",
        "x {a_s}–{b_s} hĺbka {h_s}": "x {a_s}–{b_s} Tiefe {h_s}",
        "{z_tc} → americké": "{z_tc} → amerikanisch",
        "{meno_j} × {n_s}": "{n_s} × {meno_j}",
        "výkres {subor_j}: {dovod_tr}": "Zeichnung {subor_j}: {dovod_tr}",
        "diera na {strana} strane": "Loch auf der {strana} Seite",
        "hornej": "oberen",
        "zoznam: {zoznam}": "Liste: {zoznam}",
        "dvakrát {a} a {a}": "zweimal {a}",
        "chýba {nic_s}": "fehlt {nic_s} {iny}",
        "profil {p} neznámy": "Profil {p} unbekannt"
    })",
             "\"Otvoriť\": \"Öffnen\"");
    nacitaj(QStringLiteral("de"));
    struct Pripad
    {
        QString sk, de;
    } pripady[] = {
        {"diera mimo dielu", "Loch außerhalb"},
        {"Otvoriť", "Öffnen"}, // an interface text is found as a message too
        {"prázdny preklad", "prázdny preklad"},
        {"x 120–340 hĺbka 15", "x 120–340 Tiefe 15"},
        // an _s mark takes no comma: split at ", ", both items translate
        {"x 120–340 hĺbka 15, x 400–520 hĺbka 15", "x 120–340 Tiefe 15, x 400–520 Tiefe 15"},
        {"A → americké; B → americké", "A → amerikanisch; B → amerikanisch"},
        // "; " keeps the untranslatable part in Slovak
        {"A → americké; nič známe", "A → amerikanisch; nič známe"},
        {"A × 1 + B × 2", "1 × A + 2 × B"},
        {"A × 1 + B × x y", "A × 1 + B × x y"}, // " + " needs every part
        {"výkres a.dxf: diera mimo dielu", "Zeichnung a.dxf: Loch außerhalb"},
        {"výkres a.dxf: ", "Zeichnung a.dxf: "}, // _tr may take nothing
        {"diera na hornej strane", "Loch auf der oberen Seite"},
        {"diera na ľavej strane", "Loch auf der ľavej Seite"}, // a value without a translation stays
        {"zoznam: a; b; c", "Liste: a; b; c"},
        {"dvakrát A1 a A1", "zweimal A1"},
        {"dvakrát A1 a A2", "dvakrát A1 a A2"}, // the same name must hold the same text
        {"chýba 5", "fehlt 5 {iny}"},           // a mark the key lacks stays with its braces
        {"profil IPE 12.5 neznámy", "Profil IPE 12.5 unbekannt"},
        {"nič známe", "nič známe"},
        {"", ""},
        {"diera mimo dielu, ", "diera mimo dielu, "}, // an empty part must be found for ", "
    };
    for (const auto &p : pripady)
        EXPECT_EQ(preloz_hlasenie(p.sk), p.de) << p.sk.toStdString();
}

TEST_F(Preklad, ExactKeysAndEmptyTranslationsInSplits)
{
    hlasenia("de", R"({"rovnaké": "aus Meldungen", "prázdne": "", "a": "A", "b": "B", "c; d": "CD"})",
             "\"rovnaké\": \"aus Oberfläche\"");
    nacitaj(QStringLiteral("de"));
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("rovnaké")), "aus Oberfläche"); // the interface table first
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("prázdne")), "prázdne");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("a; prázdne")), "A; ");      // found, joined as empty
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("a, b")), "A, B");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("a, c")), "a, c");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("c; e")), "c; e");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("a, b; c")), "A, B; c"); // a part may split again
    // no "; " part found: ", " is tried on the whole message
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("c; d, a")), "CD, A");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("a + b")), "A + B");
}

TEST_F(Preklad, NothingLoadedTranslatesNothing)
{
    hlasenia("de", R"({"pred {x_tr}": "vor {x_tr}"})");
    nacitaj(QStringLiteral("sk"));
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("pred čokoľvek")), "pred čokoľvek");
    nacitaj(QStringLiteral("de"));
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("pred čokoľvek")), "vor čokoľvek");
}

TEST_F(Preklad, MoreFixedTextWinsThenFileOrder)
{
    // keys whose sorted order differs from the file order
    hlasenia("de", R"({
        "z {a}": "z-first {a}",
        "b {a}": "b-second {a}",
        "{a}{b}": "nur Marken",
        "zz {a} koniec": "spezifisch {a}",
        "{a} koniec": "allgemein {a}"
    })");
    nacitaj(QStringLiteral("de"));
    const auto &s = ui_preklad::detail::hlasenia().sablony;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].en, "spezifisch {a}");
    EXPECT_EQ(s[0].pevne, 10);
    EXPECT_EQ(s[1].en, "allgemein {a}");
    EXPECT_EQ(s[2].en, "z-first {a}");
    EXPECT_EQ(s[3].en, "b-second {a}");
    EXPECT_EQ(s[4].pevne, 0);
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("zz 1 koniec")), "spezifisch 1");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("xy")), "nur Marken");
}

TEST_F(Preklad, MarkKindsTakeWhatTheyMay)
{
    hlasenia("de", R"({
        "s[{v_s}]": "S",
        "j[{v_j}]": "J",
        "tc[{v_tc}]": "TC",
        "tr[{v_tr}]": "TR",
        "o[{v}]": "O"
    })");
    nacitaj(QStringLiteral("de"));
    struct Pripad
    {
        QString sk, de;
    } pripady[] = {
        {"s[12.5]", "S"},   {"s[1 2]", "s[1 2]"}, {"s[1,2]", "s[1,2]"}, {"s[]", "s[]"},
        {"j[a b]", "J"},    {"j[a + b]", "j[a + b]"}, {"j[a+b]", "J"},  {"j[]", "j[]"},
        {"tc[a, b]", "TC"}, {"tc[a; b]", "tc[a; b]"}, {"tc[a;b]", "TC"},
        {"tr[]", "TR"},     {"tr[a; b\nc]", "TR"},
        {"o[a + b]", "O"},  {"o[]", "o[]"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(preloz_hlasenie(p.sk), p.de) << p.sk.toStdString();
}

TEST_F(Preklad, DepthLimitAndValueCache)
{
    // an ordinary mark that can take the rest of the message matches its own value again
    hlasenia("de", R"({"znova {v}": "wieder {v}", "hornej": "oberen"})");
    nacitaj(QStringLiteral("de"));
    QString sprava = QStringLiteral("koniec");
    for (int i = 0; i < 45; ++i)
        sprava = QStringLiteral("znova ") + sprava;
    const QString v = preloz_hlasenie(sprava);
    EXPECT_EQ(ui_preklad::detail::hlbka(), 0);
    EXPECT_EQ(v.count(QStringLiteral("wieder")), 40) << v.toStdString();
    EXPECT_TRUE(v.endsWith(QStringLiteral("znova znova znova znova znova koniec")));

    // an exact key is found at any depth
    ui_preklad::detail::nastav_hlbku(40);
    EXPECT_EQ(ui_preklad::detail::_hladaj_hlasenie(QStringLiteral("hornej")), std::optional<QString>("oberen"));
    EXPECT_EQ(ui_preklad::detail::_hladaj_hlasenie(QStringLiteral("znova hornej")), std::nullopt);
    // a value cut short keeps that outcome until the next load
    EXPECT_EQ(ui_preklad::detail::_preloz_hodnotu(QStringLiteral("znova hornej")), "znova hornej");
    ui_preklad::detail::nastav_hlbku(0);
    EXPECT_EQ(ui_preklad::detail::_preloz_hodnotu(QStringLiteral("znova hornej")), "znova hornej");
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("znova znova hornej")), "wieder znova hornej");
    nacitaj(QStringLiteral("de"));
    EXPECT_EQ(ui_preklad::detail::pocet_hodnot(), 0);
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("znova znova hornej")), "wieder wieder oberen");

    // short values and values without a known word are never searched or stored
    const qsizetype pred = ui_preklad::detail::pocet_hodnot();
    EXPECT_EQ(ui_preklad::detail::_preloz_hodnotu(QStringLiteral("hor")), "hor");
    EXPECT_EQ(ui_preklad::detail::_preloz_hodnotu(QStringLiteral("12.5")), "12.5");
    EXPECT_EQ(ui_preklad::detail::pocet_hodnot(), pred + 1); // "12.5" is stored (as none), "hor" not
    EXPECT_TRUE(ui_preklad::detail::je_slovo_sablon(QStringLiteral("znova")));
    EXPECT_TRUE(ui_preklad::detail::je_slovo_sablon(QStringLiteral("otvoriť")));
    EXPECT_FALSE(ui_preklad::detail::je_slovo_sablon(QStringLiteral("v")));
}

TEST_F(Preklad, FullValueCacheStoresNothingMore)
{
    hlasenia("de", R"({"hodnota {v}": "Wert {v}", "slovo": "Wort"})");
    nacitaj(QStringLiteral("de"));
    for (int i = 0; ui_preklad::detail::pocet_hodnot() < ui_preklad::detail::MAX_HODNOT; ++i)
        ui_preklad::detail::_preloz_hodnotu(QStringLiteral("x%1").arg(i, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(preloz_hlasenie(QStringLiteral("hodnota slovo")), "Wert Wort");
    EXPECT_EQ(ui_preklad::detail::pocet_hodnot(), ui_preklad::detail::MAX_HODNOT);
}

TEST_F(Preklad, TemplatesThatCannotMatchInBoundedWorkAreRefusedAtLoad)
{
    zapis("en", R"({"Otvoriť": "Open"})");
    // twelve adjacent lazy marks: a failing message would take exponential work
    hlasenia("de", R"({"{a}{b}{c}{d}{e}{f}{g}{h}{i}{j}{k}{l}{m}{n} koniec": "x"})");
    QElapsedTimer t;
    t.start();
    nacitaj(QStringLiteral("de"));
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(tr(QStringLiteral("Otvoriť")), "Open"); // English instead
    EXPECT_TRUE(ui_preklad::problem_nacitania().contains(QStringLiteral("obmedzenom čase")))
        << ui_preklad::problem_nacitania().toStdString();

    // a reasonable template of many marks loads, and a long list is translated quickly
    hlasenia("de", R"({"{z_tc} → americké": "{z_tc} → amerikanisch",
                       "diera {a} x={x_s} y={y_s} {p_j} na {s} strane": "Loch {a} x={x_s} y={y_s} {p_j} auf {s}"})");
    nacitaj(QStringLiteral("de"));
    EXPECT_TRUE(ui_preklad::problem_nacitania().isEmpty());
    QStringList casti;
    for (int i = 0; i < 500; ++i)
        casti << QStringLiteral("P%1 → americké").arg(i);
    t.restart();
    const QString v = preloz_hlasenie(casti.join(QStringLiteral("; ")));
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(v.startsWith(QStringLiteral("P0 → amerikanisch; P1 → amerikanisch")));
    EXPECT_EQ(v.count(QStringLiteral("amerikanisch")), 500);
}

TEST(PoradieKlucov, KeysOfOneMemberInFileOrder)
{
    const QByteArray json = R"({"a": {"z": 1, "y": [1, {"q": 2}]}, "_hlasenia": {"z\u00e1": "1", "b\"c": {"x": 1},
                                "a": null, "z\u00e1": "2", "m\n": true}, "c": "x"})";
    EXPECT_EQ(ui_preklad::detail::poradie_klucov(json, QStringLiteral("_hlasenia")),
              (QStringList{QStringLiteral("zá"), QStringLiteral("b\"c"), QStringLiteral("a"), QStringLiteral("m\n")}));
    EXPECT_TRUE(ui_preklad::detail::poradie_klucov(json, QStringLiteral("iny")).isEmpty());
    EXPECT_TRUE(ui_preklad::detail::poradie_klucov("[1]", QStringLiteral("_hlasenia")).isEmpty());
}

} // namespace
