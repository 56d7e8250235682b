#pragma once

#include <bit>
#include <cstdint>

namespace pairfield {

// The unsigned integers wider than 64 bits that exact decimal conversions work with.
__extension__ using Uint128 = unsigned __int128;

inline constexpr std::uint64_t High(Uint128 x)
{
    return static_cast<std::uint64_t>(x >> 64);
}

inline constexpr std::uint64_t Low(Uint128 x)
{
    return static_cast<std::uint64_t>(x);
}

inline constexpr int CountLeadingZeros(Uint128 x) // x not zero
{
    return High(x) != 0 ? std::countl_zero(High(x)) : 64 + std::countl_zero(Low(x));
}

// The full 256-bit product of two 128-bit numbers.
struct Uint256 {
    Uint128 high;
    Uint128 low;
};

inline constexpr Uint256 MultiplyWide(Uint128 a, Uint128 b)
{
    const Uint128 ll = static_cast<Uint128>(Low(a)) * Low(b);
    const Uint128 lh = static_cast<Uint128>(Low(a)) * High(b);
    const Uint128 hl = static_cast<Uint128>(High(a)) * Low(b);
    const Uint128 hh = static_cast<Uint128>(High(a)) * High(b);
    const Uint128 middle = static_cast<Uint128>(High(ll)) + Low(lh) + Low(hl);
    return {hh + High(lh) + High(hl) + High(middle), (middle << 64) | Low(ll)};
}

// The full 192-bit product of a 64-bit and a 128-bit number: high 128 bits and low 64 bits.
struct Uint192 {
    Uint128 high;
    std::uint64_t low;
};

inline constexpr Uint192 MultiplyWide(std::uint64_t a, Uint128 b)
{
    const Uint128 low = static_cast<Uint128>(a) * Low(b);
    const Uint128 high = static_cast<Uint128>(a) * High(b) + High(low);
    return {high, Low(low)};
}

// The sign of a * 2^shift - b, for a and b not zero: exact, whatever the shift.
inline constexpr int CompareShifted(Uint128 a, int shift, Uint128 b)
{
    if (shift > 0) {
        if (shift > CountLeadingZeros(a)) // a * 2^shift is 2^128 or more
            return 1;
        a <<= shift;
    } else if (shift < 0) {
        if (-shift > CountLeadingZeros(b))
            return -1;
        b <<= -shift;
    }
    return a > b ? 1 : a < b ? -1 : 0;
}

} // namespace pairfield
