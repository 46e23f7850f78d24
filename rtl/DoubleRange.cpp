#include "rtl/DoubleRange.h"

#include <cmath>
#include <limits>

#include "rtl/Exceptions.h"

namespace rtl {
namespace {

// The largest double plus half its last unit, 2^1024 - 2^970: from here on
// rounding to nearest gives infinity (the largest double's significand is
// odd, so the tie goes up too).
constexpr Extended kDoubleOverflowThreshold = 0x1p1024L - 0x1p970L;

}  // namespace

bool FitsDouble(Extended value) { return std::fabs(value) < kDoubleOverflowThreshold; }

double ToDouble(Extended value) {
    if (!FitsDouble(value)) throw EOverflow("Floating point overflow");
    return static_cast<double>(value);
}

}  // namespace rtl
