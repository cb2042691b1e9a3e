#pragma once

#include "canvas/state/WindowContext.h"

#include <QPointer>
#include <QShortcut>
#include <QToolButton>

#include <functional>

namespace corvantis {

// The round close button of sheets and panels. It clears the flag that
// presents its sheet or panel, or, given no flag, closes the window it sits
// in. Escape presses it while the focus is anywhere in the widget it was
// placed in (its parent), so that two open panels do not fight over the key.
class DismissButton : public QToolButton
{
    Q_OBJECT
public:
    // Closes the enclosing window.
    explicit DismissButton(QWidget *parent = nullptr);
    // Inverts the context's flag.
    DismissButton(WindowContext &context, WindowContext::Flag flag, QWidget *parent = nullptr);
    // Runs `dismiss`.
    DismissButton(std::function<void()> dismiss, QWidget *parent = nullptr);

    ~DismissButton() override;

    QShortcut *escapeShortcut() const { return m_shortcut; }

    void performDismiss();

protected:
    bool event(QEvent *event) override;

private:
    void attachShortcut();

    std::function<void()> m_dismiss;
    QPointer<QShortcut> m_shortcut;
};

} // namespace corvantis
