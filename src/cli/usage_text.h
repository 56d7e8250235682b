#pragma once

#include <string>

namespace pairfield {

// The texts of --help and --version, in the user's language.
std::string UsageText();
std::string VersionText();

} // namespace pairfield
