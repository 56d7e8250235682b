#include "cli/typed_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <string>

namespace pairfield {

namespace {

struct PointCase {
    std::map<std::string, std::string> environment;
    std::string point;
};

class LocaleDecimalPointTest : public testing::TestWithParam<PointCase> {};

// The locale of numbers as the C library reads it (LC_ALL, then LC_NUMERIC, then LANG), in the
// Russian locale that the tests generate (LOCPATH); one the machine has not generated gives the
// C library's point. The process's own locale stays C.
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
                                         PointCase{{{"LANG", "fr_FR.UTF-8"}}, "."} /* not generated */,
                                         PointCase{{{"LANG", "no such locale"}}, "."}));

} // namespace

} // namespace pairfield
