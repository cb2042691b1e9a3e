/*
 * Checks the outline's item model, editor and dock against a live document. Edits travel both
 * ways: setData writes a label into the document and its undo stack, while setDocument makes the
 * model adjust its rows in place, which keeps expansion and open editors alive. beginLabelEdit
 * separates one undo step from the next. Where a QAbstractItemModelTester is attached, it runs in
 * Fatal mode, so a row change announced wrongly ends the run even if the final rows are right.
 */
#include "panels/PanelsTestSupport.h"

#include "panels/OutlineDelegate.h"
#include "panels/OutlineDock.h"
#include "panels/OutlineModel.h"
#include "platform/plist/Plist.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::documentWith;
using testing::labelled;

//   R "Root"
//     A "A" (sticker star, tinted red)
//       A1 "Deep"
//     B (no label, image file "photo.png", empty children)
//     C "C" (no children list)
QList<Topic> outlineMap()
{
    Topic a = labelled("A", "A", {labelled("A1", "Deep")});
    a.imageName = "StickerPickerBananaTemplate";
    // The style is optional and needs a value before the tint can be written through it.
    a.style = TopicStyle();
    a.style->imageTintColor = QColor(Qt::red);
    Topic b = labelled("B", std::nullopt);
    b.imageName = "photo.png";
    Topic c = labelled("C", "C");
    // labelled() always sets a children list, if only an empty one. Resetting it gives the absent
    // list, which the model treats differently.
    c.children.reset();
    return {labelled("R", "Root", {a, b, c})};
}

class OutlineTest : public ::testing::Test
{
protected:
    // The order of these members matters: the model points to the document and the tester to the
    // model, so each is built after, and destroyed before, the one it uses.
    DocumentModel document{documentWith(outlineMap())};
    OutlineModel model{&document};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    // A path holds the row number at each level from the top: {0, 0, 0} is R, then A, then A1.
    QModelIndex at(const QList<int> &path) { return model.indexForPath(path); }

    // Applies the edit to a copy, so the document is untouched until the caller passes the result
    // to setDocument and the model meets all changes at once. The contents and the topic list must
    // be present.
    Document edited(const std::function<void(QList<Topic> &roots)> &edit)
    {
        Document value = document.document();
        edit(*value.contents->topics);
        return value;
    }
};

TEST_F(OutlineTest, RowsFollowTheTree)
{
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(at({0}).data().toString(), "Root");
    EXPECT_EQ(model.rowCount(at({0})), 3);
    EXPECT_EQ(at({0, 0, 0}).data().toString(), "Deep");
    // An empty children list can be expanded; an absent one is a leaf.
    EXPECT_TRUE(model.hasChildren(at({0, 1})));
    EXPECT_EQ(model.rowCount(at({0, 1})), 0);
    EXPECT_FALSE(model.hasChildren(at({0, 2})));
    EXPECT_EQ(model.path(at({0, 0, 0})), (QList<int>{0, 0, 0}));
}

TEST_F(OutlineTest, ImagesAreTintedStickersOrEmptySquares)
{
    const QPixmap sticker = at({0, 0}).data(Qt::DecorationRole).value<QPixmap>();
    ASSERT_EQ(sticker.size(), QSize(22, 22));
    const QImage image = sticker.toImage();
    bool red = false;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            // One fully opaque, clearly red pixel is enough; blended edge pixels do not count.
            red = red || (qAlpha(pixel) == 255 && qRed(pixel) > 200 && qGreen(pixel) < 50);
        }
    EXPECT_TRUE(red);
    // B names an image file and no sticker, and still gets a pixmap of the same size. C below has
    // no image name and gets no decoration.
    const QPixmap frame = at({0, 1}).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(frame.size(), QSize(22, 22));
    EXPECT_FALSE(at({0, 2}).data(Qt::DecorationRole).isValid());
}

// Both the contents and the topic list inside them are optional; the model must read either gap as
// zero rows.
TEST(OutlineModelDocuments, WithoutContentsOrTopicListThereAreNoRows)
{
    Document noContents = Document::makeNew();
    noContents.contents.reset();
    DocumentModel first(noContents);
    EXPECT_EQ(OutlineModel(&first).rowCount(), 0);
    Document noList = Document::makeNew();
    noList.contents->topics.reset();
    DocumentModel second(noList);
    EXPECT_EQ(OutlineModel(&second).rowCount(), 0);
}

