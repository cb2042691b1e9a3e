/*
 * Types into a topic's open label editor in a shown canvas view, then starts a text export and a
 * clipboard copy, and expects both to carry the typed text although the test never closes the
 * editor itself. The exporter, the copy button and the view work on one WindowContext, so setting
 * its flags is what drives them. The two halves depend on their order: the second types onto the
 * label that the first has stored.
 */
#include "ExchangeTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "exchange/CopyTextButton.h"
#include "exchange/ExportController.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using namespace testing;

// What is being typed into a label goes out with the export and the copy.
TEST(ExchangeEndsLabelEditing, ExportAndCopyTakeTheLabelBeingTyped)
{
    DocumentModel model(exampleDocument());
    Canvas canvas;
    WindowContext context(&model, &canvas);
    CanvasView view(&context);
    view.resize(800, 600);
    view.show();
    // The editor hangs on the topic's item, which exists only once the view has loaded its
    // content. The assertion stops the test here because later lines dereference that item.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isContentLoaded() && view.topicItem(QStringLiteral("ID-E")); }, 2000));

    const auto type = [&](const QString &text) {
        canvas.setSelection({QStringLiteral("ID-E")});
        canvas.setEditing(true);
        context.setFlag(Flag::EditTopicLabel, true);
        ASSERT_TRUE(view.topicItem(QStringLiteral("ID-E"))->labelEditor());
        view.topicItem(QStringLiteral("ID-E"))->labelEditor()->textCursor().insertText(text);
    };

    QTemporaryDir folder;
    ExportController exporter(context, &view,
                              [&](QWidget *, const ExportTarget &, std::function<void(std::optional<QString>)> done) {
                                  done(folder.filePath(QStringLiteral("Export.tsv")));
                                  return nullptr;
                              });
    type(QStringLiteral(" typed"));
    context.setFlag(Flag::IsExportAsTextPresented, true);
    QFile file(folder.filePath(QStringLiteral("Export.tsv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // E is the last root, so its line ends the file: "E" plus " typed" plus the carriage return
    // that closes a root.
    EXPECT_TRUE(file.readAll().endsWith("E typed\r"));
    EXPECT_FALSE(context.flag(Flag::EditTopicLabel));

    CopyTextButton copy(context);
    type(QStringLiteral(" again"));
    copy.trigger();
    // E alone is selected, so the clipboard holds its line without A's tree, and " again" follows
    // the text kept from the first half.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("E typed again\r"));
}

} // namespace
} // namespace corvantis
