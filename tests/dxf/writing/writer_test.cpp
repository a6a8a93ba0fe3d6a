// The DXF writer: new documents (plate drawings, flat drawings) and read
// documents written again must open in python3-ezdxf without audit errors and
// read back through our reader with the same content.
#include "dxf/dxf.h"
#include "dxf/writing/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

struct Audit
{
    int code = -1; // 0 clean, 1 errors, 2 unreadable, 3 no ezdxf
    QString output;
};

// Runs ezdxf's reader and audit on a file through Debian's python3.
Audit ezdxf_audit(const QString &path)
{
    Audit a;
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) {
        a.code = 3;
        return a;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZV_TEST_DIR "/ezdxf_audit.py"), path});
    if (!p.waitForFinished(120000)) {
        a.output = QStringLiteral("timeout");
        return a;
    }
    a.code = p.exitCode();
    a.output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return a;
}

#define EXPECT_EZDXF_CLEAN(path)                                                                             \
    do {                                                                                                     \
        const Audit a_ = ezdxf_audit(path);                                                                  \
        if (a_.code == 3)                                                                                    \
            GTEST_SKIP() << "/usr/bin/python3 has no ezdxf";                                                 \
        EXPECT_EQ(a_.code, 0) << a_.output.toStdString();                                                    \
    } while (0)

QString num(double v)
{
    return QString::number(v, 'g', 15);
}

QString pt(const dxf::Vec3 &p)
{
    return QStringLiteral("(%1,%2,%3)").arg(num(p.x), num(p.y), num(p.z));
}

