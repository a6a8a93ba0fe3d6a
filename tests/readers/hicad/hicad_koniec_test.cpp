// HiCAD sheets end to end through the real command line: build/zolvirt
// --kontrola report --nc1 folder <sheets>. Every sheet was written by
// make_hicad.py from a part model (<sheet>.json); each part must come out as
// one NC1 file that passed the self-check and says what the model says.
#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "services/dstv_draw/parser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DIR = QStringLiteral(ZV_TEST_DIR "/");

const QStringList HAROK = {QStringLiteral("hicad_plech"),        QStringLiteral("hicad_ipe"),
                           QStringLiteral("hicad_upn"),          QStringLiteral("hicad_uholnik"),
                           QStringLiteral("hicad_rura"),         QStringLiteral("hicad_tri_diely"),
                           QStringLiteral("hicad_prevrtat"),     QStringLiteral("hicad_upn_nesym"),
                           QStringLiteral("hicad_uholnik_hore"), QStringLiteral("hicad_velke_cislo")};

QStringList spusti(const QStringList &harky, const QString &nc1)
{
    QTemporaryDir tmp;
    const QString sprava = tmp.filePath(QStringLiteral("r.txt"));
    QStringList arg{QStringLiteral("--kontrola"), sprava, QStringLiteral("--nc1"), nc1};
    for (const QString &h : harky)
        arg << DIR + h + QStringLiteral(".dxf");
    QProcess p;
    p.start(QStringLiteral(ZV_ZOLVIRT), arg);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(sprava);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

QJsonArray model(const QString &harok)
{
    QFile f(DIR + harok + QStringLiteral(".json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << harok.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("diely")).toArray();
}

// The messages of one sheet in the report: the lines after its summary line
// up to the next sheet's.
QStringList spravy(const QStringList &r, const QString &harok)
{
    QStringList out;
    qsizetype i = 0;
    while (i < r.size() && !r[i].startsWith(harok + QStringLiteral(".dxf: ")))
        ++i;
    EXPECT_LT(i, r.size()) << harok.toStdString();
    for (qsizetype j = i + 1; j < r.size() && r[j].startsWith(QLatin1String("  ")); ++j)
        if (!r[j].startsWith(QLatin1String("    ")))
            out << r[j];
    return out;
}

// Compares one NC1 file with its part model.
void porovnaj(const QString &nc1, const QJsonObject &m)
{
    const QString poz = m[QStringLiteral("pozicia")].toString();
    SCOPED_TRACE(poz.toStdString());
    const QString cesta = QDir(nc1).filePath(samokontrola::nazov_suboru({poz}));
    ASSERT_TRUE(QFile::exists(cesta)) << cesta.toStdString();
    const dstv_draw::model::Part p = dstv_draw::parser::parse_file(cesta);
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_EQ(p.header.profile_name, m[QStringLiteral("nc1_profil")].toString());
    EXPECT_EQ(p.header.type_code, m[QStringLiteral("kod")].toString());
    EXPECT_EQ(p.header.quantity, m[QStringLiteral("pocet")].toInt());
    EXPECT_NEAR(p.header.length, m[QStringLiteral("dlzka")].toDouble(), 0.01);
    const QJsonArray uhly = m[QStringLiteral("uhly")].toArray();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p.header.angles[std::size_t(i)], uhly[i].toDouble(), 0.01) << "uhol " << i;

    std::vector<const dstv_draw::model::Hole *> zostava;
    for (const auto &h : p.holes)
        zostava.push_back(&h);
    auto najdi = [&](const QJsonObject &o, bool slot) {
        const double sx = slot ? o[QStringLiteral("slot")].toDouble() : 0.0;
        const double sy = slot ? o[QStringLiteral("slot_y")].toDouble() : 0.0;
        const auto it = std::find_if(zostava.begin(), zostava.end(), [&](const dstv_draw::model::Hole *h) {
            // a slot is written from its start: its centre lies half its run further
            return h->face == o[QStringLiteral("plocha")].toString() && h->slot == slot &&
                   std::abs(h->x + h->slot_dx / 2.0 - o[QStringLiteral("x")].toDouble()) <= 0.1 &&
                   std::abs(h->y + h->slot_dy / 2.0 - o[QStringLiteral("y")].toDouble()) <= 0.1 &&
                   std::abs(h->diameter - o[QStringLiteral("d")].toDouble()) <= 0.05 &&
                   std::abs(h->slot_dx - sx) <= 0.05 && std::abs(h->slot_dy - sy) <= 0.05;
        });
        EXPECT_NE(it, zostava.end()) << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
        if (it != zostava.end())
            zostava.erase(it);
    };
    for (const QJsonValue &o : m[QStringLiteral("diery")].toArray())
        najdi(o.toObject(), false);
    for (const QJsonValue &o : m[QStringLiteral("sloty")].toArray())
        najdi(o.toObject(), true);
    EXPECT_TRUE(zostava.empty()) << zostava.size() << " dier navyše";
}

} // namespace

TEST(HicadKoniec, KazdyDielJedenNc1PodlaModelu)
{
    QTemporaryDir nc1;
    const QStringList r = spusti(HAROK, nc1.path());
    ASSERT_FALSE(r.isEmpty());
    for (const QString &h : HAROK) {
        SCOPED_TRACE(h.toStdString());
        const QJsonArray diely = model(h);
        ASSERT_FALSE(diely.isEmpty());
        EXPECT_TRUE(
            r.contains(h + QStringLiteral(".dxf: dielov %1, NC1 %1, chyby čítania 0").arg(diely.size())))
            << r.join(QLatin1Char('\n')).toStdString();
        for (const QString &s : spravy(r, h)) {
            EXPECT_FALSE(s.startsWith(QStringLiteral("  ✗"))) << s.toStdString();
            EXPECT_FALSE(s.contains(QStringLiteral("samokontrola"))) << s.toStdString();
        }
        for (const QJsonValue &d : diely)
            porovnaj(nc1.path(), d.toObject());
    }
}

TEST(HicadKoniec, ChybyVykresuIduDoKontrolyAVarovani)
{
    QTemporaryDir nc1;
    const QStringList r = spusti({QStringLiteral("hicad_chyby")}, nc1.path());
    const QStringList s = spravy(r, QStringLiteral("hicad_chyby"));
    const QStringList caka = {
        // a dimension contradicting the drawing leaves its view out
        QStringLiteral("  ✗ pohľad 1: kóty nesedia (zvyšok 10.0 mm)"),
        QStringLiteral("  ⚠ Ø22 nie je v popise výkresu ([18.0])"),
        QStringLiteral("  ⚠ diera x=300 bez kóty — poloha odmeraná z kresby v mierke"),
        // a stretch between two breaks that no dimension reaches
        QStringLiteral("  ✗ diera v úseku bez kóty (kreslené x=750)"),
        // a view that cannot be modelled costs only its own part
        QStringLiteral("  ✗ pohľad 6: blok _ANS0006_6 nemá dlhú vodorovnú čiaru — ručne"),
        QStringLiteral(
            "  ⚠ pohľad 10: bez popisu, stojí pod viacerými dielmi (K7, K8) — priradený k dielu K8, "
            "jeho diery tu chýbajú, overiť"),
        QStringLiteral("  ⚠ pohľad 10: bez popisu, stojí pod viacerými dielmi (K7, K8) — priradený k "
                       "najbližšiemu dielu, diery overiť"),
        // the overall dimension: within the production tolerance it wins, beyond it the part stops
        QStringLiteral("  ℹ dĺžka podľa kót 600.4 (popis dielu 600)"),
        QStringLiteral("  ✗ dĺžka z kót 605 ≠ 600 z popisu dielu — nad toleranciu, ručne"),
        QStringLiteral("  ✗ pohľad 17: kóty nesedia (zvyšok 5.0 mm)"),
        // the web view draws the flanges thicker than the section
        QStringLiteral("  ✗ hrúbka pásnice vo výkrese 8.9 ≠ norma 8.5"),
        // the side view shows a flange hole that no view draws
        QStringLiteral(
            "  ✗ bočný pohľad ukazuje 1 dier v hornej pásnici, ktoré v NC1 nie sú (x≈1200) — doplniť ručne"),
        // a hole drawn 2 mm beside the foot of its dimension: the reader and check 5 both say so
        QStringLiteral("  ⚠ diera x=52 bez kóty — poloha odmeraná z kresby v mierke"),
        QStringLiteral("  ⚠ samokontrola: kóta 50 (pozdĺž): päta pri x≈50 nemá prvok v NC1"),
        QStringLiteral("  ⚠ samokontrola: kóta 550 (pozdĺž): päta pri x≈50 nemá prvok v NC1"),
    };
    for (const QString &c : caka)
        EXPECT_TRUE(s.contains(c)) << c.toStdString() << "\n" << s.join(QLatin1Char('\n')).toStdString();
    // one manual-check sentence each for K1, K4, K5, K12, K13, K14 and K15, three for K10, none for the
    // others
    EXPECT_EQ(s.filter(QRegularExpression(QStringLiteral("^  ✗"))).size(), 10)
        << s.join(QLatin1Char('\n')).toStdString();
    // parts with a manual-check sentence get no NC1; the others do
    for (const char *poz : {"K1", "K4", "K5", "K10", "K12"})
        EXPECT_FALSE(
            QFile::exists(QDir(nc1.path()).filePath(QString::fromLatin1(poz) + QStringLiteral(".nc1"))))
            << poz;
    for (const char *poz : {"K2", "K3", "K7", "K8"})
        EXPECT_TRUE(
            QFile::exists(QDir(nc1.path()).filePath(QString::fromLatin1(poz) + QStringLiteral(".nc1"))))
            << poz;
    for (const QJsonValue &d : model(QStringLiteral("hicad_chyby")))
        porovnaj(nc1.path(), d.toObject());
}

TEST(HicadKoniec, VzorkyVSamples)
{
    // ./run.sh converts the samples folder: its HiCAD sheets are copies of
    // these fixtures and must give the same NC1 files.
    QTemporaryDir nc1, tmp;
    const QString sprava = tmp.filePath(QStringLiteral("r.txt"));
    QProcess p;
    p.start(QStringLiteral(ZV_ZOLVIRT), {QStringLiteral("--kontrola"), sprava, QStringLiteral("--nc1"),
                                         nc1.path(), QStringLiteral(ZV_SOURCE_DIR "/samples")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList vzorky = QDir(QStringLiteral(ZV_SOURCE_DIR "/samples"))
                                   .entryList({QStringLiteral("hicad_*.dxf")}, QDir::Files, QDir::Name);
    EXPECT_EQ(vzorky.size(), 3);
    for (const QString &v : vzorky) {
        QFile a(QStringLiteral(ZV_SOURCE_DIR "/samples/") + v), b(DIR + v);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << v.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << v.toStdString() << " is not a copy of the fixture";
        for (const QJsonValue &d : model(QFileInfo(v).completeBaseName()))
            porovnaj(nc1.path(), d.toObject());
    }
}

TEST(HicadKoniec, PokazenePohladyStratiaLenSvojDiel)
{
    // a missing geometry block, an empty one and an empty annotation block:
    // each costs only its own part, with a sentence naming the view
    QTemporaryDir nc1;
    const QStringList r = spusti({QStringLiteral("hicad_nepriatelske")}, nc1.path());
    EXPECT_TRUE(r.contains(QStringLiteral("hicad_nepriatelske.dxf: dielov 3, NC1 1, chyby čítania 0")))
        << r.join(QLatin1Char('\n')).toStdString();
    const QStringList s = spravy(r, QStringLiteral("hicad_nepriatelske"));
    EXPECT_EQ(s.filter(QRegularExpression(QStringLiteral("^  [✗⚠]"))),
              (QStringList{QStringLiteral("  ✗ pohľad 1: chýba geometria"),
                           QStringLiteral("  ✗ pohľad 2: blok _ANS0002_2 nemá rozmer v x — ručne")}))
        << s.join(QLatin1Char('\n')).toStdString();
    for (const char *poz : {"N1", "N2"})
        EXPECT_FALSE(
            QFile::exists(QDir(nc1.path()).filePath(QString::fromLatin1(poz) + QStringLiteral(".nc1"))))
            << poz;
    for (const QJsonValue &d : model(QStringLiteral("hicad_nepriatelske")))
        porovnaj(nc1.path(), d.toObject());
}
