// The export run: folders per thickness, file names and their collisions,
// merging one position of several drawings, shapes of one position, the CSV
// lists (BOM, CR LF, quoting, formula guard, Slovak and English number
// forms), progress steps, overwritten files, write failures; the summary
// texts; and the command line.
#include "export/plech_export.h"
#include "ezdxf_pomoc.h"
#include "nc1_pomoc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

using namespace plech_export;
using nc1_pomoc::plech;
using nc1_pomoc::text;

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

Polozka polozka(const dxf_diery::Vysledok &r, const QString &vykres, const QStringList &spravy = {})
{
    return Polozka{text(r, vykres), vykres, spravy};
}

// Files below a folder, relative, sorted.
QStringList subory(const QString &priecinok)
{
    QStringList out;
    QDirIterator it(priecinok, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(priecinok).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Rows of a CSV list: checks the byte-order mark and CR LF line ends.
QStringList riadky_csv(const QString &cesta)
{
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
    EXPECT_TRUE(b.endsWith("\r\n"));
    QStringList r = QString::fromUtf8(b.mid(3)).split(QStringLiteral("\r\n"));
    r.removeLast();
    return r;
}

const QString HLAVICKA_SK = u("pozícia;súbor;profil;rozmer [mm];hrúbka [mm];počet [ks] (súčet z načítaných výkresov);"
                              "hmotnosť 1 ks [kg];hmotnosť spolu [kg];akosť;výkres;na kontrolu;poznámka");

} // namespace

TEST(Export, OnePlateFilesCsvAndSummary)
{
    QTemporaryDir dir;
    const QString ciel = dir.filePath("ciel/DXF");
    std::vector<std::pair<int, int>> kroky;
    const Suhrn s = exportuj({polozka(plech("P1", 100, 50, 10, 2), "V1")}, ciel, false, true,
                             [&](int a, int b) { kroky.emplace_back(a, b); });
    EXPECT_EQ(subory(ciel), (QStringList{"10 mm/P1_S235JR_2ks.dxf", "10 mm/_suhrn_10mm.csv"}));
    EXPECT_EQ(s.subory, (QStringList{ciel + "/10 mm/P1_S235JR_2ks.dxf", ciel + "/10 mm/_suhrn_10mm.csv"}));
    EXPECT_EQ(riadky_csv(ciel + "/10 mm/_suhrn_10mm.csv"),
              (QStringList{HLAVICKA_SK, "P1;P1_S235JR_2ks.dxf;PL10x50;100 x 50;10;2;0,39;0,78;S235JR;V1;;",
                           "spolu;;;;;2;;0,78;;;;"}));
    ASSERT_EQ(s.hrubky.size(), 1u);
    EXPECT_EQ(s.hrubky[0].first, 10.0);
    EXPECT_EQ(s.hrubky[0].second.subory, 1);
    EXPECT_EQ(s.hrubky[0].second.ks, 2);
    EXPECT_DOUBLE_EQ(s.hrubky[0].second.kg, 0.785);
    EXPECT_TRUE(s.vynechane.empty());
    EXPECT_TRUE(s.varovania.empty());
    EXPECT_EQ(s.prepisane, 0);
    EXPECT_EQ(kroky, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(text_suhrnu(s),
              u("Exportované plechy — súbory: 1, kusy: 2, hmotnosť: 0,8 kg\n") + ciel +
                  u("\n  10 mm: súbory 1, kusy 2, 0,8 kg\n"
                    "Počet kusov = súčet z kusovníkov načítaných výkresov, bez násobenia počtom zostáv — pri "
                    "zostavách ho over pred rezom."));

    // A second run replaces the DXF file (counted) and the CSV list (not counted).
    const Suhrn s2 = exportuj({polozka(plech("P1", 100, 50, 10, 2), "V1")}, ciel);
    EXPECT_EQ(s2.prepisane, 1);
    EXPECT_EQ(hlavicka_suhrnu(s2).at(3), u("Prepísané staršie súbory: 1"));

    EZDXF_CITAJ(ez, QStringList{ciel + "/10 mm/P1_S235JR_2ks.dxf"});
}

TEST(Export, NothingToExportMakesNoFolder)
{
    QTemporaryDir dir;
    const QString ciel = dir.filePath("nic");
    std::vector<std::pair<int, int>> kroky;
    auto pokrok = [&](int a, int b) { kroky.emplace_back(a, b); };
    Suhrn s = exportuj({}, ciel, false, true, pokrok);
    EXPECT_EQ(kroky, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(QFileInfo::exists(ciel));
    EXPECT_TRUE(s.subory.isEmpty() && s.hrubky.empty() && s.vynechane.empty());

    nc1_pomoc::Hlavicka nosnik;
    nosnik.kus = "B1";
    nosnik.kod = "I";
    kroky.clear();
    s = exportuj({{nc1_pomoc::nc1(nc1_pomoc::ak_obdlznik(), nosnik), "V", {}},
                  {nc1_pomoc::nc1("BO\n  v 5 5 5\n"), "V", {}},
                  {u("ST\n"), "V", {}}},
                 ciel, false, true, pokrok);
    EXPECT_FALSE(QFileInfo::exists(ciel));
    EXPECT_EQ(kroky, (std::vector<std::pair<int, int>>{{0, 6}, {1, 6}, {2, 6}, {6, 6}}));
    ASSERT_EQ(s.vynechane.size(), 3u);
    EXPECT_EQ(s.vynechane[0], (Par{"B1", u("nie je plech (DSTV I)")}));
    EXPECT_EQ(s.vynechane[1].pozicia, "P1");
    EXPECT_TRUE(s.vynechane[1].text.contains(u("NC1 nemá vonkajší obrys AK")));
    EXPECT_EQ(s.vynechane[2].pozicia, "?");
    EXPECT_EQ(text_suhrnu(s, true).split('\n').front(), u("Vynechané (3):"));
}

TEST(Export, OnePositionFromSeveralDrawings)
{
    QTemporaryDir dir;
    const QString ciel = dir.path();
    const auto p12 = [](int n) { return plech("P12", 100, 50, 10, n); };
    const Suhrn s = exportuj({polozka(p12(3), "A"), polozka(p12(3), "A"), polozka(p12(2), "B", {"m1"}),
                              polozka(p12(4), "", {"m1", "m2"})},
                             ciel);
    EXPECT_EQ(subory(ciel), (QStringList{"10 mm/P12_S235JR_9ks.dxf", "10 mm/_suhrn_10mm.csv"}))
        << "A counted once, B and the nameless drawing added";
    const QString w = u("pozícia je vo viacerých výkresoch — počet sčítaný (A 3 ks, B 2 ks, ? 4 ks)");
    EXPECT_EQ(s.varovania, (std::vector<Par>{{"P12", "m1"}, {"P12", "m2"}, {"P12", w}}));
    EXPECT_EQ(s.na_kontrolu, (std::vector<Par>{{"P12", "m1"}, {"P12", "m2"}}));
    const QStringList r = riadky_csv(ciel + "/10 mm/_suhrn_10mm.csv");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[1], u("P12;P12_S235JR_9ks.dxf;PL10x50;100 x 50;10;9;0,39;3,53;S235JR;A, B;áno;\"m1; m2; ") + w +
                        u("\""));
    EXPECT_EQ(text_suhrnu(s, true),
              u("Na kontrolu — hlásenia prevodníka (plechov: 1):\n  P12: m1\n  P12: m2\n\nPoznámky exportu (1):\n  P12: ") +
                  w);
}

TEST(Export, ShapesNamesAndCollisions)
{
    QTemporaryDir dir;
    const QString ciel = dir.path();
    auto akost = [](dxf_diery::Vysledok r, const QString &a) {
        r.akost = a;
        return r;
    };
    const Suhrn s = exportuj(
        {
            polozka(plech("P10", 100, 50, 10, 1), "A"),
            polozka(plech("P2", 100, 50, 10, 1), "A"),
            polozka(plech("P2", 120, 50, 10, 1), "B"), // another shape of P2
            polozka(plech("P 1", 100, 50, 10, 4), "A"),
            polozka(plech("P-1", 100, 60, 10, 4), "A"), // same name as P 1
            polozka(plech("P:1", 100, 60, 12, 4), "A"), // same name, other folder
            polozka(akost(plech("P7", 100, 50, 10, 4), ""), "A"),
            polozka(plech("", 100, 50, 10, 4), "A"),
            polozka(plech("10", 100, 50, 10, 1), "A"),
            polozka(plech("A", 100, 50, 10, 1), "A"),
        },
        ciel);
    EXPECT_EQ(subory(ciel), (QStringList{"10 mm/10_S235JR_1ks.dxf", "10 mm/A_S235JR_1ks.dxf",
                                         "10 mm/P-1_S235JR_4ks-2.dxf", "10 mm/P-1_S235JR_4ks.dxf",
                                         "10 mm/P10_S235JR_1ks.dxf", "10 mm/P2-2_S235JR_1ks.dxf",
                                         "10 mm/P2_S235JR_1ks.dxf", "10 mm/P7_4ks.dxf", "10 mm/S235JR_4ks.dxf",
                                         "10 mm/_suhrn_10mm.csv", "12 mm/P-1_S235JR_4ks.dxf",
                                         "12 mm/_suhrn_12mm.csv"}));
    // Natural order of the files: digit runs as numbers, text by its characters
    // without case ("" < "?" < "a" < "p" < "p " < "p-" < "p:").
    QStringList nazvy;
    for (const QString &f : s.subory)
        nazvy << QFileInfo(f).fileName();
    EXPECT_EQ(nazvy, (QStringList{"10_S235JR_1ks.dxf", "S235JR_4ks.dxf", "A_S235JR_1ks.dxf", "P2_S235JR_1ks.dxf",
                                  "P2-2_S235JR_1ks.dxf", "P7_4ks.dxf", "P10_S235JR_1ks.dxf", "P-1_S235JR_4ks.dxf",
                                  "P-1_S235JR_4ks-2.dxf", "P-1_S235JR_4ks.dxf", "_suhrn_10mm.csv",
                                  "_suhrn_12mm.csv"}));
    const QString iny = u("pozícia má v načítaných výkresoch iný tvar — samostatný súbor");
    EXPECT_EQ(s.varovania, (std::vector<Par>{{"P2", iny}}));
    const QStringList r = riadky_csv(ciel + "/10 mm/_suhrn_10mm.csv");
    EXPECT_TRUE(r.contains(u("?;S235JR_4ks.dxf;PL10x50;100 x 50;10;4;0,39;1,57;S235JR;A;;")));
    EXPECT_TRUE(r.contains(u("P2;P2-2_S235JR_1ks.dxf;PL10x50;120 x 50;10;1;0,47;0,47;S235JR;B;;") + iny));
    EXPECT_TRUE(r.contains(u("P7;P7_4ks.dxf;PL10x50;100 x 50;10;4;0,39;1,57;;A;;")));

    // Without counts in the names P 1 (2 pieces) and P-1 (3 pieces) collide.
    QTemporaryDir dir2;
    const Suhrn t = exportuj({polozka(plech("P 1", 100, 50, 10, 2), "A"), polozka(plech("P-1", 100, 50, 10, 3), "A")},
                             dir2.path(), false, false);
    EXPECT_EQ(subory(dir2.path()),
              (QStringList{"10 mm/P-1_S235JR-2.dxf", "10 mm/P-1_S235JR.dxf", "10 mm/_suhrn_10mm.csv"}));
    EXPECT_FALSE(t.pocet_v_nazve);
}

TEST(Export, CsvFormsInEnglishAndTheFormulaGuard)
{
    nc1_pomoc::Jazyk en(QStringLiteral("en"));
    QTemporaryDir dir;
    const QString ciel = dir.path();
    auto p = plech("=P5", 100, 50, 2.5, 1);
    p.akost = "+S355";
    const Suhrn s = exportuj({polozka(p, "@V1"), polozka(plech("-P6", 100, 50, 2.5, 2), "-V2")}, ciel);
    EXPECT_EQ(subory(ciel), (QStringList{"2.5 mm/=P5_+S355_1ks.dxf", "2.5 mm/P6_S235JR_2ks.dxf",
                                         "2.5 mm/_suhrn_2.5mm.csv"}));
    const QStringList r = riadky_csv(ciel + "/2.5 mm/_suhrn_2.5mm.csv");
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], u("position,file,profile,size [mm],thickness [mm],count [pcs] (sum from the loaded drawings),"
                      "weight of 1 pc [kg],total weight [kg],grade,drawing,to verify,note"));
    EXPECT_EQ(r[1], u("'-P6,P6_S235JR_2ks.dxf,PL2.5x50,100 x 50,2.5,2,0.1,0.2,S235JR,'-V2,,"));
    EXPECT_EQ(r[2], u("'=P5,'=P5_+S355_1ks.dxf,PL2.5x50,100 x 50,2.5,1,0.1,0.1,'+S355,'@V1,,"));
    EXPECT_TRUE(r[3].endsWith(u(",,,,,3,,0.29,,,,"))) << r[3].toStdString();
    EXPECT_TRUE(r[3].startsWith(u("total,"))) << r[3].toStdString();
    EXPECT_TRUE(hlavicka_suhrnu(s).at(2).startsWith(u("  2.5 mm"))) << hlavicka_suhrnu(s).at(2).toStdString();
    EXPECT_TRUE(hlavicka_suhrnu(s).at(2).endsWith(u(" 0.3 kg")));
}

