// Block-bomb fuse and work budget.
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "pomocne.h"

#include "dxf/geometry/decompose.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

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
    // the whole open, read and refusal included
    QTemporaryDir dir;
    const QString cesta = pomocne::kopia(dir, QStringLiteral("smiech_20x10.dxf"));
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(dxf_diely::nacitaj(cesta), ChybaZlozitosti);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.5);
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

// ------------------------------------------------------------------ the count and our expansion

namespace {

// Entities that the library's decomposition delivers for the model space.
std::int64_t rozbalene(const dxf::Document &doc)
{
    std::int64_t n = 0;
    dxf::decompose(doc, doc.modelspace().entities(), [&](const dxf::DecomposedEntity &) { ++n; });
    return n;
}

// Model entities that expand nothing.
std::int64_t ploche(const dxf::Document &doc)
{
    std::int64_t n = 0;
    for (const dxf::Entity *e : doc.modelspace().entities())
        n += dxf_poistka::odkazy(doc, *e).empty() && e->dxftype() != QLatin1String("INSERT");
    return n;
}

} // namespace

TEST(Poistka, CountCoversWhatTheLibraryExpands)
{
    for (const char *subor : {"priklad_22.dxf", "koty_fuse.dxf", "atributy.dxf", "mena_blokov.dxf",
                              "hlbka_16.dxf", "minsert_100x100.dxf", "entit_250000.dxf", "kresba.dxf"}) {
        SCOPED_TRACE(subor);
        const auto doc = pomocne::citaj(QString::fromLatin1(subor));
        // every entity whose expansion expands a block is a reference entity
        for (const dxf::Entity *e : doc->modelspace().entities()) {
            if (!dxf::referenced_blocks(*doc, *e).empty()) {
                EXPECT_FALSE(dxf_poistka::odkazy(*doc, *e).empty()) << e->dxftype().toStdString();
            }
        }
        EXPECT_LE(rozbalene(*doc), spocitaj(*doc) + ploche(*doc));
    }
    // Without dimensions or leaders the count is exact, apart from the
    // reference entities themselves, which the count adds as one each:
    // 5 model lines + 2 lines of B + 6 x 3 lines of A.
    const auto doc = pomocne::citaj(QStringLiteral("priklad_22.dxf"));
    EXPECT_EQ(rozbalene(*doc), 25);
    EXPECT_EQ(spocitaj(*doc) - 2 + ploche(*doc), 25);
    // ATTRIBs: 3 x OBAL (1 line + INSERT of ATR with 2 ATTRIBs and 1 line)
    // + ATR with 2 ATTRIBs + 2 lines; ATTDEFs of a block are not drawn, but
    // the count takes them as plain entities of the block.
    const auto atr = pomocne::citaj(QStringLiteral("atributy.dxf"));
    EXPECT_EQ(rozbalene(*atr), 3 * (1 + 2 + 1) + 2 + 1 + 2);
    EXPECT_EQ(spocitaj(*atr), 3 * (1 + (1 + 1 + 2 + 3)) + (1 + 2 + 3));
}

TEST(Poistka, DimensionsAndLeaders)
{
    const auto doc = pomocne::citaj(QStringLiteral("koty_fuse.dxf"));
    const auto &ms = doc->modelspace().entities();
    ASSERT_EQ(ms.size(), 3u);
    const dxf::BlockLayout *pip = doc->block(QStringLiteral("PIP"));
    ASSERT_NE(pip, nullptr);
    const dxf::DimStyle *sip = doc->dimstyles().get(QStringLiteral("SIP"));
    ASSERT_NE(sip, nullptr);
    const auto bloky_stylu = dxf_poistka::detail::_bloky_protokolu(*doc, *sip);
    ASSERT_FALSE(bloky_stylu.empty());
    std::vector<dxf_poistka::Odkaz> sipky;
    for (const dxf::BlockLayout *b : bloky_stylu)
        sipky.push_back({b, 2});
    // the geometry block once, no arrows
    const auto geometria = dxf_poistka::odkazy(*doc, *ms[0]);
    ASSERT_EQ(geometria.size(), 1u);
    EXPECT_TRUE(geometria[0].blok->name.startsWith(QStringLiteral("*D")));
    EXPECT_EQ(geometria[0].nasobnost, 1);
    // no geometry block: each block of its style twice
    EXPECT_EQ(dxf_poistka::odkazy(*doc, *ms[1]), sipky);
    // a leader: what the protocol names, then the blocks of its style twice
    const auto leader = dxf_poistka::odkazy(*doc, *ms[2]);
    ASSERT_EQ(leader.size(), 1 + sipky.size());
    EXPECT_EQ(leader[0], (dxf_poistka::Odkaz{pip, 1}));
    EXPECT_TRUE(std::equal(sipky.begin(), sipky.end(), leader.begin() + 1));
    // a handle that is no BLOCK_RECORD names no block
    EXPECT_EQ(dxf_poistka::detail::_blok_podla_handle(*doc, ms[0]->handle), nullptr);
    EXPECT_EQ(dxf_poistka::detail::_blok_podla_handle(*doc, pip->block_record), pip);
}

