/*
 * Checks the narrowing from extended to double: ties go to even, values too small become zero, and
 * values too large raise EOverflow.
 */
#include "rtl/DoubleRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rtl/Exceptions.h"

namespace {

using rtl::Extended;

constexpr double kMax = std::numeric_limits<double>::max();

TEST(ToDouble, RoundsToNearestEven) {
    // Halfway between 1 and 1 + 2^-52, so the even neighbour 1 wins; the next line's tie goes up
    // for the same reason.
    EXPECT_EQ(rtl::ToDouble(1 + 0x1p-53L), 1.0);
    EXPECT_EQ(rtl::ToDouble(1 + 0x3p-53L), 1 + 0x1p-51);
    EXPECT_EQ(rtl::ToDouble(8.4L), 8.4);
    EXPECT_TRUE(std::signbit(rtl::ToDouble(-0.0L)));
    EXPECT_EQ(rtl::ToDouble(1e-400L), 0.0);  // below the range: quietly zero
    // Up to just below half a unit above the largest double still rounds to it.
    EXPECT_EQ(rtl::ToDouble(static_cast<Extended>(kMax) + 0x1p969L), kMax);
    EXPECT_EQ(rtl::ToDouble(-(static_cast<Extended>(kMax) + 0x1p969L)), -kMax);
}

TEST(ToDouble, OverflowIsAnEOverflow) {
    // The first value is exactly half a unit above the largest double; that tie rounds to 2^1024,
    // out of range.
    const Extended beyond[] = {0x1p1024L - 0x1p970L, 2e308L, -2e308L, 1e4000L};
    for (Extended value : beyond) {
        EXPECT_FALSE(rtl::FitsDouble(value));
        try {
            rtl::ToDouble(value);
            ADD_FAILURE() << static_cast<double>(value / 1e300L) << "e300";
        } catch (const rtl::EOverflow& e) {
            EXPECT_EQ(e.Message(), "Floating point overflow");
            EXPECT_STREQ(e.ClassName(), "EOverflow");
        }
    }
}

}  // namespace
