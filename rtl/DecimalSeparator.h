#pragma once

namespace rtl {

// The decimal separator of the user's locale when it is one ASCII character,
// else '.'. Read afresh on every call: on Linux from the environment's
// LC_NUMERIC locale (DecimalSeparatorLinux.cpp), on Windows from the user's
// regional settings (DecimalSeparatorWindows.cpp).
char LocaleDecimalSeparator();

}  // namespace rtl
