/*
 * Tests of editing a topic's label in place on the canvas: when an editor appears, how it looks,
 * and when its text reaches the document. The fixture loads one small map into a harness, which
 * the tests drive by selection, by the edit flag or by a double click. Typed text lives in the
 * editor and shapes the topic's layout first; the model gets it when editing ends or the item is
 * taken away. The tests therefore read the editor and the model separately, and call settle()
 * before checking results that arrive later.
 */
#include "canvas/view/RenderHarness.h"

#include "canvas/view/LabelEditor.h"

#include <gtest/gtest.h>

#include <QTest>

namespace corvantis {
namespace {

using namespace testing;

// The leading :: is needed because a bare testing, inside this namespace, names the project's own
// helpers. Central has the children Alpha and Beta; U is a second root whose label is absent
// rather than empty, a difference the write-back test relies on.
struct TopicItemEditingTest : ::testing::Test
{
    TopicItemEditingTest()
    {
        Topic unlabelled("U");
        unlabelled.position = Point{0, 150};
        harness = std::make_unique<CanvasViewHarness>(documentWith(
            {labelled("C", "Central", {0, 0}, std::nullopt,
                      {labelled("A", "Alpha", {250, -60}), labelled("B", "Beta", {250, 60})}),
             unlabelled}));
        harness->loaded();
    }

    // Gives null while the topic shows no editor, but the topic must have an item: one folded away
    // has none, and the call would go through a null pointer.
    LabelEditor *editor(const QString &identifier) const { return harness->item(identifier)->labelEditor(); }
    int undoSteps() const { return harness->model.undoStack()->count(); }
    // Reads the model, not the editor, so typing that is not yet written does not show here. The
    // topic must still exist, since the result of get() is dereferenced unchecked.
    std::optional<QString> label(const QString &identifier) const
    {
        return harness->binding(identifier).get()->label;
    }

    // Inserts where the editor's cursor stands, which the expected texts put at the end of the
    // label: "Alpha" plus " and more" gives "Alpha and more". The cursor is a copy, but edits
    // through it change the editor's own document.
    void type(const QString &identifier, const QString &text)
    {
        LabelEditor *edit = editor(identifier);
        QTextCursor cursor = edit->textCursor();
        cursor.insertText(text);
    }
    void clear(const QString &identifier)
    {
        LabelEditor *edit = editor(identifier);
        QTextCursor cursor = edit->textCursor();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    }

