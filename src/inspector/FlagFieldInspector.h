#pragma once

#include "inspector/FieldInspector.h"
#include "model/Topic.h"

#include <functional>
#include <optional>

class QCheckBox;

namespace corvantis {

// An on/off row: the label and a switch, on only while every topic has the
// flag on (a mixed selection shows off). A switch writes its new state into
// every topic.
class FlagFieldInspector : public FieldInspector
{
    Q_OBJECT
public:
    using Read = std::function<std::optional<bool>(const Topic &)>;
    using Write = std::function<void(Topic &, bool, const CanvasItem &)>;

    FlagFieldInspector(const QString &field, const QString &label, const QString &help, Read read, Write write,
                       QWidget *parent = nullptr);

    QCheckBox *toggle() const { return m_toggle; }
    void choose(bool on);

protected:
    void refresh() override;

private:
    QString m_label;
    Read m_read;
    Write m_write;
    QCheckBox *m_toggle;
};

} // namespace corvantis
