/*
 * Checks how the export, import and print actions enable themselves and what triggering them does,
 * without showing a window. A small Window struct builds a model in one of five states, a context
 * and the actions, and lets addExchangeCommands connect them. The tests then change context flags
 * or the model's document and read back each named action's state. Nothing is shared between
 * tests, since each builds its own Window.
 */
#include "ExchangeTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/ExchangeCommands.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using namespace testing;

enum class Topics { noDocument, noContents, noList, emptyList, someTopics };

// One row of the table: the starting document, a flag to raise if there is one, and the expected
// state of the text and OPML export buttons.
struct EnabledCase
{
    Topics topics;
    std::optional<Flag> flagSet;
    bool textEnabled;
    bool opmlEnabled;
};

// Starts from the example document and strips it down to the wanted state. noDocument returns a
// null model, whereas emptyList keeps a list that is present but has no topics, which is a
// different case from noList.
std::unique_ptr<DocumentModel> modelFor(Topics topics)
{
    Document document = exampleDocument();
    switch (topics) {
    case Topics::noDocument: return nullptr;
    case Topics::noContents: document.contents.reset(); break;
    case Topics::noList: document.contents->topics.reset(); break;
    case Topics::emptyList: document.contents->topics = QList<Topic>(); break;
    case Topics::someTopics: break;
    }
    return std::make_unique<DocumentModel>(document);
}

// The order of the members matters: context takes pointers to the model and the canvas, so both
// are declared first and are destroyed after it. The commands are added in the constructor's body,
// when every member exists.
struct Window
{
    explicit Window(Topics topics) : model(modelFor(topics)), context(model.get(), &canvas)
    {
        addExchangeCommands(actions, context);
    }
    bool enabled(const char *name) const { return actions.action(QString::fromLatin1(name))->isEnabled(); }

    std::unique_ptr<DocumentModel> model;
    Canvas canvas;
    WindowContext context;
    WindowActions actions;
};

TEST(ExportButtons, FollowTheDocumentAndTheirOwnFlag)
{
    constexpr auto text = Flag::IsExportAsTextPresented;
    constexpr auto opml = Flag::IsExportAsOPMLPresented;
    // Missing contents or a missing list leave both buttons enabled, while a present but empty
    // list disables them. A raised flag disables just its own button, so the text flag with topics
    // gives false, true.
    const EnabledCase cases[] = {
        {Topics::noDocument, std::nullopt, false, false}, {Topics::noContents, std::nullopt, true, true},
        {Topics::noList, std::nullopt, true, true},       {Topics::emptyList, std::nullopt, false, false},
        {Topics::someTopics, std::nullopt, true, true},   {Topics::someTopics, text, false, true},
        {Topics::someTopics, opml, true, false},          {Topics::noDocument, text, false, false},
    };
    for (const EnabledCase &entry : cases) {
        Window window(entry.topics);
        if (entry.flagSet)
            window.context.setFlag(*entry.flagSet, true);
        // The entry is a reference into the array, so subtracting the array's start gives its
        // index: the sixth row reports "case 5".
        const int index = int(&entry - cases);
        EXPECT_EQ(window.enabled("TextExportButton"), entry.textEnabled) << "case " << index;
        EXPECT_EQ(window.enabled("OPMLExportButton"), entry.opmlEnabled) << "case " << index;
    }
}

TEST(ExportButtons, ToggleTheirFlagAndFollowDocumentChanges)
{
    Window window(Topics::someTopics);
    window.actions.action(QStringLiteral("OPMLExportButton"))->trigger();
    EXPECT_TRUE(window.context.flag(Flag::IsExportAsOPMLPresented));
    EXPECT_FALSE(window.enabled("OPMLExportButton"));
    window.context.setFlag(Flag::IsExportAsOPMLPresented, false);
    EXPECT_TRUE(window.enabled("OPMLExportButton"));

    // The same actions must react to a replaced document: an empty list disables the button and
    // the example document enables it again.
    window.model->setDocument(documentWith({}));
    EXPECT_FALSE(window.enabled("TextExportButton"));
    window.model->setDocument(exampleDocument());
    EXPECT_TRUE(window.enabled("TextExportButton"));
}

TEST(InertButtons, StandReadyAndChangeNothing)
{
    for (Topics topics : {Topics::noDocument, Topics::emptyList}) {
        Window window(topics);
        EXPECT_TRUE(window.enabled("TextImportButton"));
        EXPECT_TRUE(window.enabled("OPMLImportButton"));
        // Image export needs a document but no topics, so it is enabled for the empty list and
        // disabled without a model.
        EXPECT_EQ(window.enabled("ImageExportButton"), topics != Topics::noDocument);
    }
    Window window(Topics::someTopics);
    const Document before = window.model->document();
    for (const char *name : {"TextImportButton", "OPMLImportButton", "ImageExportButton"})
        window.actions.action(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(window.model->document(), before);
    // Comparing documents would miss a change that was made and reverted; the undo count of zero
    // also rules out a recorded command.
    EXPECT_EQ(window.model->undoStack()->count(), 0);
    EXPECT_EQ(window.actions.action(QStringLiteral("TextImportButton"))->text(), QStringLiteral("Text..."));
    EXPECT_EQ(window.actions.action(QStringLiteral("ImageExportButton"))->text(), QStringLiteral("Image..."));
}

TEST(PrintButton, TogglesTheActivityFlagAndIsAlwaysEnabled)
{
    Window window(Topics::noDocument);
    QAction *print = window.actions.action(QStringLiteral("PrintButton"));
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(print->text(), QStringLiteral("Print..."));
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    // Two triggers in a row show the toggle: the first raises the flag, the second lowers it, even
    // with no document at all.
    print->trigger();
    EXPECT_TRUE(window.context.flag(Flag::IsActivityPresented));
    print->trigger();
    EXPECT_FALSE(window.context.flag(Flag::IsActivityPresented));
}

} // namespace
} // namespace corvantis
