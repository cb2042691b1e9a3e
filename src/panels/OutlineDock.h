#pragma once

#include <QDockWidget>
#include <QPointer>

class QMainWindow;
#include <QTreeView>

namespace corvantis {

class OutlineModel;
class WindowContext;

// The outline of a document window, docked at the window's leading side
// while the window's outline flag is set; closing the dock clears the flag.
// The tree and its model are made each time the dock is shown.
class OutlineDock : public QDockWidget
{
    Q_OBJECT
public:
    OutlineDock(WindowContext &context, QWidget *parent = nullptr);

    // Null while hidden.
    QTreeView *tree() const { return m_tree; }
    OutlineModel *model() const;

    // Makes the dock and places it at the window's leading side.
    static OutlineDock *attach(QMainWindow &window, WindowContext &context);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setPresented(bool presented);

    QPointer<WindowContext> m_context;
    QPointer<QTreeView> m_tree;
};

} // namespace corvantis
