// The loader: one parse per file version, repair warnings, the fuse before
// caching, paper-space drawings moved into the model.
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using dxf_diely::_kluc;
using dxf_diely::DOCS_;
using dxf_diely::nacitaj;
using dxf_diely::OPRAVENE;

namespace {

namespace fs = std::filesystem;

// Counts the reads of the files the loader parses.
class Citania
{
public:
    Citania()
    {
        dxf_diely::detail::nastav_hak_citania([this](const QString &) { ++pocet; });
    }
    ~Citania() { dxf_diely::detail::nastav_hak_citania({}); }
    std::atomic<int> pocet{0};
};

void posun_cas(const QString &cesta, int sekundy)
{
    const fs::path p(cesta.toStdString());
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(sekundy));
}

void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(Nacitaj, OneParsePerFileVersion)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    Citania citania;
    const auto a = nacitaj(cesta);
    const auto b = nacitaj(cesta);
    EXPECT_EQ(a, b);
    EXPECT_EQ(citania.pocet, 1);
    // the same file by a relative path, doubled separators and dot steps
    const QString povodny = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(nacitaj(QStringLiteral("kresba.dxf")), a);
    EXPECT_EQ(
        nacitaj(QStringLiteral("./x/..//kresba.dxf").replace(QStringLiteral("x/.."), QStringLiteral("."))),
        a);
    QDir::setCurrent(povodny);
    EXPECT_EQ(nacitaj(dir.path() + QStringLiteral("//./kresba.dxf")), a);
    EXPECT_EQ(citania.pocet, 1);
    EXPECT_FALSE(OPRAVENE.najdi(_kluc(cesta)).has_value());
}

// A drawing rewritten within the same second with the same size is another
// drawing: the key holds the whole modification time.
TEST(Nacitaj, RewriteWithinOneSecondIsReadAgain)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    const fs::path p(cesta.toStdString());
    const auto sekunda =
        std::chrono::time_point_cast<std::chrono::seconds>(fs::last_write_time(p)) - std::chrono::seconds(10);
    fs::last_write_time(p, sekunda + std::chrono::milliseconds(100));
    Citania citania;
    const auto a = nacitaj(cesta);
    QByteArray novy = obsah(cesta);
    const qsizetype i = novy.indexOf("LINE");
    ASSERT_GE(i, 0);
    novy.replace(i, 4, "line"); // same size, another drawing
    zapis(cesta, novy);
    fs::last_write_time(p, sekunda + std::chrono::milliseconds(600));
    const auto b = nacitaj(cesta);
    EXPECT_NE(a, b);
    EXPECT_EQ(citania.pocet, 2);
}

TEST(Nacitaj, KeyOfAPath)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    const auto k = _kluc(cesta);
    EXPECT_EQ(k.velkost, QFileInfo(cesta).size());
    EXPECT_EQ(k.cas / 1000000, QFileInfo(cesta).lastModified().toMSecsSinceEpoch());
    EXPECT_EQ(dxf_diely::kluc_cesty(dir.path() + QStringLiteral("/a/../kresba.dxf")), k.cesta);
    // symbolic links are not resolved in the path, but followed for the status
    const QString odkaz = dir.filePath(QStringLiteral("odkaz.dxf"));
    ASSERT_TRUE(QFile::link(cesta, odkaz));
    const auto ko = _kluc(odkaz);
    EXPECT_NE(ko.cesta, k.cesta);
    EXPECT_EQ(ko.velkost, k.velkost);
    // a missing file fails in the status query
    EXPECT_THROW(_kluc(dir.filePath(QStringLiteral("nie.dxf"))), fs::filesystem_error);
    Citania citania;
    EXPECT_THROW(nacitaj(dir.filePath(QStringLiteral("nie.dxf"))), fs::filesystem_error);
    EXPECT_EQ(citania.pocet, 0);
}

