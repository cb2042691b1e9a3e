#include "canvas/view/LabelEditor.h"

#include "model/ColorText.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace corvantis {

namespace {

constexpr double kCaretWidth = 1.5;

} // namespace

QColor editorTint(const QColor &fillColor) { return isLight(fillColor) ? QColor(Qt::black) : QColor(Qt::white); }

LabelEditor::LabelEditor(const QString &text, QGraphicsItem *parent) : QGraphicsTextItem(parent)
{
    document()->setDocumentMargin(0);
    document()->setUndoRedoEnabled(true);
    setPlainText(text);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setAcceptDrops(false);
    // The editor draws its own insertion point, in the tint.
    document()->documentLayout()->setProperty("cursorWidth", 0);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_replacing)
            emit textEdited(toPlainText());
    });
}

void LabelEditor::setLabelStyle(const TopicLabelStyle &style, const QColor &tint)
{
    if (font() != style.font)
        setFont(style.font);
    document()->setDefaultTextOption(style.textOption());
    setDefaultTextColor(style.color);
    m_borderColor = style.color;
    m_tint = tint;
    update();
}

void LabelEditor::place(const QRectF &labelFrame, const QRectF &textRect)
{
    prepareGeometryChange();
    setPos(textRect.topLeft());
    setTextWidth(textRect.width());
    m_labelFrame = labelFrame.translated(-textRect.topLeft());
}

void LabelEditor::replaceText(const QString &text)
{
    if (text == toPlainText())
        return;
    m_replacing = true;
    setPlainText(text);
    m_replacing = false;
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

QRectF LabelEditor::borderRect() const { return m_labelFrame.adjusted(0.5, 0.5, -0.5, -0.5); }

QRectF LabelEditor::caretRect() const
{
    QRectF caret = textCaretRect();
    if (toPlainText().isEmpty() && !m_labelFrame.isEmpty()) {
        // An empty label has no text lines to follow: the caret stands in
        // the middle of the label's frame, no taller than it.
        caret.setHeight(std::min(caret.height(), m_labelFrame.height()));
        caret.moveCenter(QPointF(caret.center().x(), m_labelFrame.center().y()));
    }
    return caret;
}

QRectF LabelEditor::textCaretRect() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout *layout = block.layout();
    if (!layout)
        return {};
    const int position = cursor.position() - block.position();
    const QTextLine line = layout->lineForTextPosition(position);
    const QPointF origin = document()->documentLayout()->blockBoundingRect(block).topLeft();
    if (!line.isValid()) {
        // An empty block has no line yet: the caret stands where text would.
        const double height = QFontMetricsF(font()).height();
        return QRectF(origin, QSizeF(kCaretWidth, height));
    }
    const double x = line.cursorToX(position);
    return QRectF(origin.x() + x - kCaretWidth / 2, origin.y() + line.y(), kCaretWidth, line.height());
}

QRectF LabelEditor::boundingRect() const
{
    return QGraphicsTextItem::boundingRect().united(m_labelFrame).united(caretRect()).adjusted(-1, -1, 1, 1);
}

void LabelEditor::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The editor has a frame of its own in place of the dashed focus outline.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plain, widget);
    painter->save();
    if (hasFocus() && !textCursor().hasSelection())
        painter->fillRect(caretRect(), m_tint);
    QPen border(m_borderColor, 1);
    border.setCapStyle(Qt::FlatCap);
    border.setJoinStyle(Qt::MiterJoin);
    border.setMiterLimit(10);
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(borderRect());
    painter->restore();
}

void LabelEditor::keyPressEvent(QKeyEvent *event)
{
    // A label holds plain text: what is pasted keeps its words, not its look.
    if (event->matches(QKeySequence::Paste)) {
        QTextCursor cursor = textCursor();
        cursor.insertText(QGuiApplication::clipboard()->text());
        setTextCursor(cursor);
        event->accept();
        return;
    }
    QGraphicsTextItem::keyPressEvent(event);
    update();
}

// The insertion point is drawn here, so every event that may move it or
// show and hide it repaints the editor.
// The keys an editor of text answers itself: the menus bind Return, Tab and
// Ctrl+A to topic commands, which must not run while a label is typed.
static bool isEditingKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    default:
        return key.matches(QKeySequence::SelectAll);
    }
}

// The keys with Ctrl, Alt or Meta that edit text: the editor keeps them.
// Every other such key is a command's (Ctrl+D detaches, Ctrl+Alt+= fits the
// box), which ends the editing and runs.
static bool isTextCommandKey(const QKeyEvent &key)
{
    using Key = QKeySequence::StandardKey;
    for (Key standard : {Key::Undo, Key::Redo, Key::Cut, Key::Copy, Key::Paste, Key::SelectAll,
                         Key::MoveToNextWord, Key::MoveToPreviousWord, Key::SelectNextWord,
                         Key::SelectPreviousWord, Key::MoveToStartOfDocument, Key::MoveToEndOfDocument,
                         Key::SelectStartOfDocument, Key::SelectEndOfDocument, Key::MoveToStartOfLine,
                         Key::MoveToEndOfLine, Key::SelectStartOfLine, Key::SelectEndOfLine,
                         Key::DeleteStartOfWord, Key::DeleteEndOfWord}) {
        if (key.matches(standard))
            return true;
    }
    return false;
}

bool LabelEditor::sceneEvent(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isEditingKey(key)) {
            event->accept();
            return true;
        }
        const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if ((key.modifiers() & commandModifiers) && !isTextCommandKey(key)) {
            event->ignore();
            return true;
        }
    }
    const bool handled = QGraphicsTextItem::sceneEvent(event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::InputMethod:
        update();
        break;
    default:
        break;
    }
    return handled;
}

} // namespace corvantis
