#pragma once

#include <stdexcept>

namespace pairfield {

// Input the command cannot work on (a CSV without its header, a map it cannot write): its
// message goes to standard error and the command ends with exit code 1.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pairfield
