#include "window/MenuWindowFixture.h"

#include "actions/PasteboardType.h"
#include "actions/TopicClipboard.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/LabelEditor.h"
#include "platform/widgets/FloatingPanel.h"
#include "window/PresentationHost.h"
#include "window/StickerPickerPresenter.h"
#include "panels/StickerPicker.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;

// The topics of a document as "L(L1) R": identifiers, children in brackets.
QString outline(const QList<Topic> &topics)
{
    QStringList parts;
    for (const Topic &topic : topics) {
        QString part = topic.identifier.value_or(QStringLiteral("?"));
        if (topic.children && !topic.children->isEmpty())
            part += QLatin1Char('(') + outline(*topic.children) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Every label of a document, depth first.
QStringList labels(const QList<Topic> &topics)
{
    QStringList all;
    for (const Topic &topic : topics) {
        all << topic.label.value_or(QString());
        if (topic.children)
            all << labels(*topic.children);
    }
    return all;
}

// Records the web pages the window hands to the desktop.
class PageRecorder : public QObject
{
    Q_OBJECT
public:
    PageRecorder()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~PageRecorder() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    int opened = 0;

public slots:
    void open(const QUrl &) { ++opened; }
};

class EditorKeysTest : public testing::MenuWindowFixture
{
protected:
    DocumentWindow *openEditingWindow()
    {
        DocumentWindow *window = openWindow();
        if (!window)
            return nullptr;
        // Dialogs of the window stay in the test.
        for (Flag flag : {Flag::IsImagePickerPresented, Flag::IsThemePickerPresented, Flag::IsSettingsPresented})
            window->presentationHost(flag)->setDialogMaker(
                [](WindowContext &, QWidget *parent) { return new QDialog(parent); });
        selectAndSettle(*window, {"L1"});
        return window;
    }

    static QString outlineOf(DocumentWindow &window)
    {
        return outline(*window.session()->model()->document().contents->topics);
    }
    static QStringList labelsOf(DocumentWindow &window)
    {
        return labels(*window.session()->model()->document().contents->topics);
    }

    // Closes every popover and panel, ends label editing and undoes back to
    // `steps`, leaving L1 selected and the canvas focused.
    static void reset(DocumentWindow &window, int steps)
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (Flag flag : {Flag::IsLinkEditorPresented, Flag::IsNoteEditorPresented, Flag::IsStickerPickerPresented,
                          Flag::IsSearchPresented, Flag::IsInspectorPresented, Flag::IsImagePickerPresented})
            window.context()->setFlag(flag, false);
        QTest::qWait(250);
        window.finishEditing();
        QUndoStack *stack = window.session()->model()->undoStack();
        while (stack->index() > steps)
            stack->undo();
        selectAndSettle(window, {"L1"});
        view(window)->setFocus();
        QCoreApplication::processEvents();
    }

    static LabelEditor *openLabelEditor(DocumentWindow &window)
    {
        window.actions().action(QStringLiteral("EditTopicLabelButton"))->trigger();
        QGraphicsScene *scene = view(window)->scene();
        if (!QTest::qWaitFor([scene] { return dynamic_cast<LabelEditor *>(scene->focusItem()) != nullptr; }))
            return nullptr;
        return dynamic_cast<LabelEditor *>(scene->focusItem());
    }

    static QAction *action(DocumentWindow &window, const char *name)
    {
        return window.actions().action(QString::fromLatin1(name));
    }
};

// Each text entry of the window keeps Return, Tab, Backspace, Delete and the
// arrows: no topic is added or removed and the selection stays.
TEST_F(EditorKeysTest, TextEntriesKeepTheCanvasKeys)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    const auto focusedAfter = [window](const std::function<void()> &open) -> QWidget * {
        open();
        QWidget *focus = nullptr;
        QTest::qWaitFor([&focus] {
            focus = QApplication::focusWidget();
            return qobject_cast<QLineEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus);
        });
        return focus;
    };
    const std::pair<const char *, std::function<QWidget *()>> editors[] = {
        {"link field", [&] { return focusedAfter([&] { action(*window, "LinkEditorButton")->trigger(); }); }},
        {"note editor", [&] { return focusedAfter([&] { action(*window, "NoteEditorButton")->trigger(); }); }},
        {"search field", [&] { return focusedAfter([&] { action(*window, "SearchButton")->trigger(); }); }},
        {"inspector field",
         [&] {
             return focusedAfter([&] {
                 window->context()->setFlag(Flag::IsInspectorPresented, true);
                 QTest::qWaitFor([window] { return window->inspectorPanel()->content() != nullptr; });
                 for (QLineEdit *field : window->inspectorPanel()->content()->findChildren<QLineEdit *>()) {
                     if (field->isVisible() && !field->isReadOnly()) {
                         field->setFocus();
                         break;
                     }
                 }
             });
         }},
        {"sticker search",
         [&] {
             return focusedAfter([&] {
                 action(*window, "AddStickerButton")->trigger();
                 if (auto *presenter = window->findChild<StickerPickerPresenter *>(); presenter && presenter->picker())
                     presenter->picker()->searchField()->setFocus();
             });
         }},
    };
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Delete,
                            Qt::Key_Up,     Qt::Key_Down, Qt::Key_Left,      Qt::Key_Right};
    const QString topics = outlineOf(*window);
    const int steps = window->session()->model()->undoStack()->index();
    for (const auto &[name, open] : editors) {
        for (Qt::Key key : keys) {
            const std::string what = std::string(name) + " " + QKeySequence(key).toString().toStdString();
            QWidget *editor = open();
            ASSERT_TRUE(qobject_cast<QLineEdit *>(editor) || qobject_cast<QPlainTextEdit *>(editor))
                << what << " " << (editor ? editor->metaObject()->className() : "none");
            QTest::keyClick(editor, key);
            QTest::qWait(250);
            EXPECT_EQ(outlineOf(*window), topics) << what;
            EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"L1"}) << what;
            reset(*window, steps);
        }
    }
}

