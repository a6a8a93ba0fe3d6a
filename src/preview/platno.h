#pragma once
// The surface the preview paints on. The layout code draws its primitives
// (lines, paths, polygons, ellipses, arcs, texts, fills) through this
// interface; one implementation paints into a QPainter (the widget, an image,
// a PDF or a printer: the same calls everywhere), another records the
// primitives with the pen and transform in force, so tests read what was drawn.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

namespace nc1_kreslenie {

class Platno
{
public:
    virtual ~Platno() = default;
    virtual void pero(const QPen &p) = 0;
    virtual void ciara(const QPointF &a, const QPointF &b) = 0;
    virtual void cesta(const QPainterPath &p) = 0;   // outline only
    virtual void polygon(const QPolygonF &p) = 0;    // closed, outline only
    virtual void elipsa(const QPointF &c, double rx, double ry) = 0;
    virtual void zaobleny(const QRectF &r, double rx, double ry) = 0;
    virtual void obluk(const QRectF &r, int zaciatok16, int rozpatie16) = 0;
    virtual void text(const QPointF &zaklad, const QString &t) = 0;
    virtual void text(const QRectF &r, int zarovnanie, const QString &t) = 0;
    virtual void vypln(const QRectF &r, const QColor &c) = 0;
    virtual void vypln(const QPolygonF &p, const QColor &c) = 0;
    virtual void uloz() = 0;
    virtual void obnov() = 0;
    virtual void posun(const QPointF &d) = 0;
    virtual void otoc(double stupne) = 0;
    virtual void pismo(const QFont &f) = 0;
    virtual QFont pismo() const = 0;
    QFontMetricsF metriky() const { return QFontMetricsF(pismo()); }
};

class QPainterPlatno final : public Platno
{
public:
    explicit QPainterPlatno(QPainter &p) : p_(p) {}
    void pero(const QPen &p) override;
    void ciara(const QPointF &a, const QPointF &b) override;
    void cesta(const QPainterPath &p) override;
    void polygon(const QPolygonF &p) override;
    void elipsa(const QPointF &c, double rx, double ry) override;
    void zaobleny(const QRectF &r, double rx, double ry) override;
    void obluk(const QRectF &r, int zaciatok16, int rozpatie16) override;
    void text(const QPointF &zaklad, const QString &t) override;
    void text(const QRectF &r, int zarovnanie, const QString &t) override;
    void vypln(const QRectF &r, const QColor &c) override;
    void vypln(const QPolygonF &p, const QColor &c) override;
    void uloz() override;
    void obnov() override;
    void posun(const QPointF &d) override;
    void otoc(double stupne) override;
    void pismo(const QFont &f) override;
    QFont pismo() const override;

private:
    QPainter &p_;
};

// One recorded primitive, in the coordinates it was drawn in, with the pen
// and the transform (save/translate/rotate) in force.
struct Primitiv
{
    enum class Druh { Ciara, Cesta, Polygon, Elipsa, Zaobleny, Obluk, Text, TextVRamceku, Vypln };
    Druh druh;
    QPen pero;
    QTransform transform;
    std::vector<QPointF> body; // line: 2 points; path/polygon: all points; ellipse: the centre
    QRectF ramcek;             // rounded rect, arc, fill, text box
    double rx = 0.0, ry = 0.0;
    int a = 0, b = 0; // arc start and span (sixteenths of a degree), text alignment
    QString text;
    QColor farba; // fills
    QFont pismo;
    // The points mapped through the transform.
    std::vector<QPointF> zobrazene() const;
};

class ZaznamPlatno final : public Platno
{
public:
    ZaznamPlatno();
    void pero(const QPen &p) override { pero_ = p; }
    void ciara(const QPointF &a, const QPointF &b) override;
    void cesta(const QPainterPath &p) override;
    void polygon(const QPolygonF &p) override;
    void elipsa(const QPointF &c, double rx, double ry) override;
    void zaobleny(const QRectF &r, double rx, double ry) override;
    void obluk(const QRectF &r, int zaciatok16, int rozpatie16) override;
    void text(const QPointF &zaklad, const QString &t) override;
    void text(const QRectF &r, int zarovnanie, const QString &t) override;
    void vypln(const QRectF &r, const QColor &c) override;
    void vypln(const QPolygonF &p, const QColor &c) override;
    void uloz() override;
    void obnov() override;
    void posun(const QPointF &d) override;
    void otoc(double stupne) override;
    void pismo(const QFont &f) override { pismo_ = f; }
    QFont pismo() const override { return pismo_; }

    std::vector<Primitiv> zaznam;

private:
    Primitiv novy(Primitiv::Druh d) const;
    QPen pero_;
    QTransform t_;
    QFont pismo_;
    std::vector<std::tuple<QPen, QTransform, QFont>> zasobnik_;
};

} // namespace nc1_kreslenie
