// Editing: adding, deleting, renaming, transforming, copying, exploding and
// fresh copies.
#include "helpers.h"

#include "dxf/geometry/bbox.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/edit.h"
#include "dxf/geometry/transform.h"

using namespace dxf;
using namespace geo_test;

namespace {
const Entity *case_entity(const Document &doc, const char *group, const char *name)
{
    return entity(doc,
                  expected()[QLatin1String(group)][QLatin1String(name)].toObject()[QStringLiteral("handle")]);
}
std::size_t decomposed_count(const Document &doc, const std::vector<const Entity *> &ents)
{
    std::size_t n = 0;
    decompose(doc, ents, [&](const DecomposedEntity &) { ++n; });
    return n;
}
} // namespace

TEST(DxfEdit, AddAndDeleteByHandle)
{
    auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const BlockLayout &ms = *doc->modelspace().block;
    const std::size_t n = ms.size();
    auto line = std::make_unique<Line>();
    line->end = {5, 5, 0};
    const Handle h = add_entity(*doc, ms, std::move(line));
    ASSERT_NE(h, 0u);
    const Entity *added = doc->by_handle(h)->as<Entity>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ms.size(), n + 1);
    EXPECT_EQ(ms.entities().back(), added);
    EXPECT_EQ(added->owner, ms.block_record);
    EXPECT_EQ(added->document(), doc.get());
    EXPECT_FALSE(added->paperspace);
    for (const Entity *e : ms) {
        if (e != added) {
            EXPECT_NE(e->handle, h);
        }
    }

    // Added before a given entity keeps the drawing order.
    const Handle first = ms.entities().front()->handle;
    const Handle h2 = add_entity(*doc, ms, std::make_unique<Point>(), first);
    EXPECT_EQ(ms.entities().front()->handle, h2);

    delete_entity(*doc, h);
    EXPECT_EQ(doc->by_handle(h), nullptr);
    EXPECT_EQ(ms.size(), n + 1);
    EXPECT_THROW(delete_entity(*doc, h), EditError);
    EXPECT_EQ(added->dxftype(), QStringLiteral("LINE")); // still alive for holders of the pointer

    std::vector<Handle> all;
    for (const Entity *e : ms)
        all.push_back(e->handle);
    all.push_back(0xFFFFFF); // unknown handles are skipped
    delete_entities(*doc, all);
    EXPECT_TRUE(ms.empty());
    for (const auto &e : doc->all_entities()) {
        // BLOCK and ENDBLK of the model space stay, the rest has gone.
        if (!e->as<BlockEntity>() && e->dxftype() != QLatin1String("ENDBLK")) {
            EXPECT_NE(e->owner, ms.block_record) << e->dxftype().toStdString();
        }
    }
}

TEST(DxfEdit, RenameBlockAndItsReferences)
{
    auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const BlockLayout *part = doc->block(QStringLiteral("PART"));
    ASSERT_NE(part, nullptr);
    const std::size_t before = decomposed_count(*doc, doc->modelspace().entities());
    rename_block(*doc, QStringLiteral("part"), QStringLiteral("Diel"));
    EXPECT_EQ(doc->block(QStringLiteral("PART")), nullptr);
    EXPECT_EQ(doc->block(QStringLiteral("DIEL")), part);
    EXPECT_EQ(part->name, QStringLiteral("Diel"));
    ASSERT_NE(part->block, nullptr);
    EXPECT_EQ(part->block->name, QStringLiteral("Diel"));
    ASSERT_NE(doc->block_records().get(QStringLiteral("diel")), nullptr);
    EXPECT_EQ(doc->block_records().get(QStringLiteral("diel"))->handle, part->block_record);
    for (const auto &e : doc->all_entities()) {
        if (auto *i = e->as<Insert>()) {
            EXPECT_NE(i->name.toUpper(), QStringLiteral("PART"));
        }
    }
    EXPECT_EQ(decomposed_count(*doc, doc->modelspace().entities()), before);
    EXPECT_THROW(rename_block(*doc, QStringLiteral("Diel"), QStringLiteral("NEST")), EditError);
    EXPECT_THROW(rename_block(*doc, QStringLiteral("NONE"), QStringLiteral("X")), DXFBlockDefinitionError);

    auto dims = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const auto *d = dims->modelspace().query(QStringLiteral("DIMENSION")).front()->as<Dimension>();
    const QString old = d->block_name;
    const std::size_t parts = virtual_entities(*dims, *d).size();
    rename_block(*dims, old, QStringLiteral("KOTA_1"));
    EXPECT_EQ(d->block_name, QStringLiteral("KOTA_1"));
    EXPECT_EQ(virtual_entities(*dims, *d).size(), parts);
}

