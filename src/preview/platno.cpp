#include "preview/platno.h"

namespace nc1_kreslenie {

void QPainterPlatno::pero(const QPen &p)
{
    p_.setPen(p);
}
void QPainterPlatno::ciara(const QPointF &a, const QPointF &b)
{
    p_.drawLine(a, b);
}
void QPainterPlatno::cesta(const QPainterPath &p)
{
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(p);
}
void QPainterPlatno::polygon(const QPolygonF &p)
{
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(p);
}
void QPainterPlatno::elipsa(const QPointF &c, double rx, double ry)
{
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(c, rx, ry);
}
void QPainterPlatno::zaobleny(const QRectF &r, double rx, double ry)
{
    p_.setBrush(Qt::NoBrush);
    p_.drawRoundedRect(r, rx, ry);
}
void QPainterPlatno::obluk(const QRectF &r, int zaciatok16, int rozpatie16)
{
    p_.drawArc(r, zaciatok16, rozpatie16);
}
void QPainterPlatno::text(const QPointF &zaklad, const QString &t)
{
    p_.drawText(zaklad, t);
}
void QPainterPlatno::text(const QRectF &r, int zarovnanie, const QString &t)
{
    p_.drawText(r, zarovnanie, t);
}
void QPainterPlatno::vypln(const QRectF &r, const QColor &c)
{
    p_.fillRect(r, c);
}
void QPainterPlatno::vypln(const QPolygonF &p, const QColor &c)
{
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
    p_.drawPolygon(p);
    p_.restore();
}
void QPainterPlatno::uloz()
{
    p_.save();
}
void QPainterPlatno::obnov()
{
    p_.restore();
}
void QPainterPlatno::posun(const QPointF &d)
{
    p_.translate(d);
}
void QPainterPlatno::otoc(double stupne)
{
    p_.rotate(stupne);
}
void QPainterPlatno::pismo(const QFont &f)
{
    p_.setFont(f);
}
QFont QPainterPlatno::pismo() const
{
    return p_.font();
}

std::vector<QPointF> Primitiv::zobrazene() const
{
    std::vector<QPointF> out;
    for (const QPointF &p : body) {
        out.push_back(transform.map(p));
    }
    return out;
}

ZaznamPlatno::ZaznamPlatno() : pero_(Qt::black) {}

Primitiv ZaznamPlatno::novy(Primitiv::Druh d) const
{
    Primitiv p{d, pero_, t_, {}, {}, 0.0, 0.0, 0, 0, {}, {}, pismo_};
    return p;
}
void ZaznamPlatno::ciara(const QPointF &a, const QPointF &b)
{
    Primitiv p = novy(Primitiv::Druh::Ciara);
    p.body = {a, b};
    zaznam.push_back(p);
}
void ZaznamPlatno::cesta(const QPainterPath &c)
{
    Primitiv p = novy(Primitiv::Druh::Cesta);
    for (const QPolygonF &poly : c.toSubpathPolygons()) {
        p.body.insert(p.body.end(), poly.begin(), poly.end());
    }
    zaznam.push_back(p);
}
void ZaznamPlatno::polygon(const QPolygonF &poly)
{
    Primitiv p = novy(Primitiv::Druh::Polygon);
    p.body.assign(poly.begin(), poly.end());
    zaznam.push_back(p);
}
void ZaznamPlatno::elipsa(const QPointF &c, double rx, double ry)
{
    Primitiv p = novy(Primitiv::Druh::Elipsa);
    p.body = {c};
    p.rx = rx;
    p.ry = ry;
    zaznam.push_back(p);
}
void ZaznamPlatno::zaobleny(const QRectF &r, double rx, double ry)
{
    Primitiv p = novy(Primitiv::Druh::Zaobleny);
    p.ramcek = r;
    p.body = {r.center()};
    p.rx = rx;
    p.ry = ry;
    zaznam.push_back(p);
}
void ZaznamPlatno::obluk(const QRectF &r, int zaciatok16, int rozpatie16)
{
    Primitiv p = novy(Primitiv::Druh::Obluk);
    p.ramcek = r;
    p.body = {r.center()};
    p.a = zaciatok16;
    p.b = rozpatie16;
    zaznam.push_back(p);
}
void ZaznamPlatno::text(const QPointF &zaklad, const QString &t)
{
    Primitiv p = novy(Primitiv::Druh::Text);
    p.body = {zaklad};
    p.text = t;
    zaznam.push_back(p);
}
void ZaznamPlatno::text(const QRectF &r, int zarovnanie, const QString &t)
{
    Primitiv p = novy(Primitiv::Druh::TextVRamceku);
    p.ramcek = r;
    p.body = {r.topLeft()};
    p.a = zarovnanie;
    p.text = t;
    zaznam.push_back(p);
}
void ZaznamPlatno::vypln(const QRectF &r, const QColor &c)
{
    Primitiv p = novy(Primitiv::Druh::Vypln);
    p.ramcek = r;
    p.body = {r.topLeft(), r.bottomRight()};
    p.farba = c;
    zaznam.push_back(p);
}
void ZaznamPlatno::vypln(const QPolygonF &poly, const QColor &c)
{
    Primitiv p = novy(Primitiv::Druh::Vypln);
    p.ramcek = poly.boundingRect();
    p.body.assign(poly.begin(), poly.end());
    p.farba = c;
    zaznam.push_back(p);
}
void ZaznamPlatno::uloz()
{
    zasobnik_.emplace_back(pero_, t_, pismo_);
}
void ZaznamPlatno::obnov()
{
    if (!zasobnik_.empty()) {
        std::tie(pero_, t_, pismo_) = zasobnik_.back();
        zasobnik_.pop_back();
    }
}
void ZaznamPlatno::posun(const QPointF &d)
{
    t_ = QTransform::fromTranslate(d.x(), d.y()) * t_;
}
void ZaznamPlatno::otoc(double stupne)
{
    QTransform r;
    r.rotate(stupne);
    t_ = r * t_;
}

} // namespace nc1_kreslenie
