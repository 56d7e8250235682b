#pragma once

#include <string>

namespace pairfield {

// The directory of the running program's file as the kernel knows it (/proc/self/exe, its
// links resolved), where the command finds its data and its pictures' module whatever PATH,
// the current directory or the environment say; empty where it cannot be read.
std::string ProgramDirectory();

} // namespace pairfield
