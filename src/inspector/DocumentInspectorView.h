#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace corvantis {

class WindowContext;

// The Document tab: the sections that edit the document as a whole, the
// background colour's section last.
class DocumentInspectorView : public QWidget
{
    Q_OBJECT
public:
    // Makes a section shown above the background section (the theme
    // section); the parent is the tab.
    using SectionFactory = std::function<QWidget *(WindowContext &context, QWidget *parent)>;
    // Every tab made afterwards shows these sections first, in this order.
    static void setLeadingSections(QList<SectionFactory> factories);

    explicit DocumentInspectorView(WindowContext &context, QWidget *parent = nullptr);
};

} // namespace corvantis
