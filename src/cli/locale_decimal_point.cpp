#include "cli/locale_decimal_point.h"

#include <cstdlib>
#include <fstream>
#include <langinfo.h>
#include <locale.h>

namespace pairfield {

namespace {

// How deep one definition's "copy" of another may go: glibc's own sources go two deep.
constexpr int kCopyDepth = 8;

// The file a locale's definition has: its name without the codeset ("ru_RU" of "ru_RU.UTF-8",
// "sr_RS@latin" of "sr_RS.UTF-8@latin"); nothing for a name that is not a locale's.
std::optional<std::string> DefinitionName(std::string_view locale)
{
    std::string name(locale.substr(0, locale.find('.')));
    if (const std::size_t at = locale.find('@'); at != std::string_view::npos && locale.find('.') < at)
        name += locale.substr(at);
    if (name.empty())
        return std::nullopt;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '@' && c != '-')
            return std::nullopt;
    }
    return name;
}

// The characters of a quoted value of a definition ("," or "<U002C>"), with the escape
// character taking the next one as it stands; nothing for a value that is not quoted.
std::optional<std::string> QuotedValue(std::string_view text, char escape)
{
    const std::size_t open = text.find('"');
    if (open == std::string_view::npos)
        return std::nullopt;
    std::string value;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return value;
        if (c == escape && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == '<' && text.substr(i, 2) == "<U") {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos)
                return std::nullopt;
            const std::string digits(text.substr(i + 2, close - i - 2));
            char* end = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &end, 16);
            if (digits.empty() || *end != '\0' || code > 0x7f)
                value += '?'; // not a character a decimal point of ours can be
            else
                value += static_cast<char>(code);
            i = close;
        } else {
            value += c;
        }
    }
    return std::nullopt;
}

// The first word of a line of a definition and the rest, with its comment cut off (outside
// quotes).
std::pair<std::string_view, std::string_view> Statement(std::string_view line, char comment)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == comment && !quoted)
            line = line.substr(0, i);
    }
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t\r");
    if (end == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, end), line.substr(end)};
}

std::optional<std::string> DecimalPointOfDefinition(std::string_view locale, const std::filesystem::path& definitions,
                                                    int depth)
{
    const std::optional<std::string> name = DefinitionName(locale);
    if (!name || depth > kCopyDepth)
        return std::nullopt;
    std::ifstream file(definitions / *name);
    char comment = '%';
    char escape = '/';
    bool numeric = false;
    for (std::string line; std::getline(file, line);) {
        const auto [word, rest] = Statement(line, comment);
        const std::string_view value = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
        if (!numeric && word == "comment_char" && !value.empty())
            comment = value.front();
        else if (!numeric && word == "escape_char" && !value.empty())
            escape = value.front();
        else if (!numeric)
            numeric = word == "LC_NUMERIC";
        else if (word == "END")
            return std::nullopt;
        else if (word == "decimal_point")
            return QuotedValue(value, escape);
        else if (word == "copy")
            if (const std::optional<std::string> copied = QuotedValue(value, escape))
                return DecimalPointOfDefinition(*copied, definitions, depth + 1);
    }
    return std::nullopt;
}

// The locale of numbers that the environment names, as the C library takes it.
std::string NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

std::string CommaOrPoint(std::string_view point)
{
    return point == "," ? "," : ".";
}

} // namespace

std::optional<std::string> DefinedDecimalPoint(std::string_view locale, const std::filesystem::path& definitions)
{
    return DecimalPointOfDefinition(locale, definitions, 0);
}

std::string LocaleDecimalPoint()
{
    // A locale object of its own: the process's locale stays C, in which numbers are read and
    // written.
    if (const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        const std::string point = nl_langinfo_l(RADIXCHAR, numeric);
        freelocale(numeric);
        return CommaOrPoint(point);
    }
    return CommaOrPoint(DefinedDecimalPoint(NumericLocaleName(), "/usr/share/i18n/locales").value_or("."));
}

} // namespace pairfield
