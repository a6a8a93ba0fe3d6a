// The loading worker with the real loader, dispatcher and readers: good,
// damaged, non-DXF, part-less and block-bomb drawings, the exact order of its
// signals, stopping part-way, and a run on its own thread.
#include "app/app.h"
#include "app/nacitanie.h"
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"
#include "pomocne.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString SAMPLES = QStringLiteral(ZV_SOURCE_DIR "/samples/");
const QString VYKRESY = QStringLiteral(ZV_TEST_DIR "/vykresy/");
const QString FIXTURES = QStringLiteral(ZV_SOURCE_DIR "/tests/loading/fixtures/");

// Every signal of a run as one line, in the order of arrival.
struct Zaznam : QObject
{
    QStringList riadky;
    std::vector<app::Diely> casti;
    QString chyba;
    void pripoj(app::Nacitanie &w, Qt::ConnectionType typ = Qt::AutoConnection)
    {
        connect(
            &w, &app::Nacitanie::zacinam, this,
            [this](int i, int m, const QString &n) {
                riadky << QStringLiteral("zacinam %1/%2 %3").arg(i).arg(m).arg(n);
            },
            typ);
        connect(
            &w, &app::Nacitanie::cast, this,
            [this](const app::Diely &d, const QString &v) {
                casti.push_back(d);
                riadky << QStringLiteral("cast %1 %2").arg(v).arg(d.size());
            },
            typ);
        connect(
            &w, &app::Nacitanie::problemy, this,
            [this](const app::Problemy &p) {
                QStringList t;
                for (const auto &[c, d] : p)
                    t << QDir(c).dirName() + QStringLiteral(" = ") + d;
                riadky << QStringLiteral("problemy ") + t.join(QStringLiteral(" | "));
            },
            typ);
        connect(
            &w, &app::Nacitanie::hotovo, this,
            [this](const app::Diely &d, const QString &info) {
                riadky << QStringLiteral("hotovo %1 %2").arg(d.size()).arg(info);
            },
            typ);
        connect(
            &w, &app::Nacitanie::chyba, this,
            [this](const QString &t) {
                chyba = t;
                riadky << QStringLiteral("chyba");
            },
            typ);
    }
};

void beh(const QStringList &cesty, Zaznam &z)
{
    app::Nacitanie w(cesty);
    z.pripoj(w);
    w.run();
}

const QString NIE_DXF = QStringLiteral("Súbor „text_file.dxf“ nie je výkres DXF (alebo je celý poškodený). "
                                       "Otvorte ho v CAD programe a uložte znova ako DXF.");
const QString BOMBA = QStringLiteral("Výkres „bomba_sam.dxf“ je poškodený: blok „A“ sa odkazuje sám na seba "
                                     "(cyklus A > A). Opravte ho v CAD programe.");

} // namespace

TEST(Nacitanie, MenoVykresu)
{
    for (const auto &[c, m] : {std::pair{QStringLiteral("/a/B-12-3.dwg"), QStringLiteral("B-12-3")},
                               std::pair{QStringLiteral("/a/Plech.rev.dxf"), QStringLiteral("Plech.rev")},
                               std::pair{QStringLiteral("bez"), QStringLiteral("bez")},
                               std::pair{QStringLiteral("/a.b/c"), QStringLiteral("c")}})
        EXPECT_EQ(app::detail::meno_vykresu(c), m);
}

