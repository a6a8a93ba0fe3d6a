// Saving NC1 files from the window: the bytes of a file, the questions before
// writing (self-check errors, objections, grade, colliding file names),
// green-only batches and a batch in which one file cannot be written.
#include "app/okno.h"
#include "app/ukladanie.h"
#include "ui/dialogy.h"
#include "pomocne.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using dialogy::NahradaDialogov;
using dialogy::ZaznamDialogov;
using test_okno::diel;
using test_okno::zaznam;

QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

app::DielPtr s_akostou(const QString &pozicia, const QString &akost = QStringLiteral("S235JR"))
{
    auto r = zaznam(pozicia);
    r.akost = akost;
    return diel(QStringLiteral("V-1"), r);
}

TEST(Ukladanie, BajtyNc1)
{
    const struct
    {
        QString text;
        QByteArray bajty;
    } pripady[] = {
        {QStringLiteral("ST\n1\n"), QByteArray("ST\r\n1\r\n")},
        {QStringLiteral("a\r\nb"), QByteArray("a\r\nb")},          // an existing CR LF is not doubled
        {QStringLiteral("a\rb\n\n"), QByteArray("a\r\nb\r\n\r\n")}, // a lone CR too becomes CR LF
        {QStringLiteral("Šé1"), QByteArray("?\xe9" "1")},           // é is Latin-1, Š is not
        {QStringLiteral("x😀y"), QByteArray("x?y")},                // one "?" for a character outside the first plane
        {QStringLiteral("—€"), QByteArray("??")},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ukladanie::nc1_bajty(p.text), p.bajty) << p.text.toStdString();
}

TEST(Ukladanie, KolizieNazvov)
{
    const auto a1 = s_akostou(QStringLiteral("A/1")), a1b = s_akostou(QStringLiteral("A 1")),
               a1m = s_akostou(QStringLiteral("a/1")), b = s_akostou(QStringLiteral("B")),
               rovnaka = s_akostou(QStringLiteral("B")); // same mark in another drawing: the same part
    const auto pary = ukladanie::kolizie({a1, a1b, a1m, b, rovnaka});
    ASSERT_EQ(pary.size(), 3u);
    EXPECT_EQ(pary[0].first, a1);
    EXPECT_EQ(pary[0].second, a1b);
    EXPECT_EQ(pary[1].second, a1m); // differs only in letter case
    EXPECT_EQ(pary[2].first, a1b);
    // against parts outside the batch (the part itself is not its own collision)
    EXPECT_EQ(ukladanie::kolizie({b}, {a1, b}).size(), 0u);
    EXPECT_EQ(ukladanie::kolizie({a1}, {a1, a1b}).size(), 1u);
}

struct UkladanieOkna : ::testing::Test
{
    QTemporaryDir tmp;
    ZaznamDialogov z;
    NahradaDialogov g{z};
    app::Okno w;
    QString vystup() const { return tmp.filePath(QStringLiteral("a/b/NC1")); }
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        w.vystup = vystup(); // missing with its parents
    }
    void daj(const app::Diely &diely, int aktualny = 0)
    {
        w.diely = diely;
        w.aktual = diely.empty() ? nullptr : diely[size_t(aktualny)];
        w.napln_zoznam();
    }
    QString subor(const QString &meno) const { return QDir(vystup()).filePath(meno); }
};

TEST_F(UkladanieOkna, BezDielovNicNerobi)
{
    ukladanie::uloz(w);
    ukladanie::uloz_zelene(w);
    EXPECT_TRUE(z.poziadavky.empty());
    EXPECT_FALSE(QDir(vystup()).exists());
}

TEST_F(UkladanieOkna, UlozAktualnyDiel)
{
    daj({s_akostou(QStringLiteral("Š 12/A"))});
    ukladanie::uloz(w);
    EXPECT_TRUE(z.poziadavky.empty());
    const QByteArray b = obsah(subor(QStringLiteral("S-12-A.nc1")));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_TRUE(b.endsWith("\r\n"));
    EXPECT_EQ(b.count('\n'), b.count("\r\n"));
    EXPECT_EQ(w.aktual->ulozene, QStringLiteral("S-12-A.nc1"));
    EXPECT_EQ(w.aktual->stav(), app::STAV_ULOZENE);
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(subor(QStringLiteral("S-12-A.nc1"))));
}

TEST_F(UkladanieOkna, ChybySamokontrolyBlokujuUlozenie)
{
    auto r = zaznam(QStringLiteral("1"));
    r.akost = QStringLiteral("S235");
    for (int i = 0; i < 20; ++i)
        r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 5000 + 10 * i, 100, 22));
    daj({diel(QStringLiteral("V"), r)});
    ASSERT_FALSE(w.aktual->problemy().isEmpty());
    ukladanie::uloz(w);
    const auto spravy = z.typu(QStringLiteral("sprava"));
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].titulok, QStringLiteral("Neuložené"));
    EXPECT_LE(spravy[0].text.count(QStringLiteral("samokontrola: ")), 15);
    EXPECT_GE(spravy[0].text.count(QStringLiteral("samokontrola: ")), 1);
    EXPECT_FALSE(QDir(vystup()).exists());
}

