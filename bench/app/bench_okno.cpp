// Timing of the main window: loading 200 drawings (copies of the HiCAD
// samples made at run time) through the window's worker, measuring the
// longest gap between turns of the GUI event loop; and rebuilding a list of
// 5,000 parts.
//
//   bench_okno [SAMPLES_DIR]
#include "app/okno.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QTextStream out(stdout);
    const QString samples = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZV_SOURCE_DIR "/samples");
    const QStringList vzory = {QStringLiteral("hicad_ipe.dxf"), QStringLiteral("hicad_uholnik.dxf"),
                               QStringLiteral("hicad_tri_diely.dxf")};
    QTemporaryDir dir;
    QStringList cesty;
    for (int i = 0; i < 200; ++i) {
        const QString c = dir.filePath(QStringLiteral("v%1.dxf").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFile::copy(QDir(samples).filePath(vzory.at(i % 3)), c)) {
            out << "cannot copy the samples from " << samples << "\n";
            return 1;
        }
        cesty << c;
    }

    {
        app::Okno w;
        w.show();
        QElapsedTimer hodiny;
        qint64 posledny = 0, najdlhsia = 0;
        std::size_t dielov_pri_najdlhsej = 0;
        long tiknuti = 0;
        QTimer t;
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] {
            const qint64 teraz = hodiny.nsecsElapsed();
            if (teraz - posledny > najdlhsia) {
                najdlhsia = teraz - posledny;
                dielov_pri_najdlhsej = w.diely.size();
            }
            posledny = teraz;
            ++tiknuti;
        });
        QEventLoop loop;
        QObject::connect(&w, &app::Okno::nacitanie_skoncilo, &loop, &QEventLoop::quit);
        hodiny.start();
        t.start();
        w.nacitaj(cesty);
        loop.exec();
        t.stop();
        out << "load of 200 drawings through the window: " << hodiny.elapsed() << " ms, " << w.diely.size()
            << " parts, " << tiknuti << " event-loop turns, longest gap " << QString::number(najdlhsia / 1e6, 'f', 1)
            << " ms (with " << dielov_pri_najdlhsej << " parts listed), longest list rebuild "
            << QString::number(w.najdlhsia_prestavba_ms, 'f', 1) << " ms\n";
    }

    {
        app::Okno w;
        const QStringList profily = {QStringLiteral("HEB240"), QStringLiteral("IPE200"), QStringLiteral("L80x8"),
                                     QStringLiteral("UPN200"), QStringLiteral("HEA300"), QStringLiteral("PL10*200"),
                                     QStringLiteral("FL100x8"), QStringLiteral("RHS100x5")};
        for (int i = 0; i < 5000; ++i) {
            dxf_diery::Vysledok r(QString::number(i % 700 + 1), 1 + i % 4, profily.at(i % profily.size()), 500 + i);
            r.h = r.b = 100;
            r.tf = 10;
            if (i % 7 == 0)
                r.varovania << QStringLiteral("over");
            if (i % 11 == 0)
                r.kontrola << QStringLiteral("ručne");
            w.diely.push_back(std::make_shared<app::Diel>(QStringLiteral("V%1").arg(i / 25), r, nullptr));
        }
        auto zmeraj = [&](const QString &hladaj) {
            std::vector<double> ms;
            for (int k = 0; k < 7; ++k) {
                w.hladaj->blockSignals(true);
                w.hladaj->setText(hladaj);
                w.hladaj->blockSignals(false);
                QElapsedTimer c;
                c.start();
                w.napln_zoznam();
                ms.push_back(c.nsecsElapsed() / 1e6);
            }
            std::sort(ms.begin(), ms.end());
            return ms[ms.size() / 2];
        };
        {
            std::vector<double> ms;
            for (int k = 0; k < 7; ++k) {
                QElapsedTimer c;
                c.start();
                zoznam_dielov::Skupiny sk;
                zoznam_dielov::polozky_skupin(w.diely, 0, sk);
                const auto vid = zoznam_dielov::viditelne(w.diely, {}, sk);
                QStringList t;
                for (const auto &d : vid)
                    t << zoznam_dielov::text_riadku(*d, sk.stav(*d));
                zoznam_dielov::sucet(w.diely, int(vid.size()), sk);
                ms.push_back(c.nsecsElapsed() / 1e6);
            }
            std::sort(ms.begin(), ms.end());
            out << "rules of a 5000-part rebuild without widgets: median " << QString::number(ms[3], 'f', 1) << " ms\n";
        }
        out << "rebuild of a 5000-part list: median " << QString::number(zmeraj(QString()), 'f', 1)
            << " ms; with the search \"heb 240\": " << QString::number(zmeraj(QStringLiteral("heb 240")), 'f', 1)
            << " ms\n";
    }
    return 0;
}
