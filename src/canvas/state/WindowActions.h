#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace corvantis {

class ActionButton;
class WindowContext;

// The commands of one document window, each made once and found by name, so
// that the menu bar, the action bar and the context menus all place the same
// action (two enabled actions with one shortcut in a window would cancel each
// other). Topic commands are named after their button type
// ("AddChildTopicButton"); the scene's commands have names of their own.
class WindowActions : public QObject
{
    Q_OBJECT
public:
    // The scene's commands.
    static inline const QString newDocument = QStringLiteral("NewDocument");
    static inline const QString openDocument = QStringLiteral("OpenDocument");
    static inline const QString saveDocument = QStringLiteral("SaveDocument");
    static inline const QString saveDocumentAs = QStringLiteral("SaveDocumentAs");
    static inline const QString closeWindow = QStringLiteral("CloseWindow");
    static inline const QString quit = QStringLiteral("Quit");
    static inline const QString undo = QStringLiteral("Undo");
    static inline const QString redo = QStringLiteral("Redo");

    explicit WindowActions(QObject *parent = nullptr) : QObject(parent) {}

    // Files the action under the name; the caller keeps owning it.
    void add(const QString &name, QAction *action);

    // Makes the topic command once, owned by the registry, under `name`.
    template <typename Button>
    Button *addButton(const QString &name, WindowContext &context)
    {
        auto *button = new Button(context, this);
        addButton(name, button);
        return button;
    }

    // Null when the window has no such command.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    ActionButton *button(const QString &name) const { return m_buttons.value(name); }
    QStringList names() const { return m_names; }

    // Sub-menus that are objects of their own ("AlignMenu", "AddButton",
    // "ExportMenu", "CopyAsMenu", "InspectorMenu", "ZoomMenu"), one per window
    // and reused wherever they stand; the caller keeps owning the menu.
    void addMenu(const QString &name, QMenu *menu);
    // Null when the window has no such menu.
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

private:
    void addButton(const QString &name, ActionButton *button);

    QHash<QString, QAction *> m_actions;
    QHash<QString, ActionButton *> m_buttons;
    QStringList m_names;
    QHash<QString, QMenu *> m_menus;
};

} // namespace corvantis
