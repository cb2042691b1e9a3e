#include "canvas/interaction/NoteEditor.h"

#include "platform/widgets/Icons.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace corvantis {

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 160;
} // namespace

NoteEditor::NoteEditor(TopicBinding topic, QWidget *parent)
    : PopoverEditor(
        //: Button: Action to delete the note of the selected topic and dismiss the note editor.
        new QPushButton(icon(QStringLiteral("trash")), QCoreApplication::translate("NoteEditor", "Delete")),
        //: Button: Action to save the note of the selected topic and dismiss the note editor.
        new QPushButton(QCoreApplication::translate("NoteEditor", "Done")), parent),
      m_topic(std::move(topic)), m_textEdit(new QPlainTextEdit(this))
{
    if (const std::optional<Topic> value = m_topic.get(); value && value->note)
        m_textEdit->setPlainText(*value->note);
    m_textEdit->moveCursor(QTextCursor::End);
    m_textEdit->setFrameShape(QFrame::NoFrame);
    setFocusField(m_textEdit);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    // Return makes a new line in the note; the default action takes Ctrl+Return.
    auto *doneShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(doneShortcut, &QShortcut::activated, this, &NoteEditor::dismiss);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textEdit, 1);
    layout->addWidget(divider);
    layout->addItem(takeButtonRow());
    resize(kWidth, kHeight);
    setFixedHeight(kHeight);

    auto updateDelete = [this] { deleteButton()->setEnabled(!m_textEdit->document()->isEmpty()); };
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, updateDelete);
    updateDelete();
    connect(deleteButton(), &QPushButton::clicked, this, &NoteEditor::deleteNote);
}

NoteEditor::~NoteEditor()
{
    finish();
}

QSize NoteEditor::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

void NoteEditor::deleteNote()
{
    m_textEdit->clear();
    dismiss();
}

void NoteEditor::writeBack()
{
    std::optional<Topic> topic = m_topic.get();
    if (!topic)
        return;
    const QString text = m_textEdit->toPlainText();
    if (topic->note == text)
        return;
    topic->note = text;
    m_topic.set(*topic);
}

} // namespace corvantis
