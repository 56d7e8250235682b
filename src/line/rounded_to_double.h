#pragma once

#include <cmath>
#include <limits>

namespace pairfield {

// The double nearest a long double of the line's algebra, or the infinity of its sign beyond the
// doubles' range (where a conversion is undefined).
inline double RoundedToDouble(long double value)
{
    constexpr long double kLargest = static_cast<long double>(std::numeric_limits<double>::max());
    if (std::abs(value) <= kLargest || std::isnan(value))
        return static_cast<double>(value);
    return value > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
}

} // namespace pairfield
