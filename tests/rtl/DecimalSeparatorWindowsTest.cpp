#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <iterator>
#include <string>

#include "rtl/DecimalSeparator.h"

namespace {

// Sets the user's decimal separator for one test, as the regional settings
// do, and puts the user's own back afterwards.
class DecimalSeparatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t separator[8] = {};
        ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                  static_cast<int>(std::size(separator))),
                  0);
        saved_ = separator;
    }
    void TearDown() override { Set(saved_.c_str()); }
    static void Set(const wchar_t* separator) {
        ASSERT_NE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator), 0);
    }

    std::wstring saved_;
};

TEST_F(DecimalSeparatorTest, FollowsTheUsersSetting) {
    const struct {
        const wchar_t* setting;
        char separator;
    } cases[] = {
        {L",", ','},      {L".", '.'}, {L"/", '/'}, {L",,", '.'},  // more than one character
        {L"\u066B", '.'},  // the Arabic decimal separator: not ASCII
        {L",", ','},       // and back: read afresh each time
    };
    for (const auto& c : cases) {
        Set(c.setting);
        EXPECT_EQ(rtl::LocaleDecimalSeparator(), c.separator)
            << "setting of " << std::wcslen(c.setting) << " characters";
    }
}

TEST_F(DecimalSeparatorTest, CommaOnARussianWindows) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (std::wstring(name) != L"ru-RU") GTEST_SKIP() << "the user's locale is not ru-RU";
    // The separator a Russian Windows has before its user changes it.
    wchar_t separator[8] = {};
    GetLocaleInfoEx(L"ru-RU", LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE, separator,
                    static_cast<int>(std::size(separator)));
    Set(separator);
    EXPECT_EQ(rtl::LocaleDecimalSeparator(), ',');
}

}  // namespace
