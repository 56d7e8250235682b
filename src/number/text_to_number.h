#pragma once

#include <string_view>

namespace pairfield {

// Converts a text to an extended-precision number with the given decimal separator (one
// UTF-8 character). Accepted: blanks (code 32 only), an optional sign, a mantissa of digits with at
// most one separator (at least one digit or the separator), an optional exponent ("E" or
// "e", an optional sign, digits taken while the exponent is below 500), blanks. The value is
// the decimal value correctly rounded to extended; "-" before a zero mantissa gives -0.
// Anything else, or a value beyond the extended range, raises EConvertError quoting the
// whole text as it stands. No arithmetic condition escapes and no flag is left set.
long double TextToNumber(std::string_view text, std::string_view separator);

// The same with the separator of the regional settings, as it holds when the conversion runs.
long double TextToNumber(std::string_view text);

} // namespace pairfield
