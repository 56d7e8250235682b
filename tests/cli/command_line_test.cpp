#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairfield {

namespace {

struct Parsed {
    std::vector<std::string> arguments;
    Action action;
    std::string file;
    std::string firstNumber;
};

class CommandLineTest : public ::testing::TestWithParam<Parsed> {};

TEST_P(CommandLineTest, Parses)
{
    const CommandLine line = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.file, GetParam().file);
    EXPECT_EQ(line.numbers[0], GetParam().firstNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, CommandLineTest,
    ::testing::Values(Parsed{{"1.2", "3", "5", "100", "2.3"}, Action::Table, "", "1.2"},
                      // Only the first place holds an option: a negative number anywhere is a number.
                      Parsed{{"-1,2", "3", "5", "-100", "2,3"}, Action::Table, "", "-1,2"},
                      Parsed{{"--", "--1", "3", "5", "100", "2.3"}, Action::Table, "", "--1"},
                      Parsed{{"--csv"}, Action::Csv, "", ""}, Parsed{{"--csv", "-"}, Action::Csv, "", ""},
                      Parsed{{"--csv", "rows.csv"}, Action::Csv, "rows.csv", ""},
                      Parsed{{"--map", "a b.png", "1.2", "3", "5", "100", "2.3"}, Action::Map, "a b.png", "1.2"},
                      Parsed{{"--help"}, Action::Help, "", ""}, Parsed{{"-h"}, Action::Help, "", ""},
                      Parsed{{"--version"}, Action::Version, "", ""}));

class UsageErrorTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageErrorTest, IsRefused)
{
    EXPECT_THROW(ParseCommandLine(GetParam()), UsageError);
}

INSTANTIATE_TEST_SUITE_P(Refused, UsageErrorTest,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"1", "2", "3", "4"},
                                           std::vector<std::string>{"1", "2", "3", "4", "5", "6"},
                                           std::vector<std::string>{"--bogus", "1", "2", "3", "4", "5"},
                                           std::vector<std::string>{"--csv", "a.csv", "b.csv"},
                                           std::vector<std::string>{"--map"},
                                           std::vector<std::string>{"--map", "", "1", "2", "3", "4", "5"},
                                           std::vector<std::string>{"--map", "out.png", "1", "2"},
                                           std::vector<std::string>{"--help", "me"},
                                           std::vector<std::string>{"--version", "2"}));

} // namespace

} // namespace pairfield
