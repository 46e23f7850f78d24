/*
 * Does exact unsigned arithmetic on 64-bit limbs, lowest first, to scale a value by powers of five
 * and two and then read out its bits or remainder. Changes happen in place and end by trimming
 * zero limbs from the top, so each value has one form and zero has no limbs; Compare and BitLength
 * rely on that. Asserts alone guard the capacity.
 */
#include "rtl/Bignum.h"

#include <bit>
#include <cassert>

#include "rtl/PowersOfFive.h"

namespace rtl {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr int kFivePowerStep = kLargestPowerOfFive64;

}  // namespace

Bignum::Bignum(std::uint64_t value) {
    if (value != 0) {
        limbs_[0] = value;
        used_ = 1;
    }
}

void Bignum::Trim() {
    while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
}

void Bignum::MultiplyByUInt64(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used_; ++i) {
        // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is still below 2^128.
        const UInt128 product = static_cast<UInt128>(limbs_[i]) * factor + carry;
        limbs_[i] = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) {
        assert(used_ < kCapacity);
        limbs_[used_++] = carry;
    }
    // A factor of 0 leaves nothing but zero limbs to drop.
    Trim();
}

void Bignum::MultiplyByPowerOfFive(int exponent) {
    for (; exponent >= kFivePowerStep; exponent -= kFivePowerStep) {
        MultiplyByUInt64(kPowersOfFive[kFivePowerStep]);
    }
    if (exponent > 0) MultiplyByUInt64(kPowersOfFive[static_cast<std::size_t>(exponent)]);
}

void Bignum::ShiftLeft(int bits) {
    if (used_ == 0 || bits == 0) return;
    const int limbShift = bits / 64;
    const int bitShift = bits % 64;
    assert(used_ + limbShift + 1 <= kCapacity);
    // Whole-limb shifts go apart because shifting a 64-bit limb by 64 is undefined.
    if (bitShift == 0) {
        for (int i = used_ - 1; i >= 0; --i) limbs_[i + limbShift] = limbs_[i];
    } else {
        limbs_[used_ + limbShift] = 0;
        // Runs from the top down, so that each limb is read before its slot is overwritten.
        for (int i = used_ - 1; i >= 0; --i) {
            limbs_[i + limbShift + 1] |= limbs_[i] >> (64 - bitShift);
            limbs_[i + limbShift] = limbs_[i] << bitShift;
        }
    }
    for (int i = 0; i < limbShift; ++i) limbs_[i] = 0;
    // Counts one limb more than may be needed; limbs past used_ are zero, so Trim can drop it.
    used_ += limbShift + 1;
    Trim();
}

void Bignum::Subtract(const Bignum& other) {
    assert(Compare(*this, other) >= 0);
    std::uint64_t borrow = 0;
    for (int i = 0; i < used_; ++i) {
        const std::uint64_t subtrahend = i < other.used_ ? other.limbs_[i] : 0;
        const std::uint64_t difference = limbs_[i] - subtrahend - borrow;
        // With equal limbs and a borrow of 1, the difference wraps to 2^64 - 1 and borrows again.
        borrow = (limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow != 0)) ? 1 : 0;
        limbs_[i] = difference;
    }
    Trim();
}

int Bignum::BitLength() const {
    if (used_ == 0) return 0;
    return (used_ - 1) * 64 + std::bit_width(limbs_[used_ - 1]);
}

std::uint64_t Bignum::Bits64(int position) const {
    const int limb = position / 64;
    const int bit = position % 64;
    auto limbAt = [this](int i) { return i < used_ ? limbs_[i] : std::uint64_t{0}; };
    std::uint64_t result = limbAt(limb) >> bit;
    // For position 70, limb 1 supplies its upper 58 bits and limb 2 its lowest 6.
    if (bit != 0) result |= limbAt(limb + 1) << (64 - bit);
    return result;
}

bool Bignum::AnyBitBelow(int position) const {
    const int limb = position / 64;
    const int bit = position % 64;
    for (int i = 0; i < limb && i < used_; ++i) {
        if (limbs_[i] != 0) return true;
    }
    if (bit != 0 && limb < used_) return (limbs_[limb] & ((std::uint64_t{1} << bit) - 1)) != 0;
    return false;
}

int Bignum::Compare(const Bignum& a, const Bignum& b) {
    if (a.used_ != b.used_) return a.used_ < b.used_ ? -1 : 1;
    for (int i = a.used_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace rtl
