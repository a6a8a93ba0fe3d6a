#pragma once
// The pane of the original drawing: shows a part's cut-out scene upright
// (scenes are in drawing units, y up), zooms with the wheel, pans by
// dragging, fits the whole cut-out on a double click, and carries the red
// markers (dashed lines for places, circles for holes) laid over the drawing.
//
// The pane keeps the scene it shows alive (a shared pointer) until the next
// scene, also when the drawing's cache has dropped it. A caption above the
// drawing says when the part's views were not found and the whole drawing is
// shown instead.
#include <QGraphicsView>
#include <QList>
#include <QPen>
#include <memory>

class QGraphicsItem;
class QLabel;

namespace app {

class ObrazokView : public QGraphicsView
{
    Q_OBJECT
public:
    ObrazokView();
    ~ObrazokView() override;

    void vycisti_znacky();
    static QPen _pero(int sirka, bool ciarkovane = false);
    void ciara(double x, double y_od, double y_do);
    void kruh(double x, double y, double r);
    void ukaz_na(double x, double y);
    // Shows `scena`; `cely` shows the caption of the whole-drawing fallback.
    void nastav_scenu(std::shared_ptr<QGraphicsScene> scena, bool cely = false);
    void cely();
    // Background of the current theme.
    void styl_temy();

    bool _priblizene = false;
    QList<QGraphicsItem *> _znacky;
    QLabel *popis = nullptr; // caption of the whole-drawing fallback

protected:
    void wheelEvent(QWheelEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    std::shared_ptr<QGraphicsScene> _scena;
};

} // namespace app
