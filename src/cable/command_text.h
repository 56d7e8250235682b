#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace pairfield {

// The command's texts for people: CommandText::tr("...") gives one in the user's language,
// from the translation that InstallTranslation installed, or as written (English).
struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandText)
};

// The pattern (a translated text, UTF-8) with %1 to %9 replaced by the arguments, byte for
// byte: what the user typed is put in as it stands, whatever its encoding, and a "%" in it
// stays as it is.
std::string Format(const QString& pattern, std::initializer_list<std::string_view> arguments);

// Installs the translation of the user's language, as LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// name it, when the command has one; needs the application object.
void InstallTranslation();

} // namespace pairfield