TEST(Nacitaj, ChangedFileIsParsedAgainAndTheOldVersionDropped)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    Citania citania;
    const auto prvy = nacitaj(cesta);
    const auto k1 = _kluc(cesta);

    // rewritten within the same second with the same size: the cached one
    const auto cas = fs::last_write_time(fs::path(cesta.toStdString()));
    zapis(cesta, obsah(cesta));
    fs::last_write_time(fs::path(cesta.toStdString()), cas);
    EXPECT_EQ(nacitaj(cesta), prvy);
    EXPECT_EQ(citania.pocet, 1);

    // a later second: parsed again; the old version leaves the cache
    posun_cas(cesta, 2);
    const auto druhy = nacitaj(cesta);
    EXPECT_NE(druhy, prvy);
    EXPECT_EQ(citania.pocet, 2);
    EXPECT_FALSE(DOCS_.obsahuje(k1));
    EXPECT_TRUE(DOCS_.obsahuje(_kluc(cesta)));

    // another size
    zapis(cesta, obsah(cesta) + "\n");
    const auto treti = nacitaj(cesta);
    EXPECT_NE(treti, druhy);
    EXPECT_EQ(citania.pocet, 3);
    // a caller that held the old document keeps it
    EXPECT_FALSE(prvy->modelspace().entities().empty());
}

TEST(Nacitaj, RemovedEntryIsParsedAgain)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("poskodeny_3.dxf"));
    Citania citania;
    const auto a = nacitaj(cesta);
    const auto k = _kluc(cesta);
    const QString varovanie = QStringLiteral(
        "výkres má poškodenú štruktúru (DXFStructureError) — opravený pri čítaní (3 opráv), overiť");
    EXPECT_EQ(OPRAVENE.najdi(k), varovanie);
    DOCS_.odstran(k);
    DOCS_.odstran(k); // nothing there: nothing happens
    EXPECT_FALSE(DOCS_.obsahuje(k));
    // the warning outlives the entry
    EXPECT_EQ(OPRAVENE.najdi(k), varovanie);
    const auto b = nacitaj(cesta);
    EXPECT_NE(a, b);
    EXPECT_EQ(citania.pocet, 2);
    EXPECT_EQ(OPRAVENE.najdi(k), varovanie);
    // the repaired drawing has its three lines
    EXPECT_EQ(b->modelspace().query(QStringLiteral("LINE")).size(), 3u);
}

TEST(Nacitaj, RefusedDrawingIsNeverCached)
{
    QTemporaryDir dir;
    Citania citania;
    for (const char *subor : {"bomba_sam.dxf", "poskodeny_bomba.dxf"}) {
        SCOPED_TRACE(subor);
        const QString cesta = pomocne::kopia(dir, QString::fromLatin1(subor));
        const int pred = citania.pocet;
        EXPECT_THROW(nacitaj(cesta), dxf_poistka::ChybaZlozitosti);
        try {
            nacitaj(cesta);
            ADD_FAILURE() << "opened";
        } catch (const dxf_poistka::ChybaZlozitosti &e) {
            // the fuse names the drawing by its file name
            EXPECT_TRUE(e.sprava().startsWith(
                QStringLiteral("Výkres „%1“ je poškodený: blok „A“").arg(QString::fromLatin1(subor))))
                << e.what();
        }
        EXPECT_EQ(citania.pocet, pred + 2);
        EXPECT_FALSE(DOCS_.obsahuje(_kluc(cesta)));
        EXPECT_FALSE(OPRAVENE.najdi(_kluc(cesta)).has_value());
    }
}

TEST(Nacitaj, NotADxfFileIsNotRepaired)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("nie_dxf.dxf"));
    EXPECT_THROW(nacitaj(cesta), dxf::NotDXFError);
    EXPECT_FALSE(OPRAVENE.najdi(_kluc(cesta)).has_value());
    EXPECT_FALSE(DOCS_.obsahuje(_kluc(cesta)));
}

