// Strict mode rejects damaged files with the right kind of error; recover mode
// reads them, reports the repairs and keeps what is readable.
#include "fixtures.h"

#include <gtest/gtest.h>

using namespace dxf;

namespace {

enum class Strict { Ok, NotDxf, Structure, BlockDefinition, TableEntry };

Strict strict_result(const QString &path)
{
    try {
        readfile(path);
    } catch (const NotDXFError &) {
        return Strict::NotDxf;
    } catch (const DXFBlockDefinitionError &) {
        return Strict::BlockDefinition;
    } catch (const DXFTableEntryError &) {
        return Strict::TableEntry;
    } catch (const DXFStructureError &) {
        return Strict::Structure;
    }
    return Strict::Ok;
}

QString types_of(const Document &doc)
{
    QStringList t;
    for (const Entity *e : doc.modelspace().entities())
        t << e->dxftype();
    return t.join(u',');
}

const QString ALL = QStringLiteral("LINE,LINE,CIRCLE,TEXT,POLYLINE,INSERT");

} // namespace

TEST(Recover, DamagedFiles)
{
    struct Case
    {
        const char *file;
        Strict strict;
        QString types;       // model space in recover mode
        const char *message; // part of a repair message; "" = no messages
    };
    const Case cases[] = {
        {"bad_float.dxf", Strict::Structure, ALL,
         "invalid floating point value \"10.0abc\" of group code 11"},
        {"bad_float_no_number.dxf", Strict::Structure, ALL, "invalid floating point value \"broken\""},
        {"bad_integer.dxf", Strict::Structure, ALL, "invalid integer value \"red\" of group code 62"},
        {"bad_group_code.dxf", Strict::Structure, ALL, "skipped invalid group code \"1x0\""},
        {"duplicate_entities_section.dxf", Strict::Ok, ALL + QStringLiteral(",LINE"), ""},
        {"duplicate_handle.dxf", Strict::Ok, ALL, "duplicate handle #"},
        {"empty_handle.dxf", Strict::Structure, ALL, "invalid handle \"\" of group code 5"},
        {"endsec_without_section.dxf", Strict::Structure, ALL, "missing SECTION tag before section ENTITIES"},
        {"missing_block_definition.dxf", Strict::BlockDefinition, ALL,
         "block definition for \"NOPE\" does not exist"},
        {"missing_endblk.dxf", Strict::Structure, ALL, "missing ENDBLK of block \"B1\""},
        {"missing_endsec.dxf", Strict::Structure, ALL, "missing ENDSEC tag of section ENTITIES"},
        {"missing_eof.dxf", Strict::Ok, ALL, "missing EOF tag"},
        {"missing_seqend.dxf", Strict::Structure, ALL, "expected VERTEX or SEQEND after POLYLINE"},
        {"missing_text_style.dxf", Strict::TableEntry, ALL,
         "table entry \"NoSuchStyle\" does not exist in table STYLE"},
        {"no_sections_end.dxf", Strict::Structure, ALL, "missing ENDSEC tag of section ENTITIES at the end"},
        {"tag_outside_section.dxf", Strict::Structure, ALL, "skipped 1 tag(s) outside of a section"},
        {"unknown_section.dxf", Strict::Ok, ALL, "ignored unknown section \"MYSTERY\""},
        {"truncated.dxf", Strict::Structure, QStringLiteral("LINE,LINE,CIRCLE"),
         "missing ENDSEC tag of section ENTITIES"},
        {"truncated_code_only.dxf", Strict::Structure, QString(), "premature end of file"},
        {"not_dxf.dxf", Strict::NotDxf, QString(), "no DXF sections found"},
        {"text_file.dxf", Strict::NotDxf, QString(), "no DXF sections found"},
        {"empty.dxf", Strict::NotDxf, QString(), "no DXF sections found"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dxf_test::fixture(QStringLiteral("damaged/") + QString::fromLatin1(c.file));
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(strict_result(path), c.strict);
        const recover::Result r = recover::readfile(path);
        ASSERT_NE(r.doc, nullptr);
        EXPECT_EQ(types_of(*r.doc), c.types);
        if (*c.message == 0) {
            EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'\n').toStdString();
        } else {
            const QString want = QString::fromLatin1(c.message);
            EXPECT_TRUE(std::any_of(r.messages.begin(), r.messages.end(), [&](const QString &m) {
                return m.contains(want);
            })) << r.messages.join(u'\n').toStdString();
        }
    }
}

