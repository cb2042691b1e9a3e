#pragma once

#include <QWidget>

class QAbstractButton;
class QScrollArea;

namespace corvantis {

// One page of the settings window: a bar with the back control (on pages
// below the root), the page's title and the close control, above the page's
// content, which scrolls.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of the content.
    SettingsPage(const QString &title, QWidget *content, bool hasBack, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QWidget *content() const { return m_content; }
    // Null on the root page.
    QAbstractButton *backButton() const { return m_back; }
    QAbstractButton *closeButton() const { return m_close; }

signals:
    void backRequested();
    void closeRequested();

private:
    QString m_title;
    QWidget *m_content;
    QAbstractButton *m_back = nullptr;
    QAbstractButton *m_close;
};

} // namespace corvantis
