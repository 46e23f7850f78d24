#include "rtl/DecimalSeparator.h"

#include <windows.h>

#include <iterator>

namespace rtl {

char LocaleDecimalSeparator() {
    // The user's own choice in the regional settings wins over the locale's
    // default, as it does for every Windows program.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    // The length counts the closing null.
    if (length == 2 && separator[0] > 0 && separator[0] < 0x80) {
        return static_cast<char>(separator[0]);
    }
    return '.';
}

}  // namespace rtl
