// Text to extended: blanks, sign, digits, separator and digits, exponent,
// blanks. The digits are accumulated as one integer and then scaled by at
// most three table powers of ten; every step is rounded to extended, so the
// result is the same on every build, not necessarily the nearest extended.
// The short texts of every day take a quick path to the same value.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rtl/Exceptions.h"
#include "rtl/NumberText.h"
#include "rtl/PowersOfTen.h"

namespace rtl {
namespace {

// Exponent digits are taken only while the exponent is below this; a further
// digit is left over and makes the text fail (so 1E5000 fails).
constexpr int kExponentDigitLimit = 500;
// From this power on the scaled value is infinity (or zero when dividing).
constexpr std::uint64_t kScaleLimit = 5120;
// While the integer is at most this, one more digit keeps it below 2^64,
// where extended holds every integer exactly: the integer steps are then the
// same as extended steps, only faster.
constexpr std::uint64_t kExactIntegerLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
// Up to this many digits the integer is below 10^19 < 2^64, exact all the
// way, leading zeros or not.
constexpr std::ptrdiff_t kExactDigits = 19;
// An exponent of at most two digits is below kExponentDigitLimit: all of it
// is taken.
constexpr std::ptrdiff_t kShortExponentDigits = 2;
// A sign, the digits and the separator, "E", a sign and the exponent.
constexpr std::size_t kLongestEverydayText = 1 + kExactDigits + 1 + 1 + 1 + kShortExponentDigits;

[[noreturn]] void FailConversion(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The accumulated integer: exact in 64 bits as long as it fits, then in
// extended with each multiplication and addition rounded.
class DigitAccumulator {
  public:
    void Add(int digit) {
        if (exact_) {
            if (integer_ <= kExactIntegerLimit) {
                integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            exact_ = false;
            value_ = static_cast<Extended>(integer_);
        }
        value_ = value_ * 10;
        value_ = value_ + digit;
    }
    Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : value_; }

  private:
    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended value_ = 0;
};

Extended ScaleByPowerOfTen(Extended value, std::int64_t k) {
    if (k == 0) return value;
    const std::uint64_t n =
        k > 0 ? static_cast<std::uint64_t>(k) : 0 - static_cast<std::uint64_t>(k);
    if (n >= kScaleLimit) return k > 0 ? std::numeric_limits<Extended>::infinity() : 0;
    const Extended small = kPowersOfTenSmall[n % 32];
    const std::size_t medium = (n / 32) % 16;
    const std::size_t large = n / 512;
    if (k > 0) {
        value = value * small;
        if (medium != 0) value = value * kPowersOfTenMedium[medium];
        if (large != 0) value = value * kPowersOfTenLarge[large];
    } else {
        value = value / small;
        if (medium != 0) value = value / kPowersOfTenMedium[medium];
        if (large != 0) value = value / kPowersOfTenLarge[large];
    }
    return value;
}

// The whole syntax, any length of digits and any exponent.
[[gnu::noinline]] Extended ReadAnyNumber(std::string_view text, char decimalSeparator) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    DigitAccumulator digits;
    bool mantissaSeen = false;  // a digit or the separator
    while (i < end && IsDigit(text[i])) {
        digits.Add(text[i] - '0');
        mantissaSeen = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (i < end && text[i] == decimalSeparator) {
        mantissaSeen = true;
        ++i;
        while (i < end && IsDigit(text[i])) {
            digits.Add(text[i] - '0');
            ++fractionDigits;
            ++i;
        }
    }
    if (!mantissaSeen) FailConversion(text);

    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < end && IsDigit(text[i]) && exponent < kExponentDigitLimit) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative) exponent = -exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) FailConversion(text);

    Extended value = ScaleByPowerOfTen(digits.Value(), exponent - fractionDigits);
    if (std::isinf(value)) FailConversion(text);
    return negative ? -value : value;
}

// Digits as one integer; exact while there are at most kExactDigits of them.
std::uint64_t ReadDigits(const char*& p, const char* end, std::uint64_t integer) {
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) break;
        integer = integer * 10 + digit;
    }
    return integer;
}

// The texts a pupil types: a sign, at most kExactDigits digits with or
// without the separator, a short exponent and no blanks, scaled by one power
// of the small table. These are read in one pass, by code that calls nothing,
// to exactly the value that ReadAnyNumber gives them: the same exact integer
// and the same single rounded step. Anything else returns false, and
// ReadAnyNumber reads it from the start.
bool ReadEverydayNumber(std::string_view text, char decimalSeparator, Extended& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // A blank could be the separator itself, but leading blanks are skipped.
    // A longer text is not one of these, and its digits are read only once.
    if (p == end || *p == ' ' || text.size() > kLongestEverydayText) return false;
    const bool negative = *p == '-';
    if (negative || *p == '+') ++p;

    const char* const digitsBegin = p;
    std::uint64_t integer = ReadDigits(p, end, 0);
    std::ptrdiff_t digitCount = p - digitsBegin;
    std::ptrdiff_t fractionDigits = 0;
    if (p != end && *p == decimalSeparator) {
        const char* const fractionBegin = ++p;
        integer = ReadDigits(p, end, integer);
        fractionDigits = p - fractionBegin;
        digitCount += fractionDigits;
    }
    if (digitCount == 0 || digitCount > kExactDigits) return false;

    std::ptrdiff_t k = -fractionDigits;
    if (p != end) {
        if (*p != 'E' && *p != 'e') return false;
        ++p;
        const bool exponentNegative = p != end && *p == '-';
        if (p != end && (exponentNegative || *p == '+')) ++p;
        const char* const exponentBegin = p;
        const auto exponent = static_cast<std::ptrdiff_t>(ReadDigits(p, end, 0));
        if (p != end || p == exponentBegin || p - exponentBegin > kShortExponentDigits)
            return false;
        k += exponentNegative ? -exponent : exponent;
    }
    if (k <= -kPowerOfTenSmallCount || k >= kPowerOfTenSmallCount) return false;

    value = static_cast<Extended>(integer);
    if (k > 0) {
        value = value * kPowersOfTenSmall[static_cast<std::size_t>(k)];
    } else if (k < 0) {
        value = value / kPowersOfTenSmall[static_cast<std::size_t>(-k)];
    }
    if (negative) value = -value;
    return true;
}

}  // namespace

Extended TextToNumber(std::string_view text, char decimalSeparator) {
    Extended value;
    if (ReadEverydayNumber(text, decimalSeparator, value)) return value;
    return ReadAnyNumber(text, decimalSeparator);
}

}  // namespace rtl
