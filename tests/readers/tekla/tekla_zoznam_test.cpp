// Tekla drawings saved exploded into lines: recognition, part-list reading,
// the manual-action records and the plate data for burn-out files.
#include "readers/tekla/tekla_zoznam.h"

#include "dxf/entities/document.h"
#include "dxf/entities/reader.h"
#include "dxf/writing/new_document.h"
#include "dxf/writing/writer.h"
#include "loading/dxf_diely.h"
#include "pomocne.h"
#include "readers/tekla/tekla_anonym.h"
#include "ui/ui_preklad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include <gtest/gtest.h>

using namespace tekla_zoznam;

namespace {

QString gen(const char *meno)
{
    return QStringLiteral(TEKLA_ANONYM_VYKRESY "/rozbite/") + QString::fromUtf8(meno);
}

struct Text
{
    QString t;
    double x, y, h;
};

// An exploded sheet: a few lines, the texts, and (unless told otherwise) the
// "Tekla Structures" text in its corner.
void rozbity(const QString &cesta, const std::vector<Text> &texty, bool tekla = true)
{
    dxf::NewDocument n(dxf::DxfVersion::R2010);
    n.modelspace().add_line({0, 0, 0}, {400, 0, 0});
    for (const Text &t : texty)
        n.modelspace().add_text(t.t, {t.x, t.y, 0}, t.h);
    if (tekla)
        n.modelspace().add_text(QStringLiteral("Tekla Structures"), {395, 5, 0}, 2.0);
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    dxf::save(n, cesta);
}

// Table rows of 2.5 high texts, 20 apart in x and 5 in y.
std::vector<Text> riadky(const std::vector<QStringList> &rows, double y = 100)
{
    std::vector<Text> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (qsizetype j = 0; j < rows[i].size(); ++j)
            out.push_back({rows[i][j], 200 + 20.0 * double(j), y - 5.0 * double(i), 2.5});
    return out;
}

void kopiruj(const QString &z, const QString &kam)
{
    QDir().mkpath(QFileInfo(kam).absolutePath());
    ASSERT_TRUE(QFile::copy(z, kam)) << kam.toStdString();
}

void prazdny(const QString &kam)
{
    QDir().mkpath(QFileInfo(kam).absolutePath());
    QFile f(kam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

std::unique_ptr<dxf::Document> dokument(bool insert, const QString &text, bool mtext = false)
{
    dxf::NewDocument n(dxf::DxfVersion::R2010);
    n.modelspace().add_line({0, 0, 0}, {1, 0, 0});
    if (mtext)
        n.modelspace().add_mtext(text, {}, 2.5);
    else
        n.modelspace().add_text(text, {}, 2.5);
    if (insert) {
        n.add_block(QStringLiteral("B"));
        n.modelspace().add_insert(QStringLiteral("B"), {});
    }
    return dxf::read(dxf::write(n).data);
}

class TeklaZoznam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        detail::vymaz();
        dxf_diely::DOCS_.vymaz();
        ASSERT_TRUE(tmp.isValid());
    }
    void TearDown() override
    {
        detail::vymaz();
        dxf_diely::DOCS_.vymaz();
    }
    QString cesta(const QString &rel) const { return tmp.filePath(rel); }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(TeklaZoznam, Recognition)
{
    EXPECT_TRUE(je_tekla_rozbita(*dokument(false, QStringLiteral(" Tekla Structures "))));
    EXPECT_FALSE(je_tekla_rozbita(*dokument(true, QStringLiteral("Tekla Structures"))));
    for (const char *t : {"TEKLA STRUCTURES", "Tekla  Structures", "Tekla Structures 2021"})
        EXPECT_FALSE(je_tekla_rozbita(*dokument(false, QString::fromUtf8(t)))) << t;
    EXPECT_FALSE(je_tekla_rozbita(*dokument(false, QStringLiteral("Tekla Structures"), true)));
}

TEST_F(TeklaZoznam, TextRows)
{
    auto pocty = [](const std::vector<TextPolozka> &tx) {
        std::vector<std::size_t> out;
        for (const TextRiadok &r : _riadky(tx))
            out.push_back(r.polozky.size());
        return out;
    };
    EXPECT_EQ(pocty({{0, 10, 2.5, "a"}, {5, 9.01, 2.5, "b"}}), (std::vector<std::size_t>{2}));
    EXPECT_EQ(pocty({{0, 10, 2.5, "a"}, {5, 9.0, 2.5, "b"}}), (std::vector<std::size_t>{1, 1}));
    // a row does not creep down through near items
    EXPECT_EQ(pocty({{0, 8.8, 2.5, "c"}, {0, 10, 2.5, "a"}, {5, 9.4, 2.5, "b"}}), (std::vector<std::size_t>{2, 1}));
    const auto r = _riadky({{9, 10, 2.5, "z"}, {1, 10, 2.5, "y"}});
    EXPECT_EQ(r.front().polozky.front().text, QStringLiteral("y"));
}

TEST_F(TeklaZoznam, SmallReaders)
{
    EXPECT_DOUBLE_EQ(_c(QStringLiteral("183,5")), 183.5);
    EXPECT_THROW(_c(QStringLiteral("x")), std::invalid_argument);
    EXPECT_EQ(_kratko(QStringLiteral("dielec- -C-31-(594x420)")), QStringLiteral("C-31"));
    EXPECT_EQ(_kratko(QStringLiteral("zostava bez mena zostavy v nazve")), QStringLiteral("zostava bez mena zostavy"));
    EXPECT_FALSE(_akost(QStringLiteral("S355J2")).isEmpty());
    EXPECT_TRUE(_akost(QStringLiteral("HEA200")).isEmpty());
}

TEST_F(TeklaZoznam, PartListsOfAPlateSheetAndAnAssembly)
{
    const CitaniePtr c = _cti(gen("list_plechov.dxf"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nadpisy.value("p97"), 6);
    EXPECT_EQ(c->nadpisy.value("p98"), 4);
    EXPECT_EQ(c->nadpisy.value("p99"), 8);
    ASSERT_EQ(c->riadky.size(), 5u);
    EXPECT_EQ(c->riadky[0],
              (RiadokZoznamu{"p97", "PL10*107", "S235JR", 1, 183.0, std::nullopt, gen("list_plechov.dxf")}));
    EXPECT_EQ(c->riadky[1].profil, QStringLiteral("PL8*250,5"));
    EXPECT_DOUBLE_EQ(c->riadky[1].dlzka, 300.5);
    EXPECT_EQ(c->riadky[4].profil, QStringLiteral("L50*5"));
    // once per file version: the same reading
    EXPECT_EQ(_cti(gen("list_plechov.dxf")).get(), c.get());

    const CitaniePtr z = _cti(gen("zostava C-31.dxf"));
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->nadpisy.isEmpty());
    ASSERT_EQ(z->riadky.size(), 3u);
    EXPECT_EQ(z->riadky[0], (RiadokZoznamu{"c31", "HEA200", "S355J2", 1, 2400.0, 3, gen("zostava C-31.dxf")}));
    EXPECT_DOUBLE_EQ(z->riadky[2].dlzka, 650.5);

    EXPECT_EQ(_cti(cesta("nie_je.dxf")), nullptr);
}

TEST_F(TeklaZoznam, ReadingReleasesOnlyDocumentsTheLoaderDidNotHoldBefore)
{
    kopiruj(gen("list_plechov.dxf"), cesta("a/list.dxf"));
    kopiruj(gen("list_plechov.dxf"), cesta("b/list.dxf"));
    ASSERT_TRUE(_cti(cesta("a/list.dxf")));
    EXPECT_FALSE(dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(cesta("a/list.dxf"))));
    const dxf_diely::Dokument drzany = dxf_diely::nacitaj(cesta("b/list.dxf"));
    ASSERT_TRUE(_cti(cesta("b/list.dxf")));
    EXPECT_EQ(dxf_diely::DOCS_.najdi(dxf_diely::_kluc(cesta("b/list.dxf"))), drzany);
    // the dispatcher's own reading keeps the document
    kopiruj(gen("list_plechov.dxf"), cesta("c/list.dxf"));
    ASSERT_TRUE(_cti(cesta("c/list.dxf"), false));
    EXPECT_TRUE(dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(cesta("c/list.dxf"))));
}

