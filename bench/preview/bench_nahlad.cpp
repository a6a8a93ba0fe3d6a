// Time of showing a part in the NC1 preview: nastav_nc1 and one paint of a
// beam with 200 holes and of a plate with 500 holes, offscreen at 1600 x 900;
// one paint with dimensions of a beam with 200 holes in 20 columns.
#include "preview/nc1_kreslenie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

QString hlavicka(const char *kod, const char *profil, double L, double h, double b, double tf, double tw)
{
    QStringList r{"ST", "", "", "", "B1", "", "1", profil, kod, QString::number(L), QString::number(h),
                  QString::number(b), QString::number(tf), QString::number(tw), "0", "0", "0", "0", "0", "0", "0",
                  "", "", "", ""};
    return r.join('\n') + '\n';
}

QString nosnik()
{
    QString t = hlavicka("I", "HEB300", 12000, 300, 300, 19, 11);
    t += "AK\nv 0 0 0\n12000 0 0\n12000 300 0\n0 300 0\n0 0 0\n";
    t += "AK\no 0 0 0\n12000 0 0\n12000 300 0\n0 300 0\n0 0 0\n";
    t += "AK\nu 0 0 0\n12000 0 0\n12000 300 0\n0 300 0\n0 0 0\n";
    t += "BO\n";
    for (int i = 0; i < 200; ++i) {
        const char *f = i % 3 == 0 ? "v" : (i % 3 == 1 ? "o" : "u");
        t += QString("%1 %2 %3 22\n").arg(f).arg(50 + i * 59.0).arg(i % 3 == 0 ? 150 : 60);
    }
    return t + "EN\n";
}

QString plech()
{
    QString t = hlavicka("B", "PL15", 3000, 1500, 15, 15, 15);
    t += "AK\nv 0 0 0\n3000 0 0\n3000 1500 0\n0 1500 0\n0 0 0\nBO\n";
    for (int i = 0; i < 500; ++i) {
        t += QString("v %1 %2 18\n").arg(100 + (i % 25) * 110).arg(100 + (i / 25) * 65);
    }
    return t + "EN\n";
}

void zmeraj(const char *meno, const QString &text)
{
    nc1_kreslenie::Nc1Pohlad w;
    w.resize(1600, 900);
    w.nastav_skratit(true);
    QImage img(1600, 900, QImage::Format_ARGB32_Premultiplied);
    double najlepsie = 1e9;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        w.nastav_nc1(text);
        w.render(&img);
        najlepsie = std::min(najlepsie, t.nsecsElapsed() / 1e6);
    }
    std::printf("%-28s nastav_nc1 + paint: %.1f ms (best of 5)\n", meno, najlepsie);
    if (!qEnvironmentVariableIsEmpty("BENCH_PNG")) {
        img.save(qEnvironmentVariable("BENCH_PNG") + QString::fromUtf8(meno).left(4) + QStringLiteral(".png"));
    }
}

// 200 holes in 20 columns of 10 on the web: the dimensions of every column.
QString nosnik_stlpce()
{
    QString t = hlavicka("I", "HEB300", 12000, 300, 300, 19, 11);
    t += "AK\nv 0 0 0\n12000 0 0\n12000 300 0\n0 300 0\n0 0 0\nBO\n";
    for (int s = 0; s < 20; ++s) {
        for (int i = 0; i < 10; ++i) {
            t += QString("v %1 %2 %3\n").arg(300 + s * 590).arg(30 + i * 26).arg(s % 2 ? 18 : 22);
        }
    }
    return t + "EN\n";
}

// One paint of a loaded part, dimensions included.
void zmeraj_kreslenie(const char *meno, const QString &text)
{
    nc1_kreslenie::Nc1Pohlad w;
    w.resize(1600, 900);
    w.nastav_nc1(text);
    QImage img(1600, 900, QImage::Format_ARGB32_Premultiplied);
    double najlepsie = 1e9;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        w.render(&img);
        najlepsie = std::min(najlepsie, t.nsecsElapsed() / 1e6);
    }
    std::printf("%-28s one paint with dimensions: %.1f ms (best of 5)\n", meno, najlepsie);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zmeraj("beam, 200 holes", nosnik());
    zmeraj("plate, 500 holes", plech());
    zmeraj_kreslenie("beam, 200 holes, 20 columns", nosnik_stlpce());
    return 0;
}
