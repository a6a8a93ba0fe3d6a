// Typed entity values read from fixtures written by ezdxf, in ASCII and binary
// DXF and in several versions.
#include "fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace dxf;
using dxf_test::first;
using dxf_test::fixture;

namespace {

void expect_vec(const Vec3 &v, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

// Entities common to every version of the entities fixture.
void check_common_entities(const Document &doc)
{
    const Line *line = first<Line>(doc);
    ASSERT_NE(line, nullptr);
    expect_vec(line->start, 1, 2, 3);
    expect_vec(line->end, 4, 5, 6);
    EXPECT_EQ(line->layer, QStringLiteral("Contour"));
    EXPECT_EQ(line->color, 5);
    EXPECT_EQ(line->linetype, QStringLiteral("ZV_DASH"));
    const TagRange x = line->xdata(QStringLiteral("ZV_TEST"));
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[1].text(), QStringLiteral("hello"));
    EXPECT_EQ(x[2].real(), 3.5);

    const Circle *circle = first<Circle>(doc);
    ASSERT_NE(circle, nullptr);
    expect_vec(circle->center, 10, 20);
    EXPECT_DOUBLE_EQ(circle->radius, 7.5);

    const Arc *arc = first<Arc>(doc);
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->radius, 3);
    EXPECT_DOUBLE_EQ(arc->start_angle, 30);
    EXPECT_DOUBLE_EQ(arc->end_angle, 120);

    expect_vec(first<Point>(doc)->location, 7, 8, 9);
    const Solid *solid = first<Solid>(doc);
    expect_vec(solid->vertices[3], 1, 1);
    const Trace *trace = first<Trace>(doc);
    expect_vec(trace->vertices[2], 0, 2);
    expect_vec(trace->vertices[3], 0, 2); // a triangle repeats its last corner
    const Face3d *face = first<Face3d>(doc);
    expect_vec(face->vertices[3], 0, 1, 3);
    EXPECT_EQ(face->invisible_edges, 5);

    const Text *text = first<Text>(doc);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, QStringLiteral("Hello %%c20"));
    EXPECT_EQ(text->plain_text(), QStringLiteral("Hello Ø20"));
    EXPECT_DOUBLE_EQ(text->height, 3.5);
    EXPECT_DOUBLE_EQ(text->rotation, 15);
    EXPECT_EQ(text->style, QStringLiteral("ZV_STYLE"));
    expect_vec(text->insert, 5, 6);

    // POLYLINE family: 2D with bulge, 3D, mesh, polyface
    const auto polylines = doc.modelspace().of_type<Polyline>();
    ASSERT_EQ(polylines.size(), 4u);
    const Polyline *p2d = polylines[0];
    EXPECT_TRUE(p2d->is_2d());
    EXPECT_TRUE(p2d->closed());
    ASSERT_EQ(p2d->vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(p2d->vertices[0]->bulge, 1.0);
    expect_vec(p2d->vertices[1]->location, 10, 0);
    EXPECT_NE(p2d->seqend, nullptr);
    EXPECT_TRUE(polylines[1]->is_3d());
    expect_vec(polylines[1]->vertices[2]->location, 4, 5, 6);
    EXPECT_TRUE(polylines[2]->is_polymesh());
    EXPECT_EQ(polylines[2]->m_count, 2);
    EXPECT_EQ(polylines[2]->n_count, 3);
    EXPECT_EQ(polylines[2]->vertices.size(), 6u);
    expect_vec(polylines[2]->vertices[5]->location, 1, 2, 2);
    EXPECT_TRUE(polylines[3]->is_polyface());
    ASSERT_EQ(polylines[3]->vertices.size(), 5u); // 4 vertices + 1 face record
    EXPECT_TRUE(polylines[3]->vertices[4]->is_face_record());
    EXPECT_EQ(polylines[3]->vertices[4]->vtx[3], 4);

    // INSERT with ATTRIB; the block with its ATTDEF and base point
    const Insert *ins = first<Insert>(doc);
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->name, QStringLiteral("PLATE"));
    expect_vec(ins->insert, 100, 200);
    EXPECT_DOUBLE_EQ(ins->xscale, 2);
    EXPECT_DOUBLE_EQ(ins->yscale, 3);
    EXPECT_DOUBLE_EQ(ins->rotation, 90);
    ASSERT_EQ(ins->attribs.size(), 1u);
    EXPECT_EQ(ins->attrib(QStringLiteral("pos"))->text, QStringLiteral("P-17"));
    const BlockLayout &plate = doc.block_at(QStringLiteral("plate")); // case-insensitive
    expect_vec(plate.base_point, 1, 2);
    ASSERT_EQ(plate.size(), 2u);
    const auto *attdef = dynamic_cast<const AttDef *>(plate.entities()[1]);
    ASSERT_NE(attdef, nullptr);
    EXPECT_EQ(attdef->tag, QStringLiteral("POS"));
    EXPECT_EQ(attdef->prompt, QStringLiteral("Position"));
    EXPECT_DOUBLE_EQ(attdef->height, 2.5);

    // tables
    const Layer &contour = doc.layers().at(QStringLiteral("CONTOUR"));
    EXPECT_EQ(contour.color, 1);
    EXPECT_EQ(contour.linetype, QStringLiteral("DASHED"));
    EXPECT_TRUE(contour.is_on());
    EXPECT_FALSE(doc.layers().at(QStringLiteral("Hidden")).is_on());
    EXPECT_EQ(doc.layers().at(QStringLiteral("Hidden")).aci(), 3);
    EXPECT_TRUE(doc.layers().at(QStringLiteral("Frozen")).is_frozen());
    const Linetype &lt = doc.linetypes().at(QStringLiteral("ZV_DASH"));
    EXPECT_EQ(lt.description, QStringLiteral("ZV dash __ ."));
    EXPECT_DOUBLE_EQ(lt.pattern_length, 1.5);
    EXPECT_EQ(lt.pattern(), (std::vector<double>{1.0, -0.25, 0.0, -0.25}));
    EXPECT_EQ(doc.styles().at(QStringLiteral("ZV_STYLE")).font, QStringLiteral("arial.ttf"));
    EXPECT_DOUBLE_EQ(doc.styles().at(QStringLiteral("ZV_STYLE")).width, 0.8);
    EXPECT_TRUE(doc.appid_names().contains(QStringLiteral("ZV_TEST")));
    EXPECT_THROW(doc.layers().at(QStringLiteral("nope")), DXFTableEntryError);
}

