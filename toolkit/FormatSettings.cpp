#include "toolkit/FormatSettings.h"

#include "rtl/DecimalSeparator.h"

namespace toolkit {

namespace {
// The program's one regional setting; only the event loop's thread touches it.
char decimalSeparator = '.';
}  // namespace

char DecimalSeparator() { return decimalSeparator; }

void ReadFormatSettings() { decimalSeparator = rtl::LocaleDecimalSeparator(); }

}  // namespace toolkit
