#pragma once

#include <string>

namespace pairfield {

// The decimal separator of the user's regional settings: one character (UTF-8 encoded), "."
// until they have been read. The window's thread alone sets and reads it: the application
// sets it at start-up and whenever the locale changes, and the conversions that take no
// separator of their own (the window's recalculation) read it as they run, so a change takes
// effect from the next conversion on. Code that converts on other threads passes its
// separator to the conversions instead.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

} // namespace pairfield
