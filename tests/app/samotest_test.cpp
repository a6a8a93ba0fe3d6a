// The self-test run against a real window: which drawing it takes, how a
// failed load and a missing drawing end the verdict, and that the files it
// makes go into its own folder.
#include "app/okno.h"
#include "app/samotest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList riadky(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QString::fromUtf8(f.readAll());
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

TEST(Samotest, VerdiktPodlaVykresu)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString vzorka = QStringLiteral(ZV_SOURCE_DIR "/samples/hicad_ipe.dxf");
    const QString nie_vykres = tmp.filePath(QStringLiteral("text.dxf"));
    {
        QFile f(nie_vykres);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("toto nie je DXF\n");
    }
    const struct
    {
        QStringList subory;
        int kod;
        QString prvy;   // the first line of the verdict
        QString chyba;  // a text that the failure description holds ("" when passed)
    } pripady[] = {
        {{}, 1, QString(), QStringLiteral("samotest needs a DXF file")},
        {{tmp.filePath(QStringLiteral("nie.dxf")), tmp.path()}, 1, QString(), QStringLiteral("samotest needs a DXF file")},
        {{nie_vykres}, 1, QString(), QStringLiteral("drawing not loaded: ")},
        // a missing path is skipped; only the first existing drawing counts
        {{tmp.filePath(QStringLiteral("nie.dxf")), vzorka, nie_vykres}, 0, QStringLiteral("drawing: 1 parts"), QString()},
    };
    int i = 0;
    for (const auto &p : pripady) {
        app::Okno w;
        QTemporaryDir pracovny;
        const QString verdikt = tmp.filePath(QStringLiteral("verdikt%1.txt").arg(i++));
        EXPECT_EQ(app::_samotest(*qApp, w, verdikt, p.subory, pracovny.path()), p.kod) << p.subory.join(' ').toStdString();
        const QStringList r = riadky(verdikt);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(r.last(), p.kod == 0 ? QStringLiteral("SAMOTEST OK") : QStringLiteral("SAMOTEST CHYBA"));
        if (!p.prvy.isEmpty()) {
            EXPECT_EQ(r.first(), p.prvy);
        }
        if (!p.chyba.isEmpty()) {
            EXPECT_TRUE(r.join('\n').contains(p.chyba)) << r.join('\n').toStdString();
        }
        if (p.kod == 0) {
            EXPECT_EQ(r.size(), 6); // parts, edition, two weight lines, PDF, verdict
            EXPECT_EQ(QDir(pracovny.filePath(QStringLiteral("NC1"))).entryList(QDir::Files).size(), 1);
        }
    }
}

// The self-test checks the build, not the user's choices: a stored profile
// substitution that turns the sample's IPE200 into an unknown profile, a
// production tolerance and a language neither reach it nor are changed by it.
TEST(Samotest, NezavisiOdNastaveniPouzivatela)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ini = tmp.filePath(QStringLiteral("pouzivatel.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("profil_zameny"), QStringLiteral("{\"IPE200\": \"NEZNAMY 7\"}"));
        s.setValue(QStringLiteral("tolerancia"), 0.1);
        s.setValue(QStringLiteral("jazyk"), QStringLiteral("de"));
        s.setValue(QStringLiteral("nahlad_zozadu"), QStringLiteral("1"));
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZOLVIRT_NASTAVENIA"), ini);
    const QString verdikt = tmp.filePath(QStringLiteral("verdikt.txt"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZV_ZOLVIRT),
            {QStringLiteral("--samotest"), verdikt, QStringLiteral(ZV_SOURCE_DIR "/samples/hicad_ipe.dxf")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList r = riadky(verdikt);
    EXPECT_EQ(p.exitCode(), 0) << r.join('\n').toStdString();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.last(), QStringLiteral("SAMOTEST OK"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
}

} // namespace
