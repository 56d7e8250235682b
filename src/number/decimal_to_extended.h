#pragma once

#include "number/wide_integer.h"

#include <cstdint>

namespace pairfield {

// digits * 10^q rounded to the nearest extended value, ties to even, from 128-bit
// approximations of the power of ten. With `truncated`, the true digits go on beyond the
// given ones with some nonzero digit: the value lies strictly between digits * 10^q and
// (digits + 1) * 10^q, and digits must then be at least 10^37. Beyond the extended range the
// result is infinity, below it the nearest subnormal or zero. Not decided in the rare case
// that the approximation lies too close to a point halfway between two extended values.
// Needs digits > 0 and q from kLeastPowerOfFive to kGreatestPowerOfFive.
struct RoundedDecimal {
    std::uint64_t significand; // the value's bits, as ExtendedFromBits takes them
    int biasedExponent;
    bool decided;
};

RoundedDecimal RoundDecimalToExtended(Uint128 digits, bool truncated, int q);

} // namespace pairfield
