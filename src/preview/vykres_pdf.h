#pragma once
// The drawing of a part on A4 landscape sheets, from its NC1 text: frame,
// header, the views with their dimensions painted by the NC1 preview's own
// layout, the scale note, the title block and the hole table (continued on
// further pages when it does not fit). Written as a vector PDF.
#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace dstv_draw::model {
struct Part;
}

namespace nc1_kreslenie {
class Nc1Pohlad;
}

namespace vykres_pdf {

inline constexpr double DPI = 96.0;
inline constexpr double MM = DPI / 25.4; // device units per millimetre of paper
inline const QString ZNACKA = QStringLiteral("Dralquin Vodirezez");

// A part that cannot be drawn, or a PDF that could not be written; what() is
// the message (UTF-8).
class ChybaPdf : public std::runtime_error
{
public:
    explicit ChybaPdf(const QString &sprava) : std::runtime_error(sprava.toStdString()), text(sprava) {}
    QString text;
};

// File name proposed for a part's drawing: the position mark trimmed, every
// run of blanks or characters Windows refuses as one "_", "diel" when empty.
QString nazov_pdf(const QString &pozicia);

// Note of an NC1 hole type letter ("g" závit, "l" závit ľavý, "m" bod, "s" zahĺbenie).
QString typ_diery(const QString &pismeno);

// One row of the hole table: face, x, y, diameter, note.
using RiadokDiery = std::array<QString, 5>;
std::vector<RiadokDiery> _riadky_dier(const dstv_draw::model::Part &part);
// Paints rows from `od` into rect in side-by-side columns; returns the index
// of the first row not painted (at least one row is painted while any remain).
int _tabulka_dier(QPainter &p, const QRectF &rect, const std::vector<RiadokDiery> &riadky, int od);

struct Pole
{
    QString nazov, hodnota;
    bool tucne = false;
};
void _peciatka(QPainter &p, const QRectF &rect, const std::vector<Pole> &polia, const QString &pata);

struct SuhrnDielu
{
    int strany = 0;
    int diery = 0;
    int zlomy = 0;
    double mierka = 0.0;
};

struct Vysledok
{
    int dielov = 0;
    int strany = 0;
    std::vector<std::pair<QString, QString>> preskocene; // (source, reason)
    std::vector<SuhrnDielu> diely;
};

// One job: (NC1 text, source drawing).
using Polozky = std::vector<std::pair<QString, QString>>;

// Draws the jobs on the device (prepared by _zariadenie), one part per sheet;
// parts that cannot be drawn are skipped with their reason. Throws ChybaPdf
// when the painter does not begin or end on the device.
Vysledok vykresli(QPagedPaintDevice &dev, const Polozky &polozky, bool zozadu = false,
                  std::optional<QDate> datum = std::nullopt, const QString &koty_x = QStringLiteral("postupne"));
void _zariadenie(QPagedPaintDevice &dev, const QString &titul = QString());

// One part into the file `cesta`: throws ChybaPdf when the text has nothing
// to draw ("NC1 nemá čo nakresliť: …") or the file cannot be written (an
// existing file then stays as it was).
SuhrnDielu uloz_pdf(const QString &cesta, const QString &nc1_text, bool zozadu = false, const QString &zdroj = QString(),
                    std::optional<QDate> datum = std::nullopt, const QString &koty_x = QStringLiteral("postupne"));
// Several parts into one file titled "Výkresy dielov".
Vysledok uloz_pdf_viac(const QString &cesta, const Polozky &polozky, bool zozadu = false,
                       std::optional<QDate> datum = std::nullopt, const QString &koty_x = QStringLiteral("postupne"));

} // namespace vykres_pdf
