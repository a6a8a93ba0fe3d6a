// The diagnostics run: the real build/zolvirt end to end, and the run in
// process with a stand-in reader that gives the parts a case needs.
#include "app/app.h"
#include "conversion/dxf_diery_spracuj.h"
#include "loading/dxf_diely.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString VYKRESY = QStringLiteral(ZV_TEST_DIR "/vykresy/");

// One stand-in reader that takes every drawing and answers with `citaj`.
std::vector<dxf_diery::CitatelPtr> len_citatel(std::function<dxf_diery::Diely()> citaj)
{
    return {std::make_shared<dxf_diery::CitatelFn>(
        QStringLiteral("test"), dxf_diery::Citatel::Druh::Rozhoduje, dxf_diery::CitatelFn::Rozpozna{},
        [citaj](const QString &, dxf::Document &, const dxf_diery::Nastavenia &) { return citaj(); })};
}

struct Beh
{
    int kod = -1;
    QString chyby;
};

Beh spusti(const QStringList &arg)
{
    QProcess p;
    p.start(QStringLiteral(ZV_ZOLVIRT), arg);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList citaj(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    return r;
}

const QString NEROZPOZNANY =
    QStringLiteral("  ✗ nerozpoznaný formát výkresu (nie je Tekla, HiCAD ani plochý výkres s "
                   "hrubými čiarami hrán a popisom dielu) — ručne");

} // namespace

TEST(Zolvirt, ZlyVstupNezastaviBeh)
{
    QTemporaryDir dir;
    const QString prazdny = dir.filePath(QStringLiteral("prazdny.dxf"));
    QFile(prazdny).open(QIODevice::WriteOnly);
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const Beh b =
        spusti({QStringLiteral("--kontrola"), sprava, VYKRESY + QStringLiteral("text_file.dxf"), prazdny,
                VYKRESY + QStringLiteral("bad_group_code.dxf"), VYKRESY + QStringLiteral("bomba_sam.dxf"),
                dir.filePath(QStringLiteral("chyba.dxf")), VYKRESY + QStringLiteral("A-B-C.dxf")});
    EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
    const QStringList r = citaj(sprava);
    const QString cely = r.join(QLatin1Char('\n'));
    EXPECT_TRUE(r.contains(QStringLiteral("text_file.dxf: CHYBA")));
    EXPECT_TRUE(r.contains(QStringLiteral("prazdny.dxf: CHYBA")));
    EXPECT_TRUE(r.contains(QStringLiteral("bomba_sam.dxf: CHYBA")));
    EXPECT_TRUE(r.contains(QStringLiteral("chyba.dxf: CHYBA")));
    EXPECT_TRUE(cely.contains(QStringLiteral("NotDXFError: ")));
    // the damaged drawing is repaired and read; its record carries the repair warning
    const qsizetype i = r.indexOf(QStringLiteral("bad_group_code.dxf: dielov 1, NC1 0, chyby čítania 0"));
    ASSERT_GE(i, 0) << cely.toStdString();
    EXPECT_TRUE(r.at(i + 2).startsWith(QStringLiteral("  ⚠ výkres má poškodenú štruktúru (")));
    const qsizetype j = r.indexOf(QStringLiteral("A-B-C.dxf: dielov 1, NC1 0, chyby čítania 0"));
    ASSERT_GE(j, 0);
    EXPECT_EQ(r.at(j + 1), NEROZPOZNANY);
    EXPECT_TRUE(r.at(r.size() - 2).startsWith(QStringLiteral("Qt premenné v prostredí: ")));
    EXPECT_EQ(r.last(), QString()); // one line feed after the last entry
}

TEST(Zolvirt, VykresBezDielovToPovie)
{
    // a Tekla sheet whose only blocks are a view mark and a part block outside every view
    QTemporaryDir dir;
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const Beh b = spusti({QStringLiteral("--kontrola"), sprava,
                          QStringLiteral(ZV_SOURCE_DIR "/tests/readers/common/vykresy/zahlbenie_tekla.dxf")});
    EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
    const QStringList r = citaj(sprava);
    const qsizetype i = r.indexOf(QStringLiteral("zahlbenie_tekla.dxf: dielov 0, NC1 0, chyby čítania 0"));
    ASSERT_GE(i, 0) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.at(i + 1), QStringLiteral("  ✗ výkres bez dielov (0 dielov)"));
}

