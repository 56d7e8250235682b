#include "command/decimal_separator_rule.h"

namespace pairfield {

namespace {

// The length of the UTF-8 sequence that a lead byte opens, 0 for a byte that opens none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsOneCharacter(std::string_view text)
{
    if (text.empty() || SequenceLength(static_cast<unsigned char>(text[0])) != text.size())
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return false;
    return true;
}

} // namespace

std::string DecimalSeparatorFromLocale(std::optional<std::string_view> localeSeparator)
{
    if (localeSeparator && IsOneCharacter(*localeSeparator))
        return std::string(*localeSeparator);
    return ".";
}

} // namespace pairfield
