#include "cable/cable_solution.h"

#include "cable_texts.h"

#include "cable/command_error.h"
#include "line/homogeneous_cross_section.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pairfield {

namespace {

CableSolution Solve(const NominalTexts& numbers, const std::string& separator = ".",
                    std::initializer_list<std::pair<InputId, std::string>> real = {})
{
    ResetFloatingPoint();
    return SolveCable(Texts(numbers, real), separator, InputSource::CommandLine, {});
}

// Each part gives what it can whatever the other does, and the solution keeps why one failed:
// what is wrong with the geometry, or that the exact solution could not resolve it.
TEST(CableSolution, EachPartAnswersWhateverTheOtherDoes)
{
    using Kind = GeometryFault::Kind;
    const struct {
        const char* name;
        NominalTexts numbers;
        bool window;
        bool exact;
        std::optional<Kind> fault;
        bool unresolved;
    } cases[] = {
        {"the first worked example", {"1.2", "3", "5", "100", "2.3"}, true, true, std::nullopt, false},
        {"touching conductors", {"1", "1", "5", "100", "1"}, false, false, Kind::ConductorsTouch, false},
        {"a conductor touching the sheath",
         {"1", "4", "2.5", "100", "1"},
         false,
         false,
         Kind::ConductorTouchesSheath,
         false},
        {"a negative diameter", {"-1.2", "3", "5", "100", "2.3"}, false, false, Kind::RadiusNotPositive, false},
        {"no spacing", {"1.2", "0", "5", "100", "2.3"}, false, false, Kind::SpacingNotPositive, false},
        {"no permittivity", {"1.2", "3", "5", "100", "0"}, false, false, Kind::PermittivityNotPositive, false},
        {"a negative permittivity, which the model takes",
         {"1.2", "3", "5", "100", "-2.3"},
         true,
         false,
         Kind::PermittivityNotPositive,
         false},
        {"a wave faster than light, which the model takes",
         {"1.2", "3", "5", "100", "0.5"},
         true,
         false,
         Kind::PermittivityBelowOne,
         false},
        {"a sheath the model loses to rounding", {"1", "4", "1e9", "100", "1"}, false, true, std::nullopt, false},
        {"a gap too narrow to resolve", {"1.2", "3", "2.100001", "100", "2.3"}, true, false, std::nullopt, true},
        {"a sheath too large to resolve", {"1", "3", "1e100", "100", "2"}, false, false, std::nullopt, true},
        {"conductors too thin to resolve", {"1e-200", "3", "5", "100", "2"}, false, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CableSolution s = Solve(c.numbers);
        EXPECT_EQ(s.window.has_value(), c.window);
        EXPECT_EQ(s.exact != nullptr, c.exact);
        EXPECT_EQ(s.figures.has_value(), c.exact);
        EXPECT_EQ(s.geometryFault.has_value(), c.fault.has_value());
        if (s.geometryFault && c.fault) {
            EXPECT_EQ(s.geometryFault->kind, *c.fault);
        }
        EXPECT_EQ(s.exactUnresolved, c.unresolved);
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
    EXPECT_DOUBLE_EQ(real.cable.positive.x, -0.00205);
    EXPECT_GT(real.figures->strongest.field, 1.5 * nominal.figures->strongest.field);
    EXPECT_EQ(real.figures->maxwell.c12, real.figures->maxwell.c21);
}

// The insulations' inputs, each given or standing for what it is when not: the geometry solved
// and the texts the reports write agree.
TEST(CableSolution, InsulationsAreWhatTheirInputsAndTheirAbsencesSay)
{
    using Real = std::initializer_list<std::pair<InputId, std::string>>;
    const struct {
        const char* name;
        Real real;
        double insulation1, insulation2, permittivity2, filler; // mm, as typed
        const char* texts;                                      // of the four inputs, as the reports write them
    } cases[] = {
        {"one dielectric", {}, 1.2, 1.2, 2.3, 2.3, "1.2 1.2 2.3 2.3"},
        {"both insulated, in air", {{InputId::InsulationDiameter, "2"}}, 2, 2, 2.3, 1, "2 2 2.3 1"},
        {"the negative one's own",
         {{InputId::InsulationDiameter, "2"},
          {InputId::InsulationDiameter2, "1.8"},
          {InputId::Permittivity2, "4.5"},
          {InputId::FillerPermittivity, "1.5"}},
         2,
         1.8,
         4.5,
         1.5,
         "2 1.8 4.5 1.5"},
        {"the negative one insulated alone",
         {{InputId::Diameter2, "1"}, {InputId::InsulationDiameter2, "1.6"}},
         1.2,
         1.6,
         2.3,
         1,
         "1.2 1.6 2.3 1"},
        {"a bare second diameter", {{InputId::Diameter2, "1"}}, 1.2, 1, 2.3, 2.3, "1.2 1 2.3 2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CableTexts texts = Texts({"1.2", "3", "5", "100", "2.3"}, c.real);
        const CableSolution s = SolveCable(texts, ".", InputSource::CommandLine, {});
        const InsulatedPairGeometry g = InsulatedGeometryOf(s.cable);
        EXPECT_DOUBLE_EQ(g.positive.insulationRadius, c.insulation1 / 2000);
        EXPECT_DOUBLE_EQ(g.negative.insulationRadius, c.insulation2 / 2000);
        EXPECT_EQ(g.positive.permittivity, 2.3);
        EXPECT_DOUBLE_EQ(g.negative.permittivity, c.permittivity2);
        EXPECT_DOUBLE_EQ(g.fillerPermittivity, c.filler);
        EXPECT_EQ(texts.TextOrAbsent(InputId::InsulationDiameter) + " " +
                      texts.TextOrAbsent(InputId::InsulationDiameter2) + " " +
                      texts.TextOrAbsent(InputId::Permittivity2) + " " +
                      texts.TextOrAbsent(InputId::FillerPermittivity),
                  c.texts);
        // Only a cable with insulations is solved with two dielectrics, and shows its filler.
        EXPECT_EQ(s.insulated != nullptr, texts.Insulated());
        EXPECT_EQ(s.exact != nullptr, !texts.Insulated());
        ASSERT_TRUE(s.figures);
        EXPECT_EQ(s.figures->fillerStrongest.has_value(), texts.Insulated());
    }
    // A permittivity of an insulation or the filler without one is a mistake, named.
    try {
        SolveCable(Texts({"1.2", "3", "5", "100", "2.3"}, {{InputId::FillerPermittivity, "1"}}), ".", InputSource::Csv,
                   {});
        ADD_FAILURE();
    } catch (const CommandError& error) {
        EXPECT_EQ(error.Message(), "filler_permittivity is a permittivity of the insulations and the filler around "
                                   "them: give the diameter over the insulation too (insulation_diameter_mm)");
    }
}

// Insulations as thin as nothing, or of the filler's permittivity, are the cable of one
// dielectric: the same figures, now by way of the solution with insulations.
TEST(CableSolution, InsulationsOfOneDielectricChangeNothing)
{
    const CableSolution bare = Solve({"1", "4", "5", "1000", "2.3"}, ".", {{InputId::Dx1, "0.3"}});
    for (const auto& real :
         {std::initializer_list<std::pair<InputId, std::string>>{
              {InputId::Dx1, "0.3"}, {InputId::InsulationDiameter, "1"}, {InputId::FillerPermittivity, "2.3"}},
          {{InputId::Dx1, "0.3"}, {InputId::InsulationDiameter, "2"}, {InputId::FillerPermittivity, "2.3"}}}) {
        const CableSolution insulated = Solve({"1", "4", "5", "1000", "2.3"}, ".", real);
        ASSERT_TRUE(bare.figures && insulated.figures && insulated.insulated);
        const ExactFigures &b = *bare.figures, &i = *insulated.figures;
        for (const auto& [of, expected] :
             {std::pair{i.pointOne.field, b.pointOne.field}, std::pair{i.strongest.field, b.strongest.field},
              std::pair{i.strongestNegative.field, b.strongestNegative.field},
              std::pair{i.sheathStrongest.field, b.sheathStrongest.field}, std::pair{i.capacitance, b.capacitance},
              std::pair{i.between, b.between}, std::pair{i.differentialImpedance, b.differentialImpedance},
              std::pair{i.commonImpedance, b.commonImpedance}, std::pair{i.effectiveDifferential, 2.3},
              std::pair{i.effectiveCommon, 2.3}, std::pair{i.delayDifferential, b.delayDifferential}})
            EXPECT_NEAR(of, expected, 1e-11 * expected);
    }
}

TEST(CableSolution, WithoutAVoltageTheMaximaStayWhereTheyAreLookedFor)
{
    const CableSolution s = Solve({"1.2", "3", "5", "0", "2.3"});
    ASSERT_TRUE(s.figures);
    EXPECT_EQ(s.figures->strongest.field, 0);
    EXPECT_EQ(s.figures->strongest.angle, 0);
    EXPECT_DOUBLE_EQ(s.figures->strongest.x, -0.0009);
    EXPECT_EQ(s.figures->strongest.y, 0);
    EXPECT_FALSE(s.geometryFault);
}

// At a frequency the real cable is a line with the metals and losses given, in SI units, the
// same whatever its voltage; without one it is none.
TEST(CableSolution, IsALineAtItsFrequencyWithTheMaterialsGiven)
{
    const std::initializer_list<std::pair<InputId, std::string>> inputs = {
        {InputId::Dx1, "0.05"},
        {InputId::Frequency, "1e8"},
        {InputId::Conductivity, "35"},
        {InputId::SheathConductivity, "58"},
        {InputId::SheathThickness, "0.05"},
        {InputId::LossTangent, "2e-4"},
    };
    const CableSolution solution = Solve({"1", "1.2", "2.6", "100", "2.3"}, ".", inputs);
    ASSERT_TRUE(solution.line);
    TwoConductorGeometry geometry = GeometryOf(solution.cable); // the real cable's
    EXPECT_DOUBLE_EQ(geometry.positive.x, -5.5e-4);
    geometry.voltage = 1;
    const LineParameters direct =
        TransmissionLine(HomogeneousCrossSection(geometry), {35e6, 58e6, 5e-5, {2e-4}}).At(1e8);
    for (const auto& [mode, expected] :
         {std::pair{solution.line->differential, direct.differential}, {solution.line->common, direct.common}}) {
        EXPECT_DOUBLE_EQ(mode.resistance, expected.resistance);
        EXPECT_DOUBLE_EQ(mode.inductance, expected.inductance);
        EXPECT_DOUBLE_EQ(mode.conductance, expected.conductance);
        EXPECT_DOUBLE_EQ(mode.attenuation, expected.attenuation);
        EXPECT_DOUBLE_EQ(mode.sheathAttenuation, expected.sheathAttenuation);
        EXPECT_DOUBLE_EQ(mode.impedance.imag(), expected.impedance.imag());
    }
    const CableSolution unpowered = Solve({"1", "1.2", "2.6", "0", "2.3"}, ".", inputs);
    ASSERT_TRUE(unpowered.line);
    EXPECT_EQ(unpowered.line->differential.attenuation, solution.line->differential.attenuation);
    EXPECT_FALSE(Solve({"1", "1.2", "2.6", "100", "2.3"}, ".", {{InputId::Conductivity, "35"}}).line);
}

// The line of a cable whose conductors each have their own insulation takes its capacitance
// from the insulated solution, and its dielectric loss from each region's part of it: with
// the loss in the filler alone, the filler's share of the capacitance makes the loss, and the
// three regions' parts together make as much as one loss tangent everywhere.
TEST(CableSolution, TheLineOfInsulatedConductorsTakesTheirCapacitance)
{
    const auto line = [](const char* insulation, const char* filler) {
        return Solve({"0.5", "1", "1", "100", "2.3"}, ".",
                     {{InputId::InsulationDiameter, "1"},
                      {InputId::Frequency, "1e8"},
                      {InputId::LossTangent, insulation},
                      {InputId::FillerLossTangent, filler}});
    };
    const CableSolution everywhere = line("1e-3", "1e-3");
    ASSERT_TRUE(everywhere.line && everywhere.figures);
    EXPECT_NEAR(everywhere.line->differential.capacitance, everywhere.figures->capacitance,
                1e-12 * everywhere.figures->capacitance);
    // G = omega tan(delta) C where every region has the same loss tangent.
    const double omega = 2 * std::numbers::pi * 1e8;
    EXPECT_NEAR(everywhere.line->differential.conductance, omega * 1e-3 * everywhere.figures->capacitance,
                1e-9 * everywhere.line->differential.conductance);
    const CableSolution inInsulation = line("1e-3", "0");
    const CableSolution inFiller = line("0", "1e-3");
    ASSERT_TRUE(inInsulation.line && inFiller.line);
    EXPECT_GT(inFiller.line->differential.conductance, 0);
    EXPECT_NEAR(inInsulation.line->differential.conductance + inFiller.line->differential.conductance,
                everywhere.line->differential.conductance, 1e-9 * everywhere.line->differential.conductance);
}

// A line input outside its range, or one that a cable with one insulation has nothing to apply
// to, is refused by its name as the user gave it; what it does have to apply to is taken.
TEST(CableSolution, RefusesTheLinesInputsNamingThem)
{
    const struct {
        InputId input;
        const char* text;
        InputSource source;
        const char* message; // empty: taken
    } cases[] = {
        {InputId::Conductivity, "-1", InputSource::CommandLine, "--conductivity must be positive, and is '-1'"},
        {InputId::SheathConductivity, "0", InputSource::Csv,
         "sheath_conductivity_ms_per_m must be positive, and is '0'"},
        {InputId::Frequency, "0", InputSource::CommandLine, "--frequency must be positive, and is '0'"},
        {InputId::SheathThickness, "-0.1", InputSource::Csv, "sheath_thickness_mm must be positive, and is '-0.1'"},
        {InputId::LossTangent, "-1e-4", InputSource::CommandLine, "--loss-tangent must not be negative"},
        {InputId::LossTangent, "x", InputSource::Csv, "loss_tangent: 'x' is not a valid floating point value"},
        {InputId::LossTangent2, "1e-3", InputSource::CommandLine,
         "--loss-tangent2 is the loss tangent of the negative conductor's own insulation"},
        {InputId::LossTangent2, "2e-4", InputSource::CommandLine, ""},
        {InputId::FillerLossTangent, "1e-3", InputSource::Csv, "filler_loss_tangent is the loss tangent of a filler"},
        {InputId::FillerLossTangent, "0", InputSource::Csv, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CableTexts texts = Texts({"1", "1.2", "2.6", "100", "2.3"},
                                 {{InputId::Frequency, "1e6"}, {InputId::LossTangent, "2e-4"}});
        texts[c.input] = c.text;
        try {
            const CableSolution solution = SolveCable(texts, ".", c.source, {});
            EXPECT_STREQ(c.message, "");
            EXPECT_TRUE(solution.line);
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::Failed);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_STRNE(c.message, "");
        }
    }
}

} // namespace

} // namespace pairfield
