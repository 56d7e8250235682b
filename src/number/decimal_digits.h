#pragma once

#include <cstdint>

namespace pairfield {

// A positive finite value rounded to nearest to exactly 18 significant decimal digits:
// value ~= digits * 10^(exponent - 18), with 10^17 <= digits < 10^18.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent; // the value lies in [10^(exponent-1), 10^exponent)
};

EighteenDigits RoundToEighteenDigits(long double magnitude);

} // namespace pairfield