TEST(Zolvirt, VystupNieJeVykres)
{
    QTemporaryDir dir;
    const QString vykres = dir.filePath(QStringLiteral("v.DXF"));
    QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"), vykres);
    const QByteArray pred = [&] {
        QFile f(vykres);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const Beh b = spusti({QStringLiteral("--kontrola"), vykres, VYKRESY + QStringLiteral("A-B-C.dxf")});
    EXPECT_EQ(b.kod, 1);
    EXPECT_TRUE(b.chyby.contains(QStringLiteral("prvý parameter je VÝSTUPNÝ súbor, nie výkres (") + vykres +
                                 QStringLiteral(") — nič sa nezapísalo")));
    QFile f(vykres);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), pred);
    EXPECT_EQ(spusti({QStringLiteral("--kontrola"), dir.filePath(QStringLiteral("x.nc1.txt"))}).kod, 0);
}

TEST(Zolvirt, MoznostiPriecinkyAPodpriecinky)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("in/sub"));
    QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"), dir.filePath(QStringLiteral("in/a.dxf")));
    QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"), dir.filePath(QStringLiteral("in/sub/b.DXF")));
    QFile(dir.filePath(QStringLiteral("in/poznamka.txt"))).open(QIODevice::WriteOnly);
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString nc1 = dir.filePath(QStringLiteral("nc1"));

    EXPECT_EQ(spusti({QStringLiteral("--kontrola"), sprava, QStringLiteral("--nc1"), nc1,
                      QStringLiteral("--jazyk"), QStringLiteral("de"), dir.filePath(QStringLiteral("in"))})
                  .kod,
              0);
    QStringList r = citaj(sprava);
    // --jazyk de: the drawing lines are English
    EXPECT_EQ(r.filter(QStringLiteral(": parts ")),
              QStringList{QStringLiteral("a.dxf: parts 1, NC1 0, read errors 0")});
    EXPECT_TRUE(QDir(nc1).exists()); // created even without a ready part

    EXPECT_EQ(spusti({QStringLiteral("--kontrola"), sprava, QStringLiteral("--podpriecinky"),
                      QStringLiteral("--nc1"), nc1, dir.filePath(QStringLiteral("in"))})
                  .kod,
              0);
    r = citaj(sprava);
    EXPECT_EQ(r.filter(QStringLiteral(": dielov ")).size(), 2);
    EXPECT_TRUE(QDir(nc1 + QStringLiteral("/b")).exists());
    EXPECT_TRUE(QDir(nc1 + QStringLiteral("/a")).exists());

    // an option after the first drawing is a drawing path
    EXPECT_EQ(spusti({QStringLiteral("--kontrola"), sprava, VYKRESY + QStringLiteral("A-B-C.dxf"),
                      QStringLiteral("--nc1"), dir.filePath(QStringLiteral("nikde"))})
                  .kod,
              0);
    r = citaj(sprava);
    EXPECT_TRUE(r.contains(QStringLiteral("--nc1: CHYBA")));
    EXPECT_TRUE(r.contains(QStringLiteral("nikde: CHYBA")));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nikde"))).exists());

    // only the closing entry
    EXPECT_EQ(spusti({QStringLiteral("--kontrola"), sprava}).kod, 0);
    EXPECT_EQ(citaj(sprava).size(), 2);
    // "--kontrola" without its output argument selects no mode: the window
    // starts (start-up's command-line tests)
}

