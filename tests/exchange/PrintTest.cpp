/*
 * Checks the picture of a map and the way from the print flag to the share dialog that shows,
 * saves and prints it. PrintController waits kDelayMs after the flag goes up, then renders the
 * image and opens the dialog; either closing the dialog or lowering the flag must clear both. The
 * MapPicture tests draw a topic with a known fill and look at single pixels to find out where it
 * landed. The last test works on a ShareDialog directly, with files in a temporary folder.
 */
#include "ExchangeTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/MapPicture.h"
#include "exchange/PrintController.h"
#include "exchange/ShareDialog.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using namespace testing;

// Fully opaque, so a pixel well inside the topic can be compared for equality, without any
// blending.
constexpr QRgb kFill = qRgb(200, 30, 40);

// One filled topic at the centre of the canvas.
Document filledTopicDocument(const QString &label = QStringLiteral("Filled"))
{
    Topic topic = outlineTopic(label);
    TopicStyle style;
    style.backgroundColor = QColor(kFill);
    style.fontSize = 40;
    topic.style = style;
    topic.position = Point{0, 0};
    return documentWith({topic});
}

class PrintTest : public ::testing::Test
{
protected:
    PrintTest() : model(filledTopicDocument()), context(&model, &canvas), controller(context, &window) {}

    QWidget window;
    DocumentModel model;
    Canvas canvas;
    WindowContext context;
    PrintController controller;
};

TEST_F(PrintTest, TwoQuickPressesShowNothing)
{
    context.setFlag(Flag::IsActivityPresented, true);
    context.setFlag(Flag::IsActivityPresented, false);
    // Waits past the delay with 100 ms to spare, so that a wait which lowering the flag had failed
    // to cancel would have opened the dialog by now.
    QTest::qWait(PrintController::kDelayMs + 100);
    EXPECT_FALSE(controller.dialog());
    EXPECT_TRUE(controller.image().isNull());
}

TEST_F(PrintTest, AHeldFlagOpensTheShareLayerAfterTheWaitAndClosingClearsItAll)
{
    context.setFlag(Flag::IsActivityPresented, true);
    // The first look comes at half the delay, when nothing may be open yet. The second comes after
    // one and a half delays in total.
    QTest::qWait(PrintController::kDelayMs / 2);
    EXPECT_FALSE(controller.dialog());
    QTest::qWait(PrintController::kDelayMs);
    ASSERT_TRUE(controller.dialog());
    EXPECT_EQ(controller.dialog()->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(controller.image().isNull());
    EXPECT_EQ(controller.dialog()->image(), controller.image());

    // Rejecting stands for the user closing the dialog, and it must also lower the flag that
    // opened it.
    controller.dialog()->reject();
    EXPECT_FALSE(controller.dialog());
    EXPECT_TRUE(controller.image().isNull());
    EXPECT_FALSE(context.flag(Flag::IsActivityPresented));
}

TEST_F(PrintTest, TheFlagGoingOffClosesTheLayer)
{
    context.setFlag(Flag::IsActivityPresented, true);
    QTest::qWait(PrintController::kDelayMs + 100);
    // A QPointer turns null by itself if the dialog is deleted, so it never dangles when the flag
    // closes the layer.
    QPointer<ShareDialog> dialog = controller.dialog();
    ASSERT_TRUE(dialog);
    context.setFlag(Flag::IsActivityPresented, false);
    EXPECT_FALSE(controller.dialog());
    EXPECT_TRUE(controller.image().isNull());
}

TEST_F(PrintTest, TheLayerPreviewsAWideMapWithinItsSizeAndSavesItOnePixelPerPoint)
{
    Topic far = outlineTopic(QStringLiteral("Far"));
    // The second topic lies 4000 points to the right, which makes the map far wider than the
    // preview and forces it to be scaled down.
    far.position = Point{4000, 0};
    Document document = filledTopicDocument();
    document.contents->topics->append(far);
    model.setDocument(document);
    context.setFlag(Flag::IsActivityPresented, true);
    QTest::qWait(PrintController::kDelayMs + 100);
    ASSERT_TRUE(controller.dialog());
    const auto *preview = controller.dialog()->findChild<QLabel *>(QStringLiteral("preview"));
    ASSERT_TRUE(preview);
    const QSize shown = preview->pixmap().size();
    EXPECT_TRUE(shown.width() <= 520 && shown.height() <= 380) << shown.width() << "x" << shown.height();
    // The topic at the left end shows its fill in the preview.
    const QImage previewImage = preview->pixmap().toImage();
    bool filled = false;
    // The filled topic is at the left end, so the first quarter of the preview is enough, and the
    // search stops at the first matching pixel.
    for (int x = 0; x < previewImage.width() / 4 && !filled; ++x)
        for (int y = 0; y < previewImage.height() && !filled; ++y)
            filled = previewImage.pixel(x, y) == kFill;
    EXPECT_TRUE(filled);
    EXPECT_EQ(controller.image().size(), MapPicture(&model).renderImage().size());
}

TEST_F(PrintTest, RendersOnePixelPerPointTransparentWhereNothingIsDrawn)
{
    const MapPicture picture(&model);
    // The area starts at (-500, -400), so the canvas point (0, 0) lands on pixel (500, 400), and
    // 1000 by 800 points give as many pixels.
    const QImage image = picture.renderImage(QRectF(-500, -400, 1000, 800));
    EXPECT_EQ(image.size(), QSize(1000, 800));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(999, 799)), 0);
    // The topic's box, left of its label.
    const QRectF box = picture.boxesRect({*(*model.document().contents->topics)[0].identifier});
    ASSERT_FALSE(box.isEmpty());
    // Three points in from the left edge meets the fill before the label begins. Adding (500, 400)
    // turns canvas coordinates into pixels.
    const QPoint inside = (QPointF(box.left() + 3, box.center().y()) + QPointF(500, 400)).toPoint();
    EXPECT_EQ(image.pixel(inside), kFill) << inside.x() << "," << inside.y();
}