TEST_F(TeklaZoznam, RawByteFilterLimitAndBudget)
{
    const auto m = _znacky_suboru(gen("list_plechov.dxf"));
    ASSERT_TRUE(m);
    for (const char *z : {"p97", "p98", "c48", "pl10", "pl8", "l50", "r5"})
        EXPECT_TRUE(m->contains(QString::fromLatin1(z))) << z;
    EXPECT_FALSE(m->contains(QStringLiteral("s235jr")));
    EXPECT_EQ(_znacky_suboru(gen("ina.dxf")), std::nullopt);

    auto subor = [&](const QString &meno, qint64 velkost) {
        QFile f(cesta(meno));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b("Tekla Structures x12 ");
        b.append(QByteArray(velkost - b.size(), ' '));
        f.write(b);
    };
    subor(QStringLiteral("presne.dxf"), MAX_MB * 1024 * 1024);
    subor(QStringLiteral("velky.dxf"), MAX_MB * 1024 * 1024 + 1);
    detail::nastav_precitane(0);
    EXPECT_EQ(_znacky_suboru(cesta("velky.dxf")), std::nullopt);
    EXPECT_EQ(detail::precitane(), 0);
    // at the budget the next file is still read; beyond it no new file is
    const std::int64_t rozpocet = MAX_PRECITANE_MB * 1024 * 1024;
    detail::nastav_precitane(rozpocet);
    const auto presne = _znacky_suboru(cesta("presne.dxf"));
    ASSERT_TRUE(presne);
    EXPECT_TRUE(presne->contains(QStringLiteral("x12")));
    EXPECT_GT(detail::precitane(), rozpocet);
    subor(QStringLiteral("dalsi.dxf"), 100);
    EXPECT_EQ(_znacky_suboru(cesta("dalsi.dxf")), std::nullopt);
    EXPECT_EQ(_znacky_suboru(cesta("presne.dxf")), presne); // cached files still answer
}

