#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace pairfield {

// The x87 extended format bit by bit: a 64-bit significand with an explicit integer bit and
// a 15-bit exponent biased by 16383; exponent 0 holds the subnormals, whose least value is
// 2^-16445.
inline constexpr int kExtendedBias = 16383;
inline constexpr int kExtendedMinExponent = -16382; // of the least normal value
inline constexpr int kExtendedMaxExponent = 16383;  // of the greatest finite value

inline long double ExtendedFromBits(std::uint64_t significand, int biasedExponent)
{
    // The ten bytes of the value: the significand, then the sign and the biased exponent.
    alignas(16) unsigned char bytes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes),
                    _mm_set_epi64x(static_cast<long long>(biasedExponent), static_cast<long long>(significand)));
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A positive finite value as significand * 2^exponent with the significand's top bit set.
struct NormalisedExtended {
    std::uint64_t significand;
    int exponent;
};

inline NormalisedExtended NormaliseExtended(long double value) // value > 0, finite
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t biased;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&biased, bytes + sizeof significand, sizeof biased);
    biased &= 0x7FFF;
    // A subnormal has the exponent of the least normal value and no integer bit.
    const int exponent = (biased == 0 ? kExtendedMinExponent : biased - kExtendedBias) - 63;
    const int shift = __builtin_clzll(significand);
    return {significand << shift, exponent - shift};
}

} // namespace pairfield
