#pragma once

#include <string>
#include <string_view>

namespace pairfield {

// The general format with 15 significant digits and the given decimal separator: fixed
// notation for rounded magnitudes from 0.0001 up to (not including) 10^15, scientific
// ("1,5E-5", "1E20", no "+" in the exponent) otherwise; zero of either sign is "0". The
// value is rounded to 18 digits, then the 16th digit rounds the first 15 half up.
std::string NumberToText(long double value, std::string_view separator);

// The same text into `text`, replacing what it held and reusing its storage: once the string
// has grown to the longest text it needs no memory of its own any more.
void NumberToText(long double value, std::string_view separator, std::string& text);

// The same with the separator of the regional settings, as it holds when the conversion runs.
std::string NumberToText(long double value);

} // namespace pairfield
