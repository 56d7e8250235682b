#pragma once

#include <optional>
#include <string>

namespace pairfield {

// Reads the decimal separator from the user's locale into the shared setting. Called at
// start-up and whenever the application is told that the locale changed.
void ReadRegionalSettings();

// Where the locale's separator text comes from; by default QLocale::system(), which honours
// LC_ALL, LC_NUMERIC and LANG. Neither X11 nor Wayland announces a change of the regional
// settings today, and QLocale::system() reads the environment only once, so the tests put a
// source of their own here to show that a re-read takes effect.
using LocaleSeparatorSource = std::optional<std::string> (*)();
void SetLocaleSeparatorSource(LocaleSeparatorSource source);

} // namespace pairfield
