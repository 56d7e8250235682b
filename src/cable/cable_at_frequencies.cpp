#include "cable/cable_at_frequencies.h"

#include "cable/command_error.h"
#include "exact/precondition.h"

namespace pairfield {

CableAtFrequencies::CableAtFrequencies(const CableTexts& texts, const std::string& separator, InputSource source,
                                       const StudyOptions& options)
    : texts_(texts), separator_(separator), source_(source)
{
    texts_[InputId::Frequency].reset();
    try {
        solution_ = SolveCable(texts_, separator_, source_, options);
        line_.emplace(*solution_);
    } catch (const CommandError&) { // said at each frequency, as SolveCable says it
    }
}

CableSolution CableAtFrequencies::At(const std::string& frequency) const
{
    // The texts read as SolveCable reads them, whose errors come in the inputs' order, the
    // frequency's among them.
    CableTexts texts = texts_;
    texts[InputId::Frequency] = frequency;
    RecalculationCommand command;
    MemoryFieldTexts fields;
    CableInputs cable = ReadCable(texts, separator_, source_, command, fields);
    CheckLineInputs(cable, source_);
    // Read at a frequency, the cable's other inputs read as they do without one.
    PAIRFIELD_EXPECTS(solution_.has_value() && line_.has_value());
    CableSolution solution = *solution_;
    solution.cable = std::move(cable);
    line_->SolveAt(solution);
    return solution;
}

} // namespace pairfield
