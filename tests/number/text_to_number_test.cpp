#include "number/text_to_number.h"

#include "number/extended_values.h"
#include "platform/c_locale.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <regex>
#include <string>

namespace pairfield {

namespace {

constexpr std::optional<long double> kInvalid = std::nullopt;

struct TextCase {
    std::string text; // written with "," for the separator
    std::optional<long double> value;
};

// With the given separator, or with the regional one when none is given.
std::optional<long double> Convert(const std::string& text, const std::optional<std::string>& separator = {})
{
    try {
        return separator ? TextToNumber(text, *separator) : TextToNumber(text);
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
        return std::nullopt;
    }
}

std::string WithSeparator(std::string text, const std::string& separator)
{
    std::string result;
    for (const char c : text)
        result += c == ',' ? separator : std::string(1, c);
    return result;
}

class TextToNumberTest : public ::testing::TestWithParam<std::string> {};

// The same texts with each separator: "," stands for the current one.
TEST_P(TextToNumberTest, AcceptsExactlyTheGrammarWithTheCurrentSeparator)
{
    const TextCase cases[] = {
        {"", kInvalid},
        {"1,5", 1.5L},
        {",", 0.0L},
        {"-", kInvalid},
        {"+E5", kInvalid},
        {"E5", kInvalid},
        {"1E", 1.0L},
        {"1e+", 1.0L},
        {"1E-", 1.0L},
        {"2,5e+2", 250.0L},
        {"1,2,3", kInvalid},
        {"1 2", kInvalid},
        {"   ", kInvalid},
        {"++1", kInvalid},
        {"-+1", kInvalid},
        {"1E5E5", kInvalid},
        {"1E 5", kInvalid},
        {"1 E5", kInvalid},
        {"0x10", kInvalid},
        {"1f", kInvalid},
        {"\xD9\xA1", kInvalid}, // an Arabic-Indic digit one
        {"  +12,50e-1  ", 1.25L},
        {"007", 7.0L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {"1E0600", 1e600L},
        {"1E6000", kInvalid},
        {"1E4999", kInvalid},
        {"1E-400", 1e-400L},
        {"1E-4999", 0.0L},
        {"\t1", kInvalid},
        {"1\t", kInvalid},
        {"1\n", kInvalid},
        {"\xC2\xA0"
         "1",
         kInvalid}, // a no-break space is not a blank
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"0,1", 0.1L},
        {"3,14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        // The greatest extended value, and the next text, beyond the point halfway to 2^16384:
        // its rounding carries into an exponent beyond the range.
        {"1,18973149535723176505E4932", 0x1.fffffffffffffffep16383L},
        {"1,18973149535723176506E4932", kInvalid},
        // Three quarters and one quarter of the least subnormal below the least normal value:
        // the greatest subnormal, and a subnormal that rounds up to the least normal value.
        {"3,362103143112093505989287852430567007408448899825014753878898E-4932", 0x0.fffffffffffffffep-16382L},
        {"3,36210314311209350617154782902469073753486919650598574469885E-4932", 0x1p-16382L},
    };
    for (const auto& c : cases) {
        const std::string text = WithSeparator(c.text, GetParam());
        SCOPED_TRACE("text: [" + text + "]");
        const std::optional<long double> value = Convert(text, GetParam());
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
            // Bit for bit as well: a pseudo-denormal compares equal to the least normal value.
            EXPECT_EQ(std::memcmp(&*value, &*c.value, 10), 0);
            EXPECT_FALSE(std::signbit(*value));
        }
    }
}

TEST_P(TextToNumberTest, MinusBeforeAZeroMantissaGivesNegativeZero)
{
    for (const std::string text : {"-,", "-0", "-0,000E5"}) {
        const long double value = TextToNumber(WithSeparator(text, GetParam()), GetParam());
        EXPECT_EQ(value, 0.0L) << text;
        EXPECT_TRUE(std::signbit(value)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, TextToNumberTest, ::testing::Values(",", ".", "\xD9\xAB"), [](const auto& param) {
    return std::string(param.index == 0 ? "Comma" : param.index == 1 ? "Point" : "ArabicSeparator");
});

// Without a separator of its own the conversion takes the regional one as it holds.
TEST(TextToNumber, TheOtherSeparatorIsInvalid)
{
    {
        const ScopedDecimalSeparator comma(",");
        EXPECT_FALSE(Convert("1.5"));
        EXPECT_FALSE(Convert("1 000"));
    }
    const ScopedDecimalSeparator point(".");
    EXPECT_FALSE(Convert("1,5"));
    EXPECT_EQ(*Convert("1.5"), 1.5L);
}

TEST(TextToNumber, BlanksAroundAnInvalidTextAreQuotedInsideTheMessage)
{
    const ScopedDecimalSeparator comma(",");
    try {
        TextToNumber("  1,5x ");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'  1,5x ' is not a valid floating point value");
    }
}

// The digits are accumulated before the exponent scales them: an integer part beyond the
// extended range is invalid whatever the exponent; below it, the exponent can bring it back.
TEST(TextToNumber, AccumulatedDigitsBeyondTheExtendedRangeAreInvalid)
{
    const ScopedDecimalSeparator comma(",");
    const std::string zeros4932(4932, '0');
    EXPECT_EQ(*Convert("1" + zeros4932 + "E-4932"), 1.0L);
    EXPECT_FALSE(Convert("2" + zeros4932 + "E-4932"));
    EXPECT_FALSE(Convert("1" + zeros4932 + "0E-4932"));
    EXPECT_EQ(*Convert("0," + std::string(6000, '0') + "1"), 0.0L);
    EXPECT_EQ(*Convert(std::string(6000, '0') + "42"), 42.0L);
}

TEST(TextToNumber, LeavesTheCallersModes)
{
    ResetFloatingPoint();
    for (const char* text : {"0,1", "1E4999", "x",
                             "1"
                             "00000000000000000000000000000001"}) {
        Convert(text);
        EXPECT_EQ(FloatingPointControlWord(), kFloatingPointControlWord) << text;
    }
}

// Against the C library's correctly rounded conversion, on generated tables that reach every
// path: the exact one for short texts, the 128-bit approximation over the whole extended
// range, and the library itself for the values that lie too close to a tie.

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

// Texts a user could type or paste: number-like pieces mixed with blanks, tabs, NUL, format
// directives, invalid UTF-8 and very long runs of digits.
std::string GeneratedText(std::mt19937& random)
{
    static const std::string pieces[] = {"0",
                                         "1",
                                         "9",
                                         "5",
                                         ",",
                                         ".",
                                         "E",
                                         "e",
                                         "+",
                                         "-",
                                         " ",
                                         "\t",
                                         std::string(1, '\0'),
                                         "\xFF",
                                         "\xC3",
                                         "\xD0\x96",
                                         "%s",
                                         "%n",
                                         "{}",
                                         "E499",
                                         "E5000",
                                         "123456789",
                                         std::string(300, '7'),
                                         std::string(5000, '0'),
                                         "x"};
    std::uniform_int_distribution<std::size_t> count(0, 8);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::string text;
    for (std::size_t n = count(random); n > 0; --n)
        text += pieces[piece(random)];
    return text;
}

// The shape of a valid text, exponent rule aside; std::regex recurses per character, so it
// judges only the shorter texts.
const std::regex kShape(R"(^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([Ee][+-]?[0-9]*)? *$)");

TEST(BadInput, EveryTextGivesANumberOrTheExactConvertError)
{
    const ScopedDecimalSeparator comma(",");
    std::mt19937 random(4242);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = GeneratedText(random);
        const bool judged = text.size() < 200;
        const bool shaped = judged && std::regex_match(text, kShape);
        try {
            const long double value = TextToNumber(text);
            ASSERT_TRUE(std::isfinite(value)) << text;
            ASSERT_TRUE(shaped || !judged) << "accepted: [" << text << "]";
        } catch (const EConvertError& error) {
            ASSERT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
            // Of the well-shaped texts only an overlong exponent or an overflow is refused.
            if (shaped) {
                ASSERT_NE(text.find_first_of("Ee"), std::string::npos) << "refused: [" << text << "]";
            }
        }
    }
}

} // namespace

} // namespace pairfield
