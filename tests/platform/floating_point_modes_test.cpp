#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

constexpr std::uint16_t kConditionFlags = 0x003F;

long double Third()
{
    volatile long double one = 1.0L;
    return one / 3.0L; // inexact: raises the (masked) precision flag
}

TEST(FloatingPointModes, ResetClearsTheFlagsAndLoadsOurControlWord)
{
    Third();
    ResetFloatingPoint();
    EXPECT_EQ(FloatingPointControlWord(), 0x133F);
    EXPECT_EQ(FloatingPointStatusWord(), 0);
}

// Under a caller's mode that unmasks a condition, a flag left set by the conversion would be
// raised (SIGFPE) by the next x87 instruction: the scope must clear it and restore the mode.
TEST(FloatingPointModes, MaskedScopeLeavesAnUnmaskingCallerNoFlagToRaise)
{
    constexpr std::uint16_t kPrecisionUnmasked = 0x133F & ~0x20;
    ResetFloatingPoint();
    {
        const MaskedFloatingPointScope outer; // stands for a caller running in our modes
        asm volatile("fldcw %0" : : "m"(kPrecisionUnmasked));
        {
            const MaskedFloatingPointScope masked;
            EXPECT_EQ(FloatingPointControlWord(), 0x133F);
            Third();
        }
        EXPECT_EQ(FloatingPointControlWord(), kPrecisionUnmasked);
        EXPECT_EQ(FloatingPointStatusWord() & kConditionFlags, 0);
        ResetFloatingPoint();
    }
    EXPECT_EQ(FloatingPointControlWord(), 0x133F);
}

} // namespace

} // namespace pairfield
