/*
 * Checks three small inspector controls in real widgets: a button that dismisses a panel or
 * window, a labelled row with an optional chevron, and a tile-shaped toggle button. The tests send
 * keys, clicks and enabled changes, then read the visible result or the flag in the shared window
 * context.
 */
#include "inspector/controls/DismissButton.h"
#include "inspector/controls/InspectorRowView.h"
#include "inspector/controls/StateButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(DismissButtonTest, EscapeAndPressClearTheFlagOnlyInsideItsPanel)
{
    // Declared before the window so that it is destroyed after the button that was given it.
    WindowContext context(nullptr, nullptr);
    context.setFlag(WindowContext::Flag::IsSearchPresented, true);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QWidget(&window);
    auto *inside = new QLineEdit(panel);
    auto *button = new DismissButton(context, WindowContext::Flag::IsSearchPresented, panel);
    (new QVBoxLayout(panel))->addWidget(inside);
    panel->layout()->addWidget(button);
    auto *outside = new QLineEdit(&window);
    layout->addWidget(panel);
    layout->addWidget(outside);
    window.show();
    window.activateWindow();
    // Focus and key handling depend on an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    outside->setFocus();
    // The button sits in the panel and this field beside it, so Escape here must leave the flag
    // set.
    QTest::keyClick(outside, Qt::Key_Escape);
    EXPECT_TRUE(context.flag(WindowContext::Flag::IsSearchPresented)) << "Escape outside the panel";
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Escape);
    EXPECT_FALSE(context.flag(WindowContext::Flag::IsSearchPresented));
    // Escape has already cleared the flag, so inverting it sets it again. A press that only
    // cleared would fail here.
    button->click();
    EXPECT_TRUE(context.flag(WindowContext::Flag::IsSearchPresented)) << "a press inverts the flag";
}

// Built with a parent alone, the button has no flag to change and acts on the window that contains
// it.
TEST(DismissButtonTest, WithoutAFlagItClosesItsWindow)
{
    QWidget window;
    auto *button = new DismissButton(&window);
    window.show();
    button->click();
    EXPECT_FALSE(window.isVisible());
}

// Disabling the section reaches its rows, which hide the chevron and recolour the label; enabling
// brings back only what was asked for.
TEST(InspectorRowViewTest, ChevronOnlyWhileEnabledAndAskedFor)
{
    QWidget section;
    auto *withChevron = new InspectorRowView(QStringLiteral("Type"), true, new QLabel(QStringLiteral("Curved")), &section);
    auto *without = new InspectorRowView(QStringLiteral("Color"), false, new QLabel, &section);
    section.show();
    // isVisibleTo asks about visibility relative to the section, so the result does not depend on
    // the section really being on screen.
    EXPECT_TRUE(withChevron->chevron()->isVisibleTo(&section));
    EXPECT_FALSE(without->chevron()->isVisibleTo(&section));
    EXPECT_GE(withChevron->minimumHeight(), 40);
    const QColor enabledLabel = withChevron->label()->palette().color(QPalette::WindowText);
    section.setEnabled(false);
    EXPECT_FALSE(withChevron->chevron()->isVisibleTo(&section));
    EXPECT_NE(withChevron->label()->palette().color(QPalette::WindowText), enabledLabel);
    section.setEnabled(true);
    EXPECT_TRUE(withChevron->chevron()->isVisibleTo(&section));
}

TEST(StateButtonTest, TheWholeTileTakesPresses)
{
    StateButton button;
    button.resize(button.sizeHint());
    EXPECT_GE(button.width(), 50);
    EXPECT_GE(button.height(), 30);
    button.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // A point one pixel from the corner lies far from any centred content, so the click counts
    // only if the tile itself takes it.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count(), 1);
    button.setOn(true);
    EXPECT_TRUE(button.isOn());
}

} // namespace
} // namespace corvantis
