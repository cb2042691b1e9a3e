// Renders the showcase map (every shape, border, branch type, line type and
// image position, a tinted sticker, underline and strikethrough, and an open
// label editor) to PNG files in the temporary folder, for a person to look at.

#include "canvas/view/RenderHarness.h"

#include "canvas/view/LabelEditor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace corvantis {
namespace {

using namespace testing;

const QString kEditedTopic = QStringLiteral("5E0C0000-0000-4000-8000-000000000014");
const QString kStickerTopic = QStringLiteral("5E0C0000-0000-4000-8000-000000000015");

Document showcase()
{
    const std::optional<PackageFolder> package =
        PackageFolder::read(QStringLiteral(CORVANTIS_FIXTURES_DIR "/render-showcase.corvantis"));
    EXPECT_TRUE(package);
    std::optional<Document> document = package ? Document::read(*package) : std::nullopt;
    EXPECT_TRUE(document);
    return document.value_or(Document());
}

QString outputPath(const QString &name) { return QDir::temp().filePath(name); }

TEST(RenderShowcaseTest, RendersTheShowcaseMapWithAnOpenEditor)
{
    CanvasViewHarness harness(showcase(), QSize(1280, 800));
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    harness.loaded();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(harness.view.get()));
    // The scene grows to the map once the items have settled.
    ASSERT_TRUE(contentSize.wait(2000));
    // An active window shows the editor's insertion point.
    harness.view->activateWindow();
    QTest::qWaitForWindowActive(harness.view.get(), 1000);
    EXPECT_EQ(harness.canvas.items().size(), 15);

    harness.startEditing({kEditedTopic});
    LabelEditor *editor = harness.item(kEditedTopic)->labelEditor();
    ASSERT_NE(editor, nullptr);
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(QStringLiteral(" now"));
    settle();
    // Centre the map in the window.
    harness.view->centerOn(harness.view->sceneRect().center());
    settle();

    const QImage shot = harness.view->grab().toImage();
    ASSERT_TRUE(shot.save(outputPath("render-showcase.png")));

    // The sticker is drawn in its orange tint.
    const QRectF sticker = harness.reportedFrames().value(kStickerTopic).toQRectF();
    const QPoint centre = harness.view->mapFromScene(sticker.center());
    const QColor pixel = shot.pixelColor(centre);
    EXPECT_GT(pixel.red(), 200);
    EXPECT_LT(pixel.blue(), 100);

    Document zoomed = harness.model.document();
    zoomed.viewState->zoomScale = 2;
    harness.model.setDocument(zoomed);
    ASSERT_TRUE(contentSize.wait(2000));
    settle();
    harness.view->centerOn(harness.view->sceneRect().center());
    ASSERT_TRUE(harness.view->grab().toImage().save(outputPath("render-showcase-zoom2.png")));
}

} // namespace
} // namespace corvantis
