// The PDF part drawing written to a file and read back with Qt's PDF module:
// pages, title-block texts, hole-table rows, the continuation page of a long
// hole table, skipped parts, unwritable paths and the palette restored.
#include "part/dxf_diery.h"
#include "preview/paleta.h"
#include "preview/vykres_pdf.h"
#include "services/dstv_draw/model.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString nc1(const QString &pozicia, int dier, const QString &akost = QStringLiteral("S355J2"), int pocet = 2)
{
    dxf_diery::Vysledok r(pozicia, pocet, QStringLiteral("HEB240"), 2500.0);
    r.h = 240;
    r.b = 240;
    r.tf = 17;
    r.tw = 10;
    r.kod = QStringLiteral("I");
    r.akost = akost;
    for (int i = 0; i < dier; ++i)
        r.diery.push_back(dxf_diery::Diera(QStringLiteral("v"), 50.0 + 30.0 * i, 60.0 + (i % 2) * 100.0, 22));
    return dxf_diery::nc1_text(r, QStringLiteral("Z-77"), QStringLiteral("V-12"));
}

struct Pdf
{
    QPdfDocument doc;
    explicit Pdf(const QString &cesta) { doc.load(cesta); }
    QString text(int strana) { return doc.getAllText(strana).text(); }
};

TEST(VykresPdf, NazovSuboru)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"A1/20", "A1_20.pdf"}, {"", "diel.pdf"}, {"   ", "diel.pdf"}, {"A1  ", "A1.pdf"},
        {"12 / A", "12_A.pdf"}, {"/", "_.pdf"},   {"a:*?\"<>|b", "a_b.pdf"},
    };
    for (const auto &[poz, meno] : pripady)
        EXPECT_EQ(vykres_pdf::nazov_pdf(QString::fromUtf8(poz)), QString::fromUtf8(meno)) << poz;
}

TEST(VykresPdf, RiadkyDierPoradieAPoznamky)
{
    dstv_draw::model::Part part;
    auto diera = [&](const char *f, double x, double y, double d, const char *typ = "", bool slot = false, double dx = 0,
                     double dy = 0, double hlbka = 0) {
        dstv_draw::model::Hole h;
        h.face = QString::fromLatin1(f);
        h.x = x;
        h.y = y;
        h.diameter = d;
        h.hole_type = QString::fromLatin1(typ);
        h.slot = slot;
        h.slot_dx = dx;
        h.slot_dy = dy;
        h.depth = hlbka;
        part.holes.push_back(h);
    };
    diera("u", 10, 5, 22.0);
    diera("x", 1, 1, 18);
    diera("h", 1, 1, 18, "m");
    diera("v", 12345.678, 0.0, 22, "l", false, 0, 0, 15);
    diera("o", 5, 9, 18, "s", true, 20, 5, 12);
    diera("v", 100, 40, 13.5, "k");
    diera("v", 100, 30, 13.5, "", true, 20, 0);
    const auto r = vykres_pdf::_riadky_dier(part);
    ASSERT_EQ(r.size(), 7u);
    const std::vector<vykres_pdf::RiadokDiery> ocakavane = {
        {"v", "100", "30", "13.5", "ovál +20"},
        {"v", "100", "40", "13.5", "k"},
        {"v", "12345.7", "0", "22", "závit ľavý hĺbka 15"},
        {"o", "5", "9", "18", "zahĺbenie ovál +20/5 hĺbka 12"},
        {"u", "10", "5", "22", ""},
        {"h", "1", "1", "18", "bod"},
        {"x", "1", "1", "18", ""},
    };
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], ocakavane[i]) << i;
}