// Entities that need R2000 or later.
void check_r2000_entities(const Document &doc)
{
    const Line *line = first<Line>(doc);
    EXPECT_EQ(line->lineweight, 35);
    EXPECT_DOUBLE_EQ(line->ltscale, 2.5);
    EXPECT_EQ(doc.header_int(QStringLiteral("$INSUNITS")), 4);
    EXPECT_NE(line->handle, 0u);
    EXPECT_EQ(line->owner, doc.block_records().at(QStringLiteral("*Model_Space")).handle);
    EXPECT_EQ(doc.layers().at(QStringLiteral("Contour")).lineweight, 50);

    const Ellipse *el = first<Ellipse>(doc);
    ASSERT_NE(el, nullptr);
    expect_vec(el->major_axis, 4, 0);
    EXPECT_DOUBLE_EQ(el->ratio, 0.5);
    EXPECT_NEAR(el->end_param, M_PI, 1e-12);

    const LWPolyline *lw = first<LWPolyline>(doc);
    ASSERT_NE(lw, nullptr);
    EXPECT_TRUE(lw->closed());
    ASSERT_EQ(lw->vertices.size(), 3u);
    EXPECT_EQ(lw->vertices[0], (LWVertex{0, 0, 0.5, 1.0, 0.25}));
    EXPECT_EQ(lw->vertices[2], (LWVertex{5, 5, 0, 0, -1}));

    const auto splines = doc.modelspace().of_type<Spline>();
    ASSERT_EQ(splines.size(), 2u);
    EXPECT_EQ(splines[0]->degree, 3);
    EXPECT_EQ(splines[0]->control_points.size(), 4u);
    EXPECT_EQ(splines[0]->knots.size(), 8u);
    expect_vec(splines[1]->control_points[1], 1, 2);
    EXPECT_EQ(splines[1]->weights, (std::vector<double>{1, 2, 2, 1}));

    const MText *mt = first<MText>(doc);
    ASSERT_NE(mt, nullptr);
    EXPECT_EQ(mt->text, QStringLiteral("{\\fArial|b1;Bold}\\PLine2 \\S1/2; %%d end"));
    EXPECT_EQ(mt->plain_text(), QStringLiteral("Bold\nLine2 1/2 ° end"));
    EXPECT_DOUBLE_EQ(mt->char_height, 2.0);
    EXPECT_DOUBLE_EQ(mt->width, 50);

    const auto inserts = doc.modelspace().of_type<Insert>();
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_FALSE(inserts[0]->is_minsert());
    EXPECT_TRUE(inserts[1]->is_minsert());
    EXPECT_EQ(inserts[1]->row_count, 2);
    EXPECT_EQ(inserts[1]->column_count, 3);
    EXPECT_DOUBLE_EQ(inserts[1]->row_spacing, 10);
    EXPECT_DOUBLE_EQ(inserts[1]->column_spacing, 20);

    const auto dims = doc.modelspace().of_type<Dimension>();
    ASSERT_EQ(dims.size(), 4u);
    const Dimension *lin = dims[0];
    EXPECT_EQ(lin->type(), Dimension::LINEAR);
    EXPECT_EQ(lin->dimstyle, QStringLiteral("EZDXF"));
    expect_vec(lin->defpoint2, 0, 0);
    expect_vec(lin->defpoint3, 30, 0);
    ASSERT_TRUE(lin->actual_measurement.has_value());
    EXPECT_DOUBLE_EQ(*lin->actual_measurement, 30);
    EXPECT_NE(doc.block(lin->block_name), nullptr);
    EXPECT_EQ(lin->overrides().real(QStringLiteral("DIMLFAC")), 2.0);
    EXPECT_EQ(lin->overrides().integer(QStringLiteral("dimdec")), 1);
    EXPECT_EQ(lin->dimvar_real(QStringLiteral("DIMLFAC"), 1.0), 2.0);
    EXPECT_EQ(lin->dimvar_int(QStringLiteral("DIMDEC"), 4), 1);
    EXPECT_EQ(lin->dimvar_text(QStringLiteral("DIMPOST"), {}), QStringLiteral("<> mm"));
    // not overridden: from the DIMSTYLE table entry
    const DimStyle &ez = doc.dimstyles().at(QStringLiteral("EZDXF"));
    EXPECT_EQ(lin->dimvar_real(QStringLiteral("DIMTXT"), -1), ez.vars.real(QStringLiteral("DIMTXT")).value());
    EXPECT_EQ(dims[1]->type(), Dimension::RADIUS);
    EXPECT_EQ(dims[2]->type(), Dimension::DIAMETER);
    // ezdxf writes an aligned dimension as a rotated linear one
    EXPECT_EQ(dims[3]->type(), Dimension::LINEAR);
    EXPECT_DOUBLE_EQ(dims[3]->angle, 45);
    EXPECT_EQ(dims[3]->text, QStringLiteral("Ø<>"));
    EXPECT_FALSE(dims[3]->actual_measurement.has_value());

    const Leader *leader = first<Leader>(doc);
    ASSERT_NE(leader, nullptr);
    ASSERT_EQ(leader->vertices.size(), 3u);
    expect_vec(leader->vertices[2], 10, 5);

    const auto hatches = doc.modelspace().of_type<Hatch>();
    ASSERT_EQ(hatches.size(), 2u);
    const Hatch *h = hatches[0];
    EXPECT_TRUE(h->solid_fill);
    EXPECT_EQ(h->color, 2);
    ASSERT_EQ(h->paths.size(), 2u);
    ASSERT_TRUE(h->paths[0].is_polyline());
    ASSERT_EQ(h->paths[0].vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(h->paths[0].vertices[1].bulge, 0.5);
    const auto &edges = h->paths[1].edges;
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0].type, HatchEdge::LINE);
    expect_vec(edges[0].end, 30, 0);
    EXPECT_EQ(edges[1].type, HatchEdge::ARC);
    EXPECT_DOUBLE_EQ(edges[1].radius, 5);
    EXPECT_DOUBLE_EQ(edges[1].start_angle, -90);
    EXPECT_EQ(edges[2].type, HatchEdge::ELLIPSE);
    expect_vec(edges[2].major_axis, 5, 0);
    EXPECT_DOUBLE_EQ(edges[2].ratio, 0.5);
    EXPECT_EQ(edges[3].type, HatchEdge::SPLINE);
    EXPECT_EQ(edges[3].control_points.size(), 4u);
    EXPECT_EQ(edges[3].knots.size(), 8u);
    const Hatch *pat = hatches[1];
    EXPECT_FALSE(pat->solid_fill);
    EXPECT_EQ(pat->pattern_name, QStringLiteral("ANSI31"));
    EXPECT_DOUBLE_EQ(pat->pattern_angle, 45);
    EXPECT_DOUBLE_EQ(pat->pattern_scale, 2);
    EXPECT_FALSE(pat->pattern.empty());

    const Wipeout *wo = first<Wipeout>(doc);
    ASSERT_NE(wo, nullptr);
    EXPECT_GE(wo->clip_boundary.size(), 2u);
    const Image *img = nullptr;
    for (const Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() == QLatin1String("IMAGE"))
            img = static_cast<const Image *>(e);
    }
    ASSERT_NE(img, nullptr);
    expect_vec(img->insert, 5, 5);
    expect_vec(img->image_size, 640, 480);
    EXPECT_NE(doc.by_handle(img->image_def), nullptr);

    // an entity type the library does not model keeps its tags
    const auto xlines = doc.query(QStringLiteral("XLINE"));
    ASSERT_EQ(xlines.size(), 1u);
    EXPECT_EQ(xlines[0]->tags().text(100), QStringLiteral("AcDbEntity"));
    EXPECT_NEAR(xlines[0]->tags().find(11)->real().value(), std::sqrt(0.5), 1e-12);

    // paper space
    const Layout *l1 = doc.layout(QStringLiteral("layout1"));
    ASSERT_NE(l1, nullptr);
    const auto vps = l1->query(QStringLiteral("VIEWPORT"));
    ASSERT_GE(vps.size(), 1u);
    const auto *vp = static_cast<const Viewport *>(vps.back());
    expect_vec(vp->center, 100, 100);
    EXPECT_DOUBLE_EQ(vp->width, 50);
    EXPECT_DOUBLE_EQ(vp->view_height, 30);
    EXPECT_EQ(l1->query(QStringLiteral("LINE")).size(), 1u);
    const Layout *second = doc.layout(QStringLiteral("Second"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->query(QStringLiteral("CIRCLE")).size(), 1u);
}

