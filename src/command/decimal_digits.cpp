#include "command/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <locale.h>

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t kLowest = 100000000000000000ULL;  // 10^17
constexpr std::uint64_t kLimit = 1000000000000000000ULL;  // 10^18

// Exact: magnitude = significand * 2^binaryExponent * 10^scale, rounded half to even, for
// scale from 0 to 19 (10^19 < 2^64, so the product fits 128 bits) and a negative binary
// exponent. This covers magnitudes from about 10^-2 to 10^17, the results a user sees.
bool RoundExactly(long double magnitude, int scale, std::uint64_t& rounded)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent; // magnitude = significand * 2^-shift
    if (scale < 0 || scale > 19 || shift <= 0 || shift >= 128)
        return false;
    Uint128 power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    const Uint128 product = static_cast<Uint128>(significand) * power;
    Uint128 quotient = product >> shift;
    const Uint128 remainder = product - (quotient << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0))
        ++quotient;
    // Above 10^18 the exponent tried was too small; the caller tries the next one.
    rounded = quotient > kLimit ? kLimit + 1 : static_cast<std::uint64_t>(quotient);
    return true;
}

// Any other magnitude: the C library prints its exact decimal expansion rounded to 18 digits.
EighteenDigits RoundByLibrary(long double magnitude)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(c);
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
    // The decimal exponent from the logarithm may be one off near a power of ten; the exact
    // rounding tells, and the neighbouring exponent is tried.
    const int estimate = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (const int exponent : {estimate, estimate + 1, estimate - 1}) {
        std::uint64_t rounded = 0;
        if (!RoundExactly(magnitude, 18 - exponent, rounded))
            break;
        if (rounded == kLimit)
            return {kLowest, exponent + 1};
        if (rounded >= kLowest && rounded < kLimit)
            return {rounded, exponent};
    }
    return RoundByLibrary(magnitude);
}
