/*
 * Checks which languages are chosen for messages from a set of environment variables. Each case
 * carries its own variables and the list expected of them, and the test hands MessageLanguages a
 * lookup into that map, so the real environment of the process plays no part in what the lookup
 * answers.
 */
#include "cable/message_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pairfield {

namespace {

// A variable missing from the map is unset, which differs from one present with an empty text; the
// cases use both. The expected languages are compared in order, repeats included.
struct LanguageCase {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

class MessageLanguagesTest : public testing::TestWithParam<LanguageCase> {};

// LANGUAGE first, whatever the locale (C included); otherwise the locale of messages, LC_ALL
// before LC_MESSAGES before LANG; only the language of a locale's name counts.
TEST_P(MessageLanguagesTest, AreTheUsersInItsOrder)
{
    const LanguageCase& c = GetParam();
    const auto variable = [&](const char* name) -> const char* {
        // The pointer returned leads into the case's own map, which outlives the call. An unset
        // variable gives null, as getenv does.
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(MessageLanguages(variable), c.languages);
}

using Languages = std::vector<std::string>;

// An empty LC_ALL or LANGUAGE, or a LANGUAGE of ":", gives way to the next variable, but a "C"
// settles the matter with no language. Case is folded and the country ignored: "RU_ru.KOI8-R"
// gives "ru", "en_RU.UTF-8" gives "en". Of the seven entries in the longest LANGUAGE, four
// languages remain, "ru" three times, so repeats are kept.
INSTANTIATE_TEST_SUITE_P(
    Environments, MessageLanguagesTest,
    testing::Values(LanguageCase{{}, Languages{}}, LanguageCase{{{"LANG", "C"}}, Languages{}},
                    LanguageCase{{{"LANG", "POSIX"}}, Languages{}}, LanguageCase{{{"LANG", "C.UTF-8"}}, Languages{}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}}, {"ru"}},
                    LanguageCase{{{"LANG", "C"}, {"LANGUAGE", "ru"}}, {"ru"}},
                    LanguageCase{{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, Languages{}},
                    LanguageCase{{{"LC_ALL", "C"}, {"LANGUAGE", "ru"}}, {"ru"}},
                    LanguageCase{{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "C"}}, {"ru"}},
                    LanguageCase{{{"LC_MESSAGES", "C"}, {"LANG", "ru_RU.UTF-8"}}, Languages{}},
                    LanguageCase{{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU.UTF-8"}}, {"ru"}},
                    LanguageCase{{{"LC_ALL", "ru_RU.UTF-8"}, {"LANGUAGE", "en"}}, {"en"}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en_US:ru"}}, {"en", "ru"}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", ""}}, {"ru"}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", ":"}}, {"ru"}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "C"}}, Languages{}},
                    LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "russian"}}, Languages{}},
                    LanguageCase{{{"LANGUAGE", "xx::RU-RU:ru@latin:rus_RU:ru1:r"}}, {"xx", "ru", "ru", "ru"}},
                    LanguageCase{{{"LANG", "RU_ru.KOI8-R"}}, {"ru"}}, LanguageCase{{{"LANG", "uk_UA.UTF-8"}}, {"uk"}},
                    LanguageCase{{{"LANG", "ru@euro"}}, {"ru"}}, LanguageCase{{{"LANG", "en_RU.UTF-8"}}, {"en"}}));

} // namespace

} // namespace pairfield
