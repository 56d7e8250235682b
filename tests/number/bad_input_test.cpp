#include "number/text_to_number.h"

#include "platform/errors.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>

namespace pairfield {

namespace {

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
