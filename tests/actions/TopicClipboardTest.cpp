/*
 * Exercises copying, cutting and pasting of topics, within one document and from one document to
 * another. A typical test selects topics, runs a command and then reads the clipboard payload, the
 * live document, the canvas selection and the undo stack. Snapshots of the document and the undo
 * count are taken just before the command, so they have to follow any edits that set up the test.
 * The second fixture adds another model, canvas and window context, so that carried image files
 * have to be brought into a document that lacks them.
 */
#include "ActionFixture.h"

#include "actions/TopicClipboard.h"
#include "actions/TopicClipboardCommands.h"
#include "actions/TopicPayload.h"
#include "canvas/state/DrawableMapSize.h"
#include "support/ImageBytes.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace corvantis::testing {
namespace {

// Adds to the shared fixture a way to read back the copied topic and a count of identifiers over
// the whole document.
class TopicClipboardTest : public ActionFixture
{
protected:
    std::optional<Topic> copiedTopic() const { return decodeTopicPayload(clipboardData(PasteboardType::topics())); }

    // Every identifier of the document, each with how often it occurs.
    QHash<QString, int> identifierCounts() const
    {
        QHash<QString, int> counts;
        // A std::function because the lambda calls itself to descend into the children.
        const std::function<void(const QList<Topic> &)> walk = [&](const QList<Topic> &topics) {
            for (const Topic &topic : topics) {
                // Topics without an identifier share one key, so two of them show up as a
                // duplicate.
                counts[topic.identifier.value_or(QString())] += 1;
                // The child list is optional, and a topic may have none at all, which differs from
                // an empty one.
                if (topic.children)
                    walk(*topic.children);
            }
        };
        walk(roots());
        return counts;
    }
    // Guards the rule that a paste must rename the whole subtree: a copied child that kept its
    // identifier would be counted twice here.
    void expectUniqueIdentifiers() const
    {
        const QHash<QString, int> counts = identifierCounts();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    }
};

TEST_F(TopicClipboardTest, CopyPutsTheFirstSelectedLiveTopicWithItsSubtreeTextAndImages)
{
    // A label edited after the canvas took its copy is what gets copied.
    Topic a = *topic("A");
    a.label = QStringLiteral("Alpha");
    (*a.children)[0].label = QStringLiteral("One");
    // Writes the edited topic into the model. The path gives an index and an identifier for each
    // level: root 0 is R1, and its child 0 is A. No reportItems() follows, so the canvas still has
    // the old labels.
    TopicBinding(model.get(), {{0, "R1"}, {0, "A"}}).set(a);
    // Three topics are selected, but only the first one is copied.
    select({"A", "B", "C"});
    const Document before = document();

    copyTopic(*context);

    const std::optional<Topic> copied = copiedTopic();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->identifier, QStringLiteral("A"));
    EXPECT_EQ(copied->parentIdentifier, QStringLiteral("R1"));
    EXPECT_EQ(copied->label, QStringLiteral("Alpha"));
    EXPECT_EQ(identifiersOf(*copied->children), (QStringList{"A1", "A2"}));
    // The plain text has one line per topic, indented by one tab per level. A2 has no label text,
    // so its line is a lone tab, and no line break ends the text.
    EXPECT_EQ(clipboard().text(), QStringLiteral("Alpha\n\tOne\n\t"));
    const QMap<QString, QByteArray> images = decodeTopicImages(clipboardData(PasteboardType::topicImages()));
    EXPECT_EQ(images.value(imageA), QByteArray("bytes of a"));
    EXPECT_EQ(images.value(imageA1), QByteArray("bytes of a1"));
    // Exactly the files that the copied subtree shows, none from elsewhere in the document.
    EXPECT_EQ(images.size(), 2);
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(canvas->selection(), (QSet<QString>{"A", "B", "C"}));
}

TEST_F(TopicClipboardTest, CutTakesOutTheFirstSelectedSubtreeSelectsItsParentAndUndoesInOneStep)
{
    select({"A", "B", "C"});
    const Document before = document();
    // The depth of the undo stack before the cut, needed to show that the cut adds a single step.
    const int steps = undoStack().count();

    cutTopic(*context);

    EXPECT_EQ(copiedTopic()->identifier, QStringLiteral("A"));
    // B and C were selected too, yet they stay: cut takes the same single topic that copy does.
    EXPECT_EQ(childrenOf("R1"), (QStringList{"B", "C"}));
    EXPECT_EQ(canvas->selection(), QSet<QString>{"R1"});
    // The cut topics' files stay: a paste may still want them.
    EXPECT_TRUE(hasImageFile(imageA));
    EXPECT_TRUE(hasImageFile(imageA1));
    expectOneUndoStepRestoring(before, steps);
}

