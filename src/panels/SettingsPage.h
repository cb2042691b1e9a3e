#pragma once

#include <QWidget>

class QAbstractButton;
class QScrollArea;

namespace corvantis {

class DismissButton;

// One page of the settings window: a bar with the back control (on pages
// below the root), the page's title and the close control, above the page's
// content, which scrolls.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    enum class Bar {
        // The back control (below the root), the title and the close control.
        full,
        // Only the back control: the content shows its own title and close control.
        backOnly,
    };

    // Takes ownership of the content.
    SettingsPage(const QString &title, QWidget *content, bool hasBack, Bar bar = Bar::full,
                 QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QWidget *content() const { return m_content; }
    // Null on the root page.
    QAbstractButton *backButton() const { return m_back; }
    // Null when the content brings its own.
    DismissButton *closeButton() const { return m_close; }

signals:
    void backRequested();
    void closeRequested();

private:
    QString m_title;
    QWidget *m_content;
    QAbstractButton *m_back = nullptr;
    DismissButton *m_close = nullptr;
};

} // namespace corvantis