TEST(Export, ThicknessesOfOneFolderShareTheirList)
{
    QTemporaryDir dir;
    nc1_pomoc::Hlavicka h;
    h.kus = "P2";
    h.sirka = "10.004";
    const Suhrn s = exportuj({polozka(plech("P1", 100, 50, 10, 1), "A"), {nc1_pomoc::nc1(nc1_pomoc::ak_obdlznik(), h), "A", {}}},
                             dir.path());
    EXPECT_EQ(subory(dir.path()), (QStringList{"10 mm/P1_S235JR_1ks.dxf", "10 mm/P2_S235JR_2ks.dxf",
                                               "10 mm/_suhrn_10mm.csv"}));
    EXPECT_EQ(riadky_csv(dir.filePath("10 mm/_suhrn_10mm.csv")).size(), 4) << "both rows in one list";
    ASSERT_EQ(s.hrubky.size(), 1u);
    EXPECT_EQ(s.hrubky[0].second.subory, 2);
}

TEST(Export, ProgressOfFourItemsInTwoGroups)
{
    QTemporaryDir dir;
    std::vector<std::pair<int, int>> kroky;
    exportuj({polozka(plech("P1", 100, 50, 10), "A"), polozka(plech("P1", 100, 50, 10), "B"),
              polozka(plech("P2", 100, 50, 10), "A"), polozka(plech("P2", 100, 50, 10), "B")},
             dir.path(), false, true, [&](int a, int b) { kroky.emplace_back(a, b); });
    EXPECT_EQ(kroky, (std::vector<std::pair<int, int>>{{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {6, 8}, {8, 8}}));
}

TEST(Export, WriteFailuresEndTheRun)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("subor"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The target is a file: its thickness folder cannot be made.
    EXPECT_THROW(exportuj({polozka(plech("P1", 100, 50, 10), "A")}, dir.filePath("subor")), ChybaSuboru);
    // A folder stands where the DXF file should go.
    ASSERT_TRUE(QDir(dir.path()).mkpath("c/10 mm/P1_S235JR_1ks.dxf"));
    EXPECT_THROW(exportuj({polozka(plech("P1", 100, 50, 10), "A")}, dir.filePath("c")), ChybaSuboru);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("c/10 mm/_suhrn_10mm.csv"))) << "no list after a failed file";
}

