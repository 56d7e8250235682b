#pragma once

#include <string>

namespace pairfield {

// The decimal separator of the user's regional settings: one character (UTF-8 encoded), "."
// until they have been read. The window's thread alone sets and reads it: the application
// sets it at start-up and whenever the locale changes; the conversions that take no separator
// of their own (the window's recalculation) read it as they run, so a change takes effect from
// the next conversion on, and so does a field when the keypad's decimal key types it.
// pairfield-solve and the fuzzers never set it: they pass their separator to each conversion.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

} // namespace pairfield