TEST(DxfEdit, RenameSeveralBlocksInOneWalk)
{
    auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const BlockLayout *part = doc->block(QStringLiteral("PART"));
    const BlockLayout *nest = doc->block(QStringLiteral("NEST"));
    ASSERT_NE(part, nullptr);
    ASSERT_NE(nest, nullptr);
    std::size_t na_part = 0, na_nest = 0;
    for (const auto &e : doc->all_entities())
        if (auto *i = e->as<Insert>()) {
            na_part += i->name.toUpper() == u"PART";
            na_nest += i->name.toUpper() == u"NEST";
        }
    ASSERT_GT(na_part + na_nest, 0u);
    // the two names swapped: every reference follows its own block
    rename_blocks(*doc, {{QStringLiteral("part"), QStringLiteral("NEST")}, {QStringLiteral("NEST"), QStringLiteral("PART")}});
    EXPECT_EQ(doc->block(QStringLiteral("NEST")), part);
    EXPECT_EQ(doc->block(QStringLiteral("PART")), nest);
    EXPECT_EQ(doc->block_records().get(QStringLiteral("nest"))->handle, part->block_record);
    std::size_t po_part = 0, po_nest = 0;
    for (const auto &e : doc->all_entities())
        if (auto *i = e->as<Insert>()) {
            po_part += i->name == u"PART";
            po_nest += i->name == u"NEST";
        }
    EXPECT_EQ(po_nest, na_part);
    EXPECT_EQ(po_part, na_nest);
    // nothing changes when a name is refused
    EXPECT_THROW(rename_blocks(*doc, {{QStringLiteral("NEST"), QStringLiteral("A")}, {QStringLiteral("NONE"), QStringLiteral("B")}}),
                 DXFBlockDefinitionError);
    EXPECT_THROW(rename_blocks(*doc, {{QStringLiteral("NEST"), QStringLiteral("A")}, {QStringLiteral("PART"), QStringLiteral("a")}}),
                 EditError);
    EXPECT_EQ(doc->block(QStringLiteral("NEST")), part);
    EXPECT_EQ(doc->block(QStringLiteral("A")), nullptr);
}

// Mirroring any entity about the y axis mirrors its extents: arcs and
// polylines with extrusion (0,0,-1), tilted arcs, ellipses, splines, hatches.
TEST(DxfEdit, MirrorInPlace)
{
    auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const QJsonObject cases = expected()[QStringLiteral("curves")].toObject();
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Handle h = handle(it.value().toObject()[QStringLiteral("handle")]);
        const Entity *e = doc->by_handle(h)->as<Entity>();
        const BoundingBox before = extents(*doc, {e});
        const auto hs = mirror(*doc, h, {0, 0, 0}, {0, 1, 0});
        ASSERT_EQ(hs, std::vector<Handle>{h});
        const BoundingBox after = extents(*doc, {e});
        const double tol = e->as<Spline>() || e->as<Hatch>() ? 1e-3 : 1e-9;
        EXPECT_NEAR(after.extmin.x, -before.extmax.x, tol);
        EXPECT_NEAR(after.extmax.x, -before.extmin.x, tol);
        EXPECT_NEAR(after.extmin.y, before.extmin.y, tol);
        EXPECT_NEAR(after.extmax.y, before.extmax.y, tol);
    }
    // A mirrored arc runs the other way round: its ends swap in the new plane.
    const auto *arc = case_entity(*doc, "curves", "arc_mirrored")->as<Arc>();
    EXPECT_NEAR(arc->extrusion.z, 1.0, 1e-12);
}