TEST(Kontrola, Nc1SuboryLatin1CrLf)
{
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    std::function<dxf_diery::Diely()> c;
    c = []() {
        dxf_diery::Vysledok p(QStringLiteral("P1"), 2, QStringLiteral("PL10*100"), 200.0);
        p.zdroj = QStringLiteral("test");
        p.kod = QStringLiteral("B");
        p.h = 100;
        p.b = p.tf = p.tw = 10;
        p.ak[QStringLiteral("v")] = {dxf_diery::Bod(0, 0), dxf_diery::Bod(200, 0), dxf_diery::Bod(200, 100),
                                     dxf_diery::Bod(0, 100), dxf_diery::Bod(0, 0)};
        p.info << QStringLiteral("i") << QStringLiteral("i");
        // without its outline the self-check sends the plate to a person
        dxf_diery::Vysledok zly(QStringLiteral("P2"), 1, QStringLiteral("PL10*100"), 200.0);
        dxf_diery::Vysledok z(QStringLiteral("Z"), 1, QStringLiteral("IPE"), 0.0);
        z.kontrola << QStringLiteral("zadaj profil ručne");
        return dxf_diery::Diely{p, z, zly};
    };
    dxf_diery::nastav_citatelov(len_citatel(c));
    QTemporaryDir dir;
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString nc1 = dir.filePath(QStringLiteral("nc1"));
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--podpriecinky"), QStringLiteral("--nc1"), nc1,
                                      VYKRESY + QStringLiteral("A-B-C.dxf")}),
              0);
    dxf_diery::nastav_citatelov(povodne);
    dxf_diery::ZAMENY().vycisti();
    const QStringList r = citaj(sprava);
    ASSERT_GE(r.size(), 5);
    EXPECT_EQ(r[0], QStringLiteral("A-B-C.dxf: dielov 3, NC1 1, chyby čítania 0"));
    EXPECT_EQ(r[1], QStringLiteral("  ℹ i")); // repeats of an info sentence are dropped
    EXPECT_EQ(r[2], QStringLiteral("  ✗ zadaj profil ručne"));
    EXPECT_TRUE(r[3].startsWith(QStringLiteral("  ✗ samokontrola: "))) << r[3].toStdString();
    const qsizetype i = r.indexOf(QRegularExpression(QStringLiteral("^  NC1 uložené: .*")));
    ASSERT_GT(i, 3);
    const QString subor = nc1 + QStringLiteral("/A-B-C/P1.nc1");
    EXPECT_EQ(r[i], QStringLiteral("  NC1 uložené: ") + subor);
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.contains("\r\n"));
    EXPECT_FALSE(obsah.contains("\n\n"));
    EXPECT_EQ(obsah.count("\n"), obsah.count("\r\n"));
    EXPECT_TRUE(obsah.contains("A-B-C")); // the whole stem as order and drawing
    const QStringList riadky = QString::fromLatin1(obsah).split(QStringLiteral("\r\n"));
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(r[i + 1 + k], QStringLiteral("    ") + riadky[k]);
    EXPECT_FALSE(r[i + 15].startsWith(QStringLiteral("    ")));
    EXPECT_EQ(app::detail::nc1_bajty(QStringLiteral("Ž ä\n")), QByteArray("? \xe4\r\n"));
    EXPECT_EQ(app::detail::nc1_bajty(QString::fromUtf8("a\xF0\x9F\x94\xA9"
                                                       "b")),
              QByteArray("a?"
                         "b"));
}