TEST_F(UkladanieOkna, VyhradyAAkostSaPytajuPostupne)
{
    auto r = zaznam(QStringLiteral("7"));
    r.kontrola = {QStringLiteral("veta A"), QStringLiteral("veta B"), QStringLiteral("veta A")};
    daj({diel(QStringLiteral("V"), r)});
    const struct
    {
        std::vector<QMessageBox::StandardButton> odpovede;
        size_t otazok;
        bool zapisane;
    } pripady[] = {
        {{QMessageBox::No}, 1, false},
        {{QMessageBox::Yes, QMessageBox::No}, 2, false},
        {{QMessageBox::Yes, QMessageBox::Yes}, 2, true},
    };
    for (const auto &p : pripady) {
        z.poziadavky.clear();
        z.odpovede_otazky.assign(p.odpovede.begin(), p.odpovede.end());
        ukladanie::uloz(w);
        const auto otazky = z.typu(QStringLiteral("otazka"));
        ASSERT_EQ(otazky.size(), p.otazok);
        EXPECT_EQ(otazky[0].titulok, QStringLiteral("Uložiť?"));
        EXPECT_EQ(otazky[0].text.count(QStringLiteral("veta A")), 1);
        EXPECT_TRUE(otazky[0].text.contains(QStringLiteral("veta B")));
        EXPECT_TRUE(otazky[0].text.contains(QStringLiteral("Diel NIE JE upravený.")));
        if (p.otazok > 1) {
            EXPECT_EQ(otazky[1].titulok, QStringLiteral("Bez akosti"));
        }
        EXPECT_EQ(QFile::exists(subor(QStringLiteral("7.nc1"))), p.zapisane);
    }
}

TEST_F(UkladanieOkna, KoliziaNazvovSaPyta)
{
    // two green parts whose marks give one file name: the question names both
    daj({s_akostou(QStringLiteral("A/1")), s_akostou(QStringLiteral("a 1"))});
    z.odpovede_otazky = {QMessageBox::Yes, QMessageBox::No};
    ukladanie::uloz_zelene(w);
    auto otazky = z.typu(QStringLiteral("otazka"));
    ASSERT_EQ(otazky.size(), 2u);
    EXPECT_EQ(otazky[1].titulok, QStringLiteral("Rovnaký názov NC1 súboru"));
    EXPECT_TRUE(otazky[1].text.contains(QStringLiteral("A/1")));
    EXPECT_TRUE(otazky[1].text.contains(QStringLiteral("a 1")));
    EXPECT_FALSE(QDir(vystup()).exists());

    // one saved, the other saved alone later: asked again
    z.poziadavky.clear();
    w.aktual = w.diely[0];
    ukladanie::uloz(w);
    ASSERT_TRUE(QFile::exists(subor(QStringLiteral("A-1.nc1"))));
    EXPECT_TRUE(z.poziadavky.empty());
    w.aktual = w.diely[1];
    z.odpovede_otazky = {QMessageBox::No};
    ukladanie::uloz(w);
    otazky = z.typu(QStringLiteral("otazka"));
    ASSERT_EQ(otazky.size(), 1u);
    EXPECT_EQ(otazky[0].titulok, QStringLiteral("Rovnaký názov NC1 súboru"));
    EXPECT_TRUE(w.diely[1]->ulozene.isEmpty());
}

TEST_F(UkladanieOkna, UlozZeleneLenZelene)
{
    auto bez_prierezu = zaznam(QStringLiteral("N"));
    bez_prierezu.h = 0;
    auto rucne = zaznam(QStringLiteral("R"));
    rucne.kontrola = {QStringLiteral("ručne")};
    const auto ulozeny = s_akostou(QStringLiteral("U"));
    ulozeny->ulozene = QStringLiteral("U.nc1");
    const auto bez_akosti = diel(QStringLiteral("V"), zaznam(QStringLiteral("G2")));
    daj({s_akostou(QStringLiteral("G1")), diel(QStringLiteral("V"), bez_prierezu), diel(QStringLiteral("V"), rucne), ulozeny,
         bez_akosti, s_akostou(QStringLiteral("G3"))});
    z.odpovede_otazky = {QMessageBox::Yes};
    ukladanie::uloz_zelene(w);
    const auto otazky = z.typu(QStringLiteral("otazka"));
    ASSERT_EQ(otazky.size(), 1u);
    EXPECT_TRUE(otazky[0].text.startsWith(QStringLiteral("Uložiť 3 NC1 do\n") + vystup() + QStringLiteral("?\n\n1 z nich nemá akosť.")))
        << otazky[0].text.toStdString();
    EXPECT_TRUE(otazky[0].text.contains(QStringLiteral("1 dielov bez NC1 preskočených.")));
    EXPECT_EQ(QDir(vystup()).entryList(QDir::Files), (QStringList{QStringLiteral("G1.nc1"), QStringLiteral("G2.nc1"),
                                                                 QStringLiteral("G3.nc1")}));
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith(QStringLiteral("Uložených 3 NC1 → ") + vystup()));
    // a declined batch writes nothing
    z.poziadavky.clear();
    w.diely.push_back(s_akostou(QStringLiteral("G4")));
    z.odpovede_otazky = {QMessageBox::No};
    ukladanie::uloz_zelene(w);
    EXPECT_FALSE(QFile::exists(subor(QStringLiteral("G4.nc1"))));
}

