// Exact decimal rounding of extended values, shared by NumberToText and by
// any comparison "at the precision the text shows".
#pragma once

#include <cstdint>

#include "rtl/ExtendedBits.h"
#include "rtl/NumberText.h"

namespace rtl {

// A positive value as 0.digits x 10^exponent, with a fixed count of digits
// (trailing zeros kept).
struct DecimalDigits {
    std::uint64_t digits;
    int exponent;

    friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

inline constexpr std::uint64_t kTenToThe17 = 100000000000000000ULL;
inline constexpr std::uint64_t kTenToThe14 = 100000000000000ULL;

// |value| correctly rounded to 18 significant digits (to nearest, ties to
// even): digits in [10^17, 10^18). value must be finite and non-zero.
DecimalDigits RoundTo18Digits(Extended value);

// The 18 digits cut to 15, rounding up when the 16th digit is 5 or more:
// digits in [10^14, 10^15). This double rounding is what NumberToText shows.
DecimalDigits RoundTo15Digits(Extended value);
// The same from the fields of a finite non-zero value, for a caller that has
// them already.
DecimalDigits RoundTo15Digits(ExtendedBits bits);

}  // namespace rtl
