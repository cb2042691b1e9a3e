/*
 * Builds the setup for tests that need a live document window: a small document is written to disk
 * as a package, opened through the scene and waited for until commands can act on it. openWindow()
 * comes first, since the other helpers take the window it returns and read its view, zoom or
 * selection.
 */
#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "document/DocumentModel.h"
#include "window/DocumentSession.h"
#include "window/DocumentStorage.h"
#include "window/DocumentWindow.h"
#include "window/WindowTestSupport.h"

#include <QApplication>
#include <QTest>

namespace corvantis::testing {

// Two roots far apart, one with a child.
inline Document spreadDocument()
{
    Document document = Document::makeNew();
    Topic left = topicAt("L", std::nullopt, {-600, -300});
    left.children = QList<Topic>{topicAt("L1", "L", {220, 0})};
    document.contents->topics = QList<Topic>{left, topicAt("R", std::nullopt, {700, 400})};
    return document;
}

class MenuWindowFixture : public SceneFixture
{
protected:
    // A window of the spread document, shown, active, its topics on the
    // canvas and the canvas focused.
    DocumentWindow *openWindow(const QString &name = QStringLiteral("Spread.corvantis"))
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeDocumentPackage(spreadDocument(), path));
        DocumentWindow *window = scene().openDocument(path);
        // ASSERT macros need a void function, so a failed open is passed on as null and the caller
        // has to check for it.
        if (!window)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The topics L, L1 and R make three items, so this count means the canvas has caught up
        // with the document.
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->canvas()->items().size() == 3; }));
        view(*window)->setFocus();
        return window;
    }

    static CanvasView *view(DocumentWindow &window) { return window.findChild<CanvasView *>(); }
    static double zoomOf(DocumentWindow &window)
    {
        // A result of -1 means that no zoom scale is stored, which no real scale can be mistaken
        // for.
        return window.session()->model()->document().viewState->zoomScale.value_or(-1);
    }
    static void selectAndSettle(DocumentWindow &window, const QSet<QString> &selection)
    {
        window.canvas()->setSelection(selection);
        // Waiting runs the event loop, so timers started by the new selection can fire within
        // these 400 ms.
        QTest::qWait(400);
        QCoreApplication::processEvents();
    }
};


} // namespace corvantis::testing