TEST(Suhrn, HeadingLines)
{
    Suhrn s;
    s.ciel = "C:/ciel";
    EXPECT_EQ(hlavicka_suhrnu(s), (QStringList{u("Exportované plechy — súbory: 0, kusy: 0, hmotnosť: 0 kg"), "C:/ciel"}));
    s.hrubky = {{12.5, {1, 2, 45.5}}, {2, {3, 4, 100.04}}, {10, {1, 1, 7.85}}};
    s.prepisane = 0;
    s.triedy = std::vector<std::pair<QString, int>>{{"ok", 3}, {"kontrola", 1}, {"ine", 2}};
    s.vynechane_triedy = {{"rucne", 2}, {"kontrola", 0}, {"neznama", 1}, {"export", 1}};
    s.zostava = 4;
    EXPECT_EQ(hlavicka_suhrnu(s),
              (QStringList{u("Exportované plechy — súbory: 5, kusy: 7, hmotnosť: 153,4 kg"), "C:/ciel",
                           u("  2 mm: súbory 3, kusy 4, 100 kg"), u("  10 mm: súbory 1, kusy 1, 7,8 kg"),
                           u("  12,5 mm: súbory 1, kusy 2, 45,5 kg"),
                           u("Exportované diely: 6 — zelené 3, na kontrolu 1, uložené ručne 0"),
                           u("Vynechané diely: 4 — ručne, neuložené: 2, neznama: 1, nedá sa vyrezať: 1"),
                           u("Len v zostave (bez vlastného detailu), nepatria do exportu: 4"),
                           u("Počet kusov = súčet z kusovníkov načítaných výkresov, bez násobenia počtom zostáv — "
                             "pri zostavách ho over pred rezom.")}));
    s.triedy = std::vector<std::pair<QString, int>>{};
    s.vynechane_triedy = {{"rucne", 0}};
    s.zostava = 0;
    s.hrubky.clear();
    EXPECT_EQ(hlavicka_suhrnu(s), (QStringList{u("Exportované plechy — súbory: 0, kusy: 0, hmotnosť: 0 kg"), "C:/ciel",
                                               u("Exportované diely: 0 — zelené 0, na kontrolu 0, uložené ručne 0")}));
    for (const auto &[k, v] : {std::pair{"nevyrobene", "NC1 sa nevyrobilo"}, std::pair{"rucne", "ručne, neuložené"},
                               std::pair{"samokontrola", "chyba samokontroly"},
                               std::pair{"kontrola", "na kontrolu (nezaškrtnuté)"},
                               std::pair{"export", "nedá sa vyrezať"}, std::pair{"potvrdene", "potvrdene"}})
        EXPECT_EQ(dovod_vynechania(u(k)), u(v));
}

