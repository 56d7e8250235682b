#include "cable/cable_inputs.h"
#include "cable/study_options.h"
#include "report/result_columns.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace pairfield {

namespace {

// The words of a manual page's source, its escaped hyphens read as hyphens: the names of
// options, columns and sweeps as a reader sees them.
std::set<std::string> Words(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream source;
    source << file.rdbuf();
    std::string text = source.str();
    for (std::size_t at = 0; (at = text.find("\\-", at)) != std::string::npos;)
        text.replace(at, 2, "-");
    std::set<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '=') {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Both manual pages name every input by its option, its column and its sweep name, and every
// result column, as the table of inputs and the result columns have them.
TEST(ManualPages, NameEveryInputAndColumnAsTheTablesDo)
{
    StudyOptions everything;
    everything.tolerance = StudyOptions::Tolerance{1e-5, 1e-5};
    everything.strength = 2e7;
    everything.fillerStrength = 3e6;
    everything.line = true;
    for (const char* page : {"resources/man/pairfield-solve.1", "resources/man/ru/pairfield-solve.1"}) {
        SCOPED_TRACE(page);
        const std::set<std::string> words = Words(std::string(PAIRFIELD_SOURCE_DIR) + "/" + page);
        for (const CableInput& input : CableInputTable()) {
            EXPECT_TRUE(words.count(std::string(input.column))) << input.column;
            EXPECT_TRUE(words.count(std::string(input.sweepName))) << input.sweepName;
            if (!input.Nominal()) {
                EXPECT_TRUE(words.count("--" + std::string(input.option) + "=")) << input.option;
            }
        }
        for (const std::string& column : ResultColumnNames(everything))
            EXPECT_TRUE(words.count(column)) << column;
    }
}

// The pages as man shows them, narrow: no line ends in a hyphen that breaks a word, so that
// no option or column name is ever broken in two.
TEST(ManualPages, BreakNoNameAcrossLines)
{
    for (const char* page : {"resources/man/pairfield-solve.1", "resources/man/ru/pairfield-solve.1"}) {
        SCOPED_TRACE(page);
        const std::string command = "groff -k -man -Tutf8 -rLL=60n '" + std::string(PAIRFIELD_SOURCE_DIR) + "/" + page +
                                    "' 2>/dev/null";
        FILE* groff = popen(command.c_str(), "r");
        ASSERT_NE(groff, nullptr);
        std::string shown;
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, groff)) > 0;)
            shown.append(buffer, read);
        ASSERT_EQ(pclose(groff), 0);
        ASSERT_GT(shown.size(), 1000u);
        EXPECT_EQ(shown.find("\u2010\n"), std::string::npos) << shown.substr(shown.find("\u2010\n") - 60, 70);
    }
}

} // namespace

} // namespace pairfield
