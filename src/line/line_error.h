#pragma once

#include "line/line_fault.h"

#include <stdexcept>
#include <string>

namespace pairfield {

// A fault in English with its number, for the exception that carries it: "the sheath's
// thickness, 0 m, is not a positive number".
std::string DescribeFault(const LineFault& fault);

// Materials or a frequency that a line cannot have, and what is wrong with them; what() says it
// in English, for developers.
class LineError : public std::runtime_error {
public:
    explicit LineError(const LineFault& fault) : std::runtime_error(DescribeFault(fault)), fault_(fault) {}
    const LineFault& Fault() const { return fault_; }

private:
    LineFault fault_;
};

} // namespace pairfield
