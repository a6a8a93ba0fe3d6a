// The Qt back ends: what a drawing becomes in a QGraphicsScene and in an image.
#include "dxf/entities/reader.h"
#include "dxf/frontend/frontend.h"
#include "dxf/writing/new_document.h"
#include "dxf/writing/writer.h"
#include "dxf_render/qt_backend.h"

#include <QAbstractGraphicsShapeItem>
#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

// Widgets need an application object; the tests run offscreen.
QApplication &app()
{
    static int argc = 1;
    static char name[] = "dxf_render_tests";
    static char *argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

class QtBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app();
        doc = dxf::readfile(fixture(QStringLiteral("drawing.dxf")));
    }
    std::unique_ptr<dxf::Document> doc;
};

// The scene's items whose bounding rectangle contains `p`.
QList<QGraphicsItem *> items_at(QGraphicsScene &scene, QPointF p)
{
    return scene.items(QRectF(p - QPointF(0.01, 0.01), QSizeF(0.02, 0.02)), Qt::IntersectsItemBoundingRect);
}

TEST_F(QtBackendTest, DrawingFillsTheSceneInDrawingCoordinates)
{
    QGraphicsScene scene;
    dxf::RenderConfig config;
    config.background_policy = dxf::BackgroundPolicy::White;
    dxf::RenderContext ctx(*doc);
    dxf::QtSceneBackend out(&scene);
    dxf::Frontend fe(ctx, out, config);
    fe.draw_layout(doc->modelspace(), true);

    EXPECT_EQ(scene.backgroundBrush().color(), QColor(Qt::white));
    const QRectF r = scene.itemsBoundingRect();
    EXPECT_EQ(scene.sceneRect(), r);
    // The outline spans 0..200 x 0..120, texts reach y 170, the dimension y -20.
    EXPECT_LE(r.left(), 0.0);
    EXPECT_GE(r.right(), 200.0);
    EXPECT_LE(r.top(), -20.0);
    EXPECT_GE(r.bottom(), 170.0);
    EXPECT_LT(r.width(), 400.0);
    // The middle-centre text "P-17 S355" at (100, 140): its glyphs lie around that point.
    bool text_found = false;
    for (QGraphicsItem *item : items_at(scene, {100.0, 140.0})) {
        const QRectF b = item->sceneBoundingRect();
        if (b.width() > 20 && b.width() < 80 && b.height() > 4 && b.height() < 12) {
            EXPECT_NEAR(b.center().x(), 100.0, 2.0);
            EXPECT_NEAR(b.center().y(), 140.0, 2.0);
            text_found = true;
        }
    }
    EXPECT_TRUE(text_found);
}

TEST_F(QtBackendTest, ColoursPensAndFills)
{
    QGraphicsScene scene;
    dxf::RenderConfig config;
    config.background_policy = dxf::BackgroundPolicy::Black;
    dxf::RenderContext ctx(*doc);
    dxf::QtSceneBackend out(&scene);
    dxf::Frontend fe(ctx, out, config);
    fe.draw_layout(doc->modelspace(), true);

    // The solid hatch with a hole (layer colour ACI 8): even-odd fill.
    QAbstractGraphicsShapeItem *hatch = nullptr;
    for (QGraphicsItem *item : items_at(scene, {212.0, 2.0})) {
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        if (shape && shape->brush().style() == Qt::SolidPattern &&
            shape->brush().color() == QColor(0x80, 0x80, 0x80))
            hatch = shape;
    }
    ASSERT_NE(hatch, nullptr);
    EXPECT_TRUE(hatch->contains({212.0, 2.0}));
    EXPECT_FALSE(hatch->contains({235.0, 25.0})) << "the hole stays open";

    // The outline: ACI 7 on black is white, 0.5 mm lineweight, cosmetic pen.
    bool outline = false;
    for (QGraphicsItem *item : items_at(scene, {0.0, 60.0})) {
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        if (shape && shape->pen().color() == QColor(Qt::white) && shape->brush().style() == Qt::NoBrush) {
            EXPECT_TRUE(shape->pen().isCosmetic());
            EXPECT_NEAR(shape->pen().widthF(), 0.5 / 0.3527 * 2.0, 1e-9);
            outline = true;
        }
    }
    EXPECT_TRUE(outline);
    // The SOLID (ACI 2) is a yellow filled polygon.
    bool solid = false;
    for (QGraphicsItem *item : items_at(scene, {280.0, 10.0})) {
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        solid = solid || (shape && shape->brush().color() == QColor(Qt::yellow));
    }
    EXPECT_TRUE(solid);
}

TEST_F(QtBackendTest, MonochromeDrawing)
{
    QGraphicsScene scene;
    dxf::RenderConfig config;
    config.background_policy = dxf::BackgroundPolicy::White;
    config.color_policy = dxf::ColorPolicy::Black;
    dxf::RenderContext ctx(*doc);
    dxf::QtSceneBackend out(&scene);
    dxf::Frontend fe(ctx, out, config);
    fe.draw_layout(doc->modelspace(), true);
    ASSERT_FALSE(scene.items().isEmpty());
    for (QGraphicsItem *item : scene.items()) {
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        ASSERT_NE(shape, nullptr);
        if (shape->pen().style() != Qt::NoPen) {
            EXPECT_EQ(shape->pen().color(), QColor(Qt::black));
        }
        if (shape->brush().style() != Qt::NoBrush) {
            EXPECT_EQ(shape->brush().color(), QColor(Qt::black));
        }
    }
}

