// Qt back ends of the DXF drawing front end (dxf/frontend.h).
//
// QtSceneBackend adds one graphics item per primitive to a QGraphicsScene, in
// drawing units with y pointing up (a view shows it upright by flipping its y
// axis): lines and polylines with cosmetic pens whose pixel width follows the
// lineweight (lineweight / 0.3527 mm per pixel x `lineweight_scaling`; a
// weight thinner than one such pixel is a one-pixel hairline), filled polygons and even-odd filled paths, points as dots
// of constant size, and texts as filled glyph outlines (TrueType fonts of the
// text styles by family name, other fonts by the platform's sans-serif face),
// scaled to their cap height. set_background() replaces the scene's
// background brush; finalize() sets the scene rect to the bounding rectangle
// of its items.
//
// ImageBackend draws the same way into a scene of its own and renders the
// drawn content onto a page of a given size in millimetres, at a resolution
// in dots per inch, as image bytes (PNG by default): the content is scaled
// to fit the page, keeping its proportions, centred, on the background colour.
#pragma once

#include "dxf/frontend/frontend.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPen>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;

namespace dxf {

class QtSceneBackend : public Backend
{
public:
    explicit QtSceneBackend(QGraphicsScene *scene, double lineweight_scaling = 2.0);
    ~QtSceneBackend() override;

    QGraphicsScene *scene() const { return scene_; }

    void set_background(Rgb color) override;
    void draw_point(QPointF p, const Properties &) override;
    void draw_line(QPointF a, QPointF b, const Properties &) override;
    void draw_polyline(const std::vector<QPointF> &points, const Properties &) override;
    void draw_filled_polygon(const std::vector<QPointF> &points, const Properties &) override;
    void draw_filled_paths(const std::vector<std::vector<QPointF>> &paths, const Properties &) override;
    void draw_text(const TextItem &text, const Properties &) override;
    void finalize() override;

    // The Qt font used for a text style's font file name ("arial.ttf" ->
    // family "Arial"; SHX and unknown fonts -> the default sans-serif face).
    static QFont font_for(const QString &font_file);

protected:
    void add(QGraphicsItem *item);
    QPen pen(const Properties &p);
    QColor color(Rgb c);

    QGraphicsScene *scene_;
    double lineweight_scaling_;
    QHash<Rgb, QColor> colors_;
    struct Glyph
    {
        QPainterPath outline; // font units, y down, origin on the baseline
        double advance = 0.0;
    };
    struct FontInfo
    {
        QFont font;
        double cap_height = 1.0;
        double descent = 0.0;
        QHash<char32_t, Glyph> glyphs; // outlines made once per character
    };
    FontInfo &font_info(const QString &font_file);
    // Outline of one line of text and its advance width (no kerning).
    static QPainterPath line_outline(FontInfo &fi, const QString &line, double *advance);
    QHash<QString, FontInfo> fonts_;
};

class ImageBackend : public QtSceneBackend
{
public:
    ImageBackend();
    ~ImageBackend() override;
    // The drawn content on a page of width x height millimetres at `dpi`, as
    // image bytes in `format` ("png", "jpg", ...), `margin_mm` free on every
    // side. Empty when nothing was drawn.
    QByteArray render(double width_mm, double height_mm, int dpi, const char *format = "png",
                      double margin_mm = 0.0) const;

private:
    std::unique_ptr<QGraphicsScene> own_scene_;
};

} // namespace dxf
