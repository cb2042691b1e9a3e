/*
 * Checks that a theme file is either stored as a new user theme or refused with a reason, leaving
 * the themes folder as it was. The fixture gives each test its own temporary directory: input
 * files are written at its top, while the store works in a "Themes" folder inside it. Tests
 * compare snapshots of that folder taken before and after a call, so a stray or altered file is
 * noticed. The last tests import good themes and look at the identifiers under which they are
 * stored.
 */
#include "model/Uuid.h"
#include "platform/plist/Plist.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/ThemeImport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace corvantis;

namespace {

const QString kRainbow = QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36");

class ThemeImport : public ::testing::Test
{
protected:
    // These three depend on their order: each is built from the one before it. They are destroyed
    // in reverse, so the themes folder setting ends before the directory is deleted.
    QTemporaryDir dir;
    QString themes = dir.filePath(QStringLiteral("Themes"));
    ScopedUserThemesFolder folder{themes};

    void SetUp() override { QDir().mkpath(themes); }

    // Writes next to the themes folder, not into it, so input files do not appear in a snapshot.
    // The file is closed on return, before the caller can read it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QString writeTheme(const QString &name, const Theme &theme, plist::Format format = plist::Format::Xml)
    {
        // The result is dereferenced unchecked, so the theme must be one that the property-list
        // writer accepts.
        return write(name, *plist::write(theme.toPlist(), format));
    }

    // Every file of the themes folder with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden files are included, so that a leftover temporary file with a leading dot counts
        // as a change too.
        QDirIterator it(themes, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            QFile file(it.next());
            file.open(QIODevice::ReadOnly);
            files.insert(it.fileName(), file.readAll());
        }
        return files;
    }
};

QByteArray xmlPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// Each theme made here has the same identifier, so themes imported from these files would collide
// if they kept it.
Theme labelled(const QString &label)
{
    Theme theme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A"));
    theme.label = label;
    return theme;
}

TEST_F(ThemeImport, RefusalsNameTheFileAndChangeNothing)
{
    Theme bigFont = labelled(QStringLiteral("Big"));
    bigFont.topic->fontSize = 5000;
    Theme wideLayout = labelled(QStringLiteral("Wide"));
    wideLayout.floatingTopic->maxLayoutWidth = 200000;
    Theme negative = labelled(QStringLiteral("Negative"));
    negative.branch->lineWidth = -1;
    // Nine arrays around a string, placed in the outer dictionary below, make ten nested
    // containers.
    QByteArray deep = "<string>x</string>";
    for (int i = 0; i < 9; ++i)
        deep = "<array>" + deep + "</array>";

    struct Case
    {
        const char *name;
        QUrl url;
    };
    // Ordered roughly by how far an import gets: the place, then the size and form of the file,
    // then the values in it. The oversized file is one byte above the limit.
    const QList<Case> cases{
        {"remote", QUrl(QStringLiteral("https://example.com/a.theme"))},
        {"folder", QUrl::fromLocalFile(dir.path())},
        {"missing", QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.theme")))},
        {"oversized", QUrl::fromLocalFile(write(QStringLiteral("big.theme"), QByteArray(kMaxThemeFileSize + 1, ' ')))},
        {"not a plist", QUrl::fromLocalFile(write(QStringLiteral("text.theme"), "hello"))},
        {"no theme key", QUrl::fromLocalFile(write(QStringLiteral("dict.theme"),
                                                   xmlPlist("<dict><key>Other</key><string>x</string></dict>")))},
        {"wrong form", QUrl::fromLocalFile(write(QStringLiteral("form.theme"),
                                                 xmlPlist("<dict><key>Label</key><integer>3</integer></dict>")))},
        {"not finite", QUrl::fromLocalFile(write(QStringLiteral("nan.theme"),
                                                 xmlPlist("<dict><key>Topic</key><dict><key>Font Size</key>"
                                                          "<real>nan</real></dict></dict>")))},
        {"font size", QUrl::fromLocalFile(writeTheme(QStringLiteral("font.theme"), bigFont))},
        {"layout width", QUrl::fromLocalFile(writeTheme(QStringLiteral("wide.theme"), wideLayout))},
        {"negative width", QUrl::fromLocalFile(writeTheme(QStringLiteral("neg.theme"), negative))},
        // Binary: the XML writer would drop the character.
        {"control character", QUrl::fromLocalFile(writeTheme(QStringLiteral("ctrl.theme"),
                                                             labelled(QStringLiteral("a\u0007b")), plist::Format::Binary))},
        {"non-character",
         QUrl::fromLocalFile(writeTheme(QStringLiteral("nonchar.theme"), labelled(QStringLiteral("a\uFDD0"))))},
        {"too deep", QUrl::fromLocalFile(write(QStringLiteral("deep.theme"),
                                               xmlPlist("<dict><key>Label</key><string>x</string><key>Extra</key>"
                                                        + deep + "</dict>")))},
    };
    const QMap<QString, QByteArray> before = snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeImportResult result = importThemeFile(c.url);
        EXPECT_FALSE(result.stored.has_value());
        ASSERT_TRUE(result.error.has_value());
        // The message must name the source: the last part of the path for a local file or folder,
        // the whole address for a remote one.
        const QString name = c.url.isLocalFile() ? QFileInfo(c.url.toLocalFile()).fileName() : c.url.toDisplayString();
        EXPECT_TRUE(result.error->description.contains(name)) << result.error->description.toStdString();
        // Compared after each case, so the trace names the one that left something behind.
        EXPECT_EQ(snapshot(), before);
    }
}

