#include "cable/cable_solution.h"

#include "cable_texts.h"

#include "cable/command_error.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

CableSolution Solve(const NominalTexts& numbers, const std::string& separator = ".",
                    std::initializer_list<std::pair<InputId, std::string>> real = {})
{
    ResetFloatingPoint();
    return SolveCable(Texts(numbers, real), separator, InputSource::CommandLine, {});
}

// Each part gives what it can whatever the other does, and the error says which failed, why.
TEST(CableSolution, EachPartAnswersWhateverTheOtherDoes)
{
    const struct {
        const char* name;
        NominalTexts numbers;
        bool window;
        bool exact;
        std::string error; // a part of it
    } cases[] = {
        {"the first worked example", {"1.2", "3", "5", "100", "2.3"}, true, true, ""},
        {"touching conductors",
         {"1", "1", "5", "100", "1"},
         false,
         false,
         "the conductors touch or overlap: 2d = 1 mm is not more than 2r = 1 mm; neither part can solve this geometry "
         "(the "
         "window's model: \"Floating point division by zero\")"},
        {"a conductor touching the sheath",
         {"1", "4", "2.5", "100", "1"},
         false,
         false,
         "a conductor touches or crosses the sheath: d + r = 2.5 mm is not less than R = 2.5 mm"},
        {"a negative diameter",
         {"-1.2", "3", "5", "100", "2.3"},
         false,
         false,
         "the conductor diameter must be positive: 2r = -1.2 mm"},
        {"no permittivity",
         {"1.2", "3", "5", "100", "0"},
         false,
         false,
         "the permittivity must be positive: εr = 0; neither part can solve this geometry (the window's model: "
         "\"Invalid "
         "floating point operation\")"},
        {"a negative permittivity, which the model takes",
         {"1.2", "3", "5", "100", "-2.3"},
         true,
         false,
         "the exact solution refuses this geometry, the window's model gives its result"},
        {"a sheath the model loses to rounding",
         {"1", "4", "1e9", "100", "1"},
         false,
         true,
         "the window's model fails (\"Invalid floating point operation\"): the window's model loses this geometry "
         "to rounding"},
        {"a field beyond the doubles",
         {"1.2", "3", "5", "1e306", "2.3"},
         false,
         false,
         "a result of the window's model lies beyond the range of double-precision numbers; the exact solution "
         "fails: its results lie beyond the range"},
        {"a gap too narrow to resolve",
         {"1.2", "3", "2.100001", "100", "2.3"},
         true,
         false,
         "the exact solution fails: it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: "
         "the narrowest, 1e-06 mm, is 1.67e-06 times the radius of the thinner conductor"},
        {"a sheath too large to resolve",
         {"1", "3", "1e100", "100", "2"},
         false,
         false,
         "the exact solution fails: it cannot resolve sizes this far apart to its promised relative accuracy of "
         "1e-9: R is 6.67e+99 times d, and r is 0.333 times d"},
        {"conductors too thin to resolve",
         {"1e-100", "3", "5", "100", "2"},
         false,
         false,
         "it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: R is 3.33 times d, and r "
         "is 3.33e-101 times d"},
        {"a capacitance beyond the doubles",
         {"1.2", "3", "5", "1e-300", "1e307"},
         true,
         false,
         "its results lie beyond the range of double-precision numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CableSolution s = Solve(c.numbers);
        EXPECT_EQ(s.window.has_value(), c.window);
        EXPECT_EQ(s.exact != nullptr, c.exact);
        EXPECT_EQ(s.figures.has_value(), c.exact);
        const std::string error = s.ErrorText(".");
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(CableSolution, ReadsTheNumbersOnceWithTheGivenSeparator)
{
    const CableSolution comma = Solve({"1,2", "3", "5", "100", "2,3"}, ",");
    ASSERT_TRUE(comma.window);
    EXPECT_EQ(comma.window->fieldText, "80,5872942261445");
    EXPECT_EQ(comma.window->pointXText, "-0,9");
    EXPECT_EQ(comma.cable.nominal.WireRadius, 0.0006);
    for (const auto& [numbers, message] :
         {std::pair{NominalTexts{"1.2", "3", "5", "abc", "2.3"}, "U: 'abc' is not a valid floating point value"},
          std::pair{NominalTexts{"1.2", "3", "5", "1E310", "2.3"}, "U: Floating point overflow"},
          std::pair{NominalTexts{"", "3", "5", "100", "2.3"}, "2r: '' is not a valid floating point value"}}) {
        try {
            Solve(numbers);
            ADD_FAILURE() << message;
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::Failed);
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

// A real cable goes to the exact solution; the window's part stays the nominal pair's.
TEST(CableSolution, TheRealCableIsSolvedExactlyBesideTheNominalWindow)
{
    const CableSolution nominal = Solve({"1", "4", "2.6", "1000", "1"});
    const CableSolution real = Solve({"1", "4", "2.6", "1000", "1"}, ".", {{InputId::Dx1, "-0.05"}});
    ASSERT_TRUE(real.figures && nominal.figures && real.window && nominal.window);
    EXPECT_EQ(real.window->fieldText, nominal.window->fieldText);
    EXPECT_DOUBLE_EQ(real.cable.x1, -0.00205);
    EXPECT_GT(real.figures->strongest.field, 1.5 * nominal.figures->strongest.field);
    EXPECT_EQ(real.figures->maxwell.c12, real.figures->maxwell.c21);
}

TEST(CableSolution, WithoutAVoltageTheMaximaStayWhereTheyAreLookedFor)
{
    const CableSolution s = Solve({"1.2", "3", "5", "0", "2.3"});
    ASSERT_TRUE(s.figures);
    EXPECT_EQ(s.figures->strongest.field, 0);
    EXPECT_EQ(s.figures->strongest.angle, 0);
    EXPECT_DOUBLE_EQ(s.figures->strongest.x, -0.0009);
    EXPECT_EQ(s.figures->strongest.y, 0);
    EXPECT_EQ(s.ErrorText("."), "");
}

} // namespace

} // namespace pairfield
