#include "dxf_render/qt_backend.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace dxf {

namespace {

// Glyph outlines are made at this size and scaled to the text height.
constexpr double FONT_SIZE = 100.0;

QPolygonF polygon(const std::vector<QPointF> &points)
{
    QPolygonF poly;
    poly.reserve(qsizetype(points.size()));
    for (const QPointF &p : points)
        poly.append(p);
    return poly;
}

// A dot of constant size on the screen, whatever the zoom.
class PointItem : public QGraphicsEllipseItem
{
public:
    PointItem(QPointF at, const QColor &c) : QGraphicsEllipseItem(-1.0, -1.0, 2.0, 2.0)
    {
        setPos(at);
        setFlag(QGraphicsItem::ItemIgnoresTransformations);
        setPen(Qt::NoPen);
        setBrush(c);
    }
};

// A path drawn with a cosmetic pen and/or a brush. Its bounding rectangle is
// that of the path itself: Qt's own path and line items stroke the outline
// with the pen to find it, which costs more than everything else together on
// large drawings, and a cosmetic pen has no width in scene units anyway.
class PathItem : public QAbstractGraphicsShapeItem
{
public:
    explicit PathItem(QPainterPath path) : path_(std::move(path))
    {
        const QRectF r = path_.controlPointRect();
        // Horizontal and vertical lines would give an empty rectangle that the
        // scene index and the view cull away.
        const double pad = std::max(r.width(), r.height()) * 1e-6 + 1e-9;
        rect_ = r.adjusted(-pad, -pad, pad, pad);
    }
    QRectF boundingRect() const override { return rect_; }
    QPainterPath shape() const override { return path_; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setPen(pen());
        painter->setBrush(brush());
        painter->drawPath(path_);
    }
    const QPainterPath &path() const { return path_; }

private:
    QPainterPath path_;
    QRectF rect_;
};

// Greedy word wrap of one MTEXT paragraph at `width` (font units).
QStringList wrap(const QString &line, double width, const QFontMetricsF &fm, double width_factor)
{
    if (width <= 0.0 || fm.horizontalAdvance(line) * width_factor <= width)
        return {line};
    QStringList out;
    QString current;
    for (const QString &word : line.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) * width_factor > width) {
            out << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    out << current;
    return out;
}

} // namespace

QtSceneBackend::QtSceneBackend(QGraphicsScene *scene, double lineweight_scaling)
    : scene_(scene), lineweight_scaling_(lineweight_scaling)
{}

QtSceneBackend::~QtSceneBackend() = default;

QColor QtSceneBackend::color(Rgb c)
{
    auto it = colors_.constFind(c);
    if (it != colors_.constEnd())
        return it.value();
    const QColor q(QRgb(0xff000000u | (c & 0xffffff)));
    colors_.insert(c, q);
    return q;
}