TEST_F(TeklaZoznam, ManualActionRecordsWithMessagesAToF)
{
    for (const char *m : {"list_plechov.dxf", "zostava C-31.dxf", "zostava_plechy.dxf", "axonometria.dxf", "ina.dxf"})
        kopiruj(gen(m), cesta(QStringLiteral("zakazka/vykresy/") + QString::fromUtf8(m)));
    prazdny(cesta("zakazka/vypalky/P98.DXF"));
    auto citaj = [&](const char *m) {
        const QString p = cesta(QStringLiteral("zakazka/vykresy/") + QString::fromUtf8(m));
        const dxf_diely::Dokument doc = dxf_diely::nacitaj(p);
        return spracuj(p, *doc);
    };

    // B and F: plates of a plate sheet; the heading's count; p98 has its burn-out
    auto d = citaj("list_plechov.dxf");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("p97"));
    EXPECT_EQ(d[0].pocet, 6);
    EXPECT_EQ(d[0].profil, QStringLiteral("PL10*107"));
    EXPECT_EQ(d[0].dlzka, 183.0);
    EXPECT_EQ(d[0].akost, QStringLiteral("S235JR"));
    EXPECT_EQ(d[0].zdroj, ZDROJ);
    EXPECT_EQ(d[0].kontrola,
              QStringList{QStringLiteral(
                  "plech p97 PL10*107 L=183 (6 ks): list plechov je výkres Tekly uložený rozbitý do čiar (bez "
                  "blokov) — obrys, rezy a diery sa z neho spoľahlivo čítať nedajú a výpalok P97.dxf v zákazke nie "
                  "je; použi „✂ Vykrojiť diely“ (vyber pole plechu na liste) alebo zadaj ručne")});
    EXPECT_EQ(d[0].info, QStringList{QStringLiteral(
                             "plechy so samostatným výpalkom v zákazke (p98) sa z listu neberú — NC1 sa robí z výpalkov")});
    EXPECT_EQ(d[1].pozicia, QStringLiteral("p99"));
    EXPECT_EQ(d[1].pocet, 8);
    EXPECT_TRUE(d[1].info.isEmpty());
    EXPECT_TRUE(d[0].diery.empty());
    EXPECT_TRUE(d[0].ak.empty());

    // C: profiles of an assembly drawing, count × assemblies; the plate row gives nothing
    d = citaj("zostava C-31.dxf");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("c31"));
    EXPECT_EQ(d[0].pocet, 3);
    EXPECT_EQ(d[0].kontrola,
              QStringList{QStringLiteral(
                  "HEA200 L=2400 (1 ks × 3 zostáv): výkres zostavy Tekly je uložený rozbitý do čiar (bez blokov "
                  "Part / Mark) — diery a rezy profilu sa z neho spoľahlivo čítať nedajú (kóty, popisy a skryté "
                  "hrany sú v tej istej hladine), ručne podľa výkresu")});
    EXPECT_EQ(d[1].pozicia, QStringLiteral("b7"));
    EXPECT_EQ(d[1].pocet, 6);
    EXPECT_TRUE(d[1].kontrola.front().startsWith(QStringLiteral("UPE160 L=650.5 (2 ks × 3 zostáv): ")));

    // E: an assembly of plates only, six marks shown
    d = citaj("zostava_plechy.dxf");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("zostava_plechy"));
    EXPECT_EQ(d[0].zdroj, QStringLiteral("nerozpoznaný výkres"));
    EXPECT_EQ(d[0].kontrola,
              QStringList{QStringLiteral("zostava Tekly (čiary bez blokov) len z plechov (p1, p2, p3, p4, p5, p6 …) — "
                                         "plechy sú na listoch plechov a vo výpalkoch DXF; z tohto výkresu NC1 "
                                         "nevzniká")});

    // A: no part-list rows
    d = citaj("axonometria.dxf");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pozicia, QStringLiteral("axonometria"));
    EXPECT_EQ(d[0].pocet, 1);
    EXPECT_TRUE(d[0].profil.isEmpty());
    EXPECT_TRUE(d[0].kontrola.front().startsWith(
        QStringLiteral("výkres Tekly uložený rozbitý do čiar (bez blokov Part / Mark) a bez zoznamu dielov")));

    // not an exploded Tekla drawing
    EXPECT_TRUE(citaj("ina.dxf").empty());

    // D: every plate has its burn-out (in a sibling folder, any letter case)
    kopiruj(gen("list_plechov.dxf"), cesta("zakazka2/vykresy/list_plechov.dxf"));
    for (const char *v : {"P97.dxf", "p98.DXF", "P99.Dxf"})
        prazdny(cesta(QStringLiteral("zakazka2/vypalky/") + QString::fromUtf8(v)));
    const QString p2 = cesta("zakazka2/vykresy/list_plechov.dxf");
    d = spracuj(p2, *dxf_diely::nacitaj(p2));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].kontrola, QStringList{QStringLiteral("list plechov Tekly (čiary bez blokov): všetky plechy (3) "
                                                        "majú výpalok DXF v zákazke — NC1 sa robí z výpalkov")});
}

