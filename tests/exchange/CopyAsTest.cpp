/*
 * Tests copying the selected topics to the clipboard as indented text or as a picture. A
 * DocumentModel and a Canvas are joined by a WindowContext, from which the buttons take their
 * state; a test sets the canvas selection, waits for it to settle, triggers an action and inspects
 * the clipboard. MapPicture supplies the canvas items and the expected rectangles. The last test
 * calls topmostSelectedTopics directly, without a canvas.
 */
#include "ExchangeTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/CopyImageButton.h"
#include "exchange/CopyTextButton.h"
#include "exchange/SelectedTopics.h"
#include "exchange/MapPicture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace corvantis {
namespace {

using namespace testing;

// Longer than the canvas's 300 ms settle interval.
constexpr int kSettleWaitMs = 400;

class CopyAsTest : public ::testing::Test
{
protected:
    // The context keeps to the model and canvas it is given and the buttons to the context, so the
    // members must be declared in this order.
    CopyAsTest() : model(exampleDocument()), context(&model, &canvas), copyText(context), copyImage(context)
    {
        // The items as the canvas reports them, bound to the document.
        canvas.setItems(MapPicture(&model).items());
        // A known text on the clipboard lets a test tell that nothing was copied, and clears what
        // an earlier test left there.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // Takes bare labels and adds the "ID-" prefix of the example document's identifiers. The wait
    // is part of selecting: the buttons follow the settled selection, not the one just set.
    void select(const QStringList &labels)
    {
        QSet<QString> selection;
        for (const QString &label : labels)
            selection.insert(QStringLiteral("ID-") + label);
        canvas.setSelection(selection);
        QTest::qWait(kSettleWaitMs);
    }

    DocumentModel model;
    Canvas canvas;
    WindowContext context;
    CopyTextButton copyText;
    CopyImageButton copyImage;
};

TEST_F(CopyAsTest, AreDisabledWithNothingSelected)
{
    QTest::qWait(kSettleWaitMs);
    EXPECT_FALSE(copyText.action()->isEnabled());
    EXPECT_FALSE(copyImage.action()->isEnabled());
    select({QStringLiteral("B")});
    EXPECT_TRUE(copyText.action()->isEnabled());
    EXPECT_TRUE(copyImage.action()->isEnabled());
    select({});
    // Triggering a disabled action has no effect, so the clipboard must still hold the text set by
    // the constructor.
    copyText.action()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(CopyAsTest, TextCopiesTheTopMostSelectedSubtreesOnceInCanvasOrder)
{
    select({QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("B")});
    copyText.action()->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // The labels were given out of order and C lies below B. C therefore appears once, indented by
    // a tab under B, and E follows; lines within a subtree are parted by a line feed, and each
    // subtree ends with a carriage return.
    EXPECT_EQ(data->text(), QStringLiteral("B\n\tC\rE\r"));
}

TEST_F(CopyAsTest, ImageCoversTheSelectedBoxes)
{
    select({QStringLiteral("B"), QStringLiteral("D")});
    copyImage.action()->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const QRectF covered = MapPicture(&model).boxesRect({QStringLiteral("ID-B"), QStringLiteral("ID-D")});
    // Fractions of a pixel are cut off, not rounded: a width of 120.7 would give 120.
    EXPECT_EQ(image.size(), QSize(int(std::floor(covered.width())), int(std::floor(covered.height()))));
}

// Root R with T (whose child G sits below and right of it) and S, which
// lies between T and G, straight below T: the picture of T's subtree.
TEST(CopyImage, ShowsTheSubtreeOfTheSelectionAndNothingElse)
{
    // Children are built before their parent, as they are its arguments, so their parent
    // identifier can only be filled in here. The solid fill gives a drawn box visible pixels at
    // its centre.
    auto placed = [](const QString &label, double x, double y, QList<Topic> children = {}) {
        Topic topic = outlineTopic(label, std::move(children));
        topic.position = Point{x, y};
        topic.style->backgroundColor = QColor(Qt::red);
        for (Topic &child : *topic.children)
            child.parentIdentifier = topic.identifier;
        return topic;
    };
    DocumentModel model(documentWith({placed("R", 0, 0, {placed("T", 300, 0, {placed("G", 300, 300)}),
                                                          placed("S", 300, 150)})}));
    Canvas canvas;
    WindowContext context(&model, &canvas);
    CopyImageButton copyImage(context);
    const MapPicture whole(&model);
    canvas.setItems(whole.items());
    canvas.setSelection({QStringLiteral("ID-T")});
    QTest::qWait(kSettleWaitMs);
    copyImage.action()->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());

    const QRectF subtree = whole.boxesRect({QStringLiteral("ID-T"), QStringLiteral("ID-G")});
    // An assertion rather than an expectation, because the pixel lookups below need an image of
    // this size.
    ASSERT_EQ(image.size(), QSize(int(std::floor(subtree.width())), int(std::floor(subtree.height()))));
    // Moves a box's centre from canvas to image coordinates by subtracting the corner of the
    // subtree's rectangle. With a corner at (250, -20), a centre at (300, 0) would be pixel (50,
    // 20).
    auto drawnAt = [&](const QString &identifier) {
        const QPointF centre = whole.boxesRect({identifier}).center() - subtree.topLeft();
        return qAlpha(image.pixel(centre.toPoint())) > 0;
    };
    EXPECT_TRUE(drawnAt(QStringLiteral("ID-T")));
    EXPECT_TRUE(drawnAt(QStringLiteral("ID-G")));
    // S lies inside the copied rectangle, so it is missing because it was left out, not because
    // the picture was cropped.
    EXPECT_FALSE(drawnAt(QStringLiteral("ID-S"))) << "a topic outside the selected subtree";
}

TEST(TopmostSelectedTopics, SkipDescendantsOfSelectedTopicsAndHiddenTopics)
{
    Document document = exampleDocument();
    EXPECT_EQ(identifiersOfTopics(topmostSelectedTopics({QStringLiteral("ID-A"), QStringLiteral("ID-C")}, document)),
              QStringList{QStringLiteral("ID-A")});
    // The result follows the order of the document, not the order in which the identifiers are
    // listed.
    EXPECT_EQ(identifiersOfTopics(topmostSelectedTopics({QStringLiteral("ID-E"), QStringLiteral("ID-C")}, document)),
              (QStringList{QStringLiteral("ID-C"), QStringLiteral("ID-E")}));
    EXPECT_TRUE(topmostSelectedTopics({QStringLiteral("ID-unknown")}, document).isEmpty());
    // Under a folded topic nothing is shown, so nothing is selected there.
    (*document.contents->topics)[0].fold = true;
    EXPECT_TRUE(topmostSelectedTopics({QStringLiteral("ID-C")}, document).isEmpty());
}

} // namespace
} // namespace corvantis
