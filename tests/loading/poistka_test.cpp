// Block-bomb fuse and work budget.
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include <gtest/gtest.h>

#include <chrono>

using dxf_poistka::ChybaPrevodu;
using dxf_poistka::ChybaZlozitosti;
using dxf_poistka::Rozpocet;
using dxf_poistka::spocitaj;

namespace {

// The message of the refusal, or an empty text when the drawing passes.
QString odmietnutie(const QString &subor)
{
    const auto doc = pomocne::citaj(subor);
    try {
        dxf_poistka::skontroluj(*doc, QStringLiteral("C:\\zakazka\\") + subor);
    } catch (const ChybaZlozitosti &e) {
        return e.sprava();
    }
    return {};
}

QString text_entit(const QString &meno)
{
    return QStringLiteral(
               "Výkres „%1“ obsahuje príliš zložité vnorené bloky (po rozbalení by mal viac ako 250000 "
               "prvkov, čo je limit). Mohol by zaplniť pamäť počítača, preto sa neotvára. Rozložte bloky "
               "v CAD programe (EXPLODE / BURST), výkres zjednodušte a uložte znova.")
        .arg(meno);
}

QString text_hlbka(const QString &meno)
{
    return QStringLiteral(
               "Výkres „%1“ obsahuje príliš hlboko vnorené bloky (zanorenie viac než 16 úrovní). Mohol "
               "by zaplniť pamäť počítača, preto sa neotvára. Rozložte bloky v CAD programe (EXPLODE / "
               "BURST), výkres zjednodušte a uložte znova.")
        .arg(meno);
}

QString text_minsert(const QString &meno, const char *r, const char *c, const char *k)
{
    return QStringLiteral(
               "Výkres „%1“ obsahuje pole blokov (MINSERT) s %2 × %3 = %4 kópiami, limit je 10000. Pole "
               "rozložte alebo zmenšite v CAD programe a uložte znova.")
        .arg(meno, QString::fromLatin1(r), QString::fromLatin1(c), QString::fromLatin1(k));
}

QString text_cyklus(const QString &meno, const QString &blok, const QString &cesta)
{
    return QStringLiteral("Výkres „%1“ je poškodený: blok „%2“ sa odkazuje sám na seba (cyklus %3). Opravte "
                          "ho v CAD programe.")
        .arg(meno, blok, cesta);
}

} // namespace

TEST(Poistka, RefusesBombsWithTheirMessages)
{
    struct Pripad
    {
        const char *subor;
        QString sprava;
    };
    auto m = [](const char *s) { return QString::fromLatin1(s); };
    const Pripad pripady[] = {
        {"bomba_sam.dxf", text_cyklus(m("bomba_sam.dxf"), m("A"), m("A > A"))},
        {"bomba_cyklus.dxf", text_cyklus(m("bomba_cyklus.dxf"), m("A"), m("A > B > A"))},
        {"hlbka_16.dxf", {}},
        {"hlbka_17.dxf", text_hlbka(m("hlbka_17.dxf"))},
        {"bomba_entit.dxf", text_entit(m("bomba_entit.dxf"))},
        {"entit_250000.dxf", {}},
        {"entit_250001.dxf", text_entit(m("entit_250001.dxf"))},
        {"dva_layouty_200k.dxf", {}},
        {"minsert_100x100.dxf", {}},
        {"minsert_1x10001.dxf", text_minsert(m("minsert_1x10001.dxf"), "1", "10001", "10001")},
        {"minsert_101x100.dxf", text_minsert(m("minsert_101x100.dxf"), "101", "100", "10100")},
        {"smiech_20x10.dxf", text_hlbka(m("smiech_20x10.dxf"))},
        {"smiech_9x10.dxf", text_entit(m("smiech_9x10.dxf"))},
        {"kresba.dxf", {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.subor);
        EXPECT_EQ(odmietnutie(QString::fromLatin1(p.subor)), p.sprava);
    }
}

TEST(Poistka, CountsWhatTheExpansionCreates)
{
    // A: 3 lines; B: 2 lines + 2 x 3 MINSERT of A = 2 + 1 + 6 * 3 = 21;
    // the model's INSERT of B counts 22, its own lines not at all.
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("priklad_22.dxf"))), 22);
    // the largest layout, not the sum
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("dva_layouty_200k.dxf"))), 200000);
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("entit_250000.dxf"))), 250000);
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("kresba.dxf"))), 0);
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("hlbka_16.dxf"))), 16 + 1);
    // Blok and BLOK are one block (2 lines each time); Straße/STRASSE and
    // ıx/ix are four different blocks of 2, 3, 4 and 5 lines.
    EXPECT_EQ(spocitaj(*pomocne::citaj(QStringLiteral("mena_blokov.dxf"))), 3 + 3 + 3 + 4 + 5 + 6);
}

TEST(Poistka, LimitsAreParameters)
{
    const auto doc = pomocne::citaj(QStringLiteral("priklad_22.dxf"));
    EXPECT_EQ(spocitaj(*doc, QString(), 2, 22, 6), 22);
    // the MINSERT check comes before anything in its block is counted
    EXPECT_THROW(spocitaj(*doc, QString(), 16, 1000, 5), ChybaZlozitosti);
    // two levels of blocks: B, then A
    EXPECT_THROW(spocitaj(*doc, QString(), 1, 1000, 10000), ChybaZlozitosti);
    // B's own count (21) passes 20 while it is counted
    try {
        spocitaj(*doc, QStringLiteral("meno"), 16, 20, 10000);
        ADD_FAILURE();
    } catch (const ChybaZlozitosti &e) {
        EXPECT_TRUE(e.sprava().contains(QStringLiteral("viac ako 20 prvkov"))) << e.what();
        EXPECT_TRUE(e.sprava().startsWith(QStringLiteral("Výkres „meno“"))) << e.what();
    }
}

