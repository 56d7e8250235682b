/*
 * Looks up the command's texts in one catalogue shared by the whole process and fills in their
 * placeholders. Installing replaces that catalogue, and lookups afterwards read from it, falling
 * back to the text as written. Without a program directory or a matching catalogue, nothing is
 * replaced.
 */
#include "cable/command_text.h"

#include "cable/message_catalogue.h"
#include "cable/message_languages.h"
#include "platform/program_directory.h"

#include <cstdlib>
#include <optional>

namespace pairfield {

namespace {

MessageCatalogue& Installed()
{
    static MessageCatalogue catalogue;
    return catalogue;
}

} // namespace

std::string CommandText::tr(const char* text)
{
    // The translation is copied into a string of its own, so the result does not depend on the
    // catalogue's storage.
    const std::optional<std::string_view> translation = Installed().Find(text);
    return translation ? std::string(*translation) : std::string(text);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The digit after "%" becomes a zero-based index: "%2" gives '2' - '1' = 1, the second
        // argument. A character below '1' wraps round to a huge index, so "%0" and "%%" stay as
        // written, as does "%2" with only one argument. At the last character the index is out of
        // range on purpose.
        const std::size_t index = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                                         : arguments.size();
        if (pattern[i] == '%' && index < arguments.size()) {
            result += arguments.begin()[index];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

void InstallTranslation()
{
    const std::string program = ProgramDirectory();
    if (program.empty())
        return;
    // The first language that has a catalogue decides, even where it is damaged (and so
    // translates nothing): the user's order of languages is kept.
    for (const std::string& language : MessageLanguages([](const char* name) { return std::getenv(name); }))
        for (const std::string& directory : {program + "/locale/", program + "/../share/locale/"})
            if (std::optional<MessageCatalogue> catalogue = MessageCatalogue::Read(directory + language +
                                                                                   "/LC_MESSAGES/pairfield-solve.mo")) {
                Installed() = std::move(*catalogue);
                return;
            }
}

} // namespace pairfield
