// The fields of an x87 extended value, read from its bytes. The decimal
// rounding works on them alone: a value that went through an x87 register
// and was stored again is read back as integers only after a long wait,
// since the processor cannot forward an 80-bit store to integer loads.
#pragma once

#include <cstdint>
#include <cstring>

#include "rtl/NumberText.h"

namespace rtl {

struct ExtendedBits {
    std::uint64_t significand;  // with the explicit integer bit (bit 63)
    int biasedExponent;         // 0 for zeros and denormals, 0x7FFF for infinities and NaNs
    bool negative;

    static constexpr int kMaxBiasedExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    bool IsZero() const { return biasedExponent == 0 && significand == 0; }
    bool IsInfinity() const {
        return biasedExponent == kMaxBiasedExponent && significand == kIntegerBit;
    }
    // NaNs, and the encodings without the integer bit that the FPU refuses
    // as invalid operands (it compares them as unordered, like NaNs).
    bool IsNotANumber() const {
        if (biasedExponent == kMaxBiasedExponent) return significand != kIntegerBit;
        return biasedExponent != 0 && (significand & kIntegerBit) == 0;
    }
};

inline ExtendedBits BitsOf(const Extended& value) {
    // x87 layout: 64-bit significand, then the sign and the 15-bit biased
    // exponent in the next two bytes.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, sizeof significand);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return {significand, signAndExponent & 0x7FFF, (signAndExponent & 0x8000) != 0};
}

}  // namespace rtl
