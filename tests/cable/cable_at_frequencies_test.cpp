#include "cable/cable_at_frequencies.h"

#include "cable_texts.h"

#include "cable/command_error.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace pairfield {

namespace {

// The bits of what a frequency changes, or may wrongly change, in a solution: the frequency
// read, the line or why there is none, and the figures of the parts solved once.
std::vector<std::uint64_t> Bits(const CableSolution& s)
{
    std::vector<double> values = {s.cable.line.frequency.value_or(-1), s.cable.line.conductivity,
                                  static_cast<double>(s.lineUnresolved), static_cast<double>(s.lineFault.has_value())};
    if (s.lineFault)
        values.insert(values.end(), {static_cast<double>(s.lineFault->kind), s.lineFault->value});
    if (s.line) {
        values.insert(values.end(), {s.line->frequency, s.line->skinDepth, s.line->sheathSkinDepth});
        for (const LineMode& m : {s.line->differential, s.line->common})
            values.insert(values.end(),
                          {m.resistance, m.conductorResistance, m.sheathResistance, m.inductance, m.conductance,
                           m.capacitance, m.impedance.real(), m.impedance.imag(), m.attenuation, m.conductorAttenuation,
                           m.sheathAttenuation, m.dielectricAttenuation, m.phaseVelocity, m.delay});
    }
    if (s.window)
        values.push_back(s.window->model.FieldStrength);
    if (s.figures)
        values.insert(values.end(), {s.figures->pointOne.field, s.figures->strongest.field, s.figures->capacitance,
                                     s.figures->residual, s.figures->commonImpedance});
    if (s.worst)
        values.insert(values.end(), {s.worst->field.value, s.worst->largestCapacitance.value});
    std::vector<std::uint64_t> bits;
    for (const double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

// What solving gives: the solution's bits, or the words of its refusal.
template <class Solve>
std::pair<std::vector<std::uint64_t>, std::string> Outcome(const Solve& solve)
{
    try {
        return {Bits(solve()), ""};
    } catch (const CommandError& refused) {
        return {{}, refused.Message()};
    }
}

// At each frequency the cable solved once is the cable solved anew at it, to the last bit, and
// refuses what it refuses in the same words: its line, or why there is none; the parts solved
// once, whatever became of them; an input that cannot be read, the frequency's in its turn
// among the inputs (before the conductivity, after the geometry's).
TEST(CableAtFrequencies, AtEachFrequencyIsTheCableSolvedAnewAtIt)
{
    using Inputs = std::initializer_list<std::pair<InputId, std::string>>;
    const StudyOptions plain;
    StudyOptions tolerances;
    tolerances.tolerance = StudyOptions::Tolerance{0.05e-3, 0.01e-3};
    const struct {
        const char* name;
        NominalTexts numbers;
        Inputs inputs;
        const StudyOptions& options;
    } cables[] = {
        {"a data-cable pair", {"1", "1.2", "2.6", "100", "2.3"}, {{InputId::LossTangent, "2e-4"}}, plain},
        {"moved, in a foil, with tolerances",
         {"1", "1.2", "2.6", "100", "2.3"},
         {{InputId::Dx1, "0.05"}, {InputId::SheathThickness, "0.05"}, {InputId::Conductivity, "35"}},
         tolerances},
        {"insulated, with losses in each region",
         {"1", "1.3", "2.6", "100", "2.3"},
         {{InputId::InsulationDiameter, "1.1"}, {InputId::LossTangent2, "3e-4"}, {InputId::FillerLossTangent, "1e-4"}},
         plain},
        {"touching conductors", {"1", "1", "5", "100", "1"}, {}, plain},
        {"a conductivity below the doubles",
         {"1", "1.2", "2.6", "100", "2.3"},
         {{InputId::Conductivity, "1e-400"}},
         plain},
        {"a conductivity that is no number", {"1", "1.2", "2.6", "100", "2.3"}, {{InputId::Conductivity, "x"}}, plain},
        {"a spacing that is no number", {"1", "x", "2.6", "100", "2.3"}, {}, plain},
        {"a filler's loss in one insulation",
         {"1", "1.2", "2.6", "100", "2.3"},
         {{InputId::FillerLossTangent, "1e-3"}},
         plain},
    };
    for (const auto& cable : cables) {
        SCOPED_TRACE(cable.name);
        ResetFloatingPoint();
        CableTexts texts = Texts(cable.numbers, cable.inputs);
        texts[InputId::Frequency] = "5e5"; // left out
        const CableAtFrequencies shared(texts, ".", InputSource::CommandLine, cable.options);
        for (const char* frequency : {"1e3", "1e8", "3e10", "1e-400", "0", "abc"}) {
            SCOPED_TRACE(frequency);
            texts[InputId::Frequency] = frequency;
            const auto alone = Outcome([&] { return SolveCable(texts, ".", InputSource::CommandLine, cable.options); });
            EXPECT_EQ(Outcome([&] { return shared.At(frequency); }), alone);
        }
    }
}

} // namespace

} // namespace pairfield
