#pragma once

#include <string>
#include <string_view>

namespace pairfield {

// How the command writes its numbers for people, decided once for a run (or a CSV row) from
// the numbers the user typed: their decimal separator, and from it what sets two numbers
// written together apart. Every text of numbers the command writes takes it.
struct NumberStyle {
    std::string decimalSeparator = "."; // "." or ","

    // ", ", or "; " where "," is the decimal separator: "(-0.05, 0)", "(-0,05; 0)".
    std::string_view ListSeparator() const { return decimalSeparator == "," ? "; " : ", "; }
};

} // namespace pairfield