TEST(Kontrola, ProfilNaZiadostAZnovaPrevod)
{
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    int volania = 0;
    std::function<dxf_diery::Diely()> c;
    QTemporaryDir dir;
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString vykres = VYKRESY + QStringLiteral("A-B-C.dxf");

    // nobody asks: one conversion, the table stays empty
    dxf_diery::ZAMENY().vycisti();
    c = [&volania]() {
        ++volania;
        return dxf_diery::Diely{dxf_diery::Vysledok(QStringLiteral("P1"), 1, QStringLiteral("IPE X"), 1.0)};
    };
    dxf_diery::nastav_citatelov(len_citatel(c));
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--profil"), QStringLiteral("HEA200"), vykres}), 0);
    EXPECT_EQ(volania, 1);
    EXPECT_TRUE(dxf_diery::ZAMENY().prazdne());

    // a part asks: the substitution joins the table and the drawing is read again
    volania = 0;
    c = [&volania]() {
        ++volania;
        dxf_diery::Vysledok p(QStringLiteral("P1"), 1, QStringLiteral("  ipe  x "), 100.0);
        p.kontrola << (dxf_diery::ZAMENY().hodnota(dxf_diery::kluc_zameny(p.profil))
                           ? QStringLiteral("nahradený")
                           : QStringLiteral("profil nie je známy — zadaj profil"));
        return dxf_diery::Diely{p};
    };
    dxf_diery::nastav_citatelov(len_citatel(c));
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--profil"), QStringLiteral("HEA200"), vykres, vykres}),
              0);
    const auto zamena = dxf_diery::ZAMENY().hodnota(QStringLiteral("IPE X"));
    dxf_diery::nastav_citatelov(povodne);
    dxf_diery::ZAMENY().vycisti();
    // twice for the first drawing; the second one has the substitution from its first reading on
    EXPECT_EQ(volania, 3);
    EXPECT_EQ(zamena, std::optional<QString>(QStringLiteral("HEA200")));
    const QStringList r = citaj(sprava);
    // the report shows the last conversion only
    EXPECT_EQ(r.filter(QStringLiteral("zadaj profil")), QStringList());
    EXPECT_EQ(r.filter(QStringLiteral("  ✗ nahradený")).size(), 2);
}

TEST(Kontrola, ZlyhanieZapisuNc1)
{
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    std::function<dxf_diery::Diely()> c;
    c = []() {
        dxf_diery::Diely d;
        for (const char *poz : {"P1", "P2", "P3"}) {
            dxf_diery::Vysledok p(QString::fromLatin1(poz), 1, QStringLiteral("PL10*100"), 200.0);
            p.kod = QStringLiteral("B");
            p.h = 100;
            p.b = p.tf = p.tw = 10;
            p.ak[QStringLiteral("v")] = {dxf_diery::Bod(0, 0), dxf_diery::Bod(200, 0),
                                         dxf_diery::Bod(200, 100), dxf_diery::Bod(0, 100),
                                         dxf_diery::Bod(0, 0)};
            d.push_back(p);
        }
        return d;
    };
    dxf_diery::nastav_citatelov(len_citatel(c));
    QTemporaryDir dir;
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString nc1 = dir.filePath(QStringLiteral("nc1"));
    // a folder where the second file belongs: that file cannot be written
    ASSERT_TRUE(QDir().mkpath(nc1 + QStringLiteral("/P2.nc1")));
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--nc1"), nc1, VYKRESY + QStringLiteral("A-B-C.dxf"),
                                      VYKRESY + QStringLiteral("A-B-C.dxf")}),
              0);
    dxf_diery::nastav_citatelov(povodne);
    const QStringList r = citaj(sprava);
    ASSERT_GE(r.size(), 2);
    EXPECT_EQ(r[0], QStringLiteral("A-B-C.dxf: dielov 3, NC1 3, chyby čítania 0"));
    EXPECT_EQ(r[1], QStringLiteral("  NC1 uložené: ") + nc1 + QStringLiteral("/P1.nc1"));
    // the copy of the first file, then the failure entry of the drawing
    const qsizetype i = r.indexOf(QStringLiteral("A-B-C.dxf: CHYBA"));
    ASSERT_GT(i, 2);
    for (qsizetype k = 2; k < i; ++k)
        EXPECT_TRUE(r[k].startsWith(QStringLiteral("    "))) << r[k].toStdString();
    EXPECT_TRUE(QFile::exists(nc1 + QStringLiteral("/P1.nc1")));
    EXPECT_FALSE(QFile::exists(nc1 + QStringLiteral("/P3.nc1")));
    // the run goes on with the next drawing, which fails the same way
    EXPECT_EQ(r.filter(QStringLiteral(": dielov 3, NC1 3")).size(), 2);
    EXPECT_EQ(r.filter(QStringLiteral("A-B-C.dxf: CHYBA")).size(), 2);
    EXPECT_TRUE(r.at(r.size() - 2).startsWith(QStringLiteral("Qt premenné v prostredí: ")));
}