TEST(Poistka, BillionLaughsIsRefusedFast)
{
    for (const char *subor : {"smiech_20x10.dxf", "smiech_9x10.dxf"}) {
        SCOPED_TRACE(subor);
        const auto doc = pomocne::citaj(QString::fromLatin1(subor));
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_THROW(dxf_poistka::skontroluj(*doc, QString::fromLatin1(subor)), ChybaZlozitosti);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_LT(s, 0.2);
    }
}

TEST(Poistka, RefusalIsAConversionError)
{
    const auto doc = pomocne::citaj(QStringLiteral("bomba_sam.dxf"));
    EXPECT_THROW(dxf_poistka::skontroluj(*doc), ChybaPrevodu);
    try {
        dxf_poistka::skontroluj(*doc);
    } catch (const std::runtime_error &e) {
        // no name given: an empty pair of quotation marks
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Výkres „“ je poškodený")))
            << e.what();
    }
}

TEST(Poistka, FileNameOfThePath)
{
    using dxf_poistka::detail::meno_suboru;
    EXPECT_EQ(meno_suboru(QStringLiteral("C:\\a\\b\\v.dxf")), QStringLiteral("v.dxf"));
    EXPECT_EQ(meno_suboru(QStringLiteral("C:v.dxf")), QStringLiteral("v.dxf"));
    EXPECT_EQ(meno_suboru(QStringLiteral("/a/b/v.dxf")), QStringLiteral("v.dxf"));
    EXPECT_EQ(meno_suboru(QStringLiteral("a/b\\v.dxf")), QStringLiteral("v.dxf"));
    EXPECT_EQ(meno_suboru(QStringLiteral("v.dxf")), QStringLiteral("v.dxf"));
}

// ------------------------------------------------------------------ budget

namespace {

struct Hodiny
{
    double cas = 1000.0;
    int citani = 0;
    dxf_poistka::Hodiny f()
    {
        return [this] {
            ++citani;
            return cas;
        };
    }
};

} // namespace

TEST(Rozpocet, CountLimitIsStrictAndStaysExceeded)
{
    Hodiny h;
    Rozpocet r(QStringLiteral("v.dxf"), std::nullopt, std::nullopt, h.f());
    EXPECT_EQ(r.max_poloziek, 500000);
    EXPECT_EQ(r.max_cas_s, 120.0);
    for (int i = 0; i < 500000; ++i)
        r.tik();
    EXPECT_EQ(r.pocet, 500000);
    try {
        r.tik();
        ADD_FAILURE();
    } catch (const ChybaZlozitosti &e) {
        EXPECT_EQ(e.sprava(),
                  QStringLiteral("Výkres „v.dxf“ sa pri meraní alebo kreslení rozbalil na príliš veľa "
                                 "prvkov (alebo trvá príliš dlho), preto sa spracovanie zastavilo. "
                                 "Rozložte bloky v CAD programe (EXPLODE / BURST), výkres zjednodušte a "
                                 "uložte znova."));
    }
    EXPECT_THROW(r.tik(), ChybaZlozitosti);
}

TEST(Rozpocet, ClockIsReadAtEvery256thTick)
{
    Hodiny h;
    Rozpocet r(QString(), std::nullopt, std::nullopt, h.f());
    EXPECT_EQ(h.citani, 1); // the start
    h.cas += 120.5;
    for (int i = 1; i <= 255; ++i)
        r.tik();
    EXPECT_EQ(h.citani, 1);
    EXPECT_THROW(r.tik(), ChybaZlozitosti);
    EXPECT_EQ(h.citani, 2);

    // exactly the limit passes
    Hodiny h2;
    Rozpocet r2(QString(), 100000, 120.0, h2.f());
    h2.cas += 120.0;
    for (int i = 0; i < 512; ++i)
        r2.tik();
    EXPECT_EQ(h2.citani, 3);
    // a larger step that jumps over a multiple of 256 skips that reading
    h2.cas += 1.0;
    r2.tik(300);
    EXPECT_EQ(h2.citani, 3);
    EXPECT_THROW(r2.tik(212), ChybaZlozitosti); // 1024 = 4 * 256
}

TEST(Rozpocet, FreshBudgetRestartsCountAndClock)
{
    Hodiny h;
    Rozpocet r(QStringLiteral("n"), 10, 5.0, h.f());
    for (int i = 0; i < 10; ++i)
        r.tik();
    h.cas += 3.0;
    Rozpocet r2 = r.znova();
    EXPECT_EQ(r2.pocet, 0);
    EXPECT_EQ(r2.zaciatok, h.cas);
    EXPECT_EQ(r2.nazov, QStringLiteral("n"));
    EXPECT_EQ(r2.max_poloziek, 10);
    EXPECT_EQ(r2.max_cas_s, 5.0);
    EXPECT_NO_THROW(r2.tik(10));
}
