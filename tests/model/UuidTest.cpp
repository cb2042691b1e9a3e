/*
 * Checks that generated identifiers are distinct upper-case UUID text, and that a scoped generator
 * replaces the source only while it lives.
 */
#include "model/Uuid.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

TEST(Uuid, IsFreshUpperCaseUuidText)
{
    const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    const QString first = makeUuidText();
    const QString second = makeUuidText();
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
}

TEST(Uuid, ScopedGeneratorOverridesAndRestores)
{
    int count = 0;
    {
        ScopedUuidGenerator outer([&count] { return QStringLiteral("ID-%1").arg(++count); });
        EXPECT_EQ(makeUuidText(), "ID-1");
        {
            ScopedUuidGenerator inner([] { return QStringLiteral("INNER"); });
            EXPECT_EQ(makeUuidText(), "INNER");
        }
        // The outer counter goes on from 1 to 2: the inner generator hid it without using it up.
        EXPECT_EQ(makeUuidText(), "ID-2");
    }
    // 32 hexadecimal digits and 4 hyphens; the counter would have given "ID-3".
    EXPECT_EQ(makeUuidText().size(), 36);
}

} // namespace
