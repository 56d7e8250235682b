/*
 * Keeps messages off standard output, which carries the results.
 */
#include "cli/warning.h"

#include <iostream>

namespace pairfield {

void Warn(const std::string& message)
{
    std::cerr << "pairfield-solve: " << message << "\n";
}

} // namespace pairfield
