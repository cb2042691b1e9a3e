#pragma once

#include <QList>
#include <QWidget>

class QAction;

namespace corvantis {

// The row of topic commands at the bottom of a document window: each
// command as an icon-only button, with flexible space between them. A null
// action (a command the window does not have) is left out.
class ActionBar : public QWidget
{
    Q_OBJECT
public:
    ActionBar(const QList<QAction *> &actions, QWidget *parent = nullptr);
};

} // namespace corvantis