TEST(Nacitanie, PoradieSignalov)
{
    struct Pripad
    {
        const char *nazov;
        QStringList cesty;
        QStringList riadky;
        QString chyba;
    };
    const std::vector<Pripad> pripady = {
        {"nic", {}, {QStringLiteral("hotovo 0 nič")}, {}},
        {"dva dobre",
         {SAMPLES + QStringLiteral("hicad_tri_diely.dxf"), SAMPLES + QStringLiteral("hicad_ipe.dxf")},
         {QStringLiteral("zacinam 1/2 hicad_tri_diely.dxf"), QStringLiteral("cast hicad_tri_diely 3"),
          QStringLiteral("zacinam 2/2 hicad_ipe.dxf"), QStringLiteral("cast hicad_ipe 1"),
          QStringLiteral("hotovo 0 hicad_tri_diely: 3 diely, hicad_ipe: 1 diel")},
         {}},
        {"nie DXF",
         {VYKRESY + QStringLiteral("text_file.dxf")},
         {QStringLiteral("zacinam 1/1 text_file.dxf"), QStringLiteral("problemy text_file.dxf = ") + NIE_DXF,
          QStringLiteral("hotovo 0 nič"), QStringLiteral("chyba")},
         NIE_DXF},
        {"bomba a dobry",
         {VYKRESY + QStringLiteral("bomba_sam.dxf"), SAMPLES + QStringLiteral("hicad_ipe.dxf")},
         {QStringLiteral("zacinam 1/2 bomba_sam.dxf"), QStringLiteral("zacinam 2/2 hicad_ipe.dxf"),
          QStringLiteral("cast hicad_ipe 1"), QStringLiteral("problemy bomba_sam.dxf = ") + BOMBA,
          QStringLiteral("hotovo 0 hicad_ipe: 1 diel"), QStringLiteral("chyba")},
         BOMBA},
        {"poskodeny sa opravi",
         {VYKRESY + QStringLiteral("bad_group_code.dxf")},
         {QStringLiteral("zacinam 1/1 bad_group_code.dxf"), QStringLiteral("cast bad_group_code 1"),
          QStringLiteral("hotovo 0 bad_group_code: 1 diel")},
         {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazov);
        Zaznam z;
        beh(p.cesty, z);
        EXPECT_EQ(z.riadky, p.riadky) << z.riadky.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(z.chyba, p.chyba);
    }
}

TEST(Nacitanie, DielyNesuStavyAPohladVykresu)
{
    Zaznam z;
    beh({SAMPLES + QStringLiteral("hicad_tri_diely.dxf"), VYKRESY + QStringLiteral("bad_group_code.dxf")}, z);
    ASSERT_EQ(z.casti.size(), 2u);
    const app::Diely &tri = z.casti[0];
    ASSERT_EQ(tri.size(), 3u);
    for (const auto &d : tri) {
        EXPECT_EQ(d->vykres, QStringLiteral("hicad_tri_diely"));
        EXPECT_EQ(d->original, tri[0]->original); // one view per drawing
        EXPECT_EQ(d->povodny, d->r);
        EXPECT_NE(d->stav(), app::STAV_RUCNE);
    }
    ASSERT_TRUE(tri[0]->original);
    EXPECT_EQ(tri[0]->original->zdroj, SAMPLES + QStringLiteral("hicad_tri_diely.dxf"));
    EXPECT_TRUE(tri[0]->original->dokument);
    // the damaged drawing is read in recovery mode: its part carries the repair warning
    const app::DielPtr &poskodeny = z.casti[1].at(0);
    EXPECT_EQ(poskodeny->stav(), app::STAV_RUCNE);
    EXPECT_TRUE(
        poskodeny->povodny.varovania.join(QLatin1Char(' ')).contains(QStringLiteral("poškodenú štruktúru")));
}

TEST(Nacitanie, VykresBezDielovATriChyby)
{
    QTemporaryDir dir;
    const QString nula = dir.filePath(QStringLiteral("nula.dxf"));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), nula));
    const dxf::Document *doc = dxf_diely::nacitaj(nula).get();
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    // a reader before the others that takes this one drawing and finds no part in it
    std::vector<dxf_diery::CitatelPtr> c = povodne;
    c.insert(c.begin(), std::make_shared<dxf_diery::CitatelFn>(
                            QStringLiteral("test"), dxf_diery::Citatel::Druh::Rozhoduje,
                            [doc](const dxf::Document &d) { return &d == doc; },
                            [](const QString &, dxf::Document &, const dxf_diery::Nastavenia &) {
                                return dxf_diery::Diely{};
                            }));
    dxf_diery::nastav_citatelov(c);
    const QString chyba = dir.filePath(QStringLiteral("chyba.dxf"));
    Zaznam z;
    beh({VYKRESY + QStringLiteral("text_file.dxf"), nula, chyba, VYKRESY + QStringLiteral("bomba_sam.dxf")},
        z);
    dxf_diery::nastav_citatelov(povodne);

    ASSERT_EQ(z.riadky.size(), 8) << z.riadky.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(z.riadky[2], QStringLiteral("cast nula 0"));
    const QString nenajdeny =
        QStringLiteral(
            "filesystem_error: filesystem error: cannot read file status: No such file or directory [%1]")
            .arg(chyba);
    EXPECT_EQ(z.riadky[5], QStringLiteral("problemy text_file.dxf = ") + NIE_DXF +
                               QStringLiteral(" | nula.dxf = výkres bez dielov (0 dielov) | chyba.dxf = ") +
                               nenajdeny + QStringLiteral(" | bomba_sam.dxf = ") + BOMBA);
    EXPECT_EQ(z.riadky[6], QStringLiteral("hotovo 0 nula: 0 dielov"));
    EXPECT_EQ(z.riadky[7], QStringLiteral("chyba"));
    // three messages in path order, one empty line between them; the unexpected
    // failure names its file, its kind and its path
    const QStringList casti = z.chyba.split(QStringLiteral("\n\n"));
    ASSERT_EQ(casti.size(), 3);
    EXPECT_EQ(casti[0], NIE_DXF);
    EXPECT_EQ(casti[1],
              QStringLiteral("chyba.dxf: filesystem error: cannot read file status: No such file or "
                             "directory [%1]\n%2\n  pri čítaní výkresu %1")
                  .arg(chyba, nenajdeny));
    EXPECT_EQ(casti[2], BOMBA);
}