// A root topic still reaches the clipboard, but it is not removed from the document and the
// selection stays on it.
TEST_F(TopicClipboardTest, CutOfARootTopicOnlyCopiesIt)
{
    select({"R1"});
    const Document before = document();

    cutTopic(*context);

    EXPECT_EQ(copiedTopic()->identifier, QStringLiteral("R1"));
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(canvas->selection(), QSet<QString>{"R1"});
}

// While a text field has the focus, the three commands act on its text and not on the selected
// topic, even though A is selected throughout.
TEST_F(TopicClipboardTest, ClipboardCommandsGoToAFocusedEditorFirst)
{
    QLineEdit editor(QStringLiteral("label text"));
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    // Keyboard focus takes effect only in an active window, so the commands must wait until the
    // window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.setSelection(0, 5);
    select({"A"});
    const Document before = document();

    copyTopic(*context);
    EXPECT_EQ(clipboard().text(), QStringLiteral("label"));
    // The copy must not add a topic payload beside the text, or a later paste would insert A.
    EXPECT_FALSE(clipboard().mimeData()->hasFormat(PasteboardType::format(PasteboardType::topics())));

    // Six characters include the space after "label", so cutting them leaves just "text".
    editor.setSelection(0, 6);
    cutTopic(*context);
    EXPECT_EQ(editor.text(), QStringLiteral("text"));
    EXPECT_EQ(clipboard().text(), QStringLiteral("label "));

    // Position 4 is the end of "text", where the six cut characters are inserted again.
    editor.setCursorPosition(4);
    pasteTopic(*context, colors);
    EXPECT_EQ(editor.text(), QStringLiteral("textlabel "));
    EXPECT_TRUE(document() == before);
}

// A chain of `height` topics, each the only child of the one before.
Topic chainOf(int height)
{
    // Starts with the innermost topic and wraps it level by level. For a height of 3 it begins
    // with C3, puts it into C2 and that into C1, which is returned.
    Topic chain(QStringLiteral("C%1").arg(height));
    for (int level = height - 1; level >= 1; --level) {
        Topic parent(QStringLiteral("C%1").arg(level));
        parent.children = QList<Topic>{chain};
        chain = parent;
    }
    return chain;
}

// Whatever a paste makes must save: a chain that would reach deeper than the
// stored form holds is refused with its reason, the map unchanged; the same
// chain fits as a root.
TEST_F(TopicClipboardTest, PasteThatWouldNestTooDeepChangesNothing)
{
    // The chain has the greatest height allowed, so it fits only where nothing lies above it.
    ASSERT_TRUE(TopicClipboard::writeTopics(chainOf(kMaxTopicDepth), nullptr));
    // A lies two levels deep, below R1, so the pasted chain would exceed the limit by two levels.
    select({"A"});
    const Document before = document();
    const int steps = undoStack().count();

    // The command returns a reason when it refuses the paste and an empty optional otherwise.
    const std::optional<QString> refusal = pasteTopic(*context, colors);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains("deeper than 254 levels")) << refusal->toStdString();
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(undoStack().count(), steps);

    select({});
    // An empty result means there was no refusal. As a root, the chain starts at the first level
    // and just fits.
    EXPECT_FALSE(pasteTopic(*context, colors));
    EXPECT_EQ(undoStack().count(), steps + 1);
    // Writing the document confirms that the deepest tree a paste accepts can still be stored.
    EXPECT_TRUE(document().write());
}

// Each target gets its own copy with new identifiers and the next theme colour, while the whole
// paste is undone in one step.
TEST_F(TopicClipboardTest, PasteIntoThreeTargetsGivesFreshIdentifiersSuccessiveColoursAndOneUndoStep)
{
    select({"A"});
    copyTopic(*context);
    select({"B", "D", "R2"});
    const Document before = document();
    const int steps = undoStack().count();
    const Theme theme = *document().theme;
    // A second controller in its starting state. Asked for colours in the same order as the paste,
    // it predicts the colour of each copy.
    ThemeController expected;

    pasteTopic(*context, colors);

    // Canvas order: B, then R2, then D.
    QStringList copies;
    // The order of this list matters: colours are handed out target by target, so a different
    // order would pair copies with the wrong colours.
    for (const QString &target : {QStringLiteral("B"), QStringLiteral("R2"), QStringLiteral("D")}) {
        const Topic &parent = live(target);
        ASSERT_FALSE(parent.children->isEmpty()) << target.toStdString();
        // A pasted topic is appended behind the children already there.
        const Topic &copy = parent.children->last();
        EXPECT_NE(copy.identifier, QStringLiteral("A"));
        EXPECT_EQ(copy.parentIdentifier, parent.identifier);
        // The links inside the subtree must follow the new identifiers, or the copied children
        // would still name the old A as their parent.
        EXPECT_EQ((*copy.children)[0].parentIdentifier, copy.identifier);
        EXPECT_EQ(copy.imageName, imageA);
        const QColor color = expected.nextColor(theme);
        EXPECT_EQ(copy.style->borderColor, color);
        EXPECT_EQ(copy.style->imageTintColor, color);
        EXPECT_EQ(copy.branch->style->lineColor, color);
        // The theme's style reaches the whole subtree.
        EXPECT_EQ((*copy.children)[1].style, copy.style);
        copies << *copy.identifier;
    }
    // Of the three copies only the last one made ends up selected.
    EXPECT_EQ(canvas->selection(), QSet<QString>{copies.last()});
    // Both controllers handed out three colours, so they must have reached the same place in the
    // sequence.
    EXPECT_EQ(colors.nextColorIndex(), expected.nextColorIndex());
    expectUniqueIdentifiers();
    expectOneUndoStepRestoring(before, steps);
}

