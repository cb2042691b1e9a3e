#include "window/DocumentWindowMenus.h"

#include "window/DocumentWindow.h"
#include "canvas/state/WindowActions.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace corvantis {

namespace {

// Adds the named commands in order; an empty name is a separator, and a
// command the window lacks is left out.
void addEntries(QMenu *menu, const WindowActions &actions, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.isEmpty())
            menu->addSeparator();
        else if (QAction *action = actions.action(name))
            menu->addAction(action);
    }
}

} // namespace

void installMenus(DocumentWindow &window)
{
    const WindowActions &actions = window.actions();
    QMenuBar *bar = window.menuBar();

    //: Menu bar: the menu of document commands.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&File")), actions,
               {WindowActions::newDocument, WindowActions::openDocument, QString(), WindowActions::saveDocument,
                WindowActions::saveDocumentAs, QString(), WindowActions::closeWindow, WindowActions::quit});
    //: Menu bar: the menu of editing commands.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&Edit")), actions,
               {WindowActions::undo, WindowActions::redo, QString(), QStringLiteral("SelectAllButton"),
                QStringLiteral("DeselectAllButton"), QString(), QStringLiteral("DeleteButton")});
    //: Menu bar: the menu of commands that add to the mind map.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&Insert")), actions,
               {QStringLiteral("AddChildTopicButton"), QStringLiteral("AddSiblingTopicButton"),
                QStringLiteral("AddParentTopicButton"), QStringLiteral("AddFloatingTopicButton"), QString(),
                QStringLiteral("AddRelationshipButton")});
    //: Menu bar: the menu of commands on the selected topics.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&Topic")), actions,
               {QStringLiteral("EditTopicLabelButton"), QString(), QStringLiteral("FoldTopicButton"),
                QStringLiteral("UnfoldTopicButton"), QString(), QStringLiteral("DetachTopicButton")});
    //: Menu bar: the menu of display commands.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&View")), actions,
               {QStringLiteral("ZoomInButton"), QStringLiteral("ZoomOutButton"),
                QStringLiteral("ZoomActualSizeButton")});
    //: Menu bar: the menu of the program's pages and release notes.
    addEntries(bar->addMenu(QCoreApplication::translate("DocumentWindow", "&Help")), actions,
               {QStringLiteral("HelpButton"), QStringLiteral("WebsiteButton"), QStringLiteral("SocialButton"),
                QStringLiteral("NewsletterButton"), QString(), QStringLiteral("ReleaseNotesNavigationLink"), QString(),
                QStringLiteral("ReviewButton"), QString(), QStringLiteral("SupportButton")});
}

} // namespace corvantis
