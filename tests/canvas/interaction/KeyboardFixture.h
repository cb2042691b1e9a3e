/*
 * Sets up a window with a canvas view, keyboard navigation and a fixed map, and gives tests short
 * helpers to press keys, select topics and read the result. SetUp builds from the document
 * outwards: model, canvas, context, window, view, navigation. It returns once the window is active
 * and the topics are on the canvas, so a test can send keys straight away. Helpers read the model
 * and canvas directly, so they show the current state.
 */
#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/interaction/CanvasKeyboardNavigation.h"
#include "canvas/view/CanvasView.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"

#include <QSet>
#include <QStringList>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis::testing {

// A window's canvas with the keyboard navigation attached and the keyboard
// focus in the view, showing this map (positions from the parent):
//
//   L1a ── L1 ─┐        ┌─ R1 ── R1a
//              ├── C ───┤       └─ R1b
//          L2 ─┤        └─ R2
//              U (straight below C: counts as left)
//
//   FL ── F (floating, below) ── FR1
//                             └─ FR2
class KeyboardFixture : public ::testing::Test
{
protected:
    // Uses the identifier as the label too, so a test can tell topics apart by their text. The
    // parent is passed by hand and has to match the list the topic is placed in.
    static Topic topic(const QString &identifier, const std::optional<QString> &parent, Point position,
                       QList<Topic> children = {})
    {
        Topic t(identifier);
        t.parentIdentifier = parent;
        t.label = identifier;
        t.position = position;
        t.children = std::move(children);
        return t;
    }

    void SetUp() override
    {
        // Starts from a complete new document and replaces just its topics. The rest stays,
        // including the theme that adding a child needs.
        Document document = Document::makeNew();
        const Topic r1 = topic("R1", "C", {260, -80},
                               {topic("R1a", "R1", {220, -40}), topic("R1b", "R1", {220, 40})});
        const Topic l1 = topic("L1", "C", {-260, -60}, {topic("L1a", "L1", {-220, 0})});
        // The order of this list is the order of C's children that the tests compare against.
        const Topic central = topic("C", std::nullopt, {0, 0},
                                    {r1, topic("R2", "C", {260, 80}), l1, topic("L2", "C", {-260, 60}),
                                     topic("U", "C", {0, 200})});
        const Topic floating = topic("F", std::nullopt, {0, 450},
                                     {topic("FL", "F", {-220, 0}), topic("FR1", "F", {220, -40}),
                                      topic("FR2", "F", {220, 40})});
        document.contents->topics = QList<Topic>{central, floating};

        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        // The context gets plain pointers to the model and canvas, so both have to outlive it.
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
        window = std::make_unique<QWidget>();
        window->resize(1100, 900);
        view = new CanvasView(context.get(), window.get());
        view->setGeometry(0, 0, 1100, 900);
        navigation = new CanvasKeyboardNavigation(view, context.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Keys go where the focus is, and only an active window has it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas->items().size() == kShownTopics; }));
        view->setFocus();
    }

    // Destroys the window, and with it the view, while the context, canvas and model still exist.
    // A test that has already reset the window is fine, as a second reset does nothing.
    void TearDown() override { window.reset(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view, key, modifiers);
    }

    void select(std::initializer_list<const char *> names) { canvas->setSelection(ids(names)); }
    // A set has no fixed order, so the names are sorted. Expected lists with several names have to
    // be in sorted order too.
    QStringList selected() const
    {
        QStringList list(canvas->selection().cbegin(), canvas->selection().cend());
        list.sort();
        return list;
    }

    // Opens the label of the selected topic for editing, as the window does.
    void beginLabelEditing()
    {
        canvas->setEditing(true);
        context->setFlag(WindowContext::Flag::EditTopicLabel, true);
    }
    // Clears both halves of the editing state, the canvas's own and the window's flag. Clearing
    // one would leave the other reporting an edit.
    void endLabelEditing()
    {
        canvas->setEditing(false);
        context->setFlag(WindowContext::Flag::EditTopicLabel, false);
    }
    bool isEditingLabel() const { return context->flag(WindowContext::Flag::EditTopicLabel); }

    // Needs a document with contents and a topic list, as neither is checked.
    const QList<Topic> &roots() const { return *model->document().contents->topics; }
    QUndoStack &undoStack() { return *model->undoStack(); }

    static QSet<QString> ids(std::initializer_list<const char *> names)
    {
        QSet<QString> set;
        for (const char *name : names)
            set.insert(QString::fromLatin1(name));
        return set;
    }

    // Nine topics in C's tree and four in F's. SetUp waits for exactly this number, so a change to
    // the map has to change it too.
    static constexpr int kShownTopics = 13;

    // Members are destroyed in reverse order, so the context goes before the canvas and model it
    // points to.
    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    std::unique_ptr<QWidget> window;
    // Plain pointers, not owned here: they dangle once the window is gone.
    CanvasView *view = nullptr;
    CanvasKeyboardNavigation *navigation = nullptr;
};

} // namespace corvantis::testing
