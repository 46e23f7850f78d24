// Conversions between texts and extended-precision numbers.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

using Extended = long double;

// Reads a decimal number (blanks, sign, digits, separator, exponent, blanks).
// Throws EConvertError "'<text>' is not a valid floating point value".
Extended TextToNumber(std::string_view text, char decimalSeparator);

// General format with 15 significant digits.
std::string NumberToText(Extended value, char decimalSeparator);

}  // namespace rtl
