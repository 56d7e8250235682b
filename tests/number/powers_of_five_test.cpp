/*
 * Checks each approximation PowerOfFiveFor gives between kLeastPowerOfFive and
 * kGreatestPowerOfFive against the exact power, using integers alone so that no rounding can blur
 * the result. The test keeps one running power of five, multiplied by five after each step, and
 * hands it to ExpectWithinTheError together with q. There both ends of the error interval and the
 * exact value are brought to a common scale by shifts and products of Natural, then compared.
 */
#include "number/powers_of_five.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <vector>

namespace pairfield {

namespace {

// A natural number of any size in 32-bit limbs, the lowest first and no zero limb on top:
// just the operations that compare a power of five with its approximation exactly.
class Natural {
public:
    // Zero becomes an empty limb list, the same form Trim leaves, so each number has one
    // representation; 2^32 becomes the limbs 0, 1.
    explicit Natural(Uint128 value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    Natural& operator+=(std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs_.size())
                limbs_.push_back(0);
            carry += limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return *this;
    }

    // The factor must not be zero, since nothing is trimmed here and zero limbs would stay on top.
    Natural& operator*=(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        return *this;
    }

    friend Natural operator*(const Natural& a, const Natural& b)
    {
        Natural product(0);
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                // The sum cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
                carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            // Earlier rows end one limb lower, so this limb is still zero and can be assigned
            // rather than added to.
            product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.Trim();
        return product;
    }

    // The count must not be negative. Whole limbs go in as zeros and the rest is shifted limb by
    // limb: 35 bits are one zero limb and a shift by 3.
    friend Natural operator<<(const Natural& a, int bits)
    {
        Natural shifted(0);
        shifted.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        std::uint32_t carry = 0;
        for (const std::uint32_t limb : a.limbs_) {
            const std::uint64_t wide = std::uint64_t{limb} << (bits % 32);
            shifted.limbs_.push_back(static_cast<std::uint32_t>(wide) | carry);
            carry = static_cast<std::uint32_t>(wide >> 32);
        }
        shifted.limbs_.push_back(carry);
        shifted.Trim();
        return shifted;
    }

    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b)
    {
        // More limbs means a greater number only because no top limb is zero.
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }

    friend bool operator==(const Natural& a, const Natural& b) { return a.limbs_ == b.limbs_; }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// 5^q lies in [significand, significand + kPowerOfFiveError) * 2^(exponent - 127), exactly at
// its lower end for q from 0 to 55: for q >= 0 with `power` = 5^q, the bounds are scaled by
// 2^(exponent - 127) (or the power by the inverse); for q < 0 with `power` = 5^-q, both sides
// are multiplied by 5^-q * 2^(127 - exponent).
void ExpectWithinTheError(int q, const Natural& power)
{
    SCOPED_TRACE(q);
    const PowerOfFive approximation = PowerOfFiveFor(q);
    ASSERT_EQ(approximation.significand >> 127, 1u) << "the top bit is set";
    Natural lower(approximation.significand);
    Natural upper(approximation.significand);
    upper += kPowerOfFiveError;
    Natural exact = power;
    const int shift = approximation.exponent - 127;
    if (q < 0) {
        // For q = -1 the exponent is -3 and the shift -130, so five times each bound is compared
        // with 2^130, without any division.
        lower = lower * power;
        upper = upper * power;
        exact = Natural(1) << -shift;
    } else if (shift >= 0) {
        lower = lower << shift;
        upper = upper << shift;
    } else {
        exact = exact << -shift;
    }
    EXPECT_LE(lower, exact);
    EXPECT_LT(exact, upper);
    // 5^55 takes 128 bits and just fits the significand; 5^56 needs 131.
    EXPECT_EQ(approximation.exact, q >= 0 && q <= 55);
    if (approximation.exact) {
        EXPECT_EQ(lower, exact);
    }
}

TEST(PowerOfFiveFor, EveryPowerLiesWithinTheStatedErrorOfItsApproximation)
{
    Natural power(1);
    for (int q = 0; q <= kGreatestPowerOfFive; ++q, power *= 5)
        ExpectWithinTheError(q, power);
    // The negative side restarts at 5^1, because q = -1 is checked against 5^-q.
    power = Natural(5);
    for (int q = -1; q >= kLeastPowerOfFive; --q, power *= 5)
        ExpectWithinTheError(q, power);
}

} // namespace

} // namespace pairfield
