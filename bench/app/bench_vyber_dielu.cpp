// Timing of selecting a part of a large drawing: a copy of the HiCAD IPE
// sample with 50,000 extra lines in its model space, made at run time. The
// first selection draws the part's views; the repeated one uses the cached
// scene. Each includes the preview and the part panel.
//
//   bench_vyber_dielu [SAMPLES_DIR]
#include "app/okno.h"
#include "dxf/geometry/edit.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/reader.h"
#include "dxf/writing/writer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QTextStream out(stdout);
    const QString samples = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZV_SOURCE_DIR "/samples");
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("velky.dxf"));
    {
        auto doc = dxf::readfile(QDir(samples).filePath(QStringLiteral("hicad_ipe.dxf")));
        const dxf::BlockLayout &model = *doc->modelspace().block;
        for (int i = 0; i < 50000; ++i) {
            auto l = std::make_unique<dxf::Line>();
            l->start = dxf::Vec3(20000 + (i % 250) * 40.0, (i / 250) * 40.0, 0);
            l->end = dxf::Vec3(l->start.x + 30, l->start.y + 30, 0);
            dxf::add_entity(*doc, model, std::move(l));
        }
        dxf::saveas(*doc, cesta, dxf::DxfVersion::R2010);
    }
    app::Okno w;
    w.resize(1600, 950);
    w.show();
    QEventLoop loop;
    QObject::connect(&w, &app::Okno::nacitanie_skoncilo, &loop, &QEventLoop::quit);
    w.nacitaj({cesta});
    if (w.bezi())
        loop.exec();
    if (w._zobrazene.empty()) {
        out << "the generated drawing gave no part\n";
        return 1;
    }
    // the loading run selected the part already: draw its scene afresh
    w._zobrazene.front()->original->vycisti_cache();
    QElapsedTimer t;
    t.start();
    w.vyber(0);
    const double prvy = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    w.vyber(0);
    const double druhy = double(t.nsecsElapsed()) / 1e6;
    out << "model space entities: " << w._zobrazene.front()->original->dokument->modelspace().size() << "\n";
    out << "first selection: " << prvy << " ms (goal < 300)\n";
    out << "repeated selection: " << druhy << " ms (goal < 30)\n";
    return 0;
}
