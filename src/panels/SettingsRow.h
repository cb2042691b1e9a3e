#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QList>

class QAction;

namespace corvantis {

// One row of a settings list: an icon and the title at the leading edge and,
// at the trailing edge, a disclosure chevron for a row that leads to a page
// or a check mark while a choice row is checked.
class SettingsRow : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Accessory { none, disclosure, checkmark };

    SettingsRow(const QString &title, const QIcon &icon, Accessory accessory, QWidget *parent = nullptr);
    // A row that shows the action's text, icon and enabled state, and
    // triggers it when pressed.
    SettingsRow(QAction *action, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Accessory m_accessory;
    bool m_hovered = false;
};

// The rows in one rounded group, with an optional text under it.
QWidget *makeSettingsSection(const QList<SettingsRow *> &rows, const QString &footer, QWidget *parent);

} // namespace corvantis
