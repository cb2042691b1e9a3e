/*
 * Assembles the window of one document from parts that meet in a shared context and a registry of
 * named actions. The constructor seeds the panel flags, registers commands, builds the canvas view
 * with its floating panels, then the dialog hosts; later steps look up what earlier ones made, so
 * their order matters. Afterwards a changed flag in the context shows or hides its panel, and the
 * action bar is worked out anew from flags and window size. Session signals keep the title and the
 * modified mark current. Closing asks the guard first, then lets the scene go.
 */
#include "window/DocumentWindow.h"

#include "actions/ThemeCommands.h"
#include "actions/ArrangementCommands.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/interaction/CanvasContextMenuPresenter.h"
#include "canvas/interaction/CanvasInteraction.h"
#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/interaction/CanvasKeyboardNavigation.h"
#include "canvas/view/CanvasView.h"
#include "canvas/interaction/TopicDragging.h"
#include "canvas/interaction/TopicResizing.h"
#include "panels/ColorScheme.h"
#include "panels/InformationCommands.h"
#include "panels/OutlineDock.h"
#include "panels/SearchView.h"
#include "panels/SettingsView.h"
#include "platform/Preferences.h"
#include "inspector/InspectorView.h"
#include "platform/widgets/FloatingPanel.h"
#include "themes/picker/ThemePicker.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/ExportController.h"
#include "exchange/PrintController.h"
#include "window/ActionBar.h"
#include "window/CanvasFocusReturn.h"
#include "window/DocumentSession.h"
#include "window/ImageImporter.h"
#include "window/PanelState.h"
#include "window/PresentationHost.h"
#include "window/SearchShortcut.h"
#include "window/StickerPickerPresenter.h"
#include "window/TopicCommands.h"
#include "canvas/state/WindowActions.h"
#include "commands/MenuCommands.h"
#include "commands/SettingsButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QUndoStack>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr QSize kDefaultSize(1100, 760);

} // namespace

DocumentWindow::DocumentWindow(DocumentSession *session, Preferences &preferences, QWidget *parent)
    : QMainWindow(parent),
      m_session(session),
      m_canvas(new Canvas(this)),
      m_context(new WindowContext(session->model(), m_canvas, this)),
      m_actions(new WindowActions(this))
{
    // From here the session dies with the window's other children, after the destructor body has
    // run, so the views deleted there can still reach its model.
    m_session->setParent(this);
    // An accepted close also deletes the window, and the session with it. The window must
    // therefore be made with new, and pointers to either must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kDefaultSize);

    // Seeded before the mirror starts, so that opening a window writes nothing.
    applyPanelState(*m_context, readPanelState(preferences));
    mirrorPanelState(*m_context, preferences);

    makeCommands();
    addInformationCommands(*m_actions, preferences, this);
    // The action bar made here fetches its actions by name, so the commands are registered first.
    makeContent();
    makeHosts();
    // The host exists only once makeHosts has run; before that the lookup gives null. The maker
    // keeps a reference to the preferences and may be called long after this constructor returns,
    // so they must outlive the window.
    presentationHost(WindowContext::Flag::IsSettingsPresented)
        ->setDialogMaker([&preferences](WindowContext &context, QWidget *window) {
            return new SettingsView(preferences, &context, window);
        });
    new ColorSchemeViewModifier(preferences, this);

    connect(m_session, &DocumentSession::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_session, &DocumentSession::filePathChanged, this, &DocumentWindow::updateTitle);
    // Connected after makeContent, so both panels exist whenever this runs and need no null check.
    connect(m_context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag, bool value) {
        if (flag == WindowContext::Flag::IsSearchPresented)
            m_searchPanel->setPresented(value);
        else if (flag == WindowContext::Flag::IsInspectorPresented)
            m_inspectorPanel->setPresented(value);
        // Runs whichever flag changed, because the bar depends on the search and inspector flags
        // together, not on one alone.
        updateActionBar();
    });
    // The session sends no signal when its untitled name is set, so that name has to be given
    // before the window is made to appear in the title.
    updateTitle();
    // The signal connected above reports only later changes; a session that already has unsaved
    // ones is marked here.
    setWindowModified(m_session->isModified());
}

DocumentWindow::~DocumentWindow()
{
    // The views lean on the canvas, the context and the document: they go first.
    delete takeCentralWidget();
}

