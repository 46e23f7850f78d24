// Extended to text in the general format with 15 significant digits: the
// value is rounded to 18 digits, then to 15, and written in plain form when
// its decimal exponent allows, else in scientific form.
//
// The digits are made in registers, as the bytes of a 128-bit word, and
// reach the buffer in whole words: nothing written is read back until the
// string copies the text.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rtl/DecimalDigits.h"
#include "rtl/DigitPairs.h"
#include "rtl/ExtendedBits.h"
#include "rtl/NumberText.h"

namespace rtl {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr int kSignificantDigits = 15;
// 0.D x 10^E is written plainly for kLowestPlainExponent <= E <= 15.
constexpr int kLowestPlainExponent = -3;
// The longest text is 23 characters (a sign, 15 digits, the separator and
// "E-4951"); the whole-word writes run up to 9 bytes past its end.
constexpr int kBufferSize = 32;

// The 15 digits without the trailing zeros, which are still in the word.
struct Digits {
    UInt128 characters;  // the first digit in the lowest byte, the 16th byte zero
    int count;
};

// digits is in [10^14, 10^15).
Digits SignificantDigits(std::uint64_t digits) {
    // The first digit of the eight is a leading zero: shifted out.
    const std::uint64_t first7 = EightDigits(static_cast<std::uint32_t>(digits / 100000000)) >> 8;
    const std::uint64_t last8 = EightDigits(static_cast<std::uint32_t>(digits % 100000000));
    // A zero byte for each '0'; the trailing zeros are the high bytes.
    const std::uint64_t last8Marks = last8 ^ kEightZeroDigits;
    const int count = last8Marks != 0 ? kSignificantDigits - std::countl_zero(last8Marks) / 8
                                      : 7 - std::countl_zero((first7 ^ kEightZeroDigits) << 8) / 8;
    return {first7 | static_cast<UInt128>(last8) << 56, count};
}

// The characters with the separator put in before the one at position.
UInt128 WithSeparator(UInt128 characters, int position, char separator) {
    const int bits = 8 * position;
    const UInt128 before = characters & ((static_cast<UInt128>(1) << bits) - 1);
    const UInt128 after = characters >> bits << (bits + 8);
    return before | static_cast<UInt128>(static_cast<unsigned char>(separator)) << bits | after;
}

char* Write(UInt128 characters, char* out, int length) {
    std::memcpy(out, &characters, sizeof characters);
    return out + length;
}

// A decimal exponent of at most four digits, without leading zeros.
char* WriteExponent(unsigned value, char* out) {
    const int length = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
    const std::uint32_t characters = FourDigits(value) >> (8 * (4 - length));
    std::memcpy(out, &characters, sizeof characters);
    return out + length;
}

}  // namespace

std::string NumberToText(Extended value, char decimalSeparator) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.IsZero()) return "0";
    // Not produced by the conversions or the check; written plainly all the same.
    if (bits.IsNotANumber()) return "NAN";
    if (bits.IsInfinity()) return bits.negative ? "-INF" : "INF";

    const DecimalDigits rounded = RoundTo15Digits(bits);
    const Digits d = SignificantDigits(rounded.digits);
    const int e = rounded.exponent;

    char text[kBufferSize];
    char* out = text;
    if (bits.negative) *out++ = '-';
    if (e > kSignificantDigits || e < kLowestPlainExponent) {
        out = d.count > 1
                  ? Write(WithSeparator(d.characters, 1, decimalSeparator), out, d.count + 1)
                  : Write(d.characters, out, 1);
        *out++ = 'E';
        if (e - 1 < 0) *out++ = '-';
        out = WriteExponent(static_cast<unsigned>(std::abs(e - 1)), out);
    } else if (e >= 1) {
        // The digits past the significant ones are the zeros up to E.
        out = d.count <= e
                  ? Write(d.characters, out, e)
                  : Write(WithSeparator(d.characters, e, decimalSeparator), out, d.count + 1);
    } else {
        *out++ = '0';
        *out++ = decimalSeparator;
        std::memcpy(out, &kEightZeroDigits, sizeof kEightZeroDigits);
        out = Write(d.characters, out - e, d.count);
    }
    return std::string(text, out);
}

}  // namespace rtl
