#pragma once

#include "canvas/state/ActionButton.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

// An "Export To" entry: shows or hides one of the window's exporters by
// flipping its flag. Disabled without a document, for a document whose
// topic list is present and empty, and while its own exporter is shown;
// judged again on every change of the document or of the window's flags.
// A document without contents or topic list exports an empty outline.
class ExportFlagButton : public ActionButton
{
    Q_OBJECT
public:
    WindowContext::Flag flag() const { return m_flag; }

protected:
    ExportFlagButton(WindowContext &context, WindowContext::Flag flag, const QString &title, QObject *parent);

    void perform(WindowContext &context) override;

private:
    void updateDisabled();

    WindowContext::Flag m_flag;
};

} // namespace corvantis
