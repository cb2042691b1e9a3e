/*
 * Checks a number field with a unit and step buttons, limited to a range. Typed text and steps
 * both end in a committed signal carrying the clamped value and a gesture number, and neither
 * writes when the held value would not change. The field's text follows the value and is restored
 * after input that cannot be read.
 */
#include "inspector/controls/UnitFieldStepper.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

struct CommitCase
{
    const char *typed;
    // Empty means that no signal is sent and the held value of 5 stays.
    std::optional<qint64> written;
    const char *textAfter;
};

class UnitFieldStepperCommit : public ::testing::TestWithParam<CommitCase>
{
};

// Each case starts at 5 in the range 1 to 8. The text is checked in both branches, because the
// field is rewritten even when nothing is committed.
TEST_P(UnitFieldStepperCommit, ReadsClampsAndRestores)
{
    const CommitCase &c = GetParam();
    UnitFieldStepper stepper(1, 8, QStringLiteral("pt"));
    stepper.setValue(5);
    QSignalSpy committed(&stepper, &UnitFieldStepper::committed);
    stepper.textField()->setText(QString::fromUtf8(c.typed));
    QTest::keyClick(stepper.textField(), Qt::Key_Return);
    if (c.written) {
        ASSERT_EQ(committed.count(), 1);
        EXPECT_EQ(committed.first().first().toLongLong(), *c.written);
        EXPECT_EQ(stepper.value(), c.written);
    } else {
        EXPECT_EQ(committed.count(), 0);
        EXPECT_EQ(stepper.value(), 5);
    }
    EXPECT_EQ(stepper.textField()->text(), QString::fromUtf8(c.textAfter));
}

// Fractions go to the nearest whole number, so 1.5 gives 2 and 2,4 gives 2. Numbers too long for
// 64 bits still land on the nearer bound. The unit may be in either case, and a decimal comma or a
// non-Latin digit is read. "5 pt" is readable but equals the held value, so it writes nothing,
// while "5abc" and "1 2" are refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitFieldStepperCommit,
    ::testing::Values(CommitCase{"12", 8, "8 pt"}, CommitCase{"0", 1, "1 pt"}, CommitCase{"", std::nullopt, "5 pt"},
                      CommitCase{"abc", std::nullopt, "5 pt"}, CommitCase{"-3", 1, "1 pt"},
                      CommitCase{"1.5", 2, "2 pt"}, CommitCase{"2,4 pt", 2, "2 pt"}, CommitCase{"007", 7, "7 pt"},
                      CommitCase{"12345678901234567890", 8, "8 pt"},
                      CommitCase{"-12345678901234567890", 1, "1 pt"}, CommitCase{"5abc", std::nullopt, "5 pt"},
                      CommitCase{"5 pt", std::nullopt, "5 pt"}, CommitCase{" 6PT ", 6, "6 pt"},
                      CommitCase{"\u0667", 7, "7 pt"}, CommitCase{"4.", 4, "4 pt"}, CommitCase{".", std::nullopt, "5 pt"},
                      CommitCase{"1 2", std::nullopt, "5 pt"}));

// Clearing the value empties the text, but stepping goes on from the last value: 5, then nothing
// shown, then a step up to 6.
TEST(UnitFieldStepperTest, FollowsTheValueAndKeepsTheStepperWhenItGoes)
{
    UnitFieldStepper stepper(1, 8, QStringLiteral("pt"));
    EXPECT_EQ(stepper.textField()->text(), QString());
    stepper.setValue(5);
    EXPECT_EQ(stepper.textField()->text(), QStringLiteral("5 pt"));
    stepper.setValue(std::nullopt);
    EXPECT_EQ(stepper.textField()->text(), QString());
    QSignalSpy committed(&stepper, &UnitFieldStepper::committed);
    stepper.step(1);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().first().toLongLong(), 6);
    EXPECT_EQ(stepper.textField()->text(), QStringLiteral("6 pt"));
}

TEST(UnitFieldStepperTest, StepsWriteOnlyTheClampedSteppedValue)
{
    UnitFieldStepper stepper(1, 8, QStringLiteral("pt"));
    QSignalSpy committed(&stepper, &UnitFieldStepper::committed);
    // Nothing shown yet: the first step up from the start gives the lower bound.
    stepper.step(1);
    ASSERT_EQ(committed.count(), 1);
    // takeFirst also empties the spy, so the next count starts from zero.
    EXPECT_EQ(committed.takeFirst().first().toLongLong(), 1);
    stepper.step(-1);
    EXPECT_EQ(committed.count(), 0) << "at the lower bound a step down writes nothing";
    stepper.setValue(8);
    // 8 + 1 is clamped back to 8, which is no change and so no write.
    stepper.step(1);
    EXPECT_EQ(committed.count(), 0);
    // A value from outside the range steps from the bound.
    stepper.setValue(1000);
    // 1000 is first brought to the bound 8, and the step down then gives 7.
    stepper.step(-1);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().first().toLongLong(), 7);
}

// Zero is within the range here and must be written although no value is shown. An empty value is
// not the same as zero, so the no-change rule must not swallow this commit.
TEST(UnitFieldStepperTest, AnyReadableTextCommitsWhileNoValueIsHeld)
{
    UnitFieldStepper stepper(0, 8, QStringLiteral("pt"));
    stepper.setMixedState(true);
    EXPECT_TRUE(stepper.textField()->font().italic());
    QSignalSpy committed(&stepper, &UnitFieldStepper::committed);
    stepper.textField()->setText(QStringLiteral("0"));
    stepper.commitTextField();
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().first().toLongLong(), 0);
}

TEST(UnitFieldStepperTest, AHeldButtonIsOneGestureAndNoStepOnPress)
{
    // The range ends far above 10, so no repeat is lost to clamping and each write can be counted
    // as one step.
    UnitFieldStepper stepper(1, 1000, QStringLiteral("pt"));
    stepper.setValue(10);
    stepper.show();
    QSignalSpy committed(&stepper, &UnitFieldStepper::committed);
    QToolButton *up = stepper.incrementButton();
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(committed.count(), 0) << "a press alone writes nothing";
    // Waits for the repeat delay and three intervals, enough for several steps while the button is
    // held. Timing varies, so only a minimum of two writes is asserted.
    QTest::qWait(up->autoRepeatDelay() + 3 * up->autoRepeatInterval());
    QTest::mouseRelease(up, Qt::LeftButton);
    ASSERT_GE(committed.count(), 2);
    const quint64 gesture = committed.first().at(1).toULongLong();
    for (const QList<QVariant> &call : std::as_const(committed))
        EXPECT_EQ(call.at(1).toULongLong(), gesture);
    // Ties the value to the number of signals: three writes, for example, must leave 13.
    EXPECT_EQ(stepper.value(), 10 + committed.count());

    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_NE(committed.last().at(1).toULongLong(), gesture) << "a new press is a new gesture";
}

} // namespace
} // namespace corvantis
