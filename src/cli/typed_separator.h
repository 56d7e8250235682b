#pragma once

#include "cli/command_line.h"

#include <string>

namespace pairfield {

// The decimal point of the user's locale of numbers (LC_ALL, LC_NUMERIC or LANG, as the C
// library reads them): "," or "."; "." for any other, and where the C library does not know
// the locale (one not generated on the machine).
std::string LocaleDecimalPoint();

// The decimal separator of the numbers typed on the command line; where they have none, the
// user's locale's, "," or ".", so that results read as the user writes numbers.
std::string SeparatorOf(const CommandLine& line);

} // namespace pairfield
