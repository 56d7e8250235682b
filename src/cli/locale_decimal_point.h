#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pairfield {

// The decimal point of the user's locale of numbers (LC_ALL, LC_NUMERIC or LANG, the first
// set, as the C library reads them): "," or "."; "." for any other. Where the machine has not
// generated that locale, so that the C library does not know it, its definition among the
// sources the locales are generated from says it (Debian's /usr/share/i18n/locales); "." where
// there is none either.
std::string LocaleDecimalPoint();

// The decimal point that the definition of the named locale ("ru_RU.UTF-8", "sr_RS@latin") in
// this folder gives, following its "copy" of another; nothing where the folder holds no readable
// definition of it or the name is not a locale's (a "/" in it, say: a name is never a path).
std::optional<std::string> DefinedDecimalPoint(std::string_view locale, const std::filesystem::path& definitions);

} // namespace pairfield
