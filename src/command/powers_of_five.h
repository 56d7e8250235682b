#pragma once

#include "command/wide_integer.h"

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

PowerOfFive PowerOfFiveFor(int q);