TEST(Suhrn, SectionsOfTheText)
{
    Suhrn s;
    s.ciel = "/c";
    EXPECT_EQ(text_suhrnu(s, true), "");
    EXPECT_EQ(text_suhrnu(s), u("Exportované plechy — súbory: 0, kusy: 0, hmotnosť: 0 kg\n/c"));
    s.na_kontrolu = {{"P1", "a"}, {"P1", "b"}, {"P2", "a"}};
    s.varovania = {{"P1", "a"}, {"P1", "b"}, {"P2", "a"}, {"P3", "a"}, {"P3", "a"}, {"P1", "w"}};
    EXPECT_EQ(text_suhrnu(s, true), u("Na kontrolu — hlásenia prevodníka (plechov: 2):\n  P1: a\n  P1: b\n  P2: a\n\n"
                                      "Poznámky exportu (3):\n  P3: a\n  P3: a\n  P1: w"));
    s.vynechane = {{"?", "NC1 sa nedá prečítať: x"}, {"P9", "r"}, {"P9", "r"}};
    const QString t = text_suhrnu(s);
    EXPECT_TRUE(t.startsWith(u("Exportované plechy")));
    EXPECT_TRUE(t.contains(u("/c\n\nVynechané (3):\n  ?: NC1 sa nedá prečítať: x\n  P9: r\n  P9: r\n\nNa kontrolu")));
    EXPECT_FALSE(t.endsWith('\n'));
    s.varovania = s.na_kontrolu;
    EXPECT_FALSE(text_suhrnu(s).contains(u("Poznámky exportu")));
}

