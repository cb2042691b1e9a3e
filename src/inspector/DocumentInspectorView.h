#pragma once

#include <QWidget>

namespace corvantis {

class WindowContext;

// The Document tab: the theme section above the background colour's.
class DocumentInspectorView : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentInspectorView(WindowContext &context, QWidget *parent = nullptr);
};

} // namespace corvantis
