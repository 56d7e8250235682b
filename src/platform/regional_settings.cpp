#include "platform/regional_settings.h"

#include <utility>

namespace pairfield {

namespace {

// The application has one thread; nothing else touches this.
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
