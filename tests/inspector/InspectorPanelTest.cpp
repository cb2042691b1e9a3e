/*
 * Tests the inspector above the level of single rows: which style sections are enabled for a
 * selection, which page a tab index brings up, how a section title shortens, and how the
 * background view follows the theme. The views get their input by different routes. The style view
 * takes items directly or from the canvas selection, the tab index lives in the window context,
 * and the background view works on the model. Undo and change counts separate mere reading from
 * writing.
 */
#include "InspectorFixture.h"

#include "inspector/BackgroundInspectorView.h"
#include "inspector/DocumentInspectorView.h"
#include "inspector/InspectorView.h"
#include "inspector/StyleInspectorView.h"
#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/ElidedLabel.h"
#include "inspector/controls/InspectorSectionView.h"
#include "model/ColorText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTest>

namespace corvantis {
namespace {

using testing::styledTopic;

// Root has neither image nor branch, Child has just a branch, and Img has both, so pairs of them
// switch off different sections.
class StyleInspectorGreying : public testing::InspectorFixture
{
protected:
    void SetUp() override
    {
        Topic withImage = styledTopic("Img");
        withImage.imageName = QStringLiteral("picture");
        Topic child = styledTopic("Child");
        child.branch = Branch{};
        withImage.branch = Branch{};
        load({styledTopic("Root", {withImage, child})});
    }
    // Shape, Border, Text, Image, Branch, Layout.
    QList<bool> enabledSections(const StyleInspectorView &view) const
    {
        // isEnabledTo() leaves the view's own enabled state out of the answer, so each section is
        // judged by itself. Qt takes a non-const pointer there, hence the cast.
        QList<bool> enabled;
        for (InspectorSectionView *section : view.sections())
            enabled << section->isEnabledTo(const_cast<StyleInspectorView *>(&view));
        return enabled;
    }
};

TEST_F(StyleInspectorGreying, SectionsActOnlyWhereEveryItemFits)
{
    StyleInspectorView view(canvas.get());
    EXPECT_FALSE(view.isEnabled()) << "nothing selected";
    ASSERT_EQ(view.sections().size(), 6);
    QStringList titles;
    for (InspectorSectionView *section : view.sections())
        titles << section->title()->text();
    EXPECT_EQ(titles, QStringList({"Shape", "Border", "Text", "Image", "Branch", "Layout"}));

    view.setItems(items({"Img"}));
    EXPECT_TRUE(view.isEnabled());
    EXPECT_EQ(enabledSections(view), QList<bool>({true, true, true, true, true, true}));
    // Child has no image, and one item that does not fit is enough to switch Image off for both.
    view.setItems(items({"Img", "Child"}));
    EXPECT_EQ(enabledSections(view), QList<bool>({true, true, true, false, true, true}));
    EXPECT_TRUE(view.rows(3).first()->items().isEmpty()) << "a greyed section holds no items";
    // Adding Root takes away Image, Branch and Layout, while Shape keeps working on both items.
    view.setItems(items({"Root", "Img"}));
    EXPECT_EQ(enabledSections(view), QList<bool>({true, true, true, false, false, false}));
    EXPECT_TRUE(view.rows(4).first()->items().isEmpty());
    EXPECT_EQ(view.rows(0).first()->items().size(), 2);
    view.setItems({});
    EXPECT_FALSE(view.isEnabled());
    EXPECT_EQ(steps(), 0);
}

TEST_F(StyleInspectorGreying, FollowsTheSettledSelection)
{
    canvas->setItems(flattenCanvasItems(*model));
    canvas->setSelection({"Child"});
    StyleInspectorView view(canvas.get());
    // No setItems() call here: the view picks up the canvas selection itself. Waiting runs the
    // event loop, so a delayed update can arrive before the items are read.
    QTest::qWait(400);
    ASSERT_EQ(view.items().size(), 1);
    EXPECT_EQ(view.items().first().proxy->identifier(), "Child");
}

class InspectorTabs : public testing::InspectorFixture
{
};

TEST_F(InspectorTabs, IndexZeroAndOneShowTheirPageAnyOtherNothing)
{
    load({styledTopic("Root")});
    struct Case
    {
        int index;
        const char *page;
        int checked;
    };
    for (const Case &c : {Case{0, "corvantis::StyleInspectorView", 0}, Case{1, "corvantis::DocumentInspectorView", 1},
                          Case{2, "", -1}, Case{-1, "", -1}}) {
        // Set before the inspector is built, so the constructor has to read the index from the
        // context.
        context->setInspectorSelectedTabIndex(c.index);
        InspectorView inspector(*context);
        QWidget *page = inspector.page();
        EXPECT_EQ(QString(page ? page->metaObject()->className() : ""), QString(c.page)) << c.index;
        // QButtonGroup reports -1 when no button is checked, which is what an index without a page
        // must lead to.
        EXPECT_EQ(inspector.tabs()->checkedId(), c.checked) << c.index;
    }
    // The context still holds -1 from the last case, so this inspector starts without a page and
    // the click has to bring one up.
    InspectorView inspector(*context);
    inspector.tabs()->button(0)->click();
    EXPECT_EQ(context->inspectorSelectedTabIndex(), 0);
    EXPECT_NE(qobject_cast<StyleInspectorView *>(inspector.page()), nullptr);
}

TEST(InspectorSection, LongTitlesShortenInTheMiddle)
{
    auto *header = new QLabel(QStringLiteral("Header"));
    InspectorSectionView section(QStringLiteral("A very long section title that cannot fit in the row at all"), header);
    // At 200 pixels the title and the header cannot both have their full width. The section is
    // shown first because the layout has to run before widths mean anything.
    section.resize(200, 80);
    section.show();
    const QString shown = section.title()->shownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("A ")) << "kept from the start";
    EXPECT_GE(header->width(), header->sizeHint().width()) << "the header keeps its size";
}

class BackgroundInspector : public testing::InspectorFixture
{
protected:
    // The theme of a new document is present, so it can be edited on a copy. Clearing the spy
    // afterwards keeps this preparation out of the counts.
    void loadWithBackground(std::optional<QColor> color)
    {
        load({styledTopic("Root")});
        Document document = model->document();
        document.theme->backgroundColor = color;
        model->replaceDocument(document);
        changes->clear();
    }
};

TEST_F(BackgroundInspector, ReadsWithoutWritingAndWritesEachChoiceOnce)
{
    loadWithBackground(QColor(10, 20, 30));
    BackgroundInspectorView view(model.get());
    // The text is red, green, blue, alpha in hexadecimal: 10, 20, 30 and opaque give 0A, 14, 1E
    // and FF.
    EXPECT_EQ(hexString(*view.picker()->selection()), "#0A141EFF");
    EXPECT_EQ(steps(), 0);
    view.choose(QColor(10, 20, 30), 1);
    EXPECT_EQ(steps(), 0) << "the colour the theme holds";
    view.choose(QColor(Qt::white), 2);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(model->document().theme->backgroundColor, QColor(Qt::white));
    // Absent means no usable choice, not a request to clear: the theme stays white and the picker
    // returns to it.
    view.choose(std::nullopt, 3);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(hexString(*view.picker()->selection()), "#FFFFFFFF") << "no colour shows the document's again";
}

TEST_F(BackgroundInspector, FollowsAReplacedThemeAndIsDisabledWithoutOne)
{
    loadWithBackground(QColor(Qt::black));
    BackgroundInspectorView view(model.get());
    Document document = model->document();
    document.theme->backgroundColor = std::nullopt;
    // Unlike replaceDocument(), setDocument() adds an undo step, so the two calls in this test
    // account for both steps counted.
    model->setDocument(document);
    EXPECT_FALSE(view.picker()->selection().has_value());
    EXPECT_EQ(steps(), 1) << "only the replacement itself";
    document.theme.reset();
    model->setDocument(document);
    EXPECT_FALSE(view.isEnabled());
    // Without a theme there is nowhere to store the colour. The choice must neither create a theme
    // nor add a step.
    view.choose(QColor(Qt::red), 1);
    EXPECT_FALSE(model->document().theme.has_value());
    EXPECT_EQ(steps(), 2);
}

TEST_F(BackgroundInspector, TheDocumentTabShowsTheThemeThenTheBackground)
{
    load({styledTopic("Root")});
    DocumentInspectorView tab(*context);
    const QList<InspectorSectionView *> sections = tab.findChildren<InspectorSectionView *>();
    ASSERT_GE(sections.size(), 2);
    // Just the ending is compared, because the words before it are not this test's concern.
    // Further sections may stand between the first and the last.
    EXPECT_TRUE(sections.first()->title()->text().endsWith(" Theme"));
    EXPECT_EQ(sections.last()->title()->text(), "Background");
    EXPECT_EQ(steps(), 0);
}

} // namespace
} // namespace corvantis
