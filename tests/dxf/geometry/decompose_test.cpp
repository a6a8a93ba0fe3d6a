// Virtual entities and recursive decomposition against ezdxf's
// recursive_decompose() of the same drawing.
#include "helpers.h"

#include "dxf/geometry/bbox.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/transform.h"

using namespace dxf;
using namespace geo_test;

namespace {

void expect_same_entity(const Entity &e, const QJsonObject &ex)
{
    const QString type = ex[QStringLiteral("type")].toString();
    ASSERT_EQ(e.dxftype(), type);
    EXPECT_EQ(e.color, ex[QStringLiteral("color")].toInt());
    const QJsonArray pts = ex[QStringLiteral("points")].toArray();
    constexpr double tol = 1e-9;
    if (type == QLatin1String("LINE")) {
        const auto &l = dynamic_cast<const Line &>(e);
        EXPECT_VEC_NEAR(l.start, vec(pts[0]), tol);
        EXPECT_VEC_NEAR(l.end, vec(pts[1]), tol);
    } else if (type == QLatin1String("CIRCLE") || type == QLatin1String("ARC")) {
        const auto &c = dynamic_cast<const Circle &>(e);
        EXPECT_VEC_NEAR(wcs_center(c), vec(ex[QStringLiteral("center")]), tol);
        EXPECT_NEAR(c.radius, ex[QStringLiteral("radius")].toDouble(), tol);
        if (auto *a = dynamic_cast<const Arc *>(&e)) {
            EXPECT_VEC_NEAR(arc_start_point(*a), vec(pts[0]), tol);
            EXPECT_VEC_NEAR(arc_end_point(*a), vec(pts[1]), tol);
        }
    } else if (type == QLatin1String("ELLIPSE")) {
        const EllipseGeom g = ellipse_geom(dynamic_cast<const Ellipse &>(e));
        EXPECT_VEC_NEAR(g.center, vec(ex[QStringLiteral("center")]), tol);
        EXPECT_NEAR(magnitude(g.major_axis), ex[QStringLiteral("major")].toDouble(), 1e-9);
        EXPECT_NEAR(g.ratio, ex[QStringLiteral("ratio")].toDouble(), 1e-9);
        EXPECT_VEC_NEAR(g.point(g.start_param), vec(pts[0]), 1e-9);
        EXPECT_VEC_NEAR(g.point(g.end_param), vec(pts[1]), 1e-9);
    } else if (type == QLatin1String("LWPOLYLINE")) {
        const auto &p = dynamic_cast<const LWPolyline &>(e);
        const auto w = wcs_vertices(p);
        ASSERT_EQ(w.size(), std::size_t(pts.size()));
        const QJsonArray bulges = ex[QStringLiteral("bulges")].toArray();
        for (qsizetype i = 0; i < pts.size(); ++i) {
            EXPECT_VEC_NEAR(w[i], vec(pts[i]), tol);
            EXPECT_NEAR(p.vertices[i].bulge, bulges[i].toDouble(), 1e-12);
        }
    } else if (type == QLatin1String("POLYLINE")) {
        const auto &p = dynamic_cast<const Polyline &>(e);
        ASSERT_EQ(p.vertices.size(), std::size_t(pts.size()));
        const OCS ocs(p.extrusion);
        const QJsonArray bulges = ex[QStringLiteral("bulges")].toArray();
        for (qsizetype i = 0; i < pts.size(); ++i) {
            const Vec3 l = p.vertices[i]->location;
            EXPECT_VEC_NEAR(ocs.to_wcs({l.x, l.y, p.elevation.z}), vec(pts[i]), tol);
            EXPECT_NEAR(p.vertices[i]->bulge, bulges[i].toDouble(), 1e-12);
        }
    } else if (type == QLatin1String("MTEXT")) {
        const auto &t = dynamic_cast<const MText &>(e);
        EXPECT_VEC_NEAR(t.insert, vec(pts[0]), tol);
        EXPECT_NEAR(t.char_height, ex[QStringLiteral("height")].toDouble(), 1e-9);
    } else if (type == QLatin1String("HATCH")) {
        // compared through the boxes of the whole reference
    } else if (type == QLatin1String("SPLINE")) {
        const auto &s = dynamic_cast<const Spline &>(e);
        ASSERT_EQ(s.control_points.size(), std::size_t(pts.size()));
        for (qsizetype i = 0; i < pts.size(); ++i)
            EXPECT_VEC_NEAR(s.control_points[i], vec(pts[i]), tol);
    } else if (type == QLatin1String("TEXT") || type == QLatin1String("ATTRIB")) {
        const auto &t = dynamic_cast<const Text &>(e);
        EXPECT_VEC_NEAR(OCS(t.extrusion).to_wcs(t.insert), vec(pts[0]), tol);
        EXPECT_NEAR(t.height, ex[QStringLiteral("height")].toDouble(), 1e-9);
        EXPECT_EQ(t.text, ex[QStringLiteral("text")].toString());
    } else {
        ADD_FAILURE() << "unexpected type " << type.toStdString();
    }
}

} // namespace

