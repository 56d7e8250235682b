#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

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

// The modes by what they mean: the fields of the control word, and the arithmetic they give.
TEST(FloatingPointModes, ResetGivesExtendedPrecisionRoundedToNearestWithEveryConditionMasked)
{
    ResetFloatingPoint();
    const std::uint16_t word = FloatingPointControlWord();
    EXPECT_EQ(word & kConditionFlags, kConditionFlags); // the six condition masks
    EXPECT_EQ((word >> 8) & 3, 3);                      // a 64-bit significand
    EXPECT_EQ((word >> 10) & 3, 0);                     // rounding to nearest
    EXPECT_EQ((word >> 12) & 1, 1);                     // affine infinity
    volatile long double one = 1.0L;
    volatile long double halfLastPlace = 0x1p-64L;       // of 1
    EXPECT_EQ(one + 2 * halfLastPlace, 1.0L + 0x1p-63L); // 64 bits kept, not 53
    EXPECT_EQ(one + halfLastPlace, 1.0L);                // a tie goes to the even neighbour
    EXPECT_EQ(one + 3 * halfLastPlace / 2, 1.0L + 0x1p-63L);
    EXPECT_EQ(-one - 3 * halfLastPlace / 2, -1.0L - 0x1p-63L); // to nearest, not towards zero
    volatile long double zero = 0.0L;
    EXPECT_EQ(one / zero, HUGE_VALL); // masked: no trap, an infinity
    ResetFloatingPoint();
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
