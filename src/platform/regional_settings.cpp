#include "platform/regional_settings.h"

#include <utility>

namespace pairfield {

namespace {

// Set and read on the window's thread only (see the header).
std::string& SeparatorSetting()
{
    static std::string separator = ".";
    return separator;
}

} // namespace

const std::string& DecimalSeparator()
{
    return SeparatorSetting();
}

void SetDecimalSeparator(std::string separator)
{
    SeparatorSetting() = std::move(separator);
}

} // namespace pairfield
