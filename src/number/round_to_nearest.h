#pragma once

namespace pairfield {

// Rounding to nearest, ties to even, of a value known exactly or only within an error: the
// part below the digits kept is `rest`, halfway is `half`. Exactly known, `below` tells
// whether anything lies under the rest; otherwise the true rest lies anywhere in
// [rest, rest + error], and the rounding is open when that interval reaches the halfway point.
enum class Rounding { Down, Up, Open };

template <class Bits>
constexpr Rounding RoundingOf(Bits rest, Bits half, Bits error, bool exact, bool below, bool keptOdd)
{
    if (exact)
        return rest > half || (rest == half && (below || keptOdd)) ? Rounding::Up : Rounding::Down;
    if (rest < half - error)
        return Rounding::Down;
    if (rest > half)
        return Rounding::Up;
    return Rounding::Open;
}

} // namespace pairfield
