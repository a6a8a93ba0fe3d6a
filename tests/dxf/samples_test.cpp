// Real DXF files written by many programs (tests/dxf/samples, see its README):
// every one reads in recover mode; where python3-ezdxf 0.18 opens a file, the
// version, entity count per layout, block count and model-space entity types
// agree with what it found (expected-ezdxf-0.18.json), apart from the
// differences explained below.
#include "fixtures.h"

#include <QDir>
#include <QJsonArray>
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

// The texts of real files decode like python3-ezdxf decodes them
// (expected-texts-ezdxf.json, written by make_text_expectations.py).
TEST(Samples, TextsAgreeWithEzdxf)
{
    const QJsonObject all =
        QJsonDocument::fromJson(
            dxf_test::bytes_of(dxf_test::sample(QStringLiteral("expected-texts-ezdxf.json"))))
            .object();
    ASSERT_GE(all.size(), 30);
    for (auto it = all.begin(); it != all.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const recover::Result r = recover::readfile(dxf_test::sample(it.key()));
        QJsonArray ours;
        for (const Entity *e : r.doc->modelspace().entities()) {
            if (auto t = e->as<Text>(); t && e->dxftype() == QLatin1String("TEXT"))
                ours.append(QJsonArray{QStringLiteral("TEXT"), t->text});
            else if (auto m = e->as<MText>())
                ours.append(QJsonArray{QStringLiteral("MTEXT"), m->text});
            else if (auto ins = e->as<Insert>()) {
                for (const Attrib *a : ins->attribs)
                    ours.append(QJsonArray{QStringLiteral("ATTRIB"), a->text});
            }
        }
        const QJsonArray want = it.value().toObject().value(QStringLiteral("texts")).toArray();
        ASSERT_EQ(ours.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(ours[i].toArray(), want[i].toArray()) << i;
    }
}

namespace {

QJsonArray pt(const Vec3 &p)
{
    return {p.x, p.y, p.z};
}

void append(QJsonArray &a, const QJsonArray &b)
{
    for (const auto &v : b)
        a.append(v);
}

// The values make_geometry_expectations.py writes for one entity.
QJsonArray values(const Entity *e)
{
    QJsonArray out;
    const QString &t = e->dxftype();
    if (t == QLatin1String("LINE")) {
        auto l = static_cast<const Line *>(e);
        append(out, pt(l->start));
        append(out, pt(l->end));
    } else if (t == QLatin1String("CIRCLE")) {
        auto c = static_cast<const Circle *>(e);
        append(out, pt(c->center));
        out.append(c->radius);
    } else if (t == QLatin1String("ARC")) {
        auto a = static_cast<const Arc *>(e);
        append(out, pt(a->center));
        out.append(a->radius);
        out.append(a->start_angle);
        out.append(a->end_angle);
    } else if (t == QLatin1String("ELLIPSE")) {
        auto el = static_cast<const Ellipse *>(e);
        append(out, pt(el->center));
        append(out, pt(el->major_axis));
        out.append(el->ratio);
        out.append(el->start_param);
        out.append(el->end_param);
    } else if (t == QLatin1String("LWPOLYLINE")) {
        auto p = static_cast<const LWPolyline *>(e);
        out.append(p->closed() ? 1 : 0);
        for (const LWVertex &v : p->vertices) {
            for (double d : {v.x, v.y, v.start_width, v.end_width, v.bulge})
                out.append(d);
        }
    } else if (t == QLatin1String("POLYLINE")) {
        auto p = static_cast<const Polyline *>(e);
        out.append(p->flags);
        for (const Vertex *v : p->vertices) {
            append(out, pt(v->location));
            out.append(v->bulge);
        }
    } else if (t == QLatin1String("INSERT")) {
        auto i = static_cast<const Insert *>(e);
        out.append(i->name);
        append(out, pt(i->insert));
        out.append(i->xscale);
        out.append(i->yscale);
        out.append(i->rotation);
    } else if (t == QLatin1String("TEXT")) {
        append(out, pt(static_cast<const Text *>(e)->insert));
    } else if (t == QLatin1String("MTEXT")) {
        append(out, pt(static_cast<const MText *>(e)->insert));
    } else if (t == QLatin1String("SPLINE")) {
        auto s = static_cast<const Spline *>(e);
        out.append(s->degree);
        for (const Vec3 &p : s->control_points)
            append(out, pt(p));
        for (double k : s->knots)
            out.append(k);
    } else if (t == QLatin1String("POINT")) {
        append(out, pt(static_cast<const Point *>(e)->location));
    } else if (t == QLatin1String("HATCH")) {
        auto h = static_cast<const Hatch *>(e);
        out.append(h->solid_fill ? 1 : 0);
        out.append(h->pattern_name);
        out.append(int(h->paths.size()));
        for (const HatchPath &p : h->paths) {
            out.append(p.flags);
            if (p.is_polyline()) {
                out.append(QStringLiteral("P"));
                out.append(p.closed ? 1 : 0);
                out.append(int(p.vertices.size()));
                for (const HatchPolylineVertex &v : p.vertices) {
                    for (double d : {v.x, v.y, v.bulge})
                        out.append(d);
                }
            } else {
                out.append(QStringLiteral("E"));
                out.append(int(p.edges.size()));
                for (const HatchEdge &edge : p.edges) {
                    out.append(int(edge.type));
                    if (edge.type == HatchEdge::SPLINE) {
                        out.append(int(edge.control_points.size()));
                        out.append(int(edge.fit_points.size()));
                        out.append(int(edge.knots.size()));
                    }
                }
            }
        }
    }
    return out;
}

bool same(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return std::abs(a.toDouble() - b.toDouble()) <= 1e-6 * std::max(1.0, std::abs(b.toDouble()));
    return a == b;
}

} // namespace

// Geometry of real files reads like python3-ezdxf reads it: type, layer,
// colour and the defining values of the first 300 model-space entities of every
// sample (expected-geometry-ezdxf.json, written by make_geometry_expectations.py).
TEST(Samples, GeometryAgreesWithEzdxf)
{
    const QJsonObject all =
        QJsonDocument::fromJson(
            dxf_test::bytes_of(dxf_test::sample(QStringLiteral("expected-geometry-ezdxf.json"))))
            .object();
    ASSERT_GE(all.size(), 50);
    int compared = 0;
    for (auto it = all.begin(); it != all.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const recover::Result r = recover::readfile(dxf_test::sample(it.key()));
        const auto &ents = r.doc->modelspace().entities();
        const QJsonArray want = it.value().toObject().value(QStringLiteral("entities")).toArray();
        ASSERT_GE(int(ents.size()), int(want.size()));
        for (qsizetype i = 0; i < want.size(); ++i) {
            const QJsonArray w = want[i].toArray();
            const Entity *e = ents[std::size_t(i)];
            ASSERT_EQ(e->dxftype(), w[0].toString()) << "entity " << i;
            if (w[1].isNull())
                continue; // a type ezdxf does not model
            EXPECT_EQ(e->layer, w[1].toString()) << "entity " << i;
            EXPECT_EQ(e->color, w[2].toInt()) << "entity " << i;
            const QJsonArray ours = values(e);
            const QJsonArray theirs = w[3].toArray();
            ASSERT_EQ(ours.size(), theirs.size()) << e->dxftype().toStdString() << " entity " << i;
            for (qsizetype k = 0; k < theirs.size(); ++k)
                EXPECT_TRUE(same(ours[k], theirs[k]))
                    << e->dxftype().toStdString() << " entity " << i << " value " << k << ": "
                    << ours[k].toVariant().toString().toStdString() << " vs "
                    << theirs[k].toVariant().toString().toStdString();
            ++compared;
        }
        // every HATCH of the model space and the blocks, in the same order
        std::vector<const Entity *> hatches;
        for (const Entity *e : r.doc->modelspace().entities()) {
            if (e->dxftype() == QLatin1String("HATCH"))
                hatches.push_back(e);
        }
        for (const BlockLayout *b : r.doc->blocks()) {
            if (b->name.compare(QLatin1String("*Model_Space"), Qt::CaseInsensitive) == 0)
                continue;
            for (const Entity *e : b->entities()) {
                if (e->dxftype() == QLatin1String("HATCH"))
                    hatches.push_back(e);
            }
        }
        const QJsonArray want_hatches = it.value().toObject().value(QStringLiteral("hatches")).toArray();
        ASSERT_EQ(hatches.size(), std::size_t(want_hatches.size()));
        for (qsizetype i = 0; i < want_hatches.size(); ++i) {
            const QJsonArray ours = values(hatches[std::size_t(i)]);
            const QJsonArray theirs = want_hatches[i].toArray();
            ASSERT_EQ(ours.size(), theirs.size()) << "hatch " << i;
            for (qsizetype k = 0; k < theirs.size(); ++k)
                EXPECT_TRUE(same(ours[k], theirs[k])) << "hatch " << i << " value " << k;
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);
}
