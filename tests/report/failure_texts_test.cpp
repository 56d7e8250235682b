/*
 * Checks, against fixed English texts, what is said when a cable cannot be solved. Rows of typed
 * numbers go through Solve to SolveCable, and one of the failure-text functions turns the
 * CableSolution it returns into words. The first test looks for a part of the joint error of the
 * window's model and the exact solution. The second compares whole messages of the exact part or
 * its worst case, and the third those of the line at a frequency. Faults that typed text cannot
 * produce are built by hand and given straight to the fault-text functions.
 */
#include "report/failure_texts.h"

#include "cable_texts.h"

#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// The five nominal texts are, in order, the diameter 2r, the spacing 2d, the sheath radius R (all
// in mm), the voltage in V and the permittivity εr. The pairs in real set further inputs by id,
// such as a displacement or a second diameter. With the default options no tolerance is set.
CableSolution Solve(const NominalTexts& numbers, std::initializer_list<std::pair<InputId, std::string>> real = {},
                    const StudyOptions& options = {})
{
    // Must come before the solve: some rows end in a division by zero or an overflow, and no row
    // may depend on the floating-point state that an earlier one left behind.
    ResetFloatingPoint();
    // The separator is a point, so the rows have to write 1.2 and not 1,2.
    return SolveCable(Texts(numbers, real), ".", InputSource::CommandLine, options);
}