TEST_F(TeklaZoznam, BurnOutNamesAroundADrawing)
{
    for (int i = 0; i < 300; ++i)
        prazdny(cesta(QStringLiteral("z/tristo/p%1.dxf").arg(i)));
    for (int i = 0; i < 301; ++i)
        prazdny(cesta(QStringLiteral("z/tristojeden/q%1.dxf").arg(i)));
    prazdny(cesta("z/tristo/ina.txt"));
    prazdny(cesta("z/vykresy/vykres.dxf"));
    prazdny(cesta("z/vykresy/R1.DXF"));
    const QSet<QString> m = _vypalky_okolo(cesta("z/vykresy/vykres.dxf"));
    EXPECT_TRUE(m.contains(QStringLiteral("p299")));
    EXPECT_TRUE(m.contains(QStringLiteral("r1")));
    EXPECT_FALSE(m.contains(QStringLiteral("q0")));
    EXPECT_FALSE(m.contains(QStringLiteral("vykres"))); // the drawing's own file
    EXPECT_EQ(m.size(), 301);
    // gathered once per folder and run
    prazdny(cesta("z/vykresy/novy.dxf"));
    EXPECT_EQ(_vypalky_okolo(cesta("z/vykresy/iny.dxf")), m);
}

TEST_F(TeklaZoznam, PlateDataForABurnOutWithTheTwoSourceCount)
{
    // the order: burn-outs in vypalky/, drawings in vykresy/, the assembly once more beside them
    prazdny(cesta("zakazka/vypalky/P97.dxf"));
    kopiruj(gen("list_plechov.dxf"), cesta("zakazka/vykresy/list_plechov.dxf"));
    kopiruj(gen("zostava C-31.dxf"), cesta("zakazka/vykresy/zostava C-31.dxf"));
    kopiruj(gen("zostava C-31.dxf"), cesta("zakazka/zostava C-31.dxf"));
    const QString vypalok = cesta("zakazka/vypalky/P97.dxf");
    EXPECT_EQ(_zdroje(vypalok), (QStringList{cesta("zakazka/vykresy/list_plechov.dxf"),
                                             cesta("zakazka/vykresy/zostava C-31.dxf"),
                                             cesta("zakazka/zostava C-31.dxf")}));

    const auto k = z_zoznamu(vypalok, QStringLiteral(" P97 "), 183.4, 107.2);
    ASSERT_TRUE(k);
    KontextPlechu o;
    o.poz = QStringLiteral(" P97 ");
    o.hrubka = 10;
    o.a = 107;
    o.b = 183;
    // heading 6 and 2 × 3 assemblies agree; the assembly list found twice counts once
    o.pocet = 6;
    o.pocet_ok = true;
    o.pocet_popis = QStringLiteral("6 ks: nadpis „p97, Ks: 6“ listu plechov aj súčet zostáv (Ks × CELKOM KS: 2 × 3 "
                                   "(C-31)) sa zhodujú");
    o.akost = QStringLiteral("S235JR");
    o.profil = QStringLiteral("PL10*107");
    o.zdroj = QStringLiteral("zo zoznamu dielov výkresu list_plechov („p97 PL10*107“, dĺžka 183)");
    o.vykres = cesta("zakazka/vykresy/list_plechov.dxf");
    o.rozmery_txt = QStringLiteral("107 × 183");
    EXPECT_EQ(*k, o);
    // the neighbouring drawings do not stay in the loader's cache
    EXPECT_EQ(dxf_diely::DOCS_.size(), 0u);

    EXPECT_FALSE(z_zoznamu(vypalok, QStringLiteral("P97"), 190.0, 107.0)->rozmery_ok);
    EXPECT_TRUE(z_zoznamu(vypalok, QStringLiteral("P97"), 183.0, 0.0)->rozmery_ok);
    for (const char *z : {"P97A", "97", "ABCD1", "P12345", "c31", "p1"})
        EXPECT_EQ(z_zoznamu(vypalok, QString::fromLatin1(z)), std::nullopt) << z;
    EXPECT_EQ(z_zoznamu(vypalok, std::nullopt), std::nullopt);

    // heading only: the count is not confirmed
    const auto p98 = z_zoznamu(vypalok, QStringLiteral("p98"));
    ASSERT_TRUE(p98);
    EXPECT_EQ(p98->hrubka, 8.0);
    EXPECT_EQ(p98->a, 250.5);
    EXPECT_EQ(p98->pocet, 4);
    EXPECT_FALSE(p98->pocet_ok);
    EXPECT_EQ(p98->pocet_popis, QStringLiteral("4 ks len z nadpisu „p98, Ks: N“ listu plechov (súčet zostáv sa nenašiel)"));
}