// A theme whose stored form the store's own reader would refuse is not
// stored: it would vanish from the picker.
TEST_F(ThemeImport, AThemeTooLargeToStoreIsRefusedWithTheReason)
{
    Theme manyColours = labelled(QStringLiteral("Many colours"));
    manyColours.templateColors = QList<QColor>(60000, QColor(10, 20, 30));
    const QByteArray file = *plist::write(manyColours.toPlist(), plist::Format::Xml);
    // Confirms the premise: 60000 colours do exceed the limit once written as XML.
    ASSERT_GT(file.size(), kMaxThemeFileSize);

    const QMap<QString, QByteArray> before = snapshot();
    // Given to the store directly, because as a file this theme would already be refused for its
    // size on reading.
    const std::optional<ThemeStoreError> error = ThemeController::addUserTheme(manyColours);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->description.contains("larger than a theme file can be")) << error->description.toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ThemeImport, TextChecksCatchLoneSurrogates)
{
    Theme theme = labelled(QStringLiteral("ok"));
    EXPECT_FALSE(themeImportProblem(theme));
    // 0xD800 is the first half of a surrogate pair and is not a character by itself. It is built
    // from a number to put just that one unit in the string.
    theme.author = QString(QChar(0xD800));
    EXPECT_TRUE(themeImportProblem(theme));
    theme.author = QStringLiteral("\U0001F600");
    EXPECT_FALSE(themeImportProblem(theme)) << "a surrogate pair is text";
    // The author is valid again by now, so the line break in the version is the only possible
    // cause of the refusal.
    theme.version = QStringLiteral("1\n");
    EXPECT_TRUE(themeImportProblem(theme));
}

TEST_F(ThemeImport, StoresACopyUnderAFreshIdentifier)
{
    const QString path = writeTheme(QStringLiteral("good.theme"), labelled(QStringLiteral("Good")));
    // The same file twice: if the identifier in the file were kept, the second import would clash
    // with the first.
    const ThemeImportResult first = importThemeFile(QUrl::fromLocalFile(path));
    const ThemeImportResult second = importThemeFile(QUrl::fromLocalFile(path));
    ASSERT_TRUE(first.stored && second.stored);
    EXPECT_FALSE(first.error);
    EXPECT_NE(first.stored->identifier(), second.stored->identifier());
    const QList<Theme> listed = ThemeController::loadThemes(ThemeOwnership::user);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0).label, QStringLiteral("Good"));
}

TEST_F(ThemeImport, AFileAtTheNextIdentifierStaysUnchanged)
{
    const QString next = QStringLiteral("0A1B2C3D-0000-4000-8000-0000000000FF");
    // The path the store would use for that identifier, so the file put there stands exactly where
    // the import wants to write.
    const QString occupied = *userThemeFile(themes, next);
    QFile file(occupied);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("already here");
    // Closed before the snapshot, so that the bytes are on disk when it is taken.
    file.close();
    const QMap<QString, QByteArray> before = snapshot();

    // Gives the same identifier on every call, so asking for another one cannot lead round the
    // occupied file.
    ScopedUuidGenerator uuids([next] { return next; });
    const ThemeImportResult result =
        importThemeFile(QUrl::fromLocalFile(writeTheme(QStringLiteral("good.theme"), labelled(QStringLiteral("Good")))));
    EXPECT_FALSE(result.stored);
    EXPECT_TRUE(result.error);
    // The old bytes are still there and nothing was added beside them: a refusal must not
    // overwrite the file.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ThemeImport, ABuiltInIdentifierLeavesTheBuiltInThemeUntouched)
{
    const std::optional<Theme> rainbow = ThemeController::loadTheme(kRainbow);
    ASSERT_TRUE(rainbow);
    // A copy keeps the built-in identifier; only the label differs, which later tells the two
    // themes apart.
    Theme impostor = *rainbow;
    impostor.label = QStringLiteral("Impostor");
    const ThemeImportResult result =
        importThemeFile(QUrl::fromLocalFile(writeTheme(QStringLiteral("rainbow.theme"), impostor)));
    ASSERT_TRUE(result.stored);
    EXPECT_NE(result.stored->identifier(), kRainbow);
    // Loading by the built-in identifier must still give the original, while the import is found
    // under its own new one.
    EXPECT_EQ(ThemeController::loadTheme(kRainbow), rainbow);
    EXPECT_EQ(ThemeController::loadTheme(*result.stored->identifier())->label, QStringLiteral("Impostor"));
}

} // namespace