// Rotated, mirrored, extruded (0,0,-1), non-uniformly scaled, nested and
// mirrored-nested inserts, a MINSERT grid and attributes: the same entities
// in the same order and places as ezdxf gives.
TEST(DxfDecompose, InsertsMatchEzdxf)
{
    const auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("inserts")].toObject();
    ASSERT_FALSE(cases.isEmpty());
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject c = it.value().toObject();
        const Entity *ins = entity(*doc, c[QStringLiteral("handle")]);
        ASSERT_NE(ins, nullptr);
        const QJsonArray want = c[QStringLiteral("decomposition")].toArray();
        std::size_t i = 0;
        BoundingBox box;
        decompose(*doc, {ins}, [&](const DecomposedEntity &d) {
            EXPECT_EQ(d.top_level, ins);
            EXPECT_GE(d.depth, 1);
            if (i < std::size_t(want.size()))
                expect_same_entity(*d.entity, want[qsizetype(i)].toObject());
            ++i;
            if (!d.entity->as<Text>())
                box.extend(entity_box(*d.entity));
        });
        EXPECT_EQ(i, std::size_t(want.size()));
        const QJsonArray b = c[QStringLiteral("bbox")].toArray();
        ASSERT_TRUE(box.has_data);
        // ezdxf's boxes follow Bezier approximations of arcs (see test_bbox).
        EXPECT_VEC_NEAR(box.extmin, vec(b[0]), 2e-3);
        EXPECT_VEC_NEAR(box.extmax, vec(b[1]), 2e-3);
    }
}

// BYBLOCK and layer "0" take the values of the reference that holds them;
// the virtual entities themselves keep what the block says.
TEST(DxfDecompose, PropertiesOfBlockContent)
{
    const auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const QJsonObject c = expected()[QStringLiteral("inserts")][QStringLiteral("nested")].toObject();
    const Entity *ins = entity(*doc, c[QStringLiteral("handle")]);
    ASSERT_NE(ins, nullptr);
    int byblock = 0;
    decompose(*doc, {ins}, [&](const DecomposedEntity &d) {
        EXPECT_EQ(d.props.layer, QStringLiteral("REF"));
        if (d.entity->color == BYBLOCK) {
            // The line sits in PART, whose reference inside NEST is BYLAYER.
            ++byblock;
            EXPECT_EQ(d.props.color, BYLAYER);
        } else {
            EXPECT_EQ(d.props.color, d.entity->color);
        }
        EXPECT_EQ(d.entity->layer, QStringLiteral("0"));
    });
    EXPECT_EQ(byblock, 1);
}

