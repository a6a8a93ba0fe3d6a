// Document model: header, tables, blocks, layouts, queries, memo store, lock.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <thread>

using namespace dxf;
using dxf_test::fixture;

TEST(Document, HeaderVariablesAreTyped)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r2000.dxf")));
    EXPECT_EQ(doc->header_text(QStringLiteral("$ACADVER")), QStringLiteral("AC1015"));
    EXPECT_EQ(doc->header_int(QStringLiteral("$INSUNITS")), 4);
    const HeaderValue *ext = doc->header_var(QStringLiteral("$EXTMIN"));
    ASSERT_NE(ext, nullptr);
    EXPECT_TRUE(ext->to_point().has_value());
    EXPECT_EQ(doc->header_var(QStringLiteral("$NOPE")), nullptr);
    EXPECT_EQ(doc->header_int(QStringLiteral("$NOPE"), -7), -7);
    EXPECT_FALSE(doc->header_text(QStringLiteral("$HANDSEED")).isEmpty());
}

TEST(Document, BlocksLayoutsAndQueries)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r2000.dxf")));
    // blocks include the layout blocks; look-up ignores case
    EXPECT_NE(doc->block(QStringLiteral("*model_space")), nullptr);
    EXPECT_TRUE(doc->block(QStringLiteral("*Model_Space"))->is_layout_block());
    EXPECT_EQ(doc->block(QStringLiteral("missing")), nullptr);
    try {
        doc->block_at(QStringLiteral("X"));
        FAIL() << "no exception";
    } catch (const DXFBlockDefinitionError &e) {
        EXPECT_STREQ(e.what(), "block definition for \"X\" does not exist");
        EXPECT_EQ(e.block_name, QStringLiteral("X"));
    }
    // layouts: model first, then paper space in tab order
    const auto layouts = doc->layouts();
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0]->name, QStringLiteral("Model"));
    EXPECT_TRUE(layouts[0]->is_modelspace);
    EXPECT_EQ(layouts[1]->name, QStringLiteral("Layout1"));
    EXPECT_EQ(layouts[2]->name, QStringLiteral("Second"));
    EXPECT_EQ(doc->paperspace_layouts().size(), 2u);
    // queries by type and layer
    EXPECT_EQ(doc->query(QStringLiteral("LINE CIRCLE")).size(), 2u);
    EXPECT_EQ(doc->query(QStringLiteral("*"), QStringLiteral("contour")).size(), 2u);
    EXPECT_EQ(doc->query(QStringLiteral("LINE"), QStringLiteral("0")).size(), 0u);
    EXPECT_EQ(doc->query().size(), doc->modelspace().size());
    // sub-entities are linked, not listed in the layout
    EXPECT_TRUE(doc->query(QStringLiteral("VERTEX ATTRIB SEQEND")).empty());
    // handles find entities and table entries
    const Entity *line = doc->query(QStringLiteral("LINE")).front();
    EXPECT_EQ(doc->by_handle(line->handle), line);
    const Layer &layer = doc->layers().at(QStringLiteral("Contour"));
    EXPECT_EQ(doc->by_handle(layer.handle), &layer);
    // all entities in stored order include BLOCK/ENDBLK and sub-entities
    std::size_t vertices = 0;
    for (const auto &e : doc->all_entities())
        vertices += e->dxftype() == QLatin1String("VERTEX");
    EXPECT_GE(vertices, 3u + 3u + 6u + 5u);
}

TEST(Document, R12HasModelAndOnePaperLayout)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r12.dxf")));
    const auto layouts = doc->layouts();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[1]->name, QStringLiteral("Layout1"));
    EXPECT_NE(doc->block(QStringLiteral("*Paper_Space")), nullptr);
    EXPECT_EQ(doc->encoding(), QStringLiteral("cp1252"));
}