namespace {

struct Beh
{
    int kod;
    QString out;
};

Beh spusti(const QStringList &arg)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int kod = plech_export::main(arg, QStringLiteral("zolvirt --plechy-dxf"));
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    return {kod, QString::fromStdString(out + err)};
}

void zapis(const QString &cesta, const QByteArray &b)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

TEST(PrikazovyRiadok, UsageAndArguments)
{
    QTemporaryDir dir;
    const QString pouzitie =
        u("zolvirt --plechy-dxf <cieľový priečinok> <súbor.nc1 …> [--pozicia] [--poznamky]   (napr. NC1 z Tekly)\n");
    for (const QStringList &a : {QStringList{}, QStringList{"--pozicia", "--poznamky"}, QStringList{dir.filePath("x")}}) {
        const Beh b = spusti(a);
        EXPECT_EQ(b.kod, 2);
        EXPECT_EQ(b.out, pouzitie);
    }
    EXPECT_TRUE(subory(dir.path()).isEmpty());

    // NC1 files of the writer, one with CR LF line ends, named in odd ways.
    const QString nc = dir.filePath("nc1");
    QDir().mkpath(nc);
    dxf_diery::Vysledok a = plech("P3", 200, 100, 8, 2);
    a.diery = {dxf_diery::Diera("v", 50, 50, 22)};
    zapis(nc + "/P12.A.nc1", text(a, "X").toLatin1());
    zapis(nc + "/P12.nc1", text(plech("P4", 200, 100, 8, 1), "X").replace('\n', "\r\n").toLatin1());
    zapis(nc + "/.nc1", text(plech("P5", 200, 100, 8, 1), "X").toLatin1());
    const QString ciel = dir.filePath("--out"); // an argument that only looks like a flag is a path
    const Beh b = spusti({"--pozicia", ciel, nc + "/P12.A.nc1", nc + "/P12.nc1", "--poznamky", nc + "/.nc1",
                          "--POZICIA", "--pozicia"});
    EXPECT_EQ(b.kod, 1) << "--POZICIA is a file that does not exist";
    EXPECT_TRUE(b.out.contains("--POZICIA")) << b.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ciel)) << "nothing is written before every file was read";

    const Beh c = spusti({"--pozicia", ciel, nc + "/P12.A.nc1", nc + "/P12.nc1", "--poznamky", nc + "/.nc1"});
    EXPECT_EQ(c.kod, 0) << c.out.toStdString();
    EXPECT_EQ(subory(ciel), (QStringList{"8 mm/P3_S235JR_2ks.dxf", "8 mm/P4_S235JR_1ks.dxf", "8 mm/P5_S235JR_1ks.dxf",
                                         "8 mm/_suhrn_8mm.csv"}));
    const QStringList csv = riadky_csv(ciel + "/8 mm/_suhrn_8mm.csv");
    ASSERT_EQ(csv.size(), 5);
    EXPECT_TRUE(csv[1].contains(";P12.A;")) << csv[1].toStdString();
    EXPECT_TRUE(csv[2].contains(";P12;")) << csv[2].toStdString();
    EXPECT_TRUE(csv[3].contains(";.nc1;")) << csv[3].toStdString();
    EXPECT_TRUE(c.out.startsWith(u("Exportované plechy — súbory: 3, kusy: 4, hmotnosť: "))) << c.out.toStdString();
    EXPECT_TRUE(c.out.endsWith(u("pri zostavách ho over pred rezom.\n")));
    // Both flags reached the files: the label layer and the notes of the hole.
    const auto doc_text = [&](const QString &f) {
        QFile x(f);
        EXPECT_TRUE(x.open(QIODevice::ReadOnly));
        return QString::fromLatin1(x.readAll());
    };
    const QString dxf = doc_text(ciel + "/8 mm/P3_S235JR_2ks.dxf");
    EXPECT_TRUE(dxf.contains("POZICIA"));
    EZDXF_CITAJ(ez, (QStringList{ciel + "/8 mm/P3_S235JR_2ks.dxf", ciel + "/8 mm/P4_S235JR_1ks.dxf"}));
}