TEST(DxfDecompose, PlainEntitiesPassUnchangedAndInOrder)
{
    const auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const auto &ents = doc->modelspace().entities();
    std::vector<const Entity *> got;
    decompose(*doc, ents, [&](const DecomposedEntity &d) {
        got.push_back(d.entity);
        EXPECT_EQ(d.depth, 0);
        EXPECT_EQ(d.top_level, d.entity);
    });
    EXPECT_EQ(got, ents);
}

namespace {
struct Exceeded
{};
} // namespace

// One tick per delivered entity, before it is delivered; the walk stops at
// the tick that throws; the clock is read every 256th tick only.
TEST(DxfDecompose, WorkBudget)
{
    const auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const auto &ms = doc->modelspace().entities();
    std::size_t delivered = 0;
    decompose(*doc, ms, [&](const DecomposedEntity &) { ++delivered; });
    ASSERT_GT(delivered, 50u);

    int clock_reads = 0;
    double now = 0.0;
    LimitedWorkBudget counting(
        1000000, 120.0, [] { throw Exceeded(); },
        [&] {
            ++clock_reads;
            return now;
        });
    std::size_t seen = 0;
    decompose(
        *doc, ms, [&](const DecomposedEntity &) { ++seen; }, &counting);
    EXPECT_EQ(counting.count(), (long long)(delivered));
    EXPECT_EQ(clock_reads, 1 + int(delivered / 256)); // the start, then every 256th tick

    LimitedWorkBudget small(10, 120.0, [] { throw Exceeded(); });
    std::size_t before_stop = 0;
    EXPECT_THROW(decompose(
                     *doc, ms, [&](const DecomposedEntity &) { ++before_stop; }, &small),
                 Exceeded);
    EXPECT_EQ(before_stop, 10u);
    EXPECT_THROW(small.tick(), Exceeded); // stays exceeded

    // Time: with the clock far past the limit ticks 1..255 pass, 256 raises.
    now = 0.0;
    LimitedWorkBudget slow(
        1000000, 120.0, [] { throw Exceeded(); }, [&] { return now; });
    now = 121.0;
    for (int k = 1; k < 256; ++k)
        slow.tick();
    EXPECT_THROW(slow.tick(), Exceeded);
}

TEST(DxfDecompose, BlockCycleIsExpandedOnce)
{
    const auto doc = readfile(fixture(QStringLiteral("cycle.dxf")));
    const auto inserts = doc->modelspace().query(QStringLiteral("INSERT"));
    ASSERT_EQ(inserts.size(), 1u);
    std::vector<QString> types;
    decompose(*doc, inserts, [&](const DecomposedEntity &d) { types.push_back(d.entity->dxftype()); });
    EXPECT_EQ(types, std::vector<QString>{QStringLiteral("LINE")});
}

TEST(DxfDecompose, LeaderLinesAndArrowBlock)
{
    const auto doc = readfile(fixture(QStringLiteral("cycle.dxf")));
    const auto leaders = doc->modelspace().query(QStringLiteral("LEADER"));
    ASSERT_EQ(leaders.size(), 1u);
    const auto parts = virtual_entities(*doc, *leaders.front());
    ASSERT_EQ(parts.size(), 3u); // two segments and the arrow
    const auto *arrow = parts.back()->as<Insert>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->name, QStringLiteral("PFEIL"));
    EXPECT_NEAR(arrow->xscale, 2.0, 1e-12);
    // The arrow tip (block origin) sits on the first vertex, pointing at it.
    std::vector<QString> types;
    decompose(*doc, {leaders.front()},
              [&](const DecomposedEntity &d) { types.push_back(d.entity->dxftype()); });
    EXPECT_EQ(types.size(), 4u); // two segments and the two lines of the arrow block
    BoundingBox box = extents(*doc, {leaders.front()});
    EXPECT_TRUE(box.inside({10, 10, 0}));
    EXPECT_NEAR(box.extmin.x, 10.0, 1e-9);
    // The protocol names exactly the block that is expanded.
    const auto refs = referenced_blocks(*doc, *leaders.front());
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(block_by_record(*doc, refs.front()), doc->block(QStringLiteral("PFEIL")));
    const auto style_refs = referenced_blocks(*doc, *doc->dimstyles().get(QStringLiteral("LDR")));
    EXPECT_EQ(style_refs, refs);
}