TEST(DxfEdit, RotateMoveAndNonUniformScale)
{
    auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const auto *pl = case_entity(*doc, "curves", "lwpolyline_mirrored")->as<LWPolyline>();
    const auto before = wcs_vertices(*pl);
    rotate(*doc, pl->handle, 90.0, {1, 1, 0});
    move(*doc, pl->handle, {0, 0, 5});
    const auto after = wcs_vertices(*pl);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_VEC_NEAR(after[i], (Vec3{1 - (before[i].y - 1), 1 + (before[i].x - 1), before[i].z + 5}),
                        1e-9);

    // Hatches with arcs, elliptic and clockwise edges stretch exactly.
    for (const char *name : {"hatch_polyline", "hatch_edges", "hatch_clockwise_mirrored",
                             "hatch_polyline_mirrored", "hatch_edges_tilted"}) {
        SCOPED_TRACE(name);
        const Entity *h = case_entity(*doc, "curves", name);
        const BoundingBox box_before = extents(*doc, {h});
        ASSERT_EQ(transform_in_place(*doc, h->handle, Matrix44::scale(2, 1, 1)),
                  std::vector<Handle>{h->handle});
        const BoundingBox box_after = extents(*doc, {h});
        EXPECT_VEC_NEAR(box_after.extmin,
                        (Vec3{2 * box_before.extmin.x, box_before.extmin.y, box_before.extmin.z}), 1e-9);
        EXPECT_VEC_NEAR(box_after.extmax,
                        (Vec3{2 * box_before.extmax.x, box_before.extmax.y, box_before.extmax.z}), 1e-9);
    }

    // A circle cannot be stretched: it becomes an ELLIPSE at its place.
    const Entity *circle = case_entity(*doc, "curves", "circle");
    const Handle ch = circle->handle;
    const auto &ents = doc->modelspace().entities();
    const auto pos = std::find(ents.begin(), ents.end(), circle) - ents.begin();
    const auto hs = transform_in_place(*doc, ch, Matrix44::scale(2, 1, 1));
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_NE(hs[0], ch);
    EXPECT_EQ(doc->by_handle(ch), nullptr);
    const auto *el = doc->by_handle(hs[0])->as<Ellipse>();
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(ents[pos], el);
    EXPECT_NEAR(magnitude(el->major_axis), 5.0, 1e-12);
    EXPECT_NEAR(el->ratio, 0.5, 1e-12);
    EXPECT_VEC_NEAR(el->center, (Vec3{-6, 4, 0}), 1e-12);
}

TEST(DxfEdit, ExplodeInsertsAndDimensions)
{
    auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const BlockLayout &ms = *doc->modelspace().block;
    // BYBLOCK properties take the reference's colour.
    Entity *rot = mutable_entity(*doc, case_entity(*doc, "inserts", "rotated")->handle);
    rot->color = 5;
    const Handle rh = rot->handle;
    const QJsonArray want = expected()[QStringLiteral("inserts")][QStringLiteral("rotated")]
                                .toObject()[QStringLiteral("decomposition")]
                                .toArray();
    const std::size_t n = ms.size();
    const auto parts = explode(*doc, rh);
    ASSERT_EQ(qsizetype(parts.size()), want.size());
    EXPECT_EQ(doc->by_handle(rh), nullptr);
    EXPECT_EQ(ms.size(), n - 1 + parts.size());
    const auto *byblock = doc->by_handle(parts[1])->as<Line>();
    ASSERT_NE(byblock, nullptr);
    EXPECT_EQ(byblock->color, 5);
    EXPECT_VEC_NEAR(byblock->end, vec(want[1].toObject()[QStringLiteral("points")].toArray()[1]), 1e-9);

    // MINSERT: every copy of the grid; ATTRIBs become TEXTs.
    const Handle mh = case_entity(*doc, "inserts", "minsert")->handle;
    EXPECT_EQ(explode(*doc, mh).size(), 6 * doc->block(QStringLiteral("PART"))->size());
    const Handle ah = case_entity(*doc, "inserts", "attribs")->handle;
    const auto ap = explode(*doc, ah);
    ASSERT_EQ(ap.size(), 2u);
    const auto *t = doc->by_handle(ap[1])->as<Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dxftype(), QStringLiteral("TEXT"));
    EXPECT_EQ(t->text, QStringLiteral("17"));
    EXPECT_THROW(explode(*doc, ap[0]), EditError); // a circle carries no block

    auto dims = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const std::size_t dim_count = dims->modelspace().query(QStringLiteral("DIMENSION")).size();
    const auto *d = dims->modelspace().query(QStringLiteral("DIMENSION")).front();
    const std::size_t count = virtual_entities(*dims, *d).size();
    EXPECT_EQ(explode(*dims, d->handle).size(), count);
    EXPECT_EQ(dims->modelspace().query(QStringLiteral("DIMENSION")).size(), dim_count - 1);
    // Without its graphics block a dimension is not exploded into nothing.
    auto *orphan =
        mutable_entity(*dims, dims->modelspace().query(QStringLiteral("DIMENSION")).front()->handle)
            ->as<Dimension>();
    orphan->block_name = QStringLiteral("NO_SUCH_BLOCK");
    EXPECT_THROW(explode(*dims, orphan->handle), DXFBlockDefinitionError);
    EXPECT_EQ(dims->by_handle(orphan->handle), orphan);
}

