#pragma once

#include <stdexcept>

namespace pairfield {

// A geometry the exact solution does not accept, or one for which it cannot reach the
// accuracy it promises. The message says which, in words an engineer can act on.
class ExactError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pairfield