TEST(Kontrola, ChybyCitaniaBezSikmychRur)
{
    const std::vector<dxf_diery::CitatelPtr> povodne = dxf_diery::citatelia();
    std::function<dxf_diery::Diely()> c;
    // tubes without a shell outline: the NC1 reader warns that the file has no
    // AK, IK or BO block
    c = []() {
        dxf_diery::Diely d;
        for (const auto &[poz, kod, uhol] : std::vector<std::tuple<const char *, const char *, double>>{
                 {"R1", "RO", 30.0}, {"R2", "RO", 0.0}, {"R3", "RU", -15.0}, {"R4", "RU", 0.0}}) {
            dxf_diery::Vysledok p(QString::fromLatin1(poz), 1, QStringLiteral("RO60.3*4"), 1000.0);
            p.kod = QString::fromLatin1(kod);
            p.h = p.b = 60.3;
            p.tw = p.tf = 4;
            p.uhly = {0.0, 0.0, 0.0, uhol};
            d.push_back(p);
        }
        return d;
    };
    dxf_diery::nastav_citatelov(len_citatel(c));
    QTemporaryDir dir;
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    EXPECT_EQ(app::_kontrola(sprava, {VYKRESY + QStringLiteral("A-B-C.dxf")}), 0);
    dxf_diery::nastav_citatelov(povodne);
    const QStringList r = citaj(sprava);
    ASSERT_FALSE(r.isEmpty());
    // the reader's warning on the slanted tube and bar (their shell is not
    // written) is no read error; the square-ended ones read without warning
    EXPECT_EQ(r[0], QStringLiteral("A-B-C.dxf: dielov 4, NC1 4, chyby čítania 0"))
        << r.join("\n").toStdString();
}