TEST(DxfDecompose, ReferencedBlocksOfInsertsAndDimensions)
{
    const auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const auto *nested = entity(
        *doc,
        expected()[QStringLiteral("inserts")][QStringLiteral("nested")].toObject()[QStringLiteral("handle")]);
    ASSERT_NE(nested, nullptr);
    auto refs = referenced_blocks(*doc, *nested);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(block_by_record(*doc, refs[0])->name, QStringLiteral("NEST"));

    const auto dims = readfile(fixture(QStringLiteral("dimensions.dxf")));
    for (const Entity *e : dims->modelspace().query(QStringLiteral("DIMENSION"))) {
        const auto &d = dynamic_cast<const Dimension &>(*e);
        refs = referenced_blocks(*dims, d);
        ASSERT_EQ(refs.size(), 1u);
        EXPECT_EQ(block_by_record(*dims, refs[0]), dims->block(d.block_name));
    }
    // A line carries no block.
    const auto lines = dims->modelspace().query(QStringLiteral("LINE"));
    for (const Entity *l : lines)
        EXPECT_TRUE(referenced_blocks(*dims, *l).empty());
}

TEST(DxfDecompose, MinsertGridCopies)
{
    const auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const auto *m = entity(*doc, expected()[QStringLiteral("inserts")][QStringLiteral("minsert")]
                                     .toObject()[QStringLiteral("handle")])
                        ->as<Insert>();
    ASSERT_NE(m, nullptr);
    const auto copies = minsert_copies(*m);
    ASSERT_EQ(copies.size(), 6u);
    // Column 1 of row 1: offset (30, 40) rotated by 10 degrees, not scaled.
    const double r = to_radians(10.0);
    EXPECT_VEC_NEAR(copies[4]->insert - m->insert,
                    (Vec3{30 * std::cos(r) - 40 * std::sin(r), 30 * std::sin(r) + 40 * std::cos(r), 0}),
                    1e-12);
    EXPECT_FALSE(copies[4]->is_minsert());
}

// A table (ACAD_TABLE) draws its anonymous block like an INSERT at its
// insertion point; the protocol names that block.
TEST(DxfDecompose, TableExpandsItsBlock)
{
    const auto doc = readfile(fixture(QStringLiteral("acad_table.dxf")));
    const QJsonObject ex = expected()[QStringLiteral("acad_table")].toObject();
    const Entity *table = entity(*doc, ex[QStringLiteral("handle")]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->dxftype(), QStringLiteral("ACAD_TABLE"));
    const QJsonArray want = ex[QStringLiteral("decomposition")].toArray();
    std::size_t i = 0;
    decompose(*doc, {table}, [&](const DecomposedEntity &d) {
        if (i < std::size_t(want.size()))
            expect_same_entity(*d.entity, want[qsizetype(i)].toObject());
        ++i;
    });
    EXPECT_EQ(i, std::size_t(want.size()));
    const auto refs = referenced_blocks(*doc, *table);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(block_by_record(*doc, refs[0]), doc->block(ex[QStringLiteral("block")].toString()));
}

