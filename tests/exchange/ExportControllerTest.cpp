/*
 * Runs ExportController from raised flag to written file, with the file dialog and the error
 * message replaced by callbacks that record what they were given. Raising an export flag makes the
 * controller ask for a path; the fixture keeps the reply function until the test calls answer, so
 * a test can act while the question is open. After the reply the tests check the bytes on disk,
 * the reported errors and that the flags went down again. Failing writes must leave an existing
 * file as it was.
 */
#include "ExchangeTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/ExportController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using namespace testing;

// Gives an empty array both for a file that cannot be opened and for one without content, so
// callers compare with bytes that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportControllerTest : public ::testing::Test
{
protected:
    // The callbacks capture this and use asked, pending and errors, which are declared after
    // exporter. They may therefore run only once construction is complete, which holds because no
    // flag is raised before a test body starts.
    ExportControllerTest()
        : model(exampleDocument()),
          context(&model, &canvas),
          exporter(context, &window,
                   [this](QWidget *, const ExportTarget &target, std::function<void(std::optional<QString>)> done) {
                       asked.append(target);
                       pending = std::move(done);
                       return nullptr;
                   },
                   [this](QWidget *, const QString &message, const QString &) { errors.append(message); })
    {
    }

    // The user's answer to the last question.
    void answer(const std::optional<QString> &path)
    {
        ASSERT_TRUE(pending);
        // The reply is taken out of pending before it is called, so a question asked during the
        // call is not overwritten, and a second answer without a new question fails the assertion
        // above.
        auto done = std::exchange(pending, {});
        done(path);
    }

    QTemporaryDir folder;
    QWidget window;
    DocumentModel model;
    Canvas canvas;
    WindowContext context;
    ExportController exporter;
    QList<ExportTarget> asked;
    std::function<void(std::optional<QString>)> pending;
    QStringList errors;
};

TEST_F(ExportControllerTest, WritesTheTextOutlineAsUtf8WithoutAByteOrderMark)
{
    Document document = exampleDocument();
    (*document.contents->topics)[1].label = QStringLiteral("Été");
    model.setDocument(document);
    // Exporting must not count as an edit, so the undo stack's clean state is noted here and
    // compared after the file is written.
    const bool wasModified = !model.undoStack()->isClean();
    context.setFlag(Flag::IsExportAsTextPresented, true);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().suggestedName, QStringLiteral("Export.tsv"));
    // The suffix is added when the name has none.
    answer(folder.filePath(QStringLiteral("Outline")));
    // The comparison is made on raw bytes: the file starts directly with "A", and "Été" becomes C3
    // 89, "t", C3 A9 in UTF-8.
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("Outline.tsv"))), QByteArray("A\n\tB\n\t\tC\n\tD\r\xC3\x89t\xC3\xA9\r"));
    EXPECT_FALSE(context.flag(Flag::IsExportAsTextPresented));
    EXPECT_FALSE(exporter.isPresented());
    EXPECT_EQ(!model.undoStack()->isClean(), wasModified);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ExportControllerTest, BothFlagsExportTextAndClosingClearsBoth)
{
    // The second flag is raised while the first question is still open. It must not lead to
    // another question, and the suggested name shows which export won. The second half repeats
    // this with the flags in the other order.
    context.setFlag(Flag::IsExportAsOPMLPresented, true);
    context.setFlag(Flag::IsExportAsTextPresented, true);
    // One question, for the export asked first.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().suggestedName, QStringLiteral("Export.opml"));
    answer(folder.filePath(QStringLiteral("Map.opml")));
    EXPECT_TRUE(readFile(folder.filePath(QStringLiteral("Map.opml"))).startsWith("<?xml version=\"1.0\""));
    EXPECT_FALSE(context.flag(Flag::IsExportAsTextPresented));
    EXPECT_FALSE(context.flag(Flag::IsExportAsOPMLPresented));

    context.setFlag(Flag::IsExportAsTextPresented, true);
    context.setFlag(Flag::IsExportAsOPMLPresented, true);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.last().suggestedName, QStringLiteral("Export.tsv"));
    QList<Flag> cleared;
    // Connected after both flags are up, so the list holds just the flags that the closing lowers,
    // in the order they go down.
    QObject::connect(&context, &WindowContext::flagChanged, [&](Flag flag, bool value) {
        if (!value)
            cleared.append(flag);
    });
    answer(std::nullopt);
    EXPECT_EQ(cleared, (QList<Flag>{Flag::IsExportAsTextPresented, Flag::IsExportAsOPMLPresented}));
}

TEST_F(ExportControllerTest, CancelWritesNothingAndASecondExportStarts)
{
    context.setFlag(Flag::IsExportAsOPMLPresented, true);
    answer(std::nullopt);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(context.flag(Flag::IsExportAsOPMLPresented));

    // Raising the same flag again must ask a second time, which shows that cancelling left the
    // controller ready for another export.
    context.setFlag(Flag::IsExportAsOPMLPresented, true);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(exporter.isPresented());
}

TEST_F(ExportControllerTest, WithdrawnExportIgnoresALateAnswer)
{
    context.setFlag(Flag::IsExportAsTextPresented, true);
    context.setFlag(Flag::IsExportAsTextPresented, false);
    EXPECT_FALSE(exporter.isPresented());
    // The fixture still holds the reply function of the withdrawn question, as a slow dialog
    // might. Calling it now must not create the file.
    answer(folder.filePath(QStringLiteral("Late.tsv")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Late.tsv"))));
}

TEST_F(ExportControllerTest, AFailedWriteNamesTheFileAndKeepsTheOldOne)
{
    const QString target = folder.filePath(QStringLiteral("Locked/Old.tsv"));
    QDir().mkpath(folder.filePath(QStringLiteral("Locked")));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Without write permission on the folder, no new file can be created beside Old.tsv, though
    // Old.tsv itself can still be read for the comparison below.
    QFile::setPermissions(folder.filePath(QStringLiteral("Locked")), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not bind a superuser, so a probe file that opens for writing means the
    // failure cannot be provoked this way.
    if (QFile(folder.filePath(QStringLiteral("Locked/probe"))).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the folder stays writable (running as a superuser)";

    context.setFlag(Flag::IsExportAsTextPresented, true);
    answer(target);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Old.tsv"))) << errors.first().toStdString();
    EXPECT_EQ(readFile(target), QByteArray("old"));
    EXPECT_FALSE(context.flag(Flag::IsExportAsTextPresented));
    // The folder must be writable again, or the temporary directory could not remove the file
    // inside it.
    QFile::setPermissions(folder.filePath(QStringLiteral("Locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A name so long that no temporary file fits beside it: the write fails
// even where permissions cannot stop it.
TEST_F(ExportControllerTest, AWriteThatCannotStartKeepsTheOldFile)
{
    // The name has 246 + 4 = 250 characters, which fits the usual limit of 255, so the old file
    // can be created. A temporary name that adds six or more characters no longer fits.
    const QString name = QString(246, u'x') + QStringLiteral(".tsv");
    const QString target = folder.filePath(name);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    context.setFlag(Flag::IsExportAsTextPresented, true);
    answer(target);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(name));
    EXPECT_EQ(readFile(target), QByteArray("old"));
}

TEST_F(ExportControllerTest, AVanishedFolderIsToldAndWritesNothing)
{
    // The folder "Gone" is never created, so the write has nowhere to go and the error must still
    // name the file.
    const QString target = folder.filePath(QStringLiteral("Gone/Export.opml"));
    context.setFlag(Flag::IsExportAsOPMLPresented, true);
    answer(target);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Export.opml")));
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace corvantis
