#include "cli/locale_decimal_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace pairfield {

namespace {

struct PointCase {
    std::map<std::string, std::string> environment;
    std::string point;
};

class LocaleDecimalPointTest : public testing::TestWithParam<PointCase> {};

// The locale of numbers as the C library reads it (LC_ALL, then LC_NUMERIC, then LANG), in the
// Russian locale that the tests generate (LOCPATH); one the machine has not generated, from its
// definition where the machine has it. The process's own locale stays C.
TEST_P(LocaleDecimalPointTest, IsTheLocalesOfNumbers)
{
    ASSERT_NE(std::getenv("LOCPATH"), nullptr) << "the tests' generated locales";
    const std::map<std::string, std::string> saved = [] {
        std::map<std::string, std::string> values;
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            if (const char* value = std::getenv(name))
                values[name] = value;
        return values;
    }();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        unsetenv(name);
    for (const auto& [name, value] : GetParam().environment)
        setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(LocaleDecimalPoint(), GetParam().point);
    EXPECT_STREQ(nl_langinfo(RADIXCHAR), ".");
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        unsetenv(name);
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleDecimalPointTest,
                         testing::Values(PointCase{{}, "."}, PointCase{{{"LANG", "C.UTF-8"}}, "."},
                                         PointCase{{{"LANG", "ru_RU.UTF-8"}}, ","},
                                         PointCase{{{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "C"}}, ","},
                                         PointCase{{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "."},
                                         PointCase{{{"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "C"}}, ","},
                                         PointCase{{{"LC_NUMERIC", "C"}, {"LANG", "ru_RU.UTF-8"}}, "."},
                                         PointCase{{{"LANG", "en_US.UTF-8"}}, "."} /* not generated */,
                                         PointCase{{{"LANG", "no such locale"}}, "."}));

// A locale the machine has not generated, whose definition it has.
TEST(LocaleDecimalPoint, OfALocaleNotGeneratedIsItsDefinitions)
{
    if (!std::filesystem::exists("/usr/share/i18n/locales/fr_FR"))
        GTEST_SKIP() << "no locale definitions on this machine";
    const char* saved = std::getenv("LANG");
    const std::string previous = saved ? saved : "";
    unsetenv("LC_ALL");
    unsetenv("LC_NUMERIC");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalPoint(), ",");
    if (saved)
        setenv("LANG", previous.c_str(), 1);
    else
        unsetenv("LANG");
}

struct DefinitionCase {
    const char* locale;
    std::optional<std::string> point;
};

class DefinedDecimalPointTest : public testing::TestWithParam<DefinitionCase> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::filesystem::temp_directory_path() / ("pairfield-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        const auto write = [](const char* name, const char* text) { std::ofstream(folder_ / name) << text; };
        write("aa_AA", "comment_char %\nescape_char /\nLC_CTYPE\ncopy \"i18n\"\nEND LC_CTYPE\nLC_NUMERIC\n"
                       "% decimal_point \".\"\ndecimal_point             \",\" % a comment\nEND LC_NUMERIC\n");
        write("bb_BB", "LC_NUMERIC\ndecimal_point \"<U002C>\"\nEND LC_NUMERIC\n");
        write("cc_CC", "LC_NUMERIC\ncopy \"bb_BB\"\nEND LC_NUMERIC\n");
        write("dd_DD",
              "comment_char #\nLC_NUMERIC\n# decimal_point \",\"\ndecimal_point \"<U002E>\"\nEND LC_NUMERIC\n");
        write("ee_EE", "LC_NUMERIC\ncopy \"ff_FF\"\nEND LC_NUMERIC\n");
        write("ff_FF", "LC_NUMERIC\ncopy \"ee_EE\"\nEND LC_NUMERIC\n");
        write("gg_GG", "LC_NUMERIC\nthousands_sep \".\"\nEND LC_NUMERIC\ndecimal_point \",\"\n");
        write("hh_HH@latin", "LC_NUMERIC\ndecimal_point \"/,\"\nEND LC_NUMERIC\n");
        write("ii_II", "LC_NUMERIC\ndecimal_point \"<U066B>\"\nEND LC_NUMERIC\n");
        write("jj_JJ", "LC_NUMERIC\ndecimal_point \",");
        write("etc", "LC_NUMERIC\ndecimal_point \",\"\nEND LC_NUMERIC\n");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    static std::filesystem::path folder_;
};

std::filesystem::path DefinedDecimalPointTest::folder_;

// The definitions as localedef reads them: comments (of either comment character), quoted
// characters by their code, "copy" of another locale's, the codeset left out of the name. A
// name that is not a locale's is never followed as a path.
TEST_P(DefinedDecimalPointTest, IsReadAsTheLocalesSourcesWriteIt)
{
    EXPECT_EQ(DefinedDecimalPoint(GetParam().locale, folder_), GetParam().point) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Definitions, DefinedDecimalPointTest,
                         testing::Values(DefinitionCase{"aa_AA.UTF-8", ","}, DefinitionCase{"bb_BB", ","},
                                         DefinitionCase{"cc_CC.UTF-8", ","}, DefinitionCase{"dd_DD", "."},
                                         DefinitionCase{"ee_EE", std::nullopt} /* copies in a circle */,
                                         DefinitionCase{"gg_GG", std::nullopt} /* outside its section */,
                                         DefinitionCase{"hh_HH.UTF-8@latin", ","}, DefinitionCase{"ii_II", "?"},
                                         DefinitionCase{"jj_JJ", std::nullopt} /* cut short */,
                                         DefinitionCase{"zz_ZZ", std::nullopt}, DefinitionCase{"../etc", std::nullopt},
                                         DefinitionCase{"/etc", std::nullopt}, DefinitionCase{"", std::nullopt}));

} // namespace

} // namespace pairfield
