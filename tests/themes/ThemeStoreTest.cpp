/*
 * Exercises loading, saving, updating and deleting theme files through ThemeController. The
 * fixture names a themes folder that does not exist yet inside a temporary one; tests put files
 * there directly, call the controller, then check both its answer and what is left on disk.
 * Loading and updating answer at once, while saving and deleting report through a completion, so
 * most of those calls go through helpers that run the event loop until it fires. A test that needs
 * other conditions adds a scoped override of the folder or the identifier generator on top of the
 * fixture's.
 */
#include "model/Uuid.h"
#include "platform/plist/Plist.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace corvantis;

namespace {

constexpr auto kIdentifierA = "0A1B2C3D-0000-4000-8000-00000000000A";
constexpr auto kIdentifierB = "0A1B2C3D-0000-4000-8000-00000000000B";

// Fills an optional label, a single colour and a list of colours, so that comparing a theme read
// back from disk covers several kinds of value.
Theme sampleTheme(const QString &identifier, const QString &label)
{
    Theme theme(identifier);
    theme.label = label;
    theme.backgroundColor = QColor(Qt::white);
    theme.templateColors = QList<QColor>{QColor(Qt::red), QColor(Qt::green)};
    return theme;
}

// Saving gives the stored theme a new identifier, so two themes that should otherwise match are
// compared as property lists with that key taken out.
plist::Value withoutIdentifier(const Theme &theme)
{
    plist::Value value = theme.toPlist();
    value.asDictionary()->remove(QStringLiteral("Identifier"));
    return value;
}

// A fresh user themes folder (not created yet) inside a temporary folder.
class ThemeStore : public ::testing::Test
{
protected:
    // Builds the path by plain concatenation instead of asking the controller, so the tests pin
    // the naming rule on their own: folder, slash, identifier, dot, extension.
    QString fileOf(const QString &identifier) const
    {
        return folder + u'/' + identifier + u'.' + themeFileExtension();
    }