// ------------------------------------------------------------------ bounding boxes under the budget

TEST(BboxExtents, SameBoxAsTheLibraryOneTickPerDeliveredEntity)
{
    const auto doc = pomocne::citaj(QStringLiteral("priklad_22.dxf"));
    const auto &ms = doc->modelspace().entities();
    for (const bool fast : {false, true}) {
        Rozpocet r(QStringLiteral("x"));
        const dxf::BoundingBox b = dxf_poistka::bbox_extents(ms, fast, {}, &r);
        const dxf::BoundingBox ref = dxf::extents(*doc, ms, fast);
        ASSERT_TRUE(b.has_data);
        EXPECT_EQ(b.extmin, ref.extmin);
        EXPECT_EQ(b.extmax, ref.extmax);
        EXPECT_EQ(r.pocet, 25);
        // a budget handed in keeps counting
        dxf_poistka::bbox_extents({ms.front()}, fast, {}, &r);
        EXPECT_EQ(r.pocet, 26);
    }
    // an empty list: no point, no tick
    Rozpocet r;
    EXPECT_FALSE(dxf_poistka::bbox_extents({}, false, {}, &r).has_data);
    EXPECT_EQ(r.pocet, 0);
}

TEST(BboxExtents, SpentBudgetStopsTheExpansion)
{
    QTemporaryDir dir;
    // the fuse passes 100 x 100 copies; a small budget stops measuring them
    const auto doc = dxf_diely::nacitaj(pomocne::kopia(dir, QStringLiteral("minsert_100x100.dxf")));
    std::lock_guard zamok(doc->mutex());
    const auto &ms = doc->modelspace().entities();
    Rozpocet maly(QStringLiteral("a.dxf"), 1000);
    try {
        dxf_poistka::bbox_extents(ms, false, {}, &maly);
        ADD_FAILURE() << "measured";
    } catch (const ChybaZlozitosti &e) {
        EXPECT_TRUE(e.sprava().startsWith(QStringLiteral("Výkres „a.dxf“ sa pri meraní"))) << e.what();
    }
    EXPECT_EQ(maly.pocet, 1001);
    // without a budget: the default limits, the name of the loaded file
    EXPECT_EQ(dxf_poistka::detail::_nazov_vykresu(ms), QStringLiteral("minsert_100x100.dxf"));
    EXPECT_TRUE(dxf_poistka::bbox_extents(ms).has_data);
    // a private document read outside the loader has no name
    const auto vlastny = pomocne::citaj(QStringLiteral("minsert_100x100.dxf"));
    EXPECT_EQ(dxf_poistka::detail::_nazov_vykresu(vlastny->modelspace().entities()), QString());
    EXPECT_EQ(dxf_poistka::detail::_nazov_vykresu({}), QString());
}

// ------------------------------------------------------------------ drawing under the budget

