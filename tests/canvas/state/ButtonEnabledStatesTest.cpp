#include "canvas/state/CommandFixture.h"

#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/AddParentTopicButton.h"
#include "canvas/state/AddRelationshipButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/state/DeleteButton.h"
#include "canvas/state/DeselectAllButton.h"
#include "canvas/state/DetachTopicButton.h"
#include "canvas/state/EditTopicLabelButton.h"
#include "canvas/state/FoldTopicButton.h"
#include "canvas/state/SelectAllButton.h"
#include "canvas/state/UnfoldTopicButton.h"

#include <QAction>
#include <QTest>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using ButtonEnabledStatesTest = CommandFixture;

// Every command of one window, in a fixed order.
struct Buttons
{
    explicit Buttons(WindowContext &context)
        : selectAll(context), deselectAll(context), child(context), sibling(context), floating(context),
          parent(context), relationship(context), remove(context), detach(context), fold(context), unfold(context),
          editTitle(context)
    {
    }

    QList<ActionButton *> all()
    {
        return {&selectAll, &deselectAll, &child, &sibling, &floating, &parent, &relationship,
                &remove,    &detach,      &fold,  &unfold,  &editTitle};
    }

    // One letter per button: E enabled, - disabled.
    QString states()
    {
        QString letters;
        for (ActionButton *button : all())
            letters += button->action()->isEnabled() ? u'E' : u'-';
        return letters;
    }

    SelectAllButton selectAll;
    DeselectAllButton deselectAll;
    AddChildTopicButton child;
    AddSiblingTopicButton sibling;
    AddFloatingTopicButton floating;
    AddParentTopicButton parent;
    AddRelationshipButton relationship;
    DeleteButton remove;
    DetachTopicButton detach;
    FoldTopicButton fold;
    UnfoldTopicButton unfold;
    EditTopicLabelButton editTitle;
};

TEST_F(ButtonEnabledStatesTest, StatesSettleAfterTheSelectionDoes)
{
    // Columns: select all, deselect all, child, sibling, floating, parent,
    // relationship, delete, detach, fold, unfold, edit title.
    const struct
    {
        QSet<QString> selection;
        const char *states;
    } cases[] = {
        {{}, "E---E-------"},
        {{"A"}, "EEEEEE-EEE-E"},            // a child topic with children, unfolded
        {{"R1"}, "EEE-EE-E-E-E"},           // a root topic
        {{"C"}, "EEEEEE-EE-EE"},            // folded, with children
        {{"B"}, "EEEEEE-EE--E"},            // unfolded, no children
        {{"A", "B"}, "EE--E--EEE--"},       // two topics
        {{"R1", "B"}, "EE--E--E-E--"},      // a root among them
        {{"C1"}, "EEE-EE-E---E"},           // selected, but no item shows it
    };
    // One window per case, so that one wait serves them all.
    std::vector<std::unique_ptr<Canvas>> canvases;
    std::vector<std::unique_ptr<WindowContext>> windows;
    std::vector<std::unique_ptr<Buttons>> buttons;
    for (const auto &c : cases) {
        canvases.push_back(std::make_unique<Canvas>());
        canvases.back()->setItems(canvas->items());
        windows.push_back(std::make_unique<WindowContext>(model.get(), canvases.back().get()));
        buttons.push_back(std::make_unique<Buttons>(*windows.back()));
        canvases.back()->setSelection(c.selection);
    }
    EXPECT_EQ(buttons.front()->states(), QStringLiteral("E---E-------")) << "buttons start disabled";
    EXPECT_EQ(buttons[1]->states(), QStringLiteral("E---E-------")) << "nothing settles before 300 ms";

    Canvas fresh;
    WindowContext noWindow(nullptr, &fresh);
    Buttons onFreshCanvas(noWindow);

    QTest::qWait(kSettleWaitMs);
    QCoreApplication::processEvents();
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(buttons[index]->states(), QString::fromLatin1(cases[index].states))
            << sortedTexts(cases[index].selection).join(',').toStdString();
    EXPECT_EQ(onFreshCanvas.states(), QStringLiteral("E-----------"));

    // Made after the selection settled, a button takes its state on the next turn.
    DeselectAllButton late(*windows[1]);
    EXPECT_FALSE(late.action()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(late.action()->isEnabled());

    // Deselect All clears at once; it turns disabled once the empty selection settles.
    late.trigger();
    EXPECT_TRUE(canvases[1]->selection().isEmpty());
    EXPECT_TRUE(late.action()->isEnabled());
    QTest::qWait(kSettleWaitMs);
    EXPECT_FALSE(late.action()->isEnabled());
}

TEST_F(ButtonEnabledStatesTest, EveryIconIsThereExceptWhereTheTitleStandsAlone)
{
    Buttons buttons(*context);
    for (ActionButton *button : buttons.all()) {
        EXPECT_EQ(button->action()->icon().isNull(), button == &buttons.deselectAll)
            << button->action()->text().toStdString();
    }
    EXPECT_EQ(buttons.child.action()->toolTip(), QStringLiteral("Add a child topic to the selected topic of this mindmap."));
    EXPECT_EQ(buttons.child.action()->statusTip(), buttons.child.action()->toolTip());
}

} // namespace