// The content of an entity that a writer must keep, as text.
QString describe(const dxf::Entity *e)
{
    QString s = QStringLiteral("%1 layer=%2 color=%3 lw=%4 lt=%5 ext=%6")
                    .arg(e->dxftype(), e->layer)
                    .arg(e->color)
                    .arg(e->lineweight)
                    .arg(e->linetype.toUpper(), pt(e->extrusion));
    if (const auto *x = e->as<dxf::Line>())
        s += pt(x->start) + pt(x->end);
    else if (const auto *x_point = e->as<dxf::Point>())
        s += pt(x_point->location);
    else if (const auto *x_arc = e->as<dxf::Arc>())
        s += pt(x_arc->center) + num(x_arc->radius) + " " + num(x_arc->start_angle) + " " +
             num(x_arc->end_angle);
    else if (const auto *x_circle = e->as<dxf::Circle>())
        s += pt(x_circle->center) + num(x_circle->radius);
    else if (const auto *x_ellipse = e->as<dxf::Ellipse>())
        s += pt(x_ellipse->center) + pt(x_ellipse->major_axis) + num(x_ellipse->ratio) + " " +
             num(x_ellipse->start_param) + " " + num(x_ellipse->end_param);
    else if (const auto *x_quadrilateral = e->as<dxf::Quadrilateral>()) {
        for (const auto &v : x_quadrilateral->vertices)
            s += pt(v);
    } else if (const auto *x_l_w_polyline = e->as<dxf::LWPolyline>()) {
        s += QStringLiteral(" flags=%1 cw=%2")
                 .arg(x_l_w_polyline->flags)
                 .arg(num(x_l_w_polyline->const_width));
        for (const auto &v : x_l_w_polyline->vertices)
            s +=
                QStringLiteral(" [%1 %2 %3 %4 %5]")
                    .arg(num(v.x), num(v.y), num(v.start_width), num(v.end_width), num(v.bulge));
    } else if (const auto *x_polyline = e->as<dxf::Polyline>()) {
        s += QStringLiteral(" flags=%1").arg(x_polyline->flags);
        for (const dxf::Vertex *v : x_polyline->vertices)
            s += pt(v->location) + num(v->bulge) + QStringLiteral("/%1").arg(v->flags);
    } else if (const auto *x_spline = e->as<dxf::Spline>()) {
        s += QStringLiteral(" deg=%1 flags=%2").arg(x_spline->degree).arg(x_spline->flags);
        for (double k : x_spline->knots)
            s += " " + num(k);
        for (double w : x_spline->weights)
            s += " w" + num(w);
        for (const auto &p : x_spline->control_points)
            s += pt(p);
        for (const auto &p : x_spline->fit_points)
            s += pt(p);
    } else if (const auto *x_text = e->as<dxf::Text>()) {
        s += QStringLiteral(" \"%1\" h=%2 r=%3 w=%4 style=%5 align=%6/%7")
                 .arg(x_text->text, num(x_text->height), num(x_text->rotation), num(x_text->width),
                      x_text->style)
                 .arg(x_text->halign)
                 .arg(x_text->valign) +
             pt(x_text->insert);
        if (x_text->halign || x_text->valign)
            s += pt(x_text->align_point);
    } else if (const auto *x_m_text = e->as<dxf::MText>()) {
        s += QStringLiteral(" \"%1\" h=%2 w=%3 att=%4 style=%5")
                 .arg(x_m_text->text, num(x_m_text->char_height), num(x_m_text->width))
                 .arg(x_m_text->attachment_point)
                 .arg(x_m_text->style) +
             pt(x_m_text->insert);
    } else if (const auto *x_insert = e->as<dxf::Insert>()) {
        s += QStringLiteral(" %1 %2 %3 %4 r=%5 grid=%6x%7")
                 .arg(x_insert->name, num(x_insert->xscale), num(x_insert->yscale), num(x_insert->zscale),
                      num(x_insert->rotation))
                 .arg(x_insert->column_count)
                 .arg(x_insert->row_count) +
             pt(x_insert->insert);
        for (const dxf::Attrib *a : x_insert->attribs)
            s += QStringLiteral(" attrib %1=%2").arg(a->tag, a->text) + pt(a->insert);
    } else if (const auto *x_dimension = e->as<dxf::Dimension>()) {
        s += QStringLiteral(" block=%1 style=%2 type=%3 text=\"%4\" angle=%5")
                 .arg(x_dimension->block_name, x_dimension->dimstyle)
                 .arg(x_dimension->dimtype)
                 .arg(x_dimension->text, num(x_dimension->angle)) +
             pt(x_dimension->defpoint) + pt(x_dimension->text_midpoint) + pt(x_dimension->defpoint2) +
             pt(x_dimension->defpoint3) + pt(x_dimension->defpoint4);
        s += " dimlfac=" + num(x_dimension->dimvar_real(QStringLiteral("DIMLFAC"), -1.0));
    } else if (const auto *x_leader = e->as<dxf::Leader>()) {
        for (const auto &p : x_leader->vertices)
            s += pt(p);
    } else if (const auto *x_hatch = e->as<dxf::Hatch>()) {
        s += QStringLiteral(" %1 solid=%2 paths=%3 lines=%4")
                 .arg(x_hatch->pattern_name)
                 .arg(x_hatch->solid_fill)
                 .arg(x_hatch->paths.size())
                 .arg(x_hatch->pattern.size());
        for (const auto &p : x_hatch->paths) {
            for (const auto &v : p.vertices)
                s += QStringLiteral(" [%1 %2 %3]").arg(num(v.x), num(v.y), num(v.bulge));
            for (const auto &ed : p.edges)
                s += QStringLiteral(" e%1").arg(int(ed.type)) + pt(ed.start) + pt(ed.end) + pt(ed.center) +
                     num(ed.radius) + num(ed.start_angle) + num(ed.end_angle) +
                     QString::number(ed.control_points.size());
        }
    }
    return s;
}

QStringList describe_all(const std::vector<const dxf::Entity *> &list, const QStringList &skip = {})
{
    QStringList out;
    for (const dxf::Entity *e : list) {
        if (!skip.contains(e->dxftype()))
            out << describe(e);
    }
    return out;
}

class WriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void SetUp() override { dir.setAutoRemove(qEnvironmentVariableIsEmpty("ZV_KEEP_OUTPUT")); }
    QTemporaryDir dir;
};