TEST_F(UkladanieOkna, ZlyhanieJednehoSuboruNezastaviDavku)
{
    // a folder where B's file should go: B fails, A and C are written
    ASSERT_TRUE(QDir().mkpath(subor(QStringLiteral("B.nc1"))));
    daj({s_akostou(QStringLiteral("A")), s_akostou(QStringLiteral("B")), s_akostou(QStringLiteral("C"))});
    z.odpovede_otazky = {QMessageBox::Yes};
    ukladanie::uloz_zelene(w);
    EXPECT_TRUE(QFile::exists(subor(QStringLiteral("A.nc1"))));
    EXPECT_TRUE(QFile::exists(subor(QStringLiteral("C.nc1"))));
    EXPECT_EQ(w.diely[0]->stav(), app::STAV_ULOZENE);
    EXPECT_TRUE(w.diely[1]->ulozene.isEmpty());
    EXPECT_EQ(w.diely[2]->stav(), app::STAV_ULOZENE);
    const auto spravy = z.typu(QStringLiteral("sprava"));
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_TRUE(spravy[0].text.contains(QStringLiteral("B.nc1"))) << spravy[0].text.toStdString();
    EXPECT_FALSE(spravy[0].text.contains(QStringLiteral("A.nc1")));
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith(QStringLiteral("Uložených 2 NC1")));

    // the current part into a folder that cannot be made: a critical box, no state change
    QFile zablokovany(tmp.filePath(QStringLiteral("subor")));
    ASSERT_TRUE(zablokovany.open(QIODevice::WriteOnly));
    zablokovany.close();
    w.vystup = tmp.filePath(QStringLiteral("subor/NC1"));
    w.aktual = w.diely[1];
    z.poziadavky.clear();
    ukladanie::uloz(w);
    const auto kriticke = z.typu(QStringLiteral("sprava"));
    ASSERT_EQ(kriticke.size(), 1u);
    EXPECT_EQ(kriticke[0].druh, dialogy::Druh::kriticka);
    EXPECT_TRUE(w.diely[1]->ulozene.isEmpty());
}

TEST_F(UkladanieOkna, PdfVykresAktualnehoDielu)
{
    QStringList otvorene;
    const auto stare = ukladanie::otvor_pdf;
    ukladanie::otvor_pdf = [&otvorene](const QString &c) { otvorene << c; };
    // without a part: the information box, no file dialog
    ukladanie::pdf_vykres(w);
    ASSERT_EQ(z.poziadavky.size(), 1u);
    EXPECT_EQ(z.poziadavky[0].text, QStringLiteral("Diel nemá NC1 — nie je z čoho kresliť."));

    daj({s_akostou(QStringLiteral("A1/20"))});
    const QString pdf = tmp.filePath(QStringLiteral("vykres.pdf"));
    const struct
    {
        QString odpoved; // the file dialog's answer
        bool zapisane;
    } pripady[] = {{QString(), false}, {tmp.filePath(QStringLiteral("nie/je/priecinok.pdf")), false}, {pdf, true}};
    for (const auto &p : pripady) {
        z.poziadavky.clear();
        z.odpovede_suborov = {QStringList{p.odpoved}};
        ukladanie::pdf_vykres(w);
        ASSERT_FALSE(z.poziadavky.empty());
        EXPECT_EQ(z.poziadavky[0].typ, QStringLiteral("uloz_subor"));
        EXPECT_EQ(z.poziadavky[0].priecinok, QDir(vystup()).filePath(QStringLiteral("A1_20.pdf")));
        const bool kriticka = z.typu(QStringLiteral("sprava")).size() == 1;
        EXPECT_EQ(kriticka, !p.odpoved.isEmpty() && !p.zapisane) << p.odpoved.toStdString();
        EXPECT_EQ(QFile::exists(p.odpoved), p.zapisane);
    }
    EXPECT_EQ(otvorene, QStringList{pdf});
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("PDF výkres uložený: ") + pdf);
    ukladanie::otvor_pdf = stare;
}

} // namespace
