// Powers of ten in extended precision, the scaling constants of TextToNumber.
#pragma once

#include <array>
#include <limits>

#include "rtl/NumberText.h"

namespace rtl {

// The conversions count on the x87 80-bit format: a build where long double
// is something else would quietly give other numbers, so it fails here.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 80-bit long double)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have a 15-bit exponent (x87 80-bit long double)");

// Each entry is the correctly rounded extended value of its power (round to
// nearest, ties to even); a test compares every entry with glibc's strtold.
// 10^k for |k| < 5120 is 10^(k mod 32) * 10^(32 * ((k div 32) mod 16)) *
// 10^(512 * (k div 512)).
inline constexpr int kPowerOfTenSmallCount = 32;   // 10^0 .. 10^31
inline constexpr int kPowerOfTenMediumCount = 16;  // 10^(32 * j), j = 0 .. 15
inline constexpr int kPowerOfTenLargeCount = 10;   // 10^(512 * i), i = 0 .. 9

extern const std::array<Extended, kPowerOfTenSmallCount> kPowersOfTenSmall;
extern const std::array<Extended, kPowerOfTenMediumCount> kPowersOfTenMedium;
extern const std::array<Extended, kPowerOfTenLargeCount> kPowersOfTenLarge;

}  // namespace rtl
