#pragma once

#include <cstddef>
#include <string>

namespace pairfield {

// --sweep NAME=FROM:TO:STEPS, the ends as typed.
struct SweepRequest {
    std::string input; // the swept input, by its sweep name (InputBySweepName)
    std::string from;
    std::string to;
    std::size_t steps = 0; // equal steps from `from` to `to`: steps + 1 points
    bool logarithmic = false;
};

} // namespace pairfield
