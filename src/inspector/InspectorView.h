#pragma once

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QScrollArea;

namespace corvantis {

class WindowContext;

// The inspector panel: a choice of the Style and Document tabs, bound to the
// window's selected tab index, over a scrolling page. An index other than 0
// or 1 checks neither tab and shows an empty page.
class InspectorView : public QWidget
{
    Q_OBJECT
public:
    explicit InspectorView(WindowContext &context, QWidget *parent = nullptr);

    QButtonGroup *tabs() const { return m_tabs; }
    // The page of the selected tab (null for an index outside the tabs).
    QWidget *page() const;

private:
    void showTab(int index);

    QPointer<WindowContext> m_context;
    QButtonGroup *m_tabs;
    QScrollArea *m_scrollArea;
};

} // namespace corvantis
