#pragma once

#include <string>

namespace pairfield {

// The decimal separator shared by both number conversions: one character (UTF-8 encoded),
// "." until the user's regional settings have been read. Each conversion reads it at the
// moment it runs, so a change takes effect from the next conversion on.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

} // namespace pairfield