// Exploding a batch in one sweep gives the drawing that exploding the
// references one by one gives; what cannot be exploded stays in its place; a
// budget that stops the work leaves the drawing untouched.
TEST(DxfEdit, ExplodeAllMatchesOneByOne)
{
    auto summary = [](const Document &doc) {
        QStringList out;
        for (const Entity *e : doc.modelspace().entities())
            out << QStringLiteral("%1/%2/%3").arg(e->dxftype(), e->layer).arg(e->color);
        return out;
    };
    auto one = readfile(fixture(QStringLiteral("inserts.dxf")));
    auto all = readfile(fixture(QStringLiteral("inserts.dxf")));
    std::vector<Handle> refs;
    for (const Entity *e : all->modelspace().entities())
        refs.push_back(e->handle); // lines and circles among them: not references
    ASSERT_GT(all->modelspace().query(QStringLiteral("INSERT")).size(), 1u);
    // A reference whose block is missing stays.
    auto *orphan =
        mutable_entity(*all, all->modelspace().query(QStringLiteral("INSERT")).back()->handle)->as<Insert>();
    orphan->name = QStringLiteral("NO_SUCH_BLOCK");
    const Handle orphan_handle = orphan->handle;
    mutable_entity(*one, orphan_handle)->as<Insert>()->name = QStringLiteral("NO_SUCH_BLOCK");

    struct Stop : WorkBudget
    {
        int left;
        explicit Stop(int n) : left(n) {}
        void tick() override
        {
            if (--left < 0)
                throw std::runtime_error("budget");
        }
    };
    const QStringList before = summary(*all);
    Stop tight(3);
    EXPECT_THROW(explode_all(*all, refs, &tight), std::runtime_error);
    EXPECT_EQ(summary(*all), before);

    for (const Entity *e : one->modelspace().query(QStringLiteral("INSERT")))
        if (e->handle != orphan_handle)
            explode(*one, e->handle);
    Stop roomy(1000000);
    const auto added = explode_all(*all, refs, &roomy);
    EXPECT_EQ(summary(*all), summary(*one));
    EXPECT_EQ(std::size_t(1000000 - roomy.left), added.size());
    EXPECT_EQ(all->by_handle(orphan_handle), orphan);
    for (Handle h : added) {
        const auto *e = all->by_handle(h)->as<Entity>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(container_of(*all, *e), all->modelspace().block);
        EXPECT_EQ(e->owner, all->modelspace().block->block_record);
    }
    for (Handle h : refs) {
        EXPECT_EQ(all->by_handle(h) == nullptr, one->by_handle(h) == nullptr);
    }
}

TEST(DxfEdit, CopyModelSpaceByTransform)
{
    auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const auto originals = doc->modelspace().entities();
    const BoundingBox before = extents(*doc, originals);
    const auto copies =
        copy_entities(*doc, originals, *doc->modelspace().block, Matrix44::translate(1000, 0, 0));
    ASSERT_EQ(copies.size(), originals.size());
    std::vector<const Entity *> copied;
    for (Handle h : copies)
        copied.push_back(doc->by_handle(h)->as<Entity>());
    const BoundingBox after = extents(*doc, copied);
    EXPECT_VEC_NEAR(after.extmin, before.extmin + Vec3{1000, 0, 0}, 1e-9);
    EXPECT_VEC_NEAR(after.extmax, before.extmax + Vec3{1000, 0, 0}, 1e-9);
    // Copied attributes got handles of their own.
    for (const Entity *e : copied) {
        if (auto *i = e->as<Insert>()) {
            for (const Attrib *a : i->attribs)
                EXPECT_EQ(doc->by_handle(a->handle), a);
        }
    }
}