// The error says which part failed, and why.
TEST(FailureTexts, SayWhichPartFailedAndWhy)
{
    // The rows cover the ways the two parts can differ: both fail, only the exact solution
    // refuses, or only the window's model fails. Equality already counts as contact: with 2r = 1,
    // 2d = 4 and R = 2.5 a conductor reaches 2 + 0.5 = 2.5 mm, which is not less than R.
    const struct {
        const char* name;
        // The figures in the messages follow from these texts. For 1.2, 3 and 2.100001 the gap to
        // the sheath is 2.100001 - (1.5 + 0.6) = 1e-6 mm, and divided by the radius 0.6 mm that is
        // 1.67e-6. For 1, 3 and 1e100 the ratio R/d is 1e100 / 1.5 = 6.67e99.
        NominalTexts numbers;
        // Empty means that the cable must give no error at all, not that the error goes unchecked.
        std::string error; // a part of it
        // Moves the real conductors while the model still judges the nominal pair. Dy1 = 0.5 takes
        // centres 0.9 mm apart to √(0.81 + 0.25) ≈ 1.03 mm, more than the 1 mm of both radii, so
        // the real conductors are clear of each other and only the model fails. Likewise Dx1 = 0.2
        // and Dx2 = -0.2 bring both conductors 0.2 mm inwards, off the sheath.
        std::initializer_list<std::pair<InputId, std::string>> real = {};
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
        {"a field beyond the doubles, for the window's model",
         {"1.2", "3", "5", "1e306", "2.3"},
         "the window's model fails (\"Floating point overflow\"): a result of the window's model lies beyond the range "
         "of double-precision numbers"},
        {"a gap too narrow to resolve",
         {"1.2", "3", "2.100001", "100", "2.3"},
         "the exact solution fails: it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: "
         "the narrowest, 1e-06 mm, is 1.67e-06 times the radius of the thinner conductor"},
        {"a sheath too large to resolve",
         {"1", "3", "1e100", "100", "2"},
         "the exact solution fails: it cannot resolve sizes this far apart to its promised relative accuracy of "
         "1e-9: R is 6.67e+99 times d, and r is 0.333 times d"},
        {"conductors too thin to resolve",
         {"1e-200", "3", "5", "100", "2"},
         "it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: R is 3.33 times d, and r "
         "is 3.33e-201 times d"},
        {"a nominal pair of overlapping conductors, moved apart",
         {"1", "0.9", "3", "1000", "1"},
         "the window's model fails (\"Invalid floating point operation\"): the conductors touch or overlap: 2d = 0.9 "
         "mm is not more than 2r = 1 mm",
         {{InputId::Dy1, "0.5"}}},
        {"a nominal pair on the sheath, moved inwards",
         {"1", "4", "2.5", "1000", "1"},
         "the window's model fails (\"Floating point division by zero\"): a conductor touches or crosses the sheath: d "
         "+ r = 2.5 mm is not less than R = 2.5 mm",
         {{InputId::Dx1, "0.2"}, {InputId::Dx2, "-0.2"}}},

    };
    for (const auto& c : cases) {
        // All rows share the same two assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        const std::string error = FailureText(Solve(c.numbers, c.real), NumberStyle{"."});
        // An empty text needs a branch of its own: find("") succeeds in every string, so the
        // search below would pass whatever the error was.
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Every refusal of a geometry or of its tolerances, word for word: each row a cable as typed,
// with its tolerances where they are refused, and what the exact part (or its worst case) says.
TEST(FailureTexts, NameEveryRefusedGeometryAndToleranceWithItsNumbers)
{
    using Real = std::initializer_list<std::pair<InputId, std::string>>;
    // The texts give lengths in mm, but the tolerances are in metres. Where a conductor is
    // displaced, the message gives distances between centres or from the axis instead of 2d and d
    // + r. With a spacing of 4 mm and Dx1 = 3.1 the centres are 0.9 mm apart, less than the
    // radii's 1 mm.
    const struct {
        const char* name;
        // The permittivity meets two limits, each with its own message: -2.3 is refused as not
        // positive, 0.5 as positive but below 1.
        NominalTexts numbers;
        // An insulation diameter given alone holds for both conductors: 1.2 means outer radii of
        // 0.6 + 0.6 = 1.2 mm, more than a spacing of 1 mm. Displacements start from the nominal
        // places, the positive conductor at -d and the negative at +d. So Dx1 = -0.6 takes the
        // positive one from -2 to -2.6 mm, and with its radius of 0.5 mm it passes R = 3 mm.
        Real real;
        // The first number is how far each centre may move, the second how much each diameter may
        // change, so a radius grows by only half of it. For {0.5e-3, 0.2e-3} a conductor reaches 2
        // + 0.5 + 0.5 + 0.1 = 3.1 mm, beyond R = 3 mm. The tolerances lie about the nominal
        // places, not the displaced ones: a pair that touches the sheath nominally is refused even
        // where Dx1 and Dx2 move it clear.
        std::optional<StudyOptions::Tolerance> tolerance; // metre
        // The whole message, so a changed word, unit or rounding fails the row.
        const char* message;
    } rows[] = {
        {"a diameter",
         {"-1.2", "3", "5", "100", "2.3"},
         {},
         {},
         "the conductor diameter must be positive: 2r = -1.2 mm"},
        {"the second diameter",
         {"1.2", "3", "5", "100", "2.3"},
         {{InputId::Diameter2, "0"}},
         {},
         "the diameter of the negative conductor must be positive: --diameter2 = 0 mm"},
        {"the spacing", {"1.2", "-3", "5", "100", "2.3"}, {}, {}, "the spacing must be positive: 2d = -3 mm"},
        {"the sheath", {"1.2", "3", "-5", "100", "2.3"}, {}, {}, "the sheath radius must be positive: R = -5 mm"},
        {"the permittivity", {"1.2", "3", "5", "100", "-2.3"}, {}, {}, "the permittivity must be positive: εr = -2.3"},
        {"a wave faster than light",
         {"1.2", "3", "5", "100", "0.5"},
         {},
         {},
         "the relative permittivity must be at least 1, since no insulation carries a wave faster than light: εr = "
         "0.5"},
        {"the pair's conductors touch",
         {"1", "1", "5", "100", "1"},
         {},
         {},
         "the conductors touch or overlap: 2d = 1 mm is not more than 2r = 1 mm"},
        {"moved conductors overlap",
         {"1", "4", "5", "100", "1"},
         {{InputId::Dx1, "3.1"}},
         {},
         "the conductors touch or overlap: their centres are 0.9 mm apart, not more than their radii together, 1 mm"},
        {"the pair touches the sheath",
         {"1", "4", "2.5", "100", "1"},
         {},
         {},
         "a conductor touches or crosses the sheath: d + r = 2.5 mm is not less than R = 2.5 mm"},
        {"the positive conductor moved through the sheath",
         {"1", "4", "3", "100", "1"},
         {{InputId::Dx1, "-0.6"}},
         {},
         "the positive conductor touches or crosses the sheath: its centre is 2.6 mm from the axis, and with its "
         "radius 0.5 mm it reaches R = 3 mm"},
        {"the negative conductor moved onto the sheath",
         {"1", "4", "3", "100", "1"},
         {{InputId::Dx2, "0.5"}},
         {},
         "the negative conductor touches or crosses the sheath: its centre is 2.5 mm from the axis, and with its "
         "radius 0.5 mm it reaches R = 3 mm"},
        {"a gap too narrow",
         {"1.2", "3", "2.100001", "100", "2.3"},
         {},
         {},
         "it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: the narrowest, 1e-06 mm, is "
         "1.67e-06 times the radius of the thinner conductor"},
        {"sizes too far apart",
         {"1", "3", "1e100", "100", "2"},
         {},
         {},
         "it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: R is 6.67e+99 times d, and "
         "r is 0.333 times d"},
        {"a diameter tolerance",
         {"1", "4", "5", "100", "1"},
         {},
         StudyOptions::Tolerance{0, 1.2e-3},
         "the diameter tolerance 1.2 mm lets a conductor's diameter, 1 mm, vanish"},
        {"the thinner diameter against its tolerance",
         {"2", "6", "9", "100", "1"},
         {{InputId::Diameter2, "1"}},
         StudyOptions::Tolerance{0, 1.5e-3},
         "the diameter tolerance 1.5 mm lets a conductor's diameter, 1 mm, vanish"},
        {"offsets that let the conductors touch",
         {"1", "4", "5", "100", "1"},
         {},
         StudyOptions::Tolerance{1.5e-3, 0},
         "within the tolerances the conductors can touch: their centres, 4 mm apart, can each move 1.5 mm, and their "
         "radii add up to as much as 1 mm"},
        {"offsets and diameters that let a conductor touch the sheath",
         {"1", "4", "3", "100", "1"},
         {},
         StudyOptions::Tolerance{0.5e-3, 0.2e-3},
         "within the tolerances a conductor can touch the sheath: it can reach 3.1 mm from the axis, and R = 3 mm"},
        {"tolerances about a nominal pair that touches the sheath",
         {"1", "4", "2.5", "100", "1"},
         {{InputId::Dx1, "0.2"}, {InputId::Dx2, "-0.2"}},
         StudyOptions::Tolerance{0.01e-3, 0},
         "a conductor touches or crosses the sheath: d + r = 2.5 mm is not less than R = 2.5 mm"},
        {"tolerances about a nominal pair of two diameters that touch",
         {"1", "1.5", "5", "100", "1"},
         {{InputId::Diameter2, "2"}},
         StudyOptions::Tolerance{0.01e-3, 0},
         "the conductors touch or overlap: their centres are 1.5 mm apart, not more than their radii together, 1.5 mm"},
        {"insulations that overlap",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "1.2"}},
         {},
         "the insulations overlap: the conductors' centres are 1 mm apart, less than the insulations' outer radii "
         "together, 1.2 mm"},
        {"an insulation that crosses the sheath",
         {"0.5", "1.3", "1", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.8"}},
         {},
         "the positive conductor's insulation crosses the sheath: its centre is 0.65 mm from the axis, and with the "
         "insulation's outer radius 0.4 mm it reaches beyond R = 1 mm"},
        {"a conductor larger than its insulation",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.8"}, {InputId::InsulationDiameter2, "0.4"}},
         {},
         "the negative conductor is larger than its insulation: its diameter is 0.5 mm, the diameter over its "
         "insulation 0.4 mm"},
        {"a filler faster than light",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.8"}, {InputId::FillerPermittivity, "0.5"}},
         {},
         "the filler's relative permittivity must be at least 1, since no dielectric carries a wave faster than "
         "light: --filler = 0.5"},
        {"the negative conductor's insulation faster than light",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.8"}, {InputId::Permittivity2, "0.9"}},
         {},
         "the relative permittivity of the negative conductor's insulation must be at least 1, since no dielectric "
         "carries a wave faster than light: --permittivity2 = 0.9"},
        {"insulations as thin as nothing that touch",
         {"0.5", "0.5", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.5"}},
         {},
         "the conductors touch or overlap: 2d = 0.5 mm is not more than 2r = 0.5 mm"},
        {"a diameter tolerance that lets a conductor fill its insulation",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "0.8"}, {InputId::InsulationDiameter2, "0.6"}},
         StudyOptions::Tolerance{0.01e-3, 0.2e-3},
         "within the diameter tolerance 0.2 mm the negative conductor can fill its insulation: its diameter reaches "
         "0.7 mm, and the diameter over the insulation is 0.6 mm"},
        {"tolerances about insulations that overlap",
         {"0.5", "1", "2", "100", "2.3"},
         {{InputId::InsulationDiameter, "1.2"}, {InputId::Dx1, "-0.3"}},
         StudyOptions::Tolerance{0.01e-3, 0},
         "the insulations overlap: the conductors' centres are 1 mm apart, less than the insulations' outer radii "
         "together, 1.2 mm"},
        {"tolerances that reach a gap too narrow",
         {"1.2", "3", "2.1001", "100", "2.3"},
         {},
         StudyOptions::Tolerance{0.00009e-3, 0},
         "the exact solution cannot resolve every cable within the tolerances to its promised relative accuracy of "
         "1e-9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so that one row's tolerance cannot reach the next.
        StudyOptions options;
        options.tolerance = row.tolerance;
        const CableSolution s = Solve(row.numbers, row.real, options);
        // A row with a tolerance asks for the worst case's text, because its cable may be sound as
        // typed: with 2r = 1, 2d = 4 and R = 3 it reaches only 2.5 mm, and the tolerances alone
        // bring it to the sheath.
        EXPECT_EQ(row.tolerance ? WorstCaseFailureText(s, NumberStyle{"."}) : ExactFailureText(s, NumberStyle{"."}),
                  row.message);
    }
    // What no typed cable can hold, said all the same.
    EXPECT_EQ(GeometryFaultText({GeometryFault::Kind::NotFinite}, false, NumberStyle{"."}),
              "every number must be finite");
    // The kind alone is enough here, since this message quotes no number.
    EXPECT_EQ(ToleranceFaultText({ToleranceFault::Kind::NotValid}, NumberStyle{"."}),
              "the tolerances must be finite and not negative");
    // The members not named keep their defaults, and the text then speaks of the positive
    // conductor and calls the value εr. The row for the negative conductor above names
    // --permittivity2 instead.
    EXPECT_EQ(InsulationFaultText({.kind = InsulationFault::Kind::PermittivityBelowOne, .permittivity = 0.5}, false,
                                  NumberStyle{"."}),
              "the relative permittivity of the positive conductor's insulation must be at least 1, since no "
              "dielectric carries a wave faster than light: εr = 0.5");
}

// What the line refuses, word for word: values that the inputs' ranges let through, positive
// but below the double-precision numbers, which the line gets as 0; the materials before the
// frequency. Each is the line's part of the error, after the electrostatics' results.
TEST(FailureTexts, NameEveryRefusedLineValueWithItsNumber)
{
    using Inputs = std::initializer_list<std::pair<InputId, std::string>>;
    // The last row makes both the conductivity and the frequency 0 and expects only the
    // conductivity to be named, which fixes the order of the checks.
    const struct {
        const char* name;
        // Every row has a frequency, because that input is what asks for a line; the options stay
        // at their defaults.
        Inputs line;
        // Holds the line's own words only; the prefix that the joint error puts before them is
        // added in the last check of the loop.
        const char* message;
    } rows[] = {
        {"the conductors' conductivity",
         {{InputId::Frequency, "1e6"}, {InputId::Conductivity, "1e-400"}},
         "the conductors' conductivity must be positive, and as a double-precision number it is σ = 0 MS/m"},
        {"the sheath's conductivity",
         {{InputId::Frequency, "1e6"}, {InputId::SheathConductivity, "1e-400"}},
         "the sheath's conductivity must be positive, and as a double-precision number it is σₛ = 0 MS/m"},
        {"a foil's thickness",
         {{InputId::Frequency, "1e6"}, {InputId::SheathThickness, "1e-400"}},
         "the sheath's thickness must be positive, and as a double-precision number it is tₛ = 0 mm"},
        {"the frequency",
         {{InputId::Frequency, "1e-400"}},
         "the frequency must be positive, and as a double-precision number it is f = 0 Hz"},
        {"the conductivity before the frequency",
         {{InputId::Frequency, "1e-400"}, {InputId::Conductivity, "1e-400"}},
         "the conductors' conductivity must be positive, and as a double-precision number it is σ = 0 MS/m"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // This geometry is well inside the limits, with 0.2 mm between the conductors and d + r =
        // 1.1 mm against R = 2.6 mm, so nothing but the line can fail.
        const CableSolution s = Solve({"1", "1.2", "2.6", "100", "2.3"}, row.line);
        // A refused line must not cost the electrostatic results: the figures are there and only
        // the line is missing.
        EXPECT_TRUE(s.figures && !s.line);
        EXPECT_EQ(LineFailureText(s, NumberStyle{"."}), row.message);
        // Equality, not a search, so it also shows that neither the model nor the exact solution
        // adds a failure of its own.
        EXPECT_EQ(FailureText(s, NumberStyle{"."}), std::string("no line at the frequency: ") + row.message);
    }
    // What no typed cable can hold, said all the same, in the separator's style.
    EXPECT_EQ(LineFaultText({LineFault::Kind::SheathThicknessNotPositive, -2.5e-3}, NumberStyle{","}),
              "the sheath's thickness must be positive, and as a double-precision number it is tₛ = -2,5 mm");
}

} // namespace

} // namespace pairfield
