#include "cli/sweep.h"

#include "cable/command_error.h"
#include "captured_output.h"
#include "cli/command_line.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

struct Swept {
    SweepSummary summary;
    std::vector<std::vector<std::string>> rows; // the header included
};

// How many input columns a sweep without a frequency writes: all but the line's.
std::size_t InputsWritten()
{
    const auto& inputs = CableInputTable();
    return static_cast<std::size_t>(
        std::count_if(inputs.begin(), inputs.end(), [](const CableInput& input) { return !input.ofLine; }));
}

Swept Sweep(const std::vector<std::string>& arguments, const std::string& separator = ".")
{
    ResetFloatingPoint();
    CapturedOutput out;
    Swept swept;
    const CommandLine line = ParseCommandLine(arguments);
    swept.summary = RunSweep(line.cable, *line.sweep, line.plotFile.has_value(), separator, {}, out.File());
    swept.rows = CsvRows(out.Text());
    return swept;
}

TEST(Sweep, WritesOneRowAPointWithTheSweptInputInItsColumn)
{
    // With --plot each point is handed to the plot's curves, which the sweep itself does not draw.
    const Swept swept = Sweep({"--sweep=sheath-radius=2.6:10:600", "--plot=sweep.png", "1.2", "3", "5", "100", "2.3"});
    ASSERT_EQ(swept.rows.size(), 602u); // more points than a block
    ASSERT_TRUE(swept.summary.plot);
    const std::vector<SweepPlotCurves::Column>& exact = swept.summary.plot->Columns(SweepCurve::ExactField);
    ASSERT_EQ(swept.summary.plot->Count(SweepCurve::ExactField), 601u);
    ASSERT_EQ(exact.size(), 601u); // fewer points than pixel columns: each in its own
    EXPECT_EQ(swept.summary.points, 601u);
    EXPECT_EQ(swept.summary.failed, 0u);
    EXPECT_EQ(swept.rows[0][2], "sheath_radius_mm");
    EXPECT_EQ(swept.rows[0][InputsWritten()], "model_e1_v_per_mm");
    EXPECT_EQ(swept.rows[1][2], "2.6"); // the ends as typed
    EXPECT_EQ(swept.rows[601][2], "10");
    for (std::size_t k = 1; k <= 601; ++k) {
        EXPECT_EQ(swept.rows[k][0], "1.2");
        EXPECT_NEAR(std::stod(swept.rows[k][2]), 2.6 + 7.4 * static_cast<double>(k - 1) / 600, 1e-12);
        EXPECT_DOUBLE_EQ(exact[k - 1].first.input, std::stod(swept.rows[k][2]));
    }
    // The strongest point returns to point 1 as the sheath moves away.
    ASSERT_EQ(swept.summary.plot->Departures().size(), 1u);
    EXPECT_FALSE(swept.summary.plot->Departures()[0].leaves);
}

// A sweep of the frequency is a row a frequency (the ends as typed, the points between them to
// 15 digits), with the line's inputs and columns; its plot's frequency axis is logarithmic
// whatever the steps.
TEST(Sweep, OfTheFrequencyWritesTheLineAtEachPoint)
{
    ResetFloatingPoint();
    CapturedOutput out;
    const CommandLine line = ParseCommandLine(
        {"--sweep=frequency=1e6:1e8:2", "--log", "--loss-tangent=2e-4", "1", "1.2", "2.6", "100", "2.3"});
    StudyOptions options;
    options.line = true;
    const SweepSummary summary = RunSweep(line.cable, *line.sweep, true, ".", options, out.File());
    const std::vector<std::vector<std::string>> rows = CsvRows(out.Text());
    ASSERT_EQ(rows.size(), 4u);
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin());
    };
    const std::size_t attenuation = column("att_diff_db_per_100m");
    ASSERT_LT(attenuation, rows[0].size());
    const char* const expected[][2] = {{"1e6", "2.297"}, {"10000000", "7.914"}, {"1e8", "25.92"}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k + 1][column("frequency_hz")], expected[k][0]);
        EXPECT_EQ(rows[k + 1][column("loss_tangent")], "2e-4");
        EXPECT_EQ(rows[k + 1][attenuation].substr(0, 5), expected[k][1]);
        EXPECT_EQ(rows[k + 1].back(), "");
    }
    ASSERT_TRUE(summary.plot);
    EXPECT_TRUE(summary.plot->InputAxis().logarithmic);
    EXPECT_EQ(summary.plot->Count(SweepCurve::Attenuation), 3u);
}

