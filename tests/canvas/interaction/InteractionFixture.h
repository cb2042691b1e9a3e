#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/interaction/CanvasInteraction.h"
#include "canvas/view/CanvasView.h"
#include "canvas/state/DocumentZoom.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis::testing {

// A window's canvas on its own: the real canvas view with the interaction
// attached, showing this map (positions in points from the centre):
//
//        L  ──  C  ──  R1 (note)
//   (link)      │  └── R2 (folded; R2a hidden)
//               U (straight below C)
//
//        F (floating, below the map; note and link)
class InteractionFixture : public ::testing::Test
{
protected:
    static Topic topic(const QString &identifier, const std::optional<QString> &parent, Point position)
    {
        Topic t(identifier);
        t.parentIdentifier = parent;
        t.label = identifier;
        t.position = position;
        return t;
    }

    void SetUp() override
    {
        Document document = Document::makeNew();
        Topic left = topic("L", "C", {-260, 0});
        left.linkBookmarkData = QByteArray("https://example.com");
        Topic right1 = topic("R1", "C", {260, -70});
        right1.note = QStringLiteral("A note on R1");
        Topic right2 = topic("R2", "C", {260, 70});
        right2.fold = true;
        right2.children = QList<Topic>{topic("R2a", "R2", {200, 0})};
        Topic under = topic("U", "C", {0, 150});
        Topic central = topic("C", std::nullopt, {0, 0});
        central.children = QList<Topic>{left, right1, right2, under};
        Topic floating = topic("F", std::nullopt, {0, 300});
        floating.note = QStringLiteral("Floating note");
        floating.linkBookmarkData = QByteArray("https://example.org");
        document.contents->topics = QList<Topic>{central, floating};

        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
        window = std::make_unique<QWidget>();
        window->resize(1100, 800);
        view = new CanvasView(context.get(), window.get());
        view->setGeometry(0, 0, 1100, 800);
        interaction = new CanvasInteraction(view, context.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Keys go where the focus is, and only an active window has it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas->items().size() == kShownTopics; }));
        // The scene takes its size from the content a moment later.
        QTest::qWait(kSettleMs);
        view->setFocus();
    }

    void TearDown() override
    {
        window.reset();
    }

    const CanvasItem &item(const QString &identifier) const
    {
        for (const CanvasItem &item : canvas->items()) {
            if (item.proxy->identifier() == identifier)
                return item;
        }
        ADD_FAILURE() << "no item " << identifier.toStdString();
        static const CanvasItem none;
        return none;
    }

    QRectF frame(const QString &identifier) const { return item(identifier).frame.toQRectF(); }
    // A scene point in the viewport's coordinates, where the mouse goes.
    QPoint at(const QPointF &scenePoint) const { return view->mapFromScene(scenePoint); }
    QWidget *viewport() const { return view->viewport(); }

    void drag(const QPointF &from, const QPointF &to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
    }

    // What the window system sends for a double click.
    void doubleClick(const QPointF &scenePoint)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(scenePoint));
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(scenePoint));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(scenePoint));
    }

    void beginLabelEditing()
    {
        canvas->setEditing(true);
        context->setFlag(WindowContext::Flag::EditTopicLabel, true);
    }

    bool isEditingLabel() const { return context->flag(WindowContext::Flag::EditTopicLabel); }

    std::optional<double> zoom() const { return storedZoomScale(model->document()); }

    void setZoom(double zoom)
    {
        writeZoomScale(*model, zoom, QString());
        QTest::qWait(kSettleMs);
    }

    static QSet<QString> ids(std::initializer_list<const char *> names)
    {
        QSet<QString> set;
        for (const char *name : names)
            set.insert(QString::fromLatin1(name));
        return set;
    }

    // The topics shown: R2a is hidden under its folded parent.
    static constexpr int kShownTopics = 6;
    // Longer than the canvas's settling and rescaling waits.
    static constexpr int kSettleMs = 400;

    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    std::unique_ptr<QWidget> window;
    CanvasView *view = nullptr;
    CanvasInteraction *interaction = nullptr;
};

} // namespace corvantis::testing