    // WriteOnly truncates, so writing to a path again replaces the old content. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void writeRaw(const QString &path, const QByteArray &bytes) const
    {
        // QFile does not create missing parent folders, and the themes folder starts out missing.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Bypasses the controller, so a test can plant a file whose identifier is unsafe, empty,
    // duplicated or different from its file name.
    void writeTheme(const QString &path, const Theme &theme) const
    {
        writeRaw(path, *plist::write(theme.toPlist(), plist::Format::Xml));
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden files are counted too, so a temporary file left behind by a write would show up in
    // the size checks. A folder that does not exist gives an empty list.
    QStringList filesInFolder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    // Saves and waits for the completion on this thread.
    std::pair<Theme, std::optional<ThemeStoreError>> saveAndWait(const Theme &theme)
    {
        // The outer optional tells whether the completion has run, the inner one whether the save
        // failed.
        std::optional<std::pair<Theme, std::optional<ThemeStoreError>>> result;
        // Declared after result and so destroyed before it: after a timeout, a late completion
        // finds its context gone instead of writing to a dead local.
        QObject context;
        ThemeController::shared().saveTheme(theme, &context,
                                            [&](const Theme &stored, const std::optional<ThemeStoreError> &error) {
                                                result.emplace(stored, error);
                                            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        // A timeout has already failed the test through EXPECT_TRUE; the made-up error only gives
        // the caller something to read without dereferencing an empty optional.
        return result.value_or(std::pair{Theme(), ThemeStoreError{QStringLiteral("timed out")}});
    }

    std::optional<ThemeStoreError> deleteAndWait(const Theme &theme)
    {
        std::optional<std::optional<ThemeStoreError>> result;
        QObject context;
        // Assigning an empty error still fills the outer optional, which is how a successful
        // deletion differs from one that has not finished.
        ThemeController::shared().deleteTheme(theme, &context,
                                              [&](const std::optional<ThemeStoreError> &error) { result = error; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(ThemeStoreError{QStringLiteral("timed out")});
    }

    // Members are built in this order and destroyed in reverse: folder needs the path of root, and
    // the override must end before the temporary folder is removed.
    QTemporaryDir root;
    QString folder = root.path() + QStringLiteral("/Themes");
    ScopedUserThemesFolder scopedFolder{folder};
};

} // namespace

TEST_F(ThemeStore, LoadThemeNeverUsesAnUnsafeIdentifierAsAFileName)
{
    // A theme file just outside the themes folder, reachable by "../x".
    writeTheme(root.path() + QStringLiteral("/x.") + themeFileExtension(),
               sampleTheme(QStringLiteral("../x"), QStringLiteral("Outside")));
    // A valid neighbour, loaded at the end, shows that the refusals come from the identifiers and
    // not from a folder that cannot be read.
    writeTheme(fileOf(kIdentifierA), sampleTheme(kIdentifierA, QStringLiteral("Inside")));

    // Besides path parts, the list holds near misses of a valid identifier: one with a trailing
    // space, one with underscores for hyphens. Neither may be trimmed or mended into a match.
    for (const QString &identifier : {QStringLiteral("../x"), QString(), QStringLiteral("."), QStringLiteral(".."),
                                      QStringLiteral("a/b"), QStringLiteral("Themes/../x"),
                                      QString::fromLatin1(kIdentifierA) + u' ',
                                      QStringLiteral("0A1B2C3D_0000_4000_8000_00000000000A")}) {
        SCOPED_TRACE(identifier.toStdString());
        EXPECT_EQ(ThemeController::loadTheme(identifier), std::nullopt);
    }
    EXPECT_EQ(ThemeController::loadTheme(kIdentifierA)->label, QStringLiteral("Inside"));
}

TEST_F(ThemeStore, BuiltInIdentifierAlwaysReadsTheResourceFile)
{
    const QString rainbow = rawValue(ApplicationTheme::rainbow);
    // If the user folder were searched first, this file would shadow the built-in theme.
    writeTheme(fileOf(rainbow), sampleTheme(rainbow, QStringLiteral("Impostor")));
    EXPECT_EQ(ThemeController::loadTheme(rainbow)->label, QStringLiteral("Rainbow"));

    // The lower-case form is no built-in identifier: it names a user file.
    const QString lower = rainbow.toLower();
    // The impostor file, whose name differs only in letter case, is still in the folder and must
    // not be taken for this identifier.
    EXPECT_EQ(ThemeController::loadTheme(lower), std::nullopt);
    writeTheme(fileOf(lower), sampleTheme(lower, QStringLiteral("Mine")));
    EXPECT_EQ(ThemeController::loadTheme(lower)->label, QStringLiteral("Mine"));
}

TEST_F(ThemeStore, MalformedFilesGiveNoTheme)
{
    // A well-formed property list with a valid identifier, but with a string where a list of
    // colours belongs. One value of the wrong kind rejects the whole theme instead of being
    // skipped.
    plist::Dictionary wrongKind;
    wrongKind.insert(QStringLiteral("Identifier"), QString::fromLatin1(kIdentifierA));
    wrongKind.insert(QStringLiteral("Template Colors"), QStringLiteral("#FF0000FF"));
    // The cases move from unreadable to merely wrong: no bytes, no property list, XML cut off
    // midway, an array as the root, a value of the wrong kind, and finally 2 MiB of spaces.
    const QList<QByteArray> contents{
        QByteArray(),
        QByteArray("not a property list"),
        QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Label</key>"),
        *plist::write(plist::Array{plist::Value(1)}, plist::Format::Xml),
        *plist::write(plist::Value(wrongKind), plist::Format::Xml),
        QByteArray(2 * 1024 * 1024, ' '),
    };
    for (const QByteArray &bytes : contents) {
        writeRaw(fileOf(kIdentifierA), bytes);
        EXPECT_EQ(ThemeController::loadTheme(kIdentifierA), std::nullopt) << bytes.left(60).toStdString();
    }
    // A folder in place of a file.
    QFile::remove(fileOf(kIdentifierA));
    // mkpath cannot make a folder where a file of that name exists, hence the removal just above.
    // The path now exists, so a bare existence check would not be enough to reject it.
    QDir().mkpath(fileOf(kIdentifierA));
    EXPECT_EQ(ThemeController::loadTheme(kIdentifierA), std::nullopt);
}

TEST_F(ThemeStore, SaveWritesACopyUnderAFreshIdentifier)
{
    writeTheme(fileOf(kIdentifierA), sampleTheme(kIdentifierA, QStringLiteral("Original")));
    // Raw bytes are kept rather than a parsed theme, so even a rewrite with equal content but
    // another layout would be noticed.
    const QByteArray original = readAll(fileOf(kIdentifierA));

    // Carries the identifier of the file on disk but another label, so saving in place would
    // change that file.
    const Theme source = sampleTheme(kIdentifierA, QStringLiteral("Copy"));
    const auto [stored, error] = saveAndWait(source);
    ASSERT_FALSE(error.has_value()) << error->description.toStdString();
    ASSERT_TRUE(stored.identifier().has_value());
    EXPECT_NE(stored.identifier(), source.identifier());
    EXPECT_TRUE(isSafeThemeIdentifier(*stored.identifier()));
    EXPECT_EQ(withoutIdentifier(stored), withoutIdentifier(source));

    EXPECT_EQ(ThemeController::loadTheme(*stored.identifier()), stored);
    EXPECT_EQ(readAll(fileOf(kIdentifierA)), original);

    // The same theme saved twice makes two files.
    saveAndWait(source);
    // Three files: the original written by hand and one for each of the two saves.
    EXPECT_EQ(filesInFolder().size(), 3);
}

TEST_F(ThemeStore, FirstSaveCreatesTheFolder)
{
    ASSERT_FALSE(QFileInfo::exists(folder));
    const auto [stored, error] = saveAndWait(sampleTheme(kIdentifierA, QStringLiteral("First")));
    ASSERT_FALSE(error.has_value());
    // Comparing the whole listing, not just looking for the file, also shows that the save left
    // nothing else behind.
    EXPECT_EQ(filesInFolder(), QStringList{*stored.identifier() + u'.' + themeFileExtension()});
}

TEST_F(ThemeStore, SaveReportsFailures)
{
    {
        ScopedUserThemesFolder noFolder{QString()};
        EXPECT_TRUE(saveAndWait(sampleTheme(kIdentifierA, QStringLiteral("Lost"))).second.has_value());
    }
    {
        // The generator supplies the identifier of the saved copy, so its output has to be checked
        // as well. With "../escape" the path would resolve to the parent of the themes folder,
        // where the next check looks.
        ScopedUuidGenerator unsafe([] { return QStringLiteral("../escape"); });
        EXPECT_TRUE(saveAndWait(sampleTheme(kIdentifierA, QStringLiteral("Lost"))).second.has_value());
        EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/escape.") + themeFileExtension()));
    }
    // A plain file where the folder should be: nothing can be written.
    writeRaw(folder, "in the way");
    EXPECT_TRUE(saveAndWait(sampleTheme(kIdentifierA, QStringLiteral("Lost"))).second.has_value());
}

TEST_F(ThemeStore, CompletionIsDroppedWhenItsContextIsGone)
{
    bool called = false;
    auto context = std::make_unique<QObject>();
    // No event loop runs between this call and context.reset(), so a completion that needs the
    // loop cannot slip in before the context is gone, however fast the save is.
    ThemeController::shared().saveTheme(sampleTheme(kIdentifierA, QStringLiteral("Orphan")), context.get(),
                                        [&](const Theme &, const std::optional<ThemeStoreError> &) { called = true; });
    context.reset();
    // Order matters: first the file work ends, then qWait runs the event loop, so a completion
    // that was wrongly queued would have its chance to arrive before called is checked.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    QTest::qWait(20);
    // Losing the context drops only the report; the save itself still goes through.
    EXPECT_EQ(filesInFolder().size(), 1);
    EXPECT_FALSE(called);

    // A completion may close what it reported to.
    auto *dialog = new QObject;
    // Becomes null when the dialog is deleted, so waiting on it proves that the completion ran. No
    // file exists for this identifier, so the completion must also be called for a failed
    // deletion.
    QPointer<QObject> guard(dialog);
    ThemeController::shared().deleteTheme(Theme(QString::fromLatin1(kIdentifierB)), dialog,
                                          [&](const std::optional<ThemeStoreError> &) { delete dialog; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 5000));
}

TEST_F(ThemeStore, UpdateReplacesTheFileOfTheSameIdentifier)
{
    Theme theme = sampleTheme(kIdentifierA, QStringLiteral("Before"));
    writeTheme(fileOf(kIdentifierA), theme);
    theme.label = QStringLiteral("After");
    EXPECT_EQ(ThemeController::updateTheme(theme), std::nullopt);
    EXPECT_EQ(ThemeController::loadTheme(kIdentifierA), theme);
    // Still one file: the update replaced the old one and left no temporary copy.
    EXPECT_EQ(filesInFolder().size(), 1);
}

TEST_F(ThemeStore, UpdateReportsEveryFailure)
{
    const auto fails = [](const Theme &theme) { return ThemeController::updateTheme(theme).has_value(); };
    // Theme() has no identifier at all, whereas the third case has one that is present but empty.
    // Both must be refused.
    EXPECT_TRUE(fails(Theme()));
    EXPECT_TRUE(fails(sampleTheme(QStringLiteral("../x"), QStringLiteral("Escape"))));
    EXPECT_TRUE(fails(sampleTheme(QString(), QStringLiteral("Empty"))));
    EXPECT_TRUE(fails(sampleTheme(rawValue(ApplicationTheme::pastel), QStringLiteral("Built-in"))));
    EXPECT_TRUE(filesInFolder().isEmpty());
    // From the themes folder, "../x" leads to this path in the temporary root.
    EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/x.") + themeFileExtension()));
    {
        ScopedUserThemesFolder noFolder{QString()};
        EXPECT_TRUE(fails(sampleTheme(kIdentifierA, QStringLiteral("Nowhere"))));
    }
    // Works only because none of the refused updates above created the themes folder; otherwise a
    // directory would occupy this path and opening it as a file would fail.
    writeRaw(folder, "in the way");
    EXPECT_TRUE(fails(sampleTheme(kIdentifierA, QStringLiteral("Blocked"))));
}

TEST_F(ThemeStore, DeleteRemovesTheFileAndReportsFailures)
{
    const Theme theme = sampleTheme(kIdentifierA, QStringLiteral("Doomed"));
    writeTheme(fileOf(kIdentifierA), theme);
    EXPECT_EQ(deleteAndWait(theme), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(fileOf(kIdentifierA)));

    // Already gone.
    EXPECT_TRUE(deleteAndWait(theme).has_value());
    // A built-in identifier only ever names a user file, and there is none.
    EXPECT_TRUE(deleteAndWait(Theme(rawValue(ApplicationTheme::rainbow))).has_value());
    EXPECT_TRUE(deleteAndWait(Theme()).has_value());

    // A real file at the place "../x" points to, so the refused deletion is proved by the file
    // surviving and not merely by an error for a missing file.
    const QString outside = root.path() + QStringLiteral("/x.") + themeFileExtension();
    writeRaw(outside, "keep me");
    EXPECT_TRUE(deleteAndWait(Theme(QStringLiteral("../x"))).has_value());
    EXPECT_TRUE(QFileInfo::exists(outside));

    ScopedUserThemesFolder noFolder{QString()};
    EXPECT_TRUE(deleteAndWait(theme).has_value());
}

TEST_F(ThemeStore, LoadThemesSkipsWhatItCannotOfferAndSortsByLabel)
{
    // A themes folder that does not exist yet counts as having no themes.
    EXPECT_TRUE(ThemeController::loadThemes(ThemeOwnership::user).isEmpty());

    // The names have neither an identifier nor the theme extension: listing goes by the content of
    // each file, unlike loadTheme, which finds a file by its name.
    const auto at = [&](const char *name) { return folder + u'/' + QLatin1String(name); };
    writeTheme(at("1"), sampleTheme(kIdentifierA, QStringLiteral("beta")));
    // Shares its identifier with file "1"; only one theme per identifier is listed, here the one
    // from the file that comes first by name.
    writeTheme(at("2"), sampleTheme(kIdentifierA, QStringLiteral("beta (duplicate)")));
    writeTheme(at("3"), sampleTheme(kIdentifierB, QStringLiteral("Alpha")));
    writeTheme(at("4"), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000C"), QStringLiteral("alpha")));
    writeTheme(at("5"), sampleTheme(QString(), QStringLiteral("empty identifier")));
    // A theme read from an empty dictionary, which parses but has no identifier to be listed
    // under.
    writeTheme(at("6"), Theme::fromPlist(plist::Dictionary()).value());
    writeTheme(at(".7"), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000D"), QStringLiteral("hidden")));
    writeTheme(at("8"), sampleTheme(QStringLiteral("../x"), QStringLiteral("unsafe")));
    writeRaw(at("9.txt"), "plain text");
    QDir().mkpath(at("sub"));
    writeTheme(at("sub/1"), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000E"), QStringLiteral("nested")));

    QStringList labels;
    for (const Theme &theme : ThemeController::loadThemes(ThemeOwnership::user))
        labels << *theme.label;
    // Capital A (0x41) sorts before small a (0x61), so "Alpha" precedes "alpha", and both precede
    // "beta". The other files add nothing.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));

    ScopedUserThemesFolder noFolder{QString()};
    EXPECT_TRUE(ThemeController::loadThemes(ThemeOwnership::user).isEmpty());
}

TEST_F(ThemeStore, LabelsSortByCodePointAfterComposition)
{
    const auto at = [&](int n) { return folder + u'/' + QString::number(n); };
    // U+1F600 is beyond the 16-bit range; U+FF21 is within it but above every
    // surrogate unit, so 16-bit order would put it last.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString fullwidth = QString::fromUcs4(U"\uFF21");
    // Both spellings show the same letter. Compared as written, "e" (0x65) would put the label
    // ending in 2 before the one starting with U+00E9; once composed they tie on the letter, and 1
    // before 2 decides.
    const QString decomposed = QString::fromUcs4(U"e\u0301");
    const QString composed = QString::fromUcs4(U"\u00E9");
    writeTheme(at(1), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001"), emoji));
    writeTheme(at(2), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-000000000002"), fullwidth));
    writeTheme(at(3), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-000000000003"), decomposed + u'2'));
    writeTheme(at(4), sampleTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-000000000004"), composed + u'1'));

    QStringList labels;
    for (const Theme &theme : ThemeController::loadThemes(ThemeOwnership::user))
        labels << *theme.label;
    // QString equality does not normalise, so this also requires the decomposed label to come back
    // as it was written: composition serves the comparison only.
    EXPECT_EQ(labels, (QStringList{composed + u'1', decomposed + u'2', fullwidth, emoji}));
}
