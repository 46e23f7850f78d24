/*
 * Checks that the separator is taken from the locale variables of the environment at each call,
 * with a point as the fallback, and that asking for it leaves the locale of the process unchanged.
 * The fixture clears the variables first, so each test sees only what it sets itself.
 */
#include "rtl/DecimalSeparator.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the locale variables for one test and restores them afterwards.
class DecimalSeparatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer from getenv; nullopt keeps
            // an unset variable apart from an empty one.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    static bool Installed(const char* name) {
        // Builds a separate locale object, so the probe does not touch the process locale; null
        // means the system lacks that locale, and the test is skipped.
        locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr)) return false;
        freelocale(l);
        return true;
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    // Runs parallel to kNames: TearDown pairs the two by index.
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DecimalSeparatorTest, PointInTheCLocale) {
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), '.');
}

TEST_F(DecimalSeparatorTest, PointWhenTheLocaleCannotBeRead) {
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), '.');
}

TEST_F(DecimalSeparatorTest, CommaInARussianLocale) {
    if (!Installed("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), ',');
    setenv("LC_ALL", "C", 1);  // LC_ALL wins over LC_NUMERIC
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), '.');
}

TEST_F(DecimalSeparatorTest, LeavesTheProcessLocaleAlone) {
    if (!Installed("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    // With a null locale setlocale only queries; the result is copied because a later call may
    // overwrite its buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), ',');
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