TEST(VykresPdf, DielSPeciatkouATabulkouDier)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("p.pdf"));
    const struct
    {
        int dier;
        int stran;
        QString tabulka; // title of the hole table
    } pripady[] = {{0, 1, QStringLiteral("Bez dier")}, {5, 1, QStringLiteral("Diery (5)")},
                   {60, 2, QStringLiteral("Diery (60)")}, {250, 3, QStringLiteral("Diery (250)")}};
    for (const auto &p : pripady) {
        const auto s = vykres_pdf::uloz_pdf(cesta, nc1(QStringLiteral("P7"), p.dier), false, QStringLiteral("D1"),
                                            QDate(2026, 3, 4));
        EXPECT_EQ(s.strany, p.stran);
        EXPECT_EQ(s.diery, p.dier);
        Pdf pdf(cesta);
        ASSERT_EQ(pdf.doc.pageCount(), p.stran) << p.dier;
        const QString t = pdf.text(0);
        for (const QString &ma : {QStringLiteral("Pozícia P7"), QStringLiteral("HEB240"), QStringLiteral("S355J2"),
                                  QStringLiteral("2500 mm"), QStringLiteral("2 ks"), QStringLiteral("04. 03. 2026"),
                                  QStringLiteral("Z-77"), p.tabulka})
            EXPECT_TRUE(t.contains(ma)) << p.dier << " " << ma.toStdString() << "\n" << t.toStdString();
        if (p.dier >= 5) {
            // the rows in NC1 coordinates: the first hole at x 50, y 60
            EXPECT_TRUE(t.contains(QStringLiteral("plocha")));
            EXPECT_TRUE(t.contains(QStringLiteral("50")));
        }
        for (int k = 1; k < p.stran; ++k)
            EXPECT_TRUE(pdf.text(k).contains(QStringLiteral("diery (pokračovanie, strana %1)").arg(k + 1)))
                << pdf.text(k).toStdString();
        EXPECT_EQ(pdf.doc.metaData(QPdfDocument::MetaDataField::Creator).toString(), vykres_pdf::ZNACKA);
    }
}

TEST(VykresPdf, ViacDielovPreskoceneAPaleta)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("v.pdf"));
    nc1_kreslenie::nastav_temu(true);
    const auto v = vykres_pdf::uloz_pdf_viac(cesta, {{nc1(QStringLiteral("A"), 3), QStringLiteral("d1")},
                                                     {QString(), QStringLiteral("d2")},
                                                     {nc1(QStringLiteral("B"), 0), QStringLiteral("d3")}});
    EXPECT_TRUE(nc1_kreslenie::paleta().TMAVA);
    EXPECT_DOUBLE_EQ(nc1_kreslenie::paleta().PERO_K, 1.0);
    nc1_kreslenie::nastav_temu(false);
    EXPECT_EQ(v.dielov, 2);
    EXPECT_EQ(v.strany, 2);
    ASSERT_EQ(v.preskocene.size(), 1u);
    EXPECT_EQ(v.preskocene[0].first, QStringLiteral("d2"));
    EXPECT_TRUE(v.preskocene[0].second.startsWith(QStringLiteral("NC1 nemá čo nakresliť: ")));
    Pdf pdf(cesta);
    ASSERT_EQ(pdf.doc.pageCount(), 2);
    EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Pozícia A")));
    EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("Pozícia B")));
    EXPECT_EQ(pdf.doc.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("Výkresy dielov"));
}

TEST(VykresPdf, ChybyAleboNezapisatelnaCesta)
{
    QTemporaryDir tmp;
    const QString existujuci = tmp.filePath(QStringLiteral("stary.pdf"));
    {
        QFile f(existujuci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    auto chyba = [](auto f) -> QString {
        try {
            f();
        } catch (const vykres_pdf::ChybaPdf &e) {
            return e.text;
        }
        return QString();
    };
    // nothing to draw: the existing file stays
    EXPECT_TRUE(chyba([&] { vykres_pdf::uloz_pdf(existujuci, QString()); }).startsWith(QStringLiteral("NC1 nemá čo nakresliť: ")));
    // a folder that does not exist, and a folder at the path itself
    const QString nie = tmp.filePath(QStringLiteral("nie/je/tu.pdf"));
    EXPECT_FALSE(chyba([&] { vykres_pdf::uloz_pdf(nie, nc1(QStringLiteral("A"), 1)); }).isEmpty());
    EXPECT_FALSE(QFile::exists(nie));
    EXPECT_FALSE(chyba([&] { vykres_pdf::uloz_pdf(tmp.path(), nc1(QStringLiteral("A"), 1)); }).isEmpty());
    QFile f(existujuci);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
}

TEST(VykresPdf, StoDielovVJednomSubore)
{
    QTemporaryDir tmp;
    vykres_pdf::Polozky polozky;
    for (int i = 0; i < 100; ++i)
        polozky.emplace_back(nc1(QStringLiteral("P%1").arg(i), i % 12), QStringLiteral("V"));
    QElapsedTimer t;
    t.start();
    const auto v = vykres_pdf::uloz_pdf_viac(tmp.filePath(QStringLiteral("sto.pdf")), polozky);
    const qint64 ms = t.elapsed();
    std::printf("PDF of 100 parts: %lld ms\n", static_cast<long long>(ms));
    EXPECT_EQ(v.dielov, 100);
    EXPECT_EQ(v.strany, 100);
    EXPECT_LT(ms, 60000); // generous: the goal is under 5 s
}

} // namespace