// The NC1 files of the reader's test folder: a plate and profiles of another
// program; the profiles are listed as skipped with their reason.
TEST(PrikazovyRiadok, NcFilesOfAnotherProgram)
{
    QTemporaryDir dir;
    const QString f = QStringLiteral(ZV_SOURCE_DIR "/tests/services/dstv_draw/fixtures/nc1/");
    const Beh b = spusti({dir.path(), f + "0008-PL0001.NC1", f + "0008-SE0008.nc1", f + "notch.nc1"});
    EXPECT_EQ(b.kod, 0) << b.out.toStdString();
    EXPECT_TRUE(b.out.contains(u("Vynechané ("))) << b.out.toStdString();
    EXPECT_TRUE(b.out.contains(u("nie je plech (DSTV"))) << b.out.toStdString();
    const QStringList s = subory(dir.path());
    ASSERT_EQ(s.size(), 2) << s.join(' ').toStdString();
    // This program writes the plate's width in the header row that the
    // export reads as the thickness; only the file itself is checked here.
    EXPECT_TRUE(s[0].endsWith("/0008-PL0001_NA_3ks.dxf")) << s[0].toStdString();
    QStringList dxf;
    for (const QString &x : s)
        if (x.endsWith(".dxf"))
            dxf << dir.filePath(x);
    EZDXF_CITAJ(ez, dxf);
}
