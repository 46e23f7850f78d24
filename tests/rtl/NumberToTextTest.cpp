/*
 * Checks how an extended number is written: 15 significant digits, trailing zeros dropped, plain
 * or exponent form depending on size. Fixed tables cover the change between the forms, the ends of
 * the range and special encodings; a random run then reads the text back with TextToNumber and
 * compares the digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "rtl/DecimalDigits.h"
#include "rtl/NumberText.h"
#include "tests/SeparatorCases.h"

namespace {

using rtl::Extended;
using rtl::NumberToText;
using test_support::kSeparators;
using test_support::WithSeparator;

struct Shown {
    Extended value;
    const char* text;
};

// The form is chosen after rounding: 999999999999999.5 becomes 1 followed by 15 zeros, one digit
// too many for the plain form, and shows as 1E15. At the small end 0.0001 is still plain and
// 0.00001 is not. Literals without L are doubles widened to extended, whose error lies beyond the
// 15th digit.
const Shown kShown[] = {
    {0, "0"},
    {-0.0L, "0"},
    {8.4, "8,4"},
    {-8.4, "-8,4"},
    {42, "42"},
    {21000, "21000"},
    {0.0001, "0,0001"},
    {0.00001, "1E-5"},
    {0.00012345, "0,00012345"},
    {0.5, "0,5"},
    {999999999999999, "999999999999999"},
    {999999999999999.5L, "1E15"},
    {1e15, "1E15"},
    {4.2e15, "4,2E15"},
    {4199991600004200.0, "4,1999916000042E15"},
    {41999999160000004200.0, "4,199999916E19"},
    {1037037027.6, "1037037027,6"},
    {123456789012345.6, "123456789012346"},
    {0.1 + 0.2, "0,3"},
    {std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    {std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
    {std::numeric_limits<Extended>::denorm_min(), "3,64519953188247E-4951"},
    {-1e-300, "-1E-300"},
    {1.5e300, "1,5E300"},
};

TEST(NumberToText, GeneralFormatWithFifteenDigits) {
    for (char separator : kSeparators) {
        for (const Shown& c : kShown) {
            EXPECT_EQ(NumberToText(c.value, separator), WithSeparator(c.text, separator))
                << static_cast<double>(c.value);
        }
    }
}

// Read from the bits, as the FPU would classify them: an encoding without the
// integer bit is an invalid operand, which compares like a NaN.
TEST(NumberToText, InfinitiesAndNaNs) {
    // Assumes the x87 layout: eight bytes of significand, then two bytes with sign and exponent.
    // Starting from zero leaves the padding defined.
    const auto fromBits = [](std::uint64_t significand, std::uint16_t signAndExponent) {
        Extended value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent,
                    sizeof signAndExponent);
        return value;
    };
    // The last row has exponent field 0 but the integer bit set, which the FPU reads as 2^-16382,
    // the smallest normal number.
    const Shown cases[] = {
        {std::numeric_limits<Extended>::infinity(), "INF"},
        {-std::numeric_limits<Extended>::infinity(), "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        {fromBits(std::uint64_t{1} << 62, 0x3FFF), "NAN"},                // unnormal
        {fromBits(0, 0x7FFF), "NAN"},                                     // pseudo-infinity
        {fromBits(0, 0x8000), "0"},                                       // negative zero
        {fromBits(std::uint64_t{1} << 63, 0), "3,36210314311209E-4932"},  // pseudo-denormal
    };
    for (const Shown& c : cases) EXPECT_EQ(NumberToText(c.value, ','), c.text);
}

// The text reads back as the same 15 digits, wherever extended keeps full
// precision and the rounded text stays in range.
TEST(NumberToText, ReadsBackAsTheSameDigits) {
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> exponent(-16000, 16000);
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        // The significand lies in [2^63, 2^64), so subtracting 63 puts the value between 2^e and
        // 2^(e+1). With e within 16000 either way, it stays clear of denormals and overflow.
        Extended value = std::ldexp(static_cast<Extended>(significand), exponent(random) - 63);
        if (random() & 1) value = -value;
        for (char separator : kSeparators) {
            const std::string text = NumberToText(value, separator);
            const Extended back = rtl::TextToNumber(text, separator);
            // The values themselves may differ, as 15 digits cannot restore a 64-bit significand.
            // The rounded digits carry no sign, hence the separate check below.
            ASSERT_EQ(rtl::RoundTo15Digits(back), rtl::RoundTo15Digits(value)) << text;
            ASSERT_EQ(std::signbit(back), std::signbit(value)) << text;
        }
    }
}

}  // namespace