// A command run from its shortcut while a label is edited keeps the typed
// text: the edit is committed first, as a step of its own.
TEST_F(EditorKeysTest, CommandsCommitTheEditedLabelFirst)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    QUndoStack *stack = window->session()->model()->undoStack();
    const int steps = stack->index();
    QList<QAction *> commands;
    for (const char *title : {"Edit", "Insert", "Arrange"}) {
        for (QAction *menu : window->menuBar()->actions()) {
            if (menu->text().remove(QLatin1Char('&')) != QLatin1String(title))
                continue;
            for (QAction *entry : menu->menu()->actions()) {
                // Undo and Redo in the editor act on its text.
                if (entry == action(*window, "Undo") || entry == action(*window, "Redo"))
                    continue;
                if (!entry->shortcut().isEmpty() && (entry->shortcut()[0].keyboardModifiers() & ~Qt::ShiftModifier))
                    commands << entry;
            }
        }
    }
    ASSERT_GE(commands.size(), 12);
    for (QAction *command : std::as_const(commands)) {
        const std::string what = command->text().toStdString();
        LabelEditor *editor = openLabelEditor(*window);
        ASSERT_TRUE(editor) << what;
        QTest::keyClicks(view(*window), QStringLiteral("Typed"));
        const QKeyCombination key = command->shortcut()[0];
        QTest::keyClick(view(*window), key.key(), key.keyboardModifiers());
        QTest::qWait(50);
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        window->finishEditing();
        EXPECT_TRUE(labelsOf(*window).filter(QStringLiteral("L1Typed")).size() == 1)
            << what << ": " << labelsOf(*window).join(QLatin1Char(',')).toStdString();
        reset(*window, steps);
    }

    // Detach from the menu: the typed label is one step, the detach the next.
    ASSERT_TRUE(openLabelEditor(*window));
    QTest::keyClicks(view(*window), QStringLiteral("Typed"));
    action(*window, "DetachTopicButton")->trigger();
    QTest::qWait(50);
    EXPECT_EQ(outlineOf(*window).count(QLatin1Char('(')), 0);
    stack->undo();
    EXPECT_EQ(outlineOf(*window), "L(L1) R");
    EXPECT_TRUE(labelsOf(*window).contains("L1Typed"));
    stack->redo();
    EXPECT_EQ(labelsOf(*window).last(), "L1Typed");
    stack->undo();
    stack->undo();
    EXPECT_TRUE(labelsOf(*window).contains("L1"));
}