TEST_F(QtBackendTest, ImageOfTheDrawnContent)
{
    dxf::RenderConfig config;
    config.background_policy = dxf::BackgroundPolicy::White;
    config.color_policy = dxf::ColorPolicy::Black;
    dxf::RenderContext ctx(*doc);
    dxf::ImageBackend empty;
    EXPECT_TRUE(empty.render(700, 260, 150).isEmpty());

    dxf::ImageBackend out;
    dxf::Frontend fe(ctx, out, config);
    fe.draw_layout(doc->modelspace());
    const QByteArray png = out.render(700, 260, 50);
    ASSERT_FALSE(png.isEmpty());
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.width(), 1378); // 700 mm at 50 dpi
    EXPECT_EQ(image.height(), 512);
    // White page, black drawing: the hatch's corner is black, the hole white.
    // Content (x -1..301.5, y -21..170.2) is scaled to the page height and centred.
    const double s = 512.0 / (170.167 + 21.0);
    const double x0 = (1378 - 302.5 * s) / 2.0 - (-1.0) * s;
    auto pixel = [&](double x, double y) {
        return QColor(image.pixel(int(std::lround(x0 + x * s)), int(std::lround(512 - (y + 21.0) * s))));
    };
    EXPECT_LT(pixel(215, 5).lightness(), 60);
    EXPECT_GT(pixel(235, 25).lightness(), 200);
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::white));
}

} // namespace

namespace {

// Bounding rectangle of everything a drawing of `entities` (DXF group code
// text of an ENTITIES section) puts into a scene.
QRectF drawn_rect(const QByteArray &entities)
{
    app();
    const auto doc = dxf::read("0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
    QGraphicsScene scene;
    dxf::RenderContext ctx(*doc);
    dxf::QtSceneBackend out(&scene);
    dxf::Frontend fe(ctx, out);
    fe.draw_layout(doc->modelspace(), true);
    return scene.itemsBoundingRect();
}

} // namespace

// Texts land where the drawing puts them: a text in a plane seen from below
// (extrusion 0,0,-1) runs towards -x and stays upright; fitted and aligned
// texts fill the span between their two points, backwards ones too.
TEST(QtBackendTexts, PlacedByTheirPlaneAndAlignment)
{
    const QByteArray text = "0\nTEXT\n8\n0\n40\n2\n1\nABCD\n";
    const QRectF below = drawn_rect(text + "10\n10\n20\n0\n30\n0\n210\n0\n220\n0\n230\n-1\n");
    EXPECT_NEAR(below.right(), -10.0, 0.3);
    EXPECT_LT(below.left(), -14.0);
    EXPECT_GT(below.top(), -0.8); // descent at most
    EXPECT_NEAR(below.bottom(), 2.0, 0.5);

    struct Case
    {
        const char *what;
        const char *flags; // 72 horizontal alignment, 71 generation flags
    };
    for (const Case c : {Case{"fit", "72\n5\n"}, Case{"fit backwards", "72\n5\n71\n2\n"},
                         Case{"aligned", "72\n3\n"}, Case{"aligned backwards", "72\n3\n71\n2\n"}}) {
        SCOPED_TRACE(c.what);
        const QRectF r = drawn_rect(text + c.flags + "10\n5\n20\n0\n30\n0\n11\n25\n21\n0\n31\n0\n");
        // Side bearings of the first and last glyph stay free.
        EXPECT_NEAR(r.left(), 5.0, 0.6);
        EXPECT_NEAR(r.right(), 25.0, 0.6);
        EXPECT_GT(r.top(), -2.0);
    }
}

// Weights thinner than one pixel (0.3527 mm) become one-pixel hairlines
// (width 0, Qt's direct rasteriser); thicker ones keep their scaled width.
TEST(QtBackendPens, ThinWeightsAreHairlines)
{
    app();
    dxf::NewDocument nd(dxf::DxfVersion::R2000);
    nd.standard_setup();
    nd.add_layer(QStringLiteral("TENKA"), 7).lineweight = 25;
    nd.add_layer(QStringLiteral("HRANICA"), 7).lineweight = 35;
    nd.add_layer(QStringLiteral("HRUBA"), 7).lineweight = 50;
    nd.modelspace().add_line({0, 0, 0}, {100, 0, 0}, QStringLiteral("TENKA"));
    nd.modelspace().add_line({0, 50, 0}, {100, 50, 0}, QStringLiteral("HRANICA"));
    nd.modelspace().add_line({0, 100, 0}, {100, 100, 0}, QStringLiteral("HRUBA"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pera.dxf"));
    dxf::save(nd, path);
    const auto d = dxf::readfile(path);

    QGraphicsScene scene;
    dxf::RenderContext ctx(*d);
    dxf::QtSceneBackend out(&scene);
    dxf::Frontend fe(ctx, out);
    fe.draw_layout(d->modelspace(), true);
    const std::pair<double, double> ocakavane[] = {{0.0, 0.0}, {50.0, 0.0}, {100.0, 0.5 / 0.3527 * 2.0}};
    for (const auto &[y, sirka] : ocakavane) {
        bool nasiel = false;
        for (QGraphicsItem *item : items_at(scene, {50.0, y})) {
            auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
            if (!shape)
                continue;
            nasiel = true;
            EXPECT_TRUE(shape->pen().isCosmetic());
            EXPECT_NEAR(shape->pen().widthF(), sirka, 1e-9) << y;
        }
        EXPECT_TRUE(nasiel) << y;
    }
}
