#include "rtl/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace rtl {

char LocaleDecimalSeparator() {
    // A locale object of its own, built from the environment (LC_ALL,
    // LC_NUMERIC, LANG), so the process's global locale stays untouched.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return '.';
    const char* point = nl_langinfo_l(RADIXCHAR, numeric);
    const char separator = (point != nullptr && std::strlen(point) == 1) ? point[0] : '.';
    freelocale(numeric);
    return separator;
}

}  // namespace rtl
