/*
 * Lays out one icon button per non-null action, with a stretch between neighbours and none at the
 * ends.
 */
#include "window/ActionBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace corvantis {

namespace {

constexpr int kIconSize = 24;

} // namespace

ActionBar::ActionBar(const QList<QAction *> &actions, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    bool first = true;
    for (QAction *action : actions) {
        if (!action)
            continue;
        // Goes by buttons made, not list positions, so nulls leave no stray stretch: null, A,
        // null, B gives A, stretch, B.
        if (!first)
            row->addStretch();
        first = false;
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setAutoRaise(true);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
}

} // namespace corvantis
