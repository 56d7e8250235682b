#pragma once

#include <cstdint>

namespace pairfield {

// The decimal separator a fuzzer's first byte chooses: its lowest bit picks "," or "." for
// a byte below 0x80, the Arabic decimal separator U+066B (two bytes) or the decimal
// separator key symbol U+2396 (three bytes) for a byte from 0x80 on.
inline const char* FuzzSeparator(std::uint8_t choice)
{
    if (choice < 0x80)
        return choice & 1 ? "." : ",";
    return choice & 1 ? "\xE2\x8E\x96" : "\xD9\xAB";
}

} // namespace pairfield
