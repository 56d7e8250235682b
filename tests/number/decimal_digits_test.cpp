// The 18 significant digits that NumberToText starts from, against the C library's exact
// decimal expansion, over the whole extended range and where the rounding is hardest.
#include "number/decimal_digits.h"

#include "number/decimal_digits_check.h"
#include "number/extended_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace pairfield {

namespace {

// Everyday magnitudes, from 1e-30 to 1e30, and the neighbours of their powers of ten: where
// the power of five is exact, or a tie is told from its neighbours without the library.
TEST(EighteenDigits, AgreeWithTheExactDecimalExpansion)
{
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        long double value = std::pow(10.0L, static_cast<long double>(exponent(random)));
        if (i % 4 == 0) // values near powers of ten
            value = std::pow(10.0L, std::round(exponent(random))) *
                    (1 + (static_cast<long double>(bits(random) % 5) - 2) * 0x1p-63L);
        ASSERT_EQ(EighteenDigitsMismatch(value), "");
    }
}

// The 18 digits against the library's exact expansion rounded to 18 digits.
void ExpectEighteenDigitsAsLibrary(long double value)
{
    ASSERT_EQ(EighteenDigitsMismatch(value), "") << Bytes(value);
}

TEST(EighteenDigitsAgainstTheLibrary, ValuesOverTheWholeExtendedRange)
{
    std::mt19937_64 random(3103);
    for (int i = 0; i < 100000; ++i)
        ExpectEighteenDigitsAsLibrary(RandomExtended(random));
}

TEST(EighteenDigitsAgainstTheLibrary, TiesAndPowersOfTen)
{
    std::mt19937_64 random(1812);
    std::uniform_int_distribution<std::uint64_t> eighteen(100000000000000000ULL, 999999999999999999ULL);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t d = eighteen(random);
        // Exactly halfway between two 18-digit numbers: an integer ending in 5 or a half.
        ExpectEighteenDigitsAsLibrary(static_cast<long double>(d) + 0.5L);
        if (d < 1844674407370955161ULL)
            ExpectEighteenDigitsAsLibrary(static_cast<long double>(d * 10 + 5));
        ExpectEighteenDigitsAsLibrary(
            std::ldexp(static_cast<long double>(d * 2 + 1), -1 - static_cast<int>(random() % 8)));
        // Powers of ten and their neighbours, from the least to the greatest.
        const long double power = std::pow(10.0L, static_cast<long double>(static_cast<int>(random() % 9800) - 4940));
        ExpectEighteenDigitsAsLibrary(power);
        ExpectEighteenDigitsAsLibrary(std::nextafter(power, 0.0L));
        ExpectEighteenDigitsAsLibrary(std::nextafter(power, HUGE_VALL));
    }
    ExpectEighteenDigitsAsLibrary(std::numeric_limits<long double>::max());
    ExpectEighteenDigitsAsLibrary(std::numeric_limits<long double>::denorm_min());
    ExpectEighteenDigitsAsLibrary(std::numeric_limits<long double>::min());
}

} // namespace

} // namespace pairfield
