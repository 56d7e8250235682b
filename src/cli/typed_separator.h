#pragma once

#include "cli/command_line.h"

#include <string>

namespace pairfield {

// The decimal separator of the numbers typed on the command line; where they have none, the
// user's locale's, "," or ".", so that results read as the user writes numbers.
std::string SeparatorOf(const CommandLine& line);

} // namespace pairfield
