/*
 * Composes two error texts by plain string appending, each with its own full-stop rule: a message
 * ending in "!" gains no stop in the first but does in the second.
 */
#include "app/error_text.h"

#include <cstdio>

namespace pairfield {

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // Where char is signed, bytes of multi-byte characters are negative and would compare below
    // '.' without the cast.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string LastChanceText(std::string_view className, std::string_view module, unsigned long long offset,
                           std::string_view message)
{
    char address[17];
    // The mask keeps the low 32 bits, so 0x123456789 prints as 23456789 and the digits always fit
    // the buffer.
    std::snprintf(address, sizeof address, "%08llX", offset & 0xFFFFFFFFULL);
    std::string text = "Exception ";
    text += className;
    text += " in module ";
    text += module;
    text += " at ";
    text += address;
    text += ".\r\n";
    text += message;
    if (!message.empty() && message.back() != '.')
        text += '.';
    text += "\r\n";
    return text;
}

} // namespace pairfield
