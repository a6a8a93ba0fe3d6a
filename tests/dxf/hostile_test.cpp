// Crafted files whose type names decode to something other than their raw
// bytes: the object's class must always follow the name it carries, in strict
// and in recover mode, so that no code that trusts a type name reads a wrong
// object.
#include "fixtures.h"

#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/layouts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

using namespace dxf;
using dxf_test::first;

namespace {

QByteArray tags(std::initializer_list<const char *> lines)
{
    QByteArray out;
    for (const char *l : lines)
        out.append(l).append('\n');
    return out;
}

// Every object whose name is a modelled type is of that type's class.
void expect_classes_match_names(const Document &doc)
{
    using Check = bool (*)(const DXFObject &);
    static const std::vector<std::pair<QString, Check>> classes = {
        {QStringLiteral("INSERT"), [](const DXFObject &o) { return o.as<Insert>() != nullptr; }},
        {QStringLiteral("VERTEX"), [](const DXFObject &o) { return o.as<Vertex>() != nullptr; }},
        {QStringLiteral("POLYLINE"), [](const DXFObject &o) { return o.as<Polyline>() != nullptr; }},
        {QStringLiteral("ATTRIB"), [](const DXFObject &o) { return o.as<Attrib>() != nullptr; }},
        {QStringLiteral("BLOCK"), [](const DXFObject &o) { return o.as<BlockEntity>() != nullptr; }},
        {QStringLiteral("TEXT"), [](const DXFObject &o) { return o.as<Text>() != nullptr; }},
        {QStringLiteral("LAYOUT"), [](const DXFObject &o) { return o.as<LayoutObject>() != nullptr; }},
    };
    auto check = [&](const DXFObject &o) {
        for (const auto &[name, is_class] : classes) {
            if (o.dxftype() == name) {
                EXPECT_TRUE(is_class(o)) << name.toStdString();
            }
        }
    };
    for (const auto &e : doc.all_entities())
        check(*e);
    for (const auto &o : doc.objects())
        check(*o);
}

struct Case
{
    const char *what;
    QByteArray data;
    // The decoded type names the model space must list, in order.
    QStringList modelspace;
};

std::vector<Case> cases()
{
    const QByteArray cp932_header = tags({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "9",
                                          "$DWGCODEPAGE", "3", "ANSI_932", "0", "ENDSEC"});
    return {
        {"escaped INSERT without its block",
         tags({"0", "SECTION", "2", "ENTITIES", "0", "\\U+0049NSERT", "2", "B", "10", "0", "20", "0", "0",
               "LINE", "0", "ENDSEC", "0", "EOF"}),
         {"INSERT", "LINE"}},
        {"escaped INSERT with attributes following",
         tags(
             {"0", "SECTION", "2", "ENTITIES", "0", "\\U+0049NSERT", "2", "B",      "66", "1",  "0", "ATTRIB",
              "1", "x",       "2", "T",        "0", "SEQEND",        "0", "ENDSEC", "0",  "EOF"}),
         {"INSERT"}},
        {"INSERT ending in a code page 932 lead byte",
         cp932_header +
             tags({"0", "SECTION", "2", "ENTITIES", "0", "INSERT\x98", "2", "B", "0", "ENDSEC", "0", "EOF"}),
         {}},
        {"escaped VERTEX after a POLYLINE",
         tags({"0",  "SECTION", "2",  "ENTITIES", "0", "POLYLINE", "66", "1", "0",  "\\U+0056ERTEX",
               "10", "1",       "20", "2",        "0", "VERTEX",   "10", "3", "20", "4",
               "0",  "SEQEND",  "0",  "ENDSEC",   "0", "EOF"}),
         {"POLYLINE"}},
        {"plain VERTEX without a POLYLINE",
         tags({"0", "SECTION", "2", "ENTITIES", "0", "\\U+0056ERTEX", "10", "1", "20", "2", "0", "ENDSEC",
               "0", "EOF"}),
         {"VERTEX"}},
        {"escaped BLOCK and ENDBLK",
         tags({"0",  "SECTION", "2",  "BLOCKS",  "0", "\\U+0042LOCK", "2", "B",
               "10", "0",       "20", "0",       "0", "LINE",         "0", "\\U+0045NDBLK",
               "0",  "ENDSEC",  "0",  "SECTION", "2", "ENTITIES",     "0", "INSERT",
               "2",  "B",       "0",  "ENDSEC",  "0", "EOF"}),
         {"INSERT"}},
        {"escaped LAYOUT object",
         tags({"0", "SECTION", "2", "OBJECTS", "0", "\\U+004CAYOUT", "5", "A0", "1", "L", "0", "ENDSEC", "0",
               "EOF"}),
         {}},
    };
}

TEST(DxfHostileNames, ClassFollowsTheDecodedTypeName)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        // Strict mode may refuse the file, but only with a DXF error.
        try {
            const auto doc = read(c.data);
            expect_classes_match_names(*doc);
        } catch (const DXFError &e) {
            SCOPED_TRACE(e.what());
        }
        const auto r = recover::read(c.data);
        ASSERT_TRUE(r.doc);
        expect_classes_match_names(*r.doc);
        QStringList names;
        for (const Entity *e : r.doc->modelspace().entities())
            names << e->dxftype();
        if (!c.modelspace.isEmpty()) {
            EXPECT_EQ(names, c.modelspace);
        }
    }
}

TEST(DxfHostileNames, EscapedBlockIsADefinitionThatInsertsFind)
{
    const auto doc = read(cases()[5].data);
    const BlockLayout *b = doc->block(QStringLiteral("B"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->size(), 1u);
    EXPECT_EQ(b->entities().front()->dxftype(), QStringLiteral("LINE"));
    ASSERT_NE(b->endblk, nullptr);
    const auto *ins = first<Insert>(*doc);
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->name, QStringLiteral("B"));
}

TEST(DxfHostileNames, EscapedVertexJoinsItsPolyline)
{
    const auto doc = read(cases()[3].data);
    const auto *pl = first<Polyline>(*doc);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->vertices.size(), 2u);
}

} // namespace

namespace {

// A file that is too large for a DXF file is refused from its size, before a
// byte is read: a sparse file of 3 GB costs no disk and no time.
TEST(DxfHostileFiles, TooLargeIsRefusedBeforeReading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.dxf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(3) << 30));
    f.close();
    const auto start = std::chrono::steady_clock::now();
    for (bool recover : {false, true}) {
        try {
            if (recover)
                recover::readfile(path);
            else
                readfile(path);
            ADD_FAILURE() << "a 3 GB file must be refused";
        } catch (const DXFFileError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("too large"))) << e.what();
        }
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
}

TEST(DxfHostileFiles, NotARegularFileIsRefusedBeforeOpening)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.dxf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, dir.path()}) {
        try {
            readfile(path);
            ADD_FAILURE() << "not a regular file: " << path.toStdString();
        } catch (const DXFFileError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("not a regular file")))
                << e.what();
        }
    }
}

} // namespace
