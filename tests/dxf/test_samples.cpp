// Real DXF files written by many programs (tests/dxf/samples, see its README):
// every one reads in recover mode; where python3-ezdxf 0.18 opens a file, the
// version, entity count per layout, block count and model-space entity types
// agree with what it found (expected-ezdxf-0.18.json), apart from the
// differences explained below.
#include "fixtures.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <map>

using namespace dxf;

namespace {

QJsonObject expectations()
{
    return QJsonDocument::fromJson(
               dxf_test::bytes_of(dxf_test::sample(QStringLiteral("expected-ezdxf-0.18.json"))))
        .object();
}

// ezdxf upgrades what it loads: versions before R12 become AC1009, R13 and R14
// become AC1015. We report the version the file states.
QString as_ezdxf_reports(const QString &version)
{
    if (version < QLatin1String("AC1009"))
        return QStringLiteral("AC1009");
    if (version == QLatin1String("AC1012") || version == QLatin1String("AC1014"))
        return QStringLiteral("AC1015");
    return version;
}

} // namespace

TEST(Samples, EveryFileHasAnExpectation)
{
    const QJsonObject exp = expectations();
    const QStringList files = QDir(dxf_test::sample(QString())).entryList({QStringLiteral("*.dxf")});
    EXPECT_GE(files.size(), 60);
    for (const QString &f : files)
        EXPECT_TRUE(exp.contains(f)) << f.toStdString();
}

TEST(Samples, AgreeWithEzdxf)
{
    const QJsonObject all = expectations();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString name = it.key();
        SCOPED_TRACE(name.toStdString());
        const QJsonObject exp = it.value().toObject();
        const recover::Result r = recover::readfile(dxf_test::sample(name));
        ASSERT_NE(r.doc, nullptr);
        const Document &doc = *r.doc;
        ASSERT_FALSE(doc.layouts().empty());
        if (exp.value(QStringLiteral("mode")).toString() == QLatin1String("unreadable"))
            continue; // checked in ReadsWhatEzdxfCannot

        EXPECT_EQ(as_ezdxf_reports(doc.dxfversion()), exp.value(QStringLiteral("version")).toString());

        // Model-space types
        std::map<QString, int> types;
        for (const Entity *e : doc.modelspace().entities())
            types[e->dxftype()]++;
        const QJsonObject exp_types = exp.value(QStringLiteral("msp_types")).toObject();
        int typed = 0;
        for (auto t = exp_types.begin(); t != exp_types.end(); ++t) {
            EXPECT_EQ(types[t.key()], t.value().toInt()) << t.key().toStdString();
            typed += t.value().toInt();
        }
        int ours_typed = 0;
        for (const auto &[k, v] : types)
            ours_typed += v;
        EXPECT_EQ(ours_typed, typed);

        // Entity count per layout. ezdxf removes the LWPOLYLINE text frames of
        // R2007-R2013 MTEXT entities by destroying them, but still counts the
        // destroyed entities in len(layout); its type list does not. Where the
        // two disagree, its type list is the count of live entities.
        const QJsonObject exp_layouts = exp.value(QStringLiteral("layouts")).toObject();
        EXPECT_EQ(int(doc.layouts().size()), exp_layouts.size());
        for (auto l = exp_layouts.begin(); l != exp_layouts.end(); ++l) {
            const Layout *layout = doc.layout(l.key());
            ASSERT_NE(layout, nullptr) << l.key().toStdString();
            int want = l.value().toInt();
            if (layout->is_modelspace && typed < want)
                want = typed;
            EXPECT_EQ(int(layout->size()), want) << l.key().toStdString();
        }

        // Block count. When ezdxf upgrades an R13/R14 file to R2000 it adds its
        // 20 standard arrow blocks, which the file does not contain.
        int want_blocks = exp.value(QStringLiteral("blocks")).toInt();
        if (doc.dxfversion() == QLatin1String("AC1012") || doc.dxfversion() == QLatin1String("AC1014"))
            want_blocks -= 20;
        EXPECT_EQ(int(doc.blocks().size()), want_blocks);
    }
}

// Files python3-ezdxf 0.18 cannot open at all are read as far as they can be.
TEST(Samples, ReadsWhatEzdxfCannot)
{
    struct Case
    {
        const char *file;
        int msp;
        int blocks;
    };
    const Case cases[] = {
        {"integration_tests_data_issue1106.dxf", 10, 2},
        {"integration_tests_data_layout_broken_links.dxf", 0, 3},
        {"integration_tests_data_layout_missing_block_record.dxf", 0, 3},
        {"integration_tests_data_r12_blocks_with_no_names.dxf", 0, 4},
        {"integration_tests_data_r2000_blocks_with_no_name_and_no_block_record.dxf", 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const recover::Result r = recover::readfile(dxf_test::sample(QString::fromLatin1(c.file)));
        EXPECT_EQ(int(r.doc->modelspace().size()), c.msp);
        EXPECT_EQ(int(r.doc->blocks().size()), c.blocks);
    }
    // blocks without names get a name of their own, so nothing is lost
    const recover::Result r = recover::readfile(
        dxf_test::sample(QStringLiteral("integration_tests_data_r12_blocks_with_no_names.dxf")));
    EXPECT_NE(r.doc->block(QStringLiteral("*RECOVERED_BLOCK1")), nullptr);
    EXPECT_TRUE(r.messages.join(u'\n').contains(QLatin1String("BLOCK without name")));
}

// Samples ezdxf opens only in recover mode
TEST(Samples, RecoverOnlyFiles)
{
    const recover::Result r =
        recover::readfile(dxf_test::sample(QStringLiteral("integration_tests_data_recover01.dxf")));
    EXPECT_FALSE(r.messages.isEmpty());
    EXPECT_EQ(r.doc->modelspace().size(), 1504u);
    EXPECT_THROW(readfile(dxf_test::sample(QStringLiteral("integration_tests_data_recover01.dxf"))),
                 DXFStructureError);
    EXPECT_THROW(readfile(dxf_test::sample(QStringLiteral("integration_tests_data_empty_handles.dxf"))),
                 DXFStructureError);
    // ezdxf insists on x, y order of coordinates; this file's order differs but
    // is valid DXF, so strict mode reads it
    EXPECT_EQ(readfile(dxf_test::sample(QStringLiteral("integration_tests_data_AC1003_LINE_Example.dxf")))
                  ->modelspace()
                  .size(),
              22u);
}

// Particular samples: binary DXF, unicode, trash after EOF
TEST(Samples, SpecialEncodings)
{
    const auto bin = readfile(dxf_test::sample(QStringLiteral("integration_tests_data_bin_dxf_r13.dxf")));
    EXPECT_TRUE(bin->tag_store().binary);
    EXPECT_EQ(bin->query(QStringLiteral("LINE")).size(), 3u);
    const auto trash =
        readfile(dxf_test::sample(QStringLiteral("integration_tests_data_R12_with_trash_beyond_EOF.dxf")));
    EXPECT_EQ(trash->dxfversion(), QStringLiteral("AC1009"));
}
