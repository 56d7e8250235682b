#pragma once

#include "platform/regional_settings.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace pairfield {

inline std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Sets the decimal separator for one test and puts the previous one back afterwards.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(std::string separator) : previous_(DecimalSeparator())
    {
        SetDecimalSeparator(std::move(separator));
    }
    ~ScopedDecimalSeparator() { SetDecimalSeparator(previous_); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    std::string previous_;
};

} // namespace pairfield