// The target lies inside the original of the copied subtree. The clipboard holds the state from
// before the paste, so the copy does not contain itself.
TEST_F(TopicClipboardTest, PasteIntoTheCopiedTopicsOwnDescendantWorks)
{
    select({"A"});
    copyTopic(*context);
    select({"A1"});

    pasteTopic(*context, colors);

    const Topic &a1 = live("A1");
    ASSERT_EQ(a1.children->size(), 1);
    // The copy brings its own versions of A1 and A2, and nothing that was pasted.
    EXPECT_EQ(identifiersOf(*(*a1.children)[0].children).size(), 2);
    // Placed like a new child: straight out from A1, away from A.
    EXPECT_EQ((*a1.children)[0].position, (Point{60 * 0.5 + 110, 0}));
    expectUniqueIdentifiers();
}

TEST_F(TopicClipboardTest, PasteWithNothingSelectedAddsARootTopicWithItsOwnStyleAndNoColour)
{
    Topic d = *topic("D");
    // A colour set by hand shows whether the copy keeps its own style. Below a target, the theme's
    // style would replace it.
    d.style->backgroundColor = QColor(Qt::red);
    TopicBinding(model.get(), {{1, "R2"}, {0, "D"}}).set(d);
    reportItems();
    select({"D"});
    copyTopic(*context);
    select({});

    pasteTopic(*context, colors);

    ASSERT_EQ(roots().size(), 3);
    const Topic &copy = roots().last();
    // D had R2 as its parent. A copy that becomes a root has to lose that link.
    EXPECT_FALSE(copy.parentIdentifier);
    EXPECT_EQ(copy.style->backgroundColor, QColor(Qt::red));
    // No colour was drawn from the theme, so the sequence has not started.
    EXPECT_FALSE(colors.nextColorIndex());
    EXPECT_EQ(canvas->selection(), QSet<QString>{*copy.identifier});
    expectUniqueIdentifiers();
}

TEST_F(TopicClipboardTest, ATargetWithoutAChildrenListGetsNothingAndKeepsTheSelection)
{
    Topic b = *topic("B");
    // Removes the list itself instead of emptying it. Paste appends only to an existing list and
    // does not create one.
    b.children.reset();
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    select({"A"});
    copyTopic(*context);
    select({"B"});
    const Document before = document();

    pasteTopic(*context, colors);

    EXPECT_TRUE(document() == before);
    EXPECT_EQ(canvas->selection(), QSet<QString>{"B"});
}

// The check that enables the command accepts text because a focused editor could take it. With no
// editor focused, the paste finds no topic and does nothing.
TEST_F(TopicClipboardTest, TextAloneEnablesPasteButPastesNothing)
{
    clipboard().setText(QStringLiteral("plain words"));
    EXPECT_TRUE(ClipboardContents::shared().holdsTopicsOrText());
    select({"B"});
    const Document before = document();

    pasteTopic(*context, colors);

    EXPECT_TRUE(document() == before);
    clipboard().clear();
    EXPECT_FALSE(ClipboardContents::shared().holdsTopicsOrText());
}

// Another document: its own resources, none of the copied files.
class PasteIntoAnotherDocumentTest : public TopicClipboardTest
{
protected:
    // Builds a second window around a new document whose only root is X. X gets a frame on the
    // canvas and is selected, so a paste through this context goes below X.
    PasteIntoAnotherDocumentTest()
    {
        Document other = Document::makeNew();
        other.contents->topics = QList<Topic>{topicNamed("X")};
        otherModel = std::make_unique<DocumentModel>(other);
        otherCanvas = std::make_unique<Canvas>();
        otherContext = std::make_unique<WindowContext>(otherModel.get(), otherCanvas.get());
        otherCanvas->setItems(flattenCanvasItems(*otherModel, {{"X", frame(0, 0, 100, 40)}}));
        otherCanvas->setSelection({"X"});
    }