void DocumentWindow::makeCommands()
{
    // Qt keeps the text and enabled state of both actions in step with the stack: after an image
    // import, whose step is named "Insert Image", the first reads "Undo Insert Image".
    QUndoStack *undoStack = m_session->model()->undoStack();
    //: Menu: undoes the last change; %1 is what the change was, when it has a name.
    QAction *undo = undoStack->createUndoAction(this, QCoreApplication::translate("DocumentWindow", "Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Menu: redoes the last undone change.
    QAction *redo = undoStack->createRedoAction(this, QCoreApplication::translate("DocumentWindow", "Redo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_actions->add(WindowActions::undo, undo);
    m_actions->add(WindowActions::redo, redo);
    addTopicCommands(*m_actions, *m_context);
    addThemeCommands(*m_actions, *m_context, this);
    addArrangementCommands(*m_actions, *m_context);
    addExchangeCommands(*m_actions, *m_context);
}

void DocumentWindow::makeContent()
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new CanvasView(m_context, area);
    // They live as long as the view.
    new CanvasInteraction(view, m_context);
    new CanvasItemSelection(view, m_context);
    new TopicDragging(view, m_context);
    new TopicResizing(view, m_context);
    new CanvasKeyboardNavigation(view, m_context);
    new CanvasContextMenuPresenter(view, m_context, m_actions);
    layout->addWidget(view);
    setCentralWidget(area);
    // Added here rather than in makeCommands because these commands need the view.
    addMenuCommands(*m_actions, *m_context, view);
    OutlineDock::attach(*this, *m_context);

    // Later panels are drawn above earlier ones.
    m_searchPanel = new FloatingPanel(FloatingPanel::Placement::topLeading, true, [this](QWidget *panel) {
        return new SearchView(*m_context, panel);
    }, area);
    m_inspectorPanel = new FloatingPanel(FloatingPanel::Placement::topTrailing, true, [this](QWidget *panel) {
        return new InspectorView(*m_context, panel);
    }, area);
    m_actionBarPanel = new FloatingPanel(FloatingPanel::Placement::bottom, false, [this](QWidget *panel) {
        return new ActionBar({m_actions->action(QStringLiteral("AddChildTopicButton")),
                              m_actions->action(QStringLiteral("AddSiblingTopicButton")),
                              m_actions->action(QStringLiteral("NoteEditorButton")),
                              m_actions->action(QStringLiteral("LinkEditorButton")),
                              m_actions->action(QStringLiteral("EditTopicLabelButton"))},
                             panel);
    }, area);

    // The flags were seeded before anything listened to them, so the panels take their first state
    // directly; later changes arrive through flagChanged.
    m_searchPanel->setPresented(m_context->flag(WindowContext::Flag::IsSearchPresented));
    m_inspectorPanel->setPresented(m_context->flag(WindowContext::Flag::IsInspectorPresented));
    updateActionBar();
    addSearchShortcut(*this, *m_context, *m_searchPanel, m_actions->action(QStringLiteral("SearchButton")));
    new CanvasFocusReturn(*m_context, this, view);
}

void DocumentWindow::makeHosts()
{
    using Flag = WindowContext::Flag;
    // The theme picker and the settings bring their own dialogs.
    for (Flag flag : {Flag::IsThemePickerPresented, Flag::IsSettingsPresented})
        m_hosts.append(new PresentationHost(*m_context, flag, this));
    m_hosts.append(new PresentationHost(*m_context, Flag::IsImagePickerPresented, this, makeImageImporter));
    // The settings host gets its maker in the constructor instead, where the preferences are at
    // hand.
    presentationHost(Flag::IsThemePickerPresented)->setDialogMaker(makeThemePicker);
    // The cast gives null when no button has this name or it is of another type; the link is then
    // skipped.
    if (auto *settings = qobject_cast<SettingsButton *>(m_actions->button(QStringLiteral("SettingsButton")))) {
        const PresentationHost *host = presentationHost(Flag::IsSettingsPresented);
        connect(host, &PresentationHost::canPresentChanged, settings, &SettingsButton::setCanPresent);
        // The signal tells only of changes, so the present state is copied once.
        settings->setCanPresent(host->canPresent());
    }
    new StickerPickerPresenter(*m_context, *m_actions, this);
    new ExportController(*m_context, this);
    new PrintController(*m_context, this);
}

PresentationHost *DocumentWindow::presentationHost(WindowContext::Flag flag) const
{
    for (PresentationHost *host : m_hosts)
        if (host->flag() == flag)
            return host;
    // Reached for flags shown without a host, such as the search panel's, so callers must expect
    // null unless makeHosts covers their flag.
    return nullptr;
}

void DocumentWindow::finishEditing()
{
    endLabelEditing(*m_context);
}

SizeClasses DocumentWindow::sizeClasses() const
{
    return m_fixedSizeClasses.value_or(sizeClassesOf(size()));
}

void DocumentWindow::setFixedSizeClasses(std::optional<SizeClasses> classes)
{
    // No resize event follows this, so the bar is updated by hand. An empty value returns to the
    // window's real size.
    m_fixedSizeClasses = classes;
    updateActionBar();
}

void DocumentWindow::updateActionBar()
{
    // The panel is null until makeContent creates it; an earlier call does nothing, and
    // makeContent calls again once it exists.
    if (!m_actionBarPanel)
        return;
    m_actionBarPanel->setPresented(isActionBarShown(sizeClasses(),
                                                    m_context->flag(WindowContext::Flag::IsInspectorPresented),
                                                    m_context->flag(WindowContext::Flag::IsSearchPresented)));
}

void DocumentWindow::updateTitle()
{
    // Qt puts the modified mark where "[*]" stands and otherwise hides it: "Plan[*]" reads "Plan"
    // while unmodified. Without the placeholder setWindowModified would have nowhere to show it.
    setWindowTitle(m_session->displayName() + QStringLiteral("[*]"));
    // The file dialogs start in the map's folder.
    setWindowFilePath(m_session->filePath());
}

void DocumentWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    updateActionBar();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // Asked before anything is taken down, since a window that stays open still needs its scene.
    // Without a guard the window closes at once.
    if (m_closeGuard && !m_closeGuard(*this)) {
        event->ignore();
        return;
    }
    // The canvas lets go of its scene before the window hides: hiding
    // deactivates the window, and a scene still shown would tell every topic.
    if (auto *view = findChild<CanvasView *>())
        view->releaseScene();
    QMainWindow::closeEvent(event);
    // The window still exists while this is emitted, as Qt defers the deletion, but its view has
    // already released the scene.
    emit closed();
}

} // namespace corvantis
