/*
 * Checks ParseCommandLine from both sides: argument lists it must accept, compared field by field
 * with the CommandLine it returns, and lists it must refuse, by the CommandError it throws. The
 * numbers stay texts at this stage, so the expectations compare strings such as "2,6" and not
 * values. Two tests run tables of cases in a loop. The last one also depends on where the
 * process's standard output goes, so it redirects descriptor 1 through a scoped guard that puts it
 * back before the test ends.
 */
#include "cli/command_line.h"

#include "cable/command_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace pairfield {

namespace {

using Arguments = std::vector<std::string>;

// Each case checks the action and the two ends of the five numbers, the first and the fifth: an
// option's value wrongly counted as a number, or a number taken as a value, would shift one of
// them. In the case with --dx1 and --dy2, "-0.1" goes to --dx1, so the fifth number is still
// "2.3".
TEST(CommandLine, TakesTheGnuForms)
{
    // Empty strings stand for a cable that was not given; value_or("") below turns an absent input
    // into the same text.
    const struct {
        Arguments arguments;
        Action action;
        std::string firstNumber;
        std::string lastNumber;
    } cases[] = {
        {{"1.2", "3", "5", "100", "2.3"}, Action::Table, "1.2", "2.3"},
        // A negative number is a number wherever it stands; after "--" anything is.
        {{"-1,2", "3", "5", "-100", "2,3"}, Action::Table, "-1,2", "2,3"},
        {{"--json", "-1E-3", "3", "5", "-,5", "2"}, Action::Table, "-1E-3", "2"},
        {{"--", "--1", "3", "5", "100", "-v"}, Action::Table, "--1", "-v"},
        {{"1.2", "3", "--dx1", "-0.1", "5", "100", "--dy2=0.2", "2.3"}, Action::Table, "1.2", "2.3"},
        {{"--csv"}, Action::Csv, "", ""},
        {{"--csv=rows.csv", "--tolerance", "0.05:0.01"}, Action::Csv, "", ""},
        {{"--csv", "--", "-rows.csv"}, Action::Csv, "", ""},
        {{"--sweep=spacing=2:4:10", "--log", "1", "3", "5", "100", "1"}, Action::Sweep, "1", "1"},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
    };
    for (const auto& c : cases) {
        // Names the failing case by its first argument. front() needs a non-empty list, so a case
        // without arguments cannot go in this table.
        SCOPED_TRACE(c.arguments.front());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.cable[InputId::Diameter].value_or(""), c.firstNumber);
        EXPECT_EQ(line.cable[InputId::Permittivity].value_or(""), c.lastNumber);
    }
}

TEST(CommandLine, ReadsTheOptionsValues)
{
    // Options stand before and after the five numbers, with their values joined by "=" or as the
    // next argument, and a negative value such as "-0.1" is not taken for an option.
    const CommandLine map = ParseCommandLine(
        {"--map", "-", "--log-scale", "1", "3", "5", "100", "2", "--dx1=-0.1", "--diameter2", "0.9"});
    EXPECT_EQ(map.mapFile, "-");
    EXPECT_TRUE(map.logScale);
    EXPECT_EQ(map.cable[InputId::Dx1], "-0.1");
    EXPECT_EQ(map.cable[InputId::Diameter2], "0.9");
    // An input that was not given stays without a value, which is different from a given zero.
    EXPECT_FALSE(map.cable[InputId::Dy1]);

    const CommandLine csv = ParseCommandLine({"--csv", "-", "--strength=20", "--safety", "1,5"});
    // "-" is kept as it is for the map's file but becomes an empty name for the CSV file.
    EXPECT_EQ(csv.csvFile, "");
    EXPECT_EQ(csv.studies.strength, "20");
    EXPECT_EQ(csv.studies.safety, "1,5");

    // The sweep's value is split at "=" and at the colons: "sheath-radius=2,6:10:50" gives the
    // input, the ends "2,6" and "10", and 50 steps. Only the steps become a number. --log stands
    // before --sweep here, so their order must not matter.
    const CommandLine sweep = ParseCommandLine({"--log", "--sweep", "sheath-radius=2,6:10:50", "--plot", "a b.SVG",
                                                "--tolerance=0,05", "1", "4", "2,6", "1000", "1"});
    // An ASSERT, since the lines after it dereference the sweep; the tolerance below is guarded
    // alike.
    ASSERT_TRUE(sweep.sweep);
    EXPECT_EQ(sweep.sweep->input, "sheath-radius");
    EXPECT_EQ(sweep.sweep->from, "2,6");
    EXPECT_EQ(sweep.sweep->to, "10");
    EXPECT_EQ(sweep.sweep->steps, 50u);
    EXPECT_TRUE(sweep.sweep->logarithmic);
    EXPECT_EQ(sweep.plotFile, "a b.SVG");
    ASSERT_TRUE(sweep.studies.tolerance);
    EXPECT_EQ(sweep.studies.tolerance->offset, "0,05");
    // "0,05" has no colon, so it is an offset alone: the comma is a decimal comma and not a
    // separator.
    EXPECT_FALSE(sweep.studies.tolerance->diameter);
}

