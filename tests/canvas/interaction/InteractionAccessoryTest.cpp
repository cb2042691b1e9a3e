/*
 * Checks the badge that carries a topic's note and link symbols: its colour, the symbols it holds,
 * its place on the topic and the popovers its symbols open. Most tests change a stored topic
 * through its binding, let the canvas catch up, and then ask the interaction's layer for the badge
 * again. Clicks are aimed at viewport points worked out from the badge's own symbol rectangles, so
 * they hold for the current zoom and layout. The colour rule needs no window and is tested on bare
 * topics.
 */
#include "canvas/interaction/InteractionFixture.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/TopicAccessoryItem.h"
#include "canvas/view/TopicItem.h"
#include "canvas/interaction/TopicAccessoryLayer.h"
#include "canvas/interaction/NoteEditor.h"
#include "platform/widgets/Popover.h"

#include <QPlainTextEdit>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using Symbol = TopicAccessoryItem::Symbol;

class InteractionAccessory : public InteractionFixture
{
protected:
    // Null when the topic shows no badge. Looked up on each call and not kept, because an edit can
    // take the badge away.
    TopicAccessoryItem *badge(const QString &identifier) const { return interaction->badges()->badge(identifier); }
    QPoint symbolCentre(const QString &identifier, Symbol symbol) const
    {
        // The symbol's rectangle is in the badge's coordinates, so its centre goes to the scene
        // first and then to the viewport. The topic must have a badge here.
        TopicAccessoryItem *b = badge(identifier);
        return at(b->mapToScene(b->symbolRect(symbol).center()));
    }
    void editTopic(const QString &identifier, const std::function<void(Topic &)> &edit)
    {
        // Changes a copy and writes the whole topic back through the binding, so the edit takes
        // the same way as one made by the program. A failed assertion leaves only this helper; the
        // calling test goes on.
        std::optional<Topic> topic = item(identifier).topic.get();
        ASSERT_TRUE(topic);
        edit(*topic);
        item(identifier).topic.set(*topic);
        // Turns the event loop so that the badge and the layout have followed the edit before the
        // test reads them.
        QTest::qWait(50);
    }
};

TEST(TopicAccessoryRules, SymbolColour)
{
    const QColor text(Qt::red), tint(Qt::green), border(Qt::blue);
    auto make = [&](bool label, bool image, std::optional<QColor> t, std::optional<QColor> i, std::optional<QColor> b) {
        Topic topic(QStringLiteral("T"));
        if (label)
            topic.label = QStringLiteral("x");
        if (image)
            topic.imageName = QStringLiteral("StickerPickerStarTemplate");
        topic.style->textColor = t;
        topic.style->imageTintColor = i;
        topic.style->borderColor = b;
        return topic;
    };
    // The order is text colour, image tint, border, accent, but the text colour counts only with a
    // label and the tint only with an image. So the second case skips a text colour that is set,
    // and the fourth skips the tint and lands on the border.
    EXPECT_EQ(accessoryColor(make(true, true, text, tint, border)), text);
    EXPECT_EQ(accessoryColor(make(false, true, text, tint, border)), tint);
    EXPECT_EQ(accessoryColor(make(true, true, std::nullopt, tint, border)), tint);
    EXPECT_EQ(accessoryColor(make(true, false, std::nullopt, tint, border)), border);
    EXPECT_EQ(accessoryColor(make(false, false, text, std::nullopt, std::nullopt)), accentColor());
    Topic noStyle;
    EXPECT_EQ(accessoryColor(noStyle), accentColor());
}

TEST_F(InteractionAccessory, SymbolsFollowTheNoteAndTheLink)
{
    // In the fixture's map C has neither note nor link, R1 only a note, L only a link and F both.
    EXPECT_EQ(badge("C"), nullptr);
    ASSERT_NE(badge("R1"), nullptr);
    EXPECT_TRUE(badge("R1")->hasSymbol(Symbol::note));
    EXPECT_FALSE(badge("R1")->hasSymbol(Symbol::link));
    ASSERT_NE(badge("L"), nullptr);
    EXPECT_FALSE(badge("L")->hasSymbol(Symbol::note));
    EXPECT_TRUE(badge("L")->hasSymbol(Symbol::link));

    // Both: the note above the link, 4 apart, in one tile.
    ASSERT_NE(badge("F"), nullptr);
    const QRectF note = badge("F")->symbolRect(Symbol::note);
    const QRectF link = badge("F")->symbolRect(Symbol::link);
    EXPECT_EQ(link.top() - note.bottom(), 4);
    EXPECT_EQ(note.left(), link.left());
    // Two symbols of 16, the 4 between them and 12 more for the tile make 48.
    EXPECT_EQ(badge("F")->boundingRect().height(), 16 + 4 + 16 + 12);

    // An empty note or empty link data shows nothing.
    editTopic("F", [](Topic &t) { t.note = QString(); });
    // The link still keeps the badge there; once that is empty too, the badge itself goes.
    ASSERT_NE(badge("F"), nullptr);
    EXPECT_FALSE(badge("F")->hasSymbol(Symbol::note));
    editTopic("F", [](Topic &t) { t.linkBookmarkData = QByteArray(); });
    EXPECT_EQ(badge("F"), nullptr);
}