TEST(Document, MemoStoreIsTypedAndKeyed)
{
    const auto doc = read(QByteArray("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(doc->memo<int>(QStringLiteral("k")), nullptr);
    doc->set_memo<int>(QStringLiteral("k"), 42);
    ASSERT_NE(doc->memo<int>(QStringLiteral("k")), nullptr);
    EXPECT_EQ(*doc->memo<int>(QStringLiteral("k")), 42);
    EXPECT_EQ(doc->memo<QString>(QStringLiteral("k")), nullptr); // other type
    doc->set_memo(QStringLiteral("k"), QStringLiteral("text"));
    EXPECT_EQ(*doc->memo<QString>(QStringLiteral("k")), QStringLiteral("text"));
    doc->erase_memo(QStringLiteral("k"));
    EXPECT_EQ(doc->memo<QString>(QStringLiteral("k")), nullptr);
}

TEST(Document, LockSerialisesThreads)
{
    const auto doc = read(QByteArray("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
    doc->set_memo<int>(QStringLiteral("n"), 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                std::lock_guard lock(doc->mutex());
                ++*doc->memo<int>(QStringLiteral("n"));
            }
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(*doc->memo<int>(QStringLiteral("n")), 4000);
}

TEST(Document, StrictModeTellsNonDxfFromBrokenDxf)
{
    EXPECT_THROW(read(QByteArray()), NotDXFError);
    EXPECT_THROW(read(QByteArray("<html><body>no</body></html>")), NotDXFError);
    EXPECT_THROW(read(QByteArray("0\nLINE\n0\nEOF\n")), NotDXFError);
    EXPECT_THROW(read(QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n")),
                 DXFStructureError);
    // all library errors share one base
    EXPECT_THROW(read(QByteArray("x")), DXFError);
}

// A hand-written R2000 fragment: DIMENSION with style overrides in XDATA, the
// measurement, an ATTRIB with its own vertical alignment code, and R12-style
// DIMSTYLE codes.
TEST(Document, DimensionOverridesAndAttribCodes)
{
    const QByteArray dxf =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n"
        "0\nDIMSTYLE\n105\n1A\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n"
        "2\nISO\n70\n0\n144\n1.0\n271\n2\n140\n3.5\n0\nENDTAB\n0\nENDSEC\n"
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\n*D1\n70\n1\n10\n0\n20\n0\n30\n0\n0\nENDBLK\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nDIMENSION\n5\n2A\n100\nAcDbEntity\n8\nDIM\n100\nAcDbDimension\n2\n*D1\n"
        "10\n30\n20\n5\n30\n0\n11\n15\n21\n6\n31\n0\n70\n32\n1\n<> mm\n3\nISO\n42\n30.0\n"
        "100\nAcDbAlignedDimension\n13\n0\n23\n0\n33\n0\n14\n30\n24\n0\n34\n0\n"
        "100\nAcDbRotatedDimension\n50\n0\n"
        "1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n144\n1040\n0.5\n1070\n271\n1070\n1\n1002\n}\n"
        "0\nATTRIB\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n1\n20\n2\n30\n0\n40\n2.5\n1\nV\n"
        "100\nAcDbAttribute\n2\nTAG\n70\n1\n74\n3\n"
        "0\nENDSEC\n0\nEOF\n";
    const auto doc = read(dxf);
    const auto *dim = dxf_test::first<Dimension>(*doc);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->type(), Dimension::LINEAR);
    EXPECT_EQ(dim->block_name, QStringLiteral("*D1"));
    EXPECT_EQ(dim->actual_measurement, 30.0);
    EXPECT_EQ(dim->text, QStringLiteral("<> mm"));
    EXPECT_EQ(dim->text_midpoint, (Vec3{15, 6, 0}));
    EXPECT_EQ(dim->defpoint3, (Vec3{30, 0, 0}));
    EXPECT_EQ(dim->dimvar_real(QStringLiteral("DIMLFAC"), 1.0), 0.5); // override
    EXPECT_EQ(dim->dimvar_int(QStringLiteral("DIMDEC"), 4), 1);       // override
    EXPECT_EQ(dim->dimvar_real(QStringLiteral("DIMTXT"), 2.5), 3.5);  // from the style
    EXPECT_EQ(dim->dimvar_real(QStringLiteral("DIMASZ"), 2.5), 2.5);  // default
    EXPECT_EQ(doc->dimstyles().at(QStringLiteral("iso")).handle, 0x1Au);
    const auto *att = dxf_test::first<Attrib>(*doc);
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->tag, QStringLiteral("TAG"));
    EXPECT_TRUE(att->is_invisible());
    EXPECT_EQ(att->valign, 3);
}

// Common entity properties that the ezdxf-written fixtures do not carry: a
// true colour beside the ACI number, an extrusion direction, and a text
// header variable of the saving program.
TEST(Document, TrueColourExtrusionAndSavedBy)
{
    const QByteArray dxf =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1018\n9\n$LASTSAVEDBY\n1\nkonstrukter\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n62\n1\n420\n16744448\n100\nAcDbLine\n"
        "10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
        "0\nCIRCLE\n5\n2B\n100\nAcDbEntity\n8\n0\n100\nAcDbCircle\n10\n5\n20\n6\n30\n0\n40\n2\n"
        "210\n0\n220\n0\n230\n-1\n"
        "0\nENDSEC\n0\nEOF\n";
    const auto doc = read(dxf);
    EXPECT_EQ(doc->header_text(QStringLiteral("$LASTSAVEDBY")), QStringLiteral("konstrukter"));
    const auto *line = dxf_test::first<Line>(*doc);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color, 1);
    EXPECT_EQ(line->true_color, std::optional<std::uint32_t>(0xFF8000));
    EXPECT_EQ(line->extrusion, (Vec3{0, 0, 1}));
    const auto *circle = dxf_test::first<Circle>(*doc);
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(circle->true_color.has_value());
    EXPECT_EQ(circle->extrusion, (Vec3{0, 0, -1}));
}

TEST(Document, SubclassMarkersComeFromTheObjectsOwnTags)
{
    // Markers inside an application-defined group or in XDATA are not the
    // object's subclasses.
    const auto doc = read(QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n1A\n102\n{ACAD_REACTORS\n"
                                     "100\nAcDbInGroup\n330\n1F\n102\n}\n100\nAcDbEntity\n8\n0\n"
                                     "100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n0\n"
                                     "1001\nAPP\n1000\nAcDbInXdata\n0\nENDSEC\n0\nEOF\n"));
    ASSERT_EQ(doc->modelspace().size(), 1u);
    const Entity *e = doc->modelspace().entities().front();
    EXPECT_EQ(e->subclasses(), (std::vector<QString>{QStringLiteral("AcDbEntity"), QStringLiteral("AcDbLine")}));
    ASSERT_TRUE(e->as<Line>());
    EXPECT_EQ(e->as<Line>()->end.x, 4.0);
    EXPECT_TRUE(e->has_xdata(QStringLiteral("APP")));
}
