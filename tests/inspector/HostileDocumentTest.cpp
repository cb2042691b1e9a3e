/*
 * Feeds the style inspector extreme values, such as NaN, 1e308, negative sizes, very long texts
 * and a chain of topics near plist::kMaxDepth. It checks that rows show a bounded value or none,
 * and that an edit changes its own field alone. Rows are found by section and row index, so
 * reordering the view changes which field a test reads.
 */
#include "InspectorFixture.h"

#include "inspector/ChoiceFieldInspector.h"
#include "inspector/FontNameInspector.h"
#include "inspector/NumberFieldInspector.h"
#include "inspector/StyleInspectorView.h"
#include "inspector/controls/UnitFieldStepper.h"
#include "platform/plist/Plist.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace corvantis {
namespace {

using testing::styledTopic;

// Numbers and texts no editor would write, read back from a package as they
// are stored.
class HostileDocument : public testing::InspectorFixture
{
protected:
    void SetUp() override
    {
        const double nan = std::nan("");
        Topic a = styledTopic("NaN"), b = styledTopic("Huge"), c = styledTopic("Negative");
        a.style->fontSize = a.style->borderWidth = nan;
        b.style->fontSize = b.style->borderWidth = 1e308;
        c.style->fontSize = c.style->borderWidth = -5;
        a.style->fontName = QString(100000, QChar(u'W'));
        b.style->fontName = QStringLiteral("Helvetica-Bold");
        c.label = QString(10000, QChar(u'L'));
        // An enumeration value no case has (only memory can hold one).
        a.style->shapeType = TopicShapeType(42);
        // The branch width copies the font size, so NaN, 1e308 and -5 reach the branch rows too.
        for (Topic *topic : {&a, &b, &c}) {
            topic->branch = Branch{};
            topic->branch->style->lineWidth = topic->style->fontSize;
        }
        // A chain as deep as a package may hold.
        Topic chain = styledTopic(QStringLiteral("D%1").arg(plist::kMaxDepth - 2));
        chain.branch = Branch{};
        // Built from the leaf upwards, because a parent takes its finished child. With a kMaxDepth
        // of 5 the leaf is D3, the loop adds D2, D1 and D0, and Root above them makes five levels.
        for (int depth = plist::kMaxDepth - 3; depth >= 0; --depth) {
            Topic parent = styledTopic(QStringLiteral("D%1").arg(depth), {chain});
            parent.branch = Branch{};
            chain = parent;
        }
        load({styledTopic("Root", {a, b, c, chain})});
        Document document = model->document();
        document.theme.reset();
        // This leaves the undo stack empty, which the tests rely on when they count steps from
        // zero.
        model->replaceDocument(document);
    }

    // Callers dereference the result, so the place must hold a number row: (1, 2) is the border
    // width, (2, 1) the font size and (4, 3) the branch width.
    NumberFieldInspector *numberRow(StyleInspectorView &view, int section, int row)
    {
        return qobject_cast<NumberFieldInspector *>(view.rows(section).at(row));
    }
};

TEST_F(HostileDocument, ShowsBoundedValuesOrNoneAndWritesNothing)
{
    StyleInspectorView view(canvas.get());
    struct Case
    {
        const char *id;
        const char *size;
        const char *border;
    };
    // The lower bound depends on the field: -5 shows as 1 for a font size but as 0 for a border.
    // 1e308 ends at 1000 in both.
    for (const Case &c : {Case{"NaN", "", ""}, Case{"Huge", "1000 pt", "1000 pt"}, Case{"Negative", "1 pt", "0 pt"}}) {
        view.setItems(items({c.id}));
        EXPECT_EQ(numberRow(view, 2, 1)->stepper()->textField()->text(), c.size) << c.id;
        EXPECT_EQ(numberRow(view, 1, 2)->stepper()->textField()->text(), c.border) << c.id;
    }
    view.setItems(items({"NaN"}));
    // Shape value 42 matches no option, so there is no title to show.
    EXPECT_TRUE(qobject_cast<ChoiceFieldInspector *>(view.rows(0).at(0))->valueLabel()->text().isEmpty());
    auto *font = qobject_cast<FontNameInspector *>(view.rows(2).at(0));
    EXPECT_TRUE(font->valueLabel()->text().isEmpty()) << "a face no font bears shows no family";
    view.setItems(items({"NaN", "Huge", "Negative"}));
    EXPECT_EQ(steps(), 0);
}

TEST_F(HostileDocument, AWidthOnADeepChainWritesOnlyWidths)
{
    StyleInspectorView view(canvas.get());
    view.setItems(items({"D0"}));
    // A copy, since style() returns a reference into the document that the commit is about to
    // change.
    const TopicStyle styleBefore = style("D0");
    NumberFieldInspector *width = numberRow(view, 4, 3);
    width->commit(6, 1);
    EXPECT_EQ(steps(), 1);
    // The leaf is numbered kMaxDepth - 2, so this is the topic just above it. With autoLineWidth
    // unset, the width arrives there undiminished.
    EXPECT_EQ(topic(QStringLiteral("D%1").arg(plist::kMaxDepth - 3))->branch->style->lineWidth, 6);
    EXPECT_TRUE(style("D0") == styleBefore);
    EXPECT_FALSE(topic("D0")->branch->style->autoLineWidth.has_value());
}

TEST_F(HostileDocument, FieldEditsTouchOnlyTheirField)
{
    StyleInspectorView view(canvas.get());
    view.setItems(items({"NaN", "Huge", "Negative"}));
    numberRow(view, 2, 1)->commit(12, 1);
    for (const char *id : {"NaN", "Huge", "Negative"})
        EXPECT_EQ(style(id).fontSize, 12) << id;
    // NaN is unequal even to itself, so EXPECT_EQ could not show that it was kept.
    EXPECT_TRUE(std::isnan(*style("NaN").borderWidth));
    EXPECT_EQ(style("Huge").fontName, "Helvetica-Bold");
    EXPECT_EQ(topic("Negative")->label->size(), 10000);
}

} // namespace
} // namespace corvantis
