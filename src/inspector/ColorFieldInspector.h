#pragma once

#include "inspector/FieldInspector.h"
#include "model/Topic.h"

#include <QColor>

#include <functional>
#include <optional>

namespace corvantis {

class ColorPickerView;

// A colour row: the label and a colour picker. Colours are read at colour-text
// precision. A chosen colour is written into every topic that holds the
// field's record; what "no colour" (invalid hexadecimal text) does depends on
// the field.
class ColorFieldInspector : public FieldInspector
{
    Q_OBJECT
public:
    enum class NoColor {
        // Nothing is written; the row shows the common colour again.
        ignored,
        // Removes the field from every topic, when they shared a colour.
        clearsField,
    };
    using Read = std::function<std::optional<QColor>(const Topic &)>;
    using Write = std::function<void(Topic &, const std::optional<QColor> &)>;

    ColorFieldInspector(const QString &field, const QString &label, const QString &help, Read read, Write write,
                        NoColor noColor, QWidget *parent = nullptr);

    ColorPickerView *picker() const { return m_picker; }
    // What the picker does when the user chooses, public for tests.
    void choose(const std::optional<QColor> &color, quint64 gesture);

protected:
    void refresh() override;

private:
    std::optional<QColor> read(const Topic &topic) const;

    QString m_label;
    Read m_read;
    Write m_write;
    NoColor m_noColor;
    ColorPickerView *m_picker;
};

} // namespace corvantis
