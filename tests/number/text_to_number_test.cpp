#include "number/text_to_number.h"

#include "platform/errors.h"
#include "platform/floating_point_modes.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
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

INSTANTIATE_TEST_SUITE_P(Separators, TextToNumberTest, ::testing::Values(",", ".", "\xD9\xAB"), [](const auto& info) {
    return std::string(info.index == 0 ? "Comma" : info.index == 1 ? "Point" : "ArabicSeparator");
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

} // namespace

} // namespace pairfield