// A MINSERT grid is expanded one cell at a time: a budget stops a grid of
// ten billion cells after its limit, without making the cells first.
TEST(DxfDecompose, HugeGridStopsAtTheBudget)
{
    const QByteArray dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n"
                           "70\n100000\n71\n100000\n44\n2\n45\n2\n0\nENDSEC\n0\nEOF\n";
    const auto doc = read(dxf);
    const auto ms = doc->modelspace().entities();
    ASSERT_EQ(ms.size(), 1u);
    LimitedWorkBudget budget(1000, 120.0, [] { throw Exceeded(); });
    std::vector<Vec3> starts;
    EXPECT_THROW(decompose(
                     *doc, ms,
                     [&](const DecomposedEntity &d) {
                         starts.push_back(d.entity->as<Line>()->start);
                         EXPECT_EQ(d.depth, 1);
                     },
                     &budget),
                 Exceeded);
    ASSERT_EQ(starts.size(), 1000u);
    EXPECT_VEC_NEAR(starts[1], (Vec3{2, 0, 0}), 1e-12); // row 0, column 1
}

// Drawings of other programs: every model-space entity decomposes into as
// many entities as ezdxf makes of it, with the same extents (texts aside).
TEST(DxfDecompose, SampleDrawingsMatchEzdxf)
{
    const QJsonObject samples = expected()[QStringLiteral("samples")].toObject();
    ASSERT_EQ(samples.size(), 3);
    for (auto it = samples.begin(); it != samples.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const auto doc = readfile(fixture(it.key()));
        int checked = 0;
        for (const QJsonValue &row : it.value().toArray()) {
            const QJsonObject r = row.toObject();
            SCOPED_TRACE(r[QStringLiteral("handle")].toString().toStdString());
            const Entity *e = entity(*doc, r[QStringLiteral("handle")]);
            ASSERT_NE(e, nullptr);
            int count = 0;
            BoundingBox box;
            decompose(*doc, {e}, [&](const DecomposedEntity &d) {
                ++count;
                if (!d.entity->as<Text>() && !d.entity->as<MText>())
                    box.extend(entity_box(*d.entity));
            });
            EXPECT_EQ(count, r[QStringLiteral("count")].toInt());
            const QJsonValue b = r[QStringLiteral("bbox")];
            EXPECT_EQ(box.has_data, !b.isNull());
            if (box.has_data && !b.isNull()) {
                const Vec3 lo = vec(b.toArray()[0]), hi = vec(b.toArray()[1]);
                const double tol = 2e-3 * std::max(1.0, magnitude(hi - lo));
                EXPECT_VEC_NEAR(box.extmin, lo, tol);
                EXPECT_VEC_NEAR(box.extmax, hi, tol);
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// A multileader with block content and an arrow block (made by ezdxf): the
// same parts and extents as ezdxf draws, and the protocol names the blocks
// that are expanded.
TEST(DxfDecompose, MultileaderWithBlocks)
{
    const auto doc = readfile(fixture(QStringLiteral("cycle.dxf")));
    const QJsonObject ex = expected()[QStringLiteral("mleader")].toObject();
    const Entity *ml = entity(*doc, ex[QStringLiteral("handle")]);
    ASSERT_NE(ml, nullptr);
    std::vector<QString> types;
    BoundingBox box;
    decompose(*doc, {ml}, [&](const DecomposedEntity &d) {
        types.push_back(d.entity->dxftype());
        box.extend(entity_box(*d.entity));
    });
    std::sort(types.begin(), types.end());
    std::vector<QString> want;
    for (const QJsonValue &t : ex[QStringLiteral("types")].toArray())
        want.push_back(t.toString());
    EXPECT_EQ(types, want);
    const QJsonArray b = ex[QStringLiteral("bbox")].toArray();
    EXPECT_VEC_NEAR(box.extmin, vec(b[0]), 2e-3);
    EXPECT_VEC_NEAR(box.extmax, vec(b[1]), 2e-3);
    QStringList names;
    for (Handle h : referenced_blocks(*doc, *ml))
        names << block_by_record(*doc, h)->name;
    QStringList want_names;
    for (const QJsonValue &n : ex[QStringLiteral("referenced")].toArray())
        want_names << n.toString();
    EXPECT_EQ(names, want_names);
}

// A hatch edge ellipse stores its ends as angles from the major axis; taken as
// ellipse parameters they land elsewhere on a flat ellipse. The real file and
// the end points come from ezdxf (examples_dxf_hatches_2.dxf, hatch 233).
TEST(DxfDecompose, HatchEllipseEdgeEndsAreAnglesNotParameters)
{
    const auto doc = readfile(QStringLiteral(ZV_SOURCE_DIR "/tests/dxf/samples/examples_dxf_hatches_2.dxf"));
    const auto *hatch = dynamic_cast<const Entity *>(doc->by_handle(0x233));
    ASSERT_NE(hatch, nullptr);
    // The boundary entities are kept alive while the ellipse is looked at.
    const std::vector<EntityList> paths = hatch_boundary_entities(*hatch);
    const Ellipse *el = nullptr;
    for (const auto &path : paths)
        for (const auto &e : path)
            if (const auto *x = e->as<Ellipse>())
                el = x;
    ASSERT_NE(el, nullptr);
    EllipseGeom g;
    g.center = el->center;
    g.major_axis = el->major_axis;
    g.ratio = el->ratio;
    g.extrusion = el->extrusion;
    g.start_param = el->start_param;
    g.end_param = el->end_param;
    EXPECT_VEC_NEAR(g.point(g.start_param), (Vec3{61.50, 38.81, 0.0}), 0.01);
    EXPECT_VEC_NEAR(g.point(g.start_param + g.param_span()), (Vec3{47.22, 38.81, 0.0}), 0.01);
}

// A leader whose style names no arrow block ends in the closed filled arrow,
// as ezdxf draws it too: tip on the first vertex, DIMASZ long along the first
// segment; without an arrow head only the segments remain.
TEST(DxfDecompose, LeaderWithoutArrowBlockGetsTheFilledArrow)
{
    auto leader = [](const char *arrowhead) {
        return QByteArray("0\nSECTION\n2\nENTITIES\n0\nLEADER\n8\n0\n100\nAcDbEntity\n100\nAcDbLeader\n3\nSta"
                          "ndard\n71\n") +
               arrowhead +
               "\n72\n0\n76\n3\n10\n0\n20\n0\n30\n0\n10\n10\n20\n5\n30\n0\n10\n20\n20\n5\n30\n0\n0\nENDSEC\n0"
               "\nEOF\n";
    };
    const auto doc = read(leader("1"));
    const auto ents = doc->modelspace().entities();
    ASSERT_EQ(ents.size(), 1u);
    std::vector<QString> types;
    const Solid *arrow = nullptr;
    std::vector<std::unique_ptr<Entity>> keep;
    for (auto &p : virtual_entities(*doc, *ents.front())) {
        types.push_back(p->dxftype());
        if (p->as<Solid>())
            arrow = p->as<Solid>();
        keep.push_back(std::move(p));
    }
    EXPECT_EQ(types, (std::vector<QString>{QStringLiteral("LINE"), QStringLiteral("LINE"),
                                           QStringLiteral("SOLID")}));
    ASSERT_NE(arrow, nullptr);
    const Vec3 u = normalize(Vec3{10, 5, 0});
    EXPECT_VEC_NEAR(arrow->vertices[1], (Vec3{0, 0, 0}), 1e-12);
    EXPECT_VEC_NEAR((arrow->vertices[0] + arrow->vertices[2]) * 0.5, u * 2.5, 1e-12);
    const BoundingBox box = extents(*doc, ents);
    EXPECT_VEC_NEAR(box.extmin, (Vec3{0, 0, 0}), 1e-12); // ezdxf: (0,0) - (20,5)
    EXPECT_VEC_NEAR(box.extmax, (Vec3{20, 5, 0}), 1e-12);

    const auto plain = read(leader("0"));
    EXPECT_EQ(virtual_entities(*plain, *plain->modelspace().entities().front()).size(), 2u);
}
