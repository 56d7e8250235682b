#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pairfield {

// The decimal separator from a locale's separator text (UTF-8): its one character, or "."
// when the text is empty, longer than one character, or could not be had at all.
std::string DecimalSeparatorFromLocale(std::optional<std::string_view> localeSeparator);

} // namespace pairfield
