// Exact and quick bounding box of a generated 50,000-entity drawing:
// lines, arcs (some mirrored), circles, bulged polylines, ellipses, splines,
// texts and block references (each expanding to 8 entities).
//
// Usage: bench_dxf_geometry [entity count]
#include "dxf/dxf.h"
#include "dxf/geometry/bbox.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace {

void tag(QByteArray &out, int code, const QByteArray &value)
{
    out += QByteArray::number(code);
    out += '\n';
    out += value;
    out += '\n';
}

void num(QByteArray &out, int code, double v)
{
    tag(out, code, QByteArray::number(v, 'g', 12));
}

void entity(QByteArray &out, int i)
{
    const double x = (i % 250) * 40.0, y = (i / 250) * 40.0;
    switch (i % 8) {
    case 0:
        tag(out, 0, "LINE");
        tag(out, 8, "0");
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 11, x + 30), num(out, 21, y + 10), num(out, 31, 0);
        break;
    case 1:
        tag(out, 0, "ARC");
        tag(out, 8, "0");
        num(out, 10, (i % 16 == 1) ? -x : x), num(out, 20, y), num(out, 30, 0);
        num(out, 40, 12.5);
        num(out, 50, 15), num(out, 51, 250);
        if (i % 16 == 1)
            num(out, 210, 0), num(out, 220, 0), num(out, 230, -1);
        break;
    case 2:
        tag(out, 0, "CIRCLE");
        tag(out, 8, "0");
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 40, 7);
        break;
    case 3:
        tag(out, 0, "LWPOLYLINE");
        tag(out, 8, "0");
        tag(out, 90, "4");
        tag(out, 70, "1");
        num(out, 10, x), num(out, 20, y), num(out, 42, 0.4);
        num(out, 10, x + 20), num(out, 20, y);
        num(out, 10, x + 20), num(out, 20, y + 15), num(out, 42, -0.7);
        num(out, 10, x), num(out, 20, y + 15);
        break;
    case 4:
        tag(out, 0, "ELLIPSE");
        tag(out, 8, "0");
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 11, 10), num(out, 21, 4), num(out, 31, 0);
        num(out, 40, 0.4);
        num(out, 41, 0.5), num(out, 42, 5.0);
        break;
    case 5:
        tag(out, 0, "SPLINE");
        tag(out, 8, "0");
        tag(out, 70, "8");
        tag(out, 71, "3");
        tag(out, 72, "8");
        tag(out, 73, "4");
        for (double k : {0., 0., 0., 0., 1., 1., 1., 1.})
            num(out, 40, k);
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 10, x + 5), num(out, 20, y + 20), num(out, 30, 0);
        num(out, 10, x + 15), num(out, 20, y - 10), num(out, 30, 0);
        num(out, 10, x + 20), num(out, 20, y + 5), num(out, 30, 0);
        break;
    case 6:
        tag(out, 0, "TEXT");
        tag(out, 8, "0");
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 40, 2.5);
        tag(out, 1, "POS 17");
        break;
    default:
        tag(out, 0, "INSERT");
        tag(out, 8, "0");
        tag(out, 2, "DETAIL");
        num(out, 10, x), num(out, 20, y), num(out, 30, 0);
        num(out, 41, 0.5), num(out, 42, 0.5), num(out, 43, 0.5);
        num(out, 50, (i % 360));
        break;
    }
}

QByteArray drawing(int count)
{
    QByteArray out;
    tag(out, 0, "SECTION");
    tag(out, 2, "BLOCKS");
    tag(out, 0, "BLOCK");
    tag(out, 8, "0");
    tag(out, 2, "DETAIL");
    tag(out, 70, "0");
    num(out, 10, 0), num(out, 20, 0), num(out, 30, 0);
    for (int i = 0; i < 7; ++i)
        entity(out, i);
    entity(out, 8); // a second line
    tag(out, 0, "ENDBLK");
    tag(out, 0, "ENDSEC");
    tag(out, 0, "SECTION");
    tag(out, 2, "ENTITIES");
    for (int i = 0; i < count; ++i)
        entity(out, i);
    tag(out, 0, "ENDSEC");
    tag(out, 0, "EOF");
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;
    const QByteArray data = drawing(count);
    QElapsedTimer t;
    t.start();
    const auto doc = dxf::read(data);
    const double read_ms = t.nsecsElapsed() / 1e6;
    const auto &ents = doc->modelspace().entities();
    for (bool fast : {false, true}) {
        t.restart();
        std::size_t delivered = 0;
        dxf::BoundingBox box;
        dxf::decompose(*doc, ents, [&](const dxf::DecomposedEntity &d) {
            ++delivered;
            box.extend(dxf::entity_box(*d.entity, fast));
        });
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("%s bbox of %zu entities (%zu after decomposition): %.1f ms  [%.3f %.3f] - [%.3f %.3f]\n",
                    fast ? "quick" : "exact", ents.size(), delivered, ms, box.extmin.x, box.extmin.y,
                    box.extmax.x, box.extmax.y);
    }
    std::printf("reading: %.1f ms (%lld bytes)\n", read_ms, (long long)data.size());
    return 0;
}
