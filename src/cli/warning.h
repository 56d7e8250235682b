#pragma once

#include <string>

namespace pairfield {

// Tells the user on standard error, as "pairfield-solve: MESSAGE".
void Warn(const std::string& message);

} // namespace pairfield