TEST_F(TeklaZoznam, PlateDataWithDisagreeingLists)
{
    prazdny(cesta("zakazka/vypalky/P97.dxf"));
    kopiruj(gen("list_plechov.dxf"), cesta("zakazka/a/list_plechov.dxf"));
    kopiruj(gen("zostava C-31.dxf"), cesta("zakazka/a/zostava C-31.dxf"));
    rozbity(cesta("zakazka/b/zostava C-7.dxf"),
            [] {
                auto t = riadky({{"p97", "PL10*107", "S235JR", "2", "185"}});
                t.push_back({"TOTAL NUMBER", 100, 100, 3.0});
                t.push_back({"1", 130, 100, 3.0});
                return t;
            }());
    const auto k = z_zoznamu(cesta("zakazka/vypalky/P97.dxf"), QStringLiteral("P97"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pocet, 6);
    EXPECT_FALSE(k->pocet_ok);
    EXPECT_EQ(k->pocet_popis,
              QStringLiteral("6 ks z nadpisu listu plechov, ale súčet zostáv dáva 8 ks (2 × 3 (C-31) + 2 × 1 (C-7))"));
    EXPECT_EQ(k->rozpor, QStringLiteral("zoznamy dielov uvádzajú pre značku „P97“ rôzne rozmery (PL10*107 L183 "
                                        "list_plechov; PL10*107 L183 list_plechov; PL10*107 L183 zostava C-31; "
                                        "PL10*107 L185 zostava C-7)"));
}

TEST_F(TeklaZoznam, NoSearchRightBelowAFileSystemRoot)
{
    EXPECT_TRUE(_zdroje(QStringLiteral("/zv_vypalky_31/P97.dxf")).isEmpty());
    EXPECT_EQ(z_zoznamu(QStringLiteral("/zv_vypalky_31/P97.dxf"), QStringLiteral("P97")), std::nullopt);
    EXPECT_TRUE(_zdroje(QStringLiteral("/P97.dxf")).isEmpty());
}

TEST_F(TeklaZoznam, EveryMessageIsTranslated)
{
    // the sentences of every kind of record, with the refusals of the renaming
    for (const char *m : {"list_plechov.dxf", "zostava C-31.dxf", "zostava_plechy.dxf", "axonometria.dxf"})
        kopiruj(gen(m), cesta(QStringLiteral("zakazka/vykresy/") + QString::fromUtf8(m)));
    prazdny(cesta("zakazka/vypalky/P98.dxf"));
    kopiruj(gen("list_plechov.dxf"), cesta("zakazka2/vykresy/list_plechov.dxf"));
    for (const char *v : {"P97.dxf", "p98.dxf", "p99.dxf"})
        prazdny(cesta(QStringLiteral("zakazka2/vypalky/") + QString::fromUtf8(v)));
    QStringList vety{tekla_anonym::BEZ_DIELU, tekla_anonym::KOLIZIA};
    for (const QString &p : QDir(cesta("zakazka/vykresy")).entryList({"*.dxf"}))
        for (const dxf_diery::Vysledok &r : spracuj(cesta("zakazka/vykresy/") + p, *dxf_diely::nacitaj(cesta("zakazka/vykresy/") + p)))
            vety << r.kontrola << r.info;
    const QString p2 = cesta("zakazka2/vykresy/list_plechov.dxf");
    for (const dxf_diery::Vysledok &r : spracuj(p2, *dxf_diely::nacitaj(p2)))
        vety << r.kontrola;
    ASSERT_EQ(vety.size(), 2 + 3 + 2 + 1 + 1 + 1); // BEZ_DIELU, KOLIZIA; B B F; C C; E; A; D
    ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
    for (const auto &[kod, meno] : ui_preklad::JAZYKY) {
        if (kod == u"sk")
            continue;
        ASSERT_EQ(ui_preklad::nacitaj(kod), kod);
        for (const QString &v : vety)
            EXPECT_NE(ui_preklad::preloz_hlasenie(v), v) << kod.toStdString() << ": " << v.toStdString();
    }
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
}

TEST_F(TeklaZoznam, TwoThreadsShareOneReadingOfAFile)
{
    kopiruj(gen("list_plechov.dxf"), cesta("list.dxf"));
    CitaniePtr a, b;
    std::optional<QSet<QString>> ma, mb;
    std::thread t1([&] {
        ma = _znacky_suboru(cesta("list.dxf"));
        a = _cti(cesta("list.dxf"));
    });
    std::thread t2([&] {
        mb = _znacky_suboru(cesta("list.dxf"));
        b = _cti(cesta("list.dxf"));
    });
    t1.join();
    t2.join();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(ma, mb);
    EXPECT_EQ(a->riadky.size(), 5u);
}