TEST_F(PrintTest, PaintsInProportionCentredInTheTarget)
{
    const MapPicture picture(&model);
    const QRectF box = picture.boxesRect({*(*model.document().contents->topics)[0].identifier});
    ASSERT_GT(box.width(), box.height());
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The box is wider than it is high, so it fills the target's full width of 400 and leaves
    // transparent bands above and below. That is why the fill is expected at x = 4 in the middle
    // row, and nothing near the top or bottom.
    picture.paint(painter, QRectF(0, 0, 400, 400), box);
    painter.end();
    EXPECT_EQ(image.pixel(4, 200), kFill);
    EXPECT_EQ(qAlpha(image.pixel(200, 4)), 0);
    EXPECT_EQ(qAlpha(image.pixel(200, 395)), 0);
}

// What the map has beyond the source stays out of the target, however close.
TEST_F(PrintTest, PaintsNothingOutsideTheTarget)
{
    const MapPicture picture(&model);
    QRectF left = picture.boxesRect({*(*model.document().contents->topics)[0].identifier});
    // With only the left half as the source, the box's other half continues right at the edge and
    // would show if the painting were not clipped.
    left.setWidth(left.width() / 2);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF target(100, 100, 200, 200);
    picture.paint(painter, target, left);
    painter.end();
    // Works out the expected place independently: the source's size fitted into the target in
    // proportion and then centred.
    const QRectF fitted = [&] {
        QRectF rect(QPointF(), left.size().scaled(target.size(), Qt::KeepAspectRatio));
        rect.moveCenter(target.center());
        return rect;
    }();
    const int middle = int(fitted.center().y());
    EXPECT_EQ(image.pixel(int(fitted.left()) + 4, middle), kFill);
    EXPECT_EQ(image.pixel(int(fitted.right()) - 2, middle), kFill);
    // Two pixels past the fitted edge must be empty, and so must x = 350, since the target ends at
    // 300.
    EXPECT_EQ(qAlpha(image.pixel(int(fitted.right()) + 2, middle)), 0);
    EXPECT_EQ(qAlpha(image.pixel(350, middle)), 0);
}

TEST_F(PrintTest, PicturesOfEmptyAndHugeMapsStayBounded)
{
    DocumentModel empty(documentWith({}));
    const QImage blank = MapPicture(&empty).renderImage();
    EXPECT_EQ(blank.size(), QSize(MapPicture::kBlankSide, MapPicture::kBlankSide));
    EXPECT_EQ(qAlpha(blank.pixel(1, 1)), 0);

    // One pixel per point would need 200 million pixels here. The image must stay within
    // kMaximumPixels and keep the ratio of 2 to 1, with a little room for rounding to whole
    // pixels.
    const QImage huge = MapPicture(&model).renderImage(QRectF(0, 0, 20000, 10000));
    EXPECT_LE(qint64(huge.width()) * huge.height(), MapPicture::kMaximumPixels);
    EXPECT_NEAR(double(huge.width()) / huge.height(), 2.0, 0.01);

    DocumentModel deep(documentWith({chainOf(1000, QStringLiteral("deep"))}));
    EXPECT_FALSE(MapPicture(&deep).renderImage().isNull());
}

TEST_F(PrintTest, PrintsTheMapOnOnePageAndSavesItsPicture)
{
    QTemporaryDir folder;
    const MapPicture picture(&model);
    // The dialog gets a picture it can draw again on the printer, and a finished image that it
    // shows and saves.
    ShareDialog dialog(std::make_shared<MapPicture>(&model), picture.renderImage());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("Map.pdf")));
    ASSERT_TRUE(dialog.printTo(printer));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Latin-1 maps every byte to one character, so the binary parts do no harm. The final [^s]
    // leaves out the "/Type /Pages" node, which would otherwise be counted as a page.
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);

    const QString png = folder.filePath(QStringLiteral("Map.png"));
    ASSERT_TRUE(dialog.saveImageTo(png));
    EXPECT_EQ(QImage(png).size(), dialog.image().size());

    QStringList errors;
    // The reporter is replaced before the save that must fail, so its message lands in the list,
    // where it can be checked for the file's name.
    dialog.setErrorReporter([&](QWidget *, const QString &message, const QString &) { errors << message; });
    EXPECT_FALSE(dialog.saveImageTo(folder.filePath(QStringLiteral("Gone/Map.png"))));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Map.png")));
}

} // namespace
} // namespace corvantis
