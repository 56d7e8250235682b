// The rounding of digits * 10^q to extended, against the C library's correctly rounded
// conversion of the same decimal: whenever it says it has decided, it has the library's bits.
#include "number/decimal_to_extended.h"

#include "number/extended_values.h"
#include "number/powers_of_five.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace pairfield {

namespace {

std::string Decimal(Uint128 digits)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(digits % 10)));
        digits /= 10;
    } while (digits != 0);
    return text;
}

long double Library(const std::string& text)
{
    return strtold_l(text.c_str(), nullptr, CLocale());
}

long double Value(const RoundedDecimal& rounded)
{
    return FromBits(rounded.significand, static_cast<unsigned>(rounded.biasedExponent));
}

Uint128 Power(Uint128 base, int exponent)
{
    Uint128 power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= base;
    return power;
}

// Digits of every length from 1 to 38, and the exponents that give them every scale: within
// the range, beyond it, among the subnormals and below the least of them.
TEST(DecimalToExtended, DecidedResultsAreTheLibrarys)
{
    std::mt19937_64 random(2503);
    const Uint128 tenTo38 = Power(10, 38);
    int undecided = 0;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        const int length = 1 + static_cast<int>(random() % 38);
        const Uint128 digits = ((Uint128{random()} << 64 | random()) % Power(10, length)) % tenTo38 + 1;
        const int q = i % 4 == 0 ? -4990 + static_cast<int>(random() % 70) // around the subnormals
                                 : kLeastPowerOfFive +
                                       static_cast<int>(random() % (kGreatestPowerOfFive - kLeastPowerOfFive + 1));
        const std::string text = Decimal(digits) + "e" + std::to_string(q);
        const RoundedDecimal rounded = RoundDecimalToExtended(digits, false, q);
        if (!rounded.decided) {
            ++undecided;
            continue;
        }
        ASSERT_EQ(Bytes(Value(rounded)), Bytes(Library(text))) << text;
    }
    // Undecided only where the approximation lies within a few units of its last place of a tie.
    EXPECT_LT(undecided, 10);
}

// Points exactly halfway between two extended values, (2 K + 1) * 2^-j with j from 1 to 27,
// written as (2 K + 1) * 5^j * 10^-j, and their neighbours one unit of the last digit away:
// a tie goes to the even significand, the neighbours to the nearer value, always decided.
TEST(DecimalToExtended, TiesWithFewDecimalsGoToTheEvenSignificand)
{
    std::mt19937_64 random(1104);
    for (int j = 1; j <= 27; ++j) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t k = random() | 1ULL << 63;
            const Uint128 halfway = ((Uint128{k} << 1) | 1) * Power(5, j);
            for (const Uint128 digits : {halfway - 1, halfway, halfway + 1}) {
                const std::string text = Decimal(digits) + "e-" + std::to_string(j);
                const RoundedDecimal rounded = RoundDecimalToExtended(digits, false, -j);
                ASSERT_TRUE(rounded.decided) << text;
                ASSERT_EQ(Bytes(Value(rounded)), Bytes(Library(text))) << text;
            }
            const RoundedDecimal tie = RoundDecimalToExtended(halfway, false, -j);
            ASSERT_EQ(tie.significand % 2, 0u) << Decimal(halfway) << "e-" << j;
        }
    }
}

// With more digits than those given, the value lies strictly between digits * 10^q and
// (digits + 1) * 10^q: a decided result is the rounding of every value in between.
TEST(DecimalToExtended, TruncatedDigitsDecideForTheWholeInterval)
{
    std::mt19937_64 random(707);
    const Uint128 tenTo37 = Power(10, 37);
    int undecided = 0;
    const int count = 50000;
    for (int i = 0; i < count; ++i) {
        const Uint128 digits = tenTo37 + (Uint128{random()} << 64 | random()) % (9 * tenTo37);
        const int q = i % 4 == 0 ? -4990 + static_cast<int>(random() % 70)
                                 : kLeastPowerOfFive +
                                       static_cast<int>(random() % (kGreatestPowerOfFive - kLeastPowerOfFive + 1));
        const RoundedDecimal rounded = RoundDecimalToExtended(digits, true, q);
        if (!rounded.decided) {
            ++undecided;
            continue;
        }
        const std::string e = "e" + std::to_string(q - 12);
        for (const char* more : {"000000000001", "500000000000", "999999999999"})
            ASSERT_EQ(Bytes(Value(rounded)), Bytes(Library(Decimal(digits) + more + e)))
                << Decimal(digits) << more << e;
    }
    EXPECT_LT(undecided, 10);
}

} // namespace

} // namespace pairfield
