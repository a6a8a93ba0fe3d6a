// Renders the model space of a DXF file to a PNG image with the Qt back end.
//   dxf_render_png input.dxf output.png [width_px] [--light]
// Default: the drawing's own colours on the dark default background (as
// ezdxf's "draw" command does); --light draws on white with ACI 7 black.
#include "dxf/entities/reader.h"
#include "dxf/frontend/frontend.h"
#include "dxf_render/qt_backend.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: dxf_render_png input.dxf output.png [width_px] [--light]\n");
        return 2;
    }
    try {
        auto r = dxf::recover::readfile(args[1]);
        dxf::RenderConfig config;
        if (args.contains(QStringLiteral("--light")))
            config.background_policy = dxf::BackgroundPolicy::White;
        dxf::RenderContext ctx(*r.doc);
        dxf::ImageBackend out;
        dxf::Frontend fe(ctx, out, config);
        fe.draw_layout(r.doc->modelspace(), true);
        const int width_px =
            args.size() > 3 && !args[3].startsWith(QLatin1String("--")) ? args[3].toInt() : 1600;
        // A page of the drawing's proportions, width_px wide at 100 dpi.
        const QRectF box = out.scene()->itemsBoundingRect();
        const double w_mm = width_px / 100.0 * 25.4;
        const double h_mm = box.width() > 0 ? w_mm * std::clamp(box.height() / box.width(), 0.05, 4.0) : w_mm;
        const QByteArray png = out.render(w_mm + 10.0, h_mm + 10.0, 100, "png", 5.0);
        QFile f(args[2]);
        if (!f.open(QIODevice::WriteOnly) || f.write(png) != png.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        std::printf("%s: %lld items, extents %g %g %g %g\n", qPrintable(args[2]),
                    (long long)out.scene()->items().size(), box.left(), box.top(), box.right(), box.bottom());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
