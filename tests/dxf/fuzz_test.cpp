// Recover mode on a corpus of truncated and mutated fixtures: no exception, no
// crash, no hang. Deterministic (fixed seed), bounded in count and time.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace dxf;

namespace {

QByteArray mutate(const QByteArray &src, std::mt19937 &rng)
{
    QByteArray d = src;
    auto pick = [&](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qint64>(0, std::max<qint64>(n - 1, 0))(rng));
    };
    const char junk[] = "0\n\r -+.eE9AZ{}\\%^\x00\xff\x80SECTIONENDSECEOF";
    switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
    case 0: // truncate
        d.truncate(pick(d.size()));
        break;
    case 1: // flip bytes
        for (int i = 0, n = 1 + pick(8); i < n && !d.isEmpty(); ++i)
            d[pick(d.size())] = char(rng());
        break;
    case 2: // overwrite with DXF-ish junk
        for (int i = 0, n = 1 + pick(16); i < n && !d.isEmpty(); ++i)
            d[pick(d.size())] = junk[pick(sizeof junk - 1)];
        break;
    case 3: { // delete a range
        const qsizetype at = pick(d.size());
        d.remove(at, pick(200));
        break;
    }
    case 4: { // duplicate a range somewhere else
        const qsizetype at = pick(d.size());
        const QByteArray part = d.mid(at, pick(400));
        d.insert(pick(d.size()), part);
        break;
    }
    case 5: { // delete whole lines (structure tags, values)
        QList<QByteArray> lines = d.split('\n');
        for (int i = 0, n = 1 + pick(6); i < n && !lines.isEmpty(); ++i)
            lines.removeAt(pick(lines.size()));
        d = lines.join('\n');
        break;
    }
    case 6: { // swap two lines
        QList<QByteArray> lines = d.split('\n');
        if (lines.size() > 2)
            lines.swapItemsAt(pick(lines.size()), pick(lines.size()));
        d = lines.join('\n');
        break;
    }
    default: { // huge or negative counts and numbers
        QList<QByteArray> lines = d.split('\n');
        static const char *values[] = {
            "2147483647", "-2147483648", "99999999999999999999", "1e308", "-1e308", "nan", "inf", "", "-1",
            "0"};
        for (int i = 0, n = 1 + pick(10); i < n && !lines.isEmpty(); ++i)
            lines[pick(lines.size())] = values[pick(std::size(values))];
        d = lines.join('\n');
        break;
    }
    }
    return d;
}

} // namespace

TEST(Fuzz, RecoverSurvivesDamagedInput)
{
    const QStringList sources = {
        dxf_test::fixture(QStringLiteral("entities_r12.dxf")),
        dxf_test::fixture(QStringLiteral("entities_r2000.dxf")),
        dxf_test::fixture(QStringLiteral("entities_r2018.dxf")),
        dxf_test::fixture(QStringLiteral("entities_r2000_bin.dxf")),
        dxf_test::fixture(QStringLiteral("entities_r12_bin.dxf")),
        dxf_test::fixture(QStringLiteral("cp1250_r12.dxf")),
        dxf_test::sample(QStringLiteral("integration_tests_data_bin_dxf_r14.dxf")),
        dxf_test::sample(QStringLiteral("examples_dxf_hatches_1.dxf")),
        dxf_test::sample(QStringLiteral("examples_dxf_mtext_columns_R2007.dxf")),
        dxf_test::sample(QStringLiteral("integration_tests_data_recover01.dxf")),
    };
    std::mt19937 rng(20261217);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int runs = 0;
    for (const QString &path : sources) {
        const QByteArray original = dxf_test::bytes_of(path);
        ASSERT_FALSE(original.isEmpty()) << path.toStdString();
        for (int i = 0; i < 60 && std::chrono::steady_clock::now() < deadline; ++i) {
            QByteArray data = mutate(original, rng);
            if (i % 3 == 0)
                data = mutate(data, rng); // some get two faults
            recover::Result r;
            ASSERT_NO_THROW(r = recover::read(data)) << path.toStdString() << " mutation " << i;
            ASSERT_NE(r.doc, nullptr);
            // the document is usable: layouts exist, entities can be walked
            ASSERT_FALSE(r.doc->layouts().empty());
            for (const Layout *l : r.doc->layouts()) {
                for (const Entity *e : l->entities())
                    ASSERT_FALSE(e->dxftype().isNull());
            }
            for (const BlockLayout *b : r.doc->blocks())
                (void)b->size();
            ++runs;
        }
    }
    EXPECT_GT(runs, 300);
}
