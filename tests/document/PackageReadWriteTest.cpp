/*
 * Exercises the round trip between a Document and the PackageFolder that stores it. A package is
 * built in memory or read from a fixture, Document::read turns it into parts, and Document::write
 * turns the parts back into members for comparison. The four property lists are required, but only
 * a body that does not decode makes reading fail: other undecodable members become absent parts
 * whose bytes are kept for the next save. Copies of a Document share one ResourceManager, so
 * images added through one copy show up in another. Tests that change the default theme preference
 * share a fixture that clears it afterwards.
 */
#include "document/PackageTestSupport.h"
#include "platform/PlistTestSupport.h"

#include "document/Document.h"
#include "document/ResourceManager.h"
#include "platform/ApplicationSettings.h"
#include "themes/ThemeFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// The identifier a document's theme has when the preference names no theme that can be loaded. It
// is compared as exact text, so its upper case matters.
const QString kDefaultTheme = QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36");
// The property lists a package must hold to be read. The folders "Resources" and "QuickLook" are
// not among them: a package without either still opens.
const QStringList kMembers = {"Info.plist", "ViewState.plist", "Contents.plist", "Theme.plist"};

// A fixture folder that cannot be read fails the test, while a refusal by Document::read only
// returns nothing. Tests that expect a refusal can therefore use this helper and inspect `error`.
std::optional<Document> readFixture(const QString &name, DocumentReadError *error = nullptr)
{
    QString problem;
    const std::optional<PackageFolder> package = PackageFolder::read(fixturePath(name), &problem);
    EXPECT_TRUE(package) << problem.toStdString();
    return package ? Document::read(*package, error) : std::nullopt;
}

// When writing fails, the failure is recorded and an empty folder returned, so the calling test
// carries on and finds none of the members it asks for.
PackageFolder written(const Document &document)
{
    DocumentWriteError error;
    std::optional<PackageFolder> package = document.write(&error);
    EXPECT_TRUE(package) << error.message.toStdString();
    return package.value_or(PackageFolder());
}

// Saves the document to disk and reads it back from there.
std::optional<Document> saveAndReopen(const Document &document, const QString &path)
{
    PackageFolder package = written(document);
    QString error;
    EXPECT_TRUE(package.write(path, &error)) << error.toStdString();
    const std::optional<PackageFolder> reread = PackageFolder::read(path, &error);
    EXPECT_TRUE(reread) << error.toStdString();
    return reread ? Document::read(*reread) : std::nullopt;
}

plist::Value goodContents()
{
    return contentsOf({makeDictionary({{"Identifier", "T1"}, {"Position", point(40, 50)}})});
}

// A small package that reads without errors, in version 5, the highest accepted. Tests replace or
// remove one member of it at a time, so a changed outcome comes from that member alone.
PackageFolder goodPackage()
{
    return packageOf(versionInfo(5), makeDictionary({{"Zoom Scale", 2.0}}), goodContents(),
                     makeDictionary({{"Identifier", kDefaultTheme}}));
}

// A binary property list of `depth` arrays, each holding the next.
QByteArray deeplyNestedBinaryPlist(quint32 depth)
{
    // One object for each array plus the innermost value: a depth of 3 gives four objects,
    // numbered 0 to 3.
    const quint32 objects = depth + 1;
    QByteArray bytes("bplist00");
    QList<quint32> offsets;
    // Binary property lists store their integers with the highest byte first. For size 4 the
    // shifts are 24, 16, 8 and 0, so 258 becomes the bytes 00 00 01 02.
    auto bigEndian = [&bytes](quint64 value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xFF));
    };
    // Array i holds a single reference, to object i + 1. The last array thus points at object
    // `depth`, the value appended after the loop.
    for (quint32 i = 0; i < depth; ++i) {
        offsets.append(quint32(bytes.size()));
        // The high half of the marker says array and the low half gives its length, 1.
        bytes.append(char(0xA1));
        // References take four bytes because 200000 objects are more than the 65536 that two bytes
        // can number. The width must agree with the reference size given in the trailer.
        bigEndian(i + 1, 4);
    }
    offsets.append(quint32(bytes.size()));
    // The marker for the value true, which ends the chain.
    bytes.append(char(0x09));
    // Taken before the table is appended, since `bytes` grows from here on. With a depth of 1 the
    // array sits at offset 8, the value at 13 and the table at 14.
    const quint64 tableOffset = quint64(bytes.size());
    for (quint32 offset : offsets)
        bigEndian(offset, 4);
    // The trailer has to be exactly the last 32 bytes, because a reader locates it from the end:
    // six zero bytes, the offset size, the reference size, then the object count, the index of the
    // top object and the table's offset in eight bytes each.
    bytes.append(QByteArray(6, '\0'));
    bytes.append(char(4));
    bytes.append(char(4));
    bigEndian(objects, 8);
    bigEndian(0, 8);
    bigEndian(tableOffset, 8);
    return bytes;
}