// Group codes a table claims; a point claims x, y and z codes.
template <class T> std::vector<int> claimed_codes()
{
    std::vector<int> codes;
    for (const Field<T> &f : T::fields()) {
        if (!is_read(f.type))
            continue; // subclass markers and places the writer fills
        codes.push_back(f.code);
        if (f.type == FieldType::Point2 || f.type == FieldType::Point3) {
            codes.push_back(f.code + 10);
            codes.push_back(f.code + 20);
        }
    }
    return codes;
}

template <class T> void expect_unambiguous(const char *name)
{
    std::vector<int> codes = claimed_codes<T>();
    std::sort(codes.begin(), codes.end());
    const auto dup = std::adjacent_find(codes.begin(), codes.end());
    EXPECT_EQ(dup, codes.end()) << name << " claims group code " << *dup << " twice";
}

std::map<QString, int> type_counts(const Document &doc)
{
    std::map<QString, int> m;
    for (const Entity *e : doc.modelspace().entities())
        m[e->dxftype()]++;
    return m;
}

} // namespace

// A group code claimed twice in one table would silently lose a value.
TEST(Entities, FieldTablesAreUnambiguous)
{
    expect_unambiguous<Line>("LINE");
    expect_unambiguous<Point>("POINT");
    expect_unambiguous<Circle>("CIRCLE");
    expect_unambiguous<Arc>("ARC");
    expect_unambiguous<Ellipse>("ELLIPSE");
    expect_unambiguous<Text>("TEXT");
    expect_unambiguous<Attrib>("ATTRIB");
    expect_unambiguous<MText>("MTEXT");
    expect_unambiguous<LWPolyline>("LWPOLYLINE");
    expect_unambiguous<Polyline>("POLYLINE");
    expect_unambiguous<Vertex>("VERTEX");
    expect_unambiguous<Spline>("SPLINE");
    expect_unambiguous<Leader>("LEADER");
    expect_unambiguous<Insert>("INSERT");
    expect_unambiguous<Dimension>("DIMENSION");
    expect_unambiguous<Image>("IMAGE");
    expect_unambiguous<Viewport>("VIEWPORT");
    // ATTRIB overrides TEXT's 73 (vertical alignment -> field length) on purpose
    // and reads its own table first; everything else must stay apart.
    std::vector<int> attrib = claimed_codes<Attrib>();
    std::vector<int> text = claimed_codes<Text>();
    for (int c : attrib) {
        if (c != 73) {
            EXPECT_EQ(std::count(text.begin(), text.end(), c), 0) << "ATTRIB and TEXT share " << c;
        }
    }
}