QPen QtSceneBackend::pen(const Properties &p)
{
    QPen pen(color(p.color));
    // A weight thinner than a device pixel is drawn one pixel wide with a
    // hairline pen: Qt then rasterises it directly instead of through its
    // general stroker, which dominated the time of a full drawing.
    const double px = p.lineweight / 0.3527;
    pen.setWidthF(px < 1.0 ? 0.0 : px * lineweight_scaling_);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void QtSceneBackend::add(QGraphicsItem *item)
{
    scene_->addItem(item);
}

void QtSceneBackend::set_background(Rgb c)
{
    scene_->setBackgroundBrush(QBrush(color(c)));
}

void QtSceneBackend::draw_point(QPointF p, const Properties &props)
{
    add(new PointItem(p, color(props.color)));
}

void QtSceneBackend::draw_line(QPointF a, QPointF b, const Properties &props)
{
    if (a == b) {
        draw_point(a, props);
        return;
    }
    QPainterPath path(a);
    path.lineTo(b);
    auto *item = new PathItem(std::move(path));
    item->setPen(pen(props));
    add(item);
}

void QtSceneBackend::draw_polyline(const std::vector<QPointF> &points, const Properties &props)
{
    if (points.empty())
        return;
    if (points.size() == 2) {
        draw_line(points[0], points[1], props);
        return;
    }
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    auto *item = new PathItem(std::move(path));
    item->setPen(pen(props));
    item->setBrush(Qt::NoBrush);
    add(item);
}

void QtSceneBackend::draw_filled_polygon(const std::vector<QPointF> &points, const Properties &props)
{
    if (points.size() < 3)
        return;
    QPainterPath path;
    path.addPolygon(polygon(points));
    path.closeSubpath();
    auto *item = new PathItem(std::move(path));
    item->setPen(Qt::NoPen);
    item->setBrush(color(props.color));
    add(item);
}

void QtSceneBackend::draw_filled_paths(const std::vector<std::vector<QPointF>> &paths,
                                       const Properties &props)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto &p : paths) {
        if (p.size() < 3)
            continue;
        path.addPolygon(polygon(p));
        path.closeSubpath();
    }
    if (path.isEmpty())
        return;
    auto *item = new PathItem(std::move(path));
    QPen outline = pen(props);
    outline.setWidthF(1.0);
    item->setPen(outline);
    item->setBrush(color(props.color));
    add(item);
}

