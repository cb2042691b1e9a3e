/*
 * Checks the value type and the dictionary in memory, with no file or parser involved. The
 * equality tests settle which values count as the same, which the write tests build on when they
 * compare a value read back with the one written. The dictionary tests fix the order of entries
 * and the effect of a repeated key, whether it comes through insert() or in the list given to the
 * constructor.
 */
#include "platform/plist/PlistValue.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvantis::plist;

namespace {

QStringList keysOf(const Dictionary &dictionary)
{
    QStringList keys;
    for (const auto &entry : dictionary.entries())
        keys.append(entry.first);
    return keys;
}

} // namespace

TEST(PlistValue, RealsCompareByValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Value(-0.0), Value(0.0));
    // By plain floating-point comparison NaN differs from itself, so a value holding it would not
    // even equal its own copy.
    EXPECT_EQ(Value(nan), Value(nan));
    EXPECT_NE(Value(nan), Value(0.0));
    EXPECT_NE(Value(1.0), Value(1)) << "an integer never equals a real";
    EXPECT_NE(Value(true), Value(1));
    EXPECT_NE(Value(), Value(false));
    EXPECT_EQ(Value(), Value());
}

TEST(PlistValue, ContainersCompareDeeply)
{
    Dictionary ab;
    ab.insert("a", 1);
    ab.insert("b", Array{Value(2.5), Value("x")});
    Dictionary ba;
    ba.insert("b", Array{Value(2.5), Value("x")});
    ba.insert("a", 1);
    EXPECT_EQ(Value(ab), Value(ba)) << "key order does not matter";

    Dictionary changed = ba;
    changed.insert("b", Array{Value(2.5), Value("y")});
    EXPECT_NE(Value(ab), Value(changed));
    Dictionary renamed;
    renamed.insert("a", 1);
    renamed.insert("c", Array{Value(2.5), Value("x")});
    EXPECT_NE(Value(ab), Value(renamed));
    EXPECT_NE(Value(Array{Value(1), Value(2)}), Value(Array{Value(2), Value(1)})) << "array order matters";
}

TEST(PlistValue, DictionaryKeepsInsertionOrder)
{
    Dictionary dictionary;
    dictionary.insert("zeta", 1);
    dictionary.insert("alpha", 2);
    dictionary.insert("mu", 3);
    // A key already present gets the new value but keeps its place.
    dictionary.insert("zeta", 4);
    EXPECT_EQ(keysOf(dictionary), QStringList({"zeta", "alpha", "mu"}));
    EXPECT_EQ(*dictionary.find("zeta")->asInteger(), 4);

    EXPECT_TRUE(dictionary.remove("alpha"));
    EXPECT_FALSE(dictionary.remove("alpha"));
    EXPECT_EQ(keysOf(dictionary), QStringList({"zeta", "mu"}));
    EXPECT_EQ(dictionary.find("alpha"), nullptr);
}

TEST(PlistValue, DictionaryFromEntriesKeepsFirstPlaceAndLastValue)
{
    for (int size : {3, 100}) {
        std::vector<Dictionary::Entry> entries;
        for (int i = 0; i < size; ++i)
            entries.emplace_back(QString::number(i), i);
        // For size 3 the keys are 0, 1, 2, 0, 1: five entries become three, "0" stays in front
        // with -1, and "1" takes -2.
        entries.emplace_back("0", -1);
        entries.emplace_back("1", -2);
        const Dictionary dictionary(std::move(entries));
        ASSERT_EQ(dictionary.size(), size) << size;
        EXPECT_EQ(dictionary.entries().front().first, "0");
        EXPECT_EQ(*dictionary.find("0")->asInteger(), -1);
        EXPECT_EQ(*dictionary.find("1")->asInteger(), -2);
        EXPECT_EQ(*dictionary.find("2")->asInteger(), 2);
    }
}

TEST(PlistValue, NumbersReadAsReals)
{
    EXPECT_EQ(Value(3).toNumber(), 3.0);
    EXPECT_EQ(Value(2.5).toNumber(), 2.5);
    // Text is not parsed and true does not count as 1.
    EXPECT_FALSE(Value("3").toNumber());
    EXPECT_FALSE(Value(true).toNumber());
}
