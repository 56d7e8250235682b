#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pairfield {

// The languages the user asks the command's messages in, most wanted first, as two- or
// three-letter codes in lower case ("ru" of "ru_RU.UTF-8", "RU", "ru-RU", "ru@latin" and
// "rus"): those of LANGUAGE, a list separated by ":", where it names any; otherwise the one of
// the locale of messages, the first of LC_ALL, LC_MESSAGES and LANG that is set. Names that
// are no language's ("C", "POSIX", "russian") are left out. `variable` gives the environment
// variable of a name, null where it is not set.
std::vector<std::string> MessageLanguages(const std::function<const char*(const char*)>& variable);

} // namespace pairfield
