#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text that is translated where it is used rather than where it is written; lupdate
// extracts it as it does CommandText::tr("...").
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace pairfield {

// The command's texts for people: CommandText::tr("...") gives one in the user's language
// (UTF-8), from the catalogue that InstallTranslation installed, or as written (English).
// Its argument is a literal, so that lupdate finds every text.
struct CommandText {
    static std::string tr(const char* text);
};

// The pattern (a translated text, UTF-8) with %1 to %9 replaced by the arguments, byte for
// byte: what the user typed is put in as it stands, whatever its encoding, and a "%" in it
// stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Installs the catalogue of the user's language (message_languages.h) when the command has
// one: pairfield-solve.mo in locale/LANGUAGE/LC_MESSAGES beside the program in the build tree,
// or in share/locale beside its bin/ where it is installed. Called once, before any thread
// asks for a text.
void InstallTranslation();

} // namespace pairfield
