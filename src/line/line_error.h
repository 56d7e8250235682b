#pragma once

#include <stdexcept>

namespace pairfield {

// Materials or a frequency that a line cannot have, with a message that names the value.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pairfield