namespace {

class Pocitaj : public dxf::Backend
{
public:
    int ciar = 0;
    void draw_point(QPointF, const dxf::Properties &) override {}
    void draw_line(QPointF, QPointF, const dxf::Properties &) override { ++ciar; }
    void draw_polyline(const std::vector<QPointF> &, const dxf::Properties &) override { ++ciar; }
    void draw_filled_polygon(const std::vector<QPointF> &, const dxf::Properties &) override {}
    void draw_filled_paths(const std::vector<std::vector<QPointF>> &, const dxf::Properties &) override {}
    void draw_text(const dxf::TextItem &, const dxf::Properties &) override {}
};

} // namespace

TEST(Frontend, EveryDrawnEntityTicks)
{
    // one INSERT of a chain of 16 blocks, the innermost holding one line
    const auto doc = pomocne::citaj(QStringLiteral("hlbka_16.dxf"));
    const dxf::RenderContext ctx(*doc);
    Pocitaj out;
    auto fe = dxf_poistka::frontend(ctx, out, std::nullopt, QStringLiteral("v.dxf"));
    EXPECT_EQ(fe->rozpocet.nazov, QStringLiteral("v.dxf"));
    EXPECT_EQ(fe->rozpocet.max_poloziek, dxf_poistka::MAX_PRIMITIV);
    fe->draw_layout(doc->modelspace());
    // the top-level INSERT, 15 nested INSERTs and the line
    const std::int64_t jedno = fe->rozpocet.pocet;
    EXPECT_EQ(jedno, 17);
    EXPECT_EQ(out.ciar, 1);

    // each layout gets its own budget: two drawings of `jedno` ticks pass a
    // budget of `jedno`, one tick less stops the drawing
    Pocitaj out2;
    auto fe2 = dxf_poistka::frontend(ctx, out2, std::nullopt, {}, Rozpocet(QStringLiteral("w.dxf"), jedno));
    EXPECT_NO_THROW(fe2->draw_layout(doc->modelspace()));
    EXPECT_NO_THROW(fe2->draw_layout(doc->modelspace()));
    EXPECT_EQ(fe2->rozpocet.pocet, jedno);
    auto fe3 =
        dxf_poistka::frontend(ctx, out2, std::nullopt, {}, Rozpocet(QStringLiteral("w.dxf"), jedno - 1));
    try {
        fe3->draw_layout(doc->modelspace());
        ADD_FAILURE() << "drawn";
    } catch (const ChybaZlozitosti &e) {
        EXPECT_TRUE(e.sprava().startsWith(QStringLiteral("Výkres „w.dxf“ sa pri meraní alebo kreslení")))
            << e.what();
    }
}

// Exploding a drawing's references is expanding work like any other: it runs
// under the budget (a spent budget leaves the drawing as it was) and in one
// sweep, so a quarter of a million new entities take well under a second (one
// search of the layout per added entity took minutes).
TEST(Poistka, RozlozeniePodRozpoctom)
{
    auto doc = pomocne::citaj(QStringLiteral("entit_250000.dxf"));
    std::vector<std::uint64_t> odkazy;
    for (const dxf::Entity *e : doc->modelspace().query(QStringLiteral("INSERT")))
        odkazy.push_back(e->handle);
    ASSERT_EQ(odkazy.size(), 250u);
    const std::size_t pred = doc->modelspace().size();

    Rozpocet maly(QStringLiteral("entit_250000.dxf"), 10000);
    EXPECT_THROW(dxf_poistka::rozloz(*doc, odkazy, maly), ChybaZlozitosti);
    EXPECT_EQ(doc->modelspace().size(), pred);
    EXPECT_EQ(doc->modelspace().query(QStringLiteral("INSERT")).size(), 250u);

    Rozpocet dost(QStringLiteral("entit_250000.dxf"));
    const auto zaciatok = std::chrono::steady_clock::now();
    const auto nove = dxf_poistka::rozloz(*doc, odkazy, dost);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
    EXPECT_EQ(nove.size(), 250u * 999u);
    EXPECT_EQ(dost.pocet, std::int64_t(nove.size()));
    EXPECT_EQ(doc->modelspace().size(), pred - 250u + nove.size());
    EXPECT_TRUE(doc->modelspace().query(QStringLiteral("INSERT")).empty());
    EXPECT_LT(s, 20.0);
}