// Copy, Cut and Paste from the menus go to a focused field only when it has
// something to act on; otherwise to the selected topics.
TEST_F(EditorKeysTest, ClipboardCommandsGoToTheFieldOnlyWhenItCanTakeThem)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    QClipboard *clipboard = QGuiApplication::clipboard();
    auto *field = new QLineEdit(window->centralWidget());
    field->show();
    const auto focusField = [&](const QString &text, bool selected) {
        field->setText(text);
        field->setFocus();
        if (selected)
            field->selectAll();
        else
            field->deselect();
        QCoreApplication::processEvents();
    };

    // Copy: the selected text, else the topics.
    focusField(QStringLiteral("words"), true);
    action(*window, "CopyButton")->trigger();
    EXPECT_EQ(clipboard->text(), "words");
    EXPECT_FALSE(TopicClipboard::readTopics());
    focusField(QStringLiteral("words"), false);
    action(*window, "CopyButton")->trigger();
    ASSERT_TRUE(TopicClipboard::readTopics());
    EXPECT_EQ(TopicClipboard::readTopics()->topic.label, "L1");

    // Paste: text into the field; topics alone into the selection.
    clipboard->setText(QStringLiteral("pasted"));
    focusField(QString(), false);
    action(*window, "PasteButton")->trigger();
    EXPECT_EQ(field->text(), "pasted");
    EXPECT_EQ(outlineOf(*window), "L(L1) R");
    action(*window, "CopyButton")->trigger();
    field->setFocus();
    action(*window, "CopyButton")->trigger();
    auto *topicsOnly = new QMimeData;
    const QString format = PasteboardType::format(PasteboardType::topics());
    topicsOnly->setData(format, clipboard->mimeData()->data(format));
    clipboard->setMimeData(topicsOnly);
    focusField(QStringLiteral("kept"), false);
    action(*window, "PasteButton")->trigger();
    EXPECT_EQ(field->text(), "kept");
    EXPECT_EQ(outlineOf(*window).count(QLatin1Char('(')), 2);

    // Cut: the selected text, else the topics.
    selectAndSettle(*window, {"L1"});
    focusField(QStringLiteral("cut me"), true);
    action(*window, "CutButton")->trigger();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(outlineOf(*window).contains(QStringLiteral("L1")));
    focusField(QStringLiteral("kept"), false);
    action(*window, "CutButton")->trigger();
    EXPECT_EQ(field->text(), "kept");
    EXPECT_FALSE(outlineOf(*window).contains(QStringLiteral("L1")));

    // The label editor likewise: no selected text, the topic is copied.
    selectAndSettle(*window, {"L"});
    LabelEditor *editor = openLabelEditor(*window);
    ASSERT_TRUE(editor);
    clipboard->setText(QString());
    action(*window, "CopyButton")->trigger();
    ASSERT_TRUE(TopicClipboard::readTopics());
}

// Escape ends label editing alone; the selection stays, so Tab adds a child.
// Closing a panel or popover gives the keys back to the canvas.
TEST_F(EditorKeysTest, EscapeEndsEditingAndClosedPanelsReturnTheFocus)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(openLabelEditor(*window));
    QTest::keyClicks(view(*window), QStringLiteral("!"));
    QTest::keyClick(view(*window), Qt::Key_Escape);
    EXPECT_FALSE(window->context()->flag(Flag::EditTopicLabel));
    EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"L1"});
    EXPECT_TRUE(labelsOf(*window).contains("L1!"));
    QCoreApplication::processEvents();
    QTest::keyClick(view(*window), Qt::Key_Tab);
    EXPECT_TRUE(outlineOf(*window).startsWith("L(L1(")) << outlineOf(*window).toStdString();
    reset(*window, 0);

    // Each panel closed with its toolbar button, each popover with Escape.
    const std::pair<const char *, std::function<void()>> closings[] = {
        {"inspector",
         [&] {
             window->context()->setFlag(Flag::IsInspectorPresented, true);
             QTest::qWaitFor([window] { return window->inspectorPanel()->content() != nullptr; });
             window->inspectorPanel()->content()->findChild<QLineEdit *>()->setFocus();
             action(*window, "InspectorButton")->trigger();
         }},
        {"search",
         [&] {
             action(*window, "SearchButton")->trigger();
             QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; });
             action(*window, "SearchButton")->trigger();
         }},
        {"link",
         [&] {
             action(*window, "LinkEditorButton")->trigger();
             QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
    };
    // Panels slide out, as they do for the user.
    Animations::setEnabled(true);
    for (const auto &[name, close] : closings) {
        close();
        QTest::qWait(600);
        // The window's own focus: a closed popup leaves the offscreen
        // window inactive, which the desktop activates again.
        EXPECT_EQ(window->focusWidget(), view(*window)) << name;
        if (QWidget *focus = window->focusWidget())
            QTest::keyClick(focus, Qt::Key_Left);
        EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"L"}) << name;
        reset(*window, 0);
    }
    Animations::setEnabled(false);
}

