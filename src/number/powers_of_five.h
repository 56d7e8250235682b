#pragma once

#include "number/wide_integer.h"

#include <array>

namespace pairfield {

// Powers of five for the decimal conversions, as 128-bit significands with the top bit set:
// 5^q lies in [significand, significand + kPowerOfFiveError) * 2^(exponent - 127), so that
// exponent = floor(log2 5^q). Exact, with no error at all, for q from 0 to 55 (5^55 < 2^128).
// q ranges over every power that a finite extended value or a text within the extended
// range can need.
inline constexpr int kLeastPowerOfFive = -5040;
inline constexpr int kGreatestPowerOfFive = 4983;
inline constexpr int kPowerOfFiveError = 5;

struct PowerOfFive {
    Uint128 significand;
    int exponent;
    bool exact;
};

// 5^q = 5^(28 i) * 5^j with 0 <= j < 28: 5^27 < 2^64 is exact in one word, and the blocks
// 5^(28 i), for i from kLeastBlockOfFive on, come from a table worked out at compile time.
inline constexpr int kBlockOfFive = 28;
inline constexpr int kLeastBlockOfFive = -180;   // 28 * -180 = kLeastPowerOfFive
inline constexpr int kGreatestBlockOfFive = 177; // 28 * 177 + 27 = kGreatestPowerOfFive

struct BlockOfFive {
    Uint128 significand; // below the true one by less than 2 in its last place
    int exponent;
};

extern const std::array<BlockOfFive, kGreatestBlockOfFive - kLeastBlockOfFive + 1> kBlocksOfFive;
extern const std::array<std::uint64_t, kBlockOfFive> kSmallPowersOfFive;

// Inline: both conversions call it on their main path.
inline PowerOfFive PowerOfFiveFor(int q)
{
    const int i = q >= 0 ? q / kBlockOfFive : -((kBlockOfFive - 1 - q) / kBlockOfFive);
    const int j = q - kBlockOfFive * i;
    const BlockOfFive& block = kBlocksOfFive[static_cast<std::size_t>(i - kLeastBlockOfFive)];
    const bool exact = q >= 0 && q <= 55;
    if (j == 0)
        return {block.significand, block.exponent, exact};
    // The block's error of at most 2 in its last place grows by the factor below 2^64 and
    // the renormalisation to at most 4, and the truncation adds 1.
    const Uint192 product = MultiplyWide(kSmallPowersOfFive[static_cast<std::size_t>(j)], block.significand);
    const int shift = std::countl_zero(High(product.high)); // the top bit moves up by 64 - shift
    const Uint128 significand = shift == 0 ? product.high : (product.high << shift) | (product.low >> (64 - shift));
    return {significand, block.exponent + 64 - shift, exact};
}

} // namespace pairfield
