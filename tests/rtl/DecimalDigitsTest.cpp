#include "rtl/DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

using rtl::DecimalDigits;
using rtl::Extended;
using rtl::RoundTo15Digits;
using rtl::RoundTo18Digits;

// glibc's printf prints the exact decimal value correctly rounded (to
// nearest, ties to even), so "%.17Le" is an independent 18-digit rounding.
DecimalDigits ByPrintf(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return {digits, std::atoi(text + 20) + 1};
}

void ExpectLikePrintf(Extended value) {
    const DecimalDigits expected = ByPrintf(value);
    const DecimalDigits actual = RoundTo18Digits(value);
    ASSERT_EQ(actual.digits, expected.digits) << std::hexfloat << value;
    ASSERT_EQ(actual.exponent, expected.exponent) << std::hexfloat << value;
}

TEST(RoundTo18Digits, AgreesWithPrintfOverTheWholeRange) {
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<int> exponent(-16445 - 63, 16383 - 63);
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const Extended value = std::ldexp(static_cast<Extended>(significand), exponent(random));
        if (value == 0 || std::isinf(value)) continue;
        ExpectLikePrintf(random() & 1 ? value : -value);
    }
}

TEST(RoundTo18Digits, AgreesWithPrintfOnEverydayValues) {
    // Doubles of ordinary size, decimal-looking values and integers: the
    // values the fast paths take.
    std::mt19937_64 random(84);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> decade(-14, 48);
    for (int n = 0; n < 50000; ++n) {
        const double d = mantissa(random) * std::pow(10.0, decade(random));
        ExpectLikePrintf(d);
        ExpectLikePrintf(static_cast<Extended>(d) * 1.1L);
        ExpectLikePrintf(static_cast<Extended>(random() >> (random() % 64)) + 1);
        std::uint64_t bits = random();
        double raw;
        std::memcpy(&raw, &bits, sizeof raw);
        if (std::isfinite(raw) && raw != 0) ExpectLikePrintf(raw);
    }
}

// The decimal exponent comes from the binary one and is off by at most one
// within an octave: both ends of every octave, denormals included.
TEST(RoundTo18Digits, AgreesWithPrintfAtBothEndsOfEveryOctave) {
    for (int e = -16445; e <= 16383; ++e) {
        for (std::uint64_t significand : {std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
            const Extended value = std::ldexp(static_cast<Extended>(significand), e - 63);
            if (value == 0 || std::isinf(value)) continue;
            ExpectLikePrintf(value);
        }
    }
}

TEST(RoundTo18Digits, ExtremesAndTies) {
    const Extended cases[] = {
        std::numeric_limits<Extended>::max(),
        std::numeric_limits<Extended>::min(),
        std::numeric_limits<Extended>::denorm_min(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(),
        18446744073709551615.0L,  // 2^64 - 1
        1000000000000000005.0L,   // exactly halfway: to even, down
        1000000000000000015.0L,   // exactly halfway: to even, up
        999999999999999999.5L,
        0.1L,
        1e-10L,
        1e45L,
    };
    for (Extended value : cases) ExpectLikePrintf(value);
    EXPECT_EQ(RoundTo18Digits(1000000000000000005.0L), (DecimalDigits{100000000000000000, 19}));
    EXPECT_EQ(RoundTo18Digits(1000000000000000015.0L), (DecimalDigits{100000000000000002, 19}));
}

struct Cut {
    Extended value;
    DecimalDigits digits;
};

TEST(RoundTo15Digits, CutsTheEighteenDigits) {
    const Cut cases[] = {
        {8.4, {840000000000000, 1}},
        {999999999999999.5L, {100000000000000, 16}},  // carries into a new digit
        {0.1 + 0.2, {300000000000000, 0}},
        {-0.00001, {100000000000000, -4}},
        // 18 digits give ...345500, whose 16th digit rounds up; the nearest
        // 15 digits would end in 345.
        {0.1234567890123454996L, {123456789012346, 0}},
        {0.1234567890123454994L, {123456789012345, 0}},
        {std::numeric_limits<double>::max(), {179769313486232, 309}},
    };
    for (const Cut& c : cases) {
        EXPECT_EQ(RoundTo15Digits(c.value), c.digits) << static_cast<double>(c.value);
    }
}

}  // namespace