TEST(Nacitaj, ConcurrentLoadsParseOnce)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    std::atomic<int> citani{0};
    dxf_diely::detail::nastav_hak_citania([&](const QString &) {
        ++citani;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    std::vector<dxf_diely::Dokument> docs(6);
    std::vector<std::thread> vlakna;
    for (std::size_t i = 0; i < docs.size(); ++i)
        vlakna.emplace_back([&, i] { docs[i] = nacitaj(cesta); });
    for (auto &v : vlakna)
        v.join();
    dxf_diely::detail::nastav_hak_citania({});
    EXPECT_EQ(citani, 1);
    for (const auto &d : docs)
        EXPECT_EQ(d, docs[0]);

    // a failing load fails for everyone who waited for it
    const QString bomba = pomocne::kopia(dir, QStringLiteral("bomba_sam.dxf"));
    citani = 0;
    dxf_diely::detail::nastav_hak_citania([&](const QString &) {
        ++citani;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    std::atomic<int> odmietnute{0};
    vlakna.clear();
    for (int i = 0; i < 4; ++i) {
        vlakna.emplace_back([&] {
            try {
                nacitaj(bomba);
            } catch (const dxf_poistka::ChybaZlozitosti &) {
                ++odmietnute;
            }
        });
    }
    for (auto &v : vlakna)
        v.join();
    dxf_diely::detail::nastav_hak_citania({});
    EXPECT_EQ(odmietnute, 4);
    EXPECT_LE(citani, 4);
    EXPECT_FALSE(DOCS_.obsahuje(_kluc(bomba)));
}

// ------------------------------------------------------------------ paper space into the model

namespace {

QStringList typy(const std::vector<const dxf::Entity *> &entity, bool bez_viewportov = false)
{
    QStringList t;
    for (const dxf::Entity *e : entity) {
        if (!(bez_viewportov && e->dxftype() == QLatin1String("VIEWPORT")))
            t << e->dxftype();
    }
    return t;
}

const QString *rozlozenie(const dxf::Document &doc)
{
    return doc.memo<QString>(dxf_diely::DQ_ROZLOZENIE);
}

} // namespace

TEST(Rozlozenie, PaperSpaceDrawingIsCopiedIntoTheModel)
{
    QTemporaryDir dir;
    const auto doc = nacitaj(pomocne::kopia(dir, QStringLiteral("papier_10.dxf")));
    const dxf::Layout *l = doc->layout(QStringLiteral("Layout1"));
    ASSERT_NE(l, nullptr);
    // the model held two texts; all entities of the layout but its viewport follow them
    const QStringList model = typy(doc->modelspace().entities());
    EXPECT_EQ(model.mid(0, 2), QStringList({"TEXT", "MTEXT"}));
    EXPECT_EQ(model.mid(2), typy(l->entities(), true));
    EXPECT_EQ(model.count(QStringLiteral("LINE")), 8);
    ASSERT_NE(rozlozenie(*doc), nullptr);
    EXPECT_EQ(*rozlozenie(*doc), QStringLiteral("Layout1"));
    // the copied reference names the same block; the copies are model entities
    for (const dxf::Entity *e : doc->modelspace().entities()) {
        EXPECT_FALSE(e->paperspace);
        if (const auto *ins = e->as<dxf::Insert>()) {
            EXPECT_EQ(doc->block(ins->name), doc->block(QStringLiteral("ZNACKA")));
        }
    }
    // the layout keeps its own entities; the file is never written
    EXPECT_EQ(l->entities().size(), 12u);
}

TEST(Rozlozenie, WhatStaysInPaperSpace)
{
    QTemporaryDir dir;
    struct Pripad
    {
        const char *subor;
        const char *layout; // nullptr: nothing copied
    };
    const Pripad pripady[] = {
        {"papier_9.dxf", nullptr},                   // 9 drawing entities beside 6 texts
        {"papier_vybera_vsetky_prvky.dxf", nullptr}, // the layout with more texts wins, has 3 lines
        {"papier_rovnost.dxf", "Layout1"},           // a tie: the first layout
        {"model_texty.dxf", "Layout1"},              // texts do not make a drawing
        {"model_dim.dxf", "Layout1"},                // nor do dimensions
        {"model_line.dxf", nullptr},                 // one LINE does
        {"model_insert.dxf", nullptr},               // and so does one INSERT
        {"kresba.dxf", nullptr},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.subor);
        const auto povodny = pomocne::citaj(QString::fromLatin1(p.subor));
        const auto doc = nacitaj(pomocne::kopia(dir, QString::fromLatin1(p.subor)));
        if (!p.layout) {
            EXPECT_EQ(rozlozenie(*doc), nullptr);
            EXPECT_EQ(typy(doc->modelspace().entities()), typy(povodny->modelspace().entities()));
        } else {
            ASSERT_NE(rozlozenie(*doc), nullptr);
            EXPECT_EQ(*rozlozenie(*doc), QString::fromLatin1(p.layout));
            const auto *l = doc->layout(QString::fromLatin1(p.layout));
            EXPECT_EQ(doc->modelspace().size(),
                      povodny->modelspace().size() + typy(l->entities(), true).size());
        }
    }
}

TEST(Rozlozenie, CalledAgainOnAPrivateCopy)
{
    auto doc = pomocne::citaj(QStringLiteral("papier_10.dxf"));
    dxf_diely::_kresba_z_rozlozenia(*doc);
    ASSERT_NE(rozlozenie(*doc), nullptr);
    const std::size_t n = doc->modelspace().size();
    // now the model holds a drawing: a second call changes nothing
    dxf_diely::_kresba_z_rozlozenia(*doc);
    EXPECT_EQ(doc->modelspace().size(), n);
}

// Releasing a drawing forgets its document, repair warning and views memo in
// one look-up; the next load parses it afresh. Other drawings stay cached.
TEST(Nacitaj, ReleasedDrawingIsForgottenWhole)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("poskodeny_3.dxf"));
    const QString ina = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    Citania citania;
    const auto a = nacitaj(cesta);
    nacitaj(ina);
    const auto k = _kluc(cesta);
    ASSERT_TRUE(OPRAVENE.najdi(k));
    dxf_diely::uvolni(cesta);
    dxf_diely::uvolni(cesta); // nothing left: nothing happens
    EXPECT_FALSE(DOCS_.obsahuje(k));
    EXPECT_FALSE(OPRAVENE.najdi(k));
    EXPECT_TRUE(DOCS_.obsahuje(_kluc(ina)));
    EXPECT_FALSE(a->modelspace().entities().empty()) << "a holder keeps its document";
    const auto b = nacitaj(cesta);
    EXPECT_NE(a, b);
    EXPECT_EQ(citania.pocet, 3);
    // after a rewrite the release finds the newest version
    posun_cas(cesta, 2);
    nacitaj(cesta);
    dxf_diely::uvolni(cesta);
    EXPECT_FALSE(DOCS_.obsahuje(_kluc(cesta)));
    dxf_diely::uvolni(ina);
    EXPECT_FALSE(DOCS_.obsahuje(_kluc(ina)));
}

TEST(Nacitaj, NewVersionAndReturnedDocumentKeepOneVersionPerPath)
{
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("poskodeny_3.dxf"));
    const auto stary = nacitaj(cesta);
    const auto k1 = _kluc(cesta);
    ASSERT_TRUE(OPRAVENE.najdi(k1));
    // a rewritten file: the older version's document and warning both go
    posun_cas(cesta, 2);
    const auto k2 = _kluc(cesta);
    ASSERT_NE(k1, k2);
    nacitaj(cesta);
    EXPECT_FALSE(DOCS_.obsahuje(k1));
    EXPECT_FALSE(OPRAVENE.najdi(k1));
    EXPECT_TRUE(OPRAVENE.najdi(k2));
    // a document put back (a failed re-read) replaces the path's version and
    // is what a release then forgets
    DOCS_.vrat(k1, stary);
    EXPECT_TRUE(DOCS_.obsahuje(k1));
    EXPECT_FALSE(DOCS_.obsahuje(k2));
    dxf_diely::uvolni(cesta);
    EXPECT_FALSE(DOCS_.obsahuje(k1));
}
