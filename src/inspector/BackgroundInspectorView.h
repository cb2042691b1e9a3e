#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace corvantis {

class ColorPickerView;
class DocumentModel;

// The background colour of the document's theme: shown as the document holds
// it (following every change of the document), and written when the user
// chooses another colour. Without a theme there is nowhere to store it, so
// the control is disabled.
class BackgroundInspectorView : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundInspectorView(DocumentModel *model, QWidget *parent = nullptr);

    ColorPickerView *picker() const { return m_picker; }
    void choose(const std::optional<QColor> &color, quint64 gesture);

private:
    std::optional<QColor> documentColor() const;
    void followDocument();

    QPointer<DocumentModel> m_model;
    ColorPickerView *m_picker;
};

} // namespace corvantis
