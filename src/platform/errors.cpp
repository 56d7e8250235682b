/*
 * Builds the error messages: fixed texts for the arithmetic conditions, and for a failed
 * conversion the rejected text between quotes.
 */
#include "platform/errors.h"

#include <utility>

namespace pairfield {

Exception::Exception(std::string message) : message_(std::move(message)) {}

namespace {

std::string QuotedAsInvalid(std::string_view text)
{
    // Concatenated, never formatted: a text such as "%s" or "{}" must stay literal.
    constexpr std::string_view tail = "' is not a valid floating point value";
    std::string message;
    message.reserve(1 + text.size() + tail.size());
    message += '\'';
    message += text;
    message += tail;
    return message;
}

} // namespace

// InvalidText cuts the text back out of the message by this byte count, which holds even when the
// text itself contains quotes or NULs.
EConvertError::EConvertError(std::string_view invalidText)
    : Exception(QuotedAsInvalid(invalidText)), invalidLength_(invalidText.size())
{
}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

} // namespace pairfield
