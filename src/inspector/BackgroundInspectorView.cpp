/*
 * Keeps a colour picker and the theme's background colour in step in both directions. A change of
 * the document runs followDocument, which updates the picker; an edit in the picker runs choose,
 * which hands a changed copy of the document back to the model. Colours are rounded to colour-text
 * precision on reading and on writing, so that both sides compare alike.
 */
#include "inspector/BackgroundInspectorView.h"

#include "document/DocumentModel.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorPickerView.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace corvantis {

BackgroundInspectorView::BackgroundInspectorView(DocumentModel *model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picker = new ColorPickerView(this);
    layout->addWidget(m_picker);
    connect(m_picker, &ColorPickerView::selectionEdited, this, &BackgroundInspectorView::choose);
    if (m_model)
        connect(m_model, &DocumentModel::documentChanged, this, &BackgroundInspectorView::followDocument);
    // No change has been signalled yet, so the first state is fetched directly.
    followDocument();
}

std::optional<QColor> BackgroundInspectorView::documentColor() const
{
    if (!m_model || !m_model->document().theme || !m_model->document().theme->backgroundColor)
        return std::nullopt;
    return atColorTextPrecision(*m_model->document().theme->backgroundColor);
}

void BackgroundInspectorView::followDocument()
{
    setEnabled(m_model && m_model->document().theme.has_value());
    const std::optional<QColor> color = documentColor();
    // When the change came from the picker's own edit the colours already match, and the picker is
    // not set again.
    if (!sameColorText(color, m_picker->selection()))
        m_picker->setSelection(color);
}

void BackgroundInspectorView::choose(const std::optional<QColor> &color, quint64 gesture)
{
    if (!color || !m_model || !m_model->document().theme || sameColorText(color, documentColor())) {
        // Nothing is written: the control shows the document's colour again.
        m_picker->setSelection(documentColor());
        return;
    }
    Document document = m_model->document();
    // The theme was checked above, so the copy has one to write to. Edits of one gesture carry the
    // same merge key.
    document.theme->backgroundColor = atColorTextPrecision(*color);
    //: Undo: Name of the background colour change.
    m_model->setDocument(document, QCoreApplication::translate("BackgroundInspectorView", "Background"),
                         fieldMergeKey(QStringLiteral("backgroundColor"), gesture));
}

} // namespace corvantis