QFont QtSceneBackend::font_for(const QString &font_file)
{
    const QString base = QFileInfo(font_file).completeBaseName();
    const QString suffix = QFileInfo(font_file).suffix().toLower();
    QFont f;
    if (!base.isEmpty() &&
        (suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("ttc") ||
         suffix.isEmpty()) &&
        base.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) {
        f.setFamily(base);
    } else {
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    }
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(FONT_SIZE);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QtSceneBackend::FontInfo &QtSceneBackend::font_info(const QString &font_file)
{
    const QString key = font_file.toLower();
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it.value();
    FontInfo info;
    info.font = font_for(font_file);
    const QFontMetricsF fm(info.font);
    info.cap_height = fm.capHeight() > 0.0 ? fm.capHeight() : fm.ascent() * 0.7;
    info.descent = fm.descent();
    return fonts_.insert(key, info).value();
}

QPainterPath QtSceneBackend::line_outline(FontInfo &fi, const QString &line, double *advance)
{
    QPainterPath path;
    double x = 0.0;
    const QFontMetricsF fm(fi.font);
    for (const char32_t c : line.toUcs4()) {
        auto it = fi.glyphs.find(c);
        if (it == fi.glyphs.end()) {
            const QString ch = QString::fromUcs4(&c, 1);
            Glyph g;
            g.outline.addText(0.0, 0.0, fi.font, ch);
            g.advance = fm.horizontalAdvance(ch);
            it = fi.glyphs.insert(c, g);
        }
        if (!it->outline.isEmpty())
            path.addPath(it->outline.translated(x, 0.0));
        x += it->advance;
    }
    *advance = x;
    return path;
}

void QtSceneBackend::draw_text(const TextItem &t, const Properties &props)
{
    FontInfo &fi = font_info(props.font);
    const QFontMetricsF fm(fi.font);
    const double s = t.height / fi.cap_height; // drawing units per font unit
    const double wf = t.width_factor > 0.0 ? t.width_factor : 1.0;

    QStringList lines;
    if (t.is_mtext) {
        const double wrap_width = t.wrap_width > 0.0 ? t.wrap_width / s * 1.0001 : 0.0;
        for (const QString &l : t.lines)
            lines << wrap(l, wrap_width, fm, wf);
    } else {
        lines = QStringList{t.lines.isEmpty() ? QString() : t.lines.front()};
    }
    const double ls = (t.line_spacing > 0.0 ? t.line_spacing : t.height * 5.0 / 3.0) / s; // font units
    const int n = int(lines.size());

    // Baseline of the first line relative to the anchor, y up, font units.
    double y0 = 0.0;
    if (t.is_mtext) {
        const double block = (n - 1) * ls + fi.cap_height;
        y0 = t.valign == TextItem::Top      ? -fi.cap_height
             : t.valign == TextItem::Middle ? block / 2.0 - fi.cap_height
                                            : (n - 1) * ls;
    } else {
        y0 = t.valign == TextItem::Bottom   ? fi.descent
             : t.valign == TextItem::Middle ? -fi.cap_height / 2.0
             : t.valign == TextItem::Top    ? -fi.cap_height
                                            : 0.0;
    }

    // Glyph outlines in a frame with y up and the anchor at 0.
    QPainterPath glyphs;
    double sx = 1.0, sy = 1.0;
    for (int i = 0; i < n; ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        double advance = 0.0;
        const QPainterPath line_path = line_outline(fi, line, &advance);
        const double w = advance * wf;
        double x = 0.0;
        if (t.fit_length > 0.0 && i == 0 && w > 0.0) {
            sx = t.fit_length / (w * s);
            if (t.fit_height)
                sy = sx;
            // A backwards fitted text still fills the span between its two
            // points: turned over, it must start at the far end.
            if (t.mirror_x)
                x = -w;
        } else {
            x = t.halign == TextItem::Center ? -w / 2.0 : t.halign == TextItem::Right ? -w : 0.0;
        }
        // Font units have y down: flip, stretch by the width factor, slant.
        const double base = y0 - i * ls;
        QTransform local;
        local.translate(x, base);
        local.shear(std::tan(t.oblique), 0.0);
        local.scale(wf, -1.0);
        glyphs.addPath(local.map(line_path));
    }
    if (glyphs.isEmpty())
        return;
    QTransform place;
    place.translate(t.anchor.x(), t.anchor.y());
    place.rotateRadians(t.rotation);
    // Backwards and upside-down texts turn over about their anchor, as CAD
    // programs draw them.
    place.scale(s * sx * (t.mirror_x ? -1.0 : 1.0), s * sy * (t.mirror_y != t.flipped ? -1.0 : 1.0));
    auto *item = new PathItem(place.map(glyphs));
    item->setPen(Qt::NoPen);
    item->setBrush(color(props.color));
    add(item);
}

void QtSceneBackend::finalize()
{
    scene_->setSceneRect(scene_->itemsBoundingRect());
}

// ---------------------------------------------------------------------------

ImageBackend::ImageBackend() : QtSceneBackend(new QGraphicsScene)
{
    own_scene_.reset(scene_);
}

ImageBackend::~ImageBackend() = default;

QByteArray ImageBackend::render(double width_mm, double height_mm, int dpi, const char *format,
                                double margin_mm) const
{
    if (scene_->items().isEmpty())
        return {};
    const int w = std::max(1, int(std::lround(width_mm / 25.4 * dpi)));
    const int h = std::max(1, int(std::lround(height_mm / 25.4 * dpi)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(scene_->backgroundBrush().style() == Qt::NoBrush ? QColor(Qt::white)
                                                                : scene_->backgroundBrush().color());
    const QRectF source = scene_->itemsBoundingRect();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scene y points up: draw it mirrored onto the page.
        const double m = std::max(0.0, margin_mm / 25.4 * dpi);
        const double aw = std::max(1.0, w - 2 * m), ah = std::max(1.0, h - 2 * m);
        const double scale =
            std::min(aw / std::max(source.width(), 1e-9), ah / std::max(source.height(), 1e-9));
        QRectF target(0, 0, source.width() * scale, source.height() * scale);
        target.moveCenter(QPointF(w / 2.0, h / 2.0));
        painter.translate(0, h);
        painter.scale(1, -1);
        target.moveTop(h - target.bottom());
        scene_->render(&painter, target, source, Qt::KeepAspectRatio);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.save(&buffer, format);
    return bytes;
}

} // namespace dxf
