#pragma once
// NC1 texts for the plate export tests: plates made by the project's NC1
// writer from part records, and small hand-written texts for what other
// programs write (two-arc holes, corner reliefs, bend blocks, marks).
#include "export/plech_export.h"
#include "part/dxf_diery.h"
#include "ui/ui_preklad.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace plech_export {
inline void PrintTo(const Poznamka &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.text.toStdString() << ")";
}
} // namespace plech_export

namespace nc1_pomoc {

// Header rows of a hand-written NC1 text.
struct Hlavicka
{
    QString vykres = QStringLiteral("V1");
    QString faza;
    QString kus = QStringLiteral("P1");
    QString akost = QStringLiteral("S235JR");
    QString pocet = QStringLiteral("2");
    QString profil = QStringLiteral("PL10*100");
    QString kod = QStringLiteral("B");
    QString vyska = QStringLiteral("50");
    QString sirka = QStringLiteral("10");
    QString pasnica = QStringLiteral("0");
};

// A whole NC1 text: ST, the 24 header rows, the given blocks, EN.
inline QString nc1(const QString &bloky, const Hlavicka &h = {})
{
    QStringList r{QStringLiteral("ST"),
                  QStringLiteral("  Z1"),
                  QStringLiteral("  ") + h.vykres,
                  QStringLiteral("  ") + h.faza,
                  QStringLiteral("  ") + h.kus,
                  QStringLiteral("  ") + h.akost,
                  QStringLiteral("  ") + h.pocet,
                  QStringLiteral("  ") + h.profil,
                  QStringLiteral("  ") + h.kod,
                  QStringLiteral("  100"),
                  QStringLiteral("  ") + h.vyska,
                  QStringLiteral("  ") + h.sirka,
                  QStringLiteral("  ") + h.pasnica,
                  QStringLiteral("  10"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  0"),
                  QStringLiteral("  "),
                  QStringLiteral("  "),
                  QStringLiteral("  "),
                  QStringLiteral("  ")};
    return r.join(QLatin1Char('\n')) + QLatin1Char('\n') + bloky + QStringLiteral("EN\n");
}

// Outer rectangle 100 x 50 of face v, counter-clockwise from (0, 0).
inline QString ak_obdlznik()
{
    return QStringLiteral("AK\n  v 0 0 0\n  v 100 0 0\n  v 100 50 0\n  v 0 50 0\n  v 0 0 0\n");
}

// A plate record written by the project's NC1 writer.
inline dxf_diery::Vysledok plech(const QString &pozicia, double dlzka, double sirka, double t, int pocet = 1,
                                 const QString &akost = QStringLiteral("S235JR"))
{
    dxf_diery::Vysledok r(pozicia, pocet, QStringLiteral("PL%1*%2").arg(t).arg(sirka), dlzka);
    r.h = sirka;
    r.b = t;
    r.tf = t;
    r.tw = t;
    r.kod = QStringLiteral("B");
    r.akost = akost;
    r.ak[QStringLiteral("v")] = {{0, 0}, {dlzka, 0}, {dlzka, sirka}, {0, sirka}};
    return r;
}

inline QString text(const dxf_diery::Vysledok &r, const QString &vykres = QStringLiteral("V1"))
{
    return dxf_diery::nc1_text(r, QStringLiteral("Z1"), vykres);
}

// Sets the interface language for one test and restores Slovak afterwards.
struct Jazyk
{
    explicit Jazyk(const QString &kod)
    {
        ui_preklad::detail::nastav_priecinok(QStringLiteral(ZV_SOURCE_DIR "/locales"));
        ui_preklad::nacitaj(kod);
    }
    ~Jazyk() { ui_preklad::nacitaj(QStringLiteral("sk")); }
    Jazyk(const Jazyk &) = delete;
    Jazyk &operator=(const Jazyk &) = delete;
};

} // namespace nc1_pomoc
