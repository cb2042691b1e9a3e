/*
 * Drives document windows from opening to closing and checks the files on disk, the window titles
 * and the dialogs shown. A typical test copies a fixture package into a temporary folder, opens it
 * through scene(), edits it with zoomTo and reads the result back with savedZoom. Dialogs are
 * answered from script: its choices must be set before the call that asks, and its questions and
 * errors accumulate within a test. Autosave needs a running event loop, hence the qWait and
 * qWaitFor calls. HeldSaveLock and TwoProgramsTest stand in for another program working on the
 * same package.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"
#include "platform/widgets/Animations.h"
#include "window/Application.h"
#include "window/DocumentScene.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace corvantis {
namespace {

using testing::copyFixture;
using testing::snapshot;

const QStringList kMembers = {"Info.plist", "ViewState.plist", "Contents.plist", "Theme.plist"};

// A file that cannot be opened and one that does not parse both give an empty value, so isNone()
// on the result does not tell the two apart.
plist::Value parsedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return plist::Value();
    return plist::read(file.readAll()).value_or(plist::Value());
}

// Whether `saved` holds every key of `original` with the same value, at every
// level (saving may add the keys of fields that reading filled in).
bool keepsEveryKey(const plist::Value &saved, const plist::Value &original)
{
    // The walk follows the original's keys, so extra keys in the saved dictionary pass: {A: 1}
    // saved as {A: 1, B: 2} is accepted, while the reverse is not.
    if (const plist::Dictionary *originalDictionary = original.asDictionary()) {
        const plist::Dictionary *savedDictionary = saved.asDictionary();
        if (!savedDictionary)
            return false;
        for (const auto &[key, value] : originalDictionary->entries()) {
            const plist::Value *kept = savedDictionary->find(key);
            // A mismatch is reported again at each enclosing dictionary as the recursion returns,
            // so the log shows the innermost key first and then the keys leading to it. Array
            // positions are not reported.
            if (!kept || !keepsEveryKey(*kept, value)) {
                ADD_FAILURE() << "key " << key.toStdString();
                return false;
            }
        }
        return true;
    }
    if (const plist::Array *originalArray = original.asArray()) {
        const plist::Array *savedArray = saved.asArray();
        // Unlike dictionaries, arrays may not grow: an added element counts as a change. The size
        // check also keeps the index below within both arrays.
        if (!savedArray || savedArray->size() != originalArray->size())
            return false;
        for (std::size_t i = 0; i < originalArray->size(); ++i)
            if (!keepsEveryKey(savedArray->at(i), originalArray->at(i)))
                return false;
        return true;
    }
    return saved == original;
}

// Gives no value when the file is unreadable, the key is absent or its value is not a real.
// Comparing with EXPECT_EQ therefore fails in those cases, but EXPECT_NE passes, so the latter
// shows just that the given zoom was not written.
std::optional<double> savedZoom(const QString &package)
{
    // Held in a local because the pointer found below refers into it.
    const plist::Value viewState = parsedFile(package + "/ViewState.plist");
    const plist::Value *zoom = viewState.asDictionary() ? viewState.asDictionary()->find("Zoom Scale") : nullptr;
    if (!zoom || !zoom->asReal())
        return std::nullopt;
    return *zoom->asReal();
}

// Edits a copy and hands the whole document back through the model, which is what marks the
// session modified and, for a document with a file, makes an autosave pending.
void zoomTo(DocumentWindow &window, double zoom)
{
    DocumentModel *model = window.session()->model();
    Document edited = model->document();
    edited.viewState->zoomScale = zoom;
    model->setDocument(edited);
}

using DocumentSceneTest = testing::SceneFixture;

TEST_F(DocumentSceneTest, NewDocumentsAreUntitledAndNumbered)
{
    DocumentWindow *first = scene().newDocument();
    DocumentWindow *second = scene().newDocument();
    // The "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it unexpanded.
    // Numbering shows from the second document on.
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Untitled[*]"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Untitled 2[*]"));
    EXPECT_TRUE(first->session()->isUntitled());
    const Document &document = first->session()->model()->document();
    EXPECT_EQ(document.info->documentVersion, 5);
    EXPECT_TRUE(document.contents->topics->isEmpty());
    EXPECT_EQ(scene().windows().size(), 2);
}

TEST_F(DocumentSceneTest, OpensAPackageAndSavesItBackKeyForKey)
{
    // The second fixture checks that a package with a part that cannot be parsed still opens, and
    // that saving does not lose that part.
    for (const QString &fixture : {QStringLiteral("binary.corvantis"), QStringLiteral("damaged-theme.corvantis")}) {
        const QString original = copyFixture(fixture, folder);
        DocumentWindow *window = scene().openDocument(original);
        ASSERT_TRUE(window) << script.errors.join('\n').toStdString();
        EXPECT_EQ(window->windowTitle(), QFileInfo(fixture).completeBaseName() + QStringLiteral("[*]"));

        // The chosen name has no extension, and the save has to add it: "copy of binary" becomes
        // "copy of binary.corvantis", which is also the path the session takes over.
        script.savePath = folder.filePath(QStringLiteral("copy of ") + QFileInfo(fixture).completeBaseName());
        ASSERT_TRUE(scene().saveAs(*window)) << script.errors.join('\n').toStdString();
        const QString saved = *script.savePath + QStringLiteral(".corvantis");
        EXPECT_EQ(window->session()->filePath(), saved);
        for (const QString &member : kMembers) {
            const plist::Value before = parsedFile(original + '/' + member);
            const plist::Value after = parsedFile(saved + '/' + member);
            if (before.isNone())
                // A part that did not decode goes back byte for byte.
                EXPECT_EQ(testing::snapshot(saved).value('/' + member), testing::snapshot(original).value('/' + member));
            else
                EXPECT_TRUE(keepsEveryKey(after, before)) << fixture.toStdString() << " " << member.toStdString();
        }
        // Comparing the whole maps of names and bytes catches resources that were added, dropped
        // or altered.
        const QMap<QString, QByteArray> originalFiles = snapshot(original + "/Resources");
        EXPECT_EQ(snapshot(saved + "/Resources"), originalFiles);
    }
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(DocumentSceneTest, RefusesADamagedPackageWithoutTouchingIt)
{
    // Each case starts from a differently named fixture, so the copies sit side by side in one
    // folder without overwriting each other.
    const QString missingPart = copyFixture(QStringLiteral("binary.corvantis"), folder);
    QFile::remove(missingPart + "/Contents.plist");
    const QString newer = copyFixture(QStringLiteral("v6.corvantis"), folder);
    const QString undecodable = copyFixture(QStringLiteral("damaged-theme.corvantis"), folder);
    QFile contents(undecodable + "/Contents.plist");
    // Truncating first leaves nothing of the old list, so the file is present but cannot be
    // parsed, unlike the package above whose part is absent.
    contents.open(QIODevice::WriteOnly | QIODevice::Truncate);
    contents.write("not a property list");
    contents.close();
    const QString plainFile = folder.filePath("notes.corvantis");
    QFile file(plainFile);
    file.open(QIODevice::WriteOnly);
    file.write("text");
    file.close();

    for (const QString &path : {missingPart, newer, undecodable, plainFile, folder.filePath("absent.corvantis")}) {
        // Cleared for each path so that the count of one below belongs to this attempt alone.
        script.errors.clear();
        // Taken of the whole folder, not just the package, so a refused open that left a stray
        // file beside it would also be noticed.
        const QMap<QString, QByteArray> before = snapshot(folder.path());
        EXPECT_FALSE(scene().openDocument(path));
        ASSERT_EQ(script.errors.size(), 1) << path.toStdString();
        // The message names the file.
        EXPECT_TRUE(script.errors.first().contains(QFileInfo(path).fileName())) << script.errors.first().toStdString();
        // And the part, when one is at fault.
        if (path == missingPart || path == undecodable) {
            EXPECT_TRUE(script.errors.first().contains("“Contents.plist”")) << script.errors.first().toStdString();
        }
        EXPECT_EQ(snapshot(folder.path()), before);
    }
    EXPECT_TRUE(scene().windows().isEmpty());
}

TEST_F(DocumentSceneTest, OpeningAnOpenPackageRaisesItsWindow)
{
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    // The same package is reached by a differently spelled path and then by a symbolic link; both
    // must lead to the existing window, so comparing the path texts as given would not be enough.
    EXPECT_EQ(scene().openDocument(folder.path() + "/./binary.corvantis"), window);
    QFile::link(path, folder.filePath("link.corvantis"));
    EXPECT_EQ(scene().openDocument(folder.filePath("link.corvantis")), window);
    EXPECT_EQ(scene().windows().size(), 1);

    // Once closed, it opens anew.
    ASSERT_TRUE(window->close());
    DocumentWindow *again = scene().openDocument(path);
    EXPECT_NE(again, nullptr);
    // The list holds exactly the new window, so the closed one must have left the scene by the
    // time it is opened again.
    EXPECT_EQ(scene().windows(), QList<DocumentWindow *>{again});
}

TEST_F(DocumentSceneTest, SavedDocumentSavesItselfAfterAQuietPause)
{
    // A short delay keeps the test quick; the 2000 ms below is just an upper limit, as qWaitFor
    // returns once its condition holds.
    scene().setAutosaveDelay(20);
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    zoomTo(*window, 3.0);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->session()->isAutosavePending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->session()->isModified(); }, 2000));
    EXPECT_FALSE(window->isWindowModified());

    EXPECT_EQ(savedZoom(path), 3.0);
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(DocumentSceneTest, UntitledDocumentIsNeverSavedWithoutAPlace)
{
    scene().setAutosaveDelay(1);
    DocumentWindow *window = scene().newDocument();
    zoomTo(*window, 2.0);
    EXPECT_FALSE(window->session()->isAutosavePending());
    // Far longer than the delay of 1, so an autosave started in spite of the missing path would
    // have run by now.
    QTest::qWait(30);
    EXPECT_TRUE(window->session()->isModified());
    EXPECT_TRUE(window->session()->isUntitled());

    // Closing asks; cancelling keeps the window, and so does cancelling the place.
    script.unsavedChoice = UnsavedChangesChoice::cancel;
    EXPECT_FALSE(window->close());
    script.unsavedChoice = UnsavedChangesChoice::save;
    // The script has no save path yet, which acts as cancelling the place dialog, so choosing to
    // save still leaves the window open.
    EXPECT_FALSE(window->close());
    // The record covers both attempts: the first close asked one question, the second asked the
    // same and then went on to ask for a place.
    EXPECT_EQ(script.questions, (QStringList{"unsaved Untitled", "unsaved Untitled", "save as Untitled.corvantis"}));

    // The unsaved choice is still save from above, so this close now gets through both dialogs and
    // writes "chosen.corvantis".
    script.savePath = folder.filePath("chosen");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFileInfo(folder.filePath("chosen.corvantis/Contents.plist")).isFile());

    DocumentWindow *discarded = scene().newDocument();
    zoomTo(*discarded, 2.0);
    script.unsavedChoice = UnsavedChangesChoice::discard;
    EXPECT_TRUE(discarded->close());
    EXPECT_TRUE(scene().windows().isEmpty());
}

TEST_F(DocumentSceneTest, ClosingSavesAndShowsWhatFails)
{
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    zoomTo(*window, 4.0);
    // No event loop is run between the edit and this call, so the zoom on disk comes from the
    // close and not from an earlier autosave.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(script.questions.isEmpty());
    EXPECT_EQ(savedZoom(path), 4.0);

    // A package whose folder went away cannot be saved: the user is asked.
    const QString other = testing::copyTree(testing::fixturePath("binary.corvantis"), folder.filePath("gone/b.corvantis"));
    DocumentWindow *second = scene().openDocument(other);
    ASSERT_TRUE(second);
    zoomTo(*second, 5.0);
    // Removed after the edit, so the window has something to save and its close meets a missing
    // parent folder.
    QDir(folder.filePath("gone")).removeRecursively();
    script.closeAfterFailedSave = false;
    EXPECT_FALSE(second->close());
    // The first close asked nothing, so the one question recorded is about this failure. It names
    // the document by its base name, and the text after the colon is left unchecked.
    ASSERT_EQ(script.questions.size(), 1);
    EXPECT_TRUE(script.questions.first().startsWith("failed b: ")) << script.questions.first().toStdString();
    EXPECT_TRUE(second->session()->isModified());
}

TEST_F(DocumentSceneTest, ALabelBeingTypedIsSavedWhenTheWindowCloses)
{
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    CanvasView *view = window->findChild<CanvasView *>();
    ASSERT_TRUE(view);
    // The topic's item is looked up below, which needs the content to be loaded, and loading may
    // finish only once events are processed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isContentLoaded(); }, 2000));
    const QString root = QStringLiteral("B0000000-0000-0000-0000-000000000001");
    // The label editor is expected to exist once the topic is selected, editing is on and the
    // label flag is set; the assertion below stops the test before a missing editor is used.
    window->canvas()->setSelection({root});
    window->canvas()->setEditing(true);
    window->context()->setFlag(WindowContext::Flag::EditTopicLabel, true);
    ASSERT_TRUE(view->topicItem(root) && view->topicItem(root)->labelEditor());
    // textCursor() returns a copy, but text inserted through it goes into the editor's document,
    // so the cursor need not be set back.
    QTextCursor cursor = view->topicItem(root)->labelEditor()->textCursor();
    cursor.insertText(QStringLiteral(" and more"));

    // Nothing ends the label editing first, so the close itself has to take the typed text into
    // the document before saving.
    EXPECT_TRUE(window->close());
    const plist::Value contents = parsedFile(path + "/Contents.plist");
    const plist::Value &topic = contents.asDictionary()->find("Topics")->asArray()->at(0);
    EXPECT_EQ(*topic.asDictionary()->find("Label")->asString(), QStringLiteral("Plans and more"));
}

TEST_F(DocumentSceneTest, SaveErrorsAreShownAndChangeNothing)
{
    DocumentWindow *window = scene().newDocument();
    zoomTo(*window, 2.0);
    // Something that is not a package is never replaced.
    const QString plainFile = folder.filePath("notes.corvantis");
    QFile file(plainFile);
    file.open(QIODevice::WriteOnly);
    file.write("keep me");
    file.close();
    script.savePath = plainFile;
    EXPECT_FALSE(scene().saveAs(*window));
    // Nor is a place that cannot be written.
    script.savePath = folder.filePath("missing folder/map.corvantis");
    // An untitled document has no path, so a plain save asks for a place too and gets the one set
    // above, whose parent folder does not exist.
    EXPECT_FALSE(scene().save(*window));
    // One error from each of the two attempts; neither may give the session a path or clear its
    // modified state.
    ASSERT_EQ(script.errors.size(), 2);
    EXPECT_TRUE(script.errors.first().startsWith("“Untitled” could not be saved."));
    EXPECT_TRUE(window->session()->isUntitled());
    EXPECT_TRUE(window->session()->isModified());
    QFile kept(plainFile);
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
}

TEST_F(DocumentSceneTest, AutosaveFailureIsShown)
{
    scene().setAutosaveDelay(10);
    const QString path = testing::copyTree(testing::fixturePath("binary.corvantis"), folder.filePath("gone/b.corvantis"));
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    // The folder goes before the edit, so the autosave started by that edit finds no place to
    // write to.
    QDir(folder.filePath("gone")).removeRecursively();
    zoomTo(*window, 5.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !script.errors.isEmpty(); }, 2000));
    EXPECT_TRUE(script.errors.first().startsWith("“b” could not be saved.")) << script.errors.first().toStdString();
    // A failed autosave must leave the document modified, or the unsaved zoom could be lost on
    // closing.
    EXPECT_TRUE(window->session()->isModified());
}

// Holds the save lock of the package at `path` as another program saving it
// would, until let go.
class HeldSaveLock
{
public:
    // The lock file lies beside the package as a hidden file: "/tmp/binary.corvantis" gives
    // "/tmp/.binary.corvantis.lock". It must be the very file that saving locks, or the tests
    // would hold nothing up.
    explicit HeldSaveLock(const QString &path)
        : m_path(QFileInfo(path).absolutePath() + "/." + QFileInfo(path).fileName() + ".lock"),
          m_fd(::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // LOCK_NB makes a lock already held fail here instead of hanging the test. An flock lock
        // belongs to the open file description, so a separate open in this same process conflicts
        // with it just as another program's would.
        EXPECT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldSaveLock() { letGo(); }
    // May be called early and again by the destructor. The name is removed while the lock is still
    // held; after the close, another saver might already have locked that file, and the removal
    // would take it away.
    void letGo()
    {
        if (m_fd < 0)
            return;
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
        // Marks the lock as released, so a later call neither closes a descriptor number that may
        // have been reused nor removes a newer lock file.
        m_fd = -1;
    }

private:
    // Must stay declared before m_fd: members are initialised in declaration order, and opening
    // the descriptor uses this path.
    QString m_path;
    int m_fd;
};

TEST_F(DocumentSceneTest, AutosaveMeetingAHeldLockTriesAgainLater)
{
    scene().setAutosaveDelay(20);
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    HeldSaveLock lock(path);
    bool tried = false;
    // The lock is tried (and found held) on the first timeout; a save that
    // waited for it would report the busy lock instead of trying again.
    QTimer::singleShot(100, [&] { tried = true; });
    zoomTo(*window, 3.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tried; }, 5000));
    EXPECT_TRUE(window->session()->isModified());
    // Still pending after the failed attempts, so meeting the lock schedules another try and shows
    // no error.
    EXPECT_TRUE(window->session()->isAutosavePending());
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
    lock.letGo();
    // No further edit is made, so the save that clears the modified state comes from the repeated
    // tries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->session()->isModified(); }, 5000));
    EXPECT_EQ(savedZoom(path), 3.0);
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(DocumentSceneTest, SaveWaitsForAHeldLockWhileTheWindowGoesOn)
{
    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    DocumentWindow *window = scene().openDocument(path);
    ASSERT_TRUE(window);
    zoomTo(*window, 4.0);
    HeldSaveLock lock(path);
    // Runs only if the window goes on while the save waits.
    std::optional<Qt::CursorShape> cursorWhileWaiting;
    // The save below blocks this function, so the callback can run only from an event loop turned
    // inside it. It also frees the lock, without which the save could not go through.
    QTimer::singleShot(200, [&] {
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            cursorWhileWaiting = cursor->shape();
        lock.letGo();
    });
    EXPECT_TRUE(scene().save(*window));
    // An empty optional does not equal the cursor shape, so this fails both when the callback did
    // not run and when no override cursor was set.
    EXPECT_EQ(cursorWhileWaiting, Qt::BusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(savedZoom(path), 4.0);
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
}

// Two programs with one package open: the fixture's scene and one more.
class TwoProgramsTest : public testing::SceneFixture
{
protected:
    // Created on first use and then kept, so later calls reach the same windows. It has its own
    // preferences and dialogs, so questions put to the other program do not show up in script.
    DocumentScene &otherProgram()
    {
        if (!m_other)
            m_other = std::make_unique<DocumentScene>(*otherStore.preferences, otherScript.dialogs());
        return *m_other;
    }

    // The package open in this program's window, after which the other
    // program adds an image to it and saves it.
    DocumentWindow *openedBeforeTheirSave()
    {
        // Both windows open the package before the other one saves, which leaves this program's
        // window with an outdated view of what is on disk.
        path = copyFixture(QStringLiteral("binary.corvantis"), folder);
        DocumentWindow *window = scene().openDocument(path);
        DocumentWindow *theirWindow = otherProgram().openDocument(path);
        EXPECT_TRUE(window && theirWindow);
        const std::optional<QString> name =
            theirWindow->session()->model()->document().resourceManager->addResource("their picture");
        EXPECT_TRUE(name && otherProgram().save(*theirWindow));
        // The image serves as the mark of the other program's version: while it exists, their save
        // has not been replaced.
        theirImage = path + "/Resources/" + name.value_or(QString());
        return window;
    }

    QString path;
    QString theirImage;
    testing::TemporaryPreferences otherStore;
    testing::ScriptedDialogs otherScript;

private:
    // Declared last so that it is destroyed first, while the preferences and dialogs it was given
    // still exist.
    std::unique_ptr<DocumentScene> m_other;
};

TEST_F(TwoProgramsTest, SaveOverAnotherProgramsSaveAsksFirst)
{
    scene().setAutosaveDelay(10);
    DocumentWindow *window = openedBeforeTheirSave();
    ASSERT_TRUE(window);
    zoomTo(*window, 3.0);

    // Cancelled: both the package and the edited document stay as they are,
    // and the autosave that was due does not come to ask again.
    EXPECT_FALSE(scene().save(*window));
    // The script's initial answer to a changed package acts as a cancel, so the save returns false
    // after this one question.
    EXPECT_EQ(script.questions, QStringList{"changed binary.corvantis"});
    EXPECT_TRUE(QFileInfo::exists(theirImage));
    EXPECT_NE(savedZoom(path), 3.0);
    EXPECT_TRUE(window->session()->isModified());
    EXPECT_FALSE(window->session()->isAutosavePending());

    // Closing asks too; cancelled, the window stays.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(script.questions.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(theirImage));

    // Replaced as the user says; from then on this window's saves are its own.
    script.changedPackageChoice = ChangedPackageChoice::replace;
    EXPECT_TRUE(scene().save(*window));
    EXPECT_EQ(savedZoom(path), 3.0);
    // This window's document was read before the image was added, so replacing the package leaves
    // the image out.
    EXPECT_FALSE(QFileInfo::exists(theirImage));
    zoomTo(*window, 4.0);
    EXPECT_TRUE(scene().save(*window));
    EXPECT_EQ(savedZoom(path), 4.0);
    // Cancelled save, cancelled close and replacing save make three; the save after the
    // replacement adds none.
    EXPECT_EQ(script.questions.size(), 3);
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
}

TEST_F(TwoProgramsTest, SaveAsKeepsTheOtherProgramsPackage)
{
    DocumentWindow *window = openedBeforeTheirSave();
    ASSERT_TRUE(window);
    zoomTo(*window, 3.0);
    script.changedPackageChoice = ChangedPackageChoice::saveAs;
    script.savePath = folder.filePath("mine");
    EXPECT_TRUE(scene().save(*window));
    // One save leads through two dialogs: the warning, then the place, which suggests the
    // package's present name. The answer "mine" becomes "mine.corvantis".
    EXPECT_EQ(script.questions, (QStringList{"changed binary.corvantis", "save as binary.corvantis"}));
    EXPECT_EQ(window->session()->filePath(), folder.filePath("mine.corvantis"));
    EXPECT_EQ(savedZoom(folder.filePath("mine.corvantis")), 3.0);
    EXPECT_TRUE(QFileInfo::exists(theirImage));
    EXPECT_NE(savedZoom(path), 3.0);
}

TEST_F(TwoProgramsTest, AutosaveStopsAtAPackageChangedElsewhere)
{
    scene().setAutosaveDelay(10);
    DocumentWindow *window = openedBeforeTheirSave();
    ASSERT_TRUE(window);
    zoomTo(*window, 3.0);
    // Autosave meets the same conflict as a save by hand but reports it as an error, without
    // asking a question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !script.errors.isEmpty(); }, 2000));
    EXPECT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors.first().startsWith("“binary.corvantis” was changed by another program."))
        << script.errors.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(theirImage));
    EXPECT_TRUE(window->session()->isModified());

    // Told once: later edits are not saved automatically.
    zoomTo(*window, 4.0);
    EXPECT_FALSE(window->session()->isAutosavePending());
    // Several times the delay of 10, giving an unwanted autosave time to run and add a second
    // error.
    QTest::qWait(50);
    EXPECT_EQ(script.errors.size(), 1);
    EXPECT_NE(savedZoom(path), 4.0);
    EXPECT_TRUE(script.questions.isEmpty());
    // Nor is it replaced as the program ends: this window's version is kept
    // beside it, and a second ending keeps another.
    scene().saveAllWithPackages();
    EXPECT_TRUE(QFileInfo::exists(theirImage));
    const QString kept = QFileInfo(path).dir().filePath("binary (unsaved changes).corvantis");
    EXPECT_EQ(savedZoom(kept), 4.0);
    // The kept copy is not taken over as the document's file; the session still points to the
    // shared package.
    EXPECT_EQ(window->session()->filePath(), path);
    // The new value tells the two copies apart: the first has to keep 4.0, and 4.5 goes into a
    // second, numbered one.
    zoomTo(*window, 4.5);
    scene().saveAllWithPackages();
    EXPECT_EQ(savedZoom(kept), 4.0);
    EXPECT_EQ(savedZoom(QFileInfo(path).dir().filePath("binary (unsaved changes 2).corvantis")), 4.5);
    EXPECT_NE(savedZoom(path), 4.5);

    // A save the user asks for settles it, and autosave goes on.
    script.changedPackageChoice = ChangedPackageChoice::replace;
    EXPECT_TRUE(scene().save(*window));
    EXPECT_EQ(script.questions, QStringList{"changed binary.corvantis"});
    zoomTo(*window, 5.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->session()->isModified(); }, 2000));
    EXPECT_EQ(savedZoom(path), 5.0);
    // Still the error from the first conflict, so the resumed autosave met none.
    EXPECT_EQ(script.errors.size(), 1);
}

TEST_F(TwoProgramsTest, AWindowOpenedAfterTheOtherSaveSavesWithoutAsking)
{
    DocumentWindow *window = openedBeforeTheirSave();
    ASSERT_TRUE(window);
    // Closes without a question because this window has no edits. Reopening then reads the package
    // with the other program's changes, so the next save has no conflict.
    ASSERT_TRUE(window->close());
    window = scene().openDocument(path);
    ASSERT_TRUE(window);
    zoomTo(*window, 3.0);
    EXPECT_TRUE(scene().save(*window));
    EXPECT_TRUE(script.questions.isEmpty());
    EXPECT_EQ(savedZoom(path), 3.0);
    // The image was part of the package when this window read it, so saving keeps it, unlike a
    // replacement from an outdated window.
    EXPECT_TRUE(QFileInfo::exists(theirImage));
}

TEST_F(DocumentSceneTest, QuitStopsAtTheFirstWindowThatStaysOpen)
{
    // The modified window is created first and the untouched one second. Both remaining after the
    // cancel shows that closing stopped before it reached the second, which would have closed
    // without asking.
    DocumentWindow *kept = scene().newDocument();
    zoomTo(*kept, 2.0);
    scene().newDocument();
    script.unsavedChoice = UnsavedChangesChoice::cancel;
    EXPECT_FALSE(scene().closeAll());
    EXPECT_EQ(scene().windows().size(), 2);
    script.unsavedChoice = UnsavedChangesChoice::discard;
    EXPECT_TRUE(scene().closeAll());
    EXPECT_TRUE(scene().windows().isEmpty());
}

TEST_F(DocumentSceneTest, WindowsCarryTheSceneCommands)
{
    DocumentWindow *window = scene().newDocument();
    const WindowActions &actions = window->actions();
    const std::pair<QString, const char *> shortcuts[] = {
        {WindowActions::newDocument, "Ctrl+N"}, {WindowActions::openDocument, "Ctrl+O"},
        {WindowActions::saveDocument, "Ctrl+S"}, {WindowActions::closeWindow, "Ctrl+W"},
        {WindowActions::quit, "Ctrl+Q"},
    };
    for (const auto &[name, keys] : shortcuts) {
        // Asserted because the pointer is used on the next line; a missing command ends the test
        // with its name.
        ASSERT_TRUE(actions.action(name)) << name.toStdString();
        EXPECT_EQ(actions.action(name)->shortcut(), QKeySequence(QString::fromLatin1(keys)));
    }
    // Triggered from one window, the command acts on the scene, which then has two windows.
    actions.action(WindowActions::newDocument)->trigger();
    EXPECT_EQ(scene().windows().size(), 2);

    const QString path = copyFixture(QStringLiteral("binary.corvantis"), folder);
    // The open command asks for a path through the dialogs, so the answer has to be in place
    // before the trigger.
    script.openPath = path;
    actions.action(WindowActions::openDocument)->trigger();
    EXPECT_TRUE(scene().windowForPath(path));
}

TEST_F(DocumentSceneTest, ActiveWindowContextFollowsTheActiveWindow)
{
    EXPECT_EQ(Application::activeWindowContext(), nullptr);
    DocumentWindow *first = scene().newDocument();
    DocumentWindow *second = scene().newDocument();
    QApplication::setActiveWindow(first);
    EXPECT_EQ(Application::activeWindowContext(), first->context());
    QApplication::setActiveWindow(second);
    EXPECT_EQ(Application::activeWindowContext(), second->context());
    // A plain widget that is not a document window: while it is active, the context must be null
    // and not that of the last active document window.
    QWidget unrelated;
    unrelated.show();
    QApplication::setActiveWindow(&unrelated);
    EXPECT_EQ(Application::activeWindowContext(), nullptr);
}

} // namespace
} // namespace corvantis
