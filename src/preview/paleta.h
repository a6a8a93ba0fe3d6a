#pragma once
// The colours and the pen factor of the NC1 preview: one palette for the
// process, shared by every preview widget and by the PDF part drawing, which
// paints through the same code. Used on the GUI thread only.
#include <QColor>
#include <QPen>

namespace nc1_kreslenie {

struct Paleta
{
    bool TMAVA = false;  // the dark colours are in force
    double PERO_K = 1.0; // factor of every pen width
    QColor BG, FG, AXIS, DIM, SEL, ADD, MARK, POPIS_BG, PILA;

    Paleta();
    // The dark or the light colours; PILA stays as it is.
    void nastav_temu(bool tmava);
    // A cosmetic pen of width w * PERO_K, flat caps and mitred joins.
    QPen pero(const QColor &c, double w = 1.0, Qt::PenStyle style = Qt::SolidLine) const;
};

// The one palette of the process.
Paleta &paleta();
void nastav_temu(bool tmava);
QPen pero(const QColor &c, double w = 1.0, Qt::PenStyle style = Qt::SolidLine);

// Pages are drawn in the light colours with thinner pens: this guard switches
// the palette for as long as it lives and restores the theme and the pen
// factor when it goes, also when painting throws.
class TlacovaPaleta
{
public:
    explicit TlacovaPaleta(double pero_k = 0.7);
    ~TlacovaPaleta();
    TlacovaPaleta(const TlacovaPaleta &) = delete;
    TlacovaPaleta &operator=(const TlacovaPaleta &) = delete;

private:
    bool tmava_;
    double pero_k_;
};

} // namespace nc1_kreslenie
