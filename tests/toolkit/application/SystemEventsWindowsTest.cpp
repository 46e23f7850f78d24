// What Windows tells the program's window: that the regional settings have
// changed (the decimal separator is read again). The session's end, which
// the program agrees to and which ends the process, is tried on the real
// program (wineboot -e).
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QWidget>

#include "rtl/FormatSettings.h"
#include "toolkit/application/SystemEvents.h"

namespace {

// The system's own windows, which the offscreen platform does not make.
char eventsProgram[] = "test_system_events";
char platformOption[] = "-platform";
char platform[] = "windows";
char* eventsArguments[] = {eventsProgram, platformOption, platform, nullptr};

// The user's decimal symbol, set for the test and put back after it.
class UserDecimalSymbol {
  public:
    UserDecimalSymbol() {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, std::size(saved_));
    }
    ~UserDecimalSymbol() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }
    static bool Set(const wchar_t* symbol) {
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol);
    }

  private:
    wchar_t saved_[8] = {};
};

TEST(SystemEventsWindows, ChangedSettingsAreReadAgain) {
    int argc = 3;
    QApplication qt(argc, eventsArguments);
    toolkit::SystemEvents events(&qt);
    QWidget window;
    window.show();
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());

    const UserDecimalSymbol restore;
    rtl::ReadFormatSettings();
    const char before = rtl::DecimalSeparator();
    const wchar_t* other = before == ';' ? L"'" : L";";
    ASSERT_TRUE(UserDecimalSymbol::Set(other));
    EXPECT_EQ(rtl::DecimalSeparator(), before) << "read before the announcement";
    SendMessageW(hwnd, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(rtl::DecimalSeparator(), static_cast<char>(other[0]));
}

}  // namespace