// For tests whose outcome depends on the default theme preference, which some of them overwrite.
class PackageNewDocument : public ::testing::Test
{
protected:
    // The shared preferences outlive a test, so a value left behind would change the theme of
    // later new documents. The key is removed rather than rewritten, and this runs even when an
    // assertion ended the test early.
    void TearDown() override { Preferences::shared().remove(ApplicationSettings::defaultThemeIdentifier.key); }
};

} // namespace

TEST(PackageVersion, RawValuesOneToFiveOnly)
{
    EXPECT_EQ(documentVersionFromRaw(1), DocumentVersion::V1);
    EXPECT_EQ(documentVersionFromRaw(5), DocumentVersion::V5);
    // The neighbours of the range, a negative number and the largest 64-bit value all give
    // nothing; none is clamped to the nearest version.
    for (std::int64_t raw : {std::int64_t(0), std::int64_t(6), std::int64_t(-1), std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(documentVersionFromRaw(raw), std::nullopt) << raw;
}

TEST_F(PackageNewDocument, StartsCurrentEmptyAndWithTheDefaultTheme)
{
    const Document document = Document::makeNew();
    EXPECT_EQ(document.info, Info{5});
    EXPECT_EQ(document.viewState, (ViewState{1.0, Point{0, 0}}));
    // The body is present but empty, which is different from an absent part.
    EXPECT_EQ(document.contents, Contents());
    ASSERT_TRUE(document.theme);
    EXPECT_EQ(document.theme->identifier(), kDefaultTheme);
    EXPECT_EQ(document.quickLookImageData, std::nullopt);
    // A new document has a resource folder before it was ever saved, so images can be added to it
    // straight away.
    ASSERT_TRUE(document.resourceManager);
    ASSERT_TRUE(document.resourceManager->folder());
    EXPECT_TRUE(document.resourceManager->folder()->isEmpty());
}

TEST_F(PackageNewDocument, FallsBackToTheBuiltInThemeWhenTheChosenOneCannotBeLoaded)
{
    // The preference can hold whatever text was stored, such as a well-formed identifier that
    // belongs to no theme, a path or a plain word. Each must lead to the built-in theme and not to
    // a document without one.
    for (const QString identifier : {"00000000-0000-4000-8000-000000000000", "../../etc/passwd", "", "Rainbow"}) {
        ASSERT_TRUE(ApplicationSettings::write(ApplicationSettings::defaultThemeIdentifier, identifier));
        const Document document = Document::makeNew();
        ASSERT_TRUE(document.theme) << identifier.toStdString();
        EXPECT_EQ(document.theme->identifier(), kDefaultTheme) << identifier.toStdString();
    }
}

TEST_F(PackageNewDocument, TakesTheChosenUserTheme)
{
    QTemporaryDir folder;
    // Declared after the temporary folder, so it is destroyed first, while that folder still
    // exists.
    ScopedUserThemesFolder themes(folder.path());
    Theme mine(QStringLiteral("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0"));
    mine.label = QStringLiteral("Mine");
    // writeThemeFile returns a value only on failure, hence the negated assertion. The file is
    // named after the theme's own identifier, the same text that goes into the preference below.
    ASSERT_FALSE(writeThemeFile(mine, *userThemeFile(folder.path(), *mine.identifier())));
    ASSERT_TRUE(ApplicationSettings::write(ApplicationSettings::defaultThemeIdentifier, *mine.identifier()));

    // The whole theme is compared, label included, which shows that the stored file was loaded and
    // not merely its identifier taken over.
    EXPECT_EQ(Document::makeNew().theme, mine);
}

TEST_F(PackageNewDocument, WritesFourMembersAndTwoEmptyFolders)
{
    const PackageFolder package = written(Document::makeNew());

    QStringList names;
    for (const auto &entry : package.entries())
        names.append(entry.first);
    // The names are expected in sorted order, which is how entries() yields them, and not in the
    // order the members were written.
    EXPECT_EQ(names, QStringList({"Contents.plist", "Info.plist", "QuickLook", "Resources", "Theme.plist",
                                  "ViewState.plist"}));
    for (const QString &member : kMembers)
        EXPECT_TRUE(memberBytes(package, member)->startsWith("<?xml")) << member.toStdString();
    EXPECT_EQ(parsedMember(package, "Info.plist"), makeDictionary({{"Document Version", 5}}));
    EXPECT_EQ(parsedMember(package, "ViewState.plist"),
              makeDictionary({{"Zoom Scale", 1.0}, {"Scroll Position", point(0, 0)}}));
    // An empty body still writes its three keys with empty arrays instead of leaving them out.
    EXPECT_EQ(parsedMember(package, "Contents.plist"),
              makeDictionary({{"Topics", plist::Array()}, {"Relationship", plist::Array()}, {"Tags", plist::Array()}}));
    EXPECT_EQ(*parsedMember(package, "Theme.plist").asDictionary()->find("Identifier"), plist::Value(kDefaultTheme));
    ASSERT_TRUE(package.folder("Resources"));
    EXPECT_TRUE(package.folder("Resources")->isEmpty());
    ASSERT_TRUE(package.folder("QuickLook"));
    EXPECT_TRUE(package.folder("QuickLook")->isEmpty());
}

TEST_F(PackageNewDocument, FirstSaveHoldsTheImagesAddedBeforeIt)
{
    const Document document = Document::makeNew();
    // The copy holds the same resource manager, so an image added through it has to appear in what
    // `document` saves.
    const Document copy = document;
    const std::optional<QString> name = copy.resourceManager->addResource("image bytes");
    ASSERT_TRUE(name);

    QTemporaryDir folder;
    const std::optional<Document> reopened = saveAndReopen(document, folder.filePath("New.corvantis"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->resourceManager->resourceData(*name), QByteArray("image bytes"));
    EXPECT_EQ(reopened->contents, document.contents);
    EXPECT_EQ(reopened->theme, document.theme);
}

TEST(PackageRead, RefusesAFormatNewerThanItKnows)
{
    DocumentReadError error;
    EXPECT_FALSE(readFixture("v6.corvantis", &error));
    EXPECT_TRUE(error.message.contains("6")) << error.message.toStdString();

    // Refused before the other members are looked at.
    PackageFolder onlyInfo;
    onlyInfo.insert("Info.plist", PackageFile(xml(versionInfo(7))));
    EXPECT_FALSE(Document::read(onlyInfo, &error));
    // This package also lacks three members, which would be a reason to refuse it too. Finding the
    // version number in the message shows that the version check came first.
    EXPECT_TRUE(error.message.contains("7")) << error.message.toStdString();
}

TEST(PackageRead, RefusesAPackageLackingAMember)
{
    for (const QString &missing : kMembers) {
        // A fresh package for each round, so only one member is missing at a time.
        PackageFolder package = goodPackage();
        package.remove(missing);
        DocumentReadError error;
        EXPECT_FALSE(Document::read(package, &error)) << missing.toStdString();
        EXPECT_TRUE(error.message.contains(missing)) << error.message.toStdString();

        // A folder in its place is no better.
        package.insert(missing, std::make_shared<PackageFolder>());
        EXPECT_FALSE(Document::read(package, &error)) << missing.toStdString();
        EXPECT_TRUE(error.message.contains(missing)) << error.message.toStdString();
    }
    // An empty package is refused as well, and the error argument may be omitted.
    EXPECT_FALSE(Document::read(PackageFolder()));
}

TEST(PackageRead, RefusesAMemberThatCanNoLongerBeRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Gone.corvantis");
    PackageFolder package = goodPackage();
    ASSERT_TRUE(package.write(path));
    std::optional<PackageFolder> onDisk = PackageFolder::read(path);
    ASSERT_TRUE(onDisk);
    // A member held open stays readable; one known only by its path is gone
    // with its file.
    onDisk->insert("Contents.plist", PackageFile::onDisk(path + "/Contents.plist", 1));
    // The entry is still listed in `onDisk`, so the refusal comes from fetching its bytes and not
    // from a missing name.
    ASSERT_TRUE(QFile::remove(path + "/Contents.plist"));

    DocumentReadError error;
    EXPECT_FALSE(Document::read(*onDisk, &error));
    EXPECT_TRUE(error.message.contains("Contents.plist")) << error.message.toStdString();
}

// A member that is no property list, one of values of the wrong kind, one
// nested too deeply and a small binary one that would expand past what
// reading takes in.
QList<QByteArray> undecodableMembers()
{
    // Each level refers to the next one twice, so the paths double at every step: three levels
    // would reach the last array 8 times, and these 60 reach it 2^60 times from only 61 objects. A
    // reader that expands shared references without a bound would never finish.
    BinaryPlistBuilder doubling;
    for (std::uint64_t level = 0; level < 60; ++level)
        doubling.addArray({level + 1, level + 1});
    // Object 60, the target of both references in level 59, so it must be added after the loop.
    doubling.addArray();
    // The dictionary has one value of the wrong kind for each of the four parts, so it fails
    // whichever member it stands in for. The nested lists cover a depth one past the limit and one
    // so deep that unbounded recursion could exhaust the stack.
    return {QByteArray("\x01not a property list"),
            xml(makeDictionary({{"Document Version", "five"}, {"Zoom Scale", "big"}, {"Topics", "none"}, {"Label", 12}})),
            deeplyNestedBinaryPlist(quint32(plist::kMaxDepth + 1)), deeplyNestedBinaryPlist(200000), doubling.build(0)};
}

TEST(PackageRead, MemberOtherThanTheBodyThatDoesNotDecodeIsAnAbsentPart)
{
    for (const QByteArray &bytes : undecodableMembers()) {
        for (const QString &member : {QStringLiteral("Info.plist"), QStringLiteral("ViewState.plist"),
                                      QStringLiteral("Theme.plist")}) {
            PackageFolder package = goodPackage();
            package.insert(member, PackageFile(bytes));
            const std::optional<Document> document = Document::read(package);
            ASSERT_TRUE(document) << member.toStdString();
            // Only the replaced part may be absent. With damaged bytes in "Theme.plist", for
            // instance, the info and view state must still be there and only the theme missing.
            EXPECT_EQ(document->info.has_value(), member != "Info.plist");
            EXPECT_EQ(document->viewState.has_value(), member != "ViewState.plist");
            EXPECT_EQ(document->theme.has_value(), member != "Theme.plist");
            EXPECT_TRUE(document->contents);
            EXPECT_EQ(document->undecodedMembers, (QMap<QString, QByteArray>{{member, bytes}}));
            // Kept byte for byte for the next save.
            EXPECT_EQ(memberBytes(written(*document), member), bytes) << member.toStdString();
        }
    }
}

TEST(PackageRead, BodyThatDoesNotDecodeRefusesThePackage)
{
    // The same inputs that merely leave another part absent are fatal here, because a document
    // opened without its body would have no topics to show.
    for (const QByteArray &bytes : undecodableMembers()) {
        PackageFolder package = goodPackage();
        package.insert("Contents.plist", PackageFile(bytes));
        DocumentReadError error;
        EXPECT_FALSE(Document::read(package, &error));
        // Only the beginning of the message is pinned down; the text that follows it may differ
        // between the inputs.
        EXPECT_TRUE(error.message.startsWith("The document is damaged: its part “Contents.plist”"))
            << error.message.toStdString();
    }
}

TEST(PackageRead, DamagedThemeSurvivesSavesUntilAThemeIsChosen)
{
    const std::optional<Document> document = readFixture("damaged-theme.corvantis");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->theme, std::nullopt);
    ASSERT_TRUE(document->contents);
    EXPECT_EQ(document->contents->topics->size(), 1);

    // The expected bytes come straight from the fixture's file, so the comparison does not depend
    // on the package code under test.
    QFile original(fixturePath("damaged-theme.corvantis/Theme.plist"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray damaged = original.readAll();

    QTemporaryDir folder;
    const QString path = folder.filePath("Damaged.corvantis");
    const std::optional<Document> reopened = saveAndReopen(*document, path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->theme, std::nullopt);
    EXPECT_EQ(reopened->contents, document->contents);
    EXPECT_EQ(reopened->undecodedMembers.value("Theme.plist"), damaged);
    // The package had no "Resources": the save made an empty one.
    EXPECT_TRUE(QFileInfo(path + "/Resources").isDir());

    Document themed = *reopened;
    // The damaged bytes are still in `undecodedMembers` at this point. A part that is present
    // takes precedence over the bytes kept for it, otherwise the chosen theme would be lost on
    // saving.
    themed.theme = Theme(kDefaultTheme);
    // Saved over the existing package at the same path, so the damaged file has to be replaced.
    const std::optional<Document> withTheme = saveAndReopen(themed, path);
    ASSERT_TRUE(withTheme);
    EXPECT_EQ(withTheme->theme, Theme(kDefaultTheme));
    EXPECT_TRUE(withTheme->undecodedMembers.isEmpty());
}

TEST(PackageRead, BinaryMembersOpenAndAreSavedAsXml)
{
    const std::optional<Document> document = readFixture("binary.corvantis");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->info, Info{5});
    EXPECT_EQ(document->viewState, (ViewState{2.0, Point{120.5, -40}}));
    ASSERT_TRUE(document->theme);
    EXPECT_EQ(document->theme->identifier(), kDefaultTheme);
    ASSERT_TRUE(document->contents);
    ASSERT_EQ(document->contents->topics->size(), 1);
    const Topic &root = document->contents->topics->at(0);
    // Current format: no migration, so the root keeps its position.
    EXPECT_EQ(root.position, (Point{15, -25}));
    ASSERT_EQ(root.children->size(), 1);
    EXPECT_EQ(root.children->at(0).label, QStringLiteral("Step one"));
    EXPECT_EQ(root.children->at(0).fold, true);

    const PackageFolder package = written(*document);
    // The stored format is not remembered: whatever was read, the four members are written as XML.
    for (const QString &member : kMembers)
        EXPECT_TRUE(memberBytes(package, member)->startsWith("<?xml")) << member.toStdString();
    // Image files pass through untouched, whatever their names.
    ASSERT_TRUE(package.folder("Resources"));
    // The length is given because the data ends in a zero byte. Built from the literal alone, the
    // array would stop at 11 bytes and miss the twelfth.
    EXPECT_EQ(memberBytes(*package.folder("Resources"), "Odd Name 2"), QByteArray("GIF89a tiny\0", 12));
}

TEST(PackageRead, PreviewIsNotCarriedOver)
{
    const std::optional<Document> document = readFixture("v3-legacy.corvantis");
    ASSERT_TRUE(document);
    // Reading drops the stored preview, so a later save cannot write a picture that no longer
    // matches the topics.
    EXPECT_EQ(document->quickLookImageData, std::nullopt);
    const PackageFolder package = written(*document);
    ASSERT_TRUE(package.folder("QuickLook"));
    EXPECT_TRUE(package.folder("QuickLook")->isEmpty());

    Document withPreview = *document;
    withPreview.quickLookImageData = QByteArray("jpeg");
    // Once set, the preview is written exactly as given; these four bytes are not a real picture
    // and are not checked.
    EXPECT_EQ(memberBytes(*written(withPreview).folder("QuickLook"), "Preview.jpg"), QByteArray("jpeg"));
}

TEST(PackageRead, ResourcesThatAreNotAFolderGiveAnEmptyOne)
{
    PackageFolder package = goodPackage();
    package.insert("Resources", PackageFile(QByteArray("not a folder")));
    const std::optional<Document> document = Document::read(package);
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->resourceManager->folder());
    EXPECT_TRUE(document->resourceManager->folder()->isEmpty());
    // Unlike the four required members, an entry of the wrong kind does not refuse the package
    // here. The next save puts a folder in its place.
    EXPECT_TRUE(written(*document).folder("Resources"));
}

TEST(PackageRead, ResourcesFolderIsSharedWithThePackageRead)
{
    PackageFolder package = goodPackage();
    auto resources = std::make_shared<PackageFolder>();
    resources->insert("Kept", PackageFile(QByteArray("bytes")));
    package.insert("Resources", resources);
    const std::optional<Document> document = Document::read(package);
    ASSERT_TRUE(document);
    // Pointers are compared, not contents: the manager works on the very folder of the package
    // that was read, and writing hands out that same folder again without copying the images.
    EXPECT_EQ(document->resourceManager->folder(), resources);
    EXPECT_EQ(written(*document).folder("Resources"), resources);
}

TEST(PackageWrite, AbsentPartWithNothingKeptIsAnEmptyDictionary)
{
    // As for a new document when not even the built-in theme can be loaded.
    Document document = Document::makeNew();
    document.theme.reset();
    const PackageFolder package = written(document);
    // The member is written even without a theme, since a package lacking it would be refused on
    // reading.
    EXPECT_EQ(parsedMember(package, "Theme.plist"), makeDictionary({}));

    const std::optional<Document> reread = Document::read(package);
    ASSERT_TRUE(reread);
    ASSERT_TRUE(reread->theme);
    // An absent theme does not come back as absent: the empty dictionary decodes to a theme that
    // has no identifier.
    EXPECT_EQ(reread->theme->identifier(), std::nullopt);
}

TEST(PackageWrite, VersionlessDocumentIsSavedWithoutAVersion)
{
    const plist::Value legacyTopic = makeDictionary({{"Identifier", "T1"}, {"Position", point(7, 8)}, {"Font Size", 30}});
    const std::optional<Document> document =
        Document::read(packageOf(makeDictionary({}), makeDictionary({}), contentsOf({legacyTopic}), makeDictionary({})));
    ASSERT_TRUE(document);
    // Not migrated: the position and the decoded style stay.
    EXPECT_EQ(document->contents->topics->at(0).position, (Point{7, 8}));
    EXPECT_EQ(document->contents->topics->at(0).style, TopicStyle());
    // No version is filled in on saving, so the next read treats the document as versionless
    // again.
    EXPECT_EQ(parsedMember(written(*document), "Info.plist"), makeDictionary({}));
}

TEST(PackageWrite, RefusesToSaveABodyThatCannotBeEncoded)
{
    Document document = Document::makeNew();
    Topic deepest(QStringLiteral("leaf"));
    // Built from the leaf outwards, each round wrapping the previous topic in a new parent. Every
    // topic adds nesting to the property list, so the result exceeds the permitted depth.
    for (int level = 0; level < plist::kMaxDepth + 8; ++level) {
        Topic parent(QStringLiteral("level %1").arg(level));
        parent.children = QList<Topic>{deepest};
        deepest = parent;
    }
    document.contents->topics = QList<Topic>{deepest};

    DocumentWriteError error;
    // A body that cannot be encoded yields no package at all, so a caller has nothing incomplete
    // to store.
    EXPECT_EQ(document.write(&error), std::nullopt);
    EXPECT_TRUE(error.message.contains("Contents.plist")) << error.message.toStdString();
}

TEST(PackageWrite, CopiesAreEqualAndShareTheirResources)
{
    const Document document = Document::makeNew();
    Document copy = document;
    EXPECT_EQ(copy, document);
    EXPECT_EQ(copy.resourceManager, document.resourceManager);
    // The new manager uses the same folder and thus the same images, yet the documents differ:
    // equality goes by which manager they hold.
    copy.resourceManager = std::make_shared<ResourceManager>(document.resourceManager->folder());
    EXPECT_NE(copy, document);
}

// The topics are counted in the stored form, nested ones included; a body
// with one topic over the bound is refused before any topic is decoded.
TEST(PackageReadWrite, BodyOverTheTopicBoundIsRefused)
{
    Document document = Document::makeNew();
    Topic root(QStringLiteral("R"));
    root.children = QList<Topic>{Topic(QStringLiteral("A")), Topic(QStringLiteral("B"))};
    // Four topics in all: R with its children A and B, and S beside it. Counting only the top
    // level would give two.
    document.contents->topics = QList<Topic>{root, Topic(QStringLiteral("S"))};
    const std::optional<PackageFolder> package = document.write();
    ASSERT_TRUE(package);

    DocumentReadError error;
    // The bound is inclusive, so four topics pass a limit of 4 and fail a limit of 3. The flag
    // lets a caller tell this refusal from a damaged package.
    EXPECT_TRUE(Document::read(*package, &error, 4));
    EXPECT_FALSE(error.tooManyTopics);
    EXPECT_FALSE(Document::read(*package, &error, 3));
    EXPECT_TRUE(error.tooManyTopics);
}
