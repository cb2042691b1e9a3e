/*
 * Checks that reals are read and written with a decimal point while the locale asks for a comma,
 * and that the caller's locale survives. One test switches the whole process through a scoped
 * guard, the other a single thread; both skip where the German locale is not installed.
 */
#include "platform/plist/Plist.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale.h>
#include <string>
#include <thread>

using namespace corvantis::plist;

namespace {

const QByteArray kHalves = "<plist version=\"1.0\"><array><real>2.5</real><real>-0.125</real></array></plist>";
const Value kHalvesValue(Array{Value(2.5), Value(-0.125)});

// Sets the process numeric locale to German (decimal comma) and restores the
// C locale that the tests run in, whatever happens.
class GermanNumbers
{
public:
    // setlocale returns null and changes nothing when the locale is missing, so m_set tells
    // whether the comma is really in force.
    GermanNumbers()
        : m_set(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr)
    {
    }
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, "C"); }
    bool isSet() const { return m_set; }

private:
    bool m_set;
};

const char *decimalPoint()
{
    return std::localeconv()->decimal_point;
}

} // namespace

TEST(PlistLocale, ReadsRealsWithADecimalPointInAGermanProcess)
{
    const GermanNumbers german;
    if (!german.isSet())
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    ASSERT_STREQ(decimalPoint(), ",");

    EXPECT_EQ(read(kHalves), kHalvesValue);
    const std::optional<QByteArray> written = write(kHalvesValue, Format::Xml);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("<real>2.5</real>"));
    EXPECT_STREQ(decimalPoint(), ",") << "the process locale is left alone";

    std::optional<Value> onThread;
    std::thread([&] { onThread = read(kHalves); }).join();
    EXPECT_EQ(onThread, kHalvesValue);
}

TEST(PlistLocale, RestoresTheThreadLocaleAfterReading)
{
    const locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", locale_t(nullptr));
    if (!german)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    std::optional<Value> value;
    std::string pointAfter;
    std::thread([&] {
        const locale_t previous = uselocale(german);
        value = read(kHalves);
        // Copied into a string because localeconv's pointer may not outlive the locale. The thread
        // then drops the German locale before freelocale, since freeing one still in use is
        // undefined.
        pointAfter = std::localeconv()->decimal_point;
        uselocale(previous);
    }).join();
    freelocale(german);
    EXPECT_EQ(value, kHalvesValue);
    EXPECT_EQ(pointAfter, ",");
}
