/*
 * Checks the exception classes through references to their common base: the exact message texts,
 * and by dynamic_cast which branch of the hierarchy each class belongs to.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace pairfield {

namespace {

TEST(ErrorFamily, MathErrorsCarryTheirMessagesAndDeriveFromEMathError)
{
    // Brace initialization binds each temporary to a reference member, so the exceptions live as
    // long as the array.
    const struct {
        const Exception& error;
        const char* message;
    } cases[] = {
        {EInvalidOp(), "Invalid floating point operation"},
        {EZeroDivide(), "Floating point division by zero"},
        {EOverflow(), "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(typeid(c.error).name());
        EXPECT_EQ(c.error.Message(), c.message);
        EXPECT_STREQ(c.error.what(), c.message);
        EXPECT_NE(dynamic_cast<const EMathError*>(&c.error), nullptr);
        EXPECT_NE(dynamic_cast<const EExternal*>(&c.error), nullptr);
        EXPECT_EQ(dynamic_cast<const EConvertError*>(&c.error), nullptr);
    }
}

TEST(ErrorFamily, ConvertErrorQuotesTheTextLiterally)
{
    // The explicit length keeps the embedded NUL and the x after it; without it the view would end
    // after 8 characters.
    const EConvertError error(std::string_view("%s%n {} \0x", 10));
    // 48 is 10 characters of text, 2 quotes and 36 of wording.
    EXPECT_EQ(error.Message(), std::string("'%s%n {} \0x' is not a valid floating point value", 48));
    EXPECT_EQ(EConvertError("").Message(), "'' is not a valid floating point value");
    const Exception& base = error;
    EXPECT_EQ(dynamic_cast<const EExternal*>(&base), nullptr);
}

} // namespace

} // namespace pairfield
