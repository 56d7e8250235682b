#include "report/failure_texts.h"

#include "cable_texts.h"

#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

CableSolution Solve(const NominalTexts& numbers, std::initializer_list<std::pair<InputId, std::string>> real = {},
                    const StudyOptions& options = {})
{
    ResetFloatingPoint();
    return SolveCable(Texts(numbers, real), ".", InputSource::CommandLine, options);
}

// The error says which part failed, and why.
TEST(FailureTexts, SayWhichPartFailedAndWhy)
{
    const struct {
        const char* name;
        NominalTexts numbers;
        std::string error; // a part of it
    } cases[] = {
        {"the first worked example", {"1.2", "3", "5", "100", "2.3"}, ""},
        {"touching conductors",
         {"1", "1", "5", "100", "1"},
         "the conductors touch or overlap: 2d = 1 mm is not more than 2r = 1 mm; neither part can solve this geometry "
         "(the window's model: \"Floating point division by zero\")"},
        {"a conductor touching the sheath",
         {"1", "4", "2.5", "100", "1"},
         "a conductor touches or crosses the sheath: d + r = 2.5 mm is not less than R = 2.5 mm"},
        {"a negative diameter",
         {"-1.2", "3", "5", "100", "2.3"},
         "the conductor diameter must be positive: 2r = -1.2 mm"},
        {"no permittivity",
         {"1.2", "3", "5", "100", "0"},
         "the permittivity must be positive: εr = 0; neither part can solve this geometry (the window's model: "
         "\"Invalid floating point operation\")"},
        {"a negative permittivity, which the model takes",
         {"1.2", "3", "5", "100", "-2.3"},
         "the exact solution refuses this geometry, the window's model gives its result"},
        {"a sheath the model loses to rounding",
         {"1", "4", "1e9", "100", "1"},
         "the window's model fails (\"Invalid floating point operation\"): the window's model loses this geometry "
         "to rounding"},
        {"a field beyond the doubles",
         {"1.2", "3", "5", "1e306", "2.3"},
         "a result of the window's model lies beyond the range of double-precision numbers; the exact solution "
         "fails: its results lie beyond the range"},
        {"a gap too narrow to resolve",
         {"1.2", "3", "2.100001", "100", "2.3"},
         "the exact solution fails: it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: "
         "the narrowest, 1e-06 mm, is 1.67e-06 times the radius of the thinner conductor"},
        {"a sheath too large to resolve",
         {"1", "3", "1e100", "100", "2"},
         "the exact solution fails: it cannot resolve sizes this far apart to its promised relative accuracy of "
         "1e-9: R is 6.67e+99 times d, and r is 0.333 times d"},
        {"conductors too thin to resolve",
         {"1e-100", "3", "5", "100", "2"},
         "it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: R is 3.33 times d, and r "
         "is 3.33e-101 times d"},
        {"a capacitance beyond the doubles",
         {"1.2", "3", "5", "1e-300", "1e307"},
         "its results lie beyond the range of double-precision numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = FailureText(Solve(c.numbers), ".");
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace

} // namespace pairfield
