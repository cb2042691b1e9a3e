/*
 * Tests the sticker picker that a window shows in a popover for its selected topic. The fixture
 * opens a window with one topic, already selected, and the tests bring up the picker by setting
 * its flag. They then pick a sticker, press the dismiss button or close the popover. Each of these
 * ways out has to clear the flag, while only the pick may change the topic's image.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/Canvas.h"
#include "inspector/controls/DismissButton.h"
#include "panels/StickerGrid.h"
#include "panels/StickerPicker.h"
#include "platform/widgets/Animations.h"
#include "platform/widgets/Popover.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;

class StickerPickerPresenterTest : public ::testing::Test
{
protected:
    StickerPickerPresenterTest()
    {
        Animations::setEnabled(false);
        Document document = Document::makeNew();
        Topic root(QStringLiteral("R"));
        root.label = QStringLiteral("Root");
        root.position = Point{0, 0};
        document.contents->topics = QList<Topic>{root};
        auto *session = new DocumentSession(document, QString());
        window = std::make_unique<DocumentWindow>(session, *store.preferences);
        window->show();
        // EXPECT is used because ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->canvas()->items().isEmpty(); }));
        // Comes after the wait, so that the topic is on the canvas when it is selected; the picker
        // acts on this selection.
        window->canvas()->setSelection({QStringLiteral("R")});
    }

    // Looks the picker up on each call, so null means that it no longer exists and the tests can
    // wait for it to be deleted.
    StickerPicker *picker() const { return window->findChild<StickerPicker *>(); }
    const Topic &root() const { return window->session()->model()->document().contents->topics->first(); }

    // Declared before the window and so destroyed after it, as the window works with these
    // preferences.
    testing::TemporaryPreferences store;
    std::unique_ptr<DocumentWindow> window;
};

TEST_F(StickerPickerPresenterTest, APickGoesToTheSelectedTopicAndClosesThePicker)
{
    window->context()->setFlag(Flag::IsStickerPickerPresented, true);
    StickerPicker *shown = picker();
    ASSERT_NE(shown, nullptr);
    // The click needs a popover that is on screen and laid out, since its position comes from the
    // grid's own cell rectangle.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window()));
    // Under the selected topic: no control shows the command here.
    EXPECT_GT(shown->window()->geometry().top(), window->geometry().top());

    const QString heart = QStringLiteral("StickerPickerHeartTemplate");
    QTest::mouseClick(shown->grid(), Qt::LeftButton, {}, shown->grid()->cellRect(heart).center());

    EXPECT_EQ(root().imageName, heart);
    EXPECT_FALSE(window->context()->flag(Flag::IsStickerPickerPresented));
    // The flag is cleared at once, but the widget may be deleted later from the event loop, hence
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([this] { return picker() == nullptr; }));
}

TEST_F(StickerPickerPresenterTest, ClosingWritesNothingAndClearsTheFlag)
{
    window->context()->setFlag(Flag::IsStickerPickerPresented, true);
    ASSERT_NE(picker(), nullptr);
    picker()->dismissButton()->click();

    EXPECT_FALSE(root().imageName);
    EXPECT_FALSE(window->context()->flag(Flag::IsStickerPickerPresented));
    EXPECT_TRUE(QTest::qWaitFor([this] { return picker() == nullptr; }));

    // Closed by the popover itself (a click outside, Escape).
    window->context()->setFlag(Flag::IsStickerPickerPresented, true);
    ASSERT_NE(picker(), nullptr);
    // Goes round the dismiss button, so the flag has to follow the closing of the popover's window
    // itself.
    picker()->window()->close();
    EXPECT_FALSE(window->context()->flag(Flag::IsStickerPickerPresented));
}

} // namespace
} // namespace corvantis