namespace {

// A ready plate that passes the self-check.
dxf_diery::Vysledok plech(const QString &poz)
{
    dxf_diery::Vysledok p(poz, 1, QStringLiteral("PL10*100"), 200.0);
    p.kod = QStringLiteral("B");
    p.h = 100;
    p.b = p.tf = p.tw = 10;
    p.ak[QStringLiteral("v")] = {dxf_diery::Bod(0, 0), dxf_diery::Bod(200, 0), dxf_diery::Bod(200, 100),
                                 dxf_diery::Bod(0, 100), dxf_diery::Bod(0, 0)};
    return p;
}

// The readers replaced by one that gives `pozicie` as plates of every drawing.
class NahradnyCitatel
{
public:
    explicit NahradnyCitatel(QStringList pozicie) : povodne_(dxf_diery::citatelia())
    {
        const auto c = [pozicie]() {
            dxf_diery::Diely d;
            for (const QString &p : pozicie)
                d.push_back(plech(p));
            return d;
        };
        dxf_diery::nastav_citatelov(len_citatel(c));
    }
    ~NahradnyCitatel() { dxf_diery::nastav_citatelov(povodne_); }

private:
    std::vector<dxf_diery::CitatelPtr> povodne_;
};

QStringList ulozene(const QStringList &r)
{
    QStringList out;
    for (const QString &l : r)
        if (l.startsWith(QStringLiteral("  NC1 uložené: ")))
            out << l.mid(15);
    return out;
}

QByteArray bajty(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file the report names as saved exists, each path once, and its first
// lines are the lines the report shows.
void over_ulozene(const QStringList &r)
{
    const QStringList subory = ulozene(r);
    QStringList zlozene;
    for (const QString &s : subory)
        zlozene << s.toCaseFolded();
    zlozene.removeDuplicates();
    EXPECT_EQ(zlozene.size(), subory.size()) << subory.join(QLatin1Char(' ')).toStdString();
    for (const QString &s : subory) {
        const QByteArray b = bajty(s);
        ASSERT_FALSE(b.isEmpty()) << s.toStdString();
        const QStringList riadky = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
        const qsizetype i = r.indexOf(QStringLiteral("  NC1 uložené: ") + s);
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(r.value(i + 1 + k), QStringLiteral("    ") + riadky.value(k)) << s.toStdString();
    }
}

} // namespace

// Labels that clean up to one file name, and the same label in two drawings
// of one output folder: every part keeps its file; a later one gets NAME~2
// and a failure entry that names both parts and their drawings.
TEST(Kontrola, RovnakeNazvySuborovSaNestratia)
{
    const QStringList pozicie = {QStringLiteral("A/B"),     QStringLiteral("A\\B"),   QStringLiteral("a:b"),
                                 QStringLiteral("x."),      QStringLiteral("x"),      QStringLiteral("-x-"),
                                 QString::fromUtf8("А1"),   QString::fromUtf8("Б1"),  QString::fromUtf8("В1"),
                                 QString::fromUtf8("零件"), QString::fromUtf8("部件")};
    NahradnyCitatel citatel(pozicie);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("druhy"));
    const QString kopia = dir.filePath(QStringLiteral("druhy/A-B-C.dxf"));
    QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"), kopia);
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString nc1 = dir.filePath(QStringLiteral("nc1"));
    EXPECT_EQ(
        app::_kontrola(sprava, {QStringLiteral("--nc1"), nc1, VYKRESY + QStringLiteral("A-B-C.dxf"), kopia}),
        0);
    const QStringList r = citaj(sprava);
    over_ulozene(r);
    const QStringList subory = ulozene(r);
    ASSERT_EQ(subory.size(), 2 * pozicie.size());
    QStringList mena;
    for (const QString &s : subory)
        mena << QFileInfo(s).fileName();
    const QStringList prvy = {
        QStringLiteral("A-B.nc1"),  QStringLiteral("A-B~2.nc1"), QStringLiteral("a-b~3.nc1"),
        QStringLiteral("x.nc1"),    QStringLiteral("x~2.nc1"),   QStringLiteral("x~3.nc1"),
        QStringLiteral("A1.nc1"),   QStringLiteral("B1.nc1"),    QStringLiteral("V1.nc1"),
        QStringLiteral("diel.nc1"), QStringLiteral("diel~2.nc1")};
    EXPECT_EQ(mena.mid(0, pozicie.size()), prvy);
    EXPECT_EQ(mena.mid(pozicie.size()).first(), QStringLiteral("A-B~4.nc1"));
    EXPECT_EQ(QDir(nc1).entryList(QDir::Files).size(), subory.size());
    // one failure entry per renamed part, naming both parts and drawings
    const QStringList zlyhania = r.filter(QStringLiteral("má rovnaký názov NC1 súboru"));
    EXPECT_EQ(zlyhania.size(), 5 + pozicie.size());
    EXPECT_TRUE(zlyhania.contains(
        QStringLiteral("  ✗ diel „a:b“ (výkres A-B-C.dxf) má rovnaký názov NC1 súboru a-b.nc1 ako diel „A/B“ "
                       "(výkres A-B-C.dxf) — uložený ako a-b~3.nc1")))
        << zlyhania.join(QLatin1Char('\n')).toStdString();
    for (const QString &z : zlyhania)
        EXPECT_TRUE(z.startsWith(QStringLiteral("  ✗ diel „"))) << z.toStdString();
}

// The drawing's name and the part's texts go into header lines: a line break
// or another control character in them becomes a blank, so no line of the
// file is injected, and the file reads back as the report says.
TEST(Kontrola, RiadiaceZnakyVHlavicke)
{
    NahradnyCitatel citatel({QStringLiteral("P1\r\nBO\r\nv 0 0\x01")});
    QTemporaryDir dir;
    const QString vykres = dir.filePath(QStringLiteral("a\nBO\nEN\tx.dxf"));
    QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"), vykres);
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    const QString nc1 = dir.filePath(QStringLiteral("nc1"));
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--nc1"), nc1, vykres}), 0);
    const QStringList r = citaj(sprava);
    over_ulozene(r);
    const QStringList subory = ulozene(r);
    ASSERT_EQ(subory.size(), 1);
    const QStringList riadky = QString::fromLatin1(bajty(subory[0])).split(QStringLiteral("\r\n"));
    EXPECT_EQ(riadky.value(2), QStringLiteral("  a BO EN x"));
    EXPECT_EQ(riadky.value(3), QStringLiteral("  a BO EN x"));
    EXPECT_EQ(riadky.value(4), QStringLiteral("  P1  BO  v 0 0 "));
    EXPECT_EQ(riadky.filter(QRegularExpression(QStringLiteral("^(BO|EN)$"))),
              QStringList{QStringLiteral("EN")});
    EXPECT_EQ(r.filter(QStringLiteral(": dielov 1, NC1 1, chyby čítania 0")).size(), 1);
}

