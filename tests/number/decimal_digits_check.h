#pragma once

#include "number/decimal_digits.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pairfield {

// Empty when RoundToEighteenDigits gives the C library's exact decimal expansion of the
// positive value rounded to nearest to 18 digits ("%.17Le" in the C locale), with the same
// decimal exponent; otherwise both, for the failure's message.
inline std::string EighteenDigitsMismatch(long double value)
{
    char expansion[40];
    std::snprintf(expansion, sizeof expansion, "%.17Le", value); // "d.ddddddddddddddddde[+-]x..."
    const std::string expected = std::string(1, expansion[0]) + std::string(expansion + 2, 17) + " exponent " +
                                 std::to_string(std::atoi(expansion + 20) + 1);
    const EighteenDigits digits = RoundToEighteenDigits(value);
    const std::string mine = std::to_string(digits.digits) + " exponent " + std::to_string(digits.exponent);
    if (mine == expected)
        return {};
    return mine + " against the library's " + expansion;
}

} // namespace pairfield
