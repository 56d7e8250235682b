#include "number/decimal_digits.h"

#include "number/extended_bits.h"
#include "number/powers_of_five.h"
#include "number/round_to_nearest.h"
#include "platform/c_locale.h"

#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace pairfield {

namespace {

constexpr std::uint64_t kLowest = 100000000000000000ULL; // 10^17
constexpr std::uint64_t kLimit = 1000000000000000000ULL; // 10^18

// floor(log10 2^e), exact for |e| up to 16600 and more.
int FloorLog10OfPowerOfTwo(int e)
{
    return static_cast<int>((static_cast<std::int64_t>(e) * 1292913986) >> 32);
}

// value * 10^k as a fixed-point number: `integer` and a fraction of `fractionBits` bits,
// from the 192-bit product of the significand and the power of five. Exact when `error` is
// zero (and `below` then holds the bits under the fraction); otherwise the true fraction
// lies in [fraction, fraction + error].
struct Scaled {
    std::uint64_t integer;
    Uint128 fraction;
    std::uint64_t below;
    int fractionBits;
    Uint128 error;
    int k;

    void TimesTen()
    {
        const Uint128 carry = High(static_cast<Uint128>(below) * 10);
        below *= 10;
        const Uint128 fraction10 = fraction * 10 + carry;
        integer = integer * 10 + Low(fraction10 >> fractionBits);
        fraction = fraction10 & ((Uint128{1} << fractionBits) - 1);
        error *= 10;
        ++k;
    }
};

Scaled Scale(NormalisedExtended value, int k)
{
    // value * 10^k = significand * 5^k * 2^(exponent + k), 5^k = P * 2^(e5 - 127).
    const PowerOfFive power = PowerOfFiveFor(k);
    const Uint192 product = MultiplyWide(value.significand, power.significand);
    // product.high carries the product's top 128 bits, worth 2^(64 + exponent + k + e5 - 127)
    // each; the integer part starts fractionBits above its lowest bit.
    const int fractionBits = -(64 + value.exponent + k + power.exponent - 127);
    return {Low(product.high >> fractionBits),
            product.high & ((Uint128{1} << fractionBits) - 1),
            product.low,
            fractionBits,
            power.exact ? 0 : Uint128{kPowerOfFiveError + 1},
            k};
}

// Whether value * 10^k, k from -27 to -1, lies above integer + 1/2, a tie going to the even
// one: 2 value against (2 integer + 1) * 10^-k, that is significand * 2^(exponent + 1 + k)
// against (2 integer + 1) * 5^-k, whose odd product fits 128 bits. Exact, and cheap; only
// for such k can the value lie exactly halfway.
bool AboveHalfway(NormalisedExtended value, const Scaled& scaled)
{
    const Uint128 odd = Uint128{2 * scaled.integer + 1} * kSmallPowersOfFive[static_cast<std::size_t>(-scaled.k)];
    const int side = CompareShifted(value.significand, value.exponent + 1 + scaled.k, odd);
    return side > 0 || (side == 0 && (scaled.integer & 1) != 0);
}

// Rounded to nearest, ties to even; empty when the error leaves it open.
std::optional<std::uint64_t> RoundedToNearest(NormalisedExtended value, const Scaled& scaled)
{
    Rounding rounding = RoundingOf(scaled.fraction, Uint128{1} << (scaled.fractionBits - 1), scaled.error,
                                   scaled.error == 0, scaled.below != 0, (scaled.integer & 1) != 0);
    if (rounding == Rounding::Open && scaled.k < 0 && scaled.k >= -27)
        rounding = AboveHalfway(value, scaled) ? Rounding::Up : Rounding::Down;
    if (rounding == Rounding::Open)
        return std::nullopt;
    return scaled.integer + (rounding == Rounding::Up);
}

// The C library prints the exact decimal expansion rounded to 18 digits: for the rare value
// whose expansion lies too close to a tie for the 128-bit approximation to tell.
EighteenDigits RoundByLibrary(long double magnitude)
{
    const locale_t previous = uselocale(CLocale());
    char text[40];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    uselocale(previous);
    // "d.ddddddddddddddddde[+-]x..."
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return {digits, std::atoi(text + 20) + 1};
}

} // namespace

EighteenDigits RoundToEighteenDigits(long double magnitude)
{
    const NormalisedExtended value = NormaliseExtended(magnitude);
    // With 2^t <= value < 2^(t + 1), the value lies in [10^(x - 1), 2 * 10^x) for
    // x = floor(log10 2^t) + 1: its decimal exponent is x or x + 1. Scaled for x + 1 first,
    // it either has 18 digits already or gets them by one more factor of ten.
    const int x = FloorLog10OfPowerOfTwo(value.exponent + 63) + 1;
    Scaled scaled = Scale(value, 17 - x);
    int exponent = x + 1;
    if (scaled.integer < kLowest) {
        scaled.TimesTen();
        exponent = x;
    }
    const std::optional<std::uint64_t> rounded = RoundedToNearest(value, scaled);
    if (!rounded)
        return RoundByLibrary(magnitude);
    if (*rounded == kLimit)
        return {kLowest, exponent + 1};
    return {*rounded, exponent};
}

} // namespace pairfield