TEST(Nacitanie, ZastavenieDokonciRozrobenyVykres)
{
    const QStringList cesty = {SAMPLES + QStringLiteral("hicad_ipe.dxf"),
                               SAMPLES + QStringLiteral("hicad_uholnik.dxf"),
                               SAMPLES + QStringLiteral("hicad_tri_diely.dxf")};
    app::Nacitanie w(cesty);
    Zaznam z;
    z.pripoj(w);
    QObject::connect(&w, &app::Nacitanie::zacinam, &w, [&w](int i, int, const QString &) {
        if (i == 2)
            w.zastav();
    });
    w.run();
    EXPECT_EQ(
        z.riadky,
        (QStringList{QStringLiteral("zacinam 1/3 hicad_ipe.dxf"), QStringLiteral("cast hicad_ipe 1"),
                     QStringLiteral("zacinam 2/3 hicad_uholnik.dxf"), QStringLiteral("cast hicad_uholnik 1"),
                     QStringLiteral("hotovo 0 hicad_ipe: 1 diel, hicad_uholnik: 1 diel")}));
}

TEST(Nacitanie, NaVlastnomVlakneCezFrontu)
{
    test_okno::aplikacia();
    QThread th;
    auto *w = new app::Nacitanie(
        {SAMPLES + QStringLiteral("hicad_tri_diely.dxf"), VYKRESY + QStringLiteral("text_file.dxf")});
    w->moveToThread(&th);
    Zaznam z;
    z.pripoj(*w, Qt::QueuedConnection);
    QObject::connect(&th, &QThread::started, w, &app::Nacitanie::run);
    QObject::connect(w, &app::Nacitanie::hotovo, &th, &QThread::quit);
    QObject::connect(&th, &QThread::finished, w, &QObject::deleteLater);
    QThread *gui = QThread::currentThread();
    QThread *vlakno_cast = nullptr;
    QObject::connect(
        w, &app::Nacitanie::cast, &z, [&](const app::Diely &) { vlakno_cast = QThread::currentThread(); },
        Qt::QueuedConnection);
    th.start();
    QTRY_VERIFY_WITH_TIMEOUT(z.riadky.contains(QStringLiteral("chyba")), 60000);
    th.wait(10000);
    EXPECT_EQ(vlakno_cast, gui);
    EXPECT_EQ(z.riadky.last(), QStringLiteral("chyba"));
    EXPECT_EQ(z.riadky.filter(QStringLiteral("cast ")),
              QStringList{QStringLiteral("cast hicad_tri_diely 3")});
    EXPECT_TRUE(th.isFinished());
}

TEST(Nacitanie, TolerancaBehuIdeCitatelom)
{
    QTemporaryDir dir;
    const QString vykres = dir.filePath(QStringLiteral("t.dxf"));
    ASSERT_TRUE(QFile::copy(SAMPLES + QStringLiteral("hicad_ipe.dxf"), vykres));
    const dxf::Document *doc = dxf_diely::nacitaj(vykres).get();
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    std::vector<double> videne;
    std::vector<dxf_diery::CitatelPtr> c = povodne;
    c.insert(c.begin(), std::make_shared<dxf_diery::CitatelFn>(
                            QStringLiteral("test"), dxf_diery::Citatel::Druh::Rozhoduje,
                            [doc](const dxf::Document &d) { return &d == doc; },
                            [&videne](const QString &, dxf::Document &, const dxf_diery::Nastavenia &n) {
                                videne.push_back(n.tolerancia_vyroby);
                                return dxf_diery::Diely{};
                            }));
    dxf_diery::nastav_citatelov(c);
    const double stara = app::TOLERANCIA_VYROBY.exchange(2.5);
    app::Nacitanie w({vykres}); // takes the tolerance of the moment it is made
    app::TOLERANCIA_VYROBY.store(0.5);
    w.run();
    app::TOLERANCIA_VYROBY.store(stara);
    dxf_diery::nastav_citatelov(povodne);
    EXPECT_EQ(videne, std::vector<double>{2.5});
}