// The points that could not be solved are named by the swept input's value.
TEST(Sweep, NamesThePointsItCouldNotSolve)
{
    const Swept swept = Sweep({"--sweep=spacing=0.5:4:7", "1", "3", "5", "100", "1"});
    EXPECT_EQ(swept.summary.failed, 2u); // 2d = 0.5 and 1: the conductors overlap or touch
    EXPECT_EQ(swept.summary.firstFailedValues, (std::vector<std::string>{"0.5", "1"}));
    EXPECT_FALSE(swept.summary.plot); // without a plot, nothing kept of the points
}

TEST(Sweep, StepsOfEqualRatioInTheCommasDialect)
{
    const Swept swept = Sweep({"--sweep=dx1=0,01:0,1:4", "--log", "1", "4", "10", "1000", "1"}, ",");
    ASSERT_EQ(swept.rows.size(), 6u);
    EXPECT_EQ(swept.rows[0][6], "dx1_mm");
    EXPECT_EQ(swept.rows[1][6], "0,01");
    for (std::size_t k = 1; k <= 5; ++k) {
        std::string value = swept.rows[k][6];
        value.replace(value.find(','), 1, ".");
        EXPECT_NEAR(std::stod(value), 0.01 * std::pow(10.0, static_cast<double>(k - 1) / 4), 1e-15);
        EXPECT_NE(swept.rows[k][InputsWritten() + 1].find(','), std::string::npos); // the exact field, with a comma
    }
}

// Between ends at the edges of the doubles no point overflows, each point is written as a
// number of 15 digits, without the steps' rounding, and a round point is itself.
TEST(Sweep, PointsBetweenAnyEndsAreNumbers)
{
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> voltages;
    } cases[] = {
        {{"--sweep=voltage=-1e308:1e308:4", "1", "4", "10", "1000", "1"},
         {"-1e308", "-5e+307", "0", "5e+307", "1e308"}},
        {{"--sweep=voltage=1e-300:1e300:4", "--log", "1", "4", "10", "1000", "1"},
         {"1e-300", "1e-150", "1", "1e+150", "1e300"}},
        {{"--sweep=voltage=2.6:10:4", "1", "4", "10", "1000", "1"}, {"2.6", "4.45", "6.3", "8.15", "10"}},
        // A round value between the ends lands on itself, 0 with no rounding noise.
        {{"--sweep=voltage=-1:2:3", "1", "4", "10", "1000", "1"}, {"-1", "0", "1", "2"}},
        {{"--sweep=voltage=-0.3:0.3:6", "1", "4", "10", "1000", "1"},
         {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
        {{"--sweep=voltage=1:1000:3", "--log", "1", "4", "10", "1000", "1"}, {"1", "10", "100", "1000"}},
    };
    for (const auto& c : cases) {
        const Swept swept = Sweep(c.arguments);
        ASSERT_EQ(swept.rows.size(), c.voltages.size() + 1);
        for (std::size_t k = 0; k < c.voltages.size(); ++k)
            EXPECT_EQ(swept.rows[k + 1][3], c.voltages[k]);
    }
}

// A ratio cannot lead from -1 to 1 through zero, so --log needs ends of one sign; an end that is
// no number is refused with the option named.
TEST(Sweep, RefusesEndsItCannotStepBetween)
{
    for (const auto& [arguments, message] :
         {std::pair{std::vector<std::string>{"--sweep=voltage=-1:1:4", "--log", "1", "4", "10", "1000", "1"},
                    "needs ends of one sign"},
          std::pair{std::vector<std::string>{"--sweep=voltage=x:1:4", "1", "4", "10", "1000", "1"},
                    "--sweep: 'x' is not a valid floating point value"}}) {
        try {
            Sweep(arguments);
            ADD_FAILURE() << message;
        } catch (const CommandError& error) {
            // Only a part of the message is compared, so the words around it may change.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace

} // namespace pairfield
