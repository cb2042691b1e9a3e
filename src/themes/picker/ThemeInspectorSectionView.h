#pragma once

#include "inspector/controls/InspectorSectionView.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace corvantis {

class ImportThemeButton;
class SaveThemeButton;
class ThemePreviewView;
class WindowContext;

// The document's theme in the inspector: its preview (a placeholder when the
// theme has no name, none without a theme) above "Change Theme", which opens
// or closes the theme picker. Follows the document as it changes.
class ThemeInspectorView : public QWidget
{
    Q_OBJECT
public:
    explicit ThemeInspectorView(WindowContext &context, QWidget *parent = nullptr);

    ThemePreviewView *preview() const { return m_preview; }
    QPushButton *changeThemeButton() const { return m_changeTheme; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void update();

    QPointer<WindowContext> m_context;
    ThemePreviewView *m_preview;
    QPushButton *m_changeTheme;
};

// The theme section of the inspector's Document tab: titled after the
// document's theme, with a menu of "Import Theme..." and "Save Theme...".
class ThemeInspectorSectionView : public InspectorSectionView
{
    Q_OBJECT
public:
    explicit ThemeInspectorSectionView(WindowContext &context, QWidget *parent = nullptr);

    QToolButton *menuButton() const { return m_menuButton; }
    ThemeInspectorView *content() const { return m_themeView; }
    ImportThemeButton *importButton() const { return m_import; }
    SaveThemeButton *saveButton() const { return m_save; }

private:
    void updateTitle();

    QPointer<WindowContext> m_context;
    QToolButton *m_menuButton;
    ThemeInspectorView *m_themeView;
    ImportThemeButton *m_import;
    SaveThemeButton *m_save;
};

} // namespace corvantis
