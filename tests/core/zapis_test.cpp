// Writing whole output files: all or nothing, the old file kept on failure,
// the system's reason in the message, links replaced and never followed.
#include "core/zapis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chýba>");
}

// A file size limit for this process stands in for a full disk: the system
// writes up to the limit and then refuses (a short write, then an error).
class PlnyDisk
{
public:
    explicit PlnyDisk(rlim_t bajtov)
    {
        getrlimit(RLIMIT_FSIZE, &povodny_);
        stary_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = povodny_;
        r.rlim_cur = bajtov;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~PlnyDisk()
    {
        setrlimit(RLIMIT_FSIZE, &povodny_);
        std::signal(SIGXFSZ, stary_signal_);
    }

private:
    rlimit povodny_{};
    void (*stary_signal_)(int) = nullptr;
};

} // namespace

TEST(Zapis, PlnyDiskNechaStarySuborANazveDovod)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("P1.nc1"));
    zapis::zapis_subor(cesta, "stary obsah\r\n");
    const QByteArray velky(20000, 'x');
    try {
        PlnyDisk disk(4096);
        zapis::zapis_subor(cesta, velky);
        FAIL() << "a write past the limit must fail";
    } catch (const zapis::ChybaZapisu &e) {
        EXPECT_EQ(e.cesta, cesta);
        EXPECT_FALSE(e.dovod.isEmpty());
        EXPECT_FALSE(e.dovod.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
            << e.dovod.toStdString();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(cesta));
    }
    EXPECT_EQ(obsah(cesta), QByteArray("stary obsah\r\n"));
    // no temporary file left beside it
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("P1.nc1")});
    // a new file that cannot be written whole does not appear at all
    const QString novy = dir.filePath(QStringLiteral("P2.nc1"));
    {
        PlnyDisk disk(4096);
        EXPECT_THROW(zapis::zapis_subor(novy, velky), zapis::ChybaZapisu);
    }
    EXPECT_FALSE(QFile::exists(novy));
    zapis::zapis_subor(novy, velky);
    EXPECT_EQ(obsah(novy), velky);
}

TEST(Zapis, OdkazSaNahradiANenasleduje)
{
    QTemporaryDir dir;
    const QString mimo = dir.filePath(QStringLiteral("mimo.txt"));
    zapis::zapis_subor(mimo, "cudzi subor");
    QDir(dir.path()).mkdir(QStringLiteral("vystup"));
    const QString cesta = dir.filePath(QStringLiteral("vystup/P1.nc1"));
    ASSERT_TRUE(QFile::link(mimo, cesta));
    zapis::zapis_subor(cesta, "ST\r\n");
    EXPECT_EQ(obsah(mimo), QByteArray("cudzi subor"));
    EXPECT_FALSE(QFileInfo(cesta).isSymLink());
    EXPECT_EQ(obsah(cesta), QByteArray("ST\r\n"));
    // a link to nowhere is replaced too
    const QString slepy = dir.filePath(QStringLiteral("vystup/P2.nc1"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nikde/x")), slepy));
    zapis::zapis_subor(slepy, "EN\r\n");
    EXPECT_EQ(obsah(slepy), QByteArray("EN\r\n"));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nikde"))).exists());
}

TEST(Zapis, PriecinokNaMiesteSuboru)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("P1.nc1"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("P1.nc1")));
    EXPECT_THROW(zapis::zapis_subor(cesta, "x"), zapis::ChybaZapisu);
    EXPECT_TRUE(QFileInfo(cesta).isDir());
}
