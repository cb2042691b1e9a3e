#pragma once

#include "canvas/interaction/InteractionFixture.h"

#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/interaction/TopicDragging.h"
#include "canvas/view/TopicItem.h"
#include "canvas/interaction/TopicResizing.h"
#include "model/Topic.h"

#include <QUndoStack>

namespace corvantis::testing {

// The interaction fixture with press selection, dragging and resizing
// attached in the window's order. R1 mirrors its children and has one, R1a,
// 150 to its right.
class InteractionDragFixture : public InteractionFixture
{
protected:
    void SetUp() override
    {
        InteractionFixture::SetUp();
        if (HasFatalFailure())
            return;
        new CanvasItemSelection(view, context.get());
        dragging = new TopicDragging(view, context.get());
        resizing = new TopicResizing(view, context.get());

        Document document = model->document();
        Topic &right1 = (*(*document.contents->topics)[0].children)[1];
        right1.style = TopicStyle{};
        right1.style->mirrorChildren = true;
        right1.children = QList<Topic>{topic("R1a", "R1", {150, 0})};
        model->replaceDocument(document);
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas->items().size() == kShownTopics + 1; }));
        QTest::qWait(kSettleMs);
    }

    // The stored topic, found anywhere in the tree.
    Topic stored(const QString &identifier) const
    {
        std::optional<Topic> found;
        std::function<void(const QList<Topic> &)> walk = [&](const QList<Topic> &topics) {
            for (const Topic &t : topics) {
                if (t.identifier == identifier)
                    found = t;
                if (t.children)
                    walk(*t.children);
            }
        };
        walk(model->document().contents->topics.value_or(QList<Topic>{}));
        EXPECT_TRUE(found) << identifier.toStdString();
        return found.value_or(Topic(identifier));
    }

    Point position(const QString &identifier) const { return stored(identifier).position.value_or(Point{}); }

    void select(std::initializer_list<const char *> names)
    {
        canvas->setSelection(ids(names));
        // The gestures follow the selection one turn later.
        QTest::qWait(20);
    }

    // Presses at `from` and moves in `steps` even steps by `by` viewport
    // pixels, leaving the button down.
    void pressAndMove(const QPoint &from, const QPoint &by, int steps = 4)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(viewport(), from + by * step / steps);
            // The frames of the moved topic reach the canvas a turn later.
            QTest::qWait(5);
        }
    }

    void release(const QPoint &at) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at); }

    QPoint centreOf(const QString &identifier) const { return at(frame(identifier).center()); }

    TopicDragging *dragging = nullptr;
    TopicResizing *resizing = nullptr;
};

} // namespace corvantis::testing