// A drawing of one plate as the plate export makes it: layers with colours,
// linetypes, plot flags and a switched-off layer; a closed outline with arcs
// as bulges, holes, a bend line, a mark point, texts with alignment, header
// variables and the initial view.
void build_plate(dxf::NewDocument &doc)
{
    doc.set_header_point(QStringLiteral("$EXTMIN"), {0.0, -10.0, 0.0});
    doc.set_header_point(QStringLiteral("$EXTMAX"), {200.0, 100.0, 0.0});
    doc.add_linetype(QStringLiteral("DASHED"), QStringLiteral("Dashed __ __ __"), {12.7, -6.35});
    doc.add_layer(QStringLiteral("OBRYS"), 7);
    doc.add_layer(QStringLiteral("OTVORY"), 1);
    doc.add_layer(QStringLiteral("OHYB"), 5, QStringLiteral("DASHED"));
    doc.add_layer(QStringLiteral("POZNAMKY"), 2).plot = false;
    doc.add_layer(QStringLiteral("ZNACENIE"), 6);
    dxf::Layer &poz = doc.add_layer(QStringLiteral("POZICIA"), -3);
    poz.plot = false;
    auto &msp = doc.modelspace();
    msp.add_lwpolyline({{0, 0, 0, 0, 0},
                        {200, 0, 0, 0, 0},
                        {200, 100, 0, 0, 0.41421356237309503},
                        {100, 100, 0, 0, 0},
                        {0, 100, 0, 0, -1.0}},
                       true, QStringLiteral("OBRYS"));
    msp.add_lwpolyline({{50, 40, 0, 0, 0}, {50, 60, 0, 0, 0}, {70, 60, 0, 0, 0}}, true,
                       QStringLiteral("OTVORY"));
    msp.add_circle({150, 50, 0}, 11, QStringLiteral("OTVORY"));
    msp.add_line({100, 0, 0}, {100, 100, 0}, QStringLiteral("OHYB"));
    msp.add_point({20, 20, 0}, QStringLiteral("ZNACENIE"));
    msp.add_text(QStringLiteral("%%c22 / M20"), {150, 50, 0}, 2.5, QStringLiteral("POZNAMKY"));
    msp.add_aligned_text(QStringLiteral("P-17"), {100, 50, 0}, 12, 1, 2, QStringLiteral("POZICIA"));
    doc.active_view().center = {100, 45, 0};
    doc.active_view().height = 132;
}

TEST_F(WriterTest, PlateDrawingR2000OpensInEzdxfAndReadsBack)
{
    dxf::NewDocument doc(dxf::DxfVersion::R2000);
    build_plate(doc);
    const QString file = path(QStringLiteral("plate.dxf"));
    dxf::save(doc, file);

    auto back = dxf::readfile(file);
    EXPECT_EQ(back->dxfversion(), QStringLiteral("AC1015"));
    EXPECT_EQ(back->header_int(QStringLiteral("$INSUNITS")), 4);
    EXPECT_EQ(back->header_int(QStringLiteral("$MEASUREMENT")), 1);
    EXPECT_EQ(back->header_int(QStringLiteral("$LUNITS")), 2);
    const auto extmin = back->header_var(QStringLiteral("$EXTMIN"))->to_point();
    ASSERT_TRUE(extmin.has_value());
    EXPECT_EQ(*extmin, (dxf::Vec3{0.0, -10.0, 0.0}));

    EXPECT_EQ(back->layers().names(),
              (QStringList{"0", "OBRYS", "OTVORY", "OHYB", "POZNAMKY", "ZNACENIE", "POZICIA"}));
    EXPECT_EQ(back->layers().at(QStringLiteral("OTVORY")).color, 1);
    EXPECT_EQ(back->layers().at(QStringLiteral("OHYB")).linetype, QStringLiteral("DASHED"));
    EXPECT_FALSE(back->layers().at(QStringLiteral("POZICIA")).is_on());
    EXPECT_FALSE(back->layers().at(QStringLiteral("POZICIA")).plot);
    EXPECT_FALSE(back->layers().at(QStringLiteral("POZNAMKY")).plot);
    EXPECT_TRUE(back->layers().at(QStringLiteral("OBRYS")).plot);
    const dxf::Linetype &dashed = back->linetypes().at(QStringLiteral("DASHED"));
    EXPECT_DOUBLE_EQ(dashed.pattern_length, 19.05);
    EXPECT_EQ(dashed.pattern(), (std::vector<double>{12.7, -6.35}));

    EXPECT_EQ(describe_all(back->modelspace().entities()), describe_all(doc.modelspace().entities()));
    const auto *outline = back->modelspace().entities().front()->as<dxf::LWPolyline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->closed());
    EXPECT_DOUBLE_EQ(outline->vertices[4].bulge, -1.0);

    // The active viewport carries the initial view.
    const dxf::TableEntry *vport = back->vports().get(QStringLiteral("*Active"));
    ASSERT_NE(vport, nullptr);
    EXPECT_EQ(vport->tags().text(40), QStringLiteral("132.0"));
    EXPECT_EQ(vport->tags().text(12), QStringLiteral("100.0"));

    EXPECT_EZDXF_CLEAN(file);
}

