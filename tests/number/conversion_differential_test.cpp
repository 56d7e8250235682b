// Both conversions against the C library's correctly rounded ones, on generated tables that
// reach every path: the exact one for short texts, the 128-bit approximation over the whole
// extended range, and the library itself for the values that lie too close to a tie.
#include "number/decimal_digits_check.h"
#include "number/text_to_number.h"
#include "platform/c_locale.h"
#include "platform/errors.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace pairfield {

namespace {

std::string Bytes(long double value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    char hex[24];
    for (int i = 0; i < 10; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", bytes[9 - i]);
    return hex;
}

// The mantissa's digits from the first nonzero one on, as an integer.
std::string SignificantDigits(const std::string& text)
{
    const std::size_t first = text.find_first_of("123456789");
    const std::size_t end = text.find('e');
    std::string digits;
    for (std::size_t i = first; i < end; ++i)
        if (text[i] != '.')
            digits += text[i];
    return digits;
}

// The text with "." for the library and "," for the conversion: equal bits, or both beyond
// the extended range. The digits are accumulated before they are scaled: an integer of all
// of them beyond the range is beyond it whatever the exponent.
void ExpectSameAsLibrary(const std::string& text)
{
    std::string withComma = text;
    for (char& c : withComma)
        if (c == '.')
            c = ',';
    const long double expected = strtold_l(text.c_str(), nullptr, CLocale());
    const std::string digits = SignificantDigits(text);
    const bool beyond = std::isinf(expected) || std::isinf(strtold_l(digits.c_str(), nullptr, CLocale()));
    try {
        const long double value = TextToNumber(withComma);
        ASSERT_FALSE(beyond) << text.substr(0, 200);
        ASSERT_EQ(Bytes(value), Bytes(expected)) << text.substr(0, 200);
    } catch (const EConvertError&) {
        ASSERT_TRUE(beyond) << text.substr(0, 200);
    }
}

long double FromBits(std::uint64_t significand, unsigned biasedExponent)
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
long double RandomExtended(std::mt19937_64& random, unsigned least = 0)
{
    const unsigned biased = std::uniform_int_distribution<unsigned>(least, 32766)(random);
    std::uint64_t significand = random();
    if (biased != 0)
        significand |= 1ULL << 63;
    else
        significand = (significand >> 1) | 1;
    return FromBits(significand, biased);
}

class ScopedComma : public ScopedDecimalSeparator {
public:
    ScopedComma() : ScopedDecimalSeparator(",") {}
};

TEST(TextToNumberAgainstTheLibrary, GeneratedTextsOfEveryLengthAndScale)
{
    const ScopedComma comma;
    std::mt19937_64 random(1207);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> shortLength(1, 20);
    std::uniform_int_distribution<int> longLength(21, 45);
    std::uniform_int_distribution<int> veryLongLength(46, 700);
    std::uniform_int_distribution<int> exponent(-4999, 4999);
    std::uniform_int_distribution<int> smallExponent(-40, 40);
    for (int i = 0; i < 60000; ++i) {
        const int kind = i % 10;
        const int length = kind < 5 ? shortLength(random) : kind < 9 ? longLength(random) : veryLongLength(random);
        std::string digits;
        for (int k = 0; k < length; ++k)
            digits += static_cast<char>('0' + digit(random));
        if (i % 7 == 0) // trailing zeros, which only scale
            digits.append(static_cast<std::size_t>(digit(random) * 3), '0');
        if (i % 11 == 0) // leading zeros, which change nothing
            digits.insert(0, static_cast<std::size_t>(digit(random) * 5), '0');
        const std::size_t point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
        std::string text = digits.substr(0, point) + "." + digits.substr(point);
        const int e = i % 3 == 0 ? smallExponent(random) : exponent(random);
        text += "e" + std::to_string(e);
        ExpectSameAsLibrary(text);
    }
}

// The decimal expansion of the point halfway between an extended value and the next one,
// written exactly (a 65-bit binary fraction is exact in the 113 bits of binary128), and the
// texts just above and just below it: the cases a 128-bit approximation cannot decide alone.
std::string ExactDecimal(__float128 value)
{
    std::string text(5000, '\0');
    const int n = strfromf128(text.data(), text.size(), "%.4932e", value);
    text.resize(static_cast<std::size_t>(n));
    const std::size_t e = text.find('e');
    std::size_t last = e;
    while (text[last - 1] == '0')
        --last;
    if (text[last - 1] == '.')
        --last;
    return text.substr(0, last) + "|" + text.substr(e);
}

TEST(TextToNumberAgainstTheLibrary, PointsHalfwayBetweenTwoExtendedValuesAndTheirNeighbours)
{
    const ScopedComma comma;
    std::mt19937_64 random(2412);
    for (int i = 0; i < 3000; ++i) {
        // The exact expansion of an odd multiple of 2^-j has at most 20 + 0.7 j significant
        // digits: j up to 7000 keeps it within the 4933 digits a text may have.
        // Near powers of two; anywhere; and with the last place from 2^-27 to 2^-1, where the
        // halfway point has at most 38 digits and is told from its neighbours without the library.
        long double x = RandomExtended(random, 16383 - 6930);
        if (i % 4 == 0)
            x = std::nextafter(std::ldexp(1.0L, static_cast<int>(random() % 600) - 300), 0.0L);
        else if (i % 4 == 1)
            x = FromBits(random() | 1ULL << 63, 16383 + 63 - 1 - static_cast<unsigned>(random() % 27));
        const long double next = std::nextafter(x, HUGE_VALL);
        if (std::isinf(next))
            continue;
        const __float128 halfway = static_cast<__float128>(x) + (static_cast<__float128>(next) - x) / 2;
        const std::string exact = ExactDecimal(halfway);
        const std::size_t bar = exact.find('|');
        std::string mantissa = exact.substr(0, bar);
        const std::string exponent = exact.substr(bar + 1);
        if (mantissa.find('.') == std::string::npos)
            mantissa += '.';
        ExpectSameAsLibrary(mantissa + exponent);
        ExpectSameAsLibrary(mantissa + "0000000000000000000000000000000000000000001" + exponent);
        // Just below: one less in the last digit, then nines.
        std::string below = mantissa;
        std::size_t k = below.size();
        while (k-- > 0) {
            if (below[k] == '.')
                continue;
            if (below[k] != '0') {
                --below[k];
                break;
            }
            below[k] = '9';
        }
        ExpectSameAsLibrary(below + "9999" + exponent);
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
