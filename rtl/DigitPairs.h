// Decimal digits two at a time, from a table of "00" to "99", gathered into
// the bytes of a word: half the divisions of one digit at a time, and the
// digits reach memory in whole words.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace rtl {

// The words hold the first digit in their lowest byte.
static_assert(std::endian::native == std::endian::little);

inline constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i) {
        const auto tens = static_cast<std::uint16_t>('0' + i / 10);
        const auto ones = static_cast<std::uint16_t>('0' + i % 10);
        pairs[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(tens | ones << 8);
    }
    return pairs;
}();

// The characters of eight '0' digits, as one word.
inline constexpr std::uint64_t kEightZeroDigits = 0x3030303030303030;

// value (below 10^8) as its eight digits, leading zeros included.
inline std::uint64_t EightDigits(std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    return std::uint64_t{kDigitPairs[high / 100]} | std::uint64_t{kDigitPairs[high % 100]} << 16 |
           std::uint64_t{kDigitPairs[low / 100]} << 32 |
           std::uint64_t{kDigitPairs[low % 100]} << 48;
}

// value (below 10^4) as its four digits, leading zeros included.
inline std::uint32_t FourDigits(std::uint32_t value) {
    return std::uint32_t{kDigitPairs[value / 100]} | std::uint32_t{kDigitPairs[value % 100]} << 16;
}

}  // namespace rtl