// The frequency may be given again, for the line at each; the cable holds the first. The line's
// other inputs are options of their own names.
TEST(CommandLine, TakesTheFrequencyAgainAndTheLinesInputs)
{
    const CommandLine table = ParseCommandLine({"--frequency=1e6", "--conductivity", "35", "--frequency", "1e7",
                                                "--sheath-thickness=0.05", "--loss-tangent=2e-4", "1", "1.2", "2.6",
                                                "100", "2.3", "--frequency=1e8"});
    EXPECT_EQ(table.frequencies, (std::vector<std::string>{"1e6", "1e7", "1e8"}));
    EXPECT_EQ(table.cable[InputId::Frequency], "1e6");
    EXPECT_EQ(table.cable[InputId::Conductivity], "35");
    EXPECT_EQ(table.cable[InputId::SheathThickness], "0.05");
    EXPECT_EQ(table.cable[InputId::LossTangent], "2e-4");
    EXPECT_FALSE(table.cable[InputId::SheathConductivity]);

    // --conductivity is accepted without --frequency because the sweep varies the frequency; with
    // neither, the next test expects it to be refused.
    const CommandLine sweep = ParseCommandLine(
        {"--sweep=frequency=1e5:1e9:40", "--log", "--conductivity=58", "1", "1.2", "2.6", "100", "2.3"});
    EXPECT_EQ(sweep.action, Action::Sweep);
    // The swept range is held by the sweep alone and adds nothing to the list of frequencies.
    EXPECT_TRUE(sweep.frequencies.empty());
}