TEST_F(OutlineTest, DeepEditsWriteEveryKeystrokeAndUndoAsOneStep)
{
    const int steps = document.undoStack()->count();
    // Starts the step into which the following writes are merged: three texts add one entry to the
    // undo stack.
    model.beginLabelEdit();
    for (const char *text : {"Deepe", "Deeper", "Deepest"})
        ASSERT_TRUE(model.setData(at({0, 0, 0}), QString(text)));
    EXPECT_EQ(document.document().contents->topics->at(0).children->at(0).children->at(0).label, "Deepest");
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    // A second edit is a step of its own.
    model.beginLabelEdit();
    ASSERT_TRUE(model.setData(at({0, 2}), QString("See")));
    EXPECT_EQ(document.undoStack()->count(), steps + 2);
    // The first undo takes back "See", the second all three keystrokes together, so the label goes
    // from "Deepest" straight to "Deep".
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.document().contents->topics->at(0).children->at(0).children->at(0).label, "Deep");
    EXPECT_EQ(at({0, 0, 0}).data().toString(), "Deep");
}

TEST_F(OutlineTest, AnEditThatEndsWhereItBeganLeavesNoStep)
{
    const int steps = document.undoStack()->count();
    model.beginLabelEdit();
    model.setData(at({0}), QString("Roots"));
    // Root, Roots, Root: the merged step no longer changes anything and is taken off the stack, so
    // the count falls back to its start.
    model.setData(at({0}), QString("Root"));
    EXPECT_EQ(document.undoStack()->count(), steps);
}

TEST_F(OutlineTest, LabelLessRowsAreReadOnly)
{
    EXPECT_FALSE(model.flags(at({0, 1})) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(at({0, 0})) & Qt::ItemIsEditable);
    // The refused write must leave the label absent, not turn it into an empty text.
    EXPECT_FALSE(model.setData(at({0, 1}), QString("typed")));
    EXPECT_FALSE(document.document().contents->topics->at(0).children->at(1).label);
}

TEST_F(OutlineTest, CanvasEditsMoveRowsWithoutAReset)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A persistent index follows its row only through changes that the model announces; a reset
    // would invalidate it. It starts at {0, 0, 0} and must end at {0, 1, 0}.
    QPersistentModelIndex deep(at({0, 0, 0}));
    // A topic added before A, one removed after it, a rename elsewhere.
    document.setDocument(edited([](QList<Topic> &roots) {
        roots[0].children->insert(0, labelled("N", "New"));
        roots[0].children->removeLast();
        (*roots[0].children)[1].label = "A renamed";
    }));
    EXPECT_EQ(resets.count(), 0);
    // A, B, C plus N in front and without C leaves N, A, B.
    EXPECT_EQ(model.rowCount(at({0})), 3);
    EXPECT_EQ(at({0, 0}).data().toString(), "New");
    EXPECT_EQ(at({0, 1}).data().toString(), "A renamed");
    ASSERT_TRUE(deep.isValid());
    EXPECT_EQ(model.path(deep), (QList<int>{0, 1, 0}));
    EXPECT_EQ(deep.data().toString(), "Deep");
    // A new root.
    document.setDocument(edited([](QList<Topic> &roots) { roots.append(labelled("S", "Second")); }));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(OutlineTest, AnOpenEditorAndExpansionSurviveCanvasEdits)
{
    QTreeView view;
    view.setItemDelegate(new OutlineDelegate(&view));
    view.setModel(&model);
    view.expandAll();
    view.show();
    // A plain index, good only until the rows change; after the edit below the row is looked up
    // again.
    const QModelIndex deep = at({0, 0, 0});
    view.edit(deep);
    auto *field = qobject_cast<QLineEdit *>(view.indexWidget(deep));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholderText(), "Label");
    // Places the cursor between "De" and "ep", so a typed x gives "Dexep". The cursor must then
    // stand at 3: setting the whole text again from the model would have thrown it to the end.
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(document.document().contents->topics->at(0).children->at(0).children->at(0).label, "Dexep");
    EXPECT_EQ(field->cursorPosition(), 3);

    document.setDocument(edited([](QList<Topic> &roots) { roots[0].children->insert(0, labelled("N", "New")); }));
    const QModelIndex moved = at({0, 1, 0});
    // It has to be the same widget, not a new editor with the same text.
    EXPECT_EQ(view.indexWidget(moved), field);
    EXPECT_TRUE(view.isExpanded(at({0, 1})));
    // Typed after the x, giving "Dexyep", and written to A's new place as child 1 of the root.
    QTest::keyClick(field, Qt::Key_Y);
    EXPECT_EQ(document.document().contents->topics->at(0).children->at(1).children->at(0).label, "Dexyep");
}

