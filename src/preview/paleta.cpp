#include "preview/paleta.h"

namespace nc1_kreslenie {

Paleta::Paleta() : PILA(QStringLiteral("#ef7d00"))
{
    nastav_temu(false);
}

void Paleta::nastav_temu(bool tmava)
{
    TMAVA = tmava;
    BG = QColor(tmava ? "#0b0f19" : "#ffffff");
    FG = QColor(tmava ? "#e2e8f0" : "#1b1b1b");
    AXIS = QColor(tmava ? "#64748b" : "#8a8a8a");
    DIM = QColor(tmava ? "#60a5fa" : "#1565c0");
    SEL = QColor(tmava ? "#f87171" : "#d32f2f");
    ADD = QColor(tmava ? "#4ade80" : "#2e7d32");
    POPIS_BG = tmava ? QColor(11, 15, 25, 225) : QColor(255, 255, 255, 225);
    MARK = QColor(tmava ? "#d68cf0" : "#8e24aa");
}

QPen Paleta::pero(const QColor &c, double w, Qt::PenStyle style) const
{
    QPen p(c);
    p.setWidthF(w * PERO_K);
    p.setStyle(style);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCosmetic(true);
    return p;
}

Paleta &paleta()
{
    static Paleta p;
    return p;
}

void nastav_temu(bool tmava)
{
    paleta().nastav_temu(tmava);
}

QPen pero(const QColor &c, double w, Qt::PenStyle style)
{
    return paleta().pero(c, w, style);
}

TlacovaPaleta::TlacovaPaleta(double pero_k) : tmava_(paleta().TMAVA), pero_k_(paleta().PERO_K)
{
    paleta().nastav_temu(false);
    paleta().PERO_K = pero_k;
}

TlacovaPaleta::~TlacovaPaleta()
{
    paleta().PERO_K = pero_k_;
    paleta().nastav_temu(tmava_);
}

} // namespace nc1_kreslenie