TEST_F(InteractionAccessory, SitsInsideTheRightEdgeAtAnyZoom)
{
    editTopic("R1", [](Topic &t) { t.style->borderWidth = 6; });
    for (double z : {1.0, 2.0}) {
        setZoom(z);
        const QRectF tile = badge("R1")->sceneBoundingRect();
        // Border and badge grow with the zoom: at 2 the tile ends 6 * 2 = 12 inside the frame and
        // is 24 * 2 = 48 wide.
        EXPECT_NEAR(tile.right(), frame("R1").right() - 6 * z, 1e-6) << z;
        EXPECT_NEAR(tile.center().y(), frame("R1").center().y(), 1e-6) << z;
        EXPECT_NEAR(tile.width(), 24 * z, 1e-6) << z;
    }
}

// The label ends before the badge begins, whatever its length and border.
TEST_F(InteractionAccessory, LeavesTheLabelUncovered)
{
    for (const char *label : {"Flights", "A label long enough to wrap over several lines of the topic"}) {
        for (double border : {0.0, 2.0, 8.0}) {
            editTopic("F", [&](Topic &t) {
                t.label = QString::fromLatin1(label);
                t.style->borderWidth = border;
            });
            const TopicItem *topic = view->topicItem(QStringLiteral("F"));
            ASSERT_NE(topic, nullptr);
            // The text rectangle is in the topic item's coordinates; it must be mapped to the
            // scene to be compared with the tile.
            const QRectF text = topic->mapRectToScene(topic->topicLayout().text);
            const QRectF tile = badge("F")->sceneBoundingRect();
            EXPECT_LE(text.right(), tile.left()) << label << " " << border;
            // A text rectangle clear of the badge isn't enough, as the label could still run out
            // of it. Laying the label out at that width shows that its lines really fit.
            LabelText shown(topic->editorLabel(), TopicLabelStyle::of(topic->topic()));
            EXPECT_LE(shown.layout(topic->topicLayout().text.width()).width(), text.width());
        }
    }
    // Without a badge the label keeps the usual padding.
    editTopic("C", [](Topic &t) { t.label = QStringLiteral("Flights"); });
    const TopicItem *plain = view->topicItem(QStringLiteral("C"));
    EXPECT_EQ(plain->topicLayout().box.right() - plain->topicLayout().text.right(), 16 + 5);
}

TEST_F(InteractionAccessory, HiddenWhileTheLabelIsEdited)
{
    // beginLabelEditing names no topic, so the selection decides whose label is edited and whose
    // badge hides.
    canvas->setSelection(ids({"R1"}));
    beginLabelEditing();
    EXPECT_EQ(badge("R1"), nullptr);
    // Only the edited topic's.
    EXPECT_NE(badge("L"), nullptr);
}

TEST_F(InteractionAccessory, NoteSymbolOpensTheEditorWithoutTheWindowFlags)
{
    // R1 has no link, so the badge's first child stands for the note, and its tool tip is the
    // note's text.
    EXPECT_EQ(badge("R1")->childItems().at(0)->toolTip(), "A note on R1");
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, symbolCentre("R1", Symbol::note));
    ASSERT_TRUE(QTest::qWaitFor([&] { return interaction->badges()->popover("R1", Symbol::note) != nullptr; }, 500));
    Popover *popover = interaction->badges()->popover("R1", Symbol::note);
    EXPECT_TRUE(popover->isVisible());
    // The badge keeps its own popovers, apart from the editor that this flag opens for the
    // selected topic.
    EXPECT_FALSE(context->flag(WindowContext::Flag::IsNoteEditorPresented));
    // Nothing had to be selected, and nothing was.
    EXPECT_TRUE(canvas->selection().isEmpty());
    // Under the symbol.
    const QPoint symbolOnScreen = viewport()->mapToGlobal(symbolCentre("R1", Symbol::note));
    // Both sides are in screen coordinates, as the popover is a window of its own.
    EXPECT_GT(popover->geometry().top(), symbolOnScreen.y());

    auto *editor = popover->findChild<NoteEditor *>();
    ASSERT_NE(editor, nullptr);
    // Typing replaces the old note only if all of it is selected; otherwise the new words would be
    // mixed into it.
    editor->textEdit()->selectAll();
    QTest::keyClicks(editor->textEdit(), "Rewritten");
    popover->close();
    // Closing is what stores the text. The canvas item takes it from the model a little later,
    // hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("R1").proxy->topic.note == QString("Rewritten"); }));
    EXPECT_EQ(interaction->badges()->popover("R1", Symbol::note), nullptr);
}

TEST_F(InteractionAccessory, PopoverClosesWhenItsSymbolGoes)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, symbolCentre("F", Symbol::link));
    ASSERT_TRUE(QTest::qWaitFor([&] { return interaction->badges()->popover("F", Symbol::link) != nullptr; }, 500));
    // The popover may be destroyed as well as hidden when it closes. The guarded pointer turns
    // null in that case, so the wait below can accept either.
    QPointer<Popover> popover = interaction->badges()->popover("F", Symbol::link);
    // F keeps its note, so the badge stays and only the link's popover has lost its symbol.
    editTopic("F", [](Topic &t) { t.linkBookmarkData.reset(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return popover.isNull() || !popover->isVisible(); }));
    EXPECT_EQ(interaction->badges()->popover("F", Symbol::link), nullptr);
    // The note of the same badge is untouched.
    EXPECT_TRUE(badge("F")->hasSymbol(Symbol::note));
}

} // namespace
