// The 18-digit rounding is exact for every extended value: 64-bit and
// 128-bit integer arithmetic for the values met in practice (about 1e-10 to
// 1e45), a big integer for the rest.

#include "rtl/DecimalDigits.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "rtl/Bignum.h"
#include "rtl/PowersOfFive.h"

namespace rtl {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t kTenToThe18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenToThe15 = 1000000000000000ULL;
constexpr int kDigits = 18;
// Exponent of the x87 format: value = significand * 2^(biased - kBias - 63).
constexpr int kExponentBias = 16383;
constexpr int kMaxFastPowerOfFive = kLargestPowerOfFive64;
// floor(e * log10(2)) is (e * kLog10Of2Scaled) >> kLog10Of2Shift, exactly,
// for every binary exponent of an extended value, -16445 <= e <= 16383 (a
// test rounds both ends of every octave); coarser ones, 1233 / 2^12 among
// them, are off by one for some.
constexpr std::int64_t kLog10Of2Scaled = 20201781;  // floor(log10(2) * 2^26)
constexpr int kLog10Of2Shift = 26;

constexpr int FloorLog10OfPowerOfTwo(int e) {
    return static_cast<int>((std::int64_t{e} * kLog10Of2Scaled) >> kLog10Of2Shift);
}

// |value| as significand * 2^exponent, significand > 0.
struct BinaryValue {
    std::uint64_t significand;
    int exponent;
};

BinaryValue Decompose(ExtendedBits bits) {
    const int biased = bits.biasedExponent == 0 ? 1 : bits.biasedExponent;  // denormal
    return {bits.significand, biased - kExponentBias - 63};
}

// How the part cut off by truncation compares with half a unit of the last
// kept digit.
enum class Rest { kZero, kBelowHalf, kHalf, kAboveHalf };

struct Scaled {
    std::uint64_t truncated;  // floor(value * 10^scale), saturated at 2^64 - 1
    Rest rest;
};

Rest RestOfShift(UInt128 number, int shift) {
    const UInt128 mask = (static_cast<UInt128>(1) << shift) - 1;
    const UInt128 rest = number & mask;
    const UInt128 half = static_cast<UInt128>(1) << (shift - 1);
    if (rest == 0) return Rest::kZero;
    if (rest < half) return Rest::kBelowHalf;
    return rest == half ? Rest::kHalf : Rest::kAboveHalf;
}

Rest RestOfDivision(UInt128 remainder, UInt128 divisor) {
    if (remainder == 0) return Rest::kZero;
    const UInt128 twice = remainder * 2;  // remainder < divisor < 2^127
    if (twice < divisor) return Rest::kBelowHalf;
    return twice == divisor ? Rest::kHalf : Rest::kAboveHalf;
}

constexpr std::uint64_t kSaturated = ~std::uint64_t{0};

std::uint64_t Saturate(UInt128 q) {
    return q > kSaturated ? kSaturated : static_cast<std::uint64_t>(q);
}

// value * 10^scale with 128-bit integers when they suffice.
bool ScaleFast(BinaryValue v, int scale, Scaled& out) {
    if (scale >= 0) {
        // significand * 5^scale * 2^(exponent + scale)
        if (scale > kMaxFastPowerOfFive) return false;
        const UInt128 n =
            static_cast<UInt128>(v.significand) * kPowersOfFive[static_cast<std::size_t>(scale)];
        const int shift = v.exponent + scale;
        if (shift >= 0) {
            if (shift >= 64 || (n >> (128 - 1 - shift)) != 0) return false;
            out = {Saturate(n << shift), Rest::kZero};
        } else {
            if (-shift >= 128) return false;
            out = {Saturate(n >> -shift), RestOfShift(n, -shift)};
        }
        return true;
    }
    // significand * 2^exponent / 5^t / 2^t
    const int t = -scale;
    if (t > kMaxFastPowerOfFive) return false;
    const int shift = v.exponent - t;
    UInt128 n = v.significand;
    UInt128 d = kPowersOfFive[static_cast<std::size_t>(t)];
    if (shift >= 0) {
        if (shift > 63) return false;
        n <<= shift;
    } else {
        if (-shift > 64) return false;
        d <<= -shift;
    }
    out = {Saturate(n / d), RestOfDivision(n % d, d)};
    return true;
}

Rest CompareWithHalf(const Bignum& remainder, const Bignum& divisor) {
    if (remainder.IsZero()) return Rest::kZero;
    Bignum twice = remainder;
    twice.ShiftLeft(1);
    const int c = Bignum::Compare(twice, divisor);
    return c < 0 ? Rest::kBelowHalf : (c == 0 ? Rest::kHalf : Rest::kAboveHalf);
}

// value * 10^scale for any extended value.
Scaled ScaleExact(BinaryValue v, int scale) {
    if (scale >= 0) {
        Bignum n(v.significand);
        n.MultiplyByPowerOfFive(scale);
        const int shift = v.exponent + scale;
        if (shift >= 0) {
            if (n.BitLength() + shift > 64) return {kSaturated, Rest::kZero};
            n.ShiftLeft(shift);
            return {n.Bits64(0), Rest::kZero};
        }
        const int cut = -shift;
        if (n.BitLength() - cut > 64) return {kSaturated, Rest::kZero};
        const std::uint64_t truncated = n.Bits64(cut);
        const bool halfBit = ((n.Bits64(cut - 1)) & 1) != 0;
        const bool below = n.AnyBitBelow(cut - 1);
        Rest rest = halfBit ? (below ? Rest::kAboveHalf : Rest::kHalf)
                            : (below ? Rest::kBelowHalf : Rest::kZero);
        return {truncated, rest};
    }

    const int t = -scale;
    Bignum n(v.significand);
    Bignum d(1);
    d.MultiplyByPowerOfFive(t);
    const int shift = v.exponent - t;
    if (shift >= 0) {
        n.ShiftLeft(shift);
    } else {
        d.ShiftLeft(-shift);
    }
    // Estimate the quotient from the top 64 bits of the divisor; it is off by
    // at most one either way, which the remainder then corrects.
    const int low = d.BitLength() > 64 ? d.BitLength() - 64 : 0;
    if (n.BitLength() - low > 128) return {kSaturated, Rest::kZero};
    const std::uint64_t dTop = d.Bits64(low);
    const UInt128 nTop = (static_cast<UInt128>(n.Bits64(low + 64)) << 64) | n.Bits64(low);
    UInt128 estimate = nTop / dTop;
    if (estimate > kSaturated) return {kSaturated, Rest::kZero};
    std::uint64_t q = static_cast<std::uint64_t>(estimate);
    Bignum product = d;
    product.MultiplyByUInt64(q);
    while (Bignum::Compare(product, n) > 0) {
        --q;
        product.Subtract(d);
    }
    Bignum remainder = n;
    remainder.Subtract(product);
    while (Bignum::Compare(remainder, d) >= 0) {
        if (q == kSaturated) return {kSaturated, Rest::kZero};
        ++q;
        remainder.Subtract(d);
    }
    return {q, CompareWithHalf(remainder, d)};
}

// The same value scaled by a tenth less: the cut-off digit joins the rest.
Scaled DropLastDigit(Scaled s) {
    const std::uint64_t digit = s.truncated % 10;
    Rest rest;
    if (digit > 5) {
        rest = Rest::kAboveHalf;
    } else if (digit == 5) {
        rest = s.rest == Rest::kZero ? Rest::kHalf : Rest::kAboveHalf;
    } else {
        rest = digit == 0 && s.rest == Rest::kZero ? Rest::kZero : Rest::kBelowHalf;
    }
    return {s.truncated / 10, rest};
}

DecimalDigits RoundTo18Digits(ExtendedBits bits) {
    assert(!bits.IsZero() && !bits.IsInfinity() && !bits.IsNotANumber());
    const BinaryValue v = Decompose(bits);
    // 2^log2 <= |value| < 2^(log2 + 1), so the decimal exponent is this or
    // one more: a single scaling gives 18 or 19 digits.
    const int log2 = std::bit_width(v.significand) - 1 + v.exponent;
    int exponent = FloorLog10OfPowerOfTwo(log2) + 1;
    const int scale = kDigits - exponent;
    Scaled s;
    if (!ScaleFast(v, scale, s)) s = ScaleExact(v, scale);
    if (s.truncated >= kTenToThe18) {
        s = DropLastDigit(s);
        ++exponent;
    }
    assert(s.truncated >= kTenToThe17 && s.truncated < kTenToThe18);
    std::uint64_t digits = s.truncated;
    if (s.rest == Rest::kAboveHalf || (s.rest == Rest::kHalf && (digits & 1) != 0)) ++digits;
    if (digits == kTenToThe18) {
        digits = kTenToThe17;
        ++exponent;
    }
    return {digits, exponent};
}

}  // namespace

DecimalDigits RoundTo18Digits(Extended value) {
    assert(std::isfinite(value) && value != 0);
    return RoundTo18Digits(BitsOf(value));
}

DecimalDigits RoundTo15Digits(ExtendedBits bits) {
    DecimalDigits d = RoundTo18Digits(bits);
    std::uint64_t digits = d.digits / 1000;
    if (d.digits / 100 % 10 >= 5) ++digits;
    if (digits == kTenToThe15) {
        digits = kTenToThe14;
        ++d.exponent;
    }
    return {digits, d.exponent};
}

DecimalDigits RoundTo15Digits(Extended value) {
    assert(std::isfinite(value) && value != 0);
    return RoundTo15Digits(BitsOf(value));
}

}  // namespace rtl