TEST(Entities, R12)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r12.dxf")));
    EXPECT_EQ(doc->dxfversion(), QStringLiteral("AC1009"));
    check_common_entities(*doc);
}

TEST(Entities, R2000)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r2000.dxf")));
    EXPECT_EQ(doc->dxfversion(), QStringLiteral("AC1015"));
    check_common_entities(*doc);
    check_r2000_entities(*doc);
}

TEST(Entities, R2018)
{
    const auto doc = readfile(fixture(QStringLiteral("entities_r2018.dxf")));
    EXPECT_EQ(doc->dxfversion(), QStringLiteral("AC1032"));
    check_common_entities(*doc);
    check_r2000_entities(*doc);
}

TEST(Entities, BinaryDxfReadsLikeAscii)
{
    const auto bin = readfile(fixture(QStringLiteral("entities_r2000_bin.dxf")));
    EXPECT_TRUE(bin->tag_store().binary);
    check_common_entities(*bin);
    check_r2000_entities(*bin);
    const auto ascii = readfile(fixture(QStringLiteral("entities_r2000.dxf")));
    EXPECT_EQ(type_counts(*bin), type_counts(*ascii));

    const auto bin12 = readfile(fixture(QStringLiteral("entities_r12_bin.dxf")));
    check_common_entities(*bin12);
    EXPECT_EQ(type_counts(*bin12), type_counts(*readfile(fixture(QStringLiteral("entities_r12.dxf")))));
}
