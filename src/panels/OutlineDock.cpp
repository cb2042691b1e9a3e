/*
 * Shows the outline while the window's flag is set. Showing builds a tree that owns its delegate
 * and model, and hiding deletes all three together, so no hidden model follows the document. When
 * the user closes the dock, the flag is cleared and its change signal brings control back to
 * setPresented for the teardown.
 */
#include "panels/OutlineDock.h"

#include "canvas/state/WindowContext.h"
#include "panels/OutlineDelegate.h"
#include "panels/OutlineModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeView>

namespace corvantis {

OutlineDock::OutlineDock(WindowContext &context, QWidget *parent) : QDockWidget(parent), m_context(&context)
{
    //: Window: Title of the outline of the mind map.
    setWindowTitle(QCoreApplication::translate("OutlineView", "Outline"));
    // QMainWindow's saveState and restoreState recognise a dock by its object name.
    setObjectName(QStringLiteral("OutlineDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    connect(&context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag, bool value) {
        if (flag == WindowContext::Flag::IsOutlinePresented)
            setPresented(value);
    });
    // The signal reports later changes only, so the flag's present value is applied here.
    setPresented(context.flag(WindowContext::Flag::IsOutlinePresented));
}

OutlineDock *OutlineDock::attach(QMainWindow &window, WindowContext &context)
{
    auto *dock = new OutlineDock(context, &window);
    window.addDockWidget(window.layoutDirection() == Qt::RightToLeft ? Qt::RightDockWidgetArea
                                                                     : Qt::LeftDockWidgetArea,
                         dock);
    return dock;
}

OutlineModel *OutlineDock::model() const
{
    return m_tree ? qobject_cast<OutlineModel *>(m_tree->model()) : nullptr;
}

void OutlineDock::setPresented(bool presented)
{
    // An existing tree is kept when the call repeats, and a context already destroyed reads as
    // null.
    if (presented && !m_tree && m_context) {
        auto *tree = new QTreeView(this);
        tree->setHeaderHidden(true);
        tree->setWordWrap(true);
        // Wrapped labels take different numbers of lines, so rows cannot share one height.
        tree->setUniformRowHeights(false);
        tree->setIconSize(QSize(OutlineModel::kImageSide, OutlineModel::kImageSide));
        tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::SelectedClicked);
        tree->setItemDelegate(new OutlineDelegate(tree));
        tree->setModel(new OutlineModel(m_context->documentModel(), tree));
        // The single column follows the width of the view, which gives the labels a width to wrap
        // at.
        tree->header()->setSectionResizeMode(QHeaderView::Stretch);
        setWidget(tree);
        m_tree = tree;
    } else if (!presented && m_tree) {
        setWidget(nullptr);
        // The QPointer turns null by itself here, which lets the next showing build a new tree.
        delete m_tree;
    }
    setVisible(presented);
}

void OutlineDock::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (m_context)
        m_context->setFlag(WindowContext::Flag::IsOutlinePresented, false);
}

} // namespace corvantis