// A flat drawing as the BOCAD reader writes it: R2010, standard set-up,
// polylines with lineweight and linetype, circles, linear dimensions with a
// text override and no graphics block, texts.
TEST_F(WriterTest, FlatDrawingR2010WithDimensionsWithoutBlocks)
{
    dxf::NewDocument doc(dxf::DxfVersion::R2010);
    doc.standard_setup();
    auto &msp = doc.modelspace();
    auto &edge = msp.add_lwpolyline({{10, 20, 0, 0, 0}, {310, 20, 0, 0, 0}}, false);
    edge.lineweight = 50;
    edge.linetype = QStringLiteral("DASHED");
    msp.add_lwpolyline({{10, 20, 0, 0, 0}, {10, 120, 0, 0, 0}}, false).linetype =
        QStringLiteral("CONTINUOUS");
    msp.add_circle({50, 60, 0}, 11).lineweight = 50;
    msp.add_linear_dim({10, 50, 0}, {10, 20, 0}, {310, 20, 0}, 0, QStringLiteral("300"));
    msp.add_linear_dim({70, 10, 0}, {30, 10, 0}, {30, 90, 0}, 90, QStringLiteral("800"));
    msp.add_text(QStringLiteral("1 x UPE240   L = 3950"), {-50, -860, 0}, 25);
    msp.add_mtext(QStringLiteral("Materiál S355\nŽľťčô ∑"), {0, -1000, 0}, 5);
    const QString file = path(QStringLiteral("flat.dxf"));
    dxf::save(doc, file);

    auto back = dxf::readfile(file);
    EXPECT_EQ(back->dxfversion(), QStringLiteral("AC1024"));
    EXPECT_TRUE(back->linetypes().contains(QStringLiteral("DASHED")));
    EXPECT_TRUE(back->dimstyles().contains(QStringLiteral("Standard")));
    QStringList expected = describe_all(doc.modelspace().entities());
    // MTEXT line breaks are stored as \P.
    expected.replaceInStrings(QStringLiteral("S355\n"), QStringLiteral("S355\\P"));
    EXPECT_EQ(describe_all(back->modelspace().entities()), expected);
    const auto dims = back->modelspace().of_type<dxf::Dimension>();
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_TRUE(dims[0]->block_name.isEmpty());
    EXPECT_EQ(dims[1]->text, QStringLiteral("800"));
    EXPECT_DOUBLE_EQ(dims[1]->angle, 90.0);

    EXPECT_EZDXF_CLEAN(file);
}

