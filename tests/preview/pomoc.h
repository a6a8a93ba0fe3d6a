#pragma once
// Test helpers of the preview: the application object and parts built in code.
#include "services/dstv_draw/model.h"

#include <QApplication>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline QApplication &aplikacia()
{
    static int argc = 1;
    static char meno[] = "nahlad_test";
    static char *argv[] = {meno, nullptr};
    // Never destroyed: a QApplication torn down among the static destructors
    // at exit crashes in Qt's own device list.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

inline dstv_draw::model::Contour kontura(const QString &kind, const QString &face,
                                         std::initializer_list<std::pair<double, double>> body)
{
    dstv_draw::model::Contour c{kind, face, {}};
    for (const auto &[x, y] : body) {
        dstv_draw::model::ContourPoint p;
        p.x = x;
        p.y = y;
        c.points.push_back(p);
    }
    return c;
}

// NC1 text of a header and blocks, the 24 header rows in their order.
inline QString nc1(const QString &code, const QString &profil, double L, double h, double b, double tf, double tw,
                   const QString &bloky, std::array<double, 4> uhly = {0, 0, 0, 0})
{
    QStringList r{"ST", "", "", "", "P1", "", "1", profil, code, QString::number(L), QString::number(h),
                  QString::number(b), QString::number(tf), QString::number(tw), "0", "0", "0"};
    for (const double u : uhly) {
        r << QString::number(u);
    }
    r << "" << "" << "" << "";
    return r.join('\n') + '\n' + bloky + "EN\n";
}