// Nothing is written outside the --nc1 folder: subfolder names follow the
// file name rules, a link planted as a subfolder is refused, a link planted
// as a file is replaced, not followed.
TEST(Kontrola, ZapisLenDoPriecinkaNc1)
{
    NahradnyCitatel citatel({QStringLiteral("P1")});
    QTemporaryDir dir;
    const QString vstup = dir.filePath(QStringLiteral("vstup"));
    QDir(dir.path()).mkpath(QStringLiteral("vstup"));
    for (const char *meno : {"...dxf", "Výkres 1.dxf", "..dxf", "odkaz.dxf"})
        QFile::copy(VYKRESY + QStringLiteral("A-B-C.dxf"),
                    vstup + QLatin1Char('/') + QString::fromUtf8(meno));
    const QString nc1 = dir.filePath(QStringLiteral("vystup/nc1"));
    const QString mimo = dir.filePath(QStringLiteral("mimo"));
    QDir().mkpath(nc1);
    QDir().mkpath(mimo);
    ASSERT_TRUE(QFile::link(mimo, nc1 + QStringLiteral("/odkaz")));
    const QString cudzi = dir.filePath(QStringLiteral("cudzi.txt"));
    QFile f(cudzi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("cudzi");
    f.close();
    QDir(nc1).mkpath(QStringLiteral("Vykres-1"));
    ASSERT_TRUE(QFile::link(cudzi, nc1 + QStringLiteral("/Vykres-1/P1.nc1")));

    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    // names starting with a dot are hidden from a folder listing: given one by one
    EXPECT_EQ(app::_kontrola(sprava, {QStringLiteral("--podpriecinky"), QStringLiteral("--nc1"), nc1,
                                      vstup + QStringLiteral("/...dxf"), vstup + QStringLiteral("/..dxf"),
                                      vstup + QString::fromUtf8("/Výkres 1.dxf"),
                                      vstup + QStringLiteral("/odkaz.dxf")}),
              0);
    const QStringList r = citaj(sprava);
    over_ulozene(r);
    QStringList mimo_nc1;
    for (const QString &s : ulozene(r))
        if (!QFileInfo(s).canonicalFilePath().startsWith(QFileInfo(nc1).canonicalFilePath() +
                                                         QLatin1Char('/')))
            mimo_nc1 << s;
    EXPECT_TRUE(mimo_nc1.isEmpty()) << mimo_nc1.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFile::exists(nc1 + QStringLiteral("/vykres/P1.nc1")));
    EXPECT_TRUE(QFile::exists(nc1 + QStringLiteral("/vykres/P1~2.nc1")));
    EXPECT_TRUE(QFile::exists(nc1 + QStringLiteral("/Vykres-1/P1.nc1")));
    EXPECT_FALSE(QFileInfo(nc1 + QStringLiteral("/Vykres-1/P1.nc1")).isSymLink());
    EXPECT_EQ(bajty(cudzi), QByteArray("cudzi"));
    EXPECT_TRUE(QDir(mimo).isEmpty());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("vystup"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("nc1")});
    // the drawing whose folder is a link to elsewhere fails with a report line
    const qsizetype i = r.indexOf(QStringLiteral("odkaz.dxf: CHYBA"));
    ASSERT_GE(i, 0) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.mid(i).join(QLatin1Char('\n')).contains(QStringLiteral("leží mimo priečinka")));
}

