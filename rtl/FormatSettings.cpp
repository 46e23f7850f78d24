#include "rtl/FormatSettings.h"

#include "rtl/DecimalSeparator.h"

namespace rtl {

namespace {
// The program's one regional setting; only the event loop's thread touches it.
char decimalSeparator = '.';
}  // namespace

char DecimalSeparator() { return decimalSeparator; }

void ReadFormatSettings() { decimalSeparator = LocaleDecimalSeparator(); }

}  // namespace rtl
