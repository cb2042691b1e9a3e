#pragma once

#include "model/Theme.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace corvantis {

class ThemePickerModel;
class ThemePreviewView;

// One tile of the theme picker: the theme's preview above its name. A click
// selects the theme, a double click runs the choose action; a double click on
// the name of a user theme renames it in place (on a built-in one it only
// selects). Each Return in the rename field hands the text over as a commit.
class ThemePickerItemView : public QWidget
{
    Q_OBJECT
public:
    ThemePickerItemView(const Theme &theme, ThemePickerModel &model, std::function<void()> doubleAction,
                        QWidget *parent = nullptr);

    const Theme &theme() const { return m_theme; }
    bool isSelected() const;
    bool isEditing() const;
    bool isBuiltIn() const;

    ThemePreviewView *preview() const { return m_preview; }
    QLabel *nameLabel() const { return m_name; }
    QLineEdit *renameField() const { return m_field; }

signals:
    // The user committed a new name for the theme.
    void renameCommitted(const QString &identifier, const QString &text);
    // The tile's menu asked for the theme's deletion.
    void deletionRequested(const QString &identifier);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select();
    void showName();
    void updateLook();
    void editationChanged();

    Theme m_theme;
    QPointer<ThemePickerModel> m_model;
    std::function<void()> m_doubleAction;
    ThemePreviewView *m_preview;
    QLabel *m_name;
    QLineEdit *m_field;
    QStackedLayout *m_nameStack;
};

} // namespace corvantis