    // Valid only after a paste has added a child to X, since last() needs a list that is not
    // empty.
    const Topic &pasted() const { return otherModel->document().contents->topics->first().children->last(); }
    // Empty both when the topic has no image name and when the document has no file of that name.
    std::optional<QByteArray> otherFile(const std::optional<QString> &name) const
    {
        return name ? otherModel->document().resourceManager->resourceData(*name) : std::nullopt;
    }

    // The context receives pointers to the model and the canvas. Members are destroyed in reverse
    // order, so being declared last it goes first.
    std::unique_ptr<DocumentModel> otherModel;
    std::unique_ptr<Canvas> otherCanvas;
    std::unique_ptr<WindowContext> otherContext;
};

TEST_F(PasteIntoAnotherDocumentTest, CarriedImagesArriveUnderNewNamesAndStickersKeepTheirs)
{
    // A real image for A, a sticker for A2; A1's bytes are no image.
    const std::shared_ptr<ResourceManager> resources = document().resourceManager;
    // The document chooses the name of the stored file and returns it.
    const std::optional<QString> png = resources->addResource(pngBytes(Qt::blue));
    Topic a = *topic("A");
    a.imageName = png;
    (*a.children)[1].imageName = QStringLiteral("StickerPickerHeartTemplate");
    TopicBinding(model.get(), {{0, "R1"}, {0, "A"}}).set(a);
    reportItems();
    select({"A"});
    copyTopic(*context);
    const int steps = otherModel->undoStack()->count();

    pasteTopic(*otherContext, colors);

    const Topic &copy = pasted();
    ASSERT_TRUE(copy.imageName);
    // A carried file is stored under a new name, while its bytes stay the same.
    EXPECT_NE(copy.imageName, png);
    EXPECT_EQ(otherFile(copy.imageName), pngBytes(Qt::blue));
    // A1's bytes did travel, but they are no image, so the copied child loses its name and no file
    // is made for it.
    EXPECT_FALSE((*copy.children)[0].imageName);
    // A sticker is known by its name alone and needs no file, so the name must pass unchanged.
    EXPECT_EQ((*copy.children)[1].imageName, QStringLiteral("StickerPickerHeartTemplate"));

    // Undo takes the topic and its new file away together.
    ASSERT_EQ(otherModel->undoStack()->count(), steps + 1);
    const QString added = *copy.imageName;
    otherModel->undoStack()->undo();
    EXPECT_FALSE(otherFile(added));
}

// Combines a topic that carries an image with a target that cannot take children. The image must
// not be stored unless the topic is inserted.
TEST_F(PasteIntoAnotherDocumentTest, APasteThatInsertsNothingLeavesNoFileBehind)
{
    Topic b = *topic("B");
    b.imageName = document().resourceManager->addResource(pngBytes(Qt::red));
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    select({"B"});
    copyTopic(*context);
    Document other = otherModel->document();
    (*other.contents->topics)[0].children.reset();
    otherModel->replaceDocument(other);
    otherCanvas->setItems(flattenCanvasItems(*otherModel, {{"X", frame(0, 0, 100, 40)}}));

    pasteTopic(*otherContext, colors);

    EXPECT_TRUE(otherModel->document() == other);
    // Checks the folder itself, because a file that no topic shows could otherwise go unnoticed.
    EXPECT_TRUE(other.resourceManager->folder()->isEmpty());
    EXPECT_EQ(otherModel->undoStack()->count(), 0);
}

TEST_F(PasteIntoAnotherDocumentTest, AFileTooLargeToCarryIsDroppedFromThePaste)
{
    QByteArray large = pngBytes(Qt::green);
    // The padding alone is as large as the limit, so together with the image in front of it the
    // file goes over.
    large.append(QByteArray(kMaxPasteboardPayloadSize, 'x'));
    Topic b = *topic("B");
    b.imageName = document().resourceManager->addResource(large);
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    select({"B"});
    copyTopic(*context);
    // The image is left out of the payload, but the copy as a whole still succeeds and the topic
    // can be pasted.
    EXPECT_TRUE(decodeTopicImages(clipboardData(PasteboardType::topicImages())).isEmpty());

    pasteTopic(*otherContext, colors);

    // The name would point at a file the other document does not have, so it is removed.
    EXPECT_FALSE(pasted().imageName);
}

// Here the files are already present, so the copies share them. A1's bytes are no image, yet its
// name is kept because it belongs to this document's own file.
TEST_F(TopicClipboardTest, PasteInTheSameDocumentKeepsTheNamesOfItsOwnFiles)
{
    select({"A"});
    copyTopic(*context);
    select({"B"});

    pasteTopic(*context, colors);

    const Topic &copy = live("B").children->last();
    EXPECT_EQ(copy.imageName, imageA);
    EXPECT_EQ((*copy.children)[0].imageName, imageA1);
}

} // namespace
} // namespace corvantis::testing