TEST(DxfEdit, FreshCopySharesNothing)
{
    auto doc = readfile(fixture(QStringLiteral("inserts.dxf")));
    const Handle h = case_entity(*doc, "inserts", "rotated")->handle;
    move(*doc, h, {5, 0, 0});
    auto copy = fresh_copy(*doc);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy.get(), doc.get());
    EXPECT_EQ(copy->modelspace().size(), doc->modelspace().size());
    const auto *ci = copy->by_handle(h)->as<Insert>();
    ASSERT_NE(ci, nullptr);
    EXPECT_NE(ci, doc->by_handle(h));
    EXPECT_EQ(ci->document(), copy.get());
    // The copy is the drawing as read, not as edited; changes stay apart.
    EXPECT_NEAR(doc->by_handle(h)->as<Insert>()->insert.x - ci->insert.x, 5.0, 1e-12);
    delete_entity(*copy, h);
    EXPECT_NE(doc->by_handle(h), nullptr);
    const auto curves = readfile(fixture(QStringLiteral("curves.dxf")));
    EXPECT_EQ(fresh_copy(*curves)->modelspace().size(), curves->modelspace().size());
}

// A drawing of a paper-space layout copied into the model space belongs to
// the model space.
TEST(DxfEdit, CopyPaperSpaceIntoModel)
{
    auto doc = readfile(fixture(QStringLiteral("curves.dxf")));
    const auto paper = doc->paperspace_layouts();
    ASSERT_FALSE(paper.empty());
    const BlockLayout &ps = *paper.front()->block;
    auto c = std::make_unique<Circle>();
    c->radius = 3.0;
    const Handle h = add_entity(*doc, ps, std::move(c));
    EXPECT_TRUE(doc->by_handle(h)->as<Entity>()->paperspace);
    const auto copies = copy_entities(*doc, ps.entities(), *doc->modelspace().block);
    ASSERT_EQ(copies.size(), 1u);
    const auto *copy = doc->by_handle(copies[0])->as<Circle>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->paperspace);
    EXPECT_EQ(copy->owner, doc->modelspace().block->block_record);
    EXPECT_EQ(doc->modelspace().entities().back(), copy);
}

// A dimension exploded into the model space leaves its graphics there, in the
// place where it was drawn: after it was moved and scaled too (its shared
// block itself is not rewritten), at its place in the drawing order.
TEST(DxfEdit, ExplodeDimensionIntoModelSpace)
{
    auto doc = readfile(fixture(QStringLiteral("dimensions.dxf")));
    const BlockLayout &ms = *doc->modelspace().block;
    auto graphics_box = [&](const std::vector<const Entity *> &ents) {
        BoundingBox box;
        decompose(*doc, ents, [&](const DecomposedEntity &d) {
            if (!d.entity->as<Text>() && !d.entity->as<MText>())
                box.extend(entity_box(*d.entity));
        });
        return box;
    };
    for (const char *name : {"linear_h", "radius", "angular_2l"}) {
        SCOPED_TRACE(name);
        const Entity *d = case_entity(*doc, "dimensions", name);
        ASSERT_NE(d, nullptr);
        const Handle h = d->handle;
        const QString block = d->as<Dimension>()->block_name;
        const std::size_t block_size = doc->block(block)->size();
        scale(*doc, h, 2.0, {5, 5, 0});
        move(*doc, h, {100, -50, 0});
        const BoundingBox before = graphics_box({d});
        ASSERT_TRUE(before.has_data);
        const auto pos = std::find(ms.entities().begin(), ms.entities().end(), d) - ms.entities().begin();

        const auto parts = explode(*doc, h);
        ASSERT_EQ(parts.size(), block_size);
        EXPECT_EQ(doc->by_handle(h), nullptr);
        std::vector<const Entity *> exploded;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Entity *p = doc->by_handle(parts[i])->as<Entity>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->owner, ms.block_record);
            EXPECT_EQ(container_of(*doc, *p), &ms);
            EXPECT_EQ(ms.entities()[std::size_t(pos) + i], p);
            exploded.push_back(p);
        }
        const BoundingBox after = graphics_box(exploded);
        EXPECT_VEC_NEAR(after.extmin, before.extmin, 1e-9);
        EXPECT_VEC_NEAR(after.extmax, before.extmax, 1e-9);
        // The block of the dimension stays as it was, for others that share it.
        EXPECT_EQ(doc->block(block)->size(), block_size);
    }
}
