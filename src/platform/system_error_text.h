#pragma once

#include <string>

namespace pairfield {

// The C library's words for an error number (strerror) in the user's language, as the user's
// locale of messages gives them (LC_ALL, LC_MESSAGES, LANG, and LANGUAGE) where the machine has
// it generated; the process's own locale, C, stays as it is.
std::string SystemErrorText(int error);

} // namespace pairfield
