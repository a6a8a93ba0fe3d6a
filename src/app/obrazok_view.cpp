#include "app/obrazok_view.h"

#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QWheelEvent>
#include <cmath>

namespace app {

ObrazokView::ObrazokView()
{
    _scena = std::make_shared<QGraphicsScene>();
    setScene(_scena.get());
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(false);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    styl_temy();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popis = new QLabel(ui_preklad::tr(QStringLiteral("Pohľady dielu sa vo výkrese nenašli — zobrazený je celý výkres.")), this);
    popis->setWordWrap(true);
    popis->setStyleSheet(QStringLiteral("background:rgba(255,193,7,220);color:black;padding:3px;"));
    popis->setAttribute(Qt::WA_TransparentForMouseEvents);
    popis->hide();
}

ObrazokView::~ObrazokView()
{
    vycisti_znacky();
    setScene(nullptr);
}

void ObrazokView::styl_temy()
{
    setBackgroundBrush(ui_tema::current_theme() == QLatin1String("dark") ? QColor(QStringLiteral("#0b0f19"))
                                                                          : QColor(QStringLiteral("white")));
}

void ObrazokView::vycisti_znacky()
{
    for (QGraphicsItem *i : std::as_const(_znacky))
        if (QGraphicsScene *s = i->scene()) {
            s->removeItem(i);
            delete i;
        }
    _znacky.clear();
}

QPen ObrazokView::_pero(int sirka, bool ciarkovane)
{
    QPen p(QColor(QStringLiteral("#e53935")));
    p.setWidth(sirka);
    p.setStyle(ciarkovane ? Qt::DashLine : Qt::SolidLine);
    p.setCosmetic(true);
    return p;
}

void ObrazokView::ciara(double x, double y_od, double y_do)
{
    if (!scene())
        return;
    auto *i = scene()->addLine(x, y_od, x, y_do, _pero(2, true));
    i->setZValue(1000);
    _znacky.append(i);
}

void ObrazokView::kruh(double x, double y, double r)
{
    if (!scene())
        return;
    auto *i = scene()->addEllipse(x - r, y - r, 2 * r, 2 * r, _pero(3));
    i->setZValue(1001);
    _znacky.append(i);
}

void ObrazokView::ukaz_na(double x, double y)
{
    if (_priblizene)
        centerOn(x, y);
}

void ObrazokView::nastav_scenu(std::shared_ptr<QGraphicsScene> scena, bool cely_)
{
    vycisti_znacky();
    if (!scena)
        scena = std::make_shared<QGraphicsScene>();
    setScene(scena.get());
    _scena = std::move(scena);
    resetTransform();
    scale(1, -1);
    popis->setVisible(cely_);
    popis->setGeometry(0, 0, width(), popis->heightForWidth(width()));
    cely();
}

void ObrazokView::cely()
{
    _priblizene = false;
    if (scene() && !scene()->sceneRect().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void ObrazokView::wheelEvent(QWheelEvent *e)
{
    const double k = e->angleDelta().y() > 0 ? 1.25 : 0.8;
    const double m = std::abs(transform().m11());
    if (m * k > 200 || m * k < 0.0001)
        return;
    scale(k, k);
    _priblizene = true;
}

void ObrazokView::mouseDoubleClickEvent(QMouseEvent *) { cely(); }

void ObrazokView::resizeEvent(QResizeEvent *e)
{
    QGraphicsView::resizeEvent(e);
    if (popis)
        popis->setGeometry(0, 0, width(), popis->heightForWidth(width()));
    if (!_priblizene)
        cely();
}

} // namespace app
