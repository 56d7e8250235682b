#include "command/decimal_to_extended.h"

#include "command/extended_bits.h"
#include "command/powers_of_five.h"

#include <algorithm>
#include <cmath>

std::optional<long double> RoundDecimalToExtended(Uint128 digits, bool truncated, int q)
{
    // digits * 10^q = (digits << s) * 5^q * 2^(q - s); the 256-bit product of the two
    // normalised significands is taken to its top 128 bits h, with the value (h + f) * 2^lsb.
    const int s = CountLeadingZeros(digits);
    const PowerOfFive power = PowerOfFiveFor(q);
    const Uint256 product = MultiplyWide(digits << s, power.significand);
    Uint128 h = product.high;
    Uint128 below = product.low; // the bits of the product under h
    int lsb = q - s + power.exponent + 1;
    if ((High(h) >> 63) == 0) {
        h = (h << 1) | (below >> 127);
        below <<= 1;
        --lsb;
    }
    // Exact: f is below / 2^128. Otherwise f lies in [0, error]: the power's error times a
    // normalised multiplicand, the truncated digits' (under 2^s times the power), the bits cut
    // off, all doubled by the renormalisation.
    const bool exact = power.exact && !truncated;
    const Uint128 error = exact ? 0 : 2 * (kPowerOfFiveError + 2 + (truncated ? Uint128{1} << s : 0));

    int top = lsb + 127; // value in [2^top, 2^(top + 1))
    if (top > kExtendedMaxExponent)
        return HUGE_VALL;
    const int resultLsb = std::max(top - 63, kExtendedMinExponent - 63);
    const int drop = resultLsb - lsb; // 64 for a normal result, more for a subnormal
    if (drop > 128) {
        // Below half the least subnormal: zero, unless the error could reach that half.
        if (drop > 129 || exact || h <= ~Uint128{0} - error)
            return 0.0L;
        return std::nullopt;
    }

    const std::uint64_t kept = drop == 128 ? 0 : Low(h >> drop);
    const Uint128 rest = drop == 128 ? h : h & ((Uint128{1} << drop) - 1);
    const Uint128 half = Uint128{1} << (drop - 1);
    bool up;
    if (exact)
        up = rest > half || (rest == half && (below != 0 || (kept & 1) != 0));
    else if (rest < half - error)
        up = false;
    else if (rest > half)
        up = true;
    else
        return std::nullopt;

    Uint128 rounded = Uint128{kept} + up;
    int biased;
    if (top >= kExtendedMinExponent) {
        if (High(rounded) != 0) { // the significand carried over to 2^64
            rounded = Uint128{1} << 63;
            if (++top > kExtendedMaxExponent)
                return HUGE_VALL;
        }
        biased = top + kExtendedBias;
    } else {
        biased = static_cast<int>(Low(rounded) >> 63); // a subnormal that rounded up to the least normal
    }
    return ExtendedFromBits(Low(rounded), biased);
}