    std::unique_ptr<CanvasViewHarness> harness;
};

TEST_F(TopicItemEditingTest, EditorShowsOnlyOnSelectedTopicsWhileTheFlagIsSet)
{
    harness->canvas.setSelection({"A"});
    EXPECT_EQ(editor("A"), nullptr);
    harness->context.setFlag(WindowContext::Flag::EditTopicLabel, true);
    ASSERT_NE(editor("A"), nullptr);
    EXPECT_EQ(editor("B"), nullptr);
    EXPECT_EQ(editor("A")->text(), "Alpha");
    // The editor shows the text; the label under it does not.
    harness->canvas.setSelection({"A", "B", "C"});
    EXPECT_NE(editor("B"), nullptr);
    EXPECT_NE(editor("C"), nullptr);
    harness->canvas.setSelection({"B"});
    EXPECT_EQ(editor("A"), nullptr);
    harness->stopEditing();
    EXPECT_EQ(editor("B"), nullptr);
    // No text was changed in these editors, so closing them by selection or by flag must record
    // nothing.
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(TopicItemEditingTest, EditorTakesTheLabelsLookAndPlace)
{
    harness->edit("A", [](Topic &topic) {
        TopicStyle style;
        style.fontSize = 30;
        style.textAlignment = TopicTextAlignment::right;
        style.textColor = QColor(10, 20, 30);
        style.backgroundColor = QColor(20, 20, 20);
        topic.style = style;
    });
    harness->startEditing({"A"});
    LabelEditor *edit = editor("A");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->font().pixelSize(), 30);
    EXPECT_EQ(edit->document()->defaultTextOption().alignment(), Qt::AlignRight);
    EXPECT_EQ(edit->defaultTextColor(), QColor(10, 20, 30));
    EXPECT_EQ(edit->pos(), harness->item("A")->topicLayout().text.topLeft());
    // The tint is picked against the background: white on the near-black 20, 20, 20 and black on
    // white.
    EXPECT_EQ(editorTint(QColor(20, 20, 20)), QColor(Qt::white));
    EXPECT_EQ(editorTint(QColor(Qt::white)), QColor(Qt::black));
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(TopicItemEditingTest, WriteBackWhenEditingEnds)
{
    struct Case
    {
        QString topic;
        std::function<void(TopicItemEditingTest &)> typing;
        std::optional<QString> expected;
        int steps;
    };
    const Case cases[] = {
        // No change: nothing is written.
        {"A", [](TopicItemEditingTest &) {}, QString("Alpha"), 0},
        {"A", [](TopicItemEditingTest &f) { f.type("A", " and more"); }, QString("Alpha and more"), 1},
        // Cleared: a present, empty label.
        {"B", [](TopicItemEditingTest &f) { f.clear("B"); }, QString(""), 1},
        // An absent label left empty becomes a present, empty label.
        {"U", [](TopicItemEditingTest &) {}, QString(""), 1},
        // Line breaks are kept.
        {"C", [](TopicItemEditingTest &f) { f.type("C", "\nsecond line"); }, QString("Central\nsecond line"), 1},
    };
    for (const Case &c : cases) {
        // Earlier rows leave their undo steps on the same stack, so a row is judged by the
        // difference.
        const int before = undoSteps();
        harness->startEditing({c.topic});
        ASSERT_NE(editor(c.topic), nullptr) << c.topic.toStdString();
        c.typing(*this);
        // Typing changes only what is shown.
        EXPECT_EQ(undoSteps(), before);
        harness->stopEditing();
        EXPECT_EQ(label(c.topic), c.expected) << c.topic.toStdString();
        EXPECT_EQ(undoSteps() - before, c.steps) << c.topic.toStdString();
        harness->canvas.setSelection({});
    }
}

TEST_F(TopicItemEditingTest, TypingGrowsTheTopicBeforeAnythingIsWritten)
{
    harness->startEditing({"B"});
    const double width = harness->item("B")->topicLayout().box.width();
    type("B", " with a much longer label than before");
    EXPECT_EQ(harness->item("B")->editorLabel(), "Beta with a much longer label than before");
    EXPECT_GT(harness->item("B")->topicLayout().box.width(), width);
    // The layout has already grown here; the frame among the canvas items is compared once
    // settle() has run. Index 2 is Beta when topics are counted parent first.
    settle();
    EXPECT_EQ(harness->canvas.items().at(2).frame.size.width, harness->item("B")->topicLayout().box.width());
    EXPECT_EQ(label("B"), QString("Beta"));
}

TEST_F(TopicItemEditingTest, ALabelChangedElsewhereReplacesTheEditorsText)
{
    harness->startEditing({"A"});
    // The unwritten "Alpha!" loses to the outside change, and ending the edit must not write it
    // back.
    type("A", "!");
    harness->edit("A", [](Topic &topic) { topic.label = "Renamed by a command"; });
    EXPECT_EQ(editor("A")->text(), "Renamed by a command");
    harness->stopEditing();
    EXPECT_EQ(label("A"), QString("Renamed by a command"));
}

TEST_F(TopicItemEditingTest, TypingIsKeptWhenTheViewGoesAwayMidEdit)
{
    harness->startEditing({"A"});
    type("A", " typed");
    // Folding the parent removes the editing view.
    Document document = harness->model.document();
    (*document.contents->topics)[0].fold = true;
    harness->model.setDocument(document);
    EXPECT_EQ(harness->item("A"), nullptr);
    // The typed text must land in the document that is now current: writing back the one from
    // before the fold would open the parent again.
    settle();
    const Topic central = (*harness->model.document().contents->topics)[0];
    EXPECT_EQ(central.children->at(0).label, QString("Alpha typed"));
    EXPECT_TRUE(central.isFold());

    // A topic removed meanwhile is not brought back.
    harness->startEditing({"B"});
    // B has no item while its parent is folded, so the parent is opened before editing starts
    // again.
    harness->edit("C", [](Topic &topic) { topic.fold = false; });
    settle();
    harness->startEditing({"B"});
    type("B", " gone");
    document = harness->model.document();
    (*document.contents->topics)[0].children->removeAt(1);
    harness->model.setDocument(document);
    settle();
    EXPECT_EQ((*harness->model.document().contents->topics)[0].children->size(), 1);
}

TEST_F(TopicItemEditingTest, ClosingTheCanvasMidEditKeepsTheTyping)
{
    harness->startEditing({"B"});
    type("B", " kept");
    // Destroys the view while the model lives on. No settle() follows, so the typing must be
    // written by the time reset() returns.
    harness->view.reset();
    EXPECT_EQ((*harness->model.document().contents->topics)[0].children->at(1).label, QString("Beta kept"));
}

TEST_F(TopicItemEditingTest, DoubleClickAsksForTheLabelToBeEdited)
{
    harness->canvas.setSelection({"A"});
    TopicItem *item = harness->item("A");
    // The click goes to a real viewport position worked out from the scene, so the window has to
    // be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(harness->view.get()));
    const QPoint onTopic = harness->view->mapFromScene(item->sceneCentre());
    QTest::mouseDClick(harness->view->viewport(), Qt::LeftButton, {}, onTopic);
    EXPECT_TRUE(harness->canvas.isEditing());
    EXPECT_TRUE(harness->context.flag(WindowContext::Flag::EditTopicLabel));
    EXPECT_NE(editor("A"), nullptr);
}

TEST_F(TopicItemEditingTest, ImageOnlyTopicShowsAnEmptyLabelWhileEdited)
{
    // U has no label, so with an image the label stays hidden until editing needs it.
    harness->edit("U", [](Topic &topic) { topic.imageName = "star"; });
    EXPECT_FALSE(harness->item("U")->isLabelShown());
    harness->startEditing({"U"});
    EXPECT_TRUE(harness->item("U")->isLabelShown());
    EXPECT_FALSE(harness->item("U")->topicLayout().label.isNull());
}

} // namespace
} // namespace corvantis
