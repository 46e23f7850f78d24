// A fixed-capacity unsigned big integer, just enough for exact decimal
// rounding of any extended value.
#pragma once

#include <array>
#include <cstdint>

namespace rtl {

class Bignum {
  public:
    // Enough for 5^4970 times a 64-bit significand (the smallest extended
    // values), and for 2^16320 divided down by 5^4915 (the largest).
    static constexpr int kCapacity = 200;  // 64-bit limbs

    Bignum() = default;
    explicit Bignum(std::uint64_t value);

    void MultiplyByUInt64(std::uint64_t factor);
    void MultiplyByPowerOfFive(int exponent);
    void ShiftLeft(int bits);
    // this -= other; requires this >= other.
    void Subtract(const Bignum& other);

    int BitLength() const;
    bool IsZero() const { return used_ == 0; }
    // Bits [position, position + 64) as an integer (bits above the top read as 0).
    std::uint64_t Bits64(int position) const;
    // Whether any bit below `position` is set.
    bool AnyBitBelow(int position) const;

    static int Compare(const Bignum& a, const Bignum& b);

  private:
    void Trim();

    std::array<std::uint64_t, kCapacity> limbs_{};
    int used_ = 0;  // limbs in use; limbs_[used_ - 1] != 0 when used_ > 0
};

}  // namespace rtl
