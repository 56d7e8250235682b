/*
 * Turns the user's locale settings into an ordered list of language codes. Names are gathered
 * first, from the list variable or else from a single locale variable, and each is then cut down
 * to its language or dropped.
 */
#include "cable/message_languages.h"

#include <optional>
#include <string_view>
#include <utility>

namespace pairfield {

namespace {

// The three-letter codes (ISO 639-2) of the languages the command is translated to, read as
// their two-letter ones.
constexpr std::pair<std::string_view, std::string_view> kThreeLetterCodes[] = {{"rus", "ru"}};

// The language of a locale's name: what comes before its territory, codeset or modifier.
std::optional<std::string> LanguageOf(std::string_view name)
{
    const std::string_view code = name.substr(0, name.find_first_of("_-.@"));
    if (code.size() < 2 || code.size() > 3)
        return std::nullopt;
    std::string language;
    for (const char c : code) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return std::nullopt;
        // ASCII cases differ only in bit 0x20: 'R' (0x52) becomes 'r' (0x72), and lower case stays
        // as it is.
        language += static_cast<char>(c | 0x20);
    }
    for (const auto& [three, two] : kThreeLetterCodes)
        if (language == three)
            return std::string(two);
    return language;
}

} // namespace

std::vector<std::string> MessageLanguages(const std::function<const char*(const char*)>& variable)
{
    const auto set = [&](const char* name) -> std::string_view {
        const char* value = variable(name);
        return value ? value : "";
    };
    // These are views of the variables' own text, so what `variable` returns must stay valid until
    // the end.
    std::vector<std::string_view> names;
    for (std::string_view list = set("LANGUAGE"); !list.empty();) {
        const std::size_t colon = list.find(':');
        if (!list.substr(0, colon).empty())
            names.push_back(list.substr(0, colon));
        // Without the npos case, colon + 1 would wrap to 0 and the loop would never end.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // Names count here, not languages: LANGUAGE=C gives an empty result and the locale is not
    // consulted.
    if (names.empty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (!set(name).empty()) {
                names.push_back(set(name));
                // The first one set decides even if it names no language: LC_ALL=C hides
                // LANG=ru_RU.
                break;
            }
        }
    }
    std::vector<std::string> languages;
    for (const std::string_view name : names)
        if (const std::optional<std::string> language = LanguageOf(name))
            languages.push_back(*language);
    return languages;
}

} // namespace pairfield
