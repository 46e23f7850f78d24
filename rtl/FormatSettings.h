// The user's regional settings that the conversions use.
#pragma once

namespace rtl {

// The decimal separator as last read.
char DecimalSeparator();
// Reads it again from the locale: at start-up and when the locale changes.
void ReadFormatSettings();

}  // namespace rtl