TEST(OutlineModelDocuments, AMapAtTheDepthCapIsShownAndEdited)
{
    Topic leaf = labelled("L", "Leaf");
    Topic chain = leaf;
    // Builds from the leaf upwards, each pass wrapping the chain so far as an only child. With the
    // leaf this makes kMaxDepth / 2 topics: a cap of 10 would give 4 passes and 5 levels.
    for (int level = 1; level < plist::kMaxDepth / 2; ++level)
        chain = labelled(QString("T%1").arg(level), QString("Level %1").arg(level), {chain});
    DocumentModel document(documentWith({chain}));
    OutlineModel model(&document);
    QModelIndex at = model.index(0, 0);
    // Grows by one row number per level descended, so indexForPath is tried at full depth too.
    QList<int> path{0};
    while (model.rowCount(at) > 0) {
        at = model.index(0, 0, at);
        path << 0;
    }
    EXPECT_EQ(at.data().toString(), "Leaf");
    model.beginLabelEdit();
    EXPECT_TRUE(model.setData(at, QString("Edited")));
    EXPECT_EQ(model.indexForPath(path).data().toString(), "Edited");
}

TEST(OutlineDockPresentation, ShowsWhileTheFlagIsSetAndClosingClearsIt)
{
    DocumentModel document(documentWith(outlineMap()));
    Canvas canvas;
    WindowContext context(&document, &canvas);
    QMainWindow window;
    OutlineDock *dock = OutlineDock::attach(window, context);
    window.show();
    EXPECT_FALSE(dock->isVisible());
    // The dock exists from attach() on, but has no tree until the flag is set, and gives it up
    // again when closed.
    EXPECT_FALSE(dock->tree());
    context.setFlag(WindowContext::Flag::IsOutlinePresented, true);
    EXPECT_TRUE(dock->isVisible());
    ASSERT_TRUE(dock->model());
    EXPECT_EQ(dock->model()->rowCount(), 1);
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    // Closing the dock must be written back to the flag, or the context would still report the
    // outline as presented.
    dock->close();
    EXPECT_FALSE(context.flag(WindowContext::Flag::IsOutlinePresented));
    EXPECT_FALSE(dock->tree());
}

} // namespace
} // namespace corvantis

namespace corvantis {
namespace {

TEST(OutlineModelDocuments, ReorderedRepeatedAndIdentifierLessTopicsEndAsTheDocument)
{
    Topic loose;
    loose.label = "Loose";
    DocumentModel document(documentWith({labelled("A", "A"), labelled("B", "B"), loose, labelled("C", "C")}));
    OutlineModel model(&document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Applied in turn to the same model, so each list is reached from the one before: a reorder,
    // an identifier repeated with another label, two equal topics, and finally no rows.
    const QList<QList<Topic>> versions{
        {labelled("C", "C"), labelled("A", "A"), loose, labelled("B", "B")},
        {labelled("B", "B"), labelled("B", "B2"), labelled("A", "A")},
        {loose, labelled("A", "A"), labelled("A", "A"), labelled("D", "D")},
        {},
    };
    for (const QList<Topic> &roots : versions) {
        document.setDocument(documentWith(roots));
        // Compares the order of the top labels only; the tester judges the steps by which the
        // model got there.
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row, 0).data().toString();
        QStringList expected;
        for (const Topic &topic : roots)
            expected << topic.label.value_or(QString());
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
} // namespace corvantis