// Blocks, block references with scale and rotation, non-ASCII names and texts
// in an R2000 file (code page 1252, other characters escaped) and in an R2010
// file (UTF-8).
TEST_F(WriterTest, BlocksAndTextsInBothVersions)
{
    for (dxf::DxfVersion v : {dxf::DxfVersion::R2000, dxf::DxfVersion::R2010}) {
        SCOPED_TRACE(dxf::version_code(v).toStdString());
        dxf::NewDocument doc(v);
        doc.add_layer(QStringLiteral("Hrany Größe Ž"), 3);
        doc.add_text_style(QStringLiteral("ISO"), QStringLiteral("isocpeur.ttf"));
        dxf::NewBlock &blk = doc.add_block(QStringLiteral("PLECH"), {5, 5, 0});
        blk.entities.add_arc({0, 0, 0}, 10, 30, 120, QStringLiteral("Hrany Größe Ž"));
        blk.entities.add_line({0, 0, 0}, {10, 0, 0}).color = 0; // BYBLOCK
        auto &ins = doc.modelspace().add_insert(QStringLiteral("PLECH"), {100, 50, 0});
        ins.xscale = -2.0;
        ins.rotation = 30.0;
        ins.color = 4;
        auto &t = doc.modelspace().add_aligned_text(QStringLiteral("Ø 20 – 30° ≈"), {5, 6, 0}, 3.5, 2, 3);
        t.style = QStringLiteral("ISO");
        t.rotation = 15.0;
        const QString file = path(QStringLiteral("blocks_%1.dxf").arg(dxf::version_code(v)));
        dxf::save(doc, file);

        auto back = dxf::readfile(file);
        EXPECT_EQ(describe_all(back->modelspace().entities()), describe_all(doc.modelspace().entities()));
        const dxf::BlockLayout *b = back->block(QStringLiteral("PLECH"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->base_point, (dxf::Vec3{5, 5, 0}));
        EXPECT_EQ(describe_all(b->entities()), describe_all(blk.entities.entities()));
        EXPECT_TRUE(back->layers().contains(QStringLiteral("Hrany Größe Ž")));
        EXPECT_EZDXF_CLEAN(file);
        // ezdxf reads the same names and texts, not their bytes in another code page.
        const QStringList seen = ezdxf_audit(file).output.split(QLatin1Char('\n'));
        EXPECT_TRUE(seen.contains(QStringLiteral("LAYER Hrany Größe Ž")))
            << seen.join(QLatin1Char('|')).toStdString();
        // R2000 keeps to code page 1252: "≈" goes as the standard \U+ escape.
        const QString text = v == dxf::DxfVersion::R2010 ? QStringLiteral("TEXT Ø 20 – 30° ≈")
                                                         : QStringLiteral("TEXT Ø 20 – 30° \\U+2248");
        EXPECT_TRUE(seen.contains(text)) << seen.join(QLatin1Char('|')).toStdString();
    }
}

// ezdxf-made drawings with every entity family, written again by our writer.
TEST_F(WriterTest, ReadDocumentsWrittenAgainKeepTheirEntities)
{
    const QStringList not_written = {QStringLiteral("WIPEOUT"), QStringLiteral("IMAGE"),
                                     QStringLiteral("XLINE"), QStringLiteral("VIEWPORT")};
    for (const QString &name :
         {QStringLiteral("entities_r2000.dxf"), QStringLiteral("entities_r2018.dxf"),
          QStringLiteral("dimension_in_nested_blocks.dxf"), QStringLiteral("cp1250_r2000.dxf")}) {
        auto src = dxf::readfile(fixture(name));
        for (dxf::DxfVersion v : {dxf::DxfVersion::R2000, dxf::DxfVersion::R2010}) {
            SCOPED_TRACE((name + " as " + dxf::version_code(v)).toStdString());
            const QString file = path(QStringLiteral("again_%1_%2").arg(dxf::version_code(v), name));
            auto nd = dxf::NewDocument::from_document(*src, v);
            const dxf::WriteResult r = dxf::write(*nd);
            for (const QString &t : r.skipped)
                EXPECT_TRUE(not_written.contains(t)) << t.toStdString();
            dxf::save(*nd, file);

            auto back = dxf::readfile(file);
            EXPECT_EQ(describe_all(back->modelspace().entities()),
                      describe_all(src->modelspace().entities(), not_written));
            for (const dxf::BlockLayout *b : src->blocks()) {
                if (b->is_layout_block())
                    continue;
                const dxf::BlockLayout *bb = back->block(b->name);
                ASSERT_NE(bb, nullptr) << b->name.toStdString();
                EXPECT_EQ(describe_all(bb->entities()), describe_all(b->entities(), not_written))
                    << b->name.toStdString();
            }
            EXPECT_EQ(back->layers().names(), src->layers().names());
            for (const auto &l : src->layers()) {
                const dxf::Layer &ll = back->layers().at(l->name);
                EXPECT_EQ(ll.color, l->color) << l->name.toStdString();
                EXPECT_EQ(ll.is_frozen(), l->is_frozen());
            }
            EXPECT_EQ(back->header_int(QStringLiteral("$INSUNITS")),
                      src->header_int(QStringLiteral("$INSUNITS"), 4));
            // An R2000 file keeps the code page of the drawing it came from
            // (code page 1252 for a UTF-8 drawing); R2010 is UTF-8.
            if (v == dxf::DxfVersion::R2000) {
                EXPECT_EQ(back->encoding(), src->encoding().startsWith(QLatin1String("cp"))
                                                ? src->encoding()
                                                : QStringLiteral("cp1252"));
            } else {
                EXPECT_EQ(back->encoding(), QStringLiteral("utf8"));
            }
            EXPECT_EZDXF_CLEAN(file);
        }
    }
}

TEST_F(WriterTest, HandlesAreUniqueAndOwnersExist)
{
    auto src = dxf::readfile(fixture(QStringLiteral("entities_r2018.dxf")));
    const QString file = path(QStringLiteral("handles.dxf"));
    dxf::saveas(*src, file, dxf::DxfVersion::R2010);
    auto back = dxf::readfile(file);
    QSet<dxf::Handle> seen;
    std::uint64_t highest = 0;
    auto check = [&](const dxf::DXFObject *o) {
        ASSERT_NE(o->handle, 0u) << o->dxftype().toStdString();
        EXPECT_FALSE(seen.contains(o->handle)) << dxf::handle_text(o->handle).toStdString();
        seen.insert(o->handle);
        highest = std::max<std::uint64_t>(highest, o->handle);
    };
    for (const auto &e : back->all_entities())
        check(e.get());
    for (const auto &o : back->objects())
        check(o.get());
    for (const auto &e : back->all_entities()) {
        if (e->owner) {
            EXPECT_NE(back->by_handle(e->owner), nullptr) << e->dxftype().toStdString();
        }
    }
    bool ok = false;
    const std::uint64_t seed = back->header_text(QStringLiteral("$HANDSEED")).toULongLong(&ok, 16);
    ASSERT_TRUE(ok);
    EXPECT_GT(seed, highest);
}

TEST_F(WriterTest, UnwritablePathThrows)
{
    dxf::NewDocument doc;
    EXPECT_THROW(dxf::save(doc, path(QStringLiteral("missing/folder/x.dxf"))), dxf::DXFFileError);
}

TEST_F(WriterTest, ReferenceToAMissingBlockIsRefusedBeforeWriting)
{
    dxf::NewDocument doc;
    doc.modelspace().add_insert(QStringLiteral("NOWHERE"), {0, 0, 0});
    const QString file = path(QStringLiteral("missing_block.dxf"));
    EXPECT_THROW(dxf::save(doc, file), dxf::DXFBlockDefinitionError);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(WriterTest, LayersThatEntitiesUseAreDefined)
{
    dxf::NewDocument doc;
    doc.modelspace().add_line({0, 0, 0}, {1, 0, 0}, QStringLiteral("UNDECLARED"));
    const QString file = path(QStringLiteral("layers.dxf"));
    dxf::save(doc, file);
    auto back = dxf::readfile(file);
    const dxf::Layer *l = back->layers().get(QStringLiteral("UNDECLARED"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->color, 7);
    EXPECT_EZDXF_CLEAN(file);
}

TEST_F(WriterTest, DuplicateBlockNameIsRefused)
{
    dxf::NewDocument doc;
    doc.add_block(QStringLiteral("A"));
    EXPECT_THROW(doc.add_block(QStringLiteral("a")), dxf::DXFError);
}

} // namespace
