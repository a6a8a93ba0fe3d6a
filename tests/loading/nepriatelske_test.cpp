// Hostile drawings through the loader: damaged, truncated and mutated files
// either open (then the fuse has passed them and expanding them stays within
// what the fuse counted) or fail with an error that the caller can report;
// never a crash or a hang.
#include "loading/dxf_chyby.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <random>

namespace {

QByteArray mutuj(const QByteArray &src, std::mt19937 &rng)
{
    QByteArray d = src;
    auto pick = [&](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qint64>(0, std::max<qint64>(n - 1, 0))(rng));
    };
    QList<QByteArray> riadky = d.split('\n');
    static const char *hodnoty[] = {"2147483647",
                                    "-2147483648",
                                    "99999999999999999999",
                                    "1e308",
                                    "nan",
                                    "-1",
                                    "0",
                                    "",
                                    "INSERT",
                                    "A",
                                    "B",
                                    "2",
                                    "70",
                                    "71"};
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0:
        d.truncate(pick(d.size()));
        return d;
    case 1: // swap two lines (a block name with another, a code with a value)
        if (riadky.size() > 2)
            riadky.swapItemsAt(pick(riadky.size()), pick(riadky.size()));
        break;
    case 2: // odd values: counts, names, codes
        for (int i = 0, n = 1 + pick(6); i < n && !riadky.isEmpty(); ++i)
            riadky[pick(riadky.size())] = hodnoty[pick(std::size(hodnoty))];
        break;
    case 3: { // repeat a run of lines elsewhere (entities, whole blocks)
        const qsizetype od = pick(riadky.size());
        const auto kus = riadky.mid(od, pick(120));
        const qsizetype kam = pick(riadky.size());
        for (qsizetype i = 0; i < kus.size(); ++i)
            riadky.insert(kam + i, kus[i]);
        break;
    }
    default: // drop lines
        for (int i = 0, n = 1 + pick(6); i < n && !riadky.isEmpty(); ++i)
            riadky.removeAt(pick(riadky.size()));
        break;
    }
    return riadky.join('\n');
}

} // namespace

TEST(Nepriatelske, MutatedDrawingsOpenOrFailPlainly)
{
    QTemporaryDir dir;
    const char *zdroje[] = {"smiech_9x10.dxf", "priklad_22.dxf", "atributy.dxf",     "koty_fuse.dxf",
                            "hicad.dxf",       "papier_10.dxf",  "bomba_cyklus.dxf", "minsert_100x100.dxf",
                            "hlbka_16.dxf",    "mena_blokov.dxf"};
    std::mt19937 rng(4101);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int otvorene = 0, odmietnute = 0, chyby = 0;
    for (const char *zdroj : zdroje) {
        QFile f(pomocne::fixture(QString::fromLatin1(zdroj)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray povodny = f.readAll();
        for (int i = 0; i < 30 && std::chrono::steady_clock::now() < koniec; ++i) {
            QByteArray data = mutuj(povodny, rng);
            if (i % 2)
                data = mutuj(data, rng);
            const QString cesta =
                dir.filePath(QStringLiteral("m%1_%2.dxf").arg(i).arg(QString::fromLatin1(zdroj)));
            QFile o(cesta);
            ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
            o.write(data);
            o.close();
            SCOPED_TRACE(cesta.toStdString());
            dxf_diely::Dokument doc;
            try {
                doc = dxf_diely::nacitaj(cesta);
            } catch (const dxf_poistka::ChybaZlozitosti &) {
                ++odmietnute;
                continue;
            } catch (const std::exception &e) {
                // a drawing error becomes a sentence for the user
                EXPECT_TRUE(dxf_chyby::sprava_poskodeny(cesta, e).has_value()) << e.what();
                ++chyby;
                continue;
            }
            ++otvorene;
            std::lock_guard zamok(doc->mutex());
            // the fuse passed it: what the expansion delivers stays within its count
            const std::int64_t pocet = dxf_poistka::spocitaj(*doc);
            std::int64_t ploche = 0;
            for (const dxf::Entity *e : doc->modelspace().entities())
                ploche += dxf_poistka::odkazy(*doc, *e).empty() && e->dxftype() != QLatin1String("INSERT");
            dxf_poistka::Rozpocet r(QString(), pocet + ploche);
            EXPECT_NO_THROW(dxf_poistka::bbox_extents(doc->modelspace().entities(), false, {}, &r));
            // the views of a part sheet read or fail with a drawing error
            try {
                (void)dxf_diely::diely(cesta);
            } catch (const dxf_poistka::ChybaZlozitosti &) {
            } catch (const std::exception &e) {
                EXPECT_TRUE(dxf_chyby::sprava_poskodeny(cesta, e).has_value()) << e.what();
            }
        }
    }
    // the corpus holds all three outcomes
    EXPECT_GT(otvorene, 50);
    EXPECT_GT(odmietnute, 0);
    (void)chyby;
}

TEST(Nepriatelske, FilesThatAreNoDrawing)
{
    QTemporaryDir dir;
    // an empty file and a truncated one
    const QString prazdny = dir.filePath(QStringLiteral("prazdny.dxf"));
    QFile(prazdny).open(QIODevice::WriteOnly);
    EXPECT_THROW(dxf_diely::nacitaj(prazdny), dxf::NotDXFError);
    const QString kresba = pomocne::kopia(dir, QStringLiteral("kresba.dxf"));
    QFile f(kresba);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    const auto doc = dxf_diely::nacitaj(kresba);
    const auto varovanie = dxf_diely::OPRAVENE.najdi(dxf_diely::_kluc(kresba));
    ASSERT_TRUE(varovanie.has_value());
    EXPECT_TRUE(varovanie->startsWith(QStringLiteral("výkres má poškodenú štruktúru (")))
        << varovanie->toStdString();
    // a directory: the file cannot be read; that is no fault of a drawing, and
    // nothing is cached
    const QString priecinok = dir.filePath(QStringLiteral("priecinok.dxf"));
    ASSERT_TRUE(QDir().mkpath(priecinok));
    try {
        dxf_diely::nacitaj(priecinok);
        ADD_FAILURE() << "a directory opened";
    } catch (const std::exception &e) {
        EXPECT_FALSE(dxf_chyby::sprava_poskodeny(priecinok, e).has_value()) << e.what();
    }
    EXPECT_FALSE(dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(priecinok)));
}