// The keys desktop users expect run their commands once, and none of the
// unmodified ones inside a text field.
TEST_F(EditorKeysTest, DesktopKeys)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    CanvasView *canvas = view(*window);

    // Ctrl+F shows search and focuses its field, again when it shows;
    // Escape in the field closes it.
    QTest::keyClick(canvas, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(window->context()->flag(Flag::IsSearchPresented));
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }));
    QWidget *searchField = QApplication::focusWidget();
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(window->context()->flag(Flag::IsSearchPresented));
    EXPECT_TRUE(QTest::qWaitFor([searchField] { return QApplication::focusWidget() == searchField; }));
    QTest::keyClick(searchField, Qt::Key_Escape);
    EXPECT_FALSE(window->context()->flag(Flag::IsSearchPresented));
    reset(*window, 0);

    // Ctrl+= zooms in as Ctrl++ does, one step.
    QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoomOf(*window), 1.25);
    reset(*window, 0);

    // F2 opens the label editor; in the editor and in a field it does nothing.
    QTest::keyClick(canvas, Qt::Key_F2);
    EXPECT_TRUE(window->context()->flag(Flag::EditTopicLabel));
    ASSERT_TRUE(QTest::qWaitFor([canvas] { return dynamic_cast<LabelEditor *>(canvas->scene()->focusItem()); }));
    QTest::keyClick(canvas, Qt::Key_F2);
    EXPECT_TRUE(window->context()->flag(Flag::EditTopicLabel));
    reset(*window, 0);
    auto *field = new QLineEdit(window->centralWidget());
    field->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_FALSE(window->context()->flag(Flag::EditTopicLabel));

    // F1 opens the help page once.
    PageRecorder pages;
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_F1);
    EXPECT_EQ(pages.opened, 1);

    // Every new key stands in the menus beside the old one.
    EXPECT_TRUE(action(*window, "ZoomInButton")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    EXPECT_TRUE(action(*window, "EditTopicLabelButton")->shortcuts().contains(QKeySequence(Qt::Key_F2)));
    EXPECT_TRUE(action(*window, "EditTopicLabelButton")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
}

// Shift and Ctrl clicks toggle a topic in the selection; a Shift or Ctrl
// band adds to it; a plain click still selects one.
TEST_F(EditorKeysTest, ModifiedClicksAndBandsExtendTheSelection)
{
    DocumentWindow *window = openEditingWindow();
    ASSERT_TRUE(window);
    CanvasView *canvas = view(*window);
    QWidget *viewport = canvas->viewport();
    const auto centreOf = [&](const QString &identifier) {
        for (const CanvasItem &item : window->canvas()->items()) {
            if (item.proxy->identifier() == identifier) {
                const QRectF frame(item.frame.origin.x, item.frame.origin.y, item.frame.size.width,
                                   item.frame.size.height);
                return canvas->mapFromScene(frame.center());
            }
        }
        return QPoint();
    };
    window->actions().action(QStringLiteral("ZoomToFitContentButton"))->trigger();
    QTest::qWait(400);
    const auto click = [&](const QString &identifier, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers, centreOf(identifier));
        QTest::qWait(50);
        return window->canvas()->selection();
    };
    EXPECT_EQ(click("R", Qt::ShiftModifier), (QSet<QString>{"L1", "R"}));
    EXPECT_EQ(click("L", Qt::ControlModifier), (QSet<QString>{"L", "L1", "R"}));
    EXPECT_EQ(click("L1", Qt::ShiftModifier), (QSet<QString>{"L", "R"}));
    EXPECT_EQ(click("L1", Qt::NoModifier), QSet<QString>{"L1"});

    // A band around R with Ctrl held adds it.
    const QPoint l1 = centreOf("R");
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, l1 + QPoint(-80, -60));
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(l1 + QPoint(-80 + 40 * step, -60 + 30 * step)),
                         viewport->mapToGlobal(QPointF(l1 + QPoint(-80 + 40 * step, -60 + 30 * step))),
                         Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier, l1 + QPoint(80, 60));
    EXPECT_EQ(window->canvas()->selection(), (QSet<QString>{"L1", "R"}));
}

} // namespace
} // namespace corvantis

#include "EditorKeysTest.moc"
