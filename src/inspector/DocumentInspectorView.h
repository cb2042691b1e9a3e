#pragma once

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
    // Every tab made afterwards shows the section, in the order added.
    static void addLeadingSection(SectionFactory factory);

    explicit DocumentInspectorView(WindowContext &context, QWidget *parent = nullptr);
};

} // namespace corvantis
