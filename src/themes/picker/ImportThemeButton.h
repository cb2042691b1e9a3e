#pragma once

#include "canvas/state/ActionButton.h"
#include "themes/picker/ThemeImporter.h"

#include <QPointer>
#include <QWidget>

class QWidget;

namespace corvantis {

// "Import Theme...": asks for a theme file and adds it to the user's themes.
// Nothing is shown on success (the theme is in the picker's list); a refusal
// is shown in an alert naming the file and the reason.
class ImportThemeButton : public ActionButton
{
    Q_OBJECT
public:
    ImportThemeButton(WindowContext &context, QWidget *window, QObject *parent = nullptr);

    // Tests put a chooser of their own in place of the file dialog.
    void setFileChooser(ThemeImporter::FileChooser chooser) { m_chooser = std::move(chooser); }
    ThemeImporter *importer() const { return m_importer; }

protected:
    void perform(WindowContext &context) override;

private:
    QPointer<QWidget> m_window;
    ThemeImporter::FileChooser m_chooser = &ThemeImporter::chooseThemeFile;
    ThemeImporter *m_importer;
};

} // namespace corvantis
