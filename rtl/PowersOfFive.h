// Powers of five as 64-bit integers, the exact factors of the decimal
// rounding and of the big integer.
#pragma once

#include <array>
#include <cstdint>

namespace rtl {

// 5^27 is the largest power of five below 2^64.
inline constexpr int kLargestPowerOfFive64 = 27;

inline constexpr std::array<std::uint64_t, kLargestPowerOfFive64 + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kLargestPowerOfFive64 + 1> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& entry : powers) {
        entry = p;
        p *= 5;
    }
    return powers;
}();

}  // namespace rtl
