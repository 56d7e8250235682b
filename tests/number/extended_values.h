#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace pairfield {

// The ten bytes of an extended value in hexadecimal, the sign and exponent first: what a
// failure shows, and what two values are compared by.
inline std::string Bytes(long double value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    char hex[24];
    for (int i = 0; i < 10; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", bytes[9 - i]);
    return hex;
}

inline long double FromBits(std::uint64_t significand, unsigned biasedExponent)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    const auto exponent = static_cast<std::uint16_t>(biasedExponent);
    std::memcpy(bytes + 8, &exponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A positive finite extended value: any significand, any exponent from `least` (biased) up.
inline long double RandomExtended(std::mt19937_64& random, unsigned least = 0)
{
    const unsigned biased = std::uniform_int_distribution<unsigned>(least, 32766)(random);
    std::uint64_t significand = random();
    if (biased != 0)
        significand |= 1ULL << 63;
    else
        significand = (significand >> 1) | 1;
    return FromBits(significand, biased);
}

} // namespace pairfield