TEST(CommandLine, RefusesWhatItDoesNotDoSayingWhy)
{
    // The message is a fragment to be found anywhere in the error's text. Sweep ends are compared
    // as numbers, so "2" and "2,0", or 1e3 and 1000, count as equal and are refused. An option
    // that needs a value does not take a following option for it: "--plot" before "--sweep=..."
    // lacks its value.
    const struct {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{}, "no numbers given"},
        {{"1", "2", "3", "4"}, "expected five numbers, 2r 2d R U εr, and got 4"},
        {{"1", "2", "3", "4", "5", "6"}, "and got 6"},
        {{"-v", "1", "2", "3", "4", "5"}, "unknown option '-v'"},
        {{"--bogus=1", "1", "2", "3", "4", "5"}, "unknown option '--bogus'"},
        {{"--json=yes", "1", "2", "3", "4", "5"}, "--json takes no value"},
        {{"1", "2", "3", "4", "5", "--dx1"}, "--dx1 needs a value"},
        {{"--dx1", "1", "--dx1", "2", "1", "2", "3", "4", "5"}, "--dx1 is given twice"},
        {{"--csv", "a.csv", "b.csv"}, "takes no numbers of its own"},
        {{"--csv", "--json"}, "--csv cannot be used with --json"},
        {{"--map", "out.jpg", "1", "2", "3", "4", "5"}, "cannot draw 'out.jpg'"},
        {{"--map", "", "1", "2", "3", "4", "5"}, "cannot draw ''"},
        {{"--tolerance=0.01:0.01:0.01", "1", "2", "3", "4", "5"},
         "--tolerance takes OFFSET or OFFSET:DIAMETER, in mm, not '0.01:0.01:0.01'"},
        {{"--sweep=spacing=2:3:4", "--plot=p.jpg", "1", "2", "3", "4", "5"},
         "--plot draws PNG or SVG, as the file's name ends in .png or .svg, and cannot draw 'p.jpg'"},
        {{"--json", "--map=-", "1", "2", "3", "4", "5"}, "cannot both write to standard output"},
        {{"--plot", "p.png", "1", "2", "3", "4", "5"}, "--plot needs --sweep"},
        {{"--log", "1", "2", "3", "4", "5"}, "--log needs --sweep"},
        {{"--log-scale", "1", "2", "3", "4", "5"}, "--log-scale needs --map"},
        {{"--safety=2", "1", "2", "3", "4", "5"}, "--safety needs --strength"},
        {{"--filler-strength=3", "--insulation=2", "1", "2", "3", "4", "5"}, "--filler-strength needs --strength"},
        {{"--sweep=length=1:2:3", "1", "2", "3", "4", "5"}, "cannot vary 'length'"},
        {{"--sweep=spacing=1:2", "1", "2", "3", "4", "5"}, "NAME=FROM:TO:STEPS"},
        {{"--sweep=spacing=1:2:0", "1", "2", "3", "4", "5"}, "from 1 to 1000000, not '0'"},
        {{"--sweep=spacing=1:2:x", "1", "2", "3", "4", "5"}, "not 'x'"},
        {{"--sweep=spacing=2:2,0:4", "1", "2", "3", "4", "5"}, "'2' and '2,0' are the same number"},
        {{"--sweep=voltage=1e3:1000:4", "--log", "1", "2", "3", "4", "5"}, "needs two different ends"},
        {{"--sweep=dx1=0:1:2", "--dx1=0.5", "1", "2", "3", "4", "5"}, "--sweep varies dx1, which --dx1 sets too"},
        {{"--sweep=spacing=1:2:2", "--plot=-", "1", "2", "3", "4", "5"}, "cannot both write to standard output"},
        {{"--plot", "--sweep=spacing=1:2:2", "1", "2", "3", "4", "5"}, "--plot needs a value"},
        {{"--conductivity=35", "1", "2", "3", "4", "5"}, "--conductivity counts only for the line at a frequency"},
        {{"--sweep=loss-tangent=0:1e-3:2", "1", "2", "3", "4", "5"}, "--loss-tangent counts only for the line"},
        {{"--sweep=spacing=1:2:2", "--frequency=1e6", "--frequency=1e7", "1", "2", "3", "4", "5"},
         "give --frequency once, or sweep the frequency"},
        {{"--sweep=frequency=1e6:1e7:2", "--frequency=1e6", "1", "2", "3", "4", "5"},
         "--sweep varies frequency, which --frequency sets too"},
        {{"--csv", "--frequency=1e6"}, "--csv cannot be used with --frequency"},
        {{"--help", "me"}, "--help takes nothing else"},
        {{"--version", "--json"}, "--version takes nothing else"},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.arguments);
            // Reached only when nothing was thrown; the expected message tells which case was
            // accepted.
            ADD_FAILURE() << c.message;
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::BadUsage);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Standard output sent to a file it opens (a terminal's, or /dev/null), for as long as it lives.
class StandardOutputTo {
public:
    // Takes ownership of an open descriptor: it is closed here once descriptor 1 refers to the
    // same open file.
    explicit StandardOutputTo(int file)
    {
        // Text still in stdio's buffer belongs to the old output; unflushed, it would come out in
        // the new file.
        std::fflush(stdout);
        // Must come before dup2, which closes what descriptor 1 referred to and would leave
        // nothing to restore.
        saved_ = dup(STDOUT_FILENO);
        dup2(file, STDOUT_FILENO);
        close(file);
    }
    // Runs on leaving the scope by an exception or a failed ASSERT too, so later tests get the
    // original output back.
    ~StandardOutputTo()
    {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardOutputTo(const StandardOutputTo&) = delete;
    StandardOutputTo& operator=(const StandardOutputTo&) = delete;

private:
    int saved_ = -1;
};

// A PNG is not written onto a terminal; into a file or a pipe it is.
TEST(CommandLine, RefusesToWriteAPictureOntoATerminal)
{
    const Arguments map = {"--map", "-", "1.2", "3", "5", "100", "2.3"};
    {
        // /dev/null is a character device but no terminal, so "-" must be accepted here.
        const StandardOutputTo file(open("/dev/null", O_WRONLY));
        EXPECT_EQ(ParseCommandLine(map).mapFile, "-");
    }
    // A pseudo-terminal gives the test a real terminal even where it runs without one. O_NOCTTY
    // keeps it from becoming the process's controlling terminal. The other side can be opened by
    // its name only after grantpt and unlockpt.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    {
        const StandardOutputTo terminal(open(ptsname(master), O_RDWR | O_NOCTTY));
        // Makes sure of the premise first: if this were no terminal, the refusal expected below
        // would not apply.
        ASSERT_TRUE(isatty(STDOUT_FILENO));
        try {
            ParseCommandLine(map);
            ADD_FAILURE() << "a PNG onto a terminal";
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::BadUsage);
            EXPECT_NE(error.Message().find("which is a terminal"), std::string::npos) << error.Message();
        }
        // Still on the terminal: a picture into a named file is accepted, so the refusal needs
        // both "-" and a terminal.
        EXPECT_EQ(ParseCommandLine({"--map", "map.png", "1.2", "3", "5", "100", "2.3"}).mapFile, "map.png");
    }
    // Closed after the block, when standard output no longer refers to the terminal's other side.
    close(master);
}

} // namespace

} // namespace pairfield
