#pragma once

namespace rtl {

// The decimal point of the user's LC_NUMERIC locale when it is one character,
// else '.'. Reads the environment's locale settings afresh on every call.
char LocaleDecimalSeparator();

}  // namespace rtl
