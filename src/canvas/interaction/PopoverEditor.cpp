#include "canvas/interaction/PopoverEditor.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace corvantis {

namespace {
constexpr int kSidePadding = 12;
constexpr int kBottomPadding = 10;
// The keyboard comes up only after the popover has settled.
constexpr int kFocusDelayMs = 500;
} // namespace

PopoverEditor::PopoverEditor(QPushButton *deleteButton, QPushButton *doneButton, QWidget *parent)
    : QWidget(parent), m_deleteButton(deleteButton), m_doneButton(doneButton)
{
    m_deleteButton->setParent(this);
    m_doneButton->setParent(this);
    // A destructive action: drawn in red.
    QPalette deletePalette = m_deleteButton->palette();
    deletePalette.setColor(QPalette::ButtonText, QColor(0xE0, 0x30, 0x30));
    m_deleteButton->setPalette(deletePalette);
    m_deleteButton->setFlat(true);
    m_doneButton->setFlat(true);
    m_doneButton->setDefault(true);
    connect(m_doneButton, &QPushButton::clicked, this, &PopoverEditor::dismiss);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(kSidePadding, 0, kSidePadding, kBottomPadding);
    row->addWidget(m_deleteButton);
    row->addStretch();
    row->addWidget(m_doneButton);
    m_buttonRow = row;
}

QLayout *PopoverEditor::takeButtonRow()
{
    return std::exchange(m_buttonRow, nullptr);
}

void PopoverEditor::dismiss()
{
    window()->close();
}

void PopoverEditor::finish()
{
    if (!m_shown || m_written)
        return;
    m_written = true;
    writeBack();
}

void PopoverEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The editor holds the focus itself until the field takes it, so that
    // the window does not hand it to the field at once.
    setFocus(Qt::OtherFocusReason);
    if (m_focusField)
        QTimer::singleShot(kFocusDelayMs, m_focusField, [field = m_focusField] { field->setFocus(Qt::OtherFocusReason); });
}

void PopoverEditor::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    finish();
}

} // namespace corvantis
