#include "number/decimal_to_extended.h"

#include "number/extended_bits.h"
#include "number/powers_of_five.h"
#include "number/round_to_nearest.h"

namespace pairfield {

namespace {

constexpr RoundedDecimal kUndecided{0, 0, false};
constexpr RoundedDecimal kZero{0, 0, true};
constexpr RoundedDecimal kInfinity{std::uint64_t{1} << 63, 0x7FFF, true};

// Below the least normal value the result keeps fewer bits of h (value (h + f) * 2^lsb, f
// within [0, error]), down to none. It is never exact there: 5^q is exact only for q from 0
// on, where the value is at least 1.
RoundedDecimal RoundedToSubnormal(Uint128 h, std::uint64_t error, int lsb)
{
    const int drop = (kExtendedMinExponent - 63) - lsb; // more than 64
    if (drop > 128) {
        // Below half the least subnormal: zero, unless the error could reach that half.
        if (drop > 129 || h <= ~Uint128{0} - error)
            return kZero;
        return kUndecided;
    }
    const std::uint64_t kept = drop == 128 ? 0 : Low(h >> drop);
    const Uint128 rest = drop == 128 ? h : h & ((Uint128{1} << drop) - 1);
    // Known only within the error: what lies below and the parity of the kept bits only
    // break exact ties.
    const Rounding rounding = RoundingOf<Uint128>(rest, Uint128{1} << (drop - 1), error, false, false, false);
    if (rounding == Rounding::Open)
        return kUndecided;
    const bool up = rounding == Rounding::Up;
    // A subnormal that rounds up to 2^63 is the least normal value.
    const std::uint64_t significand = kept + up;
    return {significand, static_cast<int>(significand >> 63), true};
}

// Whether digits * 10^q (q from -27 to -1) rounds up from kept * 2^(lsb + 64), the point
// halfway above it being H = (2 kept + 1) * 2^(lsb + 63); a tie goes to the even one. Only
// here can the value be H itself: digits * 10^q = H means digits = (2 kept + 1) * 5^-q *
// 2^(lsb + 63 - q), whose odd part fits 128 bits for 5^-q below 2^63. So the comparison of
// digits with that is exact, and cheap.
bool AboveHalfway(Uint128 digits, int q, std::uint64_t kept, int lsb)
{
    const Uint128 odd = ((Uint128{kept} << 1) | 1) * kSmallPowersOfFive[static_cast<std::size_t>(-q)];
    const int halfwayAbove = CompareShifted(odd, lsb + 63 - q, digits); // sign of H - value
    return halfwayAbove < 0 || (halfwayAbove == 0 && (kept & 1) != 0);
}

} // namespace

RoundedDecimal RoundDecimalToExtended(Uint128 digits, bool truncated, int q)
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
    // normalised multiplicand, the truncated digits' (under 2^s times the power, s at most 5
    // for at least 37 digits), the bits cut off, all doubled by the renormalisation.
    const bool exact = power.exact && !truncated;
    const std::uint64_t error = exact ? 0 : 2 * (kPowerOfFiveError + 2 + (truncated ? std::uint64_t{1} << s : 0));

    const int top = lsb + 127; // value in [2^top, 2^(top + 1))
    if (top > kExtendedMaxExponent)
        return kInfinity;
    if (top < kExtendedMinExponent)
        return RoundedToSubnormal(h, error, lsb);

    // A normal result keeps the top 64 bits of h; the low 64 decide its rounding.
    const std::uint64_t kept = High(h);
    const std::uint64_t rest = Low(h);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    Rounding rounding = RoundingOf(rest, kHalf, error, exact, below != 0, (kept & 1) != 0);
    if (rounding == Rounding::Open && !truncated && q < 0 && q >= -27)
        rounding = AboveHalfway(digits, q, kept, lsb) ? Rounding::Up : Rounding::Down;
    if (rounding == Rounding::Open)
        return kUndecided;
    const bool up = rounding == Rounding::Up;
    std::uint64_t significand = kept + up;
    int exponent = top;
    if (significand == 0) { // all ones carried over to 2^64
        significand = kHalf;
        if (++exponent > kExtendedMaxExponent)
            return kInfinity;
    }
    return {significand, exponent + kExtendedBias, true};
}

} // namespace pairfield