// A path that is not a regular file (a FIFO would block the read forever) is
// refused before it is opened, with a report line; the run goes on.
TEST(Kontrola, NieObycajnySuborSaOdmietne)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rura.dxf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString sprava = dir.filePath(QStringLiteral("r.txt"));
    EXPECT_EQ(app::_kontrola(sprava, {fifo, VYKRESY + QStringLiteral("A-B-C.dxf")}), 0);
    const QStringList r = citaj(sprava);
    const qsizetype i = r.indexOf(QStringLiteral("rura.dxf: CHYBA"));
    ASSERT_GE(i, 0) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.mid(i).join(QLatin1Char('\n')).contains(QStringLiteral("not a regular file")));
    EXPECT_EQ(r.filter(QStringLiteral("A-B-C.dxf: dielov 1")).size(), 1);
}

// The run converts on several threads but reports and writes in the order of
// the drawings: the report and every NC1 file are the same for 1, 2 and 8
// threads, with subfolders or without, with name collisions across drawings
// (`~2` files), failing and missing drawings and a drawing named twice.
TEST(Kontrola, RovnakyVysledokPriLubovolnomPocteVlakien)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    QStringList vykresy;
    const QString hicad = QStringLiteral(ZV_SOURCE_DIR "/tests/readers/hicad/");
    int n = 0;
    for (int kopia = 0; kopia < 3; ++kopia)
        for (const char *meno : {"hicad_ipe.dxf", "hicad_tri_diely.dxf", "hicad_uholnik.dxf", "hicad_upn.dxf",
                                 "hicad_plech.dxf"}) {
            const QString ciel = dir.filePath(
                QStringLiteral("in/%1_%2").arg(++n, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(meno)));
            ASSERT_TRUE(QFile::copy(hicad + QString::fromLatin1(meno), ciel));
            vykresy << ciel;
        }
    vykresy.insert(3, VYKRESY + QStringLiteral("text_file.dxf"));
    vykresy.insert(7, dir.filePath(QStringLiteral("chyba.dxf")));

    // Report and files of one run, with the run's own folder taken out of the paths.
    auto beh = [&](int vlakna, bool podpriecinky, const QStringList &v) {
        const QString nc1 =
            dir.filePath(QStringLiteral("nc1_%1_%2_%3").arg(vlakna).arg(podpriecinky).arg(v.size()));
        const QString sprava = nc1 + QStringLiteral(".txt");
        QStringList arg{QStringLiteral("--nc1"), nc1};
        if (podpriecinky)
            arg.prepend(QStringLiteral("--podpriecinky"));
        app::detail::nastav_vlakna(vlakna);
        EXPECT_EQ(app::_kontrola(sprava, arg + v), 0);
        app::detail::nastav_vlakna(0);
        QString text = citaj(sprava).join(QLatin1Char('\n'));
        text.replace(nc1, QStringLiteral("<nc1>"));
        QStringList subory;
        QDirIterator it(nc1, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString s = it.next();
            QFile f(s);
            f.open(QIODevice::ReadOnly);
            subory << s.mid(nc1.size()) + QLatin1Char('=') + QString::fromLatin1(f.readAll().toHex());
        }
        subory.sort();
        return std::pair{text, subory};
    };
    for (const bool podpriecinky : {false, true}) {
        const auto jeden = beh(1, podpriecinky, vykresy);
        if (!podpriecinky) {
            EXPECT_TRUE(jeden.first.contains(QStringLiteral("~2.nc1"))) << "copies collide by name";
        }
        EXPECT_TRUE(jeden.first.contains(QStringLiteral("text_file.dxf: CHYBA")));
        EXPECT_TRUE(jeden.first.contains(QStringLiteral("chyba.dxf: CHYBA")));
        EXPECT_GT(jeden.second.size(), 15);
        EXPECT_EQ(beh(2, podpriecinky, vykresy), jeden) << podpriecinky;
        EXPECT_EQ(beh(8, podpriecinky, vykresy), jeden) << podpriecinky;
    }
    // A drawing named twice is converted twice from fresh reads, whatever the count.
    const QStringList dvakrat = vykresy + QStringList{vykresy.front()};
    EXPECT_EQ(beh(8, false, dvakrat), beh(1, false, dvakrat));
    for (const QString &v : vykresy) {
        if (QFile::exists(v)) {
            EXPECT_FALSE(dxf_diely::DOCS_.obsahuje(dxf_diely::_kluc(v))) << "released after its conversion";
        }
    }
}