TEST(Recover, RepairedValuesAndText)
{
    const auto dir = QStringLiteral("damaged/");
    // "10.0abc" is read as its valid prefix
    auto r = recover::readfile(dxf_test::fixture(dir + QStringLiteral("bad_float.dxf")));
    EXPECT_DOUBLE_EQ(dxf_test::first<Line>(*r.doc)->end.x, 10.0);
    // text keeps its code page through the repairs
    EXPECT_EQ(dxf_test::first<Text>(*r.doc)->text, QStringLiteral("Žľťčô"));
    // new handles are unique
    r = recover::readfile(dxf_test::fixture(dir + QStringLiteral("duplicate_handle.dxf")));
    const auto lines = r.doc->modelspace().of_type<Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0]->handle, lines[1]->handle);
    EXPECT_EQ(r.doc->by_handle(lines[1]->handle), lines[1]);
    // the block survives a missing ENDBLK; the POLYLINE keeps its vertices without SEQEND
    r = recover::readfile(dxf_test::fixture(dir + QStringLiteral("missing_endblk.dxf")));
    EXPECT_EQ(r.doc->block_at(QStringLiteral("B1")).size(), 1u);
    r = recover::readfile(dxf_test::fixture(dir + QStringLiteral("missing_seqend.dxf")));
    EXPECT_EQ(dxf_test::first<Polyline>(*r.doc)->vertices.size(), 3u);
    EXPECT_EQ(dxf_test::first<Polyline>(*r.doc)->seqend, nullptr);
}

TEST(Recover, OnlyFileErrorsAreThrown)
{
    EXPECT_THROW(recover::readfile(QStringLiteral("/nonexistent/file.dxf")), DXFFileError);
    EXPECT_THROW(readfile(QStringLiteral("/nonexistent/file.dxf")), DXFFileError);
    const recover::Result r =
        recover::read(QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1e999999\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(r.doc->modelspace().size(), 1u);
}

TEST(Recover, MissingReferencesAreReportedInEntityOrder)
{
    // Blocks are checked once everything is read (an INSERT may come before
    // its block), table names while reading: the report keeps entity order.
    const QByteArray data(
        "0\nSECTION\n2\nTABLES\n"
        "0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nDASHED\n70\n0\n0\nENDTAB\n"
        "0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nStandard\n70\n0\n0\nENDTAB\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nINSERT\n8\n0\n6\nMISSING1\n2\nNOPE\n10\n0\n20\n0\n30\n0\n"
        "0\nTEXT\n8\n0\n7\nNoStyle\n10\n0\n20\n0\n30\n0\n40\n1\n1\nhi\n"
        "0\nLINE\n8\n0\n6\nContinuous\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "0\nLINE\n8\n0\n6\ndashed\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "0\nTEXT\n8\n0\n7\nSTANDARD\n10\n0\n20\n0\n30\n0\n40\n1\n1\nok\n"
        "0\nLINE\n8\n0\n6\nMISSING2\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "0\nINSERT\n8\n0\n2\nNOPE\n10\n0\n20\n0\n30\n0\n"
        "0\nENDSEC\n0\nEOF\n");
    EXPECT_THROW(read(data), DXFBlockDefinitionError);
    const recover::Result r = recover::read(data);
    QStringList refs;
    for (const QString &m : r.messages) {
        if (m.contains(QLatin1String("does not exist")))
            refs << m;
    }
    const QStringList want = {
        QStringLiteral("block definition for \"NOPE\" does not exist"),
        QStringLiteral("table entry \"MISSING1\" does not exist in table LTYPE"),
        QStringLiteral("table entry \"NoStyle\" does not exist in table STYLE"),
        QStringLiteral("table entry \"MISSING2\" does not exist in table LTYPE"),
        QStringLiteral("block definition for \"NOPE\" does not exist"),
    };
    ASSERT_EQ(refs.size(), want.size()) << r.messages.join(u'\n').toStdString();
    for (qsizetype k = 0; k < want.size(); ++k)
        EXPECT_TRUE(refs[k].contains(want[k])) << refs[k].toStdString();
}
