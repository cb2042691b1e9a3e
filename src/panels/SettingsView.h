#pragma once

#include "canvas/state/WindowContext.h"
#include "platform/BundleInfo.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QStackedWidget;

namespace corvantis {

class Preferences;
class SettingsPage;
class SettingsRow;


// "<name> <version> (<build>)", verbatim: missing parts stay empty, the
// spaces and parentheses remain.
QString settingsVersionLine(const BundleInfo &info = BundleInfo::main());

// The settings window: a list of three groups ("Default Theme",
// "Appearance" | the review page | "What's New", the support page, "About")
// over the version line and the icons' credit, whose rows lead to pages with
// a back control. The close control of every page, and Escape, close the
// whole window.
class SettingsView : public QDialog
{
    Q_OBJECT
public:
    // `context` is the window whose settings flag presents the dialog (none in tests).
    SettingsView(Preferences &preferences, WindowContext *context, QWidget *parent = nullptr,
                 const BundleInfo &info = BundleInfo::main());

    // The root list's rows, top to bottom.
    QList<SettingsRow *> rows() const { return m_rows; }
    QLabel *versionLine() const { return m_versionLine; }
    // The page shown now (the root page first).
    SettingsPage *currentPage() const;
    int depth() const;

    // Shows a page over the current one; its back control returns.
    void push(const QString &title, QWidget *content, bool contentHasBar = false);
    // Back to the page below; the page left is discarded.
    void pop();

private:
    SettingsPage *addPage(const QString &title, QWidget *content, bool hasBack, bool contentHasBar);
    QWidget *makeRoot(const BundleInfo &info);
    SettingsRow *addNavigationRow(const QString &title, const QString &symbolName,
                                  std::function<void()> open);

    Preferences &m_preferences;
    QPointer<WindowContext> m_context;
    QStackedWidget *m_stack;
    QList<SettingsRow *> m_rows;
    QLabel *m_versionLine = nullptr;
};

} // namespace corvantis
