#pragma once

#include "canvas/state/ActionButton.h"
#include "themes/ThemeFiles.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QWidget;

namespace corvantis {

// "Save Theme...": stores the look of the window's map as a new user theme,
// then opens the theme picker; a failure is shown in an alert instead.
class SaveThemeButton : public ActionButton
{
    Q_OBJECT
public:
    // Alerts are shown over `window`.
    SaveThemeButton(WindowContext &context, QWidget *window, QObject *parent = nullptr);

    // The error of the last save.
    const std::optional<ThemeStoreError> &error() const { return m_error; }

signals:
    // After each save has completed.
    void saved();

protected:
    void perform(WindowContext &context) override;

private:
    QPointer<QWidget> m_window;
    std::optional<ThemeStoreError> m_error;
};

} // namespace corvantis
