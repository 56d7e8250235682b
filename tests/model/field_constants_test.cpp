#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace pairfield {

namespace {

struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

ExtendedBits BitsOf(long double value)
{
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

TEST(FieldConstants, HaveTheExactExtendedBitPatterns)
{
    const struct {
        const char* name;
        long double value;
        std::uint64_t significand;
        std::uint16_t exponent;
    } cases[] = {
        {"Pi", Pi, 0xC90FDAA22168C235ULL, 0x4000},
        {"TwoPi", TwoPi, 0xC90FDAA22168C235ULL, 0x4001},
        {"VacuumPermittivity", VacuumPermittivity, 0x9BC3B78A6F61F8F6ULL, 0x3FDA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtendedBits bits = BitsOf(c.value);
        EXPECT_EQ(bits.significand, c.significand);
        EXPECT_EQ(bits.signAndExponent, c.exponent);
    }
    // The nearest extended values of the decimal definitions.
    EXPECT_EQ(VacuumPermittivity, 8.85418781762e-12L);
    EXPECT_EQ(Pi, 3.14159265358979323846264338327950288L);
}

} // namespace

} // namespace pairfield
