// Times drawing a 50,000-entity drawing into a QGraphicsScene: lines (some
// dashed), arcs, circles, polylines with bulges, texts and block references
// (each expanding into five entities). The drawing is made with our writer,
// read back with our reader, then drawn three times; the best time counts.
//   bench_dxf_render [entities]
#include "dxf/frontend/frontend.h"
#include "dxf/entities/reader.h"
#include "dxf/writing/writer.h"
#include "dxf_render/qt_backend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 50000;

    dxf::NewDocument doc(dxf::DxfVersion::R2000);
    doc.standard_setup();
    doc.add_layer(QStringLiteral("EDGES"), 7).lineweight = 50;
    doc.add_layer(QStringLiteral("AXES"), 1, QStringLiteral("CENTER"));
    dxf::NewBlock &blk = doc.add_block(QStringLiteral("BOLT"));
    blk.entities.add_circle({0, 0, 0}, 5);
    blk.entities.add_line({-7, 0, 0}, {7, 0, 0});
    blk.entities.add_line({0, -7, 0}, {0, 7, 0});
    blk.entities.add_arc({0, 0, 0}, 6, 0, 90);
    blk.entities.add_text(QStringLiteral("M10"), {6, 6, 0}, 2.5);
    auto &msp = doc.modelspace();
    for (int i = 0; i < n; ++i) {
        const double x = (i % 250) * 40.0, y = (i / 250) * 40.0;
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
            msp.add_line({x, y, 0}, {x + 30, y + 10, 0},
                         i % 4 == 3 ? QStringLiteral("AXES") : QStringLiteral("EDGES"));
            break;
        case 4:
            msp.add_arc({x, y, 0}, 12, 10, 250, QStringLiteral("EDGES"));
            break;
        case 5:
            msp.add_circle({x, y, 0}, 8, QStringLiteral("EDGES"));
            break;
        case 6:
        case 7:
            msp.add_lwpolyline(
                {{x, y, 0, 0, 0}, {x + 20, y, 0, 0, 0.4}, {x + 20, y + 20, 0, 0, 0}, {x, y + 20, 0, 0, -0.3}},
                true, QStringLiteral("EDGES"));
            break;
        case 8:
            msp.add_text(QStringLiteral("POS %1").arg(i), {x, y, 0}, 3.5);
            break;
        default:
            msp.add_insert(QStringLiteral("BOLT"), {x, y, 0}).rotation = i % 360;
            break;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.dxf"));
    QElapsedTimer t;
    t.start();
    dxf::save(doc, path);
    const qint64 write_ms = t.elapsed();
    t.restart();
    auto read = dxf::readfile(path);
    const qint64 read_ms = t.elapsed();

    qint64 best = -1;
    qsizetype items = 0;
    for (int round = 0; round < 3; ++round) {
        QGraphicsScene scene;
        t.restart();
        dxf::RenderContext ctx(*read);
        dxf::QtSceneBackend out(&scene);
        dxf::Frontend fe(ctx, out);
        fe.draw_layout(read->modelspace(), true);
        const qint64 ms = t.elapsed();
        items = scene.items().size();
        if (best < 0 || ms < best)
            best = ms;
    }
    // Rendering the whole drawing to a PNG-sized image (2400 px wide, antialiased),
    // as the PNG program and the original-drawing pane do.
    qint64 best_img = -1;
    {
        QGraphicsScene scene;
        dxf::RenderContext ctx(*read);
        dxf::QtSceneBackend out(&scene);
        dxf::Frontend fe(ctx, out);
        fe.draw_layout(read->modelspace(), true);
        out.finalize();
        const QRectF src = scene.sceneRect();
        const int w = 2400;
        const int h = std::max(1, int(w * src.height() / std::max(1.0, src.width())));
        for (int round = 0; round < 3; ++round) {
            QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            t.restart();
            QPainter painter(&img);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(0, 0, w, h), src, Qt::KeepAspectRatio);
            painter.end();
            const qint64 ms = t.elapsed();
            if (best_img < 0 || ms < best_img)
                best_img = ms;
        }
    }
    std::printf("entities: %d (model space), scene items: %lld\n", n, (long long)items);
    std::printf("write: %lld ms, read: %lld ms, draw into scene: %lld ms, render to image: %lld ms (best of 3)\n",
                (long long)write_ms, (long long)read_ms, (long long)best, (long long)best_img);
    return 0;
}
